#include "app/kept_options.h"

#include "app/game_state.h"
#include "save/save_folder.h"

void keep_player_options(GameState& gs) {
  PlayerOptions kept = gs.player_options;
  if (gs.automation.kept_language >= 0) kept.language = gs.automation.kept_language;
  gs.controls.options_unsaved = store_player_options(beside_saves(kOptionsFile).c_str(), kept) ? 0 : 1;
}

void choose_language(GameState& gs, int32_t language) {
  gs.player_options.language = language;
  gs.automation.kept_language = -1;
}
