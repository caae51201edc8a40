// Fonts and text. Every distinct (font, string, colour, edge colour) is
// rasterised once and kept as a texture; drawing the same text again only
// looks it up, without allocating.
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/platform.h"
#include "platform/sdl/backend.h"
#include "platform/sdl/font_faces.h"

namespace sdlbk {
namespace {

// A face opened once, whatever the sizes and styles of the fonts made from
// it: a Japanese face's glyph tables run to megabytes for every opening, so
// the fonts take turns with it, each setting it to its own size, style and
// outline (which SDL_ttf only changes when they differ).
struct OpenFace {
  TTF_Font* ttf = nullptr;
  int size = 0, style = 0, outline = 0;  // what it is set to now
  TypoLine line;
  // Which face it is; `bytes` also keeps the face's file in memory.
  std::shared_ptr<const FontBytes> bytes;
  std::string file;
  long index = 0;
};
std::vector<std::unique_ptr<OpenFace>> open_faces;

struct Font {
  OpenFace* face = nullptr;
  int size = 0, style = 0;
  int edge = 0;  // outline width drawn in the edge colour, 0 for none
  int lift = 0;  // drawn this much higher, so that the glyphs sit in the game's line (line_ascent)
};

// Index 0 is never handed out.
std::vector<Font> fonts(1);
std::unordered_map<std::string, int> font_by_params;

struct DefaultFont {
  std::string face = "sans-serif:lang=ja";
  int size = 16;
  int thickness = 4;
  int style = kFontSmooth;
  int handle = -1;
  bool changed = true;
};
DefaultFont default_font;

struct TextEntry {
  int font;
  uint32_t colour, edge_colour;
  std::string text;
  Texture texture;
  int offset;  // the outline reaches this far up and left of (x, y)
  uint32_t last_frame;
};
std::unordered_multimap<uint64_t, std::unique_ptr<TextEntry>> text_cache;
TextStats stats;

// Strings not drawn for this many frames go once the cache is this full.
constexpr size_t kCacheSoftLimit = 2048;
constexpr uint32_t kCacheKeepFrames = 600;

Font* font_at(int handle) {
  if (handle <= 0 || handle >= static_cast<int>(fonts.size())) return nullptr;
  return fonts[handle].face ? &fonts[handle] : nullptr;
}

// The face of a file (and collection index), opened on first use; null when it cannot be.
OpenFace* open_face(const FaceSource& src, int size) {
  for (auto& f : open_faces)
    if (f->bytes == src.bytes && f->file == src.file && f->index == src.index) return f.get();
  auto face = std::make_unique<OpenFace>();
  if (src.bytes) {
    SDL_RWops* rw = SDL_RWFromConstMem(src.bytes->data, static_cast<int>(src.bytes->size));
    face->ttf = rw ? TTF_OpenFontIndexRW(rw, 1, size, src.index) : nullptr;
  } else {
    face->ttf = TTF_OpenFontIndex(src.file.c_str(), size, src.index);
  }
  if (!face->ttf) return nullptr;
  face->size = size;
  face->line = typo_line(src);
  face->bytes = src.bytes;
  face->file = src.file;
  face->index = src.index;
  open_faces.push_back(std::move(face));
  return open_faces.back().get();
}

// The font's face set to the font's size and style, with or without its outline.
TTF_Font* set_up(const Font& f, bool outline) {
  OpenFace& face = *f.face;
  if (face.size != f.size) TTF_SetFontSize(face.ttf, face.size = f.size);
  if (face.style != f.style) TTF_SetFontStyle(face.ttf, face.style = f.style);
  const int width = outline ? f.edge : 0;
  if (face.outline != width) TTF_SetFontOutline(face.ttf, face.outline = width);
  return face.ttf;
}

uint64_t text_key_hash(int font, uint32_t colour, uint32_t edge, const char* s) {
  uint64_t h = 1469598103934665603ull;
  auto mix = [&h](uint64_t v) {
    h ^= v;
    h *= 1099511628211ull;
  };
  mix(static_cast<uint32_t>(font));
  mix(colour);
  mix(edge);
  for (; *s; ++s) mix(static_cast<uint8_t>(*s));
  return h;
}

SDL_Color sdl_colour(uint32_t c) {
  return SDL_Color{uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c), 255};
}

SDL_Surface* rasterise(const Font& f, const char* s, uint32_t colour, uint32_t edge_colour) {
  SDL_Surface* fill = TTF_RenderUTF8_Blended(set_up(f, false), s, sdl_colour(colour));
  if (!fill || f.edge == 0) return fill;
  SDL_Surface* out = TTF_RenderUTF8_Blended(set_up(f, true), s, sdl_colour(edge_colour));
  if (!out) return fill;
  SDL_SetSurfaceBlendMode(fill, SDL_BLENDMODE_BLEND);
  SDL_Rect at{f.edge, f.edge, fill->w, fill->h};
  SDL_BlitSurface(fill, nullptr, out, &at);
  SDL_FreeSurface(fill);
  return out;
}

TextEntry* cached_text(int handle, const char* s, uint32_t colour, uint32_t edge_colour) {
  Font* f = font_at(handle);
  if (!f || !s || !*s) return nullptr;
  colour &= 0xFFFFFF;
  edge_colour = f->edge > 0 ? edge_colour & 0xFFFFFF : 0;  // no outline: the edge colour is moot
  const uint64_t key = text_key_hash(handle, colour, edge_colour, s);
  auto [first, last] = text_cache.equal_range(key);
  for (auto it = first; it != last; ++it) {
    TextEntry& e = *it->second;
    if (e.font == handle && e.colour == colour && e.edge_colour == edge_colour && e.text == s) {
      e.last_frame = video.frame;
      return &e;
    }
  }
  stats.renders++;
  auto e = std::make_unique<TextEntry>(
      TextEntry{handle, colour, edge_colour, s, Texture{}, f->edge, video.frame});
  if (!texture_from_surface(e->texture, rasterise(*f, s, colour, edge_colour))) return nullptr;
  return text_cache.emplace(key, std::move(e))->second.get();
}

int default_font_handle() {
  if (default_font.changed && TTF_WasInit()) {
    default_font.handle = font_create(default_font.face.c_str(), default_font.size,
                                      default_font.thickness, default_font.style, -1, -1, 0);
    default_font.changed = false;
  }
  return default_font.handle;
}

}  // namespace

