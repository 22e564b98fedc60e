#pragma once

#include "framework/prelude.h"

namespace minigames {

/// The back key taps a screen's close button while that takes taps and no screen fades in or out.
void BackTapsClose(const Ref<MButton>& closeBtn);

}  // namespace minigames
