// The one record that holds all of the game's state for the whole process.
#pragma once

#include <cstdint>

#include "app/assets.h"
#include "app/file_note.h"
#include "app/input.h"
#include "app/pacing.h"
#include "app/pad_layout.h"
#include "app/replay_view.h"
#include "boss/boss_slot.h"
#include "boss/dialogue_state.h"
#include "boss/encounter_state.h"
#include "frontend/controls_page.h"
#include "frontend/menu_state.h"
#include "render/draw_counters.h"
#include "frontend/overlay_menus.h"
#include "save/player_options.h"
#include "save/practice_choices.h"
#include "save/reached_attacks.h"
#include "save/save_state.h"
#include "shooter/behaviours/behaviour_signals.h"
#include "shooter/clear_summary.h"
#include "shooter/object_tables.h"
#include "shooter/player_state.h"
#include "shooter/practice_setup.h"
#include "shooter/run_log.h"
#include "shooter/run_state.h"

// Scene states of the main loop.
enum FuncState : int32_t {
  kSceneStartUp = 0,
  kSceneLoading = 1,
  kSceneFrontEnd = 2,
  kSceneGameSetUp = 3,
  kSceneGame = 4,
  kSceneQuit = 5,
};

// What the command line sets for automated runs (kept for the whole process)
// and what such runs watch.
struct AutomationState {
  int32_t invincible = 0;           // nothing hits the player; grazing still counts
  int32_t story_first_attack = 18;  // story runs start at this attack, the ones before it done
  int32_t bullet_peak = 0;          // most bullets at once since the game set-up
  int32_t kept_language = -1;       // with --lang: the language Options.cfg holds
  int32_t catch_up_ms = -1;         // wall time of the last catch-up to a practice run's chosen second
  int32_t catch_up_cpu_ms = -1;     // and the processor time it took
  int32_t catch_up_tenths = -1;     // the attack's clock as the player took over
};

// The run's counters, the player and the object tables are grouped in the
// records GameState is made of, so their fields read as gs.score, gs.player_x.
struct GameState : RunState, PlayerState, ObjectTables, BehaviourSignals, DrawCounters {
  int32_t func_state = kSceneStartUp;
  PaceState pace;
  InputState input;
  PadInUse pad_in_use;
  AssetSlots assets;
  SaveState save;
  PlayerOptions player_options;  // Options.cfg
  ReachedAttacks reached;        // Reached.cfg, as the practice list last read it
  MenuState menu;
  ControlsState controls;  // the controls page and the key settings page
  FileNoteLine file_note;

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
  PracticeSetup practice_setup;      // how the next practice run begins
  PracticeChoices practice_choices;  // Practice.cfg, as the practice list last read it
  int32_t catching_up = 0;       // 1 while a practice run plays unseen up to its chosen second
  double player_hit_radius = 0.3;
  double player_graze_radius = 50.0;
  double player_magnet_radius = 80.0;

  int32_t music_fade = 0;
  int32_t music_faded = 0;

  AutomationState automation;
  ReplayView replay_view;

  BossSlot boss_slots[kBossSlots];
  int32_t active_slot = 0;  // 0: no boss shown
  EncounterState encounter;
  DialogueState dialogue;
  ClearSummary clear_summary;  // for the results screen; not part of play
  RunLog run_log;              // the run's lost cushions and bombs; not part of play
  OverlayMenuState overlay_menus;
  int32_t backdrop_portrait = 0;  // loaded by the cards that show a portrait behind the playfield

  // The game frame's fades from and to black; zeroed at every game set-up.
  int32_t fade_in_level = 0;
  int32_t fade_out_level = 0;
};
