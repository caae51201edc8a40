// Attacks 6 and 7. The turning squares: the entry, the show with the back
// figure, the bullets of every wave on every difficulty, the emitter ring
// that widens wave by wave and starts again a quarter turn further on, the
// turn in place and the launch, the end. The hidden boss: the declaration and
// entry, the hiding with its orb and star, the side streams and the order of
// their draws, the push and its bounds, the star that shows the push, the
// jumps, the capture test and the end that brings the boss back. Both are
// also played through whole game frames.
#include <algorithm>
#include <cmath>
#include <compare>
#include <functional>
#include <vector>

#include "app/game_texts.h"
#include "boss/attack_framework.h"
#include "boss/attack_kit.h"
#include "boss/attack_params.h"
#include "boss/attack_step.h"
#include "boss/attack_table.h"
#include "boss/attacks/attacks.h"
#include "boss_fixture.h"
#include "shooter/bullet_motion.h"
#include "shooter/item.h"
#include "shooter/run.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

class HiddenSquaresTest : public BossTest {
 protected:
  // One frame of every live bullet, as the game update runs it.
  void move_bullets() {
    for (Bullet* b : bullets()) bullet_update(*gs, *b);
  }
  // Whole game frames until `done` holds; the frames it took, or -1.
  int frames_until(const std::function<bool()>& done, int limit) {
    for (int n = 1; n <= limit; ++n) {
      frame();
      most_bullets = std::max(most_bullets, bullets().size());
      if (done()) return n;
    }
    return -1;
  }
  std::vector<Bullet*> of_behaviour(int32_t key) {
    std::vector<Bullet*> out;
    for (Bullet* b : bullets())
      if (b->behaviour == key) out.push_back(b);
    return out;
  }
  // The live bullet standing on (x, y), if any.
  Bullet* bullet_at(double x, double y) {
    for (Bullet* b : bullets())
      if (std::abs(b->x - x) < 1e-6 && std::abs(b->y - y) < 1e-6) return b;
    return nullptr;
  }
  int items_of_kind(int32_t kind) {
    int n = 0;
    for (Item* it : items()) n += it->kind == kind && it->homing == 0;
    return n;
  }

  AttackParams params;
  size_t most_bullets = 0;
};

// --- Attack 6, the turning squares ------------------------------------------------

class Attack06Test : public HiddenSquaresTest {
 protected:
  void SetUp() override {
    HiddenSquaresTest::SetUp();
    engage(6);
  }
  // The attack in its cycle at `frame`, the boss above the centre, the ring
  // at its smallest with angle `ring_angle` (radians).
  void in_cycle(int difficulty, int32_t frame, double ring_angle = 0.5, int32_t turn_back = 0) {
    gs->difficulty = difficulty;
    params = attack_params(6, difficulty, 0);
    boss().attack_kind = kNonSpell;
    boss().hp = boss().hp_max = 2100;
    boss().body_radius = boss().shot_radius = 54;
    boss().time_left = 40;
    boss().begun = 1;
    boss().phase = 2;
    boss().frame = frame;
    boss().x = 224;
    boss().y = 206;
    boss().work[0] = ring_angle;
    boss().work[1] = 1;
    boss().work[2] = turn_back;
    boss().work[5] = 50;
    boss().work[6] = 0;
    boss().work[7] = 0;
  }
  void step() { attack_06(*gs, boss(), params); }
};

TEST_F(Attack06Test, TheBossGlidesAboveTheCentreWhileInvulnerable) {
  params = attack_params(6, 2, 0);
  for (double& w : boss().work) w = 7.25;  // left over from the attack before
  step();
  EXPECT_EQ(boss().attack_kind, kNonSpell);
  EXPECT_EQ(boss().hp, 2100);
  EXPECT_EQ(boss().hp, attack_hp(6, 0));
  EXPECT_EQ(boss().time_left, attack_seconds(6, 0, false));
  EXPECT_EQ(boss().body_radius, 54);
  EXPECT_EQ(boss().shot_radius, 54);
  EXPECT_EQ(boss().invulnerable, 1);
  int steps = 1;
  while (boss().phase == 0 && steps < 300) {
    EXPECT_EQ(boss().invulnerable, 1);
    step();
    ++steps;
  }
  EXPECT_EQ(steps, 121) << "on the spot after 120 frames of gliding";
  EXPECT_EQ(boss().phase, 1);
  EXPECT_NEAR(boss().x, 224, 1e-9);
  EXPECT_NEAR(boss().y, 206, 1e-9);
  EXPECT_EQ(boss().invulnerable, 0);
  EXPECT_EQ(boss().move_state, 0);
  const double degrees = boss().work[0] / kRad;
  EXPECT_NEAR(degrees, std::round(degrees), 1e-9) << "a whole number of degrees, in radians";
  EXPECT_GE(boss().work[0], 0);
  EXPECT_LE(boss().work[0], 360 * kRad);
  for (int slot : {1, 2, 3, 4, 6, 7}) EXPECT_EQ(boss().work[slot], 0) << "work[" << slot << "]";
  EXPECT_EQ(boss().work[5], 50);
  EXPECT_TRUE(bullets().empty());
}

