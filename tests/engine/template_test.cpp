/*
 * Builds nodes from JSON templates and checks the outcome: faults are recorded with file, node and
 * property while the rest is still built, pieces accept arguments and overrides, and only a
 * missing file throws. The last test covers moving a node to another parent.
 */
#include "engine/scene/template.h"

#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "support/game_test.h"

using testing::AllOf;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

using Templates = GameTest;

TEST_F(Templates, AFaultNamesTheFileAndTheNodeAndTheRestIsBuilt) {
  Node& built = Build(R"({
    "children": {
      "Panel": {"Image": {"sprite": "Kit/panel_blue", "fill": "Sideways"}},
      "Title": {"Txet": {}, "Text": {"text": "Hello", "colour": "#ffffff"}},
      "Button": {"Image": {"sprite": "Kit/no_such_picture"}, "spin": 3},
      "Slider": {"Slider": {"fill": "Nowhere"}}
    }
  })");
  // Title and Button have two faults each, so one fault must not hide the next on the same node.
  // The match is unordered, which leaves the order of reporting free.
  EXPECT_THAT(
      TakeErrors(),
      UnorderedElementsAre(
          AllOf(HasSubstr("Test.json: Test/Panel: fill"), HasSubstr("unknown value Sideways")),
          HasSubstr("Test.json: Test/Title: Txet: unknown component"),
          HasSubstr("Test.json: Test/Title: colour"),
          HasSubstr("Test.json: Test/Button: sprite: missing sprite Kit/no_such_picture"),
          HasSubstr("Test.json: Test/Button: spin: unknown property"),
          HasSubstr("Test.json: Test/Slider: fill: there is no node")));
  // The valid fields beside the faulty ones still took effect.
  EXPECT_EQ(built.At("Title").Require<Text>().text, "Hello");
  EXPECT_EQ(built.At("Panel").Require<Image>().sprite.name(), "Kit/panel_blue");
}

TEST_F(Templates, PiecesTakeArgumentsAndOverrides) {
  Node& built = Build(R"({
    "children": {
      "Title": {"use": "Kit/Label", "text": "Level 27", "font": 44, "size": [400, 60],
                "Text": {"outline": 5}}
    }
  })");
  const Text& text = built.At("Title").Require<Text>();
  EXPECT_EQ(text.text, "Level 27");
  EXPECT_EQ(text.size, 44);
  EXPECT_EQ(text.outline, 5) << "an override replaces what the piece gives";
  // This colour is not given in the template above, so it can only come from the piece.
  EXPECT_EQ(text.outlineColor, Color::Hex(0x14365c)) << "and keeps the rest";
  EXPECT_EQ(built.At("Title").sizeDelta, Vec2(400, 60));
}

TEST_F(Templates, AMissingFileThrowsAndHasTemplateOnlyAsks) {
  EXPECT_FALSE(HasTemplate("Prefab/NoSuchDialog"));
  // Asking must not record an error, since a missing template is a normal answer here.
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
  EXPECT_THROW(BuildTemplate("Prefab/NoSuchDialog"), platform::JsonError);
}

TEST_F(Templates, ReparentingKeepsTheWorldPositionWhenAsked) {
  Node& built = Build(R"({"children": {
    "From": {"pos": [100, 50]},
    "Into": {"pos": [-200, 300], "scale": 2, "rotation": 90, "children": {"Other": {}}}
  }})");
  Node& moving = built.At("From").AddChild("Moving");
  moving.anchoredPosition = {10, 20};
  // Moving stands at (110, 70) as seen from the built node: (100, 50) from From plus its own (10,
  // 20).
  const Vec2 world = moving.worldPosition();
  moving.SetParent(built.At("Into"), true);
  EXPECT_NEAR(moving.worldPosition().x, world.x, 1e-3);
  EXPECT_NEAR(moving.worldPosition().y, world.y, 1e-3);
  // The new parent doubles and turns by 90, so the node takes the inverse to look the same: 1 / 2
  // = 0.5 and 0 - 90 = -90.
  EXPECT_NEAR(moving.scale.x, 0.5, 1e-5);
  EXPECT_NEAR(moving.rotation, -90, 1e-3);

  const Vec2 local = moving.anchoredPosition;
  moving.SetParent(built.At("Into/Other"), false);
  EXPECT_EQ(moving.anchoredPosition, local) << "without keeping it, the local place stays";
  EXPECT_EQ(moving.parent(), &built.At("Into/Other"));
}
