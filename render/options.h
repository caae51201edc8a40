// The player's options. Character B's options fire beams, and the beams
// are also what hurts the boss: their damage is dealt here, as they are drawn.
#pragma once

struct GameState;

void draw_options(GameState& gs);
