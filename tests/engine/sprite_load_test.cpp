/*
 * Checks that a sprite load reports its end on a later frame and never inside the call that asks
 * for it, whether it succeeds, fails or has already ended. Releasing the handle first cancels the
 * report.
 */
#include "engine/draw/sprite_load.h"

#include "support/game_test.h"

using testing::ElementsAre;
using testing::IsEmpty;
using Status = SpriteLoad::Status;

using SpriteLoads = GameTest;

TEST_F(SpriteLoads, EndOnALaterFrameWithTheSpriteOrAFailure) {
  std::vector<std::string> ends;
  const auto note = [&](SpriteLoad load) {
    ends.push_back(load.key() + (load.status() == Status::Succeeded ? " loaded" : " failed"));
  };
  const SpriteLoad found = SpriteLoad::Start("Backgrounds/meadow");
  found.OnDone(note);
  // The temporary handle dies at the end of this statement, so the pending load must keep the
  // callback alive itself.
  SpriteLoad::Start("Backgrounds/nowhere").OnDone(note);
  EXPECT_EQ(found.status(), Status::Loading);
  EXPECT_EQ(found.progress(), 0);
  EXPECT_THAT(ends, IsEmpty());

  Step();
  EXPECT_THAT(ends, ElementsAre("Backgrounds/meadow loaded", "Backgrounds/nowhere failed"))
      << "a caller that kept no handle is answered too";
  EXPECT_EQ(found.sprite().name(), "Backgrounds/meadow");

  // Asks again after the end. The third entry may appear only after the next Step.
  found.OnDone(note);
  EXPECT_EQ(ends.size(), 2u) << "one that has ended answers on the next frame, not inside the call";
  Step();
  EXPECT_EQ(ends.size(), 3u);
}

TEST_F(SpriteLoads, AReleasedOneCallsNobody) {
  int calls = 0;
  SpriteLoad load = SpriteLoad::Start("Backgrounds/meadow");
  load.OnDone([&] { ++calls; });
  load.Release();
  EXPECT_FALSE(load.IsValid());
  Step();
  EXPECT_EQ(calls, 0);
}
