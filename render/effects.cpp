/*
 * Draws each live effect by its kind, letting it count its frames and set done, then frees
 * finished ones in the same pass. Several kinds end as soon as the shown attack number differs
 * from their card's. Every kind ends with the draw state restored.
 */
#include "render/effects.h"

#include <cmath>

#include "app/game_state.h"
#include "app/game_texts.h"
#include "render/draw_util.h"
#include "shooter/bullet_pool.h"

namespace {

// Half and quarter turns in radians, at float precision.
constexpr double kHalfTurn = 3.14159274;
constexpr double kQuarterTurn = 1.57079637;

// Ticks count the frames an effect was drawn unfrozen.
void tick(const GameState& gs, Effect& e) {
  if (!frozen(gs)) e.ticks += 1;
}

void finish_when(Effect& e, bool over) {
  if (over) e.done = 1;
}

void draw_vanish(GameState& gs, Effect& e) {
  gfx_set_blend(kBlendAlpha, 192);
  gfx_draw_region(px(e.x - 16), px(e.y - 16), 32 * e.frame, 32 * e.colour, 32, 32, gs.assets.img_bullet_d, 1, 0);
  // The frame steps every 3 unfrozen ticks and wraps from 8 to 0, so 24 ticks show the 8 cells
  // once.
  if (!frozen(gs) && ++e.ticks % 3 == 0 && ++e.frame == 8) e.frame = 0;
  finish_when(e, e.ticks >= 24);
}

void draw_shot_spark(GameState& gs, Effect& e) {
  gfx_set_filter(1);
  gfx_set_blend(kBlendAdd, 255);
  // The spark's top climbs 3 pixels a tick above its fixed bottom at y + 8.
  gfx_draw_stretched(px(e.x - 8), px(e.y + 8 - 3 * e.ticks), px(e.x + 8), px(e.y + 8), e.image, 1);
  tick(gs, e);
  finish_when(e, e.ticks == 11);
}

void draw_break_burst(GameState& gs, Effect& e) {
  gfx_set_filter(1);
  // At tick 60, alpha is 0 and the scale is 3; the effect ends the tick after.
  gfx_set_blend(kBlendAlpha, px(255 - 4.25 * e.ticks));
  gfx_draw_rotated(e.x, e.y, 0.05 * e.ticks, 0, gs.assets.img_break_effect, 1, 0);
  tick(gs, e);
  finish_when(e, e.ticks == 61);
}

// Laughter waves spread fast and short from Lunatic up, slow and long below.
void draw_wave(GameState& gs, Effect& e) {
  const bool fast = gs.difficulty > 3;
  double alpha = 128;
  // Fast waves fade from 128 to 0 over ticks 90..120; slow ones over ticks 300..360.
  if (fast && e.ticks >= 90) alpha = 128 - 4.266666666666667 * (e.ticks - 90);
  if (!fast && e.ticks >= 300) alpha = 128 - 2.1333333333333333 * (e.ticks - 300);
  gfx_set_filter(1);
  gfx_set_blend(kBlendAlpha, px(alpha));
  gfx_draw_rotated(e.x, e.y, (fast ? 0.03 : 0.01) * e.ticks, 0, e.image, 1, 0);
  tick(gs, e);
  // Slow or fast, a wave does not outlive its card.
  finish_when(e, e.ticks >= (fast ? 120 : 360) || shown_attack_no(gs) != 17);
}

// Points the way the player is steering the cushion rings.
void draw_direction_arrow(GameState& gs, Effect& e) {
  const InputState& in = gs.input;
  // Left is tested first, so holding both points left; holding neither draws nothing.
  if (button_hold(in, in.btn_left) > 0) {
    gfx_draw_rotated(e.x, e.y - 100, 1, -kQuarterTurn, e.image, 1, 0);
  } else if (button_hold(in, in.btn_right) > 0) {
    gfx_draw_rotated(e.x, e.y - 100, 1, kQuarterTurn, e.image, 1, 0);
  }
  tick(gs, e);
  finish_when(e, shown_attack_no(gs) != 15);
}

void draw_speakers(GameState& gs, Effect& e) {
  double alpha = 192;
  // Fades in to 192 over 30 ticks, out from tick 120 to 0 at 150.
  if (e.ticks < 30) alpha = 6.4 * e.ticks;
  if (e.ticks >= 120) alpha = 192 - 6.4 * (e.ticks - 120);
  gfx_set_filter(1);
  gfx_set_blend(kBlendAlpha, px(alpha));
  gfx_draw_rotated(128, 240, 1.5, 0, e.image, 1, 0);
  gfx_draw_rotated(320, 240, 1.5, kHalfTurn, e.image, 1, 0);
  tick(gs, e);
  finish_when(e, e.ticks >= 150 || shown_attack_no(gs) != 13);
}

// The boss's speech balloon; it fades while the player is right under it.
void draw_boss_words(GameState& gs, Effect& e) {
  if (gs.words_line > 0) {
    const BossSlot& b = shown_boss(gs);
    // True when the player is within 60 pixels of the boss horizontally and above the boss's y +
    // 60.
    const bool player_below = b.x - 60 < gs.player_x && gs.player_x < b.x + 60 && gs.player_y < b.y + 60;
    gfx_set_filter(1);
    if (player_below) gfx_set_blend(kBlendAlpha, 96);
    gfx_draw_rotated(b.x, b.y - 70, 0.4, kHalfTurn, e.image, 1, 0);
    font_draw_text(px(b.x - 70), px(b.y - 75), boss_words(gs.player_options.language, gs.words_line), gfx_rgb(0, 0, 0),
                   gs.assets.font[16]);
  }
  tick(gs, e);
  finish_when(e, shown_attack_no(gs) != 9);
}

// Rows of shrinking charge rings along the field's edges.
void draw_charge_rows(GameState& gs, Effect& e) {
  const int charge = gs.assets.img_charge;
  // The scale reaches 0 at tick 60, when the effect ends.
  const double scale = 1.5 - 0.025 * e.ticks;
  gfx_set_blend(kBlendAdd, 192);
  for (int x = 32; x <= 416; x += 32) {
    gfx_draw_rotated(x, 448, scale, 0, charge, 1, 0);
    // Difficulty 1 skips the top row; only 3 and 4 add the side columns.
    if (gs.difficulty != 1) gfx_draw_rotated(x, 32, scale, 0, charge, 1, 0);
  }
  if (gs.difficulty == 3 || gs.difficulty == 4) {
    for (int y = 16; y <= 464; y += 32) {
      gfx_draw_rotated(48, y, scale, 0, charge, 1, 0);
      gfx_draw_rotated(400, y, scale, 0, charge, 1, 0);
    }
  }
  tick(gs, e);
  finish_when(e, e.ticks >= 60);
}

// A magic circle that grows to 0.9 and then breathes; it fades out while
// the circle is being taken down.
void draw_circle_burst(GameState& gs, Effect& e) {
  double alpha = 192;
  if (gs.circle_state == 2 || gs.circle_state == 4) {
    // 192 / 31 brings alpha to 0 after 31 steps of e4, which counts even while frozen.
    alpha = 192 - 6.193548387096774 * e.e4;
    e.e4 += 1;
  }
  gfx_set_filter(1);
  gfx_set_blend(kBlendAlpha, px(alpha));
  gfx_draw_rotated(e.x, e.y, e.e1, e.e2 * kDegToRad, gs.assets.img_magic_circle[0], 1, 0);
  if (!frozen(gs)) e.e2 -= 5;
  if (e.e3 == 0) {
    e.e1 += 0.03;
    if (e.e1 >= 0.9) e.e3 = 1;
  } else {
    // Ticks only count once the circle has grown.
    e.e1 = 0.9 + 0.1 * std::sin(3 * e.ticks * kDegToRad);
    tick(gs, e);
  }
  finish_when(e, gs.circle_state == 0);
}

}  // namespace

void draw_effect(GameState& gs, Effect& e) {
  switch (e.kind) {
    case 0:
      draw_vanish(gs, e);
      break;
    case 1:
      draw_shot_spark(gs, e);
      break;
    case 2:
      draw_break_burst(gs, e);
      break;
    case 4:
      draw_wave(gs, e);
      break;
    case 5:
      draw_direction_arrow(gs, e);
      break;
    case 6:
      draw_zone_tint(gs, e);
      break;
    case 7:
      draw_speakers(gs, e);
      break;
    case 8:
      draw_boss_words(gs, e);
      break;
    case 9:
      draw_charge_rows(gs, e);
      break;
    case 10:
      draw_circle_burst(gs, e);
      break;
    default:
      break;  // kind 3 is never made
  }
  // Every kind, including the default, leaves the draw state restored.
  restore_draw_state();
}

void draw_effects(GameState& gs) {
  for_each_live_slot(gs.effect_table, [&](int32_t slot) {
    Effect& e = *gs.effect_table[slot];
    draw_effect(gs, e);
    // A finished effect is freed right after drawing its last frame.
    if (e.done == 1) delete_effect_in_slot(gs, slot);
  });
}
