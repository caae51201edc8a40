/*
 * Small helpers shared by the behaviour steps: motion along a heading, removal by moving off the
 * field, the border test, random draws, and plain access to the difficulty, the bullet clock and
 * the boss on screen.
 */
#include "shooter/behaviours/behaviour_words.h"

#include "app/game_state.h"
#include "maths/game_math.h"
#include "platform/platform.h"
#include "shooter/bullet_pool.h"

void move(Bullet& b) { move_along(b, b.angle, b.speed); }

void move_along(Bullet& b, double heading, double distance) {
  b.x += game_math::cos(heading) * distance;
  b.y += game_math::sin(heading) * distance;
}

void leave(Bullet& b) {
  b.x = 999;
  b.y = 999;
}

void leave_x(Bullet& b) { b.x = 999; }

// Pixel bounds of the playfield. The 999 that leave writes is past every one of them.
bool at_edge(const Bullet& b) { return b.x <= 32 || b.y <= 16 || b.x >= 416 || b.y >= 464; }

int32_t rand_upto(int32_t n) { return sys_rand(n); }

int32_t diff(const GameState& gs) { return gs.difficulty; }

// static_cast truncates toward zero, so 5.7 becomes 5 and -1.5 becomes -1.
int64_t whole(double v) { return static_cast<int64_t>(v); }

void clock_plus_one(Bullet& b) { b.clock += 1; }

void shaken_move(Bullet& b, double d) {
  move(b);
  // A clock of 6.3 reads as frame 6, which is 2 mod 4, so the bullet steps back along the diagonal
  // by d.
  switch (whole(b.clock) % 4) {
    case 0:
      b.x += d;
      b.y += d;
      break;
    case 2:
      b.x -= d;
      b.y -= d;
      break;
    default:
      break;
  }
}

void play(const GameState& gs, int se_slot) { snd_play(gs.assets.se[se_slot], kPlayBackground, 1); }

void burst_mark(GameState& gs, const Bullet& b) {
  spawn_effect(gs, static_cast<int32_t>(b.x), static_cast<int32_t>(b.y), 0, gs.assets.img_bullet_d, 0, b.vanish_colour);
}

const BossSlot& boss(const GameState& gs) { return gs.boss_slots[gs.active_slot]; }
