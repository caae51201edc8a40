// The boss's three ways of moving: the glide, the braking coast and the
// wander that aims the coast from where the boss and the player are.
#include "boss/boss_movement.h"

#include <cmath>

#include "boss_fixture.h"
#include "shooter/player.h"

namespace {

// Each case starts from attack 18 at (100, 50) with hp 500, the value an arriving glide is
// expected to return.
class BossMovementTest : public BossTest {
 protected:
  void SetUp() override {
    BossTest::SetUp();
    engage(18, 100, 50);
    boss().hp = 500;
  }
};

TEST_F(BossMovementTest, AGlideStandsOnItsTargetOnCallNPlusOne) {
  // Over n frames the glide moves 124 / n and 186 / n per call, so after n calls x is 100 + 124 *
  // (n - 1) / n (211.6 for n = 10), and only call n + 1 lands on (224, 236).
  for (int n : {1, 9, 10, 60, 120, 180}) {
    SCOPED_TRACE(testing::Message() << n << " frames");
    boss().x = 100;
    boss().y = 50;
    boss().move_state = 0;
    boss().invulnerable = 1;
    for (int call = 1; call <= n; ++call) {
      // The offsets are measured from where the glide started, and n is passed again on every
      // call.
      boss_move_by(*gs, boss(), n, 124, 186);
      ASSERT_EQ(boss().move_state, 1) << "call " << call;
    }
    EXPECT_NEAR(boss().x, 100 + 124.0 * (n - 1) / n, 1e-9);
    // The arriving call sets move_state 2 and clears invulnerable, pose and facing_left.
    EXPECT_EQ(boss_move_by(*gs, boss(), n, 124, 186), 500);
    EXPECT_EQ(boss().x, 224);
    EXPECT_EQ(boss().y, 236);
    EXPECT_EQ(boss().move_state, 2);
    EXPECT_EQ(boss().invulnerable, 0);
    EXPECT_EQ(boss().pose, 0);
    EXPECT_EQ(boss().facing_left, 0);
  }
}

TEST_F(BossMovementTest, AGlideSetsItsPoseAndFacing) {
  const struct {
    double dx;
    int32_t pose, facing_left;
  } cases[] = {{-40, 2, 1}, {40, 2, 0}, {0, 0, 0}};
  for (const auto& c : cases) {
    boss().move_state = 0;
    boss().pose = 0;
    boss().facing_left = 0;
    boss_move_by(*gs, boss(), 60, c.dx, 30);
    EXPECT_EQ(boss().pose, c.pose);
    EXPECT_EQ(boss().facing_left, c.facing_left);
  }
}

TEST_F(BossMovementTest, ABeatenBossEndsItsGlideAtOnce) {
  // Once the attack has begun, 0 hp makes the call return 0, leave move_state at 0 and x where the
  // glide started, and still clear invulnerable.
  boss().begun = 1;
  boss().hp = 0;
  boss().invulnerable = 1;
  EXPECT_EQ(boss_move_by(*gs, boss(), 60, 124, 186), 0);
  EXPECT_EQ(boss().move_state, 0);
  EXPECT_EQ(boss().x, 100) << "placed at the start of the glide";
  EXPECT_EQ(boss().invulnerable, 0);
}

// Some attacks glide to a waiting point before they begin, with hp still 0.
TEST_F(BossMovementTest, ABossGlidesBeforeItsAttackBegins) {
  boss().begun = 0;
  boss().hp = 0;
  int calls = 0;
  while (boss().move_state != 2 && calls < 100) {
    boss_move_by(*gs, boss(), 60, 124, 186);
    ++calls;
  }
  // 61 calls: 60 glide frames plus the arriving one, as in the first test.
  EXPECT_EQ(calls, 61);
  EXPECT_NEAR(boss().x, 224, 1e-9);
  EXPECT_NEAR(boss().y, 236, 1e-9);
  boss().move_state = 0;
  boss_move_dir(*gs, boss(), 1.5, 0);
  EXPECT_EQ(boss().move_state, 1) << "a coast before the attack begins runs too";
}

TEST_F(BossMovementTest, AFrozenGlideStandsStill) {
  // Two calls start the glide and take one step; while paused, later calls keep x and leave
  // move_state at 1.
  boss_move_by(*gs, boss(), 10, 100, 0);
  boss_move_by(*gs, boss(), 10, 100, 0);
  const double x = boss().x;
  gs->paused = 1;
  for (int i = 0; i < 30; ++i) boss_move_by(*gs, boss(), 10, 100, 0);
  EXPECT_EQ(boss().x, x);
  EXPECT_EQ(boss().move_state, 1);
}

TEST_F(BossMovementTest, ACoastRunsThirtyFramesAtFullSpeedThenBrakes) {
  std::vector<double> steps;
  // 90 degrees points straight down the y axis, so each step shows in y alone.
  while (boss().move_state != 2) {
    const double y = boss().y;
    boss_move_dir(*gs, boss(), 2.5, 90);
    steps.push_back(boss().y - y);
    ASSERT_LT(steps.size(), 200u);
  }
  for (int i = 0; i < 30; ++i) EXPECT_NEAR(steps[i], 2.5, 1e-12) << "frame " << i + 1;
  // Braking takes 0.05 off the speed each frame after the thirtieth: 2.45, then 2.40.
  EXPECT_NEAR(steps[30], 2.45, 1e-12);
  EXPECT_NEAR(steps[31], 2.40, 1e-12);
  // 2.5 / 0.05 braking frames after the first thirty.
  EXPECT_NEAR(static_cast<double>(steps.size()), 80, 1);
  EXPECT_NEAR(boss().x, 100, 1e-4) << "straight down";
  // A finished coast zeroes move_speed, move_angle and pose.
  EXPECT_EQ(boss().move_speed, 0);
  EXPECT_EQ(boss().move_angle, 0);
  EXPECT_EQ(boss().pose, 0);
}

TEST_F(BossMovementTest, ACoastFacesItsWayAndStopsWhenTheBossIsBeaten) {
  const struct {
    double angle;
    int32_t pose, facing_left;
  } cases[] = {{90, 0, 0}, {270, 0, 0}, {-90, 0, 0}, {0, 2, 0}, {45, 2, 0}, {135, 2, 1}, {269, 2, 1}, {-100, 2, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.angle << " degrees");
    boss().move_state = 0;
    boss().pose = 0;
    boss().facing_left = 0;
    boss_move_dir(*gs, boss(), 1.5, c.angle);
    EXPECT_EQ(boss().pose, c.pose);
    EXPECT_EQ(boss().facing_left, c.facing_left);
  }
  // A begun boss at 0 hp stops the coast and resets move_state and move_speed.
  boss().begun = 1;
  boss().hp = 0;
  boss_move_dir(*gs, boss(), 1.5, 0);
  EXPECT_EQ(boss().move_state, 0);
  EXPECT_EQ(boss().move_speed, 0);
}

TEST_F(BossMovementTest, AFrozenCoastStandsStill) {
  boss_move_dir(*gs, boss(), 2, 0);
  // game_over freezes the coast after its first call: x holds and move_t stays at 1.
  gs->game_over = 1;
  const double x = boss().x;
  for (int i = 0; i < 10; ++i) boss_move_dir(*gs, boss(), 2, 0);
  EXPECT_EQ(boss().x, x);
  EXPECT_EQ(boss().move_t, 1);
}

// The wander's direction by where the boss stands (x, y) against the
// player's x, over many draws: [low, high] degrees.
TEST_F(BossMovementTest, TheWanderKeepsTheBossNearThePlayerAndInTheUpperField) {
  // y grows downward, so 0 to 90 heads right and down and -90 to 0 heads right and up; at x 128
  // and x 288 the boss turns inward whichever side the player is on.
  const struct {
    const char* name;
    double x, y, player_x;
    double low, high;
  } cases[] = {
      {"far left of the player, high", 150, 100, 300, 0, 90},
      {"far left of the player, low", 150, 200, 300, -90, 0},
      {"at the left edge", 128, 100, 50, 0, 90},
      {"far right of the player, high", 250, 100, 100, 90, 180},
      {"far right of the player, low", 250, 200, 100, 180, 270},
      {"at the right edge", 288, 200, 400, 180, 270},
      {"above the player, high", 224, 100, 230, 0, 180},
      {"above the player, low", 224, 128, 230, 180, 360},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    double lowest = 1000, highest = -1000;
    for (int i = 0; i < 200; ++i) {
      boss().x = c.x;
      boss().y = c.y;
      gs->player_x = c.player_x;
      // move_state 0 makes every call draw a fresh direction instead of continuing a coast.
      boss().move_state = 0;
      boss_wander(*gs, boss(), 1.5);
      lowest = std::min(lowest, boss().move_angle);
      highest = std::max(highest, boss().move_angle);
    }
    EXPECT_GE(lowest, c.low);
    EXPECT_LE(highest, c.high);
    EXPECT_LT(highest - lowest, c.high - c.low + 1e-9);
    // The spread check needs the 200 draws to cover more than half of the allowed range.
    EXPECT_GT(highest - lowest, (c.high - c.low) / 2) << "the draws spread over the range";
  }
}

TEST_F(BossMovementTest, AWanderUnderWayOnlyContinuesItsCoast) {
  // The first call picks a direction, and the second only steps 1.5 along it; 0.017453293 turns
  // degrees into radians.
  boss_wander(*gs, boss(), 1.5);
  const double angle = boss().move_angle;
  const double x = boss().x, y = boss().y;
  boss_wander(*gs, boss(), 1.5);
  EXPECT_EQ(boss().move_angle, angle);
  EXPECT_NEAR(boss().x - x, std::cos(angle * 0.017453293) * 1.5, 1e-9);
  EXPECT_NEAR(boss().y - y, std::sin(angle * 0.017453293) * 1.5, 1e-9);
}

// Bullets, crushing blocks and the boss's body all hit the player through
// player_hit, so an invincible run is never hit by any of them.
TEST_F(BossMovementTest, AnInvincibleRunIsNeverHit) {
  // player_hit checks automation.invincible itself: with it set, the state stays kPlayerNormal and
  // no se_miss plays.
  for (const int32_t invincible : {0, 1}) {
    gs->player_state = kPlayerNormal;
    headless::clear_sound_events();
    gs->automation.invincible = invincible;
    player_hit(*gs);
    EXPECT_EQ(gs->player_state, invincible == 1 ? kPlayerNormal : kPlayerHit);
    EXPECT_EQ(played(), invincible == 1 ? std::vector<int>{} : std::vector<int>{se_miss});
  }
}

TEST_F(BossMovementTest, SquareAndPlayerHit) {
  // The fixture leaves invincible off, so this player_hit sets the state to 3.
  EXPECT_EQ(square(-3.5), 12.25);
  player_hit(*gs);
  EXPECT_EQ(gs->player_state, 3);
}

}  // namespace
