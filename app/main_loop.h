// One pass of the main loop: sample input, run the scene, pace, present.
#pragma once

#include <cstdint>

struct GameState;

// Scene 0: the loading-screen images, the pad configuration, start-up fields.
void start_up_loads(GameState& gs);
// Step 2 of a pass: the scene selected by func_state.
void run_scene(GameState& gs);

// Where a pass takes its input from: the platform, or an input script.
struct PassInput {
  const uint8_t* key_states;  // 256 bytes
  uint32_t pad_bits;
  uint32_t buttons = 0;  // held besides the keys, a bit per KeyButton
  // false for the undrawn game frames of a fast-forward: the pacing counts
  // the drawn 60 Hz frames only, so N game frames run in one of them.
  bool paced = true;
};

// Runs one whole pass, the screenshot key included. Returns false once the
// loop is to end (quit scene).
// `presented` tells whether the pass showed its picture; `held`, when given,
// the logical buttons the pass sampled as held, named through the pad layout
// as it stood before the scene could change it.
bool main_loop_pass(GameState& gs, const PassInput& input, bool may_sleep, bool* presented, uint32_t* held = nullptr);

// A pass of a paused watch: the game frame as it stands drawn and presented
// again, paced, with nothing of the game changed.
void main_loop_still_pass(GameState& gs, bool may_sleep);
