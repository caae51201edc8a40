/*
 * Turns raw keyboard states and pad-1 bits into the hold counters of InputState, and reads the pad
 * layout from saved cells. sample_pad reads key_button_hold, so sample_keys must run first in a
 * pass for the merge to see that pass's keys. The btn_* fields map the logical buttons to pad
 * bits; use_pad_config sets them for the five configurable buttons, and set_direction_bits sets
 * them for the four directions.
 */
#include "app/input.h"

#include <algorithm>

#include "platform/platform.h"
#include "save/save_file.h"

void sample_keys(InputState& in, const uint8_t key_states[256], const KeyLayout& layout, uint32_t buttons) {
  // Only a state of exactly 1 counts as down.
  for (int k = 0; k < 256; ++k) in.key_hold[k] = key_states[k] == 1 ? saturating_increment(in.key_hold[k]) : 0;
  for (int b = 0; b < kKeyButtonCount; ++b) {
    bool down = (buttons >> b) & 1u;
    // Key codes of 0 or less, or 256 and above, are skipped. The button is held if any of its keys
    // is down, or if its bit in `buttons` is set.
    for (int32_t k : layout[b]) down = down || (k > 0 && k < 256 && in.key_hold[k] > 0);
    in.key_button_hold[b] = down ? saturating_increment(in.key_button_hold[b]) : 0;
  }
}

uint32_t buttons_held_now(const InputState& in, const KeyLayout& layout, const uint8_t key_states[256],
                          uint32_t pad_bits) {
  const int32_t bits[kKeyScreenshot] = {in.btn_up,   in.btn_down, in.btn_left, in.btn_right, in.btn_shot,
                                        in.btn_bomb, in.btn_slow, in.btn_skip, in.btn_pause};
  uint32_t held = 0;
  for (int b = 0; b < kKeyButtonCount; ++b) {
    // A negative bit becomes a large unsigned value and fails the <= 15 test. Buttons from
    // kKeyScreenshot on have no pad bit, so only their keys count.
    bool down = b < kKeyScreenshot && static_cast<uint32_t>(bits[b]) <= 15u && ((pad_bits >> bits[b]) & 1u);
    for (int32_t k : layout[b]) down = down || (k > 0 && k < 256 && key_states[k] == 1);
    if (down) held |= 1u << b;
  }
  return held;
}

void sample_pad(InputState& in, uint32_t pad_bits) {
  for (int i = 0; i < 16; ++i) in.pad_hold[i] = (pad_bits >> i) & 1u ? saturating_increment(in.pad_hold[i]) : 0;

  // The longer of the two holds wins, so key and pad together make one press.
  const int32_t bits[kKeyScreenshot] = {in.btn_up,   in.btn_down, in.btn_left, in.btn_right, in.btn_shot,
                                        in.btn_bomb, in.btn_slow, in.btn_skip, in.btn_pause};
  for (int b = 0; b < kKeyScreenshot; ++b) {
    if (static_cast<uint32_t>(bits[b]) > 15u) continue;
    // If a key has been held for 7 passes and its pad button for 0, the pad counter becomes 7.
    // Pressing the pad button in the middle of that hold does not start a new press.
    if (in.key_button_hold[b] > in.pad_hold[bits[b]]) in.pad_hold[bits[b]] = in.key_button_hold[b];
  }
}

int32_t button_hold(const InputState& in, int32_t bit) {
  return static_cast<uint32_t>(bit) > 15u ? -1 : in.pad_hold[bit];
}

// Converts thousandths to a fraction: 600 becomes 0.6.
void apply_dead_zone(const InputState& in) { inp_pad_dead_zone(1, in.pad_dead_zone / 1000.0); }

void set_direction_bits(InputState& in) {
  in.btn_down = 0;
  in.btn_left = 1;
  in.btn_right = 2;
  in.btn_up = 3;
}

namespace {

constexpr int32_t kFirstPadButton = 4, kLastPadButton = 15;

// Rounds to the nearest multiple of 50 after clamping: 624 → 600, 625 → 650, -20 → 0, 1200 → 1000.
int32_t nearest_dead_zone(int32_t zone) { return (std::clamp(zone, 0, 1000) + 25) / 50 * 50; }

bool usable_button(std::optional<int32_t> bit, uint32_t taken) {
  return bit && *bit >= kFirstPadButton && *bit <= kLastPadButton && !(taken & (1u << *bit));
}

}  // namespace

void use_pad_config(InputState& in, const std::optional<int32_t> (&cells)[6]) {
  in.pad_dead_zone = nearest_dead_zone(cells[0].value_or(kPadConfigDefaults[0]));
  int32_t* buttons[5] = {&in.btn_shot, &in.btn_bomb, &in.btn_slow, &in.btn_pause, &in.btn_skip};
  uint32_t taken = 0;
  for (int i = 0; i < 5; ++i) {
    int32_t bit = kPadConfigDefaults[i + 1];
    if (usable_button(cells[i + 1], taken)) {
      bit = *cells[i + 1];
    } else if (taken & (1u << bit)) {
      bit = kFirstPadButton;
      while (taken & (1u << bit)) ++bit;
    }
    taken |= 1u << bit;
    *buttons[i] = bit;
  }
}
