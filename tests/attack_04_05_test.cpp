// Attacks 4 and 5. Attack 4, the scattered bursts: the glide to the centre,
// the seven bursts of each cycle and what they are made of, the order of
// their random numbers, the two signals and the end of the cycle. Attack 5,
// the giant cushions: the declaration and entry, the practice prelude that
// does not count for the capture, the border cushions, the walls of giant
// cushions by difficulty and side, the three rings, and the card's end.
// Both are also played through whole game frames.
#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>
#include <vector>

#include "attack_script_fixture.h"
#include "boss/attack_framework.h"
#include "boss/attack_params.h"
#include "boss/attack_table.h"
#include "boss/attacks/attacks.h"
#include "boss_fixture.h"
#include "shooter/bullet_spec.h"
#include "shooter/items.h"

namespace {

// Angles are stored as degrees times kRad, so dividing gives degrees. The tests compare the result
// against whole-degree random draws and ring offsets.
double degrees(const Bullet* b) { return b->angle / kRad; }

// Shared by both attacks: the boss engaged with an attack, stepped directly.
class SteppedAttackTest : public AttackScriptTest {
 protected:
  // params is looked up once here and then passed to every step(). A test that changes
  // gs->difficulty after begin() keeps the earlier difficulty's parameters, so it has to call
  // begin() again.
  void begin(int32_t attack_no, int difficulty) {
    engage(attack_no);
    gs->difficulty = difficulty;
    params = attack_params(attack_no, difficulty, 0);
  }
  // The attack already begun, in `phase` at `frame`, base angle 100.
  void in_phase(int32_t phase, int32_t frame) {
    // Puts the boss straight into a pattern phase, skipping the entry. attack_kind comes from the
    // attack table, there is a fresh 1000 hit points and 30 seconds, and begun is set so the
    // declaration step does not run again.
    boss().attack_kind = attack_row(boss().attack_no)->kind;
    boss().hp = boss().hp_max = 1000;
    boss().time_left = 30;
    boss().begun = 1;
    boss().phase = phase;
    boss().frame = frame;
    boss().work[0] = 100;
    // work[1] = 1 marks the cycle's charge-up as already done, so steps from here fire without the
    // charge sound. Tests that want the charge set it back to 0. work[2] is the side toggle that
    // the cycle end flips.
    boss().work[1] = 1;
    boss().work[2] = 0;
  }
  // Dispatches on attack_no alone: 4 runs attack_04, and any other number runs attack_05. Each
  // call is one attack frame with the cached params. It does not update bullets or the rest of the
  // game, so bullets stay where they were spawned.
  void step() { (boss().attack_no == 4 ? attack_04 : attack_05)(*gs, boss(), params); }

  // The live bullets in the order they were made (identifiers rise with it).
  std::vector<Bullet*> in_spawn_order() {
    // Sorting by id recovers creation order, because identifiers rise as bullets are made. The
    // other helpers and the random-order test rely on this.
    std::vector<Bullet*> out = bullets();
    std::sort(out.begin(), out.end(), [](const Bullet* a, const Bullet* b) { return a->id < b->id; });
    return out;
  }
  // Filters by the first image while keeping spawn order. Index 0 is therefore the earliest bullet
  // of that image, which the oval test uses to separate large from small.
  std::vector<Bullet*> bullets_of(int image) {
    std::vector<Bullet*> out;
    for (Bullet* b : in_spawn_order())
      if (b->images[0] == image) out.push_back(b);
    return out;
  }

