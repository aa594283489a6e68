// The peak-season league: a player listed on several teams keeps only his strongest
// appearance, every rostered player with a composite in the edition's history collection
// becomes that composite, and every team's depth charts, lineups and game plans are rebuilt.
#include <cstdlib>

#include "datatools/DataTools.h"
#include "datatools/HistoryTools.h"
#include "draft/AgentPool.h"
#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "roster/GamePlanDefaults.h"
#include "engine/lineups/LineupServices.h"

namespace gv {

namespace {

// One rostered player on one team. Name and Age together decide that two appearances are the same
// man, and Team keeps an appearance from being compared with itself.
struct PeakAppearance {
  std::string Name;  // trimmed
  int Age = 0;
  int Score = 0;
  int Team = 0;
};

// Only what matching needs is held in memory. Number leads back to the composite's remaining
// records when it is put in.
struct PeakComposite {
  PlayerIdentity Id;
  PlayerSeasonStats Real;
  int64_t Number = 0;  // its place in the collection, from 1
};

void PeakLabel(const std::string& caption) { PeakSeasonLabelCaption() = caption; }

}  // namespace

// The name is kept for the life of the program and set through the returned reference. Empty means
// that no composite is passed over.
std::string& PeakSeasonException() {
  static std::string name;
  return name;
}

std::string& PeakSeasonLabelCaption() {
  static std::string caption = "FB1978-Peak-Season";
  return caption;
}

// Games weigh so much that the counts mostly settle ties: 16 games with 300 attempts score 16,300
// and beat 15 games with 900, which score 15,900.
int PeakAppearanceScore(const PlayerSeasonStats& s) {
  return s.Games * 1000 + s.PassAttempts + s.RushAttempts + s.Receptions + s.Tackles + s.Interceptions +
         s.KickReturns + s.PuntReturns + s.Punts + s.FieldGoalsAttempted;
}

// The order matters: duplicates are dropped first, the remaining players are replaced, and only
// then are plans rebuilt from the final rosters. The closure returns false at the first failure,
// which makes the whole save fail.
void CreatePeakSeason() {
  const std::string league = Folders.LeagueFolder;
  if (ShowMessage("Create" + league + " Peak-Season?", "Create Peak-Season?", MsgButtons::YesNo, MsgIcon::Critical) !=
      MsgAnswer::Yes)
    return;

  // Nothing changes unless the collection holds composites to put in.
  const std::string collection = HistoryCollectionFolder();
  const std::string agentsPath = collection + "AGENTS";
  const std::string usagePath = collection + "AGENTS-II";
  const int64_t agentBytes = FileLength(agentsPath);
  // A composite takes 700 bytes here, and a partial last one counts once it reaches a fifth of
  // that: 1,500 bytes give 2 and 1,600 give 3.
  const int composites = agentBytes <= 0 ? 0 : static_cast<int>(Int(static_cast<double>(agentBytes) / 700 + 0.8));
  if (composites < 1 || FileLength(usagePath) < 0) {
    TellDataTool("The history collection " + agentsPath +
                 " is missing or holds no players: create the history collection first. Nothing was changed.");
    return;
  }
  // For this run the count is that of the collection, not of the league's own pool; it returns to
  // 0 at the end.
  LeagueTables.AgentCount = composites;
  BusyPointerScope busy;

  PeakLabel("Loading existing data..");
  // Gathered from all teams before anything changes, so the outcome does not depend on the order
  // in which teams are later gone through.
  std::vector<PeakAppearance> appearances;
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    if (!DataTeamInUse(t)) continue;
    LoadTeamIntoSlotOne(t);
    for (int p = 1; p <= RosterSize; ++p) {
      const PlayerIdentity& id = League.SlotPlayerIds[1][p];
      if (id.TeamNumber != t) continue;
      appearances.push_back({Trim(id.FullName), id.Age, PeakAppearanceScore(League.SlotPlayerStats[RealStatSet][1][p]), t});
    }
  }

