// The game screen's pictures: the picture tests (ending, name length, size, readable bytes,
// plain names only), the field picture by surface, season and weather with the home team's
// own names and the stock fallback, the midfield and scoreboard logos with the retry of a
// failing logo, and the uniforms by colour scheme.
#include <gtest/gtest.h>

#include <string>

#include "session/DisplayState.h"
#include "display/FieldPictures.h"
#include "engine/GameState.h"
#include "session/GameFormModel.h"
#include "session/GameWindowState.h"
#include "league/DataTree.h"
#include "league/LeagueState.h"
#include "league/Parks.h"
#include "league/ProgramSettings.h"
#include "league/TeamPresentation.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// A file of `bytes` bytes that reads as a JPEG (or, with `wmf`, as a Windows metafile).
std::string Picture(size_t bytes, bool wmf = false) {
  std::string s(bytes, '\0');
  const std::string head = wmf ? std::string("\xD7\xCD\xC6\x9A", 4) : std::string("\xFF\xD8\xFF\xE0", 4);
  // The signature is cut to the requested size, so a file shorter than four bytes still comes out
  // at exactly `bytes` long.
  s.replace(0, std::min(bytes, head.size()), head.substr(0, std::min(bytes, head.size())));
  return s;
}

// The helpers write files under media/ on the host, which the code under test finds as C:\media\.
// Slot 2 is the home team, so team 6 supplies the field and midfield pictures and its 2002 season
// picks the stock field, while team 5 in slot 1 is the visitor.
class Pictures : public ::testing::Test {
 protected:
  void SetUp() override {
    Folders.StadiumFolder = "C:\\media\\Stadiums\\";
    Folders.TeamLogoFolder = "C:\\media\\Logos\\";
    // Unlike the two folders above, this one has no closing backslash, yet the uniform paths are
    // expected with one, so the loader has to supply it.
    Folders.UniformFolder = "C:\\media\\Uniforms";
    League.SlotTeamNumber[1] = 5;
    League.SlotTeamNumber[2] = 6;
    League.SlotTeam[2].SeasonYear = 2002;
    Game.GameParkIndex = 7;
    Stadiums.Parks[7].Surface = 2;
    Game.InstantGame = "N";
    GameWindow.GameFormWidthTwips = 16800;
    GameWindow.GameFormHeightTwips = 11400;
  }
  static void Stadium(const std::string& name, size_t bytes) { test::WriteHostFile("media/Stadiums/" + name, Picture(bytes)); }
  static void Logo(const std::string& name, size_t bytes, bool wmf = false) {
    test::WriteHostFile("media/Logos/" + name, Picture(bytes, wmf));
  }
  static std::string Field() { return GameForm.At("FieldImage").Picture; }
  static void Reload() {
    // LoadFieldSurfaceImage sets no picture while this is 1, so a test that changes files or
    // weather has to clear it before loading again.
    Display.FieldImageLoaded = 0;
    LoadFieldSurfaceImage();
  }
};

TEST_F(Pictures, EndingsOfFieldsLogosAndUniforms) {
  struct Case {
    const char* name;
    // The uniform column is HasLogoEnding with its flag set, and it differs from the logo column
    // only for "ajpeg", an ending without its dot. A metafile passes as logo and uniform but not
    // as field. Any folder part, drive colon or double dot fails all three, even inside an
    // otherwise good name such as "a..jpg".
    bool field, logo, uniform;
  } cases[] = {
      {"a.jpg", true, true, true},      {"a.JPEG", true, true, true},    {"a.jpeg", true, true, true},
      {"a.bmp", true, true, true},      {"a.gif", true, true, true},     {"a.wmf", false, true, true},
      {"ajpeg", true, false, true},     {"a.png", false, false, false},  {"..\\a.jpg", false, false, false},
      {"C:a.jpg", false, false, false}, {"x/a.jpg", false, false, false}, {"a..jpg", false, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HasFieldPictureEnding(c.name), c.field) << c.name;
    EXPECT_EQ(HasLogoEnding(c.name, false), c.logo) << c.name;
    EXPECT_EQ(HasLogoEnding(c.name, true), c.uniform) << c.name;
  }
}