  // Filled by begin() and reused by every step(). Its P0, P1 and P2 counts shape the bursts, walls
  // and rings checked below.
  AttackParams params;
};

// ---------------------------------------------------------------- Attack 4 --

class Attack04Test : public SteppedAttackTest {
 protected:
  // Every attack 4 test starts with the boss engaged on attack 4 at difficulty 1, still in its
  // entry phase 0.
  void SetUp() override {
    SteppedAttackTest::SetUp();
    begin(4, 1);
  }
  // Jumps into the firing phase 1 at a chosen frame with pose 1, as if the cycle's charge had
  // already happened.
  void in_cycle(int difficulty, int32_t frame) {
    begin(4, difficulty);
    in_phase(1, frame);
    boss().pose = 1;
  }
};

// From a fresh engagement, the first step clears the back figure and sets up the non-spell attack:
// 1850 hit points (the table's value), 40 seconds and radius 54. The glide then runs while the
// boss cannot be hit.
TEST_F(Attack04Test, TheBackFigureGoesAndTheBossGlidesToTheCentre) {
  boss().figure_on = 1;
  boss().figure_ticks = 7;
  boss().figure_mode = 3;
  step();
  EXPECT_EQ(boss().figure_on, 0);
  EXPECT_EQ(boss().figure_ticks, 0);
  EXPECT_EQ(boss().figure_mode, 0);
  EXPECT_EQ(boss().attack_kind, kNonSpell);
  EXPECT_EQ(boss().hp, 1850);
  EXPECT_EQ(boss().hp, attack_hp(4, 0));
  EXPECT_EQ(boss().time_left, 40);
  EXPECT_EQ(boss().body_radius, 54);
  EXPECT_EQ(boss().shot_radius, 54);
  // calls starts at 1 because the step above already counted. The 200 cap stops a glide that never
  // arrives from looping forever. The ±1 tolerance lets arrival land on either neighbouring frame.
  int calls = 1;
  while (boss().phase == 0 && calls < 200) {
    ASSERT_EQ(boss().invulnerable, 1) << "call " << calls;
    step();
    ++calls;
  }
  EXPECT_NEAR(calls, 121, 1);
  EXPECT_NEAR(boss().x, 224, 1e-6);
  EXPECT_NEAR(boss().y, 240, 1e-6);
  EXPECT_EQ(boss().phase, 1);
  EXPECT_EQ(boss().frame, 0);
  EXPECT_EQ(boss().move_state, 0);
  EXPECT_EQ(boss().invulnerable, 0);
  EXPECT_EQ(boss().work[1], 0);
  expect_fresh_base_angle();
  EXPECT_EQ(boss().begun, 1) << "begun once";
  EXPECT_TRUE(bullets().empty());
}

// Starting at frame 0 with work[1] cleared, one step plays the charge sound, sets pattern_mark and
// pose, sets work[1] so the charge does not repeat, and advances the frame.
TEST_F(Attack04Test, EveryCycleChargesUpOnItsFirstFrame) {
  in_cycle(2, 0);
  boss().work[1] = 0;
  boss().pose = 0;
  headless::clear_sound_events();
  step();
  EXPECT_EQ(played(), (std::vector<int>{se_concentrate1}));
  EXPECT_EQ(boss().pattern_mark, 1);
  EXPECT_EQ(boss().pose, 1);
  EXPECT_EQ(boss().work[1], 1);
  EXPECT_EQ(boss().frame, 1);
}

// Two whole cycles: a burst of P0 + P1 + P2 bullets with its sound at frames
// 60, 80, ..., 130 of each 361-frame cycle, and nothing else fired.
TEST_F(Attack04Test, BurstsComeAtTheSevenWaveFramesOfEachCycle) {
  // The per-difficulty P0 + P1 + P2 burst sizes. For example, difficulty 3 gives 15 small bullets,
  // 1 large oval and 3 small ovals, 19 in all. WhatABurstIsMadeOf checks the same counts.
  const int burst_size[] = {1 + 1 + 1, 10 + 1 + 1, 15 + 1 + 3, 20 + 2 + 5};
  std::vector<int> expected;
  // A cycle runs frames 0 to 360, which is 361 steps. The second cycle's bursts therefore land at
  // 421, 441, 451 and so on up to 491.
  for (int cycle : {0, 361})
    for (int f : {60, 80, 90, 100, 110, 120, 130}) expected.push_back(cycle + f);
  for (int difficulty = 1; difficulty <= 4; ++difficulty) {
    SCOPED_TRACE(testing::Message() << "difficulty " << difficulty);
    in_cycle(difficulty, 0);
    std::vector<int> burst_frames;
    // 722 steps cover exactly two cycles. Any step that changes the bullet count is recorded, so a
    // stray shot outside the seven wave frames would show up in burst_frames. The count can only
    // rise because step() never moves or removes bullets.
    for (int t = 0; t < 722; ++t) {
      const int32_t before = gs->bullet_count;
      headless::clear_sound_events();
      step();
      if (gs->bullet_count == before) continue;
      burst_frames.push_back(t);
      EXPECT_EQ(gs->bullet_count - before, burst_size[difficulty - 1]) << "frame " << t;
      EXPECT_EQ(played(), (std::vector<int>{se_vun2})) << "frame " << t;
    }
    EXPECT_EQ(burst_frames, expected);
    clear_bullets();
  }
}

// One burst fired at frame 60 from (224, 240), checked per difficulty. Small bullets (shot 3,3)
// take a speed of 1, 2 or 3 and no braking. Ovals (shot 6,6) all start at speed 4, and the large
// ones are told apart by speed_limit 0.
TEST_F(Attack04Test, WhatABurstIsMadeOf) {
  const struct {
    int difficulty;
    size_t small, large_ovals, small_ovals;
  } cases[] = {{1, 1, 1, 1}, {2, 10, 1, 1}, {3, 15, 1, 3}, {4, 20, 2, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty);
    in_cycle(c.difficulty, 60);
    boss().x = 224;
    boss().y = 240;
    step();
    const std::vector<Bullet*> small = bullets_of(shot(3, 3));
    ASSERT_EQ(small.size(), c.small);
    for (const Bullet* b : small) {
      EXPECT_EQ(b->blend, 1);
      EXPECT_EQ(b->spins, 1);
      EXPECT_EQ(b->spin_rate, 150);
      EXPECT_EQ(b->behaviour, 0);
      EXPECT_EQ(b->vanish_colour, 3);
      EXPECT_TRUE(b->speed == 1 || b->speed == 2 || b->speed == 3) << b->speed;
      EXPECT_EQ(b->speed_limit, 0);
      EXPECT_EQ(b->accel, 0);
      EXPECT_EQ(b->phase_length, 10);
      EXPECT_EQ(b->hit_radius, 5);
      EXPECT_EQ(b->edge_mode, 0);
      EXPECT_EQ(b->x, 224);
      EXPECT_EQ(b->y, 240);
    }
    std::vector<Bullet*> ovals = bullets_of(shot(6, 6));
    ASSERT_EQ(ovals.size(), c.large_ovals + c.small_ovals);
    // Counts the large ovals independently of the position check, so a wrong mix is caught even if
    // it happens to keep the large-first order.
    size_t limit_0 = 0;
    for (size_t i = 0; i < ovals.size(); ++i) {
      const Bullet* b = ovals[i];
      // Spawned in order: the large ones (limit 0) first, then the small ones.
      EXPECT_EQ(b->speed_limit, i < c.large_ovals ? 0 : 1) << "oval " << i;
      limit_0 += b->speed_limit == 0;
      EXPECT_EQ(b->blend, 2);
      EXPECT_EQ(b->spins, 1);
      EXPECT_EQ(b->spin_rate, 150);
      EXPECT_EQ(b->behaviour, 7);
      EXPECT_EQ(b->vanish_colour, 6);
      EXPECT_EQ(b->speed, 4);
      // accel must be a braking of k/100 for a whole k from 0 to 10. For example, accel -0.07
      // gives brake 7.
      const double brake = -b->accel * 100;
      EXPECT_NEAR(brake, std::round(brake), 1e-9);
      EXPECT_GE(brake, -1e-9);
      EXPECT_LE(brake, 10 + 1e-9);
      EXPECT_EQ(b->phase_length, 10);
      EXPECT_EQ(b->hit_radius, 15);
      EXPECT_EQ(b->x, 224);
      EXPECT_EQ(b->y, 240);
    }
    EXPECT_EQ(limit_0, c.large_ovals);
    // Every bullet of the burst, small or oval, has a whole-degree angle within 0 to 360.
    for (const Bullet* b : bullets()) {
      EXPECT_NEAR(degrees(b), std::round(degrees(b)), 1e-6);
      EXPECT_GE(degrees(b), -1e-6);
      EXPECT_LE(degrees(b), 360 + 1e-6);
    }
    clear_bullets();
  }
}

// Each small bullet draws its speed, then its angle; each oval its angle,
// then its braking.
TEST_F(Attack04Test, EachBulletDrawsItsRandomNumbersInOrder) {
  // Difficulty 4 at frame 80 gives 20 small bullets, 2 large ovals and 5 small ovals, 27 in all.
  // Re-seeding with the same value and repeating the draws in the expected order must reproduce
  // each bullet. Swapping speed and angle for one bullet would shift every later value.
  in_cycle(4, 80);
  sys_srand(777);
  step();
  sys_srand(777);
  const std::vector<Bullet*> made = in_spawn_order();
  ASSERT_EQ(made.size(), 27u);
  for (size_t i = 0; i < made.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "bullet " << i);
    // The 20 small bullets come first in spawn order, and all 7 ovals follow them.
    if (i < 20) {
      const int speed = 1 + sys_rand(2);
      const int angle = sys_rand(360);
      EXPECT_EQ(made[i]->speed, speed);
      EXPECT_NEAR(degrees(made[i]), angle, 1e-6);
    } else {
      const int angle = sys_rand(360);
      const int brake = sys_rand(10);
      EXPECT_NEAR(degrees(made[i]), angle, 1e-6);
      EXPECT_DOUBLE_EQ(made[i]->accel, -brake / 100.0);
    }
  }
}

