// The symbol key, the awards' division window and the classic leaders window, on the
// offscreen platform.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>

#include <string>
#include <vector>

#include "league/LeagueLoad.h"
#include "league/ProgramSettings.h"
#include "mainwindow/MainCommands.h"
#include "mainwindow/MainScreenState.h"
#include "platform/WindowOpener.h"
#include "reports/ReportDispatch.h"
#include "platform/ReportText.h"
#include "reports/SymbolKey.h"
#include "reports/leaders/ClassicLeaders.h"
#include "reports/windows/LeaderWindows.h"
#include "../reports/LeadersFixture.h"
#include "ListChoices.h"
#include "ModalWindowTesting.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

template <class W>
W* Child(QWidget& window, const QString& name) {
  return window.findChild<W*>(name);
}

// A file that cannot be read gives an empty list, just as an emptied one does, so an empty result
// does not tell the two apart.
std::vector<std::string> ReportLines(const std::string& folder) {
  const auto bytes = ReadFileBytes(folder + ReportFileName);
  return bytes ? SplitFileLines(*bytes) : std::vector<std::string>{};
}

// Opens the key twice before printing it, since the second opening must again show 80 rows and not
// add to those of the first.
TEST(SymbolKeyWindow, OpensFromTheMainWindowWithEightyRowsAndPrintsThem) {
  Folders.LeagueFolder = "C:\\league\\";
  MakeFolder("C:\\league\\");
  RegisterLeaderWindows();
  for (int opening = 1; opening <= 2; ++opening) {
    bool acted = false;
    // The timer is queued before the menu command, which blocks until the window closes, so the
    // checks run while the window is open.
    QTimer::singleShot(0, [&] {
      FbAboutKEY* key = test::Shown<FbAboutKEY>();
      // Inside this lambda a failed assertion leaves the lambda only. The flag then stays false,
      // and the check after the command fails as well.
      ASSERT_NE(key, nullptr);
      acted = true;
      EXPECT_EQ(key->windowTitle(), "Gridvane Key");
      auto* grid = Child<QTableWidget>(*key, QStringLiteral("Grid"));
      ASSERT_EQ(grid->rowCount(), 80) << "opening " << opening;
      for (int r = 0; r < grid->rowCount(); ++r) {
        const QString abbreviation = grid->item(r, 0)->text();
        // Entries with these three lower-case abbreviations must not reach the list; capital
        // letters such as A are still allowed.
        EXPECT_TRUE(abbreviation != "l" && abbreviation != "s" && abbreviation != "d");
        if (abbreviation == "A") { EXPECT_EQ(grid->item(r, 1)->text(), "Audible"); }
      }
      // The click closes the window, so the menu command can return and the next pass can begin.
      QTest::mouseClick(Child<QPushButton>(*key, QStringLiteral("ExitCommand")), Qt::LeftButton);
      EXPECT_FALSE(key->isVisible());
    });
    RunMenuCommand("GridvaneKeyMenu");
    EXPECT_TRUE(acted);
  }
  EXPECT_EQ(OpenedWindowRequests().back(), "FbAboutKEY");

  // The printout, from the window's "File" > "Print".
  test::OpenAndAct<FbAboutKEY>("FbAboutKEY", [](FbAboutKEY& key) {
    key.findChild<QAction*>(QStringLiteral("PrintMenu"))->trigger();
  });
  const std::vector<std::string> lines = ReportLines("C:\\league\\");
  ASSERT_EQ(lines.size(), 2u + 80u + 16u);
  EXPECT_EQ(lines[0], "Gridvane Key");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[7], "") << "an empty line after the fifth entry";
  EXPECT_EQ(Report.ReportKind, "DATABASE");
  bool gunners = false;
  for (const std::string& line : lines) {
    // Searching backwards from position 0 can match only at the start of the line, so this is a
    // test for a prefix.
    if (line.rfind("ST-1, ST-2, St-3, ST-4", 0) != 0) continue;
    gunners = true;
    // This abbreviation is 22 characters long and fills its column completely, so the description
    // follows at offset 22 with no space between. It is the entry most likely to be cut or
    // wrapped.
    EXPECT_EQ(line.substr(22), "Special teams gunner rating") << "the description from column 23 of the same line";
  }
  // Without this flag the loop would pass even if the entry were missing from the printout.
  EXPECT_TRUE(gunners);
}

