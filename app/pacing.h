// Holds 60 frames a second by scheduling frames inside blocks of 60 that are
// each due to last exactly 1000 ms, so rounding never accumulates.
#pragma once

#include <cstdint>

struct PaceState {
  int32_t pace_frame = 0;        // 0..59 inside the current block
  int32_t pace_block_start = 0;  // ms at which frame 0 of the block ended its wait
  int32_t pace_last_time = 0;    // ms at the end of the previous frame; 0 before the first
  int32_t pace_durations[60] = {};
  double avg_frame_ms = 0.0;     // mean over the last completed block
};

// Once per pass, after the scene's work and before presenting. With
// `may_sleep` false the bookkeeping runs but the wait is skipped.
void frame_pacing(PaceState& p, bool may_sleep);

struct AssetSlots;
// The "%.1f fps" readout of the game scene, with the game's speed beside it
// when a practice run is slowed.
void draw_fps(const PaceState& p, const AssetSlots& a, int32_t speed_percent);
