// The spell practice list: rows, characters, availability and history.
#include <gtest/gtest.h>

#include "app/game_texts.h"
#include "app/ui_texts.h"
#include "frontend/menu_draw.h"
#include "frontend/screens.h"
#include "front_end_fixture.h"
#include "save/save_layout.h"

namespace {

using headless::DrawCall;

// Each test starts from the fixture's game state. The helpers drive it with the fixture's key taps
// and read back the practice list: menu screen 8 is the list, and screen 7 follows a successful
// start.
class PracticeListTest : public FrontEndFixture {
 protected:
  // Opens the list (reading the save files as the main menu does).
  void open() {
    open_from_main_menu(2);
    ASSERT_EQ(gs->menu.menu_screen, 8);
    // Sounds made while opening are dropped, so plays_of counts only what the test's own keys
    // cause.
    headless::clear_sound_events();
  }
  // Row and character first, then into the list and down to the card.
  void go_to(int row, int side, int card) {
    // The row, side and card cursors all begin at 1. So row 3, side 2, card 4 is two downs, one
    // right, Z into the list, then three downs.
    for (int i = 1; i < row; ++i) tap(key::kDown);
    if (side == 2) tap(key::kRight);
    tap(key::kZ);
    for (int i = 1; i < card; ++i) tap(key::kDown);
  }
  // The list as drawn for the current row, focus and character.
  std::vector<DrawCall> draw() {
    // The log is cleared first, so the result holds only this one call's drawing.
    headless::clear_draw_calls();
    draw_spell_practice(*gs);
    return headless::draw_calls();
  }
};

TEST_F(PracticeListTest, CardNumbersFollowTheStoryOrder) {
  // Indexed by spell number, with slot 0 unused: spell 1 is attack 17 and spell 10 is attack 1.
  // The second check proves the two mappings undo each other.
  const int attacks[11] = {0, 17, 15, 13, 11, 9, 7, 5, 3, 2, 1};
  for (int s = 1; s <= 10; ++s) {
    EXPECT_EQ(attack_of_spell_number(s), attacks[s]);
    EXPECT_EQ(spell_number_of_attack(attack_of_spell_number(s)), s);
  }
}

// A story card may be practised once it was met in a story run on that
// difficulty with that character; an extra once its unlock flag is set.
TEST_F(PracticeListTest, WhichCardsCanBeStarted) {
  // cell indexes the chosen save file. In the spells file it is 4 × (card − 1) + row for A, and 80
  // more for B, so Lunatic card 10 with B is 80 + 36 + 4 = 120. A cell of 0 writes nothing. row is
  // the difficulty and side the character.
  const struct {
    const char* what;
    const char* file;
    int cell;
    int row, side, card;
    bool starts;
    int attack;
  } cases[] = {
      {"met on Normal with A", kSpellsFile, 4 * 0 + 2, 2, 1, 1, true, 17},
      {"met on Lunatic with B", kSpellsFile, 80 + 4 * 9 + 4, 4, 2, 10, true, 1},
      {"card 9 met on Easy with A", kSpellsFile, 4 * 8 + 1, 1, 1, 9, true, 2},
      {"met with B, tried with A", kSpellsFile, 80 + 2, 2, 1, 1, false, 0},
      {"met on Easy, tried on Normal", kSpellsFile, 1, 2, 1, 1, false, 0},
      {"practised only, never met in a story run", kSpellPracticeFile, 2, 2, 1, 1, false, 0},
      {"never met", kSpellsFile, 0, 3, 1, 5, false, 0},
      {"extra 1 after a Normal clear with A", kFlagsFile, 14, 5, 1, 1, true, 19},
      {"extra 2 after a Normal clear with B", kFlagsFile, 15, 5, 2, 2, true, 20},
      {"extra 1 needs A's clear, not B's", kFlagsFile, 15, 5, 1, 1, false, 0},
      {"extra 3 after the big sales", kFlagsFile, 16, 5, 2, 3, true, 21},
      {"extra 5 from its flag cell", kFlagsFile, 18, 5, 1, 5, true, 23},
  };
  for (const auto& c : cases) {
    // Emptying the working folder and restarting keeps one case's save cells from unlocking the
    // next case's card.
    for (const auto& f : std::filesystem::directory_iterator(".")) std::filesystem::remove(f.path());
    restart();
    if (c.cell > 0) write_cells(c.file, {{c.cell, 1}});
    open();
    go_to(c.row, c.side, c.card);
    ASSERT_EQ(gs->practice_focus, 1) << c.what;
    ASSERT_EQ(gs->menu.list_cursor, c.card) << c.what;
    headless::clear_sound_events();
    pass({key::kZ});
    // Whether the run starts or is refused, the Z press leaves the move lock set and the decide
    // lock clear.
    EXPECT_EQ(gs->menu.move_lock, 1) << c.what;
    EXPECT_EQ(gs->menu.decide_lock, 0) << c.what;
    if (c.starts) {
      EXPECT_EQ(gs->menu.menu_screen, 7) << c.what;
      EXPECT_EQ(plays_of(se_decide), 1) << c.what;
      EXPECT_EQ(gs->difficulty, c.row) << c.what;
      EXPECT_EQ(gs->character, c.side - 1) << c.what;
      // The hit radius follows the character: 0.3 for side 1 and 0.75 for side 2.
      EXPECT_EQ(gs->player_hit_radius, c.side == 1 ? 0.3 : 0.75) << c.what;
      EXPECT_EQ(gs->practice_mode, 1) << c.what;
      EXPECT_EQ(gs->practice_attack, c.attack) << c.what;
    } else {
      EXPECT_EQ(gs->menu.menu_screen, 8) << c.what;
      EXPECT_EQ(plays_of(se_decide), 0) << c.what;
      EXPECT_EQ(plays_of(se_cancel), 1) << c.what << ": the cancel sound tells it cannot start";
      EXPECT_EQ(gs->practice_mode, 0) << c.what;
    }
  }
}

TEST_F(PracticeListTest, ExtrasUnlockByPracticeCaptures) {
  std::vector<std::pair<int, int32_t>> captures;
  for (int i = 0; i < 30; ++i) captures.push_back({121 + i, 1});  // B's practice captures
  write_cells(kSpellPracticeFile, captures);
  open();
  // The thirty captured cells, read when the list opens, set unlock entry 4 while entry 5 stays at
  // 0.
  EXPECT_EQ(gs->save.practice_unlock[4], 1);
  EXPECT_EQ(gs->save.practice_unlock[5], 0);
}

TEST_F(PracticeListTest, FirstDecideOnlyMovesIntoTheList) {
  write_cells(kSpellsFile, {{1, 1}});
  open();
  pass({key::kZ});
  EXPECT_EQ(gs->practice_focus, 1);
  EXPECT_EQ(gs->menu.menu_screen, 8);
  EXPECT_EQ(gs->menu.move_lock, 1);
  EXPECT_EQ(gs->menu.decide_lock, 0);
  EXPECT_EQ(plays_of(se_decide), 1);
  // Two idle passes separate the presses, so the second Z is a fresh decide on the focused card
  // and starts the run.
  idle(2);
  pass({key::kZ});
  EXPECT_EQ(gs->menu.menu_screen, 7);
}

TEST_F(PracticeListTest, RowAndCardCursorsWrap) {
  open();
  tap(key::kUp);
  EXPECT_EQ(gs->menu.cursor, 5);
  tap(key::kDown);
  EXPECT_EQ(gs->menu.cursor, 1);
  tap(key::kZ);
  tap(key::kUp);
  EXPECT_EQ(gs->menu.list_cursor, 10);
  tap(key::kDown);
  EXPECT_EQ(gs->menu.list_cursor, 1);
  EXPECT_EQ(gs->menu.cursor, 1);
  // Cancel leaves the list with row 1 kept. Fifteen idle passes outlast the decide lock, so the
  // next Up wraps the row cursor to 5.
  pass({key::kX});
  idle(15);
  tap(key::kUp);  // row 5 holds five cards
  tap(key::kZ);
  tap(key::kUp);
  EXPECT_EQ(gs->menu.list_cursor, 5);
  tap(key::kDown);
  EXPECT_EQ(gs->menu.list_cursor, 1);
}

TEST_F(PracticeListTest, LeftAndRightOnlyWhileChoosingTheRow) {
  open();
  // Left from side 1 wraps to side 2, and right wraps back. Once inside the list, both keys are
  // ignored and play no choose sound.
  tap(key::kLeft);
  EXPECT_EQ(gs->menu.side, 2);
  tap(key::kRight);
  EXPECT_EQ(gs->menu.side, 1);
  tap(key::kZ);
  headless::clear_sound_events();
  tap(key::kLeft);
  tap(key::kRight);
  EXPECT_EQ(gs->menu.side, 1);
  EXPECT_EQ(plays_of(se_choose), 0);
}

TEST_F(PracticeListTest, CancelLeavesTheListThenTheScreen) {
  open();
  // This picks row 2, side 2, then card 2 in the list. The cancel returns focus to the rows and
  // resets the card cursor to 1, but keeps the row and side.
  tap(key::kDown);
  tap(key::kLeft);
  tap(key::kZ);
  tap(key::kDown);
  pass({key::kX});
  EXPECT_EQ(gs->practice_focus, 0);
  EXPECT_EQ(gs->menu.list_cursor, 1);
  EXPECT_EQ(gs->menu.cursor, 2);
  EXPECT_EQ(gs->menu.side, 2);
  EXPECT_EQ(gs->menu.menu_screen, 8);
  EXPECT_EQ(plays_of(se_cancel), 1);
  idle(5);
  pass({key::kX});  // still under the decide lock
  EXPECT_EQ(gs->menu.menu_screen, 8);
  // Only after the decide lock has run out does a second cancel leave for screen 1. That screen's
  // cursor rests on entry 2 and the side is back at 1.
  idle(15);
  pass({key::kX});
  EXPECT_EQ(gs->menu.menu_screen, 1);
  EXPECT_EQ(gs->menu.cursor, 2);
  EXPECT_EQ(gs->menu.side, 1);
}

TEST_F(PracticeListTest, NumbersOnEveryRow) {
  for (int row = 1; row <= 5; ++row) {
    gs->menu.cursor = row;
    const auto calls = draw();
    const int cards = row == 5 ? 5 : 10;
    for (int card = 1; card <= cards; ++card) {
      // Numbers sit at x 50, one line per 20 pixels from y 150. Rows 1–4 number 4 × (card − 1) +
      // row, so row 3 card 2 is No.7. Row 5 counts on from No.41.
      const DrawCall* number = text_at(calls, 50, 150 + 20 * (card - 1));
      ASSERT_NE(number, nullptr) << row << "/" << card;
      EXPECT_EQ(number->text, "No." + std::to_string(row == 5 ? 40 + card : 4 * (card - 1) + row));
      EXPECT_EQ(number->image, gs->assets.font[10]);
    }
    // Nothing is drawn on the line after the last card: five cards on row 5 and ten elsewhere.
    EXPECT_EQ(text_at(calls, 50, 150 + 20 * cards), nullptr) << row;
  }
}

TEST_F(PracticeListTest, LinesShowWhatThePlayerHasEarned) {
  SaveState& s = gs->save;
  // Row 3, character B: card 1 unseen, card 2 met in the story only,
  // card 3 also practised twice and captured once.
  s.spell_history[history_cells(15, 3, 1).challenge] = 4;
  // history_cells is given the attack, the row, and 1 for side 2. Card 2 is attack 15 and card 3
  // is attack 13, following the story order.
  s.spell_history[history_cells(13, 3, 1).challenge] = 1;
  s.practice_history[history_cells(13, 3, 1).challenge] = 2;
  s.practice_history[history_cells(13, 3, 1).capture] = 1;
  gs->menu.cursor = 3;
  gs->menu.side = 2;
  const auto calls = draw();
  const struct {
    int card;
    std::string name;
    uint32_t colour;
    const char* captures;
    const char* challenges;
  } cases[] = {
      {1, ui_text(kLanguageJapanese, UiText::kHiddenCard), gfx_rgb(128, 128, 128), "0", "0"},
      {2, spell_card_name(gs->player_options.language, 3, 2, 1), gfx_rgb(255, 255, 255), "0", "0"},
      {3, spell_card_name(gs->player_options.language, 3, 3, 1), gfx_rgb(128, 255, 255), "1", "2"},
  };
  for (const auto& c : cases) {
    const int y = 150 + 20 * (c.card - 1);
    const DrawCall* name = text_at(calls, 115, y);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text, c.name) << c.card;
    // Every column of a line (number, name, captures, slash and challenges) shares the line's
    // colour: grey when unseen, white when met, light cyan once captured.
    for (double x : {50.0, 115.0, 500.0, 530.0, 545.0}) EXPECT_EQ(text_at(calls, x, y)->colour, c.colour) << c.card;
    EXPECT_EQ(text_at(calls, 500, y)->text, c.captures);
    EXPECT_EQ(text_at(calls, 530, y)->text, "/");
    EXPECT_EQ(text_at(calls, 545, y)->text, c.challenges);
  }
  EXPECT_EQ(find_text(calls, "竜胆リン")->x, 50);
  EXPECT_EQ(find_text(calls, "ハード")->x, 291);
  // While the rows still have focus, the list draws the tri icon four times; the focused list
  // draws none.
  EXPECT_EQ(draws_of_image(calls, gs->assets.img_triicon).size(), 4u);
}

