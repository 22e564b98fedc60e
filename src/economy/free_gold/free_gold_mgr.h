#pragma once

#include <string>

struct cfbt_FreeGold;

/// Gold for watched adverts: the k-th advert of a day grants row k, and once all of the day's
/// adverts are watched the next row, a chest, is granted once.
class FreeGoldMgr final {
 public:
  /// Adverts watched today, after the daily reset.
  int Refresh();
  /// Records one more advert and returns today's count.
  int SetNum();
  bool IsFreeClick();
  bool IsClick();
  bool Chest() const;
  void SetChest(bool value);
  /// Row `index` of the table, the last one beyond it; none for an empty table.
  static const cfbt_FreeGold* Row(int index);
  /// The count of the row's first reward: what the views show of it.
  static int ShownCount(int index);

  int wNum = 0;
};
