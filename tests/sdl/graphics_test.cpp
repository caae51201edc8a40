// Drawing on the software renderer, checked through the screenshot.
#include <SDL.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fixtures.h"
#include "platform/platform.h"
#include "platform/sdl/backend.h"

using fixtures::Rgb;

namespace {

constexpr uint32_t kOpaque = 0xFF000000u;

// Eight 10 x 10 cells, 4 across and 2 down, each one solid colour with a
// 2 x 2 white mark in its top-left corner.
uint32_t cell_colour(int index) {
  static const uint32_t colours[] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00,
                                     0xFF00FF, 0x00FFFF, 0x800000, 0x008000};
  return colours[index];
}
uint32_t sheet_pixel(int x, int y) {
  if (x % 10 < 2 && y % 10 < 2) return kOpaque | 0xFFFFFF;
  return kOpaque | cell_colour((y / 10) * 4 + x / 10);
}
Rgb rgb_of(uint32_t c) { return Rgb{int(c >> 16) & 0xFF, int(c >> 8) & 0xFF, int(c) & 0xFF}; }

class Graphics : public fixtures::Backend {
 protected:
  void make_assets() override {
    fixtures::write_file("GameData/img/sheet.png", fixtures::png_bytes(40, 20, sheet_pixel));
    // Left half red at half alpha, right half grey opaque.
    fixtures::write_file("GameData/img/half.png", fixtures::png_bytes(20, 10, [](int x, int) {
                           return x < 10 ? 0x80FF0000u : 0xFF808080u;
                         }));
    fixtures::write_file("GameData/img/black_see_through.png",
                         fixtures::png_bytes(10, 10, [](int, int) { return 0x80000000u; }));
    // A gentle ramp: red across, green down.
    fixtures::write_file("GameData/img/ramp.png", fixtures::png_bytes(60, 40, [](int x, int y) {
                           return kOpaque | uint32_t(40 + 2 * x) << 16 | uint32_t(60 + 3 * y) << 8 | 90u;
                         }));
    fixtures::write_file("GameData/img/grey.png",
                         fixtures::png_bytes(10, 10, [](int, int) { return 0xFF808080u; }));
    fixtures::write_file("GameData/img/grey100.png",
                         fixtures::png_bytes(10, 10, [](int, int) { return 0xFF646464u; }));
    fixtures::write_file("GameData/img/bad.png",
                         fixtures::Bytes{'n', 'o', 't', ' ', 'p', 'n', 'g'});
    // Too large to share an atlas page: left half green, right half magenta.
    fixtures::Bytes big =
        fixtures::png_bytes(1100, 340, [](int x, int) { return x < 550 ? 0xFF00FF00u : 0xFFFF00FFu; });
    fixtures::write_file("GameData/img/big.png", big);
    // The same with its compressed pixels scrambled: the header is sound.
    const auto idat = std::search(big.begin(), big.end(), std::begin("IDAT"), std::end("IDAT") - 1);
    std::fill(idat + 8, idat + 40, uint8_t{0x5A});
    fixtures::write_file("GameData/img/big_damaged.png", big);
  }
};

