#include "framework/events/dispatcher_mgr.h"

#include <map>

namespace {

using Listener = DispatcherMgr::Listener;

/// Numbered, so that a dispatch keeps its place however its listeners change the list.
struct Entry {
  int number;
  Listener listener;
};
using Table = std::map<std::string, std::vector<Entry>>;

Table gmethods;
Table methods;
Table methods_once;
std::map<std::string, DispatcherMgr::RequestHandler> methodsback;
int g_lastNumber = 0;

template <class Predicate>
void RemoveIf(Table& table, const std::string& key, Predicate matches) {
  const auto found = table.find(key);
  if (found == table.end()) return;
  std::erase_if(found->second, matches);
  if (found->second.empty()) table.erase(found);
}

void Append(Table& table, const std::string& key, Listener listener) {
  RemoveIf(table, key, [](const Entry& entry) { return entry.listener.IsDead(); });
  table[key].push_back({++g_lastNumber, std::move(listener)});
}

void AppendUnique(Table& table, const std::string& key, Listener listener) {
  for (const Entry& entry : table[key])
    if (entry.listener == listener) return;
  Append(table, key, std::move(listener));
}

std::optional<Entry> NewestBelow(const Table& table, const std::string& key, int number,
                                 const AnyArgs& args) {
  const auto found = table.find(key);
  if (found == table.end()) return std::nullopt;
  for (auto entry = found->second.rbegin(); entry != found->second.rend(); ++entry)
    if (entry->number < number && entry->listener.Accepts(args)) return *entry;
  return std::nullopt;
}

void RunPass(Table& table, const std::string& key, const AnyArgs& args) {
  for (int number = g_lastNumber + 1; const auto next = NewestBelow(table, key, number, args);) {
    number = next->number;
    if (&table == &methods_once)
      RemoveIf(table, key, [&](const Entry& entry) { return entry.number == number; });
    next->listener(args);
  }
}

}  // namespace

void DispatcherMgr::AddMethod(const std::string& key, Listener listener) {
  AppendUnique(methods, key, std::move(listener));
}

void DispatcherMgr::AddMethodOnce(const std::string& key, Listener listener) {
  Append(methods_once, key, std::move(listener));
}

void DispatcherMgr::AddMethodG(const std::string& key, Listener listener) {
  AppendUnique(gmethods, key, std::move(listener));
}

void DispatcherMgr::AddMethodBack(const std::string& key, RequestHandler handler) {
  methodsback.emplace(key, std::move(handler));
}

void DispatcherMgr::DelMethod(const std::string& key, const Listener& listener) {
  RemoveIf(methods, key, [&](const Entry& entry) { return entry.listener == listener; });
}

void DispatcherMgr::DelMethodG(const std::string& key, const Listener& listener) {
  RemoveIf(gmethods, key, [&](const Entry& entry) { return entry.listener == listener; });
}

void DispatcherMgr::Off(const std::string& key) { methods.erase(key); }
void DispatcherMgr::OffG(const std::string& key) { gmethods.erase(key); }

void DispatcherMgr::Dispatch(const std::string& key, const AnyArgs& args) {
  for (Table* table : {&gmethods, &methods_once, &methods}) RunPass(*table, key, args);
}

std::any DispatcherMgr::Request(const std::string& key, const std::any& value) {
  const auto found = methodsback.find(key);
  if (found == methodsback.end()) return {};
  const RequestHandler handler = found->second;
  return handler(value);
}

void DispatcherMgr::Clear() {
  methods.clear();
  methods_once.clear();
  methodsback.clear();
}

int DispatcherMgr::CountListeners() {
  int count = static_cast<int>(methodsback.size());
  for (const Table* table : {&gmethods, &methods_once, &methods})
    for (const auto& [key, entries] : *table)
      for (const Entry& entry : entries) count += !entry.listener.IsDead();
  return count;
}
