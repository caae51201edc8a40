// Where a run went wrong, drawn as a strip of its attacks in the order the
// run meets them (a practice run's one attack, or the story's eighteen),
// each lost cushion a red mark and each bomb a blue one at its second.
#pragma once

struct GameState;

// The strip from x `left`, `width` wide, its heading above `y` and its
// legend below; nothing for a run without marks.
void draw_run_strip(const GameState& gs, int left, int y, int width);
