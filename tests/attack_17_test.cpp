// Attack 17, braking spirals and laughter waves: the glide in, the groups of
// the two spiral arms with their growing brake, the waves and their signals,
// the bullets feeling each wave just where it is drawn, the cycle that keeps
// the second arm turning, and the card that a time-out fails.
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include "boss/attack_params.h"
#include "boss/attack_table.h"
#include "boss/attacks/attacks.h"
#include "boss_fixture.h"
#include "render/effects.h"
#include "shooter/items.h"

namespace {

// Radius of the laughter ring in the wave image drawn at scale 1: the ring
// spreads 3.7333 pixels a frame at 0.03 scale a frame.
constexpr double kWaveEdge = 3.7333333333333334 / 0.03;

class Attack17Test : public BossTest {
 protected:
  void SetUp() override {
    BossTest::SetUp();
    engage(17, 224, 240);
  }

  // The card in its pattern at `frame`: base angle 100, brake 0.02, the
  // first arm turned by 10 and the second by 20 degrees.
  void in_pattern(int difficulty, int32_t frame) {
    gs->difficulty = difficulty;
    params = attack_params(17, difficulty, 0);
    boss().attack_kind = kSpellCard;
    boss().hp = boss().hp_max = 1800;
    boss().time_left = 70;
    boss().begun = 1;
    boss().phase = 1;
    boss().frame = frame;
    boss().pose = 3;
    boss().work[0] = 100;
    boss().work[1] = 1;
    boss().work[2] = 0;
    boss().work[3] = 0.02;
    boss().work[4] = 10;
    boss().work[6] = 20;
  }
  void step() { attack_17(*gs, boss(), params); }

  int waves_live() {
    int n = 0;
    for (int i = 0; i < gs->effect_table.size; ++i) {
      const Effect* e = gs->effect_table[i];
      n += e && e->kind == 4 && e->image == gs->assets.img_wave;
    }
    return n;
  }

  // A practice run of the card on `difficulty`, with the boss in place.
  void practice_in_pattern(int difficulty) {
    start_practice(17, difficulty, 0);
    gs->automation.invincible = 1;
    for (int i = 0; i < 400 && boss().phase != 1; ++i) frame();
    ASSERT_EQ(boss().phase, 1);
    headless::clear_draw_calls();
  }

  // Radii of the laughter waves drawn in the last frame.
  std::vector<double> drawn_waves() {
    std::vector<double> out;
    for (const headless::DrawCall& c : headless::draw_calls())
      if (c.op == headless::Op::kDrawRotated && c.image == gs->assets.img_wave) out.push_back(c.scale * kWaveEdge);
    return out;
  }

