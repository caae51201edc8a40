// The check value of a run: one number over everything that decides how the
// run goes on from here, so that a replay can tell the moment it no longer
// plays the game it was recorded in.
//
// It covers the run's counters, the player, the bullet, shot and item tables
// (slot by slot), the bosses, the encounter and dialogue, the pause and
// game-over menus, the bullet signals, the drawing counters the game keeps,
// the choices the run was made with, the held buttons' counters and the
// random generator. It leaves out what differs between two sessions playing
// the same run: image handles (they depend on what was loaded before), the
// real-time clock of a card's result, what the save files hold (the record
// shown as "最大売上", a card's history) and the effects, which are only pictures.
//
// Every record is taken apart with a structured binding, so a field added to
// one of them does not compile until it is placed here, as checked or left out.
#pragma once

#include <bit>
#include <cstdint>
#include <type_traits>

#include "app/game_state.h"
#include "app/input_script.h"
#include "platform/platform.h"

// Visits each checked field as a number (array elements one by one) through
// `field(x)`, and the shape of the tables (which slots are live) and values
// the state only implies through `mark(value)`. G is GameState or const GameState.
template <typename G, typename V>
void visit_checked_state(G& gs, V& v);

// Each field as one 64-bit word (doubles by their bit patterns), folded in
// by a step that is one-to-one in the running value: one field changed
// always changes the result.
struct CheckHasher {
  uint64_t value = 0xcbf29ce484222325ull;

  template <typename T>
  void field(const T& x) {
    static_assert(std::is_arithmetic_v<T> && sizeof(T) <= 8);
    uint64_t word = 0;
    if constexpr (std::is_floating_point_v<T>) {
      word = std::bit_cast<uint64_t>(static_cast<double>(x));
    } else {
      word = static_cast<uint64_t>(x);
    }
    value = (std::rotl(value, 5) ^ word) * 0x9E3779B97F4A7C15ull;
  }
  template <typename T>
  void mark(const T& x) {
    field(x);
  }
};

inline uint64_t state_check(const GameState& gs) {
  CheckHasher hasher;
  visit_checked_state(gs, hasher);
  return hasher.value;
}

