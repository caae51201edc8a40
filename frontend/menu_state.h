// The cursor, screen and input locks shared by the front-end screens.
#pragma once

#include <cstdint>

struct MenuState {
  int32_t menu_screen = 0;  // 1 once the loading screen ends
  int32_t transition_frames = 0;
  int32_t decide_lock_frames = 0, decide_lock = 0;
  int32_t move_lock_frames = 0, move_lock = 0;
  int32_t cursor = 1;
  int32_t list_cursor = 1;
  int32_t side = 1;  // 1 = A, 2 = B
  int32_t editing = 0;
  int32_t setup_row = 1;  // the practice set-up page's row
  int32_t title_slide = 0;  // 0 shown, 1 leaving upward, 2 coming back, 3 hidden
  int32_t title_slide_offset = 0;
};

// Leaves menu_screen and transition_frames alone.
void reset_menu_state(MenuState& m);
