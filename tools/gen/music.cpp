// bgm01: a festival tune in the yo scale (D E G A B) for shinobue flute,
// shamisen and drums. Six bars of intro (exactly 12.41 s) lead into 64 bars
// that loop, over two minutes in four sections: the tune; the shamisen
// leading under long flute notes; the tune again with the hand gong doubling
// the flute; and a drum feature with short calls that builds back to the top.
#include <utility>
#include <vector>

#include "tools/catalogue.h"
#include "tools/gen/music_kit.h"
#include "tools/gen/parts.h"

namespace gen {
namespace {

constexpr double kBeat = assets::kBattleMusicLoopSeconds / 24.0;  // six bars of four beats
constexpr double kEighth = kBeat / 2;
constexpr int kIntroBars = 6, kSectionBars = 16;

double bar_time(int bar) { return bar * 4 * kBeat; }

// One sixteen-bar section of the looping part.
struct Section {
  std::vector<Note> tune;    // 128 eighths; none: the first section's notes
  int roots[kSectionBars];   // of the shamisen figure, one per bar
  int figure[8];             // the shamisen's eighths above the root
  double flute_gain;
  double shamisen_gain;
  bool gong_doubles_tune;
  bool drum_feature;         // clappers and fills; fills every bar at the end
};

const std::vector<Section>& sections() {
  static const std::vector<Section> kSections = {
      // A: the tune.
      {{{69, 2}, {71, 1}, {69, 1}, {67, 2}, {64, 2}, {62, 2}, {64, 1}, {67, 1}, {69, 4},
        {71, 2}, {74, 1}, {71, 1}, {69, 2}, {67, 1}, {69, 1}, {64, 6}, {0, 2},
        {69, 2}, {71, 1}, {74, 1}, {76, 2}, {74, 2}, {71, 2}, {69, 1}, {71, 1}, {74, 4},
        {76, 1}, {74, 1}, {71, 1}, {69, 1}, {67, 2}, {64, 2}, {62, 6}, {0, 2},
        {74, 2}, {76, 2}, {79, 3}, {76, 1}, {74, 1}, {76, 1}, {74, 1}, {71, 1}, {69, 4},
        {71, 2}, {74, 2}, {76, 1}, {74, 1}, {71, 2}, {69, 6}, {0, 2},
        {79, 2}, {76, 1}, {79, 1}, {81, 2}, {79, 2}, {76, 2}, {74, 1}, {76, 1}, {79, 4},
        {81, 1}, {79, 1}, {76, 1}, {74, 1}, {71, 2}, {69, 2}, {74, 4}, {0, 4}},
       {50, 50, 55, 57, 50, 50, 55, 50, 55, 55, 50, 57, 55, 55, 57, 50},
       {0, 7, 12, 7, 0, 7, 12, 14},
       0.32, 0.22, false, false},
      // B: long flute notes over a busier shamisen.
      {{{81, 8}, {79, 8}, {76, 8}, {74, 8}, {76, 8}, {79, 8}, {81, 12}, {0, 4},
        {83, 8}, {81, 8}, {79, 8}, {76, 8}, {74, 8}, {76, 4}, {79, 4}, {81, 12}, {0, 4}},
       {55, 55, 57, 57, 52, 52, 55, 57, 55, 55, 57, 57, 50, 52, 57, 57},
       {0, 12, 7, 12, 0, 12, 14, 12},
       0.22, 0.3, false, false},
      // A': the tune again (its notes, roots and figure are taken from A),
      // with the gong an octave above it.
      {{}, {}, {}, 0.3, 0.22, true, false},
      // C: drums to the front, the flute calling in short figures.
      {{{74, 1}, {76, 1}, {79, 2}, {0, 4}, {81, 1}, {79, 1}, {76, 2}, {0, 4},
        {74, 1}, {76, 1}, {79, 2}, {0, 4}, {76, 1}, {74, 1}, {71, 2}, {0, 4},
        {74, 1}, {76, 1}, {79, 2}, {0, 4}, {81, 1}, {79, 1}, {76, 2}, {0, 4},
        {79, 1}, {76, 1}, {74, 2}, {0, 4}, {71, 1}, {69, 1}, {67, 2}, {0, 4},
        {79, 1}, {81, 1}, {83, 2}, {0, 4}, {86, 1}, {83, 1}, {81, 2}, {0, 4},
        {79, 1}, {81, 1}, {83, 2}, {0, 4}, {86, 1}, {83, 1}, {81, 2}, {0, 4},
        {79, 2}, {76, 2}, {74, 2}, {71, 2}, {69, 4}, {71, 4},
        {74, 12}, {0, 4}},
       {50, 50, 55, 55, 50, 50, 57, 57, 55, 55, 57, 57, 50, 55, 57, 57},
       {0, 7, 0, 7, 0, 7, 12, 7},
       0.3, 0.18, false, true},
  };
  return kSections;
}

void shamisen_bar(Stereo& mix, int bar, int root, const int (&figure)[8], double gain,
                  uint64_t& seed) {
  for (int e = 0; e < 8; ++e) {
    double accent = (e % 4 == 0) ? 1.0 : 0.65;
    mix.add(pluck(midi_hz(root + figure[e]), 0.7, 0.6 + 0.3 * accent, seed++),
            bar_time(bar) + e * kEighth, gain * accent, 0.35);
  }
}

void clappers(Stereo& mix, int bar, uint64_t& seed) {  // hyoshigi: two wooden clappers
  for (int e : {2, 6})
    mix.add(noise_burst(0.12, 0.02, 2200, 6, seed++), bar_time(bar) + e * kEighth, 0.4, 0.2);
}

void drums_bar(Stereo& mix, int bar, bool fill, bool full, uint64_t& seed) {
  const double t0 = bar_time(bar);
  // The big drum on one and three; doko-don at the end of a phrase.
  for (int e : {0, 4}) mix.add(drum(120, 62, 0.7, 0.22, 0.6, seed++), t0 + e * kEighth, 0.55, 0);
  if (fill)
    for (int e : {6, 7}) mix.add(drum(120, 62, 0.7, 0.2, 0.6, seed++), t0 + e * kEighth, 0.45, 0);
  if (!full) return;
  // The small tight drum keeps the eighths going.
  for (int e = 0; e < 8; ++e) {
    if (!fill && (e == 1 || e == 5)) continue;
    mix.add(drum(420, 300, 0.15, 0.05, 1.2, seed++), t0 + e * kEighth, e % 2 ? 0.12 : 0.2, -0.15);
  }
  // The hand gong on the off-beats.
  for (int e : {1, 3, 5, 7}) mix.add(bell(1580, 0.35, 0.09, seed++), t0 + e * kEighth, 0.09, -0.5);
}

// The intro and the looping part go to separate mixes: the intro must not
// ring on into the loop, whose start is heard again after every repeat.
void render_intro(Stereo& mix, uint64_t& seed) {
  // Drums alone, then the clappers and the shamisen, then everything.
  static constexpr int kFigure[8] = {0, 7, 12, 7, 0, 7, 12, 14};
  for (int bar = 0; bar < kIntroBars; ++bar) {
    drums_bar(mix, bar, bar % 2 == 1, bar >= 2, seed);
    if (bar >= 2) shamisen_bar(mix, bar, bar == 5 ? 57 : 50, kFigure, 0.22, seed);
    if (bar < 2) clappers(mix, bar, seed);
  }
}

void render_loop(Stereo& mix, uint64_t& seed) {
  const std::vector<Section>& all = sections();
  for (size_t s = 0; s < all.size(); ++s) {
    const Section& sec = all[s];
    const int first = kIntroBars + int(s) * kSectionBars;
    for (int bar = 0; bar < kSectionBars; ++bar) {
      const bool building = sec.drum_feature && bar >= kSectionBars - 4;
      drums_bar(mix, first + bar, bar % 4 == 3 || building || (sec.drum_feature && bar % 2 == 1),
                true, seed);
      const Section& notes = sec.tune.empty() ? all[0] : sec;
      shamisen_bar(mix, first + bar, notes.roots[bar], notes.figure, sec.shamisen_gain, seed);
      if (sec.drum_feature) clappers(mix, first + bar, seed);
    }
    const std::vector<Note>& tune = sec.tune.empty() ? all[0].tune : sec.tune;
    play_melody(mix, tune, bar_time(first), kEighth, sec.flute_gain, -0.2, seed, flute);
    if (sec.gong_doubles_tune)
      play_melody(mix, tune, bar_time(first), kEighth, 0.12, 0.4, seed,
                  [](int midi, double seconds, uint64_t sd) {
                    return bell(midi_hz(midi + 12), seconds + 0.3, 0.25, sd);
                  });
  }
}

}  // namespace

void make_music() {
  const assets::Entry& e = assets::entry(assets::kBattleMusic);
  uint64_t seed = 1000;
  Stereo intro, loop;
  render_intro(intro, seed);
  render_loop(loop, seed);
  write_looped_music(e.path, "寄席囃子", std::move(intro), loop, e.loop_seconds,
                     bar_time(kIntroBars + int(sections().size()) * kSectionBars), 0.85);
}

}  // namespace gen
