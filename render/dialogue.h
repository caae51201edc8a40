// A dialogue scene's current line: the two portraits (the listener darker
// and pushed back), the boss's title card, the speech plate and the text.
#pragma once

struct GameState;

void draw_dialogue(GameState& gs);
