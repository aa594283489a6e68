/*
 * Builds a new league that keeps the teams and rules of an old one but takes its player records
 * from a folder of new data. The new players go into one pool; each old roster player claims the
 * first pool player that matches by name, position and age, and those left unclaimed become free
 * agents. RunModelLeague checks the folders and asks before overwriting, then BuildModelLeague
 * does the work in a build folder. Loading and saving go through the global Folders.LeagueFolder
 * and League, so the order of folder switches and reloads decides which league a step reads or
 * writes.
 */
#include "leaguetools/ModelLeague.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <system_error>

#include "draft/AgentPool.h"
#include "league/DataTree.h"
#include "league/Edition.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/PlayerRecords.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "league/TeamFiles.h"
#include "league/TeamLoad.h"
#include "league/TeamPresentation.h"
#include "leaguetools/LeagueTools.h"
#include "leaguetools/NewLeagueFolder.h"
#include "platform/FolderSwap.h"
#include "platform/HostPaths.h"
#include "platform/Paths.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "reports/ReportDispatch.h"
#include "platform/ReportText.h"

namespace gv {

ModelLeagueState ModelLeague;

namespace {

namespace fs = std::filesystem;

constexpr int PoolRecords = 8;  // seven roster records and the usage record
constexpr int GamePlanRecordLength = 10000;
constexpr int GamePlanAdjustedByte = 2087;
constexpr int GamePlanAdjustedMark = 99;
constexpr int EarliestAgedSeason = 1996;
constexpr int TeamFormatByte = 416;
// The folder inside the build that holds the copy of the old league the model reads.
constexpr const char* ModelOriginalCopyName = "model-original";

using RecordBytes = std::vector<uint8_t>;

// One pool player: records in the order of PlayerRecordKind (1 to 8).
struct PoolEntry {
  // The raw bytes are what gets written to the new league; the fields below are decoded copies,
  // and a change to one is lost unless it is encoded back. Index k - 1 holds kind k, so 0 is the
  // identity, 1 the real season, 5 the ratings, 6 the traits and 7 the usage.
  std::array<RecordBytes, PoolRecords> Records;
  PlayerIdentity Id;
  PlayerSeasonStats Real;
  PlayerRatings Ratings;
  PlayerUsage Usage;
  void Decode() {
    DecodeRecord(Records[0].data(), Id);
    DecodeRecord(Records[1].data(), Real);
    DecodeRecord(Records[5].data(), Ratings);
    DecodeRecord(Records[7].data(), Usage);
  }
  // Covers the identity and the ratings only. A change to Usage has to be encoded by the caller,
  // as the matching step does.
  void Encode() {
    Records[0] = EncodeRecord(Id);
    Records[5] = EncodeRecord(Ratings);
  }
};

// Trims on the right only. Blank text would become a lone backslash, so RunModelLeague refuses
// blank folders before it calls this.
std::string WithBackslash(std::string s) {
  s = RTrim(s);
  if (!EndsWith(s, "\\")) s += "\\";
  return s;
}

std::string SeasonsText() { return Folders.DataDrive + DataTreeRoot + "\\Seasons"; }

// Answers for the league loaded last, so a LoadLeague of another folder changes which team numbers
// the loops visit.
bool TeamInUse(int t) { return !Trim(League.TeamCityNames[t]).empty(); }

// Writes the name in its "Last,First" form without blanks after the comma.
std::string TightName(const std::string& fullName) {
  const std::string name = PadField(fullName, 20);
  const std::size_t comma = name.find(',');
  // The bound of 18 keeps comma + 1 inside the 20 padded characters. "Smith, John" becomes
  // "Smith,John" with the padding still behind it; a name without a comma, or without a blank
  // after it, comes back as it was given.
  if (comma == std::string::npos || comma > 18 || name[comma + 1] != ' ') return fullName;
  return name.substr(0, comma) + "," + LTrim(name.substr(comma + 1));
}

void ReadPlayer(RecordFile& roster, int s, PoolEntry& e) {
  for (int k = 1; k <= PoolRecords; ++k)
    e.Records[static_cast<std::size_t>(k - 1)] =
        roster.Read(RosterRecordNumber(RosterFormat2004, s, static_cast<PlayerRecordKind>(k)));
  e.Decode();
}

void ClearForNewSeason(PoolEntry& e) {
  RecordBytes& id = e.Records[0];
  RecordBytes& ratings = e.Records[5];
  RecordBytes& traits = e.Records[6];
  for (int b : {38, 39}) ratings[static_cast<std::size_t>(b)] = 0;
  // The end of each filled range is exclusive, so this clears bytes 59 to 85, and the trait ranges
  // below clear 0 to 4 and 56 to 64.
  std::fill(ratings.begin() + 59, ratings.begin() + 86, uint8_t{0});
  for (int b : {43, 47, 48, 79, 80, 81, 82}) id[static_cast<std::size_t>(b)] = 0;
  for (int b : {91, 92, 93}) id[static_cast<std::size_t>(b)] = 3;
  std::fill(traits.begin(), traits.begin() + 5, uint8_t{0});
  std::fill(traits.begin() + 56, traits.begin() + 65, uint8_t{0});
  traits[97] = 0;
  // The decoded copies are refreshed from the cleared bytes; otherwise the next Encode, in the
  // matching step, would write the old values back.
  DecodeRecord(id.data(), e.Id);
  DecodeRecord(ratings.data(), e.Ratings);
  e.Id.Active = 0;
  e.Id.CurrentInjury = 0;
  e.Records[0] = EncodeRecord(e.Id);
}

void Upper(std::string& s) { s = UCase(Trim(s)); }

// Steps 1 to 14 of the model league, written into `build` (the folder the new league
// `newFolder` is built in) from the league `original` and the new data in `source`. False at a
// failure of a step of its own; a failed write fails the build whatever a step did next.
bool BuildModelLeague(const std::string& original, const std::string& source, const std::string& newFolder,
                      const std::string& build) {
  // 1. The old league's teams, loaded and saved back: in a copy of it inside the build, so the
  // old league itself is never written.
  const std::string oldFolder = build + ModelOriginalCopyName + "\\";
  std::string failed;
  if (!MakeFolder(oldFolder) || !CopyFolderFiles(original, oldFolder, failed)) return false;
  // From here LoadTeam and SaveTeam work on the copy. Step 9 reads its rosters from this copy too,
  // so what SaveTeam writes here is what gets matched.
  Folders.LeagueFolder = oldFolder;
  LoadLeague();
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    if (!TeamInUse(t)) continue;
    League.CurrentTeamNumber = t;
    League.CurrentTeamSlot = 1;
    League.SlotTeamNumber[1] = static_cast<int16_t>(t);
    LoadTeam();
    if (!SaveTeam()) return false;
  }
  AgentPool.AgentsLoaded = "N";

