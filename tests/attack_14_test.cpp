// Attack 14, swinging braked rings: the glide, the rings of every wave on
// every difficulty with their swing, braking and release speed, the two
// releases, the drift, the 311-frame cycle, and the end.
#include "platform/platform.h"
#include "ring_attack_fixture.h"

namespace {

class Attack14Test : public RingAttackTest {
 protected:
  Attack14Test() : RingAttackTest(14, attack_14) {}
};

// The wave (0..6) of each cell of shot18.
int wave_of_cell(int cell) {
  constexpr int kCells[7] = {3, 1, 4, 7, 0, 9, 2};
  return static_cast<int>(std::find(kCells, kCells + 7, cell) - kCells);
}

TEST_F(Attack14Test, TheBossGlidesToTheUpperMiddleUntouchable) {
  for (int difficulty = 1; difficulty <= 4; ++difficulty) {
    SCOPED_TRACE(testing::Message() << "difficulty " << difficulty);
    sys_srand(5);
    expect_glide_in(difficulty, 224, 136);
    sys_srand(5);
    EXPECT_EQ(boss().work[0], sys_rand(360)) << "one draw for the base angle";
    EXPECT_EQ(boss().phase, 1);
    EXPECT_EQ(boss().work[1], 0);
    EXPECT_EQ(boss().work[2], 0);
  }
}

TEST_F(Attack14Test, EachCycleChargesUp) {
  in_pattern(2, 0);
  boss().work[1] = 0;
  headless::clear_sound_events();
  step();
  EXPECT_EQ(played(), (std::vector<int>{se_concentrate1}));
  EXPECT_EQ(boss().pattern_mark, 1);
  EXPECT_EQ(boss().pose, 1);
}

// From a base angle of 100: the first angle swings out by P1 a wave up to
// wave 3 and back, one way or the other by the cycle's swing; each wave
// brakes harder and is released faster (P2 k + 1); the late waves wait for
// the second release (turn limit not 0), wave 3 only from Hard on.
TEST_F(Attack14Test, TheRingOfEveryWave) {
  const struct {
    int difficulty, k, swing, count;
    double first;
    int cell;
    double speed_limit, accel;
    bool second_release;
  } cases[] = {
      {1, 0, 0, 15, 100, 3, 1, -0.065, false},  {1, 3, 0, 15, 109, 7, 2.5, -0.08, false},
      {1, 4, 1, 15, 94, 0, 3, -0.085, true},    {2, 2, 1, 30, 96, 4, 2, -0.075, false},
      {2, 3, 1, 30, 94, 7, 2.5, -0.08, false},  {2, 6, 0, 30, 100, 2, 4, -0.095, true},
      {3, 3, 0, 40, 105.25, 7, 4, -0.08, true}, {3, 5, 1, 40, 98.25, 9, 6, -0.09, true},
      {4, 1, 0, 60, 101, 1, 2, -0.07, false},   {4, 3, 1, 60, 97, 7, 4, -0.08, true},
      {4, 6, 1, 60, 100, 2, 7, -0.095, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty << " wave " << c.k << " swing " << c.swing);
    in_pattern(c.difficulty, kSevenWaves[c.k], c.swing);
    boss().work[0] = 100;
    headless::clear_sound_events();
    step();
    EXPECT_EQ(played(), (std::vector<int>{se_shot1}));
    EXPECT_EQ(headings(), rings(c.count, {c.first}));
    for (const Bullet* b : bullets()) {
      EXPECT_EQ(b->images[0], gs->assets.img_bullet[17][c.cell]) << "shot18";
      EXPECT_EQ(b->vanish_colour, c.cell);
      EXPECT_EQ(b->speed_limit, c.speed_limit);
      EXPECT_NEAR(b->accel, c.accel, 1e-12);
      EXPECT_EQ(b->turn_limit != 0, c.second_release);
    }
    clear_bullets();
  }
}

TEST_F(Attack14Test, WhatTheRingBulletsAreMadeOf) {
  expect_every_bullet_made_at(130, [&](const Bullet& b) {
    EXPECT_EQ(b.x, boss().x);
    EXPECT_EQ(b.y, boss().y);
    EXPECT_EQ(b.blend, 1);
    EXPECT_EQ(b.spins, 0);
    EXPECT_EQ(b.behaviour, 2);
    EXPECT_EQ(b.param, 0);
    EXPECT_EQ(b.speed, 5);
    EXPECT_EQ(b.turn_rate, 0);
    EXPECT_EQ(b.edge_mode, 0);
    EXPECT_EQ(b.phase_length, 10);
    EXPECT_EQ(b.hit_radius, 3);
  });
}

// Played with the bullets moving: the first ring has braked to a standstill
// and waits for the signal; the first signal releases the early rings at P2 k + 1, the
// second the rest (wave 6 at 6 P2 + 1: 4 on Easy and Normal, 7 above).
TEST_F(Attack14Test, BrakedRingsWaitAndAreReleasedWaveByWave) {
  for (int difficulty = 1; difficulty <= 4; ++difficulty) {
    SCOPED_TRACE(testing::Message() << "difficulty " << difficulty);
    in_pattern(difficulty, 59);
    boss().x = 224;
    boss().y = 240;
    const double step_speed = params.P[2];
    update_and_step(101);
    ASSERT_EQ(boss().frame, 160);
    // Braked to a standstill (at most one braking step back from it), waiting.
    int waiting = 0;
    for (const Bullet* b : bullets()) {
      if (b->vanish_colour != 3) continue;
      EXPECT_LE(b->speed, 0);
      EXPECT_GE(b->speed, -0.065 - 1e-12);
      ++waiting;
    }
    EXPECT_EQ(waiting, static_cast<int>(params.P[0]));
    step();  // frame 160: the first release
    update_and_step(5);
    for (const Bullet* b : bullets()) {
      const int k = wave_of_cell(b->vanish_colour);
      const bool released = b->turn_limit == 0;
      EXPECT_EQ(b->speed == step_speed * k + 1, released) << "wave " << k;
    }
    update_and_step(16);  // through frame 180: the second release
    update_frame(*gs);
    int wave6 = 0;
    for (const Bullet* b : bullets()) {
      const int k = wave_of_cell(b->vanish_colour);
      EXPECT_EQ(b->speed, step_speed * k + 1) << "wave " << k;
      wave6 += k == 6;
    }
    EXPECT_GT(wave6, 0);
    clear_bullets();
  }
}

// Signals 1 at 160 and 2 at 180 until the cycle ends; the boss drifts from
// frame 240, one coast a cycle; after 311 frames a new cycle swings the
// other way from a fresh base angle.
TEST_F(Attack14Test, TheReleasesTheDriftAndTheCycle) { expect_two_signals_drift_and_cycle(se_syan, 0); }

TEST_F(Attack14Test, NothingAdvancesWhileFrozen) {
  expect_still_while_frozen(0, 0);
  expect_still_while_frozen(1, 0);
  expect_still_while_frozen(1, 60);
  expect_still_while_frozen(1, 250);
  expect_frozen_first_frame_to_begin();
}

TEST_F(Attack14Test, BeatenOrOutOfTimeItTurnsItsBulletsIntoScoreItems) { expect_end_into_score_items(4, 60); }

TEST_F(Attack14Test, PlayedThroughItEndsOnTimeOrWhenBeaten) { expect_to_play_through(); }

}  // namespace
