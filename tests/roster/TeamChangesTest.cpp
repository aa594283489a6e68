// Creating, deleting, moving and importing teams, checked on the league files they write.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "league/CoachFiles.h"
#include "league/DataTree.h"
#include "program/DemoLeague.h"
#include "league/Edition.h"
#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "league/PlayerRecords.h"
#include "league/Schedule.h"
#include "league/SessionFlags.h"
#include "league/TeamFiles.h"
#include "platform/WindowOpener.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Texts.h"
#include "roster/TeamBoardState.h"
#include "roster/TeamChanges.h"
#include "stats/GameFilm.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv::test {
namespace {

// The trailing backslash is needed, because InFolder and FolderFiles join a folder and a name by
// plain concatenation.
constexpr const char* SourceLeague = "C:\\tolvenmark-data\\football\\Seasons\\Source League\\";
constexpr int32_t White = 0xFFFFFF;

std::string InFolder(const std::string& folder, const std::string& name) { return folder + name; }

// Reads the record from the file and not from League, so a test sees what was really written. The
// default folder is evaluated at each call, so it follows Folders.LeagueFolder when a test changes
// it.
TeamRecord StoredTeam(int t, const std::string& folder = Folders.LeagueFolder) {
  RecordFile f(InFolder(folder, TeamsFileName), TeamRecord::RecordLength);
  TeamRecord r;
  f.ReadRecord(t, r);
  return r;
}

// Changes the file only: League in memory keeps its old values until the test calls LoadLeague. A
// failed ASSERT_TRUE leaves just this helper, so the calling test runs on, though marked as
// failed.
void StoreTeam(int t, const TeamRecord& r) {
  RecordFile f(InFolder(Folders.LeagueFolder, TeamsFileName), TeamRecord::RecordLength);
  ASSERT_TRUE(f.WriteRecord(t, r) && f.Flush());
}

TeamMisc StoredMisc(int t) {
  RecordFile f(InFolder(Folders.LeagueFolder, TeamMiscFileName), TeamMisc::RecordLength);
  TeamMisc r;
  f.ReadRecord(t, r);
  return r;
}

// Raw bytes let a test compare a whole record at once, so a change in any field shows without the
// fields being listed.
std::vector<uint8_t> StoredBytes(const char* file, int length, int t, const std::string& folder = Folders.LeagueFolder) {
  RecordFile f(InFolder(folder, file), length);
  return f.Read(t);
}

// The team numbers of the 100 roster entries of team t's roster file.
std::vector<int> RosterOwners(int t, const std::string& folder = Folders.LeagueFolder) {
  // The record numbers below are worked out for RosterFormat2004, so the result is right only for
  // a roster in that layout. Entry p, counted from 1, ends up at index p - 1.
  RecordFile f(InFolder(folder, RosterFileName(t)), PlayerRecordLength);
  std::vector<int> owners;
  for (int p = 1; p <= RosterSize; ++p) {
    PlayerIdentity id;
    f.ReadRecord(RosterRecordNumber(RosterFormat2004, p, PlayerRecordKind::Identity), id);
    owners.push_back(id.TeamNumber);
  }
  return owners;
}

// Reads the identity record before writing it back, so the player's other fields stay as they
// were. The owner is stored in one byte: 255 is the largest value that fits, and 256 would be
// stored as 0.
void SetRosterOwner(int t, int p, int owner) {
  RecordFile f(InFolder(Folders.LeagueFolder, RosterFileName(t)), PlayerRecordLength);
  const int64_t n = RosterRecordNumber(RosterFormat2004, p, PlayerRecordKind::Identity);
  PlayerIdentity id;
  f.ReadRecord(n, id);
  id.TeamNumber = static_cast<uint8_t>(owner);
  ASSERT_TRUE(f.WriteRecord(n, id) && f.Flush());
}

std::string PlayerName(int t, int p, const std::string& folder = Folders.LeagueFolder) {
  RecordFile f(InFolder(folder, RosterFileName(t)), PlayerRecordLength);
  PlayerIdentity id;
  f.ReadRecord(RosterRecordNumber(RosterFormat2004, p, PlayerRecordKind::Identity), id);
  return Trim(id.FullName);
}

// Games of the stored schedule naming team t.
int StoredGamesOf(int t) {
  RecordFile f(InFolder(Folders.LeagueFolder, "SKED"), ScheduleGame::RecordLength);
  int games = 0;
  for (int64_t i = 1; i <= f.CountRecords(); ++i) {
    ScheduleGame g;
    f.ReadRecord(i, g);
    // One test covers both sides, so a game counts once for the team whether it is the visitor or
    // at home.
    if (g.VisitorTeam == t || g.HomeTeam == t) ++games;
  }
  return games;
}

// Maps each file name to its full contents, so comparing two maps shows a file added, removed or
// altered. A file that cannot be read counts as empty instead of stopping the test.
std::map<std::string, std::string> FolderFiles(const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const std::string& name : ListFiles(folder)) files[name] = ReadFileBytes(folder + name).value_or("");
  return files;
}

