// Sound: the loop arithmetic as pure functions, then plays on the dummy
// audio device.
#include <SDL_mixer.h>

#include <algorithm>
#include <mutex>
#include <vector>

#include "fixtures.h"
#include "platform/platform.h"
#include "platform/sdl/backend.h"

namespace {

using sdlbk::PlayCursor;

struct RunCase {
  const char* name;
  PlayCursor cursor;
  size_t want;
  size_t run;
  size_t pos_after;  // after advancing by the run
};

TEST(SoundCursor, RunsStopAtTheEndAndLoopsWrapToTheLoopPoint) {
  const RunCase cases[] = {
      {"one-shot in the middle", {10, 100, 0, false}, 20, 20, 30},
      {"one-shot near the end", {90, 100, 0, false}, 20, 10, 100},
      {"one-shot over", {100, 100, 0, false}, 20, 0, 100},
      {"loop reaching the end wraps to the loop point", {90, 100, 40, true}, 20, 10, 40},
      {"loop from the start point", {40, 100, 40, true}, 20, 20, 60},
      {"loop without a loop point wraps to 0", {95, 100, 0, true}, 20, 5, 0},
  };
  for (const RunCase& c : cases) {
    PlayCursor cur = c.cursor;
    const size_t run = sdlbk::cursor_run(cur, c.want);
    EXPECT_EQ(run, c.run) << c.name;
    sdlbk::cursor_advance(cur, run);
    EXPECT_EQ(cur.pos, c.pos_after) << c.name;
  }
}

TEST(SoundCursor, LoopPointInMillisecondsBecomesAFrame) {
  EXPECT_EQ(sdlbk::loop_start_frame(12410, 44100, 44100 * 40), 547281u);
  EXPECT_EQ(sdlbk::loop_start_frame(0, 44100, 1000), 0u);
  EXPECT_EQ(sdlbk::loop_start_frame(-5, 44100, 1000), 0u);
  EXPECT_EQ(sdlbk::loop_start_frame(1000, 44100, 1000), 0u) << "beyond the end loops from 0";
}

TEST(SoundCursor, LoopedPlayIsGaplessAcrossTheWrap) {
  // Frame i holds sample value i on both sides; loop from frame 3 of 6.
  std::vector<int16_t> pcm;
  for (int16_t i = 0; i < 6; ++i) pcm.insert(pcm.end(), {i, i});
  PlayCursor cur{0, 6, 3, true};
  std::vector<int32_t> acc(2 * 10, 0);
  EXPECT_TRUE(sdlbk::mix_play(acc.data(), 10, pcm.data(), cur, 256, 256));
  const int want[] = {0, 1, 2, 3, 4, 5, 3, 4, 5, 3};
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(acc[2 * i], want[i]) << "frame " << i;
    EXPECT_EQ(acc[2 * i + 1], want[i]) << "frame " << i;
  }
  PlayCursor once{4, 6, 0, false};
  std::vector<int32_t> acc2(2 * 4, 0);
  EXPECT_FALSE(sdlbk::mix_play(acc2.data(), 4, pcm.data(), once, 256, 128));
  EXPECT_EQ(acc2[0], 4);
  EXPECT_EQ(acc2[3], 2) << "right side at half gain";
  EXPECT_EQ(acc2[4], 0) << "silence after the end";
}

TEST(SoundCursor, VolumeAndPanGains) {
  struct GainCase {
    int volume, pan, left, right;
  };
  const GainCase cases[] = {{255, 0, 256, 256},   {0, 0, 0, 0},           {255, -10000, 256, 0},
                            {255, 10000, 0, 256}, {255, -5000, 256, 128}, {128, 0, 128, 128},
                            {999, 99999, 0, 256}};
  for (const GainCase& c : cases) {
    int l = -1, r = -1;
    sdlbk::play_gains(c.volume, c.pan, &l, &r);
    EXPECT_EQ(l, c.left) << c.volume << " " << c.pan;
    EXPECT_EQ(r, c.right) << c.volume << " " << c.pan;
  }
}

class Sound : public fixtures::Backend {
 protected:
  void make_assets() override {
    // A tenth of a second of a quiet square wave.
    fixtures::write_file("GameData/se/short.wav", fixtures::wav_bytes(4410, [](size_t i) {
                           return int16_t(i % 100 < 50 ? 3000 : -3000);
                         }));
    // Frame i holds the value i: the output tells where each frame came from.
    fixtures::write_file("GameData/se/ramp.wav",
                         fixtures::wav_bytes(4410, [](size_t i) { return int16_t(i); }));
    fixtures::write_file("GameData/se/damaged.wav", fixtures::Bytes{'R', 'I', 'F', 'F', 1, 2});
    // 0.3 s of quiet noise, which no stretch of itself repeats: music, streamed.
    uint32_t seed = 12345;
    fixtures::write_file("GameData/music/noise.ogg", fixtures::ogg_bytes(13230, [&seed](size_t) {
                           seed = seed * 1664525u + 1013904223u;
                           return int16_t(static_cast<int>(seed >> 16) % 8000 - 4000);
                         }));
    fixtures::write_file("GameData/music/damaged.ogg", fixtures::Bytes{'O', 'g', 'g', 'S', 0, 2});
  }
};

TEST_F(Sound, FailedLoadsGiveMinusOneAndUsingThemDoesNothing) {
  EXPECT_EQ(snd_load("GameData/se/absent.wav", 3, -1), -1);
  EXPECT_EQ(snd_load("GameData/se/damaged.wav", 3, -1), -1);
  EXPECT_EQ(snd_load("GameData/music/damaged.ogg", 3, -1), -1);
  for (int bad : {-1, 0, 777}) {
    snd_play(bad, kPlayBackground, 1);
    snd_set_volume(bad, 100);
    snd_set_pan(bad, 100);
    snd_set_loop_point(bad, 100);
    snd_stop(bad);
    EXPECT_EQ(snd_is_playing(bad), 0);
  }
}

