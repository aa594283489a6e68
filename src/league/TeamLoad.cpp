// LoadTeam: one team from the league files into a team slot, in the load's fixed order of
// thirty steps. The repairs, upgrades and derivations are the rule groups of
// TeamLoadRules.h, each called at its place; the services of other parts of the program
// are those of TeamLoadServices.h.
#include "league/TeamLoad.h"

#include <array>
#include <cstdint>

#include "league/CoachFiles.h"
#include "league/CoachLoad.h"
#include "league/DataTree.h"
#include "league/LastGameFigures.h"
#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "league/TeamFileBytes.h"
#include "league/TeamFiles.h"
#include "league/TeamLoadRules.h"
#include "league/TeamLoadServices.h"
#include "platform/Dice.h"
#include "platform/Journal.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "platform/Texts.h"

namespace gv {

TeamLoadObserverState TeamLoadObserver;
std::array<LastGameFiguresAsRead, TeamSlotCount + 1> LastGameFiguresRead;

LastGameFiguresAsTheFilesHold::LastGameFiguresAsTheFilesHold(int t, int s) {
  if (t < 1 || t > MaxTeamNumber || s < 1 || s > TeamSlotCount || LastGameFiguresRead[s].Team != t) return;
  if (Session.GameSessionActive == "Y") return;
  t_ = t;
  s_ = s;
  const LeagueState& L = League;
  const LastGameFiguresAsRead& read = LastGameFiguresRead[s];
  // Only figures still as the load left them (started over: zero) go back to what it read.
  bool zero = true;
  ForEachTeamGameTotal(L.TeamMiscRecords[t], L.TeamMiscRecords[t], [&zero](const auto& total, const auto&) {
    zero = zero && total == 0;
  });
  misc_ = zero;
  for (int p = 1; p <= RosterSize; ++p) {
    // The roster slot holds the player it was loaded with.
    if (L.SlotPlayerIds[s][p].Raw != read.Identity[p]) continue;
    bool counters = true;
    ForEachPlayerGameCounter(L.SlotPlayerTraits[s][p], L.SlotPlayerTraits[s][p], [&counters](const auto& c, const auto&) {
      counters = counters && c == 0;
    });
    counters_[p] = counters;
    active_[p] = L.SlotPlayerIds[s][p].Active == read.ActiveLoaded[p] && read.ActiveRead[p] != read.ActiveLoaded[p];
    if (read.DataStartedOver[p]) {
      const TeamGameData& g = L.LeaguePlayerGameData[p][t];
      const TeamGameData& was = read.Data[p];
      bool started = g.GameDataMarker == 99 && g.GameFiguresCount == 0;
      for (int i = 1; i <= 30 && started; ++i)
        started = i <= 20 ? g.GameFiguresA[i] == 0 && g.GameFiguresB[i] == 0 && g.GameFiguresC[i] == 0
                          : g.GameFiguresA[i] == was.GameFiguresA[i] && g.GameFiguresB[i] == was.GameFiguresB[i] &&
                                g.GameFiguresC[i] == was.GameFiguresC[i];
      data_[p] = started;
    }
  }
  Swap();
}

LastGameFiguresAsTheFilesHold::~LastGameFiguresAsTheFilesHold() {
  if (t_ != 0) Swap();
}

void LastGameFiguresAsTheFilesHold::Swap() {
  LeagueState& L = League;
  LastGameFiguresAsRead& read = LastGameFiguresRead[s_];
  const auto swap = [](auto& a, auto& b) { std::swap(a, b); };
  if (misc_) ForEachTeamGameTotal(L.TeamMiscRecords[t_], read.Misc, swap);
  for (int p = 1; p <= RosterSize; ++p) {
    if (counters_[p]) ForEachPlayerGameCounter(L.SlotPlayerTraits[s_][p], read.Counters[p], swap);
    if (data_[p]) std::swap(L.LeaguePlayerGameData[p][t_], read.Data[p]);
    if (active_[p]) std::swap(L.SlotPlayerIds[s_][p].Active, read.ActiveRead[p]);
  }
}

bool TellReadOnlyLeagueOnce() {
  if (FolderWritable(Folders.LeagueFolder)) return false;
  if (Session.ReadOnlyLeagueTold == Folders.LeagueFolder) return true;
  Session.ReadOnlyLeagueTold = Folders.LeagueFolder;
  ShowMessage("The league folder " + Folders.LeagueFolder + " cannot be written (" +
                  SaveErrorText(FolderWriteRefusal()) +
                  "). The league is open, but changes to it will not be saved.",
              "League Read-Only", MsgButtons::Ok, MsgIcon::Exclamation);
  return true;
}

namespace {

void Reached(std::string_view what) {
  if (TeamLoadObserver.StepReached) TeamLoadObserver.StepReached(what);
}

// A plan the load changed but could not write back. In a league folder the program may not
// write, every team's load would fail alike: the user is told once, and the league opens with
// the plans as the load left them in memory.
void ReportLoadedPlanNotWritten() {
  if (FolderWritable(Folders.LeagueFolder)) {
    ReportTeamFileNotWritten("FbGameplan");
    return;
  }
  TellReadOnlyLeagueOnce();
}

// One load of team t into slot s. Every routine runs with the team's selectors set: a
// callee may change them, and one that did must not send the rest of the load to another
// team or slot.
class TeamLoader {
 public:
  TeamLoader(int t, int s) : t_(t), s_(s) {}

