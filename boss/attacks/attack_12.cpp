// Attack 12, counter-turning rings (non-spell, 1400 hit points, 40 seconds).
// From the middle of the field the boss fires seven full rings of small
// spinning bullets per cycle that curve as they fly; from Hard on each ring
// has a twin curving the other way. A signal held for 20 frames makes every
// one of them turn back hard, and on Lunatic sends the odd waves backward.
//
// work[0] base angle, work[1] first frame of the cycle done, work[2] a 0/1
// toggle flipped each cycle.
// P0 bullets per ring, P1 speed, P2 turn rate (degrees per frame).
#include <cstdint>

#include "app/game_state.h"
#include "boss/attack_framework.h"
#include "boss/attack_kit.h"
#include "boss/attack_params.h"
#include "boss/attack_table.h"
#include "boss/attacks/attacks.h"
#include "platform/platform.h"

namespace {

struct Ring {
  int32_t cell;        // of shot22, also the vanish colour
  double turn;         // +1 or -1 times P2
  double speed_limit;  // not 0: backward while the signal is up
};
struct Rings {
  int32_t count;
  Ring ring[2];  // the main ring, then its twin
};
// By difficulty, for the even waves and the odd waves.
constexpr Rings kRings[4][2] = {
    {{1, {{3, +1, 0}}}, {1, {{1, -1, 0}}}},
    {{1, {{3, +1, 0}}}, {1, {{1, -1, 0}}}},
    {{2, {{3, +1, 0}, {1, -1, 0}}}, {2, {{1, -1, 0}, {3, +1, 0}}}},
    {{2, {{3, +1, 0}, {1, -1, 0}}}, {2, {{2, -1, 1}, {9, +1, 1}}}},
};

void fire_ring(GameState& gs, const BossSlot& b, const double* P, const Ring& r, double first_angle) {
  const BulletSpec bullet{.image = shot_image(gs, 22, r.cell),
                          .blend = 1,
                          .spins = 1,
                          .spin_rate = 150,
                          .behaviour = 3,
                          .vanish_colour = r.cell,
                          .speed = P[1],
                          .speed_limit = r.speed_limit,
                          .appear = 10,
                          .turn_rate = r.turn * P[2],
                          .radius = 4.5};
  spawn_fan(gs, bullet, static_cast<int32_t>(P[0]), b.x, b.y, first_angle, 360);
}

// Each wave is turned half a gap between neighbours (whole degrees) further.
void fire_wave(GameState& gs, const BossSlot& b, const double* P, int32_t k) {
  play_se(gs, se_syan);
  const int32_t count = static_cast<int32_t>(P[0]);
  const double first_angle = b.work[0] + k * (360 / count / 2);
  const Rings& rings = kRings[difficulty_row(gs)][k % 2];
  for (int32_t i = 0; i < rings.count; ++i) fire_ring(gs, b, P, rings.ring[i], first_angle);
}

// Phase 0: the glide to the middle of the field.
void enter(GameState& gs, BossSlot& b) {
  if (b.begun == 0) attack_begin(b, 54, 54, 1400, kNonSpell, 40);
  b.invulnerable = 1;
  if (glide_to(gs, b, 120, 224, 240)) enter_pattern(b, 1);
}

// Phase 1: seven waves, then the turn-back signal from frame 160 to 180.
void rings(GameState& gs, BossSlot& b, const double* P) {
  charge(gs, b, kCycleCharge);
  const int32_t wave = seven_wave_at(b.frame);
  if (wave >= 0) fire_wave(gs, b, P, wave);
  late_signals(gs, b, {1, 0, se_vun2});
  if (count_frame(b, 310)) {
    next_cycle(b);
    b.work[0] = sys_rand(360);
  }
}

}  // namespace

void attack_12(GameState& gs, BossSlot& b, const AttackParams& params) {
  if (!frozen(gs)) {
    switch (b.phase) {
      case 0:
        enter(gs, b);
        break;
      case 1:
        rings(gs, b, params.P);
        break;
    }
  }
  attack_end_test(gs, b);
}
