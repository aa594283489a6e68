/*
 * Installs media archives into the data tree on the test drive and checks which files arrive and
 * whether they can be read. The fixture supplies the real zip service and the folders an
 * installation needs. One test prepares the program folder from the shipped resources and then
 * runs the first-start installation. The others build small archives with MakeArchive in the
 * program folder, call a single installer and compare the files byte for byte.
 */
#include <gtest/gtest.h>
#include <zip.h>

#include <QColor>
#include <QImage>
#include <QImageReader>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "league/DataTree.h"
#include "league/MediaPacks.h"
#include "league/ProgramSettings.h"
#include "league/TeamPresentation.h"
#include "mainwindow/ProgramStart.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/qt/LibZip.h"
#include "support/BuildFolders.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

namespace fs = std::filesystem;

fs::path ShippedResources() { return test::BuiltProgram("GRIDVANE_TEST_PROGRAM").parent_path() / "resources"; }

// Binary mode keeps the bytes as stored. A file that can't be opened gives an empty string, so
// comparing it with expected content fails.
std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void MakeArchive(const fs::path& zipPath, const std::vector<std::pair<std::string, std::string>>& entries) {
  int code = 0;
  zip_t* za = zip_open(zipPath.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  ASSERT_NE(za, nullptr);
  for (const auto& [name, bytes] : entries) {
    // The last argument, 0, leaves the buffer with the caller. libzip reads it only in zip_close,
    // so `entries` must stay alive and unchanged until then.
    zip_source_t* src = zip_source_buffer(za, bytes.data(), bytes.size(), 0);
    ASSERT_GE(zip_file_add(za, name.c_str(), src, ZIP_FL_ENC_UTF_8), 0);
  }
  ASSERT_EQ(zip_close(za), 0);
}

class MediaPacksInstall : public ::testing::Test {
 protected:
  void SetUp() override {
    Services().zip = std::make_shared<LibZip>();
    Folders.ProgramFolder = DefaultProgramFolder();
    MakeFolder(Folders.ProgramFolder);
    MakeFolder("C:\\tolvenmark-data");
    MakeFolder("C:\\tolvenmark-data\\football");
    ChDir(DefaultProgramFolder());
  }
  // Gives the host path with the case exactly as passed, which lets a test tell HGRASS.JPG from
  // hGrass.jpg.
  fs::path Tree(const std::string& relative) { return test::DriveC() / "tolvenmark-data" / "football" / relative; }
};

TEST_F(MediaPacksInstall, TheShippedArchivesInstallAtTheFirstStartAndTheirPicturesLoad) {
  PrepareProgramFolder(ShippedResources());
  ChDir(DefaultProgramFolder());
  for (const char* name : {"FootballStadiumPackage.zip", "FootballSoundPackage.zip", "FootballPlayDiagrams.zip",
                           "FootballLogos.zip"})
    ASSERT_TRUE(FileExists(DefaultProgramFolder() + "\\" + name)) << name;

  ASSERT_TRUE(InstallMediaPacksAtFirstStart());

  // Every field picture the team presentation can choose, and every franchise logo.
  ASSERT_FALSE(LibZip().List(ShippedResources().string() + "/FootballStadiumPackage.zip").empty());
  {
    for (const std::string& name : FieldPictureNames()) {
      // Each picture is decoded from its whole stream, at an eighth of its size: the decoder
      // reads every block either way, and the full-size pixels would only be thrown away.
      QImageReader reader(QString::fromStdString(Tree("Stadiums/" + name).string()), "JPG");
      // The size comes from the file itself and must be read before scaling is set, since the
      // proportions are checked on it as well as on the reduced picture.
      const QSize size = reader.size();
      ASSERT_TRUE(size.isValid()) << name;
      // Integer division would turn a side below 8 pixels into 0, so each side is kept at 1 or
      // more.
      reader.setScaledSize(QSize(std::max(1, size.width() / 8), std::max(1, size.height() / 8)));
      const QImage picture = reader.read();
      ASSERT_FALSE(picture.isNull()) << name << " " << reader.errorString().toStdString();
      // Names starting with 'h' are the lying pictures; all others must be higher than wide.
      const bool upright = name[0] != 'h';
      EXPECT_EQ(size.width() < size.height(), upright) << name;
      EXPECT_EQ(picture.width() < picture.height(), upright) << name;
    }
    for (const std::string& name : FranchiseLogoNames())
      EXPECT_FALSE(QImage(QString::fromStdString(Tree("TeamLogos/" + name).string())).isNull()) << name;
    EXPECT_FALSE(QImage(QString::fromStdString(Tree("TeamLogos/Blank.jpg").string())).isNull());
    const QImage grass(QString::fromStdString(Tree("Stadiums/hGrass.jpg").string()));
    ASSERT_FALSE(grass.isNull());
    // Grass must be clearly green: with a red of 60, green has to be at least 101.
    EXPECT_GT(QColor(grass.pixel(10, 10)).green(), QColor(grass.pixel(10, 10)).red() + 40);
    EXPECT_FALSE(QImage(QString::fromStdString(Tree("PlayDiagrams/Hook & Ladder.jpg").string())).isNull());
  }
  const std::string wav = ReadAll(Tree("Sounds/Grv Cheer 4.wav"));
  // Also guards the substr calls, which throw when their start lies beyond the end.
  ASSERT_GT(wav.size(), 44u);
  EXPECT_EQ(wav.substr(0, 4), "RIFF");
  EXPECT_EQ(wav.substr(8, 4), "WAVE");
}

TEST_F(MediaPacksInstall, AnArchiveIsExtractedEntryForEntryOverExistingFiles) {
  const fs::path archive = test::DriveC() / ".gridvane" / "FootballStadiumPackage.zip";
  MakeArchive(archive, {{"hGrass.jpg", "new grass"}, {"Extra/Deep.jpg", "deep"}});
  fs::create_directories(Tree("Stadiums"));
  // The old text is longer than the new, so leftover bytes would show if the file were overwritten
  // without being cut. The temporary stream closes at the end of the statement, before the
  // installation.
  std::ofstream(Tree("Stadiums/HGRASS.JPG")) << "old grass that was longer";
  std::ofstream(Tree("Stadiums/kept.jpg")) << "kept";
  InstallStadiumPackage();
  EXPECT_EQ(ReadAll(Tree("Stadiums/HGRASS.JPG")), "new grass");
  // The entry replaced the file whose name differs only in case, instead of adding a look-alike.
  EXPECT_FALSE(fs::exists(Tree("Stadiums/hGrass.jpg")));
  EXPECT_EQ(ReadAll(Tree("Stadiums/Extra/Deep.jpg")), "deep");
  EXPECT_EQ(ReadAll(Tree("Stadiums/kept.jpg")), "kept");
}

TEST_F(MediaPacksInstall, AnArchiveWithAnEntryAimedOutsideIsRefusedWhole) {
  const fs::path archive = test::DriveC() / ".gridvane" / "FootballSoundPackage.zip";
  // The good entry comes first, so an installer that checked entries only while extracting would
  // already have replaced good.wav. From Sounds, two steps up lead to tolvenmark-data, where the
  // next check looks.
  MakeArchive(archive, {{"good.wav", "fine"}, {"../../escaped.wav", "x"}});
  fs::create_directories(Tree("Sounds"));
  std::ofstream(Tree("Sounds/good.wav")) << "old";
  InstallSoundPackage();
  EXPECT_EQ(ReadAll(Tree("Sounds/good.wav")), "old");
  EXPECT_FALSE(fs::exists(test::DriveC() / "tolvenmark-data" / "escaped.wav"));
  EXPECT_FALSE(fs::exists(test::DriveC() / "escaped.wav"));
  // The refusal is silent: no message reaches the user.
  EXPECT_TRUE(test::Messages().log.empty());
}

}  // namespace
}  // namespace gv
