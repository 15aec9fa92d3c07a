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

#include "platform/shift_jis.h"

namespace vroomtap {

QString ApplicationHelpFile() {
  const QVariant file = qApp ? qApp->property("helpFile") : QVariant();
  return file.isValid() ? file.toString() : QString::fromLatin1(kHelpFile);
}

namespace {

constexpr const char* kViewerName = "vroomtapHelpViewer";

QTextBrowser* ViewerOf(QWidget* owner) {
  if (owner) {
    if (auto* viewer = owner->findChild<QTextBrowser*>(QLatin1String(kViewerName),
                                                       Qt::FindDirectChildrenOnly)) {
      return viewer;
    }
  }
  auto* viewer = new QTextBrowser(owner);
  viewer->setObjectName(QLatin1String(kViewerName));
  viewer->setWindowFlag(Qt::Window);
  if (!owner) viewer->setAttribute(Qt::WA_DeleteOnClose);
  viewer->setWindowTitle(QCoreApplication::translate("HelpViewer", "ヘルプ"));
  viewer->setOpenExternalLinks(false);
  viewer->resize(640, 560);
  for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
    QObject::connect(new QShortcut(keys, viewer), &QShortcut::activated, viewer, &QWidget::close);
  }
  return viewer;
}

// The file is ours and UTF-8; a page that declares Shift_JIS is read as that.
QString DecodeHelp(const QByteArray& bytes) {
  const QByteArray head = bytes.left(1024).toLower();
  if (head.contains("shift_jis") || head.contains("windows-31j") || head.contains("cp932")) {
    return FromShiftJis(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
  }
  return QString::fromUtf8(bytes);
}

bool HasAnchor(const QTextDocument& document, const QString& name) {
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    if (block.charFormat().anchorNames().contains(name)) return true;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      if (it.fragment().charFormat().anchorNames().contains(name)) return true;
    }
  }
  return false;
}

}  // namespace

QString HelpFileIn(const QString& helpFile, DisplayLanguage language) {
  if (language == DisplayLanguage::Japanese) return helpFile;
  const QFileInfo info(helpFile);
  const QString suffix = info.suffix();
  const QString base = suffix.isEmpty() ? info.fileName() : info.fileName().chopped(suffix.size() + 1);
  return base + QStringLiteral(".en") + (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix);
}

QTextBrowser* ShowHelp(QWidget* owner, const QString& helpFile, int context, DisplayLanguage language) {
  QTextBrowser* viewer = ViewerOf(owner);
  // Never a path from outside: the bare name, in the working directory.
  QString name = QFileInfo(helpFile).fileName();
  if (const QString translated = HelpFileIn(name, language); QDir::current().exists(translated)) {
    name = translated;
  }
  const QString path = QDir::current().filePath(name);
  QFile file(path);
  if (!name.isEmpty() && file.open(QIODevice::ReadOnly)) {
    viewer->setSearchPaths({QDir::currentPath()});
    viewer->setHtml(DecodeHelp(file.readAll()));
  } else {
    viewer->setPlainText(QCoreApplication::translate("HelpViewer", "ヘルプファイル %1 が見つかりません。").arg(name));
  }
  viewer->show();
  viewer->raise();
  viewer->activateWindow();
  const QString anchor = QStringLiteral("topic%1").arg(context);
  if (HasAnchor(*viewer->document(), anchor)) {
    viewer->scrollToAnchor(anchor);
  } else {
    viewer->verticalScrollBar()->setValue(0);
  }
  return viewer;
}

}  // namespace vroomtap
