#pragma once

#include "platform/reflect.h"

/// What the board does when a tile of an image pack is removed.
struct ImgPack {
  /// Play the pack's removal animation "ImgPack/Animation/Ani{0}".
  bool bani = false;
  /// Turn that animation by a random angle.
  bool bdir = false;

  RECORD(ImgPack, bani, bdir)
};

/// An older form of the pack flags, kept for files that still name it; nothing reads it.
struct cfgImgPacks {
  bool bani = false;

  RECORD(cfgImgPacks, bani)
};
