#include "boss/boss_clocks.h"

#include <algorithm>

#include "app/game_state.h"
#include "platform/platform.h"

void boss_timer_tick(GameState& gs, BossSlot& b) {
  const bool still = frozen(gs);
  if (b.timer_ticks % 60 == 0 && !still && b.hp >= 0) {
    b.time_left -= 1;
    // The countdown is silent once the boss has no hit points left.
    if (b.hp != 0 && b.time_left < 10) {
      snd_play(gs.assets.se[b.time_left >= 5 ? se_timer : se_timer2], kPlayBackground, 1);
    }
  }
  if (!still) {
    b.timer_ticks += 1;
    b.second_frames -= 1;
  }
  if (b.second_frames <= 0) b.second_frames = 60;
}

void spell_clock_tick(GameState& gs, BossSlot& b) {
  if (gs.paused == 1) return;
  if (b.spell_ticks % 60 == 0) b.spell_secs += 1;
  b.spell_ticks += 1;
  b.spell_frames += 1;
  if (b.spell_frames == 60) b.spell_frames = 0;
}

void bonus_decay(GameState& gs, BossSlot& b) {
  if (gs.paused == 1 || b.bonus_frozen != 0) return;
  // Held at 0: a capture late in a long card must not cost score.
  if (b.bonus_frames >= 300) b.bonus = std::max(0, b.bonus - 1540);
  b.bonus_frames += 1;
}
