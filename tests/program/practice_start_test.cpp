// Practice runs set up from the command line: a later start, a slower speed
// and other resources, their replays, and watching a replay from a fall.
#include <cstdio>
#include <sstream>

#include "program_fixture.h"

namespace {

// Bad set-ups stop before the window opens.
TEST_F(ProgramTest, BadPracticeSetUpsStopWithStatus2) {
  const struct {
    const char* args;
    const char* message;
  } cases[] = {
      {"--start story:2:0 --from 5", "--from, --game-speed, --lives and --bombs are for --start practice:A:D:C"},
      {"--lives 2", "--from, --game-speed, --lives and --bombs are for --start practice:A:D:C"},
      {"--start practice:17:4:0 --from 69",
       "--start practice:17:4:0: the start lies past the attack's last second (68)"},
      {"--start practice:17:4:0 --game-speed 60", "the speed is not 100, 75 or 50"},
      {"--start practice:17:4:0 --lives 0", "the cushions are not 1 to 8"},
      {"--start practice:17:4:0 --bombs 7", "the bombs are not 0 to 6"},
      {"--start practice:17:4:0 --from -3", "--from needs a whole number, not '-3'"},
      {"--from-fall 1", "--from-fall is for watching a --replay"},
      {"--replay r.replay --from-fall 0", "--from-fall needs a number from 1, not '0'"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(run(std::string("--windowed --fast --no-draw ") + c.args), 2) << c.args;
    EXPECT_NE(read("stderr.txt").find(c.message), std::string::npos) << read("stderr.txt");
    EXPECT_FALSE(fs::exists(dir_ / "PadConfig.svd")) << "the game started for " << c.args;
  }
}

// A slowed practice from a later second with other resources: the first
// frame played stands at the chosen second, the six save files stay as they
// were, byte for byte, and its replay keeps the set-up and its falls, and
// watches to the same check values at any speed, from a fall too.
TEST_F(ProgramTest, ASlowedMidAttackPracticeCountsNothingAndReplaysTheSame) {
  ASSERT_EQ(run("--windowed --fast --no-draw --frames 3"), 0) << read("stderr.txt");
  const auto saves = take_save_files();
  for (const auto& [name, bytes] : saves) write(name, bytes);

  // Down to the bottom, held still there; once the run is over, shot now and
  // then (held over a game frame of the slowed run) leaves the closing menu
  // for the title, which keeps the replay.
  std::string script = "seed 5\n0\n40 down\n";
  for (int pass = 6000; pass < 9000; pass += 20)
    script += std::to_string(pass) + " shot\n" + std::to_string(pass + 3) + "\n";
  write("run.txt", script);
  ASSERT_EQ(run("--windowed --fast --no-draw --start practice:17:4:0 --from 20 --game-speed 50 --lives 3 --bombs 1 "
                "--input run.txt --frames 9000 --dump-state dump.json"),
            0)
      << read("stderr.txt");
  const std::string dump = read("dump.json");
  EXPECT_EQ(field(dump, "catch_up_second"), 20);
  for (const auto& [name, bytes] : saves) EXPECT_EQ(read(name), bytes) << name;

  std::vector<fs::path> replays;
  for (const auto& entry : fs::directory_iterator(dir_ / "replays")) replays.push_back(entry.path());
  ASSERT_EQ(replays.size(), 1u);
  const std::string replay = read("replays/" + replays[0].filename().string());
  EXPECT_NE(replay.find("\npractice 20 50 3 1 0\n"), std::string::npos) << replay.substr(0, 300);
  const size_t fall = replay.find("\nfall ");
  ASSERT_NE(fall, std::string::npos) << "held still, the player loses a cushion";
  const long fall_frame = std::strtol(replay.c_str() + fall + 6, nullptr, 10);

  const std::string watch = "--windowed --fast --no-draw --replay 'replays/" + replays[0].filename().string() + "'";
  // A watch goes back to the title at its end: --frames ends the program a little after.
  const long end = std::strtol(replay.c_str() + replay.rfind("\nend ") + 5, nullptr, 10);
  for (const char* speed : {"1", "8"})
    EXPECT_EQ(run(watch + " --speed " + speed + " --dump-state dump.json --frames " + std::to_string(end + 60)), 0)
        << read("stderr.txt");
  EXPECT_NE(read("dump.json").find("\"watching\": 0"), std::string::npos) << "the watch reached its end";

  // From the first fall: three seconds of watching reach it.
  ASSERT_EQ(run(watch + " --from-fall 1 --dump-state dump.json --frames " + std::to_string(fall_frame - 180)), 0);
  EXPECT_EQ(read("dump.json").find("\"falls\": []") != std::string::npos, true) << read("dump.json");
  ASSERT_EQ(run(watch + " --from-fall 1 --dump-state dump.json --frames " + std::to_string(fall_frame + 1)), 0);
  EXPECT_EQ(read("dump.json").find("\"falls\": []"), std::string::npos);
  EXPECT_EQ(run(watch + " --from-fall 9"), 2);
  EXPECT_NE(read("stderr.txt").find("--from-fall 9: the run lost fewer cushions"), std::string::npos);
}

// From the replay menu, right on a run that lost cushions and then "watch"
// shows the first fall after three seconds of watching (the seek before it
// unseen, a drawn frame a batch); "practise" starts its attack five seconds
// before the fall, at the speed and with the resources last set up for it.
TEST_F(ProgramTest, TheReplayMenuWatchesOrPractisesFromAFall) {
  // Card 17 held still with two cushions; shot now and then leaves the
  // game-over menu for the title, which keeps the replay.
  std::string script = "seed 5\n0\n40 down\n";
  for (int pass = 2000; pass < 2560; pass += 20)
    script += std::to_string(pass) + " shot\n" + std::to_string(pass + 3) + "\n";
  write("run.txt", script);
  ASSERT_EQ(run("--windowed --fast --no-draw --start practice:17:4:0 --lives 2 --input run.txt --frames 2650"), 0)
      << read("stderr.txt");
  ASSERT_TRUE(fs::exists(dir_ / "replays"));
  std::string replay;
  for (const auto& entry : fs::directory_iterator(dir_ / "replays"))
    replay = read("replays/" + entry.path().filename().string());
  const size_t fall = replay.find("\nfall ");
  ASSERT_NE(fall, std::string::npos) << replay;
  long frame = 0, attack = 0, tenths = 0;
  ASSERT_EQ(std::sscanf(replay.c_str() + fall, "\nfall %ld %ld %ld", &frame, &attack, &tenths), 3);
  ASSERT_EQ(attack, 17);
  ASSERT_GT(tenths, 50) << "the fall comes late enough for a start 5 s before it";
  ASSERT_GT(frame, 180);

  // The picker opens at pass 60, decides at 120.
  constexpr long kDecided = 120;
  write("Practice.cfg", "17 = 0 50 3 1 0\n");
  write("practise.txt", "60 right\n62\n90 down\n92\n120 shot\n122\n");
  const long from = tenths / 10 - 5;
  ASSERT_EQ(run("--windowed --fast --no-draw --start replays --input practise.txt --dump-state dump.json --frames " +
                std::to_string(kDecided + 200 + from * 60)),
            0)
      << read("stderr.txt");
  const std::string practice = read("dump.json");
  EXPECT_EQ(field(practice, "practice_attack"), 17);
  EXPECT_EQ(field(practice, "catch_up_second"), from);
  EXPECT_EQ(field(practice, "game_speed"), 50);
  EXPECT_EQ(field(practice, "lives"), 3);
  EXPECT_EQ(field(practice, "bombs"), 1);

  // Drawn, for the luminance lines, which tell the drawn frames apart.
  write("watch.txt", "60 right\n62\n120 shot\n122\n");
  ASSERT_EQ(run("--windowed --fast --start replays --input watch.txt --luminance lum.txt --dump-state dump.json "
                "--frames " +
                std::to_string(kDecided + frame + 5)),
            0)
      << read("stderr.txt");
  EXPECT_NE(read("dump.json").find("\"falls\": [[17, "), std::string::npos) << "the fall was reached";
  std::istringstream lines(read("lum.txt"));
  long pass = 0, drawn = 0;
  std::string line;
  while (std::getline(lines, line)) drawn += pass++ > kDecided && line.find(" -1.0000 ") == std::string::npos;
  EXPECT_GE(drawn, 175) << "watched from 3 s before the fall";
  EXPECT_LE(drawn, 195) << "reached within 3 s of watching";
}

}  // namespace
