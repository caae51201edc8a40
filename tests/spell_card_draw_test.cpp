// A spell card's banner, name, bonus line, cut-in and result text, and the
// dialogue scene.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "render/dialogue.h"
#include "render/spell_card.h"
#include "render_fixture.h"

namespace {

// Fixture for the spell card draws: each test starts from the boss slot returned by boss_on_stage
// with a known name, so name calls can be picked out by their text.
class SpellCardDrawTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    // card points at the slot the fixture returns by reference; tests change its fields directly
    // and the draw functions read that same slot.
    card = &boss_on_stage(11, 1);
    // The name is matched by exact text in the tests below, so changing it means changing those
    // matches.
    card->spell_name = "テスト";
  }
  BossSlot* card = nullptr;
};

// Nothing but the draw runs between iterations, so each draw_spell_frame call moves the banner one
// step: it starts at (34, 433) at scale 3, reaches (282, 400) on frame 44, rests at (288, 400) for
// frames 45 to 59, rises from frame 62, and sits at (288, 43) at scale 1 from frame 110.
TEST_F(SpellCardDrawTest, TheBannerFliesInRisesAndSettlesAt288By43) {
  std::vector<std::pair<int, int>> path;
  std::vector<double> scales;
  for (int k = 0; k < 130; ++k) {
    // Exactly one call per frame may use the banner image; with_image drops every other call the
    // frame makes.
    const std::vector<Call> banner = with_image(calls_of([&] { draw_spell_frame(*gs, *card); }), gs->assets.img_spell_frame);
    ASSERT_EQ(banner.size(), 1u);
    // Positions are truncated to whole pixels, so the expected points are integers.
    path.emplace_back(static_cast<int>(banner[0].x), static_cast<int>(banner[0].y));
    scales.push_back(banner[0].scale);
  }
  EXPECT_EQ(path[0], std::make_pair(34, 433));
  EXPECT_DOUBLE_EQ(scales[0], 3);
  EXPECT_EQ(path[44], std::make_pair(282, 400));
  // Frames 60 and 61 are left unchecked between the rest and the rise.
  for (int k = 45; k < 60; ++k) EXPECT_EQ(path[k], std::make_pair(288, 400)) << k;
  for (int k = 62; k < 110; ++k) EXPECT_LT(path[k].second, path[k - 1].second) << "rising at " << k;
  // 358 pixels in 50 frames; the last step shows on the settled frame.
  EXPECT_EQ(path[109].second, static_cast<int>(400 - (358 - 7.16 * 0.08)));
  // Frame 109 expects int(400 - (358 - 0.5728)) = int(42.57) = 42, a pixel short of the settled 43
  // that every later frame shows at scale 1.
  for (int k = 110; k < 130; ++k) {
    EXPECT_EQ(path[k], std::make_pair(288, 43)) << k;
    EXPECT_DOUBLE_EQ(scales[k], 1);
  }
}

// The banner is drawn before the name on every frame, so the name's place, which rides with the
// banner, moves in step with it.
TEST_F(SpellCardDrawTest, TheNameGrowsInThenRidesUpWithTheBanner) {
  std::vector<Call> names;
  for (int k = 0; k < 115; ++k) {
    draw_spell_frame(*gs, *card);
    const std::vector<Call> calls = calls_of([&] { draw_spell_name(*gs, *card); });
    for (const Call& c : calls)
      if (c.text == "テスト") names.push_back(c);
  }
  // One name call per frame: a frame with none or with two fails here.
  ASSERT_EQ(names.size(), 115u);
  // The name starts in the default font at its size of 45 and alpha 128, is down to 30 by frame
  // 10, and from frame 20 is plain text at y 395; by frame 114 it sits at y 38, five pixels above
  // the settled banner.
  EXPECT_EQ(names[0].op, headless::Op::kDefaultText);
  EXPECT_DOUBLE_EQ(names[0].scale, 45) << "the default font's size";
  EXPECT_DOUBLE_EQ(names[10].scale, 30);
  EXPECT_EQ(names[0].blend_param, 128);
  EXPECT_EQ(names[20].op, headless::Op::kText);
  EXPECT_EQ(names[20].y, 395);
  EXPECT_EQ(names[114].y, 38);
  // Right-aligned: the name's right edge stays at x 416 whatever its width.
  EXPECT_EQ(names[114].x, 416 - font_default_width("テスト"));
}

