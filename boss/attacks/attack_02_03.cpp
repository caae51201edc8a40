// Attacks 2 and 3, the two spell cards before the closing card (the story
// plays 3, then 2).
//
// Attack 2, encircling pairs (survival card, 3000 hit points, 65 seconds):
// the boss waits at the top of the field, declares the card and flies off
// the top of the screen; bullets appear in pairs on a turning ring around
// the player and fly back past the player, more of them as the time runs
// down, joined by inward water rings in the last 20 seconds. Only the timer
// ends it.
// work[0] angle within a volley, work[1] stage reached (0..3), work[2] and
// work[3] ring turns (radians, work[3] only below 10 seconds), work[4] first
// pattern frame done.
// P0 stage 1 volley interval, P1 ring distance from the player, P2 half-angle
// of a pair (degrees), P3 stage 1 positions per volley, P4 stages 2 and 3
// volley interval, P5 their positions per volley, P6 water ring interval,
// P7 bullets per water ring, P8 water ring radius.
//
// Attack 3, the player's own trick: the boss plays character A's or B's
// card, each with its own hit points and time (A 3500 and 70 seconds, B 5000
// and 120), behind the player's portrait; a back-figure prelude first.
// A, cushions and roof tiles: fans of faster and faster cushions that burst
// at the wall, to one side and then the other, and a fall of roof tiles.
// work[0] fan direction (degrees), work[1] first cycle frame done, work[2]
// which side this cycle (0/1), work[3] speed added to the next cushion,
// work[4] turn of the next cushion.
// P0 cushion interval, P1 base direction, P2 random spread of the direction,
// P3 turn between cushions, P4 tiles per fall, P5 tile spacing (pixels).
// B, needle streams: needles from four points around the boss that sweep
// and straighten, bubbles from the top, and, as the hit points fall (or in
// the last 15 seconds), aimed cushions, laughing faces, leaves, a spinning
// bubble stream and rings.
// work[0] stream angle, work[1] and work[2] the two sweeps, work[3] first
// cycle done, work[4] stages reached (0..5), work[5] bubble stream angle,
// work[6] its direction (0 up, 1 down).
// P0 needle interval, P1 sweep step, P2 aimed cushion interval, P3 face
// interval, P4 bubble stream interval, P5 its step (degrees), P6 cushion
// speed.
#include <cstdint>

#include "app/game_state.h"
#include "boss/attack_framework.h"
#include "boss/attack_kit.h"
#include "boss/attack_params.h"
#include "boss/attacks/attacks.h"
#include "maths/game_math.h"
#include "platform/platform.h"
#include "shooter/bullet_pool.h"

