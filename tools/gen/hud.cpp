// The playfield frame with its side panel, the HUD marks, the spell card
// banner pieces, the dialogue plates and the plain overlays.
#include <cmath>

#include "tools/gen/canvas.h"
#include "tools/gen/motifs.h"
#include "tools/gen/parts.h"

namespace gen {
namespace {

void solid(const char* path, Rgb c) {
  render(path, [&](Canvas& cv) {
    set(cv.cr, c);
    cairo_paint(cv.cr);
  });
}

void stage_frame(Canvas& cv) {
  cairo_t* cr = cv.cr;
  set(cr, pal::indigo);
  cairo_paint(cr);
  seigaiha(cr, 0, 0, 640, 480, 22, pal::indigo, hex(0x3B4A86), 0.55);
  // Side panel: a lacquer board for the counters, its lower part a name card.
  rounded_rect(cr, 424, 14, 210, 452, 8);
  linear_v(cr, 14, 466, hex(0x3A0C12), hex(0x1E070B));
  cairo_fill(cr);
  grain(cr, 424, 14, 210, 452, hex(0x8A2A30), 0.25, 77, 500);
  // The counters' labels and icons start at x 430: both rules stay left of it.
  gold_rule(cr, 425, 18, 205, 444, 2);
  // Separators under the score block and between the counters.
  set(cr, pal::gold, 0.55);
  cairo_set_line_width(cr, 1.0);
  for (double y : {97.0, 127.0, 157.0, 187.0, 247.0}) {
    cairo_move_to(cr, 436, y + 0.5);
    cairo_line_to(cr, 622, y + 0.5);
  }
  cairo_stroke(cr);
  set(cr, pal::gold, 0.9);
  cairo_set_line_width(cr, 1.5);
  cairo_move_to(cr, 436, 306);
  cairo_line_to(cr, 622, 306);
  cairo_stroke(cr);
  // The name card: the house's own crest and the show's title in brush letters.
  lantern(cr, 460, 350, 44, pal::red, "寄");
  lantern(cr, 596, 350, 44, pal::red, "席");
  text_vertical(cr, {Face::brush, 30, false}, "寄席弾幕", 528, 316, pal::paper, 1.5, pal::ink);
  crest_feathers(cr, 460, 430, 18, pal::gold);
  crest_feathers(cr, 596, 430, 18, pal::gold);
  // Playfield window with a gold and red surround.
  cairo_set_line_width(cr, 6);
  set(cr, pal::deep_red);
  cairo_rectangle(cr, 29, 13, 390, 454);
  cairo_stroke(cr);
  gold_rule(cr, 30, 14, 388, 452, 0);
  cairo_rectangle(cr, 32, 16, 384, 448);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_fill(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

void marks() {
  render("img/system/stgframe/frame_star.png", [](Canvas& cv) {
    for (int i = 0; 1 + 16 * i + 16 <= cv.w; ++i) {
      double x = 1 + 16 * i + 7.5;
      star(cv.cr, x, 8, 5, 7.2, 3.1, 0);
      radial(cv.cr, x - 1.5, 6, 9, {{0.0, {pal::light_gold, 1.0}}, {1.0, {hex(0x3FAF4A), 1.0}}});
      cairo_fill_preserve(cv.cr);
      set(cv.cr, darken(pal::pine, 0.5));
      cairo_set_line_width(cv.cr, 1.0);
      cairo_stroke(cv.cr);
    }
  });
  render("img/system/stgframe/frame_heart.png", [](Canvas& cv) {
    // Lives are cushions: one small cushion per 15 pixels.
    for (int i = 0; 15 * i + 15 <= cv.w; ++i) {
      double x = 15 * i + 7.5;
      rounded_rect(cv.cr, x - 6, 1.5, 12, 12, 3);
      radial(cv.cr, x - 2, 5, 10, {{0.0, {hex(0xF0A0F0), 1.0}}, {1.0, {hex(0xA0309A), 1.0}}});
      cairo_fill_preserve(cv.cr);
      set(cv.cr, hex(0x3A0A38));
      cairo_set_line_width(cv.cr, 1.0);
      cairo_stroke(cv.cr);
      for (int k = 0; k < 4; ++k) {
        circle(cv.cr, x + (k % 2 ? 5.5 : -5.5), k / 2 ? 13 : 2, 1.3);
        set(cv.cr, pal::gold);
        cairo_fill(cv.cr);
      }
    }
  });
}

void spell_banner() {
  render("img/system/others/spellframe.png", [](Canvas& cv) {
    cairo_t* cr = cv.cr;
    // A lacquer ribbon that deepens to the right, where the card name sits.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 256, 0);
    cairo_pattern_add_color_stop_rgba(p, 0, pal::deep_red.r, pal::deep_red.g, pal::deep_red.b, 0);
    cairo_pattern_add_color_stop_rgba(p, 0.35, pal::deep_red.r, pal::deep_red.g, pal::deep_red.b, 0.55);
    cairo_pattern_add_color_stop_rgba(p, 1, pal::red.r, pal::red.g, pal::red.b, 0.85);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
    // Centred at y 43 on the screen, the ribbon starts at y 36, under the
    // timer's digits.
    cairo_rectangle(cr, 0, 18, 256, 20);
    cairo_fill(cr);
    for (double y : {17.0, 38.0}) {
      cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 256, 0);
      cairo_pattern_add_color_stop_rgba(g, 0, pal::gold.r, pal::gold.g, pal::gold.b, 0);
      cairo_pattern_add_color_stop_rgba(g, 0.3, pal::gold.r, pal::gold.g, pal::gold.b, 1);
      cairo_pattern_add_color_stop_rgba(g, 1, pal::light_gold.r, pal::light_gold.g, pal::light_gold.b, 1);
      cairo_set_source(cr, g);
      cairo_pattern_destroy(g);
      cairo_rectangle(cr, 0, y, 256, 1.6);
      cairo_fill(cr);
    }
    // Room for the bonus line under the ribbon.
    cairo_rectangle(cr, 36, 40, 220, 8);
    set(cr, pal::night, 0.45);
    cairo_fill(cr);
    circle(cr, 30, 28, 10);
    set(cr, pal::gold);
    cairo_fill(cr);
    text(cr, {Face::serif, 13, true}, "演", 30, 32.5, Align::centre, pal::deep_red);
  });
  const struct {
    const char* path;
    const char* words;
  } kStrings[2] = {{"img/system/others/spellstring.png", "演題宣言"},
                   {"img/system/others/spellstring_en.png", "SPELL CARD"}};
  for (const auto& string : kStrings) {
    render(string.path, [&](Canvas& cv) {
      cairo_t* cr = cv.cr;
      cairo_set_line_width(cr, 1.2);
      set(cr, pal::light_gold);
      cairo_move_to(cr, 2, 10);
      cairo_line_to(cr, 22, 10);
      cairo_move_to(cr, 106, 10);
      cairo_line_to(cr, 126, 10);
      cairo_stroke(cr);
      text(cr, {Face::serif, 15, true}, string.words, 64, 15.5, Align::centre, pal::light_gold, 1.0, 1.0,
           pal::deep_red);
    });
  }
}

void tower() {
  render("img/system/others/ZTower.png", [](Canvas& cv) {
    cairo_t* cr = cv.cr;
    static constexpr Rgb kDyes[3] = {hex(0x6A2C8E), hex(0x8A3FB8), hex(0x5A2478)};
    Rng rng(9);
    for (int i = 0; i < 14; ++i) {
      double y = 490 - i * 32;
      double x = 128 + rng.range(-9, 9);
      cushion_side(cr, x, y, 200 - i * 2, 30, kDyes[i % 3]);
    }
    // The attendant's pride: a paper tag on top.
    rounded_rect(cr, 104, 14, 48, 38, 4);
    set(cr, pal::paper);
    cairo_fill_preserve(cr);
    outline(cr, pal::red, 2);
    text(cr, {Face::brush, 26, false}, "満", 128, 43, Align::centre, pal::red);
  });
  render("img/system/others/EMarker.png", [](Canvas& cv) {
    cairo_t* cr = cv.cr;
    glow(cr, 24, 10, 14, hex(0xFF6070), 0.8);
    cairo_move_to(cr, 24, 2);
    cairo_line_to(cr, 33, 14);
    cairo_line_to(cr, 15, 14);
    cairo_close_path(cr);
    set(cr, hex(0xFFD0D8));
    cairo_fill(cr);
    for (int s = -1; s <= 1; s += 2) {
      cairo_move_to(cr, 24 + s * 11, 8);
      cairo_line_to(cr, 24 + s * 22, 8);
    }
    outline(cr, hex(0xFF8090), 2, 0.9);
  });
}

// A speech plate: paper with a lacquer border and a tail at the top left,
// towards the speaker's face.
void speech_plate(Canvas& cv, bool thought) {
  cairo_t* cr = cv.cr;
  Rgb border = thought ? pal::mid_indigo : pal::red;
  double top = 24, bottom = 106;
  cairo_new_path(cr);
  if (thought) {
    for (int k = 0; k < 3; ++k) circle(cr, 70 - k * 14, 18 - k * 7, 6 - k * 1.5);
  } else {
    cairo_move_to(cr, 60, top + 2);
    cairo_line_to(cr, 36, 2);
    cairo_line_to(cr, 96, top + 2);
    cairo_close_path(cr);
  }
  rounded_rect(cr, 4, top, 536, bottom - top, thought ? 38 : 14);
  set(cr, pal::paper, 0.96);
  cairo_fill_preserve(cr);
  outline(cr, border, 3.5);
  rounded_rect(cr, 10, top + 6, 524, bottom - top - 12, thought ? 32 : 10);
  outline(cr, pal::gold, 1.2, 0.9);
  grain(cr, 12, top + 8, 520, bottom - top - 16, hex(0xC8B890), 0.25, thought ? 5 : 4, 220);
}

void dialogue() {
  render("img/enemy/boss/talk/talkframe.png", [](Canvas& cv) { speech_plate(cv, false); });
  render("img/enemy/boss/talk/talkframe2.png", [](Canvas& cv) { speech_plate(cv, true); });
  // The boss's title card: a hanging scroll with her name in brush letters.
  const struct {
    const char* path;
    const char* epithet;
    const char* name;
    double name_size;
    const char* romaji;  // under the name, where the name is not in it already
  } kCards[2] = {{"img/enemy/boss/talk/Ename.png", "高座に舞う糸の噺家", "羽ノ糸", 50, "Hane no Ito"},
                 {"img/enemy/boss/talk/Ename_en.png", "The storyteller who dances threads", "Hane no Ito", 40, ""}};
  for (const auto& card : kCards) {
    render(card.path, [&](Canvas& cv) {
      cairo_t* cr = cv.cr;
      rounded_rect(cr, 6, 10, 372, 100, 6);
      linear_v(cr, 10, 110, hex(0x2A1022), pal::night);
      cairo_fill_preserve(cr);
      outline(cr, pal::gold, 2.5);
      for (double x : {6.0, 370.0}) {
        rounded_rect(cr, x - 2, 4, 10, 112, 3);
        set(cr, pal::deep_red);
        cairo_fill(cr);
      }
      crest_feathers(cr, 58, 60, 34, pal::gold);
      text(cr, {Face::serif, 15, true}, card.epithet, 230, 36, Align::centre, pal::light_gold);
      text(cr, {Face::brush, card.name_size, false}, card.name, 230, 88, Align::centre, pal::paper, 1.0, 2.0,
           pal::deep_red);
      if (*card.romaji) text(cr, {Face::serif, 11, false}, card.romaji, 342, 104, Align::right, pal::gold);
    });
  }
}

}  // namespace

void make_hud() {
  solid("img/system/others/black.png", {0, 0, 0});
  solid("img/system/others/blue.png", hex(0x0E1850));
  solid("img/system/others/white.png", {1, 1, 1});
  render("img/system/stgframe/stgframe.png", stage_frame);
  marks();
  spell_banner();
  tower();
  dialogue();
}

}  // namespace gen
