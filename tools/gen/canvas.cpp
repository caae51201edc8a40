/*
 * Implements the generator's drawing helpers over cairo: output paths under a settable root,
 * colour arithmetic, the Canvas that owns one image surface and its context, path shapes,
 * gradients, text and a splitmix-style random source. The shape helpers build paths or set sources
 * and leave the fill or stroke to the caller, while glow, outline and text paint at once. A Canvas
 * is drawn through its cr, then save writes it under the output root; render combines sizing from
 * the catalogue, drawing and saving. set_output_root has to run before any path is made, because
 * every write reads that shared root.
 */
#include "tools/gen/canvas.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace gen {
namespace {

// Shared by every output path; "GameData" stands until set_output_root replaces it.
std::string g_root = "GameData";

// Creates each missing folder on the way to the file, so callers can write into a fresh tree.
void make_parent(const std::string& file) {
  std::filesystem::create_directories(std::filesystem::path(file).parent_path());
}

const char* family(Face f) {
  switch (f) {
    case Face::serif: return "Noto Serif CJK JP";
    case Face::sans: return "Noto Sans CJK JP";
    case Face::brush: return "KouzanBrushFont";
  }
  // Reached only for a value outside the three enumerators, which falls back to the serif family.
  return "Noto Serif CJK JP";
}

void select(cairo_t* cr, const Text& t) {
  // Bold is never requested for the brush face, which is drawn at normal weight whatever t.bold
  // says.
  cairo_select_font_face(cr, family(t.face), CAIRO_FONT_SLANT_NORMAL,
                         t.bold && t.face != Face::brush ? CAIRO_FONT_WEIGHT_BOLD
                                                         : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, t.size);
  // No hinting: the same outlines on every machine that has the same fonts.
  cairo_font_options_t* o = cairo_font_options_create();
  cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr, o);
  cairo_font_options_destroy(o);
}

// Splits UTF-8 into one string per code point, using the length its lead byte announces; for
// example, a kana whose lead byte is 0xE3 takes three bytes.
std::vector<std::string> glyphs(std::string_view s) {
  std::vector<std::string> out;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = s[i];
    size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    out.emplace_back(s.substr(i, n));
    i += n;
  }
  return out;
}

}  // namespace

void set_output_root(std::string root) { g_root = std::move(root); }

// Joins without normalising: the default root and "ui/a.png" give "GameData/ui/a.png".
std::string output_path(std::string_view rel) { return g_root + "/" + std::string(rel); }

std::string prepare_output(std::string_view rel) {
  std::string p = output_path(rel);
  make_parent(p);
  return p;
}

void write_bytes(std::string_view rel, const std::vector<uint8_t>& bytes) {
  std::string p = prepare_output(rel);
  std::ofstream f(p, std::ios::binary);
  f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  // A failed open or write ends the program with status 1, so a run never finishes as a success
  // after a lost file.
  if (!f) {
    std::fprintf(stderr, "cannot write %s\n", p.c_str());
    std::exit(1);
  }
}

Rgb mix(Rgb a, Rgb b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Rgb lighten(Rgb c, double t) { return mix(c, {1, 1, 1}, t); }
Rgb darken(Rgb c, double t) { return mix(c, {0, 0, 0}, t); }

Rgb bullet_colour(int i) {
  static constexpr Rgb k[10] = {hex(0xF0303C), hex(0xF5842A), hex(0xF4CC2E), hex(0x4CCB52),
                                hex(0x2ECFCB), hex(0x3F78F5), hex(0x7A55EE), hex(0xCF4FE0),
                                hex(0xF583B8), hex(0xC6CAD8)};
  // Wraps any index, negatives included, into 0..9: 13 gives 3, while -1 gives -1 % 10 = -1, then
  // +10 = 9.
  return k[((i % 10) + 10) % 10];
}

Canvas::Canvas(int w_, int h_) : w(w_), h(h_) {
  // A new ARGB32 image surface starts fully transparent, so anything left unpainted stays clear in
  // the PNG.
  surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cr = cairo_create(surface);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_GOOD);
}

Canvas::Canvas(const assets::Entry& e) : Canvas(e.width(), e.height()) {}

Canvas::~Canvas() {
  // The context is destroyed before the surface it draws on.
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
}

void Canvas::save(std::string_view rel) {
  // Flushing pushes any pending drawing into the pixels before they are written.
  cairo_surface_flush(surface);
  std::string p = prepare_output(rel);
  if (cairo_surface_write_to_png(surface, p.c_str()) != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "cannot write %s\n", p.c_str());
    std::exit(1);
  }
}

void Canvas::each_cell(const assets::Entry& e,
                       const std::function<void(int, int, int)>& draw) {
  // Cells go row by row: with across 4, the cell at row 1, column 2 gets index 1*4+2 = 6.
  for (int r = 0; r < e.down; ++r)
    for (int c = 0; c < e.across; ++c) {
      // The per-cell save lets the restore drop both the translation and the clip, so no cell's
      // drawing leaks into the next.
      cairo_save(cr);
      cairo_translate(cr, c * e.cell_w, r * e.cell_h);
      cairo_rectangle(cr, 0, 0, e.cell_w, e.cell_h);
      cairo_clip(cr);
      // draw always starts with an empty path.
      cairo_new_path(cr);
      draw(r * e.across + c, c, r);
      cairo_restore(cr);
    }
}