  // 4. Organisation.
  Folders.LeagueFolder = build;
  // The city names in memory are still those of the old league, so saving them with the folder
  // switched to the build carries them over.
  if (!SaveCityFile()) return false;
  {
    RecordFile oldTeams(oldFolder + TeamsFileName, TeamRecord::RecordLength);
    RecordFile newTeams(build + TeamsFileName, TeamRecord::RecordLength);
    RecordFile oldMisc(oldFolder + TeamMiscFileName, TeamMisc::RecordLength);
    RecordFile newMisc(build + TeamMiscFileName, TeamMisc::RecordLength);
    for (int t = 1; t <= MaxTeamNumber; ++t) {
      if (!TeamInUse(t)) continue;
      newMisc.Write(t, oldMisc.Read(t));
      TeamRecord team;
      oldTeams.ReadRecord(t, team);
      // The new team record is the old one with the layout the rosters of step 10 are written in,
      // a season one higher and an empty win-loss record.
      team.FormatWord = RosterFormat2004;
      team.SeasonYear = static_cast<int16_t>(team.SeasonYear + 1);
      team.Wins = team.Losses = team.Ties = 0;
      newTeams.WriteRecord(t, team);
      // A build that overwrites a league starts from what its folder holds, so the roster is
      // emptied to keep the earlier players out of it.
      WriteFileBytes(build + RosterFileName(t), "");
    }
    newTeams.Flush();
    newMisc.Flush();
  }
  // 5. Rules.
  Folders.LeagueFolder = oldFolder;
  // The rules are loaded from the copy and saved after the switch to the build, which carries the
  // old league's settings over with only the name and the playoff mark changed.
  LoadLeagueRules();
  const std::string newName = LeagueFolderNameOf(newFolder);
  // The name comes from the final folder, since the build folder has a name of its own. A folder
  // name of one or two characters leaves the old league name in place.
  if (newName.size() >= 3) LeagueRules.LeagueName = newName;
  LeagueRules.PlayoffFolderExists = 0;
  Folders.LeagueFolder = build;
  // The build's caller tells which file could not be written and why.
  if (!SaveLeagueRules()) return false;

