// Bullets appearing, moving, grazing, hitting and leaving the field.
#include <cmath>

#include "shooter/behaviours.h"
#include "shooter/bullet.h"
#include "shooter/bullet_motion.h"
#include "shooter_fixture.h"

namespace {

// The player stands at (200, 300), well away from the bullets most cases spawn.
class BulletMotionTest : public ShooterTest {
 protected:
  void SetUp() override {
    ShooterTest::SetUp();
    gs->player_x = 200;
    gs->player_y = 300;
  }
};

TEST_F(BulletMotionTest, AppearPhaseStandsStillForTheWholeLengthPlusTwoUpdates) {
  const struct {
    double length;
    int still_updates;
  } cases[] = {{0, 2}, {1, 3}, {5, 7}, {30, 32}, {2.5, 4}};
  for (const auto& c : cases) {
    Bullet* b = spawn_bullet(*gs, 255, 255, 255, 1, 0, 0, 0, 0, 0, 0, 100, 100, 2, 0, 0, 0, c.length, 0, 0, 0, 3);
    ASSERT_TRUE(b);
    int still = 0;
    // Only updates after which the bullet is still at x 100 are counted, and the cap of 100 ends
    // the loop if it never moves.
    while (b->x == 100 && still < 100) {
      bullet_update(*gs, *b);
      if (b->x == 100) ++still;
    }
    EXPECT_EQ(still, c.still_updates) << "length " << c.length;
    EXPECT_EQ(b->x, 102);
    delete_bullet(*gs, b->id);
  }
}

TEST_F(BulletMotionTest, AppearPhaseWaitsWhileFrozen) {
  Bullet* b = spawn_bullet(*gs, 255, 255, 255, 1, 0, 0, 0, 0, 0, 0, 100, 100, 2, 0, 0, 0, 3, 0, 0, 0, 3);
  gs->paused = 1;
  // While paused, appear_step neither advances phase_timer nor leaves phase 1.
  for (int i = 0; i < 10; ++i) appear_step(*gs, *b);
  EXPECT_EQ(b->phase_timer, 0);
  EXPECT_EQ(b->phase, 1);
}

TEST_F(BulletMotionTest, TurningStopsAtTheLimitOvershootingByLessThanOneStep) {
  const struct {
    double rate, limit;  // degrees
    double turned;       // degrees, once turning has stopped
  } cases[] = {
      {7, 20, 21}, {-7, -20, -21}, {5, 20, 20 + 5}, {5, -10, 0}, {-5, 10, 0}, {0, 30, 0},
  };
  for (const auto& c : cases) {
    Bullet b;
    b.turn_rate = c.rate * kRad;
    b.turn_limit = c.limit * kRad;
    for (int i = 0; i < 40; ++i) move_step(b);
    EXPECT_NEAR(b.turned / kRad, c.turned, 1e-6) << c.rate << " toward " << c.limit;
    // A default Bullet starts at angle 0, so angle follows turned exactly.
    EXPECT_NEAR(b.angle, b.turned, 1e-12);
  }
}

TEST_F(BulletMotionTest, SpeedStopsAtTheLimitOvershootingByLessThanOneStep) {
  const struct {
    double speed, accel, limit, final_speed;
  } cases[] = {
      {0, 0.3, 1.0, 1.2}, {3, -0.5, 1.8, 1.5}, {0, 0.5, 1.0, 1.5}, {2, 0.1, 1.0, 2.0}, {1, -0.2, 2.0, 1.0},
  };
  for (const auto& c : cases) {
    Bullet b;
    b.speed = c.speed;
    b.accel = c.accel;
    b.speed_limit = c.limit;
    for (int i = 0; i < 40; ++i) move_step(b);
    EXPECT_NEAR(b.speed, c.final_speed, 1e-9) << c.speed << " by " << c.accel << " toward " << c.limit;
  }
}

TEST_F(BulletMotionTest, MotionUsesTheAngleAndSpeedJustUpdated) {
  Bullet b;
  b.x = 10;
  b.y = 10;
  b.angle = 0;
  b.turn_rate = 90 * kRad;
  b.turn_limit = 360 * kRad;
  b.speed = 1;
  b.accel = 1;
  b.speed_limit = 10;
  // One step turns to 90 degrees and speeds up to 2 before it moves, so the bullet goes 2 down y
  // and not 1 along x.
  move_step(b);
  EXPECT_NEAR(b.x, 10, 1e-6);
  EXPECT_NEAR(b.y, 12, 1e-6);
}

TEST_F(BulletMotionTest, GrazeCountsOnceAndCapsThePointValue) {
  const struct {
    int32_t before, after;
  } cases[] = {{10000, 10020}, {49990, 50000}, {49980, 50000}, {50000, 50000}};
  for (const auto& c : cases) {
    gs->point_value = c.before;
    gs->graze = 0;
    headless::clear_sound_events();
    Bullet* b = active_bullet(gs->player_x + 20, gs->player_y, 3);
    // Five tests of the same bullet 20 pixels away count one graze and one se_graze, and set
    // grazed.
    for (int i = 0; i < 5; ++i) hit_test(*gs, *b);
    EXPECT_EQ(gs->point_value, c.after) << c.before;
    EXPECT_EQ(gs->graze, 1);
    EXPECT_EQ(b->grazed, 1);
    EXPECT_EQ(plays(se_graze), 1);
    delete_bullet(*gs, b->id);
  }
}

TEST_F(BulletMotionTest, AGrazedBulletDoesNotGrazeAgainAfterARespawn) {
  // grazed stays set through a respawn, so returning to kPlayerNormal brings no second graze.
  Bullet* b = active_bullet(gs->player_x + 20, gs->player_y, 3, 0, 0, 1);
  hit_test(*gs, *b);
  gs->player_state = kPlayerRespawning;
  hit_test(*gs, *b);
  gs->player_state = kPlayerNormal;
  hit_test(*gs, *b);
  EXPECT_EQ(gs->graze, 1);
}

TEST_F(BulletMotionTest, CircleHitIsStrictlyInsideTheSumOfTheRadii) {
  const struct {
    int character;
    double radius, dx;
    bool hit;
  } cases[] = {
      {1, 3.25, 4.0, false},  // 0.75 + 3.25 = 4 exactly: touching is not a hit
      {1, 3.25, 3.99, true},
      {0, 3, 3.2, true},  // character A: 3.3 pixels
      {0, 3, 3.4, false},
      {0, 0, 0.25, true},
      {1, 63.5, 63.9, true},  // a big bullet hits from just inside the square
  };
  for (const auto& c : cases) {
    start_run(c.character);
    // The radius is set after start_run so that each case uses 0.3 or 0.75 as listed.
    gs->player_hit_radius = c.character == 0 ? 0.3 : 0.75;
    gs->player_x = 200;
    gs->player_y = 300;
    Bullet* b = active_bullet(200 + c.dx, 300, c.radius);
    hit_test(*gs, *b);
    EXPECT_EQ(gs->player_state == kPlayerHit, c.hit) << c.radius << " at " << c.dx;
    EXPECT_EQ(plays(se_miss), c.hit ? 1 : 0);
    EXPECT_EQ(gs->bullet_count, 1) << "the bullet stays";
    delete_bullet(*gs, b->id);
  }
}

TEST_F(BulletMotionTest, ABulletSixtyFourPixelsAwayIsNotTestedWhateverItsRadius) {
  // An offset of 64 on either axis skips the test entirely: there is no hit and no graze, even at
  // radius 500.
  for (const auto& [dx, dy] : {std::pair{64.0, 0.0}, {0.0, -64.0}, {-64.0, 10.0}}) {
    Bullet* b = active_bullet(gs->player_x + dx, gs->player_y + dy, 500);
    hit_test(*gs, *b);
    EXPECT_EQ(gs->player_state, kPlayerNormal);
    EXPECT_EQ(gs->graze, 0);
    delete_bullet(*gs, b->id);
  }
}

TEST_F(BulletMotionTest, BarHitsInsideItsStrictBox) {
  const struct {
    double px, py;
    int32_t shape;
    bool hit;
  } cases[] = {
      {114, 103, 2, true}, {86, 97, 2, true},   {115, 100, 2, false}, {85, 100, 2, false},
      {100, 104, 2, false}, {100, 96, 2, false}, {100, 100, 1, false}, {100, 100, 3, false},
  };
  for (const auto& c : cases) {
    gs->player_state = kPlayerNormal;
    gs->player_hit_radius = 0.3;
    gs->player_x = c.px;
    gs->player_y = c.py;
    Bullet* b = active_bullet(100, 100, 0);
    b->shape = c.shape;
    hit_test(*gs, *b);
    EXPECT_EQ(gs->player_state == kPlayerHit, c.hit) << c.px << "," << c.py << " shape " << c.shape;
    delete_bullet(*gs, b->id);
  }
}

TEST_F(BulletMotionTest, NoGrazeOrHitWhileProtected) {
  const struct {
    int32_t player_state, bomb_active, harmless;
  } cases[] = {{kPlayerInvulnerable, 0, 0}, {kPlayerRespawning, 0, 0}, {kPlayerHit, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  for (const auto& c : cases) {
    gs->player_state = c.player_state;
    gs->bomb_active = c.bomb_active;
    Bullet* b = active_bullet(gs->player_x, gs->player_y, 5);
    b->harmless = c.harmless;
    hit_test(*gs, *b);
    EXPECT_EQ(gs->player_state, c.player_state);
    EXPECT_EQ(gs->graze, 0);
    delete_bullet(*gs, b->id);
  }
}

TEST_F(BulletMotionTest, BulletsLeaveOnlyBeyondTheMargin) {
  const struct {
    double x, y;
    double edge_mode;
    bool removed;
  } cases[] = {
      {-48.0, 100, 0, false}, {-48.001, 100, 0, true}, {496, 100, 0, false}, {496.001, 100, 0, true},
      {100, -64, 0, false},   {100, -64.001, 0, true}, {100, 544, 0, false}, {100, 544.001, 0, true},
      {1000, 1000, 2, false}, {1000, 1000, 1, true},   {-500, 100, 2, false},
  };
  for (const auto& c : cases) {
    Bullet* b = active_bullet(c.x, c.y, 3, 0, 0, c.edge_mode);
    const int32_t id = b->id;
    hit_test(*gs, *b);
    // slot_of returns a negative slot once the identifier no longer names a live bullet.
    EXPECT_EQ(gs->bullet_table.slot_of(id) < 0, c.removed) << c.x << "," << c.y;
    if (!c.removed) delete_bullet(*gs, id);
  }
  EXPECT_EQ(gs->effect_count, 0) << "no vanish mark outside the playfield";
}

TEST_F(BulletMotionTest, BehaviourKeysBeyondThirtyStandStill) {
  // The default behaviour moves the bullet 2 pixels, while behaviour keys 31 and -1 leave it where
  // it was.
  Bullet* plain = active_bullet(100, 100, 3, 2);
  Bullet* unknown = active_bullet(150, 100, 3, 2);
  unknown->behaviour = 31;
  Bullet* negative = active_bullet(200, 100, 3, 2);
  negative->behaviour = -1;
  for (Bullet* b : {plain, unknown, negative}) bullet_update(*gs, *b);
  EXPECT_EQ(plain->x, 102);
  EXPECT_EQ(unknown->x, 150);
  EXPECT_EQ(negative->x, 200);
}

}  // namespace
