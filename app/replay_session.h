// Replays around the main loop: every run that ends is kept as a replay, and
// a kept one can be watched. A run begins at its set-up pass, where its seed
// is drawn from the session's generator (or taken from the watched replay),
// and ends at the pass that leaves the game scene through the game: cleared,
// game over, or left from a menu. A run cut off by closing the window is not kept.
#pragma once

#include <cstdint>
#include <string>

#include "app/replay_file.h"

struct GameState;

struct ReplaySession {
  std::string folder = "replays";  // where ended runs are kept
  Replay replay;                   // the run being recorded or watched
  bool recording = false;
  bool watching = false;
  std::string watched_file;  // for messages
  int64_t frame = -1;        // frame of the run's last pass; -1 before its set-up
  uint32_t held = 0;         // buttons held at that frame
  size_t next_input = 0, next_check = 0;
};

// Readies `gs` for watching `replay`: the run it was, its table toggles and
// button counters; the save files are not written until the watching ends.
void start_watching(ReplaySession& s, GameState& gs, const Replay& replay, const std::string& file);

// Before a pass. At a run's set-up, seeds the generator for the run.
void replay_before_pass(ReplaySession& s, GameState& gs);
// The buttons a watched run holds at the coming pass.
uint32_t watched_buttons(ReplaySession& s);

enum class ReplayStep { kGoOn, kKept, kKeepFailed, kWatchEnded, kMismatch };
// After a pass that held `held`: records the run, or checks the watched one.
// kKept and kKeepFailed tell what became of a run that ended, with the path
// or the reason in `message`; kMismatch names the frame the watched run no
// longer matches at. A watched run that ends returns to the title (kWatchEnded).
ReplayStep replay_after_pass(ReplaySession& s, GameState& gs, uint32_t held, std::string& message);

// Leaves a watched run for the title (Escape, or its end).
void stop_watching(ReplaySession& s, GameState& gs);
