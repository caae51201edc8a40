// Drawing pieces several menu screens share.
#pragma once

#include <cstdint>

#include "app/ui_texts.h"

struct GameState;

uint32_t white();
uint32_t black();
uint32_t grey();
uint32_t yellow();
// Cards the player has captured.
uint32_t light_cyan();

// The screen's English title at the top left and its subtitle below.
void draw_screen_heading(const GameState& gs, const char* title, const char* subtitle);
void draw_screen_heading(const GameState& gs, UiText title, UiText subtitle);
// The difficulty row name (Easy .. Brutal, row 1..5) centred over the card
// list, as the practice list and the records' card page show it.
void draw_row_label(const GameState& gs, int row);
// The name of difficulty `row` at height y: Japanese at its own x, the other
// languages centred on `centre`.
void draw_difficulty_name(const GameState& gs, int row, int y, int centre, const int (&japanese_x)[5]);
// Kaza for side 1, Rin for side 2, in the player's language.
const char* character_name(const GameState& gs, int side);
// The character's name at the left of the row line, and the four arrows
// around it and the row name; the right arrow keeps clear of a long name.
void draw_character_choice(const GameState& gs, bool arrows);
// Its name alone; "" outside 1..5.
const char* difficulty_name(const GameState& gs, int row);

// A hint of the player's own keys (keys_hint) in the menus' small font.
void draw_keys_line(const GameState& gs, UiText hint, int x, int y);

// A dark plate under a list, so that its lines read clear of the stage
// behind them: the curtains and the dais with its cushion in the middle.
void draw_list_panel(int x1, int y1, int x2, int y2);
// The plate under the card lists of the practice list and the records, and
// the records' table of sales, from the names' line down to the last card.
void draw_card_table_panel();