namespace state_check_detail {

template <typename V, typename T>
void fields(V& v, T& x) {
  if constexpr (std::is_array_v<T>) {
    for (auto& element : x) fields(v, element);
  } else {
    v.field(x);
  }
}

template <typename V, typename... T>
void each(V& v, T&... x) {
  (fields(v, x), ...);
}

template <typename V, typename R>
void run_fields(V& v, R& r) {  // RunState; the record comes from the save files
  auto& [score, hiscore, lives, bombs, power, point_value, graze, paused, game_over, pause_overlay, game_over_overlay,
         hiscore_saved] = r;
  each(v, score, lives, bombs, power, point_value, graze, paused, game_over, pause_overlay, game_over_overlay,
       hiscore_saved);
}

template <typename V, typename P>
void player_fields(V& v, P& p) {  // PlayerState
  auto& [x, y, state, state_ticks, lean, slow_mode, shot_timer, bomb_active, bomb_ticks, blink_ticks, bomb_draw_ticks,
         ring_angle, strike_scale_ticks, strike_ticks, strike_on, strike_x, strike_y] = p;
  each(v, x, y, state, state_ticks, lean, slow_mode, shot_timer, bomb_active, bomb_ticks, blink_ticks, bomb_draw_ticks,
       ring_angle, strike_scale_ticks, strike_ticks, strike_on, strike_x, strike_y);
}

template <typename V, typename S>
void signal_fields(V& v, S& s) {  // BehaviourSignals
  auto& [wave_radius, wave_stage, zone_release, zone_choice, push_dir, push_speed, push_ticks, pushed_left, pushed_up,
         pushed_right, pushed_down, gauge_count, flash_active, circle_state, circle_x, circle_y, push_angle, stack_y] =
      s;
  each(v, wave_radius, wave_stage, zone_release, zone_choice, push_dir, push_speed, push_ticks, pushed_left, pushed_up,
       pushed_right, pushed_down, gauge_count, flash_active, circle_state, circle_x, circle_y, push_angle, stack_y);
}

template <typename V, typename D>
void draw_counter_fields(V& v, D& d) {  // DrawCounters; the portraits are image handles
  auto& [player_anim, player_anim_ticks, lean_ticks_right, lean_ticks_left, hitbox_spin, spell_back_angle,
         spell_back_scroll, movie_started, boss_pose_ticks_a, boss_pose_ticks_b, boss_pose_ticks_c, flash_ticks,
         flash_length, boss_hidden, words_line, figure_sway, figure_sway_phase, option_spin, option_x, option_y,
         menu_wobble, current_player_portrait, current_boss_portrait, title_card_frames] = d;
  each(v, player_anim, player_anim_ticks, lean_ticks_right, lean_ticks_left, hitbox_spin, spell_back_angle,
       spell_back_scroll, movie_started, boss_pose_ticks_a, boss_pose_ticks_b, boss_pose_ticks_c, flash_ticks,
       flash_length, boss_hidden, words_line, figure_sway, figure_sway_phase, option_spin, option_x, option_y,
       menu_wobble, title_card_frames);
}

template <typename V, typename E>
void encounter_fields(V& v, E& e) {  // EncounterState
  auto& [step, hold, music_started, end_frames] = e;
  each(v, step, hold, music_started, end_frames);
}

template <typename V, typename D>
void dialogue_fields(V& v, D& d) {  // DialogueState; the plates are image handles
  auto& [dialogue_no, line, line_frames, talking, done, player_portrait_x, player_portrait_y, boss_portrait_x,
         boss_portrait_y, boss_speaking, show_player_dimmed, show_boss_dimmed, plate_x, plate_y, plate_mirrored,
         plate_index, show_title_card, plate_images] = d;
  each(v, dialogue_no, line, line_frames, talking, done, player_portrait_x, player_portrait_y, boss_portrait_x,
       boss_portrait_y, boss_speaking, show_player_dimmed, show_boss_dimmed, plate_x, plate_y, plate_mirrored,
       plate_index, show_title_card);
}

template <typename V, typename L>
void lock_fields(V& v, L& l) {  // OverlayMenuLocks
  auto& [decide_lock, decide_lock_ticks, move_lock, move_lock_ticks, leave_ticks] = l;
  each(v, decide_lock, decide_lock_ticks, move_lock, move_lock_ticks, leave_ticks);
}

template <typename V, typename O>
void overlay_fields(V& v, O& o) {  // OverlayMenuState
  auto& [pause_page, pause_cursor, game_over_page, game_over_cursor, pause_locks, game_over_locks, pause_overlay_alpha,
         game_over_overlay_alpha] = o;
  each(v, pause_page, pause_cursor, game_over_page, game_over_cursor, pause_overlay_alpha, game_over_overlay_alpha);
  lock_fields(v, pause_locks);
  lock_fields(v, game_over_locks);
}

template <typename V, typename B>
void bullet_fields(V& v, B& b) {  // Bullet; images are handles
  auto& [x, y, images, speed, speed_limit, angle, turn_limit, turned, tint_r, tint_g, tint_b, phase_length, phase_timer,
         turn_rate, accel, hit_radius, graze_radius, behaviour, edge_mode, blend, id, grazed, phase, spins, spin_angle,
         spin_rate, clock, param, work, pivot_draw, shape, animated, anim_frame, anim_ticks, harmless, scaled, scale,
         vanish_colour] = b;
  each(v, x, y, speed, speed_limit, angle, turn_limit, turned, tint_r, tint_g, tint_b, phase_length, phase_timer,
       turn_rate, accel, hit_radius, graze_radius, behaviour, edge_mode, blend, id, grazed, phase, spins, spin_angle,
       spin_rate, clock, param, work, pivot_draw, shape, animated, anim_frame, anim_ticks, harmless, scaled, scale,
       vanish_colour);
}

template <typename V, typename S>
void shot_fields(V& v, S& s) {  // Shot; image is a handle
  auto& [x, y, image, speed, angle, tint, turn_rate, accel, radius, kind, blend, id, stopped, rest_ticks, reviving] = s;
  each(v, x, y, speed, angle, tint, turn_rate, accel, radius, kind, blend, id, stopped, rest_ticks, reviving);
}

template <typename V, typename I>
void item_fields(V& v, I& i) {  // Item; image is a handle
  auto& [x, y, image, speed, angle, spin, accel, kind, radius, id, homing] = i;
  each(v, x, y, speed, angle, spin, accel, kind, radius, id, homing);
}

// One of the records GameState is made of, as const as the state.
template <typename R, typename G>
std::conditional_t<std::is_const_v<G>, const R, R>& part(G& gs) {
  return gs;
}

// The live records slot by slot; the slot numbers are marks.
template <typename V, typename Table, typename Fields>
void table_fields(V& v, Table& table, Fields record_fields) {
  for (int32_t slot = table.next_live(0); slot < Table::size; slot = table.next_live(slot + 1)) {
    v.mark(slot);
    record_fields(v, *table[slot]);
  }
  v.mark(int32_t{-1});
}

// BossSlot. Left out: the sprite handles, the card's history (from the save
// files), its real-time clock and the name, which the attack number decides.
template <typename V, typename B>
void boss_fields(V& v, B& b) {
  auto& [x, y, sprite, boss_anim, boss_anim_ticks, attack_no, spells_left, attack_kind, hp, hp_max, time_left,
         timer_ticks, second_frames, engaged, finished, attacks_done, begun, move_state, phase, frame, pose,
         facing_left, halo_angle, halo_scale, halo_frames, life_angle, life_scale, work, bullet_signal, move_to_x,
         move_to_y, move_from_x, move_from_y, move_t, move_speed, move_angle, body_radius, shot_radius, invulnerable,
         halo_grown, figure_on, figure_ticks, figure_mode, gauge_x1, gauge_x2, gauge_y, gauge_len1, gauge_len2,
         gauge_style, gauge_colour1, gauge_colour2, bonus, bonus_frames, attempts, captures, spell_secs, spell_frames,
         spell_ticks, real_secs, real_frac, capture_failed, result_shown, result_frames, spell_name, name_ticks,
         banner_frames, cutin_ticks, cutin_done, cutin_ring_ticks, bonus_frozen, name_rise, name_rise_speed,
         banner_rise, banner_rise_speed, cutin_dx, cutin_y, cutin_dark, pattern_mark, pattern_mark_frames] = b;
  each(v, x, y, boss_anim, boss_anim_ticks, attack_no, spells_left, attack_kind, hp, hp_max, time_left, timer_ticks,
       second_frames, engaged, finished, attacks_done, begun, move_state, phase, frame, pose, facing_left, halo_angle,
       halo_scale, halo_frames, life_angle, life_scale, work, bullet_signal, move_to_x, move_to_y, move_from_x,
       move_from_y, move_t, move_speed, move_angle, body_radius, shot_radius, invulnerable, halo_grown, figure_on,
       figure_ticks, figure_mode, gauge_x1, gauge_x2, gauge_y, gauge_len1, gauge_len2, gauge_style, gauge_colour1,
       gauge_colour2, bonus, bonus_frames, spell_secs, spell_frames, spell_ticks, capture_failed, result_shown,
       result_frames, name_ticks, banner_frames, cutin_ticks, cutin_done, cutin_ring_ticks, bonus_frozen, name_rise,
       name_rise_speed, banner_rise, banner_rise_speed, cutin_dx, cutin_y, cutin_dark, pattern_mark,
       pattern_mark_frames);
}

}  // namespace state_check_detail

