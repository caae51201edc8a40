// Sound effects and music. SDL_mixer opens the device and decodes each
// effect fully; music (.ogg) is streamed, decoded on the audio thread as it
// is mixed (sound_stream.cpp). The plays themselves are mixed here, in
// SDL_mixer's music hook, so that a looped play can wrap to its loop point
// without the gap SDL_mixer's own restart leaves, and a stopped play can
// resume where it stopped. The sum goes through the bus limiter, so no
// pile-up of plays ever clips.
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/common/bus_limiter.h"
#include "platform/platform.h"
#include "platform/sdl/backend.h"

namespace sdlbk {
namespace {

constexpr int kRate = 44100;
constexpr size_t kBlockFrames = 1024;

struct Play {
  PlayCursor cursor;
  bool active = false;
  uint64_t started = 0;  // order of starting: the oldest play gives way first
};

struct Sound {
  Mix_Chunk* chunk = nullptr;  // null when there is no audio device: plays nothing
  const int16_t* pcm = nullptr;
  SoundStream* stream = nullptr;  // streamed music instead of pcm
  size_t length = 0;  // stereo frames
  int volume = 255;
  int pan = 0;
  int loop_ms = 0;
  size_t resume_at = 0;     // where the last stopped play was
  std::vector<Play> plays;  // one per allowed overlapping play, sized at load
};

struct Mixer {
  bool open = false;
  SDL_SpinLock lock = 0;  // guards `sounds` against the audio thread
  std::vector<std::unique_ptr<Sound>> sounds = std::vector<std::unique_ptr<Sound>>(1);
  uint64_t plays_started = 0;
  bool hushed = false;  // snd_hush_effects
  int32_t acc[kBlockFrames * 2];  // the bus: full-scale voices add up without wrapping
  int16_t decoded[kBlockFrames * 2];  // a streamed play's frames, decoded just before they are mixed
  BusLimiter limiter;
};
Mixer mixer;

struct Locked {
  Locked() { SDL_AtomicLock(&mixer.lock); }
  ~Locked() { SDL_AtomicUnlock(&mixer.lock); }
};

Sound* sound_at(int handle) {
  if (handle <= 0 || handle >= static_cast<int>(mixer.sounds.size())) return nullptr;
  return mixer.sounds[handle].get();
}

bool any_active(const Sound& s) {
  return std::any_of(s.plays.begin(), s.plays.end(), [](const Play& p) { return p.active; });
}

void mix_block(int16_t* out, size_t frames) {
  std::fill_n(mixer.acc, frames * 2, 0);
  for (auto& sp : mixer.sounds) {
    if (!sp || !(sp->pcm || sp->stream)) continue;
    int gain_l, gain_r;
    play_gains(sp->volume, sp->pan, &gain_l, &gain_r);
    for (Play& p : sp->plays) {
      if (!p.active) continue;
      p.active = sp->stream ? mix_stream_play(mixer.acc, frames, sp->stream, mixer.decoded, p.cursor, gain_l, gain_r)
                            : mix_play(mixer.acc, frames, sp->pcm, p.cursor, gain_l, gain_r);
    }
  }
  limit_block(mixer.limiter, mixer.acc, out, frames);
}

void SDLCALL mix_hook(void*, Uint8* stream, int len) {
  auto* out = reinterpret_cast<int16_t*>(stream);
  size_t frames = static_cast<size_t>(len) / 4;
  Locked hold;
  while (frames > 0) {
    const size_t n = std::min(frames, kBlockFrames);
    mix_block(out, n);
    out += n * 2;
    frames -= n;
  }
}

}  // namespace

bool sound_init() {
  mixer.open = false;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    sys_log_error((std::string("no audio, running silent: ") + SDL_GetError()).c_str());
    return false;
  }
  Mix_Init(MIX_INIT_OGG);
  // No format changes allowed: SDL converts for the device, and the hook
  // always sees 16-bit stereo at kRate.
  if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
    sys_log_error((std::string("no audio, running silent: ") + Mix_GetError()).c_str());
    return false;
  }
  mixer.open = true;
  mixer.limiter = BusLimiter{};
  Mix_HookMusic(mix_hook, nullptr);
  return true;
}

