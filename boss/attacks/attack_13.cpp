// Attack 13, the safe zone: a spell card (3000 hit points, 70 seconds).
// Each cycle the boss chooses a side of the field and hints at it with a
// laugh placed in the stereo field between two loudspeakers; the field is
// tinted by zones, and rows of small rings climb from the bottom and descend
// from the top over the chosen columns. A release signal then sets the rings
// expanding, and drops that reach a divider splash into slow, larger ones.
//
// work[0] the choice (0 left, 1 right, 2 both outer thirds), work[1] first
// frame of the cycle done, work[2] toggled per cycle, work[3] volley index,
// work[4] base angle (degrees).
// P0 ring columns per row, P1 volley interval (frames), P2 row step (pixels),
// P3 angle step between columns and volleys (degrees).
#include <cstdint>

#include "app/game_state.h"
#include "boss/attack_framework.h"
#include "boss/attack_kit.h"
#include "boss/attack_params.h"
#include "boss/attacks/attacks.h"
#include "platform/platform.h"
#include "shooter/bullet_pool.h"

namespace {

// Columns of rings along one edge: column i stands at xb + i step in the
// bottom row and at xt + i step in the top row.
struct Columns {
  double xb, xt, step;
};
// Wide columns on Easy and Normal, narrow ones from Hard up.
constexpr Columns kFromLeft[2] = {{50, 100, 100}, {50, 80, 60}};
constexpr Columns kFromRight[2] = {{398, 348, -100}, {398, 368, -60}};

// Laugh from the far right for choice 0, far left for 1, the middle for 2;
// Lunatic only leans halfway.
int32_t laugh_pan(const GameState& gs, int32_t choice) {
  const int32_t side = gs.difficulty == 4 ? 5000 : 10000;
  const int32_t pans[3] = {side, -side, 0};
  return pans[choice];
}

void hint(GameState& gs, BossSlot& b) {
  b.work[0] = sys_rand(gs.difficulty >= 3 ? 2 : 1);
  snd_set_pan(gs.assets.se[se_laugh_v1], laugh_pan(gs, static_cast<int32_t>(b.work[0])));
  play_se(gs, se_laugh_v1);
}

// The two rings of column i: one in the climbing row, one in the descending row.
void ring_pair(GameState& gs, const BossSlot& b, const double* P, const Columns& c, int32_t i) {
  const BulletSpec drop{.image = shot_image(gs, 9, 5),
                        .blend = 1,
                        .behaviour = 13,
                        .vanish_colour = 5,
                        .speed_limit = 8,
                        .appear = 15,
                        .accel = 0.075,
                        .radius = 2.25};
  const double v = b.work[3];
  const double first = (i + v) * P[3] + b.work[4];
  spawn_ring(gs, drop, 6, c.xb + i * c.step, 446 - v * P[2], first, 360, 10);
  spawn_ring(gs, drop, 6, c.xt + i * c.step, 34 + v * P[2], first, 360, 10);
}

void volley(GameState& gs, const BossSlot& b, const double* P) {
  const int32_t n = static_cast<int32_t>(P[0]);
  const int32_t width = gs.difficulty >= 3 ? 1 : 0;
  const int32_t choice = static_cast<int32_t>(b.work[0]);
  if (choice == 2) {
    // Half the columns from each edge, leaving the middle third free.
    for (int32_t i = 0; i < n / 2; ++i) {
      ring_pair(gs, b, P, kFromLeft[width], i);
      ring_pair(gs, b, P, kFromRight[width], i);
    }
    return;
  }
  for (int32_t i = 0; i < n; ++i) ring_pair(gs, b, P, choice == 0 ? kFromLeft[width] : kFromRight[width], i);
}

void lay_rows(GameState& gs, BossSlot& b, const double* P) {
  gs.zone_choice = static_cast<int32_t>(b.work[0]) + 1;
  if (!every(b.frame, P[1])) return;
  play_se(gs, se_protect);
  volley(gs, b, P);
  b.work[3] += 1;
}

void new_cycle(GameState& gs, BossSlot& b) {
  next_cycle(b);
  b.work[0] = b.work[3] = 0;
  b.work[4] = sys_rand(360);
  gs.zone_release = gs.zone_choice = 0;
}

// Phase 0: the card is declared while the boss glides to the upper middle;
// the zone tint is laid once, for the whole card. The tint and the speakers
// are drawn at fixed places, so they are spawned at the origin.
void enter(GameState& gs, BossSlot& b) {
  if (b.begun == 0) declare_spell_card(gs, b);
  b.invulnerable = 1;
  if (!glide_to(gs, b, 180, 224, 136)) return;
  b.move_state = 0;
  for (int32_t k = 0; k < 4; ++k) b.work[k] = 0;
  b.phase = 1;
  b.work[4] = sys_rand(360);
  b.invulnerable = 0;
  spawn_effect(gs, 0, 0, 6, gs.assets.img_line, 0, 0);
}

// Phase 1: one cycle of hint, rows and release; the next waits until the
// field has almost cleared.
void safe_zone(GameState& gs, BossSlot& b, const double* P) {
  charge(gs, b, kSpellCharge);
  if (b.frame == 150) spawn_effect(gs, 0, 0, 7, gs.assets.img_speaker, 0, 0);
  if (b.frame == 180) hint(gs, b);
  if (b.frame == 300) {
    play_se(gs, se_concentrate1);
    b.pattern_mark = 1;
  }
  if (between(b.frame, 360, 480)) lay_rows(gs, b, P);
  if (b.frame == 495) {
    play_se(gs, se_syan);
    gs.zone_release = 1;
  }
  b.frame += 1;
  if (b.frame >= 500 && gs.bullet_count < 21) new_cycle(gs, b);
}

}  // namespace

void attack_13(GameState& gs, BossSlot& b, const AttackParams& params) {
  if (b.phase == 1) capture_failure_test(gs, b);
  if (!frozen(gs)) {
    switch (b.phase) {
      case 0:
        enter(gs, b);
        break;
      case 1:
        safe_zone(gs, b, params.P);
        break;
    }
  }
  attack_end_test(gs, b);
}
