// Replays around the main loop: every run that ends is kept as a replay, and
// a kept one can be watched. A run begins at its set-up pass, where its seed
// is drawn from the session's generator (or taken from the watched replay),
// and ends at the pass that leaves the game scene through the game: cleared,
// game over, or left from a menu. A run cut off by closing the window is not kept.
#pragma once

#include <cstdint>
#include <string>

#include "app/game_state.h"
#include "app/replay_file.h"
#include "platform/platform.h"

// The game as a watched replay stood after one of its passes: where a jump
// back lands and plays on from.
struct ReplaySnapshot {
  int64_t frame;
  int32_t attack;  // the boss's attack number
  bool attack_start;
  uint32_t held;
  size_t next_input, next_check;
  ReplayResult last_seen;
  RandState rand;
  GameState state;
};

inline constexpr int64_t kSnapshotEvery = 600;  // frames between snapshots within an attack

struct ReplaySession {
  std::string folder = kReplayFolder;  // where ended runs are kept
  Replay replay;                   // the run being recorded or watched
  bool recording = false;
  bool watching = false;
  bool from_menu = false;  // chosen in the replay menu, which its end returns to
  std::string watched_file;  // for messages
  int64_t frame = -1;        // frame of the run's last pass; -1 before its set-up
  uint32_t held = 0;         // buttons held at that frame
  size_t next_input = 0, next_check = 0;
  ReplayResult last_seen;  // the run as the last pass in the game left it

  // Watching: the speed, pausing, and jumps between attacks.
  int32_t speed = 1;
  bool paused = false, step = false;
  bool seeking = false;     // playing on undrawn to the next attack's start
  int64_t seek_frame = -1;  // playing on undrawn to this frame
  int32_t last_attack = -1;
  uint32_t buttons_before = 0;  // the player's buttons at the last look, for presses
  bool keys_seen = false;       // a button held as the watching starts is no press
  // Sized when the watching starts, so that taking one never allocates.
  std::vector<ReplaySnapshot> snapshots;
};

// Readies `gs` for watching `replay` at `speed`: the run it was, its table
// toggles and button counters; the save files are not written until the
// watching ends.
void start_watching(ReplaySession& s, GameState& gs, const Replay& replay, const std::string& file, int32_t speed = 1);

// The player's buttons while watching, with `held` a bit per KeyButton held
// now: shot pauses and goes on, bomb steps one frame (pausing first), up and
// down change the speed, left jumps back to the start of the attack (or the
// one before, in its first second), right on to the next attack, and pause
// leaves the watching.
void watch_buttons(ReplaySession& s, GameState& gs, uint32_t held);
// Game frames to run for the coming drawn frame: the speed, 0 while paused,
// 1 for a step, a batch while seeking. Only the last of them is drawn.
int watch_passes(ReplaySession& s);
// Back to the start of the attack before the one at `frame`: the snapshot
// restored, the watching goes on from it. Right: on to the next attack.
void jump_back(ReplaySession& s, GameState& gs);
void jump_on(ReplaySession& s, GameState& gs);

// The watching goes on from `frame`: from the last snapshot before it when
// it lies behind, then played on undrawn up to it.
void seek_to_frame(ReplaySession& s, GameState& gs, int64_t frame);
// Seconds before a lost cushion a watch of it begins.
inline constexpr int64_t kWatchBeforeFall = 3;
// Seeks to kWatchBeforeFall s before the replay's lost cushion number `k`
// (from 1); false when it has fewer.
bool watch_before_fall(ReplaySession& s, GameState& gs, int32_t k);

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

// Leaves a watched run (Escape, its end, or a mismatch told by `message`) for
// the replay menu it was chosen in, or else for the title.
void stop_watching(ReplaySession& s, GameState& gs, const std::string& message = "");
