#include "render/frame.h"

#include "app/game_state.h"
#include "render/fades.h"

void draw_frame(GameState& gs) { draw_fades(gs); }
