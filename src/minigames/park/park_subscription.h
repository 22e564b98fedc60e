#pragma once

/// What the subscription gives in the park. The subscription's manager is not part of the game
/// yet, so nobody is subscribed; this is the one place that will ask it.
namespace ParkSubscription {

inline bool Subscribed() { return false; }
/// The value of the unlimited-energy benefit: above 0 for a subscriber who has it.
inline int InfinitePhysical() { return 0; }

}  // namespace ParkSubscription
