// Attacks 19 to 23, the five extra spell cards of spell practice (Brutal).
// They use no tuning values but attack 19's; each card's end ends the run.
//
// Attack 19, hopping streams (survival card, 3000 hit points, 65 seconds):
// the boss waits, declares and flies off the top; columns and rows of
// bullets stream in from the edges, hopping sideways every 45 frames, large
// and wider apart in the last 10 seconds.
// work[0]..work[3] where the streams come in, work[4] first pattern frame done.
// P0 volley interval of the first two stages, P1 bullets per stream, P2
// stream pairs per volley, P3 top speed, P4 volley interval of the last stage.
//
// Attack 20, block, sweepers and grids (survival card, 3500, 58 seconds):
// the boss stays off the screen; a block and a cross of still bullets, two
// sweepers that run round the walls spraying inward, then two grids.
// work[0] base angle (unused), work[1] first phase frame done, work[2] a 0/1
// toggle, work[3] cleared for the second phase.
//
// Attack 21, cushion launchers (spell card, 8000, 150 seconds): after the
// back figure, a launcher once a cycle at a random point throws cushions that
// rest, split at the circle signal and burst into rings. The boss has no
// body to touch.
// work[0], work[1] the launcher's place, work[1] also the first cycle frame
// done, work[2] a 0/1 toggle, work[3..7] cleared (work[5] set to 50).
//
// Attack 22, gathering sprays (spell card, 9000, 150 seconds): twin sprays
// of turning bullets; a magic circle opens at a random point, the sprayed
// bullets gather into it and new sprays come from it; below 6001 and 3001
// hit points further sprays join, first from the boss and then the circle.
// work[0] spray angle, work[1] first cycle frame done, work[2] spray speed
// bonus, work[3] stage (0..2), work[4] stage reached, work[5] where the
// stage's extra sprays come from (0 boss, 1 the circle in stage 1, 999 in
// stage 2).
//
// Attack 23, swaying rain (survival card, 3500, 58 seconds): the boss stays
// off the screen; ten columns of drops fall from the top edge, faster as
// the time runs down, their direction swaying either side of straight down.
// work[0], work[3] this volley's two column offsets, work[1] first pattern
// frame done, work[2] the sway (degrees; 90 for the very first volley).
#include <cstdint>
#include <initializer_list>

#include "app/game_state.h"
#include "boss/attack_framework.h"
#include "boss/attack_kit.h"
#include "boss/attack_params.h"
#include "boss/attacks/attacks.h"
#include "maths/game_math.h"
#include "platform/platform.h"
#include "shooter/bullet_pool.h"

