// Movies opened as images: FFmpeg reads the file through the asset search
// path and decodes
// lazily, when the picture is drawn, only up to the movie's clock. The clock
// follows sys_now_ms while playing; past the end the last frame stays.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}
#include <strings.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/sdl/backend.h"

namespace sdlbk {
namespace {

// Enough to keep up with a 60 fps movie at a lower draw rate and to catch
// up over a few frames after a seek, without stalling one frame for long.
constexpr int kMaxFramesPerDraw = 8;
// Size of the read buffer handed to the AVIOContext; it is allocated with av_malloc because the
// context owns it from then on, and it is freed through io->buffer in ~Movie.
constexpr int kIoBufferSize = 32 * 1024;

// One open movie. Any pointer may still be null after a failed open_streams, so the destructor
// releases whatever was made, streams and decoder before the I/O they read through.
struct Movie {
  SDL_RWops* file = nullptr;
  AVIOContext* io = nullptr;
  AVFormatContext* format = nullptr;
  AVCodecContext* decoder = nullptr;
  SwsContext* scaler = nullptr;
  AVPacket* packet = nullptr;
  AVFrame* next = nullptr;       // decoded, not yet due
  AVFrame* due = nullptr;        // the latest frame whose time has come
  AVFrame* converted = nullptr;  // scratch for pictures SDL cannot take as they are
  int stream = -1;
  // First timestamp of the video stream, subtracted so that the first frame is at 0 ms; 0 when the
  // stream gives none.
  int64_t start_pts = 0;
  // True while next holds a decoded frame that has not yet been moved into due.
  bool has_next = false;
  // Time of next in ms from the start; also used as the time of a later frame that carries no
  // timestamp.
  int64_t next_ms = 0;
  // Set once the file has run out and the decoder was sent its end; decode_next then reads nothing
  // more. mov_seek clears it.
  bool draining = false;
  bool shown = false;  // some frame is on the texture
  bool playing = false;
  int32_t clock_base_ms = 0;  // position when the clock last started or was set
  // sys_now_ms() at the moment clock_base_ms was set; it only counts while playing.
  int32_t clock_base_now = 0;

