// What the game shows of a replay being watched: the label, the speed and
// whether it is paused. Kept out of the check value and of the snapshots.
#pragma once

#include <cstdint>

struct ReplayView {
  int32_t watching = 0;
  int32_t speed = 1;  // game frames a drawn frame: 1, 2, 4 or 8
  int32_t paused = 0;
  int64_t frame = 0;  // game frames watched, counted from the run's set-up
};

struct GameState;
// The "REPLAY" label, the speed and the keys over the game frame, while watching.
void draw_replay_view(const GameState& gs);
