/*
 * Spawns enemy bullets and effects into their tables and removes them again. Each bullet spawn
 * packs its arguments into BulletArgs and goes through place_bullet, which turns the angle, turn
 * limit and turn rate from degrees into radians; fans and rings share one angle walk. Bullet
 * removal goes through delete_bullet_in_slot, which leaves a vanish mark before freeing the slot
 * and lowering bullet_count.
 */
#include "shooter/bullet_pool.h"

#include "app/game_state.h"
#include "maths/game_math.h"
#include "shooter/items.h"

namespace {

// The arguments every bullet of one spawn call shares.
struct BulletArgs {
  int32_t tint_r, tint_g, tint_b, image, blend, spins, spin_rate, behaviour, param, vanish_colour;
  double speed, speed_limit, turn_limit, phase_length, turn_rate, accel, edge_mode, radius;
};

Bullet* place_bullet(GameState& gs, const BulletArgs& a, double x, double y, double angle) {
  Bullet* b = claim_record(gs.bullet_table, gs.bullet_count, gs.bullet_half);
  if (!b) return nullptr;
  b->x = x;
  b->y = y;
  b->images[0] = a.image;
  b->speed = a.speed;
  b->speed_limit = a.speed_limit;
  // Only the angular values are converted; speed, speed_limit and accel are stored as given.
  b->angle = angle * kDegToRad;
  b->turn_limit = a.turn_limit * kDegToRad;
  b->tint_r = a.tint_r;
  b->tint_g = a.tint_g;
  b->tint_b = a.tint_b;
  b->phase_length = a.phase_length;
  b->turn_rate = a.turn_rate * kDegToRad;
  b->accel = a.accel;
  b->hit_radius = a.radius;
  b->graze_radius = a.radius;
  b->behaviour = a.behaviour;
  // Truncation toward zero: 2.9 becomes 2 and -0.7 becomes 0.
  b->edge_mode = static_cast<int32_t>(a.edge_mode);
  b->blend = a.blend;
  b->spins = a.spins;
  b->spin_rate = a.spin_rate;
  b->param = a.param;
  b->vanish_colour = a.vanish_colour;
  return b;
}

// Calls place(angle) for each of `count` angles of a fan. The angle is
// accumulated step by step, as the patterns were tuned with.
template <typename Place>
void for_each_fan_angle(int32_t count, double first_angle, double spread, Place place) {
  if (count <= 0) return;
  // Example: count 4 with spread 360 from 0 gives 0, 90, 180 and 270, with no bullet doubling the
  // first at 360; count 3 with spread 60 from 30 gives 30, 60 and 90. With count 1 only
  // first_angle is placed.
  const double steps = spread == 360.0 ? count : count - 1;
  double a = first_angle;
  for (int32_t k = 0; k < count; ++k) {
    place(a);
    a = a + spread / steps;
  }
}

void ring(GameState& gs, const BulletArgs& args, int32_t count, double x, double y, double first_angle,
          double spread, double ring_radius, double heading_offset) {
  // Each bullet starts ring_radius out along its own angle a and heads along a plus
  // heading_offset: ring_radius 50 and a of 0 start it at (x + 50, y), heading 0 outward or, with
  // an offset of 180, back toward the centre. A ring_radius of 0 makes a plain fan from (x, y).
  for_each_fan_angle(count, first_angle, spread, [&](double a) {
    const double r = a * kDegToRad;
    place_bullet(gs, args, x + ring_radius * game_math::cos(r), y + ring_radius * game_math::sin(r),
                 a + heading_offset);
  });
}

void leave_vanish_mark(GameState& gs, const Bullet& b) {
  // The mark is an effect of kind 0 in the bullet's vanish colour, made only inside the box
  // 32..416 by 16..464, so bullets removed off the field leave none.
  if (b.x > 32 && b.x < 416 && b.y > 16 && b.y < 464 && !frozen(gs)) {
    spawn_effect(gs, static_cast<int32_t>(b.x), static_cast<int32_t>(b.y), 0, gs.assets.img_bullet_d, 0,
                 b.vanish_colour);
  }
}

// Returns the same record so spawn_effect can hand back its address.
Effect& fill_effect(Effect& e, int32_t x, int32_t y, int32_t kind, int32_t image, int32_t colour) {
  e.x = x;
  e.y = y;
  e.kind = kind;
  e.image = image;
  e.colour = colour;
  return e;
}

}  // namespace

Bullet* spawn_bullet(GameState& gs, int32_t tint_r, int32_t tint_g, int32_t tint_b, int32_t image, int32_t blend,
                     int32_t spins, int32_t spin_rate, int32_t behaviour, int32_t param, int32_t vanish_colour,
                     double x, double y, double speed, double speed_limit, double angle, double turn_limit,
                     double phase_length, double turn_rate, double accel, double edge_mode, double radius,
                     double) {
  const BulletArgs args{tint_r, tint_g,      tint_b,     image,        blend,     spins,
                        spin_rate, behaviour, param,    vanish_colour, speed,     speed_limit,
                        turn_limit, phase_length, turn_rate, accel,      edge_mode, radius};
  return place_bullet(gs, args, x, y, angle);
}

