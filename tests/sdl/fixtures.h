// Small files made at test time, and a way to look at the presented picture.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace fixtures {

using Bytes = std::vector<uint8_t>;

// 0xAARRGGBB for pixel (x, y).
using PixelFn = std::function<uint32_t(int x, int y)>;

Bytes png_bytes(int w, int h, const PixelFn& pixel);
// 16-bit stereo 44100 Hz PCM of `frames` frames, sample value v(i) on both sides.
Bytes wav_bytes(size_t frames, const std::function<int16_t(size_t)>& sample);
// Ogg Vorbis of `frames` stereo frames at 44100 Hz, sample(i) on both sides.
Bytes ogg_bytes(size_t frames, const std::function<int16_t(size_t)>& sample);
// The left channel of an Ogg Vorbis file decoded whole, from start to end.
std::vector<int16_t> ogg_left_channel(const std::filesystem::path& path);
// An uncompressed zip holding the named entries.
Bytes zip_bytes(const std::vector<std::pair<std::string, Bytes>>& entries);
// A WMV movie of solid frames: colour(frame) as 0xRRGGBB.
bool write_movie(const std::string& path, int w, int h, int fps, int frames,
                 const std::function<uint32_t(int)>& colour);

void write_file(const std::filesystem::path& path, const Bytes& bytes);
Bytes read_file(const std::filesystem::path& path);

// Red, green, blue of a pixel of a picture file.
struct Rgb {
  int r, g, b;
};
struct Picture {
  int w = 0, h = 0;
  std::vector<Rgb> pixels;
  Rgb at(int x, int y) const { return pixels[static_cast<size_t>(y * w + x)]; }
};
Picture read_picture(const std::string& path);

// Presents the frame and reads the screenshot back.
Picture present_and_capture();

// Each test runs in a fresh working directory with the backend started
// windowed (dummy video and audio drivers come from the test environment).
class Backend : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Called in the fresh directory before sys_init: put assets here.
  virtual void make_assets() {}
  virtual bool use_archives() { return true; }

  std::filesystem::path dir_;
  std::filesystem::path old_dir_;
};

}  // namespace fixtures

::testing::AssertionResult near_rgb(const fixtures::Rgb& got, const fixtures::Rgb& want, int tol);