TEST_F(Graphics, FailedLoadsGiveMinusOneAndUsingThemDoesNothing) {
  EXPECT_EQ(gfx_load_image("GameData/img/missing.png"), -1);
  EXPECT_EQ(gfx_load_image("GameData/img/bad.png"), -1);
  EXPECT_EQ(gfx_load_image("gamedata/img/sheet.png"), -1) << "paths are case-sensitive";
  int cells[3] = {7, 7, 7};
  EXPECT_EQ(gfx_load_image_grid("GameData/img/missing.png", 3, 3, 1, 10, 10, cells), -1);
  EXPECT_EQ(cells[0], -1);
  EXPECT_EQ(cells[2], -1);
  EXPECT_EQ(gfx_load_image_grid("GameData/img/sheet.png", 3, 3, 1, 50, 10, cells), -1)
      << "cells larger than the sheet";
  EXPECT_EQ(gfx_sub_image(0, 0, 10, 10, -1), -1);
  const int sheet = gfx_load_image("GameData/img/sheet.png");
  EXPECT_EQ(gfx_sub_image(35, 0, 10, 10, sheet), -1) << "outside the image";

  int w = 5, h = 5;
  for (int bad : {-1, 0, 9999}) {
    EXPECT_EQ(gfx_image_size(bad, &w, &h), -1);
    gfx_draw(0, 0, bad, 1);
    gfx_draw_mirrored(0, 0, bad, 1);
    gfx_draw_stretched(0, 0, 640, 480, bad, 1);
    gfx_draw_rotated(320, 240, 2.0, 1.0, bad, 1, 1);
    gfx_draw_rotated_pivot(320, 240, 1, 1, 2.0, 1.0, bad, 1, 1);
    gfx_draw_region(0, 0, 0, 0, 5, 5, bad, 1, 0);
    gfx_free_image(bad);
    mov_play(bad, 1, 0);
    mov_seek(bad, 100);
    EXPECT_EQ(mov_state(bad), -1);
  }
  const fixtures::Picture shot = fixtures::present_and_capture();
  ASSERT_EQ(shot.w, kScreenW);
  EXPECT_TRUE(near_rgb(shot.at(320, 240), Rgb{0, 0, 0}, 0));
}

TEST_F(Graphics, GridCellsAreTheRightRectanglesRowMajor) {
  int cells[8];
  ASSERT_EQ(gfx_load_image_grid("GameData/img/sheet.png", 8, 4, 2, 10, 10, cells), 0);
  for (int i = 0; i < 8; ++i) {
    int w = 0, h = 0;
    ASSERT_EQ(gfx_image_size(cells[i], &w, &h), 0);
    EXPECT_EQ(w, 10);
    EXPECT_EQ(h, 10);
    gfx_draw(100 + i * 20, 100, cells[i], 1);
  }
  const fixtures::Picture shot = fixtures::present_and_capture();
  for (int i = 0; i < 8; ++i) {
    const int x = 100 + i * 20;
    EXPECT_TRUE(near_rgb(shot.at(x + 5, 105), rgb_of(cell_colour(i)), 0)) << "cell " << i;
    EXPECT_TRUE(near_rgb(shot.at(x, 100), Rgb{255, 255, 255}, 0)) << "cell " << i << " corner";
    EXPECT_TRUE(near_rgb(shot.at(x + 10, 105), Rgb{0, 0, 0}, 0)) << "cell " << i << " width";
  }
}

// A large picture is decoded between its load and its first draw: its size
// is known at once, a path loaded twice shares one texture, and handles
// freed before any draw (and decodes still queued at shutdown) cost nothing.
TEST_F(Graphics, LargePicturesKnowTheirSizeAtOnceAndShareATexturePerPath) {
  for (int i = 0; i < 4; ++i) gfx_free_image(gfx_load_image("GameData/img/big.png"));
  const int first = gfx_load_image("GameData/img/big.png");
  const int again = gfx_load_image("GameData/img/big.png");
  int w = 0, h = 0;
  ASSERT_EQ(gfx_image_size(first, &w, &h), 0);
  EXPECT_EQ(w, 1100);
  EXPECT_EQ(h, 340);
  std::vector<sdlbk::TracedCopy> trace;
  sdlbk::set_copy_trace(&trace);
  gfx_draw(-500, 0, first, 1);
  gfx_free_image(first);
  gfx_draw(-500, 100, again, 1);
  sdlbk::set_copy_trace(nullptr);
  ASSERT_EQ(trace.size(), 2u);
  EXPECT_EQ(trace[0].tex, trace[1].tex);
  const fixtures::Picture shot = fixtures::present_and_capture();
  EXPECT_TRUE(near_rgb(shot.at(40, 50), Rgb{0, 255, 0}, 0));
  EXPECT_TRUE(near_rgb(shot.at(60, 150), Rgb{255, 0, 255}, 0));
  for (int i = 0; i < 3; ++i) gfx_load_image("GameData/img/big.png");
}

