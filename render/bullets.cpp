#include "app/game_state.h"
#include "render/draw_util.h"
#include "render/objects.h"
#include "shooter/bullet_pool.h"

namespace {

int bullet_image(const Bullet& b) {
  if (b.animated == 0 || b.pivot_draw != 0) return b.images[0];
  const int step = b.anim_frame % 4;  // cells 0, 1, 2, 1
  return b.images[step == 3 ? 1 : step];
}

// An appearing bullet blooms: drawn additively, shrinking from three times its
// size. With reduced flashing it shows instead at its own size and blend,
// half see-through until it can hit.
bool blooms(const GameState& gs, const Bullet& b) { return b.phase == 1 && gs.player_options.reduce_flashing == 0; }

// Blooming bullets shrink from three times their size (or from scale + 2)
// to 3, then take their size.
double bullet_scale(const GameState& gs, const Bullet& b) {
  if (blooms(gs, b)) {
    const double r = b.phase_length > 0 ? b.phase_timer / b.phase_length : 1.0;
    return b.scaled != 0 ? (b.scale + 2) - r * (b.scale - 1) : 3 - 2 * r;
  }
  return b.scaled != 0 ? b.scale : 1.0;
}

void set_bullet_blend(const GameState& gs, const Bullet& b) {
  const bool appearing = b.phase == 1;
  if (blooms(gs, b)) {
    gfx_set_blend(kBlendAdd, 255);
  } else if (b.blend == 1) {
    gfx_set_blend(kBlendAlpha, b.harmless != 0 || appearing ? 128 : 255);
  } else if (b.blend == 2) {
    gfx_set_blend(kBlendAdd, appearing ? 128 : 255);
  } else if (appearing) {
    gfx_set_blend(kBlendAlpha, 128);
  } else {
    gfx_set_blend(kBlendNone, 255);
  }
}

}  // namespace

void draw_bullet(GameState& gs, Bullet& b) {
  gfx_set_bright(px(b.tint_r), px(b.tint_g), px(b.tint_b));
  gfx_set_filter(1);
  set_bullet_blend(gs, b);
  // The sprite's top points along the motion, or at its own spin from it.
  const double angle = b.spins != 0 ? (b.spin_angle + 90) * kDegToRad + b.angle : b.angle + 1.57079637;
  const double scale = bullet_scale(gs, b);
  if (b.pivot_draw != 0) {
    gfx_draw_rotated_pivot(b.x, b.y, 7, 7, scale, angle, b.images[0], 1, 0);
  } else {
    gfx_draw_rotated(b.x, b.y, scale, angle, bullet_image(b), 1, 0);
  }
  if (!frozen(gs)) {
    b.spin_angle += b.spin_rate;
    if (b.animated == 1 && ++b.anim_ticks % 4 == 0) b.anim_frame += 1;
  }
  restore_draw_state();
}

void draw_bullets(GameState& gs) {
  for_each_live_slot(gs.bullet_table, [&](int32_t slot) { draw_bullet(gs, *gs.bullet_table[slot]); });
}
