// Screen 4: volumes, stick dead zone and pad buttons, applied at once.
// Rows 1..3 are values edited in place (editing), rows 4..8 take the pad
// button held down while the row is highlighted, row 9 restores the
// defaults and row 10 leaves.
#include "app/game_state.h"
#include "frontend/menu_draw.h"
#include "frontend/menu_input.h"
#include "frontend/screens.h"
#include "platform/platform.h"
#include "save/records.h"

namespace {

constexpr int kRows = 10;

constexpr const char* kButtonRowFormats[5] = {
    "パッド入力(ショット)　　  %d", "パッド入力(ボム)　　  %d", "パッド入力(低速)　　  %d",
    "パッド入力(ポーズ)　　  %d",   "パッド入力(会話スキップ)　　  %d",
};

// The logical buttons of rows 4..8, in row order.
int32_t* button_of_row(InputState& in, int row) {
  int32_t* buttons[5] = {&in.btn_shot, &in.btn_bomb, &in.btn_slow, &in.btn_pause, &in.btn_skip};
  return buttons[row - 4];
}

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

void move_or_step(GameState& gs, int direction) {
  if (gs.menu.editing) {
    step_value(gs, direction);
  } else {
    play_menu_sound(gs, se_choose);
    gs.menu.cursor = wrap_cursor(gs.menu.cursor, direction, kRows);
  }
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
  for (int row = 4; row <= 8; ++row) *button_of_row(in, row) = kPadConfigDefaults[row - 3];
  write_audio_config(s);
  write_pad_dead_zone(in);
  write_pad_buttons(in);
}

void leave(GameState& gs) {
  gs.menu.decide_lock = 1;
  write_pad_buttons(gs.input);
  gs.menu.menu_screen = kMenuMain;
  gs.menu.cursor = 5;  // "設定変更"
}

void decide(GameState& gs) {
  MenuState& m = gs.menu;
  if (m.cursor == 9) {
    play_menu_sound(gs, se_decide);
    restore_defaults(gs);
  } else if (m.cursor == 10) {
    play_menu_sound(gs, se_decide);
    leave(gs);
  } else if (m.cursor <= 3 && !m.editing) {
    play_menu_sound(gs, se_decide);
    m.editing = 1;
  }
}

// On the button rows the bomb button is a button to assign, not a way out.
void cancel(GameState& gs) {
  MenuState& m = gs.menu;
  play_menu_sound(gs, se_cancel);
  if (m.editing) {
    m.editing = 0;
    write_audio_config(gs.save);
    write_pad_dead_zone(gs.input);
    m.decide_lock = 1;
  } else {
    leave(gs);
  }
}

// While a button row is highlighted, the highest pad button held (no stick
// direction with it) becomes that row's button; a button that already had
// it takes the row's old one, so the five stay distinct. The keyboard keys
// are not involved.
void assign_held_pad_button(GameState& gs) {
  const int row = gs.menu.cursor;
  if (row < 4 || row > 8) return;
  const uint32_t mask = inp_pad_state(1) & 0xFFFFu;
  if (mask <= 3 || (mask & 0xFu) != 0) return;
  int32_t held = 15;
  while (!(mask & (1u << held))) --held;
  int32_t* target = button_of_row(gs.input, row);
  const int32_t previous = *target;
  for (int other = 4; other <= 8; ++other) {
    int32_t* button = button_of_row(gs.input, other);
    if (button != target && *button == held) *button = previous;
  }
  *target = held;
}

}  // namespace

void settings_input(GameState& gs) {
  MenuState& m = gs.menu;
  const InputState& in = gs.input;
  advance_menu_locks(m);
  if (pressed(gs, in.btn_up)) {
    move_or_step(gs, gs.menu.editing ? 1 : -1);
  } else if (pressed(gs, in.btn_down)) {
    move_or_step(gs, gs.menu.editing ? -1 : 1);
  } else if (pressed(gs, in.btn_shot)) {
    decide(gs);
  } else if (cancel_pressed(gs) && (m.cursor <= 3 || m.cursor == 9)) {
    cancel(gs);
  }
  assign_held_pad_button(gs);
}

void draw_settings(const GameState& gs) {
  const MenuState& m = gs.menu;
  const InputState& in = gs.input;
  const int font = gs.assets.font[1];
  draw_screen_heading(gs, "OPTION", "楽屋裏");
  auto row_colour = [&](int row) { return m.editing && m.cursor == row ? yellow() : white(); };
  font_draw_format(75, 80, row_colour(1), font, "BGM音量　　%d %%", volume_percent(gs.save.bgm_volume));
  font_draw_format(75, 110, row_colour(2), font, "SE音量　　  %d %%", volume_percent(gs.save.se_volume));
  font_draw_format(75, 140, row_colour(3), font, "パッドの遊び　　  %d", in.pad_dead_zone);
  const int32_t buttons[5] = {in.btn_shot, in.btn_bomb, in.btn_slow, in.btn_pause, in.btn_skip};
  for (int i = 0; i < 5; ++i) font_draw_format(75, 170 + 30 * i, row_colour(4 + i), font, kButtonRowFormats[i], buttons[i]);
  font_draw_text(75, 320, "設定をデフォルトに戻す", white(), font);
  font_draw_text(75, 350, "タイトルに戻る", white(), font);
  font_draw_text(45, 50 + 30 * m.cursor, "→", white(), font);
}
