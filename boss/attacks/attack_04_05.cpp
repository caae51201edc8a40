// Attacks 4 and 5.
//
// Attack 4, scattered bursts (non-spell, 1850 hit points, 40 seconds). From
// the centre of the field the boss throws seven bursts of randomly aimed
// bullets per 361-frame cycle, then two signals change the braking ovals:
// the large ones shrink, the small ones swell, and the swollen ones burst.
// work[0] base angle, drawn per cycle; work[1] first cycle frame done;
// work[2] flips with each cycle.
// P0 small bullets per burst, P1 braking ovals that start large, P2 braking
// ovals that start small (speed limit 1) per burst.
//
// Attack 5, the giant cushions (spell card, 2500 hit points, 70 seconds, 75
// in practice). In practice the back figure shows first; then the boss
// lines the field's edges with cushions that stay for the rest of the card,
// and sends walls of giant cushions across the field that shove the player
// about, while firing rings of three layers.
// work[0] base angle of the rings; work[1] first pattern frame done;
// work[2] which of the two lane sets the next wall takes.
// P0 ring interval (frames), P1 wall interval (frames), P2 ring speed, P3
// ring turn rate (degrees per frame), P4 bullets per ring.
#include <cstdint>

#include "app/game_state.h"
#include "boss/attack_framework.h"
#include "boss/attack_kit.h"
#include "boss/attack_params.h"
#include "boss/attack_table.h"
#include "boss/attacks/attacks.h"
#include "platform/platform.h"
#include "shooter/bullet_pool.h"

