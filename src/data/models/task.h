#pragma once

#include "data/store/abs_data_model.h"
#include "data/store/db_list.h"

namespace ExternalTask {

/// One active task.
struct TInfo {
  int id = 0;
  /// Its TaskType.
  int type = 0;
  /// The row's place in that type's ordered task list.
  int index = 0;
  RECORD(TInfo, id, type, index)
};

}  // namespace ExternalTask

/// Tasks completed in total.
struct TaskDetail {
  int sumCompleteNum = 0;
  RECORD(TaskDetail, sumCompleteNum)
};

namespace DataCenter {

class ITask : public AbsDataModel {
 public:
  using TInfoRef = std::shared_ptr<ExternalTask::TInfo>;

  ITask();
  void InitData() override {
    detail = {};
    infos = {};
    types = {};
  }

  DB_RECORD(TaskDetail, detail, Detail)
  DBList<TInfoRef> Infos;
  /// A counter per TaskType value; index 0 belongs to no type.
  DBList<int> Types;

 protected:
  TaskDetail detail;
  std::vector<TInfoRef> infos;
  std::vector<int> types;

  DB_FIELDS(ITask, detail, infos, types)
};

class Task final : public ITask {
 public:
  static constexpr const char* kName = "Task";
  /// Reads nothing more of its own.
  void ReadLocalData() override {}
};

}  // namespace DataCenter
