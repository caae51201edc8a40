// The front-end frame, the title overlay and the main menu.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "frontend/front_end.h"
#include "frontend/screens.h"
#include "front_end_fixture.h"
#include "save/save_layout.h"
#include "shooter/run.h"

namespace {

using headless::DrawCall;

class MainMenuTest : public FrontEndFixture {};

// The menu has six items numbered from 1, so Up on item 1 wraps to 6 and Down on item 6 wraps to
// 1. Each tap is one pass with the key down and two idle passes, which is just long enough for the
// move lock to end before the next case.
TEST_F(MainMenuTest, CursorWrapsAroundWithAChooseSoundPerMove) {
  const struct {
    int start, key, expected;
  } cases[] = {
      {1, key::kUp, 6}, {6, key::kDown, 1}, {1, key::kDown, 2}, {3, key::kUp, 2}, {6, key::kUp, 5},
  };
  for (const auto& c : cases) {
    // The cursor is set directly, so each case starts where its row says and not where the
    // previous case left it.
    gs->menu.cursor = c.start;
    // Cleared so that plays_of counts only the sounds of this one tap.
    headless::clear_sound_events();
    tap(c.key);
    EXPECT_EQ(gs->menu.cursor, c.expected) << c.start;
    EXPECT_EQ(plays_of(se_choose), 1);
    EXPECT_EQ(plays_of(se_decide), 0);
  }
}

// The Up press wraps the cursor from 1 to 6. A Down k passes later is ignored while k is 1 or 2,
// leaving 6 with one choose sound. From k = 3 it moves the cursor back to 1 and plays a second
// choose sound.
TEST_F(MainMenuTest, MoveLockSwallowsAPressWithinThreeFrames) {
  // Up, then down k frames later: only the first three frames are locked.
  for (int k : {1, 2, 3, 4}) {
    // restart puts the cursor back on item 1 and clears the recorded sounds, so every k starts
    // from the same state.
    restart();
    pass({key::kUp});
    idle(k - 1);
    pass({key::kDown});
    EXPECT_EQ(gs->menu.cursor, k < 3 ? 6 : 1) << k;
    EXPECT_EQ(plays_of(se_choose), k < 3 ? 1 : 2) << k;
  }
}

// After restart the cursor is on item 1, so Z opens screen 2. An X k passes after the decide does
// nothing up to k = 14. At k = 15 it returns to screen 1 and plays the cancel sound once.
TEST_F(MainMenuTest, ADecideMakesTheNextScreenDeafFor14Frames) {
  for (int k = 1; k <= 16; ++k) {
    restart();
    pass({key::kZ});
    ASSERT_EQ(gs->menu.menu_screen, 2);
    idle(k - 1);
    pass({key::kX});  // k frames after the decide
    EXPECT_EQ(gs->menu.menu_screen, k < 15 ? 2 : 1) << k;
    EXPECT_EQ(plays_of(se_cancel), k < 15 ? 0 : 1) << k;
  }
}

TEST_F(MainMenuTest, ShotHeldThroughTheLoadingScreenNeedsAFreshPress) {
  // This rebuilds the state the way restart does, but with Z held on every pass of the loading
  // screen.
  headless::reset();
  gs = std::make_unique<GameState>();
  while (gs->func_state != kSceneFrontEnd) pass({key::kZ});
  // Twenty more passes with Z still held must not decide, because the decide reacts to a new press
  // and not to a held key.
  for (int i = 0; i < 20; ++i) pass({key::kZ});
  EXPECT_EQ(gs->menu.menu_screen, 1);
  // One pass with Z released, so that the next Z counts as a new press.
  pass();
  pass({key::kZ});
  EXPECT_EQ(gs->menu.menu_screen, 2);
}

// Each row gives a main-menu item, the screen it opens and the title_slide it sets; only item 1
// starts the overlay sliding. Whatever the item, the decide frame resets the cursor to 1, sets
// decide_lock to 1 and creates the record files.
TEST_F(MainMenuTest, EveryChoiceCreatesTheRecordFilesAndOpensItsScreen) {
  const struct {
    int item, screen, title_slide;
  } cases[] = {{1, 2, 1}, {2, 8, 0}, {3, 3, 0}, {4, 9, 0}, {5, 4, 0}, {6, 5, 0}};
  for (const auto& c : cases) {
    // The working folder is emptied so that any record file found afterwards was made by this
    // decide.
    for (const auto& f : std::filesystem::directory_iterator(".")) std::filesystem::remove(f.path());
    restart();
    // Reaching the main menu must not create the score file by itself.
    ASSERT_FALSE(std::filesystem::exists(kScoreFile));
    for (int i = 1; i < c.item; ++i) tap(key::kDown);
    headless::clear_sound_events();
    // A single pass rather than tap, so the state is checked on the decide frame itself.
    pass({key::kZ});
    EXPECT_EQ(gs->menu.menu_screen, c.screen) << c.item;
    EXPECT_EQ(gs->menu.title_slide, c.title_slide) << c.item;
    EXPECT_EQ(gs->menu.cursor, 1);
    EXPECT_EQ(gs->menu.decide_lock, 1);
    EXPECT_EQ(plays_of(se_decide), 1);
    for (const char* empty : {kScoreFile, kFlagsFile, kSpellPracticeFile}) {
      EXPECT_TRUE(std::filesystem::exists(empty)) << empty;
      EXPECT_EQ(bytes_of(empty).size(), 0u) << empty;
    }
    // The spells file is created as 40 zero bytes, which is ten 32-bit cells; the other three
    // files are created empty.
    EXPECT_EQ(bytes_of(kSpellsFile), std::vector<unsigned char>(40, 0)) << c.item;
  }
}

TEST_F(MainMenuTest, ExistingRecordFilesAreLeftAlone) {
  // write_cells pads the missing cells 0 to 2 with zeros, so this file holds four cells.
  write_cells(kSpellsFile, {{3, 7}});
  write_cells(kScoreFile, {{0, 1234}});
  open_from_main_menu(3);
  EXPECT_EQ(cells_of(kSpellsFile), (std::vector<int32_t>{0, 0, 0, 7}));
  EXPECT_EQ(cells_of(kScoreFile), (std::vector<int32_t>{1234}));
  // The score cell is left as written and is also the value found in save.score_table after the
  // screen opens.
  EXPECT_EQ(gs->save.score_table[0], 1234);
}

// With the cursor on 3, only the third entry (index 2) is drawn white on a darker orange edge; the
// others are grey. The entries stand 30 pixels apart from y 240, so the sixth is at y 390.
TEST_F(MainMenuTest, ItemsAreDrawnWithTheCursorItemHighlighted) {
  gs->menu.cursor = 3;
  const auto calls = draws_of_pass();
  const char* items[6] = {"放送開始", "演題練習", "成績確認", "記録再生", "設定変更", "放送終了"};
  for (int i = 0; i < 6; ++i) {
    const DrawCall* c = find_text(calls, items[i]);
    ASSERT_NE(c, nullptr) << items[i];
    EXPECT_EQ(c->x, 400);
    EXPECT_EQ(c->y, 240 + 30 * i);
    EXPECT_EQ(c->image, gs->assets.font[1]);
    EXPECT_EQ(c->colour, i == 2 ? gfx_rgb(255, 255, 255) : gfx_rgb(128, 128, 128));
    EXPECT_EQ(c->edge_colour, i == 2 ? gfx_rgb(128, 64, 0) : gfx_rgb(64, 32, 0));
  }
  const auto logo = draws_of_image(calls, gs->assets.img_title_logo);
  ASSERT_EQ(logo.size(), 1u);
  EXPECT_EQ(logo[0].x, 148);
  EXPECT_EQ(logo[0].y, 50);
}

class FrontEndTest : public FrontEndFixture {};

// The first call stretches backdrop image 1 over the whole 640 by 480 screen, filtered and opaque.
// The overlay, image 0, comes second, drawn transparent and unfiltered. The logo comes third.
TEST_F(FrontEndTest, BackdropThenOverlayThenScreen) {
  const auto calls = draws_of_pass();
  ASSERT_GE(calls.size(), 3u);
  EXPECT_EQ(calls[0].op, headless::Op::kDrawStretched);
  EXPECT_EQ(calls[0].image, gs->assets.img_title_back[1]);
  EXPECT_EQ(calls[0].x2, 640);
  EXPECT_EQ(calls[0].y2, 480);
  EXPECT_EQ(calls[0].filter, 1);
  EXPECT_EQ(calls[0].transparent, 0);
  EXPECT_EQ(calls[1].image, gs->assets.img_title_back[0]);
  EXPECT_EQ(calls[1].transparent, 1);
  EXPECT_EQ(calls[1].filter, 0);
  EXPECT_EQ(calls[2].image, gs->assets.img_title_logo);
}

TEST_F(FrontEndTest, MainMenuFadesInFromBlackOver29Frames) {
  std::vector<int> opacities;
  for (int i = 0; i < 40; ++i) {
    // draws_of_pass clears the recorded calls first, so each pass adds only its own fade draws.
    for (const auto& c : draws_of_image(draws_of_pass(), gs->assets.img_fade_black)) {
      EXPECT_EQ(c.blend, kBlendAlpha);
      opacities.push_back(c.blend_param);
    }
  }
  // The black cover is drawn on 29 passes, its opacity falling 8 per pass from 255 to 31. It is
  // not drawn on any of the remaining 11 passes.
  ASSERT_EQ(opacities.size(), 29u);
  EXPECT_EQ(opacities.front(), 255);
  EXPECT_EQ(opacities[1], 247);
  EXPECT_EQ(opacities.back(), 255 - 8 * 28);
  EXPECT_EQ(gs->load_timer, 30);
  EXPECT_EQ(gs->fade_level, 0);
}

TEST_F(FrontEndTest, QuittingFadesToBlackThenEndsTheProgram) {
  // The 29-pass fade-in must be over first, or its black draws would mix with those of the quit
  // fade.
  idle(30);  // past the fade-in
  gs->menu.cursor = 6;
  pass({key::kZ});
  ASSERT_EQ(gs->menu.menu_screen, 5);
  // The files are counted after the decide, which has already created the record files; the fade
  // and the quit must add no more.
  const auto files_before = std::distance(std::filesystem::directory_iterator("."), {});
  std::vector<int> opacities;
  int passes = 0;
  bool running = true;
  // The cap of 100 passes makes a fade that never ends fail the test instead of hanging it.
  while (running && passes < 100) {
    headless::clear_draw_calls();
    running = pass({key::kZ, key::kDown});  // no input is read any more
    ++passes;
    for (const auto& c : draws_of_image(headless::draw_calls(), gs->assets.img_fade_black))
      opacities.push_back(c.blend_param);
  }
  EXPECT_FALSE(running);
  EXPECT_EQ(gs->func_state, kSceneQuit);
  // The opacity climbs 8 per pass, so 31 draws run from 0 to 8 × 30 = 240.
  EXPECT_EQ(passes, 32);  // 31 frames of fade (the first fade of the process), then the quit
  ASSERT_EQ(opacities.size(), 31u);
  EXPECT_EQ(opacities.front(), 0);
  EXPECT_EQ(opacities.back(), 240);
  EXPECT_EQ(gs->menu.transition_frames, 1);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), files_before);
}

