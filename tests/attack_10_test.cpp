// Attack 10, the back figure and widening ring frames: the glide, the show
// with its back figure and an untouchable boss, the ring pairs of every
// emitter on every difficulty, the burst signal, the cycle that faces the
// player anew, and the end.
#include "ring_attack_fixture.h"

namespace {

class Attack10Test : public RingAttackTest {
 protected:
  Attack10Test() : RingAttackTest(10, attack_10, 2) {}

  // Where the ring bullets started from: each sits `radius` out from its
  // emitter along its heading. The centres, one per bullet, rounded to 1/1000.
  std::vector<std::pair<long, long>> centres(double radius) {
    std::vector<std::pair<long, long>> out;
    for (const Bullet* b : bullets())
      out.emplace_back(std::lround((b->x - radius * std::cos(b->angle)) * 1000),
                       std::lround((b->y - radius * std::sin(b->angle)) * 1000));
    std::sort(out.begin(), out.end());
    return out;
  }
};

// Half and quarter of the gap between neighbours, by difficulty: Easy has
// six bullets a ring (60 degrees apart), the others two (180).
constexpr int kHalfGap[5] = {0, 30, 90, 90, 90};
constexpr int kQuarterGap[5] = {0, 15, 45, 45, 45};

TEST_F(Attack10Test, TheBossGlidesAboveTheCentreUntouchableAndFacesAwayFromThePlayer) {
  for (int difficulty = 1; difficulty <= 4; ++difficulty) {
    SCOPED_TRACE(testing::Message() << "difficulty " << difficulty);
    gs->player_x = 224;
    gs->player_y = 400;
    expect_glide_in(difficulty, 224, 210);
    EXPECT_EQ(boss().phase, 1);
    EXPECT_NEAR(boss().work[0], -90 + kHalfGap[difficulty], 1e-6) << "straight up, away from the player below";
    EXPECT_EQ(boss().work[1], 0);
    EXPECT_EQ(boss().work[2], 0);
  }
}

TEST_F(Attack10Test, TheShowRaisesTheBackFigureAndKeepsTheBossUntouchable) {
  const int kMode[5] = {0, 1, 2, 3, 3};
  for (int difficulty = 1; difficulty <= 4; ++difficulty) {
    SCOPED_TRACE(testing::Message() << "difficulty " << difficulty);
    in_phase(difficulty, 1, 0);
    boss().work[1] = 0;
    boss().figure_on = boss().figure_mode = 0;
    boss().x = 224;
    boss().y = 210;
    gs->player_x = 24;
    gs->player_y = 210;
    headless::clear_sound_events();
    step();
    EXPECT_EQ(played(), (std::vector<int>{se_concentrate2}));
    EXPECT_EQ(boss().pattern_mark, 1);
    EXPECT_EQ(boss().work[1], 1);
    for (int32_t f = 1; f < 120; ++f) step();
    EXPECT_EQ(boss().figure_on, 0) << "not before frame 120";
    step();
    EXPECT_EQ(boss().figure_on, 1);
    EXPECT_EQ(boss().figure_mode, kMode[difficulty]);
    int n = 121;
    while (boss().phase == 1 && n < 400) {
      EXPECT_EQ(boss().invulnerable, 1);
      step();
      ++n;
    }
    EXPECT_EQ(n, 301) << "five seconds";
    EXPECT_EQ(boss().phase, 2);
    EXPECT_EQ(boss().frame, 0);
    EXPECT_EQ(boss().invulnerable, 0);
    EXPECT_EQ(boss().move_state, 0);
    EXPECT_NEAR(boss().work[0], kQuarterGap[difficulty], 1e-6) << "the player is straight to the left";
    EXPECT_EQ(boss().work[1], 0);
    EXPECT_EQ(boss().work[2], 0);
    EXPECT_EQ(played(), (std::vector<int>{se_concentrate2})) << "the charge sounds once";
    EXPECT_TRUE(bullets().empty());
  }
}

TEST_F(Attack10Test, EachCycleChargesUpWithTheBackFigureShown) {
  in_pattern(3, 0);
  boss().work[1] = 0;
  boss().figure_on = 0;
  headless::clear_sound_events();
  step();
  EXPECT_EQ(played(), (std::vector<int>{se_concentrate1}));
  EXPECT_EQ(boss().pattern_mark, 1);
  EXPECT_EQ(boss().pose, 1);
  EXPECT_EQ(boss().figure_on, 1);
  EXPECT_EQ(boss().frame, 1);
}

// Every emitter lays a pair of rings per wave, on a circle that widens by P2
// a wave; one ring of the pair is turned half a gap from the other, and
// which one flips with the cycle. Base angle 100, boss at (200, 100).
TEST_F(Attack10Test, TheRingPairsOfEveryEmitter) {
  const struct {
    int difficulty, k, toggle;
    double radius;
    std::vector<std::pair<double, double>> emitters;
    std::vector<long> cell3, cell1;  // ring one, ring two
  } cases[] = {
      {1, 0, 0, 40, {{200, -28}}, rings(6, {100}), rings(6, {130})},
      {1, 3, 1, 40 + 3 * 55, {{200, -28}}, rings(6, {175}), rings(6, {145})},
      {1, 6, 0, 40 + 6 * 55, {{200, -28}}, rings(6, {190}), rings(6, {220})},
      {2, 1, 0, 40 + 45, {{104, 40}, {296, 40}}, rings(2, {145, 145}), rings(2, {235, 235})},
      {2, 5, 1, 40 + 5 * 45, {{104, 40}, {296, 40}}, rings(2, {415, 415}), rings(2, {325, 325})},
      {3,
       6,
       1,
       40 + 6 * 30,
       {{200, -28}, {104, 130}, {296, 130}},
       rings(2, {460, 460, 460}),
       rings(2, {370, 370, 370})},
      {4,
       2,
       0,
       40 + 2 * 28,
       {{200, -28}, {104, 130}, {296, 130}, {200, 100}},
       rings(2, {190, 190, 190, 190}),
       rings(2, {280, 280, 280, 280})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty << " wave " << c.k);
    in_pattern(c.difficulty, kSevenWaves[c.k], c.toggle);
    boss().work[0] = 100;
    headless::clear_sound_events();
    step();
    EXPECT_EQ(played(), (std::vector<int>{se_syan}));
    EXPECT_EQ(headings(3), c.cell3);
    EXPECT_EQ(headings(1), c.cell1);
    // Two rings a wave at each emitter, each bullet on the circle around it.
    std::vector<std::pair<long, long>> expected;
    const int per_emitter = static_cast<int>(c.cell3.size() + c.cell1.size()) / static_cast<int>(c.emitters.size());
    for (const auto& [x, y] : c.emitters)
      for (int i = 0; i < per_emitter; ++i) expected.emplace_back(std::lround(x * 1000), std::lround(y * 1000));
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(centres(c.radius), expected);
    clear_bullets();
  }
}

TEST_F(Attack10Test, WhatTheRingBulletsAreMadeOf) {
  expect_every_bullet_made_at(60, [&](const Bullet& b) {
    const int cell = b.vanish_colour;
    ASSERT_TRUE(cell == 3 || cell == 1);
    EXPECT_EQ(b.images[0], gs->assets.img_bullet[4][cell]) << "shot05";
    EXPECT_EQ(b.speed_limit, cell == 3 ? 0 : 1) << "the limit picks the fan it bursts into";
    EXPECT_EQ(b.turn_limit, 0) << "both burst on the first signal";
    EXPECT_EQ(b.blend, 2);
    EXPECT_EQ(b.spins, 1);
    EXPECT_EQ(b.spin_rate, 150);
    EXPECT_EQ(b.behaviour, 4);
    EXPECT_EQ(b.param, 0);
    EXPECT_EQ(b.speed, 0);
    EXPECT_EQ(b.turn_rate, 0);
    EXPECT_EQ(b.accel, 0);
    EXPECT_EQ(b.edge_mode, 0);
    EXPECT_EQ(b.phase_length, 30);
    EXPECT_EQ(b.hit_radius, 14);
  });
}

// The burst comes at 160 and the cast ends at 180; the signal stays at 8 up
// to the new cycle, 241 frames after the last.
TEST_F(Attack10Test, TheBurstSignalAndTheCycle) {
  for (int difficulty = 1; difficulty <= 4; ++difficulty) {
    SCOPED_TRACE(testing::Message() << "difficulty " << difficulty);
    in_pattern(difficulty, 0, 1);
    boss().work[1] = 0;
    int n = 0;
    while (boss().frame < 160) {
      step();
      ++n;
      EXPECT_EQ(boss().bullet_signal, 0);
    }
    headless::clear_sound_events();
    step();
    ++n;
    EXPECT_EQ(boss().bullet_signal, 8);
    EXPECT_EQ(played(), (std::vector<int>{se_shot1}));
    EXPECT_EQ(boss().pose, 1);
    steps(19);
    n += 19;
    headless::clear_sound_events();
    step();
    ++n;
    EXPECT_EQ(played(), (std::vector<int>{se_shot1}));
    EXPECT_EQ(boss().pose, 0);
    EXPECT_EQ(boss().bullet_signal, 8);
    while (boss().frame != 0 && n < 400) {
      EXPECT_EQ(boss().bullet_signal, 8);
      step();
      ++n;
    }
    EXPECT_EQ(n, 241);
    EXPECT_EQ(boss().bullet_signal, 0);
    EXPECT_EQ(boss().work[1], 0) << "the next cycle charges up again";
    EXPECT_EQ(boss().work[2], 0) << "the pair's turn flips";
    EXPECT_EQ(boss().move_state, 0);
    clear_bullets();
  }
}

// At every new cycle the rings turn to open away from the player.
TEST_F(Attack10Test, TheRingsFollowThePlayerFromCycleToCycle) {
  const struct {
    int difficulty;
    double player_x, player_y, base;
  } cases[] = {
      {1, 224, 400, -90 + 15}, {1, 24, 210, 0 + 15}, {2, 424, 410, -135 + 45},
      {3, 224, 10, 90 + 45},   {4, 24, 210, 0 + 45}, {4, 424, 10, 135 + 45},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty << " player " << c.player_x << ", " << c.player_y);
    in_pattern(c.difficulty, 240);
    boss().x = 224;
    boss().y = 210;
    gs->player_x = c.player_x;
    gs->player_y = c.player_y;
    step();
    EXPECT_EQ(boss().frame, 0);
    EXPECT_NEAR(boss().work[0], c.base, 1e-6);
  }
}

