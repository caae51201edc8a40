// The generated GameData tree: every file the game loads is there with the
// size its drawing code expects, sounds and music decode, the music runs past
// its loop point and the room movie lasts its 80 seconds.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}
#include <cairo.h>
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cctype>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tools/catalogue.h"

namespace {

namespace fs = std::filesystem;
using assets::Entry;
using assets::Kind;

const fs::path kRoot = YOSE_GAMEDATA;

// Reads the whole file as bytes. A file that cannot be opened yields an empty vector, which the
// size assertions of the byte checkers then reject.
std::vector<uint8_t> read_all(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// These assemble 32- and 16-bit integers from bytes in big- or little-endian order. PNG header
// fields and the font tag are big-endian; WAV and zip fields are little-endian.
uint32_t be32(const uint8_t* p) { return uint32_t(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3]; }
uint32_t le32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24; }
uint16_t le16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }

// Checks the PNG signature and that IHDR is the first chunk, then compares the image size there
// against the catalogue entry's width and height.
void check_png(const Entry& e, const std::vector<uint8_t>& b) {
  static const uint8_t kSig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // 33 bytes is the 8-byte signature plus the whole IHDR chunk (4 length, 4 type, 13 data, 4 CRC
  // bytes). That is the least that holds every field read here: width at 16, height at 20, bit
  // depth at 24 and colour type at 25, where 2 means RGB and 6 RGBA.
  ASSERT_GE(b.size(), 33u);
  ASSERT_TRUE(std::equal(kSig, kSig + 8, b.begin())) << "not a PNG";
  ASSERT_EQ(std::string(b.begin() + 12, b.begin() + 16), "IHDR");
  EXPECT_EQ(be32(&b[16]), uint32_t(e.width())) << "width";
  EXPECT_EQ(be32(&b[20]), uint32_t(e.height())) << "height";
  EXPECT_EQ(b[24], 8) << "bit depth";
  EXPECT_TRUE(b[25] == 2 || b[25] == 6) << "RGB, or RGBA where the image has transparency";
}

// Expects the canonical 44-byte layout: a 16-byte fmt chunk right after the RIFF header and the
// data chunk right after that. Every field then sits at a fixed offset: format at 20, channels at
// 22, rate at 24, bits at 34 and data size at 40.
void check_wav(const std::vector<uint8_t>& b) {
  ASSERT_GE(b.size(), 44u);
  ASSERT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
  ASSERT_EQ(std::string(b.begin() + 8, b.begin() + 12), "WAVE");
  ASSERT_EQ(std::string(b.begin() + 12, b.begin() + 16), "fmt ");
  EXPECT_EQ(le16(&b[20]), 1) << "PCM";
  EXPECT_EQ(le16(&b[34]), 16) << "bits per sample";
  uint32_t rate = le32(&b[24]), channels = le16(&b[22]);
  ASSERT_EQ(std::string(b.begin() + 36, b.begin() + 40), "data");
  uint32_t data = le32(&b[40]);
  // The data chunk must run exactly to the end of the file, so no other chunk may follow it.
  EXPECT_EQ(data + 44, b.size());
  // Bytes per second are rate × channels × 2 bytes per 16-bit sample. For example, 88200 data
  // bytes at 44100 Hz stereo last 88200 / 176400 = 0.5 s.
  double seconds = double(data) / (rate * channels * 2);
  EXPECT_GT(seconds, 0.02);
  EXPECT_LT(seconds, 3.0) << "effects are short";
  // Not silent.
  int peak = 0;
  // Walks every 16-bit sample of every channel from offset 44, reading each as signed before
  // taking its magnitude, so negative peaks count too.
  for (size_t i = 44; i + 1 < b.size(); i += 2) peak = std::max(peak, std::abs(int(int16_t(le16(&b[i])))));
  EXPECT_GT(peak, 1000);
}

// libvorbisfile decodes the file. Passing -1 as the link number asks for the length and info of
// the whole stream rather than of one section.
void check_music(const Entry& e, const fs::path& p) {
  OggVorbis_File vf;
  ASSERT_EQ(ov_fopen(p.c_str(), &vf), 0) << "not an Ogg Vorbis file";
  double total = ov_time_total(&vf, -1);
  EXPECT_GE(total, e.min_seconds);
  // The file must run more than 20 s past the loop point; a loop at 10 s, for example, needs a
  // total over 30 s.
  EXPECT_GT(total, e.loop_seconds + 20) << "the looping part must be long";
  EXPECT_EQ(ov_info(&vf, -1)->channels, 2);
  // The loop point can be reached by seeking and decodes there.
  EXPECT_EQ(ov_time_seek(&vf, e.loop_seconds), 0);
  char buf[4096];
  int section = 0;
  // The arguments ask for little-endian, 2-byte, signed samples. A positive result is the number
  // of bytes decoded after the seek to the loop point.
  EXPECT_GT(ov_read(&vf, buf, sizeof buf, 0, 2, 1, &section), 0);
  ov_clear(&vf);
}

