// gfx_draw_composed: the layers blended on the processor into a picture of
// the rectangle's size, sent up and drawn once. Each layer's pixels are
// decoded once from its file and kept while its handle lives.
#include <algorithm>
#include <unordered_map>
#include <vector>

#include "platform/common/compose.h"
#include "platform/platform.h"
#include "platform/sdl/backend.h"

namespace sdlbk {

namespace {

struct Pixels {
  std::vector<uint32_t> data;  // empty: the handle has no pixels to give
  int w = 0, h = 0;
};

// A rectangle composed before: its texture, and what it shows.
struct Canvas {
  SDL_Rect rect{};
  SDL_Texture* tex = nullptr;
  std::vector<uint32_t> pixels;
  std::vector<ComposeLayer> shows;
};

std::unordered_map<int, Pixels> kept_pixels;
std::vector<Canvas> canvases;

const Pixels& pixels_of(int image) {
  const auto found = kept_pixels.find(image);
  if (found != kept_pixels.end()) return found->second;
  Pixels& p = kept_pixels[image];
  if (!image_pixels(image, p.data, p.w, p.h)) p = Pixels{};
  return p;
}

bool same_layers(const std::vector<ComposeLayer>& shown, const ComposeLayer* layers, int count) {
  if (shown.size() != size_t(count)) return false;
  for (int i = 0; i < count; ++i) {
    const ComposeLayer &a = shown[i], &b = layers[i];
    if (a.image != b.image || a.x != b.x || a.y != b.y || a.w != b.w || a.h != b.h || a.angle != b.angle ||
        a.transparent != b.transparent || a.blend != b.blend || a.param != b.param)
      return false;
  }
  return true;
}

Canvas* canvas_for(const SDL_Rect& r) {
  for (Canvas& c : canvases)
    if (SDL_RectEquals(&c.rect, &r)) return &c;
  SDL_Texture* tex = SDL_CreateTexture(video.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, r.w, r.h);
  if (!tex) return nullptr;
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(tex, SDL_ScaleModeNearest);
  Canvas& c = canvases.emplace_back();
  c.rect = r;
  c.tex = tex;
  c.pixels.resize(size_t(r.w) * r.h);
  return &c;
}

}  // namespace

void compose_forget(int image) { kept_pixels.erase(image); }

void compose_shutdown() {
  for (Canvas& c : canvases) SDL_DestroyTexture(c.tex);
  canvases.clear();
  kept_pixels.clear();
}

}  // namespace sdlbk

using namespace sdlbk;

void gfx_draw_composed(int x, int y, int w, int h, const ComposeLayer* layers, int count) {
  if (!video.renderer || !video.draws_enabled || w <= 0 || h <= 0 || count < 0 || (count > 0 && !layers)) return;
  const SDL_Rect rect{x, y, w, h};
  Canvas* c = canvas_for(rect);
  if (!c) return;
  if (!same_layers(c->shows, layers, count)) {
    // At most a handful of layers: no allocation once the first frame ran.
    static std::vector<ComposeSource> sources;
    sources.clear();
    for (int i = 0; i < count; ++i) {
      const Pixels& p = pixels_of(layers[i].image);
      sources.push_back(ComposeSource{p.data.empty() ? nullptr : p.data.data(), p.w, p.h});
    }
    compose_layers(c->pixels.data(), x, y, w, h, layers, sources.data(), count);
    SDL_UpdateTexture(c->tex, nullptr, c->pixels.data(), w * 4);
    c->shows.assign(layers, layers + count);
  }
  SDL_RenderCopy(video.renderer, c->tex, nullptr, &rect);
}
