// Attack 8, corner sprays (non-spell, 2100 hit points, 40 seconds): after a
// long prelude with the back figure, the boss sprays spinning bullets from
// the two top corners of the field. Half of them are solid and half are
// harmless ghosts; two signals swap the two sets for a moment.
//   work[1] first frame of the prelude, then of each cycle, done.
//   P2 spray groups per wave.
//
// Attack 9, the cushion towers (spell card, 2850 hit points, 60 seconds):
// the attendant stacks two towers of cushion bars from the bottom of the
// field upward; the bars later topple and fall drifting sideways, the
// higher ones first. A speech balloon above the boss shows what it asks of
// him.
//   work[1] first frame of the cycle done, work[3] the fall delay of the
//   next bars (frames), work[4] the volley number within the cycle (its
//   parity picks the drift); stack_y the height of the next bars.
//   P0 volley interval, P2 how much sooner each volley's bars fall, P3 the
//   last volley comes at P3 + 30 and the second line from P3 - 60, P4 the
//   fall delay of a cycle's first volley, P5 the cycle length.
#include <cstdint>

#include "app/game_state.h"
#include "boss/attack_framework.h"
#include "boss/attack_kit.h"
#include "boss/attack_params.h"
#include "boss/attack_table.h"
#include "boss/attacks/attacks.h"
#include "platform/platform.h"
#include "shooter/bullet_pool.h"

