/*
 * Implements the kit's band-pass step, mixing, the string, drum, bell and noise-burst generators,
 * and WAV output. Each generator fills a fixed-length buffer sample by sample from a Noise seeded
 * by its caller, so equal arguments give equal samples. Callers layer buffers with mix_into, and
 * write_wav scales a finished buffer to a peak, fades its end and hands 16-bit mono PCM to
 * write_bytes.
 */
#include "tools/gen/synth.h"

#include <algorithm>

namespace gen {

double BandPass::operator()(double x, double hz, double q) {
  // Coefficients are recomputed on every call, so hz and q may change each sample while the
  // history carries over; with b1 zero and b0 = alpha the gain at hz is one.
  double w = 2 * kPi * hz / kRate;
  double alpha = std::sin(w) / (2 * q);
  double b0 = alpha, b2 = -alpha, a0 = 1 + alpha, a1 = -2 * std::cos(w), a2 = 1 - alpha;
  double y = (b0 * x + b2 * x2_ - a1 * y1_ - a2 * y2_) / a0;
  x2_ = x1_;
  x1_ = x;
  y2_ = y1_;
  y1_ = y;
  return y;
}

void mix_into(Samples& dst, const Samples& src, size_t at, double gain) {
  // Grows dst with zeros, so an empty dst works and at may lie past its end.
  if (dst.size() < at + src.size()) dst.resize(at + src.size(), 0.0f);
  for (size_t i = 0; i < src.size(); ++i) dst[at + i] += float(src[i] * gain);
}

Samples pluck(double hz, double seconds, double brightness, uint64_t seed) {
  Noise noise(seed);
  // The delay line holds one period: 146.8 Hz gives 300 samples; it never has fewer than two.
  size_t n = std::max<size_t>(2, size_t(kRate / hz));
  std::vector<double> line(n);
  LowPass shape;
  for (auto& v : line) v = shape(noise(), 1500 + 9000 * brightness);
  Samples out(size_t(seconds * kRate));
  size_t pos = 0;
  double prev = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    double cur = line[pos];
    // Averaging each sample with the one before it, scaled by 0.9965, damps the high partials
    // first and lets the note die away.
    double next = 0.5 * (cur + prev) * 0.9965;
    prev = cur;
    line[pos] = next;
    pos = (pos + 1) % n;
    // The bridge buzz: a soft clip that brightens the loud start of the note.
    double v = std::tanh(cur * 1.8) / std::tanh(1.8);
    // A fading noise click over the first 300 samples, about 7 ms.
    double click = i < 300 ? noise() * (1 - i / 300.0) * 0.3 : 0;
    out[i] = float(v + click);
  }
  return out;
}

Samples drum(double hz_from, double hz_to, double seconds, double decay, double noise_amt,
             uint64_t seed) {
  Noise noise(seed);
  Osc osc;
  LowPass lp;
  Samples out(size_t(seconds * kRate));
  for (size_t i = 0; i < out.size(); ++i) {
    double t = double(i) / kRate;
    // The pitch glides from hz_from to hz_to with a 40 ms time constant; at t = 0.04 about 37% of
    // the gap remains.
    double hz = hz_to + (hz_from - hz_to) * std::exp(-t / 0.04);
    double body = osc.sine(hz) * env_hit(t, 0.002, decay);
    double skin = lp(noise(), 2500) * env_hit(t, 0.001, 0.03) * noise_amt;
    out[i] = float(body + skin);
  }
  return out;
}

Samples bell(double hz, double seconds, double decay, uint64_t seed) {
  static constexpr double kRatio[5] = {1.0, 2.76, 5.40, 8.93, 1.51};
  static constexpr double kAmp[5] = {1.0, 0.6, 0.35, 0.2, 0.3};
  Osc osc[5];
  Noise noise(seed);
  Samples out(size_t(seconds * kRate));
  for (size_t i = 0; i < out.size(); ++i) {
    double t = double(i) / kRate;
    double v = 0;
    for (int k = 0; k < 5; ++k)
      v += osc[k].sine(hz * kRatio[k]) * kAmp[k] * env_hit(t, 0.001, decay / (1 + k * 0.6));
    v += noise() * env_hit(t, 0.0005, 0.004) * 0.4;
    out[i] = float(v * 0.4);
  }
  return out;
}

Samples noise_burst(double seconds, double decay, double centre_hz, double q, uint64_t seed) {
  Noise noise(seed);
  BandPass bp;
  Samples out(size_t(seconds * kRate));
  for (size_t i = 0; i < out.size(); ++i) {
    double t = double(i) / kRate;
    out[i] = float(bp(noise(), centre_hz, q) * env_hit(t, 0.001, decay) * 3);
  }
  return out;
}

void write_wav(std::string_view rel, Samples s, double peak) {
  // Starting at 1e-9 keeps an all-zero buffer from dividing by zero; the clamp below then bounds
  // every sample.
  double m = 1e-9;
  for (float v : s) m = std::max(m, double(std::fabs(v)));
  double g = peak / m;
  // A few milliseconds of fade at the end so no effect stops on a click.
  size_t fade = std::min<size_t>(s.size(), kRate / 200);
  // 220 samples, 5 ms; the last sample is scaled to zero.
  for (size_t i = 0; i < fade; ++i) s[s.size() - 1 - i] *= float(double(i) / fade);
  std::vector<uint8_t> b;
  auto u32 = [&](uint32_t v) {
    for (int k = 0; k < 4; ++k) b.push_back(uint8_t(v >> (8 * k)));
  };
  auto u16 = [&](uint16_t v) {
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
  };
  uint32_t data = uint32_t(s.size() * 2);
  b.insert(b.end(), {'R', 'I', 'F', 'F'});
  // The RIFF size counts everything after itself: WAVE (4), the fmt chunk (8 + 16) and the data
  // header (8) make 36, plus the samples.
  u32(36 + data);
  b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(kRate);
  // Byte rate and block align: two bytes per mono 16-bit sample.
  u32(kRate * 2);
  u16(2);
  u16(16);
  b.insert(b.end(), {'d', 'a', 't', 'a'});
  u32(data);
  for (float v : s) {
    // Clamped to ±1, scaled to ±32767 and written little-endian as two's complement.
    long q = std::lround(std::clamp(v * g, -1.0, 1.0) * 32767);
    u16(uint16_t(int16_t(q)));
  }
  write_bytes(rel, b);
}

}  // namespace gen
