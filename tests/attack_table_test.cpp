// The attack table: kinds, hit points and times with their character and
// practice variants, end rules, gauges and the tuning values per difficulty.
#include "boss/attack_table.h"

#include <gtest/gtest.h>

namespace {

// Each row gives the attack, its kind, hit points and seconds for the second argument 0 and 1,
// practice seconds at 0, and the end rule. Only attack 3 changes with that argument (3500 to 5000
// hp, 70 to 120 s). Only attacks 1 and 5 gain five seconds in practice.
TEST(AttackTableTest, KindsHitPointsAndTimes) {
  const struct {
    int32_t attack, kind, hp_a, hp_b, seconds_a, seconds_b, practice_seconds;
    AttackEnd end;
  } cases[] = {
      {1, 1, 6000, 6000, 150, 150, 155, AttackEnd::beat_or_time},
      {2, 1, 3000, 3000, 65, 65, 65, AttackEnd::time_only},
      {3, 1, 3500, 5000, 70, 120, 70, AttackEnd::beat_or_time},
      {4, 2, 1850, 1850, 40, 40, 40, AttackEnd::beat_or_time},
      {5, 1, 2500, 2500, 70, 70, 75, AttackEnd::beat_or_time},
      {9, 1, 2850, 2850, 60, 60, 60, AttackEnd::beat_or_time},
      {14, 2, 1300, 1300, 40, 40, 40, AttackEnd::beat_or_time},
      {15, 1, 2000, 2000, 80, 80, 80, AttackEnd::beat_or_time_fails},
      {16, 2, 900, 900, 40, 40, 40, AttackEnd::beat_or_time},
      {17, 1, 1800, 1800, 70, 70, 70, AttackEnd::beat_or_time_fails},
      {18, 2, 600, 600, 40, 40, 40, AttackEnd::beat_or_time},
      {19, 1, 3000, 3000, 65, 65, 65, AttackEnd::time_only},
      {20, 1, 3500, 3500, 58, 58, 58, AttackEnd::time_only},
      {22, 1, 9000, 9000, 150, 150, 150, AttackEnd::beat_or_time},
      {23, 1, 3500, 3500, 58, 58, 58, AttackEnd::time_only},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "attack " << c.attack);
    const AttackRow* row = attack_row(c.attack);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->kind, c.kind);
    EXPECT_EQ(row->end, c.end);
    EXPECT_EQ(attack_hp(c.attack, 0), c.hp_a);
    EXPECT_EQ(attack_hp(c.attack, 1), c.hp_b);
    EXPECT_EQ(attack_seconds(c.attack, 0, false), c.seconds_a);
    EXPECT_EQ(attack_seconds(c.attack, 1, false), c.seconds_b);
    EXPECT_EQ(attack_seconds(c.attack, 0, true), c.practice_seconds);
  }
  // The table covers attacks 1..23, and lookups just outside that range yield nullptr.
  EXPECT_EQ(attack_row(0), nullptr);
  EXPECT_EQ(attack_row(24), nullptr);
}

TEST(AttackTableTest, EightNonSpellsAndFifteenCards) {
  int non_spells = 0, cards = 0, backdrops = 0;
  // The non-spells are exactly the even attacks from 4 to 18, eight of them. The remaining fifteen
  // rows are cards, so every row is one of the two kinds. Summing backdrop as a count gives eight.
  for (int32_t a = 1; a <= 23; ++a) {
    non_spells += attack_row(a)->kind == kNonSpell;
    cards += attack_row(a)->kind == kSpellCard;
    backdrops += attack_row(a)->backdrop;
    EXPECT_EQ(attack_row(a)->kind == kNonSpell, a % 2 == 0 && a >= 4 && a <= 18) << a;
  }
  EXPECT_EQ(non_spells, 8);
  EXPECT_EQ(cards, 15);
  EXPECT_EQ(backdrops, 8) << "attacks 1, 2, 3 and 19..23";
}

