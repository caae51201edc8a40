// A run on the headless backend with the boss flow: whole game frames
// (update, encounter, drawing), story and practice starts with the save
// files of the first menu choice, and readings of the live bullets and items.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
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

  // One pass of the game scene, presented as the main loop does (so the
  // headless record holds the draws of the last frame only).
  void frame() {
    update_frame(*gs);
    encounter_update(*gs);
    draw_frame(*gs);
    gfx_flip();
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

  // Whole game frames of a practice run of card `attack`, the player
  // invincible, until the card is over (6000 frames at most). With `beaten`,
  // the card's hit points drop to 3 on frame `lower_at` of its pattern
  // (phase 1) and the shot is held from then on. `each_frame(frames)` sees
  // every frame once it has run, `frames` counting from 0.
  struct PracticePlay {
    int frames = 0;      // frames played
    int lowered_at = 0;  // the frame the hit points dropped; 0 when they did not
    size_t most = 0;     // most bullets at once
  };
  PracticePlay play_practice(int attack, int difficulty, bool beaten, int32_t lower_at,
                             const std::function<void(int frames)>& each_frame = nullptr) {
    start_practice(attack, difficulty, 0);
    release_all();
    gs->automation.invincible = 1;
    PracticePlay play;
    int& frames = play.frames;
    for (; frames < 6000 && boss().finished == 0; ++frames) {
      frame();
      headless::clear_draw_calls();
      play.most = std::max(play.most, bullets().size());
      if (each_frame) each_frame(frames);
      if (beaten && play.lowered_at == 0 && boss().phase == 1 && boss().frame == lower_at) {
        boss().hp = 3;
        play.lowered_at = frames;
      }
      if (play.lowered_at > 0) gs->input.pad_hold[gs->input.btn_shot] = frames - play.lowered_at + 1;
    }
    return play;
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
