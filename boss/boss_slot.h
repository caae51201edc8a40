// The boss's record, shared by the encounter, the attack scripts, the game
// update and the drawing code. Slot 1 is the boss; slot 0 is never a boss.
#pragma once

#include <cstdint>

struct BossSlot {
  double x = 0, y = 0;
  int32_t attack_no = 0;
  int32_t attack_kind = 0;  // 0 between attacks, 1 spell card, 2 non-spell attack
  int32_t hp = 0, hp_max = 0;
  int32_t time_left = 0;  // seconds
  int32_t timer_ticks = 0;
  double second_frames = 0;  // 60 down to 0 once per second
  int32_t engaged = 0;
  int32_t finished = 0;  // the fight is over
  double shot_radius = 0;  // against player shots
  int32_t invulnerable = 0;
  int32_t bonus = 0;  // spell card bonus pool
  int32_t bonus_frames = 0;
  int32_t spell_secs = 0, spell_frames = 0, spell_ticks = 0;  // spell-card clock
  int32_t bonus_frozen = 0;  // survival cards keep their bonus
  int32_t bullet_signal = 0;  // the attack's word to its bullets in flight
};

inline constexpr int32_t kBossSlots = 17;  // slots 1..16 take part in shot hits
