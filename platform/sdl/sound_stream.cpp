// Music read a piece at a time: an Ogg Vorbis file stays compressed where
// the search path finds it, and the audio thread decodes only the frames it
// is about to mix, so a long theme costs neither a long load nor its decoded
// size in memory. A jump (a loop wrapping to its loop
// point, a play resumed elsewhere) is an exact seek, so the frames after it
// are the very frames a whole decode holds there.
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/platform.h"
#include "platform/sdl/backend.h"

namespace sdlbk {

struct SoundStream {
  OggVorbis_File file;
  SDL_RWops* rw = nullptr;
  std::string path;
  size_t at = 0;  // the frame the next decode gives
  size_t length = 0;
  bool damage_told = false;
};

namespace {

size_t rw_read(void* out, size_t size, size_t count, void* rw) {
  return SDL_RWread(static_cast<SDL_RWops*>(rw), out, size, count);
}

int rw_seek(void* rw, ogg_int64_t offset, int whence) {
  const int from = whence == SEEK_CUR ? RW_SEEK_CUR : whence == SEEK_END ? RW_SEEK_END : RW_SEEK_SET;
  return SDL_RWseek(static_cast<SDL_RWops*>(rw), offset, from) < 0 ? -1 : 0;
}

long rw_tell(void* rw) { return static_cast<long>(SDL_RWtell(static_cast<SDL_RWops*>(rw))); }

constexpr int kBigEndian = SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0;

// An intact file ends with a whole page marked as the stream's last; one cut
// short ends part way through a page, and the decoder quietly stops at the
// last whole one.
bool ends_with_last_page(SDL_RWops* rw) {
  constexpr Sint64 kMostPageBytes = 27 + 255 + 255 * 255;
  static uint8_t tail[kMostPageBytes];
  const Sint64 size = SDL_RWsize(rw);
  const Sint64 n = std::min(size, kMostPageBytes);
  if (n < 27 || SDL_RWseek(rw, size - n, RW_SEEK_SET) < 0 || SDL_RWread(rw, tail, 1, n) != size_t(n)) return false;
  for (Sint64 at = n - 27; at >= 0; --at) {
    if (std::memcmp(tail + at, "OggS", 4) != 0) continue;
    const int segments = tail[at + 26];
    Sint64 end = at + 27 + segments;
    for (int i = 0; i < segments && end <= n; ++i) end += tail[at + 27 + i];
    if (end == n) return (tail[at + 5] & 4) != 0;
  }
  return false;
}

// Once per file: a damaged page or a file cut short sounds as silence, and
// the log says why.
void tell_damage(SoundStream& s, const char* what) {
  if (s.damage_told) return;
  s.damage_told = true;
  sys_log_error(("music " + s.path + " is damaged: " + what).c_str());
}

}  // namespace

SoundStream* stream_open(SDL_RWops* rw, const char* path, int rate, size_t* length) {
  const bool cut_short = !ends_with_last_page(rw);
  if (SDL_RWseek(rw, 0, RW_SEEK_SET) != 0) return nullptr;
  auto* s = new SoundStream;
  s->rw = rw;
  s->path = path;
  // No close function: the stream stays the caller's until this succeeds.
  const ov_callbacks io{rw_read, rw_seek, nullptr, rw_tell};
  if (ov_open_callbacks(rw, &s->file, nullptr, 0, io) != 0) {
    delete s;
    return nullptr;
  }
  const vorbis_info* info = ov_info(&s->file, -1);
  const ogg_int64_t frames = ov_pcm_total(&s->file, -1);
  if (!info || info->channels != 2 || info->rate != rate || ov_streams(&s->file) != 1 || frames <= 0) {
    ov_clear(&s->file);
    delete s;
    return nullptr;
  }
  s->length = *length = static_cast<size_t>(frames);
  if (!cut_short) return s;
  tell_damage(*s, "it is cut short");
  return s;
}

void stream_close(SoundStream* s) {
  if (!s) return;
  ov_clear(&s->file);
  SDL_RWclose(s->rw);
  delete s;
}

size_t stream_read(SoundStream* s, size_t pos, int16_t* out, size_t frames) {
  if (pos != s->at) {
    if (ov_pcm_seek(&s->file, static_cast<ogg_int64_t>(pos)) != 0) return 0;
    s->at = pos;
  }
  size_t done = 0;
  while (done < frames) {
    int section;
    const long bytes = ov_read(&s->file, reinterpret_cast<char*>(out + done * 2),
                               static_cast<int>((frames - done) * 4), kBigEndian, 2, 1, &section);
    // The end, or a damaged page: the rest of this piece is silence.
    if (bytes < 0) tell_damage(*s, "a page cannot be decoded");
    if (bytes == 0 && s->at + done < s->length) tell_damage(*s, "it ends before its length");
    if (bytes <= 0) break;
    done += static_cast<size_t>(bytes) / 4;
  }
  s->at += done;
  return done;
}

}  // namespace sdlbk
