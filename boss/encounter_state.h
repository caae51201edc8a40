// The encounter director's own state; cleared at every game set-up.
#pragma once

#include <cstdint>

struct EncounterState {
  int32_t step = 0;
  int32_t hold = 0;           // while 1 the step does not advance by itself
  int32_t music_started = 0;  // the battle music has been started this run
  int32_t end_frames = 0;     // unpaused frames of a cleared story run's ending
};
