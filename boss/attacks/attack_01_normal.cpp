// The closing card on Normal: spirals of waiting bullets around the boss;
// from stage 2 rings that close in on the field centre and fill the charge
// gauge there, a full gauge flashing the screen, which bursts them; and
// bursts in retaliation whenever the boss has been hurt.
#include <cstdint>

#include "app/game_state.h"
#include "boss/attack_framework.h"
#include "boss/attack_kit.h"
#include "boss/attacks/attack_01.h"
#include "boss/attacks/attack_01_patterns.h"
#include "maths/game_math.h"
#include "platform/platform.h"
#include "shooter/bullet_pool.h"

namespace {

struct NormalStage {
  double quicker;  // frames taken off the spiral and ring intervals
  bool rings;
  int32_t mark;       // the stage mark this stage moves on from at a ring
  int32_t retaliate;  // bullets per retaliation burst
};

constexpr NormalStage kNormalStages[kFinalStage] = {
    {0, false, 0, 3}, {0, true, 1, 3}, {0, true, 2, 3}, {15, true, 3, 3}, {30, true, 3, 5},
};

// P1 bullets wound out from the boss, a quarter in each colour, each quarter
// darkening along its length; key 21 holds them for 60 frames.
void spiral(GameState& gs, BossSlot& b, const double* P) {
  constexpr int32_t kCells[4] = {0, 2, 3, 5};
  b.work[0] = sys_rand(360);
  play_se(gs, se_syan);
  const double n = P[1];
  for (int32_t i = 0; i < n; ++i) {
    const int32_t q = i < n / 4 ? 0 : i < n / 2 ? 1 : i < 3 * n / 4 ? 2 : 3;
    const int32_t grey = static_cast<int32_t>(255 - 5 * (i - 20 * q));
    const BulletSpec s{.tint_r = grey,
                       .tint_g = grey,
                       .tint_b = grey,
                       .image = shot_image(gs, 16, kCells[q]),
                       .blend = 1,
                       .behaviour = 21,
                       .vanish_colour = kCells[q],
                       .speed = 0,
                       .speed_limit = 1,
                       .turn_limit = 60,
                       .appear = 10,
                       .accel = 0.025,
                       .edge_mode = 0,
                       .radius = 4};
    const double d = i * P[4], t = i * P[3] * kDegToRad;
    spawn_one(gs, s, b.x + d * game_math::cos(t), b.y + d * game_math::sin(t), b.work[0] + 5 * i);
  }
}

// P6 bullets on a circle of work[3] around the centre, flying in (key 23).
// Stage 2's rings are small and start ever wider, up to 330; the later ones
// are large and keep the last radius.
void inward_ring(GameState& gs, BossSlot& b, const double* P, int32_t stage) {
  const NormalStage& s = kNormalStages[stage - 1];
  const bool widening = stage == 2;
  if (b.work[2] == s.mark) {
    play_se(gs, se_break2);
    b.work[2] = s.mark + 1;
    if (widening) b.work[3] = 30;
  }
  const BulletSpec ring{.image = widening ? shot_image(gs, 23, 27) : shot_image(gs, 5, 9),
                        .blend = 2,
                        .behaviour = 23,
                        .vanish_colour = 9,
                        .speed = 1,
                        .speed_limit = 50,  // the gauge's capacity
                        .turn_limit = 0,
                        .appear = widening ? 60.0 : 30.0,
                        .turn_rate = 0,
                        .accel = 0,
                        .edge_mode = 2,
                        .radius = widening ? 5.0 : 14.0};
  const int32_t first = sys_rand(360);
  spawn_ring_inward(gs, ring, static_cast<int32_t>(P[6]), 224, 240, first, 360, b.work[3]);
  if (widening && b.work[3] < 300) b.work[3] += 60;
  if (gs.gauge_count >= 50) {
    play_se(gs, se_laser2);
    gs.flash_active = 1;
    gs.flash_length = 120;
  }
}

// Stage 1 notes the hit points once; from then on every interval (two
// frames of it from stage 2) answers any damage with a burst.
void retaliation(GameState& gs, BossSlot& b, const double* P, int32_t f, int32_t stage) {
  if (stage == 1) {
    if (!every(f, P[2])) return;
    if (b.work[2] == 0) {
      b.work[1] = b.hp;
      b.work[2] = 1;
    }
  } else if (!every(f, P[2]) && !every(f - 1, P[2])) {
    return;
  }
  if (b.hp == b.work[1]) return;
  play_se(gs, se_protect);
  for (int32_t k = 0; k < kNormalStages[stage - 1].retaliate; ++k) {
    const int32_t angle = sys_rand(360);
    const int32_t tenths = sys_rand(10);
    const BulletSpec s{.image = shot_image(gs, 18, 3),
                       .blend = 1,
                       .behaviour = 0,
                       .vanish_colour = 3,
                       .speed = 1 + tenths / 10.0,
                       .speed_limit = 0,
                       .appear = 0,
                       .edge_mode = 0,
                       .radius = 3};
    spawn_one(gs, s, b.x, b.y, angle);
  }
}

}  // namespace

void closing_normal(GameState& gs, BossSlot& b, const double* P, int32_t f, int32_t stage) {
  const NormalStage& s = kNormalStages[stage - 1];
  if (every(f, P[0] - s.quicker)) spiral(gs, b, P);
  if (s.rings && every(f, P[5] - s.quicker) && gs.flash_active == 0) inward_ring(gs, b, P, stage);
  retaliation(gs, b, P, f, stage);
}
