// Attack 6, turning squares (non-spell, 2100 hit points, 40 seconds). After a
// five-second show with the back figure, seven waves per cycle come from a
// widening ring of emitter points around the boss: each point throws four
// bullets of four colours at right angles. The bullets turn in place on the
// first signal and fly off on the second; the next cycle's bullets fly a
// quarter turn further on.
//
// work[0] ring angle (radians), work[1] first frame of the show or of a cycle
// done, work[2] which way the ring turns this cycle, work[3] and work[4] the
// current emitter point, work[5] ring radius, work[6] angle within a wave
// (radians), work[7] direction offset of the bullets (degrees).
// P0 emitter points per wave, P1 turn of the ring after each wave, P2 growth
// of the ring's radius per wave (pixels).
//
// Attack 7, the hidden boss (spell card, 2500 hit points, 70 seconds). The
// boss hides itself while bubbles stream in from both side walls. From Hard
// up a yellow star on a circle round the centre shows the direction in which
// the player is pushed; that direction turns slowly, and every six seconds
// the hidden boss jumps to a new place.
//
// work[0] base angle, work[1] first pattern frame done; push_angle the push
// direction (degrees).
// P0 side stream interval (frames), P1 bubbles per wall and volley, P2 turn
// of the push direction per frame (degrees), P3 push per frame (pixels),
// P4 bubble speed.
#include <cstdint>
#include <numbers>
#include <span>

#include "app/game_state.h"
#include "boss/attack_framework.h"
#include "boss/attack_kit.h"
#include "boss/attack_params.h"
#include "boss/attack_table.h"
#include "boss/attacks/attacks.h"
#include "maths/game_math.h"
#include "platform/platform.h"
#include "shooter/bullet_pool.h"

