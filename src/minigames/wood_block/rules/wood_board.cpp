/*
 * Holds the rules of the game without any drawing: what a shape covers, which lines it completes,
 * what that scores, and how the tray is dealt. Cover is the one test of fit, shared by the drag
 * preview and, through FitsAnywhere, by the game-over check. Random draws go through the source
 * that the caller passes in.
 */
#include "minigames/wood_block/rules/wood_board.h"

#include <algorithm>

namespace GameWoodBlock {
namespace {

// A pool drawn by coin throws can come out empty; a few more throws nearly always fill it.
constexpr int kPoolTries = 64;

void AddDistinct(std::vector<int>& list, int value) {
  if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

}  // namespace

// Four cells and two lines give 4 + 30 = 34. From five lines on each counts 30, so four cells with
// five lines give 154.
int PlacementPoints(int cells, int lines) {
  static constexpr int kBonus[5] = {0, 10, 30, 60, 100};
  return cells + (lines < 5 ? kBonus[std::max(lines, 0)] : 30 * lines);
}

std::vector<BlockCell> Board::Cover(const Shape& shape, BlockCell at) const {
  if (shape.cells.empty()) return {};
  const BlockCell first = shape.cells.front();
  std::vector<BlockCell> covered;
  for (const BlockCell& c : shape.cells) {
    // Lays the shape's first cell on `at`: with the first cell at (0, 1) and `at` (3, 4), a cell
    // at (1, 0) lands on (4, 3).
    const BlockCell on{at.row + c.row - first.row, at.col + c.col - first.col};
    if (!Inside(on) || Filled(on)) return {};
    if (std::find(covered.begin(), covered.end(), on) == covered.end()) covered.push_back(on);
  }
  return covered;
}

// Each cell is tried as the place of the shape's first cell, which takes in all positions.
bool Board::FitsAnywhere(const Shape& shape) const {
  for (int r = 0; r < rows_; ++r)
    for (int c = 0; c < columns_; ++c)
      if (!Filled({r, c}) && !Cover(shape, {r, c}).empty()) return true;
  return false;
}

bool Board::RowFull(int row) const {
  for (int c = 0; c < columns_; ++c)
    if (!Filled({row, c})) return false;
  return true;
}

bool Board::ColumnFull(int column) const {
  for (int r = 0; r < rows_; ++r)
    if (!Filled({r, column})) return false;
  return true;
}

Placement Board::Place(const std::vector<BlockCell>& cells, int id) {
  std::vector<int> rows;
  std::vector<int> columns;
  for (const BlockCell& c : cells) {
    Set(c, id);
    AddDistinct(rows, c.row);
    AddDistinct(columns, c.col);
  }
  // Only rows and columns touched by the new cells can have become full, and they are tested after
  // all cells are set. The lists are distinct, or a line would score more than once.
  Placement placement;
  for (const int r : rows)
    if (RowFull(r)) placement.rows.push_back(r);
  for (const int c : columns)
    if (ColumnFull(c)) placement.columns.push_back(c);
  placement.points = PlacementPoints(static_cast<int>(cells.size()), placement.Lines());
  return placement;
}

void Board::ClearLines(const Placement& placement) {
  for (const int r : placement.rows)
    for (int c = 0; c < columns_; ++c) Clear({r, c});
  for (const int c : placement.columns)
    for (int r = 0; r < rows_; ++r) Clear({r, c});
}

std::vector<BlockCell> Board::ReviveCells() const {
  std::vector<BlockCell> cells;
  // Rows count from 0, so an 8-row board keeps its top two and bottom two.
  for (int r = 2; r <= 5 && r < rows_; ++r)
    for (int c = 0; c < columns_; ++c)
      if (Filled({r, c})) cells.push_back({r, c});
  return cells;
}

// Draws the front id and refills the pool only when it is empty, so a change of allowComplex takes
// effect with the next pool. The result is -1 when no shape is allowed.
int ShapePool::Take(const std::vector<Shape>& shapes, bool allowComplex, platform::Random& random) {
  for (int tries = 0; ids_.empty() && tries < kPoolTries; ++tries) {
    for (const Shape& shape : shapes)
      if ((allowComplex || !shape.isComplexShape) && random.Range(0, 2) == 1)
        ids_.push_back(shape.id);
    // Fisher-Yates from the end, down to the second item.
    for (int i = static_cast<int>(ids_.size()) - 1; i >= 1; --i)
      std::swap(ids_[i], ids_[random.Range(0, i + 1)]);
  }
  if (ids_.empty()) {
    const auto allowed = std::find_if(shapes.begin(), shapes.end(), [&](const Shape& s) {
      return allowComplex || !s.isComplexShape;
    });
    return allowed == shapes.end() ? -1 : allowed->id;
  }
  const int id = ids_.front();
  ids_.erase(ids_.begin());
  return id;
}

// Moves each shape to the first gap before it and keeps their order: {-1, 5, 7} becomes {5, 7,
// -1}, with the moves 1 to 0 and 2 to 1.
std::vector<std::pair<int, int>> ShiftTray(std::vector<int>& slots) {
  std::vector<std::pair<int, int>> moves;
  std::vector<int> empty;
  for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
    if (slots[i] < 0) {
      empty.push_back(i);
      continue;
    }
    if (empty.empty()) continue;
    const int to = empty.front();
    empty.erase(empty.begin());
    slots[to] = slots[i];
    slots[i] = -1;
    moves.emplace_back(i, to);
    empty.push_back(i);
  }
  return moves;
}

std::vector<std::pair<int, bool>> TrayRefill(const std::vector<int>& slots, bool keepFilledAlways,
                                             bool forced) {
  std::vector<std::pair<int, bool>> fill;
  const int count = static_cast<int>(slots.size());
  if (keepFilledAlways) {
    for (int i = 0; i < count; ++i)
      if (slots[i] < 0) fill.emplace_back(i, forced);
    return fill;
  }
  // A tray that is not kept filled gets a new set only once it is empty. A forced shape goes to
  // container 2 and ends the deal, after random ones for 0 and 1.
  if (std::any_of(slots.begin(), slots.end(), [](int id) { return id >= 0; })) return fill;
  for (int i = 0; i < count; ++i) {
    const bool last = forced && i == 2;
    fill.emplace_back(i, last);
    if (last) break;
  }
  return fill;
}

// Gives counts of rows and columns, not a coordinate, and at least 1 by 1, which keeps the shape's
// part of TrayScale's divisors above zero.
BlockCell Extent(const Shape& shape) {
  BlockCell far{1, 1};
  for (const BlockCell& c : shape.cells)
    far = {std::max(far.row, c.row + 1), std::max(far.col, c.col + 1)};
  return far;
}

float TrayScale(const Shape& shape, float width, float height, float cell, float least,
                float most) {
  const BlockCell far = Extent(shape);
  const float fits = std::min(width / (far.col * cell), height / (far.row * cell));
  // std::clamp needs a lower bound no greater than the upper, which the max ensures. Five columns
  // at 76 in a width of 200 would fit at 0.53 and are raised to a least of 0.543.
  return std::clamp(fits, least, std::max(least, most));
}

int EvaluatePercent(int score, platform::Random& random) {
  struct Band {
    int top;
    int min;
    int max;  // exclusive
  };
  static constexpr Band kBands[] = {{19, 1, 2},     {100, 1, 21},   {400, 21, 41}, {700, 41, 61},
                                    {1200, 61, 81}, {1500, 81, 91}, {2000, 91, 96}};
  // The bands rise, and the first that holds the score wins: 700 draws from 41 to 60, 701 from 61
  // to 80.
  for (const Band& band : kBands)
    if (score <= band.top) return random.Range(band.min, band.max);
  return random.Range(96, 100);
}

}  // namespace GameWoodBlock
