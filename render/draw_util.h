// Small helpers every drawing routine of a game frame shares.
#pragma once

#include <cstdint>

#include "platform/platform.h"

struct GameState;
struct BossSlot;

// Each layer leaves blend none, full brightness and nearest filtering behind it.
inline void restore_draw_state() {
  gfx_set_blend(kBlendNone, 255);
  gfx_set_bright(255, 255, 255);
  gfx_set_filter(0);
}

// Positions are doubles; drawing truncates them toward zero.
inline int px(double v) { return static_cast<int>(v); }

// The boss slot shown now (slot 0, all zeros, when none is).
BossSlot& shown_boss(GameState& gs);
// The boss is up: a slot is shown and its fight is not over.
bool boss_up(const GameState& gs);
// The attack number of the shown slot (0 when none is shown).
int32_t shown_attack_no(const GameState& gs);
