// The extra practice cards 19 to 23 on Brutal: the entries (19 seen gliding
// in before it begins, the others declared at once), the stages by time of
// the hopping streams and the rain, the block, sweepers and grids, the
// cushion launchers and the circle signal, the gathering sprays with their
// circle timeline and stage switch, the survival cards' end by time only in
// their survival phase, and whole practice runs with their history.
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include "attack_script_fixture.h"
#include "boss/attack_framework.h"
#include "boss/attack_kit.h"
#include "boss/attack_step.h"
#include "boss/attacks/attacks.h"
#include "save/save_file.h"
#include "save/save_layout.h"

namespace {

using Script = void (*)(GameState&, BossSlot&, const AttackParams&);
// Runs each of the five extra card scripts one frame per call and checks their bullets, sounds,
// boss fields and history cells against fixed cases. up() starts a Brutal practice run, engages
// the boss and picks the script from kExtras by attack number minus 19. in_phase() then jumps
// straight into a chosen phase and frame with the card already declared, so a case need not replay
// the entry. step(), steps() and run_to_frame() call only the chosen script; tests that need the
// body contact test call attack_step themselves.
constexpr Script kExtras[5] = {attack_19, attack_20, attack_21, attack_22, attack_23};

// Fixture holding the chosen script and its parameters; up() must run before any step(), since
// script_ starts null.
class ExtraCardTest : public AttackScriptTest {
 protected:
  // Attack `attack` up in a practice run on Brutal, the boss where a run puts it.
  void up(int32_t attack, int character = 0) {
    gs->practice_mode = 1;
    // Level 5 is Brutal, and attack_params below is asked for the same level.
    gs->difficulty = 5;
    gs->character = character;
    // The boss starts at (224, -200), above the field; the entries are measured from there, so 19
    // glides down to y 136 and 20 and 23 fly 484 pixels up to -684.
    engage(attack, 224, -200);
    // Clears phase, frame, hit points and the flags from any earlier case, while work[] keeps its
    // values, which is why the tests set work themselves.
    attack_reset(boss());
    params = attack_params(attack, 5, character);
    // Valid only for attacks 19 to 23; any other number indexes outside kExtras.
    script_ = kExtras[attack - 19];
  }
  // In `phase` at `frame`, declared, the first frame of the phase done.
  void in_phase(int32_t attack, int32_t phase, int32_t frame, int32_t time_left = 50) {
    up(attack);
    // Declares with the card's first hit point row and the given time, so each case can choose the
    // stage that depends on time left.
    card_begun(attack_hp(attack, 0), time_left);
    boss().bonus_frozen = 1;
    boss().phase = phase;
    boss().frame = frame;
    // 21 and 22 fight on screen at y 196; the others are put at -684, where 20 and 23 end their
    // flight (-200 - 484).
    boss().y = attack == 21 || attack == 22 ? 196 : -684;
    // All work is cleared, then work[1] and work[4] are set to 1: the charge is taken as done and
    // the pattern's first frame as already run. Tests that want the charge clear work[1] again.
    for (double& w : boss().work) w = 0;
    boss().work[1] = boss().work[4] = 1;
  }
  // Only the card script runs here, not attack_step, so there is no contact test with the boss's
  // body.
  void step() { script_(*gs, boss(), params); }
  void steps(int n) {
    for (int i = 0; i < n; ++i) step();
  }
  // Stops with frame equal to f and not yet run, so the next step() runs frame f itself. The
  // script must reach f before it resets its frame, or the loop goes on.
  void run_to_frame(int32_t f) {
    while (boss().frame < f) step();
  }

