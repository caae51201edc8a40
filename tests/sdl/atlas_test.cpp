// Small pictures share atlas pages: fewer texture switches, the same picture.
#include <SDL.h>

#include <set>
#include <string>
#include <vector>

#include "fixtures.h"
#include "platform/platform.h"
#include "platform/sdl/backend.h"

using fixtures::Rgb;

namespace {

class Atlas : public fixtures::Backend {
 protected:
  void make_assets() override {
    // Two solid pictures side by side on the page: red and blue.
    fixtures::write_file("GameData/img/red.png", fixtures::png_bytes(4, 4, [](int, int) { return 0xFFFF0000u; }));
    fixtures::write_file("GameData/img/blue.png", fixtures::png_bytes(4, 4, [](int, int) { return 0xFF0000FFu; }));
    fixtures::write_file("GameData/img/wide.png", fixtures::png_bytes(2100, 8, [](int, int) { return 0xFF00FF00u; }));
    fixtures::write_file("GameData/img/half.png", fixtures::png_bytes(4, 4, [](int, int) { return 0x80FF0000u; }));
    for (int i = 0; i < kMixed; ++i)
      fixtures::write_file(mixed_path(i), fixtures::png_bytes(mixed_w(i), mixed_h(i),
                                                              [i](int, int) { return 0xFF000000u | mixed_colour(i); }));
  }

  // Pictures of many sizes, tall and flat ones mixed, so the tops they
  // leave are ragged: enough to fill more than one page.
  static constexpr int kMixed = 96;
  static std::string mixed_path(int i) { return "GameData/img/mixed" + std::to_string(i) + ".png"; }
  static int mixed_w(int i) { return 12 + (i * 97) % 500; }
  static int mixed_h(int i) { return 6 + (i * 53) % 310; }
  static uint32_t mixed_colour(int i) {
    return uint32_t((i * 37) % 200 + 40) << 16 | uint32_t((i * 91) % 200 + 40) << 8 | uint32_t((i * 13) % 200 + 40);
  }

  // The SDL textures the draws made between begin and end went to.
  std::vector<SDL_Texture*> textures_drawn(void (*draws)(const int*), const int* images) {
    std::vector<sdlbk::TracedCopy> trace;
    sdlbk::set_copy_trace(&trace);
    draws(images);
    sdlbk::set_copy_trace(nullptr);
    std::vector<SDL_Texture*> out;
    for (const sdlbk::TracedCopy& c : trace) out.push_back(c.tex);
    return out;
  }
};

TEST_F(Atlas, SmallPicturesShareOneTextureLargeOnesKeepTheirOwn) {
  const int images[3] = {gfx_load_image("GameData/img/red.png"), gfx_load_image("GameData/img/blue.png"),
                         gfx_load_image("GameData/img/wide.png")};
  const std::vector<SDL_Texture*> drawn = textures_drawn(
      [](const int* im) {
        for (int i = 0; i < 3; ++i) gfx_draw(0, 20 * i, im[i], 1);
      },
      images);
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_EQ(drawn[0], drawn[1]);
  EXPECT_NE(drawn[0], drawn[2]);
  const fixtures::Picture shot = fixtures::present_and_capture();
  EXPECT_EQ(shot.at(2, 2).r, 255);
  EXPECT_EQ(shot.at(2, 22).b, 255);
  EXPECT_EQ(shot.at(500, 42).g, 255);
}

TEST_F(Atlas, ThePathIsLoadedOnceAndFreeingAHandleKeepsThePicture) {
  const int first = gfx_load_image("GameData/img/blue.png");
  const int again = gfx_load_image("GameData/img/blue.png");
  EXPECT_NE(first, again);
  gfx_free_image(first);
  gfx_draw(0, 0, first, 1);
  gfx_draw(10, 0, again, 1);
  const fixtures::Picture shot = fixtures::present_and_capture();
  EXPECT_EQ(shot.at(1, 1).b, 0) << "the freed handle draws nothing";
  EXPECT_EQ(shot.at(11, 1).b, 255);
}

// Each picture is framed by its own edge pixels, so a filtered draw (on a
// renderer that samples past the rectangle) blends its edge only with itself.
TEST_F(Atlas, PicturesAreFramedByTheirOwnEdge) {
  gfx_load_image("GameData/img/red.png");
  gfx_load_image("GameData/img/blue.png");
  for (const char* path : {"GameData/img/red.png", "GameData/img/blue.png"}) {
    const sdlbk::AtlasSpot* spot = sdlbk::atlas_find(path);
    ASSERT_NE(spot, nullptr) << path;
    const SDL_Rect rect = spot->rect;
    const SDL_Surface* page = sdlbk::atlas_page_pixels(sdlbk::texture_at(spot->texture));
    ASSERT_NE(page, nullptr);
    auto pixel = [page](int x, int y) {
      return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(page->pixels) + y * page->pitch)[x];
    };
    const uint32_t colour = pixel(rect.x, rect.y);
    for (int y = rect.y - 1; y <= rect.y + rect.h; ++y)
      for (int x = rect.x - 1; x <= rect.x + rect.w; ++x)
        EXPECT_EQ(pixel(x, y), colour) << path << " " << x << "," << y;
  }
}

