// The drawing of the pause and game-over menus over the playfield: their
// tints, pages and the leaving pages' cover, as frontend/ left them.
#pragma once

struct GameState;

// The menus' pages, drawn over their tint while the overlay is open.
void draw_pause_menu(GameState& gs);
void draw_game_over_menu(GameState& gs);

// The tints of the two overlays, fading in while open and out while
// closing; a closing overlay puts its menu back on the first page.
void draw_pause_overlay(GameState& gs);
void draw_game_over_overlay(GameState& gs);

// A leaving page's fade to black with the blinking labels, drawn last so
// that it covers the whole screen.
void draw_leaving_cover(GameState& gs);
