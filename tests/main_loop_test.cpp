/*
 * Checks main_loop_pass, which advances whichever scene func_state selects and reports whether the
 * pass presented a frame. The fixture passes a 256-entry key array through PassInput, with the
 * third argument set to true. Each test sets func_state, the character or keys, runs passes, and
 * then inspects GameState and the headless platform's records: presented frames, live images,
 * screenshots, draw calls and log lines.
 */
#include "app/main_loop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/game_state.h"
#include "app/ui_texts.h"
#include "platform/headless/headless.h"
#include "platform/key_codes.h"
#include "temp_dir.h"

namespace {

class MainLoopTest : public TempDirTest {
 protected:
  // The key array is read again on every pass, so a test presses or releases a key by changing
  // keys between two calls.
  bool pass(bool* presented) {
    const PassInput input{keys, 0};
    return main_loop_pass(*gs, input, true, presented);
  }
  std::unique_ptr<GameState> gs = std::make_unique<GameState>();
  uint8_t keys[256] = {};
};

TEST_F(MainLoopTest, StartUpThenLoadingThenFrontEnd) {
  bool presented = false;
  ASSERT_TRUE(pass(&presented));
  EXPECT_TRUE(presented);
  EXPECT_EQ(gs->func_state, kSceneLoading);
  // The first pass leaves the scene on loading. The 210 passes after it match the loading screen's
  // 210 frames, and all 211 passes present a frame.
  for (int i = 0; i < 210; ++i) ASSERT_TRUE(pass(&presented));
  EXPECT_EQ(gs->func_state, kSceneFrontEnd);
  EXPECT_EQ(headless::presented_frames(), 211);
}

TEST_F(MainLoopTest, GameSetUpLoadsTheGameImagesAndRunsTheFirstGameFrame) {
  bool presented = false;
  gs->func_state = kSceneGameSetUp;
  gs->character = 1;
  ASSERT_TRUE(pass(&presented));
  EXPECT_EQ(gs->func_state, kSceneGame);
  EXPECT_TRUE(presented);
  EXPECT_EQ(headless::image_path(gs->assets.img_player_sprite[14]), "GameData/img/player/dots/Rindou.png");
  // Character 1 has five portraits: slots 0 to 4 hold handles and slot 5 stays 0.
  EXPECT_EQ(gs->assets.img_player_portrait[4] > 0, true);
  EXPECT_EQ(gs->assets.img_player_portrait[5], 0);  // B has five portraits
}

// Every game start loads the set anew; the previous set is let go, so a long
// session holds one set whichever characters were played.
TEST_F(MainLoopTest, EachGameSetUpLetsThePreviousSetGo) {
  // The list holds every image handle that still has a path, sorted so that sets can be compared
  // whatever their load order. A handle that was let go reads an empty path.
  auto live_images = [] {
    std::vector<std::string> paths;
    for (int h = 1; h <= headless::loaded_image_count(); ++h)
      if (!headless::image_path(h).empty()) paths.push_back(headless::image_path(h));
    std::sort(paths.begin(), paths.end());
    return paths;
  };
  auto set_up = [&](int character) {
    bool presented;
    gs->func_state = kSceneGameSetUp;
    gs->character = character;
    pass(&presented);
    return live_images();
  };
  const std::vector<std::string> first_a = set_up(0);
  // The sprite handle is kept so it can be checked after the next set-up, where its path must read
  // empty.
  const int32_t first_sprite = gs->assets.img_player_sprite[0];
  EXPECT_EQ(set_up(0), first_a);
  EXPECT_EQ(headless::image_path(first_sprite), "") << "the first set's sprite was let go";
  const std::vector<std::string> b = set_up(1);
  EXPECT_EQ(std::count(b.begin(), b.end(), "GameData/img/player/dots/kaza.png"), 0);
  // Character 1's set holds its sprite sheet 15 times and nothing of character 0's sheet.
  // Switching back to character 0 gives exactly the first list again.
  EXPECT_EQ(std::count(b.begin(), b.end(), "GameData/img/player/dots/Rindou.png"), 15);
  EXPECT_EQ(set_up(0), first_a);
}

// The line that tells of a screenshot stays two seconds; a second press in
// that time keeps a picture without it, and the line shows again after.
TEST_F(MainLoopTest, AScreenshotSoonAfterAnotherDoesNotKeepItsLine) {
  bool presented = false;
  // Those 212 passes are startup, 210 loading frames and one front-end pass, so F12 is pressed on
  // the front end.
  for (int i = 0; i < 212; ++i) ASSERT_TRUE(pass(&presented));
  const std::string saved = ui_text(kLanguageJapanese, UiText::kScreenshotSaved);
  const auto line_drawn = [&] {
    return std::any_of(headless::draw_calls().begin(), headless::draw_calls().end(),
                       [&](const headless::DrawCall& c) { return c.text.starts_with(saved); });
  };
  for (int shot = 1; shot <= 2; ++shot) {
    keys[key::kF12] = 1;
    headless::clear_draw_calls();
    ASSERT_TRUE(pass(&presented));
    keys[key::kF12] = 0;
    EXPECT_EQ(headless::screenshots().size(), static_cast<size_t>(shot));
    // The line is absent on the pass that takes a picture. The second press comes 32 passes after
    // the first, inside the two seconds, so its picture also lacks the line; 31 passes later the
    // line is drawn again.
    EXPECT_FALSE(line_drawn()) << "screenshot " << shot;
    for (int i = 0; i < 30; ++i) ASSERT_TRUE(pass(&presented));
    headless::clear_draw_calls();
    ASSERT_TRUE(pass(&presented));
    EXPECT_TRUE(line_drawn()) << "after screenshot " << shot;
  }
}

TEST_F(MainLoopTest, UnknownStateLogsOneLinePerPass) {
  // State 9 matches no scene: each pass still returns true and writes exactly one log line.
  gs->func_state = 9;
  bool presented;
  EXPECT_TRUE(pass(&presented));
  EXPECT_TRUE(pass(&presented));
  ASSERT_EQ(headless::log_lines().size(), 2u);
  EXPECT_EQ(headless::log_lines()[0], "不明なfunc_state\n");
}

TEST_F(MainLoopTest, HoldCountersKeepCountingAcrossScenes) {
  keys[key::kZ] = 1;
  bool presented;
  for (int i = 0; i < 5; ++i) pass(&presented);
  // Z, held through the startup pass into loading, counts 5 on the shot button; the change of
  // scene does not restart the hold.
  EXPECT_EQ(button_hold(gs->input, gs->input.btn_shot), 5);
}

}  // namespace
