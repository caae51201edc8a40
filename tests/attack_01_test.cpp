// Attack 1, the closing card: the stage of the moment, the wait at the
// centre and the glide into place, the practice prelude, the end tested only
// in the pattern, and the pattern of each difficulty: Easy's cushion circles
// and mirror star, Normal's spirals, inward rings, gauge flash and
// retaliation, Hard's chaser levels, Lunatic's rings of 45 and timelines.
#include "boss/attacks/attack_01.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "boss/attack_params.h"
#include "boss/attack_table.h"
#include "boss/attacks/attacks.h"
#include "boss_fixture.h"
#include "shooter/items.h"

namespace {

// The stage follows hit points out of 6000. 4500 and above is stage 1, 3000–4499 stage 2,
// 1500–2999 stage 3 and below that stage 4. Under 30 seconds left, the final stage wins whatever
// the hit points: 6000 at 29 s gives 5, while 30 s left still goes by hit points.
TEST(ClosingCardStage, ByHitPointsAndTheLastThirtySeconds) {
  const struct {
    int32_t hp, time_left, stage;
  } cases[] = {
      {6000, 150, 1}, {4500, 150, 1}, {4499, 150, 2}, {3000, 100, 2}, {2999, 100, 3},          {1500, 30, 3},
      {1499, 30, 4},  {1, 30, 4},     {0, 60, 4},     {6000, 29, 5},  {2000, 29, kFinalStage}, {100, 0, 5},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(closing_card_stage(c.hp, c.time_left), c.stage) << "hp " << c.hp << " time " << c.time_left;
  }
}

class Attack01Test : public BossTest {
 protected:
  // The player stands at (200, 400). 2 × (224, 240) − (200, 400) = (248, 80), the mirror point the
  // Easy tests expect.
  void SetUp() override {
    BossTest::SetUp();
    engage(1);
    gs->player_x = 200;
    gs->player_y = 400;
  }

  // The card in its pattern at `frame` (first frame done), base angle 100.
  void in_pattern(int difficulty, int32_t frame, int32_t hp = 6000, int32_t time_left = 150) {
    // Sets directly the state the entry would leave: phase 3 (the pattern), begun, full hp_max of
    // 6000, base angle 100 in work[0], 1 in work[1] and zeros in work[2..4]. Each difficulty's
    // tests read those slots in their own way. The boss stands at (224, 240) on Normal and (224,
    // 136) otherwise.
    gs->difficulty = difficulty;
    params = attack_params(1, difficulty, 0);
    boss().attack_kind = 1;
    boss().hp = hp;
    boss().hp_max = 6000;
    boss().time_left = time_left;
    boss().begun = 1;
    boss().x = 224;
    boss().y = difficulty == 2 ? 240 : 136;
    boss().phase = 3;
    boss().frame = frame;
    boss().work[0] = 100;
    boss().work[1] = 1;
    boss().work[2] = boss().work[3] = boss().work[4] = 0;
  }
  void step() { attack_01(*gs, boss(), params); }
  // Empties the bullet and item tables and the sound log, so each case of a table starts fresh in
  // the shared fixture.
  void clear() {
    cancel_bullets(*gs);
    for (Item* it : items()) delete_item(*gs, it->id);
    headless::clear_sound_events();
  }

  // Bullets with the given behaviour key, in table order. The tests tell cushions (21), stars
  // (22), rings (23), chasers (24) and plain bursts (0) apart by it.
  std::vector<Bullet*> with_behaviour(int32_t key) {
    std::vector<Bullet*> out;
    for (Bullet* b : bullets())
      if (b->behaviour == key) out.push_back(b);
    return out;
  }
  // Counts kind-2 effects at (224, 136), where in_pattern puts the Easy boss. Callers compare
  // counts before and after a step because earlier effects may remain.
  int break_bursts() {
    int n = 0;
    for (int i = 0; i < gs->effect_table.size; ++i)
      if (const Effect* e = gs->effect_table[i]; e && e->kind == 2 && e->x == 224 && e->y == 136) ++n;
    return n;
  }
  static double distance(const Bullet* b, double x, double y) { return std::hypot(b->x - x, b->y - y); }
  // std::remainder folds the difference into [−180°, 180°], so 370° and 10° match; the tolerance
  // is 1e-6 rad.
  static bool heads(const Bullet* b, double deg) {
    return std::fabs(std::remainder(b->angle - deg * kRad, 360 * kRad)) < 1e-6;
  }

