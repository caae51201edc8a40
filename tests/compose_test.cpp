// Layers composed on the processor: where each picture lands, how it is
// filtered, and how each blend mixes it with what lies under it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "platform/common/compose.h"

namespace {

constexpr uint32_t kBlack = 0xFF000000u;

uint32_t argb(uint32_t a, uint32_t r, uint32_t g, uint32_t b) { return a << 24 | r << 16 | g << 8 | b; }

// The picture of `w` x `h` screen pixels at (x, y) with the layers over black.
std::vector<uint32_t> compose(int x, int y, int w, int h, const std::vector<ComposeLayer>& layers,
                              const std::vector<ComposeSource>& sources) {
  std::vector<uint32_t> out(size_t(w) * h, 0x12345678u);
  compose_layers(out.data(), x, y, w, h, layers.data(), sources.data(), int(layers.size()));
  return out;
}

// A 2 x 2 picture: red, green / blue, white.
const uint32_t kQuad[4] = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFFFFu};
const ComposeSource kQuadSource{kQuad, 2, 2};

TEST(ComposeTest, PlacesTurnsAndScalesTheLayer) {
  const double quarter = std::numbers::pi / 2;
  const struct {
    const char* what;
    ComposeLayer layer;
    std::vector<uint32_t> picture;  // the 4 x 4 screen from (0, 0)
  } cases[] = {
      {"at its own size on whole pixels, partly outside the screen rectangle",
       {1, 3, -1, 2, 2, 0, 0, kBlendNone, 255},
       {kBlack, kBlack, kBlack, 0xFF0000FFu, kBlack, kBlack, kBlack, kBlack,  //
        kBlack, kBlack, kBlack, kBlack, kBlack, kBlack, kBlack, kBlack}},
      {"a quarter turn clockwise about its centre",
       {1, 1, 1, 2, 2, quarter, 0, kBlendNone, 255},
       {kBlack, kBlack, kBlack, kBlack, kBlack, 0xFF0000FFu, 0xFFFF0000u, kBlack,  //
        kBlack, 0xFFFFFFFFu, 0xFF00FF00u, kBlack, kBlack, kBlack, kBlack, kBlack}},
      {"twice its size: texel centres fall between pixels and are mixed",
       {1, 0, 0, 4, 4, 0, 0, kBlendNone, 255},
       {0xFFFF0000u, 0xFFBF3F00u, 0xFF3FBF00u, 0xFF00FF00u, 0xFFBF003Fu, 0xFF9F3F3Fu, 0xFF5FBF3Fu, 0xFF3FFF3Fu,
        0xFF3F00BFu, 0xFF5F3FBFu, 0xFF9FBFBFu, 0xFFBFFFBFu, 0xFF0000FFu, 0xFF3F3FFFu, 0xFFBFBFFFu, 0xFFFFFFFFu}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(compose(0, 0, 4, 4, {c.layer}, {kQuadSource}), c.picture);
  }
}

TEST(ComposeTest, TheRectangleIsTakenFromTheScreen) {
  // The same layer seen through a 2 x 1 rectangle at (4, 3): its blue and white row.
  EXPECT_EQ(compose(4, 3, 2, 1, {{1, 4, 2, 2, 2, 0, 0, kBlendNone, 255}}, {kQuadSource}),
            (std::vector<uint32_t>{0xFF0000FFu, 0xFFFFFFFFu}));
}

// Long runs are filtered eight pixels at a time where the processor can:
// a turned, scaled picture composed whole is the one composed a pixel at a
// time, but for the last bit of a channel (a row steps from its first
// pixel's position; a lone pixel's position is worked out afresh).
TEST(ComposeTest, LongRunsGiveThePixelsSinglePixelsGive) {
  std::vector<uint32_t> picture(37 * 23);
  for (size_t i = 0; i < picture.size(); ++i) picture[i] = uint32_t(i * 2654435761u) | 0x80000000u;
  const ComposeSource source{picture.data(), 37, 23};
  const std::vector<ComposeLayer> layers = {{1, -20, -10, 111, 69, 0.4, 1, kBlendAlpha, 200}};
  const std::vector<uint32_t> whole = compose(0, 0, 64, 40, layers, {source});
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 64; ++x)
      for (int shift = 0; shift < 32; shift += 8) {
        const int alone = int(compose(x, y, 1, 1, layers, {source})[0] >> shift & 0xFF);
        ASSERT_NEAR(alone, int(whole[size_t(y) * 64 + x] >> shift & 0xFF), 1) << x << ", " << y;
      }
}

TEST(ComposeTest, EachBlendMixesTheLayerWithWhatLiesUnder) {
  const uint32_t under_pixel = 0xFF804020u;
  const ComposeSource under{&under_pixel, 1, 1};
  const uint32_t half_see_through = argb(128, 255, 0, 100), opaque = argb(255, 255, 0, 100);
  const struct {
    const char* what;
    uint32_t pixel;
    int transparent, blend, param;
    uint32_t result;
  } cases[] = {
      {"no blend, opaque: the layer's pixel", half_see_through, 0, kBlendNone, 255, argb(255, 255, 0, 100)},
      {"no blend, see-through: mixed by its alpha", half_see_through, 1, kBlendNone, 255, argb(255, 192, 32, 66)},
      {"alpha blend at 30", opaque, 0, kBlendAlpha, 30, argb(255, 143, 56, 40)},
      {"alpha blend at 128 of a half see-through pixel", half_see_through, 1, kBlendAlpha, 128,
       argb(255, 160, 48, 49)},
      {"multiply", opaque, 0, kBlendMultiply, 255, argb(255, 128, 0, 13)},
      {"multiply at half opacity", opaque, 0, kBlendMultiply, 128, argb(255, 128, 32, 22)},
      {"add, clipped at white", opaque, 0, kBlendAdd, 255, argb(255, 255, 64, 132)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const ComposeSource layer{&c.pixel, 1, 1};
    EXPECT_EQ(compose(0, 0, 1, 1,
                      {{1, 0, 0, 1, 1, 0, 0, kBlendNone, 255}, {2, 0, 0, 1, 1, 0, c.transparent, c.blend, c.param}},
                      {under, layer}),
              std::vector<uint32_t>{c.result});
  }
}

TEST(ComposeTest, ALayerWithoutPixelsSizeOrFinitePlaceIsLeftOut) {
  const std::vector<uint32_t> black(4, kBlack);
  EXPECT_EQ(compose(0, 0, 2, 2, {{1, 0, 0, 2, 2, 0, 0, kBlendNone, 255}}, {ComposeSource{}}), black);
  EXPECT_EQ(compose(0, 0, 2, 2, {{1, 0, 0, 0, 2, 0, 0, kBlendNone, 255}}, {kQuadSource}), black);
  EXPECT_EQ(compose(0, 0, 2, 2, {{1, 0, 0, 1e-9, 2, 0, 0, kBlendNone, 255}}, {kQuadSource}), black) << "shrunk to nothing";
  EXPECT_EQ(compose(0, 0, 2, 2, {{1, 0, 0, 2, 2, std::nan(""), 0, kBlendNone, 255}}, {kQuadSource}), black);
}

}  // namespace
