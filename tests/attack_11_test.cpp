// Attack 11, the zig-zag ring bursts: the glide in and the declaration, the
// rings of each firing window with the stage value that decides their sudden
// turns, the turn direction that flips with each cycle, and the card's end.
#include <algorithm>
#include <cmath>
#include <vector>

#include "boss/attack_params.h"
#include "boss/attack_table.h"
#include "boss/attacks/attacks.h"
#include "boss_fixture.h"
#include "shooter/items.h"

namespace {

// One ring as fired: the frame, its bullets and what they were told.
struct Ring {
  int32_t frame;
  size_t count;
  double stage;  // speed limit: 0 sway only, 1 one sudden turn, 2 two
  bool turn;     // turn limit not 0: the sudden turns go the other way
};

class Attack11Test : public BossTest {
 protected:
  void SetUp() override {
    BossTest::SetUp();
    engage(11, 224, 240);
  }

  // The card already in its pattern at `frame`, base angle 100.
  void in_pattern(int difficulty, int32_t frame, double turn = 0) {
    gs->difficulty = difficulty;
    params = attack_params(11, difficulty, 0);
    boss().attack_kind = kSpellCard;
    boss().hp = boss().hp_max = 2000;
    boss().time_left = 70;
    boss().begun = 1;
    boss().phase = 1;
    boss().frame = frame;
    boss().work[0] = 100;
    boss().work[1] = 1;
    boss().work[2] = turn;
  }
  void step() { attack_11(*gs, boss(), params); }

  // The bullets fired so far, removed from the field without a trace.
  std::vector<Bullet> take_bullets() {
    std::vector<Bullet> out;
    for (Bullet* b : bullets()) {
      out.push_back(*b);
      b->x = 999;
      delete_bullet(*gs, b->id);
    }
    return out;
  }

  // Steps from the current frame until the cycle starts over; the rings fired.
  std::vector<Ring> one_cycle() {
    std::vector<Ring> rings;
    for (int guard = 0; guard < 400; ++guard) {
      const int32_t f = boss().frame;
      step();
      const std::vector<Bullet> made = take_bullets();
      if (!made.empty()) rings.push_back({f, made.size(), made[0].speed_limit, made[0].turn_limit != 0});
      if (boss().frame < f) break;
    }
    return rings;
  }

  AttackParams params;
};

TEST_F(Attack11Test, TheBossGlidesToTheMiddleWhileTheCardIsDeclared) {
  boss().x = 224;
  boss().y = -200;
  boss().work[2] = 1;  // left over from an earlier attack
  gs->difficulty = 2;
  params = attack_params(11, 2, 0);
  step();
  EXPECT_EQ(boss().attack_kind, kSpellCard);
  EXPECT_EQ(boss().hp, 2000);
  EXPECT_EQ(boss().time_left, 70);
  EXPECT_NE(boss().spell_name, nullptr);
  EXPECT_EQ(plays(se_usc), 1);
  int calls = 1;
  while (boss().phase == 0 && calls < 300) {
    EXPECT_EQ(boss().invulnerable, 1);
    step();
    ++calls;
  }
  EXPECT_EQ(calls, 181) << "a glide of 180 frames arrives on the 181st call";
  EXPECT_EQ(boss().x, 224);
  EXPECT_EQ(boss().y, 240);
  EXPECT_EQ(boss().invulnerable, 0);
  EXPECT_EQ(boss().frame, 0);
  EXPECT_EQ(boss().work[1], 0);
  EXPECT_EQ(boss().work[2], 0);
  expect_fresh_base_angle();
  EXPECT_TRUE(bullets().empty());
}

TEST_F(Attack11Test, TheFirstPatternFrameChargesInTheLongCast) {
  in_pattern(1, 0);
  boss().work[1] = 0;
  headless::clear_sound_events();
  step();
  EXPECT_EQ(played(), (std::vector<int>{se_concentrate2}));
  EXPECT_EQ(boss().pattern_mark, 2);
  EXPECT_EQ(boss().pose, 3);
  step();
  EXPECT_EQ(played().size(), 1u) << "only once";
}

// The first cycle from frame 0: a ring on every even frame of the window,
// the later ones with one and then two sudden turns, and the reset to 120.
TEST_F(Attack11Test, TheRingsOfAFiringWindow) {
  const struct {
    int difficulty;
    size_t rings, per_ring;
    int32_t last_ring;
    int32_t one_turn, two_turns;  // first frames with stage 1 and 2 (0: none)
    int32_t frames_in_cycle;      // frames run before the reset
  } cases[] = {
      {1, 31, 8, 240, 210, 0, 300},
      {2, 46, 10, 270, 210, 240, 330},
      {3, 31, 12, 240, 200, 220, 270},
      // The window's last even frame, 210, never runs: the cycle starts over first.
      {4, 15, 16, 208, 190, 200, 210},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty);
    in_pattern(c.difficulty, 0);
    int32_t frames = 0;
    std::vector<Ring> rings;
    headless::clear_sound_events();
    for (; frames < 400 && boss().frame >= frames; ++frames) {
      step();
      const std::vector<Bullet> made = take_bullets();
      if (!made.empty()) rings.push_back({frames, made.size(), made[0].speed_limit, made[0].turn_limit != 0});
    }
    EXPECT_EQ(frames, c.frames_in_cycle);
    EXPECT_EQ(boss().frame, 120);
    ASSERT_EQ(rings.size(), c.rings);
    EXPECT_EQ(rings.front().frame, 180);
    EXPECT_EQ(rings.back().frame, c.last_ring);
    EXPECT_EQ(plays(se_laser), 1) << "the window opens with the laser";
    for (size_t i = 0; i < rings.size(); ++i) {
      const Ring& r = rings[i];
      EXPECT_EQ(r.frame, 180 + 2 * static_cast<int32_t>(i));
      EXPECT_EQ(r.count, c.per_ring);
      double stage = r.frame >= c.one_turn ? 1 : 0;
      if (c.two_turns > 0 && r.frame >= c.two_turns) stage = 2;
      EXPECT_EQ(r.stage, stage) << "frame " << r.frame;
      EXPECT_FALSE(r.turn);
    }
  }
}

