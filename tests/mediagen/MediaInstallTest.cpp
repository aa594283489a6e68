// The shipped media set installed as at the program's first start, and the sounds found where
// the game looks for them.
#include <gtest/gtest.h>

#include <QImageReader>
#include <map>
#include <memory>
#include <optional>

#include "MediaSetSupport.h"
#include "display/MediaNames.h"
#include "league/DataTree.h"
#include "league/LeagueState.h"
#include "league/MediaPacks.h"
#include "league/ProgramSettings.h"
#include "mainwindow/ProgramStart.h"
#include "narration/GameSounds.h"
#include "platform/HostPaths.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/qt/LibZip.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

using namespace mediatest;

// Sets the program up as far as InitializeProgram, which runs last, once the zip service, the
// program folder and the current directory are in place. Installing the media is left to the
// tests, as its result is what they check.
class FirstStart : public ::testing::Test {
 protected:
  void SetUp() override {
    Services().zip = std::make_shared<LibZip>();
    PrepareProgramFolder(BuiltResources());
    Folders.ProgramFolder = DefaultProgramFolder();
    ChDir(DefaultProgramFolder());
    InitializeProgram();
  }
  static fs::path Tree(const std::string& relative) { return test::DriveC() / "tolvenmark-data" / "football" / relative; }
};

TEST_F(FirstStart, EveryEntryOfEachArchiveLiesInItsFolderWithItsBytes) {
  for (const char* archive : {StadiumPackageName, SoundPackageName, PlayDiagramsPackageName, LogosPackageName})
    ASSERT_TRUE(fs::exists(test::DriveC() / ".gridvane" / archive)) << archive;
  ASSERT_TRUE(InstallMediaPacksAtFirstStart());

  const std::map<std::string, std::string> folders = {{StadiumPackageName, "Stadiums"},
                                                      {SoundPackageName, "Sounds"},
                                                      {PlayDiagramsPackageName, "PlayDiagrams"},
                                                      {LogosPackageName, "TeamLogos"}};
  size_t total = 0;
  for (const auto& [archive, folder] : folders) {
    // The expected bytes come from the built archive, not from the copy in the program folder, so
    // a fault in that copy would show too.
    for (const auto& [name, bytes] : ArchiveEntries(BuiltResources() / archive)) {
      // Compared inside EXPECT_TRUE so that a mismatch names the file and does not print its
      // bytes.
      EXPECT_TRUE(ReadAll(Tree(folder + "/" + name)) == bytes) << folder << "/" << name;
      ++total;
    }
  }
  // Keeps the loop from passing on archives that hold nothing.
  EXPECT_GE(total, SoundPackageNames().size());
  // The logos' "Football" folder is the data tree's "football": one folder, not two.
  EXPECT_FALSE(fs::exists(test::DriveC() / "tolvenmark-data" / "Football"));
  // Every picture installed loads as a picture.
  EnsureApplication();
  for (const char* folder : {"Stadiums", "PlayDiagrams", "TeamLogos"}) {
    for (const auto& entry : fs::directory_iterator(Tree(folder))) {
      QImageReader reader(QString::fromStdString(entry.path().string()));
      EXPECT_TRUE(reader.canRead()) << entry.path();
    }
  }
}

TEST_F(FirstStart, ReinstallingTheSoundsRestoresADeletedFile) {
  ASSERT_TRUE(InstallMediaPacksAtFirstStart());
  const fs::path kick = Tree("Sounds/GRV Kick 2.mp3");
  const std::string bytes = ReadAll(kick);
  // Makes sure there was a real sound to restore; otherwise two empty reads could compare equal.
  ASSERT_GT(bytes.size(), 100u);
  fs::remove(kick);
  // The temporary stream closes at the end of this statement, so the damage is on disk before the
  // reinstall. The package has to replace an existing file as well as add a missing one.
  std::ofstream(Tree("Sounds/GRV Kick 1.mp3"), std::ios::trunc) << "damaged";
  InstallSoundPackage();
  EXPECT_EQ(ReadAll(kick), bytes);
  EXPECT_NE(ReadAll(Tree("Sounds/GRV Kick 1.mp3")), "damaged");
}

