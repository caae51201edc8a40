#include "boss/boss_movement.h"

#include <cmath>

#include "app/game_state.h"
#include "maths/game_math.h"
#include "platform/platform.h"
#include "shooter/bullet_pool.h"

namespace {

// hp is 0 until the attack begins, so a boss that glides in before its
// attack starts is not beaten yet.
bool beaten(const BossSlot& b) { return b.begun > 0 && b.hp <= 0; }

// The end of every move: the boss faces front and can be hit again.
void stop_moving(BossSlot& b) {
  b.move_t = 0;
  b.move_state = beaten(b) ? 0 : 2;
  b.facing_left = 0;
  b.pose = 0;
  b.invulnerable = 0;
}

}  // namespace

int32_t boss_move_by(GameState& gs, BossSlot& b, double n, double dx, double dy) {
  if (b.move_state == 0) {
    b.move_t = 0;
    b.move_state = 1;
    b.move_from_x = b.x;
    b.move_from_y = b.y;
    b.move_to_x = b.x + dx;
    b.move_to_y = b.y + dy;
    if (dx < 0) b.facing_left = 1;
    if (dx != 0) b.pose = 2;
  }
  if (!frozen(gs)) {
    b.x = b.move_from_x + (b.move_to_x - b.move_from_x) * b.move_t;
    b.y = b.move_from_y + (b.move_to_y - b.move_from_y) * b.move_t;
    // Counted in whole steps: summing 1/n would drift past 1 (or stay short
    // of it) after n calls and stop the glide a step early or late.
    b.move_t = (std::round(b.move_t * n) + 1) / n;
  }
  // Past 1 means the call that placed the boss on the target has run.
  if (b.move_t > 1 || beaten(b)) {
    stop_moving(b);
  }
  return b.hp;
}

void boss_move_dir(GameState& gs, BossSlot& b, double speed, double angle_deg) {
  const double a = angle_deg;
  if (b.move_state == 0) {
    b.move_t = 0;
    b.move_state = 1;
    b.move_speed = speed;
    b.move_angle = a;
    if ((a > 90 && a < 270) || (a > -270 && a < -90)) b.facing_left = 1;
    if (a != 90 && a != 270 && a != -90 && a != -270) b.pose = 2;
  }
  if (frozen(gs)) return;
  const double rad = b.move_angle * kDegToRad;
  b.x += game_math::cos(rad) * b.move_speed;
  b.y += game_math::sin(rad) * b.move_speed;
  b.move_t += 1;
  if (b.move_t >= 30) b.move_speed -= 0.05;
  if (b.move_speed <= 0 || beaten(b)) {
    stop_moving(b);
    b.move_speed = 0;
    b.move_angle = 0;
  }
}

void boss_wander(GameState& gs, BossSlot& b, double speed) {
  double a = 0;
  if (b.move_state == 0) {
    const double px = gs.player_x;
    const bool high = b.y < 128;
    if ((b.x < px - 60 && b.x < 288) || b.x <= 128) {
      a = high ? sys_rand(90) : sys_rand(90) - 90;  // to the right
    } else if ((b.x > px + 60 && b.x > 128) || b.x >= 288) {
      a = high ? sys_rand(90) + 90 : sys_rand(90) + 180;  // to the left
    } else {
      a = high ? sys_rand(180) : sys_rand(180) + 180;
    }
  }
  boss_move_dir(gs, b, speed, a);
}
