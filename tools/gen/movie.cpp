// Room.wmv: the empty hall behind the playfield, 80 s that loop. The room is
// drawn once; every frame only relights it (two slow spotlights and the
// lanterns' flicker), with periods that divide 80 s so the end meets the start.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
}

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "tools/catalogue.h"
#include "tools/gen/canvas.h"
#include "tools/gen/motifs.h"
#include "tools/gen/parts.h"

namespace gen {
namespace {

// The frame size comes from the asset catalogue. to_yuv and relight index kW by kH planes, and
// halving for chroma needs both values even.
constexpr int kW = assets::kMovieW, kH = assets::kMovieH, kFps = 15;
// A few frames past 80 s, so a player that loops at 79998 ms never meets the end.
constexpr int kFrames = int(assets::kMovieSeconds * kFps) + 3;
// draw_room aims the tatami edges and the cushion rows at this point, and both spots swing around
// its x.
constexpr double kVanishX = 224, kVanishY = 150;  // the middle of the playfield

// x and y place a lantern; phase offsets its flicker, in radians.
struct Lamp {
  double x, y, phase;
};
// draw_room draws each lantern at its x and y, but relight uses only x and phase and centres every
// glow at y 70. Changing y therefore moves a lantern without moving its light.
constexpr Lamp kLamps[] = {{60, 70, 0.3}, {150, 62, 1.7}, {298, 62, 2.9}, {388, 70, 4.1},
                           {520, 76, 5.3}, {610, 80, 0.9}};

void draw_room(cairo_t* cr) {
  // Back wall of dark planks.
  linear_v(cr, 0, 260, hex(0x3A2616), hex(0x24160C));
  cairo_rectangle(cr, 0, 0, kW, 260);
  cairo_fill(cr);
  set(cr, hex(0x140C06), 0.7);
  cairo_set_line_width(cr, 2);
  for (int x = 0; x < kW; x += 34) {
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x, 260);
  }
  cairo_stroke(cr);
  // The little stage at the back with its gold screen and cushion.
  cairo_rectangle(cr, 144, 120, 160, 70);
  linear_v(cr, 120, 190, hex(0xC8A048), hex(0x8A6A28));
  cairo_fill(cr);
  set(cr, hex(0x5A4018), 0.8);
  cairo_set_line_width(cr, 1.5);
  for (int x = 184; x < 304; x += 40) {
    cairo_move_to(cr, x, 120);
    cairo_line_to(cr, x, 190);
  }
  cairo_stroke(cr);
  cairo_rectangle(cr, 124, 190, 200, 42);
  linear_v(cr, 190, 232, pal::red, pal::deep_red);
  cairo_fill(cr);
  cushion_side(cr, 224, 188, 60, 12, hex(0x6A2C8E));
  // Tatami floor in perspective.
  cairo_move_to(cr, 0, 260);
  cairo_line_to(cr, kW, 260);
  cairo_line_to(cr, kW, kH);
  cairo_line_to(cr, 0, kH);
  cairo_close_path(cr);
  linear_v(cr, 260, kH, hex(0x5C5C38), hex(0x7E7A50));
  cairo_fill(cr);
  set(cr, hex(0x2A2A18), 0.8);
  cairo_set_line_width(cr, 2.5);
  // Each edge runs from xb on the bottom towards the vanishing point. t is the fraction of the way
  // down at which y 260 lies, so the top end lands where that line meets the floor's upper edge.
  for (int k = -12; k <= 16; ++k) {  // mat edges running to the stage
    double xb = kVanishX + k * 90;
    double t = (260 - kVanishY) / (kH - kVanishY);
    cairo_move_to(cr, kVanishX + (xb - kVanishX) * t, 260);
    cairo_line_to(cr, xb, kH);
  }
  for (double y : {282.0, 316.0, 366.0, 440.0}) {
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, kW, y);
  }
  cairo_stroke(cr);
  // Rows of empty cushions waiting for the audience, dull so no one takes them for bullets.
  for (int row = 0; row < 4; ++row) {
    // Rows spread out and grow with depth: y is 292, 328, 392 and 484 at scales 0.45, 0.75, 1.05
    // and 1.35, with cushions 36, 60, 84 and 108 apart.
    double y = 292 + row * row * 14 + row * 22;
    double s = 0.45 + row * 0.3;
    for (int k = -4; k <= 5; ++k) {
      double x = kVanishX + k * 80 * s;
      cushion_side(cr, x, y, 52 * s, 12 * s, hex(0x3E2630));
    }
  }
  // Lanterns along the beam.
  cairo_rectangle(cr, 0, 34, kW, 10);
  set(cr, hex(0x1A0E06));
  cairo_fill(cr);
  for (const Lamp& l : kLamps) lantern(cr, l.x, l.y, 40, pal::red, "笑");
}

