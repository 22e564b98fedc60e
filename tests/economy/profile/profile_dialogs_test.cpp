/*
 * Drives two profile dialogs through taps: the comparison of an online and a local copy of the
 * player's data, and the dialog that sets a name. The comparison takes both copies at once and
 * ends in one of two callbacks, a choice with its side or a dismissal. The name dialog writes to
 * the account model, which the last test reads back directly.
 */
#include "data/models/all.h"
#include "data/neighbours.h"
#include "engine/widgets/text_input.h"
#include "flow/road_test.h"
#include "framework/buttons/m_button.h"
#include "framework/scenes/scene_mgr.h"

using ProfileDialogs = RoadTest;

namespace {

// Both sides come from the same live models, so a test that changes DB::User first changes what
// both cards show.
DataCenter::Neighbours::Sides Sides() {
  return {*DB::User, *DB::StarMap, *DB::Backpack, *DB::User, *DB::StarMap, *DB::Backpack};
}

}  // namespace

TEST_F(ProfileDialogs, TheComparisonWaitsForASideAndReportsTheLastOnePicked) {
  for (const bool online : {true, false}) {
    std::optional<bool> chosen;
    bool dismissed = false;
    DataCenter::neighbours.compare(
        Sides(), [&](bool server) { chosen = server; }, [&] { dismissed = true; });
    Wait(1);
    Tap("Sure");
    EXPECT_FALSE(chosen) << "nothing is kept before a side is picked";
    // The opposite side is tapped first, so the result proves that a later pick replaces an
    // earlier one.
    Tap(online ? "Local" : "Online");
    Tap(online ? "Online" : "Local");
    Tap("Sure");
    Wait(1);
    EXPECT_EQ(chosen, online);
    EXPECT_FALSE(dismissed);
  }
}

TEST_F(ProfileDialogs, EachComparedCopyShowsItsLookOrTheMascotWithoutAGender) {
  for (const int gender : {0, 2}) {
    DB::User->SetGender(gender);
    // The look list is emptied together with gender 0, the case in which the Default node must be
    // active on both cards.
    DB::User->HeadInfos.Set(gender ? std::vector{6, 7, 8, 9, 10} : std::vector<int>{}, true);
    DataCenter::neighbours.compare(
        Sides(), [](bool) {}, [] {});
    Wait(1);
    for (const char* card : {"Online", "Local"}) {
      auto* dialog = Find<Component>("LoginComparisonDialog");
      ASSERT_NE(dialog, nullptr);
      Node& look = dialog->node().At(std::string("Root/") + card + "/Look");
      EXPECT_EQ(look.At("Default").active(), gender == 0) << card << " " << gender;
    }
    Back();
    Wait(1);
  }
}

TEST_F(ProfileDialogs, ClosingTheComparisonChoosesNeither) {
  bool chosen = false, dismissed = false;
  DataCenter::neighbours.compare(
      Sides(), [&](bool) { chosen = true; }, [&] { dismissed = true; });
  Wait(1);
  Back();
  Wait(1);
  EXPECT_TRUE(dismissed);
  EXPECT_FALSE(chosen);
  EXPECT_TRUE(Dialogs().empty());
}

TEST_F(ProfileDialogs, ANameOfAnyLengthIsKeptAsTypedAndAnEmptyOneIsRefused) {
  EXPECT_TRUE(DB::Account->IsEditorName());
  EXPECT_EQ(DB::Account->Name(), "Guest");
  SceneMgr::AddNode<Component>("Prefab/SetNameDialog");
  Wait(1);
  Tap("Ok");
  EXPECT_EQ(Dialogs().size(), 1u) << "an empty name does nothing";
  // Mixes Chinese characters, an emoji and a long Latin tail, so cutting by bytes or by length
  // would fail the comparison below.
  const std::string name = "王小明 the 🦊 Quick Brown Fox Who Jumps Over Every Lazy Dog Again";
  Stage::Get().root().Find("Boot")->GetInChildren<TextInput>().at(0)->SetText(name);
  Tap("Ok");
  Wait(1);
  EXPECT_EQ(DB::Account->Name(), name);
  EXPECT_FALSE(DB::Account->IsEditorName());
  EXPECT_TRUE(Dialogs().empty());
}
