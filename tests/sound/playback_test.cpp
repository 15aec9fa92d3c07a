// SPDX-License-Identifier: GPL-3.0-or-later
// A run heard on a real sound server: a PulseAudio of the test's own with a null sink, its
// monitor recorded while the practice window plays a chase. Sound takes real time, so
// these tests wait on the clock as a listener would (about five seconds each).

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QAudioSink>
#include <QTemporaryDir>
#include <QTest>

#include "platform/modal_runner.h"
#include "session/session.h"
#include "session/sound_player.h"
#include "tests/support/play_directory.h"
#include "tests/support/test_application.h"
#include "windows/mode_choice_dialog.h"
#include "windows/practice_window.h"

namespace vroomtap {
namespace {

constexpr int kRate = 22050;
constexpr const char* kSink = "vroomtap_test";

const auto* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new testing::ApplicationEnvironment("sound_tests"));

// Starts a program, its output to outPath and its errors to logPath, with env added to
// this process's environment; returns its pid. Everything the child needs is made before
// the fork (Qt's threads run here), and the child dies with the test.
pid_t Spawn(const std::vector<std::string>& args, const std::string& outPath, const std::string& logPath,
            const std::vector<std::pair<std::string, std::string>>& env = {}) {
  std::vector<std::string> environment;
  for (char** e = environ; *e; ++e) environment.emplace_back(*e);
  for (const auto& [name, value] : env) environment.push_back(name + "=" + value);
  std::vector<char*> envp, argv;
  for (std::string& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  const pid_t pid = ::fork();
  if (pid != 0) return pid;
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  const int log = ::open(logPath.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
  if (out >= 0) ::dup2(out, 1);
  if (log >= 0) ::dup2(log, 2);
  ::execvpe(argv[0], argv.data(), envp.data());
  ::_exit(127);
}

void Stop(pid_t pid) {
  if (pid <= 0) return;
  ::kill(pid, SIGTERM);
  int status = 0;
  ::waitpid(pid, &status, 0);
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A PulseAudio server in a temporary directory of its own, with one null sink; it works
// as root, without D-Bus and without a display. Stopped when the object goes.
class PulseServer {
 public:
  PulseServer() {
    const std::string dir = Dir();
    const std::string socket = dir + "/native";
    address_ = "unix:" + socket;
    pid_ = Spawn({"pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
                  "--load=module-null-sink sink_name=" + std::string(kSink) + " rate=" + std::to_string(kRate),
                  "--load=module-native-protocol-unix auth-anonymous=1 socket=" + socket},
                 "/dev/null", LogPath(), {{"HOME", dir}, {"XDG_RUNTIME_DIR", dir}, {"PULSE_RUNTIME_PATH", dir}});
    // Up once its socket answers; the first start on a machine may take a moment.
    ready_ = QTest::qWaitFor([&] { return Ask({"pactl", "info"}).find("Server Name") != std::string::npos; }, 15000);
  }
  ~PulseServer() { Stop(pid_); }

  bool Ready() const { return ready_; }
  const std::string& Address() const { return address_; }
  std::string LogPath() const { return Dir() + "/pulse.log"; }
  std::string Dir() const { return dir_.path().toStdString(); }

  // What a pulseaudio-utils command prints, asked of this server.
  std::string Ask(std::vector<std::string> args) const {
    args.insert(args.begin() + 1, {"-s", address_});
    const std::string out = Dir() + "/ask.out";
    const pid_t pid = Spawn(args, out, Dir() + "/ask.log");
    int status = 0;
    ::waitpid(pid, &status, 0);
    return ReadAll(out);
  }

 private:
  QTemporaryDir dir_;
  std::string address_;
  pid_t pid_ = -1;
  bool ready_ = false;
};

// The sink's monitor, recorded as 16-bit mono samples until Stop.
class MonitorRecording {
 public:
  explicit MonitorRecording(const PulseServer& server) : path_(server.Dir() + "/monitor.raw") {
    pid_ = Spawn({"parec", "-s", server.Address(), "-d", std::string(kSink) + ".monitor", "--raw", "--format=s16le",
                  "--rate=" + std::to_string(kRate), "--channels=1", "--latency-msec=20"},
                 path_, server.Dir() + "/parec.log");
  }
  ~MonitorRecording() { vroomtap::Stop(pid_); }

  // Samples have begun to arrive.
  bool Started() const { return QFileInfo(QString::fromStdString(path_)).size() > 0; }

  std::vector<std::int16_t> Stop() {
    vroomtap::Stop(pid_);
    pid_ = -1;
    const std::string bytes = ReadAll(path_);
    std::vector<std::int16_t> samples(bytes.size() / 2);
    for (size_t i = 0; i < samples.size(); ++i) {
      samples[i] = static_cast<std::int16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                             static_cast<unsigned char>(bytes[2 * i + 1]) << 8);
    }
    return samples;
  }

 private:
  std::string path_;
  pid_t pid_ = -1;
};

double Rms(const std::vector<std::int16_t>& s, size_t from, size_t to) {
  double sum = 0;
  for (size_t i = from; i < to; ++i) sum += static_cast<double>(s[i]) * s[i];
  return to > from ? std::sqrt(sum / static_cast<double>(to - from)) : 0;
}

int Peak(const std::vector<std::int16_t>& s) {
  int peak = 0;
  for (std::int16_t v : s) peak = std::max(peak, std::abs(int{v}));
  return peak;
}

class Playback : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server_.Ready()) << "pulseaudio did not start:\n" << ReadAll(server_.LogPath());
    ::setenv("PULSE_SERVER", server_.Address().c_str(), 1);
  }

