/*
 * Tests the replay file code. replay_text writes a Replay as line-based text, and parse_replay
 * reads it back, naming the file and line of the first fault and optionally filling a ReplayDamage
 * for the replay menu. replay_file_name builds a name from a start time, mode, difficulty,
 * character and practice card. keep_replay writes a replay into a folder under such a name and
 * then trims the folder by file write time; hand-renamed files and non-replay files survive the
 * trimming.
 */
#include "app/replay_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Every field gets a non-default value so that the round trip exercises each line kind. Difficulty
// 3 and character 1 read as hard and B in file names.
Replay sample_replay() {
  Replay r;
  r.run = {.set = true,
           .practice_mode = 1,
           .practice_attack = 7,
           .difficulty = 3,
           .character = 1,
           .setup = {.from_second = 12, .game_speed = 50, .lives = 3, .bombs = 2, .power = 200}};
  r.seed = 4611686018427387903ull;  // the largest a run draws
  r.invincible = 1;
  // Tables 1 and 3 are written as "tables 0 1 0 1".
  r.tables[1] = r.tables[3] = 1;
  // Holds are indexed by button in the order up down left right shot bomb slow skip pause, so shot
  // is the fifth count and slow the seventh.
  r.holds[kButtonShot] = 37;
  r.holds[kButtonSlow] = 2;
  // Each input is a frame and a button bitmask; a mask of 0 is written as the bare frame, "60".
  r.inputs = {{0, 1u << kButtonShot}, {60, 0}, {61, (1u << kButtonLeft) | (1u << kButtonBomb)}};
  // Check values are written as 16 lowercase hex digits, zero padded, so 7 becomes
  // 0000000000000007.
  r.checks = {{0, 0x0123456789abcdefull}, {60, 0xfedcba9876543210ull}, {120, 7}};
  // A mark is frame, attack, tenths and bomb: bomb 1 writes a 'bomb' line and 0 writes a 'fall'
  // line.
  r.marks = {{61, 7, 134, 1}, {90, 7, 163, 0}};
  r.result = {RunEnding::kLost, 7, 1234560};
  // frames must not be below the last entry's frame; check 120 needs at least 120.
  r.frames = 121;
  return r;
}

TEST(ReplayFileTest, TextRoundTripsEveryField) {
  const Replay r = sample_replay();
  const std::string text = replay_text(r);
  // Inputs and checks are merged in frame order, with check 120 following the frame 61 input.
  // Marks come after all of them, then result and end. A practice run of version 3 adds the
  // 'practice' line.
  EXPECT_EQ(text,
            "yose-replay 3\n"
            "run practice:7:3:1\n"
            "seed 4611686018427387903\n"
            "invincible 1\n"
            "tables 0 1 0 1\n"
            "holds 0 0 0 0 37 0 2 0 0\n"
            "practice 12 50 3 2 200\n"
            "0 shot\n"
            "check 0 0123456789abcdef\n"
            "60\n"
            "check 60 fedcba9876543210\n"
            "61 left bomb\n"
            "check 120 0000000000000007\n"
            "bomb 61 7 134\n"
            "fall 90 7 163\n"
            "result lost 7 1234560\n"
            "end 121\n");
  Replay back;
  std::string error;
  ASSERT_TRUE(parse_replay(text, "r.replay", back, error)) << error;
  // Writing the parsed replay again gives the same text, so parsing loses no field.
  EXPECT_EQ(replay_text(back), text);
  EXPECT_EQ(back.seed, r.seed);
  EXPECT_EQ(back.run.practice_attack, 7);
  EXPECT_EQ(back.holds[kButtonShot], 37);
  ASSERT_EQ(back.checks.size(), 3u);
  EXPECT_EQ(back.checks[1].value, 0xfedcba9876543210ull);
  EXPECT_EQ(back.result.ending, RunEnding::kLost);
  EXPECT_EQ(back.result.attack, 7);
  EXPECT_EQ(back.result.score, 1234560);
  EXPECT_EQ(back.run.setup, r.run.setup);
  ASSERT_EQ(back.marks.size(), 2u);
  EXPECT_EQ(back.marks[1].frame, 90);
  EXPECT_EQ(back.marks[1].tenths, 163);
  EXPECT_EQ(back.marks[1].bomb, 0);

  // Comments, blank lines and seed before run are all accepted. The third number in story:4:0:12
  // becomes story_first_attack.
  Replay story;
  ASSERT_TRUE(
      parse_replay("# kept by hand\nyose-replay 1\nseed 5\nrun story:4:0:12\ninvincible 0\n"
                   "tables 0 0 0 0\nholds 0 0 0 0 0 0 0 0 0\n\n0 up # climbing\nend 1\n",
                   "s.replay", story, error))
      << error;
  EXPECT_EQ(story.run.practice_mode, 0);
  EXPECT_EQ(story.run.story_first_attack, 12);
  EXPECT_EQ(story.frames, 1);
  // A version 1 file has no result, and is written back as it was.
  EXPECT_EQ(story.version, 1);
  EXPECT_EQ(story.result.ending, RunEnding::kUnknown);
  EXPECT_EQ(replay_text(story).substr(0, 14), "yose-replay 1\n");
  EXPECT_EQ(replay_text(story).find("result"), std::string::npos);
}

