// Kept runs through the real program: what is kept, and how watching a
// replay plays the same run again or refuses a file it cannot trust.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "program_fixture.h"

namespace {

// Story attack 12 on Normal: shots, moves, a bomb and a pause taken back;
// then "最初からやり直す" from the pause menu (down, down, yes), and in the
// second run "タイトルへ戻る" (down, yes).
constexpr const char* kRestartThenLeave =
    "0 shot\n200 shot left\n260 shot slow\n400 shot bomb\n402 shot\n500 pause\n502\n530 shot\n532\n"
    "600 shot right\n900 pause\n902\n930 down\n932\n960 down\n962\n990 shot\n992\n1020 up\n1022\n1050 shot\n1052\n"
    "1200 shot left\n1400 pause\n1402\n1430 down\n1432\n1460 shot\n1462\n1490 up\n1492\n1520 shot\n1522\n";
constexpr const char* kPlay = "--windowed --fast --no-draw --seed 5 --start story:2:0:12 --input play.txt";

class ReplayTest : public ProgramTest {
 protected:
  // The files in replays/, oldest first.
  std::vector<std::string> kept() const {
    std::vector<std::string> names;
    if (!fs::is_directory(dir_ / "replays")) return names;
    for (const auto& entry : fs::directory_iterator(dir_ / "replays"))
      names.push_back("replays/" + entry.path().filename().string());
    // The second run of a second carries "-2": by length, then by name.
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
      return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
    return names;
  }
  // The number on a replay's 'end' line.
  int64_t frames_of(const std::string& replay) const {
    const std::string text = read(replay);
    const size_t end = text.rfind("end ");
    return end == std::string::npos ? -1 : std::stoll(text.substr(end + 4));
  }
  bool any_save_file() const {
    for (const auto& entry : fs::directory_iterator(dir_))
      if (entry.path().extension() == ".svd") return true;
    return false;
  }
  int watch(const std::string& replay, const std::string& more = "") {
    return run("--windowed --fast --no-draw --replay '" + replay + "' " + more);
  }
};

TEST_F(ReplayTest, EveryEndedRunIsKeptAndWatchedToTheSameEnd) {
  write("play.txt", kRestartThenLeave);
  // Cut off by --frames in the middle: nothing is kept.
  ASSERT_EQ(run(std::string(kPlay) + " --frames 600"), 0) << read("stderr.txt");
  EXPECT_TRUE(kept().empty());

  // The dump at the title after the second run holds that run's counters.
  ASSERT_EQ(run(std::string(kPlay) + " --frames 1700 --dump-state played.json"), 0) << read("stderr.txt");
  const std::vector<std::string> replays = kept();
  ASSERT_EQ(replays.size(), 2u) << "the restarted run and the one left for the title";
  EXPECT_EQ(read(replays[0]).substr(0, 32), "yose-replay 3\nrun story:2:0:12\ns");
  EXPECT_GT(frames_of(replays[0]), 1050);
  EXPECT_NE(read(replays[0]).find("\nresult left 11 1330\n"), std::string::npos) << "restarted in attack 11";
  EXPECT_NE(read(replays[1]).find("\nresult left 12 50\n"), std::string::npos) << "begun again at 12, left";
  EXPECT_EQ(frames_of(replays[0]) + frames_of(replays[1]), 1582)
      << "the runs follow each other, the second ending 61 frames after its yes";
  take_save_files();

  for (const std::string& replay : replays) {
    SCOPED_TRACE(replay);
    ASSERT_EQ(watch(replay, "--frames " + std::to_string(frames_of(replay)) + " --dump-state watched.json"), 0)
        << read("stderr.txt");
    const std::string watched = read("watched.json");
    EXPECT_EQ(field(watched, "func_state"), 2) << "back at the title";
    EXPECT_EQ(field(watched, "menu_screen"), 1);
    EXPECT_FALSE(any_save_file()) << "watching writes no save file";
    EXPECT_EQ(kept().size(), 2u) << "and keeps no replay of the replay";
  }
  // The second run began where the first left the tables and the buttons.
  const std::string played = read("played.json"), watched = read("watched.json");
  for (const char* name : {"score", "graze", "power", "lives", "bombs", "point_value", "attack_no", "boss_hp"}) {
    EXPECT_EQ(field(watched, name), field(played, name)) << name;
  }
}

TEST_F(ReplayTest, ARunChosenInTheMenusIsWatchedTheSame) {
  // 放送開始, Easy, character A; shot and skip already held as the run is set
  // up; a bomb; then the pause menu's "タイトルへ戻る".
  write("menus.txt",
        "300 shot\n302\n360 shot\n362\n420 shot skip\n800 shot skip bomb\n802 shot skip\n1500 pause\n1502\n"
        "1530 down\n1532\n1560 shot\n1562\n1590 up\n1592\n1620 shot\n");
  ASSERT_EQ(run("--windowed --fast --no-draw --seed 4 --input menus.txt --frames 1800 --dump-state played.json"), 0)
      << read("stderr.txt");
  ASSERT_EQ(kept().size(), 1u);
  const std::string replay = kept()[0];
  EXPECT_NE(read(replay).find("\nrun story:1:0:18\n"), std::string::npos);
  EXPECT_NE(read(replay).find("\nholds 0 0 0 0 33 0 0 33 0\n"), std::string::npos) << "held since frame 420";
  take_save_files();
  ASSERT_EQ(watch(replay, "--frames " + std::to_string(frames_of(replay)) + " --dump-state watched.json"), 0)
      << read("stderr.txt");
  const std::string played = read("played.json"), watched = read("watched.json");
  EXPECT_GT(field(played, "score"), 0);
  EXPECT_EQ(field(played, "bombs"), 2);
  for (const char* name : {"score", "graze", "power", "lives", "bombs", "boss_hp", "func_state", "menu_screen"}) {
    EXPECT_EQ(field(watched, name), field(played, name)) << name;
  }
}

// A story run cleared from the menus (Easy, A, shot and skip held, nothing
// hits), then in the same session the replay menu: the clear's own replay,
// and then an older one, play to their ends. A clear leaves the game with its
// last items still out; no watch may start with them.
TEST_F(ReplayTest, AfterAClearTheReplaysOfThatSessionPlayToTheirEnds) {
  const std::string older = std::string(YOSE_REPLAY_SUITE_DIR) + "/attack-01-lunatic-A.replay";
  const std::string older_copy = "replays/20261201-101010-story-lunatic-A.replay";
  fs::create_directories(dir_ / "replays");
  fs::copy_file(older, dir_ / older_copy);
  fs::last_write_time(dir_ / older_copy, fs::file_time_type::clock::now() - std::chrono::hours(1));
  // The results, the main menu's replays (down three), the newest row.
  const std::string to_clear =
      "seed 7\n300 shot\n310\n340 shot\n350\n380 shot\n390\n450 shot skip\n46000\n46100 shot\n46110\n"
      "46150 down\n46160\n46170 down\n46180\n46190 down\n46200\n46220 shot\n46230\n46260 shot\n46270\n";
  const auto watched_to_the_end = [&](const std::string& script, int64_t passes, int row) {
    write("clear.txt", script);
    ASSERT_EQ(run("--windowed --fast --no-draw --invincible --input clear.txt --frames " + std::to_string(passes) +
                  " --dump-state end.json"),
              0)
        << read("stderr.txt");
    const std::string end = read("end.json");
    EXPECT_EQ(field(end, "watching"), 0);
    EXPECT_EQ(field(end, "menu_screen"), 9) << "back in the replay menu";
    EXPECT_EQ(field(end, "replay_note"), 0) << "with no word of a mismatch";
    EXPECT_EQ(field(end, "cursor"), row) << "on the row just watched";
  };
  // A pass is a game frame at any speed. The clear's length is known once it
  // is kept: a generous bound first.
  watched_to_the_end(to_clear, 46262 + 46000, 1);
  const std::vector<std::string> replays = kept();
  ASSERT_EQ(replays.size(), 2u);
  const std::string cleared = replays[0] == older_copy ? replays[1] : replays[0];
  EXPECT_NE(read(cleared).find("\nresult cleared "), std::string::npos) << read(cleared);
  // Then the older run's row, the second.
  const int64_t ended = 46262 + frames_of(cleared) + 60;
  const std::string then_older = to_clear + std::to_string(ended) + " down\n" + std::to_string(ended + 10) + "\n" +
                                 std::to_string(ended + 30) + " shot\n" + std::to_string(ended + 40) + "\n";
  fs::remove(dir_ / cleared);
  take_save_files();
  watched_to_the_end(then_older, ended + 100 + frames_of(older), 2);
  EXPECT_EQ(field(read("end.json"), "replay_entries"), 2);
}

// An ordinary attack a story run has reached, chosen in the practice list
// past the cards: 演題練習, row Normal, down eleven times to attack 16; shot
// held through the run; back to the title from the closing menu.
TEST_F(ReplayTest, APractisedOrdinaryAttackEndsAndIsWatchedToItsEnd) {
  write("Reached.cfg", "normal = 18 16\n");
  std::string script = "300 down\n302\n330 shot\n332\n360 down\n362\n390 shot\n392\n";
  for (int i = 0; i < 11; ++i) script += std::to_string(420 + 6 * i) + " down\n" + std::to_string(422 + 6 * i) + "\n";
  script += "510 shot\n512\n600 shot\n2200\n2230 shot\n2232\n";
  write("list.txt", script);
  ASSERT_EQ(
      run("--windowed --fast --no-draw --seed 3 --invincible --input list.txt --frames 2400 --dump-state played.json"),
      0)
      << read("stderr.txt");
  const std::string played = read("played.json");
  EXPECT_EQ(field(played, "menu_screen"), 1) << "\"Back to the title\" goes to the title";
  ASSERT_EQ(kept().size(), 1u);
  const std::string replay = kept()[0];
  EXPECT_NE(replay.find("-practice-normal-A-attack16.replay"), std::string::npos) << replay;
  EXPECT_NE(read(replay).find("\nrun practice:16:2:0\n"), std::string::npos);
  EXPECT_NE(read(replay).find("\nresult cleared 15 "), std::string::npos) << "the attack beaten ends the run";
  const std::map<std::string, std::string> saves = take_save_files();
  EXPECT_EQ(saves.at("SpellP.svd"), "") << "no spell card cell written";
  EXPECT_EQ(saves.at("Spells.svd"), std::string(40, '\0'));

  ASSERT_EQ(watch(replay, "--frames " + std::to_string(frames_of(replay)) + " --dump-state watched.json"), 0)
      << read("stderr.txt");
  const std::string watched = read("watched.json");
  EXPECT_EQ(field(watched, "func_state"), 2) << "watched to its end, then the title";
  for (const char* name : {"score", "graze", "lives"}) EXPECT_EQ(field(watched, name), field(played, name)) << name;
}

TEST_F(ReplayTest, DamagedOrForeignFilesAreRefusedWithStatusTwo) {
  write("play.txt", kRestartThenLeave);
  ASSERT_EQ(run(std::string(kPlay) + " --frames 1200"), 0);
  ASSERT_EQ(kept().size(), 1u);
  const std::string good = read(kept()[0]);
  fs::remove_all(dir_ / "replays");
  take_save_files();

  std::string changed = good;
  const size_t check = changed.find("check 120 ");
  ASSERT_NE(check, std::string::npos);
  changed[check + 10] = changed[check + 10] == '0' ? '1' : '0';
  std::string cut = good.substr(0, good.rfind("end "));
  std::string newer = good;
  newer.replace(0, 13, "yose-replay 4");
  const struct {
    const char* what;
    std::string text;  // nothing: no file at all
    const char* message;
  } cases[] = {
      {"cut short", cut, "yose: r.replay: cut short, the 'end' line is missing\n"},
      {"a newer version", newer, "yose: r.replay:1: a replay of version '4'; this game plays versions 1 to 3\n"},
      {"a picture", "\x89PNG\r\n\x1a\n", "yose: r.replay:1: not a replay of this game\n"},
      {"a check value changed", changed, "yose: r.replay: this replay no longer matches the game at frame 120\n"},
      {"no file", "", "yose: r.replay: cannot open the replay\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(dir_ / "r.replay");
    if (!c.text.empty()) write("r.replay", c.text);
    EXPECT_EQ(watch("r.replay", "--frames 2000"), 2);
    const std::string said = read("stderr.txt");
    EXPECT_TRUE(said.ends_with(c.message)) << said;
    EXPECT_FALSE(any_save_file());
    EXPECT_TRUE(kept().empty());
  }
  // A hold at the largest count is held on, not overflowed: the run goes on
  // until its first check value, which counts the holds.
  std::string held_long = good;
  const size_t holds = held_long.find("\nholds ");
  ASSERT_NE(holds, std::string::npos);
  held_long.replace(holds, held_long.find('\n', holds + 1) - holds, "\nholds 0 0 0 0 2147483647 0 0 2147483647 0");
  write("r.replay", held_long);
  EXPECT_EQ(watch("r.replay", "--frames 2000"), 2);
  EXPECT_TRUE(read("stderr.txt").ends_with("this replay no longer matches the game at frame 0\n"))
      << read("stderr.txt");

  write("r.replay", good);
  EXPECT_EQ(run("--replay r.replay --input play.txt"), 2);
  const std::string clash = read("stderr.txt");
  EXPECT_TRUE(clash.starts_with("yose: --input cannot be used with --replay\nusage: ")) << clash;
}

// Faster watching runs the same game frames, drawing one in every 2, 4 or 8:
// it ends with the same state, and on the way the dump tells what is watched.
TEST_F(ReplayTest, WatchingAtEverySpeedEndsTheSame) {
  const std::string replay = std::string(YOSE_REPLAY_SUITE_DIR) + "/attack-12-lunatic-A.replay";
  const int64_t frames = frames_of(replay);  // an absolute path reads as it is
  ASSERT_GT(frames, 1000);
  std::string at_one;
  for (const int speed : {1, 2, 4, 8}) {
    SCOPED_TRACE(speed);
    const std::string watch_at = "--speed " + std::to_string(speed);
    ASSERT_EQ(watch(replay, watch_at + " --frames 1001 --dump-state half.json"), 0) << read("stderr.txt");
    const std::string half = read("half.json");
    EXPECT_EQ(field(half, "watching"), 1);
    EXPECT_EQ(field(half, "replay_speed"), speed);
    EXPECT_EQ(field(half, "replay_frame"), 1001);

    ASSERT_EQ(watch(replay, watch_at + " --frames " + std::to_string(frames) + " --dump-state end.json"), 0)
        << read("stderr.txt");
    const std::string end = read("end.json");
    EXPECT_EQ(field(end, "watching"), 0) << "back at the title";
    if (speed == 1) at_one = end;
    for (const char* name : {"score", "graze", "power", "lives", "bombs", "attack_no", "boss_hp", "func_state"})
      EXPECT_EQ(field(end, name), field(at_one, name)) << name;
  }
  EXPECT_FALSE(any_save_file());
}

// From the replay menu: a row watched to its end comes back to the menu; a
// row deleted after its question leaves the other files as they were.
TEST_F(ReplayTest, TheReplayMenuWatchesKeepsAndDeletes) {
  const std::string suite = std::string(YOSE_REPLAY_SUITE_DIR) + "/attack-12-lunatic-A.replay";
  const int64_t frames = frames_of(suite);
  fs::create_directories(dir_ / "replays");
  fs::copy_file(suite, dir_ / "replays/20261201-101010-story-lunatic-A.replay");
  fs::last_write_time(dir_ / "replays/20261201-101010-story-lunatic-A.replay",
                      fs::file_time_type::clock::now() - std::chrono::hours(1));
  write("replays/notes.txt", "mine");
  write("replays/broken.replay", "yose-replay 2\n");

  ASSERT_EQ(run("--windowed --fast --no-draw --start replays --frames 5 --dump-state menu.json"), 0)
      << read("stderr.txt");
  EXPECT_EQ(field(read("menu.json"), "menu_screen"), 9);
  EXPECT_EQ(field(read("menu.json"), "replay_entries"), 2);
  const auto saved = take_save_files();  // as the menu leaves them

  // broken.replay, written last, is the first row: down to the run, decide.
  write("watch.txt", "2 down\n4\n8 shot\n10\n");
  ASSERT_EQ(run("--windowed --fast --no-draw --start replays --input watch.txt --frames 500 --dump-state mid.json"), 0)
      << read("stderr.txt");
  EXPECT_EQ(field(read("mid.json"), "watching"), 1);
  EXPECT_EQ(field(read("mid.json"), "replay_frame"), 500 - 9);
  take_save_files();
  const std::string to_end = std::to_string(frames + 20);
  ASSERT_EQ(run("--windowed --fast --no-draw --start replays --input watch.txt --frames " + to_end +
                " --dump-state end.json"),
            0)
      << read("stderr.txt");
  const std::string end = read("end.json");
  EXPECT_EQ(field(end, "watching"), 0);
  EXPECT_EQ(field(end, "menu_screen"), 9) << "back in the replay menu";
  EXPECT_EQ(field(end, "replay_entries"), 2);
  EXPECT_EQ(take_save_files(), saved) << "watching writes no save file";

  // Keep (slow) the run, answering yes (left, shot); delete (skip) the broken one.
  write("edit.txt",
        "2 down\n4\n8 slow\n10\n30 left\n32\n40 shot\n42\n60 up\n62\n70 skip\n72\n90 left\n92\n100 shot\n102\n");
  ASSERT_EQ(run("--windowed --fast --no-draw --start replays --input edit.txt --frames 130 --dump-state edit.json"), 0)
      << read("stderr.txt");
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(dir_ / "replays")) left.push_back(entry.path().filename().string());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"kept-20261201-101010-story-lunatic-A.replay", "notes.txt"}));
  EXPECT_EQ(read("replays/notes.txt"), "mine");
  EXPECT_EQ(field(read("edit.json"), "replay_entries"), 1);
}

