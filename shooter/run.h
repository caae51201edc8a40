// One run of the game: its counters and the per-frame update.
#pragma once

struct GameState;

void reset_run(GameState& gs);
void update_frame(GameState& gs);
