/*
 * Binds both public lists to their vectors before setting the defaults.
 */
#include "data/models/task.h"

namespace DataCenter {

ITask::ITask() {
  DB_BIND_LIST(infos, Infos);
  DB_BIND_LIST(types, Types);
  ITask::InitData();
}

}  // namespace DataCenter
