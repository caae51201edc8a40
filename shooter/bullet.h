// An enemy bullet and an effect (spark, vanish mark, burst), as the spawn
// primitives make them and the motion, behaviour and drawing code use them.
#pragma once

#include <cstdint>

// Angles are radians here; the spawn primitives take degrees.
struct Bullet {
  double x = 0, y = 0;
  int32_t images[3] = {};  // [0] still image; animated bullets cycle 0, 1, 2, 1
  double speed = 0;
  double speed_limit = 0;  // accel works on speed until it reaches this
  double angle = 0;
  double turn_limit = 0;  // total turning allowed
  double turned = 0;
  double tint_r = 0, tint_g = 0, tint_b = 0;
  double phase_length = 0;  // frames of the appear phase
  double phase_timer = 0;
  double turn_rate = 0;
  double accel = 0;
  double hit_radius = 0;
  double graze_radius = 0;
  int32_t behaviour = 0;  // 0 plain motion; 1..30 scripted
  int32_t edge_mode = 0;  // 2: never leaves the field; non-zero: survives the player's death
  int32_t blend = 0;      // 0 none, 1 alpha, 2 additive
  int32_t id = 0;
  int32_t grazed = 0;
  int32_t phase = 1;  // 1 while appearing: no motion, no collision
  int32_t spins = 0;
  double spin_angle = 0;  // degrees
  double spin_rate = 0;   // degrees per frame
  double clock = 1.0;     // behaviour clock
  int32_t param = 0;
  double work[5] = {};
  int32_t pivot_draw = 0;
  int32_t shape = 0;  // 0 circle, 2 horizontal bar
  int32_t animated = 0;
  int32_t anim_frame = 0;
  int32_t anim_ticks = 0;
  int32_t harmless = 0;
  int32_t scaled = 0;
  double scale = 0;
  int32_t vanish_colour = 0;
};

struct Effect {
  double x = 0, y = 0;
  int32_t kind = 0;
  int32_t ticks = 0;
  int32_t frame = 0;
  int32_t done = 0;  // set when the effect is over (or told to finish); the drawing pass frees it
  double e1 = 0, e2 = 0, e3 = 0, e4 = 0, e5 = 0;
  int32_t image = 0;
  int32_t colour = 0;
};
