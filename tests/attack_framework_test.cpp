// What every attack shares: the spell card's declaration and history, the
// end tests and the two ends in their order, the item drops, the reset, the
// dispatch and the boss's body against the player.
#include "boss/attack_framework.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "app/game_texts.h"
#include "boss/attack_kit.h"
#include "boss/attack_params.h"
#include "boss/attack_step.h"
#include "boss/attack_table.h"
#include "boss/boss_movement.h"
#include "boss_fixture.h"
#include "save/save_file.h"
#include "save/save_layout.h"

namespace {

// Tests what every attack shares, on a BossTest fixture: declaring a card from its table row, the
// challenge and capture counts in the history files, the end tests, the steps of a card's end in
// order, the item drops, attack_reset, the charges, the capture-failure test and contact with the
// boss's body. declare() starts a story or practice run, engages the boss and calls
// declare_spell_card, so a case can read the declared state at once. The table-driven tests call
// declare() or start_story() again for each case.
class AttackFrameworkTest : public BossTest {
 protected:
  // A card of the given attack, declared in a story or practice run.
  void declare(int32_t attack_no, int difficulty, int character, bool practice) {
    if (practice) {
      start_practice(attack_no, difficulty, character);
    } else {
      start_story(difficulty, character);
    }
    engage(attack_no);
    // After this the boss holds the card's hit points, time, radii, name and backdrop, and the
    // challenge count has been raised.
    declare_spell_card(*gs, boss());
  }
};

TEST_F(AttackFrameworkTest, TheDeclarationStartsTheCardWithItsTableRow) {
  // Example: attack 5 gives 70 seconds in a story run and 75 in practice for the same character;
  // attack 1 gives 150 in story and 155 in practice (with character B).
  const struct {
    int32_t attack, character;
    bool practice;
    int32_t hp, seconds;
    bool backdrop;
  } cases[] = {
      {1, 0, false, 6000, 150, true}, {1, 1, true, 6000, 155, true},  {3, 0, false, 3500, 70, true},
      {3, 1, false, 5000, 120, true}, {5, 0, false, 2500, 70, false}, {5, 0, true, 2500, 75, false},
      {17, 1, true, 1800, 70, false}, {21, 0, true, 8000, 150, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "attack " << c.attack << " character " << c.character);
    // The extras (19 and up) are declared on Brutal (5) and the others on Normal (2).
    declare(c.attack, c.attack > 18 ? 5 : 2, c.character, c.practice);
    EXPECT_EQ(boss().attack_kind, 1);
    EXPECT_EQ(boss().hp, c.hp);
    EXPECT_EQ(boss().hp_max, c.hp);
    EXPECT_EQ(boss().time_left, c.seconds);
    EXPECT_EQ(boss().body_radius, 54);
    EXPECT_EQ(boss().shot_radius, 54);
    EXPECT_EQ(boss().begun, 1);
    EXPECT_STREQ(boss().spell_name, spell_name(gs->player_options.language, c.attack, gs->difficulty, c.character));
    EXPECT_EQ(gs->backdrop_portrait > 0, c.backdrop);
    EXPECT_EQ(plays(se_usc), 1);
    // Reset so the next case's backdrop check does not see this one's portrait.
    gs->backdrop_portrait = 0;
  }
}

TEST_F(AttackFrameworkTest, TheBackdropIsTheBossOrThePlayersOwnPortrait) {
  const struct {
    int32_t attack, character;
    const char* path;
  } cases[] = {
      {2, 0, "GameData/img/enemy/boss/char/enemy5.png"},
      {3, 0, "GameData/img/player/char/kazamori3.png"},
      {3, 1, "GameData/img/player/char/rindou5.png"},
  };
  for (const auto& c : cases) {
    // Declared on Hard (3) in a story run.
    declare(c.attack, 3, c.character, false);
    EXPECT_EQ(headless::image_path(gs->backdrop_portrait), c.path);
  }
}

// Challenges are counted when a card is declared, captures when it is won,
// each in the history file of the kind of run.
TEST_F(AttackFrameworkTest, HistoryCellsOfStoryPracticeAndExtraCards) {
  // Example: story card 1 on Normal for A is attack 17, with cells 2 and 42. In both files the
  // capture cell lies 40 after the challenge cell, except for the extras' cells, which lie 5
  // apart.
  const struct {
    const char* name;
    int32_t attack, difficulty, character;
    bool practice;
    const char* file;
    int challenge, capture;
  } cases[] = {
      {"story card 1, Normal, A", 17, 2, 0, false, kSpellsFile, 2, 42},
      {"story card 10, Lunatic, B", 1, 4, 1, false, kSpellsFile, 120, 160},
      {"story card 9, Easy, A", 2, 1, 0, false, kSpellsFile, 33, 73},
      {"practice card 3, Hard, A", 13, 3, 0, true, kSpellPracticeFile, 11, 51},
      {"practice card 8, Easy, B", 3, 1, 1, true, kSpellPracticeFile, 109, 149},
      {"extra 1, A", 19, 5, 0, true, kSpellPracticeFile, 161, 166},
      {"extra 3, B", 21, 5, 1, true, kSpellPracticeFile, 173, 178},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const char* other = c.file == kSpellsFile ? kSpellPracticeFile : kSpellsFile;
    // Challenges start at 4 and captures at 2, so declaring gives attempts 5 and captures 2, and
    // the win raises captures to 3.
    write_cell(c.file, c.challenge, 4);
    write_cell(c.file, c.capture, 2);
    declare(c.attack, c.difficulty, c.character, c.practice);
    EXPECT_EQ(boss().attempts, 5);
    EXPECT_EQ(boss().captures, 2);
    EXPECT_EQ(read_cell(c.file, c.challenge), 5);
    // Hit points 0 with time still left is a win.
    boss().hp = 0;
    boss().time_left = 10;
    end_spell_card(*gs, boss());
    EXPECT_EQ(read_cell(c.file, c.capture), 3);
    EXPECT_EQ(read_cell(other, c.challenge), 0) << "the other file is not touched";
    EXPECT_EQ(read_cell(other, c.capture), 0);
  }
}

// A count kept in a file may stand at the top of its range (a damaged file,
// or a very long life): counting once more keeps it there.
TEST_F(AttackFrameworkTest, CountsKeptInTheFilesStopAtTheTopOfTheirRange) {
  const HistoryCells card = history_cells(17, 2, 0);
  const struct {
    const char* name;
    const char* file;
    int cell;
    std::function<int32_t()> count_once;  // returns the count in memory
  } cases[] = {
      {"games started", kFlagsFile, kFlagPlayCountA,
       [&] {
         start_story(2, 0);
         return gs->save.play_count;
       }},
      {"frames played", kFlagsFile, kFlagPlayFrames,
       [&] {
         start_story(2, 0);
         update_frame(*gs);
         return gs->save.play_frames;
       }},
      {"story clears", kFlagsFile, kFlagClearCountA,
       [&] {
         start_story(2, 0);
         // The encounter is put at step 300 and updated 120 times, which the test expects to count
         // a story clear.
         gs->encounter.step = 300;
         for (int i = 0; i < 120; ++i) encounter_update(*gs);
         return gs->save.clear_count;
       }},
      {"card challenges", kSpellsFile, card.challenge,
       [&] {
         declare(17, 2, 0, false);
         return boss().attempts;
       }},
      {"card captures", kSpellsFile, card.capture,
       [&] {
         declare(17, 2, 0, false);
         boss().hp = 0;
         end_spell_card(*gs, boss());
         return read_cell(kSpellsFile, card.capture);  // the card's own state ends with it
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // With INT32_MAX in the file, counting once more must neither wrap nor change the file.
    write_cell(c.file, c.cell, INT32_MAX);
    EXPECT_EQ(c.count_once(), INT32_MAX);
    EXPECT_EQ(read_cell(c.file, c.cell), INT32_MAX);
  }
}

// Whether a card's end pays its bonus: a hit or bomb fails it, and so does
// running out of time on attacks 15 and 17 only.
TEST_F(AttackFrameworkTest, SpellCardEndsPayTheBonusOnlyWithoutAFailure) {
  // Example: 15 pays when its hit points reach 0 but not on time 0, even with hit points 0. 13
  // still pays when time runs out, and a capture already failed (13 or 9 with failed_before 1)
  // never pays.
  const struct {
    int32_t attack;
    int32_t hp, time_left;
    int32_t failed_before;
    bool paid;
  } cases[] = {
      {13, 0, 20, 0, true},   {13, 200, 0, 0, true}, {13, 0, 20, 1, false},  {15, 0, 20, 0, true},
      {15, 200, 0, 0, false}, {15, 0, 0, 0, false},  {17, 300, 0, 0, false}, {17, 0, 5, 0, true},
      {11, 500, 0, 0, true},  {2, 500, 0, 0, true},  {9, 1, 0, 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "attack " << c.attack << " hp " << c.hp << " time " << c.time_left);
    declare(c.attack, 2, 0, false);
    gs->score = 1000;
    // A bonus of 5000000 on a score of 1000 gives 5001000 when paid.
    boss().bonus = 5000000;
    boss().hp = c.hp;
    boss().time_left = c.time_left;
    boss().capture_failed = c.failed_before;
    headless::clear_sound_events();
    ASSERT_TRUE(attack_end_test(*gs, boss()));
    EXPECT_EQ(gs->score, c.paid ? 5001000 : 1000);
    EXPECT_EQ(boss().capture_failed, c.paid ? 0 : 1);
    EXPECT_EQ(plays(se_gscb), c.paid ? 1 : 0);
    // Paid or not, the end lowers attack_no by one.
    EXPECT_EQ(boss().attack_no, c.attack - 1);
  }
}

TEST_F(AttackFrameworkTest, EndTestsFollowTheEndRule) {
  // Example: 18 ends on hit points at or below 0 or on time 0; 13 and 21 end on hit points 0; 2
  // ignores hit points and ends only on time; 23 does not end on hit points; 0 and 24 never end.
  const struct {
    int32_t attack, hp, time_left;
    bool ends;
  } cases[] = {
      {18, 1, 1, false}, {18, 0, 30, true}, {18, 500, 0, true}, {18, -3, 30, true}, {13, 1, 1, false},
      {13, 0, 9, true},  {2, 0, 30, false}, {2, -50, 1, false}, {2, 10, 0, true},   {23, 0, 5, false},
      {21, 0, 5, true},  {0, 0, 0, false},  {24, 0, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "attack " << c.attack << " hp " << c.hp << " time " << c.time_left);
    start_story(1, 0);
    engage(c.attack);
    // 18 runs as kind 2 and the others as kind 1, the kind the declaration sets.
    boss().attack_kind = c.attack == 18 ? 2 : 1;
    boss().begun = 1;
    boss().hp = c.hp;
    boss().time_left = c.time_left;
    EXPECT_EQ(attack_end_test(*gs, boss()), c.ends);
    EXPECT_EQ(boss().attack_no, c.ends ? c.attack - 1 : c.attack);
  }
}

// While a replay is watched the real time is the recorded run's: its game
// frames, whatever the watcher's clock does meanwhile.
TEST_F(AttackFrameworkTest, AWatchedCardsRealTimeCountsTheReplaysFrames) {
  gs->replay_view.watching = 1;
  gs->replay_view.frame = 600;
  declare(15, 3, 0, false);
  // 12 x 60 + 30 = 750 replay frames after the declaration: 12 seconds and 30 sixtieths, whatever
  // the 3000 ms of wall clock.
  gs->replay_view.frame = 600 + 12 * 60 + 30;
  headless::advance_ms(3000);
  boss().hp = 0;
  end_spell_card(*gs, boss());
  EXPECT_EQ(boss().real_secs, 12);
  EXPECT_EQ(boss().real_frac, 30);  // half a second in sixtieths
}

TEST_F(AttackFrameworkTest, TheEndOfASpellCardInItsOrder) {
  declare(15, 3, 0, false);
  for (int i = 0; i < 5; ++i) active_bullet(100 + 10 * i, 200);
  boss().bonus = 7000000;
  boss().spells_left = 9;
  boss().attacks_done = 3;
  boss().work[5] = 42;
  boss().spell_secs = 12;
  boss().hp = 0;
  boss().time_left = 17;
  headless::clear_sound_events();
  // 12345 ms of wall clock give real_secs 12 and real_frac 20: 0.345 s x 60 = 20.7, cut to 20.
  headless::advance_ms(12345);
  end_spell_card(*gs, boss());

  // se_break2 comes first, since a story card before the last does not end the fight, then se_gscb
  // for the bonus.
  EXPECT_EQ(played(), (std::vector<int>{se_break2, se_gscb}));
  EXPECT_EQ(boss().finished, 0) << "a story card before the last goes on";
  EXPECT_EQ(boss().real_secs, 12);
  EXPECT_EQ(boss().real_frac, 20);  // 0.345 s in sixtieths
  // attacks_done rises to 4, attack_no falls to 14 and spells_left falls from 9 to 8.
  EXPECT_EQ(boss().attacks_done, 4);
  EXPECT_EQ(boss().attack_no, 14);
  EXPECT_EQ(boss().spells_left, 8);
  EXPECT_EQ(gs->bullet_count, 0);
  // Five small homing score items for the bullets, then the card's drops.
  int homing_score = 0, dropped = 0;
  // Kind 7 items with homing 1 are the five cancelled bullets. The nine others are attack 15's
  // drops, eight kind-0 items on a ring and one kind-2 item.
  for (const Item* it : items()) (it->kind == 7 && it->homing == 1 ? homing_score : dropped) += 1;
  EXPECT_EQ(homing_score, 5);
  EXPECT_EQ(dropped, 9);
  EXPECT_EQ(boss().result_shown, 1);
  // The card's kind, begun flag and movement are cleared, while bonus, spell_secs and work[5] are
  // kept.
  EXPECT_EQ(boss().attack_kind, 0);
  EXPECT_EQ(boss().begun, 0);
  EXPECT_EQ(boss().move_state, 0);
  EXPECT_EQ(boss().bonus, 7000000) << "the result display still shows it";
  EXPECT_EQ(boss().spell_secs, 12);
  EXPECT_EQ(boss().work[5], 42);
}

TEST_F(AttackFrameworkTest, PracticeCardsTheClosingCardAndTheExtrasEndTheFight) {
  const struct {
    int32_t attack;
    bool practice;
    bool finishes;
    int32_t drops;
  } cases[] = {
      {15, false, false, 9}, {15, true, true, 0}, {1, false, true, 0}, {3, true, true, 0}, {20, true, true, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "attack " << c.attack << (c.practice ? " in practice" : ""));
    declare(c.attack, c.attack > 18 ? 5 : 1, 0, c.practice);
    boss().pose = 3;
    headless::clear_sound_events();
    // Counted before the end, so only the defeat burst is added.
    const int32_t effects = gs->effect_count;
    end_spell_card(*gs, boss());
    EXPECT_EQ(boss().finished, c.finishes ? 1 : 0);
    EXPECT_EQ(played().front(), c.finishes ? se_break : se_break2);
    EXPECT_EQ(gs->effect_count, effects + (c.finishes ? 1 : 0)) << "the defeat burst";
    EXPECT_EQ(gs->item_count, c.drops) << "items are dropped in story runs only";
  }
}

TEST_F(AttackFrameworkTest, TheEndOfANonSpellAttack) {
  start_story(1, 0);
  engage(16);
  // Starts a non-spell attack of kind 2 with 900 hit points, without declare_spell_card.
  attack_begin(boss(), 54, 54, 900, 2, 40);
  for (int i = 0; i < 3; ++i) active_bullet(100, 100 + 20 * i);
  boss().hp = 0;
  headless::clear_sound_events();
  ASSERT_TRUE(attack_end_test(*gs, boss()));
  EXPECT_EQ(played(), (std::vector<int>{se_break2}));
  EXPECT_EQ(boss().attack_no, 15);
  EXPECT_EQ(boss().attacks_done, 1);
  EXPECT_EQ(boss().spells_left, 10) << "only cards count down the stars";
  EXPECT_EQ(gs->bullet_count, 0);
  EXPECT_EQ(gs->item_count, 3) << "no drops, only the cancelled bullets";
  EXPECT_EQ(boss().result_shown, 0);
}

// The items each card leaves in a story run, as kind and place around the
// boss at (200, 100).
TEST_F(AttackFrameworkTest, DropsPerAttack) {
  struct Drop {
    int32_t kind;
    double x, y;
  };
  // One drop at distance r and angle deg around the boss at (200, 100).
  auto ring = [](int32_t kind, double r, double deg) {
    return Drop{kind, 200 + r * std::cos(deg * kRad), 100 + r * std::sin(deg * kRad)};
  };
  // n pairs: a kind-1 item on radius r1 at i * step + offset and a kind-0 item on r0 at i * step.
  // For example, attack 9 is six pairs 60 degrees apart, kind 1 at 50 pixels offset by 30 degrees
  // and kind 0 at 80 pixels.
  auto pairs = [&](int n, double step, double r1, double offset, double r0) {
    std::vector<Drop> out;
    for (int i = 0; i < n; ++i) {
      out.push_back(ring(1, r1, i * step + offset));
      out.push_back(ring(0, r0, i * step));
    }
    return out;
  };
  std::vector<Drop> attack5;
  // Attack 5: twenty kind-0 items on a 50-pixel ring every 18 degrees, kind 2 fifteen pixels left
  // of the boss and kind 4 fifteen pixels right.
  for (int i = 0; i < 20; ++i) attack5.push_back(ring(0, 50, 18 * i));
  attack5.push_back({2, 185, 100});
  attack5.push_back({4, 215, 100});
  std::vector<Drop> attack9 = pairs(6, 60, 50, 30, 80);
  attack9.push_back({5, 200, 100});
  std::vector<Drop> attack13 = pairs(4, 90, 50, 45, 50);
  attack13.push_back({4, 200, 100});
  std::vector<Drop> attack15;
  for (int i = 0; i < 8; ++i) attack15.push_back(ring(0, 50, 45 * i));
  attack15.push_back({2, 200, 100});

  const struct {
    int32_t attack;
    std::vector<Drop> drops;
  } cases[] = {
      {1, {}},        {2, {{3, 194, 240}, {5, 254, 240}}},
      {5, attack5},   {7, pairs(8, 45, 50, 22.5, 50)},
      {9, attack9},   {13, attack13},
      {15, attack15}, {17, pairs(8, 45, 50, 22.5, 50)},
      {18, {}},       {19, {}},
      {23, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "attack " << c.attack);
    start_story(1, 0);
    engage(c.attack);
    drop_items(*gs, boss(), c.attack);
    // The table places items alternately in its two halves: compare in a fixed order.
    std::vector<Drop> got, want = c.drops;
    for (const Item* it : items()) {
      got.push_back({it->kind, it->x, it->y});
      EXPECT_EQ(it->image, gs->assets.img_item[it->kind]);
      EXPECT_EQ(it->speed, -3);
      EXPECT_EQ(it->accel, 0.05);
      EXPECT_EQ(it->radius, 10);
      EXPECT_EQ(it->homing, 0);
    }
    // Ordered by kind, then x rounded to a millionth, then y, so x values within rounding of each
    // other sort the same way.
    const auto order = [](const Drop& a, const Drop& b) {
      const double ax = std::round(a.x * 1e6), bx = std::round(b.x * 1e6);
      return a.kind != b.kind ? a.kind < b.kind : ax != bx ? ax < bx : a.y < b.y;
    };
    std::sort(got.begin(), got.end(), order);
    std::sort(want.begin(), want.end(), order);
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].kind, want[i].kind) << "item " << i;
      EXPECT_NEAR(got[i].x, want[i].x, 1e-6) << "item " << i;
      EXPECT_NEAR(got[i].y, want[i].y, 1e-6) << "item " << i;
    }
  }
}