  AttackParams params;
};

TEST_F(Attack17Test, TheBossGlidesToTheMiddleWhileTheCardIsDeclared) {
  boss().x = 224;
  boss().y = -200;
  for (double& w : boss().work) w = 7;  // left over from an earlier attack
  gs->difficulty = 4;
  params = attack_params(17, 4, 0);
  step();
  EXPECT_EQ(boss().attack_kind, kSpellCard);
  EXPECT_EQ(boss().hp, 1800);
  EXPECT_EQ(boss().time_left, 70);
  EXPECT_EQ(plays(se_usc), 1);
  int calls = 1;
  while (boss().phase == 0 && calls < 300) {
    EXPECT_EQ(boss().invulnerable, 1);
    step();
    ++calls;
  }
  EXPECT_EQ(calls, 181);
  EXPECT_EQ(boss().x, 224);
  EXPECT_EQ(boss().y, 240);
  EXPECT_EQ(boss().invulnerable, 0);
  EXPECT_EQ(boss().frame, 0);
  EXPECT_EQ(boss().work[1], 0);
  EXPECT_EQ(boss().work[2], 0);
  EXPECT_EQ(boss().work[3], 0.01);
  EXPECT_EQ(boss().work[4], 0);
  EXPECT_EQ(boss().work[6], 0);
  EXPECT_EQ(boss().work[0], std::trunc(boss().work[0]));
  EXPECT_LE(boss().work[0], 360);

  headless::clear_sound_events();
  step();
  EXPECT_EQ(played(), (std::vector<int>{se_concentrate2}));
  EXPECT_EQ(boss().pattern_mark, 2);
  EXPECT_EQ(boss().pose, 3);
}

// One group at frame 120 on every difficulty: the bullets, their arms and
// angles, and the brake and arm turns that the next group gets.
TEST_F(Attack17Test, TheBulletsOfAGroup) {
  using B = std::tuple<int, double, double, int>;  // cell, speed, speed limit, angle
  const std::vector<B> arm_one = {{0, 4, 0.1, 110}, {8, 4, -0.1, 110}, {4, 3.5, 0.1, 290}, {5, 3.5, -0.1, 290}};
  const std::vector<B> arm_two = {{0, 3, 0.1, 260}, {8, 3, -0.1, 260}, {4, 2.5, 0.1, 80}, {5, 2.5, -0.1, 80}};
  const struct {
    int difficulty;
    bool second_arm;
    double brake_step, turn_one, turn_two;
  } cases[] = {
      {1, false, 0.016527777777777777, 27.5, 22.5},
      {2, true, 0.016527777777777777, 22.5, 17.5},
      {3, true, 0.014875, 22.5, 17.5},
      {4, true, 0.014875, 22.5, 17.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty);
    in_pattern(c.difficulty, 120);
    headless::clear_sound_events();
    step();
    EXPECT_EQ(played(), (std::vector<int>{se_shot1}));
    std::vector<B> made;
    for (const Bullet* b : bullets()) {
      const int deg = static_cast<int>(std::lround(std::fmod(b->angle / kRad + 720, 360))) % 360;
      made.emplace_back(b->vanish_colour, b->speed, b->speed_limit, deg);
      EXPECT_EQ(b->images[0], gs->assets.img_bullet[1][b->vanish_colour]) << "sheet row 1 is shot02";
      EXPECT_EQ(b->blend, 1);
      EXPECT_EQ(b->spins, 1);
      EXPECT_EQ(b->spin_rate, 150);
      EXPECT_EQ(b->behaviour, 8);
      EXPECT_EQ(b->param, 0);
      EXPECT_EQ(b->turn_limit, 0);
      EXPECT_EQ(b->phase_length, 10);
      EXPECT_EQ(b->turn_rate, 0);
      EXPECT_EQ(b->accel, 0.02);
      EXPECT_EQ(b->edge_mode, 0);
      EXPECT_EQ(b->hit_radius, 5);
      EXPECT_EQ(b->x, 224);
      EXPECT_EQ(b->y, 240);
    }
    std::vector<B> expected = arm_one;
    if (c.second_arm) expected.insert(expected.end(), arm_two.begin(), arm_two.end());
    std::sort(made.begin(), made.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(made, expected);
    EXPECT_DOUBLE_EQ(boss().work[3], 0.02 + c.brake_step);
    EXPECT_EQ(boss().work[4], 10 + c.turn_one);
    EXPECT_EQ(boss().work[6], 20 + c.turn_two);
    cancel_bullets(*gs);
  }
}

// Groups every P0 frames from 120 to 359, each braking harder than the last.
TEST_F(Attack17Test, TheGroupsOfACycle) {
  const struct {
    int difficulty;
    std::vector<int32_t> frames;  // first, second and last group
    int groups;
  } cases[] = {
      {1, {120, 125, 355}, 48},
      {2, {120, 125, 355}, 48},
      {3, {120, 124, 356}, 60},
      {4, {120, 123, 357}, 80},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty);
    start_run(0);
    engage(17, 224, 240);
    in_pattern(c.difficulty, 0);
    boss().work[3] = 0.01;
    std::vector<int32_t> at;
    std::vector<double> brakes;
    for (int32_t f = 0; f < 420; ++f) {
      const int32_t before = gs->bullet_count;
      const double brake = boss().work[3];
      step();
      if (gs->bullet_count > before) {
        at.push_back(f);
        brakes.push_back(brake);
      }
    }
    ASSERT_EQ(static_cast<int>(at.size()), c.groups);
    EXPECT_EQ(at[0], c.frames[0]);
    EXPECT_EQ(at[1], c.frames[1]);
    EXPECT_EQ(at.back(), c.frames[2]);
    EXPECT_TRUE(std::is_sorted(brakes.begin(), brakes.end()));
    EXPECT_EQ(brakes.front(), 0.01);
    const double k = c.difficulty <= 2 ? 0.016527777777777777 : 0.014875;
    EXPECT_NEAR(brakes.back(), 0.01 + (c.groups - 1) * k, 1e-12);
  }
}

// From frame 420 to the end of the cycle: the charge, the waves with their
// laughs, the wave stage, the end of the cast and the send-off.
TEST_F(Attack17Test, TheWavesOfACycle) {
  const struct {
    int difficulty;
    std::map<int32_t, int> laughs;  // frame of each new wave, its sound
    std::map<int32_t, int32_t> stages;
    int32_t cast_ends;
  } cases[] = {
      {1, {{481, se_laugh_v4}}, {{480, 0}, {481, 1}, {541, 1}, {601, 1}, {660, 1}, {661, 4}, {839, 4}}, 481},
      {3, {{481, se_laugh_v4}}, {{480, 0}, {481, 1}, {660, 1}, {661, 4}}, 481},
      {4,
       {{481, se_laugh_v3}, {541, se_laugh_v4}, {601, se_laugh_v2}},
       {{480, 0}, {481, 1}, {540, 1}, {541, 2}, {600, 2}, {601, 3}, {660, 3}, {661, 4}, {839, 4}},
       601},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty);
    start_run(0);
    engage(17, 224, 240);
    in_pattern(c.difficulty, 420);
    std::map<int32_t, int> laughs;
    std::map<int32_t, int32_t> stages;
    int32_t cast_ends = 0;
    for (int32_t f = 420; f < 840; ++f) {
      headless::clear_sound_events();
      const int waves = waves_live();
      step();
      const std::vector<int> sounds = played();
      if (f == 420) {
        EXPECT_EQ(sounds, (std::vector<int>{se_concentrate1}));
        EXPECT_EQ(boss().pattern_mark, 1);
      } else if (f == 661) {
        EXPECT_EQ(sounds, (std::vector<int>{se_vun2}));
      } else if (waves_live() > waves) {
        ASSERT_EQ(waves_live(), waves + 1);
        ASSERT_EQ(sounds.size(), 1u);
        laughs[f] = sounds[0];
      } else {
        EXPECT_TRUE(sounds.empty()) << "frame " << f;
      }
      if (c.stages.count(f)) stages[f] = gs->wave_stage;
      if (cast_ends == 0 && boss().pose == 0) cast_ends = f;
    }
    EXPECT_EQ(laughs, c.laughs);
    EXPECT_EQ(stages, c.stages);
    EXPECT_EQ(cast_ends, c.cast_ends);
  }
}

