// Attacks 2 and 3: the survival card of encircling pairs (the wait, the
// flight off the screen, the stages by time, the volleys and water rings,
// an end only by time) and the player's own card for each character (hit
// points, time and portrait, the cushion fans and roof tiles, the needle
// streams and the stages that join them), their drops in a story run and
// their history in practice.
#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "app/game_texts.h"
#include "attack_script_fixture.h"
#include "boss/attack_framework.h"
#include "boss/attack_kit.h"
#include "boss/attacks/attacks.h"
#include "save/save_file.h"
#include "save/save_layout.h"
#include "shooter/items.h"

namespace {

// ---- Attack 2 -----------------------------------------------------------------

class Attack02Test : public AttackScriptTest {
 protected:
  void SetUp() override {
    AttackScriptTest::SetUp();
    engage(2, 224, -200);
    gs->player_x = 224;
    gs->player_y = 300;
    use(1);
  }
  void use(int difficulty) {
    gs->difficulty = difficulty;
    params = attack_params(2, difficulty, 0);
  }
  // Off the screen in the survival phase, the first volley of `stage_mark` fired.
  void surviving(int difficulty, int32_t frame, int32_t time_left, int32_t stage_mark = 3) {
    use(difficulty);
    card_begun(3000, time_left);
    boss().x = 224;
    boss().y = -348;
    boss().bonus_frozen = 1;
    boss().phase = 2;
    boss().frame = frame;
    boss().work[0] = 0;
    boss().work[1] = stage_mark;
    boss().work[2] = boss().work[3] = 0;
    boss().work[4] = 1;
  }
  void step() { attack_02(*gs, boss(), params); }
  int pairs() { return count_image(shot(19, 5)); }
  int water() { return count_image(shot(19, 6)); }

