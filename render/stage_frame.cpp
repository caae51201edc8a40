/*
 * Draws the frame picture around the playfield. Seven opaque pieces are copied from the same spots
 * of the picture, then the mark is drawn alone with transparency, so only that small area is
 * blended.
 */
#include "render/stage_frame.h"

#include "app/game_state.h"
#include "platform/platform.h"

void set_clip(const ScreenRect& r) { gfx_set_clip(r.x, r.y, r.w, r.h); }

void draw_stage_frame(const GameState& gs) {
  const int frame = gs.assets.img_stg_frame;
  const ScreenRect p = kPlayfield, m = kFrameMark;
  const int right = p.x + p.w, bottom = p.y + p.h, mark_right = m.x + m.w, mark_bottom = m.y + m.h;
  const ScreenRect opaque[] = {
      {0, 0, kScreenW, p.y},
      {0, bottom, kScreenW, kScreenH - bottom},
      {0, p.y, p.x, p.h},
      {right, p.y, kScreenW - right, m.y - p.y},
      {right, mark_bottom, kScreenW - right, bottom - mark_bottom},
      {right, m.y, m.x - right, m.h},
      {mark_right, m.y, kScreenW - mark_right, m.h},
  };
  gfx_set_blend(kBlendNone, 255);
  // Source and destination coordinates match, so each piece lands where it sits in the picture.
  for (const ScreenRect& r : opaque) gfx_draw_region(r.x, r.y, r.x, r.y, r.w, r.h, frame, 0, 0);
  gfx_draw_region(m.x, m.y, m.x, m.y, m.w, m.h, frame, 1, 0);
}