// A run that draws nothing leaves its large pictures undecoded, and one that
// starts drawing later decodes them at their first draw.
TEST_F(Graphics, ALargePictureLoadedWhileDrawingIsOffShowsOnceDrawingIsOn) {
  gfx_set_drawing(0);
  const int image = gfx_load_image("GameData/img/big.png");
  gfx_draw(-500, 0, image, 1);
  gfx_set_drawing(1);
  gfx_draw(-500, 0, image, 1);
  const fixtures::Picture shot = fixtures::present_and_capture();
  EXPECT_TRUE(near_rgb(shot.at(40, 50), Rgb{0, 255, 0}, 0));
  EXPECT_TRUE(near_rgb(shot.at(60, 50), Rgb{255, 0, 255}, 0));
}

// The damage shows only when the pixels are decoded: the load keeps its
// handle and size, the draw shows nothing and the log says which file.
TEST_F(Graphics, ADamagedLargePictureDrawsNothingAndIsNamedInTheLog) {
  const int image = gfx_load_image("GameData/img/big_damaged.png");
  ASSERT_GE(image, 0);
  testing::internal::CaptureStderr();
  gfx_draw(0, 0, image, 1);
  gfx_draw(0, 0, image, 1);
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("cannot read image GameData/img/big_damaged.png"), std::string::npos) << log;
  EXPECT_EQ(log.find("cannot read image", log.find("cannot read image") + 1), std::string::npos) << "said once";
  const fixtures::Picture shot = fixtures::present_and_capture();
  EXPECT_TRUE(near_rgb(shot.at(100, 100), Rgb{0, 0, 0}, 0));
}

TEST_F(Graphics, FreeingOneCellKeepsTheSharedTextureForTheOthers) {
  int cells[2];
  ASSERT_EQ(gfx_load_image_grid("GameData/img/sheet.png", 2, 4, 2, 10, 10, cells), 0);
  gfx_free_image(cells[0]);
  gfx_draw(0, 0, cells[0], 1);
  gfx_draw(20, 0, cells[1], 1);
  const fixtures::Picture shot = fixtures::present_and_capture();
  EXPECT_TRUE(near_rgb(shot.at(5, 5), Rgb{0, 0, 0}, 0));
  EXPECT_TRUE(near_rgb(shot.at(25, 5), Rgb{0, 255, 0}, 0));
}

TEST_F(Graphics, SubImagesRegionsMirrorsAndStretches) {
  const int sheet = gfx_load_image("GameData/img/sheet.png");
  // The second row's third cell, minus its white mark.
  const int sub = gfx_sub_image(22, 12, 8, 8, sheet);
  ASSERT_GE(sub, 0);
  gfx_draw(0, 0, sub, 1);
  gfx_draw_region(50, 0, 10, 0, 10, 10, sheet, 1, 0);  // second cell of the first row
  gfx_draw_mirrored(100, 0, sheet, 1);                 // the mark ends up top-right
  gfx_draw_stretched(200, 0, 280, 40, sheet, 1);       // twice as large
  const fixtures::Picture shot = fixtures::present_and_capture();
  EXPECT_TRUE(near_rgb(shot.at(0, 0), rgb_of(cell_colour(6)), 0));
  EXPECT_TRUE(near_rgb(shot.at(8, 0), Rgb{0, 0, 0}, 0));
  EXPECT_TRUE(near_rgb(shot.at(50, 0), Rgb{255, 255, 255}, 0));
  EXPECT_TRUE(near_rgb(shot.at(55, 5), rgb_of(cell_colour(1)), 0));
  EXPECT_TRUE(near_rgb(shot.at(139, 0), Rgb{255, 255, 255}, 0));
  EXPECT_TRUE(near_rgb(shot.at(100, 0), rgb_of(cell_colour(3)), 0));
  EXPECT_TRUE(near_rgb(shot.at(203, 3), Rgb{255, 255, 255}, 0));
  EXPECT_TRUE(near_rgb(shot.at(205, 5), rgb_of(cell_colour(0)), 0));
  EXPECT_TRUE(near_rgb(shot.at(279, 39), rgb_of(cell_colour(7)), 0));
  EXPECT_TRUE(near_rgb(shot.at(280, 39), Rgb{0, 0, 0}, 0));
}

