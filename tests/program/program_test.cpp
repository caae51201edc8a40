// The real program, run as a test harness would: dummy drivers, fast pacing,
// scripted input, and the files it leaves behind.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "program_fixture.h"

namespace fs = std::filesystem;

namespace {

TEST_F(ProgramTest, FirstStartLeavesTheConfigFilesAndReachesTheFrontEnd) {
  ASSERT_EQ(run("--windowed --fast --frames 400 --seed 1 --dump-state dump.json --screenshot 100:loading.png"), 0)
      << read("stderr.txt");
  EXPECT_EQ(size_of("PadConfig.svd"), 24u);
  EXPECT_EQ(read("PadConfig.svd"), std::string("\x58\x02\0\0\x05\0\0\0\x04\0\0\0\x0b\0\0\0\x06\0\0\0\x0d\0\0\0", 24));
  const std::string config = read("Config.svd");
  ASSERT_EQ(config.size(), 16u);
  double volumes[2];
  std::memcpy(volumes, config.data(), 16);
  EXPECT_EQ(volumes[0], 255.0);
  EXPECT_EQ(volumes[1], 255.0);
  const std::string dump = read("dump.json");
  EXPECT_EQ(field(dump, "passes"), 400);
  EXPECT_EQ(field(dump, "func_state"), 2);
  EXPECT_EQ(field(dump, "menu_screen"), 1);
  EXPECT_GT(size_of("loading.png"), 0u);
  EXPECT_EQ(read("loading.png").substr(1, 3), "PNG");
}

TEST_F(ProgramTest, DamagedSaveFilesAreUsedWithoutRewriting) {
  write("PadConfig.svd", std::string("\x01\x02\x03", 3));
  write("Config.svd", std::string("garbage!!", 9));
  ASSERT_EQ(run("--windowed --fast --frames 300"), 0) << read("stderr.txt");
  EXPECT_EQ(read("PadConfig.svd"), std::string("\x01\x02\x03", 3));
  EXPECT_EQ(read("Config.svd"), "garbage!!");
}

TEST_F(ProgramTest, BadOptionsAndScriptsStopBeforeTheWindowWithStatus2) {
  const struct {
    const char* args;
    const char* script;
    const char* message;
  } cases[] = {
      {"--frames", nullptr, "--frames needs a value"},
      {"--frames ten", nullptr, "--frames needs a whole number, not 'ten'"},
      {"--screenshot 5", nullptr, "--screenshot needs N:FILE, not '5'"},
      {"--turbo", nullptr, "unknown option '--turbo'"},
      {"--lang fr", nullptr, "--lang needs en or ja, not 'fr'"},
      {"--input run.txt", "0 shot\n7 fly\n", "run.txt:2: unknown button 'fly'"},
      {"--input missing.txt", nullptr, "missing.txt: cannot open the input script"},
      {"--start story:5:0", nullptr, "--start needs story:D:C[:N] or practice:A:D:C, not 'story:5:0'"},
      {"--start story:1:2", nullptr, "not 'story:1:2'"},
      {"--start story:1", nullptr, "not 'story:1'"},
      {"--start story:1:0:0", nullptr, "not 'story:1:0:0'"},
      {"--start story:1:0:19", nullptr, "not 'story:1:0:19'"},
      {"--start story:1:0:17:1", nullptr, "not 'story:1:0:17:1'"},
      // Numbers past 32 bits must not wrap around into range.
      {"--start story:4294967297:0", nullptr, "not 'story:4294967297:0'"},
      {"--start story:1:0:4294967313", nullptr, "not 'story:1:0:4294967313'"},
      {"--start practice:4294967314:1:0", nullptr, "the practice list has no attack 4294967314 on difficulty 1"},
      {"--start practice:3:4294967297:0", nullptr, "the practice list has no attack 3 on difficulty 4294967297"},
      // Only the attacks the practice list offers: story attacks on 1..4, extras on 5.
      {"--start practice:24:5:0", nullptr,
       "--start practice:24:5:0: the practice list has no attack 24 on difficulty 5"},
      {"--start practice:4:5:0", nullptr, "the practice list has no attack 4 on difficulty 5"},
      {"--start practice:18:5:0", nullptr, "the practice list has no attack 18 on difficulty 5"},
      {"--start practice:19:2:0", nullptr, "the practice list has no attack 19 on difficulty 2"},
      {"--start practice:3:5:0", nullptr, "the practice list has no attack 3 on difficulty 5"},
      {"--start practice:0:1:0", nullptr, "the practice list has no attack 0 on difficulty 1"},
      // A card by the number the list shows; the ranges are said.
      {"--start practice:No.2:1:0", nullptr,
       "the practice list has no attack No.2 on difficulty 1 (A 1..18 or No.D, No.D+4, .., No.D+36 on D 1..4; "
       "19..23 or No.41..No.45 on D 5)"},
      {"--start practice:No.46:5:0", nullptr, "the practice list has no attack No.46 on difficulty 5"},
      {"--start practice:3:1:2", nullptr, "not 'practice:3:1:2'"},
      {"--start practice:3:1", nullptr, "not 'practice:3:1'"},
      {"--start arcade:1:0", nullptr, "not 'arcade:1:0'"},
      {"--no-draw --screenshot 5:a.png", nullptr, "--screenshot cannot be used with --no-draw"},
      // Whatever the automation options write is checked before the window opens.
      {"--frames 10 --screenshot 10:a.png", nullptr,
       "--screenshot 10:a.png: pass 10 is not among the 10 passes of --frames"},
      {"--screenshot 400:a.png --frames 5", nullptr, "--screenshot 400:a.png: pass 400 is not among the 5 passes"},
      {"--screenshot 5:missing/a.png", nullptr, "--screenshot 5:missing/a.png: cannot write the screenshot there"},
      {"--screenshot 5:.", nullptr, "--screenshot 5:.: cannot write the screenshot there"},
      {"--record missing/rec.txt", nullptr, "--record missing/rec.txt: cannot write the recording there"},
      {"--record .", nullptr, "--record .: cannot write the recording there"},
      {"--dump-state missing/dump.json", nullptr, "--dump-state missing/dump.json: cannot write the state dump there"},
      {"--dump-state .", nullptr, "--dump-state .: cannot write the state dump there"},
      {"--input .", nullptr, ".: cannot read the input script"},
      {"--data-dir ''", nullptr, "--data-dir needs a folder, not ''"},
      {"--data-dir run.txt", "0\n", "the save folder run.txt: not a folder"},
      {"--data-dir run.txt/saves", "0\n", "the save folder run.txt/saves: cannot make the folder (Not a directory)"},
      {"--speed 4", nullptr, "--speed is for watching a --replay"},
      {"--replay r.replay --speed 3", nullptr, "--speed needs 1, 2, 4 or 8, not '3'"},
      // Quoted input is escaped and cut short.
      {"--frames \"$(printf '1\\001\\033[2J')\"", nullptr, "--frames needs a whole number, not '1\\x01\\x1B[2J'"},
      {"--seed $(printf 'x%.0s' $(seq 100000))", nullptr, "--seed needs a whole number, not 'xxxxxxxxxx"},
  };
  for (const auto& c : cases) {
    if (c.script) write("run.txt", c.script);
    EXPECT_EQ(run(c.args), 2) << c.args;
    EXPECT_NE(read("stderr.txt").find(c.message), std::string::npos) << read("stderr.txt");
    // The message and the usage, never the input echoed whole.
    EXPECT_LT(read("stderr.txt").size(), 1500u) << c.args;
    EXPECT_FALSE(fs::exists(dir_ / "PadConfig.svd")) << "the game started for " << c.args;
  }
}

TEST_F(ProgramTest, HelpPrintsTheUsageAndEndsWithStatus0) {
  for (const char* args : {"--help", "-h", "--frames 5 --help --turbo"}) {
    EXPECT_EQ(run(args), 0) << args;
    EXPECT_EQ(read("stdout.txt").rfind("usage: yose [--help]", 0), 0u) << read("stdout.txt");
    EXPECT_EQ(read("stderr.txt"), "") << args;
    EXPECT_FALSE(fs::exists(dir_ / "PadConfig.svd")) << "the game started for " << args;
  }
}

// Through the loading screen to the main menu, the music one step down in
// the settings, back out, and "放送終了": the program ends by itself.
TEST_F(ProgramTest, SettingsThenQuitFromTheMainMenu) {
  write("run.txt",
        "# the main menu opens at pass 211\n"
        "215 up\n217\n219 up\n221\n"                        // to 設定変更, up past 放送終了
        "227 shot\n229\n"                                    // open the settings
        "231 shot\n233\n235 down\n237\n"                   // edit the music volume, one step down
        "250 bomb\n252\n"                                    // end the edit (saves)
        "270 bomb\n272\n"                                    // leave the settings
        "275 down\n277\n"                                    // to 放送終了
        "290 shot\n292\n");
  ASSERT_EQ(run("--windowed --fast --frames 400 --input run.txt --dump-state dump.json"), 0) << read("stderr.txt");
  const std::string config = read("Config.svd");
  ASSERT_EQ(config.size(), 16u);
  double volumes[2];
  std::memcpy(volumes, config.data(), 16);
  EXPECT_EQ(volumes[0], 242.25);
  EXPECT_EQ(volumes[1], 255.0);
  const std::string dump = read("dump.json");
  EXPECT_EQ(field(dump, "func_state"), 5);
  // Chosen at pass 290, 31 frames of fade, the quit on pass 322.
  EXPECT_EQ(field(dump, "passes"), 323);
  EXPECT_EQ(field(dump, "menu_screen"), 5);
  EXPECT_EQ(size_of("Spells.svd"), 40u);
}

// Straight into a story run with character A, moving into each corner's
// bounds while firing for 600 frames. Nothing is fired during the opening
// dialogue, which the last stretch skips, so the shots come before the boss
// has fired anything.
TEST_F(ProgramTest, AStoryRunFromTheCommandLineMovesAndFiresWithinTheBounds) {
  write("run.txt",
        "0 shot left up\n"
        "150 shot right\n"
        "300 shot down slow\n"
        "450 shot left skip\n");
  ASSERT_EQ(run("--windowed --fast --frames 600 --start story:2:0 --input run.txt --dump-state dump.json"), 0)
      << read("stderr.txt");
  const std::string dump = read("dump.json");
  EXPECT_EQ(field(dump, "func_state"), 4);
  EXPECT_EQ(field(dump, "difficulty"), 2);
  EXPECT_EQ(field(dump, "character"), 0);
  EXPECT_EQ(field(dump, "practice_mode"), 0);
  EXPECT_EQ(field(dump, "lives"), 3);
  EXPECT_EQ(field(dump, "bombs"), 3);
  EXPECT_EQ(field(dump, "game_over"), 0);
  EXPECT_GT(field(dump, "shot_count"), 0);
  const double x = field(dump, "player_x"), y = field(dump, "player_y");
  EXPECT_TRUE(x != 224 || y != 348) << "the player never moved";
  EXPECT_GE(x, 44);
  EXPECT_LE(x, 48);  // held left for the last 150 frames
  EXPECT_GE(y, 39);
  EXPECT_LE(y, 443);
  EXPECT_GT(y, 200);  // came down slowly from the top edge
  // The save files of the first menu choice, and the run counted.
  EXPECT_EQ(size_of("Spells.svd"), 40u);
  EXPECT_TRUE(fs::exists(dir_ / "Score.svd"));
  EXPECT_EQ(read("Flags.svd").substr(0, 4), std::string("\x01\0\0\0", 4));
}

// --lang chooses the language for the session and leaves Options.cfg alone.
TEST_F(ProgramTest, TheLanguageOfTheSessionIsInTheDump) {
  write("Options.cfg", "language = ja\n");
  ASSERT_EQ(run("--windowed --fast --frames 3 --lang en --dump-state dump.json"), 0) << read("stderr.txt");
  EXPECT_NE(read("dump.json").find("\"language\": \"en\""), std::string::npos) << read("dump.json");
  EXPECT_EQ(read("Options.cfg"), "language = ja\n");
  ASSERT_EQ(run("--windowed --fast --frames 3 --dump-state dump.json"), 0) << read("stderr.txt");
  EXPECT_NE(read("dump.json").find("\"language\": \"ja\""), std::string::npos) << read("dump.json");
}

// The third extra card, by its attack or by the number the practice list shows;
// each run counts once in Flags.svd.
TEST_F(ProgramTest, APracticeRunFromTheCommandLineStartsWithThePracticeCounters) {
  char runs = 0;
  for (const char* start : {"practice:21:5:1", "practice:No.43:5:1"}) {
    ASSERT_EQ(run(std::string("--windowed --fast --frames 5 --dump-state dump.json --start ") + start), 0)
        << read("stderr.txt");
    const std::string dump = read("dump.json");
    EXPECT_EQ(field(dump, "func_state"), 4) << start;
    EXPECT_EQ(field(dump, "practice_mode"), 1) << start;
    EXPECT_EQ(field(dump, "practice_attack"), 21) << start;
    EXPECT_EQ(field(dump, "difficulty"), 5) << start;
    EXPECT_EQ(field(dump, "character"), 1) << start;
    EXPECT_EQ(field(dump, "lives"), 1) << start;
    EXPECT_EQ(field(dump, "bombs"), 0) << start;
    EXPECT_EQ(field(dump, "power"), 4) << start;
    EXPECT_EQ(field(dump, "hiscore"), 0) << start;
    EXPECT_EQ(read("Flags.svd"), std::string("\0\0\0\0", 4) + ++runs + std::string("\0\0\0", 3)) << start;
  }
}

// Started at attack N, a story run comes up with the attacks before it done and
// no opening dialogue; without N, or with 18, it is the usual start, still in
// the opening dialogue 200 frames in.
TEST_F(ProgramTest, AStoryRunStartsAtTheChosenAttack) {
  const struct {
    const char* start;
    int attack_no, attacks_done, spells_left, talking;
  } cases[] = {
      {"story:2:0", 18, 0, 10, 1},  {"story:2:0:18", 18, 0, 10, 1}, {"story:2:0:17", 17, 1, 10, 0},
      {"story:2:1:16", 16, 2, 9, 0}, {"story:2:0:2", 2, 16, 2, 0},   {"story:2:0:1", 1, 17, 1, 0},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(run(std::string("--windowed --fast --frames 200 --dump-state dump.json --start ") + c.start), 0)
        << read("stderr.txt");
    const std::string dump = read("dump.json");
    EXPECT_EQ(field(dump, "encounter_step"), 70) << c.start;
    EXPECT_EQ(field(dump, "active_slot"), 1) << c.start;
    EXPECT_EQ(field(dump, "attack_no"), c.attack_no) << c.start;
    EXPECT_EQ(field(dump, "attacks_done"), c.attacks_done) << c.start;
    EXPECT_EQ(field(dump, "spells_left"), c.spells_left) << c.start;
    EXPECT_EQ(field(dump, "talking"), c.talking) << c.start;
  }
}

// On Lunatic, standing still under the opening attack costs a life; the same
// run invincible (and drawn) loses none and still grazes.
TEST_F(ProgramTest, AnInvincibleRunLosesNoLife) {
  write("run.txt", "seed 3\n0 skip\n");
  const std::string args = "--windowed --fast --frames 1200 --start story:4:0 --input run.txt ";
  ASSERT_EQ(run(args + "--no-draw --dump-state hit.json"), 0) << read("stderr.txt");
  ASSERT_EQ(run(args + "--invincible --dump-state safe.json"), 0) << read("stderr.txt");
  const std::string hit = read("hit.json"), safe = read("safe.json");
  EXPECT_LT(field(hit, "lives"), 3);
  EXPECT_EQ(field(safe, "lives"), 3);
  EXPECT_EQ(field(safe, "player_state"), 0);
  EXPECT_EQ(field(safe, "game_over"), 0);
  EXPECT_GT(field(safe, "graze"), 0);
  EXPECT_EQ(field(safe, "attack_no"), 18);
}

// The drawing code keeps some of the game's counters (character B's bomb
// strikes the boss from it, with random draws), so a run without pictures
// must end in the same state, with the same save files, as a drawn one.
TEST_F(ProgramTest, ARunWithoutDrawingEndsAsTheDrawnOne) {
  write("run.txt", "seed 11\n0 shot skip\n300 shot skip bomb\n302 shot skip\n");
  const std::string args = "--windowed --fast --frames 900 --start story:1:1 --input run.txt ";
  ASSERT_EQ(run(args + "--dump-state drawn.json"), 0) << read("stderr.txt");
  const auto drawn_saves = take_save_files();
  ASSERT_EQ(run(args + "--no-draw --dump-state blind.json"), 0) << read("stderr.txt");
  const std::string drawn = read("drawn.json");
  EXPECT_EQ(read("blind.json"), drawn);
  EXPECT_EQ(take_save_files(), drawn_saves);
  // The run got as far as the bomb beating the opening attack.
  EXPECT_EQ(field(drawn, "bombs"), 2);
  EXPECT_EQ(field(drawn, "attack_no"), 17);
  EXPECT_GT(field(drawn, "bullet_peak"), 0);
}

// A story run on Easy with character A, holding shot and skip from the start:
// the fade, the opening dialogue, and attack 18 beaten. 1500 frames in all,
// so well within the 2400 frames of attack 18 alone: it cannot have timed
// out. Recorded, the run replays (undrawn) to the same state. Standing still is
// risky: the seed is one whose run loses no life on the way.
TEST_F(ProgramTest, AStoryRunBeatsTheOpeningAttackAndReplaysTheSame) {
  write("run.txt", "seed 9\n0 shot skip\n");
  const std::string args = "--windowed --fast --frames 1500 --start story:1:0 ";
  ASSERT_EQ(run(args + "--input run.txt --record rec.txt --dump-state a.json"), 0) << read("stderr.txt");
  const std::string dump = read("a.json");
  EXPECT_EQ(field(dump, "func_state"), 4);
  EXPECT_EQ(field(dump, "encounter_step"), 70);
  EXPECT_EQ(field(dump, "active_slot"), 1);
  EXPECT_EQ(field(dump, "talking"), 0);
  EXPECT_EQ(field(dump, "attack_no"), 17);
  EXPECT_EQ(field(dump, "attacks_done"), 1);
  EXPECT_EQ(field(dump, "spells_left"), 10);
  EXPECT_EQ(field(dump, "finished"), 0);
  EXPECT_GT(field(dump, "score"), 0);
  EXPECT_EQ(field(dump, "game_over"), 0);

  ASSERT_EQ(run(args + "--input rec.txt --no-draw --dump-state b.json"), 0) << read("stderr.txt");
  EXPECT_EQ(read("a.json"), read("b.json"));
}

TEST_F(ProgramTest, RecordThenReplayGivesTheSameDump) {
  write("run.txt", "seed 5\n0\n215 shot\n230 down\n240 down shot\n250\n260 up\n262\n");
  ASSERT_EQ(run("--windowed --fast --frames 300 --input run.txt --record rec.txt --dump-state a.json"), 0)
      << read("stderr.txt");
  ASSERT_EQ(run("--windowed --fast --frames 300 --input rec.txt --dump-state b.json"), 0) << read("stderr.txt");
  EXPECT_EQ(read("a.json"), read("b.json"));
  EXPECT_EQ(read("rec.txt").rfind("seed 5\n", 0), 0u);
  EXPECT_NE(read("rec.txt").find("215 shot\n"), std::string::npos);
}

}  // namespace