void text_frame_done() {
  if (text_cache.size() < kCacheSoftLimit) return;
  for (auto it = text_cache.begin(); it != text_cache.end();) {
    if (video.frame - it->second->last_frame > kCacheKeepFrames) {
      texture_release(it->second->texture);
      it = text_cache.erase(it);
    } else {
      ++it;
    }
  }
}

void text_shutdown() {
  for (auto& [key, e] : text_cache) texture_release(e->texture);
  text_cache.clear();
  for (auto& face : open_faces) TTF_CloseFont(face->ttf);
  open_faces.clear();
  fonts.assign(1, Font{});
  font_faces_shutdown();
  font_by_params.clear();
  default_font.changed = true;
  stats = TextStats{};
}

TextStats text_stats() {
  TextStats s = stats;
  s.cached = text_cache.size();
  return s;
}

SDL_Texture* text_texture_for(int font, const char* utf8, uint32_t colour, uint32_t edge) {
  TextEntry* e = cached_text(font, utf8, colour, edge);
  return e ? e->texture.normal.tex : nullptr;
}

}  // namespace sdlbk

using namespace sdlbk;

int font_create(const char* face, int size, int thickness, int style, int charset, int edge,
                int italic) {
  if (!face || size <= 0 || !TTF_WasInit()) return -1;
  const bool bold = thickness >= 7;
  const int edge_px = style == kFontSmoothEdge ? (edge < 0 ? 1 : edge) : 0;
  const std::string params = std::string(face) + '\x1f' + std::to_string(size) + '/' +
                             std::to_string(bold) + std::to_string(italic != 0) + '/' +
                             std::to_string(edge_px);
  if (auto it = font_by_params.find(params); it != font_by_params.end()) return it->second;

  const FaceSource src = resolve_face(face);
  Font f;
  f.face = src.found() ? open_face(src, size) : nullptr;
  if (!f.face) {
    sys_log_error((std::string("cannot open font face ") + face + ": " + TTF_GetError()).c_str());
    return -1;
  }
  f.size = size;
  f.edge = edge_px;
  // Faces such as the Japanese fallbacks have lines far taller than their
  // em square, which would push every text down from where the game puts it.
  const int ascent = line_ascent(f.face->line, size);
  if (ascent > 0) f.lift = std::max(0, TTF_FontAscent(set_up(f, false)) - ascent);
  f.style = (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0);
  fonts.push_back(std::move(f));
  const int handle = static_cast<int>(fonts.size()) - 1;
  font_by_params.emplace(params, handle);
  return handle;
}

void font_draw_text(int x, int y, const char* utf8, uint32_t colour, int font,
                    uint32_t edge_colour) {
  if (!video.draws_enabled) return;
  TextEntry* e = cached_text(font, utf8, colour, edge_colour);
  if (!e) return;
  const Texture& t = e->texture;
  const SDL_Rect src{0, 0, t.w, t.h};
  const int top = y - e->offset - font_at(font)->lift;
  const SDL_FRect dst{float(x - e->offset), float(top), float(t.w), float(t.h)};
  draw_texture(e->texture, src, dst, 0.0, nullptr, SDL_FLIP_NONE, true);
}

void font_draw_format(int x, int y, uint32_t colour, int font, const char* fmt, ...) {
  if (!fmt) return;
  char text[1024];
  va_list args;
  va_start(args, fmt);
  std::vsnprintf(text, sizeof text, fmt, args);
  va_end(args);
  font_draw_text(x, y, text, colour, font, 0);
}

int font_text_width(int font, const char* utf8) {
  Font* f = font_at(font);
  int w = 0;
  if (!f || !utf8 || !*utf8 || TTF_SizeUTF8(set_up(*f, false), utf8, &w, nullptr) != 0) return 0;
  return w;
}

void font_default_size(int size) {
  default_font.changed |= default_font.size != size;
  default_font.size = size;
}

void font_default_thickness(int thickness) {
  default_font.changed |= default_font.thickness != thickness;
  default_font.thickness = thickness;
}

void font_default_face(const char* face) {
  if (!face || default_font.face == face) return;
  default_font.face = face;
  default_font.changed = true;
}

void font_default_type(int style) {
  default_font.changed |= default_font.style != style;
  default_font.style = style;
}

int font_default_width(const char* utf8) { return font_text_width(default_font_handle(), utf8); }

void font_default_draw(int x, int y, const char* utf8, uint32_t colour, uint32_t edge_colour) {
  font_draw_text(x, y, utf8, colour, default_font_handle(), edge_colour);
}
