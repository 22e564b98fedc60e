#pragma once

#include "framework/prelude.h"

struct cfbt_Task;
namespace ExternalTask {
struct TInfo;
}

/// The task on the level-cleared banner: the one closest to its goal, counted up by what the
/// level added, then made permanent and, when reached, claimed.
class TaskCtr final : public Component {
 public:
  void Init();
  /// Returns how long the count-up lasts; `cback` gets whether a task was claimed.
  float PlayAnim(Action<bool> cback);

 private:
  friend Reflection;

  bool _refresh();
  void Draw(int value);

  Ref<Text> valueTex;
  Ref<Text> descTex;
  Ref<Text> rewTex;
  Ref<Image> taskIcon;
  Ref<Image> progressImg;
  Ref<Image> rewIcon;
  bool isCanReceive = false;
  int index = 0;
  std::vector<const cfbt_Task*> cfgs;
};