  AttackParams params;
};

TEST_F(Attack02Test, TheBossWaitsDeclaresAndFliesOffTheTop) {
  for (int i = 0; i < 61; ++i) {
    step();
    ASSERT_EQ(boss().invulnerable, 1);
  }
  EXPECT_DOUBLE_EQ(boss().x, 224);
  EXPECT_DOUBLE_EQ(boss().y, 136);
  EXPECT_EQ(boss().begun, 0) << "the glide comes before the card";
  EXPECT_EQ(boss().hp, 0);
  EXPECT_EQ(boss().bonus_frozen, 1);

  boss().work[3] = 7;
  for (int i = 61; i < 120; ++i) step();
  EXPECT_EQ(boss().phase, 0);
  EXPECT_EQ(boss().attack_kind, 0);
  headless::clear_sound_events();
  step();  // the 121st frame
  EXPECT_EQ(boss().phase, 1);
  EXPECT_EQ(boss().frame, 0);
  EXPECT_EQ(boss().attack_kind, 1);
  EXPECT_EQ(boss().hp, 3000);
  EXPECT_EQ(boss().time_left, 65);
  EXPECT_EQ(boss().work[3], 0);
  EXPECT_EQ(headless::image_path(gs->backdrop_portrait), "GameData/img/enemy/boss/char/enemy5.png");
  EXPECT_EQ(played(), (std::vector<int>{se_usc}));

  boss().x = 200;  // the flight also brings it back to the centre line
  boss().work[4] = 1;
  for (int i = 0; i < 120; ++i) {
    step();
    ASSERT_EQ(boss().phase, 1);
    ASSERT_EQ(boss().invulnerable, 1);
  }
  step();
  EXPECT_EQ(boss().phase, 2);
  EXPECT_DOUBLE_EQ(boss().x, 224);
  EXPECT_DOUBLE_EQ(boss().y, 136 - 484);
  EXPECT_EQ(boss().invulnerable, 0);
  EXPECT_EQ(boss().move_state, 0);
  EXPECT_EQ(boss().work[1], 0);
  EXPECT_EQ(boss().work[2], 0);
  EXPECT_EQ(boss().work[4], 0);
  EXPECT_EQ(boss().bonus_frozen, 1);
  EXPECT_TRUE(bullets().empty());
}

// Before the survival phase the card's clock has not been set (or has just
// been): only the survival phase tests the end, and only on time.
TEST_F(Attack02Test, TheEndTestRunsOnlyInTheSurvivalPhaseAndOnlyOnTime) {
  const struct {
    int32_t phase, hp, time_left;
    bool ends;
  } cases[] = {
      {0, 0, -3, false}, {1, 3000, 0, false}, {2, 3000, 1, false},
      {2, 0, 30, false}, {2, -50, 1, false},  {2, 3000, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "phase " << c.phase << " hp " << c.hp << " time " << c.time_left);
    engage(2, 224, 136);
    boss().finished = 0;
    surviving(2, 10, c.time_left);
    boss().phase = c.phase;
    boss().hp = c.hp;
    if (c.phase == 0) boss().attack_kind = boss().begun = 0;
    step();
    EXPECT_EQ(boss().attack_no, c.ends ? 1 : 2);
  }
}

TEST_F(Attack02Test, TheFirstFrameChargesAndNothingFiresFor181Frames) {
  surviving(4, 0, 62, 0);
  boss().work[4] = 0;
  headless::clear_sound_events();
  step();
  EXPECT_EQ(played(), (std::vector<int>{se_concentrate2}));
  EXPECT_EQ(boss().pattern_mark, 2);
  EXPECT_EQ(boss().work[4], 1);
  while (boss().frame <= 180) {
    step();
    ASSERT_TRUE(bullets().empty()) << "frame " << boss().frame;
  }
  // Lunatic fires every 45 frames: 225 is the first volley.
  while (boss().frame < 225) step();
  step();
  EXPECT_EQ(pairs(), 6);
}

// The stage follows the time left; a volley has two bullets at each of its
// positions, twice that below 10 seconds; water rings join in stage 3.
TEST_F(Attack02Test, VolleysOfEachStageOnEveryDifficulty) {
  const struct {
    int difficulty;
    int32_t time_left, frame;
    int pairs, water;
  } cases[] = {
      // Easy: stage 1 every 60 frames with 2 positions; then every 45 with 3;
      // water rings of 2 every 150.
      {1, 41, 240, 4, 0},
      {1, 50, 225, 0, 0},
      {1, 40, 225, 6, 0},
      {1, 21, 240, 0, 0},
      {1, 20, 450, 6, 2},
      {1, 10, 300, 0, 2},
      {1, 9, 450, 12, 2},
      {1, 1, 315, 12, 0},
      // Normal: 3 positions, then 4; water rings of 4 every 150.
      {2, 60, 300, 6, 0},
      {2, 30, 315, 8, 0},
      {2, 20, 450, 8, 4},
      {2, 5, 450, 16, 4},
      // Hard: the same counts; water every 120.
      {3, 45, 360, 6, 0},
      {3, 25, 360, 8, 0},
      {3, 15, 360, 8, 4},
      {3, 3, 240, 0, 4},
      // Lunatic: stage 1 every 45 with 3, then every 30 with 4; water every 90.
      {4, 41, 225, 6, 0},
      {4, 40, 210, 8, 0},
      {4, 20, 270, 8, 4},
      {4, 10, 270, 8, 4},
      {4, 9, 270, 16, 4},
      {4, 9, 240, 16, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty << " time " << c.time_left << " frame "
                                    << c.frame);
    surviving(c.difficulty, c.frame, c.time_left);
    step();
    EXPECT_EQ(pairs(), c.pairs);
    EXPECT_EQ(water(), c.water);
    EXPECT_EQ(plays(se_water), c.water > 0 ? 1 : 0);
    EXPECT_EQ(boss().frame, c.frame + 1);
    clear_bullets();
  }
}

// Each pair starts P1 from the player on the turned ring and flies back past
// the player P2 degrees either side of straight through.
TEST_F(Attack02Test, PairsStartOnTheRingAndFlyBackPastThePlayer) {
  const struct {
    int difficulty;
    int32_t time_left;
    int positions;
    double half_angle;
    bool second_ring;
  } cases[] = {
      {1, 50, 2, 30, false},
      {2, 50, 3, 30, false},
      {3, 30, 4, 15, false},
      {4, 8, 4, 15, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty);
    surviving(c.difficulty, 360, c.time_left);
    boss().work[2] = 0.3;
    boss().work[3] = 1.1;
    step();
    std::vector<Placed> expected;
    std::vector<double> turns = {0.3};
    if (c.second_ring) turns.push_back(1.1);
    for (double turn : turns) {
      for (int k = 0; k < c.positions; ++k) {
        const double a = turn + k * (360.0 / c.positions) * kDegToRad;
        const double x = 224 + 120 * std::cos(a), y = 300 + 120 * std::sin(a);
        const double back = a * 57.29577951 + 180;
        expected.push_back(placed(x, y, back - c.half_angle));
        expected.push_back(placed(x, y, back + c.half_angle));
      }
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(placed_bullets(shot(19, 5)), expected);
    for (const Bullet* b : bullets()) {
      if (b->images[0] != shot(19, 5)) continue;  // the water ring of the same frame
      EXPECT_EQ(b->behaviour, 19);
      EXPECT_EQ(b->blend, 1);
      EXPECT_EQ(b->vanish_colour, 5);
      EXPECT_EQ(b->speed, 6);
      EXPECT_EQ(b->speed_limit, 0);
      EXPECT_EQ(b->phase_length, 5);
      EXPECT_EQ(b->edge_mode, 1);
      EXPECT_EQ(b->hit_radius, 5);
      EXPECT_EQ(b->turn_rate, 0);
      EXPECT_EQ(b->accel, 0);
    }
    EXPECT_EQ(boss().work[0], 0);
    EXPECT_NEAR(boss().work[2], 0.3 + 15 * kDegToRad, 1e-9);
    EXPECT_NEAR(boss().work[3], c.second_ring ? 1.1 + 15 * kDegToRad : 1.1, 1e-9);
    clear_bullets();
  }
}

TEST_F(Attack02Test, TheRingTurns15DegreesFromOneVolleyToTheNext) {
  surviving(2, 240, 50);
  auto first_position = [&] {
    double lowest = 1e9;
    for (const Bullet* b : bullets())
      lowest = std::min(lowest, std::fmod(std::atan2(b->y - 300, b->x - 224) / kDegToRad + 360, 360));
    return lowest;
  };
  step();
  EXPECT_NEAR(first_position(), 0, 1e-6);
  clear_bullets();
  while (boss().frame < 300) step();
  step();
  EXPECT_NEAR(first_position(), 15, 1e-6);
  clear_bullets();
  while (boss().frame < 360) step();
  step();
  EXPECT_NEAR(first_position(), 30, 1e-6);
}

TEST_F(Attack02Test, WaterRingsCloseInOnThePlayer) {
  surviving(3, 240, 15);
  step();
  const std::vector<Bullet*> made = bullets();
  ASSERT_EQ(made.size(), 4u);
  EXPECT_EQ(played(), (std::vector<int>{se_water}));
  for (const Bullet* b : made) {
    EXPECT_NEAR(std::hypot(b->x - 224, b->y - 300), 200, 1e-6);
    const double out = std::atan2(b->y - 300, b->x - 224) / kDegToRad;
    EXPECT_NEAR(std::remainder(heading(b) - (out + 180), 360), 0, 1e-4) << "heading for the player";
    EXPECT_EQ(b->images[0], shot(19, 6));
    EXPECT_EQ(b->vanish_colour, 6);
    EXPECT_EQ(b->blend, 1);
    EXPECT_EQ(b->behaviour, 0);
    EXPECT_EQ(b->speed, 0);
    EXPECT_EQ(b->speed_limit, 4);
    EXPECT_EQ(b->accel, 0.1);
    EXPECT_EQ(b->phase_length, 15);
    EXPECT_EQ(b->edge_mode, 0);
    EXPECT_EQ(b->hit_radius, 5);
  }
}

// The stage mark plays the break sound at the first volley of each stage.
TEST_F(Attack02Test, TheFirstVolleyOfEachStageSoundsOnce) {
  const struct {
    int32_t mark_before, time_left, frame;
    int breaks;
    int32_t mark_after;
  } cases[] = {
      {0, 60, 240, 1, 1}, {1, 60, 240, 0, 1}, {0, 60, 250, 0, 0},  // not on a volley frame
      {1, 40, 225, 1, 2}, {2, 40, 225, 0, 2}, {2, 20, 225, 1, 3}, {3, 9, 225, 0, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "mark " << c.mark_before << " time " << c.time_left);
    surviving(1, c.frame, c.time_left, c.mark_before);
    headless::clear_sound_events();
    step();
    EXPECT_EQ(plays(se_break2), c.breaks);
    EXPECT_EQ(boss().work[1], c.mark_after);
    clear_bullets();
  }
}

TEST_F(Attack02Test, NothingMovesOrFiresWhileFrozen) {
  gs->paused = 1;
  step();
  EXPECT_EQ(boss().frame, 0);
  EXPECT_EQ(boss().y, -200);
  surviving(4, 270, 9);
  step();
  EXPECT_EQ(boss().frame, 270);
  EXPECT_TRUE(bullets().empty());
}

// A story run's card 9 ends on time: full power and a life for what remains.
TEST_F(Attack02Test, OutOfTimeInAStoryRunItDropsFullPowerAndALife) {
  surviving(2, 270, 30);
  step();
  const int cancelled = gs->bullet_count;
  ASSERT_EQ(cancelled, 8);
  boss().time_left = 0;
  headless::clear_sound_events();
  step();
  EXPECT_EQ(boss().attack_no, 1);
  EXPECT_EQ(boss().finished, 0);
  EXPECT_EQ(played(), (std::vector<int>{se_break2, se_gscb}));
  EXPECT_EQ(gs->bullet_count, 0);
  std::vector<std::tuple<int, double, double>> drops;
  int small = 0;
  for (const Item* it : items()) {
    if (it->kind == kItemSmallScore) {
      ++small;
    } else {
      drops.emplace_back(it->kind, it->x, it->y);
    }
  }
  std::sort(drops.begin(), drops.end());
  EXPECT_EQ(small, cancelled);
  EXPECT_EQ(drops, (std::vector<std::tuple<int, double, double>>{{kItemFullPower, 194, 240}, {kItemLife, 254, 240}}));
}

// Whole game frames: the card waits, flies off and survives to its time-out
// out of reach of the player's shots, its bonus kept whole; a practice run
// counts the challenge and, untouched, the capture in SpellP.svd.
TEST_F(Attack02Test, APracticeRunSurvivesToItsTimeOutOnEveryDifficulty) {
  const struct {
    int difficulty, character, challenge, capture;
  } cases[] = {{1, 0, 33, 73}, {2, 1, 114, 154}, {3, 0, 35, 75}, {4, 1, 116, 156}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty);
    int pattern_frames = 0;
    const Practice p = play_practice(2, c.difficulty, c.character, 5000, true, [&] {
      if (boss().phase != 2) return;
      ++pattern_frames;
      ASSERT_LT(boss().y, 0) << "off the screen";
      ASSERT_EQ(boss().hp, 3000) << "out of reach of the shots";
      ASSERT_EQ(boss().bonus, 11000000) << "the bonus never decays";
    });
    EXPECT_EQ(boss().finished, 1);
    EXPECT_GT(p.most_bullets, 20);
    EXPECT_NEAR(pattern_frames, 63 * 60, 60) << "the card's clock ran through the two seconds of flight";
    EXPECT_EQ(read_cell(kSpellPracticeFile, c.challenge), 1);
    EXPECT_EQ(read_cell(kSpellPracticeFile, c.capture), 1);
    EXPECT_EQ(read_cell(kSpellsFile, c.challenge), 0);
  }
}

// ---- Attack 3 -----------------------------------------------------------------

class Attack03Test : public AttackScriptTest {
 protected:
  void SetUp() override {
    AttackScriptTest::SetUp();
    engage(3, 224, -200);
    gs->player_x = 224;
    gs->player_y = 400;
    use(1, 0);
  }
  void use(int difficulty, int character) {
    gs->difficulty = difficulty;
    gs->character = character;
    params = attack_params(3, difficulty, character);
  }
  // In the pattern phase at `frame`.
  void in_cycle(int difficulty, int character, int32_t frame) {
    use(difficulty, character);
    card_begun(character == 0 ? 3500 : 5000, 60);
    boss().x = 224;
    boss().y = 200;
    boss().phase = 2;
    boss().frame = frame;
    for (double& w : boss().work) w = 0;
    boss().work[1] = 1;
    boss().work[3] = character == 1 ? 1 : 0;  // B past its first cycle
  }
  void step() { attack_03(*gs, boss(), params); }