TEST(ReplayFileTest, DamagedAndForeignFilesNameTheFileAndLine) {
  const std::string head =
      "yose-replay 1\nrun story:2:0\nseed 9\ninvincible 0\ntables 0 0 0 0\nholds 0 0 0 0 0 0 0 0 0\n";
  // Replacing the first 13 characters, "yose-replay 1", gives the same header at versions 2 and 3.
  const std::string head_v2 = "yose-replay 2" + head.substr(13);
  const std::string head_v3 = "yose-replay 3" + head.substr(13);
  const std::string practice_v3 =
      "yose-replay 3\nrun practice:17:4:0\nseed 9\ninvincible 0\ntables 0 0 0 0\nholds 0 0 0 0 0 0 0 0 0\n";
  const struct {
    std::string text;
    const char* message;
  } cases[] = {
      {"", "r.replay: empty, not a replay"},
      {"seed 4\n0 shot\n", "r.replay:1: not a replay of this game"},
      {"\x89PNG\r\n", "r.replay:1: not a replay of this game"},
      {"yose-replay 4\n", "r.replay:1: a replay of version '4'; this game plays versions 1 to 3"},
      {"yose-replay 0\n", "r.replay:1: a replay of version '0'; this game plays versions 1 to 3"},
      {"yose-replay 2\nrun practice:17:4:0\npractice 5 50 1 0 0\n",
       "r.replay:3: only a practice run of version 3 on has a 'practice' line"},
      {head_v3 + "practice 5 50 1 0 0\n", "r.replay:7: only a practice run of version 3 on has a 'practice' line"},
      {practice_v3 + "practice 5 60 1 0 0\n", "r.replay:7: 'practice': the speed is not 100, 75 or 50"},
      {practice_v3 + "practice 70 100 1 0 0\n", "r.replay:7: 'practice': the start lies past the attack's last second"},
      {practice_v3 + "practice 5 100 0 0 0\n", "r.replay:7: 'practice': the cushions are not 1 to 8"},
      {practice_v3 + "practice 5 100 1 0\n",
       "r.replay:7: 'practice' needs the start, speed, cushions, bombs and power"},
      {head_v2 + "fall 3 18 5\n", "r.replay:7: a replay before version 3 has no marks"},
      {head_v3 + "fall 3 24 5\n",
       "r.replay:7: a mark needs its frame, the attack (1 to 23) and the tenths of its second"},
      {head_v3 + "fall 9 18 5\nbomb 3 18 5\n", "r.replay:8: the marks are not in frame order"},
      {head_v3 + "fall 9 18 5\n10 shot\n", "r.replay:8: only marks and the 'result' line may follow a mark"},
      {head + "0 shot\nresult left 18 0\nend 5\n", "r.replay:8: a version 1 replay has no 'result' line"},
      {head_v2 + "0 shot\nend 5\n", "r.replay:8: the 'result' line is missing"},
      {head_v2 + "result won 1 5\nend 5\n",
       "r.replay:7: 'result' needs cleared, lost or left, the attack and the score"},
      {head_v2 + "result left 1\nend 5\n",
       "r.replay:7: 'result' needs cleared, lost or left, the attack and the score"},
      {head_v2 + "result left 1 5\n7 shot\nend 9\n", "r.replay:8: only the 'end' line may follow the 'result' line"},
      {head + "0 shot\ncheck 0 00000000000000ff\n", "r.replay: cut short, the 'end' line is missing"},
      {head + "0 shot\ncheck 0 00000000000000", "r.replay:8: 'check' needs a frame and 16 hex digits"},
      {head + "0 shot\nend 1\n5 shot\n", "r.replay:9: nothing may follow the 'end' line"},
      {head + "5 shot\n3\nend 9\n", "r.replay:8: frame 3 does not come after frame 5"},
      {head + "check 60 0000000000000001\ncheck 60 0000000000000001\nend 90\n",
       "r.replay:8: check 60 does not come after check 60"},
      {head + "0 shot\n10 fire\nend 20\n",
       "r.replay:8: unknown button 'fire' (known: up down left right shot bomb slow skip pause)"},
      {head + "30 shot\nend 30\n", "r.replay:8: the run ends at frame 30, before its last entry"},
      {head + "seed 10\n", "r.replay:7: a second 'seed' line"},
      {"yose-replay 1\nrun story:2:0\nseed 9\ntables 0 0 0 0\nholds 0 0 0 0 0 0 0 0 0\n0 shot\ninvincible 1\n",
       "r.replay:6: the 'invincible' line is missing"},
      {"yose-replay 1\nrun story:2:0\n0 shot\n", "r.replay:3: the 'seed' line is missing"},
      {"yose-replay 1\nrun practice:4:5:0\n",
       "r.replay:2: 'run' practice:4:5:0: the practice list has no attack 4 on difficulty 5 (A 1..18 or No.D, "
       "No.D+4, .., No.D+36 on D 1..4; 19..23 or No.41..No.45 on D 5)"},
      {"yose-replay 1\nrun story:9:0\n", "r.replay:2: 'run' needs story:D:C[:N] or practice:A:D:C, not 'story:9:0'"},
      {"yose-replay 1\ntables 0 2 0 0\n", "r.replay:2: 'tables' needs four toggles, each 0 or 1"},
      {"yose-replay 1\nholds 1 2 3\n", "r.replay:2: 'holds' needs 9 frame counts"},
      {"yose-replay 1\nseed 99999999999999999999\n", "r.replay:2: 'seed' needs a whole number"},
  };
  // Each case must fail, and the message must match exactly.
  for (const auto& c : cases) {
    Replay r;
    std::string error;
    EXPECT_FALSE(parse_replay(c.text, "r.replay", r, error)) << c.text;
    EXPECT_EQ(error, c.message) << c.text;
  }
}

