// Attack 15, the steered cushion rings: the glide in and the arrow, the rings
// by difficulty and hit points, the holding click, Lunatic's drift, the
// capture test and the end in which a time-out fails the card.
#include <algorithm>
#include <cmath>
#include <vector>

#include "boss/attack_params.h"
#include "boss/attack_table.h"
#include "boss/attacks/attacks.h"
#include "boss_fixture.h"
#include "shooter/behaviours.h"
#include "shooter/items.h"

namespace {

// Fixture for attack 15: each test starts with the boss engaged, and `in_pattern` jumps straight
// into the card's pattern at a chosen frame so that a single `step` shows what that frame does.
class Attack15Test : public BossTest {
 protected:
  // Tests that restart the run with `start_story` or `start_practice` call `engage(15)` again
  // afterwards.
  void SetUp() override {
    BossTest::SetUp();
    engage(15);
  }

  // The card already in its pattern at `frame`, centred, first frame done.
  void in_pattern(int difficulty, int32_t frame, int32_t hp = 2000, int32_t spin = 0) {
    gs->difficulty = difficulty;
    params = attack_params(15, difficulty, 0);
    boss().attack_kind = 1;
    boss().hp = hp;
    boss().hp_max = 2000;
    boss().time_left = 80;
    boss().begun = 1;
    boss().x = 224;
    boss().y = 240;
    boss().phase = 1;
    boss().frame = frame;
    boss().move_state = 0;
    boss().work[1] = 1;
    boss().work[2] = spin;
    // Clears every held button, so counts left over from an earlier case cannot steer rings or
    // click.
    release_all();
  }
  void step() { attack_15(*gs, boss(), params); }

  // Null slots in the effect table are skipped. The arrow test shows kind 5 as the effect drawn
  // with `img_lead` over the boss.
  std::vector<Effect*> effects_of_kind(int32_t kind) {
    std::vector<Effect*> out;
    for (int i = 0; i < gs->effect_table.size; ++i)
      if (Effect* e = gs->effect_table[i]; e && e->kind == kind) out.push_back(e);
    return out;
  }

  // Directions in whole degrees 0..359, sorted, of the cushions of one ring
  // (the rings differ in their speed limit).
  std::vector<int> ring_directions(double speed_limit) {
    std::vector<int> out;
    for (Bullet* b : bullets())
      if (b->speed_limit == speed_limit)
        out.push_back(static_cast<int>(std::lround(std::fmod(b->angle / kRad + 720, 360))) % 360);
    std::sort(out.begin(), out.end());
    return out;
  }
  // Builds a ring of six headings 60 degrees apart, sorted to match `ring_directions`. For
  // example, 350 gives 50, 110, 170, 230, 290, 350.
  static std::vector<int> ring_of_six(int first) {
    std::vector<int> out;
    for (int i = 0; i < 6; ++i) out.push_back((first + 60 * i) % 360);
    std::sort(out.begin(), out.end());
    return out;
  }