TEST_F(Graphics, RotatedDrawsTurnClockwiseAboutTheCentreOrThePivot) {
  int cells[8];
  ASSERT_EQ(gfx_load_image_grid("GameData/img/sheet.png", 8, 4, 2, 10, 10, cells), 0);
  // The white mark is top-left; a quarter turn clockwise takes it top-right.
  gfx_draw_rotated(105, 105, 1.0, 3.14159265 / 2, cells[0], 1, 0);
  // Pivot at the image's top-left corner placed at (300, 100), doubled,
  // half a turn: the picture lies up and left of the pivot.
  gfx_draw_rotated_pivot(300, 100, 0, 0, 2.0, 3.14159265, cells[0], 1, 0);
  const fixtures::Picture shot = fixtures::present_and_capture();
  EXPECT_TRUE(near_rgb(shot.at(109, 100), Rgb{255, 255, 255}, 0));
  EXPECT_TRUE(near_rgb(shot.at(100, 100), Rgb{255, 0, 0}, 0));
  EXPECT_TRUE(near_rgb(shot.at(298, 98), Rgb{255, 255, 255}, 0));
  EXPECT_TRUE(near_rgb(shot.at(285, 85), Rgb{255, 0, 0}, 0));
  EXPECT_TRUE(near_rgb(shot.at(302, 102), Rgb{0, 0, 0}, 0));
}

struct BlendCase {
  const char* name;
  const char* image;
  int mode, param;
  int transparent;
  uint32_t background;
  Rgb want;
};

// Every case draws over a 10 x 10 box of the background colour.
const BlendCase kBlendCases[] = {
    {"none uses the alpha channel when transparent",
     "half",
     kBlendNone,
     255,
     1,
     0x0000FF,
     {128, 0, 127}},
    {"none opaque ignores alpha", "half", kBlendNone, 255, 0, 0x0000FF, {255, 0, 0}},
    {"alpha at half opacity", "grey", kBlendAlpha, 128, 1, 0x000000, {64, 64, 64}},
    {"alpha opaque draw still uses the opacity",
     "half",
     kBlendAlpha,
     128,
     0,
     0x0000FF,
     {128, 0, 127}},
    {"additive scaled by the opacity", "grey100", kBlendAdd, 128, 1, 0x323232, {100, 100, 100}},
    {"multiply", "grey", kBlendMultiply, 255, 1, 0xC86432, {100, 50, 25}},
    {"multiply weighted by source alpha",
     "black_see_through",
     kBlendMultiply,
     255,
     1,
     0xC86432,
     {100, 50, 25}},
    {"multiply weighted by opacity",
     "black_see_through",
     kBlendMultiply,
     128,
     0,
     0xC86432,
     {100, 50, 25}},
};

TEST_F(Graphics, BlendModesOnTheSoftwareRenderer) {
  int i = 0;
  for (const BlendCase& c : kBlendCases) {
    const int image = gfx_load_image((std::string("GameData/img/") + c.image + ".png").c_str());
    ASSERT_GE(image, 0) << c.name;
    const int x = 20 * i++;
    gfx_set_blend(kBlendNone, 255);
    gfx_box(x, 0, x + 10, 10, c.background, 1);
    gfx_set_blend(c.mode, c.param);
    gfx_draw(x, 0, image, c.transparent);
    gfx_set_blend(kBlendNone, 255);
  }
  const fixtures::Picture shot = fixtures::present_and_capture();
  i = 0;
  for (const BlendCase& c : kBlendCases)
    EXPECT_TRUE(near_rgb(shot.at(20 * i++ + 5, 5), c.want, 2)) << c.name;
}

