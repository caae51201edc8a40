// Keyboard and pad 1 folded into per-button hold counters, sampled once per
// pass before any scene runs. A counter is 1 on the frame its button goes
// down and keeps rising while held; there is no key repeat.
#pragma once

#include <cstdint>
#include <optional>

#include "save/player_options.h"

struct InputState {
  int32_t key_hold[256] = {};
  // Hold counters of the keyboard's buttons (KeyButton order), each held
  // while any of its keys is down.
  int32_t key_button_hold[kKeyButtonCount] = {};
  int32_t pad_hold[16] = {};
  // Pad bit positions of the logical buttons; directions are fixed.
  int32_t btn_down = 0, btn_left = 1, btn_right = 2, btn_up = 3;
  int32_t btn_shot = 5, btn_bomb = 4, btn_slow = 11, btn_pause = 6, btn_skip = 13;
  int32_t pad_dead_zone = 600;  // thousandths
};

// Defaults of the five configurable buttons and the dead zone, in the order
// PadConfig.svd keeps them: dead zone, shot, bomb, slow, pause, skip.
inline constexpr int32_t kPadConfigDefaults[6] = {600, 5, 4, 11, 6, 13};

// Takes the pad layout from PadConfig.svd's cells (absent ones empty). The
// keys act through the buttons' bits, so a damaged file must not put a
// button on a direction or on another's bit: a button off the pad buttons
// (4..15) or on a bit an earlier button has takes its default (or, if that
// is taken too, the lowest free button). An absent dead zone is the default;
// any other reads as the nearest of 0, 50, ..., 1000.
void use_pad_config(InputState& in, const std::optional<int32_t> (&cells)[6]);

using KeyLayout = int32_t[kKeyButtonCount][kKeysPerButton];

// Samples the keyboard through the player's layout. `buttons` (a bit per
// KeyButton) are held besides whatever the keys say: an input script's or a
// replay's buttons, which name the buttons and not the keys that drive them.
void sample_keys(InputState& in, const uint8_t key_states[256], const KeyLayout& layout, uint32_t buttons = 0);
// The buttons held now, a bit per KeyButton, read straight from the keys
// through the player's layout and from pad 1 through its buttons: what
// steers a watched replay, whose own buttons drive the game's counters.
uint32_t buttons_held_now(const InputState& in, const KeyLayout& layout, const uint8_t key_states[256],
                          uint32_t pad_bits);
// Samples pad 1 and merges the keyboard's buttons into it.
void sample_pad(InputState& in, uint32_t pad_bits);
// -1 for a bit above 15 (or negative), which no button can reach.
int32_t button_hold(const InputState& in, int32_t bit);
void apply_dead_zone(const InputState& in);

void set_direction_bits(InputState& in);
