// The boss's record, shared by the encounter, the attack scripts, the game
// update and the drawing code. Slot 1 is the boss; slot 0 is never a boss.
// The fields keep the order in which the drawing and save code expect them.
#pragma once

#include <cstdint>

struct BossSlot {
  double x = 0, y = 0;  // centre; the playfield's centre line is x = 224
  int32_t sprite[12] = {};
  int32_t boss_anim = 0, boss_anim_ticks = 0;  // idle cycle, a step every 15 drawn frames
  int32_t attack_no = 0;                       // 18 down to 1 in a story run; 19..23 only in practice
  int32_t spells_left = 0;                     // spell cards still to come (the HUD's stars)
  int32_t attack_kind = 0;                     // 0 between attacks, 1 spell card, 2 non-spell attack
  int32_t hp = 0, hp_max = 0;
  int32_t time_left = 0;  // seconds
  int32_t timer_ticks = 0;
  double second_frames = 0;  // 60 down to 0 once per second
  int32_t engaged = 0;       // 1 once the attack loop has run
  int32_t finished = 0;      // the fight is over: no script runs any more
  int32_t attacks_done = 0;
  int32_t begun = 0;       // 0 until the attack has called attack_begin
  int32_t move_state = 0;  // 0 idle, 1 moving, 2 arrived
  int32_t phase = 0;       // the attack's own state machine; 0 is the entry
  int32_t frame = 0;       // frames of the current phase
  int32_t pose = 0;        // 0 idle, 1 short cast, 2 moving sideways, 3 long cast
  int32_t facing_left = 0;
  double halo_angle = 0, halo_scale = 0;
  int32_t halo_frames = 0;
  double life_angle = 0, life_scale = 0;
  double work[8] = {};        // the attack scripts' scratch values
  int32_t bullet_signal = 0;  // tells bullets in flight to change their ways
  double move_to_x = 0, move_to_y = 0, move_from_x = 0, move_from_y = 0;
  double move_t = 0;  // share of a glide done; frames of a coast
  double move_speed = 0, move_angle = 0;
  double body_radius = 0;  // against the player
  double shot_radius = 0;  // against player shots
  int32_t invulnerable = 0;
  int32_t halo_grown = 0;
  int32_t figure_on = 0, figure_ticks = 0, figure_mode = 0;  // the back figure
  double gauge_x1 = 0, gauge_x2 = 0, gauge_y = 0, gauge_len1 = 0, gauge_len2 = 0;
  int32_t gauge_style = 0;  // 1 non-spell gauge, 2 spell gauge
  int32_t gauge_colour1 = 0, gauge_colour2 = 0;
  int32_t bonus = 0;  // spell card bonus pool
  int32_t bonus_frames = 0;
  int32_t attempts = 0, captures = 0;                         // the card's history
  int32_t spell_secs = 0, spell_frames = 0, spell_ticks = 0;  // spell-card clock
  int32_t real_secs = 0;       // clock reading at the declaration; seconds taken at the end
  int32_t real_frac = 0;       // sixtieths of the last real second
  int32_t capture_failed = 0;  // the player was hit or bombed during the card
  int32_t result_shown = 0;
  int32_t result_frames = 0;
  const char* spell_name = nullptr;
  // Declaration banner, name and portrait cut-in.
  int32_t name_ticks = 0, banner_frames = 0, cutin_ticks = 0, cutin_done = 0, cutin_ring_ticks = 0;
  int32_t bonus_frozen = 0;  // survival cards keep their bonus
  double name_rise = 0, name_rise_speed = 0, banner_rise = 0, banner_rise_speed = 0;
  double cutin_dx = 0, cutin_y = 0, cutin_dark = 0;
  int32_t pattern_mark = 0;  // 0 none, 1 short charge flash, 2 long charge flash
  int32_t pattern_mark_frames = 0;
};

inline constexpr int32_t kBossSlots = 17;  // slots 1..16 take part in shot hits
