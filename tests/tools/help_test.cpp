// SPDX-License-Identifier: GPL-3.0-or-later
// The help has a place for every menu item of the practice and game windows: the item is
// named there in 「」 as the menu shows it, so a new item without help fails here. The
// English help has the same sections and anchors as the Japanese one, every link of either
// leads to an anchor of its own file, and, once the English translation is there, it names
// every menu item as the English menus show it, in “”.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

const std::string kSourceDir = VROOMTAP_SOURCE_DIR;

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << path;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// Without white space, the ideographic space included: the help wraps its lines anywhere
// and a menu may pad its text.
std::string WithoutSpaces(std::string text) {
  text = ReplaceAll(std::move(text), "\u3000", "");
  return std::regex_replace(text, std::regex("\\s+"), "");
}

std::string Unescaped(std::string text) {
  for (const auto& [entity, character] : {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&amp;", "&"}}) {
    text = ReplaceAll(std::move(text), entity, character);
  }
  return text;
}

// A menu text as the user reads it: no mnemonic "(&S)", no trailing "..." or "…".
std::string MenuLabel(const std::string& uiText) {
  std::string label = std::regex_replace(Unescaped(uiText), std::regex("(\\(|（)&.\\)"), "");
  label = ReplaceAll(label, "&", "");
  label = WithoutSpaces(label);
  for (const std::string& dots : {std::string("..."), std::string("…")}) {
    if (label.size() > dots.size() && label.ends_with(dots)) label.resize(label.size() - dots.size());
  }
  return label;
}

// The texts of the menus and of the actions (the menu items) of a .ui file.
std::vector<std::string> MenuLabels(const std::string& ui) {
  std::vector<std::string> labels;
  const std::regex menuTitle(
      R"(<widget class="QMenu" name="[^"]*">\s*<property name="title">\s*<string[^>]*>([^<]*)</string>)");
  for (auto it = std::sregex_iterator(ui.begin(), ui.end(), menuTitle); it != std::sregex_iterator(); ++it) {
    labels.push_back(MenuLabel((*it)[1]));
  }
  // An action's text among its other properties; a separator has none.
  const std::regex action(R"(<action name="[^"]*">([\s\S]*?)</action>)");
  const std::regex text(R"(<property name="text">\s*<string[^>]*>([^<]*)</string>)");
  for (auto it = std::sregex_iterator(ui.begin(), ui.end(), action); it != std::sregex_iterator(); ++it) {
    const std::string body = (*it)[1];
    std::smatch found;
    if (std::regex_search(body, found, text)) labels.push_back(MenuLabel(found[1]));
  }
  return labels;
}

TEST(Help, NamesEveryMenuItemOfBothWindows) {
  const std::string html = ReadFile(kSourceDir + "/data/Roadguide.hlp");
  const std::string help = WithoutSpaces(Unescaped(std::regex_replace(html, std::regex("<[^>]*>"), "")));
  for (const char* window : {"practice_window", "game_window"}) {
    const std::vector<std::string> labels = MenuLabels(ReadFile(kSourceDir + "/windows/" + window + ".ui"));
    EXPECT_GE(labels.size(), 15u) << window << ": the menus were not found in the .ui file";
    for (const std::string& label : labels) {
      const bool named =
          help.find("「" + label + "」") != std::string::npos || help.find("「" + label + "(") != std::string::npos;
      EXPECT_TRUE(named) << window << ": the help does not name 「" << label << "」";
    }
  }
}

std::vector<std::string> Matches(const std::string& text, const std::regex& pattern) {
  std::vector<std::string> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it) {
    found.push_back((*it)[1]);
  }
  return found;
}

const std::string kHelpFiles[] = {"Roadguide.hlp", "Roadguide.en.hlp"};

TEST(Help, TheEnglishHelpHasTheSectionsAndAnchorsOfTheJapaneseOne) {
  const std::regex anchor(R"re(<a name="([^"]*)")re"), link(R"re(<a href="#([^"]*)")re"), heading("<(h[1-3])>");
  std::vector<std::vector<std::string>> anchors, headings;
  for (const std::string& name : kHelpFiles) {
    const std::string html = ReadFile(kSourceDir + "/data/" + name);
    anchors.push_back(Matches(html, anchor));
    headings.push_back(Matches(html, heading));
    const std::set<std::string> targets(anchors.back().begin(), anchors.back().end());
    EXPECT_EQ(targets.size(), anchors.back().size()) << name << ": an anchor named twice";
    EXPECT_TRUE(targets.contains("topic0")) << name << ": the help opens at topic0";
    for (const std::string& target : Matches(html, link)) {
      EXPECT_TRUE(targets.contains(target)) << name << ": a link to #" << target << " leads nowhere";
    }
    EXPECT_NE(html.find("<meta charset=\"utf-8\">"), std::string::npos) << name;
  }
  EXPECT_GE(anchors[0].size(), 15u);
  EXPECT_EQ(anchors[1], anchors[0]);
  EXPECT_EQ(headings[1], headings[0]);
}

// The translation file writes an ideographic space as a character reference.
std::string WithCharacterReferences(std::string text) { return ReplaceAll(std::move(text), "&#x3000;", "\u3000"); }

// The English of every menu text of one window (the .ts context of its class), from the
// translation file: source → translation.
std::map<std::string, std::string> EnglishMenuTexts(const std::string& ts, const std::string& context) {
  std::map<std::string, std::string> english;
  const std::size_t begin = ts.find("<name>" + context + "</name>");
  if (begin == std::string::npos) return english;
  const std::string messages = ts.substr(begin, ts.find("</context>", begin) - begin);
  const std::regex message(R"(<source>([^<]*)</source>[\s\S]*?<translation[^>]*>([^<]*)</translation>)");
  for (auto it = std::sregex_iterator(messages.begin(), messages.end(), message); it != std::sregex_iterator(); ++it) {
    english[MenuLabel(WithCharacterReferences((*it)[1]))] = MenuLabel(WithCharacterReferences((*it)[2]));
  }
  return english;
}

// The menu texts a .ui file marks as not to be translated: they read the same in English.
std::set<std::string> UntranslatedLabels(const std::string& ui) {
  std::set<std::string> labels;
  const std::regex untranslated(R"(<string notr="true">([^<]*)</string>)");
  for (auto it = std::sregex_iterator(ui.begin(), ui.end(), untranslated); it != std::sregex_iterator(); ++it) {
    labels.insert(MenuLabel((*it)[1]));
  }
  return labels;
}

TEST(Help, TheEnglishHelpNamesEveryMenuItemAsTheEnglishMenusShowIt) {
  const std::string tsFile = kSourceDir + "/translations/vroomtap_en.ts";
  if (!std::filesystem::exists(tsFile)) GTEST_SKIP() << "no English translation yet: " << tsFile;
  const std::string ts = ReadFile(tsFile);
  const std::string html = ReadFile(kSourceDir + "/data/Roadguide.en.hlp");
  const std::string help = WithoutSpaces(Unescaped(std::regex_replace(html, std::regex("<[^>]*>"), "")));
  for (const auto& [window, context] :
       {std::pair{"practice_window", "PracticeWindow"}, {"game_window", "GameWindow"}}) {
    const std::string ui = ReadFile(kSourceDir + "/windows/" + window + ".ui");
    const std::map<std::string, std::string> english = EnglishMenuTexts(ts, context);
    const std::set<std::string> untranslated = UntranslatedLabels(ui);
    for (const std::string& label : MenuLabels(ui)) {
      const auto found = english.find(label);
      std::string name = found != english.end() ? found->second : "";
      if (found == english.end() && untranslated.contains(label)) name = label;
      if (name.empty()) {
        ADD_FAILURE() << window << ": 「" << label << "」 has no English in " << tsFile;
        continue;
      }
      EXPECT_NE(help.find("“" + name + "”"), std::string::npos)
          << window << ": the English help does not name “" << name << "” (「" << label << "」)";
    }
  }
}

// English reads as English: no Japanese brackets and no full-width figures in the English
// texts of the menus and messages or in the English help (the Japanese words being learnt
// may stand in them, as “%1” or ん).
TEST(Help, TheEnglishHasNoJapaneseBracketsOrFullWidthFigures) {
  const std::string ts = ReadFile(kSourceDir + "/translations/vroomtap_en.ts");
  const std::regex translation(R"(<translation[^>]*>([^<]*)</translation>)");
  std::vector<std::string> english;
  for (auto it = std::sregex_iterator(ts.begin(), ts.end(), translation); it != std::sregex_iterator(); ++it) {
    english.push_back((*it)[1]);
  }
  english.push_back(std::regex_replace(ReadFile(kSourceDir + "/data/Roadguide.en.hlp"), std::regex("<[^>]*>"), ""));
  const char* const kJapaneseMarks[] = {"「", "」", "（", "）", "：", "．", "０", "１",
                                        "２", "３", "４", "５", "６", "７", "８", "９"};
  for (const std::string& text : english) {
    for (const char* mark : kJapaneseMarks) {
      EXPECT_EQ(text.find(mark), std::string::npos) << mark << " in: " << text.substr(0, 200);
    }
  }
}

TEST(Help, MenuLabelsAreReadAsTheMenuShowsThem) {
  const struct {
    const char* ui;
    const char* label;
  } cases[] = {
      {"練習スタート(&amp;S)", "練習スタート"},    {"上達の記録…", "上達の記録"},
      {"ローマ字設定(&amp;R)...", "ローマ字設定"}, {"設定（&amp;O)", "設定"},
      {"LEVEL：１  (&amp;E)", "LEVEL：１"},        {"「ん」　の入力方法設定(&amp;N)...", "「ん」の入力方法設定"},
  };
  for (const auto& c : cases) EXPECT_EQ(MenuLabel(c.ui), c.label) << c.ui;
}

}  // namespace
