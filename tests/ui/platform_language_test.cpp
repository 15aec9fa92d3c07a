// SPDX-License-Identifier: GPL-3.0-or-later
// The program's language: settings.ini's choice or the locale's, our English translation
// carried in the program, Japanese whenever that cannot be read, a switch that takes effect
// at once in the open windows, and the keyboard layout that follows the language.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>

#include "core/text_lookup.h"
#include "platform/modal_runner.h"
#include "session/session.h"
#include "session/translations.h"
#include "tests/support/play_directory.h"
#include "tests/ui/mode_choice_answer.h"
#include "windows/mode_choice_dialog.h"
#include "windows/practice_window.h"

namespace vroomtap {
namespace {

using testing::PlayDirectory;

void WriteSettings(const std::string& content) { std::ofstream(kSettingsFile) << content; }

std::string ReadSettings() {
  std::ifstream in(kSettingsFile);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The rules' texts and Qt's both speak the language.
void ExpectSpeaks(DisplayLanguage language) {
  const bool english = language == DisplayLanguage::English;
  EXPECT_STREQ(Tr("PracticeSettings", "強盗"), english ? "Robber" : "強盗");
  EXPECT_EQ(QCoreApplication::translate("PracticeWindow", "成績(&R)"),
            english ? QStringLiteral("&Records") : QStringLiteral("成績(&R)"));
}

// The tests' locale is Japanese (tests/support/test_application.h); "system" follows it.
class LocaleScope {
 public:
  explicit LocaleScope(const QLocale& locale) { QLocale::setDefault(locale); }
  ~LocaleScope() { QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan)); }
};

TEST(Language, SettingsIniChoosesAndSystemFollowsTheLocale) {
  // clang-format off
  const struct {
    const char* settings;
    QLocale locale;
    DisplayLanguage language;
    KeyboardKind keyboard;
  } cases[] = {
      {"", QLocale(QLocale::Japanese, QLocale::Japan), DisplayLanguage::Japanese, KeyboardKind::Jis},
      {"", QLocale(QLocale::English, QLocale::UnitedStates), DisplayLanguage::English, KeyboardKind::Us},
      {"", QLocale::c(), DisplayLanguage::English, KeyboardKind::Us},
      {"language=system\n", QLocale(QLocale::German, QLocale::Germany), DisplayLanguage::English, KeyboardKind::Us},
      {"language=en\n", QLocale(QLocale::Japanese, QLocale::Japan), DisplayLanguage::English, KeyboardKind::Us},
      {"language=ja\n", QLocale(QLocale::English, QLocale::UnitedStates), DisplayLanguage::Japanese, KeyboardKind::Jis},
      // A keyboard written in settings.ini wins over the language's.
      {"language=en\nkeyboard_layout=jis\n", QLocale::c(), DisplayLanguage::English, KeyboardKind::Jis},
      {"language=ja\nkeyboard_layout=us\n", QLocale::c(), DisplayLanguage::Japanese, KeyboardKind::Us},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.settings) + " in " + c.locale.name().toStdString());
    PlayDirectory dir(PlayDirectory::Contents::Empty);
    WriteSettings(c.settings);
    const LocaleScope locale(c.locale);
    {
      Session session;
      EXPECT_EQ(session.language(), c.language);
      EXPECT_EQ(session.keyboardLayout(), c.keyboard);
      ExpectSpeaks(c.language);
      // Qt's own buttons too: Japanese from Qt's translations, English its own.
      QMessageBox box(QMessageBox::Warning, QString(), QString(), QMessageBox::Cancel);
      EXPECT_EQ(box.button(QMessageBox::Cancel)->text(),
                c.language == DisplayLanguage::English ? QStringLiteral("Cancel") : QStringLiteral("キャンセル"));
    }
    ExpectSpeaks(DisplayLanguage::Japanese);  // the session gone, the source texts again
  }
}

// Missing, not a translation at all, or cut short: Japanese, and one line on stderr.
TEST(Language, AnUnreadableTranslationLeavesTheProgramInJapanese) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QFile shipped(QString::fromLatin1(kEnglishTranslation));
  ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
  const QByteArray whole = shipped.readAll();
  const struct {
    const char* name;
    QByteArray bytes;
  } files[] = {{"garbage.qm", QByteArray("not a translation at all\n")},
               {"cut.qm", whole.left(whole.size() / 2)},
               {"empty.qm", QByteArray()}};
  for (const auto& f : files) {
    SCOPED_TRACE(f.name);
    const QString path = dir.filePath(QString::fromLatin1(f.name));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(f.bytes);
    file.close();
    ProgramTranslations translations;
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(translations.Apply(DisplayLanguage::English, path), DisplayLanguage::Japanese);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find(path.toStdString()), std::string::npos) << said;
    ExpectSpeaks(DisplayLanguage::Japanese);
  }
  ProgramTranslations translations;
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(translations.Apply(DisplayLanguage::English, dir.filePath(QStringLiteral("missing.qm"))),
            DisplayLanguage::Japanese);
  EXPECT_NE(::testing::internal::GetCapturedStderr(), "");
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(translations.Apply(DisplayLanguage::English), DisplayLanguage::English);  // the shipped one reads
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  ExpectSpeaks(DisplayLanguage::English);
}

