#pragma once

#include "framework/dialogs/dialog_show.h"

struct cfbt_Task;
namespace ExternalTask {

struct TInfo;

/// One running task in the list, with its claim button.
class TaskItem final : public Component {
 public:
  void Init(const cfbt_Task& row, TInfo& task);

  /// Told true while a claim's reward shows, so that the list stays open meanwhile.
  Action<bool> stopCloseCallback;

 private:
  friend Reflection;

  void _set();
  void _receive(MButton& btn);

  Ref<MButton> receiveBtn;
  Ref<Image> icon;
  Ref<Image> bar;
  Ref<Image> rewIcon;
  Ref<Text> desc;
  Ref<Text> progressValue;
  Ref<Text> rewValue;
  const cfbt_Task* cfg = nullptr;
  TInfo* info = nullptr;
  bool isCanClick = false;
};

/// The list of the running tasks.
class TaskDialog final : public DialogShow {
 public:
  void Show(Action<> callback);

 protected:
  void OnCreate() override;

 private:
  friend Reflection;

  void _close(MButton& btn);

  std::vector<Ref<TaskItem>> items;
  Action<> cback;
};

}  // namespace ExternalTask
