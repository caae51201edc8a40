/*
 * Draws the shared stage motifs straight onto the caller's cairo context, each function building
 * its own paths at the coordinates it is given. Functions that clip, change the operator or set a
 * crest's line width wrap their work in cairo_save and cairo_restore. curtain_stripes and
 * cushion_side leave their last source set on the context. grain draws from a Rng seeded per call,
 * so the same seed repeats the same fibres.
 */
#include "tools/gen/motifs.h"

#include <cmath>

namespace gen {

void seigaiha(cairo_t* cr, double x, double y, double w, double h, double r, Rgb fill, Rgb line,
              double a) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  cairo_set_line_width(cr, r * 0.07);
  int row = 0;
  // Each row of scales is drawn over the one above it, hiding their lower halves.
  for (double cy = y - r; cy < y + h + r; cy += r * 0.5, ++row) {
    // Odd rows shift by r, half the 2r spacing, so each scale sits between two scales of the row
    // above.
    double off = (row % 2) ? r : 0;
    for (double cx = x - 2 * r + off; cx < x + w + 2 * r; cx += 2 * r) {
      circle(cr, cx, cy, r);
      set(cr, fill);
      cairo_fill(cr);
      // Four arcs from π to 2π trace the upper half of each scale, since cairo's y runs downward.
      // The radii are r·k/4 less 0.05r, so r 22 gives 4.4, 9.9, 15.4 and 20.9.
      for (int k = 1; k <= 4; ++k) {
        // A fresh sub-path stops cairo_arc from joining each arc to the end of the previous one
        // with a straight line.
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy, r * k / 4.0 - r * 0.05, kPi, 2 * kPi);
      }
      set(cr, line, a);
      cairo_stroke(cr);
    }
  }
  cairo_restore(cr);
}

void curtain_stripes(cairo_t* cr, double x, double y, double w, double h, double stripe) {
  static constexpr Rgb kStripe[3] = {hex(0x141414), hex(0xB8582A), hex(0x1F5A44)};
  int i = 0;
  for (double sx = x; sx < x + w; sx += stripe, ++i) {
    // The last stripe is cut to the rectangle: w 100 with stripe 30 gives three full stripes and
    // one that is 10 wide.
    cairo_rectangle(cr, sx, y, std::min(stripe, x + w - sx), h);
    set(cr, kStripe[i % 3]);
    cairo_fill(cr);
    // Folds: a soft shade on one side of each stripe.
    cairo_pattern_t* p = cairo_pattern_create_linear(sx, 0, sx + stripe, 0);
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0.35);
    cairo_pattern_add_color_stop_rgba(p, 0.5, 1, 1, 1, 0.06);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0.3);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
    cairo_rectangle(cr, sx, y, std::min(stripe, x + w - sx), h);
    cairo_fill(cr);
  }
}

void lantern(cairo_t* cr, double x, double y, double h, Rgb body, const char* glyph) {
  // The body is 0.72 of its height wide: h 44 gives w 31.68.
  double w = h * 0.72;
  glow(cr, x, y, h * 1.1, hex(0xFFB050), 0.35);
  // The ink caps reach to 0.48h from the centre, just inside the body's 0.5h half-height, so the
  // body drawn next covers their inner edges.
  cairo_rectangle(cr, x - w * 0.3, y - h * 0.58, w * 0.6, h * 0.1);
  cairo_rectangle(cr, x - w * 0.3, y + h * 0.48, w * 0.6, h * 0.1);
  set(cr, pal::ink);
  cairo_fill(cr);
  ellipse(cr, x, y, w / 2, h / 2);
  radial(cr, x - w * 0.12, y - h * 0.1, h * 0.6,
         {{0.0, {lighten(body, 0.55), 1.0}}, {0.7, {body, 1.0}}, {1.0, {darken(body, 0.35), 1.0}}});
  cairo_fill(cr);
  // The ribs run from x - w to x + w, wider than the body, and rely on this clip to end at its
  // outline; the restore lifts the clip before the glyph is drawn.
  cairo_save(cr);
  ellipse(cr, x, y, w / 2, h / 2);
  cairo_clip(cr);
  set(cr, darken(body, 0.4), 0.5);
  cairo_set_line_width(cr, std::max(0.8, h * 0.015));
  // Nine ribs lie 0.11h apart, with the outer ones at 0.44h, all inside the ellipse.
  for (int k = -4; k <= 4; ++k) {
    double yy = y + k * h * 0.11;
    cairo_move_to(cr, x - w, yy);
    cairo_line_to(cr, x + w, yy);
  }
  cairo_stroke(cr);
  cairo_restore(cr);
  // A null or empty glyph leaves the lantern blank.
  if (glyph && *glyph) {
    Text t{Face::brush, h * 0.45, false};
    text(cr, t, glyph, x, y + h * 0.16, Align::centre, pal::ink, 0.9);
  }
}