  // 6. The pool: the new-data teams' players, then its free agents.
  std::vector<PoolEntry> pool;
  Folders.LeagueFolder = source;
  // League now describes the new data, so TeamInUse picks its teams and no longer those of the old
  // league.
  LoadLeague();
  {
    RecordFile teams(source + TeamsFileName, TeamRecord::RecordLength);
    for (int t = 1; t <= MaxTeamNumber; ++t) {
      if (!TeamInUse(t)) continue;
      const RecordBytes teamBytes = teams.Read(t);
      // The layout word is stored low byte first. A team in another layout is skipped, as
      // ReadPlayer reads only the 2004 layout.
      const int format = teamBytes[TeamFormatByte] | (teamBytes[TeamFormatByte + 1] << 8);
      if (format != RosterFormat2004) continue;
      TeamRecord team;
      DecodeRecord(teamBytes.data(), team);
      RecordFile roster(source + RosterFileName(t), PlayerRecordLength);
      for (int s = 1; s <= RosterSize; ++s) {
        PoolEntry e;
        ReadPlayer(roster, s, e);
        // A slot whose stored team number is not this team's is taken as empty.
        if (e.Id.TeamNumber != t) continue;
        e.Id.FullName = TightName(e.Id.FullName);
        const int year = e.Real.SeasonYearOffset + 1850;
        // Seasons from 2022 on get the distance from 2022 to the edition year, earlier ones a
        // fixed 22. Were EditionYear 2024, a 2023 season would give 2 and a 2021 season 22.
        // OriginalTeam is replaced only when the stored stamp differs.
        const int stamp = year >= 2022 ? EditionYear - 2022 : 22;
        const uint8_t stored = e.Records[5][33];
        if (stored != stamp) {
          e.Ratings.OriginalTeam = Trim(team.Abbreviation);
          e.Records[5] = EncodeRecord(e.Ratings);
          e.Records[5][33] = static_cast<uint8_t>(stamp);
        }
        // In the pool this number means unclaimed: step 9 considers only such players and replaces
        // it with the team that claims them, and step 11 writes those still carrying it as free
        // agents.
        e.Id.TeamNumber = AvailableAgentTeam;
        e.Encode();
        // Encode has just rebuilt the whole ratings record, so the stamp is set again after it.
        e.Records[5][33] = static_cast<uint8_t>(stamp);
        pool.push_back(std::move(e));
      }
    }
    RecordFile agents(source + "AGENTS", PlayerRecordLength);
    RecordFile usage(source + "AGENTS-II", PlayerRecordLength);
    const int64_t count = RecordsInLength(agents.LengthBytes(), 7 * PlayerRecordLength, 0.9);
    for (int64_t i = 1; i <= count; ++i) {
      PoolEntry e;
      // An agent takes seven consecutive records in AGENTS, numbered from 1: agent 1 has 1 to 7
      // and agent 2 has 8 to 14. His usage is a single record in AGENTS-II under his own number.
      for (int k = 0; k < 7; ++k) e.Records[static_cast<std::size_t>(k)] = agents.Read(7 * i - 6 + k);
      e.Records[7] = usage.Read(i);
      e.Decode();
      e.Id.FullName = TightName(e.Id.FullName);
      e.Encode();
      pool.push_back(std::move(e));
    }
  }
  // Runs before the matching, so the contract and salary copied from the old league there are not
  // cleared again.
  for (PoolEntry& e : pool) ClearForNewSeason(e);