// Frames 160 and 180 each raise bullet_signal by one and play se_vun1, and frame 180 also drops
// the pose to 0. Frames 140, 170 and 359 change nothing. No step fires bullets on any difficulty.
TEST_F(Attack04Test, TwoSignalsFollowTheBursts) {
  const struct {
    int32_t frame;
    int32_t signal_before, signal_after, pose_after;
    std::vector<int> sounds;
  } cases[] = {
      {140, 0, 0, 1, {}}, {160, 0, 1, 1, {se_vun1}}, {170, 1, 1, 1, {}}, {180, 1, 2, 0, {se_vun1}}, {359, 2, 2, 1, {}},
  };
  for (int difficulty = 1; difficulty <= 4; ++difficulty) {
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << "difficulty " << difficulty << " frame " << c.frame);
      in_cycle(difficulty, c.frame);
      boss().bullet_signal = c.signal_before;
      headless::clear_sound_events();
      step();
      EXPECT_EQ(boss().bullet_signal, c.signal_after);
      EXPECT_EQ(boss().pose, c.pose_after);
      EXPECT_EQ(played(), c.sounds);
      EXPECT_TRUE(bullets().empty());
    }
  }
}

// Frame 360 is the last of the cycle. One step restarts at frame 0, clears the signal and the
// charge flag, resets move_state and flips work[2] from 0 to 1 or from 1 to 0.
TEST_F(Attack04Test, TheCycleEndsAfterFrame360AndFlipsItsToggle) {
  for (int toggle : {0, 1}) {
    SCOPED_TRACE(testing::Message() << "work[2] " << toggle);
    in_cycle(3, 360);
    boss().work[2] = toggle;
    boss().bullet_signal = 2;
    boss().move_state = 2;
    step();
    EXPECT_EQ(boss().frame, 0);
    EXPECT_EQ(boss().bullet_signal, 0);
    EXPECT_EQ(boss().work[1], 0) << "the next cycle charges up again";
    EXPECT_EQ(boss().work[2], 1 - toggle);
    EXPECT_EQ(boss().move_state, 0);
    expect_fresh_base_angle();
  }
}

// Still in the SetUp entry phase here: with game_over set, the glide does not advance the boss's
// x.
TEST_F(Attack04Test, NothingMovesOrFiresWhileFrozen) {
  boss().x = 100;
  gs->game_over = 1;
  step();
  EXPECT_EQ(boss().x, 100) << "the glide waits";
  // game_over is cleared first so that only paused freezes the second half. The frame stays at 60,
  // and no bullets or sounds are made.
  gs->game_over = 0;

  in_cycle(4, 60);
  gs->paused = 1;
  headless::clear_sound_events();
  step();
  EXPECT_EQ(boss().frame, 60);
  EXPECT_TRUE(bullets().empty());
  EXPECT_TRUE(played().empty());
}

// Difficulty 3 at frame 60 leaves 19 burst bullets on screen. On the next step, zero hit points or
// zero time ends the attack: it moves to attack 3, counts one attack done, and turns each of the
// 19 bullets into one item.
TEST_F(Attack04Test, BeatenOrOutOfTimeItTurnsItsBulletsIntoScoreItems) {
  const struct { int32_t hp, time_left; } cases[] = {{0, 20}, {300, 0}};
  for (const auto& c : cases) {
    in_cycle(3, 60);
    boss().attacks_done = 0;
    step();
    ASSERT_EQ(gs->bullet_count, 19);
    boss().hp = c.hp;
    boss().time_left = c.time_left;
    // These fields are set to non-zero values only so that the end step can be seen resetting
    // them.
    boss().bullet_signal = 2;
    headless::clear_sound_events();
    step();
    EXPECT_EQ(boss().attack_no, 3);
    EXPECT_EQ(boss().attacks_done, 1);
    EXPECT_EQ(played(), (std::vector<int>{se_break2}));
    EXPECT_EQ(gs->bullet_count, 0);
    EXPECT_EQ(gs->item_count, 19) << "no drops besides the cancelled bullets";
    EXPECT_EQ(boss().bullet_signal, 0);
    EXPECT_EQ(boss().phase, 0);
    clear_bullets();
  }
}

