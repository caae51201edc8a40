// The guide to how to play: its pages after the controls page, and each
// page's demo, the real game playing a script on a state of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>

#include "app/state_check.h"
#include "front_end_fixture.h"
#include "frontend/guide_demo.h"
#include "save/save_file.h"

namespace {

namespace fs = std::filesystem;

// Fixture for the guide pages, driven through the front end by key taps and passes, with the game
// data reachable from the working directory.
class GuideTest : public FrontEndFixture {
protected:
  void SetUp() override {
    FrontEndFixture::SetUp();
    // The demos run the real game, so they need its data; the link lands under the ./GameData
    // prefix that files_here leaves out.
    fs::create_directory_symlink(YOSE_GAMEDATA, "GameData");
  }
  // F1 always opens on page 0, the controls page, and each Right moves one page on, so page n
  // takes n taps of Right.
  void open_page(int page) {
    tap(key::kF1);
    for (int i = 0; i < page; ++i)
      tap(key::kRight);
    ASSERT_EQ(gs->controls.guide_page, page);
  }
  // Every file beside the saves, with its bytes: what a demo must not touch.
  static std::map<std::string, std::vector<unsigned char>> files_here() {
    std::map<std::string, std::vector<unsigned char>> files;
    // Directories and other non-regular entries are kept with no bytes, so an entry appearing or
    // vanishing still changes the map.
    for (const auto &e : fs::recursive_directory_iterator(".")) {
      if (e.path().string().starts_with("./GameData"))
        continue;
      files[e.path().string()] = e.is_regular_file()
                                     ? bytes_of(e.path().string())
                                     : std::vector<unsigned char>{};
    }
    return files;
  }
};

TEST_F(GuideTest, LeftAndRightTurnFromTheControlsPageThroughTheGuideAndRound) {
  tap(key::kF1);
  ASSERT_EQ(gs->controls.page, kControlsShown);
  EXPECT_EQ(gs->controls.guide_page, 0);
  tap(key::kRight);
  EXPECT_EQ(gs->controls.guide_page, 1);
  idle(30);
  EXPECT_EQ(gs->controls.guide_demo_frame, 33)
      << "the demo plays a frame a pass";
  tap(key::kRight);
  EXPECT_EQ(gs->controls.guide_page, 2);
  EXPECT_EQ(gs->controls.guide_demo_frame, 3)
      << "a new page's demo starts from its beginning";
  // From page 2: 1, then 0 (controls), then round to the last page, 8.
  tap(key::kLeft);
  tap(key::kLeft);
  tap(key::kLeft);
  EXPECT_EQ(gs->controls.guide_page, 8)
      << "left from the controls page goes round to the last page";
  // Escape puts the guide back on page 0 at once, but the page only reads as closed a few passes
  // later.
  tap(key::kEscape);
  EXPECT_EQ(gs->controls.guide_page, 0);
  idle(3);
  EXPECT_EQ(gs->controls.page, kControlsClosed);
  tap(key::kF1);
  EXPECT_EQ(gs->controls.guide_page, 0)
      << "it opens on the controls page again";
}

// Each demo shows what its page says, and plays the same every time round.
TEST_F(GuideTest, EachDemoShowsWhatItsPageTellsOf) {
  const struct {
    int page;
    const char *what;
    std::function<bool(const GameState &start, const GameState &now)> shown;
  } cases[] = {
      {1, "focus, moving",
       [](const GameState &, const GameState &d) {
         return d.slow_mode == 1 && d.player_x < 150;
       }},
      {2, "Wit rising from nothing while shooting",
       [](const GameState &s, const GameState &d) {
         return s.power == 0.0 && d.power >= 2.0 && d.shot_count > 0;
       }},
      {3, "each kind of item drawn in",
       [](const GameState &s, const GameState &d) {
         return d.lives > s.lives && d.bombs > s.bombs && d.power == 4.0 &&
                d.score > 0 && d.item_count == 0;
       }},
      {4, "grazing",
       [](const GameState &, const GameState &d) {
         return d.graze >= 20 && d.point_value >= 10400;
       }},
      {5, "a Zinger clearing a wave",
       [](const GameState &s, const GameState &d) {
         return d.bombs < s.bombs && d.bomb_active == 1 && d.bullet_count < 20;
       }},
      {6, "the last cushion lost",
       [](const GameState &, const GameState &d) { return d.game_over == 1; }},
      {7, "a card captured: its bonus of millions won",
       [](const GameState &s, const GameState &d) {
         return d.score - s.score > 1000000;
       }},
      {8, "a card rehearsed",
       [](const GameState &, const GameState &d) {
         return d.practice_mode == 1 && d.bullet_count > 0 && d.shot_count > 0;
       }},
  };
  for (const auto &c : cases) {
    restart();
    open_page(c.page);
    const GameState *demo = guide_demo_state();
    ASSERT_NE(demo, nullptr) << c.page;
    // A copy of the demo's state just after the page opens, so that each check can compare against
    // how the demo began.
    const std::unique_ptr<GameState> start = std::make_unique<GameState>(*demo);
    bool shown = false;
    int32_t length = 0;
    uint64_t checks[2] = {};
    // Each round runs passes until the demo frame comes back to 1, that is until the demo
    // restarts: round 0 finishes the first play, round 1 plays it once more in full.
    for (int round = 0; round < 2; ++round) {
      do {
        pass();
        // Latched: the page's condition need hold on one pass only.
        shown = shown || c.shown(*start, *guide_demo_state());
        // A fingerprint at the same frame in both plays; equal values show the demo replays
        // identically.
        if (gs->controls.guide_demo_frame == 200)
          checks[round] = state_check(*guide_demo_state());
        length = std::max(length, gs->controls.guide_demo_frame);
      } while (gs->controls.guide_demo_frame != 1);
    }
    EXPECT_TRUE(shown) << "page " << c.page << ": " << c.what;
    EXPECT_EQ(checks[0], checks[1])
        << "page " << c.page << " plays the same every time";
    EXPECT_GT(length, 300) << c.page;
  }
}

// Over a paused run the demos leave the run, the session's random numbers
// and every file beside the saves exactly as the controls page alone does.
TEST_F(GuideTest, ADemoTouchesNeitherTheRunNorTheFilesNorTheRandomNumbers) {
  // Run twice: with turning, Right goes through every page and lets each demo play 400 passes;
  // without, A leaves the controls page alone. Both must end in the same run state and random
  // number state.
  const auto paused_run_with_the_page_open = [&](bool turning) {
    restart();
    // Seeded before the run starts so both calls begin from the same random numbers.
    sys_srand(38); // both runs from the same session seed
    start_run();
    idle(30);
    pass({key::kEscape});
    idle(5);
    EXPECT_EQ(gs->paused, 1);
    const auto files = files_here();
    EXPECT_TRUE(files.count("./Score.svd"));
    tap(key::kF1);
    // The A key does nothing on the controls page.
    for (int page = 0; page <= kGuidePages; ++page) {
      tap(turning ? key::kRight : kKeyA);
      idle(400);
    }
    EXPECT_EQ(gs->controls.guide_page, 0);
    tap(key::kEscape);
    idle(5);
    EXPECT_EQ(gs->controls.page, kControlsClosed);
    // Compared with the listing taken before the guide opened, bytes included.
    EXPECT_EQ(files_here(), files);
    EXPECT_TRUE(save_writes_enabled());
    return std::make_pair(state_check(*gs), sys_rand_fingerprint());
  };
  EXPECT_EQ(paused_run_with_the_page_open(true),
            paused_run_with_the_page_open(false));
}

// A bad demo script fails with the file, the line and what the line needs.
TEST(GuideDemoScript, ABadLineIsNamed) {
  const struct {
    const char *text;
    const char *error;
  } cases[] = {
      {"run practice:18:1:0\nlength 0\n",
       "d.txt:2: 'length' needs a number from 1 to 36000"},
      {"run nothing\n",
       "d.txt:1: needs story:D:C[:N] or practice:A:D:C, not 'nothing'"},
      {"items 6 3\n",
       "d.txt:1: 'items' needs a kind (0..5) and a count (0..40)"},
      {"0 shot\n0 bomb\n", "d.txt:2: frame 0 does not come after frame 0"},
      {"0 screenshot\n", "d.txt:1: unknown button 'screenshot' (known: up down "
                         "left right shot bomb slow skip pause)"},
  };
  for (const auto &c : cases) {
    GuideDemoScript script;
    std::string error;
    EXPECT_FALSE(parse_guide_demo(c.text, "d.txt", script, error)) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
  GuideDemoScript script;
  std::string error;
  // From story:2:1:17 the test expects character 1 and first attack 17; each items line adds one
  // item, hp takes 10 as its frame, and the single button line makes one entry.
  ASSERT_TRUE(parse_guide_demo(
      "run story:2:1:17\nseed 9\nitems 0 4\nitems 5 1\nhp 10 20\n5 left shot\n",
      "d.txt", script, error))
      << error;
  EXPECT_EQ(script.run.story_first_attack, 17);
  EXPECT_EQ(script.run.character, 1);
  EXPECT_EQ(script.items.size(), 2u);
  EXPECT_EQ(script.hp_frame, 10);
  EXPECT_EQ(script.buttons.entries.size(), 1u);
}

} // namespace
