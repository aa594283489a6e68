// Historical colours, moving a team and trading a player, the organize-teams window, the
// stadium editor, the team graphics window, the colour import and the team-data check,
// checked on the league files they write.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/GameState.h"
#include "league/CoachFiles.h"
#include "league/DataTree.h"
#include "league/Edition.h"
#include "program/DemoLeague.h"
#include "league/LeagueRules.h"
#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "league/Parks.h"
#include "league/PlayerRecords.h"
#include "league/Schedule.h"
#include "league/SessionFlags.h"
#include "league/TeamFiles.h"
#include "league/TeamLoad.h"
#include "platform/WindowOpener.h"
#include "platform/HostPaths.h"
#include "platform/Journal.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Texts.h"
#include "roster/OrganizeTeams.h"
#include "roster/ParkEditor.h"
#include "roster/RosterWindow.h"
#include "roster/TeamChanges.h"
#include "roster/TeamColors.h"
#include "roster/TeamDataCheck.h"
#include "roster/TeamEditingState.h"
#include "roster/TeamGraphics.h"
#include "roster/TeamTrade.h"
#include "support/LeagueFixture.h"
#include "support/SmallDisk.h"
#include "support/TestSupport.h"

namespace gv::test {
namespace {

// Exercises the team-editing commands against a small league written to disk, then compares what
// they leave behind: stored records, whole folder contents, window state and logged messages. The
// commands work on shared global state such as League, TeamEditing, Game, Folders and Messages, so
// a test first opens a league or prepares its folders, loads teams into slots, sets the current
// team, player and calling context, and queues answers to the questions it expects. Results are
// mostly read back from the files, which separates a real save from a change in memory. The
// full-disk tests mount a small disk over a folder, run a command without room, and require the
// old bytes plus one explanation.
constexpr const char* ProgramFolder = "C:\\prog";
// The closing backslash matters: StoredTeam, StoreTeam and FolderFiles append a file name directly
// to the folder they are given. ProgramFolder has none, so its users add the separator themselves.
constexpr const char* SourceLeague = "C:\\tolvenmark-data\\football\\Seasons\\Source League\\";

// The log is emptied after the load, so LastMessage and the checks on the log's size see only what
// the tested command says.
void OpenLeague(int teams) {
  WriteFixtureLeague(teams);
  LoadLeague();
  Messages().log.clear();
}

// Maps file names to their bytes, so comparing two snapshots finds added, removed and changed
// files at once. A file that cannot be read is entered as empty text, which makes it equal to an
// empty file.
std::map<std::string, std::string> FolderFiles(const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const std::string& name : ListFiles(folder)) files[name] = ReadFileBytes(folder + name).value_or("");
  return files;
}

// With an empty log the result is an empty string, so an expected message that is not empty also
// proves that something was said.
std::string LastMessage() { return Messages().log.empty() ? "" : Messages().log.back().text; }

// Reads the record from the league's file instead of League.TeamMiscRecords, so a caller sees what
// was saved. The team number is used directly as the record number.
TeamMisc StoredMisc(int t) {
  RecordFile f(Folders.LeagueFolder + TeamMiscFileName, TeamMisc::RecordLength);
  TeamMisc r;
  f.ReadRecord(t, r);
  return r;
}

// The folder is a parameter because the colour import needs the same record from two leagues, the
// open one and its source.
TeamRecord StoredTeam(int t, const std::string& folder) {
  RecordFile f(folder + TeamsFileName, TeamRecord::RecordLength);
  TeamRecord r;
  f.ReadRecord(t, r);
  return r;
}

// The flush is part of the check, so the record has left the file object before another reader
// opens the file. A failed ASSERT returns from this helper only and marks the test as failed.
void StoreTeam(int t, const TeamRecord& r, const std::string& folder) {
  RecordFile f(folder + TeamsFileName, TeamRecord::RecordLength);
  ASSERT_TRUE(f.WriteRecord(t, r) && f.Flush());
}

// The folder has to exist before it can become the current one. Changing into it also matters
// because the stadium tests pass ParksFileName without a folder.
void UseProgramFolder() {
  Folders.ProgramFolder = ProgramFolder;
  MakeFolder(ProgramFolder);
  ChDir(ProgramFolder);
}

// ---- Historical colours ----

// One record line: location, years and five colours given as single grey levels.
std::string ColourLine(const std::string& location, int first, int last, int level) {
  std::string line = location + "," + std::to_string(first) + "," + std::to_string(last);
  // The fifteen numbers are red, green and blue for five colours, so one level repeated fifteen
  // times makes five equal greys.
  for (int k = 0; k < 15; ++k) line += "," + std::to_string(level);
  return line + "\r\n";
}

// Red is in the low byte, green in the next and blue in the third: Grey(2) is 2 + 512 + 131072 =
// 131586. A grey cannot reveal swapped components; the record with 300, 2, 3 in the reader test
// does that.
int32_t Grey(int level) { return level + 256 * level + 65536 * level; }

TEST(HistoricalColors, TheReaderTakesEveryRecordQuotedValuesAndOpenEndedPeriods) {
  std::string text;
  // An end year of 0 means the period is still open, which the reader turns into 9999. The level
  // equals the record's number, so records[149], counted from 0, must be City150 with Grey(150).
  for (int k = 1; k <= 150; ++k) text += ColourLine("City" + std::to_string(k), 1900, 0, k);
  // The comma inside the quotes must not split the location, and the blanks before the next commas
  // must not become part of a value. Only one colour follows and no line end: 300 is held to 255,
  // giving 255 + 512 + 196608 = 197375, and the colours that are absent read as 0.
  text += "\"Washington, DC\" , 1950 , 1960, 300, 2, 3";  // cut short; red over 255
  const auto records = ReadHistoricalColors(text);
  ASSERT_EQ(records.size(), 151u);
  EXPECT_EQ(records[149].Location, "City150");
  EXPECT_EQ(records[149].HomeBack, Grey(150));
  EXPECT_EQ(records[0].LastYear, 9999);
  EXPECT_EQ(records[150].Location, "Washington, DC");
  EXPECT_EQ(records[150].LastYear, 1960);
  EXPECT_EQ(records[150].HomeBack, 255 + 256 * 2 + 65536 * 3);
  EXPECT_EQ(records[150].HomeText, 0);
  EXPECT_EQ(records[150].Third, 0);
}

// A record fits when the location agrees regardless of case and the year lies in its period. Where
// several fit, the later record wins: 1942 lies in both Boston periods and takes level 20, while
// 1930 lies only in the first and takes 10.
TEST(HistoricalColors, MatchingByYearsLaterRecordsAndTheAliasTable) {
  const std::string text = ColourLine("Boston (A)", 1920, 1950, 10) + ColourLine("BOSTON (A)", 1940, 1945, 20) +
                           ColourLine("NEW YORK(A)", 1900, 0, 30) + ColourLine("Denver", 1960, 1879, 40) +
                           ColourLine("New York(Y)", 1900, 1910, 50);
  // Denver's record begins in 1960 and ends in 1879, yet it still matches 2030: this end year
  // counts as open. The start year keeps its meaning, so 1959 finds nothing.
  const auto records = ReadHistoricalColors(text);
  struct Case {
    const char* location;
    int year;
    int level;  // 0: no match
  } cases[] = {
      {"boston (a)", 1930, 10},   {"Boston (A)", 1942, 20},   {"Boston (A)", 1951, 0},
      {"New York(Y)", 1990, 30},  {"New York(Y)", 1905, 50},  {" New York (Y) ", 2020, 30},
      {"New York(M)", 1990, 0},   {"Denver", 2030, 40},       {"Denver", 1959, 0},
      {"BOSTON(A)", 1930, 0},
  };
  // New York(Y) in 1990 is outside its own record, which stops at 1910, and reaches level 30
  // through NEW YORK(A). In 1905 both records cover the year and its own, later one gives 50. New
  // York(M) has no such second key here and finds nothing.
  for (const Case& c : cases) {
    const HistoricalColorRecord* r = MatchHistoricalColors(records, c.location, c.year);
    if (c.level == 0) {
      EXPECT_EQ(r, nullptr) << c.location << " " << c.year;
    } else {
      ASSERT_NE(r, nullptr) << c.location << " " << c.year;
      EXPECT_EQ(r->HomeBack, Grey(c.level)) << c.location << " " << c.year;
    }
  }
  // Mixed case is not a spelling of the table: no second key.
  EXPECT_EQ(HistoricalColorAlias("Boston (A)"), "");
  EXPECT_EQ(HistoricalColorAlias("LA-Anaheim"), "LOS ANGELES(A)");
}

TEST(HistoricalColors, AMissingOrShortFileIsReportedAndChangesNothing) {
  OpenLeague(4);
  UseProgramFolder();
  // Taken once, before the three attempts, so the comparison after the short file covers the first
  // two together.
  const auto before = FolderFiles(Folders.LeagueFolder);
  const std::string path = std::string(ProgramFolder) + "\\FbHistoricalColors.txt";
  const std::string expected = "Unable to locate FbHistoricalColors.txt in C:\\prog";

  ApplyHistoricalTeamColors();
  EXPECT_EQ(LastMessage(), expected);
  // Looking for the colour file must not create it, as opening it in a mode that makes missing
  // files would.
  EXPECT_FALSE(FileExists(path));

  std::string text;
  while (text.size() < 499) text += ColourLine(Trim(League.TeamCityNames[1]), 1900, 0, 7);
  // Cut to one byte below the 500 that the successful tests reach. The text holds records for team
  // 1 that would fit, so an unchanged league shows that the size check comes before any record is
  // applied.
  text.resize(499);
  ASSERT_TRUE(WriteFileBytes(path, text));
  Messages().log.clear();
  ApplyHistoricalTeamColors();
  EXPECT_EQ(LastMessage(), expected);
  EXPECT_EQ(FolderFiles(Folders.LeagueFolder), before);

  // A folder of that name is no file either.
  ASSERT_TRUE(DeleteFile(path));
  // The file has to be deleted first, because a folder cannot be made under a name that a file
  // still holds.
  ASSERT_TRUE(MakeFolder(path));
  Messages().log.clear();
  ApplyHistoricalTeamColors();
  EXPECT_EQ(LastMessage(), expected);
}

// On a disk with no room the teams' new colours cannot be saved: no team is changed, the count
// of updated teams is not claimed, one message says why; with room the same command updates them.
TEST(HistoricalColors, OnAFullDiskNoTeamIsChangedAndTheUpdateIsNotClaimed) {
  SetDiskSync(false);
  OpenLeague(4);
  UseProgramFolder();
  std::string text;
  for (int t = 1; t <= 2; ++t) {
    LoadTeamInto(t, 1);
    // The location comes from the team loaded into slot 1 and is put in capitals, so the match has
    // to ignore case. The level is the team number, which lets the stored colour tell whose record
    // was used.
    text += ColourLine(UCase(Trim(League.SlotTeam[1].LocationName)), 1900, 0, t);
  }
  while (text.size() < 500) text += ColourLine("Nowhere", 1900, 0, 9);
  // The Nowhere lines only bring the text up to 500 bytes; with two short records the command
  // would treat the file as missing.
  ASSERT_TRUE(WriteFileBytes(std::string(ProgramFolder) + "\\FbHistoricalColors.txt", text));
  SmallDisk disk;
  ASSERT_TRUE(MountOverFolder(disk, *MapPath(Folders.LeagueFolder), DriveC() / "league-before-the-colours"))
      << "the small disk cannot be made: " << disk.problem;
  ASSERT_TRUE(disk.LeaveFree(0)) << disk.problem;
  // The snapshot follows the mount and the filling of the disk, so it shows exactly what the
  // command finds when it starts.
  const auto before = LeagueFolderFiles();
  Messages().log.clear();
  ApplyHistoricalTeamColors();
  // One message in total means that the failure is not followed by a count of updated teams.
  ASSERT_EQ(Messages().log.size(), 1u) << LastMessage();
  EXPECT_NE(LastMessage().find("(no space is left on the disk)"), std::string::npos) << LastMessage();
  EXPECT_NE(LastMessage().find("No team's colours have been changed: the league is as it was."), std::string::npos)
      << LastMessage();
  EXPECT_EQ(LeagueFolderFiles(), before);

  // Frees 16 MiB and repeats the command without reloading anything, which shows that the failed
  // attempt left no state that blocks or falsifies the next one.
  ASSERT_TRUE(disk.LeaveFree(int64_t{16} << 20)) << disk.problem;
  Messages().log.clear();
  ApplyHistoricalTeamColors();
  EXPECT_EQ(LastMessage(), "2 teams found and updated!");
  EXPECT_EQ(StoredMisc(2).HomeBackColor, Grey(2));
  SetDiskSync(true);
}

TEST(HistoricalColors, TwelveOfThirtyTeamsMatchAndAreUpdated) {
  OpenLeague(30);
  UseProgramFolder();
  std::string text;
  for (int t = 1; t <= 12; ++t) {
    // Each pass replaces the team in slot 1, so the location has to be read before the next load.
    LoadTeamInto(t, 1);
    text += ColourLine(UCase(Trim(League.SlotTeam[1].LocationName)), 1900, 0, t);
  }
  LoadTeamInto(13, 1);
  const int year13 = League.SlotTeam[1].SeasonYear;
  // Team 13's location, but a period that ends before its season.
  text += ColourLine(Trim(League.SlotTeam[1].LocationName), 1900, year13 - 1, 99);
  const TeamMisc before13 = StoredMisc(13);
  // Runs at once and puts team 1 into slot 1 in place of team 13, whose season year and location
  // have been used by now. The alternative text colour is kept because the update changes the
  // team's colours and must leave this one alone.
  const int32_t plan1Alt = [] {
    LoadTeamInto(1, 1);
    return League.GamePlans[1].AltTextColor;
  }();
  ASSERT_TRUE(WriteFileBytes(std::string(ProgramFolder) + "\\FbHistoricalColors.txt", text));
  // Guards the test itself: below 500 bytes the command would report a missing file and no match
  // would be tried.
  ASSERT_GE(text.size(), 500u);

  ApplyHistoricalTeamColors();
  EXPECT_EQ(LastMessage(), "12 teams found and updated!");
  // Samples the first, a middle and the last matching team. The level differs per team, so colours
  // written to the wrong record would show.
  for (int t : {1, 7, 12}) {
    const TeamMisc misc = StoredMisc(t);
    EXPECT_EQ(misc.HomeBackColor, Grey(t));
    EXPECT_EQ(misc.HomeTextColor, Grey(t));
    EXPECT_EQ(misc.RoadBackColor, Grey(t));
    EXPECT_EQ(misc.RoadTextColor, Grey(t));
    EXPECT_EQ(misc.BorderColor, Grey(t));
  }
  EXPECT_EQ(StoredMisc(13).HomeBackColor, before13.HomeBackColor);
  // The reload fetches the plan from the files; without it the comparison could be looking at what
  // was already in memory.
  LoadTeamInto(1, 1);
  EXPECT_EQ(League.GamePlans[1].AltTextColor, plan1Alt);
}

// ---- Moving a team and trading a player ----

class TradeAndMove : public ::testing::Test {
 protected:
  // Four teams take the numbers 1 to 4, which leaves higher ones such as 7 and 75 free for the
  // refusal and the move.
  void SetUp() override { OpenLeague(4); }

