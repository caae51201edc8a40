// Enemy bullet sheets: one shape per sheet, ten colours across. Every bullet
// has a deep-coloured body, so it reads on light backdrops, with a bright rim
// and a small pale core, so it reads on dark ones. The game draws a bullet
// additively at three times its size while it appears, and some attacks draw
// theirs additively all the time: there the dark body adds next to no light
// and the bullet shows as a thin coloured ring, so crowds of them never wash
// the field out. Light stays in colour, never near white. Elongated shapes
// point up: the game turns a bullet's top towards its direction of motion.
#include <algorithm>
#include <cmath>

#include "tools/gen/canvas.h"
#include "tools/gen/parts.h"

namespace gen {
namespace {

using Path = void (*)(cairo_t*);

// The body colour: the bullet's colour sunk nearly to black, a dark glass.
Rgb deep(Rgb c) { return darken(c, 0.95); }
// The rim is the bullet's own colour; the core is paler but never white.
Rgb rim(Rgb c) { return c; }
Rgb pale(Rgb c) { return mix(c, {0.9, 0.9, 0.9}, 0.45); }
// The rim lets a little of what is behind show through.
constexpr double kRimAlpha = 0.8;

// A line a quarter of the shape's smaller half-extent wide, 1.1 to 2.2 pixels.
double rim_width(cairo_t* cr) {
  double x1, y1, x2, y2;
  cairo_path_extents(cr, &x1, &y1, &x2, &y2);
  return std::clamp(std::min(x2 - x1, y2 - y1) / 2 * 0.2, 0.9, 1.7);
}

// Dim halo, deep body with a bright rim, then a pale core: the same shape at
// three scales.
void layered(cairo_t* cr, double cx, double cy, Path shape, Rgb c, double core = 0.5,
             double body = 0.84, double rim_alpha = kRimAlpha) {
  auto path = [&](double s) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, s, s);
    shape(cr);
    cairo_restore(cr);
  };
  path(1.0);
  set(cr, c, 0.08);
  cairo_fill(cr);
  path(body);
  set(cr, deep(c), 0.85);
  cairo_fill_preserve(cr);
  outline(cr, rim(c), rim_width(cr), rim_alpha);
  if (core <= 0) return;
  path(core * 0.6);
  set(cr, pale(c), 0.9);
  cairo_fill(cr);
}

