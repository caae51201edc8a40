// Bullets that wait for the attack's word: the boss's bullet_signal, the
// level of the circle, or the screen flash.
#include <algorithm>

#include "app/game_state.h"
#include "maths/game_math.h"
#include "shooter/behaviours/behaviour_keys.h"
#include "shooter/behaviours/behaviour_words.h"

namespace {

int32_t bullet_signal(const GameState& gs) { return boss(gs).bullet_signal; }

// The large bullet shrinks from double size to normal and then to half;
// the small one only grows. k runs 0..1 over ten frames in each stage.
void swell_size(Bullet& b, int32_t signal) {
  const bool large = b.speed_limit == 0;
  if (signal == 0) {
    b.scaled = 1;
    b.scale = large ? 2 : 0.5;
    b.graze_radius = large ? 15 : 3.75;
    b.hit_radius = large ? 30 : 7.5;
  } else if (signal == 1) {
    const double k = b.work[3] / 10;
    if (large) {
      b.scale = b.scale - (b.scale - 1) * k;
      b.graze_radius = 15 - 7.5 * k;
      b.hit_radius = 30 - 15 * k;
    } else {
      b.graze_radius = 3.75 * (1 + k);
      b.hit_radius = 7.5 * (1 + k);
    }
  } else if (signal == 2) {
    const double k = b.work[1] / 10;
    if (large) {
      b.scale = 1 - 0.5 * k;
      b.graze_radius = 7.5 - 3.75 * k;
      b.hit_radius = 15 - 7.5 * k;
    } else {
      b.scale = 1 + k;
      b.graze_radius = 7.5 * (1 + k);
      b.hit_radius = 15 * (1 + k);
    }
  }
}

}  // namespace

void speed_on_signal(GameState& gs, Bullet& b) {
  const int32_t signal = bullet_signal(gs);
  if (b.speed_limit > 3) {
    if (signal == 2 && b.speed <= b.speed_limit) b.speed += b.accel;
  } else if (signal < 1 && b.speed >= b.speed_limit) {
    b.speed += b.accel;
  }
  move(b);
}

void hold_and_release(GameState& gs, Bullet& b) {
  const int32_t needed = b.turn_limit == 0 ? 1 : 2;
  if (bullet_signal(gs) >= needed || b.work[0] == 1) {
    // Once released it keeps its full speed whatever the signal does later.
    b.speed = b.speed_limit;
    move(b);
    b.work[0] = 1;
  } else if (b.work[0] == 0) {
    if (b.speed >= 0) {
      b.speed += b.accel;
      move(b);
    } else {
      b.speed = 0;
    }
  }
}

void spinner(GameState& gs, Bullet& b) {
  const int32_t signal = bullet_signal(gs);
  if (signal == 0) {
    b.angle += b.turn_rate;
  } else {
    b.angle -= 8 * b.turn_rate;
  }
  const bool backward = b.speed_limit != 0 && signal != 0;
  move_along(b, b.angle, backward ? -b.speed : b.speed);
}

void wait_turn_launch(GameState& gs, Bullet& b) {
  b.pivot_draw = 1;
  if (b.work[0] == 0) {
    const int32_t signal = bullet_signal(gs);
    if (signal == 1) b.angle += b.turn_rate;
    if (signal == 2) b.work[0] = 1;
    return;
  }
  move(b);
  const int32_t d = diff(gs);
  if (d == 5) return;
  const double slow = d <= 3 ? 0.05 : 0.018;
  const double floor = d <= 2 ? 1.0 : 1.5;
  if (b.speed - slow > floor) b.speed -= slow;
}

void ghost_on_signal(GameState& gs, Bullet& b) {
  const int32_t signal = bullet_signal(gs);
  const bool ghost = (b.speed_limit != 0 && signal == 0) || (b.speed_limit == 0 && signal == 1);
  b.blend = ghost ? 1 : 2;
  b.harmless = ghost ? 1 : 0;
  move(b);
}

void swell_on_signal(GameState& gs, Bullet& b) {
  const int32_t signal = bullet_signal(gs);
  swell_size(b, signal);
  if (signal == 1 && b.work[3] < 10) b.work[3] += 1;
  if (signal == 2) {
    if (b.work[1] < 10) b.work[1] += 1;
    if (b.work[1] == 10) {
      b.work[2] += 1;
      // Exactly at 60, so a bullet that cannot leave the field bursts only once.
      if (b.work[2] == 60) {
        burst_mark(gs, b);
        leave_x(b);
      }
    }
  }
  if (b.speed > 0) b.speed += b.accel;
  if (b.speed > 0) move(b);
}

// The star of the hidden-boss card points the way the player is pushed.
void pinned_to_circle(GameState& gs, Bullet& b) {
  const double a = gs.push_angle * 0.017453293;
  b.x = 224 + 60 * game_math::cos(a);
  b.y = 240 + 60 * game_math::sin(a);
}

void sink_and_burst_with_flash(GameState& gs, Bullet& b) {
  const bool in_centre = 214 < b.x && b.x < 234 && 230 < b.y && b.y < 250;
  if (in_centre) {
    // speed_limit is the gauge's capacity; each bullet fills it once.
    if (gs.gauge_count < b.speed_limit && b.work[0] == 0) {
      gs.gauge_count += 1;
      b.work[0] = 1;
    }
  } else if (gs.flash_active == 0) {
    move(b);
    return;
  }
  if (gs.flash_active == 1) {
    burst_mark(gs, b);
    leave(b);
    b.edge_mode = 1;
  }
}

void cushion_splitting_on_signal(GameState& gs, Bullet& b) {
  if (gs.circle_state == 0) {
    if (b.speed > 0) {
      move(b);
      // Resting at 0 at once: a cushion released right after braking
      // past 0 must not creep backward.
      b.speed = std::max(b.speed + b.accel, 0.0);
    } else {
      b.speed = 0;
    }
    return;
  }
  constexpr double kQuarterTurn = 0.785398185;  // 45 degrees
  if (b.param == 0) move_along(b, b.angle, b.speed);
  if (b.param == 1) move_along(b, b.angle + kQuarterTurn, b.speed);
  if (b.param == 2) move_along(b, b.angle - kQuarterTurn, b.speed);
  b.speed += 0.05;
}

void gathering_bullet(GameState& gs, Bullet& b) {
  if (gs.circle_state != 1 && gs.circle_state != 2) {
    move(b);
    b.angle += b.turn_rate;
    return;
  }
  if (b.work[1] == 0) {
    b.work[2] = b.x;
    b.work[3] = b.y;
    b.work[1] = 1;
  }
  b.x = b.work[2] + (gs.circle_x - b.work[2]) * b.work[0];
  b.y = b.work[3] + (gs.circle_y - b.work[3]) * b.work[0];
  b.work[0] += 1.0 / 180;
  if (b.clock >= 180) {
    b.edge_mode = 0;
    leave(b);
  }
  clock_plus_one(b);
}
