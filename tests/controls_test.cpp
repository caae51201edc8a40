// The player's controls and options: keys remapped in Options.cfg, the rows
// of the settings screen that keep them, the key settings page, the
// controls page, pause on focus loss and the screenshot key.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "app/focus_pause.h"
#include "app/input_script.h"
#include "app/options.h"
#include "app/quick_start.h"
#include "app/screenshot_key.h"
#include "app/state_dump.h"
#include "front_end_fixture.h"
#include "frontend/screens.h"
#include "frontend/settings_keys.h"
#include "frontend/settings_texts.h"

namespace {

namespace fs = std::filesystem;

std::string file_text(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every save file's bytes, to show that an option change leaves them alone.
std::map<std::string, std::string> save_files() {
  std::map<std::string, std::string> files;
  for (const fs::directory_entry &e : fs::directory_iterator("."))
    if (e.path().extension() == ".svd") files[e.path().filename().string()] = file_text(e.path().string());
  return files;
}

class ControlsTest : public FrontEndFixture {
 protected:
  // The settings screen's row, with the decide lock over.
  void open_settings_row(int row) {
    open_from_main_menu(5);  // 設定変更
    ASSERT_EQ(gs->menu.menu_screen, kMenuSettings);
    while (gs->menu.cursor != row) pass({key::kDown}), pass();
    idle(15);
  }
  // One pass as the program makes it for the player: the keys, and a pause
  // press when the platform reports the focus lost.
  void player_pass(std::initializer_list<int> keys = {}) {
    uint8_t states[256] = {};
    for (int k : keys) states[k] = 1;
    PassInput input{states, 0};
    input.buttons = focus_pause_buttons(focus, *gs, sys_take_focus_lost() != 0);
    bool presented = false;
    main_loop_pass(*gs, input, false, &presented, &held);
  }
  FocusPause focus;
  uint32_t held = 0;
};

TEST_F(ControlsTest, RemappedKeysDriveTheGameAndTheOldOnesNoLonger) {
  gs->player_options.keys[kKeyShot][0] = key::kSpace;
  gs->player_options.keys[kKeyDown][1] = key::kC;
  pass({key::kC});  // down, through its second key
  idle(2);
  EXPECT_EQ(gs->menu.cursor, 2);
  idle(15);
  pass({key::kZ});
  idle(15);
  EXPECT_EQ(gs->menu.menu_screen, kMenuMain) << "Z is no longer shot";
  pass({key::kSpace});
  EXPECT_NE(gs->menu.menu_screen, kMenuMain) << "Space decides";
}

TEST_F(ControlsTest, RightShiftAndRightCtrlWorkByDefault) {
  start_run();
  held = 0;
  player_pass({key::kRightShift, key::kRightCtrl});
  EXPECT_EQ(held, (1u << kButtonSlow) | (1u << kButtonSkip));
}

TEST_F(ControlsTest, FocusLossOpensThePauseMenuAsAPausePressRecordingsSee) {
  start_run();
  headless::lose_focus();
  player_pass();
  EXPECT_EQ(gs->paused, 1);
  EXPECT_EQ(held, 1u << kButtonPause) << "the recording sees a pause press";
  // Losing the focus again while paused resumes nothing.
  idle(30);
  headless::lose_focus();
  for (int i = 0; i < 30; ++i) player_pass();
  EXPECT_EQ(gs->paused, 1);
}

TEST_F(ControlsTest, FocusLossWaitsForThePauseKeyToBeLetGoAndIsForgottenOnMenus) {
  start_run();
  player_pass({key::kLeft});
  headless::lose_focus();
  // The pause key held at that moment: the press comes once it is let go.
  gs->input.key_button_hold[kKeyPause] = 5;
  gs->input.pad_hold[gs->input.btn_pause] = 5;
  player_pass({key::kEscape});
  EXPECT_EQ(gs->paused, 0);
  player_pass();
  player_pass();
  EXPECT_EQ(gs->paused, 1);

  restart();
  headless::lose_focus();
  player_pass();
  start_run();
  player_pass();
  EXPECT_EQ(gs->paused, 0) << "a loss on the menus does not pause the next run";
}

TEST_F(ControlsTest, ScreenshotKeySavesThePictureNamedByTimeWithASoundAndChangesNothing) {
  gs->player_options.keys[kKeyScreenshot][0] = key::kC;
  const int32_t cursor = gs->menu.cursor;
  pass({key::kC});
  pass({key::kC});  // held: one picture only
  ASSERT_EQ(headless::screenshots().size(), 1u);
  const std::string &path = headless::screenshots()[0];
  EXPECT_EQ(path.rfind("screenshots/yose-", 0), 0u) << path;
  EXPECT_EQ(path.substr(path.size() - 4), ".png");
  EXPECT_TRUE(fs::is_directory("screenshots"));
  EXPECT_EQ(plays_of(se_choose), 1);
  EXPECT_EQ(gs->menu.cursor, cursor);

  std::tm when{};
  when.tm_year = 126, when.tm_mon = 11, when.tm_mday = 14, when.tm_hour = 1, when.tm_min = 2, when.tm_sec = 3;
  EXPECT_EQ(free_screenshot_path("screenshots", when), "screenshots/yose-20261214-010203.png");
  std::ofstream("screenshots/yose-20261214-010203.png") << "x";
  std::ofstream("screenshots/yose-20261214-010203-2.png") << "x";
  EXPECT_EQ(free_screenshot_path("screenshots", when), "screenshots/yose-20261214-010203-3.png");
}

// Rows 9..12 change at once, are kept in Options.cfg and leave the save files
// as they were.
TEST_F(ControlsTest, OptionRowsKeepOptionsCfgAndLeaveTheSaveFilesAlone) {
  const struct {
    int row;
    int key;
    const char *line;
  } cases[] = {
      {9, key::kRight, "language = en"},        {10, key::kRight, "window_scale = 2"},
      {10, key::kRight, "window_scale = 0"},  // fit, after the largest the display holds (2)
      {10, key::kLeft, "window_scale = 2"},     {11, key::kZ, "startup_screen = fullscreen"},
      {11, key::kLeft, "startup_screen = ask"}, {11, key::kLeft, "startup_screen = windowed"},
      {12, key::kRight, "reduce_flashing = 1"},
  };
  open_settings_row(1);
  const auto saves = save_files();
  ASSERT_FALSE(saves.empty());
  for (const auto &c : cases) {
    while (gs->menu.cursor != c.row) pass({key::kDown}), pass();
    pass({c.key});
    pass();
    EXPECT_NE(file_text(kOptionsFile).find(c.line), std::string::npos) << c.line;
  }
  EXPECT_EQ(headless::window_scale(), 2);
  EXPECT_EQ(gs->player_options.language, kLanguageEnglish);
  EXPECT_EQ(save_files(), saves);
  const auto calls = draws_of_pass();
  EXPECT_NE(find_text(calls, "Reduce flashing"), nullptr) << "the screen reads in English at once";
}

TEST_F(ControlsTest, KeySettingsPageSetsAKeyAndEscapeCancelsTheWait) {
  open_settings_row(13);
  pass({key::kZ});
  ASSERT_EQ(gs->controls.key_page, 1);
  idle(15);
  for (int i = 0; i < kKeyShot; ++i) pass({key::kDown}), pass();
  pass({key::kZ});  // wait for shot's first key
  pass();
  pass({kKeyA});
  EXPECT_EQ(gs->player_options.keys[kKeyShot][0], kKeyA);
  EXPECT_NE(file_text(kOptionsFile).find("key_shot = 30"), std::string::npos);
  idle(15);
  pass({kKeyA});  // the new key now decides: wait again
  pass();
  pass({key::kEscape});
  EXPECT_EQ(gs->player_options.keys[kKeyShot][0], kKeyA) << "Escape only cancels the wait";
  EXPECT_EQ(gs->controls.capturing, 0);
  idle(15);
  pass({key::kEscape});
  EXPECT_EQ(gs->controls.key_page, 0);
}

TEST(KeyLayoutTest, AKeyDrivesOneButtonAndNoButtonIsLeftWithout) {
  PlayerOptions o;
  // Z taken from shot for bomb's first slot: shot gets X in exchange.
  ASSERT_TRUE(set_key(o, kKeyBomb, 0, key::kZ));
  EXPECT_EQ(o.keys[kKeyBomb][0], key::kZ);
  EXPECT_EQ(o.keys[kKeyShot][0], key::kX);
  // Into an empty second slot, the only key of another button cannot come.
  EXPECT_FALSE(set_key(o, kKeyBomb, 1, key::kX));
  EXPECT_EQ(o.keys[kKeyShot][0], key::kX);
  // One of two keys can: the other button keeps its other key.
  ASSERT_TRUE(set_key(o, kKeyBomb, 1, key::kRightShift));
  EXPECT_EQ(o.keys[kKeySlow][0], key::kLeftShift);
  EXPECT_EQ(o.keys[kKeySlow][1], kNoKey);
  // The only key cannot be cleared; the second can, and the first moves up.
  EXPECT_FALSE(clear_key(o, kKeySlow, 0));
  ASSERT_TRUE(clear_key(o, kKeyBomb, 0));
  EXPECT_EQ(o.keys[kKeyBomb][0], key::kRightShift);
  EXPECT_EQ(o.keys[kKeyBomb][1], kNoKey);
}

TEST_F(ControlsTest, ControlsPageShowsKeysAndPadNumbersAndTheGameSeesNothing) {
  pass({key::kF1});
  ASSERT_EQ(gs->controls.page, kControlsShown);
  const auto calls = draws_of_pass({key::kDown});
  EXPECT_EQ(gs->menu.cursor, 1) << "the menu beneath sees no button";
  EXPECT_NE(find_text(calls, "L-Shift / R-Shift"), nullptr);
  EXPECT_NE(find_text(calls, "2"), nullptr) << "shot on pad button 2";
  pass({key::kEscape});
  pass({key::kEscape});
  EXPECT_EQ(gs->controls.page, kControlsLettingGo);
  pass();
  EXPECT_EQ(gs->controls.page, kControlsClosed);
  EXPECT_EQ(gs->func_state, kSceneFrontEnd) << "the Escape that closed it did nothing else";
  EXPECT_EQ(gs->menu.menu_screen, kMenuMain);
}

// The decide that chose the settings' Controls row is still down as the page
// opens: it must not close the page; a fresh press does.
TEST_F(ControlsTest, ControlsRowOpensThePageUntilAFreshPress) {
  open_settings_row(14);
  for (int i = 0; i < 20; ++i) pass({key::kZ});
  EXPECT_EQ(gs->controls.page, kControlsShown) << "held from the decide that opened it";
  EXPECT_NE(state_dump_json(*gs, 0).find("\"controls_page\": 1"), std::string::npos);
  idle(5);
  EXPECT_EQ(gs->controls.page, kControlsShown) << "let go: still shown";
  pass({key::kZ});
  EXPECT_EQ(gs->controls.page, kControlsLettingGo);
  pass();
  EXPECT_EQ(gs->controls.page, kControlsClosed);
  EXPECT_NE(state_dump_json(*gs, 0).find("\"controls_page\": 0"), std::string::npos);
  EXPECT_EQ(gs->menu.menu_screen, kMenuSettings);
  EXPECT_EQ(gs->menu.cursor, 14) << "the Z that closed it did nothing else";
}

TEST_F(ControlsTest, ControlsPageOpensFromThePauseMenu) {
  start_run();
  player_pass({key::kEscape});
  ASSERT_EQ(gs->paused, 1);
  idle(20);
  held = 0;
  player_pass({key::kF1});
  EXPECT_EQ(gs->controls.page, kControlsShown);
  player_pass({key::kDown});
  EXPECT_EQ(held, 0u);
  EXPECT_EQ(gs->overlay_menus.pause_cursor, 1);
}

TEST(SettingsTextsTest, BothLanguagesHaveEveryText) {
  for (int i = 0; i < static_cast<int>(SettingsText::kCount); ++i) {
    for (int32_t language : {kLanguageJapanese, kLanguageEnglish}) {
      const char *text = settings_text(language, static_cast<SettingsText>(i));
      ASSERT_NE(text, nullptr);
      EXPECT_GT(std::strlen(text), 0u) << i;
    }
  }
  EXPECT_STRNE(settings_text(kLanguageJapanese, SettingsText::kBack),
               settings_text(kLanguageEnglish, SettingsText::kBack));
}

}  // namespace
