#include "platform/common/bus_limiter.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr size_t kN = kLimiterLookahead;
// The envelope closes 63 % of its way back to full gain in 0.1 s.
const float kRecovery = static_cast<float>(1.0 - std::exp(-1.0 / (0.1 * 44100.0)));

}  // namespace

BusLimiter::BusLimiter() : eased_sum(static_cast<double>(kN)) {
  std::fill_n(needed, kN, 1.0f);
  std::fill_n(eased, kN, 1.0f);
}

float limiter_curve_gain(float peak) {
  if (peak <= kLimiterKnee) return 1.0f;
  const float span = kLimiterCeiling - kLimiterKnee;
  return (kLimiterKnee + span * std::tanh((peak - kLimiterKnee) / span)) / peak;
}

void limit_block(BusLimiter& lim, const int32_t* bus, int16_t* out, size_t frames) {
  for (size_t i = 0; i < frames; ++i) {
    const float l = static_cast<float>(bus[2 * i]) / 32768.0f;
    const float r = static_cast<float>(bus[2 * i + 1]) / 32768.0f;
    const float need = limiter_curve_gain(std::max(std::fabs(l), std::fabs(r)));
    const size_t newest = lim.at;
    lim.delayed[newest][0] = l;
    lim.delayed[newest][1] = r;
    lim.needed[newest] = need;
    lim.at = (newest + 1) % kN;

    // The lowest need of the look-ahead window; the ring is searched again
    // only when the lowest one leaves it.
    if (need <= lim.lowest) {
      lim.lowest = need;
      lim.lowest_age = 0;
    } else if (++lim.lowest_age >= kN) {
      lim.lowest = 2.0f;
      for (size_t age = 0; age < kN; ++age) {
        const float n = lim.needed[(newest + kN - age) % kN];
        if (n < lim.lowest) {
          lim.lowest = n;
          lim.lowest_age = age;
        }
      }
    }
    lim.envelope = std::min(lim.lowest, lim.envelope + (1.0f - lim.envelope) * kRecovery);

    // Averaging the envelope over the look-ahead turns a drop into a ramp
    // that ends on the frame which needed it: every value averaged is at
    // most that frame's need, since each window still held it.
    lim.eased_sum += lim.envelope - lim.eased[newest];
    lim.eased[newest] = lim.envelope;
    if (lim.at == 0) {  // once a lap, summed afresh so rounding never piles up
      lim.eased_sum = 0;
      for (float e : lim.eased) lim.eased_sum += e;
    }
    const float gain = static_cast<float>(lim.eased_sum / kN);

    const float* oldest = lim.delayed[lim.at];
    for (int c = 0; c < 2; ++c) {
      const float v = std::clamp(oldest[c] * gain, -kLimiterCeiling, kLimiterCeiling);
      out[2 * i + c] = static_cast<int16_t>(std::lround(v * 32768.0f));
    }
  }
}
