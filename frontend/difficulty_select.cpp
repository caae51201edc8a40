// Screen 2: the difficulty of a story run, Easy to Lunatic.
#include "app/game_state.h"
#include "app/ui_texts.h"
#include "frontend/menu_draw.h"
#include "frontend/menu_input.h"
#include "frontend/screens.h"
#include "platform/platform.h"

namespace {

// The two description lines sit under the next difficulty's plate (y 340
// to 407), so that nothing is drawn over them.
constexpr int kDescriptionY[2] = {412, 442};

// The label strip holds the four names one above the other, Easy on top.
void draw_label(const GameState& gs, int difficulty, int y) {
  const int strip = picture_in_language(gs, gs.assets.img_difficulty_labels, gs.assets.img_difficulty_labels_en);
  gfx_draw_region(224, y, 0, 67 * (difficulty - 1), 198, 67, strip, 1, 0);
}

}  // namespace

void difficulty_select_input(GameState& gs) {
  MenuState& m = gs.menu;
  advance_menu_locks(m);
  if (move_vertical(gs, m.cursor, 4)) return;
  if (decide_pressed(gs)) {
    accept_decide(gs);
    gs.difficulty = m.cursor;
    m.cursor = 1;
    m.menu_screen = kMenuCharacter;
  } else if (cancel_pressed(gs)) {
    accept_cancel(gs);
    m.title_slide = 2;
    m.menu_screen = kMenuMain;
    m.cursor = 1;
  }
}

void draw_difficulty_select(const GameState& gs) {
  const AssetSlots& a = gs.assets;
  const int d = gs.menu.cursor;
  draw_screen_heading(gs, UiText::kHeadingDifficulty, UiText::kSubtitleDifficulty);
  gfx_draw_rotated(320, 240, 1.0, 0.0, a.img_difficulty_frame, 1, 0);
  draw_label(gs, d, 206);

  gfx_set_blend(kBlendAlpha, 128);
  if (d > 1) draw_label(gs, d - 1, 72);
  if (d < 4) draw_label(gs, d + 1, 340);
  gfx_set_blend(kBlendNone, 0);
  for (int line = 0; line < 2; ++line) {
    const UiText text = ui_text_at(UiText::kEasyLine1, 2 * (d - 1) + line);
    font_draw_text(50, kDescriptionY[line], ui_text(gs, text), white(), a.font[0], black());
  }

  const int32_t* cleared = gs.save.cleared_marks;
  if (cleared[d - 1] == 1 && cleared[4 + d - 1] == 1) gfx_draw_rotated(230, 210, 1.0, 0.0, a.img_title_mark, 1, 0);
  draw_keys_line(gs, UiText::kMenuKeysHint, 440, 64);
}
