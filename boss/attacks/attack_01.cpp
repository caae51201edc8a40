// Attack 1, the closing card: the story's last attack and card 10 of the
// practice list (spell card, 6000 hit points, 150 seconds, 155 in practice);
// its end ends the fight. The boss waits at the centre, declares the card
// and takes its place; a practice run shows the back figure first. Then a
// pattern of its own on each difficulty, escalating in stages by hit points
// and in a final stage over the last 30 seconds (attack_01.h):
// - Easy: cushions on a circle around the player close in on it; from stage
//   3 also around the player's mirror point, where a star stands.
// - Normal: spirals of waiting bullets; from stage 2 inward rings that fill a
//   charge gauge, a full gauge flashes the screen and bursts them; bursts in
//   retaliation whenever the boss has been hurt.
// - Hard: one chaser that grows a level with each stage (circle_state).
// - Lunatic: rings of 45 that speed up, looping timelines of fans, streams
//   and alternating rings, and in stage 4 a constant spray.
// The four patterns are in attack_01_easy.cpp, _normal, _hard and _lunatic.
//
// work[0] the turning angle on every difficulty. Easy: work[1] stage mark
// (1 to 4), work[2], work[3] the mirror point. Normal: work[1] the hit points
// that retaliation compares with (1, the first-frame flag, until stage 1
// takes them), work[2] stage mark (0 to 4), work[3] inward ring radius. Hard:
// work[2] the chaser's level mark (0 to 4). Lunatic: work[2] stage mark (0 to
// 5), work[3] rings of 45 fired, work[4] their speed bonus, work[6] which
// way the next eight-ring goes (left as the previous attacks left it).
// P (Easy) 0 volley interval of stages 1 to 3, 1 of stage 4, 2 of the final
// stage. P (Normal) 0 spiral interval, 1 bullets per spiral, 2 retaliation
// interval, 3 and 4 the spiral's angle and distance steps, 5 inward ring
// interval, 6 bullets per inward ring. Hard and Lunatic use none.
#include "boss/attacks/attack_01.h"

#include <cstdint>

#include "app/game_state.h"
#include "boss/attack_framework.h"
#include "boss/attack_kit.h"
#include "boss/attack_params.h"
#include "boss/attacks/attack_01_patterns.h"
#include "boss/attacks/attacks.h"

int32_t closing_card_stage(int32_t hp, int32_t time_left) {
  if (time_left < 30) return kFinalStage;
  if (hp >= 4500) return 1;
  if (hp >= 3000) return 2;
  if (hp >= 1500) return 3;
  return 4;
}

namespace {

// Phase 1: the card is declared and the boss glides to its starting point.
void take_place(GameState& gs, BossSlot& b) {
  constexpr double kStartY[4] = {136, 240, 76, 136};
  if (b.begun == 0) declare_spell_card(gs, b);
  b.invulnerable = 1;
  if (glide_to(gs, b, 180, 224, kStartY[gs.difficulty - 1])) enter_pattern(b, gs.practice_mode == 1 ? 2 : 3);
}

// Phase 0: before the card begins, the boss glides to the centre in a second
// and waits there until two seconds have passed.
void wait_at_centre(GameState& gs, BossSlot& b) {
  if (wait_at(gs, b, 224, 240)) take_place(gs, b);
}

// Phase 2, practice runs only: the back figure's show. The frame count goes
// on into the pattern, which therefore starts at once.
void practice_prelude(GameState& gs, BossSlot& b) {
  if (prelude(gs, b, 3)) enter_pattern(b, 3);
}

// Phase 3: two quiet seconds, then the difficulty's pattern in the stage of
// the moment.
void closing_pattern(GameState& gs, BossSlot& b, const double* P) {
  charge(gs, b, kSpellCastCharge);
  const int32_t f = b.frame;
  b.frame += 1;  // Lunatic may set it anew
  if (f <= 120) return;
  const int32_t stage = closing_card_stage(b.hp, b.time_left);
  switch (gs.difficulty) {
    case 1:
      closing_easy(gs, b, P, f, stage);
      break;
    case 2:
      closing_normal(gs, b, P, f, stage);
      break;
    case 3:
      closing_hard(gs, b, f);
      break;
    case 4:
      closing_lunatic(gs, b, f, stage);
      break;
  }
}

}  // namespace

void attack_01(GameState& gs, BossSlot& b, const AttackParams& params) {
  // Only the pattern counts for the capture and can end the card: before it
  // the boss has no hit points and its clock has not been set.
  const bool pattern = b.phase == 3;
  if (!frozen(gs)) {
    switch (b.phase) {
      case 0:
        wait_at_centre(gs, b);
        break;
      case 1:
        take_place(gs, b);
        break;
      case 2:
        practice_prelude(gs, b);
        break;
      case 3:
        closing_pattern(gs, b, params.P);
        break;
    }
  }
  if (pattern) {
    capture_failure_test(gs, b);
    attack_end_test(gs, b);
  }
}
