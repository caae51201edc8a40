// The strip of where a run went wrong, on the game-over page and on the
// results of a clear: a box per attack in the order the run meets them,
// each lost cushion a full-height red mark and each bomb a half-height blue
// one, at its second of its attack.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/practice_texts.h"
#include "boss/attack_table.h"
#include "front_end_fixture.h"
#include "frontend/screens.h"
#include "save/records.h"

namespace {

struct StripDraws {
  std::vector<headless::DrawCall> attacks;  // their outlines, left to right
  std::vector<headless::DrawCall> marks;    // in the order drawn
};

StripDraws strip_draws(const std::vector<headless::DrawCall> &calls) {
  const uint32_t outline = gfx_rgb(150, 150, 170), fall = gfx_rgb(255, 70, 70), bomb = gfx_rgb(120, 170, 255);
  StripDraws s;
  for (const auto &c : calls) {
    if (c.op != headless::Op::kBox) continue;
    if (c.filled == 0 && c.colour == outline) s.attacks.push_back(c);
    if (c.filled == 1 && (c.colour == fall || c.colour == bomb)) s.marks.push_back(c);
  }
  std::sort(s.attacks.begin(), s.attacks.end(), [](const auto &a, const auto &b) { return a.x < b.x; });
  return s;
}

class RunStripTest : public FrontEndFixture {
 protected:
  // The strip drawn on the next pass shows every mark of the run where it
  // happened.
  void expect_strip_shows_the_run(int attacks) {
    const auto calls = draws_of_pass();
    EXPECT_NE(find_text(calls, practice_text(*gs, PracticeText::kFallsHeading)), nullptr);
    const StripDraws strip = strip_draws(calls);
    ASSERT_EQ(strip.attacks.size(), static_cast<size_t>(attacks));
    const RunLog &log = gs->run_log;
    ASSERT_EQ(strip.marks.size(), static_cast<size_t>(log.count));
    const bool practice = gs->practice_mode == 1;
    for (int i = 0; i < log.count; ++i) {
      const RunMark &m = log.marks[i];
      SCOPED_TRACE("mark " + std::to_string(i) + " of attack " + std::to_string(m.attack));
      // The story meets attack 18 first: it is leftmost.
      const auto &box = strip.attacks[practice ? 0 : 18 - m.attack];
      const auto &mark = strip.marks[i];
      EXPECT_GE(mark.x, box.x);
      EXPECT_LE(mark.x2, box.x2);
      const double share = m.tenths / (10.0 * attack_seconds(m.attack, gs->character, practice));
      EXPECT_NEAR(mark.x, box.x + share * (box.x2 - box.x), 3);
      EXPECT_EQ(mark.colour, m.bomb ? gfx_rgb(120, 170, 255) : gfx_rgb(255, 70, 70));
      EXPECT_EQ(mark.y2 < box.y2, m.bomb == 1) << "a bomb's mark is the shorter";
    }
  }
  // Bomb pressed every other pass from pass 300 (once the player plays)
  // until one bomb went off.
  bool bombing(int passes) const {
    const RunLog &log = gs->run_log;
    return passes >= 300 && passes % 2 == 0 && gs->catching_up == 0 &&
           std::none_of(log.marks, log.marks + log.count, [](const RunMark &m) { return m.bomb == 1; });
  }
  // Held at the bottom, one bomb, until the run is lost.
  void play_until_lost() {
    for (int passes = 0; gs->game_over == 0; ++passes) {
      ASSERT_LT(passes, 60 * 300);
      pass(bombing(passes) ? std::initializer_list<int>{key::kDown, key::kX} : std::initializer_list<int>{key::kDown});
    }
    idle(3);
  }
};

TEST_F(RunStripTest, TheGameOverPageShowsWhereEachCushionAndBombWent) {
  const struct {
    const char *start;
    PracticeSetup setup;
    int attacks;
  } cases[] = {
      {"story:4:0:18", {}, 18},
      {"story:4:1:16", {}, 18},  // begun later: the marks still sit in their attacks' places
      {"practice:17:4:0", {.from_second = 20, .lives = 3, .bombs = 1}, 1},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.start);
    restart();
    StartChoice choice;
    ASSERT_EQ(read_start(c.start, choice), "");
    choice.setup = c.setup;
    quick_start(*gs, choice);
    play_until_lost();
    int falls = 0;
    for (int i = 0; i < gs->run_log.count; ++i) falls += gs->run_log.marks[i].bomb == 0;
    EXPECT_GE(falls, 2);
    EXPECT_EQ(gs->run_log.count, falls + 1) << "and the bomb";
    expect_strip_shows_the_run(c.attacks);
  }
}

// A cleared story run, unharmed, that bombed: the results show its bombs.
TEST_F(RunStripTest, TheResultsShowTheBombsOfACleanClear) {
  StartChoice choice;
  ASSERT_EQ(read_start("story:1:0:1", choice), "");
  quick_start(*gs, choice);
  gs->automation.invincible = 1;
  idle(3);
  for (int passes = 0; gs->func_state == kSceneGame; ++passes) {
    ASSERT_LT(passes, 60 * 200);
    pass(bombing(passes) ? std::initializer_list<int>{key::kZ, key::kX} : std::initializer_list<int>{key::kZ});
  }
  ASSERT_EQ(gs->menu.menu_screen, kMenuResults);
  ASSERT_EQ(gs->run_log.count, 1);
  expect_strip_shows_the_run(18);
}

}  // namespace
