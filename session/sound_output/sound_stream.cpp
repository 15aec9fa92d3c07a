// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/sound_output/sound_stream.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <span>

#include <QAudioFormat>
#include <QAudioSink>
#include <QIODevice>
#include <QSocketNotifier>
#include <QTimer>

#include "core/sound_mixer.h"

namespace vroomtap {

namespace {

// What the server holds of ours, ahead of what it plays: a key's click is heard this much
// after the key, so it is small; the stream is topped up every few milliseconds.
constexpr int kBufferMs = 20;
constexpr int kTopUpMs = 4;
// Quiet for this much longer than the server holds, everything written has been played:
// the stream is suspended with nothing left in it, so the next sound starts at once.
constexpr int kQuietBeforeSleepMs = 60;
constexpr int kLeadInMs = 10;

}  // namespace

SoundStream::SoundStream(SoundMixer& mixer, const QAudioDevice& device, std::atomic<bool>& failed)
    : mixer_(mixer), device_(device), failed_(failed), wakeFd_(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

SoundStream::~SoundStream() {
  if (wakeFd_ >= 0) ::close(wakeFd_);
}

void SoundStream::Wake() {
  // Either the audio thread, going to sleep, sees what was just posted, or this sees that
  // it sleeps: the fences order the post before the look, on both sides.
  std::atomic_thread_fence(std::memory_order_seq_cst);
  if (asleep_.load(std::memory_order_relaxed) && asleep_.exchange(false)) ::eventfd_write(wakeFd_, 1);
}

void SoundStream::Fail(const char* what) {
  ReportSoundFailure(failed_, what);
  open_.store(false, std::memory_order_release);
  asleep_.store(false);
  if (topUp_) topUp_->stop();
  if (sink_) sink_->stop();
}

void SoundStream::Start() {
  if (failed_.load()) return;
  if (wakeFd_ < 0) return Fail("the sound thread cannot be woken");
  if (!sink_) {
    QAudioFormat format;
    format.setSampleRate(kMixerRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    sink_ = new QAudioSink(device_, format, this);
    sink_->setBufferSize(kMixerRate * 2 * kBufferMs / 1000);
    connect(sink_, &QAudioSink::stateChanged, this, [this](QAudio::State state) {
      if (sink_ && state == QAudio::StoppedState && sink_->error() != QAudio::NoError) Fail("the sound stream failed");
    });
    topUp_ = new QTimer(this);
    topUp_->setTimerType(Qt::PreciseTimer);
    topUp_->setInterval(kTopUpMs);
    connect(topUp_, &QTimer::timeout, this, &SoundStream::TopUp);
    wakeNotifier_ = new QSocketNotifier(wakeFd_, QSocketNotifier::Read, this);
    connect(wakeNotifier_, &QSocketNotifier::activated, this, [this] {
      eventfd_t count;
      ::eventfd_read(wakeFd_, &count);
      Rouse();
    });
  }
  if (sink_->state() != QAudio::StoppedState) return Rouse();  // open already: new settings
  out_ = sink_->start();
  if (!out_ || sink_->error() != QAudio::NoError) return Fail("the sound stream cannot be opened");
  open_.store(true, std::memory_order_release);
  parked_ = false;
  quietTopUps_ = 0;
  // The server fades a new stream in over its first milliseconds: they are silence, so
  // the sound that opened the stream is heard whole.
  const std::array<std::int16_t, kMixerRate * kLeadInMs / 1000> leadIn{};
  out_->write(reinterpret_cast<const char*>(leadIn.data()), static_cast<qint64>(sizeof leadIn));
  TopUp();
  topUp_->start();
}

void SoundStream::Stop() {
  open_.store(false, std::memory_order_release);
  asleep_.store(false);
  parked_ = false;
  if (topUp_) topUp_->stop();
  if (sink_) sink_->stop();
  out_ = nullptr;
  mixer_.Mix({});  // the silence posted with sound off: nothing is left to sound when it is on again
}

void SoundStream::Close() {
  Stop();
  delete wakeNotifier_;
  delete topUp_;
  QAudioSink* sink = sink_;
  sink_ = nullptr;
  delete sink;
  wakeNotifier_ = nullptr;
  topUp_ = nullptr;
}

void SoundStream::TopUp() {
  if (mixer_.Silent() && !mixer_.Pending()) {
    // Nothing to play: nothing written, and once the server has played what it holds,
    // the thread sleeps.
    const int heldMs = static_cast<int>(sink_->bufferSize() * 1000 / (kMixerRate * 2));
    if (++quietTopUps_ * kTopUpMs >= heldMs + kQuietBeforeSleepMs) Park();
    return;
  }
  quietTopUps_ = 0;
  // Mixed a block at a time on the stack, as much as the server has room for.
  std::array<std::int16_t, 256> block;
  qint64 room = sink_->bytesFree() / 2;
  while (room > 0) {
    const qint64 samples = std::min<qint64>(static_cast<qint64>(block.size()), room);
    mixer_.Mix(std::span(block.data(), static_cast<size_t>(samples)));
    if (out_->write(reinterpret_cast<const char*>(block.data()), samples * 2) <= 0) return;
    room -= samples;
  }
}

void SoundStream::Park() {
  if (!parked_) {
    topUp_->stop();
    sink_->suspend();
    parked_ = true;
  }
  for (;;) {
    asleep_.store(true, std::memory_order_relaxed);
    std::atomic_thread_fence(std::memory_order_seq_cst);
    // Nothing posted since: asleep. Posted, and its poster saw the thread asleep: it
    // writes the eventfd, and the thread wakes for it.
    if (!mixer_.Pending() || !asleep_.exchange(false)) return;
    mixer_.Mix({});
    if (!mixer_.Silent()) return Unpark();
  }
}

void SoundStream::Unpark() {
  parked_ = false;
  quietTopUps_ = 0;
  sink_->resume();
  TopUp();
  topUp_->start();
}

void SoundStream::Rouse() {
  if (!parked_ || !open_.load(std::memory_order_relaxed)) return;
  asleep_.store(false);
  mixer_.Mix({});  // what was posted meanwhile: settings alone leave the thread asleep
  if (mixer_.Silent()) {
    Park();
  } else {
    Unpark();
  }
}

}  // namespace vroomtap