  // Comprehensive practice in the real window: the mode chosen, the sounds loaded as
  // after the first paint, then START; the chase runs on the window's own timer and a
  // key is typed every 100 ms once keys count. Returns what the monitor heard of it,
  // ending while the chase still runs.
  std::vector<std::int16_t> PlayAChase(const char* settings) {
    const ModalAnswererGuard answers = SetModalAnswerer([](QDialog& dialog) {
      if (qobject_cast<ModeChoiceDialog*>(&dialog)) return static_cast<int>(PlayMode::Comprehensive);
      if (qobject_cast<QMessageBox*>(&dialog)) return static_cast<int>(QMessageBox::Ok);
      return 1;
    });
    OpenTheWindow(settings, false);  // the run's first sound opens the stream
    MonitorRecording monitor(server_);
    EXPECT_TRUE(QTest::qWaitFor([&] { return monitor.Started(); }, 5000));
    QTest::qWait(300);
    form_->startRun();
    EXPECT_TRUE(QTest::qWaitFor([&] { return form_->driver().run().AcceptsKeys(); }, 6000));
    for (int key = 0; key < 15; ++key) {
      form_->onTypedKey(form_->driver().run().typing.NextKey());
      QTest::qWait(100);
    }
    EXPECT_TRUE(form_->driver().run().InRun());
    std::vector<std::int16_t> heard = monitor.Stop();
    form_->abortRun();
    return heard;
  }