  // Attack parameters for the difficulty under test; in_pattern and the entry tests refresh it,
  // and step passes it on.
  AttackParams params;
};

// --- Entry ----------------------------------------------------------------------

// Before the card begins the boss glides to the centre in 60 frames and waits
// there; at frame 121 the card is declared and the boss glides 180 frames to
// its difficulty's place; the pattern then waits 120 frames.
TEST_F(Attack01Test, TheBossWaitsAtTheCentreThenDeclaresAndTakesItsPlace) {
  const struct {
    int difficulty;
    double y;
  } cases[] = {{1, 136}, {2, 240}, {3, 76}, {4, 136}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty);
    start_story(c.difficulty, 0);
    engage(1, 100, 50);
    // Nonzero leftovers, so the checks below show that the declaration resets work[3].
    boss().work[0] = boss().work[3] = 7;
    params = attack_params(1, c.difficulty, 0);
    // After 61 steps the 60-frame glide to the centre is over and the boss has waited one frame.
    for (int i = 0; i < 61; ++i) {
      step();
      EXPECT_EQ(boss().invulnerable, 1);
    }
    EXPECT_EQ(boss().x, 224);
    EXPECT_EQ(boss().y, 240);
    EXPECT_EQ(boss().hp, 0) << "not begun while waiting";
    EXPECT_EQ(boss().begun, 0);
    // Frames 62 to 120 only wait; the declaration comes on the 121st step.
    for (int i = 61; i < 120; ++i) step();
    EXPECT_EQ(boss().phase, 0);
    EXPECT_EQ(plays(se_usc), 0);
    step();  // the 121st frame
    EXPECT_EQ(boss().phase, 1);
    EXPECT_EQ(plays(se_usc), 1);
    EXPECT_EQ(boss().hp, 6000);
    EXPECT_EQ(boss().time_left, 150);
    EXPECT_EQ(boss().work[3], 0);
    // The declaring step counts as 1, so a result of 181 means 180 further steps spent in phase 1,
    // the glide.
    int frames = 1;
    while (boss().phase == 1 && frames < 400) {
      EXPECT_EQ(boss().invulnerable, 1);
      step();
      ++frames;
    }
    EXPECT_EQ(frames, 181);
    EXPECT_EQ(boss().phase, 3) << "a story run skips the prelude";
    EXPECT_EQ(boss().x, 224);
    EXPECT_EQ(boss().y, c.y);
    EXPECT_EQ(boss().invulnerable, 0);
    EXPECT_EQ(boss().frame, 0);
    EXPECT_EQ(boss().move_state, 0);
    EXPECT_EQ(boss().work[1], 0);
    EXPECT_EQ(boss().work[2], 0);

    headless::clear_sound_events();
    // 121 steps, frames 0 to 120, in which only the charge sound plays; the frame counter ends at
    // 121.
    for (int i = 0; i <= 120; ++i) step();
    EXPECT_EQ(played(), (std::vector<int>{se_concentrate2})) << "only the charge while the pattern waits";
    EXPECT_EQ(boss().pattern_mark, 2);
    EXPECT_EQ(boss().pose, 3);
    EXPECT_TRUE(bullets().empty());
    EXPECT_EQ(boss().frame, 121);
  }
}

// The prelude of practice: 301 frames with the back figure, which do not
// count for the capture; the card lasts 155 seconds and the pattern starts
// as soon as the prelude ends.
TEST_F(Attack01Test, PracticeShowsThePreludeThenStartsAtOnce) {
  start_practice(1, 3, 0);
  engage(1);
  params = attack_params(1, 3, 0);
  // Steps until phase 2 (the prelude) begins, bounded at 400 steps.
  for (int i = 0; i < 400 && boss().phase < 2; ++i) step();
  EXPECT_EQ(boss().time_left, 155);
  EXPECT_EQ(boss().frame, 0);
  headless::clear_sound_events();
  // player_state 3 makes a hit fail the card during the pattern (see the frozen test), yet here it
  // must leave capture_failed at 0.
  gs->player_state = 3;
  // 301 steps, f = 0 to 300. The boss is invulnerable on every step but the last, and the figure
  // shows from the 121st step on.
  for (int32_t f = 0; f <= 300; ++f) {
    ASSERT_EQ(boss().phase, 2) << "frame " << f;
    step();
    EXPECT_EQ(boss().invulnerable, f < 300 ? 1 : 0);
    EXPECT_EQ(boss().figure_on, f >= 120 ? 1 : 0);
  }
  EXPECT_EQ(played(), (std::vector<int>{se_concentrate2}));
  EXPECT_EQ(boss().pattern_mark, 1);
  EXPECT_EQ(boss().figure_mode, 3);
  EXPECT_EQ(boss().phase, 3);
  // The frame counter keeps its 301 from the prelude. Being past 150, it meets Hard's chaser
  // condition (see HardTheChaserComesAfterFrame150) on the very next step.
  EXPECT_EQ(boss().frame, 301);
  EXPECT_EQ(boss().invulnerable, 0);
  EXPECT_EQ(boss().capture_failed, 0) << "the prelude does not count";

  gs->player_state = 0;
  headless::clear_sound_events();
  step();
  EXPECT_EQ(played(), (std::vector<int>{se_concentrate2, se_don})) << "the chaser comes at once";
  EXPECT_EQ(with_behaviour(24).size(), 1u);
  EXPECT_EQ(boss().pattern_mark, 2);
  EXPECT_EQ(boss().pose, 3);
}

// --- The end ------------------------------------------------------------------------

TEST_F(Attack01Test, OnlyThePatternCanEndTheCard) {
  start_practice(1, 1, 0);
  engage(1);
  params = attack_params(1, 1, 0);
  step();
  EXPECT_EQ(boss().finished, 0) << "no hit points and no time while waiting";
  // Hit points and time are both exhausted, yet phases 1 and 2 must not finish the card.
  for (int32_t phase : {1, 2}) {
    boss().phase = phase;
    boss().begun = 1;
    boss().hp = 0;
    boss().time_left = 0;
    step();
    EXPECT_EQ(boss().finished, 0) << "phase " << phase;
  }
}

