/*
 * Builds the fixed-width texts for injuries and files them in three places: the box score report,
 * the game's injury list and the league's history. Report lines and list entries go straight into
 * Game, while history lines also collect in one program-wide buffer. That buffer is written during
 * a save and emptied only by a separate call, so the order is append, write, commit, forget.
 */
#include "engine/InjuryTexts.h"

#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/LeagueState.h"
#include "platform/Journal.h"
#include "platform/Paths.h"
#include "platform/QuotedItems.h"
#include "platform/Texts.h"

namespace gv {

namespace {

bool ValidPlayer(int s, int p) { return s >= 1 && s <= GameSideCount && p >= 1 && p <= RosterSize; }

// Text already at or over the width is returned whole, not cut, so an overlong clock would shift
// the columns after it.
std::string RightJustified(const std::string& text, long width) {
  return static_cast<long>(text.size()) >= width ? text : Space(width - static_cast<long>(text.size())) + text;
}

std::string Abbreviation3(int s) { return PadField(League.SlotTeam[s].Abbreviation, 3); }

// The history lines of the game waiting for their save: one buffer for the program, as the
// history file is one for the league.
std::string& InjuryHistoryWaiting() {
  // Returned by reference: callers append to and clear this one string, which lives as long as the
  // program.
  static std::string waiting;
  return waiting;
}

// A list reading "NONE" counts as empty. The joint stands only between entries, so a post-game
// entry that opens the list carries no asterisk.
void AddListEntry(const std::string& entry, const char* joint) {
  std::string& list = Game.GameInjuryList;
  if (Trim(list) == "NONE") list.clear();
  list += list.empty() ? entry : joint + entry;
}

}  // namespace

// At 4:05 in the second quarter this gives "Q2  4:05 ", nine characters like the fixed texts.
std::string HistoryTimeInGame() {
  return "Q" + std::to_string(Game.GameQuarter) + " " + RightJustified(Game.PlayTimeText, 5) + " ";
}

// A status code outranks the games out, and an unknown one gives an empty text rather than falling
// through to them. Without a code, 2 games with letter "q" give "1 Week(Questionable)" and 3 games
// give "2 Weeks" whatever the letter.
std::string HistoryStatusText(const std::string& statusCode, int gamesOut, const std::string& letter) {
  if (statusCode == "DOUBTFUL") return "Doubtful";
  if (statusCode == "QUESTIONABLE") return "Questionable";
  if (statusCode == "PROBABLE") return "Probable";
  if (statusCode == "OUT") return "Out";
  if (statusCode == "TEMP") return "Temporary";
  if (!statusCode.empty()) return "";
  if (gamesOut == 1) return "Out";
  if (gamesOut == 2) {
    if (letter == "o") return "1 Week";
    if (letter == "q") return "1 Week(Questionable)";
    if (letter == "d") return "1 Week(Doubtful)";
    if (letter == "p") return "1 Week(Probable)";
    return "";
  }
  if (gamesOut >= 3) return std::to_string(gamesOut - 1) + " Weeks";
  return "";
}

std::string InjuryHistoryLine(int s, int p, const std::string& when, const std::string& status) {
  if (!ValidPlayer(s, p)) return std::string();
  const TeamRecord& team = League.SlotTeam[s];
  // The 1 added stands for the current game, so the record must not include it yet: 3-2-0 gives
  // game 6.
  const int gameNumber = team.Wins + team.Losses + team.Ties + 1;
  return "Game " + PadField(std::to_string(gameNumber), 2) + " " + when + PadField(team.LocationName, 15) + " " +
         PadField(League.SlotPlayerIds[s][p].FullName, 20) + " " + status;
}

void AppendInjuryHistoryLine(const std::string& line) {
  InjuryHistoryWaiting() += QuotedLine({line});
  GameState& g = Game;
  // Lines are kept at 1..50; beyond that only the waiting buffer grows.
  if (g.GameInjuryLineCount <= 49) {
    ++g.GameInjuryLineCount;
    g.GameInjuryLines[g.GameInjuryLineCount] = line;
  }
}

const std::string& PendingInjuryHistory() { return InjuryHistoryWaiting(); }

bool WritePendingInjuryHistory() {
  const std::string& pending = InjuryHistoryWaiting();
  if (pending.empty()) return true;
  return AppendFileBytes(Folders.LeagueFolder + "FBInjuryHistory.txt", pending);
}

void ForgetPendingInjuryHistory() { InjuryHistoryWaiting().clear(); }

bool SavePendingInjuryHistory() {
  if (InjuryHistoryWaiting().empty()) return true;
  SaveTransaction save(Folders.LeagueFolder);
  // A failed write or commit leaves the buffer untouched for another try. Clearing it before the
  // commit would lose the lines.
  if (!WritePendingInjuryHistory()) {
    save.Rollback();
    return false;
  }
  if (!save.Commit()) return false;
  ForgetPendingInjuryHistory();
  return true;
}

// The side, player, status code and games out must be set beforehand; an invalid slot writes
// nothing.
void WriteInjuryHistory() {
  const int s = League.CurrentTeamSlot, p = League.CurrentPlayerIndex;
  if (!ValidPlayer(s, p)) return;
  const std::string status =
      HistoryStatusText(Game.InjuryStatusCode, Game.InjuryGamesOut, League.SlotPlayerTraits[s][p].InjuryKindLetter);
  AppendInjuryHistoryLine(InjuryHistoryLine(s, p, HistoryTimeInGame(), status));
}

std::string InGameReportPrefix() {
  return std::to_string(Game.GameQuarter) + RightJustified(Game.PlayTimeText, 6) + " ";
}

std::string PreGameReportPrefix() { return std::to_string(Game.GameQuarter) + "   Pre "; }

std::string InjuryReportLine(int s, int p, const std::string& prefix, const std::string& status) {
  if (!ValidPlayer(s, p)) return std::string();
  // The prefix takes 8 characters, the team 3 and the blank 1, which leaves 13 for the last name.
  return PadField(prefix + Abbreviation3(s) + " " + RTrim(League.PlayerLastNames[s][p]), 25) + status;
}

void AddInjuryReportLine(int s, int p, const std::string& prefix, const std::string& status) {
  if (!ValidPlayer(s, p)) return;
  int& count = Game.TeamInjuryReportCount[s];
  // Tested before the count rises, so the count never points past the last stored line.
  if (count >= MaxInjuryReportLines) return;
  ++count;
  Game.TeamInjuryReport[s][count] = InjuryReportLine(s, p, prefix, status);
}

std::string ReportGamesOutText(int gamesOut) {
  if (gamesOut <= 1) return "Out";
  return "Out " + std::to_string(gamesOut - 1) + (gamesOut == 2 ? " Week" : " Weeks");
}

std::string QuarterOrdinalText(int quarter) {
  static const char* const ordinals[] = {"1st", "2nd", "3rd", "4th", "5th", "6th", "7th", "8th"};
  return quarter >= 1 && quarter <= 8 ? ordinals[quarter - 1] : "";
}

void AddInPlayInjuryListEntry(int s, int p, bool outForGame) {
  if (!ValidPlayer(s, p)) return;
  AddListEntry(QuarterOrdinalText(Game.GameQuarter) + "-" + RTrim(League.PlayerLastNames[s][p]) + " (" +
                   RTrim(Trim(League.SlotTeam[s].Abbreviation)) + (outForGame ? "-game)" : "-temp)"),
               ", ");
}

// The number shown leaves out today's game: 3 games out appear as 2.
void AddPostGameInjuryListEntry(int s, int p, int gamesOut) {
  if (!ValidPlayer(s, p)) return;
  AddListEntry(RTrim(League.PlayerLastNames[s][p]) + "      (" + Trim(League.SlotTeam[s].Abbreviation) + "-" +
                   std::to_string(gamesOut - 1) + ")",
               ", *");
}

}  // namespace gv
