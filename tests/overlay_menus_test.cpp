// The pause and game-over menus: pages, cursors, locks, the leaving pages
// and their drawing.
#include <string>
#include <vector>

#include "frontend/overlay_menus.h"
#include "frontend/screens.h"
#include "platform/key_codes.h"
#include "render_fixture.h"
#include "save/records.h"
#include "save/save_file.h"
#include "save/save_layout.h"

namespace {

// kEscape is the Escape key alone: the pause button moved to another key.
enum Button { kNone, kUp, kDown, kShot, kBomb, kPause, kEscape };

// The fixture drives the pause and game-over overlays through whole frames of update_frame
// followed by draw_frame. It reads the pages and cursors from gs->overlay_menus.
class OverlayMenuTest : public RenderTest {
 protected:
  // One whole game frame with one button newly pressed.
  void step(Button b = kNone) {
    // All buttons are released first, so a button held in the previous step reads as let go, and
    // each step presses at most one button.
    release_all();
    gs->input.key_hold[key::kEscape] = b == kEscape ? 1 : 0;
    const InputState& in = gs->input;
    // The array is indexed by Button. kNone's -1 is never used, and kEscape (6) lies past the
    // array's end; it is handled through key_hold above, and the guard keeps it from being
    // indexed.
    const int32_t bits[] = {-1, in.btn_up, in.btn_down, in.btn_shot, in.btn_bomb, in.btn_pause};
    // A hold count of 1 is what reads as a fresh press.
    if (b != kNone && b != kEscape) hold(bits[b], 1);
    update_frame(*gs);
    draw_frame(*gs);
  }
  // A press, then enough quiet frames for every lock to be over.
  void press(Button b) {
    step(b);
    // The 15 quiet steps cover the decide lock, which ends only on its 15th frame.
    for (int i = 0; i < 15; ++i) step();
  }
  void open_pause() { press(kPause); }

