// Screen 2: the difficulty of a story run, Easy to Lunatic.
#include "app/game_state.h"
#include "frontend/menu_draw.h"
#include "frontend/menu_input.h"
#include "frontend/screens.h"
#include "platform/platform.h"

namespace {

constexpr const char* kDescriptions[4][2] = {
    {"STGに慣れてない方向け。でもでも油断は禁物。", "笑い飛ばさず堅実に攻めましょう。"},
    {"一般的で、気楽に遊べる難易度。", "この位なら笑顔で挑戦できるかも？"},
    {"色々手強くなった難易度。幻燈に慣れた方向け。", "結構ビターな弾幕に苦笑いをこぼすかも。"},
    {"やばいです。兎に角わけの分からない難易度。", "笑い死ににはご注意を！"},
};

// The label strip holds the four names one above the other, Easy on top.
void draw_label(const GameState& gs, int difficulty, int y) {
  gfx_draw_region(224, y, 0, 67 * (difficulty - 1), 198, 67, gs.assets.img_difficulty_labels, 1, 0);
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
  draw_screen_heading(gs, "RANK SELECT", "難易度選択");
  gfx_draw_rotated(320, 240, 1.0, 0.0, a.img_difficulty_frame, 1, 0);
  draw_label(gs, d, 206);
  font_draw_text(50, 360, kDescriptions[d - 1][0], white(), a.font[0]);
  font_draw_text(50, 420, kDescriptions[d - 1][1], white(), a.font[0]);

  gfx_set_blend(kBlendAlpha, 128);
  if (d > 1) draw_label(gs, d - 1, 72);
  if (d < 4) draw_label(gs, d + 1, 340);
  gfx_set_blend(kBlendNone, 0);

  const int32_t* cleared = gs.save.cleared_marks;
  if (cleared[d - 1] == 1 && cleared[4 + d - 1] == 1) gfx_draw_rotated(230, 210, 1.0, 0.0, a.img_title_mark, 1, 0);
}
