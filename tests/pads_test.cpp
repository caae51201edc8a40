// Pads of known layout: the fixed layout they play through, their buttons'
// names on the controls page and the settings screen, and the pause that
// unplugging the pad in use opens during a run. A raw pad keeps its numbered
// buttons.
#include <gtest/gtest.h>

#include "app/input_script.h"
#include "app/options.h"
#include "app/pad_layout.h"
#include "app/player_input.h"
#include "app/quick_start.h"
#include "front_end_fixture.h"
#include "frontend/screens.h"
#include "frontend/settings_texts.h"

namespace {

class PadsTest : public FrontEndFixture {
 protected:
  void TearDown() override {
    headless::set_named_pad(false);
    FrontEndFixture::TearDown();
  }
  // One pass as the program makes it for the player.
  void player_pass() {
    const bool went_away = (sys_take_focus_lost() | inp_take_pad_removed()) != 0;
    const PassInput input = player_pass_input(*gs, focus, went_away, keys);
    bool presented = false;
    main_loop_pass(*gs, input, false, &presented, &held);
  }
  std::vector<std::string> texts_of_pass() {
    headless::clear_draw_calls();
    player_pass();
    std::vector<std::string> out;
    for (const auto &c : texts(headless::draw_calls())) out.push_back(c.text);
    return out;
  }
  static bool has(const std::vector<std::string> &texts, const std::string &text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
  uint8_t keys[256] = {};
  FocusPause focus;
  uint32_t held = 0;
};

TEST(PadLayout, TheFaceAndShoulderButtonsDriveTheGame) {
  const struct {
    int pad;
    uint32_t buttons;  // KeyButton bits
  } cases[] = {
      {kPadA, 1u << kKeyShot},
      {kPadB, 1u << kKeyBomb},
      {kPadRightShoulder, 1u << kKeySlow},
      {kPadLeftShoulder, 1u << kKeySlow},
      {kPadY, 1u << kKeySkip},
      {kPadBack, 1u << kKeySkip},
      {kPadStart, 1u << kKeyPause},
      {kPadUp, 1u << kKeyUp},
      {kPadDown, 1u << kKeyDown},
      {kPadLeft, 1u << kKeyLeft},
      {kPadRight, 1u << kKeyRight},
      {kPadX, 0},
      {kPadGuide, 0},
      {kPadLeftStick, 0},
      {kPadRightStick, 0},
  };
  for (const auto &c : cases) EXPECT_EQ(pad_layout_buttons(1u << c.pad), c.buttons) << c.pad;
  EXPECT_EQ(pad_layout_buttons((1u << kPadA) | (1u << kPadLeft) | (1u << kPadLeftShoulder)),
            (1u << kKeyShot) | (1u << kKeyLeft) | (1u << kKeySlow));
}

// The layout is fixed: PadConfig.svd's numbered buttons do not move it, and
// the pad's numbered buttons read as nothing while it is known by name.
TEST_F(PadsTest, AKnownPadPlaysThroughItsLayoutWhateverThePadConfigHolds) {
  start_run();
  gs->input.btn_shot = 9;
  gs->input.btn_bomb = 10;
  headless::set_named_pad(true, (1u << kPadA) | (1u << kPadLeft));
  headless::set_pad(1u << 5);
  player_pass();
  EXPECT_EQ(held, (1u << kButtonShot) | (1u << kButtonLeft));
  EXPECT_EQ(button_hold(gs->input, gs->input.btn_shot), 1);
  player_pass();
  EXPECT_EQ(button_hold(gs->input, gs->input.btn_shot), 2) << "held on, one continuous hold";
  // A raw pad again: its numbered button 6 (bit 9) is the shot now.
  headless::set_named_pad(false);
  headless::set_pad(1u << 9);
  player_pass();
  EXPECT_EQ(held, 1u << kButtonShot);
}

TEST_F(PadsTest, UnpluggingThePadPausesARunButNotTheMenus) {
  headless::set_named_pad(true);
  headless::unplug_pad();
  player_pass();
  for (int i = 0; i < 5; ++i) player_pass();
  start_run();
  for (int i = 0; i < 5; ++i) player_pass();
  EXPECT_EQ(gs->paused, 0) << "an unplugging on the menus is forgotten";

  headless::set_named_pad(true, 1u << kPadA);
  player_pass();
  headless::unplug_pad();
  player_pass();
  EXPECT_EQ(gs->paused, 1);
  EXPECT_EQ(held, 1u << kButtonPause) << "the recording sees a pause press";

  // A raw pad unplugged does the same.
  restart();
  start_run();
  headless::set_pad(1u << 5);
  player_pass();
  headless::unplug_pad();
  player_pass();
  EXPECT_EQ(gs->paused, 1);
}

TEST_F(PadsTest, TheControlsPageNamesAKnownPadsButtonsAndNumbersARawOnes) {
  for (const bool named : {true, false}) {
    restart();
    headless::set_named_pad(named);
    gs->controls.page = kControlsShown;
    const std::vector<std::string> shown = texts_of_pass();
    for (const char *name : {"A", "B", "RB / LB", "Y / Back", "Start"}) EXPECT_EQ(has(shown, name), named) << name;
    for (const char *number : {"2", "1", "8", "10", "3"}) EXPECT_EQ(has(shown, number), !named) << number;
  }
}

TEST_F(PadsTest, TheSettingsRowsNameAKnownPadsButtonsInBothLanguages) {
  const struct {
    int32_t language;
    const char *shot;
    const char *slow;
  } cases[] = {
      {kLanguageJapanese, "パッド入力(ショット)　　  A", "パッド入力(低速)　　  RB / LB"},
      {kLanguageEnglish, "Pad button (shot)      A", "Pad button (focus)      RB / LB"},
  };
  for (const auto &c : cases) {
    restart();
    gs->player_options.language = c.language;
    open_from_main_menu(5);
    ASSERT_EQ(gs->menu.menu_screen, kMenuSettings);
    headless::set_named_pad(true);
    const std::vector<std::string> named = texts_of_pass();
    EXPECT_TRUE(has(named, c.shot)) << c.shot;
    EXPECT_TRUE(has(named, c.slow)) << c.slow;
    headless::set_named_pad(false);
    const std::vector<std::string> raw = texts_of_pass();
    EXPECT_FALSE(has(raw, c.shot));
    EXPECT_TRUE(has(raw, c.language == kLanguageJapanese ? "パッド入力(ショット)　　  2" : "Pad button (shot)      2"));
  }
}

}  // namespace