void Canvas::paste(const Canvas& other, double x, double y, double alpha) {
  // The other canvas is flushed so its latest drawing is what gets painted; the save and restore
  // keep its surface from remaining this context's source.
  cairo_surface_flush(other.surface);
  cairo_save(cr);
  cairo_set_source_surface(cr, other.surface, x, y);
  cairo_paint_with_alpha(cr, alpha);
  cairo_restore(cr);
}

void render(std::string_view path, const std::function<void(Canvas&)>& draw) {
  Canvas c(assets::entry(path));
  draw(c);
  c.save(path);
}

void set(cairo_t* cr, Rgb c, double a) { cairo_set_source_rgba(cr, c.r, c.g, c.b, a); }

void outline(cairo_t* cr, Rgb c, double width, double a) {
  set(cr, c, a);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

void circle(cairo_t* cr, double x, double y, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x, y, r, 0, 2 * kPi);
  cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double x, double y, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, rx, ry);
  circle(cr, 0, 0, 1);
  cairo_restore(cr);
}

void rounded_rect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // The radius is capped at half the shorter side, so w 40, h 20, r 15 becomes r 10 and the short
  // ends turn into half circles.
  r = std::min(r, std::min(w, h) / 2);
  cairo_new_sub_path(cr);
  // Corners go clockwise from the top right, each arc a quarter turn.
  cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
  cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
  cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

void star(cairo_t* cr, double x, double y, int points, double r_out, double r_in, double turn) {
  cairo_new_sub_path(cr);
  // 2×points vertices alternate between the outer and inner radius, starting straight up and
  // rotated by turn; with 5 points each step is 36 degrees.
  for (int i = 0; i < 2 * points; ++i) {
    double a = turn - kPi / 2 + i * kPi / points;
    double r = (i % 2) ? r_in : r_out;
    cairo_line_to(cr, x + r * std::cos(a), y + r * std::sin(a));
  }
  cairo_close_path(cr);
}

void radial(cairo_t* cr, double x, double y, double r,
            std::initializer_list<std::pair<double, std::pair<Rgb, double>>> stops) {
  // Both circles share the centre and the inner one has radius 0, so stop offset 0 is the centre
  // and 1 is the rim at r.
  cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, r);
  for (auto& [o, ca] : stops)
    cairo_pattern_add_color_stop_rgba(p, o, ca.first.r, ca.first.g, ca.first.b, ca.second);
  cairo_set_source(cr, p);
  // The context keeps its own reference to the pattern, so dropping ours here leaves the source
  // usable.
  cairo_pattern_destroy(p);
}

void glow(cairo_t* cr, double x, double y, double r, Rgb c, double a) {
  // Alpha falls to 45% at 40% of the radius, then to zero at the rim.
  radial(cr, x, y, r, {{0.0, {c, a}}, {0.4, {c, a * 0.45}}, {1.0, {c, 0.0}}});
  circle(cr, x, y, r);
  cairo_fill(cr);
}

void linear_v(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, p);
  cairo_pattern_destroy(p);
}

// Measures the advance, the same quantity text() uses to align, so a width taken here matches what
// centring and right alignment subtract; the save and restore keep the font choice from leaking.
double text_width(cairo_t* cr, const Text& t, std::string_view utf8) {
  cairo_save(cr);
  select(cr, t);
  std::string s(utf8);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, s.c_str(), &ext);
  cairo_restore(cr);
  return ext.x_advance;
}

void text(cairo_t* cr, const Text& t, std::string_view utf8, double x, double y, Align align,
          Rgb fill, double fill_a, double edge, Rgb edge_colour) {
  cairo_save(cr);
  select(cr, t);
  std::string s(utf8);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, s.c_str(), &ext);
  // Alignment shifts by the advance width: a run 80 wide centred at x 200 starts at 160.
  if (align == Align::centre) x -= ext.x_advance / 2;
  if (align == Align::right) x -= ext.x_advance;
  cairo_new_path(cr);
  cairo_move_to(cr, x, y);
  cairo_text_path(cr, s.c_str());
  // The stroke is twice edge wide and laid down first, so the fill covers its inner half and
  // exactly edge shows outside the glyphs; it uses fill_a as its alpha too.
  if (edge > 0) {
    set(cr, edge_colour, fill_a);
    cairo_set_line_width(cr, edge * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
  }
  set(cr, fill, fill_a);
  cairo_fill(cr);
  cairo_restore(cr);
}

void text_vertical(cairo_t* cr, const Text& t, std::string_view utf8, double x, double y,
                   Rgb fill, double edge, Rgb edge_colour) {
  // Baselines step 1.05 sizes apart, the first 0.88 size below y: at size 20, glyphs sit on
  // y+17.6, y+38.6 and y+59.6.
  double step = t.size * 1.05;
  double yy = y + t.size * 0.88;
  for (const std::string& g : glyphs(utf8)) {
    text(cr, t, g, x, yy, Align::centre, fill, 1.0, edge, edge_colour);
    yy += step;
  }
}

uint64_t Rng::next() {
  // Each call advances the state by a fixed step and scrambles the sum, so the output depends only
  // on the seed and the number of calls.
  uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// The top 53 bits divided by 2^53 give a double that is exact and always below 1.
double Rng::uniform() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }

}  // namespace gen
