// The player: position, the hit and respawn sequence, firing and the bomb.
#pragma once

#include <cstdint>

enum PlayerCondition : int32_t {
  kPlayerNormal = 0,
  kPlayerInvulnerable = 1,  // after a respawn
  kPlayerRespawning = 2,
  kPlayerHit = 3,  // the last-moment bomb window
};

struct PlayerState {
  double player_x = 0, player_y = 0;
  int32_t player_state = kPlayerNormal;
  int32_t player_state_ticks = 0;  // frames in the current state
  int32_t player_lean = 0;         // 1 no sideways input, 2 right, 3 left
  int32_t slow_mode = 0;
  int32_t shot_timer = 0;
  int32_t bomb_active = 0;
  int32_t bomb_ticks = 0;
  int32_t blink_ticks = 0;  // invulnerability blink of the sprite

  // Drawing counters of the bomb picture; the bomb clears them when it ends.
  int32_t bomb_draw_ticks = 0;
  double ring_angle = 0;
  double strike_scale_ticks = 0;
  double strike_ticks = 0;
  double strike_on = 0;
  double strike_x = 0, strike_y = 0;
};