  // The practice window with these settings, comprehensive practice chosen and the sounds
  // loaded as after the first paint; with openOutput, the stream open too (as after the
  // first sound), unless sound is off.
  void OpenTheWindow(const char* settings, bool openOutput = true) {
    QFile file(play_.FilePath(QStringLiteral("settings.ini")));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(settings) >= 0);
    file.close();
    form_.reset();
    session_ = std::make_unique<Session>();
    form_ = std::make_unique<PracticeWindow>(*session_);
    form_->askPlayMode();
    form_->soundPlayer().Load();
    if (openOutput) form_->soundPlayer().OpenOutput();
    if (form_->soundPlayer().Loaded()) {
      EXPECT_TRUE(QTest::qWaitFor([&] { return form_->soundPlayer().Ready(); }, 5000));
    }
  }

  // Our stream as the server sees it: suspended ("yes"), playing ("no"), or none ("").
  std::string Corked() const {
    const std::string inputs = server_.Ask({"pactl", "list", "sink-inputs"});
    const size_t at = inputs.find("Corked: ");
    return at == std::string::npos ? "" : inputs.substr(at + 8, inputs.find('\n', at) - at - 8);
  }

  PulseServer server_;
  testing::PlayDirectory play_{testing::PlayDirectory::Contents::ShippedWordLists};
  std::unique_ptr<Session> session_;
  std::unique_ptr<PracticeWindow> form_;  // goes before its session
};

TEST_F(Playback, AChaseIsHeardWhileItRuns) {
  const std::vector<std::int16_t> heard = PlayAChase("sound=1\n");
  ASSERT_GT(heard.size(), static_cast<size_t>(3 * kRate)) << "the recording is too short";
  EXPECT_FALSE(form_->soundPlayer().Failed());
  // The last second, keys typed and the siren on: never silent for a tenth of a second.
  const size_t tenth = kRate / 10;
  for (size_t from = heard.size() - 10 * tenth; from + tenth <= heard.size(); from += tenth) {
    EXPECT_GT(Rms(heard, from, from + tenth), 30.0)
        << "silence " << (heard.size() - from) * 1000 / kRate << " ms before the end of the recording";
  }
  EXPECT_GT(Peak(heard), 1000);  // the beeps and clicks stand out
  EXPECT_NE(server_.Ask({"pactl", "list", "clients"}).find("sound_tests"), std::string::npos);
}

TEST_F(Playback, WithSoundOffNothingIsHeardAndNoAudioBackendIsMade) {
  const std::vector<std::int16_t> heard = PlayAChase("sound=0\n");
  ASSERT_GT(heard.size(), static_cast<size_t>(3 * kRate)) << "the recording is too short";
  EXPECT_EQ(Peak(heard), 0);
  EXPECT_FALSE(form_->soundPlayer().Loaded());
  EXPECT_TRUE(session_->sound().findChildren<QAudioSink*>().isEmpty());
  // The server never heard from this process: no device was even looked for.
  EXPECT_EQ(server_.Ask({"pactl", "list", "clients"}).find("sound_tests"), std::string::npos);
}

TEST_F(Playback, TheSoundServerIsFirstSpokenToByTheFirstSound) {
  const ModalAnswererGuard answers = SetModalAnswerer([](QDialog& dialog) {
    return qobject_cast<ModeChoiceDialog*>(&dialog) ? static_cast<int>(PlayMode::Comprehensive) : 1;
  });
  OpenTheWindow("sound=1\n", false);
  QTest::qWait(300);
  EXPECT_FALSE(form_->soundPlayer().Loaded());
  EXPECT_EQ(server_.Ask({"pactl", "list", "clients"}).find("sound_tests"), std::string::npos);
  MonitorRecording monitor(server_);
  ASSERT_TRUE(QTest::qWaitFor([&] { return monitor.Started(); }, 5000));
  SoundCues click;
  click.Play(SoundEffect::KeyClick);
  form_->soundPlayer().Play(click);
  EXPECT_TRUE(form_->soundPlayer().Loaded());
  QTest::qWait(500);
  // The click that opened the stream is heard, not dropped while it opened.
  EXPECT_GT(Peak(monitor.Stop()), 1000);
  EXPECT_NE(server_.Ask({"pactl", "list", "clients"}).find("sound_tests"), std::string::npos);
}

