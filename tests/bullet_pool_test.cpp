// The bullet table, its spawn primitives, deletion and effects.
#include <cmath>
#include <set>
#include <vector>

#include "shooter/bullet.h"
#include "shooter/item.h"
#include "shooter_fixture.h"

namespace {

// The helpers read the bullet table directly by slot.
class BulletPoolTest : public ShooterTest {
 protected:
  // Live bullets in slot order.
  std::vector<Bullet*> live() {
    std::vector<Bullet*> out;
    for (int i = 0; i < gs->bullet_table.size; ++i)
      if (Bullet* b = gs->bullet_table[i]) out.push_back(b);
    return out;
  }
  // A bullet of speed 1, vanish colour 4 and radius 3 at angle 0, with no appear phase.
  Bullet* spawn_at(double x, double y) { return spawn_bullet(*gs, 255, 255, 255, 1, 0, 0, 0, 0, 0, 4, x, y, 1, 0, 0, 0, 0, 0, 0, 0, 3); }
  void fill(int from, int to) {  // occupies exactly the slots from..to
    // Spawning once per slot fills the whole table; everything outside from..to is then removed by
    // slot.
    for (int i = 0; i < gs->bullet_table.size; ++i) spawn_at(100, 100);
    for (int i = 0; i < gs->bullet_table.size; ++i)
      if (i < from || i > to) delete_bullet_in_slot(*gs, i);
  }
};

TEST_F(BulletPoolTest, FanSpreadsAnglesOverTheSpreadOrTheWholeCircle) {
  const struct {
    int count;
    double spread;
    std::vector<double> angles;  // degrees, from a first angle of 10
  } cases[] = {
      {5, 360, {10, 82, 154, 226, 298}},
      {5, 90, {10, 32.5, 55, 77.5, 100}},
      {1, 30, {10}},
      {1, 360, {10}},
      {0, 360, {}},
      {-3, 90, {}},
  };
  for (const auto& c : cases) {
    // Clears the previous case's bullets so that live() holds only this fan.
    for (Bullet* b : live()) delete_bullet(*gs, b->id);
    spawn_bullet_fan(*gs, 255, 255, 255, 1, 0, 0, 0, 0, 0, c.count, 0, 200, 200, 2, 0, 0, 0, 0, 0, 0, 3, 0, 10,
                     c.spread);
    const std::vector<Bullet*> made = live();
    ASSERT_EQ(made.size(), c.angles.size()) << c.count << " over " << c.spread;
    // The angles are sorted because slot order need not follow angle order.
    std::multiset<double> got;
    for (Bullet* b : made) got.insert(b->angle / kRad);
    auto it = got.begin();
    for (double want : c.angles) EXPECT_NEAR(*it++, want, 1e-6) << c.count << " over " << c.spread;
  }
}

TEST_F(BulletPoolTest, RingsStartOnTheCircleMovingOutwardOrInward) {
  // Four bullets start outward on a circle of radius 50 around (200, 100) and four start inward;
  // tint_r 10 tells them apart.
  spawn_bullet_ring(*gs, 10, 20, 30, 1, 2, 1, 5, 0, 7, 4, 0, 200, 100, 2, 0, 0, 0, 0, 0, 0, 3, 0, 0, 360, 50);
  spawn_bullet_ring_inward(*gs, 1, 2, 0, 4, 200, 100, 2, 0, 0, 0, 0, 0, 0, 3, 0, 0, 360, 50, 6);
  const std::vector<Bullet*> made = live();
  ASSERT_EQ(made.size(), 8u);
  int outward = 0, inward = 0;
  for (const Bullet* b : made) {
    const double dx = b->x - 200, dy = b->y - 100;
    EXPECT_NEAR(dx * dx + dy * dy, 2500, 1e-6);
    // This is the heading's component along the radius: +50 for a bullet moving out and -50 for
    // one aimed at the centre.
    const double along = dx * std::cos(b->angle) + dy * std::sin(b->angle);  // > 0: away from the centre
    if (b->tint_r == 10) {
      ++outward;
      EXPECT_NEAR(along, 50, 1e-6);
      EXPECT_EQ(b->spins, 1);
      EXPECT_EQ(b->param, 7);
    } else {
      ++inward;
      EXPECT_NEAR(along, -50, 1e-6);
      // The inward form leaves tint_g and tint_b at 255 and spin and param at 0, and takes its
      // last argument as vanish_colour.
      EXPECT_EQ(b->tint_g, 255);
      EXPECT_EQ(b->tint_b, 255);
      EXPECT_EQ(b->spins, 0);
      EXPECT_EQ(b->spin_rate, 0);
      EXPECT_EQ(b->param, 0);
      EXPECT_EQ(b->vanish_colour, 6);
    }
  }
  EXPECT_EQ(outward, 4);
  EXPECT_EQ(inward, 4);
}

TEST_F(BulletPoolTest, SpawnFillsTheRecordFromItsArgumentsAndIgnoresTheLast) {
  // Angles are given in degrees and stored in radians; graze_radius copies hit_radius, and every
  // record starts at phase 1 and clock 1.0 with turned and grazed at 0.
  Bullet* b = spawn_bullet(*gs, 1, 2, 3, 44, 2, 1, 6, 9, 11, 5, 150.5, 60.25, 2.5, 4, 90, 45, 12, 3, 0.1, 2.9, 7, 0);
  // The twin differs only in the last argument, which changes nothing in the record.
  Bullet* twin = spawn_bullet(*gs, 1, 2, 3, 44, 2, 1, 6, 9, 11, 5, 150.5, 60.25, 2.5, 4, 90, 45, 12, 3, 0.1, 2.9, 7,
                              12345.0);
  ASSERT_TRUE(b && twin);
  for (const Bullet* r : {b, twin}) {
    EXPECT_EQ(r->tint_r, 1);
    EXPECT_EQ(r->images[0], 44);
    EXPECT_EQ(r->blend, 2);
    EXPECT_EQ(r->spin_rate, 6);
    EXPECT_EQ(r->behaviour, 9);
    EXPECT_EQ(r->vanish_colour, 5);
    EXPECT_EQ(r->x, 150.5);
    EXPECT_EQ(r->y, 60.25);
    EXPECT_EQ(r->speed, 2.5);
    EXPECT_EQ(r->speed_limit, 4);
    EXPECT_DOUBLE_EQ(r->angle, 90 * kRad);
    EXPECT_DOUBLE_EQ(r->turn_limit, 45 * kRad);
    EXPECT_DOUBLE_EQ(r->turn_rate, 3 * kRad);
    EXPECT_EQ(r->phase_length, 12);
    EXPECT_EQ(r->accel, 0.1);
    EXPECT_EQ(r->edge_mode, 2);
    EXPECT_EQ(r->hit_radius, 7);
    EXPECT_EQ(r->graze_radius, 7);
    EXPECT_EQ(r->phase, 1);
    EXPECT_EQ(r->clock, 1.0);
    EXPECT_EQ(r->turned, 0);
    EXPECT_EQ(r->grazed, 0);
  }
}

TEST_F(BulletPoolTest, EdgeModeIsTruncatedTowardZero) {
  const struct {
    double given;
    int32_t stored;
  } cases[] = {{2.9, 2}, {2.0, 2}, {0.99, 0}, {-1.5, -1}, {1.0, 1}};
  for (const auto& c : cases) {
    Bullet* b = spawn_bullet(*gs, 255, 255, 255, 1, 0, 0, 0, 0, 0, 0, 100, 100, 0, 0, 0, 0, 0, 0, 0, c.given, 3);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->edge_mode, c.stored) << c.given;
  }
}

