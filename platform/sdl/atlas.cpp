// Pages of small pictures, packed along a skyline: each picture takes the
// lowest place its width finds along the tops of the pictures already
// there, framed by one pixel of its own edge. A picture no page has room for
// starts a new page.
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/sdl/backend.h"

namespace sdlbk {
namespace {

// Larger pictures (backgrounds, portraits, big sheets) keep a texture of
// their own: they are drawn alone. One page holds all the sprites of a
// scene, so that the draws of a frame seldom switch textures (a switch
// resets the render state); cut to its rows in use at its first upload, it
// costs no more memory than the pictures on it.
constexpr int kPageSide = 2048, kMaxSharedH = 320;

// A run of the skyline: pictures reach down to y between x and x + w.
struct Segment {
  int x, y, w;
};

struct Page {
  int texture;
  int side;
  int height;  // the page's side; at its first upload cut to the rows in use
  std::vector<Segment> skyline;
  // The page's pixels until its first upload. They come zeroed from calloc,
  // so rows no picture reached never become resident.
  SDL_Surface* pixels = nullptr;
  void* memory = nullptr;
};

std::vector<Page> pages;
std::unordered_map<std::string, AtlasSpot> spots;
// One picture framed, on its way to a page already uploaded.
std::vector<uint32_t> framed;

int page_side() {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(video.renderer, &info) != 0 || info.max_texture_width <= 0) return kPageSide;
  return std::min({kPageSide, info.max_texture_width, info.max_texture_height});
}

void free_pixels(Page& p) {
  SDL_FreeSurface(p.pixels);
  std::free(p.memory);
  p.pixels = nullptr;
  p.memory = nullptr;
}

Page* new_page() {
  const int side = page_side();
  Page p{-1, side, side, {Segment{0, 0, side}}};
  p.memory = std::calloc(size_t(side) * side, 4);
  if (p.memory)
    p.pixels = SDL_CreateRGBSurfaceWithFormatFrom(p.memory, side, side, 32, side * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!p.pixels) {
    free_pixels(p);
    return nullptr;
  }
  // The texture is made by the first upload: a run that draws nothing
  // never holds a second copy of the page.
  Texture t;
  t.w = t.h = side;
  t.page = static_cast<int>(pages.size());
  p.texture = texture_add(std::move(t));
  pages.push_back(std::move(p));
  return &pages.back();
}

// The lowest place of w x h on the page, or false; the skyline takes it.
bool fit(Page& p, int w, int h, SDL_Point* at) {
  std::vector<Segment>& sky = p.skyline;
  size_t best = sky.size();
  int best_y = INT_MAX;
  for (size_t i = 0; i < sky.size() && sky[i].x + w <= p.side; ++i) {
    int y = 0;
    for (size_t j = i; j < sky.size() && sky[j].x < sky[i].x + w; ++j) y = std::max(y, sky[j].y);
    if (y + h <= p.height && y < best_y) {
      best = i;
      best_y = y;
    }
  }
  if (best == sky.size()) return false;
  const int x = sky[best].x;
  // The picture's top replaces the runs under it; a run reaching past its
  // right edge keeps the rest.
  std::vector<Segment> next;
  next.reserve(sky.size() + 2);
  for (const Segment& s : sky) {
    if (s.x + s.w <= x || s.x >= x + w) {
      next.push_back(s);
      continue;
    }
    if (s.x < x) next.push_back(Segment{s.x, s.y, x - s.x});
    if (s.x <= x) next.push_back(Segment{x, best_y + h, w});
    if (s.x + s.w > x + w) next.push_back(Segment{x + w, s.y, s.x + s.w - (x + w)});
  }
  // Neighbours at one height become one run.
  sky.clear();
  for (const Segment& s : next) {
    if (!sky.empty() && sky.back().y == s.y)
      sky.back().w += s.w;
    else
      sky.push_back(s);
  }
  *at = SDL_Point{x, best_y};
  return true;
}

// The picture at (x + 1, y + 1) of `out`, framed by its edge pixels.
void copy_framed(const Picture& picture, uint32_t* out, int out_pitch, int x, int y) {
  const int w = picture.w, h = picture.h;
  for (int py = -1; py <= h; ++py) {
    const uint32_t* in = picture.pixels + size_t(std::clamp(py, 0, h - 1)) * w;
    uint32_t* row = out + size_t(y + 1 + py) * out_pitch + x + 1;
    for (int px = -1; px <= w; ++px) row[px] = in[std::clamp(px, 0, w - 1)];
  }
}

}  // namespace

AtlasSpot* atlas_find(const char* path) {
  const auto it = spots.find(path);
  return it == spots.end() ? nullptr : &it->second;
}

bool atlas_takes(int w, int h) { return video.renderer && w + 2 <= page_side() && h <= kMaxSharedH; }

AtlasSpot* atlas_place(const char* path, const Picture& picture) {
  if (!atlas_takes(picture.w, picture.h)) return nullptr;
  const int w = picture.w + 2, h = picture.h + 2;
  SDL_Point at;
  Page* page = nullptr;
  for (Page& p : pages)
    if (fit(p, w, h, &at)) {
      page = &p;
      break;
    }
  if (!page) {
    page = new_page();
    if (!page || !fit(*page, w, h, &at)) return nullptr;
  }
  Texture& t = texture_at(page->texture);
  if (page->pixels) {
    copy_framed(picture, static_cast<uint32_t*>(page->pixels->pixels), page->pixels->w, at.x, at.y);
    t.dirty = true;
  } else {
    framed.resize(size_t(w) * h);
    copy_framed(picture, framed.data(), w, 0, 0);
    const SDL_Rect area{at.x, at.y, w, h};
    if (SDL_UpdateTexture(t.normal.tex, &area, framed.data(), w * 4) != 0) return nullptr;
  }
  AtlasSpot spot{path, page->texture, SDL_Rect{at.x + 1, at.y + 1, picture.w, picture.h},
                 has_see_through_pixel(picture.pixels, picture.w, picture.h, picture.w * 4)};
  return &spots.insert_or_assign(path, spot).first->second;
}

void atlas_upload(Texture& t) {
  Page& p = pages[t.page];
  t.dirty = false;
  if (!t.normal.tex) {
    // The texture holds the rows in use; the page takes no picture below them.
    int used = 1;
    for (const Segment& s : p.skyline) used = std::max(used, s.y);
    t.normal.tex = SDL_CreateTexture(video.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, t.w, used);
    if (!t.normal.tex) return;
    p.height = t.h = used;
  }
  const SDL_Rect rows{0, 0, t.w, t.h};
  if (SDL_UpdateTexture(t.normal.tex, &rows, p.pixels->pixels, p.pixels->pitch) == 0) free_pixels(p);
}

const SDL_Surface* atlas_page_pixels(const Texture& t) { return t.page >= 0 ? pages[t.page].pixels : nullptr; }

void atlas_shutdown() {
  for (Page& p : pages) free_pixels(p);
  pages.clear();
  spots.clear();
  framed = {};
}

}  // namespace sdlbk
