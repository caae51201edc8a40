/*
 * Draws the three characters: preset looks, a dialogue portrait, and the small in-game sprites for
 * players and boss. All of these share one head builder that paints layers in a fixed order (back
 * hair, face, blush, eyes, brows, nose, mouth, bangs, ornament, sweat) in head units around the
 * face, so later layers cover earlier ones. Callers place the head with their own translate and
 * scale: the portrait leaves it unscaled at (208, 175) in its frame, the player sprite shrinks it
 * to 0.125 and the boss to 0.3. Stroke widths mostly go through lw so that details stay visible at
 * those scales, and parts that move or rotate the origin wrap the change in save and restore.
 */
#include "tools/gen/figure.h"

#include <algorithm>
#include <cmath>

#include "tools/gen/motifs.h"

namespace gen {

Look look_kaza() {
  return {hex(0x2E9E83), pal::skin, hex(0xC98A22), hex(0xF2F0E6), hex(0xFFFFFF), hex(0x2F7A55),
          hex(0x3BB08A), Hair::bob, Ornament::wind_pin, false};
}
Look look_rin() {
  return {hex(0x4A3D9A), pal::skin, hex(0x8E5BD8), hex(0x5B4BB8), hex(0xF4EEDC), pal::gold,
          hex(0x9C8BE8), Hair::ponytail, Ornament::gentian, false};
}
Look look_boss() {
  return {hex(0x2A2230), pal::skin, hex(0xB0303A), pal::red, hex(0xF4EEDC), pal::gold,
          pal::gold, Hair::long_straight, Ornament::feather_thread, true};
}

namespace {

// The performer's coat: a dark aubergine, lined in gold so it parts from her black hair.
constexpr Rgb kCoat = hex(0x33264E);

// Line widths never thinner than about a pixel, whatever the scale.
double lw(cairo_t* cr, double want) {
  // cairo maps a unit step along x into device space; its length is the current scale along x,
  // unaffected by rotation. Under the player sprite's 0.125 scale, s is 0.125 and the floor is
  // 0.9/0.125 = 7.2 user units, so lw(cr, 5) gives 7.2; in the portrait at 0.6 the floor is 1.5
  // and a width of 2.5 stands.
  double ux = 1, uy = 0;
  cairo_user_to_device_distance(cr, &ux, &uy);
  double s = std::hypot(ux, uy);
  return std::max(want, 0.9 / s);
}

// Fills and then strokes the same path, so the outline sits half over the fill's edge; the stroke
// consumes the path.
void fill_stroke(cairo_t* cr, Rgb fill, Rgb line, double width) {
  set(cr, fill);
  cairo_fill_preserve(cr);
  outline(cr, line, lw(cr, width));
}

// ---- Head, in head units: face from y -80 to the chin at 97, cheeks at x +-76.

void back_hair(cairo_t* cr, const Look& k) {
  cairo_new_path(cr);
  // The circle at (0,-12) with radius 112 is the mass of hair behind the head; each style's
  // sub-paths join it and fill with it in one colour.
  circle(cr, 0, -12, 112);
  if (k.style == Hair::long_straight) {
    for (int s = -1; s <= 1; s += 2) {  // two long falls down the back
      cairo_new_sub_path(cr);
      cairo_move_to(cr, s * 110, -20);
      cairo_curve_to(cr, s * 130, 80, s * 130, 180, s * 122, 250);
      cairo_line_to(cr, s * 70, 250);
      cairo_curve_to(cr, s * 60, 160, s * 60, 80, s * 40, 0);
      cairo_close_path(cr);
    }
  } else if (k.style == Hair::ponytail) {
    cairo_new_sub_path(cr);  // the tail, swept out to the right behind the head
    cairo_move_to(cr, 60, -100);
    cairo_curve_to(cr, 170, -120, 190, 20, 150, 150);
    cairo_curve_to(cr, 140, 60, 120, -20, 40, -60);
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    // A shorter lock hangs down the negative-x side for the ponytail look.
    cairo_move_to(cr, -104, -10);
    cairo_curve_to(cr, -118, 50, -110, 100, -96, 130);
    cairo_line_to(cr, -70, 40);
    cairo_close_path(cr);
  } else {
    // Any other style, the bob included, gets one shape ending level at y 118, just below the chin
    // at 97.
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -108, -10);
    cairo_curve_to(cr, -118, 50, -110, 95, -92, 118);
    cairo_line_to(cr, 92, 118);
    cairo_curve_to(cr, 110, 95, 118, 50, 108, -10);
    cairo_close_path(cr);
  }
  fill_stroke(cr, darken(k.hair, 0.25), darken(k.hair, 0.7), 2.5);
}

void face_shape(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_move_to(cr, -78, -40);
  cairo_curve_to(cr, -80, 40, -40, 90, 0, 97);
  cairo_curve_to(cr, 40, 90, 80, 40, 78, -40);
  cairo_curve_to(cr, 70, -100, -70, -100, -78, -40);
  cairo_close_path(cr);
}

// cx places the eye, and side is +1 for the eye at -36 and -1 for the one at 36, so the iris
// offset of side*2 moves both irises toward the centre line.
void eye(cairo_t* cr, const Look& k, const Expression& ex, double cx, double side) {
  const double cy = 18;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  Rgb line = hex(0x2A1A20);
  switch (ex.eyes) {
    case Eyes::smile:
    case Eyes::closed: {
      cairo_set_line_width(cr, lw(cr, 5));
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      set(cr, line);
      if (ex.eyes == Eyes::smile)
        cairo_arc(cr, 0, 8, 18, kPi * 1.15, kPi * 1.85);  // happy arcs
      else
        cairo_arc_negative(cr, 0, -12, 20, kPi * 0.85, kPi * 0.15);  // peaceful lids
      cairo_stroke(cr);
      // This early return pops the save made above, as the other path through eye does at its end.
      cairo_restore(cr);
      return;
    }
    default: break;
  }
  // The white is an ellipse w 22 by h 26 around y 2, spanning y -24 to 28; top_cut lowers the lid
  // line by twice its value.
  double h = 26, w = 22;
  double top_cut = 0;  // how far the upper lid comes down
  // For example, half sets top_cut 12, so the cut falls at -26 + 24 = -2 and masks the top 22
  // units of the eye.
  if (ex.eyes == Eyes::half) top_cut = 12;
  if (ex.eyes == Eyes::angry) top_cut = 7;
  if (ex.eyes == Eyes::wide) h = 29;
  if (ex.eyes == Eyes::sad) top_cut = 5;
  // White of the eye.
  cairo_new_path(cr);
  ellipse(cr, 0, 2, w, h);
  set(cr, {1, 1, 1});
  cairo_fill(cr);
  cairo_save(cr);
  ellipse(cr, 0, 2, w, h);
  // Clipping to the white keeps the iris and the lid cut inside it; the inner restore below lifts
  // the clip before the lash line.
  cairo_clip(cr);
  // Iris, pupil, highlights.
  double ir = ex.eyes == Eyes::wide ? 13 : 16;
  ellipse(cr, side * 2, 6, ir, ir * 1.35);
  // The gradient centre sits 6 above the iris ellipse's centre, so the iris is lightest near its
  // top.
  radial(cr, side * 2, 0, ir * 1.5,
         {{0.0, {lighten(k.eye, 0.35), 1.0}}, {0.6, {k.eye, 1.0}}, {1.0, {darken(k.eye, 0.6), 1.0}}});
  cairo_fill(cr);
  ellipse(cr, side * 2, 8, ir * 0.45, ir * 0.65);
  set(cr, darken(k.eye, 0.8));
  cairo_fill(cr);
  circle(cr, side * 2 - 6, -4, ir * 0.32);
  set(cr, {1, 1, 1}, 0.95);
  cairo_fill(cr);
  circle(cr, side * 2 + 5, 14, ir * 0.15);
  cairo_fill(cr);
  // Upper lid shadow and cut.
  if (top_cut > 0) {
    // For angry the two ends move 6 in opposite directions, mirrored by side; for sad only the far
    // end moves. With angry (top_cut 7) on the eye at -36, the cut runs from y -6 at x -24 to y
    // -18 at x 24.
    cairo_move_to(cr, -w - 2, -h + top_cut * 2 + (ex.eyes == Eyes::angry ? side * 6 : 0));
    cairo_line_to(cr, w + 2, -h + top_cut * 2 - (ex.eyes == Eyes::angry ? side * 6 : 0) +
                                 (ex.eyes == Eyes::sad ? side * 6 : 0));
    cairo_line_to(cr, w + 2, -h - 5);
    cairo_line_to(cr, -w - 2, -h - 5);
    cairo_close_path(cr);
    set(cr, k.skin);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  // Lash line: a heavy upper arc.
  double lid_y = -h + 4 + top_cut * 2;
  cairo_new_path(cr);
  cairo_move_to(cr, -w - 4, lid_y + 12);
  cairo_curve_to(cr, -w + 2, lid_y - 4, w - 2, lid_y - 4, w + 5, lid_y + 10 - side * 0);
  cairo_set_line_width(cr, lw(cr, 5.5));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  set(cr, line);
  cairo_stroke(cr);
  // A faint line at h+1 marks the lower lid.
  cairo_move_to(cr, -w * 0.6, h + 1);
  cairo_line_to(cr, w * 0.6, h + 1);
  cairo_set_line_width(cr, lw(cr, 1.5));
  set(cr, line, 0.6);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void brows(cairo_t* cr, const Look& k, const Expression& ex) {
  for (int s = -1; s <= 1; s += 2) {
    double inner = 0, outer = 0;  // vertical offsets of the inner and outer ends
    switch (ex.brows) {
      // Offsets add to y, so a negative value lifts an end: raised lifts both by 10, angry drops
      // the inner end 8 and lifts the outer 6, and sad does roughly the reverse; the ends at s*14
      // and s*58 mirror the two brows.
      case Brows::raised: inner = outer = -10; break;
      case Brows::angry: inner = 8, outer = -6; break;
      case Brows::sad: inner = -8, outer = 5; break;
      default: break;
    }
    cairo_move_to(cr, s * 14, -26 + inner);
    cairo_curve_to(cr, s * 30, -34 + (inner + outer) / 2, s * 44, -34 + outer, s * 58, -26 + outer);
    cairo_set_line_width(cr, lw(cr, 4));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    set(cr, darken(k.hair, 0.5));
    cairo_stroke(cr);
  }
}

void mouth(cairo_t* cr, const Expression& ex) {
  Rgb line = hex(0x5A2028), inside = hex(0x9A2A36);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, lw(cr, 3));
  // Every mouth is drawn around y 64; the open shapes are filled with the inside colour before
  // their line.
  const double y = 64;
  switch (ex.mouth) {
    case Mouth::smile:
      cairo_move_to(cr, -12, y);
      cairo_curve_to(cr, -6, y + 8, 6, y + 8, 12, y);
      set(cr, line);
      cairo_stroke(cr);
      break;
    case Mouth::smirk:
      cairo_move_to(cr, -10, y + 3);
      cairo_curve_to(cr, 0, y + 6, 8, y + 4, 14, y - 3);
      set(cr, line);
      cairo_stroke(cr);
      break;
    case Mouth::flat:
      cairo_move_to(cr, -9, y + 2);
      cairo_line_to(cr, 9, y + 2);
      set(cr, line);
      cairo_stroke(cr);
      break;
    case Mouth::frown:
      cairo_move_to(cr, -12, y + 6);
      cairo_curve_to(cr, -6, y - 2, 6, y - 2, 12, y + 6);
      set(cr, line);
      cairo_stroke(cr);
      break;
    case Mouth::o:
      ellipse(cr, 0, y + 3, 7, 9);
      fill_stroke(cr, inside, line, 2.5);
      break;
    case Mouth::grin:
    case Mouth::laugh: {
      // laugh opens 22 and grin 13, and the control points at y + open pull the lower lip down by
      // that much.
      double open = ex.mouth == Mouth::laugh ? 22 : 13;
      cairo_move_to(cr, -18, y - 2);
      cairo_curve_to(cr, -14, y + open, 14, y + open, 18, y - 2);
      cairo_close_path(cr);
      fill_stroke(cr, inside, line, 2.5);
      // The tongue is a lens between curves at 0.45 and 0.75 of the opening, painted after the
      // mouth so it sits on top.
      cairo_move_to(cr, -10, y + open * 0.6);
      cairo_curve_to(cr, -4, y + open * 0.45, 4, y + open * 0.45, 10, y + open * 0.6);
      cairo_curve_to(cr, 6, y + open * 0.75, -6, y + open * 0.75, -10, y + open * 0.6);
      set(cr, hex(0xE0707A));
      cairo_fill(cr);
      break;
    }
  }
}

void bangs(cairo_t* cr, const Look& k) {
  // A cap of hair with pointed locks falling over the forehead.
  cairo_new_path(cr);
  // The path runs from (-100,40) over the crown to (100,40), then zigzags back leftwards through
  // the tips and closes at its start.
  cairo_move_to(cr, -100, 40);
  cairo_curve_to(cr, -120, -60, -60, -128, 0, -128);
  cairo_curve_to(cr, 60, -128, 120, -60, 100, 40);
  static constexpr double kTips[][2] = {{88, 30},  {70, -18}, {58, 20},  {38, -28}, {22, 4},
                                        {4, -30},  {-14, 6},  {-30, -26}, {-48, 14}, {-66, -20},
                                        {-82, 26}};
  // Each lock is a curve whose first control point sits at y -40 beside the previous tip and whose
  // second rises 30 above the new tip; prev_x carries the last tip forward, starting at the cap's
  // right end, and the tips alternate low and high from x 88 to -82.
  double prev_x = 100;
  for (const auto& t : kTips) {
    double x = t[0], y = t[1];
    cairo_curve_to(cr, prev_x - 4, -40, x + 4, y - 30, x, y);
    prev_x = x;
  }
  cairo_curve_to(cr, -90, -30, -98, 0, -100, 40);
  cairo_close_path(cr);
  // The gradient spans the cap from its top at -128 to its lower ends at 40.
  cairo_pattern_t* p = cairo_pattern_create_linear(0, -128, 0, 40);
  Rgb hi = lighten(k.hair, 0.25), lo = darken(k.hair, 0.2);
  cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
  cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
  cairo_set_source(cr, p);
  cairo_pattern_destroy(p);
  cairo_fill_preserve(cr);
  outline(cr, darken(k.hair, 0.7), lw(cr, 2.5));
  // A shine band across the crown.
  cairo_new_path(cr);
  cairo_arc(cr, 0, -40, 78, kPi * 1.2, kPi * 1.55);
  cairo_set_line_width(cr, lw(cr, 7));
  set(cr, lighten(k.hair, 0.55), 0.55);
  cairo_stroke(cr);
}

void ornament(cairo_t* cr, const Look& k) {
  switch (k.ornament) {
    case Ornament::feather_thread: {
      // A white feather pin at the right temple and a red thread bow.
      cairo_save(cr);
      // The feather is drawn in its own rotated frame at the right temple; the restore returns to
      // head units before the bow.
      cairo_translate(cr, 92, -70);
      cairo_rotate(cr, 0.5);
      cairo_move_to(cr, 0, -70);
      cairo_curve_to(cr, 30, -40, 26, 10, 0, 30);
      cairo_curve_to(cr, -22, 10, -26, -40, 0, -70);
      cairo_close_path(cr);
      fill_stroke(cr, hex(0xFAF8F2), hex(0x8A8A9A), 2);
      cairo_move_to(cr, 0, -60);
      cairo_line_to(cr, 0, 40);
      outline(cr, hex(0x9A9AAA), lw(cr, 2));
      cairo_restore(cr);
      set(cr, pal::red);
      cairo_set_line_width(cr, lw(cr, 4));
      // Both bow loops start and close at (-96,-30) and are stroked together by the single stroke
      // below.
      for (int s = -1; s <= 1; s += 2) {
        cairo_move_to(cr, -96, -30);
        cairo_curve_to(cr, -120, -30 + s * 22, -140, -30 + s * 8, -124, -30);
        cairo_close_path(cr);
      }
      cairo_stroke(cr);
      // Two tails hang from the same knot, down to y 150 and 170.
      cairo_move_to(cr, -96, -30);
      cairo_curve_to(cr, -130, 20, -110, 80, -134, 150);
      cairo_move_to(cr, -96, -30);
      cairo_curve_to(cr, -116, 30, -96, 90, -112, 170);
      cairo_stroke(cr);
      break;
    }
    case Ornament::wind_pin:
      // The paper disc of radius 18 under a crest of radius 17 leaves a thin rim.
      circle(cr, -84, -52, 18);
      set(cr, pal::paper);
      cairo_fill(cr);
      crest_wind(cr, -84, -52, 17, k.obi);
      break;
    case Ornament::gentian:
      // Five petals at 72-degree turns around (86,-62), finished with a gold centre.
      for (int i = 0; i < 5; ++i) {
        cairo_save(cr);
        cairo_translate(cr, 86, -62);
        cairo_rotate(cr, i * 2 * kPi / 5);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, 14, -8, 12, -30, 0, -34);
        cairo_curve_to(cr, -12, -30, -14, -8, 0, 0);
        fill_stroke(cr, hex(0x5A6AE8), hex(0x24205A), 1.5);
        cairo_restore(cr);
      }
      circle(cr, 86, -62, 7);
      set(cr, pal::light_gold);
      cairo_fill(cr);
      break;
    case Ornament::none: break;
  }
}

void head(cairo_t* cr, const Look& k, const Expression& ex) {
  back_hair(cr, k);
  face_shape(cr);
  // The skin gradient is centred a little left of and below the origin; it stays near the base
  // colour until 0.8 of radius 120 and darkens only in the last fifth.
  radial(cr, -10, 10, 120,
         {{0.0, {lighten(k.skin, 0.3), 1.0}}, {0.8, {k.skin, 1.0}}, {1.0, {darken(k.skin, 0.1), 1.0}}});
  cairo_fill_preserve(cr);
  outline(cr, hex(0x9A6A5A), lw(cr, 2.5));
  if (ex.blush) {
    for (int s = -1; s <= 1; s += 2) {
      ellipse(cr, s * 46, 50, 16, 8);
      set(cr, pal::blush, 0.55);
      cairo_fill(cr);
    }
  }
  // Side is opposite in sign to the position, so both irises shift toward the nose.
  eye(cr, k, ex, -36, 1);
  eye(cr, k, ex, 36, -1);
  brows(cr, k, ex);
  // The nose is a single short stroke from (2,38) to (-1,44).
  cairo_move_to(cr, 2, 38);
  cairo_line_to(cr, -1, 44);
  outline(cr, hex(0xB07A6A), lw(cr, 2));
  mouth(cr, ex);
  bangs(cr, k);
  ornament(cr, k);
  // The sweat drop at the right temple is drawn last, so it lies over the hair and ornament.
  if (ex.sweat) {
    cairo_move_to(cr, 84, -8);
    cairo_curve_to(cr, 96, 10, 100, 22, 88, 26);
    cairo_curve_to(cr, 76, 22, 80, 10, 84, -8);
    fill_stroke(cr, hex(0xBFE6FF), hex(0x4A8AC0), 2);
  }
}

// ---- Body of the portrait, in canvas pixels (416 x 448).

// `bottom`: where the canvas ends, in these pixels; the kimono reaches it.
void portrait_body(cairo_t* cr, const Look& k, double bottom) {
  // cx 208 is the centre line of the 416-wide portrait, and the kimono's sides reach the canvas
  // edges at x 0 and 416.
  const double cx = 208;
  cairo_rectangle(cr, cx - 24, 240, 48, 70);  // neck
  set(cr, darken(k.skin, 0.12));
  cairo_fill(cr);
  // Kimono: shoulders, and sleeves that widen a little as they hang.
  cairo_move_to(cr, 0, bottom);
  cairo_curve_to(cr, 10, 640, 24, 520, 30, 448);
  cairo_curve_to(cr, 40, 360, 80, 320, 150, 305);
  cairo_line_to(cr, 266, 305);
  cairo_curve_to(cr, 336, 320, 376, 360, 386, 448);
  cairo_curve_to(cr, 392, 520, 406, 640, 416, bottom);
  cairo_close_path(cr);
  fill_stroke(cr, k.kimono, darken(k.kimono, 0.6), 3);
  // Collars: white under-collar, then the kimono's own, left over right.
  for (int layer = 0; layer < 2; ++layer) {
    // Layer 1 is offset 16 outward and sits 8 higher at the crossing, so the trim collar frames
    // the white one drawn before it.
    double o = layer * 16;
    Rgb c = layer == 0 ? k.collar : k.trim;
    cairo_move_to(cr, cx - 34 - o, 300);
    cairo_line_to(cr, cx + 6, 410 - o * 0.5);
    cairo_line_to(cr, cx + 22, 396 - o * 0.5);
    cairo_line_to(cr, cx - 16 - o, 300);
    cairo_close_path(cr);
    cairo_move_to(cr, cx + 34 + o, 300);
    cairo_line_to(cr, cx - 6, 410 - o * 0.5);
    cairo_line_to(cr, cx - 20, 398 - o * 0.5);
    cairo_line_to(cr, cx + 16 + o, 300);
    cairo_close_path(cr);
    fill_stroke(cr, c, darken(c, 0.55), 1.5);
  }
  // With the haori, the coat panels and cord are drawn instead of the obi and sleeve crests;
  // without it, the obi band and crests are drawn.
  if (k.haori) {
    // The performer's black coat with the gold crest on each breast.
    for (int s = -1; s <= 1; s += 2) {
      // Each panel is mirrored by s, spans from about 58 to 204 off the centre line and runs down
      // to bottom.
      cairo_move_to(cr, cx + s * 58, 306);
      cairo_curve_to(cr, cx + s * 150, 316, cx + s * 176, 380, cx + s * 182, 448);
      cairo_curve_to(cr, cx + s * 186, 520, cx + s * 196, 640, cx + s * 204, bottom);
      cairo_line_to(cr, cx + s * 62, bottom);
      cairo_line_to(cr, cx + s * 62, 448);
      cairo_curve_to(cr, cx + s * 56, 400, cx + s * 50, 340, cx + s * 58, 306);
      cairo_close_path(cr);
      fill_stroke(cr, kCoat, pal::gold, 2.5);
      crest_feathers(cr, cx + s * 112, 376, 18, pal::gold);
    }
    // The haori's cord.
    cairo_move_to(cr, cx - 42, 420);
    cairo_curve_to(cr, cx - 10, 436, cx + 10, 436, cx + 42, 420);
    outline(cr, hex(0xF4EEDC), 5);
    circle(cr, cx, 432, 8);
    set(cr, hex(0xF4EEDC));
    cairo_fill(cr);
  } else {
    cairo_rectangle(cr, 60, 418, 296, 30);  // obi
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 418, 0, 448);
    Rgb a = lighten(k.obi, 0.3), b = darken(k.obi, 0.3);
    cairo_pattern_add_color_stop_rgb(p, 0, a.r, a.g, a.b);
    cairo_pattern_add_color_stop_rgb(p, 1, b.r, b.g, b.b);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
    cairo_fill(cr);
    // Motif on the sleeves.
    for (int s = -1; s <= 1; s += 2) {
      // Wind-pin looks get wind crests on the sleeves; every other look gets gentian crests.
      if (k.ornament == Ornament::wind_pin)
        crest_wind(cr, cx + s * 120, 380, 20, k.trim);
      else
        crest_gentian(cr, cx + s * 120, 380, 20, k.trim);
    }
  }
}