// The log grows until a test clears it, so an exact comparison needs Messages().log.clear() before
// the command under test.
std::vector<std::string> MessageTexts() {
  std::vector<std::string> texts;
  for (const auto& m : Messages().log) texts.push_back(m.text);
  return texts;
}

// A league of `teams` demo teams, loaded.
void OpenLeague(int teams) {
  WriteFixtureLeague(teams);
  LoadLeague();
  // Whatever loading reported is dropped, so that tests can compare the whole log with the
  // messages of their own command.
  Messages().log.clear();
}

// Teams of a name and a team record only (no roster), so a league is fuller than its files.
void NameTeams(int first, int last) {
  {
    // The inner block ends this RecordFile's life before SaveCityFile and LoadLeague work on the
    // same league folder.
    RecordFile teams(InFolder(Folders.LeagueFolder, TeamsFileName), TeamRecord::RecordLength);
    for (int t = first; t <= last; ++t) {
      TeamRecord r;
      r.LocationName = "Filler " + std::to_string(t);
      r.FormatWord = RosterFormat2004;
      ASSERT_TRUE(teams.WriteRecord(t, r));
      // The name goes into memory as well as into the record, because SaveCityFile writes the
      // names held in League; without it the number would still count as free after the reload.
      League.TeamCityNames[t] = r.LocationName;
    }
    ASSERT_TRUE(teams.Flush());
  }
  ASSERT_TRUE(SaveCityFile());
  LoadLeague();
  Messages().log.clear();
}

// ---- Creating ----

TEST(CreateTeams, DivisionOneWithThreeTeamsOffersFiveAndTwoLandAtFourAndFive) {
  OpenLeague(3);
  ActivateCreateTeams();
  // Three of division 1's eight places are taken, which leaves five; division 4 has all eight free
  // and division 7 all twelve, so the divisions are not of one size.
  EXPECT_EQ(TeamBoard.CreateFreePlaces[1], 5);
  EXPECT_EQ(TeamBoard.CreateFreePlaces[4], 8);
  EXPECT_EQ(TeamBoard.CreateFreePlaces[7], 12);
  std::vector<std::string> offered;
  // The bound is inclusive because choice 0 is "None": five free places give six choices, 0 to 5.
  for (int k = 0; k <= TeamBoard.CreateFreePlaces[1]; ++k) offered.push_back(CreateChoiceText(k));
  EXPECT_EQ(offered, (std::vector<std::string>{"None", "1 Team", "2 Teams", "3 Teams", "4 Teams", "5 Teams"}));
  EXPECT_EQ(TeamBoard.CreateCurrentTeams[1], Trim(League.TeamCityNames[1]) + "-" + Trim(League.TeamCityNames[2]) +
                                                 "-" + Trim(League.TeamCityNames[3]));
  EXPECT_EQ(TeamBoard.CreateCurrentTeams[2], "None");
  EXPECT_EQ(TeamBoard.CreateDivisionCaptions[1], "1-" + Trim(LeagueTables.DivisionNames[1]));

  TeamBoard.CreateChosenCount[1] = 2;
  CreateTeamsCommand();
  // The new names count the teams made by this command and not their numbers, so NewTeam1 stands
  // at number 4 and NewTeam2 at 5.
  EXPECT_EQ(League.TeamCityNames[4], "NewTeam1");
  EXPECT_EQ(League.TeamCityNames[5], "NewTeam2");
  EXPECT_TRUE(TeamNumberFree(6));
  // The earlier checks look at memory; this one makes sure the team record reached the disk too.
  EXPECT_EQ(Trim(StoredTeam(4).LocationName), "NewTeam1");
  ASSERT_FALSE(Messages().log.empty());
  EXPECT_EQ(Messages().log.back().text, "Teams Created: 2");
  EXPECT_EQ(Messages().log.back().title, "Teams Created: 2");
}

TEST(CreateTeams, OneTeamInDivisionsOneAndSevenOfAnEmptyLeague) {
  Folders.LeagueFolder = "C:\\Empty League\\";
  ASSERT_TRUE(MakeFolder("C:\\Empty League"));
  LoadLeague();
  ActivateCreateTeams();
  EXPECT_EQ(TeamBoard.CreateFreePlaces[7], 12);
  TeamBoard.CreateChosenCount[1] = 1;
  TeamBoard.CreateChosenCount[7] = 1;
  CreateTeamsCommand();
  EXPECT_EQ(League.TeamCityNames[1], "NewTeam1");
  // The name counter runs on across divisions: division 1's team is NewTeam1, and division 7's, at
  // number 49, is NewTeam2.
  EXPECT_EQ(League.TeamCityNames[49], "NewTeam2");
  EXPECT_EQ(UsedTeamCount(), 2);
  EXPECT_EQ(Messages().log.back().text, "Teams Created: 2");
}

