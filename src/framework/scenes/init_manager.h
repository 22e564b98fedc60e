#pragma once

#include "framework/prelude.h"

/// The boot scene's component: hands the roots to SceneMgr and loads the first screen.
class InitManager final : public Component {
 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  friend Reflection;

  Ref<Node> tfMainRoot;
  Ref<Node> tfTopRoot;
  Ref<Node> tfMainRoot3D;
  std::string sLoadScene;
};