// What the replay menu tells a player: the kind of damage and its line.
TEST(ReplayFileTest, DamageKindsSayWhyAFileCannotBeWatched) {
  const std::string head =
      "yose-replay 1\nrun story:2:0\nseed 9\ninvincible 0\ntables 0 0 0 0\nholds 0 0 0 0 0 0 0 0 0\n";
  const struct {
    std::string text;
    ReplayFault fault;
    int64_t line;
  } cases[] = {
      {"", ReplayFault::kEmpty, 0},
      {"# nothing but a comment\n", ReplayFault::kEmpty, 0},
      {"\n\nseed 4\n", ReplayFault::kNotReplay, 3},
      {"yose-replay 4\n", ReplayFault::kOtherVersion, 1},
      {head + "0 shot\n", ReplayFault::kCutShort, 0},
      {head + "0 shot\n\n# a note\n10 fire\nend 20\n", ReplayFault::kBadLine, 10},
      {head + "0 shot\nend 5\n", ReplayFault::kNone, 0},
  };
  for (const auto& c : cases) {
    Replay r;
    std::string error;
    ReplayDamage damage{ReplayFault::kBadLine, 99};
    EXPECT_EQ(parse_replay(c.text, "r:1.replay", r, error, &damage), c.fault == ReplayFault::kNone) << c.text;
    EXPECT_EQ(damage.fault, c.fault) << c.text;
    EXPECT_EQ(damage.line, c.line) << c.text;
  }
  Replay r;
  std::string error;
  ReplayDamage damage;
  // A file that cannot be opened is kUnreadable rather than a parse fault.
  EXPECT_FALSE(load_replay("no such file.replay", r, error, &damage));
  EXPECT_EQ(damage.fault, ReplayFault::kUnreadable);
}

TEST(ReplayFileTest, NamesTellDateModeDifficultyCharacterAndCard) {
  std::tm when{};
  when.tm_year = 2026 - 1900;
  // tm_mon is zero-based, so 11 is December and the name starts 20261203. The time is padded to
  // 090507.
  when.tm_mon = 11;
  when.tm_mday = 3;
  when.tm_hour = 9;
  when.tm_min = 5;
  when.tm_sec = 7;
  Replay r = sample_replay();
  EXPECT_EQ(replay_file_name(r, when), "20261203-090507-practice-hard-B-card07.replay");
  r.run = {.set = true, .practice_mode = 1, .practice_attack = 21, .difficulty = 5, .character = 0};
  // Difficulty 5 reads as extra, and the card keeps two digits. A story run has no card part.
  EXPECT_EQ(replay_file_name(r, when), "20261203-090507-practice-extra-A-card21.replay");
  r.run = {.set = true, .difficulty = 1, .character = 1};
  EXPECT_EQ(replay_file_name(r, when), "20261203-090507-story-easy-B.replay");
}

