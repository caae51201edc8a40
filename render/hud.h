// The side panel right of the playfield: difficulty, sales, cushions,
// bombs, vocabulary, point value, grazes and the bullet count.
#pragma once

struct GameState;

void draw_side_hud(const GameState& gs);
