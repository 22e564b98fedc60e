#pragma once

#include "platform/reflect.h"

/// Gold and the props. The member names are the wallet's keys and the suffix of "Update" events.
enum class PropID {
  Money = 0,
  Refresh = 1,
  Hint = 2,
  Atlas = 3,
  ExeAd = 4,
  Theme = 5,
  MagicStick = 6,
  PVPTicket = 7,
  /// In a reward, the count of these three holds the id of a frame, an avatar part or a background.
  HeadFrame = 8,
  HeadInfo = 9,
  Bg = 10,
};
ENUM_NAMES(PropID, Money, Refresh, Hint, Atlas, ExeAd, Theme, MagicStick, PVPTicket, HeadFrame,
           HeadInfo, Bg)

/// Where a product is offered: a store row's `sType`.
enum class BuySpotType {
  None = 0,
  Stores = 1,
  Pig = 2,
  GiftPop = 3,
  Subscription = 4,
  BattleToken = 5,
  BuyProp = 6,
  BuyPropTips = 7,
};
ENUM_NAMES(BuySpotType, None, Stores, Pig, GiftPop, Subscription, BattleToken, BuyProp, BuyPropTips)

/// The kind of a product: a store row's `gType`. The single props are 10 + their PropID.
enum class GiftType {
  Big = 0,
  Small = 1,
  Ads = 2,
  Pig = 3,
  GiftPop = 4,
  Subscription = 5,
  BattleToken = 6,
  Refresh = 11,
  Hint = 12,
  Atlas = 13,
  MagicStick = 16,
};
ENUM_NAMES(GiftType, Big, Small, Ads, Pig, GiftPop, Subscription, BattleToken, Refresh, Hint, Atlas,
           MagicStick)
