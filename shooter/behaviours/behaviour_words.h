// The small vocabulary every bullet behaviour is written in: move, leave,
// the edge, rand, diff, clock + 1, and the named bullet record and images.
#pragma once

#include <cstdint>

#include "shooter/bullet_spec.h"

struct GameState;
struct Bullet;
struct BossSlot;

// One step along `angle` at `speed`: no turning, no acceleration.
void move(Bullet& b);
// One step of `distance` along another heading (the bullet's angle stays).
void move_along(Bullet& b, double heading, double distance);

// Sends the bullet far off the field so the hit test that follows removes
// it at once, without a vanish mark. leave_x moves x alone.
void leave(Bullet& b);
void leave_x(Bullet& b);

// On or past the playfield border, tested after the frame's motion.
bool at_edge(const Bullet& b);

// An integer from 0 to n inclusive.
int32_t rand_upto(int32_t n);
int32_t diff(const GameState& gs);

// Truncated toward zero, as every whole-frame test of a clock reads it.
int64_t whole(double v);
void clock_plus_one(Bullet& b);

// Moves, then shakes along the diagonal by `d`: out on clock frames
// 0 mod 4, back on 2 mod 4, plain on the others.
void shaken_move(Bullet& b, double d);

void play(const GameState& gs, int se_slot);

// The vanish mark of a bullet that bursts in place.
void burst_mark(GameState& gs, const Bullet& b);

// The boss on screen (slot 0, all zero, when none is).
const BossSlot& boss(const GameState& gs);
