#pragma once

#include "engine/draw/sprite.h"
#include "framework/prelude.h"

namespace ThemeAndBg {

/// A background's thumbnail, asked for again every 2 to 3 s until it comes.
void LoadThumb(int id, Action<const Sprite&> onRes);
/// A background's full picture, behind the busy overlay, with the network tip when it fails.
void LoadPicture(int id, Action<const Sprite&> onRes);
/// Turns the node for ever, as a loading indicator does.
void Spin(Node& node, const std::string& id);

}  // namespace ThemeAndBg
