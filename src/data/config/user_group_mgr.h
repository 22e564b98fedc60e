#pragma once

#include <optional>
#include <string>

#include "framework/loading/load_mgr.h"

enum class UserGroupType { None = 0, Old = 1, New = 2 };

/// The player's configuration group, and the loader that takes the group's variant of a file.
class UserGroupMgr final {
 public:
  static UserGroupMgr& I();

  UserGroupType kType() const;
  void SetKType(UserGroupType type);

  /// Assigns the group when the group file's version changed, reports it, builds the redirects.
  void Init();
  /// The redirects of the current group, from `cfgs` (the group file) or else from the file.
  void UpdateGroup(const std::optional<Json>& cfgs);

  /// The configuration file `sFile`, or the group's variant of it; none without a text.
  template <class T>
  std::optional<T> LoadJson(const std::string& sFile) const {
    return LoadMgr::LoadJson<T>(Redirect(sFile));
  }
  template <class T>
  std::optional<T> LoadJson(const std::string& sFile,
                            const std::function<void(const T&)>& check) const {
    return LoadMgr::LoadJson<T>(Redirect(sFile), check);
  }
  std::string Redirect(const std::string& sFile) const;

 private:
  UserGroupMgr() = default;

  OrderedMap<std::string, std::string> group;
};