TEST_F(PracticeListTest, ExtraRowNamesAndWarning) {
  SaveState& s = gs->save;
  s.practice_unlock[1] = 1;  // known, never tried: an invitation instead of the name
  s.practice_unlock[2] = 1;
  // Entry 2, with three challenges recorded for attack 20, shows its name rather than the
  // invitation.
  s.practice_history[history_cells(20, 5, 0).challenge] = 3;
  s.practice_unlock[3] = 2;  // selectable but not "known"
  gs->menu.cursor = 5;
  const auto calls = draw();
  EXPECT_EQ(text_at(calls, 115, 150)->text, "挑戦者歓迎中！！");
  EXPECT_EQ(text_at(calls, 115, 150)->colour, gfx_rgb(255, 255, 255));
  EXPECT_EQ(text_at(calls, 115, 170)->text, spell_card_name(gs->player_options.language, 5, 2, 0));
  EXPECT_EQ(text_at(calls, 115, 190)->text, ui_text(kLanguageJapanese, UiText::kHiddenCard));
  EXPECT_EQ(text_at(calls, 115, 190)->colour, gfx_rgb(128, 128, 128));
  EXPECT_EQ(find_text(calls, "ブルータル")->x, 268);
  // With row 5 chosen, the warning takes the comment lines at y 380 and 400 even when unfocused,
  // and no unlock condition is drawn.
  EXPECT_EQ(text_at(calls, 50, 380)->text, "この先には極悪非道な鬼畜弾幕が待ち構えています");
  EXPECT_EQ(text_at(calls, 50, 400)->text, "それでも挑戦しますか？");
  EXPECT_EQ(find_text(calls, "挑戦可能条件"), nullptr);
}

