// The performer's sprite sheet and her stage decorations: magic circles, the
// life and charge rings, the laughter wave, the folding-screen panels behind
// her and the props of single attacks.
#include <cmath>
#include <string>

#include "tools/gen/canvas.h"
#include "tools/gen/figure.h"
#include "tools/gen/motifs.h"
#include "tools/gen/parts.h"

namespace gen {
namespace {

void sprite_sheet() {
  // Each cell's index picks its pose from kPoses, so the sheet described by this entry can have at
  // most twelve cells.
  const auto& e = assets::entry("img/enemy/boss/dots/dot.png");
  // Cells: 0-2 idle, 3-5 casting, 6-8 gliding left, 9-11 gliding right.
  struct Pose {
    double lean, step, arm;
  };
  // Lean is negative for the left glide and positive for the right, step grows frame by frame
  // within a group, and arm rises only in the casting cells.
  static constexpr Pose kPoses[12] = {{0, 0, 0},      {0, 0.33, 0},    {0, 0.66, 0},
                                      {0, 0, 0.5},    {0, 0.25, 1},    {0, 0.5, 1},
                                      {-0.5, 0, 0},   {-1, 0.25, 0},   {-1, 0.6, 0},
                                      {0.5, 0, 0},    {1, 0.25, 0},    {1, 0.6, 0}};
  render(e.path, [&](Canvas& cv) {
    cv.each_cell(e, [&](int i, int, int) {
      draw_boss_figure(cv.cr, look_boss(), kPoses[i].lean, kPoses[i].step, kPoses[i].arm);
    });
  });
}

// Text set around a circle, each glyph upright to the centre.
void ring_text(cairo_t* cr, double cx, double cy, double r, const std::string& utf8, double size,
               Rgb c, double a) {
  // Split the string into whole UTF-8 characters by lead byte, so multi-byte glyphs are never cut;
  // continuation bytes are not checked. A kana or kanji lead byte lies between 0xE0 and 0xEF, so
  // it takes three bytes. An empty string gives no glyphs and nothing is drawn.
  std::vector<std::string> g;
  for (size_t i = 0; i < utf8.size();) {
    unsigned char ch = utf8[i];
    size_t n = ch < 0x80 ? 1 : ch < 0xE0 ? 2 : ch < 0xF0 ? 3 : 4;
    g.push_back(utf8.substr(i, n));
    i += n;
  }
  for (size_t i = 0; i < g.size(); ++i) {
    // Glyphs are spread evenly over the full turn, starting at the top, because x uses sin and y
    // uses minus cos; they run clockwise on screen. Rotating by the same angle keeps each glyph's
    // foot toward the centre.
    double ang = i * 2 * kPi / g.size();
    cairo_save(cr);
    cairo_translate(cr, cx + r * std::sin(ang), cy - r * std::cos(ang));
    cairo_rotate(cr, ang);
    // The offset of 0.38 of the size is along the glyph's own rotated vertical axis, toward the
    // ring's centre.
    text(cr, {Face::serif, size, true}, g[i], 0, size * 0.38, Align::centre, c, a);
    cairo_restore(cr);
  }
}

void magic_circles() {
  const auto& e = assets::entry("img/enemy/boss/others/Circle_Hex.png");
  static constexpr uint32_t kTint[8] = {0xE8404A, 0xE8B040, 0x40A0E8, 0x40E890,
                                        0xB060E8, 0xE860B0, 0xF0F0F0, 0xE87030};
  // A tongue-twister of a long name, the one every apprentice learns first.
  const std::string chant = "寿限無寿限無五劫の擦り切れ海砂利水魚の水行末雲来末風来末";
  // Coordinates are relative to each cell, centred at 128. Each cell gets its own tint from kTint
  // by index.
  render(e.path, [&](Canvas& cv) {
    cv.each_cell(e, [&](int i, int, int) {
      cairo_t* cr = cv.cr;
      Rgb c = hex(kTint[i]);
      const double m = 128;
      cairo_set_line_width(cr, 3);
      set(cr, c, 0.95);
      circle(cr, m, m, 122);
      cairo_stroke(cr);
      cairo_set_line_width(cr, 1.5);
      circle(cr, m, m, 96);
      cairo_stroke(cr);
      // The chant at radius 106 runs in the band between the rings at 96 and 116.
      circle(cr, m, m, 116);
      cairo_stroke(cr);
      ring_text(cr, m, m, 106, chant, 12, lighten(c, 0.3), 0.95);
      // Hexagram of two triangles, then a hexagon inside.
      for (int t = 0; t < 2; ++t) {
        // Starting a new sub-path keeps the second triangle from being joined to the closing point
        // of the first.
        cairo_new_sub_path(cr);
        for (int k = 0; k < 3; ++k) {
          // t = 0 gives a triangle with its tip up, and t = 1 adds half a turn for one with its
          // tip down. Both have vertices at 94, just inside the 96 ring.
          double a = -kPi / 2 + t * kPi + k * 2 * kPi / 3;
          cairo_line_to(cr, m + 94 * std::cos(a), m + 94 * std::sin(a));
        }
        cairo_close_path(cr);
      }
      cairo_set_line_width(cr, 2.5);
      set(cr, c, 0.9);
      // Both triangles are stroked in one call.
      cairo_stroke(cr);
      cairo_new_sub_path(cr);
      for (int k = 0; k < 6; ++k) {
        // The hexagon's vertices start at angle 0, so it has a point on the right and left rather
        // than at the top.
        double a = k * kPi / 3;
        cairo_line_to(cr, m + 54 * std::cos(a), m + 54 * std::sin(a));
      }
      cairo_close_path(cr);
      cairo_set_line_width(cr, 1.5);
      cairo_stroke(cr);
      circle(cr, m, m, 40);
      cairo_stroke(cr);
      // Even cells get the feather crest. Odd cells get a glyph, and every odd index other than 1,
      // 3 and 5 falls through to the last one.
      if (i % 2 == 0)
        crest_feathers(cr, m, m, 30, lighten(c, 0.2));
      else
        text(cr, {Face::brush, 44, false}, i == 1 ? "笑" : i == 3 ? "噺" : i == 5 ? "芸" : "福",
             m, m + 16, Align::centre, lighten(c, 0.2));
      for (int k = 0; k < 6; ++k) {
        // These angles are the union of both triangles' corners, so a dot sits on each of the
        // hexagram's six points.
        double a = -kPi / 2 + k * kPi / 3;
        circle(cr, m + 94 * std::cos(a), m + 94 * std::sin(a), 6);
        set(cr, lighten(c, 0.5));
        cairo_fill(cr);
      }
    });
  });
}

void gold_panel(cairo_t* cr) {
  // The gradient runs along the diagonal: lighter at two corners, darker through the middle.
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 256, 256);
  // Old gold gone dark as lacquer: bright bullets stand out on it, and the
  // three panels with a field full of bullets over them stay far from white.
  cairo_pattern_add_color_stop_rgb(p, 0, 0.42, 0.32, 0.14);
  cairo_pattern_add_color_stop_rgb(p, 0.5, 0.29, 0.2, 0.07);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.4, 0.3, 0.13);
  cairo_set_source(cr, p);
  cairo_pattern_destroy(p);
  cairo_rectangle(cr, 8, 8, 240, 240);
  cairo_fill(cr);
  // Gold leaf squares.
  set(cr, {1, 0.9, 0.6}, 0.14);
  cairo_set_line_width(cr, 1);
  // Lines start at 8 and repeat every 30 pixels up to 218, eight in each direction. The half-pixel
  // offset keeps each 1-pixel line on one pixel column or row instead of blurring it over two. All
  // the lines are stroked at once.
  for (int k = 8; k < 248; k += 30) {
    cairo_move_to(cr, k + 0.5, 8);
    cairo_line_to(cr, k + 0.5, 248);
    cairo_move_to(cr, 8, k + 0.5);
    cairo_line_to(cr, 248, k + 0.5);
  }
  cairo_stroke(cr);
}