TEST_F(FrontEndTest, StartingAGameFadesThenHandsOverToGameSetUp) {
  // front_end_frame is called directly, without the main loop. Because transition_frames is
  // already 1, the hand-over must come on the 31st call, one fade frame fewer than in the quit
  // test.
  gs->menu.menu_screen = 7;
  gs->menu.transition_frames = 1;  // a fade has run before
  gs->fade_level = 0;
  // Non-zero values, so that the reset of load_timer and music_faded at hand-over can be seen.
  gs->load_timer = 12;
  gs->music_faded = 1;
  for (int i = 0; i < 30; ++i) {
    front_end_frame(*gs);
    ASSERT_EQ(gs->func_state, kSceneFrontEnd) << i;
  }
  front_end_frame(*gs);
  EXPECT_EQ(gs->func_state, kSceneGameSetUp);
  EXPECT_EQ(gs->load_timer, 0);
  EXPECT_EQ(gs->music_faded, 0);
  EXPECT_EQ(gs->fade_level, 0);
  EXPECT_EQ(gs->menu.transition_frames, 1);
}

// The title theme starts looped from its beginning when the front end shows
// after loading, plays on under the menus, ends as a run is set up, and
// starts afresh when the run returns to the title.
TEST_F(FrontEndTest, TitleThemePlaysUnderTheMenusBetweenRuns) {
  const int title = gs->assets.bgm[bgm_title];
  ASSERT_EQ(headless::sound_path(title), "GameData/music/title.ogg");
  // This counts only starts of the title theme that loop and play from the beginning, among the
  // sound events recorded since the last clear.
  auto starts = [&] {
    return std::count_if(headless::sound_events().begin(), headless::sound_events().end(),
                         [&](const headless::SoundEvent& e) {
                           return e.op == headless::SoundOp::kPlay && e.sound == title &&
                                  e.value == kPlayLoop && e.from_start == 1;
                         });
  };
  // restart cleared the sound events once the front end was reached, so the theme's start is
  // recorded on this first pass.
  pass();
  EXPECT_EQ(starts(), 1);
  open_from_main_menu(3);
  idle(100);
  EXPECT_EQ(starts(), 1) << "started once, not again every frame";
  EXPECT_EQ(snd_is_playing(title), 1);

  // The starting screen is forced, and passes run until the game scene is reached.
  gs->menu.menu_screen = kMenuStarting;
  while (gs->func_state != kSceneGame) pass();
  EXPECT_EQ(snd_is_playing(title), 0) << "the run's set-up stops all music";

  // Cleared so that the count below sees only the start made after returning to the title.
  headless::clear_sound_events();
  return_to_title(*gs);
  pass();
  EXPECT_EQ(starts(), 1);
  EXPECT_EQ(snd_is_playing(title), 1);
}

