// The counters of one run, shown on the side panel, and the gates that freeze
// the world: the pause menu and game over.
#pragma once

#include <cstdint>

struct RunState {
  int32_t score = 0;        // "売上"
  int32_t hiscore = 0;      // "最大売上": the record for this character and difficulty
  int32_t lives = 3;        // "残り座布団"
  int32_t bombs = 3;        // "会心のネタ"
  double power = 1.0;       // "語彙力", 0.00..4.00
  int32_t point_value = 10000;  // "最大得点": worth of one score item, 10000..50000
  int32_t graze = 0;        // "グレイズ"
  int32_t paused = 0;
  int32_t game_over = 0;
  int32_t pause_overlay = 0;      // 0 closed, 1 open, 2 closing
  int32_t game_over_overlay = 0;  // 1 from game over on
  int32_t hiscore_saved = 0;      // 1 once the game-over record check has run
};

// The world stands still while the pause menu or the game-over menu is open.
inline bool frozen(const RunState& r) { return r.paused == 1 || r.game_over == 1; }
