// The bomb's picture. Character B's bomb strikes the boss from here: each
// strike, as it appears, deals its damage (or, during a spell card, makes
// the boss invulnerable until the bomb ends).
#pragma once

#include <cstdint>

struct GameState;

// Under the boss: the darkened field and character B's ring and strikes.
void draw_bomb(GameState& gs);
// Over the boss and the bullets, under the status lines and a card's
// declaration: character A's banner, at frame n of the bomb picture (the
// frame draw_bomb drew).
void draw_bomb_banner(GameState& gs, int32_t n);