void spawn_bullet_fan(GameState& gs, int32_t tint_r, int32_t tint_g, int32_t tint_b, int32_t image, int32_t blend,
                      int32_t spins, int32_t spin_rate, int32_t behaviour, int32_t param, int32_t count,
                      int32_t vanish_colour, double x, double y, double speed, double speed_limit,
                      double turn_limit, double phase_length, double turn_rate, double accel, double edge_mode,
                      double radius, double, double first_angle, double spread) {
  const BulletArgs args{tint_r, tint_g,      tint_b,     image,        blend,     spins,
                        spin_rate, behaviour, param,    vanish_colour, speed,     speed_limit,
                        turn_limit, phase_length, turn_rate, accel,      edge_mode, radius};
  ring(gs, args, count, x, y, first_angle, spread, 0.0, 0.0);
}

void spawn_bullet_ring(GameState& gs, int32_t tint_r, int32_t tint_g, int32_t tint_b, int32_t image, int32_t blend,
                       int32_t spins, int32_t spin_rate, int32_t behaviour, int32_t param, int32_t count,
                       int32_t vanish_colour, double x, double y, double speed, double speed_limit,
                       double turn_limit, double phase_length, double turn_rate, double accel, double edge_mode,
                       double radius, double, double first_angle, double spread, double ring_radius) {
  const BulletArgs args{tint_r, tint_g,      tint_b,     image,        blend,     spins,
                        spin_rate, behaviour, param,    vanish_colour, speed,     speed_limit,
                        turn_limit, phase_length, turn_rate, accel,      edge_mode, radius};
  ring(gs, args, count, x, y, first_angle, spread, ring_radius, 0.0);
}

void spawn_bullet_ring_inward(GameState& gs, int32_t image, int32_t blend, int32_t behaviour, int32_t count,
                              double x, double y, double speed, double speed_limit, double turn_limit,
                              double phase_length, double turn_rate, double accel, double edge_mode, double radius,
                              double, double first_angle, double spread, double ring_radius,
                              int32_t vanish_colour) {
  const BulletArgs args{255,   255,         255,        image,        blend,     0,
                        0,     behaviour,   0,          vanish_colour, speed,    speed_limit,
                        turn_limit, phase_length, turn_rate, accel,    edge_mode, radius};
  ring(gs, args, count, x, y, first_angle, spread, ring_radius, 180.0);
}

void delete_bullet(GameState& gs, int32_t id) {
  const int32_t slot = gs.bullet_table.slot_of(id);
  if (slot >= 0) delete_bullet_in_slot(gs, slot);
}

void delete_bullet_in_slot(GameState& gs, int32_t slot) {
  // An empty slot returns before the mark and the count change, so removing the same slot twice
  // lowers bullet_count only once.
  const Bullet* b = gs.bullet_table[slot];
  if (!b) return;
  // The mark is left before vacating, while the bullet's position and vanish colour can still be
  // read.
  leave_vanish_mark(gs, *b);
  gs.bullet_table.vacate(slot);
  gs.bullet_count -= 1;
}

void sweep_bullets(GameState& gs, bool keep_edge_bound, bool into_score_items) {
  for_each_live_slot(gs.bullet_table, [&](int32_t slot) {
    const Bullet& b = *gs.bullet_table[slot];
    // Any non-zero edge_mode counts as edge-bound here, not only mode 2.
    if (keep_edge_bound && b.edge_mode != 0) return;
    // The item's return is not checked: with the item table full the bullet is still removed, just
    // without an item.
    if (into_score_items) spawn_small_score_item(gs, b.x, b.y);
    delete_bullet_in_slot(gs, slot);
  });
}

// Edge-bound bullets are removed too, each leaving a score item.
void cancel_bullets(GameState& gs) { sweep_bullets(gs, false, true); }

Effect* spawn_effect(GameState& gs, int32_t x, int32_t y, int32_t kind, int32_t image, int32_t single,
                     int32_t colour) {
  // At 3000 live effects nothing is made at all, not even the single one.
  if (gs.effect_count >= 3000) return nullptr;
  if (single == 1) {
    // The extra effect takes the last slot outright; whatever held it goes,
    // so the count stays the number of occupied slots.
    constexpr int32_t last = 2999;
    // If slot 2999 was occupied, its removal lowers the count that the next step raises again, so
    // the count grows by one only when that slot was empty.
    delete_effect_in_slot(gs, last);
    fill_effect(gs.effect_table.occupy(last), x, y, kind, image, 0);
    gs.effect_count += 1;
    // effect_half is flipped before the regular claim below, which receives the new value.
    gs.effect_half = gs.effect_half == 0 ? 1 : 0;
  }
  // The regular effect is made in both paths, with the caller's colour.
  Effect* e = claim_record(gs.effect_table, gs.effect_count, gs.effect_half);
  return e ? &fill_effect(*e, x, y, kind, image, colour) : nullptr;
}

void delete_effect_in_slot(GameState& gs, int32_t slot) {
  if (!gs.effect_table[slot]) return;
  gs.effect_table.vacate(slot);
  gs.effect_count -= 1;
}
