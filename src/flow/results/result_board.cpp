/*
 * Lets the result dialogs call the board's hooks even when one is not set: Ask then records an
 * error and answers 0, and Tell records one and does nothing more.
 */
#include "flow/results/result_board.h"

#include <string>

#include "platform/log.h"
#include "services/analytics/sdk_analytics.h"

namespace GameResult {

int Ask(const ResultBoard::Hook<int>& hook, const char* what) {
  if (hook) return hook();
  platform::RecordError(std::string("The board gives no ") + what);
  return 0;
}

void Tell(const ResultBoard::Hook<void>& hook, const char* what) {
  if (hook) return hook();
  platform::RecordError(std::string("The board cannot ") + what);
}

// Without the hook, four zeros are added and no error is recorded.
SDKAnalytics& WithPropUses(SDKAnalytics& event) {
  const std::array<int, 4> uses = board.propUses ? board.propUses() : std::array<int, 4>{};
  return event.Add("ItemHint", uses[0])
      .Add("ItemRandom", uses[1])
      .Add("ItemImage", uses[2])
      .Add("ItemMagic", uses[3]);
}

}  // namespace GameResult
