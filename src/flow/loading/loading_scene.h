#pragma once

#include <memory>

#include "engine/motion/routine.h"
#include "framework/prelude.h"

namespace Downloaded {
class UpdateVersion;
}

/// The first screen: brings the profile, the services, the tables and every manager up, a step a
/// frame behind a progress bar, and then always goes on to the main menu.
class LoadingScene final : public Component {
 protected:
  void OnStart() override;

 private:
  friend Reflection;

  void AddProgressMaxS(Action<> action);
  void AddProgressMaxE(Action<> action);
  void _progresses();
  /// Whichever ends first of the configuration check and a 3-second wait starts the steps.
  void StartRace();
  void InitFirebaseCheck();
  Routine RunFunction();

  Ref<Image> imgProgress;
  Ref<Text> textProgress;
  Ref<Animator> anim;
  float fMax = 0;
  float fCur = 0;
  std::vector<Action<>> funStart;
  std::vector<Action<>> funEnd;
  bool bFirebaseCheck = false;
  bool bStarted = false;
  std::shared_ptr<Downloaded::UpdateVersion> pUVersion;
  Tween race;
};
