/*
 * Keeps the main screen's button slots and the pop-up queue in step with the profile, and picks
 * offers by price tier and trigger. GetTriggerMain rebuilds both lists from the saved slots and
 * lets Fill place new offers; TryPopGift then takes from the queue it left. GetGiftCfg makes a
 * separate choice for pop-ups inside a level, from the same records and rotation index.
 * DealBuyGift books a purchase against the button offers and frees the slot once the offer is
 * complete. Both lists hold pointers to rows of the configuration tables, so those rows must
 * outlive them.
 */
#include "economy/gifts/gift_data_mgr.h"

#include <fmt/format.h>

#include "data/config/const_tables.h"
#include "data/config/data_cfg.h"
#include "data/db.h"
#include "data/models/gift_stalls.h"
#include "data/models/other.h"
#include "data/models/user.h"
#include "data/storage.h"
#include "economy/gifts/gift_pop.h"
#include "economy/gifts/gift_rules.h"
#include "economy/store/iap_manager.h"
#include "framework/events/dispatcher_mgr.h"
#include "framework/util/string_extend.h"

namespace {

DataCenter::GiftStalls& Stalls() { return *DB::GiftStalls; }

bool SingleProduct(const cfbt_Gift& cfg) { return cfg.storeIndex.size() == 1; }

std::string Key(int number) { return std::to_string(number); }

}  // namespace

GiftDataMgr& GiftDataMgr::ins() {
  static GiftDataMgr manager;
  return manager;
}

const cfbt_Stores* GiftDataMgr::GetStoreCfgByIndex(int storeIndex) {
  for (const cfbt_Stores& row : DataCfg::cfbt_Storess)
    if (row.index == storeIndex) return &row;
  return nullptr;
}

// An offer of several products is represented by its first one here.
const cfbt_Stores* GiftDataMgr::GetStoreCfg(const cfbt_Gift& cfg) {
  return cfg.storeIndex.empty() ? nullptr : GetStoreCfgByIndex(cfg.storeIndex.front());
}

const cfbt_Gift* GiftDataMgr::GetGiftCfgById(int id) {
  for (const cfbt_Gift& gift : DataCfg::cfbt_Gifts)
    if (gift.id == id) return &gift;
  return nullptr;
}

// An offer of at most one product counts as complete without a look at the profile. Otherwise
// isUnlockAll decides how progress is kept. Without it the saved number is the position of the
// product last bought plus one, so buying the third of three saves 3 and completes the offer. With
// it the saved text lists the store indexes bought, and the offer is complete once that list is as
// long as storeIndex.
bool GiftDataMgr::IsComplete(const cfbt_Gift& cfg) {
  const int products = static_cast<int>(cfg.storeIndex.size());
  if (products <= 1) return true;
  if (!cfg.isUnlockAll) return Stalls().GetGiftUnlockData(cfg.id) >= products;
  const std::string* bought = Stalls().GiftBuyData().Find(Key(cfg.id));
  return bought && static_cast<int>(StringExtend::ToInt(*bought, ',').size()) >= products;
}

std::vector<const cfbt_Gift*> GiftDataMgr::Offers(GiftTriggerType type) const {
  const int tier = Stalls().GetStalls();
  for (const cfbt_GiftStalls& row : DataCfg::cfbt_GiftStallss) {
    if (row.stalls != tier || row.triggerType != static_cast<int>(type)) continue;
    std::vector<const cfbt_Gift*> offers;
    try {
      // An id that the gift table lacks is dropped, so positions count only the offers found, and
      // the saved rotation index refers to these positions.
      for (int id : StringExtend::ToInt(row.giftIds, '|'))
        if (const cfbt_Gift* gift = GetGiftCfgById(id)) offers.push_back(gift);
    } catch (const std::exception&) {
      Log::Error(fmt::format("The offers of tier {} are unreadable: {}", tier, row.giftIds));
    }
    // The first row for the tier and trigger ends the search, even when its ids gave no offers.
    return offers;
  }
  return {};
}

