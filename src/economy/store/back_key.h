#pragma once

#include <cstddef>
#include <limits>

#include "framework/prelude.h"

class DialogBase;

/// The back key taps a dialog's close button while that button takes taps, and while no more
/// than `maxOpen` dialogs are open. Called from the dialog's update hook.
void BackTapsClose(const DialogBase& dialog, const Ref<MButton>& closeBtn,
                   size_t maxOpen = std::numeric_limits<size_t>::max());
