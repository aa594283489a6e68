// The play box opened for one of the offence's skill players: his photo, name and season
// line, and the plays he can be given with their estimates. The whole box is a display: its
// estimates draw from the display's dice.
#include <string>

#include "coaching/OffensePlayBox.h"
#include "coaching/OffensePlayBoxShared.h"
#include "engine/formulas/FumbleChance.h"
#include "engine/specialteams/PuntFormulas.h"
#include "league/DataTree.h"
#include "league/ProgramSettings.h"
#include "platform/Paths.h"

namespace gv {

using namespace panel;

namespace {

bool ExpandedList() { return ProgramSettings.ExpandedFieldChoice == 1; }
// The rows carry their estimates: the analysis is shown and real statistics are not hidden.
bool RowAnalysis() { return AnalysisShown() && LeagueRules.HideRealStats == 0; }

// The role that decides the rows: the slot's label, with "T/W", a split-wide back, the
// direct snap and the single-wing set resolved.
std::string PlayerRole(int s) {
  // The rules below run in order and later ones win: first the split back, then the direct snap,
  // then backfield set 17, which overrides both for slots 1 and 6.
  std::string role = ResolvedLabel(s);
  const int p = SlotPlayer(s);
  if (role == "RB" && SplitWideBack(p)) role = "WR";
  if (Game.DirectSnapSlot >= 1) {
    // The slot taking the snap is treated as the quarterback, and slot 6 takes over that slot's
    // own label, so the two change places.
    if (s == Game.DirectSnapSlot) role = "QB";
    if (s == 6) role = ResolvedLabel(Game.DirectSnapSlot);
  }
  if (Game.BackfieldSet == 17) {
    if (s == 1) role = "QB";
    if (s == 6) role = "RB";
  }
  return role;
}

// Chosen by the slot's label, not by the role that decides the rows. A label with no season line
// gives the location text instead.
std::string SeasonLine(const std::string& label, const PlayerSeasonStats& r) {
  if (label == "RB")
    return "Rush: " + std::to_string(r.RushAttempts) + "/" + std::to_string(r.RushYards) + " " +
           Format(Per(r.RushYards, r.RushAttempts), "#0.0") + "   Lg " + std::to_string(r.RushLong) + "  Td " +
           std::to_string(r.RushTouchdowns);
  if (label == "WR" || label == "TE")
    return "Rec: " + std::to_string(r.Receptions) + "/" + std::to_string(r.ReceivingYards) + " " +
           Format(Per(r.ReceivingYards, r.Receptions), "#0.0") + "   Lg " + std::to_string(r.ReceivingLong) +
           "  Td " + std::to_string(r.ReceivingTouchdowns);
  if (label == "QB")
    return "Pass: " + Format(100 * Per(r.PassCompletions, r.PassAttempts), "##0.0") + "%" + "  Avg " +
           Format(Per(r.PassYards, r.PassCompletions), "#0.0") + "  Int " +
           Format(100 * Per(r.PassInterceptions, r.PassAttempts), "##0.0") + "  Td " +
           Format(100 * Per(r.PassTouchdowns, r.PassAttempts), "##0.0");
  return LocationOf();
}

// Stands in for the estimates: when the rows carry none, it covers the right part of the list with
// the player's number and totals. It reads the list's size and place, so the list must be laid out
// first.
void StatisticsPanel(int p, const std::string& label) {
  const bool hidden = LeagueRules.HideRealStats != 0;
  if (AnalysisShown() && !hidden) {
    Show("NoAnalysisPicture", false);
    return;
  }
  const FormControl& list = Control("PlayList");
  FormControl& panel = Control("NoAnalysisPicture");
  panel.Visible = true;
  panel.Width = 0.4 * list.Width;
  panel.Height = 0.9 * list.Height;
  panel.Left = list.Left + list.Width / 2;
  panel.Top = list.Top;
  Paint(panel, BackColour(), TextColour());
  const int number = IsPlayer(p) ? League.SlotPlayerIds[Side()][p].UniformNumber : 0;
  Control("NoAnalysisLabel").Caption = number == 0 ? "" : std::to_string(number);
  // With real statistics hidden, the totals come from the replay set, so the panel does not give
  // the real ones away.
  const PlayerSeasonStats& r = StatsOf(hidden ? ReplayStatSet : RealStatSet, p);
  // Whole numbers, right-justified to four characters so that the rushing and receiving columns
  // line up.
  const auto n = [](double x) { return RightJustify(std::to_string(static_cast<long long>(x)), 4); };
  std::string text;
  if (label == "QB") {
    text = "  Passing\n  Att " + n(r.PassAttempts) + "\n Comp " + n(r.PassCompletions) + "\n  Yds " + n(r.PassYards) +
           "\n  Td  " + n(r.PassTouchdowns);
  } else if (label == "RB" || label == "WR" || label == "TE") {
    text = "     Rush   Rec\n Att " + n(r.RushAttempts) + n(r.Receptions) + "\n Yds " + n(r.RushYards) +
           n(r.ReceivingYards) + "\n Avg " + Figure4(Per(r.RushYards, r.RushAttempts)) +
           Figure4(Per(r.ReceivingYards, r.Receptions)) + "\n  Lg " + n(r.RushLong) + n(r.ReceivingLong) + "\n  Td " +
           n(r.RushTouchdowns) + n(r.ReceivingTouchdowns);
  }
  panel.Caption = text;
}

// One row of the box: the padded text shown, then the call, side and route stored before its
// estimate. Runs leave the route empty and passes the side.
struct BoxRow {
  const char* label;
  const char* call;
  const char* side;
  const char* route;
};

// Stores the call, runs the estimate and adds the row. The route is cleared so that a pass
// estimated earlier cannot colour a run, and the old analysis line so that it cannot be shown
// twice. The estimate runs even when its figures are not displayed.
void AddRun(int p, double average, const BoxRow& r) {
  Game.OffensePlayCall = r.call;
  Game.RunDirection = r.side;
  Game.PassRoute.clear();
  Formulas.AnalysisLineText.clear();
  RunEstimate(p, average);
  AddPlayRow(std::string(r.label) + (RowAnalysis() ? Formulas.AnalysisLineText : ""));
}

// The pass counterpart of AddRun: here the side is cleared and the route set. The figures are for
// the current passer throwing, so Game.PasserSlot must be set before the first row.
void AddPass(const BoxRow& r, const std::string& replacement = "", bool useReplacement = false) {
  Game.OffensePlayCall = r.call;
  Game.RunDirection.clear();
  Game.PassRoute = r.route;
  Formulas.AnalysisLineText.clear();
  PassEstimate(Game.PasserSlot);
  AddPlayRow(std::string(r.label) + (useReplacement ? replacement : RowAnalysis() ? Formulas.AnalysisLineText : ""));
}

// The short list gives one row per depth with no route; the expanded one gives a row per route.
// Deep passes drop out as the field shortens: long needs at least 10 yards to the goal and a bomb
// at least 20, so from the 15 long is offered and bomb is not.
void ReceiverRows() {
  const int goal = Game.YardsToGoal;
  if (!ExpandedList()) {
    AddPass({" Screen     ", "SCREEN", "", ""});
    AddPass({" Short      ", "SHORT", "", ""});
    AddPass({" Medium     ", "MEDIUM", "", ""});
    if (goal > 9) AddPass({" Long       ", "LONG", "", ""});
    if (goal > 19) AddPass({" Bomb       ", "BOMB", "", ""});
    return;
  }
  for (const BoxRow& r : {BoxRow{" Sho-Slant  ", "SHORT", "", "SLANT"}, BoxRow{" Sho-Hitch  ", "SHORT", "", "HITCH"},
                          BoxRow{" Sho-Out    ", "SHORT", "", "OUT"}, BoxRow{" Med-Slant  ", "MEDIUM", "", "SLANT"},
                          BoxRow{" Med-Hitch  ", "MEDIUM", "", "HITCH"}, BoxRow{" Med-Out    ", "MEDIUM", "", "OUT"},
                          BoxRow{" Med-Fly    ", "MEDIUM", "", "FLY"}})
    AddPass(r);
  if (goal > 9)
    for (const BoxRow& r : {BoxRow{" Long-Slant ", "LONG", "", "SLANT"}, BoxRow{" Long-Hitch ", "LONG", "", "HITCH"},
                            BoxRow{" Long-Fly   ", "LONG", "", "FLY"}})
      AddPass(r);
  if (goal > 19)
    for (const BoxRow& r : {BoxRow{" Bomb-Post  ", "BOMB", "", "POST"}, BoxRow{" Bomb-Fly   ", "BOMB", "", "FLY"}})
      AddPass(r);
}

// Rows depend on the situation as well as the player, so the same quarterback can have a different
// number of rows from one down to the next. Code that handles a pick cannot rely on a fixed row
// number for a play.
void QuarterbackRows(int p, double average) {
  AddRun(p, average, {" Draw       ", "DRAW", "", ""});
  AddRun(p, average, {" Dive       ", "DIVE", "", ""});
  // In this set the role belongs to slot 1, who also gets the inside runs to either side.
  if (Game.BackfieldSet == 17)
    for (const BoxRow& r : {BoxRow{" Trap-L     ", "TRAP", "L", ""}, BoxRow{" Trap-R     ", "TRAP", "R", ""},
                            BoxRow{" Off Tkle-L ", "OFFTACKLE", "L", ""}, BoxRow{" Off Tkle-R ", "OFFTACKLE", "R", ""}})
      AddRun(p, average, r);
  if (ExpandedList()) {
    AddRun(p, average, {" Sweep-L    ", "SWEEP", "L", ""});
    AddRun(p, average, {" Sweep-R    ", "SWEEP", "R", ""});
  }
  if (Backs() > 0) AddRun(p, average, {" Bootleg    ", "BOOTLEG", "", ""});
  AddRun(p, average, {" Sneak      ", "QBSNEAK", "", ""});
  if (LeagueRules.AllowQbKneels != 0 && Game.YardsToGoal < 99) AddRun(p, average, {" Kneel      ", "QBKNEEL", "", ""});
  // A spike is offered only while the clock runs and before fourth down, and only if the rules
  // allow it. It has no estimate, so the row is added directly and the stored call is not touched.
  if (LeagueRules.AllowQbSpikes != 0 && Game.ClockStopped != "Y" && Game.CurrentDown < 4) AddPlayRow(" Spike Ball");
  // The safety and the quick kick appear only when backed up, with 80 or more yards to go. The
  // safety's estimate is run, but its row shows a fixed word in place of the figures.
  if (Game.YardsToGoal > 79) {
    Game.OffensePlayCall = "TAKESAFETY";
    Game.RunDirection.clear();
    Game.PassRoute.clear();
    RunEstimate(p, average);
    AddPlayRow(std::string(" Take Safety") + (RowAnalysis() ? "       Safety" : ""));
    Game.OffensePlayCall = "PUNTQUICK";
    const PlayerSeasonStats& r = Real(p);
    // The player's own punting average, or 30 yards if he has never punted: 1660 yards on 40 punts
    // gives 41.5. The test also keeps the division from dividing by zero, and the cast keeps the
    // fraction.
    double punting = r.Punts > 0 ? static_cast<double>(r.PuntYards) / r.Punts : 30.0;
    {
      // The kick formula is not wrapped like the run and pass estimates, so it opens the display's
      // dice itself.
      DrawFromPresentationScope display;
      Game.KickDistance = static_cast<int16_t>(ComputePuntDistance(punting));
    }
    AddPlayRow(std::string(" Quick Kick         ") + (RowAnalysis() ? Format(punting, "#0.0") : ""));
  }
  // The last call stored for a quarterback, with side and route emptied so that nothing of the
  // plays estimated above stays with it.
  Game.OffensePlayCall = "DELAY";
  Game.RunDirection.clear();
  Game.PassRoute.clear();
  AddPlayRow(" Take Delay");
}

void BackRows(int p, double average, int slot) {
  const bool expanded = ExpandedList();
  if (!expanded) {
    AddRun(p, average, {" Draw       ", "DRAW", "", ""});
    AddRun(p, average, {" Dive       ", "DIVE", "", ""});
    // The trap's run formula runs twice.
    Game.OffensePlayCall = "TRAP";
    // This first run adds no row and takes extra draws from the display's dice; AddRun then clears
    // the analysis line, so the figures shown are those of the second run.
    RunEstimate(p, average);
    AddRun(p, average, {" Trap       ", "TRAP", "", ""});
    AddRun(p, average, {" Off Tkle   ", "OFFTACKLE", "", ""});
    AddRun(p, average, {" Sweep      ", "SWEEP", "", ""});
    AddRun(p, average, {" Pitch      ", "PITCH", "", ""});
  } else {
    for (const BoxRow& r : {BoxRow{" Draw       ", "DRAW", "", ""}, BoxRow{" Dive       ", "DIVE", "", ""},
                            BoxRow{" Trap-L     ", "TRAP", "L", ""}, BoxRow{" Trap-R     ", "TRAP", "R", ""},
                            BoxRow{" Off Tkle-L ", "OFFTACKLE", "L", ""}, BoxRow{" Off Tkle-R ", "OFFTACKLE", "R", ""},
                            BoxRow{" Sweep-L    ", "SWEEP", "L", ""}, BoxRow{" Sweep-R    ", "SWEEP", "R", ""},
                            BoxRow{" Pitch-L    ", "PITCH", "L", ""}, BoxRow{" Pitch-R    ", "PITCH", "R", ""}})
      AddRun(p, average, r);
  }
  // Under rules up to 1932 the box ends with the runs; from 1933 the screen and the short pass
  // follow.
  if (LeagueRules.RulesYear <= 1932) return;
  // The back who takes the snap himself, either by direct snap or as slot 1 in set 17.
  const bool snapTaker = (Game.DirectSnapSlot > 0 && Game.DirectSnapSlot == slot) || (Game.BackfieldSet == 17 && slot == 1);
  // Reads the completion chance and average gain that the latest PassEstimate left behind, so it
  // must be called after the estimate of its own row and before the next one.
  const auto passLine = [] {
    return RowAnalysis() ? "  Comp " + Format(Formulas.PassCompletionPercent, "#0.0") + "  Avg " +
                                 Format(Game.PassAverageGain, "#0.0")
                           : std::string();
  };
  // Fills the place of the figures for a back who is the snap taker.
  const std::string dashes(28, '-');
  Game.OffensePlayCall = "SCREEN";
  Game.PassRoute.clear();
  PassEstimate(Game.PasserSlot);
  AddPlayRow(std::string(" Screen     ") + (expanded && snapTaker ? dashes : passLine()));
  Game.OffensePlayCall = "SHORT";
  Game.PassRoute = expanded ? "FLAT" : "";
  PassEstimate(Game.PasserSlot);
  AddPlayRow(std::string(" Short      ") + (snapTaker ? dashes : passLine()));
}

void PlaceBox() {
  FormControl& box = PlacePlayBox();
  FormControl& columns = Control("PlayListHeader");
  FormControl& photo = Control("PlayCallOpImage");
  // The photo is sized from the heading row: with headings 20 high it is 64 high and, at the
  // fallback shape of 1.1, about 58 wide. The fallback also covers a shape of zero, which would
  // otherwise be divided by.
  photo.Height = 3.2 * columns.Height;
  const double shape = RulesDerived.PhotoHeightToWidth > 0 ? RulesDerived.PhotoHeightToWidth : 1.1;
  photo.Width = photo.Height / shape;
  photo.Left = photo.Top = 0.05 * columns.Height;
  FormControl& header = Control("PlayHEADER");
  header.Width = 0.96 * box.Width;
  header.Left = header.Top = 0.02 * box.Width;
  StackPlayListUnder(header);
  FormControl& close = Control("XPlayBoxCommand");
  // The close button is measured from the header, so it follows the header's placing: flush with
  // its right edge and centred down it.
  close.Left = header.Left + header.Width - close.Width;
  close.Top = header.Top + (header.Height - close.Height) / 2;
}

}  // namespace

// Returns an empty string for every case in which no photo can be shown, which the caller uses to
// hide the picture.
std::string PlayerPhotoPath(int side, int player) {
  if (!lineup::IsSide(side) || player < 1 || player > RosterSize) return "";
  const std::string name = Trim(League.SlotPlayerRatings[side][player].PhotoFile);
  const long n = static_cast<long>(name.size());
  // Turns away names whose underscore comes right before the extension, first for four-letter
  // extensions and then for three-letter ones: "AB_.JPEG" and "AB_.JPG" both give no photo. The
  // length tests keep the indexes inside the name.
  if (n >= 6 && name[n - 5] == '.' && name[n - 6] == '_') return "";
  if (n >= 5 && name[n - 4] == '.' && name[n - 5] == '_') return "";
  if (!IsOneOf(UCase(Right(name, 4)), {".BMP", ".GIF", ".JPG", "JPEG"})) return "";
  // A plain file name only: the photo folder is never left.
  if (name.find_first_of("\\/:") != std::string::npos || name.find("..") != std::string::npos) return "";
  std::string folder = Folders.PlayerPhotoFolder;
  if (folder.empty()) return "";
  if (folder.back() != '\\') folder += '\\';
  const std::string path = folder + name;
  // The file must exist and be longer than 50 bytes; a smaller one is treated as no photo.
  if (!FileExists(path) || FileLength(path) <= 50) return "";
  return path;
}

void HidePlayerCallBox() {
  // Reset even when the box is already closed, so that the next pick of a label starts afresh.
  OffensePanel.LastPickedLabelIndex = 0;
  if (!Visible("PlayListBox")) return;
  Show("MouseOverBoxPicture", false);
  for (int i = 1; i <= 6; ++i) Paint(Control("PlayerLabel", i), BackColour(), TextColour());
  ShowPlayBox(false);
}

void DisplayPlayerCallBox() {
  // Covers everything below, including the fumble roll at the end, which opens no scope of its
  // own. Looking at a player's box thus takes nothing from the game's dice.
  DrawFromPresentationScope display;
  // 1.
  Game.PlayListCallActive = 1;
  Show("PlayerPictureBox", false);
  Show("PlayCallOpImage", false);
  Show("ExpandedLabel", false);
  // The box comes first because the list, the bottom label and the statistics panel are all
  // measured from it.
  PlaceBox();
  // 2. The player and his photo.
  const int slot = OffensePanel.ChosenCarrierSlot;
  const int p = SlotPlayer(slot);
  Game.BallCarrier = p;
  OffensePanel.PhotoPath = PlayerPhotoPath(Side(), p);
  Show("PlayCallOpImage", !OffensePanel.PhotoPath.empty());
  // 3-4.
  const std::string label = ResolvedLabel(slot);
  const PlayerSeasonStats& real = Real(p);
  FormControl& bottom = Control("PlayListBottomLabel");
  bottom.Caption = SeasonLine(label, real);
  Control("PlayHEADER").Caption = " " + FirstName(p) + " " + LastName(p) + " " + label;
  Control("PlayHelpLabel").Caption.clear();
  Show("ExpandedLabel", true);
  Paint(Control("PlayHEADER"), BackColour(), TextColour());
  Paint(bottom, BackColour(), TextColour());
  Paint(Control("PlayListHeader"), BlackColour, WhiteColour);
  for (int i = 1; i <= 6; ++i) {
    // The chosen player's label has its two colours swapped; the others are painted back, which
    // clears an earlier choice.
    if (i == slot)
      Paint(Control("PlayerLabel", i), TextColour(), BackColour());
    else
      Paint(Control("PlayerLabel", i), BackColour(), TextColour());
  }
  // 5.
  FormControl& list = Control("PlayList");
  list.Width = Control("PlayHEADER").Width;
  // The expanded list has more rows and takes 58% of the frame's height instead of 45%. The
  // statistics panel copies this height, so it is filled in afterwards.
  list.Height = (ExpandedList() ? 0.58 : 0.45) * Control("OffenseFrame").Height;
  Control("ExpandedLabel").Caption = ExpandedList() ? "-" : "+";
  const FormControl& box = Control("PlayListBox");
  bottom.Top = box.Height - bottom.Height;
  Control("PlayHelpLabel").Top = bottom.Top - Control("PlayHelpLabel").Height;
  // 6.
  StatisticsPanel(p, label);
  // 7.
  ClearPlayList();
  const double average = Per(real.RushYards, real.RushAttempts);
  Game.BallCarrierSlot = slot;
  Game.PasserSlot = SlotPlayer(6);
  Game.PlayAnalysisActive = 1;
  // May differ from the label in the header: a split-wide back is still named as a back there but
  // gets the receivers' rows.
  OffensePanel.ChosenPlayerRole = PlayerRole(slot);
  const std::string role = OffensePanel.ChosenPlayerRole;
  // 8.
  FormControl& columns = Control("PlayListHeader");
  const bool shown = RowAnalysis();
  const bool runner = role == "RB" || role == "QB";
  // The rows' texts are 12 characters wide; 11 spaces and the heading's own leading space bring
  // the first column over the figures.
  columns.Caption = shown ? Space(11) + (runner ? " Gain  1st  Avg  Med   Td " : " Comp  Rte  Avg  Int   Td ") : "";
  if (shown) Control("AnalysisKeyDoubleCheck").Caption = runner ? "Key" : "Dble";
  // 9.
  Game.OffensePlayCall = "SHORT";
  Game.PassRoute = "FLAT";
  PassEstimate(Game.PasserSlot);
  RefreshAnalysisMatchups();
  // Set again after the refresh so that the rows start with the analysis flag on.
  Game.PlayAnalysisActive = 1;
  // 10.
  if (role == "WR" || role == "TE")
    ReceiverRows();
  else if (role == "QB")
    QuarterbackRows(p, average);
  else if (role == "RB")
    BackRows(p, average, slot);
  // 11. The fumble chance.
  double fumbles = real.Fumbles, rushes = real.RushAttempts, catches = real.Receptions;
  double puntReturns = real.PuntReturns, kickReturns = real.KickReturns, sacked = real.TimesSacked;
  RollFumble(fumbles, rushes, catches, puntReturns, kickReturns, sacked);
  // The roll is made for its percentage alone. Setting the result back to "N" keeps a fumble
  // rolled for the display from being left in the game's state.
  Game.FumbleResult = "N";
  // Added to the season line already in the bottom label, so it must follow the line that sets
  // that caption.
  bottom.Caption += "     F " + Format(Formulas.FumbleChancePercent, "##0.0") + "%  ";
  // 12.
  Show("PlayHelpLabel", false);
  ShowPlayBox(true);
  Show("AnalysisVsFrame", true);
  list.Visible = true;
  LayoutAnalysisVsFrame();
  if (Game.AnalysisVsListsFilled == 0) FillAnalysisVsLists();
}

}  // namespace gv
