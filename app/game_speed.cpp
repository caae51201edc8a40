/*
 * Slows practice runs with a credit count. For example, at speed 50 each drawn frame adds 50
 * credit, so every second pass runs a game frame.
 */
#include "app/game_speed.h"

#include "app/game_state.h"

int32_t run_speed(const GameState& gs) {
  const bool played = gs.func_state == kSceneGame && gs.practice_mode == 1 && gs.replay_view.watching == 0;
  return played ? gs.practice_setup.game_speed : 100;
}

int slowed_passes(const GameState& gs, SlowPace& pace) {
  const int32_t speed = run_speed(gs);
  if (speed >= 100) {
    pace.credit = 0;
    return 1;
  }
  pace.credit += speed;
  if (pace.credit < 100) return 0;
  pace.credit -= 100;
  return 1;
}