  // Filled by up() for the same attack, Brutal and the chosen character.
  AttackParams params;
  Script script_ = nullptr;
};

// ---- Attack 19 ------------------------------------------------------------------

TEST_F(ExtraCardTest, HoppingStreamsTheBossIsSeenGlidingInBeforeTheCardBegins) {
  up(19);
  // A stale work[4] of 9 must not affect the entry; it is expected back at 0 once phase 2 starts.
  boss().work[4] = 9;
  int seen = 0;
  // For the 120 frames of the wait the card is not begun, the boss is invulnerable with its bonus
  // frozen, and it glides down to y 136.
  for (int i = 0; i < 120; ++i) {
    step();
    ASSERT_EQ(boss().begun, 0);
    ASSERT_EQ(boss().invulnerable, 1);
    ASSERT_EQ(boss().bonus_frozen, 1);
    // A y above 16 counts as inside the field; at least 80 of the 120 frames must be.
    seen += boss().y > 16 ? 1 : 0;
  }
  EXPECT_DOUBLE_EQ(boss().y, 136);
  EXPECT_GE(seen, 80) << "in the field for most of its wait";
  // The 121st step only moves to phase 1; the declaration comes one step later.
  step();
  EXPECT_EQ(boss().phase, 1);
  EXPECT_EQ(boss().begun, 0);
  headless::clear_sound_events();
  step();  // phase 1 declares the card and starts the flight
  EXPECT_EQ(boss().attack_kind, 1);
  EXPECT_EQ(boss().hp, 3000);
  EXPECT_EQ(boss().time_left, 65);
  EXPECT_EQ(played(), (std::vector<int>{se_usc}));
  EXPECT_EQ(headless::image_path(gs->backdrop_portrait), "GameData/img/enemy/boss/char/enemy5.png");
  // Phase 1 is the 120-frame flight: after 119 more steps it is still running, and the 120th
  // enters phase 2.
  steps(119);
  EXPECT_EQ(boss().phase, 1);
  step();
  EXPECT_EQ(boss().phase, 2);
  // The flight carries the boss 484 pixels up, from 136 to -348.
  EXPECT_DOUBLE_EQ(boss().y, 136 - 484);
  EXPECT_EQ(boss().invulnerable, 0);
  EXPECT_EQ(boss().work[4], 0) << "the pattern's first frame is still to come";
  EXPECT_EQ(boss().begun, 1);
  // The first pattern step runs the spell charge (pattern_mark 2) and sets work[4].
  step();
  EXPECT_EQ(boss().pattern_mark, 2);
  EXPECT_EQ(boss().work[4], 1);
}

// From frame 180, every 180 frames: columns above 45 seconds, rows from 31
// to 45, all four below 31, large ones below 10.
TEST_F(ExtraCardTest, HoppingStreamsStagesByTimeLeft) {
  // Example: time 50 at frame 270 fires nothing because 270 is not 180 plus a multiple of 180.
  // Time 45 at frame 360 is in the 31 to 45 band, so only the rows fire, and time 9 switches to
  // the large sheet 5.
  const struct {
    int32_t time_left, frame;
    int down, up, right, left;
    int sheet;
  } cases[] = {
      {65, 179, 0, 0, 0, 0, 4},     {65, 180, 60, 60, 0, 0, 4},   {46, 360, 60, 60, 0, 0, 4},
      {50, 270, 0, 0, 0, 0, 4},     {45, 360, 0, 0, 60, 60, 4},   {31, 540, 0, 0, 60, 60, 4},
      {30, 360, 60, 60, 60, 60, 4}, {10, 720, 60, 60, 60, 60, 4}, {9, 720, 60, 60, 60, 60, 5},
      {1, 900, 60, 60, 60, 60, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "time " << c.time_left << " frame " << c.frame);
    in_phase(19, 2, c.frame, c.time_left);
    step();
    // Cells 2 and 0 are the down and up columns, cells 4 and 5 the right and left rows.
    EXPECT_EQ(count_image(shot(c.sheet, 2)), c.down);
    EXPECT_EQ(count_image(shot(c.sheet, 0)), c.up);
    EXPECT_EQ(count_image(shot(c.sheet, 4)), c.right);
    EXPECT_EQ(count_image(shot(c.sheet, 5)), c.left);
    // Nothing else is on the field, so the four streams make up the whole bullet count.
    EXPECT_EQ(gs->bullet_count, c.down + c.up + c.right + c.left);
    // se_laser2 plays once for a volley and not at all on a frame that fires nothing.
    EXPECT_EQ(plays(se_laser2), gs->bullet_count > 0 ? 1 : 0);
    clear_bullets();
  }
}

// Each place holds two bullets that hop apart; the streams start at the
// edges and run back out of the field, 8 pixels apart (16 when large).
TEST_F(ExtraCardTest, HoppingStreamsWhereTheyStartAndWhatTheyAre) {
  // 20 seconds left gives small bullets, 9 gives large ones (below 10).
  for (const int32_t time_left : {20, 9}) {
    SCOPED_TRACE(testing::Message() << "time " << time_left);
    const bool large = time_left < 10;
    in_phase(19, 2, 360, time_left);
    step();
    // The script leaves the rows' y in work[0] and work[1] and the columns' x in work[2] and
    // work[3]; the test reads them back to build the expected places.
    const double y_row = boss().work[0], y_row2 = boss().work[1];
    const double x_col = boss().work[2], x_col2 = boss().work[3];
    for (double y : {y_row, y_row2}) {
      EXPECT_GE(y, 80);
      EXPECT_LE(y, 384);
    }
    for (double x : {x_col, x_col2}) {
      EXPECT_GE(x, 96);
      EXPECT_LE(x, 352);
    }
    // The i-th place lies gap * i beyond its start edge. For example, the down stream's last place
    // (i 29) is at y 16 - 232 = -216 when small, or 16 - 464 = -448 when large.
    const double gap = large ? 16 : 8;
    const int sheet = large ? 5 : 4;
    std::vector<Placed> down, up, right, left;
    for (int i = 0; i < 30; ++i) {
      // Two bullets share each place, one hopping each way.
      for (int twice = 0; twice < 2; ++twice) {
        // Headings are 90 for down, 270 for up, 0 for right and 180 for left.
        down.push_back(placed(x_col, 16 - gap * i, 90));
        up.push_back(placed(x_col2, 464 + gap * i, 270));
        right.push_back(placed(32 - gap * i, y_row, 0));
        left.push_back(placed(416 + gap * i, y_row2, 180));
      }
    }
    // Sorted so the comparison does not depend on the order of firing.
    for (auto* v : {&down, &up, &right, &left}) std::sort(v->begin(), v->end());
    EXPECT_EQ(placed_bullets(shot(sheet, 2)), down);
    EXPECT_EQ(placed_bullets(shot(sheet, 0)), up);
    EXPECT_EQ(placed_bullets(shot(sheet, 4)), right);
    EXPECT_EQ(placed_bullets(shot(sheet, 5)), left);
    std::map<std::tuple<long, long, bool>, int> pairs;  // place, direction of the hop
    for (const Bullet* b : bullets()) {
      // Cells 4 and 5 are the rows, 0 and 2 the columns.
      const bool row = b->vanish_colour >= 4;
      EXPECT_EQ(b->behaviour, 20);
      EXPECT_EQ(b->blend, 2);
      EXPECT_EQ(b->spins, 0);
      EXPECT_EQ(b->speed, 0);
      EXPECT_EQ(b->speed_limit, 4);
      EXPECT_EQ(b->accel, 0.05);
      EXPECT_EQ(b->phase_length, 10);
      EXPECT_EQ(b->edge_mode, 2);
      EXPECT_EQ(b->turn_rate != 0, row) << "rows hop along y";
      // Large bullets have param 1 and a hit radius of 14, small ones 0 and 8.
      EXPECT_EQ(b->param, large ? 1 : 0);
      EXPECT_EQ(b->hit_radius, large ? 14 : 8);
      EXPECT_EQ(b->images[0], shot(sheet, b->vanish_colour));
      // The rounded place plus whether turn_limit is set names a bullet's hop direction, and each
      // key must occur once.
      pairs[{std::lround(b->x), std::lround(b->y), b->turn_limit != 0}] += 1;
    }
    for (const auto& [key, n] : pairs) EXPECT_EQ(n, 1) << "one forward and one backward hopper per place";
    // 4 streams x 30 places x 2 directions = 240 keys, one bullet each.
    EXPECT_EQ(pairs.size(), 240u);
    clear_bullets();
  }
}

// ---- The survival cards' end --------------------------------------------------------

// Only the timer ends 19, 20 and 23, and only in their survival phase 2.
TEST_F(ExtraCardTest, SurvivalCardsEndOnlyOnTimeInPhase2) {
  // Example: 19 in phase 2 with hit points 0 and 30 seconds left does not end, while full hit
  // points and time 0 do. The same time 0 in phase 1 (the flight) does not end it.
  const struct {
    int32_t attack, phase, hp, time_left;
    bool ends;
  } cases[] = {
      {19, 0, 0, -4, false},   {19, 1, 3000, 0, false}, {19, 2, 0, 30, false},  {19, 2, 3000, 0, true},
      {20, 0, 3500, 0, false}, {20, 1, 3500, 0, false}, {20, 2, -10, 1, false}, {20, 2, 3500, 0, true},
      {23, 0, 3500, 0, false}, {23, 2, 0, 12, false},   {23, 2, 3500, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "attack " << c.attack << " phase " << c.phase << " hp " << c.hp);
    in_phase(c.attack, c.phase, 7, c.time_left);
    boss().hp = c.hp;
    boss().finished = 0;
    // Phase 0 of 19 is the wait before the declaration, so the card is marked as not begun.
    if (c.attack == 19 && c.phase == 0) boss().begun = boss().attack_kind = 0;
    headless::clear_sound_events();
    step();
    // An end lowers attack_no by one; otherwise it is unchanged.
    EXPECT_EQ(boss().attack_no, c.ends ? c.attack - 1 : c.attack);
    EXPECT_EQ(boss().finished, c.ends ? 1 : 0);
    if (c.ends) {
      // The fight-ending break sound comes first, then se_gscb.
      EXPECT_EQ(played(), (std::vector<int>{se_break, se_gscb}));
    }
  }
}

// ---- Attack 20 ----------------------------------------------------------------------

TEST_F(ExtraCardTest, BlockAndSweepersDeclaredAtOnceTheBossFliesOffAndStaysOff) {
  for (const int32_t attack : {20, 23}) {
    SCOPED_TRACE(testing::Message() << "attack " << attack);
    up(attack);
    // Every work value is set to 9 to check that the entry sets work[1] and work[2] itself.
    for (double& w : boss().work) w = 9;
    step();
    EXPECT_EQ(boss().attack_kind, 1);
    EXPECT_EQ(boss().hp, 3500);
    EXPECT_EQ(boss().time_left, 58);
    EXPECT_EQ(boss().bonus_frozen, 1);
    EXPECT_EQ(boss().invulnerable, 1);
    // 120 frames of flight take the boss 484 pixels up from -200.
    steps(120);
    // 20 goes to its block phase 1, while 23 goes straight to its rain phase 2.
    EXPECT_EQ(boss().phase, attack == 20 ? 1 : 2);
    EXPECT_DOUBLE_EQ(boss().y, -200 - 484);
    EXPECT_EQ(boss().work[1], 0);
    EXPECT_EQ(boss().work[2], attack == 20 ? 0 : 90) << "the rain's first volley flies left";
    EXPECT_EQ(boss().begun, 1);
  }
}

TEST_F(ExtraCardTest, BlockAndSweepersTheBlockAndTheCross) {
  in_phase(20, 1, 0);
  // Cleared so the first step charges; phase 1 of 20 uses the spell charge (se_concentrate2, mark
  // 2).
  boss().work[1] = 0;
  step();
  EXPECT_EQ(played(), (std::vector<int>{se_concentrate2}));
  EXPECT_EQ(boss().pattern_mark, 2);
  // The block and the cross appear together at frame 180, with se_vun1.
  run_to_frame(180);
  headless::clear_sound_events();
  step();
  EXPECT_EQ(played(), (std::vector<int>{se_vun1}));
  std::vector<Placed> block, cross;
  // A 5 x 5 block on a 32-pixel grid from (160, 176) to (288, 304).
  for (int i = 0; i < 5; ++i)
    for (int j = 0; j < 5; ++j) block.push_back(placed(160 + 32 * i, 176 + 32 * j, 0));
  // The cross is the block's middle row (y 240) and middle column (x 224), each place three times.
  // That makes 30 bullets, with the centre (224, 240) six times.
  for (int n = 0; n < 3; ++n) {
    for (int i = 0; i < 5; ++i) {
      cross.push_back(placed(160 + 32 * i, 240, 0));
      cross.push_back(placed(224, 176 + 32 * i, 0));
    }
  }
  std::sort(block.begin(), block.end());
  std::sort(cross.begin(), cross.end());
  // The block uses cell 6 and the cross cell 9 of sheet 6.
  EXPECT_EQ(placed_bullets(shot(6, 6)), block);
  EXPECT_EQ(placed_bullets(shot(6, 9)), cross);
  for (const Bullet* b : bullets()) {
    EXPECT_EQ(b->blend, 2);
    EXPECT_EQ(b->spins, 1);
    EXPECT_EQ(b->spin_rate, 150);
    EXPECT_EQ(b->behaviour, 0);
    EXPECT_EQ(b->speed, 0);
    EXPECT_EQ(b->phase_length, 30);
    EXPECT_EQ(b->edge_mode, 1);
    EXPECT_EQ(b->hit_radius, 15);
    EXPECT_EQ(b->images[0], shot(6, b->vanish_colour));
  }
  // Phase 1 ends at frame 300: phase 2 starts at frame 0 with work[1] cleared and work[2] set to
  // 1.
  run_to_frame(300);
  step();
  EXPECT_EQ(boss().phase, 2);
  EXPECT_EQ(boss().frame, 0);
  EXPECT_EQ(boss().work[1], 0);
  EXPECT_EQ(boss().work[2], 1);
  headless::clear_sound_events();
  // Phase 2 uses the cycle charge (se_concentrate1, mark 1).
  step();
  EXPECT_EQ(played(), (std::vector<int>{se_concentrate1}));
  EXPECT_EQ(boss().pattern_mark, 1);
}

TEST_F(ExtraCardTest, BlockAndSweepersTwoSweepersThenTwoGrids) {
  // Frames 60 and 780 each fire one sweeper, from (32, 16) with param 0 and from (416, 464) with
  // param 2. Frames 1500 and 2220 fire 8 x 8 grids, 64 apart in x and 128 in y, from (32, 16) in
  // cell 9 and (64, 80) in cell 6. Frames 61 and 2219 fire nothing.
  const struct {
    int32_t frame;
    int sheet, cell, count, behaviour, param, blend;
    double x0, y0, appear, radius;
  } cases[] = {
      {60, 5, 0, 1, 26, 0, 2, 32, 16, 30, 14},  {780, 5, 0, 1, 26, 2, 2, 416, 464, 30, 14},
      {1500, 4, 9, 64, 0, 0, 1, 32, 16, 60, 8}, {2220, 4, 6, 64, 0, 0, 1, 64, 80, 60, 8},
      {61, 4, 9, 0, 0, 0, 1, 0, 0, 0, 0},       {2219, 4, 6, 0, 0, 0, 1, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "frame " << c.frame);
    in_phase(20, 2, c.frame);
    step();
    EXPECT_EQ(gs->bullet_count, c.count);
    EXPECT_EQ(plays(se_vun1), c.count > 0 ? 1 : 0);
    std::vector<Placed> expected;
    // A grid is rebuilt as 8 x 8; for example its far corner from (32, 16) is (480, 912). A
    // sweeper is the single place i 0, j 0.
    for (int i = 0; i < (c.count == 64 ? 8 : c.count); ++i)
      for (int j = 0; j < (c.count == 64 ? 8 : 1); ++j) expected.push_back(placed(c.x0 + 64 * i, c.y0 + 128 * j, 0));
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(placed_bullets(shot(c.sheet, c.cell)), expected);
    for (const Bullet* b : bullets()) {
      EXPECT_EQ(b->behaviour, c.behaviour);
      EXPECT_EQ(b->param, c.param);
      EXPECT_EQ(b->blend, c.blend);
      EXPECT_EQ(b->spin_rate, 150);
      EXPECT_EQ(b->vanish_colour, c.cell);
      EXPECT_EQ(b->phase_length, c.appear);
      EXPECT_EQ(b->hit_radius, c.radius);
      EXPECT_EQ(b->edge_mode, 1);
    }
    clear_bullets();
  }
}

// ---- Attack 21 ----------------------------------------------------------------------

TEST_F(ExtraCardTest, CushionLaunchersEntryAndPrelude) {
  up(21);
  step();
  EXPECT_EQ(boss().hp, 8000);
  EXPECT_EQ(boss().time_left, 150);
  // 21 is not a survival card, and its bonus is not frozen after the declaration.
  EXPECT_EQ(boss().bonus_frozen, 0);
  // After 180 frames it is in phase 1 at y 196, its place on screen.
  steps(180);
  EXPECT_EQ(boss().phase, 1);
  EXPECT_DOUBLE_EQ(boss().y, 196);
  // Work is set to 9 with work[1] cleared, so the prelude charges and must set every work value it
  // uses.
  for (double& w : boss().work) w = 9;
  boss().work[1] = 0;
  int frames = 0;
  // The prelude is capped at 400 frames so a phase that never ends cannot hang the test.
  while (boss().phase == 1 && frames < 400) {
    step();
    ++frames;
    if (boss().phase == 1) {
      ASSERT_EQ(boss().invulnerable, 1);
    }
    // The figure appears after 120 frames of the prelude and stays on.
    ASSERT_EQ(boss().figure_on, frames > 120 ? 1 : 0);
  }
  // 301 steps: the 301st leaves phase 1 for phase 2.
  EXPECT_EQ(frames, 301);
  EXPECT_EQ(boss().figure_mode, 3);
  EXPECT_EQ(boss().invulnerable, 0);
  EXPECT_EQ(boss().frame, 0);
  // work[0] is an angle in radians from 0 to 360 degrees; work[5] is 50 and the others listed are
  // 0.
  EXPECT_GE(boss().work[0], 0);
  EXPECT_LE(boss().work[0], 360 * kDegToRad + 1e-9);
  EXPECT_EQ(boss().work[5], 50);
  for (int k : {1, 2, 3, 4, 6, 7}) EXPECT_EQ(boss().work[k], 0) << k;
}

TEST_F(ExtraCardTest, CushionLaunchersOnePerCycleAndTheCircleSignal) {
  for (int cycle = 0; cycle < 2; ++cycle) {
    SCOPED_TRACE(testing::Message() << "cycle " << cycle);
    // Only the first cycle is set up by hand; the second follows from the first cycle's reset at
    // frame 520.
    if (cycle == 0) {
      in_phase(21, 2, 0);
      boss().work[1] = 0;
    }
    headless::clear_sound_events();
    step();
    EXPECT_EQ(played(), (std::vector<int>{se_concentrate1}));
    EXPECT_EQ(boss().pattern_mark, 1);
    run_to_frame(60);
    headless::clear_sound_events();
    step();
    EXPECT_EQ(played(), (std::vector<int>{se_vun1}));
    ASSERT_EQ(gs->bullet_count, 1);
    const Bullet* launcher = bullets()[0];
    // The launcher's place is the one stored in work[0] and work[1], inside x 132..316 and y
    // 116..364.
    EXPECT_EQ(launcher->x, boss().work[0]);
    EXPECT_EQ(launcher->y, boss().work[1]);
    EXPECT_GE(launcher->x, 132);
    EXPECT_LE(launcher->x, 316);
    EXPECT_GE(launcher->y, 116);
    EXPECT_LE(launcher->y, 364);
    EXPECT_EQ(launcher->images[0], shot(6, 8));
    EXPECT_EQ(launcher->behaviour, 27);
    EXPECT_EQ(launcher->vanish_colour, 8);
    EXPECT_EQ(launcher->spin_rate, 150);
    EXPECT_EQ(launcher->phase_length, 30);
    EXPECT_EQ(launcher->hit_radius, 15);
    clear_bullets();
    // At frame 400 the circle opens with se_syan, at 460 the boss starts to wander, and at 520 the
    // cycle starts over. The reset sets move_state 0, clears work[1] and flips the toggle in
    // work[2] between 0 and 1.
    run_to_frame(400);
    EXPECT_EQ(gs->circle_state, 0);
    step();
    EXPECT_EQ(played(), (std::vector<int>{se_syan}));
    EXPECT_EQ(gs->circle_state, 1);
    run_to_frame(460);
    EXPECT_EQ(boss().move_state, 0);
    step();
    EXPECT_EQ(boss().move_state, 1) << "the boss wanders from frame 460";
    const double toggle = boss().work[2];
    run_to_frame(520);
    step();
    EXPECT_EQ(boss().frame, 0);
    EXPECT_EQ(boss().move_state, 0);
    EXPECT_EQ(boss().work[1], 0);
    EXPECT_EQ(boss().work[2], 1 - toggle);
    EXPECT_EQ(gs->circle_state, 0);
  }
}

// The one boss the player may fly through; the others hit on contact.
TEST_F(ExtraCardTest, OnlyTheLaunchersBossCannotBeTouched) {
  for (const int32_t attack : {21, 22}) {
    SCOPED_TRACE(testing::Message() << "attack " << attack);
    // 21 in its pattern phase 2 and 22 in its phase 1, both on screen at y 196, with the player on
    // the boss.
    in_phase(attack, attack == 21 ? 2 : 1, 5);
    gs->player_state = kPlayerNormal;
    gs->player_x = boss().x;
    gs->player_y = boss().y;
    // attack_step rather than the script alone, so that the body contact test runs.
    attack_step(*gs, params);
    EXPECT_EQ(gs->player_state, attack == 21 ? kPlayerNormal : kPlayerHit);
  }
}

// ---- Attack 22 ----------------------------------------------------------------------

// Two rings of three from one point, mirrored: (first angle, turn) and
// (-first angle, -turn), all cells alike.
std::vector<Placed> twin(double x, double y, double a) {
  std::vector<Placed> out;
  // Example: a of 30 gives headings 30, 150 and 270, and mirrored -30, 90 and 210.
  for (int k = 0; k < 3; ++k) {
    out.push_back(placed(x, y, a + 120 * k));
    out.push_back(placed(x, y, -a + 120 * k));
  }
  return out;
}

// Bullets of `cell` on the ring of three from `first` (degrees) that turn by
// `turn` degrees a frame.
int on_ring_turning(const std::vector<Bullet*>& live, int cell, double first, double turn) {
  int n = 0;
  for (const Bullet* b : live) {
    // The heading minus first is shifted by 720 to stay positive, taken mod 120 and counted in
    // hundredths of a degree. A result of 0, or 12000 from rounding just under 120, is on the
    // ring; for example, heading 250 from first 10 gives fmod(960, 120) = 0.
    const bool on_ring = std::lround(std::fmod(heading(b) - first + 720, 120) * 100) % 12000 == 0;
    // The turn is compared in radians, to within 1e-12.
    n += b->vanish_colour == cell && on_ring && std::abs(b->turn_rate - turn * kDegToRad) < 1e-12;
  }
  return n;
}

TEST_F(ExtraCardTest, GatheringSpraysTheBossSpraysFromFrame60To119) {
  in_phase(22, 1, 59);
  // work[0] holds the spray angle. After the first spray it stands one 27.5-degree step past the
  // new angle a, which is why a is read back as work[0] - 27.5.
  boss().work[0] = 77;
  step();
  EXPECT_TRUE(bullets().empty());
  step();  // frame 60: a new angle, then the first spray
  const double a = boss().work[0] - 27.5;
  EXPECT_GE(a, 0);
  EXPECT_LE(a, 360);
  // The spray comes from the boss at (224, 196).
  std::vector<Placed> first = twin(224, 196, a);
  std::sort(first.begin(), first.end());
  EXPECT_EQ(placed_bullets(shot(22, 1)), first);
  for (const Bullet* b : bullets()) {
    EXPECT_EQ(b->behaviour, 29);
    EXPECT_EQ(b->blend, 1);
    EXPECT_EQ(b->speed, 0.5);
    EXPECT_EQ(b->speed_limit, 0);
    EXPECT_EQ(b->edge_mode, 2);
    EXPECT_EQ(b->hit_radius, 4.5);
    EXPECT_EQ(b->phase_length, 5);
    EXPECT_EQ(b->vanish_colour, 1);
  }
  // The ring from +a turns one way, the mirrored ring the other.
  EXPECT_EQ(on_ring_turning(bullets(), 1, a, 0.5), 3);
  EXPECT_EQ(on_ring_turning(bullets(), 1, -a, -0.5), 3);
  // work[2] grows by 0.15 with each spray.
  EXPECT_EQ(boss().work[2], 0.15);
  headless::clear_sound_events();
  // Frames 60 to 119 make 20 sprays of six. The 19 sounds after the clear are sprays 2 to 20, and
  // work[0] and work[2] have taken 20 steps.
  run_to_frame(121);
  EXPECT_EQ(gs->bullet_count, 20 * 6);
  EXPECT_EQ(plays(se_shot1), 19);
  EXPECT_NEAR(boss().work[0], a + 20 * 27.5, 1e-9);
  EXPECT_NEAR(boss().work[2], 20 * 0.15, 1e-9);
}

// The circle opens at 240, fades at 390, goes at 420; the second opens at
// 450, fades at 630 and goes at 660; the loop takes up again at 210.
TEST_F(ExtraCardTest, GatheringSpraysTheCircleTimeline) {
  in_phase(22, 1, 200);
  boss().work[4] = 2;  // no extra sprays
  // work[3], work[4] and work[5] are the stage, the stage reached and the value the stage-switch
  // test names m.
  boss().work[3] = 2;
  boss().work[5] = 0;
  std::vector<std::pair<int32_t, int32_t>> changes;  // (frame, circle_state)
  int32_t state = gs->circle_state;
  int32_t last_frame = boss().frame;
  int loops = 0;
  // Runs until the frame first drops, that is one whole loop, and at most 700 steps.
  for (int i = 0; i < 700 && loops < 1; ++i) {
    const int32_t f = boss().frame;
    headless::clear_sound_events();
    step();
    if (gs->circle_state != state) {
      state = gs->circle_state;
      // Each change is recorded with the frame read before the step that made it.
      changes.emplace_back(f, state);
      // States 1 and 3 are the two openings. Each plays se_ufo, places the circle in x 96..416 and
      // y 72..212, and leaves a kind-10 effect there with magic circle image 2 or 5.
      if (state == 1 || state == 3) {
        EXPECT_EQ(played(), (std::vector<int>{se_ufo})) << f;
        EXPECT_GE(gs->circle_x, 96);
        EXPECT_LE(gs->circle_x, 416);
        EXPECT_GE(gs->circle_y, 72);
        EXPECT_LE(gs->circle_y, 212);
        const Effect* burst = nullptr;
        for (int k = 0; k < gs->effect_table.size; ++k)
          if (Effect* e = gs->effect_table[k]; e && e->kind == 10) burst = e;
        ASSERT_NE(burst, nullptr);
        EXPECT_EQ(burst->x, gs->circle_x);
        EXPECT_EQ(burst->y, gs->circle_y);
        EXPECT_EQ(burst->image, gs->assets.img_magic_circle[state == 1 ? 2 : 5]);
        // Every effect is deleted, so the next opening's burst is the only kind-10 effect found.
        for (int k = 0; k < gs->effect_table.size; ++k)
          if (gs->effect_table[k]) delete_effect_in_slot(*gs, k);
      }
      // The second opening also clears work[0] and work[2].
      if (state == 3) {
        EXPECT_EQ(boss().work[0], 0);
        EXPECT_EQ(boss().work[2], 0);
      }
    }
    // The frame falling marks the loop: after frame 660 the script goes back to 210, with the boss
    // stopped and work[1] cleared.
    if (boss().frame < last_frame) {
      ++loops;
      EXPECT_EQ(f, 660);
      EXPECT_EQ(boss().frame, 210);
      EXPECT_EQ(boss().move_state, 0);
      EXPECT_EQ(boss().work[1], 0);
    }
    last_frame = boss().frame;
  }
  EXPECT_EQ(changes,
            (std::vector<std::pair<int32_t, int32_t>>{{240, 1}, {390, 2}, {420, 0}, {450, 3}, {630, 4}, {660, 0}}));
  EXPECT_EQ(loops, 1);
  headless::clear_sound_events();
  // Because work[1] was cleared, the first step after the loop charges again.
  step();
  EXPECT_EQ(played(), (std::vector<int>{se_concentrate1})) << "each loop charges anew";
}

// At frame 480 the hit points choose the stage; the stage's extra sprays
// come from the boss for one window and from the circle afterwards.
TEST_F(ExtraCardTest, GatheringSpraysTheStageSwitchesAtTheStartOfAWindow) {
  const struct {
    int32_t hp;
    double s, reached, m;  // before frame 480
    double s_after, reached_after, m_after;
    int cell1_circle, cell9_circle, cell9_boss, cell2_circle, cell2_boss;
    double m_after_window;
  } cases[] = {
      {6001, 0, 0, 0, 0, 0, 0, 6, 0, 0, 0, 0, 0},      {6000, 0, 0, 0, 1, 1, 0, 6, 0, 6, 0, 0, 1},
      {5000, 1, 1, 1, 1, 1, 1, 6, 6, 0, 0, 0, 1},      {3001, 1, 1, 1, 1, 1, 1, 6, 6, 0, 0, 0, 1},
      {3000, 1, 1, 1, 2, 2, 1, 6, 6, 0, 0, 6, 999},    {2000, 0, 0, 0, 2, 2, 1, 6, 6, 0, 0, 6, 999},
      {100, 2, 2, 999, 2, 2, 999, 6, 6, 0, 6, 0, 999},
  };
  // Each case gives the hit points, then work[3], work[4] and work[5] before and after the
  // frame-480 step, then the cell counts at the circle (150, 100) and at the boss, then work[5] at
  // frame 540. Example: 6001 keeps stage 0 with no extras; 6000 moves to stage 1, whose cell-9
  // spray comes from the boss; with work[5] already 1 (hit points 5000) it comes from the circle;
  // 3000 moves to stage 2, adding a cell-2 spray from the boss; 2000 jumps from stage 0 straight
  // to 2.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "hp " << c.hp << " stage " << c.s);
    in_phase(22, 1, 480);
    gs->circle_x = 150;
    gs->circle_y = 100;
    boss().hp = c.hp;
    boss().work[3] = c.s;
    boss().work[4] = c.reached;
    boss().work[5] = c.m;
    // work[0] is 10 so the expected first angles below follow from it.
    boss().work[0] = 10;
    step();
    EXPECT_EQ(boss().work[3], c.s_after);
    EXPECT_EQ(boss().work[4], c.reached_after);
    EXPECT_EQ(boss().work[5], c.m_after);
    int cell1_circle = 0, cell9_circle = 0, cell9_boss = 0, cell2_circle = 0, cell2_boss = 0;
    for (const Bullet* b : bullets()) {
      const bool at_circle = b->x == 150 && b->y == 100;
      if (b->vanish_colour == 1) cell1_circle += at_circle;
      if (b->vanish_colour == 9) (at_circle ? cell9_circle : cell9_boss) += 1;
      if (b->vanish_colour == 2) (at_circle ? cell2_circle : cell2_boss) += 1;
    }
    EXPECT_EQ(cell1_circle, c.cell1_circle);
    EXPECT_EQ(cell9_circle, c.cell9_circle);
    EXPECT_EQ(cell9_boss, c.cell9_boss);
    EXPECT_EQ(cell2_circle, c.cell2_circle);
    EXPECT_EQ(cell2_boss, c.cell2_boss);
    // The extra sprays' angles (from work[0] = 10) and turns: cell 9's
    // first ring turns back, cell 2's forward.
    const std::vector<Bullet*> live = bullets();
    const int cell9 = c.cell9_circle + c.cell9_boss, cell2 = c.cell2_circle + c.cell2_boss;
    // The extras' first angles from work[0] = 10: 25 for those from the boss, 55 for those from
    // the circle, and 32.5 for the circle's cell-9 ring once stage 2 is in play (s_after or
    // m_after at least 2).
    const double a9 = c.cell9_boss > 0 ? 25 : c.s_after >= 2 || c.m_after >= 2 ? 32.5 : 55;
    const double a2 = c.cell2_boss > 0 ? 25 : 55;
    // Each extra spray is two mirrored rings, so half of a cell's bullets lie on each.
    EXPECT_EQ(on_ring_turning(live, 9, a9, -0.75), cell9 / 2);
    EXPECT_EQ(on_ring_turning(live, 9, -a9, 0.75), cell9 / 2);
    EXPECT_EQ(on_ring_turning(live, 2, a2, 1), cell2 / 2);
    EXPECT_EQ(on_ring_turning(live, 2, -a2, -1), cell2 / 2);
    // The regular cell-1 spray at frame 480 starts at work[0] itself, 10 degrees.
    EXPECT_EQ(on_ring_turning(live, 1, 10, 0.5), 3);
    run_to_frame(540);
    // By frame 540 the window is over and work[5] has its next value, 999 in the stage-2 cases.
    EXPECT_EQ(boss().work[5], c.m_after_window);
    clear_bullets();
  }
}

