// The encounter director's own state.
#pragma once

#include <cstdint>

struct EncounterState {
  int32_t music_started = 0;  // the battle music has been started this run
};
