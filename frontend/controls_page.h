// The controls page: every button with its keys and its pad button, in the
// player's language. F1 opens it on the title's main menu and on the pause
// menu (a hint line there says so), and the settings screen has a row for
// it. While it is shown, and until the keys that closed it are let go, the
// game sees no button held, so a recording of the run sees nothing either.
#pragma once

#include <cstdint>

struct GameState;

enum ControlsPage : int32_t { kControlsClosed = 0, kControlsShown = 1, kControlsLettingGo = 2 };

struct ControlsState {
  int32_t page = kControlsClosed;
  // While the page shows: 0 the keys and buttons, 1..8 the guide's pages,
  // turned with left and right; and the frames the guide page's demo has
  // played since it last started.
  int32_t guide_page = 0;
  int32_t guide_demo_frame = 0;
  // The settings screen's key settings page.
  int32_t key_page = 0;    // 1 while it is shown
  int32_t key_cursor = 1;  // 1..10 the buttons (KeyButton + 1), 11 the defaults, 12 back
  int32_t key_slot = 0;    // which of the button's two keys
  int32_t capturing = 0;   // 1 while waiting for the key to set
  int32_t refused = -1;    // the button the last refused change would have left without a key
  int32_t options_unsaved = 0;  // 1 once a change could not be kept in Options.cfg
  // The keys and buttons that close the page, held at the last pass: one
  // still held from the decide that opened the page is no press.
  uint32_t closing_held = 0;
};

// After a pass has sampled its input, before the scene runs: opens or closes
// the page, and while it is shown takes away the held buttons.
void controls_page_step(GameState &gs);
// After the scene has drawn: the page, or where F1 opens it, the hint line.
void draw_controls_page(const GameState &gs);

// The number a pad tester shows for a pad bit (buttons 1..12 on bits 4..15).
int32_t pad_button_number(int32_t bit);
// What a hint calls one of the player's buttons: its first key, or while a
// pad was used last, its pad button ("A", "Button 2"; a direction by its
// arrow). Valid until the fourth call after.
const char *player_button_name(const GameState &gs, int button);
// A button's keys as shown: "Z", "L-Shift / R-Shift", or the language's "none".
const char *keys_text(const GameState &gs, int button, char (&buffer)[64]);
// A button's pad buttons, on a pad of known layout plugged in, by name as the
// player laid them out: "A", "RB / LB"; null when no such pad is in use or
// the button has none.
const char *pad_names_text(const GameState &gs, int button, char (&buffer)[64]);
