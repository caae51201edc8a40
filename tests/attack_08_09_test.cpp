// Attacks 8 and 9. The corner sprays: the entry, the prelude with the back
// figure, which corner sends which bullets on every wave and difficulty, the
// order of their random draws, the swap of solid and ghost bullets, the cycle
// and the end. The cushion towers: the declaration and entry, the bars of
// every volley, the speech balloon and its two lines, the new cycle, the
// capture test and the end with its items. Both are also played through
// whole game frames.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "app/game_texts.h"
#include "boss/attack_params.h"
#include "boss/attack_table.h"
#include "boss/attacks/attacks.h"
#include "boss_fixture.h"
#include "shooter/bullet_motion.h"
#include "shooter/item.h"

namespace {

class CornerAndTowerTest : public BossTest {
 protected:
  // The bullets that are not among `before`, in spawn order (identifiers
  // rise with each spawn while the table is far from full).
  std::vector<Bullet*> made_since(const std::vector<Bullet*>& before) {
    // Bullets are matched by pointer, so a bullet from `before` must keep its address to be left
    // out. An empty `before` returns every live bullet sorted by id.
    std::vector<Bullet*> out;
    for (Bullet* b : bullets())
      if (std::find(before.begin(), before.end(), b) == before.end()) out.push_back(b);
    std::sort(out.begin(), out.end(), [](const Bullet* a, const Bullet* b) { return a->id < b->id; });
    return out;
  }
  // One frame of every live bullet, as the game update runs it.
  void move_bullets() {
    // The attack steps in these tests never call this, so a bullet advances only when a test calls
    // it. It only moves bullets and spawns none.
    for (Bullet* b : bullets()) bullet_update(*gs, *b);
  }
  // The speech balloons still up (a left run's effects wait, marked done, for
  // the next drawing pass).
  std::vector<const Effect*> live_balloons() const {
    std::vector<const Effect*> out;
    // Effects of kind 8 are taken as balloons. The `done == 0` test leaves out the ones a finished
    // card has marked done.
    for (int i = 0; i < gs->effect_table.size; ++i)
      if (const Effect* e = gs->effect_table[i]; e && e->kind == 8 && e->done == 0) out.push_back(e);
    return out;
  }
  int balloons() const { return static_cast<int>(live_balloons().size()); }
  // The comparison adds 1 for a match and 0 otherwise, so the result is a plain count of items of
  // that kind.
  int items_of_kind(int32_t kind) {
    int n = 0;
    for (Item* it : items()) n += it->kind == kind;
    return n;
  }
  // Frames until `done` holds, at most `limit`; the count, or -1.
  template <typename Done>
  int frames_until(Done done, int limit) {
    // `done` is checked only after each whole frame, so a condition already true beforehand still
    // costs one frame. The return value counts that final frame. `peak_bullets` keeps the highest
    // bullet count seen on any frame.
    for (int n = 1; n <= limit; ++n) {
      frame();
      peak_bullets = std::max(peak_bullets, gs->bullet_count);
      if (done()) return n;
    }
    return -1;
  }

