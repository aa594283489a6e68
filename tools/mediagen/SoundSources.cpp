// The effect sounds of the set, synthesised from seeded noise and simple tones; sox shapes
// them (filters, tremolo, reverb, fades, levels) when it encodes them.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "MediaTool.h"
#include "display/MediaNames.h"

namespace mediagen {

namespace {

// Samples per second of the buffers made here. Each source carries it along, and RenderSounds
// refuses a batch with mixed rates.
constexpr int Rate = 44100;
constexpr double Pi = 3.14159265358979323846;

// A small seeded generator: the same name always gives the same noise.
class Noise {
 public:
  // Mixes the name's bytes into the starting state one by one. The last step sets the lowest bit,
  // because a state of zero would stay zero through the shifts and give no noise.
  explicit Noise(const std::string& seedText) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : seedText) h = (h ^ c) * 1099511628211ull;
    state_ = h | 1;
  }
  double Uniform() {  // [0, 1)
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    // The top 53 bits of the product, divided by 2 to the 53rd, fill a double's precision exactly
    // and stay below 1.
    return static_cast<double>((state_ * 2685821657736338717ull) >> 11) / 9007199254740992.0;
  }
  double Bipolar() { return Uniform() * 2 - 1; }

 private:
  uint64_t state_;
};

using Buffer = std::vector<float>;

// The length chosen here is final: the Add functions mix into the buffer and drop what runs past
// its end, they don't extend it.
Buffer Silence(double seconds) { return Buffer(static_cast<size_t>(seconds * Rate), 0.0f); }

int At(double seconds) { return static_cast<int>(seconds * Rate); }

// Pink noise (Paul Kellett's economy filter) with a slow random swell, as a crowd murmurs.
void AddCrowd(Buffer& b, Noise& n, double amplitude, double swellsPerSecond) {
  double b0 = 0, b1 = 0, b2 = 0, swell = 0.7, target = 0.7;
  // Samples between new swell targets: 0.8 swells a second gives 55125. The inner floor avoids a
  // division by zero, the outer one a modulo by zero.
  const int swellEvery = std::max(1, static_cast<int>(Rate / std::max(0.1, swellsPerSecond)));
  for (size_t i = 0; i < b.size(); ++i) {
    if (i % swellEvery == 0) target = 0.45 + 0.55 * n.Uniform();
    // The level closes a tiny part of the gap at each sample, with a time constant of 20000
    // samples or about 0.45 s, so a new target is not heard as a step.
    swell += (target - swell) * 0.00005;
    const double w = n.Bipolar();
    // Three low-pass filters of different speed run on the same white noise; their sum falls off
    // towards the high end. Their states must carry over from sample to sample.
    b0 = 0.99765 * b0 + w * 0.0990460;
    b1 = 0.96300 * b1 + w * 0.2965164;
    b2 = 0.57000 * b2 + w * 1.0526913;
    b[i] += static_cast<float>(amplitude * swell * (b0 + b1 + b2 + w * 0.1848) * 0.25);
  }
}

// Brown noise: a deep rumble (boos, the "ohh" of a crowd).
void AddRumble(Buffer& b, Noise& n, double amplitude) {
  double last = 0;
  for (float& s : b) {
    // A leaky sum of the noise. The division pulls it back towards zero, so it can't drift away:
    // its size stays within 1.
    last = (last + 0.02 * n.Bipolar()) / 1.02;
    s += static_cast<float>(amplitude * last * 3.5);
  }
}

// A clap: a short burst of bright noise.
void AddClap(Buffer& b, Noise& n, double start, double amplitude) {
  const int from = At(start), length = At(0.03);
  // The part of a clap outside the buffer is cut off at either end, so a start near the edge is
  // fine.
  for (int i = 0; i < length && from + i < static_cast<int>(b.size()); ++i) {
    if (from + i < 0) continue;
    // The burst fades with a time constant of 6 ms, so after its 30 ms it is down to e^-5, under
    // one percent.
    b[from + i] += static_cast<float>(amplitude * n.Bipolar() * std::exp(-i / (0.006 * Rate)));
  }
}

