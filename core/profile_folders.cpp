// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/profile_folders.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "core/kana_units.h"
#include "core/safe_file.h"
#include "core/text_lookup.h"

namespace vroomtap {

namespace fs = std::filesystem;

namespace {

// Keeps the list of profiles from two sources: profiles.ini, with the first profile's name and the
// last choice, and the folders inside profiles/. Reload builds names_ from both, the first profile
// at the front, and the lookups read that list. Make, Rename and Remove check names against it
// before they touch the disk, and reload after a change so that it matches the folders again.
// WriteList saves namedFirst_ and lastChosen_, so these are set before it is called.
constexpr std::string_view kFirstKey = "first=";
constexpr std::string_view kLastKey = "last=";

bool IsValidUtf8Text(std::string_view text) {
  for (size_t at = 0; at < text.size();) {
    size_t length = 0;
    const char32_t c = DecodeUtf8Char(text, at, length);
    // U+FFFD stands for a broken byte; C1 controls are control characters too.
    if (c == U'\uFFFD' || (c >= 0x80 && c <= 0x9F)) return false;
    at += length;
  }
  return true;
}

std::string FilesystemReason(const std::error_code& ec) { return SaveReason(SaveFailure(ec.value())); }

}  // namespace

bool IsValidProfileName(std::string_view name, std::string& problem) {
  if (name.empty()) {
    problem = Tr("Profiles", "名前を入れてください。");
    return false;
  }
  if (name.size() > kMaxProfileNameBytes) {
    problem = Tr("Profiles", "名前が長すぎます。");
    return false;
  }
  for (char c : name) {
    // Where char is signed, the bytes of kana are negative and would count as control characters
    // below 0x20; as unsigned they are 0x80 and up and pass.
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x20 || b == 0x7F || c == '/' || c == '\\') {
      problem = Tr("Profiles", "名前に「/」「\\」や制御文字は使えません。");
      return false;
    }
  }
  if (!IsValidUtf8Text(name)) {
    problem = Tr("Profiles", "名前に使えない文字があります。");
    return false;
  }
  if (name.front() == '.') {
    problem = Tr("Profiles", "名前は「.」で始められません。");
    return false;
  }
  if (name.front() == ' ' || name.back() == ' ') {
    problem = Tr("Profiles", "名前の前後に空白は使えません。");
    return false;
  }
  return true;
}

ProfileFolders::ProfileFolders(fs::path playDirectory) : playDirectory_(std::move(playDirectory)) { Reload(); }

void ProfileFolders::Reload() {
  namedFirst_.clear();
  lastChosen_.clear();
  std::ifstream in(playDirectory_ / kProfileListFile, std::ios::binary);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string problem;
    if (line.starts_with(kFirstKey)) {
      namedFirst_ = line.substr(kFirstKey.size());
      // A hand-edited name that breaks the rules counts as none, so the default name below is
      // shown.
      if (!IsValidProfileName(namedFirst_, problem)) namedFirst_.clear();
    } else if (line.starts_with(kLastKey)) {
      // Taken unchecked: lastChosen() looks it up in names_ and falls back to the first profile.
      lastChosen_ = line.substr(kLastKey.size());
    }
  }
  // Set before the scan, which compares each folder with names_.front().
  names_.assign(1, namedFirst_.empty() ? std::string(Tr("Profiles", "ユーザー1")) : namedFirst_);

  std::vector<std::string> others;
  std::error_code ec;
  // With ec given, a missing profiles/ folder yields an end iterator, so the loop is skipped
  // instead of throwing.
  for (const fs::directory_entry& entry : fs::directory_iterator(playDirectory_ / kProfileFolder, ec)) {
    std::error_code typeError;
    const std::string name = entry.path().filename().string();
    std::string problem;
    // A folder the program could not have made (a name it refuses) is not a profile.
    if (entry.is_directory(typeError) && IsValidProfileName(name, problem) && name != names_.front()) {
      // A folder named like the first profile is left out, as DirectoryOf gives the play directory
      // for that name.
      others.push_back(name);
    }
  }
  // The directory iterator's order is unspecified.
  std::sort(others.begin(), others.end());
  names_.insert(names_.end(), others.begin(), others.end());
}

bool ProfileFolders::Contains(std::string_view name) const {
  return std::find(names_.begin(), names_.end(), name) != names_.end();
}

// The reference points into names_ and holds only until the next Reload.
const std::string& ProfileFolders::lastChosen() const {
  return Contains(lastChosen_) ? *std::find(names_.begin(), names_.end(), lastChosen_) : names_.front();
}

fs::path ProfileFolders::FolderOf(std::string_view name) const { return playDirectory_ / kProfileFolder / name; }