TEST_F(BulletPoolTest, NewBulletsGoToTheUpperHalfFromTheSecondOn) {
  // The first bullet takes slot 0 and sets bullet_half to 1, so the later searches start at slot
  // 1000; each id here equals its slot index.
  Bullet* first = spawn_at(100, 100);
  Bullet* second = spawn_at(100, 100);
  Bullet* third = spawn_at(100, 100);
  EXPECT_EQ(first, gs->bullet_table[0]);
  EXPECT_EQ(first->id, 0);
  EXPECT_EQ(second, gs->bullet_table[1000]);
  EXPECT_EQ(second->id, 1000);
  EXPECT_EQ(third, gs->bullet_table[1001]);
  EXPECT_EQ(third->id, 1001);
  EXPECT_EQ(gs->bullet_half, 1);
  EXPECT_EQ(gs->bullet_count, 3);
}

TEST_F(BulletPoolTest, WithTheUpperHalfFullTheNextBulletTakesTheLowestFreeSlot) {
  // With slots 1000 to 1998 taken and the upper search on, the next three bullets go to slots 0, 1
  // and 2, and slot 1999 stays empty.
  fill(1000, 1998);
  gs->bullet_half = 1;
  ASSERT_EQ(gs->bullet_count, 999);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(spawn_at(50, 50));
  EXPECT_EQ(gs->bullet_count, 1002);
  EXPECT_TRUE(gs->bullet_table[0] && gs->bullet_table[1] && gs->bullet_table[2]);
  EXPECT_FALSE(gs->bullet_table[1999]);
  EXPECT_FALSE(gs->bullet_table[3]);
}

