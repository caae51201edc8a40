// The keys that spawn bullets: how many they make and what each one
// carries, and that a full table silently makes fewer.
#include <cmath>
#include <set>

#include "behaviour_fixture.h"

namespace behaviour_test {
namespace {

// The fields a spawned bullet carries from its spawner; speed, angle and
// any randomly drawn values are checked by each test.
struct Made {
  int32_t image, blend, spins, spin_rate, behaviour, param, vanish_colour;
  double speed_limit, turn_limit, phase_length;
  int32_t edge_mode;
  double radius;
};

// Checks every carried field against the expected values; radius is compared to both hit_radius
// and graze_radius, and only the sum of the three tints is checked.
void expect_made(const Bullet& m, const Made& w) {
  EXPECT_EQ(m.images[0], w.image);
  EXPECT_EQ(m.blend, w.blend);
  EXPECT_EQ(m.spins, w.spins);
  EXPECT_EQ(m.spin_rate, w.spin_rate);
  EXPECT_EQ(m.behaviour, w.behaviour);
  EXPECT_EQ(m.param, w.param);
  EXPECT_EQ(m.vanish_colour, w.vanish_colour);
  EXPECT_DOUBLE_EQ(m.speed_limit, w.speed_limit);
  // Made gives turn_limit in degrees, while the bullet stores it in radians.
  EXPECT_NEAR(m.turn_limit, w.turn_limit * kRad, 1e-12);
  EXPECT_EQ(m.phase_length, w.phase_length);
  EXPECT_EQ(m.edge_mode, w.edge_mode);
  EXPECT_EQ(m.hit_radius, w.radius);
  EXPECT_EQ(m.graze_radius, w.radius);
  EXPECT_EQ(m.tint_r + m.tint_g + m.tint_b, 3 * 255);
  EXPECT_EQ(m.phase, 1);
}

// A whole number of degrees in [from, to], stored in radians.
bool whole_degrees_within(double angle, double from, double to) {
  const double deg = angle / kRad;
  // The same 1e-6 tolerance lets the ends through, so both from and to count as within; for
  // example, a bullet at pi/2 gives 90 and passes for [0, 360].
  return std::abs(deg - std::round(deg)) < 1e-6 && deg > from - 1e-6 && deg < to + 1e-6;
}

// True for multiples of 0.1 within 1e-9: 0.3 passes and 0.35 fails.
bool tenths(double v) { return std::abs(v * 10 - std::round(v * 10)) < 1e-9; }

class BehaviourSpawnersTest : public BehaviourTest {
 protected:
  // Fills every free slot with a bullet that is never stepped, then frees
  // exactly `free_slots` of them again.
  void fill_table_leaving(int free_slots) {
    // Spawns until spawn_bullet reports failure, leaving the loop body empty; these fillers get
    // behaviour 0 and are never stepped.
    while (spawn_bullet(*gs, 255, 255, 255, 1, 0, 0, 0, 0, 0, 0, 100, 100, 0, 0, 0, 0, 0, 0, 0, 0, 3)) {
    }
    // Walks down from the highest slot and frees only behaviour-0 fillers, which spares the
    // fixture spawner with its non-zero key.
    for (int slot = gs->bullet_table.size - 1; slot >= 0 && free_slots > 0; --slot) {
      const Bullet* b = gs->bullet_table[slot];
      if (b && b->behaviour == 0) {
        delete_bullet_in_slot(*gs, slot);
        --free_slots;
      }
    }
  }
};

// At diff 5 the burst makes nothing; otherwise speed_limit picks cell 2 with a
// difficulty-dependent offset, or cell 9 with no offset.
TEST_F(BehaviourSpawnersTest, Key4BurstsIntoTheFanOfItsDifficulty) {
  const struct {
    int32_t diff;
    double speed_limit;
    int count, cell;
    double offset, speed;
    int32_t blend;
  } cases[] = {
      {1, 1, 2, 2, 90, 0.75, 1}, {2, 1, 4, 2, 45, 1, 1},   {3, 1, 4, 2, 45, 1, 1}, {4, 1, 3, 2, 60, 1, 2},
      {5, 1, 0, 2, 0, 0, 0},     {1, 0, 2, 9, 0, 0.75, 1}, {2, 0, 4, 9, 0, 1, 1},  {3, 0, 4, 9, 0, 1, 1},
      {4, 0, 4, 9, 0, 1, 2},     {5, 0, 0, 9, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "diff " << c.diff << " speed_limit " << c.speed_limit);
    fresh_run(c.diff);
    Bullet& b = fixture_bullet(4);
    b.speed_limit = c.speed_limit;
    b.angle = 0.5;
    // Signal 8 is what makes key 4 burst on this step.
    set_signal(*gs, 8);
    step(b, 1);
    const std::vector<Bullet*> made = made_by(*gs, b);
    ASSERT_EQ(made.size(), static_cast<size_t>(c.count));
    // The course in radians is added to the degrees as it stands.
    double first = 0.5 + c.offset;
    for (const Bullet* m : made) {
      // The image cell and vanish_colour come from the same cell, here c.cell.
      expect_made(*m, {shot_cell(*gs, 10, c.cell), c.blend, 0, 0, 0, 0, c.cell, 0, 0, 30, 0, 4.25});
      EXPECT_EQ(m->speed, c.speed);
      EXPECT_NEAR(m->angle, first * kRad, 1e-9);
      EXPECT_EQ(m->x, 200);
      EXPECT_EQ(m->y, 200);
      // Bullets are spaced 360/count degrees apart; at diff 4 with speed_limit 1, three bullets
      // sit at 60.5, 180.5 and 300.5.
      first += 360.0 / c.count;
    }
    // After bursting, the spawner itself is expected at x of 999.
    EXPECT_EQ(b.x, 999);
  }
}

TEST_F(BehaviourSpawnersTest, Key16BurstsIntoExactly24EmbersAtItsLastPosition) {
  Bullet& b = fixture_bullet(16);
  b.x = 415, b.y = 300, b.speed = 2;
  step(b, 1);
  const std::vector<Bullet*> made = made_by(*gs, b);
  ASSERT_EQ(made.size(), 24u);
  std::set<std::pair<double, double>> draws;
  for (size_t i = 0; i < made.size(); ++i) {
    const Bullet& m = *made[i];
    // Made in pairs that differ in speed_limit only, so key 17 turns them apart.
    expect_made(m, {shot_cell(*gs, 17, 2), 1, 0, 0, 17, 0, 2, i % 2 == 0 ? 0.0 : 1.0, 0, 5, 0, 2.5});
    // 417 is the starting x of 415 plus the speed of 2, so the embers appear where the spawner
    // ended its step.
    EXPECT_EQ(m.x, 417);
    EXPECT_EQ(m.y, 300);
    // Each ember's speed is a whole number from 2 to 5, and its angle is a whole degree.
    EXPECT_TRUE(m.speed == 2 || m.speed == 3 || m.speed == 4 || m.speed == 5) << m.speed;
    EXPECT_TRUE(whole_degrees_within(m.angle, 0, 360)) << m.angle;
    draws.insert({m.speed, m.angle});
  }
  // More than 12 distinct pairs out of 24 rules out a single draw shared by all the embers.
  EXPECT_GT(draws.size(), 12u) << "every ember draws its own speed and angle";
  EXPECT_EQ(times_played(*gs, se_syan), 1);
  EXPECT_EQ(b.x, 999);
  EXPECT_EQ(b.y, 999);
}

TEST_F(BehaviourSpawnersTest, Key24SowsLevelPlusOneSeedsAndFromLevel3TwoRings) {
  const struct {
    int32_t level;
    int seeds;
    int ring_bullets;
  } cases[] = {{0, 1, 0}, {1, 2, 0}, {2, 3, 0}, {3, 4, 10}, {4, 5, 10}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "level " << c.level);
    fresh_run(1);
    Bullet& b = fixture_bullet(24);
    // Clock 154 is a sowing frame, being 7 times 22; work[0] is set to the same level as
    // circle_state, unlike the pause test below, where work[0] is left at the fixture's value.
    b.x = 224, b.y = 200, b.clock = 154, b.work[0] = c.level, b.work[3] = 1, b.speed = 1;
    b.scale = 9, b.hit_radius = 20;  // past every growth limit
    gs->circle_state = c.level;
    step(b, 1);
    const std::vector<Bullet*> made = made_by(*gs, b);
    ASSERT_EQ(made.size(), static_cast<size_t>(c.seeds + c.ring_bullets));
    // hit_radius is read after the step; each seed must fall in the square centre ± h, at a
    // whole-number offset from centre - h on each axis.
    const double h = b.hit_radius;
    for (int i = 0; i < c.seeds; ++i) {
      const Bullet& seed = *made[i];
      expect_made(seed,
                  {shot_cell(*gs, 15, seed.vanish_colour), 1, 0, 0, 25, 0, seed.vanish_colour, 240, 0, 10, 1, 7.5});
      EXPECT_GE(seed.vanish_colour, 0);
      EXPECT_LE(seed.vanish_colour, 9);
      EXPECT_EQ(seed.speed, 0);
      // Runs the same three checks on both axes.
      for (const auto& [pos, centre] : {std::pair{seed.x, b.x}, std::pair{seed.y, b.y}}) {
        EXPECT_GE(pos, centre - h);
        EXPECT_LE(pos, centre + h);
        EXPECT_NEAR(pos - (centre - h), std::round(pos - (centre - h)), 1e-9);
      }
      EXPECT_TRUE(whole_degrees_within(seed.angle, 0, 360));
    }
    for (int i = 0; i < c.ring_bullets; ++i) {
      const Bullet& r = *made[c.seeds + i];
      expect_made(r, {shot_cell(*gs, 10, 1), 1, 0, 0, 0, 0, 1, 0, 0, 5, 0, 4});
      // Two rings of five: the first at speed 1, the second at speed 2 turned 36 degrees, each
      // spaced 72 degrees and 30 units from the spawner.
      EXPECT_EQ(r.speed, i < 5 ? 1 : 2);
      // Uses the spawner's own degrees-per-radian constant on b.angle as it stands after the step.
      const double first = b.angle * 57.29577951 + (i < 5 ? 0 : 36);
      EXPECT_NEAR(r.angle, (first + 72 * (i % 5)) * kRad, 1e-9);
      EXPECT_NEAR(std::hypot(r.x - b.x, r.y - b.y), 30, 1e-9);
    }
    // The sound plays only on levels that make rings.
    EXPECT_EQ(times_played(*gs, se_syan), c.ring_bullets > 0 ? 1 : 0);
  }
}

TEST_F(BehaviourSpawnersTest, Key24SowsOnlyOnMultiplesOf22After150Frames) {
  const struct {
    double clock;
    int made;
  } cases[] = {{132, 0}, {153, 0}, {154, 2}, {155, 0}, {176, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "clock " << c.clock);
    fresh_run(1);
    Bullet& b = fixture_bullet(24);
    b.clock = c.clock, b.work[0] = 1, b.scale = 9;
    gs->circle_state = 1;
    step(b, 1);
    EXPECT_EQ(made_by(*gs, b).size(), static_cast<size_t>(c.made));
  }
}

TEST_F(BehaviourSpawnersTest, Key24PausesFor150FramesAfterEnteringALevel) {
  Bullet& b = fixture_bullet(24);
  b.clock = 300, b.scale = 9;  // a seeding frame, were the level not new
  gs->circle_state = 1;
  // Stepping 154 frames from a new level makes nothing; the 155th frame sows the 2 seeds of level
  // 1.
  step(b, 154);
  EXPECT_EQ(made_by(*gs, b).size(), 0u);
  step(b, 1);
  EXPECT_EQ(made_by(*gs, b).size(), 2u);
}

TEST_F(BehaviourSpawnersTest, Key25OpensIntoAFlowerOfFive) {
  Bullet& b = fixture_bullet(25);
  b.x = 150, b.y = 250, b.speed_limit = 240, b.clock = 241;
  step(b, 1);
  const std::vector<Bullet*> made = made_by(*gs, b);
  // Five petals spaced 72 degrees from a random whole-degree start, all sharing one vanish colour
  // in 0 to 9.
  ASSERT_EQ(made.size(), 5u);
  const int32_t m = made[0]->vanish_colour;
  EXPECT_GE(m, 0);
  EXPECT_LE(m, 9);
  EXPECT_TRUE(whole_degrees_within(made[0]->angle, 0, 360));
  for (size_t i = 0; i < made.size(); ++i) {
    const Bullet& p = *made[i];
    expect_made(p, {shot_cell(*gs, 14, m), 1, 1, 2, 0, 0, m, 1.0, 0, 5, 0, 4.5});
    EXPECT_EQ(p.speed, 0);
    EXPECT_EQ(p.accel, 0.025);
    EXPECT_EQ(p.x, 150);
    EXPECT_EQ(p.y, 250);
    EXPECT_NEAR(p.angle, made[0]->angle + 72.0 * i * kRad, 1e-9);
  }
  EXPECT_EQ(times_played(*gs, se_shot1), 1);
}

TEST_F(BehaviourSpawnersTest, Key26SpraysTwoBulletsEveryOtherFrameIntoTheField) {
  const struct {
    int32_t side;
    double x, y;
    double base;  // degrees
  } cases[] = {{0, 32, 16, 90}, {1, 416, 16, 180}, {2, 416, 464, 270}, {3, 32, 464, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "side " << c.side);
    fresh_run(1);
    Bullet& b = fixture_bullet(26);
    b.x = c.x, b.y = c.y, b.param = c.side;
    step(b, 180);
    const std::vector<Bullet*> made = made_by(*gs, b);
    // 180 frames are expected to yield 60 bullets in all.
    ASSERT_EQ(made.size(), 60u);
    for (const Bullet* s : made) {
      expect_made(*s, {shot_cell(*gs, 23, 0), 2, 0, 0, 0, 0, 0, 3, 90, 5, 0, 4.5});
      // Speed is 0.25 plus whole tenths up to 2.75, turn_rate is tenths of a degree from 0 to 1,
      // and accel is a multiple of 0.01 from 0 to 0.1.
      EXPECT_TRUE(tenths(s->speed - 0.25) && s->speed >= 0.25 && s->speed <= 2.75) << s->speed;
      EXPECT_TRUE(whole_degrees_within(s->angle, c.base, c.base + 90)) << s->angle;
      const double rate = s->turn_rate / kRad;
      EXPECT_TRUE(tenths(rate) && rate >= 0 && rate <= 1) << rate;
      EXPECT_TRUE(tenths(s->accel * 10) && s->accel >= 0 && s->accel <= 0.1) << s->accel;
      // Made on the wall the sweeper walks.
      EXPECT_EQ(c.side % 2 == 0 ? s->y : s->x, c.side % 2 == 0 ? c.y : c.x);
    }
  }
}

TEST_F(BehaviourSpawnersTest, Key27BrakesItsCushionsByTheBossHp) {
  const struct {
    int32_t hp;
    double accel;
  } cases[] = {{9000, -0.05}, {6000, -0.05}, {5999, -0.07}, {4000, -0.07}, {3999, -0.09}, {100, -0.09}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "hp " << c.hp);
    fresh_run(1);
    gs->boss_slots[1].hp = c.hp;
    Bullet& b = fixture_bullet(27);
    // At clock 60 one volley of three cushions appears, with param 0, 1 and 2, all heading at
    // work[0] degrees.
    b.clock = 60;
    step(b, 1);
    const std::vector<Bullet*> made = made_by(*gs, b);
    ASSERT_EQ(made.size(), 3u);
    for (int32_t param = 0; param < 3; ++param) {
      const Bullet& m = *made[param];
      expect_made(m, {zabuton_cell(*gs, 2), 2, 1, 2, 28, param, 8, 0, 0, 5, 1, 16});
      EXPECT_EQ(m.speed, 4);
      EXPECT_EQ(m.accel, c.accel);
      EXPECT_NEAR(m.angle, b.work[0] * kRad, 1e-12);
    }
    EXPECT_TRUE(whole_degrees_within(made[0]->angle, 0, 360));
  }
}

