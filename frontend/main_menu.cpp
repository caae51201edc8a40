// Screen 1: the six items of the title menu.
#include "app/game_state.h"
#include "app/ui_texts.h"
#include "frontend/menu_draw.h"
#include "frontend/menu_input.h"
#include "frontend/screens.h"
#include "platform/platform.h"
#include "save/practice_choices.h"
#include "save/reached_attacks.h"
#include "save/records.h"
#include "save/save_folder.h"

namespace {

// The cursor runs 1..6, item i + 1 drawing kItems[i].
constexpr int kItemCount = 6;
constexpr UiText kItems[kItemCount] = {UiText::kMenuStart,   UiText::kMenuPractice, UiText::kMenuRecords,
                                       UiText::kMenuReplays, UiText::kMenuSettings, UiText::kMenuQuit};

// Each choice first makes sure the record files exist, then reads what its
// screen shows.
void choose(GameState& gs) {
  MenuState& m = gs.menu;
  SaveState& s = gs.save;
  accept_decide(gs);
  // Only Start sets title_slide.
  if (m.cursor == 1) m.title_slide = 1;
  ensure_save_files();
  switch (m.cursor) {
    case 1:
      read_cleared_marks(s);
      m.menu_screen = kMenuDifficulty;
      break;
    case 2:
      read_spell_histories(s);
      read_practice_unlock(s);
      // Practice also loads the reached attacks and the last practice choices from files beside
      // the saves into the game state.
      gs.reached = load_reached_attacks(beside_saves(kReachedFile).c_str());
      gs.practice_choices = load_practice_choices(beside_saves(kPracticeChoicesFile).c_str());
      m.menu_screen = kMenuPractice;
      break;
    case 3:
      read_score_table(s);
      read_spell_histories(s);
      read_play_counts(s, 0);
      read_play_frames(s);
      m.menu_screen = kMenuRecords;
      break;
    case 4:
      // The return skips the shared reset below, so whatever open_replay_menu sets in the cursors
      // stays.
      m.cursor = m.side = m.list_cursor = 1;
      open_replay_menu(gs);
      return;
    case 5:
      m.menu_screen = kMenuSettings;
      break;
    case 6:
      m.menu_screen = kMenuQuitting;
      break;
  }
  // Every other screen opens with its cursors at 1.
  m.cursor = m.side = m.list_cursor = 1;
}

}  // namespace

void main_menu_input(GameState& gs) {
  advance_menu_locks(gs.menu);
  // A cursor move uses up the frame; a decide counts only when the cursor did not move.
  if (move_vertical(gs, gs.menu.cursor, kItemCount)) return;
  if (decide_pressed(gs)) choose(gs);
}

void draw_main_menu(const GameState& gs) {
  gfx_draw(148, 50, gs.assets.img_title_logo, 1);
  for (int i = 0; i < kItemCount; ++i) {
    const bool current = gs.menu.cursor == i + 1;
    // Items stack 30 pixels apart from y 240, the sixth at 390; the current item is white with a
    // brighter second colour.
    font_draw_text(400, 240 + 30 * i, ui_text(gs, kItems[i]), current ? white() : grey(), gs.assets.font[1],
                   current ? gfx_rgb(128, 64, 0) : gfx_rgb(64, 32, 0));
  }
  draw_keys_line(gs, UiText::kMenuDecideHint, 400, 446);
}