// ---------------------------------------------------------------- Attack 5 --

using Place = std::tuple<double, double>;

// Attack 5 tests start from a fresh engagement at difficulty 1. in_pattern jumps straight into
// phase 1, 2 or 3 at a chosen frame.
class Attack05Test : public SteppedAttackTest {
 protected:
  void SetUp() override {
    SteppedAttackTest::SetUp();
    begin(5, 1);
  }
  void in_pattern(int difficulty, int32_t phase, int32_t frame) {
    begin(5, difficulty);
    in_phase(phase, frame);
  }
  // The border cushions use shot(6, 0). The giant cushions use the first image of bullet slot 29,
  // which is how bullets_of tells them apart.
  int cushion() const { return shot(6, 0); }
  int giant() const { return gs->assets.img_bullet[29][0]; }
};

// The declaration happens on the first step: spell card, 2500 hit points, a name and se_usc. A
// story run gets 70 seconds and skips to phase 2. Practice gets 75 seconds, which is the extra
// 300-frame prelude at 60 frames a second, and goes to phase 1.
TEST_F(Attack05Test, DeclaredAtOnceThenTheBossGlidesIntoPlace) {
  const struct {
    int32_t practice;
    int32_t seconds, next_phase;
  } cases[] = {{0, 70, 2}, {1, 75, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "practice " << c.practice);
    gs->practice_mode = c.practice;
    engage(5, 200, 100);
    attack_reset(boss());
    // Both flags are set beforehand so the checks after the glide show that the entry clears them.
    boss().work[1] = boss().work[2] = 1;
    headless::clear_sound_events();
    step();
    EXPECT_EQ(boss().attack_kind, kSpellCard);
    EXPECT_EQ(boss().hp, 2500);
    EXPECT_EQ(boss().time_left, c.seconds);
    EXPECT_NE(boss().spell_name, nullptr);
    EXPECT_EQ(played(), (std::vector<int>{se_usc}));
    // About 181 steps to glide to (224, 206), with the boss untouchable throughout. The first step
    // is already counted in calls.
    int calls = 1;
    while (boss().phase == 0 && calls < 300) {
      ASSERT_EQ(boss().invulnerable, 1) << "call " << calls;
      step();
      ++calls;
    }
    EXPECT_NEAR(calls, 181, 1);
    EXPECT_NEAR(boss().x, 224, 1e-6);
    EXPECT_NEAR(boss().y, 206, 1e-6);
    EXPECT_EQ(boss().phase, c.next_phase);
    EXPECT_EQ(boss().frame, 1);
    EXPECT_EQ(boss().move_state, 0);
    EXPECT_EQ(boss().invulnerable, 0);
    EXPECT_EQ(boss().work[1], 0);
    EXPECT_EQ(boss().work[2], 0);
    EXPECT_EQ(boss().begun, 1) << "declared once";
    EXPECT_TRUE(bullets().empty());
  }
}

// Practice prelude in phase 1 from frame 1. The first step plays the charge and makes the boss
// untouchable. The back figure appears only at frame 121, in mode 3. After 300 steps, phase 2
// starts at frame 1 with the work flags, invulnerability and movement cleared.
TEST_F(Attack05Test, ThePracticePreludeShowsTheBackFigureForThreeHundredFrames) {
  gs->practice_mode = 1;
  in_pattern(2, 1, 1);
  boss().work[1] = 0;
  boss().work[2] = 1;
  headless::clear_sound_events();
  step();
  EXPECT_EQ(played(), (std::vector<int>{se_concentrate2}));
  EXPECT_EQ(boss().pattern_mark, 1);
  EXPECT_EQ(boss().invulnerable, 1);
  EXPECT_EQ(boss().figure_on, 0);
  int calls = 1;
  while (boss().phase == 1 && calls < 400) {
    step();
    ++calls;
    // Only frames still in phase 1 are checked, so the step that leaves the phase is not held to
    // the figure rules.
    if (boss().phase == 1 && boss().frame == 121) {
      EXPECT_EQ(boss().figure_on, 1);
      EXPECT_EQ(boss().figure_mode, 3);
    } else if (boss().phase == 1 && boss().frame < 121) {
      EXPECT_EQ(boss().figure_on, 0) << "frame " << boss().frame;
    }
  }
  EXPECT_EQ(calls, 300);
  EXPECT_EQ(boss().phase, 2);
  EXPECT_EQ(boss().frame, 1);
  EXPECT_EQ(boss().work[1], 0);
  EXPECT_EQ(boss().work[2], 0);
  EXPECT_EQ(boss().invulnerable, 0);
  EXPECT_EQ(boss().move_state, 0);
  EXPECT_TRUE(bullets().empty());
}

// A hit or a bomb fails the card only in its pattern phases, frozen or not.
TEST_F(Attack05Test, OnlyThePatternPhasesCountForTheCapture) {
  // Phases 0 and 1 never fail the capture. Phases 2 and 3 fail it on a hit or an active bomb, even
  // while paused, so the check does not wait on the pause.
  const struct {
    int32_t phase;
    bool paused;
    int32_t failed;
  } cases[] = {{0, false, 0}, {1, false, 0}, {2, false, 1}, {3, false, 1}, {2, true, 1}, {3, true, 1}};
  for (const auto& c : cases) {
    for (int bomb : {0, 1}) {
      SCOPED_TRACE(testing::Message() << "phase " << c.phase << " paused " << c.paused << " bomb " << bomb);
      // gs persists across loop turns, so every field set here is put back after the step.
      gs->practice_mode = 1;
      in_pattern(2, c.phase, 5);
      boss().capture_failed = 0;
      gs->bomb_active = bomb;
      gs->player_state = bomb ? kPlayerNormal : kPlayerHit;
      gs->paused = c.paused ? 1 : 0;
      step();
      EXPECT_EQ(boss().capture_failed, c.failed);
      gs->paused = 0;
      gs->bomb_active = 0;
      gs->player_state = kPlayerNormal;
      clear_bullets();
    }
  }
}