void p_pellet(cairo_t* cr) { circle(cr, 0, 0, 4.7); }
void p_orb(cairo_t* cr) { circle(cr, 0, 0, 10.5); }
void p_rice(cairo_t* cr) { ellipse(cr, 0, 0, 5.8, 9.0); }
void p_big_oval(cairo_t* cr) { ellipse(cr, 0, 0, 21, 31); }
void p_drop(cairo_t* cr) {
  cairo_move_to(cr, 0, -9.2);
  cairo_curve_to(cr, 3, -4, 7, -1, 7, 3);
  cairo_arc(cr, 0, 3, 7, 0, kPi);
  cairo_curve_to(cr, -7, -1, -3, -4, 0, -9.2);
  cairo_close_path(cr);
}
void p_seed(cairo_t* cr) {
  cairo_move_to(cr, 0, -7.8);
  cairo_curve_to(cr, 5.2, -3, 5.2, 3, 0, 7.8);
  cairo_curve_to(cr, -5.2, 3, -5.2, -3, 0, -7.8);
  cairo_close_path(cr);
}
void p_needle(cairo_t* cr) {
  cairo_move_to(cr, 0, -10.8);
  cairo_curve_to(cr, 4.6, -4, 4.6, 4, 0, 10.8);
  cairo_curve_to(cr, -4.6, 4, -4.6, -4, 0, -10.8);
  cairo_close_path(cr);
}
void p_kunai(cairo_t* cr) {
  cairo_move_to(cr, 0, -9.8);
  cairo_line_to(cr, 7.6, 0.5);
  cairo_line_to(cr, 2.2, 2.5);
  cairo_line_to(cr, 2.2, 5.5);
  cairo_arc(cr, 0, 7.2, 2.8, -kPi / 2 + 0.9, 3 * kPi / 2 - 0.9);
  cairo_line_to(cr, -2.2, 5.5);
  cairo_line_to(cr, -2.2, 2.5);
  cairo_line_to(cr, -7.6, 0.5);
  cairo_close_path(cr);
}
void p_knife(cairo_t* cr) {
  cairo_move_to(cr, 0, -17.2);
  cairo_curve_to(cr, 6.5, -9, 7.5, 0, 5, 4);
  cairo_line_to(cr, 8, 4);
  cairo_line_to(cr, 8, 7);
  cairo_line_to(cr, 2.6, 7);
  cairo_line_to(cr, 2.6, 17);
  cairo_line_to(cr, -2.6, 17);
  cairo_line_to(cr, -2.6, 7);
  cairo_line_to(cr, -8, 7);
  cairo_line_to(cr, -8, 4);
  cairo_line_to(cr, -5, 4);
  cairo_curve_to(cr, -7.5, 0, -6.5, -9, 0, -17.2);
  cairo_close_path(cr);
}
void p_star(cairo_t* cr) { star(cr, 0, 0.6, 5, 8.9, 3.9, 0); }
void p_flower(cairo_t* cr) {
  for (int i = 0; i < 5; ++i) {
    double a = -kPi / 2 + i * 2 * kPi / 5;
    double ca = std::cos(a), sa = std::sin(a);
    auto pt = [&](double u, double v) {  // u along the petal, v across
      cairo_line_to(cr, u * ca - v * sa, u * sa + v * ca);
    };
    cairo_new_sub_path(cr);
    pt(2, 0);
    for (int k = 0; k <= 16; ++k) {
      double t = k / 16.0;
      double u = 2 + 15 * t;
      double v = 5.8 * std::sin(kPi * std::pow(t, 0.8)) * (t > 0.85 ? 0.8 : 1.0);
      pt(u, v);
    }
    pt(14.2, 0);  // the notch at the tip of a cherry petal
    for (int k = 16; k >= 0; --k) {
      double t = k / 16.0;
      double u = 2 + 15 * t;
      double v = -5.8 * std::sin(kPi * std::pow(t, 0.8)) * (t > 0.85 ? 0.8 : 1.0);
      pt(u, v);
    }
    cairo_close_path(cr);
  }
}
void p_ofuda(cairo_t* cr) { rounded_rect(cr, -6.5, -10.5, 13, 21, 1.5); }
void p_arrow(cairo_t* cr) {
  cairo_move_to(cr, 0, -14.6);
  cairo_line_to(cr, 6, -5);
  cairo_line_to(cr, 1.7, -6);
  cairo_line_to(cr, 1.7, 7);
  cairo_line_to(cr, 6.5, 13.5);
  cairo_line_to(cr, 1.7, 11.5);
  cairo_line_to(cr, 0, 14.6);
  cairo_line_to(cr, -1.7, 11.5);
  cairo_line_to(cr, -6.5, 13.5);
  cairo_line_to(cr, -1.7, 7);
  cairo_line_to(cr, -1.7, -6);
  cairo_line_to(cr, -6, -5);
  cairo_close_path(cr);
}
void p_masu(cairo_t* cr) {
  cairo_move_to(cr, 0, -8.8);
  cairo_line_to(cr, 8.8, 0);
  cairo_line_to(cr, 0, 8.8);
  cairo_line_to(cr, -8.8, 0);
  cairo_close_path(cr);
}

void ring(cairo_t* cr, double cx, double cy, Rgb c) {
  circle(cr, cx, cy, 11.6);
  set(cr, c, 0.08);
  cairo_fill(cr);
  circle(cr, cx, cy, 9.5);
  set(cr, deep(c), 0.85);
  cairo_fill(cr);
  cairo_set_line_width(cr, 2.4);
  circle(cr, cx, cy, 8.2);
  set(cr, rim(c));
  cairo_stroke(cr);
  cairo_set_line_width(cr, 0.8);
  circle(cr, cx, cy, 8.2);
  set(cr, pale(c));
  cairo_stroke(cr);
}

void bubble(cairo_t* cr, double cx, double cy, Rgb c) {
  radial(cr, cx, cy, 14.5,
         {{0.0, {deep(c), 0.6}}, {0.75, {deep(c), 0.85}}, {0.87, {rim(c), 1.0}}, {1.0, {c, 0.0}}});
  circle(cr, cx, cy, 14.5);
  cairo_fill(cr);
  cairo_set_line_width(cr, 1.0);
  circle(cr, cx, cy, 11.2);
  set(cr, darken(c, 0.6), 0.8);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 1.6);
  cairo_arc(cr, cx, cy, 8.5, kPi * 1.05, kPi * 1.45);
  set(cr, pale(c), 0.9);
  cairo_stroke(cr);
  circle(cr, cx + 4, cy + 4, 1.4);
  cairo_fill(cr);
}