TEST_F(AttackFrameworkTest, ScatteredDropsFallInTheSquareAroundTheBoss) {
  // Attack 11: twenty kind-0 items, eight kind-1 items and one kind-2 item, in sorted order.
  std::vector<int32_t> attack11(20, 0);
  attack11.insert(attack11.end(), 8, 1);
  attack11.push_back(2);  // the large power item at the boss itself
  const struct {
    int32_t attack;
    std::vector<int32_t> kinds;  // sorted
  } cases[] = {{3, std::vector<int32_t>(50, 0)}, {11, attack11}};
  for (const auto& c : cases) {
    start_story(1, 0);
    engage(c.attack);
    drop_items(*gs, boss(), c.attack);
    std::vector<int32_t> kinds;
    for (const Item* it : items()) {
      kinds.push_back(it->kind);
      // Within 45 pixels of the boss at (200, 100) on both axes.
      EXPECT_GE(it->x, 155);
      EXPECT_LE(it->x, 245);
      EXPECT_GE(it->y, 55);
      EXPECT_LE(it->y, 145);
      EXPECT_EQ(it->x, std::trunc(it->x)) << "whole pixels from the boss's whole place";
    }
    std::sort(kinds.begin(), kinds.end());
    EXPECT_EQ(kinds, c.kinds);
  }
}

