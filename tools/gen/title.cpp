// Loading screen, title screens and menu labels: the theatre before the show.
#include <cmath>

#include "tools/gen/canvas.h"
#include "tools/gen/motifs.h"
#include "tools/gen/parts.h"

namespace gen {
namespace {

// Paints back to front: curtain wall, its dimming, plank floor, lit dais, then footlights, so each
// layer covers the ones before it.
void stage_backdrop(Canvas& cv) {
  cairo_t* cr = cv.cr;
  // Back wall: the striped curtain, dimmed as if the house lights were down.
  curtain_stripes(cr, 0, 0, 640, 340, 40);
  linear_v(cr, 0, 340, pal::night, pal::night);
  // The shade is centred on the dais, thin (0.35 alpha) within 60 px and heavy (0.8) by 480 px, so
  // the curtain darkens toward the edges.
  cairo_pattern_t* dim = cairo_pattern_create_radial(250, 250, 60, 250, 250, 480);
  cairo_pattern_add_color_stop_rgba(dim, 0, 0.05, 0.06, 0.15, 0.35);
  cairo_pattern_add_color_stop_rgba(dim, 1, 0.03, 0.03, 0.1, 0.8);
  cairo_set_source(cr, dim);
  // The context keeps its own reference to the pattern, so releasing it before the fill leaves the
  // fill intact.
  cairo_pattern_destroy(dim);
  cairo_rectangle(cr, 0, 0, 640, 340);
  cairo_fill(cr);
  // Stage floor of planks.
  linear_v(cr, 340, 480, hex(0x5A3A22), hex(0x2A1A10));
  cairo_rectangle(cr, 0, 340, 640, 140);
  cairo_fill(cr);
  set(cr, hex(0x1A0E08), 0.6);
  cairo_set_line_width(cr, 1);
  // Eight seams, 18 px apart from y 352; the half-pixel offset centres each 1 px line on a pixel
  // row so it stays sharp, and one stroke draws them all.
  for (int y = 352; y < 480; y += 18) {
    cairo_move_to(cr, 0, y + 0.5);
    cairo_line_to(cr, 640, y + 0.5);
  }
  cairo_stroke(cr);
  // The speaker's dais: red felt, a cushion on top, lit from above.
  glow(cr, 250, 300, 210, hex(0xFFE0A0), 0.28);
  // The dais front spans x 140 to 360 under an 8 px lighter lip, with the cushion centred on its
  // 250 axis.
  cairo_rectangle(cr, 140, 322, 220, 56);
  linear_v(cr, 322, 378, pal::red, pal::deep_red);
  cairo_fill(cr);
  cairo_rectangle(cr, 140, 318, 220, 8);
  set(cr, hex(0xD84048));
  cairo_fill(cr);
  cushion_side(cr, 250, 310, 120, 20, hex(0x6A2C8E));
  // Footlights.
  for (int x = 20; x < 640; x += 60) glow(cr, x, 478, 26, hex(0xFFC870), 0.35);
}

// Drawn over the backdrop: a 50% night wash, two drapes, a scalloped valance with a gold edge, and
// six hanging lanterns.
void title_overlay(Canvas& cv) {
  cairo_t* cr = cv.cr;
  // Drapes tied back at both sides and a valance with lanterns; the middle is
  // shaded so the menus read over it. The ties sit at y 366, in the gap
  // between the card lists and the lines under them.
  cairo_rectangle(cr, 0, 0, 640, 480);
  set(cr, pal::night, 0.5);
  cairo_fill(cr);
  // The second pass mirrors the x axis about 320 (translate by 640, then scale by −1), so the same
  // path and gradient draw the right-hand drape; save and restore undo the mirror.
  for (int s = 0; s < 2; ++s) {
    cairo_save(cr);
    if (s) {
      cairo_translate(cr, 640, 0);
      cairo_scale(cr, -1, 1);
    }
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 110, 0);
    cairo_curve_to(cr, 90, 180, 40, 300, 46, 366);
    cairo_curve_to(cr, 42, 400, 38, 440, 30, 480);
    cairo_line_to(cr, 0, 480);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 110, 0);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.35, 0.04, 0.07);
    cairo_pattern_add_color_stop_rgb(p, 0.3, 0.7, 0.12, 0.16);
    cairo_pattern_add_color_stop_rgb(p, 0.6, 0.4, 0.05, 0.08);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.62, 0.1, 0.14);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
    cairo_fill(cr);
    // The tie cord sags from x 30 to 70 between y 358 and 366 and ends in a gold knot.
    cairo_move_to(cr, 30, 358);
    cairo_curve_to(cr, 50, 366, 62, 366, 70, 358);
    outline(cr, pal::gold, 6);
    circle(cr, 70, 364, 6);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  cairo_rectangle(cr, 0, 0, 640, 30);
  linear_v(cr, 0, 30, pal::deep_red, pal::red);
  cairo_fill(cr);
  // Twenty half-circles, 32 px wide, hang below y 30; the segments cairo adds between them lie on
  // the valance's lower edge, so one fill covers them all.
  for (int x = 0; x < 640; x += 32) {
    cairo_arc(cr, x + 16, 30, 16, 0, kPi);
  }
  set(cr, pal::red);
  cairo_fill(cr);
  set(cr, pal::gold);
  cairo_rectangle(cr, 0, 28, 640, 2);
  cairo_fill(cr);
  static const char* kLamps[] = {"福", "笑", "寄", "席", "笑", "福"};
  for (int i = 0; i < 6; ++i) {
    // Lanterns sit 72 px apart from x 140 to 500, each on a 10 px cord, red at even positions and
    // paper at odd.
    double x = 140 + i * 72;
    cairo_move_to(cr, x, 30);
    cairo_line_to(cr, x, 40);
    outline(cr, pal::ink, 1.5);
    lantern(cr, x, 62, 44, i % 2 ? pal::paper : pal::red, kLamps[i]);
  }
}

