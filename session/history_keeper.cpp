#include "session/history_keeper.h"

#include <utility>

#include <QGuiApplication>
#include <QMessageBox>
#include <QTimer>

#include "platform/clock.h"
#include "platform/modal_runner.h"

namespace vroomtap {

HistoryKeeper::HistoryKeeper(const std::string& path, WallClock clock)
    : clock_(clock ? std::move(clock) : WallClock(SystemNow)) {
  const HistoryStatus opened = store_.Open(path, clock_());
  if (!opened.message.empty()) {
    QTimer::singleShot(0, &postedCalls_, [this, opened] { Tell(opened); });
  }
}

HistoryKeeper::~HistoryKeeper() {
  for (const HistoryRun& run : waiting_) store_.RecordRun(run);
}

void HistoryKeeper::Keep(HistoryRun run) {
  if (waiting_.empty()) QTimer::singleShot(0, &postedCalls_, [this] { WriteWaitingRuns(); });
  waiting_.push_back(std::move(run));
}

void HistoryKeeper::WriteWaitingRuns() {
  // One transaction a run, so a failure costs only the run it hit.
  std::vector<HistoryRun> runs = std::exchange(waiting_, {});
  for (const HistoryRun& run : runs) {
    const HistoryStatus status = store_.RecordRun(run);
    if (!status.message.empty()) Tell(status);
  }
}

void HistoryKeeper::Tell(const HistoryStatus& status) {
  const std::string notice = HistoryNotice(status);
  if (told_ || notice.empty()) return;
  told_ = true;
  QMessageBox box(QMessageBox::Warning, QGuiApplication::applicationDisplayName(), QString::fromStdString(notice),
                  QMessageBox::Ok);
  RunModal(box);
}

}  // namespace vroomtap