  AttackParams params;
};

TEST_F(Attack03Test, HitPointsTimeAndPortraitByCharacter) {
  const struct {
    int character;
    int32_t hp, seconds;
    const char* portrait;
  } cases[] = {
      {0, 3500, 70, "GameData/img/player/char/kazamori3.png"},
      {1, 5000, 120, "GameData/img/player/char/rindou5.png"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "character " << c.character);
    start_story(2, c.character);
    engage(3, 224, -200);
    use(2, c.character);
    step();
    EXPECT_EQ(boss().attack_kind, 1);
    EXPECT_EQ(boss().hp, c.hp);
    EXPECT_EQ(boss().time_left, c.seconds);
    EXPECT_EQ(headless::image_path(gs->backdrop_portrait), c.portrait);
    EXPECT_STREQ(boss().spell_name, spell_name(gs->player_options.language, 3, 2, c.character));
    EXPECT_EQ(boss().invulnerable, 1);
    step();
    EXPECT_EQ(boss().begun, 1) << "declared once";
  }
}

// A glides to (224, 206) and B to (224, 191) in 180 frames; both show the back
// figure in a 301-frame prelude, untouchable, before the pattern.
TEST_F(Attack03Test, EntryAndPreludeByCharacter) {
  const struct {
    int character, difficulty;
    double y;
  } cases[] = {{0, 1, 206}, {0, 4, 206}, {1, 2, 191}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "character " << c.character << " difficulty " << c.difficulty);
    engage(3, 224, -200);
    attack_reset(boss());
    hide_back_figure(boss());
    for (double& w : boss().work) w = 9;
    use(c.difficulty, c.character);
    int frames = 0;
    while (boss().phase == 0 && frames < 300) {
      ASSERT_TRUE(frames == 0 || boss().invulnerable == 1);
      step();
      ++frames;
    }
    EXPECT_EQ(frames, 181);
    EXPECT_DOUBLE_EQ(boss().y, c.y);
    EXPECT_EQ(boss().invulnerable, 0);
    if (c.character == 0) {
      const double p1 = params.P[1];
      EXPECT_GE(boss().work[0], p1);
      EXPECT_LE(boss().work[0], p1 + 30);
      EXPECT_EQ(boss().work[4], 0);
    } else {
      EXPECT_GE(boss().work[0], 0);
      EXPECT_LE(boss().work[0], 360);
    }
    EXPECT_EQ(boss().work[1], 0);
    EXPECT_EQ(boss().work[2], 0);

    headless::clear_sound_events();
    frames = 0;
    while (boss().phase == 1 && frames < 400) {
      step();
      ++frames;
      if (frames == 1) {
        EXPECT_EQ(played(), (std::vector<int>{se_concentrate2}));
        EXPECT_EQ(boss().pattern_mark, 1);
      }
      if (boss().phase == 1) {
        ASSERT_EQ(boss().invulnerable, 1);
      }
      ASSERT_EQ(boss().figure_on, frames > 120 ? 1 : 0) << frames;
    }
    EXPECT_EQ(frames, 301);
    EXPECT_EQ(boss().figure_mode, 3);
    EXPECT_EQ(boss().frame, 0);
    EXPECT_EQ(boss().work[1], 0);
    EXPECT_EQ(boss().work[3], 0);
    EXPECT_TRUE(bullets().empty());
  }
}