void big_orb(cairo_t* cr, double cx, double cy, Rgb c) {
  // Drawn large and additively in crowds: almost all of it is dark glass.
  glow(cr, cx, cy, 34, c, 0.025);
  circle(cr, cx, cy, 26);
  set(cr, darken(c, 0.97), 0.85);
  cairo_fill(cr);
  cairo_set_line_width(cr, 1.4);
  circle(cr, cx, cy, 24.5);
  set(cr, rim(c), 0.4);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 1.0);
  circle(cr, cx, cy, 16);
  set(cr, c, 0.06);
  cairo_stroke(cr);
  circle(cr, cx, cy, 3);
  set(cr, pale(c), 0.4);
  cairo_fill(cr);
}

void ember(cairo_t* cr, Rgb c) {
  // Head at the pivot point (7, 7), tail trailing down the cell.
  double hx = 7.5, hy = 7.5;
  cairo_move_to(cr, hx - 5.5, hy + 1);
  cairo_curve_to(cr, hx - 4, hy + 10, hx - 1, hy + 17, hx, 29.5);
  cairo_curve_to(cr, hx + 1, hy + 17, hx + 4, hy + 10, hx + 5.5, hy + 1);
  cairo_close_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, hy, 0, 30);
  cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, 0.55);
  cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0.0);
  cairo_set_source(cr, p);
  cairo_pattern_destroy(p);
  cairo_fill(cr);
  circle(cr, hx, hy, 6.6);
  set(cr, c, 0.15);
  cairo_fill(cr);
  circle(cr, hx, hy, 5.2);
  set(cr, deep(c));
  cairo_fill_preserve(cr);
  outline(cr, rim(c), 1.5);
  circle(cr, hx, hy, 2.2);
  set(cr, pale(c));
  cairo_fill(cr);
}

void ofuda(cairo_t* cr, double cx, double cy, Rgb c) {
  layered(cr, cx, cy, p_ofuda, c, 0.0, 0.92);
  rounded_rect(cr, cx - 4, cy - 7.5, 8, 15, 1);
  set(cr, darken(mix(pal::paper, c, 0.3), 0.4));  // paper in the bullet's shade
  cairo_fill(cr);
  cairo_set_line_width(cr, 1.4);
  set(cr, darken(c, 0.3));
  cairo_move_to(cr, cx, cy - 5.5);
  cairo_line_to(cr, cx, cy + 5.5);
  cairo_move_to(cr, cx - 2.5, cy - 2.5);
  cairo_line_to(cr, cx + 2.5, cy - 2.5);
  cairo_stroke(cr);
  circle(cr, cx, cy + 2.5, 1.7);
  cairo_stroke(cr);
}

void masu(cairo_t* cr, double cx, double cy, Rgb c) {
  layered(cr, cx, cy, p_masu, c, 0.0, 0.86);
  cairo_set_line_width(cr, 1.6);
  cairo_move_to(cr, cx, cy - 4.2);
  cairo_line_to(cr, cx + 4.2, cy);
  cairo_line_to(cr, cx, cy + 4.2);
  cairo_line_to(cr, cx - 4.2, cy);
  cairo_close_path(cr);
  set(cr, pale(c));
  cairo_stroke(cr);
}

// Hitodama: a will-o'-wisp whose tail sways; phase picks the animation frame.
void wisp(cairo_t* cr, double w, double h, Rgb c, int phase) {
  double cx = w / 2, cy = h - 10;
  double sway = std::sin(phase * 2 * kPi / 3) * 3.5;
  auto flame = [&](double s) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx + sway * s * 1.2, cy - 18 * s);
    cairo_curve_to(cr, cx + 3 * s + sway * 0.5, cy - 10 * s, cx + 9 * s, cy - 6 * s, cx + 9 * s, cy);
    cairo_arc(cr, cx, cy, 9 * s, 0, kPi);
    cairo_curve_to(cr, cx - 9 * s, cy - 6 * s, cx - 3 * s + sway * 0.5, cy - 10 * s,
                   cx + sway * s * 1.2, cy - 18 * s);
    cairo_close_path(cr);
  };
  flame(1.05);
  set(cr, c, 0.15);
  cairo_fill(cr);
  flame(0.85);
  set(cr, deep(c));
  cairo_fill_preserve(cr);
  outline(cr, rim(c), 1.8);
  flame(0.42);
  set(cr, pale(c), 0.9);
  cairo_fill(cr);
}