TEST_F(SpellCardDrawTest, TheBonusLineShowsTheBonusOrFailedAndTheHistory) {
  // Each case gives the calls after the "History" label in draw order: two digit places at 356 and
  // 363, a slash at 370 and two places at 377 and 384, with a leading "0" below ten; a count over
  // 99 becomes one "99+" call, which in the last case pushes the slash to 377.
  const struct {
    int32_t failed, bonus, captures, attempts;
    std::vector<std::pair<int, std::string>> texts;  // x, text, after "History"
    // Only when set are the bonus digits checked; the failed case prints "Failed" in their place.
    bool bonus_digits;
  } cases[] = {
      {0, 11000000, 3, 7, {{356, "0"}, {363, "3"}, {370, "/"}, {377, "0"}, {384, "7"}}, true},
      {1, 11000000, 12, 45, {{363, "2"}, {356, "1"}, {370, "/"}, {384, "5"}, {377, "4"}}, false},
      {0, 9000000, 5, 100, {{356, "0"}, {363, "5"}, {370, "/"}, {377, "99+"}}, true},
      {0, 9000000, 100, 150, {{356, "99+"}, {377, "/"}, {384, "99+"}}, true},
  };
  for (const auto& c : cases) {
    card->capture_failed = c.failed;
    card->bonus = c.bonus;
    card->captures = c.captures;
    card->attempts = c.attempts;
    const std::vector<Call> calls = calls_of([&] { draw_spell_bonus_line(*gs, *card); });
    std::vector<std::pair<int, std::string>> history;
    bool after = false;
    for (const Call& t : calls) {
      // Every call of the bonus line, label and digits alike, is at y 57.
      EXPECT_EQ(t.y, 57);
      // The append comes before `after` is updated, so the "History" label itself is not recorded,
      // only what follows it.
      if (after) history.emplace_back(static_cast<int>(t.x), t.text);
      after = after || t.text == "History";
    }
    EXPECT_EQ(history, c.texts) << c.captures << "/" << c.attempts;
    const std::vector<Call> failed = with_text(calls, "Failed");
    // "Failed" appears once, at x 248, exactly when capture_failed is non-zero.
    EXPECT_EQ(failed.size(), c.failed ? 1u : 0u);
    if (c.failed) {
      EXPECT_EQ(failed[0].x, 248);
    }
    if (c.bonus_digits) {
      const std::string digits = std::to_string(c.bonus);
      for (size_t i = 0; i < digits.size(); ++i) {
        // The digits end at x 287, seven pixels apart: for 11000000's eight digits the first is at
        // 287 - 49 = 238.
        const int x = 287 - 7 * static_cast<int>(digits.size() - 1 - i);
        bool found = false;
        // Any call at that place with that digit will do; order is not checked here.
        for (const Call& t : calls) found = found || (t.x == x && t.text == std::string(1, digits[i]));
        EXPECT_TRUE(found) << "digit " << i << " of " << digits;
      }
    }
  }
}

TEST_F(SpellCardDrawTest, TheBannerLinesTurnHalfTransparentNearTheTopButNotTheResult) {
  // Setting both counters to 200 puts them past the intros timed in the tests above, so the banner
  // and the name are in their settled places.
  card->banner_frames = card->name_ticks = 200;
  card->result_shown = 1;
  // With the player near the top, the banner, name and bonus lines drop to alpha 128, while the
  // result line keeps no blending.
  gs->player_y = 50;
  const std::vector<Call> calls = frame();
  for (const Call& c : {with_image(calls, gs->assets.img_spell_frame)[0], with_text(calls, "テスト")[0],
                        with_text(calls, "Bonus")[0]})
    EXPECT_EQ(c.blend_param, 128);
  EXPECT_EQ(with_text(calls, "GET SPELL CARD BONUS!!")[0].blend, kBlendNone);
}

// Items pour over the result as a card ends: every line of it stands on a
// half-dark plate drawn before it.
TEST_F(SpellCardDrawTest, TheResultTextStandsOnDarkPlates) {
  card->result_shown = 1;
  const std::vector<Call> calls = calls_of([&] { draw_spell_result(*gs, *card); });
  std::vector<Call> plates;
  for (const Call& c : calls) {
    if (c.op == headless::Op::kBox) plates.push_back(c);
    if (c.op != headless::Op::kText) continue;
    // This runs at each text call, so any text drawn before the second plate fails.
    EXPECT_EQ(plates.size(), 2u) << c.text << " is drawn after both plates";
    const bool on_plate = std::any_of(plates.begin(), plates.end(), [&](const Call& p) {
      // Half-open on x; the text's top must be inside the plate and 14 pixels below its y must
      // still be above the plate's bottom.
      return p.x <= c.x && c.x < p.x2 && p.y <= c.y && c.y + 14 < p.y2;
    });
    EXPECT_TRUE(on_plate) << c.text;
  }
  ASSERT_EQ(plates.size(), 2u);
  for (const Call& p : plates) {
    EXPECT_EQ(p.colour, gfx_rgb(0, 0, 0));
    EXPECT_EQ(p.filled, 1);
    EXPECT_EQ(p.blend, kBlendAlpha);
    // Both plates are black, filled and alpha-blended at 160.
    EXPECT_EQ(p.blend_param, 160);
  }
}

