#include "level_play.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "board/level_mgr/level_mgr.h"
#include "board/rules/deal.h"
#include "board/rules/link_rule.h"
#include "board/rules/link_step.h"
#include "board/rules/refresh.h"
#include "board/rules/specials.h"
#include "data/config/const_tables.h"
#include "data/db.h"
#include "data/models/small_models.h"
#include "framework/global.h"

namespace {

using namespace linkboard;

// How long the board screen keeps the player waiting, as its animations run. The timer runs
// through all of these; the board pauses it only for a shuffle and between layers.
constexpr double kStrikeSeconds = 0.72;      // a hammer's flight and blow, one after another
constexpr double kSlideSeconds = 0.56;       // the wait before the slide, and the slide
constexpr double kRefillSeconds = 0.8;       // the first new tile's wait and pop
constexpr double kRefillTileSeconds = 0.05;  // each further new tile
constexpr double kShuffleWaitSeconds = 0.5;  // a dead board waits this long, then shuffles
constexpr double kLayerFlyInSeconds = 0.45;  // a further layer's cells fly in
constexpr double kNever = std::numeric_limits<double>::infinity();

struct Choice {
  int a = 0;
  int b = 0;
  int covered = 0;
};

/// The linkable pairs of a board, those whose pictures show first.
std::vector<Choice> LinkablePairs(const Board& board) {
  const LinkGrid grid(board);
  std::vector<Choice> open, hidden;
  for (const Board::KindList& list : board.Kinds()) {
    for (size_t i = 0; i < list.ids.size(); ++i) {
      for (size_t j = i + 1; j < list.ids.size(); ++j) {
        const int a = board.IndexOfId(list.ids[i]);
        const int b = board.IndexOfId(list.ids[j]);
        if (!grid.Link(board.LocOf(a), board.LocOf(b))) continue;
        (board[a].bCover || board[b].bCover ? hidden : open)
            .push_back({a, b, board[a].bCover + board[b].bCover});
      }
    }
  }
  open.insert(open.end(), hidden.begin(), hidden.end());
  return open;
}

bool Takes(const Choice& choice, int cell) { return choice.a == cell || choice.b == cell; }

/// Whether the bomb's tile could be linked within `links` more links, the first being `choice`.
bool FreesBomb(const Board& board, const Choice& choice, int boom, int links) {
  Board after = board;
  after.RemoveTile(choice.a);
  after.RemoveTile(choice.b);
  const std::vector<Choice> next = LinkablePairs(after);
  for (const Choice& pair : next) {
    if (Takes(pair, boom)) return true;
  }
  if (links <= 1) return false;
  return std::any_of(next.begin(), next.end(),
                     [&](const Choice& pair) { return FreesBomb(after, pair, boom, links - 1); });
}

/// How far the pair lies from a cell, in steps along the grid.
int Distance(const Board& board, const Choice& choice, int cell) {
  const auto steps = [&](int from) {
    const Loc a = board.LocOf(from), b = board.LocOf(cell);
    return std::abs(a.x - b.x) + std::abs(a.y - b.y);
  };
  return std::min(steps(choice.a), steps(choice.b));
}

/// The tiles that stand on the clearest way from the bomb's tile to a partner: of every path
/// with at most two turns (the ring outside included) that crosses no block, the one that crosses
/// the fewest tiles. Empty when no such path exists.
std::vector<int> TilesInTheWay(const Board& board, int boom) {
  const Loc from = board.LocOf(boom);
  const int kind = board[boom].nKind;
  std::optional<std::vector<int>> best;
  // The cells strictly between two points of a row or a column, or none when a block is there.
  const auto cross = [&](Loc a, Loc b, std::vector<int>& tiles) {
    const int dx = (b.x > a.x) - (b.x < a.x), dy = (b.y > a.y) - (b.y < a.y);
    for (Loc at{a.x + dx, a.y + dy}; !(at == b); at = {at.x + dx, at.y + dy}) {
      if (!board.Contains(at)) continue;
      const Cell& cell = board.At(at);
      if (cell.HasTile())
        tiles.push_back(board.Index(at));
      else if (cell.IsBlock())
        return false;
    }
    return true;
  };
  const auto consider = [&](const std::vector<Loc>& points) {
    std::vector<int> tiles;
    for (size_t i = 1; i < points.size(); ++i) {
      if (!cross(points[i - 1], points[i], tiles)) return;
      const bool corner_is_end = points[i] == points.front() || points[i] == points.back();
      if (i + 1 < points.size() && !corner_is_end && board.Contains(points[i])) {
        const Cell& corner = board.At(points[i]);
        if (corner.HasTile())
          tiles.push_back(board.Index(points[i]));
        else if (corner.IsBlock())
          return;
      }
    }
    if (!best || tiles.size() < best->size()) best = std::move(tiles);
  };
  for (const int partner : board.TileIndexes()) {
    if (partner == boom || board[partner].nKind != kind) continue;
    const Loc to = board.LocOf(partner);
    for (int y = -1; y <= board.Rows(); ++y) consider({from, {from.x, y}, {to.x, y}, to});
    for (int x = -1; x <= board.Columns(); ++x) consider({from, {x, from.y}, {x, to.y}, to});
  }
  return best.value_or(std::vector<int>());
}

/// The pair a sensible player links next. While a bomb burns: its own tile when it can go, else a
/// pair that lets it go after one or two links, else a pair that clears the way to a partner.
/// Otherwise any linkable pair. Pairs whose pictures show come before pairs under a cover, which
/// take a tap to peek.
std::optional<Choice> ChoosePair(const Board& board, platform::Random& random) {
  const std::vector<Choice> pairs = LinkablePairs(board);
  if (pairs.empty()) return std::nullopt;
  const int boom = board.BoomIndex();
  if (boom < 0) {
    const auto open = std::find_if(pairs.begin(), pairs.end(),
                                   [](const Choice& pair) { return pair.covered > 0; });
    const std::vector<Choice> shown(pairs.begin(), open);
    return Pick(shown.empty() ? pairs : shown, random);
  }
  for (const Choice& pair : pairs) {
    if (Takes(pair, boom)) return pair;
  }
  for (const int links : {1, 2}) {
    for (const Choice& pair : pairs) {
      if (FreesBomb(board, pair, boom, links)) return pair;
    }
  }
  // Clear the way: a pair that takes tiles off the clearest path to a partner, both if it can,
  // else the pair nearest to that path.
  std::vector<int> way = TilesInTheWay(board, boom);
  if (way.empty()) way.push_back(boom);
  const auto worth = [&](const Choice& pair) {
    int cleared = 0, nearest = std::numeric_limits<int>::max();
    for (const int cell : way) {
      cleared += Takes(pair, cell);
      nearest = std::min(nearest, Distance(board, pair, cell));
    }
    return cleared * 1000 - nearest;
  };
  return *std::max_element(pairs.begin(), pairs.end(),
                           [&](const Choice& x, const Choice& y) { return worth(x) < worth(y); });
}

/// One level in play: the clock, the bomb's fuse, the score and the chain of links.
class Play {
 public:
  Play(double pace, platform::Random& random, const LevelData& root)
      : pace_(pace), random_(random), root_(root) {
    const float factor = DB::Difficulty ? DB::Difficulty->Factor() : 0;
    full_ = root.Time(factor);
    run_.left = full_;
  }