// Many hands clapping at random: applause.
void AddApplause(Buffer& b, Noise& n, double clapsPerSecond, double amplitude) {
  const double seconds = static_cast<double>(b.size()) / Rate;
  // Four seconds at 110 claps a second makes 440 claps, scattered over the whole buffer and free
  // to overlap.
  const int claps = static_cast<int>(seconds * clapsPerSecond);
  for (int k = 0; k < claps; ++k) AddClap(b, n, n.Uniform() * seconds, amplitude * (0.4 + 0.6 * n.Uniform()));
}

// A thud: a falling low tone with a puff of noise (pads meeting, a tackle, a knock).
void AddThud(Buffer& b, Noise& n, double start, double frequency, double decay, double amplitude) {
  // Six decay times, where the envelope is down to about 0.25 percent. The start must not be
  // negative, as the loop checks the buffer's far end alone.
  const int from = At(start), length = At(decay * 6);
  double phase = 0;
  for (int i = 0; i < length && from + i < static_cast<int>(b.size()); ++i) {
    const double t = static_cast<double>(i) / Rate;
    // The pitch starts at 1.8 times the frequency and falls to it within a few hundredths of a
    // second: a 60 Hz thud starts at 108 Hz.
    const double f = frequency * (1 + 0.8 * std::exp(-t / 0.02));
    // Summing the phase keeps the wave continuous while the pitch moves; computing it from f * t
    // would bend the falling tone.
    phase += 2 * Pi * f / Rate;
    const double env = std::exp(-t / decay);
    b[from + i] += static_cast<float>(amplitude * env * (0.8 * std::sin(phase) + 0.35 * n.Bipolar() * std::exp(-t / 0.01)));
  }
}

// A new voice needs a case in both switches of AddNote: one sets its envelope and pitch wobble,
// the other its waveform.
enum class Voice { Brass, Organ, Strings, Bell, Whistle };

// One note: brass (bright harmonics), organ (steady partials), strings (soft, vibrato),
// bell (struck, decaying) or whistle (a trilled pea whistle).
void AddNote(Buffer& b, double start, double seconds, double frequency, double amplitude, Voice voice) {
  // Room for the sound after the note's nominal end: a bell rings on for 1.2 s, the others get a
  // short release. As with AddThud, the start must be zero or later.
  const int from = At(start), length = At(seconds + (voice == Voice::Bell ? 1.2 : 0.05));
  double phase = 0;
  for (int i = 0; i < length && from + i < static_cast<int>(b.size()); ++i) {
    const double t = static_cast<double>(i) / Rate;
    double f = frequency, env = 1, s = 0;
    switch (voice) {
      case Voice::Brass:
        // A linear attack over 30 ms, then full level until `seconds`, then an exponential
        // release. The other held voices do the same with their own times.
        env = std::min(1.0, t / 0.03) * (t > seconds ? std::exp(-(t - seconds) / 0.02) : 1.0);
        break;
      case Voice::Organ:
        env = std::min(1.0, t / 0.01) * (t > seconds ? std::exp(-(t - seconds) / 0.015) : 1.0);
        break;
      case Voice::Strings:
        f *= 1 + 0.004 * std::sin(2 * Pi * 5.5 * t);
        env = std::min(1.0, t / 0.08) * (t > seconds ? std::exp(-(t - seconds) / 0.03) : 1.0);
        break;
      case Voice::Bell:
        // A bell ignores `seconds` here: it decays from the strike, however long the note is
        // written.
        env = std::min(1.0, t / 0.002) * std::exp(-t / 0.45);
        break;
      case Voice::Whistle:
        f *= 1 + 0.06 * std::sin(2 * Pi * 28 * t);
        env = std::min(1.0, t / 0.01) * (t > seconds ? std::exp(-(t - seconds) / 0.01) : 1.0);
        break;
    }
    // This comes after the vibrato or trill has changed f, and the partials below are multiples of
    // this one phase, so they waver together.
    phase += 2 * Pi * f / Rate;
    switch (voice) {
      case Voice::Brass:
        // Harmonics at 1/h sound bright; the strings' 1/h² is softer. The highest brass note, 79
        // raised by 5 in HomeSong, is about 1047 Hz, so its eighth harmonic stays far below half
        // the sample rate.
        for (int h = 1; h <= 8; ++h) s += std::sin(h * phase) / h;
        s *= 0.6;
        break;
      case Voice::Organ:
        s = 0.6 * std::sin(phase) + 0.3 * std::sin(2 * phase) + 0.2 * std::sin(4 * phase);
        break;
      case Voice::Strings:
        for (int h = 1; h <= 5; ++h) s += std::sin(h * phase) / (h * h);
        break;
      case Voice::Bell:
        // Partials at uneven ratios such as 2.76 don't fuse into a plain tone, which gives the
        // metallic ring.
        s = std::sin(phase) + 0.4 * std::sin(2.76 * phase) + 0.2 * std::sin(5.4 * phase);
        break;
      case Voice::Whistle:
        s = std::sin(phase);
        break;
    }
    b[from + i] += static_cast<float>(amplitude * env * s);
  }
}

