// A player shot: a straight shot (kind 0) or a needle (kind 1) that slows to
// rest and then creeps upward again.
#pragma once

#include <cstdint>

struct Shot {
  double x = 0, y = 0;
  int32_t image = 0;
  double speed = 0;
  double angle = 0;  // radians
  double tint = 0;   // colour value of white
  double turn_rate = 0;
  double accel = 0;
  double radius = 0;  // against the boss
  int32_t kind = 0;   // 0 straight shot, 1 needle
  int32_t blend = 0;
  int32_t id = 0;
  double stopped = 0;  // 1 once the needle has come to rest
  double rest_ticks = 0;
  double reviving = 0;  // 1 while the needle speeds up again
};
