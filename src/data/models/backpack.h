#pragma once

#include "data/store/abs_data_model.h"

namespace DataCenter {

using CountMap = OrderedMap<std::string, int>;

/// The wallet: the count of gold and of each prop, by the prop's name. Each entry has a key of
/// its own, "Backpack.prop." + name.
class IBackpack : public AbsDataModel {
 public:
  static constexpr FieldTag kTags[] = {{"prop", {DBStoreType::None, DBPutType::Remote}}};

  IBackpack() { IBackpack::InitData(); }
  void InitData() override;

  CountMap& Prop() { return prop; }
  /// Assigns only: the entries are saved one by one.
  void SetProp(CountMap value) { prop = std::move(value); }

 protected:
  CountMap prop;

  DB_FIELDS(IBackpack, prop)
};

class Backpack final : public IBackpack {
 public:
  static constexpr const char* kName = "Backpack";
  using IBackpack::SetProp;

  /// Stored at once and, while signed in, queued; no bound and no event.
  void SetProp(const std::string& key, int value);

  void ReadLocalData() override;
  void WriteLocalData() override;
  void DelLocalData() override;
};

}  // namespace DataCenter