namespace {

// The charge of these cards' later sections: the short flash, no pose.
constexpr Charge kSectionCharge{se_concentrate1, 1};

void declare_once(GameState& gs, BossSlot& b) {
  if (b.begun == 0) declare_spell_card(gs, b);
}

// ---- Attack 19 -----------------------------------------------------------------

// Where a stream comes in from and which way it goes. Columns keep x and
// rows keep y; the places run back from the edge, `gap` apart.
struct Stream {
  double edge;   // the first place's y (columns) or x (rows)
  double back;   // -1 or +1: the direction in which later places lie
  double angle;  // degrees
  int32_t cell;  // also the vanish colour
  bool row;
};
constexpr Stream kDown{16, -1, 90, 2, false};
constexpr Stream kUp{464, 1, 270, 0, false};
constexpr Stream kRight{32, -1, 0, 4, true};
constexpr Stream kLeft{416, 1, 180, 5, true};

// At every place two bullets that hop apart (key 20 hops one forward and the
// other back). In the last 10 seconds they are large and hop further.
void stream(GameState& gs, const double* P, const Stream& s, double at, bool large) {
  BulletSpec hopper{.image = shot_image(gs, large ? 5 : 4, s.cell),
                    .blend = 2,
                    .behaviour = 20,
                    .param = large ? 1 : 0,
                    .vanish_colour = s.cell,
                    .speed_limit = P[3],
                    .appear = 10,
                    .turn_rate = s.row ? 1.0 : 0.0,
                    .accel = 0.05,
                    .edge_mode = 2,
                    .radius = large ? 14.0 : 8.0};
  const double gap = large ? 16 : 8;
  for (int32_t i = 0; i < static_cast<int32_t>(P[1]); ++i) {
    const double along = s.edge + s.back * gap * i;
    for (const double turn_limit : {0.0, 1.0}) {
      hopper.turn_limit = turn_limit;
      spawn_one(gs, hopper, s.row ? along : at, s.row ? at : along, s.angle);
    }
  }
}

// Where a stream comes in: its x for a column, its y for a row.
double entry_point(const Stream& s) { return s.row ? 80 + sys_rand(304) : 96 + sys_rand(256); }

// Columns first, then rows, then all four; the places are drawn before any
// stream is made.
void hopping_volley(GameState& gs, BossSlot& b, const double* P, int32_t stage) {
  play_se(gs, se_laser2);
  for (int32_t k = 0; k < static_cast<int32_t>(P[2]); ++k) {
    if (stage < 3) {
      const Stream& first = stage == 1 ? kDown : kRight;
      const Stream& second = stage == 1 ? kUp : kLeft;
      b.work[0] = entry_point(first);
      b.work[1] = entry_point(second);
      stream(gs, P, first, b.work[0], false);
      stream(gs, P, second, b.work[1], false);
      continue;
    }
    b.work[0] = entry_point(kRight);
    b.work[1] = entry_point(kLeft);
    b.work[2] = entry_point(kDown);
    b.work[3] = entry_point(kUp);
    const bool large = b.time_left < 10;
    stream(gs, P, kDown, b.work[2], large);
    stream(gs, P, kUp, b.work[3], large);
    stream(gs, P, kRight, b.work[0], large);
    stream(gs, P, kLeft, b.work[1], large);
  }
}

int32_t hopping_stage(int32_t time_left) {
  if (time_left >= 46) return 1;
  if (time_left >= 31) return 2;
  return 3;
}

// Phase 2: three quiet seconds, then the streams of the stage of the moment.
void hopping_streams(GameState& gs, BossSlot& b, const double* P) {
  charge(gs, b, kSurvivalCharge);
  if (b.frame >= 180) {
    const int32_t stage = hopping_stage(b.time_left);
    if (every(b.frame, stage == 3 ? P[4] : P[0])) hopping_volley(gs, b, P, stage);
  }
  b.frame += 1;
}

// ---- Attack 20 -----------------------------------------------------------------

BulletSpec still_bullet(const GameState& gs, int32_t sheet, int32_t cell, int32_t blend, double appear, double radius) {
  return {.image = shot_image(gs, sheet, cell),
          .blend = blend,
          .spins = 1,
          .spin_rate = 150,
          .vanish_colour = cell,
          .appear = appear,
          .edge_mode = 1,
          .radius = radius};
}

// A 5 x 5 block in the middle of the field, and three times over a cross on it.
void block_and_cross(GameState& gs) {
  play_se(gs, se_vun1);
  const BulletSpec block = still_bullet(gs, 6, 6, 2, 30, 15);
  for (int32_t i = 0; i < 5; ++i)
    for (int32_t j = 0; j < 5; ++j) spawn_one(gs, block, 160 + 32 * i, 176 + 32 * j, 0);
  const BulletSpec cross = still_bullet(gs, 6, 9, 2, 30, 15);
  for (int32_t n = 0; n < 3; ++n) {
    for (int32_t i = 0; i < 5; ++i) spawn_one(gs, cross, 160 + 32 * i, 240, 0);
    for (int32_t j = 0; j < 5; ++j) spawn_one(gs, cross, 224, 176 + 32 * j, 0);
  }
}

// Placed in a corner, a sweeper runs round the walls (key 26); `side` is the
// wall it starts on.
void sweeper(GameState& gs, double x, double y, int32_t side) {
  play_se(gs, se_vun1);
  BulletSpec s = still_bullet(gs, 5, 0, 2, 30, 14);
  s.behaviour = 26;
  s.param = side;
  spawn_one(gs, s, x, y, 0);
}

// Eight by eight still bullets; the lower rows lie beyond the field and go
// as soon as they appear.
void grid(GameState& gs, int32_t cell, double x0, double y0) {
  play_se(gs, se_vun1);
  const BulletSpec s = still_bullet(gs, 4, cell, 1, 60, 8);
  for (int32_t i = 0; i < 8; ++i)
    for (int32_t j = 0; j < 8; ++j) spawn_one(gs, s, x0 + 64 * i, y0 + 128 * j, 0);
}

// Declared at once, the boss flies off the top of the screen; true on arrival.
bool enter_off_screen(GameState& gs, BossSlot& b) {
  declare_once(gs, b);
  b.bonus_frozen = 1;
  b.invulnerable = 1;
  return rise_off_screen(gs, b, 120);
}

void block_phase(GameState& gs, BossSlot& b) {
  charge(gs, b, kSpellCharge);
  if (b.frame == 180) block_and_cross(gs);
  if (count_frame(b, 300)) {
    next_cycle(b);
    b.work[0] = sys_rand(360);
    b.work[3] = 0;
    b.phase = 2;
  }
}

void sweepers_and_grids(GameState& gs, BossSlot& b) {
  charge(gs, b, kSectionCharge);
  switch (b.frame) {
    case 60:
      sweeper(gs, 32, 16, 0);
      break;
    case 780:
      sweeper(gs, 416, 464, 2);
      break;
    case 1500:
      grid(gs, 9, 32, 16);
      break;
    case 2220:
      grid(gs, 6, 64, 80);
      break;
  }
  b.frame += 1;
}

// ---- Attack 21 -----------------------------------------------------------------

// Declared at once, the boss glides into the upper field; true on arrival.
bool enter_and_glide(GameState& gs, BossSlot& b) {
  declare_once(gs, b);
  b.invulnerable = 1;
  return glide_to(gs, b, 180, 224, 196);
}

// Phase 1: the back figure's show, then the launchers' cycle from frame 0.
void launcher_prelude(GameState& gs, BossSlot& b) {
  if (!prelude(gs, b, 3)) return;
  b.phase = 2;
  b.invulnerable = 0;
  b.frame = 0;
  b.work[0] = sys_rand(360) * kDegToRad;
  b.work[1] = b.work[2] = b.work[3] = b.work[4] = b.work[6] = b.work[7] = 0;
  b.work[5] = 50;
}

void place_launcher(GameState& gs, BossSlot& b) {
  b.work[0] = 132 + sys_rand(184);
  b.work[1] = 116 + sys_rand(248);
  play_se(gs, se_vun1);
  BulletSpec launcher = still_bullet(gs, 6, 8, 2, 30, 15);
  launcher.behaviour = 27;
  spawn_one(gs, launcher, b.work[0], b.work[1], 0);
}

void cushion_launchers(GameState& gs, BossSlot& b) {
  charge(gs, b, kSectionCharge);
  if (b.frame == 60) place_launcher(gs, b);
  if (b.frame == 400) {
    play_se(gs, se_syan);
    gs.circle_state = 1;
  }
  if (b.frame >= 460) drift(gs, b, 1.5);
  if (count_frame(b, 520)) {
    next_cycle(b);
    b.work[0] = sys_rand(360);
    b.work[3] = 0;
    gs.circle_state = 0;
  }
}

// ---- Attack 22 -----------------------------------------------------------------

// Two rings of three turning bullets, the second a mirror of the first: its
// first angle and its turn the other way. `turn` is the first ring's.
void twin_spray(GameState& gs, const BossSlot& b, double x, double y, double a, int32_t cell = 1, double turn = 0.5) {
  BulletSpec s{.image = shot_image(gs, 22, cell),
               .blend = 1,
               .behaviour = 29,
               .vanish_colour = cell,
               .speed = b.work[2] + 0.5,
               .appear = 5,
               .turn_rate = turn,
               .edge_mode = 2,
               .radius = 4.5};
  spawn_fan(gs, s, 3, x, y, a, 360);
  s.turn_rate = -turn;
  spawn_fan(gs, s, 3, x, y, -a, 360);
}

void next_spray(BossSlot& b) {
  b.work[0] += 27.5;
  b.work[2] += 0.15;
}

// A magic circle opens at a random point; the gathering bullets read its level.
void open_circle(GameState& gs, int32_t level, int32_t cell) {
  play_se(gs, se_ufo);
  gs.circle_x = 96 + sys_rand(320);
  gs.circle_y = 72 + sys_rand(140);
  gs.circle_state = level;
  spawn_effect(gs, gs.circle_x, gs.circle_y, 10, gs.assets.img_magic_circle[cell], 0, 0);
}

// At the start of a spray window, hit points below 6001 and then 3001 raise
// the stage; each new stage's extra sprays come from the boss first.
void raise_spray_stage(BossSlot& b) {
  if (b.hp < 6001 && b.work[4] == 0) {
    b.work[3] = 1;
    b.work[4] = 1;
    b.work[5] = 0;
  }
  if (b.hp < 3001 && b.work[4] == 1) {
    b.work[3] = 2;
    b.work[4] = 2;
    b.work[5] = 1;
  }
}

void circle_sprays(GameState& gs, BossSlot& b) {
  play_se(gs, se_shot1);
  const double cx = gs.circle_x, cy = gs.circle_y, a = b.work[0];
  const double s = b.work[3], m = b.work[5];
  twin_spray(gs, b, cx, cy, a);
  if (s >= 1 && m >= 1) twin_spray(gs, b, cx, cy, s >= 2 || m >= 2 ? a + 22.5 : a + 45, 9, -0.75);
  if (s >= 2 && m >= 2) twin_spray(gs, b, cx, cy, a + 45, 2, 1);
  if (s == 1 && m == 0) twin_spray(gs, b, b.x, b.y, a + 15, 9, -0.75);
  if (s == 2 && m == 1) twin_spray(gs, b, b.x, b.y, a + 15, 2, 1);
  next_spray(b);
}

// After one window from the boss the stage's extra sprays move to the circle.
void move_extra_sprays(BossSlot& b) {
  if (b.work[3] == 1 && b.work[5] == 0 && b.work[4] == 1) b.work[5] = 1;
  if (b.work[3] == 2 && b.work[5] == 1) b.work[5] = 999;
}

void gathering_sprays(GameState& gs, BossSlot& b) {
  charge(gs, b, kSectionCharge);
  const int32_t f = b.frame;
  if (f == 60) b.work[0] = sys_rand(360);
  if (between(f, 60, 119) && every(f, 3)) {
    play_se(gs, se_shot1);
    twin_spray(gs, b, b.x, b.y, b.work[0]);
    next_spray(b);
  }
  if (f == 240) open_circle(gs, 1, 2);
  if (f == 390) gs.circle_state = 2;
  if (f == 420) gs.circle_state = 0;
  if (f == 450) {
    open_circle(gs, 3, 5);
    b.work[0] = b.work[2] = 0;
  }
  if (f == 480) raise_spray_stage(b);
  if (between(f, 480, 539) && every(f, 3)) circle_sprays(gs, b);
  if (f == 539) move_extra_sprays(b);
  if (f == 630) gs.circle_state = 4;
  if (f == 660) gs.circle_state = 0;
  if (f >= 600) drift(gs, b, 1.5);
  // The loop skips the boss's own sprays: the next circle comes 30 frames on.
  if (count_frame(b, 660)) {
    b.move_state = 0;
    b.work[0] = 0;
    b.frame = 210;
    b.work[1] = b.work[2] = 0;
  }
}

// ---- Attack 23 -----------------------------------------------------------------

// Drops per column by the time left: two offset drops, and in the last 10
// seconds a third between them.
struct RainBand {
  int32_t from_seconds;
  double base5, base6, base_third;  // base speeds; 0: no third drop
};
constexpr RainBand kRain[] = {{40, 4, 4, 0}, {25, 6, 6, 0}, {10, 8, 8, 0}, {INT32_MIN, 4, 6, 8}};

const RainBand& rain_band(int32_t time_left) {
  const RainBand* r = kRain;
  while (time_left < r->from_seconds) ++r;
  return *r;
}

void rain_drop(GameState& gs, const BossSlot& b, int32_t cell, double x, double base) {
  const int32_t r = sys_rand(20);
  const BulletSpec s{.image = shot_image(gs, 8, cell),
                     .blend = 2,
                     .behaviour = 30,
                     .vanish_colour = cell,
                     .speed = r / 10.0 + base,
                     .appear = 5,
                     .edge_mode = 2,
                     .radius = 2.5};
  spawn_one(gs, s, x, 16, b.work[2] + 90);
}

void rain(GameState& gs, BossSlot& b) {
  play_se(gs, se_water);
  const int32_t r0 = sys_rand(64);
  b.work[0] = r0 - 64;
  const int32_t r3 = sys_rand(64);
  b.work[3] = r3 - 64;
  const RainBand& band = rain_band(b.time_left);
  for (int32_t c = 0; c < 10; ++c) {
    const double xc = 84.0 * c;
    rain_drop(gs, b, 5, xc + b.work[0], band.base5);
    rain_drop(gs, b, 6, xc + b.work[3], band.base6);
    if (band.base_third > 0) rain_drop(gs, b, 5, xc + (b.work[0] - b.work[3]) / 2, band.base_third);
  }
  b.work[2] = 15 * game_math::sin(b.frame * 0.375 * kDegToRad);
}

void swaying_rain(GameState& gs, BossSlot& b) {
  charge(gs, b, kSectionCharge);
  if (b.frame >= 60 && every(b.frame, 10)) rain(gs, b);
  b.frame += 1;
}

// The run counts a hit or bomb in the named phases, and the survival cards
// end only in their survival phase.
void card_tests(GameState& gs, BossSlot& b, bool pattern, bool end_test) {
  if (pattern) capture_failure_test(gs, b);
  if (end_test) attack_end_test(gs, b);
}

}  // namespace