  int32_t page() const { return gs->overlay_menus.pause_page; }
  int32_t cursor() const { return gs->overlay_menus.pause_cursor; }
  int32_t over_page() const { return gs->overlay_menus.game_over_page; }
  int32_t over_cursor() const { return gs->overlay_menus.game_over_cursor; }
};

TEST_F(OverlayMenuTest, PausePagesAndCursor) {
  // These pages follow from the cases. Page 1 is the list, with cursor 1 resume, 2 title and 3
  // restart. Pages 2 and 3 are the title and restart questions; they open on cursor 2 (いいえ), and
  // cursor 1 is はい. Pages 4 and 5 are the leaving pages.
  const struct {
    const char* what;
    std::vector<Button> presses;
    int32_t page, cursor, paused;
  } cases[] = {
      {"opens on the main page", {}, 1, 1, 1},
      {"down", {kDown}, 1, 2, 1},
      {"up wraps", {kUp}, 1, 3, 1},
      {"down wraps", {kUp, kDown}, 1, 1, 1},
      {"resume, and the closing overlay resets the menu", {kShot}, 1, 1, 0},
      {"title asks, on いいえ", {kDown, kShot}, 2, 2, 1},
      {"restart asks", {kUp, kShot}, 3, 2, 1},
      {"いいえ on the title question", {kDown, kShot, kShot}, 1, 2, 1},
      {"いいえ on the restart question lands on タイトルへ戻る", {kUp, kShot, kShot}, 1, 2, 1},
      {"cancel on the title question", {kDown, kShot, kBomb}, 1, 2, 1},
      {"cancel on the restart question lands on 最初からやり直す", {kUp, kShot, kBomb}, 1, 3, 1},
      {"yes leaves for the title", {kDown, kShot, kUp, kShot}, 4, 1, 1},
      {"yes restarts", {kUp, kShot, kDown, kShot}, 5, 1, 1},
      {"the question's cursor wraps", {kUp, kShot, kDown, kDown}, 3, 2, 1},
      {"pause on the title question goes back to the list", {kDown, kShot, kPause}, 1, 2, 1},
      {"Escape on the restart question goes back to the list", {kUp, kShot, kEscape}, 1, 3, 1},
      {"Escape on the main page resumes", {kDown, kEscape}, 1, 1, 0},
  };
  for (const auto& c : cases) {
    // begin_run gives each case a fresh run, so no case inherits the previous case's page or
    // cursor.
    begin_run(0);
    open_pause();
    for (Button b : c.presses) press(b);
    EXPECT_EQ(page(), c.page) << c.what;
    EXPECT_EQ(cursor(), c.cursor) << c.what;
    EXPECT_EQ(gs->paused, c.paused) << c.what;
  }
}

TEST_F(OverlayMenuTest, ResumeClosesTheOverlayWhichResetsTheMenu) {
  open_pause();
  press(kDown);
  press(kUp);
  step(kShot);
  // The resume press sets page 0 in that same frame while paused stays 1. The next frame clears
  // paused and sets pause_overlay to 2, the closing state. Once that reaches 0, page and cursor
  // are back to 1 and the decide lock is cleared.
  EXPECT_EQ(page(), 0);
  EXPECT_EQ(gs->paused, 1);
  step();
  EXPECT_EQ(gs->paused, 0);
  EXPECT_EQ(gs->pause_overlay, 2);
  for (int i = 0; i < 40 && gs->pause_overlay != 0; ++i) step();
  EXPECT_EQ(gs->pause_overlay, 0);
  EXPECT_EQ(page(), 1);
  EXPECT_EQ(cursor(), 1);
  EXPECT_EQ(gs->overlay_menus.pause_locks.decide_lock, 0);
}

// The shot press that opens a question cannot also answer it: the lock
// that the decision set is over only on its 15th frame.
TEST_F(OverlayMenuTest, TheDecideLockHoldsAcrossAConfirmation) {
  open_pause();
  press(kDown);
  step(kShot);
  ASSERT_EQ(page(), 2);
  step(kUp);  // onto はい
  for (int i = 0; i < 11; ++i) step();
  step(kShot);  // 13 frames after the decision
  // Presses on the 13th and 14th frames after the decision are ignored. The one on the 15th
  // answers はい and moves to leaving page 4.
  EXPECT_EQ(page(), 2);
  step(kShot);  // 14
  EXPECT_EQ(page(), 2);
  step(kShot);  // 15
  EXPECT_EQ(page(), 4);
}

TEST_F(OverlayMenuTest, HoldingADirectionMovesTheCursorOnce) {
  open_pause();
  hold(gs->input.btn_down, 1);
  update_frame(*gs);
  // The hold count keeps growing without a release. Only the first count of 1 is a press, so the
  // cursor moves once, from 1 to 2.
  for (int32_t h = 2; h < 30; ++h) {
    hold(gs->input.btn_down, h);
    update_frame(*gs);
  }
  EXPECT_EQ(cursor(), 2);
}

TEST_F(OverlayMenuTest, ThePauseButtonClosesTheMenuFromAnyPageButAQuestion) {
  // The five routes end on the list, on the list after backing out of either question, and on
  // leaving pages 4 and 5. In each case pause closes the overlay, and 80 frames, longer than a
  // leave, still end in the game with the page, cursor and leave counter reset.
  const std::vector<Button> to_page[] = {{}, {kDown, kShot, kPause}, {kUp, kShot, kPause},
                                         {kDown, kShot, kUp, kShot}, {kUp, kShot, kDown, kShot}};
  for (const auto& presses : to_page) {
    begin_run(0);
    open_pause();
    for (Button b : presses) press(b);
    step(kPause);
    EXPECT_EQ(gs->paused, 0);
    EXPECT_EQ(gs->pause_overlay, 2);
    for (int i = 0; i < 80; ++i) step();
    EXPECT_EQ(gs->func_state, kSceneGame) << "an abandoned leaving page does not end the run";
    EXPECT_EQ(gs->pause_overlay, 0);
    EXPECT_EQ(page(), 1);
    EXPECT_EQ(cursor(), 1);
    EXPECT_EQ(gs->overlay_menus.pause_locks.leave_ticks, 0);
  }
}

TEST_F(OverlayMenuTest, TheLeavingPageLeavesOnItsSixtyFirstFrame) {
  const struct {
    int practice;
    std::vector<Button> presses;  // from the open pause menu
    int32_t scene, menu_screen, practice_after;
  } cases[] = {
      {0, {kDown, kShot, kUp, kShot}, kSceneFrontEnd, kMenuMain, 0},
      {1, {kDown, kShot, kUp, kShot}, kSceneFrontEnd, kMenuMain, 0},
      {1, {kUp, kShot, kDown, kShot}, kSceneGameSetUp, kMenuRecords, 1},
  };
  ensure_save_files();
  for (const auto& c : cases) {
    gs->practice_mode = c.practice;
    gs->practice_attack = c.practice ? 11 : 0;
    begin_run(0);
    // The menu screen and cursor are set before the run so the test can see which leave replaces
    // them. Leaving for the title sets kMenuMain with cursor 1, while a practice restart goes to
    // game set-up and keeps kMenuRecords and practice mode.
    gs->menu.menu_screen = kMenuRecords;
    gs->menu.cursor = 3;
    open_pause();
    for (size_t i = 0; i + 1 < c.presses.size(); ++i) press(c.presses[i]);
    // The last press is a single step, so the 60 frames below count from the choice itself.
    step(c.presses.back());
    ASSERT_GE(page(), 4);
    // A live bullet and a play-frame count are set after the choice. Leaving must clear the
    // bullets and write 4321 into the flags file.
    active_bullet(100, 100);
    gs->save.play_frames = 4321;
    write_cell(kSpellPracticeFile, 3, 17);
    for (int frame = 1; frame <= 60; ++frame) {
      step();
      ASSERT_EQ(gs->func_state, kSceneGame) << "frame " << frame;
    }
    step();
    EXPECT_EQ(gs->func_state, c.scene);
    EXPECT_EQ(gs->menu.menu_screen, c.menu_screen);
    EXPECT_EQ(gs->practice_mode, c.practice_after);
    EXPECT_EQ(gs->bullet_count, 0);
    EXPECT_EQ(read_cell(kFlagsFile, kFlagPlayFrames), 4321);
    if (c.menu_screen == kMenuMain) {
      EXPECT_EQ(gs->menu.cursor, 1);
    }
  }
}

TEST_F(OverlayMenuTest, TheLeavingPageFadesTheWholeScreenToBlack) {
  open_pause();
  press(kDown);
  press(kShot);
  step(kUp);
  step(kShot);
  ASSERT_EQ(page(), 4);
  for (int frame = 0; frame < 3; ++frame) {
    const std::vector<Call> calls = calls_of([&] {
      update_frame(*gs);
      draw_frame(*gs);
    });
    // Over three frames the black image is drawn once per frame, at 8, 16 and 24, full width, and
    // as the last call. Only the tower's state image is left of the menu.
    const std::vector<Call> black = with_image(calls, gs->assets.img_black[1]);
    ASSERT_EQ(black.size(), 1u);
    EXPECT_EQ(black[0].blend_param, 8 * (frame + 1)) << "the fade began on the frame of the choice";
    EXPECT_EQ(black[0].x2, 640);
    EXPECT_EQ(calls.back().image, gs->assets.img_black[1]) << "drawn over everything";
    EXPECT_EQ(with_image(calls, gs->assets.img_state[0]).size(), 1u);
    EXPECT_TRUE(with_text(calls, "一時停止").empty()) << "only the tower is left of the menu";
  }
}

TEST_F(OverlayMenuTest, ALeaveAbandonedPartWayLeavesTheNextLeaveItsWholeFade) {
  const struct {
    const char* second_leave;
    int practice;
  } cases[] = {
      {"from the pause menu again", 0},
      {"from a practice game over", 1},
  };
  for (const auto& c : cases) {
    gs->practice_mode = c.practice;
    gs->practice_attack = c.practice ? 9 : 0;
    begin_run(0);
    open_pause();
    press(kDown);
    press(kShot);
    step(kUp);
    step(kShot);
    // The first leave is abandoned after 30 frames of its fade. The second leave, from the pause
    // menu or from a practice game over, must start its fade again at 8.
    for (int i = 0; i < 30; ++i) step();
    step(kPause);
    for (int i = 0; i < 40; ++i) step();
    ASSERT_EQ(gs->pause_overlay, 0) << c.second_leave;
    if (c.practice) {
      // With no lives left, one step brings the game over. In practice, shot on the first item
      // goes straight to leaving page 4.
      gs->lives = 0;
      step();
      step(kShot);
    } else {
      open_pause();
      press(kDown);
      press(kShot);
      step(kUp);
      step(kShot);
    }
    ASSERT_EQ(c.practice ? over_page() : page(), 4) << c.second_leave;
    for (int frame = 0; frame < 3; ++frame) {
      const std::vector<Call> black = with_image(calls_of([&] {
                                                   update_frame(*gs);
                                                   draw_frame(*gs);
                                                 }),
                                                 gs->assets.img_black[1]);
      ASSERT_EQ(black.size(), 1u) << c.second_leave;
      EXPECT_EQ(black[0].blend_param, 8 * (frame + 1)) << c.second_leave << ", frame " << frame;
    }
  }
}

TEST_F(OverlayMenuTest, GameOverPagesInAStoryRunAndInPractice) {
  const struct {
    int practice;
    std::vector<Button> presses;
    int32_t page, cursor;
  } cases[] = {
      {0, {}, 1, 1},
      {0, {kShot}, 2, 2},
      {0, {kDown, kShot}, 3, 2},
      {0, {kShot, kShot}, 1, 1},
      {0, {kShot, kBomb}, 1, 1},
      {0, {kDown, kShot, kShot}, 1, 2},
      {0, {kDown, kShot, kBomb}, 1, 2},
      {0, {kDown, kShot, kEscape}, 1, 2},
      {0, {kDown, kEscape}, 2, 2},
      {0, {kEscape, kEscape}, 1, 1},
      {0, {kPause}, 1, 1},
      {1, {kDown, kEscape}, 4, 2},
      {0, {kShot, kUp, kShot}, 4, 1},
      {0, {kDown, kShot, kDown, kShot}, 5, 1},
      {1, {kShot}, 4, 2},
      {1, {kDown, kShot}, 5, 2},
      {1, {kUp, kUp, kShot}, 4, 2},
  };
  for (const auto& c : cases) {
    gs->practice_mode = c.practice;
    begin_run(0);
    gs->lives = 0;
    step();
    ASSERT_EQ(gs->game_over, 1);
    for (Button b : c.presses) press(b);
    EXPECT_EQ(over_page(), c.page) << c.practice << " after " << c.presses.size() << " presses";
    EXPECT_EQ(over_cursor(), c.cursor) << c.practice << " after " << c.presses.size() << " presses";
  }
}

TEST_F(OverlayMenuTest, APracticeGameOverLeavesWithoutAQuestion) {
  gs->practice_mode = 1;
  gs->practice_attack = 9;
  begin_run(0);
  gs->lives = 0;
  step();
  step(kDown);
  step(kShot);
  // In practice the second item leaves after 61 frames for game set-up and keeps the practice mode
  // and attack, so the same attack starts again.
  for (int i = 0; i < 61; ++i) step();
  EXPECT_EQ(gs->func_state, kSceneGameSetUp);
  EXPECT_EQ(gs->practice_mode, 1);
  EXPECT_EQ(gs->practice_attack, 9);
}

TEST_F(OverlayMenuTest, MenuPagesAreDrawnWithTheCursorInWhite) {
  // The item under the cursor is white and the others are grey 160, with no edge colour. On the
  // question page the title moves down to y 250.
  const uint32_t white = gfx_rgb(255, 255, 255), grey = gfx_rgb(160, 160, 160);
  open_pause();
  press(kDown);
  std::vector<Call> calls = frame();
  const struct {
    const char* text;
    int x, y;
    uint32_t colour;
  } main_page[] = {{"一時停止", 50, 210, white},
                   {"一時停止を解除する", 100, 260, grey},
                   {"タイトルへ戻る", 100, 300, white},
                   {"最初からやり直す", 100, 340, grey}};
  for (const auto& t : main_page) {
    const std::vector<Call> found = with_text(calls, t.text);
    ASSERT_EQ(found.size(), 1u) << t.text;
    EXPECT_EQ(found[0].x, t.x);
    EXPECT_EQ(found[0].y, t.y);
    EXPECT_EQ(found[0].colour, t.colour) << t.text;
    EXPECT_EQ(found[0].edge_colour, 0u);
  }
  press(kShot);
  calls = frame();
  EXPECT_EQ(with_text(calls, "一時停止")[0].y, 250);
  EXPECT_EQ(with_text(calls, "本当に良いですか？")[0].y, 300);
  EXPECT_EQ(with_text(calls, "はい")[0].colour, grey);
  EXPECT_EQ(with_text(calls, "いいえ")[0].colour, white);
  EXPECT_EQ(with_text(calls, "いいえ")[0].y, 420);

  // The tower keeps swaying while everything else stands still.
  const double before = with_image(frame(), gs->assets.img_ztower)[0].angle;
  EXPECT_NE(with_image(frame(), gs->assets.img_ztower)[0].angle, before);

  for (int practice : {0, 1}) {
    gs->practice_mode = practice;
    begin_run(0);
    gs->lives = 0;
    step();
    calls = frame();
    // A story game over and a practice game over show different titles and restart labels.
    EXPECT_EQ(with_text(calls, practice ? "演目終演" : "満身創痍").size(), 1u);
    EXPECT_EQ(with_text(calls, practice ? "もう一度やり直す" : "最初からやり直す").size(), 1u);
  }
}

TEST_F(OverlayMenuTest, TheTintFadesInAndOut) {
  step(kPause);
  for (int i = 0; i < 40; ++i) step();
  // It rises by 8 a frame while at most 128.
  EXPECT_EQ(gs->overlay_menus.pause_overlay_alpha, 136);
  int closing_frames = 0;
  // The loop steps once with pause and then until pause_overlay leaves 2. It takes 18 frames,
  // counting the press, and ends with the tint at 0.
  for (Button b = kPause; gs->pause_overlay == 2 || b == kPause; b = kNone) {
    step(b);
    ++closing_frames;
  }
  EXPECT_EQ(closing_frames, 18);
  EXPECT_EQ(gs->overlay_menus.pause_overlay_alpha, 0);
}

}  // namespace