void vanish_frame(cairo_t* cr, int frame, Rgb c) {
  double t = frame / 7.0;
  double a = 1.0 - 0.85 * t;
  glow(cr, 16, 16, 6 + 8 * t, lighten(c, 0.5), a * 0.8);
  cairo_set_line_width(cr, 3.5 * (1 - t) + 0.8);
  circle(cr, 16, 16, 4 + 10.5 * t);
  set(cr, c, a);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 1.0);
  circle(cr, 16, 16, 4 + 10.5 * t);
  set(cr, lighten(c, 0.8), a);
  cairo_stroke(cr);
  for (int k = 0; k < 4; ++k) {
    double ang = k * kPi / 2 + t * 1.2 + 0.4;
    double r = 5 + 9 * t;
    star(cr, 16 + r * std::cos(ang), 16 + r * std::sin(ang), 4, 2.6 * (1 - t) + 0.8,
         0.8 * (1 - t) + 0.3, t);
    set(cr, lighten(c, 0.7), a);
    cairo_fill(cr);
  }
}

void shaped_row(const char* path, Path shape, double core, double rim_alpha = kRimAlpha) {
  const auto& e = assets::entry(path);
  render(path, [&](Canvas& cv) {
    cv.each_cell(e, [&](int i, int, int) {
      layered(cv.cr, e.cell_w / 2.0, e.cell_h / 2.0, shape, bullet_colour(i), core, 0.84, rim_alpha);
    });
  });
}

void drawn_row(const char* path, void (*draw)(cairo_t*, double, double, Rgb)) {
  const auto& e = assets::entry(path);
  render(path, [&](Canvas& cv) {
    cv.each_cell(e, [&](int i, int, int) { draw(cv.cr, e.cell_w / 2.0, e.cell_h / 2.0, bullet_colour(i)); });
  });
}

// The cushions come in five dyes; the first is the classic rakugo purple.
// Most attacks throw them additively, a dozen at a time from one spot: the
// cloth is shaded nearly black, so they glow only at the seams, tassels and
// edge, in an old gold that crowds of them cannot turn white.
constexpr Rgb kTrim = hex(0x7A5C22);
constexpr Rgb kCushion[5] = {hex(0x6A2C8E), hex(0xB3202A), hex(0x2B3F8C), hex(0xD08A1E),
                             hex(0x2F7A55)};

void zabuton(cairo_t* cr, double cx, double cy, double half, Rgb c) {
  // Plump square with tassels at the corners and a tuft in the middle.
  double s = half - 3;
  cairo_new_path(cr);
  cairo_move_to(cr, cx - s, cy - s);
  cairo_curve_to(cr, cx - s / 3, cy - s + 3, cx + s / 3, cy - s + 3, cx + s, cy - s);
  cairo_curve_to(cr, cx + s - 3, cy - s / 3, cx + s - 3, cy + s / 3, cx + s, cy + s);
  cairo_curve_to(cr, cx + s / 3, cy + s - 3, cx - s / 3, cy + s - 3, cx - s, cy + s);
  cairo_curve_to(cr, cx - s + 3, cy + s / 3, cx - s + 3, cy - s / 3, cx - s, cy - s);
  cairo_close_path(cr);
  radial(cr, cx - s * 0.2, cy - s * 0.25, s * 1.5,
         {{0.0, {mix(c, pal::ink, 0.62), 1.0}}, {0.6, {mix(c, pal::ink, 0.78), 1.0}},
          {1.0, {mix(c, pal::ink, 0.9), 1.0}}});
  cairo_fill_preserve(cr);
  outline(cr, darken(c, 0.65), 1.6);
  // Seam just inside the edge.
  cairo_set_line_width(cr, 1.0);
  cairo_set_dash(cr, (const double[]){3, 2}, 2, 0);
  rounded_rect(cr, cx - s + 5, cy - s + 5, 2 * s - 10, 2 * s - 10, 4);
  set(cr, rim(c), 0.35);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
  for (int k = 0; k < 4; ++k) {
    double dx = (k % 2 ? 1 : -1), dy = (k / 2 ? 1 : -1);
    circle(cr, cx + dx * (s - 1), cy + dy * (s - 1), 2.6);
    set(cr, kTrim);
    cairo_fill_preserve(cr);
    set(cr, darken(pal::gold, 0.5));
    cairo_stroke(cr);
  }
  for (int k = 0; k < 2; ++k) {
    cairo_move_to(cr, cx - 5, cy + (k ? 5 : -5));
    cairo_line_to(cr, cx + 5, cy + (k ? -5 : 5));
  }
  outline(cr, kTrim, 1.8);
}