// A note of a melody: the MIDI note number and its length in beats.
struct Note {
  // Zero or less is a rest.
  int midi;
  double beats;
};

// Note 69 is 440 Hz and twelve steps double the frequency: 81 gives 880 Hz, 60 about 261.6 Hz.
double Frequency(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// Plays the notes one after another; returns the time after the last.
double AddMelody(Buffer& b, double start, const std::vector<Note>& notes, double secondsPerBeat, double amplitude,
                 Voice voice, int transpose = 0) {
  double t = start;
  for (const Note& n : notes) {
    // Sounding 0.92 of the written length keeps repeated notes apart, while the time moves on by
    // all of it. The rest is tested before transposing, so it stays silent in any key.
    if (n.midi > 0) AddNote(b, t, n.beats * secondsPerBeat * 0.92, Frequency(n.midi + transpose), amplitude, voice);
    t += n.beats * secondsPerBeat;
  }
  return t;
}

// The opening bars of the two anthems (public-domain melodies): the Star-Spangled Banner in
// B flat, O Canada in F.
const std::vector<Note> UsaAnthem = {
    {65, 0.75}, {62, 0.25}, {58, 1}, {62, 1}, {65, 1}, {70, 2}, {74, 0.75}, {72, 0.25}, {70, 1}, {62, 1},
    {64, 1},    {65, 2},    {65, 0.5}, {65, 0.5}, {74, 1.5}, {72, 0.5}, {70, 1}, {69, 2}, {67, 0.5}, {69, 0.5},
    {70, 1},    {70, 1},    {65, 1}, {62, 1}, {58, 1}};
const std::vector<Note> CanadaAnthem = {
    {69, 2}, {72, 1.5}, {72, 0.5}, {65, 3}, {67, 1}, {69, 1}, {70, 1}, {72, 1}, {74, 1}, {67, 4},
    {69, 2}, {71, 1.5}, {71, 0.5}, {72, 3}, {74, 1}, {76, 1}, {76, 1}, {74, 1}, {74, 1}, {72, 4}};
// A stadium fanfare of our own: a rising call and its answer.
const std::vector<Note> Fanfare = {{67, 0.5}, {72, 0.5}, {76, 0.5}, {79, 1}, {0, 0.25}, {76, 0.5}, {79, 2}};
// A short organ riff of our own for the public-address moments.
const std::vector<Note> OrganRiff = {{60, 0.5}, {64, 0.5}, {67, 0.5}, {72, 0.5}, {71, 0.5}, {67, 0.5}, {72, 1.5}};

// Three decimals for a sox argument: 1200 becomes "1200.000".
std::string Format(double x) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", x);
  return text;
}

// The sox effects of a fade in and out over a sound of `seconds`.
std::vector<std::string> Fade(double in, double seconds, double out) { return {"fade", "q", Format(in), Format(seconds), Format(out)}; }