// The first step of phase 2, with work[1] cleared, plays the charge, sets pattern_mark 2 and pose
// 3, makes the boss untouchable and adds exactly one kind-9 effect at the origin.
TEST_F(Attack05Test, TheCastStartsWithItsChargeAndTheScreenEffect) {
  in_pattern(1, 2, 1);
  boss().work[1] = 0;
  const int before = live_effects();
  headless::clear_sound_events();
  step();
  EXPECT_EQ(played(), (std::vector<int>{se_concentrate2}));
  EXPECT_EQ(boss().pattern_mark, 2);
  EXPECT_EQ(boss().pose, 3);
  EXPECT_EQ(boss().invulnerable, 1);
  ASSERT_EQ(live_effects(), before + 1);
  bool found = false;
  // The effect table may hold empty slots, so each entry is checked for null before its kind is
  // read.
  for (int i = 0; i < gs->effect_table.size; ++i) {
    const Effect* e = gs->effect_table[i];
    if (e && e->kind == 9) {
      found = true;
      EXPECT_EQ(e->x, 0);
      EXPECT_EQ(e->y, 0);
      EXPECT_EQ(e->image, 0);
      EXPECT_EQ(e->colour, 0);
    }
  }
  EXPECT_TRUE(found);
  step();
  EXPECT_EQ(live_effects(), before + 1) << "only on the first frame";
}

// Phase 2 from its first frame to its last: the border cushions come once,
// at frame 150, and the boss stays untouchable throughout.
TEST_F(Attack05Test, TheBorderCushionsArePlacedOnceAt150) {
  // Thirteen places per line, 32 apart. There is a bottom row at y 448 and a top row at y 32, both
  // from x 32 to 416, and columns at x 48 and x 400 from y 48 to 432. That gives 13, 26, 52 and 52
  // cushions by difficulty, as the play test counts.
  std::set<Place> bottom, top, columns;
  for (int i = 0; i < 13; ++i) {
    bottom.insert({32 + 32 * i, 448});
    top.insert({32 + 32 * i, 32});
    columns.insert({48, 48 + 32 * i});
    columns.insert({400, 48 + 32 * i});
  }
  // a is taken by value, so each call returns a new union and leaves the sets above untouched.
  auto with = [](std::set<Place> a, const std::set<Place>& b) {
    a.insert(b.begin(), b.end());
    return a;
  };
  const std::set<Place> by_difficulty[] = {bottom, with(bottom, top), with(with(bottom, top), columns),
                                           with(with(bottom, top), columns)};
  for (int difficulty = 1; difficulty <= 4; ++difficulty) {
    SCOPED_TRACE(testing::Message() << "difficulty " << difficulty);
    in_pattern(difficulty, 2, 1);
    // frame is read before the step because the step advances it. Bullets may appear only on the
    // step taken at frame 150, together with se_vun1.
    int calls = 0;
    while (boss().phase == 2 && calls < 400) {
      const int32_t frame = boss().frame;
      const int32_t before = gs->bullet_count;
      headless::clear_sound_events();
      step();
      ++calls;
      if (boss().phase == 2) {
        EXPECT_EQ(boss().invulnerable, 1);
      }
      if (frame == 150) {
        EXPECT_EQ(played(), (std::vector<int>{se_vun1}));
      } else {
        EXPECT_EQ(gs->bullet_count, before) << "frame " << frame;
      }
    }
    // Starting from frame 1, the phase hands over on its 240th step. That step leaves phase 2 with
    // invulnerable cleared, which is why the untouchable check above skips it.
    EXPECT_EQ(calls, 240);
    std::set<Place> placed;
    for (const Bullet* b : bullets()) {
      placed.insert({b->x, b->y});
      EXPECT_EQ(b->images[0], cushion());
      EXPECT_EQ(b->blend, 2);
      EXPECT_EQ(b->spins, 1);
      EXPECT_EQ(b->spin_rate, 150);
      EXPECT_EQ(b->behaviour, 0);
      EXPECT_EQ(b->vanish_colour, 0);
      EXPECT_EQ(b->speed, 0);
      EXPECT_EQ(b->speed_limit, 0);
      EXPECT_EQ(b->angle, 0);
      EXPECT_EQ(b->phase_length, 30);
      EXPECT_EQ(b->edge_mode, 1);
      EXPECT_EQ(b->hit_radius, 15);
    }
    EXPECT_EQ(placed, by_difficulty[difficulty - 1]);
    // Equal sizes mean no two cushions share a place and nothing other than the border was made.
    EXPECT_EQ(static_cast<size_t>(gs->bullet_count), placed.size());
    // Into the walls and rings.
    EXPECT_EQ(boss().phase, 3);
    EXPECT_EQ(boss().frame, 0);
    EXPECT_EQ(boss().work[1], 0);
    EXPECT_EQ(boss().work[2], 1);
    EXPECT_EQ(boss().pose, 0);
    EXPECT_EQ(boss().invulnerable, 0);
    EXPECT_EQ(boss().move_state, 0);
    clear_bullets();
  }
}

