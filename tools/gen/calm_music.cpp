// The two quiet pieces. The title theme: a koto-like plucked figure in the
// yo scale with a slow flute tune over it, two bars of the figure alone,
// then sixteen bars that loop. The game over: eight slow bars in the in
// scale (D Eb G A Bb), flute over a low string, looped whole.
#include <utility>
#include <vector>

#include "tools/catalogue.h"
#include "tools/gen/music_kit.h"
#include "tools/gen/parts.h"

namespace gen {
namespace {

// A soft, dark pluck that rings long, like a koto.
Samples koto(double midi, double seconds, uint64_t seed) {
  return pluck(midi_hz(midi), seconds, 0.15, seed);
}

// An arpeggio of eighths over each bar's root.
void arpeggios(Stereo& mix, const std::vector<int>& roots, const int (&figure)[8], int first_bar,
               double eighth, double gain, uint64_t& seed) {
  for (size_t b = 0; b < roots.size(); ++b)
    for (int e = 0; e < 8; ++e)
      mix.add(koto(roots[b] + figure[e], 1.6, seed++), (first_bar + int(b)) * 8 * eighth + e * eighth,
              gain * (e == 0 ? 1.0 : 0.7), e % 2 ? 0.3 : -0.1);
}

}  // namespace

void make_title_music() {
  const assets::Entry& e = assets::entry(assets::kTitleMusic);
  constexpr int kIntroBars = 2;
  const double eighth = e.loop_seconds / (kIntroBars * 8);
  static constexpr int kFigure[8] = {0, 7, 12, 14, 19, 14, 12, 7};
  const std::vector<int> roots = {50, 55, 50, 57, 55, 50, 52, 50, 55, 50, 55, 57, 50, 55, 57, 50};
  const std::vector<Note> tune = {
      {74, 4}, {76, 2}, {74, 2}, {71, 6}, {69, 2}, {67, 4}, {69, 2}, {71, 2}, {69, 8},
      {71, 4}, {74, 2}, {76, 2}, {79, 6}, {76, 2}, {74, 4}, {71, 2}, {69, 2}, {71, 8},
      {76, 4}, {79, 2}, {81, 2}, {79, 6}, {76, 2}, {74, 4}, {76, 2}, {74, 2}, {71, 8},
      {69, 4}, {71, 2}, {74, 2}, {71, 4}, {69, 4}, {67, 6}, {64, 2}, {62, 8},
  };
  uint64_t seed = 5000;
  Stereo intro, loop;
  arpeggios(intro, {50, 50}, kFigure, 0, eighth, 0.25, seed);
  arpeggios(loop, roots, kFigure, kIntroBars, eighth, 0.25, seed);
  play_melody(loop, tune, kIntroBars * 8 * eighth, eighth, 0.22, -0.25, seed, flute);
  // A temple bell at the start of every four bars.
  for (int bar = kIntroBars; bar < kIntroBars + int(roots.size()); bar += 4)
    loop.add(bell(midi_hz(50), 3.0, 0.9, seed++), bar * 8 * eighth, 0.2, 0.2);
  write_looped_music(e.path, "出囃子", std::move(intro), loop, e.loop_seconds,
                     (kIntroBars + int(roots.size())) * 8 * eighth, 0.35);
}

void make_game_over_music() {
  const assets::Entry& e = assets::entry(assets::kGameOverMusic);
  constexpr double kEighth = 0.45;
  const std::vector<int> roots = {50, 46, 43, 45, 46, 43, 45, 50};
  const std::vector<Note> tune = {
      {74, 4}, {75, 2}, {74, 2}, {70, 6}, {69, 2}, {67, 4}, {69, 2}, {70, 2}, {69, 8},
      {70, 4}, {69, 2}, {67, 2}, {63, 6}, {62, 2}, {62, 12}, {0, 4},
  };
  uint64_t seed = 7000;
  Stereo loop;
  for (size_t b = 0; b < roots.size(); ++b) {
    loop.add(koto(roots[b], 3.0, seed++), b * 8 * kEighth, 0.35, 0.1);
    loop.add(koto(roots[b] + 7, 2.0, seed++), (b * 8 + 4) * kEighth, 0.2, 0.3);
  }
  play_melody(loop, tune, 0, kEighth, 0.25, -0.2, seed, flute);
  write_looped_music(e.path, "打ち出し", Stereo{}, loop, e.loop_seconds,
                     double(roots.size()) * 8 * kEighth, 0.22);
}

}  // namespace gen
