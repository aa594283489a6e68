// The roster window's lineup panel as text lines (the offensive or defensive lineup of the
// formation shown, or the fourteen special-teams roles) and its three depth-chart grids. The
// editing routines read the lists back by line position, so line n is lineup slot n.
#include <algorithm>

#include "engine/GameState.h"
#include "league/Formations.h"
#include "league/LeagueRules.h"
#include "league/PasserRating.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"
#include "engine/lineups/LineupHelpers.h"
#include "engine/lineups/LineupWork.h"
#include "roster/RosterGameValues.h"
#include "roster/RosterWindow.h"

namespace gv {

using namespace lineup;

namespace {

int Slot() { return League.CurrentTeamSlot; }
FormControl& C(const char* name, int index = 0) { return RosterWindow.Controls.At(name, index); }
// With this rule on, the panel reads the replay statistics as its current set, and the lineup
// lists and the line chart leave out their ratings.
bool Hidden() { return LeagueRules.HideRealStats != 0; }

// The fillers set this tip when at least one line carries the "!" mark; otherwise the list has no
// tip.
const char* const UsageTip = "  ! Indicates player may be removed from lineup based on usage settings.  ";

// A number's shortest text ("7.5", "8").
std::string Shortest(double x) {
  // The pattern leaves a bare decimal point on whole numbers, so 8 comes out as "8." and loses its
  // last character, while 7.5 stays as it is.
  std::string t = Format(x, "#0.#");
  if (!t.empty() && t.back() == '.') t.pop_back();
  return t;
}
// Exactly 10 is printed as "10"; only a larger value becomes "10+".
std::string TenPlus(double x, int width) { return RightJustify(x > 10 ? "10+" : Shortest(x), width); }
// Without attempts the result is 0.0 and not a division by zero. Taking both numbers as double
// also keeps the fraction of whole-number statistics.
std::string Average(double num, double den, const char* pattern) { return Format(den > 0 ? num / den : 0.0, pattern); }

// A single zero among the five flags is enough: 1, 1, 0, 1, 1 marks the player.
bool UsageMarked(const OneBased<uint8_t, 5>& flags) {
  for (int i = 1; i <= 5; ++i)
    if (flags[i] == 0) return true;
  return false;
}

const std::string& ShortName(int p) { return League.PlayerShortNames[Slot()][p]; }

// Only formations 1 and 2 can borrow another table entry through the game plan. A choice of 4
// turns formation 2 into entry 4 but leaves formation 5 at 5, and a choice of 0 leaves formation 2
// at 2. The players still come from lineup f; just the table data changes.
int TableEntry(int f, int choice) { return (f == 1 || f == 2) && choice >= 1 && choice <= FormationTableCount ? choice : f; }

// ---- Offence ----

std::string OffenseLabel(int n, int f, int table, const TeamGamePlan& plan) {
  // Two names are read: one from the borrowed table entry and one from the formation itself. Slots
  // 7, 8, 10 and 11 use the second with a side letter, so "G" in slot 7 becomes " LG".
  std::string label = Trim(Formations.OffenseSlotPositions[n][table]);
  const std::string own = Trim(Formations.OffenseSlotPositions[n][f]);
  if (n == 6 && plan.QbSlotIsBack == 1) label = "Q/B";
  if (n == 7 || n == 8) label = Right("   L" + own, 3);
  if (n == 10 || n == 11) label = Right("   R" + own, 3);
  const int b = Formations.OffenseFormationBacks[table];
  // Receivers get sides only if the formation has more than one. Counting starts after the backs:
  // with two backs, slots 3 and 5 are "LWR" and slot 4 is "RWR". Slots already given a side letter
  // no longer equal "WR" and are passed over.
  if (Formations.OffenseFormationReceivers[table] > 1 && label == "WR")
    label = n == b + 1 || n == b + 3 || n == b + 5 ? "LWR" : "RWR";
  return label;
}

std::string OffenseValue(int n, int p, int f, const std::string& label) {
  const int s = Slot();
  const PlayerSeasonStats& st = League.SlotPlayerStats[League.CurrentStatSet][s][p];
  // The label, not the slot number, decides between rushing and receiving figures. It must arrive
  // without padding, or the comparison with "RB" would fail.
  if (n <= 5) {
    if (label == "RB") return Average(st.RushYards, st.RushAttempts, "#0.0");
    return TenPlus(Ratings(s, p).ReceivingRating, 3) + " " + RightJustify(Average(st.ReceivingYards, st.Receptions, "#0.0"), 4);
  }
  // The rating routines take no arguments. They find the player through this shared index and
  // leave their results in shared fields, so it must be set before either call.
  League.CurrentPlayerIndex = p;
  if (n == 6) {
    ComputePasserRating();
    return Format(PlayerSummary.PasserRating, "##0.0");
  }
  // Blockers are graded for this slot and formation, and the line shows the mean of the run and
  // pass ratings: 6 and 8 give "7". A star in front means the man is out of position.
  Lineup.CurrentLineupSlot = n;
  Lineup.LineupFormationShown = f;
  LineupHooks.CalculateBlockerGameRatings();
  const double mean = (Lineup.CurrentRunRating + Lineup.CurrentPassRating) / 2;
  const std::string text = mean > 10 ? "10+" : Shortest(mean);
  return (Lineup.PlayingOwnPosition == "N" ? "*" : "") + text;
}

void FillOffense(const TeamGamePlan& plan) {
  RosterWindowState& w = RosterWindow;
  // With no row selected the index is -1, which gives 0 here and falls back to formation 1.
  int f = C("OffenseList").ListIndex + 1;
  if (f < 1 || f > OffenseFormationCount) f = 1;
  Lineup.LineupFormationShown = f;
  const int table = TableEntry(f, plan.OffenseFormationChoices[f]);
  Game.FormationTableIndex = table;
  FormControl& list = C("List9");
  // An empty slot still adds its line with the label alone. Skipping it would shift the later
  // lines, and a double-click would then change the wrong slot.
  for (int n = 1; n <= LineupSlotCount; ++n) {
    const int p = League.OffenseLineups[Slot()][f][n];
    const std::string label = OffenseLabel(n, f, table, plan);
    std::string line = RightJustify(label, 3);
    if (p >= 1 && p <= RosterSize) {
      line += " " + PadField(ShortName(p), 12) + " ";
      const std::string value = OffenseValue(n, p, f, label);
      // The value was worked out through shared fields and hooks, so the formation is set again
      // before the next slot relies on it.
      Lineup.LineupFormationShown = f;
      if (!Hidden()) line += RightJustify(value, 10);
      if (UsageMarked(Usage(Slot(), p).OffenseSlotFlags)) {
        line += " !";
        w.List9ToolTip = UsageTip;
      }
    }
    list.Items.push_back(line);
  }
}

// ---- Defence ----

std::string DefenseLabel(int n, int table) {
  // The numbers of linemen (L) and linebackers (B) locate the slots: linemen come first, then
  // linebackers, then the backs. The side letters are gathered separately and put in front of the
  // position name.
  const int L = Formations.DefenseFormationLinemen[table];
  const int B = Formations.DefenseFormationLinebackers[table];
  const std::string base = Trim(Formations.DefenseSlotPositions[n][table]);
  std::string sides;
  if (L == 3) {
    if (n == 1) sides += "R";
    if (n == 2) sides += "L";
  }
  // With four to seven linemen, slots 1 and 4 are on the right and 2 and 3 on the left. A
  // three-man line has sides for slots 1 and 2 only, so its third man keeps the plain name.
  if (L == 4 || L == 6 || L == 5 || L == 7) {
    if (n == 1 || n == 4) sides += "R";
    if (n == 2 || n == 3) sides += "L";
  }
  // Only the first two slots behind the linebackers receive a side. With L = 4 and B = 3 these are
  // slot 8 (right) and slot 9 (left); a cornerback further down stays "CB".
  if (base == "CB") {
    if (n == L + B + 1) sides += "R";
    if (n == L + B + 2) sides += "L";
  }
  struct Rule {
    int table;
    std::initializer_list<int> right, left;
  };
  // These formations need sides that cannot be worked out from the counts. A row names a table
  // entry, its right-hand slots and its left-hand slots: in entry 2, slots 4 and 6 get "R" and
  // slots 5 and 7 get "L".
  static const Rule rules[] = {{1, {5}, {7}},       {2, {4, 6}, {5, 7}}, {4, {4}, {6}},       {7, {3, 5}, {4, 6}},
                               {11, {5, 7}, {6, 8}}, {12, {6}, {8}},     {13, {6, 8}, {7, 9}}};
  for (const Rule& r : rules) {
    if (r.table != table) continue;
    if (std::find(r.right.begin(), r.right.end(), n) != r.right.end()) sides += "R";
    if (std::find(r.left.begin(), r.left.end(), n) != r.left.end()) sides += "L";
  }
  std::string label = sides + base;
  // In entries 1 to 10 the fourth back is labelled as free safety, replacing the whole label
  // including any side. With L = 4 and B = 3 that is slot 11.
  if (table >= 1 && table <= 10 && n == L + B + 4) label = "FS";
  return label;
}

void FillDefense(const TeamGamePlan& plan) {
  RosterWindowState& w = RosterWindow;
  int f = C("DefenseList").ListIndex + 1;
  if (f < 1 || f > DefenseFormationCount) f = 1;
  Lineup.LineupFormationShown = f;
  const int table = TableEntry(f, plan.DefenseFormationChoices[f]);
  FormControl& list = C("List9");
  for (int n = 1; n <= LineupSlotCount; ++n) {
    const int p = League.DefenseLineups[Slot()][f][n];
    // The label field is one wider than on offence, which leaves room for a side letter before a
    // three-letter code, as in "ROLB".
    std::string line = RightJustify(DefenseLabel(n, table), 4);
    if (p >= 1 && p <= RosterSize) {
      line += " " + PadField(ShortName(p), 10) + " ";
      std::string value;
      // When ratings are hidden the hook is not called and the value stays empty. It is still
      // padded to its width below, so the "!" marks line up.
      if (!Hidden()) {
        League.CurrentPlayerIndex = p;
        Lineup.CurrentLineupSlot = n;
        Lineup.LineupFormationShown = f;
        Game.FormationTableIndex = table;
        LineupHooks.CalculateDefenderGameRatings();
        const double grade = Lineup.CurrentOverallGrade;
        // The star stands before the padded grade, so a grade of 8 out of position reads "*  8".
        value = (Lineup.PlayingOwnPosition == "N" ? "*" : "") +
                RightJustify(grade > 10 ? "10+" : Trim(Str(grade)), 3);
      }
      line += RightJustify(value, 11);
      if (UsageMarked(Usage(Slot(), p).DefenseSlotFlags)) {
        line += " !";
        w.List9ToolTip = UsageTip;
      }
    }
    list.Items.push_back(line);
  }
}

// ---- Special teams ----

std::string GunnerCoverage(int p) {
  const int s = Slot();
  const PlayerIdentity& id = Id(s, p);
  const std::string off = Trim(id.OffensePosition), def = Trim(id.DefensePosition), st = Trim(id.SpecialTeamsPosition);
  const int rating = Usage(s, p).CoverageRating;
  std::string text;
  if (LeagueRules.SpecialTeamsCoverage != 0) {
    int value = rating;
    // A zero rating is lowered only for a man without real tackles whose codes are not those of a
    // back, receiver, tight end, linebacker or defensive back. A linebacker rated 0 therefore
    // stays at 0, while a quarterback, offensive lineman, kicker or punter drops to -2.
    if (value == 0 && Real(s, p).Tackles == 0 && Left(off, 2) != "RB" && Left(off, 2) != "WR" && Left(off, 2) != "TE" &&
        Right(def, 2) != "LB" && Left(def, 2) != "DB" && Left(def, 2) != "CB" && Left(def, 1) != "S") {
      value = -1;
      if (Left(off, 2) == "QB" || IsOneOf(off, {"T", "G", "C", "C-G", "C-T", "G-T", "OL"}) || Left(st, 1) == "K" ||
          Left(st, 1) == "P")
        value = -2;
    }
    text = std::to_string(value);
  }
  // This test ignores both the league rule and the tackles, and it replaces any text formed above.
  // A tackle coded "T" with rating 0 and no defensive code shows "-2!" even with the rule off.
  if (rating == 0 && !IsOneOf(off, {"RB", "RB-WR", "WR", "TE", "TE-WR"}) && IsOneOf(def, {"", "DL", "DE", "DT"}))
    text = "-2!";
  return text;
}

void FillSpecial(const TeamGamePlan& plan) {
  const int s = Slot();
  FormControl& list = C("SpecialList");
  // An empty role keeps its line with blank name and value, so the roles below it hold their
  // places.
  const auto line = [&](const std::string& role, int p, const std::string& value) {
    const std::string name = p >= 1 && p <= RosterSize ? ShortName(p) : "";
    list.Items.push_back(role + PadField(name, 15) + "  " + RightJustify(p >= 1 ? value : "", 5));
  };
  const auto real = [&](int p) -> const PlayerSeasonStats& { return League.SlotPlayerStats[RealStatSet][s][p]; };
  // The scale is 100 for percentages and 1 for averages: 24 field goals in 30 attempts give 80.0.
  // No attempts give an empty text here, unlike Average, which gives 0.0.
  const auto ratio = [&](int p, double num, double den, double scale) {
    return p >= 1 && den > 0 ? Format(scale * num / den, "##0.0") : std::string();
  };
  // The order of these lines is the role numbering that GiveRole expects: kicks 1 to 3, punter 4,
  // punt returners 5 and 6, kick returners 7 to 9, snapper 10, holder 11 and gunners 12 to 14. The
  // test on p keeps the statistics from being read for player 0, as arguments are evaluated before
  // ratio can check them.
  int p = League.FieldGoalKicker[s];
  line("  FG ", p, p ? ratio(p, real(p).FieldGoalsMade, real(p).FieldGoalsAttempted, 100) : "");
  p = League.KickoffKicker[s];
  line("  KO ", p, p ? std::to_string(Id(s, p).KickoffAverage) : "");
  p = League.ExtraPointKicker[s];
  line("  XP ", p, p ? ratio(p, real(p).ExtraPointsMade, real(p).ExtraPointsAttempted, 100) : "");
  p = League.Punter[s];
  line("   P ", p, p ? ratio(p, real(p).PuntYards, real(p).Punts, 1) : "");
  p = League.PuntReturner1[s];
  line(" PR1 ", p, p ? ratio(p, real(p).PuntReturnYards, real(p).PuntReturns, 1) : "");
  p = League.PuntReturner2[s];
  std::string second = p ? ratio(p, real(p).PuntReturnYards, real(p).PuntReturns, 1) : "";
  // The star matches the explanatory label that DisplayTeamLineups shows for the same plan
  // setting.
  if (p && plan.DeepPuntReturners == 1) second += "*";
  line(" PR2 ", p, second);
  for (int k = 1; k <= 3; ++k) {
    p = League.KickReturners[s][k];
    line(" KR" + std::to_string(k) + " ", p, p ? ratio(p, real(p).KickReturnYards, real(p).KickReturns, 1) : "");
  }
  p = League.LongSnapperPlayer[s];
  list.Items.push_back("  LS " + (p >= 1 && p <= RosterSize ? RTrim(ShortName(p)) : ""));
  p = League.HolderPlayer[s];
  list.Items.push_back(" HLD " + (p >= 1 && p <= RosterSize ? RTrim(ShortName(p)) : ""));
  for (int k = 1; k <= 3; ++k) {
    p = League.SpecialTeamsGunners[s][k];
    if (p < 1 || p > RosterSize) {
      list.Items.push_back("  ST ");
      continue;
    }
    list.Items.push_back("  ST " + PadField(Trim(ShortName(p)), 15) + " " + RightJustify(GunnerCoverage(p), 5));
  }
}

// The lineup controls and the depth-chart controls share the window, so showing one group hides
// the other.
void ShowPanel(bool lineups) {
  for (const char* name : {"List9", "Command3", "Command4"}) C(name).Visible = lineups;
  for (const char* name : {"Command1", "Command2", "SkillDepthTab", "LineDepthTab", "DefenseDepthTab", "SkillDepthGrid",
                           "LineDepthGrid", "DefenseDepthGrid"})
    C(name).Visible = !lineups;
}

void Show(std::initializer_list<const char*> names, bool shown) {
  for (const char* name : names) C(name).Visible = shown;
}

}  // namespace

void DisplayTeamLineups() {
  RosterWindowState& w = RosterWindow;
  // The object must stay a named local. It then lives until the function returns, by an early
  // return too, and covers the game fields that the fillers overwrite while drawing.
  BorrowedGameValues borrowed(InGame());
  // 1.
  League.CurrentStatSet = Hidden() ? ReplayStatSet : RealStatSet;
  // An unusable team number is set to 1 and nothing is drawn in this call; the next call can then
  // go ahead.
  if (League.CurrentTeamNumber < 1 || League.CurrentTeamNumber > MaxTeamNumber) {
    League.CurrentTeamNumber = 1;
    return;
  }
  if (Slot() < 1 || Slot() > TeamSlotCount) return;
  const int team = League.SlotTeamNumber[Slot()];
  if (team < 1 || team > MaxTeamNumber) return;
  // The plan is chosen by the current team number, while the players come from the slot. The two
  // must refer to the same team for labels and names to belong together.
  const TeamGamePlan& plan = PlanOfTeam(League.CurrentTeamNumber);
  // 2.
  const int tab = std::clamp(C("SSTab1").ListIndex, 0, 2);
  static const char* const kinds[] = {"Offense", "Defense", "Special Teams"};
  C("Command3").Caption = std::string("Autofill Lineups\r") + kinds[tab];
  C("Command4").Caption = std::string("Clear Lineups\r") + kinds[tab];
  C("SpecialList").Visible = tab == 2;
  // 3.
  ShowPanel(C("MasterTab").ListIndex == 0);
  // 4.
  if (tab == 0) {
    // Visibility lasts from one drawing to the next, so a tab has to hide the other tabs' controls
    // as well as show its own.
    Show({"OffHelpLabel", "OffenseList", "BasicOffenseList", "FlexCommand", "GameplanCommand", "Label32",
          "DefaultRbsetList", "OffenseBaseLabel"},
         true);
    Show({"DefHelpLabel", "StCoverageHelpLabel", "DefenseList", "BasicDefenseList", "SecondPuntReturnerAsterisk",
          "DefenseBaseLabel"},
         false);
    // The row may be -1 or lie past the end of the list; the caption is then left empty.
    const int row = C("OffenseList").ListIndex;
    const auto& items = C("OffenseList").Items;
    C("LineupLabel").Caption = row >= 0 && row < static_cast<int>(items.size()) ? Trim(items[static_cast<std::size_t>(row)]) : "";
  } else if (tab == 1) {
    Show({"DefHelpLabel", "DefenseList", "BasicDefenseList", "FlexCommand", "GameplanCommand", "DefenseBaseLabel"}, true);
    Show({"OffHelpLabel", "StCoverageHelpLabel", "OffenseList", "BasicOffenseList", "Label32", "DefaultRbsetList",
          "SecondPuntReturnerAsterisk", "OffenseBaseLabel"},
         false);
    const int row = C("DefenseList").ListIndex;
    const auto& items = C("DefenseList").Items;
    C("LineupLabel").Caption = row >= 0 && row < static_cast<int>(items.size()) ? Trim(items[static_cast<std::size_t>(row)]) : "";
  } else {
    C("StCoverageHelpLabel").Visible = LeagueRules.SpecialTeamsCoverage != 0;
    Show({"OffHelpLabel", "DefHelpLabel", "OffenseList", "DefenseList", "BasicOffenseList", "BasicDefenseList",
          "DefaultRbsetList", "Label32", "OffenseBaseLabel", "DefenseBaseLabel", "FlexCommand", "GameplanCommand"},
         false);
    C("LineupLabel").Caption = "Special Teams";
    if (plan.DeepPuntReturners == 1) C("SecondPuntReturnerAsterisk").Visible = true;
    if (plan.DeepPuntReturners == 2) C("SecondPuntReturnerAsterisk").Visible = false;
  }
  // 5.
  C("List9").Items.clear();
  // The fillers only append lines and set tips, so without this clearing old lines would remain
  // above the new ones.
  C("SpecialList").Items.clear();
  w.List9ToolTip.clear();
  w.SpecialListToolTip.clear();
  if (tab == 0) FillOffense(plan);
  else if (tab == 1) FillDefense(plan);
  else FillSpecial(plan);
  C("List9").ToolTip = w.List9ToolTip;
  C("SpecialList").ToolTip = w.SpecialListToolTip;
  // The fillers and their hooks use this field as working space, so it is set again at the end. An
  // unselected list counts as formation 1, and the special-teams tab takes the defensive list's
  // row.
  Lineup.LineupFormationShown = tab == 0 ? std::clamp(C("OffenseList").ListIndex + 1, 1, OffenseFormationCount)
                                         : std::clamp(C("DefenseList").ListIndex + 1, 1, DefenseFormationCount);
  RedoToolTips();
}

// ---- Depth-chart grids ----

namespace {

// The accessor returns a reference, so one table serves both the drawing of a chart and the
// editing done through DepthValue.
struct DepthChart {
  const char* header;
  uint8_t& (*value)(PlayerTraits&);
};

// The position in the table is the tab number. Moving an entry means moving its tab in the window
// and its row in AcceptedCodes too.
const DepthChart SkillCharts[] = {
    {"Quarterback", [](PlayerTraits& t) -> uint8_t& { return t.QbDepth(); }},
    {"Running Back", [](PlayerTraits& t) -> uint8_t& { return t.RbDepth(); }},
    {"Blocking Back", [](PlayerTraits& t) -> uint8_t& { return t.BlockingBackDepth(); }},
    {"Wide Receiver", [](PlayerTraits& t) -> uint8_t& { return t.WrDepth(); }},
    {"Tight End", [](PlayerTraits& t) -> uint8_t& { return t.TeDepth(); }},
};
const DepthChart LineCharts[] = {
    {"Guard", [](PlayerTraits& t) -> uint8_t& { return t.GuardDepth(); }},
    {"Center", [](PlayerTraits& t) -> uint8_t& { return t.CenterDepth(); }},
    {"Tackle", [](PlayerTraits& t) -> uint8_t& { return t.TackleDepth(); }},
};
const DepthChart DefenseCharts[] = {
    {"Defensive End", [](PlayerTraits& t) -> uint8_t& { return t.DeDepth(); }},
    {"Defensive Tackle", [](PlayerTraits& t) -> uint8_t& { return t.DtDepth(); }},
    {"Inside Linebacker", [](PlayerTraits& t) -> uint8_t& { return t.IlbDepth(); }},
    {"Outside Linebacker", [](PlayerTraits& t) -> uint8_t& { return t.OlbDepth(); }},
    {"Cornerback", [](PlayerTraits& t) -> uint8_t& { return t.CbDepth(); }},
    {"Safety", [](PlayerTraits& t) -> uint8_t& { return t.SafetyDepth(); }},
};

// The passer rating of a line as the depth grid shows it: each part held within 0 to 2.375.
double DepthPasserRating(const PlayerSeasonStats& st) {
  // The attempts are held as a double so that the divisions keep their fractions. For 20 of 30
  // passes, 240 yards, 2 touchdowns and 1 interception the parts are about 1.833, 1.25, 1.333 and
  // 1.542, and the result is 99.3.
  const double A = st.PassAttempts;
  if (A <= 0) return 0;
  const double a = std::clamp((100.0 * st.PassCompletions / A - 30) * 0.05, 0.0, 2.375);
  const double b = std::clamp((st.PassYards / A - 3) * 0.25, 0.0, 2.375);
  const double c = std::clamp(100.0 * st.PassTouchdowns / A * 0.2, 0.0, 2.375);
  // No upper limit is needed here: without interceptions the term is 9.5 * 0.25, which is exactly
  // 2.375.
  const double d = std::max((9.5 - 100.0 * st.PassInterceptions / A) * 0.25, 0.0);
  // Adding 0.05 and cutting after the first decimal rounds to tenths: 99.3056 becomes 99.3556 and
  // then 99.3.
  const double rating = static_cast<double>(Fix((100 * (a + b + c + d) / 6 + 0.05) * 10)) / 10;
  return rating < 0 ? 0 : rating;
}

std::string SkillText(int tab, int p) {
  const int s = Slot();
  const std::string name = PadField(Trim(Id(s, p).FullName), 16) + "  ";
  const PlayerSeasonStats& real = Real(s, p);
  switch (tab) {
    case 0: {
      // The set is chosen directly by the hiding rule, so the quarterback's figure does not depend
      // on the current statistics set.
      const PlayerSeasonStats& line = League.SlotPlayerStats[Hidden() ? ReplayStatSet : RealStatSet][s][p];
      return name + RightJustify(Format(DepthPasserRating(line), "##0.0"), 5);
    }
    case 1: case 2: return name + RightJustify(Average(real.RushYards, real.RushAttempts, "#0.0"), 4);
    default:
      return name + TenPlus(Ratings(s, p).ReceivingRating, 3) + " " +
             RightJustify(Average(real.ReceivingYards, real.Receptions, "#0.0"), 4);
  }
}

std::string LineText(int p) {
  const int s = Slot();
  const PlayerRatings& r = Ratings(s, p);
  const std::string name = PadField(Trim(Id(s, p).FullName), 17) + " ";
  if (Hidden()) return name;
  // Dividing by 2.0 keeps the half: ratings of 7 and 8 give 7.5 even if they are whole numbers.
  return name + TenPlus((r.RunBlocking + r.PassBlocking) / 2.0, 3);
}

std::string DefenseText(int p) {
  const int s = Slot();
  return PadField(Trim(Id(s, p).FullName), 17) + " " + TenPlus(Ratings(s, p).OverallDefense, 3);
}

template <std::size_t N>
void FillDepthGrid(GridData& grid, const char* tabName, const DepthChart (&charts)[N], int firstWidth,
                   const std::function<std::string(int, int)>& text) {
  // Eleven rows are one heading and ten places. The grid is wiped first because only occupied
  // places are written below.
  grid.SetRows(11);
  grid.SetCols(6);
  grid.Clear();
  // The names are compared through std::string because comparing two const char* values would
  // compare addresses, not text.
  const double width = C(tabName == std::string("SkillDepthTab") ? "SkillDepthGrid"
                         : tabName == std::string("LineDepthTab") ? "LineDepthGrid"
                                                                   : "DefenseDepthGrid")
                           .Width;
  grid.SetColWidth(0, firstWidth);
  // The name column takes what the number column leaves, and the lower limit of 0 prevents a
  // negative width in a very narrow grid.
  grid.SetColWidth(1, std::max(0, static_cast<int>(width) - firstWidth));
  for (int r = 1; r <= 10; ++r) grid.SetText(r, 0, std::to_string(r));
  const int tab = C(tabName).ListIndex;
  // N is deduced from the table, so the limit follows its size. With no valid tab the grid keeps
  // its numbered rows and shows no names.
  if (tab < 0 || tab >= static_cast<int>(N)) return;
  grid.SetText(0, 1, charts[tab].header);
  const int s = Slot();
  const int team = League.SlotTeamNumber[s];
  for (int p = 1; p <= RosterSize; ++p) {
    if (team < 1 || League.SlotPlayerIds[s][p].TeamNumber != team) continue;
    const int v = charts[tab].value(League.SlotPlayerTraits[s][p]);
    if (v < 1 || v > 10) continue;
    // The stored value is turned back into a row: 10 goes to row 1 and 1 to row 10, the reverse of
    // what DepthGridClick stores. If two men had the same value, the later roster number would be
    // the one shown.
    grid.SetText(11 - v, 1, text(tab, p));
  }
}

}  // namespace

// The limits 4, 2 and 5 are the last positions of the three tables and must be raised when a chart
// is added. The clamp keeps an unselected tab (-1) from indexing before the table.
uint8_t& DepthValue(DepthGrid grid, int tab, PlayerTraits& traits) {
  switch (grid) {
    case DepthGrid::Skill: return SkillCharts[std::clamp(tab, 0, 4)].value(traits);
    case DepthGrid::Line: return LineCharts[std::clamp(tab, 0, 2)].value(traits);
    default: return DefenseCharts[std::clamp(tab, 0, 5)].value(traits);
  }
}

void DisplayDepthChartGrids() {
  RosterWindowState& w = RosterWindow;
  const int s = Slot();
  if (s < 1 || s > TeamSlotCount) return;
  // Both values are put back at the end, so drawing the grids leaves the current statistics set
  // and player as they were found.
  const int keepSet = League.CurrentStatSet, keepPlayer = League.CurrentPlayerIndex;
  C("LineDepthGrid").FontName = C("SkillDepthGrid").FontName;
  C("LineDepthGrid").FontBold = C("SkillDepthGrid").FontBold;
  C("DefenseDepthGrid").FontName = C("SkillDepthGrid").FontName;
  C("DefenseDepthGrid").FontBold = C("SkillDepthGrid").FontBold;
  ShowPanel(C("MasterTab").ListIndex == 0);
  // ShowPanel has just made the three grids visible or hidden together. This line must follow it,
  // because it narrows the skill grid to main tab 1 alone.
  C("SkillDepthGrid").Visible = C("MasterTab").ListIndex == 1;
  // The skill text depends on the chart, so the tab is passed on. The line and defence texts are
  // the same for each of their charts and ignore it.
  FillDepthGrid(w.SkillDepthGrid, "SkillDepthTab", SkillCharts, 300, [](int tab, int p) { return SkillText(tab, p); });
  FillDepthGrid(w.LineDepthGrid, "LineDepthTab", LineCharts, 350, [](int, int p) { return LineText(p); });
  FillDepthGrid(w.DefenseDepthGrid, "DefenseDepthTab", DefenseCharts, 350, [](int, int p) { return DefenseText(p); });
  League.CurrentStatSet = keepSet;
  League.CurrentPlayerIndex = keepPlayer;
}

}  // namespace gv
