// The progression of a dialogue scene: who is shown speaking where, when a
// line moves on, the music and title-card lines, the end and the release of
// the closing scene's images.
#include "boss/dialogue.h"

#include "app/game_texts.h"
#include "boss_fixture.h"

namespace {

// Fixture over BossTest whose helpers drive gs->dialogue directly. Each case begins with start,
// and go_to moves it forward line by line.
class DialogueTest : public BossTest {
 protected:
  DialogueState& d() { return gs->dialogue; }
  // Uses the same portrait places the first test checks: player at (-140, 98), boss at (128, 128).
  // It then marks the scene as talking and lets every button go, so the first step sees nothing
  // held.
  void start(int32_t no) {
    dialogue_start(*gs, no, -140, 98, 128, 128);
    d().talking = 1;
    release_all();
  }
  // Steps until the scene shows `line`.
  void go_to(int32_t line) {
    // Holding shot at count 1 is a fresh press, which moves one line per step. The loop stops as
    // soon as the line is reached, without stepping on it. Releasing afterwards keeps the test's
    // next step from counting as another press.
    while (d().line < line) {
      hold(gs->input.btn_shot, 1);
      dialogue_step(*gs);
    }
    release_all();
  }
};

TEST_F(DialogueTest, StartTakesThePortraitPlacesAndTheSpeechPlates) {
  dialogue_start(*gs, 1, -140, 98, 128, 128);
  EXPECT_EQ(d().dialogue_no, 1);
  EXPECT_EQ(d().player_portrait_x, -140);
  EXPECT_EQ(d().player_portrait_y, 98);
  EXPECT_EQ(d().boss_portrait_x, 128);
  EXPECT_EQ(d().boss_portrait_y, 128);
  EXPECT_EQ(d().plate_images[0], gs->assets.img_talk_frame);
  EXPECT_EQ(d().plate_images[1], gs->assets.img_talk_frame2);
  // A non-zero line, so that reset bringing it back to 0 is a visible change.
  d().line = 7;
  dialogue_reset(*gs);
  EXPECT_EQ(d().line, 0);
  EXPECT_EQ(d().dialogue_no, 0);
  EXPECT_EQ(d().plate_images[0], 0);
}

// Character A before the fight: lines 0..2 alone on stage, 3 the boss, 4 the player.
TEST_F(DialogueTest, TheSpeakerDecidesWhereThePlateGoesAndWhoIsDimmed) {
  const struct {
    int32_t line;
    int32_t boss_speaking, plate_x, plate_mirrored, show_boss_dimmed, show_player_dimmed;
  } cases[] = {
      {0, 0, 96, 0, 0, 0},
      {3, 1, 0, 1, 0, 1},
      {4, 0, 96, 0, 1, 1},  // the player's dimmed flag stays from the boss's line
  };
  // Started once: the cases must stay in rising line order, because go_to only moves forward.
  start(0);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "line " << c.line);
    go_to(c.line);
    // One step on the reached line with nothing held does not move on. It only sets the speaker,
    // plate and dimmed flags for that line.
    dialogue_step(*gs);
    EXPECT_EQ(d().boss_speaking, c.boss_speaking);
    EXPECT_EQ(d().plate_x, c.plate_x);
    EXPECT_EQ(d().plate_y, 244);
    EXPECT_EQ(d().plate_mirrored, c.plate_mirrored);
    EXPECT_EQ(d().plate_index, 0);
    EXPECT_EQ(d().show_boss_dimmed, c.show_boss_dimmed);
    EXPECT_EQ(d().show_player_dimmed, c.show_player_dimmed);
  }
}

TEST_F(DialogueTest, ALineMovesOnAfter240FramesOrOnShotOrEveryThirdFrameOfSkip) {
  start(0);
  for (int i = 0; i < 240; ++i) dialogue_step(*gs);
  EXPECT_EQ(d().line, 0);
  EXPECT_EQ(d().line_frames, 240);
  // Cleared so that played() holds only the sound of this advance.
  headless::clear_sound_events();
  dialogue_step(*gs);
  EXPECT_EQ(d().line, 1);
  EXPECT_EQ(d().line_frames, 1);
  EXPECT_EQ(played(), (std::vector<int>{se_player_shot}));

  const struct {
    int32_t shot, skip;
    bool moves_on;
  } presses[] = {{1, 0, true},  {2, 0, false}, {0, 1, true}, {0, 2, false},
                 {0, 3, false}, {0, 4, true},  {0, 7, true}, {9, 9, false}};
  // The counts are how long each button has been held. Shot moves on only at 1, a fresh press.
  // Skip moves on when (count - 1) is a multiple of 3, so 1, 4 and 7 move on while 2, 3 and 9 do
  // not. Shot 9 is a held button, so it adds nothing.
  for (const auto& p : presses) {
    SCOPED_TRACE(testing::Message() << "shot " << p.shot << " skip " << p.skip);
    const int32_t line = d().line;
    hold(gs->input.btn_shot, p.shot);
    hold(gs->input.btn_skip, p.skip);
    dialogue_step(*gs);
    EXPECT_EQ(d().line, p.moves_on ? line + 1 : line);
  }
}

