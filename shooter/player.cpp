/*
 * Drives the player's state each frame and runs the bomb. A hit from player_hit opens a short
 * window in which a bomb cancels it. Otherwise the respawn state takes a cushion, resets position
 * and power, clears bullets and lifts the player into a timed invulnerable state. The normal and
 * invulnerable states steer from input, and bomb_step runs each unfrozen frame of an active bomb
 * until the character's bomb length ends it.
 */
#include "shooter/player.h"

#include <algorithm>
#include <cmath>

#include "app/game_state.h"
#include "platform/platform.h"
#include "shooter/bullet_pool.h"
#include "shooter/characters.h"

namespace {

bool held(const GameState& gs, int32_t bit) { return button_hold(gs.input, bit) > 0; }
void play(const GameState& gs, int se_slot) { snd_play(gs.assets.se[se_slot], kPlayBackground, 1); }

void enter_state(GameState& gs, int32_t state) {
  gs.player_state = state;
  gs.player_state_ticks = 0;
}

// Each held direction moves from where the previous one left the player; a
// step that would leave the bounds is dropped for this frame, not clamped.
void steer(GameState& gs) {
  const InputState& in = gs.input;
  const bool left = held(gs, in.btn_left), right = held(gs, in.btn_right);
  const bool down = held(gs, in.btn_down), up = held(gs, in.btn_up);
  const bool slow = held(gs, in.btn_slow);
  gs.player_lean = left ? 3 : right ? 2 : 1;
  // Diagonal input divides each axis step by √2, so the combined move keeps the straight speed.
  const double divisor = (left || right) && (up || down) ? std::sqrt(2.0) : 1.0;
  const double speed = traits_of(gs.character).speed;

  const struct {
    bool on;
    double sign;
    bool vertical;
  } moves[4] = {{left, -1, false}, {right, 1, false}, {down, 1, true}, {up, -1, true}};
  for (const auto& m : moves) {
    if (!m.on) continue;
    // Slow divides by 3 as well: a speed of 3, slowed and diagonal, moves 3 / 3 / 1.414 ≈ 0.71 per
    // axis.
    const double step = m.sign * speed / (slow ? 3.0 : 1.0) / divisor;
    gs.slow_mode = slow ? 1 : 0;
    const double x = m.vertical ? gs.player_x : gs.player_x + step;
    const double y = m.vertical ? gs.player_y + step : gs.player_y;
    // Left and right held together both apply, so they cancel unless one was dropped at a bound.
    if (x >= 44 && x <= 403 && y >= 39 && y <= 443) {
      gs.player_x = x;
      gs.player_y = y;
    }
  }
}

void respawn_step(GameState& gs) {
  if (gs.player_state_ticks == 0) {
    note_run_mark(gs, false);
    gs.lives -= 1;
    gs.player_x = 224;
    gs.player_y = 514;
    if (gs.practice_mode != 1) gs.bombs = 3;
    // Power 2.50 drops to 1.75; anything under 1.75 falls to 1.00.
    gs.power = gs.power >= 1.75 ? gs.power - 0.75 : 1.00;
    sweep_bullets(gs, true, false);
  }
  // The rise runs for 121 calls (ticks 0 to 120) and lifts the player from 514 to about 415.75.
  gs.player_y -= 0.812;
  gs.player_state_ticks += 1;
  if (gs.player_state_ticks > 120) enter_state(gs, kPlayerInvulnerable);
}

// The hit frame and the 8 after it: a bomb now, or one already running, saves
// the player.
void hit_step(GameState& gs) {
  // Only a hold count of exactly 1 bombs here, not a button already held.
  const bool bomb_now = button_hold(gs.input, gs.input.btn_bomb) == 1 && gs.bombs > 0;
  if (bomb_now) {
    play(gs, se_bomb);
    gs.bombs -= 1;
    gs.bomb_active = 1;
    note_run_mark(gs, true);
  }
  if (bomb_now || gs.bomb_active == 1) {
    enter_state(gs, kPlayerNormal);
    gs.blink_ticks = 0;
    return;
  }
  // From the normal state the count starts at 0, so the bomb is read on 9 calls before respawning.
  gs.player_state_ticks += 1;
  if (gs.player_state_ticks > 8) {
    enter_state(gs, kPlayerRespawning);
    // Each fall costs 1500 of point_value, never below 10000.
    gs.point_value = std::max(gs.point_value - 1500, 10000);
  }
}

}  // namespace

void move_player(GameState& gs) {
  switch (gs.player_state) {
    case kPlayerNormal:
    case kPlayerInvulnerable:
      steer(gs);
      // Short-circuiting means the increment runs only when invulnerable; the 181st such frame
      // returns to normal.
      if (gs.player_state == kPlayerInvulnerable && ++gs.player_state_ticks > 180) {
        enter_state(gs, kPlayerNormal);
        gs.blink_ticks = 0;
      }
      break;
    case kPlayerRespawning:
      respawn_step(gs);
      break;
    case kPlayerHit:
      hit_step(gs);
      break;
    default:
      break;
  }
}

void bomb_step(GameState& gs) {
  if (frozen(gs)) return;
  // Bullets are swept on bomb ticks 0, 5, 10 and so on.
  if (gs.bomb_ticks % 5 == 0) sweep_bullets(gs, true, true);
  gs.bomb_ticks += 1;

  BossSlot* boss = gs.active_slot > 0 ? &gs.boss_slots[gs.active_slot] : nullptr;
  const bool spell_card = boss && boss->attack_kind == 1;
  // Character B's bomb reaches the boss through its strikes, drawn with the bomb.
  if (gs.character == 0 && boss) {
    if (spell_card) {
      boss->invulnerable = 1;
    } else if (boss->hp >= 0) {
      boss->hp -= 8;
    }
  }

  // Frozen frames return before the count advances, so a pause stretches the bomb in real time but
  // not in ticks.
  if (gs.bomb_ticks == traits_of(gs.character).bomb_length) {
    gs.bomb_active = 0;
    gs.bomb_ticks = 0;
    gs.blink_ticks = 0;
    gs.bomb_draw_ticks = 0;
    gs.ring_angle = gs.strike_scale_ticks = gs.strike_ticks = gs.strike_on = gs.strike_x = gs.strike_y = 0;
    if (spell_card) boss->invulnerable = 0;
  }
}

void player_hit(GameState& gs) {
  if (gs.automation.invincible == 1) return;
  snd_play(gs.assets.se[se_miss], kPlayBackground, 1);
  gs.player_state = kPlayerHit;
}
