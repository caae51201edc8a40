/*
 * Draws the strip shown on the game-over page: one boxed slot per attack (one in practice, 18 in a
 * story run), then a mark for each RunLog entry, placed inside its attack's slot by how far into
 * the attack it happened.
 */
#include "render/run_strip.h"

#include <algorithm>

#include "app/game_state.h"
#include "app/practice_texts.h"
#include "boss/attack_table.h"
#include "platform/platform.h"

namespace {

constexpr int kStoryAttacks = 18;
constexpr int kHeight = 12;

// The place of `attack` on the strip: story runs meet 18 first, 1 last.
int slot_of(const GameState& gs, int32_t attack) { return gs.practice_mode == 1 ? 0 : kStoryAttacks - attack; }

}  // namespace

void draw_run_strip(const GameState& gs, int left, int y, int width) {
  const RunLog& log = gs.run_log;
  if (log.count == 0) return;
  const int slots = gs.practice_mode == 1 ? 1 : kStoryAttacks;
  const int font = gs.assets.font[19];
  const uint32_t white = gfx_rgb(255, 255, 255);
  font_draw_text(left, y - 22, practice_text(gs, PracticeText::kFallsHeading), white, font);
  for (int slot = 0; slot < slots; ++slot) {
    // Integer division spreads the slots evenly: width 352 over 18 slots puts slot 0 from x 48 to
    // 66.
    const int x1 = left + width * slot / slots, x2 = left + width * (slot + 1) / slots - 1;
    gfx_box(x1, y, x2, y + kHeight, gfx_rgb(40, 40, 60), 1);
    gfx_box(x1, y, x2, y + kHeight, gfx_rgb(150, 150, 170), 0);
  }
  for (int32_t i = 0; i < log.count; ++i) {
    const RunMark& m = log.marks[i];
    // Clamped so an attack number outside 1 to 18 lands in an end slot rather than off the strip.
    const int slot = std::clamp(slot_of(gs, m.attack), 0, slots - 1);
    // Floored at 1 so the division below never divides by zero.
    const int seconds = std::max(1, attack_seconds(m.attack, gs.character, gs.practice_mode == 1));
    // Tenths over the attack's length, capped at 1: 150 tenths of a 30 s attack is 0.5, which puts
    // the mark 8 pixels into a 19-pixel slot.
    const double share = std::min(1.0, m.tenths / (10.0 * seconds));
    const int x = left + width * slot / slots + static_cast<int>(share * (width / slots - 2));
    const uint32_t colour = m.bomb ? gfx_rgb(120, 170, 255) : gfx_rgb(255, 70, 70);
    // Bombs in the upper half, lost cushions over the whole height.
    gfx_box(x, y - 2, x + 2, y + (m.bomb ? kHeight / 2 : kHeight + 2), colour, 1);
  }
  // The legend goes below the boxes, 6 pixels under their bottom edge.
  font_draw_text(left, y + kHeight + 6, practice_text(gs, PracticeText::kFallsLegend), white, font);
}
