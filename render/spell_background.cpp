#include <initializer_list>

#include "app/game_state.h"
#include "render/backgrounds.h"
#include "render/draw_util.h"

void draw_spell_background(const GameState& gs) {
  const AssetSlots& a = gs.assets;
  gfx_set_filter(1);
  gfx_draw_rotated(224, 240, 1.5, gs.spell_back_angle, a.img_spell_back[1], 1, 0);

  gfx_set_blend(kBlendMultiply, 255);
  gfx_draw_stretched(32, 16, 416, 464, a.img_spell_back[0], 0);
  gfx_set_blend(kBlendNone, 255);

  // The cards whose declaration loaded a portrait show it faintly.
  const int32_t attack = gs.boss_slots[gs.active_slot].attack_no;
  if (attack <= 3 || attack >= 19) {
    gfx_set_blend(kBlendAlpha, 64);
    gfx_draw_rotated(224, 240, 1, 0, gs.backdrop_portrait, 1, 0);
  }

  // A strip 574 pixels high scrolling down, drawn three times to tile.
  gfx_set_blend(kBlendAlpha, 30);
  const int s = gs.spell_back_scroll;
  for (int y : {s + 16 - 574, s + 16, s + 590}) gfx_draw(32, y, a.img_spell_back[2], 0);
  restore_draw_state();
}

void turn_spell_background(GameState& gs) {
  if (!frozen(gs)) {
    gs.spell_back_angle += 0.025;
    if (++gs.spell_back_scroll == 574) gs.spell_back_scroll = 0;
  }
}
