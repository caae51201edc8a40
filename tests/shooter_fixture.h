// A run on the headless backend: sounds, music and game images loaded (so
// every slot has a handle whose plays can be counted), the run reset, and
// the test working in its own empty directory.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "app/game_state.h"
#include "platform/headless/headless.h"
#include "shooter/bullet_pool.h"
#include "shooter/run.h"
#include "temp_dir.h"

// Degrees to radians: expected angles in the tests are written in degrees.
inline constexpr double kRad = 0.017453293;

class ShooterTest : public TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    load_music(gs->assets, gs->save);
    load_sound_effects(gs->assets, gs->save);
    start_run(0);
  }

  // A fresh run with the given character, as a restart makes it.
  void start_run(int character) {
    leave_run(*gs, kSceneGameSetUp);
    gs->character = character;
    load_game_images(gs->assets, character);
    reset_run(*gs);
    headless::clear_sound_events();
  }

  // How many times the effect slot was started since the last clear.
  int plays(int se_slot) const { return plays_of(gs->assets.se[se_slot]); }
  static int plays_of(int handle) {
    int n = 0;
    for (const headless::SoundEvent& e : headless::sound_events())
      n += e.op == headless::SoundOp::kPlay && e.sound == handle;
    return n;
  }

  // Sets the hold counter of a logical button for the next update.
  void hold(int32_t bit, int32_t frames) { gs->input.pad_hold[bit] = frames; }
  void release_all() {
    for (int32_t& h : gs->input.pad_hold) h = 0;
  }

  // A plain bullet of radius r that is already past its appear phase.
  Bullet* active_bullet(double x, double y, double r = 3, double speed = 0, double angle = 0, double edge_mode = 0) {
    Bullet* b = spawn_bullet(*gs, 255, 255, 255, 1, 0, 0, 0, 0, 0, 3, x, y, speed, 0, angle, 0, 0, 0, 0, edge_mode, r);
    if (b) b->phase = 0;
    return b;
  }

  int live_effects() const {
    int n = 0;
    for (int i = 0; i < gs->effect_table.size; ++i) n += gs->effect_table[i] != nullptr;
    return n;
  }

  std::unique_ptr<GameState> gs = std::make_unique<GameState>();
};
