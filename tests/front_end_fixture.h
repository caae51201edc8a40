// A game that has just finished its loading screen and shows the main menu,
// driven one whole main-loop pass at a time with chosen buttons held.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "app/game_state.h"
#include "app/main_loop.h"
#include "app/options.h"
#include "app/quick_start.h"
#include "platform/headless/headless.h"
#include "platform/key_codes.h"
#include "platform/platform.h"
#include "save/save_file.h"
#include "temp_dir.h"

// The A key (scan code), for binding an action to a key of the test's choice.
inline constexpr int kKeyA = 0x1E;

class FrontEndFixture : public TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    restart();
  }

  // A fresh process on the first frame of the main menu.
  void restart() {
    headless::reset();
    set_run_counted(true);  // a run left unfinished by the test before held the save writes back
    gs = std::make_unique<GameState>();
    pad = 0;
    while (gs->func_state != kSceneFrontEnd) pass();
    headless::clear_draw_calls();
    headless::clear_sound_events();
  }

  // One pass with exactly these keys down (and the pad bits in `pad`).
  // Returns false once the program would end.
  bool pass(std::initializer_list<int> keys = {}) {
    uint8_t states[256] = {};
    for (int k : keys) states[k] = 1;
    headless::set_pad(pad);
    bool presented = false;
    return main_loop_pass(*gs, PassInput{states, pad}, false, &presented);
  }
  void idle(int passes) {
    for (int i = 0; i < passes; ++i) pass();
  }
  // A story run under way, past its set-up.
  void start_run() {
    StartChoice choice;
    choice.set = true;
    quick_start(*gs, choice);
    idle(3);
    ASSERT_EQ(gs->func_state, kSceneGame);
  }
  // A press, then released until the move lock is over (three passes).
  void tap(int key) {
    pass({key});
    idle(2);
  }
  // Presses spread out enough for every lock to be over before each.
  void tap_unlocked(int key, int times = 1) {
    for (int i = 0; i < times; ++i) {
      pass({key});
      idle(15);
    }
  }

  // The screen a main-menu item opens, with its decide lock already over.
  void open_from_main_menu(int item) {
    for (int i = 1; i < item; ++i) tap(key::kDown);
    tap_unlocked(key::kZ);
  }

  // Draw calls of the next pass only.
  std::vector<headless::DrawCall> draws_of_pass(std::initializer_list<int> keys = {}) {
    headless::clear_draw_calls();
    pass(keys);
    return headless::draw_calls();
  }

  static std::vector<headless::DrawCall> texts(const std::vector<headless::DrawCall>& calls) {
    std::vector<headless::DrawCall> out;
    std::copy_if(calls.begin(), calls.end(), std::back_inserter(out),
                 [](const headless::DrawCall& c) { return c.op == headless::Op::kText; });
    return out;
  }
  static const headless::DrawCall* find_text(const std::vector<headless::DrawCall>& calls, const std::string& text) {
    for (const auto& c : calls)
      if (c.op == headless::Op::kText && c.text == text) return &c;
    return nullptr;
  }
  static const headless::DrawCall* text_at(const std::vector<headless::DrawCall>& calls, double x, double y) {
    for (const auto& c : calls)
      if (c.op == headless::Op::kText && c.x == x && c.y == y) return &c;
    return nullptr;
  }
  std::vector<headless::DrawCall> draws_of_image(const std::vector<headless::DrawCall>& calls, int image) const {
    std::vector<headless::DrawCall> out;
    std::copy_if(calls.begin(), calls.end(), std::back_inserter(out),
                 [image](const headless::DrawCall& c) { return c.op != headless::Op::kText && c.image == image; });
    return out;
  }

  // How many times the menu sound in slot `slot` started since the last clear.
  int plays_of(int slot) const {
    return static_cast<int>(std::count_if(
        headless::sound_events().begin(), headless::sound_events().end(), [&](const headless::SoundEvent& e) {
          return e.op == headless::SoundOp::kPlay && e.sound == gs->assets.se[slot] && e.value == 1 && e.from_start == 1;
        }));
  }

  // Little-endian 32-bit cells written straight into a save file.
  void write_cells(const std::string& file, const std::vector<std::pair<int, int32_t>>& cells) {
    std::vector<unsigned char> bytes = bytes_of(file);
    for (const auto& [index, value] : cells) {
      if (bytes.size() < static_cast<size_t>(index + 1) * 4) bytes.resize((index + 1) * 4, 0);
      for (int b = 0; b < 4; ++b) bytes[index * 4 + b] = static_cast<unsigned char>(static_cast<uint32_t>(value) >> (8 * b));
    }
    write_bytes(file, bytes);
  }
  std::vector<int32_t> cells_of(const std::string& file) {
    const std::vector<unsigned char> bytes = bytes_of(file);
    std::vector<int32_t> cells(bytes.size() / 4);
    for (size_t i = 0; i < cells.size(); ++i)
      cells[i] = static_cast<int32_t>(bytes[4 * i] | bytes[4 * i + 1] << 8 | bytes[4 * i + 2] << 16 |
                                      static_cast<uint32_t>(bytes[4 * i + 3]) << 24);
    return cells;
  }

  std::unique_ptr<GameState> gs;
  uint32_t pad = 0;
};