TEST(CreateTeams, AFreeNumberBetweenUsedOnesIsFilledFirst) {
  OpenLeague(4);
  // An empty location name is what makes a number free. Team 2's record and roster file stay on
  // the disk, and the reload must still see the number as open.
  League.TeamCityNames[2].clear();
  ASSERT_TRUE(SaveCityFile());
  LoadLeague();
  ActivateCreateTeams();
  TeamBoard.CreateChosenCount[1] = 1;
  CreateTeamsCommand();
  EXPECT_EQ(League.TeamCityNames[2], "NewTeam1");
  EXPECT_TRUE(TeamNumberFree(5));
}

TEST(CreateTeams, ANewTeamStartsFromClearedRecordsOverADeletedTeamsFiles) {
  OpenLeague(4);
  // Number 2 is freed by a deletion: its files still hold the old team.
  League.CurrentTeamNumber = 2;
  // The delete asks two questions and takes one answer for each, in this order.
  Messages().answers = {MsgAnswer::Yes, MsgAnswer::Yes};
  DeleteSingleTeam();
  ASSERT_TRUE(TeamNumberFree(2));

  // CreateNewTeam takes its name and number from TeamBoard, so both must be set before the call.
  TeamBoard.NewTeamName = "Fresh";
  TeamBoard.NewTeamNumber = 2;
  CreateNewTeam();

  const TeamRecord team = StoredTeam(2);
  // Name and nickname both start as the given name, while the coach and phone of the deleted team
  // must be gone.
  EXPECT_EQ(Trim(team.LocationName), "Fresh");
  EXPECT_EQ(Trim(team.Nickname), "Fresh");
  EXPECT_EQ(Trim(team.CoachName), "");
  EXPECT_EQ(team.FormatWord, RosterFormat2004);
  EXPECT_EQ(team.SeasonYear, EditionYear);
  EXPECT_EQ(team.Wins + team.Losses + team.Ties, 0);
  EXPECT_EQ(Trim(team.Phone), "");
  const TeamMisc misc = StoredMisc(2);
  EXPECT_EQ(Trim(misc.LogoImageFile), "BLANK.JPG");
  // Home and road colours both start as black text on white, with a black border.
  EXPECT_EQ(misc.HomeTextColor, 0);
  EXPECT_EQ(misc.HomeBackColor, White);
  EXPECT_EQ(misc.RoadTextColor, 0);
  EXPECT_EQ(misc.RoadBackColor, White);
  EXPECT_EQ(misc.BorderColor, 0);
  EXPECT_EQ(misc.FranchiseColorsMarker, 22);
  TeamGamePlan plan;
  ASSERT_TRUE(ReadGamePlan(2, plan));
  EXPECT_EQ(Trim(plan.TeamFontName), "Arial");
  EXPECT_EQ(plan.TeamColorsMarker, 123);
  EXPECT_EQ(plan.TeamColorsCopy[1], 0);
  EXPECT_EQ(plan.TeamColorsCopy[2], 0);
  EXPECT_EQ(plan.TeamColorsCopy[3], White);
  // The alternate pair is the reverse of the home and road colours: white text on black.
  EXPECT_EQ(plan.AltTextColor, White);
  EXPECT_EQ(plan.AltBackColor, 0);
  EXPECT_EQ(plan.TeamNumber, 2);
  CoachRecord coach;
  ASSERT_TRUE(ReadCoachRecord(2, coach));
  EXPECT_FALSE(HasCoachPassword(coach));
  // Owner 0 marks an entry that belongs to no team. The name check after it shows that the old
  // player's data was cleared too, and not just his team number.
  EXPECT_EQ(RosterOwners(2), std::vector<int>(RosterSize, 0));
  EXPECT_EQ(PlayerName(2, 1), "");
}

TEST(CreateTeams, ASingleCreateIsNamedAfterTheTeamsInUse) {
  OpenLeague(4);
  League.CurrentTeamNumber = 7;
  CreateSingleTeam();
  // The name comes from the number of teams in use and not from the slot: four teams exist, so the
  // one at number 7 becomes "Team 5".
  EXPECT_EQ(League.TeamCityNames[7], "Team 5");
  EXPECT_EQ(League.CurrentTeamNumber, 0);
  EXPECT_TRUE(Messages().log.empty());
}

// Teams made from the board, several or one, draw readable colours and play their season.
TEST(CreateTeams, NewTeamsReadAndPlayTheirSeason) {
  OpenLeague(3);
  ActivateCreateTeams();
  TeamBoard.CreateChosenCount[1] = 1;
  TeamBoard.CreateChosenCount[7] = 1;
  CreateTeamsCommand();
  League.CurrentTeamNumber = 9;
  CreateSingleTeam();
  // Reloading makes the checks below depend on what the two commands saved, not on what they left
  // in memory.
  LoadLeague();
  // Numbers 4 and 49 come from the command for several teams, 9 from the single create, so both
  // ways of making a team are covered.
  for (const int t : {4, 49, 9}) {
    ASSERT_FALSE(TeamNumberFree(t)) << t;
    EXPECT_TRUE(ReadableAndOfItsSeason(t, EditionYear));
  }
}