// The pause menu of a story run: "タイトルへ戻る", confirmed with "はい", fades
// out for 60 frames and comes back to the main menu with the play time kept.
TEST_F(ProgramTest, ThePauseMenuLeavesAStoryRunForTheTitle) {
  write("run.txt",
        "100 pause\n101\n"
        "120 down\n121\n"     // onto タイトルへ戻る
        "140 shot\n141\n"     // the question opens on いいえ
        "160 up\n161\n"       // はい
        "180 shot\n181\n");   // leaving: 60 frames of fading, then the title
  ASSERT_EQ(run("--windowed --fast --frames 260 --start story:3:1 --input run.txt --dump-state dump.json"), 0)
      << read("stderr.txt");
  const std::string dump = read("dump.json");
  EXPECT_EQ(field(dump, "func_state"), 2);
  EXPECT_EQ(field(dump, "menu_screen"), 1);
  EXPECT_EQ(field(dump, "paused"), 1) << "left from the open menu";
  // Flags.svd cell 4: the frames played before the pause (pass 0 sets the run up).
  const std::string flags = read("Flags.svd");
  ASSERT_GE(flags.size(), 20u);
  EXPECT_EQ(static_cast<unsigned char>(flags[16]), 99);
}

// What the tests below need besides the fixture: a child process they can
// signal and give up on.
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <optional>
#include <thread>
#include <vector>

