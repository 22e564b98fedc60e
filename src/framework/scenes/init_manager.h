#pragma once

#include "framework/prelude.h"

class TutorialsControl;

/// The boot scene's component: hands the roots and the root tutorial player to SceneMgr and loads
/// the first screen.
class InitManager final : public Component {
 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  friend Reflection;

  Ref<Node> tfMainRoot;
  Ref<Node> tfTopRoot;
  Ref<Node> tfMainRoot3D;
  /// Plays the tutorials of screens that have no player of their own.
  Ref<TutorialsControl> pTutorials;
  std::string sLoadScene;
};