void panel_frame(cairo_t* cr) {
  // A 10-wide stroke on the rectangle at 5 covers from 0 to 10 on every side, hiding the panel's
  // edge. It is drawn after the panel so it lies on top.
  cairo_set_line_width(cr, 10);
  set(cr, hex(0x1A0E10));
  cairo_rectangle(cr, 5, 5, 246, 246);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 2);
  set(cr, pal::gold);
  cairo_rectangle(cr, 10, 10, 236, 236);
  cairo_stroke(cr);
}

void seoi_panels() {
  // Each panel fills the gold ground first and adds the frame last, so the frame overlaps whatever
  // the picture leaves at the edges.
  render("img/enemy/boss/others/seoi.png", [](Canvas& cv) {
    cairo_t* cr = cv.cr;
    gold_panel(cr);
    circle(cr, 128, 124, 84);
    set(cr, pal::red);
    cairo_fill(cr);
    text(cr, {Face::brush, 128, false}, "笑", 128, 170, Align::centre, pal::paper, 1.0, 3, pal::ink);
    panel_frame(cr);
  });
  render("img/enemy/boss/others/seoi2.png", [](Canvas& cv) {
    cairo_t* cr = cv.cr;
    gold_panel(cr);
    seigaiha(cr, 8, 150, 240, 98, 20, hex(0x2B3F8C), hex(0xD8E0F8), 0.9);
    // A pine: a bent trunk with three cloud-like tufts.
    cairo_move_to(cr, 60, 160);
    cairo_curve_to(cr, 80, 110, 140, 120, 170, 60);
    cairo_set_line_width(cr, 12);
    set(cr, hex(0x4A2E20));
    cairo_stroke(cr);
    for (auto [x, y, r] : {std::tuple{170.0, 56.0, 36.0}, {110.0, 100.0, 30.0}, {200.0, 110.0, 26.0}}) {
      // Each tuft is flattened to 0.45 of its width.
      ellipse(cr, x, y, r, r * 0.45);
      set(cr, pal::pine);
      cairo_fill(cr);
    }
    panel_frame(cr);
  });
  render("img/enemy/boss/others/seoi3.png", [](Canvas& cv) {
    cairo_t* cr = cv.cr;
    gold_panel(cr);
    // Bands of mist and a plum branch in flower.
    for (auto [y, w] : {std::pair{60.0, 150.0}, {180.0, 190.0}}) {
      // Bands are right-aligned: with w = 150, x = 256 − 150 − 8 = 98, so the right edge sits at
      // 248, the panel's inner edge.
      rounded_rect(cr, 256 - w - 8, y, w, 28, 14);
      set(cr, pal::paper, 0.3);
      cairo_fill(cr);
    }
    cairo_move_to(cr, 20, 230);
    cairo_curve_to(cr, 70, 170, 60, 120, 130, 90);
    cairo_set_line_width(cr, 8);
    set(cr, hex(0x3A2418));
    cairo_stroke(cr);
    for (auto [x, y] : {std::pair{130.0, 90.0}, {96.0, 120.0}, {70.0, 160.0}, {150.0, 140.0},
                        {44.0, 200.0}}) {
      // Five overlapping circles, 7 pixels out from the blossom's centre, are filled together as
      // one flower before its gold centre is drawn.
      for (int k = 0; k < 5; ++k) {
        double a = k * 2 * kPi / 5;
        circle(cr, x + 7 * std::cos(a), y + 7 * std::sin(a), 6);
      }
      set(cr, hex(0xE84A6A));
      cairo_fill(cr);
      circle(cr, x, y, 3);
      set(cr, pal::light_gold);
      cairo_fill(cr);
    }
    panel_frame(cr);
  });
}

