// Composition of one game frame, layer by layer, after the frame's update
// and the boss flow have run.
#pragma once

struct GameState;

void draw_frame(GameState& gs);
// While a practice run catches up to its chosen second: a cover over the
// playfield and how far it has come.
void draw_catch_up(const GameState& gs);

// The white disc of the closing card's flash, growing 9 pixels a frame and
// fading after frame 59.
void draw_screen_flash(GameState& gs);
