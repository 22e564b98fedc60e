/*
 * Carries a board through one link: the pair goes with its bomb and hammer effects, the link is
 * counted, a due refill comes in, the tiles slide, and Check judges the result. The board, the
 * counters and the side order are shared between the phases, so they must run in that order.
 */
#include "board/rules/link_step.h"

#include <deque>

#include "board/rules/pair_search.h"
#include "board/rules/refill.h"
#include "board/rules/specials.h"

namespace linkboard {
namespace {

/// A removed tile's effects: the next bomb when it carried the live one, a strike when it
/// carried a hammer.
void Aftermath(Board& board, int cell, std::deque<int>& hammers, Removal& removal, Random& random) {
  if (board[cell].bBoom) removal.lit.push_back(NextBoom(board, random));
  if (board[cell].kGameProp == GamePropType::Eliminate) hammers.push_back(cell);
}

}  // namespace

Removal RemovePair(Board& board, int a, int b, Random& random) {
  Removal removal{a, b, {}, {}};
  // Both tiles go before either aftermath, so neither effect finds the other half still on the
  // board. The bomb and hammer marks can still be read afterwards, since RemoveTile keeps them.
  board.RemoveTile(a);
  board.RemoveTile(b);
  std::deque<int> hammers;
  Aftermath(board, a, hammers, removal, random);
  Aftermath(board, b, hammers, removal, random);
  while (!hammers.empty()) {
    const int hammer = hammers.front();
    hammers.pop_front();
    const std::optional<std::pair<int, int>> pair = HammerPair(board, random);
    // The remaining hammers are still taken from the queue, each with its own search.
    if (!pair) continue;
    removal.strikes.push_back({hammer, pair->first, pair->second});
    Aftermath(board, pair->first, hammers, removal, random);
    Aftermath(board, pair->second, hammers, removal, random);
  }
  // A -1 stands for no bomb lit, so only real cells are reported.
  std::erase(removal.lit, -1);
  return removal;
}

bool CountStep(LinkCounters& counters, const StepRules& rules, int struck_pairs,
               std::vector<Side>& order, Random& random) {
  // Struck pairs are counted before the link, whose call decides on the slide.
  for (int i = 0; i < struck_pairs; ++i) counters.ModifyEliminateCount(rules.link_num);
  const bool slides = counters.CountLink(rules.link_num, rules.nomove_num, rules.sides);
  if (slides) Shuffle(order, random);
  return slides;
}

std::vector<int> RefillStep(Board& board, LinkCounters& counters, const StepRules& rules,
                            const RefillOrder& refill, Random& random) {
  std::vector<int> filled =
      Refill(board, refill.atlas_kinds, refill.max_kinds, rules.link_num, random);
  counters.nResidueNum += static_cast<int>(filled.size());
  return filled;
}

AfterLink StepAfterLink(Board& board, LinkCounters& counters, const StepRules& rules,
                        int struck_pairs, const RefillOrder* refill, std::vector<Side>& order,
                        Random& random) {
  AfterLink after;
  // The slide is settled before the refill raises nResidueNum, so new tiles cannot change it for
  // this step.
  after.slides = CountStep(counters, rules, struck_pairs, order, random);
  if (refill) after.refilled = RefillStep(board, counters, rules, *refill, random);
  if (after.slides) after.slid = Slide(board, order, rules.sides);
  return after;
}

Outcome Check(const Board& board) {
  // Tested first, because an empty board has no pair either and would read as Dead.
  if (!board.HasTiles()) return Outcome::Win;
  return FindHintPair(board) ? Outcome::Play : Outcome::Dead;
}

}  // namespace linkboard
