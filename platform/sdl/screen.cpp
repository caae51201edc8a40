// The 640 x 480 picture the game draws into, its presentation (scaled to the
// window with the aspect kept), screenshots, boxes and circles.
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/platform.h"
#include "platform/sdl/backend.h"

namespace sdlbk {

Video video;

namespace {

// Reused vertex buffer for circles: no allocation once it has grown.
std::vector<SDL_Vertex> circle_vertices;

uint8_t scaled(uint32_t c, int by) { return static_cast<uint8_t>(c * by / 255); }

// The colour and blend SDL should draw a box or circle with, following the
// current blend settings exactly as pictures do.
SDL_Color primitive_colour(uint32_t colour) {
  const DrawState& ds = draw_state;
  SDL_Color c{scaled((colour >> 16) & 0xFF, ds.r), scaled((colour >> 8) & 0xFF, ds.g),
              scaled(colour & 0xFF, ds.b), 255};
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  switch (ds.mode) {
    case kBlendAlpha:
      blend = SDL_BLENDMODE_BLEND;
      c.a = static_cast<uint8_t>(ds.param);
      break;
    case kBlendAdd:
      blend = SDL_BLENDMODE_ADD;
      c.a = static_cast<uint8_t>(ds.param);
      break;
    case kBlendMultiply:
      blend = SDL_BLENDMODE_MUL;
      c = SDL_Color{scaled(c.r, ds.param), scaled(c.g, ds.param), scaled(c.b, ds.param),
                    static_cast<uint8_t>(ds.param)};
      break;
    default:
      break;
  }
  SDL_SetRenderDrawBlendMode(video.renderer, blend);
  SDL_SetRenderDrawColor(video.renderer, c.r, c.g, c.b, c.a);
  return c;
}

void push_vertex(float x, float y, SDL_Color c) {
  circle_vertices.push_back(SDL_Vertex{SDL_FPoint{x, y}, c, SDL_FPoint{0, 0}});
}

// A filled disc (inner 0) or a ring between two radii, as a triangle list.
void draw_ring(float cx, float cy, float inner, float outer, SDL_Color c) {
  const int segments = std::clamp(static_cast<int>(outer * 2.0f), 16, 256);
  circle_vertices.clear();
  for (int i = 0; i < segments; ++i) {
    const double a0 = 2.0 * std::numbers::pi * i / segments;
    const double a1 = 2.0 * std::numbers::pi * (i + 1) / segments;
    const float c0 = float(std::cos(a0)), s0 = float(std::sin(a0));
    const float c1 = float(std::cos(a1)), s1 = float(std::sin(a1));
    if (inner <= 0.0f) {
      push_vertex(cx, cy, c);
      push_vertex(cx + outer * c0, cy + outer * s0, c);
      push_vertex(cx + outer * c1, cy + outer * s1, c);
      continue;
    }
    push_vertex(cx + inner * c0, cy + inner * s0, c);
    push_vertex(cx + outer * c0, cy + outer * s0, c);
    push_vertex(cx + outer * c1, cy + outer * s1, c);
    push_vertex(cx + inner * c0, cy + inner * s0, c);
    push_vertex(cx + outer * c1, cy + outer * s1, c);
    push_vertex(cx + inner * c1, cy + inner * s1, c);
  }
  SDL_RenderGeometry(video.renderer, nullptr, circle_vertices.data(),
                     static_cast<int>(circle_vertices.size()), nullptr, 0);
}

}  // namespace

SDL_Rect letterbox(int out_w, int out_h) {
  const double scale = std::min(double(out_w) / kScreenW, double(out_h) / kScreenH);
  const int w = static_cast<int>(kScreenW * scale), h = static_cast<int>(kScreenH * scale);
  return SDL_Rect{(out_w - w) / 2, (out_h - h) / 2, w, h};
}

namespace {

SDL_Texture* drawing_target() { return video.direct ? nullptr : video.targets[video.drawing]; }

void back_to_drawing() { SDL_SetRenderTarget(video.renderer, drawing_target()); }

// A window of exactly one screen is drawn into straight; any other size
// takes the picture scaled from a target. (The renderer's output size would
// be the target's while one is set.)
void choose_target() {
  int w = 0, h = 0;
  SDL_GetWindowSizeInPixels(video.window, &w, &h);
  video.direct = w == kScreenW && h == kScreenH;
  back_to_drawing();
}

// RGB24 rows `pitch` apart of `area` of the picture last presented; false
// when there is none (nothing presented yet, or a frame drawn straight to
// the window that was not kept).
bool read_presented(const SDL_Rect& area, uint8_t* out, int pitch) {
  if (video.presented == kPresentedWindow) {
    for (int row = 0; row < area.h; ++row) {
      const uint8_t* from = video.kept.data() + (size_t(area.y + row) * kScreenW + area.x) * 3;
      std::copy(from, from + size_t(area.w) * 3, out + size_t(row) * pitch);
    }
    return true;
  }
  if (video.presented < 0) return false;
  SDL_SetRenderTarget(video.renderer, video.targets[video.presented]);
  const int rc = SDL_RenderReadPixels(video.renderer, &area, SDL_PIXELFORMAT_RGB24, out, pitch);
  back_to_drawing();
  return rc == 0;
}

// Shows a frame drawn into a target, scaled to the window.
void present_target() {
  SDL_Texture* frame = video.targets[video.drawing];
  SDL_SetRenderTarget(video.renderer, nullptr);
  SDL_SetRenderDrawColor(video.renderer, 0, 0, 0, 255);
  SDL_RenderClear(video.renderer);
  int out_w = kScreenW, out_h = kScreenH;
  SDL_GetRendererOutputSize(video.renderer, &out_w, &out_h);
  const SDL_Rect dst = letterbox(out_w, out_h);
  // At a whole scale each pixel becomes a square of pixels, which nearest
  // filtering gives exactly and most cheaply; between scales it smooths.
  const bool whole = dst.w % kScreenW == 0 && dst.w / kScreenW == dst.h / kScreenH && dst.h % kScreenH == 0;
  SDL_SetTextureScaleMode(frame, whole ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  SDL_RenderCopy(video.renderer, frame, nullptr, &dst);
  SDL_RenderPresent(video.renderer);
  video.presented = video.drawing;
  video.drawing ^= 1;
}

// Shows a frame drawn straight into the window, read back first when kept.
void present_window() {
  video.presented = -1;
  if (video.keep) {
    video.kept.resize(size_t{kScreenW} * kScreenH * 3);
    const SDL_Rect screen{0, 0, kScreenW, kScreenH};
    if (SDL_RenderReadPixels(video.renderer, &screen, SDL_PIXELFORMAT_RGB24, video.kept.data(), kScreenW * 3) == 0)
      video.presented = kPresentedWindow;
  }
  SDL_RenderPresent(video.renderer);
}

}  // namespace

bool gfx_init_targets() {
  for (SDL_Texture*& t : video.targets) {
    t = SDL_CreateTexture(video.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                          kScreenW, kScreenH);
    if (!t) return false;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
  }
  video.drawing = 0;
  video.presented = -1;
  choose_target();
  return SDL_GetRenderTarget(video.renderer) == drawing_target();
}

}  // namespace sdlbk

using namespace sdlbk;

int gfx_clear() {
  if (!video.renderer) return -1;
  if (!video.draws_enabled) return 0;
  // A frame starts here, after the window's events: it may have a new size.
  choose_target();
  SDL_SetRenderDrawColor(video.renderer, 0, 0, 0, 255);
  return SDL_RenderClear(video.renderer) == 0 ? 0 : -1;
}

void gfx_flip() {
  if (!video.renderer) return;
  SDL_RenderSetClipRect(video.renderer, nullptr);
  if (!video.draws_enabled) return;
  if (video.direct) {
    present_window();
  } else {
    present_target();
  }
  video.keep = false;
  choose_target();
  video.frame++;
  text_frame_done();
}

void gfx_keep_picture() { video.keep = true; }

void gfx_set_drawing(int enabled) { video.draws_enabled = enabled != 0; }

int gfx_make_screen(int w, int h) {
  if (!video.renderer || w <= 0 || h <= 0) return -1;
  SDL_Texture* tex = SDL_CreateTexture(video.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!tex) return -1;
  SDL_SetRenderTarget(video.renderer, tex);
  SDL_SetRenderDrawColor(video.renderer, 0, 0, 0, 255);
  SDL_RenderClear(video.renderer);
  back_to_drawing();
  return add_screen_image(tex, w, h);
}

void gfx_grab_screen(int x, int y, int image) {
  SDL_Texture* tex = screen_texture(image);
  int w = 0, h = 0;
  if (!tex || !video.draws_enabled || gfx_image_size(image, &w, &h) != 0) return;
  const SDL_Rect src{x, y, w, h};
  if (video.direct) {
    // A window cannot be copied from as a texture can: read back, sent up.
    static std::vector<uint32_t> grabbed;
    grabbed.resize(size_t(w) * h);
    if (SDL_RenderReadPixels(video.renderer, &src, SDL_PIXELFORMAT_ARGB8888, grabbed.data(), w * 4) == 0)
      SDL_UpdateTexture(tex, nullptr, grabbed.data(), w * 4);
    return;
  }
  SDL_SetRenderTarget(video.renderer, tex);
  SDL_RenderCopy(video.renderer, video.targets[video.drawing], &src, nullptr);
  back_to_drawing();
}

int gfx_set_target(int target) { return target == kBackBuffer && video.renderer ? 0 : -1; }

// Encoded in memory, then written whole as a new file: a full disk or a
// planted link never leaves half a picture or writes anywhere else.
static int save_png(SDL_Surface* picture, const char* path) {
  // Far more than a 640 x 480 picture takes even stored uncompressed.
  std::vector<uint8_t> bytes(size_t{kScreenW} * kScreenH * 4);
  SDL_RWops* memory = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!memory) return -1;
  const int rc = IMG_SavePNG_RW(picture, memory, 0);
  const Sint64 size = SDL_RWtell(memory);
  SDL_RWclose(memory);
  if (rc != 0 || size <= 0) return -1;
  return fs_write_file(path, bytes.data(), static_cast<size_t>(size), 1);
}

