// What a key is called on screen, by the game's key code, and a pad button
// of known layout by where it sits.
#pragma once

#include <cstdint>
#include <string>

#include "app/ui_texts.h"

// The key's name ("Z", "L-Shift", "F12", "↑"), or null for a code that is
// no key the game knows.
const char* key_name(int32_t code);

// The pad button's name ("A", "LB", "Start") by PadButton, or null.
const char* pad_button_name(int button);

struct PlayerOptions;
// What a hint calls one of the player's buttons: the name of its first key.
const char* button_key_name(const PlayerOptions& options, int button);

struct GameState;
// A hint in the player's language with its "%s" filled by the names of the
// player's shot (decide) and bomb (back) keys, in that order.
std::string keys_hint(const GameState& gs, UiText hint);