TEST_F(BehaviourSpawnersTest, Key27LaunchesVolleysTurning6DegreesEveryOtherFrame) {
  Bullet& b = fixture_bullet(27);
  step(b, 300);
  const std::vector<Bullet*> made = made_by(*gs, b);
  ASSERT_EQ(made.size(), 3u + 59 * 3);
  const double first = made[0]->angle / kRad;
  // i/3 is the volley index: 60 volleys of 3 make 180 bullets, and each volley turns 6 more
  // degrees.
  for (size_t i = 0; i < made.size(); ++i) EXPECT_NEAR(made[i]->angle / kRad, first + 6.0 * (i / 3), 1e-6);
  // At clock 300 the spawner has not burst yet, so it stays at x of 200.
  EXPECT_EQ(b.x, 200);
}

TEST_F(BehaviourSpawnersTest, Key27BurstsIntoTwoFansOrFiveBelow2000Hp) {
  struct Fan {
    int cell, vanish_colour;
    double speed, speed_limit, accel, offset;
  };
  // Fans 0 and 1 are made at any hp; all five fans are made below 2000.
  const Fan fans[5] = {
      {21, 7, 0, 3, 0.075, 0}, {24, 8, 1, 0, 0, 4}, {21, 7, 0, 3, 0.05, 4}, {24, 8, 2, 0, 0, 2}, {24, 8, 0.5, 0, 0, 6}};
  const struct {
    int32_t hp;
    int fan_count;
  } cases[] = {{2000, 2}, {1999, 5}, {0, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "hp " << c.hp);
    fresh_run(1);
    gs->boss_slots[1].hp = c.hp;
    Bullet& b = fixture_bullet(27);
    b.clock = 301;
    step(b, 1);
    const std::vector<Bullet*> made = made_by(*gs, b);
    // Each fan has 45 bullets spaced 8 degrees apart, which covers the full 360.
    ASSERT_EQ(made.size(), static_cast<size_t>(45 * c.fan_count));
    // work[1] holds the burst's base angle in degrees after the step; it is converted to radians
    // only for the helper.
    const double a = b.work[1];
    EXPECT_TRUE(whole_degrees_within(a * kRad, 0, 360));
    for (size_t i = 0; i < made.size(); ++i) {
      const Fan& f = fans[i / 45];
      const Bullet& m = *made[i];
      expect_made(m, {shot_cell(*gs, 23, f.cell), 2, 0, 0, 0, 0, f.vanish_colour, f.speed_limit, 0, 15, 0, 4.5});
      EXPECT_EQ(m.speed, f.speed);
      EXPECT_EQ(m.accel, f.accel);
      EXPECT_NEAR(m.angle, (a + f.offset + 8.0 * (i % 45)) * kRad, 1e-9);
    }
    EXPECT_EQ(b.x, 999);
    EXPECT_EQ(b.y, 999);
  }
}