// The bullets feel each wave as far as it is drawn: the radius they read in
// a frame is within a pixel of the wave drawn in that frame, over the
// wave's whole life, instead of falling behind it by the fraction of a
// pixel lost in every frame.
TEST_F(Attack17Test, TheBulletsFeelTheWaveWhereItIsDrawn) {
  const struct {
    int difficulty;
    size_t waves;
    int drawn;  // frames each wave is drawn
  } cases[] = {{1, 1, 360}, {3, 1, 360}, {4, 3, 120}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty);
    practice_in_pattern(c.difficulty);
    boss().frame = 470;
    std::vector<int> matched(3, 0);
    double worst = 0;
    for (int guard = 0; guard < 1000 && boss().frame != 0; ++guard) {
      int32_t felt[3];  // what the bullets read in this frame
      std::copy(std::begin(gs->wave_radius), std::end(gs->wave_radius), felt);
      frame();
      for (double drawn : drawn_waves()) {
        size_t nearest = 0;
        for (size_t i = 1; i < c.waves; ++i)
          if (std::abs(felt[i] - drawn) < std::abs(felt[nearest] - drawn)) nearest = i;
        worst = std::max(worst, std::abs(felt[nearest] - drawn));
        matched[nearest] += 1;
      }
      headless::clear_draw_calls();
    }
    EXPECT_LT(worst, 1.0);
    for (size_t i = 0; i < c.waves; ++i) EXPECT_EQ(matched[i], c.drawn) << "wave " << i;
  }
}

