/*
 * While catching up, blacks out the playfield and shows a label over a progress bar 288 pixels
 * wide.
 */
#include "app/game_state.h"
#include "app/ui_texts.h"
#include "platform/platform.h"
#include "render/frame.h"
#include "shooter/practice_start.h"

void draw_catch_up(const GameState& gs) {
  if (gs.catching_up == 0) return;
  const uint32_t white = gfx_rgb(255, 255, 255);
  // Over the whole playfield, whose inside runs from (32, 16) to (416, 464).
  gfx_box(32, 16, 416, 464, gfx_rgb(0, 0, 0), 1);
  font_draw_text(80, 210, ui_text(gs, UiText::kCatchingUp), white, gs.assets.font[10]);
  // Half done gives right = 224.
  const int right = 80 + static_cast<int>(288 * catch_up_done(gs));
  gfx_box(80, 240, 368, 256, white, 0);
  gfx_box(80, 240, right, 256, gfx_rgb(255, 220, 120), 1);
}