TEST_F(Sound, OneShotEndsLoopKeepsGoingAndStopStopsIt) {
  const int once = snd_load("GameData/se/short.wav", 3, -1);
  const int looped = snd_load("GameData/se/short.wav", 3, -1);
  ASSERT_GE(once, 0);
  ASSERT_GE(looped, 0);
  snd_set_loop_point(looped, 50);
  snd_set_volume(once, 128);
  snd_set_pan(once, -10000);
  snd_play(once, kPlayBackground, 1);
  snd_play(once, kPlayBackground, 1);
  snd_play(looped, kPlayLoop, 1);
  EXPECT_EQ(snd_is_playing(once), 1);
  EXPECT_EQ(snd_is_playing(looped), 1);
  sys_sleep_ms(400);
  EXPECT_EQ(snd_is_playing(once), 0) << "a tenth of a second is long over";
  EXPECT_EQ(snd_is_playing(looped), 1);
  snd_stop(looped);
  EXPECT_EQ(snd_is_playing(looped), 0);
  snd_play(looped, kPlayLoop, 0);  // resumes where it stopped
  EXPECT_EQ(snd_is_playing(looped), 1);
  snd_stop(looped);
}

struct Recorder {
  std::mutex lock;
  std::vector<int16_t> left;
};

void SDLCALL record(void* udata, Uint8* stream, int len) {
  auto* r = static_cast<Recorder*>(udata);
  std::lock_guard<std::mutex> hold(r->lock);
  const auto* s = reinterpret_cast<const int16_t*>(stream);
  for (int i = 0; i < len / 4; ++i) r->left.push_back(s[2 * i]);
}

// Plays for `ms` and returns what reached the device's left channel.
std::vector<int16_t> record_play(int sound, int from_start, int ms) {
  Recorder rec;
  Mix_SetPostMix(record, &rec);
  snd_play(sound, kPlayLoop, from_start);
  sys_sleep_ms(ms);
  snd_stop(sound);
  Mix_SetPostMix(nullptr, nullptr);  // waits for a mix in progress
  return rec.left;
}

TEST_F(Sound, LoopedPlayWrapsWithoutAGapAndResumesWhereItStopped) {
  const int ramp = snd_load("GameData/se/ramp.wav", 3, -1);
  ASSERT_GE(ramp, 0);
  snd_set_loop_point(ramp, 50);  // frame 2205
  const std::vector<int16_t> out = record_play(ramp, 1, 350);
  size_t start = 1;
  while (start < out.size() && !(out[start - 1] == 0 && out[start] == 1)) ++start;
  ASSERT_LT(start + 8000, out.size()) << "the play never reached the device";
  int wraps = 0;
  int16_t last = 0;
  for (size_t i = start; i + 1 < out.size() && out[i + 1] != 0; ++i) {
    const bool next_frame = out[i + 1] == out[i] + 1;
    const bool wrap = out[i] == 4409 && out[i + 1] == 2205;
    ASSERT_TRUE(next_frame || wrap) << "at " << i << ": " << out[i] << " then " << out[i + 1];
    wraps += wrap;
    last = out[i + 1];
  }
  EXPECT_GE(wraps, 2);

  const std::vector<int16_t> resumed = record_play(ramp, 0, 100);
  const auto first = std::find_if(resumed.begin(), resumed.end(), [](int16_t v) { return v != 0; });
  ASSERT_NE(first, resumed.end());
  EXPECT_EQ(*first, last == 4409 ? 2205 : last + 1);
}

// Music is decoded as it plays; around its loop point the device gets the
// very samples a whole decode of the file holds at the end and at the loop
// point, and a stopped play resumes on the next sample.
TEST_F(Sound, StreamedMusicLoopsWithoutAGapAtItsLoopPointAndResumes) {
  const std::vector<int16_t> whole = fixtures::ogg_left_channel("GameData/music/noise.ogg");
  ASSERT_EQ(whole.size(), 13230u);
  const int music = snd_load("GameData/music/noise.ogg", 3, -1);
  ASSERT_GE(music, 0);
  snd_set_loop_point(music, 100);  // frame 4410
  const size_t loop = 4410;
  // The sample a looped play gives at step i of its way through.
  auto expected = [&](size_t i) {
    return whole[i < whole.size() ? i : loop + (i - whole.size()) % (whole.size() - loop)];
  };
  // Where the 64 samples from `from` on stand in `out`, searched from `after`.
  auto find = [&](const std::vector<int16_t>& out, size_t from, size_t after) {
    for (size_t at = after; at + 64 <= out.size(); ++at) {
      size_t k = 0;
      while (k < 64 && out[at + k] == expected(from + k)) ++k;
      if (k == 64) return at;
    }
    return out.size();
  };

  const std::vector<int16_t> out = record_play(music, 1, 900);
  const size_t start = find(out, 0, 0);
  ASSERT_LT(start, out.size()) << "the start of the music never reached the device";
  size_t played = 0;
  while (start + played < out.size() && out[start + played] == expected(played)) ++played;
  ASSERT_GT(played, whole.size() + 2 * (whole.size() - loop)) << "it wrapped twice without a wrong sample";
  // Past the point where the play was stopped, nothing but the limiter's
  // last look-ahead and silence follows.
  for (size_t i = start + played; i < out.size(); ++i) ASSERT_EQ(out[i], 0) << "at " << i;

  const std::vector<int16_t> resumed = record_play(music, 0, 200);
  EXPECT_LT(find(resumed, played, 0), resumed.size()) << "the resumed play goes on from sample " << played;
}

}  // namespace
