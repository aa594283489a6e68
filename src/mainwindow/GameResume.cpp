#include "mainwindow/GameResume.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/FilmRecord.h"
#include "engine/GamePreparation.h"
#include "engine/GameSnapshot.h"
#include "engine/GameState.h"
#include "engine/formulas/UsageLevels.h"
#include "session/GameFormModel.h"
#include "gamewindow/GameWindowLifecycle.h"
#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "engine/lineups/Lineups.h"
#include "league/Parks.h"
#include "league/Playoffs.h"
#include "league/Schedule.h"
#include "league/SessionFlags.h"
#include "league/TeamLoad.h"
#include "mainwindow/GameLaunch.h"
#include "internet/GameSetupTransfer.h"
#include "engine/GameSetupState.h"
#include "platform/WindowOpener.h"
#include "platform/Paths.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "engine/lineups/LineupServices.h"
#include "roster/RosterWindow.h"
#include "stats/GameDone.h"
#include "reports/BoxScoreFile.h"

namespace gv {

namespace {

// ---- Byte-level counters of the team record ----------------------------------------------

int16_t GetI16(const std::vector<uint8_t>& b, std::size_t at) {
  return static_cast<int16_t>(static_cast<uint16_t>(b[at] | (b[at + 1] << 8)));
}

void PutI16(std::vector<uint8_t>& b, std::size_t at, int16_t v) {
  const auto u = static_cast<uint16_t>(v);
  b[at] = static_cast<uint8_t>(u & 0xFF);
  b[at + 1] = static_cast<uint8_t>(u >> 8);
}

int16_t SaturatedI16(long long v) {
  return static_cast<int16_t>(std::clamp<long long>(v, std::numeric_limits<int16_t>::min(),
                                                    std::numeric_limits<int16_t>::max()));
}

uint8_t SaturatedByte(long long v) { return static_cast<uint8_t>(std::clamp<long long>(v, 0, 255)); }

// A group of 16-bit counters stored as `count` season values then `count` game values.
struct CounterGroup {
  std::size_t offset;
  int count;
};

// The groups whose season gains the game: the run and pass counts, run kinds, pass depths,
// routes, split tables, the down-and-distance situations and the single pairs.
constexpr CounterGroup SeasonAndGameGroups[] = {
    {67, 1},  {71, 1},  {75, 7},  {103, 6}, {127, 6}, {199, 6}, {223, 6}, {351, 15}, {411, 15},
    {479, 1}, {483, 1}, {487, 1}, {491, 1}, {495, 1}, {503, 1}, {507, 1},
};

// ---- The play-box state ---------------------------------------------------------------------

bool SnapshotFileName(const std::string& name, const char* extension) {
  return UCase(Right(name, 4)) == extension;
}

std::string LeagueFolderFile(const std::string& name) {
  std::string folder = Folders.LeagueFolder;
  if (!folder.empty() && folder.back() != '\\') folder += '\\';
  return folder + name;
}

std::vector<std::string> LeagueFilesEndingIn(const char* extension) {
  std::vector<std::string> names;
  if (Folders.LeagueFolder.empty()) return names;
  for (const std::string& name : ListFiles(Folders.LeagueFolder))
    if (SnapshotFileName(name, extension)) names.push_back(name);
  std::sort(names.begin(), names.end());
  return names;
}

// ---- The resume's steps ---------------------------------------------------------------------

// Step 5: what the snapshot and the reload fill is emptied first.
void EmptySlotTeamsForResume() {
  LeagueState& L = League;
  for (int team = 1; team <= MaxTeamNumber; ++team) L.TeamMiscRecords[team] = TeamMisc{};
  for (int s = 1; s <= GameSideCount; ++s) {
    L.SlotTeam[s] = TeamRecord{};
    for (int p = 1; p <= RosterSize; ++p) {
      L.RestPlaysLeft[s][p] = 0;
      L.SlotPlayerIds[s][p] = PlayerIdentity{};
      for (int set = 1; set <= StatSetCount; ++set) {
        L.SlotPlayerStats[set][s][p] = PlayerSeasonStats{};
        L.SlotPlayerExtraStats[set][s][p] = PlayerExtraStats{};
        L.SlotPlayerStatArrays[set][s][p] = PlayerStatArrays{};
      }
    }
  }
}

// Step 8: the clock events of the log keep only their text.
void ClearLoggedClockEvents() {
  for (int n = 1; n <= std::min<int>(Game.PlayLogCount, MaxPlayLogEntries); ++n) {
    BoxTextLine& e = Game.PlayLog[n];
    const std::string head = Left(e.DownAndDistance, 3);
    if (head == "END" || head == "GAM") {
      e.DownAndDistance.clear();
      e.Spot.clear();
      e.Clock.clear();
    }
  }
}

// Step 9: the restored counters, kept in "HALTDATA" across the reload (and in memory, so a
// scratch file that cannot be written loses nothing).
OneBased<TeamMisc, 2> KeepHaltedTeamCounters() {
  OneBased<TeamMisc, 2> halted;
  RecordFile file(Folders.ProgramFolder + "\\" + HaltDataFileName, TeamMisc::RecordLength);
  for (int side = 1; side <= GameSideCount; ++side) {
    const int team = League.SlotTeamNumber[side];
    if (team >= 1 && team <= MaxTeamNumber) halted[side] = League.TeamMiscRecords[team];
    Game.SidePlayCount[side] = halted[side].GameOffensivePlays;
    if (file.IsOpen()) file.WriteRecord(side, halted[side]);
  }
  if (file.IsOpen()) file.Flush();
  return halted;
}

// Step 10: the bracket of the resumed playoff game (the last one holding it), else bracket 1.
void FindPlayoffBracket() {
  LoadPlayoffs();
  Playoffs.CurrentPlayoffIndex = 1;
  const int game = Game.PlayoffGameNumber;
  if (game < 1 || game > 15) return;
  for (int b = 1; b <= PlayoffBracketCount; ++b) {
    const PlayoffBracket& bracket = std::as_const(Playoffs).PlayoffBrackets[b];
    if (bracket.VisitingTeams[game] == League.SlotTeamNumber[1] && bracket.HomeTeams[game] == League.SlotTeamNumber[2])
      Playoffs.CurrentPlayoffIndex = b;
  }
}

// Step 13: a game without a type becomes the earliest unplayed league game of the two teams.
void TieToScheduledGame() {
  if (!Trim(Session.GameType).empty() || Game.SelectedScheduleGame != 0) return;
  LoadSchedule();
  const int last = std::min<int>(Schedule.ScheduleGameCount, MaxScheduleGames);
  for (int g = last; g >= 1; --g) {
    const ScheduleGame& s = std::as_const(Schedule).ScheduleGames[g];
    if (s.Status == "U" && s.VisitorTeam == League.SlotTeamNumber[1] && s.HomeTeam == League.SlotTeamNumber[2]) {
      Game.SelectedScheduleGame = g;
      Game.ScheduledGame = "Y";
      Session.GameType = "L";
    }
  }
}

// Step 14: the players' game states after the box part of the snapshot.
void RestorePlayerGameStates(const std::string& path) {
  RecordFile file(path, SavedPlayerGameState::RecordLength);
  for (int side = 1; side <= GameSideCount; ++side)
    for (int p = 1; p <= RosterSize; ++p) {
      SavedPlayerGameState r;
      file.ReadRecord(SnapshotPlayerRecordBase + 100 * (side - 1) + p, r);
      if (r.Marker != SavedPlayerGameState::RestoreMarker) continue;
      PlayerTraits& t = League.SlotPlayerTraits[side][p];
      t.PlaysOnOffense[1] = r.OffensivePlays;
      t.PlaysOnDefense[1] = r.DefensivePlays;
      Game.QuarterSnaps[side][p] = r.QuarterSnaps;
      Game.ConsecutiveSnaps[side][p] = r.ConsecutiveSnaps;
      Game.BenchPlays[side][p] = r.BenchPlays;
      Game.ExtraRecoveryFlag[side][p] = r.ExtraRecoveryFlag;
      Game.ConsecutiveCarries[side][p] = r.ConsecutiveCarries;
      Game.OverworkCount[side][p] = r.OverworkCount;
      League.FatigueMeter[side][p] = r.FatigueMeter;
    }
}

// Step 17: the players' status from their box lines (the game-only counters the box reader
// already restored), and the game line's injury byte.
void RestorePlayerStatus() {
  for (int side = 1; side <= GameSideCount; ++side)
    for (int p = 1; p <= RosterSize; ++p) {
      const PlayerIdentity& id = League.SlotPlayerIds[side][p];
      League.SlotPlayerStats[GameStatSet][side][p].GamesOut = id.CurrentInjury;
    }
}

// Step 20: the stadium of the game.
void RestoreGamePark() {
  if (Game.GameParkIndex < 1) Game.GameParkIndex = 1;
  RecordFile parks(Folders.ProgramFolder + "\\FBPARKS", ParkRecord::RecordLength);
  parks.ReadRecord(Game.GameParkIndex, Game.GamePark);
}

// Step 26: the team panels as a new game prepares them, named by the teams' cities.
void NameTeamPanels() {
  auto city = [](int side) {
    const int team = League.SlotTeamNumber[side];
    return team >= 1 && team <= MaxTeamNumber ? Trim(League.TeamCityNames[team]) : std::string();
  };
  PrepareGameWindowTeamPanels(city(1), city(2));
}

void NotePreviousPlayResume() {
  if (!IsPreviousPlaySnapshot(Game.GameFileName)) return;
  if (Game.PlayLogCount < MaxPlayLogEntries) ++Game.PlayLogCount;
  if (Game.PlayLogCount < 1) Game.PlayLogCount = 1;
  BoxTextLine entry;
  entry.Summary = "Game Resumed-Prev Play";
  Game.PlayLog[Game.PlayLogCount] = entry;
}

bool ValidSlotTeam(int side) {
  const int team = League.SlotTeamNumber[side];
  return team >= 1 && team <= MaxTeamNumber;
}

// Whether the snapshot's two teams are two teams of this league: numbers whose records in the
// league's "CITY" name a location (a blank record is a number not in use).
// Whether team numbers `visitor` and `home` are two teams of this league.
bool TwoTeamsOfThisLeague(int visitor, int home) {
  RecordFile city(Folders.LeagueFolder + CityFileName, CityRecord::RecordLength);
  for (const int team : {visitor, home}) {
    if (team < 1 || team > MaxTeamNumber) return false;
    CityRecord record;
    city.ReadRecord(team, record);
    if (Trim(record.LocationName).empty()) return false;
  }
  return visitor != home;
}

bool TwoTeamsOfThisLeague() {
  for (int side = 1; side <= GameSideCount; ++side)
    if (!ValidSlotTeam(side)) return false;
  return TwoTeamsOfThisLeague(League.SlotTeamNumber[1], League.SlotTeamNumber[2]);
}

// What the snapshot's own bytes say of it before anything of it is read: a count of filmed
// plays no game makes is damage of the snapshot itself (its film is judged by that count), and
// so are teams that are not two of this league's (16-bit numbers in its team records).
enum class SnapshotBytesFault { None, Damaged, NotThisLeaguesTeams };
SnapshotBytesFault SnapshotOwnBytesFault(const std::string& path) {
  const int plays = BoxFileStoredFilmPlays(path);
  if (plays < 0 || plays > MaxFilmRecords) return SnapshotBytesFault::Damaged;
  const std::optional<std::string> bytes = ReadFileBytes(path);
  if (!bytes) return SnapshotBytesFault::Damaged;
  // The situation, the calls and the weather are texts as a game writes them.
  if (!BoxHeaderAsWritten(std::vector<uint8_t>(bytes->begin(), bytes->end()))) return SnapshotBytesFault::Damaged;
  int teams[GameSideCount + 1] = {};
  for (int side = 1; side <= GameSideCount; ++side) {
    const std::size_t at = static_cast<std::size_t>(100 * side + 5);
    if (at + 1 >= bytes->size()) return SnapshotBytesFault::Damaged;
    teams[side] = static_cast<uint8_t>((*bytes)[at]) | static_cast<uint8_t>((*bytes)[at + 1]) << 8;
  }
  return TwoTeamsOfThisLeague(teams[1], teams[2]) ? SnapshotBytesFault::None : SnapshotBytesFault::NotThisLeaguesTeams;
}

constexpr const char* NotThisLeaguesTeamsText =
    " is corrupt! Its teams are not two teams of this league. The league was left as it was.";

}  // namespace

// ---- Public steps -------------------------------------------------------------------------

std::string ResumedPlayboxState(const std::string& saved) {
  const std::string s = Trim(saved);
  if (s == "OFFENSE-AUDIBLE" || s == "DEFENSE-AUDIBLE" || s == "DEFENSE") return "OFFENSE";
  if (s == "EXTRAPOINTOFFENSE" || s == "EXTRAPOINTOFFEN" || s == "EXTRAPOINTDEFENSE" || s == "EXTRAPOINTDEFEN")
    return "EXTRAPOINT";
  if (s == "KICKRETURN") return "KICKOFF";
  // The snapshot keeps 15 characters: the timeout option comes back as "DEFENSE-TIMEOUT".
  if (s == "PUNTRETURN" || s == "DEFENSE-TIMEOUT-OPTION" || s == "DEFENSE-TIMEOUT-OP" || s == "DEFENSE-TIMEOUT")
    return "OFFENSE";
  return s;
}

void MergeHaltedTeamCounters(TeamMisc& fresh, const TeamMisc& halted) {
  std::vector<uint8_t> to = EncodeRecord(fresh);
  const std::vector<uint8_t> from = EncodeRecord(halted);
  for (const CounterGroup& g : SeasonAndGameGroups)
    for (int i = 0; i < g.count; ++i) {
      const std::size_t season = g.offset + 2 * static_cast<std::size_t>(i);
      const std::size_t game = season + 2 * static_cast<std::size_t>(g.count);
      const int16_t value = GetI16(from, game);
      PutI16(to, game, value);
      PutI16(to, season, SaturatedI16(static_cast<long long>(GetI16(to, season)) + value));
    }
  // Game-only pairs: the game value of each (16-bit pairs, then byte pairs).
  for (std::size_t at = 575; at <= 611; at += 4) PutI16(to, at + 2, GetI16(from, at + 2));
  for (std::size_t at = 615; at <= 629; at += 2) to[at + 1] = from[at + 1];
  // Two 8-byte values copied whole.
  std::memcpy(&to[639], &from[639], 8);
  std::memcpy(&to[655], &from[655], 8);
  DecodeRecord(to.data(), fresh);
}

void MergeGameIntoReplaySeason(int side, int p) {
  LeagueState& L = League;
  PlayerExtraStats& season = L.SlotPlayerExtraStats[ReplayStatSet][side][p];
  const PlayerExtraStats& game = std::as_const(L).SlotPlayerExtraStats[GameStatSet][side][p];
  season.BadRuns = SaturatedByte(season.BadRuns + game.BadRuns);
  season.BigHoles = SaturatedByte(season.BigHoles + game.BigHoles);
  season.SacksAllowed = SaturatedByte(season.SacksAllowed + game.SacksAllowed);
  season.Penalties = SaturatedByte(season.Penalties + game.Penalties);
  season.PenaltyYards = SaturatedI16(static_cast<long long>(season.PenaltyYards) + game.PenaltyYards);
  season.ExtraCountC = SaturatedByte(season.ExtraCountC + game.ExtraCountC);

  static const char* const SkillPositions[] = {"QB", "RB", "WR", "TE", "RB-WR", "TE-WR", "QB-RB", "QB-WR", "HB"};
  const std::string position = Trim(L.SlotPlayerIds[side][p].OffensePosition);
  if (std::none_of(std::begin(SkillPositions), std::end(SkillPositions),
                   [&](const char* s) { return position == s; }))
    return;
  PlayerStatArrays& arrays = L.SlotPlayerStatArrays[ReplayStatSet][side][p];
  const PlayerStatArrays& gameArrays = std::as_const(L).SlotPlayerStatArrays[GameStatSet][side][p];
  auto add16 = [](auto& to, const auto& from, int i) { to[i] = SaturatedI16(static_cast<long long>(to[i]) + from[i]); };
  auto add8 = [](auto& to, const auto& from, int i) { to[i] = SaturatedByte(static_cast<long long>(to[i]) + from[i]); };
  for (int i = 1; i <= 10; ++i) {
    add16(season.ExtraArrayA, game.ExtraArrayA, i);
    add16(season.ExtraArrayB, game.ExtraArrayB, i);
    add16(season.ExtraArrayC, game.ExtraArrayC, i);
    add8(season.ExtraArrayD, game.ExtraArrayD, i);
    add8(season.ExtraArrayE, game.ExtraArrayE, i);
    add8(season.ExtraArrayF, game.ExtraArrayF, i);
    add8(arrays.StatArrayA, gameArrays.StatArrayA, i);
    add8(arrays.StatArrayB, gameArrays.StatArrayB, i);
    add16(arrays.StatArrayC, gameArrays.StatArrayC, i);
    add8(arrays.StatArrayD, gameArrays.StatArrayD, i);
    add8(arrays.StatArrayE, gameArrays.StatArrayE, i);
    add16(arrays.StatArrayF, gameArrays.StatArrayF, i);
    add8(arrays.StatArrayG, gameArrays.StatArrayG, i);
    add8(arrays.StatArrayH, gameArrays.StatArrayH, i);
  }
}

void RebuildGameInjuryList() {
  std::string list;
  for (int side = 1; side <= GameSideCount; ++side) {
    const std::string team = Trim(League.SlotTeam[side].Abbreviation);
    for (int p = 1; p <= RosterSize; ++p) {
      const int injury = League.SlotPlayerStats[GameStatSet][side][p].GamesOut;
      if (injury == 0) continue;
      if (!list.empty()) list += ", ";
      list += RTrim(League.SlotPlayerIds[side][p].ShortName) + "(" + team + "-" + std::to_string(injury - 1) + ")";
    }
  }
  Game.GameInjuryList = list;
}

void RebuildInactivePlayersTexts() {
  for (int side = 1; side <= GameSideCount; ++side) {
    std::string text;
    for (int p = 1; p <= RosterSize; ++p) {
      const PlayerIdentity& id = League.SlotPlayerIds[side][p];
      const PlayerTraits& t = League.SlotPlayerTraits[side][p];
      if (id.TeamNumber != League.SlotTeamNumber[side] || id.CurrentInjury == 0) continue;
      if (t.PlaysOnOffense[1] != 0 || t.PlaysOnDefense[1] != 0) continue;
      if (!text.empty()) text += ", ";
      text += Trim(League.PlayerLastNames[side][p]);
    }
    League.InactivePlayersText[side] = text;
  }
}

bool SavedGameFilmDamaged(const std::string& filmPath) {
  if (FolderExists(filmPath)) return true;
  if (!FileExists(filmPath)) return false;
  // A game films at most MaxFilmRecords plays; a longer film was not written by a game, and
  // reading its first part would be taken for the whole.
  RecordFile file(filmPath, FilmPlayRecord::RecordLength);
  if (file.CountRecords(0.7) > MaxFilmRecords) return true;
  // Of its length, a film must still hold plays as a game writes them.
  const std::string bytes = ReadFileBytes(filmPath).value_or("");
  return !FilmBytesAsWritten(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

bool SnapshotLengthAsWritten(const std::string& snapshotPath) {
  return FileExists(snapshotPath) && !FolderExists(snapshotPath) && FileLength(snapshotPath) == SnapshotBytes;
}

bool SnapshotFilmDamaged(const std::string& filmPath, const std::string& snapshotPath) {
  if (SavedGameFilmDamaged(filmPath)) return true;
  if (!FileExists(filmPath)) return false;
  const int64_t bytes = FileLength(filmPath);
  if (bytes % FilmPlayRecord::RecordLength != 0) return true;
  // The snapshot's film is rewritten whole with the plays its box part counts.
  const int plays = std::min(BoxFileFilmPlays(snapshotPath), MaxFilmRecords);
  return plays > 0 && bytes / FilmPlayRecord::RecordLength != plays;
}

int LoadSavedGameFilm(const std::string& filmPath) {
  int count = 0;
  if (SavedGameFilmDamaged(filmPath)) {
    ShowMessage("The game file " + filmPath + " is corrupt!", "", MsgButtons::Ok, MsgIcon::None);
  } else if (FileExists(filmPath)) {
    RecordFile file(filmPath, FilmPlayRecord::RecordLength);
    count = static_cast<int>(std::min<int64_t>(file.CountRecords(0.7), MaxFilmRecords));
    for (int n = 1; n <= count; ++n) file.ReadRecord(n, FilmRecords[n]);
  }
  Game.FilmRecordCount = count;
  return count;
}

void ApplyStartingQuarterbackChart(int side) {
  if (!ValidSlotTeam(side)) return;
  LeagueState& L = League;
  const TeamGamePlan& plan = std::as_const(L).GamePlans[L.SlotTeamNumber[side]];
  if (plan.UseStartingQuarterback != 1) return;
  const TeamRecord& team = L.SlotTeam[side];
  const int game = team.Wins + team.Losses + team.Ties + 1;
  if (game > 20) return;
  const int p = plan.StartingQuarterbacks[game];
  if (p < 1 || p > RosterSize) return;
  const Stat2000Record& box = std::as_const(L).SlotTeamStatBlocks[GameStatSet][side][p];
  if (L.SlotPlayerIds[side][p].Active == 99 || L.RestPlaysLeft[side][p] != 0 || box.CurrentInjury != 0) return;
  for (int f = 1; f <= 12; ++f) {
    L.SlotPlayerRatings[side][p].OffenseFormationPositions[f] = 6;
    L.DepthCharts[side][p][f] = 6;
    L.OffenseLineups[side][f][6] = static_cast<uint8_t>(p);
  }
}

bool IsPreviousPlaySnapshot(const std::string& name) {
  return UCase(Right(name, static_cast<int>(std::strlen(" Previous Play.HAL")))) == " PREVIOUS PLAY.HAL";
}

void ResumeGame2026() {
  GameState& G = Game;
  // 1. The snapshot: chosen in the list unless a running game named it (Delete Last Play).
  G.GameAbandoned = 0;
  Session.SecondWindowShown = 0;
  if (Session.GameSessionActive != "Y") {
    G.GameFileName.clear();
    OpenWindowByName("RESUMECHOICES");
  }
  if (G.GameFileName.empty()) return;

  // 2. A snapshot cut short or with bytes added is refused before anything changes.
  GameDone.LeagueWindowMarker = "Y";
  const std::string path = LeagueFolderFile(G.GameFileName);
  if (!SnapshotLengthAsWritten(path)) {
    ShowMessage("The game file " + G.GameFileName + " is corrupt!", "", MsgButtons::Ok, MsgIcon::None);
    return;
  }
  // The snapshot is judged before its film: the film is judged by what the snapshot says of it.
  if (const SnapshotBytesFault fault = SnapshotOwnBytesFault(path); fault != SnapshotBytesFault::None) {
    ShowMessage("The game file " + G.GameFileName +
                    (fault == SnapshotBytesFault::Damaged ? std::string(" is corrupt!") : NotThisLeaguesTeamsText),
                "", MsgButtons::Ok, MsgIcon::None);
    return;
  }
  // The film goes with the snapshot: a damaged one refuses the resume before anything changes,
  // where the game would otherwise go on with a part of it and write it over at the next save.
  const std::string filmName = Left(G.GameFileName, static_cast<int>(G.GameFileName.size()) - 3) + "HA2";
  if (SnapshotFilmDamaged(LeagueFolderFile(filmName), path)) {
    ShowMessage("The game file " + filmName + " is corrupt!", "", MsgButtons::Ok, MsgIcon::None);
    return;
  }

  // 3.-4. The kind of run, the game's starting values, the schedule and the rules.
  Session.PlayoffGame = "N";
  G.ResumedGame = "Y";
  Session.ComputerCoachesBothDefenses = "N";
  Session.ComputerCoachesBothOffenses = "N";
  G.ScheduledGame = "N";
  G.WindowCallerContext = "GAME";
  Session.ResumingSavedGame = "Y";
  PrepareGameTeams();
  LoadSchedule();
  LoadLeagueRules();

  // 5.-7. The snapshot read into emptied teams; a finished game goes no further.
  EmptySlotTeamsForResume();
  if (!LoadBoxScoreFile()) {
    Session.ResumingSavedGame = "N";
    G.ResumedGame = "N";
    ShowMessage("The game file " + G.GameFileName + " is corrupt!", "", MsgButtons::Ok, MsgIcon::None);
    return;
  }
  // A snapshot naming a team this league does not have (or one team twice) is damaged or another
  // league's: loading such a team would write plans and files for it into this league.
  if (!TwoTeamsOfThisLeague()) {
    Session.ResumingSavedGame = "N";
    G.ResumedGame = "N";
    ShowMessage("The game file " + G.GameFileName + NotThisLeaguesTeamsText, "", MsgButtons::Ok, MsgIcon::None);
    return;
  }
  // A copy of a game whose result the league holds already would post it a second time.
  if (G.ScheduledGame == "Y" && ScheduledGamePosted(G.SelectedScheduleGame)) {
    G.ResumedGame = "N";
    Session.GameSessionActive = "N";
    Session.ResumingSavedGame = "N";
    ShowMessage(std::string(GameAlreadyPlayedText) + " Its saved copy " + G.GameFileName +
                    " cannot be resumed: the league holds the game's result already.",
                "Invalid Selection!", MsgButtons::Ok, MsgIcon::None);
    return;
  }
  if (G.GameQuarter == 4 && G.QuarterSecondsLeft == 0) {
    G.ResumedGame = "N";
    Session.GameSessionActive = "N";
    Session.ResumingSavedGame = "N";
    ShowMessage("This Game Has Been Completed!", "Invalid Selection!", MsgButtons::Ok, MsgIcon::None);
    return;
  }

  // 8.-10.
  ClearLoggedClockEvents();
  const OneBased<TeamMisc, 2> halted = KeepHaltedTeamCounters();
  if (Session.PlayoffGame == "Y") FindPlayoffBracket();

  // 11. Both teams afresh from the league files.
  for (int side = 1; side <= GameSideCount; ++side) {
    League.CurrentTeamSlot = side;
    League.CurrentTeamNumber = League.SlotTeamNumber[side];
    LoadTeam();
  }
  // The freshly loaded season counters: the second read of the snapshot replaces them with
  // the halted game's (whose season already holds the game), so they are put back before the
  // game is added, or the season would count it twice.
  OneBased<TeamMisc, 2> loaded;
  for (int side = 1; side <= GameSideCount; ++side)
    if (ValidSlotTeam(side)) loaded[side] = League.TeamMiscRecords[League.SlotTeamNumber[side]];

  // 12.-13.
  LoadBoxScoreFile();
  TieToScheduledGame();

  // 14.-16. The players' game states, the teams' counters and the players' season arrays.
  RestorePlayerGameStates(path);
  for (int side = 1; side <= GameSideCount; ++side) {
    if (!ValidSlotTeam(side)) continue;
    TeamMisc& misc = League.TeamMiscRecords[League.SlotTeamNumber[side]];
    misc = loaded[side];
    MergeHaltedTeamCounters(misc, halted[side]);
  }
  for (int side = 1; side <= GameSideCount; ++side)
    for (int p = 1; p <= RosterSize; ++p) MergeGameIntoReplaySeason(side, p);

  // 17.-18. Status, lineups and usage levels.
  RestorePlayerStatus();
  Session.GameSessionActive = "Y";
  for (int side = 1; side <= GameSideCount; ++side) {
    League.CurrentTeamSlot = side;
    BuildTeamLineups();
    AutofillTeamLineups();
  }
  for (int side = 1; side <= GameSideCount; ++side)
    for (int p = 1; p <= RosterSize; ++p) {
      League.CurrentTeamSlot = side;
      League.CurrentPlayerIndex = p;
      ComputeUsageTriggerLevels();
    }

  // 19.-21. The game under way again, its stadium, and a play box a snap can start from.
  RosterWindow.RosterLineupSide = "O";
  G.WindowCallerContext = "GAME";
  G.GameWindowReady = "Y";
  G.ResumedGame = "Y";
  G.GameOver = "N";
  G.GameFinished = "N";
  RestoreGamePark();
  G.InstantGame = "N";
  G.ZoomTarget = "N";
  ResetPlayState();
  G.PlayboxState = ResumedPlayboxState(G.PlayboxState);

  // 22.-24. The injury and inactive lists, the coverage preferences.
  Session.AutoplayNextPending = "N";
  G.AutoplayDelayDone = "N";
  RebuildGameInjuryList();
  RebuildInactivePlayersTexts();
  for (int side = 1; side <= GameSideCount; ++side)
    for (int p = 1; p <= RosterSize; ++p) G.ReceiverCoverPreference[side][p] = -1;

  // 25. An internet host's opponent is called again.
  if (G.InternetHostActive == "Y") {
    OpenWindowByName("FBINTERNETCALL");
    SendWeather();
  }

  // 26.-29. The panels, the rules, the film and the starting quarterbacks.
  NameTeamPanels();
  LoadLeagueRules();
  G.GameAbandoned = 0;
  G.PlayLogFileName = Left(G.GameFileName, static_cast<int>(G.GameFileName.size()) - 3) + "HA2";
  LoadSavedGameFilm(LeagueFolderFile(G.PlayLogFileName));
  for (int side = 1; side <= GameSideCount; ++side) ApplyStartingQuarterbackChart(side);
  NotePreviousPlayResume();

  // 30. The game window continues the game at its activation.
  ShowGameWindow();
}

// ---- The snapshot list ----------------------------------------------------------------------

std::vector<std::string> SavedGameFiles() { return LeagueFilesEndingIn(".HAL"); }
std::vector<std::string> SavedFilmFiles() { return LeagueFilesEndingIn(".HA2"); }

void ChooseSavedGame(const std::string& name) { Game.GameFileName = name; }

bool DeleteSavedGame(const std::string& name) {
  if (name.empty()) return false;
  const std::string question = "Delete " + name;
  if (ShowMessage(question, question, MsgButtons::YesNo, MsgIcon::Critical) != MsgAnswer::Yes) return false;
  return DeleteFile(LeagueFolderFile(name));
}

bool ClearAllSavedGames() {
  const std::string question = "Clear All Saved Games?";
  if (ShowMessage(question, question, MsgButtons::YesNo, MsgIcon::Critical) != MsgAnswer::Yes) return false;
  for (const std::string& name : SavedGameFiles()) DeleteFile(LeagueFolderFile(name));
  for (const std::string& name : SavedFilmFiles()) DeleteFile(LeagueFolderFile(name));
  return true;
}

}  // namespace gv
