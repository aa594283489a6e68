// The main page's paint in the core: when a paint stops early, the previous season's records
// cleaned for the page only, the league caption without writing the rules, the panel list's
// stored choice, the section titles' decoration and the league logo's name checks.
#include <gtest/gtest.h>

#include <functional>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "league/TeamFiles.h"
#include "league/SharedScreenState.h"
#include "mainwindow/MainPaint.h"
#include "mainwindow/MainScreenState.h"
#include "mainwindow/ProgramStart.h"
#include "platform/WindowOpener.h"
#include "mainwindow/SnapshotPanels.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// A file that can't be read gives an empty string instead of failing the test, so callers compare
// bytes taken from files they have just written.
std::string FileBytes(const std::string& winPath) {
  const auto bytes = ReadFileBytes(winPath);
  return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

// The flags and the mark are global state, so each step here starts from what the step before left
// behind; the first call proves that nothing stops the paint at the start.
TEST(MainPaintGate, AGameSessionOrInternetPlayStopsThePaintAndASkipMarkStopsItOnce) {
  EXPECT_TRUE(MainPaintMayContinue());
  const std::function<void(const char*)> setters[] = {[](const char* v) { Session.GameSessionActive = v; },
                                           [](const char* v) { Game.InternetHostActive = v; },
                                           [](const char* v) { Game.InternetClientActive = v; }};
  // One flag is raised at a time and lowered again before the next. If an earlier flag stayed at
  // "Y", the paint would still stop and a later flag without effect would go unnoticed.
  for (const auto& set : setters) {
    set("Y");
    EXPECT_FALSE(MainPaintMayContinue());
    set("N");
  }
  // The check uses the mark up: the first call returns false and clears it, and the second returns
  // true. It is therefore no plain query, and asking twice in one paint would lose the skip.
  SharedScreen.SkipNewsRebuild = true;
  EXPECT_FALSE(MainPaintMayContinue());
  EXPECT_FALSE(SharedScreen.SkipNewsRebuild);
  EXPECT_TRUE(MainPaintMayContinue()) << "the mark keeps the page once";
}

class MainPaintLeague : public test::LeagueFixture {};

// Works in two passes over the same table: the first writes one team record per case to the file,
// the second compares the cleaned records in memory with the cases. The team number is the case's
// position, counted from 1, so both loops must walk the table in the same order.
TEST_F(MainPaintLeague, ImplausiblePreviousSeasonRecordsAreClearedInMemoryOnly) {
  // A record is kept or dropped as a whole. Going by the cases, 100 wins, losses or ties drop it,
  // as do 2000 points or a negative figure, while 99 wins and 1999 points still pass.
  struct Case {
    int wins, losses, ties, pointsFor, pointsAgainst;
    bool kept;
  } cases[] = {
      {10, 6, 0, 300, 250, true},   {2, 1, 0, 40, 30, true},      // 3 games: the least kept
      {1, 1, 0, 40, 30, false},     {0, 0, 0, 0, 0, false},       // fewer than 3 games
      {99, 0, 0, 1999, 0, true},    {100, 0, 0, 300, 200, false},  // wins at the limit and past it
      {5, 100, 0, 300, 200, false}, {5, 5, 100, 300, 200, false},
      {8, 8, 0, 2000, 200, false},  {8, 8, 0, 200, -1, false},
  };
  const std::string file = Folders.LeagueFolder + TeamMiscFileName;
  int team = 0;
  for (const Case& c : cases) {
    ++team;
    League.TeamCityNames[team] = "City" + std::to_string(team);
    TeamMisc m;
    {
      // The record is read before it is changed, so the fields not set here keep the fixture's
      // values. The inner block also closes the file before its bytes are compared.
      RecordFile misc(file, TeamMisc::RecordLength);
      misc.ReadRecord(team, m);
      m.RealWins = static_cast<uint8_t>(c.wins);
      m.RealLosses = static_cast<uint8_t>(c.losses);
      m.RealTies = static_cast<uint8_t>(c.ties);
      m.RealSeasonFigureA = static_cast<int16_t>(c.pointsFor);
      m.RealSeasonFigureB = static_cast<int16_t>(c.pointsAgainst);
      ASSERT_TRUE(misc.WriteRecord(team, m));
      ASSERT_TRUE(misc.Flush());
    }
  }
  // Taken after the last write and before the cleaning, so a difference later on can only come
  // from the cleaning.
  const std::string before = FileBytes(file);
  MainPaintCleanPreviousSeason();
  team = 0;
  for (const Case& c : cases) {
    ++team;
    const TeamMisc& m = League.TeamMiscRecords[team];
    // One bad figure clears the others too: 8-8-0 with 200 and -1 must end with 0 wins and 0 in
    // both figures, although 8 wins and 200 points are plausible by themselves.
    const int shownWins = c.kept ? c.wins : 0;
    EXPECT_EQ(m.RealWins, shownWins) << "team " << team;
    EXPECT_EQ(m.RealSeasonFigureA, c.kept ? c.pointsFor : 0) << "team " << team;
    EXPECT_EQ(m.RealSeasonFigureB, c.kept ? c.pointsAgainst : 0) << "team " << team;
  }
  EXPECT_EQ(FileBytes(file), before) << "the paint never writes the team file";
}

// The padding tells the two sources apart: a stored name gets two spaces on each side, the
// folder's name standing in for an empty one gets a single space. The tool tip shows the folder's
// name with two spaces in every case.
TEST_F(MainPaintLeague, TheLeagueCaptionKeepsAShortNameAndShowsTheFolderForAnEmptyOneWithoutSaving) {
  struct Case {
    const char* stored;
    const char* caption;
  } cases[] = {
      {"Fixture Pro League", "  Fixture Pro League  "},
      {"NFL", "  NFL  "},  // a short name is the league's own
      {"", " Fixture League "},
      {"   ", " Fixture League "},
  };
  for (const Case& c : cases) {
    LeagueRules.LeagueName = c.stored;
    // The empty or blank name has to be on disk before the bytes are taken. A prepare that saved
    // the folder's name in its place would then show up as a changed file.
    ASSERT_TRUE(SaveLeagueRules());
    const std::string before = FileBytes(LeagueRulesPath());
    MainPaintPrepare(19200, Folders.LeagueFolder);
    EXPECT_EQ(SharedScreen.LeagueCaption, c.caption) << '"' << c.stored << '"';
    EXPECT_EQ(MainPaint.LeagueCaptionToolTip, "  Fixture League  ");
    EXPECT_EQ(FileBytes(LeagueRulesPath()), before) << "the rules file is left as it was";
  }
}

// Prepares the page twice with the same first argument and folder, so the differences between the
// two halves come from the rules saved in between.
TEST_F(MainPaintLeague, ThePrepareSetsMarksModeAndMenusFromTheRules) {
  LeagueRules.LegacySeason = 0;
  LeagueRules.PlayoffModule = 0;
  ASSERT_TRUE(SaveLeagueRules());
  Session.GameSessionActive = "N";
  ProgramSettings.OpeningFont = 1;
  MainPaintPrepare(19200, Folders.LeagueFolder);
  EXPECT_FALSE(MainPaint.LegacyMarksShown);
  EXPECT_EQ(MainPaint.SeasonModeCaption, "Regular Season");
  EXPECT_FALSE(MainPaint.PlayoffBracketsShown);
  EXPECT_EQ(MainPaint.ReportFontSize, 7) << "a narrow window's labels stay at 7 points";
  EXPECT_EQ(MainScreen.LabelOverlap, 7);

  // Carries on from the first half: the session flag and the opening font stay as set above, and
  // only these three rules change.
  LeagueRules.LegacySeason = 1;
  LeagueRules.PlayoffModule = 1;
  LeagueRules.AlternateReality = 1;
  ASSERT_TRUE(SaveLeagueRules());
  MainPaintPrepare(19200, Folders.LeagueFolder);
  EXPECT_TRUE(MainPaint.LegacyMarksShown);
  EXPECT_EQ(MainPaint.SeasonModeCaption, "Playoffs");
  EXPECT_EQ(MainPaint.PlayoffToggleCaption, "Switch To Regular Season");
  EXPECT_TRUE(MainPaint.PlayoffBracketsShown);
  EXPECT_TRUE(MainPaint.AlternateRealityShown);
  EXPECT_FALSE(MenuItemEnabled("GAMEBOARDANAL"));
  EXPECT_FALSE(MenuItemEnabled("PlyoffPictureMenu"));
  // The menus are read in the order the paint runs: two after the prepare, the other four once
  // this gate has let the paint through.
  ASSERT_TRUE(MainPaintMayDrawStandings());
  EXPECT_FALSE(MenuItemEnabled("League"));
  EXPECT_FALSE(MenuItemEnabled("AUTOPLAYGAME"));
  EXPECT_TRUE(MenuItemEnabled("ScheduledPlayoffGamesMenu"));
  EXPECT_FALSE(MenuItemEnabled("CreatePlayoffFolderMenu"));

  // Nothing else has changed since the same call returned true above, so the instant game alone
  // turns the answer.
  Game.InstantGame = "Y";
  EXPECT_FALSE(MainPaintMayDrawStandings()) << "an instant game stops the paint before the standings";
}

// Indexes 0 to 6 are the fixed panels, 7 and 8 the two cities added here. A stored 9 is the first
// value past the end and must give 0, as must 200.
TEST(MainPaintPanel, AStoredChoicePastTheListFallsBackToTheSnapshot) {
  MainScreen.LeaderPictureItems.assign(SnapshotFixedPanels.begin(), SnapshotFixedPanels.end());
  MainScreen.LeaderPictureItems.push_back("Alpha City");
  MainScreen.LeaderPictureItems.push_back("Beta City");  // last index 8
  struct Case {
    int stored, shown;
  } cases[] = {{0, 0}, {1, 1}, {7, 7}, {8, 8}, {9, 0}, {200, 0}};
  for (const Case& c : cases) {
    ProgramSettings.MainWindowLeaderPicture = static_cast<uint8_t>(c.stored);
    EXPECT_EQ(MainPaintChoosePanel(), c.shown) << c.stored;
    // The choice is both returned and kept in the paint's state, and the two must agree, the
    // fallback to 0 included.
    EXPECT_EQ(MainPaint.PanelIndex, c.shown);
  }
}

// A title is decorated when it has the heading colours, is longer than 4 characters, has no number
// value of its own and doesn't follow a number above 0. The order of the table therefore matters:
// moving "1200" away from "Rushing" would change what is expected of "Rushing".
TEST(MainPaintPanel, SectionTitlesOfAFixedPanelAreDecorated) {
  struct Label {
    const char* caption;
    bool heading;
    const char* shown;
  } labels[] = {
      {"Passing", true, "--- Passing ---"},
      {"Att", true, "Att"},                  // 4 characters or fewer: a column heading
      {"1200", false, "1200"},
      {"Rushing", true, "Rushing"},          // after a number above 0
      {"Alpha City", false, "Alpha City"},   // not in the heading colours
      {"Kicking", true, "--- Kicking ---"},  // after a text label
      {"2nd Team", true, "2nd Team"},        // a caption whose number value is 2
  };
  // Captions are decorated in place, so the panel is rebuilt before each run; otherwise the second
  // run would start from "--- Passing ---". Labels count from 1, which is why the index is raised
  // before it is used.
  auto fill = [&] {
    SnapshotPanel = SnapshotPanelModel{};
    int i = 0;
    for (const Label& l : labels) {
      SnapshotLabel& s = SnapshotPanel.Labels[static_cast<std::size_t>(++i)];
      s.Caption = l.caption;
      s.BackColor = l.heading ? SnapshotBlack : SnapshotWhite;
      s.ForeColor = l.heading ? SnapshotWhite : SnapshotBlack;
    }
    MainScreen.LeaderLabelCount = i;
  };
  fill();
  MainPaintDecorateSectionTitles(1);
  for (std::size_t i = 0; i < std::size(labels); ++i)
    EXPECT_EQ(SnapshotPanel.Labels[i + 1].Caption, labels[i].shown) << i + 1;

  fill();
  // Index 7 is the first one past the seven fixed panels. "Passing" and "Kicking", both decorated
  // above, must stay bare here.
  MainPaintDecorateSectionTitles(7);  // a team's page
  EXPECT_EQ(SnapshotPanel.Labels[1].Caption, "Passing");
  EXPECT_EQ(SnapshotPanel.Labels[6].Caption, "Kicking");

  // The cap is written back to the shared count, and it applies on a team's page too, where no
  // title is decorated.
  MainScreen.LeaderLabelCount = 1500;
  MainPaintDecorateSectionTitles(7);
  EXPECT_EQ(MainScreen.LeaderLabelCount, 1000) << "the count is capped at the pool";
}

// Only a bare file name with a picture's extension is joined to the logo folder. Blanks at the end
// are cut and the extension may be in capitals; a name that carries a path or another extension
// gives an empty result.
TEST(MainPaintLogo, TheLeagueLogoIsOnePictureNameInTheLogoFolder) {
  Folders.TeamLogoFolder = "C:\\logos\\";
  struct Case {
    const char* stored;
    const char* file;
  } cases[] = {
      {"League.jpg  ", "C:\\logos\\League.jpg"},
      {"League.WMF", "C:\\logos\\League.WMF"},  // named; it fails to load and hides
      {"", ""},
      {"..\\..\\secret.jpg", ""},
      {"C:\\elsewhere\\League.jpg", ""},
      {"League.txt", ""},
  };
  for (const Case& c : cases) {
    LeagueRules.LeagueLogoFile = c.stored;
    EXPECT_EQ(MainPaintLeagueLogoFile(), c.file) << c.stored;
  }
}

}  // namespace
}  // namespace gv

namespace gv {
namespace {

// The registered opener stands in for the real window and moves the current folder away on
// purpose, so the check at the end passes only if the start-up goes back to the program folder.
TEST_F(MainPaintLeague, TheEncyclopediaAsOpeningWindowLeavesTheProgramFolderCurrent) {
  std::filesystem::create_directories(test::DriveC() / ".gridvane");
  Folders.ProgramFolder = "C:\\.gridvane";
  int opened = 0;
  RegisterWindow("FBENCYCLOPEDIA", {[&] {
                                      ++opened;
                                      ChDir(Folders.LeagueFolder);
                                    },
                                    {}});
  ProgramSettings.OpeningScreen = 6;
  OpenStartupWindow();
  // The setting and the registered window are unchanged, so only the start-up's own memory of
  // having run can hold back a second opening.
  OpenStartupWindow();
  EXPECT_EQ(opened, 1) << "once a run";
  EXPECT_EQ(CurDir(), Folders.ProgramFolder);
  // The opener holds a reference to the local counter, so it must be unregistered before the test
  // returns.
  ClearRegisteredWindows();
}

}  // namespace
}  // namespace gv
