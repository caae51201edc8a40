// Every attack of the fight played through the real program, invincible,
// undrawn and unpaced from a fixed seed: where each run ends, and what it
// leaves in the dump and the save files. One test per run, so that ctest can
// spread them over the cores.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "program_fixture.h"

namespace {

const char* const kDifficulty[] = {"", "Easy", "Normal", "Hard", "Lunatic", "Extra"};

constexpr const char* kShot = "0 shot\n";
// Shot held throughout, and the three bombs of a story run spread out.
constexpr const char* kShotAndBombs =
    "0 shot\n700 shot bomb\n702 shot\n1100 shot bomb\n1102 shot\n1500 shot bomb\n1502 shot\n";
// Skip carries the dialogues along.
constexpr const char* kShotAndSkip = "0 shot skip\n";

constexpr double kFullBonus = 11000000;

// Challenge and capture counts of a card in Spells.svd and SpellP.svd: story
// card k (1..10) on difficulty d in cells 4(k-1)+d and 40 further on, with
// character B's 80 cells after A's; extra card e (attacks 19..23) in cells
// 160+e and 165+e, with B's 10 after A's.
struct HistoryCells {
  int challenge, capture;
};
HistoryCells history_cells_of(int attack, int difficulty, int character) {
  if (attack >= 19) {
    const int e = attack - 18;
    return {160 + e + 10 * character, 165 + e + 10 * character};
  }
  const int card = attack == 1 ? 10 : attack == 2 ? 9 : (19 - attack) / 2;
  const int challenge = 4 * (card - 1) + difficulty + 80 * character;
  return {challenge, challenge + 40};
}

// The cards: seconds on the clock by character (in practice, where that is
// longer than in a story run), and for a survival card, which only its timer
// ends, the hit points it keeps.
struct Card {
  int attack;
  int seconds[2];
  int survival_hp;
};
constexpr Card kCards[] = {
    {1, {155, 155}, 0},   {2, {65, 65}, 3000},  {3, {70, 120}, 0},   {5, {75, 75}, 0},    {7, {70, 70}, 0},
    {9, {60, 60}, 0},     {11, {70, 70}, 0},    {13, {70, 70}, 0},   {15, {80, 80}, 0},   {17, {70, 70}, 0},
    {19, {65, 65}, 3000}, {20, {58, 58}, 3500}, {21, {150, 150}, 0}, {22, {150, 150}, 0}, {23, {58, 58}, 3500},
};
const Card& card(int attack) {
  for (const Card& c : kCards)
    if (c.attack == attack) return c;
  ADD_FAILURE() << "no card " << attack;
  return kCards[0];
}

class AttackRun : public ProgramTest {
 protected:
  static std::string options(const std::string& start, int frames) {
    return "--windowed --fast --no-draw --invincible --seed 7 --start " + start + " --frames " + std::to_string(frames);
  }
  // Plays `script` (recorded to rec.txt) and returns the state dump at the end.
  std::string play(const std::string& start, int frames, const char* script) {
    write("run.txt", script);
    EXPECT_EQ(run(options(start, frames) + " --input run.txt --record rec.txt --dump-state dump.json"), 0)
        << read("stderr.txt");
    return read("dump.json");
  }
  // The last play's recording, replayed from fresh save files, ends in the
  // same state with the same save files.
  void expect_the_recording_replays_the_same(const std::string& start, int frames) {
    const std::string dump = read("dump.json");
    const auto saves = take_save_files();
    ASSERT_EQ(run(options(start, frames) + " --input rec.txt --dump-state replay.json"), 0) << read("stderr.txt");
    EXPECT_EQ(read("replay.json"), dump);
    EXPECT_EQ(take_save_files(), saves);
  }
  // Cell k of a save file of 32-bit little-endian cells; 0 past its end, as
  // the game reads it.
  int32_t cell(const std::string& file, int k) const {
    const std::string bytes = read(file);
    if (bytes.size() < 4u * (k + 1)) return 0;
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[4 * k + i]);
    return static_cast<int32_t>(value);
  }
};

// Ordinary attacks, each on its own from a story run with character A.

struct OrdinaryCase {
  int attack, difficulty;
  bool replayed;
};

class OrdinaryAttack : public AttackRun, public ::testing::WithParamInterface<OrdinaryCase> {};