TEST_F(Attack06Test, TheShowRaisesTheBackFigureWhileTheBossIsUntouchable) {
  const int modes[] = {1, 2, 3, 3};
  for (int difficulty = 1; difficulty <= 4; ++difficulty) {
    SCOPED_TRACE(testing::Message() << "difficulty " << difficulty);
    engage(6);
    in_cycle(difficulty, 0);
    boss().phase = 1;
    boss().work[1] = 0;
    boss().work[5] = 130;
    boss().work[7] = 270;
    hide_back_figure(boss());
    headless::clear_sound_events();
    step();
    EXPECT_EQ(played(), (std::vector<int>{se_concentrate2}));
    EXPECT_EQ(boss().pattern_mark, 1);
    EXPECT_EQ(boss().invulnerable, 1);
    while (boss().frame < 120) step();
    EXPECT_EQ(boss().figure_on, 0);
    step();
    EXPECT_EQ(boss().figure_on, 1);
    EXPECT_EQ(boss().figure_mode, modes[difficulty - 1]);
    while (boss().frame < 300) {
      step();
      ASSERT_EQ(boss().phase, 1);
      EXPECT_EQ(boss().invulnerable, 1);
    }
    step();  // the show's last frame, 300
    EXPECT_EQ(boss().phase, 2);
    EXPECT_EQ(boss().frame, 0);
    EXPECT_EQ(boss().invulnerable, 0);
    EXPECT_EQ(boss().work[1], 0) << "the cycle charges up again";
    EXPECT_EQ(boss().work[5], 50);
    EXPECT_EQ(boss().work[7], 0);
    EXPECT_TRUE(bullets().empty());
  }
}

// One wave from a ring angle of 0.5 radians: P0 emitter points on a circle
// of 50 pixels, each with four bullets 10 pixels out at right angles.
TEST_F(Attack06Test, EveryWaveOnEveryDifficulty) {
  const struct {
    int difficulty;
    int points;
    double turn;
  } cases[] = {{1, 6, 30}, {2, 10, 72}, {3, 15, 72}, {4, 20, 72}};
  const int cells[4] = {0, 2, 3, 5};
  for (const auto& c : cases) {
    for (int32_t turn_back : {0, 1}) {
      SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty << " turn back " << turn_back);
      start_run(0);
      engage(6);
      in_cycle(c.difficulty, 60, 0.5, turn_back);
      headless::clear_sound_events();
      step();
      EXPECT_EQ(played(), (std::vector<int>{se_shot1}));
      ASSERT_EQ(bullets().size(), static_cast<size_t>(4 * c.points));
      for (int j = 0; j < c.points; ++j) {
        const double a = j * (360.0 / c.points) * kRad + 0.5;
        const double ex = 224 + 50 * std::cos(a), ey = 206 + 50 * std::sin(a);
        for (int q = 0; q < 4; ++q) {
          SCOPED_TRACE(testing::Message() << "point " << j << " bullet " << q);
          const Bullet* at = bullet_at(ex + 10 * std::cos(0.5 + q * kPi / 2), ey + 10 * std::sin(0.5 + q * kPi / 2));
          ASSERT_NE(at, nullptr);
          const Bullet& b = *at;
          // The ring angle in radians is added to the degrees unconverted.
          EXPECT_NEAR(b.angle, (90 * q + 0.5) * kRad, 1e-9);
          EXPECT_EQ(b.images[0], gs->assets.img_bullet[16][cells[q]]);
          EXPECT_EQ(b.vanish_colour, cells[q]);
          EXPECT_EQ(b.blend, 1);
          EXPECT_EQ(b.spins, 0);
          EXPECT_EQ(b.behaviour, 5);
          EXPECT_EQ(b.speed, 2.5);
          EXPECT_EQ(b.speed_limit, 0);
          EXPECT_EQ(b.turn_limit, 0);
          EXPECT_EQ(b.phase_length, 10);
          EXPECT_NEAR(b.turn_rate, 3 * kRad, 1e-12);
          EXPECT_EQ(b.accel, 0);
          EXPECT_EQ(b.edge_mode, 0);
          EXPECT_EQ(b.hit_radius, 2.5);
        }
      }
      // The table's turn is added to the radian angle as it stands.
      EXPECT_DOUBLE_EQ(boss().work[0], turn_back == 0 ? 0.5 + c.turn : 0.5 - c.turn);
      EXPECT_EQ(boss().work[5], 70);
      EXPECT_EQ(boss().work[6], 0);
      const double last = (c.points - 1) * (360.0 / c.points) * kRad + 0.5;
      EXPECT_NEAR(boss().work[3], 224 + 50 * std::cos(last), 1e-6) << "the last emitter point is kept";
      EXPECT_NEAR(boss().work[4], 206 + 50 * std::sin(last), 1e-6);
    }
  }
}

