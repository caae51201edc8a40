// A pickup: it falls (or rises, then falls) until it is drawn to the player.
#pragma once

#include <cstdint>

enum ItemKind : int32_t {
  kItemScore = 0,
  kItemSmallPower = 1,
  kItemLargePower = 2,
  kItemFullPower = 3,
  kItemBomb = 4,
  kItemLife = 5,
  kItemNone = 6,
  kItemSmallScore = 7,
};

struct Item {
  double x = 0, y = 0;
  int32_t image = 0;
  double speed = 0;
  double angle = 0;  // radians; only its sine matters while not homing
  double spin = 0;   // drawing rotation counter
  double accel = 0;  // five times this while homing
  int32_t kind = 0;
  double radius = 0;  // pickup radius
  int32_t id = 0;
  int32_t homing = 0;
};