TEST_F(PracticeListTest, FocusedListShowsArrowCommentAndCondition) {
  SaveState& s = gs->save;
  gs->practice_focus = 1;
  gs->menu.cursor = 5;
  gs->menu.list_cursor = 4;
  auto calls = draw();
  EXPECT_EQ(draws_of_image(calls, gs->assets.img_triicon).size(), 0u);
  const DrawCall* arrow = find_text(calls, "→");
  ASSERT_NE(arrow, nullptr);
  // The arrow marks the focused card at x 30 on that card's own line: card 4 is at 150 + 20 × 3 =
  // 210, drawn in yellow.
  EXPECT_EQ(arrow->x, 30);
  EXPECT_EQ(arrow->y, 210);
  EXPECT_EQ(arrow->colour, gfx_rgb(255, 255, 0));
  // Extra 4 has no unlock set here, so its unlock condition fills y 320 and 340.
  EXPECT_EQ(text_at(calls, 50, 320)->text, "挑戦可能条件");
  EXPECT_EQ(text_at(calls, 50, 340)->text, "スペルプラクティスでどちらか一方の自機で30枚以上取得する");
  // Not captured: the row-5 warning alone holds the comment's lines.
  std::vector<std::string> comment_lines;
  for (const auto& c : texts(calls))
    if (c.x == 50 && c.y >= 380) comment_lines.push_back(c.text);
  EXPECT_EQ(comment_lines,
            (std::vector<std::string>{"この先には極悪非道な鬼畜弾幕が待ち構えています", "それでも挑戦しますか？"}));

  // A captured extra's comment goes under the warning.
  s.practice_history[history_cells(22, 5, 0).capture] = 1;
  // Extra 4 is attack 22. Once captured, its comment starts at y 420, one line below the warning's
  // two lines.
  calls = draw();
  EXPECT_EQ(text_at(calls, 50, 380)->text, "この先には極悪非道な鬼畜弾幕が待ち構えています");
  EXPECT_EQ(text_at(calls, 50, 420)->text, card_comment(gs->player_options.language, 5, 4, 0, 0));
  EXPECT_EQ(text_at(calls, 50, 440)->text, card_comment(gs->player_options.language, 5, 4, 0, 1));

  // A captured story card shows its comment.
  gs->menu.cursor = 1;
  gs->menu.list_cursor = 2;
  // Story card 2 of row 1 is attack 15. Once captured, its comment takes y 380 itself, and a story
  // card shows no unlock condition.
  s.practice_history[history_cells(15, 1, 0).capture] = 1;
  calls = draw();
  EXPECT_EQ(text_at(calls, 50, 380)->text, card_comment(gs->player_options.language, 1, 2, 0, 0));
  EXPECT_EQ(find_text(calls, "挑戦可能条件"), nullptr);
}

}  // namespace
