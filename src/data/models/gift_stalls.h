#pragma once

#include "data/store/abs_data_model.h"
#include "data/store/db_list.h"

struct cfbt_Gift;

/// The stored state of one offered gift.
struct GiftData {
  int id = 0;
  /// The day of the year when it was last started.
  int day = 0;
  bool isBuy = false;
  /// Pop-ups left.
  int nPop = 0;
  /// The end of its offer period; untouched for an offer without one.
  DateTime timer;

  void Init(const cfbt_Gift& cfg);
  RECORD(GiftData, id, day, isBuy, nPop, timer)
};

namespace DataCenter {

/// The gift offers: the price tier, which gift each button shows, and a record per gift. All of
/// it but the purchases in flight stays on the device.
class IGiftStalls : public AbsDataModel {
 public:
  using IntMap = OrderedMap<std::string, int>;
  using GiftMap = OrderedMap<std::string, GiftData>;
  using TextMap = OrderedMap<std::string, std::string>;
  static constexpr DBValueType kLocal{DBStoreType::Save, DBPutType::Local};
  static constexpr FieldTag kTags[] = {
      {"stalls", kLocal},
      {"refreshTime", kLocal},
      {"buyCount", kLocal},
      {"showGiftButtonData", kLocal},
      {"showGiftButtonTypeData", kLocal},
      {"recordGiftData", kLocal},
      {"giftTypeIndexData", kLocal},
      {"giftUnlockData", kLocal},
      {"giftBuyData", kLocal},
  };

  IGiftStalls();
  void InitData() override;

  DB_PROP(int, stalls, Stalls)
  DB_PROP(DateTime, refreshTime, RefreshTime)
  void SaveRefreshTime() { Save("refreshTime", refreshTime); }
  DB_PROP(int, buyCount, BuyCount)
  DB_MAP(IntMap, showGiftButtonData, ShowGiftButtonData, std::string)
  DB_MAP(IntMap, showGiftButtonTypeData, ShowGiftButtonTypeData, std::string)
  DB_MAP(GiftMap, recordGiftData, RecordGiftData, std::string)
  DB_MAP(IntMap, giftTypeIndexData, GiftTypeIndexData, std::string)
  DB_MAP(IntMap, giftUnlockData, GiftUnlockData, std::string)
  DB_MAP(TextMap, giftBuyData, GiftBuyData, std::string)

  /// Store rows of purchases that have started and not yet ended.
  DBList<int> RecordStoreIndexData;

 protected:
  int stalls;
  DateTime refreshTime;
  int buyCount;
  IntMap showGiftButtonData;
  IntMap showGiftButtonTypeData;
  std::vector<int> recordStoreIndexData;
  GiftMap recordGiftData;
  IntMap giftTypeIndexData;
  IntMap giftUnlockData;
  TextMap giftBuyData;

  DB_FIELDS(IGiftStalls, stalls, refreshTime, buyCount, showGiftButtonData, showGiftButtonTypeData,
            recordStoreIndexData, recordGiftData, giftTypeIndexData, giftUnlockData, giftBuyData)
};

class GiftStalls final : public IGiftStalls {
 public:
  static constexpr const char* kName = "GiftStalls";
  using IGiftStalls::SetRefreshTime;

  // The tier: it starts at the configured default, steps up after enough purchases and down when
  // its time runs out, within the configured range.
  int GetStalls();
  void SetStalls(int value);
  void CheckDownStalls();
  void SetRefreshTime();
  void AddBuyCount();
  bool CheckUpStalls();

  // Slots, rotation and purchases.
  int GetShowGiftButtonDataByIndex(int index) const;
  int GetShowButtonTypeDataByIndex(int index) const;
  void SetShowGiftButtonDataByIndex(int index, int value);
  void SetShowGiftButtonTypeDataByIndex(int index, int value);
  /// -1 when the trigger type has none.
  int GetGiftTypeIndexData(int type) const;
  int GetGiftUnlockData(int giftId) const;
  void AddGiftBuyData(int giftId, int storeIndex);
  void RemoveGiftBuyData(int giftId);
  void AddRecordStoreIndex(int storeIndex);
  bool IsRecordStoreIndex(int storeIndex) const;
  void RemoveStoreIndex(int index);

  // Gift records.
  GiftData* GetGiftDataById(int id);
  void SetGiftDataById(int id, const GiftData& data);
  GiftData& AddGiftData(const cfbt_Gift& cfg);
  /// The record, started again when its offer is due again; none without a record.
  GiftData* FindAndRefresh(const cfbt_Gift& cfg);
  /// Whether the gift, or the one it is associated with, was bought. -2 looks the association up.
  bool IsAssociationBuy(const GiftData* data, int association_id);
  void SetGiftDataBuy(const cfbt_Gift& cfg);
  void SetGiftDataPop(const cfbt_Gift& cfg);

 private:
  void _ApplyStalls(int tier);
  /// The current tier's entry of a "|"-separated list; none, and an error log, without one.
  std::optional<int> TierEntry(const std::string& list, const char* what) const;
};

}  // namespace DataCenter
