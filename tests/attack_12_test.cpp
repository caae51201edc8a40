// Attack 12, counter-turning rings: the glide to the middle, the rings and
// twins of every wave on every difficulty, the turn-back signal held for 20
// frames, the 311-frame cycle, and the end.
#include "platform/platform.h"
#include "ring_attack_fixture.h"

namespace {

class Attack12Test : public RingAttackTest {
 protected:
  Attack12Test() : RingAttackTest(12, attack_12) {}
};

TEST_F(Attack12Test, TheBossGlidesToTheMiddleUntouchable) {
  for (int difficulty = 1; difficulty <= 4; ++difficulty) {
    SCOPED_TRACE(testing::Message() << "difficulty " << difficulty);
    sys_srand(5);
    expect_glide_in(difficulty, 224, 240);
    sys_srand(5);
    EXPECT_EQ(boss().work[0], sys_rand(360)) << "one draw for the base angle";
    EXPECT_EQ(boss().phase, 1);
    EXPECT_EQ(boss().work[1], 0);
    EXPECT_EQ(boss().work[2], 0);
  }
}

TEST_F(Attack12Test, TheFirstVolleyComesOneSecondAfterTheBossArrives) {
  for (int difficulty = 1; difficulty <= 4; ++difficulty) {
    SCOPED_TRACE(testing::Message() << "difficulty " << difficulty);
    expect_glide_in(difficulty, 224, 240);
    headless::clear_sound_events();
    step();
    EXPECT_EQ(played(), (std::vector<int>{se_concentrate1}));
    EXPECT_EQ(boss().pattern_mark, 1);
    EXPECT_EQ(boss().pose, 1);
    int n = 1;
    while (bullets().empty() && n < 100) {
      step();
      ++n;
    }
    EXPECT_EQ(n, 61);
    clear_bullets();
  }
}

// Every wave from a base angle of 100: each wave is turned a further half
// gap (360 div P0 div 2: 30, 18, 22, 9 degrees), and from Hard on a twin of
// the same first angle turns the other way. On Lunatic the odd waves carry
// a speed limit, which sends them backward while the signal is up.
TEST_F(Attack12Test, TheRingsAndTwinsOfEveryWave) {
  struct Ring {
    int cell;
    double turn, speed_limit;
  };
  const struct {
    int difficulty, k, count;
    double first;
    std::vector<Ring> rings;
  } cases[] = {
      {1, 0, 6, 100, {{3, 0.5, 0}}},
      {1, 1, 6, 130, {{1, -0.5, 0}}},
      {1, 6, 6, 280, {{3, 0.5, 0}}},
      {2, 4, 10, 172, {{3, 0.5, 0}}},
      {2, 5, 10, 190, {{1, -0.5, 0}}},
      {3, 0, 8, 100, {{3, 0.5, 0}, {1, -0.5, 0}}},
      {3, 1, 8, 122, {{1, -0.5, 0}, {3, 0.5, 0}}},
      {3, 2, 8, 144, {{3, 0.5, 0}, {1, -0.5, 0}}},
      {3, 5, 8, 210, {{1, -0.5, 0}, {3, 0.5, 0}}},
      {4, 0, 20, 100, {{3, 0.75, 0}, {1, -0.75, 0}}},
      {4, 3, 20, 127, {{2, -0.75, 1}, {9, 0.75, 1}}},
      {4, 6, 20, 154, {{3, 0.75, 0}, {1, -0.75, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty << " wave " << c.k);
    in_pattern(c.difficulty, kSevenWaves[c.k]);
    boss().work[0] = 100;
    headless::clear_sound_events();
    step();
    EXPECT_EQ(played(), (std::vector<int>{se_syan}));
    EXPECT_EQ(gs->bullet_count, c.count * static_cast<int>(c.rings.size()));
    for (const Ring& r : c.rings) {
      SCOPED_TRACE(testing::Message() << "cell " << r.cell);
      EXPECT_EQ(headings(r.cell), rings(c.count, {c.first}));
      for (const Bullet* b : bullets()) {
        if (b->vanish_colour != r.cell) continue;
        EXPECT_NEAR(b->turn_rate, r.turn * kDegToRad, 1e-12);
        EXPECT_EQ(b->speed_limit, r.speed_limit);
        EXPECT_EQ(b->images[0], gs->assets.img_bullet[21][r.cell]) << "shot22";
      }
    }
    clear_bullets();
  }
}

TEST_F(Attack12Test, WhatTheRingBulletsAreMadeOf) {
  expect_every_bullet_made_at(80, [&](const Bullet& b) {
    EXPECT_EQ(b.x, boss().x);
    EXPECT_EQ(b.y, boss().y);
    EXPECT_EQ(b.blend, 1);
    EXPECT_EQ(b.spins, 1);
    EXPECT_EQ(b.spin_rate, 150);
    EXPECT_EQ(b.behaviour, 3);
    EXPECT_EQ(b.param, 0);
    EXPECT_EQ(b.speed, 1.6);
    EXPECT_EQ(b.turn_limit, 0);
    EXPECT_EQ(b.accel, 0);
    EXPECT_EQ(b.edge_mode, 0);
    EXPECT_EQ(b.phase_length, 10);
    EXPECT_EQ(b.hit_radius, 4.5);
  });
}

// The signal is up from frame 160 to 179; the cycle lasts 311 frames and
// starts again with a fresh base angle, the toggle flipped and a new charge.
TEST_F(Attack12Test, TheTurnBackSignalAndTheCycle) {
  std::vector<int32_t> signal_up;
  expect_late_signal_cycle(se_vun2, 0, [&](int32_t frame, int32_t) {
    if (boss().bullet_signal != 0) signal_up.push_back(frame);
    if (frame != 310) return;
    ASSERT_EQ(signal_up.size(), 20u);
    EXPECT_EQ(signal_up.front(), 160);
    EXPECT_EQ(signal_up.back(), 179);
    signal_up.clear();
  });
}

TEST_F(Attack12Test, NothingAdvancesWhileFrozen) {
  expect_still_while_frozen(0, 0);
  expect_still_while_frozen(1, 0);
  expect_still_while_frozen(1, 60);
  expect_frozen_first_frame_to_begin();
}

TEST_F(Attack12Test, BeatenOrOutOfTimeItTurnsItsBulletsIntoScoreItems) {
  expect_end_into_score_items(3, 16);  // a ring and its twin of eight
}

TEST_F(Attack12Test, PlayedThroughItEndsOnTimeOrWhenBeaten) { expect_to_play_through(); }

}  // namespace
