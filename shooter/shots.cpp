// The player's shots: the two characters' patterns, the shots' own motion,
// and their hits on the boss.
#include <cmath>
#include <initializer_list>

#include "app/game_state.h"
#include "maths/game_math.h"
#include "platform/platform.h"
#include "shooter/bullet_pool.h"
#include "shooter/player.h"

namespace {

// This is 3π/2 radians, whose sine is -1, so shots move toward smaller y, up the field.
constexpr double kStraightUp = 4.71238911;

enum ShotKind : int32_t { kShotStraight = 0, kShotNeedle = 1 };

void shoot(GameState& gs, int32_t part, int32_t kind, double x, double y, double speed, double radius) {
  snd_play(gs.assets.se[se_player_shot], kPlayBackground, 1);
  spawn_shot(gs, gs.assets.img_player_part[part], kind, x, y, speed, kStraightUp, 0, 0, radius);
}

// Character A: needles every 8 frames (four from power 3), option shots
// every 4 frames from power 2 (four at full power), closer together when slow.
void fire_a(GameState& gs) {
  const double x = gs.player_x, y = gs.player_y;
  const int32_t t = gs.shot_timer;
  // Timer 0 fires, so the first call on a fresh timer shoots at once.
  if (t % 8 == 0) {
    shoot(gs, 4, kShotNeedle, x - 8, y - 32, 8, 8);
    shoot(gs, 4, kShotNeedle, x + 8, y - 32, 8, 8);
    if (gs.power >= 3) {
      shoot(gs, 4, kShotNeedle, x - 24, y, 8, 8);
      shoot(gs, 4, kShotNeedle, x + 24, y, 8, 8);
    }
  }
  if (t % 4 == 0 && gs.power >= 2) {
    const bool slow = gs.slow_mode == 1;
    const double low = slow ? 32 : 64, high = slow ? 16 : 32;
    shoot(gs, 1, kShotStraight, x - low, y + 24, 20, 5);
    shoot(gs, 1, kShotStraight, x + low, y + 24, 20, 5);
    // Exact equality: only a power of exactly 4.00 adds the inner pair.
    if (gs.power == 4.0) {
      shoot(gs, 1, kShotStraight, x - high, y - 24, 20, 5);
      shoot(gs, 1, kShotStraight, x + high, y - 24, 20, 5);
    }
  }
  gs.shot_timer = t + 1 > 1000 ? 0 : t + 1;
}

// Character B: four parallel shots every 8 frames, every 4 from power 2.
void fire_b(GameState& gs) {
  // The timer counts down. Reading 0 as 1000, a multiple of both 8 and 4, keeps the cadence across
  // the wrap.
  if (gs.shot_timer == 0) gs.shot_timer = 1000;
  const int32_t period = gs.power < 2 ? 8 : 4;
  if (gs.shot_timer % period == 0) {
    for (const double dx : {-32.0, -16.0, 16.0, 32.0})
      shoot(gs, 2, kShotStraight, gs.player_x + dx, gs.player_y - 24, 20, 8);
  }
  gs.shot_timer -= 1;
}

void move_shot(Shot& s, int32_t reviving_image) {
  if (s.kind == kShotStraight) {
    s.angle += s.turn_rate;
    s.speed += s.accel;
    s.x += game_math::cos(s.angle) * s.speed;
    s.y += game_math::sin(s.angle) * s.speed;
  } else if (s.kind == kShotNeedle) {
    // Slows to rest in about 40 frames, then creeps upward again.
    s.x += game_math::cos(s.angle) * s.speed;
    s.y += game_math::sin(s.angle) * s.speed;
    // Once stopped is set, deceleration never runs again, even as revival adds speed.
    if (s.speed >= 0 && s.stopped == 0) {
      s.speed -= 0.2;
      if (s.speed <= 0) {
        s.stopped = 1;
        s.speed = 0;
      }
    }
    if (s.stopped != 0) {
      s.rest_ticks += 1;
      // This already holds on the first rested frame, so revival and the image change begin at
      // once rather than after a pause.
      if (s.rest_ticks < 120) {
        s.reviving = 1;
        s.image = reviving_image;
      }
    }
    // Revival adds 0.05 a frame while speed is at most 5, so from 0 it settles just above 5 after
    // about 100 frames.
    if (s.speed <= 5 && s.reviving != 0) s.speed += 0.05;
  }
}

void strike_boss(GameState& gs, const Shot& s, BossSlot& boss) {
  // Needles make the hit sound only below power 2.
  if (s.kind == kShotStraight || gs.power < 2) {
    // The sound switches once hp falls under 20% of hp_max.
    snd_play(gs.assets.se[boss.hp >= 0.2 * boss.hp_max ? se_damage2 : se_damage1], kPlayBackground, 1);
  }
  if (boss.invulnerable == 0) {
    if (s.kind == kShotNeedle) {
      // At power 3 or more a needle takes 2.5, cast to int32_t: hp 100 becomes 97.
      boss.hp = gs.power < 3 ? boss.hp - 4 : static_cast<int32_t>(boss.hp - 2.5);
    } else if (s.kind == kShotStraight) {
      // Straight shots deal 1, or 2 for character 1 below power 3.
      boss.hp -= gs.character == 1 && gs.power < 3 ? 2 : 1;
    }
  }
  // Score and the hit effect come even while the boss is invulnerable.
  gs.score += 10;
  spawn_effect(gs, static_cast<int32_t>(s.x), static_cast<int32_t>(s.y), 1, gs.assets.img_shot_effect, 0, 0);
}

// The first engaged boss figure the shot touches, or nullptr.
BossSlot* boss_hit_by(GameState& gs, const Shot& s) {
  if (gs.active_slot < 1) return nullptr;
  for (int32_t i = 1; i < kBossSlots; ++i) {
    BossSlot& boss = gs.boss_slots[i];
    if (boss.engaged != 1 || boss.finished != 0) continue;
    const double dx = boss.x - s.x, dy = boss.y - s.y;
    // A 64-unit box test rejects far figures before the squared-distance check.
    if (std::abs(dx) >= 64 || std::abs(dy) >= 64) continue;
    const double reach = boss.shot_radius + s.radius;
    // Touching circles count as a hit, since the test is inclusive.
    if (reach * reach >= dx * dx + dy * dy) return &boss;
  }
  return nullptr;
}

}  // namespace

