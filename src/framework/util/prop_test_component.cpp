/*
 * Keeps a stored and a shown count for each prop. Modify saves the first; ModifyShow lets the
 * second catch up and emits its old and new values.
 */
#include "framework/util/prop_test_component.h"

#include "engine/scene/register.h"
#include "framework/events/dispatcher_mgr.h"
#include "framework/loading/storage_mgr.h"

namespace {

std::string KeyOf(PropID id) { return "Prop_" + EnumName(id); }

}  // namespace

void Test::Init() {
  ForEachEnumerator<PropID>([this](const char*, PropID id) {
    if (id == PropID::ExeAd) return;
    rVas[id] = fVas[id] = StorageMgr::GetInt(KeyOf(id), 0);
  });
}

void Test::Modify(PropID id, int num, bool isRe) {
  rVas[id] += num;
  if (isRe) ModifyShow(id, num);
  StorageMgr::SetInt(KeyOf(id), rVas[id]);
}

void Test::ModifyShow(PropID id, int num) {
  const int old = fVas[id];
  // Capped by the stored count: 5 shown, 7 stored and num 4 give 7.
  fVas[id] = std::min(old + num, rVas[id]);
  DispatcherMgr::Emit("Update" + EnumName(id), old, fVas[id]);
}

REGISTER_COMPONENT(Test, Component);
