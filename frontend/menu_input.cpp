/*
 * Shared menu input rules over gs.menu and gs.input. Each frame, a screen calls advance_menu_locks
 * first and then tests presses through move_pressed, decide_pressed and cancel_pressed, which
 * refuse while their lock is set. Accepting a move, decide or cancel plays its sound and sets the
 * lock; advance_menu_locks clears the lock again after its count of frames. A press counts only on
 * the frame its hold counter is exactly 1, so a held button acts once.
 */
#include "frontend/menu_input.h"

#include "app/game_state.h"
#include "platform/key_codes.h"
#include "platform/platform.h"

void advance_menu_locks(MenuState& m) {
  // A lock set to 1 with its counter at 0 clears when the counter reaches 15. The counter is
  // zeroed with it, ready for the next lock.
  if (m.decide_lock && ++m.decide_lock_frames >= 15) m.decide_lock = m.decide_lock_frames = 0;
  if (m.move_lock && ++m.move_lock_frames >= 3) m.move_lock = m.move_lock_frames = 0;
}

bool pressed(const GameState& gs, int32_t bit) { return button_hold(gs.input, bit) == 1; }

bool move_pressed(const GameState& gs, int32_t bit) { return !gs.menu.move_lock && pressed(gs, bit); }

bool decide_pressed(const GameState& gs) { return !gs.menu.decide_lock && pressed(gs, gs.input.btn_shot); }

bool cancel_pressed(const GameState& gs) {
  return (!gs.menu.decide_lock && pressed(gs, gs.input.btn_bomb)) || escape_pressed(gs);
}

bool escape_pressed(const GameState& gs) {
  return !gs.menu.decide_lock && gs.controls.page == kControlsClosed && gs.input.key_hold[key::kEscape] == 1;
}

void play_menu_sound(const GameState& gs, int slot) { snd_play(gs.assets.se[slot], kPlayBackground, 1); }

int32_t wrap_cursor(int32_t value, int delta, int32_t count) {
  value += delta;
  // Works for steps of one. With count 4, 1 - 1 gives 4 and 4 + 1 gives 1.
  if (value < 1) return count;
  if (value > count) return 1;
  return value;
}

bool move_vertical(GameState& gs, int32_t& value, int32_t count) {
  int delta = 0;
  if (move_pressed(gs, gs.input.btn_up)) {
    delta = -1;
  } else if (move_pressed(gs, gs.input.btn_down)) {
    delta = 1;
  } else {
    return false;
  }
  play_menu_sound(gs, se_choose);
  value = wrap_cursor(value, delta, count);
  gs.menu.move_lock = 1;
  return true;
}

bool toggle_horizontal(GameState& gs, int32_t& value) {
  if (!move_pressed(gs, gs.input.btn_right) && !move_pressed(gs, gs.input.btn_left)) return false;
  play_menu_sound(gs, se_choose);
  // Any value other than 1, out-of-range ones included, becomes 1.
  value = value == 1 ? 2 : 1;
  gs.menu.move_lock = 1;
  return true;
}

void accept_decide(GameState& gs) {
  play_menu_sound(gs, se_decide);
  gs.menu.decide_lock = 1;
}

void accept_cancel(GameState& gs) {
  play_menu_sound(gs, se_cancel);
  gs.menu.decide_lock = 1;
}