TEST(AttackTableTest, GaugeLayouts) {
  // Outside practice, attacks 18 and 4 use style 1 and attacks 17 and 3 use style 2, both with a
  // split bar whose lengths 270.3 + 47.7 add up to 318. That 318 is the single bar used by
  // practice 17 and by attacks 1, 2 and 21. Attack 0 gets an all-zero layout.
  const struct {
    int32_t attack;
    bool practice;
    GaugeLayout gauge;
  } cases[] = {
      {18, false, {1, 72.7, 32, 20, 270.3, 47.7}},
      {4, false, {1, 72.7, 32, 20, 270.3, 47.7}},
      {17, false, {2, 72.7, 32, 20, 270.3, 47.7}},
      {3, false, {2, 72.7, 32, 20, 270.3, 47.7}},
      {17, true, {2, 32, 32, 20, 0, 318}},
      {2, false, {2, 32, 32, 20, 0, 318}},
      {1, false, {2, 32, 32, 20, 0, 318}},
      {21, true, {2, 32, 32, 20, 0, 318}},
      {0, false, {0, 0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "attack " << c.attack << (c.practice ? " in practice" : ""));
    // Each field is compared with exact equality, so values such as 72.7 must come back exactly as
    // the table stores them.
    const GaugeLayout g = attack_gauge(c.attack, c.practice);
    EXPECT_EQ(g.style, c.gauge.style);
    EXPECT_EQ(g.x1, c.gauge.x1);
    EXPECT_EQ(g.x2, c.gauge.x2);
    EXPECT_EQ(g.y, c.gauge.y);
    EXPECT_EQ(g.len1, c.gauge.len1);
    EXPECT_EQ(g.len2, c.gauge.len2);
  }
}

// Rows shared by difficulties, rows by character, and the places the table
// leaves empty.
TEST(AttackTableTest, TuningValuesByAttackDifficultyAndCharacter) {
  // The rows show which lookups share values. Attack 5 at difficulty 1 matches difficulty 2 with
  // character 1, while attack 3 at difficulty 3 changes with character. Attack 1 has nothing at
  // difficulties 3 and 4, and at difficulty 5 only attack 19 has values. Attack 0 and difficulty 0
  // come back all zero.
  const struct {
    int32_t attack, difficulty, character;
    std::vector<double> p;  // P0.. ; the rest are 0
  } cases[] = {
      {1, 1, 0, {30, 22, 15}},
      {1, 2, 1, {120, 80, 20, 34, 1, 90, 10}},
      {1, 3, 0, {}},
      {1, 4, 0, {}},
      {2, 4, 0, {45, 120, 15, 3, 30, 4, 90, 4, 200}},
      {3, 3, 0, {2, 135, 30, 36, 5, 76.8}},
      {3, 3, 1, {3, 0.5, 120, 150, 5, 9, 2.25}},
      {3, 4, 1, {3, 0.6, 120, 150, 5, 9, 3}},
      {5, 1, 0, {120, 240, 0.5, 0.1, 8}},
      {5, 2, 1, {120, 240, 0.5, 0.1, 8}},
      {5, 4, 0, {60, 240, 0.5, 0.1, 8}},
      {8, 2, 0, {0, 0, 20}},
      {8, 3, 0, {0, 0, 20}},
      {8, 4, 0, {0, 0, 13}},
      {9, 3, 0, {3, 10, 6, 218, 263, 248}},
      {9, 4, 1, {3, 10, 6, 218, 263, 248}},
      {15, 2, 0, {120, 6, 1.09, 1.5, 0.5, 0}},
      {16, 3, 0, {36}},
      {16, 4, 0, {36}},
      {17, 1, 0, {5, 1, 5, 27.5, 22.5}},
      {18, 1, 0, {8, 45, 8, 45}},
      {18, 2, 0, {12, 30, 12, 30}},
      {18, 3, 1, {12, 30, 18, 20}},
      {18, 4, 0, {30, 12, 24, 15}},
      {19, 1, 0, {180, 30, 1, 4, 180}},
      {19, 5, 1, {180, 30, 1, 4, 180}},
      {20, 5, 0, {}},
      {23, 5, 0, {}},
      {18, 5, 0, {}},
      {0, 1, 0, {}},
      {18, 0, 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "attack " << c.attack << " difficulty " << c.difficulty << " character "
                                    << c.character);
    const AttackParams params = attack_params(c.attack, c.difficulty, c.character);
    // All 20 leading entries of P are checked, so every slot past a row's listed values must be 0.
    for (size_t k = 0; k < 20; ++k) EXPECT_EQ(params.P[k], k < c.p.size() ? c.p[k] : 0) << "P" << k;
  }
}

}  // namespace
