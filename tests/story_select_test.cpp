// The difficulty and character screens of a story run.
#include <gtest/gtest.h>

#include "frontend/screens.h"
#include "front_end_fixture.h"
#include "save/save_layout.h"

namespace {

using headless::DrawCall;

// Each test starts on the difficulty screen, reached through entry 1 of the main menu, with the
// sound log cleared so that plays_of counts only the sounds caused by the test's own keys.
class DifficultyMenuTest : public FrontEndFixture {
 protected:
  void SetUp() override {
    FrontEndFixture::SetUp();
    open_from_main_menu(1);
    headless::clear_sound_events();
  }
};

TEST_F(DifficultyMenuTest, CursorWrapsOverTheFourDifficulties) {
  const struct {
    int start, key, expected;
  } cases[] = {{1, key::kUp, 4}, {4, key::kDown, 1}, {2, key::kDown, 3}, {2, key::kUp, 1}};
  for (const auto& c : cases) {
    gs->menu.cursor = c.start;
    tap(c.key);
    EXPECT_EQ(gs->menu.cursor, c.expected) << c.start;
  }
  EXPECT_EQ(plays_of(se_choose), 4);
}

TEST_F(DifficultyMenuTest, DecideSetsTheDifficultyAndOpensTheCharacterScreen) {
  // Row 3 becomes difficulty 3 unchanged, and the next screen, number 6, opens with its cursor
  // back on 1.
  gs->menu.cursor = 3;
  pass({key::kZ});
  EXPECT_EQ(gs->difficulty, 3);
  EXPECT_EQ(gs->menu.menu_screen, 6);
  EXPECT_EQ(gs->menu.cursor, 1);
  EXPECT_EQ(gs->menu.decide_lock, 1);
  EXPECT_EQ(plays_of(se_decide), 1);
}

TEST_F(DifficultyMenuTest, CancelGoesBackToTheTopOfTheMainMenu) {
  // Cancelling from the last row still lands on the first entry of screen 1, with title_slide set
  // to 2.
  gs->menu.cursor = 4;
  pass({key::kX});
  EXPECT_EQ(gs->menu.menu_screen, 1);
  EXPECT_EQ(gs->menu.cursor, 1);
  EXPECT_EQ(gs->menu.title_slide, 2);
  EXPECT_EQ(plays_of(se_cancel), 1);
}

TEST_F(DifficultyMenuTest, ShowsTheChosenLabelWithItsNeighboursDimmed) {
  // For row d the chosen label is cut from source y 67 × (d − 1) and drawn opaque at y 206; the
  // label above goes to y 72 and the one below to y 340, both at alpha 128. Row 1 has no label
  // above it and row 4 none below, so those rows expect two draws.
  for (int d = 1; d <= 4; ++d) {
    gs->menu.cursor = d;
    const auto labels = draws_of_image(draws_of_pass(), gs->assets.img_difficulty_labels);
    // {source y, screen y, dimmed} in drawing order.
    std::vector<std::tuple<double, double, bool>> expected = {{67.0 * (d - 1), 206, false}};
    if (d > 1) expected.push_back({67.0 * (d - 2), 72, true});
    if (d < 4) expected.push_back({67.0 * d, 340, true});
    // Stops this row if the count is off, so the loop never indexes expected out of range.
    ASSERT_EQ(labels.size(), expected.size()) << d;
    for (size_t i = 0; i < labels.size(); ++i) {
      EXPECT_EQ(labels[i].op, headless::Op::kDrawRegion);
      EXPECT_EQ(labels[i].x, 224);
      EXPECT_EQ(labels[i].w, 198);
      EXPECT_EQ(labels[i].h, 67);
      EXPECT_EQ(labels[i].y2, std::get<0>(expected[i])) << d;
      EXPECT_EQ(labels[i].y, std::get<1>(expected[i])) << d;
      const bool dimmed = std::get<2>(expected[i]);
      EXPECT_EQ(labels[i].blend, dimmed ? kBlendAlpha : kBlendNone) << d;
      if (dimmed) {
        EXPECT_EQ(labels[i].blend_param, 128) << d;
      }
    }
  }
}

// The description goes under the next difficulty's plate (y 340 to 407), and
// the heading keeps inside the screen.
TEST_F(DifficultyMenuTest, DescriptionAndHeading) {
  gs->menu.cursor = 4;
  const auto calls = draws_of_pass();
  // text_at matches an exact position, so a moved line shows up as a null pointer, which is caught
  // before either is read.
  const DrawCall* first = text_at(calls, 50, 412);
  const DrawCall* second = text_at(calls, 50, 442);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->text, "やばいです。兎に角わけの分からない難易度。");
  EXPECT_EQ(second->text, "笑い死ににはご注意を！");
  EXPECT_EQ(first->image, gs->assets.font[0]);
  const DrawCall* title = find_text(calls, "RANK SELECT");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->colour, gfx_rgb(0, 255, 255));
  EXPECT_EQ(title->edge_colour, gfx_rgb(255, 255, 255));
  EXPECT_EQ(title->image, gs->assets.font[3]);
  EXPECT_EQ(title->x, 4);
  EXPECT_EQ(title->y, 4);
  const DrawCall* subtitle = find_text(calls, "難易度選択");
  ASSERT_NE(subtitle, nullptr);
  EXPECT_EQ(subtitle->x, 10);
  EXPECT_EQ(subtitle->y, 50);
  EXPECT_EQ(subtitle->image, gs->assets.font[8]);
}

