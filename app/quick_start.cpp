/*
 * Skips the loading screen and menus: both entry points run the title's loads and create the save
 * files; quick_start_menu then opens the front end, while quick_start reads the save data the
 * chosen mode needs, stores the choice and moves to game set-up.
 */
#include "app/quick_start.h"

#include "app/game_state.h"
#include "app/loading_screen.h"
#include "app/main_loop.h"
#include "app/options.h"
#include "frontend/screens.h"
#include "save/records.h"
#include "save/save_folder.h"

namespace {

// What the loading screen and the main menu would have loaded.
void load_as_the_title_does(GameState& gs) {
  start_up_loads(gs);
  load_title_assets(gs);
  load_music(gs.assets, gs.save);
  load_sound_effects(gs.assets, gs.save);
  create_fonts(gs.assets);
  gs.menu.menu_screen = 1;
  ensure_save_files();
}

}  // namespace

void quick_start_menu(GameState& gs) {
  load_as_the_title_does(gs);
  gs.func_state = kSceneFrontEnd;
}

void quick_start(GameState& gs, const StartChoice& choice) {
  load_as_the_title_does(gs);
  // Practice reads the spell histories, the unlock and the reached attacks; every other mode reads
  // only the cleared marks.
  if (choice.practice_mode == 1) {
    read_spell_histories(gs.save);
    read_practice_unlock(gs.save);
    gs.reached = load_reached_attacks(beside_saves(kReachedFile).c_str());
  } else {
    read_cleared_marks(gs.save);
  }

  gs.difficulty = choice.difficulty;
  choose_player_character(gs, choice.character);
  gs.practice_mode = choice.practice_mode;
  gs.practice_attack = choice.practice_attack;
  gs.practice_setup = choice.setup;
  gs.automation.story_first_attack = choice.story_first_attack;
  gs.func_state = kSceneGameSetUp;
}
