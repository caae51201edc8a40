// How to play: the pages after the controls page (left and right turn them),
// each with a demo of the real game beside its text (frontend/guide_demo.h).
#pragma once

struct GameState;

// The width a line of a page's text has, left of its demo, in font 10; the
// items page's first lines give 30 of it to their item's picture.
inline constexpr int kGuideLineRoom = 300;
inline constexpr int kGuideIconRoom = 30;

// Turns from the controls page (page 0) through the guide's pages and back
// round, one step left (-1) or right (+1).
void turn_guide_page(GameState &gs, int direction);
// The guide page shown: its demo's frame, its text, the demo's counters.
void draw_guide_page(const GameState &gs);