// The ring widens by 20 pixels a wave (50 to 170 over the seven waves) and
// starts again at 50 in the next cycle, whose bullets fly a quarter turn
// further on and whose ring turns the other way.
TEST_F(Attack06Test, TheRingWidensEachWaveAndTheNextCycleFliesAQuarterTurnOn) {
  in_cycle(2, 0, 0.5);
  boss().work[1] = 0;
  std::vector<double> radii, ring_angles;
  for (int n = 0; n < 421; ++n) {
    const double ring_angle = boss().work[0];
    const int32_t f = boss().frame;
    step();
    if (seven_wave_at(f) < 0) continue;
    radii.push_back(std::lround(std::hypot(boss().work[3] - boss().x, boss().work[4] - boss().y)));
    ring_angles.push_back(ring_angle);
  }
  EXPECT_EQ(radii, (std::vector<double>{50, 70, 90, 110, 130, 150, 170}));
  for (size_t k = 1; k < ring_angles.size(); ++k) EXPECT_DOUBLE_EQ(ring_angles[k] - ring_angles[k - 1], 72);

  // The cycle is over: a new ring, the other way round, a quarter turn on.
  EXPECT_EQ(boss().frame, 0);
  EXPECT_EQ(boss().move_state, 0);
  EXPECT_EQ(boss().work[1], 0);
  EXPECT_EQ(boss().work[2], 1);
  EXPECT_EQ(boss().bullet_signal, 0);
  EXPECT_EQ(boss().work[5], 50);
  EXPECT_EQ(boss().work[6], 0);
  EXPECT_EQ(boss().work[7], 90);
  const double degrees = boss().work[0] / kRad;
  EXPECT_NEAR(degrees, std::round(degrees), 1e-9);

  cancel_bullets(*gs);
  const double ring_angle = 1.25;
  boss().work[0] = ring_angle;
  boss().frame = 60;
  headless::clear_sound_events();
  step();
  EXPECT_EQ(played(), (std::vector<int>{se_concentrate1, se_shot1})) << "the new cycle charges up first";
  // Every point throws the same four directions, each a quarter turn on.
  std::vector<long> directions;
  for (const Bullet* b : bullets()) directions.push_back(std::lround(b->angle / kRad - ring_angle));
  std::sort(directions.begin(), directions.end());
  std::vector<long> want;
  for (long d : {90, 180, 270, 360}) want.insert(want.end(), 10, d);
  EXPECT_EQ(directions, want);
  EXPECT_NEAR(std::hypot(boss().work[3] - 224, boss().work[4] - 206), 50, 1e-9);
  EXPECT_DOUBLE_EQ(boss().work[0], ring_angle - 72);
}

TEST_F(Attack06Test, TheSignalsTurnTheSquaresInPlaceThenLaunchThem) {
  const struct {
    int32_t frame;
    int32_t before, signal;
    std::vector<int> sounds;
  } cases[] = {
      {159, 0, 0, {}}, {160, 0, 1, {se_vun2}}, {179, 1, 1, {}}, {180, 1, 2, {se_syan}}, {420, 2, 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "frame " << c.frame);
    in_cycle(3, c.frame);
    boss().bullet_signal = c.before;
    boss().pose = 1;
    headless::clear_sound_events();
    step();
    EXPECT_EQ(boss().bullet_signal, c.signal);
    EXPECT_EQ(played(), c.sounds);
    EXPECT_EQ(boss().pose, c.frame == 180 ? 0 : 1);
  }

  // The squares of the first wave stand and turn 3 degrees a frame for the
  // 20 frames of signal 1, then fly off.
  in_cycle(4, 60);
  step();
  const std::vector<Bullet*> made = bullets();
  ASSERT_EQ(made.size(), 80u);
  const Bullet& b = *made[0];
  const double x = b.x, y = b.y, angle = b.angle;
  while (boss().frame <= 180) {
    move_bullets();
    step();
  }
  move_bullets();  // the frame in which the launch is heard
  EXPECT_EQ(b.x, x);
  EXPECT_EQ(b.y, y);
  EXPECT_NEAR(b.angle - angle, 60 * kRad, 1e-9);
  move_bullets();
  EXPECT_NEAR(std::hypot(b.x - x, b.y - y), 2.5, 1e-9);
}

TEST_F(Attack06Test, NothingAdvancesWhileFrozen) {
  for (int32_t phase : {0, 1, 2}) {
    SCOPED_TRACE(testing::Message() << "phase " << phase);
    in_cycle(4, 60);
    boss().phase = phase;
    boss().begun = phase == 0 ? 0 : 1;
    boss().move_state = 0;
    gs->paused = 1;
    headless::clear_sound_events();
    step();
    EXPECT_EQ(boss().frame, 60);
    EXPECT_EQ(boss().phase, phase);
    EXPECT_EQ(boss().x, 224);
    EXPECT_EQ(boss().y, 206);
    EXPECT_TRUE(bullets().empty());
    EXPECT_TRUE(played().empty());
    gs->paused = 0;
  }
}

