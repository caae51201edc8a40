// The replay menu's fall picker: right on a row of a run that lost cushions
// picks one of them, bombs passed over; it watches from before the fall or
// practises the fall's attack from 5 s before it with the set-up last
// chosen for that attack.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>

#include "app/replay_file.h"
#include "front_end_fixture.h"
#include "frontend/screens.h"
#include "save/practice_choices.h"
#include "save/save_layout.h"

namespace {

// A story run on Lunatic with character B: a cushion lost 3.2 s into attack
// 18, a bomb in attack 17, a cushion lost at 48.7 s into it.
Replay fallen_run() {
  Replay r;
  r.run = {.set = true, .practice_mode = 0, .practice_attack = 0, .difficulty = 4, .character = 1};
  r.inputs = {{0, 0}};
  r.marks = {{1000, 18, 32, 0}, {2000, 17, 250, 1}, {3000, 17, 487, 0}};
  r.result = {RunEnding::kLost, 17, 1234};
  r.frames = 3200;
  return r;
}

class FallPickerTest : public FrontEndFixture {
 protected:
  void SetUp() override {
    FrontEndFixture::SetUp();
    set_replay_folder("replays");
    std::tm when{};
    when.tm_year = 126;
    when.tm_mday = 1;
    std::string error;
    path_ = keep_replay("replays", fallen_run(), when, error);
    ASSERT_FALSE(path_.empty()) << error;
    // The set-up last chosen for attack 17; none for 18.
    std::ofstream(kPracticeChoicesFile) << "17 = 10 50 3 2 0\n";
  }
  // The replay menu with the cursor on the run, its picker open.
  void open_picker() {
    open_from_main_menu(4);
    ASSERT_EQ(gs->menu.menu_screen, kMenuReplays);
    tap(key::kRight);
    ASSERT_EQ(gs->menu.editing, 3);
  }
  std::string path_;
};

TEST_F(FallPickerTest, PicksAFallThenWatchesOrPractisesFromBeforeIt) {
  constexpr int kWatch = 0, kPractise = 1;
  const struct {
    const char *what;
    std::initializer_list<int> moves;  // taps in the picker before deciding
    int choice;
    int fall;  // the fall picked, from 1
    int attack;
    PracticeSetup setup;  // for practice
  } cases[] = {
      {"the first fall", {}, kWatch, 1, 18, {}},
      {"right: the second fall, the bomb passed over", {key::kRight}, kWatch, 2, 17, {}},
      {"left from the first comes round to the last", {key::kLeft}, kWatch, 2, 17, {}},
      {"right from the last comes round to the first", {key::kRight, key::kRight}, kWatch, 1, 18, {}},
      // 3.2 s in: practice starts at the attack's start, with practice's own
      // set-up.
      {"the first practised", {key::kDown}, kPractise, 1, 18, {}},
      {"the second practised at the speed chosen for it",
       {key::kRight, key::kDown},
       kPractise,
       2,
       17,
       {.from_second = 43, .game_speed = 50, .lives = 3, .bombs = 2}},
      {"up comes round to practise too", {key::kUp}, kPractise, 1, 18, {}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    restart();
    open_picker();
    for (int k : c.moves) tap(k);
    EXPECT_EQ(gs->menu.list_cursor, c.fall);
    tap_unlocked(key::kZ);
    std::string path;
    int32_t fall = 0;
    const bool watch = take_watch_request(path, fall);
    EXPECT_EQ(watch, c.choice == kWatch);
    if (c.choice == kWatch) {
      EXPECT_EQ(path, path_);
      EXPECT_EQ(fall, c.fall);
      EXPECT_EQ(gs->menu.menu_screen, kMenuReplays);
      EXPECT_EQ(gs->menu.editing, 0);
      continue;
    }
    EXPECT_EQ(gs->menu.menu_screen, kMenuStarting);
    EXPECT_EQ(gs->practice_mode, 1);
    EXPECT_EQ(gs->practice_attack, c.attack);
    EXPECT_EQ(gs->difficulty, 4);
    EXPECT_EQ(gs->character, 1);
    EXPECT_EQ(gs->practice_setup, c.setup);
  }
}

// Bomb or Escape closes the picker with nothing chosen; a run that lost no
// cushion, only bombs, has no picker.
TEST_F(FallPickerTest, BackClosesItAndARunWithoutFallsHasNone) {
  for (const int back : {key::kX, key::kEscape}) {
    restart();
    open_picker();
    tap_unlocked(back);
    EXPECT_EQ(gs->menu.editing, 0);
    EXPECT_EQ(gs->menu.menu_screen, kMenuReplays);
    std::string path;
    int32_t fall = 0;
    EXPECT_FALSE(take_watch_request(path, fall));
  }
  std::filesystem::remove(path_);
  Replay bombs_only = fallen_run();
  bombs_only.marks = {{2000, 17, 250, 1}};
  std::string error;
  ASSERT_FALSE(keep_replay("replays", bombs_only, std::tm{}, error).empty()) << error;
  restart();
  open_from_main_menu(4);
  tap(key::kRight);
  EXPECT_EQ(gs->menu.editing, 0);
}

// The picker names the fall's attack as the practice list does, its second,
// and the player's keys, in either language.
TEST_F(FallPickerTest, ShowsTheFallAndThePlayersKeys) {
  const std::string card = "No." + std::to_string(card_list_number(17, 4));
  for (const int language : {kLanguageJapanese, kLanguageEnglish}) {
    SCOPED_TRACE(language);
    restart();
    gs->player_options.language = language;
    open_picker();
    gs->player_options.keys[kKeyShot][0] = kKeyA;
    tap(key::kRight);
    const auto calls = texts(draws_of_pass());
    bool fall_shown = false, keys_shown = false;
    for (const auto &c : calls) {
      fall_shown = fall_shown || (c.text.find("2/2") != std::string::npos && c.text.find(card) != std::string::npos &&
                                  c.text.find("48.7") != std::string::npos);
      keys_shown = keys_shown || (c.y == 300 && c.text.find("A") != std::string::npos);
    }
    EXPECT_TRUE(fall_shown);
    EXPECT_TRUE(keys_shown);
  }
}

}  // namespace
