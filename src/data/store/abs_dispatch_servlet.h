#pragma once

#include "data/store/assemble_db.h"

namespace DataCenter {

/// Makes the model and store pairs and keeps the stores by name, in registration order, which
/// every operation over all stores follows.
class AbsDispatchServlet {
 public:
  virtual ~AbsDispatchServlet() = default;

  /// Registers the model class T under `name`, or under its own name when that is empty.
  template <class T>
  T& Create(std::string name) {
    if (name.empty()) name = T::kName;
    auto store = std::make_unique<AssembleDB<T>>(*this, name);
    T& model = store->Data();
    Register(std::move(store));
    return model;
  }
  IAssembleDB* Find(std::string_view name) const;
  const std::vector<std::unique_ptr<IAssembleDB>>& dictCls() const { return _stores; }

  /// Sends one change set of the store `dbname`; `cbFinish` tells whether the server took it.
  /// Returns the request's number, by which it can be aborted.
  virtual int Post(const std::string& dbname, const DataInfo& info, Action<bool> cbFinish) = 0;
  virtual void Abort(int request) = 0;

  /// True while the player is signed in to the data server.
  bool bLogined = false;
  /// Changes with every sign-in and sign-out, so that a late answer can tell that it is stale.
  int nSession = 0;

 private:
  void Register(std::unique_ptr<IAssembleDB> store);

  std::vector<std::unique_ptr<IAssembleDB>> _stores;
};

}  // namespace DataCenter
