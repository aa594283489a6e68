/*
 * Turns the user's choices in the encyclopedia window into changes of the shared Encyclopedia
 * state, and in many cases then calls DisplayEncyclopediaGrid to show the result. Loading comes
 * first and raises EncyclopediaLoading; activation selects the current encyclopedia and lowers the
 * flag again, and while it is up that selection starts no search. Handlers call one another
 * directly where one choice implies another, as when the teams tab picks a statistic set through
 * ZlistClick. The choice of encyclopedia, record limit and opening screen goes into
 * ProgramSettings, which is saved on the spot.
 */
#include "history/EncyclopediaWindow.h"

#include <algorithm>

#include "history/EncyclopediaCareers.h"
#include "history/EncyclopediaFiles.h"
#include "history/EncyclopediaGrids.h"
#include "history/EncyclopediaLayout.h"
#include "history/EncyclopediaState.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "reports/CsvExport.h"

namespace gv {

namespace {

EncyclopediaSearch& S() { return Encyclopedia.Search; }

// On the career leaders tab a list choice therefore changes the state without searching.
void SearchOnListTabs() {
  if (S().Tab == EncPlayersTab || S().Tab == EncTeamsTab) DisplayEncyclopediaGrid();
}

void EmptyMinimums(std::initializer_list<EncyclopediaMinimum> boxes) {
  for (EncyclopediaMinimum m : boxes) S().Minimums[static_cast<std::size_t>(m)].clear();
}

}  // namespace

// None of the handlers below tests this itself; the caller has to ask before running one.
bool EncyclopediaCommandsAllowed() { return !Encyclopedia.CareerBuildRunning; }

void LoadEncyclopediaWindow() {
  EncyclopediaState& e = Encyclopedia;
  SeasonCareerListClick(0);
  S().Tab = EncPlayersTab;
  // Stays at 1 until ActivateEncyclopediaWindow ends, so that the EncyclopediaChoiceClick made
  // there does not search.
  e.EncyclopediaLoading = 1;
  e.ViewPrintEnabled = false;
  for (GridData& h : e.HiddenGrid) h = GridData(0, 5);
  // A stored limit outside 1 to 20, such as 0 or 21, becomes 3 in memory; nothing is saved here.
  if (ProgramSettings.EncyclopediaMaxRecord < 1 || ProgramSettings.EncyclopediaMaxRecord > 20)
    ProgramSettings.EncyclopediaMaxRecord = 3;
  e.Grid.SetRows(1);
  S().ZlistIndex = 1;
  League.CurrentStatSet = ReplayStatSet;
  S().ReportIndex = 0;
}

void ActivateEncyclopediaWindow() {
  EncyclopediaState& e = Encyclopedia;
  const char* headings[] = {"Offense", "Defense", "Special", "Offense", "Defense", "Special", "Career Leaders"};
  // Grids are only enlarged, so one that already has more rows or columns keeps them. The headings
  // array needs an entry for each of the EncyclopediaRecordGrids grids.
  for (int i = 0; i < EncyclopediaRecordGrids; ++i) {
    GridData& g = e.RecordGrid[i];
    if (g.Cols() < 5) g.SetCols(5);
    if (g.Rows() < 1) g.SetRows(1);
    g.FixedCols = 0;
    g.SetText(0, 1, headings[i]);
  }
  int current = ProgramSettings.CurrentEncyclopedia;
  if (current < 1 || current > EncyclopediaSlots) current = 1;
  // Settings count slots from 1 and the list from 0: slot 3 goes in as index 2, and the handler
  // adds the 1 back before it saves.
  EncyclopediaChoiceClick(current - 1);
  BuildSeasonsIncludedList();
  e.EncyclopediaLoading = 0;
}

bool EncyclopediaOpeningTicked() { return ProgramSettings.OpeningScreen == EncyclopediaOpeningScreen; }

void EncTabClick(int tab) {
  S().Tab = tab;
  switch (tab) {
    case EncPlayersTab: S().ZlistEnabled = true; break;
    case EncTeamsTab:
      // Teams are held to list index 1, so the choice is made before the list is locked. The
      // players tab unlocks the list again but keeps that index.
      ZlistClick(1);
      S().ZlistEnabled = false;
      if (S().TeamReportIndex < 0) S().TeamReportIndex = 0;
      break;
    case EncCareerLeadersTab: {
      // The career leaders' grid is centred on the tab control.
      auto& controls = EncyclopediaLayout.Controls;
      const auto tabControl = controls.find("EncTab");
      const auto leaders = controls.find("RecordGrid(6)");
      // With the tab control at 100 and 600 wide, a grid 400 wide goes to 100 + 300 - 200 = 200.
      // If either control is absent from the layout, nothing moves.
      if (tabControl != controls.end() && leaders != controls.end())
        leaders->second.Left = tabControl->second.Left + tabControl->second.Width / 2 - leaders->second.Width / 2;
      DisplayCareerLeaders();
      break;
    }
    default: break;
  }
}

void ReportListClick(int index) {
  S().ReportIndex = index;
  S().ComboSearch = false;
  const std::string report = EncyclopediaReportText(index);
  // Minimums are emptied before the search at the end, so that it runs without them. Boxes not
  // listed keep their text, here MinPunts and MinFg; a report named in no branch leaves every box
  // alone.
  if (report == "Kicking" || report == "Punting") {
    EmptyMinimums({MinRushAtt, MinRushYds, MinReceptions, MinRecYds, MinPassAtt, MinPassYds, MinInts, MinFumbles,
                   MinPuntRet, MinKickRet, MinTackles, MinSacks, MinDefRating, MinBlocking});
  } else if (report == "Rushing" || report == "Passing") {
    EmptyMinimums({MinInts, MinPunts, MinPuntRet, MinKickRet, MinTackles, MinSacks, MinDefRating, MinBlocking, MinFg});
  } else if (report == "Kick Returns" || report == "Punt Returns") {
    const EncyclopediaMinimum kept = report == "Kick Returns" ? MinKickRet : MinPuntRet;
    for (int m = 0; m < MinimumBoxCount; ++m)
      if (m != kept) S().Minimums[static_cast<std::size_t>(m)].clear();
  }
  SearchOnListTabs();
}

void TeamReportListClick(int index) {
  S().TeamReportIndex = index;
  DisplayEncyclopediaGrid();
}

// Statistic sets are numbered one above the list index, so index 1 selects set 2. No search
// follows.
void ZlistClick(int index) {
  S().ComboSearch = false;
  S().ZlistIndex = index;
  League.CurrentStatSet = index + 1;
}

void SeasonCareerListClick(int index) {
  S().ComboSearch = false;
  S().SeasonCareerIndex = index;
  for (int i = 1; i <= 6; ++i) S().AbbrevText[i].clear();
  S().AbbrevEnabled = true;
  if (index == 0) {
    S().ZlistEnabled = true;
    S().YearBoxesEnabled = true;
    S().DefBlockEnabled = true;
  } else {
    // Careers use list index 1 and no year range. The year texts are emptied as well as disabled,
    // so no earlier year stays behind in a box the user can't edit.
    ZlistClick(1);
    S().FirstYearText.clear();
    S().LastYearText.clear();
    S().YearBoxesEnabled = false;
    S().DefBlockEnabled = false;
  }
}

void SeasonsIncludedListClick(int index) {
  EncyclopediaState& e = Encyclopedia;
  S().ComboSearch = false;
  // A lone "None" is a placeholder, not a season, so choosing it changes neither the years nor the
  // grid.
  if (e.SeasonsIncludedList.size() == 1 && e.SeasonsIncludedList[0] == "None") return;
  if (index < 0 || index >= static_cast<int>(e.SeasonsIncludedList.size())) return;
  e.SeasonsIncludedIndex = index;
  const std::string& line = e.SeasonsIncludedList[static_cast<std::size_t>(index)];
  e.SeasonsIncludedText = line;
  // A line opening with "Seasons" names no single year and empties both boxes. Another line, say
  // 1985, fills both, making first and last year the same.
  if (line.rfind("Seasons", 0) != 0) {
    S().FirstYearText = line;
    S().LastYearText = line;
  } else {
    S().FirstYearText.clear();
    S().LastYearText.clear();
  }
  SearchOnListTabs();
}

void EncyclopediaChoiceClick(int index) {
  EncyclopediaState& e = Encyclopedia;
  S().ComboSearch = false;
  e.SeasonsIncludedText = "Please wait..";
  ProgramSettings.CurrentEncyclopedia = static_cast<uint8_t>(std::clamp(index + 1, 1, EncyclopediaSlots));
  SaveProgramSettings();
  BuildSeasonsIncludedList();
  // Career data built for the previous choice must not be taken for that of the new one.
  e.CareerDataBuilt = 0;
  if (e.EncyclopediaLoading == 0) SearchOnListTabs();
}

void RefreshEncyclopedia() {
  EncyclopediaState& e = Encyclopedia;
  // The match list and its count are emptied together so that they agree when the display call
  // starts.
  e.EncyclopediaMatchRecords.clear();
  e.EncyclopediaMatchCount = 0;
  e.EncyclopediaRefreshRequested = 1;
  DisplayEncyclopediaGrid();
}

void GridDoubleClick(int row, int col) {
  EncyclopediaState& e = Encyclopedia;
  // Career lists, combo searches, the heading row and columns 0 and 1 do not react.
  if (S().SeasonCareerIndex == 1 || S().ComboSearch || col < 2) return;
  if (row < 1 || row >= e.Grid.Rows()) return;
  const std::string name = e.Grid.Text(row, 2);
  const std::string abbrev = e.Grid.Text(row, 3);
  // Older filters go first, so the clicked value is the only one left: the abbreviation for column
  // 3 of the teams tab, otherwise the name.
  ClearFilter();
  if (S().Tab == EncPlayersTab) {
    S().NameText = name;
  } else if (S().Tab == EncTeamsTab) {
    if (col == 3)
      S().AbbrevText[1] = abbrev;
    else
      S().NameText = name;
  }
  e.EncyclopediaMatchRecords.clear();
  e.EncyclopediaMatchCount = 0;
  DisplayEncyclopediaGrid();
}

void CopyEncyclopediaGridToCsv() {
  const GridData& g = Encyclopedia.Grid;
  GridData& out = CsvExport.Grid;
  // A fresh grid drops everything left from an earlier export, including cells outside the new
  // size.
  out = GridData(g.Rows(), g.Cols());
  for (int c = 0; c < g.Cols(); ++c) out.SetColWidth(c, g.ColWidth(c));
  for (int r = 0; r < g.Rows(); ++r)
    for (int c = 0; c < g.Cols(); ++c) out.SetText(r, c, g.Text(r, c));
  Encyclopedia.ReportShown = true;
}

void EncyclopediaOpeningCheckClick(bool ticked) {
  if (ticked) {
    if (ProgramSettings.OpeningScreen != EncyclopediaOpeningScreen) {
      ProgramSettings.OpeningScreen = EncyclopediaOpeningScreen;
      SaveProgramSettings();
    }
  } else if (ProgramSettings.OpeningScreen == EncyclopediaOpeningScreen) {
    ProgramSettings.OpeningScreen = 0;
    SaveProgramSettings();
  }
}

// Empties the typed filters only; tab, report and list choices stay, and the caller must start any
// search.
void ClearFilter() {
  S().NameText.clear();
  for (int i = 1; i <= 6; ++i) S().AbbrevText[i].clear();
  S().PoText.clear();
  S().PdText.clear();
  S().PsText.clear();
  S().FirstYearText.clear();
  S().LastYearText.clear();
  for (std::string& m : S().Minimums) m.clear();
}

void MaxRecordListClick(int index) {
  ProgramSettings.EncyclopediaMaxRecord = static_cast<uint8_t>(std::clamp(index + 1, 1, 20));
  SaveProgramSettings();
}

bool RebuildCareerEncyclopedia() {
  const std::string name = CurrentEncyclopediaName();
  // Any answer but Yes leaves before anything has changed.
  if (ShowMessage("Rebuild " + name + "-Career?", "Rebuild Zadizo Darodozadiva?", MsgButtons::YesNo,
                  MsgIcon::Question) != MsgAnswer::Yes)
    return false;
  BuildCareerEnc();
  Encyclopedia.MatchesLabelVisible = false;
  ShowMessage("Rebuild Complete!", "Rebuild Complete!");
  return true;
}

}  // namespace gv