namespace {

// ---- Attack 2 ----------------------------------------------------------------

constexpr double kRingTurn = 0.261799395;  // 15 degrees a volley

int32_t survival_stage(int32_t time_left) {
  if (time_left >= 41) return 1;
  if (time_left >= 21) return 2;
  return 3;
}

// Two bullets P1 from the player at angle a (radians), aimed back past the
// player at P2 degrees either side.
void pair_at(GameState& gs, const double* P, double a) {
  const BulletSpec pair{.image = shot_image(gs, 19, 5),
                        .blend = 1,
                        .behaviour = 19,
                        .vanish_colour = 5,
                        .speed = 6,
                        .appear = 5,
                        .edge_mode = 1,
                        .radius = 5};
  const double x = gs.player_x + P[1] * game_math::cos(a);
  const double y = gs.player_y + P[1] * game_math::sin(a);
  const double back = a * 57.29577951 + 180;
  spawn_one(gs, pair, x, y, back - P[2]);
  spawn_one(gs, pair, x, y, back + P[2]);
}

// n positions evenly round the player on the ring turned by work[2] (and,
// late in the card, on a second ring turned by work[3]); each ring then
// turns on by 15 degrees.
void encircling_volley(GameState& gs, BossSlot& b, const double* P, int32_t n, bool second_ring) {
  b.work[0] = 0;
  for (int32_t k = 0; k < n; ++k) {
    pair_at(gs, P, b.work[0] + b.work[2]);
    if (second_ring) pair_at(gs, P, b.work[0] + b.work[3]);
    b.work[0] += 360.0 / n * kDegToRad;
  }
  b.work[0] = 0;
  b.work[2] += kRingTurn;
  if (second_ring) b.work[3] += kRingTurn;
}

void water_ring(GameState& gs, const double* P) {
  play_se(gs, se_water);
  const BulletSpec drop{.image = shot_image(gs, 19, 6),
                        .blend = 1,
                        .vanish_colour = 6,
                        .speed_limit = 4,
                        .appear = 15,
                        .accel = 0.1,
                        .radius = 5};
  const int32_t first = sys_rand(360);
  spawn_ring_inward(gs, drop, static_cast<int32_t>(P[7]), gs.player_x, gs.player_y, first, 360, P[8]);
}

// Phase 0: the boss waits at the top of the field, then declares the card.
void wait_and_declare(GameState& gs, BossSlot& b) {
  b.bonus_frozen = 1;
  if (wait_at(gs, b, 224, 136)) declare_spell_card(gs, b);
}

// Phase 2: three quiet seconds, then the volleys of the stage of the moment.
void encircling_pairs(GameState& gs, BossSlot& b, const double* P) {
  charge(gs, b, kSurvivalCharge);
  if (b.frame >= 181) {
    const int32_t stage = survival_stage(b.time_left);
    if (every(b.frame, stage == 1 ? P[0] : P[4])) {
      if (b.work[1] < stage) {
        play_se(gs, se_break2);
        b.work[1] = stage;
      }
      const int32_t n = static_cast<int32_t>(stage == 1 ? P[3] : P[5]);
      encircling_volley(gs, b, P, n, stage == 3 && b.time_left < 10);
    }
    if (stage == 3 && every(b.frame, P[6])) water_ring(gs, P);
  }
  b.frame += 1;
}

// ---- Attack 3, character A -------------------------------------------------------

// The cushion fan starts P1 degrees plus a random part; the cushions go out
// from there.
void aim_first_fan(BossSlot& b, const double* P, int32_t phase) {
  b.move_state = 0;
  b.phase = phase;
  b.frame = 0;
  b.work[0] = P[1] + sys_rand(static_cast<int32_t>(P[2]));
  b.work[1] = b.work[2] = b.work[3] = b.work[4] = 0;
  b.invulnerable = 0;
}

// Each cushion turns by P3 from the last (the other way on odd cycles) and
// is half a pixel a frame faster; it bursts into embers at the wall.
void throw_cushion(GameState& gs, BossSlot& b, const double* P) {
  play_se(gs, se_shot1);
  const BulletSpec cushion{.image = zabuton_image(gs, 0),
                           .blend = 2,
                           .behaviour = 16,
                           .vanish_colour = 7,
                           .speed = 1 + b.work[3],
                           .appear = 10,
                           .radius = 16};
  spawn_one(gs, cushion, b.x, b.y, b.work[0] + b.work[4]);
  b.work[4] += b.work[2] == 0 ? P[3] : -P[3];
  b.work[3] += 0.5;
}

// P4 roof tiles, P5 apart from a random point near the left, fall from the top edge.
void drop_roof_tiles(GameState& gs, BossSlot& b, const double* P) {
  b.pose = 0;
  play_se(gs, se_don);
  const int32_t base = 32 + sys_rand(96);
  for (int32_t i = 0; i < static_cast<int32_t>(P[4]); ++i) {
    const int32_t r = sys_rand(15);
    const BulletSpec tile{.image = kawara_image(gs),
                          .blend = 2,
                          .vanish_colour = 9,
                          .speed = 3 + r / 10.0,
                          .appear = 10,
                          .accel = 0.5,
                          .radius = 15};
    spawn_one(gs, tile, base + i * P[5], 16, 90);
  }
}

// The next cycle aims its fan at the other side.
void turn_fan_over(BossSlot& b, const double* P) {
  b.move_state = 0;
  b.frame = 0;
  b.work[0] = sys_rand(static_cast<int32_t>(P[2])) + P[1] + (b.work[2] == 0 ? 180 : 0);
  b.work[2] = b.work[2] == 0 ? 1 : 0;
  b.work[1] = b.work[3] = b.work[4] = 0;
}

void enter_a(GameState& gs, BossSlot& b, const double* P) {
  b.invulnerable = 1;
  if (glide_to(gs, b, 180, 224, 206)) aim_first_fan(b, P, 1);
}

void cushions_and_tiles(GameState& gs, BossSlot& b, const double* P) {
  charge(gs, b, kSpellCastCharge);
  if (between(b.frame, 120, 135) && every(b.frame, P[0])) throw_cushion(gs, b, P);
  if (b.frame == 200) drop_roof_tiles(gs, b, P);
  if (b.frame >= 260) drift(gs, b, 1.5);
  if (count_frame(b, 320)) turn_fan_over(b, P);
}

void cushions_card(GameState& gs, BossSlot& b, const double* P) {
  switch (b.phase) {
    case 0:
      enter_a(gs, b, P);
      break;
    case 1:
      if (prelude(gs, b, 3)) aim_first_fan(b, P, 2);
      break;
    case 2:
      cushions_and_tiles(gs, b, P);
      break;
  }
}

// ---- Attack 3, character B -------------------------------------------------------

// Four points that move with the boss; each turns its needles by one of the
// two sweeps, with its own sign.
struct Emitter {
  double dx, dy;
  int32_t sweep;  // the work slot of its sweep
  double sign;
};
constexpr Emitter kEmitters[4] = {
    {-110, 20, 1, -1},  // L
    {110, 20, 1, 1},    // R
    {-60, -110, 2, 1},  // UL
    {60, -110, 2, -1},  // UR
};

double sweep_of(const BossSlot& b, const Emitter& e) { return e.sign * b.work[e.sweep]; }

void needle(GameState& gs, const BossSlot& b, const Emitter& e, double angle) {
  const BulletSpec s{.image = shot_image(gs, 10, 5),
                     .blend = 1,
                     .vanish_colour = 5,
                     .speed = 8,
                     .appear = 5,
                     .edge_mode = 1,
                     .radius = 4.25};
  spawn_one(gs, s, b.x + e.dx, b.y + e.dy, angle);
}

// From every point a needle down-left and one down-right; once the sweeps
// run, each turned by its point's sweep and joined by one straight down.
void needle_streams(GameState& gs, const BossSlot& b, bool swept) {
  for (const Emitter& e : kEmitters) needle(gs, b, e, 255 - b.work[0] + (swept ? sweep_of(b, e) : 0));
  for (const Emitter& e : kEmitters) needle(gs, b, e, b.work[0] + 285 + (swept ? sweep_of(b, e) : 0));
  if (swept)
    for (const Emitter& e : kEmitters) needle(gs, b, e, 90 + sweep_of(b, e));
}

// The first volley of a stage sounds once: when `before` stages have been reached.
void stage_reached(GameState& gs, BossSlot& b, int32_t before, int32_t sound) {
  if (b.work[4] != before) return;
  play_se(gs, sound);
  b.work[4] += 1;
}

void falling_bubbles(GameState& gs) {
  const BulletSpec bubble_spec{.image = shot_image(gs, 4, 7),
                               .blend = 2,
                               .spins = 1,
                               .spin_rate = 150,
                               .vanish_colour = 7,
                               .appear = 10,
                               .edge_mode = 1,
                               .radius = 8};
  for (int32_t side = 0; side < 2; ++side) {
    const int32_t rx = sys_rand(96);
    const int32_t ry = sys_rand(208);
    const int32_t rs = sys_rand(20);
    BulletSpec bubble = bubble_spec;
    bubble.speed = 2 + rs / 10.0;
    spawn_one(gs, bubble, side == 0 ? 32 + rx : 416 - rx, 16 + ry, 90);
  }
}

void aimed_cushions(GameState& gs, BossSlot& b, const double* P) {
  stage_reached(gs, b, 0, se_break2);
  const BulletSpec cushion{.image = zabuton_image(gs, 0),
                           .blend = 2,
                           .spins = 1,
                           .spin_rate = 2,
                           .vanish_colour = 7,
                           .speed = P[6],
                           .appear = 10,
                           .radius = 16};
  const double aim = direction_deg(b.x, b.y, gs.player_x, gs.player_y);
  spawn_one(gs, cushion, b.x, b.y, aim);
  if (gs.difficulty >= 3) {
    spawn_one(gs, cushion, b.x, b.y, aim + 60);
    spawn_one(gs, cushion, b.x, b.y, aim - 60);
  }
}

void laughing_face(GameState& gs, BossSlot& b) {
  stage_reached(gs, b, 1, se_break2);
  const BulletSpec face{.image = warai_image(gs),
                        .blend = 1,
                        .behaviour = 18,
                        .vanish_colour = 5,
                        .speed = 0.25,
                        .appear = 5,
                        .radius = 8};
  spawn_one(gs, face, b.x, b.y, direction_deg(b.x, b.y, gs.player_x, gs.player_y));
}

// Leaves fall from the four points, leaning a tenth of the sweeps the other way.
void leaves(GameState& gs, BossSlot& b) {
  stage_reached(gs, b, 2, se_ufo);
  const BulletSpec leaf{
      .image = siba_image(gs), .blend = 1, .vanish_colour = 5, .speed = 8, .appear = 5, .edge_mode = 1, .radius = 6};
  for (const Emitter& e : kEmitters) spawn_one(gs, leaf, b.x + e.dx, b.y + e.dy, 90 - sweep_of(b, e) / 10);
}

// One bubble from the boss; the stream swings from 0 to 180 degrees and back.
void bubble_stream(GameState& gs, BossSlot& b, const double* P) {
  stage_reached(gs, b, 3, se_break2);
  const BulletSpec bubble{.image = shot_image(gs, 4, 8),
                          .blend = 2,
                          .spins = 1,
                          .spin_rate = 150,
                          .vanish_colour = 8,
                          .speed = 2.5,
                          .appear = 5,
                          .radius = 8};
  spawn_one(gs, bubble, b.x, b.y, b.work[5]);
  b.work[5] += b.work[6] == 0 ? P[5] : -P[5];
  if (b.work[5] >= 180) b.work[6] = 1;
  if (b.work[5] <= 0) b.work[6] = 0;
}

void last_rings(GameState& gs, BossSlot& b) {
  if (b.work[4] < 5) {
    play_se(gs, se_break2);
    b.work[4] = 5;
  }
  const BulletSpec ring{
      .image = shot_image(gs, 2, 0), .blend = 1, .spins = 1, .spin_rate = 150, .speed = 3, .appear = 5, .radius = 5};
  const int32_t first = sys_rand(360);
  spawn_fan(gs, ring, 16, b.x, b.y, first, 360);
}

// The needles of one volley: at first the plain streams, the boss untouchable;
// from frame 121 the swept streams, the sweeps opening until frame 240 and
// closing until 360.
void needle_volley(GameState& gs, BossSlot& b, const double* P) {
  const int32_t f = b.frame;
  if (every(f, 6)) play_se(gs, se_shot1);
  if (f <= 120) {
    needle_streams(gs, b, false);
    b.work[0] += 2.5;
    b.invulnerable = 1;
    return;
  }
  b.invulnerable = 0;
  needle_streams(gs, b, true);
  if (f <= 240) {
    b.work[1] += P[1];
    b.work[2] += P[1] + 0.4;
  } else if (f <= 360) {
    b.work[1] -= P[1];
    b.work[2] -= P[1] + 0.4;
  }
}

void needle_cycle(GameState& gs, BossSlot& b, const double* P) {
  b.pose = 1;
  const int32_t f = b.frame;
  const bool late = b.time_left < 15;
  if (every(f, P[0])) needle_volley(gs, b, P);
  if (f >= 121 && every(f, 20)) falling_bubbles(gs);
  if (b.work[3] == 1 && every(f, P[2])) aimed_cushions(gs, b, P);
  if ((late || b.hp < 3750) && every(f, P[3])) laughing_face(gs, b);
  if ((late || b.hp < 2500) && every(f, P[0] + 1)) leaves(gs, b);
  if ((late || b.hp < 1250) && every(f, P[4])) bubble_stream(gs, b, P);
  if (late && every(f, 30)) last_rings(gs, b);
  if (count_frame(b, 360)) {
    b.work[1] = b.work[2] = 0;
    b.move_state = 0;
    b.frame = 121;
    b.work[3] = 1;
  }
}

void enter_b(GameState& gs, BossSlot& b) {
  b.invulnerable = 1;
  if (glide_to(gs, b, 180, 224, 191)) enter_pattern(b, 1);
}

void prelude_b(GameState& gs, BossSlot& b) {
  if (!prelude(gs, b, 3)) return;
  b.phase = 2;
  b.frame = 0;
  for (int32_t i = 0; i <= 6; ++i) b.work[i] = 0;
}

void needles_card(GameState& gs, BossSlot& b, const double* P) {
  switch (b.phase) {
    case 0:
      enter_b(gs, b);
      break;
    case 1:
      prelude_b(gs, b);
      break;
    case 2:
      needle_cycle(gs, b, P);
      break;
  }
}

}  // namespace

void attack_02(GameState& gs, BossSlot& b, const AttackParams& params) {
  if (!frozen(gs)) {
    switch (b.phase) {
      case 0:
        wait_and_declare(gs, b);
        break;
      case 1:
        fly_off_to_survive(gs, b);  // out of reach of shots and body
        break;
      case 2:
        encircling_pairs(gs, b, params.P);
        break;
    }
  }
  // Only the survival phase counts: before it the card's clock is not set.
  if (b.phase == 2) {
    capture_failure_test(gs, b);
    attack_end_test(gs, b);
  }
}

void attack_03(GameState& gs, BossSlot& b, const AttackParams& params) {
  if (!frozen(gs)) {
    if (b.phase == 0 && b.begun == 0) declare_spell_card(gs, b);
    if (gs.character == 0) {
      cushions_card(gs, b, params.P);
    } else {
      needles_card(gs, b, params.P);
    }
  }
  if (b.phase == 2) capture_failure_test(gs, b);
  attack_end_test(gs, b);
}