  // These are shared with `step()`. `in_cycle` and `in_pattern` refill them for their difficulty,
  // and tests may then change single entries such as `P[2]`.
  AttackParams params;
  // Callers reset this before a run, because `frames_until` only ever raises it.
  int32_t peak_bullets = 0;
};

// --- Attack 8, the corner sprays ---------------------------------------------------------

class Attack08Test : public CornerAndTowerTest {
 protected:
  // Every test of this attack starts with the boss engaged on attack 8, before any per-case
  // restart.
  void SetUp() override {
    CornerAndTowerTest::SetUp();
    engage(8);
  }
  // A fresh run with the attack in its cycle at `frame`, the cycle's charge done.
  void in_cycle(int difficulty, int32_t frame) {
    // Restarting the run before engaging lets each case of a loop start with no bullets, items or
    // signals left from the last one.
    start_run(0);
    engage(8);
    gs->difficulty = difficulty;
    params = attack_params(8, difficulty, 0);
    boss().attack_kind = kNonSpell;
    boss().hp = boss().hp_max = 2100;
    boss().time_left = 40;
    boss().begun = 1;
    boss().phase = 2;
    boss().frame = frame;
    // With `work[1]` at 1 the next step skips the cycle's opening charge. Tests that want to see
    // the charge set it back to 0.
    boss().work[1] = 1;
  }
  // This is one attack update only: no whole frame, no clock and no bullet motion.
  void step() { attack_08(*gs, boss(), params); }
};

TEST_F(Attack08Test, TheBossGlidesToTheUpperMiddleWhileInvulnerable) {
  params = attack_params(8, 2, 0);
  // This is a marker value, so the test can show that the entry leaves `work[0]` untouched.
  boss().work[0] = -7;
  boss().work[1] = 1;
  step();
  EXPECT_EQ(boss().attack_kind, kNonSpell);
  EXPECT_EQ(boss().hp, 2100);
  // The fixture's 2100 must match the table's hit points for attack 8, slot 0.
  EXPECT_EQ(boss().hp, attack_hp(8, 0));
  EXPECT_EQ(boss().time_left, 40);
  EXPECT_EQ(boss().body_radius, 54);
  EXPECT_EQ(boss().shot_radius, 54);
  // The count starts at 1 because one step has already run. It ends on the step that takes the
  // boss out of phase 0.
  int frames = 1;
  while (boss().phase == 0 && frames < 300) {
    ASSERT_EQ(boss().invulnerable, 1) << "frame " << frames;
    step();
    ++frames;
  }
  // Phase 0 needs 121 steps in all, and the boss ends it exactly at (224, 206).
  EXPECT_EQ(frames, 121);
  EXPECT_NEAR(boss().x, 224, 1e-6);
  EXPECT_NEAR(boss().y, 206, 1e-6);
  EXPECT_EQ(boss().phase, 1);
  EXPECT_EQ(boss().frame, 0);
  EXPECT_EQ(boss().begun, 1);
  EXPECT_EQ(boss().invulnerable, 0);
  EXPECT_EQ(boss().move_state, 0);
  EXPECT_EQ(boss().work[1], 0);
  EXPECT_EQ(boss().work[0], -7) << "the sprays need no base angle";
  EXPECT_TRUE(bullets().empty());
}

TEST_F(Attack08Test, ThePreludeRaisesTheBackFigureAndKeepsTheBossUntouchable) {
  in_cycle(2, 0);
  // Phase 1 with `work[1]` cleared makes the next step the prelude's opening frame, which casts
  // and plays its sound.
  boss().phase = 1;
  boss().work[1] = 0;
  headless::clear_sound_events();
  step();
  EXPECT_EQ(played(), (std::vector<int>{se_concentrate2}));
  EXPECT_EQ(boss().pattern_mark, 1);
  EXPECT_EQ(boss().pose, 0);
  int steps = 1;
  while (boss().phase == 1 && steps < 400) {
    ASSERT_EQ(boss().invulnerable, 1) << "frame " << boss().frame;
    EXPECT_EQ(boss().figure_on, boss().frame > 120 ? 1 : 0) << "frame " << boss().frame;
    // The flag is cleared before every step, which proves the attack raises it again on each
    // prelude frame rather than once.
    boss().invulnerable = 0;
    step();
    ++steps;
  }
  EXPECT_EQ(steps, 301) << "frames 0 to 300";
  EXPECT_EQ(boss().figure_on, 1);
  EXPECT_EQ(boss().figure_mode, 3);
  EXPECT_EQ(boss().phase, 2);
  EXPECT_EQ(boss().frame, 0);
  EXPECT_EQ(boss().work[1], 0);
  EXPECT_EQ(boss().invulnerable, 0);
  EXPECT_EQ(boss().move_state, 0);
  EXPECT_EQ(plays(se_concentrate2), 1);
  EXPECT_TRUE(bullets().empty());
}

TEST_F(Attack08Test, EachCycleChargesUpOnItsFirstFrame) {
  // Difficulty 1 at frame 0 with the charge not yet done: one step plays the short cast, sets pose
  // 1 and advances the frame.
  in_cycle(1, 0);
  boss().work[1] = 0;
  headless::clear_sound_events();
  step();
  EXPECT_EQ(played(), (std::vector<int>{se_concentrate1}));
  EXPECT_EQ(boss().pattern_mark, 1);
  EXPECT_EQ(boss().pose, 1);
  EXPECT_EQ(boss().frame, 1);
}

// Which corner each bullet leaves from and its ghost flag, in spawn order,
// on every frame of a cycle.
TEST_F(Attack08Test, TheWavesSprayFromTheCornersByDifficulty) {
  using Shot = std::pair<double, int>;  // corner x, ghost flag
  // The x of each shot is its corner, 32 on the left and 416 on the right. `speed_limit` is read
  // as the ghost flag.
  const Shot L0{32, 0}, L1{32, 1}, R0{416, 0}, R1{416, 1};
  // `groups` is how often a wave repeats its group of shots. For example, at difficulty 4 an even
  // wave fires 13 × 4 = 52 bullets in the order L0 L1 R1 R0, repeated.
  const struct {
    int difficulty;
    int groups;
    std::vector<Shot> even, odd;
  } cases[] = {
      {1, 12, {L0}, {R1}},
      {2, 20, {L0}, {R1}},
      {3, 20, {L0, R1}, {R1, L0}},
      {4, 13, {L0, L1, R1, R0}, {R1, R0, L0, L1}},
  };
  // Merged, the wave frames are 60, 80, 90, 100, 110, 120 and 130. The even list holds positions
  // 0, 2, 4 and 6, and the odd list holds positions 1, 3 and 5.
  const std::vector<int32_t> even_waves = {60, 90, 110, 130}, odd_waves = {80, 100, 120};
  for (const auto& c : cases) {
    in_cycle(c.difficulty, 0);
    for (int32_t f = 0; f < 240; ++f) {
      SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty << " frame " << f);
      // The snapshot is taken before the step so that only this frame's spawns are compared, in id
      // order.
      const std::vector<Bullet*> before = bullets();
      headless::clear_sound_events();
      step();
      std::vector<Shot> got;
      for (const Bullet* b : made_since(before)) got.emplace_back(b->x, static_cast<int>(b->speed_limit));
      const bool even = std::count(even_waves.begin(), even_waves.end(), f) > 0;
      const bool odd = std::count(odd_waves.begin(), odd_waves.end(), f) > 0;
      // The group is picked even on frames with no wave, but it is only used when a wave fires.
      const std::vector<Shot>& group = even ? c.even : c.odd;
      std::vector<Shot> want;
      if (even || odd)
        for (int g = 0; g < c.groups; ++g) want.insert(want.end(), group.begin(), group.end());
      EXPECT_EQ(got, want);
      // Each wave frame plays the spray sound exactly once, and no other frame plays it.
      EXPECT_EQ(plays(se_syan), even || odd ? 1 : 0);
    }
  }
}

