/*
 * Stores the wallet entry by entry, each under its own key, instead of as one map. Reading,
 * writing and deleting all walk the names now in the map, so an entry missing from it is passed
 * over.
 */
#include "data/models/backpack.h"

#include "framework/loading/storage_mgr.h"

namespace DataCenter {
namespace {

std::string KeyOf(const std::string& name) { return "Backpack.prop." + name; }

}  // namespace

void IBackpack::InitData() {
  // Replaces the whole map, so names added later by SetProp are dropped.
  prop = {{"Money", 200}, {"Refresh", 2},    {"Hint", 2},
          {"Atlas", 2},   {"MagicStick", 2}, {"PVPTicket", 2}};
}

void Backpack::SetProp(const std::string& key, int value) {
  // Creates the entry if the name is new.
  prop[key] = value;
  SaveForced("prop." + key, value);
}

void Backpack::ReadLocalData() {
  // Only the entries that the map holds now come back.
  for (auto& [name, count] : prop) count = StorageMgr::GetInt(KeyOf(name), count);
}

void Backpack::WriteLocalData() {
  for (const auto& [name, count] : prop) StorageMgr::SetInt(KeyOf(name), count);
}

void Backpack::DelLocalData() {
  for (const auto& [name, count] : prop) StorageMgr::DelKey(KeyOf(name));
}

}  // namespace DataCenter