  // 9. Matching.
  std::vector<std::string> notFound;
  Folders.LeagueFolder = build;
  // League still holds the teams of the new data. This reload brings back the new league's own
  // teams, whose numbers and city names the loop uses.
  LoadLeague();
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    if (!TeamInUse(t)) continue;
    RecordFile roster(oldFolder + RosterFileName(t), PlayerRecordLength);
    for (int s = 1; s <= RosterSize; ++s) {
      PoolEntry old;
      ReadPlayer(roster, s, old);
      if (old.Id.TeamNumber != t) continue;
      const int oldYear = old.Real.SeasonYearOffset + 1850;
      bool found = false;
      // The first match in pool order wins, so players from the new-data teams are preferred to
      // its free agents. A claimed player fails the team test from then on and cannot go to two
      // old players.
      for (PoolEntry& e : pool) {
        if (e.Id.TeamNumber != AvailableAgentTeam) continue;
        if (!ModelNameMatches(old.Id.FullName, e.Id.FullName)) continue;
        if (!ModelPositionMatches(old.Id.FullName, old.Id.OffensePosition, old.Id.DefensePosition,
                                  e.Id.OffensePosition, e.Id.DefensePosition))
          continue;
        if (!ModelAgeMatches(old.Id.Age, oldYear, e.Id.Age, e.Real.SeasonYearOffset + 1850)) continue;
        // Contract and salary are what the old league contributes to a matched player; ratings,
        // traits and statistics stay those of the new data.
        e.Ratings.Contract = old.Ratings.Contract;
        e.Id.TeamNumber = static_cast<uint8_t>(t);
        e.Usage.SalaryCopy = old.Usage.SalaryCopy;
        // The stamp byte is saved across Encode, which rebuilds the record that holds it.
        const uint8_t stamp = e.Records[5][33];
        e.Encode();
        e.Records[5][33] = stamp;
        e.Records[7] = EncodeRecord(e.Usage);
        found = true;
        break;
      }
      if (!found)
        notFound.push_back(PadField(old.Id.FullName, 20) + "  " + PadField(League.TeamCityNames[t], 15) + "  " +
                           PadField(old.Id.OffensePosition, 5) + " " + PadField(old.Id.DefensePosition, 5) + " " +
                           PadField(old.Id.SpecialTeamsPosition, 5));
    }
  }
  // 10. Rosters of the new league.
  {
    std::vector<int> players(MaxTeamNumber + 1, 0);
    for (const PoolEntry& e : pool) {
      const int t = e.Id.TeamNumber;
      if (t == 0 || t == AvailableAgentTeam || players[static_cast<std::size_t>(t)] >= RosterSize) continue;
      // Slots are filled from 1 upward in pool order, so a player's slot in the old league is not
      // kept. The test above leaves out players beyond RosterSize.
      const int s = ++players[static_cast<std::size_t>(t)];
      RecordFile roster(build + RosterFileName(t), PlayerRecordLength);
      for (int k = 1; k <= PoolRecords; ++k)
        roster.Write(RosterRecordNumber(RosterFormat2004, s, static_cast<PlayerRecordKind>(k)),
                     e.Records[static_cast<std::size_t>(k - 1)]);
      roster.Flush();
    }
    // A roster of the seven-record layout holds all its 800 records.
    const RecordBytes empty(PlayerRecordLength, 0);
    for (int t = 1; t <= MaxTeamNumber; ++t) {
      if (players[static_cast<std::size_t>(t)] == 0) continue;
      RecordFile roster(build + RosterFileName(t), PlayerRecordLength);
      const int64_t last = RosterRecordNumber(RosterFormat2004, RosterSize, PlayerRecordKind::Usage);
      // Writing the last record stretches a short file to full length. A file already that long is
      // left alone, because this record is the usage of the last roster slot and blanking it would
      // lose that player's data.
      if (roster.LengthBytes() < last * PlayerRecordLength) roster.Write(last, empty);
      roster.Flush();
    }
  }
  // 11. Free agents of the new league.
  WriteFileBytes(build + "AGENTS", "");
  // Both lists are emptied first, so a shorter new list leaves no agents of an overwritten league
  // behind its end.
  WriteFileBytes(build + "AGENTS-II", "");
  {
    RecordFile agents(build + "AGENTS", PlayerRecordLength);
    RecordFile usage(build + "AGENTS-II", PlayerRecordLength);
    int64_t n = 0;
    for (const PoolEntry& e : pool) {
      if (e.Id.TeamNumber != AvailableAgentTeam) continue;
      ++n;
      for (int k = 0; k < 7; ++k) agents.Write(7 * n - 6 + k, e.Records[static_cast<std::size_t>(k)]);
      // The clearing works on a copy of the usage record, so the pool entry keeps its bytes.
      RecordBytes u = e.Records[7];
      std::fill(u.begin() + 35, u.begin() + 40, uint8_t{0});
      std::fill(u.begin() + 45, u.begin() + 50, uint8_t{0});
      u[65] = 0;
      usage.Write(n, u);
    }
    agents.Flush();
    usage.Flush();
  }
  // 12. Finishing: statistics reset and the game-plan marks.
  Folders.LeagueFolder = build;
  // The steps above wrote records straight to the files, so the league is read again before
  // ResetStats works on it.
  LoadLeague();
  LeagueTools.ResettingForPlayoffs = 0;
  ResetStats();
  {
    RecordFile plans(build + "FbGameplan", GamePlanRecordLength);
    // The plans are marked for every team number, including those without a team.
    for (int t = 1; t <= MaxTeamNumber; ++t) {
      RecordBytes plan = plans.Read(t);
      plan[0] = 0;
      plan[GamePlanAdjustedByte] = GamePlanAdjustedMark;
      plans.Write(t, plan);
    }
    plans.Flush();
  }
  LoadLeague();
  if (!SaveCityFile()) return false;
  // 13. Duplicates: of two players of a team with the same name and age, the one with fewer
  // games in his real season leaves; with equal games both stay.
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    if (!TeamInUse(t)) continue;
    League.CurrentTeamNumber = t;
    League.CurrentTeamSlot = 1;
    League.SlotTeamNumber[1] = static_cast<int16_t>(t);
    LoadTeam();
    for (int p = 1; p <= RosterSize; ++p)
      for (int q = 1; q <= RosterSize; ++q) {
        // These are references into team slot 1, so clearing b below empties the roster slot
        // itself, and SaveTeam then stores it.
        PlayerIdentity& a = League.SlotPlayerIds[1][p];
        PlayerIdentity& b = League.SlotPlayerIds[1][q];
        if (p == q || a.TeamNumber != t || b.TeamNumber != t) continue;
        if (UCase(Trim(a.FullName)) != UCase(Trim(b.FullName)) || a.Age != b.Age) continue;
        // Each pair is met in both orders and only the player with strictly fewer games is
        // removed. With 12 and 5 games, the one with 5 goes when he is q, and his team number of 0
        // then keeps him out of later pairs.
        if (League.SlotPlayerStats[RealStatSet][1][q].Games >= League.SlotPlayerStats[RealStatSet][1][p].Games)
          continue;
        b.TeamNumber = 0;
        b.FullName.clear();
        b.ShortName.clear();
        b.OffensePosition.clear();
        b.DefensePosition.clear();
        b.SpecialTeamsPosition.clear();
        for (int set = 1; set <= 2; ++set) {
          League.SlotPlayerStats[set][1][q] = PlayerSeasonStats{};
          League.SlotPlayerExtraStats[set][1][q] = PlayerExtraStats{};
          League.SlotPlayerStatArrays[set][1][q] = PlayerStatArrays{};
        }
        League.SlotPlayerTraits[1][q] = PlayerTraits{};
      }
    for (int p = 1; p <= RosterSize; ++p) {
      League.CurrentPlayerIndex = p;
      NormalizePlayerName();
    }
    if (!SaveTeam()) return false;
  }
  // 14. Report.
  std::string list;
  for (const std::string& line : notFound) list += line + "\r\n";
  const std::string title = std::string(ModelNotFoundTitle) + "\r\n\r\n";
  WriteFileBytes(build + ModelNotFoundFileName, title + list);
  // The report names the final folder, not the build folder, because the build takes that name
  // once it is whole.
  WriteFileBytes(build + ReportFileName, title + ModelNotFoundFileName + " file is saved in " + newFolder +
                                                 ".\r\n\r\n" + list);
  // The copy of the old league is no part of the new one.
  std::error_code ec;
  if (const auto copy = MapPath(oldFolder)) fs::remove_all(*copy, ec);
  // An error while removing the copy fails the whole build.
  return !ec;
}

}  // namespace

