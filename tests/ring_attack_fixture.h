// The ordinary ring attacks (10, 12, 14, 16) on the headless backend: one
// script step at a time from a chosen phase and frame, the live bullets read
// as rings, whole story frames from the attack's first frame to its end, and
// the checks these attacks share (the glide in, the freeze, the end).
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "boss/attack_framework.h"
#include "boss/attack_kit.h"
#include "boss/attack_params.h"
#include "boss/attack_table.h"
#include "boss/attacks/attacks.h"
#include "boss_fixture.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "shooter/bullet.h"
#include "shooter/items.h"
#include "shooter/run.h"

class RingAttackTest : public BossTest {
 protected:
  using Script = void (*)(GameState&, BossSlot&, const AttackParams&);
  RingAttackTest(int32_t attack, Script script, int32_t pattern_phase = 1)
      : attack_(attack), script_(script), pattern_phase_(pattern_phase) {}

  void SetUp() override {
    BossTest::SetUp();
    engage(attack_);
  }

  void set_difficulty(int difficulty) {
    gs->difficulty = difficulty;
    params = attack_params(attack_, difficulty, 0);
  }
  // The attack begun, in `phase` at `frame`, its first frame done, the
  // toggle in work[2] at `toggle`.
  void in_phase(int difficulty, int32_t phase, int32_t frame, int32_t toggle = 0) {
    set_difficulty(difficulty);
    attack_begin(boss(), 54, 54, attack_hp(attack_, 0), 2, attack_seconds(attack_, 0, false));
    boss().phase = phase;
    boss().frame = frame;
    boss().move_state = 0;
    boss().work[1] = 1;
    boss().work[2] = toggle;
    boss().bullet_signal = 0;
  }
  void in_pattern(int difficulty, int32_t frame, int32_t toggle = 0) {
    in_phase(difficulty, pattern_phase_, frame, toggle);
  }
  void step() { script_(*gs, boss(), params); }
  void steps(int n) {
    for (int i = 0; i < n; ++i) step();
  }
  // One game update (the bullets move and read the signals), then the step;
  // the player is kept far away, so no hit sweeps the bullets.
  void update_and_step(int n) {
    for (int i = 0; i < n; ++i) {
      gs->player_x = gs->player_y = -1000;
      update_frame(*gs);
      step();
    }
  }
  void clear_bullets() {
    cancel_bullets(*gs);
    for (Item* it : items()) delete_item(*gs, it->id);
  }

  // Headings of the live bullets (of one cell, or all) in thousandths of a
  // degree, 0..359999, sorted.
  std::vector<long> headings(int cell = -1) {
    std::vector<long> out;
    for (const Bullet* b : bullets())
      if (cell == -1 || b->vanish_colour == cell) out.push_back(milli(b->angle / kDegToRad));
    std::sort(out.begin(), out.end());
    return out;
  }
  // `count` evenly spaced headings from each first angle.
  static std::vector<long> rings(int count, std::vector<double> firsts) {
    std::vector<long> out;
    for (double first : firsts)
      for (int i = 0; i < count; ++i) out.push_back(milli(first + 360.0 * i / count));
    std::sort(out.begin(), out.end());
    return out;
  }
  static long milli(double degrees) {
    const long m = std::lround(degrees * 1000) % 360000;
    return m < 0 ? m + 360000 : m;
  }
  static void expect_untinted(const Bullet& b) {
    EXPECT_EQ(b.tint_r, 255);
    EXPECT_EQ(b.tint_g, 255);
    EXPECT_EQ(b.tint_b, 255);
  }
  // Live bullets drawn from the sheet shotNN.
  int count_sheet(int sheet) {
    int n = 0;
    for (const Bullet* b : bullets())
      for (int cell = 0; cell < 10; ++cell) n += b->images[0] == gs->assets.img_bullet[sheet - 1][cell];
    return n;
  }

  // From its very first frame on each difficulty: begun once with the table's
  // hit points and time, the boss glides from (200, 100) to (x, y) in 121
  // steps, untouchable until it arrives. Leaves the boss just arrived.
  void expect_glide_in(int difficulty, double x, double y) {
    engage(attack_);
    attack_reset(boss());
    set_difficulty(difficulty);
    step();
    EXPECT_EQ(boss().hp, attack_hp(attack_, 0));
    EXPECT_EQ(boss().hp_max, attack_hp(attack_, 0));
    EXPECT_EQ(boss().time_left, attack_seconds(attack_, 0, false));
    EXPECT_EQ(boss().attack_kind, 2);
    EXPECT_EQ(boss().body_radius, 54);
    EXPECT_EQ(boss().shot_radius, 54);
    int n = 1;
    while (boss().phase == 0 && n < 200) {
      EXPECT_EQ(boss().invulnerable, 1);
      step();
      ++n;
    }
    EXPECT_EQ(n, 121);
    EXPECT_NEAR(boss().x, x, 1e-6);
    EXPECT_NEAR(boss().y, y, 1e-6);
    EXPECT_EQ(boss().invulnerable, 0);
    EXPECT_EQ(boss().move_state, 0) << "free to drift in the first cycle";
    EXPECT_EQ(boss().begun, 1) << "begun once";
    EXPECT_TRUE(bullets().empty());
  }