// A league of six named divisions: only those six are offered, one under the other.
TEST(AwardsWindow, OffersOnlyTheNamedDivisions) {
  Folders.LeagueFolder = "C:\\league\\";
  MakeFolder("C:\\league\\");
  const char* const names[] = {"East", "Central", "West", "East", "Central", "West"};
  // Names 4 to 6 repeat names 1 to 3, so divisions have to be told apart by number; the empty
  // names from 7 to 18 mark the ones not to offer.
  for (int d = 1; d <= 18; ++d) LeagueTables.DivisionNames[d] = d <= 6 ? names[d - 1] : "";
  RegisterLeaderWindows();
  bool acted = false;
  QTimer::singleShot(0, [&] {
    FbValidAwards* w = test::Shown<FbValidAwards>();
    ASSERT_NE(w, nullptr);
    acted = true;
    EXPECT_EQ(test::ListFaults(*w), std::vector<std::string>{});
    int shown = 0;
    // Qt calls a box visible only while its window is shown, so the count has to be taken before
    // the window closes.
    for (int d = 1; d <= 18; ++d)
      if (Child<QCheckBox>(*w, QStringLiteral("DivisionCheck(%1)").arg(d))->isVisible()) ++shown;
    EXPECT_EQ(shown, 6);
    // The number is set right in two characters, so 6 gets a leading space and 18 in the next test
    // does not.
    EXPECT_EQ(Child<QCheckBox>(*w, QStringLiteral("DivisionCheck(6)"))->text(), " 6 West");
    // Box 7 is hidden but still has its place, which must lie below box 6 and not beside it.
    EXPECT_LT(Child<QCheckBox>(*w, QStringLiteral("DivisionCheck(6)"))->geometry().bottom(),
              Child<QCheckBox>(*w, QStringLiteral("DivisionCheck(7)"))->geometry().top());
    w->close();
  });
  RunMenuCommand("AWARDS");
  EXPECT_TRUE(acted);
}

