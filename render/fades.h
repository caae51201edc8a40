// The last layers of a game frame: the fade in from black while the fight
// is being set up, and the fade out to black once a cleared story run ends.
// Spell practice has neither.
#pragma once

struct GameState;

void draw_fades(GameState& gs);
