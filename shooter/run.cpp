#include "shooter/run.h"

#include "app/game_state.h"

void reset_run(GameState&) {}
void update_frame(GameState&) {}