Shot* spawn_shot(GameState& gs, int32_t image, int32_t kind, double x, double y, double speed, double angle,
                 double turn_rate, double accel, double radius) {
  Shot* s = claim_record(gs.shot_table, gs.shot_count, gs.shot_half);
  if (!s) return nullptr;
  s->x = x;
  s->y = y;
  s->image = image;
  s->speed = speed;
  s->angle = angle;
  s->tint = gfx_rgb(255, 255, 255);
  s->turn_rate = turn_rate;
  s->accel = accel;
  s->radius = radius;
  s->kind = kind;
  return s;
}

void delete_shot(GameState& gs, int32_t id) {
  const int32_t slot = gs.shot_table.slot_of(id);
  // An unknown id leaves the table and the count unchanged.
  if (slot < 0) return;
  gs.shot_table.vacate(slot);
  gs.shot_count -= 1;
}

void fire(GameState& gs) {
  // Character 1 uses fire_b; every other value uses fire_a.
  if (gs.character == 1) {
    fire_b(gs);
  } else {
    fire_a(gs);
  }
}

void shot_update(GameState& gs, Shot& s) {
  // Player part image 5 is what a reviving needle switches to.
  move_shot(s, gs.assets.img_player_part[5]);
  if (BossSlot* boss = boss_hit_by(gs, s)) {
    strike_boss(gs, s, *boss);
    // The shot is removed on its first hit, so it damages at most one figure.
    delete_shot(gs, s.id);
    return;
  }
  // A shot that hit this frame has already returned, so it is never deleted twice.
  if (s.x < -32 || s.x > 480 || s.y < -48 || s.y > 528) delete_shot(gs, s.id);
}
