#include "MediaPictures.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>

#include "DrawnPictures.h"
#include "PicturesCommon.h"
#include "PicturesStadium.h"
#include "display/MediaNames.h"
#include "league/LeagueState.h"
#include "league/Parks.h"
#include "league/TeamPresentation.h"

namespace {

using mediagen::MediaFile;

// Drawing the whole set takes a few seconds: each routine runs once for the program.
const std::vector<MediaFile>& Stadiums() { return gv::mediatest::DrawnStadiums(); }
const std::vector<MediaFile>& Logos() { return gv::mediatest::DrawnLogos(); }
const std::vector<MediaFile>& Diagrams() { return gv::mediatest::DrawnDiagrams(); }
const std::vector<MediaFile>& Resources() { return gv::mediatest::DrawnResources(); }

std::set<std::string> NamesOf(const std::vector<MediaFile>& files) {
  std::set<std::string> names;
  for (const MediaFile& f : files) names.insert(f.name);
  return names;
}

std::map<std::string, const MediaFile*> ByName(const std::vector<MediaFile>& files) {
  std::map<std::string, const MediaFile*> byName;
  for (const MediaFile& f : files) byName[f.name] = &f;
  return byName;
}

// The picture's size as a full decode gives it; an invalid size when it does not decode.
QSize DecodedSize(const std::vector<uint8_t>& bytes) {
  // Read in place: no copy of the encoded bytes.
  QByteArray data =
      QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  const QImage image = reader.read();
  return image.isNull() ? QSize() : image.size();
}

// The size a picture's header gives, when the reader can read it (the fields are many and
// large: their headers are checked, and the pictures a game chooses fully decoded).
QSize HeaderSize(const std::vector<uint8_t>& bytes) {
  // Read in place: no copy of the encoded bytes.
  QByteArray data =
      QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  return reader.canRead() ? reader.size() : QSize();
}

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// No archive holds two files whose names differ only in case: they would land on one file.
TEST(MediaPictures, NoTwoNamesOfAnArchiveDifferOnlyInCase) {
  for (const auto* files : {&Stadiums(), &Logos(), &Diagrams(), &Resources()}) {
    std::set<std::string> seen;
    for (const auto& f : *files) {
      std::string lower;
      for (char c : f.name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      EXPECT_TRUE(seen.insert(lower).second) << f.name;
      EXPECT_EQ(f.name.find_first_of("/\\:"), std::string::npos) << f.name;
    }
  }
}

// ---- Field surfaces -------------------------------------------------------------------------

TEST(StadiumPictures, EntriesAreTheStockSurfacesAndEveryFieldNameThePictureChoiceGives) {
  std::set<std::string> expected;
  for (std::string_view stock : gv::StockFieldSurfaces) expected.insert(std::string(stock));
  for (const std::string& name : gv::FieldPictureNames())
    if (EndsWith(name, ".jpg")) expected.insert(name);
  EXPECT_EQ(NamesOf(Stadiums()), expected);
  EXPECT_EQ(Stadiums().size(), expected.size());
  EXPECT_EQ(std::size(gv::StockFieldSurfaces), 18u);
  EXPECT_EQ(Stadiums().size(), 351u);
  // Names without an ending fail the picture test: nothing ships under them.
  for (const char* bare : {"hDome", "hDome2", "hTurf", "hTurf2-snow", "None.jpg"})
    EXPECT_EQ(NamesOf(Stadiums()).count(bare), 0u) << bare;
  for (const char* name : {"VerticalGrass-rain.jpg", "h-NoHashmarks-Dry.jpg", "v-NoHashmarks-Snow.jpg",
                           "NewYorkG3-rain.jpg", "hNewYorkG3-rain.jpg", "HoustonO.jpg", "hLosAngelesA-snow.jpg"})
    EXPECT_EQ(NamesOf(Stadiums()).count(name), 1u) << name;
}

TEST(StadiumPictures, EveryPictureLoadsAtItsSizeAndPassesTheFieldPictureTest) {
  for (const MediaFile& f : Stadiums()) {
    const bool horizontal = f.name[0] == 'h';
    const QSize expected = horizontal ? QSize(1344, 533) : QSize(600, 1793);
    EXPECT_EQ(HeaderSize(f.bytes), expected) << f.name;
    EXPECT_GT(f.bytes.size(), 250u) << f.name;
    EXPECT_GE(f.name.size(), 8u) << f.name;
    const std::string ending = Upper(f.name.substr(f.name.size() - 4));
    EXPECT_TRUE(ending == ".JPG" || ending == ".BMP" || ending == "JPEG" || ending == ".GIF") << f.name;
  }
}

struct StockCase {
  int surface, year, rain, snow;
  const char* vertical;
  const char* horizontal;
};

// The stock choice by surface, season and weather: every name it gives is a shipped file.
TEST(StadiumPictures, TheStockChoiceForEachSurfaceSeasonAndWeatherIsShipped) {
  const StockCase cases[] = {
      {1, 1995, 0, 0, "VerticalDome2.jpg", "hDome2.jpg"},      {1, 1995, 2, 0, "VerticalDome2.jpg", "hDome2.jpg"},
      {1, 1995, 0, 3, "VerticalDome2.jpg", "hDome2.jpg"},      {1, 2010, 0, 0, "VerticalDome.jpg", "hDome.jpg"},
      {1, 2010, 2, 0, "VerticalDome.jpg", "hDome.jpg"},        {1, 2010, 1, 4, "VerticalDome.jpg", "hDome.jpg"},
      {2, 1995, 0, 0, "VerticalTurf2.jpg", "hTurf2.jpg"},      {2, 1995, 2, 0, "VerticalTurf2.jpg", "hTurf2.jpg"},
      {2, 1995, 0, 3, "VerticalTurf2-snow.jpg", "hTurf2-snow.jpg"},
      {2, 2010, 0, 0, "VerticalTurf.jpg", "hTurf.jpg"},        {2, 2010, 2, 0, "VerticalTurf.jpg", "hTurf.jpg"},
      {2, 2010, 1, 4, "VerticalTurf-snow.jpg", "hTurf-snow.jpg"},
      {3, 1995, 0, 0, "VerticalGrass.jpg", "hGrass.jpg"},      {3, 1995, 2, 0, "VerticalGrass2-rain.jpg", "hGrass-rain.jpg"},
      {3, 1995, 2, 1, "VerticalGrass-snow.jpg", "hGrass-snow.jpg"},
      {3, 2010, 0, 0, "VerticalGrass.jpg", "hGrass.jpg"},      {3, 2010, 2, 0, "VerticalGrass.jpg", "hGrass.jpg"},
      {3, 2010, 0, 3, "VerticalGrass-snow.jpg", "hGrass-snow.jpg"},
      {0, 2002, 1, 0, "VerticalGrass2-rain.jpg", "hGrass-rain.jpg"},  // not modern until after 2002
      {0, 2003, 1, 0, "VerticalGrass.jpg", "hGrass.jpg"},
  };
  const auto shipped = ByName(Stadiums());
  for (const StockCase& c : cases) {
    const std::string vertical(gv::StockFieldSurface(c.surface, false, c.year, c.rain, c.snow));
    const std::string horizontal(gv::StockFieldSurface(c.surface, true, c.year, c.rain, c.snow));
    const std::string label = std::to_string(c.surface) + "/" + std::to_string(c.year) + "/" +
                              std::to_string(c.rain) + "/" + std::to_string(c.snow);
    EXPECT_EQ(vertical, c.vertical) << label;
    EXPECT_EQ(horizontal, c.horizontal) << label;
    ASSERT_TRUE(shipped.count(vertical)) << vertical;
    ASSERT_TRUE(shipped.count(horizontal)) << horizontal;
    EXPECT_EQ(DecodedSize(shipped.at(vertical)->bytes), QSize(600, 1793)) << vertical;
    EXPECT_EQ(DecodedSize(shipped.at(horizontal)->bytes), QSize(1344, 533)) << horizontal;
  }
}

// Pictures of different looks differ: a fault that drew every field alike would pass the
// size tests.
TEST(StadiumPictures, WeatherAndFranchiseMakeDifferentPictures) {
  const auto shipped = ByName(Stadiums());
  const std::set<std::vector<uint8_t>> distinct = {
      shipped.at("hGrass.jpg")->bytes,       shipped.at("hGrass-rain.jpg")->bytes,
      shipped.at("hGrass-snow.jpg")->bytes,  shipped.at("hTurf.jpg")->bytes,
      shipped.at("hDome.jpg")->bytes,        shipped.at("h-NoHashmarks-Dry.jpg")->bytes,
      shipped.at("hPittsburgh.jpg")->bytes,  shipped.at("hGreen Bay.jpg")->bytes};
  EXPECT_EQ(distinct.size(), 8u);
}

// ---- Logos ------------------------------------------------------------------------------------

TEST(LogoPictures, EntriesAreTheLogoRepairNamesTheLeagueLogoAndTheNeutralHelmets) {
  std::set<std::string> expected;
  for (const std::string& name : gv::FranchiseLogoNames()) expected.insert(name);
  for (const char* name : {"LeagueLogo.jpg", "Blank.jpg", "Default.jpg"}) expected.insert(name);
  EXPECT_EQ(NamesOf(Logos()), expected);
  EXPECT_EQ(Logos().size(), 46u);
  // The Houston rows give two logos, one for each franchise; the "LAA" row gives its own.
  for (const char* name : {"HoustonO.jpg", "Houston.jpg", "LosAngelesA.jpg"})
    EXPECT_EQ(expected.count(name), 1u) << name;
}

TEST(LogoPictures, EveryLogoLoadsAtItsSizeAndPassesTheLogoTest) {
  for (const MediaFile& f : Logos()) {
    EXPECT_EQ(DecodedSize(f.bytes), QSize(256, 256)) << f.name;
    EXPECT_GE(f.bytes.size(), 50u) << f.name;
    EXPECT_GE(f.name.size(), 6u) << f.name;
    EXPECT_EQ(Upper(f.name.substr(f.name.size() - 4)), ".JPG") << f.name;
  }
}

struct RepairCase {
  const char* abbreviation;
  int year;
  const char* logo;
};

// The logo repair gives a team of a known franchise a logo name: that file is shipped.
TEST(LogoPictures, TheLogoRepairNamesAShippedLogo) {
  const RepairCase cases[] = {{"NYG", 2005, "NewYorkG.jpg"}, {"SF", 2005, "San Francisco1.jpg"},
                              {"Hou", 1990, "HoustonO.jpg"}, {"Hou", 2005, "Houston.jpg"},
                              {"StL", 1995, "StLouis1.jpg"}, {"Ari", 2005, "Arizona.jpg"},
                              {"Was", 1960, "Washington.jpg"}, {"Atl", 1980, "Atlanta.jpg"}};
  const auto shipped = ByName(Logos());
  for (const RepairCase& c : cases) {
    gv::League.CurrentTeamNumber = 7;
    gv::League.CurrentTeamSlot = 2;
    gv::League.SlotTeamNumber[2] = 7;
    gv::Stadiums.ParkCount = 3;
    gv::Stadiums.Parks[3].Surface = 3;
    gv::League.SlotTeam[2].Abbreviation = c.abbreviation;
    gv::League.SlotTeam[2].SeasonYear = static_cast<int16_t>(c.year);
    gv::League.SlotTeam[2].HomePark = 3;
    gv::League.TeamMiscRecords[7].LogoImageFile = "Own.jpg";
    gv::TeamPresentation.UseFallbackLogo = 1;
    gv::SelectFieldImage();
    const std::string logo = gv::League.TeamMiscRecords[7].LogoImageFile;
    EXPECT_EQ(logo, c.logo) << c.abbreviation << " " << c.year;
    ASSERT_TRUE(shipped.count(logo)) << logo;
    EXPECT_EQ(DecodedSize(shipped.at(logo)->bytes), QSize(256, 256)) << logo;
  }
}

// ---- Play diagrams ----------------------------------------------------------------------------

TEST(PlayDiagramPictures, EveryPageFindsItsPictureAndNothingElseShips) {
  ASSERT_EQ(std::size(gv::PlayDiagramPages), static_cast<size_t>(gv::PlayDiagramPageCount));
  const auto shipped = ByName(Diagrams());
  std::set<std::string> pageFiles;
  int page = 0;
  for (const gv::PlayDiagramPage& p : gv::PlayDiagramPages) {
    EXPECT_EQ(p.page, ++page);
    const std::string file(p.file);
    pageFiles.insert(file);
    ASSERT_TRUE(shipped.count(file)) << "page " << p.page << " " << file;
    EXPECT_EQ(DecodedSize(shipped.at(file)->bytes), QSize(600, 375)) << file;
  }
  EXPECT_EQ(page, 47);
  EXPECT_EQ(NamesOf(Diagrams()), pageFiles);
  EXPECT_EQ(Diagrams().size(), 46u);
}

TEST(PlayDiagramPictures, SharedAndRenamedPagesKeepTheirPictures) {
  std::map<int, std::string> files;
  for (const gv::PlayDiagramPage& p : gv::PlayDiagramPages) files[p.page] = std::string(p.file);
  EXPECT_EQ(files[13], "Screen.jpg");
  EXPECT_EQ(files[37], "Screen.jpg");
  EXPECT_EQ(files[38], "Medium-Fade.jpg");
  EXPECT_EQ(files[5], "Sweep.jpg");
  EXPECT_EQ(files[28], "Over Top.jpg");
  EXPECT_EQ(files[45], "Run Pass Option.jpg");
  // Every page is drawn with its own play: no two pictures alike.
  std::set<std::vector<uint8_t>> distinct;
  for (const MediaFile& f : Diagrams()) distinct.insert(f.bytes);
  EXPECT_EQ(distinct.size(), Diagrams().size());
}

// ---- The program's own pictures ---------------------------------------------------------------

TEST(ResourcePictures, TheGameWindowsStockPicturesAreAllThereAtTheirSizes) {
  const auto shipped = ByName(Resources());
  for (const char* role : {"QbImage.png", "RunningQbImage.png", "RbImage.png", "WrImage.png", "OLImage.png",
                           "DlImage.png", "LbImage.png", "DbImage.png", "KickerImage.png", "PunterImage.png",
                           "GenericImage.png"}) {
    ASSERT_TRUE(shipped.count(role)) << role;
    EXPECT_EQ(DecodedSize(shipped.at(role)->bytes), QSize(140, 196)) << role;
  }
  for (int i = 0; i <= 9; ++i) EXPECT_TRUE(shipped.count("WeatherImage" + std::to_string(i) + ".png")) << i;
  for (const char* name :
       {"HelmetImage1.png", "HelmetImage2.png", "MainMenuSplash.jpg", "MainMenuLogo.png", "GridvaneImage.png",
        "OldPlayerImage.jpg", "ProgramIcon.png", "AboutProgram.jpg", "AboutMaker.jpg", "AboutSocialMedia.jpg",
        "TVMimage.png", "CoinHeads.png", "CoinTails.png", "PenaltyFlag.png"})
    EXPECT_TRUE(shipped.count(name)) << name;
  // The printed cards' stock football.
  ASSERT_TRUE(shipped.count("StockFootball.png"));
  EXPECT_EQ(DecodedSize(shipped.at("StockFootball.png")->bytes), QSize(84, 75));
  int signalPictures = 0;
  for (const MediaFile& f : Resources()) {
    EXPECT_TRUE(DecodedSize(f.bytes).isValid()) << f.name;
    if (f.name.rfind("Image", 0) == 0) ++signalPictures;
  }
  EXPECT_EQ(signalPictures, 18);
  for (const char* signal : {"ImageIllegalMotion.png", "ImageFalsStart.png", "ImageDecline.png", "ImagePersonalFoul.png"})
    EXPECT_TRUE(shipped.count(signal)) << signal;
}

TEST(ProgramFolderPictures, TheThreeTexturesLoad) {
  const auto files = mediagen::ProgramFolderPictures();
  EXPECT_EQ(NamesOf(files), (std::set<std::string>{"FootballTexture.jpg", "pbp texture warm.jpg", "pbp texture cold.jpg"}));
  for (const MediaFile& f : files) EXPECT_TRUE(DecodedSize(f.bytes).isValid()) << f.name;
}

// The desktop's icon theme gets the icon in each size: square, the same bytes on every run, with
// a see-through corner (a rounded tile, its edge smoothed) and a drawn middle.
TEST(ProgramIcon, EachThemeSizeIsASquareTileDrawnAlikeOnEveryRun) {
  for (const int size : mediagen::ProgramIconSizes) {
    const std::vector<uint8_t> png = mediagen::ProgramIconPng(size);
    EXPECT_EQ(png, mediagen::ProgramIconPng(size)) << size;
    QImage image;
    ASSERT_TRUE(image.loadFromData(png.data(), static_cast<int>(png.size()), "PNG")) << size;
    EXPECT_EQ(image.size(), QSize(size, size));
    EXPECT_LT(qAlpha(image.pixel(0, 0)), 32) << size;
    EXPECT_EQ(qAlpha(image.pixel(size / 2, size / 2)), 255) << size;
  }
  EXPECT_EQ(mediagen::ProgramIconSizes[0], 16);
  EXPECT_EQ(std::end(mediagen::ProgramIconSizes)[-1], 256);
}

// ---- A league's own teams ---------------------------------------------------------------------

TEST(LeaguePlates, ALogoAndBothUniformsLoadAndPassTheLogoTest) {
  const auto logo = mediagen::TeamLogoPlate("Rvr", 0xFFFFFF, 0x8B0000);
  const auto road = mediagen::UniformPlate("River City", 0x8B0000, 0x00D7FF, false);
  const auto home = mediagen::UniformPlate("River City", 0x8B0000, 0x00D7FF, true);
  for (const auto* bytes : {&logo, &road, &home}) {
    EXPECT_EQ(DecodedSize(*bytes), QSize(256, 256));
    EXPECT_GE(bytes->size(), 50u);
  }
  EXPECT_NE(road, home);
  EXPECT_NE(logo, mediagen::TeamLogoPlate("Rvr", 0xFFFFFF, 0x008B00));
}

// ---- Determinism ------------------------------------------------------------------------------

TEST(MediaPictures, ASecondRunGivesTheSameBytes) {
  auto same = [](const std::vector<MediaFile>& a, const std::vector<MediaFile>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
      EXPECT_EQ(a[i].name, b[i].name);
      EXPECT_TRUE(a[i].bytes == b[i].bytes) << a[i].name;
    }
  };
  same(Logos(), mediagen::LogoPictures());
  same(Diagrams(), mediagen::PlayDiagramPictures());
  same(Resources(), mediagen::ResourcePictures());
  same(mediagen::ProgramFolderPictures(), mediagen::ProgramFolderPictures());
  EXPECT_EQ(mediagen::UniformPlate("A", 1, 2, true), mediagen::UniformPlate("A", 1, 2, true));
}

// The fields are drawn on several threads: a picture drawn alone is byte for byte the one in
// the set.
TEST(StadiumPictures, AFieldDrawnAloneEqualsTheOneInTheSet) {
  const auto shipped = ByName(Stadiums());
  for (const char* name : {"hGrass.jpg", "VerticalTurf2-snow.jpg", "hNewYorkG3-rain.jpg", "Green Bay-snow.jpg",
                           "v-NoHashmarks-Rain.jpg"}) {
    ASSERT_TRUE(shipped.count(name)) << name;
    EXPECT_TRUE(mediagen::EncodeJpeg(mediagen::DrawField(mediagen::LookOfFieldPicture(name))) ==
                shipped.at(name)->bytes)
        << name;
  }
}

// The set's workers keep one canvas from field to field: whatever the canvas held before,
// a field encoded on it is the one drawn alone.
TEST(StadiumPictures, AFieldEncodedOnAReusedCanvasEqualsTheOneDrawnAlone) {
  QImage canvas;
  // Franchise after franchise of the same frame, a turn to the other frame, a stock field in
  // between (which leaves the canvas as it was), and back.
  for (const char* name : {"hNewYorkG3-rain.jpg", "hPittsburgh.jpg", "Green Bay-snow.jpg", "VerticalGrass.jpg",
                           "NewYorkG3-rain.jpg", "hGreen Bay.jpg"}) {
    const mediagen::FieldLook look = mediagen::LookOfFieldPicture(name);
    EXPECT_TRUE(mediagen::EncodedField(look, canvas) == mediagen::EncodeJpeg(mediagen::DrawField(look))) << name;
  }
}

}  // namespace