// A resting bullet 150 pixels from the centre starts to shake in the frame
// the drawn wave reaches it, not some frames after it has passed.
TEST_F(Attack17Test, ARestingBulletShakesAsTheDrawnWaveReachesIt) {
  for (int difficulty : {2, 4}) {
    SCOPED_TRACE(testing::Message() << "difficulty " << difficulty);
    practice_in_pattern(difficulty);
    boss().frame = 470;
    Bullet* b = active_bullet(224 + 150, 240);
    b->behaviour = 8;
    b->work[0] = 1;  // already at rest
    const int32_t id = b->id;
    double drawn_when_shaken = -1, last_drawn = 0;
    while (boss().frame < 640 && drawn_when_shaken < 0) {
      frame();
      const std::vector<double> drawn = drawn_waves();
      if (!drawn.empty()) last_drawn = *std::max_element(drawn.begin(), drawn.end());
      const int32_t slot = gs->bullet_table.slot_of(id);
      ASSERT_GE(slot, 0);
      if (gs->bullet_table[slot]->work[1] != 0) drawn_when_shaken = last_drawn;
      headless::clear_draw_calls();
    }
    const double growth = difficulty == 4 ? 3.7333333333333334 : 1.2444444444444445;
    EXPECT_GE(drawn_when_shaken, 150);
    EXPECT_LT(drawn_when_shaken, 152 + growth);
  }
}

// Frame 840 ends the cycle: a new base angle, the brake and first arm back
// to their start, the waves gone; the second arm keeps its turn.
TEST_F(Attack17Test, TheSecondArmCarriesOverIntoTheNextCycle) {
  in_pattern(2, 839);
  boss().work[6] = 77.5;
  boss().work[3] = 0.5;
  boss().work[4] = 30;
  boss().move_state = 2;
  gs->wave_stage = 4;
  gs->wave_radius[0] = 400;
  step();
  EXPECT_EQ(boss().frame, 840) << "the frame 840 still runs";
  EXPECT_EQ(gs->wave_stage, 4);
  sys_srand(11);
  const int32_t angle = sys_rand(360);
  sys_srand(11);
  step();
  EXPECT_EQ(boss().frame, 0);
  EXPECT_EQ(boss().move_state, 0);
  EXPECT_EQ(boss().work[0], angle);
  EXPECT_EQ(boss().work[1], 0);
  EXPECT_EQ(boss().work[2], 1);
  EXPECT_EQ(boss().work[3], 0.01);
  EXPECT_EQ(boss().work[4], 0);
  EXPECT_EQ(boss().work[6], 77.5);
  EXPECT_EQ(gs->wave_stage, 0);
  for (int32_t r : gs->wave_radius) EXPECT_EQ(r, 0);

  boss().frame = 120;
  boss().work[0] = 100;
  step();
  int from_second_arm = 0;
  for (const Bullet* b : bullets()) {
    const double deg = std::fmod(b->angle / kRad + 720, 360);
    from_second_arm += std::abs(deg - (100 + 180 - 77.5)) < 1e-6 || std::abs(deg - (100 - 77.5)) < 1e-6;
  }
  EXPECT_EQ(from_second_arm, 4);
}

