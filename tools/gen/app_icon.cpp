// The desktop icon, outside the asset tree: the master's cushion under a red
// sun with the hall's brush glyph, on a lacquer tile that reads at any size.
#include <cstdio>

#include "tools/gen/canvas.h"
#include "tools/gen/motifs.h"
#include "tools/gen/parts.h"

namespace gen {

bool make_app_icon(const std::string& file) {
  constexpr int kSize = 256;
  Canvas cv(kSize, kSize);
  cairo_t* cr = cv.cr;
  rounded_rect(cr, 8, 8, 240, 240, 36);
  radial(cr, 128, 96, 190, {{0.0, {pal::mid_indigo, 1.0}}, {1.0, {pal::night, 1.0}}});
  cairo_fill_preserve(cr);
  outline(cr, pal::gold, 6);
  rounded_rect(cr, 18, 18, 220, 220, 28);
  outline(cr, pal::light_gold, 1.5, 0.7);
  glow(cr, 128, 104, 118, hex(0xFFE0A0), 0.25);
  circle(cr, 128, 104, 74);
  radial(cr, 108, 80, 110, {{0.0, {hex(0xE0404A), 1.0}}, {1.0, {pal::deep_red, 1.0}}});
  cairo_fill(cr);
  cushion_side(cr, 128, 198, 164, 56, hex(0x8A3FB8));
  text(cr, {Face::brush, 124, false}, "寄", 128, 150, Align::centre, pal::paper, 1.0, 7, pal::ink);
  cairo_surface_flush(cv.surface);
  if (cairo_surface_write_to_png(cv.surface, file.c_str()) != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "cannot write %s\n", file.c_str());
    return false;
  }
  return true;
}

}  // namespace gen
