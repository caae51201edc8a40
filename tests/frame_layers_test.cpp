// The layers of a game frame, the freeze rule, the status lines and the
// side panel.
#include <algorithm>
#include <map>
#include <tuple>

#include "frontend/overlay_menus.h"
#include "render/draw_counters.h"
#include "render/overlay_menus.h"
#include "render/stage_frame.h"
#include "render_fixture.h"
#include "shooter/items.h"
#include "shooter/player.h"

namespace {

// Adds to the render fixture a way to name each recorded draw call by the layer it belongs to, so
// a whole frame can be checked against an expected back-to-front order.
class FrameTest : public RenderTest {
 protected:
  // Which layer a call belongs to, by the image or text it draws.
  std::string layer_of(const Call& c) const {
    const AssetSlots& a = gs->assets;
    // Any circle call counts as the flash.
    if (c.op == headless::Op::kCircle) return "flash";
    // Text is matched by its exact string, and only a few marker strings name a layer.
    if (c.op == headless::Op::kText) {
      if (c.text == "Hane no Ito") return "status";
      if (c.text == "GET SPELL CARD BONUS!!") return "result";
      if (c.text == "一時停止") return "pause menu";
      if (c.text == "満身創痍") return "game-over menu";
      if (c.text == "最大売上") return "hud";
      return "";  // other text belongs to the layer around it
    }
    // Keyed by asset handle. Two handles may name one layer, as both bomb pieces do, and the three
    // black images are told apart as bomb, fade in and fade out by their index.
    const std::map<int, std::string> images = {
        {a.img_spell_back[1], "background"}, {a.img_spell_string, "cut-in"}, {a.img_boss_face, "cut-in"},
        {a.img_bullet_d, "effects"},         {a.img_black[2], "bomb"},        {a.img_player_part[6], "bomb"},
        {a.img_seoi[0], "back figure"},      {a.img_magic_circle[0], "magic circle"},
        {a.img_charge, "charge ring"},       {a.img_life_circle, "life circle"},
        {a.img_player_part[0], "options"},   {a.img_player_part[4], "shots"},
        {a.img_item[2], "items"},            {a.img_bullet[1][3], "bullets"},
        {a.img_hitbox[0], "hitbox"},         {a.img_white, "status"},
        {a.img_spell_frame, "banner"},       {a.img_blue[0], "pause tint"},
        {a.img_ztower, "menu tower"},        {a.img_blue[1], "game-over tint"},
        {a.img_stg_frame, "screen frame"},   {a.img_enemy_marker, "marker"},
        {a.img_talk_frame, "dialogue"},      {a.img_black[0], "fade in"},
        {a.img_black[1], "fade out"},        {a.img_state[0], "leaving labels"},
    };
    // Every animation cell of the boss and of the player counts. The cell drawn on a given frame
    // doesn't matter, and these sprite cells are checked before the map.
    for (int cell : a.img_boss_sprite)
      if (c.image == cell) return "boss";
    for (int cell : a.img_player_sprite)
      if (c.image == cell) return "player";
    const auto it = images.find(c.image);
    // An image in none of the lists gives an empty name, like unknown text.
    return it == images.end() ? "" : it->second;
  }

  // The frame as the list of layers it drew, each named once per run of calls.
  std::vector<std::string> layers(const std::vector<Call>& calls) const {
    std::vector<std::string> out;
    for (const Call& c : calls) {
      const std::string layer = layer_of(c);
      // A call of the same layer as the last one named adds nothing, and unnamed calls are skipped
      // without ending a run. So background, unnamed, background gives one "background", while a
      // layer that comes back after another is listed again.
      if (!layer.empty() && (out.empty() || out.back() != layer)) out.push_back(layer);
    }
    return out;
  }

