// The attack scripts' vocabulary: timing that never divides by zero, the
// charge and the prelude, the boss's glides, the named bullet record going
// through the spawn primitives, and the clean-up at an attack's end.
#include "boss/attack_kit.h"

#include <cmath>
#include <limits>

#include "boss/attack_framework.h"
#include "boss_fixture.h"
#include "shooter/bullet.h"

namespace {

class AttackKitTest : public BossTest {
 protected:
  void SetUp() override {
    BossTest::SetUp();
    start_story(1, 0);
    engage(18);
  }
};

// Each row is frame f, interval n and whether every fires. Zero, negative, NaN and sub-frame
// intervals never fire, and neither does 1e300 at frame 60. The 22.5 rows show a fractional
// interval counting in whole frames: 88 = 4 × 22 fires while 90 does not. Negative frames count
// too, since -60 is a multiple of 30.
TEST(AttackKitTiming, EveryIsFalseForIntervalsBelowOneFrame) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    int32_t f;
    double n;
    bool fires;
  } cases[] = {
      {0, 0, false},    {60, 0, false},     {60, -5, false},   {0, -1, false},   {60, 0.5, false},
      {60, nan, false}, {60, 1e300, false}, {0, 1, true},      {7, 1, true},     {60, 30, true},
      {45, 30, false},  {0, 30, true},      {90, 22.5, false}, {88, 22.5, true}, {-60, 30, true},
  };
  for (const auto& c : cases) EXPECT_EQ(every(c.f, c.n), c.fires) << "f " << c.f << " n " << c.n;
}

TEST(AttackKitTiming, BetweenTheSevenWavesAndTheCycleCount) {
  EXPECT_TRUE(between(120, 120, 135));
  EXPECT_TRUE(between(135, 120, 135));
  EXPECT_FALSE(between(119, 120, 135));
  EXPECT_FALSE(between(136, 120, 135));

  // The expected answer comes from searching kSevenWaves directly, so seven_wave_at must return
  // the index of the matching entry for each frame in 0..399, and -1 for any frame not in the
  // table.
  for (int32_t f = 0; f < 400; ++f) {
    int32_t expected = -1;
    for (int32_t k = 0; k < 7; ++k)
      if (kSevenWaves[k] == f) expected = k;
    EXPECT_EQ(seven_wave_at(f), expected) << f;
  }

  BossSlot b;
  b.frame = 309;
  // count_frame advances the counter and reports whether the value before the step equals the
  // limit: 309 returns false and becomes 310, then 310 returns true and becomes 311.
  EXPECT_FALSE(count_frame(b, 310));
  EXPECT_EQ(b.frame, 310);
  EXPECT_TRUE(count_frame(b, 310)) << "the frame numbered 310 ends the cycle";
  EXPECT_EQ(b.frame, 311);
}

TEST_F(AttackKitTest, TheChargeRunsOnceWhileItsFlagSlotIsClear) {
  const struct {
    Charge charge;
    int32_t sound, mark, pose;
  } cases[] = {
      {kCycleCharge, se_concentrate1, 1, 1},
      {kPreludeCharge, se_concentrate2, 1, 7},
      {kSpellCharge, se_concentrate2, 2, 7},
      {kSpellCastCharge, se_concentrate2, 2, 3},
      {Charge{se_concentrate2, 2, -1, 4}, se_concentrate2, 2, 7},
  };
  for (const auto& c : cases) {
    // Zeroing work clears the charge's flag slot before each case. Setting pose to 7 makes a
    // record that leaves the pose alone visible, as in the last row, where the expected pose stays
    // 7.
    for (double& w : boss().work) w = 0;
    boss().pose = 7;
    headless::clear_sound_events();
    charge(*gs, boss(), c.charge);
    EXPECT_EQ(played(), (std::vector<int>{c.sound}));
    EXPECT_EQ(boss().pattern_mark, c.mark);
    EXPECT_EQ(boss().pose, c.pose);
    EXPECT_EQ(boss().work[c.charge.flag], 1);
    headless::clear_sound_events();
    // The flag slot now holds 1, so a repeat call must play nothing.
    charge(*gs, boss(), c.charge);
    EXPECT_TRUE(played().empty()) << "once per pattern";
  }
}