// Cleared marks of A and B on the chosen difficulty: the difficulty screen
// shows the mark only for both, the character screen for the one shown.
TEST_F(DifficultyMenuTest, ClearedMarks) {
  const struct {
    bool a, b;
    bool on_difficulty, on_a, on_b;
  } cases[] = {
      {false, false, false, false, false},
      {true, false, false, true, false},
      {false, true, false, false, true},
      {true, true, true, true, true},
  };
  for (const auto& c : cases) {
    // A cell is character × 4 + difficulty − 1, so Normal is cell 1 for A and cell 5 for B. The
    // Easy cells 0 and 4 are set in each case to show that a clear on another difficulty never
    // lights the Normal mark.
    gs->save.cleared_marks[0 * 4 + 1] = c.a;  // Normal
    gs->save.cleared_marks[1 * 4 + 1] = c.b;
    gs->save.cleared_marks[0] = gs->save.cleared_marks[4] = 1;  // Easy cleared by both, never shown here
    // Screen 2 with its cursor on row 2 is the difficulty screen showing Normal.
    gs->menu.menu_screen = 2;
    gs->menu.cursor = 2;
    const auto marks = draws_of_image(draws_of_pass(), gs->assets.img_title_mark);
    EXPECT_EQ(marks.size(), c.on_difficulty ? 1u : 0u);
    if (!marks.empty()) {
      EXPECT_EQ(marks[0].op, headless::Op::kDrawRotated);
      EXPECT_EQ(marks[0].x, 230);
      EXPECT_EQ(marks[0].y, 210);
    }
    // The character screen is checked on Normal by setting gs->difficulty, since its own cursor
    // picks the character.
    gs->difficulty = 2;
    gs->menu.menu_screen = 6;
    for (int side : {1, 2}) {
      gs->menu.cursor = side;
      const auto character_marks = draws_of_image(draws_of_pass(), gs->assets.img_title_mark);
      EXPECT_EQ(character_marks.size(), (side == 1 ? c.on_a : c.on_b) ? 1u : 0u) << side;
      if (!character_marks.empty()) {
        EXPECT_EQ(character_marks[0].x, 300);
      }
    }
  }
}

class CharacterMenuTest : public FrontEndFixture {
 protected:
  void SetUp() override {
    FrontEndFixture::SetUp();
    open();
  }
  // The character screen after choosing Hard.
  void open() {
    open_from_main_menu(1);
    // Row 3 is Hard, so every character test runs with difficulty 3, which the decide test checks
    // is kept.
    gs->menu.cursor = 3;
    tap_unlocked(key::kZ);
    // An ASSERT in a helper returns only from open, but it still marks the test as failed.
    ASSERT_EQ(gs->menu.menu_screen, 6);
    headless::clear_sound_events();
  }
};

