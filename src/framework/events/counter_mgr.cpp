#include "framework/events/counter_mgr.h"

#include <map>

namespace {

std::map<std::string, StructCounterOne> _stream;
int _sign = 0;

std::string Named(const std::string& key) { return key.empty() ? std::to_string(_sign) : key; }

StructCounterOne* Find(const std::string& key) {
  const auto found = _stream.find(Named(key));
  return found == _stream.end() ? nullptr : &found->second;
}

}  // namespace

std::string CounterMgr::Create(Action<> func, const std::string& key, bool destroy) {
  std::string used = key.empty() ? std::to_string(++_sign) : key;
  _stream[used] = {std::move(func), 0, destroy};
  return used;
}

void CounterMgr::Init(const std::string& key) {
  if (const auto found = _stream.find(key); found != _stream.end()) found->second.count = 0;
}

void CounterMgr::Add(const std::string& key) {
  if (StructCounterOne* latch = Find(key)) ++latch->count;
}

void CounterMgr::Del(const std::string& key) {
  StructCounterOne* latch = Find(key);
  if (!latch || latch->count-- != 1) return;
  const Action<> func = latch->func;
  if (latch->destroy) _stream.erase(Named(key));
  func();
}

bool CounterMgr::Finish(const std::string& key) {
  const std::string name = Named(key);
  StructCounterOne* latch = Find(name);
  if (!latch || latch->count != 0) return false;
  const bool destroy = latch->destroy;
  const Action<> func = latch->func;
  func();
  if (destroy) _stream.erase(name);
  return true;
}

int CounterMgr::Count(const std::string& key) {
  const StructCounterOne* latch = Find(key);
  return latch ? latch->count : 0;
}

void CounterMgr::Clear(const std::string& key) { _stream.erase(Named(key)); }
