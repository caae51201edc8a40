// The pause menu: resume, back to the title or restart, the last two after
// a yes/no question.
#include "app/game_state.h"
#include "app/ui_texts.h"
#include "frontend/menu_input.h"
#include "frontend/overlay_menu_input.h"
#include "frontend/overlay_menus.h"
#include "platform/platform.h"
#include "shooter/run.h"

namespace {

// The item of the main page that asked a question.
int32_t asking_item(int32_t page) { return page == kPageConfirmTitle ? 2 : 3; }

void main_page(GameState& gs, OverlayMenuState& m) {
  OverlayMenuLocks& locks = m.pause_locks;
  // Escape as the pause key has its own way (run.cpp): the press that opened the menu is not "back".
  if (escape_back(gs, locks) && !pressed(gs, gs.input.btn_pause)) return pause_menu_back(gs);
  if (move_cursor(gs, locks, m.pause_cursor, 3)) return;
  if (pressed(gs, gs.input.btn_shot) && locks.decide_lock == 0) {
    play_menu_sound(gs, se_decide);
    m.pause_page = m.pause_cursor == 1 ? kPageResume : m.pause_cursor;
    m.pause_cursor = 2;  // a question opens on "いいえ"
    locks.decide_lock = 1;
  }
}

}  // namespace

void pause_menu_step(GameState& gs) {
  OverlayMenuState& m = gs.overlay_menus;
  switch (m.pause_page) {
    case kPageResume:
      close_pause_menu(gs);  // the decision has played its sound already
      break;
    case kPageMain:
      run_lock_timers(m.pause_locks);
      main_page(gs, m);
      break;
    case kPageConfirmTitle:
    case kPageConfirmRestart:
      run_lock_timers(m.pause_locks);
      // A cancel puts the cursor back on the item that asked; "いいえ" leaves it
      // on 2.
      confirmation_step(gs, m.pause_locks, m.pause_page, m.pause_cursor, {2, asking_item(m.pause_page)});
      break;
    case kPageLeaveToTitle:
    case kPageRestart:
      leaving_step(gs, m.pause_locks, m.pause_page);
      break;
    default:
      break;
  }
}

void pause_menu_back(GameState& gs) {
  OverlayMenuState& m = gs.overlay_menus;
  if (m.pause_page == kPageConfirmTitle || m.pause_page == kPageConfirmRestart)
    return question_back(gs, m.pause_locks, m.pause_page, m.pause_cursor, asking_item(m.pause_page));
  play_menu_sound(gs, se_cancel);
  close_pause_menu(gs);
}