// Frames 120 to 135: cushions every P0 frames, each turned by P3 from the
// last (the other way on the second side) and half a pixel faster.
TEST_F(Attack03Test, CushionFansOnEveryDifficulty) {
  const struct {
    int difficulty;
    int count;
    double turn;
  } cases[] = {{1, 6, 18}, {2, 6, 36}, {3, 8, 36}, {4, 16, 24}};
  for (const auto& c : cases) {
    for (int side : {0, 1}) {
      SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty << " side " << side);
      in_cycle(c.difficulty, 0, 100);
      boss().work[0] = 40;
      boss().work[2] = side;
      headless::clear_sound_events();
      while (boss().frame <= 135) step();
      std::vector<std::pair<double, double>> got;  // (speed, direction)
      for (const Bullet* b : bullets()) {
        got.emplace_back(b->speed, heading(b));
        EXPECT_EQ(b->images[0], gs->assets.img_bullet[29][0]);
        EXPECT_EQ(b->behaviour, 16);
        EXPECT_EQ(b->blend, 2);
        EXPECT_EQ(b->vanish_colour, 7);
        EXPECT_EQ(b->hit_radius, 16);
        EXPECT_EQ(b->phase_length, 10);
        EXPECT_EQ(b->edge_mode, 0);
      }
      std::sort(got.begin(), got.end());
      ASSERT_EQ(got.size(), static_cast<size_t>(c.count));
      for (int i = 0; i < c.count; ++i) {
        EXPECT_EQ(got[i].first, 1 + 0.5 * i);
        const double expected = 40 + (side == 0 ? 1 : -1) * c.turn * i;
        EXPECT_NEAR(std::remainder(got[i].second - expected, 360), 0, 1e-6);
      }
      EXPECT_EQ(plays(se_shot1), c.count);
      clear_bullets();
    }
  }
}