TEST_F(Attack17Test, FrozenNothingMovesButAHitStillFailsTheCard) {
  in_pattern(4, 481);
  gs->paused = 1;
  gs->player_state = 3;
  step();
  EXPECT_EQ(boss().frame, 481);
  EXPECT_EQ(gs->wave_stage, 0);
  EXPECT_EQ(waves_live(), 0);
  EXPECT_EQ(boss().capture_failed, 1);
}

// Running out of time fails the card, even when the hit points ran out in
// the same frame; beaten in time it is captured. A story run drops its
// items; the waves and their signals end with the card, slow or fast.
TEST_F(Attack17Test, TheEndOfTheCard) {
  const struct {
    const char* name;
    bool practice;
    int difficulty;
    int32_t hp, time_left;
    bool captured;
    int items;  // besides the cancelled bullets
  } cases[] = {
      {"story, beaten", false, 1, 0, 30, true, 16},
      {"story, out of time", false, 2, 900, 0, false, 16},
      {"story, both at once", false, 4, 0, 0, false, 16},
      {"practice, out of time", true, 3, 900, 0, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.practice) {
      start_practice(17, c.difficulty, 0);
    } else {
      start_story(c.difficulty, 0);
    }
    engage(17, 224, 240);
    boss().bonus = 300000;
    in_pattern(c.difficulty, 480);
    step();
    step();
    ASSERT_EQ(waves_live(), 1);
    ASSERT_EQ(gs->wave_stage, 1);
    const int32_t score = gs->score;
    boss().hp = c.hp;
    boss().time_left = c.time_left;
    headless::clear_sound_events();
    step();
    EXPECT_EQ(boss().attack_no, 16);
    EXPECT_EQ(boss().capture_failed, c.captured ? 0 : 1);
    EXPECT_EQ(plays(se_gscb), c.captured ? 1 : 0);
    EXPECT_EQ(gs->score - score, c.captured ? 300000 : 0);
    EXPECT_EQ(boss().finished, c.practice ? 1 : 0);
    EXPECT_EQ(gs->item_count, c.items);
    int by_kind[8] = {};
    for (Item* it : items()) by_kind[it->kind] += 1;
    EXPECT_EQ(by_kind[0], c.items / 2);
    EXPECT_EQ(by_kind[1], c.items / 2);
    EXPECT_EQ(gs->wave_stage, 0);
    for (int32_t r : gs->wave_radius) EXPECT_EQ(r, 0);
    draw_effects(*gs);
    EXPECT_EQ(waves_live(), 0) << "the wave goes with the card";
  }
}

// Whole game frames of a practice run on every difficulty: a time-out after
// 70 seconds fails the card; with low hit points it falls to the player's
// shots and is captured.
TEST_F(Attack17Test, PlaysThroughOnEveryDifficulty) {
  for (int difficulty = 1; difficulty <= 4; ++difficulty) {
    for (bool beaten : {false, true}) {
      SCOPED_TRACE(testing::Message() << "difficulty " << difficulty << (beaten ? " beaten" : " timed out"));
      const PracticePlay play = play_practice(17, difficulty, beaten, 700);
      EXPECT_EQ(boss().finished, 1);
      EXPECT_GT(play.most, 100u);
      if (beaten) {
        EXPECT_LT(play.frames, play.lowered_at + 120) << "the shots finish it off";
        EXPECT_EQ(boss().capture_failed, 0);
      } else {
        EXPECT_NEAR(play.frames, 70 * 60, 70);
        EXPECT_EQ(boss().capture_failed, 1) << "a time-out fails this card";
      }
    }
  }
}

}  // namespace