void rings() {
  render("img/enemy/boss/others/LifeCircle.png", [](Canvas& cv) {
    cairo_t* cr = cv.cr;
    cairo_set_line_width(cr, 3);
    set(cr, hex(0xFF8080));
    circle(cr, 64, 64, 58);
    cairo_stroke(cr);
    // There are 36 ticks, one every 10 degrees. Every third tick, at each 30 degrees, starts at 46
    // instead of 51; all end at 56, inside the circle at 58.
    for (int k = 0; k < 36; ++k) {
      double a = k * kPi / 18;
      double r0 = k % 3 == 0 ? 46 : 51;
      cairo_move_to(cr, 64 + r0 * std::cos(a), 64 + r0 * std::sin(a));
      cairo_line_to(cr, 64 + 56 * std::cos(a), 64 + 56 * std::sin(a));
    }
    cairo_set_line_width(cr, 2);
    set(cr, {1, 1, 1});
    cairo_stroke(cr);
  });
  render("img/enemy/boss/others/Charge.png", [](Canvas& cv) {
    cairo_t* cr = cv.cr;
    // The centre is fully clear and only faint up to 0.72. The bright band peaks at 0.86 of 64,
    // about 55 pixels, and fades to nothing at the edge.
    radial(cr, 64, 64, 64,
           {{0.0, {pal::light_gold, 0.0}}, {0.72, {pal::gold, 0.06}}, {0.86, {pal::gold, 0.75}},
            {1.0, {pal::gold, 0.0}}});
    cairo_paint(cr);
  });
  render("img/enemy/boss/others/Wave.png", [](Canvas& cv) {
    cairo_t* cr = cv.cr;
    // A ring of laughter, its edge at 124 pixels to match the wave's reach.
    radial(cr, 128, 128, 128,
           {{0.0, {hex(0xFFD060), 0.0}}, {0.8, {hex(0xFFD060), 0.1}}, {0.95, {hex(0xFFF0C0), 0.9}},
            {0.99, {hex(0xFFD060), 0.3}}, {1.0, {hex(0xFFD060), 0.0}}});
    cairo_paint(cr);
    // The laughs are spaced by a full turn divided by the number of characters.
    ring_text(cr, 128, 128, 104, "ハハハハハハハハハハハハハハハハハハ", 18, hex(0xFFE890), 0.9);
  });
}