void crest_feathers(cairo_t* cr, double x, double y, double r, Rgb c) {
  cairo_save(cr);
  cairo_set_line_width(cr, r * 0.09);
  set(cr, c);
  circle(cr, x, y, r * 0.95);
  cairo_stroke(cr);
  // s takes only -1 and 1, giving two mirrored feathers tilted 0.55 radians either way.
  for (int s = -1; s <= 1; s += 2) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, s * 0.55);
    // A feather: a vane around a quill.
    cairo_move_to(cr, 0, -r * 0.78);
    cairo_curve_to(cr, r * 0.32, -r * 0.4, r * 0.3, r * 0.3, 0, r * 0.62);
    cairo_curve_to(cr, -r * 0.3, r * 0.3, -r * 0.32, -r * 0.4, 0, -r * 0.78);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_set_line_width(cr, r * 0.05);
    // DEST_OUT makes the quill and barb strokes erase to transparency, cutting through the feather
    // and anything already beneath it. The restore below returns the operator to what it was at
    // the save.
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    cairo_move_to(cr, 0, -r * 0.7);
    cairo_line_to(cr, 0, r * 0.6);
    // Four barbs start 0.22r apart along the quill, the first at -0.45r, and each slants up to the
    // right.
    for (int k = 0; k < 4; ++k) {
      double yy = -r * 0.45 + k * r * 0.22;
      cairo_move_to(cr, 0, yy);
      cairo_line_to(cr, r * 0.22, yy - r * 0.14);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  cairo_restore(cr);
}

void crest_wind(cairo_t* cr, double x, double y, double r, Rgb c) {
  cairo_save(cr);
  set(cr, c);
  cairo_set_line_width(cr, r * 0.09);
  circle(cr, x, y, r * 0.95);
  cairo_stroke(cr);
  for (int k = 0; k < 3; ++k) {  // three commas chasing each other
    double a = k * 2 * kPi / 3;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, a);
    // Each comma is a round head at 0.38r plus a tail that curves back from its outer edge at
    // 0.64r.
    circle(cr, r * 0.38, 0, r * 0.26);
    cairo_fill(cr);
    cairo_move_to(cr, r * 0.64, 0);
    cairo_curve_to(cr, r * 0.64, r * 0.5, r * 0.1, r * 0.72, -r * 0.35, r * 0.62);
    cairo_curve_to(cr, r * 0.05, r * 0.5, r * 0.15, r * 0.2, r * 0.12, 0);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  cairo_restore(cr);
}

