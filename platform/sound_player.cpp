#include "platform/sound_player.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>

#include <QtGlobal>
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>
#include <QResource>
#include <QTimer>

#include "core/sound_mixer.h"

// Outside the namespace, as Qt's resource registration wants.
static void RegisterSoundResources() { Q_INIT_RESOURCE(sounds); }

namespace vroomtap {

namespace {

// What the server holds of ours, ahead of what it plays: a key's click is heard this much
// after the key, so it is small; the player tops it up every few milliseconds.
constexpr int kBufferMs = 20;
constexpr int kTopUpMs = 4;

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

QAudioDevice DefaultOutput() {
  previousHandler = qInstallMessageHandler(QuietAudioBackend);
  QAudioDevice device = QMediaDevices::defaultAudioOutput();
  qInstallMessageHandler(previousHandler);
  return device;
}

QString ResourceName(int sound) {
  if (sound < kSoundEffectCount) return QStringLiteral(":/sounds/%1.wav").arg(QLatin1String(kSoundEffectNames[sound]));
  if (sound == kSirenSound) return QStringLiteral(":/sounds/%1.wav").arg(QLatin1String(kSirenName));
  return QStringLiteral(":/sounds/engine_%1.wav").arg(sound - kFirstEngineSound, 2, 10, QLatin1Char('0'));
}

std::uint32_t LittleEndian(const unsigned char* p, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | p[i];
  return v;
}

// The samples of a WAV as the generator writes it (PCM, mono, 16-bit, the mixer's
// rate): the offset and length in bytes of its data chunk, or false.
bool FindSamples(const unsigned char* wav, qint64 size, qint64& offset, qint64& length) {
  if (size < 12 || std::memcmp(wav, "RIFF", 4) != 0 || std::memcmp(wav + 8, "WAVE", 4) != 0) return false;
  bool formatOk = false;
  for (qint64 at = 12; at + 8 <= size;) {
    const qint64 chunk = LittleEndian(wav + at + 4, 4);
    if (std::memcmp(wav + at, "fmt ", 4) == 0 && chunk >= 16 && at + 8 + 16 <= size) {
      const unsigned char* f = wav + at + 8;
      formatOk = LittleEndian(f, 2) == 1 && LittleEndian(f + 2, 2) == 1 && LittleEndian(f + 4, 4) == kMixerRate &&
                 LittleEndian(f + 14, 2) == 16;
    } else if (std::memcmp(wav + at, "data", 4) == 0) {
      offset = at + 8;
      length = std::min(chunk, size - offset) & ~qint64{1};
      return formatOk && length > 0;
    }
    at += 8 + chunk + (chunk & 1);
  }
  return false;
}

}  // namespace

SoundPlayer::SoundPlayer(QObject* parent) : QObject(parent) {}

SoundPlayer::~SoundPlayer() {
  // The stream stops pulling before what it pulls from goes.
  if (sink_) sink_->stop();
}

void SoundPlayer::Fail(const char* what) {
  if (failed_) return;
  failed_ = true;
  std::fprintf(stderr, "vroomtap: %s; the program plays on without sound\n", what);
  std::fflush(stderr);
  if (topUp_) topUp_->stop();
  if (sink_) sink_->stop();
}

bool SoundPlayer::ReadSounds() {
  copies_.reserve(kMixerSoundCount);
  for (int sound = 0; sound < kMixerSoundCount; ++sound) {
    const QResource resource(ResourceName(sound));
    qint64 offset = 0, length = 0;
    if (resource.compressionAlgorithm() == QResource::NoCompression) {
      const unsigned char* wav = resource.data();
      if (!wav || !FindSamples(wav, resource.size(), offset, length)) return false;
      const unsigned char* samples = wav + offset;
      // The WAV data is already 16-bit PCM in our byte order: played where it lies, in the
      // program's read-only data, so each sound is held once.
      if (reinterpret_cast<std::uintptr_t>(samples) % alignof(std::int16_t) == 0 &&
          Q_BYTE_ORDER == Q_LITTLE_ENDIAN) {
        mixer_->SetSound(sound, {reinterpret_cast<const std::int16_t*>(samples), static_cast<size_t>(length / 2)});
        continue;
      }
    }
    const QByteArray wav = resource.uncompressedData();
    const auto* bytes = reinterpret_cast<const unsigned char*>(wav.constData());
    if (!FindSamples(bytes, wav.size(), offset, length)) return false;
    std::vector<std::int16_t>& copy = copies_.emplace_back(static_cast<size_t>(length / 2));
    for (size_t i = 0; i < copy.size(); ++i) {
      copy[i] = static_cast<std::int16_t>(LittleEndian(bytes + offset + 2 * static_cast<qint64>(i), 2));
    }
    mixer_->SetSound(sound, copy);
  }
  return true;
}

void SoundPlayer::Load() {
  loadWanted_ = true;
  if (!settings_.on || loaded_ || failed_) return;
  RegisterSoundResources();
  const QAudioDevice device = DefaultOutput();
  if (device.isNull()) {
    Fail("no audio output device");
    return;
  }
  mixer_ = std::make_unique<SoundMixer>();
  if (!ReadSounds()) {
    Fail("a sound cannot be read");
    return;
  }
  QAudioFormat format;
  format.setSampleRate(kMixerRate);
  format.setChannelCount(1);
  format.setSampleFormat(QAudioFormat::Int16);
  sink_ = new QAudioSink(device, format, this);
  sink_->setBufferSize(kMixerRate * 2 * kBufferMs / 1000);
  connect(sink_, &QAudioSink::stateChanged, this, [this](QAudio::State state) {
    if (state == QAudio::StoppedState && sink_->error() != QAudio::NoError) Fail("the sound stream failed");
  });
  topUp_ = new QTimer(this);
  topUp_->setTimerType(Qt::PreciseTimer);
  topUp_->setInterval(kTopUpMs);
  connect(topUp_, &QTimer::timeout, this, &SoundPlayer::TopUp);
  loaded_ = true;
  Configure(settings_);
}

void SoundPlayer::TopUp() {
  // Mixed a block at a time on the stack, as much as the server has room for.
  std::array<std::int16_t, 256> block;
  qint64 room = sink_->bytesFree() / 2;
  while (room > 0) {
    const qint64 samples = std::min<qint64>(static_cast<qint64>(block.size()), room);
    mixer_->Mix(std::span(block.data(), static_cast<size_t>(samples)));
    if (stream_->write(reinterpret_cast<const char*>(block.data()), samples * 2) <= 0) return;
    room -= samples;
  }
}

void SoundPlayer::OpenStream() {
  if (sink_->state() != QAudio::StoppedState) return;
  // Pushed to, not pulled from: Qt 6.4 pulls a whole 20 ms at a time on a 20 ms timer,
  // and not at all while the server's buffer is smaller than that.
  stream_ = sink_->start();
  if (!stream_ || sink_->error() != QAudio::NoError) {
    Fail("the sound stream cannot be opened");
    return;
  }
  TopUp();
  topUp_->start();
}

bool SoundPlayer::Ready() const {
  return loaded_ && !failed_ && sink_->state() != QAudio::StoppedState;
}

void SoundPlayer::Configure(const SoundSettings& settings) {
  settings_ = settings;
  if (!settings_.on) {
    Silence();
    // Sound off: the stream is closed, and the server hears nothing more from us.
    if (topUp_) topUp_->stop();
    if (sink_) sink_->stop();
    return;
  }
  if (!loaded_) {
    if (loadWanted_) Load();
    return;
  }
  if (failed_) return;
  mixer_->PostVolume(settings_.volume);
  mixer_->PostKeyClick(settings_.keyClick);
  OpenStream();
}

void SoundPlayer::Play(const SoundCues& cues) {
  if (!loaded_ || failed_ || !settings_.on || cues.Empty()) return;
  mixer_->Post(cues);
  if (cues.Siren() != SoundCues::kUnchanged) sirenLevel_ = std::clamp(cues.Siren(), 0, kSirenLevelMax);
  if (cues.Engine() != SoundCues::kUnchanged) engineStep_ = cues.Engine() == SoundCues::kEngineOff ? -1 : cues.Engine();
}

void SoundPlayer::Silence() {
  if (mixer_) mixer_->PostSilence();
  sirenLevel_ = 0;
  engineStep_ = -1;
}

}  // namespace vroomtap
