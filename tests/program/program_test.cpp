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

namespace fs = std::filesystem;

namespace {

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::temp_directory_path() / (std::string("yose-program-") + info->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    if (fs::exists(YOSE_GAMEDATA_DIR)) fs::create_directory_symlink(YOSE_GAMEDATA_DIR, dir_ / "GameData");
  }
  void TearDown() override {
    if (!HasFailure()) fs::remove_all(dir_);
  }

  // Runs the game in the test's directory; returns its exit status.
  int run(const std::string& args) {
    const std::string command = "cd '" + dir_.string() +
                                "' && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" YOSE_BINARY "' " + args +
                                " >stdout.txt 2>stderr.txt";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::string read(const std::string& name) const {
    std::ifstream in(dir_ / name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  void write(const std::string& name, const std::string& text) const {
    std::ofstream(dir_ / name, std::ios::binary) << text;
  }
  uintmax_t size_of(const std::string& name) const {
    return fs::exists(dir_ / name) ? fs::file_size(dir_ / name) : 0;
  }
  // The save files by name, taken away so that the next run starts afresh.
  std::map<std::string, std::string> take_save_files() const {
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir_)) {
      if (entry.path().extension() != ".svd") continue;
      files[entry.path().filename().string()] = read(entry.path().filename().string());
      fs::remove(entry.path());
    }
    return files;
  }

  // The value of a numeric field of the state dump.
  double field(const std::string& json, const std::string& name) const {
    const std::string key = "\"" + name + "\": ";
    const size_t at = json.find(key);
    EXPECT_NE(at, std::string::npos) << name;
    return at == std::string::npos ? -1 : std::strtod(json.c_str() + at + key.size(), nullptr);
  }

  fs::path dir_;
};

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
      // Only the cards the practice list offers: story spell cards on 1..4, extras on 5.
      {"--start practice:24:5:0", nullptr, "--start practice:24:5:0: the practice list has no attack 24 on difficulty 5"},
      {"--start practice:4:1:0", nullptr, "the practice list has no attack 4 on difficulty 1"},
      {"--start practice:18:2:0", nullptr, "the practice list has no attack 18 on difficulty 2"},
      {"--start practice:19:2:0", nullptr, "the practice list has no attack 19 on difficulty 2"},
      {"--start practice:3:5:0", nullptr, "the practice list has no attack 3 on difficulty 5"},
      {"--start practice:0:1:0", nullptr, "the practice list has no attack 0 on difficulty 1"},
      {"--start practice:3:1:2", nullptr, "not 'practice:3:1:2'"},
      {"--start practice:3:1", nullptr, "not 'practice:3:1'"},
      {"--start arcade:1:0", nullptr, "not 'arcade:1:0'"},
      {"--no-draw --screenshot 5:a.png", nullptr, "--screenshot cannot be used with --no-draw"},
  };
  for (const auto& c : cases) {
    if (c.script) write("run.txt", c.script);
    EXPECT_EQ(run(c.args), 2) << c.args;
    EXPECT_NE(read("stderr.txt").find(c.message), std::string::npos) << read("stderr.txt");
    EXPECT_FALSE(fs::exists(dir_ / "PadConfig.svd")) << "the game started for " << c.args;
  }
}

// Through the loading screen to the main menu, the music one step down in
// the settings, back out, and "放送終了": the program ends by itself.
TEST_F(ProgramTest, SettingsThenQuitFromTheMainMenu) {
  write("run.txt",
        "# the main menu opens at pass 211\n"
        "215 down\n217\n219 down\n221\n223 down\n225\n"  // to 設定変更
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

TEST_F(ProgramTest, APracticeRunFromTheCommandLineStartsWithThePracticeCounters) {
  ASSERT_EQ(run("--windowed --fast --frames 5 --start practice:21:5:1 --dump-state dump.json"), 0)
      << read("stderr.txt");
  const std::string dump = read("dump.json");
  EXPECT_EQ(field(dump, "func_state"), 4);
  EXPECT_EQ(field(dump, "practice_mode"), 1);
  EXPECT_EQ(field(dump, "practice_attack"), 21);
  EXPECT_EQ(field(dump, "difficulty"), 5);
  EXPECT_EQ(field(dump, "character"), 1);
  EXPECT_EQ(field(dump, "lives"), 1);
  EXPECT_EQ(field(dump, "bombs"), 0);
  EXPECT_EQ(field(dump, "power"), 4);
  EXPECT_EQ(field(dump, "hiscore"), 0);
  EXPECT_EQ(read("Flags.svd"), std::string("\0\0\0\0\x01\0\0\0", 8));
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
// run invincible loses none and still grazes.
TEST_F(ProgramTest, AnInvincibleRunLosesNoLife) {
  write("run.txt", "seed 3\n0 skip\n");
  const std::string args = "--windowed --fast --frames 1200 --start story:4:0 --input run.txt ";
  ASSERT_EQ(run(args + "--dump-state hit.json"), 0) << read("stderr.txt");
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
// out. Recorded, the run replays to the same state.
TEST_F(ProgramTest, AStoryRunBeatsTheOpeningAttackAndReplaysTheSame) {
  write("run.txt", "seed 7\n0 shot skip\n");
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

  ASSERT_EQ(run(args + "--input rec.txt --dump-state b.json"), 0) << read("stderr.txt");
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