TEST_F(Attack08Test, ASprayWithNoGroupsOnlySounds) {
  in_cycle(2, 60);
  // Setting the group count to 0.5 fires no group at all, yet the wave frame still plays its sound
  // once.
  params.P[2] = 0.5;
  headless::clear_sound_events();
  step();
  EXPECT_TRUE(bullets().empty());
  EXPECT_EQ(played(), (std::vector<int>{se_syan}));
}

// Angle, then speed, then spin rate, bullet after bullet.
TEST_F(Attack08Test, EachSprayBulletDrawsItsAngleThenItsSpeedThenItsSpin) {
  const struct {
    int32_t frame;
    double x, first_angle;
  } cases[] = {{60, 32, 0}, {80, 416, 90}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "frame " << c.frame);
    in_cycle(1, c.frame);
    struct Draw {
      int32_t turn, speed, spin;
    };
    std::vector<Draw> draws;
    // Seeding, drawing 12 triples and then reseeding makes the attack see the same sequence. The
    // 12 bullets match difficulty 1's twelve groups of one shot.
    sys_srand(99);
    for (int i = 0; i < 12; ++i) {
      const int32_t turn = sys_rand(90);
      const int32_t speed = sys_rand(40);
      const int32_t spin = sys_rand(160);
      draws.push_back({turn, speed, spin});
    }
    sys_srand(99);
    step();
    const std::vector<Bullet*> made = made_since({});
    ASSERT_EQ(made.size(), draws.size());
    for (size_t i = 0; i < made.size(); ++i) {
      const Bullet& b = *made[i];
      // The left corner turns from 0° and the right from 90°. For example, a turn draw of 37 on
      // the right gives (90 + 37) degrees in radians.
      EXPECT_NEAR(b.angle, (c.first_angle + draws[i].turn) * kRad, 1e-9);
      // The draw is divided by ten and truncated, then 0.5 is added. For example, 37 gives 3.5 and
      // 5 gives 0.5. The spin draw is only divided and truncated, so 123 gives 12.
      EXPECT_EQ(b.speed, std::trunc(draws[i].speed / 10.0) + 0.5);
      EXPECT_EQ(b.spin_rate, std::trunc(draws[i].spin / 10.0));
      EXPECT_EQ(b.x, c.x);
      EXPECT_EQ(b.y, 16);
      // Every spray bullet uses image row 6, column 8, is blended and spinning, and fades with
      // colour 8.
      EXPECT_EQ(b.images[0], gs->assets.img_bullet[6][8]);
      EXPECT_EQ(b.blend, 1);
      EXPECT_EQ(b.spins, 1);
      EXPECT_EQ(b.behaviour, 6);
      EXPECT_EQ(b.vanish_colour, 8);
      EXPECT_EQ(b.phase_length, 10);
      EXPECT_EQ(b.hit_radius, 3);
      EXPECT_EQ(b.edge_mode, 0);
      EXPECT_EQ(b.accel, 0);
      EXPECT_EQ(b.turn_limit, 0);
      EXPECT_EQ(b.turn_rate, 0);
      EXPECT_EQ(b.param, 0);
      EXPECT_EQ(b.tint_r, 255);
    }
  }
}

TEST_F(Attack08Test, TwoSignalsSwapSolidAndGhostFrom160To179) {
  // Starting at 159 means the first step, which runs frame 159, is silent. The second step, at
  // frame 160, raises the signal.
  in_cycle(2, 159);
  boss().pose = 1;
  headless::clear_sound_events();
  step();
  EXPECT_TRUE(played().empty());
  EXPECT_EQ(boss().bullet_signal, 0);
  step();
  EXPECT_EQ(played(), (std::vector<int>{se_vun1}));
  EXPECT_EQ(boss().bullet_signal, 1);
  EXPECT_EQ(boss().pose, 1);
  headless::clear_sound_events();
  // This runs frames 161 through 179, which is 19 steps, none of them making a sound.
  for (int32_t f = 161; f < 180; ++f) step();
  EXPECT_TRUE(played().empty());
  EXPECT_EQ(boss().bullet_signal, 1);
  // The step at frame 180 drops the signal with the same sound and returns the boss to pose 0.
  step();
  EXPECT_EQ(played(), (std::vector<int>{se_vun1}));
  EXPECT_EQ(boss().bullet_signal, 0);
  EXPECT_EQ(boss().pose, 0) << "the cast ends with the swap";
}

