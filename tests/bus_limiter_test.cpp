// The mix bus's limiter: whatever piles up on the bus never reaches full
// scale, while a single sound under the knee comes out as it went in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/common/bus_limiter.h"

namespace {

constexpr int kRate = 44100;
constexpr size_t kLag = kLimiterLookahead - 1;
// Every effect slot with its three overlapping plays, and the music.
constexpr int kVoices = 37 * 3 + 1;

// Runs the bus (interleaved stereo) through a fresh limiter in the audio
// thread's blocks; a block size that does not divide the look-ahead makes
// the rings wrap in the middle of blocks.
std::vector<int16_t> limit(const std::vector<int32_t>& bus, size_t block = 1000) {
  BusLimiter lim;
  std::vector<int16_t> out(bus.size());
  for (size_t at = 0; at < bus.size() / 2; at += block) {
    const size_t n = std::min(block, bus.size() / 2 - at);
    limit_block(lim, bus.data() + 2 * at, out.data() + 2 * at, n);
  }
  return out;
}

// Samples that sit in runs of three or more at full scale: what a listener
// hears as clipping.
size_t clipped_samples(const std::vector<int16_t>& out) {
  size_t clipped = 0, run = 0;
  for (size_t i = 0; i <= out.size(); ++i) {
    if (i < out.size() && (out[i] >= 32767 || out[i] <= -32768)) {
      ++run;
      continue;
    }
    if (run >= 3) clipped += run;
    run = 0;
  }
  return clipped;
}

int peak_of(const std::vector<int16_t>& out) {
  int peak = 0;
  for (int16_t v : out) peak = std::max(peak, std::abs(int(v)));
  return peak;
}

// A full-scale voice: a square wave at hz, silent before `onset` seconds.
int32_t voice(size_t frame, double hz, double onset) {
  const double t = double(frame) / kRate;
  if (t < onset) return 0;
  return std::fmod(t * hz, 1.0) < 0.5 ? 32767 : -32768;
}

TEST(BusLimiter, EveryVoiceAtFullScaleNeverReachesFullScale) {
  struct Case {
    const char* name;
    int voices;
    bool staggered;  // voices come in one by one rather than all at once
  };
  const Case cases[] = {
      {"every voice at once, in phase", kVoices, false},
      {"voices piling up one by one", kVoices, true},
      {"two voices", 2, false},
  };
  for (const Case& c : cases) {
    std::vector<int32_t> bus(2 * kRate * 2);  // two seconds
    for (size_t f = 0; f < bus.size() / 2; ++f) {
      int32_t sum = 0;
      for (int v = 0; v < c.voices; ++v)
        sum += voice(f, c.staggered ? 220.0 + 7 * v : 440.0, c.staggered ? 0.01 * v : 0.1);
      bus[2 * f] = sum;
      bus[2 * f + 1] = -sum / 2;
    }
    const std::vector<int16_t> out = limit(bus);
    EXPECT_LE(peak_of(out), int(kLimiterCeiling * 32768) + 1) << c.name;
    EXPECT_EQ(clipped_samples(out), 0u) << c.name;
    EXPECT_GT(peak_of(out), 30000) << c.name << ": the pile-up stays loud";
  }
}

TEST(BusLimiter, QuietSoundPassesUnchangedALookAheadLate) {
  for (double level : {0.05, 0.3, double(kLimiterKnee) - 0.01}) {
    std::vector<int32_t> bus(2 * 4000);
    for (size_t f = 0; f < bus.size() / 2; ++f) {
      bus[2 * f] = int32_t(level * 32768 * std::sin(f * 0.05));
      bus[2 * f + 1] = int32_t(level * 32768 * std::cos(f * 0.03));
    }
    const std::vector<int16_t> out = limit(bus);
    for (size_t f = 0; f < kLag; ++f) ASSERT_EQ(out[2 * f], 0) << "nothing before the look-ahead";
    for (size_t i = 2 * kLag; i < out.size(); ++i)
      ASSERT_NEAR(out[i], bus[i - 2 * kLag], 1) << level << " at " << i;
  }
}

TEST(BusLimiter, BurstIsTurnedDownBeforeItsFirstSampleAndTheGainComesBack) {
  // A quiet tone, a tenth of a second of every voice at full scale, then the
  // quiet tone alone again.
  const double tone = 0.25;
  std::vector<int32_t> bus(2 * kRate);
  for (size_t f = 0; f < bus.size() / 2; ++f) {
    int32_t v = int32_t(tone * 32767 * std::sin(f * 0.07));
    if (f >= 10000 && f < 10000 + kRate / 10) v += kVoices * 32767;
    bus[2 * f] = bus[2 * f + 1] = v;
  }
  const std::vector<int16_t> out = limit(bus);
  EXPECT_LE(peak_of(out), int(kLimiterCeiling * 32768) + 1);
  const size_t burst_out = 10000 + kLag;
  EXPECT_LE(out[2 * burst_out], int(kLimiterCeiling * 32768) + 1) << "first sample of the burst";
  // The tone is held down right after the burst and back to within 1 % of
  // its level half a second later.
  auto level_at = [&](size_t from) {
    double peak = 0;
    for (size_t f = from; f < from + 2000; ++f) peak = std::max(peak, std::fabs(out[2 * f] / 32767.0));
    return peak;
  };
  EXPECT_LT(level_at(burst_out + kRate / 10 + 100), tone * 0.5);
  EXPECT_NEAR(level_at(burst_out + kRate / 10 + kRate / 2), tone, tone * 0.01);
}

TEST(BusLimiter, CurveGainBendsOnlyAboveTheKnee) {
  EXPECT_EQ(limiter_curve_gain(0.0f), 1.0f);
  EXPECT_EQ(limiter_curve_gain(kLimiterKnee), 1.0f);
  float last_out = kLimiterKnee;
  for (float peak : {0.8f, 0.9f, 1.0f, 1.5f, 10.0f, 112.0f}) {
    const float out = peak * limiter_curve_gain(peak);
    // Up to full scale a louder input stays audibly louder; far beyond it
    // the curve flattens onto the ceiling.
    if (peak <= 1.0f) {
      EXPECT_GT(out, last_out) << peak;
    }
    EXPECT_GE(out, last_out - 1e-6f) << peak;
    EXPECT_LE(out, kLimiterCeiling) << peak;
    last_out = out;
  }
}

}  // namespace