namespace {

// --- Attack 6 ----------------------------------------------------------------

// Panels of the back figure by difficulty.
constexpr int32_t kFigureMode[4] = {1, 2, 3, 3};

// The four bullets of an emitter point, at right angles: cells of shot17,
// each also its vanish colour.
constexpr int32_t kSquareCells[4] = {0, 2, 3, 5};

// On arrival and at the end of the show the next phase starts with a fresh
// ring angle and the smallest ring.
void fresh_ring(BossSlot& b, int32_t phase) {
  b.move_state = 0;
  b.phase = phase;
  b.frame = 0;
  b.work[0] = sys_rand(360) * kDegToRad;
  b.work[1] = b.work[2] = b.work[3] = b.work[4] = b.work[6] = 0;
  b.work[5] = 50;
  b.work[7] = 0;
  b.invulnerable = 0;
}

void square_bullet(GameState& gs, const BossSlot& b, int32_t q) {
  const BulletSpec bullet{.image = shot_image(gs, 17, kSquareCells[q]),
                          .blend = 1,
                          .behaviour = 5,
                          .vanish_colour = kSquareCells[q],
                          .speed = 2.5,
                          .appear = 10,
                          .turn_rate = 3,
                          .radius = 2.5};
  const double side = b.work[0] + q * std::numbers::pi / 2;
  // The ring angle is radians; it is added to these degrees as it stands.
  const double angle = b.work[7] + 90 * q + b.work[0];
  spawn_one(gs, bullet, b.work[3] + 10 * game_math::cos(side), b.work[4] + 10 * game_math::sin(side), angle);
}

void square_wave(GameState& gs, BossSlot& b, const double* P) {
  play_se(gs, se_shot1);
  const int32_t points = static_cast<int32_t>(P[0]);
  for (int32_t j = 0; j < points; ++j) {
    const double a = b.work[6] + b.work[0];
    b.work[3] = b.x + b.work[5] * game_math::cos(a);
    b.work[4] = b.y + b.work[5] * game_math::sin(a);
    for (int32_t q = 0; q < 4; ++q) square_bullet(gs, b, q);
    b.work[6] += 360 / P[0] * kDegToRad;
  }
  b.work[6] = 0;
  // The ring angle is radians; the turn per wave is added as it stands.
  b.work[0] += b.work[2] == 0 ? P[1] : -P[1];
  b.work[5] += P[2];
}

// Phase 0: the glide above the centre.
void squares_enter(GameState& gs, BossSlot& b) {
  if (b.begun == 0) attack_begin(b, 54, 54, 2100, kNonSpell, 40);
  b.invulnerable = 1;
  if (glide_to(gs, b, 120, 224, 206)) fresh_ring(b, 1);
}

// Phase 1: the show, the back figure rising.
void squares_show(GameState& gs, BossSlot& b) {
  if (prelude(gs, b, kFigureMode[difficulty_row(gs)])) fresh_ring(b, 2);
}

// Phase 2: seven waves, the turn in place, the launch.
void squares(GameState& gs, BossSlot& b, const double* P) {
  charge(gs, b, kCycleCharge);
  if (seven_wave_at(b.frame) >= 0) square_wave(gs, b, P);
  if (b.frame == 160) {
    b.bullet_signal = 1;
    play_se(gs, se_vun2);
  }
  if (b.frame == 180) {
    b.bullet_signal = 2;
    play_se(gs, se_syan);
    b.pose = 0;
  }
  if (count_frame(b, 420)) {
    next_cycle(b);
    b.work[0] = sys_rand(360) * kDegToRad;
    b.bullet_signal = 0;
    b.work[5] = 50;
    b.work[6] = 0;
    b.work[7] += 90;
  }
}

// --- Attack 7 ----------------------------------------------------------------

// Heights at which the side streams enter, drawn anew for each pair of
// bubbles: `pairs` times P1 pairs from `top` to `top` + `span`.
struct Band {
  int32_t pairs;
  int32_t top, span;
};
constexpr Band kEasyBands[] = {{2, 16, 224}, {1, 224, 224}};
constexpr Band kWholeWall[] = {{1, 16, 448}};

bool pushing(const GameState& gs) { return gs.difficulty >= 3; }

// A bubble from a side wall, heading within 30 degrees of `heading`.
void bubble(GameState& gs, const double* P, double x, double y, int32_t heading) {
  const int32_t angle = heading - 30 + sys_rand(60);
  const int32_t cell = 1 + sys_rand(1);
  const int32_t vanish_colour = 1 + sys_rand(1);
  const int32_t blend = 1 + sys_rand(1);
  const BulletSpec bullet{.image = shot_image(gs, 4, cell),
                          .blend = blend,
                          .spins = 1,
                          .spin_rate = 150,
                          .behaviour = 10,
                          .vanish_colour = vanish_colour,
                          .speed = P[4],
                          .appear = 10,
                          .radius = 8};
  spawn_one(gs, bullet, x, y, angle);
}

void side_streams(GameState& gs, const double* P) {
  const std::span<const Band> bands = gs.difficulty == 1 ? std::span<const Band>(kEasyBands) : kWholeWall;
  for (const Band& band : bands) {
    const int32_t pairs = band.pairs * static_cast<int32_t>(P[1]);
    for (int32_t i = 0; i < pairs; ++i) {
      const int32_t y = band.top + sys_rand(band.span);
      bubble(gs, P, 17, y, 0);
      bubble(gs, P, 431, y, 180);
    }
  }
}

// The boss vanishes; from Hard up a red orb marks the centre.
void hide_boss(GameState& gs) {
  play_se(gs, se_vun1);
  gs.boss_hidden = 1;
  if (!pushing(gs)) return;
  const BulletSpec orb{.tint_r = 255,
                       .tint_g = 128,
                       .tint_b = 128,
                       .image = shot_image(gs, 6, 8),
                       .blend = 2,
                       .spins = 1,
                       .spin_rate = 150,
                       .appear = 30,
                       .edge_mode = 1,
                       .radius = 15};
  spawn_one(gs, orb, 224, 240, 0);
}

// The star on the circle round the centre that shows the push (key 11).
void show_push_star(GameState& gs) {
  play_se(gs, se_vun1);
  const BulletSpec star{.tint_b = 0,
                        .image = shot_image(gs, 15, 2),
                        .blend = 2,
                        .spins = 1,
                        .spin_rate = 2,
                        .behaviour = 11,
                        .appear = 15,
                        .edge_mode = 1,
                        .radius = 7.5};
  spawn_one(gs, star, 224, 240, 0);
}

// The push direction turns (clockwise on Hard, back on Lunatic) and carries
// the player along, never past the edges of the field and not while the
// player bombs or is hit.
void push_player(GameState& gs, const BossSlot& b, const double* P) {
  if (b.frame % 5 == 0) play_se(gs, se_protect);
  const double turn = gs.difficulty == 3 ? P[2] : -P[2];
  gs.push_angle = static_cast<int32_t>(gs.push_angle + turn);
  if (gs.bomb_active != 0 || gs.player_state != kPlayerNormal) return;
  const double a = gs.push_angle * kDegToRad;
  const double x = gs.player_x + P[3] * game_math::cos(a);
  if (x - 16 > 32 && x + 16 < 416) gs.player_x = x;
  const double y = gs.player_y + P[3] * game_math::sin(a);
  if (y - 23.66 > 16 && y + 23.66 < 464) gs.player_y = y;
}

// Phase 0: the back figure goes, the card is declared, the boss glides up.
void hidden_enter(GameState& gs, BossSlot& b) {
  if (b.begun == 0) {
    hide_back_figure(b);
    declare_spell_card(gs, b);
  }
  b.invulnerable = 1;
  if (glide_to(gs, b, 180, 224, 136)) {
    enter_pattern(b, 1);
    gs.push_angle = sys_rand(360);
  }
}

// Phase 1: the boss hides; bubbles, the push and the jumps.
void hidden_boss(GameState& gs, BossSlot& b, const double* P) {
  charge(gs, b, kSpellCharge);
  if (b.frame == 120) hide_boss(gs);
  if (pushing(gs) && b.frame == 180) {
    play_se(gs, se_concentrate1);
    b.pattern_mark = 1;
  }
  if (pushing(gs) && b.frame == 240) show_push_star(gs);
  if (every(b.frame, P[0])) side_streams(gs, P);
  if (pushing(gs) && b.frame >= 240) push_player(gs, b, P);
  if (b.frame >= 360 && b.frame % 360 == 0) {
    play_se(gs, se_laugh_v4);
    b.x = 86 + sys_rand(330);
  }
  b.frame += 1;
}

}  // namespace

void attack_06(GameState& gs, BossSlot& b, const AttackParams& params) {
  if (!frozen(gs)) {
    switch (b.phase) {
      case 0:
        squares_enter(gs, b);
        break;
      case 1:
        squares_show(gs, b);
        break;
      case 2:
        squares(gs, b, params.P);
        break;
    }
  }
  attack_end_test(gs, b);
}

// Its end also brings the boss back into sight (the attack's signals are
// cleared at every end).
void attack_07(GameState& gs, BossSlot& b, const AttackParams& params) {
  if (b.phase == 1) capture_failure_test(gs, b);
  if (!frozen(gs)) {
    switch (b.phase) {
      case 0:
        hidden_enter(gs, b);
        break;
      case 1:
        hidden_boss(gs, b, params.P);
        break;
    }
  }
  attack_end_test(gs, b);
}
