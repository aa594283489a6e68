#pragma once
// What the encyclopedia window's events do, on the Encyclopedia state. The Qt window calls
// these when the user acts and draws the state afterwards; a list changed by code calls its
// handler explicitly, as the user's choice would.
#include <string>

namespace gv {

inline constexpr const char* EncyclopediaCaption = "Gridvane! ZO Daredizo Encyclopedia";
inline constexpr int EncyclopediaOpeningScreen = 6;

// The window's first load (lists, choices, the loading guard).
void LoadEncyclopediaWindow();
// Every activation: the opening-screen tick, the record-book headings, the encyclopedia list
// choice (which runs its handler) and the seasons list; the loading guard ends here.
void ActivateEncyclopediaWindow();
bool EncyclopediaOpeningTicked();

void EncTabClick(int tab);
void ReportListClick(int index);
void TeamReportListClick(int index);
void ZlistClick(int index);
void SeasonCareerListClick(int index);
void SeasonsIncludedListClick(int index);
void EncyclopediaChoiceClick(int index);
void RefreshEncyclopedia();
void GridDoubleClick(int row, int col);
// Copies the grid into the CSV export's grid (the window then shows the CSV window).
void CopyEncyclopediaGridToCsv();
void EncyclopediaOpeningCheckClick(bool ticked);
void ClearFilter();
void MaxRecordListClick(int index);
// The Tools menu's rebuild: asked first; true when the careers were rebuilt.
bool RebuildCareerEncyclopedia();
// Whether the window's commands may run now (not while the career build lets events run).
bool EncyclopediaCommandsAllowed();

}  // namespace gv