// The sector from -0.85π to -0.15π opens upward, since y runs down, and is 126 degrees wide; the
// nine ribs split it into eight equal folds.
void fan(cairo_t* cr, double x, double y, double r, double angle, Rgb paper, Rgb rib) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  cairo_move_to(cr, 0, 0);
  cairo_arc(cr, 0, 0, r, -kPi * 0.85, -kPi * 0.15);
  cairo_close_path(cr);
  set(cr, paper);
  cairo_fill_preserve(cr);
  // The edge and rib widths scale with r, with lw as a floor.
  outline(cr, rib, lw(cr, r * 0.04));
  for (int i = 0; i <= 8; ++i) {
    double a = -kPi * 0.85 + i * kPi * 0.7 / 8;
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
  }
  cairo_set_line_width(cr, lw(cr, r * 0.02));
  cairo_stroke(cr);
  cairo_arc(cr, 0, 0, r * 0.35, -kPi * 0.85, -kPi * 0.15);
  cairo_stroke(cr);
  // A red sun on the paper.
  circle(cr, 0, -r * 0.68, r * 0.16);
  set(cr, pal::red);
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace

void draw_portrait(cairo_t* cr, const Look& k, const Expression& ex) {
  // The speech plates of the dialogue hide the portraits from about 140
  // pixels down (the boss's) and 170 (the players'): the figure is made
  // smaller and raised to the top of the canvas so that the whole face stays
  // above them, and its kimono lengthened to the canvas's bottom.
  constexpr double kScale = 0.6, kRaise = 22.8;
  cairo_save(cr);
  // The three transforms scale by 0.6 about x 208 and lift by 22.8, so a body y of u lands at 0.6u
  // - 22.8; the canvas bottom 448 therefore corresponds to u = (448 + 22.8) / 0.6 ≈ 784.7, which
  // is the bottom passed to portrait_body.
  cairo_translate(cr, 208, -kRaise);
  cairo_scale(cr, kScale, kScale);
  cairo_translate(cr, -208, 0);
  // The long hair falls behind the shoulders, so it is drawn first.
  cairo_save(cr);
  cairo_translate(cr, 208, 175);
  back_hair(cr, k);
  cairo_restore(cr);
  portrait_body(cr, k, (448 + kRaise) / kScale);
  cairo_save(cr);
  // The head sits unscaled at (208,175) in this frame, so head units equal body pixels before the
  // 0.6 scale.
  cairo_translate(cr, 208, 175);
  head(cr, k, ex);
  cairo_restore(cr);
  // The fan depends on the expression and is drawn last, over the body and chin.
  if (ex.fan) fan(cr, 330, 330, 120, 0.35, pal::paper, darken(pal::gold, 0.4));
  cairo_restore(cr);
}

