// The settings screen: volumes, dead zone, pad buttons, defaults.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>

#include "app/input_script.h"
#include "front_end_fixture.h"
#include "save/save_layout.h"

namespace {

using headless::DrawCall;

// Each test starts on the settings screen (menu_screen 4), opened from main-menu entry 5. The
// sound log is cleared so that counts cover only the test's own presses.
class SettingsScreenTest : public FrontEndFixture {
 protected:
  void SetUp() override {
    FrontEndFixture::SetUp();
    open_from_main_menu(5);  // 設定変更
    ASSERT_EQ(gs->menu.menu_screen, 4);
    // Clearing here drops the decide sound of opening the screen, so the first Z press in a test
    // counts as se_decide 1.
    headless::clear_sound_events();
  }
  // Each Down is followed by an empty pass, so the next Down is a fresh press rather than a held
  // key.
  void go_to_row(int row) {
    while (gs->menu.cursor != row) pass({key::kDown}), pass();
  }
  // Config.svd is read as raw 8-byte doubles, music volume first and effects volume second. A
  // trailing partial double is dropped by the division.
  std::vector<double> config_values() {
    const std::vector<unsigned char> bytes = bytes_of(kConfigFile);
    std::vector<double> values(bytes.size() / 8);
    std::memcpy(values.data(), bytes.data(), values.size() * 8);
    return values;
  }
  // The order shot, bomb, slow, pause, skip matches every expected vector below and rows 4..8 of
  // the screen.
  std::vector<int32_t> buttons() const {
    const InputState& in = gs->input;
    return {in.btn_shot, in.btn_bomb, in.btn_slow, in.btn_pause, in.btn_skip};
  }
  // The value shown on the row at height y, in the value column.
  std::string value_text(int y) {
    // "(none)" instead of a null dereference, so a missing value shows up as a readable mismatch.
    const DrawCall* value = text_at(draws_of_pass(), kValueX, y);
    return value ? value->text : "(none)";
  }
  static constexpr int kValueX = 340;
};

// The cursor wraps both ways: Up from row 1 goes to 16, Down from 16 goes to 1. In the third pass,
// Down is still held from the previous pass, so only Up is a new press. That gives three moves and
// three se_choose sounds.
TEST_F(SettingsScreenTest, CursorMovesEveryPressWithoutAMoveLock) {
  pass({key::kUp});
  EXPECT_EQ(gs->menu.cursor, 16);
  pass({key::kDown});
  EXPECT_EQ(gs->menu.cursor, 1);
  pass({key::kDown, key::kUp});  // up is checked first; down is held, not pressed anew
  EXPECT_EQ(gs->menu.cursor, 16);
  EXPECT_EQ(plays_of(se_choose), 3);
}

// While editing, Down lowers the volume by 12.75, one twentieth of 255, so step 20 reaches exactly
// 0. Music slots get the truncated value: step 1 gives 242.25, applied as 242.
TEST_F(SettingsScreenTest, VolumeStepsOf5PercentDownToSilence) {
  pass({key::kZ});  // edit the music volume
  EXPECT_EQ(gs->menu.editing, 1);
  EXPECT_EQ(plays_of(se_decide), 1);
  EXPECT_EQ(value_text(80), "100 %");
  for (int step = 1; step <= 20; ++step) {
    pass({key::kDown});
    EXPECT_EQ(gs->save.bgm_volume, 255.0 - 12.75 * step);
    for (int slot : {bgm_battle, bgm_title, bgm_game_over})
      EXPECT_EQ(headless::sound_volume(gs->assets.bgm[slot]), static_cast<int>(255.0 - 12.75 * step)) << slot;
    EXPECT_EQ(value_text(80), std::to_string(100 - 5 * step) + " %") << step;
  }
  EXPECT_EQ(plays_of(se_choose), 20);
  // The empty pass releases Down. Without it, the next Up would not follow a release, and at 0 the
  // held Down adds no sound. The cursor stays on row 1 because Down edits the value, not the row.
  pass({key::kDown});  // at the limit: nothing, not even a sound
  pass();
  EXPECT_EQ(gs->save.bgm_volume, 0.0);
  EXPECT_EQ(plays_of(se_choose), 20);
  EXPECT_EQ(gs->menu.cursor, 1);
  pass({key::kUp});
  // One Up from silence gives 12.75, shown as "5 %".
  EXPECT_EQ(gs->save.bgm_volume, 12.75);
  EXPECT_EQ(value_text(80), "5 %");
}

// Rows 1 and 2 are music and effects, both starting at 255. Up at the top plays nothing, and one
// Down shows 95 %.
TEST_F(SettingsScreenTest, ValuesStopAtTheirTopWithoutSound) {
  const struct {
    int row;
    int text_y;
    const char* shown_after_down;
  } cases[] = {
      {1, 80, "95 %"},
      {2, 104, "95 %"},
  };
  for (const auto& c : cases) {
    go_to_row(c.row);
    pass({key::kZ});
    headless::clear_sound_events();
    pass({key::kUp});
    EXPECT_EQ(plays_of(se_choose), 0) << c.row;
    pass({key::kDown});
    EXPECT_EQ(value_text(c.text_y), c.shown_after_down);
    EXPECT_EQ(plays_of(se_choose), 1);
    idle(15);
    pass({key::kX});
    EXPECT_EQ(gs->menu.editing, 0);
    idle(15);
  }
  // After the loop the effects volume is 242.25. Every effect slot gets 242, checked here on two
  // of them.
  EXPECT_EQ(headless::sound_volume(gs->assets.se[se_choose]), 242);
  EXPECT_EQ(headless::sound_volume(gs->assets.se[se_kinoko]), 242);
}

// The dead zone starts at 600, the first cell of the pad file. One Up gives 650 and reaches the
// backend as 0.65 while still editing. Ten more presses would pass 1150 but stop at 1000.
TEST_F(SettingsScreenTest, DeadZoneStepsBy50AndAppliesAtOnce) {
  go_to_row(3);
  pass({key::kZ});
  pass({key::kUp});
  EXPECT_EQ(gs->input.pad_dead_zone, 650);
  EXPECT_DOUBLE_EQ(headless::pad_dead_zone(), 0.65);
  for (int i = 0; i < 10; ++i) pass(), pass({key::kUp});
  EXPECT_EQ(gs->input.pad_dead_zone, 1000);
  EXPECT_EQ(value_text(128), "1000");
}

TEST_F(SettingsScreenTest, LeavingAnEditSavesVolumesAndDeadZone) {
  pass({key::kZ});
  pass({key::kDown});
  ASSERT_TRUE(std::filesystem::exists(kConfigFile));
  // Stepping alone writes nothing. The file still holds the volumes it had when the screen opened.
  EXPECT_EQ(config_values(), (std::vector<double>{255.0, 255.0}));  // nothing written yet
  idle(15);
  pass({key::kX});
  EXPECT_EQ(gs->menu.editing, 0);
  EXPECT_EQ(gs->menu.menu_screen, 4);
  // Leaving an edit with X sets the decide lock and plays se_cancel. Only then are the volumes
  // written (242.25 for music) and the pad file: dead zone, then shot, bomb, slow, pause, skip.
  EXPECT_EQ(gs->menu.decide_lock, 1);
  EXPECT_EQ(plays_of(se_cancel), 1);
  EXPECT_EQ(config_values(), (std::vector<double>{242.25, 255.0}));
  EXPECT_EQ(cells_of(kPadConfigFile), (std::vector<int32_t>{600, 5, 4, 11, 6, 13}));
}

// restart returns to the main menu. Entering settings from there with Z leaves the decide lock on.
// X in the next pass is held back and the screen stays, while Z still opens the music edit.
TEST_F(SettingsScreenTest, DecideIsNotHeldBackByTheLockButCancelIs) {
  // Straight from the main menu the decide lock is still on.
  restart();
  gs->menu.cursor = 5;
  pass({key::kZ});
  ASSERT_EQ(gs->menu.menu_screen, 4);
  pass({key::kX});
  EXPECT_EQ(gs->menu.menu_screen, 4);
  pass({key::kZ});
  EXPECT_EQ(gs->menu.editing, 1);
}

// A held pad button becomes the highlighted row's button; one that already
// had it takes the row's old one.
TEST_F(SettingsScreenTest, HeldPadButtonIsAssignedAndSwapped) {
  // Rows 4..8 are shot, bomb, slow, pause and skip. For example, bit 6 held on row 4 makes shot 6,
  // and pause, which had 6, takes shot's old 5. With bits 9 and 12 on row 6, slow becomes 12. Bit
  // 0, a direction, blocks the change, and rows 3 and 9 take no button.
  const struct {
    const char* what;
    int row;
    uint32_t mask;
    std::vector<int32_t> expected;  // shot, bomb, slow, pause, skip
  } cases[] = {
      {"button 3 (bit 6) on shot: pause takes 5", 4, 1u << 6, {6, 4, 11, 5, 13}},
      {"bit 5 on bomb: shot takes 4", 5, 1u << 5, {4, 5, 11, 6, 13}},
      {"a free bit on skip", 8, 1u << 15, {5, 4, 11, 6, 15}},
      {"the highest held bit wins", 6, (1u << 9) | (1u << 12), {5, 4, 12, 6, 13}},
      {"its own bit again", 4, 1u << 5, {5, 4, 11, 6, 13}},
      {"with a direction held nothing changes", 4, (1u << 6) | 1u, {5, 4, 11, 6, 13}},
      {"not on a button row", 3, 1u << 6, {5, 4, 11, 6, 13}},
      {"not on row 9", 9, 1u << 6, {5, 4, 11, 6, 13}},
  };
  for (const auto& c : cases) {
    // Every case starts from the default layout, so each expected vector differs from it only by
    // that case's change.
    gs->input.btn_shot = 5, gs->input.btn_bomb = 4, gs->input.btn_slow = 11;
    gs->input.btn_pause = 6, gs->input.btn_skip = 13;
    gs->menu.cursor = c.row;
    pad = c.mask;
    pass();
    // A second pass with the same mask held reassigns the same bit and must not break the distinct
    // buttons.
    pass();  // held on: assigned again, still distinct
    pad = 0;
    pass();
    EXPECT_EQ(buttons(), c.expected) << c.what;
    EXPECT_EQ(gs->menu.menu_screen, 4) << c.what;
  }
  // Assigning buttons on the screen does not write the pad file; it keeps the defaults written
  // before the tests ran.
  EXPECT_EQ(cells_of(kPadConfigFile), (std::vector<int32_t>{600, 5, 4, 11, 6, 13}));  // saved on leaving
}

// After bit 6 becomes shot, the keyboard Z still means shot. Its hold now shows under 6 and no
// longer under 5.
TEST_F(SettingsScreenTest, KeyboardKeysStayWhereTheyAre) {
  go_to_row(4);
  pad = 1u << 6;
  pass();
  pad = 0;
  pass();
  ASSERT_EQ(gs->input.btn_shot, 6);
  pass({key::kZ});
  EXPECT_EQ(button_hold(gs->input, 6), 1);
  EXPECT_EQ(button_hold(gs->input, 5), 0);
}

TEST_F(SettingsScreenTest, BombLeavesOnlyFromTheValueAndOptionRowsAndTheDefaults) {
  for (int row = 1; row <= 16; ++row) {
    restart();
    open_from_main_menu(5);  // 設定変更
    gs->menu.cursor = row;
    gs->input.btn_skip = 14;
    pass({key::kX});
    const bool leaves = row <= 3 || (row >= 9 && row <= 15);
    EXPECT_EQ(gs->menu.menu_screen, leaves ? 1 : 4) << row;
    if (leaves) {
      EXPECT_EQ(gs->menu.cursor, 5);
      EXPECT_EQ(cells_of(kPadConfigFile), (std::vector<int32_t>{600, 5, 4, 11, 6, 14})) << row;
    }
  }
}

// Z on row 16 leaves like X does elsewhere: decide sound, decide lock, cursor 5, and the pad file
// saved with pause 9.
TEST_F(SettingsScreenTest, Row16LeavesAndSavesTheButtons) {
  gs->input.btn_pause = 9;
  go_to_row(16);
  pass({key::kZ});
  EXPECT_EQ(gs->menu.menu_screen, 1);
  EXPECT_EQ(gs->menu.cursor, 5);
  EXPECT_EQ(gs->menu.decide_lock, 1);
  EXPECT_EQ(plays_of(se_decide), 1);
  EXPECT_EQ(cells_of(kPadConfigFile), (std::vector<int32_t>{600, 5, 4, 11, 9, 13}));
}

// Row 15 restores music 255, effects 204 (80 % of 255), buttons 5, 4, 11, 6, 13 and dead zone 600.
// It applies them to the backend, writes both files at once, and stays on the screen.
TEST_F(SettingsScreenTest, DefaultsRestoreEffectsTo80Percent) {
  gs->save.bgm_volume = 51.0;
  gs->save.se_volume = 255.0;
  gs->input.pad_dead_zone = 150;
  gs->input.btn_shot = 7, gs->input.btn_bomb = 8, gs->input.btn_slow = 9;
  gs->input.btn_pause = 10, gs->input.btn_skip = 12;
  go_to_row(15);
  pass({key::kZ});
  EXPECT_EQ(gs->menu.menu_screen, 4);
  EXPECT_EQ(gs->save.bgm_volume, 255.0);
  EXPECT_EQ(gs->save.se_volume, 204.0);
  EXPECT_EQ(buttons(), (std::vector<int32_t>{5, 4, 11, 6, 13}));
  EXPECT_EQ(gs->input.pad_dead_zone, 600);
  EXPECT_DOUBLE_EQ(headless::pad_dead_zone(), 0.6);
  EXPECT_EQ(headless::sound_volume(gs->assets.bgm[1]), 255);
  EXPECT_EQ(headless::sound_volume(gs->assets.se[se_decide]), 204);
  EXPECT_EQ(config_values(), (std::vector<double>{255.0, 204.0}));
  EXPECT_EQ(cells_of(kPadConfigFile), (std::vector<int32_t>{600, 5, 4, 11, 6, 13}));
  EXPECT_EQ(value_text(104), "80 %");
}

// A damaged music volume in Config.svd is shown and stepped as the nearest
// step, so one press always lands on a volume the screen offers, and
// leaving the edit writes that volume.
TEST_F(SettingsScreenTest, ADamagedVolumeIsShownAndSteppedAsItsNearestStep) {
  const struct {
    const char* name;
    double stored;
    const char* shown;
    int key;  // one press while editing
    double stepped;
  } cases[] = {
      {"not a number, down", std::nan(""), "100 %", key::kDown, 242.25},
      {"infinite, up", INFINITY, "100 %", key::kUp, 255.0},
      {"hugely negative, up", -1e300, "0 %", key::kUp, 12.75},
      {"tiny, down", 1e-300, "0 %", key::kDown, 0.0},
      {"just below full, up", 250.0, "100 %", key::kUp, 255.0},
      {"off the steps, down", 100.0, "40 %", key::kDown, 89.25},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The damaged file is written before restart, so the volume is read from it on loading, not
    // patched in memory.
    const double cells[2] = {c.stored, 255.0};
    std::ofstream(kConfigFile, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(cells), 16);
    restart();
    open_from_main_menu(5);  // 設定変更
    pass({key::kZ});
    EXPECT_EQ(value_text(80), c.shown);
    pass({c.key});
    EXPECT_EQ(gs->save.bgm_volume, c.stepped);
    EXPECT_EQ(headless::sound_volume(gs->assets.bgm[1]), static_cast<int>(c.stepped));
    idle(15);
    pass({key::kX});
    ASSERT_EQ(gs->menu.editing, 0);
    EXPECT_EQ(config_values(), (std::vector<double>{c.stepped, 255.0}));
  }
}

// Restoring the defaults while shot and bomb are swapped: the pass names the
// Z key's button through the layout it was pressed under, so a recording of
// it says shot, as pressed.
TEST_F(SettingsScreenTest, APassNamesItsButtonsBeforeItsSceneChangesTheLayout) {
  // Shot and bomb start swapped, 4 and 5. main_loop_pass is called directly so the held mask of
  // this one pass can be read.
  gs->input.btn_shot = 4;
  gs->input.btn_bomb = 5;
  go_to_row(15);
  uint8_t keys[256] = {};
  keys[key::kZ] = 1;
  bool presented;
  uint32_t held = 0;
  main_loop_pass(*gs, PassInput{keys, 0}, false, &presented, &held);
  EXPECT_EQ(buttons(), (std::vector<int32_t>{5, 4, 11, 6, 13})) << "the defaults were restored";
  // The defaults moved shot back to 5, yet the pass reports Z as kButtonShot, the button it meant
  // under the swapped layout it was pressed in.
  EXPECT_EQ(held, 1u << kButtonShot);
}

// Rows are drawn at y = 56 + 24 × row, so the edited row 2 is at 104, where the arrow stands at x
// 45. The fixed rows 15 and 16 are at 416 and 440.
TEST_F(SettingsScreenTest, RowsArrowAndEditingColour) {
  pass({key::kDown});
  pass({key::kZ});
  const auto calls = draws_of_pass();
  const char* fixed[2] = {"設定をデフォルトに戻す", "タイトルに戻る"};
  EXPECT_EQ(text_at(calls, 75, 416)->text, fixed[0]);
  EXPECT_EQ(text_at(calls, 75, 440)->text, fixed[1]);
  // Pad buttons by the numbers a pad tester shows: bit 5 is button 2.
  EXPECT_EQ(text_at(calls, kValueX, 152)->text, "2");
  // Row 8 holds the default skip bit 13, shown as 10, three lower, like bit 5 shown as 2 on row 4.
  EXPECT_EQ(text_at(calls, kValueX, 248)->text, "10");
  for (int row = 1; row <= 8; ++row) {
    for (int x : {75, kValueX}) {
      const DrawCall* line = text_at(calls, x, 56 + 24 * row);
      ASSERT_NE(line, nullptr);
      EXPECT_EQ(line->image, gs->assets.font[1]);
      EXPECT_EQ(line->colour, row == 2 ? gfx_rgb(255, 255, 0) : gfx_rgb(255, 255, 255)) << row;
    }
  }
  const DrawCall* arrow = find_text(calls, "→");
  ASSERT_NE(arrow, nullptr);
  EXPECT_EQ(arrow->x, 45);
  EXPECT_EQ(arrow->y, 104);
  EXPECT_NE(find_text(calls, "OPTION"), nullptr);
  EXPECT_NE(find_text(calls, "楽屋裏"), nullptr);
}

// Rows 1..8 carry their value in their text; it is drawn apart from the
// label, so that every value of rows 1..12 starts at one x in both
// languages, and the left/right hint of rows 1..3 stands after the values.
TEST_F(SettingsScreenTest, EveryValueStartsAtOneColumn) {
  const struct {
    int row;
    const char* japanese[2];  // label, value
    const char* english[2];
  } rows[] = {
      {1, {"BGM音量", "100 %"}, {"Music volume", "100 %"}},
      {2, {"SE音量", "100 %"}, {"Sound volume", "100 %"}},
      {3, {"パッドの遊び", "600"}, {"Stick dead zone", "600"}},
      {4, {"パッド入力(ショット)", "2"}, {"Pad button (shot)", "2"}},
      {8, {"パッド入力(会話スキップ)", "10"}, {"Pad button (skip talk)", "10"}},
      {9, {"言語 / Language", "日本語"}, {"Language / 言語", "English"}},
      {10, {"ウィンドウの大きさ", "1x"}, {"Window size", "1x"}},
      {12, {"点滅を抑える", "しない"}, {"Reduce flashing", "Off"}},
  };
  // A window scale of 1 makes row 10 show "1x" in both languages.
  gs->player_options.window_scale = 1;
  for (const int32_t language : {kLanguageJapanese, kLanguageEnglish}) {
    gs->player_options.language = language;
    const auto calls = draws_of_pass();
    for (const auto& r : rows) {
      const char* const* expected = language == kLanguageJapanese ? r.japanese : r.english;
      const int y = 56 + 24 * r.row;
      const DrawCall* label = text_at(calls, 75, y);
      const DrawCall* value = text_at(calls, kValueX, y);
      ASSERT_TRUE(label && value) << r.row;
      EXPECT_EQ(label->text, expected[0]) << r.row;
      EXPECT_EQ(value->text, expected[1]) << r.row;
    }
    // The hint on the cursor's row, clear of "100 %" in the value column.
    const DrawCall* hint = nullptr;
    // The cursor is on row 1 at y 80. The last text drawn there to the right of the value column
    // is taken as the hint, and it must start at least 80 pixels past kValueX so that it clears
    // "100 %".
    for (const DrawCall& c : texts(calls))
      if (c.y == 80 && c.x > kValueX) hint = &c;
    ASSERT_NE(hint, nullptr);
    EXPECT_GE(hint->x, kValueX + 80) << hint->text;
  }
}

}  // namespace
