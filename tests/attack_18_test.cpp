// Attack 18, the opening rings: the drop-in, the bullets and angles of every
// wave on every difficulty, the swing that turns with each cycle on Easy and
// Normal, and its end.
#include <algorithm>
#include <cmath>

#include "boss/attack_params.h"
#include "boss/attack_step.h"
#include "boss/attack_table.h"
#include "boss/attacks/attacks.h"
#include "boss_fixture.h"
#include "shooter/items.h"

namespace {

// Engages attack 18 for each test, and can drop the boss straight into its pattern phase so that
// single frames can be run in isolation; step() runs one frame of attack_18 with the params chosen
// by in_pattern.
class Attack18Test : public BossTest {
 protected:
  void SetUp() override {
    BossTest::SetUp();
    engage(18);
  }

  // The attack already in its pattern phase at `frame`, base angle 100.
  void in_pattern(int difficulty, int32_t frame, int32_t swing = 0) {
    gs->difficulty = difficulty;
    params = attack_params(18, difficulty, 0);
    // Sets the fields that the attack's own first frame would fill, so step() goes straight to the
    // pattern instead of declaring the attack again.
    attack_begin_for_test();
    boss().phase = 1;
    boss().frame = frame;
    boss().work[0] = 100;
    // work[1] at 1 skips the charge-up: the charge-up test clears it to 0 to get the charge sound,
    // and the cycle-end test expects it to stay 1.
    boss().work[1] = 1;
    // work[2] picks the swing direction of the small rings; 0 swings them forward and 1 backward,
    // as the swing test shows.
    boss().work[2] = swing;
  }
  void attack_begin_for_test() {
    boss().attack_kind = 2;
    boss().hp = boss().hp_max = 600;
    boss().time_left = 40;
    boss().begun = 1;
  }
  void step() { attack_18(*gs, boss(), params); }

  // Directions of the live bullets in whole degrees 0..359, sorted.
  std::vector<int> directions() {
    std::vector<int> out;
    for (Bullet* b : bullets()) {
      // Converts radians to degrees; adding 720 keeps fmod's result non-negative for angles down
      // to -720 degrees, so -20 degrees becomes 340.
      const double deg = std::fmod(b->angle / kRad + 720, 360);
      // Rounding can give 360 (for example 359.6), so % 360 folds it back to 0 to match rings().
      out.push_back(static_cast<int>(std::lround(deg)) % 360);
    }
    std::sort(out.begin(), out.end());
    return out;
  }
  // `count` evenly spaced from each of the first angles.
  static std::vector<int> rings(int count, std::vector<double> firsts) {
    std::vector<int> out;
    for (double first : firsts)
      for (int i = 0; i < count; ++i)
        out.push_back(static_cast<int>(std::lround(std::fmod(first + 360.0 * i / count + 720, 360))) % 360);
    std::sort(out.begin(), out.end());
    return out;
  }

