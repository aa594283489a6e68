// LoadTeam: one team from the league files into a team slot, in the load's fixed order of
// thirty steps. The repairs, upgrades and derivations are the rule groups of
// TeamLoadRules.h, each called at its place; the services of other parts of the program
// are those of TeamLoadServices.h.
#include "league/TeamLoad.h"

#include "league/CoachFiles.h"
#include "league/CoachLoad.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "league/TeamFiles.h"
#include "league/TeamLoadRules.h"
#include "league/TeamLoadServices.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "platform/Texts.h"

namespace gv {

TeamLoadObserverState TeamLoadObserver;

namespace {

void Reached(std::string_view what) {
  if (TeamLoadObserver.StepReached) TeamLoadObserver.StepReached(what);
}

// One load of team t into slot s. Every routine runs with the team's selectors set: a
// callee may change them, and one that did must not send the rest of the load to another
// team or slot.
class TeamLoader {
 public:
  TeamLoader(int t, int s) : t_(t), s_(s) {}

  void Step(int n) {
    Select();
    Reached("step " + std::to_string(n));
  }

  void Run(std::string_view name, void (*routine)()) {
    Select();
    Reached(name);
    routine();
  }

  // Step 8: every roster slot's records under the team's format word, each followed by the
  // rules on the identity record, the validity test and the rules of its kind.
  void ReadRoster() {
    LeagueState& L = League;
    // Nothing of the team the slot held before survives: not in the records, and not in the
    // lineup positions, which the load takes from the records of the team's players.
    ClearSlotPlayerRecords(s_);
    for (int p = 1; p <= RosterSize; ++p) {
      L.DepthCharts[s_][p].Fill(0);
      L.DefenseDepthCharts[s_][p].Fill(0);
    }
    const int formatWord = L.SlotTeam[s_].FormatWord;
    RecordFile roster(LeagueFilePath(RosterFileName(t_)), PlayerRecordLength);
    for (int p = 1; p <= RosterSize; ++p) {
      // Every record the roster slot has is read, whatever the identity holds, so that a
      // slot that is not a player of the team can be written back exactly as it was read.
      ReadRosterPlayer(roster, formatWord, t_, s_, p);
      RunForPlayer(p, "R1-R14", PlayerRulesR1toR14);
      SelectPlayer(p);
      if (PlayerRuleR15IsValid()) {
        RunForPlayer(p, "R17-R45", PlayerRulesR17toR45);
      } else {
        RunForPlayer(p, "R16", PlayerRuleR16);
      }
    }
  }

  // Step 11: the players' last-game data. A record never initialised, or of a player
  // without games in the replay season, starts over.
  void ReadPlayersGameData() {
    LeagueState& L = League;
    ReadTeamGameData(t_);
    for (int p = 1; p <= RosterSize; ++p) {
      TeamGameData& g = L.LeaguePlayerGameData[p][t_];
      if (g.GameDataMarker == 99 && L.SlotPlayerStats[ReplayStatSet][s_][p].Games != 0) continue;
      g.GameDataMarker = 99;
      for (int i = 1; i <= 20; ++i) {
        g.GameFiguresA[i] = 0;
        g.GameFiguresB[i] = 0;
        g.GameFiguresC[i] = 0;
      }
      g.GameFiguresCount = 0;
    }
  }

 private:
  void Select() {
    League.CurrentTeamNumber = t_;
    League.CurrentTeamSlot = s_;
  }
  void SelectPlayer(int p) {
    Select();
    League.CurrentPlayerIndex = p;
  }
  void RunForPlayer(int p, std::string_view name, void (*routine)()) {
    SelectPlayer(p);
    Reached(name);
    routine();
  }

