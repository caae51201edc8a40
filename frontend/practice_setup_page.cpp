// Screen 11: the practice set-up page of the attack chosen on the practice
// list. setup_row is the row: start second, speed, cushions, bombs, power,
// and the start itself. Left and right change a row's value (the start
// second keeps moving, ever faster, while held); shot on any row starts the
// run with the set-up, which is kept for the attack in Practice.cfg.
#include <algorithm>
#include <cstdio>
#include <iterator>

#include "app/file_note.h"
#include "app/game_state.h"
#include "app/practice_texts.h"
#include "frontend/controls_page.h"
#include "frontend/key_names.h"
#include "frontend/menu_draw.h"
#include "frontend/menu_input.h"
#include "frontend/screens.h"
#include "platform/platform.h"
#include "save/practice_choices.h"
#include "save/save_folder.h"

namespace {

enum SetupRow : int32_t { kRowStart = 1, kRowSpeed, kRowCushions, kRowBombs, kRowPower, kRowBegin };
constexpr int32_t kRows = kRowBegin;

// How far a held left or right moves the start second this frame: a step
// on the press, then one every 6 frames, from the 60th frame one a frame and
// from the 150th five a frame.
int32_t held_step(int32_t frames) {
  if (frames == 1) return 1;
  if (frames >= 150) return 5;
  if (frames >= 60) return 1;
  return frames >= 20 && frames % 6 == 0 ? 1 : 0;
}

// The next value of `list` from `value`, `delta` places on, kept at the ends.
template <size_t N>
int32_t step_in(const int32_t (&list)[N], int32_t value, int delta) {
  const auto at = std::find(std::begin(list), std::end(list), value);
  const int index = at == std::end(list) ? 0 : static_cast<int>(at - std::begin(list));
  return list[std::clamp(index + delta, 0, static_cast<int>(N) - 1)];
}

bool change_row(GameState& gs, int delta, int32_t frames) {
  PracticeSetup& s = gs.practice_setup;
  const PracticeSetup before = s;
  switch (gs.menu.setup_row) {
    case kRowStart:
      s.from_second = std::clamp(s.from_second + delta * held_step(frames), 0,
                                 last_start_second(gs.practice_attack, gs.character));
      break;
    case kRowSpeed:
      // Listed fastest first: right slows the game down.
      if (frames == 1) s.game_speed = step_in(kGameSpeeds, s.game_speed, delta);
      break;
    case kRowCushions:
      if (frames == 1) s.lives = std::clamp(s.lives + delta, 1, kMostLives);
      break;
    case kRowBombs:
      if (frames == 1) s.bombs = std::clamp(s.bombs + delta, 0, kMostBombs);
      break;
    case kRowPower:
      if (frames == 1) s.power = step_in(kPowerSteps, static_cast<int32_t>(setup_power(s, gs.practice_attack) * 100), delta);
      break;
    default:
      break;
  }
  return !(s == before);
}

void begin_run(GameState& gs) {
  accept_decide(gs);
  PracticeChoices& c = gs.practice_choices;
  c.by_attack[gs.practice_attack] = gs.practice_setup;
  c.chosen[gs.practice_attack] = true;
  // A set-up that cannot be kept still starts; the log and a line say so.
  const std::string file = beside_saves(kPracticeChoicesFile);
  std::string why;
  if (!store_practice_choices(file.c_str(), c, &why)) {
    sys_log_error(("could not save the practice set-up in " + file + ": " + why).c_str());
    show_file_note(gs, UiText::kPracticeSetUpNotSaved, file);
  }
  gs.practice_mode = 1;
  gs.menu.menu_screen = kMenuStarting;
}

std::string clock_text(const GameState& gs, int32_t seconds) {
  const int32_t last = last_start_second(gs.practice_attack, gs.character);
  char text[48];
  std::snprintf(text, sizeof text, practice_text(gs, PracticeText::kSecondsFormat), seconds / 60, seconds % 60,
                last / 60, last % 60);
  return text;
}

// The attack's timeline from its first to its last second, the start marked.
void draw_timeline(const GameState& gs, int y) {
  constexpr int kLeft = 120, kWidth = 400;
  const int32_t last = std::max(1, last_start_second(gs.practice_attack, gs.character));
  gfx_box(kLeft, y, kLeft + kWidth, y + 10, white(), 0);
  const int at = kLeft + kWidth * gs.practice_setup.from_second / last;
  gfx_box(kLeft, y + 2, at, y + 8, yellow(), 1);
  // A tick every ten seconds.
  for (int32_t second = 10; second < last; second += 10)
    gfx_box(kLeft + kWidth * second / last, y + 10, kLeft + kWidth * second / last + 1, y + 14, grey(), 1);
}

std::string row_value(const GameState& gs, int32_t row) {
  const PracticeSetup& s = gs.practice_setup;
  char text[32];
  switch (row) {
    case kRowStart:
      return clock_text(gs, s.from_second);
    case kRowSpeed:
      std::snprintf(text, sizeof text, "%d%%", s.game_speed);
      return text;
    case kRowCushions:
      return std::to_string(s.lives);
    case kRowBombs:
      return std::to_string(s.bombs);
    case kRowPower:
      std::snprintf(text, sizeof text, "%.2f", setup_power(s, gs.practice_attack));
      return text;
    default:
      return "";
  }
}

}  // namespace

