// The closing card on Lunatic: rings of 45 that turn their colours and speed
// up; in stages 2 and 3 a timeline of ten-rings, streams and rings of eight
// that loop over frames 61 to 780 (stage 3's timeline thickens every volley);
// stage 4 rings of 45 over a constant spray; the final stage rings of 45
// over stage 3's timeline.
#include <cstdint>

#include "app/game_state.h"
#include "boss/attack_framework.h"
#include "boss/attack_kit.h"
#include "boss/attacks/attack_01.h"
#include "boss/attacks/attack_01_patterns.h"
#include "platform/platform.h"
#include "shooter/bullet_spec.h"

namespace {

// The rings take cells 0, 9, 5, 9 by turns; a cell-0 ring also turns the
// next ones by 1.5 degrees. Every third ring adds to the speed until it passes 8.
void ring_of_45(GameState& gs, BossSlot& b, bool final_stage) {
  const int32_t turn = static_cast<int32_t>(b.work[3]) % 4;
  const int32_t m = turn == 0 ? 0 : turn == 2 ? 5 : 9;
  const BulletSpec s{.image = shot_image(gs, 3, m),
                     .blend = 1,
                     .spins = 1,
                     .spin_rate = 150,
                     .behaviour = 0,
                     .vanish_colour = m,
                     .speed = b.work[4] + 2,
                     .speed_limit = 0,
                     .appear = 5,
                     .edge_mode = 1,
                     .radius = 5};
  spawn_fan(gs, s, 45, b.x, b.y, b.work[0], 360);
  if (m == 0) b.work[0] += 1.5;
  b.work[3] += 1;
  if (static_cast<int32_t>(b.work[3]) % 3 == 2 && b.work[4] <= 8) b.work[4] += final_stage ? 1.5 : 1;
}

void ten_ring(GameState& gs, const BossSlot& b, double speed, double first) {
  const BulletSpec s{.image = shot_image(gs, 4, 9),
                     .blend = 1,
                     .spins = 1,
                     .spin_rate = 150,
                     .behaviour = 0,
                     .vanish_colour = 9,
                     .speed = speed,
                     .speed_limit = 0,
                     .appear = 5,
                     .edge_mode = 1,
                     .radius = 5};
  spawn_fan(gs, s, 10, b.x, b.y, first, 360);
}

void stream_bullet(GameState& gs, const BossSlot& b, double angle, bool heavy) {
  const BulletSpec s{.image = heavy ? shot_image(gs, 6, 9) : shot_image(gs, 2, 9),
                     .blend = heavy ? 2 : 1,
                     .spins = 1,
                     .spin_rate = 150,
                     .behaviour = 0,
                     .vanish_colour = 9,
                     .speed = heavy ? 4.0 : 10.0,
                     .appear = 5,
                     .edge_mode = 1,
                     .radius = 5};
  spawn_one(gs, s, b.x, b.y, angle);
}

// Eight large bullets from a circle of 30 around the boss: outward, or
// inward so that they fly through it.
void eight_ring(GameState& gs, const BossSlot& b, double speed, bool inward) {
  const BulletSpec s{.image = shot_image(gs, 5, 9),
                     .blend = 2,
                     .vanish_colour = 9,
                     .speed = speed,
                     .speed_limit = 0,
                     .appear = 5,
                     .edge_mode = 0,
                     .radius = 14};
  if (inward) {
    spawn_ring_inward(gs, s, 8, b.x, b.y, b.work[0], 360, 30);
  } else {
    spawn_ring(gs, s, 8, b.x, b.y, b.work[0], 360, 30);
  }
}

enum class Volley { ten_rings, streams, eight_rings };

void fire(GameState& gs, BossSlot& b, Volley v, bool thick) {
  const double a = b.work[0];
  switch (v) {
    case Volley::ten_rings:
      play_se(gs, se_shot1);
      ten_ring(gs, b, 10, a);
      if (thick) ten_ring(gs, b, 3, 2 * a + 18);
      break;
    case Volley::streams:
      play_se(gs, se_shot1);
      stream_bullet(gs, b, a, false);
      stream_bullet(gs, b, a + 180, false);
      if (thick) {
        stream_bullet(gs, b, a + 90, true);
        stream_bullet(gs, b, a + 270, true);
      }
      break;
    case Volley::eight_rings:
      // Out and in by turns; work[6] carries the turn over from earlier.
      play_se(gs, se_syan);
      if (b.work[6] == 0) {
        eight_ring(gs, b, 10, false);
        if (thick) eight_ring(gs, b, 3, true);
        b.work[6] = 1;
      } else {
        if (thick) eight_ring(gs, b, 3, true);
        eight_ring(gs, b, 10, true);
        b.work[6] = 0;
      }
      break;
  }
}

struct Window {
  int32_t from, to, every;
  Volley volley;
  double turn;  // degrees added to work[0] after each volley
};

constexpr Window kTimeline[] = {
    {0, 240, 5, Volley::ten_rings, 7},
    {301, 420, 1, Volley::streams, 13},
    {481, 600, 6, Volley::eight_rings, 33.75},
    {661, 780, 1, Volley::streams, -13},
};

// Timeline A (thick false) or B; after its first pass it loops over frames
// 61 to 780.
void timeline(GameState& gs, BossSlot& b, int32_t f, bool thick) {
  for (const Window& w : kTimeline) {
    if (!between(f, w.from, w.to) || !every(f, w.every)) continue;
    fire(gs, b, w.volley, thick);
    b.work[0] += w.turn;
  }
  if (f > 780) b.frame = 61;
}

// Stage 4's spray: one small bullet a frame in any direction.
void spray(GameState& gs, const BossSlot& b) {
  const int32_t angle = sys_rand(360);
  const int32_t tenths = sys_rand(25);
  const BulletSpec s{.image = shot_image(gs, 1, 9),
                     .blend = 1,
                     .spins = 1,
                     .spin_rate = 150,
                     .behaviour = 0,
                     .vanish_colour = 9,
                     .speed = 0.5 + tenths / 10.0,
                     .speed_limit = 0,
                     .appear = 0,
                     .edge_mode = 1,
                     .radius = 2};
  spawn_one(gs, s, b.x, b.y, angle);
}

// When due, the break sound of a new stage and its mark; says whether it came.
bool break_into(GameState& gs, BossSlot& b, bool due, int32_t mark) {
  if (!due) return false;
  play_se(gs, se_break2);
  b.work[2] = mark;
  return true;
}

}  // namespace

void closing_lunatic(GameState& gs, BossSlot& b, int32_t f, int32_t stage) {
  switch (stage) {
    case 1:
      if (b.work[2] == 0) {
        b.work[0] = sys_rand(360);
        b.work[2] = 1;
        b.work[4] = 0;
      }
      if (every(f, 15)) {
        play_se(gs, se_shot1);
        ring_of_45(gs, b, false);
      }
      break;
    case 2:
    case 3:
      // The break restarts the timeline and is all that happens in its step.
      if (break_into(gs, b, b.work[2] == stage - 1, stage)) {
        b.frame = 1;
        break;
      }
      timeline(gs, b, f, stage == 3);
      break;
    case 4:
      if (break_into(gs, b, b.work[2] == 3, 4)) b.work[4] = 0;
      if (every(f, 10)) {
        play_se(gs, se_shot1);
        ring_of_45(gs, b, false);
      }
      spray(gs, b);
      break;
    case kFinalStage:
      if (break_into(gs, b, b.work[2] < 5, 5)) b.work[4] = 0;
      if (every(f, 10)) {
        play_se(gs, se_shot1);
        ring_of_45(gs, b, true);
      }
      timeline(gs, b, f, true);
      break;
  }
}
