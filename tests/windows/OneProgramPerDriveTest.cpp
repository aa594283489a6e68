// One program per data folder, with the built program itself: a second one started on the drive
// the first runs on is told so and leaves with nothing written; once the first has been killed,
// the next one starts as usual.
#include <QProcess>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <vector>
#include <string>

#include "league/MediaPacks.h"
#include "platform/Texts.h"
#include "platform/qt/LibZip.h"
#include "support/BuildFolders.h"
#include "support/SmallDisk.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

std::string Marker() { return test::ReadHostFile("Football-Status"); }

void StartOnTestDrive(QProcess& program) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("GRIDVANE_DRIVE", QString::fromStdString(test::DriveC().string()));
  env.insert("QT_QPA_PLATFORM", "offscreen");
  program.setProcessEnvironment(env);
  program.start(QString::fromStdString(test::BuiltProgram("GRIDVANE_TEST_PROGRAM").string()), {});
  ASSERT_TRUE(program.waitForStarted(10000));
}

// Every file entry of the media archives the program ships, as the end of a path in the drive
// ("/" and the entry's name, in small letters: the program matches names without regard to case).
std::vector<std::string> MediaArchiveEntries() {
  const std::filesystem::path shipped = test::BuiltProgram("GRIDVANE_TEST_PROGRAM").parent_path() / "resources";
  LibZip zip;
  std::vector<std::string> tails;
  for (const char* archive : {StadiumPackageName, SoundPackageName, PlayDiagramsPackageName, LogosPackageName}) {
    const std::vector<std::string> entries = zip.List((shipped / archive).string());
    EXPECT_FALSE(entries.empty()) << archive;
    for (const std::string& entry : entries)
      if (!entry.ends_with('/')) tails.push_back("/" + LCase(entry));
  }
  return tails;
}

// Whether the program's first start has put every media archive it ships in place: each entry
// (`tails`) is a file of the drive, and no entry is still being written (an unpacked entry is
// written under a temporary name and takes its own once whole). The archives are unpacked one
// file after another on the program's own thread after its run is marked open; on a busy
// machine it can pause longer between two files than any fixed look at the drive.
bool MediaArchivesInPlace(const test::HostTree& drive, const std::vector<std::string>& tails) {
  std::vector<std::string> names;
  names.reserve(drive.size());
  for (const auto& entry : drive) {
    if (entry.first.ends_with(".unzipping")) return false;
    names.push_back(LCase(entry.first));
  }
  return !tails.empty() && std::all_of(tails.begin(), tails.end(), [&](const std::string& tail) {
    return std::any_of(names.begin(), names.end(), [&](const std::string& name) { return name.ends_with(tail); });
  });
}

// Waits until the program has marked its run open, put the media archives of its first start
// in place and then stopped writing to the drive.
void WaitUntilStartedAndIdle(QProcess& program) {
  ASSERT_TRUE(QTest::qWaitFor([] { return Marker() == "\"Open\"\r\n"; }, 30000));
  const std::vector<std::string> tails = MediaArchiveEntries();
  test::HostTree last = test::ReadHostTree(test::DriveC());
  for (int i = 0; i < 240 && !MediaArchivesInPlace(last, tails) && program.state() == QProcess::Running; ++i) {
    QTest::qWait(250);
    last = test::ReadHostTree(test::DriveC());
  }
  ASSERT_TRUE(MediaArchivesInPlace(last, tails)) << "the program did not put its media archives in place";
  bool still = false;
  for (int i = 0; i < 60 && !still && program.state() == QProcess::Running; ++i) {
    QTest::qWait(500);
    test::HostTree now = test::ReadHostTree(test::DriveC());
    still = now == last;
    last = std::move(now);
  }
  ASSERT_TRUE(still) << "the program kept writing";
  ASSERT_EQ(program.state(), QProcess::Running);
}

TEST(OneProgramPerDrive, ASecondProgramIsToldAndWritesNothingAndAKilledOneLocksNobodyOut) {
  QProcess first;
  ASSERT_NO_FATAL_FAILURE(StartOnTestDrive(first));
  ASSERT_NO_FATAL_FAILURE(WaitUntilStartedAndIdle(first));
  const test::HostTree before = test::ReadHostTree(test::DriveC());

  QProcess second;
  ASSERT_NO_FATAL_FAILURE(StartOnTestDrive(second));
  ASSERT_TRUE(second.waitForFinished(30000));
  EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.exitCode(), 1);
  const std::string told = second.readAllStandardError().toStdString();
  EXPECT_NE(told.find("already using the data folder " + test::DriveC().string()), std::string::npos) << told;
  EXPECT_NE(told.find("Nothing was changed."), std::string::npos) << told;
  EXPECT_EQ(test::TreeDifferences(before, test::ReadHostTree(test::DriveC())), "");
  EXPECT_EQ(first.state(), QProcess::Running);

  // The demo league maker would write the recent list under the running program: it is told
  // the same.
  QProcess demo;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("GRIDVANE_DRIVE", QString::fromStdString(test::DriveC().string()));
  demo.setProcessEnvironment(env);
  demo.start(QString::fromStdString((test::BuiltProgram("GRIDVANE_TEST_PROGRAM").parent_path() / "gridvane_demo").string()),
             {});
  ASSERT_TRUE(demo.waitForFinished(60000));
  EXPECT_EQ(demo.exitCode(), 1);
  EXPECT_NE(demo.readAllStandardError().toStdString().find("already using the data folder"), std::string::npos);
  EXPECT_EQ(test::TreeDifferences(before, test::ReadHostTree(test::DriveC())), "");

  // The first one dies without its exit: the system drops its lock, and the next start runs.
  ::kill(static_cast<pid_t>(first.processId()), SIGKILL);
  ASSERT_TRUE(first.waitForFinished(10000));
  EXPECT_EQ(Marker(), "\"Open\"\r\n");
  std::filesystem::remove(test::DriveC() / "Football-Status");
  QProcess third;
  ASSERT_NO_FATAL_FAILURE(StartOnTestDrive(third));
  ASSERT_NO_FATAL_FAILURE(WaitUntilStartedAndIdle(third));
  EXPECT_EQ(third.state(), QProcess::Running);
  third.kill();
  third.waitForFinished(10000);
}

}  // namespace
}  // namespace gv
