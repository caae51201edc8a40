// Small pictures share atlas pages: fewer texture switches, the same picture.
#include <SDL.h>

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
    fixtures::write_file("GameData/img/wide.png",
                         fixtures::png_bytes(1100, 8, [](int, int) { return 0xFF00FF00u; }));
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
    int texture = -1;
    SDL_Rect rect;
    ASSERT_TRUE(sdlbk::atlas_find(path, &texture, &rect)) << path;
    const SDL_Surface* page = sdlbk::texture_at(texture).pixels;
    ASSERT_NE(page, nullptr);
    auto pixel = [page](int x, int y) {
      return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(page->pixels) + y * page->pitch)[x];
    };
    const uint32_t colour = pixel(rect.x, rect.y);
    for (int y = rect.y - 1; y <= rect.y + rect.h; ++y)
      for (int x = rect.x - 1; x <= rect.x + rect.w; ++x) EXPECT_EQ(pixel(x, y), colour) << path << " " << x << "," << y;
  }
}

}  // namespace
