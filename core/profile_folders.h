// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The typists who share one play directory, each with files of their own: rank.dat,
// history.db, settings.ini, roma.dat and texts/. The first profile is the play
// directory's own top level, where those files have always been, so a play directory from
// before there were profiles is that profile with nothing moved; every further profile is
// a folder profiles/<name>/ beside it. The word lists and the help stay at the top level
// for everyone. profiles.ini at the top level names the first profile and the one chosen
// last.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/save_status.h"

namespace vroomtap {

inline constexpr const char* kProfileListFile = "profiles.ini";
inline constexpr const char* kProfileFolder = "profiles";
inline constexpr std::size_t kMaxProfileNameBytes = 90;  // thirty kana

// A name that stays one folder inside profiles/: 1 to kMaxProfileNameBytes bytes of
// UTF-8, no '/', '\', control character, leading '.' (so neither "." nor ".."), nor a
// space at either end. problem says what is wrong, in the user's words.
bool IsValidProfileName(std::string_view name, std::string& problem);

class ProfileFolders {
 public:
  // Reads what profiles.ini and profiles/ of playDirectory ("" for the working
  // directory) hold.
  explicit ProfileFolders(std::filesystem::path playDirectory = {});

  void Reload();

  // The first profile's name, then the others' in byte order: never empty.
  const std::vector<std::string>& names() const { return names_; }
  const std::string& firstName() const { return names_.front(); }
  // Whether there is a profile to choose at start.
  bool HasChoice() const { return names_.size() > 1; }
  bool Contains(std::string_view name) const;
  // The one chosen last, or the first profile when none was or it has gone.
  const std::string& lastChosen() const;
  // Where a profile keeps its files: the play directory itself for the first.
  std::filesystem::path DirectoryOf(std::string_view name) const;

  // Each false, with problem set, when it cannot be done; nothing changes then.
  bool Make(const std::string& name, std::string& problem);
  // The first profile's name changes in profiles.ini alone; another's folder is renamed.
  bool Rename(const std::string& from, const std::string& to, std::string& problem);
  // Deletes the profile's folder with everything in it. The first profile, whose files
  // are the play directory's own, cannot be removed.
  bool Remove(const std::string& name, std::string& problem);
  // Kept in profiles.ini as the one to offer first at the next start.
  SaveStatus Choose(const std::string& name);

 private:
  SaveStatus WriteList() const;
  std::filesystem::path FolderOf(std::string_view name) const;

  std::filesystem::path playDirectory_;
  std::string namedFirst_;  // as profiles.ini names the first profile; "" when it does not
  std::string lastChosen_;  // as profiles.ini has it
  std::vector<std::string> names_;
};

}  // namespace vroomtap
