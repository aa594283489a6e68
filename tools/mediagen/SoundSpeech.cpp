// The spoken clips, made in-process with the espeak-ng speech engine (American English): the
// referee's calls, the replay official's rulings, the uniform numbers and the quarterback's
// cadence. A call's second and third variants take other pitches and pace.
#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iterator>
#include <map>
#include <stdexcept>

#include "MediaTool.h"
#include "display/MediaNames.h"

namespace mediagen {

namespace {

// The words of each call, in the words of an official on the stadium's speakers.
const std::map<std::string, std::string>& CallWords() {
  // UtteranceOf looks up here the Call text that SplitClipName hands back, for the referee's and
  // the replay official's lists alike. A call in either list without an entry ends in an
  // exception, so a call added there needs its words here under exactly the same spelling, case
  // included.
  static const std::map<std::string, std::string> words = {
      {"Holding", "Holding"},
      {"FalseStart", "False start"},
      {"PassInterference", "Pass interference"},
      {"IllegalBlock", "Illegal block"},
      {"IllegalMotion", "Illegal motion"},
      {"IllegalContact", "Illegal contact"},
      {"IllegalFormation", "Illegal formation"},
      {"IllegalShift", "Illegal shift"},
      {"12Men", "Twelve men on the field"},
      {"13Men", "Thirteen men on the field"},
      {"14Men", "Fourteen men on the field"},
      {"Tripping", "Tripping"},
      {"Offsides", "Offside"},
      {"Encroachment", "Encroachment"},
      {"NeutralZoneInfraction", "Neutral zone infraction"},
      {"UnabatedToQb", "Unabated to the quarterback"},
      {"IneligibleDownfield", "Ineligible man downfield"},
      {"TwistingFacemask", "Twisting the face mask"},
      {"GraspingFacemask", "Grasping the face mask"},
      {"GrabbingFacemask", "Grabbing the face mask"},
      {"DelayOfGame", "Delay of game"},
      {"PasserOverLine", "Passer over the line"},
      {"IntentionalGrounding", "Intentional grounding"},
      {"PersonalFoul", "Personal foul"},
      {"UnnecessaryRoughness", "Unnecessary roughness"},
      {"HorseCollar", "Horse collar tackle"},
      {"CrackBackBlock", "Illegal crack back block"},
      {"ChopBlock", "Chop block"},
      {"RoughingPasser", "Roughing the passer"},
      {"RoughingKicker", "Roughing the kicker"},
      {"RunningIntoKicker", "Running into the kicker"},
      {"LateHit", "Late hit"},
      {"PilingOn", "Piling on"},
      {"Offense", "Offense"},
      {"Defense", "Defense"},
      {"KickingTeam", "Kicking team"},
      {"ReceivingTeam", "Receiving team"},
      {"OffsettingPenalties", "Offsetting penalties"},
      {"5yards", "Five yards"},
      {"10yards", "Ten yards"},
      {"15yards", "Fifteen yards"},
      {"Automatic1stDown", "Automatic first down"},
      {"LossOfDown", "Loss of down"},
      {"Repeat1stDown", "Repeat first down"},
      {"Repeat2ndDown", "Repeat second down"},
      {"Repeat3rdDown", "Repeat third down"},
      {"Repeat4thDown", "Repeat fourth down"},
      {"PlayUnderReview", "The play is under review"},
      {"UponFurtherReview", "Upon further review"},
      {"NoTimeoutCharged", "No timeout will be charged"},
      {"TimeoutCharged", "A timeout will be charged"},
      {"RulingStands", "The ruling on the field stands"},
      {"RulingConfirmed", "The ruling on the field is confirmed"},
      {"BallWasSecured", "The ball was secured"},
      {"BallTouchedGround", "The ball touched the ground"},
      {"BallCrossedThePlane", "The ball crossed the plane"},
      {"RunnerStoppedShortOfEndZone", "The runner was stopped short of the end zone"},
      {"PassersArmComingForward", "The passer's arm was coming forward"},
      {"RunnerReached1stDown", "The runner reached the first down"},
      {"RunnerStoppedShortOf1stDown", "The runner was short of the first down"},
      {"Interception", "Interception"},
      {"Incomplete", "Incomplete pass"},
      {"PassIsComplete", "The pass is complete"},
      {"Touchdown", "Touchdown"},
      {"DownByContact", "Down by contact"},
      {"1stDown", "First down"},
  };
  return words;
}

std::string Lower(std::string s) {
  // The step through unsigned char is needed because tolower is undefined for a negative value
  // other than EOF, which a non-ASCII byte gives where char is signed.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The quarterback's cadence among the default names: "grv ready", "grv set", "grv hut".
std::string CadenceWord(const std::string& name) {
  const std::string lower = Lower(name);
  for (const char* word : {"ready", "set", "hut"}) {
    // The closing space and the digit after it are both required, so "GRV Hut 2.wav" gives "Hut!"
    // while "grv hut.wav" and "grv huts 2.wav" give an empty string. The length is tested before
    // the character after the prefix is read.
    const std::string prefix = std::string("grv ") + word + " ";
    if (lower.rfind(prefix, 0) == 0 && lower.size() > prefix.size() && std::isdigit(static_cast<unsigned char>(lower[prefix.size()]))) {
      std::string w = word;
      w[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(w[0])));
      return w + "!";
    }
  }
  return "";
}

// The call and variant of a spoken clip name with the prefix ("FBRef-Holding3.mp3" ->
// "Holding", 3); false when the name is none of the prefix's clips.
bool SplitClipName(const std::string& name, const char* prefix, const gv::SpokenCall* calls, size_t count,
                   std::string& call, int& variant) {
  for (size_t i = 0; i < count; ++i) {
    // The name is compared with the whole generated clip names instead of being parsed, so the
    // match is exact and case-sensitive, and call and variant are written only once it is found.
    for (const std::string& clip : gv::SpokenClipNames(prefix, calls[i])) {
      if (clip != name) continue;
      call = calls[i].Call;
      // The 4 drops ".mp3", and whatever lies between the call and that point is the variant.
      // "FBRef-Holding3.mp3" has end 14 and start 13, which leaves "3"; without the digit both are
      // 13 and the variant is 1. Since start lies past the call, the digit in a call such as
      // "5yards" is never taken for a variant.
      const size_t end = name.size() - 4;
      const size_t start = std::string(prefix).size() + call.size();
      variant = end > start ? std::stoi(name.substr(start, end - start)) : 1;
      return true;
    }
  }
  return false;
}

// What a name says and in which voice (variant 1, 2 or 3).
struct Utterance {
  std::string words;
  int variant = 1;
  bool cadence = false;
};

// Tries the official's clips, then the cadence, then the uniform numbers; the first that fits
// decides. A name that fits none comes back with empty words, while a known call without words
// throws.
Utterance UtteranceOf(const std::string& name) {
  Utterance u;
  std::string call;
  if (SplitClipName(name, gv::RefereeClipPrefix, gv::RefereeCalls, std::size(gv::RefereeCalls), call, u.variant) ||
      SplitClipName(name, gv::ReplayClipPrefix, gv::ReplayCalls, std::size(gv::ReplayCalls), call, u.variant)) {
    const auto it = CallWords().find(call);
    if (it == CallWords().end()) throw std::runtime_error("mediagen: no words for the call \"" + call + "\"");
    u.words = it->second;
    return u;
  }
  const std::string cadence = CadenceWord(name);
  if (!cadence.empty()) {
    u.words = cadence;
    u.cadence = true;
    // The number follows the last space, and stoi stops at the first character that is no digit:
    // "grv set 2.wav" gives 2.
    u.variant = std::stoi(name.substr(name.rfind(' ') + 1));
    return u;
  }
  // "1.mp3" .. "99.mp3": the uniform number.
  if (name.size() > 4 && name.substr(name.size() - 4) == ".mp3" &&
      name.find_first_not_of("0123456789") == name.size() - 4) {
    // The digits go to the engine as they stand, and the engine reads them as a number. The
    // variant stays 1, so the numbers share the official's first voice.
    u.words = name.substr(0, name.size() - 4);
    return u;
  }
  return u;
}

// The engine's output, gathered by its callback.
std::vector<short>* Gathered = nullptr;

// The engine may deliver one utterance in several blocks, so each is appended. It passes a null
// wav to mark the end of synthesis, and a return of 0 tells it to go on.
int GatherSamples(short* wav, int count, espeak_EVENT*) {
  if (wav != nullptr && Gathered != nullptr) Gathered->insert(Gathered->end(), wav, wav + count);
  return 0;
}

// The engine's state and Gathered belong to the whole process, so only one Speaker may live at a
// time: destroying one shuts the engine down for any other.
class Speaker {
 public:
  Speaker() {
    // In synchronous mode the samples go to the callback instead of a sound device, and
    // espeak_Synth returns only when the speech is done. The result is the sample rate in Hz, or
    // negative on failure.
    rate_ = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, 0);
    if (rate_ <= 0) throw std::runtime_error("mediagen: the espeak-ng speech engine could not start");
    espeak_SetSynthCallback(GatherSamples);
    if (espeak_SetVoiceByName("en-us") != EE_OK) throw std::runtime_error("mediagen: espeak-ng has no en-us voice");
  }
  ~Speaker() { espeak_Terminate(); }
  int Rate() const { return rate_; }

