/*
 * Holds the chain's rules as plain data, without views or a clock. Tiles join at the back and walk
 * from path point to path point. A removed tile leaves a gap, and the tiles ahead of it get a
 * pending retreat, which `BeginRetreat` starts and `AdvanceRetreat` walks. `TestWave` then looks
 * at the closed gaps for new pairs. Callers refer to tiles by id, because an index shifts when a
 * tile leaves.
 */
#include "minigames/vesk/rules/vesk_chain.h"

#include <algorithm>
#include <cmath>

namespace GameVesk {
namespace {

float Distance(Point a, Point b) { return std::hypot(b.x - a.x, b.y - a.y); }

Point Lerp(Point a, Point b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

// The point `done` units along the polyline that starts at `from`.
Point AlongPath(Point from, const std::vector<Point>& points, float done) {
  for (const Point& next : points) {
    const float length = Distance(from, next);
    // Points (0,0), (3,0), (3,4) with `done` 5: the first stretch uses 3, and 2 of the next 4
    // gives (3,2). A stretch of length 0 is passed over, as it would divide by zero.
    if (done <= length && length > 0) return Lerp(from, next, done / length);
    done -= length;
    from = next;
  }
  return from;
}

float PathLength(Point from, const std::vector<Point>& points) {
  float total = 0;
  for (const Point& next : points) {
    total += Distance(from, next);
    from = next;
  }
  return total;
}

}  // namespace

Point StepToward(Point pos, Point target, float step) {
  const float dx = target.x - pos.x;
  const float dy = target.y - pos.y;
  const float length = std::hypot(dx, dy);
  if (length == 0) return target;
  const auto axis = [&](float from, float to, float d) {
    // From (0,0) toward (30,40) with a step of 10 the result is (6,8). A near axis takes the
    // target's own value, so that Move can compare positions exactly.
    return std::abs(d) < step ? to : from + step * d / length;
  };
  return {axis(pos.x, target.x, dx), axis(pos.y, target.y, dy)};
}

int Chain::IndexOf(int id) const {
  for (size_t i = 0; i < tiles_.size(); ++i)
    if (tiles_[i].id == id) return static_cast<int>(i);
  return -1;
}

const Tile* Chain::Find(int id) const {
  const int i = IndexOf(id);
  return i < 0 ? nullptr : &tiles_[i];
}

bool Chain::WantsTile(Point size) const {
  if (tiles_.empty()) return true;
  if (path_.empty()) return false;
  const Point last = tiles_.back().pos;
  // Overlap needs both axes: with a size of 60 x 60, a last tile 60 away on x alone already makes
  // room.
  return !(std::abs(last.x - path_[0].x) < size.x && std::abs(last.y - path_[0].y) < size.y);
}

void Chain::Add(int id, int kind) {
  Tile tile;
  tile.id = id;
  tile.kind = kind;
  if (!path_.empty()) tile.pos = path_[0];
  tile.nLocIndex = 1;
  tile.vTargetPos = path_.size() > 1 ? path_[1] : tile.pos;
  tiles_.push_back(tile);
}

bool Chain::Move(float speed, float seconds) {
  bool reached = false;
  for (Tile& tile : tiles_) {
    if (tile.kStatus != SlotStatus::Move && tile.kStatus != SlotStatus::Eliminate) continue;
    tile.pos = StepToward(tile.pos, tile.vTargetPos, speed * seconds);
    // One step ends at a path point at the latest; what is left of it is not carried into the next
    // stretch.
    if (!(tile.pos == tile.vTargetPos)) continue;
    if (tile.nLocIndex + 1 < static_cast<int>(path_.size())) {
      // A tile being removed stays so while it passes a point, so that nothing can choose it.
      ++tile.nLocIndex;
      tile.vTargetPos = path_[tile.nLocIndex];
    } else {
      tile.kStatus = SlotStatus::Stop;
      reached = true;
    }
  }
  return reached;
}

void Chain::StartRemoval(int id) {
  const int i = IndexOf(id);
  if (i >= 0) tiles_[i].kStatus = SlotStatus::Eliminate;
}

std::vector<int> Chain::RemovalCandidates(int a, int b) const {
  int ia = IndexOf(a);
  int ib = IndexOf(b);
  if (ia > ib) std::swap(ia, ib);
  std::vector<int> candidates;
  const auto ahead = [&](int index) {
    if (index >= 1) candidates.push_back(tiles_[index - 1].id);
  };
  if (ia < 0) {
    ahead(ib);
  } else if (ib == ia + 1) {
    ahead(ia);
  } else {
    ahead(ia);
    ahead(ib);
  }
  return candidates;
}

void Chain::SetRetreatPath(Tile& tile, const Tile& target) {
  tile.ayRetreatPos.clear();
  if (tile.nLocIndex != target.nLocIndex) {
    // A tile heading for point 5 that falls back to one heading for point 3 goes through points 4
    // and 3, then to that tile's place. It also takes over that tile's heading, from which it
    // moves on later.
    for (int k = tile.nLocIndex - 1; k >= target.nLocIndex && k >= 0; --k)
      tile.ayRetreatPos.push_back(path_[k]);
    tile.nLocIndex = target.nLocIndex;
    tile.vTargetPos = target.vTargetPos;
  }
  tile.ayRetreatPos.push_back(target.ActualPos());
}

void Chain::Leave(int id) {
  const int r = IndexOf(id);
  if (r < 0) return;
  // Head first: each tile must read the place and heading of the one behind before that one is
  // given its own retreat.
  for (int k = 0; k < r; ++k) SetRetreatPath(tiles_[k], tiles_[k + 1]);
  tiles_.erase(tiles_.begin() + r);
}

bool Chain::BeginRetreat() {
  bool any = false;
  for (Tile& tile : tiles_) {
    if (tile.ayRetreatPos.empty()) continue;
    tile.running = std::move(tile.ayRetreatPos);
    tile.ayRetreatPos.clear();
    // Taken now and not in Leave, because the tile may have moved on while the retreat was
    // pending.
    tile.runFrom = tile.pos;
    tile.runDone = 0;
    any = true;
  }
  return any;
}

bool Chain::AdvanceRetreat(float seconds, float length) {
  bool done = true;
  for (Tile& tile : tiles_) {
    if (tile.running.empty()) continue;
    // Progress is a share of the time, not a distance, so all tiles that start together arrive
    // together, however long their ways are.
    tile.runDone = std::min(1.0f, tile.runDone + (length > 0 ? seconds / length : 1.0f));
    if (tile.runDone >= 1.0f) {
      // Ends exactly on the last point; the emptied list marks the tile as done.
      tile.pos = tile.running.back();
      tile.running.clear();
      continue;
    }
    tile.pos = AlongPath(tile.runFrom, tile.running,
                         tile.runDone * PathLength(tile.runFrom, tile.running));
    done = false;
  }
  return done;
}

bool Chain::Matches(int index) const {
  if (index < 0 || index + 1 >= static_cast<int>(tiles_.size())) return false;
  const Tile& a = tiles_[index];
  const Tile& b = tiles_[index + 1];
  return a.kind == b.kind && a.kStatus != SlotStatus::Eliminate &&
         b.kStatus != SlotStatus::Eliminate;
}

Wave Chain::TestWave(const std::vector<int>& taken) const {
  std::vector<int> at;
  for (const int id : taken)
    if (const int i = IndexOf(id); i >= 0) at.push_back(i);
  std::vector<int> tests;
  if (at.size() == 2 && at[1] == at[0] + 1) {
    // Two candidates side by side get one test: the front one if the two match each other,
    // otherwise the rear one against the tile behind it.
    tests.push_back(tiles_[at[0]].kind == tiles_[at[1]].kind ? at[0] : at[1]);
  } else {
    tests = at;
  }
  Wave wave;
  std::vector<bool> removing(tiles_.size(), false);
  for (const int i : tests) {
    // Matches goes first because it also proves that i + 1 is in range. The flags keep a tile from
    // being used in two pairs.
    if (!Matches(i) || removing[i] || removing[i + 1]) continue;
    removing[i] = removing[i + 1] = true;
    if (i > 0) wave.candidates.push_back(tiles_[i - 1].id);
    wave.removals.emplace_back(tiles_[i].id, tiles_[i + 1].id);
  }
  // Drops candidates that are being removed themselves, since a later pair of this wave may have
  // taken them.
  std::erase_if(wave.candidates, [&](int id) {
    const int i = IndexOf(id);
    return i < 0 || removing[i] || tiles_[i].kStatus == SlotStatus::Eliminate;
  });
  return wave;
}

}  // namespace GameVesk
