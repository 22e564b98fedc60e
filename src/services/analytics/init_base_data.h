#pragma once

#include "framework/prelude.h"

/// Placed in a screen: when it starts, the player's analytics properties of this launch are set.
class InitBaseData final : public Component {
 protected:
  void OnStart() override;
};
