// A run on the headless backend with the boss flow: whole game frames
// (update, encounter, drawing), story and practice starts with the save
// files of the first menu choice, and readings of the live bullets and items.
#pragma once

#include <cmath>
#include <vector>

#include "boss/encounter.h"
#include "platform/platform.h"
#include "render/frame.h"
#include "save/records.h"
#include "shooter_fixture.h"

class BossTest : public ShooterTest {
 protected:
  void SetUp() override {
    ShooterTest::SetUp();
    ensure_save_files();
    sys_srand(20240611);
  }

  BossSlot& boss() { return gs->boss_slots[1]; }

  // One pass of the game scene.
  void frame() {
    update_frame(*gs);
    encounter_update(*gs);
    draw_frame(*gs);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }

  void start_story(int difficulty, int character) {
    gs->practice_mode = 0;
    gs->practice_attack = 0;
    gs->difficulty = difficulty;
    start_run(character);
    gs->func_state = kSceneGame;
  }
  void start_practice(int attack, int difficulty, int character) {
    gs->practice_mode = 1;
    gs->practice_attack = attack;
    gs->difficulty = difficulty;
    start_run(character);
    gs->func_state = kSceneGame;
  }

  // The boss in the middle of the upper field with attack `attack_no` up.
  void engage(int32_t attack_no, double x = 200, double y = 100) {
    gs->active_slot = 1;
    boss().engaged = 1;
    boss().attack_no = attack_no;
    boss().x = x;
    boss().y = y;
  }

  // A pattern starts from a base angle of sys_rand(360): a whole number of
  // degrees from 0 to 360.
  void expect_fresh_base_angle() {
    const double a = boss().work[0];
    EXPECT_EQ(a, std::trunc(a));
    EXPECT_GE(a, 0);
    EXPECT_LE(a, 360);
  }

  std::vector<Bullet*> bullets() {
    std::vector<Bullet*> out;
    for (int i = 0; i < gs->bullet_table.size; ++i)
      if (Bullet* b = gs->bullet_table[i]) out.push_back(b);
    return out;
  }
  std::vector<Item*> items() {
    std::vector<Item*> out;
    for (int i = 0; i < gs->item_table.size; ++i)
      if (Item* it = gs->item_table[i]) out.push_back(it);
    return out;
  }

  // The effect slots started since the last clear, in order.
  std::vector<int> played() const {
    std::vector<int> out;
    for (const headless::SoundEvent& e : headless::sound_events()) {
      if (e.op != headless::SoundOp::kPlay) continue;
      for (int slot = 0; slot < 40; ++slot)
        if (gs->assets.se[slot] == e.sound) out.push_back(slot);
    }
    return out;
  }
};
