// A whole story run on the headless backend, every difficulty with both
// characters: the attacks from 18 down to 1 in order, a result after every
// card, the closing dialogue, the records of the clear in an empty save
// folder, and the way back to the front end.
#include <vector>

#include "boss/attack_table.h"
#include "boss_fixture.h"
#include "save/save_file.h"
#include "save/save_layout.h"

namespace {

class StoryChainTest : public BossTest {
 protected:
  // What the run went through, read frame by frame.
  struct Course {
    std::vector<int32_t> attacks;      // each attack as it came up
    std::vector<int32_t> spells_left;  // as each attack came up
    int results = 0;                   // card results put up
    int drops = 0;                     // frames on which items other than cancelled bullets appeared
    bool closing_dialogue = false;
    int frames = 0;
  };

  // Shot and skip held; the boss is worn down to one hit point as soon as
  // each attack begins, so the run takes minutes of game time, not hours.
  Course play_story(int difficulty, int character) {
    start_story(difficulty, character);
    gs->automation.invincible = 1;
    Course c;
    int32_t last_attack = 0, last_result = 0;
    while (gs->func_state == kSceneGame && c.frames < 60 * 60 * 20) {
      hold(gs->input.btn_shot, c.frames + 1);
      hold(gs->input.btn_skip, c.frames + 1);
      BossSlot& b = boss();
      if (b.begun > 0 && b.hp > 1) b.hp = 1;
      const int items_before = gs->item_count;
      frame();
      headless::clear_draw_calls();
      ++c.frames;
      if (gs->encounter.step == 70 && b.attack_no != last_attack && b.finished == 0) {
        c.attacks.push_back(b.attack_no);
        c.spells_left.push_back(b.spells_left);
        last_attack = b.attack_no;
      }
      if (b.result_shown == 1 && last_result == 0) ++c.results;
      last_result = b.result_shown;
      if (b.result_shown == 1 && gs->item_count > items_before) ++c.drops;
      if (gs->dialogue.dialogue_no == 1 && gs->dialogue.talking == 1) c.closing_dialogue = true;
    }
    return c;
  }
};

TEST_F(StoryChainTest, EveryDifficultyWithBothCharactersRunsFrom18To1AndRecordsTheClear) {
  std::vector<int32_t> order, spells;
  for (int32_t no = 18, left = 10; no >= 1; --no) {
    order.push_back(no);
    spells.push_back(left);
    if (attack_row(no)->kind == kSpellCard) --left;
  }
  for (int difficulty = 1; difficulty <= 4; ++difficulty) {
    for (int character = 0; character <= 1; ++character) {
      SCOPED_TRACE(testing::Message() << "difficulty " << difficulty << " character " << character);
      for (const char* file : {kScoreFile, kFlagsFile, kSpellsFile}) std::remove(file);
      ensure_save_files();
      const Course c = play_story(difficulty, character);

      EXPECT_EQ(c.attacks, order);
      EXPECT_EQ(c.spells_left, spells);
      EXPECT_EQ(boss().spells_left, 0);
      EXPECT_EQ(c.results, 10) << "one result for every card";
      EXPECT_GE(c.drops, 8) << "the story's cards but the last two drop items";
      EXPECT_TRUE(c.closing_dialogue);
      EXPECT_EQ(gs->func_state, kSceneFrontEnd) << "after " << c.frames << " frames";

      EXPECT_EQ(read_cell(kFlagsFile, kFlagClearCountA + character), 1);
      EXPECT_EQ(read_cell(kFlagsFile, cleared_mark_cell(character, difficulty)), 1);
      EXPECT_EQ(read_cell(kFlagsFile, kFlagHardClearA + character), difficulty > 1 ? 1 : 0);
      EXPECT_GT(read_cell(kFlagsFile, kFlagPlayFrames), 0);
      EXPECT_EQ(read_cell(kScoreFile, score_cell(character, difficulty)), gs->score);
      for (int k = 1; k <= 10; ++k) {
        const HistoryCells cells = history_cells(attack_of_spell_number(k), difficulty, character);
        EXPECT_EQ(read_cell(kSpellsFile, cells.challenge), 1) << "card " << k;
      }
    }
  }
}

// Cards 2 and 1 follow a card whose result is still up; both wait two
// seconds before they are declared, so the result is gone by then and
// cannot reset the new card's bookkeeping.
TEST_F(StoryChainTest, ACardFollowingACardIsDeclaredOnlyAfterTheResultHasGone) {
  gs->automation.story_first_attack = 3;
  start_story(2, 0);
  gs->automation.invincible = 1;
  int declared_with_result_up = 0, declarations = 0;
  for (int f = 0; f < 60 * 60 * 6 && boss().finished == 0; ++f) {
    BossSlot& b = boss();
    const int32_t begun = b.begun;
    if (b.begun > 0 && b.hp > 1 && b.attack_no != 2) b.hp = 1;
    hold(gs->input.btn_shot, f + 1);
    frame();
    headless::clear_draw_calls();
    if (begun == 0 && b.begun > 0 && b.attack_kind == kSpellCard) {
      ++declarations;
      if (b.result_shown == 1) ++declared_with_result_up;
    }
  }
  EXPECT_EQ(declarations, 3) << "cards 3, 2 and 1";
  EXPECT_EQ(declared_with_result_up, 0);
}

}  // namespace
