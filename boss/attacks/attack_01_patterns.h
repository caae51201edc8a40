// The closing card's pattern on each difficulty: one step of phase 3 after
// its two quiet seconds. f is the frame at the start of the step (the step
// has already counted it); stage as closing_card_stage gives it.
#pragma once

#include <cstdint>

struct GameState;
struct BossSlot;

void closing_easy(GameState& gs, BossSlot& b, const double* P, int32_t f, int32_t stage);
void closing_normal(GameState& gs, BossSlot& b, const double* P, int32_t f, int32_t stage);
void closing_hard(GameState& gs, BossSlot& b, int32_t f);
void closing_lunatic(GameState& gs, BossSlot& b, int32_t f, int32_t stage);
