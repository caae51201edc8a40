// Bullets that grow into small patterns of their own: bursts, embers,
// seeds that flower, a sweeper along the walls and a cushion launcher.
// Random values are drawn in the order the spawn arguments are listed.
#include <initializer_list>

#include "app/game_state.h"
#include "maths/game_math.h"
#include "shooter/behaviours/behaviour_keys.h"
#include "shooter/behaviours/behaviour_words.h"

namespace {

// Fan of key 4 by difficulty 1..4; a bullet with speed_limit set fans out
// off its course, the other one along it.
struct BurstFan {
  // Bullet counts of the fan: count_off when the parent's speed_limit is nonzero, count_along
  // otherwise.
  int32_t count_off, count_along;
  double offset;  // degrees added to the course when speed_limit is set
  double speed;
  int32_t blend;
};
// Indexed by difficulty. Entry 0 is all zero, since burst_on_signal reads only 1..4. Difficulties
// 2 and 3 share the same fan.
constexpr BurstFan kBurstFans[5] = {
    {}, {2, 2, 90, 0.75, 1}, {4, 4, 45, 1, 1}, {4, 4, 45, 1, 1}, {3, 4, 60, 1, 2},
};

// Fires three key-28 cushions from the launcher at heading work[0], differing only in param 0, 1,
// 2. Once released, key 28 reads that param to go straight or 45 degrees to either side. Their
// brake (accel) is work[2], which cushion_launcher sets before the first call.
void launch_cushions(GameState& gs, const Bullet& b) {
  play(gs, se_shot1);
  BulletSpec cushion{.image = zabuton_image(gs, 2),
                    .blend = 2,
                    .spins = 1,
                    .spin_rate = 2,
                    .behaviour = 28,
                    .vanish_colour = 8,
                    .speed = 4,
                    .appear = 5,
                    .accel = b.work[2],
                    .edge_mode = 1,
                    .radius = 16};
  for (int32_t param = 0; param < 3; ++param) {
    cushion.param = param;
    spawn_one(gs, cushion, b.x, b.y, b.work[0]);
  }
}

// The weaker the boss, the sooner its cushions come to rest.
double cushion_brake(int32_t hp) {
  // For hp 5000 the brake is -0.07 per frame, so a cushion launched at speed 4 comes to rest after
  // about 57 frames.
  if (hp >= 6000) return -0.05;
  if (hp >= 4000) return -0.07;
  return -0.09;
}

// Draws one random base angle, stores it in work[1], and fires two fans always and three more
// while the boss's hp is under 2000. It then removes the launcher with leave.
void final_burst(GameState& gs, Bullet& b) {
  const double a = rand_upto(360);
  b.work[1] = a;
  struct Fan {
    int cell, vanish_colour;
    double speed, speed_limit, accel, offset;
  };
  // Each row holds the cell, vanish colour, speed, speed_limit, accel and the degree offset added
  // to the shared base angle.
  constexpr Fan kAlways[2] = {{21, 7, 0, 3, 0.075, 0}, {24, 8, 1, 0, 0, 4}};
  constexpr Fan kWhenWeak[3] = {{21, 7, 0, 3, 0.05, 4}, {24, 8, 2, 0, 0, 2}, {24, 8, 0.5, 0, 0, 6}};
  const auto fire = [&](const Fan& f) {
    const BulletSpec args{.image = shot_image(gs, 23, f.cell),
                         .blend = 2,
                         .vanish_colour = f.vanish_colour,
                         .speed = f.speed,
                         .speed_limit = f.speed_limit,
                         .appear = 15,
                         .accel = f.accel,
                         .radius = 4.5};
    // Every fan passes the same count and spread to spawn_fan, so the fans of one burst differ
    // only by their row's offset and motion.
    spawn_fan(gs, args, 45, b.x, b.y, a + f.offset, 360);
  };
  for (const Fan& f : kAlways) fire(f);
  if (boss(gs).hp < 2000) {
    for (const Fan& f : kWhenWeak) fire(f);
  }
  leave(b);
}

// Size of the chaser: reset at level 0; each new level restarts its clock
// (so seeds and rings pause) and it grows until its scale passes level + 2.
void chaser_size(GameState& gs, Bullet& b, int32_t level) {
  // Level 0 restores the starting size every frame, so the chaser stays at scale 2 until the first
  // level.
  if (level == 0) {
    b.scale = 2;
    b.graze_radius = 7.5;
    b.hit_radius = 15;
    return;
  }
  if (level < 1 || level > 4) return;
  // work[0] holds the last level reached, so the clock reset and sound happen once per level, and
  // only when levels rise one at a time. At level 3 with work[0] still 1, the test fails and
  // nothing resets.
  if (b.work[0] == level - 1) {
    b.clock = 0;
    b.work[0] = level;
    play(gs, se_kinoko);
  }
  // Grows by 1/120 of scale per frame while scale is at most level + 2. Starting at 2 on level 1,
  // it takes about 120 frames to pass 3, with the hit radius gaining about 15 meanwhile.
  if (b.scale <= level + 2) {
    b.scale += 1.0 / 120;
    b.graze_radius += 0.0625;
    b.hit_radius += 0.125;
  }
}

void sow_seeds(GameState& gs, Bullet& b, int32_t level) {
  // Sows level + 1 key-25 seeds at random points in a square whose side is twice the hit radius,
  // centred on the chaser. work[2] and work[1] hold each point only as scratch. Draws come in the
  // order x, y, colour, angle.
  for (int32_t i = 0; i < level + 1; ++i) {
    const double h = b.hit_radius;
    const int32_t spread = static_cast<int32_t>(whole(2 * h));
    b.work[2] = b.x - h + rand_upto(spread);
    b.work[1] = b.y - h + rand_upto(spread);
    const int32_t m = rand_upto(9);
    // m picks both the image cell and the vanish colour, so they match. The speed_limit of 240 is
    // the number of frames key 25 waits before it flowers.
    const BulletSpec seed{.image = shot_image(gs, 15, m),
                         .blend = 1,
                         .behaviour = 25,
                         .vanish_colour = m,
                         .speed_limit = 240,
                         .appear = 10,
                         .edge_mode = 1,
                         .radius = 7.5};
    const double angle = rand_upto(360);
    spawn_one(gs, seed, b.work[2], b.work[1], angle);
  }
}

void fire_chaser_rings(GameState& gs, const Bullet& b) {
  play(gs, se_syan);
  BulletSpec ring{.image = shot_image(gs, 10, 1), .blend = 1, .vanish_colour = 1, .appear = 5, .radius = 4};
  // The heading is converted from the chaser's radians to degrees. The second ring starts 36
  // degrees further on and moves at twice the speed.
  const double first = b.angle * 57.29577951;
  ring.speed = 1;
  spawn_ring(gs, ring, 5, b.x, b.y, first, 360, 30);
  ring.speed = 2;
  spawn_ring(gs, ring, 5, b.x, b.y, first + 36, 360, 30);
}

// Where the sweeper stands on its side at progress p (0..1); the other
// coordinate keeps its value. Any other side leaves it where it is.
bool walk_side(Bullet& b, double side, double p) {
  // Sides 0 and 2 walk x across 32..416 in opposite senses; sides 1 and 3 walk y across 16..464.
  // At p = 0.5 on side 0, the sweeper stands at x = 224.
  if (side == 0) {
    b.x = 32 + 384 * p;
  } else if (side == 1) {
    b.y = 16 + 448 * p;
  } else if (side == 2) {
    b.x = 416 - 384 * p;
  } else if (side == 3) {
    b.y = 464 - 448 * p;
  } else {
    // Returning false keeps wall_sweeper from advancing work[0].
    return false;
  }
  return true;
}

// Two sparks into the field from the wall the sweeper walks.
void spray_from_wall(GameState& gs, const Bullet& b, double side) {
  // Base heading per side in degrees, with a random 0..90 added per spark. Side 3 takes 0.
  const double base = side == 0 ? 90 : side == 1 ? 180 : side == 2 ? 270 : 0;
  for (int i = 0; i < 2; ++i) {
    BulletSpec spark{.image = shot_image(gs, 23, 0),
                    .blend = 2,
                    .speed_limit = 3,
                    .turn_limit = 90,
                    .appear = 5,
                    .radius = 4.5};
    // Each spark draws speed, angle, turn rate and accel in that order; speed ranges from 0.25 to
    // 2.75.
    spark.speed = rand_upto(25) / 10.0 + 0.25;
    const double angle = base + rand_upto(90);
    spark.turn_rate = rand_upto(10) / 10.0;
    spark.accel = rand_upto(10) / 100.0;
    spawn_one(gs, spark, b.x, b.y, angle);
  }
}

}  // namespace

