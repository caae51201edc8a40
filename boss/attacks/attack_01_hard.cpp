// The closing card on Hard: one chaser (key 24) that grows, seeds flowers and
// at last fires rings as circle_state climbs a level with each stage the
// boss's hit points fall into, and stands at the top level for the last
// 30 seconds.
#include <cstdint>

#include "app/game_state.h"
#include "boss/attack_framework.h"
#include "boss/attacks/attack_01_patterns.h"
#include "shooter/bullet_spec.h"

void closing_hard(GameState& gs, BossSlot& b, int32_t f) {
  if (f > 150 && b.work[2] == 0) {
    play_se(gs, se_don);
    const BulletSpec chaser{.image = shot_image(gs, 15, 0),
                            .blend = 1,
                            .behaviour = 24,
                            .vanish_colour = 0,
                            .speed = 0.5,
                            .speed_limit = 0,
                            .appear = 30,
                            .edge_mode = 2,
                            .radius = 0};
    spawn_one(gs, chaser, b.x, b.y, 0);
    b.work[2] = 1;
  }
  // Levels rise in order; a big fall of hit points climbs several at once.
  constexpr int32_t kLevelBelow[3] = {4500, 3000, 1500};
  for (int32_t level = 1; level <= 3; ++level) {
    if (b.work[2] == level && b.hp < kLevelBelow[level - 1]) {
      gs.circle_state += 1;
      b.work[2] = level + 1;
    }
  }
  if (b.time_left < 30) gs.circle_state = 4;
}
