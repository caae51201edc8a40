// Drawing pieces several menu screens share.
#pragma once

#include <cstdint>

struct GameState;

// Shown in place of a card name (and of a comment) the player has not earned.
inline constexpr const char* kHiddenCardText = "？？？？？？？？？？？？？？？？？？？？？";

uint32_t white();
uint32_t black();
uint32_t grey();
uint32_t yellow();
// Cards the player has captured.
uint32_t light_cyan();

// The screen's English title at the top left and its Japanese subtitle below.
void draw_screen_heading(const GameState& gs, const char* english, const char* japanese);
// The difficulty row name ("イージー" .. "ブルータル", row 1..5) centred over
// the card list, as the practice list and the records' card page show it.
void draw_row_label(const GameState& gs, int row);
// That name alone; "" outside 1..5.
const char* difficulty_name(int row);
// "風森カザ" for side 1, "竜胆リン" for side 2.
const char* character_name(int side);
// The four arrows around the row and character names.
void draw_choice_arrows(const GameState& gs);