// Pairs of an older and a newer full name, empty until a caller adds to the returned list.
// ModelNameMatches also accepts the newer name for an old player listed under the older one.
std::vector<std::pair<std::string, std::string>>& ModelNameAliases() {
  static std::vector<std::pair<std::string, std::string>> aliases;
  return aliases;
}

// Full names whose match is decided by the defensive position alone. They are compared trimmed but
// with their case, unlike the aliases.
std::vector<std::string>& ModelPositionChecks() {
  static std::vector<std::string> names;
  return names;
}

bool ModelNameMatches(const std::string& oldFullName, const std::string& candidateFullName) {
  std::string name = oldFullName, cand = candidateFullName;
  Upper(name);
  Upper(cand);
  const std::size_t comma = name.find(',');
  // A name without a comma counts wholly as the last name, with an empty first name.
  std::string last = comma == std::string::npos ? name : Trim(name.substr(0, comma));
  const std::string first = comma == std::string::npos ? "" : Trim(name.substr(comma + 1));
  std::vector<std::string> forms = {name};
  for (const auto& [older, newer] : ModelNameAliases())
    if (UCase(Trim(older)) == name) forms.push_back(UCase(Trim(newer)));
  // Initials are tried with and without periods: "JT" also gives "J.T.", and the next line turns
  // "J.T." into "JT" by taking its first and third characters.
  if (first.size() == 2) forms.push_back(last + "," + first.substr(0, 1) + "." + first.substr(1, 1) + ".");
  if (first.size() == 4) forms.push_back(last + "," + first.substr(0, 1) + first.substr(2, 1));
  forms.push_back(last + ".," + first);
  // "SMITH JR." is also tried as "SMITH JR" and as "SMITH"; the loop below goes the other way and
  // adds suffixes the old name lacks.
  if (EndsWith(last, " JR.") || EndsWith(last, " SR.")) {
    forms.push_back(last.substr(0, last.size() - 1) + "," + first);
    forms.push_back(Trim(last.substr(0, last.size() - 3)) + "," + first);
  }
  for (const char* suffix : {" JR.", " JR", " SR.", " SR"}) forms.push_back(last + suffix + "," + first);
  if (EndsWith(last, " III")) forms.push_back(Trim(last.substr(0, last.size() - 4)) + "," + first);
  if (EndsWith(last, " II") || EndsWith(last, " IV")) forms.push_back(Trim(last.substr(0, last.size() - 3)) + "," + first);
  for (const char* suffix : {" III", " II", " IV"}) forms.push_back(last + suffix + "," + first);
  if (std::find(forms.begin(), forms.end(), cand) != forms.end()) return true;
  // The same last name and the first two letters of the first name.
  if (!last.empty() && cand.rfind(last + ",", 0) == 0) {
    // The length covers the last name, the comma and two letters. For "SMITH" that is 8, so
    // "SMITH,JOHN" and "SMITH,JOSEPH" agree on "SMITH,JO" and match.
    const std::size_t n = last.size() + 3;
    return name.size() >= n && cand.size() >= n && name.substr(0, n) == cand.substr(0, n);
  }
  return false;
}

