// A slowed practice run steps 45 or 30 game frames a second. The main loop
// still draws and paces 60 frames a second; on the passes between two game
// frames it shows the last one again, so the game's rules, the pacing and
// the music are those of a run at full speed.
#pragma once

#include <cstdint>

struct GameState;

// The speed the game runs at now, in percent: a practice run's own while it
// is played; 100 otherwise, and while a replay is watched at its own speeds.
int32_t run_speed(const GameState& gs);

struct SlowPace {
  int32_t credit = 0;  // hundredths of a game frame owed
};
// 1 when the coming drawn frame runs a game frame, 0 when it shows the last
// one again.
int slowed_passes(const GameState& gs, SlowPace& pace);
