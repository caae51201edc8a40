// What the boss carries around it: the magic circle, the life circle of a
// spell card, the charge ring of a pattern's start and the back figure.
#pragma once

struct GameState;

// Grows to 0.9 (also while frozen), then breathes.
void draw_magic_circle(GameState& gs);
// Shrinks from twice its size to its size as the hit points run out.
void draw_life_circle(GameState& gs);
// Shrinks onto the boss in half a second (mode 1) or a second (mode 2).
void draw_charge_ring(GameState& gs);
// Panels wiped in, swung and popped behind the boss by its mode's table.
void draw_back_figure(GameState& gs);
