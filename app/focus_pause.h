// Pause on focus loss: when the window loses the focus or is minimised, or
// the pad in use is unplugged, during a run, the pause menu opens as if the
// pause key had been pressed, through a press added to the pass's buttons,
// so that a recording sees it like any other. Nothing resumes by itself.
#pragma once

#include <cstdint>

struct GameState;

struct FocusPause {
  bool pending = false;  // the focus went while a run went on, not paused yet
};

// The buttons (a bit per KeyButton) to add to the player's pass: the pause
// button on the first pass where a press of it opens the menu. `focus_lost`
// tells whether the window lost the focus (or the pad went) since the last
// pass. A loss on the menus, or once the run is paused or over, is forgotten.
uint32_t focus_pause_buttons(FocusPause &f, const GameState &gs, bool focus_lost);