struct Planes {
  // Y holds one value per pixel. U and V hold one signed value per 2 by 2 block, centred on 0;
  // relight adds 128 later.
  std::vector<float> y, u, v;  // y full size, u and v quarter size
};

Planes to_yuv(cairo_surface_t* s) {
  // Flushing makes cairo finish any pending drawing before its pixels are read directly.
  cairo_surface_flush(s);
  const uint8_t* p = cairo_image_surface_get_data(s);
  int stride = cairo_image_surface_get_stride(s);
  Planes o;
  o.y.resize(kW * kH);
  o.u.assign(kW * kH / 4, 0);
  o.v.assign(kW * kH / 4, 0);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      // Bytes 0 to 2 are read as blue, green and red, the ARGB32 layout on a little-endian host;
      // alpha is ignored.
      const uint8_t* px = p + y * stride + x * 4;
      double b = px[0], g = px[1], r = px[2];
      // These are the BT.601 studio-range weights, so luma runs from 16 to 235.
      o.y[y * kW + x] = float(0.257 * r + 0.504 * g + 0.098 * b + 16);
      int ci = (y / 2) * (kW / 2) + x / 2;
      // Each of a block's four pixels adds a quarter, so u and v end up holding the block's
      // average.
      o.u[ci] += float((-0.148 * r - 0.291 * g + 0.439 * b) / 4);
      o.v[ci] += float((0.439 * r - 0.368 * g - 0.071 * b) / 4);
    }
  return o;
}

// Light over the room at time t: dim house light, two sweeping spots, lanterns.
void relight(const Planes& base, double t, AVFrame* f) {
  // w is one cycle per loop. Every sine below uses a whole multiple of it, so the light at
  // kMovieSeconds equals the light at 0.
  const double w = 2 * kPi / assets::kMovieSeconds;
  struct Spot {
    double cx, cy, rx, ry, gain;
  };
  // The first spot sweeps x 224 ± 150 once and y 300 ± 60 twice per loop; the second sweeps x 224
  // ± 120 three times and y 170 ± 40 once.
  const Spot spots[2] = {
      {224 + 150 * std::sin(w * t), 300 + 60 * std::sin(2 * w * t + 1), 110, 90, 0.9},
      {224 + 120 * std::sin(3 * w * t + 2), 170 + 40 * std::cos(w * t), 80, 70, 0.7},
  };
  // Each spot is a separable Gaussian with one factor per column and one per row, the gain folded
  // into the row, so each pixel costs two multiplies instead of an exp.
  std::vector<float> gx[2], gy[2];
  for (int k = 0; k < 2; ++k) {
    gx[k].resize(kW);
    gy[k].resize(kH);
    for (int x = 0; x < kW; ++x) gx[k][x] = float(std::exp(-std::pow((x - spots[k].cx) / spots[k].rx, 2)));
    for (int y = 0; y < kH; ++y)
      gy[k][y] = float(spots[k].gain * std::exp(-std::pow((y - spots[k].cy) / spots[k].ry, 2)));
  }
  // The lanterns breathe, each at its own pace (whole cycles in 80 s).
  std::vector<float> lamp_row(kW, 0.0f);
  for (size_t i = 0; i < std::size(kLamps); ++i) {
    // Lamp i flickers between 0 and 1 at 8 + 3i cycles per loop, from 8 for the first lamp to 23
    // for the last.
    double flicker = 0.5 + 0.5 * std::sin((8 + 3 * i) * w * t + kLamps[i].phase);
    for (int x = 0; x < kW; ++x)
      lamp_row[x] += float(0.35 * flicker * std::exp(-std::pow((x - kLamps[i].x) / 45, 2)));
  }
  const float ambient = 0.34f;
  std::vector<float> light_row(kW);
  for (int y = 0; y < kH; ++y) {
    float lamp_y = float(std::exp(-std::pow((y - 70) / 60.0, 2)));
    uint8_t* out = f->data[0] + y * f->linesize[0];
    const float* in = &base.y[y * kW];
    for (int x = 0; x < kW; ++x) {
      float l = ambient + gx[0][x] * gy[0][y] + gx[1][x] * gy[1][y] + lamp_row[x] * lamp_y;
      light_row[x] = l;
      // Luma scales about black at 16: l 0 gives black and l 1 keeps the base. For example, base
      // 116 under ambient 0.34 gives 50.
      out[x] = uint8_t(std::clamp(16 + (in[x] - 16) * l, 16.0f, 235.0f));
    }
    // Chroma is computed only on even luma rows, and each block takes the light of its top-left
    // pixel.
    if (y % 2) continue;
    uint8_t* ou = f->data[1] + (y / 2) * f->linesize[1];
    uint8_t* ov = f->data[2] + (y / 2) * f->linesize[2];
    for (int x = 0; x < kW / 2; ++x) {
      int ci = (y / 2) * (kW / 2) + x;
      // The colour gain is capped at 1.2 so bright spots stop strengthening colour; the 128
      // recentres the signed values.
      float l = std::min(1.2f, light_row[2 * x]);
      ou[x] = uint8_t(std::clamp(128 + base.u[ci] * l, 16.0f, 240.0f));
      ov[x] = uint8_t(std::clamp(128 + base.v[ci] * l, 16.0f, 240.0f));
    }
  }
}

