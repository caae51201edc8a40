// Screen 9: the kept replays, newest first, ten rows at a time. Deciding on
// a row watches it; slow asks to keep it out of the rotation, skip to delete
// it, each with a yes/no question (editing 1 or 2, side 1 yes, 2 no). Right
// on a run that lost cushions picks one of them (editing 3, list_cursor the
// fall, side 1 to watch from 3 s before it, 2 to practise its attack from 5 s
// before it at the speed last chosen for it).
// The rows live beside GameState, not in it: they are built from the folder
// when the screen opens, and the state a watched replay copies stays small.
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "app/game_state.h"
#include "app/replay_list.h"
#include "app/practice_texts.h"
#include "app/replay_texts.h"
#include "app/ui_texts.h"
#include "frontend/controls_page.h"
#include "frontend/menu_draw.h"
#include "frontend/menu_input.h"
#include "frontend/screens.h"
#include "platform/platform.h"
#include "save/practice_choices.h"
#include "save/save_folder.h"
#include "save/save_layout.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRowsShown = 10;
constexpr int kRowX = 40, kCursorRowX = 30, kFirstRowY = 100, kRowStep = 28;
// The rest of a cut row, under the list; the rows and it end at kRowsRight.
constexpr int kRestY = kFirstRowY + kRowStep * kRowsShown - 2;
constexpr int kRowsRight = kRowX + kReplayRowRoom;
constexpr int kMessageY = 400;

struct ReplayMenu {
  std::string folder = kReplayFolder;
  std::vector<ReplayRow> rows;
  std::vector<ShownRow> lines;     // what each row shows, made once per opening
  std::string message;             // the outcome of the last keep, delete or watch
  std::string watch_request;       // the path to watch, for the main loop to take
  int32_t watch_fall = 0;          // and the fall to watch it from
};

ReplayMenu& menu() {
  static ReplayMenu m;
  return m;
}

// An attack as the practice list names it: a card by its "No.", an ordinary
// attack by its number.
std::string attack_text(const GameState& gs, int attack, int difficulty) {
  const int number = card_list_number(attack, difficulty);
  return number > 0 ? replay_text_with_number(gs, ReplayText::kCardFormat, number)
                    : replay_text_with_number(gs, ReplayText::kAttackFormat, attack);
}

int fall_count(const Replay& r) {
  int count = 0;
  for (const RunMark& m : r.marks) count += m.bomb == 0;
  return count;
}

std::string format_fall_count(const GameState& gs, int falls) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, practice_text(gs, PracticeText::kFallsCountFormat), falls);
  return buffer;
}

}  // namespace

std::string replay_row_line(const GameState& gs, const ReplayRow& row) {
  char when[32];
  std::tm local{};
  localtime_r(&row.written, &local);
  std::strftime(when, sizeof when, "%Y-%m-%d %H:%M", &local);
  // A damaged file is named, as its name is all that tells it apart; it is
  // not the player's kept run whatever its name.
  if (row.damage.fault != ReplayFault::kNone)
    return std::string(when) + "  " + fs::path(row.path).filename().string() + "  " +
           replay_text_for(gs, ReplayText::kDamaged) + replay_damage_text(gs, row.damage);
  std::string line = std::string(row.kept ? replay_text_for(gs, ReplayText::kKeptMark) : "") + when + "  ";
  const Replay& r = row.replay;
  const bool practice = r.run.practice_mode == 1;
  line += std::string(replay_text_for(gs, practice ? ReplayText::kPractice : ReplayText::kStory)) + " " +
          difficulty_name(gs, r.run.difficulty) + " " + character_name(gs, r.run.character + 1);
  if (practice) {
    line += " " + attack_text(gs, r.run.practice_attack, r.run.difficulty);
    const PracticeSetup& s = r.run.setup;
    char setup[96];
    std::snprintf(setup, sizeof setup, replay_text_for(gs, ReplayText::kSetUpFormat), s.from_second / 60,
                  s.from_second % 60, s.game_speed, s.lives, s.bombs);
    if (!setup_counts(s, r.run.practice_attack)) line.append(" ").append(setup);
  }
  static constexpr ReplayText kEndings[] = {ReplayText::kCleared, ReplayText::kCleared, ReplayText::kLost,
                                            ReplayText::kLeft};
  if (r.result.ending != RunEnding::kUnknown) {
    // A cleared run reached every attack: its ending says so alone.
    line += "  " + std::string(replay_text_for(gs, kEndings[static_cast<int>(r.result.ending)]));
    if (r.result.ending != RunEnding::kCleared) line += " " + attack_text(gs, r.result.attack, r.run.difficulty);
    line.append("  ").append(replay_text_with_number(gs, ReplayText::kScoreFormat, r.result.score));
  }
  if (const int falls = fall_count(r)) line.append("  ").append(format_fall_count(gs, falls));
  const int64_t seconds = r.frames / 60;
  char length[32];
  std::snprintf(length, sizeof length, "  %lld:%02lld", static_cast<long long>(seconds / 60),
                static_cast<long long>(seconds % 60));
  return line + length;
}

