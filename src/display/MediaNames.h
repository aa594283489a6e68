#pragma once
// Names of the media the program ships and asks for by name: the game's sound clips, the
// stock field surfaces and the play-diagram pages. The media maker writes exactly these files
// and the program's windows ask for them, so both take the names from here.

#include <string>
#include <vector>

namespace gv {

// ---- Sounds and spoken clips ----

// A spoken clip's call: the file is prefix + Call + variant number + ".mp3", the variant
// running 1..Variants; Variants 0 names the one file prefix + Call + ".mp3".
struct SpokenCall {
  const char* Call;
  int Variants;
};

inline constexpr const char* RefereeClipPrefix = "FBRef-";
inline constexpr const char* ReplayClipPrefix = "FBReplay-";

// The referee's announcements: the foul calls, the side calls, the yardage, the consequences
// and the repeat of the down.
inline constexpr SpokenCall RefereeCalls[] = {
    {"Holding", 3},          {"FalseStart", 2},         {"PassInterference", 2},
    {"IllegalBlock", 2},     {"IllegalMotion", 2},      {"IllegalContact", 2},
    {"IllegalFormation", 2}, {"IllegalShift", 2},       {"12Men", 2},
    {"13Men", 2},            {"14Men", 2},              {"Tripping", 2},
    {"Offsides", 2},         {"Encroachment", 2},       {"NeutralZoneInfraction", 2},
    {"UnabatedToQb", 2},     {"IneligibleDownfield", 2}, {"TwistingFacemask", 2},
    {"GraspingFacemask", 2}, {"GrabbingFacemask", 2},   {"DelayOfGame", 2},
    {"PasserOverLine", 2},   {"IntentionalGrounding", 2}, {"PersonalFoul", 2},
    {"UnnecessaryRoughness", 2}, {"HorseCollar", 1},    {"CrackBackBlock", 0},
    {"ChopBlock", 1},        {"RoughingPasser", 2},     {"RoughingKicker", 2},
    {"RunningIntoKicker", 2}, {"LateHit", 2},           {"PilingOn", 2},
    {"Offense", 2},          {"Defense", 2},            {"KickingTeam", 2},
    {"ReceivingTeam", 2},    {"OffsettingPenalties", 2}, {"5yards", 2},
    {"10yards", 2},          {"15yards", 2},            {"Automatic1stDown", 2},
    {"LossOfDown", 2},       {"Repeat1stDown", 2},      {"Repeat2ndDown", 2},
    {"Repeat3rdDown", 2},    {"Repeat4thDown", 2},
};

// The replay official's announcements of a challenge and its ruling.
inline constexpr SpokenCall ReplayCalls[] = {
    {"PlayUnderReview", 2},     {"UponFurtherReview", 2},   {"NoTimeoutCharged", 2},
    {"TimeoutCharged", 2},      {"RulingStands", 2},        {"RulingConfirmed", 2},
    {"BallWasSecured", 2},      {"BallTouchedGround", 2},   {"BallCrossedThePlane", 2},
    {"RunnerStoppedShortOfEndZone", 2}, {"PassersArmComingForward", 2},
    {"RunnerReached1stDown", 2}, {"RunnerStoppedShortOf1stDown", 2},
    {"Interception", 2},        {"Incomplete", 2},          {"PassIsComplete", 2},
    {"Touchdown", 2},           {"DownByContact", 2},       {"1stDown", 2},
};

// The flagged player's uniform number is announced from "1.mp3" .. "99.mp3".
inline constexpr int UniformNumberClipCount = 99;

// The effect sounds played as WAV files: the block pads (sound codes 2 and 3), the notices
// of the snap sequencer, the play-call box and the internet session, and the home song.
inline constexpr const char* EffectWavNames[] = {
    "GRV Block 1.wav", "GRV Block 2.wav", "GRV Block 3.wav", "GRV Block 4.wav",
    "GRV Block 5.wav", "GRV Block 6.wav", "GRV Block 7.wav", "GRV Block 8.wav",
    "GRV Notification.wav", "GRV Play Called.wav", "grv knock.wav", "dial.wav",
    "grv cheer 3.wav", "Grv Cheer 4.wav",
};

// The file names of one call: prefix + call + n + ".mp3" for each variant.
std::vector<std::string> SpokenClipNames(const char* prefix, const SpokenCall& call);
// Every referee clip, every replay clip and "1.mp3" .. "99.mp3".
std::vector<std::string> RefereeClipNames();
std::vector<std::string> ReplayClipNames();
std::vector<std::string> UniformNumberClipNames();
// The distinct names the default sound table holds (DefaultSounds), in table order; the
// program's sound table is left as it was.
std::vector<std::string> DefaultSoundFileNames();
// Everything "FootballSoundPackage.zip" holds: the default names, the effect WAVs and the
// spoken clips, sorted by their bytes.
std::vector<std::string> SoundPackageNames();

// (end of the sounds block)

// ---- Field surfaces and play-diagram pages ----

// (end of the pictures block)

}  // namespace gv
