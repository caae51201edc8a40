// Attack 16, mixed-speed rings (non-spell, 900 hit points, 40 seconds).
// Seven rings per cycle leave the boss at three kinds of speed: slow rings
// that later speed up, steady rings, and fast rings that brake; each is
// turned a little against the last so that their bullets interleave. Two
// signals end the braking and start the speeding up. Then the boss drifts.
//
// work[1] first frame of the cycle done, work[2] a 0/1 toggle flipped each
// cycle, work[3] base angle.
// P0 bullets per ring.
#include <cstdint>

#include "app/game_state.h"
#include "boss/attack_framework.h"
#include "boss/attack_kit.h"
#include "boss/attack_params.h"
#include "boss/attack_table.h"
#include "boss/attacks/attacks.h"
#include "platform/platform.h"

namespace {

struct Motion {
  int32_t behaviour;
  double speed, speed_limit, accel;
};
// Rising rings fly slowly until the second signal, then speed up towards 5;
// braking rings slow towards 0.5 until the first.
constexpr Motion kRising{1, 0.5, 5, 0.075};
constexpr Motion kSteady{0, 1.5, 0, 0};
constexpr Motion kBraking{1, 5, 0.5, -0.095};

struct Wave {
  int32_t cell;             // of shot16, also the vanish colour
  double gaps;              // sixths of the gap between neighbours added to the base angle
  double degrees;           // and whole degrees
  const Motion* motion[4];  // by difficulty
};
// Waves 0 to 6.
// clang-format off
constexpr Wave kWaves[7] = {
    {2, 0, 0, {&kRising, &kRising, &kRising, &kRising}},
    {9, 1, 0, {&kSteady, &kRising, &kRising, &kRising}},
    {0, 5, 0, {&kSteady, &kSteady, &kRising, &kRising}},
    {7, 2, 0, {&kSteady, &kSteady, &kSteady, &kRising}},
    {4, -3, 0, {&kSteady, &kSteady, &kSteady, &kRising}},
    {1, 2, 0, {&kSteady, &kBraking, &kBraking, &kSteady}},
    {3, 0, 180, {&kBraking, &kBraking, &kBraking, &kBraking}},  // opposite the first
};
// clang-format on

void fire_wave(GameState& gs, const BossSlot& b, const double* P, int32_t k) {
  const Wave& w = kWaves[k];
  const Motion& m = *w.motion[difficulty_row(gs)];
  play_se(gs, se_shot1);
  const BulletSpec bullet{.image = shot_image(gs, 16, w.cell),
                          .blend = 1,
                          .behaviour = m.behaviour,
                          .vanish_colour = w.cell,
                          .speed = m.speed,
                          .speed_limit = m.speed_limit,
                          .appear = 10,
                          .accel = m.accel,
                          .radius = 4.5};
  const double d = 360 / P[0] / 6;
  spawn_fan(gs, bullet, static_cast<int32_t>(P[0]), b.x, b.y, b.work[3] + w.gaps * d + w.degrees, 360);
}

// Phase 0: the glide to the upper middle.
void enter(GameState& gs, BossSlot& b) {
  if (b.begun == 0) attack_begin(b, 54, 54, 900, kNonSpell, 40);
  b.invulnerable = 1;
  if (glide_to(gs, b, 120, 224, 136)) {
    b.move_state = 0;
    b.work[1] = b.work[2] = 0;
    b.phase = 1;
    b.invulnerable = 0;
    b.work[3] = sys_rand(360);
  }
}

// Phase 1: seven waves, the two signals, then a drift.
void rings(GameState& gs, BossSlot& b, const double* P) {
  charge(gs, b, kCycleCharge);
  const int32_t wave = seven_wave_at(b.frame);
  if (wave >= 0) fire_wave(gs, b, P, wave);
  late_signals(gs, b, {1, 2, se_syan});
  if (b.frame >= 240) drift(gs, b, 1.5);
  if (count_frame(b, 310)) {
    next_cycle(b);
    b.bullet_signal = 0;
    b.work[3] = sys_rand(360);
  }
}

}  // namespace

void attack_16(GameState& gs, BossSlot& b, const AttackParams& params) {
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
