#include "shooter/run_log.h"

#include "app/game_state.h"

int32_t attack_tenths(const GameState& gs) { return gs.boss_slots[1].timer_ticks / 6; }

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
