/*
 * Draws a spell card's cut-in: rings and diagonal rows of the string image first, then the boss
 * portrait over them. Both parts move by tick counters in the boss slot. The counters advance only
 * on frames that are not frozen, so a frozen frame redraws the same picture. The portrait marks
 * the cut-in done once its counter passes 160.
 */
#include <cmath>

#include "app/game_state.h"
#include "app/ui_texts.h"
#include "render/draw_util.h"
#include "render/spell_card.h"
#include "shooter/bullet_pool.h"

namespace {

// The string image on a spoke, its top turned along the spoke.
void on_spoke(int image, double cx, double cy, double radius, double degrees, double scale) {
  const double a = degrees * kDegToRad;
  gfx_draw_rotated(cx + radius * std::cos(a), cy + radius * std::sin(a), scale, (degrees + 90) * kDegToRad, image,
                   1, 1);
}

double ring_alpha(int32_t n) {
  // Fades in over 15 frames to 160 (15 × 10.67 ≈ 160) and holds there through frame 140. It then
  // fades out at the same rate and reaches 0 at n 156.
  if (n <= 14) return 10.666666666666666 * n;
  if (n <= 140) return 160;
  return 160 - 10.666666666666666 * (n - 141);
}

// Four turning wheels and two sets of diagonal rows drifting apart.
void draw_rings(GameState& gs, BossSlot& b) {
  const int image = picture_in_language(gs, gs.assets.img_spell_string, gs.assets.img_spell_string_en);
  const int32_t n = b.cutin_ring_ticks;
  gfx_set_blend(kBlendAlpha, px(ring_alpha(n)));
  // Eight spokes 45 degrees apart. The small wheel and the two outer big ones turn with n; the
  // inner big one turns against it.
  for (int s = 0; s < 360; s += 45) {
    on_spoke(image, 102, 86, 80, s + n, 0.625);
    on_spoke(image, 346, 394, 110, s - n, 0.8);
    on_spoke(image, 346, 394, 140, s + n, 0.9);
    on_spoke(image, 346, 394, 170, s + n, 1);
  }
  constexpr double kRowAngle = 5.694136841250001;
  for (int r = 464; r >= 224; r -= 60) {
    for (int step = 0; step < 6; ++step)
      gfx_draw_rotated(32 + 100 * step - n, r - 65 * step + 0.65 * n, 1, kRowAngle, image, 1, 0);
  }
  for (int r = 182; r >= -58; r -= 60) {
    for (int step = 0; step < 6; ++step)
      gfx_draw_rotated(416 - 100 * step + n, r + 65 * step - 0.65 * n, 1, kRowAngle, image, 1, 0);
  }
  if (!frozen(gs)) b.cutin_ring_ticks += 1;
  gfx_set_blend(kBlendNone, 255);
}

// Slides in from the right while it brightens, creeps left, leaves to the
// left while it darkens.
void draw_portrait(GameState& gs, BossSlot& b) {
  if (!frozen(gs)) {
    const int32_t k = b.cutin_ticks;
    // The first 28 ticks, and the ticks from 128 on, move fast: 14 left and 4 down a tick, first
    // brightening and then darkening by 4. Between them the portrait drifts slowly.
    if (k < 28 || k >= 128) {
      b.cutin_dx -= 14;
      b.cutin_y += 4;
      b.cutin_dark += k < 28 ? -4 : 4;
    } else {
      b.cutin_dx -= 0.5;
      b.cutin_y += 0.25;
    }
    b.cutin_ticks += 1;
  }
  const int bright = static_cast<int>(255 - b.cutin_dark);
  gfx_set_bright(bright, bright, bright);
  gfx_set_filter(1);
  gfx_draw_stretched(px(b.cutin_dx + 416), px(b.cutin_y - 96), px(b.cutin_dx + 832), px(b.cutin_y + 352),
                     gs.assets.img_boss_face, 1);
  restore_draw_state();
  if (b.cutin_ticks > 160) b.cutin_done = 1;
}

}  // namespace

void draw_spell_cutin(GameState& gs, BossSlot& b) {
  draw_rings(gs, b);
  draw_portrait(gs, b);
}
