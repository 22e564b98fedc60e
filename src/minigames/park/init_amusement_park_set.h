#pragma once

#include "framework/prelude.h"

/// The park screen: tiles of the four energy games, the energy gauge and the way home.
class InitAmusementParkSet final : public Component {
 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate(float deltaTime) override;

 private:
  friend Reflection;

  void close(MButton& btn);

  Ref<Node> sRT;
  Ref<MButton> closeBtn;
};