namespace {

// Runs the game in `dir` as a child process with the default signal
// dispositions; once PadConfig.svd is there and `delay_ms` more have passed,
// sends `signal` (0: none). Returns the exit status, or -1 when the game
// ended by a signal or was still running after a minute (then it is killed).
int run_child(const fs::path& dir, const std::vector<std::string>& args, int signal = 0, int delay_ms = 0) {
  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(dir.c_str()) != 0) _exit(126);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!std::freopen("stdout.txt", "w", stdout) || !std::freopen("stderr.txt", "w", stderr)) _exit(126);
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    std::vector<char*> argv{const_cast<char*>(YOSE_BINARY)};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(YOSE_BINARY, argv.data());
    _exit(127);
  }
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + std::chrono::minutes(1);
  std::optional<Clock::time_point> signal_at;
  for (;;) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    const Clock::time_point now = Clock::now();
    if (signal != 0 && !signal_at && fs::exists(dir / "PadConfig.svd"))
      signal_at = now + std::chrono::milliseconds(delay_ms);
    if (signal_at && now >= *signal_at) {
      kill(pid, signal);
      signal = 0;
    }
    if (now > deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

}  // namespace

// A file an automation option names that turns out not to take what is
// written, or a screenshot the run never reached, is an error at the end.
TEST_F(ProgramTest, OutputsThatFailDuringTheRunEndWithStatus2) {
  write("quit.txt", "215 down\n217\n219 down\n221\n223 down\n225\n227 down\n229\n231 down\n233\n240 shot\n242\n");
  const struct {
    const char* args;
    const char* message;
  } cases[] = {
      {"--frames 20 --dump-state /dev/full", "--dump-state /dev/full: could not write the state dump"},
      {"--frames 20 --record /dev/full", "--record /dev/full: could not write the whole recording"},
      {"--frames 20 --screenshot 5:/dev/full", "--screenshot 5:/dev/full: could not save the screenshot"},
      {"--input quit.txt --screenshot 400:late.png",
       "--screenshot 400:late.png: the game ended after 273 passes, before the screenshot"},
  };
  for (const auto& c : cases) {
    fs::remove(dir_ / "PadConfig.svd");
    EXPECT_EQ(run(std::string("--windowed --fast ") + c.args), 2) << c.args;
    EXPECT_NE(read("stderr.txt").find(c.message), std::string::npos) << read("stderr.txt");
    EXPECT_TRUE(fs::exists(dir_ / "PadConfig.svd")) << "the game ran for " << c.args;
  }
}

