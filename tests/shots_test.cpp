// The two characters' shot patterns, the shots' motion and their hits on the boss.
#include <cmath>

#include "shooter/player.h"
#include "shooter/shot.h"
#include "shooter_fixture.h"

namespace {

// Kind 1 shots are character A's needles and kind 0 its options, as the power test counts them.
class ShotsTest : public ShooterTest {
 protected:
  int count_kind(int32_t kind) const {
    int n = 0;
    for (int i = 0; i < gs->shot_table.size; ++i) n += gs->shot_table[i] && gs->shot_table[i]->kind == kind;
    return n;
  }
  // Shots are deleted by id through delete_shot, so the table and shot_count stay consistent
  // between cases.
  void clear_shots() {
    for (int i = 0; i < gs->shot_table.size; ++i)
      if (gs->shot_table[i]) delete_shot(*gs, gs->shot_table[i]->id);
  }
  // An engaged boss in slot 1 at (x, y) with 100 hit points.
  BossSlot& engage_boss(double x, double y) {
    gs->active_slot = 1;
    BossSlot& boss = gs->boss_slots[1];
    boss.x = x;
    boss.y = y;
    boss.hp = boss.hp_max = 100;
    boss.engaged = 1;
    boss.shot_radius = 54;
    return boss;
  }
  Shot* shot_at(int32_t kind, double x, double y, double radius = 8, double speed = 0) {
    // The angle is about 3π/2 radians, which moves a shot toward smaller y, as the needle test
    // shows.
    return spawn_shot(*gs, 1, kind, x, y, speed, 4.71238911, 0, 0, radius);
  }
};

// Options appear from power 2, needles double at 3, and options double at 4. Every shot fired
// plays one se_player_shot.
TEST_F(ShotsTest, CharacterAFiresNeedlesAndOptionsByPower) {
  const struct {
    double power;
    int needles, options;
  } cases[] = {{1.00, 2, 0}, {1.99, 2, 0}, {2.00, 2, 2}, {2.99, 2, 2}, {3.00, 4, 2}, {3.99, 4, 2}, {4.00, 4, 4}};
  for (const auto& c : cases) {
    clear_shots();
    // A zero timer makes fire shoot a full volley at once.
    gs->shot_timer = 0;
    gs->power = c.power;
    headless::clear_sound_events();
    fire(*gs);
    EXPECT_EQ(count_kind(1), c.needles) << c.power;
    EXPECT_EQ(count_kind(0), c.options) << c.power;
    EXPECT_EQ(plays(se_player_shot), c.needles + c.options);
  }
}

TEST_F(ShotsTest, CharacterAsOptionsCloseInWhenSlow) {
  gs->power = 4.0;
  // Unslowed options sit at ±64 x and +24 y, and at ±32 x and -24 y. Slow mode halves both x
  // offsets to 32 and 16.
  for (const auto& [slow, low, high] : {std::tuple{0, 64.0, 32.0}, {1, 32.0, 16.0}}) {
    clear_shots();
    gs->shot_timer = 0;
    gs->slow_mode = slow;
    fire(*gs);
    int seen = 0;
    for (int i = 0; i < gs->shot_table.size; ++i) {
      const Shot* s = gs->shot_table[i];
      if (!s || s->kind != 0) continue;
      const double dx = std::abs(s->x - gs->player_x), dy = s->y - gs->player_y;
      EXPECT_TRUE((dx == low && dy == 24) || (dx == high && dy == -24)) << dx << "," << dy;
      EXPECT_EQ(s->speed, 20);
      EXPECT_EQ(s->radius, 5);
      EXPECT_EQ(s->image, gs->assets.img_player_part[1]);
      ++seen;
    }
    EXPECT_EQ(seen, 4);
  }
}

// With power 2 over 16 frames, needles fire on frames 0 and 8 and options on 0, 4, 8 and 12. A
// timer far beyond the cycle is reset to 0 by fire.
TEST_F(ShotsTest, CharacterAFiresOnTheFirstFrameThenEveryEightAndFour) {
  gs->power = 2.0;
  int needle_volleys = 0, option_volleys = 0;
  for (int f = 0; f < 16; ++f) {
    const int needles = count_kind(1), options = count_kind(0);
    fire(*gs);
    needle_volleys += count_kind(1) > needles;
    option_volleys += count_kind(0) > options;
  }
  EXPECT_EQ(needle_volleys, 2);
  EXPECT_EQ(option_volleys, 4);
  gs->shot_timer = 1000;
  fire(*gs);
  EXPECT_EQ(gs->shot_timer, 0);
}

// Character B fires four shots per volley: on frames 0 and 8 below power 2, and every fourth frame
// from power 2.
TEST_F(ShotsTest, CharacterBFiresEveryEightFramesBelowPowerTwoAndEveryFourFrom) {
  start_run(1);
  for (const auto& [power, frames] : {std::pair{1.99, std::vector<int>{0, 8}}, {2.00, std::vector<int>{0, 4, 8, 12}}}) {
    clear_shots();
    gs->shot_timer = 0;
    gs->power = power;
    std::vector<int> volleys;
    for (int f = 0; f < 16; ++f) {
      const int before = gs->shot_count;
      fire(*gs);
      if (gs->shot_count > before) {
        volleys.push_back(f);
        EXPECT_EQ(gs->shot_count - before, 4);
      }
    }
    EXPECT_EQ(volleys, frames) << power;
  }
}

// A needle at speed 8 slows to rest in about 40 frames, covering about 164 pixels and switching to
// part image 5. It then speeds up again, capped near 5.05. Its y is reset each frame so it does
// not pass the top margin.
TEST_F(ShotsTest, ANeedleSlowsToRestThenCreepsUpward) {
  Shot* s = shot_at(1, 200, 400, 8, 8);
  int frames_to_rest = 0;
  while (s->stopped == 0 && frames_to_rest < 100) {
    shot_update(*gs, *s);
    ++frames_to_rest;
  }
  EXPECT_NEAR(frames_to_rest, 40, 1);
  EXPECT_NEAR(400 - s->y, 164, 2);
  EXPECT_EQ(s->image, gs->assets.img_player_part[5]);
  for (int i = 0; i < 150; ++i) {
    s->y = 300;  // keep it on screen while it speeds up
    shot_update(*gs, *s);
  }
  EXPECT_GT(s->speed, 5);
  EXPECT_LE(s->speed, 5.05 + 1e-9);
}

// A needle of character A takes 4 at power 2 and 3 at power 3, and A's option takes 1. Character
// B's kind 0 takes 2 below power 3 and 1 from it. An invulnerable boss loses nothing, yet each hit
// still scores 10, adds one effect and removes the shot.
TEST_F(ShotsTest, DamageByKindCharacterAndPower) {
  const struct {
    int character;
    int32_t kind;
    double power;
    int invulnerable;
    int32_t hp_after;
  } cases[] = {
      {0, 1, 2.00, 0, 96}, {0, 1, 3.00, 0, 97}, {0, 0, 2.00, 0, 99}, {1, 0, 2.99, 0, 98},
      {1, 0, 3.00, 0, 99}, {0, 1, 3.00, 1, 100}, {1, 0, 1.00, 1, 100},
  };
  for (const auto& c : cases) {
    gs->character = c.character;
    gs->power = c.power;
    BossSlot& boss = engage_boss(200, 100);
    boss.invulnerable = c.invulnerable;
    const int32_t score = gs->score;
    const int effects = gs->effect_count;
    Shot* s = shot_at(c.kind, 200, 130);
    shot_update(*gs, *s);
    EXPECT_EQ(boss.hp, c.hp_after) << "case " << &c - cases;
    EXPECT_EQ(gs->score, score + 10);
    EXPECT_EQ(gs->effect_count, effects + 1);
    EXPECT_EQ(gs->shot_count, 0);
  }
}

// For example, a kind 0 shot at power 3 plays se_damage2 against 20 hit points but se_damage1
// against 19. A needle at power 2 against 50 plays neither sound.
TEST_F(ShotsTest, DamageSoundsByKindPowerAndRemainingHitPoints) {
  const struct {
    int32_t kind;
    double power;
    int32_t hp;
    int damage1, damage2;
  } cases[] = {
      {0, 3.0, 20, 0, 1}, {0, 3.0, 19, 1, 0}, {1, 1.5, 50, 0, 1}, {1, 2.0, 50, 0, 0}, {1, 1.0, 10, 1, 0},
  };
  for (const auto& c : cases) {
    gs->power = c.power;
    BossSlot& boss = engage_boss(200, 100);
    boss.hp = c.hp;
    headless::clear_sound_events();
    shot_update(*gs, *shot_at(c.kind, 200, 120));
    EXPECT_EQ(plays(se_damage1), c.damage1) << "case " << &c - cases;
    EXPECT_EQ(plays(se_damage2), c.damage2) << "case " << &c - cases;
  }
}

// A hit needs both a distance within the sum of the radii (62 = 54 + 8 hits, 62.5 misses) and a
// position inside a square. With radius 100, 63.9 still hits but 64 misses. update_frame is used
// so the full frame's collision pass runs.
TEST_F(ShotsTest, AShotHitsAtTheSumOfTheRadiiButOnlyInsideTheSquare) {
  const struct {
    double dx, dy;
    double boss_radius;
    bool hit;
  } cases[] = {
      {62, 0, 54, true},     // 54 + 8 exactly
      {62.5, 0, 54, false},  //
      {64, 0, 100, false},   // outside the square whatever the radius
      {63.9, 0, 100, true},
  };
  for (const auto& c : cases) {
    BossSlot& boss = engage_boss(200, 100);
    boss.shot_radius = c.boss_radius;
    shot_at(0, 200 + c.dx, 100 + c.dy);
    update_frame(*gs);
    EXPECT_EQ(boss.hp < 100, c.hit) << c.dx;
    clear_shots();
  }
}

// A disengaged boss, a finished one, or an active_slot of 0 takes no damage. The engaged copy in
// slot 16 is hit even though active_slot still names slot 1.
TEST_F(ShotsTest, OnlyEngagedUnfinishedFiguresAreHit) {
  BossSlot& boss = engage_boss(200, 100);
  boss.engaged = 0;
  shot_update(*gs, *shot_at(0, 200, 100));
  EXPECT_EQ(boss.hp, 100);
  boss.engaged = 1;
  boss.finished = 1;
  shot_update(*gs, *shot_at(0, 200, 100));
  EXPECT_EQ(boss.hp, 100);
  boss.finished = 0;
  gs->active_slot = 0;
  shot_update(*gs, *shot_at(0, 200, 100));
  EXPECT_EQ(boss.hp, 100);
  BossSlot& other = gs->boss_slots[16];
  other = boss;
  gs->active_slot = 1;
  boss.engaged = 0;
  shot_update(*gs, *shot_at(0, 200, 100));
  EXPECT_EQ(other.hp, 99);
}

// A shot stays while x is within -32..480 and y within -48..528, bounds included. Half a pixel
// beyond any of them removes it, and slot_of then reports a negative slot.
TEST_F(ShotsTest, ShotsLeaveBeyondTheScreenMargin) {
  const struct {
    double x, y;
    bool removed;
  } cases[] = {{-32, 100, false}, {-32.5, 100, true}, {480, 100, false}, {480.5, 100, true},
               {100, -48, false}, {100, -48.5, true}, {100, 528, false}, {100, 528.5, true}};
  for (const auto& c : cases) {
    Shot* s = shot_at(0, c.x, c.y, 8, 0);
    const int32_t id = s->id;
    shot_update(*gs, *s);
    EXPECT_EQ(gs->shot_table.slot_of(id) < 0, c.removed) << c.x << "," << c.y;
    clear_shots();
  }
}

}  // namespace
