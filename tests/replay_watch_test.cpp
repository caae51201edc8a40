// Watching a kept run inside the game: jumps back to an attack's start and on
// to the next one play the same frames as a straight watch.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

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
    const uint8_t keys[256] = {};
    PassInput input{keys, 0};
    input.buttons = s.watching ? watched_buttons(s) : script_buttons_at(*script, s.frame + 1);
    bool presented = false;
    uint32_t held = 0;
    main_loop_pass(*gs, input, false, &presented, &held);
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

// The player's buttons while watching: each acts on its press, not while
// held, nor when held already as the watching starts.
TEST_F(ReplayWatchTest, ButtonsSetTheSpeedPauseAndStep) {
  ReplaySession s;
  s.watching = true;
  const auto press = [&](int button) {
    watch_buttons(s, *gs, 1u << button);
    watch_buttons(s, *gs, 1u << button);  // still held: nothing more
    watch_buttons(s, *gs, 0);
  };
  watch_buttons(s, *gs, 1u << kKeyShot);
  EXPECT_EQ(watch_passes(s), 1) << "shot held from the menu's decide is no press";
  const struct {
    int button;
    int32_t speed;
  } speeds[] = {{kKeyUp, 2}, {kKeyUp, 4}, {kKeyUp, 8}, {kKeyUp, 8}, {kKeyDown, 4}};
  for (const auto& c : speeds) {
    press(c.button);
    EXPECT_EQ(s.speed, c.speed);
    EXPECT_EQ(watch_passes(s), c.speed) << "game frames a drawn frame";
    EXPECT_EQ(gs->replay_view.speed, c.speed) << "as the label shows it";
  }
  press(kKeyShot);
  EXPECT_EQ(watch_passes(s), 0) << "paused";
  EXPECT_EQ(gs->replay_view.paused, 1);
  press(kKeyBomb);
  EXPECT_EQ(watch_passes(s), 1) << "one step";
  EXPECT_EQ(watch_passes(s), 0) << "then paused again";
  press(kKeyShot);
  EXPECT_EQ(watch_passes(s), 4) << "going on at the speed it had";
  press(kKeyBomb);
  EXPECT_EQ(watch_passes(s), 1) << "a step while playing pauses first";
  EXPECT_TRUE(s.paused);
  press(kKeyPause);
  EXPECT_FALSE(s.watching) << "pause leaves";
}

// The buttons that steer a watch are read through the player's layout: with
// shot on A and bomb on Z, Z steps and the old keys do nothing; the pad's
// buttons count as well.
TEST_F(ReplayWatchTest, WatchingFollowsThePlayersKeysAndPad) {
  PlayerOptions layout;
  layout.keys[kKeyShot][0] = 0x1E;  // A
  layout.keys[kKeyBomb][0] = key::kZ;
  const struct {
    std::vector<int> keys;
    uint32_t pad;
    uint32_t held;
  } cases[] = {
      {{0x1E}, 0, 1u << kKeyShot},
      {{key::kZ}, 0, 1u << kKeyBomb},
      {{key::kX}, 0, 0},
      {{key::kUp, key::kRight}, 0, 1u << kKeyUp | 1u << kKeyRight},
      {{}, 1u << gs->input.btn_shot, 1u << kKeyShot},
      {{}, 1u << gs->input.btn_down, 1u << kKeyDown},
  };
  for (const auto& c : cases) {
    uint8_t keys[256] = {};
    for (int k : c.keys) keys[k] = 1;
    EXPECT_EQ(buttons_held_now(gs->input, layout.keys, keys, c.pad), c.held) << c.keys.size() << " " << c.pad;
  }
}

}  // namespace
