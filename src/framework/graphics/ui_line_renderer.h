#pragma once

#include <array>

#include "engine/draw/graphic.h"
#include "engine/draw/sprite.h"
#include "framework/prelude.h"

/// A thick line through points, with optional caps and joins, in its graphic's colour.
class UILineRenderer final : public Graphic {
 public:
  enum class JoinType { None, Bevel, Miter };
  NESTED_ENUM_NAMES(JoinType, None, Bevel, Miter)
  /// Absolute points are in world space.
  enum class PositionType { Relative, Absolute };
  NESTED_ENUM_NAMES(PositionType, Relative, Absolute)

  /// A place, or a node to follow.
  struct Point {
    Vec2 position;
    Ref<Node> target;
    bool isTarget = false;
    RECORD(Point, position, target, isTarget)
  };

  void AddVector2Point(Vec2 pos) { points.push_back({pos}); }
  void AddTransformPoint(AnyNode trans) { points.push_back({{}, *trans, true}); }
  void InsertVector2PointAt(int index, Vec2 pos) { points.insert(points.begin() + index, {pos}); }
  /// An index past the end is ignored.
  void RemovePointAt(int index);
  void ClearPoints() { points.clear(); }

  /// A piece of the line: a cap at either end or a part of the line itself.
  enum class SegmentType { Start, Middle, End };
  struct Segment {
    std::array<Vec2, 4> corners;
    SegmentType type;
  };
  /// What Draw draws, in order, in the node's space.
  std::vector<Segment> Segments() const;
  void Draw(Mesh& mesh, const Rect& rect) override;

  /// None draws plain white.
  Sprite texture;
  Rect uvRect{{0, 0}, {1, 1}};
  float lineWidth = 2;
  float uvScaleX = 1;
  std::vector<Point> points;
  /// Separate two-point segments in place of one line.
  bool lineList = false;
  bool lineCaps = false;
  JoinType lineJoin = JoinType::Bevel;
  PositionType posType = PositionType::Relative;
};
