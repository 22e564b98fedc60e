#pragma once

#include <vector>

#include "platform/reflect.h"

namespace GameVesk {

struct Point {
  float x = 0;
  float y = 0;
  bool operator==(const Point&) const = default;
  RECORD(Point, x, y)
};

/// One path file, "Json/Path/Path{n}": the path, first point first, and how the chain speeds up
/// and draws on more kinds.
struct CfgData {
  std::vector<Point> poss;
  int nSpeedOrigin = 30;    ///< layout units a second
  int nSpeedAdd = 0;        ///< added at each speed step
  int nSpeedTime = 0;       ///< seconds between timed speed steps; 0 or less: none
  int nSpeedEliminate = 1;  ///< player removals per removal-driven speed step
  int nKindOrigin = 3;      ///< kinds that new tiles are drawn from at first
  int nKindAdd = 0;         ///< kinds added at each kind step
  int nKindTime = 0;        ///< seconds between timed kind steps; 0 or less: none
  int nKindEliminate = 1;   ///< player removals per removal-driven kind step
  RECORD(CfgData, poss, nSpeedOrigin, nSpeedAdd, nSpeedTime, nSpeedEliminate, nKindOrigin, nKindAdd,
         nKindTime, nKindEliminate)
};

/// Where a tile of the chain is in its life.
enum class SlotStatus : int { Stop = 0, Move = 1, Retreat = 2, Eliminate = 3 };

struct Tile {
  int id = 0;  ///< the view's name for it
  int kind = 0;
  Point pos;
  int nLocIndex = 1;  ///< the path point it heads for
  Point vTargetPos;
  /// The retreat still to walk, and while walking, how far along it the tile is.
  std::vector<Point> ayRetreatPos;
  std::vector<Point> running;
  Point runFrom;
  float runDone = 0;  ///< from 0 to 1
  SlotStatus kStatus = SlotStatus::Move;

  /// Where the tile will stand once its pending retreat has run.
  Point ActualPos() const { return ayRetreatPos.empty() ? pos : ayRetreatPos.back(); }
};

/// One step toward `target`: each axis lands on the target once it is nearer than `step`.
Point StepToward(Point pos, Point target, float step);

/// The tile pairs that a wave of the chain reaction removes, and the tiles to test after it.
struct Wave {
  std::vector<std::pair<int, int>> removals;  ///< tile ids
  std::vector<int> candidates;                ///< tile ids
};

/// The chain on its path: index 0 is the head, farthest along; new tiles join at the back.
class Chain final {
 public:
  explicit Chain(std::vector<Point> path) : path_(std::move(path)) {}

  const std::vector<Tile>& Tiles() const { return tiles_; }
  const std::vector<Point>& Path() const { return path_; }
  /// The chain index of tile `id`; -1 once it has left.
  int IndexOf(int id) const;
  const Tile* Find(int id) const;

  /// Whether a new tile may join: the chain is empty, or its last tile (of `size`, its corner at
  /// its position) no longer overlaps the start area of the same size at the first point.
  bool WantsTile(Point size) const;
  void Add(int id, int kind);

  /// Moves the moving tiles by `speed` x `seconds`, head first. True when a tile reached the
  /// path's end (it stops there).
  bool Move(float speed, float seconds);

  /// Marks a tile as being removed: it keeps moving but can no longer be chosen.
  void StartRemoval(int id);
  /// The candidates of the reaction after the player removes the tiles `a` and `b`: the tile just
  /// ahead of each, or one only when they were neighbours.
  std::vector<int> RemovalCandidates(int a, int b) const;
  /// A removed tile leaves: the tiles ahead of it are each given a retreat to the place of the one
  /// behind, so that the gap closes.
  void Leave(int id);

  /// Starts every pending retreat; false when there was none.
  bool BeginRetreat();
  /// Walks the running retreats, each through its points in `length` seconds; true when all are
  /// done.
  bool AdvanceRetreat(float seconds, float length);

  /// Tests the taken candidates for a closed gap between two tiles of one kind.
  Wave TestWave(const std::vector<int>& taken) const;

 private:
  void SetRetreatPath(Tile& tile, const Tile& target);
  bool Matches(int index) const;

  std::vector<Point> path_;
  std::vector<Tile> tiles_;
};

}  // namespace GameVesk
