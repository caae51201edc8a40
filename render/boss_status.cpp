/*
 * Draws the boss's status lines and the charge gauge. draw_boss_status sets one shared blend, then
 * the bar, timer, name and stars, and restores the state at the end. Bar and timer colours are
 * chosen from codes and seconds stored on the boss slot.
 */
#include "render/boss_status.h"

#include "app/game_state.h"
#include "app/ui_texts.h"
#include "render/draw_util.h"

namespace {

void set_bar_colour(int32_t code) {
  switch (code) {
    case 0:
      gfx_set_bright(255, 255, 255);
      break;
    case 1:
      gfx_set_bright(255, 53, 53);
      break;
    case 2:
      gfx_set_bright(128, 128, 255);
      break;
    default:
      break;  // the brightness stays as it is
  }
}

// The active segment depletes with the hit points; in a non-spell the
// second segment, the coming card's share, stays full.
void draw_hp_bar(const GameState& gs, const BossSlot& b) {
  // A zero hp_max counts as an empty bar.
  const double ratio = b.hp_max != 0 ? static_cast<double>(b.hp) / b.hp_max : 0.0;
  const double full = b.gauge_style == 1 ? b.gauge_len1 : b.gauge_len2;
  // This is the missing length: with full 200 and half the hit points, empty is 100.
  const double empty = full - ratio * full;
  const int y = px(b.gauge_y);
  const int white = gs.assets.img_white;
  // Style 1 shortens the first segment; style 2 shortens the second. Any other style draws only
  // the second segment, full.
  if (b.gauge_style == 1) {
    set_bar_colour(b.gauge_colour1);
    gfx_draw_stretched(px(b.gauge_x1), y, px(b.gauge_x1 + b.gauge_len1 - empty), y + 2, white, 0);
  }
  set_bar_colour(b.gauge_colour2);
  const double len2 = b.gauge_style == 2 ? b.gauge_len2 - empty : b.gauge_len2;
  gfx_draw_stretched(px(b.gauge_x2), y, px(b.gauge_x2 + len2), y + 2, white, 0);
  gfx_set_bright(255, 255, 255);
}

uint32_t timer_colour(int32_t seconds) {
  // White from 10 seconds, pink from 5 to 9, red below 5.
  if (seconds >= 10) return gfx_rgb(255, 255, 255);
  return seconds >= 5 ? gfx_rgb(255, 128, 128) : gfx_rgb(255, 77, 77);
}

void draw_timer(const GameState& gs, const BossSlot& b) {
  const uint32_t colour = timer_colour(b.time_left);
  font_draw_format(365, 16, colour, gs.assets.font[12], "%d.", b.time_left);
  // The frame part is truncated to an int.
  font_draw_format(400, 26, colour, gs.assets.font[13], "%d", static_cast<int>(b.second_frames));
}

}  // namespace

void set_status_line_blend(const GameState& gs) {
  if (gs.player_y < 100) {
    gfx_set_blend(kBlendAlpha, 128);
  } else {
    gfx_set_blend(kBlendNone, 255);
  }
}

void draw_boss_status(GameState& gs) {
  const BossSlot& b = shown_boss(gs);
  const AssetSlots& a = gs.assets;
  set_status_line_blend(gs);
  draw_hp_bar(gs, b);
  if (b.hp != 0) draw_timer(gs, b);
  const uint32_t green = gfx_rgb(128, 255, 128), black = gfx_rgb(0, 0, 0);
  if (gs.active_slot == 1) font_draw_text(32, 25, ui_text(gs, UiText::kBossName), green, a.font[11], black);
  // Stars are drawn only outside practice and when at least two cards remain.
  if (gs.practice_mode != 1 && b.spells_left >= 2) {
    for (int i = 0; i < b.spells_left; ++i) font_draw_text(32 + 10 * i, 35, "★", green, a.font[11], black);
  }
  restore_draw_state();
}

void draw_charge_gauge(const GameState& gs) {
  const BossSlot& b = gs.boss_slots[gs.active_slot];
  const int left = px(b.x - 30), right = px(b.x + 30), top = px(b.y - 70), bottom = px(b.y - 55);
  gfx_box(left, top, right, bottom, gfx_rgb(0, 0, 0), 1);
  // 50 bullets fill the 60-pixel box.
  gfx_box(left, top, px(b.x - 30 + 1.2 * gs.gauge_count), bottom, gfx_rgb(255, 255, 0), 1);
  // The outline is drawn last so the fill cannot cover it.
  gfx_box(left, top, right, bottom, gfx_rgb(255, 255, 255), 0);
}
