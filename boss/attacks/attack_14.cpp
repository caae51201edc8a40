// Attack 14, swinging braked rings (non-spell, 1300 hit points, 40 seconds).
// Seven dense rings per cycle leave the boss fast and brake towards a
// standstill, each harder than the last, their start angle swinging out and
// back. Two signals release them at a steady speed, higher for each later
// ring: the first the early rings, the second the rest. Then the boss drifts.
//
// work[0] base angle, work[1] first frame of the cycle done, work[2] which
// way the rings swing (flips each cycle).
// P0 bullets per ring, P1 swing step (degrees), P2 release speed step.
#include <cstdint>

#include "app/game_state.h"
#include "boss/attack_framework.h"
#include "boss/attack_kit.h"
#include "boss/attack_params.h"
#include "boss/attack_table.h"
#include "boss/attacks/attacks.h"
#include "platform/platform.h"

namespace {

struct Wave {
  int32_t cell;          // of shot18, also the vanish colour
  int32_t swing;         // steps of P1 away from the base angle
  double turn_limit[4];  // by difficulty; not 0: released by the second signal
};
// Waves 0 to 6: swinging out and back, the later ones held for the second signal.
// clang-format off
constexpr Wave kWaves[7] = {
    {3, 0, {0, 0, 0, 0}},
    {1, 1, {0, 0, 0, 0}},
    {4, 2, {0, 0, 0, 0}},
    {7, 3, {0, 0, 1, 1}},
    {0, 2, {1, 1, 1, 1}},
    {9, 1, {1, 1, 1, 1}},
    {2, 0, {1, 1, 1, 1}},
};
// clang-format on

void fire_wave(GameState& gs, const BossSlot& b, const double* P, int32_t k) {
  const Wave& w = kWaves[k];
  play_se(gs, se_shot1);
  const BulletSpec bullet{.image = shot_image(gs, 18, w.cell),
                          .blend = 1,
                          .behaviour = 2,
                          .vanish_colour = w.cell,
                          .speed = 5,
                          .speed_limit = P[2] * k + 1,
                          .turn_limit = w.turn_limit[difficulty_row(gs)],
                          .appear = 10,
                          .accel = -(0.065 + 0.005 * k),
                          .radius = 3};
  const double swing = w.swing * P[1];
  const double first_angle = b.work[2] == 0 ? b.work[0] + swing : b.work[0] - swing;
  spawn_fan(gs, bullet, static_cast<int32_t>(P[0]), b.x, b.y, first_angle, 360);
}

// Phase 0: the glide to the upper middle.
void enter(GameState& gs, BossSlot& b) {
  if (b.begun == 0) attack_begin(b, 54, 54, 1300, kNonSpell, 40);
  b.invulnerable = 1;
  if (glide_to(gs, b, 120, 224, 136)) enter_pattern(b, 1);
}

// Phase 1: seven waves, the two releases, then a drift.
void rings(GameState& gs, BossSlot& b, const double* P) {
  charge(gs, b, kCycleCharge);
  const int32_t wave = seven_wave_at(b.frame);
  if (wave >= 0) fire_wave(gs, b, P, wave);
  late_signals(gs, b, {1, 2, se_syan});
  if (b.frame >= 240) drift(gs, b, 1.5);
  if (count_frame(b, 310)) {
    next_cycle(b);
    b.work[0] = sys_rand(360);
    b.bullet_signal = 0;
  }
}

}  // namespace

void attack_14(GameState& gs, BossSlot& b, const AttackParams& params) {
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
