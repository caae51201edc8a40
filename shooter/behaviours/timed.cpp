// Bullets that run on their own clock and course: plain motion, wobbles,
// zig-zags, falling bars, embers, a single bounce, hoppers, delayed starts
// and bullets with a lifetime.

#include "app/game_state.h"
#include "maths/game_math.h"
#include "platform/platform.h"
#include "shooter/behaviours/behaviour_keys.h"
#include "shooter/behaviours/behaviour_words.h"
#include "shooter/bullet_motion.h"

void plain_motion(GameState&, Bullet& b) { move_step(b); }

void wobble_rushing_near_boss(GameState& gs, Bullet& b) {
  b.x += game_math::cos(b.angle) * b.speed;
  b.y += game_math::sin(b.angle) * b.speed + game_math::sin(b.clock * 0.05);
  const BossSlot& at = boss(gs);
  const double dx = b.x - at.x;
  const double dy = b.y - at.y;
  const bool near_box = at.x - 100 < b.x && b.x < at.x + 100 && at.y - 100 < b.y && b.y < at.y + 100;
  if (near_box && dx * dx + dy * dy < 3600) shaken_move(b, 2 * b.hit_radius / 3);
  clock_plus_one(b);
}

void zig_zag(GameState& gs, Bullet& b) {
  // The clock runs 0..59: sway one way for the first half, back for the second.
  const double sign = whole(b.clock) < 30 ? 1 : -1;
  const double turn_back = b.turn_limit == 0 ? 1 : -1;
  if (b.work[0] == 0) {
    b.angle += sign * 0.087266465;
    // 30 and 15 are added to the radian angle as they stand.
    if (b.speed_limit > 0 && b.work[1] == 30) {
      b.work[0] = 1;
      b.angle += turn_back * 30;
    }
  } else if (b.work[0] == 1) {
    b.angle += sign * 0.069813172;
    if (diff(gs) >= 2 && b.speed_limit > 1 && b.work[1] == 60) {
      b.work[0] = 2;
      b.angle += turn_back * 15;
    }
  } else if (b.work[0] == 2) {
    b.angle += sign * 0.052359879;
  }
  move(b);
  clock_plus_one(b);
  b.work[1] += 1;
  if (b.clock >= 60) b.clock = 0;
}

void falling_bar(GameState& gs, Bullet& b) {
  b.shape = 2;
  if (b.clock == 1) {
    const int32_t n = diff(gs) <= 2 ? 3 : 5;
    b.work[0] = rand_upto(n) / 10.0 + 0.5;
    b.work[1] = rand_upto(n) / 10.0 + 0.5;
  }
  // speed_limit is a delay in frames; the sign of the drift is accel's parity.
  if (b.clock >= b.speed_limit) {
    const bool drifts_left = whole(b.accel) % 2 != 0;
    b.x += drifts_left ? -b.work[0] : b.work[0];
    b.y += b.work[1];
  }
  clock_plus_one(b);
}

void ember(GameState&, Bullet& b) {
  b.pivot_draw = 1;
  const double clock = b.clock;
  if (clock == 10) b.work[0] = rand_upto(60) + 60;
  if (b.speed > 0.5 && clock < 120) b.speed -= 0.08;
  if (clock > 90 && clock <= 150) {
    // Degrees and radians mixed as plain numbers: the turn it was tuned with.
    const double d = (b.work[0] - b.angle) / 60 / 50;
    b.angle += b.speed_limit == 0 ? d : -d;
  }
  if (clock > 150 && clock <= 190) b.speed += 0.015;
  move(b);
  clock_plus_one(b);
}

void one_bounce(GameState& gs, Bullet& b) {
  move(b);
  if (!at_edge(b) || b.work[0] != 0) return;
  play(gs, se_syan);
  b.images[0] = shot_image(gs, 19, 0);
  b.vanish_colour = 0;
  b.speed = rand_upto(5) / 10.0 + 0.5;
  b.edge_mode = 0;
  b.angle += (rand_upto(180) + 90) * 0.017453293;
  b.work[0] = 1;
}

void hopper(GameState& gs, Bullet& b) {
  if (whole(b.clock) % 45 == 0) {
    const int32_t hop = gs.assets.se[se_vun2];
    if (snd_is_playing(hop) != 1) play(gs, se_vun2);
    // Only whether these fields are zero matters: reach, axis and direction.
    const double d = (b.param == 0 ? 48 : 72) * (b.turn_limit == 0 ? 1 : -1);
    if (b.turn_rate == 0) {
      b.x += d;
    } else {
      b.y += d;
    }
  }
  move(b);
  if (b.speed < b.speed_limit) b.speed += 0.05;
  if (b.clock > (diff(gs) == 3 ? 180 : 90)) b.edge_mode = 0;
  clock_plus_one(b);
}

void delayed_start(GameState&, Bullet& b) {
  // The turn-limit argument, read back in degrees, is the delay in frames.
  if (b.clock > b.turn_limit * 57.29577951) {
    if (b.speed < b.speed_limit) b.speed += b.accel;
    move(b);
  }
  clock_plus_one(b);
}

void plain_with_lifetime(GameState&, Bullet& b) {
  move_step(b);
  if (b.clock >= 120) {
    b.edge_mode = 0;
    leave(b);
  }
  clock_plus_one(b);
}