  AttackParams params;
};

TEST_F(Attack15Test, TheCardIsDeclaredAndTheBossGlidesToTheCentreUnderItsArrow) {
  params = attack_params(15, 2, 0);
  step();
  EXPECT_EQ(boss().attack_kind, 1);
  EXPECT_EQ(boss().hp, 2000);
  EXPECT_EQ(boss().time_left, 80);
  EXPECT_EQ(plays(se_usc), 1);
  // The declaring call already counts as one, so `frames` reaches 181 on the call after which the
  // phase turns to 1. The arrow must not appear before then.
  int frames = 1;
  while (boss().phase == 0 && frames < 400) {
    EXPECT_EQ(boss().invulnerable, 1);
    EXPECT_TRUE(effects_of_kind(5).empty());
    step();
    ++frames;
  }
  EXPECT_EQ(frames, 181);
  EXPECT_EQ(boss().x, 224);
  EXPECT_EQ(boss().y, 240);
  EXPECT_EQ(boss().invulnerable, 0);
  EXPECT_EQ(boss().move_state, 0);
  EXPECT_EQ(boss().frame, 0);
  EXPECT_EQ(boss().work[0], 0);
  EXPECT_EQ(boss().work[1], 0);
  EXPECT_EQ(boss().work[2], 0);
  const std::vector<Effect*> arrows = effects_of_kind(5);
  ASSERT_EQ(arrows.size(), 1u);
  EXPECT_EQ(arrows[0]->x, 224);
  EXPECT_EQ(arrows[0]->y, 240);
  EXPECT_EQ(arrows[0]->image, gs->assets.img_lead);
  EXPECT_EQ(plays(se_usc), 1) << "declared once";
}

TEST_F(Attack15Test, TheFirstPatternFrameChargesUp) {
  in_pattern(1, 0);
  boss().work[1] = 0;
  headless::clear_sound_events();
  step();
  EXPECT_EQ(played(), (std::vector<int>{se_concentrate2}));
  EXPECT_EQ(boss().pattern_mark, 2);
  EXPECT_EQ(boss().frame, 1);
}

// Each case lists frames that must produce bullets and the laugh, and frames that must stay silent
// and empty. Easy and Hard fire at multiples of 120 from 120; Lunatic fires from 150 every 75.
// `cancel_bullets` empties the field between frames.
TEST_F(Attack15Test, RingsComeFromFrame120AtTheRingInterval) {
  const struct {
    int difficulty;
    std::vector<int32_t> rings, quiet;
  } cases[] = {
      {1, {120, 240, 360}, {0, 119, 121, 180, 300}},
      {3, {120, 240}, {60, 150, 239}},
      {4, {150, 225}, {0, 75, 120, 180}},
  };
  for (const auto& c : cases) {
    for (int32_t f : c.rings) {
      SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty << " frame " << f);
      in_pattern(c.difficulty, f);
      headless::clear_sound_events();
      step();
      EXPECT_FALSE(bullets().empty());
      EXPECT_EQ(played(), (std::vector<int>{se_laugh_v3}));
      cancel_bullets(*gs);
    }
    for (int32_t f : c.quiet) {
      SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty << " quiet frame " << f);
      in_pattern(c.difficulty, f);
      headless::clear_sound_events();
      step();
      EXPECT_TRUE(bullets().empty());
      EXPECT_TRUE(played().empty());
    }
  }
}

// One ring of six on Easy; a second, faster-growing ring from Hard up; below
// 1001 hit points (not on Easy) both spin by themselves, the way alternating.
TEST_F(Attack15Test, TheRingsByDifficultyAndHitPoints) {
  // `cell` indexes `img_bullet[29]`, `steer` is the turn limit in degrees, `growths` lists each
  // ring's speed limit, and `own_spin` is the turn rate in degrees. Below 1001 hp, from Normal up,
  // a toggle of 0 gives +0.5 and flips to 1, and 1 gives -0.5 and flips to 0. At 2000 hp a toggle
  // of 1 gives no spin and stays 1.
  const struct {
    int difficulty;
    int32_t hp, spin;
    int cell, vanish;
    double steer;
    std::vector<double> growths;  // speed limit of each ring
    double own_spin;
    int32_t spin_after;
  } cases[] = {
      {1, 2000, 0, 1, 6, 0.75, {0}, 0, 0},     {1, 500, 0, 1, 6, 0.75, {0}, 0, 0},
      {2, 1001, 0, 0, 7, 1.09, {0}, 0, 0},     {2, 1000, 0, 0, 7, 1.09, {0}, 0.5, 1},
      {2, 1000, 1, 0, 7, 1.09, {0}, -0.5, 0},  {3, 2000, 1, 0, 7, 1.5, {0, 1}, 0, 1},
      {3, 1000, 0, 0, 7, 1.5, {0, 1}, 0.5, 1}, {4, 1001, 0, 2, 8, 1.89, {0, 1}, 0, 0},
      {4, 1, 1, 2, 8, 1.89, {0, 1}, -0.5, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty << " hp " << c.hp << " spin " << c.spin);
    // The first ring frame on Lunatic is 150; on the others it is 120.
    in_pattern(c.difficulty, c.difficulty == 4 ? 150 : 120, c.hp, c.spin);
    step();
    const std::vector<Bullet*> made = bullets();
    ASSERT_EQ(made.size(), 6 * c.growths.size());
    for (double growth : c.growths) {
      const std::vector<int> ring = ring_directions(growth);
      ASSERT_EQ(ring.size(), 6u) << "speed limit " << growth;
      // The smallest heading of a sorted, evenly spaced ring is itself a valid first angle, so
      // this checks the 60-degree spacing without knowing the random draw.
      EXPECT_EQ(ring, ring_of_six(ring[0]));
    }
    for (const Bullet* b : made) {
      EXPECT_EQ(b->images[0], gs->assets.img_bullet[29][c.cell]);
      EXPECT_EQ(b->vanish_colour, c.vanish);
      EXPECT_NEAR(b->turn_limit, c.steer * kRad, 1e-12);
      EXPECT_NEAR(b->turn_rate, c.own_spin * kRad, 1e-12);
      EXPECT_EQ(b->behaviour, 9);
      EXPECT_EQ(b->blend, 2);
      EXPECT_EQ(b->spins, 1);
      EXPECT_EQ(b->spin_rate, 2);
      EXPECT_EQ(b->speed, 0);
      EXPECT_EQ(b->phase_length, 10);
      EXPECT_EQ(b->hit_radius, 16);
      EXPECT_EQ(b->edge_mode, 0);
      EXPECT_EQ(b->x, 224);
      EXPECT_EQ(b->y, 240);
    }
    EXPECT_EQ(boss().work[2], c.spin_after);
    cancel_bullets(*gs);
  }
}

