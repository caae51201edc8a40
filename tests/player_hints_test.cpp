// What the front end tells the player: hints that name the keys the player
// has set, the replay list's rows, Escape as a way back on every menu, the
// volume rows stepped sideways, and the lines that say why a change was
// refused or not kept.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/replay_file.h"
#include "app/replay_view.h"
#include "app/screenshot_key.h"
#include "app/state_dump.h"
#include "app/ui_texts.h"
#include "front_end_fixture.h"
#include "frontend/screens.h"
#include "frontend/settings_texts.h"
#include "save/save_layout.h"

namespace {

namespace fs = std::filesystem;

class PlayerHintsTest : public FrontEndFixture {
 protected:
  // Shot on A and bomb on Z, in English.
  void remap() {
    gs->player_options.language = kLanguageEnglish;
    gs->player_options.keys[kKeyShot][0] = kKeyA;
    gs->player_options.keys[kKeyBomb][0] = key::kZ;
  }
  // A text drawn by the next pass that holds `part`; "" when none does.
  std::string drawn_with(const std::string &part) {
    for (const auto &c : draws_of_pass())
      if (c.op == headless::Op::kText && c.text.find(part) != std::string::npos) return c.text;
    return "";
  }
  // From the main menu, wherever its cursor is.
  void open_item(int item, int decide = key::kZ) {
    while (gs->menu.cursor != item) tap(key::kDown);
    tap_unlocked(decide);
  }
  void open_settings_row(int row, int decide = key::kZ) {
    open_item(5, decide);
    ASSERT_EQ(gs->menu.menu_screen, kMenuSettings);
    while (gs->menu.cursor != row) pass({key::kDown}), pass();
    idle(15);
  }
};

Replay replay_of(int practice_attack, int difficulty, RunEnding ending, int attack) {
  Replay r;
  r.run = {.set = true, .practice_mode = practice_attack > 0 ? 1 : 0, .practice_attack = practice_attack,
           .difficulty = difficulty, .character = 0};
  r.inputs = {{0, 0}};
  r.checks = {{0, 5}};
  r.result = {ending, attack, 1234};
  r.frames = 600;
  return r;
}

TEST_F(PlayerHintsTest, EveryHintNamesThePlayersKeys) {
  remap();
  const std::string dump = state_dump_json(*gs, 0);
  EXPECT_NE(dump.find("\"keys\": {\"up\": [200], \"down\": [208], \"left\": [203], \"right\": [205], "
                      "\"shot\": [30], \"bomb\": [44], \"slow\": [42, 54]"),
            std::string::npos)
      << dump;
  open_item(4, kKeyA);  // the replay menu
  ASSERT_EQ(gs->menu.menu_screen, kMenuReplays);
  EXPECT_EQ(drawn_with(":watch"), "A:watch  Z:back  L-Shift:keep  L-Ctrl:delete");

  gs->replay_view.watching = 1;
  headless::clear_draw_calls();
  draw_replay_view(*gs);
  bool found = false;
  for (const auto &c : headless::draw_calls())
    found = found || c.text == "A:pause Z:step ←→:attack ↑↓:speed Esc:leave";
  EXPECT_TRUE(found) << "the watching help";
  gs->replay_view.watching = 0;

  pass({key::kZ});  // bomb: back to the main menu
  idle(15);
  ASSERT_EQ(gs->menu.menu_screen, kMenuMain);
  open_settings_row(13, kKeyA);
  pass({kKeyA});
  ASSERT_EQ(gs->controls.key_page, 1);
  EXPECT_EQ(drawn_with("change"), "A: change   Z: clear   ←→: 1st/2nd");
}

// The key settings page tells why it refuses: the change would leave a
// button without a key.
TEST_F(PlayerHintsTest, TheKeyPageSaysWhyItRefuses) {
  gs->player_options.language = kLanguageEnglish;
  open_settings_row(13);
  pass({key::kZ});
  idle(15);
  // Shot's only key cannot be cleared.
  for (int i = 0; i < kKeyShot; ++i) pass({key::kDown}), pass();
  pass({key::kX});
  EXPECT_EQ(gs->player_options.keys[kKeyShot][0], key::kZ);
  EXPECT_EQ(drawn_with("Not done"), "Not done: Shot would be left without a key");
  // Nor can bomb's only key go to shot's empty second slot.
  pass({key::kRight});
  pass();
  EXPECT_EQ(drawn_with("Not done"), "") << "told until the next key";
  pass({key::kZ});
  pass();
  pass({key::kX});
  EXPECT_EQ(gs->player_options.keys[kKeyShot][1], kNoKey);
  EXPECT_EQ(drawn_with("Not done"), "Not done: Bomb would be left without a key");
}

TEST_F(PlayerHintsTest, ReplayRowsNameCardsAsThePracticeListDoesAndDamagedFilesByName) {
  gs->player_options.language = kLanguageEnglish;
  fs::create_directories("replays");
  std::ofstream("replays/20261201-100000-practice-normal-A-card17.replay")
      << replay_text(replay_of(17, 2, RunEnding::kLost, 17));
  std::ofstream("replays/20261202-100000-story-normal-A.replay") << replay_text(replay_of(0, 2, RunEnding::kCleared, 0));
  std::ofstream("replays/garbage.replay") << "not a replay\n";
  open_item(4);
  const std::string practice = drawn_with("Practice");
  EXPECT_NE(practice.find(" No.2  lost No.2 "), std::string::npos) << "the card lost at, numbered the same: " << practice;
  EXPECT_EQ(card_list_number(17, 2), 2) << "as the practice list numbers it";
  EXPECT_EQ(card_list_number(21, 5), 43);
  const std::string cleared = drawn_with("cleared");
  EXPECT_EQ(cleared.find("attack"), std::string::npos) << cleared;
  const std::string damaged = drawn_with("garbage.replay");
  EXPECT_NE(damaged, "") << "the damaged file is named";
  EXPECT_EQ(damaged.find("[kept]"), std::string::npos) << damaged;
}

// Every row in the list's one size: a row too long is cut after a word with
// "…", and its rest shows under the list while the cursor is on it; the
// cursor's row, a damaged one too, is yellow and set out to the left.
TEST_F(PlayerHintsTest, ALongReplayRowIsCutAndItsRestShownWhileChosen) {
  gs->player_options.language = kLanguageEnglish;
  fs::create_directories("replays");
  Replay long_run = replay_of(17, 2, RunEnding::kLost, 17);
  long_run.run.setup = {.from_second = 65, .game_speed = 75, .lives = 8, .bombs = 6, .power = 400};
  long_run.marks.assign(3, RunMark{.frame = 60, .attack = 17, .tenths = 10, .bomb = 0});
  std::ofstream("replays/kept-20261201-100000-practice-normal-A-card17.replay") << replay_text(long_run);
  std::ofstream("replays/20261202-100000-story-normal-A.replay")
      << replay_text(replay_of(0, 2, RunEnding::kCleared, 0));
  std::ofstream("replays/garbage.replay") << "not a replay\n";
  // Newest first: the damaged file, the story run, the long kept run.
  const auto now = fs::file_time_type::clock::now();
  fs::last_write_time("replays/kept-20261201-100000-practice-normal-A-card17.replay", now - std::chrono::hours(2));
  fs::last_write_time("replays/20261202-100000-story-normal-A.replay", now - std::chrono::hours(1));
  open_item(4);
  const auto row_on = [&](const std::vector<headless::DrawCall> &calls, const std::string &part) {
    for (const auto &c : texts(calls))
      if (c.text.find(part) != std::string::npos) return c;
    return headless::DrawCall{};
  };
  auto calls = draws_of_pass();
  const headless::DrawCall damaged = row_on(calls, "garbage.replay");
  EXPECT_EQ(damaged.x, 30) << "the cursor starts on the newest file, the damaged one";
  EXPECT_EQ(damaged.colour, gfx_rgb(255, 255, 0));
  const headless::DrawCall kept = row_on(calls, "[kept] ");
  ASSERT_FALSE(kept.text.empty());
  EXPECT_EQ(kept.x, 40);
  EXPECT_TRUE(kept.text.ends_with(" …")) << kept.text;
  for (const auto &c : texts(calls)) {
    if (c.y >= 100 && c.y < 380) {
      EXPECT_EQ(c.image, gs->assets.font[10]) << c.text;
    }
  }
  while (gs->menu.cursor != 3) tap(key::kDown);
  calls = draws_of_pass();
  const headless::DrawCall rest = row_on(calls, "… ");
  ASSERT_FALSE(rest.text.empty());
  EXPECT_EQ(rest.y, 378);
  const std::string whole = row_on(calls, "[kept] ").text;
  const std::string line = whole.substr(0, whole.size() - std::string(" …").size()) + " " + rest.text.substr(4);
  EXPECT_NE(line.find("from 1:05 75% cushions 8 bombs 6"), std::string::npos) << line;
  EXPECT_NE(line.find("falls 3"), std::string::npos) << line;
}

// Escape goes back wherever bomb does, and where bomb is a pad button to
// take (the settings' button rows) as well.
TEST_F(PlayerHintsTest, EscapeGoesBackOnEveryMenu) {
  const struct {
    int item;  // of the main menu
    int32_t screen;
  } cases[] = {{1, kMenuDifficulty}, {2, kMenuPractice}, {3, kMenuRecords}, {4, kMenuReplays}, {5, kMenuSettings}};
  for (const auto &c : cases) {
    open_item(c.item);
    ASSERT_EQ(gs->menu.menu_screen, c.screen) << c.item;
    if (c.screen == kMenuSettings) {
      while (gs->menu.cursor != 5) pass({key::kDown}), pass();  // a pad button row
    }
    pass({key::kEscape});
    EXPECT_EQ(gs->menu.menu_screen, kMenuMain) << c.item;
    idle(15);
  }
  open_item(1);
  tap_unlocked(key::kZ);
  ASSERT_EQ(gs->menu.menu_screen, kMenuCharacter);
  pass({key::kEscape});
  EXPECT_EQ(gs->menu.menu_screen, kMenuDifficulty);
}

// Left and right step a volume at once, with the effect played at the new
// volume, and keep it; a hint says how.
TEST_F(PlayerHintsTest, VolumeRowsStepSidewaysAtOnce) {
  gs->player_options.language = kLanguageEnglish;
  open_settings_row(2);
  headless::clear_sound_events();
  pass({key::kLeft});
  EXPECT_EQ(gs->save.se_volume, 255.0 - kVolumeStep);
  EXPECT_EQ(gs->menu.editing, 0);
  EXPECT_EQ(plays_of(se_choose), 1);
  std::ifstream config(kConfigFile, std::ios::binary);
  double kept[2] = {};
  config.read(reinterpret_cast<char *>(kept), sizeof kept);
  EXPECT_EQ(kept[1], 255.0 - kVolumeStep) << "kept at once";
  EXPECT_EQ(drawn_with(": change"), "←→: change");
  pass({key::kDown});
  pass();
  pass({key::kDown});
  EXPECT_EQ(drawn_with(": change"), "") << "only on the value rows";
}

// A change Options.cfg cannot keep (here a folder in its place) is told.
TEST_F(PlayerHintsTest, AChangeThatCannotBeKeptIsTold) {
  gs->player_options.language = kLanguageEnglish;
  fs::create_directory(kOptionsFile);
  open_settings_row(12);
  pass({key::kRight});
  EXPECT_EQ(gs->player_options.reduce_flashing, 1) << "in force for the session";
  EXPECT_NE(drawn_with("Options.cfg"), "");
  ASSERT_FALSE(headless::log_lines().empty());
  EXPECT_EQ(headless::log_lines().back(), "could not save the options in Options.cfg: it is a folder");
  fs::remove(kOptionsFile);
  pass({key::kLeft});
  EXPECT_EQ(drawn_with("Options.cfg"), "") << "kept again";
}

// A screenshot that cannot be written leaves no file and says so; one that
// is saved says its name.
TEST_F(PlayerHintsTest, AScreenshotSaysWhatBecameOfIt) {
  gs->player_options.language = kLanguageEnglish;
  pass({key::kF12});
  ASSERT_EQ(headless::screenshots().size(), 1u);
  const std::string name = fs::path(headless::screenshots()[0]).filename().string();
  EXPECT_EQ(drawn_with("Screenshot"), "Screenshot saved: " + name);

  headless::fail_screenshots(true);
  pass({key::kF12});
  EXPECT_EQ(drawn_with("Screenshot"), "Screenshot not saved: the file could not be written");
  ASSERT_EQ(headless::screenshots().size(), 2u);
  EXPECT_FALSE(fs::exists(headless::screenshots()[1])) << "the failed one left nothing";
  ASSERT_FALSE(headless::log_lines().empty());
  EXPECT_EQ(headless::log_lines().back(),
            "could not save the screenshot " + headless::screenshots()[1] + ": " + std::strerror(ENOSPC));
  headless::fail_screenshots(false);

  fs::remove_all(kScreenshotFolder);
  std::ofstream(kScreenshotFolder) << "a file in the folder's place";
  pass({key::kF12});
  EXPECT_EQ(drawn_with("Screenshot"), "Screenshot not saved: cannot make the screenshots folder");
}

}  // namespace
