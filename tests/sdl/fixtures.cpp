/*
 * Builds test inputs in memory (PNG, WAV, Ogg Vorbis, stored zip, WMV movie), writes them to disk
 * and reads pictures back as RGB grids. Backend::SetUp moves into a fresh temporary directory and
 * lets the subclass write assets there through make_assets. It then sets the windowed, title and
 * archive options, starts the backend and resets blend, brightness and filter. TearDown shuts the
 * backend down, returns to the old directory and deletes the tree. present_and_capture keeps and
 * presents the frame, then reads back the screenshot it saved. The environment variables below are
 * set during static initialisation, before any test starts SDL.
 */
#include "fixtures.h"

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/platform.h"

namespace fixtures {
namespace fs = std::filesystem;

// No window and no sound card, however the tests are started: the software
// renderer gives exact pixels, and the dummy audio device still runs the mixer.
const bool kDummyDrivers =
    setenv("SDL_VIDEODRIVER", "dummy", 1) == 0 && setenv("SDL_AUDIODRIVER", "dummy", 1) == 0;

// Missing parent directories are created first, so a path like GameData/img/x.png works in the
// empty test directory. Binary mode writes the bytes unchanged.
void write_file(const fs::path& path, const Bytes& bytes) {
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

// Reads the whole file. If the file cannot be opened, the stream yields nothing and the result is
// empty.
Bytes read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Fills an ARGB8888 surface from pixel(x, y), stepping rows by pitch because rows may be padded.
// SDL_image saves it as PNG to a temporary file named after the process id, then the bytes are
// read back and the file is removed.
Bytes png_bytes(int w, int h, const PixelFn& pixel) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < w; ++x) row[x] = pixel(x, y);
  }
  const fs::path tmp =
      fs::temp_directory_path() / ("sdl_fixture_" + std::to_string(getpid()) + ".png");
  IMG_SavePNG(s, tmp.c_str());
  SDL_FreeSurface(s);
  Bytes bytes = read_file(tmp);
  fs::remove(tmp);
  return bytes;
}

