// The settings screen's key settings page: two keys for each of the nine
// buttons and the screenshot key. Pick a button and a slot, press decide,
// then the key. A key drives one button only: taken from another button,
// that one gets the slot's old key in exchange. No button is ever left
// without a key, and the arrow keys, Enter and Escape always work the page
// whatever the layout, so no layout can lock the player out. Every change
// is kept in Options.cfg at once.
#pragma once

#include <cstdint>

#include "save/player_options.h"

struct GameState;

void open_key_settings(GameState &gs);
void key_settings_input(GameState &gs);
void draw_key_settings(const GameState &gs);
// The plate under the lists of the settings screen and its key page.
void draw_settings_panel();
// The line the settings screen and its key page show while the last change
// could not be kept in Options.cfg.
void draw_options_unsaved(const GameState &gs);

// Puts `key` in the button's slot; false (nothing changed) when that would
// leave another button without a key, that button in `left_without`.
bool set_key(PlayerOptions &o, int button, int slot, int32_t key, int *left_without = nullptr);
// Empties the button's slot; false when it is the button's only key.
bool clear_key(PlayerOptions &o, int button, int slot);
