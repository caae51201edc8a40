// The game-over menu: back to the title or start again. A story run asks
// first; a practice run, whose end always lands here, does not.
#include "app/game_state.h"
#include "app/ui_texts.h"
#include "platform/platform.h"
#include "frontend/menu_input.h"
#include "render/menu_pages.h"
#include "render/overlay_menus.h"
#include "render/run_strip.h"
#include "shooter/music.h"

namespace {

void main_page(GameState& gs, OverlayMenuState& m) {
  OverlayMenuLocks& locks = m.game_over_locks;
  if (move_cursor(gs, locks, m.game_over_cursor, 2)) return;
  if (pressed(gs, gs.input.btn_shot) && locks.decide_lock == 0) {
    play_menu_sound(gs, se_decide);
    locks.decide_lock = 1;
    const bool title = m.game_over_cursor == 1;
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
    case kPageConfirmRestart:
      run_lock_timers(m.game_over_locks);
      confirmation_step(gs, m.game_over_locks, m.game_over_page, m.game_over_cursor, 2);
      break;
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

void draw_game_over_menu(GameState& gs) {
  static constexpr UiText kStoryItems[2] = {UiText::kBackToTitle, UiText::kRestart};
  static constexpr UiText kPracticeItems[2] = {UiText::kBackToTitle, UiText::kPracticeRetry};
  const OverlayMenuState& m = gs.overlay_menus;
  const bool practice = gs.practice_mode == 1;
  const UiText title = practice ? UiText::kPracticeOverTitle : UiText::kGameOverTitle;
  draw_menu_decoration(gs);
  if (m.game_over_page == kPageMain) {
    draw_menu_page(gs, MenuPage{title, 210, false, practice ? kPracticeItems : kStoryItems, 2, 260, 40},
                   m.game_over_cursor);
    draw_run_strip(gs, 48, 380, 352);
  } else if (m.game_over_page == kPageConfirmTitle || m.game_over_page == kPageConfirmRestart) {
    draw_menu_page(gs, confirmation_page(title), m.game_over_cursor);
  }
}
