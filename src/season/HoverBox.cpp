/*
 * Turns the schedule game under the pointer into captions, colours and logo paths in the window's
 * control model. HoverOverGameBox stores the game number in Season.HoverGame and MouseBoxDisplay
 * reads it back, so a view button can refill the box without a new hover. Season.HoverSide and
 * Season.HoverTeam carry the arguments of DisplayMouseImage and must be set before it runs. Both
 * views write into the same run of GameBoxStatLabel controls, which is why MouseBoxDisplay resets
 * those labels before filling either view.
 */
#include "season/HoverBox.h"

#include <cmath>
#include <string>

#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/Schedule.h"
#include "league/WindowLook.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Texts.h"
#include "season/AutoplayLayout.h"
#include "season/SeasonState.h"

namespace gv {

namespace {

constexpr int32_t White = 0xFFFFFF;
constexpr int32_t Black = 0;
constexpr int AlignLeft = 0, AlignCentre = 2;
constexpr int64_t SmallestHoverLogo = 50;
// Counts the extension too: "abc.jpg" has 7 characters and passes, "ab.jpg" has 6 and is refused.
constexpr std::size_t ShortestHoverLogoName = 7;

FormControl& Box() { return AutoplaySked.Controls.At("MouseBox"); }
FormControl& Control(const char* name, int index = 0) { return AutoplaySked.Controls.At(name, index); }
FormControl& StatLabel(int k) { return Control("GameBoxStatLabel", k); }

bool TeamNumber(int t) { return t >= 1 && t <= MaxTeamNumber; }

// Ties appear only when there are some: 9, 4, 0 gives "9-4" and 9, 4, 1 gives "9-4-1".
std::string RecordText(int wins, int losses, int ties) {
  std::string text = std::to_string(wins) + "-" + std::to_string(losses);
  if (ties != 0) text += "-" + std::to_string(ties);
  return text;
}

// `side` is 1 for the visitor and 2 for the home team, and also indexes the game's record arrays.
// A team number outside 1 to MaxTeamNumber is not used as an index: the name stays empty while
// points and record are still written.
void FillSide(const ScheduleGame& game, int side, int points) {
  const int team = side == 1 ? game.VisitorTeam : game.HomeTeam;
  FormControl& name = Control(side == 1 ? "MouseVisitorLabel" : "MouseHomeLabel");
  FormControl& record = Control(side == 1 ? "MouseVisitorRecord" : "MouseHomeRecord");
  const std::string teamName = TeamNumber(team) ? Trim(LeagueTables.TeamNameList[team]) : std::string();
  name.Caption = teamName + " " + Str(static_cast<long long>(points));
  if (TeamNumber(team)) {
    name.BackColor = League.TeamMiscRecords[team].HomeBackColor;
    name.ForeColor = League.TeamMiscRecords[team].HomeTextColor;
  }
  record.Caption = RecordText(game.WinsBefore[side], game.LossesBefore[side], game.TiesBefore[side]);
}

void Heading(FormControl& label, const std::string& text, bool bold) {
  label.Caption = text;
  label.FontBold = bold;
  label.Alignment = AlignCentre;
  label.ForeColor = White;
  label.BackColor = Black;
  // Label 2 serves as the measure because neither view makes it a heading, so it still has the
  // full width MouseBoxDisplay gave it.
  label.Width = 0.15 * StatLabel(2).Width;
  label.Visible = true;
}

void Line(FormControl& label, const std::string& text) {
  label.Caption = text;
  label.Alignment = AlignLeft;
  label.ForeColor = Black;
  label.BackColor = White;
  label.Visible = true;
}

void FillStatisticsView(const ScheduleGameDetail& detail) {
  struct Topic {
    const char* heading;
    int firstLine;  // the topic's first stored line, from 1; the second follows it
  };
  static constexpr Topic Topics[] = {{" Passing ", 5},   {" Rushing ", 1}, {" Receiving ", 3},
                                     {" Defense ", 7},   {" Injuries ", 9}, {" Misc ", 11}};
  // Each topic takes three labels, so the headings fall on labels 1, 4, 7, 10, 13 and 16.
  int label = 1;
  for (const Topic& t : Topics) {
    Heading(StatLabel(label), t.heading, false);
    // LeaderLines counts from 0 while firstLine counts from 1: Passing, with 5, reads elements 4
    // and 5.
    Line(StatLabel(label + 1), detail.LeaderLines[t.firstLine - 1]);
    Line(StatLabel(label + 2), detail.LeaderLines[t.firstLine]);
    label += 3;
  }
}

void FillScoringView(const ScheduleGameDetail& detail) {
  // The cap keeps the last play on label 21, since label 1 holds the heading. A count of 0 leaves
  // the heading alone.
  const int n = std::min<int>(detail.ScoringLineCount, HoverScoringLinesShown);
  Heading(StatLabel(1), " Scoring Plays ", true);
  // ScoringLines is read from element 1, unlike LeaderLines.
  for (int k = 1; k <= n; ++k) Line(StatLabel(k + 1), " " + detail.ScoringLines[k]);
}

void ColourViewButtons() {
  FormControl& stats = Control("MouseBoxStats");
  FormControl& scoring = Control("MouseBoxScoring");
  // Any mode other than 1 counts as statistics, the same test MouseBoxDisplay uses to pick the
  // view.
  FormControl& chosen = ProgramSettings.HoverBoxMode == 1 ? scoring : stats;
  FormControl& other = ProgramSettings.HoverBoxMode == 1 ? stats : scoring;
  chosen.ForeColor = White;
  chosen.BackColor = Black;
  other.ForeColor = Black;
  other.BackColor = White;
}

void ChooseView(uint8_t mode) {
  // Set first, because the save, the button colours and the refill below all depend on the new
  // mode.
  ProgramSettings.HoverBoxMode = mode;
  AutoplaySked.GameBoxPage = mode;
  SaveProgramSettings();
  ColourViewButtons();
  MouseBoxDisplay();
}

// A bare file name of the accepted picture kinds.
bool HoverLogoName(const std::string& file) {
  if (file.size() < ShortestHoverLogoName) return false;
  // The name is appended to the logo folder's path, so separators, a drive colon and ".." are
  // refused to keep the result inside that folder.
  if (file.find_first_of("\\/:") != std::string::npos || file.find("..") != std::string::npos) return false;
  const std::string upper = UCase(file);
  // ".WMF" pictures cannot be drawn here: such a logo stays hidden.
  return EndsWith(upper, ".JPG") || EndsWith(upper, ".BMP") || EndsWith(upper, ".GIF") || EndsWith(upper, ".JPEG");
}

}  // namespace

std::pair<int, int> HoverBoxScores(const std::string& scoreText) {
  const std::string score = Trim(scoreText);
  // The search starts at the second character so that a leading minus is not taken for the
  // separator: "-3-10" splits into "-3" and "10" and gives 3 and 10. Without a separator the whole
  // text is the first side's score and the second is 0.
  const auto dash = score.find('-', score.empty() ? 0 : 1);
  if (dash == std::string::npos) return {static_cast<int>(std::fabs(Val(score))), 0};
  return {static_cast<int>(std::fabs(Val(score.substr(0, dash)))),
          static_cast<int>(std::fabs(Val(score.substr(dash + 1))))};
}

void MouseBoxDisplay() {
  if (LeagueRules.TenMinuteTicker == "Y") {
    HideMouseBox();
    return;
  }
  const long index = Season.HoverGame;
  // A number outside the schedule leaves the box as it was, shown or hidden.
  if (index < 1 || index > MaxScheduleGames) return;
  const ScheduleGame& game = Schedule.ScheduleGames[index];
  const auto [visitorPoints, homePoints] = HoverBoxScores(game.FinalScore);
  FillSide(game, 1, visitorPoints);
  FillSide(game, 2, homePoints);
  for (int side = 1; side <= 2; ++side) {
    Season.HoverSide = side;
    Season.HoverTeam = side == 1 ? game.VisitorTeam : game.HomeTeam;
    DisplayMouseImage();
  }
  const double width = Box().Width - 100 * WindowLook.LayoutScaleX;
  // The views use different numbers of labels, so leftovers must go. Width matters too: label 4 is
  // a narrow heading in the statistics view but holds the third play in the scoring view, and Line
  // does not set a width.
  for (int k = 1; k <= GameBoxStatLines; ++k) {
    FormControl& label = StatLabel(k);
    label.FontBold = false;
    label.Caption.clear();
    label.Visible = false;
    label.Alignment = AlignLeft;
    label.ForeColor = Black;
    label.BackColor = White;
    label.Width = width;
  }
  const ScheduleGameDetail& detail = Schedule.ScheduleGameDetails[index];
  // The detail lines are read only when the record carries its marker; otherwise the labels stay
  // blank and hidden.
  if (detail.Marker == ScheduleGameDetail::InitialisedMarker) {
    if (ProgramSettings.HoverBoxMode == 1) FillScoringView(detail);
    else FillStatisticsView(detail);
  }
  Box().Visible = true;
}

void DisplayMouseImage() {
  FormControl& image = Control("MouseImage", Season.HoverSide);
  // Hidden and emptied before any check, so that each early return below leaves no logo from the
  // previous game.
  image.Visible = false;
  image.Picture.clear();
  const int team = Season.HoverTeam;
  if (!TeamNumber(team)) return;
  const std::string file = Trim(League.TeamMiscRecords[team].LogoImageFile);
  if (!HoverLogoName(file)) return;
  const std::string path = Folders.TeamLogoFolder + file;
  // A folder bearing a picture's name is refused as well, and so is a file of 49 bytes or less.
  if (!FileExists(path) || FolderExists(path) || FileLength(path) < SmallestHoverLogo) return;
  image.Picture = path;
  image.Visible = true;
}

void HoverOverGameBox(int box) {
  if (box < 0 || box > LastGamePanel) return;
  const FormControl* autoPlay = AutoplaySked.Controls.Find("GameAutoCommand", box);
  // An "Auto" button that does not exist is treated like a hidden one, and the box may open.
  if (autoPlay != nullptr && autoPlay->Visible) return;
  // Boxes count from 0 and grid rows from 1, so box 0 shows row 1. The size check covers a grid
  // shorter than the window's boxes.
  const std::size_t row = static_cast<std::size_t>(box) + 1;
  if (row >= Schedule.WeekGridGames.size()) return;
  Season.HoverGame = Schedule.WeekGridGames[row];
  MouseBoxDisplay();
}

void HideMouseBox() { Box().Visible = false; }

void MouseBoxStatsClick() { ChooseView(0); }
void MouseBoxScoringClick() { ChooseView(1); }

void AutoplayFormMouseMove(double x, double y) {
  const FormControl* tab = AutoplaySked.Controls.Find("StandTab");
  const FormControl* outside = AutoplaySked.Controls.Find("AutoplayOutsidePicture");
  if (tab == nullptr || outside == nullptr) return;
  // The comparisons are strict, so a point exactly on an edge keeps the box. With Left 100 and
  // Width 500, x = 600 keeps it and 601 hides it.
  if (x < tab->Left || x > tab->Left + tab->Width || y > tab->Top + tab->Height || y < outside->Top) HideMouseBox();
}

void AutoplayInsidePictureMouseMove(double x) {
  const FormControl* outside = AutoplaySked.Controls.Find("AutoplayOutsidePicture");
  const FormControl* bar = AutoplaySked.Controls.Find("AutoPlayScroll");
  if (outside == nullptr || bar == nullptr) return;
  // With an outer width of 5000 and a bar of 250, the strip begins just past 4750.
  if (x > outside->Width - bar->Width) HideMouseBox();
}

}  // namespace gv