// Decodes n stereo frames from sample position at (left channel only).
std::vector<int> decode_left(OggVorbis_File* vf, ogg_int64_t at, int n) {
  std::vector<int> out;
  // A failed seek returns an empty vector, which the callers detect by its size.
  if (ov_pcm_seek(vf, at) != 0) return out;
  std::vector<int16_t> buf(4096);
  int section = 0;
  while (int(out.size()) < n) {
    // ov_read returns a byte count and fills interleaved left/right 16-bit pairs. So got / 2
    // samples arrive, every even index is a left sample, and one call yields at most 4096 samples
    // (2048 frames). Stereo is assumed, which check_music requires.
    long got = ov_read(vf, reinterpret_cast<char*>(buf.data()), int(buf.size() * 2), 0, 2, 1, &section);
    // Zero at end of stream, or a negative error, ends the loop with fewer than n values.
    if (got <= 0) break;
    for (long i = 0; i < got / 2 && int(out.size()) < n; i += 2) out.push_back(buf[i]);
  }
  return out;
}

// Largest absolute difference between neighbouring samples, or 0 for fewer than two. It serves as
// the yardstick for how sharply the music itself moves.
int largest_step(const std::vector<int>& v) {
  int m = 0;
  for (size_t i = 1; i < v.size(); ++i) m = std::max(m, std::abs(v[i] - v[i - 1]));
  return m;
}

// Playing on from the last sample into the loop point makes no jump larger
// than the music itself makes nearby: no click at the seam.
TEST(GameDataMusic, LoopSeamIsContinuous) {
  for (const Entry& e : assets::catalogue()) {
    if (e.kind != Kind::music) continue;
    OggVorbis_File vf;
    ASSERT_EQ(ov_fopen((kRoot / std::string(e.path)).c_str(), &vf), 0) << e.path;
    const ogg_int64_t total = ov_pcm_total(&vf, -1);
    // The loop point is converted from seconds to sample frames at the stream's rate; 12.5 s at
    // 44100 Hz, for example, is frame 551250.
    const ogg_int64_t loop = std::llround(e.loop_seconds * ov_info(&vf, -1)->rate);
    // The last 256 frames of the file and the first 256 after the loop point; the seam joins
    // end.back() to start.front().
    std::vector<int> end = decode_left(&vf, total - 256, 256);
    std::vector<int> start = decode_left(&vf, loop, 256);
    ov_clear(&vf);
    ASSERT_EQ(end.size(), 256u) << e.path;
    ASSERT_EQ(start.size(), 256u) << e.path;
    int seam = std::abs(start.front() - end.back());
    // The tolerance is half again the sharpest step on either side, plus 300. With steps of at
    // most 1000, the seam may jump up to 1800.
    EXPECT_LE(seam, std::max(largest_step(end), largest_step(start)) * 3 / 2 + 300) << e.path;
  }
}

// The fight lasts many minutes, so its theme runs over two before repeating;
// the title and the game over stay well below the fight.
TEST(GameDataMusic, BattleThemeIsLongAndTheOthersAreQuieter) {
  // Seconds before the loop, and the RMS of twenty seconds of the loop.
  auto measure = [](std::string_view path) -> std::pair<double, double> {
    OggVorbis_File vf;
    // A file that fails to open measures {0, 0}. That fails the length check for the battle theme
    // and the level check for the others.
    if (ov_fopen((kRoot / std::string(path)).c_str(), &vf) != 0) return {0, 0};
    const double loop = assets::entry(path).loop_seconds;
    // Asks for 20 s of frames at 44100 Hz; decoding stops short if the stream ends first.
    std::vector<int> left = decode_left(&vf, std::llround(loop * ov_info(&vf, -1)->rate), 44100 * 20);
    const double length = ov_time_total(&vf, -1);
    ov_clear(&vf);
    double sum = 0;
    for (int v : left) sum += double(v) * v;
    // Returns the length after the loop point and the root mean square of the left channel. The
    // max with 1 keeps an empty decode from dividing by zero.
    return {length - loop, std::sqrt(sum / std::max<size_t>(left.size(), 1))};
  };
  const auto [battle_loop, battle] = measure(assets::kBattleMusic);
  EXPECT_GE(battle_loop, 120.0);
  for (std::string_view quiet : {assets::kTitleMusic, assets::kGameOverMusic}) {
    const double level = measure(quiet).second;
    // Each quiet theme must measure below 80% of the battle theme's level.
    EXPECT_LT(level, battle * 0.8) << quiet;
    EXPECT_GT(level, 300) << quiet << ": quiet, not silent";
  }
}

