/*
 * Checks a board cell first alone and then on the real board. The Cells tests build one small node
 * whose children are the cell's drawn parts, pass it states through Show and read back which parts
 * are active; the fuse test also lets game time run and counts the blast events. The BoardTemplate
 * tests go through the menu into a real level and measure the nodes they find there. Stored
 * progress is written before the level button is tapped, because it decides which level opens.
 */
#include "board/game/slot_item.h"

#include "board/game/game_scene_base.h"
#include "board/game/slot_control_base.h"
#include "board/hud/combo_crl.h"
#include "board/props/prop_expend_control.h"
#include "data/storage.h"
#include "data/wallet/prop_mng.h"
#include "engine/draw/image.h"
#include "engine/scene/group.h"
#include "framework/events/dispatcher_mgr.h"
#include "framework/global.h"
#include "support/game_test.h"

namespace {

using linkboard::Cell;

class Cells : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Boot();
    // The strings in the SlotItem block are names of the children below, so renaming a child means
    // renaming it in both places.
    Node& node = Build(R"({"size": [90, 90], "GameScene.SlotItem": {"image": "Face",
        "imageBg": "Plate", "imgBoom": "Fuse", "imgBlock": "Block", "imgBlindfold": "Cover",
        "tfGameProps": "Props", "objTransparency": "Event"},
        "children": {"Plate": {"Image": {"solid": true}}, "Face": {"Image": {}},
          "Block": {"Image": {"solid": true}}, "Event": {"active": false},
          "Fuse": {"Image": {"fill": "Radial"}}, "Cover": {"Image": {"solid": true}},
          "Props": {"children": {"None": {"active": false}, "Eliminate": {"active": false}}}}})");
    cell = node.Get<GameScene::SlotItem>();
    Step();
  }
  bool Shown(const char* part) { return cell->node().At(part).active(); }

  Ref<GameScene::SlotItem> cell;
};

TEST_F(Cells, ShowOnlyBlocksEventsAndTilesWithTheirParts) {
  cell->Show(Cell{.kType = SlotType::Emty});
  EXPECT_FALSE(cell->node().active()) << "an empty cell is not drawn";

  // Gives the same cell a face before it turns into a block. Without this step the check on Face
  // would pass even if Show left old parts standing.
  cell->Show(Cell{.kType = SlotType::Emty, .kStatus = SlotStatus::Image, .nKind = 103});
  cell->Show(Cell{.kType = SlotType::Block});
  EXPECT_TRUE(cell->node().active());
  EXPECT_TRUE(Shown("Block"));
  EXPECT_FALSE(Shown("Plate"));
  EXPECT_FALSE(Shown("Face")) << "a block keeps no face of the tile that the cell held before";

  cell->Show(Cell{.kType = SlotType::Event});
  EXPECT_TRUE(cell->node().active());
  EXPECT_TRUE(Shown("Event"));

  // Sets face, prop and cover together, as one tile can carry all three. Kind 103 must resolve to
  // picture 3 of Img1, and the prop's mark is the child of Props that bears its name.
  cell->Show(Cell{.kType = SlotType::Blindfold,
                  .kStatus = SlotStatus::Image,
                  .nKind = 103,
                  .kGameProp = GamePropType::Eliminate,
                  .bCover = true});
  EXPECT_TRUE(cell->node().active());
  EXPECT_EQ(cell->node().At("Face").Get<Image>()->sprite.data().name, "ImgPack/Img1/3");
  EXPECT_TRUE(Shown("Face"));
  EXPECT_TRUE(Shown("Plate"));
  EXPECT_TRUE(Shown("Cover"));
  EXPECT_TRUE(cell->node().At("Props/Eliminate").active());
  // Closing the blindfold takes the cover off and opening it puts the cover back, which is easy to
  // read the wrong way round.
  cell->CloseBlindfold();
  EXPECT_FALSE(Shown("Cover")) << "a selected tile shows its face";
  cell->OpenBlindfold();
  EXPECT_TRUE(Shown("Cover"));

  // No frame is stepped before the check, so with false the cell must be gone as soon as the call
  // returns.
  cell->Eliminate(false);
  EXPECT_FALSE(cell->node().active());
}