// The list keeps one size of text; the cut is sought by halves, as the width
// grows with every word.
ShownRow fit_replay_row(const std::string& line, int font, int room) {
  if (font_text_width(font, line.c_str()) <= room) return {line, ""};
  std::vector<size_t> cuts;
  for (size_t at = line.find(' '); at != std::string::npos; at = line.find(' ', at + 1))
    if (at > 0 && line[at - 1] != ' ') cuts.push_back(at);
  const auto head = [&](size_t cut) { return line.substr(0, cut) + " …"; };
  size_t fits = 0, over = cuts.size();  // cuts[fits - 1] fits (or none), cuts[over] does not
  while (fits < over) {
    const size_t mid = (fits + over) / 2;
    if (font_text_width(font, head(cuts[mid]).c_str()) <= room) {
      fits = mid + 1;
    } else {
      over = mid;
    }
  }
  if (fits == 0) return {line, ""};  // not one word fits: shown whole
  const size_t cut = cuts[fits - 1], rest = line.find_first_not_of(' ', cut);
  if (rest == std::string::npos) return {line, ""};
  return {head(cut), "… " + line.substr(rest)};
}

namespace {

void rebuild(GameState& gs) {
  ReplayMenu& m = menu();
  m.rows = list_replays(m.folder);
  m.lines.clear();
  for (const ReplayRow& row : m.rows)
    m.lines.push_back(fit_replay_row(replay_row_line(gs, row), gs.assets.font[10], kReplayRowRoom));
  const int count = static_cast<int>(m.rows.size());
  if (gs.menu.cursor > count) gs.menu.cursor = count > 0 ? count : 1;
}

// The question on the current row, answered.
void answer(GameState& gs) {
  ReplayMenu& m = menu();
  MenuState& s = gs.menu;
  const ReplayRow& row = m.rows[s.cursor - 1];
  std::string error;
  if (s.side == 1) {
    const bool keep = s.editing == 1;
    const bool done = keep ? !keep_replay_file(row.path, error).empty() : delete_replay_file(row.path, error);
    m.message = done ? "" : replay_text_for(gs, keep ? ReplayText::kKeepFailed : ReplayText::kDeleteFailed);
    rebuild(gs);
  }
  s.editing = 0;
}

void question_input(GameState& gs) {
  MenuState& s = gs.menu;
  if (toggle_horizontal(gs, s.side)) return;
  if (decide_pressed(gs)) {
    accept_decide(gs);
    answer(gs);
  } else if (cancel_pressed(gs)) {
    accept_cancel(gs);
    s.editing = 0;
  }
}

constexpr int32_t kFallPicker = 3;
constexpr int32_t kPractiseBeforeFall = 5;  // seconds

const RunMark& picked_fall(const GameState& gs) {
  const Replay& r = menu().rows[gs.menu.cursor - 1].replay;
  return *nth_fall(r.marks.data(), static_cast<int32_t>(r.marks.size()), gs.menu.list_cursor);
}

// The attack of the picked fall, practised from 5 s before it with the
// set-up last chosen for it.
void practise_fall(GameState& gs) {
  const Replay& r = menu().rows[gs.menu.cursor - 1].replay;
  const RunMark& fall = picked_fall(gs);
  gs.practice_choices = load_practice_choices(beside_saves(kPracticeChoicesFile).c_str());
  gs.difficulty = r.run.difficulty;
  choose_player_character(gs, r.run.character);
  gs.practice_mode = 1;
  gs.practice_attack = fall.attack;
  gs.practice_setup = chosen_setup(gs.practice_choices, fall.attack);
  gs.practice_setup.from_second =
      std::clamp(fall.tenths / 10 - kPractiseBeforeFall, 0, last_start_second(fall.attack, gs.character));
  gs.menu.menu_screen = kMenuStarting;
}

void fall_picker_input(GameState& gs) {
  MenuState& s = gs.menu;
  if (move_vertical(gs, s.side, 2)) return;
  const int32_t falls = fall_count(menu().rows[s.cursor - 1].replay);
  for (const auto& [button, delta] : {std::pair{gs.input.btn_left, -1}, std::pair{gs.input.btn_right, 1}}) {
    if (!move_pressed(gs, button)) continue;
    play_menu_sound(gs, se_choose);
    s.list_cursor = wrap_cursor(s.list_cursor, delta, falls);
    s.move_lock = 1;
    return;
  }
  if (decide_pressed(gs)) {
    accept_decide(gs);
    s.editing = 0;
    if (s.side == 2) return practise_fall(gs);
    menu().watch_request = menu().rows[s.cursor - 1].path;
    menu().watch_fall = s.list_cursor;
  } else if (cancel_pressed(gs)) {
    accept_cancel(gs);
    s.editing = 0;
  }
}

void draw_fall_picker(const GameState& gs, const Replay& r) {
  const MenuState& s = gs.menu;
  const int font = gs.assets.font[10];
  const RunMark& fall = picked_fall(gs);
  gfx_box(100, 170, 540, 330, gfx_rgb(0, 0, 0), 1);
  char line[96];
  std::snprintf(line, sizeof line, practice_text(gs, PracticeText::kFallFormat),
                attack_text(gs, fall.attack, r.run.difficulty).c_str(), fall.tenths / 10, fall.tenths % 10);
  const std::string picked = "← " + std::to_string(s.list_cursor) + "/" + std::to_string(fall_count(r)) + "  " +
                             line + " →";
  font_draw_text(120, 185, picked.c_str(), white(), font);
  font_draw_text(140, 225, practice_text(gs, PracticeText::kFallWatch), s.side == 1 ? yellow() : grey(), font);
  font_draw_text(140, 255, practice_text(gs, PracticeText::kFallPractise), s.side == 2 ? yellow() : grey(), font);
  const auto key = [&](int button) { return player_button_name(gs, button); };
  char hint[200];
  std::snprintf(hint, sizeof hint, practice_text(gs, PracticeText::kFallHint), key(kKeyLeft), key(kKeyRight),
                key(kKeyUp), key(kKeyDown), key(kKeyShot), key(kKeyBomb));
  font_draw_text(110, 300, hint, white(), gothic_font_fitting(gs.assets, hint, 420));
}

}  // namespace