void check_movie(const fs::path& p) {
  AVFormatContext* fc = nullptr;
  ASSERT_EQ(avformat_open_input(&fc, p.c_str(), nullptr, nullptr), 0);
  ASSERT_GE(avformat_find_stream_info(fc, nullptr), 0);
  // The container duration is in AV_TIME_BASE units. In seconds it must lie in [kMovieSeconds,
  // kMovieSeconds + 1).
  double seconds = fc->duration / double(AV_TIME_BASE);
  EXPECT_GE(seconds, assets::kMovieSeconds) << "the game loops it at 80 s";
  EXPECT_LT(seconds, assets::kMovieSeconds + 1);
  int si = av_find_best_stream(fc, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
  ASSERT_GE(si, 0);
  const AVCodecParameters* par = fc->streams[si]->codecpar;
  EXPECT_EQ(par->width, assets::kMovieW);
  EXPECT_EQ(par->height, assets::kMovieH);
  const AVCodec* dec = avcodec_find_decoder(par->codec_id);
  ASSERT_NE(dec, nullptr);
  AVCodecContext* c = avcodec_alloc_context3(dec);
  avcodec_parameters_to_context(c, par);
  ASSERT_EQ(avcodec_open2(c, dec, nullptr), 0);
  AVPacket* pkt = av_packet_alloc();
  AVFrame* frame = av_frame_alloc();
  int frames = 0;
  // Reads packets until 30 frames have been decoded or the input ends. Packets of other streams
  // are only released, and one packet may yield several frames, all of them drained by the inner
  // loop.
  while (frames < 30 && av_read_frame(fc, pkt) >= 0) {
    if (pkt->stream_index == si && avcodec_send_packet(c, pkt) == 0)
      while (avcodec_receive_frame(c, frame) == 0) ++frames;
    av_packet_unref(pkt);
  }
  EXPECT_GE(frames, 30) << "decodes";
  // Frees frame, packet, codec context and input in the reverse order of their creation.
  av_frame_free(&frame);
  av_packet_free(&pkt);
  avcodec_free_context(&c);
  avformat_close_input(&fc);
}

void check_font(const std::vector<uint8_t>& b) {
  ASSERT_GE(b.size(), 1024u);
  // The first four bytes, read big-endian, must be one of the three accepted tags.
  uint32_t tag = be32(b.data());
  EXPECT_TRUE(tag == 0x00010000u || tag == 0x4F54544Fu || tag == 0x74727565u) << "a TrueType font";
}

}  // namespace

namespace assets {
// googletest finds PrintTo by argument-dependent lookup, so it must live in Entry's namespace.
// Failure messages then show the entry's path rather than its raw bytes.
void PrintTo(const Entry& e, std::ostream* os) { *os << e.path; }
}  // namespace assets