// Each ring draws its own first angle.
TEST_F(Attack15Test, EachRingHasItsOwnRandomFirstAngle) {
  // Reseeding twice replays the same draws: the first belongs to the ring with speed limit 0, the
  // second to the ring with speed limit 1.
  in_pattern(3, 120);
  sys_srand(7);
  const int32_t a = sys_rand(360), b = sys_rand(360);
  sys_srand(7);
  step();
  EXPECT_EQ(ring_directions(0), ring_of_six(a));
  EXPECT_EQ(ring_directions(1), ring_of_six(b));
}

TEST_F(Attack15Test, HeldRingsTurnWithTheSteeringStep) {
  in_pattern(2, 120);
  step();
  Bullet* b = bullets().front();
  // With its phase reset to 0 and left held, one behaviour step turns the cushion by exactly the
  // Normal steer of 1.09 degrees.
  b->phase = 0;
  const double a = b->angle;
  hold(gs->input.btn_left, 3);
  behaviour_step(*gs, *b);
  EXPECT_NEAR(b->angle - a, 1.09 * kRad, 1e-12);
}

// Each case gives the held frame counts of left and right. A click needs a positive multiple of
// five on either button (5, 10, 15 but not 6 or -5), and there is at most one click a frame, even
// at 5 and 5.
TEST_F(Attack15Test, TheClickSoundsEveryFiveFramesOfHoldingLeftOrRight) {
  const struct {
    int32_t left, right;
    int clicks;
  } cases[] = {
      {0, 0, 0}, {1, 0, 0},  {4, 0, 0}, {5, 0, 1}, {10, 0, 1}, {0, 5, 1},
      {0, 6, 0}, {0, 15, 1}, {5, 5, 1}, {5, 7, 1}, {3, 20, 1}, {-5, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "left " << c.left << " right " << c.right);
    in_pattern(1, 50);
    hold(gs->input.btn_left, c.left);
    hold(gs->input.btn_right, c.right);
    headless::clear_sound_events();
    step();
    EXPECT_EQ(plays(se_protect), c.clicks);
  }
}

// Frame 179 steps to 180 without moving. The step at 180 starts the drift. At 269, a drift in
// `move_state` 2 sends the frame back to 180 and resets `move_state` to 0, so the next step drifts
// again.
TEST_F(Attack15Test, LunaticDriftsFromFrame180AndLoopsBackAt269) {
  in_pattern(4, 179);
  step();
  EXPECT_EQ(boss().move_state, 0);
  EXPECT_EQ(boss().x, 224);
  step();
  EXPECT_EQ(boss().move_state, 1) << "the drift starts at frame 180";
  boss().frame = 269;
  boss().move_state = 2;
  step();
  EXPECT_EQ(boss().frame, 180);
  EXPECT_EQ(boss().move_state, 0) << "ready for the next drift";
  step();
  EXPECT_EQ(boss().move_state, 1);

  // Below Lunatic, frame 269 simply advances and the boss stays centred.
  for (int difficulty : {1, 2, 3}) {
    SCOPED_TRACE(testing::Message() << "difficulty " << difficulty);
    in_pattern(difficulty, 269);
    step();
    EXPECT_EQ(boss().frame, 270);
    EXPECT_EQ(boss().move_state, 0);
    EXPECT_EQ(boss().x, 224);
    EXPECT_EQ(boss().y, 240);
  }
}

// Frame 150 is a Lunatic ring frame and a held left of 5 would click, so empty bullets and silence
// prove the pause. `player_state` 3 still fails the capture.
TEST_F(Attack15Test, WhileFrozenNothingAdvancesButAHitStillFailsTheCard) {
  in_pattern(4, 150);
  gs->paused = 1;
  gs->player_state = 3;
  hold(gs->input.btn_left, 5);
  headless::clear_sound_events();
  step();
  EXPECT_EQ(boss().frame, 150);
  EXPECT_TRUE(bullets().empty());
  EXPECT_TRUE(played().empty());
  EXPECT_EQ(boss().capture_failed, 1);
}

