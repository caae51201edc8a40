#include "render/fades.h"

#include "app/game_state.h"
#include "platform/platform.h"

namespace {

void cover_screen(int32_t image, int32_t alpha) {
  gfx_set_blend(kBlendAlpha, alpha);
  gfx_draw_stretched(0, 0, 640, 480, image, 0);
  gfx_set_blend(kBlendNone, 255);
}

}  // namespace

void draw_fades(GameState& gs) {
  if (gs.practice_mode == 1) return;
  // The encounter's steps start counting once this has passed 254: the
  // screen comes up in 32 frames, paused or not.
  if (gs.encounter.step < 30) {
    cover_screen(gs.assets.img_black[0], 255 - gs.fade_in_level);
    gs.fade_in_level += 8;
  }
  if (gs.encounter.step == 300) {
    cover_screen(gs.assets.img_black[1], gs.fade_out_level);
    gs.fade_out_level += 2;
  }
}
