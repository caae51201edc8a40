// The arithmetic of one play: where it reads next, how a looped play wraps
// to its loop point without a gap, and how it is added into the output.
#include <algorithm>

#include "platform/sdl/backend.h"

namespace sdlbk {

size_t cursor_run(const PlayCursor& c, size_t want) {
  return c.pos >= c.length ? 0 : std::min(want, c.length - c.pos);
}

void cursor_advance(PlayCursor& c, size_t n) {
  c.pos += n;
  if (c.looping && c.pos >= c.length) c.pos = c.loop_start;
}

size_t loop_start_frame(int ms, int rate, size_t length) {
  if (ms <= 0 || rate <= 0) return 0;
  const size_t frame = static_cast<size_t>(ms) * static_cast<size_t>(rate) / 1000;
  return frame < length ? frame : 0;
}

namespace {

// Walks the play's cursor over `frames`, wrapping as it goes, and adds each
// run that `fetch(pos, n)` gives (n frames from frame pos) into acc.
template <typename Fetch>
bool mix_runs(int32_t* acc, size_t frames, Fetch fetch, PlayCursor& c, int gain_l, int gain_r) {
  size_t done = 0;
  while (done < frames) {
    const size_t run = cursor_run(c, frames - done);
    if (run == 0) return false;
    const int16_t* src = fetch(c.pos, run);
    int32_t* dst = acc + done * 2;
    for (size_t i = 0; i < run; ++i) {
      dst[2 * i] += (src[2 * i] * gain_l) >> 8;
      dst[2 * i + 1] += (src[2 * i + 1] * gain_r) >> 8;
    }
    cursor_advance(c, run);
    done += run;
  }
  return cursor_run(c, 1) > 0;
}

}  // namespace

bool mix_play(int32_t* acc, size_t frames, const int16_t* pcm, PlayCursor& c, int gain_l,
              int gain_r) {
  return mix_runs(
      acc, frames, [pcm](size_t pos, size_t) { return pcm + pos * 2; }, c, gain_l, gain_r);
}

bool mix_stream_play(int32_t* acc, size_t frames, SoundStream* stream, int16_t* scratch, PlayCursor& c,
                     int gain_l, int gain_r) {
  auto fetch = [stream, scratch](size_t pos, size_t n) {
    const size_t got = stream_read(stream, pos, scratch, n);
    std::fill(scratch + got * 2, scratch + n * 2, int16_t{0});  // a damaged page plays as silence
    return static_cast<const int16_t*>(scratch);
  };
  return mix_runs(acc, frames, fetch, c, gain_l, gain_r);
}

void play_gains(int volume, int pan, int* gain_l, int* gain_r) {
  const int base = std::clamp(volume, 0, 255) * 256 / 255;
  pan = std::clamp(pan, -10000, 10000);
  *gain_l = pan > 0 ? base * (10000 - pan) / 10000 : base;
  *gain_r = pan < 0 ? base * (10000 + pan) / 10000 : base;
}

}  // namespace sdlbk