TEST_F(Attack01Test, TheEndEndsTheFight) {
  const struct {
    bool practice;
    int32_t hp, time_left;
  } cases[] = {{false, 0, 60}, {false, 3000, 0}, {true, 0, 60}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.practice ? "practice" : "story") << " hp " << c.hp);
    if (c.practice) {
      start_practice(1, 1, 0);
    } else {
      start_story(1, 0);
    }
    engage(1);
    // Frame 150 on Easy stage 1 fires one cushion circle around the player, leaving a single
    // bullet.
    in_pattern(1, 150);
    step();
    const int32_t cushions = gs->bullet_count;
    ASSERT_EQ(cushions, 1);
    // Bursts already present are counted so that only the burst the end adds is measured.
    const int bursts = break_bursts();
    boss().pose = 3;
    boss().hp = c.hp;
    boss().time_left = c.time_left;
    headless::clear_sound_events();
    step();  // frame 151: no volley on any stage
    EXPECT_EQ(boss().finished, 1);
    EXPECT_EQ(boss().attack_no, 0);
    EXPECT_EQ(boss().pose, 0);
    EXPECT_EQ(plays(se_break), 1);
    EXPECT_EQ(plays(se_gscb), 1) << "a time-out of this card is still a capture";
    // The item count must equal the bullets standing before the end, so the end adds no other
    // items.
    EXPECT_EQ(gs->item_count, cushions) << "no drops";
    EXPECT_EQ(break_bursts() - bursts, 1);
    clear();
  }
}

TEST_F(Attack01Test, WhileFrozenNothingAdvancesButAHitStillFailsTheCard) {
  // Frame 135 is a Lunatic ring frame (see LunaticStageBreaks), so without the pause a ring of 45
  // would appear and the frame would move to 136.
  in_pattern(4, 135);
  gs->paused = 1;
  gs->player_state = 3;
  step();
  EXPECT_EQ(boss().frame, 135);
  EXPECT_TRUE(bullets().empty());
  EXPECT_EQ(boss().capture_failed, 1);
}

// --- Easy ---------------------------------------------------------------------------

// With the player at (200, 400) the mirror point is (248, 80).
TEST_F(Attack01Test, EasyCushionCirclesByStage) {
  const struct {
    const char* name;
    int32_t hp, time_left, frame, mark;
    std::vector<int> sounds;
    int around_player, around_mirror, stars;
    int32_t mark_after;
    double angle_after;
  } cases[] = {
      {"stage 1", 6000, 150, 150, 1, {se_shot1}, 1, 0, 0, 1, 120},
      {"stage 1 between volleys", 6000, 150, 151, 1, {}, 0, 0, 0, 1, 100},
      {"stage 2 arrives", 4000, 150, 150, 1, {se_break2, se_shot1}, 2, 0, 0, 2, 120},
      {"stage 2", 4000, 150, 180, 2, {se_shot1}, 2, 0, 0, 2, 120},
      {"stage 3 arrives", 2000, 150, 150, 2, {se_break2, se_shot1}, 2, 2, 1, 3, 120},
      {"stage 3", 2000, 150, 150, 3, {se_shot1}, 2, 2, 0, 3, 120},
      {"stage 3 skipped to", 2000, 150, 150, 1, {se_shot1}, 2, 2, 0, 1, 120},
      {"stage 4 arrives", 1000, 150, 154, 3, {se_break2, se_shot1}, 2, 2, 0, 4, 115},
      {"stage 4 off its interval", 1000, 150, 150, 4, {}, 0, 0, 0, 4, 100},
      {"stage 4 after a skip", 1000, 150, 154, 2, {se_shot1}, 2, 2, 0, 2, 115},
      {"final stage", 5000, 29, 135, 4, {se_shot1}, 2, 2, 0, 4, 115},
      {"final stage after stage 3", 5000, 29, 135, 3, {se_break2, se_shot1}, 2, 2, 0, 4, 115},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The mark in work[1] moving up exactly one stage plays break2 and, into stage 3, adds one
    // star. A mark further behind stays put and plays nothing. Stages 1–3 fire at 150 and 180 and
    // turn the base angle by 20; stage 4 and the final stage fire at 154 or 135 and turn it by 15.
    in_pattern(1, c.frame, c.hp, c.time_left);
    boss().work[1] = c.mark;
    headless::clear_sound_events();
    step();
    EXPECT_EQ(played(), c.sounds);
    const std::vector<Bullet*> cushions = with_behaviour(21);
    int near_player = 0, near_mirror = 0;
    for (const Bullet* b : cushions) {
      // Each cushion stands 120 pixels from either the player or the mirror point. The mirror
      // circle takes cell 4 of sheet 29, the player's cell 3.
      const bool by_player = std::fabs(distance(b, 200, 400) - 120) < 1e-6;
      const bool by_mirror = std::fabs(distance(b, 248, 80) - 120) < 1e-6;
      near_player += by_player;
      near_mirror += by_mirror;
      EXPECT_EQ(b->images[0], gs->assets.img_bullet[29][by_mirror ? 4 : 3]);
      EXPECT_EQ(b->turn_limit, 120 * kRad);
      EXPECT_EQ(b->speed_limit, 2);
      EXPECT_EQ(b->accel, 0.025);
      EXPECT_EQ(b->hit_radius, 15);
      EXPECT_EQ(b->vanish_colour, 5);
    }
    EXPECT_EQ(near_player, c.around_player);
    EXPECT_EQ(near_mirror, c.around_mirror);
    EXPECT_EQ(cushions.size(), static_cast<size_t>(c.around_player + c.around_mirror));
    EXPECT_EQ(with_behaviour(22).size(), static_cast<size_t>(c.stars));
    EXPECT_EQ(boss().work[1], c.mark_after);
    EXPECT_EQ(boss().work[0], c.angle_after);
    // The mirror point is kept in work[2] and work[3].
    if (c.around_mirror > 0) {
      EXPECT_EQ(boss().work[2], 248);
      EXPECT_EQ(boss().work[3], 80);
    }
    clear();
  }
}