// The giant cushions of one wall: place, speed limit and direction.
TEST_F(Attack05Test, TheWallsOfGiantCushionsByDifficultyAndSide) {
  using Giant = std::tuple<double, double, double, double>;  // x, y, speed limit, degrees
  // Falling cushions enter above the top at angle 90 with speed_limit 0. Rising ones enter from y
  // 512 at 270. Rightward ones enter from x -16 at 0. Leftward ones enter from x 416 at 180.
  // Rising and leftward cushions carry speed_limit 1.
  auto falling = [](double x) { return Giant{x, -32, 0, 90}; };
  auto rising = [](double x) { return Giant{x, 512, 1, 270}; };
  auto rightward = [](double y) { return Giant{-16, y, 0, 0}; };
  auto leftward = [](double y) { return Giant{416, y, 1, 180}; };
  // work[2] swaps the lanes between directions. At difficulty 2, side 0 drops cushions at x 80,
  // 240 and 400 and raises them at 128, 288 and 448. Side 1 uses the same lanes the other way
  // round.
  const struct {
    int difficulty, side;
    std::set<Giant> wall;
  } cases[] = {
      {1, 0, {falling(80), falling(240), falling(400)}},
      {1, 1, {falling(128), falling(288), falling(448)}},
      {2, 0, {falling(80), falling(240), falling(400), rising(128), rising(288), rising(448)}},
      {2, 1, {falling(128), falling(288), falling(448), rising(80), rising(240), rising(400)}},
      {3, 0, {rightward(64), rightward(224), rightward(384), leftward(112), leftward(272), leftward(432)}},
      {3, 1, {rightward(112), rightward(272), rightward(432), leftward(64), leftward(224), leftward(384)}},
      {4,
       0,
       {falling(80), falling(320), rising(182), rising(422), rightward(64), rightward(304), leftward(166),
        leftward(406)}},
      {4,
       1,
       {falling(182), falling(422), rising(80), rising(320), rightward(166), rightward(406), leftward(64),
        leftward(304)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty << " work[2] " << c.side);
    // Phase 3 frame 240 is a wall frame, since walls come every 240 frames from 0. The step must
    // also flip work[2].
    in_pattern(c.difficulty, 3, 240);
    boss().work[2] = c.side;
    step();
    std::set<Giant> wall;
    const std::vector<Bullet*> giants = bullets_of(giant());
    for (const Bullet* b : giants) {
      // The angle is rounded because converting from radians leaves small errors, and exact tuples
      // are compared.
      wall.insert({b->x, b->y, b->speed_limit, std::round(degrees(b))});
      EXPECT_EQ(b->blend, 0);
      EXPECT_EQ(b->spins, 0);
      EXPECT_EQ(b->spin_rate, 0);
      EXPECT_EQ(b->behaviour, 15);
      EXPECT_EQ(b->vanish_colour, 0);
      EXPECT_EQ(b->speed, 2);
      EXPECT_EQ(b->accel, 0);
      EXPECT_EQ(b->turn_rate, 0);
      EXPECT_EQ(b->phase_length, 0);
      EXPECT_EQ(b->edge_mode, 1);
      EXPECT_EQ(b->hit_radius, 0);
    }
    EXPECT_EQ(giants.size(), c.wall.size());
    EXPECT_EQ(wall, c.wall);
    EXPECT_EQ(boss().work[2], 1 - c.side) << "the next wall takes the other lanes";
    clear_bullets();
  }
}

// Walls every P1 frames and rings every P0 frames from the phase's frame 0;
// successive walls take alternate lanes.
TEST_F(Attack05Test, WallsAndRingsComeOnTheirOwnIntervals) {
  // Ring intervals per difficulty. Walls come every 240 frames on every difficulty, so f from 0 to
  // 720 should give walls at 0, 240, 480 and 720. At difficulty 3 there should be rings at 0, 90,
  // ... , 720, which is nine of them.
  const struct {
    int difficulty;
    int32_t ring_interval;
  } cases[] = {{1, 120}, {2, 120}, {3, 90}, {4, 60}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty);
    in_pattern(c.difficulty, 3, 0);
    std::vector<int32_t> wall_frames, ring_frames, expected_walls, expected_rings;
    std::vector<std::set<Place>> walls;
    for (int32_t f = 0; f <= 720; ++f) {
      if (f % 240 == 0) expected_walls.push_back(f);
      if (f % c.ring_interval == 0) expected_rings.push_back(f);
      headless::clear_sound_events();
      step();
      // Bullets are cleared after each step, so any giants found belong to the step just taken. A
      // ring is recognised by exactly one se_water.
      ASSERT_EQ(boss().frame, f + 1);
      const std::vector<Bullet*> giants = bullets_of(giant());
      if (!giants.empty()) {
        wall_frames.push_back(f);
        std::set<Place> wall;
        for (const Bullet* b : giants) wall.insert({b->x, b->y});
        walls.push_back(wall);
      }
      const std::vector<int> sounds = played();
      if (std::count(sounds.begin(), sounds.end(), se_water) == 1) ring_frames.push_back(f);
      clear_bullets();
    }
    EXPECT_EQ(wall_frames, expected_walls);
    EXPECT_EQ(ring_frames, expected_rings);
    // Four walls that alternate: the first and third match, the second and fourth match, and the
    // first two differ.
    ASSERT_EQ(walls.size(), 4u);
    EXPECT_NE(walls[0], walls[1]);
    EXPECT_EQ(walls[0], walls[2]);
    EXPECT_EQ(walls[1], walls[3]);
  }
}

