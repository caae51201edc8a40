// Items falling, being drawn to the player and picked up.
#include <cmath>

#include "shooter/item.h"
#include "shooter/items.h"
#include "shooter_fixture.h"

namespace {

// The player stands at (200, 300), below the collection line, so an item is only drawn in by slow
// mode, a bomb or being on the player.
class ItemsTest : public ShooterTest {
 protected:
  void SetUp() override {
    ShooterTest::SetUp();
    gs->player_x = 200;
    gs->player_y = 300;
  }
  // An item of `kind` right on the player, picked up by one update.
  void pick_up(int32_t kind) {
    Item* it = spawn_item(*gs, 1, kind, gs->player_x, gs->player_y, 0, 90, 0, 10);
    ASSERT_TRUE(it);
    item_update(*gs, *it);
    ASSERT_EQ(gs->item_count, 0);
  }
};

TEST_F(ItemsTest, ScoreItemsAreWorthLessBelowTheCollectionLine) {
  const struct {
    double player_y;
    int32_t gain;
  } cases[] = {{166, 20000}, {100, 20000}, {266, 17500}, {166.5, 19987}, {443, 13075}};
  for (const auto& c : cases) {
    gs->score = 1000;
    gs->point_value = 20000;
    gs->player_y = c.player_y;
    pick_up(kItemScore);
    EXPECT_EQ(gs->score - 1000, c.gain) << c.player_y;
  }
}

TEST_F(ItemsTest, PowerItemsAndTheirLevelSounds) {
  const struct {
    int32_t kind;
    double before, after;
    int powerup;
  } cases[] = {
      {kItemSmallPower, 1.90, 2.05, 1}, {kItemSmallPower, 2.00, 2.15, 0}, {kItemSmallPower, 3.95, 4.00, 1},
      {kItemSmallPower, 4.00, 4.00, 0}, {kItemLargePower, 0.50, 1.70, 0}, {kItemLargePower, 2.90, 4.00, 1},
      {kItemLargePower, 1.00, 2.20, 1}, {kItemFullPower, 3.50, 4.00, 1}, {kItemFullPower, 4.00, 4.00, 0},
  };
  for (const auto& c : cases) {
    gs->power = c.before;
    headless::clear_sound_events();
    pick_up(c.kind);
    EXPECT_NEAR(gs->power, c.after, 1e-9) << c.kind << " at " << c.before;
    EXPECT_EQ(plays(se_powerup), c.powerup) << c.kind << " at " << c.before;
    EXPECT_EQ(plays(se_item_get), 1);
  }
}

TEST_F(ItemsTest, BombLifeNoneAndSmallScoreItems) {
  const struct {
    int32_t kind;
    int32_t bombs, lives, score;
    int sound;
  } cases[] = {
      {kItemBomb, 4, 3, 0, se_spell_get},
      {kItemLife, 3, 4, 0, se_1up},
      {kItemNone, 3, 3, 0, -1},
      {kItemSmallScore, 3, 3, 10, -1},
  };
  for (const auto& c : cases) {
    // A fresh run each time, so every case starts from 3 bombs, 3 lives and no score.
    start_run(0);
    gs->player_x = 200;
    gs->player_y = 300;
    pick_up(c.kind);
    EXPECT_EQ(gs->bombs, c.bombs);
    EXPECT_EQ(gs->lives, c.lives);
    EXPECT_EQ(gs->score, c.score);
    // A sound of -1 means the case plays no sound worth checking.
    if (c.sound >= 0) {
      EXPECT_EQ(plays(c.sound), 1);
    }
  }
}

TEST_F(ItemsTest, SlowModeAttractsOnlyInsideTheSquareAndTheMagnetRadius) {
  const struct {
    double dx, dy;
    int slow;
    double magnet;
    bool attracted;
  } cases[] = {
      {70, 0, 1, 120, false},  // the 64-pixel square comes first
      {60, 0, 1, 120, true},   {60, 0, 1, 80, true},   {60, 50, 1, 80, true}, {60, 55, 1, 80, false},
      {30, 0, 0, 120, false},
  };
  for (const auto& c : cases) {
    gs->slow_mode = c.slow;
    gs->player_magnet_radius = c.magnet;
    Item* it = spawn_item(*gs, 1, kItemScore, 200 + c.dx, 300 + c.dy, 0, 90, 0, 1);
    item_update(*gs, *it);
    EXPECT_EQ(it->homing == 1, c.attracted) << c.dx << "," << c.dy << " magnet " << c.magnet;
    delete_item(*gs, it->id);
  }
}

TEST_F(ItemsTest, AboveTheCollectionLineEveryItemFliesToThePlayerAndKeepsFlying) {
  Item* a = spawn_item(*gs, 1, kItemScore, 50, 450, 0, 90, 0, 1);
  Item* b = spawn_item(*gs, 1, kItemScore, 400, 30, 0, 90, 0, 1);
  // At 165, above the line, items are drawn in however far away, and a homing item keeps homing
  // after the player drops back down.
  gs->player_y = 165;
  update_frame(*gs);
  EXPECT_EQ(a->homing, 1);
  EXPECT_EQ(b->homing, 1);
  gs->player_y = 400;
  update_frame(*gs);
  EXPECT_EQ(a->homing, 1);
  EXPECT_EQ(b->homing, 1);
}

TEST_F(ItemsTest, ABombAttractsEveryItem) {
  Item* it = spawn_item(*gs, 1, kItemScore, 50, 50, 0, 90, 0, 1);
  gs->bomb_active = 1;
  item_update(*gs, *it);
  EXPECT_EQ(it->homing, 1);
}

TEST_F(ItemsTest, AHomingItemFallsAgainWhileThePlayerRespawns) {
  // While the player respawns a homing item stops homing and falls again at speed 2.
  Item* it = spawn_item_homing(*gs, 1, kItemScore, 100, 100, 7, 90, 0.05, 1);
  gs->player_state = kPlayerRespawning;
  item_update(*gs, *it);
  EXPECT_EQ(it->homing, 0);
  EXPECT_EQ(it->speed, 2);
  const double y = it->y;
  item_update(*gs, *it);
  EXPECT_GT(it->y, y);
  EXPECT_EQ(it->homing, 0);
}

TEST_F(ItemsTest, ASmallScoreItemBacksAwayThenFliesToThePlayer) {
  gs->player_x = 200;
  gs->player_y = 400;
  Item* it = spawn_small_score_item(*gs, 200, 200);
  double last_y = it->y;
  // For 11 frames the item moves up, away from the player below; in the 12th it stands still, and
  // after that it homes in and is picked up for 10 points.
  for (int f = 1; f <= 11; ++f) {
    item_update(*gs, *it);
    EXPECT_LT(it->y, last_y) << "frame " << f;
    last_y = it->y;
  }
  item_update(*gs, *it);
  EXPECT_DOUBLE_EQ(it->y, last_y) << "stands still in the 12th frame";
  for (int f = 0; f < 200 && gs->item_count > 0; ++f) update_frame(*gs);
  EXPECT_EQ(gs->item_count, 0);
  EXPECT_EQ(gs->score, 10);
}

TEST_F(ItemsTest, ItemsLeaveAtTheSidesAndBottomButMayRiseAboveTheScreen) {
  const struct {
    double x, y;
    bool removed;
  } cases[] = {{-48, 100, false}, {-48.5, 100, true}, {496, 100, false}, {496.5, 100, true},
               {100, 544, false}, {100, 544.5, true}, {100, -400, false}};
  for (const auto& c : cases) {
    Item* it = spawn_item(*gs, 1, kItemScore, c.x, c.y, 0, -90, 0, 1);
    const int32_t id = it->id;
    item_update(*gs, *it);
    EXPECT_EQ(gs->item_table.slot_of(id) < 0, c.removed) << c.x << "," << c.y;
    if (!c.removed) delete_item(*gs, id);
  }
}

TEST_F(ItemsTest, ARisingItemFallsBackIntoView) {
  // Thrown upward, the item climbs above y 0, then turns and falls out at the bottom; 1000 updates
  // bound the loop.
  Item* it = spawn_item(*gs, 1, kItemScore, 100, 20, -6, 90, 0.1, 1);
  double top = it->y;
  for (int f = 0; f < 1000 && gs->item_count > 0; ++f) {
    item_update(*gs, *it);
    top = std::min(top, it->y);
  }
  EXPECT_LT(top, 0);
  EXPECT_EQ(gs->item_count, 0) << "fell out at the bottom";
}

}  // namespace