// Two openings share one set of settings: the first is closed without a choice and must change
// nothing, the second continues and must write the report.
TEST(AwardsWindow, CaptionsContinueAndTheTitleBar) {
  Folders.LeagueFolder = "C:\\league\\";
  MakeFolder("C:\\league\\");
  for (int d = 1; d <= 18; ++d) LeagueTables.DivisionNames[d] = "Div" + std::to_string(d);
  // Continue turns ticked divisions into teams through this table, so it has to be filled before
  // the window opens.
  for (int t = 1; t <= MaxTeamNumber; ++t) LeagueTables.TeamDivision[t] = DivisionOfTeamNumber(t);
  RegisterLeaderWindows();
  ProgramSettings.AwardDivisionFlags.Fill(0);
  ProgramSettings.AwardDivisionFlags[2] = 5;  // above 1: counts as 0
  // Marked beforehand so that both outcomes can be seen: closing keeps the mark, and continuing
  // replaces it.
  SharedScreen.ReportTeamIncluded[1] = 1;

  // Closed by the title bar: no report, the team selection as it was.
  bool acted = false;
  QTimer::singleShot(0, [&] {
    FbValidAwards* w = test::Shown<FbValidAwards>();
    ASSERT_NE(w, nullptr);
    acted = true;
    EXPECT_EQ(w->windowTitle(), "Select Divisions To Be Included In Awards Report");
    EXPECT_EQ(Child<QCheckBox>(*w, QStringLiteral("DivisionCheck(1)"))->text(), " 1 Div1");
    EXPECT_EQ(Child<QCheckBox>(*w, QStringLiteral("DivisionCheck(18)"))->text(), "18 Div18");
    EXPECT_FALSE(Child<QCheckBox>(*w, QStringLiteral("DivisionCheck(2)"))->isChecked());
    // The bottom of a QRect is its last pixel row, hence the extra 1. A box at y 10 with height 20
    // ends at 29, so a next box at 32 leaves a gap of 2 pixels, which is 30 twips at 15 to the
    // pixel.
    const int gap = Child<QCheckBox>(*w, QStringLiteral("DivisionCheck(2)"))->y() -
                    Child<QCheckBox>(*w, QStringLiteral("DivisionCheck(1)"))->geometry().bottom() - 1;
    EXPECT_EQ(gap, 2) << "30 twips apart";
    w->close();
  });
  RunMenuCommand("AWARDS");
  EXPECT_TRUE(acted);
  EXPECT_EQ(Report.ReportKind, "");
  EXPECT_EQ(SharedScreen.ReportTeamIncluded[1], 1);
  EXPECT_FALSE(FileExists("C:\\league\\TEMPGRV.TXT"));

  // "Continue" with division 4 ticked.
  QTimer::singleShot(0, [&] {
    FbValidAwards* w = test::Shown<FbValidAwards>();
    ASSERT_NE(w, nullptr);
    // Division 4 is the only one ticked, as the flags were filled with 0 and the 5 in division 2
    // counts as unticked.
    Child<QCheckBox>(*w, QStringLiteral("DivisionCheck(4)"))->setChecked(true);
    QTest::mouseClick(Child<QPushButton>(*w, QStringLiteral("ContinueCommand")), Qt::LeftButton);
  });
  RunMenuCommand("AWARDS");
  EXPECT_EQ(ProgramSettings.AwardDivisionFlags[4], 1);
  // The out-of-range 5 has been replaced by 0, so continuing stores the state of the boxes and not
  // the old values.
  EXPECT_EQ(ProgramSettings.AwardDivisionFlags[2], 0);
  EXPECT_EQ(Report.ReportKind, "AWARDS");
  // The team selection is built anew from the ticked divisions, so the earlier mark on team 1 is
  // gone.
  EXPECT_EQ(SharedScreen.ReportTeamIncluded[1], 0);
  EXPECT_EQ(SharedScreen.ReportTeamIncluded[9], 1) << "team 9 is in division 4";
  const std::vector<std::string> lines = ReportLines("C:\\league\\");
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], " League Awards");
}

// A league of two teams and twelve players for the classic leaders window. Each player has some
// figure in several categories, so the tabs have rows to draw.
class LeaderWindow : public test::LeadersLeague {
 protected:
  void SetUp() override {
    // The base setup has to run first, since the teams and players below are added to the league
    // it prepares.
    LeadersLeague::SetUp();
    for (int d = 1; d <= 18; ++d) LeagueTables.DivisionNames[d] = "Div" + std::to_string(d);
    AddTeam(1, "ABC", 1980, 10, 6, 0);
    AddTeam(2, "XYZ", 1980, 10, 6, 0);
    for (int p = 1; p <= 12; ++p) {
      test::LeaderPlayer player = With("Man" + std::to_string(p), [p](PlayerSeasonStats& s) {
        // Most of the figures grow with the player number, which ranks the players without ties:
        // Man12 has 12 interceptions and 480 rushing yards, Man1 has 1 and 40.
        s.Interceptions = static_cast<uint8_t>(p);
        s.RushAttempts = static_cast<int16_t>(10 + p);
        s.RushYards = static_cast<int16_t>(40 * p);
        s.PassAttempts = static_cast<int16_t>(100 + p);
        s.PassCompletions = 60;
        s.PassYards = 700;
        s.FieldGoalsMade = 1;
        s.FieldGoalsAttempted = 1;
      });
      player.offense = "C";
      player.extra.Penalties = static_cast<uint8_t>(p);
      // Players 1 to 6 go to ABC and 7 to 12 to XYZ, so the highlight test finds rows of both
      // teams.
      AddPlayer(p <= 6 ? 1 : 2, p, player);
    }
    ProgramSettings.LeaderStatKind = 1;
    ProgramSettings.LeaderViewPrimary = 20;
    RegisterLeaderWindows();
  }
};

