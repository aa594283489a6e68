/*
 * Checks three stages that build on each other: cataloging the player-seasons of zipped season
 * leagues, deriving a rookie file from such a catalog, and applying steps of the legacy roll to an
 * open league. The tests prepare files and queued answers, click a button by its name and then
 * judge the last message and the bytes on disk. A replaced zip service stands in for the archives,
 * and slot 1 of the global League is the work place for changing teams. Since a click may move the
 * open league to another folder, values of the old league must be read before it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "datatools/DataTools.h"
#include "datatools/DataToolsWindow.h"
#include "league/DataTree.h"
#include "program/DemoLeague.h"
#include "league/Edition.h"
#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/TeamFiles.h"
#include "leaguetools/LegacyRoll.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Texts.h"
#include "datatools/FailingTeamSave.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// ---- The player catalog ----

// Records every unpack request and writes the members of the archives it holds.
class RecordingZip final : public ZipService {
 public:
  // Packing, unpacking whole archives and listing give empty results here. Only requests for a
  // single member are really answered.
  ZipResult Pack(const std::string&, const std::vector<std::string>&, const std::string&) override { return {}; }
  ZipResult Unpack(const std::string&, const std::string&) override { return {}; }
  ZipResult UnpackEntry(const std::string& zip, const std::string& entry, const std::string& dest) override {
    const std::string name = std::filesystem::path(zip).filename().string();
    // The request is noted before the archive is looked up, so requests for absent archives and
    // members count as well. The totals in the test depend on that.
    requests.push_back({name, entry});
    const auto archive = archives.find(name);
    if (archive == archives.end()) return {false, "no archive", {}};
    const auto member = archive->second.find(entry);
    if (member == archive->second.end()) return {false, "no entry", {}};
    // Written in binary mode, so that the member reaches the disk byte for byte without any
    // newline translation.
    std::ofstream(std::filesystem::path(dest) / entry, std::ios::binary) << member->second;
    return {true, "", {}};
  }
  std::vector<std::string> List(const std::string&) override { return {}; }
  bool Available() const override { return true; }
  std::vector<std::pair<std::string, std::string>> requests;
  // Maps the archive's file name without its folder to its members, and each member name to its
  // bytes.
  std::map<std::string, std::map<std::string, std::string>> archives;
};

// A season league of two teams, the first "Chicago" of `year`, as archive members.
std::map<std::string, std::string> SeasonMembers(int year, const std::string& folder) {
  // The league is really written to disk and opened, so the global League and the league folder
  // still point to it after this function returns.
  EXPECT_TRUE(WriteDemoLeague(folder, 2));
  Folders.LeagueFolder = folder;
  LoadLeague();
  League.TeamCityNames[1] = "Chicago";
  EXPECT_TRUE(SaveCityFile());
  for (int t = 1; t <= 2; ++t) {
    // Each team is loaded into slot 1, changed there and saved again. Changes made in the slot
    // reach the files only through the save at the end of the loop.
    test::LoadTeamInto(t, 1);
    League.SlotTeam[1].SeasonYear = static_cast<int16_t>(year);
    if (t == 1) {
      League.SlotTeam[1].LocationName = "Chicago";
      // The second player of the roster shares the first one's name but for case and blanks.
      int first = 0;
      for (int p = 1; p <= RosterSize; ++p) {
        // Roster places that do not belong to team 1 are passed over, so the two names go to the
        // first two real players.
        if (League.SlotPlayerIds[1][p].TeamNumber != 1) continue;
        if (first == 0) {
          first = p;
          League.SlotPlayerIds[1][p].FullName = "Smith,John";
        } else {
          League.SlotPlayerIds[1][p].FullName = " SMITH,JOHN";
          break;
        }
      }
    }
    test::SaveTeamFrom(t, 1);
  }
  std::map<std::string, std::string> members;
  // Only members that exist as files are packed. For the others the zip service later answers that
  // there is no such entry.
  for (const std::string& m : SeasonArchiveMembers())
    if (const auto bytes = ReadFileBytes(folder + m)) members[m] = *bytes;
  return members;
}

// Counts the roster places that carry the team's own number. It overwrites slot 1 and reads the
// open league, so it has to be called before the catalog becomes the league.
int RosterCount(int t) {
  test::LoadTeamInto(t, 1);
  int n = 0;
  for (int p = 1; p <= RosterSize; ++p) n += League.SlotPlayerIds[1][p].TeamNumber == t ? 1 : 0;
  return n;
}

TEST(PlayerCatalog, EveryArchiveIsAskedMemberByMemberAndEachPlayerSeasonCataloged) {
  auto zip = std::make_shared<RecordingZip>();
  // The service is replaced before the click, so every unpack request of the tool ends in the
  // recorder.
  Services().zip = zip;
  const std::string season = "C:\\season\\";
  MakeFolder(season);
  zip->archives["FB1947AAFC.zip"] = SeasonMembers(1947, season);
  // Both teams are counted while the season folder is still the open league. One is taken off
  // because the two look-alikes of team 1 make a single catalog entry.
  const int players = RosterCount(1) - 1 + RosterCount(2);  // the look-alike counts once
  std::string abbreviation;
  test::LoadTeamInto(1, 1);
  // Kept for the comparison with the catalog below, since the click leaves another folder open.
  abbreviation = League.SlotTeam[1].Abbreviation;

  LoadDataToolsWindow();
  test::Messages().answers.push_back(MsgAnswer::Yes);
  DataToolClicked("CreateCatalogCommand");
  EXPECT_EQ(test::Messages().log.back().text, "FbCatalogCt: " + std::to_string(players));
  EXPECT_EQ(FindDataToolButton("CreateCatalogCommand")->Caption,
            "FbCatalogCt: " + std::to_string(players) + " Players");

  // The requests: 201 a year's archive, in order, the AAFC's after the NFL's.
  std::vector<std::pair<std::string, std::string>> of1947, of1965;
  for (const auto& r : zip->requests) {
    if (r.first.starts_with("FB1947")) of1947.push_back(r);
    if (r.first.starts_with("FB1965")) of1965.push_back(r);
  }
  // Two archives of 201 members each give 402 requests, even for the archive that is absent.
  // Indexes 0 and 200 are the first and last member of the first archive, 201 and 401 those of the
  // second.
  ASSERT_EQ(of1947.size(), 402u);
  EXPECT_EQ(of1947[0], (std::pair<std::string, std::string>{"FB1947.zip", "fb3.1"}));
  EXPECT_EQ(of1947[200], (std::pair<std::string, std::string>{"FB1947.zip", "SKED2"}));
  EXPECT_EQ(of1947[201], (std::pair<std::string, std::string>{"FB1947AAFC.zip", "fb3.1"}));
  EXPECT_EQ(of1947[401], (std::pair<std::string, std::string>{"FB1947AAFC.zip", "SKED2"}));
  ASSERT_EQ(of1965.size(), 402u);
  EXPECT_EQ(of1965[0].first, "FB1965N.zip");
  EXPECT_EQ(of1965[201].first, "FB1965A.zip");
  // Every known archive is asked for all its members, so a missing archive does not shorten the
  // run.
  EXPECT_EQ(zip->requests.size(), 201u * SeasonArchives().size());

  // The catalog: eight records a player-season; the team list one line each.
  const std::string folder = CatalogFolder();
  // Eight records of 100 bytes make 800 bytes for each player-season.
  EXPECT_EQ(FileLength(folder + "FbCatalog"), 800 * players);
  const std::string list = ReadFileBytes(folder + "PlayerTeams.txt").value_or("");
  EXPECT_TRUE(list.starts_with("Chicago, 1947 ,AAFC\r\n")) << list.substr(0, 40);
  int lines = 0;
  for (char c : list) lines += c == '\n' ? 1 : 0;
  EXPECT_EQ(lines, players);
  RecordFile catalog(folder + "FbCatalog", PlayerRecordLength);
  // Player-season k starts at record 8(k - 1) + 1. Looking at the first and the last one shows
  // that the spacing holds through the whole file.
  for (int k : {1, players}) {
    SCOPED_TRACE(k);
    EXPECT_EQ(catalog.Read(8 * (k - 1) + 1)[2], 255);
    EXPECT_EQ(catalog.Read(8 * (k - 1) + 2)[91], 97);
  }
  // Record 6 of the first player-season holds the ratings, with the three letters of the team from
  // byte 30 on.
  const std::vector<uint8_t> ratings = catalog.Read(6);
  EXPECT_EQ(std::string(ratings.begin() + 30, ratings.begin() + 33), abbreviation);
  const std::vector<uint8_t> id = catalog.Read(1);
  // Of the two look-alikes the first spelling on the roster is kept, without the leading blank and
  // the capitals of the second.
  EXPECT_EQ(std::string(id.begin() + 10, id.begin() + 20), "Smith,John");

  // The catalog folder is the league now and at the next start; the lacking archives were
  // told and cataloged nothing.
  EXPECT_EQ(Folders.LeagueFolder, folder);
  EXPECT_EQ(ProgramSettings.SavedLeagueFolder, folder);
  // The message before the last one lists the archives that were not found. The one that was
  // supplied must not be in it.
  const std::string told = test::Messages().log[test::Messages().log.size() - 2].text;
  EXPECT_NE(told.find("FB1947.zip"), std::string::npos);
  EXPECT_NE(told.find("FB1940.zip"), std::string::npos);
  EXPECT_EQ(told.find("FB1947AAFC.zip"), std::string::npos);
  EXPECT_EQ(list.find(",N\r\n"), std::string::npos);
}

// ---- The legacy rookie file ----

// A catalog player-season of the given name, college, year, age and games.
CatalogPlayerRecords Season(const std::string& name, const std::string& college, int year, int age, int games,
                            const char* offense = "RB", const char* defense = "") {
  // Builds one season with only the fields that decide about careers and rookies. The year is
  // stored as an offset from 1850, so 1975 becomes 125.
  CatalogPlayerRecords r;
  r.Id.TeamNumber = 255;
  r.Id.FullName = name;
  r.Id.Age = static_cast<uint8_t>(age);
  r.Id.OffensePosition = offense;
  r.Id.DefensePosition = defense;
  r.Real.Games = static_cast<uint8_t>(games);
  r.Real.SeasonYearOffset = static_cast<uint8_t>(year - 1850);
  r.Usage.College = college;
  return r;
}

// Writes a catalog of the given seasons, plus one filler season of every year from 1950 on
// that none of them holds (unless `skip`).
void WriteCatalog(std::vector<CatalogPlayerRecords> seasons, int skip = 0) {
  // The tool asks about years without any season, so the gaps are filled to keep that question
  // from coming up where a test does not want it.
  for (int year = 1950; year <= EditionYear - 1; ++year) {
    // The skipped year counts as held from the start and gets no filler. This is how a test makes
    // a gap.
    bool held = year == skip;
    for (const auto& s : seasons) held = held || s.Real.SeasonYearOffset + 1850 == year;
    // The year is part of the filler's name, so the fillers never join into one career. With 0
    // games they stay below what an entry needs.
    if (!held) seasons.push_back(Season("Filler,F" + std::to_string(year), "X", year, 25, 0));
  }
  // Fillers were added at the end, so the catalog has to be put in order of years. The stable sort
  // keeps seasons of the same year in the order the test gave them.
  std::stable_sort(seasons.begin(), seasons.end(), [](const auto& a, const auto& b) {
    return a.Real.SeasonYearOffset < b.Real.SeasonYearOffset;
  });
  std::string folder = "C:\\";
  for (const char* part : {"tolvenmark-data\\", "football\\", "seasons\\", "FBCatalog-All-Players\\"}) {
    folder += part;
    MakeFolder(folder);
  }
  // The old catalog is removed first, so none of its seasons remain behind the new ones.
  DeleteFile(CatalogFilePath());
  RecordFile f(CatalogFilePath(), PlayerRecordLength);
  for (std::size_t k = 0; k < seasons.size(); ++k) ASSERT_TRUE(WriteCatalogSeason(f, static_cast<int64_t>(k) + 1, seasons[k]));
  ASSERT_TRUE(f.Flush());
}

class LegacyRookieFile : public ::testing::Test {
 protected:
  void SetUp() override {
    Folders.ProgramFolder = DefaultProgramFolder();
    MakeFolder(Folders.ProgramFolder);
    LoadDataToolsWindow();
  }
  void Run(std::vector<MsgAnswer> answers) {
    // The answers are used in the order of the questions, so all of them must be queued before the
    // click.
    for (MsgAnswer a : answers) test::Messages().answers.push_back(a);
    DataToolClicked("CreateLegacyRookiesCommand");
  }
};

TEST_F(LegacyRookieFile, EachCareerIsARookieOnceAndCarriesItsValue) {
  // The entries follow this list with two seasons left out, the one of 1948 and the one without
  // games. Indexes 0 to 6 below stand for the other seven, and all of them but the 1977 Ohio State
  // season are rookies, which gives the count of 6.
  WriteCatalog({
      Season("Old,Timer", "Yale", 1948, 30, 10),          // before 1950: no entry
      Season("Old,Timer", "Yale", 1950, 32, 10),          // his first entry: a rookie
      Season("Smith,John", "Ohio State ", 1975, 22, 12),  // rookie, two seasons
      Season("Smith,John", "OHIO STATE", 1976, 23, 0),    // no games: no entry, but his worth counts
      Season("Smith,John", "Iowa", 1976, 17, 8, "", "LB"),  // another career: a rookie, 17 becomes 18
      Season("Blank,Slot", "X", 1977, 25, 9),
      Season("Smith,John", "Ohio State", 1977, 24, 11),   // not a rookie
      Season("Other,Guy", "Utah", 1978, 25, 5),
      Season("Smith,John", "Ohio State", 2003, 40, 11),   // 26 seasons on: a rookie again
  });
  Run({MsgAnswer::Yes});
  EXPECT_EQ(test::Messages().log.back().text, "ActualRookieCt: 6");

  const std::vector<LegacyCatalogEntry> e = ReadLegacyCatalog();
  // An entry takes five records of 100 bytes, so any other remainder means a broken entry.
  EXPECT_EQ(FileLength(LegacyCatalogPath()) % 500, 0);
  std::vector<const LegacyCatalogEntry*> named;
  for (const auto& entry : e)
    if (!Trim(entry.Id.FullName).starts_with("Filler")) named.push_back(&entry);
  // Later checks use fixed indexes up to 6, so a different number of entries must end the test.
  ASSERT_EQ(named.size(), 7u);
  EXPECT_EQ(named[0]->Year(), 1950);
  EXPECT_EQ(named[0]->Ratings.OriginalTeam, "R");
  EXPECT_EQ(named[1]->Ratings.OriginalTeam, "R");  // Smith of Ohio State, 1975
  // The seasons are 1975, 1976, 1977 and 2003. The spelling of the college does not split them,
  // and 4 x 500 = 2000 is held as 2, in thousands.
  EXPECT_EQ(named[1]->Id.MarketValue, 2);          // 500 for each of his four seasons
  EXPECT_EQ(named[1]->Id.Raw[65], 'c');
  EXPECT_EQ(named[1]->Ratings.OriginalTeamMarker, 22);
  EXPECT_EQ(named[1]->Id.InjuryBodyPart, 0);
  EXPECT_EQ(named[2]->Id.Age, 18);  // Smith of Iowa
  EXPECT_EQ(named[2]->Id.InjuryBodyPart, 1);
  EXPECT_EQ(named[2]->Ratings.OriginalTeam, "R");
  // Career seasons after the first stay in the file, but they carry neither the rookie mark nor a
  // value.
  EXPECT_EQ(Trim(named[4]->Ratings.OriginalTeam), "");  // 1977: no rookie
  EXPECT_EQ(named[4]->Id.MarketValue, 0);
  EXPECT_EQ(named[6]->Ratings.OriginalTeam, "R");  // 2003
  const std::string list = ReadFileBytes(Folders.ProgramFolder + "\\" + LegacyRookiesListFileName).value_or("");
  EXPECT_NE(list.find("Smith,John,OHIO STATE, 1975 , 22 , 266 \r\n"), std::string::npos) << list;
  // The list shows the college in capitals and the raised age of 18, not the 17 of the catalog.
  EXPECT_NE(list.find("Smith,John,IOWA, 1976 , 18 , 66 \r\n"), std::string::npos) << list;
}

TEST_F(LegacyRookieFile, AMissingSeasonAsksAndNoWritesNothing) {
  // Every other year from 1950 on gets a filler, so 1987 is the only one the tool can ask about.
  WriteCatalog({Season("Smith,John", "Ohio State", 1975, 22, 12)}, 1987);
  Run({MsgAnswer::Yes, MsgAnswer::No});
  EXPECT_EQ(test::Messages().log.back().text, "Missing: 1987 Missing!");
  EXPECT_FALSE(FileExists(LegacyCatalogPath()));
  // Here the opening question itself is refused, and again no file may appear.
  Run({MsgAnswer::No});
  EXPECT_FALSE(FileExists(LegacyCatalogPath()));
}

}  // namespace
}  // namespace gv

namespace gv {
namespace {

// ---- The legacy roll's steps on the open league ----

class LegacyTestButtons : public test::LeagueFixture {
 protected:
  void SetUp() override {
    // The fixture league is set up first, and the program folder and the buttons are added to it.
    test::LeagueFixture::SetUp();
    Folders.ProgramFolder = DefaultProgramFolder();
    MakeFolder(Folders.ProgramFolder);
    LoadDataToolsWindow();
  }
};

TEST_F(LegacyTestButtons, RealRookiesOfTheNextSeasonJoinTheFreeAgents) {
  test::LoadTeamInto(4, 1);
  // The rookies taken are those of the year after the league's season, so 1985 makes 1986 the
  // wanted year.
  League.SlotTeam[1].SeasonYear = 1985;
  test::SaveTeamFrom(4, 1);
  // The league is loaded again so that the changed season is taken from the saved team file.
  LoadLeague();
  std::vector<LegacyCatalogEntry> entries;
  const struct {
    const char* name;
    int year;
    const char* team;
  } rows[] = {{"Early,Ed", 1985, "R"}, {"New,Ned", 1986, "R"}, {"Again,Al", 1986, " "}, {"New,Nat", 1986, "R"},
              {"Late,Lou", 1987, "R"}};
  for (const auto& r : rows) {
    LegacyCatalogEntry e;
    e.Id.FullName = r.name;
    e.Id.TeamNumber = 255;
    e.Season.SeasonYearOffset = static_cast<uint8_t>(r.year - 1850);
    e.Season.Games = 10;
    // An entry must have both the right year and the R. The 1985 and 1987 rows fail by year and
    // one 1986 row by its blank mark, which leaves two.
    e.Ratings.OriginalTeam = r.team;
    entries.push_back(e);
  }
  ASSERT_TRUE(WriteLegacyCatalog(LegacyCatalogPath(), entries));
  DataToolClicked("LegacyTestCommand(0)");
  EXPECT_EQ(test::Messages().log.back().text, "DONE!");
  const std::string agents = LeagueFilePath(AgentsFileName);
  ASSERT_EQ(AgentCountOfLength(FileLength(agents)), 2);
  RecordFile f(agents, PlayerRecordLength);
  const std::vector<uint8_t> first = f.Read(1);
  // The free agents stand in the order of the rookie file, so the first of the two matching rows
  // is in record 1.
  EXPECT_EQ(std::string(first.begin() + 10, first.begin() + 17), "New,Ned");
  EXPECT_EQ(Folders.LeagueFolder, test::FixtureLeagueFolder);

  // The show button only looks: a missing rookie file stays missing.
  DeleteFile(LegacyCatalogPath());
  DataToolClicked("FbLegacyLeagueCommand5");
  EXPECT_FALSE(FileExists(LegacyCatalogPath()));
}

// The last team cannot be saved: the variety of the teams before it is not kept either, and
// the tool says so instead of "DONE!".
TEST_F(LegacyTestButtons, VarietyThatCannotSaveTheLastTeamKeepsNothing) {
  test::MakeTeamSaveFail(test::FixtureLeagueTeams);
  // Taken after the failure was arranged, so that anything the arranging itself changed does not
  // count as a change of the tool.
  const auto before = test::LeagueFolderFiles();
  SeedRandom(137);
  DataToolClicked("LegacyTestCommand(4)");
  EXPECT_NE(test::Messages().log.back().text, "DONE!");
  EXPECT_NE(test::Messages().log.back().text.find("Nothing of it was kept"), std::string::npos)
      << test::Messages().log.back().text;
  // No file may differ, not even those of the teams handled before the failing one. The changes
  // must be kept as a whole or not at all.
  EXPECT_EQ(test::ChangedFiles(before, test::LeagueFolderFiles()), std::vector<std::string>{});
}

// The same for the aging: a last team that cannot be saved leaves every team as it was.
TEST_F(LegacyTestButtons, AgingThatCannotSaveTheLastTeamKeepsNothing) {
  test::MakeTeamSaveFail(test::FixtureLeagueTeams);
  const auto before = test::LeagueFolderFiles();
  // The aging runs on the same league with the same failing team, and here too a partly aged
  // league must not remain.
  DataToolClicked("LegacyTestCommand(3)");
  EXPECT_NE(test::Messages().log.back().text.find("Nothing of it was kept"), std::string::npos)
      << test::Messages().log.back().text;
  EXPECT_EQ(test::ChangedFiles(before, test::LeagueFolderFiles()), std::vector<std::string>{});
}

TEST_F(LegacyTestButtons, VarietyLoadsAndSavesOnlyTheTeamsInUse) {
  // Whether a team is in use is read from the city names. Team 3 drops out this way, while its
  // roster file stays in the folder and can be compared.
  League.TeamCityNames[3] = "";
  ASSERT_TRUE(SaveCityFile());
  const auto before = test::LeagueFolderFiles();
  // A fixed seed makes the random changes the same in every run, so the expected differences in
  // the rosters do not depend on luck.
  SeedRandom(137);
  DataToolClicked("LegacyTestCommand(4)");
  EXPECT_EQ(test::Messages().log.back().text, "DONE!");
  const auto after = test::LeagueFolderFiles();
  EXPECT_EQ(after.at(RosterFileName(3)), before.at(RosterFileName(3)));
  EXPECT_NE(after.at(RosterFileName(1)), before.at(RosterFileName(1)));
  // Team 4 lies behind the unused one. Its changed roster shows that the tool passes over the gap
  // and does not stop there.
  EXPECT_NE(after.at(RosterFileName(4)), before.at(RosterFileName(4)));
}

}  // namespace
}  // namespace gv