  ~Movie() {
    if (scaler) sws_freeContext(scaler);
    av_frame_free(&next);
    av_frame_free(&due);
    av_frame_free(&converted);
    av_packet_free(&packet);
    avcodec_free_context(&decoder);
    avformat_close_input(&format);
    // The format is closed first because its pb points at io; with custom I/O avformat_close_input
    // leaves pb for the caller to free.
    if (io) {
      av_freep(&io->buffer);
      avio_context_free(&io);
    }
    if (file) SDL_RWclose(file);
  }
};

// Slot index is the movie number kept in Texture::movie; a closed movie leaves a null slot, so the
// numbers of later movies never shift.
std::vector<std::unique_ptr<Movie>> movies;

// Null for a number out of range or for a closed slot.
Movie* movie_at(int index) {
  if (index < 0 || index >= static_cast<int>(movies.size())) return nullptr;
  return movies[index].get();
}

// Reads byte by byte count (element size 1); a count of 0, at the end or on an error, becomes
// AVERROR_EOF, which FFmpeg expects instead of 0.
int read_packet(void* opaque, uint8_t* buf, int size) {
  const size_t got = SDL_RWread(static_cast<SDL_RWops*>(opaque), buf, 1, static_cast<size_t>(size));
  return got == 0 ? AVERROR_EOF : static_cast<int>(got);
}

// AVSEEK_SIZE asks for the file's total size rather than a move; SEEK_SET and any unknown whence
// map to RW_SEEK_SET.
int64_t seek_file(void* opaque, int64_t offset, int whence) {
  auto* f = static_cast<SDL_RWops*>(opaque);
  if (whence & AVSEEK_SIZE) return SDL_RWsize(f);
  whence &= ~AVSEEK_FORCE;
  const int from = whence == SEEK_CUR ? RW_SEEK_CUR : whence == SEEK_END ? RW_SEEK_END : RW_SEEK_SET;
  return SDL_RWseek(f, offset, from);
}

// On any false return what was already made stays in m for ~Movie to free; the one exception is
// the buffer before the I/O context owns it.
bool open_streams(Movie& m, const char* path) {
  if (!(m.file = fs_open_asset(path, AssetKind::kMovie))) return false;
  auto* buffer = static_cast<unsigned char*>(av_malloc(kIoBufferSize));
  if (!buffer) return false;
  m.io = avio_alloc_context(buffer, kIoBufferSize, 0, m.file, read_packet, nullptr, seek_file);
  if (!m.io) {
    av_free(buffer);
    return false;
  }
  m.format = avformat_alloc_context();
  if (!m.format) return false;
  // With pb set before opening, avformat_open_input reads through the asset file rather than
  // opening path itself.
  m.format->pb = m.io;
  if (avformat_open_input(&m.format, path, nullptr, nullptr) < 0) return false;  // frees format
  if (avformat_find_stream_info(m.format, nullptr) < 0) return false;
  const AVCodec* codec = nullptr;
  m.stream = av_find_best_stream(m.format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
  if (m.stream < 0 || !codec) return false;
  const AVStream* st = m.format->streams[m.stream];
  m.start_pts = st->start_time == AV_NOPTS_VALUE ? 0 : st->start_time;
  m.decoder = avcodec_alloc_context3(codec);
  if (!m.decoder || avcodec_parameters_to_context(m.decoder, st->codecpar) < 0 ||
      avcodec_open2(m.decoder, codec, nullptr) < 0)
    return false;
  m.packet = av_packet_alloc();
  m.next = av_frame_alloc();
  m.due = av_frame_alloc();
  // A zero width or height would give no texture to create in movie_open.
  return m.packet && m.next && m.due && m.decoder->width > 0 && m.decoder->height > 0;
}

// Milliseconds from the start: prefers best_effort_timestamp, falls back to pts, and with neither
// repeats the previous frame's time. With time base 1/90000 and pts 180000 past start_pts the
// result is 2000 ms.
int64_t frame_ms(const Movie& m, const AVFrame* f) {
  const int64_t pts =
      f->best_effort_timestamp != AV_NOPTS_VALUE ? f->best_effort_timestamp : f->pts;
  if (pts == AV_NOPTS_VALUE) return m.next_ms;
  return av_rescale_q(pts - m.start_pts, m.format->streams[m.stream]->time_base,
                      AVRational{1, 1000});
}

// Decodes the next frame into m.next; false at the end or on an error.
bool decode_next(Movie& m) {
  // Alternates receiving a frame and, when the decoder asks for input, reading one packet; packets
  // of other streams are dropped.
  for (;;) {
    const int rc = avcodec_receive_frame(m.decoder, m.next);
    if (rc == 0) {
      m.next_ms = frame_ms(m, m.next);
      m.has_next = true;
      return true;
    }
    // Any error other than EAGAIN, and EAGAIN once draining, ends decoding.
    if (rc != AVERROR(EAGAIN) || m.draining) return false;
    if (av_read_frame(m.format, m.packet) < 0) {
      avcodec_send_packet(m.decoder, nullptr);  // let the decoder give up what it holds
      m.draining = true;
      continue;
    }
    if (m.packet->stream_index == m.stream) avcodec_send_packet(m.decoder, m.packet);
    // Unreferenced each time so av_read_frame can fill the same packet again.
    av_packet_unref(m.packet);
  }
}

// The texture is IYUV, so a 4:2:0 planar frame of the texture's size is sent as it is; any other
// format or size is scaled into converted first.
void upload(Movie& m, const AVFrame* f, Texture& t) {
  const bool direct = (f->format == AV_PIX_FMT_YUV420P || f->format == AV_PIX_FMT_YUVJ420P) &&
                      f->width == t.w && f->height == t.h;
  if (!direct) {
    // converted is made once, at the texture's size. If its buffer fails it is freed again, so the
    // next upload retries.
    if (!m.converted) {
      m.converted = av_frame_alloc();
      if (!m.converted) return;
      m.converted->format = AV_PIX_FMT_YUV420P;
      m.converted->width = t.w;
      m.converted->height = t.h;
      if (av_frame_get_buffer(m.converted, 0) < 0) return av_frame_free(&m.converted);
    }
    // The cached context is reused while the source size and format stay the same.
    m.scaler =
        sws_getCachedContext(m.scaler, f->width, f->height, AVPixelFormat(f->format), t.w, t.h,
                             AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!m.scaler) return;
    sws_scale(m.scaler, f->data, f->linesize, 0, f->height, m.converted->data,
              m.converted->linesize);
    f = m.converted;
  }
  SDL_UpdateYUVTexture(t.normal.tex, nullptr, f->data[0], f->linesize[0], f->data[1],
                       f->linesize[1], f->data[2], f->linesize[2]);
  // After the first upload movie_update waits for each frame's time.
  m.shown = true;
}

// While playing the base plus the time since it was set; paused, the base alone. With base 1000
// set at now 5000, a now of 5500 gives 1500.
int32_t position_ms(const Movie& m) {
  return m.playing ? m.clock_base_ms + (sys_now_ms() - m.clock_base_now) : m.clock_base_ms;
}

}  // namespace

// Compares the text after the last dot, ignoring case: "a.MP4" matches, but "x.mp4/clip" gives
// ".mp4/clip" and does not.
bool is_movie_path(const char* path) {
  if (!path) return false;
  const char* dot = std::strrchr(path, '.');
  if (!dot) return false;
  for (const char* ext : {".wmv", ".mp4", ".avi", ".mpg", ".mpeg", ".ogv", ".webm", ".mkv", ".mov"})
    if (strcasecmp(dot, ext) == 0) return true;
  return false;
}

// Returns the movie number, also stored in t.movie, or -1. The error is logged only when the file
// exists, so a missing movie fails quietly.
int movie_open(const char* path, Texture& t) {
  auto m = std::make_unique<Movie>();
  if (!open_streams(*m, path)) {
    if (fs_exists(path)) sys_log_error((std::string("cannot play movie ") + path).c_str());
    return -1;
  }
  t = Texture{};
  t.w = m->decoder->width;
  t.h = m->decoder->height;
  t.normal.tex = SDL_CreateTexture(video.renderer, SDL_PIXELFORMAT_IYUV,
                                   SDL_TEXTUREACCESS_STREAMING, t.w, t.h);
  // Returning here destroys m and everything it opened.
  if (!t.normal.tex) return -1;
  movies.push_back(std::move(m));
  t.movie = static_cast<int>(movies.size()) - 1;
  return t.movie;
}

void movie_close(int movie) {
  // reset rather than erase keeps the other movies' numbers valid.
  if (movie_at(movie)) movies[movie].reset();
}

void movie_shutdown_all() { movies.clear(); }

// Decodes at most kMaxFramesPerDraw frames per call and uploads only the newest one that is due.
// Before anything is shown, the first frame is taken whatever its time. With the clock at 100 and
// frames at 0, 40, 80, 120, it takes 0, 40 and 80, keeps 120 in next for a later draw and uploads
// 80.
void movie_update(int movie, Texture& t) {
  Movie* m = movie_at(movie);
  if (!m) return;
  const int64_t due = position_ms(*m);
  bool have_due = false;
  for (int i = 0; i < kMaxFramesPerDraw; ++i) {
    if (!m->has_next && !decode_next(*m)) break;
    if ((m->shown || have_due) && m->next_ms > due) break;  // not yet its time
    // Only the last frame that is due is shown; older ones are passed over.
    av_frame_unref(m->due);
    // Leaves next empty for the following receive.
    av_frame_move_ref(m->due, m->next);
    m->has_next = false;
    have_due = true;
  }
  // When no frame became due the texture keeps its last picture, which is how the last frame stays
  // after the end.
  if (have_due) upload(*m, m->due, t);
}

}  // namespace sdlbk

using namespace sdlbk;

// Starting an already playing movie does nothing, so its clock is not moved; otherwise the clock
// resumes from the paused position.
void mov_play(int image, int type, int flag) {
  Movie* m = movie_at(movie_of_image(image));
  if (!m || m->playing) return;
  m->clock_base_ms = position_ms(*m);
  m->clock_base_now = sys_now_ms();
  m->playing = true;
}

// Freezes the clock at the current position.
void mov_pause(int image, int flag) {
  Movie* m = movie_at(movie_of_image(image));
  if (!m || !m->playing) return;
  m->clock_base_ms = position_ms(*m);
  m->playing = false;
}

// Moves the clock to ms (negative becomes 0) without changing play or pause. Seeking backward
// lands on a keyframe at or before the target; the frames before it are then decoded and passed
// over by movie_update. Flushing drops frames of the old position. For 1500 ms, time base 1/90000
// and start 0, ts is 135000.
void mov_seek(int image, int ms) {
  Movie* m = movie_at(movie_of_image(image));
  if (!m) return;
  m->clock_base_ms = ms < 0 ? 0 : ms;
  m->clock_base_now = sys_now_ms();
  const AVRational tb = m->format->streams[m->stream]->time_base;
  const int64_t ts = m->start_pts + av_rescale_q(m->clock_base_ms, AVRational{1, 1000}, tb);
  av_seek_frame(m->format, m->stream, ts, AVSEEK_FLAG_BACKWARD);
  avcodec_flush_buffers(m->decoder);
  m->has_next = false;
  m->draining = false;
}

// -1 when the image has no open movie.
int mov_state(int image) {
  Movie* m = movie_at(movie_of_image(image));
  return m ? position_ms(*m) : -1;
}
