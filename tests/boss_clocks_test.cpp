// The attack timer, the spell-card clock and the bonus decay that the frame
// update runs while the fight goes on.
#include "boss/boss_clocks.h"
#include "shooter_fixture.h"

namespace {

// Every helper works on boss slot 1, which begin_attack makes the active slot.
class BossClocksTest : public ShooterTest {
 protected:
  BossSlot& boss() { return gs->boss_slots[1]; }
  // Sets hp and hp_max alike, a full second in second_frames and a full bonus of 11000000, so each
  // case starts its attack from the same clock state whatever ran before it.
  void begin_attack(int32_t kind, int32_t seconds, int32_t hp = 100) {
    gs->active_slot = 1;
    boss().attack_kind = kind;
    boss().time_left = seconds;
    boss().hp = boss().hp_max = hp;
    boss().second_frames = 60;
    boss().bonus = 11000000;
  }
};

TEST_F(BossClocksTest, TheTimerLosesASecondOnTheFirstTickAndEverySixtyAfter) {
  begin_attack(2, 3);
  int ticks = 0;
  while (boss().time_left > 0) {
    update_frame(*gs);
    ++ticks;
  }
  // The first update takes a second at once and the other two need 60 frames each: 60 * 2 + 1 =
  // 121 updates bring 3 seconds to 0.
  EXPECT_EQ(ticks, 60 * (3 - 1) + 1);
}

TEST_F(BossClocksTest, CountdownSoundsInTheLastTenSecondsUnlessTheBossIsEmpty) {
  const struct {
    int32_t time_left_before, hp;
    int timer, timer2;
  } cases[] = {{11, 50, 0, 0}, {10, 50, 1, 0}, {6, 50, 1, 0}, {5, 50, 0, 1}, {1, 50, 0, 1}, {6, 0, 0, 0}};
  for (const auto& c : cases) {
    begin_attack(2, c.time_left_before, c.hp);
    // A zeroed timer_ticks makes this tick the first one, which takes a second at once.
    boss().timer_ticks = 0;
    headless::clear_sound_events();
    boss_timer_tick(*gs, boss());
    EXPECT_EQ(boss().time_left, c.time_left_before - 1);
    EXPECT_EQ(plays(se_timer), c.timer) << c.time_left_before;
    EXPECT_EQ(plays(se_timer2), c.timer2) << c.time_left_before;
  }
}

TEST_F(BossClocksTest, ANegativeHitPointCountHoldsTheTimer) {
  // At -5 hp timer_ticks still counts, but time_left stays at 30.
  begin_attack(2, 30, -5);
  boss_timer_tick(*gs, boss());
  EXPECT_EQ(boss().time_left, 30);
  EXPECT_EQ(boss().timer_ticks, 1);
}

TEST_F(BossClocksTest, FrozenClocksStandStill) {
  begin_attack(1, 30);
  boss().bonus_frames = 400;
  // With the game paused none of the three clocks moves, even with bonus_frames set to 400.
  gs->paused = 1;
  for (int i = 0; i < 10; ++i) update_frame(*gs);
  EXPECT_EQ(boss().time_left, 30);
  EXPECT_EQ(boss().timer_ticks, 0);
  EXPECT_EQ(boss().spell_ticks, 0);
  EXPECT_EQ(boss().bonus, 11000000);
}

TEST_F(BossClocksTest, SecondFramesCountDownAndReload) {
  begin_attack(2, 30);
  // second_frames counts from 60 down to 1 over 59 ticks, and the 60th tick reloads it to 60
  // instead of leaving 0.
  for (int i = 0; i < 59; ++i) boss_timer_tick(*gs, boss());
  EXPECT_EQ(boss().second_frames, 1);
  boss_timer_tick(*gs, boss());
  EXPECT_EQ(boss().second_frames, 60);
}

TEST_F(BossClocksTest, SpellCardsRunTheCardClockAndTheBonusDecay) {
  begin_attack(1, 60);
  // Kind 1 is a card: 300 frames leave the bonus whole with spell_secs at 5, and frame 301 takes
  // the first 1540 and starts spell_frames.
  for (int i = 0; i < 300; ++i) update_frame(*gs);
  EXPECT_EQ(boss().bonus, 11000000);
  EXPECT_EQ(boss().spell_secs, 5);
  EXPECT_EQ(boss().spell_frames, 0);
  update_frame(*gs);
  EXPECT_EQ(boss().bonus, 11000000 - 1540);
  EXPECT_EQ(boss().spell_frames, 1);
  // bonus_frozen holds the bonus at its last value on the next frame.
  boss().bonus_frozen = 1;
  update_frame(*gs);
  EXPECT_EQ(boss().bonus, 11000000 - 1540);
}

// A fresh pool holds for 300 frames of card time, then loses 1540 a frame
// with nothing to stop it at 0.
TEST_F(BossClocksTest, TheBonusEmptiesOnTheCardsFrame7443AndStaysAtZero) {
  begin_attack(1, 200);
  const struct {
    int frame;
    int32_t bonus;
  } readings[] = {{300, 11000000}, {301, 11000000 - 1540}, {360, 11000000 - 60 * 1540}, {7442, 1320}, {7443, 0},
                  {9000, 0}};
  // done carries over between readings, so each reading is the total number of bonus_decay calls
  // so far.
  int done = 0;
  for (const auto& r : readings) {
    for (; done < r.frame; ++done) bonus_decay(*gs, boss());
    EXPECT_EQ(boss().bonus, r.bonus) << "after frame " << r.frame;
  }
}

TEST_F(BossClocksTest, ClocksRunOnlyForAShownUnfinishedBoss) {
  const struct {
    int32_t active_slot, finished, kind;
    bool timer, card;
  } cases[] = {{0, 0, 1, false, false}, {1, 1, 1, false, false}, {1, 0, 2, true, false}, {1, 0, 1, true, true}};
  for (const auto& c : cases) {
    begin_attack(c.kind, 30);
    // Zeroing both tick counters lets one update show up as exactly 1.
    boss().timer_ticks = boss().spell_ticks = 0;
    gs->active_slot = c.active_slot;
    boss().finished = c.finished;
    update_frame(*gs);
    EXPECT_EQ(boss().timer_ticks, c.timer ? 1 : 0);
    EXPECT_EQ(boss().spell_ticks, c.card ? 1 : 0);
  }
}

}  // namespace
