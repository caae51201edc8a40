// The animation counters and small switches that the drawing of a game frame
// keeps between frames. Every one is 0 at each game set-up.
#pragma once

#include <cstdint>

struct DrawCounters {
  // Player sprite: the idle cycle and the frames spent leaning either way.
  int32_t player_anim = 0, player_anim_ticks = 0;
  int32_t lean_ticks_right = 0, lean_ticks_left = 0;
  int32_t hitbox_spin = 0;  // degrees

  double spell_back_angle = 0;   // radians
  int32_t spell_back_scroll = 0;  // 0..573
  int32_t movie_started = 0;

  // Frames the boss has held its short-cast, sideways and long-cast poses.
  int32_t boss_pose_ticks_a = 0, boss_pose_ticks_b = 0, boss_pose_ticks_c = 0;

  // The white screen flash of the closing card (flash_active is a bullet signal).
  int32_t flash_ticks = 0, flash_length = 0;
  int32_t boss_hidden = 0;  // the hidden-boss card takes the boss off the screen
  int32_t words_line = 0;   // which line the boss's speech balloon shows: 0 none, 1, 2

  // Sway of the back figure's side panels, degrees.
  int32_t figure_sway = 0, figure_sway_phase = 0;

  // The player's options: their spin (radians; for character B the beam
  // scroll) and where character B's options stand.
  double option_spin = 0;
  double option_x = 0, option_y = 0;

  int32_t menu_wobble = 0;  // sway of the pause and game-over menus' tower

  // The dialogue's portraits as the lines so far chose them, and the frames
  // the boss's title card has been up.
  int32_t current_player_portrait = 0, current_boss_portrait = 0;
  int32_t title_card_frames = 0;
};