bool ModelPositionMatches(const std::string& oldFullName, const std::string& oldOffense, const std::string& oldDefense,
                          const std::string& offense, const std::string& defense) {
  const std::string oo = Trim(oldOffense), od = Trim(oldDefense);
  const std::vector<std::string>& checks = ModelPositionChecks();
  if (std::find(checks.begin(), checks.end(), Trim(oldFullName)) != checks.end()) return od == Trim(defense);
  // An old RB matches whatever the candidate plays. For the others only blanks count: a QB without
  // a defensive position rejects a candidate who has one, but two filled positions are not
  // compared with each other.
  if (oo == "RB") return true;
  if (oo.empty() && !Trim(offense).empty()) return false;
  if (od.empty() && !Trim(defense).empty()) return false;
  return true;
}

bool ModelAgeMatches(int oldAge, int oldYear, int age, int year) {
  // An age of 0 counts as unknown and matches, as does a season before 1996 on either side.
  // Otherwise a player of 25 accepts candidates aged 24 to 27.
  if (oldAge == 0 || age == 0) return true;
  if (oldYear < EarliestAgedSeason || year < EarliestAgedSeason) return true;
  return age >= oldAge - 1 && age <= oldAge + 2;
}

std::string ModelSeasonsFolder(const std::string& drive) { return Left(drive, 2) + DataTreeRoot + "\\Seasons"; }

