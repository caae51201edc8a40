// Prints the game's sine, cosine and arctangent on fixed inputs as hex bits:
// single cases (signed zeros, the quarter turns, infinities, huge arguments)
// one to a line, and large sweeps (the angles the attack scripts use, random
// positions, arguments that need the long reduction) as one digest each. The
// output must equal maths_table.txt on every system the game is built for.
#include <bit>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

#include "maths/game_math.h"
#include "shooter/bullet_pool.h"

namespace {

uint64_t bits(double v) { return std::bit_cast<uint64_t>(v); }

// Reproducible inputs without <random>, whose distributions are the library's own.
struct SplitMix {
  uint64_t s;
  uint64_t next() {
    uint64_t z = (s += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
  }
  double uniform(double lo, double hi) { return lo + (hi - lo) * static_cast<double>(next() >> 11) * 0x1p-53; }
};

struct Digest {
  uint64_t h = 0xCBF29CE484222325u;  // FNV-1a
  uint64_t n = 0;
  void add(double v) {
    for (int i = 0; i < 64; i += 8) h = (h ^ ((bits(v) >> i) & 0xFF)) * 0x100000001B3u;
    ++n;
  }
  void print(const char* what) const { std::printf("digest %s %" PRIu64 " %016" PRIx64 "\n", what, n, h); }
};

void one(const char* name, double x, double r) {
  std::printf("%s %016" PRIx64 " %016" PRIx64 "\n", name, bits(x), bits(r));
}

void pair(double y, double x) {
  std::printf("atan2 %016" PRIx64 " %016" PRIx64 " %016" PRIx64 "\n", bits(y), bits(x), bits(game_math::atan2(y, x)));
}

}  // namespace

int main() {
  constexpr double inf = std::numeric_limits<double>::infinity();
  constexpr double pi = 3.141592653589793;
  const double singles[] = {0.0,        -0.0,   1e-300,         5e-324,         1e-9, 0.5,  pi / 4,   pi / 2, pi,
                            3 * pi / 2, 2 * pi, -pi / 3,        100.0,          1e6,  1e22, 0x1p1000, -1e300, kDegToRad,
                            inf,        -inf,   45 * kDegToRad, 720 * kDegToRad};
  for (double x : singles) one("sin", x, game_math::sin(x));
  for (double x : singles) one("cos", x, game_math::cos(x));
  const double sides[] = {0.0, -0.0, 1.0, -1.0, 3e-310, 1e300, inf, -inf};
  for (double y : sides)
    for (double x : sides) pair(y, x);

  Digest sin_deg, cos_deg;  // every quarter degree of twenty turns, as the scripts convert them
  for (int q = -28800; q <= 28800; ++q) {
    const double a = q * 0.25 * kDegToRad;
    sin_deg.add(game_math::sin(a));
    cos_deg.add(game_math::cos(a));
  }
  sin_deg.print("sin-quarter-degrees");
  cos_deg.print("cos-quarter-degrees");

  SplitMix rng{36};
  Digest sin_rand, cos_rand, sin_huge, cos_huge, atan2_rand;
  for (int i = 0; i < 200000; ++i) {
    const double a = rng.uniform(-1000, 1000);
    sin_rand.add(game_math::sin(a));
    cos_rand.add(game_math::cos(a));
    atan2_rand.add(game_math::atan2(rng.uniform(-500, 500), rng.uniform(-500, 500)));
  }
  for (int i = 0; i < 20000; ++i) {
    const double a = std::ldexp(rng.uniform(-1, 1), 22 + static_cast<int>(rng.next() % 1000));
    sin_huge.add(game_math::sin(a));
    cos_huge.add(game_math::cos(a));
  }
  sin_rand.print("sin-random");
  cos_rand.print("cos-random");
  sin_huge.print("sin-huge");
  cos_huge.print("cos-huge");
  atan2_rand.print("atan2-random");
  return 0;
}