/// Sellable, and its conditions pass.
bool GiftDataMgr::Eligible(const cfbt_Gift& cfg) const {
  // One product without a store row or a price rules out the whole offer.
  for (int index : cfg.storeIndex) {
    const cfbt_Stores* row = GetStoreCfgByIndex(index);
    if (!row || row->price.empty()) return false;
  }
  return !cfg.storeIndex.empty() &&
         GiftRules::PassConditions(cfg, Storage::MaxLevel(), DB::Other->PlayDay(),
                                   DB::User->TotalConsume());
}

// Compares addresses, which works because both pointers lead into the same gift table.
bool GiftDataMgr::OnButton(const cfbt_Gift& cfg) const {
  return std::find(buttonShowGifts.begin(), buttonShowGifts.end(), &cfg) != buttonShowGifts.end();
}

// A saved id of 0 marks a free slot; -1 is returned when all are taken.
int GiftDataMgr::FreeSlot() const {
  for (int slot = 0; slot < gift_const::showButtonNum; ++slot)
    if (Stalls().GetShowGiftButtonDataByIndex(slot) == 0) return slot;
  return -1;
}

// Once the store is up, each call clears out slots whose offers no longer hold, while new offers
// are added only on the first call after isShowPopGift was raised.
void GiftDataMgr::GetTriggerMain() {
  if (!IAPManager::I().IsInitialized()) return;
  buttonShowGifts.clear();
  popGifts.clear();
  const DateTime now = DateTime::Now();
  DataCenter::GiftStalls& stalls = Stalls();
  for (int slot = 0; slot < gift_const::showButtonNum; ++slot) {
    const int id = stalls.GetShowGiftButtonDataByIndex(slot);
    if (id == 0) continue;
    const cfbt_Gift* cfg = GetGiftCfgById(id);
    // The end time is tested on the record as saved; only a slot that passes goes on to
    // FindAndRefresh.
    const GiftData* before = cfg ? stalls.GetGiftDataById(id) : nullptr;
    bool keep = cfg && before && Eligible(*cfg) &&
                (cfg->continueTime == -1 || now < before->timer) &&
                static_cast<int>(buttonShowGifts.size()) < gift_const::showButtonNum;
    const GiftData* record = keep ? stalls.FindAndRefresh(*cfg) : nullptr;
    keep = keep && GiftRules::ButtonWorthy(*cfg, record, now);
    if (!keep) {
      // Also a slot whose offer the table no longer has.
      stalls.SetShowGiftButtonDataByIndex(slot, 0);
      stalls.SetShowGiftButtonTypeDataByIndex(slot, 0);
      continue;
    }
    buttonShowGifts.push_back(cfg);
    // An offer with a record stays out of the queue only when nPop is exactly 0.
    if (!record || record->nPop != 0) popGifts.push_back(cfg);
  }
  if (!isShowPopGift) return;
  isShowPopGift = false;
  const int buttons = gift_const::showButtonNum;
  // At most one free place goes to a Cheap offer, and then up to two to Expensive ones. With a
  // Cheap offer already on a button and two slots free, n stays 1, so a single Expensive offer can
  // be added.
  int n = std::clamp(buttons - static_cast<int>(buttonShowGifts.size()), 0, 1);
  bool hasCheap = false;
  for (int slot = 0; slot < buttons; ++slot)
    hasCheap = hasCheap || (stalls.GetShowGiftButtonDataByIndex(slot) != 0 &&
                            stalls.GetShowButtonTypeDataByIndex(slot) ==
                                static_cast<int>(GiftTriggerType::Cheap));
  if (!hasCheap) {
    Fill(GiftTriggerType::Cheap, n);
    n = std::clamp(buttons - static_cast<int>(buttonShowGifts.size()), 0, 2);
  }
  Fill(GiftTriggerType::Expensive, n);
}