// 2300 passes fall short of the attack's 40-second timer (2400 passes) even
// counted from the first pass, so an attack that is over fell to its hit
// points.
TEST_P(OrdinaryAttack, FallsToItsHitPoints) {
  const OrdinaryCase& c = GetParam();
  const std::string start = "story:" + std::to_string(c.difficulty) + ":0:" + std::to_string(c.attack);
  const std::string dump = play(start, 2300, kShotAndBombs);
  EXPECT_EQ(field(dump, "attack_no"), c.attack - 1);
  EXPECT_EQ(field(dump, "attacks_done"), 19 - c.attack);
  EXPECT_GT(field(dump, "score"), 0) << "a run starts from 0";
  EXPECT_GT(field(dump, "bullet_peak"), 0);
  // Nothing the attacks so far drop is a bomb.
  EXPECT_EQ(field(dump, "bombs"), 0) << "the three bombs went off";
  if (c.replayed) expect_the_recording_replays_the_same(start, 2300);
}

std::vector<OrdinaryCase> ordinary_cases() {
  std::vector<OrdinaryCase> cases;
  for (int attack = 4; attack <= 16; attack += 2)
    for (int difficulty = 1; difficulty <= 4; ++difficulty)
      cases.push_back({attack, difficulty, attack == 10 && difficulty == 4});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Attacks4To16, OrdinaryAttack, ::testing::ValuesIn(ordinary_cases()),
                         [](const ::testing::TestParamInfo<OrdinaryCase>& info) {
                           return "Attack" + std::to_string(info.param.attack) + "On" +
                                  kDifficulty[info.param.difficulty];
                         });

// Spell practice of each card the practice list offers, shot held (a
// practice run has no bombs).

struct PracticeCase {
  int attack, difficulty, character;
};

class PracticeCard : public AttackRun, public ::testing::WithParamInterface<PracticeCase> {};

TEST_P(PracticeCard, EndsAndCountsInThePracticeHistory) {
  const PracticeCase& c = GetParam();
  const Card& row = card(c.attack);
  const int seconds = row.seconds[c.character];
  const std::string start =
      "practice:" + std::to_string(c.attack) + ":" + std::to_string(c.difficulty) + ":" + std::to_string(c.character);
  if (row.survival_hp > 0) {
    // Halfway through, shot at all along, the boss is out of reach: its hit
    // points and the bonus pool are whole.
    const std::string halfway = play(start, seconds * 30 + 300, kShot);
    EXPECT_EQ(field(halfway, "attack_no"), c.attack);
    EXPECT_EQ(field(halfway, "finished"), 0);
    EXPECT_EQ(field(halfway, "boss_hp"), row.survival_hp);
    EXPECT_EQ(field(halfway, "bonus"), kFullBonus);
    take_save_files();
  }
  // The card's time, then 90 passes to the closing menu, with room to spare.
  const std::string dump = play(start, seconds * 60 + 600, kShot);
  EXPECT_EQ(field(dump, "finished"), 1);
  EXPECT_EQ(field(dump, "encounter_step"), 300) << "the closing menu is open";
  // The card's result is still up, so the dump shows its capture and pool.
  ASSERT_EQ(field(dump, "result_shown"), 1);
  const HistoryCells cells = history_cells_of(c.attack, c.difficulty, c.character);
  EXPECT_EQ(cell("SpellP.svd", cells.challenge), 1);
  EXPECT_EQ(cell("SpellP.svd", cells.capture), field(dump, "capture_failed") == 0 ? 1 : 0);
  if (c.attack < 19) {
    EXPECT_EQ(cell("Spells.svd", cells.challenge), 0) << "practice keeps its own history";
  }
  if (row.survival_hp > 0) {
    // Neither hit nor bomb, and the timer is the only way out: captured whole.
    EXPECT_EQ(field(dump, "bonus"), kFullBonus);
    EXPECT_EQ(cell("SpellP.svd", cells.capture), 1);
  }
}

std::vector<PracticeCase> practice_cases(std::initializer_list<int> attacks, std::initializer_list<int> difficulties,
                                         std::initializer_list<int> characters) {
  std::vector<PracticeCase> cases;
  for (const int attack : attacks)
    for (const int character : characters)
      for (const int difficulty : difficulties) cases.push_back({attack, difficulty, character});
  return cases;
}

std::string practice_name(const ::testing::TestParamInfo<PracticeCase>& info) {
  return "Card" + std::to_string(info.param.attack) + "On" + kDifficulty[info.param.difficulty] + "With" +
         (info.param.character == 0 ? "A" : "B");
}

INSTANTIATE_TEST_SUITE_P(Cards17To7, PracticeCard,
                         ::testing::ValuesIn(practice_cases({17, 15, 13, 11, 9, 7}, {1, 2, 3, 4}, {0})), practice_name);
INSTANTIATE_TEST_SUITE_P(Cards5To1, PracticeCard,
                         ::testing::ValuesIn(practice_cases({5, 3, 2, 1}, {1, 2, 3, 4}, {0, 1})), practice_name);
INSTANTIATE_TEST_SUITE_P(Extras, PracticeCard, ::testing::ValuesIn(practice_cases({19, 20, 21, 22, 23}, {5}, {0, 1})),
                         practice_name);

