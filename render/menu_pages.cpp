#include "render/menu_pages.h"

#include <cmath>

#include "app/game_state.h"
#include "app/loading_screen.h"
#include "frontend/menu_input.h"
#include "frontend/screens.h"
#include "render/draw_util.h"
#include "save/records.h"
#include "save/save_file.h"
#include "save/save_layout.h"
#include "shooter/bullet_pool.h"
#include "shooter/run.h"

void run_lock_timers(OverlayMenuLocks& locks) {
  if (locks.decide_lock != 0 && ++locks.decide_lock_ticks > 14) locks.decide_lock = locks.decide_lock_ticks = 0;
  if (locks.move_lock != 0 && ++locks.move_lock_ticks > 2) locks.move_lock = locks.move_lock_ticks = 0;
}

bool move_cursor(GameState& gs, OverlayMenuLocks& locks, int32_t& cursor, int32_t items) {
  if (locks.move_lock != 0) return false;
  const InputState& in = gs.input;
  int32_t step = 0;
  if (pressed(gs, in.btn_up)) {
    step = -1;
  } else if (pressed(gs, in.btn_down)) {
    step = 1;
  } else {
    return false;
  }
  play_menu_sound(gs, se_choose);
  cursor = wrap_cursor(cursor, step, items);
  locks.move_lock = 1;
  return true;
}

void confirmation_step(GameState& gs, OverlayMenuLocks& locks, int32_t& page, int32_t& cursor,
                       int32_t cancel_cursor) {
  if (move_cursor(gs, locks, cursor, 2)) return;
  if (locks.decide_lock != 0) return;
  if (pressed(gs, gs.input.btn_shot)) {
    play_menu_sound(gs, se_decide);
    locks.decide_lock = 1;
    if (cursor == 1) {
      start_leaving(gs, page, page == kPageConfirmTitle ? kPageLeaveToTitle : kPageRestart);
    } else {
      page = kPageMain;
    }
  } else if (pressed(gs, gs.input.btn_bomb)) {
    play_menu_sound(gs, se_cancel);
    cursor = cancel_cursor;
    page = kPageMain;
    locks.decide_lock = 1;
  }
}

void start_leaving(GameState& gs, int32_t& page, int32_t leaving_page) {
  page = leaving_page;
  gs.fade_out_level = 0;
}

void leaving_step(GameState& gs, OverlayMenuLocks& locks, int32_t page) {
  if (locks.leave_ticks < 60) {
    locks.leave_ticks += 1;
    return;
  }
  if (page != kPageLeaveToTitle) {
    leave_run(gs, kSceneGameSetUp);
  } else if (gs.practice_mode != 1) {
    return_to_title(gs);
  } else {
    // A practice run goes back to its list as it was left, with fresh histories.
    leave_run(gs, kSceneFrontEnd);
    read_spell_histories(gs.save);
    gs.menu.menu_screen = kMenuPractice;
    gs.practice_mode = 0;
    gs.practice_attack = 0;
  }
  write_cell(kFlagsFile, kFlagPlayFrames, gs.save.play_frames);
}

void draw_menu_decoration(GameState& gs) {
  gfx_set_filter(1);
  const double sway = 0.1 * std::sin(2.5 * gs.menu_wobble * kDegToRad);
  // At the right of the playfield: its cushions start at about x 326, right
  // of the menu texts.
  gfx_draw_rotated(380, 300, 0.5, sway, gs.assets.img_ztower, 1, 0);
  gfx_set_filter(0);
  gs.menu_wobble += 1;
}

void draw_menu_page(const GameState& gs, const MenuPage& page, int32_t cursor) {
  const int font = gs.assets.font[0];
  // The items away from the cursor are a light grey: the darker grey of old
  // fell below a 4.5:1 contrast on the blue tint.
  const uint32_t white = gfx_rgb(255, 255, 255), grey = gfx_rgb(160, 160, 160), black = gfx_rgb(0, 0, 0);
  font_draw_text(50, page.title_y, ui_text(gs, page.title), white, font, black);
  if (page.question) font_draw_text(100, 300, ui_text(gs, UiText::kConfirmQuestion), white, font, black);
  for (int i = 0; i < page.item_count; ++i) {
    const uint32_t colour = cursor == i + 1 ? white : grey;
    font_draw_text(100, page.first_item_y + i * page.item_pitch, ui_text(gs, page.items[i]), colour, font, black);
  }
}

MenuPage confirmation_page(UiText title) {
  static constexpr UiText kYesNo[2] = {UiText::kYes, UiText::kNo};
  return MenuPage{title, 250, true, kYesNo, 2, 380, 40};
}
