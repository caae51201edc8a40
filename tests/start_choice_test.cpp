// Where --start story:D:C:N starts: N is the first attack (18, the start, down
// to 1) or a spell card's "No.M" as the practice list and the records number
// it; --start practice:A:D:C takes the attack or the card's "No.M" the same way.
#include <gtest/gtest.h>

#include "app/options.h"

namespace {

TEST(StartChoice, AStoryStartsAtAnAttackOrAtACardByItsListNumber) {
  const struct {
    const char* text;
    int32_t first_attack;  // -1: refused
  } cases[] = {
      {"story:2:0", 18},       {"story:2:0:18", 18},   {"story:2:0:1", 1},     {"story:2:0:No.2", 17},
      {"story:2:0:No.38", 1},  {"story:1:1:No.33", 2}, {"story:4:0:No.40", 1}, {"story:2:0:No.3", -1},
      {"story:2:0:No.42", -1}, {"story:2:0:No.0", -1}, {"story:2:0:No.", -1},  {"story:2:0:no.2", -1},
      {"story:2:0:0", -1},     {"story:2:0:19", -1},   {"story:5:0:No.5", -1},
  };
  for (const auto& c : cases) {
    StartChoice choice;
    const std::string error = read_start(c.text, choice);
    EXPECT_EQ(error.empty() ? choice.story_first_attack : -1, c.first_attack) << c.text << ": " << error;
  }
}

TEST(StartChoice, APracticeTakesAnAttackOrACardByItsListNumber) {
  const struct {
    const char* text;
    int32_t attack;  // -1: refused
  } cases[] = {
      {"practice:No.1:1:0", 17},  {"practice:No.38:2:1", 1},  {"practice:No.36:4:0", 2},  {"practice:No.41:5:0", 19},
      {"practice:No.45:5:1", 23}, {"practice:16:2:0", 16},    {"practice:No.2:1:0", -1},  {"practice:No.41:1:0", -1},
      {"practice:No.40:5:0", -1}, {"practice:No.46:5:0", -1}, {"practice:No.44:4:0", -1}, {"practice:No.:1:0", -1},
      {"practice:No.1:1:2", -1},
  };
  for (const auto& c : cases) {
    StartChoice choice;
    const std::string error = read_start(c.text, choice);
    EXPECT_EQ(error.empty() ? choice.practice_attack : -1, c.attack) << c.text << ": " << error;
    if (error.empty()) {
      EXPECT_EQ(choice.practice_mode, 1) << c.text;
    }
  }
}

}  // namespace