TEST_F(Pictures, StockFieldBySurfaceSeasonAndWeather) {
  struct Case {
    // Snow wins over rain, and a dome ignores both. Seasons up to 2002 take the pictures with a 2
    // in the name, except the horizontal rainy grass, which has no such variant. Rain changes only
    // the old grass: turf in 2003 and grass in 2010 keep their dry picture.
    int surface, year, rain, snow;
    const char *vertical, *horizontal;
  } cases[] = {
      {2, 2002, 0, 1, "VerticalTurf2-snow.jpg", "hTurf2-snow.jpg"},
      {2, 2003, 0, 1, "VerticalTurf-snow.jpg", "hTurf-snow.jpg"},
      {2, 2003, 3, 0, "VerticalTurf.jpg", "hTurf.jpg"},
      {3, 1995, 2, 0, "VerticalGrass2-rain.jpg", "hGrass-rain.jpg"},
      {3, 2010, 2, 0, "VerticalGrass.jpg", "hGrass.jpg"},
      {3, 2010, 2, 1, "VerticalGrass-snow.jpg", "hGrass-snow.jpg"},
      {1, 1990, 4, 4, "VerticalDome2.jpg", "hDome2.jpg"},
      {1, 2003, 4, 4, "VerticalDome.jpg", "hDome.jpg"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StockFieldPicture(c.surface, c.year, c.rain, c.snow, true), c.vertical) << c.surface << c.year;
    EXPECT_EQ(StockFieldPicture(c.surface, c.year, c.rain, c.snow, false), c.horizontal) << c.surface << c.year;
  }
}

TEST_F(Pictures, StockFieldShowsAbove250BytesOnly) {
  // Snow on turf in 2002 makes hTurf2-snow.jpg the stock name, the file written below.
  Game.SnowLevel = 1;
  ProgramSettings.FieldOrientation = 0;
  League.TeamMiscRecords[6].FieldImageFiles[1] = "Missing-field.jpg";  // the team's own, not on disk
  Stadium("hTurf2-snow.jpg", 250);
  Reload();
  EXPECT_EQ(Field(), "") << "250 bytes is not enough";
  // The limit is exclusive, so one byte more is enough. The team's own picture is still missing
  // from the disk, which makes this the fallback at work.
  Stadium("hTurf2-snow.jpg", 251);
  Reload();
  EXPECT_EQ(Field(), "C:\\media\\Stadiums\\hTurf2-snow.jpg");
  EXPECT_EQ(Display.FieldSurface, "TURF");
  EXPECT_EQ(Display.FieldImageLoaded, 1);
}

TEST_F(Pictures, TeamPicturesReplaceTheStockByWeather) {
  ProgramSettings.FieldOrientation = 0;
  Stadium("hTurf2.jpg", 1000);
  Stadium("Boston-dry.jpg", 1000);
  Stadium("Boston-snow.jpg", 1000);
  // A reference into the team's record, so the assignments below reach the loader at once. Entry 1
  // is the dry picture, 2 the rainy one and 3 the snowy one.
  OneBased<std::string, 3>& own = League.TeamMiscRecords[6].FieldImageFiles;
  own[1] = "Boston-dry.jpg";
  own[3] = "Boston-snow.jpg";
  Game.RainLevel = 2;
  Reload();
  EXPECT_EQ(Field(), "C:\\media\\Stadiums\\Boston-dry.jpg") << "no rain name: the dry one stays";
  // The rain level stays at 2, so this also shows snow winning over rain among the team's own
  // pictures.
  Game.SnowLevel = 1;
  Reload();
  EXPECT_EQ(Field(), "C:\\media\\Stadiums\\Boston-snow.jpg");
  // A snow name that is too short counts as none, and the dry picture is used although it is
  // snowing.
  own[3] = "abc.jpg";  // 7 characters: ignored
  Reload();
  EXPECT_EQ(Field(), "C:\\media\\Stadiums\\Boston-dry.jpg");
  own[1] = "..\\Boston-dry.jpg";  // a folder part fails the test and falls back
  // Back to rain only. Turf has no rainy stock picture, so the fallback is the plain hTurf2.jpg.
  Game.SnowLevel = 0;
  Reload();
  EXPECT_EQ(Field(), "C:\\media\\Stadiums\\hTurf2.jpg");
}

