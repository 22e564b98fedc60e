/*
 * Finds the records a level is played from and moves the difficulty level after a win or a loss.
 * SetRootLevelData runs first and sets pRootLv and the layer count; InitLevelData relies on both
 * and turns nCurLayer into a record for each layer. The root is a resumed copy, a table row or a
 * generated level; the first and last are kept in this object. The difficulty methods share their
 * state through DB::Difficulty.
 */
#include "board/level_mgr/level_mgr.h"

#include <algorithm>

#include "board/levels/level_config.h"
#include "board/save/record_level_mgr.h"
#include "data/config/const_tables.h"
#include "data/config/data_cfg.h"
#include "data/db.h"
#include "data/models/other.h"
#include "data/models/small_models.h"
#include "data/models/user.h"
#include "framework/global.h"
#include "framework/util/m_math.h"
#include "platform/facts.h"

namespace {

// Generated levels draw their tile sets and outlines from these ranges, upper bounds excluded.
constexpr int kRandomAtlasFrom = 112;
constexpr int kRandomAtlasTo = 142;
constexpr int kRandomShapeFrom = 10001;
constexpr int kRandomShapeTo = 10368;

int DifficultyRows() { return static_cast<int>(DataCfg::cfgDifficultyLevels.size()); }

// Holds a difficulty level to the table's rows, 0 to 39 for 40 rows; an empty table gives 0.
int ClampedLevel(int level) { return std::clamp(level, 0, std::max(DifficultyRows() - 1, 0)); }

int BombSeconds(int boom) {
  constexpr int kSeconds[] = {0, 10, 30, 50};
  return boom >= 1 && boom <= 3 ? kSeconds[boom] : 0;
}

}  // namespace

void LevelMgr::SetRootLevelData() {
  RecordLevelMgr* record = Global::pRecordMgr;
  if (record && record->bLoad && record->pRootLv && record->pData) {
    // Resuming takes the saved root and layer and skips RestartDifficulty and SetDataOnce, so the
    // level is not adjusted a second time.
    pLoadLv = *record->pRootLv;
    pRootLv = &pLoadLv;
    nCurLayer = record->pData->nCurLayer;
  } else {
    const bool from_table = nCurLv < static_cast<int>(LevelConfig::ayLevels.size());
    if (!from_table) InitRandomLevelData(pRandLv);
    pRootLv = from_table ? &LevelConfig::ayLevels[nCurLv] : &pRandLv;
    nCurLayer = 0;
    pRootLv->LoadShape(false);
    RestartDifficulty();
    LevelChoice choice;
    choice.sVersion = Facts::Version();
    choice.nOpenLevel = difficulty_const::openLevel;
    choice.freeAdOffsetTime = difficulty_const::freeAdOffsetTime;
    choice.payUserOffsetTime = difficulty_const::payUserOffsetTime;
    choice.bExeAd = exeAd();
    choice.bPaid = DB::Other->BuyNum() > 0;
    pRootLv->SetDataOnce(nCurLv, choice);
    if (record) record->SaveLevel();
  }
  nMaxLayer = static_cast<int>(pRootLv->multilayer.size());
}

// Before a new level: a fresh factor from the difficulty level, and one that has fallen below
// the table's easiest starts again from its first row.
void LevelMgr::RestartDifficulty() {
  if (DifficultyRows() == 0) return;
  DataCenter::Difficulty& difficulty = *DB::Difficulty;
  // A level that was just failed keeps its factor and failure count when it is tried again.
  if (nCurLv + 1 >= difficulty_const::activeLevel && nCurLv == DB::User->Maxlv() &&
      nCurLv != difficulty.Failurelv()) {
    difficulty.SetFailureCount(0);
    difficulty.SetFactor(DataCfg::cfgDifficultyLevels[ClampedLevel(difficulty.Level())].factor);
  }
  if (difficulty.Factor() < DataCfg::cfgDifficultyLevels.back().factor) {
    difficulty.SetFactor(DataCfg::cfgDifficultyLevels.front().factor);
  }
}