class ReplayFolderTest : public TempDirTest {
 protected:
  // Seconds counted from midnight on 1 January 2026; at_second(60) gives 00:01:00, written
  // "000100".
  static std::tm at_second(int second) {
    std::tm when{};
    when.tm_year = 2026 - 1900;
    when.tm_mday = 1 + second / 86400;
    when.tm_hour = second / 3600 % 24;
    when.tm_min = second / 60 % 60;
    when.tm_sec = second % 60;
    return when;
  }
  // Sorted by name, so the front is the oldest date among auto-named files.
  static std::vector<std::string> names_in(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(ReplayFolderTest, KeepsTheNewestFiftyAndWhatThePlayerRenamed) {
  const Replay r = sample_replay();
  std::string error;
  // Second 0 is kept and then renamed, so it no longer counts as an auto-named replay.
  ASSERT_FALSE(keep_replay("replays", r, at_second(0), error).empty()) << error;
  fs::rename("replays/" + replay_file_name(r, at_second(0)), "replays/my best run.replay");
  std::ofstream("replays/notes.txt") << "mine";
  for (int second = 1; second <= 60; ++second)
    ASSERT_FALSE(keep_replay("replays", r, at_second(second), error).empty());
  // Two in one second: neither overwrites the other.
  const std::string second_one = keep_replay("replays", r, at_second(60), error);
  EXPECT_EQ(fs::path(second_one).filename(), "20260101-000100-practice-hard-B-card07-2.replay");

  const std::vector<std::string> names = names_in("replays");
  // Seconds 1 to 60 plus the "-2" file are 61 auto-named files. The eleven oldest, seconds 1 to
  // 11, go, leaving 50, plus the renamed file and notes.txt.
  ASSERT_EQ(names.size(), kReplaysKept + 2);
  EXPECT_EQ(names.front(), "20260101-000012-practice-hard-B-card07.replay") << "the oldest eleven are gone";
  EXPECT_NE(std::find(names.begin(), names.end(), "my best run.replay"), names.end());
  EXPECT_NE(std::find(names.begin(), names.end(), "notes.txt"), names.end());
  EXPECT_NE(std::find(names.begin(), names.end(), fs::path(second_one).filename().string()), names.end());

  std::string text;
  // The renamed file still holds the replay unchanged.
  ASSERT_TRUE(read_text_file("replays/my best run.replay", "replay", kMaxTextFileBytes, text, error));
  EXPECT_EQ(text, replay_text(r));
}

// Names from a clock that was ahead (or a time zone further east) sort after
// the run just played: the oldest written go, and never the one just written.
TEST_F(ReplayFolderTest, TrimsByWhenTheFilesWereWritten) {
  const Replay r = sample_replay();
  std::string error;
  fs::create_directories("replays");
  const auto now = fs::file_time_type::clock::now();
  // Fifty files named for 2099 get write times from 100 hours ago (i = 0, "235910") up to 51 hours
  // ago.
  for (int i = 0; i < static_cast<int>(kReplaysKept); ++i) {
    const std::string name = "replays/20991231-2359" + std::to_string(10 + i) + "-story-easy-A.replay";
    std::ofstream(name) << replay_text(r);
    fs::last_write_time(name, now - std::chrono::hours(100 - i));
  }
  // Writing a 51st file removes the one with the oldest write time, not the one with the highest
  // name.
  const std::string written = keep_replay("replays", r, at_second(0), error);
  ASSERT_FALSE(written.empty()) << error;
  EXPECT_TRUE(fs::exists(written));
  const std::vector<std::string> names = names_in("replays");
  ASSERT_EQ(names.size(), kReplaysKept);
  EXPECT_EQ(names.front(), fs::path(written).filename()) << "dated 2026, written last";
  EXPECT_EQ(names[1], "20991231-235911-story-easy-A.replay") << "the one written first is gone";

  // Only the file just written may be kept: it stays, all others go.
  trim_replays("replays", 1, written);
  EXPECT_EQ(names_in("replays"), std::vector<std::string>{fs::path(written).filename().string()});
}

TEST_F(ReplayFolderTest, AFolderThatCannotBeMadeIsReported) {
  // A plain file named "replays" stops the folder from being made. keep_replay then returns an
  // empty path and sets the error.
  std::ofstream("replays") << "a file where the folder would be";
  std::string error;
  EXPECT_EQ(keep_replay("replays", sample_replay(), at_second(0), error), "");
  EXPECT_EQ(error, "replays: cannot make the replay folder");
}

}  // namespace
