// Spawning and removing enemy bullets and effects. Every boss attack is
// written in terms of these primitives. Angles given here are degrees.
// A full table silently makes fewer bullets (or effects).
#pragma once

#include <cstdint>

struct GameState;
struct Bullet;
struct Effect;

inline constexpr double kDegToRad = 0.017453293;

// One bullet; nullptr when the table is full. `edge_mode` is truncated
// toward zero; `radius` is both the hit and the graze radius. The last
// argument is accepted and never read.
Bullet* spawn_bullet(GameState& gs, int32_t tint_r, int32_t tint_g, int32_t tint_b, int32_t image, int32_t blend,
                     int32_t spins, int32_t spin_rate, int32_t behaviour, int32_t param, int32_t vanish_colour,
                     double x, double y, double speed, double speed_limit, double angle, double turn_limit,
                     double phase_length, double turn_rate, double accel, double edge_mode, double radius,
                     double ignored = 0.0);

// `count` bullets from `first_angle` over `spread`: a spread of exactly 360
// spaces them evenly around the circle, any other spread puts the first and
// last on its two edges.
void spawn_bullet_fan(GameState& gs, int32_t tint_r, int32_t tint_g, int32_t tint_b, int32_t image, int32_t blend,
                      int32_t spins, int32_t spin_rate, int32_t behaviour, int32_t param, int32_t count,
                      int32_t vanish_colour, double x, double y, double speed, double speed_limit,
                      double turn_limit, double phase_length, double turn_rate, double accel, double edge_mode,
                      double radius, double ignored, double first_angle, double spread);

// A fan whose bullets start on a circle of `ring_radius` around (x, y), each
// moving outward along its own angle.
void spawn_bullet_ring(GameState& gs, int32_t tint_r, int32_t tint_g, int32_t tint_b, int32_t image, int32_t blend,
                       int32_t spins, int32_t spin_rate, int32_t behaviour, int32_t param, int32_t count,
                       int32_t vanish_colour, double x, double y, double speed, double speed_limit,
                       double turn_limit, double phase_length, double turn_rate, double accel, double edge_mode,
                       double radius, double ignored, double first_angle, double spread, double ring_radius);

// The same circle with every bullet heading for the centre; untinted,
// unspun, param 0.
void spawn_bullet_ring_inward(GameState& gs, int32_t image, int32_t blend, int32_t behaviour, int32_t count,
                              double x, double y, double speed, double speed_limit, double turn_limit,
                              double phase_length, double turn_rate, double accel, double edge_mode, double radius,
                              double ignored, double first_angle, double spread, double ring_radius,
                              int32_t vanish_colour);

// Removes the live bullet holding `id` (nothing when none does), leaving its
// vanish mark when it was inside the playfield and the game is not frozen.
void delete_bullet(GameState& gs, int32_t id);
// The same for the bullet in a slot, for code that walks the table.
void delete_bullet_in_slot(GameState& gs, int32_t slot);

// Every live bullet becomes a small homing score item and is removed.
void cancel_bullets(GameState& gs);

// Removes live bullets in slot order, each with its vanish mark. With
// `keep_edge_bound` the bullets whose edge_mode is non-zero stay; with
// `into_score_items` each removed bullet first becomes a small homing score item.
void sweep_bullets(GameState& gs, bool keep_edge_bound, bool into_score_items);

// One effect at (x, y). With `single` 1 a second one, of colour 0, first goes
// straight into the last slot. nullptr when 3000 are live or no slot is free.
Effect* spawn_effect(GameState& gs, int32_t x, int32_t y, int32_t kind, int32_t image, int32_t single,
                     int32_t colour);
void delete_effect_in_slot(GameState& gs, int32_t slot);
