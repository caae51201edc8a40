// Bullets, items, effects, options, the bomb and the boss's decorations as
// they are drawn, and the drawing's two hands on the game: character B's
// beams and bomb strikes.
#include <cmath>
#include <tuple>
#include <vector>

#include "render/bomb.h"
#include "render/boss_decor.h"
#include "render/effects.h"
#include "render/objects.h"
#include "render/options.h"
#include "render_fixture.h"
#include "shooter/items.h"

namespace {

// Degrees to radians, π/180 to nine digits.
constexpr double kDeg = 0.017453293;

class SpritesDrawTest : public RenderTest {
 protected:
  // Records a failure unless there is exactly one call; with none it returns an empty Call, so the
  // caller can still read its fields.
  Call only(const std::vector<Call>& calls) {
    EXPECT_EQ(calls.size(), 1u);
    return calls.empty() ? Call{} : calls[0];
  }
  Call draw(Bullet& b) {
    return only(calls_of([&] { draw_bullet(*gs, b); }));
  }
};

TEST_F(SpritesDrawTest, BulletsPointAlongTheirMotionOrTheirSpin) {
  Bullet* b = active_bullet(100, 100, 3, 1, 30);
  // A moving bullet is drawn a quarter turn past its direction of 30 degrees.
  EXPECT_NEAR(draw(*b).angle, 30 * kDeg + 1.57079637, 1e-9) << "the top of the sprite leads";
  b->spins = 1;
  b->spin_rate = 10;
  // Two spinning draws differ by the spin_rate of 10 degrees; after them spin_angle is 20, and the
  // paused draw leaves it there.
  EXPECT_NEAR(draw(*b).angle, 90 * kDeg + 30 * kDeg, 1e-9);
  EXPECT_NEAR(draw(*b).angle, 100 * kDeg + 30 * kDeg, 1e-9);
  gs->paused = 1;
  draw(*b);
  EXPECT_EQ(b->spin_angle, 20) << "no spin while frozen";
}

TEST_F(SpritesDrawTest, BulletBlendFollowsPhaseBlendAndHarmlessness) {
  // Phase 1 draws additively whatever the blend; blend 1 gives alpha, halved to 128 when harmless,
  // blend 2 additive and blend 0 none.
  const struct {
    int32_t phase, blend, harmless;
    int mode, param;
  } cases[] = {{1, 0, 0, kBlendAdd, 255}, {0, 1, 0, kBlendAlpha, 255}, {0, 1, 1, kBlendAlpha, 128},
               {0, 2, 0, kBlendAdd, 255},  {0, 0, 0, kBlendNone, 255}};
  Bullet* b = active_bullet(100, 100);
  b->tint_r = 255;
  b->tint_g = 128.9;
  b->tint_b = 0;
  for (const auto& c : cases) {
    b->phase = c.phase;
    b->blend = c.blend;
    b->harmless = c.harmless;
    const Call call = draw(*b);
    EXPECT_EQ(call.blend, c.mode);
    EXPECT_EQ(call.blend_param, c.param);
    // The green tint of 128.9 reaches the call truncated to 128; filtering is on in every case.
    EXPECT_EQ(call.bright_g, 128);
    EXPECT_EQ(call.filter, 1);
  }
}

TEST_F(SpritesDrawTest, AppearingBulletsShrinkIntoTheirSize) {
  // Over a phase_length of 10, an unscaled appearing bullet goes 3, 2, 1 at timers 0, 5, 10; a
  // scaled one of 2.5 goes from 4.5 to 3 and takes 2.5 only once active.
  const struct {
    int32_t scaled;
    double scale, timer, expected;
  } cases[] = {
      {0, 0, 0, 3}, {0, 0, 5, 2}, {0, 0, 10, 1}, {1, 2.5, 0, 4.5}, {1, 2.5, 10, 3},
  };
  Bullet* b = active_bullet(100, 100);
  b->phase = 1;
  b->phase_length = 10;
  for (const auto& c : cases) {
    b->scaled = c.scaled;
    b->scale = c.scale;
    b->phase_timer = c.timer;
    EXPECT_DOUBLE_EQ(draw(*b).scale, c.expected);
  }
  b->phase = 0;
  EXPECT_DOUBLE_EQ(draw(*b).scale, 2.5) << "active, a scaled bullet takes its size";
}

// With reduced flashing an appearing bullet keeps its own size and blend at
// half opacity; an active one is drawn as always, and the bullet itself is
// left as it was.
TEST_F(SpritesDrawTest, ReducedFlashingDrawsAppearingBulletsWithoutTheBloom) {
  // In reduced-flashing rows an appearing bullet keeps blend 2 additive and uses alpha otherwise,
  // always at 128 and at 1 or its own 2.5; the phase 0 rows match the unreduced draw.
  const struct {
    int32_t reduce, phase, blend, scaled;
    int mode, param;
    double scale;
  } cases[] = {
      {0, 1, 1, 0, kBlendAdd, 255, 3},     {1, 1, 0, 0, kBlendAlpha, 128, 1}, {1, 1, 1, 0, kBlendAlpha, 128, 1},
      {1, 1, 2, 0, kBlendAdd, 128, 1},     {1, 1, 1, 1, kBlendAlpha, 128, 2.5}, {1, 0, 1, 0, kBlendAlpha, 255, 1},
      {1, 0, 2, 1, kBlendAdd, 255, 2.5},   {1, 0, 0, 0, kBlendNone, 255, 1},
  };
  Bullet* b = active_bullet(100, 100);
  b->phase_length = 10;
  b->scale = 2.5;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "reduce " << c.reduce << " phase " << c.phase << " blend " << c.blend);
    gs->player_options.reduce_flashing = c.reduce;
    b->phase = c.phase;
    b->blend = c.blend;
    b->scaled = c.scaled;
    const Call call = draw(*b);
    EXPECT_EQ(call.blend, c.mode);
    EXPECT_EQ(call.blend_param, c.param);
    EXPECT_DOUBLE_EQ(call.scale, c.scale);
    // The draw must not change the bullet's phase, timer or position.
    EXPECT_EQ(b->phase, c.phase);
    EXPECT_EQ(b->phase_timer, 0);
    EXPECT_EQ(b->x, 100);
  }
}

