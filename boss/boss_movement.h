// How the boss moves: a glide to a point in a set number of frames, a coast
// in one direction that brakes to a stop, and a wander that picks the
// coast's direction from where the boss stands against the player.
#pragma once

#include <cstdint>

struct GameState;
struct BossSlot;

// Glides by (dx, dy) over n frames: the boss stands on the target on the
// (n + 1)-th call, which ends the move (move_state 2). A beaten boss (hp 0
// or less once its attack has begun) stops at once with move_state 0.
// Returns hp.
int32_t boss_move_by(GameState& gs, BossSlot& b, double n, double dx, double dy);
// Coasts at `speed` along `angle_deg`: 30 frames at full speed, then 0.05
// slower every frame until it stops (move_state 2; 0 when beaten).
void boss_move_dir(GameState& gs, BossSlot& b, double speed, double angle_deg);
// A coast in a random direction that keeps the boss near the player and in
// the upper field; once a coast runs, further calls only continue it.
void boss_wander(GameState& gs, BossSlot& b, double speed);

inline double square(double v) { return v * v; }
