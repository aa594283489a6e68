// League mode: a league's teams get their missing logo and uniform plates, inside the data
// tree's TeamLogos and Uniforms folders only, and nothing is ever overwritten.
#include <gtest/gtest.h>

#include <QImageReader>
#include <chrono>
#include <cstdlib>
#include <map>

#include "MediaPictures.h"
#include "MediaSetSupport.h"
#include "league/DataTree.h"
#include "league/LeagueState.h"
#include "league/TeamFiles.h"
#include "platform/HostPaths.h"
#include "platform/Paths.h"
#include "platform/Texts.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

using namespace mediatest;

// The regular files' contents and write times, by path. Equality compares both maps, so a file
// rewritten with the same bytes still counts as a change; a new empty folder does not show.
struct Snapshot {
  std::map<fs::path, std::string> bytes;
  std::map<fs::path, fs::file_time_type> times;
  bool operator==(const Snapshot&) const = default;
};

Snapshot TakeSnapshot() {
  Snapshot s;
  for (const auto& entry : fs::recursive_directory_iterator(test::DriveC())) {
    if (!entry.is_regular_file()) continue;
    // Run writes this log anew each time; counted in, it would make two snapshots around a run
    // differ.
    if (entry.path().filename() == "mediagen.log") continue;
    s.bytes[entry.path()] = ReadAll(entry.path());
    s.times[entry.path()] = entry.last_write_time();
  }
  return s;
}