// A named pipe in place of a save file is unusable, as a folder is: the game
// neither waits on it nor touches it.
TEST_F(ProgramTest, ANamedPipeInPlaceOfASaveFileIsPassedOver) {
  for (const char* file : {"PadConfig.svd", "Config.svd", "Score.svd", "Flags.svd", "Spells.svd", "SpellP.svd"}) {
    SCOPED_TRACE(file);
    take_save_files();
    ASSERT_EQ(mkfifo((dir_ / file).c_str(), 0644), 0);
    EXPECT_EQ(run_child(dir_, {"--windowed", "--fast", "--no-draw", "--frames", "300", "--start", "story:1:0:17",
                               "--dump-state", "dump.json"}),
              0)
        << read("stderr.txt");
    EXPECT_EQ(field(read("dump.json"), "passes"), 300);
    EXPECT_TRUE(fs::is_fifo(dir_ / file));
    fs::remove(dir_ / file);
  }
}

// SIGTERM and SIGINT end the program as closing the window does, in the
// scene it is in: status 0, and the state dump written at the end.
TEST_F(ProgramTest, TermAndInterruptSignalsEndTheProgramCleanly) {
  const struct {
    int signal;
    std::vector<std::string> args;
    int delay_ms;
    int scene;
  } cases[] = {
      {SIGTERM, {}, 500, 1},  // the loading screen, at 60 passes a second
      // Loading the music takes a while on a busy machine; the later scenes
      // run on indefinitely, so the signal can wait for them.
      {SIGINT, {"--fast", "--no-draw"}, 4000, 2},
      // Paced, the runs wait for the signal without spinning a core.
      {SIGTERM, {"--start", "story:2:1"}, 3000, 4},
      {SIGINT, {"--start", "practice:3:1:0"}, 3000, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.signal == SIGTERM ? "SIGTERM" : "SIGINT");
    fs::remove(dir_ / "PadConfig.svd");
    fs::remove(dir_ / "dump.json");
    std::vector<std::string> args{"--windowed", "--dump-state", "dump.json"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    EXPECT_EQ(run_child(dir_, args, c.signal, c.delay_ms), 0) << read("stderr.txt");
    const std::string dump = read("dump.json");
    EXPECT_EQ(field(dump, "func_state"), c.scene);
    EXPECT_GT(field(dump, "passes"), 0);
  }
}

// With shot and bomb swapped, restoring the defaults by Z changes the layout
// in the very pass Z is pressed: the recording still says shot, and the
// replay ends where the run did.
TEST_F(ProgramTest, ARecordingMadeWhileTheLayoutChangesReplaysTheSame) {
  const std::string swapped("\x58\x02\0\0\x04\0\0\0\x05\0\0\0\x0b\0\0\0\x06\0\0\0\x0d\0\0\0", 24);
  write("run.txt",
        "seed 9\n"
        "215 up\n217\n219 up\n221\n"                        // to 設定変更, up past 放送終了
        "227 shot\n229\n"                                    // open the settings
        "245 up\n247\n249 up\n251\n"                         // to 設定をデフォルトに戻す
        "260 shot\n270\n");                                  // restore the defaults
  write("PadConfig.svd", swapped);
  const std::string args = "--windowed --fast --frames 300 ";
  ASSERT_EQ(run(args + "--input run.txt --record rec.txt --dump-state a.json"), 0) << read("stderr.txt");
  const std::string dump = read("a.json");
  EXPECT_EQ(field(dump, "menu_screen"), 4);
  EXPECT_EQ(field(dump, "cursor"), 15);
  EXPECT_EQ(read("PadConfig.svd"), std::string("\x58\x02\0\0\x05\0\0\0\x04\0\0\0\x0b\0\0\0\x06\0\0\0\x0d\0\0\0", 24));
  EXPECT_NE(read("rec.txt").find("\n260 shot\n"), std::string::npos) << read("rec.txt");

  write("PadConfig.svd", swapped);
  ASSERT_EQ(run(args + "--input rec.txt --dump-state b.json"), 0) << read("stderr.txt");
  EXPECT_EQ(read("b.json"), dump);
}

// A script names the screenshot key like a button: the picture is kept in
// screenshots/ as a PNG, the recording names it too, and the run goes on as
// without it. The player's window scale is in the dump.
TEST_F(ProgramTest, TheScreenshotKeyKeepsAPictureAndChangesNothing) {
  write("Options.cfg", "window_scale = 3\n");
  write("shot.txt", "seed 4\n100 screenshot\n102\n");
  write("none.txt", "seed 4\n");
  const std::string args = "--windowed --fast --frames 150 ";
  ASSERT_EQ(run(args + "--input shot.txt --record rec.txt --dump-state a.json"), 0) << read("stderr.txt");
  std::vector<fs::path> pictures;
  for (const fs::directory_entry& e : fs::directory_iterator(dir_ / "screenshots")) pictures.push_back(e.path());
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_EQ(pictures[0].extension(), ".png");
  EXPECT_EQ(read("screenshots/" + pictures[0].filename().string()).substr(1, 3), "PNG");
  EXPECT_NE(read("rec.txt").find("\n100 screenshot\n"), std::string::npos) << read("rec.txt");
  ASSERT_EQ(run(args + "--input none.txt --dump-state b.json"), 0) << read("stderr.txt");
  EXPECT_EQ(read("a.json"), read("b.json"));
  EXPECT_EQ(field(read("a.json"), "window_scale"), 3);
  EXPECT_EQ(read("Options.cfg"), "window_scale = 3\n") << "nothing written when nothing changed";
}
