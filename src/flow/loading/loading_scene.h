#pragma once

#include "engine/motion/routine.h"
#include "framework/prelude.h"

/// The first screen: brings the game up a step a frame behind a progress bar.
class LoadingScene final : public Component {
 protected:
  void OnStart() override;

 private:
  friend Reflection;

  void AddProgressMaxE(Action<> action);
  void _progresses();
  Routine RunFunction();

  Ref<Image> imgProgress;
  Ref<Text> textProgress;
  Ref<Animator> anim;
  float fMax = 0;
  float fCur = 0;
  std::vector<Action<>> funEnd;
};
