#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "board/levels/atlas_data.h"
#include "board/levels/shape_data.h"

/// What the choice of a new level needs to know of the player and the configuration.
struct LevelChoice {
  std::string sVersion;
  /// The table's time is ignored from this level number (index + 1) on, and computed instead.
  int nOpenLevel = 0;
  /// Ranges [from, to) of the time cut for players without adverts and for paying players; a
  /// range of fewer than two entries cuts nothing.
  std::vector<int> freeAdOffsetTime;
  std::vector<int> payUserOffsetTime;
  bool bExeAd = false;
  bool bPaid = false;
};

/// One row of a level table, and the run-time state of the level or layer being played from it.
/// The fields are the table's columns and the saved level's keys: their names are a file format.
struct LevelData {
  std::string version;
  int id = 0;
  /// Seconds; 0 or less computes the time from the difficulty factor.
  int time = 0;
  /// Seconds added to the level time; negative values are cuts.
  int _timeOff = 0;
  /// The first star; the second and third lie at 1.5 and 2 times it.
  int score = 0;
  /// 1-based row of the atlas table.
  int atlasid = 0;
  /// The tile set chosen at run time; 0 or less for none.
  int _atlastid = -1;
  int shapeid = 0;
  /// Sides toward which the tiles slide once the move allowance is spent.
  bool up = false;
  bool down = false;
  bool left = false;
  bool right = false;
  int boom = 0;
  /// Copies of each kind in the deal; 1 deals as 2 does.
  int repeat = 1;
  int movenum = 0;
  int blindfold = 0;
  /// The timer starts again from full after every link.
  bool countdown = false;
  /// 1-based rows of the level's layers; once loaded, entry 0 is the row itself.
  std::vector<int> multilayer;
  /// [links per refill, most kinds per refill, number of refills]; empty for none.
  std::vector<int> recover;
  /// [mode, type, count]; [0, 1, n] puts n hammer tiles on the board at the deal.
  std::vector<int> props;
  std::optional<AtlasData> atlas;
  std::optional<ShapeData> shape;
  int nBlindfoldCount = 0;
  bool bHaveBlock = false;
  int nUsableSlotCount = 0;
  int nRecoverRemove = 0;
  int nRecoverCount = 0;

  int AtlasId() const { return _atlastid > 0 ? _atlastid : atlasid; }
  void SetAtlasId(int value) { _atlastid = value; }
  /// The playing time: the level time plus the offset.
  int Time(float difficultyFactor) const { return GetLevelTime(difficultyFactor) + _timeOff; }

  /// Reads "Json/Shapes/Shape{shapeid}" when `b_load` or when there is no shape yet.
  void LoadShape(bool b_load);
  void InitUsableSlotCount();
  int GetLevelTime(float difficultyFactor) const;
  /// The run-time fields of a newly chosen level; never run on resume. The difficulty restart
  /// that precedes it belongs to the level manager, which owns the profile's difficulty.
  void SetDataOnce(int cur_lv, const LevelChoice& choice);
  /// Per layer. `saved` holds the refill counters of a level being resumed: remove, count.
  void InitData(const std::optional<std::array<int, 2>>& saved = std::nullopt);
  void InitRecover();
  /// Counts a link toward the next refill; true when one is due.
  bool ModifyRecover();
  int RecoverKindMax() const { return recover.size() > 1 ? recover[1] : 0; }
  /// Refills and hammer tiles need all three entries.
  bool IsRecoverLv() const { return recover.size() >= 3; }
  bool IsHaveGameProp() const { return props.size() >= 3; }
  bool IsCanBlindfold() const { return nBlindfoldCount < blindfold; }

  RECORD(LevelData, version, id, time, _timeOff, score, atlasid, _atlastid, shapeid, up, down, left,
         right, boom, repeat, movenum, blindfold, countdown, multilayer, recover, props, atlas,
         shape, nBlindfoldCount, bHaveBlock, nUsableSlotCount, nRecoverRemove, nRecoverCount)
};

/// The file of an outline.
std::string ShapePath(int shapeid);