  // On each difficulty, the bullets the pattern makes at `frame`: there are
  // some, each is untinted, and each passes `check`.
  void expect_every_bullet_made_at(int32_t frame, const std::function<void(const Bullet&)>& check) {
    for (int difficulty = 1; difficulty <= 4; ++difficulty) {
      SCOPED_TRACE(testing::Message() << "difficulty " << difficulty);
      in_pattern(difficulty, frame);
      step();
      const std::vector<Bullet*> made = bullets();
      ASSERT_FALSE(made.empty());
      for (const Bullet* b : made) {
        expect_untinted(*b);
        check(*b);
      }
      clear_bullets();
    }
  }

  // One cycle of the pattern on each difficulty, from its first frame: the
  // late signals sound `sound` at frames 160 and 180, where the boss is back
  // in its idle pose; after 311 frames the next cycle starts charging again
  // (work[1] and work[2] cleared), at rest, from a fresh base angle in
  // work[angle_slot]. `each_frame(frame, move_state)` sees every step, with
  // the frame and move state it began at.
  void expect_late_signal_cycle(int sound, int angle_slot,
                                const std::function<void(int32_t frame, int32_t move_state)>& each_frame) {
    for (int difficulty = 1; difficulty <= 4; ++difficulty) {
      SCOPED_TRACE(testing::Message() << "difficulty " << difficulty);
      in_pattern(difficulty, 0, 1);
      boss().x = 224;
      boss().y = 136;
      int n = 0;
      while (n < 400) {
        const int32_t frame = boss().frame;
        const int32_t move_state = boss().move_state;
        headless::clear_sound_events();
        if (frame == 310) sys_srand(9);
        step();
        ++n;
        if (frame == 160 || frame == 180) {
          EXPECT_EQ(played(), (std::vector<int>{sound})) << "frame " << frame;
        }
        if (frame == 180) {
          EXPECT_EQ(boss().pose, 0);
        }
        each_frame(frame, move_state);
        if (boss().frame == 0) break;
      }
      EXPECT_EQ(n, 311);
      sys_srand(9);
      EXPECT_EQ(boss().work[angle_slot], sys_rand(360));
      EXPECT_EQ(boss().work[1], 0);
      EXPECT_EQ(boss().work[2], 0);
      EXPECT_EQ(boss().move_state, 0);
      clear_bullets();
    }
  }

  // The same for the patterns whose signal is 1 from frame 160 and 2 from
  // 180 until the cycle ends, and whose boss drifts from frame 240, one
  // coast a cycle.
  void expect_two_signals_drift_and_cycle(int sound, int angle_slot) {
    bool drifted_early = false;
    int coasts = 0;
    expect_late_signal_cycle(sound, angle_slot, [&](int32_t frame, int32_t move_state) {
      const int32_t expected_signal = frame >= 310 ? 0 : frame >= 180 ? 2 : frame >= 160 ? 1 : 0;
      EXPECT_EQ(boss().bullet_signal, expected_signal) << "frame " << frame;
      if (frame < 240 && boss().move_state != 0) drifted_early = true;
      if (move_state == 0 && boss().move_state == 1) ++coasts;
      if (frame == 310) {
        EXPECT_FALSE(drifted_early);
        EXPECT_EQ(coasts, 1);
        drifted_early = false;
        coasts = 0;
      }
    });
  }

  // Paused in `phase` at `frame` (the first frame of a cycle not yet run):
  // no step, no sound, no bullet, no move.
  void expect_still_while_frozen(int32_t phase, int32_t frame) {
    SCOPED_TRACE(testing::Message() << "phase " << phase << " frame " << frame);
    in_phase(4, phase, frame);
    boss().work[1] = 0;
    const double x = boss().x, y = boss().y;
    gs->paused = 1;
    headless::clear_sound_events();
    step();
    EXPECT_EQ(boss().frame, frame);
    EXPECT_EQ(boss().x, x);
    EXPECT_EQ(boss().y, y);
    EXPECT_EQ(boss().work[1], 0);
    EXPECT_TRUE(played().empty());
    EXPECT_TRUE(bullets().empty());
    EXPECT_EQ(boss().attack_no, attack_);
    gs->paused = 0;
  }