TEST_F(SpritesDrawTest, AnimatedBulletsCycleZeroOneTwoOne) {
  Bullet* b = active_bullet(100, 100);
  b->images[0] = gs->assets.img_bullet[22][0];
  b->images[1] = gs->assets.img_bullet[22][1];
  b->images[2] = gs->assets.img_bullet[22][2];
  b->animated = 1;
  std::vector<int> cells;
  // The subtraction gives 0, 1, 2 because the three handles of sheet 22 are consecutive; each cell
  // holds for four draws in the order 0, 1, 2, 1.
  for (int i = 0; i < 20; ++i) cells.push_back(draw(*b).image - b->images[0]);
  EXPECT_EQ(cells, (std::vector<int>{0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 1, 1, 1, 1, 0, 0, 0, 0}));
  b->pivot_draw = 1;
  const Call pivot = draw(*b);
  // A pivot bullet uses the rotated-pivot op and its first image.
  EXPECT_EQ(pivot.op, headless::Op::kDrawRotatedPivot);
  EXPECT_EQ(pivot.image, b->images[0]);
  EXPECT_EQ(pivot.x2, 7);
}

TEST_F(SpritesDrawTest, NewItemsTurnFourTimesUnlessTheyFlyToThePlayer) {
  Item* it = spawn_item(*gs, gs->assets.img_item[1], kItemSmallPower, 100, 100, 1, 90, 0, 10);
  std::vector<double> spins;
  for (int i = 0; i < 50; ++i) {
    const Call c = only(calls_of([&] { draw_item(*gs, *it); }));
    EXPECT_EQ(c.blend, kBlendAlpha);
    spins.push_back(c.angle);
  }
  // A new item turns 32 degrees per draw, so 45 draws make 45 × 32 = 1440, four turns, after which
  // the angle stays put.
  EXPECT_NEAR(spins[1] - spins[0], 32 * kDeg, 1e-9);
  EXPECT_EQ(it->spin, 1440) << "45 drawings make four turns";
  EXPECT_DOUBLE_EQ(spins[49], spins[48]);

  Item* homing = spawn_item_homing(*gs, gs->assets.img_item[7], kItemSmallScore, 100, 100, -3, 90, 0.05, 10);
  const Call c = only(calls_of([&] { draw_item(*gs, *homing); }));
  // A homing item is drawn additively at its own angle, and its spin counts as already done.
  EXPECT_EQ(c.blend, kBlendAdd);
  EXPECT_NEAR(c.angle, homing->angle * kDeg, 1e-12);
  EXPECT_EQ(homing->spin, 1440);
}

