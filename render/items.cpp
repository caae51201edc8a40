#include "app/game_state.h"
#include "render/draw_util.h"
#include "render/objects.h"
#include "shooter/bullet_pool.h"

void draw_item(GameState& gs, Item& it) {
  gfx_set_filter(1);
  gfx_set_blend(it.kind >= 7 ? kBlendAdd : kBlendAlpha, 255);
  // The motion angle is kept in radians and turned once more by the
  // degree factor, so a homing item is drawn all but upright.
  if (it.homing != 0) {
    gfx_draw_rotated(it.x, it.y, 1, it.angle * kDegToRad, it.image, 1, 0);
    it.spin = 1440;
  } else {
    gfx_draw_rotated(it.x, it.y, 1, (it.angle + it.spin) * kDegToRad, it.image, 1, 0);
  }
  if (it.spin < 1440 && !frozen(gs)) it.spin += 32;
  restore_draw_state();
}

void draw_items(GameState& gs) {
  for_each_live_slot(gs.item_table, [&](int32_t slot) { draw_item(gs, *gs.item_table[slot]); });
}
