#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "board/rules/board.h"

namespace linkboard {

/// Why two equal tiles could not be linked: the route to draw, from the second tile through its
/// turns to the first, and the language key of the tooltip.
struct FailRoute {
  std::vector<Loc> points;
  const char* key = "";
};

/// The shortest free route (through the ring where needed) reduced to its turns, or, when the
/// tiles are walled in, a plain line or L between them. None when the route turns more than four
/// times: that is not worth explaining.
std::optional<FailRoute> ExplainFailedLink(const Board& board, Loc first, Loc second);

/// The leg of the route whose middle carries the error mark.
std::pair<Loc, Loc> ErrorLeg(const std::vector<Loc>& points);

}  // namespace linkboard
