#pragma once

#include "framework/prelude.h"

struct cfbt_Gift;
struct cfbt_Stores;
struct GiftData;

/// Why a gift offer pops up.
enum class GiftTriggerType {
  Gold = 1,
  Cheap = 2,
  Expensive = 3,
  CommonProp = 4,
  ImmeTrotting = 5,
  RefreshProp = 6,
  HintProp = 7,
  AtlasProp = 8,
  MagicStickProp = 9,
};

/// Chooses the gift offers: the main screen's offer buttons, the offer that pops up when the main
/// menu opens, and the one that pops up in a level when gold or a prop runs out. What it chooses
/// depends on the price tier and each offer's record, which the profile keeps.
class GiftDataMgr final {
 public:
  static GiftDataMgr& ins();

  /// Recomputes the button offers and the pop-up queue; nothing before the store is up.
  void GetTriggerMain();
  bool TryPopGift();
  /// Pops an offer of the trigger, and runs `callback` once it is done with; false, with
  /// `callback` run at once, when there is no single-product offer to show.
  bool TryPopGiftImmediately(GiftTriggerType k_type, Action<> callback, bool isPause);
  /// The in-level choice of the trigger without showing it: uses one of the offer's pops. False
  /// when there is none, or its store row is missing.
  bool GetGiftCfg(GiftTriggerType type, const cfbt_Gift*& gift, const cfbt_Stores*& storeCfg);
  void DealBuyGift(const cfbt_Stores& storeCfg);
  /// Frees every button slot that holds the offer.
  void ResetShowGiftButtonData(int id);
  void ResetShowPopStatus(bool bShow) { isShowPopGift = bShow; }

  static const cfbt_Stores* GetStoreCfgByIndex(int storeIndex);
  static const cfbt_Stores* GetStoreCfg(const cfbt_Gift& cfg);
  static const cfbt_Gift* GetGiftCfgById(int id);
  /// Whether every product of the offer has been bought.
  static bool IsComplete(const cfbt_Gift& cfg);

  std::vector<const cfbt_Gift*> buttonShowGifts;
  std::vector<const cfbt_Gift*> popGifts;
  bool isShowPopGift = true;

 private:
  std::vector<const cfbt_Gift*> Offers(GiftTriggerType type) const;
  bool Eligible(const cfbt_Gift& cfg) const;
  bool OnButton(const cfbt_Gift& cfg) const;
  int FreeSlot() const;
  void Fill(GiftTriggerType type, int n);
  void Finish(const cfbt_Gift& cfg);
  void RaiseTierDirectly(const cfbt_Stores& storeCfg);
};