TEST(CreateTeams, ASingleCreateNeedsAnOpenNumber) {
  OpenLeague(4);
  const auto before = LeagueFolderFiles();
  // One case for each refusal: 0 is no selection, 3 is a used number, and 193 lies one past the
  // last number, 192.
  for (int t : {0, 3, 193}) {
    Messages().log.clear();
    League.CurrentTeamNumber = t;
    CreateSingleTeam();
    ASSERT_EQ(Messages().log.size(), 1u) << t;
    EXPECT_EQ(Messages().log[0].text, "You must highlight an open team slot!");
  }
  EXPECT_EQ(LeagueFolderFiles(), before);
}

// ---- Deleting ----

TEST(DeleteTeams, OnlyTeamsWithoutALeagueRecordAreListedByCharacterCode) {
  OpenLeague(5);
  TeamRecord t1 = StoredTeam(1);
  // One win is enough to keep team 1 off the list, so four of the five teams remain.
  t1.Wins = 1;
  StoreTeam(1, t1);
  TeamRecord t2 = StoredTeam(2);
  // Only the stored record gets this name, and the league is not reloaded, so finding "apple" in
  // the list shows that its names come from the team records on disk.
  t2.LocationName = "apple";
  StoreTeam(2, t2);
  TeamRecord t3 = StoredTeam(3);
  t3.LocationName = "Zed";
  t3.Ties = 0;
  StoreTeam(3, t3);
  TeamMisc misc = StoredMisc(4);
  ASSERT_GT(misc.RealWins + misc.RealLosses, 0);  // a real-life record does not count
  ActivateDeleteTeams();
  std::vector<int> listed;
  std::vector<std::string> names;
  for (const auto& e : TeamBoard.DeleteList) {
    listed.push_back(e.Team);
    names.push_back(e.Name);
    EXPECT_FALSE(e.Selected);
  }
  EXPECT_EQ(listed.size(), 4u);
  EXPECT_EQ(std::count(listed.begin(), listed.end(), 1), 0);
  // std::string compares by character code, where 'Z' (90) comes before 'a' (97); that is why
  // "Zed" sorts ahead of "apple".
  for (std::size_t i = 1; i < names.size(); ++i) EXPECT_LE(names[i - 1], names[i]);
  // Upper case sorts before lower case.
  EXPECT_EQ(names.back(), "apple");
}

TEST(DeleteTeams, ThreeSelectedTeamsAreDeletedAfterTwoConfirmations) {
  OpenLeague(8);
  ActivateDeleteTeams();
  std::vector<int> chosen;
  for (auto& e : TeamBoard.DeleteList) {
    if (e.Team == 2 || e.Team == 5 || e.Team == 7) {
      e.Selected = true;
      chosen.push_back(e.Team);
    }
  }
  ASSERT_EQ(chosen.size(), 3u);
  // Without games beforehand, the later check for zero games would prove nothing about the
  // schedule being cleaned.
  for (int t : chosen) ASSERT_GT(StoredGamesOf(t), 0);
  const int othersGames = StoredGamesOf(1);
  Messages().answers = {MsgAnswer::Yes, MsgAnswer::Yes};
  EXPECT_TRUE(DeleteTeamsCommand());
  EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"Teams to delete: 3?", "Please confirm. Teams to delete: 3?",
                                                      "Teams Deleted: 3"}));
  EXPECT_EQ(Messages().log[0].title, "Teams to delete: 3?");
  EXPECT_EQ(Messages().log[0].buttons, MsgButtons::YesNo);
  EXPECT_EQ(Messages().log[0].icon, MsgIcon::Critical);
  for (int t : chosen) {
    EXPECT_TRUE(TeamNumberFree(t)) << t;
    EXPECT_EQ(RosterOwners(t), std::vector<int>(RosterSize, 0)) << t;
    EXPECT_EQ(StoredGamesOf(t), 0) << t;
  }
  EXPECT_FALSE(TeamNumberFree(1));
  EXPECT_GT(StoredGamesOf(1), 0);
  // Team 1 may lose its games against the three deleted teams, so its count can fall but must
  // never rise, and the line above requires that some remain.
  EXPECT_LE(StoredGamesOf(1), othersGames);
  // The CITY file on disk agrees.
  LoadLeague();
  for (int t : chosen) EXPECT_TRUE(TeamNumberFree(t));
}

TEST(DeleteTeams, NothingSelectedOrANoChangesNothing) {
  OpenLeague(4);
  const auto before = LeagueFolderFiles();
  ActivateDeleteTeams();
  EXPECT_FALSE(DeleteTeamsCommand());
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"No teams selected!"});
  // A No to the first question ends the command after one message; a Yes followed by No ends it
  // after two. Both must leave every league file untouched.
  for (MsgAnswer first : {MsgAnswer::No, MsgAnswer::Yes}) {
    Messages().log.clear();
    TeamBoard.DeleteList[0].Selected = true;
    Messages().answers = {first, MsgAnswer::No};
    EXPECT_FALSE(DeleteTeamsCommand());
    EXPECT_EQ(Messages().log.size(), first == MsgAnswer::No ? 1u : 2u);
  }
  EXPECT_EQ(LeagueFolderFiles(), before);
}