// One Hard wave flown through two cycles: the left corner's bullets are solid
// and the right corner's ghosts except while the signal is up, in the second
// cycle as much as in the first.
TEST_F(Attack08Test, LeftBulletsStartSolidAndRightOnesAsGhostsInEveryCycle) {
  in_cycle(3, 60);
  step();
  // At Hard, 20 groups of one left and one right shot give 40 bullets.
  ASSERT_EQ(bullets().size(), 40u);
  params.P[2] = 0;  // no more sprays: every bullet below is from that wave
  int cycle = 0, checks = 0;
  while (cycle < 2) {
    // Bullets move before the step, so `f` is the frame the coming step will run. The checks
    // therefore see the ghost flags as they stood before that step.
    move_bullets();
    const int32_t f = boss().frame;
    if (f == 150 || f == 170 || f == 190) {
      SCOPED_TRACE(testing::Message() << "cycle " << cycle << " frame " << f);
      // Of the three checkpoints only 170 falls inside the 160 to 179 signal window.
      const bool swapped = f == 170;
      int solid_flags = 0, ghost_flags = 0;
      for (const Bullet* b : bullets()) {
        // Only bullets still in phase 0 are checked.
        if (b->phase != 0) continue;
        const bool from_left = b->speed_limit == 0;
        // A left bullet is a ghost only during the swap. A right bullet is a ghost only outside
        // it.
        const bool ghost = from_left == swapped;
        EXPECT_EQ(b->harmless, ghost ? 1 : 0);
        // A ghost bullet uses blend 1 and a solid one blend 2.
        EXPECT_EQ(b->blend, ghost ? 1 : 2);
        (from_left ? solid_flags : ghost_flags) += 1;
      }
      // Both corners must still have bullets at each checkpoint, so a check can never pass on an
      // empty side.
      EXPECT_GT(solid_flags, 0);
      EXPECT_GT(ghost_flags, 0);
      ++checks;
    }
    step();
    // A cycle is counted when the frame wraps to 0. Three checkpoints per cycle over two cycles
    // make six checks.
    if (boss().frame == 0) ++cycle;
  }
  EXPECT_EQ(checks, 6);
}

TEST_F(Attack08Test, TheBossWandersFrom240AndANewCycleFollowsFrame310) {
  in_cycle(1, 239);
  // The step at frame 239 leaves the boss still, and the step at frame 240 starts it wandering.
  step();
  EXPECT_EQ(boss().move_state, 0);
  step();
  EXPECT_EQ(boss().move_state, 1);

  in_cycle(1, 309);
  // Move state 2 is set only to show that the wrap clears it.
  boss().move_state = 2;
  step();
  EXPECT_EQ(boss().frame, 310);
  // The step at frame 310 wraps the cycle. It resets the frame, the move state and the charge
  // flag, so the following step charges again.
  step();
  EXPECT_EQ(boss().frame, 0);
  EXPECT_EQ(boss().move_state, 0);
  EXPECT_EQ(boss().work[1], 0);
  headless::clear_sound_events();
  step();
  EXPECT_EQ(played(), (std::vector<int>{se_concentrate1}));
  EXPECT_EQ(boss().pose, 1);
}

TEST_F(Attack08Test, NothingMovesOrFiresWhileFrozen) {
  const struct { int32_t phase, frame; } cases[] = {{0, 0}, {1, 120}, {2, 60}, {2, 160}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "phase " << c.phase << " frame " << c.frame);
    in_cycle(4, c.frame);
    boss().phase = c.phase;
    // With `work[1]` cleared, an unfrozen step would charge and play a sound, so silence here
    // shows the pause holds.
    boss().work[1] = 0;
    gs->paused = 1;
    const double x = boss().x, y = boss().y;
    headless::clear_sound_events();
    step();
    EXPECT_EQ(boss().frame, c.frame);
    EXPECT_EQ(boss().x, x);
    EXPECT_EQ(boss().y, y);
    EXPECT_EQ(boss().figure_on, 0);
    EXPECT_EQ(boss().bullet_signal, 0);
    EXPECT_TRUE(bullets().empty());
    EXPECT_TRUE(played().empty());
  }
}

TEST_F(Attack08Test, BeatenOrOutOfTimeItTurnsItsBulletsIntoScoreItems) {
  const struct { int32_t hp, time_left; } cases[] = {{0, 20}, {300, 0}};
  for (const auto& c : cases) {
    in_cycle(3, 60);
    step();
    ASSERT_EQ(gs->bullet_count, 40);
    // The signal is raised by hand to show that the end always drops it.
    boss().bullet_signal = 1;  // ended in the middle of the swap
    boss().hp = c.hp;
    boss().time_left = c.time_left;
    headless::clear_sound_events();
    // Either zero hit points or zero time ends the attack. The 40 live bullets become exactly 40
    // items, and the boss moves on to attack 7.
    step();
    EXPECT_EQ(boss().attack_no, 7);
    EXPECT_EQ(boss().attacks_done, 1);
    EXPECT_EQ(played(), (std::vector<int>{se_break2}));
    EXPECT_EQ(gs->bullet_count, 0);
    EXPECT_EQ(gs->item_count, 40) << "no drops besides the cancelled bullets";
    EXPECT_EQ(boss().bullet_signal, 0);
    EXPECT_EQ(boss().pose, 0);
    EXPECT_EQ(boss().phase, 0);
  }
}

