// A run's start, the frame update's gates (pause, game over), its records
// and its end.
#include "platform/platform.h"
#include "save/records.h"
#include "save/save_file.h"
#include "shooter/bullet.h"
#include "shooter/item.h"
#include "shooter/items.h"
#include "shooter/music.h"
#include "shooter/player.h"
#include "shooter/shot.h"
#include "shooter_fixture.h"

namespace {

class RunTest : public ShooterTest {
 protected:
  // Holds pause at 1 for a single update_frame and then releases it to 0, so each call is one
  // fresh press; a value of 2, as used below, is a button still held.
  void press_pause() {
    hold(gs->input.btn_pause, 1);
    update_frame(*gs);
    hold(gs->input.btn_pause, 0);
  }
  bool playing(int handle) const { return snd_is_playing(handle) == 1; }
};

TEST_F(RunTest, ResetStartsAStoryOrAPracticeRun) {
  ensure_save_files();
  write_cell(kScoreFile, score_cell(1, 3), 777000);
  write_cell(kFlagsFile, kFlagPlayCountA + 1, 41);
  write_cell(kFlagsFile, kFlagClearCountA + 1, 7);
  write_cell(kFlagsFile, kFlagPlayFrames, 9000);
  const struct {
    int practice, attack;
    int32_t lives, bombs;
    double power;
    int32_t hiscore;
  } cases[] = {
      {0, 0, 3, 3, 1.00, 777000}, {1, 17, 1, 0, 1.00, 0}, {1, 15, 1, 0, 2.00, 0},
      {1, 13, 1, 0, 3.00, 0},     {1, 5, 1, 0, 4.00, 0},  {1, 21, 1, 0, 4.00, 0},
  };
  // Follows the seeded 41: every start adds one both in memory and in cell kFlagPlayCountA + 1, so
  // the six cases end at 47.
  int32_t play_count = 41;
  for (const auto& c : cases) {
    gs->difficulty = 3;
    gs->practice_mode = c.practice;
    gs->practice_attack = c.attack;
    // Leftovers that start_run must bring back to a score of 0 and a point value of 10000.
    gs->score = 5;
    gs->point_value = 40000;
    start_run(1);
    EXPECT_EQ(gs->lives, c.lives);
    EXPECT_EQ(gs->bombs, c.bombs);
    EXPECT_EQ(gs->power, c.power);
    EXPECT_EQ(gs->hiscore, c.hiscore);
    EXPECT_EQ(gs->score, 0);
    EXPECT_EQ(gs->point_value, 10000);
    EXPECT_EQ(gs->player_x, 224);
    EXPECT_EQ(gs->player_y, 348);
    EXPECT_EQ(gs->save.play_count, ++play_count);
    EXPECT_EQ(read_cell(kFlagsFile, kFlagPlayCountA + 1), play_count);
    EXPECT_EQ(gs->save.clear_count, 7);
    EXPECT_EQ(gs->save.play_frames, 9000);
  }
  // That cell was only zero-filled when the write to the cell after it grew the empty file.
  EXPECT_EQ(read_cell(kFlagsFile, kFlagPlayCountA), 0) << "character A's count is untouched";
}

// A run starts with no bullet, shot or item of an earlier one, whatever that
// one left (a cleared run leaves its last items out); the effects finish.
TEST_F(RunTest, ResetTellsEffectsToFinishAndEmptiesTheTables) {
  spawn_effect(*gs, 100, 100, 0, 0, 0, 0);
  active_bullet(100, 100);
  spawn_item(*gs, 0, kItemScore, 200, 200, 0, 90, 0, 10);
  gs->player_state = kPlayerHit;
  gs->bomb_active = 1;
  gs->paused = 1;
  gs->active_slot = 1;
  // Effects are ended by marking them done rather than removed, so the count stays 1, while
  // bullets and items are dropped and the player, bomb, pause and slot flags return to 0.
  reset_run(*gs);
  EXPECT_EQ(gs->effect_count, 1);
  EXPECT_EQ(gs->effect_table[0]->done, 1);
  EXPECT_EQ(gs->bullet_count, 0);
  EXPECT_EQ(gs->item_count, 0);
  // Scanning from slot 0 gives 2000, one past the last of the table's 2000 slots, when no slot is
  // live.
  EXPECT_EQ(gs->bullet_table.next_live(0), 2000) << "no slot left live";
  EXPECT_EQ(gs->player_state, 0);
  EXPECT_EQ(gs->bomb_active, 0);
  EXPECT_EQ(gs->paused, 0);
  EXPECT_EQ(gs->active_slot, 0);
  EXPECT_EQ(gs->overlay_menus.pause_page, 1);
}

// The best score follows the score first, so game over writes only when the score has matched or
// raised the stored 300; a lower score or any practice run writes nothing.
TEST_F(RunTest, GameOverWritesTheRecordOnlyWhenTheScoreEqualsIt) {
  const struct {
    int practice;
    int32_t stored, score;
    int32_t written;  // -1: nothing written
  } cases[] = {
      {0, 300, 700, 700},  // raised the record
      {0, 300, 300, 300},  // tied it: the same value again
      {0, 300, 200, -1},   // fell short
      {1, 300, 900, -1},   // practice never touches the records
  };
  for (const auto& c : cases) {
    ensure_save_files();
    write_cell(kScoreFile, score_cell(0, 2), c.stored);
    gs->difficulty = 2;
    gs->practice_mode = c.practice;
    start_run(0);
    gs->score = c.score;
    update_frame(*gs);  // the best score follows the score
    write_cell(kScoreFile, score_cell(0, 2), -1);  // shows whether a write follows
    gs->lives = 0;
    update_frame(*gs);
    EXPECT_EQ(gs->game_over, 1);
    EXPECT_EQ(read_cell(kScoreFile, score_cell(0, 2)), c.written) << c.score;
    // With the cell reset to -1, one more frame in game over must not write it again.
    write_cell(kScoreFile, score_cell(0, 2), -1);
    update_frame(*gs);
    EXPECT_EQ(read_cell(kScoreFile, score_cell(0, 2)), -1) << "written once per run";
  }
}

// Game over swaps the battle music for its own theme; of the effects set playing, se_decide stops
// while se_laser2 and se_kinoko keep on.
TEST_F(RunTest, GameOverPlaysItsThemeAndKeepsTheBattleMusicAndSoundsStopped) {
  const AssetSlots& a = gs->assets;
  headless::set_playing(a.bgm[1], true);
  headless::set_playing(a.se[se_decide], true);
  headless::set_playing(a.se[se_laser2], true);
  headless::set_playing(a.se[se_kinoko], true);
  gs->lives = 0;
  update_frame(*gs);
  EXPECT_FALSE(playing(a.bgm[1]));
  EXPECT_TRUE(playing(a.bgm[bgm_game_over])) << "the game-over theme takes over";
  EXPECT_EQ(headless::sound_path(a.bgm[bgm_game_over]), "GameData/music/gameover.ogg");
  EXPECT_FALSE(playing(a.se[se_decide]));
  EXPECT_TRUE(playing(a.se[se_laser2]));
  EXPECT_TRUE(playing(a.se[se_kinoko]));
  // A sound begun after game over is stopped again on the following frame, while the theme keeps
  // playing.
  headless::set_playing(a.se[se_choose], true);
  update_frame(*gs);
  EXPECT_FALSE(playing(a.se[se_choose]));
  EXPECT_TRUE(playing(a.bgm[bgm_game_over]));
  EXPECT_EQ(gs->game_over, 1);
}

// Runs with and without the encounter's music started: closing plays se_cancel and restarts the
// music only when music_started is 1, and pause_overlay reads 1 while open and 2 while closing,
// when presses are ignored.
TEST_F(RunTest, ThePauseKeyOpensClosesAndWaitsForTheOverlay) {
  const AssetSlots& a = gs->assets;
  for (int music_started : {0, 1}) {
    start_run(0);
    gs->encounter.music_started = music_started;
    headless::set_playing(a.bgm[1], true);
    press_pause();
    EXPECT_EQ(gs->paused, 1);
    EXPECT_EQ(gs->pause_overlay, 1);
    EXPECT_EQ(plays(se_decide), 1);
    EXPECT_FALSE(playing(a.bgm[1]));
    hold(gs->input.btn_pause, 2);  // still held: nothing
    update_frame(*gs);
    EXPECT_EQ(gs->paused, 1);
    headless::clear_sound_events();
    press_pause();
    EXPECT_EQ(gs->paused, 0);
    EXPECT_EQ(gs->pause_overlay, 2);
    EXPECT_EQ(plays(se_cancel), 1);
    EXPECT_EQ(plays_of(a.bgm[1]), music_started);
    press_pause();  // the overlay is still closing
    EXPECT_EQ(gs->paused, 0);
    // Once the overlay reads 0 again, a press pauses.
    gs->pause_overlay = 0;
    press_pause();
    EXPECT_EQ(gs->paused, 1);
  }
}

// Lives of 0 alone, with no frame run since, are enough for the press to be ignored.
TEST_F(RunTest, NoPauseAfterGameOver) {
  gs->lives = 0;
  press_pause();
  EXPECT_EQ(gs->paused, 0);
  EXPECT_EQ(gs->pause_overlay, 0);
}

// For a paused run and then a game-over run, five updates with slow, left and shot held move
// nothing, set no slow mode, fire no shot and count no play time.
TEST_F(RunTest, NothingMovesOrCountsWhileFrozen) {
  for (const auto& [paused, game_over] : {std::pair{1, 0}, {0, 1}}) {
    start_run(0);
    Bullet* b = active_bullet(100, 100, 3, 2);
    Item* it = spawn_item(*gs, 1, kItemScore, 300, 100, 1, 90, 0, 1);
    Shot* s = spawn_shot(*gs, 1, 0, 100, 300, 20, 4.71238911, 0, 0, 5);
    gs->paused = paused;
    gs->game_over = game_over;
    // Lives of 0 turn an update into game over, so the paused case keeps 3.
    gs->lives = game_over ? 0 : 3;
    const int32_t frames = gs->save.play_frames;
    release_all();
    hold(gs->input.btn_slow, 1);
    hold(gs->input.btn_left, 1);
    hold(gs->input.btn_shot, 2);  // held, not pressed anew: the menu does not take it as a choice
    for (int i = 0; i < 5; ++i) update_frame(*gs);
    EXPECT_EQ(b->x, 100);
    EXPECT_EQ(it->y, 100);
    EXPECT_EQ(s->y, 300);
    EXPECT_EQ(gs->player_x, 224);
    EXPECT_EQ(gs->slow_mode, 0);
    EXPECT_EQ(gs->shot_count, 1);
    EXPECT_EQ(gs->save.play_frames, frames);
  }
}

// Each live update adds one frame of play time and lifts the best score to a higher score, never
// lowering it.
TEST_F(RunTest, EachLiveFrameCountsPlayTimeAndRaisesTheBest) {
  gs->save.play_frames = 10;
  gs->hiscore = 100;
  gs->score = 150;
  update_frame(*gs);
  EXPECT_EQ(gs->save.play_frames, 11);
  EXPECT_EQ(gs->hiscore, 150);
  gs->score = 120;
  update_frame(*gs);
  EXPECT_EQ(gs->hiscore, 150);
}

// Any nonzero slow button, here 3, sets slow mode without a direction held; 0 clears it.
TEST_F(RunTest, SlowModeFollowsTheSlowButtonEvenStandingStill) {
  hold(gs->input.btn_slow, 3);
  update_frame(*gs);
  EXPECT_EQ(gs->slow_mode, 1);
  hold(gs->input.btn_slow, 0);
  update_frame(*gs);
  EXPECT_EQ(gs->slow_mode, 0);
}

// Unlike reset_run, leaving drops effects too, empties every bullet and item slot, moves to the
// scene passed and zeroes the fade, faded flag and leave countdown.
TEST_F(RunTest, LeavingEmptiesTheTablesWithoutMarksAndStopsTheMusic) {
  for (int i = 0; i < 5; ++i) {
    active_bullet(100 + i, 100);
    spawn_item(*gs, 1, 0, 100, 100, 0, 90, 0, 1);
    spawn_shot(*gs, 1, 0, 100, 100, 0, 0, 0, 0, 1);
  }
  gs->paused = 1;
  gs->music_fade = 40;
  gs->music_faded = 1;
  gs->overlay_menus.pause_locks.leave_ticks = 60;
  headless::set_playing(gs->assets.bgm[1], true);
  leave_run(*gs, kSceneFrontEnd);
  EXPECT_EQ(gs->bullet_count, 0);
  EXPECT_EQ(gs->item_count, 0);
  EXPECT_EQ(gs->shot_count, 0);
  EXPECT_EQ(gs->effect_count, 0);
  for (int i = 0; i < 2000; ++i) ASSERT_FALSE(gs->bullet_table[i] || gs->item_table[i]);
  EXPECT_EQ(gs->func_state, kSceneFrontEnd);
  EXPECT_EQ(gs->music_fade, 0);
  EXPECT_EQ(gs->music_faded, 0);
  EXPECT_EQ(gs->overlay_menus.pause_locks.leave_ticks, 0);
  EXPECT_FALSE(playing(gs->assets.bgm[1]));
}

// Each loaded effect below index 35 is stopped; every one from 35 up keeps playing.
TEST_F(RunTest, StoppingAllSoundsLeavesTheLastTwoEffects) {
  for (int i = 0; i < kLoadedSoundCount; ++i) headless::set_playing(gs->assets.se[i], true);
  stop_all_sounds(*gs);
  for (int i = 0; i < kLoadedSoundCount; ++i) EXPECT_EQ(playing(gs->assets.se[i]), i >= 35) << i;
}

// With length 5 the first five calls give 255 less 51 per earlier call (255, 204 ... 51) with
// music_faded still 0; the sixth stops the music, sets music_faded, clears music_fade and restores
// 255.
TEST_F(RunTest, MusicFadesLinearlyThenStopsAndRestoresItsVolume) {
  const int bgm = gs->assets.bgm[1];
  headless::set_playing(bgm, true);
  std::vector<int> volumes;
  for (int i = 0; i < 6; ++i) {
    fade_music_step(*gs, bgm, 5);
    volumes.push_back(headless::sound_volume(bgm));
    EXPECT_EQ(gs->music_faded, i < 5 ? 0 : 1);
  }
  EXPECT_EQ(volumes, (std::vector<int>{255, 204, 153, 102, 51, 255}));
  EXPECT_FALSE(playing(bgm));
  EXPECT_EQ(gs->music_faded, 1);
  EXPECT_EQ(gs->music_fade, 0);
}

}  // namespace
