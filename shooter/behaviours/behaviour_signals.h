// What the attack scripts (and the screen flash) tell bullets already in
// flight. Every value is 0 at the start of a run; the boss's own instruction,
// bullet_signal, lives in its BossSlot.
#pragma once

#include <cstdint>

struct BehaviourSignals {
  // Laughter waves spreading from the field centre over resting bullets.
  int32_t wave_radius[3] = {};  // pixels, one per wave
  int32_t wave_stage = 0;       // newest wave 1..3; 4 once the last has passed

  // The safe-zone card: the drops fall once released and splash in the chosen lanes.
  int32_t zone_release = 0;
  int32_t zone_choice = 0;

  // Knock-back of the solid blocks, and the sides they have pushed the
  // player from lately (pushed from both opposite sides at once crushes).
  int32_t push_dir = 0;  // 1 down, 2 left, 3 up, 4 right
  double push_speed = 0;
  int32_t push_ticks = 0;
  int32_t pushed_left = 0, pushed_up = 0, pushed_right = 0, pushed_down = 0;

  // The charge gauge filled by bullets sinking into the centre, and the flash that bursts them.
  int32_t gauge_count = 0;
  int32_t flash_active = 0;

  // Level of the growing chaser; also the release of the split cushions and
  // the gathering bullets, which meet at (circle_x, circle_y).
  int32_t circle_state = 0;
  int32_t circle_x = 0, circle_y = 0;
  int32_t push_angle = 0;
  double stack_y = 0;
};

inline void reset_behaviour_signals(BehaviourSignals& s) { s = BehaviourSignals{}; }
