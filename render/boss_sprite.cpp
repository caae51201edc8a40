/*
 * Picks the boss's sprite cell from its pose and draws it stretched over an 80 × 120 box centred
 * on the boss. The pose counters live in the game state and are zeroed whenever the pose is 0, so
 * the next cast or move starts on its first cell.
 */
#include "app/game_state.h"
#include "render/draw_util.h"
#include "render/sprites.h"

namespace {

// A cast or a sideways move shows its first cell until `hold` drawings
// have passed, then its second.
int posed_cell(int32_t& ticks, int32_t hold, int first_cell) {
  // For hold 15, the first 15 drawings show first_cell and later ones first_cell + 1. The count
  // runs even while frozen.
  const int cell = ticks < hold ? first_cell : first_cell + 1;
  ticks += 1;
  return cell;
}

int boss_cell(GameState& gs, const BossSlot& b) {
  switch (b.pose) {
    case 0: {
      const int step = b.boss_anim % 4;  // 0, 1, 2, 1
      return step == 3 ? 1 : step;
    }
    case 1:
      return posed_cell(gs.boss_pose_ticks_a, 15, 3);
    case 2:
      // Facing left uses cells 6 and 7, otherwise cells 9 and 10.
      return b.facing_left == 1 ? posed_cell(gs.boss_pose_ticks_b, 5, 6) : posed_cell(gs.boss_pose_ticks_c, 5, 9);
    case 3:
      return posed_cell(gs.boss_pose_ticks_a, 45, 3);
    default:
      return 0;
  }
}

}  // namespace

void draw_boss_sprite(GameState& gs) {
  BossSlot& b = shown_boss(gs);
  const int cell = boss_cell(gs, b);
  gfx_set_filter(1);
  gfx_draw_stretched(px(b.x - 40), px(b.y - 60), px(b.x + 40), px(b.y + 60), gs.assets.img_boss_sprite[cell], 1);
  // The idle cycle steps once every 15 unfrozen drawings.
  if (!frozen(gs) && ++b.boss_anim_ticks % 15 == 0) b.boss_anim += 1;
  gfx_set_filter(0);
  if (b.pose == 0) gs.boss_pose_ticks_a = gs.boss_pose_ticks_b = gs.boss_pose_ticks_c = 0;
}