  void Step(int n) {
    Select();
    // The step's name is made only for an observer: a load passes thirty steps.
    if (TeamLoadObserver.StepReached) Reached("step " + std::to_string(n));
  }

  void Run(std::string_view name, void (*routine)()) {
    Select();
    Reached(name);
    routine();
  }
  void Run(std::string_view name, const TeamLoadRoutine& routine) {
    Select();
    Reached(name);
    routine();
  }

  // Step 8: every roster slot's records under the team's format word, each followed by the
  // rules on the identity record, the validity test and the rules of its kind.
  void ReadRoster() {
    LeagueState& L = League;
    // Nothing of the team the slot held before survives: not in the records, and not in the
    // lineup positions, which the load takes from the records of the team's players. The
    // records the roster stores are each read whole before anything looks at them (the rules
    // of a roster slot read that slot's records alone), so only the others are cleared.
    const int formatWord = L.SlotTeam[s_].FormatWord;
    ClearSlotRecordsLeftUnread(s_, formatWord);
    for (int p = 1; p <= RosterSize; ++p) {
      L.DepthCharts[s_][p].Fill(0);
      L.DefenseDepthCharts[s_][p].Fill(0);
    }
    const RosterFileImage roster(LeagueFilePath(RosterFileName(t_)));
    for (int p = 1; p <= RosterSize; ++p) {
      // Every record the roster slot has is read, whatever the identity holds, so that a
      // slot that is not a player of the team can be written back exactly as it was read.
      ReadRosterPlayer(roster, formatWord, t_, s_, p);
      LastGameFiguresRead[s_].ActiveRead[p] = L.SlotPlayerIds[s_][p].Active;
      RunForPlayer(p, "RepairPlayerIdentity", RepairPlayerIdentity);
      SelectPlayer(p);
      if (IsValidRosterPlayer()) {
        RunForPlayer(p, "RepairValidPlayerRecords", RepairValidPlayerRecords);
      } else {
        RunForPlayer(p, "ClearRosterSlotWithoutPlayer", ClearRosterSlotWithoutPlayer);
      }
    }
  }