void set_replay_folder(const std::string& folder) { menu().folder = folder; }

void open_replay_menu(GameState& gs, const std::string& message, const std::string& file) {
  gs.menu.menu_screen = kMenuReplays;
  gs.menu.editing = 0;
  menu().message = message;
  rebuild(gs);
  const std::vector<ReplayRow>& rows = menu().rows;
  for (size_t i = 0; i < rows.size(); ++i)
    if (!file.empty() && rows[i].path == file) gs.menu.cursor = static_cast<int32_t>(i) + 1;
}

int replay_menu_rows() { return static_cast<int>(menu().rows.size()); }

bool replay_menu_has_message() { return !menu().message.empty(); }

bool take_watch_request(std::string& path, int32_t& fall) {
  std::string& request = menu().watch_request;
  if (request.empty()) return false;
  path.swap(request);
  request.clear();
  fall = menu().watch_fall;
  menu().watch_fall = 0;
  return true;
}

void replay_menu_input(GameState& gs) {
  MenuState& s = gs.menu;
  ReplayMenu& m = menu();
  advance_menu_locks(s);
  if (s.editing == kFallPicker) return fall_picker_input(gs);
  if (s.editing != 0) return question_input(gs);
  const int count = static_cast<int>(m.rows.size());
  if (count > 0 && move_vertical(gs, s.cursor, count)) return;
  if (cancel_pressed(gs)) {
    accept_cancel(gs);
    s.menu_screen = kMenuMain;
    s.cursor = 4;
    return;
  }
  if (count == 0) return;
  const ReplayRow& row = m.rows[s.cursor - 1];
  if (decide_pressed(gs)) {
    accept_decide(gs);
    if (row.damage.fault == ReplayFault::kNone) {
      m.watch_request = row.path;
      m.message.clear();
    } else {
      m.message = replay_damage_text(gs, row.damage);
    }
  } else if (row.damage.fault == ReplayFault::kNone && fall_count(row.replay) > 0 &&
             move_pressed(gs, gs.input.btn_right)) {
    play_menu_sound(gs, se_choose);
    s.move_lock = 1;
    s.editing = kFallPicker;
    s.list_cursor = 1;
    s.side = 1;
  } else if ((pressed(gs, gs.input.btn_slow) && !row.kept) || pressed(gs, gs.input.btn_skip)) {
    accept_decide(gs);
    s.editing = pressed(gs, gs.input.btn_skip) ? 2 : 1;
    s.side = 2;  // "no" first: nothing is lost by a second press
  }
}

