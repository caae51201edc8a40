// Fonts: face lookup (private fonts, Japanese fallbacks), the text cache and
// what drawn text looks like.
#include <filesystem>

#include "fixtures.h"
#include "platform/platform.h"
#include "platform/sdl/backend.h"

namespace {

// The DejaVu Sans file must be installed, because make_assets copies its bytes to both private
// font locations.
const char* kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* kPrivateLoose = "GameData/font/試験書体.ttf";
const char* kPrivateArchived = "GameData/font/書庫書体.ttf";

class Text : public fixtures::Backend {
 protected:
  // The archived font exists only as the entry font/書庫書体.ttf inside GameData.dat. Adding
  // kPrivateArchived can therefore succeed only if the lookup reads that archive.
  void make_assets() override {
    const fixtures::Bytes font = fixtures::read_file(kDejaVu);
    fixtures::write_file(kPrivateLoose, font);
    fixtures::write_file("GameData.dat", fixtures::zip_bytes({{"font/書庫書体.ttf", font}}));
  }
  // Both private fonts are removed before the base teardown, so a face registered in one test
  // cannot change lookups in the next. The removals run whether or not the test added the font or
  // already removed it.
  void TearDown() override {
    sys_remove_private_font(kPrivateLoose);
    sys_remove_private_font(kPrivateArchived);
    fixtures::Backend::TearDown();
  }
};

// The loose file is a copy of DejaVu Sans. Once registered, it answers both for its file stem and
// for the family name stored in the font. After removal, the stem no longer leads to it.
TEST_F(Text, PrivateFontIsFoundByFileStemAndFamilyName) {
  ASSERT_EQ(sys_add_private_font(kPrivateLoose), 0);
  EXPECT_EQ(sdlbk::font_file_for_face("試験書体"), kPrivateLoose);
  EXPECT_EQ(sdlbk::font_file_for_face("DejaVu Sans"), kPrivateLoose);
  EXPECT_GE(font_create("試験書体", 20, 6, kFontSmoothEdge, -1, -1, 0), 0);
  sys_remove_private_font(kPrivateLoose);
  EXPECT_NE(sdlbk::font_file_for_face("試験書体"), kPrivateLoose);
}

TEST_F(Text, PrivateFontCanLieInAnArchive) {
  // A private path with neither a loose file nor an archive entry is refused with -1.
  EXPECT_EQ(sys_add_private_font("GameData/font/absent.ttf"), -1);
  ASSERT_EQ(sys_add_private_font(kPrivateArchived), 0);
  EXPECT_EQ(sdlbk::font_file_for_face("書庫書体"), kPrivateArchived);
  const int font = font_create("書庫書体", 20, 4, kFontSmooth, -1, -1, 0);
  ASSERT_GE(font, 0);
  // A width above 10 pixels for "abc" at size 20 shows that the archived bytes were actually
  // loaded and measured, not merely registered.
  EXPECT_GT(font_text_width(font, "abc"), 10);
}

struct FaceCase {
  const char* face;
  const char* file_part;
};

// Each case checks only that the chosen path contains file_part. Mincho-style HG names go to the
// serif fallback. Gothic names, in half-width or full-width letters, and the fontconfig-style
// sans-serif:lang=ja go to the sans fallback. An installed face keeps its own file.
TEST_F(Text, UnknownJapaneseFacesFallBackToJapaneseSerifOrSans) {
  const FaceCase cases[] = {
      {"HG明朝E", "NotoSerifCJK"},           {"HGS明朝E", "NotoSerifCJK"},
      {"HGPｺﾞｼｯｸE", "NotoSansCJK"},          {"ＭＳ ゴシック", "NotoSansCJK"},
      {"sans-serif:lang=ja", "NotoSansCJK"}, {"DejaVu Sans", "DejaVuSans"},
  };
  for (const FaceCase& c : cases)
    EXPECT_NE(sdlbk::font_file_for_face(c.face).find(c.file_part), std::string::npos) << c.face;
}

// This test counts rasterisations as differences from a baseline, so renders done by earlier font
// work do not matter.
TEST_F(Text, EachStringIsRasterisedOnceAndDrawnFromTheCache) {
  const int font = font_create("HGPｺﾞｼｯｸE", 20, 4, kFontSmoothEdge, -1, -1, 0);
  ASSERT_GE(font, 0);
  // font_create with identical parameters hands back the existing handle.
  EXPECT_EQ(font_create("HGPｺﾞｼｯｸE", 20, 4, kFontSmoothEdge, -1, -1, 0), font)
      << "same parameters, same font";
  const uint64_t before = sdlbk::text_stats().renders;
  for (int frame = 0; frame < 3; ++frame) {
    font_draw_text(10, 10, "残り座布団", 0xFFFFFF, font, 0x000000);
    font_draw_format(10, 40, 0xFFFFFF, font, "%d", 12345);
    gfx_flip();
  }
  // Two distinct strings were drawn over three frames, giving 2 renders. Each string is rasterised
  // on frame one and then drawn from the cache on frames two and three.
  EXPECT_EQ(sdlbk::text_stats().renders - before, 2u);
  // The cache is keyed on font, text, colour and edge colour. This first lookup matches what
  // font_draw_text drew (white, edge 0x000000), so it costs nothing. The red text and the blue
  // edge add one render each, taking the count from 2 to 4.
  SDL_Texture* white = sdlbk::text_texture_for(font, "残り座布団", 0xFFFFFF, 0);
  EXPECT_EQ(sdlbk::text_texture_for(font, "残り座布団", 0xFFFFFF, 0), white);
  EXPECT_NE(sdlbk::text_texture_for(font, "残り座布団", 0xFF0000, 0), white);
  EXPECT_NE(sdlbk::text_texture_for(font, "残り座布団", 0xFFFFFF, 0x0000FF), white);
  EXPECT_EQ(sdlbk::text_stats().renders - before, 4u);
}

TEST_F(Text, TextIsDrawnAtItsTopLeftWithTheEdgeAroundIt) {
  const int font = font_create("DejaVu Sans", 40, 4, kFontSmoothEdge, -1, 2, 0);
  ASSERT_GE(font, 0);
  font_draw_text(100, 100, "H", gfx_rgb(255, 255, 255), font, gfx_rgb(255, 0, 0));
  const int width = font_text_width(font, "H");
  EXPECT_GT(width, 15);
  // An empty string and the invalid handle -1 both measure as 0 rather than failing.
  EXPECT_EQ(font_text_width(font, ""), 0);
  EXPECT_EQ(font_text_width(-1, "H"), 0);
  const fixtures::Picture shot = fixtures::present_and_capture();
  int white = 0, red = 0, outside = 0;
  // The scan covers rows 90..159 and columns from 90 to 10 past the measured width. Near-white
  // pixels count as letter, red ones (r>200, g<50) as edge. Any lit pixel left of x 98 or above y
  // 98, two pixels out from the drawing point 100,100, counts as outside.
  for (int y = 90; y < 160; ++y)
    for (int x = 90; x < 100 + width + 10; ++x) {
      const fixtures::Rgb p = shot.at(x, y);
      if (p.r > 200 && p.g > 200) ++white;
      if (p.r > 200 && p.g < 50) ++red;
      if ((x < 98 || y < 98) && (p.r | p.g | p.b)) ++outside;
    }
  EXPECT_GT(white, 50);
  EXPECT_GT(red, 50) << "the edge colour surrounds the letter";
  EXPECT_EQ(outside, 0) << "the edge reaches at most its width up and left";
}

TEST_F(Text, TextSitsInALineAsHighAsTheFontSize) {
  const struct {
    const char* face;
    const char* text;
  } cases[] = {
      {"HGPｺﾞｼｯｸE", "漢字"},  // the Japanese sans-serif fallback, with its tall lines
      {"HG明朝E", "漢字"},     // the serif one
      {"DejaVu Sans", "Hd"},
  };
  // Ink must start between y 100 and 108 (kSize/5 = 8) and end before 140. This holds the line box
  // to the font size, even for the CJK fallbacks with tall line metrics.
  constexpr int kSize = 40, kTop = 100;
  for (const auto& c : cases) {
    // Clearing before each case keeps the previous face's pixels out of the scan.
    gfx_clear();
    const int font = font_create(c.face, kSize, 4, kFontSmooth, -1, -1, 0);
    ASSERT_GE(font, 0) << c.face;
    font_draw_text(100, kTop, c.text, gfx_rgb(255, 255, 255), font);
    const fixtures::Picture shot = fixtures::present_and_capture();
    int first = -1, last = -1;
    // Only the red channel above 64 is tested, so anti-aliased fringes count as ink too.
    for (int y = 0; y < shot.h; ++y)
      for (int x = 90; x < 300; ++x)
        if (shot.at(x, y).r > 64) {
          if (first < 0) first = y;
          last = y;
        }
    EXPECT_GE(first, kTop) << c.face;
    EXPECT_LE(first, kTop + kSize / 5) << c.face << ": the letters start near the top of the line";
    EXPECT_LT(last, kTop + kSize) << c.face;
  }
}

// Doubling the default size from 16 to 32 must grow the width by more than half. Going back to 16
// must reproduce the exact width, so the 16 font is reused or rebuilt identically.
TEST_F(Text, DefaultFontFollowsItsSettingsAndReusesFonts) {
  const int w16 = font_default_width("WWWW");
  EXPECT_GT(w16, 0);
  font_default_size(32);
  const int w32 = font_default_width("WWWW");
  EXPECT_GT(w32, w16 + w16 / 2);
  font_default_size(16);
  EXPECT_EQ(font_default_width("WWWW"), w16);
  font_default_draw(0, 0, "abc", 0xFFFFFF);
  font_default_draw(0, 0, "abc", 0xFFFFFF);
  // Two identical default draws leave one cached text. Measuring added no entry, and the second
  // draw reused the first.
  EXPECT_EQ(sdlbk::text_stats().cached, 1u);
}

// A null face and size 0 return -1. Drawing with handle -1, with null or empty text, or with
// handle 12345, which this test never created, must rasterise nothing.
TEST_F(Text, BadFontsAndTextsAreHarmless) {
  EXPECT_EQ(font_create(nullptr, 20, 4, 2, -1, -1, 0), -1);
  EXPECT_EQ(font_create("x", 0, 4, 2, -1, -1, 0), -1);
  font_draw_text(0, 0, "abc", 0xFFFFFF, -1);
  font_draw_text(0, 0, nullptr, 0xFFFFFF, 1);
  font_draw_text(0, 0, "", 0xFFFFFF, 1);
  font_draw_format(0, 0, 0xFFFFFF, 12345, "%s", "x");
  EXPECT_EQ(sdlbk::text_stats().renders, 0u);
}

}  // namespace
