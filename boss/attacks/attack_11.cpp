// Attack 11, zig-zag ring bursts: a spell card (2000 hit points, 70 seconds).
// From the middle of the field the boss fires a ring of swaying bullets on
// every second frame of a firing window. The later a ring comes in the
// window, the more sudden turns its bullets make in flight (none, one or two),
// so late rings cut across early ones; the turns go one way in one cycle and
// the other way in the next.
//
// work[0] base angle, work[1] first pattern frame done, work[2] which way the
// sudden turns go this cycle (0 or 1, handed to the bullets as turn limit).
// P0 firing window (frames), P1 bullet speed, P2 bullets per ring, P3 rest
// after the window (frames).
#include <cstdint>

#include "app/game_state.h"
#include "boss/attack_framework.h"
#include "boss/attack_kit.h"
#include "boss/attack_params.h"
#include "boss/attacks/attacks.h"
#include "platform/platform.h"

namespace {

// From which frame of the cycle a ring's bullets make one sudden turn, and
// from which two (their stage value 1 and 2), by difficulty. Easy never
// makes a second turn.
struct Stages {
  int32_t one_turn, two_turns;
};
constexpr int32_t kNever = INT32_MAX;
constexpr Stages kStages[4] = {{210, kNever}, {210, 240}, {200, 220}, {190, 200}};

double stage_value(const GameState& gs, int32_t frame) {
  const Stages& s = kStages[difficulty_row(gs)];
  if (frame >= s.two_turns) return 2;
  if (frame >= s.one_turn) return 1;
  return 0;
}

void ring(GameState& gs, const BossSlot& b, const double* P) {
  const BulletSpec bullet{.image = shot_image(gs, 1, 2),
                          .blend = 2,
                          .spins = 1,
                          .spin_rate = 150,
                          .behaviour = 12,
                          .vanish_colour = 2,
                          .speed = P[1],
                          .speed_limit = stage_value(gs, b.frame),
                          .turn_limit = b.work[2],
                          .appear = 5,
                          .turn_rate = 0.1,
                          .accel = 0.1,
                          .radius = 2};
  spawn_fan(gs, bullet, static_cast<int32_t>(P[2]), b.x, b.y, b.work[0], 360);
}

// Phase 0: the card is declared while the boss glides to the middle.
void enter(GameState& gs, BossSlot& b) {
  if (b.begun == 0) declare_spell_card(gs, b);
  b.invulnerable = 1;
  if (glide_to(gs, b, 180, 224, 240)) enter_pattern(b, 1);
}

// Phase 1: a ring every second frame of the window, then the rest.
void bursts(GameState& gs, BossSlot& b, const double* P) {
  charge(gs, b, kSpellCastCharge);
  const int32_t window_end = 180 + static_cast<int32_t>(P[0]);
  if (between(b.frame, 180, window_end) && b.frame % 2 == 0) {
    if (b.frame == 180) play_se(gs, se_laser);
    ring(gs, b, P);
  }
  b.frame += 1;
  if (b.frame >= window_end + static_cast<int32_t>(P[3])) {
    // Back to 120, so later cycles fire 60 frames after the reset.
    b.frame = 120;
    b.work[0] = sys_rand(360);
    b.work[2] = 1 - b.work[2];
  }
}

}  // namespace

void attack_11(GameState& gs, BossSlot& b, const AttackParams& params) {
  if (b.phase == 1) capture_failure_test(gs, b);
  if (!frozen(gs)) {
    switch (b.phase) {
      case 0:
        enter(gs, b);
        break;
      case 1:
        bursts(gs, b, params.P);
        break;
    }
  }
  attack_end_test(gs, b);
}
