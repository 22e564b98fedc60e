#pragma once

#include <string>
#include <vector>

struct cfbt_Background;

namespace ThemeAndBg {

/// Which backgrounds the player owns and which one stands behind the board. The choice lives in
/// the profile and is corrected when read: a background no longer owned gives way to the default.
class BgMgr final {
 public:
  /// Gives the board its background, and the levels the festivals' tiles.
  BgMgr();
  void Init();
  void setDefault();
  int SelectedId();
  void SetSelectedId(int id);
  bool IsOwned(int id) const;
  static bool IsOwned(const cfbt_Background& row);
  /// The subscription's benefit for backgrounds: 1 while it unlocks them.
  static int UnlockBg();
  /// Its unlock flag: bought, watched for, won or given.
  static bool JudgeOwned(int id);
  void Save(int id);
  bool Tip() const;
  void SetTip(bool value);
  /// The background that passing `n_max` levels gives (-1: the levels passed now), or 0.
  int IsTip(int n_max) const;
  /// A seasonal gift on the menu's first entry of a run, or none.
  const cfbt_Background* IsSettlementTip() const;
  /// The rows of the seasons begun so far, battle-pass rows only once won.
  std::vector<const cfbt_Background*> GetByFestival() const;
  /// Owned first, then by `order`.
  static bool Sort(const cfbt_Background* a, const cfbt_Background* b);

  static std::string ThumbKey(int id);
  static std::string PictureKey(int id);

  /// Cleared by the menu after its first entry of the run.
  bool isFirstEnter = true;
};

}  // namespace ThemeAndBg
