// Image handles: each is a rectangle of a shared texture (a whole picture, a
// grid cell, a sub-image or a movie), and the draw operations on them.
#include <numbers>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/platform.h"
#include "platform/sdl/backend.h"

namespace sdlbk {
namespace {

struct Image {
  int texture = -1;  // -1: freed
  SDL_Rect rect{};
  AtlasSpot* spot = nullptr;  // the picture's place on an atlas page, if it has one
};

// Index 0 is never handed out, so a zero left in an empty slot draws nothing.
std::vector<Image> images(1);
std::vector<Texture> textures;
// Pictures with a texture of their own, by path: loaded twice, one texture.
std::unordered_map<std::string, int> own_textures;

Image* image_at(int handle) {
  if (handle <= 0 || handle >= static_cast<int>(images.size())) return nullptr;
  Image& im = images[handle];
  return im.texture >= 0 ? &im : nullptr;
}

int add_image(int texture, SDL_Rect rect, AtlasSpot* spot) {
  textures[texture].users++;
  images.push_back(Image{texture, rect, spot});
  return static_cast<int>(images.size()) - 1;
}

// Atlas pages stay when their last image goes: their pictures may be asked
// for again by path.
void release_if_unused(int texture) {
  Texture& t = textures[texture];
  if (t.users > 0 || t.page >= 0) return;
  texture_release(t);
  std::erase_if(own_textures, [texture](const auto& entry) { return entry.second == texture; });
}

// A picture's own texture, found by its path from now on.
int add_own_texture(Texture&& t, const char* path) {
  const int index = texture_add(std::move(t));
  own_textures.emplace(path, index);
  return index;
}

int add_own_texture(const Picture& picture, const char* path) {
  Texture t;
  return texture_from_picture(t, picture, path) ? add_own_texture(std::move(t), path) : -1;
}

// The largest picture a use takes: twice its drawn size each way leaves room
// for any sheet or background made for it, and a forged header claiming a
// huge picture is refused before a pixel is allocated.
struct Fit {
  int w, h;
};
Fit twice(int w, int h) { return Fit{2 * w, 2 * h}; }

// A picture with no stated use: as wide as four screens at most, and no more
// pixels than four screens hold.
constexpr Fit kAnyUse{4 * kScreenW, 4 * kScreenW};
constexpr int64_t kMostPixels = int64_t{4} * kScreenW * kScreenH;

bool fits(int w, int h, Fit fit) { return w <= fit.w && h <= fit.h && int64_t{w} * h <= kMostPixels; }

// A picture file's place: a spot on an atlas page, or a texture of its own
// (large pictures and movies). False when the file is missing, damaged or
// larger than `fit`.
bool load_picture(const char* path, Fit fit, int* texture, SDL_Rect* rect, AtlasSpot** spot) {
  const auto on_page = [&](AtlasSpot* placed) {
    *spot = placed;
    if (placed) {
      *texture = placed->texture;
      *rect = placed->rect;
    }
    return placed != nullptr;
  };
  *spot = nullptr;
  if (is_movie_path(path)) {
    Texture t;
    if (movie_open(path, t) < 0) return false;
    *rect = SDL_Rect{0, 0, t.w, t.h};
    *texture = texture_add(std::move(t));
    return true;
  }
  if (on_page(atlas_find(path))) return true;
  if (const auto it = own_textures.find(path); it != own_textures.end()) {
    *texture = it->second;
    *rect = SDL_Rect{0, 0, textures[it->second].w, textures[it->second].h};
    return true;
  }
  std::vector<uint8_t> file;
  if (!video.renderer || !fs_read_all(path, AssetKind::kPicture, file)) return false;
  int w, h;
  const bool sized = picture_file_size(file, &w, &h);
  if (sized && !fits(w, h, fit)) {
    sys_log_error((std::string("picture ") + path + " refused: it says it is " + std::to_string(w) + " x " +
                   std::to_string(h) + ", its use takes at most " + std::to_string(fit.w) + " x " +
                   std::to_string(fit.h) + " and " + std::to_string(kMostPixels) + " pixels")
                      .c_str());
    return false;
  }
  if (sized && !atlas_takes(w, h)) {
    // Decoded in the background, uploaded at its first draw. A run that
    // draws nothing decodes it only if it ever starts drawing.
    Texture t;
    t.w = w;
    t.h = h;
    t.source = path;
    t.pending = decode_later(path, std::move(file), video.draws_enabled);
    *texture = add_own_texture(std::move(t), path);
    *rect = SDL_Rect{0, 0, w, h};
    return true;
  }
  Picture picture;
  if (!picture_decode_file(path, file, picture)) return false;
  if (on_page(atlas_place(path, picture))) return true;
  *texture = add_own_texture(picture, path);
  *rect = SDL_Rect{0, 0, picture.w, picture.h};
  return *texture >= 0;
}

// The texture a draw of the image takes its pixels from, with src moved to
// match. A see-through picture on an atlas page, drawn a way that needs a
// variant, is drawn from a texture of its own made when first needed.
Texture& source_of(const Image& im, SDL_Rect& src, bool transparent) {
  AtlasSpot* s = im.spot;
  if (!s || !s->see_through || !draw_needs_variant(transparent)) return textures[im.texture];
  if (s->variants == -1) {
    Picture picture;
    s->variants = picture_decode(s->path.c_str(), picture) ? add_own_texture(picture, s->path.c_str()) : -1;
    if (s->variants >= 0) {
      textures[s->variants].users++;  // held as long as the spot
    } else {
      s->variants = -2;  // not read again every draw
    }
  }
  if (s->variants < 0) return textures[im.texture];
  src.x -= s->rect.x;
  src.y -= s->rect.y;
  return textures[s->variants];
}

// Drawn with no blend, a picture without see-through pixels is copied: the
// same pixels, without reading those under it. (A large picture is known
// opaque from its first draw on, which blends it to the same pixels.)
int copied_if_opaque(const Image& im, int transparent) {
  const bool opaque = im.spot ? !im.spot->see_through : textures[im.texture].all_opaque;
  return opaque && draw_state.mode == kBlendNone ? 0 : transparent;
}

bool rect_inside(const SDL_Rect& r, int w, int h) {
  return r.x >= 0 && r.y >= 0 && r.w > 0 && r.h > 0 && r.x + r.w <= w && r.y + r.h <= h;
}

// part: a rectangle of the image drawn 1:1 into dst, clipped to the image.
void draw_image(int handle, const SDL_Rect* part, SDL_FRect dst, double angle_rad, const SDL_FPoint* centre,
                bool mirror, int transparent) {
  Image* im = image_at(handle);
  if (!im || !video.draws_enabled) return;
  SDL_Rect src = im->rect;
  if (part) {
    const SDL_Rect want{im->rect.x + part->x, im->rect.y + part->y, part->w, part->h};
    if (!SDL_IntersectRect(&want, &im->rect, &src)) return;
    dst.x += mirror ? (want.x + want.w) - (src.x + src.w) : src.x - want.x;
    dst.y += src.y - want.y;
    dst.w = float(src.w);
    dst.h = float(src.h);
  }
  transparent = copied_if_opaque(*im, transparent);
  Texture& t = source_of(*im, src, transparent != 0);
  draw_texture(t, src, dst, angle_rad * 180.0 / std::numbers::pi, centre, mirror ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE,
               transparent != 0);
}

}  // namespace

bool image_pixels(int handle, std::vector<uint32_t>& out, int& w, int& h) {
  const Image* im = image_at(handle);
  if (!im) return false;
  SDL_Rect part = im->rect;
  Picture picture;
  bool decoded = false;
  if (im->spot) {
    part.x -= im->spot->rect.x;
    part.y -= im->spot->rect.y;
    decoded = picture_decode(im->spot->path.c_str(), picture);
  } else {
    // A large picture may still be decoding in the background: its pixels
    // are taken from there rather than decoded twice.
    Texture& t = textures[im->texture];
    if (t.movie >= 0) return false;
    decoded = t.pending ? decode_wait(*t.pending, picture)
                        : !t.source.empty() && picture_decode(t.source.c_str(), picture);
  }
  if (!decoded || !rect_inside(part, picture.w, picture.h)) return false;
  w = part.w;
  h = part.h;
  out.resize(size_t(w) * h);
  for (int row = 0; row < h; ++row) {
    const uint32_t* from = picture.pixels + size_t(part.y + row) * picture.w + part.x;
    std::copy(from, from + w, out.begin() + size_t(row) * w);
  }
  return true;
}

int texture_add(Texture&& t) {
  textures.push_back(std::move(t));
  return static_cast<int>(textures.size()) - 1;
}

Texture& texture_at(int index) { return textures[index]; }

int add_screen_image(SDL_Texture* tex, int w, int h) {
  Texture t;
  t.normal.tex = tex;
  t.w = w;
  t.h = h;
  t.screen = true;
  return add_image(texture_add(std::move(t)), SDL_Rect{0, 0, w, h}, nullptr);
}

SDL_Texture* screen_texture(int image) {
  const Image* im = image_at(image);
  return im && textures[im->texture].screen ? textures[im->texture].normal.tex : nullptr;
}

void gfx_shutdown_all() {
  decode_jobs_shutdown();
  compose_shutdown();
  atlas_shutdown();
  for (Texture& t : textures) texture_release(t);
  textures.clear();
  own_textures.clear();
  images.assign(1, Image{});
}

int movie_of_image(int image) {
  Image* im = image_at(image);
  return im ? textures[im->texture].movie : -1;
}

}  // namespace sdlbk