void logo(Canvas& cv) {
  cairo_t* cr = cv.cr;
  // A red sun behind the brush title, a rule of gold and the tag line.
  circle(cr, 172, 84, 74);
  // The gradient's centre sits up and left of the disc's centre, so the lighter red lies toward
  // the upper left; the title and both lines of text share the disc's 172 axis.
  radial(cr, 150, 60, 110, {{0.0, {hex(0xE0404A), 0.95}}, {1.0, {pal::deep_red, 0.95}}});
  cairo_fill(cr);
  text(cr, {Face::brush, 92, false}, "寄席弾幕", 172, 116, Align::centre, pal::paper, 1.0, 4.5,
       pal::ink);
  text(cr, {Face::serif, 15, true}, "YOSE  DANMAKU", 172, 146, Align::centre, pal::light_gold, 1.0,
       2, pal::ink);
  text(cr, {Face::serif, 15, true}, "～ Parade of Tumbling Apprentices. ～", 172, 170, Align::centre, pal::paper,
       1.0, 2.5, pal::deep_red);
}

// Fills the screen with night, lays a wave pattern over the bottom 180 px, then covers it with
// night that fades from opaque at y 300 to clear at 420; only the announcement differs between
// calls.
void loading_back(Canvas& cv, const char* announcement) {
  cairo_t* cr = cv.cr;
  set(cr, pal::night);
  cairo_paint(cr);
  seigaiha(cr, 0, 300, 640, 180, 28, pal::night, pal::mid_indigo, 0.7);
  linear_v(cr, 300, 480, pal::night, pal::night);
  cairo_pattern_t* fade = cairo_pattern_create_linear(0, 300, 0, 420);
  cairo_pattern_add_color_stop_rgba(fade, 0, pal::night.r, pal::night.g, pal::night.b, 1);
  cairo_pattern_add_color_stop_rgba(fade, 1, pal::night.r, pal::night.g, pal::night.b, 0);
  cairo_set_source(cr, fade);
  cairo_pattern_destroy(fade);
  cairo_rectangle(cr, 0, 300, 640, 120);
  cairo_fill(cr);
  crest_feathers(cr, 320, 200, 150, hex(0x1A2046));
  // The two lanterns sit symmetric about the 320 centre line.
  lantern(cr, 90, 150, 110, pal::red, "寄");
  lantern(cr, 550, 150, 110, pal::red, "席");
  text(cr, {Face::brush, 72, false}, "寄席弾幕", 320, 230, Align::centre, pal::paper, 1.0, 3,
       pal::ink);
  text(cr, {Face::serif, 18, true}, announcement, 320, 280, Align::centre, pal::light_gold);
}

// The second label's size keeps its words inside the 123-pixel cell.
void loading_labels(const char* path, const char* please_wait, double size) {
  const auto& st = assets::entry(path);
  render(st.path, [&](Canvas& cv) {
    // The two labels overlap on screen: the first keeps to its top half,
    // the second to its bottom half.
    cv.each_cell(st, [&](int i, int, int) {
      // Cell 0 gets the fixed loading line and every other cell gets please_wait; both are
      // right-aligned at x 120.
      if (i == 0)
        text(cv.cr, {Face::serif, 13, true}, "Now Loading…", 120, 13, Align::right, pal::paper,
             1.0, 1.5, pal::deep_red);
      else
        text(cv.cr, {Face::serif, size, true}, please_wait, 120, 26, Align::right,
             pal::light_gold, 1.0, 1.5, pal::ink);
    });
  });
}