  LevelRun Run() {
    LevelManagerBase& level = *Global::pLevel;
    for (level.nCurLayer = 0; level.nCurLayer < level.nMaxLayer; ++level.nCurLayer) {
      level.InitLevelData();
      if (level.nCurLayer > 0 && !Spend(kLayerFlyInSeconds)) return run_;
      if (!PlayLayer(*level.pCurLv)) return run_;
    }
    run_.won = true;
    const int left = static_cast<int>(std::floor(run_.left));
    run_.score += left;
    run_.left = left;
    const int s = root_.score;
    for (const int threshold : {s, static_cast<int>(std::floor(s * 1.5)), s * 2}) {
      run_.stars += run_.score >= threshold;
    }
    return run_;
  }

 private:
  bool PlayLayer(LevelData& layer) {
    const ShapeData& shape = *layer.shape;
    Board board(shape.row, shape.col, shape.datas);
    board.SetCoverLimit(layer.blindfold);
    const int link = cf_const::linkNum;
    DealRandom(board,
               DealKinds(layer.atlas->GetIndexs(random_, cf_const::kindNum), layer.repeat,
                         layer.nUsableSlotCount / std::max(link, 1), link, random_),
               random_);
    board.SetBoomCount(layer.boom);
    fuse_ = NextBoom(board, random_) >= 0 ? cf_const::boomTime : kNever;
    CoverAtDeal(board, layer.blindfold, random_);
    HammersAtDeal(board, layer.props, random_);
    LinkCounters counters{layer.movenum, layer.nUsableSlotCount, 0};
    const StepRules rules{
        {layer.up, layer.down, layer.left, layer.right}, link, cf_const::nomoveNum};
    std::vector<Side> order{Side::Up, Side::Down, Side::Left, Side::Right};
    double busy = 0;
    while (true) {
      const Outcome outcome = Check(board);
      if (outcome == Outcome::Win) return true;
      if (outcome == Outcome::Dead) {
        if (!Spend(busy + kShuffleWaitSeconds)) return false;
        busy = 0;
        ++run_.shuffles;
        if (RefreshBoard(board, layer.bHaveBlock, random_).outcome != RefreshOutcome::Solved) {
          run_.lost = "stuck";
          return false;
        }
        if (root_.countdown) run_.left = full_;
        continue;
      }
      const std::optional<Choice> choice = ChoosePair(board, random_);
      const double peeks = 0.5 * pace_ * choice->covered;
      // A countdown starts again once the board takes taps, so only the player's own time counts.
      if (!Spend(root_.countdown ? pace_ + peeks : std::max(pace_, busy) + peeks)) return false;
      busy = Link(board, counters, rules, layer, order, *choice);
      if (root_.countdown) run_.left = full_;
    }
  }

