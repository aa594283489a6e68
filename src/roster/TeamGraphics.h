#pragma once
// The team graphics window "Modify Team Graphics": one team's logo, coach photo, road and
// home uniform pictures, touchdown song and six field pictures (horizontal and vertical, dry,
// rain and snow). The files lie in the data tree's media folders; the team's records hold
// their bare names. The window is a view of TeamEditing.Graphics (roster/TeamEditingState.h);
// it works on the team in CurrentTeamSlot, number CurrentTeamNumber, and reads what it was
// opened for from WindowCallerContext ("MODIFY-ALL": every team, chosen from its list).
#include <cstdint>
#include <initializer_list>
#include <string>

namespace gv {

// The file lists of the window and the picture box each previews into.
enum class GraphicsList {
  Logo = 1,
  Coach = 2,
  RoadUniform = 3,
  HomeUniform = 4,
  Song = 5,
  HorizontalDry = 6,
  HorizontalRain = 7,
  HorizontalSnow = 8,
  VerticalDry = 9,
  VerticalRain = 10,
  VerticalSnow = 11,
};
inline constexpr int GraphicsListCount = 11;

// A picture file that may be shown: a bare name (trimmed; no "\", "/", ":" or ".."), at
// least `minLength` characters, ending in one of `endings` (any ending when empty; a Windows
// metafile never, as it has no reader), naming a file (not a folder) of at least `minBytes`
// in `folder`. Returns its host path, or "" (nothing is created).
std::string MediaPicturePath(const std::string& raw, const std::string& folder,
                             std::initializer_list<const char*> endings, std::size_t minLength, int64_t minBytes);

// The files a list shows, sorted, from its folder.
void FillGraphicsList(GraphicsList list);

// Every opening: the lists, the team list and the team shown.
void ActivateTeamGraphics();
// Shows the current team: names, song and every picture.
void DisplayGraphicsTeam();
// A click on team entry `index` (0 first): the shown team is saved, the chosen one loaded.
void ClickGraphicsTeam(int index);
// A tab click (0 "Logo" .. 6 "Vertical Fields"); the coach tab fills the photo list anew.
void ChooseGraphicsTab(int tab);
// A click on entry `index` of a file list (-1 none): it is highlighted and previewed.
void HighlightGraphicsFile(GraphicsList list, int index);
// A double-click on the song list plays the highlighted song; a click on the song label
// plays the team's song.
void PlayHighlightedSong();
void PlayTeamSong();

// The buttons.
void AssignLogo();
void DeleteLogo();
void AssignCoachPhoto();
void DeleteCoachPhoto();
void AssignUniform(int i);  // 1 road, 2 home
void DeleteUniform(int i);
void AssignSong();
// Fields 1..3 horizontal dry, rain, snow; 4..6 vertical.
void AssignField(int i);
void RemoveField(int i);
// "Ok": the team is saved.
void GraphicsOk();

}  // namespace gv
