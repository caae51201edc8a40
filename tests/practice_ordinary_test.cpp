// Practising the ordinary attacks: Reached.cfg, which story runs fill as they
// reach an ordinary attack, the practice list's lines for them past the
// cards, and a practice run of one, which ends the fight when the attack
// ends and leaves the spell card histories alone.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "app/options.h"
#include "app/quick_start.h"
#include "app/ui_texts.h"
#include "front_end_fixture.h"
#include "frontend/screens.h"
#include "save/reached_attacks.h"
#include "save/save_file.h"
#include "save/save_layout.h"
#include "watchdog.h"

namespace {

void write_text(const char* file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

class ReachedFileTest : public TempDirTest {};

TEST_F(ReachedFileTest, ReadsLenientlyWhatItCanUse) {
  const struct {
    const char* what;
    const char* text;
    int difficulty;
    std::vector<int> reached;
  } cases[] = {
      {"one line", "normal = 18 16 14\n", 2, {18, 16, 14}},
      {"blanks, commas, no final newline, CR", "  hard=  12,10\t8\r", 3, {12, 10, 8}},
      {"numbers out of the story and words passed over", "easy = 0 19 -4 x 6 16abc 4\n", 1, {6, 4}},
      {"an unknown difficulty and a comment", "brutal = 18\n# lunatic = 18\nlunatic = 10\n", 4, {10}},
      {"a repeated line adds", "easy = 18\neasy = 16\n", 1, {18, 16}},
      {"no '='", "normal 18 16\n", 2, {}},
  };
  for (const auto& c : cases) {
    write_text(kReachedFile, c.text);
    const ReachedAttacks r = load_reached_attacks(kReachedFile);
    for (int d = 1; d <= 4; ++d) {
      for (int attack = 1; attack <= 18; ++attack) {
        const bool want = d == c.difficulty && std::count(c.reached.begin(), c.reached.end(), attack) > 0;
        EXPECT_EQ(attack_reached(r, d, attack), want) << c.what << ": " << d << "/" << attack;
      }
    }
  }
  std::filesystem::remove(kReachedFile);
  EXPECT_EQ(load_reached_attacks(kReachedFile), ReachedAttacks{});
}

// A write keeps what the file holds (another session's reaches) and goes
// through a temporary file; nothing is written when nothing is new, and
// something else in the file's place is left alone.
TEST_F(ReachedFileTest, StoringMergesWritesWholeAndOnlyWhenSomethingIsNew) {
  write_text(kReachedFile, "# mine\nhard = 12\n");
  ReachedAttacks r;
  ASSERT_TRUE(mark_attack_reached(r, 2, 16));
  EXPECT_FALSE(mark_attack_reached(r, 5, 16));
  EXPECT_FALSE(mark_attack_reached(r, 2, 19));
  ASSERT_TRUE(store_reached_attacks(kReachedFile, r));
  EXPECT_TRUE(attack_reached(r, 3, 12)) << "the file's reach is taken in";
  const std::string text = text_of(kReachedFile);
  EXPECT_NE(text.find("\neasy =\nnormal = 16\nhard = 12\nlunatic =\n"), std::string::npos) << text;
  EXPECT_FALSE(std::filesystem::exists(std::string(kReachedFile) + ".new"));
  EXPECT_EQ(load_reached_attacks(kReachedFile), r);

  write_text(kReachedFile, "normal = 16\nhard = 12\n# a note of the player's\n");
  ASSERT_TRUE(store_reached_attacks(kReachedFile, r));
  EXPECT_EQ(text_of(kReachedFile), "normal = 16\nhard = 12\n# a note of the player's\n") << "nothing new: untouched";

  std::filesystem::remove(kReachedFile);
  std::filesystem::create_directory(kReachedFile);
  EXPECT_FALSE(store_reached_attacks(kReachedFile, r));
  EXPECT_TRUE(std::filesystem::is_directory(kReachedFile));
}

// Whatever else is in the file's place is left as it is and the reason is
// given; opening never waits on a pipe.
TEST_F(ReachedFileTest, AFileThatIsNotOursIsLeftAloneWithTheReason) {
  const struct {
    const char* what;
    void (*plant)();
    const char* why;
  } cases[] = {
      {"a folder", [] { std::filesystem::create_directory(kReachedFile); }, "it is a folder"},
      {"a named pipe", [] { ASSERT_EQ(mkfifo(kReachedFile, 0600), 0); }, "it is not a regular file"},
      {"over 64 KiB", [] { write_text(kReachedFile, "easy = 18\n" + std::string(64 * 1024, '#')); },
       "it is larger than 64 KiB, too large to be ours"},
      {"a link to nothing", [] { std::filesystem::create_symlink("gone/Reached.cfg", kReachedFile); },
       "it is a link that leads to nothing"},
      {"a loop of links",
       [] {
         std::filesystem::create_symlink("other.cfg", kReachedFile);
         std::filesystem::create_symlink(kReachedFile, "other.cfg");
       },
       std::strerror(ELOOP)},
  };
  const Watchdog limit(20);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.plant();
    const auto before = std::filesystem::symlink_status(kReachedFile);
    ReachedAttacks r;
    ASSERT_TRUE(mark_attack_reached(r, 2, 16));
    std::string why;
    EXPECT_FALSE(store_reached_attacks(kReachedFile, r, &why));
    EXPECT_EQ(why, c.why);
    EXPECT_EQ(std::filesystem::symlink_status(kReachedFile).type(), before.type());
    EXPECT_FALSE(std::filesystem::exists("gone")) << "a link is never followed to make its target";
    std::filesystem::remove_all(kReachedFile);
    std::filesystem::remove("other.cfg");
  }
}

// A temporary file planted as a link, to a file outside the folder or to
// nothing, is removed, not written through; the file is then written whole.
TEST_F(ReachedFileTest, APlantedTemporaryLinkIsRemovedNotFollowed) {
  std::filesystem::create_directories("saves");
  std::filesystem::create_directories("outside");
  const std::string file = std::string("saves/") + kReachedFile;
  for (const char* target : {"../outside/file", "../outside/absent"}) {
    SCOPED_TRACE(target);
    write_text("outside/file", "mine\n");
    std::filesystem::create_symlink(target, file + ".new");
    ReachedAttacks r;
    ASSERT_TRUE(mark_attack_reached(r, 2, 16));
    ASSERT_TRUE(store_reached_attacks(file.c_str(), r));
    EXPECT_EQ(text_of("outside/file"), "mine\n");
    EXPECT_FALSE(std::filesystem::exists("outside/absent"));
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(file)));
    EXPECT_TRUE(attack_reached(load_reached_attacks(file.c_str()), 2, 16));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(file + ".new")));
    std::filesystem::remove(file);
  }
}