  // Every pass over the teams, the rules and the emptied pool are one save of the league.
  const bool saved = SaveLeagueAsOne("The peak season of " + league, [&] {
    bool ok = true;
    PeakLabel("Checking for players to delete..");
    // A player goes when another team holds the same name and age with a higher score: with 12,400
    // on one team and 4,100 on another, the second is dropped. Equal scores keep both.
    ok = ForEachDataTeam(MaxTeamNumber, [&](int t) {
      for (int p = 1; p <= RosterSize; ++p) {
        PlayerIdentity& id = League.SlotPlayerIds[1][p];
        if (id.TeamNumber != t) continue;
        const std::string name = Trim(id.FullName);
        const int score = PeakAppearanceScore(League.SlotPlayerStats[RealStatSet][1][p]);
        for (const PeakAppearance& a : appearances)
          if (a.Team != t && a.Name == name && a.Age == id.Age && a.Score > score) {
            // Later passes skip any slot whose number is not the team's own, so 0 takes him out of
            // them.
            id.TeamNumber = 0;
            break;
          }
      }
    });
    if (!ok) return false;

    PeakLabel("Loading Catalog..");
    std::vector<PeakComposite> catalog;
    {
      RecordFile agents(agentsPath, PlayerRecordLength);
      // Each composite has seven records in AGENTS, of which the first two are read here: for k =
      // 3 these are 15 and 16.
      for (int64_t k = 1; k <= composites; ++k) {
        PeakComposite c;
        agents.ReadRecord(7 * k - 6, c.Id);
        agents.ReadRecord(7 * k - 5, c.Real);
        c.Number = k;
        catalog.push_back(std::move(c));
      }
    }

    PeakLabel("Replacing players with HISTORY guys..");
    {
      RecordFile agents(agentsPath, PlayerRecordLength);
      RecordFile usage(usagePath, PlayerRecordLength);
      const std::string exception = UCase(Trim(PeakSeasonException()));
      ok = ForEachDataTeam(MaxTeamNumber, [&](int t) {
        for (int p = 1; p <= RosterSize; ++p) {
          PlayerIdentity& id = League.SlotPlayerIds[1][p];
          if (id.TeamNumber != t) continue;
          const std::string name = UCase(Trim(id.FullName));
          // Season less age gives a birth year on the same offset scale for both sides. Season 128
          // at age 25 gives 103.
          const int birth = League.SlotPlayerStats[RealStatSet][1][p].SeasonYearOffset - id.Age;
          for (const PeakComposite& c : catalog) {
            // For the excepted name, composites with a defense position are passed over, so a
            // composite of that name without one can still be taken.
            if (!exception.empty() && UCase(Trim(c.Id.FullName)) == exception && !Trim(c.Id.DefensePosition).empty())
              continue;
            if (UCase(Trim(c.Id.FullName)) != name) continue;
            // One year's difference is allowed, since age depends on when in the season it was
            // taken: 103 matches a composite of season 130 aged 28, which gives 102.
            if (std::abs((c.Real.SeasonYearOffset - c.Id.Age) - birth) > 1) continue;
            const int64_t k = c.Number;
            // The reads overwrite whole records in the slot, which is why name and birth were
            // taken beforehand. For k = 2 they are records 8, 9, 13 and 14 of AGENTS and record 2
            // of AGENTS-II.
            agents.ReadRecord(7 * k - 6, id);
            agents.ReadRecord(7 * k - 5, League.SlotPlayerStats[RealStatSet][1][p]);
            agents.ReadRecord(7 * k - 1, League.SlotPlayerRatings[1][p]);
            agents.ReadRecord(7 * k, League.SlotPlayerTraits[1][p]);
            usage.ReadRecord(k, League.SlotPlayerUsage[1][p]);
            // The record just read brought its own team number; without this line the player would
            // no longer count as one of team t.
            id.TeamNumber = static_cast<uint8_t>(t);
            id.Active = 0;
            // Both markers are set after the reads, which would otherwise replace them with the
            // collection's values.
            League.SlotPlayerTraits[1][p].RatingScaleMarker = AgentRecordReadMarker;
            League.SlotPlayerRatings[1][p].RatingsConvertedMarker = 32033;
            // The first fitting composite wins, so the order of the collection decides between
            // several.
            break;
          }
        }
      });
    }
    if (!ok) return false;

    PeakLabel("Reset coaches, depth, etc..");
    ok = ForEachDataTeam(MaxTeamNumber, [](int) { RebuildSlotOnePlans(); });
    if (!ok) return false;

    // Loaded afresh so that the save changes this one rule and keeps the others as stored.
    LoadLeagueRules();
    LeagueRules.DisplayCareerStats = 0;
    if (!SaveLeagueRules()) return false;

    // The league keeps no free agents: both pool files start again empty.
    return WriteFileBytes(league + "AGENTS", "") && WriteFileBytes(league + "AGENTS-II", "");
  });
  if (!saved) {
    // The closure may already have changed DisplayCareerStats in memory, so the rules are taken
    // from the file again.
    LoadLeagueRules();
    return;
  }
  PeakLabel("Done Peak-Season:" + league);
  LeagueTables.AgentCount = 0;
  // A letter assigned as a character: GCC 12 warns wrongly (-Wrestrict) on a one-letter literal copied in here.
  AgentPool.AgentsLoaded.assign(1, 'N');
  ShowMessage("DONE!");
}

}  // namespace gv
