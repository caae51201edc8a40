/*
 * Builds finished music files: Stereo::add mixes mono sounds into left and right buffers, flute
 * synthesises one breathy note, and write_looped_music turns an intro mix and a loop mix into one
 * stereo track. That track is written as Ogg Vorbis with a title and a LOOPSTART tag.
 * write_looped_music pads or cuts the intro to the loop point and folds the loop's overhang back
 * onto the loop start. It then scales both channels to one peak and hands them to encode_ogg,
 * which writes the header pages through put_header before any audio.
 */
#include "tools/gen/music_kit.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tools/gen/canvas.h"

namespace gen {
namespace {

// The three header packets must come before any audio, so the flush pushes them onto their own
// pages right away instead of waiting for a page to fill.
void put_header(FILE* f, ogg_stream_state* os, vorbis_dsp_state* vd, const char* title,
                size_t loop_at) {
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_comment_add_tag(&vc, "TITLE", title);
  // The loop point in samples, for players that honour it.
  if (loop_at > 0) vorbis_comment_add_tag(&vc, "LOOPSTART", std::to_string(loop_at).c_str());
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

// Encodes two channels at kRate with VBR quality 0.35; r must hold at least as many samples as l,
// since both are read at the same positions. A file that cannot be opened ends the program.
void encode_ogg(const std::string& path, const char* title, size_t loop_at, const Samples& l,
                const Samples& r) {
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
  put_header(f, &os, &vd, title, loop_at);
  const size_t chunk = 4096;
  bool eos = false;
  // Feeds 4096-sample chunks; once l is used up, n is 0 and each pass writes a zero-length buffer.
  // That marks end of input until a page carrying the end-of-stream flag has been written.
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

void Stereo::add(const Samples& s, double t, double gain, double pan) {
  // Rounds t to the nearest sample. Pan splits the gain: gain 1 at pan -0.2 gives 1.2 * 0.7 = 0.84
  // on the left and 0.8 * 0.7 = 0.56 on the right.
  size_t at = size_t(t * kRate + 0.5);
  mix_into(l, s, at, gain * (1 - pan) * 0.5 * 1.4);
  mix_into(r, s, at, gain * (1 + pan) * 0.5 * 1.4);
}

Samples flute(double note, double seconds, uint64_t seed) {
  Osc o, vib;
  Noise n(seed);
  LowPass lp;
  double hz = midi_hz(note);
  // The extra 0.12 s leaves room for the release after the note ends.
  Samples s(size_t((seconds + 0.12) * kRate));
  for (size_t i = 0; i < s.size(); ++i) {
    double t = double(i) / kRate;
    // Vibrato depth is 0 until 0.15 s and ramps to 0.012 at 0.45 s.
    double depth = std::min(1.0, std::max(0.0, (t - 0.15) / 0.3)) * 0.012;
    // During the first 30 ms the pitch scoops up, from 0.985 of the note at t = 0 to 0.995 at 20
    // ms and the full note at 30 ms.
    double f = hz * (1 + depth * vib.sine(5.6)) * (t < 0.03 ? 0.985 + 0.5 * t : 1.0);
    double p = o.sine(f);
    double tone = p + 0.3 * p * p * p;  // a little odd harmonic edge
    double breath = lp(n(), 2500) * (0.08 + (t < 0.05 ? 0.3 : 0));
    s[i] = float((tone + breath) * env_note(t, seconds, 0.03, 0.1));
  }
  return s;
}

void write_looped_music(std::string_view rel, const char* title, Stereo intro, const Stereo& loop,
                        double loop_seconds, double end_seconds, double peak) {
  // end_seconds must lie after loop_seconds: output is sized to end, and the fold below takes the
  // modulo of end - loop_at.
  const size_t loop_at = size_t(std::lround(loop_seconds * kRate));
  const size_t end = size_t(std::lround(end_seconds * kRate));
  const size_t fade = std::min<size_t>(loop_at, kRate / 50);
  for (Samples* ch : {&intro.l, &intro.r}) {
    ch->resize(loop_at, 0.0f);
    // Counting back from the last sample, the last is scaled by 0 and the one fade - 1 from the
    // end by (fade - 1) / fade. fade is 1/50 s unless the intro is shorter.
    for (size_t i = 0; i < fade; ++i) (*ch)[loop_at - 1 - i] *= float(double(i) / fade);
  }
  Samples out[2];
  const Samples* parts[2][2] = {{&intro.l, &loop.l}, {&intro.r, &loop.r}};
  float top = 1e-6f;
  for (int c = 0; c < 2; ++c) {
    Samples& o = out[c];
    o.assign(end, 0.0f);
    const Samples& in = *parts[c][0];
    const Samples& lp = *parts[c][1];
    for (size_t i = 0; i < in.size(); ++i) o[i] += in[i];
    // Loop samples before loop_at are ignored. With loop_at 100 and end 500, the sample at 520
    // lands on 100 + 20 % 400 = 120.
    for (size_t i = loop_at; i < lp.size(); ++i)
      o[i < end ? i : loop_at + (i - end) % (end - loop_at)] += lp[i];
    // top is shared by both channels so they are scaled alike; starting it at 1e-6 keeps a silent
    // track from dividing by zero.
    for (float v : o) top = std::max(top, std::fabs(v));
  }
  for (Samples& o : out)
    for (float& v : o) v = float(v / top * peak);
  encode_ogg(prepare_output(rel), title, loop_at, out[0], out[1]);
}

}  // namespace gen