TEST_F(AttackFrameworkTest, AttackResetClearsOnlyThePerAttackState) {
  start_story(1, 0);
  engage(9);
  BossSlot& b = boss();
  attack_begin(b, 54, 54, 2850, 1, 60);
  // Each field below is set away from its reset value before attack_reset.
  b.timer_ticks = 77;
  b.second_frames = 12;
  b.move_state = 2;
  b.phase = 3;
  b.frame = 99;
  b.pose = 3;
  b.facing_left = 1;
  b.invulnerable = 1;
  b.bonus_frozen = 1;
  b.attempts = 4;
  b.captures = 2;
  b.move_speed = 1.5;
  b.move_angle = 30;
  b.banner_frames = 50;
  b.cutin_dark = 3;
  b.pattern_mark = 2;
  b.work[0] = 123;
  b.bonus = 4000;
  b.spell_secs = 8;
  b.result_shown = 1;
  b.capture_failed = 1;
  b.figure_on = 1;
  attack_reset(b);
  EXPECT_EQ(b.hp, 0);
  EXPECT_EQ(b.hp_max, 0);
  EXPECT_EQ(b.time_left, 0);
  EXPECT_EQ(b.attack_kind, 0);
  EXPECT_EQ(b.begun, 0);
  EXPECT_EQ(b.timer_ticks, 0);
  // The reset gives second_frames 60 and cutin_dark 128, and zero for the other per-attack fields.
  EXPECT_EQ(b.second_frames, 60);
  EXPECT_EQ(b.move_state, 0);
  EXPECT_EQ(b.phase, 0);
  EXPECT_EQ(b.frame, 0);
  EXPECT_EQ(b.pose, 0);
  EXPECT_EQ(b.facing_left, 0);
  EXPECT_EQ(b.invulnerable, 0);
  EXPECT_EQ(b.body_radius, 0);
  EXPECT_EQ(b.bonus_frozen, 0);
  EXPECT_EQ(b.attempts, 0);
  EXPECT_EQ(b.move_speed, 0);
  EXPECT_EQ(b.banner_frames, 0);
  EXPECT_EQ(b.cutin_dark, 128);
  EXPECT_EQ(b.pattern_mark, 0);
  // work, bonus, spell_secs, result_shown, capture_failed and figure_on keep their values through
  // the reset.
  EXPECT_EQ(b.work[0], 123);
  EXPECT_EQ(b.bonus, 4000);
  EXPECT_EQ(b.spell_secs, 8);
  EXPECT_EQ(b.result_shown, 1);
  EXPECT_EQ(b.capture_failed, 1);
  EXPECT_EQ(b.figure_on, 1);
}

