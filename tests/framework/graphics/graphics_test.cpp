/*
 * Checks the geometry of the line renderer and the colours of the gradient effect on plain data,
 * without drawing. Line() builds a renderer on a new node with the join and list mode a test
 * needs; the tests then add points and count or compare the quads from Segments(). The gradient
 * test hands its own quad to Apply(), which recolours it in place.
 */
#include "framework/graphics/ui_gradient_color.h"
#include "framework/graphics/ui_line_renderer.h"
#include "support/game_test.h"

namespace {

using Join = UILineRenderer::JoinType;

class Graphics : public GameTest {
 protected:
  UILineRenderer& Line(Join join, bool list = false) {
    UILineRenderer& line = Build("{}").Add<UILineRenderer>();
    line.lineJoin = join;
    line.lineList = list;
    return line;
  }
};

TEST_F(Graphics, CornersJoinByTheirKind) {
  for (const auto& [join, quads] :
       {std::pair{Join::Miter, 2u}, {Join::Bevel, 3u}, {Join::None, 2u}}) {
    UILineRenderer& line = Line(join);
    // The points make one right angle. Two segments give two quads, and a bevel adds a third to
    // fill the corner.
    for (const Vec2 p : {Vec2(0, 0), Vec2(10, 0), Vec2(10, 10)}) line.AddVector2Point(p);
    const auto segments = line.Segments();
    EXPECT_EQ(segments.size(), quads);
    if (join == Join::Miter) {
      // The outer edges run at y = -1 and x = 11, one unit from the line, and a miter moves both
      // quads' corners to where they cross.
      EXPECT_EQ(segments[0].corners[3], Vec2(11, -1)) << "a sharp outer corner";
      EXPECT_EQ(segments[1].corners[0], Vec2(11, -1));
    }
  }
}

TEST_F(Graphics, ALineListDrawsSeparatePairs) {
  UILineRenderer& line = Line(Join::Bevel, true);
  for (int x = 0; x <= 40; x += 10) line.AddVector2Point({x, 0});
  EXPECT_EQ(line.Segments().size(), 2u) << "the fifth point has no partner";
  line.lineCaps = true;
  // Each of the two separate lines gains a cap at both ends: 2 * 3 = 6.
  EXPECT_EQ(line.Segments().size(), 6u);
  // The index is past the five points, and the call must put up with that.
  line.RemovePointAt(10);
  line.ClearPoints();
  EXPECT_TRUE(line.Segments().empty());
}

TEST_F(Graphics, GradientsRunAcross) {
  UIGradientColor gradient;
  gradient.GradientType = UIGradientColor::Type::Horizontal;
  const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
  gradient.gradient = {{0, red}, {1, blue}};
  const auto corner = [](float x) { return Mesh::Vertex{{x, 0}, {}, Color::White()}; };
  std::vector<Mesh::Quad> quads{{{corner(0), corner(0), corner(100), corner(100)}, nullptr, false}};
  gradient.Apply(quads);
  EXPECT_EQ(quads[0].corners[0].color, red);
  EXPECT_EQ(quads[0].corners[2].color, blue);
  // The offset moves the gradient right by half the width: the left corner stays at the first
  // colour and the right one gets the colour at 1 - 0.5. Its blue from the first Apply does not
  // show, so the colour is replaced, not multiplied.
  gradient.Offset = 0.5f;
  gradient.Apply(quads);
  EXPECT_EQ(quads[0].corners[0].color, red);
  EXPECT_EQ(quads[0].corners[2].color, Evaluate(gradient.gradient, 0.5f));
}

}  // namespace