TEST_F(Attack01Test, EasyCushionsStandOnTheCircleFacingItsCentre) {
  // Stage 2 with its mark gives two cushions around the player. With base angle 100 they stand at
  // 100° and 280°, opposite each other, each heading for the player.
  in_pattern(1, 150, 4000);
  boss().work[1] = 2;
  step();
  for (const Bullet* b : with_behaviour(21)) {
    const double out = std::atan2(b->y - 400, b->x - 200) / kRad;
    EXPECT_NEAR(std::remainder(out - 100, 180), 0, 1e-4) << "on the circle at 100 or 280 degrees";
    EXPECT_TRUE(heads(b, out + 180));
  }
}

// --- Normal -------------------------------------------------------------------------

TEST_F(Attack01Test, NormalIntervalsByStage) {
  const struct {
    const char* name;
    int32_t hp, time_left, frame;
    bool spiral, ring;
  } cases[] = {
      {"stage 1 spiral", 6000, 150, 240, true, false},
      {"stage 1 has no rings", 6000, 150, 180, false, false},
      {"stage 2", 4000, 150, 360, true, true},
      {"stage 2 ring", 4000, 150, 270, false, true},
      {"stage 3", 2000, 150, 240, true, false},
      {"stage 4 spiral", 1000, 150, 210, true, false},
      {"stage 4 ring", 1000, 150, 225, false, true},
      {"stage 4 not at stage 3's", 1000, 150, 240, false, false},
      {"final stage", 1000, 20, 180, true, true},
      {"final stage ring", 1000, 20, 240, false, true},
      {"final stage spiral", 1000, 20, 270, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    in_pattern(2, c.frame, c.hp, c.time_left);
    boss().work[1] = c.hp;  // undamaged since the snapshot
    // These settings let the rings come without a stage break or a change of radius.
    boss().work[2] = 3;
    boss().work[3] = 330;
    headless::clear_sound_events();
    step();
    // A spiral is 80 behaviour-21 bullets with one se_syan; a ring is 10 behaviour-23 bullets.
    EXPECT_EQ(with_behaviour(21).size(), c.spiral ? 80u : 0u);
    EXPECT_EQ(with_behaviour(23).size(), c.ring ? 10u : 0u);
    EXPECT_EQ(plays(se_syan), c.spiral ? 1 : 0);
    clear();
  }
}

// Bullet i of the spiral stands i pixels from the boss at i x 34 degrees and
// heads 5i degrees past the spiral's random angle; each quarter of 20 takes
// its own cell and darkens from 255 by 5 per bullet.
TEST_F(Attack01Test, NormalSpiral) {
  in_pattern(2, 240);
  boss().work[1] = 6000;
  boss().work[2] = 1;
  // Seeding with 3 twice lets base replay the draw the step makes, so the step's base angle must
  // equal that first draw.
  sys_srand(3);
  const int32_t base = sys_rand(360);
  sys_srand(3);
  step();
  EXPECT_EQ(boss().work[0], base);
  const std::vector<Bullet*> spiral = with_behaviour(21);
  ASSERT_EQ(spiral.size(), 80u);
  const struct {
    int i, cell, grey;
  } cases[] = {{0, 0, 255}, {19, 0, 160}, {20, 2, 255}, {39, 2, 160}, {45, 3, 230}, {60, 5, 255}, {79, 5, 160}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "bullet " << c.i);
    const auto it = std::find_if(spiral.begin(), spiral.end(), [&](const Bullet* b) {
      return std::fabs(distance(b, 224, 240) - c.i) < 1e-6 && heads(b, base + 5 * c.i);
    });
    ASSERT_NE(it, spiral.end());
    const Bullet* b = *it;
    // Bullet 0 sits on the boss, where a direction means nothing. The others lie at i × 34° folded
    // into atan2's range; bullet 20, for example, is at 680° → −40°.
    if (c.i > 0) {
      EXPECT_NEAR(std::atan2(b->y - 240, b->x - 224), std::remainder(c.i * 34 * kRad, 360 * kRad), 1e-5);
    }
    EXPECT_EQ(b->images[0], gs->assets.img_bullet[15][c.cell]);
    EXPECT_EQ(b->vanish_colour, c.cell);
    EXPECT_EQ(b->tint_r, c.grey);
    EXPECT_EQ(b->tint_g, c.grey);
    EXPECT_EQ(b->tint_b, c.grey);
    EXPECT_EQ(b->turn_limit, 60 * kRad);
    EXPECT_EQ(b->speed_limit, 1);
    EXPECT_EQ(b->hit_radius, 4);
  }
}

