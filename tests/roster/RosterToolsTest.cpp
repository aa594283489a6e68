// The ratings help texts, the clean-up of the media folders, and the player search and
// research over league folders.
#include <gtest/gtest.h>

#include <string>

#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "platform/Paths.h"
#include "roster/RosterTools.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// The tests cover three separate parts of the roster tools: fixed help texts, deletion of image
// files, and the player search and research. The clean-up tests write files of chosen names and
// sizes into the media folders, run CleanUnusedImageFiles and look at what is left on disk. The
// search tests load a fixture league, set filters or a folder in RosterTools, run the query and
// read the resulting lines. Choosing a line then writes the team and player into League.
TEST(RatingsHelp, TextsAsTheProgramWordsThem) {
  const auto& c = RatingsHelpCaptions();
  ASSERT_EQ(c.size(), 26u);
  EXPECT_EQ(c[1], "Pass Block: Adjusts sack percentage by .5 sacks per point per 100 attempts. Average lineman is rated a 6.");
  EXPECT_EQ(c[12].back(), ' ') << "element 12 keeps its trailing blank";
  EXPECT_EQ(c[23], "");
  EXPECT_EQ(c[25], "");
  EXPECT_EQ(c[24], "Formula adjustments listed above are approximate and vary with game situation, field position, etc.");
  const auto& d = PlayerRatingsDescriptions();
  // Pairs of rating name and text. Checking the first and last names pins the order as well as the
  // count.
  ASSERT_EQ(d.size(), 12u);
  EXPECT_EQ(d.front().first, "Work");
  EXPECT_EQ(d.back().first, "Route, Receiving-Routes");
}

class CleanFolders : public ::testing::Test {
 protected:
  void SetUp() override {
    // The parent comes first so that each subfolder has a place to be created in.
    for (const char* f : {"C:\\media", "C:\\media\\photos", "C:\\media\\logos", "C:\\media\\uniforms", "C:\\media\\parks"})
      MakeFolder(f);
    Folders.PlayerPhotoFolder = "C:\\media\\photos";
    // Only this path ends in a backslash. The clean-up has to build correct file names from both
    // forms.
    Folders.TeamLogoFolder = "C:\\media\\logos\\";
    Folders.UniformFolder = "C:\\media\\uniforms";
    Folders.StadiumFolder = "C:\\media\\parks";
  }
  // A failed ASSERT returns from this helper only: the test is marked failed but goes on running.
  static void File(const std::string& path, std::size_t bytes) { ASSERT_TRUE(WriteFileBytes(path, std::string(bytes, 'x'))); }
};

// The two limits differ by one byte. Logos and uniforms go at 10 bytes or fewer, so 10 is deleted
// and 11 kept. Photos go below 10, so 9 is deleted and 10 kept.
TEST_F(CleanFolders, SizeLimitsOfLogosAndPhotos) {
  File("C:\\media\\logos\\ten.png", 10);
  File("C:\\media\\logos\\eleven.png", 11);
  File("C:\\media\\uniforms\\empty.png", 0);
  File("C:\\media\\photos\\ten.jpg", 10);
  File("C:\\media\\photos\\nine.jpg", 9);
  File("C:\\media\\photos\\a.jp", 0);  // four characters: never examined
  CleanUnusedImageFiles();
  EXPECT_FALSE(FileExists("C:\\media\\logos\\ten.png"));
  EXPECT_TRUE(FileExists("C:\\media\\logos\\eleven.png"));
  EXPECT_FALSE(FileExists("C:\\media\\uniforms\\empty.png"));
  EXPECT_TRUE(FileExists("C:\\media\\photos\\ten.jpg"));
  EXPECT_FALSE(FileExists("C:\\media\\photos\\nine.jpg"));
  EXPECT_TRUE(FileExists("C:\\media\\photos\\a.jp"));
}

// "Copy" counts only after a blank or a hyphen, so "McCopy.jpg" and "Copy(5).jpg" stay. A number
// in brackets is accepted for 2 and 4 but not for 5, which keeps "Smith - Copy(5).jpg".
TEST_F(CleanFolders, CopiesAreTheOnesAfterASeparator) {
  struct Case {
    const char* name;
    bool deleted;
  } cases[] = {{"Smith - Copy.jpg", true},  {"Smith-Copy.jpg", true},     {"Smith Copy(2).jpg", true},
               {"Smith - Copy(4).jpg", true}, {"McCopy.jpg", false},       {"Copy(5).jpg", false},
               {"Smith - Copy(5).jpg", false}, {"Smith.jpg", false}};
  // 5000 bytes is far above the size limit, so the name alone decides.
  for (const Case& c : cases) File(std::string("C:\\media\\photos\\") + c.name, 5000);
  CleanUnusedImageFiles();
  for (const Case& c : cases)
    EXPECT_EQ(!FileExists(std::string("C:\\media\\photos\\") + c.name), c.deleted) << c.name;
}

