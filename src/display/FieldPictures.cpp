/*
 * Chooses the picture files for the field, the logos and the uniforms, and puts their paths into
 * window controls or the hidden uniform slots. A name from a league record has to pass tests of
 * its form, the file's size and its first bytes before it is used; a field picture that fails
 * gives way to a stock one, a logo or uniform to none. The routines share League.CurrentTeamNumber
 * and League.CurrentTeamSlot as working values: some set them and leave them set, while
 * LoadScoreboardLogo and DisplayHiddenUniform expect the caller to have set them.
 */
#include "display/FieldPictures.h"

#include <cmath>
#include <fstream>

#include "display/DisplayHelpers.h"
#include "session/DisplayState.h"
#include "engine/GameState.h"
#include "session/GameFormModel.h"
#include "session/GameWindowState.h"
#include "session/GameWindowState.h"
#include "league/DataTree.h"
#include "league/LeagueState.h"
#include "league/Parks.h"
#include "league/ProgramSettings.h"
#include "league/TeamPresentation.h"
#include "platform/HostPaths.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Texts.h"

namespace gv {

namespace {

// A picture name from a league record must be a plain file name of its folder.
bool PlainName(const std::string& name) {
  return name.find_first_of("\\/:") == std::string::npos && name.find("..") == std::string::npos;
}

// A length below zero counts as 0, so such a file fails the size tests that follow.
int64_t SizeOf(const std::string& path) { return std::max<int64_t>(0, FileLength(path)); }

int32_t WindowFaceColour() {
  const FormControl* strip = GameForm.Find("Picture1");
  // A missing strip or a negative colour value gives the plain light grey.
  return strip != nullptr && strip->BackColor >= 0 ? strip->BackColor : 0xF0F0F0;
}

// The picture the field shows: the chosen name when it passes, else the stock one, else none.
std::string ChooseFieldPicture(const std::string& chosen, const std::string& stock) {
  const std::string name = Trim(chosen);
  const std::string path = InFolder(Folders.StadiumFolder, name);
  // The name is tested before the disk is touched. It needs 8 characters, so "ab.jpg" is refused,
  // and the file must be larger than 250 bytes.
  if (HasFieldPictureEnding(name) && name.size() >= 8 && SizeOf(path) > 250 && PictureReadable(path)) return path;
  const std::string stockPath = InFolder(Folders.StadiumFolder, stock);
  if (HasFieldPictureEnding(stock) && SizeOf(stockPath) > 250 && PictureReadable(stockPath)) return stockPath;
  return "";
}

void SizeFieldArea() {
  const double width = GameWindow.GameFormWidthTwips, height = GameWindow.GameFormHeightTwips;
  FormControl& area = GameForm.At("FieldPicture");
  switch (ProgramSettings.FieldOrientation) {
    case 1:
      GameForm.At("FieldImage").Width = width / 2;
      DisplayHooks.DrawVerticalField();
      break;
    case 2:
      area.Width = 0.945 * width;
      // The scrimmage view keeps the area's proportions, about three times as high as wide: a
      // window 10000 wide gives 9450 by roughly 28240.
      area.Height = area.Width / 0.3346406112651295;
      break;
    default: {
      const double layoutScaleY = height / GameFormDesignHeight * 0.95;
      area.Width = 0.8 * width;
      area.Height = height - GameForm.At("OffenseFrame").Height - GameForm.At("Picture1").Height -
                    0.0061403508771929825 * height * layoutScaleY;
      break;
    }
  }
}

void PlaceScrimmageMasks() {
  const double width = GameWindow.GameFormWidthTwips, height = GameWindow.GameFormHeightTwips;
  GameForm.At("FieldImage").Visible = true;
  const bool scrimmage = ProgramSettings.FieldOrientation == 2;
  for (int i = 0; i <= 1; ++i) {
    FormControl& mask = GameForm.At("ExtraLabel", i);
    mask.BackColor = WindowFaceColour();
    mask.Transparent = false;
    mask.Border = false;
    mask.Height = 0.6 * height;
    mask.Width = width;
    mask.Left = 0;
    // The masks are sized in every view but seen only in the scrimmage view, where they cover the
    // part of the tall field that runs past the strip and the play-by-play box.
    mask.Visible = scrimmage;
  }
  GameForm.At("ExtraLabel", 0).Top = GameForm.At("PbpPicture").Top - 0.005 * height;
  FormControl& upper = GameForm.At("ExtraLabel", 1);
  // Set by its lower edge: with a window 10000 high and a strip of 1000, the mask is 6000 high,
  // its top is -4900 and its lower edge 1100.
  upper.Top = GameForm.At("Picture1").Height + 0.01 * height - upper.Height;
}

const ParkRecord& GameStadium() {
  const int park = Game.GameParkIndex;
  // An index outside the park table means the park held in the game itself.
  return park >= 1 && park <= MaxParks ? Stadiums.Parks[park] : Game.GamePark;
}

// The logo of slot `slot` when it passes its tests: shown, else hidden.
void ShowLogoIfFit(FormControl& image, const std::string& name) {
  const std::string path = InFolder(Folders.TeamLogoFolder, name);
  // A ".WMF" name passes the ending test but not PictureReadable, so such a logo is hidden.
  const bool fit = HasLogoEnding(name, false) && SizeOf(path) >= 50 && name.size() >= 6 && PictureReadable(path);
  image.Picture = fit ? path : "";
  image.Visible = fit;
}

}  // namespace

bool HasFieldPictureEnding(const std::string& name) {
  if (!PlainName(name)) return false;
  return IsOneOf(UCase(Right(name, 4)), {".BMP", ".JPG", "JPEG", ".GIF"});
}

bool HasLogoEnding(const std::string& name, bool uniform) {
  if (!PlainName(name)) return false;
  const std::string four = UCase(Right(name, 4));
  return IsOneOf(four, {".JPG", ".BMP", ".GIF", ".WMF"}) || (uniform && four == "JPEG") ||
         UCase(Right(name, 5)) == ".JPEG";
}

bool PictureReadable(const std::string& path) {
  const auto host = MapPath(path);
  if (!host) return false;
  std::ifstream in(*host, std::ios::binary);
  unsigned char head[4] = {0, 0, 0, 0};
  // A file shorter than four bytes cannot be a picture and fails here.
  if (!in.read(reinterpret_cast<char*>(head), 4)) return false;
  const bool bmp = head[0] == 'B' && head[1] == 'M';
  const bool jpeg = head[0] == 0xFF && head[1] == 0xD8 && head[2] == 0xFF;
  const bool gif = head[0] == 'G' && head[1] == 'I' && head[2] == 'F' && head[3] == '8';
  return bmp || jpeg || gif;
}

std::string InFolder(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  return EndsWith(folder, "\\") ? folder + name : folder + "\\" + name;
}

std::string StockFieldPicture(int surface, int seasonYear, int rain, int snow, bool vertical) {
  const bool modern = seasonYear > 2002;
  const std::string v = vertical ? "Vertical" : "h";
  // The first matching case wins: a dome ignores the weather, turf ignores rain, and snow goes
  // before rain. Turf in a 1998 season with snow, seen horizontally, gives "hTurf2-snow.jpg"; rain
  // on grass has its own picture only up to 2002.
  if (surface == 1) return v + (modern ? "Dome.jpg" : "Dome2.jpg");
  if (surface == 2) {
    if (snow > 0) return v + (modern ? "Turf-snow.jpg" : "Turf2-snow.jpg");
    return v + (modern ? "Turf.jpg" : "Turf2.jpg");
  }
  if (snow > 0) return v + "Grass-snow.jpg";
  if (rain > 0 && !modern) return vertical ? "VerticalGrass2-rain.jpg" : "hGrass-rain.jpg";
  return v + "Grass.jpg";
}

void LoadFieldSurfaceImage() {
  if (Game.GameOver == "Y" || Game.InstantGame == "Y") return;
  const ParkRecord& park = GameStadium();
  // A dome counts as "TURF" here. An internet client keeps the surface it already has.
  if (Game.InternetClientActive != "Y") Display.FieldSurface = park.Surface == 3 ? "GRASS" : "TURF";
  const int home = League.SlotTeamNumber[2];
  League.CurrentTeamNumber = home;
  GameForm.At("FieldImage").Visible = true;
  // The flag is set only for a valid home team, so a call made before the slot is filled does not
  // use up the one load.
  if (Display.FieldImageLoaded == 0 && home >= 1 && home <= MaxTeamNumber) {
    Display.FieldImageLoaded = 1;
    SizeFieldArea();
    // The scrimmage view uses the vertical pictures too.
    const bool vertical = ProgramSettings.FieldOrientation != 0;
    const std::string stock =
        StockFieldPicture(park.Surface, League.SlotTeam[2].SeasonYear, Game.RainLevel, Game.SnowLevel, vertical);
    const OneBased<std::string, 3>& own =
        vertical ? League.GamePlans[home].VerticalFieldImageFiles : League.TeamMiscRecords[home].FieldImageFiles;
    std::string chosen = stock;
    auto take = [&chosen](const std::string& name) {
      if (Trim(name).size() > 7) chosen = Trim(name);
    };
    // The last name that fits wins: the team's own field, then its rain picture, then its snow
    // picture. Names of 7 characters or fewer are passed over, leaving the earlier choice.
    take(own[1]);
    if (Game.RainLevel > 0) take(own[2]);
    if (Game.SnowLevel > 0) take(own[3]);
    // If the chosen file fails, the stock picture is next, not the team's other pictures.
    GameForm.At("FieldImage").Picture = ChooseFieldPicture(chosen, stock);
  }
  PlaceScrimmageMasks();
}

void DisplayMidfieldLogo() {
  FormControl& logo = GameForm.At("MidFieldImage");
  logo.Width = logo.Height = 0.09 * GameWindow.GameFormHeightTwips;
  // Left at 2 on return, so a caller that needs another slot must set it again.
  League.CurrentTeamSlot = 2;
  const std::string name = RTrim(SideTeamMisc(2).LogoImageFile);
  const std::string path = InFolder(Folders.TeamLogoFolder, name);
  const bool fit = !name.empty() && PlainName(name) && SizeOf(path) > 49 && PictureReadable(path);
  logo.Picture = fit ? path : "";
  const FormControl& area = GameForm.At("FieldPicture");
  logo.Left = GameForm.At("FieldImage").Left + area.Width / 2 - logo.Width / 2;
  logo.Top = GameWindow.FieldImageTop + area.Height / 2 - logo.Height / 2;
}

void LoadScoreboardLogo() {
  const int slot = League.CurrentTeamSlot;
  if (!ValidSide(slot)) return;
  FormControl& image = GameForm.At("TeamImage", slot);
  Display.LogoLoadAttempts = 0;
  while (true) {
    League.CurrentTeamNumber = League.SlotTeamNumber[slot];
    const std::string name = Trim(SideTeamMisc(slot).LogoImageFile);
    ShowLogoIfFit(image, name);
    // Only a missing logo with 800 seconds or more left in the first quarter goes on to a new
    // choice.
    if (image.Visible || Game.GameQuarter != 1 || Game.QuarterSecondsLeft < 800) break;
    TeamPresentation.UseFallbackLogo = 1;
    ++Display.LogoLoadAttempts;
    // The first failure counts 1 and chooses the names again; a second counts 2 and ends the loop,
    // as does the name "None.jpg".
    if (name == "None.jpg" || Display.LogoLoadAttempts >= 2) break;
    SelectFieldImage();
  }
  // Cleared on every way out of the loop, so later picture choices do not see the flag.
  TeamPresentation.UseFallbackLogo = 0;
  if (slot == 1) {
    const double ball = GameForm.At("ScoreboardFB").Width;
    // With the logo at 1000, 900 wide, and a ball of 300, this is 2400; without a logo it is 1300.
    Display.ScratchLeft = static_cast<double>(
        RoundEven(image.Visible ? image.Left + image.Width + ball + 200 : image.Left + ball));
  }
}

void DisplayHiddenGameUniforms() {
  // Set whether or not a file turns out fit, so the refresh does not search the disk again at
  // every drawing.
  Game.GameUniformsLoaded = 1;
  for (int side = 1; side <= 2; ++side) Display.HiddenUniform[side] = HiddenPicture{};
  for (int side = 1; side <= 2; ++side) {
    // DisplayHiddenUniform takes its team from this number, so it is set before each call.
    League.CurrentTeamNumber = League.SlotTeamNumber[side];
    DisplayHiddenUniform(side);
  }
}

void DisplayHiddenUniform(int side) {
  if (!ValidSide(side)) return;
  HiddenPicture& slot = Display.HiddenUniform[side];
  slot.Visible = false;
  int entry = Game.SideColorScheme[side];
  // Scheme 3 falls back to the side's own number: the visitor's entry 1 or the home team's entry
  // 2.
  if (entry == 3) entry = side;
  const int team = League.CurrentTeamNumber;
  if (entry < 1 || entry > 2 || team < 1 || team > MaxTeamNumber) return;
  const std::string name = Trim(League.GamePlans[team].UniformImageFiles[entry]);
  const std::string path = InFolder(Folders.UniformFolder, name);
  if (HasLogoEnding(name, true) && SizeOf(path) >= 50 && name.size() >= 6 && PictureReadable(path)) {
    slot.Picture = path;
    slot.Visible = true;
  }
}

}  // namespace gv