namespace {

// --- Attack 8 ---------------------------------------------------------------------

enum Corner { kLeftCorner, kRightCorner };

struct Spray {
  Corner corner;
  int32_t ghost_flag;       // 0: solid while bullet_signal is 0; 1: the reverse
  int32_t from_difficulty;  // the lowest difficulty that sends it
};

// One spray group of an even wave (60, 90, 110, 130) and of an odd wave
// (80, 100, 120), by the wave's number in the cycle: the left corner starts
// solid, the right one as ghosts, and Lunatic sends a twin of the other kind
// from each corner.
constexpr Spray kGroups[2][4] = {
    {{kLeftCorner, 0, 1}, {kLeftCorner, 1, 4}, {kRightCorner, 1, 3}, {kRightCorner, 0, 4}},
    {{kRightCorner, 1, 1}, {kRightCorner, 0, 4}, {kLeftCorner, 0, 3}, {kLeftCorner, 1, 4}},
};

void spray_bullet(GameState& gs, Corner corner, int32_t ghost_flag) {
  const int32_t turn = sys_rand(90);
  const int32_t speed_tenths = sys_rand(40);
  const int32_t spin_tenths = sys_rand(160);
  // Whole steps: 0.5 to 4.5 pixels and 0 to 16 degrees per frame.
  const BulletSpec bullet{.image = shot_image(gs, 7, 8),
                          .blend = 1,
                          .spins = 1,
                          .spin_rate = spin_tenths / 10,
                          .behaviour = 6,
                          .vanish_colour = 8,
                          .speed = speed_tenths / 10 + 0.5,
                          .speed_limit = static_cast<double>(ghost_flag),
                          .appear = 10,
                          .radius = 3};
  if (corner == kLeftCorner) {
    spawn_one(gs, bullet, 32, 16, turn);
  } else {
    spawn_one(gs, bullet, 416, 16, 90 + turn);
  }
}

void spray_wave(GameState& gs, const double* P, int32_t wave) {
  play_se(gs, se_syan);
  const Spray* group = kGroups[wave % 2];
  const int32_t groups = static_cast<int32_t>(P[2]);
  for (int32_t g = 0; g < groups; ++g) {
    for (int32_t k = 0; k < 4; ++k)
      if (gs.difficulty >= group[k].from_difficulty) spray_bullet(gs, group[k].corner, group[k].ghost_flag);
  }
}

// Phase 0: the boss glides to the upper middle.
void attack_08_entry(GameState& gs, BossSlot& b) {
  if (b.begun == 0) attack_begin(b, 54, 54, 2100, kNonSpell, 40);
  b.invulnerable = 1;
  if (glide_to(gs, b, 120, 224, 206)) {
    b.move_state = 0;
    b.phase = 1;
    b.work[1] = 0;
    b.invulnerable = 0;
  }
}

// Phase 1: the back figure rises behind the untouchable boss.
void attack_08_prelude(GameState& gs, BossSlot& b) {
  if (!prelude(gs, b, 3)) return;
  b.move_state = 0;
  b.phase = 2;
  b.frame = 0;
  b.work[1] = 0;
  b.invulnerable = 0;
}

// Phase 2: the sprays, the swap of solid and ghost, then a drift.
void corner_sprays(GameState& gs, BossSlot& b, const double* P) {
  charge(gs, b, kCycleCharge);
  const int32_t wave = seven_wave_at(b.frame);
  if (wave >= 0) spray_wave(gs, P, wave);
  if (b.frame == 160) {
    play_se(gs, se_vun1);
    b.bullet_signal = 1;
  }
  if (b.frame == 180) {
    play_se(gs, se_vun1);
    b.bullet_signal = 0;
    b.pose = 0;
  }
  if (b.frame >= 240) drift(gs, b, 1.5);
  if (count_frame(b, 310)) {
    b.move_state = 0;
    b.frame = 0;
    b.work[1] = 0;
  }
}

// --- Attack 9 ---------------------------------------------------------------------

// Where the bars of one volley stand, by difficulty; Lunatic builds both
// towers, the outer one first.
struct Columns {
  int32_t count;
  double x[4];
};
constexpr Columns kColumns[4] = {
    {2, {32, 416}},
    {2, {64, 384}},
    {2, {96, 352}},
    {4, {32, 416, 96, 352}},
};

// Every cycle stacks from the bottom again, with the longest fall delay.
void start_tower(GameState& gs, BossSlot& b, const double* P) {
  b.move_state = 0;
  b.frame = 0;
  b.work[1] = 0;
  b.work[3] = P[4];
  b.work[4] = 0;
  gs.stack_y = 464;
}

// The boss asks for cushions. One balloon serves the whole card: it shows
// whichever line is current and goes away by itself when the card ends.
void ask_for_cushions(GameState& gs) {
  if (gs.words_line == 0) spawn_effect(gs, 0, 0, 8, gs.assets.img_talk_frame_b, 0, 0);
  gs.words_line = 1;
}

void volley(GameState& gs, BossSlot& b, const double* P) {
  play_se(gs, se_shot1);
  const BulletSpec bar{.image = yokoz_image(gs),
                       .blend = 1,
                       .behaviour = 14,
                       .vanish_colour = 7,
                       .speed_limit = b.work[3],
                       .appear = 5,
                       .accel = b.work[4],
                       .radius = 16};
  const Columns& columns = kColumns[difficulty_row(gs)];
  for (int32_t k = 0; k < columns.count; ++k) spawn_one(gs, bar, columns.x[k], gs.stack_y, 0);
  gs.stack_y -= 16;
  b.work[3] -= P[2];
  b.work[4] += 1;
  // Near the top of the tower the boss changes its mind.
  if (gs.words_line < 2 && b.frame >= P[3] - 60) gs.words_line = 2;
}

// Phase 0: the back figure goes, the card is declared, the boss glides in.
void attack_09_entry(GameState& gs, BossSlot& b, const double* P) {
  if (b.begun == 0) {
    hide_back_figure(b);
    declare_spell_card(gs, b);
  }
  b.invulnerable = 1;
  if (glide_to(gs, b, 180, 224, 166)) {
    start_tower(gs, b, P);
    b.phase = 1;
    b.invulnerable = 0;
    gs.words_line = 0;
  }
}

// Phase 1: the balloon, the volleys of one cycle, then a fresh tower.
void cushion_towers(GameState& gs, BossSlot& b, const double* P) {
  charge(gs, b, kSpellCastCharge);
  if (b.frame == 60) ask_for_cushions(gs);
  if (between(b.frame, 120, static_cast<int32_t>(P[3]) + 30) && every(b.frame, P[0])) volley(gs, b, P);
  if (count_frame(b, static_cast<int32_t>(P[5]))) start_tower(gs, b, P);
}

}  // namespace

void attack_08(GameState& gs, BossSlot& b, const AttackParams& params) {
  if (!frozen(gs)) {
    switch (b.phase) {
      case 0:
        attack_08_entry(gs, b);
        break;
      case 1:
        attack_08_prelude(gs, b);
        break;
      case 2:
        corner_sprays(gs, b, params.P);
        break;
    }
  }
  attack_end_test(gs, b);
}

void attack_09(GameState& gs, BossSlot& b, const AttackParams& params) {
  if (b.phase == 1) capture_failure_test(gs, b);
  if (!frozen(gs)) {
    switch (b.phase) {
      case 0:
        attack_09_entry(gs, b, params.P);
        break;
      case 1:
        cushion_towers(gs, b, params.P);
        break;
    }
  }
  // The end clears the cast pose and the balloon's line with the rest of the attack.
  attack_end_test(gs, b);
}