TEST_F(Pictures, LoadedOncePerLayoutUntilCleared) {
  ProgramSettings.FieldOrientation = 1;
  Stadiums.Parks[7].Surface = 3;
  League.SlotTeam[2].SeasonYear = 2010;
  Stadium("VerticalGrass.jpg", 400);
  // With the flag already set the picture is skipped, but the surface name is still worked out on
  // every such call.
  Display.FieldImageLoaded = 1;
  LoadFieldSurfaceImage();
  EXPECT_EQ(Field(), "");
  EXPECT_EQ(Display.FieldSurface, "GRASS");
  Display.FieldImageLoaded = 0;
  LoadFieldSurfaceImage();
  EXPECT_EQ(Field(), "C:\\media\\Stadiums\\VerticalGrass.jpg");
  // Half of the form's 16800.
  EXPECT_DOUBLE_EQ(GameForm.At("FieldImage").Width, 8400);
  Game.InstantGame = "Y";
  Display.FieldImageLoaded = 0;
  LoadFieldSurfaceImage();
  EXPECT_EQ(Display.FieldImageLoaded, 0) << "an instant game draws nothing";
}

TEST_F(Pictures, ScrimmageMasksShowOnTheScrimmageViewOnly) {
  // View 2 comes last, so the height checked after the loop is the one set for the scrimmage view,
  // 6840.
  for (int view : {0, 1, 2}) {
    ProgramSettings.FieldOrientation = static_cast<uint8_t>(view);
    LoadFieldSurfaceImage();
    EXPECT_EQ(GameForm.At("ExtraLabel", 0).Visible, view == 2) << view;
    EXPECT_EQ(GameForm.At("ExtraLabel", 1).Visible, view == 2) << view;
  }
  EXPECT_DOUBLE_EQ(GameForm.At("ExtraLabel", 1).Height, 0.6 * 11400);
}

TEST_F(Pictures, MidfieldLogoNeedsFiftyBytes) {
  // The name is padded with spaces as in a fixed-width field, and the file on disk has none, so
  // the loader has to drop them to find it.
  League.TeamMiscRecords[6].LogoImageFile = "Home.jpg                                ";
  // Fifty bytes are enough here, whereas a field picture needs more than 250.
  for (size_t bytes : {49u, 50u}) {
    Logo("Home.jpg", bytes);
    DisplayMidfieldLogo();
    EXPECT_EQ(GameForm.At("MidFieldImage").Picture.empty(), bytes == 49) << bytes;
  }
  EXPECT_DOUBLE_EQ(GameForm.At("MidFieldImage").Width, 0.09 * 11400);
}

TEST_F(Pictures, ScoreboardLogoTestsAndScoreboardPlace) {
  FormControl& image = GameForm.At("TeamImage", 1);
  image.Left = 100;
  image.Width = 600;
  GameForm.At("ScoreboardFB").Width = 240;
  // Past the first quarter a failing logo is not replaced, so each case is judged on its own file.
  Game.GameQuarter = 2;
  League.CurrentTeamSlot = 1;
  struct Case {
    const char* name;
    // Six characters is the shortest name accepted: "Ro.jpg" shows and "R.jpg" does not. A
    // metafile is refused on the scoreboard even though HasLogoEnding accepts its name.
    size_t bytes;
    bool wmf, shown;
  } cases[] = {{"Road.jpg", 50, false, true}, {"Road.jpg", 49, false, false}, {"R.jpg", 500, false, false},
               {"Ro.jpg", 500, false, true},  {"Road.wmf", 500, true, false}, {"Road.png", 500, false, false}};
  for (const Case& c : cases) {
    League.TeamMiscRecords[5].LogoImageFile = c.name;
    Logo(c.name, c.bytes, c.wmf);
    LoadScoreboardLogo();
    EXPECT_EQ(image.Visible, c.shown) << c.name << " " << c.bytes;
    // With a logo the next position is 100 + 600 + 240 + 200 = 1140. Without one the image's width
    // and the gap of 200 drop out, leaving 340.
    EXPECT_DOUBLE_EQ(Display.ScratchLeft, c.shown ? 100 + 600 + 240 + 200 : 100 + 240) << c.name;
  }
}