  std::vector<float> Say(const std::string& words, int pitch, int wordsPerMinute) {
    std::vector<short> samples;
    // Gathered points at a local vector, so it is cleared before the checks below can throw or the
    // function returns; otherwise it would dangle.
    Gathered = &samples;
    // Parameters persist in the engine between calls, so all three are set afresh for each
    // utterance; the closing 0 makes the values absolute.
    espeak_SetParameter(espeakPITCH, pitch, 0);
    espeak_SetParameter(espeakRATE, wordsPerMinute, 0);
    espeak_SetParameter(espeakVOLUME, 100, 0);
    const espeak_ERROR result =
        espeak_Synth(words.c_str(), words.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, nullptr);
    espeak_Synchronize();
    Gathered = nullptr;
    if (result != EE_OK || samples.empty()) throw std::runtime_error("mediagen: espeak-ng could not say \"" + words + "\"");
    std::vector<float> out(samples.size());
    // Maps 16-bit samples to -1.0 up to just under 1.0: -32768 becomes -1.0 and 16384 becomes 0.5.
    for (size_t i = 0; i < samples.size(); ++i) out[i] = samples[i] / 32768.0f;
    return out;
  }

 private:
  int rate_ = 0;
};

// Doubles the sample rate (espeak-ng speaks at 22050 Hz): the even samples are the voice's
// own, the odd ones interpolated by a windowed-sinc half-band filter.
std::vector<float> DoubleRate(const std::vector<float>& in) {
  constexpr int Taps = 16;  // on each side
  constexpr double Pi = 3.14159265358979323846;
  static const std::vector<double> h = [] {
    std::vector<double> w(2 * Taps);
    for (int m = -Taps + 1; m <= Taps; ++m) {
      // The new sample lies midway between in[i] and in[i+1], so its distances are odd: m = 0
      // gives -1, m = 1 gives 1, and the ends are -31 and 31. Being odd, t is never 0 and the
      // sinc's division is always defined.
      const double t = 2.0 * m - 1;  // odd offsets in output samples
      const double sinc = std::sin(Pi * t / 2) / (Pi * t / 2);
      // A Blackman window, which falls to zero at t = 32, just past the outermost tap, so the sinc
      // fades out instead of being cut off.
      const double window = 0.42 + 0.5 * std::cos(Pi * t / (2 * Taps)) + 0.08 * std::cos(2 * Pi * t / (2 * Taps));
      w[m + Taps - 1] = sinc * window;
    }
    return w;
  }();
  // A signed count, because k below runs negative near the start.
  const int n = static_cast<int>(in.size());
  std::vector<float> out(2 * in.size());
  for (int i = 0; i < n; ++i) {
    out[2 * i] = in[i];
    double sum = 0;
    for (int m = -Taps + 1; m <= Taps; ++m) {
      const int k = i + m;
      // Neighbours beyond either end count as silence.
      if (k >= 0 && k < n) sum += in[k] * h[m + Taps - 1];
    }
    out[2 * i + 1] = static_cast<float>(sum);
  }
  return out;
}

}  // namespace

