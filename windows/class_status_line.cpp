// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/class_status_line.h"

#include <QDateTime>
#include <QEvent>

#include "session/session.h"

namespace vroomtap {

// Words the upload status for the foot of the window and keeps it current. ClassStatusLine stores
// no status itself: at construction, on classStatusChanged and on a language change, Show reads
// the session afresh, has ClassStatusText build the line and hides the bar when the session has no
// uploader.
QString ClassStatusText(bool inClass, const ClassUploadStatus& status) {
  if (!inClass) return {};
  QString sent = QCoreApplication::translate("ClassStatusLine", "まだ送っていません");
  if (status.lastSent) {
    const QDateTime when = QDateTime::fromSecsSinceEpoch(status.lastSent->time_since_epoch().count());
    // A run sent today shows the time alone, such as 09:05; one sent on another day gets its date
    // in front of it.
    const bool today = when.date() == QDate::currentDate();
    sent = QCoreApplication::translate("ClassStatusLine", "最後の送信 %1")
               .arg(when.toString(today ? QStringLiteral("HH:mm") : QStringLiteral("yyyy/MM/dd HH:mm")));
  }
  QString text =
      status.waiting == 0
          ? QCoreApplication::translate("ClassStatusLine", "クラス: 送信待ちなし・%1").arg(sent)
          : QCoreApplication::translate("ClassStatusLine", "クラス: 送信待ち %1 件・%2").arg(status.waiting).arg(sent);
  // The line mentions a problem only while there is no connection; Show puts the problem's own
  // text in the tool tip in either case.
  if (!status.problem.empty() && !status.connected)
    text += QCoreApplication::translate("ClassStatusLine", "（サーバーにつながりません）");
  return text;
}

ClassStatusLine::ClassStatusLine(Session& session, QWidget* parent)
    : QStatusBar(parent), session_(session), line_(new QLabel(this)) {
  setObjectName(QStringLiteral("classStatusLine"));
  setSizeGripEnabled(false);
  line_->setObjectName(QStringLiteral("classStatusText"));
  addWidget(line_, 1);
  connect(&session_, &Session::classStatusChanged, this, &ClassStatusLine::Show);
  Show();
}

void ClassStatusLine::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) Show();
  QStatusBar::changeEvent(event);
}

void ClassStatusLine::Show() {
  const bool inClass = session_.classUploader() != nullptr;
  line_->setText(ClassStatusText(inClass, session_.classStatus()));
  line_->setToolTip(QString::fromStdString(session_.classStatus().problem));
  setVisible(inClass);
}

}  // namespace vroomtap
