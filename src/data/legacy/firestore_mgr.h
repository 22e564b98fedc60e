#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "data/legacy/legacy_models.h"
#include "platform/json_record.h"

namespace DataCenter {
class AbsDataModel;
class IAssembleDB;
}  // namespace DataCenter

namespace DataFirestore {

/// The collections of the older cloud store, in the order the reader keeps them.
namespace DBNames {
inline const std::string Accounts = "accounts";
inline const std::string Users = "users";
inline const std::string Tasks = "tasks";
inline const std::string Challenges = "challenges";
inline const std::string StarMaps = "starmaps";
inline const std::string Others = "others";
inline const std::string AmusementParks = "parks";
inline const std::string Backpacks = "backpacks";
inline const std::string AchievementUsers = "achievement_users";
inline const std::string AchievementChallenges = "achievement_challenges";
inline const std::string AchievementParks = "achievement_parks";
}  // namespace DBNames

/// One legacy document.
class IDBAssembleBase {
 public:
  explicit IDBAssembleBase(std::string name) : sDBName(std::move(name)) {}
  virtual ~IDBAssembleBase() = default;

  virtual void InitData() = 0;
  virtual void ReadLocalData() = 0;
  /// Lays a document over the defaults, then repairs it. Throws JsonError.
  virtual void SetOnlineData(const std::string& sjson) = 0;
  virtual Json ToJson() const = 0;

  const std::string sDBName;
};

template <class T>
class DBAssemble final : public IDBAssembleBase {
 public:
  using IDBAssembleBase::IDBAssembleBase;

  T& D() { return _data; }
  void InitData() override { _data.InitData(); }
  void ReadLocalData() override { _data.ReadLocalData(); }
  void SetOnlineData(const std::string& sjson) override;
  Json ToJson() const override { return platform::ToJson(_data); }

 private:
  T _data;
};

/// Reads the profile of an older version, from the cloud documents of the signed-in cloud user
/// or else from the older preference keys, and moves it into the data-center models once.
class FirestoreMgr final {
 public:
  enum class Found {
    Nothing,
    /// It is in the legacy objects now.
    Older,
    /// A document could not be read: nothing may be taken, and the next start tries again.
    Failed,
  };
  using UserInfo = std::optional<std::array<std::string, 2>>;
  using DocAnswer = std::function<void(const std::optional<std::string>&, const std::string&)>;

  void InitData(std::function<void(Found)> callback);
  /// Copies the legacy objects into the live models, wipes the older keys and stores the models.
  void SwitchToDataCenter();

  /// None turns the cloud reads off.
  void SetUserID(const UserInfo& sInfo);
  void SetLoginState();
  const std::string& sUID() const { return _suid; }

  void InitDataAll();
  void ReadLocalData();
  void CheckData();
  /// `callback(true)` once every document has been read, whether or not it exists; false when
  /// any read failed. At once, with true, while cloud reads are off.
  void ReadOnlineData(std::function<void(bool)> callback);
  void ReadDocOne(const std::string& table, DocAnswer callback, bool b_counter);
  /// A legacy document's JSON form; it must exist.
  Json Document(const std::string& name) const { return Find(name)->ToJson(); }
  template <class T>
  DBAssemble<T>& GetDB(const std::string& name) {
    return static_cast<DBAssemble<T>&>(*Find(name));
  }
  /// Each member of `data1` into the namesake field of `model`, of the store's type.
  static void ToDataCenterOne(const Json& data1, const DataCenter::IAssembleDB& store,
                              DataCenter::AbsDataModel& model);

  /// The older login component's download of every document straight into the live models.
  void LoginAfter(const std::string& platform);
  void LoginFinishReadData(const std::optional<std::string>& sjson, const std::string& status);
  void _DownloadDoc(const std::optional<std::string>& sjson);

  /// Nothing in the game writes the older documents; these are kept for tools.
  void WriteDoc(const std::string& tableName, const Json& obj);
  void UpdateDoc(const std::string& tableName, const Json::Object& dict);

  bool bUseLocalStorage = true;

 private:
  template <class T>
  void Create(const std::string& name) {
    _dict_cls.push_back(std::make_unique<DBAssemble<T>>(name));
  }
  IDBAssembleBase* Find(const std::string& name) const;

  std::string _suid;
  std::vector<std::unique_ptr<IDBAssembleBase>> _dict_cls;
  bool _bReadFailed = false;
};

namespace detail {

/// A document over a record's defaults: a map keeps the entries the document lacks, a list
/// gets the document's elements appended, a null clears.
template <class T>
void LayOver(T& record, const Json& document) {
  const Json::Object& members = document.AsObject();
  ForEachField(record, [&]<class Field>(const char* name, Field& field) {
    const Json* member = members.Find(std::string_view(name));
    if (!member) return;
    if (member->IsNull()) {
      field = Field{};
      return;
    }
    // A chain of its own: the branches that an instantiation discards look alike to clang-tidy.
    if constexpr (MapLike<Field>) {
      for (auto& [key, value] : FromJson<Field>(*member)) field[key] = value;
    } else if constexpr (ListLike<Field>) {
      for (auto& item : FromJson<Field>(*member)) field.push_back(item);
    } else {
      field = FromJson<Field>(*member);
    }
  });
}

}  // namespace detail

template <class T>
void DBAssemble<T>::SetOnlineData(const std::string& sjson) {
  T parsed;
  parsed.InitData();
  detail::LayOver(parsed, Json::Parse(sjson));
  parsed.UpdateOnlineData();
  _data = std::move(parsed);
}

}  // namespace DataFirestore
