// The SIS player corrections: each row's player found on his team's roster by name and his
// playing time, biography and real-life statistics rewritten from the corrected file.
#include "datatools/DataTools.h"
#include "datatools/SisColumns.h"
#include "league/DataTree.h"
#include "league/Edition.h"
#include "league/LeagueState.h"
#include "league/TeamLoadRules.h"
#include "platform/Journal.h"
#include "platform/Numbers.h"
#include "platform/Services.h"
#include "platform/Texts.h"

namespace gv {

namespace {

// The first three letters of a name, upper case, filled with blanks.
std::string FirstThree(const std::string& name) { return PadField(Left(UCase(Trim(name)), 3), 3); }

// The roster slot of team t (in slot 1) the row names; 0 when none qualifies.
int FindRosterPlayer(int t, const std::string& lastName, const std::string& firstName) {
  const std::string providerLast = UCase(Trim(lastName));
  // A player the rosters carry under another first-name form is looked for under that form.
  std::string providerFirst = firstName;
  for (const auto& [key, form] : DataTools.SisFirstNameExceptions)
    if (lastName == key) providerFirst = form;
  int found = 0;
  for (int j = 1; j <= RosterSize; ++j) {
    if (League.SlotPlayerIds[1][j].TeamNumber != t) continue;
    const std::string& rosterFirst = League.PlayerFirstNames[1][j];
    const std::string rosterLast = UCase(Trim(League.PlayerLastNames[1][j]));
    // A slot without a last name would begin every name: it never matches.
    if (rosterLast.empty()) continue;
    if (providerLast.compare(0, rosterLast.size(), rosterLast) == 0 && FirstThree(rosterFirst) == FirstThree(providerFirst))
      found = j;
  }
  return found;
}

// The values of one row written into the player's records.
bool ApplyRow(const std::vector<std::string>& headings, const std::vector<std::string>& row, SisPlayerRecords& p,
              std::string& error) {
  for (int c = 1; c <= SisPlayerFields; ++c)
    if (!ApplySisColumn(headings[static_cast<std::size_t>(c)], row[static_cast<std::size_t>(c)],
                        SisColumnSet::Corrections, 0, p, error))
      return false;
  return true;
}

}  // namespace

void CorrectSisGamesAndPlays() {
  if (!AskDataTool("Correct G,GS,Plays", false)) return;
  BusyPointerScope busy;
  const int seasonYear = EditionYear - 1;
  const int seasonGames = SeasonGames(seasonYear);
  if (seasonGames <= 0) {
    ShowMessage("No season length is known for " + std::to_string(seasonYear) + ".");
    return;
  }
  const std::string path =
      SisProviderFolder() + "TamselBrevick_NFL_PlayerData_" + std::to_string(seasonYear) + ".csv";
  if (!ReadSisPlayerFile(path)) return;
  const std::vector<std::vector<std::string>>& table = DataTools.ImportTable;
  // Every row's team and values are checked before any player changes.
  std::vector<int> rowTeams(table.size(), 0);
  for (std::size_t r = 1; r < table.size(); ++r) {
    const std::string teamText = SisRenamedTeam(table[r][2]);
    rowTeams[r] = SisRowTeam(teamText);
    if (rowTeams[r] == 0) {
      ShowMessage("Missing SIS TEAM:  PlayerRow#" + Str(static_cast<long long>(r)) + table[r][3] + " " + teamText);
      return;
    }
    SisPlayerRecords scratch;
    std::string error;
    if (!ApplyRow(table[0], table[r], scratch, error)) {
      ShowMessage("SIS file " + path + ": row " + std::to_string(r) + ", " + error + ".");
      return;
    }
  }
  // Every team the corrections save is one save of the league.
  bool stopped = false;
  const bool saved = SaveLeagueAsOne("Correct G,GS,Plays", [&] {
    for (std::size_t r = 1; r < table.size(); ++r) {
      const int t = rowTeams[r];
      if (t == SisTotalRowTeam) continue;
      LoadTeamIntoSlotOne(t);
      const int j = FindRosterPlayer(t, table[r][3], table[r][4]);
      if (j == 0) {
        const MsgAnswer answer = ShowMessage("Missing " + table[r][3] + "," + table[r][4] + " " + League.TeamCityNames[t],
                                             "", MsgButtons::YesNo);
        if (answer == MsgAnswer::No) {
          stopped = true;
          return true;  // the players corrected so far are kept
        }
        continue;
      }
      LeagueState& L = League;
      SisPlayerRecords p{L.SlotPlayerIds[1][j], L.SlotPlayerStats[RealStatSet][1][j], L.SlotPlayerTraits[1][j],
                         L.SlotPlayerUsage[1][j]};
      std::string error;
      ApplyRow(table[0], table[r], p, error);
      L.SlotPlayerIds[1][j] = p.Id;
      L.SlotPlayerStats[RealStatSet][1][j] = p.Real;
      L.SlotPlayerTraits[1][j] = p.Traits;
      L.SlotPlayerUsage[1][j] = p.Usage;
      L.RealSeasonGames[1] = seasonGames;
      PlayerTraits& traits = L.SlotPlayerTraits[1][j];
      const int games = L.SlotPlayerStats[RealStatSet][1][j].Games;
      long long durability = Int(0.5 + 10.0 * games / seasonGames);
      traits.Durability = static_cast<uint8_t>(durability > 10 ? 10 : durability == 0 ? 1 : durability);
      L.CurrentTeamSlot = 1;
      L.CurrentPlayerIndex = j;
      SetPlayerPenaltyTendency();
      const double g = games < 1 ? 1 : games;
      const PlayerUsage& usage = L.SlotPlayerUsage[1][j];
      const double plays = usage.OffensivePlays + usage.DefensivePlays + traits.SpecialTeamsPlays + 1;
      traits.DurabilityTrend = 'd';
      if (plays / g > 60 && g >= 3) traits.DurabilityTrend = 'e';
      if (plays / g < 40) traits.DurabilityTrend = 'c';
      L.SlotPlayerRatings[1][j].RatingsConvertedMarker = 32033;
      if (!SaveSlotOneTeam()) return false;
    }
    return ForEachDataTeam(SisLastTeam, [](int t) {
      for (int p = 1; p <= RosterSize; ++p) {
        if (League.SlotPlayerIds[1][p].TeamNumber != t) continue;
        League.CurrentPlayerIndex = p;
        RecalculateCatchRatings();
      }
    });
  });
  if (!saved || stopped) return;
  ShowMessage("Done!");
}

}  // namespace gv