TEST_F(ExtraCardTest, GatheringSpraysHitPointsLostMidWindowWaitForTheNext) {
  in_phase(22, 1, 480);
  // No stage has been reached yet.
  boss().work[4] = 0;
  step();
  // The hit points drop to a stage-2 value after the window's first step. The stage stays 0 until
  // the window ends, so only the 20 regular sprays of six are fired.
  boss().hp = 2000;
  run_to_frame(540);
  EXPECT_EQ(boss().work[3], 0);
  for (const Bullet* b : bullets()) EXPECT_EQ(b->vanish_colour, 1);
  EXPECT_EQ(gs->bullet_count, 20 * 6);
}

// ---- Attack 23 ----------------------------------------------------------------------

// From frame 60, every tenth frame, ten columns of drops; faster as the time
// runs down, with a third drop in the last 10 seconds.
TEST_F(ExtraCardTest, SwayingRainByTimeLeft) {
  // Above 39 seconds both drops start at speed 4, from 39 to 25 at 6, and from 24 to 10 at 8.
  // Below 10, cell 5 goes back to 4 and cell 6 to 6, and a third drop at 8 is added in cell 5.
  // Each speed lies in [base, base + 2].
  const struct {
    int32_t time_left;
    double base5, base6, base_third;
  } cases[] = {
      {58, 4, 4, 0}, {40, 4, 4, 0}, {39, 6, 6, 0}, {25, 6, 6, 0},
      {24, 8, 8, 0}, {10, 8, 8, 0}, {9, 4, 6, 8},  {1, 4, 6, 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "time " << c.time_left);
    // Frame 100 is a volley frame (every tenth frame from 60).
    in_phase(23, 2, 100, c.time_left);
    // A stale 7 in work[2] is replaced by the sway for frame 100.
    boss().work[2] = 7;
    step();
    EXPECT_EQ(plays(se_water), 1);
    // work[0] and work[3] are the two cells' column offsets, each in -64..0.
    const double w0 = boss().work[0], w3 = boss().work[3];
    EXPECT_GE(w0, -64);
    EXPECT_LE(w0, 0);
    EXPECT_GE(w3, -64);
    EXPECT_LE(w3, 0);
    std::vector<Placed> cell5, cell6;
    // Ten columns 84 apart at heading 97; the third drop sits at 84 * col + (w0 - w3) / 2, so w0
    // -10 and w3 -40 put it 15 pixels into each column.
    for (int col = 0; col < 10; ++col) {
      cell5.push_back(placed(84 * col + w0, 16, 97));
      cell6.push_back(placed(84 * col + w3, 16, 97));
      if (c.base_third > 0) cell5.push_back(placed(84 * col + (w0 - w3) / 2, 16, 97));
    }
    std::sort(cell5.begin(), cell5.end());
    std::sort(cell6.begin(), cell6.end());
    EXPECT_EQ(placed_bullets(shot(8, 5)), cell5);
    EXPECT_EQ(placed_bullets(shot(8, 6)), cell6);
    // A cell-5 bullet whose x is a multiple of 84 from w0 is a regular drop; the other cell-5
    // bullets are the third drops.
    auto in_columns = [](double x, double offset) { return std::abs(std::remainder(x - offset, 84)) < 1e-9; };
    for (const Bullet* b : bullets()) {
      const double base = b->vanish_colour == 6 ? c.base6 : in_columns(b->x, w0) ? c.base5 : c.base_third;
      EXPECT_GE(b->speed, base);
      EXPECT_LE(b->speed, base + 2);
      EXPECT_EQ(b->behaviour, 30);
      EXPECT_EQ(b->blend, 2);
      EXPECT_EQ(b->edge_mode, 2);
      EXPECT_EQ(b->hit_radius, 2.5);
      EXPECT_EQ(b->phase_length, 5);
      EXPECT_EQ(b->images[0], shot(8, b->vanish_colour));
    }
    // The sway is 15 sin(frame x 0.375 degrees), so at frame 100 it is 15 sin 37.5 degrees.
    EXPECT_NEAR(boss().work[2], 15 * std::sin(100 * 0.375 * kDegToRad), 1e-12);
    clear_bullets();
  }
}

