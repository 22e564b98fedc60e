/*
 * Tests how tiles slide after a link, from the inside out: SlideToward packs the lines toward one
 * side, Slide picks the side, and CountLink decides whether a link starts a slide at all. Boards
 * are written as pictures, and the reported moves are replayed on the old board to show that they
 * lead to the new one.
 */
#include "board/rules/slide.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "board/board_picture.h"

namespace linkboard {
namespace {

using testing::ElementsAre;

TEST(Slide, PacksEachLineTowardTheSideUpToWhatStopsASlide) {
  struct Case {
    const char* name;
    Side side;
    std::vector<std::string> before;
    std::vector<std::string> after;
  };
  const Case cases[] = {
      {"up, every column", Side::Up, {"..", "A.", ".B", "C."}, {"AB", "C.", "..", ".."}},
      {"down", Side::Down, {"A.", "..", "B."}, {"..", "A.", "B."}},
      {"left", Side::Left, {"..A.B"}, {"AB..."}},
      {"right", Side::Right, {"A.B.."}, {"...AB"}},
      {"a Block parts a column", Side::Up, {".", "A", "#", ".", "B"}, {"A", ".", "#", "B", "."}},
      {"an empty barrier stops the look-ahead past it but is a target",
       Side::Left,
       {".~A"},
       {".A~"}},
      {"a barrier or Disable cell can be the target and takes the tile's place",
       Side::Left,
       {"~A-B"},
       {"AB-~"}},
      {"an Event cell stops", Side::Right, {"A!."}, {"A!."}},
  };
  // In "~A-B", A changes places with the barrier, giving "A~-B". B then looks past the Disable
  // cell to the barrier, its farthest target, and changes places with it, giving "AB-~".
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Board before = Picture(c.before);
    Board board = before;
    std::vector<Move> moves;
    const bool moved = SlideToward(board, c.side, moves);
    EXPECT_EQ(Drawing(board), c.after);
    // The return value must be false when nothing moved, as in the Event case; Slide depends on
    // that to go on to its next side.
    EXPECT_EQ(moved, c.before != c.after);
    ExpectMovesLeadTo(before, moves, board);
  }
}

TEST(Slide, MovesTowardTheFirstAllowedSideThatMovesSomething) {
  Board board = Picture({"A..", "..B"});
  const std::vector<Move> moves =
      Slide(board, {Side::Down, Side::Up, Side::Left, Side::Right}, {.up = true, .left = true});
  EXPECT_THAT(Drawing(board), ElementsAre("A.B", "...")) << "down is not allowed, up moves";
  ASSERT_EQ(moves.size(), 2u);
  EXPECT_EQ(moves[0].bTile, true);
  // Cells are numbered row by row: B at (2, 1) on a board 3 wide is 1 * 3 + 2 = 5, and it moves up
  // to cell 2.
  EXPECT_EQ(moves[0].from, 5);
  EXPECT_EQ(moves[0].to, 2);
  EXPECT_EQ(moves[1].bTile, false) << "the empty cell takes the tile's place";

  Board packed = Picture({"AB"});
  // Left is allowed but has nothing to move, and right would not be allowed, so no moves are
  // reported.
  EXPECT_TRUE(Slide(packed, {Side::Left, Side::Right}, {.left = true}).empty());
}

TEST(Slide, StartsOnceTheMoveAllowanceIsSpentWhileEnoughTilesAreLeft) {
  const Sides up{.up = true};
  struct Case {
    int movenum;
    std::vector<bool> slides;
  };
  for (const Case& c :
       {Case{3, {false, false, true, true}}, Case{1, {true, true}}, Case{0, {true, true}}}) {
    // An allowance of 3 holds back two links and lets the third slide; 1 and 0 both let the first
    // one slide.
    LinkCounters counters{c.movenum, 20, 0};
    for (size_t link = 0; link < c.slides.size(); ++link) {
      EXPECT_EQ(counters.CountLink(2, 4, up), c.slides[link])
          << "movenum " << c.movenum << ", link " << link + 1;
    }
  }
  LinkCounters few{0, 8, 0};
  // Each link takes two tiles off the residue. The first leaves 6, above the limit of 4, and
  // slides; the second leaves 4, which is no longer enough, yet still counts as a link.
  EXPECT_TRUE(few.CountLink(2, 4, up));
  EXPECT_FALSE(few.CountLink(2, 4, up)) << "4 tiles left: no more slides";
  EXPECT_EQ(few.nEliminate, 2);
  // The extra parentheses keep the commas inside the braces from splitting the macro's argument.
  EXPECT_FALSE((LinkCounters{0, 20, 0}.CountLink(2, 4, Sides{}))) << "no side set";
}

}  // namespace
}  // namespace linkboard
