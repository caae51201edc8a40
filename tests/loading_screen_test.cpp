/*
 * Checks that start_up_loads and then one loading_screen_frame call per frame take the game from
 * startup, through a timed loading screen, into the front end. SetUp runs the startup loads once,
 * so each test's first frame call is frame 1. The tests check which asset groups exist by which
 * frame, where the sound volumes come from, what the screen draws, and that failed loads leave
 * handles empty without stopping the sequence. Every check reads the headless platform's records
 * of image paths, sound paths, volumes and draw calls.
 */
#include "app/loading_screen.h"

#include <gtest/gtest.h>

#include "app/game_state.h"
#include "app/main_loop.h"
#include "save/save_layout.h"
#include "temp_dir.h"

namespace {

class LoadingScreenTest : public TempDirTest {
 protected:
  // Each test gets a fresh GameState that has already had its startup loads, so no state carries
  // over from another test.
  void SetUp() override {
    TempDirTest::SetUp();
    gs = std::make_unique<GameState>();
    start_up_loads(*gs);
  }
  std::unique_ptr<GameState> gs;
};

TEST_F(LoadingScreenTest, StartUpLoadsTheLoadingImagesAndThePadConfig) {
  EXPECT_EQ(gs->func_state, kSceneLoading);
  EXPECT_EQ(headless::image_path(gs->assets.img_load_back), "GameData/img/back/title/LoadBack.png");
  EXPECT_EQ(headless::image_path(gs->assets.img_state[1]), "GameData/img/system/others/state.png");
  // Startup writes the 24-byte pad config but not the config file; that file is written on frame
  // 40, at 16 bytes.
  EXPECT_EQ(bytes_of(kPadConfigFile).size(), 24u);
  EXPECT_FALSE(std::filesystem::exists(kConfigFile));
}

TEST_F(LoadingScreenTest, LoadsEachAssetGroupOnItsFrame) {
  for (int t = 1; t <= 39; ++t) loading_screen_frame(*gs);
  // An unloaded image handle reads -1 here, while an unloaded sound or font reads 0.
  EXPECT_EQ(gs->assets.img_title_logo, -1);
  loading_screen_frame(*gs);  // frame 40
  EXPECT_NE(gs->assets.img_title_logo, -1);
  EXPECT_EQ(bytes_of(kConfigFile).size(), 16u);
  for (int t = 41; t <= 99; ++t) loading_screen_frame(*gs);
  EXPECT_EQ(gs->assets.bgm[1], 0);
  loading_screen_frame(*gs);  // frame 100
  EXPECT_EQ(headless::sound_path(gs->assets.bgm[1]), "GameData/music/bgm01.ogg");
  EXPECT_EQ(headless::sound_volume(gs->assets.bgm[1]), 255);
  for (int t = 101; t <= 170; ++t) loading_screen_frame(*gs);
  EXPECT_EQ(headless::sound_path(gs->assets.se[se_kinoko]), "GameData/se/others/kinoko.wav");
  // After frame 170 the effect slots are loaded but slot 37 stays 0, and the fonts still wait for
  // frame 210.
  EXPECT_EQ(gs->assets.se[37], 0);
  EXPECT_EQ(gs->assets.font[0], 0);
  for (int t = 171; t <= 209; ++t) loading_screen_frame(*gs);
  EXPECT_EQ(gs->func_state, kSceneLoading);
  loading_screen_frame(*gs);  // frame 210
  EXPECT_NE(gs->assets.font[19], 0);
  // On frame 210 the fonts load and the scene moves to the front end on menu screen 1, with the
  // load timer and the fade both reset to 0.
  EXPECT_EQ(gs->func_state, kSceneFrontEnd);
  EXPECT_EQ(gs->menu.menu_screen, 1);
  EXPECT_EQ(gs->load_timer, 0);
  EXPECT_EQ(gs->fade_level, 0);
}

TEST_F(LoadingScreenTest, VolumesComeFromTheConfigFile) {
  write_bytes(kConfigFile, {});
  // Two doubles fill the 16 bytes: music volume first, then effect volume. The read-back volumes
  // are 242 and 12, so the fractions are dropped.
  const double volumes[2] = {242.25, 12.75};
  write_bytes(kConfigFile, std::vector<unsigned char>(reinterpret_cast<const unsigned char*>(volumes),
                                                      reinterpret_cast<const unsigned char*>(volumes) + 16));
  for (int t = 1; t <= 170; ++t) loading_screen_frame(*gs);
  for (int slot : {bgm_battle, bgm_title, bgm_game_over})
    EXPECT_EQ(headless::sound_volume(gs->assets.bgm[slot]), 242) << "music slot " << slot;
  EXPECT_EQ(headless::sound_volume(gs->assets.se[se_choose]), 12);
}

TEST_F(LoadingScreenTest, FadesInAndBlinksTheLabels) {
  std::vector<int> fade_opacity, label_opacity;
  for (int t = 1; t <= 60; ++t) {
    headless::clear_draw_calls();
    loading_screen_frame(*gs);
    for (const auto& c : headless::draw_calls()) {
      // The loop records the opacity of the black fade and of the first state label on every
      // frame, and the label's rectangle must be the same on each of them.
      if (c.image == gs->assets.img_fade_black) fade_opacity.push_back(c.blend_param);
      if (c.image == gs->assets.img_state[0]) {
        label_opacity.push_back(c.blend_param);
        EXPECT_EQ(c.x, 427);
        EXPECT_EQ(c.y, 381);
        EXPECT_EQ(c.x2, 550);
        EXPECT_EQ(c.y2, 410);
      }
    }
  }
  // The black fade is drawn only on frames 1 to 29, falling 8 a frame from 255, so frame 29 draws
  // 255 - 8 * 28 = 31.
  ASSERT_EQ(fade_opacity.size(), 29u);  // frames 1..29
  EXPECT_EQ(fade_opacity.front(), 255);
  EXPECT_EQ(fade_opacity.back(), 255 - 8 * 28);
  // 0, 9, ..., 252, then 255 (clamped 261), then falling from 252.
  EXPECT_EQ(label_opacity[0], 0);
  EXPECT_EQ(label_opacity[28], 252);
  EXPECT_EQ(label_opacity[29], 255);
  EXPECT_EQ(label_opacity[30], 252);
}

TEST_F(LoadingScreenTest, MissingAssetsDrawNothingAndTheGameGoesOn) {
  // Every load under GameData fails, so the handles stay empty. The loading screen still reaches
  // the front end on frame 210, and it issues no draw call with a missing image.
  headless::fail_loads_with_prefix("GameData/");
  GameState fresh;
  start_up_loads(fresh);
  EXPECT_EQ(fresh.assets.img_load_back, -1);
  headless::clear_draw_calls();
  for (int t = 1; t <= 210; ++t) loading_screen_frame(fresh);
  EXPECT_EQ(fresh.func_state, kSceneFrontEnd);
  EXPECT_TRUE(headless::draw_calls().empty());
}

}  // namespace