TEST_F(BulletPoolTest, TheLastSlotIsReachedOnlyByASearchFromZero) {
  // With only slot 1999 free, the spawn reaches it through the search from zero; the full table of
  // 2000 then refuses both singles and fans.
  fill(0, 1998);
  gs->bullet_half = 1;
  ASSERT_TRUE(spawn_at(10, 10));
  EXPECT_TRUE(gs->bullet_table[1999]);
  EXPECT_EQ(gs->bullet_count, 2000);
  EXPECT_EQ(spawn_at(10, 10), nullptr);
  spawn_bullet_fan(*gs, 255, 255, 255, 1, 0, 0, 0, 0, 0, 5, 0, 200, 200, 2, 0, 0, 0, 0, 0, 0, 3, 0, 0, 360);
  EXPECT_EQ(gs->bullet_count, 2000);
}

TEST_F(BulletPoolTest, AFullTableFanStillAdvancesItsAngle) {
  fill(0, 1996);
  // Searching from the lower half, slots 1997 to 1999 take the first three fan angles, 0, 72 and
  // 144, and the other two bullets are dropped.
  gs->bullet_half = 0;
  // Three free slots for five bullets: the first three angles are placed.
  spawn_bullet_fan(*gs, 255, 255, 255, 1, 0, 0, 0, 0, 0, 5, 0, 200, 200, 2, 0, 0, 0, 0, 0, 0, 3, 0, 0, 360);
  ASSERT_EQ(gs->bullet_count, 2000);
  EXPECT_NEAR(gs->bullet_table[1997]->angle / kRad, 0, 1e-9);
  EXPECT_NEAR(gs->bullet_table[1998]->angle / kRad, 72, 1e-6);
  EXPECT_NEAR(gs->bullet_table[1999]->angle / kRad, 144, 1e-6);
}

TEST_F(BulletPoolTest, IdentifiersStayUniqueAndFindTheirBullet) {
  std::vector<int32_t> ids;
  // Six rounds of 700 spawns, each followed by deleting every third recorded id; spawns that find
  // the table full return null and are not recorded.
  for (int round = 0; round < 6; ++round) {
    for (int i = 0; i < 700; ++i) {
      Bullet* b = spawn_at(i % 300, round);
      if (b) ids.push_back(b->id);
    }
    // Delete every third live bullet by its identifier.
    std::vector<int32_t> kept;
    for (size_t i = 0; i < ids.size(); ++i) {
      if (i % 3 == 0) {
        delete_bullet(*gs, ids[i]);
      } else {
        kept.push_back(ids[i]);
      }
    }
    ids = kept;
    std::set<int32_t> seen;
    for (Bullet* b : live()) {
      // Every live id is unique and lies from 0 to 1999, and the live set matches the ids that
      // were kept.
      EXPECT_TRUE(seen.insert(b->id).second) << "duplicate id " << b->id;
      EXPECT_GE(b->id, 0);
      EXPECT_LT(b->id, 2000);
    }
    ASSERT_EQ(static_cast<int>(seen.size()), gs->bullet_count);
    ASSERT_EQ(seen, std::set<int32_t>(ids.begin(), ids.end()));
  }
}

