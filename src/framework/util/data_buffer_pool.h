#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/action.h"
#include "framework/util/string_extend.h"
#include "platform/json_record.h"
#include "platform/ordered_map.h"

/// Changes to a record, queued by a dotted path of field names and applied together by Save.
/// "a.b.c" is field c of the record in field b of the record in field a; "a.b.|List<int>-3" is
/// entry 3 of the list of whole numbers in field b of a. A path whose middle names no field, an
/// entry outside its list or a value of the wrong kind throws from Save; what was applied before
/// stays, and the queue stays too. A missing last field is skipped.
template <class T>
class DataBufferPool final {
 public:
  explicit DataBufferPool(std::string name) : _name(std::move(name)) {}

  void SetRoot(T& _root) { root = &_root; }
  void Add(const std::string& key, platform::Json value, const std::string& name) {
    dicts[key] = std::move(value);
    alias[key] = name;
  }
  void Add(const std::string& key, platform::Json value) {
    Add(key, std::move(value), _name + "." + key);
  }
  void Add(const std::string& key, platform::Json value, engine::Action<> callback) {
    Add(key, std::move(value), "");
    funcs[key] = std::move(callback);
  }
  /// Adds to the value that is queued, or else to the record's.
  void ModifyInt(const std::string& key, int value, const std::string& name) {
    const platform::Json* queued = dicts.Find(key);
    Add(key, (queued ? queued->AsInt() : _get_value(key).AsInt()) + value, name);
  }
  void ModifyInt(const std::string& key, int value) { ModifyInt(key, value, _name + "." + key); }
  platform::Json _get_value(const std::string& key) const;
  void Save();
  void Write(const std::string& key, platform::Json value) {
    Add(key, std::move(value));
    Save();
  }
  void Clear() {
    dicts.clear();
    alias.clear();
    funcs.clear();
  }

  engine::Action<> callback_init;
  engine::Action<> callback_send;
  /// The path (of the list, for an entry), the new value (the whole list), the alias, the value.
  engine::Action<std::string, platform::Json, std::string, platform::Json> callback_add;

 private:
  /// Calls `use(field)` on the field that the names lead to; false when the last is missing.
  template <class R, class F>
  static bool Reach(R& record, const std::vector<std::string_view>& names, size_t at, F&& use);
  static std::pair<std::vector<std::string_view>, std::string_view> Parts(const std::string& key);

  T* root = nullptr;
  platform::OrderedMap<std::string, platform::Json> dicts;
  std::map<std::string, std::string> alias;
  std::map<std::string, engine::Action<>> funcs;
  std::string _name;
};

template <class T>
template <class R, class F>
bool DataBufferPool<T>::Reach(R& record, const std::vector<std::string_view>& names, size_t at,
                              F&& use) {
  bool found = false, reached = false;
  platform::ForEachField(record, [&](const char* name, auto& field) {
    if (found || names[at] != name) return;
    found = true;
    using Field = std::remove_cvref_t<decltype(field)>;
    if (at + 1 == names.size()) {
      use(field);
      reached = true;
    } else if constexpr (platform::Record<Field>) {
      reached = Reach(field, names, at + 1, use);
    } else {
      throw std::invalid_argument(std::string(name) + " holds no fields");
    }
  });
  if (!found && at + 1 < names.size())
    throw std::invalid_argument("no field " + std::string(names[at]));
  return reached;
}

template <class T>
std::pair<std::vector<std::string_view>, std::string_view> DataBufferPool<T>::Parts(
    const std::string& key) {
  std::vector<std::string_view> names = StringExtend::Split(key, '.');
  std::string_view entry;
  if (names.back().starts_with('|')) {
    entry = names.back().substr(1);
    names.pop_back();
  }
  return {names, entry};
}

/// The list's entry for "List<int>-N"; the whole field otherwise.
template <class T>
platform::Json DataBufferPool<T>::_get_value(const std::string& key) const {
  const auto [names, entry] = Parts(key);
  platform::Json value;
  Reach(*root, names, 0, [&, entry = entry](auto& field) {
    value = platform::ToJson(field);
    const std::vector<std::string_view> tag = StringExtend::Split(entry, '-');
    if (tag[0] == "List<int>") value = value.AsArray().at(StringExtend::ParseInt(tag.at(1)));
  });
  return value;
}

template <class T>
void DataBufferPool<T>::Save() {
  if (dicts.empty()) return;
  callback_init();
  // A callback may queue more; that waits for the next Save.
  const auto queued = dicts;
  for (const auto& [path, value] : queued) {
    const auto [names, entry] = Parts(path);
    Reach(*root, names, 0, [&, &path = path, &value = value, entry = entry](auto& field) {
      using Field = std::remove_cvref_t<decltype(field)>;
      if (entry.empty()) {
        field = platform::FromJson<Field>(value);
        return callback_add(path, value, alias[path], value);
      }
      const std::vector<std::string_view> tag = StringExtend::Split(entry, '-');
      if constexpr (std::is_same_v<Field, std::vector<int>>) {
        if (tag[0] != "List<int>") return;
        field.at(StringExtend::ParseInt(tag.at(1))) = value.AsInt();
        callback_add(path.substr(0, path.find(".|")), platform::ToJson(field), alias[path], value);
      }
    });
    if (const auto found = funcs.find(path); found != funcs.end()) found->second();
  }
  Clear();
  callback_send();
}
