// Scene 2: the title backdrop and the menu screens.
#pragma once

struct GameState;

void front_end_frame(GameState& gs);
