// The game window's resize, the placement of its large regions and the vertical field's
// scroll.
#include "gamewindow/GameFormLayout.h"

#include <algorithm>

#include "session/DisplayState.h"
#include "engine/GameState.h"
#include "gamewindow/GameFormLayoutSupport.h"
#include "session/GameFormModel.h"
#include "gamewindow/GameWindowLifecycle.h"
#include "session/GameWindowState.h"
#include "coaching/PlayCallingServices.h"
#include "league/ProgramSettings.h"
#include "mainwindow/MainLayout.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"
#include "stats/StarPlayerNotes.h"

namespace gv {

using namespace gameformlayout;

namespace {

// The vertical field picture's own shape (14789 by 4949).
constexpr double VerticalFieldShape = 2.9882804606991313;
// The scrimmage view's field picture: width / height.
constexpr double ScrimmageFieldShape = 0.3346406112651295;

// States in which the vertical field shows whole: the kicks, the coin toss, the game's start.
bool WholeFieldState() {
  const std::string state = Trim(Game.PlayboxState);
  for (const char* start : {"KICK", "PUNT", "GAME", "COIN"}) {
    if (state.rfind(start, 0) == 0) return true;
  }
  return state.empty();
}

void HideIfThere(const char* name, int index) {
  if (FormControl* c = GameForm.Find(name, index)) c->Visible = false;
}

}  // namespace

GameFormScales GameFormLayoutScales() {
  GameFormScales s;
  s.X = GameFormScaleX();
  s.Y = GameFormScaleY();
  return s;
}

void ResizeGameForm() {
  // 1. The card, the scales; a window too small keeps its last geometry.
  PlayerBox.CardPanelIndex = 0;
  const GameFormScales s = GameFormLayoutScales();
  WindowLook.LayoutScaleX = s.X;
  WindowLook.LayoutScaleY = s.Y;
  if (!WindowLaidOut()) return;
  const double sx = s.X, sy = s.Y;
  // 2. The inner scale equals the outer size: positions below are in those units.
  // 3. Sizes that depend only on the scales.
  Ctl("MouseOverBoxPicture").FontSize = 8 * sy;
  FormControl& ball = Ctl("Fball");
  ball.Width = Ctl("FieldPicture").Width / 120;
  ball.Height = ball.Width / 1.4;
  Display.BallShapeWidth = ball.Width;
  FormControl& scoreBall = Ctl("ScoreboardFB");
  scoreBall.Width = 261.17 * sx;
  scoreBall.Height = 172.64 * sy;
  for (int k = 1; k <= 2; ++k) {
    FormControl& inset = Ctl("InsetLineupGrid", k);
    inset.FontSize = 9 * sy;
    inset.Height = 2763 * sy;
    inset.Width = 1788 * 0.9 * sx;
  }
  for (int k = 3; k <= 4; ++k) {
    FormControl& tired = Ctl("InsetLineupGrid", k);
    tired.Width = 2300 * sy;
    tired.Height = 800 * sy;
    tired.FontSize = 9 * sy;
  }
  LayOutSpecialTeamsPanel(true);
  // 4. The top strip.
  FormControl& strip = Ctl("Picture1");
  strip.Height = StripHeight();
  strip.Width = W();
  // 5. The mouse-over card and the kicking-game labels.
  LayOutTopStripAndCard();
  LayOutSpecialTeamsPanel(false);
  // 6. The band.
  LayOutBand();
  // 7. The panels' inner layouts.
  LayOutOffensePanel();
  LayOutDefensePanel();
  LayOutComboPassFrame();
  LayOutMatchupPanel();
  LayOutInfoPanels();
  // 8. The manual-entry panel over the offence's.
  const FormControl offense = Ctl("OffenseFrame");
  FormControl& manual = Ctl("MEPicture");
  SetRect(manual, offense.Left, offense.Top, offense.Width, offense.Height);
  GameForm.BringToFront("MEPicture");
  manual.Visible = true;
  // 9. The regions and the rest of the panel set-up.
  SetupGameScreen();
  // 10. The offence's panel at its new size.
  if (Game.PlayboxState == "OFFENSE" && PlayCalling.DisplayOffensePlayCallingBox) {
    PlayCalling.DisplayOffensePlayCallingBox();
  }
  // 11. The play-by-play once the game is under way.
  if (Game.ResumedGame == "Y") Ctl("PbpPicture").Visible = true;
}

void PlaceGameScreenRegions() {
  if (!WindowLaidOut()) return;
  const double w = W(), h = H(), sy = SY();
  const double S = StripHeight(), B = BandHeight();
  FormControl& pbp = Ctl("PbpPicture");
  FormControl& tabs = Ctl("InfoTab");
  FormControl& picture = Ctl("FieldPicture");
  FormControl& image = Ctl("FieldImage");
  FormControl& offense = Ctl("OffenseFrame");
  pbp.Left = pbp.Top = -999;
  pbp.Visible = Game.InternetClientActive == "Y";
  tabs.Left = tabs.Top = -999;
  tabs.Visible = false;
  picture.Visible = false;
  Ctl("Picture1").Visible = true;

  // 1. The strip.
  FormControl& strip = Ctl("Picture1");
  strip.Left = 30;
  strip.Top = -10;
  strip.Width = w - 60;
  // 2. Play-by-play and tabs: just under half the play-calling panel's width each.
  pbp.Width = static_cast<double>(Int(0.495 * offense.Width));
  SetRect(Ctl("PbpShape"), 0, 0, pbp.Width - 2, pbp.Height - 2);
  tabs.Width = pbp.Width;
  Display.InfoTabMaxTabWidth = tabs.Width / std::max<size_t>(1, tabs.Items.size()) * 0.99;

  // 3. By the field view.
  const int view = ProgramSettings.FieldOrientation;
  if (view == 1) {
    picture.Width = offense.Width;
    image.Width = 0.5 * w;
    image.Height = WholeFieldState() ? h - 1.08 * S : VerticalFieldShape * image.Width;
    picture.Height = image.Height;
    picture.Left = 0;
    picture.Top = S + h / 190;
    offense.Top = h - B - 20;
    pbp.Top = picture.Top;
    tabs.Top = pbp.Top;
  } else {
    picture.Width = view == 2 ? 0.945 * w : 0.8 * w;
    picture.Height = view == 2 ? picture.Width / ScrimmageFieldShape : h - B - S - 0.00614035 * h * sy;
    picture.Left = (w - picture.Width) / 2;
    picture.Top = S + (h - S - B - picture.Height) / 2;
    SetRect(image, (w - picture.Width) / 2, picture.Top, picture.Width, picture.Height);
    offense.Top = h - B;
    offense.Left = (w - offense.Width) / 2;
    pbp.Left = 0.0024179 * w;
    pbp.Top = offense.Top;
    tabs.Left = w - tabs.Width - 0.0024179 * w;
    tabs.Top = offense.Top;
    HideIfThere("EndZoneLabel", 1);
    HideIfThere("EndZoneLabel", 2);
    HideIfThere("FirstDownLine", 0);
    HideIfThere("VerticalFirstDownLine", 0);
  }

  // 4. Sideways.
  const int side = ProgramSettings.GameScreenOrientation;
  if (view != 1) {
    if (side == 1) {
      tabs.Left = 2;
      pbp.Left = w - pbp.Width - 2;
    }
  } else if (side == 0) {
    image.Left = 0.002 * w;
    offense.Left = w - offense.Width;
    pbp.Left = offense.Left;
    tabs.Left = w - tabs.Width;
  } else if (side == 1) {
    image.Left = w - image.Width - 0.002 * w;
    offense.Left = 0;
    pbp.Left = 0;
    tabs.Left = offense.Width - tabs.Width;
  }

  // 5. The vertical field is drawn, which sizes and scrolls its picture.
  if (view == 1) {
    DisplayHooks.DrawVerticalField();
    image.Top = Display.ScratchTop;
    picture.Top = image.Top;
  }
  // 6. The origin of the field drawing.
  GameWindow.FieldImageLeft = image.Left;
  GameWindow.FieldImageTop = image.Top;
}

void SetVerticalFieldImageLocation() {
  const double h = H();
  const double S = StripHeight();
  FormControl& image = Ctl("FieldImage");
  const double pbpTop = Ctl("PbpPicture").Top;
  // 1. Fitted, or the picture's own shape.
  const bool fitted = ProgramSettings.VerticalFieldStyle == 1 || WholeFieldState();
  image.Height = fitted ? h - 1.08 * S : image.Width * VerticalFieldShape;
  // 2. The line of scrimmage 25.5/120 of the picture below the play-by-play's top.
  double top = pbpTop - image.Height * (Game.YardsToGoal - 15.5) / 120;
  // 3. The bottom never above 99.8 % of the window; 4. the top never below the play-by-play's.
  if (0.998 * h > top + image.Height) top = 0.998 * h - image.Height;
  if (top > pbpTop) top = pbpTop;
  // 5. Whole-field states start at the play-by-play's top.
  if (WholeFieldState()) top = pbpTop;
  // 6.
  Display.ScratchTop = static_cast<double>(RoundEven(top));
  image.Top = Display.ScratchTop;
  Ctl("FieldPicture").Top = Display.ScratchTop;
}

}  // namespace gv
