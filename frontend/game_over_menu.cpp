// The game-over menu: back to the title or start again. A story run asks
// first; a practice run, whose end always lands here, does not.
#include "app/game_state.h"
#include "app/ui_texts.h"
#include "frontend/menu_input.h"
#include "frontend/overlay_menu_input.h"
#include "frontend/overlay_menus.h"
#include "platform/platform.h"
#include "shooter/music.h"

namespace {

// Escape on the main page is "back": towards the title, as if chosen.
void main_page(GameState& gs, OverlayMenuState& m) {
  OverlayMenuLocks& locks = m.game_over_locks;
  const bool back = escape_back(gs, locks);
  if (!back && move_cursor(gs, locks, m.game_over_cursor, 2)) return;
  if (back || (pressed(gs, gs.input.btn_shot) && locks.decide_lock == 0)) {
    play_menu_sound(gs, se_decide);
    locks.decide_lock = 1;
    const bool title = back || m.game_over_cursor == 1;
    if (gs.practice_mode == 1) {
      start_leaving(gs, m.game_over_page, title ? kPageLeaveToTitle : kPageRestart);
    } else {
      m.game_over_page = title ? kPageConfirmTitle : kPageConfirmRestart;
    }
    m.game_over_cursor = 2;
  }
}

}  // namespace

void game_over_menu_step(GameState& gs) {
  OverlayMenuState& m = gs.overlay_menus;
  switch (m.game_over_page) {
    case kPageMain:
      run_lock_timers(m.game_over_locks);
      main_page(gs, m);
      break;
    case kPageConfirmTitle:
    case kPageConfirmRestart: {
      run_lock_timers(m.game_over_locks);
      // Leaving a question puts the cursor back on the item that asked.
      const int32_t asked = m.game_over_page == kPageConfirmTitle ? 1 : 2;
      confirmation_step(gs, m.game_over_locks, m.game_over_page, m.game_over_cursor, {asked, asked});
      break;
    }
    case kPageLeaveToTitle:
    case kPageRestart:
      // The fade is asked of slot 0, which stays empty, so the game-over
      // theme plays on until leave_run stops all music.
      if (snd_is_playing(gs.assets.bgm[0]) == 1) fade_music_step(gs, gs.assets.bgm[14], 30);
      leaving_step(gs, m.game_over_locks, m.game_over_page);
      break;
    default:
      break;
  }
}
