#pragma once

#include <map>
#include <vector>

#include "framework/prelude.h"
#include "platform/random.h"

struct cfbt_Task;
enum class REWARD_PLACE;

namespace ExternalTask {

struct TInfo;

/// The kind of a task, and the index of its counter.
enum class TaskType { Block = 1, Lv = 2 };

/// The two running tasks, one of each kind. A level's progress waits in `temValue` until the
/// level-cleared banner commits it; a lost or abandoned level drops it.
class TaskMgr final {
 public:
  /// Makes a task of each kind when there are none, and replaces one whose row the table lost.
  void Init();
  /// The row of each running task, in the order of the profile's list.
  std::vector<const cfbt_Task*> Get();
  /// The row of one running task.
  const cfbt_Task& GetRow(const TInfo& info);
  int GetTaskValue(int type) const;
  int GetTemVale(TaskType type) const;
  void ModifyTaskTemValue(TaskType type, int va, bool isDirect);
  /// Only for a kind that a task is running for.
  void ModifyTaskValue(TaskType type, int va, bool isDirect);
  void ClearTemValue() { temValue.clear(); }
  /// Grants a reached task and starts the next of its kind; the kind's counter starts from 0.
  void Receive(TInfo& info, const cfbt_Task& cfg, Action<> cback, REWARD_PLACE place);
  bool IsCanReceive();
  /// Hands the kind's rows out in order until the last four, then one of those at random.
  const cfbt_Task& _orderCfg(int type, int& index,
                             platform::Random& random = platform::Random::Shared()) const;

  std::map<TaskType, int> temValue;

 private:
  void _save(bool complete);
};

}  // namespace ExternalTask
