/*
 * Draws the pieces several menu screens reuse: named colours, screen headings, difficulty and
 * character names with their arrows, key hints and the dark plates under lists. Texts come through
 * ui_text in the player's language, and fonts are picked from gs.assets.font by index. Difficulty
 * names are centred by measuring them with font_text_width, except in Japanese, where the caller
 * passes a fixed x for each row. draw_list_panel switches blending on for its fill and back to
 * none before its outline, so drawing after it is unblended.
 */
#include "frontend/menu_draw.h"

#include <algorithm>
#include <numbers>

#include "app/game_state.h"
#include "frontend/key_names.h"
#include "platform/platform.h"

// Each colour is built by gfx_rgb on every call, not stored.
uint32_t white() { return gfx_rgb(255, 255, 255); }
uint32_t black() { return gfx_rgb(0, 0, 0); }
uint32_t grey() { return gfx_rgb(128, 128, 128); }
uint32_t yellow() { return gfx_rgb(255, 255, 0); }
uint32_t light_cyan() { return gfx_rgb(128, 255, 255); }

// The title's font draws its white outline a few pixels above and left of
// the glyphs, so it keeps that much from the screen's edges.
constexpr int kHeadingMargin = 4;

void draw_screen_heading(const GameState& gs, const char* title, const char* subtitle) {
  // The title is cyan in font 3. The last argument is its outline colour, which is why
  // kHeadingMargin keeps it off the edges.
  font_draw_text(kHeadingMargin, kHeadingMargin, title, gfx_rgb(0, 255, 255), gs.assets.font[3], white());
  font_draw_text(10, 50, subtitle, white(), gs.assets.font[8], black());
}

void draw_screen_heading(const GameState& gs, UiText title, UiText subtitle) {
  // Both texts are looked up in the player's language and handed to the const char* overload, so
  // the layout lives in one place.
  draw_screen_heading(gs, ui_text(gs, title), ui_text(gs, subtitle));
}

void draw_difficulty_name(const GameState& gs, int row, int y, int centre, const int (&japanese_x)[5]) {
  // japanese_x is read at row - 1, so this guard also keeps that index inside its five entries.
  if (row < 1 || row > 5) return;
  const int font = gs.assets.font[7];
  const char* name = difficulty_name(gs, row);
  // The Japanese names keep their places; the others are centred the same way.
  const int x =
      gs.player_options.language == kLanguageJapanese ? japanese_x[row - 1] : centre - font_text_width(font, name) / 2;
  // For example, a 100-pixel-wide name with centre 313 starts at x 263.
  font_draw_text(x, y, name, white(), font);
}

const char* difficulty_name(const GameState& gs, int row) {
  // Rows 1..5 map onto the texts from kRowEasy on: row 3 reads ui_text_at(kRowEasy, 2).
  return row < 1 || row > 5 ? "" : ui_text(gs, ui_text_at(UiText::kRowEasy, row - 1));
}

void draw_row_label(const GameState& gs, int row) {
  static constexpr int kJapaneseX[5] = {283, 283, 291, 268, 268};
  // Drawn at height 100, centred on x 313 unless the language is Japanese.
  draw_difficulty_name(gs, row, 100, 313, kJapaneseX);
}

const char* character_name(const GameState& gs, int side) {
  // Any side other than 2, 0 included, gives Kaza.
  return ui_text(gs, side == 2 ? UiText::kNameRin : UiText::kNameKaza);
}

void draw_character_choice(const GameState& gs, bool arrows) {
  const int font = gs.assets.font[7];
  const char* name = character_name(gs, gs.menu.side);
  font_draw_text(50, 100, name, white(), font);
  if (!arrows) return;
  const int arrow = gs.assets.img_triicon;
  constexpr double pi = std::numbers::pi;
  // The right arrow sits 20 pixels past the name's end but never left of 145. A 60-pixel name
  // gives max(145, 130) = 145, and a 100-pixel one gives 170.
  const int right = std::max(145, 50 + font_text_width(font, name) + 20);
  // One triangle image is turned by angle: π for the arrow left of the name and 0 for the one
  // right of it. 3π/2 and π/2 are for the pair at x 320, at y 80 and y 135, around the row name at
  // y 100.
  gfx_draw_rotated(30, 107, 1.0, pi, arrow, 1, 0);
  gfx_draw_rotated(right, 107, 1.0, 0.0, arrow, 1, 0);
  gfx_draw_rotated(320, 80, 1.0, pi * 3 / 2, arrow, 1, 0);
  gfx_draw_rotated(320, 135, 1.0, pi / 2, arrow, 1, 0);
}

void draw_keys_line(const GameState& gs, UiText hint, int x, int y) {
  // keys_hint returns a std::string; its c_str stays valid only until the end of this full
  // expression.
  font_draw_text(x, y, keys_hint(gs, hint).c_str(), white(), gs.assets.font[4], black());
}

void draw_list_panel(int x1, int y1, int x2, int y2) {
  // The fill is blended at 235 of 255, so the stage shows faintly through. Blending is reset
  // before the outline, so the outline and later drawing are opaque.
  gfx_set_blend(kBlendAlpha, 235);
  gfx_box(x1, y1, x2, y2, gfx_rgb(16, 12, 28), 1);
  gfx_set_blend(kBlendNone, 255);
  gfx_box(x1, y1, x2, y2, gfx_rgb(150, 120, 60), 0);
}

void draw_card_table_panel() { draw_list_panel(16, 90, 604, 364); }
