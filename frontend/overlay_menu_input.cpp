/*
 * Input steps shared by the pause and game-over menus. Each works on the locks, page and cursor
 * the caller passes, so the same code serves both menus. confirmation_step moves from a yes/no
 * question to the main page or, through start_leaving, to a leaving page. leaving_step counts 60
 * frames of that page, then leaves the run and writes the play frames to the flags file. These
 * locks keep their own ticks rather than MenuState's.
 */
#include "frontend/overlay_menu_input.h"

#include "app/game_state.h"
#include "frontend/menu_input.h"
#include "frontend/overlay_menus.h"
#include "platform/key_codes.h"
#include "save/save_file.h"
#include "save/save_layout.h"
#include "shooter/run.h"

void run_lock_timers(OverlayMenuLocks& locks) {
  // A lock clears when its ticks pass 14, the same 15 frames as advance_menu_locks; a move lock
  // clears after 3.
  if (locks.decide_lock != 0 && ++locks.decide_lock_ticks > 14) locks.decide_lock = locks.decide_lock_ticks = 0;
  if (locks.move_lock != 0 && ++locks.move_lock_ticks > 2) locks.move_lock = locks.move_lock_ticks = 0;
}

bool move_cursor(GameState& gs, OverlayMenuLocks& locks, int32_t& cursor, int32_t items) {
  // The lock checked is the menu's own, not gs.menu.move_lock.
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

bool escape_back(const GameState& gs, const OverlayMenuLocks& locks) {
  return locks.decide_lock == 0 && gs.controls.page == kControlsClosed && gs.input.key_hold[key::kEscape] == 1;
}

void confirmation_step(GameState& gs, OverlayMenuLocks& locks, int32_t& page, int32_t& cursor,
                       const QuestionCursors& back_to) {
  // A question has two items: cursor 1 is yes, 2 is no. A cursor move takes the whole frame.
  if (move_cursor(gs, locks, cursor, 2)) return;
  if (locks.decide_lock != 0) return;
  if (pressed(gs, gs.input.btn_shot)) {
    play_menu_sound(gs, se_decide);
    locks.decide_lock = 1;
    if (cursor == 1) {
      // kPageConfirmTitle leads to kPageLeaveToTitle; any other question leads to kPageRestart.
      start_leaving(gs, page, page == kPageConfirmTitle ? kPageLeaveToTitle : kPageRestart);
    } else {
      page = kPageMain;
      cursor = back_to.on_no;
    }
  } else if (pressed(gs, gs.input.btn_bomb) || escape_back(gs, locks)) {
    question_back(gs, locks, page, cursor, back_to.on_cancel);
  }
}

void question_back(GameState& gs, OverlayMenuLocks& locks, int32_t& page, int32_t& cursor, int32_t main_cursor) {
  play_menu_sound(gs, se_cancel);
  cursor = main_cursor;
  page = kPageMain;
  locks.decide_lock = 1;
}

void start_leaving(GameState& gs, int32_t& page, int32_t leaving_page) {
  page = leaving_page;
  gs.fade_out_level = 0;
}

void leaving_step(GameState& gs, OverlayMenuLocks& locks, int32_t page) {
  // The first 60 frames only count; on the frame after them the run is left.
  if (locks.leave_ticks < 60) {
    locks.leave_ticks += 1;
    return;
  }
  if (page == kPageLeaveToTitle) {
    return_to_title(gs);
  } else {
    leave_run(gs, kSceneGameSetUp);
  }
  // The play frames are written after the run is left, into the flags file at kFlagPlayFrames.
  write_cell(kFlagsFile, kFlagPlayFrames, gs.save.play_frames);
}