fs::path ProfileFolders::DirectoryOf(std::string_view name) const {
  return name == firstName() ? playDirectory_ : FolderOf(name);
}

bool ProfileFolders::Make(const std::string& name, std::string& problem) {
  if (!IsValidProfileName(name, problem)) return false;
  std::error_code ec;
  // symlink_status does not follow links, so a plain file or a dangling link of that name counts
  // as taken too.
  if (Contains(name) || fs::exists(fs::symlink_status(FolderOf(name), ec))) {
    problem = Fill(Tr("Profiles", "「%1」という名前のユーザーはもうあります。"), {name});
    return false;
  }
  fs::create_directories(playDirectory_ / kProfileFolder, ec);
  if (!ec) fs::create_directory(FolderOf(name), ec);
  if (ec) {
    problem = Fill(Tr("Profiles", "ユーザー「%1」のフォルダを作れません（%2）。"), {name, FilesystemReason(ec)});
    return false;
  }
  // The first profile's name stays what it was shown as, whatever language comes later.
  if (namedFirst_.empty()) {
    // names_ is not reloaded yet, so this is the name shown until now.
    namedFirst_ = firstName();
    (void)WriteList();  // unwritten, it is the same name while the language stays
  }
  Reload();
  return true;
}

bool ProfileFolders::Rename(const std::string& from, const std::string& to, std::string& problem) {
  if (!IsValidProfileName(to, problem)) return false;
  if (!Contains(from)) {
    problem = Fill(Tr("Profiles", "ユーザー「%1」が見つかりません。"), {from});
    return false;
  }
  if (from == to) return true;
  std::error_code ec;
  if (Contains(to) || fs::exists(fs::symlink_status(FolderOf(to), ec))) {
    problem = Fill(Tr("Profiles", "「%1」という名前のユーザーはもうあります。"), {to});
    return false;
  }
  const std::string oldNamedFirst = namedFirst_, oldLast = lastChosen_;
  if (from == firstName()) {
    namedFirst_ = to;
  } else {
    fs::rename(FolderOf(from), FolderOf(to), ec);
    if (ec) {
      problem = Fill(Tr("Profiles", "ユーザー「%1」の名前を変えられません（%2）。"), {from, FilesystemReason(ec)});
      return false;
    }
    // An empty name gets no line in the file, so the shown default is fixed here as in Make.
    if (namedFirst_.empty()) namedFirst_ = firstName();
  }
  if (lastChosen_ == from) lastChosen_ = to;
  // names_ still holds the old list, so firstName() is the name before the change. For another
  // profile a failed write is let pass, as its folder has already been renamed.
  if (const SaveStatus saved = WriteList(); !saved && from == firstName()) {
    // The first profile's name lives in profiles.ini alone.
    namedFirst_ = oldNamedFirst;
    lastChosen_ = oldLast;
    problem = SaveNotice(kProfileListFile, saved);
    return false;
  }
  Reload();
  return true;
}

bool ProfileFolders::Remove(const std::string& name, std::string& problem) {
  if (!Contains(name)) {
    problem = Fill(Tr("Profiles", "ユーザー「%1」が見つかりません。"), {name});
    return false;
  }
  if (name == firstName()) {
    problem = Fill(Tr("Profiles", "最初のユーザー「%1」は削除できません。"), {name});
    return false;
  }
  std::error_code ec;
  // If the profile's folder is a symbolic link, remove_all deletes the link and not its target.
  fs::remove_all(FolderOf(name), ec);
  if (ec) {
    problem = Fill(Tr("Profiles", "ユーザー「%1」を削除できません（%2）。"), {name, FilesystemReason(ec)});
    Reload();  // part of it may be gone
    return false;
  }
  if (lastChosen_ == name) {
    lastChosen_.clear();
    (void)WriteList();  // an old name left in the file means the first profile anyway
  }
  Reload();
  return true;
}

SaveStatus ProfileFolders::Choose(const std::string& name) {
  // Compares with the effective choice, not the stored field: choosing the first profile when none
  // is stored writes nothing.
  if (name == lastChosen()) return {};
  const std::string previous = lastChosen_;
  lastChosen_ = name;
  const SaveStatus saved = WriteList();
  // Put back so that lastChosen() goes on answering with the earlier profile.
  if (!saved) lastChosen_ = previous;
  return saved;
}

SaveStatus ProfileFolders::WriteList() const {
  std::string content;
  // An empty field gets no line, and Reload reads a missing line back as empty.
  if (!namedFirst_.empty()) content += std::string(kFirstKey) + namedFirst_ + "\n";
  if (!lastChosen_.empty()) content += std::string(kLastKey) + lastChosen_ + "\n";
  return WriteFileReplacing((playDirectory_ / kProfileListFile).string(), content);
}

}  // namespace vroomtap