  // The first roster position of slot s holding a player of team t.
  static int FirstPlayer(int s, int t) {
    // Roster positions start at 1, so 0 can mean that no such player was found.
    for (int p = 1; p <= RosterSize; ++p)
      if (League.SlotPlayerIds[s][p].TeamNumber == t) return p;
    return 0;
  }
  // Loads into slot 3 to leave the teams in slots 1 and 2 undisturbed. A place is open when its
  // number is neither the team's own nor 255: 255 marks a man who has left but whose statistics
  // are kept, so his place is still taken. The result is 0 when nothing is open.
  static int LowestOpening(int t) {
    LoadTeamInto(t, 3);
    for (int p = 1; p <= RosterSize; ++p) {
      const int owner = League.SlotPlayerIds[3][p].TeamNumber;
      if (owner != t && owner != 255) return p;
    }
    return 0;
  }
  // Team 1 in slot 1, its first player chosen and given lineup places and roles.
  int PrepareTrade(int replayGames) {
    // The edits that follow stay in slot 1 and are not saved here. A test that compares files can
    // therefore take its snapshot before or after this call.
    LoadTeamInto(1, 1);
    const int p = FirstPlayer(1, 1);
    League.CurrentPlayerIndex = p;
    // The single-team window serves several commands, and this text tells it which one to run; the
    // relocation test sets MOVETEAM instead.
    Game.WindowCallerContext = "TRADEPLAYER";
    // From here the player gets one place of each kind that a trade has to clear: kick returner,
    // punter, offensive and defensive lineup, depth chart, formation position, role flag and depth
    // rank.
    League.KickReturners[1][2] = static_cast<uint8_t>(p);
    League.Punter[1] = p;
    League.OffenseLineups[1][3][4] = static_cast<uint8_t>(p);
    League.DefenseLineups[1][2][1] = static_cast<uint8_t>(p);
    League.DepthCharts[1][p][3] = 4;
    League.SlotPlayerRatings[1][p].OffenseFormationPositions[3] = 4;
    League.SlotPlayerIds[1][p].PunterRole = 1;
    League.SlotPlayerTraits[1][p].DepthRanks[1] = 10;
    // The number of replay games decides what becomes of his old place: with 3 he stays there as
    // 255, with 0 the place is freed.
    League.SlotPlayerStats[ReplayStatSet][1][p].Games = static_cast<uint8_t>(replayGames);
    // The replay and real lines get different yards, 321 and 1234, so a mix-up of the two sets
    // cannot go unnoticed.
    League.SlotPlayerStats[ReplayStatSet][1][p].RushYards = 321;
    League.SlotPlayerStats[RealStatSet][1][p].RushYards = 1234;
    return p;
  }
};

TEST_F(TradeAndMove, ATradedPlayerLandsInTheLowestOpeningWithoutRolesAndKeepsBothLines) {
  // The opening must be found before the trade, since the trade fills it.
  const int q = LowestOpening(2);
  ASSERT_GT(q, 0);
  const int p = PrepareTrade(3);
  const std::string name = League.SlotPlayerIds[1][p].FullName;
  // Answers are used in the order of the questions: yes to the trade, no to resetting his
  // statistics, so both lines should travel with him.
  Messages().answers = {MsgAnswer::Yes, MsgAnswer::No};
  EXPECT_TRUE(OneTeamCommand(1));  // division 1, entry 1: team 2
  ASSERT_GE(Messages().log.size(), 2u);
  EXPECT_EQ(Messages().log[0].text, "Trade " + RTrim(League.SlotPlayerIds[1][p].ShortName) + " to " +
                                        RTrim(League.TeamCityNames[2]) + "?");
  EXPECT_EQ(Messages().log[1].text, "Reset " + RTrim(League.SlotPlayerIds[1][p].ShortName) + " stats with his new team?");
  // The old team: he stays for his statistics and holds no role; his roles and lineup places
  // are his former teammates' now.
  EXPECT_EQ(League.SlotPlayerIds[1][p].TeamNumber, 255);
  // The trade has to bring in the other team as well, so the current slot and team must be put
  // back to the ones the user was working with.
  EXPECT_EQ(League.CurrentTeamSlot, 1);
  EXPECT_EQ(League.CurrentTeamNumber, 1);
  // Accepts any man still on team 1 other than the traded one. The test fixes that the place is
  // filled by a valid player, not which one is picked.
  const auto teammate = [p](int holder) {
    return holder != 0 && holder != p && League.SlotPlayerIds[1][holder].TeamNumber == 1;
  };
  EXPECT_TRUE(teammate(League.KickReturners[1][2])) << int{League.KickReturners[1][2]};
  EXPECT_TRUE(teammate(League.Punter[1])) << League.Punter[1];
  EXPECT_TRUE(teammate(League.OffenseLineups[1][3][4])) << int{League.OffenseLineups[1][3][4]};
  EXPECT_TRUE(teammate(League.DefenseLineups[1][2][1])) << int{League.DefenseLineups[1][2][1]};
  EXPECT_EQ(League.DepthCharts[1][p][3], 0);
  EXPECT_EQ(League.SlotPlayerTraits[1][p].DepthRanks[1], 0);
  // The new team, as its files hold it.
  LoadTeamInto(2, 2);
  const PlayerIdentity& id = League.SlotPlayerIds[2][q];
  EXPECT_EQ(id.FullName, name);
  EXPECT_EQ(id.TeamNumber, 2);
  EXPECT_EQ(id.PunterRole, 0);
  EXPECT_EQ(League.SlotPlayerRatings[2][q].OffenseFormationPositions[3], 0);
  EXPECT_EQ(League.SlotPlayerTraits[2][q].DepthRanks[1], 0);
  EXPECT_EQ(League.SlotPlayerStats[RealStatSet][2][q].RushYards, 1234);
  EXPECT_EQ(League.SlotPlayerStats[ReplayStatSet][2][q].RushYards, 321);
  // The newcomer must not be put in a lineup of his new team by himself, so his position may
  // appear in none of the formations' places.
  for (int f = 1; f <= OffenseFormationCount; ++f)
    for (int k = 1; k <= LineupSlotCount; ++k) EXPECT_NE(League.OffenseLineups[2][f][k], q);
}

TEST_F(TradeAndMove, APlayerWithoutReplayGamesFreesHisPlaceAndAResetClearsHisReplayLine) {
  const int q = LowestOpening(2);
  const int p = PrepareTrade(0);
  Messages().answers = {MsgAnswer::Yes, MsgAnswer::Yes};
  // Takes the team number itself, whereas OneTeamCommand takes an entry of the chosen division's
  // list, where entry 1 is team 2.
  EXPECT_TRUE(TradePlayerTo(2));
  EXPECT_EQ(League.SlotPlayerIds[1][p].TeamNumber, 0);
  LoadTeamInto(2, 2);
  // The second yes clears only the replay line: 321 becomes 0 and the real 1234 yards stay.
  EXPECT_EQ(League.SlotPlayerStats[ReplayStatSet][2][q].RushYards, 0);
  EXPECT_EQ(League.SlotPlayerStats[RealStatSet][2][q].RushYards, 1234);
}

TEST_F(TradeAndMove, RefusalsAndANoLeaveEverythingUnchanged) {
  // Compared once after all the refusals, so a save made by any of them would show.
  const auto before = FolderFiles(Folders.LeagueFolder);
  const int p = PrepareTrade(1);
  // Team 7 does not exist in a league of four, team 1 is the player's own, and team 2 is valid but
  // the user declines.
  struct Case {
    int destination;
    std::vector<MsgAnswer> answers;
    std::string message;
  } cases[] = {
      {7, {}, "There isn't a team here!"},
      {1, {}, "This player is already on this team!"},
      {2, {MsgAnswer::No}, ""},
  };
  for (const Case& c : cases) {
    Messages().log.clear();
    // The first two cases queue no answer because they must be refused before a question is asked.
    // Their log then holds exactly one entry, the refusal.
    Messages().answers.assign(c.answers.begin(), c.answers.end());
    EXPECT_FALSE(TradePlayerTo(c.destination));
    if (!c.message.empty()) {
      ASSERT_EQ(Messages().log.size(), 1u);
      EXPECT_EQ(Messages().log[0].text, c.message);
      EXPECT_EQ(Messages().log[0].title, "Trade Player");
    }
    EXPECT_EQ(League.SlotPlayerIds[1][p].TeamNumber, 1);
  }
  Messages().log.clear();
  // An entry of -1 means that no line of the list is chosen.
  EXPECT_FALSE(OneTeamCommand(-1));
  EXPECT_EQ(LastMessage(), "You must select a location.");
  EXPECT_EQ(FolderFiles(Folders.LeagueFolder), before);
}

TEST_F(TradeAndMove, AFullRosterCountsItsPlayersAndTradedFreeAgents) {
  LoadTeamInto(2, 2);
  const int model = FirstPlayer(2, 2);
  LeagueState& L = League;
  for (int p = 1; p <= RosterSize; ++p) {
    if (p != model) {
      // Every place holds a whole player, as the load keeps only those.
      L.SlotPlayerIds[2][p] = L.SlotPlayerIds[2][model];
      for (int set = RealStatSet; set <= ReplayStatSet; ++set) L.SlotPlayerStats[set][2][p] = L.SlotPlayerStats[set][2][model];
      L.SlotPlayerRatings[2][p] = L.SlotPlayerRatings[2][model];
      L.SlotPlayerTraits[2][p] = L.SlotPlayerTraits[2][model];
      L.SlotPlayerUsage[2][p] = L.SlotPlayerUsage[2][model];
    }
    // Places 1 to 95 belong to team 2 and the remaining ones hold 255. Both kinds count as
    // occupied, which gives the expected 95 players + 5 traded free agents.
    L.SlotPlayerIds[2][p].TeamNumber = p <= 95 ? 2 : 255;
    // A player kept for his statistics has played for the team.
    if (p > 95) L.SlotPlayerStats[ReplayStatSet][2][p].Games = 1;
    L.RosterSlotKeptRecords[2][p] = 0;
  }
  // The full roster has to be in the files, since the trade loads the destination team from there.
  SaveTeamFrom(2, 2);
  const auto before = FolderFiles(Folders.LeagueFolder);
  PrepareTrade(1);
  // One yes is enough: the roster is found full after the trade is confirmed, so the question
  // about his statistics is not reached.
  Messages().answers = {MsgAnswer::Yes};
  EXPECT_FALSE(TradePlayerTo(2));
  const std::string text = Trim(League.SlotTeam[2].LocationName) +
                           " has no roster openings! - 95 players + 5 traded free agents with stats.";
  EXPECT_EQ(LastMessage(), text);
  EXPECT_EQ(Messages().log.back().title, text);
  EXPECT_EQ(League.CurrentTeamSlot, 1);
  EXPECT_EQ(League.CurrentTeamNumber, 1);
  EXPECT_EQ(FolderFiles(Folders.LeagueFolder), before);
}

TEST_F(TradeAndMove, ATradeWhoseNewTeamCannotBeSavedKeepsThePlayerOnHisTeamAndSaysWhy) {
  SetDiskSync(false);
  const int p = PrepareTrade(3);
  const std::string name = League.SlotPlayerIds[1][p].FullName;
  SmallDisk disk;
  ASSERT_TRUE(MountOverFolder(disk, *MapPath(Folders.LeagueFolder), DriveC() / "league-before-the-trade"))
      << "the small disk cannot be made: " << disk.problem;
  ASSERT_TRUE(disk.LeaveFree(0)) << disk.problem;
  // Taken after the mount and before the trade; the later comparison covers both teams' files and
  // whatever else lies in the league folder.
  const auto before = LeagueFolderFiles();
  Messages().log.clear();
  Messages().answers = {MsgAnswer::Yes, MsgAnswer::No};
  EXPECT_FALSE(OneTeamCommand(1));  // division 1, entry 1: team 2
  EXPECT_NE(LastMessage().find("(no space is left on the disk)"), std::string::npos) << LastMessage();
  // He is still his team's, in memory and on disk; the new team's files are as they were.
  EXPECT_EQ(League.SlotPlayerIds[1][p].TeamNumber, 1);
  EXPECT_EQ(League.CurrentTeamSlot, 1);
  EXPECT_EQ(League.CurrentTeamNumber, 1);
  EXPECT_EQ(LeagueFolderFiles(), before);
  ASSERT_TRUE(disk.LeaveFree(int64_t{16} << 20)) << disk.problem;
  LoadTeamInto(2, 2);
  // Searches every place of the new team, because a half-finished save could leave the same man on
  // two rosters.
  for (int q = 1; q <= RosterSize; ++q) EXPECT_NE(League.SlotPlayerIds[2][q].FullName, name) << q;
  SetDiskSync(true);
}

TEST_F(TradeAndMove, AMoveFreesTheOldNumberAndRenumbersItsGamesAndStrangers) {
  LoadSchedule();
  int gamesOf3 = 0;
  // The logical or is evaluated before the addition, so a game adds 1 whether team 3 is the
  // visitor or the home side.
  for (long i = 1; i <= Schedule.ScheduleGameCount; ++i)
    gamesOf3 += Schedule.ScheduleGames[i].VisitorTeam == 3 || Schedule.ScheduleGames[i].HomeTeam == 3;
  const std::string city = RTrim(League.TeamCityNames[3]);
  Game.WindowCallerContext = "MOVETEAM";
  League.CurrentTeamNumber = 3;
  ActivateOneTeam();
  EXPECT_EQ(TeamEditing.OneTeam.Caption, "Choose A New Location For " + city);
  EXPECT_EQ(TeamEditing.OneTeam.ButtonCaption, "&Relocate Team");
  // Division 9 (index 8) holds 73..84; a taken place is refused.
  ChooseOneTeamDivision(8);
  // A free place is shown as its bare number, and the first line of division index 8 is 73. Entry
  // 2 of the same list is therefore 73 + 2 = 75, the target chosen below.
  EXPECT_EQ(TeamEditing.OneTeam.LocationList.front(), " 73 ");
  ChooseOneTeamDivision(0);
  // Entry 0 of division index 0 is team 1, which exists, so the move is refused before anything
  // changes.
  EXPECT_FALSE(OneTeamCommand(0));
  EXPECT_EQ(LastMessage(), "A team already exists here!");
  ChooseOneTeamDivision(8);
  EXPECT_TRUE(OneTeamCommand(2));  // 75
  EXPECT_EQ(League.CurrentTeamNumber, 3);
  EXPECT_EQ(RTrim(League.TeamCityNames[75]), city);
  EXPECT_EQ(Trim(League.TeamCityNames[3]), "");
  // Reloading shows that the freed name was saved as well as cleared in memory.
  LoadLeague();
  EXPECT_EQ(Trim(League.TeamCityNames[3]), "");
  LoadSchedule();
  // Equal counts together with no game left for 3 show that the games were renumbered, with none
  // dropped or doubled.
  int gamesOf75 = 0, left3 = 0;
  for (long i = 1; i <= Schedule.ScheduleGameCount; ++i) {
    const ScheduleGame& g = Schedule.ScheduleGames[i];
    gamesOf75 += g.VisitorTeam == 75 || g.HomeTeam == 75;
    left3 += g.VisitorTeam == 3 || g.HomeTeam == 3;
  }
  EXPECT_EQ(gamesOf75, gamesOf3);
  EXPECT_EQ(left3, 0);
  RecordFile roster(Folders.LeagueFolder + RosterFileName(75), PlayerRecordLength);
  for (int p = 1; p <= RosterSize; ++p) {
    PlayerIdentity id;
    // The roster file keeps several kinds of record per player, so the position has to be
    // converted to the number of his identity record. Each identity must read 75 or 255; a
    // leftover 3 fails.
    roster.ReadRecord(RosterRecordNumber(RosterFormat2004, p, PlayerRecordKind::Identity), id);
    EXPECT_TRUE(id.TeamNumber == 75 || id.TeamNumber == 255) << p << ": " << int{id.TeamNumber};
  }
}

TEST_F(TradeAndMove, TheRosterWindowsTradeCommandNeedsAPlayerAndOpensTheSingleTeamWindow) {
  LoadTeamInto(1, 1);
  ClearOpenedWindowRequests();
  // Slot 0 means that no player is selected, and the command must not open the window then.
  RosterWindow.SelectedPlayerSlot = 0;
  RunRosterMenuItem("TradePlayerMENU");
  EXPECT_TRUE(OpenedWindowRequests().empty());
  const int p = FirstPlayer(1, 1);
  RosterWindow.SelectedPlayerSlot = p;
  // The window's stand-in activates as the window does when it opens.
  std::string caption, button;
  int player = 0;
  RegisterWindow("ONETEAM", {[&] {
                               player = League.CurrentPlayerIndex;
                               ActivateOneTeam();
                               caption = TeamEditing.OneTeam.Caption;
                               button = TeamEditing.OneTeam.ButtonCaption;
                             },
                             [] { return false; }});
  RunRosterMenuItem("TradePlayerMENU");
  // Done before the next ASSERT, which could leave the test early: the registered function refers
  // to local variables that would no longer exist.
  UnregisterWindow("ONETEAM");
  ASSERT_EQ(OpenedWindowRequests().size(), 1u);
  EXPECT_EQ(OpenedWindowRequests()[0], "ONETEAM");
  EXPECT_EQ(player, p);
  EXPECT_EQ(caption, "Choose a new team for " + RTrim(League.SlotPlayerIds[1][p].ShortName));
  EXPECT_EQ(button, "&Trade Player");
  ClearOpenedWindowRequests();
  Game.WindowCallerContext = "GAME";
  // The team is named only by its slot here; the command has to find out that slot 1 holds team 1
  // and make it the current team for the graphics window.
  League.CurrentTeamSlot = 1;
  RunRosterMenuItem("GraphicsMENU");
  ASSERT_EQ(OpenedWindowRequests().size(), 1u);
  EXPECT_EQ(OpenedWindowRequests()[0], "FbModifyTeamLogos");
  EXPECT_EQ(League.CurrentTeamNumber, 1);
}

// During a game the game holds both team slots: a trade, which loads the other team and saves
// both, is refused before the single-team window opens, and no file changes.
TEST_F(TradeAndMove, TheRosterWindowsTradeCommandIsRefusedDuringAGame) {
  // Warned of roster changes before: the command itself is what is looked at.
  ASSERT_TRUE(LoadLeagueRules());
  LeagueRules.RosterWarningEdition = EditionYear;
  ASSERT_TRUE(SaveLeagueRules());
  LoadTeamInto(1, 1);
  RosterWindow.SelectedPlayerSlot = FirstPlayer(1, 1);
  const auto before = FolderFiles(Folders.LeagueFolder);
  ClearOpenedWindowRequests();
  Messages().log.clear();
  Session.GameSessionActive = "Y";
  RunRosterMenuItem("TradePlayerMENU");
  // Reset before the checks, so a failing one cannot leave the session marked as a running game
  // for the tests that follow.
  Session.GameSessionActive = "N";
  EXPECT_TRUE(OpenedWindowRequests().empty());
  ASSERT_EQ(Messages().log.size(), 1u);
  EXPECT_EQ(LastMessage(), "This option is not available during a game");
  EXPECT_EQ(Messages().log.back().title, "Invalid Choice!");
  // The maps are compared inside EXPECT_TRUE because EXPECT_EQ would print the contents of every
  // file on a failure.
  EXPECT_TRUE(FolderFiles(Folders.LeagueFolder) == before) << "a file changed";
}

// ---- The organize-teams window ----

class Organize : public ::testing::Test {
 protected:
  void SetUp() override {
    OpenLeague(4);
    UseProgramFolder();
    ActivateOrganizeTeams();
  }
  // Changes the record in the file only. A slot that already holds the team keeps its old record
  // until the team is loaded again.
  static void SetRecord(int t, int w, int l, int ties) {
    TeamRecord r = StoredTeam(t, Folders.LeagueFolder);
    r.Wins = static_cast<uint8_t>(w);
    r.Losses = static_cast<uint8_t>(l);
    r.Ties = static_cast<uint8_t>(ties);
    StoreTeam(t, r, Folders.LeagueFolder);
  }
};

TEST_F(Organize, TheFirstTabFollowsTheDivisionsAndTheSecondPlainNumbers) {
  for (int t = 9; t <= 16; ++t) League.TeamCityNames[t] = "Town" + std::to_string(t);
  for (int t = 85; t <= 192; ++t) League.TeamCityNames[t] = "Far" + std::to_string(t);
  // The names above are set in memory only, so the grids have to be rebuilt from the name table
  // before they show them.
  RemakeTeamList();
  const auto& c = TeamEditing.Organize;
  // Grid numbers do not follow team numbers on this tab: grid 1 begins with team 1, while teams 9
  // to 16 fill grid 4. Sizes differ too, 8 rows here and 12 in grid 7.
  ASSERT_EQ(c.Grids[4].size(), 8u);
  EXPECT_EQ(c.Grids[4].front(), "Town9");
  EXPECT_EQ(c.Grids[4].back(), "Town16");
  EXPECT_EQ(c.Grids[1][0], RTrim(League.TeamCityNames[1]));
  EXPECT_EQ(c.Grids[7].size(), 12u);
  EXPECT_TRUE(c.DivisionBoxVisible[9]);
  EXPECT_FALSE(c.DivisionBoxVisible[10]);
  ChooseOrganizeTab(1);
  std::vector<std::string> shown;
  for (int g = 1; g <= 9; ++g) {
    ASSERT_EQ(c.Grids[g].size(), 12u);
    shown.insert(shown.end(), c.Grids[g].begin(), c.Grids[g].end());
  }
  ASSERT_EQ(shown.size(), 108u);
  // Nine grids of 12 rows make 108 teams, and here the numbers do run on from grid to grid: k = 0
  // is Far85 and k = 107 is Far192.
  for (int k = 0; k < 108; ++k) EXPECT_EQ(shown[static_cast<std::size_t>(k)], "Far" + std::to_string(85 + k));
  EXPECT_TRUE(c.DivisionBoxVisible[18]);
  EXPECT_FALSE(c.DivisionBoxVisible[1]);
}

TEST_F(Organize, AnEmptyCellSelectsItsNumberAndATabSwitchClearsTheSelection) {
  // Rows count from 0, so row 6 of grid 1 is team 7. An empty cell still sets the current number,
  // and the commands below must look for a team there themselves.
  ClickOrganizeCell(1, 6);  // team 7, free
  EXPECT_EQ(League.CurrentTeamNumber, 7);
  EXPECT_FALSE(TeamEditing.Organize.PanelVisible);
  OrganizeModifyTeam();
  EXPECT_EQ(LastMessage(), "No Team Exists Here!");
  OrganizeEraseTeam();
  EXPECT_EQ(LastMessage(), "There is not a team here");
  OrganizeMoveTeam();
  EXPECT_EQ(LastMessage(), "There is not a team here!");
  ClickOrganizeCell(1, 1);
  EXPECT_TRUE(TeamEditing.Organize.PanelVisible);
  // Choosing the tab that is already shown clears the selection too, so the next message asks for
  // a team instead of saying that none exists.
  ChooseOrganizeTab(0);
  OrganizeModifyTeam();
  EXPECT_EQ(LastMessage(), "You must select a team to modify.");
  EXPECT_EQ(Messages().log.back().title, "Invalid choice!");
  OrganizeViewRoster();
  EXPECT_EQ(LastMessage(), "You must select a team.");
}

TEST_F(Organize, ThePanelShowsTheRecordAndTheLogoOnlyWhenUsable) {
  Folders.TeamLogoFolder = "C:\\logos\\";
  ASSERT_TRUE(MakeFolder("C:\\logos"));
  // The contents are filler; what varies is the size and the extension. Of these files only the
  // 60-byte .jpeg is shown, not the 40-byte .jpg or the 60-byte .gif.
  ASSERT_TRUE(WriteFileBytes("C:\\logos\\Default.jpg", std::string(40, 'x')));
  ASSERT_TRUE(WriteFileBytes("C:\\logos\\Big.jpeg", std::string(60, 'x')));
  ASSERT_TRUE(WriteFileBytes("C:\\logos\\a.gif", std::string(60, 'x')));
  struct Case {
    int w, l, t;
    const char* record;
    const char* logo;
    bool shown;
  } cases[] = {
      {0, 0, 0, "", "Default.jpg", false},
      {8, 7, 0, "8-7", "Big.jpeg", true},
      {8, 7, 1, "8-7-1", "a.gif", false},
      {1, 0, 0, "1-0", "Missing.jpg", false},
  };
  for (const Case& c : cases) {
    // The record goes to the file before the team is loaded. In the other order SaveTeamFrom would
    // write the slot's older wins and losses over it.
    SetRecord(2, c.w, c.l, c.t);
    LoadTeamInto(2, 1);
    League.TeamMiscRecords[2].LogoImageFile = c.logo;
    SaveTeamFrom(2, 1);
    ClickOrganizeCell(1, 1);
    EXPECT_TRUE(TeamEditing.Organize.PanelVisible);
    // Without a game the caption is empty, and ties appear only when there are some: 8, 7, 0 gives
    // 8-7 and 8, 7, 1 gives 8-7-1.
    EXPECT_EQ(TeamEditing.Organize.RecordCaption, c.record) << c.logo;
    EXPECT_EQ(!TeamEditing.Organize.LogoPicture.empty(), c.shown) << c.logo;
  }
  EXPECT_FALSE(FileExists("C:\\logos\\Missing.jpg"));
}

TEST_F(Organize, EraseAsksTwiceAndAPlayedTeamIsNeitherErasedNorMoved) {
  ClickOrganizeCell(1, 2);  // team 3
  const std::string city = RTrim(League.TeamCityNames[3]);
  // Covers a no at the first question and a no at the second; either one must leave the team in
  // place.
  for (auto answers : {std::vector<MsgAnswer>{MsgAnswer::No}, std::vector<MsgAnswer>{MsgAnswer::Yes, MsgAnswer::No}}) {
    Messages().answers.assign(answers.begin(), answers.end());
    OrganizeEraseTeam();
    EXPECT_EQ(RTrim(League.TeamCityNames[3]), city);
  }
  Messages().log.clear();
  Messages().answers = {MsgAnswer::Yes, MsgAnswer::Yes};
  OrganizeEraseTeam();
  ASSERT_EQ(Messages().log.size(), 2u);
  EXPECT_EQ(Messages().log[0].text, "Erase " + city + "?");
  EXPECT_EQ(Messages().log[1].text, "Are you sure...erase " + city + "?");
  EXPECT_EQ(Messages().log[1].title, "Erase Team");
  EXPECT_TRUE(TeamNumberFree(3));
  // Erasing leaves no bytes in the team's roster file, so a team created later under this number
  // cannot inherit players.
  EXPECT_EQ(FileLength(Folders.LeagueFolder + "FB3.3"), 0);

  SetRecord(4, 1, 0, 0);
  // The click follows the stored win, because the click loads the team and the refusals depend on
  // its record. One game is enough to block both erasing and moving.
  ClickOrganizeCell(1, 3);
  const std::string location = Trim(League.SlotTeam[1].LocationName);
  OrganizeEraseTeam();
  EXPECT_EQ(LastMessage(), location + " has already played games and may not be deleted!");
  OrganizeMoveTeam();
  EXPECT_EQ(LastMessage(), location + " has already played games and may not be moved!");
  EXPECT_FALSE(TeamNumberFree(4));
}

TEST_F(Organize, ExitStoresTheDivisionAndLeagueNames) {
  ChangeOrganizeDivision(2, "  Northern Lights  ");
  ChangeOrganizeLeagueName(" My League ");
  OrganizeExit();
  // The division names and the league name are stored separately, so both LoadLeague and
  // LoadLeagueRules are needed to read them back.
  LoadLeague();
  EXPECT_EQ(Trim(LeagueTables.DivisionNames[2]), "Northern Lights");
  LoadLeagueRules();
  EXPECT_EQ(Trim(LeagueRules.LeagueName), "My League");
}

// On a disk with no room the names are not saved: the division file, the rules and the location
// names keep every byte and one message says why; with room the same exit saves them.
TEST_F(Organize, ExitOnAFullDiskKeepsEveryNameAsItWasAndSaysWhy) {
  SetDiskSync(false);
  SmallDisk disk;
  ASSERT_TRUE(MountOverFolder(disk, *MapPath(Folders.LeagueFolder), DriveC() / "league-before-the-exit"))
      << "the small disk cannot be made: " << disk.problem;
  ASSERT_TRUE(disk.LeaveFree(0)) << disk.problem;
  const auto before = LeagueFolderFiles();
  ChangeOrganizeDivision(2, "Northern Lights");
  ChangeOrganizeLeagueName("My League");
  Messages().log.clear();
  OrganizeExit();
  ASSERT_EQ(Messages().log.size(), 1u) << LastMessage();
  EXPECT_NE(LastMessage().find("(no space is left on the disk)"), std::string::npos) << LastMessage();
  EXPECT_NE(LastMessage().find("The league's and the divisions' names have not been saved: the league is as it was."),
            std::string::npos)
      << LastMessage();
  EXPECT_EQ(LeagueFolderFiles(), before);

  ASSERT_TRUE(disk.LeaveFree(int64_t{16} << 20)) << disk.problem;
  Messages().log.clear();
  // The names are not typed in again: the failed save must have kept the edits in memory so that a
  // second exit can store them.
  OrganizeExit();
  EXPECT_TRUE(Messages().log.empty()) << LastMessage();
  LoadLeague();
  EXPECT_EQ(Trim(LeagueTables.DivisionNames[2]), "Northern Lights");
  LoadLeagueRules();
  EXPECT_EQ(Trim(LeagueRules.LeagueName), "My League");
  SetDiskSync(true);
}

// ---- The stadium editor ----

class StadiumEditor : public ::testing::Test {
 protected:
  void SetUp() override {
    UseProgramFolder();
    Stadiums.ParkCount = 4;
    // The first entry is a filler, so stadium i takes names[i - 1]. The numbers run against the
    // alphabet, which keeps a list in number order from passing as a sorted one; number 1 is the
    // neutral park.
    const char* names[] = {"", "Zebra Field", "Alpha Dome", "Middle Park"};
    for (int i = 2; i <= 4; ++i) {
      Stadiums.Parks[i] = ParkRecord{};
      Stadiums.Parks[i].ParkName = names[i - 1];
      Stadiums.Parks[i].ParkCity = "Town" + std::to_string(i);
      Stadiums.Parks[i].Surface = 2;
    }
    // Saving and loading again makes the editor start from what the file holds.
    ASSERT_TRUE(SaveParksFile());
    LoadParksFile();
    ActivateParkEditor();
  }
};

// Entries are a stadium's name followed by its city. A missing entry gives -1, which is below any
// real position and so fails the order checks.
int ListPosition(const std::string& entry) {
  const auto& list = TeamEditing.Parks.ParkList;
  const auto it = std::find(list.begin(), list.end(), entry);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

TEST_F(StadiumEditor, TheListBeginsWithTheNeutralParkThenEveryStadiumByName) {
  const auto& c = TeamEditing.Parks;
  // The list is one longer than the table because the neutral park stands at its head and again at
  // its alphabetical place.
  ASSERT_EQ(c.ParkList.size(), static_cast<std::size_t>(Stadiums.ParkCount) + 1);
  EXPECT_EQ(c.ParkList[0], "Neutral Park Anycity");
  EXPECT_EQ(c.ListOrder[0], 1);
  // Begins at 2 so that the neutral park at the head is left out of the comparison. Names are
  // compared as padded 25-character fields.
  for (std::size_t k = 2; k < c.ListOrder.size(); ++k)
    EXPECT_LE(PadField(Stadiums.Parks[c.ListOrder[k - 1]].ParkName, 25), PadField(Stadiums.Parks[c.ListOrder[k]].ParkName, 25));
  const int alpha = ListPosition("Alpha Dome Town3");
  const int middle = ListPosition("Middle Park Town4");
  // The search skips entry 0, or it would find the neutral park at the head instead of its sorted
  // place between Middle Park and Zebra Field.
  const int neutral = static_cast<int>(std::find(c.ListOrder.begin() + 1, c.ListOrder.end(), 1) - c.ListOrder.begin());
  const int zebra = ListPosition("Zebra Field Town2");
  EXPECT_GT(alpha, 0);
  EXPECT_LT(alpha, middle);
  EXPECT_LT(middle, neutral);
  EXPECT_LT(neutral, zebra);
}

TEST_F(StadiumEditor, EditsOfTheNeutralParkRevertAndOthersLast) {
  LeaveStadiumText("Renamed Neutral");
  ChooseParkSurface(0);
  SaveParks();
  EXPECT_EQ(RTrim(Stadiums.Parks[1].ParkName), "Neutral Park");
  ActivateParkEditor();
  ClickPark(ListPosition("Alpha Dome Town3"));
  EXPECT_EQ(TeamEditing.Parks.CurrentPark, 3);
  // Leading blanks are dropped and the rest is cut to 25 characters, which ends the stored name in
  // the middle of Much Too, after the T.
  LeaveStadiumText("  A New Name That Is Much Too Long For The Field ");
  // Month index 6 reaches TempJanuary, and level index 1 below reaches Wind.
  ChangeParkMonth(6, 11);
  ChangeParkLevel(1, 5);
  LeaveParkLevel(1);
  ClickPark(ListPosition("Middle Park Town4"));  // the wind stays with the first stadium
  SaveParks();
  EXPECT_EQ(Stadiums.Parks[3].ParkName, "A New Name That Is Much T");
  EXPECT_EQ(Stadiums.Parks[3].TempJanuary, 11);
  EXPECT_EQ(Stadiums.Parks[3].Wind, 5);
  EXPECT_NE(Stadiums.Parks[4].Wind, 5);
}

// A new stadium saved by the editor's Save on a disk that fills at each of the save's writes in
// turn: the stadium file holds it whole and nothing is said; or the file is as it was and one
// message says which file and why.
TEST_F(StadiumEditor, SaveOnADiskFilledAtAnyWriteKeepsTheStadiumFileWholeOrAsItWasAndSaysWhy) {
  SetDiskSync(false);
  const std::filesystem::path program = *MapPath(Folders.ProgramFolder);
  const std::filesystem::path pristine = DriveC() / "program-before-the-stadiums";
  SmallDisk disk;
  ASSERT_TRUE(MountOverFolder(disk, program, pristine)) << "the small disk cannot be made: " << disk.problem;
  // Reads the file on the host directly, so the program's own file functions have no part in
  // judging the result.
  const auto parksFile = [&] { return ReadWholeHostFile(program / ParksFileName); };
  // Restores files, room and editor to one starting point before a save. For a file of 5000 bytes
  // the limit is (1 + 1) * 4096 = 8192, and stadiums are added until their records pass it, so the
  // save cannot fit into a block the file already owns.
  const auto open = [&] {
    ASSERT_TRUE(PutFilesBack(disk, pristine, int64_t{16} << 20)) << disk.problem;
    UseProgramFolder();
    LoadParksFile();
    ActivateParkEditor();
    // New stadiums up to past the file's last block: the save needs room on the disk.
    const int64_t blockEnd = (FileLength(ParksFileName) / 4096 + 1) * 4096;
    while (int64_t{Stadiums.ParkCount} * ParkRecord::RecordLength <= blockEnd) ASSERT_TRUE(AddPark());
    LeaveStadiumText("Harbor Park");
  };
  // An ASSERT inside the lambda leaves only the lambda; this wrapper is what stops the test when
  // the preparation fails.
  ASSERT_NO_FATAL_FAILURE(open());
  const std::string before = parksFile();
  ASSERT_FALSE(before.empty());

  // The save runs in a child process, so it changes the disk but not this process's memory. With
  // enough room it gives the reference bytes for a complete save.
  const ChildTold whole = RunInChildTelling([] { SaveParks(); });
  ASSERT_TRUE(whole.finished);
  ASSERT_EQ(whole.messages, 0) << whole.told;
  const std::string after = parksFile();
  ASSERT_GT(after.size(), before.size()) << "the new stadium was not saved";

  // Prepared again so that the writes counted here belong to the same save that is interrupted
  // below.
  ASSERT_NO_FATAL_FAILURE(open());
  const int64_t writes = CountWritesInChild([] { SaveParks(); });
  ASSERT_GE(writes, 1);
  // Counts the rounds in which the save failed and said so. Without it the loop could pass
  // although the disk was full in no round.
  int stopped = 0;
  for (const int64_t n : FillPoints(writes)) {
    const std::string when = "full from write " + std::to_string(n) + " of " + std::to_string(writes);
    ASSERT_NO_FATAL_FAILURE(open());
    const ChildTold o = RunInChildTelling([&] {
      FillAtWrite(disk, n);
      SaveParks();
    });
    ASSERT_TRUE(o.finished) << when;
    const std::string left = parksFile();
    // Only two outcomes are allowed: silence with the complete new file, or one message with the
    // old file. A mixture fails in either branch.
    if (o.messages == 0) {
      EXPECT_TRUE(left == after) << when << ": the stadium file is not as saved, and the user was not told";
    } else {
      ++stopped;
      EXPECT_EQ(o.messages, 1) << when << ":\n" << o.told;
      EXPECT_NE(o.told.find(std::string(ParksFileName) + " could not be written (no space is left on the disk)"),
                std::string::npos)
          << when << ": not said which file and why\n" << o.told;
      EXPECT_NE(o.told.find("the file is as it was"), std::string::npos) << when << ":\n" << o.told;
      EXPECT_TRUE(left == before) << when << ": the stadium file is not as it was";
    }
    if (::testing::Test::HasFailure()) break;
  }
  EXPECT_GE(stopped, 1);
  SetDiskSync(true);
}

TEST_F(StadiumEditor, AddThenCancelRestoresTheFileAndAFullTableRefuses) {
  const int count = Stadiums.ParkCount;
  ASSERT_TRUE(AddPark());
  EXPECT_EQ(Stadiums.ParkCount, count + 1);
  EXPECT_EQ(TeamEditing.Parks.CurrentPark, count + 1);
  EXPECT_EQ(TeamEditing.Parks.StadiumText, "Noname");
  EXPECT_EQ(TeamEditing.Parks.Months[1], 82);
  // Cancelling must bring the count back to its earlier value, and the next addition then takes
  // the same number again.
  CancelParks();
  EXPECT_EQ(Stadiums.ParkCount, count);

  ASSERT_TRUE(AddPark());
  LeaveStadiumText("Brand New");
  SaveParks();
  EXPECT_EQ(Stadiums.ParkCount, count + 1);
  EXPECT_EQ(RTrim(Stadiums.Parks[count + 1].ParkName), "Brand New");

  // Setting the count directly avoids filling the table: one addition reaches MaxParks, and the
  // next must be refused without raising the count.
  Stadiums.ParkCount = MaxParks - 1;
  EXPECT_TRUE(AddPark());
  EXPECT_EQ(Stadiums.ParkCount, MaxParks);
  Messages().log.clear();
  EXPECT_FALSE(AddPark());
  EXPECT_EQ(Stadiums.ParkCount, MaxParks);
  EXPECT_EQ(LastMessage(), ParkTableFullMessage);
}

// ---- The team graphics window ----

class Graphics : public ::testing::Test {
 protected:
  void SetUp() override {
    OpenLeague(4);
    UseProgramFolder();
    const char* folders[] = {"C:\\logos", "C:\\photos", "C:\\uniforms", "C:\\sounds", "C:\\stadiums"};
    for (const char* f : folders) ASSERT_TRUE(MakeFolder(f));
    Folders.TeamLogoFolder = "C:\\logos\\";
    Folders.PlayerPhotoFolder = "C:\\photos\\";
    Folders.UniformFolder = "C:\\uniforms\\";
    Folders.SoundFolder = "C:\\sounds\\";
    Folders.StadiumFolder = "C:\\stadiums\\";
    // The files are filler of 60 bytes with mixed types and capitals, so the lists have something
    // to leave out, such as Note.txt among the logos and Cover.jpg among the sounds.
    for (const char* f : {"C:\\logos\\Team.jpeg", "C:\\logos\\Big.JPG", "C:\\logos\\Old.wmf", "C:\\logos\\Note.txt",
                          "C:\\stadiums\\Dry.jpg", "C:\\stadiums\\Rain.bmp", "C:\\sounds\\Fight.wav",
                          "C:\\sounds\\Cheer.WAV", "C:\\sounds\\Cover.jpg"})
      ASSERT_TRUE(WriteFileBytes(f, std::string(60, 'x')));
    ASSERT_TRUE(WriteFileBytes("C:\\logos\\Tiny.jpg", std::string(10, 'x')));
    Game.WindowCallerContext = "MODIFY-ALL";
    // Opening the window for all teams with no current team makes it choose the first one in its
    // list itself.
    League.CurrentTeamNumber = 0;
    ActivateTeamGraphics();
  }
  // A missing name gives -1, the same value that HighlightGraphicsFile takes for no highlighted
  // file.
  static int EntryOf(GraphicsList list, const std::string& name) {
    const auto& entries = TeamEditing.Graphics.Lists[static_cast<int>(list)];
    const auto it = std::find(entries.begin(), entries.end(), name);
    return it == entries.end() ? -1 : static_cast<int>(it - entries.begin());
  }
  static const std::string& Picture(GraphicsList list) { return TeamEditing.Graphics.Pictures[static_cast<int>(list)]; }
};

TEST_F(Graphics, TheListsShowTheirFilesAndTheFirstTeamIsShown) {
  const auto& c = TeamEditing.Graphics;
  EXPECT_EQ(c.Lists[static_cast<int>(GraphicsList::Logo)],
            (std::vector<std::string>{"Big.JPG", "Old.wmf", "Tiny.jpg"}));
  // The extension is recognised whatever its case, so Cheer.WAV is listed.
  EXPECT_EQ(c.Lists[static_cast<int>(GraphicsList::Song)], (std::vector<std::string>{"Cheer.WAV", "Fight.wav"}));
  EXPECT_EQ(c.Lists[static_cast<int>(GraphicsList::VerticalSnow)], (std::vector<std::string>{"Dry.jpg", "Rain.bmp"}));
  EXPECT_TRUE(c.TeamListEnabled);
  ASSERT_FALSE(c.TeamListNumbers.empty());
  EXPECT_EQ(League.CurrentTeamNumber, c.TeamListNumbers.front());
  EXPECT_EQ(c.TeamListIndex, 0);
}

TEST_F(Graphics, ASongIsStoredWithoutItsExtension) {
  HighlightGraphicsFile(GraphicsList::Song, EntryOf(GraphicsList::Song, "Fight.wav"));
  AssignSong();
  const int t = League.CurrentTeamNumber;
  EXPECT_EQ(Trim(League.TeamMiscRecords[t].SongFile), "Fight");
  EXPECT_EQ(TeamEditing.Graphics.FightSong, "Fight");
  // Displaying the team again looks up the file that belongs to the stored name, so the window
  // shows Fight.wav although the record still says Fight.
  DisplayGraphicsTeam();
  EXPECT_EQ(TeamEditing.Graphics.FightSong, "Fight.wav");
  ASSERT_NE(HeadlessSound(), nullptr);
  // The headless sound device notes calls instead of playing them; emptying its list leaves just
  // the call made by PlayTeamSong.
  HeadlessSound()->calls.clear();
  PlayTeamSong();
  ASSERT_EQ(HeadlessSound()->calls.size(), 1u);
  EXPECT_EQ(HeadlessSound()->calls[0].what, "wave");
  EXPECT_TRUE(EndsWith(HeadlessSound()->calls[0].path, "Fight.wav"));
}

TEST_F(Graphics, LogoPreviewAndStoredLogoFollowTheirOwnRules) {
  const int t = League.CurrentTeamNumber;
  // The 10-byte Tiny.jpg is too small for a preview but is shown once stored, so the size rule
  // applies only to the preview. Old.wmf can be listed and stored, yet it is drawn in neither
  // case.
  struct Case {
    const char* file;
    bool previewed;
    bool shownStored;
  } cases[] = {
      {"Big.JPG", true, true}, {"Tiny.jpg", false, true}, {"Old.wmf", false, false},
  };
  for (const Case& c : cases) {
    HighlightGraphicsFile(GraphicsList::Logo, EntryOf(GraphicsList::Logo, c.file));
    EXPECT_EQ(!Picture(GraphicsList::Logo).empty(), c.previewed) << c.file;
    AssignLogo();
    EXPECT_EQ(Trim(StoredMisc(t).LogoImageFile), c.file);
    // The picture from the highlight may still be up, so the team is displayed again to apply the
    // rule for stored logos.
    DisplayGraphicsTeam();
    EXPECT_EQ(TeamEditing.Graphics.LogoName, c.file);
    EXPECT_EQ(!Picture(GraphicsList::Logo).empty(), c.shownStored) << c.file;
  }
  // A ".jpeg" is not listed (nor previewed) but shows as the stored logo.
  EXPECT_EQ(EntryOf(GraphicsList::Logo, "Team.jpeg"), -1);
  League.TeamMiscRecords[t].LogoImageFile = "Team.jpeg";
  DisplayGraphicsTeam();
  EXPECT_FALSE(Picture(GraphicsList::Logo).empty());
  // A logo that is not there is shown as nothing and not created.
  League.TeamMiscRecords[t].LogoImageFile = "Ghost.jpg";
  DisplayGraphicsTeam();
  EXPECT_TRUE(Picture(GraphicsList::Logo).empty());
  EXPECT_FALSE(FileExists("C:\\logos\\Ghost.jpg"));
  DeleteLogo();
  EXPECT_EQ(Trim(StoredMisc(t).LogoImageFile), "");
  Messages().log.clear();
  HighlightGraphicsFile(GraphicsList::Logo, -1);
  AssignLogo();
  EXPECT_EQ(LastMessage(), "You must highlight a logo!");
}

TEST_F(Graphics, TheDryFieldIsRemovedAtOnceAndTheOthersAtTheNextSave) {
  const int t = League.CurrentTeamNumber;
  for (int i = 1; i <= 3; ++i) {
    // Field i belongs to the i-th list counted from HorizontalDry, which needs those values to be
    // consecutive. The entry can be looked up in the first list because the field lists show the
    // same folder.
    HighlightGraphicsFile(static_cast<GraphicsList>(static_cast<int>(GraphicsList::HorizontalDry) + i - 1),
                          EntryOf(GraphicsList::HorizontalDry, "Dry.jpg"));
    AssignField(i);
  }
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(Trim(StoredMisc(t).FieldImageFiles[i]), "Dry.jpg");
  RemoveField(2);
  RemoveField(1);
  EXPECT_EQ(Trim(StoredMisc(t).FieldImageFiles[1]), "");
  // Only field 1 is saved by its own removal. Field 3 is cleared in memory, so its record still
  // says Dry.jpg until GraphicsOk saves the team.
  RemoveField(3);
  EXPECT_EQ(Trim(StoredMisc(t).FieldImageFiles[3]), "Dry.jpg");
  GraphicsOk();
  EXPECT_EQ(Trim(StoredMisc(t).FieldImageFiles[2]), "");
  EXPECT_EQ(Trim(StoredMisc(t).FieldImageFiles[3]), "");
  Messages().log.clear();
  HighlightGraphicsFile(GraphicsList::VerticalDry, -1);
  AssignField(4);
  EXPECT_EQ(LastMessage(), "You must highlight a field image!");
}

TEST(MediaPictures, NamesWithFolderPartsAndMetafilesAreNoFiles) {
  ASSERT_TRUE(MakeFolder("C:\\pics"));
  ASSERT_TRUE(WriteFileBytes("C:\\pics\\ok.jpg", std::string(60, 'x')));
  ASSERT_TRUE(WriteFileBytes("C:\\pics\\meta.wmf", std::string(60, 'x')));
  EXPECT_FALSE(MediaPicturePath(" ok.jpg ", "C:\\pics", {}, 1, 1).empty());
  // These must be refused by name alone: ..\pics\ok.jpg would lead to a file that does exist. A
  // blank name and a metafile are refused as well.
  for (const char* bad : {"..\\pics\\ok.jpg", "C:ok.jpg", "sub/ok.jpg", "", "   ", "meta.wmf"})
    EXPECT_TRUE(MediaPicturePath(bad, "C:\\pics", {}, 1, 1).empty()) << bad;
  // The last number is the smallest size accepted: the 60-byte file passes with 1 and fails with
  // 61.
  EXPECT_TRUE(MediaPicturePath("ok.jpg", "C:\\pics", {}, 1, 61).empty());
}

// ---- Colour import ----

TEST(ColorImport, MatchingTeamsTakeTheSourcesPresentationAndTheSourceStaysAsItWas) {
  ASSERT_TRUE(WriteDemoLeague(SourceLeague, 4));
  OpenLeague(4);
  const std::string name1 = Trim(League.TeamCityNames[1]);
  // Two source teams carry team 1's name: the higher number wins, whatever the case.
  TeamRecord s2 = StoredTeam(2, SourceLeague);
  s2.LocationName = name1;
  s2.Nickname = "Lower";
  StoreTeam(2, s2, SourceLeague);
  TeamRecord s3 = StoredTeam(3, SourceLeague);
  // Lower case and a closing blank must still match, so team 3 competes with team 2's exact
  // spelling and wins by its higher number.
  s3.LocationName = LCase(name1) + " ";
  s3.Nickname = "Sharks";
  s3.Abbreviation = "SHK";
  s3.HomePark = 42;
  StoreTeam(3, s3, SourceLeague);
  {
    // The inner block closes this file object before the import opens the same file.
    RecordFile misc(std::string(SourceLeague) + TeamMiscFileName, TeamMisc::RecordLength);
    TeamMisc m;
    misc.ReadRecord(3, m);
    m.HomeBackColor = 0x123456;
    // An empty logo is copied like any other value, so the open league's logo must end up empty
    // and not keep its old name.
    m.LogoImageFile = "";
    ASSERT_TRUE(misc.WriteRecord(3, m) && misc.Flush());
  }
  LoadTeamInto(1, 1);
  // The font and the alternative text colour belong to the game plan, which the import must leave
  // alone; they are noted here from team 1's files.
  const std::string font = League.GamePlans[1].TeamFontName;
  const int32_t altText = League.GamePlans[1].AltTextColor;
  const auto sourceBefore = FolderFiles(SourceLeague);

  // Other teams of the two leagues may match by name too, so at least one match is required and
  // not an exact number.
  EXPECT_GE(ImportTeamColorsFrom(SourceLeague), 1);
  EXPECT_EQ(FolderFiles(SourceLeague), sourceBefore);
  const TeamRecord now = StoredTeam(1, Folders.LeagueFolder);
  EXPECT_EQ(Trim(now.Nickname), "Sharks");
  EXPECT_EQ(Trim(now.Abbreviation), "SHK");
  EXPECT_EQ(now.HomePark, 42);
  EXPECT_EQ(StoredMisc(1).HomeBackColor, 0x123456);
  EXPECT_EQ(Trim(StoredMisc(1).LogoImageFile), "");
  LoadTeamInto(1, 1);
  EXPECT_EQ(League.GamePlans[1].TeamFontName, font);
  EXPECT_EQ(League.GamePlans[1].AltTextColor, altText);
}

// ---- The team-data check ----

class TeamDataCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    // The check compares the teams in slots 1 and 2 with the files of a folder. Freshly loaded
    // slots therefore agree with the league's own folder until a test changes one.
    OpenLeague(4);
    LoadTeamInto(1, 1);
    LoadTeamInto(2, 2);
  }
};