TEST_F(Attack08Test, PlaysThroughWholeFramesAndEndsOnTimeOnEveryDifficulty) {
  for (int difficulty = 1; difficulty <= 4; ++difficulty) {
    SCOPED_TRACE(testing::Message() << "difficulty " << difficulty);
    // The story starts at attack 8. With 99 lives, the player's deaths cannot end the run first.
    gs->automation.story_first_attack = 8;
    start_story(difficulty, 0);
    gs->lives = 99;
    peak_bullets = 0;
    const int to_begin = frames_until([&] { return boss().attack_no == 8 && boss().begun == 1; }, 200);
    ASSERT_GT(to_begin, 0);
    // The frame limit is well above 40 seconds, so a failure shows as -1 rather than a hang.
    const int to_end = frames_until([&] { return boss().attack_no != 8; }, 2600);
    EXPECT_EQ(boss().attack_no, 7);
    // The clock takes its first second on the attack's first frame.
    EXPECT_NEAR(to_end, 39 * 60 + 1, 2) << "40 seconds from the start of the attack";
    EXPECT_GT(peak_bullets, 0);
  }
}

TEST_F(Attack08Test, ShotsBeatItOnceThePreludeIsOver) {
  gs->automation.story_first_attack = 8;
  start_story(2, 0);
  gs->lives = 99;
  // The test waits for phase 2, after the invulnerable prelude. The hit points are then cut to 40
  // so a few shots finish the attack.
  ASSERT_GT(frames_until([&] { return boss().attack_no == 8 && boss().phase == 2; }, 700), 0);
  boss().hp = 40;
  hold(gs->input.btn_shot, 10);
  EXPECT_GT(frames_until([&] { return boss().attack_no != 8; }, 600), 0);
  EXPECT_EQ(boss().attack_no, 7);
}

// --- Attack 9, the cushion towers --------------------------------------------------------

class Attack09Test : public CornerAndTowerTest {
 protected:
  void SetUp() override {
    CornerAndTowerTest::SetUp();
    // Every test of this card starts with the boss engaged on attack 9.
    engage(9);
  }
  // A fresh run with the card in its pattern at `frame`, at the start of a cycle.
  void in_pattern(int difficulty, int32_t frame) {
    start_run(0);
    // The boss is placed at (224, 166), the point the entry glides to and the centre of the end's
    // item rings.
    engage(9, 224, 166);
    gs->difficulty = difficulty;
    params = attack_params(9, difficulty, 0);
    boss().attack_kind = kSpellCard;
    boss().hp = boss().hp_max = 2850;
    boss().time_left = 60;
    boss().begun = 1;
    boss().pose = 3;
    boss().phase = 1;
    boss().frame = frame;
    boss().work[1] = 1;
    // `work[3]` holds the next volley's fall delay and starts from `P[4]`. `work[4]` counts the
    // volleys fired so far, and `stack_y` is where the next bar stands.
    boss().work[3] = params.P[4];
    boss().work[4] = 0;
    gs->stack_y = 464;
  }
  void step() { attack_09(*gs, boss(), params); }
};

TEST_F(Attack09Test, TheCardIsDeclaredAndTheBossGlidesInWhileInvulnerable) {
  for (int difficulty = 1; difficulty <= 4; ++difficulty) {
    SCOPED_TRACE(testing::Message() << "difficulty " << difficulty);
    start_run(0);
    engage(9);
    gs->difficulty = difficulty;
    params = attack_params(9, difficulty, 0);
    // What the attack before leaves behind.
    boss().figure_on = 1;
    boss().figure_mode = 3;
    boss().figure_ticks = 150;
    gs->words_line = 2;
    gs->stack_y = 0;
    boss().work[1] = 1;
    boss().work[3] = -1;
    boss().work[4] = 7;
    step();
    EXPECT_EQ(boss().figure_on, 0);
    EXPECT_EQ(boss().figure_mode, 0);
    EXPECT_EQ(boss().figure_ticks, 0);
    EXPECT_EQ(boss().attack_kind, kSpellCard);
    EXPECT_EQ(boss().hp, 2850);
    EXPECT_EQ(boss().time_left, 60);
    EXPECT_STREQ(boss().spell_name, spell_name(gs->player_options.language, 9, difficulty, 0));
    EXPECT_EQ(plays(se_usc), 1);
    EXPECT_EQ(boss().attempts, 1);
    int frames = 1;
    while (boss().phase == 0 && frames < 300) {
      ASSERT_EQ(boss().invulnerable, 1) << "frame " << frames;
      step();
      ++frames;
    }
    // The glide takes 181 step calls, 60 more than attack 8's entry, and lands at (224, 166).
    EXPECT_EQ(frames, 181);
    EXPECT_NEAR(boss().x, 224, 1e-6);
    EXPECT_NEAR(boss().y, 166, 1e-6);
    EXPECT_EQ(boss().phase, 1);
    EXPECT_EQ(boss().frame, 0);
    EXPECT_EQ(boss().invulnerable, 0);
    EXPECT_EQ(boss().move_state, 0);
    EXPECT_EQ(boss().begun, 1);
    EXPECT_EQ(gs->words_line, 0);
    EXPECT_EQ(boss().work[1], 0);
    // The first fall delay is 365 on the lower two difficulties and 263 on the upper two.
    EXPECT_EQ(boss().work[3], difficulty <= 2 ? 365 : 263);
    EXPECT_EQ(boss().work[4], 0);
    EXPECT_EQ(gs->stack_y, 464);
    EXPECT_TRUE(bullets().empty());
  }
}

