#include "app/focus_pause.h"

#include "app/game_state.h"

uint32_t focus_pause_buttons(FocusPause &f, const GameState &gs, bool focus_lost) {
  const bool running = gs.func_state == kSceneGame && gs.game_over == 0 && gs.paused == 0;
  if (focus_lost) f.pending = true;
  if (!running) f.pending = false;
  // The menu opens on a press only: not while the pause button is already
  // held, nor while the menu closing before is still on screen.
  if (!f.pending || gs.pause_overlay != 0 || button_hold(gs.input, gs.input.btn_pause) > 0) return 0;
  f.pending = false;
  return 1u << kKeyPause;
}