// Builds the window without showing it. The lists are filled, the report file is emptied and the
// leaders are loaded, while drawing waits for the activation.
TEST_F(LeaderWindow, LoadedHiddenAsTheExportDoesItDrawsNothing) {
  // Old content is written first, so that an empty file afterwards proves the constructor emptied
  // it.
  WriteFileBytes(std::string(test::LeadersLeagueFolder) + ReportFileName, "old");
  LEADERFORM form;
  EXPECT_EQ(form.windowTitle(), "Gridvane! ZO Daredizo League Leaders");
  auto* tabs = Child<QTabBar>(form, QStringLiteral("SSTab1"));
  const QStringList captions = {"Rushing", "Receiving", "Passing", "Ints", "Sacks", "Tackles", "Kick Ret",
                                "Punt Ret", "Kicking", "Punting", "Fumbles", "Scoring", "Penalties", "Block"};
  // The caption list is indexed by tab number below, so a different count has to stop the test
  // here.
  ASSERT_EQ(tabs->count(), 14);
  for (int i = 0; i < 14; ++i) EXPECT_EQ(tabs->tabText(i), captions[i]);
  EXPECT_EQ(Child<QComboBox>(form, QStringLiteral("PrimaryList"))->count(), 11);
  EXPECT_EQ(Child<QComboBox>(form, QStringLiteral("SecondaryList"))->count(), 12);
  EXPECT_EQ(Child<QComboBox>(form, QStringLiteral("ViewPrimaryList"))->count(), 21);
  EXPECT_EQ(Child<QComboBox>(form, QStringLiteral("ViewSecondaryList"))->count(), 12);
  auto* conference = Child<QComboBox>(form, QStringLiteral("ConferenceList"));
  ASSERT_EQ(conference->count(), 21);
  // Three lines come before the divisions, so division 1 is at index 3 and division 18 at index
  // 20, the last of 21.
  for (int d = 1; d <= 18; ++d) EXPECT_EQ(conference->itemText(d + 2), QString::fromStdString("Div:Div" + std::to_string(d)));
  EXPECT_EQ(LeaderView.Displays, 0);
  // The flag is still set because the window was never activated.
  EXPECT_EQ(ClassicLeaders.FillingLeaderControls, 1);
  EXPECT_TRUE(ReportLines(test::LeadersLeagueFolder).empty()) << "the report file is emptied";
  EXPECT_EQ(ClassicLeaders.PlayerListCount, 12) << "the leaders are loaded for the report";
}