// A watch chosen in the menu and paused, then stepped, by the script still
// ends after --frames passes, unpaced as well: a paused frame is a pass.
TEST_F(ReplayTest, APausedOrSteppedWatchEndsAtItsFrames) {
  fs::create_directories(dir_ / "replays");
  fs::copy_file(std::string(YOSE_REPLAY_SUITE_DIR) + "/attack-12-lunatic-A.replay",
                dir_ / "replays/20261201-101010-story-lunatic-A.replay");
  // Watch (shot) at pass 8, pause (shot) at 40, step (bomb) at 60 and 80.
  write("watch.txt", "8 shot\n10\n40 shot\n42\n60 bomb\n62\n80 bomb\n82\n");
  for (const char* how : {"--fast --no-draw", ""}) {
    SCOPED_TRACE(how);
    ASSERT_EQ(run(std::string("--windowed ") + how +
                      " --start replays --input watch.txt --frames 150 --dump-state paused.json",
                  60),
              0)
        << read("stderr.txt");
    const std::string dump = read("paused.json");
    EXPECT_EQ(field(dump, "passes"), 150);
    EXPECT_EQ(field(dump, "watching"), 1);
    // Watched from pass 9 to the pause at 40, then two steps.
    EXPECT_EQ(field(dump, "replay_frame"), 40 - 9 + 2);
    take_save_files();
  }
}

