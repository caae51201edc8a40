// The tints under the pause and game-over menus and the leaving pages'
// cover.
#include "app/game_state.h"
#include "app/loading_screen.h"
#include "frontend/overlay_menus.h"
#include "render/draw_util.h"
#include "render/overlay_menus.h"

namespace {

// Holds references into GameState, so draw_overlay changes the real phase and alpha; image is the
// tint, and draw_menu draws the menu page over it while the overlay is open.
struct Overlay {
  int32_t& phase;  // 0 closed, 1 open, 2 closing
  int32_t& alpha;
  int image;
  void (*draw_menu)(GameState&);
};

void tint(const Overlay& o) {
  gfx_set_blend(kBlendAlpha, o.alpha);
  gfx_draw_stretched(27, 13, 419, 465, o.image, 1);
  gfx_set_blend(kBlendNone, 255);
}

// Returns true on a closing frame, on which the menu goes back to its start.
bool draw_overlay(GameState& gs, const Overlay& o) {
  if (o.phase == 1) {
    tint(o);
    // While open, alpha rises 8 per frame until it passes 128, so a fade-in from 0 stops at 136.
    if (o.alpha <= 128) o.alpha += 8;
    o.draw_menu(gs);
    return false;
  }
  if (o.phase != 2) return false;
  tint(o);
  // Closing drops alpha 8 per frame, so from 136 it reaches 0 after 17 frames. The next frame
  // takes it to -8, and phase and alpha both return to 0.
  if (o.alpha >= 0) o.alpha -= 8;
  if (o.alpha < 0) o.phase = o.alpha = 0;
  return true;
}

bool leaving(int32_t page) { return page == kPageLeaveToTitle || page == kPageRestart; }

}  // namespace

void draw_pause_overlay(GameState& gs) {
  OverlayMenuState& m = gs.overlay_menus;
  // The reset runs on every closing frame, so the menu reopens on its main page with cursor 1 and
  // cleared locks.
  if (draw_overlay(gs, {gs.pause_overlay, m.pause_overlay_alpha, gs.assets.img_blue[0], draw_pause_menu})) {
    m.pause_page = kPageMain;
    m.pause_cursor = 1;
    m.pause_locks = OverlayMenuLocks{};
  }
}

void draw_game_over_overlay(GameState& gs) {
  OverlayMenuState& m = gs.overlay_menus;
  if (draw_overlay(gs, {gs.game_over_overlay, m.game_over_overlay_alpha, gs.assets.img_blue[1], draw_game_over_menu})) {
    // The game-over flag is cleared along with the menu's page, cursor and locks.
    gs.game_over = 0;
    m.game_over_page = kPageMain;
    m.game_over_cursor = 1;
    m.game_over_locks = OverlayMenuLocks{};
  }
}

void draw_leaving_cover(GameState& gs) {
  const OverlayMenuState& m = gs.overlay_menus;
  const bool pause_leaving = gs.pause_overlay == 1 && leaving(m.pause_page);
  const bool game_over_leaving = gs.game_over_overlay == 1 && leaving(m.game_over_page);
  // The cover is drawn only while an open overlay is on a leaving page.
  if (!pause_leaving && !game_over_leaving) return;
  draw_loading_labels(gs);
  gfx_set_blend(kBlendAlpha, gs.fade_out_level);
  gfx_draw_stretched(0, 0, kScreenW, kScreenH, gs.assets.img_black[1], 0);
  restore_draw_state();
  // The fade to black deepens by 8 each frame and is not reset here.
  gs.fade_out_level += 8;
}