void labels() {
  // The English phrase is longer, so it takes the smaller size.
  loading_labels("img/system/others/state.png", "しばらくお待ちを", 12);
  loading_labels("img/system/others/state_en.png", "One moment, please", 10);
  render("img/system/title/icon.png", [](Canvas& cv) {
    cairo_t* cr = cv.cr;
    rounded_rect(cr, 2, 2, 196, 48, 8);
    linear_v(cr, 2, 50, hex(0x4A1016), hex(0x22070B));
    // Filled and then outlined on the same preserved path.
    cairo_fill_preserve(cr);
    outline(cr, pal::gold, 2);
    cushion_side(cr, 22, 26, 30, 10, hex(0x8A3FB8));
  });
  render("img/system/title/triicon.png", [](Canvas& cv) {
    cairo_t* cr = cv.cr;
    // A dart whose tip is at 20,12 and whose notch is at 8,12.
    cairo_move_to(cr, 20, 12);  // points right; the game turns it
    cairo_line_to(cr, 5, 3);
    cairo_line_to(cr, 8, 12);
    cairo_line_to(cr, 5, 21);
    cairo_close_path(cr);
    set(cr, pal::light_gold);
    cairo_fill_preserve(cr);
    outline(cr, pal::deep_red, 1.5);
  });
  render("img/system/title/mark.png", [](Canvas& cv) {
    cairo_t* cr = cv.cr;
    // A red seal: this rank has been played through.
    Rng rng(3);
    cairo_new_path(cr);
    for (int k = 0; k < 48; ++k) {
      double a = k * 2 * kPi / 48;
      double r = 29 + rng.range(-1.2, 1.2);
      cairo_line_to(cr, 32 + r * std::cos(a), 32 + r * std::sin(a));
    }
    cairo_close_path(cr);
    outline(cr, hex(0xD02A2A), 4, 0.9);
    text(cr, {Face::brush, 38, false}, "済", 32, 46, Align::centre, hex(0xD02A2A), 0.9);
  });
}

// One row per difficulty: the names in three scripts and the plate colour passed to hex.
struct Rank {
  const char* jp;
  const char* en;
  const char* romaji;
  uint32_t colour;
};
// The difficulties are the ranks of a storyteller's career.
constexpr Rank kRanks[4] = {{"前座", "Easy", "Zenza", 0x2F8A4A},
                            {"二ツ目", "Normal", "Futatsume", 0x2B4BB0},
                            {"真打", "Hard", "Shin'uchi", 0xB3202A},
                            {"名人", "Lunatic", "Meijin", 0x8A2AA0}};

// A plate of the label strip: the rank's name large, the difficulty small.
// The English strip gives the difficulty large and the rank's romaji small.
void difficulty_labels(const char* path, bool english) {
  const auto& e = assets::entry(path);
  render(e.path, [&](Canvas& cv) {
    // The cell index picks the rank, so a strip may have at most four cells.
    cv.each_cell(e, [&](int i, int, int) {
      cairo_t* cr = cv.cr;
      Rgb c = hex(kRanks[i].colour);
      rounded_rect(cr, 3, 3, 192, 61, 8);
      // The plate runs from a slightly lightened top to a half-darkened bottom of the rank colour,
      // under a gold rim and a fainter inner rule 5 px in.
      linear_v(cr, 3, 64, lighten(c, 0.15), darken(c, 0.5));
      cairo_fill_preserve(cr);
      outline(cr, pal::gold, 2.5);
      rounded_rect(cr, 8, 8, 182, 51, 5);
      outline(cr, pal::light_gold, 1, 0.7);
      // In both layouts the large word is centred and the small one is right-aligned near the
      // plate's right end.
      if (english) {
        text(cr, {Face::serif, 13, true}, kRanks[i].romaji, 184, 24, Align::right, pal::light_gold, 1.0, 1.5,
             pal::ink);
        text(cr, {Face::serif, 34, true}, kRanks[i].en, 99, 52, Align::centre, pal::paper, 1.0, 2, pal::ink);
      } else {
        text(cr, {Face::brush, 40, false}, kRanks[i].jp, 86, 50, Align::centre, pal::paper, 1.0, 2, pal::ink);
        text(cr, {Face::serif, 15, true}, kRanks[i].en, 186, 56, Align::right, pal::light_gold, 1.0, 1.5,
             pal::ink);
      }
    });
  });
}

