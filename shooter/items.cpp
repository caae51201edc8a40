/*
 * Spawns pickups into the item table and moves each one per frame until it is collected or leaves
 * the field. A falling item moves only vertically, by the sine of its angle, speeding up by accel
 * while below speed 2; a homing one speeds up by five times accel while below 10 and heads
 * straight for the player. Collection applies the item's kind to score, power, bombs or lives and
 * removes it.
 */
#include "shooter/items.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "app/game_state.h"
#include "maths/game_math.h"
#include "platform/platform.h"
#include "shooter/bullet_pool.h"

namespace {

constexpr double kCollectionLine = 166;  // above it every item flies to the player

void play(const GameState& gs, int se_slot) { snd_play(gs.assets.se[se_slot], kPlayBackground, 1); }

// Whether (x, y) is inside the 64-pixel square around the player and closer
// than `radius` to it.
bool near_player(const GameState& gs, double x, double y, double radius) {
  const double dx = x - gs.player_x;
  const double dy = y - gs.player_y;
  return std::abs(dx) < 64 && std::abs(dy) < 64 && radius * radius > dx * dx + dy * dy;
}

void gain_power(GameState& gs, double gain) {
  // Only crossing whole levels 2, 3 or 4 plays the sound, and once per pickup: power 1.9 plus 1.2
  // reaches 3.1 and crosses both 2 and 3 but sounds once, while 0.9 to 1.05 is silent.
  if (gs.power == 4.0) return;
  const double whole = std::trunc(gs.power);
  gs.power = std::min(gs.power + gain, 4.0);
  for (const double level : {2.0, 3.0, 4.0}) {
    if (whole < level && level <= gs.power) {
      play(gs, se_powerup);
      return;
    }
  }
}

void apply_item(GameState& gs, int32_t kind) {
  switch (kind) {
    case kItemScore:
      if (gs.player_y <= kCollectionLine) {
        gs.score += gs.point_value;
      } else {
        // Below the line the value drops by 25 per pixel: point_value 10000 with the player at y
        // 206 adds 9000, truncated to an int.
        gs.score = static_cast<int32_t>(gs.score + gs.point_value - 25 * (gs.player_y - kCollectionLine));
      }
      break;
    case kItemSmallPower:
      gain_power(gs, 0.15);
      break;
    case kItemLargePower:
      gain_power(gs, 1.2);
      break;
    case kItemFullPower:
      if (std::trunc(gs.power) < 4) play(gs, se_powerup);
      gs.power = 4.0;
      break;
    case kItemBomb:
      gs.bombs += 1;
      play(gs, se_spell_get);
      break;
    case kItemLife:
      gs.lives += 1;
      play(gs, se_1up);
      break;
    case kItemSmallScore:
      gs.score += 10;
      break;
    default:
      break;
  }
}

Item* place_item(GameState& gs, int32_t image, int32_t kind, double x, double y, double speed, double angle_degrees,
                 double accel, double radius, int32_t homing) {
  Item* it = claim_record(gs.item_table, gs.item_count, gs.item_half);
  if (!it) return nullptr;
  it->x = x;
  it->y = y;
  it->image = image;
  it->speed = speed;
  it->angle = angle_degrees * kDegToRad;
  it->accel = accel;
  it->kind = kind;
  it->radius = radius;
  it->homing = homing;
  return it;
}

}  // namespace

Item* spawn_item(GameState& gs, int32_t image, int32_t kind, double x, double y, double speed,
                 double angle_degrees, double accel, double radius) {
  return place_item(gs, image, kind, x, y, speed, angle_degrees, accel, radius, 0);
}

Item* spawn_item_homing(GameState& gs, int32_t image, int32_t kind, double x, double y, double speed,
                        double angle_degrees, double accel, double radius) {
  return place_item(gs, image, kind, x, y, speed, angle_degrees, accel, radius, 1);
}

Item* spawn_small_score_item(GameState& gs, double x, double y) {
  // Homing from the start with speed -3 and accel 0.05, it gains 0.25 a frame, so it backs away
  // from the player for 11 frames, stalls on the 12th and then closes in.
  return spawn_item_homing(gs, gs.assets.img_item[7], kItemSmallScore, x, y, -3.0, 90, 0.05, 10.0);
}

void delete_item(GameState& gs, int32_t id) {
  const int32_t slot = gs.item_table.slot_of(id);
  if (slot < 0) return;
  gs.item_table.vacate(slot);
  gs.item_count -= 1;
}

void item_update(GameState& gs, Item& it) {
  // Taken before moving: an item that starts homing this frame has already moved as a falling one.
  const int32_t was_homing = it.homing;
  if (it.homing == 0) {
    if (it.speed < 2) it.speed += it.accel;
    it.y += game_math::sin(it.angle) * it.speed;
  } else {
    if (it.speed < 10) it.speed += 5 * it.accel;
    it.x += game_math::cos(game_math::atan2(gs.player_y - it.y, gs.player_x - it.x)) * it.speed;
    it.y += game_math::sin(game_math::atan2(gs.player_y - it.y, gs.player_x - it.x)) * it.speed;
  }

  // While the player is respawning, an item switched to homing here is switched back below in the
  // same frame, with its speed reset to 2.
  if (was_homing == 0 &&
      (gs.player_y < kCollectionLine || gs.bomb_active == 1 ||
       (gs.slow_mode == 1 && near_player(gs, it.x, it.y, gs.player_magnet_radius)))) {
    it.homing = 1;
  }
  // A respawning player lets go of what was flying to it.
  if (it.homing == 1 && gs.player_state == kPlayerRespawning) {
    it.homing = 0;
    it.speed = 2;
  }

  // There is no top edge: an item that rises above the field stays in the table.
  if (it.x < -48 || it.x > 496 || it.y > 544) {
    delete_item(gs, it.id);
    return;
  }
  // Pickup is tested after the move, so the item is judged at its new position.
  if (near_player(gs, it.x, it.y, it.radius)) {
    play(gs, se_item_get);
    apply_item(gs, it.kind);
    delete_item(gs, it.id);
  }
}
