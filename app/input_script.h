// Scripted input for tests and recordings: which logical buttons are held
// from which pass on. Text, one entry a line, '#' starts a comment:
//   seed N                (optional, first entry only)
//   FRAME [BUTTON ...]    from pass FRAME (0-based, increasing) exactly these are held
// Buttons: up down left right shot bomb slow skip pause.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

struct InputState;

enum LogicalButton : int {
  kButtonUp, kButtonDown, kButtonLeft, kButtonRight, kButtonShot,
  kButtonBomb, kButtonSlow, kButtonSkip, kButtonPause, kButtonCount,
};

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
bool parse_input_script(const std::string& text, const std::string& file_name, InputScript& out,
                        std::string& error);
bool load_input_script(const std::string& path, InputScript& out, std::string& error);

// Buttons held at `pass`; passes must be asked for in increasing order.
uint32_t script_buttons_at(InputScript& script, int64_t pass);
// The keyboard picture of a set of held buttons: each button acts through its key.
void script_key_states(uint32_t held, uint8_t key_states[256]);

// The logical buttons the sampled counters show as held.
uint32_t held_buttons(const InputState& in);

// Writes the seed, then a line at every change of the held buttons.
struct InputRecorder {
  std::FILE* file = nullptr;
  uint32_t last = 0;
};
bool recorder_open(InputRecorder& r, const std::string& path, uint64_t seed);
void recorder_pass(InputRecorder& r, int64_t pass, uint32_t held);
// false when some of the recording could not be written.
bool recorder_close(InputRecorder& r);
