// What the results screen shows after a story clear. It is tallied through
// every run and taken as a story run is cleared; the game never reads it
// back and nothing of it is saved, so it has no part in how a run plays.
#pragma once

#include <cstdint>

struct GameState;

struct ClearSummary {
  // Tallied from the run's start.
  int32_t cards_met = 0;
  int32_t cards_captured = 0;
  int32_t play_frames_at_start = 0;
  int32_t best_at_start = 0;
  // Taken at the clear; `shown` is 1 from then until the results screen is left.
  int32_t shown = 0;
  int32_t score = 0;
  int32_t difficulty = 1;
  int32_t character = 0;
  int32_t lives = 0;  // cushions left beside the one in play
  int32_t bombs = 0;
  int32_t play_frames = 0;  // the run's unpaused frames
  int32_t new_best = 0;
};

// At the run's set-up, once its record has been read.
void start_clear_tally(GameState& gs);
// A story run has been cleared.
void take_clear_summary(GameState& gs);
