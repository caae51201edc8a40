/*
 * Tints the playfield's lanes by the zone choice and scrolls the effect's image down columns over
 * them. The effect ends once the shown attack is no longer 13.
 */
#include <initializer_list>

#include "app/game_state.h"
#include "render/draw_util.h"
#include "render/effects.h"

namespace {

struct Lane {
  int left, right;
};

constexpr Lane kHalves[2] = {{32, 224}, {224, 416}};
constexpr Lane kThirds[3] = {{32, 160}, {160, 288}, {288, 416}};

void paint(const Lane& lane, bool blue) {
  gfx_box(lane.left, 16, lane.right, 464, blue ? gfx_rgb(0, 0, 255) : gfx_rgb(255, 0, 0), 1);
}

// Blue lanes are safe, red ones splash; zone_choice says which is which.
void paint_lanes(int32_t difficulty, int32_t choice) {
  gfx_set_blend(kBlendAlpha, 96);
  if (difficulty <= 2) {
    if (choice == 1 || choice == 2) {
      paint(kHalves[0], choice == 1);
      paint(kHalves[1], choice == 2);
    }
    return;
  }
  static constexpr bool kBlue[3][3] = {{true, true, false}, {false, true, true}, {true, false, true}};
  // From difficulty 3 the field is split in thirds. Choice 2, for example, paints the left third
  // red and the other two blue.
  if (choice < 1 || choice > 3) return;
  for (int i = 0; i < 3; ++i) paint(kThirds[i], kBlue[choice - 1][i]);
}

}  // namespace

void draw_zone_tint(GameState& gs, Effect& e) {
  paint_lanes(gs.difficulty, gs.zone_choice);

  gfx_set_blend(kBlendAlpha, e.ticks < 45 ? px(5.666666666666667 * e.ticks) : 255);
  const bool halves = gs.difficulty <= 2;
  for (int x : {152, 216, 280}) {
    // Halves use only the x 216 column; thirds use only 152 and 280.
    if ((x == 216) != halves) continue;
    for (int y : {-48, 208, 464}) gfx_draw(x, px(y - e.e1), e.image, 1);
  }
  if (!frozen(gs)) {
    e.e1 += 1;
    e.ticks += 1;
    // The rows are 256 apart, so wrapping e1 at 256 keeps the three copies tiling without a gap.
    if (e.e1 == 256) e.e1 = 0;
  }
  if (shown_attack_no(gs) != 13) e.done = 1;
}