using namespace sdlbk;

namespace {

int load_image(const char* path, Fit fit) {
  int t;
  SDL_Rect rect;
  AtlasSpot* spot;
  return load_picture(path, fit, &t, &rect, &spot) ? add_image(t, rect, spot) : -1;
}

}  // namespace

int gfx_load_image(const char* path) { return load_image(path, kAnyUse); }

int gfx_load_image_sized(const char* path, int w, int h) { return w > 0 && h > 0 ? load_image(path, twice(w, h)) : -1; }

void gfx_free_image(int image) {
  Image* im = image_at(image);
  if (!im) return;
  textures[im->texture].users--;
  release_if_unused(im->texture);
  im->texture = -1;
  compose_forget(image);
}

int gfx_load_image_grid(const char* path, int count, int across, int down, int w, int h, int* out) {
  if (!out || count <= 0) return -1;
  for (int i = 0; i < count; ++i) out[i] = -1;
  if (across <= 0 || down <= 0 || w <= 0 || h <= 0 || count > across * down) return -1;
  int t;
  SDL_Rect sheet;
  AtlasSpot* spot;
  if (!load_picture(path, twice(across * w, down * h), &t, &sheet, &spot)) return -1;
  if (across * w > sheet.w || down * h > sheet.h) {
    sys_log_error((std::string("image grid larger than the sheet: ") + path).c_str());
    release_if_unused(t);
    return -1;
  }
  for (int i = 0; i < count; ++i)
    out[i] = add_image(t, SDL_Rect{sheet.x + (i % across) * w, sheet.y + (i / across) * h, w, h}, spot);
  return 0;
}

