// The pause and game-over menus over the playfield. The run decides when
// they open and calls their input steps; render/ draws their tint and pages
// as these steps leave them; a leaving page that has run its course leaves
// the run through leave_run.
#pragma once

#include <cstdint>

struct GameState;

// Input locks and the leaving-page counter, one set per menu.
struct OverlayMenuLocks {
  int32_t decide_lock = 0, decide_lock_ticks = 0;
  int32_t move_lock = 0, move_lock_ticks = 0;
  int32_t leave_ticks = 0;
};

// Pages of both menus (the game-over menu has no page 0).
enum OverlayPage : int32_t {
  kPageResume = 0,
  kPageMain = 1,
  kPageConfirmTitle = 2,
  kPageConfirmRestart = 3,
  kPageLeaveToTitle = 4,
  kPageRestart = 5,
};

struct OverlayMenuState {
  int32_t pause_page = kPageMain;
  int32_t pause_cursor = 1;
  int32_t game_over_page = kPageMain;
  int32_t game_over_cursor = 1;
  OverlayMenuLocks pause_locks;
  OverlayMenuLocks game_over_locks;
  int32_t pause_overlay_alpha = 0;
  int32_t game_over_overlay_alpha = 0;
};

// One frame of each menu's input, while it is open.
void pause_menu_step(GameState& gs);
void game_over_menu_step(GameState& gs);

// The pause button, or Escape, while the pause menu is open: from a question
// back to the main page, from any other page the menu closes.
void pause_menu_back(GameState& gs);