  int t_;
  int s_;
};

bool InGameSession() { return Session.GameSessionActive == "Y"; }

}  // namespace

bool RosterFileFitsItsTeam(int t) {
  const std::string path = LeagueFilePath(RosterFileName(t));
  const int64_t bytes = FileLength(path);
  if (bytes < 0 && !FolderExists(path)) return true;  // a team without players yet
  TeamRecord team;
  {
    RecordFile teams(LeagueFilePath(TeamsFileName), TeamRecord::RecordLength);
    teams.ReadRecord(TeamFileRecordNumber(t), team);
  }
  constexpr int64_t oldLayoutBytes = int64_t{3} * RosterSize * PlayerRecordLength;
  constexpr int64_t layout2004Bytes = int64_t{8} * RosterSize * PlayerRecordLength;
  // A current roster holds all its records (bytes after them are ignored, and the next save
  // writes the file whole); an older one at most its three records a player.
  const bool is2004 = team.FormatWord == RosterFormat2004;
  const bool fits = bytes == 0 || (is2004 ? bytes >= layout2004Bytes
                                          : bytes <= oldLayoutBytes && bytes % PlayerRecordLength == 0);
  if (fits) return true;
  ShowMessage("The roster file " + path + " is damaged: its length fits no roster of this team.\r\n" +
                  "The team was not loaded. Restore the file from a backup.",
              "Damaged Roster", MsgButtons::Ok, MsgIcon::Exclamation);
  return false;
}

void LoadTeam() {
  LeagueState& L = League;
  const int t = L.CurrentTeamNumber;
  const int s = L.CurrentTeamSlot;

  // 1. Guard.
  if (t < 1 || t > MaxTeamNumber || s < 1 || s > TeamSlotCount) return;
  if (L.SlotTeamNumber[s] > MaxTeamNumber) return;
  // A roster file that fits neither layout, or not the one its team record names, would be
  // misread and then rewritten half empty: the team is not loaded at all.
  if (!RosterFileFitsItsTeam(t)) {
    L.SlotRosterRefused[s] = t;
    return;
  }
  L.SlotRosterRefused[s] = 0;
  TeamLoader load(t, s);
  load.Step(1);

  // 2. The slot's special-team role holders.
  load.Step(2);
  L.KickoffKicker[s] = 0;
  L.FieldGoalKicker[s] = 0;
  L.Punter[s] = 0;
  L.PuntReturner1[s] = 0;
  L.PuntReturner2[s] = 0;
  L.KickReturners[s].Fill(0);
  L.HolderPlayer[s] = 0;
  L.LongSnapperPlayer[s] = 0;
  L.SpecialTeamsGunners[s].Fill(0);

  // 3. The team record.
  load.Step(3);
  ReadSlotTeamRecord(t, s);
  load.Run("ValidateTeamRecord", ValidateTeamRecord);
  {
    const TeamRecord& team = L.SlotTeam[s];
    if (team.TeamType == "C" && team.HomePark < 2 && team.SeasonYear > 1998)
      load.Run("AssignCollegeStadium", AssignCollegeStadium);
  }

  // 4.
  load.Step(4);
  load.Run("T1-T3", TeamRulesT1toT3);

  // 5. Coach record and game plan.
  load.Step(5);
  load.Run("LoadTeamCoachAndGamePlan", LoadTeamCoachAndGamePlan);

  // 6. Scouting logs.
  load.Step(6);
  ReadTeamScouting(t);

  // 7. Team miscellany.
  load.Step(7);
  ReadTeamMiscRecord(t);
  load.Run("M1-M6", TeamMiscRulesM1toM6);
  load.Run("ResetTeamGameTotals", ResetTeamGameTotals);
  load.Run("M7-M10", TeamMiscRulesM7toM10);
  load.Run("T4-T9", TeamRulesT4toT9);

  // 8. The roster.
  load.Step(8);
  load.ReadRoster();

  // 9. The guard again.
  load.Step(9);
  if (t < 1 || t > MaxTeamNumber) return;

  // 10.
  load.Step(10);
  load.Run("D14-college-reset", DerivationD14CollegeUsageReset);

  // 11. The players' last-game data.
  load.Step(11);
  load.ReadPlayersGameData();

  // 12.
  load.Step(12);
  load.Run("U1-U7", PlayerRulesU1toU7);
  load.Run("R46", PlayerRuleR46);

  // 13. A raw model load ends here.
  load.Step(13);
  if (Session.RawModelLoad == "Y") return;

  // 14.
  load.Step(14);
  load.Run("R47-R49", PlayerRulesR47toR49);
  load.Run("D9", DerivationD9);
  load.Run("D10", DerivationD10);
  load.Run("R50", PlayerRuleR50);
  load.Run("U8-U18", PlayerRulesU8toU18);
  load.Run("R51-R53", PlayerRulesR51toR53);

  // 15. An old roster's extra statistics come from STAT2000.
  load.Step(15);
  if (L.SlotTeam[s].FormatWord != RosterFormat2004) load.Run("LoadTeamStat2000", LoadTeamStat2000);

  // 16.
  load.Step(16);
  load.Run("T10-T11", TeamRulesT10andT11);
  load.Run("R54", PlayerRuleR54);
  load.Run("M11", TeamMiscRuleM11);
  if (L.RealSeasonGames[s] < 6) L.RealSeasonGames[s] = 6;
  load.Run("R55-R59", PlayerRulesR55toR59);

  // 17.
  load.Step(17);
  load.Run("G1", GamePlanRuleG1);

  // 18.
  load.Step(18);
  load.Run("T12-T14", TeamRulesT12toT14);

  // 19.
  load.Step(19);
  load.Run("R60-R62", PlayerRulesR60toR62);

  // 20.
  load.Step(20);
  load.Run("D11", DerivationD11);

  // 21. The game plan is the one record the load writes back.
  load.Step(21);
  if (!WriteGamePlan(t, L.GamePlans[t])) ReportTeamFileNotWritten("FbGameplan");

  // 22.
  load.Step(22);
  load.Run("R63", PlayerRuleR63);
  load.Run("R64", PlayerRuleR64);
  load.Run("ComputeRunAndReceivingFigures", ComputeRunAndReceivingFigures);
  load.Run("D12", DerivationD12);

  // 23.
  load.Step(23);
  load.Run("R65-R67", PlayerRulesR65toR67);
  load.Run("D13", DerivationD13);
  load.Run("D14", DerivationD14);

  // 24.
  load.Step(24);
  load.Run("T15-T19", TeamRulesT15toT19);

  // 25.
  load.Step(25);
  load.Run("D15", DerivationD15);
  load.Run("R68", PlayerRuleR68);
  load.Run("T20", TeamRuleT20);
  load.Run("M12", TeamMiscRuleM12);
  load.Run("R76", PlayerRuleR76);
  load.Run("R77", PlayerRuleR77);

  // 26. The inactive players, unless a saved game is being resumed.
  load.Step(26);
  if (Session.ResumingSavedGame != "Y") load.Run("R69", PlayerRuleR69);

  // 27. Nicknames and alternate-reality percentages.
  load.Step(27);
  load.Run("R70", PlayerRuleR70);
  load.Run("R71", PlayerRuleR71);

  // 28.
  load.Step(28);
  load.Run("D16", DerivationD16);
  load.Run("R72", PlayerRuleR72);
  load.Run("R73", PlayerRuleR73);

  // 29.
  load.Step(29);
  load.Run("G2", GamePlanRuleG2);
  load.Run("G3", GamePlanRuleG3);
  load.Run("T21", TeamRuleT21);
  load.Run("T22", TeamRuleT22);
  load.Run("D17", DerivationD17);
  load.Run("G4", GamePlanRuleG4);
  load.Run("G5", GamePlanRuleG5);
  load.Run("R74", PlayerRuleR74);
  if (!InGameSession()) load.Run("R75", PlayerRuleR75);

  // 30.
  load.Step(30);
  load.Run("T23-T25", TeamRulesT23toT25);
  load.Run("InitFatigueMeters", InitFatigueMeters);
  load.Run("ValidateGamePlanPlayerSlots", ValidateGamePlanPlayerSlots);
  load.Run("UpgradeTeamGamePlan", UpgradeTeamGamePlan);
  load.Run("G6", GamePlanRuleG6);
  load.Run("G7", GamePlanRuleG7);
  if (!InGameSession()) load.Run("D18", DerivationD18);
  load.Run("G8", GamePlanRuleG8);
}

}  // namespace gv