TEST(DeleteTeams, TheSingleDeleteTakesATeamThatHasPlayed) {
  OpenLeague(4);
  TeamRecord t3 = StoredTeam(3);
  t3.Wins = 2;
  t3.Losses = 1;
  StoreTeam(3, t3);
  // A roster entry kept for his statistics is detached as well.
  SetRosterOwner(3, 60, 255);
  // The games it played are posted: a deleted team keeps its lines in the results.
  for (uint8_t t : {uint8_t{3}, uint8_t{1}}) {
    // The same game is posted twice, once from each side: team 3 as the visitor with Side 1, team
    // 1 as the home team with Side 2.
    GameRecords.CurrentScoreRecord = ScoreRecord{};
    GameRecords.CurrentScoreRecord.TeamNumber = t;
    GameRecords.CurrentScoreRecord.OpponentNumber = t == 3 ? 1 : 3;
    GameRecords.CurrentScoreRecord.HomeTeamNumber = 1;
    GameRecords.CurrentScoreRecord.Side = t == 3 ? 1 : 2;
    ASSERT_GT(AppendScoreRecord(), 0);
  }
  LoadLeague();
  ASSERT_GT(StoredGamesOf(3), 0);
  // The name is taken before the deletion, because the number is free afterwards and the expected
  // questions need the old name.
  const std::string name = Trim(League.TeamCityNames[3]);
  League.CurrentTeamNumber = 3;
  Messages().answers = {MsgAnswer::Yes, MsgAnswer::Yes};
  DeleteSingleTeam();
  EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"Delete " + name + "?", "Please Confirm! Delete " + name + "?"}));
  EXPECT_TRUE(TeamNumberFree(3));
  EXPECT_EQ(StoredGamesOf(3), 0);
  EXPECT_EQ(RosterOwners(3), std::vector<int>(RosterSize, 0));
  EXPECT_EQ(League.CurrentTeamNumber, 0);
  // Records of the team stay in place until the number is reused.
  EXPECT_EQ(Trim(StoredTeam(3).LocationName), name);
  // The league opens as it did, the deleted team's results with it.
  Messages().log.clear();
  LoadLeague();
  // The streamed text is evaluated only when the check fails, so front() is never called on an
  // empty vector.
  EXPECT_TRUE(MessageTexts().empty()) << MessageTexts().front();
  EXPECT_EQ(LeagueOpenRefusedFile(), "");
}

TEST(DeleteTeams, TheSingleDeleteOfAFreeNumberIsRefused) {
  OpenLeague(4);
  const auto before = LeagueFolderFiles();
  // Neither number holds a team: 0 means nothing is selected and 9 is free in a league of four.
  for (int t : {0, 9}) {
    Messages().log.clear();
    League.CurrentTeamNumber = t;
    DeleteSingleTeam();
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"You must right-click a team to delete!"});
  }
  EXPECT_EQ(LeagueFolderFiles(), before);
}

// ---- Moving ----

TEST(MoveTeams, TeamThreeMovedToNineKeepsEverythingAndItsGames) {
  OpenLeague(4);
  // The entry belongs to team 4 although it lies in team 3's file, so the move must not hand it to
  // number 9.
  SetRosterOwner(3, 70, 4);  // an entry of another team in team 3's file
  LoadLeague();
  const TeamRecord before = StoredTeam(3);
  const auto misc = StoredBytes(TeamMiscFileName, TeamMisc::RecordLength, 3);
  const auto coach = StoredBytes("FbCoaches", CoachRecord::RecordLength, 3);
  const auto offense = StoredBytes(OffenseScoutingFileName, ScoutingRecord::RecordLength, 3);
  const auto defense = StoredBytes(DefenseScoutingFileName, ScoutingRecord::RecordLength, 3);
  const std::vector<int> owners = RosterOwners(3);
  const std::string star = PlayerName(3, 1);
  const int games = StoredGamesOf(3);
  ASSERT_GT(games, 0);
  const std::string city = League.TeamCityNames[3];

  BuildMoveTeamList();
  ASSERT_EQ(TeamBoard.MoveListLines.size(), 192u);
  EXPECT_EQ(TeamBoard.MoveListLines[8], "  9 " + Trim(LeagueTables.DivisionNames[4]) + "  *** Available Location ***");
  EXPECT_EQ(TeamBoard.MoveListLines[2], "  3 " + Trim(LeagueTables.DivisionNames[1]) + "  " + city);
  PressMoveTeam(3);
  // The result says whether the window should close, not whether the team moved. A move from the
  // full list keeps the window open, so a successful one returns false.
  EXPECT_FALSE(ReleaseMoveTeam(9));
  EXPECT_TRUE(Messages().log.empty());

  EXPECT_EQ(League.TeamCityNames[9], city);
  EXPECT_TRUE(TeamNumberFree(3));
  EXPECT_EQ(LeagueTables.TeamDivision[9], 4);
  const TeamRecord after = StoredTeam(9);
  EXPECT_EQ(after.LocationName, before.LocationName);
  EXPECT_EQ(after.Nickname, before.Nickname);
  EXPECT_EQ(after.Abbreviation, before.Abbreviation);
  EXPECT_EQ(after.CoachName, before.CoachName);
  EXPECT_EQ(StoredBytes(TeamMiscFileName, TeamMisc::RecordLength, 9), misc);
  EXPECT_EQ(StoredBytes("FbCoaches", CoachRecord::RecordLength, 9), coach);
  EXPECT_EQ(StoredBytes(OffenseScoutingFileName, ScoutingRecord::RecordLength, 9), offense);
  EXPECT_EQ(StoredBytes(DefenseScoutingFileName, ScoutingRecord::RecordLength, 9), defense);
  TeamGamePlan plan;
  ASSERT_TRUE(ReadGamePlan(9, plan));
  // The game plan is checked by field and not by raw bytes, because it holds the team's own
  // number, which must change from 3 to 9.
  EXPECT_EQ(plan.TeamNumber, 9);
  EXPECT_EQ(PlayerName(9, 1), star);
  const std::vector<int> moved = RosterOwners(9);
  for (int p = 1; p <= RosterSize; ++p) {
    const int was = owners[static_cast<std::size_t>(p - 1)];
    // Entries owned by 3 now belong to 9, and all others become 255. Entry 70, owned by 4 before,
    // therefore ends as 255, neither 4 nor 9.
    EXPECT_EQ(moved[static_cast<std::size_t>(p - 1)], was == 3 ? 9 : 255) << p;
  }
  EXPECT_EQ(StoredGamesOf(9), games);
  EXPECT_EQ(StoredGamesOf(3), 0);
  LoadLeague();
  EXPECT_TRUE(TeamNumberFree(3));
  EXPECT_EQ(Trim(League.TeamCityNames[9]), Trim(city));
}