// Half the pictures go onto pages before the first draw sends them up, the
// other half after: every picture lands inside a page with its frame, no two
// frames overlap, and each draws in its own colour at both corners.
TEST_F(Atlas, PicturesOfManySizesPackWithoutOverlapBeforeAndAfterTheFirstUpload) {
  std::vector<int> images;
  for (int i = 0; i < kMixed; ++i) {
    if (i == kMixed / 2) {
      gfx_draw(0, 0, images[0], 1);
      fixtures::present_and_capture();
    }
    images.push_back(gfx_load_image(mixed_path(i).c_str()));
    ASSERT_GE(images.back(), 0) << i;
  }
  std::vector<const sdlbk::AtlasSpot*> placed;
  for (int i = 0; i < kMixed; ++i) {
    const sdlbk::AtlasSpot* spot = sdlbk::atlas_find(mixed_path(i).c_str());
    ASSERT_NE(spot, nullptr) << i;
    const sdlbk::Texture& page = sdlbk::texture_at(spot->texture);
    const SDL_Rect frame{spot->rect.x - 1, spot->rect.y - 1, spot->rect.w + 2, spot->rect.h + 2};
    EXPECT_TRUE(frame.x >= 0 && frame.y >= 0 && frame.x + frame.w <= page.w && frame.y + frame.h <= page.h) << i;
    EXPECT_EQ(spot->rect.w, mixed_w(i));
    EXPECT_EQ(spot->rect.h, mixed_h(i));
    for (const sdlbk::AtlasSpot* other : placed) {
      if (other->texture != spot->texture) continue;
      const SDL_Rect other_frame{other->rect.x - 1, other->rect.y - 1, other->rect.w + 2, other->rect.h + 2};
      EXPECT_FALSE(SDL_HasIntersection(&frame, &other_frame)) << i << " overlaps " << other->path;
    }
    placed.push_back(spot);
  }
  std::set<int> pages;
  for (const sdlbk::AtlasSpot* spot : placed) pages.insert(spot->texture);
  EXPECT_GE(pages.size(), 2u) << "the first upload cut the first page to its rows in use";
  // 4 x 4 from the top-left and the bottom-right corner of each picture.
  for (int i = 0; i < kMixed; ++i) {
    gfx_draw_region((i % 20) * 32, (i / 20) * 16, 0, 0, 4, 4, images[i], 1, 0);
    gfx_draw_region((i % 20) * 32 + 8, (i / 20) * 16, mixed_w(i) - 4, mixed_h(i) - 4, 4, 4, images[i], 1, 0);
  }
  const fixtures::Picture shot = fixtures::present_and_capture();
  for (int i = 0; i < kMixed; ++i) {
    const uint32_t c = mixed_colour(i);
    const Rgb want{int(c >> 16), int(c >> 8) & 0xFF, int(c) & 0xFF};
    EXPECT_TRUE(near_rgb(shot.at((i % 20) * 32 + 1, (i / 20) * 16 + 1), want, 0)) << i << " top-left";
    EXPECT_TRUE(near_rgb(shot.at((i % 20) * 32 + 10, (i / 20) * 16 + 2), want, 0)) << i << " bottom-right";
  }
}

// A page's pixels stay in memory only until its first upload; a picture of
// the page with see-through pixels, drawn a way that needs its alpha
// rewritten, is drawn from a texture of its own while the opaque ones keep
// drawing from the page.
TEST_F(Atlas, PagesDropTheirPixelsOnceUploadedAndOnlySeeThroughPicturesGetVariants) {
  const int red = gfx_load_image("GameData/img/red.png");
  const int half = gfx_load_image("GameData/img/half.png");
  const sdlbk::AtlasSpot* spot = sdlbk::atlas_find("GameData/img/red.png");
  ASSERT_NE(spot, nullptr);
  EXPECT_NE(sdlbk::atlas_page_pixels(sdlbk::texture_at(spot->texture)), nullptr);
  const int images[2] = {red, half};
  const std::vector<SDL_Texture*> drawn = textures_drawn(
      [](const int* im) {
        gfx_draw(0, 0, im[0], 1);
        gfx_set_blend(kBlendAlpha, 255);
        gfx_draw(10, 0, im[0], 0);
        gfx_draw(20, 0, im[1], 0);
        gfx_set_blend(kBlendNone, 255);
      },
      images);
  EXPECT_EQ(sdlbk::atlas_page_pixels(sdlbk::texture_at(spot->texture)), nullptr);
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_EQ(drawn[0], drawn[1]) << "an opaque picture needs no variant";
  EXPECT_NE(drawn[0], drawn[2]);
  const fixtures::Picture shot = fixtures::present_and_capture();
  EXPECT_TRUE(near_rgb(shot.at(11, 1), Rgb{255, 0, 0}, 0));
  EXPECT_TRUE(near_rgb(shot.at(21, 1), Rgb{255, 0, 0}, 0)) << "drawn opaque: alpha ignored";
}

}  // namespace
