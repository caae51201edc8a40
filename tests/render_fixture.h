// A run on the headless backend with every image, sound and font in place,
// for tests of what a game frame draws.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/loading_screen.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "render/frame.h"
#include "shooter_fixture.h"

class RenderTest : public ShooterTest {
 protected:
  using Call = headless::DrawCall;

  void SetUp() override {
    ShooterTest::SetUp();
    load_loading_screen_images(gs->assets);
    create_fonts(gs->assets);
    begin_run(0);
  }

  // A fresh run in the game scene, as a restart makes it.
  void begin_run(int character) {
    start_run(character);
    gs->func_state = kSceneGame;
    headless::clear_draw_calls();
  }

  // The draw calls of one whole game frame.
  std::vector<Call> frame() {
    headless::clear_draw_calls();
    draw_frame(*gs);
    return headless::draw_calls();
  }

  // The calls a drawing step makes.
  template <typename Step>
  std::vector<Call> calls_of(Step step) {
    headless::clear_draw_calls();
    step();
    return headless::draw_calls();
  }

  static std::vector<Call> with_image(const std::vector<Call>& calls, int image) {
    std::vector<Call> out;
    for (const Call& c : calls)
      if (c.image == image && c.op != headless::Op::kText) out.push_back(c);
    return out;
  }
  static std::vector<Call> with_text(const std::vector<Call>& calls, const std::string& text) {
    std::vector<Call> out;
    for (const Call& c : calls)
      if (c.op == headless::Op::kText && c.text == text) out.push_back(c);
    return out;
  }
  static std::vector<std::string> texts(const std::vector<Call>& calls) {
    std::vector<std::string> out;
    for (const Call& c : calls)
      if (c.op == headless::Op::kText || c.op == headless::Op::kDefaultText) out.push_back(c.text);
    return out;
  }

  // Puts the boss on stage in the middle of an attack of the given kind.
  BossSlot& boss_on_stage(int32_t attack_no, int32_t kind) {
    gs->active_slot = 1;
    BossSlot& b = gs->boss_slots[1];
    b.x = 224;
    b.y = 120;
    b.attack_no = attack_no;
    b.attack_kind = kind;
    b.hp = b.hp_max = 1000;
    b.time_left = 30;
    b.gauge_style = kind == 1 ? 2 : 1;
    b.gauge_x1 = 72.7;
    b.gauge_x2 = 32;
    b.gauge_y = 20;
    b.gauge_len1 = 270.3;
    b.gauge_len2 = kind == 1 ? 318 : 47.7;
    b.gauge_colour2 = 1;
    gs->encounter.step = 70;
    gs->fade_in_level = 255;
    return b;
  }
};