TEST_F(Attack03Test, RoofTilesFallFromTheTopAtFrame200) {
  const struct {
    int difficulty, tiles;
    double spacing;
  } cases[] = {{1, 3, 128}, {2, 4, 96}, {3, 5, 76.8}, {4, 6, 64}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty);
    in_cycle(c.difficulty, 0, 200);
    boss().pose = 3;
    step();
    EXPECT_EQ(played(), (std::vector<int>{se_don}));
    EXPECT_EQ(boss().pose, 0);
    std::vector<double> xs;
    for (const Bullet* b : bullets()) {
      xs.push_back(b->x);
      EXPECT_EQ(b->y, 16);
      EXPECT_NEAR(heading(b), 90, 1e-9);
      EXPECT_GE(b->speed, 3);
      EXPECT_LE(b->speed, 4.5);
      EXPECT_EQ(b->accel, 0.5);
      EXPECT_EQ(b->images[0], gs->assets.img_bullet[30][0]);
      EXPECT_EQ(b->vanish_colour, 9);
      EXPECT_EQ(b->blend, 2);
      EXPECT_EQ(b->hit_radius, 15);
    }
    std::sort(xs.begin(), xs.end());
    ASSERT_EQ(xs.size(), static_cast<size_t>(c.tiles));
    EXPECT_GE(xs[0], 32);
    EXPECT_LE(xs[0], 128);
    for (int i = 1; i < c.tiles; ++i) EXPECT_NEAR(xs[i] - xs[i - 1], c.spacing, 1e-9);
    clear_bullets();
  }
}

TEST_F(Attack03Test, TheBossDriftsFrom260AndTheNextCycleAimsAtTheOtherSide) {
  for (int side : {0, 1}) {
    in_cycle(2, 0, 259);
    boss().work[2] = side;
    step();
    EXPECT_EQ(boss().move_state, 0);
    step();
    EXPECT_EQ(boss().move_state, 1);
    for (int f = 261; f <= 320; ++f) step();
    EXPECT_EQ(boss().frame, 0);
    EXPECT_EQ(boss().move_state, 0);
    EXPECT_EQ(boss().work[2], 1 - side);
    const double low = 135 + (side == 0 ? 180 : 0);
    EXPECT_GE(boss().work[0], low);
    EXPECT_LE(boss().work[0], low + 30);
    EXPECT_EQ(boss().work[1], 0);
    headless::clear_sound_events();
    step();
    EXPECT_EQ(played(), (std::vector<int>{se_concentrate2})) << "every cycle charges anew";
    EXPECT_EQ(boss().pose, 3);
  }
}

