// The records screen: best sales, story spell card history, play statistics.
#include <gtest/gtest.h>

#include "app/game_texts.h"
#include "app/ui_texts.h"
#include "frontend/menu_draw.h"
#include "front_end_fixture.h"
#include "save/save_layout.h"

namespace {

using headless::DrawCall;

// Each test gets a front-end game state; open() brings it onto the records screen, while other
// tests set menu_screen to 3 directly and draw a single pass.
class RecordsScreenTest : public FrontEndFixture {
 protected:
  // Asserting menu_screen 3 here stops a test that never reached the screen. Clearing sound events
  // afterwards leaves plays_of counting only the sounds caused by the test's own keys.
  void open() {
    open_from_main_menu(3);
    ASSERT_EQ(gs->menu.menu_screen, 3);
    headless::clear_sound_events();
  }
};

TEST_F(RecordsScreenTest, PlayTimeAsHoursThenTwoDigitMinutesAndSeconds) {
  // The cases imply 60 frames a second. 3600000 frames are 60000 s, which is 16 h 40 min. 59
  // frames still read 0:00:00 because part seconds are dropped. 100 hours keep all three digits,
  // so hours are neither padded nor wrapped.
  const struct {
    int32_t frames;
    const char* shown;
  } cases[] = {
      {3600000, "プレイ時間　16:40:00"},
      {0, "プレイ時間　0:00:00"},
      {59, "プレイ時間　0:00:00"},
      {216000 + 5 * 3600 + 7 * 60 + 59, "プレイ時間　1:05:07"},
      {215999, "プレイ時間　0:59:59"},
      {100 * 216000, "プレイ時間　100:00:00"},
  };
  for (const auto& c : cases) {
    // Setting menu_screen before every pass draws the screen without the menus, so one fixture
    // covers all cases.
    gs->save.play_frames = c.frames;
    gs->menu.menu_screen = 3;
    const auto calls = draws_of_pass();
    const DrawCall* time = text_at(calls, 220, 400);
    ASSERT_NE(time, nullptr);
    EXPECT_EQ(time->text, c.shown) << c.frames;
    EXPECT_EQ(time->image, gs->assets.font[7]);
  }
}

TEST_F(RecordsScreenTest, OpensOnTheSalesPageWithTheCountsOfA) {
  // Cells 0 and 2 are character A's play and clear counts, 1 and 3 are B's (the card page test
  // switches to B and reads 34 and 6), and cell 4 is the play frames.
  write_cells(kFlagsFile, {{0, 12}, {1, 34}, {2, 5}, {3, 6}, {4, 3600000}});
  // Score cell 0 is drawn at 80,160 and cell 7 at 500,340. The untouched cell at 500,160 is still
  // drawn, as 0.
  write_cells(kScoreFile, {{0, 1500000}, {7, 98765432}});
  open();
  // list_cursor 1 is the sales page, the one the screen opens on.
  EXPECT_EQ(gs->menu.list_cursor, 1);
  const auto calls = draws_of_pass();
  EXPECT_EQ(text_at(calls, 220, 380)->text, "総プレイ回数　12");
  EXPECT_EQ(text_at(calls, 220, 400)->text, "プレイ時間　16:40:00");
  EXPECT_EQ(text_at(calls, 220, 420)->text, "総クリア回数　5");
  EXPECT_EQ(text_at(calls, 220, 450)->text, "Z:スコア/スペルカード切り替え　X:戻る");
  EXPECT_EQ(text_at(calls, 220, 450)->image, gs->assets.font[19]);
  EXPECT_EQ(text_at(calls, 80, 160)->text, "1,500,000");
  EXPECT_EQ(text_at(calls, 500, 340)->text, "98,765,432");
  EXPECT_EQ(text_at(calls, 500, 160)->text, "0");  // a best of 0
  EXPECT_EQ(text_at(calls, 80, 160)->image, gs->assets.font[10]);
  EXPECT_EQ(text_at(calls, 275, 310)->text, "ルナティック");
  EXPECT_EQ(text_at(calls, 80, 100)->text, "風森カザ");
  EXPECT_EQ(text_at(calls, 500, 100)->text, "竜胆リン");
  EXPECT_EQ(find_text(calls, "RESULT")->image, gs->assets.font[3]);
  EXPECT_NE(find_text(calls, "公演記録"), nullptr);
}

TEST_F(RecordsScreenTest, CursorAndCharacterOnlyMoveOnTheCardPage) {
  write_cells(kFlagsFile, {{0, 12}, {1, 34}, {2, 5}, {3, 6}});
  open();
  // On the sales page, down and left change neither cursor nor side and play no choose sound.
  tap(key::kDown);
  tap(key::kLeft);
  EXPECT_EQ(gs->menu.cursor, 1);
  EXPECT_EQ(gs->menu.side, 1);
  EXPECT_EQ(plays_of(se_choose), 0);

  pass({key::kZ});
  EXPECT_EQ(gs->menu.list_cursor, 2);
  EXPECT_EQ(gs->menu.decide_lock, 0);  // turning the page locks the cursor only
  EXPECT_EQ(gs->menu.move_lock, 1);
  EXPECT_EQ(plays_of(se_decide), 1);
  // The arrows wait two idle passes, since turning the page has just set move_lock.
  idle(2);
  tap(key::kUp);
  // Up from 1 wraps to 4 and down from 4 back to 1, so the card page cursor runs 1 to 4.
  EXPECT_EQ(gs->menu.cursor, 4);
  tap(key::kDown);
  EXPECT_EQ(gs->menu.cursor, 1);
  tap(key::kDown);
  tap(key::kRight);
  EXPECT_EQ(gs->menu.side, 2);
  // Moving right to side 2 loads B's counts into the save state, and moving left reloads A's.
  EXPECT_EQ(gs->save.play_count, 34);
  EXPECT_EQ(gs->save.clear_count, 6);
  tap(key::kLeft);
  EXPECT_EQ(gs->save.play_count, 12);
  tap(key::kLeft);

  // Turning the page returns to Easy and A, re-reading the story history.
  write_cells(kSpellsFile, {{5, 9}});
  pass({key::kZ});
  EXPECT_EQ(gs->menu.list_cursor, 1);
  EXPECT_EQ(gs->menu.cursor, 1);
  EXPECT_EQ(gs->menu.side, 1);
  EXPECT_EQ(gs->save.play_count, 12);
  EXPECT_EQ(gs->save.spell_history[5], 9);
}

// Only spell_history feeds this page. The practice challenges written for attack 13 leave card 3
// at 0 challenges.
TEST_F(RecordsScreenTest, CardPageListsTheStoryHistory) {
  SaveState& s = gs->save;
  // Lunatic, B: card 1 captured, card 2 only challenged, the rest unseen.
  s.spell_history[history_cells(17, 4, 1).challenge] = 3;
  s.spell_history[history_cells(17, 4, 1).capture] = 2;
  s.spell_history[history_cells(15, 4, 1).challenge] = 1;
  s.practice_history[history_cells(13, 4, 1).challenge] = 5;  // practice does not count here
  gs->menu.menu_screen = 3;
  // Card page, cursor 4 (Lunatic), side 2 (B).
  gs->menu.list_cursor = 2;
  gs->menu.cursor = 4;
  gs->menu.side = 2;
  const auto calls = draws_of_pass();
  const struct {
    int card;
    std::string name;
    uint32_t colour;
    const char* captures;
    const char* challenges;
  } cases[] = {
      {1, spell_card_name(gs->player_options.language, 4, 1, 1), gfx_rgb(128, 255, 255), "2", "3"},
      {2, spell_card_name(gs->player_options.language, 4, 2, 1), gfx_rgb(255, 255, 255), "0", "1"},
      {3, ui_text(kLanguageJapanese, UiText::kHiddenCard), gfx_rgb(128, 128, 128), "0", "0"},
  };
  for (const auto& c : cases) {
    // Rows step 20 pixels from y 150, and numbers step by 4 from No.4. Card 3 is drawn at y 190 as
    // No.12.
    const int y = 150 + 20 * (c.card - 1);
    EXPECT_EQ(text_at(calls, 50, y)->text, "No." + std::to_string(4 * (c.card - 1) + 4));
    EXPECT_EQ(text_at(calls, 115, y)->text, c.name);
    EXPECT_EQ(text_at(calls, 115, y)->colour, c.colour);
    EXPECT_EQ(text_at(calls, 500, y)->text, c.captures);
    EXPECT_EQ(text_at(calls, 545, y)->text, c.challenges);
  }
  // Card 10 sits at 150 + 20 * 9 = 330 as No.40.
  EXPECT_EQ(text_at(calls, 50, 330)->text, "No.40");
  EXPECT_EQ(text_at(calls, 268, 100)->text, "ルナティック");
  EXPECT_EQ(text_at(calls, 50, 100)->text, "竜胆リン");
  EXPECT_EQ(draws_of_image(calls, gs->assets.img_triicon).size(), 4u);
  // Only the current page is drawn, so the sales page's Easy label is absent.
  EXPECT_EQ(find_text(calls, "イージー"), nullptr);  // the sales page is not drawn
}

// Cancelling returns to the main menu with the cursor on item 3, the item that opens the records
// screen.
TEST_F(RecordsScreenTest, CancelReturnsToItsMainMenuItem) {
  open();
  pass({key::kX});
  EXPECT_EQ(gs->menu.menu_screen, 1);
  EXPECT_EQ(gs->menu.cursor, 3);
  EXPECT_EQ(plays_of(se_cancel), 1);
}

}  // namespace
