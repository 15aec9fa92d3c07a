#include "platform/sound_player.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <QtGlobal>
#include <QAudio>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

// Outside the namespace, as Qt's resource registration wants.
static void RegisterSoundResources() { Q_INIT_RESOURCE(sounds); }

namespace vroomtap {

namespace {

// Each sound's share of the volume the user chose: the click stays under the beeps, the
// loops under everything that says something happened.
constexpr std::array<float, kSoundEffectCount> kShares = {
    0.45f,  // key click
    0.6f,   // miss
    0.6f,   // countdown beep
    0.6f,   // start beep
    0.8f,   // arrest
    0.8f,   // escape
    0.8f,   // lesson end
    0.9f,   // crash
    0.5f,   // dodge
    0.8f,   // level up
    0.8f,   // cleared
    0.8f,   // lost
};
constexpr float kSirenShare = 0.55f;
constexpr float kEngineShare = 0.45f;

// A loop's volume glides to where it is sent, an eighth of full volume every 10 ms: from
// silence to full in 80 ms, a loop at the usual volume in two or three steps.
constexpr int kFadeStepMs = 10;
constexpr float kFadeStep = 1.0f / 8;

QUrl SoundUrl(const char* name) { return QUrl(QStringLiteral("qrc:/sounds/%1.wav").arg(QLatin1String(name))); }

// Qt's audio backend says why it found no server in a line of its own; the player says
// it in one line, so the backend's are held back while it looks for a device.
QtMessageHandler previousHandler = nullptr;

void QuietAudioBackend(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtWarningMsg || type == QtDebugMsg || type == QtInfoMsg) return;
  if (previousHandler) {
    previousHandler(type, context, message);
  } else {
    qt_message_output(type, context, message);
  }
}

bool HasAudioOutput() {
  previousHandler = qInstallMessageHandler(QuietAudioBackend);
  const bool found = !QMediaDevices::defaultAudioOutput().isNull();
  qInstallMessageHandler(previousHandler);
  return found;
}

}  // namespace

SoundPlayer::SoundPlayer(QObject* parent) : QObject(parent) {
  fadeTimer_ = new QTimer(this);
  fadeTimer_->setInterval(kFadeStepMs);
  connect(fadeTimer_, &QTimer::timeout, this, &SoundPlayer::StepFades);
}

SoundPlayer::~SoundPlayer() = default;

float SoundPlayer::Gain(float share) const {
  // The slider moves in steps the ear hears as even.
  const float master = static_cast<float>(QAudio::convertVolume(settings_.volume / 100.0, QAudio::LogarithmicVolumeScale,
                                                                QAudio::LinearVolumeScale));
  return share * master;
}

void SoundPlayer::Fail(const char* what) {
  if (failed_) return;
  failed_ = true;
  std::fprintf(stderr, "vroomtap: %s; the program plays on without sound\n", what);
  std::fflush(stderr);
  Silence();
}

QSoundEffect* SoundPlayer::MakeEffect(const char* name, bool loop) {
  auto* effect = new QSoundEffect(this);
  if (loop) effect->setLoopCount(QSoundEffect::Infinite);
  connect(effect, &QSoundEffect::statusChanged, this, [this, effect] {
    if (effect->status() == QSoundEffect::Error) Fail("a sound cannot be played");
  });
  effect->setSource(SoundUrl(name));
  return effect;
}

void SoundPlayer::Load() {
  loadWanted_ = true;
  if (!settings_.on || loaded_ || failed_) return;
  RegisterSoundResources();
  if (!HasAudioOutput()) {
    Fail("no audio output device");
    return;
  }
  // The click has voices of its own (clicks_), not a place among the rest.
  for (int i = 0; i < kSoundEffectCount; ++i) {
    if (static_cast<SoundEffect>(i) != SoundEffect::KeyClick) effects_[i] = MakeEffect(kSoundEffectNames[i], false);
  }
  for (QSoundEffect*& click : clicks_) click = MakeEffect(kSoundEffectNames[static_cast<int>(SoundEffect::KeyClick)], false);
  siren_.effect = MakeEffect(kSirenName, true);
  for (int step = 0; step < kEngineSteps; ++step) {
    char name[16];
    std::snprintf(name, sizeof name, "engine_%02d", step);
    engines_[step].effect = MakeEffect(name, true);
  }
  loaded_ = true;
  Configure(settings_);
}

bool SoundPlayer::Ready() const {
  if (!loaded_ || failed_) return false;
  const auto ready = [](const QSoundEffect* effect) { return !effect || effect->status() == QSoundEffect::Ready; };
  return std::all_of(effects_.begin(), effects_.end(), ready) && std::all_of(clicks_.begin(), clicks_.end(), ready) &&
         ready(siren_.effect) &&
         std::all_of(engines_.begin(), engines_.end(), [&](const Loop& loop) { return ready(loop.effect); });
}

