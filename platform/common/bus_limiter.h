// The last stage of the sound mix: every play is summed at full precision
// into a 32-bit bus, which leaves each voice all the headroom a pile-up of
// shots, grazes and breaks needs; this limiter then brings the sum down to
// 16 bits without ever reaching full scale. Levels under the knee pass
// untouched (one effect over the music sounds as loud as it was written);
// above it, a soft curve bends the peaks toward the ceiling. The gain is
// worked out a short look-ahead early and eased in over it, so a sudden
// burst is already turned down on its first sample, and it recovers slowly
// once the burst is over, so the music does not pump.
//
// Pure arithmetic with fixed buffers: safe on the audio thread.
#pragma once

#include <cstddef>
#include <cstdint>

// Levels as fractions of full scale (1.0 = 32768).
inline constexpr float kLimiterKnee = 0.75f;     // about -2.5 dBFS
inline constexpr float kLimiterCeiling = 0.97f;  // about -0.26 dBFS: 31785 at most
inline constexpr size_t kLimiterLookahead = 64;  // frames; the output lags the bus by 63

struct BusLimiter {
  float delayed[kLimiterLookahead][2] = {};
  float needed[kLimiterLookahead];        // gain each buffered frame needs
  float eased[kLimiterLookahead];         // the envelope, averaged over the look-ahead
  double eased_sum;
  size_t at = 0;  // ring position of the oldest frame
  // The lowest needed gain in the ring and how many frames ago it came.
  float lowest = 1;
  size_t lowest_age = 0;
  float envelope = 1;  // held at the lowest need, recovering toward 1

  BusLimiter();
};

// The gain the soft knee gives a peak level (1 at or below the knee).
float limiter_curve_gain(float peak);

// Limits `frames` stereo frames of the bus (interleaved, 16-bit units) into
// out. The output is the input of kLimiterLookahead - 1 frames earlier.
void limit_block(BusLimiter& lim, const int32_t* bus, int16_t* out, size_t frames);
