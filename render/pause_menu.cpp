// The pause menu: resume, back to the title or restart, the last two after
// a yes/no question.
#include "app/game_state.h"
#include "app/ui_texts.h"
#include "platform/platform.h"
#include "frontend/menu_input.h"
#include "render/menu_pages.h"
#include "render/overlay_menus.h"
#include "shooter/run.h"

namespace {

void main_page(GameState& gs, OverlayMenuState& m) {
  OverlayMenuLocks& locks = m.pause_locks;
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
      // A cancel puts the cursor back on the item that asked.
      confirmation_step(gs, m.pause_locks, m.pause_page, m.pause_cursor,
                        m.pause_page == kPageConfirmTitle ? 2 : 3);
      break;
    case kPageLeaveToTitle:
    case kPageRestart:
      leaving_step(gs, m.pause_locks, m.pause_page);
      break;
    default:
      break;
  }
}

void draw_pause_menu(GameState& gs) {
  static constexpr UiText kItems[3] = {UiText::kPauseResume, UiText::kBackToTitle, UiText::kRestart};
  const OverlayMenuState& m = gs.overlay_menus;
  draw_menu_decoration(gs);
  if (m.pause_page == kPageMain) {
    draw_menu_page(gs, MenuPage{UiText::kPauseTitle, 210, false, kItems, 3, 260, 40}, m.pause_cursor);
  } else if (m.pause_page == kPageConfirmTitle || m.pause_page == kPageConfirmRestart) {
    draw_menu_page(gs, confirmation_page(UiText::kPauseTitle), m.pause_cursor);
  }
}
