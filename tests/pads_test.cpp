// Pads of known layout: the fixed layout they play through, their buttons'
// names on the controls page and the settings screen, and the pause that
// unplugging the pad in use opens during a run. A raw pad keeps its numbered
// buttons.
#include <gtest/gtest.h>

#include "app/input_script.h"
#include "app/options.h"
#include "app/pad_layout.h"
#include "frontend/controls_page.h"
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
  // The lines of one pass: the texts at one height joined left to right by
  // " | ", as a settings row's label and its value.
  std::vector<std::string> lines_of_pass() {
    headless::clear_draw_calls();
    player_pass();
    std::vector<headless::DrawCall> calls = texts(headless::draw_calls());
    std::stable_sort(calls.begin(), calls.end(),
                     [](const auto &a, const auto &b) { return a.y < b.y || (a.y == b.y && a.x < b.x); });
    std::vector<std::string> out;
    for (size_t i = 0; i < calls.size(); ++i) {
      if (i > 0 && calls[i].y == calls[i - 1].y) {
        out.back() += " | " + calls[i].text;
      } else {
        out.push_back(calls[i].text);
      }
    }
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
  for (const auto &c : cases) EXPECT_EQ(pad_layout_buttons(PadLayout{}, 1u << c.pad), c.buttons) << c.pad;
  EXPECT_EQ(pad_layout_buttons(PadLayout{}, (1u << kPadA) | (1u << kPadLeft) | (1u << kPadLeftShoulder)),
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
      {kLanguageJapanese, "パッド入力(ショット) | A", "パッド入力(低速) | RB / LB"},
      {kLanguageEnglish, "Pad button (shot) | A", "Pad button (focus) | RB / LB"},
  };
  for (const auto &c : cases) {
    restart();
    gs->player_options.language = c.language;
    open_from_main_menu(5);
    ASSERT_EQ(gs->menu.menu_screen, kMenuSettings);
    headless::set_named_pad(true);
    const std::vector<std::string> named = lines_of_pass();
    EXPECT_TRUE(has(named, c.shot)) << c.shot;
    EXPECT_TRUE(has(named, c.slow)) << c.slow;
    headless::set_named_pad(false);
    const std::vector<std::string> raw = lines_of_pass();
    EXPECT_FALSE(has(raw, c.shot));
    EXPECT_TRUE(has(raw, c.language == kLanguageJapanese ? "パッド入力(ショット) | 2" : "Pad button (shot) | 2"));
  }
}

// Moving a pad button onto a button: the one that had it takes the moved
// button's first, so no pad button ever drives two buttons.
TEST(PadLayout, APadButtonMovedOnSwapsWithTheButtonThatHadIt) {
  const struct {
    int button;
    int32_t pad;
    int32_t shot[2], bomb[2], slow[2], skip[2];
  } cases[] = {
      {kKeyShot, kPadX, {kPadX, kNoPadButton}, {kPadB, kNoPadButton}, {kPadRightShoulder, kPadLeftShoulder}, {kPadY, kPadBack}},
      {kKeyShot, kPadB, {kPadB, kNoPadButton}, {kPadA, kNoPadButton}, {kPadRightShoulder, kPadLeftShoulder}, {kPadY, kPadBack}},
      // LB was slow's second: shot's A takes its place.
      {kKeyShot, kPadLeftShoulder, {kPadLeftShoulder, kNoPadButton}, {kPadB, kNoPadButton}, {kPadRightShoulder, kPadA},
       {kPadY, kPadBack}},
      // Slow gives up its second button, which nothing drives any more.
      {kKeySlow, kPadRightShoulder, {kPadA, kNoPadButton}, {kPadB, kNoPadButton}, {kPadRightShoulder, kNoPadButton},
       {kPadY, kPadBack}},
      // Skip's Back is slow's RB's partner: skip keeps Y and takes RB.
      {kKeySlow, kPadBack, {kPadA, kNoPadButton}, {kPadB, kNoPadButton}, {kPadBack, kNoPadButton},
       {kPadY, kPadRightShoulder}},
  };
  for (const auto &c : cases) {
    PadLayout layout;
    assign_pad_button(layout, c.button, c.pad);
    const auto same = [](const int32_t(&a)[2], const int32_t(&b)[2]) { return a[0] == b[0] && a[1] == b[1]; };
    EXPECT_TRUE(same(layout.pads[kKeyShot], c.shot)) << c.button << " " << c.pad;
    EXPECT_TRUE(same(layout.pads[kKeyBomb], c.bomb)) << c.button << " " << c.pad;
    EXPECT_TRUE(same(layout.pads[kKeySlow], c.slow)) << c.button << " " << c.pad;
    EXPECT_TRUE(same(layout.pads[kKeySkip], c.skip)) << c.button << " " << c.pad;
    EXPECT_TRUE(pad_layout_usable(layout));
  }
}

