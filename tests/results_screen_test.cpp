// The results screen between a story clear and the main menu.
#include <gtest/gtest.h>

#include <cstdio>

#include "app/ui_texts.h"
#include "boss/attack_framework.h"
#include "boss/attack_table.h"
#include "front_end_fixture.h"
#include "frontend/screens.h"
#include "render/number.h"
#include "save/player_options.h"
#include "save/records.h"
#include "save/save_layout.h"
#include "shooter/run.h"

namespace {

class ResultsScreenTest : public FrontEndFixture {
 protected:
  // A story run from the title that meets three spell cards, captures two and
  // is cleared with the given counters. Returns the run's unpaused frames.
  int clear_story(int difficulty, int character, int32_t score) {
    // Difficulty and character are set before the run starts. The passes in the loop below then
    // run the starting screen until the game scene is up.
    gs->difficulty = difficulty;
    gs->character = character;
    ensure_save_files();  // as the main menu's choice does
    gs->menu.menu_screen = kMenuStarting;
    while (gs->func_state != kSceneGame) pass();
    int frames = 0;
    // Captures follow the pattern 1, 0, 1, which is two of three cards; the results row shows this
    // as "2 / 3". Each card takes one counted pass.
    for (int captured : {1, 0, 1}) {
      BossSlot& b = gs->boss_slots[1];
      b.attack_no = first_spell_card();
      declare_spell_card(*gs, b);
      // Clearing the bonus makes the score row show exactly the value set below.
      b.bonus = 0;  // the score is set below
      b.capture_failed = captured ? 0 : 1;
      end_spell_card(*gs, b);
      pass();
      ++frames;
    }
    gs->score = score;
    gs->lives = 2;
    gs->bombs = 1;
    gs->encounter.step = 300;
    // The frames counted here, added to the three card passes, are what the play-time row is
    // checked against.
    while (gs->func_state == kSceneGame) {
      pass();
      ++frames;
    }
    return frames;
  }
  static int32_t first_spell_card() {
    // Walks down from 17 to the highest-numbered spell card at or below it.
    int32_t no = 17;
    while (attack_row(no)->kind != kSpellCard) --no;
    return no;
  }
  std::string value_at_row(const std::vector<headless::DrawCall>& calls, int row) {
    // Value column at x 360, one row every 28 from y 96; row 3 is at y 180. "(none)" makes a
    // missing draw show up plainly in a failure.
    const headless::DrawCall* c = text_at(calls, 360, 96 + 28 * row);
    return c ? c->text : "(none)";
  }
};

TEST_F(ResultsScreenTest, AStoryClearShowsItsResultsThenShotGoesToTheMainMenu) {
  // Character 1 on difficulty 2 is why the first rows must read kNameRin and kRowNormal.
  const int frames = clear_story(2, 1, 12345678);
  ASSERT_EQ(gs->func_state, kSceneFrontEnd);
  ASSERT_EQ(gs->menu.menu_screen, kMenuResults);

  const auto calls = draws_of_pass();
  char time[kPlayTimeSize];
  format_play_time(frames, time);
  EXPECT_EQ(value_at_row(calls, 0), ui_text(kLanguageJapanese, UiText::kNameRin));
  EXPECT_EQ(value_at_row(calls, 1), ui_text(kLanguageJapanese, UiText::kRowNormal));
  EXPECT_EQ(value_at_row(calls, 2), "12,345,678");
  EXPECT_EQ(value_at_row(calls, 3), "2 / 3");
  EXPECT_EQ(value_at_row(calls, 4), "1") << "the side panel's marks: the cushion in play is not one left";
  EXPECT_EQ(value_at_row(calls, 5), "1");
  EXPECT_EQ(value_at_row(calls, 6), time);
  EXPECT_NE(find_text(calls, ui_text(kLanguageJapanese, UiText::kResultsNewBest)), nullptr)
      << "nothing was recorded before this run";

  // A Z right at the clear is ignored. Only after 15 idle passes does Z leave, with the sound log
  // cleared first so just the decide sound counts.
  pass({key::kZ});
  EXPECT_EQ(gs->menu.menu_screen, kMenuResults) << "a shot at the clear does not skip the results";
  idle(15);
  headless::clear_sound_events();
  pass({key::kZ});
  EXPECT_EQ(gs->menu.menu_screen, kMenuMain);
  EXPECT_EQ(gs->menu.cursor, 1);
  EXPECT_EQ(plays_of(se_decide), 1);
  const auto menu = draws_of_pass();
  EXPECT_NE(find_text(menu, ui_text(kLanguageJapanese, UiText::kMenuStart)), nullptr);
  // The main menu no longer draws the run's score.
  EXPECT_EQ(find_text(menu, "12,345,678"), nullptr);
}

TEST_F(ResultsScreenTest, BombAndEscapeLeaveTheResultsToo) {
  const struct {
    int key;
    int sound;
  } cases[] = {{key::kX, se_cancel}, {key::kEscape, se_cancel}, {key::kZ, se_decide}};
  for (const auto& c : cases) {
    clear_story(1, 0, 100);
    ASSERT_EQ(gs->menu.menu_screen, kMenuResults);
    idle(15);
    headless::clear_sound_events();
    pass({c.key});
    EXPECT_EQ(gs->menu.menu_screen, kMenuMain) << c.key;
    EXPECT_EQ(plays_of(c.sound), 1) << c.key;
  }
}

// A best equalled or beaten, in either language.
TEST_F(ResultsScreenTest, TheNewBestMarkNeedsABetterScore) {
  const struct {
    int32_t language, first, second;
    bool new_best;
  } cases[] = {
      {kLanguageJapanese, 5000000, 6000000, true},
      {kLanguageEnglish, 5000000, 6000000, true},
      {kLanguageEnglish, 5000000, 5000000, false},
      {kLanguageJapanese, 5000000, 4000000, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.second);
    // Restarting and removing the score file means no best exists before each case's first clear.
    // The second clear must strictly beat it: an equal score gets no mark.
    restart();
    std::remove(kScoreFile);
    gs->player_options.language = c.language;
    clear_story(1, 0, c.first);
    idle(15);
    pass({key::kZ});
    clear_story(1, 0, c.second);
    const auto calls = draws_of_pass();
    EXPECT_EQ(find_text(calls, ui_text(c.language, UiText::kResultsNewBest)) != nullptr, c.new_best);
    EXPECT_NE(find_text(calls, c.language == kLanguageEnglish ? "Z / X: to the title" : "Z・X:タイトルへ"), nullptr)
        << "the hint names the player's keys";
    // Character 0 in clear_story gives kNameKaza in either language.
    EXPECT_EQ(value_at_row(calls, 0), ui_text(c.language, UiText::kNameKaza));
  }
}

TEST_F(ResultsScreenTest, OnlyAClearShowsResults) {
  // A run left from the pause menu goes straight to the title...
  gs->menu.menu_screen = kMenuStarting;
  while (gs->func_state != kSceneGame) pass();
  // Leaving a run that was not cleared goes straight to the main menu.
  return_to_title(*gs);
  EXPECT_EQ(gs->menu.menu_screen, kMenuMain);

  // ...and a watched clear, which returns to the title after it, keeps them.
  clear_story(1, 0, 100);
  // After a clear, return_to_title keeps the results screen until the player dismisses it.
  return_to_title(*gs);
  EXPECT_EQ(gs->menu.menu_screen, kMenuResults);
  idle(15);
  pass({key::kZ});
  ASSERT_EQ(gs->menu.menu_screen, kMenuMain);

  // Results once seen do not come back for the next run's return.
  gs->menu.menu_screen = kMenuStarting;
  while (gs->func_state != kSceneGame) pass();
  // The results, once dismissed, are not shown again when the next uncleared run returns to the
  // title.
  return_to_title(*gs);
  EXPECT_EQ(gs->menu.menu_screen, kMenuMain);
}

}  // namespace
