// Dialogue and cut-in portraits (416 x 448) of the boss and both players,
// one per expression the conversations call for, and the character-select
// shadows cut from the first portrait of each player.
#include <string>

#include "tools/gen/canvas.h"
#include "tools/gen/figure.h"
#include "tools/gen/parts.h"

namespace gen {
namespace {

void portrait(const std::string& path, const Look& k, const Expression& ex) {
  render(path, [&](Canvas& cv) { draw_portrait(cv.cr, k, ex); });
}

void shadow(const char* path, const Look& k, Rgb tint) {
  render(path, [&](Canvas& cv) {
    Canvas figure(cv.w, cv.h);
    draw_portrait(figure.cr, k, {});
    cairo_surface_flush(figure.surface);
    set(cv.cr, tint, 0.75);
    cairo_mask_surface(cv.cr, figure.surface, 0, 0);
  });
}

}  // namespace

void make_portraits() {
  using E = Expression;
  const E boss[8] = {
      {Eyes::open, Mouth::smile, Brows::normal, false, false, true},   // 1 composed: cut-in
      {Eyes::smile, Mouth::laugh, Brows::raised, true, false, true},   // 2 roaring laughter
      {Eyes::wide, Mouth::o, Brows::raised, false, false, false},      // 3 surprised
      {Eyes::angry, Mouth::grin, Brows::angry, false, false, true},    // 4 fired up
      {Eyes::half, Mouth::smirk, Brows::normal, false, false, true},   // 5 knowing smirk
      {Eyes::open, Mouth::frown, Brows::sad, false, true, false},      // 6 troubled
      {Eyes::closed, Mouth::smile, Brows::normal, false, false, true}, // 7 telling the tale
      {Eyes::sad, Mouth::flat, Brows::sad, true, true, false},         // 8 beaten
  };
  for (int i = 0; i < 8; ++i)
    portrait("img/enemy/boss/char/enemy" + std::to_string(i + 1) + ".png", look_boss(), boss[i]);
  const E kaza[6] = {
      {Eyes::open, Mouth::smile, Brows::normal, false, false, false},  // 1 cheerful
      {Eyes::wide, Mouth::o, Brows::raised, false, false, false},      // 2 surprised
      {Eyes::angry, Mouth::smirk, Brows::angry, false, false, false},  // 3 determined
      {Eyes::angry, Mouth::frown, Brows::angry, false, false, false},  // 4 cross
      {Eyes::smile, Mouth::laugh, Brows::raised, true, false, false},  // 5 laughing
      {Eyes::open, Mouth::flat, Brows::sad, false, true, false},       // 6 at a loss
  };
  for (int i = 0; i < 6; ++i)
    portrait("img/player/char/kazamori" + std::to_string(i + 1) + ".png", look_kaza(), kaza[i]);
  const E rin[5] = {
      {Eyes::half, Mouth::smile, Brows::normal, false, false, false},  // 1 calm
      {Eyes::smile, Mouth::grin, Brows::normal, true, false, false},   // 2 pleased
      {Eyes::half, Mouth::frown, Brows::angry, false, true, false},    // 3 annoyed
      {Eyes::wide, Mouth::o, Brows::raised, false, false, false},      // 4 surprised
      {Eyes::angry, Mouth::flat, Brows::angry, false, false, false},   // 5 resolved
  };
  for (int i = 0; i < 5; ++i)
    portrait("img/player/char/rindou" + std::to_string(i + 1) + ".png", look_rin(), rin[i]);
  shadow("img/system/title/KageK.png", look_kaza(), hex(0x0E3A2E));
  shadow("img/system/title/KageR.png", look_rin(), hex(0x1E1650));
}

}  // namespace gen
