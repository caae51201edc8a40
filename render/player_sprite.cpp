/*
 * Draws the player sprite and the slow-mode hitbox marker. The sprite cell comes from the lean
 * direction and from player_anim, which steps once every 7 unfrozen drawings. Both lean counters
 * go back to 0 on any unfrozen frame with lean 1.
 */
#include "app/game_state.h"
#include "render/draw_util.h"
#include "render/sprites.h"
#include "shooter/bullet_pool.h"

namespace {

// Leaning shows its lean-in cell for five drawings, then a four-cell cycle.
int lean_cell(int32_t& lean_ticks, int first_cell, int32_t anim) {
  // With first_cell 5, drawings 0 to 4 show cell 5, and after that cells 6 to 9 follow player_anim
  // % 4.
  const int cell = lean_ticks < 5 ? first_cell : first_cell + 1 + anim % 4;
  lean_ticks += 1;
  return cell;
}

}  // namespace

void draw_player_sprite(GameState& gs) {
  int cell;
  switch (gs.player_lean) {
    case 3:
      cell = lean_cell(gs.lean_ticks_left, 5, gs.player_anim);
      break;
    case 2:
      cell = lean_cell(gs.lean_ticks_right, 10, gs.player_anim);
      break;
    default:  // 1, and 0 before the first frame of movement
      cell = gs.player_anim % 5;
      break;
  }
  gfx_draw(px(gs.player_x - 16), px(gs.player_y - 23), gs.assets.img_player_sprite[cell], 1);
  if (frozen(gs)) return;
  if (++gs.player_anim_ticks % 7 == 0) gs.player_anim += 1;
  if (gs.player_lean == 1) gs.lean_ticks_right = gs.lean_ticks_left = 0;
}

void draw_hitbox_marker(GameState& gs) {
  const int marker = gs.assets.img_hitbox[0];
  // Two copies turn in opposite directions by the same angle.
  const double a = gs.hitbox_spin * kDegToRad;
  gfx_draw_rotated(gs.player_x, gs.player_y, 1, -a, marker, 1, 0);
  gfx_draw_rotated(gs.player_x, gs.player_y, 1, a, marker, 1, 0);
  gs.hitbox_spin += 1;
}