TEST_F(BulletPoolTest, TheUpdateWalkVisitsAsManyBulletsAsWereLiveWhenItBegan) {
  Bullet* first = spawn_at(10, 10);  // slot 0
  spawn_at(20, 10);                  // slot 1000
  Bullet* gap = spawn_at(30, 10);    // slot 1001
  Bullet* last = spawn_at(40, 10);   // slot 1002
  delete_bullet(*gs, gap->id);
  std::vector<double> visited;
  // for_each_live makes as many visits as bullet_count held at the start, here 3. The bullet
  // spawned into the freed slot 1001 comes before slot 1002 and uses up the third visit, so the
  // bullet at x 40 is skipped.
  for_each_live(gs->bullet_table, gs->bullet_count, [&](Bullet& b) {
    visited.push_back(b.x);
    if (&b == first) spawn_at(99, 10);  // lands in slot 1001, further along
  });
  EXPECT_EQ(visited, (std::vector<double>{10, 20, 99}));
  EXPECT_EQ(last->x, 40);
  EXPECT_EQ(gs->bullet_count, 4);
}

TEST_F(BulletPoolTest, DeletingAnUnknownIdentifierDoesNothing) {
  spawn_at(100, 100);
  // Ids 1 and 1999 name empty slots and the rest lie outside 0 to 1999; none of them removes a
  // bullet or makes a vanish mark.
  for (int32_t id : {1, 1999, 2000, -1, 123456}) delete_bullet(*gs, id);
  EXPECT_EQ(gs->bullet_count, 1);
  EXPECT_EQ(live_effects(), 0);
}

TEST_F(BulletPoolTest, VanishMarkOnlyInsideThePlayfieldAndWhileUnfrozen) {
  const struct {
    double x, y;
    int paused, game_over;
    bool mark;
  } cases[] = {
      {100.9, 200.2, 0, 0, true}, {32.5, 16.5, 0, 0, true},  {415.9, 463.9, 0, 0, true},
      {32, 100, 0, 0, false},     {416, 100, 0, 0, false},   {100, 16, 0, 0, false},
      {100, 464, 0, 0, false},    {-10, 100, 0, 0, false},   {100, 100, 1, 0, false},
      {100, 100, 0, 1, false},
  };
  for (const auto& c : cases) {
    Bullet* b = spawn_bullet(*gs, 255, 255, 255, 1, 0, 0, 0, 0, 0, 6, c.x, c.y, 0, 0, 0, 0, 0, 0, 0, 0, 3);
    ASSERT_TRUE(b);
    gs->paused = c.paused;
    gs->game_over = c.game_over;
    const int before = gs->effect_count;
    delete_bullet(*gs, b->id);
    EXPECT_EQ(gs->bullet_count, 0);
    ASSERT_EQ(gs->effect_count - before, c.mark ? 1 : 0) << c.x << "," << c.y;
    if (c.mark) {
      const Effect* e = nullptr;
      for (int i = 0; i < gs->effect_table.size && !e; ++i)
        if (gs->effect_table[i] && gs->effect_table[i]->x == static_cast<int>(c.x)) e = gs->effect_table[i];
      ASSERT_TRUE(e);
      EXPECT_EQ(e->y, static_cast<int>(c.y));
      // The mark is kind 0 with image img_bullet_d and the bullet's vanish_colour.
      EXPECT_EQ(e->kind, 0);
      EXPECT_EQ(e->image, gs->assets.img_bullet_d);
      EXPECT_EQ(e->colour, 6);
    }
  }
}

