// Per-bullet behaviours: each live, active bullet runs the step of its
// behaviour key every unfrozen frame before its hit test.
#pragma once

#include <cstdint>

struct GameState;
struct Bullet;

inline constexpr int32_t kBehaviourKeys = 31;  // keys 0..30; any other key stands still

void behaviour_step(GameState& gs, Bullet& b);
