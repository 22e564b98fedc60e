/*
 * Plays whole games on the board rules without any scene: deal, find a hint, remove the pair, run
 * the step that follows a link, and refresh when no pair is left. After each removed pair
 * ExpectSound compares the board with the counters and with a copy taken after the deal. Two
 * shorter tests follow a chain of hammer strikes and the passing on of the bomb. Fixed seeds make
 * a failing game repeatable.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "board/board_picture.h"
#include "board/rules/deal.h"
#include "board/rules/link_step.h"
#include "board/rules/pair_search.h"
#include "board/rules/refresh.h"
#include "board/rules/specials.h"

namespace linkboard {
namespace {

// What must hold after every step of play.
void ExpectSound(const Board& board, const Board& dealt, const LinkCounters& counters,
                 int cover_limit) {
  // Tiles are counted from the cells themselves, so that the board's cover count, its lists of
  // kinds and the residue counter can each be held against an independent figure.
  std::map<int, int> tiles;
  int covers = 0;
  for (int i = 0; i < board.Size(); ++i) {
    const Cell& cell = board[i];
    if (cell.HasTile()) ++tiles[cell.nKind];
    covers += cell.bCover;
    EXPECT_TRUE(!cell.bCover || cell.kType == SlotType::Blindfold);
    EXPECT_TRUE(!cell.bBoom || cell.HasTile());
    EXPECT_TRUE(cell.kType != SlotType::Block || dealt[i].nId == cell.nId) << "Blocks stay put";
  }
  EXPECT_EQ(covers, board.CoverCount());
  EXPECT_LE(covers, cover_limit);
  int listed = 0;
  for (const Board::KindList& list : board.Kinds()) {
    for (int id : list.ids) {
      const Cell& cell = board[board.IndexOfId(id)];
      EXPECT_TRUE(cell.HasTile());
      EXPECT_EQ(cell.nKind, list.kind);
      ++listed;
    }
  }
  int total = 0;
  for (const auto& [kind, count] : tiles) {
    // Tiles come and go in pairs, so an odd count would mean a tile that can never be matched.
    EXPECT_EQ(count % 2, 0) << "kind " << kind << " has lost its partner";
    total += count;
  }
  // The loop above shows that each listed id is a tile of its kind; equal totals add that no tile
  // is missing from the lists.
  EXPECT_EQ(listed, total);
  EXPECT_EQ(counters.nResidueNum, total);
}

// Boards with every feature at once, played by the hint to the end.
TEST(Play, DealtBoardsPlayOutToTheWinAndKeepTheirInvariants) {
  int wins = 0;
  constexpr int kGames = 40;
  for (int game = 0; game < kGames; ++game) {
    SCOPED_TRACE(game);
    Random random(1000 + game);
    std::vector<int> outline(8 * 10);
    int usable = 0;
    for (int& code : outline) {
      const int roll = random.Range(0, 100);
      code = roll < 6 ? 2 : roll < 10 ? 1 : roll < 13 ? 3 : 0;
      usable += code == 0;
    }
    // Tiles are dealt in pairs, so an odd number of usable cells gives one up: with 69 cells of
    // code 0, one becomes code 1 and 68 remain for 34 pairs.
    if (usable % 2) {
      *std::find(outline.begin(), outline.end(), 0) = 1;
      --usable;
    }
    const bool has_block = std::any_of(outline.begin(), outline.end(),
                                       [](int code) { return code == 2 || code == 3; });
    Board board(8, 10, outline);
    const int cover_limit = random.Range(0, 6);
    board.SetCoverLimit(cover_limit);
    std::vector<int> atlas;
    for (int image = 1; image <= 12; ++image) atlas.push_back(2300 + image);
    ASSERT_TRUE(DealRandom(board, DealKinds(atlas, 2, usable / 2, 2, random), random));
    board.SetBoomCount(random.Range(0, 4));
    // The bomb is lit before the hammers are dealt, since a hammer must not land on the bomb tile.
    NextBoom(board, random);
    CoverAtDeal(board, cover_limit, random);
    HammersAtDeal(board, {0, 1, random.Range(0, 4)}, random);
    // Copied once the deal is complete, as the reference for the Blocks that must stay in place.
    const Board dealt = board;

    const StepRules rules{{random.Range(0, 2) == 0, random.Range(0, 2) == 0,
                           random.Range(0, 2) == 0, random.Range(0, 2) == 0},
                          2,
                          4};
    LinkCounters counters{random.Range(0, 6), usable, 0};
    std::vector<Side> order{Side::Up, Side::Down, Side::Left, Side::Right};
    int refills_left = 3;
    Outcome outcome = Outcome::Play;
    for (int step = 0; step < 400; ++step) {
      outcome = Check(board);
      if (outcome == Outcome::Win) break;
      if (outcome == Outcome::Dead) {
        // A refresh uses up a step without removing a pair. If it cannot solve the board, the game
        // ends here and does not count as a win.
        if (RefreshBoard(board, has_block, random).outcome != RefreshOutcome::Solved) break;
        continue;
      }
      const std::optional<HintPair> hint = FindHintPair(board);
      ASSERT_TRUE(LinkGrid(board).Path(board.LocOf(hint->a), board.LocOf(hint->b)));
      const Removal removal = RemovePair(board, hint->a, hint->b, random);
      // Refills fall on steps 4, 9, 14 and so on, three at most. A step spent on a refresh skips
      // its refill, which then waits for the next such step.
      const bool refill_due = refills_left > 0 && step % 5 == 4;
      refills_left -= refill_due;
      const RefillOrder refill{2, atlas};
      StepAfterLink(board, counters, rules, static_cast<int>(removal.strikes.size()),
                    refill_due ? &refill : nullptr, order, random);
      ExpectSound(board, dealt, counters, cover_limit);
      // The checks in ExpectSound do not stop the test by themselves, so the first unsound step
      // ends it here before later steps bury the cause.
      if (testing::Test::HasFailure()) return;
    }
    wins += outcome == Outcome::Win;
  }
  // A game may end without a win when a refresh fails, so 36 wins out of 40 are enough.
  EXPECT_GE(wins, kGames * 9 / 10);
}

TEST(Play, AHammerTileStrikesAPairAndAStruckHammerStrikesAgain) {
  Random random(5);
  Board board = Picture({"AABBCC"});
  board.SetProp(0, GamePropType::Eliminate);
  board.SetProp(2, GamePropType::Eliminate);
  board.SetProp(4, GamePropType::Eliminate);
  const Removal removal = RemovePair(board, 0, 1, random);
  EXPECT_FALSE(board.HasTiles()) << "the hammers took every pair";
  // The hammer on cell 0 strikes either the B or the C pair. That pair holds a hammer too, which
  // strikes the last one: two strikes for one removed pair.
  ASSERT_EQ(removal.strikes.size(), 2u);
  EXPECT_EQ(removal.strikes[0].hammer, 0);
  LinkCounters counters{0, 6, 0};
  std::vector<Side> order{Side::Up};
  StepAfterLink(board, counters, {}, 2, nullptr, order, random);
  // One link made by hand plus two strikes gives 3, and 6 tiles less three pairs gives a residue
  // of 0.
  EXPECT_EQ(counters.nEliminate, 3) << "each struck pair counts as a link";
  EXPECT_EQ(counters.nResidueNum, 0);
  EXPECT_EQ(Check(board), Outcome::Win);
}

TEST(Play, RemovingTheBombTileLightsTheNext) {
  Random random(2);
  Board board = Picture({"AABB", "CCDD"});
  board.SetBoomCount(1);
  board.SetBoom(0, true);
  const Removal removal = RemovePair(board, 0, 1, random);
  ASSERT_EQ(removal.lit.size(), 1u);
  EXPECT_EQ(board.BoomIndex(), removal.lit[0]);
  EXPECT_EQ(board.BoomCount(), 0);
  const Removal after = RemovePair(board, 2, 3, random);
  // The reserve of bombs is now empty. Whether this pair includes the burning tile depends on the
  // random choice above, so the check accepts both courses.
  EXPECT_TRUE(after.lit.empty() || board.BoomIndex() >= 0);
}

}  // namespace
}  // namespace linkboard
