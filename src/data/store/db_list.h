#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "platform/json_record.h"

namespace DataCenter {

/// The face of a model's list field: changes in place, and saves the whole field when asked, so
/// that a caller can make several changes and save once.
template <class T>
class DBList final {
 public:
  void Init(std::function<std::vector<T>&()> funcGET, std::function<void(std::vector<T>)> funcSet,
            std::function<void()> funcSave) {
    _funcGET = std::move(funcGET);
    _funcSet = std::move(funcSet);
    _funcSave = std::move(funcSave);
  }

  /// The model's own list: changes to it are saved by the next save of the field.
  std::vector<T>& Get() const { return _funcGET(); }
  void Set(std::vector<T> value, bool save) {
    _funcSet(std::move(value));
    Done(save);
  }
  void Set(int index, T value, bool save) {
    Get().at(index) = std::move(value);
    Done(save);
  }
  const T& operator[](int index) const { return Get().at(index); }
  /// The indexer's set, which always saves.
  void SetAt(int index, T value) { Set(index, std::move(value), true); }
  int Count() const { return static_cast<int>(Get().size()); }
  void Save() const { _funcSave(); }
  void Add(T value, bool save) {
    Get().push_back(std::move(value));
    Done(save);
  }
  /// Saves when asked even if nothing was removed.
  void Remove(const T& value, bool save) {
    auto& list = Get();
    if (auto found = std::find(list.begin(), list.end(), value); found != list.end())
      list.erase(found);
    Done(save);
  }
  void RemoveAt(int index, bool save) { RemoveRange(index, 1, save); }
  void RemoveRange(int index, int count, bool save) {
    auto& list = Get();
    list.erase(list.begin() + index, list.begin() + index + count);
    Done(save);
  }
  void Clear(bool save) {
    Get().clear();
    Done(save);
  }
  bool Contains(const T& value) const {
    const auto& list = Get();
    return std::find(list.begin(), list.end(), value) != list.end();
  }
  std::string ToString() const { return platform::ToJson(Get()).Dump(); }

 private:
  void Done(bool save) const {
    if (save) Save();
  }

  std::function<std::vector<T>&()> _funcGET;
  std::function<void(std::vector<T>)> _funcSet;
  std::function<void()> _funcSave;
};

}  // namespace DataCenter

/// Binds the facade `Name` to the list field `field`; for a model's constructor.
#define DB_BIND_LIST(field, Name)                                                            \
  Name.Init(                                                                                 \
      [this]() -> auto& { return field; }, [this](auto value) { field = std::move(value); }, \
      [this] { Save(#field, field); })