void burst_on_signal(GameState& gs, Bullet& b) {
  // Fires only while bullet_signal equals 8 (turn_limit 0) or 9 (otherwise). It is then removed by
  // leave_x even when the difficulty is outside 1..4 and nothing was fired.
  if (boss(gs).bullet_signal != (b.turn_limit == 0 ? 8 : 9)) return;
  const int32_t d = diff(gs);
  if (d >= 1 && d <= 4) {
    const BurstFan& fan = kBurstFans[d];
    const bool off_course = b.speed_limit != 0;
    const int cell = off_course ? 2 : 9;
    const BulletSpec args{.image = shot_image(gs, 10, cell),
                         .blend = fan.blend,
                         .vanish_colour = cell,
                         .speed = fan.speed,
                         .appear = 30,
                         .radius = 4.25};
    // The course is radians, added to the degrees as a plain number.
    spawn_fan(gs, args, off_course ? fan.count_off : fan.count_along, b.x, b.y, b.angle + (off_course ? fan.offset : 0),
              360);
  }
  leave_x(b);
}

void cushion_bursting_at_wall(GameState& gs, Bullet& b) {
  move(b);
  if (!at_edge(b)) return;
  play(gs, se_syan);
  BulletSpec ember{.image = shot_image(gs, 17, 2),
                  .blend = 1,
                  .behaviour = 17,
                  .vanish_colour = 2,
                  .appear = 5,
                  .radius = 2.5};
  for (int i = 0; i < 12; ++i) {
    // A pair that turns in opposite senses (key 17 reads speed_limit).
    for (const double limit : {0.0, 1.0}) {
      ember.speed_limit = limit;
      // rand_upto(30) / 10 is integer division, so the speed is a whole number from 2 to 5.
      ember.speed = 2 + rand_upto(30) / 10;
      const double angle = rand_upto(360);
      spawn_one(gs, ember, b.x, b.y, angle);
    }
  }
  leave(b);
}