class PracticeOrdinaryTest : public FrontEndFixture {
 protected:
  void start(int practice_attack, int difficulty, int first_attack = 18) {
    StartChoice choice;
    choice.set = true;
    choice.practice_mode = practice_attack > 0 ? 1 : 0;
    choice.practice_attack = practice_attack;
    choice.difficulty = difficulty;
    choice.story_first_attack = first_attack;
    quick_start(*gs, choice);
    idle(2);
    ASSERT_EQ(gs->func_state, kSceneGame);
  }
  void open_list_on_row(int row) {
    open_from_main_menu(2);
    ASSERT_EQ(gs->menu.menu_screen, kMenuPractice);
    for (int i = 1; i < row; ++i) tap(key::kDown);
    tap(key::kZ);
    ASSERT_EQ(gs->practice_focus, 1);
  }
  std::vector<headless::DrawCall> draw() {
    headless::clear_draw_calls();
    draw_spell_practice(*gs);
    return headless::draw_calls();
  }
};

// Reaching an ordinary attack in a story run notes it for its difficulty; a
// spell card is not noted, and a watched run (save writes off) notes nothing.
TEST_F(PracticeOrdinaryTest, AStoryRunNotesTheOrdinaryAttacksItReaches) {
  start(0, 2, 16);
  gs->automation.invincible = 1;
  idle(300);
  ASSERT_EQ(gs->boss_slots[1].attack_no, 16);
  EXPECT_TRUE(attack_reached(load_reached_attacks(kReachedFile), 2, 16));
  EXPECT_NE(text_of(kReachedFile).find("\nnormal = 16\n"), std::string::npos) << text_of(kReachedFile);

  restart();
  start(0, 3, 15);
  idle(300);
  ASSERT_EQ(gs->boss_slots[1].attack_no, 15);
  EXPECT_FALSE(attack_reached(load_reached_attacks(kReachedFile), 3, 15)) << "a spell card";

  restart();
  set_save_writes(false);
  start(0, 4, 14);
  idle(300);
  set_save_writes(true);
  ASSERT_EQ(gs->boss_slots[1].attack_no, 14);
  EXPECT_FALSE(attack_reached(load_reached_attacks(kReachedFile), 4, 14)) << "watching";
}

// A reach that cannot be kept is logged with the file and the reason and
// told on screen; the file is left as it was.
TEST_F(PracticeOrdinaryTest, AReachThatCannotBeSavedIsLoggedAndShown) {
  const std::string too_large = "normal = 18\n" + std::string(64 * 1024, '#');
  write_text(kReachedFile, too_large);
  gs->player_options.language = kLanguageEnglish;
  start(0, 2, 16);
  gs->automation.invincible = 1;
  for (int i = 0; i < 300 && gs->file_note.frames_left == 0; ++i) pass();
  ASSERT_EQ(gs->boss_slots[1].attack_no, 16);
  EXPECT_NE(find_text(draws_of_pass(), "The attack reached could not be saved in Reached.cfg"), nullptr);
  idle(300);
  const auto& log = headless::log_lines();
  EXPECT_EQ(std::count(log.begin(), log.end(),
                       "could not save the attack reached in Reached.cfg: it is larger than 64 KiB, too large to be ours"),
            1);
  EXPECT_EQ(text_of(kReachedFile), too_large);
}