// At 8x eight game frames run in each paced 60 Hz frame. In one watch, 480
// game frames at 1x, then 480 at 8x, each stretch timed by the write times of
// the screenshots at its ends.
TEST_F(ReplayTest, FastForwardIsFasterByItsSpeed) {
  fs::create_directories(dir_ / "replays");
  fs::copy_file(std::string(YOSE_REPLAY_SUITE_DIR) + "/attack-12-lunatic-A.replay",
                dir_ / "replays/20261201-101010-story-lunatic-A.replay");
  // Watch at pass 8 (at 1x from pass 9); up three times from pass 540: 8x from 580.
  write("watch.txt", "8 shot\n10\n540 up\n550\n560 up\n570\n580 up\n590\n");
  ASSERT_EQ(run("--windowed --start replays --input watch.txt --frames 1090 --dump-state speed.json"
                " --screenshot 60:a.png --screenshot 540:b.png --screenshot 600:c.png --screenshot 1080:d.png",
                120),
            0)
      << read("stderr.txt");
  EXPECT_EQ(field(read("speed.json"), "replay_speed"), 8);
  const auto seconds = [&](const char* from, const char* to) {
    return std::chrono::duration<double>(fs::last_write_time(dir_ / to) - fs::last_write_time(dir_ / from)).count();
  };
  const double once = seconds("a.png", "b.png"), eight = seconds("c.png", "d.png");
  EXPECT_GT(once, 7.5) << "480 frames paced at 60 Hz";
  EXPECT_GT(once / eight, 3.0) << once << " s at 1x, " << eight << " s at 8x";
}

// A named pipe in the place of a file read or written before the window
// opens is refused at once: nothing waits for its other end.
TEST_F(ReplayTest, NamedPipesAreRefusedBeforeTheWindowOpens) {
  ASSERT_EQ(mkfifo((dir_ / "pipe").c_str(), 0600), 0);
  const struct {
    const char* args;
    const char* message;
  } cases[] = {
      {"--replay pipe", "yose: pipe: cannot read the replay (not a regular file)\n"},
      {"--input pipe", "yose: pipe: cannot read the input script (not a regular file)\n"},
      {"--record pipe", "yose: --record pipe: cannot write the recording there (not a regular file)\n"},
      {"--dump-state pipe", "yose: --dump-state pipe: cannot write the state dump there (not a regular file)\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(run(std::string("--windowed --fast --no-draw --frames 5 ") + c.args), 2) << c.args;
    EXPECT_TRUE(read("stderr.txt").ends_with(c.message)) << read("stderr.txt");
    EXPECT_FALSE(fs::exists(dir_ / "PadConfig.svd")) << "the game started for " << c.args;
  }
}

}  // namespace