TEST_F(DialogueTest, APausedSceneNeitherCountsNorMovesOn) {
  start(0);
  // One step first, so line_frames is 1 when the pause begins.
  dialogue_step(*gs);
  gs->paused = 1;
  hold(gs->input.btn_shot, 1);
  // 300 paused steps pass both the 240-frame timeout and a held shot. Neither may move the line
  // while paused.
  for (int i = 0; i < 300; ++i) dialogue_step(*gs);
  EXPECT_EQ(d().line, 0);
  EXPECT_EQ(d().line_frames, 1);
  gs->paused = 0;
  dialogue_step(*gs);
  EXPECT_EQ(d().line, 1);
}

TEST_F(DialogueTest, TheMusicLineStartsTheBossMusicOnce) {
  start(0);
  const int music_line = 21;  // character A
  // The arguments after the language are scene 0 and character 0, matching start(0) and the
  // fixture's default character.
  ASSERT_TRUE(dialogue_line(gs->player_options.language, 0, 0, music_line).starts_music);
  go_to(music_line - 1);
  // Showing the line before the music line must not start anything.
  dialogue_step(*gs);
  EXPECT_EQ(gs->encounter.music_started, 0);
  headless::clear_sound_events();
  go_to(music_line);
  dialogue_step(*gs);
  EXPECT_EQ(gs->encounter.music_started, 1);
  EXPECT_EQ(plays_of(gs->assets.bgm[1]), 1);
  headless::set_playing(gs->assets.bgm[1], true);
  dialogue_step(*gs);
  EXPECT_EQ(plays_of(gs->assets.bgm[1]), 1) << "not restarted while it plays";
}

TEST_F(DialogueTest, MovingOnFromTheTitleLineShowsTheNameCard) {
  start(0);
  const int title_line = 4;  // character A
  ASSERT_TRUE(dialogue_line(gs->player_options.language, 0, 0, title_line).title_card_on_advance);
  go_to(title_line);
  EXPECT_EQ(d().show_title_card, 0);
  hold(gs->input.btn_shot, 1);
  dialogue_step(*gs);
  EXPECT_EQ(d().show_title_card, 1);
}

TEST_F(DialogueTest, TheLastLineEndsTheSceneOnTheNextStep) {
  for (int character : {0, 1}) {
    SCOPED_TRACE(testing::Message() << "character " << character);
    start_story(1, character);
    start(0);
    // The line count depends on the character, so each character reaches its own last line.
    const int32_t last = dialogue_line_count(gs->player_options.language, 0, character) - 1;
    go_to(last);
    hold(gs->input.btn_shot, 1);
    dialogue_step(*gs);
    // Leaving the last line sets 999 as an end mark. The scene keeps talking until the next step
    // sees it.
    EXPECT_EQ(d().line, 999);
    EXPECT_EQ(d().talking, 1);
    dialogue_step(*gs);
    EXPECT_EQ(d().talking, 0);
    EXPECT_EQ(d().done, 1);
    EXPECT_GT(gs->assets.img_boss_portrait[0], 0) << "the opening scene keeps the images";
  }
}

TEST_F(DialogueTest, TheClosingSceneLetsItsImagesGo) {
  start_story(1, 1);
  start(1);
  // The handles are collected before the end, because the end sets the asset fields to 0.
  std::vector<int32_t> images = {gs->assets.img_talk_frame, gs->assets.img_talk_frame2};
  for (int32_t image : gs->assets.img_boss_portrait) images.push_back(image);
  for (int i = 0; i < 5; ++i) images.push_back(gs->assets.img_player_portrait[i]);  // character B has five
  for (int32_t image : images) ASSERT_NE(headless::image_path(image), "");
  // Jumps straight to the end mark instead of stepping through every line.
  d().line = 999;
  dialogue_step(*gs);
  EXPECT_EQ(d().done, 1);
  for (int32_t image : images) EXPECT_EQ(headless::image_path(image), "") << "handle " << image;
  for (int32_t image : gs->assets.img_boss_portrait) EXPECT_EQ(image, 0);
  for (int32_t image : gs->assets.img_player_portrait) EXPECT_EQ(image, 0);
  EXPECT_EQ(d().plate_images[0], 0);
  // Repeated (the step stays at its end while paused), it frees nothing twice.
  dialogue_step(*gs);
  EXPECT_EQ(d().done, 1);
}

}  // namespace
