// Behaviours inside the whole bullet update: bullets that leave are removed
// by the hit test of the same frame, a key of 31 still collides, a bounced
// bullet leaves the field, and orbits follow the held direction in play.
#include "behaviour_fixture.h"
#include "shooter/bullet_motion.h"

namespace behaviour_test {
namespace {

class BehaviourRemovalTest : public BehaviourTest {
 protected:
  // A removed bullet leaves its table slot null, so each test records the slot with slot_of before
  // updating and then checks the slot rather than the bullet.
  bool slot_empty(int32_t slot) const { return gs->bullet_table[slot] == nullptr; }
};

// One bullet_update per case must both move the bullet out and empty its slot, because removal and
// the hit test happen within the same update.
TEST_F(BehaviourRemovalTest, BulletsThatLeaveAreGoneAfterTheHitTestOfTheSameFrame) {
  const struct {
    const char* name;
    int32_t key, diff;
    void (*prepare)(GameState& gs, Bullet& b);
    // Expected effect_count after the update; only the bursting keys leave a mark.
    int32_t effects;  // burst marks; leaving itself leaves none
    // Expected bullet_count afterwards, which counts only what the bullet spawned: 24 embers for
    // key 16, a flower of 5 for key 25, and 90 for key 27, which is two fans of 45 as in the
    // spawner tests.
    int32_t left_behind;
  } cases[] = {
      {"4 at diff 5", 4, 5, [](GameState& gs, Bullet&) { set_signal(gs, 8); }, 0, 0},
      {"7 bursting", 7, 1,
       [](GameState& gs, Bullet& b) {
         b.work[1] = 10, b.work[2] = 59;
         set_signal(gs, 2);
       },
       1, 0},
      {"16 at the wall", 16, 1, [](GameState&, Bullet& b) { b.x = 415, b.speed = 2; }, 0, 24},
      {"23 with the flash, spawned never to leave", 23, 1,
       [](GameState& gs, Bullet& b) {
         b.edge_mode = 2;
         gs.flash_active = 1;
       },
       1, 0},
      {"25 opening", 25, 1, [](GameState&, Bullet& b) { b.speed_limit = 240, b.clock = 241, b.edge_mode = 1; }, 0, 5},
      {"27 bursting", 27, 1, [](GameState&, Bullet& b) { b.clock = 301, b.edge_mode = 1; }, 0, 90},
      {"29 at the end of its gathering, spawned never to leave", 29, 1,
       [](GameState& gs, Bullet& b) {
         b.clock = 180, b.edge_mode = 2, b.work[1] = 1;
         gs.circle_state = 1;
       },
       0, 0},
      {"30 at the end of its lifetime, spawned never to leave", 30, 1,
       [](GameState&, Bullet& b) { b.clock = 120, b.edge_mode = 2; }, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fresh_run(c.diff);
    Bullet& b = fixture_bullet(c.key);
    // The case's setup runs after the bullet exists and before the slot is read.
    c.prepare(*gs, b);
    const int32_t slot = gs->bullet_table.slot_of(b.id);
    bullet_update(*gs, b);
    EXPECT_TRUE(slot_empty(slot));
    EXPECT_EQ(gs->effect_count, c.effects);
    EXPECT_EQ(gs->bullet_count, c.left_behind);
  }
}

// Key 31 keeps its position even with a non-zero speed, yet a bullet outside the field is still
// removed and one on the player still hits.
TEST_F(BehaviourRemovalTest, Key31StandsStillYetIsTestedForHits) {
  gs->player_x = 300, gs->player_y = 300;
  Bullet& on_player = fixture_bullet(31);
  on_player.x = 300, on_player.y = 301, on_player.speed = 3;
  Bullet& outside = fixture_bullet(31);
  // At x of -60 the bullet lies outside the field, so a single update must free its slot.
  outside.x = -60;
  const int32_t outside_slot = gs->bullet_table.slot_of(outside.id);
  bullet_update(*gs, outside);
  EXPECT_TRUE(slot_empty(outside_slot));

  // Ten updates at speed 3 would move an ordinary bullet 30 units; here x and y must stay exactly
  // where they were set.
  for (int i = 0; i < 10; ++i) bullet_update(*gs, on_player);
  EXPECT_EQ(on_player.x, 300);
  EXPECT_EQ(on_player.y, 301);
  EXPECT_EQ(gs->player_state, kPlayerHit);
  // The one remaining bullet is on_player; the outside bullet is already gone.
  EXPECT_EQ(gs->bullet_count, 1);
}

TEST_F(BehaviourRemovalTest, ABouncedBulletLeavesTheFieldAtItsNextContact) {
  gs->player_state = kPlayerInvulnerable;  // out of the way
  Bullet& b = fixture_bullet(19);
  b.x = 400, b.y = 240, b.speed = 4, b.edge_mode = 2;
  const int32_t slot = gs->bullet_table.slot_of(b.id);
  int frames = 0;
  // The 3000-frame cap ends the loop even if the bullet is never removed; the EXPECT below then
  // fails instead of the test hanging.
  while (!slot_empty(slot) && frames < 3000) {
    bullet_update(*gs, b);
    ++frames;
  }
  EXPECT_TRUE(slot_empty(slot));
  // Over the whole run, se_syan is expected to play exactly once.
  EXPECT_EQ(times_played(*gs, se_syan), 1);
}

// update_frame runs the full frame with input, not just this bullet's update.
TEST_F(BehaviourRemovalTest, OrbitsTurnWithTheHeldDirectionWhileThePlayerCannotMove) {
  // Holding left at this position must leave player_x at 44, so the orbit's turn cannot come from
  // the player moving.
  gs->player_x = 44;  // the leftmost the player can stand
  Bullet& b = fixture_bullet(9);
  b.turn_limit = 0.2;
  hold_button(*gs, gs->input.btn_left);
  update_frame(*gs);
  EXPECT_EQ(gs->player_x, 44);
  // One frame with left held turns the orbit by exactly its turn_limit of 0.2.
  EXPECT_NEAR(b.angle, 0.2, 1e-12);
}

}  // namespace
}  // namespace behaviour_test
