#pragma once
// Names of the media the program ships and asks for by name: the game's sound clips, the
// stock field surfaces and the play-diagram pages. The media maker writes exactly these files
// and the program's windows ask for them, so both take the names from here.
#include <string_view>

namespace gv {

// ---- Sounds and spoken clips ----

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

// (end of the pictures block)

}  // namespace gv
