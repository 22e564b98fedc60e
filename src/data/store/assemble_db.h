#pragma once

#include <memory>
#include <typeindex>

#include "data/store/field_table.h"
#include "engine/motion/tween.h"

namespace DataCenter {

class AbsDispatchServlet;

/// The store of one profile model: its local copy field by field, its upload queue and the merge
/// of server copies. It owns the model for the whole run and never replaces it.
class IAssembleDB {
 public:
  using Maker = std::function<std::unique_ptr<AbsDataModel>()>;

  IAssembleDB(AbsDispatchServlet& dispatch, std::string name, FieldTable table, Maker make);
  virtual ~IAssembleDB();
  IAssembleDB(const IAssembleDB&) = delete;
  IAssembleDB& operator=(const IAssembleDB&) = delete;

  const std::string& GetName() const { return _sDBName; }
  /// The class of the model.
  virtual std::type_index GetClsType() const = 0;
  AbsDataModel& GetData() { return *_data; }
  const FieldTable& Fields() const { return _fields; }
  /// A fresh model with its defaults that belongs to no store.
  std::unique_ptr<AbsDataModel> Create() const;
  /// The model's JSON form: its persisted fields by name.
  Json ToJson(const AbsDataModel& model) const;
  /// A fresh model with the members of `json` laid over its defaults. Throws JsonError.
  std::unique_ptr<AbsDataModel> Parse(const Json& json) const;

  // Local copies.
  void InitLocalData();
  void ReadLocalData();
  void DelLocalData();
  void WriteLocalData();
  /// One field from its local key, or to it whatever its tags.
  void ReadValue(const std::string& key);
  void Write(const std::string& key);
  /// Reads back the fields that survive a clearing of the profile.
  void ReadPermanentData();

  // Changes.
  void Save(const std::string& key, const Json& value);
  /// Ignores the tags: stored under the whole key and queued.
  void SaveForced(const std::string& key, const Json& value);
  /// Queues every uploaded field whole.
  void UploadDataAllToRemote();

  // Server copies.
  /// `sBody` with the changes that the server has not accepted yet laid over it.
  std::string GetRemoteDataToString(const std::string& sBody) const;
  /// Throws JsonError when the merged copy does not read as the model.
  void ReadRemoteData(const std::string& sBody);
  /// Takes the uploaded fields of `model`, a model of this store's type.
  void SetData(const AbsDataModel& model);

  // The upload queue.
  void InitQueueDispatch(const std::string& userid);
  void DequeueEnabled();
  void DequeueDisable();
  const std::vector<DataInfo>& Queue() const { return _queueDispatch; }
  bool IsIdle() const { return !_bOpenDequeue; }
  /// Nothing is waiting to be sent, nor being sent.
  bool IsSettled() const {
    return IsIdle() && !_bSending && _dataCache.empty() && _queueDispatch.empty();
  }

 private:
  const FieldInfo* FindField(std::string_view name) const;
  std::string LocalKey(const std::string& key) const { return _sDBName + "." + key; }
  void WriteField(const FieldInfo& field);
  void Cache(const std::string& key, const Json& value);
  void Send();
  void _Debounced();
  void _Dequeue();
  void _Completed(bool success);
  std::string QueueKey() const;
  void StoreQueue();

  std::string _sDBName;
  FieldTable _fields;
  Maker _make;
  std::unique_ptr<AbsDataModel> _data;
  AbsDispatchServlet& _pAbsDispatch;
  ChangeSet _dataCache;

  std::string _sUserId;
  std::vector<DataInfo> _queueDispatch;
  /// The first change set is being sent or waits for its retry, so nothing merges into it.
  bool _bCurDispatch = false;
  int _curRequest = 0;
  /// Numbers the sends, so that the answer of an aborted one is ignored.
  int _nAttempt = 0;
  bool _bSending = false;
  bool _bOpenDequeue = false;
  Tween _sendTimer;
  Tween _retryTimer;
};

/// The store of model class T.
template <class T>
class AssembleDB final : public IAssembleDB {
 public:
  AssembleDB(AbsDispatchServlet& dispatch, std::string name)
      : IAssembleDB(dispatch, std::move(name), MakeFieldTable<T>(),
                    [] { return std::make_unique<T>(); }) {}

  std::type_index GetClsType() const override { return typeid(T); }
  T& Data() { return static_cast<T&>(GetData()); }
};

}  // namespace DataCenter
