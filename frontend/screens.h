// The menu screens of the front end. Each has an input handler, run first
// in its frame, and a drawing step, run after the backdrop and the title
// overlay (front_end_frame calls them by menu_screen).
#pragma once

#include <cstdint>
#include <string>

struct GameState;
struct ReplayRow;

// Values of MenuState::menu_screen.
enum MenuScreen : int32_t {
  kMenuMain = 1,
  kMenuDifficulty = 2,
  kMenuRecords = 3,
  kMenuSettings = 4,
  kMenuQuitting = 5,
  kMenuCharacter = 6,
  kMenuStarting = 7,
  kMenuPractice = 8,
  kMenuReplays = 9,
  kMenuResults = 10,
  kMenuPracticeSetup = 11,
};

void main_menu_input(GameState& gs);
void draw_main_menu(const GameState& gs);

void difficulty_select_input(GameState& gs);
void draw_difficulty_select(const GameState& gs);

void character_select_input(GameState& gs);
void draw_character_select(const GameState& gs);

void spell_practice_input(GameState& gs);
void draw_spell_practice(const GameState& gs);

// The set-up page of the attack chosen on the practice list
// (gs.practice_attack, difficulty and character set), on its last set-up.
void open_practice_setup(GameState& gs);
void practice_setup_input(GameState& gs);
void draw_practice_setup(const GameState& gs);

void records_input(GameState& gs);
void draw_records(const GameState& gs);

void replay_menu_input(GameState& gs);
void draw_replay_menu(const GameState& gs);
// Opens the replay menu on the kept replays (read again), showing `message`,
// the cursor on the row of `file` when it is one of them.
void open_replay_menu(GameState& gs, const std::string& message = "", const std::string& file = "");
// Where the replay menu looks (kReplayFolder unless changed).
void set_replay_folder(const std::string& folder);
// What the replay menu shows for a kept replay: when, the run, how it ended,
// the score and the length, or for a damaged file its name and why.
std::string replay_row_line(const GameState& gs, const ReplayRow& row);
// A row as the list shows it, in `font` within `room` pixels: whole, or cut
// after its last word that fits with "…", the rest ("… " and the words cut
// off) shown under the list while the row is chosen.
struct ShownRow {
  std::string text;
  std::string rest;  // "" for a whole row
};
ShownRow fit_replay_row(const std::string& line, int font, int room);
// The room of the replay menu's rows, in its gothic font (font 10).
inline constexpr int kReplayRowRoom = 560;
// Rows in the replay menu as last opened.
int replay_menu_rows();
// The replay menu shows a message (a failed keep or delete, a damaged file,
// a watch that no longer matched).
bool replay_menu_has_message();
// The replay the player chose to watch, once, and the lost cushion (from 1)
// to watch it from 3 s before; 0 to watch it from its start.
bool take_watch_request(std::string& path, int32_t& fall);

// After a story clear, before the main menu.
void results_input(GameState& gs);
void draw_results(const GameState& gs);
// Shows the cleared run's results (taken in gs.clear_summary) next.
void open_results_screen(GameState& gs);

void settings_input(GameState& gs);
void draw_settings(const GameState& gs);

// The player character (0 = A, 1 = B) and its hit, graze and item-magnet
// radii, as a story run or a practice run starts with them.
void choose_player_character(GameState& gs, int character);