// B: from the four points, two needles each until frame 120; then twelve,
// turned by the sweeps, that open until frame 240 and close until 360.
TEST_F(Attack03Test, NeedleStreamsOpenThenSweep) {
  const double px[4] = {-110, 110, -60, 60}, py[4] = {20, 20, -110, -110};
  in_cycle(2, 1, 0);
  boss().work[3] = 0;  // the first cycle
  boss().work[0] = 10;
  step();
  std::vector<Placed> expected;
  for (int k = 0; k < 4; ++k) {
    expected.push_back(placed(224 + px[k], 200 + py[k], 245));
    expected.push_back(placed(224 + px[k], 200 + py[k], 295));
  }
  std::sort(expected.begin(), expected.end());
  const int needle = shot(10, 5);
  EXPECT_EQ(placed_bullets(needle), expected);
  EXPECT_EQ(boss().invulnerable, 1);
  EXPECT_EQ(boss().work[0], 12.5);
  EXPECT_EQ(played(), (std::vector<int>{se_shot1}));
  clear_bullets();
  step();
  step();
  step();  // frame 3: a volley without the sound
  EXPECT_EQ(count_image(needle), 8);
  EXPECT_TRUE(played().empty());
  clear_bullets();

  const struct {
    int difficulty;
    int32_t frame;
    double w1_after, w2_after;
  } cases[] = {
      {2, 123, 2.4, 3.8},  // opening: +0.4 and +0.8
      {4, 240, 2.6, 4.0},  // +0.6 and +1.0 up to frame 240
      {3, 243, 1.5, 2.1},  // closing: -0.5 and -0.9
      {1, 357, 1.6, 2.2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "frame " << c.frame);
    in_cycle(c.difficulty, 1, c.frame);
    boss().work[3] = 0;  // no aimed cushions
    boss().work[0] = 100;
    boss().work[1] = 2;
    boss().work[2] = 3;
    boss().invulnerable = 1;
    step();
    const double sweep[4] = {-2, 2, 3, -3};
    std::vector<Placed> twelve;
    for (int k = 0; k < 4; ++k) {
      const double x = 224 + px[k], y = 200 + py[k];
      twelve.push_back(placed(x, y, 155 + sweep[k]));
      twelve.push_back(placed(x, y, 385 + sweep[k]));
      twelve.push_back(placed(x, y, 90 + sweep[k]));
    }
    std::sort(twelve.begin(), twelve.end());
    EXPECT_EQ(placed_bullets(needle), twelve);
    for (const Bullet* b : bullets()) {
      if (b->images[0] != needle) continue;
      EXPECT_EQ(b->speed, 8);
      EXPECT_EQ(b->blend, 1);
      EXPECT_EQ(b->vanish_colour, 5);
      EXPECT_EQ(b->edge_mode, 1);
      EXPECT_EQ(b->hit_radius, 4.25);
      EXPECT_EQ(b->phase_length, 5);
    }
    EXPECT_EQ(boss().invulnerable, 0);
    EXPECT_NEAR(boss().work[1], c.w1_after, 1e-9);
    EXPECT_NEAR(boss().work[2], c.w2_after, 1e-9);
    EXPECT_EQ(boss().pose, 1);
    clear_bullets();
  }
}

// What joins the needles, by hit points or, in the last 15 seconds, always.
TEST_F(Attack03Test, WhatFiresByHitPointsAndTime) {
  const struct {
    int difficulty;
    int32_t hp, time_left, frame;
    int bubbles, cushions, faces, leaves, stream, ring;
  } cases[] = {
      // Normal: cushions every 120, faces every 150, leaves every 4, stream every 8, rings every 30.
      {2, 5000, 100, 240, 2, 1, 0, 0, 0, 0},
      {2, 3750, 100, 300, 2, 0, 0, 0, 0, 0},
      {2, 3749, 100, 300, 2, 0, 1, 0, 0, 0},
      {2, 2499, 100, 300, 2, 0, 1, 4, 0, 0},
      {2, 1249, 100, 240, 2, 1, 0, 4, 1, 0},
      {2, 1249, 100, 250, 0, 0, 0, 0, 0, 0},
      {2, 5000, 14, 300, 2, 0, 1, 4, 0, 16},
      {2, 5000, 14, 240, 2, 1, 0, 4, 1, 16},
      {2, 5000, 15, 240, 2, 1, 0, 0, 0, 0},
      // Easy: cushions every 240, faces every 300, stream every 10.
      {1, 1000, 100, 240, 2, 1, 0, 4, 1, 0},
      {1, 1000, 100, 300, 2, 0, 1, 4, 1, 0},
      // Hard and Lunatic: three aimed cushions, stream every 5.
      {3, 5000, 100, 240, 2, 3, 0, 0, 0, 0},
      {4, 1000, 100, 125, 0, 0, 0, 0, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty << " hp " << c.hp << " time " << c.time_left
                                    << " frame " << c.frame);
    in_cycle(c.difficulty, 1, c.frame);
    boss().hp = c.hp;
    boss().time_left = c.time_left;
    step();
    const AssetSlots& a = gs->assets;
    EXPECT_EQ(count_image(shot(4, 7)), c.bubbles);
    EXPECT_EQ(count_image(a.img_bullet[29][0]), c.cushions);
    EXPECT_EQ(count_image(a.img_bullet[30][2]), c.faces);
    EXPECT_EQ(count_image(a.img_bullet[30][3]), c.leaves);
    EXPECT_EQ(count_image(shot(4, 8)), c.stream);
    EXPECT_EQ(count_image(shot(2, 0)), c.ring);
    clear_bullets();
  }
}

