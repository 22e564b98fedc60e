#pragma once

#include "framework/prelude.h"

class DialogShow;
class TaskCtr;

/// The short banner between the end of a board and what follows it. The level-cleared one also
/// shows the task progress of the level, makes it permanent and claims a reached task.
class SettlementDialog final : public Component {
 public:
  /// `callback` runs once the banner has closed, after a claimed task's reward too.
  void ShowSucc(float fdelay, Action<> callback);
  void ShowFail(float fdelay, Action<> callback);

 protected:
  void OnCreate() override;

 private:
  friend Reflection;

  void _Show(float fdelay, Action<> callback);

  Ref<Text> textui;
  Ref<TaskCtr> pTaskCtr;
  Ref<DialogShow> pDialog;
};