// Places up to n offers of the trigger, but stops at the first that still has a pop-up to show, so
// a call adds at most one entry to popGifts. For the same reason a Cheap offer queued first keeps
// the Expensive round from placing any.
void GiftDataMgr::Fill(GiftTriggerType type, int n) {
  if (n == 0 || !popGifts.empty()) return;
  DataCenter::GiftStalls& stalls = Stalls();
  const DateTime now = DateTime::Now();
  const std::vector<const cfbt_Gift*> offers = Offers(type);
  const int trigger = static_cast<int>(type);
  int placed = 0;
  for (int position :
       GiftRules::Rotation(static_cast<int>(offers.size()), stalls.GetGiftTypeIndexData(trigger))) {
    const cfbt_Gift& cfg = *offers[position];
    if (OnButton(cfg) || !Eligible(cfg) || !GiftRules::InWindows(cfg, now)) continue;
    GiftData* record = stalls.FindAndRefresh(cfg);
    if (!GiftRules::ButtonWorthy(cfg, record, now)) continue;
    const int slot = FreeSlot();
    if (slot < 0) break;
    stalls.SetShowGiftButtonDataByIndex(slot, cfg.id);
    stalls.SetShowGiftButtonTypeDataByIndex(slot, trigger);
    if (!record || record->nPop != 0) popGifts.push_back(&cfg);
    // The record is added only after a slot was found, so an offer passed over for want of room
    // gets none.
    if (!record) stalls.AddGiftData(cfg);
    stalls.SetGiftTypeIndexData(Key(trigger), position);
    // A new placement starts with no purchase progress; otherwise products bought in an earlier
    // run of the offer would still count towards IsComplete.
    if (cfg.isUnlockAll)
      stalls.RemoveGiftBuyData(cfg.id);
    else
      stalls.SetGiftUnlockData(Key(cfg.id), 0);
    buttonShowGifts.push_back(&cfg);
    if (!popGifts.empty() || ++placed == n) break;
  }
}

bool GiftDataMgr::TryPopGift() {
  if (popGifts.empty()) return false;
  // This refers to the table row and not to the queue's element, so it survives the erase.
  const cfbt_Gift& cfg = *popGifts.front();
  popGifts.erase(popGifts.begin());
  Stalls().SetGiftDataPop(cfg);
  if (SingleProduct(cfg))
    GiftPop::pop(true, cfg, Stalls().GetGiftDataById(cfg.id), GetStoreCfg(cfg));
  return true;
}

bool GiftDataMgr::GetGiftCfg(GiftTriggerType type, const cfbt_Gift*& gift,
                             const cfbt_Stores*& storeCfg) {
  gift = nullptr;
  storeCfg = nullptr;
  if (!IAPManager::I().IsInitialized()) return false;
  DataCenter::GiftStalls& stalls = Stalls();
  const DateTime now = DateTime::Now();
  const std::vector<const cfbt_Gift*> offers = Offers(type);
  const int trigger = static_cast<int>(type);
  for (int position :
       GiftRules::Rotation(static_cast<int>(offers.size()), stalls.GetGiftTypeIndexData(trigger))) {
    const cfbt_Gift& cfg = *offers[position];
    if (!Eligible(cfg) || !GiftRules::InWindows(cfg, now)) continue;
    GiftData* record = stalls.FindAndRefresh(cfg);
    // Unlike Fill, this creates the record before the test, so even an offer tried for the first
    // time is judged by its nPop and end time.
    if (!record) record = &stalls.AddGiftData(cfg);
    if (!GiftRules::PopWorthy(cfg, record, now)) continue;
    stalls.SetGiftDataPop(cfg);
    stalls.SetGiftTypeIndexData(Key(trigger), position);
    gift = &cfg;
    storeCfg = GetStoreCfg(cfg);
    if (!storeCfg) Log::Error(fmt::format("gift data error, no find store cfg {}", cfg.id));
    return storeCfg != nullptr;
  }
  return false;
}

