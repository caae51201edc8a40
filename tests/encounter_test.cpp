// The encounter director: the fade rule and the steps of a story run, the
// straight road of a practice run, and the records of a cleared story run.
#include <cstdio>

#include "boss/attack_framework.h"
#include "boss_fixture.h"
#include "frontend/screens.h"
#include "save/save_file.h"
#include "save/save_layout.h"

namespace {

// Adds nothing to BossTest. It only groups the encounter cases under their own name.
class EncounterTest : public BossTest {};

TEST_F(EncounterTest, AStoryRunWaitsForTheFadeAndSixtyFramesBeforeTheBossIsSetUp) {
  // The arguments are difficulty and character, as in the cleared-run cases below.
  start_story(2, 0);
  // The screen comes up from black in 32 frames; only then does the step count.
  frames(32);
  EXPECT_EQ(gs->encounter.step, 0);
  EXPECT_GE(gs->fade_in_level, 255);
  frame();
  EXPECT_EQ(gs->encounter.step, 1);

  // Stray values that the set-up at step 60 must overwrite or clear. Until then they show the boss
  // untouched.
  boss().x = 5;
  boss().attacks_done = 4;
  boss().work[3] = 9;
  // 58 frames take the step from 1 to 59.
  frames(58);
  EXPECT_EQ(gs->encounter.step, 59);
  EXPECT_EQ(boss().x, 5) << "set up before step 60";
  frame();  // step 59 -> 60
  frame();  // step 60 sets the boss up
  EXPECT_EQ(gs->encounter.step, 61);
  EXPECT_EQ(boss().x, 224);
  EXPECT_EQ(boss().y, -200);
  EXPECT_EQ(boss().attack_no, 18);
  EXPECT_EQ(boss().spells_left, 10);
  EXPECT_EQ(boss().second_frames, 60);
  EXPECT_EQ(boss().bonus, 11000000);
  EXPECT_EQ(boss().cutin_dark, 128);
  EXPECT_EQ(boss().attacks_done, 0);
  EXPECT_EQ(boss().work[3], 0);
  EXPECT_EQ(gs->active_slot, 0);

  // Nine frames take the step from 61 to 70, where the attack loop takes over.
  frames(9);
  EXPECT_EQ(gs->encounter.step, 70);
  frame();
  EXPECT_EQ(gs->encounter.step, 70) << "the attack loop holds the step";
  EXPECT_EQ(gs->active_slot, 1);
  EXPECT_EQ(boss().engaged, 1);
  EXPECT_EQ(gs->dialogue.talking, 1) << "attack 18 waits for the opening dialogue";
  EXPECT_EQ(gs->dialogue.dialogue_no, 0);
  EXPECT_EQ(boss().gauge_style, 0) << "no gauge during the dialogue";
}

TEST_F(EncounterTest, PausingHoldsTheSteps) {
  start_story(1, 1);
  frames(40);
  const int32_t step = gs->encounter.step;
  gs->paused = 1;
  // Called directly rather than through frame(), so only the encounter is stepped.
  for (int i = 0; i < 20; ++i) encounter_update(*gs);
  EXPECT_EQ(gs->encounter.step, step);
  gs->paused = 0;
  // A game over holds the step just as a pause does.
  gs->game_over = 1;
  encounter_update(*gs);
  EXPECT_EQ(gs->encounter.step, step);
}

TEST_F(EncounterTest, TheOpeningDialogueLeadsIntoAttack18WithItsGauge) {
  start_story(1, 0);
  // The skip hold count is raised by hand each frame, so skip moves the dialogue on every third
  // frame. The 400-frame bound turns a stuck dialogue into an ASSERT failure instead of an endless
  // loop.
  hold(gs->input.btn_skip, 1);
  for (int i = 0; i < 400 && gs->dialogue.done == 0; ++i) {
    frame();
    gs->input.pad_hold[gs->input.btn_skip] += 1;
  }
  ASSERT_EQ(gs->dialogue.done, 1);
  EXPECT_EQ(gs->encounter.music_started, 1) << "the music line of the dialogue";
  frame();
  EXPECT_EQ(boss().attack_kind, 2);
  EXPECT_EQ(boss().hp, 600);
  EXPECT_EQ(boss().gauge_style, 1);
  // Exact comparisons of doubles: the gauge values are expected to be set from these literals, not
  // computed.
  EXPECT_EQ(boss().gauge_x1, 72.7);
  EXPECT_EQ(boss().gauge_x2, 32);
  EXPECT_EQ(boss().gauge_y, 20);
  EXPECT_EQ(boss().gauge_len1, 270.3);
  EXPECT_EQ(boss().gauge_len2, 47.7);
  EXPECT_EQ(boss().gauge_colour1, 0);
  EXPECT_EQ(boss().gauge_colour2, 1);
}

// A story run started further on (automation) meets attack N as the story
// would bring it there: the attacks before it done, the spell cards among
// them spent, no dialogue, and the music started by the attack loop, as no
// dialogue line starts it.
TEST_F(EncounterTest, AStoryRunStartedFurtherOnGoesStraightToItsAttack) {
  // Fields are the first attack, the attacks counted as done and the spell cards left. In every
  // case attacks_done is 18 minus the first attack: first 17 gives 1, and first 3 gives 15.
  const struct {
    int32_t first, attacks_done, spells_left;
  } cases[] = {{17, 1, 10}, {16, 2, 9}, {3, 15, 3}, {2, 16, 2}, {1, 17, 1}};
  for (const auto& c : cases) {
    gs->automation.story_first_attack = c.first;
    start_story(3, 0);
    frames(102);  // the fade, then steps 1..70
    ASSERT_EQ(gs->encounter.step, 70) << c.first;
    EXPECT_EQ(boss().attack_no, c.first);
    EXPECT_EQ(boss().attacks_done, c.attacks_done) << c.first;
    EXPECT_EQ(boss().spells_left, c.spells_left) << c.first;
    // At step 70 the music has not started. The attack loop starts it on the next frame, because
    // no dialogue runs.
    EXPECT_EQ(gs->encounter.music_started, 0);
    frame();
    EXPECT_EQ(boss().engaged, 1);
    EXPECT_EQ(gs->dialogue.talking, 0) << c.first;
    EXPECT_NE(boss().gauge_style, 0) << c.first;
    EXPECT_EQ(gs->encounter.music_started, 1) << c.first;
  }
}

TEST_F(EncounterTest, APracticeRunGoesStraightToItsCardAndEndsNinetyFramesAfterIt) {
  start_practice(17, 2, 0);
  frame();
  // A practice run reaches step 60 on its first frame, with the music already started.
  EXPECT_EQ(gs->encounter.step, 60);
  EXPECT_EQ(gs->encounter.music_started, 1);
  EXPECT_EQ(plays_of(gs->assets.bgm[1]), 1);
  EXPECT_EQ(gs->fade_in_level, 0) << "no fade in practice";
  frame();
  EXPECT_EQ(gs->encounter.step, 70);
  EXPECT_EQ(boss().attack_no, 17);
  frame();
  EXPECT_EQ(gs->active_slot, 1);
  EXPECT_EQ(gs->dialogue.talking, 0);
  EXPECT_EQ(boss().gauge_style, 2);
  EXPECT_EQ(boss().gauge_x2, 32);
  EXPECT_EQ(boss().gauge_len2, 318);

  // Attack 17 has no script yet: its end is called as its script would.
  declare_spell_card(*gs, boss());
  // Zero time left with the card declared makes attack_end_test report the end and mark the boss
  // finished.
  boss().time_left = 0;
  ASSERT_TRUE(attack_end_test(*gs, boss()));
  EXPECT_EQ(boss().finished, 1);
  frame();
  EXPECT_EQ(gs->encounter.step, 110);
  // The step sits at 110 for 89 frames. The 90th frame moves it to 300.
  frames(89);
  EXPECT_EQ(gs->encounter.step, 110);
  frame();
  EXPECT_EQ(gs->encounter.step, 300);
  // The life is taken one frame after 300, and the play frame count is then found in the flags
  // file.
  EXPECT_EQ(gs->lives, 1);
  frame();
  EXPECT_EQ(gs->lives, 0);
  EXPECT_EQ(read_cell(kFlagsFile, kFlagPlayFrames), gs->save.play_frames);
  frame();
  EXPECT_EQ(gs->game_over, 1) << "the closing menu of a practice run";
  frames(10);
  EXPECT_EQ(gs->encounter.step, 300) << "the fade never moves a practice run on";
}

TEST_F(EncounterTest, TheClosingDelayOfPracticeStandsStillWhilePaused) {
  start_practice(15, 1, 1);
  // Three frames take the practice run into its attack loop, so finishing the boss sends it to
  // 110.
  frames(3);
  boss().finished = 1;
  frame();
  ASSERT_EQ(gs->encounter.step, 110);
  gs->paused = 1;
  for (int i = 0; i < 200; ++i) encounter_update(*gs);
  EXPECT_EQ(gs->encounter.step, 110);
}

// After the last attack: 110 and 150 pass by, the closing dialogue runs at
// 180 and the run end comes some 120 frames after it.
TEST_F(EncounterTest, AfterTheFightTheClosingDialogueRunsAndTheRunEnds) {
  start_story(1, 1);
  // 32 fade frames and 70 steps reach the attack loop, and the last 8 frames hold at step 70.
  frames(110);
  ASSERT_EQ(gs->encounter.step, 70);
  // Stands in for the opening dialogue having ended and the last attack being beaten.
  gs->dialogue.talking = 0;
  gs->dialogue.done = 1;
  boss().finished = 1;
  frame();
  EXPECT_EQ(gs->encounter.step, 71);
  // From 71, 78 frames reach 149. Two more pass 150, which clears dialogue.done, and reach 151.
  frames(78);
  EXPECT_EQ(gs->encounter.step, 149);
  frames(2);
  EXPECT_EQ(gs->encounter.step, 151);
  EXPECT_EQ(gs->dialogue.done, 0) << "cleared at 150";
  // 29 frames from 151 reach 180. The step then holds there while the closing dialogue talks.
  frames(29);
  EXPECT_EQ(gs->encounter.step, 180);
  frame();
  EXPECT_EQ(gs->encounter.step, 180);
  EXPECT_EQ(gs->dialogue.talking, 1);
  EXPECT_EQ(gs->dialogue.dialogue_no, 1);

  int frames_to_end = 0;
  // Skip is held as in the opening test. The 200-frame bound keeps a stuck dialogue from looping.
  hold(gs->input.btn_skip, 1);
  while (gs->dialogue.done == 0 && frames_to_end < 200) {
    frame();
    gs->input.pad_hold[gs->input.btn_skip] += 1;
    ++frames_to_end;
  }
  ASSERT_EQ(gs->dialogue.done, 1);
  EXPECT_EQ(gs->encounter.step, 181);
  EXPECT_EQ(gs->assets.img_boss_portrait[0], 0) << "the portraits are let go";
  // 119 frames from 181 reach 300.
  frames(119);
  EXPECT_EQ(gs->encounter.step, 300);
  // 119 frames at 300 leave the run going. The 120th ends it, as in the cleared-run test.
  frames(119);
  EXPECT_EQ(gs->func_state, kSceneGame);
  frame();
  EXPECT_EQ(gs->func_state, kSceneFrontEnd);
  EXPECT_EQ(gs->menu.menu_screen, kMenuResults) << "the results come before the main menu";
  EXPECT_EQ(gs->encounter.step, 0) << "the encounter is cleared for the next run";
}

// The end of a cleared story run, in an empty save directory.
TEST_F(EncounterTest, AClearedStoryRunRecordsItsClear) {
  const struct {
    const char* name;
    int32_t difficulty, character, score, hiscore;
    std::vector<int> flag_cells_set;  // cells holding 1 besides the counters
    bool score_written;
  } cases[] = {
      {"Easy A", 1, 0, 70000000, 70000000, {5}, true},
      {"Easy B", 1, 1, 70000000, 80000000, {9}, false},
      {"Normal A, 65,000,000", 2, 0, 65000000, 65000000, {6, 14, 16}, true},
      {"Normal B, just under", 2, 1, 64999999, 64999999, {10, 15}, true},
      {"Lunatic B", 4, 1, 90000000, 91000000, {12, 15, 16}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from no score or flags file. ensure_save_files creates them again before
    // the run starts.
    for (const char* file : {kScoreFile, kFlagsFile}) std::remove(file);
    ensure_save_files();
    start_story(c.difficulty, c.character);
    gs->save.play_frames = 777;
    // Jumps straight to the run end, with the score and high score set just before counting.
    gs->encounter.step = 300;
    gs->score = c.score;
    gs->hiscore = c.hiscore;
    // 119 updates record nothing. The 120th writes the clear.
    for (int i = 0; i < 119; ++i) encounter_update(*gs);
    EXPECT_EQ(read_cell(kFlagsFile, kFlagClearCountA + c.character), 0) << "not before the 120th frame";
    encounter_update(*gs);

    // Every flags cell is checked, so a cell written by mistake fails as well as a missing one.
    std::vector<int32_t> expected(17, 0);
    expected[kFlagPlayCountA + c.character] = 1;  // this run's start
    expected[kFlagClearCountA + c.character] = 1;
    expected[kFlagPlayFrames] = 777;
    for (int cell : c.flag_cells_set) expected[cell] = 1;
    for (int cell = 0; cell < 17; ++cell) EXPECT_EQ(read_cell(kFlagsFile, cell), expected[cell]) << "cell " << cell;
    // In these cases the score is written when it equals the high score, and left at 0 when the
    // high score is higher.
    EXPECT_EQ(read_cell(kScoreFile, score_cell(c.character, c.difficulty)), c.score_written ? c.score : 0);
    EXPECT_EQ(gs->func_state, kSceneFrontEnd);
  }
}

TEST_F(EncounterTest, TheRunEndCountsOnlyUnpausedFrames) {
  start_story(1, 0);
  gs->encounter.step = 300;
  // 100 unpaused updates and 100 paused ones leave the run going. 20 more unpaused make 120 and
  // end it.
  for (int i = 0; i < 100; ++i) encounter_update(*gs);
  gs->paused = 1;
  for (int i = 0; i < 100; ++i) encounter_update(*gs);
  EXPECT_EQ(gs->func_state, kSceneGame);
  gs->paused = 0;
  for (int i = 0; i < 20; ++i) encounter_update(*gs);
  EXPECT_EQ(gs->func_state, kSceneFrontEnd);
}

}  // namespace
