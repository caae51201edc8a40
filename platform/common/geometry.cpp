/*
 * Plain vector maths on Vec3 and Mat3: a turn about the z axis, a row-vector transform, a length,
 * and the shortest distance from a point to a segment.
 */
#include <algorithm>
#include <cmath>

#include "maths/game_math.h"
#include "platform/platform.h"

Mat3 m3_rot_z(double angle) {
  const double c = game_math::cos(angle), s = game_math::sin(angle);
  return Mat3{{{c, s, 0.0}, {-s, c, 0.0}, {0.0, 0.0, 1.0}}};
}

// Row vector times matrix, so m3_rot_z(a) turns a point by a (y down: clockwise on screen).
Vec3 v3_transform(Vec3 v, const Mat3& m) {
  return Vec3{v.x * m.m[0][0] + v.y * m.m[1][0] + v.z * m.m[2][0],
              v.x * m.m[0][1] + v.y * m.m[1][1] + v.z * m.m[2][1],
              v.x * m.m[0][2] + v.y * m.m[1][2] + v.z * m.m[2][2]};
}

double v3_length(Vec3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

double v3_seg_point_dist(Vec3 a, Vec3 b, Vec3 p) {
  const Vec3 ab{b.x - a.x, b.y - a.y, b.z - a.z};
  const Vec3 ap{p.x - a.x, p.y - a.y, p.z - a.z};
  const double len2 = ab.x * ab.x + ab.y * ab.y + ab.z * ab.z;
  // t is where p projects onto the line through a and b, as a fraction of ab, clamped to [0, 1] so
  // the nearest point stays on the segment; a zero-length segment measures from a. For a=(0,0,0),
  // b=(2,0,0), p=(3,1,0), t=6/4 clamps to 1, so the distance is taken from b and is 1.
  const double t = len2 > 0.0 ? std::clamp((ap.x * ab.x + ap.y * ab.y + ap.z * ab.z) / len2, 0.0, 1.0) : 0.0;
  return v3_length(Vec3{ap.x - ab.x * t, ap.y - ab.y * t, ap.z - ab.z * t});
}
