#pragma once

#include <vector>

#include "board/rules/board.h"
#include "board/rules/random_list.h"
#include "board/rules/slide.h"

namespace linkboard {

/// A hammer's blow: the hammer tile whose removal set it off and the pair that it strikes.
struct Strike {
  int hammer = 0;
  int a = 0;
  int b = 0;
};

/// The removal of a pair and everything it sets off, in the order it happens on screen.
struct Removal {
  int a = 0;
  int b = 0;
  /// Hammer tiles strike in turn, and a struck hammer tile strikes again.
  std::vector<Strike> strikes;
  /// Bombs lit as bomb tiles went, in order; the last one burns now.
  std::vector<int> lit;
};

/// Takes a linked pair (or the bomb remover's) off the board: a removed bomb tile lights the
/// next bomb, and each removed hammer tile strikes a further pair.
Removal RemovePair(Board& board, int a, int b, Random& random);

/// A refill that the layer's record has found due, with the kinds its atlas offers this time.
struct RefillOrder {
  int max_kinds = 0;
  std::vector<int> atlas_kinds;
};

/// What a layer's record says about the step after a link.
struct StepRules {
  Sides sides;
  int link_num = 2;
  /// Slides stop once no more than this many tiles are left.
  int nomove_num = 0;
};

/// The step after a removed pair, before the board is checked.
struct AfterLink {
  std::vector<int> refilled;
  bool slides = false;
  std::vector<Move> slid;
};

/// The step in its three phases, for a caller that shows each before the next. First the link
/// (and the pairs its hammers struck) is counted: true when the tiles slide after it, and then
/// `order`, the four sides, is shuffled; it keeps that order until the next sliding link.
bool CountStep(LinkCounters& counters, const StepRules& rules, int struck_pairs,
               std::vector<Side>& order, Random& random);
/// Then a refill that is due; the new tiles count toward the tiles left.
std::vector<int> RefillStep(Board& board, LinkCounters& counters, const StepRules& rules,
                            const RefillOrder& refill, Random& random);
// Last, when it slides, `Slide(board, order, rules.sides)`.

/// The three phases at once.
AfterLink StepAfterLink(Board& board, LinkCounters& counters, const StepRules& rules,
                        int struck_pairs, const RefillOrder* refill, std::vector<Side>& order,
                        Random& random);

/// What the board is after a step.
enum class Outcome { Win, Dead, Play };
Outcome Check(const Board& board);

}  // namespace linkboard