void ActivateModelLeague() {
  Session.GameSessionActive = "N";
  ModelLeague.OldText = Folders.LeagueFolder;
  // This default ends in "Seasons", which RunModelLeague refuses, so the user has to pick a folder
  // below it.
  ModelLeague.SourceText = SeasonsText();
  ModelLeague.NewText1 = SeasonsText() + "\\";
  ModelLeague.NewText2 = "FB-NewFolder";
  if (ProgramSettings.Byte(ModelTipOffset) != ModelTipShownMark) {
    // The mark is saved before the message appears, so the tip comes up once and not at each
    // activation.
    ProgramSettings.Byte(ModelTipOffset) = ModelTipShownMark;
    SaveProgramSettings();
    ShowMessage(Trim(ModelTipText), "Did you know?", MsgButtons::Ok);
  }
}

void ModelLeagueNewDrive(const std::string& drive) {
  ModelLeague.NewText1 = ModelSeasonsFolder(drive) + "\\";
  ModelLeague.NewText2 = "FB-NewFolder";
}

bool RunModelLeague() {
  ModelLeagueState& M = ModelLeague;
  if (EndsWithNoCase(M.SourceText, "SEASONS")) {
    const std::string text = "You must select a 'New Data' folder!";
    ShowMessage(text, text, MsgButtons::Ok, MsgIcon::Critical);
    return false;
  }
  Session.GameSessionActive = "N";
  if (Trim(M.OldText).empty()) {
    ShowMessage("You must specify an 'Original' folder for the new league file!", "Missing folder");
    return false;
  }
  if (RTrim(M.SourceText).empty()) {
    ShowMessage("You must specify a folder to obtain data from!", "Missing folder");
    return false;
  }
  const std::string typedNew = RTrim(M.NewText1 + M.NewText2);
  // The folder name is tested by itself, because NewText1 alone would point at the folder that
  // holds all the leagues.
  if (Trim(M.NewText2).empty() || typedNew.empty()) {
    ShowMessage("You must specify a folder for the new league file!", "Missing folder");
    return false;
  }
  const std::string oldFolder = WithBackslash(M.OldText);
  const std::string source = WithBackslash(M.SourceText);
  const std::string newFolder = WithBackslash(typedNew);
  // A folder an earlier run left set aside comes back before it is looked at.
  if (std::string aside; !PutSetAsideFolderBack(newFolder, aside)) {
    ShowMessage(aside + " No league was made.", "No League Made!", MsgButtons::Ok, MsgIcon::Critical);
    return false;
  }
  // The question comes before anything is written.
  const bool overwrite = FolderExists(newFolder);
  if (overwrite) {
    const std::string text = newFolder + " already exists, overwrite?";
    if (ShowMessage(text, text, MsgButtons::YesNo, MsgIcon::Critical) != MsgAnswer::Yes) return false;
  }
  BusyPointerScope busy;
  // The new league is built beside its folder (from what the folder holds, when the user writes
  // over it) and takes its name only when it is whole; the old league and the new data are only
  // read.
  const bool made = BuildNewLeagueFolder(newFolder, overwrite, [&](const std::string& build) {
    return BuildModelLeague(oldFolder, source, newFolder, build);
  });
  // A failed build stops here, before the active league is changed or a report opened.
  if (!made) return false;
  // 15. The new league becomes the active one.
  if (!MakeNewLeagueActive(newFolder)) return false;
  Report.ReportKind = "DATA";
  StatReportXXX();
  return true;
}

}  // namespace gv
