// Screen 3: the records, in two pages the decide button turns: best sales
// (list_cursor 1) and one character's story spell cards on one difficulty
// (list_cursor 2, cursor the difficulty, side the character).
#include "save/records.h"

#include "app/game_state.h"
#include "app/game_texts.h"
#include "app/ui_texts.h"
#include "frontend/key_names.h"
#include "frontend/menu_draw.h"
#include "frontend/menu_input.h"
#include "frontend/screens.h"
#include "platform/platform.h"
#include "render/number.h"
#include "save/save_layout.h"

namespace {

void draw_sales_page(const GameState& gs) {
  const int names = gs.assets.font[7];
  const int numbers = gs.assets.font[10];
  // Character 1's column is at x 80 and character 2's at x 500; the sales numbers below use the
  // same x.
  font_draw_text(80, 100, character_name(gs, 1), white(), names);
  font_draw_text(500, 100, character_name(gs, 2), white(), names);
  static constexpr int kJapaneseX[5] = {290, 290, 297, 275, 275};
  // Only difficulties 1..4 have a sales row.
  for (int d = 1; d <= 4; ++d) {
    // Difficulty d's name is drawn at y 70 + 60d, centred on 320: d 1 at y 130, d 4 at y 310.
    draw_difficulty_name(gs, d, 70 + 60 * d, 320, kJapaneseX);
    for (int character = 0; character < 2; ++character) {
      char sales[kGroupedDigitsSize];
      // The score is read from the cell score_cell gives for character 0 or 1 and the difficulty.
      // group_digits writes it as text into sales.
      group_digits(gs.save.score_table[score_cell(character, d)], sales);
      // Each number sits 30 pixels below its difficulty's name: d 1 at y 160.
      font_draw_text(character == 0 ? 80 : 500, 100 + 60 * d, sales, white(), numbers);
    }
  }
}

void draw_spell_card_page(const GameState& gs) {
  const MenuState& m = gs.menu;
  const int d = m.cursor;
  // side 1..2 becomes the character index 0..1 that the history cells use.
  const int character = m.side - 1;
  const int font = gs.assets.font[10];
  draw_row_label(gs, d);
  draw_character_choice(gs, true);
  for (int s = 1; s <= 10; ++s) {
    // Ten cards per page. Each card number s is turned into an attack, whose challenge and capture
    // cells are found for this difficulty and character.
    const HistoryCells cells = history_cells(attack_of_spell_number(s), d, character);
    const int challenges = gs.save.spell_history[cells.challenge];
    const int captures = gs.save.spell_history[cells.capture];
    // Captured at least once is cyan, challenged but never captured is white, never challenged is
    // grey.
    const uint32_t colour = captures > 0 ? light_cyan() : challenges > 0 ? white() : grey();
    // Rows run from y 150 for card 1 to y 330 for card 10.
    const int y = 150 + 20 * (s - 1);
    font_draw_format(50, y, colour, font, "No.%d", card_list_number(attack_of_spell_number(s), d));
    font_draw_text(115, y,
                   challenges > 0 ? spell_card_name(gs.player_options.language, d, s, character)
                                  : ui_text(gs, UiText::kHiddenCard),
                   colour, font);
    // Drawn as captures / challenges, at x 500, 530 and 545.
    font_draw_format(500, y, colour, font, "%d", captures);
    font_draw_text(530, y, "/", colour, font);
    font_draw_format(545, y, colour, font, "%d", challenges);
  }
}

void draw_play_statistics(const GameState& gs) {
  const SaveState& s = gs.save;
  const int font = gs.assets.font[7];
  char time[kPlayTimeSize];
  format_play_time(s.play_frames, time);
  // Each label is printed right before its number with no space added, so any gap has to be part
  // of the label.
  font_draw_format(220, 380, white(), font, "%s%d", ui_text(gs, UiText::kPlayCount), s.play_count);
  font_draw_format(220, 400, white(), font, "%s%s", ui_text(gs, UiText::kPlayTime), time);
  font_draw_format(220, 420, white(), font, "%s%d", ui_text(gs, UiText::kClearCount), s.clear_count);
  font_draw_text(220, 450, keys_hint(gs, UiText::kRecordsHint).c_str(), white(), gs.assets.font[19]);
}

}  // namespace

void records_input(GameState& gs) {
  MenuState& m = gs.menu;
  advance_menu_locks(m);
  const bool card_page = m.list_cursor == 2;
  // On the card page, up and down step the difficulty through 1..4. The move takes the frame.
  if (card_page && move_vertical(gs, m.cursor, 4)) return;
  if (card_page && toggle_horizontal(gs, m.side)) {
    // The play counts are reloaded for the character just chosen.
    read_play_counts(gs.save, m.side - 1);
    return;
  }
  if (decide_pressed(gs)) {
    // Turning the page sets the move lock, not the decide lock.
    play_menu_sound(gs, se_decide);
    m.move_lock = 1;
    // list_cursor 2 becomes 1; any other value becomes 2.
    m.list_cursor = card_page ? 1 : 2;
    // A page turn starts at difficulty 1 and side 1, which is why the play counts are read for
    // character 0.
    m.cursor = m.side = 1;
    read_story_history(gs.save);
    read_play_counts(gs.save, 0);
  } else if (cancel_pressed(gs)) {
    accept_cancel(gs);
    m.menu_screen = kMenuMain;
    // Back on the main menu with its cursor on item 3.
    m.cursor = 3;
  }
}

void draw_records(const GameState& gs) {
  draw_screen_heading(gs, UiText::kHeadingRecords, UiText::kSubtitleRecords);
  draw_card_table_panel();
  // Any list_cursor other than 2 shows the sales page.
  if (gs.menu.list_cursor == 2) {
    draw_spell_card_page(gs);
  } else {
    draw_sales_page(gs);
  }
  // The play count, play time, clear count and key hint show under both pages.
  draw_play_statistics(gs);
}
