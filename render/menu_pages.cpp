#include "render/menu_pages.h"

#include <cmath>

#include "app/game_state.h"
#include "frontend/key_names.h"
#include "frontend/overlay_menus.h"
#include "render/draw_util.h"
#include "render/overlay_menus.h"
#include "render/run_strip.h"
#include "shooter/bullet_pool.h"

void draw_menu_decoration(GameState& gs) {
  gfx_set_filter(1);
  const double sway = 0.1 * std::sin(2.5 * gs.menu_wobble * kDegToRad);
  // At the right of the playfield: its cushions start at about x 326, right
  // of the menu texts.
  gfx_draw_rotated(380, 300, 0.5, sway, gs.assets.img_ztower, 1, 0);
  gfx_set_filter(0);
  gs.menu_wobble += 1;
}

void draw_menu_page(const GameState& gs, const MenuPage& page, int32_t cursor) {
  const int font = gs.assets.font[0];
  // The items away from the cursor are a light grey: the darker grey of old
  // fell below a 4.5:1 contrast on the blue tint.
  const uint32_t white = gfx_rgb(255, 255, 255), grey = gfx_rgb(160, 160, 160), black = gfx_rgb(0, 0, 0);
  font_draw_text(50, page.title_y, ui_text(gs, page.title), white, font, black);
  if (page.question) font_draw_text(100, 300, ui_text(gs, UiText::kConfirmQuestion), white, font, black);
  for (int i = 0; i < page.item_count; ++i) {
    const uint32_t colour = cursor == i + 1 ? white : grey;
    font_draw_text(100, page.first_item_y + i * page.item_pitch, ui_text(gs, page.items[i]), colour, font, black);
  }
  // The keys that decide and go back, low in the playfield right of the answers.
  font_draw_text(200, 446, keys_hint(gs, UiText::kMenuKeysHint).c_str(), white, gs.assets.font[15], black);
}

MenuPage confirmation_page(UiText title) {
  static constexpr UiText kYesNo[2] = {UiText::kYes, UiText::kNo};
  return MenuPage{title, 250, true, kYesNo, 2, 380, 40};
}

void draw_pause_menu(GameState& gs) {
  static constexpr UiText kItems[3] = {UiText::kPauseResume, UiText::kBackToTitle, UiText::kRestart};
  const OverlayMenuState& m = gs.overlay_menus;
  draw_menu_decoration(gs);
  if (m.pause_page == kPageMain) {
    draw_menu_page(gs, MenuPage{UiText::kPauseTitle, 210, false, kItems, 3, 260, 40}, m.pause_cursor);
  } else if (m.pause_page == kPageConfirmTitle || m.pause_page == kPageConfirmRestart) {
    draw_menu_page(gs, confirmation_page(UiText::kPauseTitle), m.pause_cursor);
  }
}

void draw_game_over_menu(GameState& gs) {
  static constexpr UiText kStoryItems[2] = {UiText::kBackToTitle, UiText::kRestart};
  static constexpr UiText kPracticeItems[2] = {UiText::kBackToTitle, UiText::kPracticeRetry};
  const OverlayMenuState& m = gs.overlay_menus;
  const bool practice = gs.practice_mode == 1;
  const UiText title = practice ? UiText::kPracticeOverTitle : UiText::kGameOverTitle;
  draw_menu_decoration(gs);
  if (m.game_over_page == kPageMain) {
    draw_menu_page(gs, MenuPage{title, 210, false, practice ? kPracticeItems : kStoryItems, 2, 260, 40},
                   m.game_over_cursor);
    draw_run_strip(gs, 48, 380, 352);
  } else if (m.game_over_page == kPageConfirmTitle || m.game_over_page == kPageConfirmRestart) {
    draw_menu_page(gs, confirmation_page(title), m.game_over_cursor);
  }
}