TEST(PadLayout, TheFileTakesOnlyWholeUsableLayouts) {
  const struct {
    const char *value;
    bool taken;
  } cases[] = {
      {"a b rightshoulder/leftshoulder y/back start", true},
      {"x   a\tleftshoulder y start", true},
      {"a b rightshoulder y", false},                  // a button missing
      {"a b rightshoulder y start back", false},        // one too many
      {"a a rightshoulder y start", false},             // A would drive two
      {"a b rightshoulder/a y start", false},
      {"dpup b rightshoulder y start", false},          // the d-pad moves
      {"a b rightshoulder/ y start", false},
      {"A b rightshoulder y start", false},
      {"", false},
  };
  for (const auto &c : cases) {
    PadLayout layout;
    layout.pads[kKeyShot][0] = kPadGuide;
    const PadLayout before = layout;
    EXPECT_EQ(read_pad_layout(c.value, layout), c.taken) << c.value;
    if (c.taken) {
      PadLayout again;
      EXPECT_TRUE(read_pad_layout(pad_layout_value(layout), again));
      EXPECT_EQ(again, layout) << c.value;
    } else {
      EXPECT_EQ(layout, before) << c.value;
    }
  }
}

class PadLayoutFileTest : public TempDirTest {};

TEST_F(PadLayoutFileTest, EachControllerKeepsItsOwnLineAndTheOthersStay) {
  write_text_file(kPadLayoutsFile, "# kept as written\r\n# Old Pad\r\nold = x y b a start\r\nbroken = a a a a a\n");
  PadLayout moved;
  assign_pad_button(moved, kKeyBomb, kPadX);
  ASSERT_TRUE(store_pad_layout(kPadLayoutsFile, "new", "New\nPad", moved));
  EXPECT_EQ(load_pad_layout(kPadLayoutsFile, "new"), moved);
  EXPECT_EQ(load_pad_layout(kPadLayoutsFile, "broken"), PadLayout{}) << "an unusable line plays the defaults";
  EXPECT_EQ(load_pad_layout(kPadLayoutsFile, "missing"), PadLayout{});
  EXPECT_EQ(load_pad_layout(kPadLayoutsFile, ""), PadLayout{});
  PadLayout old;
  ASSERT_TRUE(read_pad_layout("x y b a start", old));
  EXPECT_EQ(load_pad_layout(kPadLayoutsFile, "old"), old);
  EXPECT_EQ(text_of(kPadLayoutsFile),
            "# kept as written\n# Old Pad\nold = x y b a start\nbroken = a a a a a\n# New Pad\nnew = a x "
            "rightshoulder/leftshoulder y/back start\n");
  // Back to the defaults: the line and its name go, the rest stays.
  ASSERT_TRUE(store_pad_layout(kPadLayoutsFile, "old", "Old Pad", PadLayout{}));
  EXPECT_EQ(text_of(kPadLayoutsFile),
            "# kept as written\nbroken = a a a a a\n# New Pad\nnew = a x rightshoulder/leftshoulder y/back start\n");
  std::filesystem::remove(kPadLayoutsFile);
  std::filesystem::create_directory(kPadLayoutsFile);
  EXPECT_FALSE(store_pad_layout(kPadLayoutsFile, "new", "New Pad", moved)) << "a folder in its place is left alone";
}

