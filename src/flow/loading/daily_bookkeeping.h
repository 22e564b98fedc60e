#pragma once

/// What the loading screen settles once a launch: the first-day mark, the days played, the daily
/// allowances at the first launch of a calendar day, and the launch's analytics.
namespace DailyBookkeeping {

void Run();

}  // namespace DailyBookkeeping