// Eight bullets per layer from a base angle of 100: the middle layer sits in
// the gaps, (360 div 8) div 2 = 22 degrees on.
TEST_F(Attack05Test, ThreeRingsOfThreeLayers) {
  // Angles are not wrapped: the first layer runs 100, 145, ... , 415, and the middle layer runs
  // 122 to 437. The inner layer turns by +0.1 degrees a frame, the outer by -0.1, and the middle
  // goes straight. The count is the same on every difficulty.
  const struct {
    int cell;
    double speed, turn_deg, first;
  } layers[] = {{3, 0.5, 0.1, 100}, {2, 1.0, 0, 122}, {9, 1.5, -0.1, 100}};
  for (int difficulty = 1; difficulty <= 4; ++difficulty) {
    SCOPED_TRACE(testing::Message() << "difficulty " << difficulty);
    in_pattern(difficulty, 3, 360);
    boss().x = 224;
    boss().y = 206;
    headless::clear_sound_events();
    step();
    EXPECT_EQ(played(), (std::vector<int>{se_water}));
    for (const auto& l : layers) {
      SCOPED_TRACE(testing::Message() << "cell " << l.cell);
      const std::vector<Bullet*> ring = bullets_of(shot(8, l.cell));
      ASSERT_EQ(ring.size(), 8u);
      for (size_t i = 0; i < ring.size(); ++i) {
        const Bullet* b = ring[i];
        EXPECT_NEAR(degrees(b), l.first + 45.0 * i, 1e-6);
        EXPECT_DOUBLE_EQ(b->speed, l.speed);
        EXPECT_NEAR(b->turn_rate, l.turn_deg * kRad, 1e-12);
        EXPECT_EQ(b->turn_limit, 0);
        EXPECT_EQ(b->speed_limit, 0);
        EXPECT_EQ(b->accel, 0);
        EXPECT_EQ(b->vanish_colour, l.cell);
        EXPECT_EQ(b->blend, 0);
        EXPECT_EQ(b->spins, 0);
        EXPECT_EQ(b->behaviour, 0);
        EXPECT_EQ(b->phase_length, 10);
        EXPECT_EQ(b->hit_radius, 2.5);
        EXPECT_EQ(b->edge_mode, 0);
        EXPECT_EQ(b->x, 224);
        EXPECT_EQ(b->y, 206);
      }
    }
    // Three layers of eight make 24 bullets, and nothing else is fired on a ring frame.
    EXPECT_EQ(gs->bullet_count, 24);
    expect_fresh_base_angle();
    clear_bullets();
  }
}

// Paused in each phase. Phase 0 with begun cleared does not declare. Phase 2 at frame 150 does not
// place the border. None of them advance the frame, move the boss, set the charge flag, fire or
// play sounds.
TEST_F(Attack05Test, NothingMovesOrFiresWhileFrozen) {
  for (int32_t phase : {0, 1, 2, 3}) {
    SCOPED_TRACE(testing::Message() << "phase " << phase);
    gs->practice_mode = 1;
    in_pattern(4, phase, phase == 2 ? 150 : 0);
    boss().begun = phase == 0 ? 0 : 1;
    boss().x = 100;
    boss().work[1] = 0;
    gs->paused = 1;
    headless::clear_sound_events();
    step();
    EXPECT_EQ(boss().frame, phase == 2 ? 150 : 0);
    EXPECT_EQ(boss().x, 100);
    EXPECT_EQ(boss().work[1], 0);
    EXPECT_TRUE(bullets().empty());
    EXPECT_TRUE(played().empty());
    gs->paused = 0;
  }
}

// The end: bullets become score items; a story run gets the card's drops and
// moves on to attack 4, a practice run is over. A time-out is a capture.
TEST_F(Attack05Test, TheCardEndsByHitPointsOrTime) {
  // Each case carries one extra bullet, which becomes one item. A story run adds 22 drops and
  // moves on to attack 4. Practice adds no drops and sets finished. Both defeat and time-out play
  // se_gscb once with the capture intact.
  const struct {
    int32_t practice, hp, time_left;
    int32_t next_attack, finished, drops;
  } cases[] = {{0, 0, 20, 4, 0, 22}, {0, 900, 0, 4, 0, 22}, {1, 0, 20, 4, 1, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "practice " << c.practice << " hp " << c.hp);
    gs->practice_mode = c.practice;
    in_pattern(3, 3, 1);
    boss().finished = 0;
    boss().capture_failed = 0;
    boss().x = 224;
    boss().y = 206;
    // A stand-alone bullet using the giant cushion's behaviour 15, giving the end step a bullet to
    // convert.
    spawn_one(*gs, BulletSpec{.behaviour = 15, .speed = 2, .edge_mode = 1}, 100, 100, 90);
    // The shove state is set non-zero so the checks below show the card's end clears all of it.
    gs->push_dir = 2;
    gs->push_speed = 0.5;
    gs->push_ticks = 9;
    gs->pushed_left = gs->pushed_up = gs->pushed_right = gs->pushed_down = 1;
    boss().hp = c.hp;
    boss().time_left = c.time_left;
    headless::clear_sound_events();
    step();
    EXPECT_EQ(boss().attack_no, c.next_attack);
    EXPECT_EQ(boss().finished, c.finished);
    const std::vector<int> sounds = played();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), se_gscb), 1) << "captured";
    EXPECT_EQ(gs->bullet_count, 0);
    EXPECT_EQ(gs->item_count, 1 + c.drops);
    // Nothing of the cushions' shoving outlives the card.
    EXPECT_EQ(gs->push_dir, 0);
    EXPECT_EQ(gs->push_speed, 0);
    EXPECT_EQ(gs->push_ticks, 0);
    EXPECT_EQ(gs->pushed_left + gs->pushed_up + gs->pushed_right + gs->pushed_down, 0);
    clear_bullets();
  }
}

