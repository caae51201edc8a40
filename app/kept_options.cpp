#include "app/kept_options.h"

#include "app/game_state.h"
#include "save/save_folder.h"

void keep_player_options(const GameState& gs) {
  PlayerOptions kept = gs.player_options;
  if (gs.automation.kept_language >= 0) kept.language = gs.automation.kept_language;
  store_player_options(beside_saves(kOptionsFile).c_str(), kept);
}

void choose_language(GameState& gs, int32_t language) {
  gs.player_options.language = language;
  gs.automation.kept_language = -1;
}
