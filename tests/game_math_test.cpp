// The game's own sine, cosine and arctangent: within their error bounds of
// an extended-precision reference (1 unit in the last place for the sine and
// cosine, 2 for the arctangent of a quotient) over the angles and positions
// the game uses, and the IEEE answers at the edges.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "maths/game_math.h"

namespace {

// Distance from the reference in units of the last place of the double nearest it.
double ulps(double got, long double want) {
  const double nearest = static_cast<double>(want);
  const double ulp = std::nextafter(std::fabs(nearest), std::numeric_limits<double>::infinity()) - std::fabs(nearest);
  return static_cast<double>(std::fabs(static_cast<long double>(got) - want) / ulp);
}

TEST(GameMath, WithinTheirErrorBounds) {
  double worst_sin = 0, worst_cos = 0, worst_atan2 = 0;
  for (int i = -200000; i <= 200000; ++i) {
    const double a = i * 0.001234567;  // about +-247 radians, off every round angle
    worst_sin = std::max(worst_sin, ulps(game_math::sin(a), std::sin(static_cast<long double>(a))));
    worst_cos = std::max(worst_cos, ulps(game_math::cos(a), std::cos(static_cast<long double>(a))));
    const double y = (i % 631) - 315.5, x = (i / 631) * 0.8;
    worst_atan2 = std::max(worst_atan2, ulps(game_math::atan2(y, x), std::atan2(static_cast<long double>(y), x)));
  }
  EXPECT_LT(worst_sin, 1.0);
  EXPECT_LT(worst_cos, 1.0);
  EXPECT_LT(worst_atan2, 2.0);  // y / x is rounded before its arctangent is taken
}

TEST(GameMath, EdgesKeepTheirSignsAndQuadrants) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  constexpr double pi = 3.141592653589793;
  struct Case {
    double y, x, want;
  };
  const Case atan2_cases[] = {{0.0, 1.0, 0.0},    {-0.0, 1.0, -0.0},         {0.0, -1.0, pi},    {-0.0, -1.0, -pi},
                              {0.0, -0.0, pi},    {-0.0, -0.0, -pi},         {1.0, 0.0, pi / 2}, {-1.0, 0.0, -pi / 2},
                              {inf, inf, pi / 4}, {-inf, -inf, -3 * pi / 4}, {1.0, -inf, pi},    {5.0, 5.0, pi / 4}};
  for (const Case& c : atan2_cases)
    EXPECT_EQ(std::bit_cast<uint64_t>(game_math::atan2(c.y, c.x)), std::bit_cast<uint64_t>(c.want))
        << "atan2(" << c.y << ", " << c.x << ")";
  EXPECT_TRUE(std::signbit(game_math::sin(-0.0)));
  EXPECT_EQ(game_math::cos(-0.0), 1.0);
  EXPECT_TRUE(std::isnan(game_math::sin(inf)));
  EXPECT_TRUE(std::isnan(game_math::cos(-inf)));
  EXPECT_TRUE(std::isnan(game_math::atan2(std::nan(""), 1.0)));
}

}  // namespace