TEST_F(Attack09Test, EachCycleStartsWithTheLongCast) {
  in_pattern(1, 0);
  // With `work[1]` cleared, the step at frame 0 opens the cycle with the long cast, pattern mark 2
  // and pose 3.
  boss().work[1] = 0;
  boss().pose = 0;
  headless::clear_sound_events();
  step();
  EXPECT_EQ(played(), (std::vector<int>{se_concentrate2}));
  EXPECT_EQ(boss().pattern_mark, 2);
  EXPECT_EQ(boss().pose, 3);
}

// Every frame of one cycle: the volleys, the bars of each and where they stand.
TEST_F(Attack09Test, TheTowersRiseSixteenPixelsPerVolley) {
  const struct {
    int difficulty;
    int32_t interval, last, volleys, cycle;
    std::vector<double> xs;
    double first_delay, shrink;
  } cases[] = {
      {1, 5, 295, 36, 400, {32, 416}, 365, 10},
      {2, 5, 295, 36, 340, {64, 384}, 365, 10},
      {3, 3, 246, 43, 248, {96, 352}, 263, 6},
      {4, 3, 246, 43, 248, {32, 416, 96, 352}, 263, 6},
  };
  for (const auto& c : cases) {
    in_pattern(c.difficulty, 0);
    int32_t volley = 0;
    // The loop stops at 5 frames past the last volley, or at the cycle length, whichever comes
    // first. At Hard the limit of 248 ends it at frame 247.
    for (int32_t f = 0; f <= c.last + 5 && f < c.cycle; ++f) {
      SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty << " frame " << f);
      const std::vector<Bullet*> before = bullets();
      headless::clear_sound_events();
      step();
      const std::vector<Bullet*> made = made_since(before);
      if (f < 120 || f > c.last || f % c.interval != 0) {
        EXPECT_TRUE(made.empty());
        EXPECT_EQ(plays(se_shot1), 0);
        continue;
      }
      EXPECT_EQ(plays(se_shot1), 1);
      ASSERT_EQ(made.size(), c.xs.size());
      for (size_t k = 0; k < made.size(); ++k) {
        const Bullet& b = *made[k];
        EXPECT_EQ(b.x, c.xs[k]);
        // Each volley stands 16 pixels higher. For example, volley 10 stands at 464 − 160 = 304.
        EXPECT_EQ(b.y, 464 - 16 * volley);
        // The fall delay shrinks with each volley. For example, at difficulty 1, volley 10 gets
        // 365 − 10 × 10 = 265.
        EXPECT_EQ(b.speed_limit, c.first_delay - c.shrink * volley) << "the fall delay";
        EXPECT_EQ(b.accel, volley) << "the drift's parity";
        EXPECT_EQ(b.images[0], gs->assets.img_bullet[30][1]);
        EXPECT_EQ(b.blend, 1);
        EXPECT_EQ(b.spins, 0);
        EXPECT_EQ(b.spin_rate, 0);
        EXPECT_EQ(b.behaviour, 14);
        EXPECT_EQ(b.vanish_colour, 7);
        EXPECT_EQ(b.speed, 0);
        EXPECT_EQ(b.angle, 0);
        EXPECT_EQ(b.phase_length, 5);
        EXPECT_EQ(b.hit_radius, 16);
        EXPECT_EQ(b.edge_mode, 0);
      }
      ++volley;
    }
    EXPECT_EQ(volley, c.volleys);
    // After a full cycle `stack_y` is 464 − 576 = −112 on the lower difficulties. Both settings
    // leave a fall delay of 5 (365 − 360, and 263 − 258).
    EXPECT_EQ(gs->stack_y, 464 - 16 * c.volleys);
    EXPECT_EQ(boss().work[3], c.first_delay - c.shrink * c.volleys);
    EXPECT_EQ(boss().work[4], c.volleys);
  }
}