class LeagueMode : public test::LeagueFixture {
 protected:
  fs::path LeagueHost() const { return *MapPath(test::FixtureLeagueFolder); }
  fs::path TreeHost(const std::string& folder) const { return test::DriveC() / "tolvenmark-data" / "football" / folder; }
  // Runs the maker in league mode; its exit status, its output in `output`.
  int Run(const fs::path& folder) {
    const fs::path log = test::DriveC() / "mediagen.log";
    // The quotes keep a folder with a space, such as "Missing League", one argument. The leak
    // check is turned off for the child process only, and 2>&1 has to follow the redirection to
    // the log so that error messages land there too.
    const std::string command = std::string("ASAN_OPTIONS=detect_leaks=0 '") + MediaMakerProgram() + "' --league '" +
                                folder.string() + "' > '" + log.string() + "' 2>&1";
    const int status = std::system(command.c_str());
    output = ReadAll(log);
    // system() gives a wait status, not the exit code. A maker ended by a signal gives -1 here and
    // so cannot pass for a success.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // Asks the plate routine itself: an empty result means there is no drawing yet, and the test
  // then expects a message instead of files.
  static bool PicturesDrawn() {
    EnsureApplication();
    return !mediagen::TeamLogoPlate("ABC", 0xFFFFFF, 0x202020).empty();
  }
  std::string output;
};

TEST_F(LeagueMode, EveryTeamGetsItsLogoAndBothUniformsInsideTheirFoldersOnly) {
  const Snapshot before = TakeSnapshot();
  ASSERT_EQ(Run(LeagueHost()), 0) << output;
  const Snapshot after = TakeSnapshot();

  // Nothing that was there changed; every new file lies in TeamLogos or Uniforms.
  for (const auto& [path, bytes] : before.bytes) EXPECT_EQ(after.bytes.at(path), bytes) << path;
  // The parent has to equal one of the two folders exactly, so a new file in a subfolder of them
  // fails as well.
  for (const auto& [path, bytes] : after.bytes) {
    if (before.bytes.count(path)) continue;
    EXPECT_TRUE(path.parent_path() == TreeHost("TeamLogos") || path.parent_path() == TreeHost("Uniforms")) << path;
  }

  EnsureApplication();
  for (int t = 1; t <= test::FixtureLeagueTeams; ++t) {
    // Each team in turn is read into slot 1, while its misc record is found under its own number.
    // The location makes the uniform names: "River City" would give "Uni-Road-River City.jpg".
    ReadSlotTeamRecord(t, 1);
    ReadTeamMiscRecord(t);
    const std::string location = Trim(League.SlotTeam[1].LocationName);
    const std::string logo = Trim(League.TeamMiscRecords[t].LogoImageFile);
    ASSERT_FALSE(location.empty());
    for (const fs::path& file : {TreeHost("TeamLogos") / logo, TreeHost("Uniforms") / ("Uni-Road-" + location + ".jpg"),
                                 TreeHost("Uniforms") / ("Uni-Home-" + location + ".jpg")}) {
      if (PicturesDrawn()) {
        QImageReader reader(QString::fromStdString(file.string()));
        EXPECT_TRUE(reader.canRead()) << file;
      } else {
        // Until the plates are drawn the maker writes nothing and says so.
        EXPECT_FALSE(fs::exists(file)) << file;
        EXPECT_NE(output.find("no picture could be drawn"), std::string::npos);
      }
    }
  }

  // A second run writes nothing.
  ASSERT_EQ(Run(LeagueHost()), 0) << output;
  // Times are compared too, so writing the same pictures again would fail.
  EXPECT_TRUE(TakeSnapshot() == after);
}

TEST_F(LeagueMode, AFileAlreadyThereIsNeverReplacedWhateverItsCase) {
  ReadTeamMiscRecord(1);
  const std::string logo = Trim(League.TeamMiscRecords[1].LogoImageFile);
  ASSERT_FALSE(logo.empty());
  fs::create_directories(TreeHost("TeamLogos"));
  // Stored in capitals: for a record naming "Rvr.jpg" the file is "RVR.JPG". On a host that tells
  // case apart, a lookup by the exact name would miss it and add a second logo.
  std::ofstream(TreeHost("TeamLogos") / UCase(logo)) << "the user's own logo";
  ASSERT_EQ(Run(LeagueHost()), 0) << output;
  EXPECT_EQ(ReadAll(TreeHost("TeamLogos") / UCase(logo)), "the user's own logo");
  // A logo name already in capitals is the user's file itself, and its presence is then no
  // failure.
  EXPECT_FALSE(fs::exists(TreeHost("TeamLogos") / logo) && logo != UCase(logo));
}

TEST_F(LeagueMode, ALogoNameThatIsNoBareFileNameIsSkipped) {
  const char* bad[] = {"..\\..\\Escaped.jpg", "../Escaped.jpg", "C:Escaped.jpg", "Logo.exe"};
  for (int t = 1; t <= 4; ++t) {
    ReadTeamMiscRecord(t);
    League.TeamMiscRecords[t].LogoImageFile = bad[t - 1];
    // The maker is another process and reads the league from disk, so a change in memory alone
    // would not reach it.
    ASSERT_TRUE(WriteTeamMiscRecord(t));
  }
  const Snapshot before = TakeSnapshot();
  ASSERT_EQ(Run(LeagueHost()), 0) << output;
  for (const auto& [path, bytes] : TakeSnapshot().bytes) {
    if (before.bytes.count(path)) continue;
    // No new logo is allowed at all, which needs the bad names to cover each team whose logo is
    // missing. This also catches "..\..\Escaped.jpg", which would land above the football folder.
    EXPECT_EQ(path.parent_path(), TreeHost("Uniforms")) << path;
  }
  // Where "../Escaped.jpg" would end up when followed from TeamLogos.
  EXPECT_FALSE(fs::exists(TreeHost("Escaped.jpg")));
  EXPECT_FALSE(fs::exists(TreeHost("TeamLogos") / "Logo.exe"));
  EXPECT_NE(output.find("is no bare picture file name"), std::string::npos) << output;
}

TEST_F(LeagueMode, AFolderThatIsNoUsableLeagueIsRefusedWithItsNameAndNothingIsWritten) {
  const fs::path outside = test::DriveC() / "Elsewhere";
  fs::create_directories(outside);
  fs::create_directories(TreeHost("Seasons/Empty League"));
  const Snapshot before = TakeSnapshot();
  // Three refusals: a folder that does not exist, one outside the data tree, and one in the right
  // place but empty. Each run replaces the output, so its message is checked before the next.
  EXPECT_NE(Run(test::DriveC() / "Missing League"), 0);
  EXPECT_NE(output.find("Missing League"), std::string::npos) << output;
  EXPECT_NE(Run(outside), 0);
  EXPECT_NE(output.find("Elsewhere"), std::string::npos) << output;
  EXPECT_NE(Run(TreeHost("Seasons/Empty League")), 0);
  EXPECT_NE(output.find("TEAMS"), std::string::npos) << output;
  EXPECT_TRUE(TakeSnapshot() == before);
}

}  // namespace
}  // namespace gv
