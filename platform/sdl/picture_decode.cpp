// Picture files decoded straight to ARGB8888 pixels. Small pictures are
// decoded at load into one buffer every decode reuses; large ones on a
// worker thread between their load and their first draw, so a load costs
// its frame only the file read.
#include <SDL_image.h>
#include <png.h>

#include <condition_variable>
#include <csetjmp>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/platform.h"
#include "platform/sdl/backend.h"

namespace sdlbk {

struct DecodeJob {
  std::string path;
  std::vector<uint8_t> file;
  std::vector<uint32_t> pixels;
  int w = 0, h = 0;
  std::string error;
  // Guarded by the queue's mutex: a job is taken by one thread only, and
  // `done` tells the others its pixels are there.
  bool taken = false;
  bool done = false;
  bool ok = false;
};

namespace {

// A damaged header must not ask for gigabytes: no picture of the game comes
// near these.
constexpr png_uint_32 kMaxSide = 16384;
constexpr size_t kMaxPixels = size_t{64} << 20;

std::vector<uint8_t> file_bytes;
std::vector<uint32_t> pixel_buffer;

bool is_png(const std::vector<uint8_t>& file) { return file.size() >= 8 && png_sig_cmp(file.data(), 0, 8) == 0; }

struct PngSource {
  const uint8_t* data;
  size_t size;
  size_t pos;
  char error[160];
};

void read_bytes(png_structp png, png_bytep out, png_size_t n) {
  auto* in = static_cast<PngSource*>(png_get_io_ptr(png));
  if (n > in->size - in->pos) png_error(png, "the file is cut short");
  std::memcpy(out, in->data + in->pos, n);
  in->pos += n;
}

void on_error(png_structp png, png_const_charp message) {
  auto* in = static_cast<PngSource*>(png_get_io_ptr(png));
  std::snprintf(in->error, sizeof in->error, "%s", message);
  std::longjmp(png_jmpbuf(png), 1);
}

void on_warning(png_structp, png_const_charp) {}

// libpng reports errors by a long jump back here, so this frame holds nothing
// with a destructor and reads no local changed after setjmp. False with
// in.error set on a damaged file.
bool decode_png(PngSource& in, std::vector<uint32_t>& pixels, int* w, int* h) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    return false;
  }
  png_set_error_fn(png, nullptr, on_error, on_warning);
  png_set_read_fn(png, &in, read_bytes);
  png_read_info(png, info);
  const png_uint_32 width = png_get_image_width(png, info), height = png_get_image_height(png, info);
  if (width > kMaxSide || height > kMaxSide || size_t{width} * height > kMaxPixels)
    png_error(png, "the picture is too large");
  // The same pixels SDL_image gives, as bytes B, G, R, A: ARGB8888 in memory.
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_bgr(png);
  png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  const int passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);
  if (png_get_rowbytes(png, info) != size_t{width} * 4) png_error(png, "unexpected pixel layout");
  pixels.resize(size_t{width} * height);
  for (int pass = 0; pass < passes; ++pass)
    for (png_uint_32 y = 0; y < height; ++y)
      png_read_row(png, reinterpret_cast<png_bytep>(pixels.data() + size_t{y} * width), nullptr);
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  *w = static_cast<int>(width);
  *h = static_cast<int>(height);
  return true;
}

// Other kinds of picture (the game ships PNG only) go through SDL_image.
bool decode_other(const std::vector<uint8_t>& file, std::vector<uint32_t>& pixels, int* w, int* h, std::string& error) {
  SDL_Surface* s = IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1);
  SDL_Surface* argb = s ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
  SDL_FreeSurface(s);
  if (!argb) {
    error = IMG_GetError();
    return false;
  }
  pixels.resize(size_t(argb->w) * argb->h);
  for (int y = 0; y < argb->h; ++y)
    std::memcpy(pixels.data() + size_t(y) * argb->w, static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch,
                size_t(argb->w) * 4);
  *w = argb->w;
  *h = argb->h;
  SDL_FreeSurface(argb);
  return true;
}

