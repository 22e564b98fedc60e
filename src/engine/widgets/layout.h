#pragma once

#include "engine/scene/component.h"
#include "platform/reflect.h"

namespace engine {

/// Places its node's active children in a row, a column or a grid, every frame.
class Layout final : public Component {
 public:
  enum class Direction { Row, Column };
  NESTED_ENUM_NAMES(Direction, Row, Column)
  /// Start is the left of a row and the top of a column.
  enum class Align { Center, Start, End };
  NESTED_ENUM_NAMES(Align, Center, Start, End)

  Direction direction = Direction::Row;
  Align align = Align::Center;
  /// Between neighbours across and down.
  Vec2 spacing;
  /// Before the first child and after the last.
  float padding = 0;
  /// For rows: how many children go in one before the next begins; 0 for no limit.
  int columns = 0;
  /// Gives the node the length of its content: a row's width, a column's or grid's height.
  bool fit = false;
  /// Gives each child that is a text the length of that text.
  bool fitTexts = false;

  /// For code that needs the places before the end of the frame.
  void Arrange();

 protected:
  void OnLayout() override { Arrange(); }

 private:
  void FitText(Node& child) const;
};

}  // namespace engine
