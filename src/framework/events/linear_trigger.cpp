#include "framework/events/linear_trigger.h"

#include <map>
#include <memory>

namespace {

// Shared, so that a chain that a step clears outlives the step.
std::map<std::string, std::shared_ptr<LinearTriggerOne>> _stream;
int _sign = 0;

std::shared_ptr<LinearTriggerOne> Find(const std::string& key) {
  const auto found = _stream.find(key.empty() ? std::to_string(_sign) : key);
  return found == _stream.end() ? nullptr : found->second;
}

}  // namespace

LinearTriggerOne& LinearTriggerOne::Push(Action<> func) {
  _methods.push_back(std::move(func));
  return *this;
}

LinearTriggerOne& LinearTriggerOne::Prepend(Action<> func) {
  _methods.insert(_methods.begin(), std::move(func));
  return *this;
}

void LinearTriggerOne::Next() {
  if (_index >= std::ssize(_methods)) return;
  const Action<> step = _methods[_index++];
  step();
}

LinearTriggerOne& LinearTrigger::Create(const std::string& key) {
  const std::string used = key.empty() ? std::to_string(++_sign) : key;
  auto& chain = _stream[used];
  if (!chain) chain = std::make_shared<LinearTriggerOne>();
  chain->key = used;
  chain->Clear();
  return *chain;
}

void LinearTrigger::Push(Action<> func, const std::string& key) {
  if (const auto chain = Find(key)) chain->Push(std::move(func));
}

void LinearTrigger::Prepend(Action<> func, const std::string& key) {
  if (const auto chain = Find(key)) chain->Prepend(std::move(func));
}

void LinearTrigger::Next(const std::string& key) {
  if (const auto chain = Find(key)) chain->Next();
}

void LinearTrigger::Clear(const std::string& key) {
  _stream.erase(key.empty() ? std::to_string(_sign) : key);
}