void growing_chaser(GameState& gs, Bullet& b) {
  const int32_t level = gs.circle_state;
  b.scaled = 1;
  chaser_size(gs, b, level);
  // Faces the player every frame, in radians, so move heads straight at them.
  b.angle = game_math::atan2(gs.player_y - b.y, gs.player_x - b.x);
  move(b);
  // Fires every 22nd frame after frame 150. Because each new level resets the clock, firing pauses
  // for about 150 frames after every level-up.
  const bool firing = b.clock > 150 && whole(b.clock) % 22 == 0;
  if (firing) sow_seeds(gs, b, level);
  if (firing && level >= 3) fire_chaser_rings(gs, b);
  // work[3] makes the level-4 speed boost happen only once.
  if (level == 4 && b.work[3] == 0) {
    b.speed += 0.5;
    b.work[3] = 1;
  }
  clock_plus_one(b);
}

void flower_on_timer(GameState& gs, Bullet& b) {
  // Waits until the clock exceeds speed_limit frames, then flowers and removes itself on that same
  // frame.
  if (b.clock <= b.speed_limit) {
    clock_plus_one(b);
    return;
  }
  play(gs, se_shot1);
  const int32_t m = rand_upto(9);
  const BulletSpec petal{.image = shot_image(gs, 14, m),
                        .blend = 1,
                        .spins = 1,
                        .spin_rate = 2,
                        .vanish_colour = m,
                        .speed_limit = 1.0,
                        .appear = 5,
                        .accel = 0.025,
                        .radius = 4.5};
  const double first = rand_upto(360);
  spawn_fan(gs, petal, 5, b.x, b.y, first, 360);
  leave(b);
  clock_plus_one(b);
}

void wall_sweeper(GameState& gs, Bullet& b) {
  // On the first frame only, param is copied into work[1] as the starting side, since work[1]
  // later rotates.
  if (b.work[2] == 0) {
    b.work[1] = b.param;
    b.work[2] = 1;
  }
  if (b.clock == 60) play(gs, se_vun2);
  // Frames 61..120 take 60 steps of 1/60, so work[0] runs from 0 to 1 and the sweeper crosses the
  // whole wall, spraying on even frames.
  if (b.clock > 60 && b.clock <= 120) {
    const double side = b.work[1];
    if (walk_side(b, side, b.work[0])) b.work[0] += 1.0 / 60;
    if (whole(b.clock) % 2 == 0) {
      play(gs, se_shot1);
      if (side == 0 || side == 1 || side == 2 || side == 3) spray_from_wall(gs, b, side);
    }
  }
  // At 180 the sweeper moves to the next side, 0 to 1 to 2 to 3 and back to 0. The increment below
  // leaves the clock at 1, so each cycle lasts 180 frames.
  if (b.clock == 180) {
    b.work[1] += 1;
    if (b.work[1] == 4) b.work[1] = 0;
    b.work[0] = 0;
    b.clock = 0;
  }
  clock_plus_one(b);
}

void cushion_launcher(GameState& gs, Bullet& b) {
  const double clock = b.clock;
  // Frame 60 picks the base heading and brake and fires the first trio. Even frames 122..238 then
  // fire 59 more trios, each turned 6 degrees further. Past frame 300, the final burst removes the
  // launcher.
  if (clock == 60) {
    b.work[0] = rand_upto(360);
    b.work[2] = cushion_brake(boss(gs).hp);
    launch_cushions(gs, b);
  }
  if (clock > 120 && clock < 240 && whole(clock) % 2 == 0) {
    b.work[0] += 6;
    launch_cushions(gs, b);
  }
  if (clock > 300) final_burst(gs, b);
  clock_plus_one(b);
}