TEST_F(AttackFrameworkTest, TheFirstPatternFrameAndTheCaptureTest) {
  start_story(1, 0);
  engage(18);
  boss().attack_kind = 2;
  // The cycle charge plays se_concentrate1, sets mark 1 and pose 1, and sets work[1]; a second
  // call with work[1] set does nothing.
  charge(*gs, boss(), kCycleCharge);
  EXPECT_EQ(played(), (std::vector<int>{se_concentrate1}));
  EXPECT_EQ(boss().pattern_mark, 1);
  EXPECT_EQ(boss().pose, 1);
  EXPECT_EQ(boss().work[1], 1);
  headless::clear_sound_events();
  charge(*gs, boss(), kCycleCharge);
  EXPECT_TRUE(played().empty());

  boss().attack_kind = 1;
  boss().work[1] = 0;
  boss().pose = 3;
  // The spell charge plays se_concentrate2 and sets mark 2, leaving pose at 3.
  charge(*gs, boss(), kSpellCharge);
  EXPECT_EQ(played(), (std::vector<int>{se_concentrate2}));
  EXPECT_EQ(boss().pattern_mark, 2);
  EXPECT_EQ(boss().pose, 3);

  // player_state 1 or 3, or an active bomb, fails the capture; state 0 with no bomb does not.
  const struct { int32_t player_state, bomb_active, failed; } cases[] = {{0, 0, 0}, {1, 0, 1}, {3, 0, 1}, {0, 1, 1}};
  for (const auto& c : cases) {
    boss().capture_failed = 0;
    gs->player_state = c.player_state;
    gs->bomb_active = c.bomb_active;
    capture_failure_test(*gs, boss());
    EXPECT_EQ(boss().capture_failed, c.failed);
  }
}

