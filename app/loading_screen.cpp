/*
 * Runs the loading scene from gs.load_timer, which counts passes from 1: a fade from black over
 * frames 1 to 29, two blinking labels, and asset loads at fixed frames, switching to the front end
 * at frame 210. draw_loading_labels both draws and advances the blink, so each call moves
 * blink_alpha by 9.
 */
#include "app/loading_screen.h"

#include <algorithm>

#include "app/game_state.h"
#include "app/ui_texts.h"
#include "platform/platform.h"
#include "save/records.h"

namespace {

// A label anchored at (x, y) fills (x - 123, y - 28.5)-(x, y), truncated.
void draw_label(int image, double x, double y) {
  gfx_draw_stretched(static_cast<int>(x - 123), static_cast<int>(y - 28.5), static_cast<int>(x),
                     static_cast<int>(y), image, 1);
}

}  // namespace

void draw_loading_labels(GameState& gs) {
  // The clamp is needed because the rise overshoots: from 0 in steps of 9 it reaches 261 before
  // turning, then falls back to exactly 0.
  gfx_set_blend(kBlendAlpha, std::clamp(gs.blink_alpha, 0, 255));
  const AssetSlots& a = gs.assets;
  draw_label(picture_in_language(gs, a.img_state[0], a.img_state_en[0]), 550, 410);
  draw_label(picture_in_language(gs, a.img_state[1], a.img_state_en[1]), 600, 425);
  gfx_set_blend(kBlendNone, 0);

  if (gs.blink_rising) {
    gs.blink_alpha += 9;
    if (gs.blink_alpha >= 255) gs.blink_rising = 0;
  } else {
    gs.blink_alpha -= 9;
    if (gs.blink_alpha <= 0) gs.blink_rising = 1;
  }
}

void load_title_assets(GameState& gs) {
  load_title_images(gs.assets);
  reset_menu_state(gs.menu);
  load_audio_config(gs.save);
}

void loading_screen_frame(GameState& gs) {
  const int t = ++gs.load_timer;
  AssetSlots& a = gs.assets;

  gfx_draw(0, 0, picture_in_language(gs, a.img_load_back, a.img_load_back_en), 1);
  // With fade_level zeroed at start-up, the black cover's opacity 255 - fade_level drops by 8 a
  // frame: 255 at t=1, 31 at t=29, then it is no longer drawn.
  if (t < 30) {
    gfx_set_blend(kBlendAlpha, 255 - gs.fade_level);
    gfx_draw_stretched(0, 0, kScreenW, kScreenH, a.img_fade_black, 0);
    gfx_set_blend(kBlendNone, 0);
    gs.fade_level += 8;
  }
  gfx_draw(420, 380, a.img_load_icon, 1);
  draw_loading_labels(gs);

  if (t == 40) load_title_assets(gs);
  if (t == 100) load_music(a, gs.save);
  if (t == 170) load_sound_effects(a, gs.save);
  // Resetting load_timer and fade_level here lets the front end start its own timing from zero.
  if (t >= 210) {
    create_fonts(a);
    gs.menu.menu_screen = 1;
    gs.func_state = kSceneFrontEnd;
    gs.fade_level = 0;
    gs.load_timer = 0;
  }
}