TEST_F(AttackKitTest, ThePreludeRaisesTheBackFigureAtFrame120AndEndsAfterFrame300) {
  boss().frame = 0;
  int frames = 0;
  // While prelude returns false the boss must stay invulnerable, and the back figure must be on
  // only once frame exceeds 120. The 400-frame assert stops a prelude that never ends from hanging
  // the test.
  while (!prelude(*gs, boss(), 3)) {
    ++frames;
    EXPECT_EQ(boss().invulnerable, 1);
    EXPECT_EQ(boss().figure_on, boss().frame > 120 ? 1 : 0) << boss().frame;
    ASSERT_LT(frames, 400);
  }
  EXPECT_EQ(frames, 300) << "frames 0..299 go on, the frame numbered 300 ends it";
  EXPECT_EQ(boss().figure_mode, 3);
  hide_back_figure(boss());
  EXPECT_EQ(boss().figure_on + boss().figure_mode + boss().figure_ticks, 0);
}

TEST_F(AttackKitTest, GlidesRisesAndDirections) {
  boss().begun = 0;  // a glide before the attack begins still moves
  // calls counts every glide_to call, including the one that reports arrival, so a 120-frame glide
  // returns true on its 121st call.
  int calls = 1;
  while (!glide_to(*gs, boss(), 120, 224, 240)) ++calls;
  EXPECT_EQ(calls, 121);
  EXPECT_NEAR(boss().x, 224, 1e-9);
  EXPECT_NEAR(boss().y, 240, 1e-9);
  EXPECT_TRUE(glide_to(*gs, boss(), 120, 0, 0)) << "an arrived glide stays until move_state is cleared";
  EXPECT_NEAR(boss().x, 224, 1e-9);

  // Clearing move_state lets a new movement start. x is moved to 100, yet the rise is expected to
  // end at x 224, with y 484 above the glide's 240.
  boss().move_state = 0;
  boss().x = 100;
  while (!rise_off_screen(*gs, boss(), 120)) {
  }
  EXPECT_NEAR(boss().x, 224, 1e-9);
  EXPECT_NEAR(boss().y, 240 - 484, 1e-9);

  // Angles are in degrees from the +x axis with screen y pointing down, so a target straight below
  // reads 90.
  EXPECT_NEAR(direction_deg(0, 0, 10, 0), 0, 1e-9);
  EXPECT_NEAR(direction_deg(0, 0, 0, 10), 90, 1e-6) << "y grows downward";
  EXPECT_NEAR(direction_deg(10, 10, 0, 10), 180, 1e-6);
}

TEST_F(AttackKitTest, ADriftIsOneCoastThatStopsForGood) {
  boss().begun = 1;
  boss().hp = 100;
  int frames = 0;
  // The 200-frame cap keeps the loop finite. After the drift reaches state 2, further calls must
  // leave the position exactly equal, not merely close.
  while (boss().move_state != 2 && frames < 200) {
    drift(*gs, boss(), 1.5);
    ++frames;
  }
  const double x = boss().x, y = boss().y;
  for (int i = 0; i < 30; ++i) drift(*gs, boss(), 1.5);
  EXPECT_EQ(boss().x, x);
  EXPECT_EQ(boss().y, y);
}

