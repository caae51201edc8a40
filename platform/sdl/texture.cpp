// Uploaded pictures and the one routine every picture (images, text, the
// movie) is drawn through, which turns the blend settings into SDL state.
#include <string>

#include "platform/platform.h"
#include "platform/sdl/backend.h"

namespace sdlbk {

DrawState draw_state;

bool has_see_through_pixel(const uint32_t* pixels, int w, int h, int pitch_bytes) {
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(pixels) + y * pitch_bytes);
    for (int x = 0; x < w; ++x)
      if ((row[x] >> 24) != 0xFF) return true;
  }
  return false;
}

namespace {

// ARGB8888 pixels uploaded as a texture; null on failure.
SDL_Texture* upload_pixels(int w, int h, const uint32_t* pixels, int pitch_bytes) {
  SDL_Texture* tex = SDL_CreateTexture(video.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
  if (tex && SDL_UpdateTexture(tex, nullptr, pixels, pitch_bytes) != 0) {
    SDL_DestroyTexture(tex);
    return nullptr;
  }
  return tex;
}

std::vector<TracedCopy>* copy_trace = nullptr;

// The picture with each pixel rewritten by fn, uploaded.
template <typename Fn>
SDL_Texture* upload_rewritten(Picture& p, Fn fn) {
  for (size_t i = 0, n = size_t(p.w) * p.h; i < n; ++i) p.pixels[i] = fn(p.pixels[i]);
  return upload_pixels(p.w, p.h, p.pixels, p.w * 4);
}

uint32_t forced_opaque(uint32_t p) { return p | 0xFF000000u; }

uint32_t premultiplied(uint32_t p) {
  const uint32_t a = p >> 24;
  auto scale = [a](uint32_t c) { return (c * a + 127) / 255; };
  return (a << 24) | (scale((p >> 16) & 0xFF) << 16) | (scale((p >> 8) & 0xFF) << 8) | scale(p & 0xFF);
}

// The variant a draw needs, made on first use from the picture's file (few
// pictures ever need one, so no picture's pixels are kept in memory for
// them). Pictures without see-through pixels, and text, draw every way from
// the normal one.
TexVariant& variant_for(Texture& t, bool transparent) {
  if (!t.see_through || !draw_needs_variant(transparent)) return t.normal;
  TexVariant& v = transparent ? t.premul : t.opaque;
  if (!v.tex && !t.source.empty()) {
    Picture p;
    if (picture_decode(t.source.c_str(), p))
      v.tex = transparent ? upload_rewritten(p, premultiplied) : upload_rewritten(p, forced_opaque);
    if (!v.tex) t.source.clear();  // do not read the file again every draw
  }
  return v.tex ? v : t.normal;
}

// Sets what differs from the texture's last state; returns the calls made
// (for the trace) in `made`.
void apply_state(TexVariant& v, bool transparent, TracedCopy* made) {
  const DrawState& ds = draw_state;
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  uint8_t alpha = static_cast<uint8_t>(ds.param);
  uint8_t r = ds.r, g = ds.g, b = ds.b;
  switch (ds.mode) {
    case kBlendAlpha:
      break;
    case kBlendAdd:
      blend = SDL_BLENDMODE_ADD;
      break;
    case kBlendMultiply:
      // dst * (1 - a + src * a) with src premultiplied: the opacity scales both.
      blend = SDL_BLENDMODE_MUL;
      r = static_cast<uint8_t>(r * ds.param / 255);
      g = static_cast<uint8_t>(g * ds.param / 255);
      b = static_cast<uint8_t>(b * ds.param / 255);
      break;
    default:
      blend = transparent ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
      alpha = 255;
      break;
  }
  TexState& s = v.state;
  const SDL_ScaleMode scale = ds.bilinear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
  const bool set_blend = s.blend != blend, set_alpha = s.alpha != alpha;
  const bool set_colour = s.r != r || s.g != g || s.b != b, set_scale = !s.scale_set || s.scale != scale;
  if (set_blend) {
    SDL_SetTextureBlendMode(v.tex, blend);
    s.blend = blend;
  }
  if (set_alpha) {
    SDL_SetTextureAlphaMod(v.tex, alpha);
    s.alpha = alpha;
  }
  if (set_colour) {
    SDL_SetTextureColorMod(v.tex, r, g, b);
    s.r = r;
    s.g = g;
    s.b = b;
  }
  if (set_scale) {
    SDL_SetTextureScaleMode(v.tex, scale);
    s.scale = scale;
    s.scale_set = true;
  }
  if (made) {
    made->set_blend = set_blend;
    made->set_alpha = set_alpha;
    made->set_colour = set_colour;
    made->set_scale = set_scale;
    made->blend = blend;
    made->alpha = alpha;
    made->r = r;
    made->g = g;
    made->b = b;
    made->scale = scale;
  }
}

// The normal texture of ARGB8888 pixels, and whether any of them is see-through.
void upload_normal(Texture& t, int w, int h, const uint32_t* pixels, int pitch_bytes) {
  t.normal.tex = upload_pixels(w, h, pixels, pitch_bytes);
  t.see_through = has_see_through_pixel(pixels, w, h, pitch_bytes);
  t.all_opaque = !t.see_through;
}

// A picture decoded in the background is uploaded by its first draw.
void settle(Texture& t) {
  Picture p;
  if (decode_wait(*t.pending, p)) {
    upload_normal(t, p.w, p.h, p.pixels, p.w * 4);
  } else {
    t.source.clear();  // damaged: no variants either
  }
  t.pending.reset();
}

}  // namespace

bool draw_needs_variant(bool transparent) {
  // Transparent draws take the alpha channel as it is, except the multiply
  // blend, which weighs by it; opaque draws ignore it unless blending.
  return transparent ? draw_state.mode == kBlendMultiply : draw_state.mode != kBlendNone;
}

bool texture_from_picture(Texture& t, const Picture& p, const char* path) {
  t = Texture{};
  if (!video.renderer) return false;
  upload_normal(t, p.w, p.h, p.pixels, p.w * 4);
  t.w = p.w;
  t.h = p.h;
  t.source = path;
  return t.normal.tex != nullptr;
}

bool texture_from_surface(Texture& t, SDL_Surface* surface) {
  t = Texture{};
  if (!surface || !video.renderer) {
    SDL_FreeSurface(surface);
    return false;
  }
  SDL_Surface* argb = surface->format->format == SDL_PIXELFORMAT_ARGB8888
                          ? surface
                          : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  if (argb != surface) SDL_FreeSurface(surface);
  if (!argb) return false;
  upload_normal(t, argb->w, argb->h, static_cast<const uint32_t*>(argb->pixels), argb->pitch);
  t.w = argb->w;
  t.h = argb->h;
  SDL_FreeSurface(argb);
  return t.normal.tex != nullptr;
}

void texture_release(Texture& t) {
  for (TexVariant* v : {&t.normal, &t.opaque, &t.premul})
    if (v->tex) SDL_DestroyTexture(v->tex);
  if (t.movie >= 0) movie_close(t.movie);
  t = Texture{};
}

void draw_texture(Texture& t, const SDL_Rect& src, const SDL_FRect& dst, double angle, const SDL_FPoint* centre,
                  SDL_RendererFlip flip, bool transparent) {
  // With drawing off nothing may reach the renderer: the picture is never
  // presented, so its queue of draws would only grow.
  if (!video.renderer || !video.draws_enabled) return;
  if (t.dirty) atlas_upload(t);
  if (t.pending) settle(t);
  if (!t.normal.tex) return;
  if (t.movie >= 0) movie_update(t.movie, t);
  TexVariant& v = variant_for(t, transparent);
  TracedCopy* made = nullptr;
  if (copy_trace) {
    made = &copy_trace->emplace_back();
    made->tex = v.tex;
    made->src = src;
    made->dst = dst;
    made->angle = angle;
    made->centre = centre ? *centre : SDL_FPoint{0, 0};
    made->has_centre = centre != nullptr;
    made->flip = flip;
  }
  apply_state(v, transparent, made);
  const bool rotated = angle != 0.0 || flip != SDL_FLIP_NONE;
  if (made) made->rotated = rotated;
  if (!rotated) {
    SDL_RenderCopyF(video.renderer, v.tex, &src, &dst);
  } else {
    SDL_RenderCopyExF(video.renderer, v.tex, &src, &dst, angle, centre, flip);
  }
}

void set_copy_trace(std::vector<TracedCopy>* trace) { copy_trace = trace; }

}  // namespace sdlbk