template <typename G, typename V>
void visit_checked_state(G& gs, V& v) {
  namespace d = state_check_detail;
  d::each(v, gs.func_state, gs.difficulty, gs.character, gs.practice_mode, gs.practice_attack, gs.player_hit_radius,
          gs.player_graze_radius, gs.player_magnet_radius, gs.music_fade, gs.music_faded, gs.automation.invincible,
          gs.automation.story_first_attack, gs.active_slot, gs.fade_in_level, gs.fade_out_level);
  d::run_fields(v, d::part<RunState>(gs));
  d::player_fields(v, d::part<PlayerState>(gs));
  d::signal_fields(v, d::part<BehaviourSignals>(gs));
  d::draw_counter_fields(v, d::part<DrawCounters>(gs));
  d::encounter_fields(v, gs.encounter);
  d::dialogue_fields(v, gs.dialogue);
  d::overlay_fields(v, gs.overlay_menus);
  for (auto& boss : gs.boss_slots) d::boss_fields(v, boss);

  d::each(v, gs.bullet_count, gs.bullet_half, gs.shot_count, gs.shot_half, gs.item_count, gs.item_half);
  d::table_fields(v, gs.bullet_table, [](V& v, auto& b) { d::bullet_fields(v, b); });
  d::table_fields(v, gs.shot_table, [](V& v, auto& s) { d::shot_fields(v, s); });
  d::table_fields(v, gs.item_table, [](V& v, auto& i) { d::item_fields(v, i); });

  int32_t holds[kButtonCount];
  button_holds(gs.input, holds);
  for (const int32_t hold : holds) v.mark(hold);
  v.mark(sys_rand_fingerprint());
}
