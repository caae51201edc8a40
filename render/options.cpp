#include "render/options.h"

#include <cmath>

#include "app/game_state.h"
#include "render/draw_util.h"

namespace {

// Character A: two options from power 2, four at full power, closer in slow mode.
void draw_options_a(GameState& gs) {
  if (gs.power < 2) return;
  const int image = gs.assets.img_player_part[0];
  const double x = gs.player_x, y = gs.player_y, spin = gs.option_spin;
  const double wide = gs.slow_mode == 1 ? 32 : 64;
  gfx_draw_rotated(x + wide, y + 24, 1, spin, image, 1, 0);
  gfx_draw_rotated(x - wide, y + 24, 1, -spin, image, 1, 0);
  if (gs.power < 4) return;
  const double near = gs.slow_mode == 1 ? 16 : 32;
  gfx_draw_rotated(x + near, y - 24, 1, spin, image, 1, 0);
  gfx_draw_rotated(x - near, y - 24, 1, -spin, image, 1, 0);
  if (frozen(gs)) return;
  gs.option_spin += 0.25;
  if (gs.option_spin >= 1000) gs.option_spin = 0;
}

// One of character B's beams: an option, the beam column above it and the
// glow at its base, all relative to where the options stand.
struct Beam {
  double option_dx, option_dy;  // the option, turning with its sign
  double column_dx;             // left edge of the beam's column
  double strip_dy;              // the lower of the two 256-pixel strips
  double base_dx, base_dy;
  double hit_left, hit_right;   // across the boss's 128-pixel box
};

constexpr Beam kBeams[4] = {
    {24, -24, 16, -286, 24, 3, 24, 40},
    {-24, -24, -32, -286, -24, 3, -24, -8},
    {48, 24, 40, -238, 48, 51, 48, 64},
    {-48, 24, -56, -238, -48, 51, -48, -32},
};

void draw_beam_column(const GameState& gs, const Beam& beam) {
  const int strip = gs.assets.img_player_part[0];
  const double t = gs.option_spin;  // the strips scroll up 10 pixels a frame
  const int x = px(gs.option_x + beam.column_dx);
  const double y = gs.option_y + beam.strip_dy - 10 * t;
  gfx_draw(x, px(y), strip, 1);
  gfx_draw(x, px(y - 256), strip, 1);
  gfx_draw_region(x, px(y + 256), 0, 0, 16, px(10 * t), strip, 1, 0);
}

// Each beam over the boss takes a point every other frame. Not while a
// practice run catches up: the player is held back then, and the beams,
// which need no button, would wear the boss out before the chosen second.
void beam_damage(GameState& gs, int beams) {
  if (gs.active_slot <= 0 || gs.catching_up == 1) return;
  BossSlot& boss = shown_boss(gs);
  if (boss.invulnerable != 0 || boss.hp < 0 || boss.y < 0 || static_cast<int64_t>(gs.option_spin) % 2 != 0) return;
  for (int i = 0; i < beams; ++i) {
    const Beam& beam = kBeams[i];
    if (boss.x - 64 < gs.option_x + beam.hit_left && gs.option_x + beam.hit_right < boss.x + 64)
      boss.hp = static_cast<int32_t>(boss.hp - 0.5);
  }
}

// Character B: two options with beams from power 3, four at full power. In
// slow mode they stay where slow mode began.
void draw_options_b(GameState& gs) {
  if (gs.slow_mode != 1) {
    gs.option_x = gs.player_x;
    gs.option_y = gs.player_y;
  }
  const int beams = gs.power >= 4 ? 4 : gs.power >= 3 ? 2 : 0;
  const AssetSlots& a = gs.assets;
  for (int i = 0; i < beams; ++i) {
    const Beam& b = kBeams[i];
    const double spin = b.option_dx > 0 ? gs.option_spin : -gs.option_spin;
    gfx_draw_rotated(gs.option_x + b.option_dx, gs.option_y + b.option_dy, 1, spin, a.img_player_part[1], 1, 0);
  }
  if (beams > 0) {
    gfx_set_blend(kBlendAdd, 255);
    for (int i = 0; i < beams; ++i) draw_beam_column(gs, kBeams[i]);
    for (int i = 0; i < beams; ++i)
      gfx_draw_rotated(gs.option_x + kBeams[i].base_dx, gs.option_y + kBeams[i].base_dy, 1, 0, a.img_player_part[2], 1, 0);
    gfx_set_blend(kBlendNone, 255);
  }
  if (frozen(gs)) return;
  beam_damage(gs, beams);
  gs.option_spin += 1;
  if (gs.option_spin >= 25.6) gs.option_spin = 0;
}

}  // namespace

void draw_options(GameState& gs) {
  if (gs.character == 1) {
    draw_options_b(gs);
  } else {
    draw_options_a(gs);
  }
}