namespace {

class CatalogueFile : public testing::TestWithParam<Entry> {};

// Runs once per catalogue entry. Only kinds checked byte by byte are read into memory; music and
// movie are opened by path through their libraries.
TEST_P(CatalogueFile, ExistsWithTheExpectedContent) {
  const Entry& e = GetParam();
  fs::path p = kRoot / fs::path(std::string(e.path));
  ASSERT_TRUE(fs::is_regular_file(p)) << p << " is missing";
  switch (e.kind) {
    case Kind::image: check_png(e, read_all(p)); break;
    case Kind::sound: check_wav(read_all(p)); break;
    case Kind::music: check_music(e, p); break;
    case Kind::movie: check_movie(p); break;
    case Kind::font: check_font(read_all(p)); break;
    // What a demo does is checked where the game plays it (the guide's tests).
    case Kind::demo: EXPECT_FALSE(read_all(p).empty()); break;
  }
}

// Test names may hold only letters, digits and underscores, so every other character becomes '_'.
// The index prefix keeps names unique when two paths reduce to the same string; entry 3,
// "img/a.png", becomes "3_img_a_png".
std::string test_name(const testing::TestParamInfo<Entry>& info) {
  std::string n = std::to_string(info.index) + "_";
  for (char c : info.param.path) n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return n;
}

INSTANTIATE_TEST_SUITE_P(GameData, CatalogueFile, testing::ValuesIn(assets::catalogue()), test_name);

std::set<std::string> catalogue_paths() {
  std::set<std::string> s;
  for (const Entry& e : assets::catalogue()) s.emplace(e.path);
  return s;
}

TEST(GameDataTree, HoldsOnlyCatalogueFiles) {
  std::set<std::string> found;
  for (const auto& f : fs::recursive_directory_iterator(kRoot))
    if (f.is_regular_file()) found.insert(fs::relative(f.path(), kRoot).generic_string());
  EXPECT_EQ(found, catalogue_paths());
}

TEST(GameDataTree, SheetsCutIntoWholeCells) {
  for (const Entry& e : assets::catalogue()) {
    if (e.kind != Kind::image) continue;
    EXPECT_GT(e.cell_w, 0) << e.path;
    EXPECT_GT(e.cell_h, 0) << e.path;
    EXPECT_GE(e.across, 1) << e.path;
    EXPECT_GE(e.down, 1) << e.path;
  }
}

// The frame covers the whole screen but for the playfield window (32, 16)-(416, 464).
TEST(GameDataTree, PlayfieldFrameIsOpaqueButForItsWindow) {
  fs::path p = kRoot / "img/system/stgframe/stgframe.png";
  cairo_surface_t* s = cairo_image_surface_create_from_png(p.c_str());
  ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS);
  const uint8_t* px = cairo_image_surface_get_data(s);
  int stride = cairo_image_surface_get_stride(s);
  // Cairo stores each ARGB32 pixel as a native-order 32-bit word with alpha in the top byte, so on
  // little-endian machines alpha is byte 3. Pixels are 4 bytes apart and rows stride bytes apart.
  auto alpha = [&](int x, int y) { return px[y * stride + x * 4 + 3]; };  // ARGB32, little-endian
  struct Probe {
    int x, y, a;
  };
  // The window spans (32, 16) to (415, 463) inclusive. Its corners and a middle point must be
  // clear, and each pixel just beyond an edge must be opaque. So must the screen corners (0, 0)
  // and (639, 479) and a point right of the window.
  const Probe probes[] = {{32, 16, 0},    {415, 463, 0}, {224, 240, 0}, {31, 16, 255},
                          {32, 15, 255},  {416, 463, 255}, {415, 464, 255}, {0, 0, 255},
                          {639, 479, 255}, {520, 200, 255}};
  for (const Probe& q : probes) EXPECT_EQ(alpha(q.x, q.y), q.a) << "at " << q.x << ", " << q.y;
  cairo_surface_destroy(s);
}

// Reads the central directory of a zip file: the entry names.
std::set<std::string> zip_names(const std::vector<uint8_t>& z) {
  std::set<std::string> names;
  if (z.size() < 22) return names;
  // Without its trailing comment the end record is 22 bytes, so the search starts 22 bytes from
  // the end and steps back one byte at a time until it finds the end-record signature or reaches
  // 0.
  size_t eocd = z.size() - 22;
  while (eocd > 0 && le32(&z[eocd]) != 0x06054b50u) --eocd;
  // The total entry count is at +10 and the central directory's offset at +16. Each central header
  // is 46 fixed bytes followed by the name, extra and comment, whose lengths sit at +28, +30 and
  // +32.
  uint16_t count = le16(&z[eocd + 10]);
  size_t at = le32(&z[eocd + 16]);
  // Stops at the stated count, when a fixed header would no longer fit in the buffer, or when a
  // header signature does not match.
  for (int i = 0; i < count && at + 46 <= z.size(); ++i) {
    if (le32(&z[at]) != 0x02014b50u) break;
    uint16_t n = le16(&z[at + 28]), extra = le16(&z[at + 30]), comment = le16(&z[at + 32]);
    names.emplace(reinterpret_cast<const char*>(&z[at + 46]), n);
    at += 46 + n + extra + comment;
  }
  return names;
}

TEST(GameDataArchive, PackedEntriesAreTheTreesPaths) {
  // The process id in the file name keeps concurrent runs from sharing one archive. The file is
  // read and deleted before the comparison, so a failing comparison leaves nothing behind.
  fs::path out = fs::temp_directory_path() / ("yose_assets_" + std::to_string(::getpid()) + ".dat");
  std::string cmd = std::string("\"") + YOSE_MAKE_ASSETS + "\" --out \"" + kRoot.string() +
                    "\" --pack \"" + out.string() + "\" > /dev/null";
  // std::system returns the shell's status, which is nonzero when the generator fails.
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  std::vector<uint8_t> zip = read_all(out);
  fs::remove(out);
  EXPECT_EQ(zip_names(zip), catalogue_paths());
}

TEST(GameDataArchive, PackingAMissingTreeFails) {
  // Packing a tree that does not exist must exit nonzero; its error output is discarded.
  std::string cmd = std::string("\"") + YOSE_MAKE_ASSETS +
                    "\" --out /nonexistent/GameData --pack /tmp/never.dat 2> /dev/null";
  EXPECT_NE(std::system(cmd.c_str()), 0);
}

}  // namespace