namespace {

// Little-endian, as RIFF and zip headers both need. put32 writes the low half first.
void put16(Bytes& b, uint32_t v) {
  b.push_back(uint8_t(v));
  b.push_back(uint8_t(v >> 8));
}
void put32(Bytes& b, uint32_t v) {
  put16(b, v & 0xFFFF);
  put16(b, v >> 16);
}
void put_text(Bytes& b, const std::string& s) { b.insert(b.end(), s.begin(), s.end()); }

// Reflected CRC-32 with polynomial 0xEDB88320, the checksum zip entries carry. The table is built
// once, on the first call; the register starts at all ones and is inverted at the end.
uint32_t crc32(const Bytes& data) {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  uint32_t c = 0xFFFFFFFFu;
  for (uint8_t byte : data) c = table[(c ^ byte) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

}  // namespace

// Writes a 44-byte header followed by the samples. Each frame takes 4 bytes (two 16-bit samples),
// and the RIFF size counts everything after its own field. For 100 frames, data_size is 400 and
// the RIFF size is 436.
Bytes wav_bytes(size_t frames, const std::function<int16_t(size_t)>& sample) {
  Bytes b;
  const uint32_t data_size = static_cast<uint32_t>(frames * 4);
  put_text(b, "RIFF");
  put32(b, 36 + data_size);
  put_text(b, "WAVEfmt ");
  put32(b, 16);
  put16(b, 1);  // PCM
  // Two channels at 44100 Hz, a byte rate of 44100 × 4 = 176400, a block align of 4 and 16 bits
  // per sample.
  put16(b, 2);
  put32(b, 44100);
  put32(b, 44100 * 4);
  put16(b, 4);
  put16(b, 16);
  put_text(b, "data");
  put32(b, data_size);
  for (size_t i = 0; i < frames; ++i) {
    // Casting to uint16_t keeps the two's-complement bits, so put16 writes negative samples
    // correctly. The same value goes to both channels.
    const auto v = static_cast<uint16_t>(sample(i));
    put16(b, v);
    put16(b, v);
  }
  return b;
}

// Stereo VBR at quality 0.5. The three header packets are flushed onto pages of their own before
// any audio.
Bytes ogg_bytes(size_t frames, const std::function<int16_t(size_t)>& sample) {
  vorbis_info vi;
  vorbis_info_init(&vi);
  vorbis_encode_init_vbr(&vi, 2, 44100, 0.5f);
  vorbis_dsp_state vd;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block vb;
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, 1);
  Bytes out;
  auto put_page = [&out](const ogg_page& og) {
    out.insert(out.end(), og.header, og.header + og.header_len);
    out.insert(out.end(), og.body, og.body + og.body_len);
  };
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  ogg_packet h[3];
  vorbis_analysis_headerout(&vd, &vc, &h[0], &h[1], &h[2]);
  for (ogg_packet& p : h) ogg_stream_packetin(&os, &p);
  ogg_page og;
  while (ogg_stream_flush(&os, &og)) put_page(og);
  // Feeds at most 4096 frames per pass. The last pass has n == 0, and vorbis_analysis_wrote(0)
  // marks the end of the stream so the encoder releases its final blocks before the loop breaks.
  // For 5000 frames the passes are 4096, 904 and 0.
  for (size_t pos = 0;;) {
    const size_t n = std::min<size_t>(4096, frames - pos);
    if (n > 0) {
      float** buf = vorbis_analysis_buffer(&vd, static_cast<int>(n));
      // Dividing by 32768 maps int16 to floats in [-1, 1).
      for (size_t i = 0; i < n; ++i) buf[0][i] = buf[1][i] = sample(pos + i) / 32768.0f;
      pos += n;
    }
    vorbis_analysis_wrote(&vd, static_cast<int>(n));
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      ogg_packet op;
      while (vorbis_bitrate_flushpacket(&vd, &op)) {
        ogg_stream_packetin(&os, &op);
        while (ogg_stream_pageout(&os, &og)) put_page(og);
      }
    }
    if (n == 0) break;
  }
  while (ogg_stream_flush(&os, &og)) put_page(og);
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  return out;
}

// Returns an empty vector if the file cannot be opened. ov_read decodes signed 16-bit samples in
// host byte order, so each 4 bytes form one interleaved frame and the left sample sits at the even
// index.
std::vector<int16_t> ogg_left_channel(const std::filesystem::path& path) {
  std::vector<int16_t> left;
  OggVorbis_File vf;
  if (ov_fopen(path.c_str(), &vf) != 0) return left;
  int16_t buf[4096];
  int section;
  long bytes;
  const int big_endian = SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0;
  while ((bytes = ov_read(&vf, reinterpret_cast<char*>(buf), sizeof buf, big_endian, 2, 1, &section)) > 0)
    for (long i = 0; i < bytes / 4; ++i) left.push_back(buf[2 * i]);
  ov_clear(&vf);
  return left;
}