TEST_F(Attack06Test, BeatenOrOutOfTimeItTurnsItsBulletsIntoScoreItems) {
  const struct { int32_t hp, time_left; } cases[] = {{0, 20}, {900, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "hp " << c.hp << " time " << c.time_left);
    start_story(2, 0);
    engage(6);
    in_cycle(1, 60);
    step();
    ASSERT_EQ(gs->bullet_count, 24);
    boss().bullet_signal = 2;
    boss().hp = c.hp;
    boss().time_left = c.time_left;
    headless::clear_sound_events();
    step();
    EXPECT_EQ(boss().attack_no, 5);
    EXPECT_EQ(played(), (std::vector<int>{se_break2}));
    EXPECT_EQ(gs->bullet_count, 0);
    EXPECT_EQ(gs->item_count, 24) << "no drops besides the cancelled bullets";
    EXPECT_EQ(boss().bullet_signal, 0);
    EXPECT_EQ(boss().phase, 0);
  }
}

// Whole game frames of a story run from attack 6: it ends 40 seconds after
// it begins, or sooner when shot down once its hit points are low.
TEST_F(Attack06Test, PlaysThroughWholeFramesOnEveryDifficulty) {
  for (int difficulty = 1; difficulty <= 4; ++difficulty) {
    for (bool beaten : {false, true}) {
      SCOPED_TRACE(testing::Message() << "difficulty " << difficulty << (beaten ? " beaten" : " timed out"));
      release_all();
      gs->automation.story_first_attack = 6;
      start_story(difficulty, 0);
      gs->automation.invincible = 1;
      most_bullets = 0;
      ASSERT_GT(frames_until([&] { return boss().attack_no == 6 && boss().begun == 1; }, 200), 0);
      if (beaten) {
        ASSERT_GT(frames_until([&] { return boss().phase == 2 && boss().frame == 200; }, 700), 0);
        boss().hp = 30;
        hold(gs->input.btn_shot, 1000);
      }
      const int to_end = frames_until([&] { return boss().attack_no != 6; }, 2600);
      EXPECT_EQ(boss().attack_no, 5);
      if (beaten) {
        EXPECT_GT(to_end, 0);
        EXPECT_LT(to_end, 600);
      } else {
        EXPECT_NEAR(to_end, 60 * 39 + 1, 1) << "40 seconds from the start of the attack, the first tick counting";
      }
      EXPECT_GT(most_bullets, 20u);
    }
  }
}

// --- Attack 7, the hidden boss ----------------------------------------------------

class Attack07Test : public HiddenSquaresTest {
 protected:
  void SetUp() override {
    HiddenSquaresTest::SetUp();
    engage(7);
  }
  // The card in its pattern at `frame`, the boss in place, the push pointing
  // at `push_angle`, the player low in the middle.
  void in_pattern(int difficulty, int32_t frame, int32_t push_angle = 0) {
    gs->difficulty = difficulty;
    params = attack_params(7, difficulty, 0);
    boss().attack_kind = kSpellCard;
    boss().hp = boss().hp_max = 2500;
    boss().body_radius = boss().shot_radius = 54;
    boss().time_left = 70;
    boss().begun = 1;
    boss().phase = 1;
    boss().frame = frame;
    boss().x = 224;
    boss().y = 136;
    boss().work[1] = 1;
    gs->push_angle = push_angle;
    gs->player_x = 224;
    gs->player_y = 400;
  }
  void step() { attack_07(*gs, boss(), params); }
};

TEST_F(Attack07Test, TheCardIsDeclaredAsTheBackFigureGoesAndTheBossGlidesIntoPlace) {
  for (int difficulty = 1; difficulty <= 4; ++difficulty) {
    SCOPED_TRACE(testing::Message() << "difficulty " << difficulty);
    start_story(difficulty, 0);
    engage(7);
    params = attack_params(7, difficulty, 0);
    boss().figure_on = 1;
    boss().figure_ticks = 40;
    boss().figure_mode = 3;
    // Only the arrival draws: the base angle, then the push direction.
    sys_srand(77);
    const int32_t base = sys_rand(360);
    const int32_t push = sys_rand(360);
    sys_srand(77);
    step();
    EXPECT_EQ(played(), (std::vector<int>{se_usc}));
    EXPECT_EQ(boss().attack_kind, kSpellCard);
    EXPECT_EQ(boss().hp, 2500);
    EXPECT_EQ(boss().time_left, 70);
    EXPECT_STREQ(boss().spell_name, spell_name(gs->player_options.language, 7, difficulty, 0));
    EXPECT_EQ(boss().figure_on, 0);
    EXPECT_EQ(boss().figure_ticks, 0);
    EXPECT_EQ(boss().figure_mode, 0);
    int steps = 1;
    while (boss().phase == 0 && steps < 400) {
      EXPECT_EQ(boss().invulnerable, 1);
      step();
      ++steps;
    }
    EXPECT_EQ(steps, 181) << "on the spot after 180 frames of gliding";
    EXPECT_EQ(boss().phase, 1);
    EXPECT_NEAR(boss().x, 224, 1e-9);
    EXPECT_NEAR(boss().y, 136, 1e-9);
    EXPECT_EQ(boss().invulnerable, 0);
    EXPECT_EQ(boss().move_state, 0);
    EXPECT_EQ(boss().work[0], base);
    EXPECT_EQ(gs->push_angle, push);
    EXPECT_EQ(boss().work[1], 0);
    EXPECT_EQ(boss().work[2], 0);
    EXPECT_EQ(boss().frame, 0);
  }
}