int gfx_save_screenshot(const char* path) {
  if (!path || !video.renderer) return -1;
  SDL_Surface* shot =
      SDL_CreateRGBSurfaceWithFormat(0, kScreenW, kScreenH, 24, SDL_PIXELFORMAT_RGB24);
  if (!shot) return -1;
  int rc = read_presented(SDL_Rect{0, 0, kScreenW, kScreenH}, static_cast<uint8_t*>(shot->pixels), shot->pitch)
               ? save_png(shot, path)
               : -1;
  SDL_FreeSurface(shot);
  return rc == 0 ? 0 : rc > 0 ? rc : -1;
}

double gfx_presented_luminance(int x, int y, int w, int h) {
  if (!video.renderer || w <= 0 || h <= 0 || x < 0 || y < 0 || x + w > kScreenW || y + h > kScreenH) return -1;
  // Read every pass by the brightness check: one buffer, made once.
  static std::vector<uint8_t> pixels(size_t{kScreenW} * kScreenH * 3);
  if (!read_presented(SDL_Rect{x, y, w, h}, pixels.data(), w * 3)) return -1;
  uint64_t sums[3] = {0, 0, 0};
  for (size_t i = 0; i < size_t(w) * h * 3; i += 3) {
    sums[0] += pixels[i];
    sums[1] += pixels[i + 1];
    sums[2] += pixels[i + 2];
  }
  return (0.2126 * double(sums[0]) + 0.7152 * double(sums[1]) + 0.0722 * double(sums[2])) / (double(w) * h * 255);
}

