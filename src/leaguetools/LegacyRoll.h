#pragma once
// The roll of a league to its next season. The roll never changes a league in place: it makes
// a new league folder beside the active one, copies the league files into it, ages the players,
// removes duplicates and retirees, adds rookie free agents, sets up a rookie draft, resets the
// new season's statistics and makes the new folder the active league. The old league only gets
// the marks that it was rolled.
//
// The roll is all or nothing: the new season is built in a folder beside its own (the build of
// platform/FolderSwap.h), takes its place by a rename at the end, and the old league gets its
// marks while a marker in the new folder still says the roll is not final. A failure removes
// what was built and tells the user once, naming the file and why; a roll killed part-way is
// taken back at the next start (RemoveUnfinishedRolls).
//
// The per-player steps (aging, variety, retirements, rookies, the rookie list) work on the
// folder in LegacyRoll.NewLeagueFolder and on LegacyRoll.LegacyNewSeasonYear; the data tools
// set both and call them directly. The window (FbLegacyLeague) only sets the choices below.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "draft/AgentPool.h"
#include "league/PlayerRecords.h"

namespace gv {

struct LegacyRollState {
  // ---- The window's choices ----
  int DraftRounds = 0;            // 1 to 50; 0 for "---------" or an empty list (no draft)
  bool RetirePlayers = false;     // "Retire Aging Rostered Players ..."
  bool FictionalRookies = false;  // "Create Fictional Rookies" (else real rookies)
  bool SeasonNotFinished = false;  // a scheduled game is still unplayed
  // ---- Values of one roll ----
  std::string NewLeagueFolder;
  // The folder the season's lists name (the new season's own folder while NewLeagueFolder is
  // the folder it is built in); empty: NewLeagueFolder.
  std::string ListedLeagueFolder;
  std::string NewLeagueName;
  int LegacyNewSeasonYear = 0;
  int NewSeasonYear = 0;
  // The old league's wins + losses + ties by team number, as they stood before the roll.
  std::vector<int> OldTeamGames = std::vector<int>(193, 0);
  // What the roll took off the rosters: the players retired, and the lines of the players
  // removed as listed twice (the same name and age on another team with more games).
  int RetiredPlayers = 0;
  std::vector<std::string> DuplicateLines;
};

extern LegacyRollState LegacyRoll;

inline constexpr const char* LegacyCatalogFileName = "LegacyFootballRookies.dat";
inline constexpr int LegacyCatalogEntryBytes = 500;
inline constexpr int LegacyCatalogLeastEntries = 101;
inline constexpr const char* RetirementsFileName = "Retirements.txt";
inline constexpr const char* RookiesFileName = "Rookies.txt";
// The marker of a roll whose new season is in place but not final yet.
inline constexpr const char* UnfinishedRollFileName = "gridvane-roll.unfinished";
// The heading of the part of "Retirements.txt" that lists the players removed as duplicates.
inline constexpr const char* DuplicatesHeading =
    "Removed As Duplicates (the same name and age on another team, which keeps the one with more games):";
inline constexpr const char* AlreadyRolledText = "This league has already been rolled to the next season!";

// ---- Season numbers, folders and names ----
// The season a roll targets from the stored legacy season (0 read as 1).
int LegacyTargetSeason(int storedSeason, bool overwrite);
// The new folder (with a final backslash) and name for season n from the old ones. Season 2
// of a league never rolled appends "-002"; otherwise a "-ddd" suffix is replaced.
std::string LegacyFolderFor(const std::string& oldFolder, int n, bool overwrite);
std::string LegacyNameFor(const std::string& oldName, int n, bool overwrite);

// ---- The catalog ----
// The catalog's path in the program folder.
std::string LegacyCatalogPath();
// True when the catalog holds more than 100 entries; else shows the missing-file message.
// A program folder without any catalog first gets the program's own (EnsureLegacyCatalog).
bool LegacyCatalogUsable();
enum class LegacyCatalogMade { AlreadyThere, Written, NotWritten };
// Writes the program's own catalog when the program folder holds none; a catalog that is
// there (the data tools' above all) is never written over.
LegacyCatalogMade EnsureLegacyCatalog();
// True when the catalog is the program's own of fictional players: it names no real rookie.
bool LegacyCatalogIsFictional();
inline constexpr const char* FictionalCatalogTip = " Real Rookies Not Available: The Program's Own Catalog Holds Fictional Players Only ";

// One catalog entry: the five records of a player season.
struct LegacyCatalogEntry {
  PlayerIdentity Id;
  PlayerSeasonStats Season;
  PlayerRatings Ratings;
  PlayerTraits Traits;
  PlayerUsage Usage;
  int Year() const { return Season.SeasonYearOffset + 1850; }
};
// Every entry of the catalog (empty when it cannot be read).
std::vector<LegacyCatalogEntry> ReadLegacyCatalog();
// Writes entries as a catalog (the data tools and the tests build catalogs with it).
bool WriteLegacyCatalog(const std::string& path, const std::vector<LegacyCatalogEntry>& entries);
// The program's own catalog: fictional players, one team season of each year from 1950 to
// the edition's last season, every entry a rookie season and marked fictional.
std::vector<LegacyCatalogEntry> FictionalLegacyCatalog();

// The writer of one season's fictional players the catalog is made of (the demo league's
// generator, installed by the composition root); without one the catalog is empty.
struct LegacyRollServicesState {
  std::function<std::vector<FreeAgentRecords>(int seasonYear, uint64_t seed)> FictionalSeasonPlayers;
};
extern LegacyRollServicesState LegacyRollServices;

// ---- The window's set-up ----
// Activation: the playoff-module refusal, rookie availability, the catalog test, the new
// season year and the unfinished-season test. False when the catalog test stopped it.
// `realRookiesTip` receives the tooltip of the real-rookie option.
bool ActivateLegacyRoll(bool& realRookiesAvailable, std::string& realRookiesTip);

// ---- The roll ----
// Runs the roll with the choices above; false when it was refused or stopped.
bool RollToNewYear();
// Takes back every roll in the folders of `parentWinPath` that a killed program left unfinished
// (its new season's folder goes, the old league's rules are as before the roll). The start runs
// it before any league is opened.
void RemoveUnfinishedRolls(const std::string& parentWinPath);

// ---- The per-player steps ----
// The catalog's look-up index: every entry's full name and college (trimmed, upper case) and
// season year.
struct LegacyCatalogIndex {
  std::vector<std::string> Names;
  std::vector<std::string> Colleges;
  std::vector<int> Years;
  bool Ascending = true;  // the entries run in ascending years, as the data tools write them
  // The first entry of the seasons year + 1 to year + 5 with that name and college; -1 for none.
  int NextSeasonOf(const std::string& fullName, const std::string& college, int year) const;
};
LegacyCatalogIndex LegacySnip(const std::vector<LegacyCatalogEntry>& catalog);

[[nodiscard]] bool LegacyAging();
// Ages the player in team slot 1, roster slot League.CurrentPlayerIndex.
void LegacyAgeOnePlayer(const std::vector<LegacyCatalogEntry>& catalog);
void LegacyAgeOnePlayer(const std::vector<LegacyCatalogEntry>& catalog, const LegacyCatalogIndex& index);
// The variety pass on the player in team slot 1, roster slot League.CurrentPlayerIndex.
void LegacyVariety();
// The variety pass on the given records (the rookies' own pass).
void LegacyVarietyOn(PlayerIdentity& id, PlayerSeasonStats& s, PlayerRatings& ratings, PlayerTraits& traits);
// The age curve of a player without a next season in the catalog: the peak age of his
// position group, the volume factor f and the efficiency factor q (0.8 to 1.2).
struct LegacyAgeCurve {
  double Peak = 0;
  double Volume = 1;
  double Efficiency = 1;
};
LegacyAgeCurve LegacyAgeCurveFor(const PlayerIdentity& id, const PlayerSeasonStats& s);
// Ages the player in team slot 1, roster slot League.CurrentPlayerIndex, by the age curve.
void LegacyFictionalAgeOnePlayer();
// The age curve on the given records (no team's catch ratings or durability letter follow).
void LegacyFictionalAgeOn(PlayerIdentity& id, PlayerSeasonStats& s, PlayerRatings& ratings, PlayerTraits& traits);
bool LegacyRetirePlayers();
// A line of "Retirements.txt": the team's location (15), the name (20), the age and the three
// positions, ending in a line break.
std::string LegacyRemovedPlayerLine(const std::string& location, const PlayerIdentity& id);
bool LegacyRookiesREAL();
bool LegacyRookiesFICTION();
bool LegacyPrintRookies();

// Shows "Rookies.txt" or "Retirements.txt" of the active league as a report; a missing or
// empty list only beeps (false).
bool ShowLegacyLog(const std::string& fileName);

// Whether a player retires: age, first two letters of the offensive position, first letter
// of the special-teams position and the playing share u (draws taken in the order of the rules).
bool LegacyRetires(int age, const std::string& position, const std::string& special, double share);

}  // namespace gv
