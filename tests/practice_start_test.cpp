// A practice run begun past its attack's first second, slowed, or with other
// cushions, bombs and power: the unseen catch-up to the chosen second, the
// resources and grace the player takes over with, the slowed pacing, and that
// such a run leaves the six save files as they were.
#include <gtest/gtest.h>

#include "app/game_speed.h"
#include "app/state_check.h"
#include "front_end_fixture.h"
#include "save/records.h"
#include "save/save_file.h"
#include "save/save_layout.h"
#include "shooter/practice_start.h"
#include "shooter/run.h"

namespace {

class PracticeStartTest : public FrontEndFixture {
 protected:
  // A run left mid-way would hold the save writes back for the tests after it.
  void TearDown() override {
    leave_practice(*gs);
    FrontEndFixture::TearDown();
  }
  void start(int attack, int difficulty, const PracticeSetup& setup, uint64_t seed = 7) {
    StartChoice choice;
    choice.set = true;
    choice.practice_mode = 1;
    choice.practice_attack = attack;
    choice.difficulty = difficulty;
    choice.setup = setup;
    quick_start(*gs, choice);
    sys_srand(seed);
    pass();  // the set-up
    ASSERT_EQ(gs->func_state, kSceneGame);
  }
  // Passes with the keys held until the player takes over; false when that
  // takes longer than the chosen second allows.
  bool catch_up(std::initializer_list<int> keys) {
    for (int passes = 0; gs->catching_up == 1; ++passes) {
      if (passes > gs->practice_setup.from_second * 60 + 120) return false;
      EXPECT_EQ(gs->player_x, 224);
      EXPECT_EQ(gs->player_y, 348);
      pass(keys);
    }
    return true;
  }
};

// Whatever the player holds while the attack plays unseen, the first frame
// they play has the attack's clock at the chosen second, the chosen
// cushions, bombs and power, no shot fired, and the grace of a lost cushion.
TEST_F(PracticeStartTest, TheAttackClockStandsAtTheChosenSecondOnTheFirstPlayedFrame) {
  const struct {
    int attack, difficulty;
    PracticeSetup setup;
  } cases[] = {
      {17, 4, {.from_second = 30, .lives = 3, .bombs = 2}},
      {1, 1, {.from_second = 5, .game_speed = 50, .power = 200}},
      {18, 2, {.from_second = 1}},
      {4, 3, {.from_second = 38, .lives = 8, .bombs = 6, .power = 100}},  // an ordinary attack's last second
      {21, 5, {.from_second = 12, .game_speed = 75}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.attack);
    restart();
    start(c.attack, c.difficulty, c.setup);
    EXPECT_EQ(gs->catching_up, 1);
    ASSERT_TRUE(catch_up({key::kZ, key::kX, key::kLeft, key::kEscape}));
    pass();  // the first frame the player plays
    EXPECT_EQ(gs->boss_slots[1].timer_ticks, c.setup.from_second * 60 + 1);
    EXPECT_EQ(attack_tenths(*gs), c.setup.from_second * 10);
    EXPECT_EQ(gs->boss_slots[1].attack_no, c.attack);
    EXPECT_EQ(gs->lives, c.setup.lives);
    EXPECT_EQ(gs->bombs, c.setup.bombs);
    EXPECT_EQ(gs->power, setup_power(c.setup, c.attack));
    EXPECT_EQ(gs->paused, 0) << "the pause key was not read";
    EXPECT_EQ(gs->shot_count, 0);
    EXPECT_EQ(gs->player_state, kPlayerInvulnerable);
    EXPECT_LE(gs->player_state_ticks, 2);
    EXPECT_EQ(gs->run_log.count, 0);
  }
}

// The same choices and seed give the same state, however the player's keys
// were held meanwhile; another seed another one.
TEST_F(PracticeStartTest, TheCatchUpIsDecidedByTheSeedAndTheSetUp) {
  const PracticeSetup setup{.from_second = 20, .lives = 2};
  start(13, 4, setup, 11);
  ASSERT_TRUE(catch_up({}));
  const uint64_t first = state_check(*gs);
  // The grace runs out as after a lost cushion.
  idle(182);
  EXPECT_EQ(gs->player_state, kPlayerNormal);
  restart();
  start(13, 4, setup, 11);
  ASSERT_TRUE(catch_up({key::kZ, key::kRight, key::kUp}));
  EXPECT_EQ(state_check(*gs), first);
  restart();
  start(13, 4, setup, 12);
  ASSERT_TRUE(catch_up({}));
  EXPECT_NE(state_check(*gs), first);
}

// A practice run from the start at full speed with practice's own
// resources counts as always (the play count, the card's history); any
// other set-up writes nothing to the six files, byte for byte, even when
// the player loses the run.
TEST_F(PracticeStartTest, OnlyThePlainPracticeWritesTheSaveFiles) {
  const struct {
    const char* what;
    PracticeSetup setup;
    bool counts;
  } cases[] = {
      {"plain", {}, true},
      {"from a later second", {.from_second = 3}, false},
      {"slowed", {.game_speed = 75}, false},
      {"more cushions", {.lives = 2}, false},
      {"a bomb", {.bombs = 1}, false},
      {"other power", {.power = 300}, false},
      {"its own power named", {.power = 100}, true},  // attack 17 starts with 1.00
  };
  const char* const files[] = {kConfigFile, kPadConfigFile, kScoreFile, kFlagsFile, kSpellsFile, kSpellPracticeFile};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    restart();
    ensure_save_files();
    std::vector<std::vector<unsigned char>> before;
    for (const char* file : files) before.push_back(bytes_of(file));
    start(17, 4, c.setup);
    // Held still until the run is lost or the card runs out of time.
    for (int passes = 0; gs->game_over == 0 && passes < 90 * 60; ++passes) pass();
    ASSERT_EQ(gs->game_over, 1);
    bool unchanged = true;
    for (size_t f = 0; f < std::size(files); ++f) unchanged = unchanged && bytes_of(files[f]) == before[f];
    EXPECT_EQ(unchanged, !c.counts);
    EXPECT_EQ(save_writes_enabled(), c.counts);
    return_to_title(*gs);
    EXPECT_TRUE(save_writes_enabled()) << "leaving the run lets the writes through again";
  }
}

