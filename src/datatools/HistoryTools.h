#pragma once
// The history tools of the tools window: the history collection (every real player with enough
// catalog seasons made one composite career player, written as a free-agent pool), the
// peak-season league (a league's rostered players replaced by their composites) and the
// biography import (college, height, weight, number and age from yearly history roster files).
#include <string>
#include <vector>

#include "league/PlayerRecords.h"

namespace gv {

// ---- The history collection ----

// The collection folder of the edition: "C:\tolvenmark-data\football\seasons\FBHistory-Collection-2026\".
std::string HistoryCollectionFolder();

// Player-by-player exceptions of the collection, keyed by the stored full name (trimmed, exact).
// The program ships every list empty: their entries would be real players.
struct HistoryCollectionExceptions {
  std::vector<std::string> WorthCappedAtFour;   // W above 4 becomes 4
  std::vector<std::string> RunDefenseEight;     // RunDefense 8
  std::vector<std::string> AlwaysRunnerReceiver;  // offensive position "RB-WR"
  // Left out of the collection when his defensive position is "S": full name and college.
  std::vector<std::pair<std::string, std::string>> LeftOutSafeties;
  // A composite of 1976 or earlier takes 242 rushes for 919 yards, long 68, 8 touchdowns.
  std::vector<std::string> EarlyRushingLine;
  // A composite of team "NO" loses his defensive position, interceptions, deflections, tackles.
  std::vector<std::string> NoDefenseOnNewOrleans;
};
HistoryCollectionExceptions& HistoryExceptions();

// The seasons' worth W and first weight s of a career of n seasons.
struct CareerWorth {
  double Worth = 0;
  double FirstWeight = 0;
};
CareerWorth HistoryCareerWorth(int n);
// The blend weight of each season (career order) from its salary: the highest salaries first,
// the first pick weighing s, every later one 1, never more than what is left of W.
std::vector<double> HistoryPickWeights(const std::vector<int32_t>& salaries, const CareerWorth& worth);

// The offensive and defensive positions the votes give (slots in the order RB WR TE QB T G C HB
// and DT DE ILB OLB CB S).
std::string HistoryOffenseFromVotes(const std::vector<double>& votes);
std::string HistoryDefenseFromVotes(const std::vector<double>& votes);
// The last adjustment of a composite's special-teams position by its season line.
std::string HistorySpecialTeamsAdjusted(const std::string& position, const PlayerSeasonStats& line);

// "Create FBHistory-Collection Season Folder".
void CreateHistoryCollection();

// ---- The peak-season league ----

// The one player (full name, trimmed, exact in upper case) whose composite is never used when
// it has a defensive position. Shipped empty.
std::string& PeakSeasonException();
// The peak tool's progress, shown in the window's "PeakSeasonLabel".
std::string& PeakSeasonLabelCaption();
// Score of a real season line: games x 1000 plus the plays of every kind.
int PeakAppearanceScore(const PlayerSeasonStats& line);

// "Create Peak Season".
void CreatePeakSeason();

// ---- The biography import ----

// The history roster files' folder, inside the source folder.
inline constexpr const char* HistoryRosterFolderName = "Football-History-Kestavar";
std::string HistoryRosterFolder();

// A player's team code as the history roster files write it, from the team's abbreviation and
// season year.
std::string HistoryRosterTeamCode(const std::string& abbreviation, int seasonYear);

// A height field of the files ("6-2") as feet and inches.
void HistoryRosterHeight(const std::string& field, int& feet, int& inches);

// The built-in name fixes applied before a player is looked up. Shipped empty.
struct BiographyRename {
  // Key: the full name, or (when empty) the first and last names.
  std::string FullName;
  std::string FirstName, LastName;
  // The fix applies only to seasons before `BeforeYear` (0: any) and from `FromYear` on (0: any).
  int BeforeYear = 0;
  int FromYear = 0;
  // What changes; an empty text leaves that name as it is.
  std::string NewFullName, NewFirstName, NewLastName, NewShortName;
  // The player's season year becomes his team's when it is this year (0: never).
  int ResetSeasonYear = 0;
};
struct BiographyTables {
  std::vector<BiographyRename> Renames;
  // Source last-name spellings replaced by the program's: source, program.
  std::vector<std::pair<std::string, std::string>> SourceSpellings;
};
BiographyTables& HistoryBiographyTables();

// "&G Football-History-Kestavar".
void ImportHistoryBiographies();

}  // namespace gv