TEST_F(Attack07Test, TheFirstPatternFrameChargesUp) {
  in_pattern(2, 1);
  boss().work[1] = 0;
  headless::clear_sound_events();
  step();
  EXPECT_EQ(played(), (std::vector<int>{se_concentrate2}));
  EXPECT_EQ(boss().pattern_mark, 2);
  EXPECT_EQ(boss().work[1], 1);
}

// At frame 120 the boss hides; from Hard up a red orb marks the centre, a
// second charge follows at 180 and the yellow star at 240.
TEST_F(Attack07Test, TheBossHidesWithAnOrbAndAStarFromHardUp) {
  for (int difficulty = 1; difficulty <= 4; ++difficulty) {
    SCOPED_TRACE(testing::Message() << "difficulty " << difficulty);
    const bool hard = difficulty >= 3;
    start_run(0);
    engage(7);
    in_pattern(difficulty, 119);
    step();
    EXPECT_EQ(gs->boss_hidden, 0);
    headless::clear_sound_events();
    step();
    EXPECT_EQ(gs->boss_hidden, 1);
    EXPECT_EQ(played(), (std::vector<int>{se_vun1}));
    const std::vector<Bullet*> orbs = of_behaviour(0);
    ASSERT_EQ(orbs.size(), hard ? 1u : 0u);
    if (hard) {
      const Bullet& orb = *orbs[0];
      EXPECT_EQ(orb.tint_r, 255);
      EXPECT_EQ(orb.tint_g, 128);
      EXPECT_EQ(orb.tint_b, 128);
      EXPECT_EQ(orb.images[0], gs->assets.img_bullet[5][8]);
      EXPECT_EQ(orb.blend, 2);
      EXPECT_EQ(orb.spins, 1);
      EXPECT_EQ(orb.spin_rate, 150);
      EXPECT_EQ(orb.behaviour, 0);
      EXPECT_EQ(orb.vanish_colour, 0);
      EXPECT_EQ(orb.x, 224);
      EXPECT_EQ(orb.y, 240);
      EXPECT_EQ(orb.speed, 0);
      EXPECT_EQ(orb.phase_length, 30);
      EXPECT_EQ(orb.edge_mode, 1);
      EXPECT_EQ(orb.hit_radius, 15);
    }

    boss().frame = 180;
    boss().pattern_mark = 2;
    headless::clear_sound_events();
    step();
    EXPECT_EQ(played(), hard ? std::vector<int>{se_concentrate1} : std::vector<int>{});
    EXPECT_EQ(boss().pattern_mark, hard ? 1 : 2);

    boss().frame = 240;
    headless::clear_sound_events();
    step();
    EXPECT_EQ(plays(se_vun1), hard ? 1 : 0);
    const std::vector<Bullet*> stars = of_behaviour(11);
    ASSERT_EQ(stars.size(), hard ? 1u : 0u);
    if (hard) {
      const Bullet& star = *stars[0];
      EXPECT_EQ(star.tint_r, 255);
      EXPECT_EQ(star.tint_g, 255);
      EXPECT_EQ(star.tint_b, 0);
      EXPECT_EQ(star.images[0], gs->assets.img_bullet[14][2]);
      EXPECT_EQ(star.blend, 2);
      EXPECT_EQ(star.spins, 1);
      EXPECT_EQ(star.spin_rate, 2);
      EXPECT_EQ(star.behaviour, 11);
      EXPECT_EQ(star.vanish_colour, 0);
      EXPECT_EQ(star.x, 224);
      EXPECT_EQ(star.y, 240);
      EXPECT_EQ(star.speed, 0);
      EXPECT_EQ(star.phase_length, 15);
      EXPECT_EQ(star.edge_mode, 1);
      EXPECT_EQ(star.hit_radius, 7.5);
    }
    EXPECT_EQ(gs->boss_hidden, 1);
  }
}

// Bubbles from both side walls every P0 frames: three pairs per volley on
// Easy (two in the upper half, one in the lower), one pair elsewhere.
TEST_F(Attack07Test, SideStreamsOnEveryDifficulty) {
  const struct {
    int difficulty;
    int32_t interval;
    size_t bubbles;
  } cases[] = {{1, 60, 6}, {2, 30, 2}, {3, 23, 2}, {4, 20, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty);
    for (int32_t f : {c.interval - 1, c.interval + 1, 0, c.interval, 7 * c.interval}) {
      start_run(0);
      engage(7);
      in_pattern(c.difficulty, f);
      step();
      const std::vector<Bullet*> made = of_behaviour(10);
      SCOPED_TRACE(testing::Message() << "frame " << f);
      ASSERT_EQ(made.size(), f % c.interval == 0 ? c.bubbles : 0u);
      size_t lefts = 0;
      for (const Bullet* bubble : made) {
        const Bullet& b = *bubble;
        const bool left = b.x == 17;
        lefts += left;
        const double deg = b.angle / kRad;
        EXPECT_TRUE(left || b.x == 431);
        EXPECT_GE(b.y, 16);
        EXPECT_LE(b.y, 464);
        EXPECT_GE(deg, left ? -30 - 1e-6 : 150 - 1e-6);
        EXPECT_LE(deg, left ? 30 + 1e-6 : 210 + 1e-6);
        const bool cell_1 = b.images[0] == gs->assets.img_bullet[3][1];
        const bool cell_2 = b.images[0] == gs->assets.img_bullet[3][2];
        EXPECT_TRUE(cell_1 || cell_2);
        EXPECT_TRUE(b.vanish_colour == 1 || b.vanish_colour == 2);
        EXPECT_TRUE(b.blend == 1 || b.blend == 2);
        EXPECT_EQ(b.spins, 1);
        EXPECT_EQ(b.spin_rate, 150);
        EXPECT_EQ(b.speed, 1);
        EXPECT_EQ(b.speed_limit, 0);
        EXPECT_EQ(b.phase_length, 10);
        EXPECT_EQ(b.edge_mode, 0);
        EXPECT_EQ(b.hit_radius, 8);
      }
      EXPECT_EQ(lefts * 2, made.size()) << "as many from either wall";
    }
  }
}