class TitleSlideTest : public FrontEndFixture {
 protected:
  // Where the overlay was drawn this pass; nullopt when it was not.
  std::optional<double> overlay_y(std::initializer_list<int> keys = {}) {
    // The overlay is image 0 of the title backdrop pair; when it is drawn, it must appear once, at
    // x 0.
    const auto calls = draws_of_image(draws_of_pass(keys), gs->assets.img_title_back[0]);
    if (calls.empty()) return std::nullopt;
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].x, 0);
    return calls[0].y;
  }
};

// On the decide pass the overlay is still drawn at 0. It then rises 16 pixels a pass for 29
// passes, to −464, and is no longer drawn once title_slide reaches 3. A cancel draws it at −480
// and brings it down 16 a pass until title_slide is 0 and it is back at 0.
TEST_F(TitleSlideTest, LeavesUpwardOnStartAndComesBackOnCancel) {
  EXPECT_EQ(overlay_y({key::kZ}), 0.0);  // the decide frame already slides
  EXPECT_EQ(gs->menu.title_slide, 1);
  for (int i = 1; i < 30; ++i) EXPECT_EQ(overlay_y(), -16.0 * i) << i;
  EXPECT_EQ(gs->menu.title_slide, 3);
  EXPECT_EQ(gs->menu.title_slide_offset, 0);
  EXPECT_EQ(overlay_y(), std::nullopt);

  EXPECT_EQ(overlay_y({key::kX}), -480.0);
  EXPECT_EQ(gs->menu.menu_screen, 1);
  for (int i = 1; i < 30; ++i) EXPECT_EQ(overlay_y(), -480.0 + 16 * i) << i;
  EXPECT_EQ(gs->menu.title_slide, 0);
  EXPECT_EQ(overlay_y(), 0.0);
}

TEST_F(TitleSlideTest, OtherChoicesLeaveTheOverlayInPlace) {
  for (int item : {2, 3, 4, 5}) {
    restart();
    open_from_main_menu(item);
    EXPECT_EQ(gs->menu.title_slide, 0) << item;
    // For item 5 only title_slide is checked, not where the overlay is drawn.
    if (item != 5) {
      EXPECT_EQ(overlay_y(), 0.0) << item;
    }
  }
}

}  // namespace