// The processor's composing gives what the renderer gives drawing the
// layers one by one: where a turned picture lands, and each blend.
TEST_F(Graphics, ComposedLayersLookAsTheLayersDrawnOneByOne) {
  int cells[8];
  ASSERT_EQ(gfx_load_image_grid("GameData/img/sheet.png", 8, 4, 2, 10, 10, cells), 0);
  const int ramp = gfx_load_image("GameData/img/ramp.png"), grey = gfx_load_image("GameData/img/grey.png");
  const int half = gfx_load_image("GameData/img/half.png");
  const ComposeLayer layers[] = {
      {ramp, 100, 100, 60, 40, 0, 0, kBlendNone, 255},
      {grey, 110, 105, 40, 30, 0, 0, kBlendMultiply, 255},  // stretched four times, three times
      {half, 100, 130, 20, 10, 0, 1, kBlendAlpha, 128},
      {cells[0], 140, 100, 10, 10, 3.14159265 / 2, 1, kBlendNone, 255},  // its white mark goes top-right
  };
  gfx_set_clip(100, 100, 60, 40);
  gfx_set_filter(1);
  gfx_draw(100, 100, ramp, 0);
  gfx_set_blend(kBlendMultiply, 255);
  gfx_draw_stretched(110, 105, 150, 135, grey, 0);
  gfx_set_blend(kBlendAlpha, 128);
  gfx_draw(100, 130, half, 1);
  gfx_set_blend(kBlendNone, 255);
  gfx_draw_rotated(145, 105, 1, 3.14159265 / 2, cells[0], 1, 0);
  gfx_reset_clip();
  gfx_set_filter(0);
  const fixtures::Picture by_layer = fixtures::present_and_capture();
  gfx_clear();
  gfx_draw_composed(100, 100, 60, 40, layers, 4);
  const fixtures::Picture composed = fixtures::present_and_capture();
  EXPECT_TRUE(near_rgb(composed.at(149, 100), Rgb{255, 255, 255}, 0)) << "the mark turned clockwise";
  EXPECT_TRUE(near_rgb(composed.at(99, 99), Rgb{0, 0, 0}, 0)) << "nothing outside the rectangle";
  // SDL's software renderer leaves a dark pixel along two edges of a turned
  // picture, which the processor's composing (and OpenGL) do not: the
  // turned cell is compared inside its edges.
  for (int y = 100; y < 140; ++y)
    for (int x = 100; x < 160; ++x) {
      const bool cell_edge = x >= 140 && x < 150 && y < 110 && !(x > 140 && x < 149 && y > 100 && y < 109);
      if (!cell_edge) {
        ASSERT_TRUE(near_rgb(composed.at(x, y), by_layer.at(x, y), 2)) << x << ", " << y;
      }
    }
}

// A window of one screen is drawn into straight: a frame can be read after
// it is presented only when it was kept, and a picture within the picture
// is still taken from the frame being drawn.
TEST_F(Graphics, AWindowOfOneScreenIsDrawnIntoStraight) {
  ASSERT_TRUE(sdlbk::video.direct);
  gfx_box(0, 0, 640, 480, gfx_rgb(255, 0, 0), 1);
  gfx_flip();
  EXPECT_EQ(gfx_save_screenshot("not_kept.png"), -1);
  EXPECT_EQ(gfx_presented_luminance(0, 0, 10, 10), -1);

  gfx_clear();
  gfx_box(10, 10, 30, 30, gfx_rgb(0, 255, 0), 1);
  const int view = gfx_make_screen(20, 20);
  gfx_grab_screen(10, 10, view);
  gfx_clear();
  gfx_draw(200, 200, view, 0);
  const fixtures::Picture shot = fixtures::present_and_capture();
  EXPECT_TRUE(near_rgb(shot.at(210, 210), Rgb{0, 255, 0}, 0));
  EXPECT_TRUE(near_rgb(shot.at(20, 20), Rgb{0, 0, 0}, 0));
  EXPECT_NEAR(gfx_presented_luminance(200, 200, 20, 20), 0.7152, 1e-3);
}

