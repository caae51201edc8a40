#include "platform/common/compose.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#endif

namespace {

// Division by 255 with rounding, of two channels held 16 bits apart.
inline uint32_t div255_pair(uint32_t v) {
  v += 0x00800080;
  return ((v + ((v >> 8) & 0x00FF00FF)) >> 8) & 0x00FF00FF;
}

inline uint32_t div255(uint32_t v) {
  v += 128;
  return (v + (v >> 8)) >> 8;
}

// The same in 16 bits, which vectorises twice as wide.
inline uint8_t div255_byte(uint16_t v) {
  v = uint16_t(v + 128);
  return uint8_t((v + (v >> 8)) >> 8);
}

// s over d with opacity a (0..255), every channel; alpha comes out opaque.
inline uint32_t mix255(uint32_t d, uint32_t s, uint32_t a) {
  const uint32_t rb = div255_pair((s & 0x00FF00FF) * a + (d & 0x00FF00FF) * (255 - a));
  const uint32_t g = div255_pair(((s >> 8) & 0xFF) * a + ((d >> 8) & 0xFF) * (255 - a));
  return 0xFF000000u | rb | (g << 8);
}

// p and q mixed by f (0..256), all four channels.
inline uint32_t mix256(uint32_t p, uint32_t q, uint32_t f) {
  const uint32_t lo = (((p & 0x00FF00FF) * (256 - f) + (q & 0x00FF00FF) * f) >> 8) & 0x00FF00FF;
  const uint32_t hi = ((((p >> 8) & 0x00FF00FF) * (256 - f) + ((q >> 8) & 0x00FF00FF) * f) >> 8) & 0x00FF00FF;
  return lo | (hi << 8);
}

// Processors with AVX2 run the blends twice as wide: a copy of them is made
// for those and picked when the program loads (Linux).
#if defined(__x86_64__) && defined(__linux__) && (defined(__GNUC__) || defined(__clang__))
#define WIDE_WHERE_ABLE __attribute__((target_clones("avx2", "default")))
#else
#define WIDE_WHERE_ABLE
#endif

// How a layer changes the pixels under it, one run at a time: `src` holds
// the layer's (filtered) pixels for the run.
WIDE_WHERE_ABLE void blend_run(uint32_t* dst, const uint32_t* src, int n, int mode, uint32_t param, bool transparent) {
  switch (mode) {
    case kBlendAlpha:
      if (!transparent) {
        for (int i = 0; i < n; ++i) dst[i] = mix255(dst[i], src[i], param);
      } else {
        for (int i = 0; i < n; ++i) dst[i] = mix255(dst[i], src[i], div255((src[i] >> 24) * param));
      }
      return;
    case kBlendAdd:
      for (int i = 0; i < n; ++i) {
        const uint32_t a = transparent ? div255((src[i] >> 24) * param) : param, d = dst[i], s = src[i];
        uint32_t out = 0xFF000000u;
        for (int shift = 0; shift < 24; shift += 8)
          out |= std::min<uint32_t>(255, ((d >> shift) & 0xFF) + div255(((s >> shift) & 0xFF) * a)) << shift;
        dst[i] = out;
      }
      return;
    case kBlendMultiply:
      // dst * (1 - a + src * a): the opacity weighs the multiply. Of one
      // opacity for the whole run, byte by byte, which vectorises.
      if (!transparent) {
        auto* d = reinterpret_cast<uint8_t*>(dst);
        const auto* s = reinterpret_cast<const uint8_t*>(src);
        const uint16_t keep = uint16_t(255 - param), by = uint16_t(param);
        for (int i = 0; i < 4 * n; ++i)
          d[i] = div255_byte(uint16_t(d[i] * uint16_t(keep + div255_byte(uint16_t(s[i] * by)))));
        for (int i = 0; i < n; ++i) dst[i] |= 0xFF000000u;
        return;
      }
      for (int i = 0; i < n; ++i) {
        const uint32_t a = div255((src[i] >> 24) * param), d = dst[i], s = src[i];
        uint32_t out = 0xFF000000u;
        for (int shift = 0; shift < 24; shift += 8)
          out |= div255(((d >> shift) & 0xFF) * (255 - a + div255(((s >> shift) & 0xFF) * a))) << shift;
        dst[i] = out;
      }
      return;
    default:
      if (!transparent) {
        for (int i = 0; i < n; ++i) dst[i] = src[i] | 0xFF000000u;
      } else {
        for (int i = 0; i < n; ++i) dst[i] = mix255(dst[i], src[i], src[i] >> 24);
      }
      return;
  }
}

// n pixels filtered from the picture, from position (u, v) on by (du, dv)
// a pixel (1/65536 of a texel, centres at 0), the edges clamped.
void sample_run_plain(const ComposeSource& s, int32_t u, int32_t v, int32_t du, int32_t dv, int n, uint32_t* out) {
  const int32_t last_u = s.w - 1, last_v = s.h - 1;
  for (int i = 0; i < n; ++i, u += du, v += dv) {
    const int32_t tu = u >> 16, tv = v >> 16;
    const int32_t u0 = tu < 0 ? 0 : tu, u1 = tu < last_u ? tu + 1 : last_u;
    const int32_t v0 = tv < 0 ? 0 : tv, v1 = tv < last_v ? tv + 1 : last_v;
    const uint32_t* r0 = s.pixels + v0 * s.w;
    const uint32_t* r1 = s.pixels + v1 * s.w;
    const uint32_t fu = uint32_t(u >> 8) & 0xFF, fv = uint32_t(v >> 8) & 0xFF;
    out[i] = mix256(mix256(r0[u0], r0[u1], fu), mix256(r1[u0], r1[u1], fu), fv);
  }
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
// The same eight pixels at a time with AVX2's gathers: the same arithmetic,
// so the same pixels.
__attribute__((target("avx2"))) __m256i mix256_x8(__m256i p, __m256i q, __m256i f) {
  const __m256i mask = _mm256_set1_epi32(0x00FF00FF), g = _mm256_sub_epi32(_mm256_set1_epi32(256), f);
  const __m256i lo = _mm256_and_si256(
      _mm256_srli_epi32(_mm256_add_epi32(_mm256_mullo_epi32(_mm256_and_si256(p, mask), g),
                                         _mm256_mullo_epi32(_mm256_and_si256(q, mask), f)),
                        8),
      mask);
  const __m256i hi = _mm256_and_si256(
      _mm256_add_epi32(_mm256_mullo_epi32(_mm256_and_si256(_mm256_srli_epi32(p, 8), mask), g),
                       _mm256_mullo_epi32(_mm256_and_si256(_mm256_srli_epi32(q, 8), mask), f)),
      _mm256_set1_epi32(int(0xFF00FF00u)));
  return _mm256_or_si256(lo, hi);
}

__attribute__((target("avx2"))) void sample_run_avx2(const ComposeSource& s, int32_t u, int32_t v, int32_t du,
                                                     int32_t dv, int n, uint32_t* out) {
  const __m256i steps = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
  const __m256i zero = _mm256_setzero_si256(), one = _mm256_set1_epi32(1), low = _mm256_set1_epi32(0xFF);
  const __m256i last_u = _mm256_set1_epi32(s.w - 1), last_v = _mm256_set1_epi32(s.h - 1), w = _mm256_set1_epi32(s.w);
  const auto* base = reinterpret_cast<const int*>(s.pixels);
  int i = 0;
  for (; i + 8 <= n; i += 8, u += 8 * du, v += 8 * dv) {
    const __m256i uu = _mm256_add_epi32(_mm256_set1_epi32(u), _mm256_mullo_epi32(steps, _mm256_set1_epi32(du)));
    const __m256i vv = _mm256_add_epi32(_mm256_set1_epi32(v), _mm256_mullo_epi32(steps, _mm256_set1_epi32(dv)));
    const __m256i tu = _mm256_srai_epi32(uu, 16), tv = _mm256_srai_epi32(vv, 16);
    const __m256i u0 = _mm256_max_epi32(tu, zero), u1 = _mm256_min_epi32(_mm256_add_epi32(tu, one), last_u);
    const __m256i r0 = _mm256_mullo_epi32(_mm256_max_epi32(tv, zero), w);
    const __m256i r1 = _mm256_mullo_epi32(_mm256_min_epi32(_mm256_add_epi32(tv, one), last_v), w);
    const __m256i a = _mm256_i32gather_epi32(base, _mm256_add_epi32(r0, u0), 4);
    const __m256i b = _mm256_i32gather_epi32(base, _mm256_add_epi32(r0, u1), 4);
    const __m256i c = _mm256_i32gather_epi32(base, _mm256_add_epi32(r1, u0), 4);
    const __m256i d = _mm256_i32gather_epi32(base, _mm256_add_epi32(r1, u1), 4);
    const __m256i fu = _mm256_and_si256(_mm256_srai_epi32(uu, 8), low);
    const __m256i fv = _mm256_and_si256(_mm256_srai_epi32(vv, 8), low);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), mix256_x8(mix256_x8(a, b, fu), mix256_x8(c, d, fu), fv));
  }
  // Leaves the wide registers clean: the plain code after it would wait on them.
  _mm256_zeroupper();
  sample_run_plain(s, u, v, du, dv, n - i, out + i);
}

