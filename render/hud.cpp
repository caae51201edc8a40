/*
 * Draws the side panel from GameState. The difficulty label takes its position and colours from
 * difficulty_label; hiscore, score, grazes and the bullet count are right-aligned digits; lives
 * and bombs are strips of marks; power and point value are formatted text.
 */
#include "render/hud.h"

#include "app/game_state.h"
#include "app/ui_texts.h"
#include "platform/platform.h"
#include "render/number.h"

namespace {

// The label's x, its text, and its fill and edge colours; x is 480, 490 or 500 depending on the
// difficulty.
struct DifficultyLabel {
  int x;
  UiText text;
  uint32_t colour, edge;
};

// Difficulties 1 to 4 each have their own label. Any other value, including 0 or a negative one,
// gets kHudBrutal with a magenta fill and red edge.
DifficultyLabel difficulty_label(int32_t difficulty) {
  switch (difficulty) {
    case 1:
      return {500, UiText::kHudEasy, gfx_rgb(255, 255, 255), gfx_rgb(0, 255, 0)};
    case 2:
      return {490, UiText::kHudNormal, gfx_rgb(255, 255, 255), gfx_rgb(0, 0, 255)};
    case 3:
      return {500, UiText::kHudHard, gfx_rgb(255, 255, 255), gfx_rgb(0, 0, 255)};
    case 4:
      return {480, UiText::kHudLunatic, gfx_rgb(255, 255, 255), gfx_rgb(255, 0, 255)};
    default:
      return {490, UiText::kHudBrutal, gfx_rgb(255, 0, 255), gfx_rgb(255, 0, 0)};
  }
}

// Each region draw shows one more mark of the strip, from the same corner.
void draw_marks(int y, int image, int source_x, int mark_width, int32_t count) {
  // Draw i is mark_width × (i + 1) wide, so with width 15 a count of 3 draws regions 15, 30 and 45
  // pixels wide, and a count of 0 or less draws nothing.
  for (int i = 0; i < count; ++i) gfx_draw_region(530, y, source_x, 0, mark_width * (i + 1), 15, image, 1, 0);
}

}  // namespace

void draw_side_hud(const GameState& gs) {
  const AssetSlots& a = gs.assets;
  const int font = a.font[10];
  // Every colour keeps a 4.5:1 contrast on the panel's lacquer (about
  // 58, 12, 18 with lighter grain): a light grey, pink and sky blue where
  // mid grey, magenta and pure blue fell short.
  const uint32_t white = gfx_rgb(255, 255, 255), grey = gfx_rgb(170, 170, 170);

  const DifficultyLabel d = difficulty_label(gs.difficulty);
  font_draw_text(d.x, 25, ui_text(gs, d.text), d.colour, a.font[17], d.edge);

  font_draw_text(430, 75, ui_text(gs, UiText::kHudHiscore), grey, font);
  // The last digit sits at x 610 and each earlier digit 10 pixels further left.
  draw_number_right(a, 610, 75, grey, 10, 10, gs.hiscore);
  font_draw_text(430, 105, ui_text(gs, UiText::kHudScore), white, font);
  draw_number_right(a, 610, 105, white, 10, 10, gs.score);

  font_draw_text(430, 135, ui_text(gs, UiText::kHudLives), gfx_rgb(255, 110, 255), font);
  // The life in play gets no heart, so 3 lives show two hearts and 1 life or fewer shows none.
  draw_marks(135, a.img_frame_heart, 0, 15, gs.lives - 1);
  font_draw_text(430, 165, ui_text(gs, UiText::kHudBombs), gfx_rgb(0, 255, 0), font);
  // One star per bomb, cut 16 pixels wide starting at column 1 of the image.
  draw_marks(165, a.img_frame_star, 1, 16, gs.bombs);

  const uint32_t orange = gfx_rgb(255, 128, 0), blue = gfx_rgb(140, 180, 255);
  gfx_draw(430, 195, a.img_item[1], 1);
  font_draw_text(450, 195, ui_text(gs, UiText::kHudPower), orange, font);
  // Power is printed with two decimals against a maximum of 4.00, so 2.5 reads "2.50/4.00".
  font_draw_format(540, 195, orange, font, "%.2lf/4.00", gs.power);
  gfx_draw(430, 225, a.img_item[0], 1);
  font_draw_text(450, 225, ui_text(gs, UiText::kHudPointValue), blue, font);
  font_draw_format(540, 225, blue, font, "%d", gs.point_value);

  font_draw_text(450, 255, ui_text(gs, UiText::kHudGraze), grey, font);
  // Grazes and the bullet count end at x 580, 30 pixels left of the score column.
  draw_number_right(a, 580, 255, grey, 10, 10, gs.graze);
  font_draw_text(450, 285, ui_text(gs, UiText::kHudBullets), white, font);
  draw_number_right(a, 580, 285, white, 10, 10, gs.bullet_count);
}
