// Screen 4: volumes, stick dead zone and pad buttons, applied at once, then
// the player's own options. Rows 1..3 are values edited in place (editing),
// or stepped at once with left and right,
// rows 4..8 take the pad button held down while the row is highlighted
// (with a pad of known layout, by name, into the layout kept for that pad),
// rows 9..12 (language, window size, start-up screen, reduced flashing)
// change with left, right or decide and are kept in Options.cfg at once,
// row 13 opens the key settings page, row 14 the controls page, row 15
// restores the defaults and row 16 leaves.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "app/game_state.h"
#include "app/kept_options.h"
#include "frontend/controls_page.h"
#include "frontend/menu_draw.h"
#include "frontend/menu_input.h"
#include "frontend/screens.h"
#include "frontend/settings_keys.h"
#include "frontend/settings_texts.h"
#include "platform/platform.h"
#include "save/records.h"

namespace {

constexpr int kRows = 16;
constexpr int kLastValueRow = 3, kFirstButtonRow = 4, kLastButtonRow = 8;
constexpr int kLanguageRow = 9, kWindowRow = 10, kStartupRow = 11, kFlashingRow = 12;
constexpr int kKeysRow = 13, kControlsRow = 14, kDefaultsRow = 15, kBackRow = 16;
constexpr int kCursorX = 45, kRowX = 75, kFirstRowY = 80, kRowStep = 24;
// Every value starts at one x, right of the longest label; the hint of rows
// 1..3 stands after their values.
constexpr int kValueX = 340, kHintX = 430;

int row_y(int row) { return kFirstRowY + kRowStep * (row - 1); }

// Rows 1..8 have their value inside their text ("BGM音量　　%d %%"), which
// `line` is formatted from: the text before the value, without the spaces
// that part the two, is the label, and the value goes to the value column
// as the other rows' values do.
void draw_label_and_value(int row, uint32_t colour, int font, const char* format, const char* line) {
  const size_t value_at = std::strcspn(format, "%");
  std::string_view label(format, value_at);
  constexpr std::string_view kWideSpace = "\u3000";
  while (label.ends_with(' ') || label.ends_with(kWideSpace))
    label.remove_suffix(label.ends_with(' ') ? 1 : kWideSpace.size());
  char label_text[96];
  std::snprintf(label_text, sizeof label_text, "%.*s", static_cast<int>(label.size()), label.data());
  font_draw_text(kRowX, row_y(row), label_text, colour, font);
  font_draw_text(kValueX, row_y(row), line + std::min(value_at, std::strlen(line)), colour, font);
}

// The logical buttons of rows 4..8, in row order.
int32_t* button_of_row(InputState& in, int row) {
  int32_t* buttons[5] = {&in.btn_shot, &in.btn_bomb, &in.btn_slow, &in.btn_pause, &in.btn_skip};
  return buttons[row - kFirstButtonRow];
}
constexpr int kRowButtons[5] = {kKeyShot, kKeyBomb, kKeySlow, kKeyPause, kKeySkip};

int volume_percent(double volume) { return static_cast<int>(nearest_volume(volume) * 100 / 255); }

// One grid step of a volume; false at a limit. Stepping from the nearest grid
// point keeps a value off the grid from running on past 0 or 255.
bool step_volume(double& volume, int direction) {
  const double from = nearest_volume(volume);
  const double to = nearest_volume(from + direction * kVolumeStep);
  if (to == from) return false;
  volume = to;
  return true;
}

// One step of the value being edited, up (+1) or down (-1). At a limit
// nothing changes and no sound plays.
void step_value(GameState& gs, int direction) {
  SaveState& s = gs.save;
  InputState& in = gs.input;
  switch (gs.menu.cursor) {
    case 1:
      if (!step_volume(s.bgm_volume, direction)) return;
      apply_bgm_volume(gs.assets, s.bgm_volume);
      break;
    case 2:
      if (!step_volume(s.se_volume, direction)) return;
      apply_se_volume(gs.assets, s.se_volume);
      break;
    case 3:
      if (direction > 0 ? in.pad_dead_zone >= 1000 : in.pad_dead_zone <= 0) return;
      in.pad_dead_zone += direction * 50;
      apply_dead_zone(in);
      break;
    default:
      return;
  }
  play_menu_sound(gs, se_choose);
}

// Rows 1..3 are kept as their editing ends, or at once when changed sideways.
void keep_values(const GameState& gs) {
  write_audio_config(gs.save);
  write_pad_dead_zone(gs.input);
}

void move_or_step(GameState& gs, int direction) {
  if (gs.menu.editing) {
    step_value(gs, direction);
  } else {
    play_menu_sound(gs, se_choose);
    gs.menu.cursor = wrap_cursor(gs.menu.cursor, direction, kRows);
  }
}

// The window sizes offered in turn: 1x up to what the display holds, then fit (0).
int32_t next_window_scale(int32_t scale, int direction) {
  const int32_t top = sys_max_window_scale();
  // Fit sits after the largest whole size.
  const int32_t place = scale <= 0 ? top + 1 : std::min(scale, top);
  const int32_t next = wrap_cursor(place, direction, top + 1);
  return next == top + 1 ? 0 : next;
}

// Rows 9..12: one step of the player's option, applied and kept at once.
void step_player_option(GameState& gs, int direction) {
  PlayerOptions& o = gs.player_options;
  switch (gs.menu.cursor) {
    case kLanguageRow:
      choose_language(gs, o.language == kLanguageJapanese ? kLanguageEnglish : kLanguageJapanese);
      break;
    case kWindowRow:
      o.window_scale = next_window_scale(o.window_scale, direction);
      sys_set_window_scale(o.window_scale);
      break;
    case kStartupRow:
      o.startup_screen = (o.startup_screen + 3 + direction) % 3;
      break;
    case kFlashingRow:
      o.reduce_flashing = !o.reduce_flashing;
      break;
    default:
      return;
  }
  play_menu_sound(gs, se_choose);
  keep_player_options(gs);
}

void restore_defaults(GameState& gs) {
  SaveState& s = gs.save;
  InputState& in = gs.input;
  s.bgm_volume = 255.0;
  apply_bgm_volume(gs.assets, s.bgm_volume);
  // Effects come back a little below full, under the music.
  s.se_volume = 204.0;
  apply_se_volume(gs.assets, s.se_volume);
  in.pad_dead_zone = kPadConfigDefaults[0];
  apply_dead_zone(in);
  for (int row = kFirstButtonRow; row <= kLastButtonRow; ++row)
    *button_of_row(in, row) = kPadConfigDefaults[row - kFirstButtonRow + 1];
  gs.pad_in_use.layout = PadLayout{};
  write_audio_config(s);
  write_pad_dead_zone(in);
  write_pad_buttons(in);
  keep_pad_layout(gs.pad_in_use);
}

void leave(GameState& gs) {
  gs.menu.decide_lock = 1;
  write_pad_buttons(gs.input);
  keep_pad_layout(gs.pad_in_use);
  gs.menu.menu_screen = kMenuMain;
  gs.menu.cursor = 5;  // "設定変更"
}

void decide(GameState& gs) {
  MenuState& m = gs.menu;
  if (m.cursor == kDefaultsRow) {
    play_menu_sound(gs, se_decide);
    restore_defaults(gs);
  } else if (m.cursor == kBackRow) {
    play_menu_sound(gs, se_decide);
    leave(gs);
  } else if (m.cursor <= kLastValueRow && !m.editing) {
    play_menu_sound(gs, se_decide);
    m.editing = 1;
  } else if (m.cursor >= kLanguageRow && m.cursor <= kFlashingRow) {
    step_player_option(gs, 1);
  } else if (m.cursor == kKeysRow) {
    play_menu_sound(gs, se_decide);
    open_key_settings(gs);
  } else if (m.cursor == kControlsRow) {
    play_menu_sound(gs, se_decide);
    gs.controls.page = kControlsShown;
  }
}

// On the button rows the bomb button is a button to assign, not a way out.
bool cancel_leaves(int row) { return row <= 3 || (row >= kLanguageRow && row <= kDefaultsRow); }

void cancel(GameState& gs) {
  MenuState& m = gs.menu;
  play_menu_sound(gs, se_cancel);
  if (m.editing) {
    m.editing = 0;
    keep_values(gs);
    m.decide_lock = 1;
  } else {
    leave(gs);
  }
}

// A pad of known layout: the first of its buttons held (the d-pad aside)
// becomes the row's button.
void assign_held_named_button(GameState& gs, int row) {
  const uint32_t held = inp_pad_named_state(1) & ((1u << kPadUp) - 1);
  if (held == 0) return;
  int32_t pad = 0;
  while (!(held & (1u << pad))) ++pad;
  assign_pad_button(gs.pad_in_use.layout, kRowButtons[row - kFirstButtonRow], pad);
}

// While a button row is highlighted, the highest pad button held (no stick
// direction with it) becomes that row's button; a button that already had
// it takes the row's old one, so the five stay distinct. The keyboard keys
// are not involved.
void assign_held_pad_button(GameState& gs) {
  const int row = gs.menu.cursor;
  if (row < kFirstButtonRow || row > kLastButtonRow) return;
  if (inp_pad_named(1)) {
    assign_held_named_button(gs, row);
    return;
  }
  const uint32_t mask = inp_pad_state(1) & 0xFFFFu;
  if (mask <= 3 || (mask & 0xFu) != 0) return;
  int32_t held = 15;
  while (!(mask & (1u << held))) --held;
  int32_t* target = button_of_row(gs.input, row);
  const int32_t previous = *target;
  for (int other = kFirstButtonRow; other <= kLastButtonRow; ++other) {
    int32_t* button = button_of_row(gs.input, other);
    if (button != target && *button == held) *button = previous;
  }
  *target = held;
}

// The value shown beside rows 9..12.
const char* option_value(const GameState& gs, int row, char (&buffer)[32]) {
  const PlayerOptions& o = gs.player_options;
  switch (row) {
    case kLanguageRow:
      return settings_text(gs, SettingsText::kLanguageName);
    case kWindowRow:
      if (o.window_scale <= 0) return settings_text(gs, SettingsText::kWindowFit);
      std::snprintf(buffer, sizeof buffer, "%dx", o.window_scale);
      return buffer;
    case kStartupRow:
      return settings_text(gs,
                           settings_text_after(SettingsText::kStartupAsk,
                                               o.startup_screen >= 0 && o.startup_screen <= 2 ? o.startup_screen : 0));
    default:
      return settings_text(gs, o.reduce_flashing ? SettingsText::kOn : SettingsText::kOff);
  }
}

}  // namespace