// Order matters, as sox applies effects from left to right. The recipes put "norm" last so that it
// sets the level after the filters and fades have changed it.
std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The number of a numbered name ("GRV Cheer 3.mp3" -> 3), 1 for a name without one.
int NumberOf(const std::string& name) {
  // The name must have an ending, as the scan for digits runs backwards from the dot.
  const size_t dot = name.rfind('.');
  size_t i = dot;
  while (i > 0 && std::isdigit(static_cast<unsigned char>(name[i - 1]))) --i;
  return i < dot ? std::stoi(name.substr(i, dot - i)) : 1;
}

// The name without its number and ending, lower case ("GRV Cheer Loud 2.mp3" -> "grv cheer loud").
std::string StemOf(const std::string& name) {
  // Digits and spaces are stripped in one loop, so the space before the number goes too. Lower
  // case lets EffectSource match names however they are capitalised.
  std::string stem = name.substr(0, name.rfind('.'));
  while (!stem.empty() && (std::isdigit(static_cast<unsigned char>(stem.back())) || stem.back() == ' ')) stem.pop_back();
  for (char& c : stem) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return stem;
}

// The name seeds the noise and its number sets the tremolo: number 3 wavers at 5 + 2.1 = 7.1 Hz.
// `seconds` goes to both the buffer and the fade, which must agree for the fade to end with the
// sound.
SoundSource Cheer(const std::string& name, double seconds, double brightness, double level) {
  Noise n(name);
  Buffer b = Silence(seconds);
  // Both layers draw from the one generator, so changing this call also changes the applause after
  // it.
  AddCrowd(b, n, 0.8, 0.8);
  AddApplause(b, n, 40, 0.25);
  return {name, Rate, b,
          Join({"band", Format(1100 + 200 * brightness), "1400", "tremolo", Format(5 + NumberOf(name) * 0.7), "25"},
               Join(Fade(0.25, seconds, seconds * 0.45), {"norm", Format(level)}))};
}

// With 0.3 swells a second the murmur takes a new level about every 3.3 s. The reverb comes before
// the fade, so its tail fades as well.
SoundSource Crowd(const std::string& name, double seconds) {
  Noise n(name);
  Buffer b = Silence(seconds);
  AddCrowd(b, n, 1.0, 0.3);
  return {name, Rate, b, Join({"band", "800", "1200", "reverb", "40"}, Join(Fade(1.5, seconds, 1.5), {"norm", "-6"}))};
}

SoundSource Ohh(const std::string& name) {
  Noise n(name);
  // Higher numbers are longer and deeper: number 2 lasts 2.2 s with its chord 20 Hz lower, at 190,
  // 240 and 310 Hz.
  const double seconds = 1.6 + 0.3 * NumberOf(name);
  Buffer b = Silence(seconds);
  AddRumble(b, n, 0.7);
  AddCrowd(b, n, 0.3, 1);
  for (double f : {210.0, 260.0, 330.0}) AddNote(b, 0.1, seconds - 0.4, f - 10 * NumberOf(name), 0.04, Voice::Strings);
  return {name, Rate, b, Join({"lowpass", "900"}, Join(Fade(0.2, seconds, 0.8), {"norm", "-3"}))};
}

SoundSource Boo(const std::string& name) {
  Noise n(name);
  const double seconds = 2.5 + 0.5 * NumberOf(name);
  Buffer b = Silence(seconds);
  AddRumble(b, n, 0.8);
  // Four low notes close together blur into a groan over the rumble. They begin 0.2 s in and stop
  // 0.3 s before the end, inside the fades.
  for (double f : {110.0, 131.0, 147.0, 165.0}) AddNote(b, 0.2, seconds - 0.5, f, 0.05, Voice::Strings);
  return {name, Rate, b, Join({"lowpass", "600", "tremolo", "3", "30"}, Join(Fade(0.4, seconds, 1), {"norm", "-3"}))};
}

SoundSource Applause(const std::string& name) {
  Noise n(name);
  const double seconds = 3 + NumberOf(name);
  Buffer b = Silence(seconds);
  // Number 1 is 4 s at 110 claps a second, number 2 is 5 s at 130.
  AddApplause(b, n, 90 + 20 * NumberOf(name), 0.5);
  AddCrowd(b, n, 0.2, 1);
  return {name, Rate, b, Join({"highpass", "500"}, Join(Fade(0.3, seconds, 1.2), {"norm", "-3"}))};
}