// A falling giant cushion that reaches the player shoves the player down
// ahead of it.
TEST_F(Attack05Test, AGiantCushionShovesThePlayerAhead) {
  // The difficulty 2, side 0 wall drops a cushion in lane x 80, where the player stands at y 100.
  // After 60 whole game frames, the player must still be at x 80 and between 48 and 60 pixels
  // below that cushion.
  gs->difficulty = 2;
  in_pattern(2, 3, 240);
  boss().x = 224;
  boss().y = 206;
  step();
  gs->player_x = 80;
  gs->player_y = 100;
  gs->player_state = kPlayerNormal;
  for (int i = 0; i < 60; ++i) update_frame(*gs);
  const Bullet* pusher = nullptr;
  // speed_limit 0 picks out the falling cushion, so a rising one in the same lane would not be
  // taken for it.
  for (const Bullet* b : bullets_of(giant()))
    if (std::abs(b->x - 80) < 0.01 && b->speed_limit == 0) pusher = b;
  ASSERT_NE(pusher, nullptr);
  EXPECT_EQ(gs->player_x, 80) << "pushed straight down";
  EXPECT_GT(gs->player_y, pusher->y + 48) << "below the cushion, pushed along";
  EXPECT_LE(gs->player_y, pusher->y + 60 + 1e-9);
}

// ------------------------------------------------- Whole game frames --

class Attacks04And05PlayTest : public BossTest {
 protected:
  // Frames until `done` holds, at most `limit`; the player is kept alive and
  // the most bullets seen at once recorded.
  template <typename Done>
  int play_until(Done done, int limit) {
    // Lives are refilled before each frame so a long run cannot end in a game over. Returns the
    // 1-based frame on which done() first held, or -1 after limit frames.
    for (int n = 1; n <= limit; ++n) {
      gs->lives = 5;
      frame();
      peak = std::max(peak, gs->bullet_count);
      if (done()) return n;
    }
    return -1;
  }
  // A story run with the opening dialogue over and attack `attack_no` up.
  void story_at(int difficulty, int32_t attack_no) {
    // 110 frames must bring the encounter to step 70, which the assert checks. The dialogue is
    // then closed by hand and attack_no is set, so the next frames run that attack.
    start_story(difficulty, 0);
    frames(110);
    ASSERT_EQ(gs->encounter.step, 70);
    gs->dialogue.talking = 0;
    gs->dialogue.done = 1;
    boss().attack_no = attack_no;
  }
  int32_t peak = 0;
};

// Attack 5 runs out its 70 seconds, attack 4 its 40, on every difficulty; the
// border cushions are still there when the card ends.
TEST_F(Attacks04And05PlayTest, AStoryRunPlaysBothAttacksToTheirTimeOut) {
  // Stop while one second is left, so the border cushions are counted before the card's end turns
  // the bullets into items.
  const size_t border[] = {13, 26, 52, 52};
  for (int difficulty = 1; difficulty <= 4; ++difficulty) {
    SCOPED_TRACE(testing::Message() << "difficulty " << difficulty);
    peak = 0;
    story_at(difficulty, 5);
    const int card = play_until([&] { return boss().attack_no != 5 || boss().time_left <= 1; }, 5000);
    ASSERT_GT(card, 0);
    size_t cushions = 0;
    for (const Bullet* b : bullets()) cushions += b->images[0] == gs->assets.img_bullet[5][0] && b->speed == 0;
    EXPECT_EQ(cushions, border[difficulty - 1]);
    const int rest = play_until([&] { return boss().attack_no != 5; }, 200);
    ASSERT_GT(rest, 0);
    // Both parts together should run about 70 seconds of 60 frames, which is 4200 frames with a
    // tolerance of 90.
    EXPECT_NEAR(card + rest, 70 * 60, 90);
    EXPECT_GT(peak, 50);

    peak = 0;
    // Attack 4 follows attack 5 in a story run. It should last about 40 seconds, 2400 frames, and
    // then hand over to attack 3.
    const int bursts = play_until([&] { return boss().attack_no != 4; }, 3000);
    EXPECT_NEAR(bursts, 40 * 60, 90);
    EXPECT_GT(peak, 20);
    EXPECT_EQ(boss().attack_no, 3);
  }
}

// With the shot held and few hit points left, both attacks are beaten well
// before their time runs out.
TEST_F(Attacks04And05PlayTest, BothAttacksCanBeBeaten) {
  // Attack 5 is tried first, then attack 4. Each starts from a fresh story run, and the hit points
  // are cut only once the attack has begun, so the entry cannot restore them.
  for (int32_t attack_no : {5, 4}) {
    for (int difficulty = 1; difficulty <= 4; ++difficulty) {
      SCOPED_TRACE(testing::Message() << "attack " << attack_no << " difficulty " << difficulty);
      story_at(difficulty, attack_no);
      ASSERT_GT(play_until([&] { return boss().begun == 1; }, 10), 0);
      boss().hp = 40;
      const int n = play_until(
          [&] {
            gs->player_x = 224;  // under the boss, whatever the cushions did
            gs->player_y = 400;
            hold(gs->input.btn_shot, 5);
            return boss().attack_no != attack_no;
          },
          2000);
      ASSERT_GT(n, 0);
      // 1200 frames is 20 seconds at 60 frames a second.
      EXPECT_LT(n, 1200) << "within 20 seconds of its start";
      release_all();
    }
  }
}

// A practice run of attack 5, alternating the third start_practice argument between 0 and 1. It
// should end with finished set after about 75 seconds, 4500 frames, matching the practice time
// limit.
TEST_F(Attacks04And05PlayTest, APracticeRunOfTheCardEndsTheRun) {
  for (int difficulty = 1; difficulty <= 4; ++difficulty) {
    SCOPED_TRACE(testing::Message() << "difficulty " << difficulty);
    peak = 0;
    start_practice(5, difficulty, difficulty % 2);
    const int n = play_until([&] { return boss().finished == 1; }, 6000);
    ASSERT_GT(n, 0);
    EXPECT_NEAR(n, 75 * 60, 120);
    EXPECT_GT(peak, 50);
  }
}

}  // namespace