void attack_19(GameState& gs, BossSlot& b, const AttackParams& params) {
  if (!frozen(gs)) {
    switch (b.phase) {
      case 0:
        b.bonus_frozen = 1;
        wait_at(gs, b, 224, 136);
        break;
      case 1:
        declare_once(gs, b);
        fly_off_to_survive(gs, b);
        break;
      case 2:
        hopping_streams(gs, b, params.P);
        break;
    }
  }
  card_tests(gs, b, b.phase == 2, b.phase == 2);
}

void attack_20(GameState& gs, BossSlot& b, const AttackParams&) {
  if (!frozen(gs)) {
    switch (b.phase) {
      case 0:
        if (enter_off_screen(gs, b)) enter_pattern(b, 1);
        break;
      case 1:
        block_phase(gs, b);
        break;
      case 2:
        sweepers_and_grids(gs, b);
        break;
    }
  }
  card_tests(gs, b, b.phase >= 1, b.phase == 2);
}

void attack_21(GameState& gs, BossSlot& b, const AttackParams&) {
  if (!frozen(gs)) {
    switch (b.phase) {
      case 0:
        if (enter_and_glide(gs, b)) enter_pattern(b, 1);
        break;
      case 1:
        launcher_prelude(gs, b);
        break;
      case 2:
        cushion_launchers(gs, b);
        break;
    }
  }
  card_tests(gs, b, b.phase == 2, true);
}

void attack_22(GameState& gs, BossSlot& b, const AttackParams&) {
  if (!frozen(gs)) {
    switch (b.phase) {
      case 0:
        if (enter_and_glide(gs, b)) {
          enter_pattern(b, 1);
          b.work[3] = b.work[4] = b.work[5] = 0;
        }
        break;
      case 1:
        gathering_sprays(gs, b);
        break;
    }
  }
  card_tests(gs, b, b.phase == 1, true);
}

void attack_23(GameState& gs, BossSlot& b, const AttackParams&) {
  if (!frozen(gs)) {
    switch (b.phase) {
      case 0:
        if (enter_off_screen(gs, b)) {
          enter_pattern(b, 2);  // straight to the pattern
          b.work[2] = 90;
        }
        break;
      case 2:
        swaying_rain(gs, b);
        break;
    }
  }
  card_tests(gs, b, b.phase == 2, b.phase == 2);
}
