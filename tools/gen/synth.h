// Small sound-making kit for the effects and the music: mono float buffers,
// oscillators, envelopes, filters, a plucked string, drums, and WAV output.
#pragma once

#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

#include "tools/gen/canvas.h"

namespace gen {

constexpr int kRate = 44100;

using Samples = std::vector<float>;

inline double midi_hz(double note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// Attack then exponential decay; t in seconds.
inline double env_hit(double t, double attack, double decay) {
  if (t < 0) return 0;
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / decay);
}
// Linear attack, hold, linear release over a note of length len.
inline double env_note(double t, double len, double attack, double release) {
  if (t < 0 || t > len + release) return 0;
  double a = t < attack ? t / attack : 1.0;
  return t > len ? a * (1.0 - (t - len) / release) : a;
}

// White noise from a fixed seed.
class Noise {
 public:
  explicit Noise(uint64_t seed) : rng_(seed) {}
  double operator()() { return rng_.uniform() * 2 - 1; }

 private:
  Rng rng_;
};

// Phase accumulator; call with the current frequency each sample.
class Osc {
 public:
  double sine(double hz) { return std::sin(advance(hz) * 2 * kPi); }
  double saw(double hz) { return advance(hz) * 2 - 1; }
  double square(double hz, double duty = 0.5) { return advance(hz) < duty ? 1 : -1; }
  double tri(double hz) {
    double p = advance(hz);
    return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
  }

 private:
  double advance(double hz) {
    double p = phase_;
    phase_ += hz / kRate;
    phase_ -= std::floor(phase_);
    return p;
  }
  double phase_ = 0;
};

// One-pole low-pass; cutoff in Hz.
class LowPass {
 public:
  double operator()(double x, double hz) {
    double a = 1 - std::exp(-2 * kPi * hz / kRate);
    y_ += a * (x - y_);
    return y_;
  }

 private:
  double y_ = 0;
};

// Resonant band-pass (biquad), for formants and metallic tones.
class BandPass {
 public:
  double operator()(double x, double hz, double q);

 private:
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Adds src into dst starting at sample `at`, scaled by gain; grows dst.
void mix_into(Samples& dst, const Samples& src, size_t at, double gain = 1.0);
// A plucked string (Karplus-Strong) with a little buzz, like a shamisen.
Samples pluck(double hz, double seconds, double brightness, uint64_t seed);
// A drum: a falling sine with a noise skin; hz_from -> hz_to.
Samples drum(double hz_from, double hz_to, double seconds, double decay, double noise_amt,
             uint64_t seed);
// A small bell or gong: inharmonic partials.
Samples bell(double hz, double seconds, double decay, uint64_t seed);
// A burst of filtered noise (claps, woodblocks, hiss).
Samples noise_burst(double seconds, double decay, double centre_hz, double q, uint64_t seed);

// Scales to the given peak (0..1) and writes a 16-bit mono WAV.
void write_wav(std::string_view rel, Samples s, double peak);

}  // namespace gen