// Walks through several tabs of one open window, so each step also checks that the labels of the
// tab before were replaced or hidden.
TEST_F(LeaderWindow, ShownItDrawsTheTabsLabelsAndHighlight) {
  // Lower case with a trailing space, yet it must match team ABC: the highlight ignores both
  // differences.
  ProgramSettings.LeaderHighlightText = "abc ";
  const bool shown = test::OpenAndAct<LEADERFORM>("LEADERFORM", [](LEADERFORM& form) {
    // A reference to the shared view record, so the checks after each tab change read the current
    // values and not a copy from the opening.
    const LeaderWindowView& v = LeaderView;
    EXPECT_EQ(v.Displays, 1) << "the activation shows the tab once";
    auto label = [&form](const char* array, int i) {
      return Child<QLabel>(form, QStringLiteral("%1(%2)").arg(QString::fromLatin1(array)).arg(i));
    };
    // The two columns of secondary labels line up; no two labels of a column overlap.
    for (int i = 0; i < 42; ++i) {
      // Labels 0 to 41 form the first column and 42 to 83 the second, so label 42 + i stands
      // beside label i. The widgets are compared in pixels and the view record in twips.
      EXPECT_EQ(label("SecLabel", 42 + i)->y(), label("SecLabel", i)->y());
      EXPECT_EQ(v.SecLabel[static_cast<std::size_t>(42 + i)].Top, v.SecLabel[static_cast<std::size_t>(i)].Top);
      if (i > 0) {
        EXPECT_GE(v.SecLabel[static_cast<std::size_t>(i)].Top, v.SecLabel[static_cast<std::size_t>(i - 1)].Bottom());
        // Label 41 + i is the one directly above 42 + i. Labels may touch, but the next must not
        // start before the last one ends.
        EXPECT_GE(v.SecLabel[static_cast<std::size_t>(42 + i)].Top,
                  v.SecLabel[static_cast<std::size_t>(41 + i)].Bottom());
      }
    }
    // Main rows in groups of five, 80 twips apart, clear of the secondary blocks.
    for (int i = 1; i < 36; ++i) {
      const TwipRect& row = v.MainLeaderLabel[static_cast<std::size_t>(i)];
      const TwipRect& above = v.MainLeaderLabel[static_cast<std::size_t>(i - 1)];
      // Row 0 is the heading, so the groups begin at rows 1, 6, 11 and so on up to 31. Each of
      // these stands 80 twips below the row above, and the other rows touch.
      EXPECT_EQ(row.Top - above.Bottom(), (i - 1) % 5 == 0 ? 80 : 0) << i;
      EXPECT_LE(row.Right(), v.SecLabel[0].Left);
    }

    auto* tabs = Child<QTabBar>(form, QStringLiteral("SSTab1"));
    // A change of index sends the tab bar's signal, so the new tab is drawn before the next line
    // runs.
    tabs->setCurrentIndex(3);  // "Ints"
    EXPECT_EQ(label("MainLeaderLabel", 0)->text(), "     Interceptions   No  Yds   Ave  Lg TD ");
    // Highlight "abc ": team ABC's rows in its colours, the others white.
    for (int i = 1; i <= 12; ++i) {
      const std::string& text = v.MainText[static_cast<std::size_t>(i)];
      // The team's abbreviation stands at offset 16 of the row text. Taking it from the text makes
      // the check independent of the order of the players.
      const bool abc = text.substr(16, 3) == "ABC";
      EXPECT_EQ(v.MainBack[static_cast<std::size_t>(i)], abc ? 0x102 : 0xFFFFFF) << text;
      EXPECT_EQ(v.MainFore[static_cast<std::size_t>(i)], abc ? 0x101 : 0x000000) << text;
    }

    tabs->setCurrentIndex(2);  // "Passing": seven blocks from label 42
    EXPECT_FALSE(label("SecLabel", 0)->isVisible());
    EXPECT_TRUE(label("SecLabel", 42)->isVisible());
    EXPECT_EQ(label("SecLabel", 42)->text(), " Pass Attempts");
    // Each block takes six labels. Seven blocks from label 42 therefore fill 42 to 83, and the
    // last one starts at 42 + 6 * 6 = 78.
    EXPECT_EQ(label("SecLabel", 78)->text(), " Yards/Completion");

    tabs->setCurrentIndex(12);  // "Penalties": fourteen blocks fill 0 to 83
    EXPECT_EQ(label("SecLabel", 0)->text(), " Center");
    // With fourteen blocks of six from label 0, the last heading is at 13 * 6 = 78, and label 83
    // is the final one in use.
    EXPECT_EQ(label("SecLabel", 78)->text(), " Penalty Yardage");
    EXPECT_TRUE(label("SecLabel", 83)->isVisible());

    tabs->setCurrentIndex(11);  // "Scoring": no secondary blocks
    // The tab before filled all 84 labels, so this shows that they are hidden again and not left
    // over.
    for (int i = 0; i < 84; ++i) EXPECT_FALSE(label("SecLabel", i)->isVisible()) << i;

    // The custom report: Penalties ticked; with the replay set it is printed.
    Child<QCheckBox>(form, QStringLiteral("PenaltyCheck"))->setChecked(true);
    // The box is ticked before the click, because the report takes its choices from the boxes at
    // that moment.
    QTest::mouseClick(Child<QPushButton>(form, QStringLiteral("VIEWCommand")), Qt::LeftButton);
    EXPECT_EQ(Report.ReportKind, "LEADERS");
    EXPECT_EQ(ClassicLeaders.ReturningFromLeaderReport, 0) << "the activation after the report clears it";
    // The ticked choice is also kept in the settings.
    EXPECT_EQ(ProgramSettings.LeaderReportOptions[1], 1);
  });
  EXPECT_TRUE(shown);
  bool penalties = false;
  // The report is read after the window has closed. One line with the heading is enough, and a
  // line found once keeps the flag true.
  for (const std::string& line : ReportLines(test::LeadersLeagueFolder))
    penalties = penalties || line.find("PENALTY Leaders") != std::string::npos;
  EXPECT_TRUE(penalties);
}

}  // namespace
}  // namespace gv
