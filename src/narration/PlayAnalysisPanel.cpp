/*
 * Builds what the analysis panel shows for a play: the odds grid, the defensive impact grid, the
 * call and note labels, the player photos, the narration header and the film line. Per-play
 * figures are read from arrays at the index given by Shown(), while formations and calls come
 * mostly from the live Game values. PreparePlayAnalysisPanel sizes the main grid and
 * FillPlayAnalysisPanel then writes the rows for the play's kind. ShowPlayCallLabels should run
 * before the fill, because the note labels copy the colours it gives labels 1 and 2. Some calls
 * also change Game: a touchdown chance, a play's kind and the fake-punt watch.
 */
#include "narration/PlayAnalysisPanel.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/GameState.h"
#include "engine/specialteams/PuntState.h"
#include "session/GameFormModel.h"
#include "session/GameWindowState.h"
#include "league/DataTree.h"
#include "league/Formations.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "narration/NarrationDisplay.h"
#include "narration/NarrationHelpers.h"
#include "narration/PlayPresentation.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Texts.h"

namespace gv {

// Codes are compared with literals of known length: a length check first, no strlen.
using namespace std::string_view_literals;

PlayAnalysisPanelState PlayAnalysisPanel;

namespace {

bool Reviewing() { return Game.ReviewingPastPlay == "Y"sv; }
bool ValidSide(int side) { return side == 1 || side == 2; }

// The shown play, as an index of the per-play values.
int Shown() { return std::clamp(PlayPresentation.ShownPlayNumber, 1, MaxGamePlays); }

// Falls back to side 1, so that the callers' 3 - offense also stays a valid side.
int OffenseSideOfShown() {
  const int side = Game.PlayOffenseSide[Shown()];
  return ValidSide(side) ? side : 1;
}

// Null for a bad side or a team number outside the table; callers test for it before using
// colours.
const TeamMisc* MiscOf(int side) {
  if (!ValidSide(side)) return nullptr;
  const int team = League.SlotTeamNumber[side];
  return team >= 1 && team <= MaxTeamNumber ? &League.TeamMiscRecords[team] : nullptr;
}

int32_t RoadTextColor(int side) {
  const TeamMisc* misc = MiscOf(side);
  return misc == nullptr ? 0 : static_cast<int32_t>(misc->RoadTextColor);
}

// The range check allows callers to pass a slot of 0, meaning no player, and get an empty name.
std::string LastName(int side, int slot) {
  if (!ValidSide(side) || slot < 1 || slot > RosterSize) return "";
  return League.PlayerLastNames[side][slot];
}

// A formation's name; formations 1 and 2 show the team's game-plan choice when it has one.
std::string FormationName(int side, int formation, bool offense) {
  int f = formation;
  const int team = ValidSide(side) ? League.SlotTeamNumber[side] : 0;
  if ((f == 1 || f == 2) && team >= 1 && team <= MaxTeamNumber) {
    const TeamGamePlan& plan = League.GamePlans[team];
    // Formations 1 and 2 are looked up in the team's plan: if choice 1 of the plan is 7, formation
    // 1 shows the name of formation 7. A choice outside the table leaves the number as it was.
    const int choice = offense ? plan.OffenseFormationChoices[f] : plan.DefenseFormationChoices[f];
    if (choice >= 1 && choice <= FormationTableCount) f = choice;
  }
  // Index 0 is accepted here; anything else outside the table gives an empty name.
  if (f < 0 || f > FormationTableCount) return "";
  return offense ? Formations.OffenseFormationNames[f] : Formations.DefenseFormationNames[f];
}

std::string DefenseFormationName() { return FormationName(Game.DefenseSide, Game.DefenseFormation, false); }

// The coverage piece of the header: the target's depth word, "/C" for a custom coverage and
// the coverage letter.
std::string CoverageCaption() {
  std::string t;
  // On a pass the ball carrier's slot names the target. Only slots 1 to 6 add a depth word here,
  // while DepthCode accepts up to 11.
  const int target = Game.BallCarrierSlot;
  if (target >= 1 && target <= 6) {
    const std::string& depth = Game.ReceiverCoverageDepth[target];
    // Words of four letters or fewer are left out. Depth SHORT with custom coverage and a type
    // starting with M gives "Short/C-M".
    if (depth.size() > 4) t += UCase(Left(depth, 1)) + LCase(Mid(depth, 2));
  }
  if (Game.CoverageDepth == "CUSTOM"sv) t += "/C";
  return t + "-" + UCase(Left(Game.CoverageType, 1));
}

// The header's text built from the defence's call.
std::string CallCaption() {
  std::string t = " " + DefenseFormationName();
  const std::string& call = Game.OffensePlayCall;
  // These calls have no coverage worth naming, so the caption ends after the formation.
  if (call == "NO-PLAY"sv || call == "QBKNEEL"sv || call == "SPIKE"sv) return t;
  // Works on a copy, so showing KEY, DOUBLE or TIME-DEFENSE as BASIC does not alter the call
  // itself.
  std::string defense = Game.DefensiveCall;
  if (defense == "KEY"sv || defense == "DOUBLE"sv || defense == "TIME-DEFENSE"sv) defense = "BASIC";
  t += "  '" + defense + "' " + CoverageCaption();
  if (Game.RunSupport == "IN"sv) t += "/In";
  if (Game.RunSupport == "OUT"sv) t += "/Out";
  if (Game.KeyedRunner > 0) t += " Key:" + LastName(Game.OffenseSide, Game.KeyedRunner);
  for (int i = 1; i <= 5; ++i)
    if (Game.DoubledReceivers[i] > 0) t += " Dbl:" + LastName(Game.OffenseSide, Game.DoubledReceivers[i]);
  // One blitzer is written without a blank in front, more with the count's own blank.
  if (Game.BlitzerCount == 1) t += "1 Bz";
  else if (Game.BlitzerCount > 1) t += " " + Str(static_cast<long long>(Game.BlitzerCount)) + " Bz";
  return t;
}

// Every result is three characters wide, blanks included, so the coverage type that follows takes
// the same space before it.
std::string DepthCode() {
  const int target = Game.BallCarrierSlot;
  const std::string depth = target >= 1 && target <= 11 ? Game.ReceiverCoverageDepth[target] : "";
  if (depth == "TIGHT"sv) return " t-";
  if (depth == "SHORT"sv) return " s-";
  if (depth == "DEEP"sv) return " d-";
  if (depth == "LOOSE"sv) return " l-";
  return "   ";
}

std::string KeyedShortName() {
  const int side = Game.OffenseSide;
  const int slot = Game.KeyedRunner;
  if (!ValidSide(side) || slot < 1 || slot > RosterSize) return "";
  return RTrim(League.SlotPlayerIds[side][slot].ShortName);
}

// The film line of a run or pass, added to `f`: formation, call, blitzers, keys and doubles
// (after the key of a basic call), coverage.
void AddFilmScrimmageLine(std::string& f) {
  // A RUN call from a formation named 4-3 with two blitzers and a keyed Smith at tight depth reads
  // "4-3 'RUN' Bz2-Smith t-" and then the coverage type in lower case.
  f += DefenseFormationName();
  f += " '";
  f += Game.DefensiveCall.view();
  f += '\'';
  if (Game.BlitzerCount > 0) {
    f += " Bz";
    f += std::to_string(Game.BlitzerCount);
  }
  // A key follows a RUN call after a bare dash and a BASIC call after " Key-". With other calls it
  // is not written.
  const GameCode& call = Game.DefensiveCall;
  if (call == "RUN"sv && Game.KeyedRunner > 0) {
    f += '-';
    f += KeyedShortName();
  } else if (call == "BASIC"sv && Game.KeyedRunner > 0) {
    f += " Key-";
    f += KeyedShortName();
  }
  if (call == "PASS"sv || call == "BASIC"sv) {
    // The first doubled receiver opens the list and the others follow a slash, as in "
    // Dbl-Jones/Brown". Empty entries may lie between them.
    bool first = true;
    for (int i = 1; i <= 5; ++i) {
      if (Game.DoubledReceivers[i] <= 0) continue;
      f += first ? " Dbl-" : "/";
      first = false;
      f += RTrim(LastName(Game.OffenseSide, Game.DoubledReceivers[i]));
    }
  }
  f += DepthCode();
  AppendLower(f, Game.CoverageType);
}

// ---- Grid texts ----

std::string Pct(const std::string& text) { return RightFive(text) + "%"; }
// The leading blank makes this six characters wide, the same as Pct with its percent sign, so the
// two kinds of value line up.
std::string Yards(const std::string& text) { return " " + RightFive(text); }

void SetRow(GridData& grid, int row, const std::string& label, const std::string& value) {
  grid.SetText(row, 0, label);
  grid.SetText(row, 1, value);
}

void FillRunRows(GridData& g, int n) {
  const GameState& G = Game;
  SetRow(g, 0, " Average", Yards(Format(G.PlayAnalysisRunAverage[n], "#0.0")));
  SetRow(g, 1, "  Median", Yards(Format(G.PlayAnalysisRunMedian[n], "#0.0")));
  // Int drops the fraction before formatting, so 47.9 shows as 47 and is not rounded up to 48.
  SetRow(g, 2, "    Gain", Pct(Format(static_cast<double>(Int(G.PlayAnalysisGainPct[n])), "##0")));
  SetRow(g, 3, "      FD", Pct(Format(static_cast<double>(Int(G.PlayAnalysisFirstDownPct[n])), "##0")));
  // A stored 0 is shown as "less than .1" and not as an impossible event.
  const double td = G.PlayAnalysisRunTdPct[n];
  SetRow(g, 4, "      TD", td == 0 ? "  <.1%" : Pct(Format(static_cast<double>(Int(td)), "###.0")));
  SetRow(g, 5, "  Fumble", Pct(Format(G.PlayAnalysisFumblePct[n], "###.0")));
}

void FillPassRows(GridData& g, int n) {
  // Not const, because the cap below is written back to the stored play and later readers see the
  // lowered value.
  GameState& G = Game;
  // A touchdown is a completion: its chance never shows above the completion's.
  if (G.PlayAnalysisPassTdPct[n] > G.PlayAnalysisCompletionPct[n]) G.PlayAnalysisPassTdPct[n] = G.PlayAnalysisCompletionPct[n];
  const double attempt = G.PlayAnalysisAttemptPct[n];
  // A full 100 is written as a fixed text, since the one-decimal form is kept for smaller values.
  SetRow(g, 0, " Attempt", Int(attempt) >= 100 ? "100%" : Yards(Format(attempt, "#0.0")));
  SetRow(g, 1, "Complete", Pct(Format(static_cast<double>(Int(G.PlayAnalysisCompletionPct[n])), "###.0")));
  const double interception = G.PlayAnalysisInterceptionPct[n];
  SetRow(g, 2, "     Int", interception == 0 ? " <.1" : Pct(Format(interception, "##.0")));
  const double td = G.PlayAnalysisPassTdPct[n];
  SetRow(g, 3, "      TD", td == 0 ? "  <.1" : Pct(Format(td, "##0.0")));
  SetRow(g, 4, "   Route", Yards(Format(G.PlayAnalysisRouteDepth[n], "#0.0")));
  SetRow(g, 5, " Average", Yards(Format(G.PlayAnalysisPassAverage[n], "#0.0")));
  SetRow(g, 6, "  Fumble", Pct(Format(G.PlayAnalysisFumblePct[n], "##.0")));
  SetRow(g, 7, "   Sack", Pct(Format(G.PlayAnalysisSackPct[n], "##.0")));
  SetRow(g, 8, "  QB Run", Pct(Format(static_cast<double>(Int(G.PlayAnalysisQbRunPct[n])), "#0.0")));
  SetRow(g, 9, "    Dump", Pct(Format(static_cast<double>(Int(G.PlayAnalysisDumpPct[n])), "##0")));
}

void FillPuntRows(GridData& g, int n) {
  // In this state the fumble and return odds are blanked. The rows are still written, so older
  // values in them disappear.
  const bool returnDecided = Game.PlayboxState == "PUNTRETURN-2"sv;
  SetRow(g, 0, "    Punt", RightFive(Format(Punt.PlayAnalysisPuntDistance[n], "#0.0")));
  SetRow(g, 1, "  Fumble", returnDecided ? "" : Pct(Format(Game.PlayAnalysisFumblePct[n], "##.0")));
  SetRow(g, 2, "  Return", returnDecided ? "" : RightFive(Format(Punt.PlayAnalysisPuntReturn[n], "##.0")));
  SetRow(g, 3, "   Block", Pct(Format(Punt.PlayAnalysisPuntBlockChance[n], "##.0")));
}

void FillKickoffRows(GridData& g, int n) {
  SetRow(g, 0, "    Kick", Format(Game.PlayAnalysisKickoffDistance[n], "#0.0"));
  SetRow(g, 1, "  Fumble", RightJustify(Format(Game.PlayAnalysisFumblePct[n], "##.0"), 4) + "%");
  SetRow(g, 2, "  Return", Format(Game.PlayAnalysisKickoffReturn[n], "#0.0"));
}

// A signed impact value: "+" before a value above `plusAbove`.
std::string Signed(double value, const char* pattern, double plusAbove = 0) {
  // Negative values bring their own minus sign from Format. The threshold keeps a plus off values
  // that would print as zero: with 0.04, a difference of 0.03 shows as ".0".
  return RightFive((value > plusAbove ? "+" : "") + Format(value, pattern));
}

void FillImpactRows(GridData& g, int k, int n) {
  const GameState& G = Game;
  // Run kinds fill four rows. The other branch means a pass, because the caller has already
  // checked IsScrimmageKind.
  if (k == 1 || k == 61) {
    SetRow(g, 0, "    Avg", " " + Signed(G.PlayAnalysisAverageDiff[n], "#0.0"));
    SetRow(g, 1, "   Gain", Signed(static_cast<double>(Int(G.PlayAnalysisGainDiff[n])), "#0") + "%");
    SetRow(g, 2, "     FD", Signed(static_cast<double>(Int(G.PlayAnalysisFirstDownDiff[n])), "#0") + "%");
    SetRow(g, 3, "     Td", Signed(G.PlayAnalysisRunTdDiff[n], "#.0", 0.04) + "%");
  } else {
    SetRow(g, 0, "    Comp", Signed(G.PlayAnalysisCompletionDiff[n], "#0.0") + "%");
    SetRow(g, 1, "     Int", Signed(G.PlayAnalysisInterceptionDiff[n], "###.0") + "%");
    SetRow(g, 2, "      Td", Signed(G.PlayAnalysisPassTdDiff[n], "###.0") + "%");
    SetRow(g, 3, " Average", " " + Signed(G.PlayAnalysisPassAverageDiff[n], "#0.0"));
    SetRow(g, 4, "    Sack", Signed(G.PlayAnalysisSackDiff[n], "###.0") + "%");
  }
}

// Kinds 1 and 61 use the run rows, 2 and 62 the pass rows; these four are the kinds with an impact
// grid.
bool IsScrimmageKind(int k) { return k == 1 || k == 61 || k == 2 || k == 62; }

void FillNoteLabel(int label, int colourLabel, int side, int player, const std::string& note) {
  FormControl& c = GameForm.At("TeamAnalysisLabel", label);
  c.Caption = " " + LastName(side, player);
  if (!note.empty()) c.Caption += "    " + note;
  // Copies the colours the team label has at this moment, so that label must be coloured first.
  const FormControl& colours = GameForm.At("TeamAnalysisLabel", colourLabel);
  c.ForeColor = colours.ForeColor;
  c.BackColor = colours.BackColor;
}

std::string PhotoFileOf(int side, int player) {
  if (!ValidSide(side) || player < 1 || player > RosterSize) return "";
  return RTrim(League.SlotPlayerRatings[side][player].PhotoFile);
}

// The featured players' photos, each above and left of its note label.
void PlacePhotos() {
  // Scale factors against a form of 16800 by 11400 twips, the height reduced a little further. On
  // a form 33600 wide x is 2, and the 20-twip inset becomes 40.
  const double y = GameWindow.GameFormHeightTwips / 11400 * 0.95;
  const double x = GameWindow.GameFormWidthTwips / 16800;
  FormControl& image1 = GameForm.At("TeamAnalysisPlayerImage", 1);
  FormControl& image2 = GameForm.At("TeamAnalysisPlayerImage", 2);
  // Both start hidden and are shown again at the end only if a usable file was found.
  image1.Visible = image2.Visible = false;
  // With no known ratio the control keeps its present height. The second image copies its size
  // from the first, so this has to be settled before it.
  if (RulesDerived.PhotoHeightToWidth > 0) image1.Height = image1.Width * RulesDerived.PhotoHeightToWidth;
  const FormControl& note3 = GameForm.At("TeamAnalysisLabel", 3);
  const FormControl& note4 = GameForm.At("TeamAnalysisLabel", 4);
  // Sets the right edge 20 scaled twips inside the label's right edge and the bottom edge 30
  // scaled twips above the label.
  image1.Left = note3.Left + note3.Width - 20 * x - image1.Width;
  image1.Top = note3.Top - 30 * y - image1.Height;
  image2.Width = image1.Width;
  image2.Height = image1.Height;
  image2.Left = note4.Left + note4.Width - 20 * x - image2.Width;
  image2.Top = note4.Top - 30 * y - image2.Height;

  const int n = Shown();
  const int offense = OffenseSideOfShown();
  const std::string folder = Folders.PlayerPhotoFolder;
  // Entry 1 belongs to the offence and entry 2 to the defence, matching the image numbers and note
  // labels 3 and 4.
  PlayAnalysisPanel.PhotoPaths[1] = PlayerPhotoPath(folder, PhotoFileOf(offense, Game.PlayOffenseNotePlayer[n]));
  PlayAnalysisPanel.PhotoPaths[2] = PlayerPhotoPath(folder, PhotoFileOf(3 - offense, Game.PlayDefenseNotePlayer[n]));
  image1.Visible = !PlayAnalysisPanel.PhotoPaths[1].empty();
  image2.Visible = !PlayAnalysisPanel.PhotoPaths[2].empty();
}

}  // namespace

// Pads on the left to five characters, so "4.5" becomes "  4.5". Longer text loses its front:
// "123.45" becomes "23.45".
std::string RightFive(const std::string& text) {
  if (text.size() >= 5) return text.substr(text.size() - 5);
  return std::string(5 - text.size(), ' ') + text;
}

// An empty result means there is no photo to show; PlacePhotos relies on that to hide the image.
std::string PlayerPhotoPath(const std::string& folder, const std::string& photoFile) {
  const std::string name = RTrim(photoFile);
  if (name.empty() || folder.empty()) return "";
  // Only a plain file name inside the photo folder is ever opened.
  if (name.find_first_of("\\/:") != std::string::npos || name.find("..") != std::string::npos) return "";
  // A name with an underscore just before a three- or four-letter extension, such as "smith_.jpg",
  // counts as having no photo.
  const size_t dot = name.rfind('.');
  if (dot != std::string::npos && dot > 0 && name[dot - 1] == '_') {
    const size_t extension = name.size() - dot - 1;
    if (extension == 3 || extension == 4) return "";
  }
  // Compares the last four characters in upper case, which is why the five-character ending
  // ".jpeg" is tested as "JPEG" without its dot.
  const std::string ending = UCase(Right(name, 4));
  if (ending != ".BMP"sv && ending != ".JPG"sv && ending != "JPEG"sv && ending != ".GIF"sv) return "";
  std::string path = folder;
  if (!path.empty() && path.back() != '\\') path += '\\';
  path += name;
  // A file of 100 bytes or less is treated like a missing one. Existence is tested first, so the
  // length is read only for a file that is there.
  if (!FileExists(path) || FileLength(path) <= 100) return "";
  return path;
}

// Replaces the grid with a new one, which drops any text left from an earlier play, and takes its
// measurements from the form's Grid control.
void PreparePlayAnalysisPanel() {
  PlayAnalysisPanelState& p = PlayAnalysisPanel;
  const FormControl grid = GameForm.At("Grid");
  p.GridVisible = LeagueRules.AlternateReality == 0;
  p.Grid = GridData(AnalysisGridRows, 2);
  p.Grid.FixedRows = 0;
  p.Grid.FixedCols = 0;
  // The columns take 55% and 44% of the width, so a control 1000 wide gets 550 and 440 and a small
  // margin remains.
  p.Grid.SetColWidth(0, static_cast<int>(RoundEven(0.55 * grid.Width)));
  p.Grid.SetColWidth(1, static_cast<int>(RoundEven(0.44 * grid.Width)));
  // Height 1140 gives rows of 100. The impact grid later takes over this same height.
  p.GridRowHeight = static_cast<double>(RoundEven(grid.Height / 11.4));
  FormControl& shown = GameForm.At("Grid");
  shown.BackColor = 0x000000;
  shown.Visible = p.GridVisible;
}

void ShowPlayCallLabels() {
  const int k = ShownPlayKind();
  const int n = Shown();
  const int offense = OffenseSideOfShown();
  for (int label = 1; label <= 2; ++label) {
    // Labels 1 and 2 follow the narration's sides, while the formation labels below are coloured
    // by the shown play's offence.
    const int side = label == 1 ? Game.NarrationOffenseSide : Game.NarrationDefenseSide;
    FormControl& c = GameForm.At("TeamAnalysisLabel", label);
    c.Caption = ValidSide(side) ? Trim(League.SlotTeam[side].Nickname) : "";
    // A team without a record keeps the colours the label already had.
    if (const TeamMisc* misc = MiscOf(side)) {
      c.ForeColor = static_cast<int32_t>(misc->HomeTextColor);
      c.BackColor = static_cast<int32_t>(misc->HomeBackColor);
    }
  }
  // The notes stay empty until FillPlayAnalysisPanel writes them, so an earlier play's names do
  // not linger.
  GameForm.At("TeamAnalysisLabel", 3).Caption.clear();
  GameForm.At("TeamAnalysisLabel", 4).Caption.clear();

  FormControl& offenseLabel = GameForm.At("OffenseLabel");
  FormControl& defenseLabel = GameForm.At("DefenseLabel");
  // A kicked try has no formations to name. It also takes its colours from the narration's sides,
  // so it returns before the general colouring below.
  if (k == 6) {
    offenseLabel.Caption = "Extra Point";
    defenseLabel.Caption.clear();
    offenseLabel.ForeColor = RoadTextColor(Game.NarrationOffenseSide);
    defenseLabel.ForeColor = RoadTextColor(Game.NarrationDefenseSide);
    return;
  }
  // Punts and field goals show the call texts stored with the play; other kinds show the
  // formations now held in Game.
  if (k == 3 || k == 4) {
    offenseLabel.Caption = Game.PlayOffenseCallText[n];
    defenseLabel.Caption = Game.PlayDefenseCallText[n];
  } else {
    offenseLabel.Caption = FormationName(Game.OffenseSide, Game.OffenseFormation, true);
    defenseLabel.Caption = FormationName(Game.DefenseSide, Game.DefenseFormation, false);
  }
  offenseLabel.ForeColor = RoadTextColor(offense);
  defenseLabel.ForeColor = RoadTextColor(3 - offense);
}

void DefenseCallCaption() {
  NarrationBoxView& box = NarrationBox();
  NarrationBoxView::Label& header = box.Header;
  header.Width = 1.2 * box.BoxWidth;
  const int k = ShownPlayKind();
  // Tested first, so a replay hides the kind and the call. The try caption below checks for a
  // replay again for the same reason.
  if (Reviewing()) {
    header.Caption = " Replay..";
  } else if (k == 3) {
    header.Caption = " Punt";
  } else if (k == 4) {
    header.Caption = " Field Goal";
  } else if (k == 5) {
    header.Caption = " Kick Off";
  } else {
    header.Caption = CallCaption();
  }
  // Also catches a two-point try, whose kind is an ordinary run or pass and would otherwise show
  // the defence's call.
  if (!Reviewing() && (Game.TryChoice == "TRYTWO"sv || k == 6)) header.Caption = " Extra Point Attempt";
  header.ForeColor = 0xFFFFFF;
  header.BackColor = 0;
  // The punt play reads the watch for a fake: any run, pass or kickoff ends it.
  if (k <= 2 || k == 5) Game.WatchFakePunt = "N";
  // Comes after the reset above, so a watch that has just ended is not shown. One still on
  // replaces whichever caption was chosen before.
  if (Game.WatchFakePunt == "Y"sv) header.Caption = " Watch-Fake";
  // Called once the header's width, caption and colours are all set, so the box is told of the
  // finished header.
  box.BoxChanged();
}

// Convenience form that returns a new string; WriteFilmDefenseLine fills one the caller already
// has.
std::string FilmDefenseLine() {
  std::string f;
  WriteFilmDefenseLine(f);
  return f;
}

// Replaces whatever f held, so one string can be used again for play after play.
void WriteFilmDefenseLine(std::string& f) {
  // A try's line is its name alone, whatever the call.
  if (Game.PlayboxState == "EXTRAPOINT"sv) {
    f.assign("Extra Point");
    return;
  }
  const int k = ShownPlayKind();
  // The header's call caption is the line only for a kind that has no line of its own.
  f.clear();
  if (k == 3) {
    f += "Punt: ";
    AppendLower(f, Game.PuntReturnCall);
  } else if (k == 4) {
    f += "Field Goal Attempt";
  } else if (k == 5) {
    f += "Kickoff: ";
    AppendLower(f, Game.OffensePlayCall);
  } else if (IsScrimmageKind(k)) {
    AddFilmScrimmageLine(f);
  } else {
    f += CallCaption();
  }
  // From here on the endings are added for every kind except the try, which has already returned:
  // run support as "-in" or "-out", then line focus, then style.
  if (Game.RunSupport == "IN"sv || Game.RunSupport == "OUT"sv) {
    f += '-';
    AppendLower(f, Game.RunSupport);
  }
  const GameCode& focus = Game.DefensiveRunFocus;
  if (focus == "OUTSIDE"sv) f += " line-out";
  else if (focus == "INSIDE"sv) f += " line-I";
  else if (focus == "LEFT"sv) f += " line-L";
  else if (focus == "RIGHT"sv) f += " line-R";
  if (Game.DefensiveStyle == "AGGRESSIVE"sv) f += " aggressive";
  else if (Game.DefensiveStyle == "CONSERVATIVE"sv) f += " conservative";
}

void FillPlayAnalysisPanel() {
  PlayAnalysisPanelState& p = PlayAnalysisPanel;
  GridData& g = p.Grid;
  // Covers a fill without a fitting grid. The new grid has no column widths of its own, as those
  // are set in PreparePlayAnalysisPanel.
  if (g.Rows() != AnalysisGridRows || g.Cols() != 2) {
    g = GridData(AnalysisGridRows, 2);
    g.FixedRows = 0;
    g.FixedCols = 0;
  }
  const int n = Shown();
  const int k = Game.PlayKindCode[n];
  // Each kind writes only its own rows. Rows used by a longer kind keep their text until the grid
  // is rebuilt or cleared.
  if (k == 1 || k == 61) FillRunRows(g, n);
  else if (k == 2 || k == 62) FillPassRows(g, n);
  else if (k == 3) FillPuntRows(g, n);
  else if (k == 4) SetRow(g, 0, "     FG%", Format(Game.PlayAnalysisFieldGoalPct[n], "###.0"));
  else if (k == 5) FillKickoffRows(g, n);
  else if (k == 6) SetRow(g, 0, "     XP%", Format(100 * Game.PlayAnalysisExtraPointChance[n], "#0.0"));

  // The impact grid takes the analysis grid's row height and widths.
  p.ImpactGrid = GridData(ImpactGridRows, 2);
  p.ImpactGrid.FixedRows = 0;
  p.ImpactGrid.FixedCols = 0;
  p.ImpactGrid.SetColWidth(0, g.ColWidth(0));
  p.ImpactGrid.SetColWidth(1, g.ColWidth(1));
  p.ImpactRowHeight = p.GridRowHeight;
  // Kicks and tries have no impact figures, so the grid and its label are hidden for them.
  p.ImpactGridVisible = IsScrimmageKind(k);
  if (p.ImpactGridVisible) FillImpactRows(p.ImpactGrid, k, n);
  GameForm.At("ImpactLabel").Caption = "Def Impact";
  GameForm.At("ImpactLabel").Visible = p.ImpactGridVisible;
  GameForm.At("ImpactGrid").Visible = p.ImpactGridVisible;

  // Takes over a row filled above, Fumble (5) when the play category is 1 and otherwise Dump (9),
  // so it must come after the fill. Odds of 25 show as 4.0, and the test above zero keeps the
  // division valid.
  if (!Reviewing() && Game.BadSnapOdds > 0 && IsScrimmageKind(k))
    SetRow(g, Game.PlayCategory == 1 ? 5 : 9, "Bad Snap", RightFive(Format(100 / Game.BadSnapOdds, "##0.0")));
  SetRow(g, AnalysisResultRow, "  Result", RightFive(Game.PlayResultText[n]));

  const std::string& call = Game.OffensePlayCall;
  // These live calls have no odds to show. While a past play is reviewed its grid is kept, since
  // the calls in Game need not belong to it.
  bool clear = !Reviewing() && (call == "TIME-OFFENSE"sv || call == "NO-PLAY"sv || Game.DefensiveCall == "TIME-DEFENSE"sv);
  if (!Reviewing() && call == "BADSNAP"sv) {
    clear = true;
    // Changes the stored kind for later readers. The local k keeps the old kind, so the impact
    // grid chosen above stays as it was.
    Game.PlayKindCode[n] = 7;
  }
  // Has no replay test, unlike the conditions above, so it applies in review too.
  if (Game.PreSnapFoul == "OFFPRE"sv || Game.PreSnapFoul == "DEFPRE"sv) clear = true;
  // Done last, so the result row and any bad snap row go as well. The impact grid is not touched.
  if (clear) g.Clear();

  const int offense = OffenseSideOfShown();
  // Note label 3 pairs the offence's player with the colours of label 1, and label 4 the other
  // side's player with those of label 2.
  FillNoteLabel(3, 1, offense, Game.PlayOffenseNotePlayer[n], Game.PlayOffenseNote[n]);
  FillNoteLabel(4, 2, 3 - offense, Game.PlayDefenseNotePlayer[n], Game.PlayDefenseNote[n]);
  PlacePhotos();
}

}  // namespace gv
