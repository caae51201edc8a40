/*
 * Runs the keyboard key page reached from the settings screen, where each logical button holds up
 * to kKeysPerButton keys. open_key_settings sets controls.key_page, and while it is set
 * settings_input passes each frame to key_settings_input and draw_settings to draw_key_settings.
 * Decide on a button row starts a capture, and the next named key that goes down is given through
 * set_key. Cancel empties a slot through clear_key. Each change is kept at once with
 * keep_player_options, and a refused change leaves the button's index in controls.refused for the
 * drawing step to report.
 */
#include "frontend/settings_keys.h"

#include <algorithm>
#include <cstdio>

#include "app/game_state.h"
#include "app/kept_options.h"
#include "frontend/controls_page.h"
#include "frontend/key_names.h"
#include "frontend/menu_draw.h"
#include "frontend/menu_input.h"
#include "frontend/settings_texts.h"
#include "platform/key_codes.h"
#include "platform/platform.h"

namespace {

// Rows 1..kKeyButtonCount edit button row-1, and the reset and back rows follow them, so the
// cursor wraps over 1..kBackRow.
constexpr int kResetRow = kKeyButtonCount + 1, kBackRow = kKeyButtonCount + 2;
constexpr int kNameX = 75, kSlotX[kKeysPerButton] = {300, 460}, kFirstRowY = 80, kRowStep = 26;

// The reset and back rows sit 10 px lower than the step alone would put them, apart from the
// button rows.
int row_y(int row) { return kFirstRowY + kRowStep * (row - 1) + (row > kKeyButtonCount ? 10 : 0); }

// A key's first slot is never empty while its second holds a key.
void close_gap(int32_t (&keys)[kKeysPerButton]) {
  // With two slots this moves a lone second key forward; two empty slots stay empty.
  if (keys[0] == kNoKey) std::swap(keys[0], keys[1]);
}

// A press of the button, or of the key that works the page whatever the layout.
bool page_pressed(const GameState &gs, int32_t bit, int fixed_key) {
  return pressed(gs, bit) || gs.input.key_hold[fixed_key] == 1;
}

// The key that went down this pass, 0 when none did.
int32_t key_pressed_now(const InputState &in) {
  // Codes are scanned upward, so the lowest of several keys going down together wins. Codes
  // without a name are skipped.
  for (int32_t k = 1; k < 256; ++k)
    if (in.key_hold[k] == 1 && key_name(k)) return k;
  return 0;
}

void keep(GameState &gs) { keep_player_options(gs); }

void capture(GameState &gs) {
  ControlsState &c = gs.controls;
  const int32_t key = key_pressed_now(gs.input);
  if (key == 0) return;
  // Capturing ends on the first key, whether the key is taken or refused.
  c.capturing = 0;
  // Escape is the way out of waiting for a key; the defaults put it back on
  // pause.
  int left_without = -1;
  // Escape and a refusal both play the cancel sound; after Escape left_without stays -1, so no
  // refusal is drawn.
  if (key != key::kEscape && set_key(gs.player_options, c.key_cursor - 1, c.key_slot, key, &left_without)) {
    play_menu_sound(gs, se_decide);
    keep(gs);
  } else {
    play_menu_sound(gs, se_cancel);
    c.refused = left_without;
  }
  // Sets decide_lock so the key just captured is not taken as a decide on the next pass.
  gs.menu.decide_lock = 1;
}

void leave(GameState &gs) {
  play_menu_sound(gs, se_cancel);
  gs.controls.key_page = 0;
  gs.menu.decide_lock = 1;
}

}  // namespace

// Returns true without change when the slot already holds the key. It refuses only when the slot
// is empty and another button has the key as its only key. Otherwise every slot holding the key
// gets the slot's old key, which is a swap. Example: button 0 is {A, none} and button 1 is {B, C};
// giving C to slot 1 of button 0 leaves button 1 as {B, none} and button 0 as {A, C}.
bool set_key(PlayerOptions &o, int button, int slot, int32_t key, int *left_without) {
  int32_t(&keys)[kKeysPerButton] = o.keys[button];
  const int32_t previous = keys[slot];
  if (previous == key) return true;
  // Another button with this as its only key would have none left.
  for (int other = 0; other < kKeyButtonCount; ++other) {
    const int32_t(&theirs)[kKeysPerButton] = o.keys[other];
    const bool only_key = (theirs[0] == key && theirs[1] == kNoKey) || (theirs[1] == key && theirs[0] == kNoKey);
    if (other != button && only_key && previous == kNoKey) {
      if (left_without) *left_without = other;
      return false;
    }
  }
  for (int other = 0; other < kKeyButtonCount; ++other) {
    for (int32_t &k : o.keys[other]) {
      if (k == key) k = previous;
    }
    close_gap(o.keys[other]);
  }
  keys[slot] = key;
  close_gap(keys);
  return true;
}

// Emptying a slot is refused when the other slot is already empty, so a button keeps at least one
// key. The index 1 - slot assumes slot is 0 or 1.
bool clear_key(PlayerOptions &o, int button, int slot) {
  int32_t(&keys)[kKeysPerButton] = o.keys[button];
  if (keys[1 - slot] == kNoKey) return false;
  keys[slot] = kNoKey;
  close_gap(keys);
  return true;
}

