/*
 * Works out what a level or layer needs while it is played: its usable cells, its time and its
 * refill counters. The cell count feeds the computed time, so the outline has to be counted before
 * that time is asked for. SetDataOnce fixes a new level's index and time cuts, while InitData sets
 * up the refill counters, from saved values or from the table.
 */
#include "board/levels/level_data.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace {

int Draw(platform::Random& random, const std::vector<int>& range) {
  return range.size() >= 2 ? random.Range(range[0], range[1]) : 0;
}

int BombBonus(int boom) {
  switch (boom) {
    case 1: return 10;
    case 2: return 30;
    case 3: return 50;
    default: return 0;
  }
}

}  // namespace

void LevelData::InitUsableSlotCount() {
  nUsableSlotCount = 0;
  bHaveBlock = false;
  if (!shape) return;
  for (const int code : shape->datas) {
    if (!IsUnusableCode(code)) ++nUsableSlotCount;
    if (IsBlockCode(code)) bHaveBlock = true;
  }
}

int LevelData::GetLevelTime(float difficultyFactor) const {
  if (time > 0) return time;
  // A factor of 1.5 on 41 cells gives 61.5, rounded up to 62; two slide sides and a `boom` of 2
  // add 10 and 30, making 102.
  int seconds =
      static_cast<int>(std::ceil(static_cast<double>(difficultyFactor) * nUsableSlotCount));
  seconds += 5 * (static_cast<int>(up) + static_cast<int>(down) + static_cast<int>(left) +
                  static_cast<int>(right));
  return seconds + BombBonus(boom);
}

void LevelData::SetDataOnce(int cur_lv, const LevelChoice& choice) {
  version = choice.sVersion;
  id = cur_lv;
  _atlastid = -1;
  // Index 9 is level 10, so with `nOpenLevel` 10 the row's own time is overwritten and
  // GetLevelTime computes one.
  if (cur_lv + 1 >= choice.nOpenLevel) time = -1;
  // Seeded with the level, so that a level always draws the same cuts.
  _timeOff = 0;
  platform::Random cuts(static_cast<uint64_t>(id));
  if (choice.bExeAd) _timeOff -= Draw(cuts, choice.freeAdOffsetTime);
  if (choice.bPaid) _timeOff -= Draw(cuts, choice.payUserOffsetTime);
}

void LevelData::InitData(const std::optional<std::array<int, 2>>& saved) {
  nBlindfoldCount = 0;
  if (saved) {
    nRecoverRemove = (*saved)[0];
    nRecoverCount = (*saved)[1];
  } else {
    InitRecover();
  }
}

void LevelData::InitRecover() {
  if (!IsRecoverLv()) return;
  nRecoverRemove = recover[0];
  nRecoverCount = recover[2];
}

bool LevelData::ModifyRecover() {
  if (nRecoverCount <= 0 || !IsRecoverLv()) return false;
  // With `recover` {3, 2, 2} the third and the sixth link each bring a refill; after that the
  // count is 0 and further links bring none.
  if (--nRecoverRemove > 0) return false;
  nRecoverRemove = recover[0];
  --nRecoverCount;
  return true;
}

std::string ShapePath(int shapeid) { return fmt::format("Json/Shapes/Shape{}", shapeid); }