TEST_F(AttackFrameworkTest, BodyContact) {
  // Attack number 0 runs no script, so the boss stays where it is put.
  const struct {
    // A hit needs the offsets below 32 on both axes (32 misses, -31.9 and 31.9 hit) and also the
    // body: (20, 20) with a body radius of 10 misses. Invulnerability does not stop the contact.
    const char* name;
    int32_t attack;
    double dx, dy, body_radius;
    int32_t player_state, bomb_active, invulnerable;
    bool hit;
  } cases[] = {
      {"overlapping", 0, 10, 10, 54, 0, 0, 0, true},
      {"overlapping an invulnerable boss", 0, 0, 0, 54, 0, 0, 1, true},
      {"attack 21 has no body", 21, 0, 0, 54, 0, 0, 0, false},
      {"already hit", 0, 0, 0, 54, 3, 0, 0, false},
      {"blinking after a respawn", 0, 0, 0, 54, 1, 0, 0, false},
      {"bombing", 0, 0, 0, 54, 0, 1, 0, false},
      {"outside the box", 0, 32, 0, 54, 0, 0, 0, false},
      {"just inside the box", 0, -31.9, 31.9, 54, 0, 0, 0, true},
      {"inside the box, outside a small body", 0, 20, 20, 10, 0, 0, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    start_story(1, 0);
    engage(c.attack, 200 + c.dx, 300 + c.dy);
    gs->player_x = 200;
    gs->player_y = 300;
    boss().body_radius = c.body_radius;
    boss().invulnerable = c.invulnerable;
    gs->player_state = c.player_state;
    gs->bomb_active = c.bomb_active;
    attack_step(*gs, AttackParams{});
    // A hit sets player_state to 3 and plays se_miss; a player already at 3 counts as not hit.
    EXPECT_EQ(gs->player_state == 3 && c.player_state != 3, c.hit);
    EXPECT_EQ(plays(se_miss), c.hit ? 1 : 0);
  }
}

TEST_F(AttackFrameworkTest, AFinishedFightRunsNoScriptAndNoContact) {
  start_story(1, 0);
  engage(18, 200, 300);
  gs->player_x = 200;
  gs->player_y = 300;
  boss().body_radius = 54;
  boss().finished = 1;
  // With the fight finished, the step runs no script (begun stays 0) and no contact test.
  attack_step(*gs, AttackParams{});
  EXPECT_EQ(boss().begun, 0);
  EXPECT_EQ(gs->player_state, 0);
}

}  // namespace