// Writes stored entries: each has a local header and its raw data, with compressed size equal to
// uncompressed size. A central directory entry records each local header's offset. The directory
// follows the data, and an end record gives the entry count, the directory's size and its start.
Bytes zip_bytes(const std::vector<std::pair<std::string, Bytes>>& entries) {
  Bytes out, central;
  for (const auto& [name, data] : entries) {
    const uint32_t offset = static_cast<uint32_t>(out.size());
    const uint32_t crc = crc32(data);
    const uint32_t size = static_cast<uint32_t>(data.size());
    put32(out, 0x04034b50);
    for (uint32_t v : {20u, 0u, 0u, 0u, 0x21u})
      put16(out, v);  // version, flags, stored, time, date
    put32(out, crc);
    put32(out, size);
    put32(out, size);
    put16(out, static_cast<uint32_t>(name.size()));
    put16(out, 0);
    put_text(out, name);
    out.insert(out.end(), data.begin(), data.end());

    put32(central, 0x02014b50);
    for (uint32_t v : {20u, 20u, 0u, 0u, 0u, 0x21u}) put16(central, v);
    put32(central, crc);
    put32(central, size);
    put32(central, size);
    put16(central, static_cast<uint32_t>(name.size()));
    for (int i = 0; i < 4; ++i) put16(central, 0);  // extra, comment, disk, internal attributes
    put32(central, 0);                              // external attributes
    put32(central, offset);
    put_text(central, name);
  }
  // The directory begins right after the last entry's data.
  const uint32_t central_at = static_cast<uint32_t>(out.size());
  out.insert(out.end(), central.begin(), central.end());
  put32(out, 0x06054b50);
  // Both disk numbers are zero. The counts of entries on this disk and in total are both
  // entries.size(), and the final zero is the comment length.
  put16(out, 0);
  put16(out, 0);
  put16(out, static_cast<uint32_t>(entries.size()));
  put16(out, static_cast<uint32_t>(entries.size()));
  put32(out, static_cast<uint32_t>(central.size()));
  put32(out, central_at);
  put16(out, 0);
  return out;
}

// The container is chosen from the path's extension, and the WMV2 encoder fills it. Returns false
// if setup or any frame fails, but cleanup still runs.
bool write_movie(const std::string& path, int w, int h, int fps, int frames,
                 const std::function<uint32_t(int)>& colour) {
  AVFormatContext* oc = nullptr;
  if (avformat_alloc_output_context2(&oc, nullptr, nullptr, path.c_str()) < 0) return false;
  const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_WMV2);
  AVStream* st = avformat_new_stream(oc, nullptr);
  AVCodecContext* enc = avcodec_alloc_context3(codec);
  enc->width = w;
  enc->height = h;
  enc->time_base = AVRational{1, fps};
  enc->framerate = AVRational{fps, 1};
  enc->pix_fmt = AV_PIX_FMT_YUV420P;
  enc->gop_size = 5;
  enc->bit_rate = 400000;
  // Containers that need a global header get the codec's extradata there instead of in the stream.
  if (oc->oformat->flags & AVFMT_GLOBALHEADER) enc->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  // The chain stops at the first failing step, and every later step depends on `ok`. The frame and
  // packet are still allocated so that the shared cleanup frees them either way.
  bool ok = avcodec_open2(enc, codec, nullptr) == 0 &&
            avcodec_parameters_from_context(st->codecpar, enc) >= 0 &&
            avio_open(&oc->pb, path.c_str(), AVIO_FLAG_WRITE) >= 0 &&
            avformat_write_header(oc, nullptr) >= 0;
  // If the muxer left the stream's time base unset, it falls back to the encoder's 1/fps. drain
  // rescales packet times from the encoder's base to the stream's.
  st->time_base = st->time_base.num ? st->time_base : enc->time_base;
  AVFrame* frame = av_frame_alloc();
  frame->format = enc->pix_fmt;
  frame->width = w;
  frame->height = h;
  ok = ok && av_frame_get_buffer(frame, 0) >= 0;
  AVPacket* pkt = av_packet_alloc();
  auto drain = [&] {
    while (avcodec_receive_packet(enc, pkt) == 0) {
      av_packet_rescale_ts(pkt, enc->time_base, st->time_base);
      pkt->stream_index = st->index;
      av_interleaved_write_frame(oc, pkt);
    }
  };
  for (int i = 0; ok && i < frames; ++i) {
    // The encoder may still reference the previous frame's buffers, so the frame is made writable
    // before it is overwritten.
    av_frame_make_writable(frame);
    const uint32_t c = colour(i);
    // Converts RGB to studio-range YCbCr. White (255, 255, 255) gives y = 16 + 0.859 × 255 ≈ 235,
    // and u and v stay at 128 because their coefficients sum to zero.
    const double r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
    const int y = int(16 + 0.257 * r + 0.504 * g + 0.098 * b);
    const int u = int(128 - 0.148 * r - 0.291 * g + 0.439 * b);
    const int v = int(128 + 0.439 * r - 0.368 * g - 0.071 * b);
    for (int row = 0; row < h; ++row) memset(frame->data[0] + row * frame->linesize[0], y, w);
    // The 4:2:0 chroma planes are half the width and half the height.
    for (int row = 0; row < h / 2; ++row) {
      memset(frame->data[1] + row * frame->linesize[1], u, w / 2);
      memset(frame->data[2] + row * frame->linesize[2], v, w / 2);
    }
    frame->pts = i;
    ok = avcodec_send_frame(enc, frame) >= 0;
    drain();
  }
  // A null frame starts draining, and the last drain collects the delayed packets.
  avcodec_send_frame(enc, nullptr);
  drain();
  if (ok) av_write_trailer(oc);
  av_packet_free(&pkt);
  av_frame_free(&frame);
  avcodec_free_context(&enc);
  // pb is set only if avio_open succeeded.
  if (oc->pb) avio_closep(&oc->pb);
  avformat_free_context(oc);
  return ok;
}

