// The lineups window: who may appear, the status texts, the offensive and defensive grids
// with their ranked candidates, the substitute grid and the team logo.
#include <algorithm>
#include <cmath>

#include "league/EraTable.h"
#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/Formations.h"
#include "league/LeagueRules.h"
#include "league/PasserRating.h"
#include "league/SessionFlags.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Texts.h"
#include "engine/lineups/LineupHelpers.h"
#include "engine/lineups/LineupServices.h"
#include "roster/LineupWindows.h"
#include "engine/lineups/LineupWork.h"

namespace gv {

using namespace lineup;

LineupWindowsState LineupWindows;

// Rows and columns start at 0 here: 14 columns matching the grid, 15 rows each, indexed
// [column][row]. The list selections start at -1 because 0 is already a real list position.
LineupWindowsState::LineupWindowsState() {
  LineupCellPlayers.assign(14, std::vector<int>(15, 0));
  QuarterbackSelected.Fill(-1);
  FlexOffenseSelected.Fill(-1);
  FlexDefenseSelected.Fill(-1);
}

// A slot outside 1..TeamSlotCount yields game 1. A club at 5-3-1 is about to play game 10. The
// result has no upper limit, so a caller that indexes per-game arrays must check it against
// ClubGameCount first, as BuildStatusText does.
int CurrentGameNumber(int s) {
  if (s < 1 || s > TeamSlotCount) return 1;
  const TeamRecord& r = League.SlotTeam[s];
  return r.Wins + r.Losses + r.Ties + 1;
}

// Works on a trimmed copy, so surrounding blanks neither pass as a name nor hide the ending. The
// ending is compared without regard to case.
bool LoadablePictureName(const std::string& raw) {
  const std::string name = Trim(raw);
  if (name.empty()) return false;
  if (name.find_first_of("\\/:") != std::string::npos || name.find("..") != std::string::npos) return false;
  // No reader for Windows metafiles: such a picture fails to load.
  for (const char* kind : {".JPG", ".BMP", ".GIF", ".JPEG"})
    if (EndsWithNoCase(name, kind)) return true;
  return false;
}

namespace {

LineupWindowsState& W() { return LineupWindows; }
int Slot() { return League.CurrentTeamSlot; }
bool ValidSlot() { return Slot() >= 1 && Slot() <= TeamSlotCount; }

// The record comes from whichever statistics set is current, so ChooseStatSet has to run before
// any text or score is built from it.
const PlayerSeasonStats& Line(int p) { return League.SlotPlayerStats[League.CurrentStatSet][Slot()][p]; }
const std::string& LastName(int p) { return League.PlayerLastNames[Slot()][p]; }

void ChooseStatSet() { League.CurrentStatSet = LeagueRules.HideRealStats != 0 ? ReplayStatSet : RealStatSet; }

// A whole number as the plain number text, a fraction with its decimals.
std::string Plain(double x) {
  std::string t = Str(x);
  return Trim(t);
}
std::string Count3(long long n) { return RightJustify(std::to_string(n), 3); }
// Only values above 10 are shortened: 10 stays "10", while 10.5 becomes "10+". A width of 0 asks
// for no padding, which leaves it to the caller.
std::string TenPlus(double v, int width) { return RightJustify(v > 10 ? "10+" : Plain(v), width); }
// A zero denominator gives 0 instead of a division by zero, so a player without a catch shows an
// average of 0.0.
std::string Ratio(double num, double den, const char* pattern, int width) {
  return RightJustify(Format(den > 0 ? num / den : 0.0, pattern), width);
}
// Dividing by 2.0 keeps the half: ratings of 7 and 8 give 7.5.
double BlockingValue(int p) {
  const PlayerRatings& r = Ratings(Slot(), p);
  return (r.RunBlocking + r.PassBlocking) / 2.0;
}
bool Hidden() { return LeagueRules.HideRealStats != 0; }

// ComputePasserRating takes its player from League.CurrentPlayerIndex and leaves its result in
// PlayerSummary. The index is put back afterwards so that drawing a list does not change the
// selected player.
double PasserRatingOf(int p) {
  const int keep = League.CurrentPlayerIndex;
  League.CurrentPlayerIndex = p;
  ComputePasserRating();
  League.CurrentPlayerIndex = keep;
  return PlayerSummary.PasserRating;
}

void ClearCells() {
  for (auto& col : W().LineupCellPlayers) std::fill(col.begin(), col.end(), 0);
}
void EmptyCandidates() {
  for (int r = 1; r <= LineupCandidateRanks; ++r) W().SlotCandidates[r].Fill(0);
  W().SlotCandidateCount.Fill(0);
}

// Formations 1 and 2 are the flex formations: the club's game plan names the table entry they
// borrow. With choice 7 for formation 1 the result is 7; a choice of 0 or above 16 falls back to
// the formation's own number, as do formations 3 and up.
int OffenseTableEntry(int f) {
  const TeamGamePlan& plan = PlanOfTeam(League.CurrentTeamNumber);
  if ((f == 1 || f == 2) && plan.OffenseFormationChoices[f] != 0 && plan.OffenseFormationChoices[f] <= 16)
    return plan.OffenseFormationChoices[f];
  return f;
}
int DefenseTableEntry(int f) {
  const TeamGamePlan& plan = PlanOfTeam(League.CurrentTeamNumber);
  if ((f == 1 || f == 2) && plan.DefenseFormationChoices[f] != 0 && plan.DefenseFormationChoices[f] <= 16)
    return plan.DefenseFormationChoices[f];
  return f;
}

// The status text and usage mark of player p.
void StatusOf(int p) {
  // BuildStatusText reads the player from the shared index, so it is swapped in and restored. The
  // two texts stay in LineupWindows until the next call overwrites them, so a caller must use them
  // before asking about another player.
  const int keep = League.CurrentPlayerIndex;
  League.CurrentPlayerIndex = p;
  BuildStatusText();
  League.CurrentPlayerIndex = keep;
}

// ---- Offensive statistics texts ----
std::string OffenseStarterText(const std::string& label, int p) {
  const PlayerSeasonStats& st = Line(p);
  // Blocking is a rating, not a counted statistic, so it disappears when real statistics are
  // hidden. The same holds for a back without a rushing attempt.
  if (IsOneOf(label, {"G", "T", "C"})) return Hidden() ? "" : "Blk " + TenPlus(BlockingValue(p), 3);
  if (label == "RB") {
    if (st.RushAttempts > 0) return "Rush " + Count3(st.RushAttempts) + " " + Ratio(st.RushYards, st.RushAttempts, "#0.0", 4);
    return Hidden() ? "" : "Blk " + TenPlus(BlockingValue(p), 3);
  }
  if (label == "QB") return "Pass " + Count3(st.PassAttempts) + " " + RightJustify(Format(PasserRatingOf(p), "##0.0"), 5);
  // Every label not handled above is shown as a receiver, whereas OffenseCandidateText returns an
  // empty text for labels it does not know.
  return "Rec  " + Count3(st.Receptions) + " " + Ratio(st.ReceivingYards, st.Receptions, "#0.0", 4);
}
std::string OffenseCandidateText(const std::string& label, int p) {
  const PlayerSeasonStats& st = Line(p);
  if (IsOneOf(label, {"G", "T", "C"})) return Hidden() ? "" : TenPlus(BlockingValue(p), 3);
  if (label == "RB") {
    if (st.RushAttempts > 0) return Count3(st.RushAttempts) + " " + Ratio(st.RushYards, st.RushAttempts, "#0.0", 4);
    return Hidden() ? "" : TenPlus(BlockingValue(p), 3);
  }
  if (label == "QB") return Count3(st.PassAttempts) + " " + RightJustify(Format(PasserRatingOf(p), "##0.0"), 5);
  if (IsOneOf(label, {"WR", "TE", "T/W"}))
    return Count3(st.Receptions) + " " + Ratio(st.ReceivingYards, st.Receptions, "#0.0", 4);
  return "";
}

// Ranks a candidate by depth first and by use second. One depth step is worth 3000, so volume
// decides only between equal depths as long as it stays below that. A WR with depth 2 and 40
// catches scores 1 + 6000 + 40 = 6041 and beats depth 1 with 90 catches at 3091. The leading 1
// keeps an eligible player with no depth and no volume above 0, the score DisplaySide treats as
// not eligible.
long long OffenseCandidateScore(const std::string& label, int p) {
  const PlayerTraits& t = Traits(Slot(), p);
  const PlayerRatings& r = Ratings(Slot(), p);
  const PlayerSeasonStats& st = Line(p);
  long long depth = 0, volume = 0;
  // Running back depth counts four times as much as blocking back depth: values of 1 and 2 make 6,
  // or 18000 points before the attempts are added.
  if (label == "RB") depth = 4LL * t.RbDepth() + t.BlockingBackDepth(), volume = st.RushAttempts;
  else if (label == "WR") depth = t.WrDepth(), volume = st.Receptions;
  else if (label == "TE") depth = t.TeDepth(), volume = st.Receptions;
  else if (label == "T/W") volume = st.Receptions;
  else if (label == "QB") depth = t.QbDepth(), volume = st.PassAttempts;
  else if (label == "C") depth = t.CenterDepth(), volume = r.RunBlocking + r.PassBlocking;
  else if (label == "T") depth = t.TackleDepth(), volume = r.RunBlocking + r.PassBlocking;
  else if (label == "G") depth = t.GuardDepth(), volume = r.RunBlocking + r.PassBlocking;
  return 1 + 3000 * depth + volume;
}

// Depth dominates here too, followed by the overall rating. An OLB with depth 1, rating 6, 4 sacks
// and 2 interceptions scores 3000 + 300 + 40 + 2 = 3342. The combined labels DL, LB and DB add the
// depths of both positions they cover. There is no base point, so a player whose parts are all 0
// scores 0 and is not picked.
long long DefenseCandidateScore(const std::string& label, int p) {
  const PlayerTraits& t = Traits(Slot(), p);
  const PlayerRatings& r = Ratings(Slot(), p);
  const PlayerSeasonStats& st = Line(p);
  long long depth = 0;
  if (label == "DE") depth = t.DeDepth();
  else if (label == "DT") depth = t.DtDepth();
  else if (label == "OLB") depth = t.OlbDepth();
  else if (label == "ILB") depth = t.IlbDepth();
  else if (label == "CB") depth = t.CbDepth();
  else if (label == "S") depth = t.SafetyDepth();
  else if (label == "DL") depth = t.DeDepth() + t.DtDepth();
  else if (label == "LB") depth = t.IlbDepth() + t.OlbDepth();
  else if (label == "DB") depth = t.CbDepth() + t.SafetyDepth();
  // Front and linebacker labels are credited with sacks, the remaining labels with the pass
  // defense rating.
  const long long coverage =
      IsOneOf(label, {"DE", "DT", "DL", "OLB", "ILB", "LB"}) ? 10LL * st.Sacks : 5LL * r.PassDefense;
  return 3000 * depth + 50LL * r.OverallDefense + coverage + st.Interceptions;
}

bool InShownLineup(const OneBased<uint8_t, LineupSlotCount>& lineup, int p) {
  for (int k = 1; k <= LineupSlotCount; ++k)
    if (lineup[k] == p) return true;
  return false;
}

// Shared steps of the offensive and defensive displays.
void DisplaySide(bool offense) {
  LineupWindowsState& w = W();
  ChooseStatSet();
  if (w.LineupOffenseFormation < 1) w.LineupOffenseFormation = 1;
  if (w.LineupDefenseFormation < 1) w.LineupDefenseFormation = 1;
  // Clearing comes before the slot check below, so that without a valid team slot the window shows
  // empty grids and not the previous club's players.
  EmptyCandidates();
  Lineup.CurrentLineupSlot = 0;
  w.SubGrid.SetRows(2);
  w.SubGrid.Clear();
  w.SubGridPlayers.clear();
  ClearCells();
  w.Grid.SetRows(LineupSlotCount);
  w.Grid.SetCols(14);
  w.Grid.FixedRows = 0;
  w.Grid.FixedCols = 1;
  w.Grid.Clear();
  if (!ValidSlot()) return;
  const int s = Slot();
  const int f = offense ? std::min(w.LineupOffenseFormation, OffenseFormationCount)
                        : std::min(w.LineupDefenseFormation, DefenseFormationCount);
  // Two numbers are in use from here on: f selects the stored lineup, t the table entry that
  // supplies the position labels. They differ only for a flex formation that borrows another
  // entry.
  const int t = offense ? OffenseTableEntry(f) : DefenseTableEntry(f);
  if (offense) Game.OffenseFormationTableIndex = t; else Game.FormationTableIndex = t;
  // Columns 0 to 2 hold label, player and statistics; column 3 has width 0 and so stays out of
  // sight. Candidates begin at column 4.
  const int widths[4] = {550, offense ? 1400 : 2100, offense ? 2300 : 1900, 0};
  for (int c = 0; c < 4; ++c) w.Grid.SetColWidth(c, widths[c]);
  // Candidate columns carry the whole text in one cell and are therefore wider: 1.5 * 2300 = 3450
  // on offense, 1.35 * 2100 = 2835 on defense.
  const int further = offense ? static_cast<int>(1.5 * widths[2]) : static_cast<int>(1.35 * widths[1]);
  for (int c = 4; c < 14; ++c) w.Grid.SetColWidth(c, further);
  const auto& lineup = offense ? League.OffenseLineups[s][f] : League.DefenseLineups[s][f];
  for (int k = 1; k <= LineupSlotCount; ++k) {
    const int row = k - 1;
    const std::string label = offense ? Formations.OffenseSlotPositions[k][t] : Formations.DefenseSlotPositions[k][t];
    w.Grid.SetText(row, 0, label);
    const int p = lineup[k];
    // An empty slot, or a starter who may not appear, keeps his row with the label alone. His cell
    // entry stays 0.
    if (p == 0 || w.LineupWindowPlayers[p] != 1) continue;
    w.LineupCellPlayers[1][row] = p;
    StatusOf(p);
    if (offense) {
      w.Grid.SetText(row, 1, w.LineupUsageMark + PadField(LastName(p), 17) + " " + w.LineupStatusText);
      w.Grid.SetText(row, 2, OffenseStarterText(label, p));
    } else {
      w.Grid.SetText(row, 1, w.LineupUsageMark + PadField(LastName(p), 17) + " " + w.LineupStatusText);
      w.Grid.SetText(row, 2, Hidden() ? "" : "Def " + TenPlus(Ratings(s, p).OverallDefense, 3));
    }
  }
  // Candidates: ten passes per slot among the players outside the formation.
  for (int k = 1; k <= LineupSlotCount; ++k) {
    const int row = k - 1;
    const std::string label = offense ? Formations.OffenseSlotPositions[k][t] : Formations.DefenseSlotPositions[k][t];
    Lineup.CurrentLineupSlot = k;
    Lineup.LineupFormationShown = f;
    // The list starts afresh for each slot, so a player is offered once per slot but can be a
    // candidate for several slots.
    std::vector<int> picked;
    for (int pass = 1; pass <= LineupCandidateRanks; ++pass) {
      int best = 0;
      long long bestScore = 0;
      for (int p = 1; p <= RosterSize; ++p) {
        // The team number is compared as well as the appearance mark, so a roster slot that no
        // longer belongs to the current club is passed over.
        if (w.LineupWindowPlayers[p] != 1 || Id(s, p).TeamNumber != League.CurrentTeamNumber) continue;
        if (InShownLineup(lineup, p) || std::find(picked.begin(), picked.end(), p) != picked.end()) continue;
        long long score = 0;
        if (offense) {
          // The position check takes its input from the shared Lineup fields and answers in
          // PlayingOwnPosition, so the fields are set again before each call. Without a "Y" the
          // score stays 0.
          Lineup.PlayerOffensePosition = OffenseCode(s, p);
          Lineup.LineupFormationShown = f;
          Lineup.CurrentLineupSlot = k;
          CheckOffenseSlotPosition();
          if (Lineup.PlayingOwnPosition == "Y") score = OffenseCandidateScore(label, p);
        } else {
          Lineup.PlayerDefensePosition = DefenseCode(s, p);
          Lineup.LineupFormationShown = f;
          Lineup.CurrentLineupSlot = k;
          CheckDefenseSlotPosition();
          if (Lineup.PlayingOwnPosition == "Y") score = DefenseCandidateScore(label, p);
        }
        // The strict comparison gives a tie to the lower roster slot and keeps a score of 0 from
        // being chosen.
        if (score > bestScore) best = p, bestScore = score;
      }
      // When one pass finds nobody, later passes would not either. SlotCandidateCount then keeps
      // the last rank that was filled, or 0.
      if (best == 0) break;
      picked.push_back(best);
      w.SlotCandidates[pass][k] = best;
      w.SlotCandidateCount[k] = pass;
      // Rank 1 goes to column 4 and rank 10 to column 13, the last of the 14 columns.
      w.LineupCellPlayers[3 + pass][row] = best;
      StatusOf(best);
      std::string text;
      if (offense) {
        text = RightJustify(label, 2) + " " + w.LineupUsageMark + PadField(LastName(best), 13) + " " +
               PadField(OffenseCandidateText(label, best), 9) + " " + w.LineupStatusText;
      } else {
        text = RightJustify(label, 3) + " " + w.LineupUsageMark + PadField(LastName(best), 14) + " " +
               PadField(TenPlus(Ratings(s, best).OverallDefense, 0), 3) + " " + w.LineupStatusText;
      }
      w.Grid.SetText(row, 3 + pass, text);
    }
  }
  // With no slot chosen, a following DisplaySubGrid shows just its heading until a row is clicked.
  Lineup.CurrentLineupSlot = 0;
}

}  // namespace

// Builds the text as a series of overrides: a later condition that applies replaces what an
// earlier one wrote, so the order of the steps is the order of importance. Without a valid team
// slot or player both texts stay empty.
void BuildStatusText() {
  LineupWindowsState& w = W();
  const int s = Slot(), p = League.CurrentPlayerIndex;
  w.LineupStatusText.clear();
  w.LineupUsageMark.clear();
  if (!ValidSlot() || p < 1 || p > RosterSize) return;
  const PlayerIdentity& id = Id(s, p);
  const bool game = InGame();
  const int rest = League.RestPlaysLeft[s][p];
  std::string& text = w.LineupStatusText;
  if (rest > 0) text = "Inj-?";
  if (id.Active == 99) text = "I/A";
  const int n = id.CurrentInjury;
  // The added blank guarantees one character, so a player without a letter yields " " and not an
  // empty string.
  const std::string letter = Left(Traits(s, p).InjuryKindLetter + " ", 1);
  // Outside a game the injury count is shown, as in "Inj-3"; during a game it is just "Out". A
  // count of exactly 1 also gets the letter, for example "Inj-1Q".
  if (n != 0) text = game ? "Out" : "Inj-" + std::to_string(n);
  if (n == 1) text += letter;
  const int g = CurrentGameNumber(s);
  // The range check protects GameDayList, which covers games 1 to ClubGameCount, from a club whose
  // record already runs past it.
  if (g >= 1 && g <= ClubGameCount && Traits(s, p).GameDayList[g] == GameDayInactive) text = "Off";
  // Applies to a player who is resting within this game and has no injury count. Letter R shows
  // the plays left, so 4 plays give "Temp-4"; a letter outside the four keeps the plain "Inj".
  if (game && n == 0 && letter != " " && rest > 0) {
    text = "Inj";
    if (letter == "P") text = "Inj-P";
    else if (letter == "Q") text = "Inj-Q";
    else if (letter == "D") text = "Inj-D";
    else if (letter == "R") text = "Temp-" + std::to_string(rest);
  }
  // Comes after the resting texts so that a player scheduled off for this game reads "Off" even
  // while he is resting.
  if (League.ScheduledOffThisGame[s][p] == 1) text = "Off";
  // Outside a game every player is fresh (the meters are the game's).
  const double energy = FatigueMeterOf(s, p);
  // Energy appears only when nothing more important was written. 87.6 becomes "88%"; the limit of
  // 99.5 suppresses values that would round to 100%.
  if (text.empty() && energy < 99.5) text = std::to_string(Int(energy + 0.5)) + "%";
  // The ejection list is kept per game side, so IsSide is tested before the team slot is used as
  // its index.
  if (game && IsSide(s) && Game.PlayerEjected[s][p] == 1) text = "Eject";
  text = Trim(text);
  const PlayerUsage& usage = Usage(s, p);
  // The range is appended, not substituted, so it can follow another status, as in "Out Gm:3-8".
  // It is added after the trim, so it keeps its leading blank when it stands alone.
  if (game && LeagueRules.PlayoffModule != 1 && (g < usage.FirstGameAvailable || g > usage.LastGameAvailable))
    text += " Gm:" + std::to_string(usage.FirstGameAvailable) + "-" + std::to_string(usage.LastGameAvailable);
  if (w.LineupTab == 0 || w.LineupTab == 1) {
    // One of the five slot flags differing from 1 is enough for the "!" mark. The offense tab
    // looks at the offense flags and the defense tab at the defense flags; the special teams tab
    // sets no such mark.
    const auto& flags = w.LineupTab == 0 ? usage.OffenseSlotFlags : usage.DefenseSlotFlags;
    for (int i = 1; i <= 5; ++i)
      if (flags[i] != 1) w.LineupUsageMark = "!";
  }
  if (usage.OnlyPlayInEmergencies == 1) w.LineupUsageMark += "  E ";
}

// Rebuilds the window in a fixed order: who may appear, then the formation list, then the grid,
// which reads that list of players, and last the substitute grid.
void LineupWindowActivate() {
  LineupWindowsState& w = W();
  // LineupSubGridClick sets this flag before the player window opens. Coming back then leaves the
  // grids and the chosen slot as they were, and the flag is used up.
  if (w.SkipNextActivation == 1) {
    w.SkipNextActivation = 0;
    return;
  }
  // During a game without the roster window the formations set by the opener are kept; otherwise
  // both sides start at formation 1.
  if (!InGame() || RosterWindow.Shown) w.LineupOffenseFormation = w.LineupDefenseFormation = 1;
  if (w.LineupOffenseFormation < 1) w.LineupOffenseFormation = 1;
  if (w.LineupDefenseFormation < 1) w.LineupDefenseFormation = 1;
  DisplayTeamLogo();
  w.LineupWindowPlayers.Fill(0);
  if (ValidSlot()) {
    const int s = Slot();
    const int game = CurrentGameNumber(s);
    for (int p = 1; p <= RosterSize; ++p) {
      const PlayerIdentity& id = Id(s, p);
      if (id.TeamNumber != League.CurrentTeamNumber || League.CurrentTeamNumber == 0) continue;
      if (id.Active == 99 || League.ScheduledOffThisGame[s][p] == 1) continue;
      // Outside a game, and for game type "E" or a playoff game, injuries, rest and the range of
      // available games do not keep a player out. The inactive and scheduled-off checks above
      // still do.
      bool fit = !InGame() || Session.GameType == "E" || Session.PlayoffGame == "Y";
      // A resting player can still appear if he was forced in. IsSide is tested first because that
      // table is indexed by game side.
      if (!fit && id.CurrentInjury == 0 &&
          (League.RestPlaysLeft[s][p] < 1 || (IsSide(s) && Game.RestingPlayerForcedIn[s][p] != 0))) {
        const PlayerUsage& usage = Usage(s, p);
        // With the playoff module the player must have been available up to the end of his own
        // season: the game count is looked up for 1850 plus his year offset, so an offset of 135
        // means 1985.
        if (LeagueRules.PlayoffModule == 1)
          fit = usage.LastGameAvailable >= EraValueNearest(Era.EraGamesPerSeason, 1, 1850 + Real(s, p).SeasonYearOffset);
        else
          fit = usage.FirstGameAvailable <= game && game <= usage.LastGameAvailable;
      }
      if (fit) w.LineupWindowPlayers[p] = 1;
    }
    w.TeamLabelText = Trim(League.SlotTeam[s].LocationName);
    const int team = League.CurrentTeamNumber;
    if (team >= 1 && team <= MaxTeamNumber) {
      w.TeamBackColor = League.TeamMiscRecords[team].HomeBackColor;
      w.TeamForeColor = League.TeamMiscRecords[team].HomeTextColor;
    }
  }
  DisplayPlatoonList();
  if (w.LineupTab == 0) DisplayOffense();
  else if (w.LineupTab == 1) DisplayDefense();
  else DisplaySpecial();
  Lineup.CurrentLineupSlot = 0;
  DisplaySubGrid();
}

void DisplayPlatoonList() {
  LineupWindowsState& w = W();
  w.PlatoonEntries.clear();
  w.PlatoonSelected = -1;
  w.PlatoonVisible = w.LineupTab != 2;
  if (!w.PlatoonVisible) return;
  const bool offense = w.LineupTab == 0;
  const int count = offense ? OffenseFormationCount : 15;
  const TeamGamePlan& plan = PlanOfTeam(League.CurrentTeamNumber);
  for (int i = 1; i <= count; ++i) {
    std::string entry = RightJustify(std::to_string(i), 2) + "> ";
    if (i <= 2) {
      // The first two entries show the name of the formation the game plan assigns to them,
      // followed by the flex number. A choice outside 0..16 leaves the name blank instead of
      // reading beyond the table.
      const int choice = offense ? plan.OffenseFormationChoices[i] : plan.DefenseFormationChoices[i];
      const std::string name = choice >= 0 && choice <= 16
                                   ? (offense ? Formations.OffenseFormationNames[choice] : Formations.DefenseFormationNames[choice])
                                   : std::string();
      entry += PadField(name, 13) + "   *FLEX" + Str(static_cast<long long>(i));
    } else {
      entry += offense ? Formations.OffenseFormationNames[i] : Formations.DefenseFormationNames[i];
    }
    w.PlatoonEntries.push_back(entry);
  }
  const int shown = offense ? w.LineupOffenseFormation : w.LineupDefenseFormation;
  // A formation beyond the list, such as defense 16 when 15 are offered, leaves the selection at
  // -1.
  if (shown >= 1 && shown <= count) w.PlatoonSelected = shown - 1;
}

void DisplayOffense() { DisplaySide(true); }
void DisplayDefense() { DisplaySide(false); }

// Lists the candidates DisplaySide stored for the chosen slot, so the main grid must be drawn
// first. Without a chosen slot, or on the special teams tab, only the heading remains.
void DisplaySubGrid() {
  LineupWindowsState& w = W();
  // The single 0 stands for the heading row, so an index into SubGridPlayers equals the row in the
  // grid.
  w.SubGridPlayers.assign(1, 0);
  ChooseStatSet();
  w.SubGrid.SetRows(1);
  w.SubGrid.SetCols(3);
  w.SubGrid.FixedRows = 1;
  w.SubGrid.FixedCols = 0;
  w.SubGrid.Clear();
  w.SubGrid.SetText(0, 0, "Subs");
  w.SubGrid.SetText(0, 1, "Double Click To View");
  const int k = Lineup.CurrentLineupSlot;
  if (k < 1 || k > LineupSlotCount || w.LineupTab == 2 || !ValidSlot()) return;
  const int s = Slot();
  // The position is read back from the label column of the main grid, which already accounts for a
  // borrowed flex formation.
  const std::string label = Trim(w.Grid.Text(k - 1, 0));
  for (int r = 1; r <= w.SlotCandidateCount[k]; ++r) {
    const int p = w.SlotCandidates[r][k];
    if (p == 0) continue;
    StatusOf(p);
    const PlayerSeasonStats& st = Line(p);
    std::string stat;
    if (IsOneOf(label, {"G", "C", "T"})) {
      stat = "Blk " + TenPlus(BlockingValue(p), 3);
    } else if (label == "RB") {
      stat = st.RushAttempts > 0 ? "Rush " + Count3(st.RushAttempts) + " " + Ratio(st.RushYards, st.RushAttempts, "#0.0", 4)
                                 : (Hidden() ? "" : "Blk " + TenPlus(BlockingValue(p), 3));
    } else if (label == "QB") {
      stat = "Pass " + Count3(st.PassAttempts) + " " + RightJustify(Format(PasserRatingOf(p), "##0.0"), 5);
    } else if (IsOneOf(label, {"WR", "TE", "T/W"})) {
      stat = "Rec  " + Count3(st.Receptions) + " " + Ratio(st.ReceivingYards, st.Receptions, "#0.0", 5);
    } else if (IsOneOf(label, {"DE", "DT", "OLB", "ILB", "LB", "DL", "S", "DB", "CB"})) {
      // Hiding real statistics removes the rating only; the counts that follow come from the
      // current statistics set and appear when they are not 0.
      stat = Hidden() ? "" : "Def " + TenPlus(Ratings(s, p).OverallDefense, 3) + "   ";
      if (st.Sacks != 0) stat += " Sk:" + Count3(st.Sacks) + "  ";
      if (st.Interceptions != 0) stat += "Int:" + Count3(st.Interceptions) + "  ";
      if (st.ForcedFumbles != 0) stat += " FF:" + Count3(st.ForcedFumbles) + "  ";
    }
    w.SubGrid.AddItem(w.LineupUsageMark + League.PlayerFirstNames[s][p] + " " + LastName(p) + "\t" + stat + "\t" +
                      w.LineupStatusText);
    w.SubGridPlayers.push_back(p);
  }
}

void DisplayTeamLogo() {
  LineupWindowsState& w = W();
  // The path is emptied first, so each check that fails below leaves the logo hidden.
  w.LogoPath.clear();
  if (!ValidSlot()) return;
  const int team = League.SlotTeamNumber[Slot()];
  if (team < 1 || team > MaxTeamNumber) return;
  const std::string name = Trim(League.TeamMiscRecords[team].LogoImageFile);
  // Seven characters means at least three before an ending such as ".JPG": "AB.JPG" is refused.
  if (!LoadablePictureName(name) || name.size() < 7 || Trim(League.SlotTeam[Slot()].LocationName).empty()) return;
  std::string folder = Folders.TeamLogoFolder;
  if (!folder.empty() && folder.back() != '\\') folder += '\\';
  const std::string path = folder + name;
  // A missing file, or one shorter than 50 bytes, is not accepted as a picture.
  if (!FileExists(path) || FileLength(path) < 50) return;
  w.LogoPath = path;
}

void LineupTabClick(int tab) {
  LineupWindowsState& w = W();
  w.LineupTab = std::clamp(tab, 0, 2);
  DisplayPlatoonList();
  // The special teams tab does not go through DisplaySide, so candidates of the previous tab are
  // dropped here.
  EmptyCandidates();
  if (w.LineupTab == 0) DisplayOffense();
  else if (w.LineupTab == 1) DisplayDefense();
  else DisplaySpecial();
  Lineup.CurrentLineupSlot = 0;
  DisplaySubGrid();
}

// The list position counts from 0 and formations from 1, so position 4 shows formation 5. A
// position outside the tab's list, or a click on the special teams tab, leaves formation and
// selection unchanged.
void LineupPlatoonClick(int index) {
  LineupWindowsState& w = W();
  if (index < 0) return;
  if (w.LineupTab == 0 && index < OffenseFormationCount) {
    w.LineupOffenseFormation = index + 1;
    DisplayOffense();
  } else if (w.LineupTab == 1 && index < 15) {
    w.LineupDefenseFormation = index + 1;
    DisplayDefense();
  } else {
    return;
  }
  w.PlatoonSelected = index;
}

void LineupGridClick(int row) {
  if (row < 0) return;
  // Grid rows count from 0 and lineup slots from 1. On the special teams tab, or beyond the last
  // slot, the choice becomes 0 and DisplaySubGrid shows no players.
  Lineup.CurrentLineupSlot = W().LineupTab == 2 ? 0 : row + 1;
  if (Lineup.CurrentLineupSlot > LineupSlotCount) Lineup.CurrentLineupSlot = 0;
  DisplaySubGrid();
}

bool LineupSubGridClick(int row) {
  LineupWindowsState& w = W();
  // Row 0 is the heading, and rows past the list have no player; both leave the selection alone.
  if (row < 1 || row >= static_cast<int>(w.SubGridPlayers.size())) return false;
  const int p = w.SubGridPlayers[row];
  League.CurrentPlayerIndex = p;
  if (p == 0) return false;
  w.SkipNextActivation = 1;
  w.SelectedPlayerSlot = p;
  return true;
}

}  // namespace gv