  // A pause on the very frame the attack comes up must not end it unseen:
  // it waits, and begins once the game goes on.
  void expect_frozen_first_frame_to_begin() {
    engage(attack_);
    attack_reset(boss());
    set_difficulty(2);
    gs->paused = 1;
    for (int i = 0; i < 3; ++i) step();
    EXPECT_EQ(boss().attack_no, attack_);
    EXPECT_EQ(boss().begun, 0);
    gs->paused = 0;
    step();
    EXPECT_EQ(boss().attack_no, attack_);
    EXPECT_EQ(boss().hp, attack_hp(attack_, 0));
    EXPECT_EQ(boss().time_left, 40);
    EXPECT_EQ(boss().phase, 0);
  }

  // Beaten, or out of time with hit points left: the break sound, every
  // bullet a score item and nothing else dropped, the signal back at rest,
  // and the next attack up. The first wave is fired (and counted) first.
  void expect_end_into_score_items(int difficulty, int expected_bullets) {
    const struct { int32_t hp, time_left; } cases[] = {{0, 20}, {attack_hp(attack_, 0) / 2, 0}};
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << "hp " << c.hp << " time " << c.time_left);
      engage(attack_);
      boss().attacks_done = 0;
      in_pattern(difficulty, 60);
      step();
      ASSERT_EQ(gs->bullet_count, expected_bullets);
      boss().bullet_signal = 2;
      boss().hp = c.hp;
      boss().time_left = c.time_left;
      headless::clear_sound_events();
      step();
      EXPECT_EQ(boss().attack_no, attack_ - 1);
      EXPECT_EQ(boss().attacks_done, 1);
      EXPECT_EQ(played(), (std::vector<int>{se_break2}));
      EXPECT_EQ(gs->bullet_count, 0);
      EXPECT_EQ(gs->item_count, expected_bullets);
      EXPECT_EQ(boss().bullet_signal, 0);
      EXPECT_EQ(boss().phase, 0);
      EXPECT_EQ(boss().attack_kind, 0);
      clear_bullets();
    }
  }

  // Whole story frames of the attack on `difficulty`, from its first frame
  // until the next attack is up or `limit` frames have run. The player never
  // runs out of cushions. With `low_hp` above 0 the boss is left that many
  // hit points once its pattern has begun, and the player stands under it,
  // firing from the first frame.
  struct Playthrough {
    int frames = 0;
    int most_bullets = 0;
    bool hurt_before_pattern = false;
  };
  Playthrough play_story(int difficulty, int limit, int32_t low_hp = 0) {
    release_all();
    start_story(difficulty, 0);
    for (int i = 0; i < 200 && gs->encounter.step < 70; ++i) frame();
    boss().attack_no = attack_;  // the attacks before it done
    Playthrough p;
    bool lowered = false;
    while (boss().attack_no == attack_ && p.frames < limit) {
      gs->lives = 3;
      if (low_hp > 0) {
        gs->player_x = std::clamp(boss().x, 44.0, 403.0);
        hold(gs->input.btn_shot, p.frames + 1);
        if (!lowered && boss().invulnerable == 0 && boss().phase == pattern_phase_) {
          boss().hp = low_hp;
          lowered = true;
        }
      }
      const int32_t hp = boss().hp;
      const bool before_pattern = boss().phase < pattern_phase_ && boss().begun > 0;
      frame();
      if (before_pattern && boss().attack_no == attack_ && boss().hp < hp) p.hurt_before_pattern = true;
      p.most_bullets = std::max(p.most_bullets, gs->bullet_count);
      ++p.frames;
    }
    return p;
  }
  // On every difficulty the attack runs out its time (the countdown takes
  // its first second at once) with bullets in the air, and, left with few
  // hit points, falls to the player's shots; the boss cannot be hurt before
  // its pattern (the glide in, and any show).
  void expect_to_play_through() {
    for (int difficulty = 1; difficulty <= 4; ++difficulty) {
      SCOPED_TRACE(testing::Message() << "difficulty " << difficulty);
      const Playthrough timed = play_story(difficulty, 2600);
      EXPECT_EQ(boss().attack_no, attack_ - 1);
      EXPECT_NEAR(timed.frames, 39 * 60 + 2, 1);
      EXPECT_GT(timed.most_bullets, 0);

      const Playthrough beaten = play_story(difficulty, 2600, 30);
      EXPECT_EQ(boss().attack_no, attack_ - 1);
      EXPECT_LT(beaten.frames, 1200);
      EXPECT_FALSE(beaten.hurt_before_pattern);
    }
  }

  AttackParams params;

 private:
  int32_t attack_;
  Script script_;
  int32_t pattern_phase_;
};