SoundSource RallyClap(const std::string& name) {
  Noise n(name);
  const double beat = NumberOf(name) == 1 ? 0.4 : 0.33;
  // Two bars of eight beats and a short tail: at 0.4 s a beat that is 6.9 s.
  Buffer b = Silence(beat * 16 + 0.5);
  AddCrowd(b, n, 0.35, 1);
  // Clap, clap, clap-clap-clap, then the answer, twice: many hands on each beat.
  const double pattern[] = {0, 1, 2, 2.5, 3, 4.5, 5, 5.5, 6, 7};
  for (int bar = 0; bar < 2; ++bar) {
    for (double at : pattern) {
      // The offsets are in beats, the second bar starting at beat 8. Each clap is 25 quiet ones
      // spread over 10 ms, which sounds like a crowd and not one pair of hands.
      for (int hand = 0; hand < 25; ++hand) AddClap(b, n, (bar * 8 + at) * beat + 0.01 * n.Uniform(), 0.12);
    }
  }
  return {name, Rate, b, Join({"highpass", "300", "reverb", "30"}, {"norm", "-3"})};
}

SoundSource DefenseChant(const std::string& name) {
  Noise n(name);
  const double beat = 0.45;
  // Three rounds of four beats, 5.4 s, and 0.6 s more for the last sounds to die away.
  Buffer b = Silence(beat * 12 + 0.6);
  AddCrowd(b, n, 0.4, 1);
  // "De-fense": a short and a long shout of the crowd, with a stomp on each, three times.
  for (int k = 0; k < 3; ++k) {
    const double t = k * 4 * beat;
    AddNote(b, t, beat * 0.8, 196, 0.15, Voice::Strings);
    AddNote(b, t + beat, beat * 1.6, 165, 0.18, Voice::Strings);
    AddThud(b, n, t, 60, 0.06, 0.6);
    AddThud(b, n, t + beat, 60, 0.06, 0.6);
  }
  return {name, Rate, b, Join({"lowpass", "2500", "reverb", "50"}, {"norm", "-3"})};
}

SoundSource Trumpet(const std::string& name) {
  // The fanfare's 5.25 beats end at about 1.2 s; the rest of the buffer is left for the reverb.
  Buffer b = Silence(3.6);
  AddMelody(b, 0.05, Fanfare, 0.22, 0.35, Voice::Brass);
  return {name, Rate, b, {"lowpass", "3500", "reverb", "35", "norm", "-2"}};
}

SoundSource CrowdPa(const std::string& name) {
  Noise n(name);
  const int k = NumberOf(name);
  Buffer b = Silence(4.5);
  AddCrowd(b, n, 0.5, 1);
  // Each higher number plays slower and two semitones up: number 3 takes 0.29 s a beat, four
  // semitones above number 1.
  AddMelody(b, 0.3, OrganRiff, 0.2 + 0.03 * k, 0.3, Voice::Organ, 2 * (k - 1));
  return {name, Rate, b, Join({"reverb", "60"}, Join(Fade(0.1, 4.5, 1), {"norm", "-3"}))};
}

SoundSource Anthem(const std::string& name, const std::vector<Note>& melody) {
  const int k = NumberOf(name);
  // The name's number picks the instrument, and from 3 upwards it is strings. The tempo slows with
  // it too.
  const Voice voice = k == 1 ? Voice::Brass : k == 2 ? Voice::Organ : Voice::Strings;
  const double secondsPerBeat = 0.5 + 0.05 * k;
  double beats = 0;
  for (const Note& note : melody) beats += note.beats;
  // The length follows the melody, so edited notes still fit: the 32 beats of CanadaAnthem at 0.55
  // s make 17.6 s, plus 1.2 s for the start and the tail.
  Buffer b = Silence(beats * secondsPerBeat + 1.2);
  AddMelody(b, 0.2, melody, secondsPerBeat, 0.25, voice);
  // A quieter copy an octave lower gives the brass and strings body.
  if (voice != Voice::Organ) AddMelody(b, 0.2, melody, secondsPerBeat, 0.08, voice, -12);
  return {name, Rate, b, {"lowpass", "4000", "reverb", "50", "norm", "-2"}};
}

