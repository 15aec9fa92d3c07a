// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/help_viewer.h"

#include <QCoreApplication>
#include <QDir>
#include <QVariant>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>

#include "platform/shift_jis.h"
#include "platform/window_placement.h"

namespace vroomtap {

QString ApplicationHelpFile() {
  const QVariant file = qApp ? qApp->property("helpFile") : QVariant();
  return file.isValid() ? file.toString() : QString::fromLatin1(kHelpFile);
}

namespace {

constexpr const char* kViewerName = "vroomtapHelpViewer";

// Without an owner nothing is found, so each such call of ShowHelp makes a new window.
QTextBrowser* ExistingViewerOf(QWidget* owner) {
  if (!owner) return nullptr;
  return owner->findChild<QTextBrowser*>(QLatin1String(kViewerName), Qt::FindDirectChildrenOnly);
}

QTextBrowser* ViewerOf(QWidget* owner) {
  if (QTextBrowser* viewer = ExistingViewerOf(owner)) return viewer;
  auto* viewer = new QTextBrowser(owner);
  viewer->setObjectName(QLatin1String(kViewerName));
  viewer->setWindowFlag(Qt::Window);
  if (!owner) viewer->setAttribute(Qt::WA_DeleteOnClose);
  viewer->setOpenExternalLinks(false);
  viewer->resize(640, 560);
  KeepInsideScreen(*viewer);
  for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
    QObject::connect(new QShortcut(keys, viewer), &QShortcut::activated, viewer, &QWidget::close);
  }
  return viewer;
}

// The file is ours and UTF-8; a page that declares Shift_JIS is read as that.
QString DecodeHelp(const QByteArray& bytes) {
  // Lower case lets "Shift_JIS" match in any spelling; only the first 1024 bytes are searched.
  const QByteArray head = bytes.left(1024).toLower();
  if (head.contains("shift_jis") || head.contains("windows-31j") || head.contains("cp932")) {
    return FromShiftJis(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
  }
  return QString::fromUtf8(bytes);
}

bool HasAnchor(const QTextDocument& document, const QString& name) {
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    // An anchor can sit on the block's own format or on a piece of its text, so both are looked
    // at.
    if (block.charFormat().anchorNames().contains(name)) return true;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      if (it.fragment().charFormat().anchorNames().contains(name)) return true;
    }
  }
  return false;
}

// The viewer's title and the help file's text, in the language.
void LoadHelp(QTextBrowser& viewer, const QString& helpFile, DisplayLanguage language) {
  viewer.setWindowTitle(QCoreApplication::translate("HelpViewer", "ヘルプ"));
  // Never a path from outside: the bare name, in the working directory.
  // The help in the language, else the Japanese help; when neither is there, the message
  // names the one the language reads.
  const QString japanese = QFileInfo(helpFile).fileName();
  const QString translated = HelpFileIn(japanese, language);
  const QString name = QDir::current().exists(translated) || !QDir::current().exists(japanese) ? translated : japanese;
  const QString path = QDir::current().filePath(name);
  QFile file(path);
  if (!name.isEmpty() && file.open(QIODevice::ReadOnly)) {
    viewer.setSearchPaths({QDir::currentPath()});
    viewer.setHtml(DecodeHelp(file.readAll()));
  } else {
    viewer.setPlainText(QCoreApplication::translate("HelpViewer", "ヘルプファイル %1 が見つかりません。").arg(name));
  }
}

void ScrollToTopic(QTextBrowser& viewer, int context) {
  // Context 12 looks for the anchor "topic12".
  const QString anchor = QStringLiteral("topic%1").arg(context);
  if (HasAnchor(*viewer.document(), anchor)) {
    viewer.scrollToAnchor(anchor);
  } else {
    viewer.verticalScrollBar()->setValue(0);
  }
}

// Some desktops (sway as it comes) refuse a window the focus it asks for and only mark it:
// an open help that is still not in front a moment later is shown anew, as a new window
// comes up in front there.
constexpr int kActivationWaitMs = 300;

void ShowAgainWhereRefused(QWidget& viewer) {
  QTimer::singleShot(kActivationWaitMs, &viewer, [&viewer] {
    if (!viewer.isVisible() || viewer.isActiveWindow()) return;
    viewer.hide();
    viewer.show();
    viewer.activateWindow();
  });
}

}  // namespace

QString HelpFileIn(const QString& helpFile, DisplayLanguage language) {
  if (language == DisplayLanguage::Japanese) return helpFile;
  const QFileInfo info(helpFile);
  const QString suffix = info.suffix();
  // For "Roadguide.hlp" the suffix has 3 letters, so 4 characters with the dot come off and
  // "Roadguide" is left. A name without a suffix just gets ".en" at its end.
  const QString base = suffix.isEmpty() ? info.fileName() : info.fileName().chopped(suffix.size() + 1);
  return base + QStringLiteral(".en") + (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix);
}

QTextBrowser* ShowHelp(QWidget* owner, const QString& helpFile, int context, DisplayLanguage language) {
  QTextBrowser* viewer = ViewerOf(owner);
  const bool open = viewer->isVisible();
  LoadHelp(*viewer, helpFile, language);
  viewer->show();
  viewer->raise();
  viewer->activateWindow();
  if (open) ShowAgainWhereRefused(*viewer);
  ScrollToTopic(*viewer, context);
  return viewer;
}

void ReloadOpenHelp(QWidget* owner, const QString& helpFile, DisplayLanguage language) {
  QTextBrowser* viewer = ExistingViewerOf(owner);
  if (!viewer || !viewer->isVisible()) return;
  LoadHelp(*viewer, helpFile, language);
  ScrollToTopic(*viewer, 0);
}

}  // namespace vroomtap