TEST_F(Attack09Test, ANewTowerBeginsOnceTheFrameExceedsTheCycleLength) {
  const struct {
    int difficulty;
    int32_t cycle;
    double first_delay;
  } cases[] = {{1, 400, 365}, {2, 340, 365}, {3, 248, 263}, {4, 248, 263}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty);
    in_pattern(c.difficulty, c.cycle - 1);
    // These out-of-range values must survive the frame equal to the cycle length and be reset only
    // on the step after it.
    gs->stack_y = -200;
    gs->words_line = 2;
    boss().work[3] = -50;
    boss().work[4] = 36;
    boss().move_state = 2;
    step();
    EXPECT_EQ(boss().frame, c.cycle);
    EXPECT_EQ(gs->stack_y, -200);
    step();
    // A new tower begins only once the frame is past the cycle length. The reset then restores the
    // first delay, the counters and the base height, and places no bars.
    EXPECT_EQ(boss().frame, 0);
    EXPECT_EQ(boss().move_state, 0);
    EXPECT_EQ(boss().work[1], 0);
    EXPECT_EQ(boss().work[3], c.first_delay);
    EXPECT_EQ(boss().work[4], 0);
    EXPECT_EQ(gs->stack_y, 464);
    EXPECT_EQ(gs->words_line, 2) << "the balloon keeps its line into the next cycle";
    EXPECT_TRUE(bullets().empty());
  }
}

// Line 1 from frame 60; line 2 from the first volley at or after P3 - 60.
TEST_F(Attack09Test, TheBalloonAsksForCushionsThenForTheirRemoval) {
  const struct {
    int difficulty;
    int32_t second_line;
  } cases[] = {{1, 205}, {2, 205}, {3, 159}, {4, 159}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty);
    in_pattern(c.difficulty, 0);
    gs->words_line = 0;
    for (int32_t f = 0; f < c.second_line; ++f) {
      step();
      // A single balloon appears at frame 60 and stays single up to the second line.
      ASSERT_EQ(gs->words_line, f >= 60 ? 1 : 0) << "frame " << f;
      ASSERT_EQ(balloons(), f >= 60 ? 1 : 0) << "frame " << f;
    }
    step();
    EXPECT_EQ(gs->words_line, 2);
    ASSERT_EQ(balloons(), 1);
    const Effect* balloon = live_balloons().front();
    // The second line swaps in the second frame image at (0, 0). It does not add a balloon.
    EXPECT_EQ(balloon->image, gs->assets.img_talk_frame_b);
    EXPECT_EQ(balloon->x, 0);
    EXPECT_EQ(balloon->y, 0);
  }
}

// The next cycle's frame 60 brings line 1 back on the balloon already up
// instead of stacking another on it; the balloon goes with the card.
TEST_F(Attack09Test, OneBalloonServesTheWholeCard) {
  // Practice at Hard runs through whole frames, which gives real cycles of 248 frames.
  start_practice(9, 3, 0);
  gs->lives = 99;
  ASSERT_GT(frames_until([&] { return boss().attack_no == 9 && boss().phase == 1; }, 400), 0);
  int cycles = 0;
  int32_t last = boss().frame;
  for (int n = 0; n < 1200 && cycles < 3; ++n) {
    frame();
    // A drop in the frame marks a wrap into a new cycle.
    if (boss().frame < last) ++cycles;
    last = boss().frame;
  }
  ASSERT_EQ(cycles, 3);
  frames(62);
  ASSERT_EQ(boss().attack_no, 9);
  EXPECT_EQ(gs->words_line, 1);
  EXPECT_EQ(balloons(), 1);
  // Cutting hit points to zero ends the card. In practice that finishes the run and clears both
  // the words line and the balloon.
  boss().hp = 0;
  frame();
  EXPECT_EQ(boss().finished, 1);
  EXPECT_EQ(gs->words_line, 0);
  EXPECT_EQ(balloons(), 0);
}

TEST_F(Attack09Test, AHitOrABombFailsTheCardOnlyDuringItsPattern) {
  const struct {
    int32_t phase, player_state, bomb_active, paused, failed;
  } cases[] = {
      {0, kPlayerHit, 0, 0, 0},    {1, kPlayerNormal, 0, 0, 0}, {1, kPlayerHit, 0, 0, 1},
      {1, kPlayerNormal, 1, 0, 1}, {1, kPlayerHit, 0, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "phase " << c.phase << " state " << c.player_state << " bomb " << c.bomb_active
                                    << " paused " << c.paused);
    in_pattern(2, 10);
    boss().phase = c.phase;
    boss().capture_failed = 0;
    gs->player_state = c.player_state;
    gs->bomb_active = c.bomb_active;
    gs->paused = c.paused;
    step();
    EXPECT_EQ(boss().capture_failed, c.failed);
  }
}

TEST_F(Attack09Test, NothingMovesOrIsPlacedWhileFrozen) {
  const struct { int32_t phase, frame; } cases[] = {{0, 0}, {1, 0}, {1, 60}, {1, 120}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "phase " << c.phase << " frame " << c.frame);
    in_pattern(4, c.frame);
    boss().phase = c.phase;
    boss().work[1] = 0;
    // Phase 0 also needs `begun` cleared, so that an unfrozen step would declare the card and play
    // its sound.
    if (c.phase == 0) boss().begun = 0;
    gs->paused = 1;
    const double x = boss().x, y = boss().y;
    headless::clear_sound_events();
    step();
    EXPECT_EQ(boss().frame, c.frame);
    EXPECT_EQ(boss().x, x);
    EXPECT_EQ(boss().y, y);
    // A frozen step must not move the boss, place a bar, advance the frame or raise the balloon.
    EXPECT_EQ(gs->stack_y, 464);
    EXPECT_EQ(gs->words_line, 0);
    EXPECT_EQ(balloons(), 0);
    EXPECT_TRUE(bullets().empty());
    EXPECT_TRUE(played().empty());
  }
}