// Checks the photo rule directly by name and size, without files. Length is tested before size:
// "a.jp" with four characters survives at 0 bytes, while "ab.jp" with five does not.
TEST(CleanFoldersRule, CaseLengthAndShortNames) {
  EXPECT_FALSE(CleanFoldersPhotoDeleted("Smith - copy.jpg", 5000)) << "compared with case";
  EXPECT_TRUE(CleanFoldersPhotoDeleted("Smith - Copy.jpg", 5000));
  EXPECT_TRUE(CleanFoldersPhotoDeleted("Smith.jpg", 9));
  EXPECT_FALSE(CleanFoldersPhotoDeleted("Smith.jpg", 10));
  EXPECT_FALSE(CleanFoldersPhotoDeleted("a.jp", 0)) << "four characters or fewer";
  EXPECT_TRUE(CleanFoldersPhotoDeleted("ab.jp", 0));
}

TEST_F(CleanFolders, MissingFoldersListNothing) {
  // The uniform and stadium folders keep the paths from SetUp; a missing folder must not raise an
  // error or add entries.
  Folders.PlayerPhotoFolder = "C:\\nowhere";
  Folders.TeamLogoFolder = "";
  EXPECT_TRUE(CleanUnusedImageFiles().empty());
}

class PlayerSearch : public test::LeagueFixture {
 protected:
  void SetUp() override {
    // The base fixture has to be set up before the league is loaded.
    test::LeagueFixture::SetUp();
    LoadLeague();
  }
  static int Count() { return static_cast<int>(RosterTools.Search.Lines.size()); }
};

TEST_F(PlayerSearch, FiltersMatchBeginningsInAnyCase) {
  PlayerSearchRun();
  // The unfiltered count is the baseline. Its caption must agree with the number of lines.
  const int all = Count();
  EXPECT_GT(all, 40);
  EXPECT_EQ(RosterTools.Search.FoundCaption, std::to_string(all) + " Players Found");
  RosterTools.Search.OffenseFilter = "qb";
  PlayerSearchRun();
  ASSERT_GT(Count(), 0);
  for (std::size_t i = 0; i < RosterTools.Search.Lines.size(); ++i) {
    const std::string& line = RosterTools.Search.Lines[i];
    // Lines have fixed columns: the offensive position starts at character 25 and the name at
    // character 4.
    EXPECT_EQ(line.substr(25, 2), "QB") << line;
  }
  // A leading blank is part of the filter and is not trimmed, so it matches no position.
  RosterTools.Search.OffenseFilter = " QB";
  PlayerSearchRun();
  EXPECT_EQ(Count(), 0);
  EXPECT_EQ(RosterTools.Search.FoundCaption, "0 Players Found");
  // A two-letter name filter: only names beginning with it.
  RosterTools.Search.OffenseFilter.clear();
  // The position filter is cleared and the full list rebuilt first; otherwise the list would still
  // be empty and front() would have nothing to return.
  PlayerSearchRun();
  const std::string first = RosterTools.Search.Lines.front().substr(4, 2);
  // Only the first letter is lowered, so the filter differs in case from the name it must find.
  RosterTools.Search.NameFilter = std::string(1, static_cast<char>(std::tolower(first[0]))) + first[1];
  PlayerSearchRun();
  ASSERT_GT(Count(), 0);
  for (const std::string& line : RosterTools.Search.Lines) EXPECT_EQ(line.substr(4, 2), first) << line;
  // Choosing puts the player's team into slot 1 and makes him current. LineTeams and LineSlots run
  // parallel to Lines.
  ASSERT_TRUE(PlayerSearchChoose(0));
  EXPECT_EQ(League.CurrentTeamSlot, 1);
  EXPECT_EQ(League.SlotTeamNumber[1], RosterTools.Search.LineTeams[0]);
  EXPECT_EQ(League.CurrentPlayerIndex, RosterTools.Search.LineSlots[0]);
  // The count is one past the last index, so the choice must be refused.
  EXPECT_FALSE(PlayerSearchChoose(Count()));
}

TEST_F(PlayerSearch, ResearchBrowsesAFolderWithoutWritingIt) {
  // The listing is taken before any browsing, so the comparison at the end covers setting the
  // folder, clicking a team and choosing a player.
  const auto before = test::LeagueFolderFiles();
  PlayerResearchSetFolder(test::FixtureLeagueFolder);
  ASSERT_EQ(RosterTools.Research.TeamLines.size(), static_cast<std::size_t>(test::FixtureLeagueTeams));
  // Starts at 1 because each line is compared with the one before it. Equal neighbours are
  // allowed.
  for (std::size_t i = 1; i < RosterTools.Research.TeamLines.size(); ++i)
    EXPECT_LE(RosterTools.Research.TeamLines[i - 1], RosterTools.Research.TeamLines[i]);
  PlayerResearchTeamClick(0);
  EXPECT_GT(RosterTools.Research.PlayerListCount, 20);
  ASSERT_TRUE(PlayerResearchChoose(0));
  // TeamNumbers must follow the sorted order of TeamLines, so that the clicked line and the loaded
  // team agree.
  EXPECT_EQ(League.SlotTeamNumber[1], RosterTools.Research.TeamNumbers[0]);
  EXPECT_EQ(test::LeagueFolderFiles(), before) << "the browsed folder is left as it was";
}

}  // namespace
}  // namespace gv