TEST_F(TeamDataCheck, TheLeagueItselfMatchesAndTheFirstDifferenceIsReported) {
  ActivateTeamDataCheck();
  EXPECT_EQ(TeamEditing.VerifyCaption, "Choose a folder to verify ratings and real life statistics for " +
                                           Trim(League.SlotTeam[1].LocationName) + " and " +
                                           Trim(League.SlotTeam[2].LocationName) + ".");
  EXPECT_EQ(FirstTeamDataDifference(Folders.LeagueFolder), "");
  VerifyTeamDataCommand(Folders.LeagueFolder);
  EXPECT_EQ(Messages().log.back().title, "Teams match.");

  const std::string loc1 = Trim(League.SlotTeam[1].LocationName);
  const std::string loc2 = Trim(League.SlotTeam[2].LocationName);
  int p = 1;
  while (League.SlotPlayerIds[2][p].TeamNumber != 2) ++p;
  // Flipping the lowest bit is sure to change the rating, and doing the same again restores it
  // exactly.
  League.SlotPlayerRatings[2][p].RunBlocking ^= 1;
  const std::string who = Trim(League.SlotPlayerIds[2][p].ShortName) + " (" + loc2 + ")";
  EXPECT_EQ(FirstTeamDataDifference(Folders.LeagueFolder), who + " RATINGS don't match the current game files!");
  // The visiting team is checked first, team ratings before players.
  League.SlotTeam[1].PenaltyFrequency ^= 1;
  // Both differences exist at this point, the rating in slot 2 and the penalty in slot 1, but only
  // the first one found is reported.
  VerifyTeamDataCommand(Folders.LeagueFolder);
  EXPECT_EQ(LastMessage(), loc1 + " penalty rating doesn't match!");
  EXPECT_EQ(Messages().log.back().title, "Teams DO NOT match!");
  // Both earlier changes are undone, so the altered rushing yards are the only difference left to
  // find.
  League.SlotTeam[1].PenaltyFrequency ^= 1;
  League.SlotPlayerRatings[2][p].RunBlocking ^= 1;
  League.SlotPlayerStats[RealStatSet][2][p].RushYards += 1;
  EXPECT_EQ(FirstTeamDataDifference(Folders.LeagueFolder),
            who + " REAL LIFE STATISTICS don't match the current game files!");
}

