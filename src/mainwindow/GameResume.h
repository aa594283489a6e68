#pragma once
// Resuming a game from one of its snapshots in the league folder (the ".HAL" file with the
// game in the box-score layout and the players' game states, the ".HA2" file with the film so
// far), and the list of snapshots the user picks from.
//
// While a game runs, its counters are added live into the season totals held in memory, but
// the league files hold the season without the unfinished game. A resume therefore reloads
// both teams from the league files and adds the snapshot's game values to their season
// totals once, carrying the teams' game counters across the reload ("HALTDATA" in the
// program folder). A resume writes no league file.
#include <string>
#include <vector>

#include "league/TeamFiles.h"

namespace gv {

// The length of a snapshot as the program writes it: the box part and the players' game
// states (records 10001 to 10200 of 50 bytes) end here. A shorter one was cut; a longer one
// holds bytes the program did not write (its box part may have grown over the states), and
// neither is resumed.
inline constexpr long long SnapshotBytes = 510000;
inline constexpr const char* HaltDataFileName = "HALTDATA";

// Resumes Game.GameFileName (a ".HAL" file name in the league folder). With no game session
// active, the user first picks the snapshot in "RESUMECHOICES" (GameFileName cleared before);
// nothing happens when no name is chosen. A snapshot not of the length the program writes is
// refused ("The game file <name> is corrupt!") with nothing changed, and so is one whose ".HA2"
// film is damaged or not as the snapshot wrote it (by the film's name, SnapshotFilmDamaged); a snapshot of a finished game is refused ("This Game Has Been Completed!").
// Otherwise the game state, both teams and the film are rebuilt and the game window is shown.
void ResumeGame2026();

// The play-box state a saved state resumes in: a state from which a snap can start.
std::string ResumedPlayboxState(const std::string& saved);

// Merges a team's counters of the halted game into its freshly loaded record: each game value
// is taken from `halted`; where the counter has a season value, the season gains the game
// value (kept within the field's range).
void MergeHaltedTeamCounters(TeamMisc& fresh, const TeamMisc& halted);

// Adds the game set's values of roster slot p of side `side` to his replay season: the extra
// statistics' block counts and, for skill players, the play-analysis arrays (each sum kept
// within its field's range).
void MergeGameIntoReplaySeason(int side, int p);

// Game.GameInjuryList from the players' game injury values: "Smith,J(AVL-2)" entries joined
// by ", ".
void RebuildGameInjuryList();
// League.InactivePlayersText of both sides: the team's own players hurt before the game who
// have not played in it.
void RebuildInactivePlayersTexts();

// Reads the ".HA2" film of the resumed game into FilmRecords; returns the count (0 when the
// file is missing). A damaged film (see SavedGameFilmDamaged) is named ("The game file <path>
// is corrupt!") and nothing of it is read.
int LoadSavedGameFilm(const std::string& filmPath);
// Whether a ".HA2" film cannot be read: a folder in its place, or more plays than a game
// films (a last record cut short counts when it holds most of a record). A missing film is an
// empty one.
bool SavedGameFilmDamaged(const std::string& filmPath);
// Whether the ".HAL" snapshot at `snapshotPath` is whole: of SnapshotBytes exactly.
bool SnapshotLengthAsWritten(const std::string& snapshotPath);
// Whether the film of a snapshot is not as the snapshot wrote it: damaged as above, not whole
// records (bytes added to or cut from its end), or of another count of plays than the
// snapshot records (when it records one). A missing film is an empty one.
bool SnapshotFilmDamaged(const std::string& filmPath, const std::string& snapshotPath);

// The team's starting-quarterback chart for its next game, when its game plan uses one: the
// charted player, if fit, becomes the quarterback of offensive formations 1 to 12.
void ApplyStartingQuarterbackChart(int side);

// Whether a snapshot name is a "previous play" snapshot (" Previous Play.HAL", any case).
bool IsPreviousPlaySnapshot(const std::string& name);

// ---- The snapshot list ("RESUMECHOICES") ----
// The ".HAL" and ".HA2" files of the league folder, any case, in name order.
std::vector<std::string> SavedGameFiles();
std::vector<std::string> SavedFilmFiles();
// A double click: the snapshot to resume.
void ChooseSavedGame(const std::string& name);
// The right button on a snapshot: asks "Delete <name>" and on Yes deletes that ".HAL" (its
// ".HA2" stays). True when it was deleted.
bool DeleteSavedGame(const std::string& name);
// Asks "Clear All Saved Games?" and on Yes deletes every ".HAL" and ".HA2" of the league
// folder. True when the user said Yes (the window then hides).
bool ClearAllSavedGames();

}  // namespace gv
