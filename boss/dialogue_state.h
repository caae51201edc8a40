// Progress of a dialogue scene before or after the fight.
#pragma once

#include <cstdint>

struct DialogueState {
  int32_t talking = 0;  // 1 while the dialogue owns the frame: no shots, no bombs
};
