// Options.cfg as this session writes it: a language given with --lang is
// shown for the session only, so whatever else the player changes is kept
// with the language the file already holds.
#pragma once

#include <cstdint>

struct GameState;

// Writes gs.player_options into Options.cfg when that changes what it holds;
// whether that failed stays in gs.controls.options_unsaved for the settings
// screen to tell.
void keep_player_options(GameState& gs);
// The player chose a language in the settings: from now on it is kept.
void choose_language(GameState& gs, int32_t language);
