#include <cstdio>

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

// A time: the label and whole seconds ("Time 65.") in the large face, the
// rest in the small one at x 274. The Japanese labels fill the room before
// it; the shorter English ones end there, so the number reads as one.
void draw_result_time(const GameState& gs, int y, uint32_t colour, UiText label, int32_t secs, int32_t rest) {
  char whole[64];
  std::snprintf(whole, sizeof whole, "%s%d.", ui_text(gs, label), secs);
  const int font = gs.assets.font[12];
  const int x = gs.player_options.language == kLanguageEnglish ? 274 - font_text_width(font, whole) : 144;
  font_draw_text(x, y, whole, colour, font);
  font_draw_format(274, y + 10, colour, gs.assets.font[13], "%ds", rest);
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
  draw_result_time(gs, 230, white, UiText::kResultGameTime, b.spell_secs, b.spell_frames);
  draw_result_time(gs, 255, grey, UiText::kResultRealTime, b.real_secs, b.real_frac);

  if (!frozen(gs)) b.result_frames += 1;
  if (b.result_frames < 120) return;
  // Two seconds later the next card starts from a fresh pool and clock.
  b.result_shown = b.capture_failed = b.result_frames = 0;
  b.spell_secs = b.spell_frames = b.spell_ticks = 0;
  b.real_secs = b.real_frac = 0;
  b.bonus = 11000000;
  b.bonus_frames = 0;
}
