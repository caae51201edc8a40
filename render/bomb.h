// The bomb's picture. Character B's bomb strikes the boss from here: each
// strike, as it appears, deals its damage (or, during a spell card, makes
// the boss invulnerable until the bomb ends).
#pragma once

struct GameState;

void draw_bomb(GameState& gs);
