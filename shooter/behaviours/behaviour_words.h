// The small vocabulary every bullet behaviour is written in: move, leave,
// the edge, rand, diff, clock + 1, and the spawn calls with plain tint.
#pragma once

#include <cstdint>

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

// Cell `cell` of the bullet sheet shotNN (NN = `sheet`, 1..23), and of the cushion sheet.
int32_t shot_image(const GameState& gs, int sheet, int cell);
int32_t zabuton_image(const GameState& gs, int cell);

// The vanish mark of a bullet that bursts in place.
void burst_mark(GameState& gs, const Bullet& b);

// The boss on screen (slot 0, all zero, when none is).
const BossSlot& boss(const GameState& gs);

// Everything a behaviour's spawn call passes besides position and angles,
// always with tint 255, 255, 255. Angles and rates are degrees.
struct SpawnArgs {
  int32_t image = 0;
  int32_t blend = 0;
  int32_t spins = 0;
  int32_t spin_rate = 0;
  int32_t behaviour = 0;
  int32_t param = 0;
  int32_t vanish_colour = 0;
  double speed = 0;
  double speed_limit = 0;
  double turn_limit = 0;
  double phase_length = 0;
  double turn_rate = 0;
  double accel = 0;
  double edge_mode = 0;
  double radius = 0;
};

Bullet* spawn_one(GameState& gs, const SpawnArgs& a, double x, double y, double angle);
void spawn_fan(GameState& gs, const SpawnArgs& a, int32_t count, double x, double y, double first_angle, double spread);
void spawn_ring(GameState& gs, const SpawnArgs& a, int32_t count, double x, double y, double first_angle, double spread,
                double ring_radius);