TEST_F(Graphics, BrightnessAndOpacityApplyToBoxesAndCircles) {
  gfx_set_bright(128, 255, 255);
  gfx_box(0, 0, 10, 10, gfx_rgb(200, 200, 200), 1);
  gfx_set_bright(255, 255, 255);
  gfx_box(20, 0, 30, 10, gfx_rgb(0, 0, 255), 1);
  gfx_set_blend(kBlendAlpha, 128);
  gfx_box(20, 0, 30, 10, gfx_rgb(255, 0, 0), 1);
  gfx_set_blend(kBlendNone, 255);
  gfx_box(40, 0, 50, 10, gfx_rgb(0, 255, 0), 0);  // outline: inside stays black
  gfx_circle(100, 100, 20, gfx_rgb(255, 255, 255), 1);
  gfx_circle(200, 100, 20, gfx_rgb(255, 255, 255), 0);
  gfx_set_blend(kBlendAdd, 255);
  gfx_circle(100, 100, 5, gfx_rgb(0, 0, 0), 1);  // adding black changes nothing
  gfx_set_blend(kBlendNone, 255);
  const fixtures::Picture shot = fixtures::present_and_capture();
  EXPECT_TRUE(near_rgb(shot.at(5, 5), Rgb{100, 200, 200}, 1));
  EXPECT_TRUE(near_rgb(shot.at(25, 5), Rgb{128, 0, 127}, 2));
  EXPECT_TRUE(near_rgb(shot.at(40, 5), Rgb{0, 255, 0}, 0));
  EXPECT_TRUE(near_rgb(shot.at(49, 9), Rgb{0, 255, 0}, 0)) << "end is exclusive";
  EXPECT_TRUE(near_rgb(shot.at(50, 5), Rgb{0, 0, 0}, 0));
  EXPECT_TRUE(near_rgb(shot.at(45, 5), Rgb{0, 0, 0}, 0));
  EXPECT_TRUE(near_rgb(shot.at(100, 100), Rgb{255, 255, 255}, 0));
  EXPECT_TRUE(near_rgb(shot.at(100, 117), Rgb{255, 255, 255}, 0));
  EXPECT_TRUE(near_rgb(shot.at(100, 123), Rgb{0, 0, 0}, 0));
  EXPECT_TRUE(near_rgb(shot.at(200, 100), Rgb{0, 0, 0}, 0)) << "an outline is hollow";
  EXPECT_GT(shot.at(220, 100).r, 100) << "the outline is drawn at the radius";
}

TEST(Letterbox, ThePictureFillsTheWindowsRealSizeWithItsShapeKept) {
  const struct {
    const char* window;
    int w, h;
    SDL_Rect picture;
  } cases[] = {
      {"windowed, or fullscreen that no window manager granted", 640, 480, {0, 0, 640, 480}},
      {"fullscreen on a 1920 x 1080 display", 1920, 1080, {240, 0, 1440, 1080}},
      {"fullscreen on a 1280 x 1024 display", 1280, 1024, {0, 32, 1280, 960}},
      {"fullscreen on an 800 x 600 display", 800, 600, {0, 0, 800, 600}},
      {"a window made wide", 1000, 500, {167, 0, 666, 500}},
      {"a window made tall", 640, 960, {0, 240, 640, 480}},
  };
  for (const auto& c : cases) {
    const SDL_Rect got = sdlbk::letterbox(c.w, c.h);
    EXPECT_EQ(got.x, c.picture.x) << c.window;
    EXPECT_EQ(got.y, c.picture.y) << c.window;
    EXPECT_EQ(got.w, c.picture.w) << c.window;
    EXPECT_EQ(got.h, c.picture.h) << c.window;
  }
}

