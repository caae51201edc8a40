// Shared drawing helpers of the asset generator: a cairo canvas that knows
// where its file goes, the game's palette, shapes, text and a seeded random
// source (so every run draws the same bytes).
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/catalogue.h"

namespace gen {

// Root of the GameData tree being written; set once by main.
void set_output_root(std::string root);
std::string output_path(std::string_view rel);
// The full path of a file about to be written, its folders made.
std::string prepare_output(std::string_view rel);
void write_bytes(std::string_view rel, const std::vector<uint8_t>& bytes);

struct Rgb {
  double r, g, b;
};
constexpr Rgb hex(uint32_t v) {
  return {((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0};
}
Rgb mix(Rgb a, Rgb b, double t);
Rgb lighten(Rgb c, double t);  // towards white
Rgb darken(Rgb c, double t);   // towards black

// The stage palette: lacquer red, gold, paper white, indigo night.
namespace pal {
constexpr Rgb red = hex(0xB3202A), deep_red = hex(0x6E0F17), gold = hex(0xD4A437),
              light_gold = hex(0xF5DC8A), paper = hex(0xF4EEDC), ink = hex(0x17121C),
              indigo = hex(0x1B2340), night = hex(0x0C0F22), mid_indigo = hex(0x34427A),
              pine = hex(0x2F6B4F), wisteria = hex(0x8E6BB8), skin = hex(0xFBE3CF),
              blush = hex(0xF29A9A);
}  // namespace pal

// The ten bullet colours; a vanish-effect row and a sheet column share an index.
Rgb bullet_colour(int i);

class Canvas {
 public:
  Canvas(int w, int h);
  explicit Canvas(const assets::Entry& e);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  cairo_t* cr;
  cairo_surface_t* surface;
  int w, h;

  void save(std::string_view rel);
  // Runs draw once per cell of a sheet with the origin at the cell's corner
  // and drawing clipped to it.
  void each_cell(const assets::Entry& e, const std::function<void(int index, int col, int row)>& draw);
  // Places another canvas's pixels with its top-left corner at (x, y).
  void paste(const Canvas& other, double x, double y, double alpha = 1.0);
};

// Draws the catalogue entry and writes it.
void render(std::string_view path, const std::function<void(Canvas&)>& draw);

void set(cairo_t* cr, Rgb c, double a = 1.0);
// Strokes the current path in c at this line width.
void outline(cairo_t* cr, Rgb c, double width, double a = 1.0);
void circle(cairo_t* cr, double x, double y, double r);
void ellipse(cairo_t* cr, double x, double y, double rx, double ry);
void rounded_rect(cairo_t* cr, double x, double y, double w, double h, double r);
void star(cairo_t* cr, double x, double y, int points, double r_out, double r_in, double turn);
// A radial glow: colour at the centre fading to transparent at r.
void glow(cairo_t* cr, double x, double y, double r, Rgb c, double a = 1.0);
void radial(cairo_t* cr, double x, double y, double r,
            std::initializer_list<std::pair<double, std::pair<Rgb, double>>> stops);
void linear_v(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom);

// Text through fontconfig faces.
enum class Face { serif, sans, brush };
struct Text {
  Face face = Face::serif;
  double size = 20;
  bool bold = true;
};
double text_width(cairo_t* cr, const Text& t, std::string_view utf8);
enum class Align { left, centre, right };
// Draws utf8 with its baseline at y; an outline of width `edge` goes under the fill.
void text(cairo_t* cr, const Text& t, std::string_view utf8, double x, double y, Align align,
          Rgb fill, double fill_a = 1.0, double edge = 0, Rgb edge_colour = pal::ink);
// Vertical Japanese text, one glyph under the other, centred on x from top y.
void text_vertical(cairo_t* cr, const Text& t, std::string_view utf8, double x, double y,
                   Rgb fill, double edge = 0, Rgb edge_colour = pal::ink);

// Deterministic random numbers (splitmix64).
class Rng {
 public:
  explicit Rng(uint64_t seed) : s_(seed) {}
  uint64_t next();
  double uniform();  // [0, 1)
  double range(double a, double b) { return a + (b - a) * uniform(); }

 private:
  uint64_t s_;
};

constexpr double kPi = 3.14159265358979323846;

}  // namespace gen
