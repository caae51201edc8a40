#include "shooter/run_log.h"

#include "app/game_state.h"

int32_t attack_tenths(const GameState& gs) { return (gs.boss_slots[1].timer_ticks - gs.run_log.attack_origin) / 6; }

void follow_attack_clock(GameState& gs) {
  // The timer runs through the opening dialogue and starts again from 0 with
  // each attack after it.
  RunLog& log = gs.run_log;
  const int32_t ticks = gs.boss_slots[1].timer_ticks;
  if (gs.dialogue.talking == 1 || ticks < log.attack_origin) log.attack_origin = ticks;
}

void note_run_mark(GameState& gs, bool bomb) {
  RunLog& log = gs.run_log;
  if (log.count >= kMostRunMarks) return;
  log.marks[log.count++] = {log.frame, gs.boss_slots[1].attack_no, attack_tenths(gs), bomb ? 1 : 0};
}

const RunMark* nth_fall(const RunMark* marks, int32_t count, int32_t k) {
  for (int32_t i = 0; i < count; ++i)
    if (marks[i].bomb == 0 && --k == 0) return &marks[i];
  return nullptr;
}