// Past the ten cards come the eight ordinary attacks, once one is reached on
// the row's difficulty; those not reached show question marks and do not start.
TEST_F(PracticeOrdinaryTest, TheListGoesOnPastTheCardsWithTheReachedAttacks) {
  write_text(kReachedFile, "normal = 18 16\n");
  open_list_on_row(2);
  auto calls = draw();
  EXPECT_NE(text_at(calls, 50, 352), nullptr) << "a line says more follow";
  EXPECT_EQ(text_at(calls, 50, 352)->text, ui_text(kLanguageJapanese, UiText::kOrdinaryBelow));
  tap(key::kUp);
  EXPECT_EQ(gs->menu.list_cursor, 18) << "up from the first card wraps to the last attack";
  calls = draw();
  EXPECT_EQ(text_at(calls, 50, 150)->text, "演目18");
  EXPECT_EQ(text_at(calls, 115, 150)->text, "通常攻撃 その1");
  EXPECT_EQ(text_at(calls, 115, 170)->text, "通常攻撃 その2");
  EXPECT_EQ(text_at(calls, 50, 290)->text, "演目4");
  EXPECT_EQ(text_at(calls, 115, 290)->text, ui_text(kLanguageJapanese, UiText::kHiddenCard));
  EXPECT_EQ(text_at(calls, 115, 290)->colour, gfx_rgb(128, 128, 128));
  EXPECT_EQ(find_text(calls, "→")->y, 130 + 20 * 8);
  EXPECT_EQ(text_at(calls, 50, 380), nullptr) << "no comment for an attack";

  tap(key::kDown);
  EXPECT_EQ(gs->menu.list_cursor, 1);
  for (int i = 1; i < 13; ++i) tap(key::kDown);
  ASSERT_EQ(gs->menu.list_cursor, 13);  // attack 14, not reached
  tap_unlocked(key::kZ);
  EXPECT_EQ(gs->menu.menu_screen, kMenuPractice);
  tap(key::kUp);  // attack 16
  tap_unlocked(key::kZ);
  EXPECT_EQ(gs->menu.menu_screen, kMenuStarting);
  EXPECT_EQ(gs->practice_mode, 1);
  EXPECT_EQ(gs->practice_attack, 16);
  EXPECT_EQ(gs->difficulty, 2);

  // Another row with nothing reached keeps its ten cards.
  restart();
  open_list_on_row(3);
  tap(key::kUp);
  EXPECT_EQ(gs->menu.list_cursor, 10);
  EXPECT_EQ(text_at(draw(), 50, 352), nullptr);
}

// Practised alone, an ordinary attack plays without the story around it
// (attack 18 without its dialogue) and ends the fight when it ends; the
// spell card histories are not touched.
TEST_F(PracticeOrdinaryTest, APractisedAttackEndsTheRunAndWritesNoCardHistory) {
  for (const int attack : {18, 16, 4}) {
    SCOPED_TRACE(attack);
    restart();
    start(attack, 2);
    gs->automation.invincible = 1;
    const auto spells = bytes_of(kSpellsFile), practice = bytes_of(kSpellPracticeFile);
    int passes = 0;
    bool talked = false;
    while (gs->lives != 0 && passes++ < 60 * 60) {
      pass({key::kZ});
      talked = talked || gs->dialogue.talking == 1;
    }
    EXPECT_FALSE(talked);
    EXPECT_EQ(gs->boss_slots[1].finished, 1);
    EXPECT_EQ(gs->lives, 0) << "the closing menu is open";
    EXPECT_EQ(bytes_of(kSpellsFile), spells);
    EXPECT_EQ(bytes_of(kSpellPracticeFile), practice);
  }
}

TEST(PracticeOrdinaryStart, StartAcceptsTheOrdinaryAttacksOnTheStoryDifficulties) {
  const struct {
    const char* text;
    bool accepted;
  } cases[] = {
      {"practice:16:2:0", true},  {"practice:18:1:1", true}, {"practice:4:4:0", true},
      {"practice:17:4:1", true},  {"practice:16:5:0", false}, {"practice:19:4:0", false},
      {"practice:0:2:0", false},
  };
  for (const auto& c : cases) {
    StartChoice choice;
    EXPECT_EQ(read_start(c.text, choice).empty(), c.accepted) << c.text;
  }
}

}  // namespace
