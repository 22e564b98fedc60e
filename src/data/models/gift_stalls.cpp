/*
 * Keeps the player's gift tier and a record for each gift offered. Purchases move the tier up and
 * a passed refresh time moves it down, both through SetStalls, which resets the buy count, refresh
 * time and type indexes when the tier really changes. No timer runs here: the step down waits for
 * a call to GetStalls or CheckDownStalls. Gift records are keyed by the id as text, and methods
 * that change one in place store it again through SetGiftDataById.
 */
#include "data/models/gift_stalls.h"

#include <charconv>

#include "data/config/const_tables.h"
#include "data/config/data_cfg.h"

namespace {

// Counts from 1: 1 February lies 31 days after 1 January, so it gives 32.
int DayOfYear(DateTime when) { return (when.Date() - DateTime(when.Year(), 1, 1)).Days() + 1; }

/// The numbers of a "|"-separated text; none when any part is no number.
std::optional<std::vector<int>> Numbers(const std::string& text) {
  std::vector<int> numbers;
  size_t start = 0;
  while (true) {
    // After the last separator find gives npos, which min cuts to the length. In "24|48" the parts
    // end at 2 and 5; 5 is the size, so {24, 48} is returned.
    const size_t end = std::min(text.find('|', start), text.size());
    int number = 0;
    const auto [stop, error] = std::from_chars(text.data() + start, text.data() + end, number);
    // The number must fill its part: "12h" stops early and an empty part is an error, and either
    // one voids the whole list.
    if (error != std::errc() || stop != text.data() + end) return std::nullopt;
    numbers.push_back(number);
    if (end == text.size()) return numbers;
    start = end + 1;
  }
}

}  // namespace

void GiftData::Init(const cfbt_Gift& cfg) {
  id = cfg.id;
  day = DayOfYear(DateTime::Now());
  isBuy = false;
  nPop = cfg.popCycle;
  // With -1 the timer keeps the value it had, also when an old record is started anew.
  if (cfg.continueTime != -1) timer = DateTime::Now().AddHours(cfg.continueTime);
}

