// The classic leaders window's behaviour without the window: its layout in twips, the tab
// display's texts and colours, the activation and the events. The Qt window applies it.
#include <algorithm>

#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/ProgramSettings.h"
#include "league/WindowLook.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "reports/ReportDispatch.h"
#include "platform/ReportText.h"
#include "reports/leaders/ClassicLeaders.h"
#include "season/Standings.h"

namespace gv {

// Layout functions write only its size, scales and label places; DisplayLeadersByTab writes only
// texts, colours, visibility and the display count. Either side can therefore run again without
// disturbing the other.
LeaderWindowView LeaderView;

namespace {

ClassicLeadersState& L() { return ClassicLeaders; }

// The window's design, in twips.
constexpr double DesignWidth = 15435;
constexpr double DesignHeight = 10420;
// The design places of the labels the load step copies.
constexpr TwipRect MainLabelDesign{120, 120, 6900, 200};
constexpr TwipRect SecLabelDesign{7200, 120, 3500, 200};

constexpr int32_t White = 0xFFFFFF;
constexpr int32_t Black = 0x000000;

// Stores the value and reports whether it differed, so ActivateLeaderWindow runs a click handler
// only for a selection that really changed.
bool Select(int& index, int value) {
  if (index == value) return false;
  index = value;
  return true;
}

// Each of the four numbers is scaled and rounded on its own: at scale 0.5 both ways, {7200, 120,
// 3500, 200} becomes {3600, 60, 1750, 100}.
TwipRect Scaled(const TwipRect& r, double sx, double sy) {
  return {static_cast<int>(RoundEven(r.Left * sx)), static_cast<int>(RoundEven(r.Top * sy)),
          static_cast<int>(RoundEven(r.Width * sx)), static_cast<int>(RoundEven(r.Height * sy))};
}

// The team code of a label's line matched against the highlight: the colours of the last
// team whose abbreviation is that code, or white and black.
void Highlight(const std::string& code, int32_t& back, int32_t& fore) {
  // Set before any test, so every early return and a code without a matching team leave plain
  // colours behind.
  back = White;
  fore = Black;
  const std::string wanted = UCase(Trim(L().HighlightText));
  // An empty highlight must stop here, or a line with a blank team code would match it.
  if (wanted.empty() || UCase(Trim(code)) != wanted) return;
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    if (UCase(Trim(L().PlayerTeamAbbreviations[t])) != wanted) continue;
    back = L().LeaderTeamBackColor[t];
    fore = L().LeaderTeamTextColor[t];
  }
}

// Checks 0 to 11 move up by one into settings 1 to 12, while checks 12 and 13 go to the two report
// options. This only changes the settings in memory; each caller follows it with
// SaveProgramSettings.
void StoreChecksAndTab() {
  const ClassicLeadersState& s = L();
  for (int c = 0; c < 12; ++c) ProgramSettings.LeaderCategoryChecks[c + 1] = static_cast<uint8_t>(s.CategoryChecks[static_cast<std::size_t>(c)]);
  ProgramSettings.LeaderReportOptions[1] = static_cast<uint8_t>(s.CategoryChecks[12]);
  ProgramSettings.LeaderReportOptions[2] = static_cast<uint8_t>(s.CategoryChecks[13]);
  ProgramSettings.LeaderReportOption3 = static_cast<uint8_t>(s.LeaderTab);
}

// "None" when asked, the multiples of `step` up to `last`, then "All".
std::vector<std::string> Counts(int step, int last, bool none) {
  std::vector<std::string> items;
  if (none) items.emplace_back("None");
  for (int n = step; n <= last; n += step) items.push_back(std::to_string(n));
  items.emplace_back("All");
  return items;
}

}  // namespace

// Ten numbers and "All" make indexes 0 to 10. The secondary list gains "None" in front (0 to 11)
// and the view list runs to 100 (0 to 20). The limits in ActivateLeaderWindow match these lengths,
// so both must change together.
std::vector<std::string> LeaderPrimaryListItems() { return Counts(5, 50, false); }
std::vector<std::string> LeaderSecondaryListItems() { return Counts(5, 50, true); }
std::vector<std::string> LeaderViewPrimaryListItems() { return Counts(5, 100, false); }

