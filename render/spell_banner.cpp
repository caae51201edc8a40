// The banner frame and the card's name: both settle at frame 45, rise 358
// pixels between frames 60 and 110, and stay at the top of the playfield.
#include "app/game_state.h"
#include "app/ui_texts.h"
#include "render/boss_status.h"
#include "render/draw_util.h"
#include "render/number.h"
#include "render/spell_card.h"

namespace {

// Frames 60..84 speed the rise up, 85..109 brake it. False when frozen: a
// frozen frame changes nothing.
bool rise(const GameState& gs, int32_t k, double& travel, double& speed) {
  if (frozen(gs)) return false;
  travel += 7.16 * speed;
  speed += k <= 84 ? 0.08 : -0.08;
  return true;
}

bool rising(int32_t k) { return k >= 60 && k < 110; }

}  // namespace

SpellNameFont spell_name_font(const AssetSlots& a, const char* name) {
  // A card keeps its name for many frames: the choice is made once.
  static const char* last_name = nullptr;
  static int last_font10 = -1;
  static SpellNameFont last{};
  if (name == last_name && a.font[10] == last_font10) return last;
  constexpr int kRoom = kSpellNameRight - kSpellNameLeft;
  SpellNameFont f{a.font[10], font_text_width(a.font[10], name), true};
  for (int size = 14; f.width > kRoom && size >= 10; --size) {
    f.font = font_create("HGPｺﾞｼｯｸE", size, 4, kFontSmoothEdge, -1, -1, 0);
    f.width = font_text_width(f.font, name);
    f.fits = false;
  }
  last_name = name;
  last_font10 = a.font[10];
  last = f;
  return f;
}

void draw_spell_frame(GameState& gs, BossSlot& b) {
  const int frame = gs.assets.img_spell_frame;
  const int32_t k = b.banner_frames;
  if (k <= 44) {
    // From the bottom left to (288, 400), shrinking from 3 to 1.
    gfx_set_filter(1);
    gfx_draw_rotated(px(34 + 5.644444444444445 * k), px(433 - 0.7333333333333333 * k), 3 - 0.044444444444444446 * k,
                     0, frame, 1, 0);
    gfx_set_filter(0);
  } else if (k < 60) {
    gfx_draw_rotated(288, 400, 1, 0, frame, 1, 0);
  } else if (rising(k)) {
    gfx_draw_rotated(288, px(400 - b.banner_rise), 1, 0, frame, 1, 0);
    if (!rise(gs, k, b.banner_rise, b.banner_rise_speed)) return;
  } else {
    set_status_line_blend(gs);
    gfx_draw_rotated(288, 43, 1, 0, frame, 1, 0);
    gfx_set_blend(kBlendNone, 255);
  }
  if (!frozen(gs)) b.banner_frames += 1;
}

void draw_spell_name(GameState& gs, BossSlot& b) {
  const int32_t k = b.name_ticks;
  const uint32_t white = gfx_rgb(255, 255, 255), edge = 0;
  const char* name = b.spell_name ? b.spell_name : "";
  const SpellNameFont fitted = spell_name_font(gs.assets, name);
  const int font = fitted.font;
  // Once in place, a name set smaller ends at the edge by its own width.
  const int default_w = font_default_width(name);
  const int w = k < 20 || fitted.fits ? default_w : fitted.width;
  if (k < 20) {
    // The name shrinks into place beside the incoming frame.
    font_default_face("HGPｺﾞｼｯｸE");
    font_default_type(kFontSmoothEdge);
    font_default_thickness(4);
    font_default_size(static_cast<int>(45 - 1.5 * k));
    gfx_set_blend(kBlendAlpha, px(128 + 6.4 * k));
    font_default_draw(px(381 - w + 1.5 * b.banner_frames), 395, name, white, edge);
    gfx_set_blend(kBlendNone, 255);
  } else if (k < 60) {
    font_draw_text(416 - w, 395, name, white, font, edge);
  } else if (rising(k)) {
    font_draw_text(416 - w, px(395 - b.name_rise), name, white, font, edge);
    if (!rise(gs, k, b.name_rise, b.name_rise_speed)) return;
  } else {
    set_status_line_blend(gs);
    font_draw_text(416 - w, 38, name, white, font, edge);
    gfx_set_blend(kBlendNone, 255);
    draw_spell_bonus_line(gs, b);
  }
  if (!frozen(gs)) b.name_ticks += 1;
}

void draw_spell_bonus_line(GameState& gs, const BossSlot& b) {
  const AssetSlots& a = gs.assets;
  const int font = a.font[15], y = 57;
  const uint32_t cyan = gfx_rgb(85, 255, 255), white = gfx_rgb(255, 255, 255);
  set_status_line_blend(gs);
  font_draw_text(198, y, ui_text(gs, UiText::kBonusLabel), cyan, font);
  if (b.capture_failed != 0) {
    font_draw_text(248, y, ui_text(gs, UiText::kBonusFailed), white, font);
  } else {
    draw_number_right(a, 287, y, white, 15, 7, b.bonus);
  }
  font_draw_text(303, y, ui_text(gs, UiText::kHistoryLabel), cyan, font);
  // Two two-digit counts, captures first; 100 and more read "99+".
  const bool many_captures = b.captures >= 100;
  if (b.captures < 10) font_draw_text(356, y, "0", white, font);
  if (!many_captures) {
    draw_number_right(a, 363, y, white, 15, 7, b.captures);
  } else {
    font_draw_text(356, y, "99+", white, font);
  }
  font_draw_text(many_captures ? 377 : 370, y, "/", white, font);
  if (b.attempts < 10) font_draw_text(377, y, "0", white, font);
  if (b.attempts < 100) {
    draw_number_right(a, 384, y, white, 15, 7, b.attempts);
  } else {
    font_draw_text(many_captures ? 384 : 377, y, "99+", white, font);
  }
  gfx_set_blend(kBlendNone, 255);
}
