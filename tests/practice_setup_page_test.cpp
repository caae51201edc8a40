// The practice set-up page: opened from the practice list with the slow
// button, its rows and their limits, the start with the chosen set-up, and
// Practice.cfg, which keeps the last choice per attack.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/practice_texts.h"
#include "front_end_fixture.h"
#include "frontend/screens.h"
#include "save/practice_choices.h"
#include "save/save_layout.h"

namespace {

std::string file_text(const char* file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class PracticeChoicesFileTest : public TempDirTest {};

TEST_F(PracticeChoicesFileTest, ReadsLenientlyAndWritesWhole) {
  const struct {
    const char* what;
    const char* text;
    int attack;
    bool chosen;
    PracticeSetup setup;
  } cases[] = {
      {"one line", "17 = 30 50 3 2 0\n", 17, true, {30, 50, 3, 2, 0}},
      {"blanks and CR", " 21=12 75 1 0 400\r", 21, true, {12, 75, 1, 0, 400}},
      {"past the attack's end", "17 = 70 50 3 2 0\n", 17, false, {}},
      {"a speed it has not", "17 = 3 60 3 2 0\n", 17, false, {}},
      {"too few values", "17 = 3 50 3 2\n", 17, false, {}},
      {"a word after them", "17 = 3 50 3 2 0 x\n", 17, false, {}},
      {"no such attack", "24 = 3 50 3 2 0\n", 24, false, {}},
      {"a comment", "# 17 = 3 50 3 2 0\n", 17, false, {}},
  };
  for (const auto& c : cases) {
    std::ofstream(kPracticeChoicesFile, std::ios::binary) << c.text;
    const PracticeChoices read = load_practice_choices(kPracticeChoicesFile);
    EXPECT_EQ(c.attack <= kPracticeAttacks && read.chosen[c.attack], c.chosen) << c.what;
    EXPECT_EQ(chosen_setup(read, c.attack), c.setup) << c.what;
  }
  PracticeChoices c;
  c.by_attack[3] = {5, 75, 2, 1, 0};
  c.chosen[3] = true;
  c.by_attack[22] = {0, 50, 1, 0, 300};
  c.chosen[22] = true;
  ASSERT_TRUE(store_practice_choices(kPracticeChoicesFile, c));
  EXPECT_NE(file_text(kPracticeChoicesFile).find("\n3 = 5 75 2 1 0\n22 = 0 50 1 0 300\n"), std::string::npos);
  const PracticeChoices back = load_practice_choices(kPracticeChoicesFile);
  EXPECT_EQ(chosen_setup(back, 3), c.by_attack[3]);
  EXPECT_EQ(chosen_setup(back, 22), c.by_attack[22]);
  EXPECT_FALSE(std::filesystem::exists(std::string(kPracticeChoicesFile) + ".new"));
}

class PracticeSetupPageTest : public FrontEndFixture {
 protected:
  // The practice list of Lunatic with card 1 (attack 17) met in a story run.
  void open_page() {
    write_cells(kSpellsFile, {{history_cells(17, 4, 0).challenge, 1}});
    open_from_main_menu(2);
    for (int i = 1; i < 4; ++i) tap(key::kDown);
    tap_unlocked(key::kZ);
    ASSERT_EQ(gs->practice_focus, 1);
    tap_unlocked(key::kLeftShift);
    ASSERT_EQ(gs->menu.menu_screen, kMenuPracticeSetup);
    ASSERT_EQ(gs->practice_attack, 17);
  }
  // The right key held for `frames` passes on the start row.
  void hold(int key, int frames) {
    for (int i = 0; i < frames; ++i) pass({key});
    idle(3);
  }
};

// Left and right change a row within its limits; the start second keeps
// moving while held, ever faster; shot starts the run with the set-up and
// keeps it, and the page opens on it next time.
TEST_F(PracticeSetupPageTest, TheRowsChangeWithinTheirLimitsAndTheChoiceIsKept) {
  open_page();
  EXPECT_EQ(gs->practice_setup, PracticeSetup{});
  tap(key::kRight);
  EXPECT_EQ(gs->practice_setup.from_second, 1);
  hold(key::kRight, 59);
  const int32_t after_a_second = gs->practice_setup.from_second;
  EXPECT_GT(after_a_second, 3) << "held, it goes on";
  hold(key::kRight, 300);
  EXPECT_EQ(gs->practice_setup.from_second, 68) << "no further than the card's last second";
  tap(key::kLeft);
  EXPECT_EQ(gs->practice_setup.from_second, 67);

  tap(key::kDown);  // speed
  tap(key::kRight);
  tap(key::kRight);
  tap(key::kRight);
  EXPECT_EQ(gs->practice_setup.game_speed, 50);
  tap(key::kDown);  // cushions
  for (int i = 0; i < 10; ++i) tap(key::kRight);
  EXPECT_EQ(gs->practice_setup.lives, kMostLives);
  tap(key::kDown);  // bombs
  tap(key::kLeft);
  EXPECT_EQ(gs->practice_setup.bombs, 0);
  tap(key::kRight);
  tap(key::kDown);  // power: attack 17's own is 1.00
  tap(key::kRight);
  EXPECT_EQ(gs->practice_setup.power, 200);

  tap_unlocked(key::kZ);
  EXPECT_EQ(gs->menu.menu_screen, kMenuStarting);
  EXPECT_EQ(gs->practice_mode, 1);
  const PracticeSetup chosen{67, 50, kMostLives, 1, 200};
  EXPECT_EQ(gs->practice_setup, chosen);
  EXPECT_EQ(chosen_setup(load_practice_choices(kPracticeChoicesFile), 17), chosen);

  restart();
  open_page();
  EXPECT_EQ(gs->practice_setup, chosen) << "the page opens on the last choice";
  tap_unlocked(key::kX);
  EXPECT_EQ(gs->menu.menu_screen, kMenuPractice);
  tap_unlocked(key::kZ);
  EXPECT_EQ(gs->menu.menu_screen, kMenuStarting);
  EXPECT_EQ(gs->practice_setup, PracticeSetup{}) << "shot on the list starts practice as it always began";
}

// The hints name the player's own keys, in either language.
TEST_F(PracticeSetupPageTest, TheHintsNameThePlayersKeys) {
  for (const int language : {kLanguageJapanese, kLanguageEnglish}) {
    restart();
    gs->player_options.language = language;
    open_page();
    gs->player_options.keys[kKeyShot][0] = kKeyA;
    headless::clear_draw_calls();
    draw_practice_setup(*gs);
    bool named = false;
    for (const auto& c : texts(headless::draw_calls()))
      named = named || (c.y == 450 && c.text.find("A") != std::string::npos && c.text.find("X") != std::string::npos);
    EXPECT_TRUE(named) << language;
  }
}

}  // namespace
