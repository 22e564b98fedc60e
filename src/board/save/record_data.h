#pragma once

#include <vector>

#include "platform/reflect.h"

/// The counters of a level in progress. The field names are the saved format.
struct RecordData {
  int atlasid = 0;
  int nCurLayer = 0;
  int nBoomCount = 0;
  int nTime = 0;
  double nGameStartTime = 0;
  int nRecoverRemove = 0;
  int nRecoverCount = 0;
  int nMoveNum = 0;
  int nResidueNum = 0;
  int nEliminate = 0;
  int nScore = 0;
  RECORD(RecordData, atlasid, nCurLayer, nBoomCount, nTime, nGameStartTime, nRecoverRemove,
         nRecoverCount, nMoveNum, nResidueNum, nEliminate, nScore)
};

/// A saved tile that carries a bomb, a prop or a cover.
struct RecordItemOne {
  int type = 0;
  int slotType = 0;
  int index = 0;
  int time = 0;
  RECORD(RecordItemOne, type, slotType, index, time)
};

/// The cells of a level in progress: 0 no tile, -1 a Block cell, else the tile's kind.
struct RecordSlot {
  std::vector<int> slot;
  std::vector<RecordItemOne> items;
  RECORD(RecordSlot, slot, items)
};
