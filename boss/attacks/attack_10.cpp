// Attack 10, the back figure and widening ring frames (non-spell, 2100 hit
// points, 40 seconds). After a five-second show in which the untouchable boss
// raises its back figure, one to four emitters around it lay seven pairs of
// rings of large still bullets per cycle, each pair wider and turned further
// than the last; a signal then bursts every one of them into a small fan.
//
// work[0] base angle, facing away from the player; work[1] first frame of the
// show or of a cycle done; work[2] which ring of a pair takes the half-step
// turn (flips each cycle).
// P0 bullets per ring, P1 turn per wave (degrees), P2 growth of the ring
// radius per wave (pixels).
#include <cstdint>

#include "app/game_state.h"
#include "boss/attack_framework.h"
#include "boss/attack_kit.h"
#include "boss/attack_params.h"
#include "boss/attack_table.h"
#include "boss/attacks/attacks.h"

namespace {

// Panels of the back figure by difficulty.
constexpr int32_t kFigureMode[4] = {1, 2, 3, 3};

struct Emitters {
  int32_t count;
  struct {
    double dx, dy;
  } at[4];  // from the boss
};
constexpr Emitters kEmitters[4] = {
    {1, {{0, -128}}},
    {2, {{-96, -60}, {96, -60}}},
    {3, {{0, -128}, {-96, 30}, {96, 30}}},
    {4, {{0, -128}, {-96, 30}, {96, 30}, {0, 0}}},
};

// The two rings of a pair. The speed limit only picks the fan they burst
// into; both burst on the same signal (turn limit 0).
struct Ring {
  int32_t cell;  // of shot05, also the vanish colour
  double speed_limit;
};
constexpr Ring kPair[2] = {{3, 0}, {1, 1}};

// Half and quarter of the gap between neighbours in a ring, whole degrees.
int32_t gap(const double* P) { return 360 / static_cast<int32_t>(P[0]); }
int32_t half_gap(const double* P) { return gap(P) / 2; }
int32_t quarter_gap(const double* P) { return gap(P) / 4; }

// The rings open away from wherever the player stands.
double away_from_player(const GameState& gs, const BossSlot& b) {
  return direction_deg(gs.player_x, gs.player_y, b.x, b.y);
}

void lay_ring(GameState& gs, const Ring& r, int32_t count, double x, double y, double first_angle, double radius) {
  const BulletSpec bullet{.image = shot_image(gs, 5, r.cell),
                          .blend = 2,
                          .spins = 1,
                          .spin_rate = 150,
                          .behaviour = 4,
                          .vanish_colour = r.cell,
                          .speed_limit = r.speed_limit,
                          .appear = 30,
                          .radius = 14};
  spawn_ring(gs, bullet, count, x, y, first_angle, 360, radius);
}

// Wave k: at every emitter a pair of rings, one turned half a gap from the other.
void lay_wave(GameState& gs, const BossSlot& b, const double* P, int32_t k) {
  play_se(gs, se_syan);
  const double a = b.work[0] + k * P[1];
  const double h = half_gap(P);
  const double first[2] = {b.work[2] == 0 ? a : a + h, b.work[2] == 0 ? a + h : a};
  const double radius = 40 + k * P[2];
  const Emitters& e = kEmitters[difficulty_row(gs)];
  for (int32_t i = 0; i < e.count; ++i)
    for (int32_t r = 0; r < 2; ++r)
      lay_ring(gs, kPair[r], static_cast<int32_t>(P[0]), b.x + e.at[i].dx, b.y + e.at[i].dy, first[r], radius);
}

// Phase 0: the glide above the centre.
void enter(GameState& gs, BossSlot& b, const double* P) {
  if (b.begun == 0) attack_begin(b, 54, 54, 2100, kNonSpell, 40);
  b.invulnerable = 1;
  if (glide_to(gs, b, 120, 224, 210)) {
    b.move_state = 0;
    b.phase = 1;
    b.invulnerable = 0;
    b.work[0] = away_from_player(gs, b) + half_gap(P);
    b.work[1] = 0;
    b.work[2] = 0;
  }
}

// Phase 1: the show, the back figure rising.
void show(GameState& gs, BossSlot& b, const double* P) {
  if (!prelude(gs, b, kFigureMode[difficulty_row(gs)])) return;
  b.move_state = 0;
  b.phase = 2;
  b.invulnerable = 0;
  b.frame = 0;
  b.work[0] = away_from_player(gs, b) + quarter_gap(P);
  b.work[1] = 0;
  b.work[2] = 0;
}

// Phase 2: seven waves, the burst, and a new cycle facing the player anew.
void frames_of_rings(GameState& gs, BossSlot& b, const double* P) {
  if (b.work[1] == 0) b.figure_on = 1;
  charge(gs, b, kCycleCharge);
  const int32_t wave = seven_wave_at(b.frame);
  if (wave >= 0) lay_wave(gs, b, P, wave);
  // Every ring bullet has turn limit 0 and so bursts at 8; the signal stays
  // there until the next cycle.
  late_signals(gs, b, {8, 8, se_shot1});
  if (count_frame(b, 240)) {
    next_cycle(b);
    b.work[0] = away_from_player(gs, b) + quarter_gap(P);
    b.bullet_signal = 0;
  }
}

}  // namespace

void attack_10(GameState& gs, BossSlot& b, const AttackParams& params) {
  if (!frozen(gs)) {
    switch (b.phase) {
      case 0:
        enter(gs, b, params.P);
        break;
      case 1:
        show(gs, b, params.P);
        break;
      case 2:
        frames_of_rings(gs, b, params.P);
        break;
    }
  }
  attack_end_test(gs, b);
}
