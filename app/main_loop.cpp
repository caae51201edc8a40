/*
 * Drives one frame: input is sampled into gs.input, the controls page steps, run_scene dispatches
 * on func_state, overlays draw, pacing waits, and the picture is presented. Scenes move on by
 * writing func_state themselves: start-up goes to loading, and the setup scene loads images and
 * resets the run before switching to the game. main_loop_still_pass redraws a paused watch without
 * advancing it.
 */
#include "app/main_loop.h"

#include <algorithm>
#include <memory>

#include "app/file_note.h"
#include "app/game_speed.h"
#include "app/game_state.h"
#include "app/input_script.h"
#include "app/loading_screen.h"
#include "app/replay_view.h"
#include "app/screenshot_key.h"
#include "boss/encounter.h"
#include "frontend/controls_page.h"
#include "frontend/front_end.h"
#include "platform/platform.h"
#include "render/frame.h"
#include "save/records.h"
#include "shooter/run.h"

void start_up_loads(GameState& gs) {
  load_loading_screen_images(gs.assets);
  load_pad_config(gs.input);
  set_direction_bits(gs.input);
  gs.load_timer = 0;
  gs.fade_level = 0;
  gs.blink_alpha = 0;
  gs.blink_rising = 1;
  gs.practice_focus = 0;
  gs.practice_mode = 0;
  gs.practice_attack = 0;
  gs.music_fade = 0;
  gs.music_faded = 0;
  gs.func_state = kSceneLoading;
}

void run_scene(GameState& gs) {
  switch (gs.func_state) {
    case kSceneStartUp:
      start_up_loads(gs);
      break;
    case kSceneLoading:
      loading_screen_frame(gs);
      break;
    case kSceneFrontEnd:
      front_end_frame(gs);
      break;
    // Setup takes a single pass: the chosen character's images load, the run resets, and the next
    // pass is the game scene.
    case kSceneGameSetUp:
      load_game_images(gs.assets, gs.character);
      reset_run(gs);
      gs.automation.bullet_peak = 0;
      gs.func_state = kSceneGame;
      break;
    case kSceneGame:
      // The game updates before the encounter reacts, and the bullet peak is taken before anything
      // draws.
      update_frame(gs);
      encounter_update(gs);
      // bullet_peak keeps the highest bullet_count seen since the setup scene zeroed it.
      gs.automation.bullet_peak = std::max(gs.automation.bullet_peak, gs.bullet_count);
      draw_frame(gs);
      draw_catch_up(gs);
      draw_fps(gs.pace, gs.assets, run_speed(gs));
      draw_replay_view(gs);
      break;
    default:
      // An unknown func_state only logs; the scene is left as it is, so the message repeats on
      // every pass.
      sys_log_error("不明なfunc_state\n");
      break;
  }
}

bool main_loop_pass(GameState& gs, const PassInput& input, bool may_sleep, bool* presented, uint32_t* held) {
  // A practice run catching up reads no button.
  static const uint8_t kNoKeys[256] = {};
  const bool held_back = gs.catching_up == 1;
  sample_keys(gs.input, held_back ? kNoKeys : input.key_states, gs.player_options.keys, held_back ? 0 : input.buttons);
  sample_pad(gs.input, held_back ? 0 : input.pad_bits);
  controls_page_step(gs);
  if (held) *held = held_buttons(gs.input);
  run_scene(gs);
  draw_controls_page(gs);
  draw_file_note(gs);
  if (input.paced) frame_pacing(gs.pace, may_sleep);
  *presented = false;
  if (gs.func_state == kSceneQuit) return false;
  // The setup pass is neither presented nor screenshotted, so presented stays false; a quit
  // returns before presenting as well.
  if (gs.func_state != kSceneGameSetUp) {
    keep_picture_for_screenshot(gs);
    gfx_flip();
    *presented = true;
    screenshot_key(gs);
  }
  return true;
}

void main_loop_still_pass(GameState& gs, bool may_sleep) {
  // Drawing keeps counters of its own, so it draws a copy: the watched run
  // must go on exactly as it was left. Made once, never per frame.
  static const std::unique_ptr<GameState> still = std::make_unique<GameState>();
  // Outside the game scene only the file note is drawn before pacing and presenting.
  if (gs.func_state == kSceneGame) {
    *still = gs;
    draw_frame(*still);
    // The readout uses the live pace and run speed; only the scene drawing goes through the copy.
    draw_fps(gs.pace, gs.assets, run_speed(gs));
    draw_replay_view(*still);
  }
  draw_file_note(gs);
  frame_pacing(gs.pace, may_sleep);
  gfx_flip();
}