TEST_F(Attack03Test, WhatJoinsTheNeedlesIsAimedAndShapedAsDescribed) {
  in_cycle(3, 1, 240);
  boss().hp = 1000;
  boss().time_left = 10;
  boss().work[1] = 19.5;
  boss().work[2] = -30.9;
  boss().work[5] = 45;
  gs->player_x = 324;
  gs->player_y = 300;  // 45 degrees down-right of the boss
  step();
  const AssetSlots& a = gs->assets;
  std::vector<double> cushions, leaves;
  for (const Bullet* b : bullets()) {
    if (b->images[0] == a.img_bullet[29][0]) {
      cushions.push_back(std::round(heading(b)));
      EXPECT_EQ(b->speed, 2.25);
      EXPECT_EQ(b->spins, 1);
      EXPECT_EQ(b->spin_rate, 2);
      EXPECT_EQ(b->vanish_colour, 7);
      EXPECT_EQ(b->hit_radius, 16);
    } else if (b->images[0] == a.img_bullet[30][3]) {
      leaves.push_back(std::round(heading(b) * 10) / 10);
      EXPECT_EQ(b->speed, 8);
      EXPECT_EQ(b->hit_radius, 6);
      EXPECT_EQ(b->edge_mode, 1);
    } else if (b->images[0] == shot(4, 8)) {
      EXPECT_NEAR(heading(b), 45, 1e-9);
      EXPECT_EQ(b->speed, 2.5);
      EXPECT_EQ(b->spin_rate, 150);
      EXPECT_EQ(b->vanish_colour, 8);
    } else if (b->images[0] == shot(2, 0)) {
      EXPECT_EQ(b->speed, 3);
      EXPECT_EQ(b->x, 224);
      EXPECT_EQ(b->spin_rate, 150);
      EXPECT_EQ(b->vanish_colour, 0);
    } else if (b->images[0] == shot(4, 7)) {
      EXPECT_NEAR(heading(b), 90, 1e-9);
      EXPECT_GE(b->speed, 2);
      EXPECT_LE(b->speed, 4);
      EXPECT_TRUE((b->x >= 32 && b->x <= 128) || (b->x >= 320 && b->x <= 416));
      EXPECT_GE(b->y, 16);
      EXPECT_LE(b->y, 224);
    }
  }
  std::sort(cushions.begin(), cushions.end());
  EXPECT_EQ(cushions, (std::vector<double>{45, 105, 345}));
  std::sort(leaves.begin(), leaves.end());
  // The sweeps have moved on by this volley's step (+0.5 and +0.9, to 20 and
  // -30) before the leaves lean by a tenth of them.
  EXPECT_EQ(leaves, (std::vector<double>{87, 88, 92, 93}));
}

// work[4] counts the stages reached: each stage's first volley sounds only
// when the stage before it has been reached; the rings jump to the last.
TEST_F(Attack03Test, StageSoundsCountInOrder) {
  const struct {
    int32_t before, hp, time_left, frame;
    int breaks, ufos;
    int32_t after;
  } cases[] = {
      {0, 5000, 100, 240, 1, 0, 1},  // aimed cushions
      {1, 3000, 100, 300, 1, 0, 2},  // faces
      {2, 2000, 100, 244, 0, 1, 3},  // leaves
      {3, 1000, 100, 248, 1, 0, 4},  // bubble stream (the leaves' volley is silent)
      {4, 5000, 14, 270, 1, 0, 5},   // rings
      {1, 5000, 14, 270, 1, 0, 5},   // rings skip the marks between
      {0, 1000, 100, 300, 0, 0, 0},  // faces, leaves: their stage is not next
      {5, 1000, 14, 240, 0, 0, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "before " << c.before << " frame " << c.frame);
    in_cycle(2, 1, c.frame);
    boss().work[4] = c.before;
    boss().hp = c.hp;
    boss().time_left = c.time_left;
    headless::clear_sound_events();
    step();
    EXPECT_EQ(plays(se_break2), c.breaks);
    EXPECT_EQ(plays(se_ufo), c.ufos);
    EXPECT_EQ(boss().work[4], c.after);
    clear_bullets();
  }
}

TEST_F(Attack03Test, TheBubbleStreamSwingsFrom0To180AndBack) {
  for (int difficulty : {1, 2, 3}) {
    SCOPED_TRACE(testing::Message() << "difficulty " << difficulty);
    in_cycle(difficulty, 1, 0);
    boss().hp = 1000;
    boss().work[4] = 4;
    const double step_deg = params.P[5];
    std::vector<double> angles;
    const int volleys = static_cast<int>(2 * 180 / step_deg) + 2;
    for (int i = 0; i < volleys; ++i) {
      boss().frame = 240;  // a stream frame on every difficulty
      step();
      for (const Bullet* b : bullets())
        if (b->images[0] == shot(4, 8)) angles.push_back(std::round(heading(b)));
      clear_bullets();
    }
    std::vector<double> expected;
    for (double a = 0; a <= 180; a += step_deg) expected.push_back(a);
    for (double a = 180 - step_deg; a >= 0; a -= step_deg) expected.push_back(a);
    expected.push_back(step_deg);
    for (double& a : expected) a = std::fmod(a + 360, 360);
    EXPECT_EQ(angles, expected);
  }
}