TEST_F(Cells, BurnTheFuseFromWhereItWasRelitAndReportTheBlastOnce) {
  int blasts = 0;
  DispatcherMgr::OnG("OnBoomComplete", [&](GameScene::SlotItem&) { ++blasts; });
  cell->Show(Cell{.kStatus = SlotStatus::Image, .nKind = 205});
  // The fuse lasts 30 seconds and has 10 left, so 20 of 30 have burnt and the radial fill stands
  // at 2/3.
  cell->SetBoom(30, 10);
  EXPECT_TRUE(cell->IsHaveBoom());
  EXPECT_FLOAT_EQ(cell->node().At("Fuse").Get<Image>()->fillAmount, 2.f / 3);
  EXPECT_EQ(cell->nResidueBoomTime(), 10);
  Wait(4);
  cell->PauseBoomTime();
  // The pause is longer than the 6 seconds left (10 - 4), so a fuse that kept burning would go off
  // here.
  Wait(10);
  EXPECT_EQ(cell->nResidueBoomTime(), 6);
  cell->PlayBoomTime();
  // Slightly more than the 6 remaining seconds, so the blast falls inside this wait. The further 5
  // seconds below would reveal a second one.
  Wait(6.2);
  EXPECT_EQ(blasts, 1);
  EXPECT_FALSE(cell->IsHaveBoom());
  Wait(5);
  EXPECT_EQ(blasts, 1);

  cell->SetBoom(30, -1);
  Wait(20);
  // Removed after 20 of its 30 seconds. The next wait brings the total to 40, well past the moment
  // it would have gone off.
  cell->EliminateBoom();
  Wait(20);
  EXPECT_EQ(blasts, 1) << "a removed bomb never goes off";
}

// The real board template, on a level of the road.
class BoardTemplate : public GameTest {
 protected:
  /// From the menu into the level that follows `won` won ones.
  void Enter(int won) {
    Storage::SetMaxLevel(won);
    Tap("LevelBtn");
    Wait(3);
  }
};

// The glow of a hinted pair is the template's own: it must show on those two tiles alone.
TEST_F(BoardTemplate, AHintGlowsOnItsTwoTilesAndOnNoOther) {
  LaunchToMenu();
  Enter(4);
  auto* board = Find<GameScene::SlotControlBase>("GameScene");
  ASSERT_NE(board, nullptr);
  const auto glowing = [] {
    int count = 0;
    for (GameScene::SlotItem* cell : Stage::Get().root().GetInChildren<GameScene::SlotItem>()) {
      const Node& glow = cell->node().At("Hint");
      // What the eye sees is the group's alpha times the image's own, and a glow without a group
      // counts as fully opaque there. The 0.2 threshold ignores a glow too faint to notice.
      const float alpha = glow.Get<Group>() ? glow.Get<Group>()->alpha : 1;
      if (cell->node().IsLive() && alpha * glow.Get<Image>()->color.a > 0.2f) ++count;
    }
    return count;
  };
  // A baseline of zero shows that the two glows counted later come from the hint and not from the
  // template.
  EXPECT_EQ(glowing(), 0);
  board->SetLinkHint();
  Wait(0.5);
  EXPECT_EQ(glowing(), 2);
}

// The label stays up until the chain breaks, so over a tall board it would hide the top row.
TEST_F(BoardTemplate, TheComboLabelLeavesATallBoardsTopRowInSight) {
  LaunchToMenu();
  Enter(10);
  auto* scene = Find<GameScene::GameSceneBase>("GameScene");
  ASSERT_NE(scene, nullptr);
  // The first link of a chain shows no label, so it takes two calls to bring it up.
  scene->pCombo->Combo();
  scene->pCombo->Combo();
  Wait(0.5);
  const Node& label = scene->pCombo->node().At("Label");
  ASSERT_TRUE(label.IsLive());
  // Counting the cells keeps the loop from passing on an empty or small board, where no tile could
  // reach the label.
  int cells = 0;
  for (GameScene::SlotItem* cell : Stage::Get().root().GetInChildren<GameScene::SlotItem>()) {
    ++cells;
    EXPECT_TRUE(label.WorldBounds().Intersection(cell->node().WorldBounds()).IsEmpty())
        << cell->node().Path();
  }
  EXPECT_GT(cells, 40) << "a board of eight rows";
}

// The free mark's two looks stand where the count badge stands, at its size.
TEST_F(BoardTemplate, APropsVideoMarkIsTheSizeOfItsCountBadge) {
  LaunchToMenu();
  // Takes away exactly as many hints as are held, leaving zero, and does so before the level opens
  // so that the button comes up with its video mark.
  Global::pProp->Modify(PropID::Hint, -Global::pProp->hint(), true, "");
  Enter(4);
  auto* hint = Find<PropExpendControl>("LayerProp/Hint");
  ASSERT_NE(hint, nullptr);
  Node& button = hint->node();
  ASSERT_TRUE(button.At("Free/Video").IsLive()) << "none left: an advert pays for the next";
  const Rect count = button.At("Count").WorldBounds();
  const Rect video = button.At("Free/Video").WorldBounds();
  EXPECT_EQ(video.size().x, count.size().x);
  EXPECT_EQ(video.size().y, count.size().y);
  EXPECT_EQ(video.max.x, count.max.x) << "on the same corner";
}

}  // namespace