TEST_F(BehaviourSpawnersTest, AFullTableSilentlyMakesFewer) {
  const struct {
    const char* name;
    int32_t key, diff;
    void (*prepare)(GameState& gs, Bullet& b);
    size_t normally, free_slots;
  } cases[] = {
      {"4 burst", 4, 2, [](GameState& gs, Bullet&) { set_signal(gs, 8); }, 4, 2},
      {"16 embers", 16, 1, [](GameState&, Bullet& b) { b.x = 415, b.speed = 2; }, 24, 5},
      {"24 seeds and rings", 24, 1,
       [](GameState& gs, Bullet& b) {
         b.clock = 154, b.work[0] = 3, b.scale = 9;
         gs.circle_state = 3;
       },
       14, 3},
      {"25 flower", 25, 1, [](GameState&, Bullet& b) { b.speed_limit = 240, b.clock = 241; }, 5, 2},
      {"26 spray", 26, 1, [](GameState&, Bullet& b) { b.clock = 62; }, 2, 1},
      {"27 cushions", 27, 1, [](GameState&, Bullet& b) { b.clock = 60; }, 3, 1},
      {"27 burst", 27, 1,
       [](GameState& gs, Bullet& b) {
         b.clock = 301;
         gs.boss_slots[1].hp = 1000;
       },
       225, 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fresh_run(c.diff);
    Bullet& roomy = fixture_bullet(c.key);
    c.prepare(*gs, roomy);
    step(roomy, 1);
    EXPECT_EQ(made_by(*gs, roomy).size(), c.normally);
    // Copied by value, so the comparison after the second fresh_run uses the first run's values.
    const Bullet after_roomy = roomy;

    fresh_run(c.diff);
    Bullet& crowded = fixture_bullet(c.key);
    c.prepare(*gs, crowded);
    // Each case frees fewer slots than it normally makes; for example, the key 27 burst at hp 1000
    // makes 225 (5 × 45) but finds only 100 free slots.
    fill_table_leaving(static_cast<int>(c.free_slots));
    step(crowded, 1);
    // Whatever cannot fit is dropped without error, so the table ends exactly full at 2000.
    EXPECT_EQ(gs->bullet_count, 2000);
    EXPECT_EQ(static_cast<int>(live_bullets(*gs).size()), 2000);
    EXPECT_EQ(crowded.x, after_roomy.x) << "the spawner carries on as usual";
    EXPECT_EQ(crowded.clock, after_roomy.clock);
  }
}

}  // namespace
}  // namespace behaviour_test
