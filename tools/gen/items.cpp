// Pickups: lacquered tiles with one kanji each, the cushion for a life and
// two glowing sparks for the small score items (drawn additively).
#include "tools/gen/canvas.h"
#include "tools/gen/parts.h"

namespace gen {
namespace {

// Draws the pickup images. tile and spark take every measure from the canvas width that render
// hands them, so one call serves any size. make_items calls them once per file and draws the life
// cushion inline at fixed coordinates. tile treats the canvas as square: at s 16 the corner radius
// is 3.52 and the glyph is 11.2 high.
void tile(const char* path, Rgb c, const char* glyph) {
  render(path, [&](Canvas& cv) {
    cairo_t* cr = cv.cr;
    double s = cv.w;
    rounded_rect(cr, 0.75, 0.75, s - 1.5, s - 1.5, s * 0.22);
    radial(cr, s * 0.35, s * 0.3, s,
           {{0.0, {lighten(c, 0.45), 1.0}}, {0.55, {c, 1.0}}, {1.0, {darken(c, 0.4), 1.0}}});
    cairo_fill_preserve(cr);
    outline(cr, darken(c, 0.7), 1.2);
    // Only tiles at least 24 pixels wide get the inner gold rim; smaller ones keep just the dark
    // outline.
    if (s >= 24) {
      rounded_rect(cr, 2.6, 2.6, s - 5.2, s - 5.2, s * 0.16);
      outline(cr, pal::light_gold, 1.0, 0.9);
    }
    Text t{Face::sans, s * 0.7, true};
    text(cr, t, glyph, s / 2, s * 0.76, Align::centre, {1, 1, 1}, 1.0, 1.1, darken(c, 0.75));
  });
}

void spark(const char* path, Rgb c) {
  render(path, [&](Canvas& cv) {
    // h is half the width and is used for both axes, so the glow and star are centred only on a
    // square canvas.
    double h = cv.w / 2.0;
    glow(cv.cr, h, h, h, c, 0.9);
    star(cv.cr, h, h, 4, h * 0.95, h * 0.3, 0);
    set(cv.cr, lighten(c, 0.7));
    cairo_fill(cv.cr);
  });
}

}  // namespace

void make_items() {
  // item00 and item01 come from identical calls, so only their paths tell them apart.
  tile("img/system/item/item00.png", pal::red, "語");                // small vocabulary (power)
  tile("img/system/item/item01.png", pal::red, "語");                // large vocabulary
  tile("img/system/item/item02.png", hex(0xC9921C), "満");           // full power
  tile("img/system/item/item03.png", hex(0x2B4BB0), "点");           // score
  tile("img/system/item/item04.png", pal::pine, "笑");               // a killer joke (bomb)
  tile("img/system/item/item06.png", hex(0x6B6B78), "空");           // nothing
  render("img/system/item/item05.png", [](Canvas& cv) {              // a cushion (life)
    cairo_t* cr = cv.cr;
    Rgb c = hex(0x8A3FB8);
    rounded_rect(cr, 2, 2, 20, 20, 5);
    radial(cr, 9, 8, 20, {{0.0, {lighten(c, 0.5), 1.0}}, {1.0, {darken(c, 0.35), 1.0}}});
    cairo_fill_preserve(cr);
    outline(cr, darken(c, 0.7), 1.2);
    for (int k = 0; k < 4; ++k) {
      // k % 2 picks the left or right column and k / 2 the top or bottom row, which puts the four
      // gold tassels at (3,3), (21,3), (3,21) and (21,21), the corners of the body that spans 2 to
      // 22.
      circle(cr, k % 2 ? 21 : 3, k / 2 ? 21 : 3, 2.2);
      set(cr, pal::gold);
      cairo_fill(cr);
    }
    Text t{Face::sans, 12, true};
    text(cr, t, "1UP", 12, 16.5, Align::centre, {1, 1, 1}, 1.0, 1.0, pal::ink);
  });
  spark("img/system/item/item07.png", pal::light_gold);
  spark("img/system/item/item08.png", hex(0x8FB8FF));
}

}  // namespace gen