void crest_gentian(cairo_t* cr, double x, double y, double r, Rgb c) {
  cairo_save(cr);
  set(cr, c);
  cairo_set_line_width(cr, r * 0.09);
  circle(cr, x, y, r * 0.95);
  cairo_stroke(cr);
  for (int k = 0; k < 5; ++k) {  // five bell petals around a small heart
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, k * 2 * kPi / 5);
    // Each petal starts 0.12r from the centre, which leaves a small hole where the five petals
    // meet.
    cairo_move_to(cr, 0, -r * 0.12);
    cairo_curve_to(cr, r * 0.3, -r * 0.25, r * 0.26, -r * 0.7, 0, -r * 0.78);
    cairo_curve_to(cr, -r * 0.26, -r * 0.7, -r * 0.3, -r * 0.25, 0, -r * 0.12);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  cairo_restore(cr);
}

void gold_rule(cairo_t* cr, double x, double y, double w, double h, double gap) {
  cairo_save(cr);
  cairo_set_line_width(cr, 2.0);
  set(cr, pal::gold);
  cairo_rectangle(cr, x, y, w, h);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 1.0);
  set(cr, pal::light_gold, 0.8);
  // gap insets the thin light rule inside the thick gold one. With gap 0 both rules lie on the
  // same rectangle, as in the playfield surround.
  cairo_rectangle(cr, x + gap, y + gap, w - 2 * gap, h - 2 * gap);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void grain(cairo_t* cr, double x, double y, double w, double h, Rgb c, double a, uint64_t seed,
           int count) {
  // A local Rng seeded per call keeps the fibres identical on every run and independent of any
  // other drawing.
  Rng rng(seed);
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  cairo_set_line_width(cr, 0.7);
  for (int i = 0; i < count; ++i) {
    double px = x + rng.uniform() * w, py = y + rng.uniform() * h;
    double len = 4 + rng.uniform() * 14, ang = rng.range(-0.3, 0.3);
    cairo_move_to(cr, px, py);
    cairo_line_to(cr, px + len * std::cos(ang), py + len * std::sin(ang));
    set(cr, c, a * (0.4 + 0.6 * rng.uniform()));
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

void cushion_side(cairo_t* cr, double x, double y, double w, double h, Rgb c) {
  // Drops any leftover path so the outline starts clean.
  cairo_new_path(cr);
  cairo_move_to(cr, x - w / 2, y);
  // At the ends the control points reach 0.6h from the centre line while the middle edge stays at
  // h/2, so the corners swell past the flat middle.
  cairo_curve_to(cr, x - w / 2, y - h * 0.6, x - w * 0.4, y - h / 2, x, y - h / 2);
  cairo_curve_to(cr, x + w * 0.4, y - h / 2, x + w / 2, y - h * 0.6, x + w / 2, y);
  cairo_curve_to(cr, x + w / 2, y + h * 0.6, x + w * 0.4, y + h / 2, x, y + h / 2);
  cairo_curve_to(cr, x - w * 0.4, y + h / 2, x - w / 2, y + h * 0.6, x - w / 2, y);
  cairo_close_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y - h / 2, 0, y + h / 2);
  Rgb l = lighten(c, 0.35), d = darken(c, 0.45);
  cairo_pattern_add_color_stop_rgb(p, 0, l.r, l.g, l.b);
  cairo_pattern_add_color_stop_rgb(p, 0.5, c.r, c.g, c.b);
  cairo_pattern_add_color_stop_rgb(p, 1, d.r, d.g, d.b);
  cairo_set_source(cr, p);
  cairo_pattern_destroy(p);
  cairo_fill_preserve(cr);
  outline(cr, darken(c, 0.7), std::max(1.0, h * 0.06));
  cairo_move_to(cr, x - w * 0.45, y);
  cairo_line_to(cr, x + w * 0.45, y);
  outline(cr, lighten(c, 0.5), std::max(0.8, h * 0.04), 0.6);
  for (int s = -1; s <= 1; s += 2) {
    // The tassels at both ends never shrink below radius 1.5: h 30 gives 4.8, and the smallest
    // movie cushion, at h 5.4, gives 1.5.
    circle(cr, x + s * w * 0.5, y, std::max(1.5, h * 0.16));
    set(cr, pal::gold);
    cairo_fill(cr);
  }
}

}  // namespace gen
