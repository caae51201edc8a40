// Progress of a dialogue scene before or after the fight, and who is shown
// speaking where (the drawing reads these).
#pragma once

#include <cstdint>

inline constexpr int32_t kDialogueFinished = 999;  // the value of `line` once the last line is through

struct DialogueState {
  int32_t dialogue_no = 0;  // 0 before the fight, 1 after it
  int32_t line = 0;
  int32_t line_frames = 0;
  int32_t talking = 0;  // 1 while the dialogue owns the frame: no shots, no bombs
  int32_t done = 0;
  double player_portrait_x = 0, player_portrait_y = 0;
  double boss_portrait_x = 0, boss_portrait_y = 0;
  int32_t boss_speaking = 0;
  int32_t show_player_dimmed = 0, show_boss_dimmed = 0;  // the listener, darker behind
  double plate_x = 0, plate_y = 0;
  int32_t plate_mirrored = 0;
  int32_t plate_index = 0;
  int32_t show_title_card = 0;
  int32_t plate_images[2] = {};  // the speech plates taken for this run
};
