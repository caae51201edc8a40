// What the drawing of the pause and game-over menus shares: the swaying
// tower behind them and the drawing of a page.
#pragma once

#include "app/ui_texts.h"

struct GameState;

// The swaying tower behind both menus.
void draw_menu_decoration(GameState& gs);

// A page: its title, the question of a confirmation, and its items with the
// one under the cursor in white.
struct MenuPage {
  UiText title;
  int title_y;
  bool question;  // a confirmation page asks "are you sure?"
  const UiText* items;
  int item_count;
  int first_item_y, item_pitch;
};
void draw_menu_page(const GameState& gs, const MenuPage& page, int32_t cursor);

// The confirmation page under a menu's title.
MenuPage confirmation_page(UiText title);
