/*
 * Draws each live shot in the shot table at its position, using the blend its blend field selects,
 * then restores the draw state.
 */
#include "app/game_state.h"
#include "render/draw_util.h"
#include "render/objects.h"

void draw_shots(const GameState& gs) {
  gfx_set_filter(1);
  for (int32_t slot = gs.shot_table.next_live(0); slot < gs.shot_table.size; slot = gs.shot_table.next_live(slot + 1)) {
    const Shot& s = *gs.shot_table[slot];
    // A value of 1 draws at half alpha and 2 draws additive; any other value draws opaque.
    if (s.blend == 1) {
      gfx_set_blend(kBlendAlpha, 128);
    } else if (s.blend == 2) {
      gfx_set_blend(kBlendAdd, 255);
    } else {
      gfx_set_blend(kBlendNone, 255);
    }
    gfx_draw_rotated(s.x, s.y, 1, 0, s.image, 1, 0);
  }
  restore_draw_state();
}