// The same player state during the glide leaves `capture_failed` at 0.
TEST_F(Attack15Test, TheGlideDoesNotCountForTheCapture) {
  params = attack_params(15, 1, 0);
  gs->player_state = 3;
  step();
  EXPECT_EQ(boss().phase, 0);
  EXPECT_EQ(boss().capture_failed, 0);
}

// Beaten, the card is won unless the player was hit; out of time it is
// failed even with the player untouched.
TEST_F(Attack15Test, RunningOutOfTimeFailsTheCard) {
  // Only a beaten card with the player unhit is captured and pays the 500000 bonus. A time-out
  // fails it even at 0 hp, yet the break sound, the move on to attack 14 and the 15 items happen
  // either way.
  const struct {
    int32_t hp, time_left, player_hit;
    bool captured;
  } cases[] = {
      {0, 30, 0, true},
      {0, 30, 1, false},
      {800, 0, 0, false},
      {0, 0, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "hp " << c.hp << " time " << c.time_left << " hit " << c.player_hit);
    start_story(2, 0);
    engage(15);
    boss().capture_failed = c.player_hit;
    boss().bonus = 500000;
    in_pattern(2, 120);
    step();
    ASSERT_EQ(gs->bullet_count, 6);
    const auto score = gs->score;
    boss().hp = c.hp;
    boss().time_left = c.time_left;
    headless::clear_sound_events();
    step();
    EXPECT_EQ(boss().attack_no, 14);
    EXPECT_EQ(boss().capture_failed, c.captured ? 0 : 1);
    EXPECT_EQ(plays(se_gscb), c.captured ? 1 : 0);
    EXPECT_EQ(plays(se_break2), 1);
    EXPECT_EQ(gs->score - score, c.captured ? 500000 : 0);
    EXPECT_EQ(gs->bullet_count, 0);
    EXPECT_EQ(gs->item_count, 6 + 9) << "the cushions as score items, then eight score items and a power item";
    EXPECT_EQ(boss().phase, 0);
    EXPECT_EQ(boss().finished, 0);
  }
}

// Two Hard rings of six become the 12 items; practice adds no drops and finishes the run.
TEST_F(Attack15Test, PlayedInPracticeTheCardEndsTheRun) {
  start_practice(15, 3, 0);
  engage(15);
  in_pattern(3, 120);
  boss().hp = 0;
  headless::clear_sound_events();
  step();
  EXPECT_EQ(boss().finished, 1);
  EXPECT_EQ(plays(se_break), 1);
  EXPECT_EQ(gs->item_count, 12) << "no drops in practice";
}

// Whole game frames of a practice run on every difficulty: the card runs
// out of time after its 80 seconds, or is beaten once its hit points are low.
TEST_F(Attack15Test, PlaysThroughOnEveryDifficulty) {
  for (int difficulty = 1; difficulty <= 4; ++difficulty) {
    for (bool beaten : {false, true}) {
      SCOPED_TRACE(testing::Message() << "difficulty " << difficulty << (beaten ? " beaten" : " timed out"));
      start_practice(15, difficulty, 0);
      gs->automation.invincible = 1;
      release_all();
      size_t most = 0;
      int frames = 0, pattern_frames = 0;
      // The 6000-frame cap stops a card that never ends. Invincibility keeps the player from being
      // hit during the run.
      for (; frames < 6000 && boss().finished == 0; ++frames) {
        frame();
        // Steering while the card times out.
        if (!beaten) gs->input.pad_hold[gs->input.btn_left] = (frames / 200) % 2 == 0 ? frames % 200 + 1 : 0;
        most = std::max(most, bullets().size());
        pattern_frames += boss().phase == 1;
        // After 300 pattern frames, `min` brings the hit points down to at most 3 without ever
        // raising them.
        if (beaten && pattern_frames == 300) boss().hp = std::min(boss().hp, 3);
        if (beaten) {
          gs->input.pad_hold[gs->input.btn_shot] = frames + 1;
          gs->player_x = boss().x;  // under the boss, so that every shot hits
        }
      }
      EXPECT_EQ(boss().finished, 1);
      EXPECT_GT(most, 10u);
      if (beaten) {
        EXPECT_LT(frames, 1000);
      } else {
        // 80 seconds at 60 frames make 4800 frames, give or take the glide.
        EXPECT_NEAR(frames, 80 * 60, 70);
        EXPECT_EQ(boss().capture_failed, 1);
      }
    }
  }
}

}  // namespace