  // Step 11: the players' last-game data. A record never initialised, or of a player
  // without games in the replay season, starts over.
  void ReadPlayersGameData() {
    LeagueState& L = League;
    ReadTeamGameData(t_);
    LastGameFiguresAsRead& read = LastGameFiguresRead[s_];
    for (int p = 1; p <= RosterSize; ++p) {
      TeamGameData& g = L.LeaguePlayerGameData[p][t_];
      read.DataStartedOver[p] = false;
      if (g.GameDataMarker == 99 && L.SlotPlayerStats[ReplayStatSet][s_][p].Games != 0) continue;
      read.DataStartedOver[p] = true;
      read.Data[p] = g;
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

bool TeamsFilePresent() { return FileExists(LeagueFilePath(TeamsFileName)); }

namespace {

// The team's record as the roster check read it from the team file, so the load takes it
// from there instead of opening and reading the file again.
struct CheckedTeamRecord {
  bool Read = false;
  std::array<uint8_t, TeamRecord::RecordLength> Bytes{};
};

bool RosterFits(int t, CheckedTeamRecord& checked) {
  const std::string path = LeagueFilePath(RosterFileName(t));
  const int64_t bytes = FileLength(path);
  if (bytes < 0 && !FolderExists(path)) return true;  // a team without players yet
  if (bytes < 0) {
    ShowMessage("The roster file " + path + " is a folder, not a file.\r\n" +
                    "The team was not loaded. Move the folder away or restore the file from a backup.",
                "Damaged Roster", MsgButtons::Ok, MsgIcon::Exclamation);
    return false;
  }
  TeamRecord team;
  {
    RecordFile teams(LeagueFilePath(TeamsFileName), TeamRecord::RecordLength);
    // Without the team file a roster's layout cannot be told: the file to restore is that one.
    // A team file with bytes in it is there (the file layer reads only a regular file), so
    // only an empty or unread one needs the look.
    if (teams.LengthBytes() == 0 && !TeamsFilePresent()) {
      ShowMessage("The league file " + LeagueFilePath(TeamsFileName) + " is missing or damaged.\r\n" +
                      "The team was not loaded. Restore the file from a backup.",
                  "Damaged League", MsgButtons::Ok, MsgIcon::Exclamation);
      return false;
    }
    teams.Read(TeamFileRecordNumber(t), checked.Bytes.data());
    checked.Read = true;
    DecodeRecord(checked.Bytes.data(), team);
  }
  constexpr int64_t oldLayoutBytes = int64_t{3} * RosterSize * PlayerRecordLength;
  constexpr int64_t layout2004Bytes = int64_t{8} * RosterSize * PlayerRecordLength;
  // A current roster holds exactly its eight records a player (a file of any other length was
  // written with other records and would be misread); an older one at most its three records
  // a player.
  const bool is2004 = team.FormatWord == RosterFormat2004;
  const bool fits = bytes == 0 || (is2004 ? bytes == layout2004Bytes
                                          : bytes <= oldLayoutBytes && bytes % PlayerRecordLength == 0);
  if (fits) return true;
  ShowMessage("The roster file " + path + " is damaged: its length fits no roster of this team.\r\n" +
                  "The team was not loaded. Restore the file from a backup.",
              "Damaged Roster", MsgButtons::Ok, MsgIcon::Exclamation);
  return false;
}

}  // namespace

bool RosterFileFitsItsTeam(int t) {
  CheckedTeamRecord checked;
  return RosterFits(t, checked);
}

void LoadTeamIntoSlotOne(int t) {
  League.CurrentTeamSlot = 1;
  League.CurrentTeamNumber = t;
  League.SlotTeamNumber[1] = static_cast<int16_t>(t);
  LoadTeam();
}

void LoadTeam() {
  LeagueState& L = League;
  const int t = L.CurrentTeamNumber;
  const int s = L.CurrentTeamSlot;

  // 1. Guard.
  if (t < 1 || t > MaxTeamNumber || s < 1 || s > TeamSlotCount) return;
  // What the load starts over is kept as read only once the load is whole, outside a game.
  LastGameFiguresAsRead& lastGame = LastGameFiguresRead[s];
  lastGame.Team = 0;
  if (L.SlotTeamNumber[s] > MaxTeamNumber) return;
  // No league open: there is no team to read, and nothing of one is written.
  if (NoLeagueOpen()) return;
  // A league whose opening refused a damaged file is not played in: a game would write over
  // that file and post into the league around it. The file is named again.
  if (const std::string refused = LeagueOpenRefusedFile(); !refused.empty()) {
    ShowMessage("The league file " + refused + " is missing or damaged.\r\n" +
                    "The team was not loaded. Restore the file from a backup.",
                "Damaged League", MsgButtons::Ok, MsgIcon::Exclamation);
    L.SlotRosterRefused[s] = t;
    return;
  }
  // A roster file that fits neither layout, or not the one its team record names, would be
  // misread and then rewritten half empty: the team is not loaded at all.
  CheckedTeamRecord checked;
  if (!RosterFits(t, checked)) {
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
  // Nothing writes the team file between the roster check and here.
  if (checked.Read) {
    DecodeRecord(checked.Bytes.data(), L.SlotTeam[s]);
  } else {
    ReadSlotTeamRecord(t, s);
  }
  load.Run("ValidateTeamRecord", ValidateTeamRecord);
  {
    const TeamRecord& team = L.SlotTeam[s];
    if (team.TeamType == "C" && team.HomePark < 2 && team.SeasonYear > 1998)
      load.Run("AssignCollegeStadium", AssignCollegeStadium);
  }

  // 4.
  load.Step(4);
  load.Run("RepairTeamAbbreviationYardsAndCoach", RepairTeamAbbreviationYardsAndCoach);

  // 5. Coach record and game plan.
  load.Step(5);
  load.Run("LoadTeamCoachAndGamePlan", LoadTeamCoachAndGamePlan);

  // 6. Scouting logs.
  load.Step(6);
  ReadTeamScouting(t);

  // 7. Team miscellany.
  load.Step(7);
  ReadTeamMiscRecord(t);
  ForEachTeamGameTotal(lastGame.Misc, L.TeamMiscRecords[t], [](auto& kept, const auto& read) { kept = read; });
  load.Run("RepairTeamMiscCaliberAndRecord", RepairTeamMiscCaliberAndRecord);
  load.Run("ResetTeamGameTotals", ResetTeamGameTotals);
  load.Run("RepairTeamMiscSongColoursAndLogo", RepairTeamMiscSongColoursAndLogo);
  load.Run("RepairTeamTotalsAndOldPark", RepairTeamTotalsAndOldPark);

  // 8. The roster.
  load.Step(8);
  load.ReadRoster();

  // 9. The guard again.
  load.Step(9);
  if (t < 1 || t > MaxTeamNumber) return;

  // 10.
  load.Step(10);
  load.Run("ResetCollegeUsageBases", ResetCollegeUsageBases);

  // 11. The players' last-game data.
  load.Step(11);
  load.ReadPlayersGameData();

  // 12.
  load.Step(12);
  load.Run("UpgradeUsageRecords", UpgradeUsageRecords);
  load.Run("MarkOriginalTeams", MarkOriginalTeams);

  // 13. A raw model load ends here.
  load.Step(13);
  if (Session.RawModelLoad == "Y") return;

  // 14.
  load.Step(14);
  load.Run("ClearCoverageAndBiography", ClearCoverageAndBiography);
  load.Run("NormalizeNamesAndCorrections", NormalizeNamesAndCorrections);
  load.Run("RaiseWorkhorseDurability", RaiseWorkhorseDurability);
  load.Run("RaiseCollegeDurability", RaiseCollegeDurability);
  load.Run("ApplySeasonPenaltyLettersAndCorrections", ApplySeasonPenaltyLettersAndCorrections);
  load.Run("UpgradePlayerCoachSettings", UpgradePlayerCoachSettings);
  load.Run("RepairUniformsPhotosAndDurabilityGrade", RepairUniformsPhotosAndDurabilityGrade);

  // 15. An old roster's extra statistics come from STAT2000.
  load.Step(15);
  if (L.SlotTeam[s].FormatWord != RosterFormat2004) load.Run("LoadTeamStat2000", LoadTeamStat2000);

  // 16.
  load.Step(16);
  load.Run("RenumberHomeParkAndClearOldSalaries", RenumberHomeParkAndClearOldSalaries);
  load.Run("RepairAgeAndQuarterbackGrades", RepairAgeAndQuarterbackGrades);
  load.Run("SetTeamMiscFormatWord", SetTeamMiscFormatWord);
  if (L.RealSeasonGames[s] < 6) L.RealSeasonGames[s] = 6;
  load.Run("RepairDurabilityUsageAndLongGains", RepairDurabilityUsageAndLongGains);

  // 17.
  load.Step(17);
  load.Run("RemoveOverusedPlayersFromLineups", RemoveOverusedPlayersFromLineups);

  // 18.
  load.Step(18);
  load.Run("RepairTeamRatingsColoursAndPassSum", RepairTeamRatingsColoursAndPassSum);

  // 19.
  load.Step(19);
  load.Run("RepairBlockingEarlyGamesAndConvertRatings", RepairBlockingEarlyGamesAndConvertRatings);

  // 20.
  load.Step(20);
  load.Run("SetCollegeRushingBase", SetCollegeRushingBase);

  // 21. The game plan is the one record the load writes back, and only when the load changed
  // it: a league on a read-only disk opens as it is.
  load.Step(21);
  // Only WriteGamePlan writes the plan record between step 5's read and here, and it keeps the
  // stored bytes up to date, so the check compares with them instead of reading the record again.
  if (!KeptGamePlanStoredAs(t, L.GamePlans[t]) && !WriteGamePlan(t, L.GamePlans[t])) ReportLoadedPlanNotWritten();

  // 22.
  load.Step(22);
  load.Run("FillMissingRatings", FillMissingRatings);
  load.Run("ComputeOverallDefense", ComputeOverallDefense);
  load.Run("ComputeRunAndReceivingFigures", ComputeRunAndReceivingFigures);
  load.Run("SetPlayerSalaries", SetPlayerSalaries);

  // 23.
  load.Step(23);
  load.Run("RepairCountersAndCollegeCatchRatings", RepairCountersAndCollegeCatchRatings);
  load.Run("RaiseDurabilityFromGamesPlayed", RaiseDurabilityFromGamesPlayed);
  load.Run("SetUsageRateBases", SetUsageRateBases);

  // 24.
  load.Step(24);
  load.Run("RepairTeamFieldPicturesLogoAndHistory", RepairTeamFieldPicturesLogoAndHistory);

  // 25.
  load.Step(25);
  load.Run("SetSeasonGamesAllowed", SetSeasonGamesAllowed);
  load.Run("RepairSeasonKickCounters", RepairSeasonKickCounters);
  load.Run("AssignFranchiseAbbreviationAndColours", AssignFranchiseAbbreviationAndColours);
  load.Run("RepairRedZoneCounters", RepairRedZoneCounters);
  load.Run("ApplyFixedRunnerRatings", ApplyFixedRunnerRatings);
  load.Run("ApplyFixedKickingFigures", ApplyFixedKickingFigures);

  // 26. The inactive players, unless a saved game is being resumed.
  load.Step(26);
  if (Session.ResumingSavedGame != "Y") load.Run("ListInactivePlayers", ListInactivePlayers);

  // 27. Nicknames and alternate-reality percentages.
  load.Step(27);
  load.Run("ReadPlayerNicknames", ReadPlayerNicknames);
  load.Run("ReadAlternateRealityRecords", ReadAlternateRealityRecords);

  // 28.
  load.Step(28);
  load.Run("RecomputeDurabilityLetters", RecomputeDurabilityLetters);
  for (int p = 1; p <= RosterSize; ++p) {
    lastGame.Identity[p] = L.SlotPlayerIds[s][p].Raw;
    ForEachPlayerGameCounter(lastGame.Counters[p], L.SlotPlayerTraits[s][p], [](auto& kept, const auto& read) { kept = read; });
  }
  load.Run("ClearGameCounters", ClearGameCounters);
  load.Run("RepairDepthRanks", RepairDepthRanks);

  // 29.
  load.Step(29);
  load.Run("RenumberOldPlanFormations", RenumberOldPlanFormations);
  load.Run("ThinOutReceiverFormations", ThinOutReceiverFormations);
  load.Run("RepairHomeParkRange", RepairHomeParkRange);
  load.Run("MoveRelocatedTeamsHomePark", MoveRelocatedTeamsHomePark);
  load.Run("MarkKickBlockers", MarkKickBlockers);
  load.Run("DefaultTeamFont", DefaultTeamFont);
  load.Run("RebuildOldHistoricalLineups", RebuildOldHistoricalLineups);
  load.Run("RepairSecondPuntReturner", RepairSecondPuntReturner);
  if (!InGameSession()) load.Run("RepairFullNameBlanks", RepairFullNameBlanks);

  // 30.
  load.Step(30);
  load.Run("AssignTimeZoneCanadaAndCity", AssignTimeZoneCanadaAndCity);
  load.Run("InitFatigueMeters", TeamLoadServices.InitFatigueMeters);
  load.Run("ValidateGamePlanPlayerSlots", ValidateGamePlanPlayerSlots);
  load.Run("UpgradeTeamGamePlan", UpgradeTeamGamePlan);
  load.Run("RepairStartingQuarterbackList", RepairStartingQuarterbackList);
  load.Run("PlaceStartingQuarterback", PlaceStartingQuarterback);
  if (!InGameSession()) load.Run("ComputePlayerMarketValue", ComputePlayerMarketValue);
  load.Run("RebuildLineupsOnRequest", RebuildLineupsOnRequest);
  if (!InGameSession()) {
    for (int p = 1; p <= RosterSize; ++p) lastGame.ActiveLoaded[p] = L.SlotPlayerIds[s][p].Active;
    lastGame.Team = t;
  }
}

void LoadTeamToShow() {
  const DrawFromPresentationScope display;
  LoadTeam();
}

}  // namespace gv