// A pair draws its height (on Easy two pairs in the upper half, then one in
// the lower), then each bubble its angle, cell, vanish colour and blend, the
// left bubble first.
TEST_F(Attack07Test, TheSideStreamsDrawTheirRandomNumbersInOrder) {
  struct Bubble {
    int32_t x, y, angle, cell, vanish, blend;
    auto operator<=>(const Bubble&) const = default;
  };
  for (int difficulty = 1; difficulty <= 4; ++difficulty) {
    SCOPED_TRACE(testing::Message() << "difficulty " << difficulty);
    start_run(0);
    engage(7);
    in_pattern(difficulty, 0);
    struct Band {
      int pairs, top, span;
    };
    const std::vector<Band> bands =
        difficulty == 1 ? std::vector<Band>{{2, 16, 224}, {1, 224, 224}} : std::vector<Band>{{1, 16, 448}};
    sys_srand(4242);
    std::vector<Bubble> want;
    for (const Band& band : bands) {
      for (int p = 0; p < band.pairs; ++p) {
        const int32_t y = band.top + sys_rand(band.span);
        for (int32_t x : {17, 431}) {
          Bubble w{};
          w.x = x;
          w.y = y;
          w.angle = (x == 17 ? -30 : 150) + sys_rand(60);
          w.cell = 1 + sys_rand(1);
          w.vanish = 1 + sys_rand(1);
          w.blend = 1 + sys_rand(1);
          want.push_back(w);
        }
      }
    }
    sys_srand(4242);
    step();
    std::vector<Bubble> got;
    for (const Bullet* b : bullets()) {
      const int32_t cell = b->images[0] == gs->assets.img_bullet[3][2] ? 2 : 1;
      got.push_back({static_cast<int32_t>(b->x), static_cast<int32_t>(b->y),
                     static_cast<int32_t>(std::lround(b->angle / kRad)), cell, b->vanish_colour, b->blend});
    }
    std::sort(want.begin(), want.end());
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, want);
  }
}

