#include <gtest/gtest.h>

#include <cmath>

#include "platform/platform.h"

namespace {

TEST(GeometryTest, RotationLengthAndSegmentDistance) {
  // A quarter turn takes +x to +y: clockwise on a screen whose y grows downward.
  const Vec3 turned = v3_transform(Vec3{2, 0, 0}, m3_rot_z(std::acos(0.0)));
  EXPECT_NEAR(turned.x, 0.0, 1e-12);
  EXPECT_NEAR(turned.y, 2.0, 1e-12);
  EXPECT_DOUBLE_EQ(v3_length(Vec3{3, 4, 12}), 13.0);

  const struct {
    Vec3 a, b, p;
    double distance;
  } cases[] = {
      {{0, 0, 0}, {10, 0, 0}, {5, 3, 0}, 3.0},    // beside the segment
      {{0, 0, 0}, {10, 0, 0}, {-3, 4, 0}, 5.0},   // past the first end
      {{0, 0, 0}, {10, 0, 0}, {13, -4, 0}, 5.0},  // past the second end
      {{2, 2, 0}, {2, 2, 0}, {5, 6, 0}, 5.0},     // a segment of no length is a point
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(v3_seg_point_dist(c.a, c.b, c.p), c.distance);
}

}  // namespace
