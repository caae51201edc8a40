// Attack 15, steered cushion rings: a spell card (2000 hit points, 80
// seconds) whose time-out fails the capture. Rings of large cushions circle
// the boss on a widening radius and turn while the player holds left or
// right, so the player steers the gaps; an arrow over the boss shows the held
// direction and a click sounds every 5 frames of holding. Below 1001 hit
// points the rings also spin by themselves, one way and then the other.
// Lunatic drifts about between its rings.
//
// work[1] first pattern frame done, work[2] which way the next rings spin by
// themselves (0 forward, 1 back).
// P0 ring interval (frames), P1 cushions per ring, P2 steering turn (degrees
// per frame held), P4 own spin (degrees per frame), P5 cushion cell.
#include <cstdint>

#include "app/game_state.h"
#include "app/input.h"
#include "boss/attack_framework.h"
#include "boss/attack_kit.h"
#include "boss/attack_params.h"
#include "boss/attacks/attacks.h"
#include "platform/platform.h"
#include "shooter/bullet_pool.h"

namespace {

// One ring of cushions orbiting the boss (key 9); the speed limit picks a
// radius growth of 2 (0) or 3 (1) pixels a frame.
void cushion_ring(GameState& gs, const BossSlot& b, const double* P, double speed_limit, double own_spin) {
  constexpr int32_t kVanishColour[4] = {6, 7, 7, 8};
  const BulletSpec cushion{.image = zabuton_image(gs, static_cast<int32_t>(P[5])),
                           .blend = 2,
                           .spins = 1,
                           .spin_rate = 2,
                           .behaviour = 9,
                           .vanish_colour = kVanishColour[gs.difficulty - 1],
                           .speed = 0,
                           .speed_limit = speed_limit,
                           .turn_limit = P[2],
                           .appear = 10,
                           .turn_rate = own_spin,
                           .radius = 16};
  const int32_t first = sys_rand(360);
  spawn_fan(gs, cushion, static_cast<int32_t>(P[1]), b.x, b.y, first, 360);
}

void volley(GameState& gs, BossSlot& b, const double* P) {
  play_se(gs, se_laugh_v3);
  double own_spin = 0;
  if (gs.difficulty >= 2 && b.hp < 1001) {
    own_spin = b.work[2] == 0 ? P[4] : -P[4];
    b.work[2] = b.work[2] == 0 ? 1 : 0;
  }
  cushion_ring(gs, b, P, 0, own_spin);
  if (gs.difficulty >= 3) cushion_ring(gs, b, P, 1, own_spin);
}

// Held for 5, 10, 15, ... frames.
bool held_in_fives(const InputState& in, int32_t bit) {
  const int32_t h = button_hold(in, bit);
  return h > 0 && h % 5 == 0;
}

// Phase 0: the card is declared and the boss glides to the centre, where the
// arrow that shows the held direction appears over it.
void entry(GameState& gs, BossSlot& b) {
  if (b.begun == 0) declare_spell_card(gs, b);
  b.invulnerable = 1;
  if (glide_to(gs, b, 180, 224, 240)) {
    b.move_state = 0;  // free for Lunatic's first drift
    b.work[0] = b.work[1] = b.work[2] = 0;
    b.phase = 1;
    b.invulnerable = 0;
    spawn_effect(gs, static_cast<int32_t>(b.x), static_cast<int32_t>(b.y), 5, gs.assets.img_lead, 0, 0);
  }
}

// Phase 1: the rings, the holding click and Lunatic's drift.
void rings(GameState& gs, BossSlot& b, const double* P) {
  charge(gs, b, kSpellCharge);
  if (b.frame >= 120 && every(b.frame, P[0])) volley(gs, b, P);
  if (held_in_fives(gs.input, gs.input.btn_left) || held_in_fives(gs.input, gs.input.btn_right)) {
    play_se(gs, se_protect);
  }
  if (gs.difficulty == 4) {
    if (b.frame >= 180) drift(gs, b, 1.5);
    if (b.frame == 269) {
      b.move_state = 0;
      b.frame = 179;
    }
  }
  b.frame += 1;
}

}  // namespace

void attack_15(GameState& gs, BossSlot& b, const AttackParams& params) {
  const bool pattern = b.phase == 1;
  if (!frozen(gs)) {
    switch (b.phase) {
      case 0:
        entry(gs, b);
        break;
      case 1:
        rings(gs, b, params.P);
        break;
    }
  }
  if (pattern) capture_failure_test(gs, b);
  attack_end_test(gs, b);
}