// If loading fails, returns a Picture of width and height zero with no pixels. Conversion to
// ARGB8888 gives one layout for any source; alpha is dropped and pixels are stored row-major,
// matching Picture::at.
Picture read_picture(const std::string& path) {
  Picture p;
  SDL_Surface* raw = IMG_Load(path.c_str());
  if (!raw) return p;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(raw);
  p.w = s->w;
  p.h = s->h;
  for (int y = 0; y < s->h; ++y) {
    const auto* row =
        reinterpret_cast<const uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x)
      p.pixels.push_back(
          Rgb{int((row[x] >> 16) & 0xFF), int((row[x] >> 8) & 0xFF), int(row[x] & 0xFF)});
  }
  SDL_FreeSurface(s);
  return p;
}

// The frame is kept before it is presented; the graphics tests show that saving a frame presented
// without this fails. If the save fails, an empty Picture comes back.
Picture present_and_capture() {
  gfx_keep_picture();
  gfx_flip();
  if (gfx_save_screenshot("shot.png") != 0) return Picture{};
  return read_picture("shot.png");
}

// Assets are written with relative paths into the fresh directory. The backend options are set
// before sys_init so they are in place when it runs.
void Backend::SetUp() {
  old_dir_ = fs::current_path();
  // mkdtemp rewrites XXXXXX in place, so the template has to be a writable array.
  char tmpl[] = "/tmp/sdl_backend_XXXXXX";
  dir_ = mkdtemp(tmpl);
  fs::current_path(dir_);
  make_assets();
  sys_set_windowed(1);
  sys_set_title("test");
  fs_use_archives(use_archives() ? 1 : 0);
  fs_set_archive_ext("dat");
  ASSERT_EQ(sys_init(), 0);
  ASSERT_EQ(gfx_set_target(kBackBuffer), 0);
  gfx_set_blend(kBlendNone, 255);
  gfx_set_bright(255, 255, 255);
  gfx_set_filter(0);
}

// The backend is shut down first. Returning to the old directory before remove_all avoids deleting
// the current working directory.
void Backend::TearDown() {
  sys_shutdown();
  fs::current_path(old_dir_);
  fs::remove_all(dir_);
}

}  // namespace fixtures

::testing::AssertionResult near_rgb(const fixtures::Rgb& got, const fixtures::Rgb& want, int tol) {
  // The tolerance applies to each channel separately and is inclusive. A failure prints both
  // colours.
  if (std::abs(got.r - want.r) <= tol && std::abs(got.g - want.g) <= tol &&
      std::abs(got.b - want.b) <= tol)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "got (" << got.r << ", " << got.g << ", " << got.b << "), want (" << want.r << ", "
         << want.g << ", " << want.b << ") within " << tol;
}