void settings_input(GameState& gs) {
  MenuState& m = gs.menu;
  const InputState& in = gs.input;
  advance_menu_locks(m);
  if (gs.controls.key_page) {
    key_settings_input(gs);
    return;
  }
  const bool option_row = m.cursor >= kLanguageRow && m.cursor <= kFlashingRow;
  const bool sideways = pressed(gs, in.btn_left) || pressed(gs, in.btn_right);
  const int side_step = pressed(gs, in.btn_left) ? -1 : 1;
  if (pressed(gs, in.btn_up)) {
    move_or_step(gs, gs.menu.editing ? 1 : -1);
  } else if (pressed(gs, in.btn_down)) {
    move_or_step(gs, gs.menu.editing ? -1 : 1);
  } else if (m.cursor <= kLastValueRow && sideways) {
    step_value(gs, side_step);
    keep_values(gs);
  } else if (option_row && sideways) {
    step_player_option(gs, side_step);
  } else if (pressed(gs, in.btn_shot)) {
    decide(gs);
  } else if (cancel_pressed(gs) && (cancel_leaves(m.cursor) || escape_pressed(gs))) {
    cancel(gs);
  }
  // Not once the screen has been left: the button that left it is no choice.
  if (m.menu_screen == kMenuSettings) assign_held_pad_button(gs);
}

