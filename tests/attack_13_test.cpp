// Attack 13, the safe zone: the glide in with the zone tint laid once, the
// laugh panned by the choice, the ring columns of every choice, the timeline
// of a cycle and its wait for a clear field, and the card's end.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "boss/attack_params.h"
#include "boss/attack_table.h"
#include "boss/attacks/attacks.h"
#include "boss_fixture.h"
#include "render/effects.h"
#include "shooter/items.h"

namespace {

class Attack13Test : public BossTest {
 protected:
  void SetUp() override {
    BossTest::SetUp();
    engage(13, 224, 136);
  }

  // The card already in its pattern at `frame` with the given choice and
  // volley index, base angle 20.
  void in_pattern(int difficulty, int32_t frame, int32_t choice = 0, int32_t volley = 0) {
    gs->difficulty = difficulty;
    params = attack_params(13, difficulty, 0);
    boss().attack_kind = kSpellCard;
    boss().hp = boss().hp_max = 3000;
    boss().time_left = 70;
    boss().begun = 1;
    boss().phase = 1;
    boss().frame = frame;
    boss().work[0] = choice;
    boss().work[1] = 1;
    boss().work[2] = 0;
    boss().work[3] = volley;
    boss().work[4] = 20;
  }
  void step() { attack_13(*gs, boss(), params); }

  int effects_of_kind(int32_t kind, int32_t image) {
    int n = 0;
    for (int i = 0; i < gs->effect_table.size; ++i) {
      const Effect* e = gs->effect_table[i];
      n += e && e->kind == kind && e->image == image;
    }
    return n;
  }

  // Each ring of the field as (centre x, centre y, first angle mod 60),
  // whole numbers, sorted; a ring's six bullets start 10 pixels out.
  std::vector<std::tuple<int, int, int>> rings() {
    std::map<std::tuple<int, int, int>, int> counts;
    for (const Bullet* b : bullets()) {
      const int cx = static_cast<int>(std::lround(b->x - 10 * std::cos(b->angle)));
      const int cy = static_cast<int>(std::lround(b->y - 10 * std::sin(b->angle)));
      const int a = static_cast<int>(std::lround(std::fmod(b->angle / kRad + 720, 60))) % 60;
      counts[{cx, cy, a}] += 1;
    }
    std::vector<std::tuple<int, int, int>> out;
    for (const auto& [ring, n] : counts) {
      EXPECT_EQ(n, 6) << "six bullets a ring";
      out.push_back(ring);
    }
    return out;
  }