void sample_run(const ComposeSource& s, int32_t u, int32_t v, int32_t du, int32_t dv, int n, uint32_t* out) {
  static const bool avx2 = __builtin_cpu_supports("avx2");
  if (avx2) return sample_run_avx2(s, u, v, du, dv, n, out);
  sample_run_plain(s, u, v, du, dv, n, out);
}
#else
void sample_run(const ComposeSource& s, int32_t u, int32_t v, int32_t du, int32_t dv, int n, uint32_t* out) {
  sample_run_plain(s, u, v, du, dv, n, out);
}
#endif

// Where a layer's pixels come from: the centre of screen pixel (px, py)
// falls on picture point (u0 + px du_x + py du_y, v0 + px dv_x + py dv_y).
struct Mapping {
  double u0, v0, du_x, dv_x, du_y, dv_y;
};

Mapping mapping_of(const ComposeLayer& l, const ComposeSource& s) {
  // The layer turns by `angle` (clockwise on screen) about its rectangle's
  // centre; a screen point is turned back, then scaled into the picture.
  const double cx = l.x + l.w / 2, cy = l.y + l.h / 2;
  const double c = std::cos(l.angle), sn = std::sin(l.angle);
  const double kx = s.w / l.w, ky = s.h / l.h;
  Mapping m;
  m.du_x = c * kx;
  m.dv_x = -sn * ky;
  m.du_y = sn * kx;
  m.dv_y = c * ky;
  m.u0 = (cx - l.x - cx * c - cy * sn) * kx;
  m.v0 = (cy - l.y + cx * sn - cy * c) * ky;
  return m;
}

