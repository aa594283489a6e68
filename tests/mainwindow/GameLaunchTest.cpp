/*
 * Drives the choice of two teams from opening the window to starting, refusing or cancelling the
 * game. A test opens the window with a game type and clicks a row on each side, which loads that
 * team into its league slot; PlayGameTeams then checks the pair, goes through GAMESETUP and ends
 * in the game window or an instant game. Results are read from shared globals, so the order of
 * these calls matters and leftovers have to be cleared. Sides and slots count from 1, while
 * TeamSides counts from 0.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <functional>
#include <string>

#include "engine/EngineHooks.h"
#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "league/TeamFiles.h"
#include "mainwindow/GameLaunch.h"
#include "engine/GameSetupState.h"
#include "mainwindow/GameTeams.h"
#include "platform/WindowOpener.h"
#include "platform/HostPaths.h"
#include "platform/Paths.h"
#include "roster/RosterWindow.h"
#include "platform/Texts.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

namespace fs = std::filesystem;

class GameLaunchTest : public test::LeagueFixture {
 protected:
  void SetUp() override {
    test::LeagueFixture::SetUp();
    fs::create_directories(test::DriveC() / ".gridvane");
    // The fixture league is the active one across the settings' reloads.
    Folders.RecentLeagueFolders[1] = test::FixtureLeagueFolder;
    SaveRecentFolderList();
    // Both sides start with "H", so a test that wants an instant game has to set both coaches to
    // "C" itself.
    Session.CoachType[1] = Session.CoachType[2] = "H";
    ClearRegisteredWindows();
  }
  // A handler may hold references to a test's locals, as the one for coaches and speed does, so it
  // must not stay registered after the test.
  void TearDown() override { ClearRegisteredWindows(); }

  static void Open(const char* gameType) {
    Session.GameType = gameType;
    ActivateGameTeams();
  }
  // Chooses team `team` on `side` by its row in the side's list.
  static void Choose(int side, int team) {
    // A click takes the row in the list and not the team number, so the number is looked up here
    // first; side 2 reads TeamSides[1].
    const auto& numbers = GameSetup.TeamSides[side - 1].ListTeamNumbers;
    for (std::size_t row = 0; row < numbers.size(); ++row)
      if (numbers[row] == team) return ClickGameTeam(side, static_cast<int>(row));
    // FAIL returns from this helper only; the calling test records the failure and carries on.
    FAIL() << "team " << team << " not listed";
  }
  static std::string LastMessage() {
    const auto& log = test::Messages().log;
    return log.empty() ? "" : log.back().text;
  }
};

TEST_F(GameLaunchTest, ActivationListsTheLeaguesTeamsOnBothSides) {
  Open("E");
  EXPECT_EQ(GameSetup.GameTeamsCaption, "Choose teams for an exhibition game.");
  EXPECT_FALSE(GameSetup.LeagueGamePictureVisible);
  for (int side = 1; side <= 2; ++side)
    EXPECT_EQ(GameSetup.TeamSides[side - 1].ListTeamNumbers.size(), static_cast<std::size_t>(test::FixtureLeagueTeams));
  EXPECT_EQ(GameSetup.TeamSides[0].Title, "Visiting Team");
  Open("L");
  EXPECT_EQ(GameSetup.GameTeamsCaption, "Choose teams for an unscheduled league game.");
  EXPECT_TRUE(GameSetup.LeagueGamePictureVisible);
}

TEST_F(GameLaunchTest, ActivationStopsTheUnattendedChainAndItsDelay) {
  // Both values start as the opposite of what is expected, so the checks show that activation
  // itself wrote them.
  Session.AutoplayChainStopped = "N";
  Session.AutoplayDelayTicks = 40;
  Open("L");
  EXPECT_EQ(Session.AutoplayChainStopped, "Y");
  EXPECT_EQ(Session.AutoplayDelayTicks, 0);
}

// The visiting side takes the club's road colours, the home side its home colours; the line
// under the title takes the club's third colour.
TEST_F(GameLaunchTest, AChosenTeamsPanelTakesItsSidesColours) {
  League.TeamMiscRecords[3].RoadTextColor = 0x0000FF;
  League.TeamMiscRecords[3].RoadBackColor = 0x00FF00;
  League.TeamMiscRecords[3].HomeTextColor = 0x123456;
  League.TeamMiscRecords[3].HomeBackColor = 0x654321;
  League.TeamMiscRecords[3].BorderColor = 0xABCDEF;
  // The colours are written to the league's files as well as held in memory, so a reload from disk
  // during Open or Choose still finds them.
  ASSERT_TRUE(WriteTeamMiscRecord(3));
  Open("E");
  // The same team goes on both sides, so a difference in colour can come only from the side.
  // Choosing it twice is accepted here; pairs are judged in PlayGameTeams.
  Choose(1, 3);
  Choose(2, 3);
  const auto& visiting = GameSetup.TeamSides[0];
  const auto& home = GameSetup.TeamSides[1];
  EXPECT_EQ(visiting.TitleForeColor, 0x0000FF);
  EXPECT_EQ(visiting.TitleBackColor, 0x00FF00);
  // The panel reverses the title: the text colour 0x0000FF fills the panel and the back colour
  // 0x00FF00 becomes its text.
  EXPECT_EQ(visiting.PanelColor, 0x0000FF);
  EXPECT_EQ(visiting.PanelTextColor, 0x00FF00);
  EXPECT_EQ(home.TitleForeColor, 0x123456);
  EXPECT_EQ(home.PanelTextColor, 0x654321);
  EXPECT_EQ(visiting.ThirdColor, 0xABCDEF);
  EXPECT_EQ(home.ThirdColor, 0xABCDEF);
}

TEST_F(GameLaunchTest, AClickLoadsTheTeamIntoItsSlotAndPrintsItsLineups) {
  Open("E");
  Choose(2, 3);
  EXPECT_EQ(League.SlotTeamNumber[2], 3);
  EXPECT_EQ(GameSetup.TeamSides[1].ChosenTeam, 3);
  const std::string location = Trim(League.SlotTeam[2].LocationName);
  EXPECT_NE(GameSetup.TeamSides[1].Title.find(location), std::string::npos);
  EXPECT_EQ(GameSetup.TeamSides[1].PanelLines.size(), 14u);  // two empty lines, the heading, 11 slots
  EXPECT_EQ(Folders.LeagueFolder, test::FixtureLeagueFolder);
}

TEST_F(GameLaunchTest, OneTeamOnBothSidesOfALeagueGameIsRefused) {
  Open("L");
  Choose(1, 2);
  Choose(2, 2);
  EXPECT_FALSE(PlayGameTeams());
  EXPECT_EQ(LastMessage(), SameTeamsMessage);
  EXPECT_EQ(test::Messages().log.back().title, "Invalid Game Information");
  // A refusal is not a cancel: the session stays "Y", where CancelGameTeams sets it to "N".
  EXPECT_EQ(Session.GameSessionActive, "Y");
  EXPECT_TRUE(OpenedWindowRequests().empty() ||
              std::find(OpenedWindowRequests().begin(), OpenedWindowRequests().end(), "GAMESETUP") ==
                  OpenedWindowRequests().end());
}

TEST_F(GameLaunchTest, AnExhibitionWithASideLeftEmptyIsRefused) {
  Open("E");
  // The slots are global and can hold a team from an earlier load, so the visiting one is emptied
  // explicitly; 0 means no team.
  League.SlotTeamNumber[1] = 0;
  Choose(2, 1);
  EXPECT_FALSE(PlayGameTeams());
  EXPECT_EQ(LastMessage(), SelectTwoTeamsMessage);
}

TEST_F(GameLaunchTest, AnExhibitionAcrossTwoFoldersKeepsTheLeagueFolder) {
  const std::string other = "C:\\tolvenmark-data\\football\\Seasons\\Other League";
  // The copy gives both folders a team 1, so the two choices differ only in their folder.
  test::CopyTree(*MapPath(test::FixtureLeagueFolder), *MapPath("C:\\tolvenmark-data\\football\\Seasons") / "Other League");
  Open("E");
  Choose(1, 1);
  ChangeTeamFolder(2, other);
  // Changing the folder puts the side's title back to its default until a team is clicked again.
  EXPECT_EQ(GameSetup.TeamSides[1].Title, "Home Team");
  Choose(2, 1);  // the same team number from the other folder
  EXPECT_TRUE(PlayGameTeams());
  EXPECT_EQ(Game.CrossFolderExhibition, "Y");
  EXPECT_EQ(Folders.LeagueFolder, test::FixtureLeagueFolder);
}

TEST_F(GameLaunchTest, ACancelledSetupKeepsTheWindowAndItsChoices) {
  // The handler stands in for the setup window and cancels while PlayGameTeams is running, which
  // must then return false and leave both slots as chosen.
  RegisterWindow("GAMESETUP", {[] { Game.GameSetupCancelled = 1; }, nullptr});
  Open("E");
  Choose(1, 1);
  Choose(2, 2);
  EXPECT_FALSE(PlayGameTeams());
  EXPECT_EQ(League.SlotTeamNumber[1], 1);
  EXPECT_EQ(League.SlotTeamNumber[2], 2);
}

TEST_F(GameLaunchTest, TheGameWindowOrAnInstantGameByCoachesAndSpeed) {
  const struct {
    const char *visitor, *home, *speed;
    // The game window is skipped only when both coaches are "C" and the speed is "INSTANT"; the
    // first two cases each miss one of these conditions.
    bool window;
  } cases[] = {{"H", "C", "INSTANT", true}, {"C", "C", "REGULAR", true}, {"C", "C", "INSTANT", false}};
  for (const auto& c : cases) {
    int played = 0;
    // SetPlaybox serves as the sign of an instant game: it must run once without the game window
    // and not at all with it.
    Engine.SetPlaybox = [&played] { ++played; };
    RegisterWindow("GAMESETUP", {[&c] {
                                   Session.CoachType[1] = c.visitor;
                                   Session.CoachType[2] = c.home;
                                   ProgramSettings.ComputerGameSpeed = c.speed;
                                 },
                                 nullptr});
    // Requests pile up across the cases. Without this, the GAMEFORM asked for in the first case
    // would still be found in the third, which expects none.
    ClearOpenedWindowRequests();
    Open("L");
    Choose(1, 1);
    Choose(2, 2);
    RosterWindow.RosterLineupSide = "D";
    ASSERT_TRUE(PlayGameTeams()) << c.visitor << c.home << c.speed;
    EXPECT_EQ(RosterWindow.RosterLineupSide, "O") << "the roster window opens on the offence's lineups";
    const auto& asked = OpenedWindowRequests();
    const bool shown = std::find(asked.begin(), asked.end(), "GAMEFORM") != asked.end();
    EXPECT_EQ(shown, c.window) << c.visitor << c.home << c.speed;
    EXPECT_EQ(played, c.window ? 0 : 1);
    EXPECT_EQ(Session.GameType, "L");
  }
  // The counting hook refers to a local of the loop, so the default hooks are put back once the
  // cases are done.
  Engine = EngineHooks{};
}

TEST_F(GameLaunchTest, CancelEndsTheSession) {
  Open("E");
  Session.GameSessionActive = "Y";
  CancelGameTeams();
  EXPECT_EQ(Session.GameSessionActive, "N");
  EXPECT_EQ(Folders.LeagueFolder, test::FixtureLeagueFolder);
}

}  // namespace
}  // namespace gv

namespace gv {
namespace {

TEST_F(GameLaunchTest, ADamagedFolderIsNamedAndListsNoTeams) {
  const std::string seasons = "C:\\tolvenmark-data\\football\\Seasons\\";
  const fs::path host = *MapPath(seasons);
  // Either damage leaves an entry named CITY in place, one cut short by 7 bytes and one turned
  // into a folder, so a test for the name alone would notice neither.
  struct Case {
    const char* folder;
    std::function<void(const fs::path&)> damage;
  } cases[] = {
      {"Short City", [](const fs::path& f) { fs::resize_file(f / "CITY", fs::file_size(f / "CITY") - 7); }},
      {"City Folder",
       [](const fs::path& f) {
         fs::remove(f / "CITY");
         fs::create_directory(f / "CITY");
       }},
  };
  Open("E");
  for (const Case& c : cases) {
    test::CopyTree(*MapPath(test::FixtureLeagueFolder), host / c.folder);
    c.damage(host / c.folder);
    test::Messages().log.clear();
    // Taken after the damage and before the folder change, so the comparison below shows that the
    // failed read left the listed files as they were.
    const auto before = test::LeagueFolderFiles();
    ChangeTeamFolder(2, seasons + c.folder);
    EXPECT_TRUE(GameSetup.TeamSides[1].ListTeamNumbers.empty()) << c.folder;
    ASSERT_EQ(test::Messages().log.size(), 1u) << c.folder;
    EXPECT_NE(test::Messages().log[0].text.find(std::string(c.folder) + "\\CITY"), std::string::npos)
        << test::Messages().log[0].text;
    EXPECT_EQ(Folders.LeagueFolder, test::FixtureLeagueFolder);
    EXPECT_EQ(test::LeagueFolderFiles(), before);
  }
}

TEST_F(GameLaunchTest, AFolderWithoutTeamsListsNone) {
  // A folder with no team files is not an error: the list is empty and the title is set on red,
  // but no message appears, unlike for a damaged folder.
  MakeFolder("C:\\tolvenmark-data\\football\\Seasons\\Empty");
  Open("E");
  ChangeTeamFolder(1, "C:\\tolvenmark-data\\football\\Seasons\\Empty");
  EXPECT_TRUE(GameSetup.TeamSides[0].ListTeamNumbers.empty());
  EXPECT_TRUE(GameSetup.TeamSides[0].TitleOnRed);
  EXPECT_TRUE(test::Messages().log.empty());
}

}  // namespace
}  // namespace gv
