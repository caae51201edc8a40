/*
 * Draws the how-to-play pages and turns between them. draw_guide_page first lets the demo draw its
 * whole game frame, then covers the screen with an opaque dark box, so the only part of the demo
 * that shows is the playfield kept by draw_guide_demo_frame, scaled into the framed rectangle on
 * the right. The left column holds the heading with the page number, the page's title and its
 * lines with button names filled in; on the items page the first lines sit behind their item's
 * picture, taken from the demo's images. Six counters read from the demo's state go under the
 * view, and with no demo playing the pictures and counters are left out. turn_guide_page moves the
 * guide_page that guide_demo_step watches, so the next step loads that page's demo.
 */
#include "frontend/guide.h"

#include <cstdio>

#include "app/game_state.h"
#include "app/ui_texts.h"
#include "frontend/guide_demo.h"
#include "frontend/guide_texts.h"
#include "frontend/menu_draw.h"
#include "frontend/menu_input.h"
#include "platform/platform.h"
#include "shooter/item.h"

namespace {

// The text column starts at x 24, the title at y 52, and page lines every 26 pixels from y 96, so
// the ninth line (i = 8) sits at 96 + 8 * 26 = 304.
constexpr int kTextX = 24, kTitleY = 52, kFirstLineY = 96, kLineStep = 26;
// The demo's playfield at three quarters of its size.
constexpr int kViewX = 330, kViewY = 24, kViewW = 288, kViewH = 336;
// The counters form two columns 148 wide under the view, in three rows 22 apart from y 372:
// counter i = 3 goes to column 1, row 1, at x 330 + 148 = 478, y 394.
constexpr int kReadoutY = 372, kReadoutStep = 22, kReadoutColumn = 148;

// The items page shows each kind's picture before its line.
constexpr int32_t kItemOfLine[] = {kItemScore,      kItemSmallPower,
                                   kItemLargePower, kItemFullPower,
                                   kItemBomb,       kItemLife};
// The guide_page of the items page; its first lines pair with kItemOfLine in order.
constexpr int kItemsPage = 3;
// 24 + 300 = 324 stays left of 330, so no line runs under the demo's view.
static_assert(kTextX + kGuideLineRoom < kViewX,
              "the text keeps left of the demo");

// Formats the demo's six counters into fixed buffers, power with two decimals, and draws each
// label in light cyan with its value right-aligned in white.
void draw_readouts(const GameState &gs, const GameState &demo) {
  struct Readout {
    UiText label;
    char value[24];
  } readouts[6] = {{UiText::kHudScore, {}}, {UiText::kHudPower, {}},
                   {UiText::kHudGraze, {}}, {UiText::kHudPointValue, {}},
                   {UiText::kHudLives, {}}, {UiText::kHudBombs, {}}};
  std::snprintf(readouts[0].value, sizeof readouts[0].value, "%d", demo.score);
  std::snprintf(readouts[1].value, sizeof readouts[1].value, "%.2f",
                demo.power);
  std::snprintf(readouts[2].value, sizeof readouts[2].value, "%d", demo.graze);
  std::snprintf(readouts[3].value, sizeof readouts[3].value, "%d",
                demo.point_value);
  std::snprintf(readouts[4].value, sizeof readouts[4].value, "%d", demo.lives);
  std::snprintf(readouts[5].value, sizeof readouts[5].value, "%d", demo.bombs);
  const int font = gs.assets.font[10];
  for (int i = 0; i < 6; ++i) {
    const int x = kViewX + kReadoutColumn * (i % 2),
              y = kReadoutY + kReadoutStep * (i / 2);
    font_draw_text(x, y, ui_text(gs, readouts[i].label), light_cyan(), font);
    // The value ends 12 pixels short of the next column: its left edge is x + 148 - 12 minus its
    // width.
    font_draw_text(x + kReadoutColumn - 12 -
                       font_text_width(font, readouts[i].value),
                   y, readouts[i].value, white(), font);
  }
}

} // namespace

// Wraps over kGuidePages + 1 pages, page 0 being the controls page; adding kGuidePages + 1 keeps
// the sum non-negative before %, so from page 0 a step of -1 gives (0 - 1 + 9) % 9 = 8.
void turn_guide_page(GameState &gs, int direction) {
  int32_t &page = gs.controls.guide_page;
  page = (page + direction + kGuidePages + 1) % (kGuidePages + 1);
  play_menu_sound(gs, se_choose);
}

void draw_guide_page(const GameState &gs) {
  const int page = gs.controls.guide_page;
  // Drawn first, so the box below hides everything but the playfield that was grabbed from it.
  draw_guide_demo_frame();
  gfx_set_blend(kBlendNone, 255);
  gfx_box(0, 0, kScreenW, kScreenH, gfx_rgb(16, 12, 28), 1);
  char line[192];
  // line serves first for the heading's page number, then as scratch for each filled-in line.
  std::snprintf(line, sizeof line, guide_text(gs, GuideText::kHeading), page);
  font_draw_text(kTextX, 16, line, grey(), gs.assets.font[10]);
  const GuidePageText &text = guide_page_text(gs.player_options.language, page);
  font_draw_text(kTextX, kTitleY, text.title, light_cyan(), gs.assets.font[8],
                 black());

  const GameState *demo = guide_demo_state();
  const int font = gs.assets.font[10];
  for (int i = 0; i < kGuideLines && text.lines[i]; ++i) {
    int x = kTextX;
    const int y = kFirstLineY + kLineStep * i;
    // Only the first six lines of the items page get a picture; later lines keep the plain indent.
    if (page == kItemsPage && i < static_cast<int>(std::size(kItemOfLine))) {
      // Without a demo the line still moves right by kGuideIconRoom but no picture is drawn.
      if (demo)
        gfx_draw_rotated(kTextX + 10, y + 8, 1.0, 0.0,
                         demo->assets.img_item[kItemOfLine[i]], 1, 0);
      x += kGuideIconRoom;
    }
    font_draw_text(x, y, with_button_names(gs, text.lines[i], line), white(),
                   font);
  }

  // A grey frame two pixels outside the view's rectangle.
  gfx_box(kViewX - 2, kViewY - 2, kViewX + kViewW + 2, kViewY + kViewH + 2,
          grey(), 0);
  draw_guide_demo_view(kViewX, kViewY, kViewW, kViewH);
  if (demo)
    draw_readouts(gs, *demo);
  font_draw_text(
      kTextX, 448,
      with_button_names(gs, guide_text(gs, GuideText::kTurnHint), line), grey(),
      font);
}
