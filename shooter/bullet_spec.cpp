/*
 * Turns a named BulletSpec into the positional calls of the spawn primitives, passing appear as
 * the phase length and 0 for the unread argument, and looks bullet images up in the asset table.
 * The wrappers only reorder fields, so unit conversion and the full-table behaviour are those of
 * the primitives.
 */
#include "shooter/bullet_spec.h"

#include "app/game_state.h"
#include "shooter/bullet_pool.h"

Bullet* spawn_one(GameState& gs, const BulletSpec& s, double x, double y, double angle) {
  // The unread last argument of spawn_bullet is left to its default.
  return spawn_bullet(gs, s.tint_r, s.tint_g, s.tint_b, s.image, s.blend, s.spins, s.spin_rate, s.behaviour, s.param,
                      s.vanish_colour, x, y, s.speed, s.speed_limit, angle, s.turn_limit, s.appear, s.turn_rate,
                      s.accel, s.edge_mode, s.radius);
}

void spawn_fan(GameState& gs, const BulletSpec& s, int32_t count, double x, double y, double first_angle,
               double spread) {
  spawn_bullet_fan(gs, s.tint_r, s.tint_g, s.tint_b, s.image, s.blend, s.spins, s.spin_rate, s.behaviour, s.param,
                   count, s.vanish_colour, x, y, s.speed, s.speed_limit, s.turn_limit, s.appear, s.turn_rate, s.accel,
                   s.edge_mode, s.radius, 0.0, first_angle, spread);
}

void spawn_ring(GameState& gs, const BulletSpec& s, int32_t count, double x, double y, double first_angle, double spread,
                double ring_radius) {
  spawn_bullet_ring(gs, s.tint_r, s.tint_g, s.tint_b, s.image, s.blend, s.spins, s.spin_rate, s.behaviour, s.param,
                    count, s.vanish_colour, x, y, s.speed, s.speed_limit, s.turn_limit, s.appear, s.turn_rate, s.accel,
                    s.edge_mode, s.radius, 0.0, first_angle, spread, ring_radius);
}

// The inward primitive draws untinted, unspun bullets with param 0.
void spawn_ring_inward(GameState& gs, const BulletSpec& s, int32_t count, double x, double y, double first_angle,
                       double spread, double ring_radius) {
  // tint_r, tint_g, tint_b, spins, spin_rate and param of the spec go unused here.
  spawn_bullet_ring_inward(gs, s.image, s.blend, s.behaviour, count, x, y, s.speed, s.speed_limit, s.turn_limit,
                           s.appear, s.turn_rate, s.accel, s.edge_mode, s.radius, 0.0, first_angle, spread,
                           ring_radius, s.vanish_colour);
}

// The sheet number counts from 1: sheet 9, cell 4 reads img_bullet[8][4].
int32_t shot_image(const GameState& gs, int sheet, int cell) { return gs.assets.img_bullet[sheet - 1][cell]; }
// The cushion sheet sits in row 29, where sheet 30 would fall; the single images share row 30,
// cells 0 to 3.
int32_t zabuton_image(const GameState& gs, int cell) { return gs.assets.img_bullet[29][cell]; }
int32_t kawara_image(const GameState& gs) { return gs.assets.img_bullet[30][0]; }
int32_t yokoz_image(const GameState& gs) { return gs.assets.img_bullet[30][1]; }
int32_t warai_image(const GameState& gs) { return gs.assets.img_bullet[30][2]; }
int32_t siba_image(const GameState& gs) { return gs.assets.img_bullet[30][3]; }