void draw_replay_menu(const GameState& gs) {
  const MenuState& s = gs.menu;
  const ReplayMenu& m = menu();
  draw_screen_heading(gs, replay_text_for(gs, ReplayText::kHeading), replay_text_for(gs, ReplayText::kSubheading));
  const int font = gs.assets.font[10];
  if (m.rows.empty()) font_draw_text(60, 120, replay_text_for(gs, ReplayText::kNone), white(), font);
  // The shown rows follow the cursor, the cursor's row kept on the screen.
  const int count = static_cast<int>(m.rows.size());
  const int top = s.cursor > kRowsShown ? s.cursor - kRowsShown : 0;
  // Under the rows, the rest of a cut one and the message.
  draw_list_panel(kCursorRowX - 12, kFirstRowY - 8, kRowsRight + 12, kMessageY + 24);
  for (int i = top; i < count && i < top + kRowsShown; ++i) {
    const bool current = i + 1 == s.cursor;
    // The cursor's row is yellow, a damaged one too when under the cursor.
    const uint32_t colour = current ? yellow() : m.rows[i].damage.fault != ReplayFault::kNone ? grey() : white();
    font_draw_text(current ? kCursorRowX : kRowX, kFirstRowY + kRowStep * (i - top), m.lines[i].text.c_str(), colour,
                   font);
  }
  if (s.cursor >= 1 && s.cursor <= count && !m.lines[s.cursor - 1].rest.empty()) {
    const char* rest = m.lines[s.cursor - 1].rest.c_str();
    font_draw_text(kRowX, kRestY, rest, yellow(), gothic_font_fitting(gs.assets, rest, kRowsRight - kRowX));
  }
  if (!m.message.empty()) font_draw_text(kRowX, kMessageY, m.message.c_str(), light_cyan(), font);
  const auto key = [&](int button) { return player_button_name(gs, button); };
  char help[160];
  std::snprintf(help, sizeof help, replay_text_for(gs, ReplayText::kMenuHelp), key(kKeyShot), key(kKeyBomb),
                key(kKeySlow), key(kKeySkip));
  font_draw_text(40, 440, help, white(), font);
  if (s.editing == kFallPicker) return draw_fall_picker(gs, m.rows[s.cursor - 1].replay);
  if (s.editing == 0) return;
  gfx_box(120, 180, 520, 290, gfx_rgb(0, 0, 0), 1);
  font_draw_text(140, 200, replay_text_for(gs, s.editing == 1 ? ReplayText::kAskKeep : ReplayText::kAskDelete), white(),
                 font);
  font_draw_text(240, 250, ui_text(gs, UiText::kYes), s.side == 1 ? yellow() : grey(), gs.assets.font[8]);
  font_draw_text(360, 250, ui_text(gs, UiText::kNo), s.side == 2 ? yellow() : grey(), gs.assets.font[8]);
}
