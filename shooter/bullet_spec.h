// A bullet described by name rather than by position: the spawn primitives
// take some twenty numbers in a row, and a swapped pair would pass silently.
// Every field left out keeps the usual value: white tint, nothing else set.
#pragma once

#include <cstdint>

struct GameState;
struct Bullet;

struct BulletSpec {
  int32_t tint_r = 255, tint_g = 255, tint_b = 255;
  int32_t image = 0;
  int32_t blend = 0;
  int32_t spins = 0;
  int32_t spin_rate = 0;
  int32_t behaviour = 0;
  int32_t param = 0;
  int32_t vanish_colour = 0;
  double speed = 0;
  double speed_limit = 0;
  double turn_limit = 0;
  double appear = 0;  // frames of the appear phase
  double turn_rate = 0;
  double accel = 0;
  double edge_mode = 0;
  double radius = 0;
};

// Angles and spreads are degrees. The calls go through the spawn primitives,
// so a full table makes fewer bullets just the same.
Bullet* spawn_one(GameState& gs, const BulletSpec& s, double x, double y, double angle);
void spawn_fan(GameState& gs, const BulletSpec& s, int32_t count, double x, double y, double first_angle,
               double spread);
// Bullets that start on a circle of `ring_radius` around (x, y), moving out
// from it, or in towards its centre.
void spawn_ring(GameState& gs, const BulletSpec& s, int32_t count, double x, double y, double first_angle, double spread,
                double ring_radius);
void spawn_ring_inward(GameState& gs, const BulletSpec& s, int32_t count, double x, double y, double first_angle,
                       double spread, double ring_radius);

// Cell `cell` of the bullet sheet shotNN (NN = `sheet`, 1..23), of the
// cushion sheet, and the single images that share the last row.
int32_t shot_image(const GameState& gs, int sheet, int cell);
int32_t zabuton_image(const GameState& gs, int cell);
int32_t kawara_image(const GameState& gs);  // roof tile
int32_t yokoz_image(const GameState& gs);   // cushion bar
int32_t warai_image(const GameState& gs);   // laughing face
int32_t siba_image(const GameState& gs);    // leaf