  // Everything that can be on screen at once: a spell card with its cut-in,
  // banner and last card's result, both overlays, a bomb and the flash.
  void fill_every_layer() {
    // These boss fields switch on the cut-in, back figure, banner and the last card's result
    // together.
    BossSlot& b = boss_on_stage(3, 1);
    b.figure_on = 1;
    b.figure_mode = 1;
    b.figure_ticks = 130;
    b.pattern_mark = 2;
    b.banner_frames = b.name_ticks = 120;
    b.spell_name = "名";
    b.result_shown = 1;
    gs->power = 4;
    gs->slow_mode = 1;
    gs->bomb_active = 1;
    gs->flash_active = 1;
    gs->flash_length = 120;
    // Encounter step 0 with the fade level at 0 makes the fade-in from black draw this frame.
    gs->encounter.step = 0;
    gs->fade_in_level = 0;
    // One effect, one shot, one item and one bullet, so each of those layers has a call to place.
    spawn_effect(*gs, 100, 100, 0, gs->assets.img_bullet_d, 0, 1);
    spawn_shot(*gs, gs->assets.img_player_part[4], 1, 200, 300, 8, 4.71238911, 0, 0, 8);
    spawn_item(*gs, gs->assets.img_item[2], kItemLargePower, 150, 200, 1, 90, 0, 10);
    spawn_bullet(*gs, 255, 255, 255, gs->assets.img_bullet[1][3], 1, 0, 0, 0, 0, 3, 250, 250, 1, 0, 90, 0, 10, 0, 0,
                 0, 3);
    // Both overlays at once, with the game-over page on restart, so each draws its own tint, menu
    // tower and menu text.
    gs->pause_overlay = 1;
    gs->game_over_overlay = 1;
    gs->overlay_menus.game_over_page = kPageRestart;
  }
};

TEST_F(FrameTest, EveryLayerInItsPlace) {
  fill_every_layer();
  // "bomb" appears twice, once under the figures and once over the bullets. "menu tower" appears
  // once per overlay.
  EXPECT_EQ(layers(frame()), (std::vector<std::string>{
                                 "background", "cut-in", "effects", "bomb", "back figure", "magic circle",
                                 "charge ring", "life circle", "boss", "player", "options", "shots", "items",
                                 "bullets", "bomb", "hitbox", "status", "banner", "result", "pause tint", "menu tower",
                                 "pause menu", "game-over tint", "menu tower", "screen frame", "marker", "hud",
                                 "flash", "fade in", "leaving labels", "fade out",
                             }));
}

// The flash disc at frames 0, 59, 60, 100 and 130 of its run: with reduced
// flashing at a quarter of its opacity, the same size and the same timing.
TEST_F(FrameTest, ReducedFlashingShowsTheFlashAtAQuarterOfItsOpacity) {
  boss_on_stage(1, 1);
  const struct {
    int32_t ticks;
    int normal_mode, normal_param, reduced_param;
  } cases[] = {{0, kBlendNone, 255, 63},
               {59, kBlendNone, 255, 63},
               {60, kBlendAlpha, 255, 63},
               {100, kBlendAlpha, 95, 23},
               {130, kBlendAlpha, 0, 0}};
  for (const auto& c : cases) {
    for (int32_t reduce : {0, 1}) {
      SCOPED_TRACE(testing::Message() << "flash frame " << c.ticks << " reduce " << reduce);
      gs->player_options.reduce_flashing = reduce;
      gs->flash_active = 1;
      // A length of 200 keeps every case inside the flash's run.
      gs->flash_length = 200;
      gs->flash_ticks = c.ticks;
      const std::vector<Call> calls = calls_of([&] { draw_screen_flash(*gs); });
      ASSERT_EQ(calls.size(), 1u);
      // The disc's size grows by 9 per frame in both modes, for example 900 at frame 100.
      EXPECT_EQ(calls[0].w, 9 * c.ticks);
      EXPECT_EQ(calls[0].blend, reduce ? kBlendAlpha : c.normal_mode);
      EXPECT_EQ(calls[0].blend_param, reduce ? c.reduced_param : c.normal_param);
      // Drawing the flash also advances its counter by one.
      EXPECT_EQ(gs->flash_ticks, c.ticks + 1);
    }
  }
}

TEST_F(FrameTest, TheDialogueComesAfterThePanelAndBeforeTheFades) {
  boss_on_stage(18, 0);
  gs->dialogue.talking = 1;
  gs->dialogue.plate_images[0] = gs->assets.img_talk_frame;
  // Step 300 brings the fade out, drawn after the dialogue.
  gs->encounter.step = 300;
  EXPECT_EQ(layers(frame()), (std::vector<std::string>{"magic circle", "boss", "player", "screen frame", "marker",
                                                        "hud", "dialogue", "fade out"}));
  gs->paused = 1;
  // A paused dialogue is hidden.
  EXPECT_TRUE(with_image(frame(), gs->assets.img_talk_frame).empty()) << "a paused dialogue is hidden";
}

// What lies under the frame is drawn only where the frame lets it show: the
// playfield, and for the backdrop also the frame's soft-edged mark; the frame
// and everything over it reach the whole screen.
TEST_F(FrameTest, TheLayersUnderTheFrameAreClippedToWhereItIsOpen) {
  auto clip_is = [](const Call& c, const ScreenRect& r) {
    // The clip is stored as x, y, width, height.
    return c.clip[0] == r.x && c.clip[1] == r.y && c.clip[2] == r.w && c.clip[3] == r.h;
  };
  // Both a normal attack and a spell card are checked, because the backdrop differs: the room
  // movie or the spell background.
  for (int card : {0, 1}) {
    SCOPED_TRACE(testing::Message() << "spell card " << card);
    fill_every_layer();
    gs->boss_slots[gs->active_slot].attack_kind = card;
    const std::vector<Call> calls = frame();
    // The first stage-frame piece divides what is drawn under the frame from what is drawn over
    // it.
    const auto first_frame = std::find_if(calls.begin(), calls.end(),
                                          [&](const Call& c) { return c.image == gs->assets.img_stg_frame; });
    ASSERT_NE(first_frame, calls.end());
    // The backdrop first in the mark, then every layer in the playfield.
    const auto playfield =
        std::find_if(calls.begin(), calls.end(), [&](const Call& c) { return clip_is(c, kPlayfield); });
    const int backdrop = card ? gs->assets.img_spell_back[1] : gs->assets.img_movie_room;
    auto backdrops = [&](auto from, auto to) {
      return std::count_if(from, to, [&](const Call& c) { return c.image == backdrop; });
    };
    // The backdrop is drawn twice, once in the mark and once in the playfield.
    EXPECT_EQ(backdrops(calls.begin(), playfield), 1);
    EXPECT_EQ(backdrops(playfield, first_frame), 1);
    for (auto c = calls.begin(); c != playfield; ++c) EXPECT_TRUE(clip_is(*c, kFrameMark)) << c->image;
    for (auto c = playfield; c != first_frame; ++c) EXPECT_TRUE(clip_is(*c, kPlayfield)) << layer_of(*c);
    // From the frame on, calls carry a clip width of 0 and so reach the whole screen.
    for (auto c = first_frame; c != calls.end(); ++c) EXPECT_EQ(c->clip[2], 0) << layer_of(*c);
  }
}

// Its opaque pieces and the blended mark cover every pixel outside the
// playfield once, each piece from the same place of the picture.
TEST_F(FrameTest, TheFramePiecesCoverAllButThePlayfieldOnce) {
  const std::vector<Call> calls = calls_of([&] { draw_stage_frame(*gs); });
  // One counter per screen pixel, raised by every piece that covers it.
  std::vector<int> cover(size_t{kScreenW} * kScreenH, 0);
  for (const Call& c : calls) {
    ASSERT_EQ(c.op, headless::Op::kDrawRegion);
    // Screen position equal to source position means each piece is cut from the same place of the
    // frame picture.
    EXPECT_EQ(c.x, c.x2);
    EXPECT_EQ(c.y, c.y2);
    // The mark is recognised by its exact rectangle.
    const bool mark = c.x == kFrameMark.x && c.y == kFrameMark.y && c.w == kFrameMark.w && c.h == kFrameMark.h;
    EXPECT_EQ(c.transparent, mark ? 1 : 0) << "only the mark is blended";
    EXPECT_EQ(c.blend, kBlendNone);
    for (int y = int(c.y); y < int(c.y + c.h); ++y)
      for (int x = int(c.x); x < int(c.x + c.w); ++x) ++cover[size_t(y) * kScreenW + x];
  }
  const ScreenRect p = kPlayfield;
  int wrong = 0;
  for (int y = 0; y < kScreenH; ++y)
    for (int x = 0; x < kScreenW; ++x) {
      const bool open = x >= p.x && x < p.x + p.w && y >= p.y && y < p.y + p.h;
      // Open pixels must be covered 0 times and all others exactly once, so a gap or an overlap
      // each count as wrong. Totalling them gives one failure line instead of one per pixel.
      wrong += cover[size_t(y) * kScreenW + x] != (open ? 0 : 1);
    }
  EXPECT_EQ(wrong, 0);
}

TEST_F(FrameTest, EveryLayerLeavesTheDefaultsBehind) {
  fill_every_layer();
  frame();
  // Only the probe call is left in the record.
  headless::clear_draw_calls();
  gfx_draw(0, 0, gs->assets.img_white, 1);
  const Call& after = headless::draw_calls().back();
  EXPECT_EQ(after.blend, kBlendNone);
  EXPECT_EQ(after.filter, 0);
  // The summed brightness checks the red, green and blue factors together against 3 × 255.
  EXPECT_EQ(after.bright_r + after.bright_g + after.bright_b, 3 * 255);
}

// Paused, the picture stands still but for the hit-box marker and the fades.
TEST_F(FrameTest, WhileFrozenSpritesKeepTheirFrameButTheMarkerAndFadesGoOn) {
  BossSlot& b = boss_on_stage(3, 1);
  gs->encounter.step = 0;
  gs->fade_in_level = 0;
  gs->player_lean = 1;
  gs->slow_mode = 1;
  Bullet* bullet = active_bullet(200, 200);
  bullet->spins = 1;
  bullet->spin_rate = 10;
  bullet->animated = 1;
  Item* item = spawn_item(*gs, gs->assets.img_item[0], kItemScore, 100, 100, 0, 90, 0, 10);
  spawn_effect(*gs, 100, 100, 0, gs->assets.img_bullet_d, 0, 0);
  // Twenty frames move the counters off their starting values, so a counter that stops can be told
  // apart from one that never ran.
  for (int i = 0; i < 20; ++i) frame();  // let the counters get going first

  // Both freeze causes, pause and game over, are checked one after the other.
  for (const auto& [paused, game_over] : {std::pair{1, 0}, {0, 1}}) {
    gs->paused = paused;
    gs->game_over = game_over;
    const DrawCounters before = *gs;
    const BossSlot boss_before = b;
    const Bullet bullet_before = *bullet;
    const double item_spin = item->spin;
    const int32_t fade = gs->fade_in_level;
    std::vector<Call> first = frame();
    for (int i = 0; i < 30; ++i) frame();
    const std::vector<Call> last = frame();

    EXPECT_EQ(gs->player_anim, before.player_anim);
    EXPECT_EQ(gs->spell_back_angle, before.spell_back_angle);
    EXPECT_EQ(gs->spell_back_scroll, before.spell_back_scroll);
    EXPECT_EQ(b.boss_anim_ticks, boss_before.boss_anim_ticks);
    EXPECT_EQ(b.halo_angle, boss_before.halo_angle);
    EXPECT_EQ(b.cutin_ticks, boss_before.cutin_ticks);
    EXPECT_EQ(bullet->spin_angle, bullet_before.spin_angle);
    EXPECT_EQ(bullet->anim_frame, bullet_before.anim_frame);
    EXPECT_EQ(item->spin, item_spin);
    EXPECT_EQ(gs->effect_count, 1) << "a vanish mark stands still";
    // The boss's animation counter maps to a cell by cycling 0, 1, 2, 1. For example, 7 % 4 is 3,
    // which gives cell 1.
    const int boss_cell = b.boss_anim % 4 == 3 ? 1 : b.boss_anim % 4;
    for (int image : {gs->assets.img_player_sprite[before.player_anim % 5], gs->assets.img_boss_sprite[boss_cell],
                      gs->assets.img_bullet_d}) {
      ASSERT_EQ(with_image(first, image).size(), 1u);
      EXPECT_EQ(with_image(last, image).size(), 1u) << "the same cell is still drawn";
    }
    // The vanish mark's source x staying put means it shows the same cell.
    EXPECT_EQ(with_image(last, gs->assets.img_bullet_d)[0].x2, with_image(first, gs->assets.img_bullet_d)[0].x2)
        << "the vanish mark keeps its cell";
    // Over the 32 frames drawn, the hit-box spin grows by more than 30, so it keeps turning.
    EXPECT_GT(gs->hitbox_spin, before.hitbox_spin + 30);
    // The fade-in keeps rising while frozen, by 8 per frame: 32 frames × 8 = 256.
    EXPECT_EQ(gs->fade_in_level, fade + 32 * 8);
    EXPECT_FALSE(headless::movie_playing(gs->assets.img_movie_room));
    // Both flags are cleared so the next pass starts with only its own cause.
    gs->paused = gs->game_over = 0;
  }
}

TEST_F(FrameTest, TheRoomMovieRunsPausesAndLoopsAtEightySeconds) {
  const int movie = gs->assets.img_movie_room;
  headless::set_movie_position(movie, 5000);
  // The movie found mid-way at the first frame is restarted from 0.
  frame();
  EXPECT_TRUE(headless::movie_playing(movie));
  EXPECT_EQ(mov_state(movie), 0) << "started from the beginning";
  headless::set_movie_position(movie, 79998);
  frame();
  // Just short of the loop point the position is left alone.
  EXPECT_EQ(mov_state(movie), 79998);
  headless::set_movie_position(movie, 79999);
  frame();
  // At 79999 it wraps back to 0.
  EXPECT_EQ(mov_state(movie), 0);
  gs->paused = 1;
  headless::set_movie_position(movie, 80500);
  const std::vector<Call> calls = frame();
  EXPECT_FALSE(headless::movie_playing(movie));
  // While paused the movie is stopped, keeps its position past the loop point, and is still drawn
  // opaque.
  EXPECT_EQ(mov_state(movie), 80500) << "no loop while paused";
  ASSERT_FALSE(with_image(calls, movie).empty());
  EXPECT_EQ(with_image(calls, movie)[0].transparent, 0);
}

TEST_F(FrameTest, StatusLinesTurnHalfTransparentWhileThePlayerIsAboveThem) {
  boss_on_stage(18, 2);
  // The boundary is at y 100. At 99.9 the bar, the seconds, the name and the stars are drawn at
  // alpha 128; at 100.0 they are drawn unblended at 255.
  for (const auto& [y, blend, param] : {std::tuple{99.9, kBlendAlpha, 128}, {100.0, kBlendNone, 255}}) {
    gs->player_y = y;
    const std::vector<Call> calls = frame();
    const std::vector<Call> bars = with_image(calls, gs->assets.img_white);
    ASSERT_EQ(bars.size(), 2u);
    for (const Call& c : {bars[0], with_text(calls, "30.")[0], with_text(calls, "Hane no Ito")[0],
                          with_text(calls, "★")[0]}) {
      EXPECT_EQ(c.blend, blend) << y;
      EXPECT_EQ(c.blend_param, param) << y;
    }
    EXPECT_EQ(with_text(calls, "最大売上")[0].blend, kBlendNone) << "the side panel stays opaque";
  }
}

TEST_F(FrameTest, TheHitPointBarShowsTheActiveSegment) {
  BossSlot& b = boss_on_stage(18, 2);
  // 250 leaves the first bar at 72 + 270.3 × 0.25, which is about 140.3, truncated to 140. The
  // card's bar stays at 32 + 47.7, truncated to 79.
  b.hp = 250;  // a quarter left
  std::vector<Call> bars = with_image(frame(), gs->assets.img_white);
  ASSERT_EQ(bars.size(), 2u);
  EXPECT_EQ(bars[0].x, 72);
  EXPECT_EQ(bars[0].x2, static_cast<int>(72.7 + 270.3 * 0.25));
  EXPECT_EQ(bars[0].y2 - bars[0].y, 2);
  EXPECT_EQ(bars[1].x2, static_cast<int>(32 + 47.7)) << "the card's share stays full";
  EXPECT_EQ(bars[1].bright_g, 53) << "red";

  // Style 2 draws a single bar, 32 + 318 × 0.25, which is 111.5, truncated to 111.
  b.gauge_style = 2;
  b.gauge_len2 = 318;
  bars = with_image(frame(), gs->assets.img_white);
  ASSERT_EQ(bars.size(), 1u);
  EXPECT_EQ(bars[0].x2, static_cast<int>(32 + 318 * 0.25));
}

TEST_F(FrameTest, TheTimerChangesColourAndHidesAtZeroHitPoints) {
  BossSlot& b = boss_on_stage(18, 2);
  // The fraction shows as its whole part, "42", in the same colour as the seconds.
  b.second_frames = 42.7;
  const struct {
    int32_t seconds;
    uint32_t colour;
  } cases[] = {{10, gfx_rgb(255, 255, 255)}, {9, gfx_rgb(255, 128, 128)}, {5, gfx_rgb(255, 128, 128)},
               {4, gfx_rgb(255, 77, 77)}};
  for (const auto& c : cases) {
    b.time_left = c.seconds;
    const std::vector<Call> calls = frame();
    const std::vector<Call> seconds = with_text(calls, std::to_string(c.seconds) + ".");
    ASSERT_EQ(seconds.size(), 1u);
    EXPECT_EQ(seconds[0].colour, c.colour);
    EXPECT_EQ(with_text(calls, "42")[0].colour, c.colour);
  }
  // At zero hit points the timer is not drawn.
  b.hp = 0;
  EXPECT_TRUE(with_text(frame(), "4.").empty());
}

TEST_F(FrameTest, HeartsAndStarsFollowLivesAndBombs) {
  for (int32_t n = 0; n <= 4; ++n) {
    gs->lives = n;
    gs->bombs = n;
    const std::vector<Call> calls = frame();
    const std::vector<Call> hearts = with_image(calls, gs->assets.img_frame_heart);
    const std::vector<Call> stars = with_image(calls, gs->assets.img_frame_star);
    // Hearts show lives minus one, never below zero. Stars show bombs, one each.
    ASSERT_EQ(hearts.size(), static_cast<size_t>(std::max(n - 1, 0))) << "lives " << n;
    ASSERT_EQ(stars.size(), static_cast<size_t>(n)) << "bombs " << n;
    // Each heart's width grows by 15 per heart and each star's by 16. For example, three bombs
    // give star widths 16, 32 and 48.
    for (size_t i = 0; i < hearts.size(); ++i) EXPECT_EQ(hearts[i].w, 15 * (i + 1));
    for (size_t i = 0; i < stars.size(); ++i) {
      EXPECT_EQ(stars[i].w, 16 * (i + 1));
      EXPECT_EQ(stars[i].x2, 1);
    }
  }
}

TEST_F(FrameTest, NumbersAreDrawnDigitByDigitFromTheRight) {
  const struct {
    int32_t score;
    std::vector<std::pair<int, std::string>> digits;  // x, digit
  } cases[] = {
      {0, {{610, "0"}}},
      {7, {{610, "7"}}},
      {1050, {{610, "0"}, {600, "5"}, {590, "0"}, {580, "1"}}},
  };
  for (const auto& c : cases) {
    gs->score = c.score;
    // Only y 105 at x 500 or more is collected, which keeps the high score's digits out.
    gs->hiscore = 99999999;  // its digits sit on another row
    std::vector<std::pair<int, std::string>> drawn;
    for (const Call& call : frame())
      if (call.op == headless::Op::kText && call.y == 105 && call.x >= 500) drawn.emplace_back(call.x, call.text);
    // Digits go from the right, starting at x 610 and stepping 10 to the left. 1050 gives 0 at
    // 610, 5 at 600, 0 at 590 and 1 at 580. Zero draws a single "0".
    EXPECT_EQ(drawn, c.digits) << c.score;
  }
}

TEST_F(FrameTest, ThePanelShowsDifficultyPowerAndPointValue) {
  gs->difficulty = 5;
  gs->power = 2.5;
  gs->point_value = 12340;
  const std::vector<Call> calls = frame();
  const std::vector<Call> label = with_text(calls, "Brutal");
  ASSERT_EQ(label.size(), 1u);
  EXPECT_EQ(label[0].x, 490);
  // Difficulty 5 is labelled in magenta with a red edge.
  EXPECT_EQ(label[0].colour, gfx_rgb(255, 0, 255));
  EXPECT_EQ(label[0].edge_colour, gfx_rgb(255, 0, 0));
  // Power is shown with two decimals, out of 4.00.
  EXPECT_EQ(with_text(calls, "2.50/4.00").size(), 1u);
  EXPECT_EQ(with_text(calls, "12340").size(), 1u);
}

TEST_F(FrameTest, APlayerWhoBlinksShowsFiveFramesOutOfTen) {
  for (int32_t state : {1, 2}) {
    gs->player_state = state;
    gs->blink_ticks = 0;
    int shown = 0;
    for (int i = 0; i < 20; ++i) {
      const std::vector<Call> calls = frame();
      // Over 20 frames, each of states 1 and 2 shows the player on 10 frames: five shown, five
      // hidden, per ten.
      for (int cell : gs->assets.img_player_sprite) shown += static_cast<int>(with_image(calls, cell).size());
    }
    EXPECT_EQ(shown, 10) << "state " << state;
  }
}

TEST_F(FrameTest, TheHitBoxMarkerTurnsOnlyInSlowMode) {
  gs->slow_mode = 1;
  // The first frame turns the markers once, so the second shows them at -1° and +1°, in radians,
  // turning opposite ways.
  frame();
  std::vector<Call> marks = with_image(frame(), gs->assets.img_hitbox[0]);
  ASSERT_EQ(marks.size(), 2u);
  EXPECT_NEAR(marks[0].angle, -1 * 0.017453293, 1e-9);
  EXPECT_NEAR(marks[1].angle, 1 * 0.017453293, 1e-9);
  gs->slow_mode = 0;
  EXPECT_TRUE(with_image(frame(), gs->assets.img_hitbox[0]).empty());
  // Leaving slow mode hides the markers and resets their spin to 0.
  EXPECT_EQ(gs->hitbox_spin, 0);
}

TEST_F(FrameTest, TheFlashGrowsFadesAndEndsWithTheGauge) {
  boss_on_stage(1, 1);
  gs->flash_active = 1;
  gs->flash_length = 120;
  gs->gauge_count = 50;
  int frames = 0;
  // The 200-frame cap stops the loop if the flash never ends.
  while (gs->flash_active == 1 && frames < 200) {
    const std::vector<Call> calls = frame();
    const auto disc = std::find_if(calls.begin(), calls.end(), [](const Call& c) { return c.op == headless::Op::kCircle; });
    ASSERT_NE(disc, calls.end());
    EXPECT_EQ(disc->w, 9 * frames);
    if (frames > 59) {
      // From frame 60 the opacity is 495 - 4 × frame, kept between 0 and 255. Frame 60 gives 255,
      // and frame 124 or later gives 0.
      EXPECT_EQ(disc->blend_param, std::clamp(495 - 4 * frames, 0, 255));
    } else {
      EXPECT_EQ(disc->blend, kBlendNone);
    }
    ++frames;
  }
  // A length of 120 draws frames 0 to 120, which is 121 frames. When it ends, the gauge count and
  // the flash counter are both cleared.
  EXPECT_EQ(frames, 121);
  EXPECT_EQ(gs->gauge_count, 0);
  EXPECT_EQ(gs->flash_ticks, 0);
}

TEST_F(FrameTest, SpellPracticeHasNoFadesAndNoStars) {
  boss_on_stage(5, 1);
  gs->boss_slots[1].spells_left = 5;
  gs->encounter.step = 0;
  gs->fade_in_level = 0;
  // In normal play, five spells left show five stars and the fade-in is drawn.
  EXPECT_EQ(with_text(frame(), "★").size(), 5u);
  EXPECT_FALSE(with_image(frame(), gs->assets.img_black[0]).empty());
  // Practice mode drops the stars, the fade in and, at step 300, the fade out.
  gs->practice_mode = 1;
  const std::vector<Call> calls = frame();
  EXPECT_TRUE(with_text(calls, "★").empty());
  EXPECT_TRUE(with_image(calls, gs->assets.img_black[0]).empty());
  gs->encounter.step = 300;
  EXPECT_TRUE(with_image(frame(), gs->assets.img_black[1]).empty());
}

}  // namespace
