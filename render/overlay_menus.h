// The pause and game-over menus over the playfield. The run decides when
// they open and calls their input steps; they leave the run through
// leave_run when a leaving page has run its course.
#pragma once

#include <cstdint>

struct GameState;

// Input locks and the leaving-page counter, one set per menu.
struct OverlayMenuLocks {
  int32_t decide_lock = 0, decide_lock_ticks = 0;
  int32_t move_lock = 0, move_lock_ticks = 0;
  int32_t leave_ticks = 0;
};

struct OverlayMenuState {
  int32_t pause_page = 1;  // 0 resume, 1 main, 2/3 confirmations, 4/5 leaving
  int32_t pause_cursor = 1;
  int32_t game_over_page = 1;
  int32_t game_over_cursor = 1;
  OverlayMenuLocks pause_locks;
  OverlayMenuLocks game_over_locks;
  int32_t pause_overlay_alpha = 0;
  int32_t game_over_overlay_alpha = 0;
};

// One frame of each menu's input, while it is open.
void pause_menu_step(GameState& gs);
void game_over_menu_step(GameState& gs);