  /// The link and all it sets off; returns how long the board is busy after it.
  double Link(Board& board, LinkCounters& counters, const StepRules& rules, LevelData& layer,
              std::vector<Side>& order, const Choice& choice) {
    const std::optional<LinkPath> path =
        LinkGrid(board).Path(board.LocOf(choice.a), board.LocOf(choice.b));
    run_.score += path->Score();
    ++run_.links;
    Chain();
    const Removal removal = RemovePair(board, choice.a, choice.b, random_);
    for (size_t i = 0; i < removal.strikes.size(); ++i) Chain();
    if (!removal.lit.empty()) fuse_ = cf_const::boomTime;
    if (board.BoomIndex() < 0) fuse_ = kNever;
    double busy = kStrikeSeconds * static_cast<double>(removal.strikes.size());
    const bool slides =
        CountStep(counters, rules, static_cast<int>(removal.strikes.size()), order, random_);
    if (layer.ModifyRecover()) {
      const RefillOrder refill{layer.RecoverKindMax(),
                               layer.atlas->GetIndexs(random_, cf_const::kindNum)};
      const size_t filled = RefillStep(board, counters, rules, refill, random_).size();
      busy += kRefillSeconds + kRefillTileSeconds * static_cast<double>(filled);
    }
    if (slides) {
      Slide(board, order, rules.sides);
      busy += kSlideSeconds;
    }
    return busy;
  }

  /// One more link in a row: from the second on, a bonus of up to 10 points.
  void Chain() {
    if (++combo_ > 0) run_.score += std::min(combo_, 10);
  }

  /// Level time passes; false when the timer or the bomb's fuse has run out.
  bool Spend(double seconds) {
    run_.left -= seconds;
    fuse_ -= seconds;
    if (run_.left <= 0)
      run_.lost = "time";
    else if (fuse_ <= 0)
      run_.lost = "bomb";
    return run_.lost.empty();
  }

  double pace_;
  platform::Random& random_;
  const LevelData& root_;
  double full_ = 0;
  double fuse_ = kNever;
  int combo_ = -1;
  LevelRun run_;
};

}  // namespace

LevelRun PlayLevel(double pace, platform::Random& random) {
  return Play(pace, random, *Global::pLevel->pRootLv).Run();
}
