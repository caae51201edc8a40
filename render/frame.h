// Composition of one game frame, layer by layer.
#pragma once

struct GameState;

void draw_frame(GameState& gs);
