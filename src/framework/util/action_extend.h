#pragma once

#include "engine/core/action.h"

/// Calls an action unless it is empty or its owner has gone; an Action does so by itself, so this
/// only spells it out where a caller wants to say so.
namespace ActionExtend {

template <class... Args, class... Params>
void InvokeSafe(const engine::Action<Args...>& act, Params&&... params) {
  if (act) act(std::forward<Params>(params)...);
}

}  // namespace ActionExtend