void draw_settings(const GameState& gs) {
  if (gs.controls.key_page) {
    draw_key_settings(gs);
    return;
  }
  const MenuState& m = gs.menu;
  const InputState& in = gs.input;
  const int font = gs.assets.font[1];
  draw_screen_heading(gs, "OPTION", settings_text(gs, SettingsText::kHeading));
  draw_settings_panel();
  auto row_colour = [&](int row) { return m.editing && m.cursor == row ? yellow() : white(); };
  auto value_row = [&](int row, SettingsText text, auto value) {
    char line[128];
    std::snprintf(line, sizeof line, settings_text(gs, text), value);
    draw_label_and_value(row, row_colour(row), font, settings_text(gs, text), line);
  };
  value_row(1, SettingsText::kBgmVolume, volume_percent(gs.save.bgm_volume));
  value_row(2, SettingsText::kSeVolume, volume_percent(gs.save.se_volume));
  value_row(3, SettingsText::kDeadZone, in.pad_dead_zone);
  const int32_t buttons[5] = {in.btn_shot, in.btn_bomb, in.btn_slow, in.btn_pause, in.btn_skip};
  // A pad of known layout shows its buttons by name.
  for (int i = 0; i < 5; ++i) {
    const int row = kFirstButtonRow + i;
    char names[64];
    if (pad_names_text(gs, kRowButtons[i], names)) {
      value_row(row, settings_text_after(SettingsText::kPadNamedShot, i), names);
    } else {
      value_row(row, settings_text_after(SettingsText::kPadShot, i), pad_button_number(buttons[i]));
    }
  }
  for (int row = kLanguageRow; row <= kBackRow; ++row) {
    font_draw_text(kRowX, row_y(row),
                   settings_text(gs, settings_text_after(SettingsText::kLanguage, row - kLanguageRow)), white(), font);
    char buffer[32];
    if (row <= kFlashingRow) font_draw_text(kValueX, row_y(row), option_value(gs, row, buffer), white(), font);
  }
  font_draw_text(kCursorX, row_y(m.cursor), "→", white(), font);
  if (m.cursor <= kLastValueRow) {
    char hint[96];
    std::snprintf(hint, sizeof hint, settings_text(gs, SettingsText::kValueHint),
                  player_button_name(gs, kKeyLeft), player_button_name(gs, kKeyRight));
    font_draw_text(kHintX, row_y(m.cursor), hint, grey(), gs.assets.font[4]);
  }
  draw_options_unsaved(gs);
}