TEST_F(AttackKitTest, TheNamedRecordSpawnsWhatThePrimitivesWould) {
  const BulletSpec s{.tint_r = 255,
                     .tint_g = 128,
                     .tint_b = 0,
                     .image = shot_image(*gs, 6, 8),
                     .blend = 2,
                     .spins = 1,
                     .spin_rate = 150,
                     .behaviour = 7,
                     .param = 3,
                     .vanish_colour = 8,
                     .speed = 4,
                     .speed_limit = 1,
                     .turn_limit = 2,
                     .appear = 30,
                     .turn_rate = 0.5,
                     .accel = -0.05,
                     .edge_mode = 1,
                     .radius = 15};
  // shot_image takes a 1-based sheet, so sheet 6, cell 8 is img_bullet[5][8]. The heading is
  // stored in radians: 90 × 0.017453293.
  Bullet* one = spawn_one(*gs, s, 100, 120, 90);
  ASSERT_NE(one, nullptr);
  EXPECT_EQ(one->images[0], gs->assets.img_bullet[5][8]);
  EXPECT_EQ(one->tint_g, 128);
  EXPECT_EQ(one->behaviour, 7);
  EXPECT_EQ(one->param, 3);
  EXPECT_EQ(one->speed_limit, 1);
  EXPECT_EQ(one->accel, -0.05);
  EXPECT_EQ(one->hit_radius, 15);
  EXPECT_NEAR(one->angle, 90 * 0.017453293, 1e-9);

  spawn_fan(*gs, s, 4, 200, 200, 0, 360);
  spawn_ring(*gs, s, 4, 200, 200, 0, 360, 30);
  spawn_ring_inward(*gs, s, 4, 200, 200, 0, 360, 30);
  // One single bullet plus three four-bullet spawns gives 1 + 4 + 4 + 4 = 13.
  EXPECT_EQ(bullets().size(), 13u);

  EXPECT_EQ(zabuton_image(*gs, 2), gs->assets.img_bullet[29][2]);
  EXPECT_EQ(kawara_image(*gs), gs->assets.img_bullet[30][0]);
  EXPECT_EQ(yokoz_image(*gs), gs->assets.img_bullet[30][1]);
  EXPECT_EQ(warai_image(*gs), gs->assets.img_bullet[30][2]);
  EXPECT_EQ(siba_image(*gs), gs->assets.img_bullet[30][3]);
}

TEST_F(AttackKitTest, AnAttacksEndLeavesNoSignalBehind) {
  // Attack 17 runs as kind 1 and attack 18 as kind 2. Each has begun with hp 0, so attack_end_test
  // ends it, and every boss and game signal set here must then read zero.
  for (int kind : {1, 2}) {
    boss().attack_no = kind == 1 ? 17 : 18;
    boss().attack_kind = kind;
    boss().hp = 0;
    boss().begun = 1;
    boss().bullet_signal = 2;
    gs->boss_hidden = 1;
    gs->words_line = 2;
    gs->zone_choice = 3;
    gs->zone_release = 1;
    gs->wave_stage = 4;
    gs->wave_radius[1] = 40;
    gs->push_dir = 2;
    gs->push_ticks = 5;
    gs->pushed_left = 1;
    ASSERT_TRUE(attack_end_test(*gs, boss()));
    EXPECT_EQ(boss().bullet_signal, 0);
    EXPECT_EQ(gs->boss_hidden + gs->words_line + gs->zone_choice + gs->zone_release + gs->wave_stage, 0);
    EXPECT_EQ(gs->wave_radius[1], 0);
    EXPECT_EQ(gs->push_dir + gs->push_ticks + gs->pushed_left, 0);
  }
}

// An attack comes up with no hit points or time until it begins; a pause on
// that first frame must not end it (and the next one, and the next).
TEST_F(AttackKitTest, NoAttackEndsBeforeItHasBegun) {
  // attack_reset puts each attack back before it has begun. With gs->paused set, attack_end_test
  // must return false and leave attack_no unchanged.
  for (int32_t attack : {18, 17, 16, 3, 2, 1}) {
    attack_reset(boss());
    boss().attack_no = attack;
    gs->paused = 1;
    EXPECT_FALSE(attack_end_test(*gs, boss())) << attack;
    EXPECT_EQ(boss().attack_no, attack);
  }
}

}  // namespace
