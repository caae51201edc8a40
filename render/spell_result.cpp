#include "app/game_state.h"
#include "app/ui_texts.h"
#include "render/draw_util.h"
#include "render/spell_card.h"

namespace {

// As a card ends its bullets turn into items that pour over this spot; a dark
// plate under the headline and one under the times keep the text readable.
void draw_result_plates(uint32_t black) {
  gfx_set_blend(kBlendAlpha, 160);
  gfx_box(40, 114, 408, 184, black, 1);
  gfx_box(136, 225, 312, 284, black, 1);
  gfx_set_blend(kBlendNone, 255);
}

}  // namespace

void draw_spell_result(GameState& gs, BossSlot& b) {
  const AssetSlots& a = gs.assets;
  // The grey and the blue are light enough for 4.5:1 on the dark plates.
  const uint32_t white = gfx_rgb(255, 255, 255), grey = gfx_rgb(170, 170, 170), black = gfx_rgb(0, 0, 0);
  draw_result_plates(black);
  if (b.capture_failed != 0) {
    font_draw_text(104, 120, ui_text(gs, UiText::kResultFailed), gfx_rgb(196, 196, 196), a.font[0], black);
  } else {
    font_draw_text(49, 120, ui_text(gs, UiText::kResultWon), gfx_rgb(150, 150, 255), a.font[0], black);
    font_draw_format(189, 160, white, a.font[10], "%d", b.bonus);
  }
  font_draw_format(144, 230, white, a.font[12], "%s%d.", ui_text(gs, UiText::kResultGameTime), b.spell_secs);
  font_draw_format(274, 240, white, a.font[13], "%ds", b.spell_frames);
  font_draw_format(144, 255, grey, a.font[12], "%s%d.", ui_text(gs, UiText::kResultRealTime), b.real_secs);
  font_draw_format(274, 265, grey, a.font[13], "%ds", b.real_frac);

  if (!frozen(gs)) b.result_frames += 1;
  if (b.result_frames < 120) return;
  // Two seconds later the next card starts from a fresh pool and clock.
  b.result_shown = b.capture_failed = b.result_frames = 0;
  b.spell_secs = b.spell_frames = b.spell_ticks = 0;
  b.real_secs = b.real_frac = 0;
  b.bonus = 11000000;
  b.bonus_frames = 0;
}