TEST_F(SpritesDrawTest, EffectsAnimateAndAreFreedWhenDone) {
  // Each kind lives for a set number of drawings; the loop stops at 100 so a kind that never ends
  // fails instead of hanging.
  const struct {
    int32_t kind;
    int frames;  // drawings until freed
  } cases[] = {{0, 24}, {1, 11}, {2, 61}, {9, 60}};
  for (const auto& c : cases) {
    spawn_effect(*gs, 200, 200, c.kind, gs->assets.img_shot_effect, 0, 2);
    int frames = 0;
    while (gs->effect_count > 0 && frames < 100) {
      draw_effects(*gs);
      ++frames;
    }
    EXPECT_EQ(frames, c.frames) << "kind " << c.kind;
    // next_live returning the table's size means no live slot is left.
    EXPECT_EQ(gs->effect_table.next_live(0), gs->effect_table.size);
  }
}

TEST_F(SpritesDrawTest, AVanishMarkStepsThroughItsSheetRow) {
  // A mark at x 200 is drawn at 184, 16 pixels left, and steps one 32-pixel column of its row
  // every three draws: eight columns in 24 draws.
  Effect* e = spawn_effect(*gs, 200, 100, 0, gs->assets.img_bullet_d, 0, 3);
  std::vector<int> columns;
  for (int i = 0; i < 24; ++i) {
    const Call c = only(calls_of([&] { draw_effects(*gs); }));
    EXPECT_EQ(c.y2, 96) << "row of colour 3";
    EXPECT_EQ(c.x, 184);
    EXPECT_EQ(c.blend_param, 192);
    columns.push_back(static_cast<int>(c.x2) / 32);
    if (i == 5) {
      gs->paused = 1;
      // A paused draw of the mark keeps ticks at 6, the count of the six draws so far.
      draw_effect(*gs, *e);
      EXPECT_EQ(e->ticks, 6) << "a frozen mark stands still";
      gs->paused = 0;
    }
  }
  EXPECT_EQ(columns, (std::vector<int>{0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6, 7, 7, 7}));
}

TEST_F(SpritesDrawTest, CharacterAOptionsByPower) {
  // Below power 2 no options; from 2, two at ±64 (±32 slow) and 24 below; from 4, two more at ±32
  // (±16 slow) and 24 above; right ones turn by +option_spin, left by -option_spin.
  const struct {
    double power;
    int32_t slow;
    std::vector<std::pair<int, int>> places;  // dx, dy
  } cases[] = {
      {1.99, 0, {}},
      {2.0, 0, {{64, 24}, {-64, 24}}},
      {3.99, 1, {{32, 24}, {-32, 24}}},
      {4.0, 0, {{64, 24}, {-64, 24}, {32, -24}, {-32, -24}}},
      {4.0, 1, {{32, 24}, {-32, 24}, {16, -24}, {-16, -24}}},
  };
  for (const auto& c : cases) {
    gs->power = c.power;
    gs->slow_mode = c.slow;
    gs->option_spin = 0.5;
    const std::vector<Call> calls = calls_of([&] { draw_options(*gs); });
    ASSERT_EQ(calls.size(), c.places.size()) << c.power;
    for (size_t i = 0; i < calls.size(); ++i) {
      EXPECT_EQ(calls[i].x - gs->player_x, c.places[i].first);
      EXPECT_EQ(calls[i].y - gs->player_y, c.places[i].second);
      EXPECT_DOUBLE_EQ(calls[i].angle, c.places[i].first > 0 ? 0.5 : -0.5);
    }
    // option_spin moves on by 0.25 per draw only with four options.
    EXPECT_EQ(gs->option_spin, c.power >= 4 ? 0.75 : 0.5) << "only four options turn";
  }
}

// Runs as the character begin_run(1) selects, against a boss of 600 hit points.
class CharacterBTest : public SpritesDrawTest {
 protected:
  void SetUp() override {
    SpritesDrawTest::SetUp();
    begin_run(1);
    boss = &boss_on_stage(18, 2);
    boss->hp = boss->hp_max = 600;
  }
  BossSlot* boss = nullptr;
};

