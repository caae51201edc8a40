/*
 * Saves player_options beside the saves, writing automation.kept_language instead of the session's
 * language while that is 0 or above; choose_language sets it to -1, so from then on the chosen
 * language is written.
 */
#include "app/kept_options.h"

#include "app/game_state.h"
#include "platform/platform.h"
#include "save/save_folder.h"

void keep_player_options(GameState& gs) {
  PlayerOptions kept = gs.player_options;
  if (gs.automation.kept_language >= 0) kept.language = gs.automation.kept_language;
  const std::string file = beside_saves(kOptionsFile);
  std::string why;
  // A failed store sets options_unsaved to 1 and logs the reason; a successful one sets it back to
  // 0.
  gs.controls.options_unsaved = store_player_options(file.c_str(), kept, &why) ? 0 : 1;
  if (gs.controls.options_unsaved) sys_log_error(("could not save the options in " + file + ": " + why).c_str());
}

void choose_language(GameState& gs, int32_t language) {
  gs.player_options.language = language;
  gs.automation.kept_language = -1;
}
