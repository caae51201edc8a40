#include "save/save_layout.h"

#include <gtest/gtest.h>

namespace {

TEST(SaveLayoutTest, SpellNumbersFollowTheRecordsList) {
  const int attacks[] = {17, 15, 13, 11, 9, 7, 5, 3, 2, 1};
  for (int s = 1; s <= 10; ++s) EXPECT_EQ(spell_number_of_attack(attacks[s - 1]), s);
  for (int a : {4, 6, 16, 18, 19, 0}) EXPECT_EQ(spell_number_of_attack(a), 0) << a;
}

TEST(SaveLayoutTest, HistoryCells) {
  const struct {
    int attack, difficulty, character, challenge, capture;
  } cases[] = {
      {17, 1, 0, 1, 41},      // card 1, Easy, A
      {17, 4, 1, 84, 124},    // card 1, Lunatic, B
      {1, 4, 0, 40, 80},      // card 10, Lunatic, A: the last of A's blocks
      {1, 4, 1, 120, 160},    // and of B's
      {11, 2, 0, 14, 54},     // card 5 (attack 11) on Normal
      {19, 5, 0, 161, 166},   // extra 1, A
      {23, 5, 0, 165, 170},   // extra 5, A
      {19, 5, 1, 171, 176},   // extra 1, B
      {23, 1, 1, 175, 180},   // extras ignore the difficulty
      {18, 1, 0, 0, 0},       // not a card
  };
  for (const auto& c : cases) {
    const HistoryCells h = history_cells(c.attack, c.difficulty, c.character);
    EXPECT_EQ(h.challenge, c.challenge) << c.attack << "/" << c.difficulty << "/" << c.character;
    EXPECT_EQ(h.capture, c.capture) << c.attack << "/" << c.difficulty << "/" << c.character;
  }
}

TEST(SaveLayoutTest, ScoreAndClearedMarkCells) {
  EXPECT_EQ(score_cell(0, 1), 0);
  EXPECT_EQ(score_cell(0, 4), 3);
  EXPECT_EQ(score_cell(1, 1), 4);
  EXPECT_EQ(score_cell(1, 4), 7);
  EXPECT_EQ(cleared_mark_cell(0, 1), 5);
  EXPECT_EQ(cleared_mark_cell(1, 1), 9);
  EXPECT_EQ(cleared_mark_cell(1, 4), 12);
}

// Practice history with `a` of A's cards captured and `b` of B's.
void capture_cards(int32_t* history, int a, int b) {
  for (int i = 0; i < a; ++i) history[i < 40 ? 41 + i : 166 + (i - 40)] = 1;
  for (int i = 0; i < b; ++i) history[i < 40 ? 121 + i : 176 + (i - 40)] = 2;
}

TEST(SaveLayoutTest, PracticeUnlockRule) {
  const struct {
    int a_captured, b_captured;
    int32_t flags[5];
    int32_t expected[5];
  } cases[] = {
      {0, 0, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},
      {29, 29, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},   // 29 is not enough
      {30, 0, {0, 0, 0, 0, 0}, {0, 0, 0, 1, 0}},    // more than 29
      {0, 44, {0, 0, 0, 0, 0}, {0, 0, 0, 1, 1}},    // the better character decides
      {43, 43, {0, 0, 0, 0, 0}, {0, 0, 0, 1, 0}},
      {45, 0, {0, 0, 0, 0, 0}, {0, 0, 0, 1, 1}},    // extras count too
      {0, 0, {0, 1, 0, 0, 7}, {0, 1, 0, 0, 7}},     // flags as read, B's clear unlocks only extra 2
  };
  for (const auto& c : cases) {
    int32_t history[kPracticeHistoryCells] = {};
    capture_cards(history, c.a_captured, c.b_captured);
    int32_t unlock[6] = {0, c.flags[0], c.flags[1], c.flags[2], c.flags[3], c.flags[4]};
    apply_practice_unlock_rule(unlock, history);
    EXPECT_EQ(std::vector<int32_t>(unlock + 1, unlock + 6), std::vector<int32_t>(c.expected, c.expected + 5))
        << c.a_captured << " / " << c.b_captured;
  }
}

TEST(SaveLayoutTest, ChallengesAndOtherCellsDoNotCountAsCaptures) {
  int32_t history[kPracticeHistoryCells] = {};
  for (int cell = 1; cell <= 40; ++cell) history[cell] = 5;    // A's practice challenges
  for (int cell = 161; cell <= 165; ++cell) history[cell] = 5; // A's extra challenges
  for (int cell = 41; cell <= 60; ++cell) history[cell] = -3;  // negative counts are not captures
  int32_t unlock[6] = {};
  apply_practice_unlock_rule(unlock, history);
  EXPECT_EQ(unlock[4], 0);
}

}  // namespace
