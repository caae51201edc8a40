// Music read a piece at a time: an Ogg Vorbis file stays compressed where
// the search path finds it, and the audio thread decodes only the frames it
// is about to mix, so a long theme costs neither a long load nor its decoded
// size in memory. A jump (a loop wrapping to its loop
// point, a play resumed elsewhere) is an exact seek, so the frames after it
// are the very frames a whole decode holds there.
#include <vorbis/vorbisfile.h>

#include "platform/sdl/backend.h"

namespace sdlbk {

struct SoundStream {
  OggVorbis_File file;
  size_t at = 0;  // the frame the next decode gives
};

namespace {

size_t rw_read(void* out, size_t size, size_t count, void* rw) {
  return SDL_RWread(static_cast<SDL_RWops*>(rw), out, size, count);
}

int rw_seek(void* rw, ogg_int64_t offset, int whence) {
  const int from = whence == SEEK_CUR ? RW_SEEK_CUR : whence == SEEK_END ? RW_SEEK_END : RW_SEEK_SET;
  return SDL_RWseek(static_cast<SDL_RWops*>(rw), offset, from) < 0 ? -1 : 0;
}

int rw_close(void* rw) { return SDL_RWclose(static_cast<SDL_RWops*>(rw)); }

long rw_tell(void* rw) { return static_cast<long>(SDL_RWtell(static_cast<SDL_RWops*>(rw))); }

constexpr int kBigEndian = SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0;

}  // namespace

SoundStream* stream_open(const char* path, int rate, size_t* length) {
  SDL_RWops* rw = fs_open_rw(path);
  if (!rw) return nullptr;
  auto* s = new SoundStream;
  const ov_callbacks io{rw_read, rw_seek, rw_close, rw_tell};
  if (ov_open_callbacks(rw, &s->file, nullptr, 0, io) != 0) {  // not Vorbis: the stream is still ours to close
    SDL_RWclose(rw);
    delete s;
    return nullptr;
  }
  const vorbis_info* info = ov_info(&s->file, -1);
  const ogg_int64_t frames = ov_pcm_total(&s->file, -1);
  if (!info || info->channels != 2 || info->rate != rate || ov_streams(&s->file) != 1 || frames <= 0) {
    stream_close(s);
    return nullptr;
  }
  *length = static_cast<size_t>(frames);
  return s;
}

void stream_close(SoundStream* s) {
  if (!s) return;
  ov_clear(&s->file);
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
    if (bytes <= 0) break;  // the end, or a damaged page: the rest is silence
    done += static_cast<size_t>(bytes) / 4;
  }
  s->at += done;
  return done;
}

}  // namespace sdlbk