// Safe on any thread for a PNG file (the only kind decoded in the background).
bool decode(const std::vector<uint8_t>& file, std::vector<uint32_t>& pixels, int* w, int* h, std::string& error) {
  if (!is_png(file)) return decode_other(file, pixels, w, h, error);
  PngSource in{file.data(), file.size(), 0, ""};
  if (decode_png(in, pixels, w, h)) return true;
  error = in.error[0] ? in.error : "out of memory";
  return false;
}

void log_damaged(const std::string& path, const std::string& error) {
  sys_log_error(("cannot read image " + path + ": " + error).c_str());
}

// The background decoder: one thread, started with the first job.
struct Worker {
  std::mutex mutex;
  std::condition_variable changed;
  std::deque<std::weak_ptr<DecodeJob>> queue;
  std::thread thread;
  bool stopping = false;

  void stop() {
    {
      std::lock_guard lock(mutex);
      stopping = true;
      queue.clear();
      changed.notify_all();
    }
    if (thread.joinable()) thread.join();
  }
  // A program leaving without shutting the backend down still ends cleanly.
  ~Worker() { stop(); }
} worker;

void run(DecodeJob& job) {
  job.ok = decode(job.file, job.pixels, &job.w, &job.h, job.error);
  job.file = {};
}

void work() {
  std::unique_lock lock(worker.mutex);
  for (;;) {
    worker.changed.wait(lock, [] { return worker.stopping || !worker.queue.empty(); });
    if (worker.stopping) return;
    // A job whose picture was freed before its turn is dropped here.
    const std::shared_ptr<DecodeJob> job = worker.queue.front().lock();
    worker.queue.pop_front();
    if (!job || job->taken) continue;
    job->taken = true;
    lock.unlock();
    run(*job);
    lock.lock();
    job->done = true;
    worker.changed.notify_all();
  }
}

}  // namespace

bool picture_decode(const char* path, Picture& out) {
  return fs_read_all(path, AssetKind::kPicture, file_bytes) && picture_decode_file(path, file_bytes, out);
}

bool picture_decode_file(const char* path, const std::vector<uint8_t>& file, Picture& out) {
  std::string error;
  if (!decode(file, pixel_buffer, &out.w, &out.h, error)) {
    log_damaged(path, error);
    return false;
  }
  out.pixels = pixel_buffer.data();
  return true;
}

bool picture_file_size(const std::vector<uint8_t>& file, int* w, int* h) {
  // The signature, then the IHDR chunk: length, type, width, height.
  if (!is_png(file) || file.size() < 24 || std::memcmp(file.data() + 12, "IHDR", 4) != 0) return false;
  auto big_endian = [&file](size_t at) {
    return uint32_t(file[at]) << 24 | uint32_t(file[at + 1]) << 16 | uint32_t(file[at + 2]) << 8 | file[at + 3];
  };
  const uint32_t width = big_endian(16), height = big_endian(20);
  if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide || size_t{width} * height > kMaxPixels)
    return false;
  *w = static_cast<int>(width);
  *h = static_cast<int>(height);
  return true;
}

std::shared_ptr<DecodeJob> decode_later(const char* path, std::vector<uint8_t>&& file, bool start) {
  auto job = std::make_shared<DecodeJob>();
  job->path = path;
  job->file = std::move(file);
  if (!start) return job;
  std::lock_guard lock(worker.mutex);
  if (!worker.thread.joinable()) {
    worker.stopping = false;
    worker.thread = std::thread(work);
  }
  worker.queue.push_back(job);
  worker.changed.notify_all();
  return job;
}

bool decode_wait(DecodeJob& job, Picture& out) {
  std::unique_lock lock(worker.mutex);
  if (!job.taken) {
    // Not started: decoding it here is sooner than waiting for its turn.
    job.taken = true;
    lock.unlock();
    run(job);
    lock.lock();
    job.done = true;
  }
  worker.changed.wait(lock, [&job] { return job.done; });
  if (!job.ok) {
    log_damaged(job.path, job.error);
    return false;
  }
  out = Picture{job.w, job.h, job.pixels.data()};
  return true;
}

void decode_jobs_shutdown() {
  worker.stop();
  file_bytes = {};
  pixel_buffer = {};
}

}  // namespace sdlbk
