#include "render/frame.h"

#include "app/game_state.h"

void draw_frame(GameState&) {}
