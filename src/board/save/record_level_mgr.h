#pragma once

#include <optional>

#include "board/levels/level_data.h"
#include "board/save/record_data.h"

/// Saves the normal level in progress in three preferences and decides whether the level that
/// starts resumes from them. Challenge levels are never saved.
class RecordLevelMgr final {
 public:
  static constexpr const char* KEY_LEVEL_DATA = "Record_LevelData";
  static constexpr const char* KEY_OTHER_DATA = "Record_OtherData";
  static constexpr const char* KEY_SLOT_DATA = "Record_SlotData";

  /// Stores the root of a newly chosen level. The board and counters of any earlier level go,
  /// so that they can never be resumed with this one.
  void SaveLevel();
  /// Whether the level about to start resumes: the three entries must be there, be of this
  /// level and this version, and fit its layer. Sets `bLoad`.
  void LoadStart();
  void LoadEnd() { bLoad = false; }
  /// Stores the board and the counters of the level now playing, once its board is built.
  void SaveData();
  void Clear();
  /// The saved score while resuming, else 0.
  int GetScore() const;
  /// Minus the saved play time while resuming, else 0: added to now, it gives the level's start.
  double GetGameStartSeconds() const;

  /// A copy of the root saved or loaded.
  std::optional<LevelData> pRootLv;
  std::optional<RecordData> pData;
  std::optional<RecordSlot> pSlot;
  bool isCanSave = false;
  bool bLoad = false;

 private:
  bool Fits();
  void SaveSlot();
  void SaveOther();
};
