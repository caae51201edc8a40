// Bullet behaviours on the headless backend with a fixed random seed: a
// fixture bullet of any key, past its appear phase, stepped frame by frame,
// and a table runner that checks named readings afterwards.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/platform.h"
#include "shooter/behaviours.h"
#include "shooter/bullet.h"
#include "shooter_fixture.h"

namespace behaviour_test {

inline constexpr uint64_t kSeed = 20240611;

// Cell `cell` of the bullet sheet shotNN, and of the cushion sheet.
inline int32_t shot_cell(const GameState& gs, int sheet, int cell) { return gs.assets.img_bullet[sheet - 1][cell]; }
inline int32_t zabuton_cell(const GameState& gs, int cell) { return gs.assets.img_bullet[29][cell]; }

inline void set_signal(GameState& gs, int32_t value) { gs.boss_slots[gs.active_slot].bullet_signal = value; }
inline void hold_button(GameState& gs, int32_t bit) { gs.input.pad_hold[bit] = 5; }

inline int times_played(const GameState& gs, int se_slot) {
  int n = 0;
  for (const headless::SoundEvent& e : headless::sound_events())
    n += e.op == headless::SoundOp::kPlay && e.sound == gs.assets.se[se_slot];
  return n;
}

// Live bullets in slot order.
inline std::vector<Bullet*> live_bullets(GameState& gs) {
  std::vector<Bullet*> out;
  for (int i = 0; i < gs.bullet_table.size; ++i)
    if (Bullet* b = gs.bullet_table[i]) out.push_back(b);
  return out;
}

// Every live bullet but `except`, in slot order: what a behaviour has made.
inline std::vector<Bullet*> made_by(GameState& gs, const Bullet& except) {
  std::vector<Bullet*> out;
  for (Bullet* b : live_bullets(gs))
    if (b != &except) out.push_back(b);
  return out;
}

// One reading after the frames have run, e.g. READ(b.x) or READ(gs.gauge_count).
struct Expect {
  const char* what;
  double (*read)(const GameState& gs, const Bullet& b);
  double want;
};
#define READ(expr) #expr, [](const GameState& gs, const Bullet& b) { return static_cast<double>(expr); }

// A fixture bullet of `key` at (200, 200), still, with every other field as
// spawned; `prepare` sets its fields and the signals, `before_frame` may
// change signals as the frames go by.
struct KeyCase {
  const char* name;
  int32_t key;
  int32_t diff;
  void (*prepare)(GameState& gs, Bullet& b);
  int frames;
  std::vector<Expect> expect;
  void (*before_frame)(GameState& gs, int frame) = nullptr;
};

class BehaviourTest : public ShooterTest {
 protected:
  void SetUp() override {
    ShooterTest::SetUp();
    fresh_run(1);
  }

  // An empty field, every signal at rest, the boss up at (224, 100) with
  // 5000 hp, the player at (224, 348), and the random sequence restarted.
  void fresh_run(int32_t difficulty) {
    leave_run(*gs, kSceneGame);
    for (int i = 0; i < gs->effect_table.size; ++i) delete_effect_in_slot(*gs, i);
    gs->difficulty = difficulty;
    reset_run(*gs);
    release_all();
    gs->active_slot = 1;
    BossSlot& boss = gs->boss_slots[1];
    boss.x = 224;
    boss.y = 100;
    boss.hp = 5000;
    headless::set_playing(gs->assets.se[se_vun2], false);
    headless::clear_sound_events();
    sys_srand(kSeed);
  }

  Bullet& fixture_bullet(int32_t key) {
    Bullet* b = spawn_bullet(*gs, 255, 255, 255, 1, 0, 0, 0, key, 0, 5, 200, 200, 0, 0, 0, 0, 0, 0, 0, 0, 3);
    b->phase = 0;
    return *b;
  }

  void step(Bullet& b, int frames) {
    for (int f = 0; f < frames; ++f) behaviour_step(*gs, b);
  }

  void run_cases(const std::vector<KeyCase>& cases) {
    for (const KeyCase& c : cases) {
      SCOPED_TRACE(c.name);
      fresh_run(c.diff);
      Bullet& b = fixture_bullet(c.key);
      if (c.prepare) c.prepare(*gs, b);
      for (int f = 0; f < c.frames; ++f) {
        if (c.before_frame) c.before_frame(*gs, f);
        behaviour_step(*gs, b);
      }
      for (const Expect& e : c.expect) EXPECT_NEAR(e.read(*gs, b), e.want, 1e-9) << e.what;
    }
  }
};

}  // namespace behaviour_test
