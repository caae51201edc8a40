// What the three pieces of music share: a stereo mix to place notes in, the
// flute, a melody as notes of whole eighths, and the finishing of a piece
// whose looping part is heard again and again (folded tails, one peak level,
// Ogg Vorbis with its loop point tagged).
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "tools/gen/synth.h"

namespace gen {

struct Stereo {
  Samples l, r;
  // Adds a mono sound at t seconds; pan -1 left .. 1 right.
  void add(const Samples& s, double t, double gain, double pan);
};

// A breathy sine with vibrato that grows after the attack.
Samples flute(double note, double seconds, uint64_t seed);

struct Note {
  int midi;  // 0 = rest
  int eighths;
};

// Places a melody from t seconds, each note made by `voice` (midi, seconds,
// seed) and played for 95 % of its length. Returns the time after it.
template <typename Voice>
double play_melody(Stereo& mix, const std::vector<Note>& tune, double t, double eighth, double gain,
                   double pan, uint64_t& seed, Voice voice) {
  for (const Note& n : tune) {
    const double len = n.eighths * eighth;
    if (n.midi) mix.add(voice(n.midi, len * 0.95, seed++), t, gain, pan);
    t += len;
  }
  return t;
}

// Writes the piece: `intro` up to loop_seconds (faded out over its last
// 20 ms so nothing rings into the loop), then `loop` up to end_seconds, with
// everything the loop rings on past its end folded back onto its start so
// the seam is silent. Scaled to `peak` (0..1) and tagged with the loop point.
void write_looped_music(std::string_view rel, const char* title, Stereo intro, const Stereo& loop,
                        double loop_seconds, double end_seconds, double peak);

}  // namespace gen