TEST_F(Pictures, FailingLogoEarlyInTheGameAsksForTheTeamPicturesOnce) {
  // "Atl" of 2005 has "Atlanta.jpg" as its fallback logo.
  League.SlotTeam[1].Abbreviation = "Atl";
  League.SlotTeam[1].SeasonYear = 2005;
  League.TeamMiscRecords[5].FieldImageFiles[1] = "kept-field.jpg";
  Logo("Atlanta.jpg", 500);
  League.CurrentTeamSlot = 1;
  Game.GameQuarter = 1;
  struct Case {
    // The retry needs at least 800 seconds left in the first quarter, so 799 is too late. The name
    // "None.jpg" is left alone even at 800.
    int seconds;
    const char* name;
    bool retried;
  } cases[] = {{800, "Broken.jpg", true}, {799, "Broken.jpg", false}, {800, "None.jpg", false}};
  for (const Case& c : cases) {
    Game.QuarterSecondsLeft = c.seconds;
    // Written anew for each case, because a retry replaces the name in the team's record.
    League.TeamMiscRecords[5].LogoImageFile = c.name;
    LoadScoreboardLogo();
    EXPECT_EQ(League.TeamMiscRecords[5].LogoImageFile, c.retried ? "Atlanta.jpg" : c.name) << c.seconds << c.name;
    EXPECT_EQ(GameForm.At("TeamImage", 1).Visible, c.retried);
    // The request must be back at 0 after the call, or a later load of the team pictures would
    // still see it.
    EXPECT_EQ(TeamPresentation.UseFallbackLogo, 0);
    EXPECT_EQ(League.TeamMiscRecords[5].FieldImageFiles[1], "kept-field.jpg") << "only the logo is repaired";
  }
}

TEST_F(Pictures, UniformsBySchemeAndSide) {
  League.GamePlans[5].UniformImageFiles[1] = "RoadA.jpg";
  League.GamePlans[5].UniformImageFiles[2] = "HomeA.jpg";
  League.GamePlans[6].UniformImageFiles[1] = "RoadB.jpg";
  League.GamePlans[6].UniformImageFiles[2] = "HomeB.jpg";
  for (const char* n : {"RoadA.jpg", "HomeA.jpg", "RoadB.jpg", "HomeB.jpg"}) {
    test::WriteHostFile(std::string("media/Uniforms/") + n, Picture(60));
  }
  struct Case {
    // Scheme 1 takes the team's road uniform and 2 its home uniform, on either side. Scheme 3 goes
    // by side: road for side 1 and home for side 2.
    int scheme1, scheme2;
    const char *side1, *side2;
  } cases[] = {{3, 3, "RoadA.jpg", "HomeB.jpg"}, {2, 1, "HomeA.jpg", "RoadB.jpg"}, {1, 2, "RoadA.jpg", "HomeB.jpg"}};
  for (const Case& c : cases) {
    Game.SideColorScheme[1] = c.scheme1;
    Game.SideColorScheme[2] = c.scheme2;
    DisplayHiddenGameUniforms();
    EXPECT_EQ(Game.GameUniformsLoaded, 1);
    EXPECT_EQ(Display.HiddenUniform[1].Picture, std::string("C:\\media\\Uniforms\\") + c.side1);
    EXPECT_EQ(Display.HiddenUniform[2].Picture, std::string("C:\\media\\Uniforms\\") + c.side2);
    EXPECT_TRUE(Display.HiddenUniform[2].Visible);
  }
  // The last case left side 2 on HomeB.jpg, so cutting that file to 49 bytes hits the uniform in
  // use. The next call has to read it again although GameUniformsLoaded is already 1, and has to
  // clear the old picture as well as hide it.
  test::WriteHostFile("media/Uniforms/HomeB.jpg", Picture(49));
  DisplayHiddenGameUniforms();
  EXPECT_FALSE(Display.HiddenUniform[2].Visible) << "49 bytes";
  EXPECT_EQ(Display.HiddenUniform[2].Picture, "");
}

}  // namespace
}  // namespace gv