TEST_F(Playback, WhileNothingSoundsTheStreamSleepsAndAKeyWakesIt) {
  const ModalAnswererGuard answers = SetModalAnswerer([](QDialog& dialog) {
    return qobject_cast<ModeChoiceDialog*>(&dialog) ? static_cast<int>(PlayMode::Comprehensive) : 1;
  });
  OpenTheWindow("sound=1\n");
  MonitorRecording monitor(server_);
  ASSERT_TRUE(QTest::qWaitFor([&] { return monitor.Started(); }, 5000));
  // Nothing sounds before START: the stream is suspended, and the audio thread sleeps.
  EXPECT_TRUE(QTest::qWaitFor([&] { return Corked() == "yes"; }, 3000)) << "the stream: " << Corked();
  QTest::qWait(200);
  SoundCues click;
  click.Play(SoundEffect::KeyClick);
  form_->soundPlayer().Play(click);
  QTest::qWait(400);
  const std::vector<std::int16_t> heard = monitor.Stop();
  ASSERT_GT(heard.size(), static_cast<size_t>(kRate / 2)) << "the recording is too short";
  // Heard, and then the stream sleeps again.
  EXPECT_GT(Peak(heard), 1000);
  EXPECT_TRUE(QTest::qWaitFor([&] { return Corked() == "yes"; }, 3000)) << "the stream: " << Corked();
}

TEST_F(Playback, SoundOffClosesTheStreamAndOnOpensItAgain) {
  const ModalAnswererGuard answers = SetModalAnswerer([](QDialog& dialog) {
    return qobject_cast<ModeChoiceDialog*>(&dialog) ? static_cast<int>(PlayMode::Comprehensive) : 1;
  });
  OpenTheWindow("sound=1\n");
  SoundPlayer& player = form_->soundPlayer();
  // Turned off while it sleeps, the stream closes all the same.
  EXPECT_TRUE(QTest::qWaitFor([&] { return Corked() == "yes"; }, 3000)) << "the stream: " << Corked();
  player.Configure({false, true, 70});
  EXPECT_TRUE(QTest::qWaitFor([&] { return Corked().empty(); }, 3000)) << "the stream: " << Corked();
  EXPECT_FALSE(player.Ready());
  player.Configure({true, true, 100});
  EXPECT_TRUE(QTest::qWaitFor([&] { return player.Ready(); }, 3000));
  EXPECT_NE(Corked(), "");
  MonitorRecording monitor(server_);
  ASSERT_TRUE(QTest::qWaitFor([&] { return monitor.Started(); }, 5000));
  SoundCues click;
  click.Play(SoundEffect::KeyClick);
  player.Play(click);
  QTest::qWait(400);
  EXPECT_GT(Peak(monitor.Stop()), 1000);
}

TEST(SoundPlayer, WithoutAServerItSaysSoInOneLineAndPlaysOnSilently) {
  QTemporaryDir dir;
  ::setenv("PULSE_SERVER", ("unix:" + dir.path().toStdString() + "/nothing-here").c_str(), 1);
  // Everything written to standard error meanwhile, Qt's own warnings included.
  const std::string errorsPath = dir.path().toStdString() + "/stderr";
  std::fflush(stderr);
  const int savedStderr = ::dup(2);
  const int errors = ::open(errorsPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ::dup2(errors, 2);
  {
    SoundPlayer player;
    player.Load();
    EXPECT_FALSE(player.Failed());  // the server is looked for at the first sound
    SoundCues cues;
    cues.Play(SoundEffect::KeyClick);
    cues.SetSiren(50);
    player.Play(cues);  // nothing to play it on: said, and ignored
    EXPECT_TRUE(player.Failed());
    EXPECT_FALSE(player.Loaded());
    player.Play(cues);  // and no second try, no second line
    player.OpenOutput();
  }
  std::fflush(stderr);
  ::dup2(savedStderr, 2);
  ::close(savedStderr);
  ::close(errors);
  EXPECT_EQ(ReadAll(errorsPath), "vroomtap: no audio output device; the program plays on without sound\n");
}

}  // namespace
}  // namespace vroomtap
