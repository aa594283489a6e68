// The biography import: college, weight, height, uniform number and age of every player of the
// league, rostered or free agent, from the yearly roster files of a history source, each
// player looked up by team and name in his season's file and then in the neighbouring seasons'.
#include <algorithm>
#include <optional>

#include "datatools/DataTools.h"
#include "datatools/HistoryTools.h"
#include "draft/AgentPool.h"
#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "league/TeamPresentation.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "platform/Texts.h"

namespace gv {

namespace {

constexpr int BiographyFirstYear = 1920;
constexpr int BiographyLastYear = 2016;
constexpr int BiographyFieldsPerLine = 12;

struct BiographyLine {
  std::string Team;       // field 2, trimmed, upper case
  std::string Last;       // field 5 (with the program's spelling), upper case
  std::string First;      // field 6, upper case
  std::string WentBy;     // field 7, upper case
  std::string BirthDate;  // field 8
  std::string Height;     // field 9
  std::string Weight;     // field 10
  std::string College;    // field 11
  std::string Uniform;    // field 12
};

// The file of the year last read stays in memory while the attempts ask for the same year.
struct BiographyFileCache {
  int Year = 0;
  std::vector<BiographyLine> Lines;
};

void BiographyReadYear(BiographyFileCache& cache, int year) {
  if (cache.Year == year) return;
  cache.Year = year;
  cache.Lines.clear();
  // A season outside the source's years has no file: nobody is found in it.
  if (year < BiographyFirstYear || year > BiographyLastYear) return;
  const auto text = ReadFileBytes(HistoryRosterFolder() + std::to_string(year) + "RSR.csv");
  if (!text) return;
  const ProviderFile file = ReadProviderText(*text, BiographyFieldsPerLine);
  const BiographyTables& tables = HistoryBiographyTables();
  for (std::size_t r = 1; r < file.Rows.size(); ++r) {  // the first line is the heading
    const std::vector<std::string>& f = file.Rows[r].Fields;
    BiographyLine line;
    line.Team = UCase(Trim(f[1]));
    std::string last = Trim(f[4]);
    for (const auto& [source, program] : tables.SourceSpellings)
      if (last == source) last = program;
    line.Last = UCase(last);
    line.First = UCase(Trim(f[5]));
    line.WentBy = UCase(Trim(f[6]));
    line.BirthDate = Trim(f[7]);
    line.Height = Trim(f[8]);
    line.Weight = Trim(f[9]);
    line.College = Trim(f[10]);
    line.Uniform = Trim(f[11]);
    cache.Lines.push_back(std::move(line));
  }
}

// The first line of the five name passes, in order; nullptr when none matches.
const BiographyLine* BiographyFind(const std::vector<BiographyLine>& lines, const std::string& team, bool anyTeam,
                                   const std::string& first, const std::string& last) {
  auto search = [&](auto&& matches) -> const BiographyLine* {
    for (const BiographyLine& l : lines)
      if ((anyTeam || l.Team == team) && matches(l)) return &l;
    return nullptr;
  };
  if (auto* l = search([&](const BiographyLine& x) { return x.First == first && x.Last == last; })) return l;
  if (auto* l = search([&](const BiographyLine& x) { return x.WentBy == first && x.Last == last; })) return l;
  if (auto* l = search([&](const BiographyLine& x) { return Left(x.WentBy, 1) == Left(first, 1) && x.Last == last; }))
    return l;
  if (auto* l = search([&](const BiographyLine& x) { return x.Last == last; })) return l;
  return search([&](const BiographyLine& x) {
    return (Left(x.WentBy, 3) == Left(first, 3) || Left(x.First, 3) == Left(first, 3)) && Left(x.Last, 4) == Left(last, 4);
  });
}

// The player in team slot 1, roster slot p, as the look-up works on him.
struct BiographyPlayer {
  PlayerIdentity& Id;
  PlayerSeasonStats& Real;
  PlayerUsage& Usage;
  std::string& First;
  std::string& Last;
  std::string& Short;
};

void BiographyApplyRenames(BiographyPlayer& pl, int teamYear) {
  const int year = pl.Real.SeasonYearOffset + 1850;
  for (const BiographyRename& r : HistoryBiographyTables().Renames) {
    const bool keyed = !r.FullName.empty() ? Trim(pl.Id.FullName) == r.FullName
                                           : (pl.First == r.FirstName && pl.Last == r.LastName);
    if (!keyed) continue;
    if (r.BeforeYear != 0 && year >= r.BeforeYear) continue;
    if (r.FromYear != 0 && year < r.FromYear) continue;
    if (!r.NewFullName.empty()) pl.Id.FullName = r.NewFullName;
    if (!r.NewFirstName.empty()) pl.First = r.NewFirstName;
    if (!r.NewLastName.empty()) pl.Last = r.NewLastName;
    if (!r.NewShortName.empty()) pl.Short = pl.Id.ShortName = r.NewShortName;
    if (r.ResetSeasonYear != 0 && year == r.ResetSeasonYear)
      pl.Real.SeasonYearOffset = static_cast<uint8_t>(std::clamp(teamYear - 1850, 0, 255));
  }
}

enum class BiographyResult { Done, TeamNotFound };

// Looks one player up and takes what the line found gives. `ownYearCheck` tells whether a team
// absent from his own season's file stops the tool.
BiographyResult BiographyLookUp(BiographyFileCache& cache, BiographyPlayer& pl, const std::string& team, bool anyTeam,
                                bool ownYearCheck, int teamYear, std::string& notFound) {
  BiographyApplyRenames(pl, teamYear);
  const int year = pl.Real.SeasonYearOffset + 1850;
  const int attempts[] = {year, year - 1, year + 1, year - 2, year + 2, year - 3, year + 3, year, year, year};
  const std::string first = UCase(Trim(pl.First));
  const std::string last = UCase(Trim(pl.Last));
  for (int a = 0; a < 10; ++a) {
    BiographyReadYear(cache, attempts[a]);
    if (a == 0 && ownYearCheck) {
      const bool listed = std::any_of(cache.Lines.begin(), cache.Lines.end(),
                                      [&](const BiographyLine& l) { return l.Team == team; });
      if (!listed) {
        notFound = "Team Not Found: " + team + " " + Str(static_cast<long long>(teamYear)) + "  ---  File:" +
                   HistoryRosterFolder() + std::to_string(attempts[a]) + "RSR.csv";
        return BiographyResult::TeamNotFound;
      }
    }
    const BiographyLine* line = BiographyFind(cache.Lines, team, anyTeam, first, last);
    if (line == nullptr) continue;
    const int birthYear = static_cast<int>(Val(Right(line->BirthDate, 4)));
    if (birthYear > 0) {
      pl.Usage.College = line->College;
      pl.Usage.Weight = ToInt16(Val(line->Weight));
      pl.Id.UniformNumber = ToByte(Val(line->Uniform));
      int feet = 0, inches = 0;
      HistoryRosterHeight(line->Height, feet, inches);
      pl.Usage.HeightFeet = static_cast<uint8_t>(feet);
      pl.Usage.HeightInches = static_cast<uint8_t>(inches);
      pl.Real.SeasonYearOffset = static_cast<uint8_t>(std::clamp(teamYear - 1850, 0, 255));
      if (birthYear < 2050) {
        const int month = static_cast<int>(Val(Left(line->BirthDate, 2)));
        const int age = teamYear - birthYear + (month <= 1 ? 1 : 0);
        pl.Id.Age = static_cast<uint8_t>(std::clamp(age, 0, 255));
      }
    }
    break;
  }
  return BiographyResult::Done;
}

}  // namespace

BiographyTables& HistoryBiographyTables() {
  static BiographyTables tables;
  return tables;
}

std::string HistoryRosterFolder() { return ProviderFolder(HistoryRosterFolderName); }

std::string HistoryRosterTeamCode(const std::string& abbreviation, int seasonYear) {
  const std::string code = UCase(Trim(abbreviation));
  if (code == "LA" && seasonYear > 2015) return "SL";
  if (code == "LOS") return "LA";
  if (code == "NYN") return "NYG";
  if (code == "NYA") return "NYJ";
  if (code == "AZ" || code == "ARI") return "ARZ";
  if (code == "STL") return "SL";
  if (code == "DAT") return "DAL";
  if (code == "CHC") return "CHIC";
  if (code == "CHI" && seasonYear < 1960) return "CHIB";
  if (code == "CHH") return "CHIH";
  return code;
}

void HistoryRosterHeight(const std::string& field, int& feet, int& inches) {
  feet = static_cast<int>(Val(Left(field, 1)));
  inches = static_cast<int>(Val(Mid(field, 3, 2) + "   "));
}

void ImportHistoryBiographies() {
  const std::string folder = HistoryRosterFolder();
  if (!FolderExists(folder)) return;
  const std::string question = "Import Bio Data?";
  if (ShowMessage(question, question, MsgButtons::YesNo, MsgIcon::Critical) != MsgAnswer::Yes) return;
  const std::string league = Folders.LeagueFolder;
  const std::string agentsPath = league + "AGENTS";
  const std::string usagePath = league + "AGENTS-II";
  const int64_t agentBytes = std::max<int64_t>(FileLength(agentsPath), 0);
  LeagueTables.AgentCount = static_cast<int>(Int(static_cast<double>(agentBytes) / 700 + 0.9));
  if (agentBytes == 0) LeagueTables.AgentCount = 0;
  std::optional<BusyPointerScope> busy;
  busy.emplace();
  const bool franchise = EndsWith(UCase(league), "FRANCHISE\\");
  BiographyFileCache cache;
  std::string notFound;

  // The teams and the free agents the look-ups change are one save of the league.
  bool stopped = false;
  const bool saved = SaveLeagueAsOne("The biographies of " + league, [&] {
    int lastTeamYear = 0;
    for (int t = 1; t <= MaxTeamNumber; ++t) {
      if (!DataTeamInUse(t)) continue;
      LoadTeamIntoSlotOne(t);
      TeamRecord& team = League.SlotTeam[1];
      const int teamYear = team.SeasonYear;
      lastTeamYear = teamYear;
      const std::string code = HistoryRosterTeamCode(team.Abbreviation, teamYear);
      for (int p = 1; p <= RosterSize; ++p) {
        if (League.SlotPlayerIds[1][p].TeamNumber != t) continue;
        if (!franchise) League.SlotPlayerStats[RealStatSet][1][p].SeasonYearOffset = static_cast<uint8_t>(std::clamp(teamYear - 1850, 0, 255));
      }
      for (int p = 1; p <= RosterSize; ++p) {
        if (League.SlotPlayerIds[1][p].TeamNumber != t) continue;
        BiographyPlayer pl{League.SlotPlayerIds[1][p],    League.SlotPlayerStats[RealStatSet][1][p],
                           League.SlotPlayerUsage[1][p],  League.PlayerFirstNames[1][p],
                           League.PlayerLastNames[1][p], League.PlayerShortNames[1][p]};
        if (BiographyLookUp(cache, pl, code, franchise, !franchise, teamYear, notFound) == BiographyResult::TeamNotFound) {
          stopped = true;
          return true;  // the teams read so far are kept
        }
      }
      team.Nickname = team.LocationName;
      if (!SaveSlotOneTeam()) return false;
    }

    // The free agents, each in team slot 1, roster slot 1 for the look-up.
    if (LeagueTables.AgentCount > 0) {
      RecordFile agents(agentsPath, PlayerRecordLength);
      RecordFile usage(usagePath, PlayerRecordLength);
      League.CurrentTeamSlot = 1;
      League.CurrentPlayerIndex = 1;
      for (int64_t k = 1; k <= LeagueTables.AgentCount; ++k) {
        // A pool cut short in its last player holds no whole player there to write back.
        if ((7 * k - 5) * PlayerRecordLength > agentBytes) break;
        PlayerIdentity& id = League.SlotPlayerIds[1][1];
        PlayerSeasonStats& real = League.SlotPlayerStats[RealStatSet][1][1];
        PlayerUsage& use = League.SlotPlayerUsage[1][1];
        agents.ReadRecord(7 * k - 6, id);
        agents.ReadRecord(7 * k - 5, real);
        usage.ReadRecord(k, use);
        // The names are split as a rostered player's are: under the slot's team for a moment.
        const uint8_t agentTeam = id.TeamNumber;
        id.TeamNumber = static_cast<uint8_t>(League.CurrentTeamNumber);
        NormalizePlayerName();
        id.TeamNumber = agentTeam;
        BiographyPlayer pl{id, real, use, League.PlayerFirstNames[1][1], League.PlayerLastNames[1][1],
                           League.PlayerShortNames[1][1]};
        BiographyLookUp(cache, pl, "", true, false, lastTeamYear, notFound);
        bool ok = agents.WriteRecord(7 * k - 6, id);
        ok = agents.WriteRecord(7 * k - 5, real) && ok;
        ok = usage.WriteRecord(k, use) && ok;
        if (!ok) return false;
      }
      if (!agents.Flush() || !usage.Flush()) return false;
      AgentPool.AgentsLoaded = "N";
    }
    return true;
  });
  busy.reset();
  if (!saved) return;
  if (stopped) {
    ShowMessage(notFound);
    return;
  }
  ShowMessage("Import Complete!");
}

}  // namespace gv