bool IsSpokenDefaultName(const std::string& name) { return !CadenceWord(name).empty(); }

std::string SpokenWords(const std::string& name) { return UtteranceOf(name).words; }

std::vector<SoundSource> SpokenSoundSources(const std::vector<std::string>& defaultNames) {
  std::vector<std::string> names;
  for (const std::string& name : defaultNames) {
    if (IsSpokenDefaultName(name)) names.push_back(name);
  }
  for (auto list : {gv::RefereeClipNames(), gv::ReplayClipNames(), gv::UniformNumberClipNames()})
    names.insert(names.end(), list.begin(), list.end());

  Speaker speaker;
  std::vector<SoundSource> sources;
  for (const std::string& name : names) {
    const Utterance u = UtteranceOf(name);
    if (u.words.empty()) throw std::runtime_error("mediagen: no words for \"" + name + "\"");
    // The official: a steady voice, the second variant higher and brisker, the third lower.
    static const int pitch[] = {0, 38, 62, 25}, pace[] = {0, 150, 165, 140};
    // Index 0 of both tables is only filler. A cadence name can carry any number, so 0 is spoken
    // as variant 1 and 7 as variant 3.
    const int v = std::clamp(u.variant, 1, 3);
    SoundSource s;
    s.name = name;
    s.rate = 44100;
    // The cadence takes pitch 57, 69 or 81 for variants 1 to 3, all at one pace.
    if (u.cadence) {
      // The quarterback barks his cadence.
      s.samples = speaker.Say(u.words, 45 + 12 * v, 200);
      // The silence padded at the end gives the reverb room to die away, and norm comes last
      // because the reverb changes the peak level.
      s.effects = {"pad", "0.05", "0.15", "reverb", "30", "norm", "-2"};
    } else {
      s.samples = speaker.Say(u.words, pitch[v], pace[v]);
      s.effects = {"pad", "0.1", "0.25", "reverb", "20", "norm", "-1"};
    }
    // Keeps the samples true to the 44100 set above: 22050 is doubled, 44100 passes unchanged, and
    // any other rate stops the run rather than yield clips at the wrong speed and pitch.
    if (speaker.Rate() == 22050) {
      s.samples = DoubleRate(s.samples);
    } else if (speaker.Rate() != 44100) {
      throw std::runtime_error("mediagen: espeak-ng speaks at an unexpected rate");
    }
    sources.push_back(std::move(s));
  }
  return sources;
}

}  // namespace mediagen
