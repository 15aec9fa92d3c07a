// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/settings_file.h"

#include <filesystem>
#include <optional>

#include <gtest/gtest.h>

#include "tests/core/temp_dir.h"

namespace vroomtap {
namespace {

using testing::ReadAll;
using testing::TempDir;

TEST(SettingsFile, AMissingFileGivesTheDefaultsAndASaveReadsBack) {
  TempDir dir;
  SettingsFile file(dir.File("settings.ini"));
  // Set against the default, so that the check below shows the failed load resetting it rather
  // than leaving it untouched.
  file.settings.flexibleRomaji = false;
  EXPECT_FALSE(file.Load());
  EXPECT_TRUE(file.settings.flexibleRomaji);

  file.settings.flexibleRomaji = false;
  ASSERT_TRUE(file.Save());
  EXPECT_EQ(ReadAll(dir.File("settings.ini")), "flexible_romaji=0\n");
  SettingsFile again(dir.File("settings.ini"));
  EXPECT_TRUE(again.Load());
  EXPECT_FALSE(again.settings.flexibleRomaji);
  // This is the default, yet it must reach the file: the line flexible_romaji=0 is there and would
  // otherwise be read again. The first object then has to see the change, so Load reads the disk
  // each time.
  again.settings.flexibleRomaji = true;
  ASSERT_TRUE(again.Save());
  EXPECT_TRUE(file.Load());
  EXPECT_TRUE(file.settings.flexibleRomaji);
  EXPECT_EQ(dir.EntryCount(), 1);  // no temporary file left
}

TEST(SettingsFile, ReadsWhatItCanAndTakesTheDefaultForTheRest) {
  // clang-format off
  const struct {
    std::string content;
    bool flexible;
  } cases[] = {
      {"flexible_romaji=0\n", false},
      {"flexible_romaji=false", false},                  // no line end at the end
      {"  flexible_romaji = 0 \r\n", false},             // blanks and a CRLF line end
      {"flexible_romaji=1\nflexible_romaji=0\n", false},  // the last one counts
      {"flexible_romaji=0\nflexible_romaji=perhaps\n", false},  // a bad value changes nothing
      {"flexible_romaji=perhaps\n", true},
      {"flexible_romaji=\n", true},
      {"flexible_romaji 0\n", true},  // no '='
      {"Flexible_romaji=0\n", true},  // keys are case-sensitive
      {"flexible_romaji_x=0\n", true},
      {std::string("\xFF\x00=\n", 4), true},
      {"", true},
  };
  // clang-format on
  TempDir dir;
  for (const auto& c : cases) {
    SettingsFile file(dir.Write("settings.ini", c.content));
    EXPECT_TRUE(file.Load());
    EXPECT_EQ(file.settings.flexibleRomaji, c.flexible) << c.content;
  }
}

TEST(SettingsFile, ASaveKeepsEveryLineItDoesNotOwn) {
  TempDir dir;
  const std::string path = dir.Write("settings.ini",
                                     "# mine\nkeyboard_guide=1\nflexible_romaji=1\n\nnot a setting\r\n"
                                     " flexible_romaji = yes\n");
  SettingsFile file(path);
  ASSERT_TRUE(file.Load());
  file.settings.flexibleRomaji = false;
  ASSERT_TRUE(file.Save());
  EXPECT_EQ(ReadAll(path), "# mine\nkeyboard_guide=1\nflexible_romaji=0\n\nnot a setting\r\nflexible_romaji=0\n");
}

// The guide's two keys have different defaults; a key at its default is not added to the
// file, but one the file has keeps its line whatever its value.
TEST(SettingsFile, TheKeyboardGuideIsKeptApartForLessonsAndPractice) {
  TempDir dir;
  SettingsFile file(dir.File("settings.ini"));
  file.Load();
  EXPECT_TRUE(file.settings.keyboardGuideLessons);
  EXPECT_FALSE(file.settings.keyboardGuidePractice);

  file.settings.keyboardGuidePractice = true;
  ASSERT_TRUE(file.Save());
  // Only the practice guide differs from its default, so it is the only key added to the new file.
  EXPECT_EQ(ReadAll(dir.File("settings.ini")), "keyboard_guide_practice=1\n");

  ASSERT_TRUE(file.Load());
  EXPECT_TRUE(file.settings.keyboardGuidePractice);
  file.settings.keyboardGuidePractice = false;
  file.settings.keyboardGuideLessons = false;
  ASSERT_TRUE(file.Save());
  // Practice is back at its default, but its line exists and has to say 0, or the next load would
  // turn it on again. Lessons, now off, is added after it.
  EXPECT_EQ(ReadAll(dir.File("settings.ini")), "keyboard_guide_practice=0\nkeyboard_guide_lessons=0\n");

  SettingsFile again(dir.File("settings.ini"));
  ASSERT_TRUE(again.Load());
  EXPECT_FALSE(again.settings.keyboardGuideLessons);
  EXPECT_FALSE(again.settings.keyboardGuidePractice);
  EXPECT_TRUE(again.settings.flexibleRomaji);
}

// The desktop's layout names (X11's rules names, a Wayland desktop's settings) as ours:
// variants that keep the letters where they were are their layout, others are none.
TEST(KeyboardKind, XkbLayoutNamesAreOurLayouts) {
  // clang-format off
  const struct {
    std::string_view layouts, variants;
    std::optional<KeyboardKind> kind;
  } cases[] = {
      {"us", "", KeyboardKind::Us},           {"us", "intl", KeyboardKind::Us},
      {"us", "dvorak", KeyboardKind::Dvorak}, {"us", "dvorak-intl", KeyboardKind::Dvorak},
      {"us", "colemak", std::nullopt},        {"gb", "", KeyboardKind::Uk},
      {"de", "nodeadkeys", KeyboardKind::De}, {"de", "neo", std::nullopt},
      {"fr", "", KeyboardKind::Fr},           {"fr", "bepo", std::nullopt},
      {"jp", "", KeyboardKind::Jis},          {"de,us", ",", KeyboardKind::De},
      {"ru,us", ",", std::nullopt},           {"", "", std::nullopt},
  };
  // clang-format on
  for (const auto& c : cases) {
    EXPECT_EQ(KeyboardKindOfXkbNames(c.layouts, c.variants), c.kind) << c.layouts << " " << c.variants;
  }
  // A Wayland desktop's settings: GNOME's first XKB input source, KDE's first layout.
  EXPECT_EQ(KeyboardKindOfGnomeSources("[('xkb', 'us+dvorak'), ('xkb', 'de')]\n"), KeyboardKind::Dvorak);
  EXPECT_EQ(KeyboardKindOfGnomeSources("[('ibus', 'mozc-jp'), ('xkb', 'fr')]"), KeyboardKind::Fr);
  EXPECT_EQ(KeyboardKindOfGnomeSources("[('xkb', 'gb')]"), KeyboardKind::Uk);
  EXPECT_EQ(KeyboardKindOfGnomeSources("@a(ss) []"), std::nullopt);
  EXPECT_EQ(KeyboardKindOfKxkbrc("[Layout]\r\nLayoutList=us,de\r\nVariantList=dvorak,\r\nUse=true\r\n"),
            KeyboardKind::Dvorak);
  EXPECT_EQ(KeyboardKindOfKxkbrc("[Layout]\nLayoutList=de\n"), KeyboardKind::De);
  EXPECT_EQ(KeyboardKindOfKxkbrc("[Layout]\nUse=false\n"), std::nullopt);
}

// jis, us, uk, de, fr or dvorak; anything else reads as none chosen (the system's or the
// language's default), and a layout never chosen is not written to a file that never had
// the key.
TEST(SettingsFile, TheKeyboardLayoutReadsItsNamesAndDefaultsOtherwise) {
  EXPECT_EQ(ProgramSettings{}.keyboardLayout, std::nullopt);
  EXPECT_EQ(DefaultKeyboardLayout(DisplayLanguage::Japanese), KeyboardKind::Jis);
  EXPECT_EQ(DefaultKeyboardLayout(DisplayLanguage::English), KeyboardKind::Us);
  const struct {
    std::string content;
    std::optional<KeyboardKind> layout;
  } cases[] = {
      {"keyboard_layout=us\n", KeyboardKind::Us},
      {" keyboard_layout = us \r\n", KeyboardKind::Us},
      {"keyboard_layout=jis\n", KeyboardKind::Jis},
      {"keyboard_layout=us\nkeyboard_layout=jis\n", KeyboardKind::Jis},
      {"keyboard_layout=US\n", std::nullopt},
      {"keyboard_layout=uk\n", KeyboardKind::Uk},
      {"keyboard_layout=de\n", KeyboardKind::De},
      {"keyboard_layout=fr\n", KeyboardKind::Fr},
      {"keyboard_layout=dvorak\n", KeyboardKind::Dvorak},
      {"keyboard_layout=gb\n", std::nullopt},
      {"keyboard_layout=\n", std::nullopt},
      {"keyboard_layout=1\n", std::nullopt},
  };
  TempDir dir;
  for (const auto& c : cases) {
    SettingsFile file(dir.Write("settings.ini", c.content));
    EXPECT_TRUE(file.Load());
    EXPECT_EQ(file.settings.keyboardLayout, c.layout) << c.content;
  }

  const std::string path = dir.Write("settings.ini", "# mine\nflexible_romaji=0\n");
  SettingsFile file(path);
  ASSERT_TRUE(file.Load());
  ASSERT_TRUE(file.Save());
  EXPECT_EQ(ReadAll(path), "# mine\nflexible_romaji=0\n");
  file.settings.keyboardLayout = KeyboardKind::Us;
  ASSERT_TRUE(file.Save());
  EXPECT_EQ(ReadAll(path), "# mine\nflexible_romaji=0\nkeyboard_layout=us\n");
  ASSERT_TRUE(file.Load());
  EXPECT_EQ(file.settings.keyboardLayout, KeyboardKind::Us);
  for (KeyboardKind kind : kKeyboardKinds) {
    file.settings.keyboardLayout = kind;
    ASSERT_TRUE(file.Save());
    ASSERT_TRUE(file.Load());
    EXPECT_EQ(file.settings.keyboardLayout, kind) << KeyboardSettingName(kind);
  }
  file.settings.keyboardLayout = KeyboardKind::Jis;
  ASSERT_TRUE(file.Save());
  EXPECT_EQ(ReadAll(path), "# mine\nflexible_romaji=0\nkeyboard_layout=jis\n");
  // A value it could not read stays until a layout is chosen, and is written over then.
  dir.Write("settings.ini", "keyboard_layout=azerty\nmine=1\n");
  ASSERT_TRUE(file.Load());
  file.settings.flexibleRomaji = false;
  ASSERT_TRUE(file.Save());
  EXPECT_EQ(ReadAll(path), "keyboard_layout=azerty\nmine=1\nflexible_romaji=0\n");
  file.settings.keyboardLayout = KeyboardKind::Us;
  ASSERT_TRUE(file.Save());
  EXPECT_EQ(ReadAll(path), "keyboard_layout=us\nmine=1\nflexible_romaji=0\n");
}

// ja, en or system (the default, not written to a file that never had it); anything else
// reads as system.
TEST(SettingsFile, TheLanguageReadsJaEnOrSystem) {
  EXPECT_EQ(ProgramSettings{}.language, LanguageChoice::System);
  // clang-format off
  const struct {
    std::string content;
    LanguageChoice language;
  } cases[] = {
      {"language=ja\n", LanguageChoice::Japanese},   {"language = en\r\n", LanguageChoice::English},
      {"language=system\n", LanguageChoice::System}, {"language=EN\n", LanguageChoice::System},
      {"language=fr\n", LanguageChoice::System},     {"language=\n", LanguageChoice::System},
  };
  // clang-format on
  TempDir dir;
  for (const auto& c : cases) {
    SettingsFile file(dir.Write("settings.ini", c.content));
    EXPECT_TRUE(file.Load());
    EXPECT_EQ(file.settings.language, c.language) << c.content;
  }
  const std::string path = dir.Write("settings.ini", "sound=0\n");
  SettingsFile file(path);
  ASSERT_TRUE(file.Load());
  ASSERT_TRUE(file.Save());
  EXPECT_EQ(ReadAll(path), "sound=0\n");
  for (const auto& [choice, line] :
       {std::pair{LanguageChoice::English, "en"}, std::pair{LanguageChoice::Japanese, "ja"},
        std::pair{LanguageChoice::System, "system"}}) {
    file.settings.language = choice;
    ASSERT_TRUE(file.Save());
    EXPECT_EQ(ReadAll(path), std::string("sound=0\nlanguage=") + line + "\n");
    ASSERT_TRUE(file.Load());
    EXPECT_EQ(file.settings.language, choice);
  }
}

// romaji, kana, or an imported table kept by its name; a value that names nothing
// (empty, or with a blank in it) is romaji, which a file that never chose one never gets.
TEST(SettingsFile, TheInputMethodIsRomajiKanaOrATablesName) {
  // clang-format off
  const struct {
    std::string content;
    InputMethodChoice method;
  } cases[] = {
      {"input_method=kana\n", {InputMethod::Kana, ""}},
      {"input_method = romaji\r\n", {InputMethod::Romaji, ""}},
      {"input_method=AZIK\n", {InputMethod::ImportedTable, "AZIK"}},
      {"input_method=\n", {InputMethod::Romaji, ""}},
      {"input_method=my table\n", {InputMethod::Romaji, ""}},
      {"sound=0\n", {InputMethod::Romaji, ""}},
  };
  // clang-format on
  TempDir dir;
  for (const auto& c : cases) {
    SettingsFile file(dir.Write("settings.ini", c.content));
    EXPECT_TRUE(file.Load());
    EXPECT_EQ(file.settings.inputMethod, c.method) << c.content;
  }
  const std::string path = dir.Write("settings.ini", "sound=0\n");
  SettingsFile file(path);
  ASSERT_TRUE(file.Load());
  ASSERT_TRUE(file.Save());
  EXPECT_EQ(ReadAll(path), "sound=0\n");
  for (const auto& [choice, line] : {std::pair{InputMethodChoice{InputMethod::Kana, ""}, "kana"},
                                     std::pair{InputMethodChoice{InputMethod::ImportedTable, "azik"}, "azik"},
                                     std::pair{InputMethodChoice{}, "romaji"}}) {
    file.settings.inputMethod = choice;
    ASSERT_TRUE(file.Save());
    EXPECT_EQ(ReadAll(path), std::string("sound=0\ninput_method=") + line + "\n");
    ASSERT_TRUE(file.Load());
    EXPECT_EQ(file.settings.inputMethod, choice);
  }
}

// The opponent: the level's car unless chosen, the car at the typist's pace or the ghost.
TEST(SettingsFile, TheOpponentReadsLevelPaceOrGhost) {
  TempDir dir;
  // clang-format off
  const struct {
    std::string content;
    Opponent opponent;
  } cases[] = {
      {"opponent=level\n", Opponent::FleeingCar}, {"opponent=pace\n", Opponent::YourPace},
      {"opponent=ghost\n", Opponent::Ghost},      {"opponent=Ghost\n", Opponent::FleeingCar},
      {"opponent=\n", Opponent::FleeingCar},
  };
  // clang-format on
  for (const auto& c : cases) {
    SettingsFile file(dir.Write("settings.ini", c.content));
    EXPECT_TRUE(file.Load());
    EXPECT_EQ(file.settings.opponent, c.opponent) << c.content;
  }
  const std::string path = dir.Write("settings.ini", "");
  SettingsFile file(path);
  for (const auto& [opponent, line] : {std::pair{Opponent::Ghost, "ghost"}, std::pair{Opponent::YourPace, "pace"},
                                       std::pair{Opponent::FleeingCar, "level"}}) {
    file.settings.opponent = opponent;
    ASSERT_TRUE(file.Save());
    EXPECT_EQ(ReadAll(path), std::string("opponent=") + line + "\n");
    ASSERT_TRUE(file.Load());
    EXPECT_EQ(file.settings.opponent, opponent);
  }
}

// Unset until the user chooses, and then the language decides: on in English, off in
// Japanese. An unset reading stays out of the file, and a line it could not read stays as
// it was.
TEST(SettingsFile, TheReadingFollowsTheLanguageUntilChosen) {
  const struct {
    std::string content;
    std::optional<bool> chosen;
  } cases[] = {
      {"", std::nullopt},
      {"show_reading=1\n", true},
      {"show_reading=0\n", false},
      {"show_reading=true\nshow_reading=false\n", false},
      {"show_reading=yes\n", std::nullopt},
      {"show_reading=\n", std::nullopt},
  };
  TempDir dir;
  for (const auto& c : cases) {
    SettingsFile file(dir.Write("settings.ini", c.content));
    EXPECT_TRUE(file.Load());
    EXPECT_EQ(file.settings.showReading, c.chosen) << c.content;
    // value_or mirrors the rule: a choice wins in both languages, and without one English gives
    // true and Japanese false.
    EXPECT_EQ(ShowsReading(file.settings, DisplayLanguage::English), c.chosen.value_or(true)) << c.content;
    EXPECT_EQ(ShowsReading(file.settings, DisplayLanguage::Japanese), c.chosen.value_or(false)) << c.content;
  }

  const std::string path = dir.Write("settings.ini", "show_reading=yes\nflexible_romaji=0\n");
  SettingsFile file(path);
  ASSERT_TRUE(file.Load());
  ASSERT_TRUE(file.Save());
  EXPECT_EQ(ReadAll(path), "show_reading=yes\nflexible_romaji=0\n");
  file.settings.showReading = false;  // chosen: it holds in either language
  ASSERT_TRUE(file.Save());
  EXPECT_EQ(ReadAll(path), "show_reading=0\nflexible_romaji=0\n");
  // The file changes behind the object, which still holds false. After loading, the reading is
  // unset again, and choosing true adds a line because the new file has none.
  dir.Write("settings.ini", "# mine\n");
  ASSERT_TRUE(file.Load());
  file.settings.showReading = true;
  ASSERT_TRUE(file.Save());
  EXPECT_EQ(ReadAll(path), "# mine\nshow_reading=1\n");
  ASSERT_TRUE(file.Load());
  EXPECT_TRUE(ShowsReading(file.settings, DisplayLanguage::Japanese));
}

TEST(SettingsFile, SoundSettingsReadOnlyInTheirRangeAndKeepTheirLines) {
  // clang-format off
  const struct {
    std::string content;
    bool sound, keyClick;
    int volume;
  } cases[] = {
      {"", true, true, 70},
      {"sound=0\nkey_click=0\nsound_volume=0\n", false, false, 0},
      {"sound_volume=100\n", true, true, 100},
      {"sound_volume = 35 \r\n", true, true, 35},
      {"sound_volume=101\n", true, true, 70},
      {"sound_volume=-1\n", true, true, 70},
      {"sound_volume=5x\n", true, true, 70},
      {"sound_volume=\n", true, true, 70},
      {"sound_volume=99999999999999999999\n", true, true, 70},
      {"sound=maybe\nkey_click=false\n", true, false, 70},
  };
  // clang-format on
  TempDir dir;
  for (const auto& c : cases) {
    SettingsFile file(dir.Write("settings.ini", c.content));
    EXPECT_TRUE(file.Load());
    EXPECT_EQ(file.settings.sound, c.sound) << c.content;
    EXPECT_EQ(file.settings.keyClick, c.keyClick) << c.content;
    EXPECT_EQ(file.settings.soundVolume, c.volume) << c.content;
  }

  // Written in place of their lines; a volume at its default is not added.
  const std::string path = dir.Write("settings.ini", "sound_volume=12\n# mine\n");
  SettingsFile file(path);
  ASSERT_TRUE(file.Load());
  file.settings.soundVolume = 40;
  file.settings.sound = false;
  ASSERT_TRUE(file.Save());
  // The volume changes on its own line above the comment, while sound had no line and goes to the
  // end.
  EXPECT_EQ(ReadAll(path), "sound_volume=40\n# mine\nsound=0\n");
  file.settings.soundVolume = 70;
  file.settings.keyClick = false;
  ASSERT_TRUE(file.Save());
  // 70 is the default but replaces the 40 in the file; leaving the line out of the save would
  // bring 40 back on the next load.
  EXPECT_EQ(ReadAll(path), "sound_volume=70\n# mine\nsound=0\nkey_click=0\n");
}

TEST(SettingsFile, AnUnreadableFileGivesTheDefaultsAndAFailedSaveSaysSo) {
  TempDir dir;
  std::filesystem::create_directory(dir.path() / "settings.ini");
  SettingsFile file(dir.File("settings.ini"));
  // As with a missing file, the value is set against the default first, so the reset by the load
  // is visible.
  file.settings.flexibleRomaji = false;
  file.Load();
  EXPECT_TRUE(file.settings.flexibleRomaji);
  EXPECT_FALSE(file.Save());  // a directory is in the way
  // The parent directory does not exist, and a save reports that as a failure instead of creating
  // it.
  EXPECT_FALSE(SettingsFile(dir.File("missing/settings.ini")).Save());
}

// Joining a class writes its path; leaving it must empty the line, not keep the old path.
TEST(SettingsFile, TheClassFileIsAPathAndLeavingTheClassEmptiesItsLine) {
  TempDir dir;
  SettingsFile file(dir.Write("settings.ini", "sound=0\nclass_file = /home/a b/3B=1.vroomtap-class \r\n"));
  ASSERT_TRUE(file.Load());
  EXPECT_EQ(file.settings.classFile, "/home/a b/3B=1.vroomtap-class");

  file.settings.classFile.clear();
  ASSERT_TRUE(file.Save());
  EXPECT_EQ(ReadAll(dir.File("settings.ini")), "sound=0\nclass_file=\n");
  ASSERT_TRUE(file.Load());
  EXPECT_EQ(file.settings.classFile, "");

  file.settings.classFile = "/srv/花子.vroomtap-class";
  ASSERT_TRUE(file.Save());
  SettingsFile again(dir.File("settings.ini"));
  ASSERT_TRUE(again.Load());
  EXPECT_EQ(again.settings.classFile, "/srv/花子.vroomtap-class");

  SettingsFile fresh(dir.File("fresh.ini"));  // never in a class: no line at all
  fresh.settings.sound = false;
  ASSERT_TRUE(fresh.Save());
  EXPECT_EQ(ReadAll(dir.File("fresh.ini")), "sound=0\n");
}

}  // namespace
}  // namespace vroomtap
