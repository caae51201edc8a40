/*
 * Drives a practice run pass by pass to the boss's spell stage, declares and ends the card by
 * hand, and saves screenshots at fixed frames into a folder.
 */
#include "card_shots.h"

#include <cstdio>
#include <string>

#include "app/game_state.h"
#include "app/main_loop.h"
#include "boss/attack_framework.h"
#include "platform/platform.h"

namespace {

// Every pass is kept: any of them may be saved.
void pass(GameState& gs) {
  // No key is held, so the run goes on by itself.
  uint8_t keys[256] = {};
  bool presented = false;
  gfx_clear();
  gfx_keep_picture();
  main_loop_pass(gs, PassInput{keys, 0}, false, &presented);
}

bool shot(const char* dir, const char* name) {
  const std::string path = std::string(dir) + "/" + name;
  const bool ok = gfx_save_screenshot(path.c_str()) == 0;
  std::printf("%s %s\n", ok ? "wrote" : "could not write", path.c_str());
  return ok;
}

}  // namespace

bool take_card_shots(GameState& gs, const char* dir) {
  while (gs.encounter.step != 70 || gs.active_slot != 1) pass(gs);
  BossSlot& b = gs.boss_slots[1];
  declare_spell_card(gs, b);
  b.x = 224;
  b.y = 130;
  b.pattern_mark = 2;
  bool ok = true;
  for (int frame = 1; frame <= 200; ++frame) {
    pass(gs);
    // A failed screenshot clears ok but the passes go on, so the later shots are still tried.
    if (frame == 40) ok &= shot(dir, "card_cutin.png");
    if (frame == 180) ok &= shot(dir, "card_banner.png");
  }
  end_spell_card(gs, b);
  for (int frame = 1; frame <= 200; ++frame) {
    pass(gs);
    if (frame == 30) ok &= shot(dir, "card_result.png");
    if (frame == 160) ok &= shot(dir, "practice_game_over.png");
  }
  return ok;
}
