// The replay suite: each kept run of tests/replays watched again, undrawn
// and unpaced. A change that moves one bullet fails the run it moves, naming
// the file and the frame; scripts/record-replays records them again when a
// change of behaviour is meant.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "program_fixture.h"

namespace {

std::vector<std::string> suite_files() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(YOSE_REPLAY_SUITE_DIR))
    if (entry.path().extension() == ".replay") names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::string text_of(const std::string& name) {
  std::ifstream in(fs::path(YOSE_REPLAY_SUITE_DIR) / name);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The word after `key ` on the line that begins with it.
std::string value_of(const std::string& text, const std::string& key) {
  const size_t at = text.find("\n" + key + " ");
  if (at == std::string::npos) return "";
  const size_t from = at + key.size() + 2;
  return text.substr(from, text.find_first_of(" \n", from) - from);
}

class ReplaySuite : public ProgramTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(ReplaySuite, StillPlaysTheSame) {
  const std::string path = std::string(YOSE_REPLAY_SUITE_DIR) + "/" + GetParam();
  const std::string frames = value_of(text_of(GetParam()), "end");
  ASSERT_FALSE(frames.empty()) << GetParam() << " has no 'end' line";
  EXPECT_EQ(run("--windowed --fast --no-draw --replay '" + path + "' --frames " + frames), 0) << read("stderr.txt");
}

INSTANTIATE_TEST_SUITE_P(Kept, ReplaySuite, ::testing::ValuesIn(suite_files()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           std::string name = info.param.substr(0, info.param.rfind('.'));
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

// Every attack is started by a run of the suite, with both characters among
// them, and one story run goes from the start to its end.
TEST(ReplaySuiteFiles, PlayEveryAttackWithBothCharacters) {
  std::set<int> attacks;
  std::set<char> characters;
  bool whole_story = false;
  for (const std::string& name : suite_files()) {
    const std::string text = text_of(name);
    const std::string run = value_of(text, "run");
    int a = 0, b = 0, c = 0, d = 0;
    if (std::sscanf(run.c_str(), "story:%d:%d:%d", &a, &b, &c) == 3) {
      attacks.insert(c);
      characters.insert(static_cast<char>('A' + b));
      whole_story |= c == 18 && text.find("\ncheck ") != std::string::npos && std::stoll(value_of(text, "end")) > 30000;
    } else if (std::sscanf(run.c_str(), "practice:%d:%d:%d", &a, &b, &d) == 3) {
      attacks.insert(a);
      characters.insert(static_cast<char>('A' + d));
    } else {
      ADD_FAILURE() << name << ": no run line";
    }
  }
  EXPECT_EQ(attacks.size(), 23u);
  EXPECT_EQ(characters.size(), 2u);
  EXPECT_TRUE(whole_story);
}

}  // namespace