void open_key_settings(GameState &gs) {
  ControlsState &c = gs.controls;
  c.key_page = 1;
  c.key_cursor = 1;
  c.key_slot = 0;
  c.capturing = 0;
  c.refused = -1;
  // Stops the press that opened the page from starting a capture at once.
  gs.menu.decide_lock = 1;
}

void key_settings_input(GameState &gs) {
  ControlsState &c = gs.controls;
  const InputState &in = gs.input;
  if (c.capturing) {
    capture(gs);
    return;
  }
  const bool on_button = c.key_cursor <= kKeyButtonCount;
  // A refusal is told until the next thing the player does.
  if (key_pressed_now(in) != 0) c.refused = -1;
  if (page_pressed(gs, in.btn_up, key::kUp) || page_pressed(gs, in.btn_down, key::kDown)) {
    play_menu_sound(gs, se_choose);
    c.key_cursor = wrap_cursor(c.key_cursor, page_pressed(gs, in.btn_up, key::kUp) ? -1 : 1, kBackRow);
  } else if (on_button && (page_pressed(gs, in.btn_left, key::kLeft) || page_pressed(gs, in.btn_right, key::kRight))) {
    play_menu_sound(gs, se_choose);
    c.key_slot = 1 - c.key_slot;
  } else if (in.key_hold[key::kEscape] == 1) {
    leave(gs);
  } else if (!gs.menu.decide_lock && page_pressed(gs, in.btn_shot, key::kReturn)) {
    if (on_button) {
      play_menu_sound(gs, se_decide);
      c.capturing = 1;
    } else if (c.key_cursor == kResetRow) {
      play_menu_sound(gs, se_decide);
      // Only the keys of a default PlayerOptions are copied; the other options are kept.
      const PlayerOptions defaults;
      std::copy(&defaults.keys[0][0], &defaults.keys[0][0] + kKeyButtonCount * kKeysPerButton,
                &gs.player_options.keys[0][0]);
      keep(gs);
    } else {
      leave(gs);
    }
  } else if (cancel_pressed(gs)) {
    if (!on_button) {
      leave(gs);
    } else if (clear_key(gs.player_options, c.key_cursor - 1, c.key_slot)) {
      play_menu_sound(gs, se_cancel);
      keep(gs);
    } else {
      // Records the button that cannot lose its last key, for draw_key_settings to name.
      c.refused = c.key_cursor - 1;
    }
  }
}

void draw_options_unsaved(const GameState &gs) {
  // An unsaved options file is reported before unsaved pad layouts; only one message shows.
  if (gs.controls.options_unsaved) {
    font_draw_text(230, 58, settings_text(gs, SettingsText::kOptionsNotSaved), yellow(), gs.assets.font[4]);
  } else if (gs.pad_in_use.unsaved) {
    font_draw_text(230, 58, settings_text(gs, SettingsText::kPadLayoutsNotSaved), yellow(), gs.assets.font[4]);
  }
}

void draw_settings_panel() { draw_list_panel(35, 74, 585, 466); }

void draw_key_settings(const GameState &gs) {
  const ControlsState &c = gs.controls;
  const int font = gs.assets.font[1];
  draw_screen_heading(gs, "OPTION", settings_text(gs, SettingsText::kKeysHeading));
  draw_settings_panel();
  for (int b = 0; b < kKeyButtonCount; ++b) {
    const int row = b + 1, y = row_y(row);
    font_draw_text(kNameX, y, settings_text(gs, settings_text_after(SettingsText::kButtonUp, b)), white(), font);
    for (int slot = 0; slot < kKeysPerButton; ++slot) {
      const bool chosen = c.key_cursor == row && c.key_slot == slot;
      const char *name = key_name(gs.player_options.keys[b][slot]);
      // "？" marks the slot waiting for a key, and "-" marks an empty slot or a key with no name.
      const char *shown = chosen && c.capturing ? "？" : name ? name : "-";
      font_draw_text(kSlotX[slot], y, shown, chosen ? yellow() : white(), font);
    }
  }
  font_draw_text(kNameX, row_y(kResetRow), settings_text(gs, SettingsText::kKeysReset), white(), font);
  font_draw_text(kNameX, row_y(kBackRow), settings_text(gs, SettingsText::kKeysBack), white(), font);
  font_draw_text(45, row_y(c.key_cursor), "→", white(), font);
  const int hint_font = gs.assets.font[4];
  char line[160];
  if (c.capturing) {
    font_draw_text(kNameX, 440, settings_text(gs, SettingsText::kKeysPressAKey), yellow(), hint_font);
  } else {
    std::snprintf(line, sizeof line, settings_text(gs, SettingsText::kKeysHint),
                  button_key_name(gs.player_options, kKeyShot), button_key_name(gs.player_options, kKeyBomb));
    font_draw_text(kNameX, 440, line, grey(), hint_font);
  }
  // The range check keeps -1, meaning no refusal, from drawing a message.
  if (c.refused >= 0 && c.refused < kKeyButtonCount) {
    std::snprintf(line, sizeof line, settings_text(gs, SettingsText::kKeysRefused),
                  settings_text(gs, settings_text_after(SettingsText::kButtonUp, c.refused)));
    font_draw_text(kNameX, 414, line, yellow(), hint_font);
  }
  draw_options_unsaved(gs);
}