void LevelMgr::InitLevelData() {
  if (nCurLayer >= nMaxLayer) nCurLayer = nMaxLayer - 1;
  LevelData* layer = pRootLv;
  if (!pRootLv->multilayer.empty()) {
    // Entries count rows from 1: {57, 58} with nCurLayer 1 gives row 57. A row outside the table
    // leaves the root's own record as the layer.
    const int row = pRootLv->multilayer[std::max(nCurLayer, 0)] - 1;
    if (row < 0 || row >= static_cast<int>(LevelConfig::ayLevels.size())) {
      RecordError(fmt::format("level {} names layer row {}, which the table lacks", nCurLv, row));
    } else {
      layer = &LevelConfig::ayLevels[row];
    }
  }
  const RecordLevelMgr* record = Global::pRecordMgr;
  // Set before _init_level_data, which looks up the tile set by this id.
  if (record && record->bLoad && record->pData) layer->SetAtlasId(record->pData->atlasid);
  _init_level_data(*layer);
}

void LevelMgr::InitRandomLevelData(LevelData& randlevel) {
  randlevel._atlastid = -1;
  randlevel.atlasid = MMath::Random(kRandomAtlasFrom, kRandomAtlasTo);
  randlevel.shapeid = MMath::Random(kRandomShapeFrom, kRandomShapeTo);
  randlevel.repeat = MMath::Random(1, 3);
  randlevel.boom = MMath::Random(0, 4);
  for (bool* side : {&randlevel.up, &randlevel.down, &randlevel.left, &randlevel.right}) {
    *side = MMath::Random(2) == 0;
  }
  randlevel.movenum = MMath::Random(0, 11);
  // The chance of hammer tiles grows by ten points with every generated level that has none.
  if (MMath::Random(100) < weight_hammer) {
    // The draw may be 0: then there are no hammers, and the chance still drops back to 10.
    const int hammers = MMath::Random(0, 3);
    randlevel.props = hammers > 0 ? std::vector{0, 1, hammers} : std::vector<int>();
    weight_hammer = 10;
  } else {
    randlevel.props.clear();
    weight_hammer += 10;
  }
  // Comes before the score and the time, which are worked out from the shape and its slot count.
  randlevel.LoadShape(true);
  randlevel.score = randlevel.nUsableSlotCount;
  if (nCurLv + 1 < difficulty_const::openLevel && randlevel.shape) {
    const ShapeData& shape = *randlevel.shape;
    // For a 10 by 8 shape with 60 usable slots, up and left set and boom 2: 2 * (80 + 60) - 35 =
    // 245, plus 5 for left and 30 for the bombs makes 280.
    int time = 2 * (shape.row * shape.col + randlevel.nUsableSlotCount) - (randlevel.up ? 35 : 40);
    time += 5 * (static_cast<int>(randlevel.down) + static_cast<int>(randlevel.left) +
                 static_cast<int>(randlevel.right));
    randlevel.time = time + BombSeconds(randlevel.boom);
  } else {
    randlevel.time = -1;
  }
}

bool LevelMgr::DifficultyCounts() const {
  return nCurLv + 1 >= difficulty_const::activeLevel && nCurLv == DB::User->Maxlv() &&
         nCurLv != DB::Difficulty->Failurelv();
}

void LevelMgr::DifficultyLevelUp(int time) {
  if (!DifficultyCounts()) return;
  const std::vector<std::vector<int>>& rows = difficulty_const::victoryOffsetTime;
  const auto threshold = [](const std::vector<int>& row) { return row.empty() ? 0 : row[0]; };
  const auto change = [](const std::vector<int>& row) { return row.size() > 1 ? row[1] : 0; };
  int step = 0;
  if (!rows.empty() && time >= threshold(rows[0])) {
    // Takes the last row whose threshold is reached, so the thresholds must rise: with {10, 1},
    // {30, 2}, {60, 3} a time of 45 gives 2, and one below 10 leaves the step at 0.
    size_t i = 1;
    while (i < rows.size() && threshold(rows[i]) <= time) ++i;
    step = change(rows[i - 1]);
  }
  DB::Difficulty->SetLevel(ClampedLevel(DB::Difficulty->Level() + step));
}

void LevelMgr::DifficultyLevelDown() {
  if (!DifficultyCounts()) return;
  // From here DifficultyCounts is false for this level, so failing it again or winning it on a
  // retry does not move the difficulty level.
  DB::Difficulty->SetFailurelv(nCurLv);
  DB::Difficulty->SetLevel(
      ClampedLevel(DB::Difficulty->Level() - difficulty_const::failureOffsetTime));
}