// 表示 → 言語: the choice is kept in settings.ini, and the open window speaks it at once,
// its menus, its caption, its labels and the keyboard drawn when none was chosen.
TEST(Language, TheViewMenuSwitchesTheOpenWindowAtOnce) {
  PlayDirectory dir(PlayDirectory::Contents::ShippedWordLists);
  const ModalAnswererGuard answerer = testing::AnswerModeChoice(PlayMode::Comprehensive);
  Session session;
  PracticeWindow form(session);
  ASSERT_TRUE(form.askPlayMode());
  auto* records = form.findChild<QMenu*>(QStringLiteral("recordsMenu"));
  auto* culprit = form.findChild<QLabel*>(QStringLiteral("fleeingCarLabel"));
  auto* message = form.findChild<QLabel*>(QStringLiteral("messageLabel"));
  auto* language = form.findChild<QMenu*>(QStringLiteral("languageMenu"));
  ASSERT_TRUE(records && culprit && message && language);
  EXPECT_EQ(records->title(), QStringLiteral("成績(&R)"));
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Vroomtap（総合練習）"));
  EXPECT_EQ(language->title(), QStringLiteral("言語(&G)"));
  for (const char* name : {"Roadguide.hlp", "Roadguide.en.hlp"}) {
    ASSERT_TRUE(QFile::copy(QStringLiteral(VROOMTAP_DATA_DIR "/") + QLatin1String(name), QLatin1String(name)));
  }
  form.showHelp();
  auto* help = form.findChild<QTextBrowser*>(QString(), Qt::FindDirectChildrenOnly);
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->windowTitle(), QStringLiteral("ヘルプ"));

  form.findChild<QAction*>(QStringLiteral("englishLanguageAction"))->trigger();
  QCoreApplication::processEvents();
  EXPECT_EQ(session.language(), DisplayLanguage::English);
  EXPECT_EQ(help->windowTitle(), QStringLiteral("Help"));  // the open help follows, English file and all
  EXPECT_TRUE(help->toPlainText().contains(QStringLiteral("Play mode")));
  help->close();
  EXPECT_EQ(records->title(), QStringLiteral("&Records"));
  EXPECT_EQ(language->title(), QStringLiteral("Lan&guage"));
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Vroomtap (practice)"));
  EXPECT_EQ(culprit->text(), QStringLiteral("Unknown"));  // no level chosen yet
  EXPECT_EQ(message->text(), QStringLiteral("Press START "));
  EXPECT_EQ(session.keyboardLayout(), KeyboardKind::Us);
  EXPECT_TRUE(form.findChild<QAction*>(QStringLiteral("usKeyboardAction"))->isChecked());
  EXPECT_EQ(ReadSettings(), "language=en\n");

  form.findChild<QAction*>(QStringLiteral("systemLanguageAction"))->trigger();  // the tests' locale: Japanese
  QCoreApplication::processEvents();
  EXPECT_EQ(session.language(), DisplayLanguage::Japanese);
  EXPECT_EQ(records->title(), QStringLiteral("成績(&R)"));
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Vroomtap（総合練習）"));
  EXPECT_EQ(culprit->text(), QStringLiteral("不明"));
  EXPECT_EQ(message->text(), QStringLiteral("STARTボタンを押して下さい　"));
  EXPECT_TRUE(form.findChild<QAction*>(QStringLiteral("jisKeyboardAction"))->isChecked());
  EXPECT_EQ(ReadSettings(), "");  // the default, as in a file that never had it

  // A level chosen in English names its fleeing car in Japanese after the switch back.
  form.findChild<QAction*>(QStringLiteral("englishLanguageAction"))->trigger();
  QCoreApplication::processEvents();
  form.chooseSentenceLevel();
  EXPECT_EQ(culprit->text(), QStringLiteral("Ex-racer"));
  form.findChild<QAction*>(QStringLiteral("japaneseLanguageAction"))->trigger();
  QCoreApplication::processEvents();
  EXPECT_EQ(culprit->text(), QStringLiteral("元レーサー"));
  EXPECT_EQ(ReadSettings(), "language=ja\npractice_level=3\n");  // the sentence level chosen above kept too
  // Japanese again by another choice: the window's texts are put in again, not its .ui's.
  form.findChild<QAction*>(QStringLiteral("systemLanguageAction"))->trigger();
  QCoreApplication::processEvents();
  EXPECT_EQ(culprit->text(), QStringLiteral("元レーサー"));
  form.hide();
}

}  // namespace
}  // namespace vroomtap
