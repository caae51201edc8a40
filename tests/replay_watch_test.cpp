// Watching a kept run inside the game: jumps back to an attack's start and on
// to the next one play the same frames as a straight watch.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "app/game_state.h"
#include "app/input_script.h"
#include "app/main_loop.h"
#include "app/quick_start.h"
#include "app/replay_session.h"
#include "app/state_check.h"
#include "platform/key_codes.h"
#include "temp_dir.h"

namespace {

class ReplayWatchTest : public TempDirTest {
 protected:
  // One pass as the program runs it; false once the watched run has ended.
  bool pass(ReplaySession& s, InputScript* script, std::string& message) {
    replay_before_pass(s, *gs);
    uint8_t keys[256];
    const uint32_t buttons = s.watching ? watched_buttons(s) : script_buttons_at(*script, s.frame + 1);
    script_key_states(buttons, keys);
    bool presented = false;
    uint32_t held = 0;
    main_loop_pass(*gs, PassInput{keys, 0}, false, &presented, &held);
    step = replay_after_pass(s, *gs, held, message);
    return step == ReplayStep::kGoOn;
  }

  // An invincible story run from attack 3 on Lunatic, firing all along: the
  // boss comes on at frame 93 with attack 3, attack 2 begins at frame 4244;
  // at 4400 the run is left for the title from the pause menu.
  Replay record() {
    InputScript script;
    std::string error;
    EXPECT_TRUE(parse_input_script("0 shot\n4400 shot pause\n4402\n4430 down\n4432\n4460 shot\n4462\n4490 up\n4492\n4520 shot\n4522\n", "run.txt",
                                   script, error))
        << error;
    StartChoice run;
    EXPECT_EQ(read_start("story:4:0:3", run), "");
    gs->automation.invincible = 1;
    quick_start(*gs, run);
    ReplaySession s;
    s.folder = "replays";
    std::string message;
    for (int i = 0; i < 5000 && pass(s, &script, message);) ++i;
    EXPECT_EQ(step, ReplayStep::kKept) << message;
    return s.replay;
  }

  std::unique_ptr<GameState> gs = std::make_unique<GameState>();
  ReplayStep step = ReplayStep::kGoOn;
};

TEST_F(ReplayWatchTest, JumpsBackAndOnPlayTheSameFramesAsAStraightWatch) {
  const Replay replay = record();
  ASSERT_GT(replay.frames, 4400);

  // Straight through: the check value after every frame.
  std::map<int64_t, uint64_t> straight;
  ReplaySession s;
  start_watching(s, *gs, replay, "r.replay");
  std::string message;
  std::map<int32_t, int64_t> attack_starts;
  while (pass(s, nullptr, message)) {
    straight[s.frame] = state_check(*gs);
    attack_starts.emplace(gs->boss_slots[1].attack_no, s.frame);
  }
  ASSERT_EQ(step, ReplayStep::kWatchEnded) << message;
  ASSERT_EQ(attack_starts.size(), 3u) << "the set-up (as attack 18), attacks 3 and 2";

  // Again: at frame 1000 back twice, to the set-up, and on to attack 3's
  // start (a snapshot); at 2000 on to attack 2 (played on, undrawn); at 4350
  // back to attack 2's start.
  start_watching(s, *gs, replay, "r.replay");
  std::map<int64_t, int> jumped;
  int64_t compared = 0;
  const auto landed = [&](const char* how, int64_t frame) {
    EXPECT_EQ(s.frame, frame) << how;
    ASSERT_EQ(state_check(*gs), straight[s.frame]) << how << " landed at frame " << s.frame;
  };
  while (pass(s, nullptr, message)) {
    ASSERT_EQ(state_check(*gs), straight[s.frame]) << "frame " << s.frame;
    ++compared;
    const int64_t at = s.frame;
    if (jumped[at]++) continue;
    if (at == 1000) {
      jump_back(s, *gs);
      landed("back", attack_starts[3]);
      jump_back(s, *gs);
      landed("back twice", 0);
      jump_on(s, *gs);
      landed("on", attack_starts[3]);
    } else if (at == 2000) {
      jump_on(s, *gs);
      EXPECT_TRUE(s.seeking) << "nothing kept ahead yet: played on";
    } else if (at == attack_starts[2]) {
      EXPECT_FALSE(s.seeking) << "the seek ends at the next attack";
    } else if (at == 4350) {
      jump_back(s, *gs);
      landed("back at 4350", attack_starts[2]);
    }
  }
  EXPECT_EQ(step, ReplayStep::kWatchEnded) << message;
  EXPECT_GT(compared, replay.frames) << "frames were watched twice after the jumps back";
  EXPECT_EQ(gs->replay_view.watching, 0);
}

// The keys while watching: each acts on its press, not while held, nor when
// held already as the watching starts.
TEST_F(ReplayWatchTest, KeysSetTheSpeedPauseAndStep) {
  ReplaySession s;
  s.watching = true;
  const auto press = [&](int key) {
    uint8_t keys[256] = {};
    keys[key] = 1;
    watch_keys(s, *gs, keys);
    watch_keys(s, *gs, keys);  // still held: nothing more
    const uint8_t none[256] = {};
    watch_keys(s, *gs, none);
  };
  uint8_t shot_held[256] = {};
  shot_held[key::kZ] = 1;
  watch_keys(s, *gs, shot_held);
  EXPECT_EQ(watch_passes(s), 1) << "Z held from the menu's decide is no press";
  const struct {
    int key;
    int32_t speed;
  } speeds[] = {{key::kUp, 2}, {key::kUp, 4}, {key::kUp, 8}, {key::kUp, 8}, {key::kDown, 4}};
  for (const auto& c : speeds) {
    press(c.key);
    EXPECT_EQ(s.speed, c.speed);
    EXPECT_EQ(watch_passes(s), c.speed) << "game frames a drawn frame";
    EXPECT_EQ(gs->replay_view.speed, c.speed) << "as the label shows it";
  }
  press(key::kZ);
  EXPECT_EQ(watch_passes(s), 0) << "paused";
  EXPECT_EQ(gs->replay_view.paused, 1);
  press(key::kX);
  EXPECT_EQ(watch_passes(s), 1) << "one step";
  EXPECT_EQ(watch_passes(s), 0) << "then paused again";
  press(key::kZ);
  EXPECT_EQ(watch_passes(s), 4) << "going on at the speed it had";
  press(key::kX);
  EXPECT_EQ(watch_passes(s), 1) << "a step while playing pauses first";
  EXPECT_TRUE(s.paused);
}

}  // namespace