// Two unpaused draws for the text checks, a paused one that does not count, then 117 more reach
// 119 counted draws with the result still up; the 120th clears the card.
TEST_F(SpellCardDrawTest, TheResultShowsForTwoSecondsThenClearsTheCard) {
  card->result_shown = 1;
  card->spell_secs = 42;
  card->spell_frames = 13;
  card->spell_ticks = 2533;
  card->real_secs = 45;
  card->real_frac = 7;
  card->bonus = 9876543;
  card->bonus_frames = 900;
  for (int32_t failed : {0, 1}) {
    card->capture_failed = failed;
    // texts keeps only the strings of the calls, in draw order; the seconds and the frames come as
    // separate calls, "42." and "13s".
    const std::vector<std::string> drawn = texts(calls_of([&] { draw_spell_result(*gs, *card); }));
    const std::vector<std::string> expected =
        failed ? std::vector<std::string>{"BONUS FAILED...", "撃破時間 42.", "13s", "実時間　 45.", "7s"}
               : std::vector<std::string>{"GET SPELL CARD BONUS!!", "9876543", "撃破時間 42.", "13s", "実時間　 45.", "7s"};
    EXPECT_EQ(drawn, expected);
  }
  gs->paused = 1;
  draw_spell_result(*gs, *card);
  // The two loop draws above count; the paused one does not.
  EXPECT_EQ(card->result_frames, 2) << "frozen frames do not count";
  gs->paused = 0;
  for (int i = 0; i < 117; ++i) draw_spell_result(*gs, *card);
  EXPECT_EQ(card->result_shown, 1);
  draw_spell_result(*gs, *card);
  EXPECT_EQ(card->result_shown, 0);
  EXPECT_EQ(card->capture_failed, 0);
  // The five timers are checked together through their sum.
  EXPECT_EQ(card->spell_secs + card->spell_frames + card->spell_ticks + card->real_secs + card->real_frac, 0);
  // A cleared card's bonus goes back to 11000000, not to zero.
  EXPECT_EQ(card->bonus, 11000000);
  EXPECT_EQ(card->bonus_frames, 0);
}

// The cut-in steps 14 pixels left and 4 brightness up per frame: frame 0 at x 402 with 131, frame
// 27 at x 24 with 239; frames 50 to 59 are paused and hold it still, so 161 moving frames become
// 171 draws.
TEST_F(SpellCardDrawTest, TheCutInCrossesTheFieldAndStopsWhilePaused) {
  std::vector<Call> portraits;
  // The 200 bound stops the loop if cutin_done never gets set.
  for (int k = 0; k < 200 && card->cutin_done == 0; ++k) {
    if (k == 50) gs->paused = 1;
    if (k == 60) gs->paused = 0;
    const std::vector<Call> faces = with_image(frame(), gs->assets.img_boss_face);
    ASSERT_EQ(faces.size(), 1u);
    portraits.push_back(faces[0]);
  }
  EXPECT_EQ(portraits.size(), 161u + 10u) << "161 frames, and 10 paused";
  EXPECT_EQ(portraits[0].x, 416 - 14);
  EXPECT_EQ(portraits[0].bright_r, 255 - 124);
  EXPECT_EQ(portraits[27].x, 416 - 14 * 28);
  EXPECT_EQ(portraits[27].bright_r, 255 - 16);
  EXPECT_EQ(portraits[55].x, portraits[50].x) << "paused";
  EXPECT_EQ(card->cutin_done, 1);
  // Once the cut-in is done the portrait is no longer drawn.
  EXPECT_TRUE(with_image(frame(), gs->assets.img_boss_face).empty()) << "no longer drawn";
}

// Fixture for the dialogue scene: talking on, both portraits at known places and the two plate
// images set.
class DialogueDrawTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    DialogueState& d = gs->dialogue;
    d.talking = 1;
    d.player_portrait_x = -140;
    d.player_portrait_y = 98;
    d.boss_portrait_x = 128;
    d.boss_portrait_y = 128;
    d.plate_images[0] = gs->assets.img_talk_frame;
    d.plate_images[1] = gs->assets.img_talk_frame2;
    d.plate_y = 244;
  }
};

