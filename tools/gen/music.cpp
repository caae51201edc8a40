// bgm01: a festival tune in the yo scale (D E G A B) for shinobue flute,
// shamisen and drums. Six bars of intro (exactly 12.41 s) lead into sixteen
// bars that loop: the game jumps back to 12.41 s at the end, and the tails of
// the last notes are folded onto the loop's start so the seam is silent.
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "tools/catalogue.h"
#include "tools/gen/parts.h"
#include "tools/gen/synth.h"

namespace gen {
namespace {

constexpr double kBeat = assets::kMusicLoopSeconds / 24.0;  // six bars of four beats
constexpr double kEighth = kBeat / 2;
constexpr int kIntroBars = 6, kLoopBars = 16;

struct Stereo {
  Samples l, r;
  void add(const Samples& s, double t, double gain, double pan) {  // pan -1 left .. 1 right
    size_t at = size_t(t * kRate + 0.5);
    mix_into(l, s, at, gain * (1 - pan) * 0.5 * 1.4);
    mix_into(r, s, at, gain * (1 + pan) * 0.5 * 1.4);
  }
};

double bar_time(int bar) { return bar * 4 * kBeat; }

// Flute: a breathy sine with vibrato that grows after the attack.
Samples flute(double note, double seconds, uint64_t seed) {
  Osc o, vib;
  Noise n(seed);
  LowPass lp;
  double hz = midi_hz(note);
  Samples s(size_t((seconds + 0.12) * kRate));
  for (size_t i = 0; i < s.size(); ++i) {
    double t = double(i) / kRate;
    double depth = std::min(1.0, std::max(0.0, (t - 0.15) / 0.3)) * 0.012;
    double f = hz * (1 + depth * vib.sine(5.6)) * (t < 0.03 ? 0.985 + 0.5 * t : 1.0);
    double p = o.sine(f);
    double tone = p + 0.3 * p * p * p;  // a little odd harmonic edge
    double breath = lp(n(), 2500) * (0.08 + (t < 0.05 ? 0.3 : 0));
    s[i] = float((tone + breath) * env_note(t, seconds, 0.03, 0.1));
  }
  return s;
}

struct Note {
  int midi;    // 0 = rest
  int eighths;
};

// Melody of the looping part, two eight-bar halves.
const std::vector<Note> kTune = {
    {69, 2}, {71, 1}, {69, 1}, {67, 2}, {64, 2}, {62, 2}, {64, 1}, {67, 1}, {69, 4},
    {71, 2}, {74, 1}, {71, 1}, {69, 2}, {67, 1}, {69, 1}, {64, 6}, {0, 2},
    {69, 2}, {71, 1}, {74, 1}, {76, 2}, {74, 2}, {71, 2}, {69, 1}, {71, 1}, {74, 4},
    {76, 1}, {74, 1}, {71, 1}, {69, 1}, {67, 2}, {64, 2}, {62, 6}, {0, 2},
    {74, 2}, {76, 2}, {79, 3}, {76, 1}, {74, 1}, {76, 1}, {74, 1}, {71, 1}, {69, 4},
    {71, 2}, {74, 2}, {76, 1}, {74, 1}, {71, 2}, {69, 6}, {0, 2},
    {79, 2}, {76, 1}, {79, 1}, {81, 2}, {79, 2}, {76, 2}, {74, 1}, {76, 1}, {79, 4},
    {81, 1}, {79, 1}, {76, 1}, {74, 1}, {71, 2}, {69, 2}, {74, 4}, {0, 4},
};

// Roots of the shamisen figure, one per bar of the loop.
constexpr int kRoots[16] = {50, 50, 55, 57, 50, 50, 55, 50, 55, 55, 50, 57, 55, 55, 57, 50};

void shamisen_bar(Stereo& mix, int bar, int root, uint64_t& seed) {
  // Root, fifth, octave, fifth, root, fifth, octave, the note above it.
  static constexpr int kFigure[8] = {0, 7, 12, 7, 0, 7, 12, 14};
  for (int e = 0; e < 8; ++e) {
    double accent = (e % 4 == 0) ? 1.0 : 0.65;
    mix.add(pluck(midi_hz(root + kFigure[e]), 0.7, 0.6 + 0.3 * accent, seed++),
            bar_time(bar) + e * kEighth, 0.22 * accent, 0.35);
  }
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
  for (int bar = 0; bar < kIntroBars; ++bar) {
    drums_bar(mix, bar, bar % 2 == 1, bar >= 2, seed);
    if (bar >= 2) shamisen_bar(mix, bar, bar == 5 ? 57 : 50, seed);
    if (bar < 2)
      for (int e : {2, 6})  // hyoshigi: two wooden clappers
        mix.add(noise_burst(0.12, 0.02, 2200, 6, seed++), bar_time(bar) + e * kEighth, 0.4, 0.2);
  }
}

void render_loop(Stereo& mix, uint64_t& seed) {
  for (int bar = 0; bar < kLoopBars; ++bar) {
    int b = kIntroBars + bar;
    drums_bar(mix, b, bar % 4 == 3, true, seed);
    shamisen_bar(mix, b, kRoots[bar], seed);
  }
  double t = bar_time(kIntroBars);
  for (const Note& n : kTune) {
    double len = n.eighths * kEighth;
    if (n.midi) mix.add(flute(n.midi, len * 0.95, seed++), t, 0.32, -0.2);
    t += len;
  }
}

void put_header(FILE* f, ogg_stream_state* os, vorbis_dsp_state* vd) {
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_comment_add_tag(&vc, "TITLE", "寄席囃子");
  // The loop point in samples, for players that honour it.
  vorbis_comment_add_tag(&vc, "LOOPSTART",
                         std::to_string(std::lround(assets::kMusicLoopSeconds * kRate)).c_str());
  ogg_packet h[3];
  vorbis_analysis_headerout(vd, &vc, &h[0], &h[1], &h[2]);
  for (auto& p : h) ogg_stream_packetin(os, &p);
  ogg_page og;
  while (ogg_stream_flush(os, &og)) {
    fwrite(og.header, 1, og.header_len, f);
    fwrite(og.body, 1, og.body_len, f);
  }
  vorbis_comment_clear(&vc);
}

void encode_ogg(const std::string& path, const Samples& l, const Samples& r) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    std::exit(1);
  }
  vorbis_info vi;
  vorbis_info_init(&vi);
  vorbis_encode_init_vbr(&vi, 2, kRate, 0.35f);
  vorbis_dsp_state vd;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block vb;
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, 0x59534531);  // a fixed serial keeps the file identical run to run
  put_header(f, &os, &vd);
  const size_t chunk = 4096;
  bool eos = false;
  for (size_t pos = 0; !eos;) {
    size_t n = std::min(chunk, l.size() - pos);
    if (n > 0) {
      float** buf = vorbis_analysis_buffer(&vd, int(n));
      std::copy(l.begin() + pos, l.begin() + pos + n, buf[0]);
      std::copy(r.begin() + pos, r.begin() + pos + n, buf[1]);
      vorbis_analysis_wrote(&vd, int(n));
      pos += n;
    } else {
      vorbis_analysis_wrote(&vd, 0);
    }
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      ogg_packet op;
      while (vorbis_bitrate_flushpacket(&vd, &op)) {
        ogg_stream_packetin(&os, &op);
        ogg_page og;
        while (ogg_stream_pageout(&os, &og)) {
          fwrite(og.header, 1, og.header_len, f);
          fwrite(og.body, 1, og.body_len, f);
          if (ogg_page_eos(&og)) eos = true;
        }
      }
    }
  }
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_info_clear(&vi);
  std::fclose(f);
}

}  // namespace