int gfx_sub_image(int x, int y, int w, int h, int image) {
  Image* im = image_at(image);
  if (!im) return -1;
  const SDL_Rect r{im->rect.x + x, im->rect.y + y, w, h};
  const Texture& t = textures[im->texture];
  if (!rect_inside(SDL_Rect{x, y, w, h}, im->rect.w, im->rect.h) || !rect_inside(r, t.w, t.h)) return -1;
  return add_image(im->texture, r, im->spot);
}

int gfx_image_size(int image, int* w, int* h) {
  Image* im = image_at(image);
  if (!im) return -1;
  if (w) *w = im->rect.w;
  if (h) *h = im->rect.h;
  return 0;
}

void gfx_draw(int x, int y, int image, int transparent) {
  Image* im = image_at(image);
  if (!im) return;
  const SDL_FRect dst{float(x), float(y), float(im->rect.w), float(im->rect.h)};
  draw_image(image, nullptr, dst, 0.0, nullptr, false, transparent);
}

void gfx_draw_mirrored(int x, int y, int image, int transparent) {
  Image* im = image_at(image);
  if (!im) return;
  const SDL_FRect dst{float(x), float(y), float(im->rect.w), float(im->rect.h)};
  draw_image(image, nullptr, dst, 0.0, nullptr, true, transparent);
}

void gfx_draw_stretched(int x1, int y1, int x2, int y2, int image, int transparent) {
  // Corners given the wrong way round mirror the picture; SDL wants a
  // positive size and a flip instead.
  const bool mirror_x = x2 < x1, mirror_y = y2 < y1;
  const SDL_FRect dst{float(mirror_x ? x2 : x1), float(mirror_y ? y2 : y1), float(mirror_x ? x1 - x2 : x2 - x1),
                      float(mirror_y ? y1 - y2 : y2 - y1)};
  if (dst.w == 0 || dst.h == 0) return;
  Image* im = image_at(image);
  if (!im) return;
  const int flip = (mirror_x ? SDL_FLIP_HORIZONTAL : 0) | (mirror_y ? SDL_FLIP_VERTICAL : 0);
  SDL_Rect src = im->rect;
  transparent = copied_if_opaque(*im, transparent);
  Texture& t = source_of(*im, src, transparent != 0);
  draw_texture(t, src, dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip), transparent != 0);
}

void gfx_draw_rotated(double cx, double cy, double scale, double angle, int image, int transparent, int flip) {
  Image* im = image_at(image);
  if (!im) return;
  const double w = im->rect.w * scale, h = im->rect.h * scale;
  const SDL_FRect dst{float(cx - w / 2), float(cy - h / 2), float(w), float(h)};
  draw_image(image, nullptr, dst, angle, nullptr, flip != 0, transparent);
}

void gfx_draw_rotated_pivot(double x, double y, double px, double py, double scale, double angle, int image,
                            int transparent, int flip) {
  Image* im = image_at(image);
  if (!im) return;
  // In a mirrored draw the pivot sits at the mirrored place of the picture.
  const double pivot_x = (flip ? im->rect.w - px : px) * scale, pivot_y = py * scale;
  const SDL_FRect dst{float(x - pivot_x), float(y - pivot_y), float(im->rect.w * scale), float(im->rect.h * scale)};
  const SDL_FPoint centre{float(pivot_x), float(pivot_y)};
  draw_image(image, nullptr, dst, angle, &centre, flip != 0, transparent);
}

void gfx_draw_region(int x, int y, int sx, int sy, int w, int h, int image, int transparent, int flip) {
  if (w <= 0 || h <= 0) return;
  const SDL_Rect part{sx, sy, w, h};
  const SDL_FRect dst{float(x), float(y), float(w), float(h)};
  draw_image(image, &part, dst, 0.0, nullptr, flip != 0, transparent);
}
