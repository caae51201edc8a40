// Pages of small pictures, packed in shelves: each picture takes the next
// place along the current shelf, framed by one pixel of its own edge; a
// picture that does not fit starts a new shelf, or a new page.
#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/sdl/backend.h"

namespace sdlbk {
namespace {

// Larger pictures (backgrounds, portraits, big sheets) keep a texture of
// their own: they are drawn alone, and a page stays small enough to upload.
constexpr int kMaxSharedW = 1024, kMaxSharedH = 320;
constexpr int kPageSide = 2048;

struct Page {
  int texture;
  int shelf_x = 0, shelf_y = 0, shelf_h = 0;
};

struct Spot {
  int texture;
  SDL_Rect rect;
};

std::vector<Page> pages;
std::unordered_map<std::string, Spot> spots;

int page_side() {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(video.renderer, &info) != 0 || info.max_texture_width <= 0) return kPageSide;
  return std::min({kPageSide, info.max_texture_width, info.max_texture_height});
}

Page* new_page() {
  const int side = page_side();
  // The texture is made by the first upload: a run that draws nothing
  // never holds a second copy of the page.
  Texture t;
  t.pixels = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!t.pixels) return nullptr;
  SDL_FillRect(t.pixels, nullptr, 0);
  t.w = t.h = side;
  pages.push_back(Page{texture_add(std::move(t))});
  return &pages.back();
}

// A free place of w x h on the page, or false.
bool fit(Page& p, int w, int h, SDL_Point* at) {
  const int side = texture_at(p.texture).w;
  if (p.shelf_x + w > side) {
    p.shelf_y += p.shelf_h;
    p.shelf_x = p.shelf_h = 0;
  }
  if (w > side || p.shelf_y + h > side) return false;
  *at = SDL_Point{p.shelf_x, p.shelf_y};
  p.shelf_x += w;
  p.shelf_h = std::max(p.shelf_h, h);
  return true;
}

uint32_t* row_of(SDL_Surface* s, int y) {
  return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
}

// The picture at (x + 1, y + 1), its edge pixels repeated once around it.
void copy_framed(const SDL_Surface* picture, SDL_Surface* page, int x, int y) {
  const int w = picture->w, h = picture->h;
  for (int py = -1; py <= h; ++py) {
    const int sy = std::clamp(py, 0, h - 1);
    const auto* in =
        reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(picture->pixels) + sy * picture->pitch);
    uint32_t* out = row_of(page, y + 1 + py) + x + 1;
    for (int px = -1; px <= w; ++px) out[px] = in[std::clamp(px, 0, w - 1)];
  }
}

}  // namespace

bool atlas_find(const char* path, int* texture, SDL_Rect* rect) {
  const auto it = spots.find(path);
  if (it == spots.end()) return false;
  *texture = it->second.texture;
  *rect = it->second.rect;
  return true;
}

bool atlas_place(const char* path, const SDL_Surface* picture, int* texture, SDL_Rect* rect) {
  if (!video.renderer || picture->w > kMaxSharedW || picture->h > kMaxSharedH) return false;
  SDL_Point at;
  Page* page = pages.empty() ? nullptr : &pages.back();
  if (!page || !fit(*page, picture->w + 2, picture->h + 2, &at)) {
    page = new_page();
    if (!page || !fit(*page, picture->w + 2, picture->h + 2, &at)) return false;
  }
  Texture& t = texture_at(page->texture);
  copy_framed(picture, t.pixels, at.x, at.y);
  t.dirty = true;
  t.see_through = t.see_through || has_see_through_pixel(picture);
  // Variants made from the page so far lack the new picture.
  for (TexVariant* v : {&t.opaque, &t.premul}) {
    if (v->tex) SDL_DestroyTexture(v->tex);
    *v = TexVariant{};
  }
  *texture = page->texture;
  *rect = SDL_Rect{at.x + 1, at.y + 1, picture->w, picture->h};
  spots.emplace(path, Spot{*texture, *rect});
  return true;
}

void atlas_upload(Texture& t) {
  t.dirty = false;
  if (!t.normal.tex)
    t.normal.tex = SDL_CreateTexture(video.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, t.w, t.h);
  if (t.normal.tex) SDL_UpdateTexture(t.normal.tex, nullptr, t.pixels->pixels, t.pixels->pitch);
}

void atlas_shutdown() {
  pages.clear();
  spots.clear();
}

}  // namespace sdlbk
