// Screen 10: the results of a cleared story run, shown once before the main
// menu. Shot, bomb or Escape goes on to the main menu.
#include <cstdio>

#include "app/game_state.h"
#include "app/ui_texts.h"
#include "frontend/key_names.h"
#include "frontend/menu_draw.h"
#include "frontend/menu_input.h"
#include "frontend/screens.h"
#include "platform/platform.h"
#include "render/number.h"
#include "render/run_strip.h"

namespace {

constexpr int kLabelX = 120;
constexpr int kValueX = 360;
// The rows end above the cushion and its platform in the middle of the stage.
int row_y(int row) { return 96 + 28 * row; }

void draw_row(const GameState& gs, int row, UiText label, const char* value) {
  const int font = gs.assets.font[7];
  const int y = row_y(row);
  font_draw_text(kLabelX, y, ui_text(gs, label), white(), font);
  font_draw_text(kValueX, y, value, white(), font);
}

}  // namespace

void open_results_screen(GameState& gs) {
  MenuState& m = gs.menu;
  m.menu_screen = kMenuResults;
  // A shot pressed as the run ends is not taken as leaving the results unseen.
  m.decide_lock = 1;
  m.decide_lock_frames = 0;
}

void results_input(GameState& gs) {
  MenuState& m = gs.menu;
  advance_menu_locks(m);
  // Decide and "back" (bomb, Escape) both go on.
  if (decide_pressed(gs)) {
    accept_decide(gs);
  } else if (cancel_pressed(gs)) {
    accept_cancel(gs);
  } else {
    return;
  }
  gs.clear_summary.shown = 0;
  m.menu_screen = kMenuMain;
  m.cursor = 1;
}

void draw_results(const GameState& gs) {
  const ClearSummary& c = gs.clear_summary;
  draw_screen_heading(gs, UiText::kHeadingResults, UiText::kSubtitleResults);
  char score[kGroupedDigitsSize];
  group_digits(c.score, score);
  char cards[32];
  std::snprintf(cards, sizeof cards, "%d / %d", c.cards_captured, c.cards_met);
  char lives[12], bombs[12];
  std::snprintf(lives, sizeof lives, "%d", c.lives);
  std::snprintf(bombs, sizeof bombs, "%d", c.bombs);
  char time[kPlayTimeSize];
  format_play_time(c.play_frames, time);

  draw_row(gs, 0, UiText::kResultsCharacter, character_name(gs, c.character + 1));
  draw_row(gs, 1, UiText::kResultsDifficulty, difficulty_name(gs, c.difficulty));
  draw_row(gs, 2, UiText::kResultsScore, score);
  draw_row(gs, 3, UiText::kResultsCards, cards);
  draw_row(gs, 4, UiText::kResultsLives, lives);
  draw_row(gs, 5, UiText::kResultsBombs, bombs);
  draw_row(gs, 6, UiText::kResultsTime, time);
  if (c.new_best == 1)
    font_draw_text(kValueX, row_y(7), ui_text(gs, UiText::kResultsNewBest), yellow(), gs.assets.font[7]);
  draw_run_strip(gs, kLabelX, 395, 400);
  font_draw_text(kLabelX, 450, keys_hint(gs, UiText::kResultsHint).c_str(), white(), gs.assets.font[19]);
}