TEST(MoveTeams, APressOnAFreeNumberStartsNothing) {
  OpenLeague(4);
  const auto before = LeagueFolderFiles();
  BuildMoveTeamList();
  PressMoveTeam(9);
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Please select a team to move!"});
  // Both numbers are free, so a release after the refused press must find no team picked up and
  // move nothing.
  EXPECT_FALSE(ReleaseMoveTeam(10));
  EXPECT_TRUE(TeamNumberFree(9));
  EXPECT_TRUE(TeamNumberFree(10));
  EXPECT_EQ(LeagueFolderFiles(), before);
}

TEST(MoveTeams, AReleaseOverAUsedNumberMovesNothing) {
  OpenLeague(4);
  const auto before = LeagueFolderFiles();
  BuildMoveTeamList();
  // Target 3 is the team's own number, as when it is dropped where it was picked up; target 2
  // belongs to another team. Both get the same refusal.
  for (int target : {3, 2}) {
    Messages().log.clear();
    PressMoveTeam(3);
    EXPECT_FALSE(ReleaseMoveTeam(target));
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Please select an available location!"});
  }
  EXPECT_EQ(LeagueFolderFiles(), before);
}

TEST(MoveTeams, TheSingleMoveFromTheBoardClosesAfterOneMove) {
  OpenLeague(4);
  std::vector<bool> closed;
  // The callback stands in for the user at the window: it runs while MoveSingleTeam has the window
  // open, which is when the single-team mode applies.
  RegisterWindow("FbMoveTeams2021", {[&] {
                                       BuildMoveTeamList();
                                       // The selection counts from 1, so it equals the team number
                                       // here, although MoveListLines holds team 2 at index 1.
                                       EXPECT_EQ(TeamBoard.MoveListSelected, 2);
                                       EXPECT_EQ(TeamBoard.OriginalTeamLocation, 2);
                                       closed.push_back(ReleaseMoveTeam(1));  // used: stays open
                                       closed.push_back(ReleaseMoveTeam(20));
                                     },
                                     nullptr});
  League.CurrentTeamNumber = 2;
  MoveSingleTeam();
  EXPECT_EQ(closed, (std::vector<bool>{false, true}));
  EXPECT_TRUE(TeamNumberFree(2));
  EXPECT_FALSE(TeamNumberFree(20));
  // The target must go back to 0, or the next opening of the window would still behave as a single
  // move.
  EXPECT_EQ(Session.SingleTeamTarget, 0);
  EXPECT_EQ(League.CurrentTeamNumber, 0);

  Messages().log.clear();
  // Number 2 was emptied by the move above, so the same call is now refused.
  League.CurrentTeamNumber = 2;
  MoveSingleTeam();
  ASSERT_EQ(Messages().log.size(), 1u);
  EXPECT_EQ(Messages().log[0].text, "You must highlight a team to move");
  EXPECT_EQ(Messages().log[0].title, "No team here!");
}

TEST(MoveTeams, AFolderWhereTheNewRosterFileGoesLeavesTheLeagueAsItWas) {
  OpenLeague(4);
  const std::string blocked = Folders.LeagueFolder + RosterFileName(9);
  // A folder with the roster file's name keeps that file from being created, which makes the move
  // fail part way through.
  ASSERT_TRUE(MakeFolder(blocked));
  const auto before = LeagueFolderFiles();
  const std::string city = League.TeamCityNames[3];
  PressMoveTeam(3);
  EXPECT_FALSE(ReleaseMoveTeam(9));
  ASSERT_EQ(Messages().log.size(), 1u);
  EXPECT_NE(Messages().log[0].text.find(blocked), std::string::npos) << Messages().log[0].text;
  EXPECT_EQ(LeagueFolderFiles(), before);
  // The names in memory must match the unchanged files, or the next save would write a move that
  // did not happen.
  EXPECT_EQ(League.TeamCityNames[3], city);
  EXPECT_TRUE(TeamNumberFree(9));
}

