/*
 * Puts the front-end cursors, side and input locks back to their starting values.
 */
#include "frontend/menu_state.h"

void reset_menu_state(MenuState& m) {
  m.cursor = 1;
  m.list_cursor = 1;
  m.side = 1;
  m.decide_lock = m.decide_lock_frames = 0;
  m.move_lock = m.move_lock_frames = 0;
  m.title_slide = 0;
  m.title_slide_offset = 0;
}
