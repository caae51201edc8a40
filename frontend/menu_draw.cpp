#include "frontend/menu_draw.h"

#include <numbers>

#include "app/game_state.h"
#include "platform/platform.h"

uint32_t white() { return gfx_rgb(255, 255, 255); }
uint32_t black() { return gfx_rgb(0, 0, 0); }
uint32_t grey() { return gfx_rgb(128, 128, 128); }
uint32_t yellow() { return gfx_rgb(255, 255, 0); }
uint32_t light_cyan() { return gfx_rgb(128, 255, 255); }

void draw_screen_heading(const GameState& gs, const char* english, const char* japanese) {
  font_draw_text(0, 0, english, gfx_rgb(0, 255, 255), gs.assets.font[3], white());
  font_draw_text(10, 50, japanese, white(), gs.assets.font[8], black());
}

namespace {

constexpr struct {
  int x;
  const char* text;
} kLabels[5] = {{283, "イージー"}, {283, "ノーマル"}, {291, "ハード"}, {268, "ルナティック"}, {268, "ブルータル"}};

}  // namespace

const char* difficulty_name(int row) { return row < 1 || row > 5 ? "" : kLabels[row - 1].text; }

void draw_row_label(const GameState& gs, int row) {
  if (row < 1 || row > 5) return;
  font_draw_text(kLabels[row - 1].x, 100, kLabels[row - 1].text, white(), gs.assets.font[7]);
}

const char* character_name(int side) { return side == 2 ? "竜胆リン" : "風森カザ"; }

void draw_choice_arrows(const GameState& gs) {
  const int arrow = gs.assets.img_triicon;
  constexpr double pi = std::numbers::pi;
  gfx_draw_rotated(30, 107, 1.0, pi, arrow, 1, 0);
  gfx_draw_rotated(145, 107, 1.0, 0.0, arrow, 1, 0);
  gfx_draw_rotated(320, 80, 1.0, pi * 3 / 2, arrow, 1, 0);
  gfx_draw_rotated(320, 135, 1.0, pi / 2, arrow, 1, 0);
}
