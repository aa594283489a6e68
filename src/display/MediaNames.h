#pragma once
// Names of the media the program ships and asks for by name: the game's sound clips, the
// stock field surfaces and the play-diagram pages. The media maker writes exactly these files
// and the program's windows ask for them, so both take the names from here.
#include <string_view>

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

// The stock field surfaces, shown when a home team has no field pictures of its own: by
// surface (dome, turf, grass), season (modern: a home season year above 2002) and weather,
// for the vertical and scrimmage fields and for the horizontal field.
inline constexpr std::string_view StockFieldSurfaces[] = {
    "VerticalDome.jpg",  "VerticalDome2.jpg", "VerticalTurf.jpg",       "VerticalTurf2.jpg",
    "VerticalTurf-snow.jpg", "VerticalTurf2-snow.jpg", "VerticalGrass.jpg", "VerticalGrass2-rain.jpg",
    "VerticalGrass-snow.jpg", "hDome.jpg",     "hDome2.jpg",            "hTurf.jpg",
    "hTurf2.jpg",        "hTurf-snow.jpg",    "hTurf2-snow.jpg",        "hGrass.jpg",
    "hGrass-rain.jpg",   "hGrass-snow.jpg",
};

// The stock surface of a game: `surface` is the stadium's (1 dome, 2 turf, anything else
// grass); rain and snow count when above 0, and snow wins over rain. A dome never changes
// with the weather, turf only with snow, and grass with rain only in an older season.
inline std::string_view StockFieldSurface(int surface, bool horizontal, int homeSeasonYear, int rainLevel,
                                          int snowLevel) {
  const bool modern = homeSeasonYear > 2002;
  const bool rain = rainLevel > 0, snow = snowLevel > 0;
  if (surface == 1) {
    if (horizontal) return modern ? "hDome.jpg" : "hDome2.jpg";
    return modern ? "VerticalDome.jpg" : "VerticalDome2.jpg";
  }
  if (surface == 2) {
    if (horizontal) {
      if (snow) return modern ? "hTurf-snow.jpg" : "hTurf2-snow.jpg";
      return modern ? "hTurf.jpg" : "hTurf2.jpg";
    }
    if (snow) return modern ? "VerticalTurf-snow.jpg" : "VerticalTurf2-snow.jpg";
    return modern ? "VerticalTurf.jpg" : "VerticalTurf2.jpg";
  }
  if (horizontal) {
    if (snow) return "hGrass-snow.jpg";
    if (rain && !modern) return "hGrass-rain.jpg";
    return "hGrass.jpg";
  }
  if (snow) return "VerticalGrass-snow.jpg";
  if (rain && !modern) return "VerticalGrass2-rain.jpg";
  return "VerticalGrass.jpg";
}

// The pages of the play-diagram viewer: page number, the play's name as shown and its
// diagram picture (the screen and the shovel pass share one picture).
struct PlayDiagramPage {
  int page;
  std::string_view name;
  std::string_view file;
};
inline constexpr int PlayDiagramPageCount = 47;
inline constexpr PlayDiagramPage PlayDiagramPages[] = {
    {1, "Draw", "Draw.jpg"},
    {2, "Dive", "Dive.jpg"},
    {3, "Trap", "Trap.jpg"},
    {4, "Off Tackle", "Off Tackle.jpg"},
    {5, "Sweep", "Sweep.jpg"},
    {6, "Pitch", "Pitch.jpg"},
    {7, "Short Cross", "Short-Cross.jpg"},
    {8, "Short Slant", "Short-Slant.jpg"},
    {9, "Short Hitch", "Short-Hitch.jpg"},
    {10, "Short Out", "Short-Out.jpg"},
    {11, "Short Flat", "Short-Flat.jpg"},
    {12, "Short Quick", "Short-Quick.jpg"},
    {13, "Screen", "Screen.jpg"},
    {14, "Medium Cross", "Medium-Cross.jpg"},
    {15, "Medium Slant", "Medium-Slant.jpg"},
    {16, "Medium Hitch", "Medium-Hitch.jpg"},
    {17, "Medium Out", "Medium-Out.jpg"},
    {18, "Medium Fly", "Medium-Fly.jpg"},
    {19, "Long Cross", "Long-Cross.jpg"},
    {20, "Long Slant", "Long-Slant.jpg"},
    {21, "Long Hitch", "Long-Hitch.jpg"},
    {22, "Long Out", "Long-Out.jpg"},
    {23, "Long Fly", "Long-Fly.jpg"},
    {24, "Bomb Post", "Bomb-Post.jpg"},
    {25, "Bomb Fly", "Bomb-Fly.jpg"},
    {26, "Combo Pass", "Combo Pass.jpg"},
    {27, "Fake Reverse", "Fake Reverse.jpg"},
    {28, "Dive Over The Top", "Over Top.jpg"},
    {29, "Stretch", "Stretch.jpg"},
    {30, "Quick Pitch", "Quick Pitch.jpg"},
    {31, "End Around", "End Around.jpg"},
    {32, "Reverse", "Reverse.jpg"},
    {33, "QB Bootleg", "QB Bootleg.jpg"},
    {34, "Delayed Draw", "Delay Draw.jpg"},
    {35, "Double Reverse", "Double Reverse.jpg"},
    {36, "Statue of Liberty", "Statue of Liberty.jpg"},
    {37, "Shovel Pass", "Screen.jpg"},
    {38, "Corner Fade", "Medium-Fade.jpg"},
    {39, "Long Slant and Go", "Long Slant & Go.jpg"},
    {40, "Hook and Ladder", "Hook & Ladder.jpg"},
    {41, "Flea Flicker", "Flea Flicker.jpg"},
    {42, "Hail Mary", "Hail Mary.jpg"},
    {43, "Reverse Flea Flicker", "Reverse Flea Flicker.jpg"},
    {44, "Trick Pass", "Trick Pass.jpg"},
    {45, "QB Run/Pass Option", "Run Pass Option.jpg"},
    {46, "Option", "Option.jpg"},
    {47, "Triple Option", "Triple Option.jpg"},
};

// The stock pictures compiled into the program: the weather picture of index 0..9 (0 to 2
// clear to cloudy, 4 to 6 rain, 7 to 9 snow; an index outside is taken to the nearest end)
// and the helmet shown for side 1 or 2 when the side has no usable logo.
std::string WeatherPictureName(int index);
std::string HelmetPictureName(int side);

// (end of the pictures block)

}  // namespace gv