// The card's alpha rises about 4 per frame from 0 (120 at 30, 236 at 59), holds 255 from 60 to
// 240, then falls 4 per frame: 255 - 4 × 30 = 135 at 270 and 255 - 4 × 59 = 19 at 299.
TEST_F(DialogueDrawTest, TheTitleCardFadesInStaysAndFadesOut) {
  gs->dialogue.show_title_card = 1;
  const struct {
    int32_t n, alpha;
  } curve[] = {{0, 0}, {30, 120}, {59, 236}, {60, 255}, {239, 255}, {240, 255}, {270, 135}, {299, 19}};
  std::vector<int> alphas;
  for (int n = 0; n < 300; ++n) {
    const std::vector<Call> card = with_image(calls_of([&] { draw_dialogue(*gs); }), gs->assets.img_talk_name);
    ASSERT_EQ(card.size(), 1u) << n;
    EXPECT_EQ(card[0].x, 32);
    EXPECT_EQ(card[0].y, 190);
    alphas.push_back(card[0].blend_param);
  }
  for (const auto& c : curve) EXPECT_EQ(alphas[c.n], c.alpha) << c.n;
  // 300 draws use up the card: the flag is cleared and the next draw leaves it out.
  EXPECT_EQ(gs->dialogue.show_title_card, 0);
  EXPECT_TRUE(with_image(calls_of([&] { draw_dialogue(*gs); }), gs->assets.img_talk_name).empty());

  gs->dialogue.dialogue_no = 1;
  gs->dialogue.show_title_card = 1;
  // Resetting the frame count restarts the card's timing, so only dialogue_no keeps it hidden.
  gs->title_card_frames = 0;
  EXPECT_TRUE(with_image(calls_of([&] { draw_dialogue(*gs); }), gs->assets.img_talk_name).empty())
      << "only before the fight";
}

// A dimmed player is moved 20 pixels left and down from (-140, 98), and a dimmed boss 20 right and
// down from (128, 128), both at brightness 128; with the player speaking and no boss dimming, the
// boss portrait is not drawn at all.
TEST_F(DialogueDrawTest, TheSpeakerStandsInFrontAndTheListenerIsDimmed) {
  DialogueState& d = gs->dialogue;
  gs->current_player_portrait = gs->assets.img_player_portrait[1];
  gs->current_boss_portrait = gs->assets.img_boss_portrait[2];
  d.line = 9999;  // past the script: keeps both portraits, one line of text
  const struct {
    int32_t boss_speaking, player_dimmed, boss_dimmed;
    double plate_x;
    int32_t mirrored;
    std::vector<std::tuple<int, int, int, int>> portraits;  // image, x, y, brightness
  } cases[] = {
      {1, 1, 0, 0, 1,
       {{gs->assets.img_player_portrait[1], -160, 118, 128}, {gs->assets.img_boss_portrait[2], 128, 128, 255}}},
      {0, 0, 1, 96, 0,
       {{gs->assets.img_player_portrait[1], -140, 98, 255}, {gs->assets.img_boss_portrait[2], 148, 148, 128}}},
      {0, 0, 0, 96, 0, {{gs->assets.img_player_portrait[1], -140, 98, 255}}},
  };
  for (const auto& c : cases) {
    d.boss_speaking = c.boss_speaking;
    d.show_player_dimmed = c.player_dimmed;
    d.show_boss_dimmed = c.boss_dimmed;
    d.plate_x = c.plate_x;
    d.plate_mirrored = c.mirrored;
    const std::vector<Call> calls = calls_of([&] { draw_dialogue(*gs); });
    // The portraits come first, then the plate, then one text call.
    ASSERT_EQ(calls.size(), c.portraits.size() + 2);
    for (size_t i = 0; i < c.portraits.size(); ++i) {
      const auto& [image, x, y, bright] = c.portraits[i];
      EXPECT_EQ(calls[i].image, image);
      EXPECT_EQ(calls[i].x, x);
      EXPECT_EQ(calls[i].y, y);
      EXPECT_EQ(calls[i].bright_r, bright);
    }
    const Call& plate = calls[c.portraits.size()];
    // plate_mirrored picks the mirrored draw op; plate_x passes through unchanged.
    EXPECT_EQ(plate.op, c.mirrored ? headless::Op::kDrawMirrored : headless::Op::kDraw);
    EXPECT_EQ(plate.x, c.plate_x);
    EXPECT_EQ(plate.y, 300);  // drawn under the side panel's counters
    const Call& text = calls.back();
    // The text sits 30 pixels inside the plate, at y 340, in colour 0.
    EXPECT_EQ(text.x, c.plate_x + 30);
    EXPECT_EQ(text.y, 340);
    EXPECT_EQ(text.colour, 0u);
  }
}

}  // namespace