  AttackParams params;
};

TEST_F(Attack18Test, TheBossDropsInFromTheTopEdgeWhileInvulnerable) {
  boss().x = 224;
  boss().y = -200;
  params = attack_params(18, 1, 0);
  // The first call declares the attack and already moves the boss from y -200 to 2.5, at the top
  // edge.
  step();
  EXPECT_EQ(boss().attack_kind, 2);
  EXPECT_EQ(boss().hp, 600);
  EXPECT_EQ(boss().hp, attack_hp(18, 0)) << "the script begins with its table row";
  EXPECT_EQ(boss().time_left, attack_seconds(18, 0, false));
  EXPECT_EQ(boss().body_radius, 54);
  EXPECT_EQ(boss().shot_radius, 54);
  EXPECT_NEAR(boss().x, 224, 1e-6);
  EXPECT_NEAR(boss().y, 2.5, 1e-9);
  EXPECT_EQ(boss().invulnerable, 1);
  // Counts the first call too, so frames is the total number of calls until phase 1 is reached.
  int frames = 1;
  while (boss().phase == 0 && frames < 200) {
    step();
    ++frames;
  }
  EXPECT_EQ(boss().phase, 1);
  EXPECT_NEAR(frames, 80, 1);
  EXPECT_NEAR(boss().y, 137.5, 2.5);
  EXPECT_EQ(boss().invulnerable, 0);
  EXPECT_EQ(boss().move_state, 0);
  EXPECT_EQ(boss().work[1], 0);
  EXPECT_EQ(boss().work[2], 0);
  // The drop-in must leave a new base angle in work[0], ready for the first cycle.
  expect_fresh_base_angle();
  EXPECT_TRUE(bullets().empty());
}

TEST_F(Attack18Test, TheFirstPatternFrameChargesUp) {
  in_pattern(1, 0);
  boss().work[1] = 0;
  headless::clear_sound_events();
  step();
  EXPECT_EQ(played(), (std::vector<int>{se_concentrate1}));
  EXPECT_EQ(boss().pattern_mark, 1);
  EXPECT_EQ(boss().pose, 1);
  EXPECT_EQ(boss().frame, 1);
}

// Every wave from a base angle of 100 degrees with the swing at 0.
TEST_F(Attack18Test, BulletsAndAnglesOfEveryWave) {
  const struct {
    int difficulty;
    int32_t frame;
    std::vector<int> angles;
  } cases[] = {
      // Easy: 8 per small ring, swing 45 div 6 = 7; 8 per large ring, offset 45 div 2 = 22.
      {1, 60, rings(8, {100})},
      {1, 80, rings(8, {107})},
      {1, 90, rings(8, {114})},
      {1, 130, rings(8, {142})},
      {1, 160, rings(8, {100})},
      {1, 180, rings(8, {122})},
      // Normal: 12, swing 5; 12, offset 15.
      {2, 60, rings(12, {100})},
      {2, 100, rings(12, {115})},
      {2, 180, rings(12, {115})},
      // Hard: two rings of 12 swung both ways; 18 per large ring, offset 10.
      {3, 60, rings(12, {100})},
      {3, 80, rings(12, {105, 95})},
      {3, 120, rings(12, {125, 75})},
      {3, 160, rings(18, {100})},
      {3, 180, rings(18, {110})},
      // Lunatic: two rings of 30, swing 12 div 6 = 2; 24 per large ring, offset 7.
      {4, 90, rings(30, {104, 96})},
      {4, 130, rings(30, {112, 88})},
      {4, 160, rings(24, {100})},
      {4, 180, rings(24, {107})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty << " frame " << c.frame);
    in_pattern(c.difficulty, c.frame);
    headless::clear_sound_events();
    step();
    EXPECT_EQ(directions(), c.angles);
    EXPECT_EQ(played(), (std::vector<int>{se_shot1}));
    // Cancels the wave so that the next case's directions() sees only its own bullets.
    cancel_bullets(*gs);
  }
}

TEST_F(Attack18Test, WhatEachWaveIsMadeOf) {
  const struct {
    int32_t frame;
    int sheet, cell, blend, spins;
    double speed, speed_limit, accel, radius;
  } cases[] = {
      {60, 1, 4, 1, 0, 1.0, 0, 0, 2.5}, {80, 1, 8, 1, 0, 1.3, 0, 0, 2.5},   {90, 1, 2, 1, 0, 1.6, 0, 0, 2},
      {100, 2, 7, 1, 1, 1.9, 0, 0, 5},  {110, 2, 5, 1, 1, 2.2, 0, 0, 5},    {120, 4, 1, 1, 1, 2.5, 0, 0, 8},
      {130, 4, 0, 1, 1, 2.8, 0, 0, 8},  {160, 6, 3, 1, 1, 5, 1, -0.05, 15}, {180, 6, 3, 2, 1, 5, 1, -0.05, 15},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "frame " << c.frame);
    // Every case runs on Normal; sheet is numbered from 1, so image row sheet - 1 is read below.
    in_pattern(2, c.frame);
    step();
    const std::vector<Bullet*> made = bullets();
    ASSERT_FALSE(made.empty());
    for (const Bullet* b : made) {
      EXPECT_EQ(b->images[0], gs->assets.img_bullet[c.sheet - 1][c.cell]);
      EXPECT_EQ(b->vanish_colour, c.cell);
      EXPECT_EQ(b->blend, c.blend);
      EXPECT_EQ(b->spins, c.spins);
      EXPECT_EQ(b->spin_rate, c.spins ? 150 : 0);
      EXPECT_EQ(b->speed, c.speed);
      EXPECT_EQ(b->speed_limit, c.speed_limit);
      EXPECT_EQ(b->accel, c.accel);
      EXPECT_EQ(b->hit_radius, c.radius);
      EXPECT_EQ(b->phase_length, 10);
      EXPECT_EQ(b->behaviour, 0);
      EXPECT_EQ(b->edge_mode, 0);
      EXPECT_EQ(b->x, boss().x);
      EXPECT_EQ(b->y, boss().y);
    }
    cancel_bullets(*gs);
  }
  // Checks the pose left by the last case, frame 180, the final large ring.
  EXPECT_EQ(boss().pose, 0) << "the last wave ends the cast";
}

