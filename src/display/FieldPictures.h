#pragma once
// The pictures of the game screen that come from picture files: the field surface, the home
// team's logo at midfield, the scoreboard logos and the two sides' uniforms. Every file is
// tested before use (its name's ending, its length, its size, and that its first bytes are a
// picture the window can draw); a file that fails falls back to a stock picture or to none,
// and no message is shown. Paths are whole program paths: no folder is made current.
#include <string>

namespace gv {

// The picture tests. A name holding a folder part ("\", "/", ":" or "..") fails them all.
bool HasFieldPictureEnding(const std::string& name);
bool HasLogoEnding(const std::string& name, bool uniform);
// The file at `path` starts like a BMP, JPEG or GIF picture (a WMF has no reader here).
bool PictureReadable(const std::string& path);
// `folder` joined to `name` with one backslash between.
std::string InFolder(const std::string& folder, const std::string& name);

// The stock field picture for the surface (1 dome, 2 turf, other grass), the home season,
// the weather and the view.
std::string StockFieldPicture(int surface, int seasonYear, int rain, int snow, bool vertical);

// Sizes the field area and loads its picture once per layout (FieldImageLoaded), and places
// the two masks of the scrimmage view at every call. Nothing once the game is over or in an
// instant game.
void LoadFieldSurfaceImage();
// The home team's logo, centred on the field.
void DisplayMidfieldLogo();
// The logo of team slot League.CurrentTeamSlot on the scoreboard; a logo that cannot be
// shown early in the first quarter has the team's picture names chosen again, once. For slot
// 1 leaves in Display.ScratchLeft where the scoreboard goes on.
void LoadScoreboardLogo();
// Loads both sides' uniform pictures and marks them loaded.
void DisplayHiddenGameUniforms();
// Loads the uniform of side `side` (League.CurrentTeamNumber is its team).
void DisplayHiddenUniform(int side);

}  // namespace gv
