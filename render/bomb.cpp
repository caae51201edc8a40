#include "render/bomb.h"

#include <cmath>

#include "app/game_state.h"
#include "app/ui_texts.h"
#include "render/draw_util.h"
#include "shooter/bullet_pool.h"

namespace {

// A place on the ring of eight around the player, 64 pixels out.
void draw_on_ring(const GameState& gs, double degrees, double scale, double angle) {
  const double a = degrees * kDegToRad;
  gfx_draw_rotated(gs.player_x + 64 * std::cos(a), gs.player_y + 64 * std::sin(a), scale, angle,
                   gs.assets.img_player_part[4], 1, 0);
}

// Every tenth frame one more piece joins the ring.
void assemble_ring(GameState& gs, int32_t n) {
  if (n % 10 == 0) {
    draw_on_ring(gs, gs.ring_angle, 1, 0);
    if (!frozen(gs)) gs.ring_angle += 45;
  }
  for (int k = 0; k < 8; ++k) {
    if (gs.ring_angle >= 45 * (k + 1)) draw_on_ring(gs, 45 * k, 1, 0);
  }
}

void start_strike(GameState& gs) {
  BossSlot& boss = shown_boss(gs);
  gs.strike_on += 1;
  gs.strike_x = boss.x - 64 + sys_rand(128);
  gs.strike_y = boss.y - 64 + sys_rand(128);
  snd_play(gs.assets.se[se_break2], kPlayBackground, 1);
  if (gs.active_slot <= 0) return;
  if (boss.attack_kind == 1) {
    boss.invulnerable = 1;  // the bomb's end lifts it
  } else if (boss.invulnerable == 0 && boss.hp >= 0 && boss.y >= 0) {
    boss.hp -= 180;
  }
}

// A strike every ten frames somewhere on the boss, growing for nine frames.
void strike(GameState& gs) {
  const bool moving = !frozen(gs);
  if (gs.strike_ticks == 0) gs.strike_scale_ticks = 0;
  if (moving && std::fmod(gs.strike_ticks, 10) == 0) start_strike(gs);
  if (gs.strike_on == 1) {
    gfx_draw_rotated(gs.strike_x, gs.strike_y, 0.3 * gs.strike_scale_ticks, 0, gs.assets.img_player_part[4], 1, 0);
    if (!moving) return;
    gs.strike_scale_ticks += 1;
    if (std::fmod(gs.strike_ticks, 10) == 9) {
      gs.strike_on = 0;
      gs.strike_scale_ticks = 0;
      gs.strike_ticks = 1;
    } else {
      gs.strike_ticks += 1;
    }
  } else if (moving) {
    gs.strike_ticks += 1;
  }
}

// Between bomb frames 81 and 110 the ring shrinks and turns away.
void collapse_ring(GameState& gs) {
  const double t = gs.strike_scale_ticks;
  for (int k = 0; k < 8; ++k) draw_on_ring(gs, 45 * k, 1 - t / 30, 3 * t * kDegToRad);
  if (!frozen(gs)) gs.strike_scale_ticks += 1;
}

void draw_bomb_b(GameState& gs, int32_t n) {
  gfx_set_blend(kBlendAdd, 255);
  gfx_set_filter(1);
  const bool collapsing = gs.bomb_ticks >= 81 && gs.bomb_ticks <= 110;
  if (n < 80) {
    assemble_ring(gs, n);
  } else if (collapsing) {
    collapse_ring(gs);
  } else {
    strike(gs);
  }
}

}  // namespace

void draw_bomb(GameState& gs) {
  gfx_set_blend(kBlendAlpha, 96);
  gfx_draw_stretched(27, 13, 419, 469, gs.assets.img_black[2], 1);
  if (gs.character == 1) draw_bomb_b(gs, gs.bomb_draw_ticks);
  restore_draw_state();
  if (!frozen(gs)) gs.bomb_draw_ticks += 1;
}

void draw_bomb_banner(GameState& gs, int32_t n) {
  if (gs.character != 0) return;
  // A 192 x 70 picture crossing from the right to the left.
  gfx_set_filter(1);
  const int32_t scroll = picture_in_language(gs, gs.assets.img_player_part[6], gs.assets.img_bomb_scroll_en);
  gfx_draw_rotated(608 - 5 * n, n + 69, 2, 0, scroll, 1, 0);
  restore_draw_state();
}
