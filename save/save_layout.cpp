/*
 * Implements the two computed rules of the save layout: practice unlocks from capture counts, and
 * volume snapping.
 */
#include "save/save_layout.h"

#include <algorithm>
#include <cmath>

namespace {

int captured_cards(const int32_t* history, int story_first, int extra_first) {
  int n = 0;
  for (int cell = story_first; cell < story_first + 40; ++cell) n += history[cell] > 0;
  for (int cell = extra_first; cell < extra_first + 5; ++cell) n += history[cell] > 0;
  return n;
}

}  // namespace

void apply_practice_unlock_rule(int32_t unlock[6], const int32_t practice_history[kPracticeHistoryCells]) {
  // Character A's practice captures are cells 41..80 and 166..170 and character B's are 121..160
  // and 176..180, as history_cells places them.
  const int a = captured_cards(practice_history, 41, 166);
  const int b = captured_cards(practice_history, 121, 176);
  const int n = a > b ? a : b;
  // Example: 30 captured cards set unlock 4, and 44 or 45 set unlock 5 as well; the flags are only
  // ever set here, never cleared.
  if (n > 29) unlock[4] = 1;
  if (n > 43) unlock[5] = 1;
}

double nearest_volume(double volume) {
  if (!std::isfinite(volume)) return kVolumeMax;
  // Counted in whole steps, so that -0.0 comes out as 0.0.
  const long steps = std::lround(std::clamp(volume, 0.0, kVolumeMax) / kVolumeStep);
  return static_cast<double>(steps) * kVolumeStep;
}