TEST_F(ExtraCardTest, SwayingRainTheFirstVolleyFliesLeftThenTheRainSways) {
  in_phase(23, 2, 0, 58);
  boss().work[1] = 0;
  // Each volley flies at 90 plus work[2] as it stood before the volley, after which work[2] takes
  // the sway for that frame. So frame 60 flies at 90 + 90 = 180, and frame 70 at 90 + 15 sin 22.5
  // degrees.
  boss().work[2] = 90;
  step();
  EXPECT_EQ(played(), (std::vector<int>{se_concentrate1}));
  run_to_frame(60);
  EXPECT_TRUE(bullets().empty());
  step();
  // Ten columns in two cells; with 58 seconds left there is no third drop.
  ASSERT_EQ(gs->bullet_count, 20);
  for (const Bullet* b : bullets()) EXPECT_NEAR(heading(b), 180, 1e-9);
  const double sway = 15 * std::sin(60 * 0.375 * kDegToRad);
  EXPECT_NEAR(boss().work[2], sway, 1e-12);
  clear_bullets();
  run_to_frame(70);
  EXPECT_TRUE(bullets().empty());
  step();
  ASSERT_EQ(gs->bullet_count, 20);
  for (const Bullet* b : bullets()) EXPECT_NEAR(heading(b), 90 + sway, 1e-9);
}