SoundSource Tackle(const std::string& name) {
  Noise n(name);
  const int k = NumberOf(name);
  Buffer b = Silence(0.7);
  AddThud(b, n, 0.02, 55 + 8 * k, 0.08, 0.8);
  // The second, higher thud follows as the bodies land: for number 1, 63 Hz at 0.02 s and then 85
  // Hz at 0.11 s.
  AddThud(b, n, 0.09 + 0.02 * k, 80 + 5 * k, 0.05, 0.5);
  AddCrowd(b, n, 0.05, 1);
  // The fade's "0.7" is the buffer's length written out again; change both together.
  return {name, Rate, b, {"lowpass", "1800", "fade", "q", "0", "0.7", "0.2", "norm", "-1"}};
}

SoundSource Block(const std::string& name) {
  Noise n(name);
  const int k = NumberOf(name);
  Buffer b = Silence(0.45);
  AddThud(b, n, 0.01, 70 + 9 * k, 0.05, 0.8);
  // Even numbers get a second, lighter hit, so the variants differ in rhythm as well as pitch.
  if (k % 2 == 0) AddThud(b, n, 0.07, 95 + 4 * k, 0.04, 0.4);
  return {name, Rate, b, {"lowpass", "2200", "norm", "-1"}};
}

SoundSource Kick(const std::string& name) {
  Noise n(name);
  const int k = NumberOf(name);
  Buffer b = Silence(0.6);
  // The clap and the thud start together: the noise gives the slap of the foot, the tone the
  // weight of the ball.
  AddClap(b, n, 0.02, 0.7);
  AddThud(b, n, 0.02, 120 + 15 * k, 0.04, 0.9);
  return {name, Rate, b, {"lowpass", "3000", "reverb", "20", "norm", "-1"}};
}

SoundSource PassWhoosh(const std::string& name) {
  Noise n(name);
  const double seconds = 0.9;
  Buffer b = Silence(seconds);
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / Rate;
    // Half a sine wave swells the noise to its peak at 0.45 s and back to nothing. This assigns
    // where the Add functions add, so any other layer must come after it.
    b[i] = static_cast<float>(0.6 * n.Bipolar() * std::sin(Pi * t / seconds));
  }
  return {name, Rate, b, {"bandpass", "1800", "1200", "norm", "-4"}};
}

SoundSource Whistle(const std::string& name) {
  Noise n(name);
  const int k = NumberOf(name);
  const double seconds = 0.5 + 0.25 * k;
  Buffer b = Silence(seconds + 0.2);
  // Number 2 blows for 1 s at 3020 Hz; the buffer's extra 0.2 s holds the release.
  AddNote(b, 0.02, seconds, 2900 + 60 * k, 0.5, Voice::Whistle);
  return {name, Rate, b, {"highpass", "1500", "reverb", "15", "norm", "-2"}};
}

SoundSource Chime(const std::string& name, const std::vector<Note>& notes, double secondsPerBeat) {
  double beats = 0;
  for (const Note& note : notes) beats += note.beats;
  // A bell rings 1.2 s past its note, so 1.3 s leaves room for the last one. Earlier notes ring on
  // under the later ones.
  Buffer b = Silence(beats * secondsPerBeat + 1.3);
  AddMelody(b, 0.02, notes, secondsPerBeat, 0.4, Voice::Bell);
  return {name, Rate, b, {"norm", "-2"}};
}

SoundSource Knock(const std::string& name) {
  Noise n(name);
  Buffer b = Silence(0.9);
  for (double at : {0.02, 0.25, 0.45}) AddThud(b, n, at, 190, 0.025, 0.8);
  return {name, Rate, b, {"lowpass", "2500", "norm", "-2"}};
}