void make_music() {
  const size_t loop_at = size_t(std::lround(assets::kMusicLoopSeconds * kRate));
  const size_t end = size_t(std::lround(bar_time(kIntroBars + kLoopBars) * kRate));
  uint64_t seed = 1000;
  Stereo intro, loop;
  render_intro(intro, seed);
  render_loop(loop, seed);
  // The intro's last ringing is faded out over 20 ms before the loop point.
  const size_t fade = kRate / 50;
  for (Samples* ch : {&intro.l, &intro.r}) {
    ch->resize(loop_at, 0.0f);
    for (size_t i = 0; i < fade; ++i) (*ch)[loop_at - 1 - i] *= float(double(i) / fade);
  }
  // Everything the loop rings on past its end is folded back onto its start.
  Samples out[2];
  const Samples* parts[2][2] = {{&intro.l, &loop.l}, {&intro.r, &loop.r}};
  float peak = 1e-6f;
  for (int c = 0; c < 2; ++c) {
    Samples& o = out[c];
    o.assign(end, 0.0f);
    const Samples& in = *parts[c][0];
    const Samples& lp = *parts[c][1];
    for (size_t i = 0; i < in.size(); ++i) o[i] += in[i];
    for (size_t i = loop_at; i < lp.size(); ++i) o[i < end ? i : loop_at + (i - end) % (end - loop_at)] += lp[i];
    for (float v : o) peak = std::max(peak, std::fabs(v));
  }
  for (Samples& o : out)
    for (float& v : o) v = v / peak * 0.85f;
  encode_ogg(prepare_output("music/bgm01.ogg"), out[0], out[1]);
}

}  // namespace gen
