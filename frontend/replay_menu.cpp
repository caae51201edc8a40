// Screen 9: the kept replays, newest first, ten rows at a time. Deciding on
// a row watches it; slow asks to keep it out of the rotation, skip to delete
// it, each with a yes/no question (editing 1 or 2, side 1 yes, 2 no).
// The rows live beside GameState, not in it: they are built from the folder
// when the screen opens, and the state a watched replay copies stays small.
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "app/game_state.h"
#include "app/replay_list.h"
#include "app/replay_texts.h"
#include "app/ui_texts.h"
#include "frontend/controls_page.h"
#include "frontend/menu_draw.h"
#include "frontend/menu_input.h"
#include "frontend/screens.h"
#include "platform/platform.h"
#include "save/save_layout.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRowsShown = 10;

struct ReplayMenu {
  std::string folder = kReplayFolder;
  std::vector<ReplayRow> rows;
  std::vector<std::string> lines;  // what each row shows, made once per opening
  std::string message;             // the outcome of the last keep, delete or watch
  std::string watch_request;       // the path to watch, for the main loop to take
};

ReplayMenu& menu() {
  static ReplayMenu m;
  return m;
}

std::string format(const GameState& gs, ReplayText text, long long value) {
  char buffer[160];
  std::snprintf(buffer, sizeof buffer, replay_text_for(gs, text), value);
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
    const int number = card_list_number(r.run.practice_attack, r.run.difficulty);
    line += ' ';
    line += number > 0 ? format(gs, ReplayText::kCardFormat, number)
                       : format(gs, ReplayText::kAttackFormat, r.run.practice_attack);
  }
  static constexpr ReplayText kEndings[] = {ReplayText::kCleared, ReplayText::kCleared, ReplayText::kLost,
                                            ReplayText::kLeft};
  if (r.result.ending != RunEnding::kUnknown) {
    // A cleared run reached every attack: its ending says so alone.
    line += "  " + std::string(replay_text_for(gs, kEndings[static_cast<int>(r.result.ending)]));
    if (r.result.ending != RunEnding::kCleared) line.append(" ").append(format(gs, ReplayText::kAttackFormat, r.result.attack));
    line.append("  ").append(format(gs, ReplayText::kScoreFormat, r.result.score));
  }
  const int64_t seconds = r.frames / 60;
  char length[32];
  std::snprintf(length, sizeof length, "  %lld:%02lld", static_cast<long long>(seconds / 60),
                static_cast<long long>(seconds % 60));
  return line + length;
}

namespace {

void rebuild(GameState& gs) {
  ReplayMenu& m = menu();
  m.rows = list_replays(m.folder);
  m.lines.clear();
  for (const ReplayRow& row : m.rows) m.lines.push_back(replay_row_line(gs, row));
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

}  // namespace

void set_replay_folder(const std::string& folder) { menu().folder = folder; }

void open_replay_menu(GameState& gs, const std::string& message) {
  gs.menu.menu_screen = kMenuReplays;
  gs.menu.editing = 0;
  menu().message = message;
  rebuild(gs);
}

int replay_menu_rows() { return static_cast<int>(menu().rows.size()); }

bool take_watch_request(std::string& path) {
  std::string& request = menu().watch_request;
  if (request.empty()) return false;
  path.swap(request);
  request.clear();
  return true;
}

void replay_menu_input(GameState& gs) {
  MenuState& s = gs.menu;
  ReplayMenu& m = menu();
  advance_menu_locks(s);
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
  for (int i = top; i < count && i < top + kRowsShown; ++i) {
    const bool current = i + 1 == s.cursor;
    const uint32_t colour = m.rows[i].damage.fault != ReplayFault::kNone ? grey() : current ? yellow() : white();
    // A long row is set smaller rather than running off the screen's right edge.
    const int x = current ? 30 : 40;
    font_draw_text(x, 100 + 28 * (i - top), m.lines[i].c_str(), colour,
                   gothic_font_fitting(gs.assets, m.lines[i].c_str(), kScreenW - 10 - x));
  }
  if (!m.message.empty()) font_draw_text(40, 400, m.message.c_str(), light_cyan(), font);
  const auto key = [&](int button) { return player_button_name(gs, button); };
  char help[160];
  std::snprintf(help, sizeof help, replay_text_for(gs, ReplayText::kMenuHelp), key(kKeyShot), key(kKeyBomb),
                key(kKeySlow), key(kKeySkip));
  font_draw_text(40, 440, help, white(), font);
  if (s.editing == 0) return;
  gfx_box(120, 180, 520, 290, gfx_rgb(0, 0, 0), 1);
  font_draw_text(140, 200, replay_text_for(gs, s.editing == 1 ? ReplayText::kAskKeep : ReplayText::kAskDelete), white(),
                 font);
  font_draw_text(240, 250, ui_text(gs, UiText::kYes), s.side == 1 ? yellow() : grey(), gs.assets.font[8]);
  font_draw_text(360, 250, ui_text(gs, UiText::kNo), s.side == 2 ? yellow() : grey(), gs.assets.font[8]);
}