TEST_F(FirstStart, ASecondStartDoesNotUnpackAgain) {
  ASSERT_TRUE(InstallMediaPacksAtFirstStart());
  // The deleted file is the marker: a second unpacking would bring it back.
  fs::remove(Tree("Sounds/GRV Kick 2.mp3"));
  EXPECT_FALSE(InstallMediaPacksAtFirstStart());
  EXPECT_FALSE(fs::exists(Tree("Sounds/GRV Kick 2.mp3")));
}

// The game's sound table after DefaultSounds, played from the installed sound folder.
class InstalledSounds : public FirstStart {
 protected:
  void SetUp() override {
    FirstStart::SetUp();
    // A failure here ends SetUp, and googletest then skips the test's body.
    ASSERT_TRUE(InstallMediaPacksAtFirstStart());
    DefaultSounds();
    // Ends in a backslash because file names are appended to it directly.
    Folders.SoundFolder = "C:\\tolvenmark-data\\football\\Sounds\\";
    sound = HeadlessSound();
    ASSERT_NE(sound, nullptr);
  }
  // The host file the game's last played path names (matched without regard to case).
  std::optional<fs::path> LastPlayed() const {
    // Searched from the newest call back, passing over recorded calls that are not plays; without
    // a play the result is empty.
    for (auto it = sound->calls.rbegin(); it != sound->calls.rend(); ++it) {
      if (it->what == "play") return MapPath(it->path);
    }
    return std::nullopt;
  }
  RecordingSound* sound = nullptr;
};

TEST_F(InstalledSounds, EveryFilledEntryOfTheDefaultTableResolvesAndDecodes) {
  std::map<std::string, double> seconds;
  int filled = 0;
  for (int variant = 0; variant < SoundVariantCount; ++variant) {
    for (int slot = 0; slot < SoundSlotCount; ++slot) {
      const std::string name = SoundTable.Name(slot, variant);
      // An empty name or one of dashes only, such as "---", marks an entry without a sound.
      if (name.find_first_not_of('-') == std::string::npos) continue;
      ++filled;
      const auto host = MapPath(Folders.SoundFolder + name);
      ASSERT_TRUE(host && fs::is_regular_file(*host)) << name;
      // Decoded once for each name, however many entries share the file.
      if (!seconds.count(name)) seconds[name] = DecodedSeconds(*host);
      EXPECT_GE(seconds[name], 0.1) << name;
    }
  }
  // Pins the size of the default table: adding or removing an entry there has to change this
  // number.
  EXPECT_EQ(filled, 210);
  // A name missing from the table would read as 0 seconds here and fail.
  EXPECT_NEAR(seconds["GRV Large Stadium Crowd.mp3"], 30.0, 0.3);
}

TEST_F(InstalledSounds, TheHomeSongAndTheBlockPadsFindTheirWaves) {
  ProgramSettings.GameActionSoundOn = 1;
  ProgramSettings.GameActionVolume = 80;
  League.SlotTeamNumber[2] = 7;
  // Given without an ending, while the path played has to lead to an existing .wav file.
  League.TeamMiscRecords[7].SongFile = "Grv Cheer 4";
  for (int code : {255, 2, 3}) {
    GameSounds.SoundCode = static_cast<int16_t>(code);
    GameSounds.SoundVolume = 0;
    // Without this, LastPlayed could find the play of the code before and hide that this one
    // played nothing.
    sound->calls.clear();
    PlayGameSound();
    const auto host = LastPlayed();
    ASSERT_TRUE(host.has_value()) << code;
    EXPECT_TRUE(fs::is_regular_file(*host)) << code << ": " << host->string();
    EXPECT_EQ(host->extension(), ".wav") << code;
    EXPECT_TRUE(SoundEffectLoads(*host)) << code;
  }
}

}  // namespace
}  // namespace gv