// ---- Importing ----

class ImportTeams : public ::testing::Test {
 protected:
  // A source league of four demo teams beside the current league of `teams`.
  void OpenLeagues(int teams) {
    ASSERT_TRUE(WriteDemoLeague(SourceLeague, 4));
    // SetRosterOwner writes to the current league folder, so the source league is made current for
    // that one change before OpenLeague sets up the league that the tests import into.
    Folders.LeagueFolder = SourceLeague;
    SetRosterOwner(2, 65, 255);  // kept for his statistics in the source league
    OpenLeague(teams);
    // Taken after the roster change above, so a later difference can only come from the import
    // under test.
    sourceFiles = FolderFiles(SourceLeague);
    TeamBoard.ImportFolder = SourceLeague;
    FillImportTeamList();
  }
  // Picks by team number and not by list position. It only adds to the selection, and a number
  // missing from the list is passed over without a word.
  void Select(std::initializer_list<int> teams) {
    for (auto& e : TeamBoard.ImportList)
      for (int t : teams)
        if (e.Team == t) e.Selected = true;
  }
  std::map<std::string, std::string> sourceFiles;
};

TEST_F(ImportTeams, ThreeIntoALeagueOf190AreRefused) {
  OpenLeagues(4);
  NameTeams(5, 190);
  // The list and its label have to be built again after the league fills up: 190 of 192 numbers
  // are used, so at most two teams fit.
  FillImportTeamList();
  EXPECT_EQ(TeamBoard.ImportLabel, "Select Teams To Import\nMaximum 2");
  Select({1, 2, 3});
  const auto before = LeagueFolderFiles();
  ImportTeamsCommand();
  ASSERT_EQ(Messages().log.size(), 1u);
  EXPECT_EQ(Messages().log[0].text, "You may only import 2 teams!");
  EXPECT_EQ(Messages().log[0].title, "You may only import 2 teams!");
  EXPECT_EQ(LeagueFolderFiles(), before);
  EXPECT_TRUE(OpenedWindowRequests().empty());
}

TEST_F(ImportTeams, FreeNumbersFourFiveAndSixtyTakeThreeImportsInListOrder) {
  OpenLeagues(3);
  // With 1 to 3 and 6 to 59 in use, the first free numbers are 4, 5 and 60, so the import has to
  // step over a gap.
  NameTeams(6, 59);
  Messages().log.clear();
  ASSERT_EQ(TeamBoard.ImportList.size(), 4u);
  const std::vector<std::string> names = {TeamBoard.ImportList[0].Name, TeamBoard.ImportList[1].Name,
                                          TeamBoard.ImportList[2].Name};
  const std::string sourcePlayer = PlayerName(2, 1, SourceLeague);
  const std::vector<int> sourceOwners = RosterOwners(2, SourceLeague);
  Select({1, 2, 3});
  Messages().answers = {MsgAnswer::Yes};
  ImportTeamsCommand();
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Import 3 teams?"});
  EXPECT_EQ(Trim(League.TeamCityNames[4]), Trim(StoredTeam(1, SourceLeague).LocationName));
  EXPECT_EQ(Trim(League.TeamCityNames[5]), Trim(StoredTeam(2, SourceLeague).LocationName));
  EXPECT_EQ(Trim(League.TeamCityNames[60]), Trim(StoredTeam(3, SourceLeague).LocationName));
  EXPECT_EQ(Trim(League.TeamCityNames[5]), Trim(names[1]));
  // The players come along; entries that were not the team's are written free.
  EXPECT_EQ(PlayerName(5, 1), sourcePlayer);
  const std::vector<int> owners = RosterOwners(5);
  // Entries of source team 2 become 5, and all others become 0. Entry 65, which was 255, also ends
  // as 0, whereas a move would have written 255.
  for (int p = 1; p <= RosterSize; ++p)
    EXPECT_EQ(owners[static_cast<std::size_t>(p - 1)], sourceOwners[static_cast<std::size_t>(p - 1)] == 2 ? 5 : 0) << p;
  TeamGamePlan plan;
  ASSERT_TRUE(ReadGamePlan(60, plan));
  EXPECT_EQ(plan.TeamNumber, 60);
  // An import brings no games along; only the team's own files are copied.
  for (int t : {4, 5, 60}) EXPECT_EQ(StoredGamesOf(t), 0) << t;
  EXPECT_EQ(FolderFiles(SourceLeague), sourceFiles);
  // The current folder must still be the fixture league after reading from the source, since later
  // saves go to it.
  EXPECT_EQ(Folders.LeagueFolder, FixtureLeagueFolder);
  EXPECT_EQ(OpenedWindowRequests(), std::vector<std::string>{"FbMoveTeams2021"});
}

