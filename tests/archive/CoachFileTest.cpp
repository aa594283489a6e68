// The coach file: its layout as the export writes it, and the import that applies it to a team
// by team number and roster slot.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <random>
#include <string>

#include "archive/CoachExchangeCommands.h"
#include "archive/CoachFile.h"
#include "league/CoachFiles.h"
#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "engine/lineups/Lineups.h"
#include "league/TeamLoad.h"
#include "platform/HostPaths.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "roster/CoachPassword.h"
#include "roster/GamePlanCopy.h"
#include "support/LeagueFixture.h"
#include "support/ReadOnlyFolder.h"
#include "support/SmallDisk.h"
#include "support/TestSupport.h"

namespace gv::test {
namespace {

constexpr int Team = 2;
// Owns the foreign roster slot in the export test and displaces Team from slot 1 in the import
// test.
constexpr int OtherTeam = 3;

int U8At(const std::string& bytes, std::size_t at) { return static_cast<uint8_t>(bytes.at(at)); }
// Low byte first; the cast back to int16_t restores the sign, so 0x34 0x12 reads as 0x1234 and FF
// FF as -1. at() throws past the end, which fails the test instead of reading stray memory.
int I16At(const std::string& bytes, std::size_t at) {
  return static_cast<int16_t>(static_cast<uint8_t>(bytes.at(at)) | (static_cast<uint8_t>(bytes.at(at + 1)) << 8));
}

// The roster slots of team slot 1 holding a player of the team, in slot order.
std::vector<int> TeamSlots(int team) {
  std::vector<int> slots;
  for (int p = 1; p <= RosterSize; ++p)
    if (League.SlotPlayerIds[1][p].TeamNumber == team) slots.push_back(p);
  return slots;
}

// Writes a fresh league, loads Team into team slot 1 and exports into the league folder itself, so
// an exported or hand-made file can be imported by name from there. League, CoachExchange,
// CoachPassword and the message log are shared state; the log is emptied once the league is loaded
// so that counts of messages start at zero.
class CoachFileTest : public testing::Test {
 protected:
  void SetUp() override {
    WriteFixtureLeague();
    LoadLeague();
    Load(Team);
    RulesDerived.LeagueFolderName = "Fixture League";
    CoachExchange.ExportTargetFolder = Folders.LeagueFolder;
    Messages().log.clear();
  }
  // The scripted answers are global, and one left unused would answer the password question of a
  // later test.
  void TearDown() override { CoachPassword.ScriptedAnswers.clear(); }
  static void Load(int team) {
    // LoadTeam works on the team named in these fields, so they are set first; the lineups are
    // built from what it loaded.
    League.CurrentTeamSlot = 1;
    League.CurrentTeamNumber = team;
    League.SlotTeamNumber[1] = static_cast<int16_t>(team);
    LoadTeam();
    BuildTeamLineups();
  }
  // Exports the team in slot 1 and returns the file's name.
  static std::string Export(int team) {
    // Changes just the current team number; team slot 1 must already hold that team.
    League.CurrentTeamNumber = team;
    EXPECT_TRUE(ExportOneCoach());
    return CoachExchange.ExportedFileName;
  }
  // Writes a coach file by hand: the team's plan with the given edition and the block.
  static std::string WriteCoachFile(int team, int16_t edition, const CoachPlayerSettingsBlock& block,
                                    const std::string& name = "Hand.coa") {
    // A copy is marked, so the plan in memory keeps its own edition.
    TeamGamePlan plan = League.GamePlans[team];
    plan.TeamNumber = static_cast<uint8_t>(team);
    plan.CoachFileEdition = edition;
    {
      // The inner scope closes the record file before WriteCoachBlock opens the same path.
      RecordFile f(Folders.LeagueFolder + name, TeamGamePlan::RecordLength);
      EXPECT_TRUE(f.WriteFreshRecord(1, plan));
    }
    EXPECT_TRUE(WriteCoachBlock(Folders.LeagueFolder + name, block));
    return name;
  }
};

// Checks the export byte by byte: the plan in front, zeros up to 30000, then the block of 10964
// bytes, 40964 in all. Distinct values are put into one slot of the team and into one slot of
// another team, so a value found at an offset shows which slot and field it came from.
TEST_F(CoachFileTest, NewFileHasThePlanTheBlockAndZerosBetween) {
  const std::vector<int> slots = TeamSlots(Team);
  ASSERT_GE(slots.size(), 2u);
  const int p = slots[0];
  // A roster slot whose record belongs to another team.
  const int q = 100;
  League.SlotPlayerIds[1][q].TeamNumber = OtherTeam;
  League.SlotPlayerIds[1][q].Active = 99;
  League.SlotPlayerTraits[1][q].QbDepth() = 7;
  League.SlotPlayerRatings[1][q].RushAttemptsBase = 321;
  League.SlotPlayerTraits[1][q].GameDayList[4] = 13;
  League.SlotPlayerUsage[1][q].LimitAutoBlitzing = 1;
  League.SlotPlayerUsage[1][q].FirstGameAvailable = 5;
  League.SlotPlayerTraits[1][p].QbDepth() = 9;
  League.SlotPlayerUsage[1][p].RestWhenTired = 1;
  League.Punter[1] = p;
  League.TeamMiscRecords[Team].BorderColor = 0x123456;
  // A password in the team's coach record never reaches the file.
  std::memcpy(League.CoachRecords[Team].CoachPassword.data(), "secret      ", 12);
  League.CoachRecords[Team].PasswordProtected = 1;

  const std::string name = Export(Team);
  const std::string bytes = ReadFileBytes(Folders.LeagueFolder + name).value_or("");
  ASSERT_EQ(bytes.size(), 40964u);
  EXPECT_EQ(U8At(bytes, 1970), Team);
  EXPECT_EQ(I16At(bytes, 5003), 2021);
  EXPECT_EQ(League.GamePlans[Team].CoachFileEdition, 2021);  // the marks stay in memory
  for (std::size_t i = 6373; i < 30000; ++i) ASSERT_EQ(bytes[i], 0) << i;
  // These 13 bytes stay zero although the coach record holds a password of 12 characters and a set
  // flag.
  for (std::size_t i = 30184; i <= 30196; ++i) EXPECT_EQ(bytes[i], 0) << i;
  constexpr std::size_t B = 30000;
  // The team's player: per-player entries.
  EXPECT_EQ(U8At(bytes, B + 3311 + p - 1), 9);
  EXPECT_EQ(U8At(bytes, B + 8934 + p), 1);  // [101] array: slot s at index s
  EXPECT_EQ(U8At(bytes, B + 3304), p);
  // The border colour is the fifth of the 4-byte colours from 6711; its low half comes first, so
  // 0x123456 shows 0x3456 here.
  EXPECT_EQ(I16At(bytes, B + 6711 + 16), 0x3456);
  // 99 is the Active value given to slot q, which is copied although the slot belongs to another
  // team.
  EXPECT_EQ(U8At(bytes, B + 9649), 99);
  EXPECT_EQ(U8At(bytes, B + 8934), 0);  // index 0 never written
  // The other team's slot: 0 in the conditional entries, its own values in the rest.
  EXPECT_EQ(U8At(bytes, B + 300 + q - 1), 0);
  EXPECT_EQ(U8At(bytes, B + 3311 + q - 1), 0);
  EXPECT_EQ(I16At(bytes, B + 6731 + 2 * (q - 1)), 321);
  // List 4 starts after three lists of 100 slots, so slot 100 lies at 3811 + 300 + 99 = 4210 of
  // the block.
  EXPECT_EQ(U8At(bytes, B + 3811 + 3 * 100 + q - 1), 13);
  EXPECT_EQ(U8At(bytes, B + 10862 + q), 1);
  EXPECT_EQ(U8At(bytes, B + 9449 + q - 1), 5);
}

TEST_F(CoachFileTest, FileNameAndSameDayReexportKeepTheSize) {
  RulesDerived.LeagueFolderName = "Metro";
  League.TeamCityNames[Team] = "Riverton";
  EXPECT_EQ(CoachFileName(Team, "03-07-2026"), "Metro RIVERTON Coach 03-07-2026.coa");
  // Both exports make the same name, so the second writes over the first; had it appended, the
  // length would pass 40964.
  const std::string first = Export(Team);
  const std::string second = Export(Team);
  EXPECT_EQ(first, second);
  EXPECT_EQ(FileLength(Folders.LeagueFolder + second), 40964);
}

TEST_F(CoachFileTest, AFolderThatCannotBeWrittenIsReported) {
  CoachExchange.ExportTargetFolder = "C:\\No Such Folder\\";
  League.CurrentTeamNumber = Team;
  EXPECT_FALSE(ExportOneCoach());
  ASSERT_EQ(Messages().log.size(), 1u);
  EXPECT_NE(Messages().log[0].text.find("could not be written"), std::string::npos);
  EXPECT_NE(Messages().log[0].text.find("No Such Folder"), std::string::npos);
}

// Sets a few known bytes in an empty block, decodes it and encodes it again. The offsets show the
// layout: the arrays used here store nothing for index 0, so formation 2, slot 5 is at 400 + 100 +
// 4 = 504, and slot 10 of a two-byte array is 18 bytes in.
TEST_F(CoachFileTest, BlockRoundTripsAndKnownBytesDecode) {
  std::vector<uint8_t> bytes(CoachPlayerSettingsBlock::RecordLength, 0);
  bytes[197] = 12;           // gunner 1
  bytes[400 + 100 + 4] = 3;  // formation 2, slot 5
  bytes[3305] = 44;
  bytes[6931 + 2 * 9] = 0x34;  // rush per game of slot 10
  bytes[6931 + 2 * 9 + 1] = 0x12;
  bytes[9448] = 4;
  bytes[10963] = 77;
  CoachPlayerSettingsBlock b;
  DecodeRecord(bytes.data(), b);
  EXPECT_EQ(b.Gunners[1], 12);
  EXPECT_EQ(b.OffenseLineupPositions[2][5], 3);
  EXPECT_EQ(b.FieldGoalKicker, 44);
  EXPECT_EQ(b.TargetRushAttemptsPerGame[10], 0x1234);
  EXPECT_EQ(b.RankCover, 4);
  EXPECT_EQ(b.ExtraPointKicker, 77);
  // Equality over the full length also shows that no field spills into a neighbour or is written
  // where zeros were read.
  EXPECT_EQ(EncodeRecord(b), bytes);
}

TEST_F(CoachFileTest, WrongEditionShortFileOrUnusedTeamChangesNothing) {
  const CoachPlayerSettingsBlock block = BuildCoachBlock(Team);
  // 2020 is one short of the edition the export writes.
  const std::string name = WriteCoachFile(Team, 2020, block);
  // Taken after the coach file is written, so the comparison sees just what the import does.
  const auto before = LeagueFolderFiles();
  EXPECT_FALSE(ImportCoach(Folders.LeagueFolder, name));
  ASSERT_EQ(Messages().log.size(), 1u);
  EXPECT_EQ(Messages().log[0].text, "Coach file is not valid with this game edition!");
  EXPECT_EQ(Messages().log[0].title, "Invalid Coach File!");
  EXPECT_EQ(LeagueFolderFiles(), before);

  // Cut short by one byte.
  WriteCoachFile(Team, 2021, block, "Short.coa");
  const std::string full = ReadFileBytes(Folders.LeagueFolder + "Short.coa").value();
  ASSERT_TRUE(WriteFileBytes(Folders.LeagueFolder + "Short.coa", full.substr(0, 40963)));
  // A team number not in use.
  League.TeamCityNames[150].clear();
  // Team 150 borrows a valid plan, so its empty city name is what marks the file as unusable.
  League.GamePlans[150] = League.GamePlans[Team];
  WriteCoachFile(150, 2021, block, "Unused.coa");
  const auto withFiles = LeagueFolderFiles();
  EXPECT_FALSE(ImportCoach(Folders.LeagueFolder, "Short.coa"));
  EXPECT_FALSE(ImportCoach(Folders.LeagueFolder, "Unused.coa"));
  // One message for each of the three refusals.
  EXPECT_EQ(Messages().log.size(), 3u);
  EXPECT_EQ(LeagueFolderFiles(), withFiles);
}

TEST_F(CoachFileTest, ImportTakesTheFilesValuesWithItsLimits) {
  const std::vector<int> slots = TeamSlots(Team);
  ASSERT_GE(slots.size(), 4u);
  const int a = slots[0], b = slots[1], c = slots[2], d = slots[3];
  // Targets the file gives as none must leave these values as they are.
  const int16_t ownRush = League.SlotPlayerRatings[1][a].RushAttemptsBase;
  const int16_t ownRec = League.SlotPlayerRatings[1][b].ReceptionsBase;
  CoachPlayerSettingsBlock block = BuildCoachBlock(Team);
  // Target usage: 32000 and -1 are no targets, 31999 is taken.
  block.TargetRushAttemptsSeason[a] = 32000;
  block.TargetReceptionsSeason[b] = -1;
  block.TargetPassAttemptsSeason[c] = 31999;
  // 7 is out of range and comes out as 0, while the 1 of the next line is taken.
  block.PullWhenOutOfPosition[a] = 7;
  block.PullWhenOutOfPosition[b] = 1;
  // 5 is out of range and comes out as 2; the password test shows that 3 is kept.
  block.RankCover = 5;
  block.QuarterbackDepth[d] = 8;
  block.GameDayStatus[3][d] = 13;
  // Roles: punter is slot c, the kickoff kicker a slot outside the roster (none).
  block.Punter = static_cast<uint8_t>(c);
  block.KickoffKicker = 150;
  block.Gunners[2] = static_cast<uint8_t>(d);
  // Colour 1 of the block becomes the team's HomeTextColor.
  block.Colors[1] = 0x00ABCDEF;
  const std::string name = WriteCoachFile(Team, 2021, block);
  ASSERT_TRUE(ImportCoach(Folders.LeagueFolder, name));
  EXPECT_TRUE(Messages().log.empty());

  Load(OtherTeam);  // slot 1 now holds another team: everything below comes from the files
  Load(Team);
  const auto& ratings = League.SlotPlayerRatings[1];
  EXPECT_EQ(ratings[a].RushAttemptsBase, ownRush);
  EXPECT_EQ(ratings[b].ReceptionsBase, ownRec);
  EXPECT_EQ(ratings[c].PassAttemptsBase, 31999);
  EXPECT_EQ(League.SlotPlayerUsage[1][a].PullWhenOutOfPosition, 0);
  EXPECT_EQ(League.SlotPlayerUsage[1][b].PullWhenOutOfPosition, 1);
  EXPECT_EQ(League.GamePlans[Team].RankCover, 2);
  EXPECT_EQ(League.GamePlans[Team].DefenseWeightsMarker, 8);
  EXPECT_EQ(League.SlotPlayerTraits[1][d].QbDepth(), 8);
  EXPECT_EQ(League.SlotPlayerTraits[1][d].GameDayList[3], 13);
  EXPECT_EQ(League.TeamMiscRecords[Team].HomeTextColor, 0x00ABCDEF);
  // Each role has exactly the holder the file names, and none where it names no player.
  int punters = 0, kickoffKickers = 0, gunnersTwo = 0;
  // Counts holders over the whole roster instead of looking at the named slot alone, so a former
  // punter whose mark was not cleared would show as a second one.
  for (int p = 1; p <= RosterSize; ++p) {
    if (League.SlotPlayerIds[1][p].TeamNumber != Team) continue;
    punters += League.SlotPlayerIds[1][p].PunterRole;
    kickoffKickers += League.SlotPlayerIds[1][p].KickoffRole;
    gunnersTwo += League.SlotPlayerUsage[1][p].GunnerNumber == 2 ? 1 : 0;
  }
  EXPECT_EQ(punters, 1);
  EXPECT_EQ(League.SlotPlayerIds[1][c].PunterRole, 1);
  EXPECT_EQ(kickoffKickers, 0);
  EXPECT_EQ(gunnersTwo, 1);
  EXPECT_EQ(League.SlotPlayerUsage[1][d].GunnerNumber, 2);
}

TEST_F(CoachFileTest, ProtectedTeamChangesOnlyAfterItsPassword) {
  std::memcpy(League.CoachRecords[Team].CoachPassword.data(), "abc         ", 12);
  League.CoachRecords[Team].PasswordProtected = 1;
  // The record and the plan are written to disk, so the snapshot below holds the password and a
  // RankCover of 1 that differs from the file's 3.
  ASSERT_TRUE(WriteCoachRecord(Team, League.CoachRecords[Team]));
  CoachPlayerSettingsBlock block = BuildCoachBlock(Team);
  block.RankCover = 3;
  League.GamePlans[Team].RankCover = 1;
  ASSERT_TRUE(WriteGamePlan(Team, League.GamePlans[Team]));
  const std::string name = WriteCoachFile(Team, 2021, block);
  const auto before = LeagueFolderFiles();
  // One wrong answer is enough to refuse the import, with no league file changed.
  CoachPassword.ScriptedAnswers = {"wrong"};
  EXPECT_FALSE(ImportCoach(Folders.LeagueFolder, name));
  EXPECT_EQ(LeagueFolderFiles(), before);
  CoachPassword.ScriptedAnswers = {"abc"};
  EXPECT_TRUE(ImportCoach(Folders.LeagueFolder, name));
  TeamGamePlan saved;
  ASSERT_TRUE(ReadGamePlan(Team, saved));
  EXPECT_EQ(saved.RankCover, 3);
  // The file carries no password: the team keeps its own.
  CoachRecord coach;
  ASSERT_TRUE(ReadCoachRecord(Team, coach));
  EXPECT_EQ(coach.PasswordProtected, 1);
  EXPECT_EQ(std::string(coach.CoachPassword.begin(), coach.CoachPassword.end()), "abc         ");
}

TEST_F(CoachFileTest, AFilesPasswordIsOfferedToATeamWithoutOne) {
  CoachPlayerSettingsBlock block = BuildCoachBlock(Team);
  std::memcpy(block.CoachPassword.data(), "zeta        ", 12);
  block.PasswordProtected = 1;
  const std::string name = WriteCoachFile(Team, 2021, block);
  // No refuses just the password: the import itself still succeeds.
  Messages().answers.push_back(MsgAnswer::No);
  ASSERT_TRUE(ImportCoach(Folders.LeagueFolder, name));
  CoachRecord coach;
  ASSERT_TRUE(ReadCoachRecord(Team, coach));
  EXPECT_EQ(coach.PasswordProtected, 0);
  Messages().answers.push_back(MsgAnswer::Yes);
  // ImportCoach does not delete the file it took, so the same name can be imported again.
  ASSERT_TRUE(ImportCoach(Folders.LeagueFolder, name));
  ASSERT_TRUE(ReadCoachRecord(Team, coach));
  EXPECT_EQ(coach.PasswordProtected, 1);
  EXPECT_EQ(std::string(coach.CoachPassword.begin(), coach.CoachPassword.end()), "zeta        ");
}

TEST_F(CoachFileTest, AnotherTeamsFileIsRefusedForOneTeamAndImportAllTakesEvery) {
  // BuildCoachBlock takes its settings from team slot 1, so team 4 has to be loaded there first.
  Load(4);
  const std::string name = WriteCoachFile(4, 2021, BuildCoachBlock(4), "Four.coa");
  League.TeamCityNames[9] = "Lakeview";
  // The file is for team 4, so an import meant for team 9 must refuse it and name team 9 in
  // capitals.
  CoachExchange.CoachImportTeam = 9;
  const auto before = LeagueFolderFiles();
  EXPECT_FALSE(ImportChosenCoachFile(Folders.LeagueFolder, name));
  ASSERT_EQ(Messages().log.size(), 1u);
  EXPECT_EQ(Messages().log[0].text, "Selected coach file must be LAKEVIEW from the same league.");
  EXPECT_EQ(Messages().log[0].title, "Invalid coach selection!");
  EXPECT_EQ(LeagueFolderFiles(), before);
  // The file names end in any case; "Import All" applies each to its own team.
  Load(Team);
  WriteCoachFile(Team, 2021, BuildCoachBlock(Team), "Two.COA");
  const std::vector<std::string> files = CoachFilesIn(Folders.LeagueFolder);
  ASSERT_EQ(files, (std::vector<std::string>{"Four.coa", "Two.COA"}));
  Messages().log.clear();
  // CoachImportTeam is still 9 here, yet the files of teams 4 and 2 are taken: this path does not
  // hold them to the chosen team.
  EXPECT_TRUE(ImportAllCoachFiles(Folders.LeagueFolder, files));
  EXPECT_EQ(Messages().log.back().text, "Finished importing coaches!");
  // An import that succeeds deletes its file, so none are left to list.
  EXPECT_TRUE(CoachFilesIn(Folders.LeagueFolder).empty());
  CoachExchange.CoachImportTeam = 0;
  EXPECT_FALSE(ImportAllCoachFiles(Folders.LeagueFolder, {}));
  EXPECT_EQ(Messages().log.back().text, "No coaching files in this folder!");
}

TEST_F(CoachFileTest, AnAcceptedFileIsDeletedAndReported) {
  const std::string name = WriteCoachFile(Team, 2021, BuildCoachBlock(Team), "Mine.coa");
  CoachExchange.CoachImportTeam = Team;
  EXPECT_TRUE(ImportChosenCoachFile(Folders.LeagueFolder, name));
  // Global state: left set, it would limit the chosen-file imports of later tests.
  CoachExchange.CoachImportTeam = 0;
  EXPECT_EQ(Messages().log.back().text, "Mine.coa imported!");
  EXPECT_FALSE(FileExists(Folders.LeagueFolder + name));
}

// A coach file in the import folder C:\in, as the user's download would be.
std::string InImportFolder(const std::string& leagueFileName, const std::string& name) {
  // The bytes are moved out of the league folder, so snapshots of that folder do not contain the
  // coach file and its deletion does not count as a league change.
  const std::string bytes = ReadFileBytes(Folders.LeagueFolder + leagueFileName).value();
  DeleteFile(Folders.LeagueFolder + leagueFileName);
  WriteHostFile("in/" + name, bytes);
  return name;
}

TEST_F(CoachFileTest, AFileOfAnotherLengthOrWithSettingsOutOfRangeIsRefusedByName) {
  const std::string full = ReadFileBytes(Folders.LeagueFolder + WriteCoachFile(Team, 2021, BuildCoachBlock(Team))).value();
  ASSERT_EQ(full.size(), 40964u);
  DeleteFile(Folders.LeagueFolder + "Hand.coa");
  // A block of random bytes, the dice seeded.
  std::mt19937 dice(161);
  std::string randomBlock = full;
  // The plan part stays intact, so edition and team number are right and the refusal has to come
  // from the block.
  for (std::size_t i = 30000; i < randomBlock.size(); ++i) randomBlock[i] = static_cast<char>(dice() & 0xFF);
  // One lineup position past the eleven of a formation, everything else as exported.
  std::string position = full;
  // Formation 1 starts at offset 400 of the block, and slot 5 is four bytes further on.
  position[30000 + 400 + 4] = 12;
  std::string check = full;
  // This array has an entry for index 0, so slot 6 is six bytes in; the setting is a check box,
  // and 2 is refused there.
  check[30000 + 10559 + 6] = 2;  // "Always Active When Healthy" of slot 6
  struct Case {
    std::string name, bytes, says;
  };
  // One byte short, one byte over and 5 MiB over, where the message must state 40964 + 5242880 =
  // 5283844 bytes.
  const Case cases[] = {{"Short.coa", full.substr(0, 40963), "40963 bytes long"},
                        {"Long.coa", full + '\0', "40965 bytes long"},
                        {"Huge.coa", full + std::string(5u << 20, '\x5A'), std::to_string(40964 + (5 << 20)) + " bytes long"},
                        {"Random.coa", randomBlock, "is not valid: "},
                        {"Position.coa", position, "an offensive lineup position of roster slot 5 is 12"},
                        {"Check.coa", check, "\"Always Active When Healthy\" of roster slot 6 is 2"}};
  const auto before = LeagueFolderFiles();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteHostFile("in/" + c.name, c.bytes);
    Messages().log.clear();
    CoachExchange.CoachImportTeam = Team;
    EXPECT_FALSE(ImportChosenCoachFile("C:\\in", c.name));
    CoachExchange.CoachImportTeam = 0;
    ASSERT_EQ(Messages().log.size(), 1u);
    EXPECT_NE(Messages().log[0].text.find("C:\\in\\" + c.name), std::string::npos) << Messages().log[0].text;
    EXPECT_NE(Messages().log[0].text.find(c.says), std::string::npos) << Messages().log[0].text;
    EXPECT_EQ(Messages().log[0].title, "Invalid Coach File!");
    // A refused file stays where it was, byte for byte.
    EXPECT_EQ(ReadFileBytes("C:\\in\\" + c.name), c.bytes);
    EXPECT_EQ(LeagueFolderFiles(), before);
  }
  // The file as exported, at the length of a coach file, is taken.
  WriteHostFile("in/Right.coa", full);
  Messages().log.clear();
  EXPECT_TRUE(ImportChosenCoachFile("C:\\in", "Right.coa"));
  EXPECT_EQ(Messages().log.back().text, "Right.coa imported!");
}

// A coach file imported on a disk that fills at each of the import's writes in turn (a small
// file system of the test's own over the league folder): the team takes the whole file or is as
// it was, and a failure is told once, naming the file not imported, the file that could not be
// written and why, with nothing said of a team save of its own.
TEST_F(CoachFileTest, AnImportOnADiskFillingAtAnyWriteIsToldOnceWithTheFileAndWhy) {
  CoachPlayerSettingsBlock block = BuildCoachBlock(Team);
  block.RankCover = 3;
  const std::string two = InImportFolder(WriteCoachFile(Team, 2021, block, "Two.coa"), "Two.coa");
  SmallDisk disk;
  const std::filesystem::path pristine = DriveC() / "league-before-the-import";
  ASSERT_TRUE(MountOverFolder(disk, *MapPath(Folders.LeagueFolder), pristine)) << disk.problem;
  const auto before = LeagueFolderFiles();
  // The import deletes the file it took: each run starts from it again.
  const std::string coachBytes = ReadFileBytes("C:\\in\\" + two).value_or("");
  ASSERT_FALSE(coachBytes.empty());
  const auto import = [&] {
    ASSERT_TRUE(WriteFileBytes("C:\\in\\" + two, coachBytes));
    ImportChosenCoachFile("C:\\in", two);
  };
  // First a run with room on the disk, to learn what a whole import leaves behind. Just the files
  // are put back between runs, which is why the imports run in a child process and not here, where
  // they would change the league in memory.
  const ChildTold whole = RunInChildTelling(import);
  ASSERT_TRUE(whole.finished);
  ASSERT_NE(whole.told.find("Two.coa imported!"), std::string::npos) << whole.told;
  const auto after = LeagueFolderFiles();
  ASSERT_TRUE(PutFilesBack(disk, pristine)) << disk.problem;
  const int64_t writes = CountWritesInChild(import);
  ASSERT_GT(writes, 3);
  int refused = 0;
  for (const int64_t n : FillPoints(writes)) {
    const std::string when = "full from write " + std::to_string(n) + " of " + std::to_string(writes);
    ASSERT_TRUE(PutFilesBack(disk, pristine)) << disk.problem;
    const ChildTold o = RunInChildTelling([&] {
      FillAtWrite(disk, n);
      import();
    });
    ASSERT_TRUE(o.finished) << when;
    const auto left = LeagueFolderFiles();
    // The import got through whole in spite of the full disk, so there is no failure to check.
    if (left == after) continue;
    ++refused;
    EXPECT_EQ(o.messages, 1) << when << ": not one message\n" << o.told;
    EXPECT_NE(o.told.find("Two.coa was not imported: "), std::string::npos) << when << ":\n" << o.told;
    EXPECT_NE(o.told.find("could not be written: "), std::string::npos) << when << ": no file named\n" << o.told;
    EXPECT_NE(o.told.find("(no space is left on the disk)"), std::string::npos) << when << ": not said why\n" << o.told;
    EXPECT_EQ(o.told.find("File Not Saved"), std::string::npos) << when << ":\n" << o.told;
    // A failed import may end in two ways: the folder is as before and the message says so, or
    // some files could not be restored and the message says that.
    if (left == before) {
      EXPECT_NE(o.told.find("The team is as it was before"), std::string::npos) << when << ":\n" << o.told;
    } else {
      EXPECT_NE(o.told.find("could not all be put back yet"), std::string::npos) << when << ":\n" << o.told;
    }
    EXPECT_TRUE(ReadFileBytes("C:\\in\\Two.coa").value_or("") == coachBytes) << when << ": the coach file is not kept";
    // Stops at the first failing fill point, so later ones do not bury its output.
    if (::testing::Test::HasFailure()) return;
  }
  // Without a single refusal the loop would pass with no failure message checked.
  EXPECT_GE(refused, 1);
}

TEST_F(CoachFileTest, ASaveThatFailsIsReportedAndKeepsTheFileAndTheLeague) {
  Load(4);
  const std::string four = InImportFolder(WriteCoachFile(4, 2021, BuildCoachBlock(4), "Four.coa"), "Four.coa");
  Load(Team);
  CoachPlayerSettingsBlock block = BuildCoachBlock(Team);
  block.RankCover = 3;
  const std::string two = InImportFolder(WriteCoachFile(Team, 2021, block, "Two.coa"), "Two.coa");
  const TeamGamePlan planBefore = League.GamePlans[Team];
  const auto before = LeagueFolderFiles();
  {
    // The folder is read-only until this scope ends, so both import paths meet the same failure.
    ReadOnlyFolderScope readOnly(*MapPath(Folders.LeagueFolder));
    Messages().log.clear();
    EXPECT_FALSE(ImportChosenCoachFile("C:\\in", two));
    ASSERT_FALSE(Messages().log.empty());
    for (const auto& m : Messages().log) EXPECT_EQ(m.text.find("imported!"), std::string::npos) << m.text;
    EXPECT_NE(Messages().log.back().text.find("Two.coa was not imported"), std::string::npos) << Messages().log.back().text;
    // The plan in memory has to be as before too, not just the files.
    EXPECT_EQ(EncodeRecord(League.GamePlans[Team]), EncodeRecord(planBefore));
    Messages().log.clear();
    // Returns true even though both files failed; what went wrong is told in the message.
    EXPECT_TRUE(ImportAllCoachFiles("C:\\in", {four, two}));
    EXPECT_EQ(Messages().log.back().title, "Finished Importing Coaches");
    EXPECT_EQ(Messages().log.back().text,
              "Not every coach was imported: Four.coa, Two.coa stayed in the folder, and those teams are as they were.");
  }
  // Compared once the folder can be written again: neither attempt left a changed or extra file.
  EXPECT_EQ(LeagueFolderFiles(), before);
  EXPECT_TRUE(FileExists("C:\\in\\Four.coa"));
  EXPECT_TRUE(FileExists("C:\\in\\Two.coa"));
  // Once the folder can be written the same files go in, and only then are they deleted.
  Messages().log.clear();
  EXPECT_TRUE(ImportAllCoachFiles("C:\\in", {four, two}));
  EXPECT_EQ(Messages().log.back().text, "Finished importing coaches!");
  EXPECT_FALSE(FileExists("C:\\in\\Two.coa"));
  TeamGamePlan saved;
  // Read back from disk, to show that the import saved the plan and did not just change it in
  // memory.
  ASSERT_TRUE(ReadGamePlan(Team, saved));
  EXPECT_EQ(saved.RankCover, 3);
}

}  // namespace
}  // namespace gv::test