// The push on Lunatic (one pixel a frame; the direction turns back two
// degrees first): each axis moves only while the player's box stays inside
// the field, 16 pixels to either side and 23.66 above and below.
TEST_F(Attack07Test, ThePushNeverCarriesThePlayerOutOfTheField) {
  const struct {
    const char* what;
    double x, y;
    int32_t push_angle;  // after this frame's turn
    double want_x, want_y;
  } cases[] = {
      {"free to the right", 224, 300, 0, 225, 300},
      {"the right edge stops x", 399, 300, 0, 399, 300},
      {"just inside the right edge", 398.5, 300, 0, 399.5, 300},
      {"the left edge stops x", 48.75, 300, 180, 48.75, 300},
      {"just inside the left edge", 49.25, 300, 180, 48.25, 300},
      {"the bottom stops y", 224, 439.5, 90, 224, 439.5},
      {"just inside the bottom", 224, 439.2, 90, 224, 440.2},
      {"the top stops y", 224, 40.5, 270, 224, 40.5},
      {"just inside the top", 224, 40.9, 270, 224, 39.9},
      {"into the lower right corner only y is stopped", 300, 440, 45, 300 + std::sqrt(0.5), 440},
      {"into the upper left corner only x is stopped", 48.2, 200, 225, 48.2, 200 - std::sqrt(0.5)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    in_pattern(4, 241, c.push_angle + 2);
    gs->player_x = c.x;
    gs->player_y = c.y;
    step();
    EXPECT_EQ(gs->push_angle, c.push_angle);
    EXPECT_NEAR(gs->player_x, c.want_x, 1e-6);
    EXPECT_NEAR(gs->player_y, c.want_y, 1e-6);
  }
}

// From frame 240 on Hard and Lunatic, each frame: the direction turns by P2
// (forward on Hard, back on Lunatic) and the player is pushed by P3, except
// during a bomb or a miss; the shield sound every fifth frame.
TEST_F(Attack07Test, ThePushTurnsEveryFrameFromFrame240AndStopsForABombOrAMiss) {
  const struct {
    int difficulty;
    int32_t frame;
    int32_t bomb, player_state;
    int32_t start_angle, want_angle;
    double want_x;
    int protects;
  } cases[] = {
      {1, 300, 0, 0, 0, 0, 224, 0},
      {2, 300, 0, 0, 0, 0, 224, 0},
      {3, 239, 0, 0, -1, -1, 224, 0},
      {3, 240, 0, 0, -1, 0, 224.5, 1},
      {3, 241, 0, 0, -1, 0, 224.5, 0},
      {4, 245, 0, 0, 2, 0, 225, 1},
      {4, 246, 1, 0, 2, 0, 224, 0},
      {4, 246, 0, kPlayerHit, 2, 0, 224, 0},
      {3, 250, 0, kPlayerInvulnerable, -1, 0, 224, 1},
      {3, 250, 0, kPlayerRespawning, -1, 0, 224, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty << " frame " << c.frame << " bomb " << c.bomb
                                    << " player " << c.player_state);
    in_pattern(c.difficulty, c.frame, c.start_angle);
    gs->bomb_active = c.bomb;
    gs->player_state = c.player_state;
    headless::clear_sound_events();
    step();
    EXPECT_EQ(gs->push_angle, c.want_angle);
    EXPECT_NEAR(gs->player_x, c.want_x, 1e-6);
    EXPECT_NEAR(gs->player_y, 400, 1e-6);
    EXPECT_EQ(plays(se_protect), c.protects);
  }
}

// The yellow star stands on the circle of 60 pixels round the centre in the
// direction of the push, and turns with it.
TEST_F(Attack07Test, TheStarShowsTheDirectionOfThePush) {
  for (int difficulty : {3, 4}) {
    SCOPED_TRACE(testing::Message() << "difficulty " << difficulty);
    start_run(0);
    engage(7);
    in_pattern(difficulty, 240, 100);
    gs->player_y = 240;
    step();
    Bullet* star = nullptr;
    for (Bullet* b : bullets())
      if (b->behaviour == 11) star = b;
    ASSERT_NE(star, nullptr);
    for (int n = 0; n < 60; ++n) {
      move_bullets();
      step();
    }
    ASSERT_EQ(star->phase, 0) << "past its appear phase";
    int32_t previous = gs->push_angle;
    for (int n = 0; n < 5; ++n) {
      move_bullets();
      const double a = gs->push_angle * kRad;
      EXPECT_NEAR(star->x, 224 + 60 * std::cos(a), 1e-9);
      EXPECT_NEAR(star->y, 240 + 60 * std::sin(a), 1e-9);
      step();
      EXPECT_NE(gs->push_angle, previous);
      previous = gs->push_angle;
    }
    // The player is carried the way the star points.
    const double x = gs->player_x, y = gs->player_y;
    step();
    const double a = gs->push_angle * kRad;
    EXPECT_NEAR(gs->player_x - x, params.P[3] * std::cos(a), 1e-9);
    EXPECT_NEAR(gs->player_y - y, params.P[3] * std::sin(a), 1e-9);
  }
}

// Every six seconds from frame 360 the hidden boss laughs and jumps to a new
// x; it stays hidden throughout.
TEST_F(Attack07Test, TheHiddenBossJumpsEverySixSeconds) {
  const struct {
    int32_t frame;
    bool jumps;
  } cases[] = {{0, false}, {359, false}, {360, true}, {361, false}, {720, true}, {1080, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "frame " << c.frame);
    start_run(0);
    engage(7);
    // Hard, whose side streams (every 23 frames) miss the jumps.
    in_pattern(3, c.frame);
    gs->boss_hidden = 1;
    sys_srand(99);
    const int32_t want_x = c.jumps ? 86 + sys_rand(330) : 224;
    sys_srand(99);
    headless::clear_sound_events();
    step();
    EXPECT_EQ(plays(se_laugh_v4), c.jumps ? 1 : 0);
    EXPECT_EQ(boss().x, want_x);
    EXPECT_GE(boss().x, 86);
    EXPECT_LE(boss().x, 416);
    EXPECT_EQ(boss().y, 136);
    EXPECT_EQ(gs->boss_hidden, 1);
  }
}

TEST_F(Attack07Test, TheHiddenBossStillTouchesThePlayer) {
  in_pattern(2, 500);
  gs->boss_hidden = 1;
  gs->player_x = 226;
  gs->player_y = 140;
  attack_step(*gs, params);
  EXPECT_EQ(gs->player_state, kPlayerHit);
  EXPECT_EQ(gs->boss_hidden, 1);
}

// A hit or a bomb during the pattern fails the card, even while the game is
// paused; during the glide into place it does not.
TEST_F(Attack07Test, AHitOrABombFailsTheCardOnlyDuringThePattern) {
  const struct {
    int32_t phase;
    int32_t paused, bomb, player_state;
    int32_t failed;
  } cases[] = {
      {1, 0, 0, 0, 0},
      {1, 0, 1, 0, 1},
      {1, 0, 0, kPlayerHit, 1},
      {1, 1, 1, 0, 1},
      {1, 1, 0, kPlayerRespawning, 1},
      {0, 0, 1, kPlayerHit, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "phase " << c.phase << " paused " << c.paused << " bomb " << c.bomb << " player "
                                    << c.player_state);
    in_pattern(2, 500);
    boss().phase = c.phase;
    boss().move_state = 1;
    boss().capture_failed = 0;
    gs->paused = c.paused;
    gs->bomb_active = c.bomb;
    gs->player_state = c.player_state;
    step();
    EXPECT_EQ(boss().capture_failed, c.failed);
    gs->paused = 0;
  }
}

TEST_F(Attack07Test, NothingAdvancesWhileFrozen) {
  for (int32_t phase : {0, 1}) {
    SCOPED_TRACE(testing::Message() << "phase " << phase);
    in_pattern(4, 360, 0);
    boss().phase = phase;
    boss().begun = 1;
    boss().move_state = 0;
    gs->paused = 1;
    headless::clear_sound_events();
    step();
    EXPECT_EQ(boss().frame, 360);
    EXPECT_EQ(boss().x, 224);
    EXPECT_EQ(boss().y, 136);
    EXPECT_EQ(gs->push_angle, 0);
    EXPECT_EQ(gs->player_x, 224);
    EXPECT_TRUE(bullets().empty());
    EXPECT_TRUE(played().empty());
    gs->paused = 0;
  }
}

// However the card ends the boss comes back into sight; in a story run it
// leaves eight small power items and eight score items on a ring of 50.
TEST_F(Attack07Test, AtItsEndTheBossComesBackIntoSight) {
  const struct {
    int32_t hp, time_left, failed;
    bool practice;
  } cases[] = {{0, 30, 0, false}, {800, 0, 0, false}, {0, 30, 1, false}, {0, 30, 0, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "hp " << c.hp << " time " << c.time_left << " failed " << c.failed
                                    << (c.practice ? " practice" : " story"));
    if (c.practice) {
      start_practice(7, 3, 0);
    } else {
      start_story(3, 0);
    }
    engage(7);
    in_pattern(3, 240);
    boss().bonus = 300000;
    boss().capture_failed = c.failed;
    gs->boss_hidden = 1;  // since frame 120
    step();
    ASSERT_EQ(gs->bullet_count, 1) << "the star";
    const auto score = gs->score;
    boss().hp = c.hp;
    boss().time_left = c.time_left;
    headless::clear_sound_events();
    step();
    EXPECT_EQ(gs->boss_hidden, 0);
    EXPECT_EQ(boss().attack_no, 6);
    EXPECT_EQ(plays(c.practice ? se_break : se_break2), 1);
    EXPECT_EQ(plays(se_gscb), c.failed ? 0 : 1);
    EXPECT_EQ(gs->score - score, c.failed ? 0 : 300000);
    EXPECT_EQ(gs->bullet_count, 0);
    EXPECT_EQ(boss().finished, c.practice ? 1 : 0);
    EXPECT_EQ(items_of_kind(1), c.practice ? 0 : 8);
    EXPECT_EQ(items_of_kind(0), c.practice ? 0 : 8);
    EXPECT_EQ(gs->item_count, c.practice ? 1 : 17) << "the star as a score item, and the drops";
  }
}

// Whole game frames of a practice run: the card runs out of time 70 seconds
// after its declaration, or is shot down once its hit points are low. The
// boss is hidden from the pattern's frame 120 until the end.
TEST_F(Attack07Test, PlaysThroughWholeFramesOnEveryDifficulty) {
  for (int difficulty = 1; difficulty <= 4; ++difficulty) {
    for (bool beaten : {false, true}) {
      SCOPED_TRACE(testing::Message() << "difficulty " << difficulty << (beaten ? " beaten" : " timed out"));
      release_all();
      start_practice(7, difficulty, 0);
      gs->automation.invincible = 1;
      most_bullets = 0;
      ASSERT_GT(frames_until([&] { return boss().attack_no == 7 && boss().begun == 1; }, 200), 0);
      const int to_hiding = frames_until([&] { return boss().phase == 1 && boss().frame == 121; }, 400);
      ASSERT_GT(to_hiding, 0);
      EXPECT_EQ(gs->boss_hidden, 1);
      if (beaten) {
        boss().hp = 30;
        hold(gs->input.btn_shot, 1000);
      }
      bool stayed_hidden = true;
      const int to_end = frames_until(
          [&] {
            if (boss().finished == 0 && gs->boss_hidden != 1) stayed_hidden = false;
            return boss().finished == 1;
          },
          4400);
      EXPECT_TRUE(stayed_hidden);
      EXPECT_EQ(boss().finished, 1);
      EXPECT_EQ(gs->boss_hidden, 0);
      if (beaten) {
        EXPECT_GT(to_end, 0);
        EXPECT_LT(to_end, 600);
      } else {
        EXPECT_NEAR(to_hiding + to_end, 60 * 69 + 1, 1) << "70 seconds from the declaration, the first tick counting";
      }
      EXPECT_GT(most_bullets, 5u);
    }
  }
}

}  // namespace
