// The back figure: three 256 x 256 panels behind the boss. A panel is wiped
// in from the left, swung out to its side on a 128-pixel arm, and each
// arrival is marked by a ghost of the panel popping outward.
#include <cmath>

#include "app/game_state.h"
#include "render/boss_decor.h"
#include "render/draw_util.h"
#include "shooter/bullet_pool.h"

namespace {

// Each value indexes gs.assets.img_seoi directly, so kMiddle is image 0 and the side panels are
// images 1 and 2.
enum Panel { kMiddle = 0, kPanel1 = 1, kPanel2 = 2 };

// One drawing's view of the figure: the game state, the boss position and k, the figure's frame
// count. Its methods are const, yet sway and still_sway write through the gs reference.
struct Figure {
  GameState& gs;
  double bx, by;
  int32_t k;

  int image(Panel p) const { return gs.assets.img_seoi[p]; }

  // The left w pixels of the panel in place over the boss; a wipe ends
  // with a swish.
  void wipe(Panel p, int32_t w, int32_t ends_at) const {
    // The region starts at the image's left edge and its left side sits at bx - 128, top at by -
    // 256, so a 256-wide wipe covers the square that middle_in_place centres at by - 128.
    gfx_draw_region(px(bx - 128), px(by - 256), 0, 0, w, 256, image(p), 1, 0);
    if (k == ends_at && !frozen(gs)) snd_play(gs.assets.se[se_syan], kPlayBackground, 1);
  }
  void swing(Panel p, double theta_deg, double angle_deg, bool mirrored = false) const {
    const double t = theta_deg * kDegToRad;
    // The panel's centre stands 128 pixels from the boss at theta. With y growing downward, theta
    // 210 puts it at about (bx - 111, by - 64).
    gfx_draw_rotated(bx + 128 * std::cos(t), by + 128 * std::sin(t), 1, angle_deg * kDegToRad, image(p), 1,
                     mirrored ? 1 : 0);
  }
  void pop(Panel p, double alpha, double scale, bool mirrored = false) const {
    gfx_set_filter(1);
    gfx_set_blend(kBlendAlpha, px(alpha));
    gfx_draw_rotated(bx, by - 128, scale, 0, image(p), 1, mirrored ? 1 : 0);
    restore_draw_state();
  }
  void middle_in_place() const { gfx_draw_rotated(bx, by - 128, 1, 0, image(kMiddle), 1, 0); }

  // The side panels sway once the figure stands.
  void sway() const {
    if (frozen(gs)) return;
    // Phase steps 2 degrees a frame, so one sway lasts 180 frames and reaches ±15 degrees,
    // truncated toward zero.
    gs.figure_sway = static_cast<int32_t>(15 * std::sin(gs.figure_sway_phase * kDegToRad));
    gs.figure_sway_phase += 2;
  }
  // Zeroing both makes the sway start from rest the frame the figure stands.
  void still_sway() const { gs.figure_sway = gs.figure_sway_phase = 0; }
};

void mode_1(const Figure& f) {
  const int32_t k = f.k;
  // Width grows 2 pixels a frame, and the swish plays at k 120.
  if (k <= 120) return f.wipe(kMiddle, 2 * k, 120);
  f.middle_in_place();
  // For k 121..150, alpha falls from 186 to 12 while the ghost grows from about 1.03 to 2.
  if (k <= 150) f.pop(kMiddle, 912 - 6 * k, 1 + (k - 120) / 30.0);
}

void mode_2(const Figure& f) {
  const int32_t k = f.k, s = f.gs.figure_sway;
  if (k <= 30) return f.wipe(kPanel2, 8 * k, 30);
  if (k <= 60) {
    // For k 31..60, theta runs 268 to 210 and the angle runs -2 to -60, which is the 300 held
    // afterwards.
    f.swing(kPanel2, 330 - 2 * k, -(2 * k - 60));
    return f.pop(kPanel2, 372 - 6 * k, 1 + (k - 30) / 30.0);
  }
  if (k <= 120) f.swing(kPanel2, 210, 300);
  // For k 61..90, the width runs 8 to 240.
  if (k <= 90) return f.wipe(kPanel1, 8 * k - 480, 90);
  if (k <= 120) {
    // For k 91..120, theta runs 272 to 330 and the angle 2 to 60, meeting the swaying pose at s =
    // 0.
    f.swing(kPanel1, 2 * k + 90, 2 * k - 180, true);
    f.pop(kPanel1, 732 - 6 * k, 1 + (k - 90) / 30.0, true);
    return f.still_sway();
  }
  f.swing(kPanel2, s + 210, s + 300);
  f.swing(kPanel1, 330 - s, 60 - s, true);
  f.sway();
}

void mode_3(const Figure& f) {
  const int32_t k = f.k, s = f.gs.figure_sway;
  if (k <= 20) return f.wipe(kPanel2, 12 * k, 20);
  if (k <= 40) {
    // For k 21..40, theta runs 265 to 170 and the angle -5 to -100, which equals the steady 260.
    f.swing(kPanel2, 370 - 5 * k, -(5 * k - 100));
    return f.pop(kPanel2, 372 - 9 * k, 1 + 0.05 * (k - 20));
  }
  if (k <= 100) f.swing(kPanel2, 170, 260);
  if (k <= 60) return f.wipe(kPanel1, 12 * k - 480, 60);
  if (k <= 80) {
    // For k 61..80, theta runs 275 to 370 (that is, 10) and the angle 5 to 100.
    f.swing(kPanel1, 5 * k - 30, 5 * k - 300, true);
    return f.pop(kPanel1, 732 - 9 * k, 1 + 0.05 * (k - 60), true);
  }
  if (k <= 100) {
    f.swing(kPanel1, 10, 100, true);
    // For k 81..100, the middle panel's width runs 12 to 240.
    f.wipe(kMiddle, 12 * k - 960, 100);
    return f.still_sway();
  }
  f.swing(kPanel2, s + 170, s + 260);
  f.swing(kPanel1, 10 - s, 100 - s, true);
  f.middle_in_place();
  // For k 101..130, alpha runs 186 down to 12.
  if (k <= 130) f.pop(kMiddle, 792 - 6 * k, 1 + (k - 100) / 30.0);
  f.sway();
}

}  // namespace

void draw_back_figure(GameState& gs) {
  BossSlot& b = shown_boss(gs);
  const Figure f{gs, b.x, b.y, b.figure_ticks};
  switch (b.figure_mode) {
    case 1:
      mode_1(f);
      break;
    case 2:
      mode_2(f);
      break;
    case 3:
      mode_3(f);
      break;
    default:
      break;
  }
  gfx_set_bright(255, 255, 255);
  // The count only advances unfrozen, so every table holds its frame during a freeze.
  if (!frozen(gs)) b.figure_ticks += 1;
}
