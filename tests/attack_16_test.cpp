// Attack 16, mixed-speed rings: the glide, the cell and first angle of every
// wave, the motion kind of every wave on every difficulty, how the signals
// end the braking and start the speeding up, the drift, the 311-frame cycle,
// and the end.
#include "platform/platform.h"
#include "ring_attack_fixture.h"

namespace {

class Attack16Test : public RingAttackTest {
 protected:
  Attack16Test() : RingAttackTest(16, attack_16) {}
};

TEST_F(Attack16Test, TheBossGlidesToTheUpperMiddleUntouchable) {
  for (int difficulty = 1; difficulty <= 4; ++difficulty) {
    SCOPED_TRACE(testing::Message() << "difficulty " << difficulty);
    boss().work[0] = 77;
    sys_srand(5);
    expect_glide_in(difficulty, 224, 136);
    sys_srand(5);
    EXPECT_EQ(boss().work[3], sys_rand(360)) << "one draw, for the base angle";
    EXPECT_EQ(boss().work[0], 77) << "not this attack's";
    EXPECT_EQ(boss().phase, 1);
    EXPECT_EQ(boss().work[1], 0);
    EXPECT_EQ(boss().work[2], 0);
  }
}

TEST_F(Attack16Test, EachCycleChargesUp) {
  in_pattern(2, 0);
  boss().work[1] = 0;
  headless::clear_sound_events();
  step();
  EXPECT_EQ(played(), (std::vector<int>{se_concentrate1}));
  EXPECT_EQ(boss().pattern_mark, 1);
  EXPECT_EQ(boss().pose, 1);
}

// From a base angle of 100, d being a sixth of the gap between neighbours
// (5, 2.5 and 1.67 degrees): the waves interleave, and wave 6 flies opposite
// wave 0.
TEST_F(Attack16Test, TheCellAndFirstAngleOfEveryWave) {
  const double d36 = 360.0 / 36 / 6;
  const struct {
    int difficulty, k, count, cell;
    double first;
  } cases[] = {
      {1, 0, 12, 2, 100},           {1, 1, 12, 9, 105},
      {1, 2, 12, 0, 125},           {1, 4, 12, 4, 85},
      {1, 5, 12, 1, 110},           {1, 6, 12, 3, 280},
      {2, 1, 24, 9, 102.5},         {2, 2, 24, 0, 112.5},
      {2, 3, 24, 7, 105},           {3, 2, 36, 0, 100 + 5 * d36},
      {3, 4, 36, 4, 100 - 3 * d36}, {4, 3, 36, 7, 100 + 2 * d36},
      {4, 5, 36, 1, 100 + 2 * d36}, {4, 6, 36, 3, 280},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty << " wave " << c.k);
    in_pattern(c.difficulty, kSevenWaves[c.k]);
    boss().work[3] = 100;
    headless::clear_sound_events();
    step();
    EXPECT_EQ(played(), (std::vector<int>{se_shot1}));
    EXPECT_EQ(headings(), rings(c.count, {c.first}));
    for (const Bullet* b : bullets()) {
      EXPECT_EQ(b->images[0], gs->assets.img_bullet[15][c.cell]) << "shot16";
      EXPECT_EQ(b->vanish_colour, c.cell);
    }
    clear_bullets();
  }
}

// R rising, S steady, B braking, for waves 0 to 6: on Easy only the first
// and last waves change speed.
TEST_F(Attack16Test, TheMotionOfEveryWave) {
  const char* kinds[5] = {"", "RSSSSSB", "RRSSSBB", "RRRSSBB", "RRRRRSB"};
  const struct {
    int behaviour;
    double speed, speed_limit, accel;
  } rising{1, 0.5, 5, 0.075}, steady{0, 1.5, 0, 0}, braking{1, 5, 0.5, -0.095};
  for (int difficulty = 1; difficulty <= 4; ++difficulty) {
    for (int k = 0; k < 7; ++k) {
      SCOPED_TRACE(testing::Message() << "difficulty " << difficulty << " wave " << k);
      const char kind = kinds[difficulty][k];
      const auto& m = kind == 'R' ? rising : kind == 'S' ? steady : braking;
      in_pattern(difficulty, kSevenWaves[k]);
      step();
      ASSERT_FALSE(bullets().empty());
      for (const Bullet* b : bullets()) {
        EXPECT_EQ(b->behaviour, m.behaviour);
        EXPECT_EQ(b->speed, m.speed);
        EXPECT_EQ(b->speed_limit, m.speed_limit);
        EXPECT_EQ(b->accel, m.accel);
      }
      clear_bullets();
    }
  }
}

TEST_F(Attack16Test, WhatTheRingBulletsAreMadeOf) {
  expect_every_bullet_made_at(100, [&](const Bullet& b) {
    EXPECT_EQ(b.x, boss().x);
    EXPECT_EQ(b.y, boss().y);
    EXPECT_EQ(b.blend, 1);
    EXPECT_EQ(b.spins, 0);
    EXPECT_EQ(b.param, 0);
    EXPECT_EQ(b.turn_limit, 0);
    EXPECT_EQ(b.turn_rate, 0);
    EXPECT_EQ(b.edge_mode, 0);
    EXPECT_EQ(b.phase_length, 10);
    EXPECT_EQ(b.hit_radius, 4.5);
  });
}

// Played with the bullets moving (Normal: waves 0 and 1 rise, 5 and 6
// brake): the braking stops at the signal of frame 160, the rising starts
// with that of 180.
TEST_F(Attack16Test, TheSignalsEndTheBrakingAndStartTheRising) {
  in_pattern(2, 59);
  boss().x = 224;
  boss().y = 240;
  update_and_step(112);  // to frame 171
  auto speeds = [&](std::vector<int> cells) {
    std::vector<double> out;
    for (const Bullet* b : bullets())
      if (std::find(cells.begin(), cells.end(), b->vanish_colour) != cells.end()) out.push_back(b->speed);
    return out;
  };
  const std::vector<double> braked = speeds({1, 3});
  ASSERT_FALSE(braked.empty());
  for (double s : braked) EXPECT_LT(s, 5);
  for (double s : speeds({2, 9})) EXPECT_EQ(s, 0.5);
  update_and_step(8);  // to frame 179
  EXPECT_EQ(speeds({1, 3}), braked) << "no more braking after the first signal";
  for (double s : speeds({2, 9})) EXPECT_EQ(s, 0.5) << "not yet rising";
  update_and_step(12);
  const std::vector<double> rising = speeds({2, 9});
  ASSERT_FALSE(rising.empty());
  for (double s : rising) EXPECT_GT(s, 0.5);
  clear_bullets();
}

// Signals 1 at 160 and 2 at 180 until the cycle ends; the boss drifts from
// frame 240, one coast a cycle; after 311 frames a new cycle starts from a
// fresh base angle.
TEST_F(Attack16Test, TheSignalsTheDriftAndTheCycle) { expect_two_signals_drift_and_cycle(se_syan, 3); }

TEST_F(Attack16Test, NothingAdvancesWhileFrozen) {
  expect_still_while_frozen(0, 0);
  expect_still_while_frozen(1, 0);
  expect_still_while_frozen(1, 60);
  expect_still_while_frozen(1, 250);
  expect_frozen_first_frame_to_begin();
}

TEST_F(Attack16Test, BeatenOrOutOfTimeItTurnsItsBulletsIntoScoreItems) { expect_end_into_score_items(1, 12); }

TEST_F(Attack16Test, PlayedThroughItEndsOnTimeOrWhenBeaten) { expect_to_play_through(); }

}  // namespace