TEST_F(CharacterMenuTest, LeftAndRightBothToggle) {
  tap(key::kRight);
  EXPECT_EQ(gs->menu.cursor, 2);
  tap(key::kRight);
  EXPECT_EQ(gs->menu.cursor, 1);
  tap(key::kLeft);
  EXPECT_EQ(gs->menu.cursor, 2);
  tap(key::kLeft);
  EXPECT_EQ(gs->menu.cursor, 1);
  EXPECT_EQ(plays_of(se_choose), 4);
}

TEST_F(CharacterMenuTest, DecideSetsCharacterAndRadiiThenStartsTheRun) {
  const struct {
    int side, character;
    double hit, graze, magnet;
  } cases[] = {{1, 0, 0.3, 50.0, 80.0}, {2, 1, 0.75, 75.0, 120.0}};
  for (const auto& c : cases) {
    // Deciding leaves the menus on screen 7, so each case restarts and reopens the character
    // screen on Hard.
    restart();
    open();
    gs->menu.cursor = c.side;
    pass({key::kZ});
    EXPECT_EQ(gs->character, c.character);
    EXPECT_EQ(gs->player_hit_radius, c.hit);
    EXPECT_EQ(gs->player_graze_radius, c.graze);
    EXPECT_EQ(gs->player_magnet_radius, c.magnet);
    EXPECT_EQ(gs->menu.menu_screen, 7);
    EXPECT_EQ(gs->menu.cursor, 1);
    EXPECT_EQ(gs->difficulty, 3);
    EXPECT_EQ(gs->practice_mode, 0);
  }
}

TEST_F(CharacterMenuTest, TheRunStartsAfterTheFadeOut) {
  gs->automation.story_first_attack = 9;  // left by a start from the command line
  pass({key::kZ});
  int passes = 0;
  // The bound of 100 ends the loop if the scene never changes, so a stuck fade fails the count
  // instead of hanging.
  while (gs->func_state == kSceneFrontEnd && passes < 100) {
    pass();
    ++passes;
  }
  EXPECT_EQ(passes, 32);  // 31 frames of the first fade, then the hand-over
  EXPECT_EQ(gs->func_state, kSceneGameSetUp);
  EXPECT_EQ(gs->automation.story_first_attack, 18) << "a run chosen in the menus starts at the beginning";
}

TEST_F(CharacterMenuTest, CancelReturnsToEasyNotThePreviousChoice) {
  // Hard was chosen on the way in, yet the difficulty screen reopens on row 1.
  pass({key::kX});
  EXPECT_EQ(gs->menu.menu_screen, 2);
  EXPECT_EQ(gs->menu.cursor, 1);
  EXPECT_EQ(plays_of(se_cancel), 1);
}

TEST_F(CharacterMenuTest, DrawsTheShownCharacter) {
  // After one Right the cursor is on 2, so every character image comes from index 1 and the index
  // 0 portrait must be absent.
  tap(key::kRight);
  const auto calls = draws_of_pass();
  const auto shadow = draws_of_image(calls, gs->assets.img_select_shadow[1]);
  const auto portrait = draws_of_image(calls, gs->assets.img_select_portrait[1]);
  const auto label = draws_of_image(calls, gs->assets.img_player_label[1]);
  ASSERT_EQ(shadow.size(), 1u);
  ASSERT_EQ(portrait.size(), 1u);
  ASSERT_EQ(label.size(), 1u);
  EXPECT_TRUE(draws_of_image(calls, gs->assets.img_select_portrait[0]).empty());
  EXPECT_EQ(shadow[0].x, 115);
  EXPECT_EQ(portrait[0].x, 130);
  EXPECT_EQ(portrait[0].y, 280);
  EXPECT_EQ(portrait[0].scale, 0.8);
  EXPECT_EQ(portrait[0].filter, 1);
  EXPECT_EQ(label[0].x, 220);
  EXPECT_EQ(label[0].y, 150);
  EXPECT_EQ(label[0].filter, 0);
  EXPECT_NE(find_text(calls, "PLAYER SELECT"), nullptr);
  EXPECT_NE(find_text(calls, "自機紹介"), nullptr);
}

}  // namespace
