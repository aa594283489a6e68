#include <QApplication>
#include <QLabel>
#include <QProcess>
#include <QTest>

#include <filesystem>

#include "league/DataTree.h"
#include "mainwindow/ProgramStart.h"
#include "mainwindow/windows/MAINMENU.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

std::string Marker() { return test::ReadHostFile("Football-Status"); }

TEST(ProgramStart, TitledWindowWhileTheMarkerSaysOpenAndClosedAfterExit) {
  const auto shipped = test::DriveC() / "shipped";
  // A shipped file the start does not load, so it stays as copied (the stadium file is
  // brought up to date when the league opens).
  test::WriteHostFile("shipped/Manual.txt", "manual");
  StartProgram(shipped);
  EXPECT_EQ(Marker(), "\"Open\"\r\n");
  EXPECT_EQ(test::ReadHostFile(".gridvane/Manual.txt"), "manual");
  EXPECT_TRUE(std::filesystem::is_directory(test::DriveC() / "tolvenmark-data/football/Seasons"));

  MAINMENU window;
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_EQ(window.windowTitle(), "Gridvane! ZO Daredizo");
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(Marker(), "\"Open\"\r\n");

  window.close();
  EXPECT_EQ(Marker(), "\"Closed\"\r\n");
}

TEST(ProgramStart, ShippedFilesDoNotOverwriteTheUsersCopies) {
  test::WriteHostFile("shipped/FBPARKS", "shipped");
  test::WriteHostFile(".gridvane/FBPARKS", "edited by the user");
  PrepareProgramFolder(test::DriveC() / "shipped");
  EXPECT_EQ(test::ReadHostFile(".gridvane/FBPARKS"), "edited by the user");
}

TEST(ProgramStart, ExitMenuClosesTheRunCleanly) {
  StartProgram(test::DriveC() / "none");
  MAINMENU window;
  window.show();
  auto* exitAction = window.findChild<QAction*>("ExitMenu");
  ASSERT_NE(exitAction, nullptr);
  exitAction->trigger();
  EXPECT_EQ(Marker(), "\"Closed\"\r\n");
}

TEST(ProgramStart, TheProgramItselfStartsOffscreenAndMarksTheRunOpen) {
  QProcess program;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("GRIDVANE_DRIVE", QString::fromStdString(test::DriveC().string()));
  env.insert("QT_QPA_PLATFORM", "offscreen");
  program.setProcessEnvironment(env);
  program.start(GRIDVANE_BINARY, {});
  ASSERT_TRUE(program.waitForStarted(10000));
  bool open = false;
  for (int i = 0; i < 200 && !open; ++i) {
    QTest::qWait(50);
    open = Marker() == "\"Open\"\r\n";
  }
  EXPECT_TRUE(open);
  EXPECT_EQ(program.state(), QProcess::Running);
  program.kill();
  program.waitForFinished(5000);
}

}  // namespace
}  // namespace gv