// On Easy and Normal the small rings swing one way in one cycle and the
// other way in the next.
TEST_F(Attack18Test, TheSwingTurnsWithEachCycleOnEasyAndNormal) {
  for (int difficulty : {1, 2}) {
    SCOPED_TRACE(testing::Message() << "difficulty " << difficulty);
    const int s = difficulty == 1 ? 7 : 5;
    const int count = difficulty == 1 ? 8 : 12;
    // Frame 110 sits four swing steps past the base angle (frame 80 is one step and 90 is two).
    // With work[2] at 1 the ring starts at 100 - 4*7 = 72 on Easy.
    in_pattern(difficulty, 110, 1);
    step();
    EXPECT_EQ(directions(), rings(count, {100.0 - 4 * s}));
    cancel_bullets(*gs);

    // The end of a cycle: a new base angle and the swing flipped.
    in_pattern(difficulty, 310, 1);
    // Sets the coast as finished, so the test can see frame 310 reset it to 0 for the next cycle.
    boss().move_state = 2;
    step();
    EXPECT_EQ(boss().frame, 0);
    EXPECT_EQ(boss().move_state, 0);
    EXPECT_EQ(boss().work[2], 0);
    EXPECT_EQ(boss().work[1], 1) << "the charge-up is not repeated";
    // The cycle end drew a fresh base angle, so it is pinned back to 100 before the next wave is
    // compared.
    boss().frame = 110;
    boss().work[0] = 100;
    step();
    EXPECT_EQ(directions(), rings(count, {100.0 + 4 * s}));
    cancel_bullets(*gs);
  }
}

TEST_F(Attack18Test, TheBossDriftsFromFrame240UntilItsCoastEnds) {
  in_pattern(1, 239);
  // This call runs frame 239 and starts no drift; the next call runs frame 240 and starts it.
  step();
  EXPECT_EQ(boss().move_state, 0);
  step();
  EXPECT_EQ(boss().move_state, 1);
  // At most 69 more frames are allowed for the coast to reach state 2.
  for (int i = 0; i < 69 && boss().move_state == 1; ++i) step();
  ASSERT_EQ(boss().move_state, 2) << "a coast of 1.5 stops within the cycle";
  const double x = boss().x, y = boss().y;
  step();
  EXPECT_EQ(boss().x, x) << "one coast per cycle";
  EXPECT_EQ(boss().y, y);
}

TEST_F(Attack18Test, NothingMovesOrFiresWhileFrozen) {
  in_pattern(4, 60);
  // While paused, neither the frame counter nor the firing advances, so the frame-60 wave never
  // appears.
  gs->paused = 1;
  step();
  EXPECT_EQ(boss().frame, 60);
  EXPECT_TRUE(bullets().empty());
}

TEST_F(Attack18Test, BeatenOrOutOfTimeItTurnsItsBulletsIntoScoreItems) {
  // One case is beaten with time to spare and the other runs out of time with hit points left;
  // both end the same way.
  const struct { int32_t hp, time_left; } cases[] = {{0, 20}, {300, 0}};
  for (const auto& c : cases) {
    // Re-engages the boss for each case, since the previous case ended the attack.
    engage(18);
    // Starts the finished-attack count at zero so that the expectation of 1 below counts only this
    // ending.
    boss().attacks_done = 0;
    in_pattern(3, 60);
    step();
    // The first Hard wave is a single ring of 12, and each of its bullets turns into one item.
    ASSERT_EQ(gs->bullet_count, 12);
    boss().hp = c.hp;
    boss().time_left = c.time_left;
    headless::clear_sound_events();
    step();
    EXPECT_EQ(boss().attack_no, 17);
    EXPECT_EQ(boss().attacks_done, 1);
    EXPECT_EQ(played(), (std::vector<int>{se_break2}));
    EXPECT_EQ(gs->bullet_count, 0);
    EXPECT_EQ(gs->item_count, 12) << "no drops besides the cancelled bullets";
    EXPECT_EQ(boss().phase, 0);
    EXPECT_EQ(boss().attack_kind, 0);
    // Removes the items so that the next case's item count starts again from zero.
    for (Item* it : items()) delete_item(*gs, it->id);
  }
}

}  // namespace
