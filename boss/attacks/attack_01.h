// The closing card escalates in stages: by the boss's remaining hit points,
// and a final stage for the last 30 seconds whatever they are.
#pragma once

#include <cstdint>

inline constexpr int32_t kFinalStage = 5;

// 1 to 4 by hit points (4500, 3000 and 1500 begin stages 2, 3 and 4 below
// them), kFinalStage once fewer than 30 seconds are left.
int32_t closing_card_stage(int32_t hp, int32_t time_left);
