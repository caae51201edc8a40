/*
 * Runs one frame of an enemy bullet: while phase is non-zero only its appear timer advances,
 * otherwise its behaviour runs and then the hit test. Graze and collision need a normal player, no
 * active bomb, a bullet that is not harmless and one within 64 pixels of the player; the off-field
 * removal needs none of these.
 */
#include "shooter/bullet_motion.h"

#include "app/game_state.h"
#include "maths/game_math.h"
#include "platform/platform.h"
#include "shooter/behaviours.h"
#include "shooter/bullet_pool.h"
#include "shooter/player.h"

void bullet_update(GameState& gs, Bullet& b) {
  if (b.phase != 0) {
    appear_step(gs, b);
  } else {
    behaviour_step(gs, b);
    hit_test(gs, b);
  }
}

void appear_step(GameState& gs, Bullet& b) {
  // The test comes before the count, so from a timer of 0 with phase_length 10 the timer reaches
  // 11 after 11 unfrozen frames and the phase ends on the next call.
  if (b.phase_timer > b.phase_length) {
    b.phase = 0;
    b.phase_timer = 0;
  }
  if (!frozen(gs) && b.phase != 0) b.phase_timer += 1;
}

void move_step(Bullet& b) {
  // A negative turn_rate needs a negative turn_limit: with turn_rate -0.1 and turn_limit 0.25 the
  // test turned >= 0.25 fails at once and the bullet never turns.
  if ((b.turn_rate >= 0 && b.turned <= b.turn_limit) || (b.turn_rate < 0 && b.turned >= b.turn_limit)) {
    b.angle += b.turn_rate;
    b.turned += b.turn_rate;
  }
  if ((b.accel >= 0 && b.speed <= b.speed_limit) || (b.accel < 0 && b.speed >= b.speed_limit)) {
    b.speed += b.accel;
  }
  b.x += game_math::cos(b.angle) * b.speed;
  b.y += game_math::sin(b.angle) * b.speed;
}

namespace {

void graze_and_collide(GameState& gs, Bullet& b) {
  const double dx = b.x - gs.player_x;
  const double dy = b.y - gs.player_y;
  const double d2 = dx * dx + dy * dy;
  if (b.grazed == 0) {
    const double reach = b.graze_radius + gs.player_graze_radius;
    if (reach * reach > d2) {
      snd_play(gs.assets.se[se_graze], kPlayBackground, 1);
      gs.graze += 1;
      gs.point_value += 20;
      if (gs.point_value > 50000) gs.point_value = 50000;
      b.grazed += 1;
    }
  }
  bool hit = false;
  if (b.shape == 0) {
    const double reach = b.hit_radius + gs.player_hit_radius;
    hit = reach * reach > d2;
  } else if (b.shape == 2) {
    // A bar ignores hit_radius and uses a fixed 30 by 8 box around the bullet; any shape other
    // than 0 or 2 never hits.
    hit = b.y - 4 < gs.player_y && gs.player_y < b.y + 4 && b.x - 15 < gs.player_x && gs.player_x < b.x + 15;
  }
  if (hit) player_hit(gs);
}

}  // namespace

void hit_test(GameState& gs, Bullet& b) {
  if (gs.player_state == kPlayerNormal && gs.bomb_active == 0 && b.harmless == 0 &&
      gs.player_x - 64 < b.x && b.x < gs.player_x + 64 && gs.player_y - 64 < b.y && b.y < gs.player_y + 64) {
    graze_and_collide(gs, b);
  }
  if (b.edge_mode != 2 && (b.x < -48 || b.x > 496 || b.y < -64 || b.y > 544)) delete_bullet(gs, b.id);
}