// Both rings of every pair burst into small fans on the signal at 160; none
// of the large bullets outlasts the cycle's cast.
TEST_F(Attack10Test, EveryRingBulletBurstsAtTheSignal) {
  for (int difficulty = 1; difficulty <= 4; ++difficulty) {
    SCOPED_TRACE(testing::Message() << "difficulty " << difficulty);
    in_pattern(difficulty, 59);
    boss().x = 224;
    boss().y = 210;
    update_and_step(101);
    ASSERT_EQ(boss().frame, 160);
    EXPECT_GT(count_sheet(5), 0);
    EXPECT_EQ(count_sheet(10), 0) << "nothing bursts before the signal";
    update_and_step(21);
    EXPECT_EQ(count_sheet(5), 0);
    EXPECT_GT(count_sheet(10), 0);
    clear_bullets();
  }
}

TEST_F(Attack10Test, NothingAdvancesWhileFrozen) {
  expect_still_while_frozen(0, 0);
  expect_still_while_frozen(1, 0);
  expect_still_while_frozen(1, 120);
  expect_still_while_frozen(2, 0);
  expect_still_while_frozen(2, 60);
  expect_frozen_first_frame_to_begin();
}

TEST_F(Attack10Test, BeatenOrOutOfTimeItTurnsItsBulletsIntoScoreItems) {
  boss().figure_on = 1;
  expect_end_into_score_items(2, 8);  // two emitters, two rings of two
  EXPECT_EQ(boss().figure_on, 1) << "the next attack puts the back figure away";
}

// Among the checks: the show cannot be shot through.
TEST_F(Attack10Test, PlayedThroughItEndsOnTimeOrWhenBeaten) { expect_to_play_through(); }

}  // namespace
