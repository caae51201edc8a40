#include "app/game_state.h"
#include "render/backgrounds.h"
#include "render/draw_util.h"
#include "render/stage_frame.h"

namespace {

// The image at its own size times `scale`, centred on (cx, cy).
ComposeLayer turned(int image, double cx, double cy, double scale, double angle, int transparent, int blend,
                    int param) {
  int w = 0, h = 0;
  gfx_image_size(image, &w, &h);
  return ComposeLayer{image, cx - w * scale / 2, cy - h * scale / 2, w * scale, h * scale, angle, transparent, blend,
                      param};
}

// The image at its own size, its corner at (x, y).
ComposeLayer placed(int image, int x, int y, int transparent, int blend, int param) {
  int w = 0, h = 0;
  gfx_image_size(image, &w, &h);
  return ComposeLayer{image, double(x), double(y), double(w), double(h), 0, transparent, blend, param};
}

}  // namespace

// The layers are composed into one picture of the open place: where the
// processor draws, filling it once costs a quarter of filling it a layer at
// a time.
void draw_spell_background(const GameState& gs, const ScreenRect& open) {
  const AssetSlots& a = gs.assets;
  ComposeLayer layers[6];
  int n = 0;
  layers[n++] = turned(a.img_spell_back[1], 224, 240, 1.5, gs.spell_back_angle, 1, kBlendNone, 255);
  layers[n++] = ComposeLayer{a.img_spell_back[0], 32, 16, 384, 448, 0, 0, kBlendMultiply, 255};

  // The cards whose declaration loaded a portrait show it faintly.
  const int32_t attack = gs.boss_slots[gs.active_slot].attack_no;
  if (attack <= 3 || attack >= 19) layers[n++] = turned(gs.backdrop_portrait, 224, 240, 1, 0, 1, kBlendAlpha, 64);

  // A strip 574 pixels high scrolling down, drawn three times to tile.
  const int s = gs.spell_back_scroll;
  for (int y : {s + 16 - 574, s + 16, s + 590})
    layers[n++] = placed(a.img_spell_back[2], 32, y, 0, kBlendAlpha, 30);
  gfx_draw_composed(open.x, open.y, open.w, open.h, layers, n);
}

void turn_spell_background(GameState& gs) {
  if (!frozen(gs)) {
    gs.spell_back_angle += 0.025;
    if (++gs.spell_back_scroll == 574) gs.spell_back_scroll = 0;
  }
}
