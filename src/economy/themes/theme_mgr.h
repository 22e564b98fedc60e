#pragma once

#include <vector>

namespace ThemeAndBg {

/// The player's selection of tile themes and the themes unlocked by adverts. Nothing reads the
/// selection: the board's tiles come from the levels and the festivals. It stays in the profile.
class ThemeMgr final {
 public:
  /// A profile without a selection gets the first eight free themes.
  void Init();
  const std::vector<int>& SelectedIds() const;
  void SetSelectedIds(std::vector<int> ids);
  /// Toggles the id; true when it was added.
  bool Select(int id);
  bool IsSelected(int id) const;
  void Save(int id);
  bool JudgeOwned(int id) const;
  bool Tip() const;
  void SetTip(bool value);

 private:
  std::vector<int> sIds;
};

}  // namespace ThemeAndBg