void LayOutLeaderWindow(double screenWidth, double screenAspectRatio) {
  LeaderWindowView& v = LeaderView;
  const double ratio = DesignWidth / DesignHeight;
  // Takes 95% of the screen width, or less on a screen wider than the design so the height still
  // fits. An aspect of 1.6 gives 1.481 / 1.6 * 0.95, about 0.88; an aspect of 1.33 would give more
  // than 0.95 and is capped. A zero or negative aspect skips the division.
  const double factor = screenAspectRatio > 0 ? std::min(0.95, ratio / screenAspectRatio * 0.95) : 0.95;
  v.Width = screenWidth * factor;
  v.Height = v.Width / 1.48;
  v.ScaleY = v.Height / DesignHeight;
  v.ScaleX = v.Width / DesignWidth;
  WindowLook.LayoutScaleX = v.ScaleX;
  WindowLook.LayoutScaleY = v.ScaleY;
  // Secondary labels: a column of seven blocks, each a head and five lines, and a second
  // column beside it row by row.
  v.SecLabel[0] = Scaled(SecLabelDesign, v.ScaleX, v.ScaleY);
  // Heads fall on 0, 6, 12 and so on to 36. Each label starts at the bottom of the one before, so
  // the order matters. The gaps of 35 and 100 are added after scaling and stay the same at every
  // window size, which puts heads six label heights plus 135 apart.
  for (int i = 1; i <= 41; ++i) {
    const TwipRect& before = v.SecLabel[static_cast<std::size_t>(i - 1)];
    TwipRect r = before;
    r.Top = before.Top + before.Height;
    if ((i - 1) % 6 == 0) r.Top += 35;       // the first line under a head
    else if (i % 6 == 0) r.Top += 100;        // the next head
    v.SecLabel[static_cast<std::size_t>(i)] = r;
  }
  const TwipRect& first = v.SecLabel[0];
  v.SecLabel[42] = {first.Left + first.Width + 200, first.Top, first.Width, first.Height};
  // Left and width carry over from label 42, while top and height come from the label 42 places
  // earlier: label 43 lines up with label 1. The first column must be complete by now.
  for (int i = 43; i < SecLabelCount; ++i) {
    TwipRect r = v.SecLabel[static_cast<std::size_t>(i - 1)];
    r.Top = v.SecLabel[static_cast<std::size_t>(i - 42)].Top;
    r.Height = v.SecLabel[static_cast<std::size_t>(i - 42)].Height;
    v.SecLabel[static_cast<std::size_t>(i)] = r;
  }
  // Main labels: the header and 35 rows directly under one another.
  v.MainLeaderLabel[0] = Scaled(MainLabelDesign, v.ScaleX, v.ScaleY);
  for (int i = 1; i < MainLeaderLabelCount; ++i) {
    TwipRect r = v.MainLeaderLabel[static_cast<std::size_t>(i - 1)];
    r.Top += r.Height;
    v.MainLeaderLabel[static_cast<std::size_t>(i)] = r;
  }
}

// Needs LayOutLeaderWindow first, for the header's place and the rows' left and width. Rows are
// restacked from the top because each uses its predecessor's new bottom. An extra 80 precedes rows
// 1, 6, 11 and so on: with a header at 120, 200 high, and rowHeight 200, row 1 is at 400, row 5 at
// 1200 and row 6 at 1480. Tops are recomputed, not shifted, so repeating the call changes nothing.
void StackMainLeaderRows(int rowHeight) {
  LeaderWindowView& v = LeaderView;
  for (int i = 1; i < MainLeaderLabelCount; ++i) {
    TwipRect& r = v.MainLeaderLabel[static_cast<std::size_t>(i)];
    const TwipRect& before = v.MainLeaderLabel[static_cast<std::size_t>(i - 1)];
    r.Height = rowHeight;
    r.Top = before.Top + before.Height + ((i - 1) % 5 == 0 ? 80 : 0);
  }
}