void gfx_box(int x1, int y1, int x2, int y2, uint32_t colour, int filled) {
  if (!video.renderer || !video.draws_enabled) return;
  const SDL_Rect r{std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1)};
  if (r.w == 0 || r.h == 0) return;
  primitive_colour(colour);
  if (filled) {
    SDL_RenderFillRect(video.renderer, &r);
  } else {
    SDL_RenderDrawRect(video.renderer, &r);
  }
}

void gfx_circle(int cx, int cy, int r, uint32_t colour, int filled) {
  if (!video.renderer || !video.draws_enabled || r < 0) return;
  const SDL_Color c = primitive_colour(colour);
  // Pixel centres lie at +0.5; an outline is a ring one pixel wide.
  const float x = float(cx) + 0.5f, y = float(cy) + 0.5f;
  if (filled) {
    draw_ring(x, y, 0.0f, float(r) + 0.5f, c);
  } else {
    draw_ring(x, y, std::max(float(r) - 0.5f, 0.01f), float(r) + 0.5f, c);
  }
}

uint32_t gfx_rgb(int r, int g, int b) {
  auto ch = [](int v) { return static_cast<uint32_t>(std::clamp(v, 0, 255)); };
  return (ch(r) << 16) | (ch(g) << 8) | ch(b);
}

void gfx_set_blend(int mode, int param) {
  draw_state.mode = mode;
  draw_state.param = std::clamp(param, 0, 255);
}

void gfx_set_bright(int r, int g, int b) {
  draw_state.r = static_cast<uint8_t>(std::clamp(r, 0, 255));
  draw_state.g = static_cast<uint8_t>(std::clamp(g, 0, 255));
  draw_state.b = static_cast<uint8_t>(std::clamp(b, 0, 255));
}

void gfx_set_filter(int bilinear) { draw_state.bilinear = bilinear != 0; }

void gfx_set_clip(int x, int y, int w, int h) {
  if (!video.renderer) return;
  const SDL_Rect r{x, y, std::max(w, 0), std::max(h, 0)};
  SDL_RenderSetClipRect(video.renderer, &r);
}

void gfx_reset_clip() {
  if (video.renderer) SDL_RenderSetClipRect(video.renderer, nullptr);
}