void sound_shutdown() {
  if (mixer.open) {
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
  }
  for (auto& s : mixer.sounds) {
    if (s && s->chunk) Mix_FreeChunk(s->chunk);
    if (s) stream_close(s->stream);
  }
  mixer.sounds.clear();
  mixer.sounds.resize(1);
  mixer.open = false;
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace sdlbk

using namespace sdlbk;

int snd_load(const char* path, int max_plays, int unused) {
  const size_t name_length = path ? std::strlen(path) : 0;
  const bool music = name_length > 4 && SDL_strcasecmp(path + name_length - 4, ".ogg") == 0;
  SDL_RWops* rw = fs_open_asset(path, music ? AssetKind::kMusic : AssetKind::kSoundEffect);
  if (!rw) return -1;
  auto s = std::make_unique<Sound>();
  s->plays.resize(static_cast<size_t>(std::clamp(max_plays, 1, 16)));
  if (mixer.open && music && (s->stream = stream_open(rw, path, kRate, &s->length))) {
    // One decoder reads the file, so a second play of it takes over the first.
    s->plays.resize(1);
  } else {
    // Closed here: SDL_mixer leaves the stream open when it refuses a damaged file.
    s->chunk = mixer.open && SDL_RWseek(rw, 0, RW_SEEK_SET) == 0 ? Mix_LoadWAV_RW(rw, 0) : nullptr;
    SDL_RWclose(rw);
    if (mixer.open && !s->chunk) {
      sys_log_error((std::string("cannot read sound ") + path + ": " + Mix_GetError()).c_str());
      return -1;
    }
    if (s->chunk) {
      s->pcm = reinterpret_cast<const int16_t*>(s->chunk->abuf);
      s->length = s->chunk->alen / 4;
    }
  }
  Locked hold;
  mixer.sounds.push_back(std::move(s));
  return static_cast<int>(mixer.sounds.size()) - 1;
}

void snd_play(int sound, int type, int from_start) {
  Locked hold;
  Sound* s = sound_at(sound);
  const bool looping = type == kPlayLoop;
  if (!s || s->length == 0 || (mixer.hushed && !looping)) return;
  const bool playing = any_active(*s);
  if (!from_start && playing) return;  // already sounding: nothing to resume
  if (looping)
    for (Play& p : s->plays) p.active = false;  // a loop never overlaps itself
  auto slot =
      std::find_if(s->plays.begin(), s->plays.end(), [](const Play& p) { return !p.active; });
  if (slot == s->plays.end())
    slot = std::min_element(s->plays.begin(), s->plays.end(),
                            [](const Play& a, const Play& b) { return a.started < b.started; });
  slot->cursor = PlayCursor{from_start || s->resume_at >= s->length ? 0 : s->resume_at, s->length,
                            loop_start_frame(s->loop_ms, kRate, s->length), looping};
  slot->active = true;
  slot->started = ++mixer.plays_started;
  s->resume_at = 0;
}

void snd_stop(int sound) {
  Locked hold;
  Sound* s = sound_at(sound);
  if (!s) return;
  const Play* latest = nullptr;
  for (Play& p : s->plays) {
    if (p.active && (!latest || p.started > latest->started)) latest = &p;
  }
  if (latest) s->resume_at = latest->cursor.pos;
  for (Play& p : s->plays) p.active = false;
}

int snd_is_playing(int sound) {
  Locked hold;
  Sound* s = sound_at(sound);
  return s && any_active(*s) ? 1 : 0;
}

void snd_set_volume(int sound, int volume) {
  Locked hold;
  if (Sound* s = sound_at(sound)) s->volume = std::clamp(volume, 0, 255);
}

void snd_set_pan(int sound, int pan) {
  Locked hold;
  if (Sound* s = sound_at(sound)) s->pan = std::clamp(pan, -10000, 10000);
}

void snd_set_loop_point(int sound, int ms) {
  Locked hold;
  if (Sound* s = sound_at(sound)) s->loop_ms = std::max(ms, 0);
}

void snd_hush_effects(int on) {
  Locked hold;
  mixer.hushed = on != 0;
}
