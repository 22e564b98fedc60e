/*
 * Tests the small 3D layer on its own, without a stage: projection and rays, ray against cube,
 * blending of rotations, and a cube field that counts the faces it draws and picks the cube under
 * a point. Smaller z is nearer to the eye throughout.
 */
#include "engine/three_d/cube_field.h"

#include <gtest/gtest.h>

#include "engine/draw/mesh.h"
#include "engine/draw/texture_cache.h"

namespace engine::three_d {
namespace {

TEST(Space, ProjectionKeepsSizeAtTheCameraDistanceAndRaysComeBackThroughThePoint) {
  const Camera camera{1000, 10};
  EXPECT_EQ(*camera.Project({50, -20, 1000}), Vec2(50, -20));
  // A point is scaled by distance over depth, so 50 at depth 500 becomes 50 * 1000 / 500 = 100.
  EXPECT_EQ(*camera.Project({50, 0, 500}), Vec2(100, 0)) << "nearer is larger";
  EXPECT_FALSE(camera.Project({0, 0, 5})) << "behind the near plane";
  const Ray ray = camera.Through({100, 0});
  EXPECT_NEAR(ray.direction.x / ray.direction.z, 0.1f, 1e-6f);
}

TEST(Space, ARayMeetsATurnedCubeOnItsNearFace) {
  const Ray ray{{0, 0, 0}, {0, 0, 1}};
  // An edge of 20 puts the near face 10 before the centre, at 90.
  EXPECT_NEAR(*RayCube(ray, {0, 0, 100}, 20, Mat3()), 90, 1e-4f);
  // This cube begins at x = 20, clear of the ray. At x = 13 below, the half diagonal of about 14.1
  // is just enough.
  EXPECT_FALSE(RayCube(ray, {30, 0, 100}, 20, Mat3()));
  // Turned 45 degrees, its corner reaches out to the ray.
  EXPECT_TRUE(RayCube(ray, {13, 0, 100}, 20, Mat3::AboutY(45)));
  EXPECT_FALSE(RayCube(ray, {0, 0, -100}, 20, Mat3())) << "behind";
}

TEST(Space, BlendStaysARotation) {
  const Mat3 m = Blend(Mat3(), Mat3::Euler(-110, 0, 46), 0.5f);
  const Mat3 i = m * m.Transposed();
  // A rotation times its transpose is the identity; k % 4 == 0 picks the diagonal entries 0, 4 and
  // 8.
  for (int k = 0; k < 9; ++k) EXPECT_NEAR(i.m[k], k % 4 == 0 ? 1 : 0, 1e-5f);
}

class CubeFieldTest : public testing::Test {
 protected:
  int Faces(const Mat3& rotation) {
    field.rotation = rotation;
    TextureCache textures(nullptr);
    Mesh mesh(textures);
    field.Draw(mesh, {});
    return field.FacesDrawn();
  }
  engine::CubeField field;
};

TEST_F(CubeFieldTest, OnlyFacesTowardTheEyeAndNotCoveredAreDrawn) {
  field.cubes.push_back({{0, 0, 0}, 100});
  EXPECT_EQ(Faces(Mat3()), 1);
  EXPECT_EQ(Faces(Mat3::AboutY(40)), 2);
  EXPECT_EQ(Faces(Mat3::Euler(30, 40, 0)), 3);
  field.cubes[0].hiddenFaces = 1u << 4;  // its front is covered
  EXPECT_EQ(Faces(Mat3()), 0);
}

TEST_F(CubeFieldTest, APickFindsTheNearerOfTwoCubesInLine) {
  field.cubes.push_back({{0, 0, 200}, 100});
  // The second cube has the smaller z, so index 1 wins until it is hidden.
  field.cubes.push_back({{0, 0, -200}, 100});
  EXPECT_EQ(field.Pick({0, 0}), 1);
  field.cubes[1].visible = false;
  EXPECT_EQ(field.Pick({0, 0}), 0);
  EXPECT_EQ(field.Pick({400, 0}), -1);
}

}  // namespace
}  // namespace engine::three_d