// ---- All five ---------------------------------------------------------------------

// A hit fails the card only in its pattern phases, also while frozen.
TEST_F(ExtraCardTest, AHitFailsTheCardOnlyInItsPatternPhases) {
  // Example: the flight phase 1 of 19 and phase 0 of 20, 22 and 23 do not fail; the block phase 1
  // of 20 and every pattern phase do.
  const struct {
    int32_t attack, phase;
    bool fails;
  } cases[] = {
      {19, 1, false}, {19, 2, true},  {20, 0, false}, {20, 1, true},  {20, 2, true}, {21, 1, false},
      {21, 2, true},  {22, 0, false}, {22, 1, true},  {23, 0, false}, {23, 2, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "attack " << c.attack << " phase " << c.phase);
    in_phase(c.attack, c.phase, 7);
    boss().capture_failed = 0;
    gs->player_state = kPlayerHit;
    // The card is frozen with paused, and the capture test must still run.
    gs->paused = 1;
    step();
    EXPECT_EQ(boss().capture_failed, c.fails ? 1 : 0);
    // Restored so the next case starts unpaused and unhit.
    gs->paused = 0;
    gs->player_state = kPlayerNormal;
  }
}

TEST_F(ExtraCardTest, NothingMovesOrFiresWhileFrozen) {
  // Each frame is one on which the running script would act, e.g. 20 at 180 fires the block.
  const struct {
    int32_t attack, phase, frame;
  } cases[] = {{19, 0, 10}, {19, 2, 180}, {20, 1, 180}, {20, 2, 60}, {21, 2, 60}, {22, 1, 60}, {23, 2, 60}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "attack " << c.attack << " phase " << c.phase);
    in_phase(c.attack, c.phase, c.frame);
    const double y = boss().y;
    // While paused, the step must not advance the frame, move the boss or fire.
    gs->paused = 1;
    step();
    EXPECT_EQ(boss().frame, c.frame);
    EXPECT_EQ(boss().y, y);
    EXPECT_TRUE(bullets().empty());
    gs->paused = 0;
  }
}

