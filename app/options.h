// Command-line options for testing, recording and screenshots. With none,
// the game runs exactly as a player starts it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shooter/practice_setup.h"

// A run to start at once, skipping the loading screen and the menus.
struct StartChoice {
  bool set = false;
  int32_t practice_mode = 0;
  int32_t practice_attack = 0;
  int32_t difficulty = 1;
  int32_t character = 0;
  int32_t story_first_attack = 18;  // below 18 the attacks before it count as done
  PracticeSetup setup = {};         // practice only
};

struct Options {
  int windowed = -1;      // -1: ask the player at start-up
  int language = -1;      // for this session only; -1: the player's own (Options.cfg)
  int64_t frames = -1;    // end after this many passes; -1: no limit
  bool fast = false;      // pace without sleeping
  bool no_draw = false;   // run every scene without drawing or presenting a picture
  bool invincible = false;
  bool help = false;      // print the usage and end
  bool has_seed = false;
  uint64_t seed = 0;
  std::string input_file;
  std::string record_file;
  std::string dump_file;
  std::string luminance_file;  // a line for every pass: attack, bullets, the playfield's brightness
  struct PassRange {
    int64_t first, last;
  };
  std::vector<PassRange> draw_passes;  // when given, only these passes are drawn
  std::string replay_file;  // a kept run to watch
  std::string data_dir;     // the folder for the save files and ours beside them; "" to choose it
  int32_t speed = 1;        // game frames a drawn frame while watching it
  int32_t from_fall = 0;    // with a replay: watch from 3 s before its lost cushion number N (from 1)
  StartChoice start;
  bool start_replays = false;  // --start replays: the replay menu
  int32_t start_guide = 0;     // --start guide:N: page N of the guide (1..8)
  struct Screenshot {
    int64_t pass;
    std::string file;
  };
  std::vector<Screenshot> screenshots;
};

// "story:D:C[:N]" or "practice:A:D:C", as --start takes it (N and A an attack
// or a card's "No.M"); "" when the text names a run the game can make, else
// what is wrong with it.
std::string read_start(const std::string& text, StartChoice& out);
// The same run written back in that notation.
std::string start_text(const StartChoice& choice);

// Whether pass `pass` is drawn and presented (--no-draw, --draw-passes).
bool draws_pass(const Options& options, int64_t pass);

// false with a message naming the bad option.
bool parse_options(int argc, const char* const* argv, Options& out, std::string& error);

extern const char* const kUsage;
