// Attack 18, opening rings: the story's first attack (non-spell, 600 hit
// points, 40 seconds). The boss drops in from the top edge and fires seven
// rings of growing speed and size, then two rings of large braking bullets,
// and drifts about before the next cycle.
//
// work[0] base angle, work[1] first pattern frame done, work[2] which way the
// small rings swing this cycle (Easy and Normal).
// P0 bullets per small ring, P1 swing base (degrees), P2 bullets per large
// ring, P3 the second large ring's offset (degrees).
#include <cstdint>

#include "app/game_state.h"
#include "boss/attack_framework.h"
#include "boss/attack_kit.h"
#include "boss/attack_params.h"
#include "boss/attack_table.h"
#include "boss/attacks/attacks.h"
#include "boss/boss_movement.h"
#include "platform/platform.h"

namespace {

struct Wave {
  int32_t sheet, cell;  // shotNN is sheet NN; the cell is also the vanish colour
  int32_t blend;
  bool spins;
  double speed, speed_limit, accel;
  double radius;
};

// Fired at the seven waves of the cycle, then at frames 160 and 180.
constexpr Wave kWaves[] = {
    // Seven small rings, each faster and larger than the last.
    {1, 4, 1, false, 1.0, 0, 0, 2.5},
    {1, 8, 1, false, 1.3, 0, 0, 2.5},
    {1, 2, 1, false, 1.6, 0, 0, 2},
    {2, 7, 1, true, 1.9, 0, 0, 5},
    {2, 5, 1, true, 2.2, 0, 0, 5},
    {4, 1, 1, true, 2.5, 0, 0, 8},
    {4, 0, 1, true, 2.8, 0, 0, 8},
    // Two rings of large bullets braking from 5 to 1, the second additive.
    {6, 3, 1, true, 5, 1, -0.05, 15},
    {6, 3, 2, true, 5, 1, -0.05, 15},
};

void ring(GameState& gs, const BossSlot& b, const Wave& w, int32_t count, double first_angle) {
  const BulletSpec bullet{.image = shot_image(gs, w.sheet, w.cell),
                          .blend = w.blend,
                          .spins = w.spins ? 1 : 0,
                          .spin_rate = w.spins ? 150 : 0,
                          .vanish_colour = w.cell,
                          .speed = w.speed,
                          .speed_limit = w.speed_limit,
                          .appear = 10,
                          .accel = w.accel,
                          .radius = w.radius};
  spawn_fan(gs, bullet, count, b.x, b.y, first_angle, 360);
}

void fire_wave(GameState& gs, BossSlot& b, const double* P, int32_t k) {
  const Wave& w = kWaves[k];
  const int32_t small = static_cast<int32_t>(P[0]), large = static_cast<int32_t>(P[2]);
  const int32_t s = static_cast<int32_t>(P[1]) / 6;
  play_se(gs, se_shot1);
  if (k == 0) {
    ring(gs, b, w, small, b.work[0]);
  } else if (k <= 6) {
    // Hard and Lunatic swing both ways at once; Easy and Normal one way per cycle.
    if (gs.difficulty >= 3) {
      ring(gs, b, w, small, b.work[0] + k * s);
      ring(gs, b, w, small, b.work[0] - k * s);
    } else {
      ring(gs, b, w, small, b.work[2] == 0 ? b.work[0] + k * s : b.work[0] - k * s);
    }
  } else if (k == 7) {
    ring(gs, b, w, large, b.work[0]);
  } else {
    ring(gs, b, w, large, b.work[0] + static_cast<int32_t>(P[3]) / 2);
    b.pose = 0;
  }
}

// Phase 0: placed at the top edge, the boss coasts down into the field.
void drop_in(GameState& gs, BossSlot& b) {
  if (b.begun == 0) {
    attack_begin(b, 54, 54, 600, kNonSpell, 40);
    b.x = 224;
    b.y = 0;
  }
  boss_move_dir(gs, b, 2.5, 90);
  b.invulnerable = 1;
  if (b.move_state == 2) enter_pattern(b, 1);
}

// Phase 1: the waves of one cycle, then a drift.
void rings(GameState& gs, BossSlot& b, const double* P) {
  charge(gs, b, kCycleCharge);
  const int32_t wave = seven_wave_at(b.frame);
  if (wave >= 0) fire_wave(gs, b, P, wave);
  if (b.frame == 160) fire_wave(gs, b, P, 7);
  if (b.frame == 180) fire_wave(gs, b, P, 8);
  if (b.frame >= 240) drift(gs, b, 1.5);
  if (count_frame(b, 310)) {
    b.move_state = 0;
    b.frame = 0;
    b.work[0] = sys_rand(360);
    b.work[2] = b.work[2] == 0 ? 1 : 0;
  }
}

}  // namespace

void attack_18(GameState& gs, BossSlot& b, const AttackParams& params) {
  if (!frozen(gs)) {
    switch (b.phase) {
      case 0:
        drop_in(gs, b);
        break;
      case 1:
        rings(gs, b, params.P);
        break;
    }
  }
  attack_end_test(gs, b);
}
