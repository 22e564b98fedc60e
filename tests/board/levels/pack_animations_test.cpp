// The removal animations of the image packs that have one.

#include <fmt/core.h>

#include "board/levels/atlas_data.h"
#include "board/levels/level_config.h"
#include "engine/draw/image.h"
#include "engine/motion/animator.h"
#include "engine/scene/template.h"
#include "support/game_test.h"

using PackAnimations = GameTest;

// The board plays state "A" + the picture's two-digit number, and removes the copy when it ends.
TEST_F(PackAnimations, ShowTheRemovedPictureAndEnd) {
  Boot();
  LevelConfig::Load();
  int animated = 0;
  for (const auto& [pack, flags] : LevelConfig::dicImgPack) {
    if (!flags.bani) continue;
    ++animated;
    for (int image = 1; image <= 16; ++image) {
      Node& copy = Instantiate(fmt::format("ImgPack/Animation/Ani{}", pack), Stage::Get().root());
      Animator& animator = copy.Require<Animator>();
      bool finished = false;
      animator.onFinish.Add([&finished](const std::string&) { finished = true; });
      animator.Play(fmt::format("A{:02}", image));
      Step();
      EXPECT_EQ(copy.Find("Face")->Require<Image>().sprite.name(),
                fmt::format("{}/{}", ImgPackAtlasPath(std::stoi(pack)), image));
      Wait(0.6);
      EXPECT_TRUE(finished) << pack << " " << image;
      copy.Destroy();
    }
  }
  EXPECT_GE(animated, 3);
}