// On the settings screen a known pad's button, pressed on a row, becomes
// that row's button for this pad only; the run plays through it, leaving
// the screen keeps it in PadLayouts.cfg (PadConfig.svd untouched), and the
// restarted game names it. The defaults bring back the fixed layout.
TEST_F(PadsTest, AKnownPadsButtonsAreLaidOutOnTheSettingsScreenAndKeptForThatPad) {
  open_from_main_menu(5);
  const std::vector<unsigned char> pad_config = bytes_of("PadConfig.svd");
  headless::set_named_pad(true);
  player_pass();
  gs->menu.cursor = 4;  // shot
  headless::set_named_pad(true, 1u << kPadX);
  player_pass();
  headless::set_named_pad(true, 0);
  player_pass();
  gs->player_options.language = kLanguageEnglish;
  EXPECT_TRUE(has(lines_of_pass(), "→ | Pad button (shot) | X"));
  EXPECT_EQ(gs->pad_in_use.layout.pads[kKeyShot][0], kPadX);
  gs->menu.cursor = 16;  // back
  headless::set_named_pad(true, 1u << kPadX);
  for (int i = 0; i < 3; ++i) player_pass();
  headless::set_named_pad(true, 0);
  player_pass();
  ASSERT_EQ(gs->menu.menu_screen, kMenuMain);
  EXPECT_EQ(bytes_of("PadConfig.svd"), pad_config);
  EXPECT_NE(text_of(kPadLayoutsFile).find("03000000ad1e00000100000001000000 = x b"), std::string::npos);

  restart();
  start_run();
  headless::set_named_pad(true, 1u << kPadX);
  player_pass();
  EXPECT_EQ(held, 1u << kButtonShot) << "the restarted game plays the kept layout";
  headless::set_named_pad(true, 1u << kPadA);
  player_pass();
  EXPECT_EQ(held, 0u) << "A drives nothing now";
  gs->controls.page = kControlsShown;
  headless::set_named_pad(true, 0);
  EXPECT_TRUE(has(texts_of_pass(), "X"));

  // Another pad of known layout plays the defaults.
  headless::set_named_pad(true, 1u << kPadA, "another");
  gs->controls.page = kControlsClosed;
  player_pass();
  EXPECT_EQ(held, 1u << kButtonShot);

  restart();
  headless::set_named_pad(true);
  player_pass();  // the pad is taken, with the layout kept for it
  open_from_main_menu(5);
  gs->menu.cursor = 15;  // the defaults
  tap_unlocked(key::kZ);
  EXPECT_EQ(gs->pad_in_use.layout, PadLayout{});
  EXPECT_EQ(text_of(kPadLayoutsFile), "");
}

// What a hint calls a button follows the last thing used: a key, a known
// pad's laid-out button, or a raw pad's number.
TEST_F(PadsTest, HintsNameThePadButtonsWhileAPadWasUsedLast) {
  gs->player_options.language = kLanguageEnglish;
  player_pass();
  EXPECT_STREQ(player_button_name(*gs, kKeyShot), "Z");
  headless::set_named_pad(true, 1u << kPadB);
  player_pass();
  EXPECT_STREQ(player_button_name(*gs, kKeyShot), "A");
  EXPECT_STREQ(player_button_name(*gs, kKeyPause), "Start");
  EXPECT_STREQ(player_button_name(*gs, kKeyLeft), "←") << "the directions keep their arrows";
  headless::set_named_pad(false);
  headless::set_pad(1u << 6);
  player_pass();
  EXPECT_STREQ(player_button_name(*gs, kKeyShot), "Button 2");
  headless::set_pad(0);
  headless::set_key(key::kX, true);
  player_pass();
  headless::set_key(key::kX, false);
  EXPECT_STREQ(player_button_name(*gs, kKeyShot), "Z");
}

}  // namespace