namespace DataCenter {

IGiftStalls::IGiftStalls() {
  DB_BIND_LIST(recordStoreIndexData, RecordStoreIndexData);
  IGiftStalls::InitData();
}

void IGiftStalls::InitData() {
  stalls = buyCount = 0;
  refreshTime = DateTime::Now();
  showGiftButtonData = showGiftButtonTypeData = giftTypeIndexData = giftUnlockData = {};
  recordStoreIndexData = {};
  recordGiftData = {};
  giftBuyData = {};
}

int GiftStalls::GetStalls() {
  // 0 is what InitData leaves, a tier not yet chosen. Any other tier is first checked for a step
  // down, so this getter can change and save data.
  if (stalls == 0)
    SetStalls(gift_const::stallsDefault);
  else
    CheckDownStalls();
  return stalls;
}

void GiftStalls::SetStalls(int value) {
  const int min = gift_const::stallsMin, max = gift_const::stallsMax;
  if (min == 0 || max == 0) {
    Log::Error("The gift tiers have no range");
    return;
  }
  // clamp requires a lower bound no greater than the upper one, which the inner max ensures.
  const int tier = std::clamp(value, min, std::max(min, max));
  // Also met at the lowest tier, where a step down is clamped back: the buy count and refresh time
  // then stay.
  if (tier == stalls) return;
  Log::Info(fmt::format("重置礼包档位、刷新时间、购买次数 stalls:{}", value));
  _ApplyStalls(tier);
}

void GiftStalls::_ApplyStalls(int tier) {
  // Must come first, since SetRefreshTime looks up the hours by the new tier. The base setter is
  // named because this class's own would call back into this method.
  IGiftStalls::SetStalls(tier);
  SetBuyCount(0);
  SetRefreshTime();
  giftTypeIndexData.clear();
  SaveGiftTypeIndexData();
}

void GiftStalls::CheckDownStalls() {
  // One tier at most per call, however long ago the time passed.
  if (DateTime::Now() > refreshTime) SetStalls(stalls - 1);
}

std::optional<int> GiftStalls::TierEntry(const std::string& list, const char* what) const {
  const std::optional<std::vector<int>> entries = Numbers(list);
  // Tiers count from 1, so tier 2 in "24|48|72" gives 48; tier 0 or 4 has no entry.
  if (!entries || stalls < 1 || stalls > static_cast<int>(entries->size())) {
    Log::Error(fmt::format("The gift tier {} has no entry in {}", stalls, what));
    return std::nullopt;
  }
  return (*entries)[stalls - 1];
}

void GiftStalls::SetRefreshTime() {
  // Without an entry the old refresh time stays.
  if (const std::optional<int> hours = TierEntry(gift_const::stallsDownTime, "stallsDownTime"))
    SetRefreshTime(DateTime::Now().AddHours(*hours));
}

void GiftStalls::AddBuyCount() {
  SetBuyCount(buyCount + 1);
  if (!CheckUpStalls()) SetRefreshTime();
}

bool GiftStalls::CheckUpStalls() {
  const std::optional<int> need = TierEntry(gift_const::stallsUpCondition, "stallsUpCondition");
  // Reaching the number is enough: with a need of 3, the third purchase passes.
  if (!need || buyCount < *need) return false;
  SetStalls(stalls + 1);
  return true;
}

int GiftStalls::GetShowGiftButtonDataByIndex(int index) const {
  const int* found = showGiftButtonData.Find(std::to_string(index));
  return found ? *found : 0;
}

int GiftStalls::GetShowButtonTypeDataByIndex(int index) const {
  const int* found = showGiftButtonTypeData.Find(std::to_string(index));
  return found ? *found : 0;
}

void GiftStalls::SetShowGiftButtonDataByIndex(int index, int value) {
  SetShowGiftButtonData(std::to_string(index), value);
}

void GiftStalls::SetShowGiftButtonTypeDataByIndex(int index, int value) {
  SetShowGiftButtonTypeData(std::to_string(index), value);
}

int GiftStalls::GetGiftTypeIndexData(int type) const {
  const int* found = giftTypeIndexData.Find(std::to_string(type));
  // A missing entry gives -1 here, where the lookups around it give 0.
  return found ? *found : -1;
}

int GiftStalls::GetGiftUnlockData(int giftId) const {
  const int* found = giftUnlockData.Find(std::to_string(giftId));
  return found ? *found : 0;
}

void GiftStalls::AddGiftBuyData(int giftId, int storeIndex) {
  const std::string key = std::to_string(giftId);
  const std::string* bought = giftBuyData.Find(key);
  // Appends without looking for duplicates: a gift holding "3" becomes "3,5" after index 5.
  SetGiftBuyData(key,
                 bought ? *bought + "," + std::to_string(storeIndex) : std::to_string(storeIndex));
}

void GiftStalls::RemoveGiftBuyData(int giftId) {
  giftBuyData.erase(std::to_string(giftId));
  SaveGiftBuyData();
}

void GiftStalls::AddRecordStoreIndex(int storeIndex) {
  // Makes the list behave as a set, so one Remove is enough to forget an index.
  if (!RecordStoreIndexData.Contains(storeIndex)) RecordStoreIndexData.Add(storeIndex, true);
}

bool GiftStalls::IsRecordStoreIndex(int storeIndex) const {
  return RecordStoreIndexData.Contains(storeIndex);
}

void GiftStalls::RemoveStoreIndex(int index) { RecordStoreIndexData.Remove(index, true); }

GiftData* GiftStalls::GetGiftDataById(int id) { return recordGiftData.Find(std::to_string(id)); }

void GiftStalls::SetGiftDataById(int id, const GiftData& data) {
  SetRecordGiftData(std::to_string(id), data);
}

GiftData& GiftStalls::AddGiftData(const cfbt_Gift& cfg) {
  GiftData data;
  data.Init(cfg);
  SetGiftDataById(cfg.id, data);
  // Returns the stored record, not the local one; a record already held under this id has been
  // replaced.
  return *GetGiftDataById(cfg.id);
}

GiftData* GiftStalls::FindAndRefresh(const cfbt_Gift& cfg) {
  GiftData* record = GetGiftDataById(cfg.id);
  if (!record) return nullptr;
  const bool bought = IsAssociationBuy(record, cfg.associationId);
  // A gift that does not loop keeps its first record, and a buy-once gift keeps it after a
  // purchase, its own or its associate's.
  if (!cfg.isLoop || (cfg.isOnceBuy && bought)) return record;
  // A timed record is renewed only when its timer has run out and the day differs. One begun at
  // 08:00 for two hours therefore stays, expired, until the next day.
  if (cfg.continueTime != -1 &&
      (record->timer > DateTime::Now() || record->day == DayOfYear(DateTime::Now())))
    return record;
  record->Init(cfg);
  SetGiftDataById(cfg.id, *record);
  return GetGiftDataById(cfg.id);
}

bool GiftStalls::IsAssociationBuy(const GiftData* data, int association_id) {
  if (!data) return false;
  // -2 asks for the association to be looked up by the record's id. If no row matches it becomes
  // -1, which leaves only the record's own purchase to count.
  if (association_id == -2) {
    association_id = -1;
    for (const cfbt_Gift& row : DataCfg::cfbt_Gifts)
      if (row.id == data->id) {
        association_id = row.associationId;
        break;
      }
  }
  if (association_id == -1 || data->isBuy) return data->isBuy;
  // Goes one step only: the associate's own flag counts, not that of a further associate.
  const GiftData* associated = GetGiftDataById(association_id);
  return associated && associated->isBuy;
}

void GiftStalls::SetGiftDataBuy(const cfbt_Gift& cfg) {
  GiftData* record = GetGiftDataById(cfg.id);
  if (!record) return Log::Error(fmt::format("The gift {} has no record to buy", cfg.id));
  record->isBuy = true;
  SetGiftDataById(cfg.id, *record);
}

void GiftStalls::SetGiftDataPop(const cfbt_Gift& cfg) {
  GiftData* record = GetGiftDataById(cfg.id);
  if (!record) return Log::Error(fmt::format("The gift {} has no record to pop", cfg.id));
  // Stops at 0, so further pops cannot make the count negative.
  if (record->nPop > 0) --record->nPop;
  SetGiftDataById(cfg.id, *record);
}

}  // namespace DataCenter
