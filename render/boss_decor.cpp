/*
 * Draws the rings around the shown boss slot, each turning or scaling by counters stored in that
 * slot between frames. Each leaves the draw state restored.
 */
#include "render/boss_decor.h"

#include <cmath>

#include "app/game_state.h"
#include "render/draw_util.h"
#include "shooter/bullet_pool.h"

void draw_magic_circle(GameState& gs) {
  BossSlot& b = shown_boss(gs);
  gfx_set_filter(1);
  gfx_set_blend(kBlendAlpha, 128);
  gfx_draw_rotated(b.x, b.y, b.halo_scale, b.halo_angle * kDegToRad, gs.assets.img_magic_circle[0], 1, 0);
  restore_draw_state();
  if (!frozen(gs)) b.halo_angle -= 5;
  if (b.halo_grown == 0) {
    // Growth ignores the freeze; the angle and the breathing count do not.
    b.halo_scale += 0.03;
    if (b.halo_scale >= 0.9) b.halo_grown = 1;
  } else {
    // Breathing keeps the scale between 0.8 and 1.0.
    b.halo_scale = 0.9 + 0.1 * std::sin(b.halo_frames * 0.05235987756666667);
    if (!frozen(gs)) b.halo_frames += 1;
  }
}

void draw_life_circle(GameState& gs) {
  BossSlot& b = shown_boss(gs);
  // A zero hp_max gives scale 1 instead of dividing by zero.
  b.life_scale = 1 + (b.hp_max != 0 ? static_cast<double>(b.hp) / b.hp_max : 0.0);
  gfx_set_filter(1);
  gfx_set_blend(kBlendAlpha, 64);
  gfx_draw_rotated(b.x, b.y, b.life_scale, b.life_angle * kDegToRad, gs.assets.img_life_circle, 1, 0);
  restore_draw_state();
  if (!frozen(gs)) b.life_angle -= 5;
}

void draw_charge_ring(GameState& gs) {
  BossSlot& b = shown_boss(gs);
  if (b.pattern_mark != 1 && b.pattern_mark != 2) return;
  const bool short_mark = b.pattern_mark == 1;
  // Either mark reaches scale 0 when it ends: 1.5 - 0.05 × 30 and 1.5 - 0.025 × 60.
  const double scale = 1.5 - (short_mark ? 0.05 : 0.025) * b.pattern_mark_frames;
  gfx_set_blend(kBlendAdd, 192);
  gfx_draw_rotated(b.x, b.y, scale, 0, gs.assets.img_charge, 1, 0);
  restore_draw_state();
  if (frozen(gs)) return;
  b.pattern_mark_frames += 1;
  if (b.pattern_mark_frames >= (short_mark ? 30 : 60)) b.pattern_mark = b.pattern_mark_frames = 0;
}