TEST_F(TeamDataCheck, LateRosterPlacesAndMissingPlayersAreReported) {
  int p = 1;
  while (League.SlotPlayerIds[2][p].TeamNumber != 2) ++p;
  // A player at roster place 80, saved, then changed in memory.
  auto copyTo = [&](int q, const std::string& name) {
    // Copies a whole player so that only the name differs. The short name is the first six
    // characters, which is why the messages say Eighty and Newcom.
    League.SlotPlayerIds[2][q] = League.SlotPlayerIds[2][p];
    League.SlotPlayerIds[2][q].FullName = name;
    League.SlotPlayerIds[2][q].ShortName = name.substr(0, 6);
    League.SlotPlayerRatings[2][q] = League.SlotPlayerRatings[2][p];
    League.SlotPlayerStats[RealStatSet][2][q] = League.SlotPlayerStats[RealStatSet][2][p];
    League.RosterSlotKeptRecords[2][q] = 0;
  };
  copyTo(80, "Eighty,Player");
  // Saving and loading again makes memory and files agree on place 80, so the changes below are
  // the only differences.
  SaveTeamFrom(2, 2);
  LoadTeamInto(2, 2);
  ASSERT_EQ(Trim(League.SlotPlayerIds[2][80].FullName), "Eighty,Player");
  EXPECT_EQ(FirstTeamDataDifference(Folders.LeagueFolder), "");
  League.SlotPlayerStats[RealStatSet][2][80].PuntYards += 5;
  const std::string loc2 = Trim(League.SlotTeam[2].LocationName);
  EXPECT_EQ(FirstTeamDataDifference(Folders.LeagueFolder),
            "Eighty (" + loc2 + ") REAL LIFE STATISTICS don't match the current game files!");
  League.SlotPlayerStats[RealStatSet][2][80].PuntYards -= 5;
  // Players are compared place by place: a different name at place 80 is reported as such and not
  // as a missing man. The message uses the short name, which is unchanged.
  League.SlotPlayerIds[2][80].FullName = "Renamed,Player";
  EXPECT_EQ(FirstTeamDataDifference(Folders.LeagueFolder), "Eighty (" + loc2 + ") has another name in the files!");
  League.SlotPlayerIds[2][80].FullName = "Eighty,Player";
  // This player is placed in memory and not saved, so the files have nobody at place 81.
  copyTo(81, "Newcomer,Player");
  EXPECT_EQ(FirstTeamDataDifference(Folders.LeagueFolder), "Newcom (" + loc2 + ") is missing from the files!");
}

}  // namespace
}  // namespace gv::test
