// The replay menu's list: built from the folder without playing a file, and
// keeping or deleting one replay touches no other file.
#include "app/replay_list.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/game_state.h"
#include "app/replay_texts.h"
#include "temp_dir.h"

namespace {

namespace fs = std::filesystem;

// A finished story replay: shot pressed from frame 0, one check, a cleared result of 98765430
// points and 36000 frames. The list test expects its rows to keep the result and frames but drop
// the inputs.
Replay story_replay() {
  Replay r;
  r.run = {.set = true, .practice_mode = 0, .practice_attack = 0, .difficulty = 2, .character = 1};
  r.inputs = {{0, 1u << kButtonShot}};
  r.checks = {{0, 5}};
  r.result = {RunEnding::kCleared, 1, 98765430};
  r.frames = 36000;
  return r;
}

class ReplayListTest : public TempDirTest {
 protected:
  // Each file written a minute after the one before.
  void write(const std::string& name, const std::string& text) {
    const std::string path = "replays/" + name;
    std::ofstream(path) << text;
    // Ages each file against start_ by write order. written_ runs 0..4, so the first file is 60
    // minutes old and the fifth is 56. The list's newest-first order therefore follows the order
    // SetUp writes in, not the names: "my best run" lands between the 1203 and 1201 files.
    fs::last_write_time(path, start_ - std::chrono::minutes(60 - written_++));
  }
  // Maps every file name in the folder to its full contents. Comparing two snapshots catches a
  // renamed, removed, added or rewritten file anywhere in the folder.
  std::map<std::string, std::string> files() const {
    std::map<std::string, std::string> out;
    for (const auto& entry : fs::directory_iterator("replays")) {
      std::ifstream in(entry.path());
      out[entry.path().filename().string()] = {std::istreambuf_iterator<char>(in), {}};
    }
    return out;
  }
  void SetUp() override {
    TempDirTest::SetUp();
    fs::create_directories("replays");
    Replay v1 = story_replay();
    v1.version = 1;
    write("20261201-100000-story-normal-B.replay", replay_text(v1));
    write("my best run.replay", replay_text(story_replay()));
    // Only the header and the run line, with nothing after them; the list expects this file to be
    // reported as kCutShort.
    write("20261203-100000-story-hard-A.replay", "yose-replay 2\nrun story:3:0\n");
    // No .replay ending, so this file must not appear as a row.
    write("notes.txt", "not a replay");
    write("20261204-100000-story-normal-B.replay", replay_text(story_replay()));
  }
  // Taken when the fixture is built, before SetUp runs, so every timestamp write() sets is in the
  // past.
  const fs::file_time_type start_ = fs::file_time_type::clock::now();
  int written_ = 0;
};

TEST_F(ReplayListTest, ListsEveryReplayNewestFirstWithWhatItsFileSays) {
  const std::vector<ReplayRow> rows = list_replays("replays");
  ASSERT_EQ(rows.size(), 4u) << "notes.txt is no replay";
  EXPECT_EQ(fs::path(rows[0].path).filename(), "20261204-100000-story-normal-B.replay");
  EXPECT_EQ(fs::path(rows[1].path).filename(), "20261203-100000-story-hard-A.replay");
  EXPECT_EQ(fs::path(rows[2].path).filename(), "my best run.replay");
  EXPECT_EQ(fs::path(rows[3].path).filename(), "20261201-100000-story-normal-B.replay");
  EXPECT_GT(rows[0].written, rows[3].written);

  EXPECT_EQ(rows[0].damage.fault, ReplayFault::kNone);
  EXPECT_FALSE(rows[0].kept);
  EXPECT_EQ(rows[0].replay.result.ending, RunEnding::kCleared);
  EXPECT_EQ(rows[0].replay.result.score, 98765430);
  EXPECT_EQ(rows[0].replay.frames, 36000);
  // Rows carry the summary and frame count but not the button inputs.
  EXPECT_TRUE(rows[0].replay.inputs.empty()) << "the list keeps no buttons";

  EXPECT_EQ(rows[1].damage.fault, ReplayFault::kCutShort);
  EXPECT_TRUE(rows[2].kept) << "renamed by the player";
  EXPECT_EQ(rows[2].damage.fault, ReplayFault::kNone);
  EXPECT_EQ(rows[3].replay.version, 1);
  // A version 1 file has no result summary, yet its run choices are still read and it is still
  // listed.
  EXPECT_EQ(rows[3].replay.result.ending, RunEnding::kUnknown) << "version 1: no summary, still listed";
  EXPECT_EQ(rows[3].replay.run.difficulty, 2);

  // A folder that does not exist gives an empty list rather than an error.
  EXPECT_TRUE(list_replays("missing").empty());
}

TEST_F(ReplayListTest, KeepAndDeleteTouchOnlyTheirFile) {
  const auto before = files();
  std::string error;
  // Keeping renames the file in the same folder with a "kept-" prefix and returns the new path; on
  // failure the reason goes into error.
  const std::string kept = keep_replay_file("replays/20261204-100000-story-normal-B.replay", error);
  ASSERT_EQ(kept, "replays/kept-20261204-100000-story-normal-B.replay") << error;
  EXPECT_FALSE(is_rotation_name(fs::path(kept).filename().string())) << "out of the rotation of 50";
  auto expected = before;
  expected["kept-20261204-100000-story-normal-B.replay"] = expected["20261204-100000-story-normal-B.replay"];
  expected.erase("20261204-100000-story-normal-B.replay");
  EXPECT_EQ(files(), expected);

  // A second keep of a file of that name would overwrite it: refused.
  write("20261204-100000-story-normal-B.replay", "again");
  EXPECT_EQ(keep_replay_file("replays/20261204-100000-story-normal-B.replay", error), "");
  EXPECT_EQ(error, "replays/kept-20261204-100000-story-normal-B.replay: a kept replay has that name already");
  fs::remove("replays/20261204-100000-story-normal-B.replay");
  EXPECT_EQ(files(), expected);

  ASSERT_TRUE(delete_replay_file("replays/my best run.replay", error)) << error;
  expected.erase("my best run.replay");
  EXPECT_EQ(files(), expected);
  // A second delete of the same path fails and reports the path.
  EXPECT_FALSE(delete_replay_file("replays/my best run.replay", error));
  EXPECT_EQ(error, "replays/my best run.replay: cannot delete the replay");
  EXPECT_EQ(files(), expected);
}

}  // namespace

namespace {

// One GameState switches language for each case. kNone gives empty text in both languages. For
// kBadLine the number appears in the text, but the 1 given with kOtherVersion does not.
TEST(ReplayDamageText, SaysWhyInThePlayersLanguage) {
  auto gs = std::make_unique<GameState>();
  const struct {
    ReplayDamage damage;
    const char* japanese;
    const char* english;
  } cases[] = {
      {{ReplayFault::kNone, 0}, "", ""},
      {{ReplayFault::kCutShort, 0}, "途中で切れています", "cut short"},
      {{ReplayFault::kOtherVersion, 1}, "別の版のゲームの記録です", "made by another version of the game"},
      {{ReplayFault::kBadLine, 12}, "12行目が壊れています", "damaged at line 12"},
  };
  for (const auto& c : cases) {
    gs->player_options.language = kLanguageJapanese;
    EXPECT_EQ(replay_damage_text(*gs, c.damage), c.japanese);
    gs->player_options.language = kLanguageEnglish;
    EXPECT_EQ(replay_damage_text(*gs, c.damage), c.english);
  }
}

}  // namespace