  AttackParams params;
};

TEST_F(Attack13Test, TheBossGlidesInAndTheZoneTintIsLaidOnce) {
  boss().x = 224;
  boss().y = -200;
  for (double& w : boss().work) w = 7;  // left over from an earlier attack
  gs->difficulty = 3;
  params = attack_params(13, 3, 0);
  step();
  EXPECT_EQ(boss().attack_kind, kSpellCard);
  EXPECT_EQ(boss().hp, 3000);
  EXPECT_EQ(boss().time_left, 70);
  EXPECT_EQ(plays(se_usc), 1);
  int calls = 1;
  while (boss().phase == 0 && calls < 300) {
    EXPECT_EQ(boss().invulnerable, 1);
    EXPECT_EQ(effects_of_kind(6, gs->assets.img_line), 0);
    step();
    ++calls;
  }
  EXPECT_EQ(calls, 181);
  EXPECT_EQ(boss().x, 224);
  EXPECT_EQ(boss().y, 136);
  EXPECT_EQ(boss().invulnerable, 0);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(boss().work[k], 0) << "work " << k;
  EXPECT_EQ(boss().work[4], std::trunc(boss().work[4]));
  EXPECT_GE(boss().work[4], 0);
  EXPECT_LE(boss().work[4], 360);
  EXPECT_EQ(effects_of_kind(6, gs->assets.img_line), 1);

  // A whole cycle and the next one's start lay no second tint.
  for (int i = 0; i < 520; ++i) step();
  EXPECT_EQ(effects_of_kind(6, gs->assets.img_line), 1);
}

// Sounds, marks, effects and signals of one cycle, frame by frame.
TEST_F(Attack13Test, TheTimelineOfACycle) {
  const struct {
    int difficulty;
    std::vector<int32_t> volleys;
  } cases[] = {
      {1, {360, 390, 420, 450, 480}},
      {2, {360, 375, 390, 405, 420, 435, 450, 465, 480}},
      {3, {360, 390, 420, 450, 480}},
      {4, {360, 375, 390, 405, 420, 435, 450, 465, 480}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty);
    start_run(0);
    engage(13, 224, 136);
    in_pattern(c.difficulty, 0, 0);
    boss().work[1] = 0;
    std::map<int32_t, std::vector<int>> sounds;
    std::vector<int32_t> marks, speakers_at, tinted, released;
    for (int32_t f = 0; f < 500; ++f) {
      headless::clear_sound_events();
      const int speakers = effects_of_kind(7, gs->assets.img_speaker);
      step();
      for (int s : played()) sounds[f].push_back(s);
      if (effects_of_kind(7, gs->assets.img_speaker) > speakers) speakers_at.push_back(f);
      if (f == 0 || f == 300) marks.push_back(boss().pattern_mark);
      if (gs->zone_choice != 0) tinted.push_back(f);
      if (gs->zone_release != 0) released.push_back(f);
    }
    std::map<int32_t, std::vector<int>> expected = {
        {0, {se_concentrate2}}, {180, {se_laugh_v1}}, {300, {se_concentrate1}}, {495, {se_syan}}};
    for (int32_t f : c.volleys) expected[f] = {se_protect};
    EXPECT_EQ(sounds, expected);
    EXPECT_EQ(marks, (std::vector<int32_t>{2, 1}));
    EXPECT_EQ(speakers_at, (std::vector<int32_t>{150}));
    ASSERT_FALSE(tinted.empty());
    EXPECT_EQ(tinted.front(), 360) << "the tint is painted from frame 360";
    EXPECT_EQ(released.front(), 495);
    EXPECT_EQ(boss().work[3], static_cast<double>(c.volleys.size()));
    EXPECT_EQ(gs->bullet_count, static_cast<int32_t>(c.volleys.size() * params.P[0]) * 2 * 6);
  }
}

// The laugh comes from the right for choice 0, the left for 1 and the middle
// for 2, only halfway out on Lunatic; the pan is set before it plays.
TEST_F(Attack13Test, TheLaughIsPannedByTheChoice) {
  const struct {
    int difficulty;
    std::vector<int> pans;  // by choice
  } cases[] = {
      {1, {10000, -10000}},
      {2, {10000, -10000}},
      {3, {10000, -10000, 0}},
      {4, {5000, -5000, 0}},
  };
  const int laugh = gs->assets.se[se_laugh_v1];
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty);
    std::set<int> seen;
    for (int tries = 0; tries < 200 && seen.size() < c.pans.size(); ++tries) {
      in_pattern(c.difficulty, 180, 9);
      headless::clear_sound_events();
      step();
      const int choice = static_cast<int>(boss().work[0]);
      ASSERT_GE(choice, 0);
      ASSERT_LT(choice, static_cast<int>(c.pans.size()));
      seen.insert(choice);
      const std::vector<headless::SoundEvent>& events = headless::sound_events();
      ASSERT_EQ(events.size(), 2u);
      EXPECT_EQ(events[0].op, headless::SoundOp::kPan);
      EXPECT_EQ(events[0].sound, laugh);
      EXPECT_EQ(events[0].value, c.pans[choice]) << "choice " << choice;
      EXPECT_EQ(events[1].op, headless::SoundOp::kPlay);
      EXPECT_EQ(events[1].sound, laugh);
    }
    EXPECT_EQ(seen.size(), c.pans.size()) << "every choice comes up";
  }
}