TEST_F(Attack11Test, WhatARingIsMadeOf) {
  in_pattern(3, 200);
  step();
  const std::vector<Bullet> made = take_bullets();
  ASSERT_EQ(made.size(), 12u);
  std::vector<double> angles;
  for (const Bullet& b : made) {
    EXPECT_EQ(b.images[0], gs->assets.img_bullet[0][2]);
    EXPECT_EQ(b.vanish_colour, 2);
    EXPECT_EQ(b.blend, 2);
    EXPECT_EQ(b.spins, 1);
    EXPECT_EQ(b.spin_rate, 150);
    EXPECT_EQ(b.behaviour, 12);
    EXPECT_EQ(b.param, 0);
    EXPECT_EQ(b.speed, 3);
    EXPECT_EQ(b.phase_length, 5);
    EXPECT_NEAR(b.turn_rate, 0.1 * kRad, 1e-12) << "degrees, stored as radians";
    EXPECT_EQ(b.accel, 0.1);
    EXPECT_EQ(b.edge_mode, 0);
    EXPECT_EQ(b.hit_radius, 2);
    EXPECT_EQ(b.x, 224);
    EXPECT_EQ(b.y, 240);
    angles.push_back(b.angle / kRad);
  }
  std::sort(angles.begin(), angles.end());
  for (size_t i = 0; i < angles.size(); ++i) EXPECT_NEAR(angles[i], 100 + 30.0 * i, 1e-4);
}

// Later cycles fire 60 frames after the reset, from a new base angle, with
// the sudden turns the other way each time.
TEST_F(Attack11Test, TheTurnsFlipFromCycleToCycle) {
  in_pattern(4, 0);
  one_cycle();
  std::vector<bool> turns;
  for (int cycle = 0; cycle < 3; ++cycle) {
    SCOPED_TRACE(testing::Message() << "cycle " << cycle + 2);
    EXPECT_EQ(boss().frame, 120);
    headless::clear_sound_events();
    const std::vector<Ring> rings = one_cycle();
    ASSERT_EQ(rings.size(), 15u);
    EXPECT_EQ(rings.front().frame, 180);
    EXPECT_EQ(plays(se_laser), 1);
    EXPECT_EQ(rings.front().turn, rings.back().turn);
    turns.push_back(rings.front().turn);
  }
  EXPECT_EQ(turns, (std::vector<bool>{true, false, true}));
}