void props() {
  render("img/enemy/boss/others/Lead.png", [](Canvas& cv) {
    cairo_t* cr = cv.cr;
    // Points up: the game turns it left or right with the held direction.
    glow(cr, 32, 32, 30, pal::gold, 0.4);
    // The tip is at the top; the head spans y 4 to 32, and the shaft runs 22 to 42 wide down to
    // 60.
    cairo_move_to(cr, 32, 4);
    cairo_line_to(cr, 56, 32);
    cairo_line_to(cr, 42, 32);
    cairo_line_to(cr, 42, 60);
    cairo_line_to(cr, 22, 60);
    cairo_line_to(cr, 22, 32);
    cairo_line_to(cr, 8, 32);
    cairo_close_path(cr);
    set(cr, pal::light_gold);
    cairo_fill_preserve(cr);
    outline(cr, pal::deep_red, 2.5);
  });
  render("img/enemy/boss/others/Speeker.png", [](Canvas& cv) {
    cairo_t* cr = cv.cr;
    // A loudspeaker horn facing right, with the sound going out.
    cairo_rectangle(cr, 4, 24, 12, 16);
    set(cr, hex(0x505866));
    cairo_fill(cr);
    cairo_move_to(cr, 16, 24);
    cairo_line_to(cr, 36, 8);
    cairo_line_to(cr, 36, 56);
    cairo_line_to(cr, 16, 40);
    cairo_close_path(cr);
    set(cr, hex(0xC8CCD8));
    cairo_fill_preserve(cr);
    outline(cr, pal::ink, 2);
    for (int k = 0; k < 3; ++k) {
      // Each sound arc starts its own sub-path so the three don't join. Radii of 10, 18 and 26
      // span ±0.7 radians around the horn's mouth at (36, 32).
      cairo_new_sub_path(cr);
      cairo_arc(cr, 36, 32, 10 + k * 8, -0.7, 0.7);
    }
    outline(cr, pal::light_gold, 3);
  });
  render("img/enemy/boss/others/Line.png", [](Canvas& cv) {
    cairo_t* cr = cv.cr;
    // A divider that tiles vertically: a rope of gold with a knot every 64 pixels.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 16, 0);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.8, 0.3, 0);
    cairo_pattern_add_color_stop_rgba(p, 0.5, 1, 0.95, 0.7, 0.95);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.8, 0.3, 0);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
    cairo_rectangle(cr, 0, 0, 16, 256);
    cairo_fill(cr);
    // Knots sit at 32, 96, 160 and 224. With 32 pixels left after the last knot, stacked tiles
    // keep the 64-pixel spacing: 224 + 64 = 288 = 256 + 32.
    for (int y = 32; y < 256; y += 64) {
      cairo_move_to(cr, 8, y - 7);
      cairo_line_to(cr, 15, y);
      cairo_line_to(cr, 8, y + 7);
      cairo_line_to(cr, 1, y);
      cairo_close_path(cr);
      set(cr, pal::red);
      cairo_fill(cr);
    }
  });
}

}  // namespace

void make_boss() {
  // Each step renders its own files and shares no state with the others.
  sprite_sheet();
  magic_circles();
  seoi_panels();
  rings();
  props();
}

}  // namespace gen
