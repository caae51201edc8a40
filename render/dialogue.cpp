#include "render/dialogue.h"

#include "app/game_state.h"
#include "app/game_texts.h"
#include "app/ui_texts.h"
#include "render/draw_util.h"

namespace {

void draw_portrait(int image, double x, double y, bool dimmed) {
  if (dimmed) gfx_set_bright(128, 128, 128);
  gfx_draw(px(x), px(y), image, 1);
  gfx_set_bright(255, 255, 255);
}

// Fades in over a second, stays three, fades out over one. The card fills
// the playfield's width above the speech plate, clear of the side panel.
void draw_title_card(GameState& gs) {
  const int32_t n = gs.title_card_frames;
  const int alpha = n < 60 ? 4 * n : n < 240 ? 255 : 1215 - 4 * n;
  gfx_set_blend(kBlendAlpha, alpha);
  gfx_draw(32, 190, picture_in_language(gs, gs.assets.img_talk_name, gs.assets.img_talk_name_en), 1);
  gfx_set_blend(kBlendNone, 255);
  gs.title_card_frames += 1;
  if (gs.title_card_frames > 299) gs.dialogue.show_title_card = 0;
}

}  // namespace

void draw_dialogue(GameState& gs) {
  const DialogueState& d = gs.dialogue;
  if (d.line == kDialogueFinished) return;
  const DialogueLine& line = dialogue_line(gs.player_options.language, d.dialogue_no, gs.character, d.line);
  const AssetSlots& a = gs.assets;
  if (line.player_portrait >= 0 && line.player_portrait < 8) gs.current_player_portrait = a.img_player_portrait[line.player_portrait];
  if (line.boss_portrait >= 0 && line.boss_portrait < 8) gs.current_boss_portrait = a.img_boss_portrait[line.boss_portrait];

  if (d.boss_speaking == 1) {
    if (d.show_player_dimmed == 1)
      draw_portrait(gs.current_player_portrait, d.player_portrait_x - 20, d.player_portrait_y + 20, true);
    draw_portrait(gs.current_boss_portrait, d.boss_portrait_x, d.boss_portrait_y, false);
  } else {
    draw_portrait(gs.current_player_portrait, d.player_portrait_x, d.player_portrait_y, false);
    if (d.show_boss_dimmed == 1)
      draw_portrait(gs.current_boss_portrait, d.boss_portrait_x + 20, d.boss_portrait_y + 20, true);
  }

  if (d.dialogue_no == 0 && d.show_title_card == 1) draw_title_card(gs);

  const int plate = d.plate_images[d.plate_index == 1 ? 1 : 0];
  // The plate reaches over the side panel, so it is drawn below where the
  // conversation places it, under the panel's last counter row (the bullets,
  // down to y 302); the place itself stays as the conversation keeps it.
  constexpr int kPlateDrop = 56;
  const int x = px(d.plate_x), y = px(d.plate_y) + kPlateDrop;
  if (d.plate_mirrored == 1) {
    gfx_draw_mirrored(x, y, plate, 1);
  } else {
    gfx_draw(x, y, plate, 1);
  }
  const uint32_t black = gfx_rgb(0, 0, 0);
  font_draw_text(x + 30, y + 40, line.text[0], black, a.font[14], black);
  if (line.text_line_count == 2) font_draw_text(x + 30, y + 65, line.text[1], black, a.font[14], black);
}