void fail(const char* what) {
  std::fprintf(stderr, "movie: %s failed\n", what);
  std::exit(1);
}

}  // namespace

void make_movie() {
  // The room is drawn and converted once; each frame only relights these planes.
  Canvas room(kW, kH);
  draw_room(room.cr);
  Planes base = to_yuv(room.surface);

  std::string path = prepare_output("movie/Room.wmv");
  AVFormatContext* oc = nullptr;
  if (avformat_alloc_output_context2(&oc, nullptr, "asf", path.c_str()) < 0) fail("asf output");
  // Together with the encoder's bit-exact flag and a single thread, this keeps the output bytes
  // the same from run to run.
  oc->flags |= AVFMT_FLAG_BITEXACT;
  const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_WMV2);
  if (!codec) fail("wmv2 encoder");
  AVStream* st = avformat_new_stream(oc, nullptr);
  AVCodecContext* c = avcodec_alloc_context3(codec);
  c->width = kW;
  c->height = kH;
  c->time_base = {1, kFps};
  c->framerate = {kFps, 1};
  c->pix_fmt = AV_PIX_FMT_YUV420P;
  // A keyframe every 10 s, and with no B-frames the packets come out in presentation order.
  c->gop_size = kFps * 10;
  c->max_b_frames = 0;
  c->thread_count = 1;
  c->flags |= AV_CODEC_FLAG_BITEXACT | AV_CODEC_FLAG_QSCALE;
  c->global_quality = FF_QP2LAMBDA * 7;
  if (oc->oformat->flags & AVFMT_GLOBALHEADER) c->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  if (avcodec_open2(c, codec, nullptr) < 0) fail("opening the encoder");
  // The parameters are copied after avcodec_open2, so the stream gets the opened encoder's
  // settings and any global header.
  avcodec_parameters_from_context(st->codecpar, c);
  st->time_base = c->time_base;
  if (avio_open(&oc->pb, path.c_str(), AVIO_FLAG_WRITE) < 0) fail("opening the file");
  // avformat_write_header may replace st->time_base, which is why drain rescales every packet.
  if (avformat_write_header(oc, nullptr) < 0) fail("writing the header");

  AVFrame* frame = av_frame_alloc();
  frame->format = c->pix_fmt;
  frame->width = kW;
  frame->height = kH;
  av_frame_get_buffer(frame, 0);
  AVPacket* pkt = av_packet_alloc();
  // drain takes every packet the encoder has ready, moves its timestamps from 1/15 s ticks to the
  // stream's time base and passes it to the muxer.
  auto drain = [&] {
    while (avcodec_receive_packet(c, pkt) == 0) {
      av_packet_rescale_ts(pkt, c->time_base, st->time_base);
      pkt->stream_index = st->index;
      av_interleaved_write_frame(oc, pkt);
    }
  };
  for (int i = 0; i < kFrames; ++i) {
    // The encoder may still hold the previous frame's buffer, so this gives relight a private one
    // to write into.
    av_frame_make_writable(frame);
    // Frame i shows the light at i / 15 seconds and is stamped with pts i.
    relight(base, double(i) / kFps, frame);
    frame->pts = i;
    frame->quality = c->global_quality;
    if (avcodec_send_frame(c, frame) < 0) fail("encoding");
    drain();
  }
  // A null frame switches the encoder into draining mode, and the last drain collects the packets
  // it still holds.
  avcodec_send_frame(c, nullptr);
  drain();
  // The trailer is written before the file is closed, and then each FFmpeg object is freed.
  av_write_trailer(oc);
  avio_closep(&oc->pb);
  av_packet_free(&pkt);
  av_frame_free(&frame);
  avcodec_free_context(&c);
  avformat_free_context(oc);
}

}  // namespace gen