void make_singles() {
  render("img/system/bullets/kawara.png", [](Canvas& cv) {
    cairo_t* cr = cv.cr;
    // A curved roof tile seen from above, its round end forward.
    rounded_rect(cr, 5, 2, 22, 28, 6);
    cairo_pattern_t* p = cairo_pattern_create_linear(5, 0, 27, 0);
    Rgb tile = hex(0x5E6C80);
    cairo_pattern_add_color_stop_rgb(p, 0, tile.r * 0.6, tile.g * 0.6, tile.b * 0.6);
    cairo_pattern_add_color_stop_rgb(p, 0.45, 0.82, 0.86, 0.92);
    cairo_pattern_add_color_stop_rgb(p, 1, tile.r * 0.5, tile.g * 0.5, tile.b * 0.5);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
    cairo_fill_preserve(cr);
    outline(cr, pal::ink, 1.2, 0.9);
    circle(cr, 16, 8, 6.5);
    set(cr, hex(0x3E4858));
    cairo_fill_preserve(cr);
    set(cr, pal::ink);
    cairo_stroke(cr);
    // Three-comma crest on the end disc.
    for (int k = 0; k < 3; ++k) {
      double a = k * 2 * kPi / 3;
      circle(cr, 16 + 2.6 * std::cos(a), 8 + 2.6 * std::sin(a), 1.6);
    }
    set(cr, hex(0xC8D0DC));
    cairo_fill(cr);
  });
  render("img/system/bullets/yokoZ.png", [](Canvas& cv) {
    cairo_t* cr = cv.cr;
    // A cushion seen edge-on, standing upright: the game turns it a quarter so it lies flat.
    Rgb c = kCushion[0];
    rounded_rect(cr, 2, 1, 12, 30, 5);
    cairo_pattern_t* p = cairo_pattern_create_linear(2, 0, 14, 0);
    cairo_pattern_add_color_stop_rgb(p, 0, c.r * 0.6, c.g * 0.6, c.b * 0.6);
    cairo_pattern_add_color_stop_rgb(p, 0.4, std::min(1.0, c.r * 1.5), std::min(1.0, c.g * 1.5),
                                     std::min(1.0, c.b * 1.5));
    cairo_pattern_add_color_stop_rgb(p, 1, c.r * 0.5, c.g * 0.5, c.b * 0.5);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
    cairo_fill_preserve(cr);
    outline(cr, pal::ink, 1.0);
    cairo_move_to(cr, 8, 4);
    cairo_line_to(cr, 8, 28);
    set(cr, pal::light_gold, 0.8);
    cairo_stroke(cr);
    circle(cr, 8, 2.5, 2.2);
    circle(cr, 8, 29.5, 2.2);
    set(cr, pal::gold);
    cairo_fill(cr);
  });
  render("img/system/bullets/warai.png", [](Canvas& cv) {
    cairo_t* cr = cv.cr;
    Rgb c = hex(0xF7C531);
    circle(cr, 12, 12, 11.2);
    set(cr, darken(c, 0.6));
    cairo_fill(cr);
    circle(cr, 12, 12, 10);
    radial(cr, 10, 9, 13, {{0.0, {lighten(c, 0.6), 1.0}}, {1.0, {c, 1.0}}});
    cairo_fill(cr);
    set(cr, pal::ink);
    cairo_set_line_width(cr, 1.6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_arc(cr, 8, 10.5, 2.4, kPi * 1.1, kPi * 1.9);  // eyes squeezed shut with laughter
    cairo_new_sub_path(cr);
    cairo_arc(cr, 16, 10.5, 2.4, kPi * 1.1, kPi * 1.9);
    cairo_stroke(cr);
    cairo_move_to(cr, 6.5, 13.5);
    cairo_curve_to(cr, 8, 20.5, 16, 20.5, 17.5, 13.5);
    cairo_close_path(cr);
    set(cr, hex(0x8A1A22));
    cairo_fill_preserve(cr);
    outline(cr, pal::ink, 1.0);
    circle(cr, 5, 14, 1.8);
    circle(cr, 19, 14, 1.8);
    set(cr, pal::blush, 0.8);
    cairo_fill(cr);
  });
  render("img/system/bullets/siba.png", [](Canvas& cv) {
    cairo_t* cr = cv.cr;
    Rgb c = hex(0x56C24A);
    cairo_move_to(cr, 7, 0.8);
    cairo_curve_to(cr, 13.2, 7, 12.5, 17, 7, 23.2);
    cairo_curve_to(cr, 1.5, 17, 0.8, 7, 7, 0.8);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 14, 0);
    cairo_pattern_add_color_stop_rgb(p, 0, c.r * 0.55, c.g * 0.55, c.b * 0.55);
    cairo_pattern_add_color_stop_rgb(p, 0.5, std::min(1.0, c.r * 1.4), std::min(1.0, c.g * 1.3), c.b);
    cairo_pattern_add_color_stop_rgb(p, 1, c.r * 0.6, c.g * 0.6, c.b * 0.6);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
    cairo_fill_preserve(cr);
    outline(cr, darken(c, 0.7), 1.0);
    cairo_move_to(cr, 7, 3);
    cairo_line_to(cr, 7, 22);
    set(cr, hex(0xE8FFD8), 0.9);
    cairo_stroke(cr);
  });
}

}  // namespace