namespace {

// --- Attack 4 ----------------------------------------------------------------

// Ovals that brake at a random rate; the speed limit picks how the signals
// change them (0: large and shrinking, 1: small and swelling).
void braking_ovals(GameState& gs, const BossSlot& b, int32_t count, double speed_limit) {
  for (int32_t i = 0; i < count; ++i) {
    const int32_t angle = sys_rand(360);
    const int32_t brake = sys_rand(10);
    const BulletSpec oval{.image = shot_image(gs, 6, 6),
                          .blend = 2,
                          .spins = 1,
                          .spin_rate = 150,
                          .behaviour = 7,  // swells or shrinks on the boss's signal
                          .vanish_colour = 6,
                          .speed = 4,
                          .speed_limit = speed_limit,
                          .appear = 10,
                          .accel = -brake / 100.0,
                          .radius = 15};
    spawn_one(gs, oval, b.x, b.y, angle);
  }
}

void burst(GameState& gs, const BossSlot& b, const double* P) {
  play_se(gs, se_vun2);
  BulletSpec small{.image = shot_image(gs, 3, 3),
                   .blend = 1,
                   .spins = 1,
                   .spin_rate = 150,
                   .vanish_colour = 3,
                   .appear = 10,
                   .radius = 5};
  for (int32_t i = 0; i < static_cast<int32_t>(P[0]); ++i) {
    // The speed is drawn before the angle, the order the spawn takes them in.
    const int32_t speed = 1 + sys_rand(2);
    const int32_t angle = sys_rand(360);
    small.speed = speed;
    spawn_one(gs, small, b.x, b.y, angle);
  }
  braking_ovals(gs, b, static_cast<int32_t>(P[1]), 0);
  braking_ovals(gs, b, static_cast<int32_t>(P[2]), 1);
}

// Phase 0: the back figure goes; the boss glides to the centre of the field.
void glide_to_centre(GameState& gs, BossSlot& b) {
  if (b.begun == 0) {
    hide_back_figure(b);
    attack_begin(b, 54, 54, 1850, kNonSpell, 40);
  }
  b.invulnerable = 1;
  if (glide_to(gs, b, 120, 224, 240)) {
    b.move_state = 0;
    b.phase = 1;
    b.work[0] = sys_rand(360);
    b.work[1] = 0;
    b.invulnerable = 0;
  }
}

// Phase 1: seven bursts, then the two signals to the ovals.
void scattered_bursts(GameState& gs, BossSlot& b, const double* P) {
  charge(gs, b, kCycleCharge);
  if (seven_wave_at(b.frame) >= 0) burst(gs, b, P);
  late_signals(gs, b, {1, 2, se_vun1});
  if (count_frame(b, 360)) {
    next_cycle(b);
    b.work[0] = sys_rand(360);
    b.bullet_signal = 0;
  }
}

// --- Attack 5 ----------------------------------------------------------------

// Stationary cushions along the field's edges, 13 to a line 32 pixels apart.
struct BorderLine {
  double x, y, dx, dy;
};
constexpr BorderLine kBorder[] = {
    {32, 448, 32, 0},  // bottom row
    {32, 32, 32, 0},   // top row
    {48, 48, 0, 32},   // left column
    {400, 48, 0, 32},  // right column
};
constexpr int32_t kBorderLines[4] = {1, 2, 4, 4};  // Easy .. Lunatic

void line_the_border(GameState& gs) {
  play_se(gs, se_vun1);
  const BulletSpec cushion{.image = shot_image(gs, 6, 0),
                           .blend = 2,
                           .spins = 1,
                           .spin_rate = 150,
                           .appear = 30,
                           .edge_mode = 1,
                           .radius = 15};
  for (int32_t l = 0; l < kBorderLines[difficulty_row(gs)]; ++l) {
    const BorderLine& line = kBorder[l];
    for (int32_t i = 0; i < 13; ++i) spawn_one(gs, cushion, line.x + i * line.dx, line.y + i * line.dy, 0);
  }
}

// Where a giant cushion comes in and which way it goes. Those that rise or
// move left carry speed limit 1: their push marks last three frames, not two.
struct Course {
  bool n_is_x;  // the wall's n places it across x (it falls or rises), else across y
  double from;  // the other coordinate, just off or at the field's edge
  double speed_limit;
  double angle;
};
constexpr Course kFalling{true, -32, 0, 90};
constexpr Course kRising{true, 512, 1, 270};
constexpr Course kRightward{false, -16, 0, 0};
constexpr Course kLeftward{false, 416, 1, 180};

struct Lane {
  Course course;
  double shift[2];  // added to n, by work[2]: successive walls leave different gaps
};
struct Wall {
  double n[3];
  int32_t n_count;
  Lane lanes[4];
  int32_t lane_count;
};
constexpr Wall kWalls[4] = {
    // Easy: falling only.
    {{128, 288, 448}, 3, {{kFalling, {-48, 0}}}, 1},
    // Normal: falling and rising, side by side.
    {{80, 240, 400}, 3, {{kFalling, {0, 48}}, {kRising, {48, 0}}}, 2},
    // Hard: from the left and from the right, one above the other.
    {{64, 224, 384}, 3, {{kRightward, {0, 48}}, {kLeftward, {48, 0}}}, 2},
    // Lunatic: from all four sides.
    {{80, 320}, 2, {{kFalling, {0, 102}}, {kRising, {102, 0}}, {kRightward, {-16, 86}}, {kLeftward, {86, -16}}}, 4},
};

void giant_cushion_wall(GameState& gs, BossSlot& b) {
  const Wall& wall = kWalls[difficulty_row(gs)];
  const int32_t side = b.work[2] == 0 ? 0 : 1;
  for (int32_t i = 0; i < wall.n_count; ++i) {
    for (int32_t k = 0; k < wall.lane_count; ++k) {
      const Lane& lane = wall.lanes[k];
      const Course& c = lane.course;
      const double along = wall.n[i] + lane.shift[side];
      const BulletSpec giant{.image = zabuton_image(gs, 0),
                             .behaviour = 15,  // a solid block that shoves the player
                             .speed = 2,
                             .speed_limit = c.speed_limit,
                             .edge_mode = 1};
      spawn_one(gs, giant, c.n_is_x ? along : c.from, c.n_is_x ? c.from : along, c.angle);
    }
  }
  b.work[2] = b.work[2] == 0 ? 1 : 0;
}

// The three layers of a ring volley: the outer two turn against each other,
// the middle one fills the gaps between them.
struct RingLayer {
  int32_t cell;  // of shot08, also the vanish colour
  double extra_speed;
  double turn;  // times P3
  bool in_gaps;
};
constexpr RingLayer kRingLayers[] = {{3, 0, 1, false}, {2, 0.5, 0, true}, {9, 1, -1, false}};

void rings(GameState& gs, BossSlot& b, const double* P) {
  play_se(gs, se_water);
  const int32_t count = static_cast<int32_t>(P[4]);
  const int32_t half_gap = count > 0 ? 360 / count / 2 : 0;
  for (const RingLayer& layer : kRingLayers) {
    const BulletSpec bullet{.image = shot_image(gs, 8, layer.cell),
                            .vanish_colour = layer.cell,
                            .speed = P[2] + layer.extra_speed,
                            .appear = 10,
                            .turn_rate = layer.turn * P[3],
                            .radius = 2.5};
    spawn_fan(gs, bullet, count, b.x, b.y, b.work[0] + (layer.in_gaps ? half_gap : 0), 360);
  }
  b.work[0] = sys_rand(360);
}

// The boss is in place or the prelude is over: the next phase counts from 1.
void start_from_frame_one(BossSlot& b, int32_t phase) {
  enter_pattern(b, phase);
  b.frame = 1;
}

// Phase 0: declared at once; the boss glides to its place above the centre.
void glide_into_place(GameState& gs, BossSlot& b) {
  if (b.begun == 0) declare_spell_card(gs, b);
  b.invulnerable = 1;
  if (glide_to(gs, b, 180, 224, 206)) start_from_frame_one(b, gs.practice_mode == 1 ? 1 : 2);
}

// Phase 1, practice only: the back figure's show.
void practice_prelude(GameState& gs, BossSlot& b) {
  if (prelude(gs, b, 3)) start_from_frame_one(b, 2);
}

// Phase 2: the cast that lines the border, untouchable throughout.
void cast_border(GameState& gs, BossSlot& b) {
  const bool first = b.work[1] == 0;
  charge(gs, b, kSpellCastCharge);
  if (first) spawn_effect(gs, 0, 0, 9, 0, 0, 0);
  if (every(b.frame, 150)) line_the_border(gs);
  b.invulnerable = 1;
  if (count_frame(b, 240)) {
    next_cycle(b);
    b.work[0] = sys_rand(360);
    b.phase = 3;
    b.pose = 0;
    b.invulnerable = 0;
  }
}

// Phase 3: walls and rings, each on its own interval.
void walls_and_rings(GameState& gs, BossSlot& b, const double* P) {
  if (every(b.frame, P[1])) giant_cushion_wall(gs, b);
  if (every(b.frame, P[0])) rings(gs, b, P);
  b.frame += 1;
}

}  // namespace

void attack_04(GameState& gs, BossSlot& b, const AttackParams& params) {
  if (!frozen(gs)) {
    switch (b.phase) {
      case 0:
        glide_to_centre(gs, b);
        break;
      case 1:
        scattered_bursts(gs, b, params.P);
        break;
    }
  }
  attack_end_test(gs, b);
}

void attack_05(GameState& gs, BossSlot& b, const AttackParams& params) {
  // The practice prelude is only a show: the capture counts from phase 2.
  if (b.phase >= 2) capture_failure_test(gs, b);
  if (!frozen(gs)) {
    switch (b.phase) {
      case 0:
        glide_into_place(gs, b);
        break;
      case 1:
        practice_prelude(gs, b);
        break;
      case 2:
        cast_border(gs, b);
        break;
      case 3:
        walls_and_rings(gs, b, params.P);
        break;
    }
  }
  attack_end_test(gs, b);
}
