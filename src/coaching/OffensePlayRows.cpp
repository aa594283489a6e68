// The play box opened for a play picked in a play list: one row for each skill slot with the
// play's estimate for him and "7 COMPUTER"; the call of each row is left in the play-call
// record, so that the pick only has to add the player.
#include <string>

#include "coaching/OffensePlayBox.h"
#include "coaching/OffensePlayBoxShared.h"
#include "engine/EngineHooks.h"
#include "coaching/PlayCallingServices.h"
#include "engine/lineups/LineupServices.h"

namespace gv {

using namespace panel;

namespace {

// The names the lists show, lengthened to the play's full name (exact comparisons).
std::string NormalisedPlayName(std::string name) {
  // At most one rename applies, and the match is on the whole name and its case. "L-Slugo" has to
  // be caught here: it becomes "Long-Slant+Go", which no longer starts with "L-", so the depth
  // step below leaves it alone.
  static const std::pair<const char*, const char*> renames[] = {
      {"Inside", "Inside Run"},           {"Outside", "Outside Run"},         {"Left", "Run Left"},
      {"Right", "Run Right"},             {"Delay Draw", "Delayed Draw"},     {"Read Opt-L", "Read Option-L"},
      {"Read Opt-R", "Read Option-R"},    {"Short", "Short Pass"},            {"Medium", "Medium Pass"},
      {"Long", "Long Pass"},              {"Med Pass", "Medium Pass"},        {"Flea", "Flea Flicker"},
      {"Over Top", "Over The Top"},       {"Dbl Rev", "Double Reverse"},      {"Quick", "Quick Pitch"},
      {"Off Tkle-L", "Off Tackle-Left"},  {"Off Tkle-R", "Off Tackle-Right"}, {"L-Slugo", "Long-Slant+Go"},
      {"Fade", "Corner Fade"}};
  for (const auto& [from, to] : renames) {
    if (name == from) {
      name = to;
      break;
    }
  }
  static const std::pair<const char*, const char*> depths[] = {
      {"S-", "Short-"}, {"M-", "Medium-"}, {"L-", "Long-"}, {"B-", "Bomb-"}};
  for (const auto& [from, to] : depths) {
    // Each short prefix is two characters long, which is what substr(2) drops: "M-Hitch" becomes
    // "Medium-Hitch". A longer short form added to the table would need that number changed too.
    if (name.rfind(from, 0) == 0) {
      name = to + name.substr(2);
      break;
    }
  }
  // The side is spelt out while the specials picture is hidden, so "Trap-R" ends as "Trap-Right"
  // but stays "Trap-R" when the picture is up. RowCall therefore has to know both spellings of
  // each sided play.
  if (!Visible("OffenseSpecialsPicture")) {
    if (EndsWith(name, "-L"))
      name += "eft";
    else if (EndsWith(name, "-R"))
      name += "ight";
  }
  return name;
}

// Expects the upper-cased full name. The answer picks the column headings and the "Key" or "Dble"
// caption; the formula a row runs is chosen separately in RowCall, so a new run has to be entered
// in both places.
bool RunKind(const std::string& n) {
  if (IsOneOf(n, {"INSIDE RUN", "RUN LEFT", "RUN RIGHT", "OUTSIDE RUN", "QB KNEEL", "DRAW", "DIVE", "OVER TOP",
                  "BOOTLEG", "PUSH", "SNEAK", "TAKE KNEE", "QB SNEAK", "STATUE", "FAKE REVERSE", "END AROUND",
                  "REVERSE", "JET SWEEP", "DBL REVERSE", "STRETCH", "TAKE SAFETY"}))
    return true;
  // These plays carry a side after the name, so the head alone is compared: "SWEEP-LEFT" and
  // "SWEEP-R" both count as runs.
  for (const char* head : {"SWEEP", "OFF TACKLE", "OFF TKLE", "TRAP", "PITCH"})
    if (n.rfind(head, 0) == 0) return true;
  return false;
}

// Any name that does not end in a right-hand suffix gives "L", so callers ask only for plays that
// have a side.
std::string SideOfName(const std::string& n) {
  if (EndsWith(n, "-RIGHT") || EndsWith(n, "-R")) return "R";
  return "L";
}

// The route drawn after the generic passes' estimate (game dice: it is the call).
std::string GenericRoute(const std::string& call, int slot) {
  const bool back = slot <= Backs();
  // Both bomb routes are equally likely. The calls that fall through the next test, such as
  // "SCREEN", return an empty route without throwing a die.
  if (call == "BOMB") return RandomRoll(2) == 1 ? "FLY" : "POST";
  if (call != "SHORT" && call != "MEDIUM" && call != "LONG") return "";
  const int roll = RandomRoll(10);
  std::string route;
  if (call == "SHORT") {
    // Out of ten rolls a short pass gives two outs, two slants, one flat, two hitches and three
    // crosses. The flat turns into an out inside the 10 or under rules before 1933.
    if (roll <= 2) route = "OUT";
    else if (roll <= 4) route = "SLANT";
    else if (roll == 5) route = Game.YardsToGoal < 10 || LeagueRules.RulesYear < 1933 ? "OUT" : "FLAT";
    else if (roll <= 7) route = "HITCH";
    else route = "CROSS";
  } else if (call == "MEDIUM") {
    if (roll == 1) route = "OUT";
    else if (roll == 2) route = back ? "OUT" : "FLY";
    else if (roll <= 4) route = "SLANT";
    else if (roll == 5) route = "CROSS";
    else if (roll <= 7) route = "HITCH";
    else route = "CROSS";
    // Near the goal the route can be replaced by a fade. With 5 yards to go, reach must be 6 to 15
    // (10 of 15) and then a 1 in 5 roll must come up, about 13%; from 15 yards out it cannot
    // happen. The second die is thrown only if the first test passes, so the number of game dice
    // used varies.
    const int reach = RandomRoll(15);
    if (Game.YardsToGoal < reach && RandomRoll(5) == 1) route = "FADE";
  } else if (call == "LONG") {
    // A long pass gives one out, three crosses, two slants, two hitches and two flies in ten; for
    // a slot counted among the backs the flies become outs.
    if (roll == 1) route = "OUT";
    else if (roll == 2) route = "CROSS";
    else if (roll <= 4) route = "SLANT";
    else if (roll == 5 || roll == 6) route = "HITCH";
    else if (roll <= 8) route = back ? "OUT" : "FLY";
    else route = "CROSS";
  }
  return route;
}

// One named pass: the upper-cased name it is found by, and the call and route that are stored
// before its estimate runs.
struct RouteRow {
  const char* name;
  const char* call;
  const char* route;
};
// Names are compared whole, so every spelling needs its own row, as with "SHOVEL PASS" and
// "SHOVEL". An empty route means that the call says enough by itself.
constexpr RouteRow PassRoutes[] = {
    {"SHORT-CROSS", "SHORT", "CROSS"},     {"SHORT-SLANT", "SHORT", "SLANT"},   {"SHORT-HITCH", "SHORT", "HITCH"},
    {"SHORT-OUT", "SHORT", "OUT"},         {"SHORT-FLAT", "SHORT", "FLAT"},     {"SHORT-QUICK", "SHORT", "QUICK"},
    {"SCREEN", "SCREEN", ""},              {"SHOVEL PASS", "SHORT", "SHOVEL"},  {"SHOVEL", "SHORT", "SHOVEL"},
    {"MEDIUM-CROSS", "MEDIUM", "CROSS"},   {"MEDIUM-SLANT", "MEDIUM", "SLANT"}, {"MEDIUM-HITCH", "MEDIUM", "HITCH"},
    {"MEDIUM-OUT", "MEDIUM", "OUT"},       {"MEDIUM-FLY", "MEDIUM", "FLY"},     {"MEDIUM-SEAM", "MEDIUM", "SEAM"},
    {"MEDIUM-ISO", "MEDIUM", "ISOLATE"},   {"MEDIUM-FADE", "MEDIUM", "FADE"},   {"CORNER FADE", "MEDIUM", "FADE"},
    {"LONG-CROSS", "LONG", "CROSS"},       {"LONG-SLANT", "LONG", "SLANT"},     {"LONG-HITCH", "LONG", "HITCH"},
    {"LONG-OUT", "LONG", "OUT"},           {"LONG-FLY", "LONG", "FLY"},         {"LONG-SLANT+GO", "LONG", "SLUGO"},
    {"L-SLUGO", "LONG", "SLUGO"},          {"BOMB-POST", "BOMB", "POST"},       {"BOMB-FLY", "BOMB", "FLY"},
    {"HAIL MARY", "HAILMARY", ""},         {"FLEA FLICKER", "FLEAFLKR", ""},    {"REVERSE FLEA", "REVERSEFLEAFLKR", ""},
    {"HOOK + LADDER", "MEDIUM", "LADDER"}, {"ZONE SEAM", "SEAM", ""},           {"ISOLATE MAN", "ISOLATE", ""}};

// The same idea for runs, with a side in place of the route.
struct RunRow {
  const char* name;
  const char* call;
  const char* side;  // "" none, "S" the strong side
};
// Short and long spellings stand side by side because the name arrives with "-L" or "-LEFT"
// depending on NormalisedPlayName.
constexpr RunRow Runs[] = {
    {"DRAW PLAY", "DRAW", ""},          {"QB KNEEL", "QBKNEEL", ""},          {"PUSH", "PUSH", ""},
    {"SNEAK", "QBSNEAK", ""},           {"DRAW", "DRAW", ""},                 {"DIVE", "DIVE", ""},
    {"TRAP-LEFT", "TRAP", "L"},         {"TRAP-L", "TRAP", "L"},              {"TRAP-RIGHT", "TRAP", "R"},
    {"TRAP-R", "TRAP", "R"},            {"OFF TACKLE-L", "OFFTACKLE", "L"},   {"OFF TKLE-L", "OFFTACKLE", "L"},
    {"OFF TACKLE-LEFT", "OFFTACKLE", "L"}, {"OFF TKLE-LEFT", "OFFTACKLE", "L"}, {"OFF TACKLE-R", "OFFTACKLE", "R"},
    {"OFF TKLE-R", "OFFTACKLE", "R"},   {"OFF TACKLE-RIGHT", "OFFTACKLE", "R"}, {"OFF TKLE-RIGHT", "OFFTACKLE", "R"},
    {"SWEEP-LEFT", "SWEEP", "L"},       {"SWEEP-L", "SWEEP", "L"},            {"SWEEP-RIGHT", "SWEEP", "R"},
    {"SWEEP-R", "SWEEP", "R"},          {"PITCH-LEFT", "PITCH", "L"},         {"PITCH-L", "PITCH", "L"},
    {"PITCH-RIGHT", "PITCH", "R"},      {"PITCH-R", "PITCH", "R"},            {"STRETCH", "STRETCH", "S"},
    {"OVER THE TOP", "OVERTOP", ""},    {"OVER TOP", "OVERTOP", ""},          {"END AROUND", "ENDAROUND", ""},
    {"JET SWEEP", "JETSWEEP", ""},      {"REVERSE", "REVERSE", ""},           {"FAKE REVERSE", "FAKEREVERSE", ""},
    {"DOUBLE REVERSE", "DOUBLEREV", ""}, {"DBL REVERSE", "DOUBLEREV", ""},    {"DBL REV", "DOUBLEREV", ""},
    {"DOUBLE REV", "DOUBLEREV", ""},    {"DELAYED DRAW", "DELAYDRAW", ""},    {"QB BOOTLEG", "BOOTLEG", ""},
    {"BOOTLEG", "BOOTLEG", ""},         {"STATUE", "STATUE", ""}};

// Sets the call of slot s for the play `n` (upper-cased) and runs its estimate.
void RowCall(const std::string& n, int s, int carrier, double average) {
  const auto run = [&] { RunEstimate(carrier, average); };
  // The passer is read when the lambda is called, not when it is made, which lets the trick pass
  // put another passer in first.
  const auto pass = [&] { PassEstimate(Game.PasserSlot); };
  // Both are cleared so that a play without a side or route does not inherit the one set for the
  // slot before.
  Game.RunDirection.clear();
  Game.PassRoute.clear();
  if (n == "INSIDE RUN") {
    Game.OffensePlayCall = "INSIDE RUN";
    run();
    // The estimate has already run on the general name; now the real call is drawn with game dice:
    // 25% dive, 31% trap, 44% off tackle. Drawing it earlier would make the row show the estimate
    // of one particular run.
    const int roll = RandomRoll(100);
    Game.OffensePlayCall = roll <= 25 ? "DIVE" : roll <= 56 ? "TRAP" : "OFFTACKLE";
    if (Game.OffensePlayCall != "DIVE") {
      // A fair coin picks a side, then half the time the strong side replaces it, so the run goes
      // to the strong side about three times in four.
      Game.RunDirection = RandomRoll(2) == 1 ? "R" : "L";
      if (RandomRoll(2) == 1) Game.RunDirection = Game.StrongSide;
    }
    return;
  }
  if (n == "OUTSIDE RUN") {
    Game.OffensePlayCall = "OUTSIDE RUN";
    run();
    return;
  }
  if (n == "RUN LEFT" || n == "RUN RIGHT") {
    Game.OffensePlayCall = n;
    run();
    // Side and call are filled in after the estimate, which is thus made for the general run. The
    // call is a pitch 44 times in 100, otherwise a sweep.
    Game.RunDirection = n == "RUN LEFT" ? "L" : "R";
    Game.OffensePlayCall = RandomRoll(100) <= 44 ? "PITCH" : "SWEEP";
    return;
  }
  if (IsOneOf(n, {"SCREEN PASS", "SHORT PASS", "MEDIUM PASS", "LONG PASS", "BOMB", "MED PASS"})) {
    Game.OffensePlayCall = n == "SCREEN PASS"   ? "SCREEN"
                           : n == "SHORT PASS"  ? "SHORT"
                           : n == "MEDIUM PASS" ? "MEDIUM"
                           : n == "LONG PASS"   ? "LONG"
                                                : n;
    pass();
    // Drawn after the estimate, so the figures are for the depth as a whole, with no route set.
    Game.PassRoute = GenericRoute(Game.OffensePlayCall, s);
    return;
  }
  if (n == "TRICK PASS") {
    // The player of this row throws the ball himself. The caller puts the usual passer back at the
    // start of each slot, so the change does not reach the next row.
    Game.PasserSlot = carrier;
    const std::string label = Label(s);
    std::string call = label == "RB" ? "RBPASS" : label == "WR" ? "WRPASS" : label == "TE" ? "TEPASS" : label == "QB" ? "PASSTOQB" : "";
    if (Game.BackfieldSet == 17 && s == 1) call = "PASSTOQB";
    if (Game.BackfieldSet == 17 && s == 6) call = "RBPASS";
    if (!call.empty()) Game.OffensePlayCall = call;
    pass();
    return;
  }
  if (IsOneOf(n, {"TRIPLE OPT-L", "TRIPLE OPT-R", "TRIPLE OPT-LEFT", "TRIPLE OPT-RIGHT"})) {
    // The flag is raised just around the estimate and lowered again, so the following rows and
    // formulas do not see it. Slot 1 gets the pitch, slot 6 the sweep and the others the dive,
    // which for slot 2 has no side.
    Game.TripleOptionCall = 1;
    Game.RunDirection = SideOfName(n);
    Game.OffensePlayCall = s == 1 ? "PITCH" : s == 6 ? "SWEEP" : "DIVE";
    if (s == 2) Game.RunDirection.clear();
    run();
    Game.TripleOptionCall = 0;
    return;
  }
  if (IsOneOf(n, {"OPTION-LEFT", "OPTION-RIGHT", "READ OPTION-L", "READ OPTION-R", "READ OPTION-LEFT",
                  "READ OPTION-RIGHT"})) {
    Game.OptionPlay = 1;
    Game.RunDirection = SideOfName(n);
    Game.OffensePlayCall = "SWEEP";
    run();
    Game.OptionPlay = 0;
    return;
  }
  if (IsOneOf(n, {"QUICK PITCH", "QUICK"})) {
    Game.OffensePlayCall = "QUICK";
    // The quick pitch goes away from the strong side: strong left gives "R", anything else gives
    // "L".
    Game.RunDirection = Game.StrongSide == "L" ? "R" : "L";
    run();
    return;
  }
  if (IsOneOf(n, {"RUN/PASS-L", "RUN/PASS-R", "RUN/PASS-LEFT", "RUN/PASS-RIGHT"})) {
    Game.RunPassOptionCall = 1;
    Game.QbRollout = "Y";
    Game.RunDirection = SideOfName(n);
    Game.OffensePlayCall = "SHORT";
    Game.PassRoute = "OUT";
    pass();
    return;
  }
  for (const RunRow& r : Runs) {
    if (n != r.name) continue;
    Game.OffensePlayCall = r.call;
    // "S" is a marker and must not reach the formulas; it is swapped here for the current strong
    // side.
    Game.RunDirection = std::string(r.side) == "S" ? Game.StrongSide : r.side;
    run();
    return;
  }
  for (const RouteRow& r : PassRoutes) {
    if (n != r.name) continue;
    Game.OffensePlayCall = r.call;
    Game.PassRoute = r.route;
    pass();
    return;
  }
  // A name in no row changes nothing and runs no formula.
}

// The order matters: the list is stacked from the header's final place, and the help line sits on
// the bottom label, so each must be placed before what depends on it.
void PlaceRowsBox() {
  FormControl& box = PlacePlayBox();
  FormControl& header = Control("PlayHEADER");
  header.Width = 0.96 * box.Width;
  header.Left = 0.02 * box.Width;
  header.Top = 0;
  StackPlayListUnder(header);
  Control("PlayList").Height = 0.36 * Control("OffenseFrame").Height;
  FormControl& bottom = Control("PlayListBottomLabel");
  bottom.Top = box.Height - bottom.Height;
  Control("PlayHelpLabel").Top = bottom.Top - Control("PlayHelpLabel").Height;
}

}  // namespace

// Takes the play from OffensePanel.ChosenPlayCallText. A combination pass opens its own frame and
// returns early; any other play gets the box, its full name, refreshed matchups and then one
// estimate per slot. The play name must be lengthened before the rows are built, since RowCall
// matches full names.
void SetPlayNameLabels() {
  // 1. The combination pass opens its own frame.
  if (UCase(OffensePanel.ChosenPlayCallText) == "COMBO PASS") {
    HidePlayerCallBox();
    const FormControl& area = Control("OffLabelPicture");
    FormControl& frame = Control("ComboPassFrame");
    frame.Left = area.Left + (area.Width - frame.Width) / 2;
    frame.Top = area.Top + (area.Height - frame.Height) / 2;
    for (int i = 1; i <= 5; ++i) {
      const int f = Game.OffenseFormation;
      // The formation is checked before it is used as an index; outside the table the label is
      // left blank and the player's name is still shown.
      const std::string label =
          f >= 1 && f <= OffenseFormationCount ? Trim(Formations.OffenseSlotPositions[i][f]) : std::string();
      Control("ComboPassPlayerLabel", i).Caption = " " + label + " " + LastName(SlotPlayer(i));
    }
    PlayCalling.DisplayComboRoutes();
    frame.ForeColor = BackColour();
    frame.Visible = true;
    return;
  }
  // 2. The box.
  Game.PlayListCallActive = 1;
  for (int k = 1; k <= 7; ++k) Control("PlayCallList", k).ListIndex = -1;
  PlaceRowsBox();
  Paint(Control("PlayHEADER"), BackColour(), TextColour());
  Paint(Control("PlayListBottomLabel"), BackColour(), TextColour());
  Paint(Control("PlayListHeader"), BlackColour, WhiteColour);
  Show("PlayHelpLabel", LeagueRules.AlternateReality != 1);
  // 3. Tempo, strong side, team, the labels' colours.
  TempoFromChecks();
  Control("OffOption", 12).Caption = Game.StrongSide == "L" ? "Strong-L" : "Strong-R";
  Control("PlayListBottomLabel").Caption = LocationOf();
  Control("ExpandedLabel").Caption = "?";
  Show("ExpandedLabel", true);
  Show("NoAnalysisPicture", false);
  Show("PlayCallOpImage", false);
  OffensePanel.PhotoPath.clear();
  for (int i = 1; i <= 6; ++i) Paint(Control("PlayerLabel", i), BackColour(), TextColour());
  // 4. The play's full name.
  OffensePanel.ChosenPlayCallText = NormalisedPlayName(OffensePanel.ChosenPlayCallText);
  Control("PlayHEADER").Caption = OffensePanel.ChosenPlayCallText;
  const std::string name = UCase(OffensePanel.ChosenPlayCallText);
  if (IsOneOf(name, {"INSIDE RUN", "RUN LEFT", "RUN RIGHT", "OUTSIDE RUN", "SHORT PASS", "MED PASS", "LONG PASS",
                     "ZONE SEAM", "ISOLATE MAN", "QB KNEEL", "KNEEL", "SNEAK", "QB SNEAK"}))
    Control("ExpandedLabel").Caption.clear();
  // 5.
  ClearPlayList();
  // Must come before the rows, so that their estimates work from the present lineups and matchups.
  RefreshAnalysisMatchups();
  // 6-7. One row a skill slot.
  const bool run = RunKind(name);
  const bool shown = AnalysisShown();
  const bool hidden = LeagueRules.HideRealStats != 0;
  // No display-dice scope surrounds this loop: the estimates open their own, while the call, side
  // and route drawn in RowCall must come from the game's dice.
  for (int s = 1; s <= 6; ++s) {
    const int carrier = SlotPlayer(s);
    Game.BallCarrier = carrier;
    Game.BallCarrierSlot = s;
    const PlayerSeasonStats& real = Real(carrier);
    const double average = Per(real.RushYards, real.RushAttempts);
    // Set afresh for every slot because a trick pass replaces it.
    Game.PasserSlot = SlotPlayer(6);
    Game.PlayAnalysisActive = 1;
    FormControl& columns = Control("PlayListHeader");
    if (shown && !hidden) {
      // The 13 spaces match the start of each row: slot digit, space, ten-character name field,
      // space.
      columns.Caption = Space(13) + (run ? "Gain  1st  Avg  Med   Td " : "Comp  Rte  Avg  Int   Td ");
      Control("AnalysisKeyDoubleCheck").Caption = run ? "Key" : "Dble";
    } else {
      columns.Caption.clear();
    }
    if (run && !IsOneOf(name, {"REVERSE", "DOUBLE REV", "DBL REVERSE", "JET SWEEP", "END AROUND"}))
      Show("OffOption", true, 4);
    // A name that RowCall does not know writes no line; without this the row would repeat the
    // figures of the slot before.
    Formulas.AnalysisLineText.clear();
    RowCall(name, s, carrier, average);
    std::string line = Formulas.AnalysisLineText;
    // With real statistics hidden, a line is kept only if it begins with "-"; with the analysis
    // off nothing is kept. The row itself is still added, so the player can be picked.
    if (!shown || (hidden && line.rfind("-", 0) != 0)) line.clear();
    // On a hail mary the sixth row becomes an instruction instead of a player, and the computer
    // row below is left out.
    if (s == 6 && Game.OffensePlayCall == "HAILMARY")
      AddPlayRow("< Click Any Receiver To Call Play >");
    else
      AddPlayRow(std::to_string(s) + " " + PadField(LastName(carrier), 10) + " " + line);
  }
  // 8.
  if (Game.OffensePlayCall != "HAILMARY") AddPlayRow("7 COMPUTER");
  // 9.
  ShowPlayBox(true);
  const std::string header = UCase(Trim(Control("PlayHEADER").Caption));
  Show("ExpandedLabel", !IsOneOf(header, {"DRAW PLAY", "INSIDE RUN", "RUN LEFT", "RUN RIGHT", "OUTSIDE RUN", "JET",
                                          "SCREEN PASS", "SHORT PASS", "MEDIUM PASS", "LONG PASS", "BOMB", "PUSH"}));
  const std::string note = " " + GameWindow.AnalysisRowNotes[4] + " ";
  FormControl& help = Control("PlayHelpLabel");
  help.Caption = note;
  // The note has a space on each side, so an empty one is two characters long and the help line is
  // hidden.
  if (note.size() < 3) help.Visible = false;
  Show("AnalysisVsFrame", true);
  LayoutAnalysisVsFrame();
  if (Game.AnalysisVsListsFilled == 0) FillAnalysisVsLists();
}

// The unit ratings are computed for whichever team is current, so each side is made current in
// turn. Any draws come from the display's dice, which keeps opening a box from using up the
// game's.
void RefreshAnalysisMatchups() {
  DrawFromPresentationScope display;
  const int savedSlot = League.CurrentTeamSlot;
  const int savedTeam = League.CurrentTeamNumber;
  for (int slot = 1; slot <= 2; ++slot) {
    League.CurrentTeamSlot = slot;
    League.CurrentTeamNumber = League.SlotTeamNumber[slot];
    ComputeLineupUnitRatings();
  }
  // The current team is shared state, so it is put back before the matchups are set up and before
  // any caller reads it.
  League.CurrentTeamSlot = savedSlot;
  League.CurrentTeamNumber = savedTeam;
  Engine.SetupPrePlayMatchups();
}

// Needs the box and its bottom label in their final places, since the frame is measured from both.
void LayoutAnalysisVsFrame() {
  const FormControl& box = Control("PlayListBox");
  FormControl& frame = Control("AnalysisVsFrame");
  FormControl& first = Control("AnalysisVsList", 0);
  frame.Height = 2.5 * first.Height;
  frame.Width = 0.96 * box.Width;
  frame.Left = (box.Width - frame.Width) / 2;
  frame.Top = Control("PlayListBottomLabel").Top - 1.07 * frame.Height;
  const double fractions[] = {0.28, 0.23, 0.21};
  double left = 0.015 * frame.Width;
  for (int k = 0; k <= 2; ++k) {
    FormControl& list = Control("AnalysisVsList", k);
    // Each list starts just past the one before. In a frame 1000 wide the lists start at 15, 299.2
    // and 532.65, and the check box at about 749.
    if (k > 0) left = Control("AnalysisVsList", k - 1).Left + 1.015 * Control("AnalysisVsList", k - 1).Width;
    list.Left = left;
    list.Width = fractions[k] * frame.Width;
    list.Top = 0.3 * frame.Height;
  }
  FormControl& check = Control("AnalysisKeyDoubleCheck");
  const FormControl& third = Control("AnalysisVsList", 2);
  check.Left = third.Left + 1.03 * third.Width;
  check.Top = first.Top + (first.Height - check.Height) / 2;
  GameForm.BringToFront("AnalysisKeyDoubleCheck");
}

void FillAnalysisVsLists() {
  Game.AnalysisVsListsFilled = 1;
  // Raised before any selection is changed and lowered after the last one, so that the lists' own
  // handling stays quiet meanwhile.
  Game.AnalysisListsBusy = 1;
  FormControl& formations = Control("AnalysisVsList", 0);
  formations.Items.clear();
  for (int f = 1; f <= 16; ++f) {
    const bool allowed = LeagueRules.DefenseFormationsAllowed[f] != 0;
    // A formation that is not allowed keeps its place as a line of dashes. Leaving it out would
    // shift the later ones and break the rule that formation f is item f - 1, on which the
    // selection below relies: formation 5 selects index 4.
    formations.Items.push_back(allowed ? Formations.DefenseFormationNames[f] : std::string(99, '-'));
  }
  // The selections are the code's: each list's handling would run once, and does nothing
  // while the lists are busy.
  formations.ListIndex = Game.DefenseFormation - 1;
  Control("AnalysisVsList", 1).ListIndex = 0;
  // Any other coverage leaves the third list's selection as it was.
  if (Game.CoverageType == "MAN") Control("AnalysisVsList", 2).ListIndex = 0;
  if (Game.CoverageType == "ZONE") Control("AnalysisVsList", 2).ListIndex = 3;
  Control("AnalysisKeyDoubleCheck").Checked = false;
  GameWindow.AnalysisKeyDoubleCheck = false;
  Game.AnalysisListsBusy = 0;
  Show("AnalysisVsFrame", true);
}

}  // namespace gv