void draw_player_figure(cairo_t* cr, const Look& k, double lean, double step) {
  // 32 x 46 cell: big head over a small kimono body; the body sways with the step.
  double bob = std::sin(step * 2 * kPi) * 0.8;
  cairo_save(cr);
  cairo_translate(cr, 16, 30 + bob);
  cairo_rotate(cr, lean * 0.22);
  // Sleeves swing opposite to the lean.
  for (int s = -1; s <= 1; s += 2) {
    // The +s phase sets the two sleeves 2 radians apart on the sine, so they swing at different
    // moments.
    double swing = std::sin(step * 2 * kPi + s) * 1.2 - lean * 2;
    cairo_move_to(cr, s * 4, -6);
    cairo_line_to(cr, s * 11 + swing, -2);
    cairo_line_to(cr, s * 10 + swing, 7);
    cairo_line_to(cr, s * 4, 5);
    cairo_close_path(cr);
    fill_stroke(cr, k.kimono, darken(k.kimono, 0.6), 0.8);
  }
  cairo_move_to(cr, -5, -7);
  cairo_line_to(cr, 5, -7);
  cairo_line_to(cr, 7.5, 14);
  cairo_line_to(cr, -7.5, 14);
  cairo_close_path(cr);
  fill_stroke(cr, k.kimono, darken(k.kimono, 0.6), 0.8);
  // The obi is a 3 px band across the body from y 1 to 4 in this frame.
  cairo_rectangle(cr, -5.8, 1, 11.6, 3);
  set(cr, k.obi);
  cairo_fill(cr);
  cairo_move_to(cr, -3, -7);
  cairo_line_to(cr, 0, -2);
  cairo_line_to(cr, 3, -7);
  outline(cr, k.collar, 1.2);
  // Feet peeking out, stepping.
  for (int s = -1; s <= 1; s += 2) {
    // The feet sit at y 14.8, just below the hem at 14, and slide ±0.8 in opposite directions with
    // the step.
    ellipse(cr, s * 3 + std::sin(step * 2 * kPi) * s * 0.8, 14.8, 2, 1.2);
    set(cr, pal::paper);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  cairo_save(cr);
  cairo_translate(cr, 16 + lean * 1.5, 14 + bob * 0.6);
  cairo_rotate(cr, lean * 0.12);
  // At 0.125, the head's hair circle of radius 112 becomes 14 px, nearly half the 32 px cell
  // width.
  cairo_scale(cr, 0.125, 0.125);
  // Apart from the smile, every field keeps Expression's defaults.
  Expression ex;
  ex.mouth = Mouth::smile;
  head(cr, k, ex);
  cairo_restore(cr);
}

void draw_boss_figure(cairo_t* cr, const Look& k, double lean, double step, double arm) {
  // 110 x 150 cell: the performer floats over a cushion, fan in hand.
  double bob = std::sin(step * 2 * kPi) * 2;
  Rgb coat = kCoat;
  // The cushion is drawn first so the kneeling body covers it, and it bobs at 0.3 of the body's 2
  // px.
  cushion_side(cr, 55, 136 + bob * 0.3, 96, 18, hex(0x6A2C8E));
  cairo_save(cr);
  cairo_translate(cr, 55, 92 + bob);
  cairo_rotate(cr, lean * 0.15);
  // Kneeling body: a wide skirt of hakama, coat over it.
  cairo_move_to(cr, -16, -26);
  cairo_line_to(cr, 16, -26);
  cairo_curve_to(cr, 30, -10, 40, 20, 42, 36);
  cairo_line_to(cr, -42, 36);
  cairo_curve_to(cr, -40, 20, -30, -10, -16, -26);
  cairo_close_path(cr);
  fill_stroke(cr, k.kimono, darken(k.kimono, 0.6), 1.2);
  // The coat panels mirror over the hakama, leaving its centre showing between x -3 and 3 at the
  // top.
  for (int s = -1; s <= 1; s += 2) {
    cairo_move_to(cr, s * 6, -26);
    cairo_curve_to(cr, s * 24, -20, s * 34, 10, s * 40, 36);
    cairo_line_to(cr, s * 14, 36);
    cairo_curve_to(cr, s * 12, 10, s * 8, -10, s * 3, -24);
    cairo_close_path(cr);
    fill_stroke(cr, coat, {0, 0, 0}, 1.0);
  }
  crest_feathers(cr, -20, -4, 5, pal::gold);
  crest_feathers(cr, 20, -4, 5, pal::gold);
  cairo_move_to(cr, -6, -26);
  cairo_line_to(cr, 0, -12);
  cairo_line_to(cr, 6, -26);
  outline(cr, k.collar, 2.4);
  // Right arm with the fan: at rest by the knee, raised and thrust when casting.
  double ax = 24 + arm * 6, ay = 10 - arm * 40;
  cairo_move_to(cr, 14, -18);
  cairo_curve_to(cr, 24, -14, ax - 4, ay + 6, ax, ay);
  cairo_set_line_width(cr, 9);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  set(cr, coat);
  cairo_stroke(cr);
  circle(cr, ax, ay, 4);
  set(cr, k.skin);
  cairo_fill(cr);
  fan(cr, ax + 2, ay - 2, 20 + arm * 6, -0.5 + arm * 1.0 + std::sin(step * 2 * kPi) * 0.15,
      pal::paper, darken(pal::gold, 0.4));
  cairo_restore(cr);
  cairo_save(cr);
  cairo_translate(cr, 55 + lean * 4, 40 + bob);
  cairo_rotate(cr, lean * 0.1);
  // At 0.3 the head's 112-unit hair circle is about 34 px in radius, in the 110-wide cell.
  cairo_scale(cr, 0.3, 0.3);
  Expression ex;
  // Past arm 0.5 the face switches to a grin with angry eyes.
  ex.mouth = arm > 0.5 ? Mouth::grin : Mouth::smile;
  ex.eyes = arm > 0.5 ? Eyes::angry : Eyes::open;
  head(cr, k, ex);
  cairo_restore(cr);
}

}  // namespace gen