// Frame after frame a window of another size is drawn through a picture of
// one screen, scaled to it.
TEST_F(Graphics, LetterboxedWindowKeepsTheScreenshotAt640x480) {
  SDL_SetWindowSize(sdlbk::video.window, 1000, 500);
  sys_pump();
  for (int frame = 0; frame < 3; ++frame) {
    SCOPED_TRACE(frame);
    ASSERT_EQ(gfx_clear(), 0);
    EXPECT_FALSE(sdlbk::video.direct);
    gfx_box(630, 470, 640, 480, gfx_rgb(0, 0, 255), 1);
    const fixtures::Picture shot = fixtures::present_and_capture();
    ASSERT_EQ(shot.w, kScreenW);
    ASSERT_EQ(shot.h, kScreenH);
    EXPECT_TRUE(near_rgb(shot.at(639, 479), Rgb{0, 0, 255}, 0));
    EXPECT_TRUE(near_rgb(shot.at(600, 400), Rgb{0, 0, 0}, 0));
  }
}

TEST_F(Graphics, ScreenshotShowsTheLastPresentedFrameNotTheOneBeingDrawn) {
  EXPECT_EQ(gfx_save_screenshot("early.png"), -1) << "nothing presented yet";
  gfx_box(0, 0, 640, 480, gfx_rgb(255, 0, 0), 1);
  gfx_keep_picture();
  gfx_flip();
  gfx_clear();
  gfx_box(0, 0, 640, 480, gfx_rgb(0, 255, 0), 1);
  ASSERT_EQ(gfx_save_screenshot("shot.png"), 0);
  EXPECT_TRUE(near_rgb(fixtures::read_picture("shot.png").at(10, 10), Rgb{255, 0, 0}, 0));
  EXPECT_EQ(gfx_set_target(0), -1);
  EXPECT_EQ(gfx_set_target(kBackBuffer), 0);
}

TEST_F(Graphics, WithDrawingOffNothingIsDrawnOrPresented) {
  gfx_box(0, 0, 640, 480, gfx_rgb(255, 0, 0), 1);
  gfx_keep_picture();
  gfx_flip();
  gfx_box(0, 0, 640, 480, gfx_rgb(0, 0, 255), 1);  // the next frame, so far

  gfx_set_drawing(0);
  const int image = gfx_load_image("GameData/img/grey.png");
  EXPECT_GT(image, 0) << "loads still work";
  int w = 0, h = 0;
  EXPECT_EQ(gfx_image_size(image, &w, &h), 0);
  EXPECT_EQ(w, 10);
  EXPECT_EQ(gfx_clear(), 0);
  gfx_draw(0, 0, image, 0);
  gfx_draw_stretched(0, 0, 10, 10, image, 0);
  gfx_box(20, 0, 30, 10, gfx_rgb(0, 255, 0), 1);
  gfx_circle(50, 5, 5, gfx_rgb(0, 255, 0), 1);
  gfx_flip();
  ASSERT_EQ(gfx_save_screenshot("off.png"), 0);
  EXPECT_TRUE(near_rgb(fixtures::read_picture("off.png").at(5, 5), Rgb{255, 0, 0}, 0)) << "nothing presented";

  gfx_set_drawing(1);
  const fixtures::Picture shot = fixtures::present_and_capture();
  for (const int x : {5, 25, 50}) EXPECT_TRUE(near_rgb(shot.at(x, 5), Rgb{0, 0, 255}, 0)) << x;
}

}  // namespace
