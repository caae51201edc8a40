// Where --start story:D:C:N starts: N is the first attack (18, the start, down
// to 1) or a spell card's "No.M" as the practice list and the records number it.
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

}  // namespace