void DisplayLeadersByTab() {
  ClassicLeadersState& s = L();
  LeaderWindowView& v = LeaderView;
  // While ActivateLeaderWindow restores the selections, the click handlers it runs also end up
  // here; this keeps them from drawing and from counting a display.
  if (s.FillingLeaderControls == 1) return;
  v.Displays += 1;
  // Only the local copy is limited, so the cast yields a valid category while the stored tab stays
  // as it was.
  const int tab = std::clamp(s.LeaderTab, 0, ClassicLeaderCategoryCount - 1);
  const auto category = static_cast<LeaderCategory>(tab);
  RunCategoryOption(category);
  // The header row.
  const bool narrow = category == LeaderCategory::Passing || category == LeaderCategory::Interceptions ||
                      category == LeaderCategory::Kicking || category == LeaderCategory::Punting ||
                      category == LeaderCategory::Scoring;
  v.MainText[0] = "     " + PadField(s.Label3, narrow ? 15 : 16) + s.Label4 + " ";
  v.MainBack[0] = Black;
  v.MainFore[0] = White;
  // The main rows.
  for (int i = 1; i < MainLeaderLabelCount; ++i) {
    const auto k = static_cast<std::size_t>(i);
    // Row 0 is the header, so row i shows entry i - 1. Rows past the end of the list are blanked
    // to remove text from an earlier tab, and entries beyond the last row are not shown.
    if (i <= static_cast<int>(s.List1.size())) {
      v.MainText[k] = s.List1[k - 1] + " ";
      // The team code is read by position, three characters from column 17, so a change to the row
      // format of List1 must be matched here.
      Highlight(Mid(s.List1[k - 1], 17, 3), v.MainBack[k], v.MainFore[k]);
    } else {
      v.MainText[k].clear();
      v.MainBack[k] = White;
      v.MainFore[k] = Black;
    }
  }
  // The secondary blocks.
  for (int i = 0; i < SecLabelCount; ++i) {
    // Every label is hidden first, since the new tab may fill fewer blocks than the last one did.
    const auto k = static_cast<std::size_t>(i);
    v.SecText[k].clear();
    v.SecVisible[k] = false;
    v.SecHeading[k] = false;
    v.SecBack[k] = i == 0 ? Black : White;
    v.SecFore[k] = i == 0 ? White : Black;
  }
  // Returning after the reset leaves this tab with no secondary blocks at all.
  if (category == LeaderCategory::Scoring) return;
  // Passing starts at the second column and leaves the first one hidden, which gives it seven
  // blocks; the other tabs can use fourteen.
  int label = category == LeaderCategory::Passing ? 42 : 0;
  // A copy keeps the names and the loop's end fixed even if RunListBuilder changes List3.
  const std::vector<std::string> names = s.List3;
  // The last head that fits is label 78, with its lines on 79 to 83; further names are dropped.
  for (std::size_t n = 0; n < names.size() && label < 83; ++n) {
    const auto head = static_cast<std::size_t>(label);
    v.SecText[head] = " " + names[n];
    v.SecVisible[head] = true;
    v.SecHeading[head] = true;
    v.SecBack[head] = Black;
    v.SecFore[head] = White;
    // The index has to be set before RunListBuilder, whose result is then read from List2 for this
    // name.
    s.List3Index = static_cast<int>(n);
    RunListBuilder(category);
    for (int line = 0; line < 5; ++line) {
      const auto k = static_cast<std::size_t>(label + 1 + line);
      if (line < static_cast<int>(s.List2.size())) {
        // Trimming comes first because the team code is taken from position 14 of the trimmed
        // text; the leading space is added for display only.
        const std::string text = Trim(s.List2[static_cast<std::size_t>(line)]);
        v.SecText[k] = " " + text;
        v.SecVisible[k] = true;
        Highlight(Mid(text, 14, 3), v.SecBack[k], v.SecFore[k]);
      }
    }
    label += 6;
  }
}

// The tab is kept in the window state only; it reaches the settings at the next StoreChecksAndTab.
void LeaderTabClick(int tab) {
  BusyPointerScope busy;
  L().LeaderTab = tab;
  DisplayLeadersByTab();
}

void LeaderZlistClick(int index) {
  L().LeaderZlistIndex = index;
  ProgramSettings.LeaderStatKind = static_cast<uint8_t>(index);
  SaveProgramSettings();
  // The list counts from 0 and the stat sets from 1, so index 0 selects set 1. It must be set
  // before LoadLeaders runs.
  League.CurrentStatSet = index + 1;
  LoadLeaders();
  DisplayLeadersByTab();
}

void ConferenceListClick(int index) {
  L().ConferenceListIndex = index;
  ProgramSettings.LeaderConference = static_cast<uint8_t>(index);
  SaveProgramSettings();
  // Picking from this list discards the earlier division selection before the leaders are loaded
  // again.
  L().ReportDivisionSelected.Fill(0);
  LoadLeaders();
  DisplayLeaders();
  DisplayLeadersByTab();
}

// Unlike the conference choice, this one is not saved at once; it waits in ProgramSettings for the
// next save, at the latest when ExitLeaderWindow runs.
void ViewPrimaryListClick(int index) {
  L().ViewPrimaryListIndex = index;
  ProgramSettings.LeaderViewPrimary = static_cast<uint8_t>(index);
  LoadLeaders();
  DisplayLeaders();
  DisplayLeadersByTab();
}

void ViewSecondaryListClick(int index) {
  L().ViewSecondaryListIndex = index;
  ProgramSettings.LeaderViewSecondary = static_cast<uint8_t>(index);
  LoadLeaders();
  DisplayLeaders();
  DisplayLeadersByTab();
}

// Only records the choice, with no reload and no redraw.
void PrimaryListClick(int index) {
  L().PrimaryListIndex = index;
  ProgramSettings.LeaderPrimaryList = static_cast<uint8_t>(index);
}

void SecondaryListClick(int index) {
  L().SecondaryListIndex = index;
  ProgramSettings.LeaderSecondaryList = static_cast<uint8_t>(index);
}