SoundSource Ring(const std::string& name) {
  Buffer b = Silence(2.6);
  // Two rings of the two-tone telephone bell.
  for (double at : {0.0, 1.4}) {
    AddNote(b, at, 1.0, 440, 0.3, Voice::Organ);
    // Sounded with the 440 Hz tone, this one beats 40 times a second, which gives the ring its
    // burr.
    AddNote(b, at, 1.0, 480, 0.3, Voice::Organ);
  }
  return {name, Rate, b, {"tremolo", "20", "40", "norm", "-4"}};
}

SoundSource HomeSong(const std::string& name) {
  Noise n(name);
  Buffer b = Silence(5.5);
  AddCrowd(b, n, 0.5, 0.8);
  AddApplause(b, n, 60, 0.2);
  AddMelody(b, 0.3, Fanfare, 0.25, 0.3, Voice::Brass);
  // The answer, five semitones higher, starts at 2.6 s, after the first fanfare has ended at about
  // 1.6 s.
  AddMelody(b, 2.6, Fanfare, 0.25, 0.3, Voice::Brass, 5);
  return {name, Rate, b, Join({"reverb", "40"}, Join(Fade(0.1, 5.5, 1.2), {"norm", "-2"}))};
}

// The recipe for a name, by its stem.
SoundSource EffectSource(const std::string& name) {
  const std::string stem = StemOf(name);
  const int k = NumberOf(name);
  // This must come before the stems: the name reduces to "grv cheer" and would get an ordinary
  // cheer. It compares the exact spelling, case included.
  if (name == "Grv Cheer 4.wav") return HomeSong(name);  // the home team's song
  if (stem == "grv large stadium crowd") return Crowd(name, 30);
  if (stem == "grv cheer") return Cheer(name, 2.2 + 0.3 * k, 0.5, -3);
  if (stem == "grv cheer loud") return Cheer(name, 3 + 0.4 * k, 1, -1);
  if (stem == "grv cheer long") return Cheer(name, 6 + k, 0.7, -2);
  if (stem == "grv ohh") return Ohh(name);
  if (stem == "grv boo") return Boo(name);
  if (stem == "grv applause") return Applause(name);
  if (stem == "grv crowd rally clap") return RallyClap(name);
  if (stem == "grv crowd pa") return CrowdPa(name);
  if (stem == "grv defense") return DefenseChant(name);
  if (stem == "grv trumpet") return Trumpet(name);
  if (stem == "usa_anthem_short") return Anthem(name, UsaAnthem);
  if (stem == "can_anthem_short") return Anthem(name, CanadaAnthem);
  if (stem == "grv tackle") return Tackle(name);
  if (stem == "grv block") return Block(name);
  if (stem == "grv pass") return PassWhoosh(name);
  if (stem == "grv kick") return Kick(name);
  if (stem == "grv referee whistle") return Whistle(name);
  if (stem == "grv notification") return Chime(name, {{88, 0.5}, {83, 1}}, 0.18);
  if (stem == "grv play called") return Chime(name, {{79, 0.5}, {84, 0.5}, {88, 1}}, 0.12);
  if (stem == "grv knock") return Knock(name);
  if (stem == "dial") return Ring(name);
  // A name without a recipe stops the run instead of leaving a sound out; a new effect name needs
  // a line above.
  throw std::runtime_error("mediagen: no sound recipe for \"" + name + "\"");
}

}  // namespace

std::vector<SoundSource> EffectSoundSources(const std::vector<std::string>& defaultNames) {
  std::vector<SoundSource> sources;
  for (const std::string& name : defaultNames) {
    // Spoken names are left to SpokenSoundSources, so the two lists together cover the defaults.
    if (!IsSpokenDefaultName(name)) sources.push_back(EffectSource(name));
  }
  // The WAV effects come from their own list. The result mixes both endings, and MakeSoundSet must
  // split them before RenderSounds, which accepts one ending per batch.
  for (const char* wav : gv::EffectWavNames) sources.push_back(EffectSource(wav));
  return sources;
}

}  // namespace mediagen