TEST_F(ImportTeams, TheCommandsRefusalsImportNothing) {
  OpenLeagues(4);
  const auto before = LeagueFolderFiles();
  ImportTeamsCommand();
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"No teams have been selected!"});
  Messages().log.clear();
  Select({1});
  Messages().answers = {MsgAnswer::No};
  ImportTeamsCommand();
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Import 1 team?"});
  Messages().log.clear();
  Session.SingleTeamTarget = 9;
  // Team 1 is still selected from the step before, so this makes two, one more than a single
  // target allows. The refusal comes before any question is asked.
  Select({2});
  ImportTeamsCommand();
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Only one team may be selected!"});
  EXPECT_EQ(LeagueFolderFiles(), before);
}

TEST_F(ImportTeams, TheSingleImportGoesToThePressedNumber) {
  OpenLeagues(4);
  RegisterWindow("FbImportTeams2021", {[&] {
                                         // Activated inside ImportSingleTeam, the window finds the
                                         // single target set and asks for one team instead of
                                         // giving a maximum.
                                         ActivateImportTeams();
                                         EXPECT_EQ(TeamBoard.ImportLabel, "Select One Team To Import");
                                         ChangeImportFolder(SourceLeague);
                                         Select({4});
                                         Messages().answers = {MsgAnswer::Yes};
                                         ImportTeamsCommand();
                                       },
                                       nullptr});
  League.CurrentTeamNumber = 30;
  ImportSingleTeam();
  EXPECT_EQ(Trim(League.TeamCityNames[30]), Trim(StoredTeam(4, SourceLeague).LocationName));
  EXPECT_EQ(Session.SingleTeamTarget, 0);
  EXPECT_EQ(League.CurrentTeamNumber, 0);

  // 0 is no selection and 2 is already used; both are refused with one message.
  for (int t : {0, 2}) {
    Messages().log.clear();
    League.CurrentTeamNumber = t;
    ImportSingleTeam();
    ASSERT_EQ(Messages().log.size(), 1u);
    EXPECT_EQ(Messages().log[0].text, "You must right-click an open team slot!");
  }
}

TEST_F(ImportTeams, ImportingFromTheCurrentLeagueCopiesATeamUnderANewNumber) {
  OpenLeagues(4);
  // Source and target are the same league here, so the copy must land on the first free number, 5,
  // and leave team 2 in place.
  TeamBoard.ImportFolder = Folders.LeagueFolder;
  FillImportTeamList();
  Select({2});
  Messages().answers = {MsgAnswer::Yes};
  ImportTeamsCommand();
  EXPECT_EQ(League.TeamCityNames[5], League.TeamCityNames[2]);
  EXPECT_EQ(PlayerName(5, 1), PlayerName(2, 1));
  EXPECT_FALSE(TeamNumberFree(2));
}

TEST_F(ImportTeams, TheImportTeamWindowBrowsesWithoutChangingAFolder) {
  OpenLeagues(4);
  ASSERT_TRUE(MakeFolder("C:\\tolvenmark-data\\football\\Seasons\\Nothing Here"));
  Folders.ProgramFolder = "C:\\.gridvane";
  TeamBoard.ImportTargetTeam = 12;
  ActivateImportTeamForm();
  EXPECT_EQ(TeamBoard.ImportFormDrive, "C:");
  EXPECT_TRUE(TeamBoard.ImportFormList.empty());
  ChangeImportFormFolder("C:\\tolvenmark-data\\football\\Seasons\\Nothing Here");
  EXPECT_TRUE(TeamBoard.ImportFormList.empty());
  // Looking into a folder without a league must not create a CITY file there.
  EXPECT_FALSE(FileExists("C:\\tolvenmark-data\\football\\Seasons\\Nothing Here\\CITY"));
  EXPECT_FALSE(ImportTeamFormCommand());
  ASSERT_EQ(Messages().log.size(), 1u);
  EXPECT_EQ(Messages().log[0].text, "A team has not been selected!");
  EXPECT_EQ(Messages().log[0].title, "No team selected!");

  Messages().log.clear();
  ChangeImportFormFolder("C:\\No Such Folder");
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Device unavailable!"});

  ChangeImportFormFolder(SourceLeague);
  ASSERT_EQ(TeamBoard.ImportFormList.size(), 4u);
  // The click takes a row counted from 0, so row 2 is the third line, which holds team 3.
  ClickImportFormTeam(2);
  EXPECT_EQ(TeamBoard.ImportSourceTeam, 3);
  EXPECT_TRUE(ImportTeamFormCommand());
  // The team lands on 12, the target set before the window was activated; browsing through three
  // folders must not have changed it.
  EXPECT_EQ(Trim(League.TeamCityNames[12]), Trim(TeamBoard.ImportFormList[2].Name));
  EXPECT_EQ(Folders.LeagueFolder, FixtureLeagueFolder);
  EXPECT_EQ(FolderFiles(SourceLeague), sourceFiles);
}

}  // namespace
}  // namespace gv::test
