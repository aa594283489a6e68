/*
 * Runs the two projection tools from start to finish and checks their position table and roster
 * text reader alone. A projection blends a player's three preceding seasons, found by name, with
 * weights that follow from the expected totals: 0.15, 0.33 and 0.52, oldest first, each running
 * total rounded to a whole number. The professional tool takes its roster from a text file and
 * makes up players the seasons do not know; the college tool keeps the players already in the
 * target league. League data goes through one global, Folders.LeagueFolder: the tests point it at
 * a season before they load or save its teams, and both tools leave it on the target.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datatools/DataTools.h"
#include "datatools/DataToolsWindow.h"
#include "datatools/ProjectionFiles.h"
#include "datatools/SeasonTools.h"
#include "league/DataTree.h"
#include "league/Edition.h"
#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/TeamFiles.h"
#include "platform/Paths.h"
#include "platform/Texts.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// One source-season player of team 1's roster slot p.
struct SourcePlayer {
  int Slot;
  std::string Name;
  std::string Offense, Defense;
  int Games = 16;
  int Rushes = 0, Receptions = 0, RunDefense = 0;
};

class ProjectionTools : public ::testing::Test {
 protected:
  const int P = EditionYear;
  std::string Target;

  void SetUp() override {
    Target = ProProjectionFolder(P);
    test::CopyFixtureLeague({SeasonFolderOfYear(P - 3), SeasonFolderOfYear(P - 2), SeasonFolderOfYear(P - 1), Target});
    LoadDataToolsWindow();
    test::Messages().log.clear();
  }

  // Team 1 of season `year` given these players in its first roster slots.
  void SetSeason(int year, const std::vector<SourcePlayer>& players) {
    // Loading and saving follow this folder, so the changes land in that season alone. It stays
    // there after the call.
    Folders.LeagueFolder = SeasonFolderOfYear(year);
    LoadLeague();
    test::LoadTeamInto(1, 1);
    for (const SourcePlayer& s : players) {
      PlayerIdentity& id = League.SlotPlayerIds[1][s.Slot];
      id.TeamNumber = 1;
      id.FullName = s.Name;
      id.OffensePosition = s.Offense;
      id.DefensePosition = s.Defense;
      id.SpecialTeamsPosition = "";
      PlayerSeasonStats& line = League.SlotPlayerStats[1][1][s.Slot];
      // Wiped first, because the fixture's own numbers in this line would otherwise enter the
      // weighted totals.
      line = PlayerSeasonStats{};
      line.Games = static_cast<uint8_t>(s.Games);
      line.RushAttempts = static_cast<int16_t>(s.Rushes);
      line.Receptions = static_cast<uint8_t>(s.Receptions);
      // The year is kept in one byte as its distance from 1850: 2005 becomes 155.
      line.SeasonYearOffset = static_cast<uint8_t>(year - 1850);
      League.SlotPlayerRatings[1][s.Slot].RunDefense = static_cast<uint8_t>(s.RunDefense);
    }
    test::SaveTeamFrom(1, 1);
  }

  // The ten blocks of Harborview's roster text file; `extra` replaces the last one.
  std::vector<test::RosterTextPlayer> HarborviewBlocks() {
    // In the full run the first three are known from the source seasons, the punter is a newcomer
    // whose numbers are rolled, and several others bring codes that must be translated, such as HB
    // to TE or LS to C. The blank in the first name must not keep it from matching Tackle,Dan.
    return {
        {"90", "Tackle, Dan", "DT", "29", "6 03", "300", "State"},
        {"33", "Runner,Old", "RB", "36", "5 11", "220", "State"},
        {"81", "Wide,Young", "WR", "27", "6 01", "190", "State"},
        {"4", "Punter,New", "PT", "24", "6 02", "210", "Coastal"},
        {"88", "Halfback,Hal", "HB", "25", "6 04", "250", "State"},
        {"70", "Lineman,Lou", "OT/OG", "25", "6 05", "310", "State"},
        {"44", "Fullback,Fred", "FB/TE", "25", "6 00", "240", "State"},
        {"48", "Snapper,Sam", "LS", "30", "6 02", "245", "State"},
        {"12", "Passer,Pat", "QB", "28", "6 03", "225", "State"},
        {"66", "Guard,Gus", "OG", "26", "6 04", "315", "State"},
    };
  }

  // Team t of the target, loaded into slot 1; the roster slot holding that name, 0 none.
  int SlotOf(int t, const std::string& name) {
    // This overwrites slot 1 with team t, and callers rely on it: they go on to read the player's
    // numbers from slot 1.
    test::LoadTeamInto(t, 1);
    for (int p = 1; p <= RosterSize; ++p)
      if (League.SlotPlayerIds[1][p].TeamNumber == t && Trim(League.SlotPlayerIds[1][p].FullName) == name) return p;
    return 0;
  }

  std::map<std::string, std::string> FilesOf(const std::string& folder) {
    const std::string before = Folders.LeagueFolder;
    // LeagueFolderFiles reads the current league folder, so it is switched for the call and then
    // put back for the caller.
    Folders.LeagueFolder = folder;
    auto files = test::LeagueFolderFiles();
    Folders.LeagueFolder = before;
    return files;
  }
};

TEST_F(ProjectionTools, WeightsThreeSeasonsAndBuildsTheRosterFromTheTextFile) {
  SetSeason(P - 3, {{1, "Tackle,Dan", "", "DT", 16, 0, 0, 5}});
  // The capitals must still match Runner,Old of the text file. Without these 100 rushes his result
  // would be 104 / 0.52 x 0.96 = 192, not the 155 expected below.
  SetSeason(P - 2, {{1, "Tackle,Dan", "", "DT", 17, 0, 0, 5}, {2, "RUNNER,OLD", "RB", "", 16, 100}});
  SetSeason(P - 1, {{1, "Tackle,Dan", "", "DT", 17, 0, 0, 5}, {2, "Runner,Old", "RB", "", 16, 200},
                    {3, "Wide,Young", "WR", "", 16, 0, 20}});
  test::WriteRosterText("Harborview", HarborviewBlocks());
  // The script gives sides and result in the order the tool draws them, so a draw added, dropped
  // or moved in the newcomer's code needs the same change here.
  test::ScriptedDiceScope dice;
  // The newcomer punter: punts, the yards' roll and fraction, the long punt, the returns'
  // roll and fraction, the blocked punts.
  dice->ExpectRoll(20, 5).ExpectRoll(2, 1).ExpectUniform(0.25).ExpectRoll(10, 1).ExpectRoll(3, 1).ExpectUniform(0.5)
      .ExpectRoll(2, 1);
  test::Messages().answers.push_back(MsgAnswer::Yes);
  ImportRosterCommand();
  ASSERT_FALSE(test::Messages().log.empty());
  EXPECT_EQ(test::Messages().log.front().text, "Create Projection?");
  EXPECT_EQ(test::Messages().log.back().text, "Complete!!!!!");
  EXPECT_EQ(Folders.LeagueFolder, Target);
  EXPECT_EQ(ProgramSettings.SavedLeagueFolder, Target);
  EXPECT_EQ(FindDataToolButton("ImportRosterCommand")->Caption, "Red Mesa");
  EXPECT_EQ(DataToolsWindow.Caption, "Red Mesa");

  // Running totals 1, 3, 6 over three full weights.
  int p = SlotOf(1, "Tackle,Dan");
  // Roster slots follow the order of the blocks in the text file. Asserted, because a slot of 0
  // would make the checks after it read a wrong entry.
  ASSERT_EQ(p, 1);
  // Rounding each total lifts the value above the 5 he had in each season: 5 x 0.15 = 0.75 gives
  // 1, 1 + 5 x 0.33 = 2.65 gives 3, 3 + 5 x 0.52 = 5.6 gives 6.
  EXPECT_EQ(League.SlotPlayerRatings[1][p].RunDefense, 6);
  // Games totals 12, 40, 84: 16 games.
  EXPECT_EQ(League.SlotPlayerStats[1][1][p].Games, 16);
  EXPECT_EQ(League.SlotPlayerStats[1][1][p].SeasonYearOffset, P - 1850);
  EXPECT_EQ(League.SlotPlayerIds[1][p].DefensePosition, "DT");
  EXPECT_EQ(League.SlotPlayerIds[1][p].UniformNumber, 90);

  // 33 + 104 = 137 over 0.85, times 0.96 for his age.
  p = SlotOf(1, "Runner,Old");
  ASSERT_EQ(p, 2);
  // 137 / 0.85 is 161.2, and 0.96 of that is 154.7, rounded to 155. Dividing by 0.85, the weight
  // of the two seasons he played, makes up for the one he is missing from.
  EXPECT_EQ(League.SlotPlayerStats[1][1][p].RushAttempts, 155);
  EXPECT_EQ(League.SlotPlayerIds[1][p].Age, 36);

  // Last season only: 10 over 0.52 times 1.8 for his 20 catches.
  p = SlotOf(1, "Wide,Young");
  ASSERT_EQ(p, 3);
  // 20 x 0.52 = 10.4 gives 10, and 10 / 0.52 x 1.8 = 34.6 gives 35.
  EXPECT_EQ(League.SlotPlayerStats[1][1][p].Receptions, 35);
  // Games are totalled five times over, as the 12, 40, 84 above show: 16 x 0.52 x 5 = 41.6 gives
  // 42, and 42 / 0.52 / 5 = 16.2 gives 16.
  EXPECT_EQ(League.SlotPlayerStats[1][1][p].Games, 16);
  EXPECT_EQ(League.SlotPlayerUsage[1][p].HeightFeet, 6);
  EXPECT_EQ(League.SlotPlayerUsage[1][p].HeightInches, 1);
  EXPECT_EQ(League.SlotPlayerUsage[1][p].Weight, 190);

  p = SlotOf(1, "Punter,New");
  ASSERT_EQ(p, 4);
  const PlayerSeasonStats& punter = League.SlotPlayerStats[1][1][p];
  EXPECT_EQ(League.SlotPlayerIds[1][p].SpecialTeamsPosition, "P");
  EXPECT_EQ(punter.Punts, 75);
  EXPECT_EQ(punter.PuntYards, 3019);  // 75 x 40.25
  EXPECT_EQ(punter.PuntLong, 61);
  EXPECT_EQ(punter.PuntReturnsAllowed, 60);
  EXPECT_EQ(punter.PuntReturnYardsAllowed, 510);  // 60 x 8.5
  EXPECT_EQ(punter.PuntsBlocked, 0);
  EXPECT_EQ(punter.Games, 14);
  EXPECT_EQ(League.SlotPlayerIds[1][p].DurabilityFivePoint, 4);

  EXPECT_EQ(League.SlotPlayerIds[1][SlotOf(1, "Halfback,Hal")].OffensePosition, "TE");
  EXPECT_EQ(League.SlotPlayerIds[1][SlotOf(1, "Lineman,Lou")].OffensePosition, "OL");
  EXPECT_EQ(League.SlotPlayerIds[1][SlotOf(1, "Fullback,Fred")].OffensePosition, "HB");
  p = SlotOf(1, "Snapper,Sam");
  EXPECT_EQ(League.SlotPlayerIds[1][p].OffensePosition, "C");
  EXPECT_EQ(League.SlotPlayerIds[1][p].LongSnapper, 1);

  // Ten players of the file and no other own player; the team's season is the projection's.
  int own = 0;
  for (int s = 1; s <= RosterSize; ++s) own += League.SlotPlayerIds[1][s].TeamNumber == 1 ? 1 : 0;
  // Players of the team who are not in the text file must be gone, or the count would be above
  // ten.
  EXPECT_EQ(own, 10);
  EXPECT_EQ(League.SlotTeam[1].SeasonYear, P);
  EXPECT_EQ(League.SlotPlayerUsage[1][1].FirstGameAvailable, 1);
  EXPECT_EQ(League.SlotPlayerUsage[1][1].LastGameAvailable, 99);
  EXPECT_EQ(League.SlotPlayerUsage[1][1].DraftYear, 0);

  // A team without a roster text file keeps its players, with step 4's logo and record.
  test::LoadTeamInto(2, 1);
  EXPECT_EQ(League.TeamMiscRecords[2].LogoImageFile, "Ironton.jpg");
  EXPECT_EQ(League.SlotTeam[1].Wins, 0);
}

TEST_F(ProjectionTools, AnUnknownPositionCodeStopsBeforeAnythingIsWritten) {
  std::vector<test::RosterTextPlayer> blocks = HarborviewBlocks();
  // The seventh block is the bad one. Six good ones precede it, so unchanged files mean the codes
  // are checked before any team is saved.
  blocks[6].Code = "XB";
  test::WriteRosterText("Harborview", blocks);
  const auto before = FilesOf(Target);
  const std::string savedBefore = ProgramSettings.SavedLeagueFolder;
  test::Messages().answers.push_back(MsgAnswer::Yes);
  ImportRosterCommand();
  ASSERT_FALSE(test::Messages().log.empty());
  EXPECT_EQ(test::Messages().log.back().text,
            "MISSING POSITION??? OR BLANK UNIFORM! XB  Harborview  Fullback,Fred\r\r"
            "Could mean uniform number is blank. Replace with a zero!");
  EXPECT_EQ(FilesOf(Target), before);
  EXPECT_EQ(ProgramSettings.SavedLeagueFolder, savedBefore);
}

TEST_F(ProjectionTools, NoChangesWithoutYesOrWithoutASourceSeason) {
  test::WriteRosterText("Harborview", HarborviewBlocks());
  const auto before = FilesOf(Target);
  test::Messages().answers.push_back(MsgAnswer::No);
  ImportRosterCommand();
  EXPECT_EQ(FilesOf(Target), before);
  EXPECT_EQ(test::Messages().log.size(), 1u);

  // The No above left the target alone, so the first snapshot still serves. Here the middle season
  // is broken, and that must be found before anything is written to the target.
  DeleteFile(SeasonFolderOfYear(P - 2) + "CITY");
  test::Messages().answers.push_back(MsgAnswer::Yes);
  ImportRosterCommand();
  EXPECT_EQ(test::Messages().log.back().text, "The league folder " + SeasonFolderOfYear(P - 2) +
                                                  " holds no league (its CITY or TEAMS file is missing).");
  EXPECT_EQ(FilesOf(Target), before);
}

// The college tool re-weights the players already on the projection's rosters, matching names
// exactly.
TEST(CollegeProjection, ReweightsThePlayersOfTheProjectionLeague) {
  std::vector<std::string> folders;
  for (int y = 2017; y <= 2019; ++y) folders.push_back(CollegeSeasonFolder(y));
  const std::string target = CollegeProjectionFolder(2020);
  folders.push_back(target);
  test::CopyFixtureLeague(folders);
  LoadDataToolsWindow();
  // With the weights 0.15, 0.33 and 0.52: 1.5 gives 2, 2 + 6.6 = 8.6 gives 9, 9 + 15.6 = 24.6
  // gives 25.
  const int receptions[] = {10, 20, 30};
  for (int y = 2017; y <= 2019; ++y) {
    Folders.LeagueFolder = CollegeSeasonFolder(y);
    test::LoadTeamInto(1, 1);
    PlayerSeasonStats& line = League.SlotPlayerStats[1][1][1];
    League.SlotPlayerIds[1][1].FullName = "Coll,Joe";
    League.SlotPlayerIds[1][1].TeamNumber = 1;
    line = PlayerSeasonStats{};
    line.Games = 10;
    line.Receptions = static_cast<uint8_t>(receptions[y - 2017]);
    line.SeasonYearOffset = static_cast<uint8_t>(y - 1850);
    test::SaveTeamFrom(1, 1);
  }
  Folders.LeagueFolder = target;
  test::LoadTeamInto(1, 1);
  League.SlotPlayerIds[1][1].FullName = "Coll,Joe";
  League.SlotPlayerIds[1][2].FullName = "COLL,JOE";
  League.SlotPlayerIds[1][1].TeamNumber = League.SlotPlayerIds[1][2].TeamNumber = 1;
  // A number of his own for the second player. It has to come through unchanged, as capitals keep
  // a name from matching here, unlike in the professional tool.
  League.SlotPlayerStats[1][1][2].Receptions = 3;
  test::SaveTeamFrom(1, 1);
  test::Messages().log.clear();
  test::Messages().answers.push_back(MsgAnswer::Yes);
  RunDataTool("CollegeProjectionCommand");
  EXPECT_EQ(test::Messages().log.back().text, "DONE!");
  EXPECT_EQ(Folders.LeagueFolder, target);
  test::LoadTeamInto(1, 1);
  // Totals 2, 9, 25; games 8, 24 (a half to the even number), 50.
  EXPECT_EQ(League.SlotPlayerStats[1][1][1].Receptions, 25);
  EXPECT_EQ(League.SlotPlayerStats[1][1][1].Games, 10);
  EXPECT_EQ(League.SlotPlayerRatings[1][1].RatingsConvertedMarker, 32033);
  EXPECT_EQ(League.SlotPlayerStats[1][1][2].Receptions, 3);  // spelled otherwise: unmatched
}

TEST(ProjectionPositions, TheTranslationTable) {
  struct Case {
    const char* from;
    const char* to;
    // Which position the code belongs to: 1 offense, 2 defense, 3 special teams.
    int field;
  };
  // The order within a pair counts: OG/OT gives G-T but OT/OG gives OL. Translation is a single
  // step: FB/TE gives HB, and that HB is not turned into TE as a plain HB is. Blanks around a code
  // are dropped.
  const Case cases[] = {{"WR/RS", "WR", 1}, {"OLC", "C", 1},  {"OLG", "G", 1},     {"OT/DE", "T", 1},
                        {"OG/C", "C-G", 1}, {"OT/C", "C-T", 1}, {"OG/OT", "G-T", 1}, {"OT/OG", "OL", 1},
                        {"PT", "P", 3},     {"PK", "K", 3},   {"TE/QB", "QB", 1},  {"FB/TE", "HB", 1},
                        {"HB", "TE", 1},    {"RB/FB", "RB", 1}, {"RB/WR", "RB-WR", 1}, {"TE/WR", "TE-WR", 1},
                        {"DE/DT", "DL", 2}, {"DLT", "DT", 2}, {"DE/FB", "DE", 2},  {"LBI", "ILB", 2},
                        {"OB/DE", "OLB", 2}, {"LB/FB", "LB", 2}, {"S/LB", "LB-S", 2}, {"DBS", "S", 2},
                        {"SS/CB", "DB", 2}, {"CB/WR", "CB", 2}, {" ILB ", "ILB", 2}, {"K", "K", 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    const ProjectionPosition pos = TranslateProjectionPosition(c.from);
    EXPECT_TRUE(pos.ok);
    EXPECT_EQ(pos.code, c.to);
    EXPECT_EQ(pos.field, c.field);
    EXPECT_FALSE(pos.longSnapper);
  }
  EXPECT_TRUE(TranslateProjectionPosition("LS").longSnapper);
  EXPECT_FALSE(TranslateProjectionPosition("").ok);
  EXPECT_FALSE(TranslateProjectionPosition("qb").ok);
}

TEST(ProjectionRosterText, BlocksBlankLinesAndTheEndOfTheList) {
  // Two full blocks of eleven lines with a false start between them: a blank uniform line is
  // dropped along with the line after it. Quotes and the blanks around the comma go from the
  // names, and 27 yrs reads as 27. The last entry, whose name starts with a comma, adds no block.
  const std::string text =
      "12\r\nSmith , John\r\nQB\r\nx\r\n27 yrs\r\n6 02\r\n210\r\nState\r\n\r\n\r\n\r\n"
      "   \r\nskipped with the blank\r\n"
      "7\r\n\"Doe\",\"Jim\"\r\nWR\r\nx\r\n23\r\n5 11\r\n180\r\nCoastal\r\n\r\n\r\n\r\n"
      "1\r\n,Nobody\r\nQB\r\n";
  const std::vector<ProjectionRosterBlock> blocks = ReadProjectionRosterText(text);
  ASSERT_EQ(blocks.size(), 2u);
  EXPECT_EQ(blocks[0].FullName, "Smith,John");
  EXPECT_EQ(blocks[0].Uniform, 12);
  EXPECT_EQ(blocks[0].Age, 27);
  EXPECT_EQ(blocks[0].HeightFeet, 6);
  EXPECT_EQ(blocks[0].HeightInches, 2);
  EXPECT_EQ(blocks[0].Weight, 210);
  EXPECT_EQ(blocks[1].FullName, "Doe,Jim");
  EXPECT_EQ(blocks[1].College, "Coastal");
  // A location that climbs to a parent folder or names a drive gets an empty path, since the file
  // has to lie in the roster folder. A plain location is trimmed first.
  EXPECT_EQ(ProjectionRosterPath("..\\CITY"), "");
  EXPECT_EQ(ProjectionRosterPath("C:Here"), "");
  EXPECT_EQ(ProjectionRosterPath(" Harborview "), ProviderFolder(ProjectionRosterFolderName) + "Harborview.txt");
}

}  // namespace
}  // namespace gv
