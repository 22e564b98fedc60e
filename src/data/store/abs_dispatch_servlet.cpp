/*
 * Register looks the name up before appending, which keeps names unique.
 */
#include "data/store/abs_dispatch_servlet.h"

namespace DataCenter {

IAssembleDB* AbsDispatchServlet::Find(std::string_view name) const {
  for (const auto& store : _stores)
    if (store->GetName() == name) return store.get();
  return nullptr;
}

void AbsDispatchServlet::Register(std::unique_ptr<IAssembleDB> store) {
  // Without this check, Find would return the earlier store and hide the later one.
  if (Find(store->GetName())) throw std::logic_error("a second store named " + store->GetName());
  _stores.push_back(std::move(store));
}

}  // namespace DataCenter
