/*
 * Defines the pause and game-over menu steps as bodies that do nothing.
 */
#include "render/overlay_menus.h"

#include "app/game_state.h"

void pause_menu_step(GameState&) {}
void game_over_menu_step(GameState&) {}