void SoundPlayer::Configure(const SoundSettings& settings) {
  settings_ = settings;
  if (!settings_.on) {
    Silence();
    return;
  }
  if (!loaded_) {
    if (loadWanted_) Load();
    return;
  }
  for (int i = 0; i < kSoundEffectCount; ++i) {
    if (effects_[i]) effects_[i]->setVolume(Gain(kShares[i]));
  }
  for (QSoundEffect* click : clicks_) click->setVolume(Gain(kShares[static_cast<int>(SoundEffect::KeyClick)]));
  if (sirenLevel_ > 0) SetTarget(siren_, Gain(kSirenShare * sirenLevel_ / kSirenLevelMax));
  if (engineStep_ >= 0) SetTarget(engines_[engineStep_], Gain(kEngineShare));
}

void SoundPlayer::Play(const SoundCues& cues) {
  if (!loaded_ || failed_ || !settings_.on) return;
  for (SoundEffect effect : cues) {
    if (effect == SoundEffect::KeyClick) {
      if (settings_.keyClick) PlayClick();
      continue;
    }
    effects_[static_cast<int>(effect)]->play();
  }
  if (cues.Siren() != SoundCues::kUnchanged && cues.Siren() != sirenLevel_) {
    sirenLevel_ = std::clamp(cues.Siren(), 0, kSirenLevelMax);
    SetTarget(siren_, Gain(kSirenShare * sirenLevel_ / kSirenLevelMax));
  }
  if (cues.Engine() != SoundCues::kUnchanged) {
    const int step = cues.Engine() == SoundCues::kEngineOff ? -1 : cues.Engine();
    if (step != engineStep_) {
      // The old pitch fades out as the new one fades in.
      if (engineStep_ >= 0) SetTarget(engines_[engineStep_], 0);
      engineStep_ = step;
      if (step >= 0) SetTarget(engines_[step], Gain(kEngineShare));
    }
  }
}

void SoundPlayer::PlayClick() {
  for (int tried = 0; tried < kClickVoices; ++tried) {
    QSoundEffect* voice = clicks_[nextClick_];
    nextClick_ = (nextClick_ + 1) % kClickVoices;
    if (!voice->isPlaying()) {
      voice->play();
      return;
    }
  }
  // Every voice still busy, longer than fast typing keeps them: one of them has stuck in
  // Qt 6.4 and would stay silent. The oldest is made anew (its samples are cached).
  QSoundEffect*& oldest = clicks_[nextClick_];
  oldest->stop();
  oldest->deleteLater();
  oldest = MakeEffect(kSoundEffectNames[static_cast<int>(SoundEffect::KeyClick)], false);
  oldest->setVolume(Gain(kShares[static_cast<int>(SoundEffect::KeyClick)]));
  oldest->play();  // as soon as it has its samples
  nextClick_ = (nextClick_ + 1) % kClickVoices;
}

void SoundPlayer::SetTarget(Loop& loop, float target) {
  loop.target = target;
  if (target > 0 && !loop.effect->isPlaying()) {
    loop.volume = 0;
    loop.effect->setVolume(0);
    loop.effect->play();
  }
  if (loop.volume != loop.target && !fadeTimer_->isActive()) fadeTimer_->start();
}

void SoundPlayer::StepFades() {
  bool moving = false;
  const auto step = [&](Loop& loop) {
    if (!loop.effect) return;
    if (loop.volume != loop.target) {
      const float delta = std::clamp(loop.target - loop.volume, -kFadeStep, kFadeStep);
      loop.volume += delta;
      if (std::abs(loop.target - loop.volume) < 1e-4f) loop.volume = loop.target;
      loop.effect->setVolume(loop.volume);
      moving = moving || loop.volume != loop.target;
    }
    if (loop.volume == 0 && loop.target == 0 && loop.effect->isPlaying()) loop.effect->stop();
  };
  step(siren_);
  for (Loop& engine : engines_) step(engine);
  if (!moving) fadeTimer_->stop();
}

void SoundPlayer::Silence() {
  fadeTimer_->stop();
  for (QSoundEffect* effect : effects_) {
    if (effect) effect->stop();
  }
  for (QSoundEffect* click : clicks_) {
    if (click) click->stop();
  }
  const auto stop = [](Loop& loop) {
    loop.target = loop.volume = 0;
    if (loop.effect) loop.effect->stop();
  };
  stop(siren_);
  for (Loop& engine : engines_) stop(engine);
  sirenLevel_ = 0;
  engineStep_ = -1;
}

}  // namespace vroomtap
