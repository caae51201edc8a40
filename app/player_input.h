// The input of a pass the player gives: the keyboard, pad 1 (its numbered
// buttons, or a pad of known layout through the layout kept for it), and a pause
// press when the window lost the focus or the pad in use was unplugged
// during a run.
#pragma once

#include <cstdint>

#include "app/focus_pause.h"
#include "app/main_loop.h"

// `went_away`: the focus was lost or the pad unplugged since the last pass.
PassInput player_pass_input(GameState &gs, FocusPause &focus, bool went_away, uint8_t (&keys)[256]);