bool GiftDataMgr::TryPopGiftImmediately(GiftTriggerType k_type, Action<> callback, bool isPause) {
  const cfbt_Gift* chosen = nullptr;
  const cfbt_Stores* storeCfg = nullptr;
  GetGiftCfg(k_type, chosen, storeCfg);
  // No view shows an offer of several products, so nothing may wait on one.
  if (!chosen || !SingleProduct(*chosen)) {
    callback();
    return false;
  }
  if (isPause) DispatcherMgr::Emit("PauseGame", true);
  GiftPop* pop = GiftPop::pop(false, *chosen, Stalls().GetGiftDataById(chosen->id), storeCfg);
  // The game may be paused by now, so this must run on both paths: later through func_close, or at
  // once when pop() opened nothing. Otherwise the game would stay paused and the caller would wait
  // for good.
  const Action<> done = [isPause, callback] {
    if (isPause) DispatcherMgr::Emit("PauseGame", false);
    callback();
  };
  if (pop)
    pop->func_close = done;
  else
    done();
  return true;
}

// Credits the first button offer that contains the product; a product on no button changes nothing
// here. For storeIndex {11, 12, 13} without isUnlockAll, buying 12 gives position 1 and saves 2,
// which is short of 3, so the offer keeps its button.
void GiftDataMgr::DealBuyGift(const cfbt_Stores& storeCfg) {
  for (const cfbt_Gift* cfg : buttonShowGifts) {
    const auto at = std::find(cfg->storeIndex.begin(), cfg->storeIndex.end(), storeCfg.index);
    if (at == cfg->storeIndex.end()) continue;
    const int position = static_cast<int>(at - cfg->storeIndex.begin());
    const int products = static_cast<int>(cfg->storeIndex.size());
    // Finish erases from the vector being looped over, so the loop must end with it; the return
    // after the second Finish serves the same end.
    if (products == 1) return Finish(*cfg);
    if (cfg->isUnlockAll) {
      Stalls().AddGiftBuyData(cfg->id, storeCfg.index);
    } else {
      Stalls().SetGiftUnlockData(Key(cfg->id), position + 1);
    }
    const cfbt_Gift& found = *cfg;
    if (IsComplete(found)) Finish(found);
    return RaiseTierDirectly(storeCfg);
  }
}

void GiftDataMgr::Finish(const cfbt_Gift& cfg) {
  DataCenter::GiftStalls& stalls = Stalls();
  stalls.SetGiftDataBuy(cfg);
  ResetShowGiftButtonData(cfg.id);
  std::erase(buttonShowGifts, &cfg);
}

void GiftDataMgr::ResetShowGiftButtonData(int id) {
  DataCenter::GiftStalls& stalls = Stalls();
  for (int slot = 0; slot < gift_const::showButtonNum; ++slot)
    if (stalls.GetShowGiftButtonDataByIndex(slot) == id) {
      stalls.SetShowGiftButtonDataByIndex(slot, 0);
      stalls.SetShowGiftButtonTypeDataByIndex(slot, 0);
    }
}

// Each row holds a price limit and a tier. The first row whose limit lies strictly below the price
// and whose tier is above the current one is taken, so the tier never falls and the order of the
// rows matters. With a row {10, 3} and tier 2, a price of 10 changes nothing, while 10.99 raises
// the tier to 3.
void GiftDataMgr::RaiseTierDirectly(const cfbt_Stores& storeCfg) {
  DataCenter::GiftStalls& stalls = Stalls();
  for (const std::vector<int>& row : gift_const::stallsUpDirectly) {
    if (row.size() < 2) continue;
    if (static_cast<float>(row[0]) < storeCfg.usd && row[1] > stalls.GetStalls())
      return stalls.SetStalls(row[1]);
  }
}
