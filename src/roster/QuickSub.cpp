// The in-game quick substitution: the ranked list of players who could take the clicked
// slot or return role, and the substitution itself (this snap's formation only, or every
// formation with the same label; for the game only, or by the home slots).
#include <algorithm>

#include "league/EraTable.h"
#include "engine/GameState.h"
#include "session/GameWindowState.h"
#include "session/GameScreen.h"
#include "league/DataTree.h"
#include "league/Formations.h"
#include "league/LeagueRules.h"
#include "league/PasserRating.h"
#include "league/ProgramSettings.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "engine/lineups/LineupHelpers.h"
#include "engine/lineups/LineupServices.h"
#include "roster/LineupWindows.h"
#include "engine/lineups/LineupWork.h"

namespace gv {

using namespace lineup;

namespace {

// The kind of play the list is built for. None covers the remaining play states, for which the
// window shows its header but no candidates.
enum class Mode { None, Offense, Defense, KickReturn, PuntReturn };
// The set of statistics columns. Offense splits into three groups by the label of the clicked
// slot, while the other modes map to one group each.
enum class Group { Skill, Quarterback, Linemen, Defense, KickReturn, PuntReturn, None };

// Column widths are given as percentages of this figure and turned into twips by Share.
constexpr int ListWidthTwips = 15000;  // the list's design width

LineupWindowsState& W() { return LineupWindows; }

// Read afresh from the play state whenever it is needed, so the list and a later double click each
// follow the state of that moment. Extra point plays count as ordinary offence and defence.
Mode CurrentMode() {
  const GameCode& state = Game.PlayboxState;
  if (IsOneOf(state, {"OFFENSE", "EXTRAPOINTOFFENSE"})) return Mode::Offense;
  if (IsOneOf(state, {"DEFENSE", "EXTRAPOINTDEFENSE"})) return Mode::Defense;
  if (state == "KICKRETURN") return Mode::KickReturn;
  if (state == "PUNTRETURN") return Mode::PuntReturn;
  return Mode::None;
}

// The side whose roster is listed, which need not be the team that was clicked. Punt returns and
// states without a mode follow PickedTeam, except that a kickoff takes the defence side. Callers
// still check the result with IsSide.
int ListedSide(Mode mode) {
  switch (mode) {
    case Mode::Offense: case Mode::KickReturn: return Game.OffenseSide;
    case Mode::Defense: return Game.DefenseSide;
    case Mode::PuntReturn: return W().PickedTeam;
    default: return Game.PlayboxState == "KICKOFF" ? Game.DefenseSide : W().PickedTeam;
  }
}

// The column of the offence label table for this snap. Formations 1 and 2 can be replaced by the
// plan's own choice: formation 2 with choice 9 reads column 9, while formation 5 reads column 5
// whatever the plan holds.
int OffenseEntry(int side) {
  const int f = Game.OffenseFormation;
  const int team = IsSide(side) ? League.SlotTeamNumber[side] : 0;
  const TeamGamePlan& plan = PlanOfTeam(team);
  // A choice of 0 means none was made, and one above 16 would lie beyond the range used for the
  // label table, so both fall back to the formation itself.
  if ((f == 1 || f == 2) && plan.OffenseFormationChoices[f] != 0 && plan.OffenseFormationChoices[f] <= 16)
    return plan.OffenseFormationChoices[f];
  return std::clamp(f, 0, 16);
}

// Gives an empty label when no lineup slot is picked, which keeps the table index within 1 to
// LineupSlotCount.
std::string SlotLabel(int side) {
  const int k = W().PickedPositionIndex;
  if (k < 1 || k > LineupSlotCount) return "";
  return Formations.OffenseSlotPositions[k][OffenseEntry(side)];
}

// On offence the label decides, not the slot number. Every label other than RB, WR, TE and QB, the
// empty one included, gets the blocking columns.
Group GroupOf(Mode mode, int side) {
  switch (mode) {
    case Mode::Offense: {
      const std::string label = SlotLabel(side);
      if (IsOneOf(label, {"RB", "WR", "TE"})) return Group::Skill;
      if (label == "QB") return Group::Quarterback;
      return Group::Linemen;
    }
    case Mode::Defense: return Group::Defense;
    case Mode::KickReturn: return Group::KickReturn;
    case Mode::PuntReturn: return Group::PuntReturn;
    default: return Group::None;
  }
}

// One heading and its grid column. The text is also the key by which TitleShare finds the width,
// leading blanks included.
struct Title {
  int col;
  const char* text;
};

// The column numbers must agree with those FillStatistics writes for the same group. Numbers left
// out, such as 11 and 18 for Skill, stay as thin gaps between blocks of figures.
std::vector<Title> TitlesOf(Group g) {
  switch (g) {
    case Group::Skill:
      return {{6, "Rush"}, {7, "Yards"}, {8, "  Avg"}, {9, "Lg"}, {10, "Td"}, {12, "Rec"}, {13, "Yards"}, {14, "  Avg"},
              {15, "Lg"}, {16, "Td"}, {17, "  F%"}, {19, "Run"}, {20, "Sho"}, {21, "Bwy"}, {22, "  Key"}, {23, " Work"},
              {24, " Catch"}, {25, "Route"}, {26, "  Dbl"}, {27, "   Blk"}};
    case Group::Quarterback:
      return {{6, "   Att"}, {7, " Comp"}, {8, "   C%"}, {9, "Yards"}, {10, "  Y/A"}, {11, "  Y/C"}, {12, "Lg"},
              {13, "Td"}, {14, "TD%"}, {15, "Int"}, {16, "Int%"}, {17, "Sack"}, {18, "  Sk%"}, {19, "   Rate"},
              {21, " Run"}, {22, "Yards"}, {23, "  Avg"}, {24, "  F%"}, {26, "Aud"}, {27, "Press"}};
    case Group::Linemen: return {{7, "   Blk"}, {8, "  Run"}, {9, "   Pass"}, {10, "  Pen"}};
    case Group::Defense:
      return {{7, "   Def"}, {8, "  Run"}, {9, "   Pass"}, {10, "   Rush"}, {11, "  Pen"}, {12, "  Tkl"}, {13, "    Sk"},
              {14, "   Int"}, {15, "    FF"}};
    case Group::KickReturn: return {{6, "  KR"}, {7, "Yards"}, {8, "  Avg"}, {9, "Lg"}, {10, "Td"}, {11, "  F%"}};
    case Group::PuntReturn:
      return {{6, "  PR"}, {7, "  FC"}, {8, "Yards"}, {9, "  Avg"}, {10, "Lg"}, {11, "Td"}, {12, "  F%"}};
    default: return {};
  }
}

// Share of the list's width of a titled column, in per cent.
double TitleShare(Group g, const std::string& title) {
  // The match is exact, so "  Avg" with its two blanks differs from "Avg". A heading reworded in
  // TitlesOf but not here drops to its group's fallback width.
  auto in = [&](std::initializer_list<const char*> list) { return IsOneOf(title, list); };
  switch (g) {
    case Group::Skill:
      if (in({"Lg", "Td"})) return 2;
      if (in({"Rec", "Run", "Sho", "Bwy"})) return 2.5;
      if (in({"  Avg", "  F%", "  Dbl", "   Blk", "  Key"})) return 3;
      if (in({"Rush", "Yards", " Work"})) return 3.5;
      return 4;
    case Group::Quarterback:
      if (in({"Lg", "Td", "Int"})) return 2;
      if (in({"Aud"})) return 2.5;
      if (in({"Sack", " Run", "Int%", "TD%", "   Att", "  Y/C", "  Y/A", "  Avg", "  F%"})) return 3;
      if (in({"   C%", "  Sk%", "Press", "Yards"})) return 3.5;
      return 4;
    case Group::Linemen: return title == "  Pen" ? 7 : 4;
    case Group::Defense:
      if (in({"  Tkl", "    Sk", "   Int", "    FF"})) return 3;
      return title == "  Pen" ? 7 : 4;
    case Group::KickReturn:
      if (in({"Lg", "Td"})) return 2;
      if (in({"  KR"})) return 2.5;
      if (in({"  Avg", "  F%"})) return 3;
      return title == "Yards" ? 3.5 : 4;
    case Group::PuntReturn:
      if (in({"Lg", "Td"})) return 2;
      if (in({"  PR", "  FC"})) return 2.5;
      if (in({"  Avg", "  F%"})) return 3;
      return title == "Yards" ? 3.5 : 4;
    default: return 4;
  }
}

// Converts a percentage to twips, dropping any fraction: 3.5 per cent gives 525.
int Share(double percent) { return static_cast<int>(ListWidthTwips * percent / 100.0); }

// Ratings above 10 are not shown exactly: 10 appears as 10, but 11 and 13 both appear as 10+.
std::string TenPlus(int v) { return v > 10 ? "   10+" : std::to_string(v); }
// A base of 0 gives an empty cell instead of a division by zero.
std::string Pct(double part, double base, const char* pattern) { return base > 0 ? Format(100.0 * part / base, pattern) : ""; }
// With a count of 0 the flag chooses between "0.0" and an empty cell.
std::string Avg(double total, double count, const char* pattern, bool zeroShown) {
  if (count > 0) return Format(total / count, pattern);
  return zeroShown ? "0.0" : "";
}
// Any letter other than plus or minus, an empty one included, reads as average.
std::string Penalty(const std::string& letter) {
  if (letter == "+") return "  Fewer(+)";
  if (letter == "-") return "  More(-)";
  return "  Average";
}

// Fumbles per hundred touches, where touches are rushes, receptions, interceptions and both kinds
// of return, plus sacks taken when asked for. With 190 rushes, 10 receptions and 4 fumbles the
// result is 2.0. No touches at all gives 0.0.
std::string FumblePct(const PlayerSeasonStats& st, bool withSacks) {
  const double touches = st.RushAttempts + st.Receptions + st.Interceptions + st.KickReturns + st.PuntReturns +
                         (withSacks ? st.TimesSacked : 0);
  return touches > 0 ? Format(100.0 * st.Fumbles / touches, "##0.0") : "0.0";
}

// Fills columns 6 to 27 of one row. The season figures come from the set in CurrentStatSet, which
// DisplayQuickSubPlayers must have chosen beforehand, while ratings and traits do not depend on
// that choice.
void FillStatistics(GridData& grid, int row, Group g, int s, int p) {
  const PlayerSeasonStats& st = League.SlotPlayerStats[League.CurrentStatSet][s][p];
  const PlayerRatings& r = League.SlotPlayerRatings[s][p];
  const PlayerTraits& t = League.SlotPlayerTraits[s][p];
  const PlayerIdentity& id = League.SlotPlayerIds[s][p];
  auto put = [&](int col, const std::string& text) { grid.SetText(row, col, text); };
  switch (g) {
    case Group::Skill:
      // A player without a rush keeps the whole block empty, so a row of zeros does not hide who
      // has really carried the ball. Receptions and both kinds of return are handled the same way.
      if (st.RushAttempts > 0) {
        put(6, std::to_string(st.RushAttempts));
        put(7, std::to_string(st.RushYards));
        put(8, Avg(st.RushYards, st.RushAttempts, "0.0", true));
        put(9, std::to_string(st.RushLong));
        put(10, std::to_string(st.RushTouchdowns));
      }
      if (st.Receptions > 0) {
        put(12, std::to_string(st.Receptions));
        put(13, std::to_string(st.ReceivingYards));
        put(14, Avg(st.ReceivingYards, st.Receptions, "0.0", true));
        put(15, std::to_string(st.ReceivingLong));
        put(16, std::to_string(st.ReceivingTouchdowns));
      }
      put(17, FumblePct(st, true));
      put(19, id.RushingStyle);
      put(20, std::to_string(t.ShortYardage));
      put(21, std::to_string(t.Breakaway));
      put(22, Format(League.KeyedCorrectlyRating[s][p], "#0.0"));
      put(23, League.WorkhorseBonus[s][p] == 0 ? "" : Format(League.WorkhorseBonus[s][p], "#.0"));
      put(24, TenPlus(r.ReceivingRating));
      // The range check guards the lookup in the code table; a value outside 1 to 5 leaves the
      // cell empty.
      if (const int range = League.ReceiverRouteRange[s][p]; range >= 1 && range <= 5)
        put(25, StartupTables.RouteRangeCodes[range]);
      put(26, Format(League.DoubleCoveredPercent[s][p], "#0"));
      put(27, std::to_string(r.RunBlocking) + "/" + std::to_string(r.PassBlocking));
      break;
    case Group::Quarterback: {
      put(6, std::to_string(st.PassAttempts));
      put(7, std::to_string(st.PassCompletions));
      put(8, Pct(st.PassCompletions, st.PassAttempts, "##0.0"));
      put(9, std::to_string(st.PassYards));
      put(10, Avg(st.PassYards, st.PassAttempts, "#0.0", false));
      put(11, Avg(st.PassYards, st.PassCompletions, "#0.0", false));
      put(12, std::to_string(st.PassLong));
      put(13, std::to_string(st.PassTouchdowns));
      put(14, Pct(st.PassTouchdowns, st.PassAttempts, "##0.0"));
      put(15, std::to_string(st.PassInterceptions));
      put(16, Pct(st.PassInterceptions, st.PassAttempts, "##0.0"));
      put(17, std::to_string(st.TimesSacked));
      put(18, Pct(st.TimesSacked, st.PassAttempts, "##0.0"));
      // ComputePasserRating takes no arguments: it is pointed at the player through
      // CurrentPlayerIndex and leaves its result in PlayerSummary. The index is put back because
      // other code shares it.
      const int keep = League.CurrentPlayerIndex;
      League.CurrentPlayerIndex = p;
      ComputePasserRating();
      League.CurrentPlayerIndex = keep;
      put(19, Format(PlayerSummary.PasserRating, "##0.0"));
      put(21, std::to_string(st.RushAttempts));
      put(22, std::to_string(st.RushYards));
      put(23, Avg(st.RushYards, st.RushAttempts, "#0.0", false));
      put(24, FumblePct(st, false));
      put(26, std::to_string(t.QbAudible));
      put(27, std::to_string(t.QbPressure));
      break;
    }
    case Group::Linemen:
      // The mean of the two blocking ratings, so 9 and 8 show as 8.5. The sum is tested against
      // 20, which means a mean above 10 turns into 10+.
      put(7, r.RunBlocking + r.PassBlocking > 20 ? "   10+" : Format((r.RunBlocking + r.PassBlocking) / 2.0, "#0.0"));
      put(8, TenPlus(r.RunBlocking));
      put(9, TenPlus(r.PassBlocking));
      put(10, Penalty(id.PenaltyLetter));
      break;
    case Group::Defense:
      put(7, TenPlus(r.OverallDefense));
      put(8, TenPlus(r.RunDefense));
      put(9, TenPlus(r.PassDefense));
      put(10, TenPlus(r.PassRush));
      put(11, Penalty(id.PenaltyLetter));
      put(12, std::to_string(st.Tackles));
      put(13, std::to_string(st.Sacks));
      put(14, std::to_string(st.Interceptions));
      put(15, std::to_string(st.ForcedFumbles));
      break;
    case Group::KickReturn:
      if (st.KickReturns > 0) {
        put(6, std::to_string(st.KickReturns));
        put(7, std::to_string(st.KickReturnYards));
        put(8, Avg(st.KickReturnYards, st.KickReturns, "##0.0", true));
        put(9, std::to_string(st.KickReturnLong));
        put(10, std::to_string(st.KickReturnTouchdowns));
      }
      put(11, FumblePct(st, false));
      break;
    case Group::PuntReturn:
      if (st.PuntReturns > 0) {
        put(6, std::to_string(st.PuntReturns));
        put(7, std::to_string(st.FairCatches));
        put(8, std::to_string(st.PuntReturnYards));
        put(9, Avg(st.PuntReturnYards, st.PuntReturns, "##0.0", true));
        put(10, std::to_string(st.PuntReturnLong));
        put(11, std::to_string(st.PuntReturnTouchdowns));
      }
      put(12, FumblePct(st, false));
      break;
    default: break;
  }
}

// Sums up the current game for the last column, always from GameStatSet whichever season set is on
// show. Only figures other than 0 are added: 12 rushes for 57 yards and a touchdown read "Run
// 12/57 1 Td". Linemen get just the two leading blanks.
std::string GameLine(Group g, int s, int p) {
  const PlayerSeasonStats& st = League.SlotPlayerStats[GameStatSet][s][p];
  std::string text = "  ";
  auto td = [](int n) { return n != 0 ? " " + std::to_string(n) + " Td" : std::string(); };
  switch (g) {
    case Group::Skill:
      if (st.RushAttempts != 0) text += "Run " + std::to_string(st.RushAttempts) + "/" + std::to_string(st.RushYards) + td(st.RushTouchdowns) + " ";
      if (st.Receptions != 0) text += "Rec " + std::to_string(st.Receptions) + "/" + std::to_string(st.ReceivingYards) + td(st.ReceivingTouchdowns);
      if (st.Fumbles != 0) text += "  F " + std::to_string(st.Fumbles);
      break;
    case Group::Quarterback:
      if (st.PassAttempts != 0) {
        // Attempts stand before completions here, so 20/12 means 12 of 20 passes completed.
        text += std::to_string(st.PassAttempts) + "/" + std::to_string(st.PassCompletions) + "  " +
                std::to_string(st.PassYards) + " Yds " + td(st.PassTouchdowns);
        if (st.PassInterceptions != 0) text += " " + std::to_string(st.PassInterceptions) + " Int";
      }
      break;
    case Group::Defense:
      if (st.Interceptions != 0) text += "Int " + std::to_string(st.Interceptions) + "  ";
      if (st.Sacks != 0) text += "Sacks " + std::to_string(st.Sacks) + "  ";
      if (st.Tackles != 0) text += "Tackles " + std::to_string(st.Tackles) + "  ";
      break;
    case Group::KickReturn:
      if (st.KickReturns != 0) text += std::to_string(st.KickReturns) + "/" + std::to_string(st.KickReturnYards) + td(st.KickReturnTouchdowns);
      break;
    case Group::PuntReturn:
      if (st.PuntReturns != 0) text += std::to_string(st.PuntReturns) + "/" + std::to_string(st.PuntReturnYards) + td(st.PuntReturnTouchdowns);
      break;
    default: break;
  }
  return text;
}

// Whether player p is outside his games window (not in exhibitions and playoffs).
bool OutsideGamesWindow(int s, int p) {
  // Both tests below are skipped for these games, so the window then excludes nobody.
  if (Session.GameType == "E" || Session.PlayoffGame == "Y") return false;
  const PlayerUsage& u = Usage(s, p);
  const int g = CurrentGameNumber(s);
  // Both ends belong to the window: with games 3 to 10, a player is available in game 10 and out
  // in game 11.
  if (g < u.FirstGameAvailable || g > u.LastGameAvailable) return true;
  // With this playoff rule the end of the window alone can exclude him. In a season of 16 games, a
  // player whose last available game is 12 is left out even in game 5. The season length is looked
  // up for the year of his real season.
  return LeagueRules.PlayoffModule == 1 &&
         u.LastGameAvailable < EraValueNearest(Era.EraGamesPerSeason, 1, 1850 + Real(s, p).SeasonYearOffset);
}

// The candidate score of player p, or nothing when he is not listed.
bool ScoreCandidate(Mode mode, int s, int p, double& score) {
  // The score is a measure of use or rating, plus 100000 when the player is at home in the slot or
  // role. That one number therefore carries the sort order, the out-of-position mark and the
  // question asked on a double click.
  const PlayerIdentity& id = Id(s, p);
  const PlayerSeasonStats& real = Real(s, p);
  const int k = W().PickedPositionIndex;
  score = 0;
  std::string flag = "N";
  switch (mode) {
    case Mode::Offense: {
      if (OffenseCode(s, p).empty()) return false;
      // Slots 1 to 5 rank by how often the player had the ball, with yards as a small addition:
      // 200 rushes for 900 yards score 200.9. The label picks rushing for RB and receiving for the
      // rest.
      if (k >= 1 && k <= 5) {
        score = SlotLabel(s) == "RB" ? real.RushAttempts + real.RushYards / 1000.0 : real.Receptions + real.ReceivingYards / 1000.0;
      } else if (k == QuarterbackLineupSlot) {
        const std::string field = PadField(id.OffensePosition, 5);
        // A code that has QB at neither end still qualifies when the player threw a pass in his
        // real season.
        if (Left(field, 2) != "QB" && Right(field, 2) != "QB" && real.PassAttempts == 0) return false;
        score = real.PassAttempts;
      } else {
        const PlayerRatings& r = Ratings(s, p);
        // Blockers need both blocking ratings, and backs and quarterbacks are kept out even when
        // they have them.
        if (r.RunBlocking == 0 || r.PassBlocking == 0 || IsOneOf(OffenseCode(s, p), {"RB", "RB-WR", "QB"})) return false;
        // The rating hook takes no arguments, so player, slot and formation must be in the shared
        // fields before the call. It leaves its two results in CurrentRunRating and
        // CurrentPassRating.
        League.CurrentPlayerIndex = p;
        Lineup.CurrentLineupSlot = k;
        Lineup.LineupFormationShown = Game.OffenseFormation;
        LineupHooks.CalculateBlockerGameRatings();
        score = Lineup.CurrentRunRating + Lineup.CurrentPassRating;
      }
      // CheckOffenseSlotPosition works the same way, reading the shared lineup fields and
      // answering through PlayingOwnPosition. The fields are set here for all three branches,
      // since only the blocker branch has filled any of them.
      Lineup.PlayerOffensePosition = OffenseCode(s, p);
      Lineup.CurrentLineupSlot = k;
      Lineup.LineupFormationShown = Game.OffenseFormation;
      CheckOffenseSlotPosition();
      flag = Lineup.PlayingOwnPosition;
      break;
    }
    case Mode::Defense: {
      if (DefenseCode(s, p).empty() || Ratings(s, p).OverallDefense == 0) return false;
      // The defence rating hook also needs FormationTableIndex, and its grade comes back in
      // CurrentOverallGrade.
      League.CurrentPlayerIndex = p;
      Lineup.CurrentLineupSlot = k;
      Lineup.LineupFormationShown = Game.DefenseFormation;
      Game.FormationTableIndex = Game.DefenseFormation;
      LineupHooks.CalculateDefenderGameRatings();
      score = Lineup.CurrentOverallGrade;
      // Slot and formation are set again after the hook, so that the position check works on this
      // slot whatever the hook left in the shared fields.
      Lineup.PlayerDefensePosition = DefenseCode(s, p);
      Lineup.CurrentLineupSlot = k;
      Lineup.LineupFormationShown = Game.DefenseFormation;
      CheckDefenseSlotPosition();
      flag = Lineup.PlayingOwnPosition;
      break;
    }
    case Mode::PuntReturn:
      // One real return is enough to count as a returner, and so is the matching code without any
      // return.
      flag = real.PuntReturns > 0 || IsOneOf(SpecialCode(s, p), {"PR", "RET"}) ? "Y" : "N";
      score = real.PuntReturns;
      break;
    case Mode::KickReturn:
      flag = real.KickReturns > 0 || IsOneOf(SpecialCode(s, p), {"KR", "RET"}) ? "Y" : "N";
      score = real.KickReturns;
      break;
    default: break;
  }
  // The addition puts every player at home above the others: a returner with 12 returns scores
  // 100012. One who qualifies by code alone scores exactly 100000 and so is still listed.
  if (flag == "Y") score += 100000;
  // A player who is not at home and has no figure to rank by is dropped.
  return score > 0;
}

// The lineup on the field for this snap. It is null for return modes and for formation numbers
// outside the tables, and the caller then leaves out its check for players already in another
// slot.
const OneBased<uint8_t, LineupSlotCount>* SnapLineup(Mode mode, int s) {
  if (!IsSide(s)) return nullptr;
  if (mode == Mode::Offense && Game.OffenseFormation >= 1 && Game.OffenseFormation <= OffenseFormationCount)
    return &League.OffenseLineups[s][Game.OffenseFormation];
  if (mode == Mode::Defense && Game.DefenseFormation >= 1 && Game.DefenseFormation <= DefenseFormationCount)
    return &League.DefenseLineups[s][Game.DefenseFormation];
  return nullptr;
}

// Shows the selected player's photo file if there is one, and otherwise a stock picture named by
// his role. At most one of the two names is filled on return. CurrentTeamSlot stays on the picked
// team afterwards.
void DisplayPlayerImage() {
  LineupWindowsState& w = W();
  League.CurrentTeamSlot = w.PickedTeam;
  // The game window's team pictures are not drawn yet, so there is none to copy.
  w.QuickSubTeamImageShown = false;
  // Both names are emptied first, so an invalid team or player leaves no picture of the one shown
  // before.
  w.QuickSubPhoto.clear();
  w.QuickSubStockPicture.clear();
  const int s = w.PickedTeam, p = w.SelectedPlayerSlot;
  if (!IsSide(s) || p < 1 || p > RosterSize) return;
  const std::string name = Trim(League.SlotPlayerRatings[s][p].PhotoFile);
  if (LoadablePictureName(name)) {
    std::string folder = Folders.PlayerPhotoFolder;
    // The folder setting may lack its final backslash, without which folder and file name would
    // run together.
    if (!folder.empty() && folder.back() != '\\') folder += '\\';
    if (FileExists(folder + name)) {
      w.QuickSubPhoto = folder + name;
      return;
    }
  }
  // ClassifyPlayerRole reads the player from CurrentPlayerIndex and reports in PlayerSummary, so
  // the index is lent to it and then restored.
  const int keep = League.CurrentPlayerIndex;
  League.CurrentPlayerIndex = p;
  ClassifyPlayerRole();
  League.CurrentPlayerIndex = keep;
  w.QuickSubStockPicture = PlayerSummary.PlayerRoleClass;
}

}  // namespace

// Runs whenever the window becomes active and rebuilds the list from the current game state.
void QuickSubActivate() {
  LineupWindowsState& w = W();
  // The setting selects one of three statistic sets, 0 to 2; any other stored value starts again
  // at 0.
  if (ProgramSettings.QuickSub > 2) ProgramSettings.QuickSub = 0;
  // Set while QuickSubDoubleClick shows its question. Closing that box can activate this window
  // again, and the list must not be rebuilt in the middle of a substitution.
  if (w.QuickSubActivationHold == 1) return;
  Game.QuickSubsOpened = 1;
  // The value 99 marks that global substitutions have been switched on once as a default. From
  // then on the coach's own choice is kept.
  if (ProgramSettings.QuickSubOption != 99) {
    ProgramSettings.QuickSubOption = 99;
    ProgramSettings.GlobalSubstitutions = 1;
  }
  w.GlobalCheck = ProgramSettings.GlobalSubstitutions != 0;
  DisplayQuickSubPlayers();
}

// Builds header and list in step: the group chosen for the clicked slot decides the headings,
// their widths and the figures in each row. Each eligible player gets a row, and the finished rows
// are sorted by score. It also serves as the refresh after a substitution or a change of
// statistics.
void DisplayQuickSubPlayers() {
  LineupWindowsState& w = W();
  // Settings 0, 1 and 2 select statistic sets 1, 2 and 3. This has to come before any row is
  // filled.
  League.CurrentStatSet = std::min<int>(ProgramSettings.QuickSub, 2) + 1;
  // This sets CurrentTeamSlot to the picked team; the listing below sets it again to the listed
  // side.
  DisplayPlayerImage();
  const Mode mode = CurrentMode();
  const int side = ListedSide(mode);
  const Group group = GroupOf(mode, side);
  // Header.
  GridData& header = w.QuickSubHeader;
  header.SetRows(1);
  header.SetCols(30);
  header.Clear();
  w.QuickSubLabel.clear();
  const int chosen = w.SelectedPlayerSlot;
  // Label, caption and colours need both a valid side and a selected player. Names come from the
  // picked team, while location and colours come from the listed side.
  if (IsSide(side) && chosen >= 1 && chosen <= RosterSize) {
    const PlayerIdentity& id = Id(w.PickedTeam >= 1 && w.PickedTeam <= SideCount ? w.PickedTeam : side, chosen);
    const std::string position = Trim(mode == Mode::Offense ? id.OffensePosition
                                      : mode == Mode::Defense ? id.DefensePosition
                                                              : id.SpecialTeamsPosition);
    const int ps = IsSide(w.PickedTeam) ? w.PickedTeam : side;
    w.QuickSubLabel = position + " " + Trim(League.PlayerFirstNames[ps][chosen]) + " " + Trim(League.PlayerLastNames[ps][chosen]) +
                      "\n" + Trim(League.SlotTeam[side].LocationName);
    w.QuickSubCaption = "Quick sub for " + Trim(League.PlayerLastNames[ps][chosen]);
    const int team = League.SlotTeamNumber[side];
    if (team >= 1 && team <= MaxTeamNumber) {
      w.QuickSubBackColor = League.TeamMiscRecords[team].HomeBackColor;
      w.QuickSubForeColor = League.TeamMiscRecords[team].HomeTextColor;
    }
  }
  // Columns 0 and 1 have no width. They carry the roster slot and the score for
  // QuickSubDoubleClick and for the sort.
  header.SetColWidth(0, 0);
  header.SetColWidth(1, 0);
  header.SetColWidth(2, Share(6));
  header.SetColWidth(3, Share(3));
  header.SetColWidth(4, Share(12));
  header.SetColWidth(5, Share(5));
  // Every statistics column starts as a gap 30 twips wide, and only those with a heading are
  // widened below.
  for (int c = 6; c <= 28; ++c) header.SetColWidth(c, Share(0.2));
  header.SetColWidth(29, Share(100));
  for (const Title& t : TitlesOf(group)) {
    header.SetText(0, t.col, t.text);
    header.SetColWidth(t.col, Share(TitleShare(group, t.text)));
  }
  header.SetText(0, 29, "  Today");
  // The list.
  GridData& list = w.QuickSubGrid;
  // The list keeps one fixed row at the top, so candidates begin at row 1.
  list.SetRows(1);
  list.SetCols(30);
  list.FixedRows = 1;
  list.FixedCols = 0;
  list.Clear();
  // At this point the old rows are already gone, so a state without a mode leaves an empty list,
  // not an outdated one.
  if (!IsSide(side) || mode == Mode::None) return;
  // The rating and position calls below work on the shared current team, so it must be the listed
  // side before the loop starts.
  League.CurrentTeamSlot = side;
  League.CurrentTeamNumber = League.SlotTeamNumber[side];
  // Scoring a player can move the shared player index, so the caller's value is kept and restored
  // after the loop.
  const int keepPlayer = League.CurrentPlayerIndex;
  const auto* lineup = SnapLineup(mode, side);
  for (int p = 1; p <= RosterSize; ++p) {
    const PlayerIdentity& id = Id(side, p);
    // The second test keeps unused roster slots out when the side has no team, because a number of
    // 0 would match there.
    if (id.TeamNumber != League.CurrentTeamNumber || League.CurrentTeamNumber == 0) continue;
    if (lineup != nullptr) {
      bool elsewhere = false;
      // Someone already playing in another slot of this snap would otherwise end up in the lineup
      // twice. The man in the clicked slot itself stays listed.
      for (int k = 1; k <= LineupSlotCount; ++k)
        if ((*lineup)[k] == p && k != w.PickedPositionIndex) elsewhere = true;
      if (elsewhere) continue;
    }
    // Injured, ejected and resting players cannot be chosen, nor can those whose Active field is
    // 99.
    if (id.CurrentInjury != 0 || Game.PlayerEjected[side][p] == 1 || id.Active == 99 || League.RestPlaysLeft[side][p] != 0)
      continue;
    if (OutsideGamesWindow(side, p)) continue;
    double score = 0;
    if (!ScoreCandidate(mode, side, p, score)) continue;
    const PlayerUsage& usage = Usage(side, p);
    std::string marks = p == chosen ? "Lineup" : "";
    // Below 100000 the player is out of position. He gets a star, then # if he is to be pulled
    // when out of position, then the lineup mark. Short marks are indented: a lone star and its
    // blank are 2 characters long and get four more blanks in front.
    if (score < 100000) {
      marks = "*";
      if (usage.PullWhenOutOfPosition == 1) marks += "#";
      if (p == chosen) marks += "Lineup";
      marks += " ";
      if (marks.size() < 5) marks = "    " + marks;
    }
    if (usage.OnlyPlayInEmergencies == 1) marks += "  E ";
    // The row count before growing is the index of the new row.
    const int row = list.Rows();
    list.SetRows(row + 1);
    list.SetText(row, 0, std::to_string(p));
    // Three decimals keep the yards part of the score, so 200.9 still sorts above 200.85.
    list.SetText(row, 1, Format(score, "0.000"));
    list.SetText(row, 2, marks);
    // Rounded half up, so 79.5 shows as 80. The double click asks its question below that same
    // 79.5.
    list.SetText(row, 3, std::to_string(Int(FatigueMeterOf(side, p) + 0.5)));
    list.SetText(row, 4, PadField(id.FullName, 20));
    list.SetText(row, 5, Trim(mode == Mode::Offense ? id.OffensePosition
                              : mode == Mode::Defense ? id.DefensePosition
                                                      : id.SpecialTeamsPosition));
    FillStatistics(list, row, group, side, p);
    list.SetText(row, 29, GameLine(group, side, p));
  }
  League.CurrentPlayerIndex = keepPlayer;
  // The widths are copied so that the figures stand under the headings, which live in a separate
  // grid.
  for (int c = 0; c < 30; ++c) list.SetColWidth(c, header.ColWidth(c));
  // Sorting by value on the hidden score puts players at home first, each group with its highest
  // score on top.
  list.Sort(1, GridSort::NumericDescending);
}

// Changes the statistics shown, not who is listed or in which order. The choice is saved at once,
// and an entry outside 0 to 2 is ignored.
void QuickSubStatsChoice(int entry) {
  if (entry < 0 || entry > 2) return;
  ProgramSettings.QuickSub = static_cast<uint8_t>(entry);
  SaveProgramSettings();
  DisplayQuickSubPlayers();
}

// Puts the player of the clicked row into the picked slot or return role. Up to two warnings come
// first, and a No to either leaves lineups and home slots as they were. The lineup case then
// settles whether the change is permanent before it writes anything.
void QuickSubDoubleClick(int row) {
  LineupWindowsState& w = W();
  GridData& list = w.QuickSubGrid;
  if (row < 1 || row >= list.Rows()) return;
  // The roster slot is read from the hidden column, because sorting has broken any link between
  // row and slot number.
  const int p = static_cast<int>(Val(list.Text(row, 0)));
  if (p < 1 || p > RosterSize) return;
  const Mode mode = CurrentMode();
  const int side = ListedSide(mode);
  if (!IsSide(side)) return;
  League.CurrentPlayerIndex = p;
  const std::string name = Trim(League.PlayerFirstNames[side][p]) + " " + Trim(League.PlayerLastNames[side][p]);
  // Asked when the player should be resting or when his meter would show less than 80.
  if (League.RestPlaysLeft[side][p] > 0 || FatigueMeterOf(side, p) < 79.5) {
    const std::string q = "Play " + name + " at reduced effectiveness?";
    if (ShowMessage(q, q, MsgButtons::YesNo) == MsgAnswer::No) return;
  }
  // Players at home score 100000 or more, and the real season counts and ratings of the others
  // stay far below 10000, so the limit separates the two.
  if (Val(list.Text(row, 1)) < 10000) {
    const std::string q = "Play " + name + " out of position?";
    if (ShowMessage(q, q, MsgButtons::YesNo) == MsgAnswer::No) return;
  }
  // From here on the picked team decides what is written, and not the listed side used for the
  // name and the warnings.
  const bool offenseSide = w.PickedTeam == Game.OffenseSide;
  if (offenseSide && Game.PlayboxState == "KICKRETURN") {
    // Three kick return roles are kept for each side. A slot number outside 1 to 3 writes nothing.
    if (Lineup.CurrentLineupSlot >= 1 && Lineup.CurrentLineupSlot <= 3)
      League.KickReturners[Game.OffenseSide][Lineup.CurrentLineupSlot] = static_cast<uint8_t>(p);
  } else if (!offenseSide && w.PickedTeam == Game.DefenseSide && Game.PlayboxState == "PUNTRETURN") {
    League.PuntReturner1[Game.DefenseSide] = p;
  } else if (offenseSide || w.PickedTeam == Game.DefenseSide) {
    const bool offense = offenseSide;
    const int k = w.PickedPositionIndex;
    const int f = offense ? Game.OffenseFormation : Game.DefenseFormation;
    const int count = offense ? OffenseFormationCount : DefenseFormationCount;
    const int s = w.PickedTeam;
    // These numbers index the lineup, home slot and label tables used below, so an invalid one
    // ends the substitution before the first write.
    if (k < 1 || k > LineupSlotCount || f < 1 || f > count) return;
    // Returns a reference, so that assigning through it changes the league's lineup directly.
    auto lineupOf = [&](int g) -> OneBased<uint8_t, LineupSlotCount>& {
      return offense ? League.OffenseLineups[s][g] : League.DefenseLineups[s][g];
    };
    // The home slot of player q in formation g, where 0 means none. Unlike the lineup, which says
    // who plays now, this is the lasting assignment that a permanent change rewrites.
    auto home = [&](int q, int g) -> uint8_t& {
      return offense ? League.DepthCharts[s][q][g] : League.DefenseDepthCharts[s][q][g];
    };
    auto label = [&](int g) {
      return offense ? Formations.OffenseSlotPositions[k][g] : Formations.DefenseSlotPositions[k][g];
    };
    // The regular starter: home slot k in f and already in this game.
    int starter = 0;
    // Having appeared in this game is required, so a home slot holder who has not played is not
    // treated as the starter. If several players qualify, the highest roster slot wins.
    for (int q = 1; q <= RosterSize; ++q)
      if (Id(s, q).TeamNumber == League.SlotTeamNumber[s] && home(q, f) == k &&
          League.SlotPlayerStats[GameStatSet][s][q].Games > 0)
        starter = q;
    const int current = lineupOf(f)[k];
    // Yes is the answer when no question is asked. A change is therefore permanent if there is no
    // starter, if the starter himself is being replaced, or if he is coming back.
    MsgAnswer answer = MsgAnswer::Yes;
    bool asked = false;
    w.QuickSubActivationHold = 1;
    // Asked only when a substitute is replaced by another substitute. With starter 12 out and 30
    // in his slot, choosing 41 brings up the question, while choosing 12 does not.
    if (starter != 0 && current != starter && p != starter) {
      asked = true;
      answer = ShowMessage("Also replace the orignal starter (" + Trim(League.PlayerFirstNames[s][starter]) + " " +
                               Trim(League.PlayerLastNames[s][starter]) + ") in this lineup for the remainder of the game?",
                           "Make This Change Permanent?", MsgButtons::YesNo);
    }
    w.QuickSubActivationHold = 0;
    const bool permanent = answer == MsgAnswer::Yes;
    if (permanent) {
      // After the question the home slot passes from the starter, otherwise from the man now in
      // the slot. In the example above, Yes clears the home slot of 12 and not that of 30.
      const int giver = asked ? starter : current;
      if (giver >= 1 && giver <= RosterSize) home(giver, f) = 0;
      home(p, f) = static_cast<uint8_t>(k);
    }
    // The lineup of the snap changes whatever the answer was; a No only leaves the home slots
    // alone.
    lineupOf(f)[k] = static_cast<uint8_t>(p);
    if (w.GlobalCheck) {
      // On defence the search begins at formation 3, so formations 1 and 2 change only as the
      // formation of this snap.
      const int first = offense ? 1 : 3;
      for (int g = first; g <= count; ++g) {
        // Slot k must carry the same label in both formations, so a player is not spread to a slot
        // with another label.
        if (label(g) != label(f)) continue;
        bool holds = false;
        for (int j = 1; j <= LineupSlotCount; ++j) holds = holds || lineupOf(g)[j] == p;
        // Formations that already hold the player are skipped, which prevents him from filling two
        // slots at once. This also passes over f, where he was placed just above.
        if (holds) continue;
        // The man pushed out can differ from one formation to the next, so it is his home slot
        // that is cleared, and not that of the giver in f.
        const int d = lineupOf(g)[k];
        lineupOf(g)[k] = static_cast<uint8_t>(p);
        if (permanent) {
          if (d >= 1 && d <= RosterSize) home(d, g) = 0;
          home(p, g) = static_cast<uint8_t>(k);
        }
      }
    }
  } else {
    // The picked team is on neither side of the ball, so nothing was changed and nothing needs
    // redrawing.
    return;
  }
  // The new man becomes the selected player before the redraw, so the picture, the caption and the
  // lineup mark move to him.
  w.SelectedPlayerSlot = p;
  DisplayQuickSubPlayers();
}

// Double clicks have already changed the lineups, so closing only stores the check box and brings
// dependent values up to date. The unit ratings are recomputed here, after the last substitution,
// and not after each one.
void QuickSubOk() {
  LineupWindowsState& w = W();
  ProgramSettings.GlobalSubstitutions = w.GlobalCheck ? 1 : 0;
  SaveProgramSettings();
  ComputeLineupUnitRatings();
  // The manual entry box belongs to the game screen, so it is reset only during a game with manual
  // entry switched on.
  if (ManualEntryOn() && InGame()) CurrentGameScreen().ResetManualEntryBox();
  w.QuickSubWindowOpen = 0;
}

}  // namespace gv