// The story's cards, each from a story run with character B started at it.

struct StoryCardCase {
  int attack, difficulty;
};

class StoryCard : public AttackRun, public ::testing::WithParamInterface<StoryCardCase> {};

TEST_P(StoryCard, PassesToTheNextAttack) {
  const StoryCardCase& c = GetParam();
  const std::string start = "story:" + std::to_string(c.difficulty) + ":1:" + std::to_string(c.attack);
  // The card's time with room to spare: whether it was beaten or timed out,
  // it is over, and the next attack may be over too.
  const std::string dump = play(start, card(c.attack).seconds[1] * 60 + 600, kShot);
  EXPECT_LE(field(dump, "attack_no"), c.attack - 1);
  EXPECT_EQ(field(dump, "attack_no") + field(dump, "attacks_done"), 18);
  EXPECT_EQ(field(dump, "finished"), 0);
  const HistoryCells cells = history_cells_of(c.attack, c.difficulty, 1);
  EXPECT_EQ(cell("Spells.svd", cells.challenge), 1);
  EXPECT_EQ(cell("SpellP.svd", cells.challenge), 0) << "a story run keeps its own history";
}

std::vector<StoryCardCase> story_card_cases() {
  std::vector<StoryCardCase> cases;
  for (int attack = 17; attack >= 3; attack -= 2)
    for (int difficulty = 1; difficulty <= 4; ++difficulty) cases.push_back({attack, difficulty});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Cards17To3, StoryCard, ::testing::ValuesIn(story_card_cases()),
                         [](const ::testing::TestParamInfo<StoryCardCase>& info) {
                           return "Card" + std::to_string(info.param.attack) + "On" +
                                  kDifficulty[info.param.difficulty];
                         });

// Whole story runs, from the opening dialogue back to the title.

struct StoryCase {
  int difficulty, character;
  bool replayed;
};

class WholeStory : public AttackRun, public ::testing::WithParamInterface<StoryCase> {};

// The longest of the eight takes under 53,000 passes; a third more to spare.
constexpr int kStoryPasses = 72000;

TEST_P(WholeStory, IsClearedAndRecorded) {
  const StoryCase& c = GetParam();
  const std::string start = "story:" + std::to_string(c.difficulty) + ":" + std::to_string(c.character);
  const std::string dump = play(start, kStoryPasses, kShotAndSkip);
  EXPECT_EQ(field(dump, "func_state"), 2) << "back at the title";
  EXPECT_EQ(field(dump, "menu_screen"), 10) << "the clear's results come before the title menu";
  const double score = field(dump, "score");
  EXPECT_EQ(field(dump, "hiscore"), score);
  for (int k = 0; k < 8; ++k) {
    SCOPED_TRACE("Score.svd cell " + std::to_string(k));
    EXPECT_EQ(cell("Score.svd", k), k == 4 * c.character + c.difficulty - 1 ? score : 0);
  }
  const std::string flags = "Flags.svd";
  for (int character = 0; character < 2; ++character) {
    SCOPED_TRACE(character == 0 ? "character A" : "character B");
    const bool this_one = character == c.character;
    EXPECT_EQ(cell(flags, character), this_one ? 1 : 0) << "plays";
    EXPECT_EQ(cell(flags, 2 + character), this_one ? 1 : 0) << "clears";
    for (int difficulty = 1; difficulty <= 4; ++difficulty)
      EXPECT_EQ(cell(flags, 4 * character + difficulty + 4), this_one && difficulty == c.difficulty ? 1 : 0)
          << "cleared on " << kDifficulty[difficulty];
    EXPECT_EQ(cell(flags, 14 + character), this_one && c.difficulty > 1 ? 1 : 0) << "cleared on Normal or harder";
  }
  EXPECT_EQ(cell(flags, 16), c.difficulty > 1 && score >= 65000000 ? 1 : 0) << "the high-score mark";
  EXPECT_GT(cell(flags, 4), 0) << "play time";
  if (c.replayed) expect_the_recording_replays_the_same(start, kStoryPasses);
}

INSTANTIATE_TEST_SUITE_P(EveryDifficulty, WholeStory,
                         ::testing::Values(StoryCase{1, 0, false}, StoryCase{2, 0, false}, StoryCase{3, 0, false},
                                           StoryCase{4, 0, false}, StoryCase{1, 1, false}, StoryCase{2, 1, true},
                                           StoryCase{3, 1, false}, StoryCase{4, 1, false}),
                         [](const ::testing::TestParamInfo<StoryCase>& info) {
                           return std::string(kDifficulty[info.param.difficulty]) + "With" +
                                  (info.param.character == 0 ? "A" : "B");
                         });

}  // namespace
