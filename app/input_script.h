// Scripted input for tests and recordings: which logical buttons are held
// from which pass on. Text, one entry a line, '#' starts a comment:
//   seed N                (optional, first entry only)
//   FRAME [BUTTON ...]    from pass FRAME (0-based, increasing) exactly these are held
// Buttons: up down left right shot bomb slow skip pause, and screenshot.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

struct InputState;

enum LogicalButton : int {
  kButtonUp, kButtonDown, kButtonLeft, kButtonRight, kButtonShot,
  kButtonBomb, kButtonSlow, kButtonSkip, kButtonPause, kButtonCount,
};
// The screenshot key can be named too; it is no button of the game.
inline constexpr int kButtonScreenshot = kButtonCount;
inline constexpr int kScriptButtonCount = kButtonCount + 1;
inline constexpr uint32_t kGameButtons = (1u << kButtonCount) - 1;

struct InputScript {
  struct Entry {
    int64_t frame;
    uint32_t held;  // bit per LogicalButton
  };
  bool has_seed = false;
  uint64_t seed = 0;
  std::vector<Entry> entries;
  size_t next = 0;       // first entry not yet reached
  uint32_t current = 0;  // buttons held at the last pass asked for
};

// Parses the text; on failure returns false with "FILE:LINE: reason" in error.
bool parse_input_script(const std::string& text, const std::string& file_name, InputScript& out, std::string& error);
bool load_input_script(const std::string& path, InputScript& out, std::string& error);
inline constexpr size_t kMaxTextFileBytes = size_t{1} << 26;

// The whole of a file of at most max_bytes; false with "FILE: reason" in
// error, where `what` names the kind of file ("input script").
// " (not a regular file)" for a pipe, a device or a folder there, else "".
std::string not_regular_note(const std::string& path);
bool read_text_file(const std::string& path, const char* what, size_t max_bytes, std::string& text, std::string& error);

// Shared by the input scripts and the replays.
// A decimal number of at most 19 digits in [min, max], nothing else.
bool parse_whole_number(const std::string& word, int64_t min, int64_t max, int64_t& out);
// Text of one entry a line, '#' starting a comment: calls `entry` with the
// first word and the rest of every line that has a word, and stops at the
// first line it finds wrong ("" means right), with "FILE:LINE: why" in error.
using EntryReader = std::function<std::string(const std::string& first, std::istringstream& rest)>;
bool read_entries(const std::string& text, const std::string& file_name, std::string& error, const EntryReader& entry);
// A "FRAME [BUTTON ...]" line after the entries so far, naming the first
// `button_count` buttons (the game's, or those and the screenshot key); ""
// or what is wrong.
std::string read_button_entry(const std::string& first, std::istream& rest, std::vector<InputScript::Entry>& entries,
                              int button_count);
// The names of the held buttons, each after a space.
std::string button_list(uint32_t held);

// Buttons held at `pass`; passes must be asked for in increasing order.
uint32_t script_buttons_at(InputScript& script, int64_t pass);

// The logical buttons the sampled counters show as held, with the screenshot key.
uint32_t held_buttons(const InputState& in);
// How long each logical button has been held, in LogicalButton order; and
// the same counters put back as the keyboard's, as a script drives them.
void button_holds(const InputState& in, int32_t (&holds)[kButtonCount]);
void set_button_holds(InputState& in, const int32_t (&holds)[kButtonCount]);

// Writes the seed, then a line at every change of the held buttons.
struct InputRecorder {
  std::FILE* file = nullptr;
  uint32_t last = 0;
};
bool recorder_open(InputRecorder& r, const std::string& path, uint64_t seed);
void recorder_pass(InputRecorder& r, int64_t pass, uint32_t held);
// false when some of the recording could not be written.
bool recorder_close(InputRecorder& r);
