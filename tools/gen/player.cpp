// Both player characters' sprite sheets, their option and shot sheets, the
// hit-box marker and the two player effects.
#include <cmath>

#include "tools/gen/canvas.h"
#include "tools/gen/figure.h"
#include "tools/gen/motifs.h"
#include "tools/gen/parts.h"

namespace gen {
namespace {

// Rows: idle steps; leaning left (lean-in cell, then four steps); leaning right.
void sprite_sheet(const char* path, const Look& look) {
  const auto& e = assets::entry(path);
  render(path, [&](Canvas& cv) {
    cv.each_cell(e, [&](int, int col, int row) {
      double lean = row == 0 ? 0 : (col == 0 ? 0.5 : 1.0) * (row == 1 ? -1 : 1);
      double step = row == 0 ? col / 5.0 : (col == 0 ? 0 : (col - 1) / 4.0);
      draw_player_figure(cv.cr, look, lean, step);
    });
  });
}

void streak(cairo_t* cr, double x, double y, double w, double h, Rgb edge, Rgb core) {
  // A vertical bolt, pointed at both ends, bright in the middle.
  cairo_move_to(cr, x + w / 2, y);
  cairo_curve_to(cr, x + w, y + h * 0.3, x + w, y + h * 0.7, x + w / 2, y + h);
  cairo_curve_to(cr, x, y + h * 0.7, x, y + h * 0.3, x + w / 2, y);
  cairo_close_path(cr);
  set(cr, edge, 0.85);
  cairo_fill(cr);
  cairo_move_to(cr, x + w / 2, y + 3);
  cairo_curve_to(cr, x + w * 0.75, y + h * 0.3, x + w * 0.75, y + h * 0.7, x + w / 2, y + h - 3);
  cairo_curve_to(cr, x + w * 0.25, y + h * 0.7, x + w * 0.25, y + h * 0.3, x + w / 2, y + 3);
  cairo_close_path(cr);
  set(cr, core);
  cairo_fill(cr);
}

void orb_option(cairo_t* cr, double x, double y, Rgb c, void (*crest)(cairo_t*, double, double, double, Rgb)) {
  glow(cr, x, y, 8, c, 0.7);
  circle(cr, x, y, 6.2);
  set(cr, pal::paper);
  cairo_fill(cr);
  crest(cr, x, y, 6, darken(c, 0.3));
}

// The option sheet of character A in one language: the scroll of her bomb
// carries the words.
void kaza_options(const char* path, const char* scroll_words, double scroll_size) {
  const Rgb wind = hex(0x3BD09A);
  render(path, [&](Canvas& cv) {
    cairo_t* cr = cv.cr;
    orb_option(cr, 8, 8, wind, crest_wind);                            // the option
    streak(cr, 20, 0, 8, 16, wind, hex(0xEFFFF6));                     // its shot
    orb_option(cr, 40, 8, hex(0x8FE0C0), crest_wind);
    streak(cr, 52, 0, 8, 16, hex(0x8FE0C0), {1, 1, 1});
    // The bomb: a scroll unrolled across the screen with the killer line on it.
    cairo_t* c = cr;
    cairo_save(c);
    cairo_translate(c, 0, 17);
    rounded_rect(c, 8, 6, 176, 58, 4);
    set(c, pal::paper);
    cairo_fill_preserve(c);
    set(c, pal::pine);
    cairo_set_line_width(c, 3);
    cairo_stroke(c);
    grain(c, 10, 8, 172, 54, hex(0xB8A878), 0.35, 31, 120);
    for (double x : {4.0, 180.0}) {
      rounded_rect(c, x, 0, 8, 70, 3);
      set(c, pal::deep_red);
      cairo_fill(c);
    }
    crest_wind(c, 32, 35, 16, wind);
    text(c, {Face::brush, scroll_size, false}, scroll_words, 114, 45, Align::centre, pal::ink);
    cairo_restore(c);
  });
}

void kaza_parts() {
  const Rgb wind = hex(0x3BD09A);
  kaza_options("img/player/others/kazaOption.png", "会心のネタ", 25);
  kaza_options("img/player/others/kazaOption_en.png", "Zinger!", 25);
  render("img/player/others/shot.png", [&](Canvas& cv) {
    streak(cv.cr, 3, 0, 10, 64, wind, hex(0xF4FFF8));                 // flying needle
    streak(cv.cr, 19, 0, 10, 64, pal::gold, pal::light_gold);          // needle coming back to life
  });
}

void rin_parts() {
  const Rgb violet = hex(0x8A6CFF);
  render("img/player/others/rindouOption.png", [&](Canvas& cv) {
    cairo_t* cr = cv.cr;
    // Beam strip (drawn additively and scrolled): a column of light with
    // petals every 32 pixels, seamless top to bottom.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 16, 0);
    cairo_pattern_add_color_stop_rgba(p, 0, violet.r, violet.g, violet.b, 0);
    cairo_pattern_add_color_stop_rgba(p, 0.5, 0.85, 0.8, 1.0, 0.9);
    cairo_pattern_add_color_stop_rgba(p, 1, violet.r, violet.g, violet.b, 0);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
    cairo_rectangle(cr, 0, 0, 16, 256);
    cairo_fill(cr);
    for (int y = 16; y < 256; y += 32) {
      star(cr, 8, y, 4, 7, 2, 0);
      set(cr, {1, 1, 1}, 0.7);
      cairo_fill(cr);
    }
    orb_option(cr, 24, 8, violet, crest_gentian);                      // the option
    streak(cr, 19, 16, 10, 32, violet, hex(0xF2EEFF));                 // her shot
    // A long ribbon of petals (spare part of the sheet).
    for (int i = 0; i < 8; ++i) {
      double y = 8 + i * 16;
      ellipse(cr, 48 + std::sin(i * 0.9) * 5, y, 6, 8);
      set(cr, i % 2 ? violet : hex(0x5A6AE8), 0.8);
      cairo_fill(cr);
    }
    // Bomb strike: a gentian in full bloom, glowing.
    glow(cr, 96, 32, 32, violet, 0.8);
    for (int i = 0; i < 5; ++i) {
      cairo_save(cr);
      cairo_translate(cr, 96, 32);
      cairo_rotate(cr, i * 2 * kPi / 5);
      cairo_move_to(cr, 0, 0);
      cairo_curve_to(cr, 14, -8, 12, -26, 0, -29);
      cairo_curve_to(cr, -12, -26, -14, -8, 0, 0);
      set(cr, hex(0xC8C0FF), 0.9);
      cairo_fill(cr);
      cairo_restore(cr);
    }
    circle(cr, 96, 32, 6);
    set(cr, {1, 1, 0.85});
    cairo_fill(cr);
  });
}

void marker_and_effects() {
  const auto& e = assets::entry("img/player/others/atari.png");
  render(e.path, [&](Canvas& cv) {
    cv.each_cell(e, [&](int i, int, int) {
      cairo_t* cr = cv.cr;
      // A ring with four notches: drawn twice, turning both ways, it shimmers.
      Rgb ring = i == 0 ? hex(0xFF4060) : hex(0x60A0FF);
      cairo_set_line_width(cr, 3);
      circle(cr, 24, 24, 20);
      set(cr, ring, 0.85);
      cairo_stroke(cr);
      cairo_set_line_width(cr, 1.2);
      circle(cr, 24, 24, 20);
      set(cr, {1, 1, 1}, 0.9);
      cairo_stroke(cr);
      for (int k = 0; k < 4; ++k) {
        double a = k * kPi / 2;
        cairo_move_to(cr, 24 + 13 * std::cos(a), 24 + 13 * std::sin(a));
        cairo_line_to(cr, 24 + 23 * std::cos(a), 24 + 23 * std::sin(a));
      }
      cairo_set_line_width(cr, 2);
      set(cr, {1, 1, 1});
      cairo_stroke(cr);
      circle(cr, 24, 24, 3.2);
      set(cr, {1, 1, 1});
      cairo_fill_preserve(cr);
      outline(cr, ring, 1.2);
    });
  });
  render("img/player/others/BreakE.png", [](Canvas& cv) {
    cairo_t* cr = cv.cr;
    glow(cr, 64, 64, 64, pal::light_gold, 0.9);
    Rng rng(12);
    for (int i = 0; i < 24; ++i) {
      double a = i * 2 * kPi / 24 + rng.range(-0.08, 0.08);
      double r = rng.range(40, 62);
      cairo_move_to(cr, 64 + 6 * std::cos(a + 0.1), 64 + 6 * std::sin(a + 0.1));
      cairo_line_to(cr, 64 + r * std::cos(a), 64 + r * std::sin(a));
      cairo_line_to(cr, 64 + 6 * std::cos(a - 0.1), 64 + 6 * std::sin(a - 0.1));
      cairo_close_path(cr);
      set(cr, i % 2 ? pal::paper : pal::light_gold, 0.7);
      cairo_fill(cr);
    }
    glow(cr, 64, 64, 24, {1, 1, 1}, 1.0);
  });
  render("img/player/others/ShotE.png", [](Canvas& cv) {
    glow(cv.cr, 8, 24, 8, pal::light_gold, 0.9);
    streak(cv.cr, 4, 0, 8, 32, hex(0xFFE0A0), {1, 1, 1});
  });
}

}  // namespace

void make_player() {
  sprite_sheet("img/player/dots/kaza.png", look_kaza());
  sprite_sheet("img/player/dots/Rindou.png", look_rin());
  kaza_parts();
  rin_parts();
  marker_and_effects();
}

}  // namespace gen
