// The one record that holds all of the game's state for the whole process.
#pragma once

#include <cstdint>

#include "app/assets.h"
#include "app/input.h"
#include "app/pacing.h"
#include "frontend/menu_state.h"
#include "save/save_state.h"

// Scene states of the main loop.
enum FuncState : int32_t {
  kSceneStartUp = 0,
  kSceneLoading = 1,
  kSceneFrontEnd = 2,
  kSceneGameSetUp = 3,
  kSceneGame = 4,
  kSceneQuit = 5,
};

struct GameState {
  int32_t func_state = kSceneStartUp;
  PaceState pace;
  InputState input;
  AssetSlots assets;
  SaveState save;
  MenuState menu;

  // Loading screen and front-end fades.
  int32_t load_timer = 0;
  int32_t fade_level = 0;
  int32_t blink_alpha = 0;
  int32_t blink_rising = 1;

  // Chosen on the selection screens.
  int32_t difficulty = 1;  // 1..4 in story runs, 5 only in practice
  int32_t character = 0;   // 0 = A, 1 = B
  int32_t practice_focus = 0;
  int32_t practice_mode = 0;
  int32_t practice_attack = 0;
  double player_hit_radius = 0.3;
  double player_graze_radius = 50.0;
  double player_magnet_radius = 80.0;

  int32_t music_fade = 0;
  int32_t music_faded = 0;
};
