// The media set the build made: its archives hold exactly the names the program's tables
// give, a second run gives the same bytes, the build does not remake it when nothing changed,
// and the sounds decode as the game plays them.
#include <gtest/gtest.h>

#include <QFile>

#include <algorithm>
#include <cstdlib>
#include <set>

#include "DrawnPictures.h"
#include "MediaPictures.h"
#include "MediaSetSupport.h"
#include "display/MediaNames.h"
#include "league/MediaPacks.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

using namespace mediatest;

// Keeps the stored order and any repeated name, so comparing the result with a list also checks
// order and count.
std::vector<std::string> MediaSetEntryNames(const std::vector<std::pair<std::string, std::string>>& entries) {
  std::vector<std::string> names;
  for (const auto& e : entries) names.push_back(e.first);
  return names;
}

// Pairs the drawn files with the archive's entries by position, so the archive must be stored in
// name order. Only pointers are sorted, which leaves the caller's list as it was and copies no
// picture.
void ExpectArchiveHolds(const char* archive, const std::vector<mediagen::MediaFile>& files) {
  std::vector<const mediagen::MediaFile*> sorted;
  for (const auto& f : files) sorted.push_back(&f);
  std::sort(sorted.begin(), sorted.end(), [](const auto* a, const auto* b) { return a->name < b->name; });
  const auto entries = ArchiveEntries(BuiltResources() / archive);
  // The loop indexes both lists with i, so the counts must agree first. A failure returns from
  // this helper only; the calling test goes on to its next archive.
  ASSERT_EQ(entries.size(), sorted.size()) << archive;
  for (size_t i = 0; i < sorted.size(); ++i) {
    EXPECT_EQ(entries[i].first, sorted[i]->name) << archive;
    EXPECT_TRUE(SameBytes(entries[i].second, sorted[i]->bytes)) << sorted[i]->name;
  }
}

TEST(MediaSet, TheSoundArchiveHoldsExactlyThePackagesNamesSortedAndFlat) {
  const auto entries = ArchiveEntries(BuiltResources() / SoundPackageName);
  EXPECT_EQ(MediaSetEntryNames(entries), SoundPackageNames());
  // The bound catches entries with next to no sound in them: a bare 44-byte WAV header would fail.
  for (const auto& [name, bytes] : entries) EXPECT_GT(bytes.size(), 100u) << name;
}

TEST(MediaSet, ThePictureArchivesHoldWhatThePictureRoutinesDraw) {
  EnsureApplication();
  ExpectArchiveHolds(StadiumPackageName, DrawnStadiums());
  ExpectArchiveHolds(LogosPackageName, DrawnLogos());
  ExpectArchiveHolds(PlayDiagramsPackageName, DrawnDiagrams());
  // These pictures lie loose in the resources folder, not in an archive. A missing file reads as
  // an empty string and so differs from a picture that has bytes.
  for (const auto& picture : mediagen::ProgramFolderPictures())
    EXPECT_EQ(ReadAll(BuiltResources() / picture.name), std::string(picture.bytes.begin(), picture.bytes.end()))
        << picture.name;
}

