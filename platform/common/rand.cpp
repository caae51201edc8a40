// sys_rand: xoshiro256** seeded through splitmix64. Our own choice of
// generator; all that matters to the game is a uniform, seedable sequence.
#include <cstdint>

#include "platform/platform.h"

namespace {

// Fixed nonzero starting words, so draws made before any sys_srand still follow one set sequence.
uint64_t g_state[4] = {0x9E3779B97F4A7C15ull, 0xBF58476D1CE4E5B9ull, 0x94D049BB133111EBull,
                       0x2545F4914F6CDD1Dull};

uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

uint64_t next_u64() {
  const uint64_t result = rotl(g_state[1] * 5, 7) * 9;
  const uint64_t t = g_state[1] << 17;
  g_state[2] ^= g_state[0];
  g_state[3] ^= g_state[1];
  g_state[1] ^= g_state[2];
  g_state[0] ^= g_state[3];
  g_state[2] ^= t;
  g_state[3] = rotl(g_state[3], 45);
  return result;
}

}  // namespace

void sys_srand(uint64_t seed) {
  for (uint64_t& word : g_state) {
    // Each of the four words takes the next splitmix64 output run from the seed, so the same seed
    // always rebuilds the same state.
    seed += 0x9E3779B97F4A7C15ull;
    uint64_t z = seed;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    word = z ^ (z >> 31);
  }
}

int32_t sys_rand(int32_t max) {
  // A max of zero or below returns 0 without drawing, so the state does not move.
  if (max <= 0) return 0;
  // Rejection sampling keeps every value in [0, max] equally likely.
  const uint64_t range = static_cast<uint64_t>(max) + 1;
  // limit is the largest multiple of range not above UINT64_MAX. For max 2, range is 3 and
  // UINT64_MAX divides evenly by 3, so limit is UINT64_MAX and only that single value is drawn
  // again.
  const uint64_t limit = UINT64_MAX - UINT64_MAX % range;
  uint64_t r;
  do {
    r = next_u64();
  } while (r >= limit);
  return static_cast<int32_t>(r % range);
}

uint64_t sys_rand_fingerprint() {
  uint64_t digest = 0;
  // Folds the four words into one value so states can be compared cheaply; reading it leaves the
  // sequence untouched.
  for (const uint64_t word : g_state) digest = rotl(digest, 23) ^ (word * 0x9E3779B97F4A7C15ull);
  return digest;
}

RandState sys_rand_state() {
  RandState state;
  for (int i = 0; i < 4; ++i) state.words[i] = g_state[i];
  return state;
}

// Restoring a state taken by sys_rand_state makes the following draws repeat the ones that came
// after the capture.
void sys_set_rand_state(const RandState& state) {
  for (int i = 0; i < 4; ++i) g_state[i] = state.words[i];
}
