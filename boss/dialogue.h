// Dialogue scenes before and after the fight.
#pragma once

#include <cstdint>

struct AssetSlots;

// Takes the portraits of a game set-up (entries without a portrait hold 0).
void dialogue_set_portraits(AssetSlots& a, const int32_t boss[8], const int32_t player[8]);
