/*
 * Provides the building blocks attack scripts are written with, driven by the slot's frame counter
 * and work flags. It offers timing tests, a one-shot charge per pattern, the prelude, glides built
 * on boss_move_by and boss_wander, and the clean-up at an attack's end. The movement helpers take
 * move_state 2 as arrived and stop calling the mover after that. wait_at and fly_off_to_survive
 * chain these pieces into phase changes.
 */
#include "boss/attack_kit.h"

#include <algorithm>

#include "app/game_state.h"
#include "boss/attack_framework.h"
#include "boss/boss_movement.h"
#include "maths/game_math.h"

bool every(int32_t f, double n) {
  // The range check keeps the cast to int32_t defined and rules out a modulo by zero. NaN fails
  // every comparison, so it is rejected too. Example: every(90, 2.5) tests 90 % 2 and returns
  // true.
  if (!(n >= 1 && n < 2147483648.0)) return false;  // NaN too
  return f % static_cast<int32_t>(n) == 0;
}

bool between(int32_t f, int32_t a, int32_t b) { return a <= f && f <= b; }

int32_t seven_wave_at(int32_t f) {
  // Example: seven_wave_at(100) gives 3, and frames between waves give -1.
  for (int32_t k = 0; k < 7; ++k)
    if (kSevenWaves[k] == f) return k;
  return -1;
}

// The increment comes after the test. With last 300 and frame starting at 0, the 301st call
// returns true.
bool count_frame(BossSlot& b, int32_t last) { return b.frame++ >= last; }

void charge(GameState& gs, BossSlot& b, const Charge& c) {
  // work[flag] makes the charge fire once, until next_cycle or enter_pattern clears that flag.
  if (b.work[c.flag] != 0) return;
  play_se(gs, c.sound);
  b.work[c.flag] = 1;
  b.pattern_mark = c.mark;
  if (c.pose != -1) b.pose = c.pose;
}

void show_back_figure(BossSlot& b, int32_t mode) {
  b.figure_on = 1;
  b.figure_mode = mode;
}

void hide_back_figure(BossSlot& b) { b.figure_on = b.figure_ticks = b.figure_mode = 0; }

bool prelude(GameState& gs, BossSlot& b, int32_t figure_mode) {
  charge(gs, b, kPreludeCharge);
  if (b.frame == 120) show_back_figure(b, figure_mode);
  b.invulnerable = 1;
  return count_frame(b, 300);
}

bool glide_to(GameState& gs, BossSlot& b, double n, double x, double y) {
  if (b.move_state != 2) boss_move_by(gs, b, n, x - b.x, y - b.y);
  return b.move_state == 2;
}

bool rise_off_screen(GameState& gs, BossSlot& b, double n) { return glide_to(gs, b, n, 224, b.y - 484); }

void drift(GameState& gs, BossSlot& b, double speed) {
  if (b.move_state != 2) boss_wander(gs, b, speed);
}

double direction_deg(double from_x, double from_y, double to_x, double to_y) {
  // 57.29577951 is 180/π, turning atan2's radians into degrees.
  return game_math::atan2(to_y - from_y, to_x - from_x) * 57.29577951;
}

void clear_attack_signals(GameState& gs, BossSlot& b) {
  b.bullet_signal = 0;
  gs.boss_hidden = 0;
  gs.words_line = 0;
  gs.zone_choice = gs.zone_release = 0;
  gs.wave_stage = 0;
  for (int32_t& r : gs.wave_radius) r = 0;
  gs.push_dir = 0;
  gs.push_speed = 0;
  gs.push_ticks = 0;
  gs.pushed_left = gs.pushed_up = gs.pushed_right = gs.pushed_down = 0;
}

// Example: difficulty 5 clamps to 4 and reads row 3; anything below 1 reads row 0.
int32_t difficulty_row(const GameState& gs) { return std::clamp(gs.difficulty, 1, 4) - 1; }

void next_cycle(BossSlot& b) {
  b.move_state = 0;
  b.frame = 0;
  b.work[1] = 0;
  b.work[2] = b.work[2] == 0 ? 1 : 0;
}

void late_signals(GameState& gs, BossSlot& b, const LateSignals& s) {
  if (b.frame == 160) {
    b.bullet_signal = s.first;
    play_se(gs, s.sound);
  }
  if (b.frame == 180) {
    b.bullet_signal = s.second;
    play_se(gs, s.sound);
    b.pose = 0;
  }
}

bool wait_at(GameState& gs, BossSlot& b, double x, double y) {
  glide_to(gs, b, 60, x, y);
  b.invulnerable = 1;
  if (!count_frame(b, 120)) return false;
  // The next phase starts with all four work slots clear, so its first-frame charges fire again.
  b.work[0] = b.work[1] = b.work[2] = b.work[3] = 0;
  b.move_state = 0;
  b.phase = 1;
  b.frame = 0;
  return true;
}

void fly_off_to_survive(GameState& gs, BossSlot& b) {
  b.invulnerable = 1;
  if (!rise_off_screen(gs, b, 120)) return;
  enter_pattern(b, 2);
  b.work[4] = 0;
}
