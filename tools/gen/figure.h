// The three characters, drawn the same way at three sizes: 416 x 448
// portraits, the 110 x 150 boss figure and the 32 x 46 player figures.
#pragma once

#include "tools/gen/canvas.h"

namespace gen {

enum class Hair { bob, long_straight, ponytail };
enum class Ornament { none, feather_thread, wind_pin, gentian };

struct Look {
  Rgb hair, skin, eye, kimono, collar, obi, trim;
  Hair style;
  Ornament ornament;
  bool haori;  // a dark coat over the kimono (the performer)
};

// A: 風森カザ, the wind girl; B: 竜胆リン, the gentian girl; the boss: 羽ノ糸.
Look look_kaza();
Look look_rin();
Look look_boss();

enum class Eyes { open, smile, angry, wide, sad, closed, half };
enum class Mouth { smile, grin, flat, frown, o, smirk, laugh };
enum class Brows { normal, raised, angry, sad };

struct Expression {
  Eyes eyes = Eyes::open;
  Mouth mouth = Mouth::smile;
  Brows brows = Brows::normal;
  bool blush = false;
  bool sweat = false;
  bool fan = false;  // a folding fan raised beside the face
};

void draw_portrait(cairo_t* cr, const Look& look, const Expression& ex);

// Small figures. lean: -1 full left .. 1 full right; step: animation phase 0..1;
// arm: 0 at rest .. 1 fan thrust out (the boss's casting pose).
void draw_player_figure(cairo_t* cr, const Look& look, double lean, double step);
void draw_boss_figure(cairo_t* cr, const Look& look, double lean, double step, double arm);

}  // namespace gen