void make_bullets() {
  shaped_row("img/system/bullets/shot01.png", p_pellet, 0.45);
  shaped_row("img/system/bullets/shot02.png", p_orb, 0.5);
  drawn_row("img/system/bullets/shot03.png", ring);
  drawn_row("img/system/bullets/shot04.png", bubble);
  drawn_row("img/system/bullets/shot05.png", big_orb);
  shaped_row("img/system/bullets/shot06.png", p_big_oval, 0.3);
  shaped_row("img/system/bullets/shot07.png", p_rice, 0.45);
  shaped_row("img/system/bullets/shot08.png", p_drop, 0.45);
  shaped_row("img/system/bullets/shot09.png", p_seed, 0.4);
  // Kunai burst by the hundred from one spot each and bloom together: a fainter rim.
  shaped_row("img/system/bullets/shot10.png", p_kunai, 0.3, 0.45);
  shaped_row("img/system/bullets/shot12.png", p_knife, 0.45);
  shaped_row("img/system/bullets/shot14.png", p_star, 0.45);
  shaped_row("img/system/bullets/shot15.png", p_flower, 0.3);
  drawn_row("img/system/bullets/shot16.png", ofuda);
  {
    const auto& e = assets::entry("img/system/bullets/shot17.png");
    render(e.path, [&](Canvas& cv) {
      cv.each_cell(e, [&](int i, int, int) { ember(cv.cr, bullet_colour(i)); });
    });
  }
  shaped_row("img/system/bullets/shot18.png", p_needle, 0.4);
  shaped_row("img/system/bullets/shot19.png", p_arrow, 0.35);
  drawn_row("img/system/bullets/shot22.png", masu);
  {
    const auto& e = assets::entry("img/system/bullets/shot23.png");
    render(e.path, [&](Canvas& cv) {
      cv.each_cell(e, [&](int, int col, int row) {
        wisp(cv.cr, e.cell_w, e.cell_h, bullet_colour(row), col);
      });
    });
  }
  {
    const auto& e = assets::entry("img/system/bullets/zabuton.png");
    render(e.path, [&](Canvas& cv) {
      cv.each_cell(e, [&](int i, int, int) { zabuton(cv.cr, 32, 32, 32, kCushion[i]); });
    });
  }
  make_singles();
  {
    const auto& e = assets::entry("img/system/bullets/BulletD.png");
    render(e.path, [&](Canvas& cv) {
      cv.each_cell(e, [&](int, int col, int row) { vanish_frame(cv.cr, col, bullet_colour(row)); });
    });
  }
}

}  // namespace gen