// draw_options itself deals the beams' damage, so ten draws stand for ten frames; hit points are
// reset before each case.
TEST_F(CharacterBTest, BeamsHitTheBossEveryOtherFrame) {
  const struct {
    double power, player_x;
    int32_t invulnerable;
    int32_t damage;  // over ten frames
  } cases[] = {
      {2.99, 224, 0, 0},   // no beams below power 3
      {3.0, 224, 0, 10},   // two beams, five even frames
      {4.0, 210, 0, 20},   // four beams
      {4.0, 224, 0, 15},   // the outer right beam ends on the edge of the boss's box
      {4.0, 300, 0, 5},    // only the outer left beam reaches
      {4.0, 224, 1, 0},
  };
  for (const auto& c : cases) {
    boss->hp = 600;
    boss->invulnerable = c.invulnerable;
    gs->power = c.power;
    gs->player_x = c.player_x;
    gs->option_spin = 0;
    for (int i = 0; i < 10; ++i) draw_options(*gs);
    EXPECT_EQ(600 - boss->hp, c.damage) << c.power << " at " << c.player_x;
  }
  gs->paused = 1;
  boss->invulnerable = 0;
  draw_options(*gs);
  draw_options(*gs);
  EXPECT_EQ(600 - boss->hp, 0) << "no damage while frozen";
}

TEST_F(CharacterBTest, InSlowModeTheBeamsStayWhereSlowModeBegan) {
  gs->power = 3;
  draw_options(*gs);
  gs->slow_mode = 1;
  // The player moves 50 pixels after slow mode begins, yet the beams keep option_x at 224.
  gs->player_x += 50;
  const std::vector<Call> calls = calls_of([&] { draw_options(*gs); });
  EXPECT_EQ(calls[0].x, 224 + 24);
  EXPECT_EQ(gs->option_x, 224);
  // Each beam: two 256-pixel strips and the growing piece above its base.
  const std::vector<Call> strips = with_image(calls, gs->assets.img_player_part[0]);
  // Two beams of three calls each; the third is a region draw 10 pixels high.
  ASSERT_EQ(strips.size(), 6u);
  EXPECT_EQ(strips[0].x, 224 + 16);
  EXPECT_EQ(strips[0].y, static_cast<int>(gs->player_y - 286 - 10));
  EXPECT_EQ(strips[2].op, headless::Op::kDrawRegion);
  EXPECT_EQ(strips[2].h, 10);
  EXPECT_EQ(strips[0].blend, kBlendAdd);
}

TEST_F(CharacterBTest, BombStrikesDamageTheBossOrShieldItDuringACard) {
  // Attack kind 2 loses 180 hit points a strike; kind 1 loses none and is made invulnerable.
  for (int32_t kind : {2, 1}) {
    boss->attack_kind = kind;
    boss->hp = 5000;
    boss->invulnerable = 0;
    gs->bomb_active = 1;
    gs->bomb_draw_ticks = 80;
    gs->bomb_ticks = 120;
    gs->strike_ticks = gs->strike_on = gs->strike_scale_ticks = 0;
    int strikes = 0;
    for (int i = 0; i < 40; ++i) {
      const double before = gs->strike_on;
      draw_bomb(*gs);
      // A strike counts when strike_on goes up during a draw.
      strikes += gs->strike_on > before;
    }
    EXPECT_EQ(strikes, 3) << "one strike every 19 frames or so: at 0, 19 and 38";
    if (kind == 2) {
      EXPECT_EQ(boss->hp, 5000 - 3 * 180);
      EXPECT_EQ(boss->invulnerable, 0);
    } else {
      EXPECT_EQ(boss->hp, 5000);
      EXPECT_EQ(boss->invulnerable, 1);
    }
  }
}

// Piece counts: 2 on frame 0 (the new piece and its place), 1 on frame 1, 2 again on frame 11, and
// 8 by frame 79.
TEST_F(CharacterBTest, TheBombRingAssemblesPieceByPiece) {
  gs->bomb_active = 1;
  std::vector<size_t> pieces;
  for (int n = 0; n < 80; n += 1) {
    const std::vector<Call> calls = calls_of([&] { draw_bomb(*gs); });
    pieces.push_back(with_image(calls, gs->assets.img_player_part[4]).size());
  }
  EXPECT_EQ(pieces[0], 2u) << "the new piece and its place";
  EXPECT_EQ(pieces[1], 1u);
  EXPECT_EQ(pieces[11], 2u);
  EXPECT_EQ(pieces[79], 8u);
}