TEST_F(Attack11Test, EachCycleDrawsANewBaseAngle) {
  in_pattern(4, 209);
  std::vector<int32_t> draws;
  sys_srand(7);
  for (int i = 0; i < 3; ++i) draws.push_back(sys_rand(360));
  sys_srand(7);
  std::vector<double> bases;
  for (int cycle = 0; cycle < 3; ++cycle) {
    boss().frame = 209;
    step();
    bases.push_back(boss().work[0]);
  }
  EXPECT_EQ(bases, (std::vector<double>{double(draws[0]), double(draws[1]), double(draws[2])}));
}

TEST_F(Attack11Test, FrozenNothingMovesButAHitStillFailsTheCard) {
  in_pattern(2, 180);
  gs->paused = 1;
  gs->player_state = 3;
  step();
  EXPECT_EQ(boss().frame, 180);
  EXPECT_TRUE(bullets().empty());
  EXPECT_EQ(boss().capture_failed, 1);
}

TEST_F(Attack11Test, TheGlideDoesNotCountAgainstTheCapture) {
  boss().y = -200;
  gs->bomb_active = 1;
  step();
  EXPECT_EQ(boss().capture_failed, 0);
}

// Beaten or out of time, the card is captured unless the player was hit; a
// story run drops its items, practice ends the run instead.
TEST_F(Attack11Test, TheEndOfTheCard) {
  const struct {
    const char* name;
    bool practice;
    int32_t hp, time_left, failed;
    bool captured;
    int items;  // besides the 8 cancelled bullets
  } cases[] = {
      {"story, beaten", false, 0, 30, 0, true, 29},
      {"story, out of time", false, 900, 0, 0, true, 29},
      {"story, hit before", false, 0, 30, 1, false, 29},
      {"practice, beaten", true, 0, 30, 0, true, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.practice) {
      start_practice(11, 1, 0);
    } else {
      start_story(1, 0);
    }
    engage(11, 224, 240);
    boss().bonus = 400000;
    boss().capture_failed = c.failed;
    in_pattern(1, 180);
    step();
    ASSERT_EQ(gs->bullet_count, 8);
    const int32_t score = gs->score;
    boss().hp = c.hp;
    boss().time_left = c.time_left;
    headless::clear_sound_events();
    step();
    EXPECT_EQ(boss().attack_no, 10);
    EXPECT_EQ(plays(se_gscb), c.captured ? 1 : 0);
    EXPECT_EQ(gs->score - score, c.captured ? 400000 : 0);
    EXPECT_EQ(plays(c.practice ? se_break : se_break2), 1);
    EXPECT_EQ(boss().finished, c.practice ? 1 : 0);
    EXPECT_EQ(gs->bullet_count, 0);
    EXPECT_EQ(gs->item_count, 8 + c.items);
    EXPECT_EQ(boss().pose, 0);
    EXPECT_EQ(boss().phase, 0);
    int by_kind[8] = {};
    for (Item* it : items()) by_kind[it->kind] += 1;
    if (!c.practice) {
      EXPECT_EQ(by_kind[0], 20);
      EXPECT_EQ(by_kind[1], 8);
      EXPECT_EQ(by_kind[2], 1);
    }
  }
}

// Whole game frames of a practice run on every difficulty: the card runs out
// of time after its 70 seconds, or falls to the player's shots once its hit
// points are low.
TEST_F(Attack11Test, PlaysThroughOnEveryDifficulty) {
  for (int difficulty = 1; difficulty <= 4; ++difficulty) {
    for (bool beaten : {false, true}) {
      SCOPED_TRACE(testing::Message() << "difficulty " << difficulty << (beaten ? " beaten" : " timed out"));
      int pattern_from = 0;
      const PracticePlay play = play_practice(11, difficulty, beaten, 200, [&](int frames) {
        if (pattern_from == 0 && boss().phase == 1) pattern_from = frames + 1;
      });
      EXPECT_EQ(boss().finished, 1);
      EXPECT_GT(play.most, 50u);
      EXPECT_NEAR(pattern_from, 182, 3) << "the glide";
      if (beaten) {
        EXPECT_LT(play.frames, play.lowered_at + 120) << "the shots finish it off";
        EXPECT_EQ(boss().capture_failed, 0);
      } else {
        EXPECT_NEAR(play.frames, 70 * 60, 70);
        EXPECT_EQ(boss().capture_failed, 0) << "a time-out still captures this card";
      }
    }
  }
}

}  // namespace