// Whole practice runs on Brutal for each character: the survival cards run
// out their time untouched, 21 and 22 fall to the player's shots or run out
// of time once it is short. Each counts a challenge and, the player never
// hit, a capture, in SpellP.svd only, and leaves nothing but the cancelled
// bullets' score items.
TEST_F(ExtraCardTest, PracticeRunsEndTheFightAndKeepTheirHistory) {
  const struct {
    int32_t attack;
    int character;
    int32_t low_hp, short_time;  // set once the pattern has run 100 frames
    int frames_min, frames_max;
  } cases[] = {
      // The wait and flight of 19 come before its clock starts.
      {19, 0, 0, 0, 65 * 60 + 60, 65 * 60 + 130},
      {19, 1, 0, 0, 65 * 60 + 60, 65 * 60 + 130},
      {20, 0, 0, 0, 58 * 60 - 65, 58 * 60 + 5},
      {20, 1, 0, 0, 58 * 60 - 65, 58 * 60 + 5},
      {21, 0, 30, 0, 580, 1000},
      {21, 1, 0, 2, 580, 800},
      {22, 0, 0, 2, 280, 420},
      {22, 1, 30, 0, 280, 700},
      {23, 0, 0, 0, 58 * 60 - 65, 58 * 60 + 5},
      {23, 1, 0, 0, 58 * 60 - 65, 58 * 60 + 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "attack " << c.attack << " character " << c.character);
    // 22's pattern phase is 1 and the others' is 2; the hook changes the card once, at that
    // phase's frame 100.
    const int pattern_phase = c.attack == 22 ? 1 : 2;
    // A survival case changes neither hit points nor time.
    const bool survival = c.low_hp == 0 && c.short_time == 0;
    bool set = false;
    // The survival cards keep the boss off the screen, out of the shots' reach.
    const Practice p = play_practice(c.attack, 5, c.character, 70 * 60, c.low_hp > 0 || survival, [&] {
      // For a survival card, once it is declared and in flight or pattern (phase 2 for 19), the
      // boss must stay above the field with full hit points and an undecayed bonus.
      if (survival && boss().begun > 0 && boss().phase >= (c.attack == 19 ? 2 : 1)) {
        ASSERT_LT(boss().y, 0);
        ASSERT_EQ(boss().hp, attack_hp(c.attack, 0));
        ASSERT_EQ(boss().bonus, 11000000) << "the bonus never decays";
      }
      if (set || boss().phase != pattern_phase || boss().frame != 100) return;
      // 30 hit points let the shots finish 21 or 22, and 2 seconds let the time end them.
      if (c.low_hp > 0) boss().hp = c.low_hp;
      if (c.short_time > 0) boss().time_left = c.short_time;
      set = true;
    });
    EXPECT_EQ(boss().finished, 1);
    EXPECT_GE(p.frames, c.frames_min);
    EXPECT_LE(p.frames, c.frames_max);
    EXPECT_GT(p.most_bullets, 0);
    // e runs from 1 to 5 for attacks 19 to 23. The challenge cell is 160 + e + 10 x character and
    // the capture cell five later: for example, 21 with character 1 gives 173 and 178.
    const int e = c.attack - 18;
    EXPECT_EQ(read_cell(kSpellPracticeFile, 160 + e + 10 * c.character), 1);
    EXPECT_EQ(read_cell(kSpellPracticeFile, 165 + e + 10 * c.character), 1);
    // The story file's cell stays 0.
    EXPECT_EQ(read_cell(kSpellsFile, 160 + e + 10 * c.character), 0);
    // Only small score items remain, and no card drops are left.
    for (const Item* it : items()) EXPECT_EQ(it->kind, kItemSmallScore) << "no drops";
  }
}

}  // namespace
