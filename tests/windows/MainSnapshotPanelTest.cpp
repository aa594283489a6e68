// The main window's snapshot panel: choosing a panel shows its heading, column headings, frame
// and leader picture; photos load from the photo folder, an unreadable one gives the stock
// figure when asked, a missing logo stays hidden.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QTest>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "league/DataTree.h"
#include "league/ProgramSettings.h"
#include "mainwindow/MainScreenState.h"
#include "mainwindow/SnapshotPanels.h"
#include "mainwindow/windows/MAINMENU.h"
#include "platform/HostPaths.h"
#include "platform/Paths.h"
#include "support/SnapshotLeague.h"
#include "windows/PixelCheck.h"

namespace gv {
namespace {

int Px(double twips) { return static_cast<int>(std::lround(twips / 15)); }

QLabel* Label(MAINMENU& window, const QString& name) { return window.findChild<QLabel*>(name); }

std::string HostPath(const std::string& file) {
  const auto path = MapPath(file);
  EXPECT_TRUE(path);
  std::filesystem::create_directories(path->parent_path());
  return path->string();
}

class MainSnapshotPanel : public ::testing::Test {
 protected:
  void SetUp() override {
    Folders.PlayerPhotoFolder = "C:\\photos\\";
    Folders.TeamLogoFolder = "C:\\logos\\";
    league.SetUpTeams(3);
    window.resize(1280, 720);
    window.ResizeMainMenu();
  }
  int Entry(const char* text) {
    EXPECT_TRUE(window.ShowSnapshotPanel(0));
    return window.findChild<QComboBox*>("LeaderPictureList")->findText(text);
  }
  test::SnapshotLeague league;
  MAINMENU window;
};

TEST_F(MainSnapshotPanel, ChoosingPassingShowsItsHeadingColumnHeadingsAndFrame) {
  league.FillSample();
  league.Build();
  const int passing = Entry("Passing");
  ASSERT_EQ(passing, 1);
  ASSERT_TRUE(window.ShowSnapshotPanel(passing));
  EXPECT_EQ(window.findChild<QComboBox*>("LeaderPictureList")->currentText(), "Passing");
  QLabel* heading = Label(window, "Llab_1");
  ASSERT_TRUE(heading);
  EXPECT_EQ(heading->text(), "Passing");
  EXPECT_FALSE(heading->isHidden());
  EXPECT_TRUE(heading->font().bold());
  std::vector<QString> columns;
  for (int i = 2; i <= 15; ++i) columns.push_back(Label(window, QString("Llab_%1").arg(i))->text());
  EXPECT_EQ(columns, (std::vector<QString>{"Cmp", "Att", "C%", "Yds", "Avg", "Lg", "Bad", "25+", "In", "I%", "TD",
                                           "TD%", "Sk", "Rate"}));
  // Placed where the model says, in pixels of the panel.
  const SnapshotLabel& second = SnapshotPanel.Labels[2];
  EXPECT_EQ(Label(window, "Llab_2")->x(), Px(second.Left));
  EXPECT_EQ(Label(window, "Llab_2")->y(), Px(second.Top));
  EXPECT_FALSE(window.findChild<QFrame*>("LeaderBorder_1")->isHidden());
  const int count = MainScreen.LeaderLabelCount;
  EXPECT_TRUE(Label(window, QString("Llab_%1").arg(count + 1))->isHidden()) << "labels past the panel stay hidden";

  // Another choice redraws: the rushing panel's heading, fewer frames in use stay hidden.
  ASSERT_TRUE(window.ShowSnapshotPanel(Entry("Rushing")));
  EXPECT_EQ(Label(window, "Llab_1")->text(), "Rushing");
  EXPECT_TRUE(window.findChild<QFrame*>("LeaderBorder_5")->isHidden());
  EXPECT_FALSE(window.ShowSnapshotPanel(99)) << "no such entry";
}

TEST_F(MainSnapshotPanel, PhotosLoadAndAnUnreadableOneGivesTheStockFigureWhenAsked) {
  PlayerSeasonStats s;
  s.Games = 16;
  s.RushAttempts = 200;
  s.RushYards = 1200;
  league.AddOffence(1, "Pictured", s, "RB", "Pictured.jpg");
  s.RushYards = 1100;
  s.RushTouchdowns = 3;
  league.AddOffence(2, "Drawn", s, "RB", "Drawn.wmf");
  QImage photo(20, 28, QImage::Format_RGB32);
  photo.fill(Qt::red);
  ASSERT_TRUE(photo.save(QString::fromStdString(HostPath("C:\\photos\\Pictured.jpg")), "JPG"));
  std::ofstream(HostPath("C:\\photos\\Drawn.wmf"), std::ios::binary) << std::string(200, 'w');
  league.Build();
  const int rushing = Entry("Rushing");

  ProgramSettings.DisplayGeneric = 0;
  ASSERT_TRUE(window.ShowSnapshotPanel(rushing));
  QLabel* leader = Label(window, "LeaderImage_1");
  EXPECT_FALSE(leader->isHidden());
  EXPECT_FALSE(leader->pixmap().isNull());
  EXPECT_GT(leader->pixmap().toImage().pixelColor(5, 5).red(), 240) << "the red photo";
  EXPECT_LT(leader->pixmap().toImage().pixelColor(5, 5).green(), 20);
  EXPECT_EQ(leader->toolTip(), " Tom Pictured ");
  // The touchdown list's leader has a name that passes but a file Qt cannot read.
  EXPECT_TRUE(Label(window, "LeaderImage_4")->isHidden()) << "no stock figure unless asked";

  ProgramSettings.DisplayGeneric = 1;
  ASSERT_TRUE(window.ShowSnapshotPanel(rushing));
  EXPECT_FALSE(Label(window, "LeaderImage_4")->isHidden());
  EXPECT_FALSE(Label(window, "LeaderImage_4")->pixmap().isNull()) << "the running back's stock figure";
}

TEST_F(MainSnapshotPanel, ATeamWithoutALogoFileShowsNoLogo) {
  league.SetTeamGames(1, 3, 1, 0, 80, 40);
  league.SetTeamGames(2, 1, 3, 0, 40, 80);
  MainScreen.TeamMiscCache[1].LogoImageFile = "Missing.jpg";
  league.Build();
  ASSERT_TRUE(window.ShowSnapshotPanel(Entry("Team Statistics")));
  EXPECT_EQ(Label(window, "Llab_1")->text(), "Offense");
  EXPECT_TRUE(Label(window, "LeaderImage_1")->isHidden());
  EXPECT_FALSE(Label(window, "Llab_7")->isHidden());
  EXPECT_EQ(Label(window, "Llab_7")->text(), "      Alpha City ");
}

// The first row's team logo stands in the row's place column, over its place: no text of the
// panel is left under it, unreadable, and every other text of the panel reads where it stands.
TEST_F(MainSnapshotPanel, ATeamLogoHidesNoTextOfItsRow) {
  // Shown first (its texts are judged as the screen shows them; its activation reads the
  // settings), then given the league, its logo folder and the leading team's logo.
  window.show();
  QCoreApplication::processEvents();
  Folders.TeamLogoFolder = "C:\\logos\\";
  league.SetUpTeams(3);
  league.SetTeamGames(1, 3, 1, 0, 80, 40);
  league.SetTeamGames(2, 1, 3, 0, 40, 80);
  QImage logo(40, 40, QImage::Format_RGB32);
  logo.fill(QColor(160, 168, 172));
  ASSERT_TRUE(logo.save(QString::fromStdString(HostPath("C:\\logos\\Alpha.jpg")), "JPG"));
  league.Build();
  const int teams = Entry("Team Statistics");
  MainScreen.TeamMiscCache[1].LogoImageFile = "Alpha.jpg";
  ASSERT_TRUE(window.ShowSnapshotPanel(teams));
  ASSERT_FALSE(Label(window, "LeaderImage_1")->isHidden());
  std::vector<std::string> faults;
  for (const std::string& fault : test::InkFaults(window))
    if (fault.find("Llab_") != std::string::npos) faults.push_back(fault);
  std::string listed;
  for (const std::string& f : faults) listed += "\n  " + f;
  EXPECT_TRUE(faults.empty()) << listed;
  window.hide();
}

}  // namespace
}  // namespace gv