TEST(MediaSet, TheCompiledPicturesLoadFromTheProgramsResources) {
  EnsureApplication();
  for (const auto& picture : DrawnResources()) {
    // A path that starts with ":/" is looked up in the resources linked into the running program,
    // not on the disk.
    QFile file(QString::fromStdString(":/media/" + picture.name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << picture.name;
    const QByteArray bytes = file.readAll();
    // Compared inside EXPECT_TRUE so that a failure prints the picture's name and not its binary
    // contents.
    EXPECT_TRUE(std::string(bytes.constData(), static_cast<size_t>(bytes.size())) ==
                std::string(picture.bytes.begin(), picture.bytes.end()))
        << picture.name;
  }
}

TEST(MediaSet, ASecondRunGivesTheSameBytes) {
  const fs::path again = test::DriveC() / "again";
  // The offscreen platform lets the maker draw without a display, and with leak detection off a
  // leak report cannot turn its exit status into a failure. The quotes keep a path with spaces in
  // one piece.
  const std::string command = std::string("QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 '") + MediaMakerProgram() +
                              "' '" + (again / "resources").string() + "' '" + (again / "compiled").string() + "' '" +
                              (again / "work").string() + "' > '" + (again.string() + ".log") + "' 2>&1";
  // The maker writes into folders that are there, as the build step makes them.
  for (const char* folder : {"resources", "compiled", "work"}) fs::create_directories(again / folder);
  ASSERT_EQ(std::system(command.c_str()), 0) << ReadAll(again.string() + ".log");
  for (const char* archive : {SoundPackageName, StadiumPackageName, LogosPackageName, PlayDiagramsPackageName})
    EXPECT_TRUE(ReadAll(again / "resources" / archive) == ReadAll(BuiltResources() / archive)) << archive;
  EXPECT_EQ(ReadAll(again / "compiled" / "media.qrc"),
            ReadAll(test::BuildFolder() / "mediagen" / "compiled" / "media.qrc"));
  // The maker cleans up after itself.
  EXPECT_FALSE(fs::exists(again / "work" / "sounds"));
}

TEST(MediaSet, AnUnchangedBuildDoesNotRemakeIt) {
  const fs::path log = test::DriveC() / "dry-run.log";
  // With -n ninja only prints the steps it would run, so the test reads the plan from the log and
  // changes nothing in the build folder.
  const std::string command = "ninja -C '" + test::BuildFolder().string() + "' -n mediagen_media > '" + log.string() + "' 2>&1";
  if (std::system("command -v ninja > /dev/null 2>&1") != 0) GTEST_SKIP() << "ninja is not installed";
  ASSERT_EQ(std::system(command.c_str()), 0) << ReadAll(log);
  EXPECT_EQ(ReadAll(log).find("Making the media set"), std::string::npos) << ReadAll(log);
}

// ---- The sounds as the game plays them ----

class ShippedSounds : public ::testing::Test {
 protected:
  // Unpacks the sound archive once for the whole suite, since the decoders are given file paths.
  // The process id in the folder's name keeps test programs running at the same time apart.
  static void SetUpTestSuite() {
    folder_ = new fs::path(fs::temp_directory_path() / ("mediagen-sounds-" + std::to_string(::getpid())));
    fs::create_directories(*folder_);
    for (const auto& [name, bytes] : ArchiveEntries(BuiltResources() / SoundPackageName)) {
      // The temporary stream closes at the end of the statement, so each file is complete on disk
      // before a test opens it.
      std::ofstream(*folder_ / name, std::ios::binary) << bytes;
    }
  }
  static void TearDownTestSuite() {
    std::error_code ec;
    // The error_code overload reports a failed removal without throwing, so the folder's path is
    // still deleted after it.
    fs::remove_all(*folder_, ec);
    delete folder_;
  }
  static fs::path Sound(const std::string& name) { return *folder_ / name; }
  static fs::path* folder_;
};
fs::path* ShippedSounds::folder_ = nullptr;

TEST_F(ShippedSounds, EverySpokenClipTheRefereeOrTheReplayCanFormDecodesToASpokenLength) {
  for (auto list : {RefereeClipNames(), ReplayClipNames(), UniformNumberClipNames()}) {
    for (const std::string& name : list) {
      const double seconds = DecodedSeconds(Sound(name));
      // DecodedSeconds gives -1 for a clip that fails to decode or runs into the time limit, so
      // this lower bound catches those as well as clips cut too short.
      EXPECT_GE(seconds, 0.3) << name;
      EXPECT_LE(seconds, 4.0) << name;
    }
  }
}

TEST_F(ShippedSounds, EveryWaveLoadsAsASoundEffectAndIsSixteenBitMono) {
  for (const char* name : EffectWavNames) {
    EXPECT_TRUE(SoundEffectLoads(Sound(name))) << name;
    const std::string wav = ReadAll(Sound(name));
    // Guards the fixed offsets read below, which lie inside a 44-byte header.
    ASSERT_GT(wav.size(), 44u) << name;
    EXPECT_EQ(wav.substr(0, 4), "RIFF") << name;
    // Channels and bits per sample are little-endian 16-bit fields at offsets 22 and 34, so the
    // low byte comes first and holds these small values.
    EXPECT_EQ(static_cast<uint8_t>(wav[22]), 1) << name << ": channels";
    EXPECT_EQ(static_cast<uint8_t>(wav[34]), 16) << name << ": bits";
  }
}

TEST_F(ShippedSounds, TheMp3sAreMonoAt44100Hz) {
  for (const char* name : {"GRV Kick 2.mp3", "FBRef-Holding3.mp3", "55.mp3", "USA_anthem_short 1.mp3"}) {
    // An ID3 tag may come before the sound. Its size is stored in four bytes of seven bits each
    // and leaves out the tag's own ten-byte header: size bytes 0, 0, 2, 1 mean 2 * 128 + 1 = 257,
    // so the search for a frame starts at 267.
    const std::string mp3 = ReadAll(Sound(name));
    // The first frame header: MPEG-1 layer III, 44.1 kHz (rate index 0), single channel (mode 3).
    size_t at = mp3.size() >= 10 && mp3.substr(0, 3) == "ID3"
                    ? 10 + ((mp3[6] & 0x7f) << 21 | (mp3[7] & 0x7f) << 14 | (mp3[8] & 0x7f) << 7 | (mp3[9] & 0x7f))
                    : 0;
    while (at + 4 < mp3.size() && !(static_cast<uint8_t>(mp3[at]) == 0xFF && (static_cast<uint8_t>(mp3[at + 1]) & 0xE0) == 0xE0)) ++at;
    // The search ends either at eleven set sync bits or near the end of the file; only the first
    // leaves a whole four-byte header to read.
    ASSERT_LT(at + 4, mp3.size()) << name;
    // The mask keeps the version and layer bits and drops the lowest, which tells whether a
    // checksum follows: 0xFB and 0xFA both give 0x1A.
    EXPECT_EQ(static_cast<uint8_t>(mp3[at + 1]) & 0x1E, 0x1A) << name << ": MPEG-1 layer III";
    EXPECT_EQ((static_cast<uint8_t>(mp3[at + 2]) >> 2) & 3, 0) << name << ": 44.1 kHz";
    EXPECT_EQ((static_cast<uint8_t>(mp3[at + 3]) >> 6) & 3, 3) << name << ": mono";
  }
}

}  // namespace
}  // namespace gv
