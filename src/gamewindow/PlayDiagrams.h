#pragma once
// The play-diagram viewer's pages: one page per offensive play with its name, a paragraph
// that explains it and the diagram picture from the shared play-diagram folder. The page
// shown is kept in FilmViewer.FilmCurrentPlay, so the viewer reopens where it was left.
#include <string>

namespace gv {

inline constexpr const char* PlayDiagramsWindowName = "FbPlayDiagrams";
inline constexpr const char* PlayDiagramsCaption = "Gridvane! ZO Daredizo Play Diagrams";

// The help paragraph of page 1..47 ("" for pages without one or outside the range).
std::string PlayDiagramParagraph(int page);
// The page a play-analysis header names (upper-cased before the look-up), or 0 when it
// names none (a general play group): the page then stays.
int PlayDiagramPageForHeader(const std::string& header);

// What the viewer shows of its current page.
struct PlayDiagramView {
  int Page = 1;
  std::string Name;
  std::string Paragraph;
  std::string PageLabel;    // "<page> of 47"
  std::string PicturePath;  // the diagram in the play-diagram folder
};
// The current page, clamped into 1..47 (and stored so), with its texts and picture.
PlayDiagramView ShowPlayInfo();
// The viewer's activation: the page of the game window's play header, when it names one.
PlayDiagramView ActivatePlayDiagrams();
// "Next" and "Previous": one page on or back, wrapping between 47 and 1.
PlayDiagramView NextPlayDiagram();
PlayDiagramView PreviousPlayDiagram();

// The game window's "?" of the play list: the viewer, modal, on the header's page.
void ShowPlayDiagrams();

}  // namespace gv