void difficulty() {
  difficulty_labels("img/system/title/Difficult.png", false);
  difficulty_labels("img/system/title/Difficult_en.png", true);
  render("img/system/title/DFrame.png", [](Canvas& cv) {
    cairo_t* cr = cv.cr;
    // Surrounds the label drawn 32, 14 inside it; the middle stays clear.
    cairo_rectangle(cr, 0, 0, 256, 96);
    cairo_rectangle(cr, 32, 14, 198, 67);  // the hole, by the even-odd rule
    set(cr, pal::night, 0.55);
    // With the even-odd rule the inner rectangle becomes a hole, leaving a band 32 px wide on the
    // left, 26 on the right, 14 above and 15 below.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_fill(cr);
    gold_rule(cr, 4, 4, 248, 88, 5);
    for (int k = 0; k < 4; ++k) {
      // k % 2 picks the right column and k / 2 the bottom row, putting one star near each corner.
      double x = k % 2 ? 244 : 12, y = k / 2 ? 84 : 12;
      star(cr, x, y, 4, 9, 3, 0);
      set(cr, pal::light_gold);
      cairo_fill(cr);
    }
    // A gold peak at 128,2, spanning x 114 to 142 at the top centre.
    for (int s = -1; s <= 1; s += 2) {
      cairo_move_to(cr, 128 + s * 14, 8);
      cairo_line_to(cr, 128, 2);
      cairo_line_to(cr, 128 - s * 14, 8);
    }
    outline(cr, pal::gold, 2);
  });
}

void player_card(const char* path, const char* name, const char* reading, Rgb c,
                 const char* const lines[4], double name_size) {
  render(path, [&](Canvas& cv) {
    cairo_t* cr = cv.cr;
    rounded_rect(cr, 4, 4, 392, 232, 10);
    set(cr, pal::night, 0.78);
    cairo_fill_preserve(cr);
    outline(cr, c, 3);
    gold_rule(cr, 12, 12, 376, 216, 0);
    text(cr, {Face::brush, name_size, false}, name, 28, 68, Align::left, pal::paper, 1.0, 2.5, c);
    text(cr, {Face::serif, 14, true}, reading, 30, 90, Align::left, lighten(c, 0.5));
    cairo_move_to(cr, 26, 100.5);
    cairo_line_to(cr, 374, 100.5);
    outline(cr, pal::gold, 1, 0.7);
    // Reads lines[0] to lines[3], so every array passed in must hold four strings.
    for (int i = 0; i < 4; ++i)
      text(cr, {Face::serif, 15, true}, lines[i], 30, 130 + i * 26, Align::left, pal::paper, 1.0,
           1.5, pal::ink);
  });
}

}  // namespace

// Renders each title-screen picture to its own path; the Japanese and English variants share their
// drawing code and differ only in text and, for the cards, in name size.
void make_title() {
  render("img/back/title/title1.png", stage_backdrop);
  render("img/back/title/title2.png", title_overlay);
  render("img/system/title/titlelogo.png", logo);
  render("img/back/title/LoadBack.png", [](Canvas& cv) { loading_back(cv, "まもなく開演いたします"); });
  render("img/back/title/LoadBack_en.png", [](Canvas& cv) { loading_back(cv, "The show begins shortly"); });
  labels();
  difficulty();
  // Each array feeds player_card's four lines: an introduction, then the shot, the bomb and one
  // trait.
  static const char* const kKaza[4] = {"旅の風来坊。噂の高座を見物に来た。",
                                       "ショット：疾風の針（止まって再び飛ぶ）",
                                       "ボム：会心のネタ「一陣の笑風」", "当たり判定：とても小さい"};
  static const char* const kRin[4] = {"竜胆の花を髪に挿した、寄席の常連客。",
                                      "ショット：花弁の四連射と竜胆の光線",
                                      "ボム：会心のネタ「満開竜胆」",
                                      "アイテム回収：広い範囲から引き寄せる"};
  static const char* const kKazaEn[4] = {"A wanderer, come to see the talk of the town.",
                                         "Shot: gale needles that stop and fly again",
                                         "Zinger: \"A Gust of Laughter\"", "Hit box: very small"};
  static const char* const kRinEn[4] = {"A regular of the hall, a gentian in her hair.",
                                        "Shot: four petals and a gentian beam",
                                        "Zinger: \"Gentians in Full Bloom\"",
                                        "Items: drawn in from far around"};
  player_card("img/system/title/PlayerK.png", "風森カザ", "かざもり かざ", hex(0x2E9E83), kKaza, 46);
  player_card("img/system/title/PlayerR.png", "竜胆リン", "りんどう りん", hex(0x6A5AD8), kRin, 46);
  // The English names are longer, so they are drawn at 40 instead of 46.
  player_card("img/system/title/PlayerK_en.png", "Kazamori Kaza", "Wandering wind", hex(0x2E9E83), kKazaEn, 40);
  player_card("img/system/title/PlayerR_en.png", "Rindou Rin", "Gentian of the front row", hex(0x6A5AD8), kRinEn, 40);
}

}  // namespace gen
