// Spell card backdrops: a sunburst that turns under the playfield, a
// vignette multiplied over it and a faint strip of text that scrolls down.
#include <cmath>
#include <string>

#include "tools/gen/canvas.h"
#include "tools/gen/motifs.h"
#include "tools/gen/parts.h"

namespace gen {

void make_backgrounds() {
  render("img/back/spell/back2.png", [](Canvas& cv) {
    cairo_t* cr = cv.cr;
    const double c = 256;
    set(cr, hex(0x2A0A14));
    cairo_paint(cr);
    for (int k = 0; k < 24; ++k) {  // rays of lacquer and night
      double a0 = k * 2 * kPi / 24, a1 = (k + 1) * 2 * kPi / 24;
      cairo_move_to(cr, c, c);
      cairo_arc(cr, c, c, 400, a0, a1);
      cairo_close_path(cr);
      set(cr, k % 2 ? hex(0x44101C) : hex(0x1C1E40));
      cairo_fill(cr);
    }
    for (int r = 40; r < 370; r += 44) {
      cairo_set_line_width(cr, 3);
      circle(cr, c, c, r);
      set(cr, pal::gold, 0.35);
      cairo_stroke(cr);
    }
    for (int k = 0; k < 12; ++k) {
      double a = k * kPi / 6;
      crest_feathers(cr, c + 150 * std::cos(a), c + 150 * std::sin(a), 18, hex(0x8A6A30));
    }
    glow(cr, c, c, 120, hex(0xFF9060), 0.35);
  });
  render("img/back/spell/back1.png", [](Canvas& cv) {
    cairo_t* cr = cv.cr;
    // Multiplied over the backdrop: warm in the middle, dark at the edges.
    cairo_pattern_t* p = cairo_pattern_create_radial(192, 224, 40, 192, 224, 300);
    cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.92, 0.85);
    cairo_pattern_add_color_stop_rgb(p, 0.6, 0.7, 0.6, 0.75);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.2, 0.18, 0.35);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
    cairo_paint(cr);
    grain(cr, 0, 0, 384, 448, hex(0x806060), 0.25, 101, 900);
  });
  render("img/back/spell/back3.png", [](Canvas& cv) {
    cairo_t* cr = cv.cr;
    set(cr, pal::night);
    cairo_paint(cr);
    // Columns of the performer's patter; drawn twice, 574 apart, so the strip
    // joins itself when it scrolls.
    const std::string lines[6] = {"えー、毎度ばかばかしいお笑いを一席",
                                  "寿限無寿限無五劫の擦り切れ",
                                  "お後がよろしいようで",
                                  "笑う門には福来る",
                                  "まくらは短く、噺は長く",
                                  "待ってました、たっぷり！"};
    for (int col = 0; col < 8; ++col) {
      double x = 24 + col * 48;
      double y0 = col * 71.0;
      for (double shift : {-574.0, 0.0}) {
        text_vertical(cr, {Face::brush, 26, false}, lines[col % 6], x, y0 + shift,
                      col % 2 ? pal::light_gold : pal::paper);
      }
    }
  });
}

}  // namespace gen