constexpr int kRun = 256;  // pixels filtered before they are blended

void compose_layer(uint32_t* out, int x, int y, int w, int h, const ComposeLayer& l, const ComposeSource& s) {
  if (!s.pixels || s.w <= 0 || s.h <= 0 || !(l.w > 0) || !(l.h > 0)) return;
  const uint32_t param = uint32_t(std::clamp(l.param, 0, 255));
  const bool transparent = l.transparent != 0;
  const Mapping m = mapping_of(l, s);
  // A picture shrunk over 256 times, or placed by numbers that are not
  // finite, is left out: its positions would not fit their 32 bits.
  for (const double step : {m.du_x, m.dv_x, m.du_y, m.dv_y})
    if (!(std::abs(step) <= 256)) return;
  if (!(std::abs(m.u0) <= 1e9 && std::abs(m.v0) <= 1e9)) return;
  // Positions in 1/65536 of a texel.
  constexpr double kOne = 65536.0;
  const int64_t limit_u = int64_t{s.w} << 16, limit_v = int64_t{s.h} << 16;
  const int64_t du = std::llround(m.du_x * kOne), dv = std::llround(m.dv_x * kOne);
  // A layer drawn at its own size, square to the screen and on whole pixels,
  // samples texel centres only: its rows are blended as they are.
  const bool whole = du == 65536 && dv == 0 && std::llround(m.du_y * kOne) == 0 && std::llround(m.dv_y * kOne) == 65536;
  uint32_t run[kRun];
  for (int row = 0; row < h; ++row) {
    const double py = y + row + 0.5, px = x + 0.5;
    const int64_t u_start = std::llround((m.u0 + px * m.du_x + py * m.du_y) * kOne);
    const int64_t v_start = std::llround((m.v0 + px * m.dv_x + py * m.dv_y) * kOne);
    uint32_t* o = out + size_t(row) * w;
    if (whole && ((u_start | v_start) & 0xFFFF) == 0x8000) {
      const int64_t sy = v_start >> 16, first = u_start >> 16;
      if (sy < 0 || sy >= s.h) continue;
      const int64_t from = std::max<int64_t>(0, -first), to = std::min<int64_t>(w, s.w - first);
      if (from < to) blend_run(o + from, s.pixels + size_t(sy) * s.w + first + from, int(to - from), l.blend, param,
                               transparent);
      continue;
    }
    // The columns whose pixel centres fall inside the picture.
    auto inside = [&](int col) {
      const int64_t u = u_start + col * du, v = v_start + col * dv;
      return u >= 0 && v >= 0 && u < limit_u && v < limit_v;
    };
    int first = 0, last = w - 1;
    double lo = 0, hi = w - 1;
    for (const auto& [start, step, limit] : {std::tuple{u_start, du, limit_u}, std::tuple{v_start, dv, limit_v}}) {
      if (step == 0) {
        if (start < 0 || start >= limit) lo = w;
        continue;
      }
      const double a = -double(start) / double(step), b = double(limit - 1 - start) / double(step);
      lo = std::max(lo, std::min(a, b));
      hi = std::min(hi, std::max(a, b));
    }
    if (lo > hi) continue;
    first = int(std::clamp(std::floor(lo) - 1, 0.0, double(w - 1)));
    last = int(std::clamp(std::ceil(hi) + 1, 0.0, double(w - 1)));
    while (first <= last && !inside(first)) ++first;
    while (last >= first && !inside(last)) --last;
    for (int col = first; col <= last; col += kRun) {
      const int n = std::min(kRun, last + 1 - col);
      // Texel centres sit at +0.5. Positions fit 32 bits: pictures are at
      // most a few thousand texels across.
      sample_run(s, int32_t(u_start + col * du - 32768), int32_t(v_start + col * dv - 32768), int32_t(du),
                 int32_t(dv), n, run);
      blend_run(o + col, run, n, l.blend, param, transparent);
    }
  }
}

}  // namespace

void compose_layers(uint32_t* out, int x, int y, int w, int h, const ComposeLayer* layers,
                    const ComposeSource* sources, int count) {
  std::fill(out, out + size_t(w) * h, 0xFF000000u);
  for (int i = 0; i < count; ++i) compose_layer(out, x, y, w, h, layers[i], sources[i]);
}