void HighlightListClick(int index) {
  const auto& items = L().HighlightList;
  // An index outside the list, such as -1 for no selection, leaves the highlight unchanged.
  if (index < 0 || index >= static_cast<int>(items.size())) return;
  L().HighlightText = items[static_cast<std::size_t>(index)];
  HighlightTextChange(L().HighlightText);
  DisplayLeadersByTab();
}

// Does not redraw; HighlightListClick does that itself. The setting is padded to three characters,
// and ActivateLeaderWindow trims it again.
void HighlightTextChange(const std::string& text) {
  L().HighlightText = text;
  ProgramSettings.LeaderHighlightText = PadField(Trim(text), 3);
}

void ActivateLeaderWindow() {
  ClassicLeadersState& s = L();
  s.FillingLeaderControls = 1;
  // Coming back from a report keeps the lists, selections and loaded leaders as they were. The
  // filling flag has to be cleared on this path too, or DisplayLeadersByTab would stay blocked.
  if (s.ReturningFromLeaderReport == 1) {
    s.ReturningFromLeaderReport = 0;
    s.FillingLeaderControls = 0;
    return;
  }
  s.HighlightText = Trim(ProgramSettings.LeaderHighlightText);
  s.ConferenceListItems = {"All Teams", "Conference 1", "Conference 2"};
  for (int d = 1; d <= LeaderDivisionCount; ++d)
    s.ConferenceListItems.push_back("Division:" + DivisionChoiceName(d));
  // Saved values above the limit are cut down to it, so a stored 25 selects 20. The handlers run
  // with the filling flag still set.
  if (Select(s.ConferenceListIndex, std::min<int>(ProgramSettings.LeaderConference, 20)))
    ConferenceListClick(s.ConferenceListIndex);
  if (Select(s.PrimaryListIndex, std::min<int>(ProgramSettings.LeaderPrimaryList, 10))) PrimaryListClick(s.PrimaryListIndex);
  if (Select(s.SecondaryListIndex, std::min<int>(ProgramSettings.LeaderSecondaryList, 11)))
    SecondaryListClick(s.SecondaryListIndex);
  if (Select(s.ViewPrimaryListIndex, std::min<int>(ProgramSettings.LeaderViewPrimary, 20)))
    ViewPrimaryListClick(s.ViewPrimaryListIndex);
  if (Select(s.ViewSecondaryListIndex, std::min<int>(ProgramSettings.LeaderViewSecondary, 11)))
    ViewSecondaryListClick(s.ViewSecondaryListIndex);
  // Has to come before the LeaderZlistClick below, whose display would otherwise return without
  // drawing.
  s.FillingLeaderControls = 0;
  // The Real/Replay list is filled afresh, so its selection always counts as a choice: the
  // leaders are loaded and shown once, here at the end.
  s.LeaderZlistIndex = -1;
  LeaderZlistClick(std::min<int>(ProgramSettings.LeaderStatKind, 1));
}

// Fills the whole array, so the two report options in checks 12 and 13 are switched on along with
// the categories; ClearLeaderCategories switches them off likewise.
void SelectAllLeaderCategories() {
  L().CategoryChecks.fill(1);
  StoreChecksAndTab();
  SaveProgramSettings();
}

void ClearLeaderCategories() {
  L().CategoryChecks.fill(0);
  StoreChecksAndTab();
  SaveProgramSettings();
}

void RefreshLeaderChoices() {
  StoreChecksAndTab();
  SaveProgramSettings();
  DisplayLeaders();
}

void BuildViewLeaderReport() {
  StoreChecksAndTab();
  SaveProgramSettings();
  {
    // The inner block ends the busy pointer's scope before the report is started.
    BusyPointerScope busy;
    DisplayLeaders();
    ViewCommandRoutine();
  }
  // Set before the report starts, so the window's next activation takes the short path and does
  // not refill its lists.
  L().ReturningFromLeaderReport = 1;
  Report.ReportKind = "LEADERS";
  StatReportXXX();
}

void ExitLeaderWindow() {
  // The choices are stored and saved before the loaded data is dropped.
  StoreChecksAndTab();
  SaveProgramSettings();
  ClassicLeadersState& s = L();
  s.List1.clear();
  s.List2.clear();
  for (auto& list : s.CandidateOrder) list.clear();
  s.PlayerListCount = 0;
  // Each table shrinks to a single default element instead of none, so index 0 stays valid while
  // the player count is zero.
  s.LeaderPlayers.assign(1, PlayerIdentity{});
  s.LeaderStats.assign(1, PlayerSeasonStats{});
  s.LeaderPlayerExtraStats.assign(1, PlayerExtraStats{});
  s.LeaderPlayerTraits.assign(1, PlayerTraits{});
  s.LeaderNames.assign(1, std::string());
}

}  // namespace gv