// The first cycle runs from frame 0; later cycles loop over 121..360, with
// the aimed cushions.
TEST_F(Attack03Test, TheCycleLoopsFromFrame121AndAddsAimedCushions) {
  in_cycle(2, 1, 239);
  boss().work[3] = 0;
  step();
  step();  // frame 240
  EXPECT_EQ(count_image(gs->assets.img_bullet[29][0]), 0) << "not in the first cycle";
  for (int f = 241; f <= 360; ++f) step();
  EXPECT_EQ(boss().frame, 121);
  EXPECT_EQ(boss().work[3], 1);
  EXPECT_EQ(boss().work[1], 0);
  EXPECT_EQ(boss().work[2], 0);
  EXPECT_EQ(boss().move_state, 0);
  clear_bullets();
  while (boss().frame <= 240) step();
  EXPECT_EQ(count_image(gs->assets.img_bullet[29][0]), 1);
}

// A hit fails either card only in its pattern phase, also while frozen.
TEST_F(Attack03Test, AHitFailsTheCardOnlyInItsPatternPhase) {
  const struct {
    int32_t attack, phase;
    int character;
    bool fails;
  } cases[] = {
      {2, 0, 0, false}, {2, 1, 0, false}, {2, 2, 0, true}, {3, 0, 0, false},
      {3, 1, 0, false}, {3, 1, 1, false}, {3, 2, 0, true}, {3, 2, 1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "attack " << c.attack << " phase " << c.phase);
    in_cycle(2, c.character, 7);
    boss().attack_no = c.attack;
    boss().phase = c.phase;
    boss().capture_failed = 0;
    gs->player_state = kPlayerHit;
    gs->paused = 1;
    (c.attack == 2 ? attack_02 : attack_03)(*gs, boss(), params);
    EXPECT_EQ(boss().capture_failed, c.fails ? 1 : 0);
    gs->paused = 0;
    gs->player_state = kPlayerNormal;
  }
}

TEST_F(Attack03Test, NothingMovesOrFiresWhileFrozen) {
  for (int character : {0, 1}) {
    in_cycle(4, character, 120);
    gs->paused = 1;
    step();
    EXPECT_EQ(boss().frame, 120);
    EXPECT_TRUE(bullets().empty());
    gs->paused = 0;
  }
}

// Beaten in a story run: 50 score items over the square around the boss, and
// the boss stands in its plain pose.
TEST_F(Attack03Test, BeatenInAStoryRunItScattersFiftyScoreItems) {
  for (int character : {0, 1}) {
    SCOPED_TRACE(testing::Message() << "character " << character);
    engage(3, 224, 200);
    in_cycle(3, character, 129);
    step();
    step();
    const int cancelled = gs->bullet_count;
    boss().hp = 0;
    headless::clear_sound_events();
    step();
    EXPECT_EQ(boss().attack_no, 2);
    EXPECT_EQ(boss().pose, 0);
    EXPECT_EQ(plays(se_break2), 1);
    int score_items = 0, small = 0;
    for (const Item* it : items()) {
      if (it->kind == kItemSmallScore) {
        ++small;
        continue;
      }
      ASSERT_EQ(it->kind, kItemScore);
      ++score_items;
      EXPECT_GE(it->x, boss().x - 45);
      EXPECT_LE(it->x, boss().x + 45);
      EXPECT_GE(it->y, boss().y - 45);
      EXPECT_LE(it->y, boss().y + 45);
    }
    EXPECT_EQ(score_items, 50);
    EXPECT_GT(cancelled, 0);
    EXPECT_EQ(small, cancelled);
    clear_bullets();
  }
}

// Whole game frames in practice: the card plays on every difficulty for each
// character, ends on time, or on hit points once they are low, and keeps its
// challenge and capture in SpellP.svd.
TEST_F(Attack03Test, PracticeRunsEndOnTimeOrOnHitPoints) {
  const struct {
    int difficulty, character;
    bool beaten;
    int challenge, capture;
  } cases[] = {
      {1, 0, false, 29, 69},  {2, 0, true, 30, 70},    {3, 0, true, 31, 71},   {4, 0, false, 32, 72},
      {1, 1, true, 109, 149}, {2, 1, false, 110, 150}, {3, 1, true, 111, 151}, {4, 1, true, 112, 152},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty << " character " << c.character);
    const int seconds = c.character == 0 ? 70 : 120;
    bool lowered = false;
    const Practice p = play_practice(3, c.difficulty, c.character, seconds * 60 + 200, c.beaten, [&] {
      if (!c.beaten) {
        gs->player_x = 60;  // out of the way of B's option beams
      } else if (!lowered && boss().phase == 2 && boss().frame == 200) {
        boss().hp = 30;  // once the pattern has run for a while
        lowered = true;
      }
    });
    EXPECT_EQ(boss().finished, 1);
    EXPECT_GT(p.most_bullets, 10);
    if (c.beaten) {
      EXPECT_LT(p.frames, (3 + 5 + 10) * 60);
    } else {
      EXPECT_NEAR(p.frames, seconds * 60, 90);
    }
    EXPECT_EQ(read_cell(kSpellPracticeFile, c.challenge), 1);
    EXPECT_EQ(read_cell(kSpellPracticeFile, c.capture), 1);
  }
}

}  // namespace