void open_practice_setup(GameState& gs) {
  gs.practice_setup = chosen_setup(gs.practice_choices, gs.practice_attack);
  PracticeSetup& s = gs.practice_setup;
  s.from_second = std::min(s.from_second, last_start_second(gs.practice_attack, gs.character));
  gs.menu.setup_row = kRowStart;
  gs.menu.menu_screen = kMenuPracticeSetup;
}

void practice_setup_input(GameState& gs) {
  MenuState& m = gs.menu;
  advance_menu_locks(m);
  if (move_vertical(gs, m.setup_row, kRows)) return;
  const int32_t right = button_hold(gs.input, gs.input.btn_right), left = button_hold(gs.input, gs.input.btn_left);
  if ((right > 0 && change_row(gs, 1, right)) || (left > 0 && right == 0 && change_row(gs, -1, left)))
    play_menu_sound(gs, se_choose);
  if (decide_pressed(gs)) {
    begin_run(gs);
  } else if (cancel_pressed(gs)) {
    accept_cancel(gs);
    m.menu_screen = kMenuPractice;
  }
}

void draw_practice_setup(const GameState& gs) {
  const MenuState& m = gs.menu;
  const int font = gs.assets.font[10];
  draw_screen_heading(gs, practice_text(gs, PracticeText::kHeading), practice_text(gs, PracticeText::kSubheading));
  draw_list_panel(28, 110, 560, 376);
  static constexpr PracticeText kLabels[] = {PracticeText::kStartAt,  PracticeText::kSpeed, PracticeText::kCushions,
                                             PracticeText::kBombs,    PracticeText::kPower, PracticeText::kBegin};
  for (int32_t row = kRowStart; row <= kRows; ++row) {
    const int y = 120 + 40 * (row - 1) + (row > kRowStart ? 20 : 0);
    const uint32_t colour = row == m.setup_row ? yellow() : white();
    font_draw_text(60, y, practice_text(gs, kLabels[row - 1]), colour, font);
    font_draw_text(340, y, row_value(gs, row).c_str(), colour, font);
    if (row == m.setup_row) font_draw_text(40, y, "→", yellow(), font);
  }
  draw_timeline(gs, 145);
  if (!setup_counts(gs.practice_setup, gs.practice_attack))
    font_draw_text(60, 400, practice_text(gs, PracticeText::kUncounted), grey(), font);
  const auto key = [&](int button) { return player_button_name(gs, button); };
  char hint[200];
  std::snprintf(hint, sizeof hint, practice_text(gs, PracticeText::kPageHint), key(kKeyUp), key(kKeyDown), key(kKeyLeft),
                key(kKeyRight), key(kKeyShot), key(kKeyBomb));
  font_draw_text(40, 450, hint, white(), gs.assets.font[19]);
}