TEST_F(Attack09Test, InAStoryRunTheEndDropsPowerScoreAndALife) {
  const struct { int32_t hp, time_left; } cases[] = {{0, 30}, {1000, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "hp " << c.hp << " time " << c.time_left);
    in_pattern(2, 120);
    // At Normal, frame 120 is the first volley, which places two bars.
    step();
    ASSERT_EQ(gs->bullet_count, 2);
    gs->words_line = 2;
    boss().hp = c.hp;
    boss().time_left = c.time_left;
    headless::clear_sound_events();
    step();
    // In the story the card hands over to attack 8 instead of finishing the run.
    EXPECT_EQ(boss().attack_no, 8);
    EXPECT_EQ(boss().finished, 0);
    const std::vector<int> sounds = played();
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(sounds.front(), se_break2);
    // The capture-failed flag is still 0 from the setup, so the end also plays the capture sound.
    EXPECT_EQ(plays(se_gscb), 1) << "untouched, the card is captured";
    EXPECT_EQ(boss().pose, 0);
    EXPECT_EQ(gs->words_line, 0);
    EXPECT_EQ(gs->bullet_count, 0);
    EXPECT_EQ(items_of_kind(7), 2) << "the cancelled bars";
    // Besides the two cancelled bars there are 6 small power items on a 50-pixel ring and 6 score
    // items on an 80-pixel ring, both around the boss at (224, 166). One life item sits at the
    // boss itself.
    EXPECT_EQ(items_of_kind(1), 6);
    EXPECT_EQ(items_of_kind(0), 6);
    EXPECT_EQ(items_of_kind(5), 1);
    // Small power on the inner ring, score on the outer one, the life at the boss.
    for (const Item* it : items()) {
      if (it->kind == 7) continue;
      const double ring = it->kind == 1 ? 50 : it->kind == 0 ? 80 : 0;
      EXPECT_NEAR(std::hypot(it->x - 224, it->y - 166), ring, 1e-6) << "kind " << it->kind;
    }
  }
}

TEST_F(Attack09Test, InPracticeTheEndFinishesTheRunWithoutDrops) {
  // At difficulty 4, four columns give four bars from the first volley.
  in_pattern(4, 120);
  gs->practice_mode = 1;
  step();
  ASSERT_EQ(gs->bullet_count, 4);
  boss().hp = 0;
  headless::clear_sound_events();
  step();
  EXPECT_EQ(boss().finished, 1);
  ASSERT_FALSE(played().empty());
  EXPECT_EQ(played().front(), se_break);
  EXPECT_EQ(boss().pose, 0);
  // Practice drops nothing beyond the cancelled bullets, and it ends with the plain break sound.
  EXPECT_EQ(gs->item_count, 4) << "only the cancelled bars";
}

TEST_F(Attack09Test, PlaysThroughWholeFramesAndEndsOnTimeOnEveryDifficulty) {
  for (int difficulty = 1; difficulty <= 4; ++difficulty) {
    SCOPED_TRACE(testing::Message() << "difficulty " << difficulty);
    // Practice starts straight at this card, and 99 lives keep the player's deaths from ending the
    // run first.
    start_practice(9, difficulty, 0);
    gs->lives = 99;
    peak_bullets = 0;
    ASSERT_GT(frames_until([&] { return boss().attack_no == 9 && boss().begun == 1; }, 200), 0);
    // The frame limit is above 60 seconds, so a failure shows as -1.
    const int to_end = frames_until([&] { return boss().finished == 1; }, 3800);
    // The clock takes its first second on the card's first frame.
    EXPECT_NEAR(to_end, 59 * 60 + 1, 2) << "60 seconds from the declaration";
    EXPECT_GT(peak_bullets, 0);
  }
}

TEST_F(Attack09Test, ShotsBeatItAndTheStoryGoesOnToTheCornerSprays) {
  gs->automation.story_first_attack = 9;
  start_story(2, 0);
  gs->lives = 99;
  // The test waits for phase 1, after the invulnerable glide. The hit points are then cut so a
  // short burst of shots ends the card.
  ASSERT_GT(frames_until([&] { return boss().attack_no == 9 && boss().phase == 1; }, 400), 0);
  boss().hp = 40;
  hold(gs->input.btn_shot, 10);
  ASSERT_GT(frames_until([&] { return boss().attack_no != 9; }, 600), 0);
  EXPECT_EQ(boss().attack_no, 8);
  // The single life item shows the story drop ran.
  EXPECT_EQ(items_of_kind(5), 1);
  // One more frame lets attack 8 begin its non-spell part.
  frame();
  EXPECT_EQ(boss().begun, 1);
  EXPECT_EQ(boss().attack_kind, kNonSpell);
}

}  // namespace