// The default fixture run, without CharacterBTest's begin_run(1): the picture moves 5 pixels left
// and 1 down per frame from (608, 69), at scale 2.
TEST_F(SpritesDrawTest, CharacterABombCrossesFromRightToLeft) {
  gs->bomb_active = 1;
  for (int n = 0; n < 3; ++n) {
    const std::vector<Call> picture = with_image(frame(), gs->assets.img_player_part[6]);
    ASSERT_EQ(picture.size(), 1u);
    EXPECT_EQ(picture[0].x, 608 - 5 * n);
    EXPECT_EQ(picture[0].y, n + 69);
    EXPECT_EQ(picture[0].scale, 2);
  }
}

TEST_F(SpritesDrawTest, TheMagicCircleGrowsEvenWhileFrozenThenBreathes) {
  BossSlot& b = boss_on_stage(18, 2);
  gs->paused = 1;
  // Paused, 29 draws are not enough to finish growing; the 30th sets halo_grown but has not turned
  // it.
  for (int i = 0; i < 29; ++i) draw_magic_circle(*gs);
  EXPECT_EQ(b.halo_grown, 0);
  draw_magic_circle(*gs);
  EXPECT_EQ(b.halo_grown, 1);
  EXPECT_EQ(b.halo_angle, 0) << "but it does not turn";
  gs->paused = 0;
  for (int i = 0; i < 30; ++i) draw_magic_circle(*gs);
  // Thirty unpaused draws turn it 5 degrees each to -150 and set its scale to 0.9 + 0.1 sin(29 × 3
  // degrees).
  EXPECT_NEAR(b.halo_scale, 0.9 + 0.1 * std::sin(29 * 0.05235987756666667), 1e-12);
  EXPECT_EQ(b.halo_angle, -150);
}

TEST_F(SpritesDrawTest, TheChargeRingShrinksOntoTheBoss) {
  BossSlot& b = boss_on_stage(18, 2);
  // Mode 1 shrinks 0.05 per draw over 30 draws and mode 2 0.025 over 60, both from 1.5 to 0, when
  // pattern_mark returns to 0.
  for (const auto& [mode, frames, step] : {std::tuple{1, 30, 0.05}, {2, 60, 0.025}}) {
    b.pattern_mark = mode;
    int drawn = 0;
    while (b.pattern_mark != 0 && drawn < 100) {
      const Call c = only(with_image(calls_of([&] { draw_charge_ring(*gs); }), gs->assets.img_charge));
      EXPECT_DOUBLE_EQ(c.scale, 1.5 - step * drawn);
      EXPECT_EQ(c.blend_param, 192);
      ++drawn;
    }
    EXPECT_EQ(drawn, frames);
    EXPECT_EQ(b.pattern_mark_frames, 0);
  }
}

TEST_F(SpritesDrawTest, TheLifeCircleShrinksWithTheHitPoints) {
  BossSlot& b = boss_on_stage(11, 1);
  b.hp = 250;
  const Call c = only(calls_of([&] { draw_life_circle(*gs); }));
  // At 250 hit points the circle is at scale 1.25 and alpha 64.
  EXPECT_DOUBLE_EQ(c.scale, 1.25);
  EXPECT_EQ(c.blend_param, 64);
}

TEST_F(SpritesDrawTest, TheBackFigureWipesInWithASwish) {
  BossSlot& b = boss_on_stage(10, 2);
  b.figure_on = 1;
  b.figure_mode = 1;
  const int middle = gs->assets.img_seoi[0];
  int swishes = 0;
  for (int k = 0; k <= 160; ++k) {
    // Sound events are cleared each draw, so plays counts only that draw's, and the swish sounds
    // once in all 161.
    headless::clear_sound_events();
    const std::vector<Call> calls = calls_of([&] { draw_back_figure(*gs); });
    swishes += plays(se_syan);
    if (k == 60) {
      const Call wipe = only(calls);
      EXPECT_EQ(wipe.op, headless::Op::kDrawRegion);
      EXPECT_EQ(wipe.w, 120);
      // At draw 60 the wipe is a region 120 wide at (96, -136).
      EXPECT_EQ(wipe.x, 224 - 128);
      EXPECT_EQ(wipe.y, 120 - 256);
    }
    if (k == 130) {
      ASSERT_EQ(with_image(calls, middle).size(), 2u) << "in place, and its ghost popping";
      // The ghost's alpha is min(255, 912 - 6k): 912 - 780 = 132 at draw 130.
      EXPECT_EQ(calls[1].blend_param, 912 - 6 * 130 > 255 ? 255 : 912 - 6 * 130);
    }
    if (k == 160) {
      EXPECT_EQ(calls.size(), 1u);
    }
  }
  EXPECT_EQ(swishes, 1);
}

}  // namespace
