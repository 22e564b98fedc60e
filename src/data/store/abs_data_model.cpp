/*
 * Both forwarders check Asse, so setters on a parsed server copy change memory without touching
 * storage or the queue.
 */
#include "data/store/abs_data_model.h"

#include "data/store/assemble_db.h"

namespace DataCenter {

void AbsDataModel::Save(const std::string& key, const Json& value) {
  if (Asse) Asse->Save(key, value);
}

void AbsDataModel::SaveForced(const std::string& key, const Json& value) {
  if (Asse) Asse->SaveForced(key, value);
}

}  // namespace DataCenter