// At 75 % three drawn frames in four run a game frame, at 50 % one in two;
// outside a practice run, and while a replay is watched, every one does.
TEST_F(PracticeStartTest, ASlowedRunStepsThreeOrTwoGameFramesInFour) {
  const struct {
    int speed, practice_mode, watching, steps;
  } cases[] = {
      {100, 1, 0, 60}, {75, 1, 0, 45}, {50, 1, 0, 30}, {50, 0, 0, 60}, {50, 1, 1, 60},
  };
  for (const auto& c : cases) {
    GameState state;
    state.func_state = kSceneGame;
    state.practice_mode = c.practice_mode;
    state.practice_setup.game_speed = c.speed;
    state.replay_view.watching = c.watching;
    SlowPace pace;
    int steps = 0;
    for (int i = 0; i < 60; ++i) steps += slowed_passes(state, pace);
    EXPECT_EQ(steps, c.steps) << c.speed << "% practice " << c.practice_mode << " watching " << c.watching;
    EXPECT_EQ(run_speed(state), c.steps == 60 ? 100 : c.speed);
  }
}

// Every lost cushion and bomb is kept with its attack and the attack's
// clock, and the frame a replay finds it at.
TEST_F(PracticeStartTest, LostCushionsAndBombsAreMarkedWhereTheyHappened) {
  start(17, 4, {.lives = 2, .bombs = 1});
  idle(600);
  ASSERT_EQ(gs->run_log.count, 0);
  pass({key::kX});
  ASSERT_EQ(gs->run_log.count, 1);
  const int64_t bomb_frame = gs->run_log.frame;
  const int32_t bomb_tenths = attack_tenths(*gs);
  int passes = 0;
  while (gs->lives == 2 && passes++ < 90 * 60) pass({key::kDown});
  ASSERT_EQ(gs->run_log.count, 2);
  const RunMark& bomb = gs->run_log.marks[0];
  EXPECT_EQ(bomb.bomb, 1);
  EXPECT_EQ(bomb.attack, 17);
  EXPECT_EQ(bomb.frame, bomb_frame);
  EXPECT_EQ(bomb.tenths, bomb_tenths);
  const RunMark& fall = gs->run_log.marks[1];
  EXPECT_EQ(fall.bomb, 0);
  // Noted before the frame's clock tick.
  EXPECT_NEAR(fall.tenths, attack_tenths(*gs), 1);
  EXPECT_EQ(fall.frame, gs->run_log.frame);
  EXPECT_EQ(nth_fall(gs->run_log.marks, gs->run_log.count, 1), &fall);
  EXPECT_EQ(nth_fall(gs->run_log.marks, gs->run_log.count, 2), nullptr);
}

}  // namespace
