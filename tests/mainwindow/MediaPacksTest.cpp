/*
 * Checks how the media archives are installed at the first start, without unpacking anything. The
 * fixture puts a recording zip service into the shared services, the tests place stub archives in
 * the program folder and run the installers, and the recorded paths are compared with the expected
 * ones. Each recorded call also holds a byte of the settings file as it was on disk, which proves
 * that the marker is saved before the unpacking. Destinations follow the current drive, so the
 * setup makes the program folder current first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "league/DataTree.h"
#include "league/MediaPacks.h"
#include "league/ProgramSettings.h"
#include "mainwindow/ProgramStart.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

namespace fs = std::filesystem;

// Records each unpack, and the settings marker on disk at that moment.
class FakeZip final : public ZipService {
 public:
  struct Call {
    std::string archive, destination;
    int markerOnDisk;
  };
  ZipResult Pack(const std::string&, const std::vector<std::string>&, const std::string&) override { return {}; }
  // The settings file is opened anew on each call, so the value recorded is what had been saved by
  // then and not what the program holds in memory.
  ZipResult Unpack(const std::string& zip, const std::string& dest) override {
    RecordFile settings(SettingsFileName(), ProgramSettingsRecord::RecordLength);
    calls.push_back({zip, dest, settings.Read(1).at(507)});
    return {true, "", {}};
  }
  std::vector<std::string> List(const std::string&) override { return {}; }
  bool Available() const override { return true; }
  std::vector<Call> calls;
};

class MediaPacksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Folders.ProgramFolder = DefaultProgramFolder();
    MakeFolder(Folders.ProgramFolder);
    ChDir(Folders.ProgramFolder);
    // The service found here is kept so that a test can put it back and run without the recording
    // one.
    headlessZip_ = Services().zip;
    Services().zip = zip_;
  }
  void ShipArchives(const std::vector<std::string>& names) {
    // Two bytes are enough, because the fake never opens an archive; it only has to exist.
    for (const auto& n : names) test::WriteHostFile(".gridvane/" + n, "PK");
  }
  // The zip service receives host paths, not "C:\" ones, so expected paths are built under the
  // test's drive folder.
  std::string Host(const std::string& relative) { return (test::DriveC() / relative).string(); }
  std::shared_ptr<FakeZip> zip_ = std::make_shared<FakeZip>();
  std::shared_ptr<ZipService> headlessZip_;
};

// Listed in the order of installation: the first test compares call i with entry i.
const std::vector<std::string> AllArchives = {"FootballStadiumPackage.zip", "FootballSoundPackage.zip",
                                              "FootballPlayDiagrams.zip", "FootballLogos.zip"};

TEST_F(MediaPacksTest, TheFirstStartSavesItsMarkerThenInstallsTheFourPacksInOrder) {
  ShipArchives(AllArchives);
  MakeFolder("C:\\tolvenmark-data");
  MakeFolder("C:\\tolvenmark-data\\football");
  Folders.LeagueFolder = "C:\\tolvenmark-data\\football\\Seasons\\Demo\\";
  ASSERT_TRUE(InstallMediaPacksAtFirstStart());
  EXPECT_EQ(ProgramSettings.MediaPacksMarker, 71);
  // Stops the test on a wrong count, since the loops below index calls 0 to 3.
  ASSERT_EQ(zip_->calls.size(), 4u);
  const std::vector<std::string> folders = {"Stadiums", "Sounds", "PlayDiagrams"};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(fs::path(zip_->calls[i].archive), fs::path(Host(".gridvane/" + AllArchives[i])));
    // The marker is on disk from the first unpack on. As a saved marker keeps the install from
    // running, one cut short is not started again.
    EXPECT_EQ(zip_->calls[i].markerOnDisk, 71) << i;
  }
  for (size_t i = 0; i < 3; ++i)
    EXPECT_EQ(fs::path(zip_->calls[i].destination).lexically_normal(),
              fs::path(Host("tolvenmark-data/football/" + folders[i])));
  // The logos' folder is made when missing.
  EXPECT_TRUE(FolderExists("C:\\tolvenmark-data\\Football\\TeamLogos"));
  EXPECT_EQ(fs::path(zip_->calls[3].destination).lexically_normal(),
            fs::path(Host("tolvenmark-data/football/TeamLogos")));
  // The user's league stays the active one.
  EXPECT_EQ(Folders.LeagueFolder, "C:\\tolvenmark-data\\football\\Seasons\\Demo\\");

  // Once the marker is there, nothing runs again.
  EXPECT_FALSE(InstallMediaPacksAtFirstStart());
  EXPECT_EQ(zip_->calls.size(), 4u);
}

TEST_F(MediaPacksTest, AMissingArchiveIsSkippedWithoutAWord) {
  ShipArchives({"FootballSoundPackage.zip"});
  // Each installer is called directly, past the marker. Three find no archive and must neither
  // reach the zip service nor leave a message.
  InstallStadiumPackage();
  InstallSoundPackage();
  InstallPlayDiagramsPackage();
  InstallLogosPackage();
  ASSERT_EQ(zip_->calls.size(), 1u);
  EXPECT_EQ(fs::path(zip_->calls[0].archive).filename(), "FootballSoundPackage.zip");
  EXPECT_TRUE(test::Messages().log.empty());
}

TEST_F(MediaPacksTest, WithoutAZipServiceNothingHappens) {
  ShipArchives(AllArchives);
  Services().zip = headlessZip_;
  // The first start still counts as done without a zip service: the call returns true and the
  // marker is saved.
  EXPECT_TRUE(InstallMediaPacksAtFirstStart());
  EXPECT_EQ(ProgramSettings.MediaPacksMarker, 71);
  EXPECT_TRUE(zip_->calls.empty());
  EXPECT_TRUE(test::Messages().log.empty());
}

TEST_F(MediaPacksTest, PacksLandOnTheCurrentDrive) {
  ShipArchives({"FootballStadiumPackage.zip"});
  const fs::path driveD = test::DriveC() / "driveD";
  fs::create_directories(driveD);
  // The drive's folder has to be known before the change to D:. It is taken out again ahead of the
  // assertions, so a failing one can't leave it set for later tests.
  setenv("GRIDVANE_DRIVE_D", driveD.c_str(), 1);
  ASSERT_TRUE(ChDrive("D:"));
  InstallStadiumPackage();
  unsetenv("GRIDVANE_DRIVE_D");
  ASSERT_EQ(zip_->calls.size(), 1u);
  EXPECT_EQ(fs::path(zip_->calls[0].destination).lexically_normal(),
            (driveD / "tolvenmark-data/football/Stadiums"));
}

}  // namespace
}  // namespace gv