// The rings of one volley: a climbing row at the bottom and a descending row
// at the top, over the columns of the choice.
TEST_F(Attack13Test, TheColumnsOfEveryChoice) {
  using R = std::tuple<int, int, int>;
  struct Column {
    int xb, xt, angle;  // bottom and top ring, first angle mod 60
  };
  const struct {
    int difficulty;
    int32_t choice, volley;
    int bottom_y, top_y;
    std::vector<Column> columns;
  } cases[] = {
      // Easy, the left half: rows 100 in from the edges, angles 48 (i + 1) + 20.
      {1, 0, 1, 346, 134, {{50, 100, 8}, {150, 200, 56}}},
      // Normal, the right half: rows 50 further in per volley.
      {2, 1, 2, 346, 134, {{398, 348, 56}, {298, 248, 44}}},
      // Hard, the left two thirds and the right two thirds.
      {3, 0, 0, 446, 34, {{50, 80, 20}, {110, 140, 8}, {170, 200, 56}, {230, 260, 44}}},
      {3, 1, 3, 146, 334, {{398, 368, 44}, {338, 308, 32}, {278, 248, 20}, {218, 188, 8}}},
      // Lunatic, both outer thirds: two columns from each edge, angle step 55.
      {4, 2, 1, 396, 84, {{50, 80, 15}, {398, 368, 15}, {110, 140, 10}, {338, 308, 10}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty << " choice " << c.choice);
    start_run(0);
    engage(13, 224, 136);
    in_pattern(c.difficulty, 360, c.choice, c.volley);
    step();
    std::vector<R> expected;
    for (const Column& col : c.columns) {
      expected.emplace_back(col.xb, c.bottom_y, col.angle);
      expected.emplace_back(col.xt, c.top_y, col.angle);
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(rings(), expected);
    EXPECT_EQ(gs->zone_choice, c.choice + 1);
    EXPECT_EQ(boss().work[3], c.volley + 1);
  }
}

TEST_F(Attack13Test, WhatARingIsMadeOf) {
  in_pattern(1, 360);
  step();
  ASSERT_EQ(bullets().size(), 24u);
  for (const Bullet* b : bullets()) {
    EXPECT_EQ(b->images[0], gs->assets.img_bullet[8][5]);
    EXPECT_EQ(b->vanish_colour, 5);
    EXPECT_EQ(b->blend, 1);
    EXPECT_EQ(b->spins, 0);
    EXPECT_EQ(b->behaviour, 13);
    EXPECT_EQ(b->param, 0);
    EXPECT_EQ(b->speed, 0);
    EXPECT_EQ(b->speed_limit, 8);
    EXPECT_EQ(b->turn_limit, 0);
    EXPECT_EQ(b->phase_length, 15);
    EXPECT_EQ(b->turn_rate, 0);
    EXPECT_EQ(b->accel, 0.075);
    EXPECT_EQ(b->edge_mode, 0);
    EXPECT_EQ(b->hit_radius, 2.25);
  }
}

// From frame 500 the next cycle waits until fewer than 21 bullets are live;
// it then starts with the signals cleared, so the tint is gone until 360.
TEST_F(Attack13Test, ANewCycleWaitsForAClearField) {
  in_pattern(3, 499, 2, 5);
  gs->zone_choice = 3;
  gs->zone_release = 1;
  boss().move_state = 2;
  for (int i = 0; i < 21; ++i) active_bullet(100 + 10 * i, 300);
  step();
  step();
  EXPECT_EQ(boss().frame, 501) << "21 bullets still hold the cycle";
  EXPECT_EQ(gs->zone_release, 1);
  Bullet* one = bullets().front();
  one->x = 999;
  delete_bullet(*gs, one->id);
  sys_srand(3);
  const int32_t angle = sys_rand(360);
  sys_srand(3);
  step();
  EXPECT_EQ(boss().frame, 0);
  EXPECT_EQ(boss().work[0], 0);
  EXPECT_EQ(boss().work[1], 0);
  EXPECT_EQ(boss().work[2], 1);
  EXPECT_EQ(boss().work[3], 0);
  EXPECT_EQ(boss().work[4], angle);
  EXPECT_EQ(boss().move_state, 0);
  EXPECT_EQ(gs->zone_choice, 0);
  EXPECT_EQ(gs->zone_release, 0);
  headless::clear_sound_events();
  step();
  EXPECT_EQ(played(), (std::vector<int>{se_concentrate2})) << "each cycle charges anew";
}

TEST_F(Attack13Test, FrozenNothingMovesButABombStillFailsTheCard) {
  in_pattern(4, 360, 1);
  gs->paused = 1;
  gs->bomb_active = 1;
  step();
  EXPECT_EQ(boss().frame, 360);
  EXPECT_TRUE(bullets().empty());
  EXPECT_EQ(gs->zone_choice, 0);
  EXPECT_EQ(boss().capture_failed, 1);
}

// Beaten or out of time, the card is captured unless the player was hit; a
// story run drops its items, practice ends the run; either way the zone
// signals are cleared and the tint and speakers go with the card.
TEST_F(Attack13Test, TheEndOfTheCard) {
  const struct {
    const char* name;
    bool practice;
    int32_t hp, time_left;
    int items;  // besides the 24 cancelled bullets
  } cases[] = {
      {"story, beaten", false, 0, 30, 9},
      {"story, out of time", false, 900, 0, 9},
      {"practice, out of time", true, 900, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.practice) {
      start_practice(13, 2, 0);
    } else {
      start_story(2, 0);
    }
    engage(13, 224, 136);
    in_pattern(2, 360, 1);
    spawn_effect(*gs, 0, 0, 6, gs->assets.img_line, 0, 0);
    spawn_effect(*gs, 0, 0, 7, gs->assets.img_speaker, 0, 0);
    step();
    ASSERT_EQ(gs->bullet_count, 24);
    gs->zone_release = 1;
    boss().hp = c.hp;
    boss().time_left = c.time_left;
    headless::clear_sound_events();
    step();
    EXPECT_EQ(boss().attack_no, 12);
    EXPECT_EQ(plays(se_gscb), 1) << "captured";
    EXPECT_EQ(boss().finished, c.practice ? 1 : 0);
    EXPECT_EQ(gs->item_count, 24 + c.items);
    int by_kind[8] = {};
    for (Item* it : items()) by_kind[it->kind] += 1;
    if (!c.practice) {
      EXPECT_EQ(by_kind[0], 4);
      EXPECT_EQ(by_kind[1], 4);
      EXPECT_EQ(by_kind[4], 1);
    }
    EXPECT_EQ(gs->zone_choice, 0);
    EXPECT_EQ(gs->zone_release, 0);
    draw_effects(*gs);
    EXPECT_EQ(effects_of_kind(6, gs->assets.img_line), 0);
    EXPECT_EQ(effects_of_kind(7, gs->assets.img_speaker), 0);
  }
}

// Whole game frames of a practice run on every difficulty: the card runs out
// of time after its 70 seconds, or falls to the player's shots once its hit
// points are low.
TEST_F(Attack13Test, PlaysThroughOnEveryDifficulty) {
  for (int difficulty = 1; difficulty <= 4; ++difficulty) {
    for (bool beaten : {false, true}) {
      SCOPED_TRACE(testing::Message() << "difficulty " << difficulty << (beaten ? " beaten" : " timed out"));
      int cycles = 0;
      const PracticePlay play = play_practice(13, difficulty, beaten, 481, [&](int) {
        if (boss().phase == 1 && boss().frame == 1) cycles += 1;
      });
      EXPECT_EQ(boss().finished, 1);
      EXPECT_GT(play.most, 100u);
      if (beaten) {
        EXPECT_LT(play.frames, play.lowered_at + 120) << "the shots finish it off";
      } else {
        EXPECT_NEAR(play.frames, 70 * 60, 70);
        EXPECT_GE(cycles, 5) << "the field clears and the cycles go on";
      }
    }
  }
}

}  // namespace