TEST_F(BulletPoolTest, CancelTurnsEveryBulletIntoAHomingSmallScoreItem) {
  spawn_at(100, 120);
  spawn_bullet(*gs, 255, 255, 255, 1, 0, 0, 0, 0, 0, 0, 300, 50, 0, 0, 0, 0, 0, 0, 0, 2, 3);  // edge-bound too
  // Each bullet, edge-bound or not, becomes a small score item at its place plus one effect.
  cancel_bullets(*gs);
  EXPECT_EQ(gs->bullet_count, 0);
  EXPECT_EQ(gs->item_count, 2);
  EXPECT_EQ(gs->effect_count, 2);
  for (int i = 0; i < gs->item_table.size; ++i) {
    const Item* it = gs->item_table[i];
    if (!it) continue;
    EXPECT_TRUE((it->x == 100 && it->y == 120) || (it->x == 300 && it->y == 50));
    EXPECT_EQ(it->kind, kItemSmallScore);
    EXPECT_EQ(it->image, gs->assets.img_item[7]);
    // Every item gets the same motion and pickup: speed -3 at 90 degrees, accel 0.05, radius 10
    // and homing on.
    EXPECT_EQ(it->speed, -3.0);
    EXPECT_DOUBLE_EQ(it->angle, 90 * kRad);
    EXPECT_EQ(it->accel, 0.05);
    EXPECT_EQ(it->radius, 10.0);
    EXPECT_EQ(it->homing, 1);
  }
}

TEST_F(BulletPoolTest, SingleEffectTakesTheLastSlotAndTheCountStaysTrue) {
  // A fifth argument of 1 adds an extra effect in slot 2999 with colour 0 and the same kind and
  // image, so one call counts 2.
  Effect* e = spawn_effect(*gs, 10, 20, 5, 77, 1, 3);
  ASSERT_TRUE(e);
  ASSERT_TRUE(gs->effect_table[2999]);
  EXPECT_EQ(gs->effect_table[2999]->colour, 0);
  EXPECT_EQ(gs->effect_table[2999]->kind, 5);
  EXPECT_EQ(gs->effect_table[2999]->image, 77);
  EXPECT_EQ(e->colour, 3);
  EXPECT_EQ(gs->effect_count, 2);
  // A second single replaces the extra in slot 2999 instead of losing count of it.
  spawn_effect(*gs, 30, 40, 5, 77, 1, 3);
  EXPECT_EQ(gs->effect_table[2999]->x, 30);
  EXPECT_EQ(gs->effect_count, 3);
  // live_effects counts the filled slots, which must match effect_count.
  EXPECT_EQ(live_effects(), gs->effect_count);
}

TEST_F(BulletPoolTest, EffectSearchesAlternateBetweenTheHalves) {
  // The searches alternate between the halves: slot 0, then 1500, then 1.
  spawn_effect(*gs, 1, 1, 0, 0, 0, 0);
  spawn_effect(*gs, 2, 2, 0, 0, 0, 0);
  spawn_effect(*gs, 3, 3, 0, 0, 0, 0);
  ASSERT_TRUE(gs->effect_table[0] && gs->effect_table[1500] && gs->effect_table[1]);
  EXPECT_EQ(gs->effect_table[1500]->x, 2);
  EXPECT_EQ(gs->effect_table[1]->x, 3);
}

TEST_F(BulletPoolTest, ThreeThousandLiveEffectsRefuseEvenTheSingleExtra) {
  // 3000 plain effects fill the table, slot 2999 included; a call asking for the extra then
  // returns null and leaves slot 2999 as it was.
  for (int i = 0; i < 3000; ++i) spawn_effect(*gs, i, 0, 0, 0, 0, 0);
  ASSERT_EQ(gs->effect_count, 3000);
  const int last_x = static_cast<int>(gs->effect_table[2999]->x);
  EXPECT_EQ(spawn_effect(*gs, 5, 5, 0, 0, 1, 0), nullptr);
  EXPECT_EQ(gs->effect_count, 3000);
  EXPECT_EQ(gs->effect_table[2999]->x, last_x);
}

}  // namespace
