// In-memory copies of the save-file values the screens and the run use.
#pragma once

#include <cstdint>

#include "save/save_layout.h"

struct SaveState {
  double bgm_volume = 255.0;
  double se_volume = 255.0;
  int32_t score_table[8] = {};
  int32_t play_count = 0;   // of the character being handled
  int32_t clear_count = 0;  // of the character being handled
  int32_t play_frames = 0;
  int32_t cleared_marks[8] = {};    // Flags.svd cells 5..12
  int32_t practice_unlock[6] = {};  // 1..5
  int32_t spell_history[kSpellHistoryCells] = {};
  int32_t practice_history[kPracticeHistoryCells] = {};
};
