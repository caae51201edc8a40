/*
 * Starts a practice run from its set-up. A run that begins past second 0 keeps catching_up set
 * while the player is pinned at the start and effects are hushed, until boss slot 1's timer
 * reaches the chosen second. catch_up_passes and catch_up_done read the same gap between that
 * timer and the goal, for batching and for progress.
 */
#include "shooter/practice_start.h"

#include <algorithm>

#include "app/game_state.h"
#include "platform/platform.h"
#include "save/save_file.h"

namespace {

constexpr double kStartX = 224, kStartY = 348;

int32_t goal_frames(const GameState& gs) { return gs.practice_setup.from_second * 60; }
int32_t attack_clock(const GameState& gs) { return gs.active_slot == 1 ? gs.boss_slots[1].timer_ticks : 0; }

void hold_player(GameState& gs) {
  gs.player_x = kStartX;
  gs.player_y = kStartY;
  gs.player_state = kPlayerInvulnerable;
  gs.player_state_ticks = 0;
}

}  // namespace

void begin_practice(GameState& gs) {
  const PracticeSetup& s = gs.practice_setup;
  gs.lives = s.lives;
  gs.bombs = s.bombs;
  gs.power = setup_power(s, gs.practice_attack);
  gs.catching_up = s.from_second > 0 ? 1 : 0;
  set_run_counted(setup_counts(s, gs.practice_attack));
  snd_hush_effects(gs.catching_up);
  if (gs.catching_up == 1) hold_player(gs);
}

void catch_up_frame(GameState& gs) {
  if (gs.catching_up == 0) return;
  hold_player(gs);
  if (attack_clock(gs) < goal_frames(gs)) return;
  // The same grace as after a lost cushion; its count starts with the next
  // frame.
  gs.catching_up = 0;
  gs.blink_ticks = 0;
  snd_hush_effects(0);
}

void leave_practice(GameState& gs) {
  gs.catching_up = 0;
  set_run_counted(true);
  snd_hush_effects(0);
}

int catch_up_passes(const GameState& gs) {
  if (gs.catching_up == 0) return 0;
  // With a goal of 600 frames and the clock at 100, the next drawn frame runs 500 passes; a
  // 5000-frame gap runs 2400.
  return std::clamp(goal_frames(gs) - attack_clock(gs), 1, kCatchUpBatch);
}

double catch_up_done(const GameState& gs) {
  return gs.catching_up == 0 ? 1.0 : static_cast<double>(attack_clock(gs)) / std::max(1, goal_frames(gs));
}
