// The 37 sound effects, each synthesised from oscillators and noise. Loud
// ones (breaks, the bomb) get a high peak; ones that repeat fast (the
// player's shot, grazes, item pickups) are kept short and quiet.
#include <functional>
#include <string>

#include "tools/gen/parts.h"
#include "tools/gen/synth.h"

namespace gen {
namespace {

Samples make(double seconds, const std::function<double(double t)>& f) {
  Samples s(size_t(seconds * kRate));
  for (size_t i = 0; i < s.size(); ++i) s[i] = float(f(double(i) / kRate));
  return s;
}

// Notes one after another, each a bell-like sine with a little square.
Samples arpeggio(std::initializer_list<double> notes, double step, double tail, double squareness) {
  // Each note lasts step + tail but starts step after the previous one, so notes overlap by tail;
  // for decide.wav, two 0.24 s notes start at sample 0 and sample 2646, and the buffer ends at
  // 0.30 s. mix_into grows the empty buffer as it goes.
  Samples out;
  size_t k = 0;
  for (double n : notes) {
    // New oscillators for each note, so every note starts at phase zero.
    Osc a, b;
    double hz = midi_hz(n);
    Samples note = make(step + tail, [&](double t) {
      // The square sits an octave up with a quarter duty and half the weight; squareness 0 leaves
      // a pure sine.
      return (a.sine(hz) * (1 - squareness) + b.square(hz * 2, 0.25) * squareness * 0.5) *
             env_hit(t, 0.004, tail * 0.5);
    });
    mix_into(out, note, size_t(k++ * step * kRate));
  }
  return out;
}

// "Ha ha ha": a buzzing voice through two vowel formants, with a breathy h.
Samples laughter(int syllables, double pitch, double gap, double fall, double f1, double f2,
                 uint64_t seed) {
  Samples out;
  // One generator serves all syllables, so each syllable's breath differs, while the oscillators
  // and filters below restart for each.
  Noise noise(seed);
  for (int k = 0; k < syllables; ++k) {
    Osc voice, vib;
    BandPass b1, b2, b3;
    // Pitch drops linearly per syllable: pitch 300, fall 0.15 and four syllables give 300, 288.75,
    // 277.5 and 266.25 Hz.
    double p0 = pitch * (1 - fall * k / syllables);
    double len = gap * 0.8;
    Samples syl = make(len, [&](double t) {
      // Within a syllable the pitch slides from 1.08 to 0.96 of p0, with a 2% vibrato at 7 Hz.
      double hz = p0 * (1.08 - 0.12 * t / len) * (1 + 0.02 * vib.sine(7));
      // Over the first 35 ms the source shifts from mostly noise to mostly saw.
      double breath = t < 0.035 ? 1 - t / 0.035 : 0;
      double src = voice.saw(hz) * (1 - breath * 0.7) + noise() * (0.15 + breath * 0.9);
      double v = b1(src, f1, 5) * 1.0 + b2(src, f2, 7) * 0.6 + b3(src, 2600, 8) * 0.25;
      // A hold of len − 0.05 plus a 0.05 release brings the envelope to zero exactly at len.
      return v * env_note(t, len - 0.05, 0.02, 0.05);
    });
    mix_into(out, syl, size_t(k * gap * kRate));
  }
  return out;
}

Samples swept(double seconds, double from, double to, double noise_amt, double decay, uint64_t seed,
              bool square = false) {
  Osc o;
  Noise n(seed);
  LowPass lp;
  return make(seconds, [&](double t) {
    // Exponential sweep: shot1 goes from 1800 to 500 Hz in 0.09 s and passes about 949 Hz halfway.
    double hz = from * std::pow(to / from, t / seconds);
    double tone = square ? o.square(hz) * 0.5 : o.sine(hz);
    return (tone + lp(n(), 3000) * noise_amt) * env_hit(t, 0.003, decay);
  });
}

Samples crash(double seconds, double boom_hz, double decay, uint64_t seed) {
  // The drum falls from an octave above boom_hz to boom_hz and decays faster than the hiss.
  Samples out = drum(boom_hz * 2, boom_hz, seconds, decay * 0.8, 0.6, seed);
  // seed + 1 keeps the hiss from repeating the drum's own noise.
  Noise n(seed + 1);
  LowPass lp;
  Samples hiss = make(seconds, [&](double t) {
    // The cutoff falls from 6400 Hz to about 2607 Hz at the end, so the crash darkens as it fades.
    return lp(n(), 6000 * std::exp(-t / seconds) + 400) * env_hit(t, 0.002, decay);
  });
  mix_into(out, hiss, 0, 0.9);
  return out;
}

Samples charge(double seconds, double from, double to, uint64_t seed) {
  Osc a, b, trem;
  Noise n(seed);
  BandPass bp;
  return make(seconds, [&](double t) {
    double r = t / seconds;
    double hz = from * std::pow(to / from, r);
    // A sine plus a fifth above; the sparkle is noise band-passed at three times the pitch.
    double body = a.sine(hz) + 0.5 * b.sine(hz * 1.5);
    double sparkle = bp(n(), hz * 3, 6) * 0.6;
    // Loudness rises from 0.3 to 1.0 across the sweep, with a 14 Hz tremolo between 0.5 and 1.0;
    // the note envelope ends exactly at seconds.
    double amp = (0.3 + 0.7 * r) * (0.75 + 0.25 * trem.sine(14)) * env_note(t, seconds - 0.08, 0.02, 0.08);
    return (body + sparkle) * amp;
  });
}

}  // namespace

// Each write_wav rescales to its own peak, so its last argument alone sets the file's loudness;
// the seeds are fixed, so every run writes the same files.
void make_sounds() {
  const std::string o = "se/others/", a = "se/attack/";
  write_wav(o + "choose.wav", arpeggio({86}, 0.05, 0.06, 0.2), 0.5);
  write_wav(o + "decide.wav", arpeggio({81, 88}, 0.06, 0.18, 0.3), 0.6);
  write_wav(o + "cancel.wav", arpeggio({76, 69}, 0.06, 0.14, 0.5), 0.5);
  write_wav(a + "shot1.wav", swept(0.09, 1800, 500, 0.5, 0.04, 3), 0.45);
  {  // the player is hit: a falling bleep over a burst
    // A square sweep with no noise; the 0.4 s crash added from the start fits inside its 0.5 s.
    Samples s = swept(0.5, 1400, 120, 0.0, 0.25, 4, true);
    mix_into(s, crash(0.4, 90, 0.12, 5), 0, 0.6);
    write_wav(o + "miss.wav", s, 0.8);
  }
  write_wav(o + "PlayerShot1.wav", noise_burst(0.035, 0.008, 5000, 1.2, 6), 0.18);
  write_wav(o + "damage1.wav", noise_burst(0.05, 0.012, 1800, 1.5, 7), 0.3);
  {
    Samples s = drum(300, 120, 0.08, 0.03, 0.8, 8);
    write_wav(o + "damage2.wav", s, 0.4);
  }
  write_wav(o + "break1.wav", crash(0.7, 70, 0.22, 9), 0.8);
  write_wav(o + "graze.wav", noise_burst(0.03, 0.006, 7000, 2.0, 10), 0.25);
  {  // "shan": a small cymbal of bells
    Samples s = bell(1320, 0.5, 0.18, 11);
    // The 0.4 s hiss fits inside the 0.5 s bell, so the buffer keeps its length.
    mix_into(s, noise_burst(0.4, 0.1, 8000, 1.0, 12), 0, 0.5);
    write_wav(a + "syan.wav", s, 0.55);
  }
  write_wav(a + "vun1.wav", swept(0.4, 140, 320, 0.6, 0.18, 13), 0.6);
  write_wav(a + "vun2.wav", swept(0.28, 260, 620, 0.5, 0.12, 14), 0.55);
  {  // the bomb: a rushing gust with a rising chord
    Samples s = crash(1.6, 55, 0.6, 15);
    Osc x, y, z;
    mix_into(s, make(1.4, [&](double t) {
      // The chord rises by 1 + 0.6t, reaching 1.84 times at 1.4 s, so 440 Hz ends near 810 Hz;
      // hold 1.1 plus release 0.3 fills its 1.4 s.
      double r = 1 + t * 0.6;
      return (x.sine(293.7 * r) + y.sine(440 * r) + z.sine(587.3 * r)) * 0.25 * env_note(t, 1.1, 0.2, 0.3);
    }), 0);
    write_wav(o + "bomb.wav", s, 0.9);
  }
  write_wav(o + "ItemGet.wav", arpeggio({93}, 0.03, 0.05, 0.1), 0.3);
  {
    Samples s = crash(1.3, 50, 0.45, 16);
    mix_into(s, bell(660, 1.2, 0.5, 17), 0, 0.6);
    write_wav(o + "break.wav", s, 0.95);
  }
  write_wav(o + "break2.wav", crash(0.6, 65, 0.2, 18), 0.75);
  write_wav(o + "powerup.wav", arpeggio({62, 67, 71, 74, 79}, 0.05, 0.2, 0.4), 0.6);
  {  // time running out: a woodblock tick
    // A high q narrows the band to a pitched knock; timer2 is the same tick set higher.
    write_wav(o + "timer.wav", noise_burst(0.08, 0.02, 1000, 8, 19), 0.55);
    write_wav(o + "timer2.wav", noise_burst(0.08, 0.02, 1600, 8, 20), 0.6);
  }
  write_wav(o + "SpellGet.wav", arpeggio({74, 79, 81, 86, 91, 93}, 0.045, 0.3, 0.2), 0.6);
  write_wav(o + "concentrate1.wav", charge(0.5, 300, 1200, 21), 0.5);
  write_wav(o + "concentrate2.wav", charge(1.0, 200, 1400, 22), 0.55);
  {  // a spell card is declared: taiko, a strum and a long gong
    Samples s = drum(150, 70, 1.2, 0.35, 1.0, 23);
    // Three plucks a fifth apart (notes 50, 57 and 64) start at 20, 45 and 70 ms, like a strum.
    for (int k = 0; k < 3; ++k)
      mix_into(s, pluck(midi_hz(50 + k * 7), 1.0, 0.9, 24 + k), size_t((0.02 + 0.025 * k) * kRate), 0.5);
    // The 1.4 s bell starting at 50 ms grows the buffer to 1.45 s.
    mix_into(s, bell(220, 1.4, 0.7, 27), size_t(0.05 * kRate), 0.7);
    write_wav(o + "USC.wav", s, 0.85);
  }
  write_wav(o + "GSCB.wav", arpeggio({74, 76, 79, 81, 83, 86, 88, 91}, 0.07, 0.5, 0.35), 0.75);
  write_wav(o + "laugh_v1.wav", laughter(4, 300, 0.17, 0.15, 820, 1250, 28), 0.7);
  write_wav(o + "laugh_v2.wav", laughter(5, 180, 0.2, 0.2, 750, 1150, 29), 0.75);
  {  // a hall laughing: several voices at once
    // Three laughs of different pitch and pace, offset by 0, 50 and 20 ms.
    Samples s = laughter(6, 220, 0.16, 0.2, 780, 1200, 30);
    mix_into(s, laughter(5, 310, 0.19, 0.1, 850, 1300, 31), size_t(0.05 * kRate), 0.8);
    mix_into(s, laughter(7, 160, 0.14, 0.25, 700, 1100, 32), size_t(0.02 * kRate), 0.8);
    write_wav(o + "laugh_v3.wav", s, 0.8);
  }
  write_wav(o + "laugh_v4.wav", laughter(7, 360, 0.12, 0.1, 500, 1900, 33), 0.7);
  {  // a shield: a shimmering chord
    Osc x, y, z, v;
    write_wav(o + "protect.wav", make(0.6, [&](double t) {
      // One 9 Hz, 1% wobble is shared by all three tones, so their intervals stay fixed while the
      // chord shimmers.
      double w = 1 + 0.01 * v.sine(9);
      return (x.sine(880 * w) + y.sine(1108.7 * w) + z.sine(1318.5 * w)) * env_hit(t, 0.01, 0.2);
    }), 0.5);
  }
  {  // water: bubbles rising at random
    Samples s;
    // The fixed seed gives the same nine bubbles on each run; each rises to 1.48 times its start
    // pitch over 80 ms and begins somewhere in the first 0.3 s.
    Rng r(34);
    for (int k = 0; k < 9; ++k) {
      double f0 = r.range(500, 1300);
      Osc osc;
      Samples b = make(0.08, [&](double t) { return osc.sine(f0 * (1 + 6 * t)) * env_hit(t, 0.002, 0.025); });
      mix_into(s, b, size_t(r.range(0, 0.3) * kRate));
    }
    mix_into(s, noise_burst(0.35, 0.1, 1200, 0.8, 35), 0, 0.3);
    write_wav(a + "water.wav", s, 0.55);
  }
  write_wav(o + "se1UP.wav", arpeggio({74, 76, 79, 81, 86}, 0.08, 0.25, 0.6), 0.7);
  write_wav(a + "don.wav", drum(110, 55, 0.8, 0.25, 0.7, 36), 0.9);
  {
    Osc o1, lfo;
    write_wav(a + "ufo.wav", make(0.9, [&](double t) {
      // The pitch swings between 450 and 950 Hz eleven times a second.
      return o1.sine(700 + 250 * lfo.sine(11)) * env_note(t, 0.75, 0.05, 0.15);
    }), 0.45);
  }
  write_wav(a + "laser.wav", swept(0.5, 2400, 300, 0.2, 0.3, 37, true), 0.45);
  {
    Samples s = charge(0.6, 200, 900, 38);
    // The falling sweep starts at 0.55 s, overlapping the 0.6 s charge by 50 ms; the file lasts
    // 1.25 s.
    mix_into(s, swept(0.7, 900, 150, 0.4, 0.35, 39, true), size_t(0.55 * kRate));
    write_wav(a + "laser2.wav", s, 0.6);
  }
  {  // a springy boing
    Osc o1;
    write_wav(o + "kinoko.wav", make(0.45, [&](double t) {
      // The wobble sin(40t) dies away as e^(−6t) while the base pitch climbs by (1 + t), to 1.45
      // times at the end.
      return o1.tri(300 * (1 + 0.5 * std::sin(t * 40) * std::exp(-t * 6)) * (1 + t)) * env_hit(t, 0.005, 0.15);
    }), 0.55);
  }
}

}  // namespace gen
