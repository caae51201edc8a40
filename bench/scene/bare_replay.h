// A frame's picture draws replayed with SDL alone: the same textures, the
// same state calls and the same copies that the game's drawing layer made.
#pragma once

#include <vector>

#include "platform/sdl/backend.h"

void replay_copies(SDL_Renderer* renderer, const std::vector<sdlbk::TracedCopy>& copies);

// Texture changes from one copy to the next, and state calls made.
struct TraceCounts {
  size_t copies = 0, texture_switches = 0, state_calls = 0;
};
TraceCounts count_trace(const std::vector<sdlbk::TracedCopy>& copies);
