#pragma once

#include "data/store/db_types.h"
#include "platform/json_record.h"

namespace DataCenter {

class IAssembleDB;

/// The base of every profile model. A model declares its persisted fields, protected, with
/// DB_FIELDS; its accessors save through its store, `Asse`, which a model made by `Create` lacks.
class AbsDataModel {
 public:
  virtual ~AbsDataModel() = default;

  /// Every persisted field back to its default, saving nothing.
  virtual void InitData() = 0;
  // The store calls these right after its own pass over the fields, so that a model can keep the
  // entries of a collection under keys of their own.
  virtual void ReadLocalData() {}
  virtual void DelLocalData() {}
  virtual void WriteLocalData() {}

  IAssembleDB* Asse = nullptr;

 protected:
  /// Records one change through the store; a model without one saves nothing.
  void Save(const std::string& key, const Json& value);
  template <class T>
  void Save(const std::string& key, const T& value) {
    Save(key, ToJson(value));
  }
  void SaveForced(const std::string& key, const Json& value);
};

inline std::string ToJsonKey(const std::string& key) { return key; }
inline std::string ToJsonKey(int key) { return std::to_string(key); }

/// Sets the member `key` of a record from a value of server or queue data. False when the record
/// has no such member or the value does not fit it.
template <class R>
bool SetRecordMember(R& record, const std::string& key, const Json& value) {
  bool done = false;
  ForEachField(record, [&]<class Field>(const char* name, Field& field) {
    if (done || key != name) return;
    try {
      field = FromJson<Field>(value);
      done = true;
    } catch (const JsonError&) {
    }
  });
  return done;
}

}  // namespace DataCenter

/// Lists a model's persisted fields, in declaration order. They are protected members.
#define DB_FIELDS(Type, ...)                            \
 public:                                                \
  using Described = Type;                               \
  BOOST_DESCRIBE_CLASS(Type, (), (), (__VA_ARGS__), ()) \
 protected:

/// A property: `Name()` reads the field, `SetName(value)` assigns and saves it.
#define DB_PROP(Type, field, Name)    \
  Type Name() const { return field; } \
  void Set##Name(const Type& value) { \
    field = value;                    \
    Save(#field, value);              \
  }

/// A map or record field: the property, one entry or member set and saved, and the whole saved.
#define DB_MAP(Type, field, Name, KeyType)                 \
  Type& Name() { return field; }                           \
  void Set##Name(const Type& value) {                      \
    field = value;                                         \
    Save(#field, field);                                   \
  }                                                        \
  template <class V>                                       \
  void Set##Name(const KeyType& key, const V& value) {     \
    field[key] = value;                                    \
    Save(std::string(#field ".") + ToJsonKey(key), value); \
  }                                                        \
  void Save##Name() { Save(#field, field); }

#define DB_RECORD(Type, field, Name)                               \
  Type& Name() { return field; }                                   \
  void Set##Name(const Type& value) {                              \
    field = value;                                                 \
    Save(#field, field);                                           \
  }                                                                \
  void Set##Name(const std::string& key, const Json& value) {      \
    if (!::DataCenter::SetRecordMember(field, key, value)) return; \
    Save(std::string(#field ".") + key, value);                    \
  }                                                                \
  void Save##Name() { Save(#field, field); }
