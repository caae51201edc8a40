// The closing card on Easy: cushions appear on a circle of 120 around the
// player, wait two seconds and close in on where the player stood. From
// stage 3 a second circle surrounds the player's mirror point through the
// field centre, marked by a star that follows it.
#include <cstdint>

#include "app/game_state.h"
#include "boss/attack_framework.h"
#include "boss/attack_kit.h"
#include "boss/attacks/attack_01.h"
#include "boss/attacks/attack_01_patterns.h"
#include "maths/game_math.h"
#include "shooter/bullet_pool.h"

namespace {

struct EasyStage {
  int32_t interval;  // which P holds the volley interval
  int32_t mark;      // the stage mark this stage moves on from (0: none)
  bool pair;         // a second cushion opposite the first
  bool mirror;       // the same pair around the mirror point
  double turn;       // degrees the circle turns per volley
};

constexpr EasyStage kEasyStages[kFinalStage] = {
    {0, 0, false, false, 20}, {0, 1, true, false, 20}, {0, 2, true, true, 20},
    {1, 3, true, true, 15},   {2, 3, true, true, 15},  // the final stage
};

// A cushion on the circle around (cx, cy) at `a` degrees, facing its centre;
// key 21 keeps it waiting for 120 frames.
void cushion(GameState& gs, double cx, double cy, double a, int32_t cell) {
  const BulletSpec s{.image = zabuton_image(gs, cell),
                     .blend = 2,
                     .spins = 1,
                     .spin_rate = 2,
                     .behaviour = 21,
                     .vanish_colour = 5,
                     .speed = 0,
                     .speed_limit = 2,
                     .turn_limit = 120,
                     .appear = 10,
                     .accel = 0.025,
                     .edge_mode = 0,
                     .radius = 15};
  const double r = a * kDegToRad;
  spawn_one(gs, s, cx + 120 * game_math::cos(r), cy + 120 * game_math::sin(r), a + 180);
}

// Key 22 places the star on the mirror point every frame.
void mirror_star(GameState& gs) {
  const BulletSpec s{.tint_b = 0,
                     .image = shot_image(gs, 15, 3),
                     .blend = 2,
                     .spins = 1,
                     .spin_rate = 2,
                     .behaviour = 22,
                     .vanish_colour = 5,
                     .speed = 0,
                     .appear = 30,
                     .edge_mode = 1,
                     .radius = 7.5};
  spawn_one(gs, s, 0, 0, 0);
}

}  // namespace

void closing_easy(GameState& gs, BossSlot& b, const double* P, int32_t f, int32_t stage) {
  const EasyStage& s = kEasyStages[stage - 1];
  if (!every(f, P[s.interval])) return;
  if (s.mark != 0 && b.work[1] == s.mark) {
    play_se(gs, se_break2);
    if (s.mark == 2) mirror_star(gs);
    b.work[1] = s.mark + 1;
  }
  if (s.mirror) {
    b.work[2] = 448 - gs.player_x;
    b.work[3] = 480 - gs.player_y;
  }
  play_se(gs, se_shot1);
  const double a = b.work[0];
  cushion(gs, gs.player_x, gs.player_y, a, 3);
  if (s.pair) cushion(gs, gs.player_x, gs.player_y, a + 180, 3);
  if (s.mirror) {
    cushion(gs, b.work[2], b.work[3], a, 4);
    cushion(gs, b.work[2], b.work[3], a + 180, 4);
  }
  b.work[0] += s.turn;
}