// The rings of stage 2 start ever wider, 30 to 330 in steps of 60, and the
// later stages keep the last radius. A final stage reached before stage 2
// closes its rings in from the centre itself.
TEST_F(Attack01Test, NormalInwardRingRadii) {
  const struct {
    const char* name;
    int32_t hp, time_left, mark;
    double radius_before;
    std::vector<double> radii;
  } cases[] = {
      {"stage 2 from stage 1", 4000, 150, 1, 0, {30, 90, 150, 210, 270, 330, 330}},
      {"stage 2 without a snapshot", 4000, 150, 0, 0, {0, 60, 120}},
      {"stage 3 keeps it", 2000, 150, 2, 330, {330, 330}},
      {"stage 4 keeps it", 1000, 150, 3, 150, {150}},
      {"final stage before stage 2", 5000, 20, 1, 0, {0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    in_pattern(2, 0, c.hp, c.time_left);
    boss().work[2] = c.mark;
    boss().work[3] = c.radius_before;
    // Each listed radius is one ring. The stored radius in work[3] grows by 60 per ring up to 330
    // and then holds; a mark of 0 starts it at 0.
    for (double radius : c.radii) {
      // Reset on every pass because each step advances the frame.
      boss().frame = 1800;  // a multiple of every ring interval
      // Matching the snapshot to hp keeps a retaliation burst out of the ring count.
      boss().work[1] = c.hp;
      step();
      const std::vector<Bullet*> ring = with_behaviour(23);
      ASSERT_EQ(ring.size(), 10u);
      for (const Bullet* b : ring) EXPECT_NEAR(distance(b, 224, 240), radius, 1e-6);
      clear();
    }
  }
}

TEST_F(Attack01Test, NormalRingBulletsByStage) {
  const struct {
    int32_t hp;
    int sheet, cell;
    double appear, radius;
  } cases[] = {{4000, 23, 27, 60, 5}, {2000, 5, 9, 30, 14}, {1000, 5, 9, 30, 14}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "hp " << c.hp);
    in_pattern(2, 1800, c.hp);
    boss().work[1] = c.hp;
    boss().work[3] = 90;
    step();
    for (const Bullet* b : with_behaviour(23)) {
      // The table's sheet number is 1-based, hence the minus one. Stage 2 rings use sheet 23,
      // appear over 60 frames and hit at radius 5; later stages use sheet 5, 30 frames and radius
      // 14.
      EXPECT_EQ(b->images[0], gs->assets.img_bullet[c.sheet - 1][c.cell]);
      EXPECT_EQ(b->phase_length, c.appear);
      EXPECT_EQ(b->hit_radius, c.radius);
      EXPECT_EQ(b->blend, 2);
      EXPECT_EQ(b->speed, 1);
      EXPECT_EQ(b->speed_limit, 50);
      EXPECT_EQ(b->edge_mode, 2);
      EXPECT_EQ(b->vanish_colour, 9);
      EXPECT_TRUE(heads(b, std::atan2(240 - b->y, 224 - b->x) / kRad)) << "towards the centre";
    }
    clear();
  }
}

// A ring that finds the gauge full starts the flash; no ring comes while it runs.
TEST_F(Attack01Test, NormalFlashAtAFullGauge) {
  const struct {
    int32_t gauge, flash_before;
    size_t ring;
    int32_t flash_after, length_after;
    int laser;
  } cases[] = {
      {0, 0, 10, 0, 0, 0},
      {49, 0, 10, 0, 0, 0},
      {50, 0, 10, 1, 120, 1},
      {50, 1, 0, 1, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "gauge " << c.gauge << " flash " << c.flash_before);
    // Stage 3 with mark 2 makes frame 1800 a ring frame. A gauge of 50 counts as full and 49 does
    // not.
    in_pattern(2, 1800, 2000);
    boss().work[1] = 2000;
    boss().work[2] = 2;
    gs->gauge_count = c.gauge;
    gs->flash_active = c.flash_before;
    gs->flash_length = 0;
    headless::clear_sound_events();
    step();
    EXPECT_EQ(with_behaviour(23).size(), c.ring);
    EXPECT_EQ(gs->flash_active, c.flash_after);
    EXPECT_EQ(gs->flash_length, c.length_after);
    EXPECT_EQ(plays(se_laser2), c.laser);
    EXPECT_EQ(boss().work[2], c.ring ? 3 : 2) << "the stage mark moves on only with a ring";
    clear();
  }
}

// Stage 1 notes the hit points at its first interval; any damage since then
// is answered on one frame per interval in stage 1 and on two from stage 2.
TEST_F(Attack01Test, NormalRetaliation) {
  const struct {
    const char* name;
    int32_t hp, time_left, frame, taken, snapshot;
    size_t burst;
    int32_t snapshot_after, taken_after;
  } cases[] = {
      {"stage 1 takes the snapshot", 6000, 150, 140, 0, 1, 0, 6000, 1},
      {"stage 1 undamaged", 6000, 150, 160, 1, 6000, 0, 6000, 1},
      {"stage 1 damaged", 5000, 150, 160, 1, 6000, 3, 6000, 1},
      {"stage 1 second frame", 5000, 150, 161, 1, 6000, 0, 6000, 1},
      {"stage 1 before the snapshot", 5000, 150, 130, 0, 1, 0, 1, 0},
      {"stage 2 first frame", 4000, 150, 140, 1, 6000, 3, 6000, 1},
      {"stage 2 second frame", 4000, 150, 141, 1, 6000, 3, 6000, 1},
      {"stage 2 third frame", 4000, 150, 142, 1, 6000, 0, 6000, 1},
      {"stage 2 undamaged", 4000, 150, 141, 1, 4000, 0, 4000, 1},
      {"stage 4", 1000, 150, 141, 3, 6000, 3, 6000, 3},
      {"final stage", 5000, 20, 161, 1, 6000, 5, 6000, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // work[1] holds the snapshot, where 1 stands for none taken yet, and work[2] the count in the
    // taken column. Damage is answered with 3 bullets (5 in the final stage) from (224, 240), with
    // se_protect.
    in_pattern(2, c.frame, c.hp, c.time_left);
    boss().work[2] = c.taken;
    boss().work[1] = c.snapshot;
    headless::clear_sound_events();
    step();
    const std::vector<Bullet*> burst = with_behaviour(0);
    EXPECT_EQ(burst.size(), c.burst);
    EXPECT_EQ(plays(se_protect), c.burst ? 1 : 0);
    for (const Bullet* b : burst) {
      EXPECT_EQ(b->images[0], gs->assets.img_bullet[17][3]);
      EXPECT_EQ(b->x, 224);
      EXPECT_EQ(b->y, 240);
      EXPECT_GE(b->speed, 1);
      EXPECT_LE(b->speed, 2);
      EXPECT_EQ(b->hit_radius, 3);
    }
    EXPECT_EQ(boss().work[1], c.snapshot_after);
    EXPECT_EQ(boss().work[2], c.taken_after);
    clear();
  }
}

// --- Hard ---------------------------------------------------------------------------

TEST_F(Attack01Test, HardTheChaserComesAfterFrame150) {
  // The step on frame 150 fires nothing; the step after it launches the chaser.
  in_pattern(3, 150);
  step();
  EXPECT_TRUE(bullets().empty());
  headless::clear_sound_events();
  step();
  EXPECT_EQ(played(), (std::vector<int>{se_don}));
  const std::vector<Bullet*> chaser = with_behaviour(24);
  ASSERT_EQ(chaser.size(), 1u);
  EXPECT_EQ(chaser[0]->images[0], gs->assets.img_bullet[14][0]);
  EXPECT_EQ(chaser[0]->speed, 0.5);
  EXPECT_EQ(chaser[0]->edge_mode, 2);
  EXPECT_EQ(chaser[0]->phase_length, 30);
  // work[2] becomes 1 once the chaser is out; before that (mark 0) the circle level never climbs,
  // as the next test shows.
  EXPECT_EQ(boss().work[2], 1);
  step();
  EXPECT_EQ(bullets().size(), 1u) << "one chaser only";
}

TEST_F(Attack01Test, HardCircleStateClimbsWithTheStages) {
  const struct {
    const char* name;
    int32_t mark, hp, time_left, level;
    int32_t level_after, mark_after;
  } cases[] = {
      {"stage 1", 1, 4500, 150, 0, 0, 1},
      {"into stage 2", 1, 4499, 150, 0, 1, 2},
      {"stage 2", 2, 3000, 150, 1, 1, 2},
      {"into stage 3", 2, 2999, 150, 1, 2, 3},
      {"into stage 4", 3, 1499, 150, 2, 3, 4},
      {"stage 4", 4, 100, 150, 3, 3, 4},
      {"from stage 1 to 4 at once", 1, 1000, 150, 0, 3, 4},
      {"from stage 2 to 4 at once", 2, 1000, 150, 1, 3, 4},
      {"before the chaser", 0, 1000, 150, 0, 0, 0},
      {"the last 30 seconds", 1, 6000, 29, 0, 4, 1},
      {"the last 30 seconds after a climb", 1, 1000, 29, 0, 4, 4},
      {"30 seconds left", 1, 6000, 30, 0, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // circle_state climbs to the level of the hit-point stage, 0 to 3, even when several stages
    // are passed at once, and becomes 4 under 30 seconds. The mark work[2] follows the hit-point
    // stage; mark 0 freezes both.
    in_pattern(3, 140, c.hp, c.time_left);
    boss().work[2] = c.mark;
    gs->circle_state = c.level;
    step();
    EXPECT_EQ(gs->circle_state, c.level_after);
    EXPECT_EQ(boss().work[2], c.mark_after);
  }
}

// --- Lunatic ------------------------------------------------------------------------

// Cells 0, 9, 5, 9 by turns, the cell-0 ring turning the next by 1.5
// degrees; every third ring speeds them up.
TEST_F(Attack01Test, LunaticRingsOf45) {
  in_pattern(4, 135);
  boss().work[2] = 1;
  const struct {
    int cell;
    double speed, first;
  } rings[] = {{0, 2, 100}, {9, 2, 101.5}, {5, 3, 101.5}, {9, 3, 101.5}, {0, 3, 101.5}, {9, 4, 103}};
  // The step adds 1 to the frame and the test adds 14, so rings come every 15 frames from 135.
  // Speeds run 2, 2, 3, 3, 3, 4, and each cell-0 ring adds 1.5° to the next ring's first angle:
  // 100, then 101.5, then 103.
  for (const auto& r : rings) {
    SCOPED_TRACE(testing::Message() << "at frame " << boss().frame);
    headless::clear_sound_events();
    step();
    const std::vector<Bullet*> ring = bullets();
    ASSERT_EQ(ring.size(), 45u);
    EXPECT_EQ(played(), (std::vector<int>{se_shot1}));
    EXPECT_EQ(ring[0]->images[0], gs->assets.img_bullet[2][r.cell]);
    EXPECT_EQ(ring[0]->vanish_colour, r.cell);
    EXPECT_EQ(ring[0]->speed, r.speed);
    EXPECT_EQ(ring[0]->edge_mode, 1);
    EXPECT_TRUE(std::any_of(ring.begin(), ring.end(), [&](const Bullet* b) { return heads(b, r.first); }));
    clear();
    boss().frame += 14;
  }
}

// The speed bonus grows by 1 (1.5 in the final stage) with every third ring
// until it has passed 8, so the rings top out at 11.
TEST_F(Attack01Test, LunaticRingSpeedPeaksAt11) {
  const struct {
    int32_t hp, time_left, every;
    std::vector<double> bonuses;
  } cases[] = {
      {6000, 150, 15, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {1000, 150, 10, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {1000, 20, 10, {0, 1.5, 3, 4.5, 6, 7.5, 9}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "hp " << c.hp << " time " << c.time_left);
    in_pattern(4, 150, c.hp, c.time_left);
    // The mark matches the stage, so no stage break interrupts the rings.
    boss().work[2] = c.time_left < 30 ? 5 : c.hp < 1500 ? 4 : 1;
    boss().work[3] = 1;
    std::vector<double> seen{0};
    // Sixty rings, each on frame 150. The bonus in work[4] is recorded only when it changes,
    // giving its distinct values in order. In the final stage 7.5 is not yet past 8, so one more
    // step reaches 9, and 2 + 9 = 11.
    for (int i = 0; i < 60; ++i) {
      boss().frame = 150;
      step();
      if (boss().work[4] != seen.back()) seen.push_back(boss().work[4]);
      clear();
    }
    EXPECT_EQ(seen, c.bonuses);
  }
}

TEST_F(Attack01Test, LunaticStageBreaks) {
  const struct {
    const char* name;
    int32_t hp, time_left, frame, mark;
    std::vector<int> sounds;
    size_t bullets;
    int32_t frame_after, mark_after;
  } cases[] = {
      {"stage 1 begins", 6000, 150, 135, 0, {se_shot1}, 45, 136, 1},
      {"into stage 2", 4000, 150, 500, 1, {se_break2}, 0, 1, 2},
      {"into stage 3", 2000, 150, 500, 2, {se_break2}, 0, 1, 3},
      {"stage 3 after a skip", 2000, 150, 301, 1, {se_shot1}, 4, 302, 1},
      {"into stage 4", 1000, 150, 131, 3, {se_break2}, 1, 132, 4},
      {"stage 4 ring and spray", 1000, 150, 140, 4, {se_shot1}, 46, 141, 4},
      {"into the final stage", 1000, 20, 500, 3, {se_break2, se_shot1}, 45, 501, 5},
      {"final stage from stage 1", 5000, 20, 131, 1, {se_break2}, 0, 132, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    in_pattern(4, c.frame, c.hp, c.time_left);
    boss().work[2] = c.mark;
    // A nonzero speed bonus shows whether a break into stage 4 or the final stage resets it.
    boss().work[4] = 3;
    boss().work[6] = 0;
    headless::clear_sound_events();
    // Breaks into stages 2 and 3 play break2, fire nothing and reset the frame to 1. Breaks into
    // stage 4 and the final stage keep the frame running and can fire on the same step: the spray
    // at 131, a ring of 45 at 500. A mark two stages behind stage 3 breaks nothing, and timeline B
    // fires its 4 bullets at 301.
    step();
    EXPECT_EQ(played(), c.sounds);
    EXPECT_EQ(bullets().size(), c.bullets);
    EXPECT_EQ(boss().frame, c.frame_after);
    EXPECT_EQ(boss().work[2], c.mark_after);
    if (c.mark != c.mark_after && c.mark_after >= 4) {
      EXPECT_EQ(boss().work[4], 0) << "the speed bonus starts over";
    }
    clear();
  }
}

TEST_F(Attack01Test, LunaticSpray) {
  // Stage 4 with its mark, on frame 131, gives one spray bullet.
  in_pattern(4, 131, 1000);
  boss().work[2] = 4;
  step();
  const std::vector<Bullet*> spray = bullets();
  ASSERT_EQ(spray.size(), 1u);
  EXPECT_EQ(spray[0]->images[0], gs->assets.img_bullet[0][9]);
  EXPECT_GE(spray[0]->speed, 0.5);
  EXPECT_LE(spray[0]->speed, 3);
  EXPECT_EQ(spray[0]->hit_radius, 2);
  EXPECT_EQ(spray[0]->edge_mode, 1);
}

// Timeline A (stage 2) and B (stage 3 and, over its rings of 45, the final
// stage) by frame: bullets, the base angle's turn and the next frame.
TEST_F(Attack01Test, LunaticTimelines) {
  const struct {
    int32_t stage_hp, frame;
    std::vector<int> sounds;
    size_t bullets;
    double turn;
    int32_t next;
  } cases[] = {
      // Timeline A.
      {4000, 125, {se_shot1}, 10, 7, 126},
      {4000, 126, {}, 0, 0, 127},
      {4000, 240, {se_shot1}, 10, 7, 241},
      {4000, 245, {}, 0, 0, 246},
      {4000, 301, {se_shot1}, 2, 13, 302},
      {4000, 420, {se_shot1}, 2, 13, 421},
      {4000, 421, {}, 0, 0, 422},
      {4000, 486, {se_syan}, 8, 33.75, 487},
      {4000, 487, {}, 0, 0, 488},
      {4000, 661, {se_shot1}, 2, -13, 662},
      {4000, 780, {se_shot1}, 2, -13, 781},
      {4000, 781, {}, 0, 0, 61},
      {4000, 61, {}, 0, 0, 62},
      // Timeline B.
      {2000, 125, {se_shot1}, 20, 7, 126},
      {2000, 301, {se_shot1}, 4, 13, 302},
      {2000, 486, {se_syan}, 16, 33.75, 487},
      {2000, 700, {se_shot1}, 4, -13, 701},
      {2000, 781, {}, 0, 0, 61},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "hp " << c.stage_hp << " frame " << c.frame);
    in_pattern(4, c.frame, c.stage_hp);
    // The mark matches the stage so that no break interferes; timeline B volleys are twice as
    // large as A's.
    boss().work[2] = c.stage_hp < 3000 ? 3 : 2;
    boss().work[6] = 0;
    headless::clear_sound_events();
    step();
    EXPECT_EQ(played(), c.sounds);
    EXPECT_EQ(bullets().size(), c.bullets);
    EXPECT_EQ(boss().work[0], 100 + c.turn);
    EXPECT_EQ(boss().frame, c.next);
    clear();
  }
}

// The timelines loop: the frame after 780 is 61, the loop's first 60 frames
// are quiet, and the next pass fires as the first did.
TEST_F(Attack01Test, LunaticTimelineLoopsFrom780To61) {
  in_pattern(4, 779, 4000);
  boss().work[2] = 2;
  std::vector<int32_t> frames;
  for (int i = 0; i < 4; ++i) {
    step();
    frames.push_back(boss().frame);
  }
  EXPECT_EQ(frames, (std::vector<int32_t>{780, 781, 61, 62}));
  clear();
  int ten_rings = 0;
  // Ten-bullet rings come every 5 frames from 125 to 240, (240 − 125) / 5 + 1 = 24 of them, the
  // same as on the first pass.
  while (boss().frame <= 240) {
    step();
    ten_rings += bullets().size() == 10;
    clear();
  }
  EXPECT_EQ(ten_rings, 24) << "frames 125, 130, ... 240";
}

TEST_F(Attack01Test, LunaticEightRingsAlternate) {
  const struct {
    bool thick;
    double leftover;
    std::vector<std::vector<double>> radii;  // per volley: distances of the rings from the boss after one move
  } cases[] = {
      {false, 0, {{40}, {20}, {40}}},
      {false, 1, {{20}, {40}}},
      {true, 0, {{27, 40}, {20, 27}, {27, 40}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.thick ? "timeline B" : "timeline A") << " from " << c.leftover);
    in_pattern(4, 486, c.thick ? 2000 : 4000);
    boss().work[2] = c.thick ? 3 : 2;
    // The leftover in work[6] picks the first radius: 0 starts with 40 and alternates with 20, 1
    // starts with 20. Timeline B adds a ring at 27 beside each.
    boss().work[6] = c.leftover;
    for (const auto& volley : c.radii) {
      boss().frame = 486;
      step();
      std::vector<double> seen;
      for (Bullet* b : bullets()) {
        // Moves each bullet one step by hand along its angle and speed, since only the attack runs
        // here.
        b->x += std::cos(b->angle) * b->speed;
        b->y += std::sin(b->angle) * b->speed;
        // Distances are rounded to whole pixels, deduplicated and sorted, one entry per ring.
        const double d = std::round(distance(b, boss().x, boss().y));
        if (std::find(seen.begin(), seen.end(), d) == seen.end()) seen.push_back(d);
      }
      std::sort(seen.begin(), seen.end());
      EXPECT_EQ(seen, volley);
      clear();
    }
  }
}

// --- Whole game frames ----------------------------------------------------------------

// A practice run on every difficulty: the card runs its 155 seconds, or is
// shot down once its hit points are low.
TEST_F(Attack01Test, PlaysThroughOnEveryDifficulty) {
  for (int difficulty = 1; difficulty <= 4; ++difficulty) {
    for (bool beaten : {false, true}) {
      SCOPED_TRACE(testing::Message() << "difficulty " << difficulty << (beaten ? " beaten" : " timed out"));
      start_practice(1, difficulty, 0);
      // Invincibility keeps deaths from cutting the run short.
      gs->automation.invincible = 1;
      release_all();
      size_t most = 0;
      int frames = 0, pattern_frames = 0;
      for (; frames < 11000 && boss().finished == 0; ++frames) {
        frame();
        most = std::max(most, bullets().size());
        pattern_frames += boss().phase == 3;
        // After 300 pattern frames the hit points are capped at 3, so the player's shots end the
        // card soon.
        if (beaten && pattern_frames == 300) boss().hp = std::min(boss().hp, 3);
        if (beaten) {
          // The hold count grows each frame, as if the shot button had been held since the start.
          gs->input.pad_hold[gs->input.btn_shot] = frames + 1;
          gs->player_x = boss().x;  // under the boss, so that every shot hits
        }
      }
      EXPECT_EQ(boss().finished, 1);
      EXPECT_GT(most, beaten ? 0u : 10u);
      if (beaten) {
        EXPECT_LT(frames, 2500);
      } else {
        // 155 seconds at 60 frames each plus 60 frames, give or take 120 frames (2 s).
        EXPECT_NEAR(frames, 155 * 60 + 60, 120);
      }
    }
  }
}

}  // namespace
