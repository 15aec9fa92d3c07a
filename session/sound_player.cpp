// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/sound_player.h"

#include <algorithm>
#include <cstring>

#include <QtGlobal>
#include <QResource>
#include <QThread>

#include "core/sound_mixer.h"
#include "platform/program_module.h"
#include "session/sound_output.h"

// Outside the namespace, as Qt's resource registration wants.
static void RegisterSoundResources() { Q_INIT_RESOURCE(sounds); }

namespace vroomtap {

namespace {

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
  if (!thread_) return;
  // The stream closes, and what was made on the audio thread goes, on that thread; then
  // the thread ends, before the mixer it reads from goes.
  SoundOutput* stream = stream_.get();
  QMetaObject::invokeMethod(
      stream, [stream] { stream->Close(); }, Qt::BlockingQueuedConnection);
  thread_->quit();
  thread_->wait();
}

void SoundPlayer::Fail(const char* what) { ReportSoundFailure(failed_, what); }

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
      if (reinterpret_cast<std::uintptr_t>(samples) % alignof(std::int16_t) == 0 && Q_BYTE_ORDER == Q_LITTLE_ENDIAN) {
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

void SoundPlayer::Load() { loadWanted_ = true; }

void SoundPlayer::OpenOutput() {
  loadWanted_ = true;
  if (!settings_.on || loaded_ || Failed()) return;
  if (!mixer_) {
    RegisterSoundResources();
    mixer_ = std::make_unique<SoundMixer>();
    if (!ReadSounds()) {
      mixer_.reset();
      return Fail("a sound cannot be read");
    }
  }
  QString problem;
  const auto makeOutput =
      reinterpret_cast<MakeSoundOutputFunction>(ResolveProgramModule("vroomtap-sound", kMakeSoundOutputName, problem));
  if (!makeOutput) {
    const std::string why = "the audio backend cannot be loaded (" + problem.toStdString() + ")";
    return Fail(why.c_str());
  }
  stream_.reset(makeOutput(*mixer_, failed_));
  if (!stream_) return Fail("no audio output device");
  thread_ = std::make_unique<QThread>();
  thread_->setObjectName(QStringLiteral("vroomtap sound"));
  stream_->moveToThread(thread_.get());
  // As urgent as the system lets a program make it: a late top-up is a gap in the sound.
  thread_->start(QThread::TimeCriticalPriority);
  loaded_ = true;
  Configure(settings_);
}

bool SoundPlayer::Ready() const { return loaded_ && !Failed() && stream_->Open(); }

void SoundPlayer::Configure(const SoundSettings& settings) {
  if (!settings.on) {
    Silence();
    settings_ = settings;
    // Sound off: the stream is closed, and the server hears nothing more from us.
    if (loaded_) QMetaObject::invokeMethod(stream_.get(), [stream = stream_.get()] { stream->Stop(); });
    return;
  }
  settings_ = settings;
  if (!loaded_) {
    return;  // the backend waits for the first sound
  }
  if (Failed()) return;
  mixer_->PostVolume(settings_.volume);
  mixer_->PostKeyClick(settings_.keyClick);
  // Opens the stream if sound was off, or takes the settings posted.
  QMetaObject::invokeMethod(stream_.get(), [stream = stream_.get()] { stream->Start(); });
}

void SoundPlayer::Play(const SoundCues& cues) {
  if (!settings_.on || cues.Empty() || failed_.load(std::memory_order_relaxed)) return;
  if (!loaded_) {
    // The first sound: the backend is made now, and the stream, opening on the audio
    // thread, plays what is posted meanwhile.
    if (!loadWanted_) return;
    OpenOutput();
    if (!loaded_) return;
  }
  mixer_->Post(cues);
  stream_->Wake();
  if (cues.Siren() != SoundCues::kUnchanged) sirenLevel_ = std::clamp(cues.Siren(), 0, kSirenLevelMax);
  if (cues.Engine() != SoundCues::kUnchanged) engineStep_ = cues.Engine() == SoundCues::kEngineOff ? -1 : cues.Engine();
}

void SoundPlayer::Silence() {
  sirenLevel_ = 0;
  engineStep_ = -1;
  // With sound off nothing sounds, and nothing is posted that no one would take.
  if (!loaded_ || !settings_.on) return;
  mixer_->PostSilence();
  stream_->Wake();
}

}  // namespace vroomtap
