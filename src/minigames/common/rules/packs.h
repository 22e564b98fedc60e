#pragma once

#include "board/levels/atlas_data.h"
#include "platform/random.h"

namespace minigames {

/// The image packs that the park's games draw their pictures from: 1 to this number.
constexpr int kParkPackCount = 26;

/// `packs` different image packs at random, each with `kindNum` images.
AtlasData DrawAtlas(int packs, int kindNum, platform::Random& random);

}  // namespace minigames
