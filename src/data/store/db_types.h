#pragma once

#include <optional>
#include <string>

#include "framework/prelude.h"
#include "platform/date_time.h"
#include "platform/json.h"

namespace DataCenter {

/// Whether a profile field has a local key of its own, and whether clearing the profile deletes it.
enum class DBStoreType { None = 0, Save = 1, Permanent = 2 };
/// Whether a change to the field goes to the data server, and whether server data replace it.
enum class DBPutType { Local = 0, Remote = 1 };

struct DBValueType {
  DBStoreType kStore = DBStoreType::Save;
  DBPutType kPut = DBPutType::Remote;
};

/// A field whose tags are not Save and Remote. `secret` keeps it in the credential store.
struct FieldTag {
  const char* name;
  DBValueType type;
  bool secret = false;
};

using ChangeSet = OrderedMap<std::string, Json>;

/// The data server's reply envelope, and one queued change set (code 0, no message).
struct DataInfo {
  int code = 0;
  std::optional<std::string> msg;
  ChangeSet data;
  RECORD(DataInfo, code, msg, data)
};

/// Writes `key` last, so that the newest value of a key is also the latest in order.
inline void PutLast(ChangeSet& changes, const std::string& key, Json value) {
  changes.erase(key);
  changes.Append(key, std::move(value));
}

}  // namespace DataCenter
