// Building the game window's controls at load: the design's controls and regions, the
// control arrays made from their first element, the analysis lists, the grids and the field
// markers.
#include <iterator>
#include <map>
#include <set>
#include <string>

#include "display/InfoTabs.h"
#include "display/PlayerMarkers.h"
#include "engine/GameState.h"
#include "gamewindow/GameFormDesign.h"
#include "gamewindow/GameFormLayout.h"
#include "session/GameFormModel.h"
#include "gamewindow/GameMenus.h"
#include "gamewindow/GameWindowLifecycle.h"
#include "session/GameWindowState.h"
#include "league/Formations.h"
#include "league/ProgramSettings.h"

namespace gv {

namespace {

// ---- The design: fixed regions of the window, in twips ----
// The scoreboard strip across the top; the field below it on the left; the play-by-play box
// and the information tabs under the field; the play-calling frames (offence, defence,
// kicking game and the covers that take their place) on the right.
constexpr double StripHeight = 840;
// These are positions in the unscaled design, so the field spans 840 to 6440 twips from the top
// and 0 to 11000 across. The lower boxes and the right-hand frames are derived from these numbers,
// and changing one moves the rest with it.
constexpr double FieldLeft = 0, FieldTop = StripHeight, FieldWidth = 11000, FieldHeight = 5600;
// 840 + 5600 + 40 gives 6480: a gap of 40 twips is left under the field, and the lower boxes take
// the rest of the design height.
constexpr double LowerTop = FieldTop + FieldHeight + 40;
constexpr double LowerHeight = GameFormDesignHeight - LowerTop;
constexpr double PbpWidth = 7400;
// The tabs start at 7440 and end flush with the field's right edge, which leaves them 11000 - 7440
// = 3560 twips wide.
constexpr double InfoLeft = PbpWidth + 40, InfoWidth = FieldWidth - InfoLeft;
// The frames begin at 11040, 40 twips right of the field, and level with its top.
constexpr double FrameLeft = FieldWidth + 40, FrameTop = StripHeight;
constexpr double FrameWidth = GameFormDesignWidth - FrameLeft - 60;
constexpr double FrameHeight = GameFormDesignHeight - FrameTop;

// Controls inside each frame or picture (their Left and Top are inside it).
const std::map<std::string, std::string>& Parents() {
  // The map is built once, on the first call, and kept for the life of the program. It is keyed by
  // name alone, so the elements of an array share one entry; the overload of GameFormParent that
  // takes an index deals with single elements placed elsewhere.
  static const std::map<std::string, std::string> parents = [] {
    std::map<std::string, std::string> m;
    // Writes one entry per name. A name listed under two parents would silently keep the later
    // one, so each control belongs in one list only.
    auto in = [&m](const char* parent, std::initializer_list<const char*> names) {
      for (const char* n : names) m[n] = parent;
    };
    in("Picture1", {"ScoreboardLabel", "ScoreboardFB", "TeamImage", "MessageShape", "WeatherImage", "WindLabel", "TickerLabel", "PlayClockLabel"});
    in("FieldPicture", {"FieldImage", "FieldGoalRangeShape", "Ostat", "Dstat", "OLab", "DLab", "OShape", "DShape",
                        "SkillImage", "Fball", "OldFB", "DownMarker", "FirstDownLine", "AccentShape", "ExtraLabel",
                        "GoalPostLeft", "GoalPostRight", "MouseOverBoxPicture", "MidFieldImage",
                        "VerticalFirstDownLine"});
    in("PbpPicture", {"PbpDefenseLabel", "PbpLabel"});
    in("InfoTab", {"LiveGameStatsPicture", "LiveGameStatsLabel", "LiveManCoverageLabel", "MiscLabel",
                   "TeamRatingLabel", "ScoutGrid", "PlayerStatLabel", "PlayerRatingLabel", "RecentPBPCommand",
                   "PreviousCommand", "AnalysisPicture", "LineupGrid", "OutGrid"});
    // Parents nest, and the map gives just the nearest one: Grid leads to AnalysisPicture, which
    // leads to InfoTab, which has no entry and so stands on the window itself. A position in the
    // window needs the offsets of the whole chain added up.
    in("AnalysisPicture", {"Grid", "ImpactGrid", "ImpactLabel", "TeamAnalysisLabel", "TeamAnalysisPlayerImage"});
    in("OffenseFrame", {"OffenseLabel", "OffensePlatoonList", "SpecialFormationsList", "OffLabelPicture",
                        "OffOption", "PlayerLabel", "ComboPassPlayerLabel", "OffPlayCallTeamLabel",
                        "OffenseDownAndDistanceLabel", "FgCommand", "PuntCommand", "OffenseComputerCommand",
                        "NoPlayCommand", "OffenseLineupCommand", "RbWideCheck", "TeWideCheck", "ExtraPassBlockerLabel",
                        "ComboPassFrame", "ComboS", "ComboM", "ComboL", "ComboB",
                        "PlayListBox", "PlayAnalysisLabel", "ClockRunningFrame",
                        "ClockRunningLabel", "ClockRunningTimeoutCommand", "OffenseTimeoutCommand", "HurryCheck",
                        "SlowCheck", "OffenseSpecialsPicture"});
    in("OffLabelPicture", {"OffLabel", "PlayCallList"});
    in("PlayListBox", {"PlayHEADER", "PlayListHeader", "PlayList", "PlayListBottomLabel", "PlayHelpLabel",
                       "ExpandedLabel", "XPlayBoxCommand", "PlayCallOpImage", "NoAnalysisPicture", "AnalysisVsFrame"});
    in("NoAnalysisPicture", {"NoAnalysisLabel"});
    in("AnalysisVsFrame", {"AnalysisVsList", "AnalysisKeyDoubleCheck"});
    in("DefenseFrame", {"DefenseLabel", "DefensePlatoonList", "KeyList", "DoubledList", "BlitzList", "CoverageList",
                        "RunSupportCheck", "ManCoverageMatchUpPreferencesLabel", "MatchUpLabel", "CoverPrefList",
                        "CustomDepthList", "SwapLabel", "CoverDeepLabel"});
    in("SpecialTeamsFrame", {"SpecialTeamPlayCallLabel", "SpecialCommand", "SpecialTeamsLabel"});
    in("MEPicture", {"MELabel", "MECombo", "MEList", "MECheck", "MECommand", "METext"});
    return m;
  }();
  return parents;
}

// The fixed menu names, matched exactly, odd spellings included. GameFormIsMenu asks this set
// first and then the menu model, so a menu created by name through Menu() below should be found in
// one of the two.
const std::set<std::string>& MenuNames() {
  static const std::set<std::string> menus = {
      "GameMenuOptions",    "GameMenuOptionsSUB",     "MainMenuVisitor",       "MainMenuVisitorSUB",
      "MainMenuHome",       "MainMenuHomeSUB",        "InternetGameMenu",      "GameMenuInternetSUB",
      "GameScreenMenu",     "GameScreenMenuSUB",      "ZoomMenuTop",           "ZoomMenu",
      "VistorColorSchemeMENU", "VistorColorSchemeSubMENU", "HomeColorSchemeMENU", "HomeColorSchemeSubMENU",
      "PlayerIconTextMENU", "PlayerIconTextSUBMENU"};
  return menus;
}

// Creates the control if the model lacks it, otherwise overwrites it. The caption is written even
// when none is passed, so a caption set earlier is lost; callers that set one separately do so
// after Put. Font, colours and list items are left alone, which is why the returned reference is
// used to set those.
FormControl& Put(const std::string& name, int index, double left, double top, double width, double height,
                 bool visible = true, const std::string& caption = "") {
  FormControl& c = GameForm.At(name, index);
  c.Left = left;
  c.Top = top;
  c.Width = width;
  c.Height = height;
  c.Visible = visible;
  c.Caption = caption;
  return c;
}

// A new element of an array, made like its first element (place, size, font, colours) and
// hidden, as a newly made element is until it is shown.
FormControl& Make(const std::string& name, int index, int from) {
  // Copied by value so that hiding it and emptying its list below changes the new element and not
  // the one it is modelled on. Caption, tooltip, font and colours do carry over, so callers that
  // want a blank or different caption set it after Make returns.
  FormControl copy = GameForm.At(name, from);
  copy.Visible = false;
  // List entries, selection and stacking order belong to one element, not to the array's look, so
  // a copy starts with no items, nothing selected and the neutral order.
  copy.Items.clear();
  copy.ListIndex = -1;
  copy.ZOrder = 0;
  FormControl& c = GameForm.At(name, index);
  // The whole element is replaced, so calling Make for an index that already exists discards
  // whatever was set on it.
  c = copy;
  return c;
}

// Menus get no rectangle, only a caption and visibility. Calling it again for the same name and
// index just renames the entry and shows it.
void Menu(const std::string& name, int index, const std::string& caption) {
  FormControl& c = GameForm.At(name, index);
  c.Caption = caption;
  c.Visible = true;
}

// ---- The window's design: the controls that exist before load makes the arrays ----
void BuildDesign() {
  // The scoreboard is a dark board: its statistics lines are white on it, and the upright
  // field scrolling up under the strip does not show through.
  Put("Picture1", 0, 0, 0, GameFormDesignWidth, StripHeight).BackColor = 0x000000;
  // Arrays are represented here by their first element only. MakeControlArrays copies its size,
  // font and colours, so a change to this element reaches the whole array, and its index must stay
  // the one that Make is given as source.
  Put("ScoreboardLabel", 0, 60, 60, 1500, 300);
  Put("ScoreboardFB", 0, 60, 420, 240, 180, false);
  Put("WeatherImage", 0, 9600, 60, 600, 600);
  Put("WindLabel", 0, 10260, 300, 1200, 300);
  Put("TickerLabel", 1, 12000, 60, 4600, 240);
  Put("TickerLabel", 2, 12000, 300, 4600, 240);
  Put("TickerLabel", 3, 12000, 540, 4600, 240);
  Put("PlayClockLabel", 0, 7800, 60, 900, 600);
  // The scoreboard logos at the strip's two ends (shown once a usable logo loads).
  Put("TeamImage", 1, 60, 20, StripHeight - 40, StripHeight - 40, false);
  // The left edge is 840 + 20 = 860 twips from the right end and the logo is 800 wide, which
  // leaves the same 60 twip margin as the first logo has on the left.
  Put("TeamImage", 2, GameFormDesignWidth - StripHeight - 20, 20, StripHeight - 40, StripHeight - 40, false);

  Put("FieldPicture", 0, FieldLeft, FieldTop, FieldWidth, FieldHeight);
  Put("FieldImage", 0, 0, 0, FieldWidth, FieldHeight);
  Put("FieldGoalRangeShape", 0, 0, 0, 600, FieldHeight);
  Put("Ostat", 1, 60, 60, 2400, 240);
  Put("Dstat", 1, 60, FieldHeight - 300, 2400, 240);
  for (const char* n : {"OLab", "DLab"}) Put(n, 0, -999, 0, 300, 300, false);
  // Parked outside the field: at -999 with a width of 300 the right edge is at -699. Element 0 is
  // only the pattern for the markers; MakeControlArrays hides it once the copies exist.
  for (const char* n : {"OShape", "DShape"}) Put(n, 0, -999, 0, 300, 300);
  Put("SkillImage", 1, 60, 360, 900, 1100, false);
  Put("Fball", 0, 5400, 2700, 180, 120);
  Put("OldFB", 0, 5400, 2700, 120, 180);
  // Element 0 is the upright marker at the field's top edge, element 1 the same shape turned on
  // its side at the left edge. ShowBallByFieldView decides what is shown of them.
  Put("DownMarker", 0, 5400, 0, 120, 300);
  Put("DownMarker", 1, 0, 2700, 300, 120);
  Put("FirstDownLine", 0, 5600, 0, 30, FieldHeight);
  Put("AccentShape", 0, 0, 0, 120, 120);
  Put("ExtraLabel", 0, 0, 0, 1200, 240);
  Put("GoalPostLeft", 0, 500, 2400, 120, 600);
  Put("GoalPostRight", 0, 10380, 2400, 120, 600);
  Put("MouseOverBoxPicture", 0, 2000, 600, 4000, 2600, false);

  Put("PbpPicture", 0, 0, LowerTop, PbpWidth, LowerHeight);
  Put("PbpDefenseLabel", 0, 15, 15, PbpWidth - 60, 285);
  Put("PbpLabel", 0, 15, 300, PbpWidth - 60, 255);

  Put("InfoTab", 0, InfoLeft, LowerTop, InfoWidth, LowerHeight);
  // The tab captions are the tab control's items, in array order, so a tab's number is its
  // position in InfoTabCaptions.
  GameForm.At("InfoTab").Items.assign(std::begin(InfoTabCaptions), std::end(InfoTabCaptions));
  Put("LiveGameStatsPicture", 0, 60, 360, InfoWidth - 120, 2000);
  Put("LiveGameStatsPicture", 1, 60, 2400, InfoWidth - 120, 2000);
  Put("LiveGameStatsLabel", 0, 120, 420, 1600, 220);
  Put("LiveManCoverageLabel", 0, 120, 420, 1600, 220);
  Put("MiscLabel", 0, 120, 420, 1600, 220);
  for (int i = 1; i <= 4; ++i) {
    // Two columns of two, with integer division choosing the row. Label 4 has (4 - 1) % 2 = 1 and
    // (4 - 1) / 2 = 1, so it stands at left 120 + 1700 = 1820 and top 420 + 260 = 680.
    Put("TeamRatingLabel", i, 120 + (i - 1) % 2 * 1700, 420 + (i - 1) / 2 * 260, 1600, 240);
  }
  Put("ScoutGrid", 0, 60, 360, InfoWidth - 120, 4000);
  Put("PlayerStatLabel", 1, 120, 420, 2200, 220);
  Put("PlayerRatingLabel", 1, 2400, 420, 900, 220);
  // Element 10 stands apart from the rating rows 1 to 5 and has its own narrow place beside them;
  // MakeControlArrays turns it into the X label.
  Put("PlayerRatingLabel", 10, 3300, 420, 300, 220);
  Put("RecentPBPCommand", 0, 60, 60, 1000, 280, true, "Plays");
  Put("PlayCallList", 1, 120, 420, 3200, 1200, false);
  Put("PreviousCommand", 0, 2400, 60, 500, 280, true, "<");
  // The play analysis panel: the two teams, the featured players' notes with their photos
  // above them (placed again for each play), the analysis grid and the defence's impact.
  Put("AnalysisPicture", 0, 60, 360, InfoWidth - 120, LowerHeight - 420);
  for (int i = 1; i <= 4; ++i)
    Put("TeamAnalysisLabel", i, 60 + (i - 1) % 2 * 1700, 60 + (i - 1) / 2 * 1240, 1600, 240);
  // The photos fill the space between the two label rows: the first row ends at 300, a photo runs
  // from 470 to 1270, and the second row starts at 1300.
  Put("TeamAnalysisPlayerImage", 1, 1000, 470, 600, 800, false);
  Put("TeamAnalysisPlayerImage", 2, 2700, 470, 600, 800, false);
  Put("Grid", 0, 60, 1620, 1880, 2800, false);
  Put("ImpactLabel", 0, 2000, 1620, 1400, 240, false, "Def Impact");
  Put("ImpactGrid", 0, 2000, 1880, 1400, 1500, false);
  // The "Line" tab's grids side by side, their rating labels below them; the "Out" lists.
  for (int k = 1; k <= 2; ++k) {
    // With the tabs 3560 wide, the second grid starts at 3560 - 160 - 1600 = 1800, while the first
    // ends at 120 + 1600 = 1720, so 80 twips separate them.
    Put("LineupGrid", k, k == 1 ? 120 : InfoWidth - 160 - 1600, 60, 1600, 3900, false);
    Put("OutGrid", k, 60 + (k - 1) * 1740, 360, 1700, 4400, false);
    Put("InsetLineupGrid", k, 0, FieldTop, 2400, 3240, false);
  }

  for (const char* n : {"OffenseFrame", "DefenseFrame", "SpecialTeamsFrame", "HidePicture", "SpectatorPicture",
                        "MEPicture"}) {
    // The six panels occupy the same rectangle, so showing two at once would stack one over the
    // other. All are made hidden and only the offence's is then switched on.
    Put(n, 0, FrameLeft, FrameTop, FrameWidth, FrameHeight, false);
  }
  GameForm.At("OffenseFrame").Visible = true;
  // The spectator panel's button: it stands inside the panel, which stays hidden until a
  // game between two computer coaches is watched.
  Put("SpectatorPauseCommand", 0, 0, 0, 1700, 700, true, "Pause");

  // The offensive panel.
  Put("OffenseLabel", 0, 60, 60, FrameWidth - 120, 300);
  Put("OffensePlatoonList", 0, 60, 420, 1900, 2400);
  Put("SpecialFormationsList", 0, 60, 2880, 1900, 1200);
  Put("OffLabelPicture", 0, 2040, 420, FrameWidth - 2100, 3700);
  // Sixty-five labels, five to a row in thirteen rows. Label 64 is in column 64 % 5 = 4 and row 64
  // / 5 = 12, at left 2830 and top 3330; its bottom at 3585 still fits the picture's height of
  // 3700. CaptureOffLabelDesign runs over the same 0 to 64.
  for (int i = 0; i <= 64; ++i) {
    FormControl& l = Put("OffLabel", i, 30 + i % 5 * 700, 30 + i / 5 * 275, 680, 255);
    // Set on each label because Put does not touch the font; the size is part of what
    // CaptureOffLabelDesign records.
    l.FontSize = 7;
  }
  // The option labels, each captioned with the option it switches.
  static const char* const options[] = {"SG",     "Play Act", "PL",      "Run Ctr",  "Must Pass", "OB",
                                        "IN",     "Motion",   "Safe",    "Tight",    "Hard Ct",   "Stg L/R",
                                        "Audible", "No Huddle", "Rollout", "Route +"};
  for (int i = 1; i <= 16; ++i)
    Put("OffOption", i, 60 + (i - 1) % 4 * 1400, 4200 + (i - 1) / 4 * 280, 1360, 260, false, options[i - 1]);
  Put("PlayerLabel", 1, 60, 5400, 2600, 240);
  Put("ComboPassPlayerLabel", 1, 2800, 5400, 1300, 240);
  // Each column is 340 wide and the step is 360, so the four letters stand at 4140, 4500, 4860 and
  // 5220 with 20 twips between them.
  double comboLeft = 4140;
  for (const char* n : {"ComboS", "ComboM", "ComboL", "ComboB"}) {
    Put(n, 1, comboLeft, 5400, 340, 240);
    comboLeft += 360;
  }
  Put("PlayListBox", 0, 60, 7200, FrameWidth - 120, 2300, false);
  // The play box's own controls (placed by the box each time it opens).
  Put("PlayHEADER", 0, 60, 60, FrameWidth - 240, 300);
  Put("PlayListHeader", 0, 60, 380, FrameWidth - 240, 240);
  Put("PlayList", 0, 60, 640, FrameWidth - 240, 1200);
  Put("PlayListBottomLabel", 0, 60, 2000, FrameWidth - 240, 240);
  Put("PlayHelpLabel", 0, 60, 1760, FrameWidth - 240, 240, false);
  Put("ExpandedLabel", 0, FrameWidth - 700, 60, 240, 240, true, "?");
  Put("XPlayBoxCommand", 0, FrameWidth - 440, 60, 300, 300, true, "X");
  Put("PlayCallOpImage", 0, 60, 60, 700, 770, false);
  Put("NoAnalysisPicture", 0, 2000, 640, 1500, 1100, false);
  Put("NoAnalysisLabel", 0, 60, 60, 600, 240);
  Put("AnalysisVsFrame", 0, 60, 1200, FrameWidth - 240, 700, false, "Vs:");
  Put("AnalysisVsList", 0, 60, 200, 1400, 280);
  Put("AnalysisKeyDoubleCheck", 0, 4400, 200, 800, 260, true, "Key");
  // The heading, down and distance, and the panel's buttons and toggles.
  Put("OffPlayCallTeamLabel", 0, 60, 60, FrameWidth / 2 - 60, 300);
  // The two headings share one row: the left one ends at the middle of the frame, and this one
  // begins 20 twips past it and ends 60 twips short of the right edge.
  Put("OffenseDownAndDistanceLabel", 0, FrameWidth / 2 + 20, 60, FrameWidth / 2 - 80, 300);
  {
    // Five buttons 1000 wide at steps of 1060: 60, 1120, 2180, 3240 and 4300.
    double left = 60;
    for (const char* n : {"FgCommand", "PuntCommand", "OffenseComputerCommand", "NoPlayCommand", "OffenseLineupCommand"}) {
      Put(n, 0, left, 9000, 1000, 400);
      left += 1060;
    }
    // The captions come after the loop because Put, called without one, empties the caption.
    GameForm.At("FgCommand").Caption = "FG(99%)";
    GameForm.At("PuntCommand").Caption = "PT";
    GameForm.At("OffenseComputerCommand").Caption = "CPU";
    GameForm.At("NoPlayCommand").Caption = "No Play";
    GameForm.At("OffenseLineupCommand").Caption = "L";
    // The defence's panel has the same two buttons, and its match-up box its own label.
    GameForm.At("DefenseComputerCommand").Caption = "CPU";
    // The defence's two buttons and the match label get no rectangle in this function, only their
    // texts; At creates them in the model at this point.
    GameForm.At("DefenseLineupCommand").Caption = "L";
    FormControl& match = GameForm.At("MatchCommandLabel");
    match.Caption = "Man Match";
    match.ToolTip = "Edit man-to man coverage match-ups.";
  }
  for (int i = 1; i <= 3; ++i) {
    // The three elements of each check share one rectangle and stay hidden. They have to be moved
    // apart before being shown, or they would cover one another.
    Put("RbWideCheck", i, 2700, 5400, 300, 240, false, "W");
    Put("TeWideCheck", i, 2700, 5400, 300, 240, false, "W");
  }
  for (int i = 1; i <= 5; ++i) Put("ExtraPassBlockerLabel", i, 3060, 5400, 400, 240, false, "BK");
  Put("ComboPassFrame", 0, 2040, 420, 3000, 2000, false);
  Put("PlayAnalysisLabel", 0, 60, 6900, 2000, 260);
  // Elements 1 and 2 are the lists that FillAnalysisLists fills; element 0 is the play box's own
  // list and is not filled there.
  Put("AnalysisVsList", 1, 2200, 6900, 1400, 280);
  Put("AnalysisVsList", 2, 3700, 6900, 1400, 280);
  Put("ClockRunningFrame", 0, 60, 9600, FrameWidth - 120, 800);
  Put("ClockRunningLabel", 0, 120, 9840, 2200, 300, false);
  Put("ClockRunningTimeoutCommand", 0, 2400, 9840, 1000, 300, false, "Timeout");
  Put("OffenseTimeoutCommand", 0, 3500, 9840, 1000, 300);
  Put("HurryCheck", 0, 4600, 9720, 900, 240, true, "Hurry");
  Put("SlowCheck", 0, 4600, 10000, 900, 240, true, "Slow");
  Put("OffenseSpecialsPicture", 0, 60, 4200, FrameWidth - 120, 1100, false);

  // The defensive panel.
  Put("DefenseLabel", 0, 60, 60, FrameWidth - 120, 300);
  Put("DefensePlatoonList", 0, 60, 420, 1900, 2400);
  Put("CoverageList", 0, 2040, 420, 1700, 1200);
  Put("BlitzList", 0, 3800, 420, FrameWidth - 3860, 2400);
  Put("KeyList", 0, 60, 2900, 2700, 1500);
  Put("DoubledList", 0, 2840, 2900, FrameWidth - 2900, 1500);
  Put("RunSupportCheck", 0, 2040, 1700, 1700, 260);
  Put("ManCoverageMatchUpPreferencesLabel", 0, 60, 4500, FrameWidth - 120, 260);
  Put("MatchUpLabel", 1, 60, 4840, 1700, 260);
  Put("CoverPrefList", 1, 1820, 4840, 1500, 280);
  Put("CustomDepthList", 1, 3380, 4840, 1000, 280);
  for (int i = 0; i <= 2; ++i) Put("SwapLabel", i, 60 + i * 700, 6600, 640, 260);
  // Only element 0 starts visible and captioned. MakeControlArrays numbers and shows 1 to 3.
  for (int i = 0; i <= 3; ++i) Put("CoverDeepLabel", i, 2400 + i * 420, 6600, 380, 260, i == 0, i == 0 ? "0" : "");

  // The kicking-game panel: the title over a column of buttons, the return team beside them.
  Put("SpecialTeamPlayCallLabel", 0, 120, 120, FrameWidth - 240, 400);
  // This top is worked out again in MakeControlArrays from the title: 120 + 1.5 * 400 = 720, the
  // same value. To move the column of buttons, change the title or that formula, not this number.
  Put("SpecialCommand", 1, 240, 720, 2400, 500);
  Put("SpecialTeamsLabel", 0, 2840, 1270, FrameWidth - 2960, 240);

  // The manual-entry panel's first row of each control.
  for (const char* n : {"MELabel", "MECombo", "MEList", "MECheck", "MECommand", "METext"}) Put(n, 0, 60, 60, 1800, 280);

  // Menus.
  Menu("GameMenuOptions", 0, "Options");
  Menu("MainMenuVisitor", 0, "Visitors");
  Menu("MainMenuHome", 0, "Home");
  Menu("InternetGameMenu", 0, "Internet");
  Menu("GameScreenMenu", 0, "Display");
  Menu("ZoomMenuTop", 0, "Zoom");
  Menu("VistorColorSchemeMENU", 0, "Visitor Colors");
  Menu("HomeColorSchemeMENU", 0, "Home Colors");
  Menu("PlayerIconTextMENU", 0, "Player Icon Text");
  Menu("VistorColorSchemeSubMENU", 1, "Road Colors");
  Menu("HomeColorSchemeSubMENU", 1, "Road Colors");
  Menu("PlayerIconTextSUBMENU", 0, "Position");
  Menu("GameScreenMenuSUB", 0, "Horizontal Display");
  Menu("GameMenuInternetSUB", 1, "Chat");
  Menu("GameMenuOptionsSUB", 1, "Game Setup");
  Menu("MainMenuVisitorSUB", 1, "Lineups");
  Menu("MainMenuHomeSUB", 1, "Lineups");
  Menu("ZoomMenu", 0, "");
  LoadGameMenuModel();
}

// ---- Step 1: the control arrays ----
void MakeControlArrays() {
  for (const char* n : {"MELabel", "MECombo", "MEList", "MECheck", "MECommand", "METext"}) {
    // Forty copies of element 0 make 41 of each control, all hidden and all at element 0's place
    // until something positions them.
    for (int i = 1; i <= 40; ++i) Make(n, i, 0);
  }
  Menu("VistorColorSchemeSubMENU", 2, "Home Colors");
  Menu("VistorColorSchemeSubMENU", 3, "Alternate Colors");
  Menu("HomeColorSchemeSubMENU", 2, "Home Colors");
  Menu("HomeColorSchemeSubMENU", 3, "Alternate Colors");
  const char* iconTexts[] = {"Ratings", "Uniform Number", "Initials"};
  for (int i = 1; i <= 3; ++i) Menu("PlayerIconTextSUBMENU", i, iconTexts[i - 1]);
  for (int i = 1; i <= 100; ++i) Make("AccentShape", i, 0);
  // Make hides the copies but leaves its source as it was, so a visible pattern element has to be
  // hidden by hand.
  GameForm.At("AccentShape", 0).Visible = false;
  for (int i = 1; i <= 30; ++i) Make("ExtraLabel", i, 0);
  GameForm.At("ExtraLabel", 0).Visible = false;
  GameForm.At("ExtraLabel", 0).Caption.clear();
  for (int i = 2; i <= 8; ++i) Make("PlayCallList", i, 1);
  Menu("GameScreenMenuSUB", 1, "Vertical Display");
  Menu("GameScreenMenuSUB", 2, "Scrimmage Display");
  for (int i = 1; i <= 60; ++i) Make("LiveGameStatsLabel", i, 0);
  for (int i = 1; i <= 10; ++i) Make("LiveManCoverageLabel", i, 0);
  for (int i = 1; i <= 9; ++i) Make("MiscLabel", i, 0);
  for (int i = 2; i <= 6; ++i) {
    Make("Ostat", i, 1);
    Make("SkillImage", i, 1);
  }
  for (int i = 2; i <= 11; ++i) Make("Dstat", i, 1);
  // Elements 0 and 12 lie outside the 1 to 11 that HideFieldStatLabelsAndMarkers resets. They are
  // hidden because Make hides them, and they keep element 1's design position.
  Make("Dstat", 0, 1);
  Make("Dstat", 12, 1);
  for (int i = 2; i <= 5; ++i) Make("PlayerStatLabel", i, 1);
  for (int i = 2; i <= 5; ++i) {
    FormControl& r = Make("PlayerRatingLabel", i, 1);
    // The inner assignment runs first, so the statistic label drops 240 twips below the one before
    // and the rating label takes the same top. Row 2 lands at 660 and row 5 at 1380. The loop must
    // go upwards, since each row reads the previous one.
    r.Top = GameForm.At("PlayerStatLabel", i).Top = GameForm.At("PlayerStatLabel", i - 1).Top + 240;
  }
  for (int i : {1, 2, 3, 4, 5, 10}) GameForm.At("PlayerRatingLabel", i).BackColor = -1;  // transparent, no border
  FormControl& x = GameForm.At("PlayerRatingLabel", 10);
  x.Caption = " X ";
  x.Visible = false;
  // The markers and their shapes, made from the last down to the first, each in front.
  for (int i = 13; i >= 1; --i) {
    // The order of the names decides the stacking: each label is raised after its own shape and so
    // lies over it, and for equal numbers the defence lies over the offence. As the index counts
    // down, marker 1 ends in front of marker 13.
    for (const char* n : {"OShape", "OLab", "DShape", "DLab"}) {
      Make(n, i, 0);
      GameForm.BringToFront(n, i);
    }
  }
  GameForm.At("OShape", 0).Visible = false;
  GameForm.At("DShape", 0).Visible = false;
  const char* internet[] = {"Internet Setup", "League Address Book", "Verify Team Data",
                            "Verify Opponent Gridvane Game File Date", "Disconnect"};
  // The captions start at menu item 2, hence the offset: item 2 reads entry 0 and item 6 reads
  // entry 4. The loop's limits and the length of the array must change together, here and in the
  // two menus below.
  for (int i = 2; i <= 6; ++i) Menu("GameMenuInternetSUB", i, internet[i - 2]);
  const char* options[] = {"Pause Clock", "Reset Display", "Rules", "Edit Narrator Translations", "Manual Entry",
                           "Delete Last Play"};
  for (int i = 2; i <= 7; ++i) Menu("GameMenuOptionsSUB", i, options[i - 2]);
  const char* team[] = {"Roster", "Game Plan", "Player Usage", "Scout Opponent"};
  for (int i = 2; i <= 5; ++i) Menu("MainMenuVisitorSUB", i, team[i - 2]);
  // Home captions are copied from the visitor's, so this has to follow the loop above; item 1 was
  // set in BuildDesign.
  for (int i = 1; i <= 5; ++i) Menu("MainMenuHomeSUB", i, GameForm.At("MainMenuVisitorSUB", i).Caption);
  const char* recent[] = {"Last Play", "Box"};
  for (int i = 1; i <= 2; ++i) {
    FormControl& c = Make("RecentPBPCommand", i, 0);
    // Each button is placed from the right edge of the one before: 60 + 1000 + 60 = 1120, then
    // 2180. The copied "Plays" caption is replaced just below.
    c.Left = GameForm.At("RecentPBPCommand", i - 1).Left + GameForm.At("RecentPBPCommand", i - 1).Width + 60;
    c.Caption = recent[i - 1];
    c.Visible = true;
  }
  const char* swaps[] = {"DE's", "OLB's", "CB's"};
  const char* swapTips[] = {" Swap Defensive Ends ", " Swap Outside Linebackers ", " Swap Cornerbacks "};
  for (int i = 0; i <= 2; ++i) {
    FormControl& c = GameForm.At("SwapLabel", i);
    c.Caption = swaps[i];
    c.ToolTip = swapTips[i];
    c.Visible = true;
  }
  for (int i = 1; i <= 3; ++i) {
    FormControl& c = GameForm.At("CoverDeepLabel", i);
    c.Caption = std::to_string(i);
    c.Visible = true;
  }
  for (int i = 1; i <= 18; ++i) Menu("ZoomMenu", i, "");
  for (int i = 1; i <= 40; ++i) Make("ScoreboardLabel", i, 0);
  GameForm.At("ScoreboardLabel", 0).Caption.clear();
  Make("PreviousCommand", 1, 0).Visible = false;

  // The offensive panel's player rows: each under the previous, 20 twips apart.
  GameForm.At("PlayerLabel", 1).Caption.clear();
  for (int i = 2; i <= 6; ++i) {
    // A value copy of the row above, taken before the new element is made. Rows step by 240 + 20 =
    // 260 twips, so row 2 starts at 5660 and row 6 at 6700.
    const FormControl prev = GameForm.At("PlayerLabel", i - 1);
    FormControl& c = Make("PlayerLabel", i, 1);
    c.Left = GameForm.At("PlayerLabel", 1).Left;
    c.Top = prev.Top + prev.Height + 20;
    c.Visible = true;
  }
  for (const char* n : {"ComboPassPlayerLabel", "ComboS", "ComboM", "ComboL", "ComboB"}) {
    for (int i = 2; i <= 5; ++i) {
      const FormControl prev = GameForm.At(n, i - 1);
      FormControl& c = Make(n, i, 1);
      // The step here is 1.3 heights, 312 twips for a height of 240, which puts the rows at 5400,
      // 5712, 6024, 6336 and 6648. The five controls have the same height, so they stay level with
      // each other.
      c.Top = prev.Top + 1.3 * prev.Height;
      c.Visible = true;
    }
  }
  // The coverage match-up rows: label, cover preference and custom depth, each row 1.1 label
  // heights below the previous; labels 11 to 15 stand beside rows 1 to 5.
  const double rowStep = 1.1 * GameForm.At("MatchUpLabel", 1).Height;
  // All three arrays use the label's step, 1.1 * 260 = 286, and not their own heights. The lists
  // are 280 high and would otherwise drift away from their labels row by row; 286 also leaves them
  // 6 twips apart.
  for (const char* n : {"MatchUpLabel", "CoverPrefList", "CustomDepthList"}) {
    for (int i = 2; i <= 5; ++i) {
      FormControl& c = Make(n, i, 1);
      c.Top = GameForm.At(n, i - 1).Top + rowStep;
      c.Visible = true;
    }
  }
  const FormControl& depth1 = GameForm.At("CustomDepthList", 1);
  for (int i = 11; i <= 15; ++i) {
    FormControl& c = Make("MatchUpLabel", i, 1);
    // The side labels begin 60 twips past the depth list, at 3380 + 1000 + 60 = 4440, and stretch
    // to 60 twips short of the frame's edge. Left is set first because the width is computed from
    // it.
    c.Left = depth1.Left + depth1.Width + 60;
    c.Width = FrameWidth - c.Left - 60;
    // Label 11 takes the height of row 1 and label 15 that of row 5, so rows 1 to 5 must already
    // be in place.
    c.Top = GameForm.At("MatchUpLabel", i - 10).Top;
    c.Visible = true;
  }
  GameForm.At("MatchUpLabel", 1).Caption.clear();
  for (int i = 1; i <= 5; ++i) {
    // Filled for every row, not just the first, because Make empties the items of a copy. The
    // position in the list is the preference's number, so reordering the texts changes what a
    // stored choice means.
    GameForm.At("CoverPrefList", i).Items = {"vs Best CB", "vs CB", "vs Worst CB", "vs Best S",
                                             "vs S",       "vs Worst S", "vs LB", "Don't Cover"};
    GameForm.At("CustomDepthList", i).Items = {"Normal", "Tight", "Loose"};
  }

  // The kicking-game buttons: the first 1.5 title heights below the title's top, each next
  // 1.1 button heights below the previous; the last one is the timeout button beside the
  // return team's first label, at the fourth button's height.
  const FormControl& title = GameForm.At("SpecialTeamPlayCallLabel");
  FormControl& first = GameForm.At("SpecialCommand", 1);
  first.Top = title.Top + 1.5 * title.Height;
  first.Caption.clear();
  for (int i = 2; i <= 8; ++i) {
    const FormControl prev = GameForm.At("SpecialCommand", i - 1);
    FormControl& c = Make("SpecialCommand", i, 1);
    // With 500 high buttons the step is 550: button 2 stands at 1270, button 4 at 2370 and button
    // 8, for the moment, at 4570.
    c.Top = prev.Top + 1.1 * prev.Height;
    c.Caption.clear();
    c.Visible = true;
  }
  FormControl& timeout = GameForm.At("SpecialCommand", 8);
  timeout.Left = GameForm.At("SpecialTeamsLabel", 0).Left;
  // Button 8 is moved only after the loop, since it needs button 4's final top, and being last it
  // shifts no other button. At 2370 it falls just under the fourth return-team label, which runs
  // from 2110 to 2350.
  timeout.Top = GameForm.At("SpecialCommand", 4).Top;
  timeout.Caption = "Timeout";
  for (int i = 1; i <= 8; ++i) GameForm.At("SpecialCommand", i).FontName = "Arial";
  for (int i = 1; i <= 3; ++i) {
    const FormControl prev = GameForm.At("SpecialTeamsLabel", i - 1);
    FormControl& c = Make("SpecialTeamsLabel", i, 0);
    c.Top = prev.Top + prev.Height + 40;
    c.Visible = true;
  }

  // The play-by-play lines: the first just below the defence's line, each next overlapping
  // the previous by 3 twips.
  const FormControl& defenseLine = GameForm.At("PbpDefenseLabel");
  FormControl& line0 = GameForm.At("PbpLabel", 0);
  line0.Left = 15;
  line0.Top = defenseLine.Top + defenseLine.Height;
  for (int i = 1; i <= 50; ++i) {
    const FormControl prev = GameForm.At("PbpLabel", i - 1);
    FormControl& c = Make("PbpLabel", i, 0);
    c.Top = prev.Top + prev.Height - 3;
    c.Caption.clear();
    c.Visible = true;
  }
}

// ---- Steps 2 to 12 ----
void FillAnalysisLists() {
  // The flag is raised for as long as items and selections are being changed and lowered at the
  // end. New writes to these lists belong between the two assignments, and an early return would
  // leave the flag raised.
  Game.AnalysisListsBusy = 1;
  FormControl& vs1 = GameForm.At("AnalysisVsList", 1);
  vs1.Items = {"Basic", "Run", "Pass", "Prevent", "Goal"};
  // Both lists open on their first entry; a position in either list is tied to the order of the
  // texts.
  vs1.ListIndex = 0;
  FormControl& vs2 = GameForm.At("AnalysisVsList", 2);
  vs2.Items = {"Man", "T-Man", "L-Man", "Zone", "S-Zone", "D-Zone"};
  vs2.ListIndex = 0;
  Game.AnalysisListsBusy = 0;
}

// Records the play labels' rectangles and font sizes and the picture's size. LoadGameForm calls it
// after ApplyGameFormDesign and before the layout, so the record holds design values; taken later,
// it would hold sizes that the layout may already have changed.
void CaptureOffLabelDesign() {
  for (int i = 0; i <= 64; ++i) {
    const FormControl& l = GameForm.At("OffLabel", i);
    GameWindow.OffLabelDesignGeometry[i] = {l.Left, l.Top, l.Width, l.Height, l.FontSize};
  }
  const FormControl& picture = GameForm.At("OffLabelPicture");
  GameWindow.OffLabelPictureDesignHeight = picture.Height;
  GameWindow.OffLabelPictureDesignWidth = picture.Width;
  // The options were made hidden in BuildDesign and are shown from here on.
  for (int i = 1; i <= 16; ++i) GameForm.At("OffOption", i).Visible = true;
}

void SetUpGrids() {
  FormControl& scout = GameForm.At("ScoutGrid");
  scout.Items = {"Scouting Report"};
  FormControl& grid = GameForm.At("Grid");
  // Ten blank entries, so positions 0 to 9 exist before anything writes to them.
  grid.Items.assign(10, "");
  grid.BackColor = 0x000000;
}

void HideFieldStatLabelsAndMarkers() {
  FormControl& image = GameForm.At("FieldImage");
  // The image's place is relative to FieldPicture, so zero lines it up with the picture's corner.
  image.Left = 0;
  image.Top = 0;
  image.Caption.clear();
  GameForm.At("FieldGoalRangeShape").Visible = false;
  // Resets elements 1 to last and leaves element 0 alone. Moving to -999 is not enough to hide a
  // wide label: one 2400 wide would still reach to 1401, so visibility is switched off too.
  auto blank = [](const char* name, int last) {
    for (int i = 1; i <= last; ++i) {
      FormControl& c = GameForm.At(name, i);
      c.Visible = false;
      c.Caption.clear();
      c.Left = -999;
    }
  };
  blank("Ostat", 6);
  blank("Dstat", 11);
  blank("OLab", 11);
  blank("DLab", 11);
  // The defence's labels take the field picture's own back colour, read at this moment; a later
  // change of the field's colour does not reach them by itself.
  const int32_t fieldBack = GameForm.At("FieldPicture").BackColor;
  for (int i = 1; i <= 6; ++i) {
    GameForm.At("Ostat", i).FontName = "Arial";
    GameForm.At("Ostat", i).FontBold = true;
  }
  for (int i = 1; i <= 11; ++i) {
    FormControl& d = GameForm.At("Dstat", i);
    d.FontName = "Arial";
    d.FontBold = true;
    d.BackColor = fieldBack;
  }
  FormControl& o1 = GameForm.At("Ostat", 1);
  // A size of zero or less counts as unset and is taken as 8, so the result is 7; a set size of 10
  // becomes 9. Each call takes another point off, so this must run once per load.
  o1.FontSize = (o1.FontSize > 0 ? o1.FontSize : 8) - 1;
}

// Runs after ApplyGameFormDesign, so the texts set here are the ones that stand when the window
// opens. The blank ones are filled during play; the last four are fixed headings.
void SetOpeningCaptions() {
  GameForm.At("PlayClockLabel").Caption.clear();
  for (int i = 1; i <= 4; ++i) {
    GameForm.At("TeamRatingLabel", i).Caption.clear();
    GameForm.At("TeamAnalysisLabel", i).Caption.clear();
  }
  for (int i = 1; i <= 3; ++i) GameForm.At("TickerLabel", i).Caption.clear();
  GameForm.At("PbpDefenseLabel").Caption.clear();
  GameForm.At("PbpLabel", 0).Caption.clear();
  GameForm.At("PlayAnalysisLabel").Caption = "Play Analysis";
  GameForm.At("RunSupportCheck").Caption = "Run Support";
  GameForm.At("OffenseLabel").Caption = " Offense";
  GameForm.At("DefenseLabel").Caption = " Defense";
}

void CentreCoverPreferenceList() {
  const FormControl& heading = GameForm.At("ManCoverageMatchUpPreferencesLabel");
  FormControl& list = GameForm.At("CoverPrefList", 1);
  // Half of the spare width goes on each side: a heading at 60 that is 5000 wide and a list 1500
  // wide give 60 + 1750 = 1810.
  list.Left = heading.Left + (heading.Width - list.Width) / 2;
}

void ShowBallByFieldView() {
  // Only 0 counts as horizontal; any other setting gets the other ball picture and loses the
  // upright marker and the first-down line.
  const bool horizontal = ProgramSettings.FieldOrientation == 0;
  GameForm.At("Fball").Visible = horizontal;
  GameForm.At("DownMarker", 0).Visible = horizontal;
  GameForm.At("OldFB").Visible = !horizontal;
  GameForm.At("DownMarker", 1).Visible = false;
  // The line is only ever switched off here. In the horizontal view its visibility is left as it
  // was.
  if (!horizontal) GameForm.At("FirstDownLine").Visible = false;
}

void SetMarkerFonts() {
  SetupPlayerMarkers();
  // Offence label 1 is the pattern: its font name and weight are set once and then copied to all
  // 22 labels. SetupPlayerMarkers runs first, so these settings overrule any it makes for the same
  // labels.
  FormControl& first = GameForm.At("OLab", 1);
  first.FontName = "ARIAL";
  first.FontBold = ProgramSettings.PlayerFontBold == 1;
  for (const char* n : {"OLab", "DLab"}) {
    for (int i = 1; i <= 11; ++i) {
      FormControl& c = GameForm.At(n, i);
      c.FontName = first.FontName;
      c.FontBold = first.FontBold;
      c.Caption.clear();
    }
  }
}

}  // namespace

// An empty result means that the control has no entry, that is, it stands directly on the window.
// The lookup uses find, so asking about an unknown name adds nothing to the map.
std::string GameFormParent(const std::string& name) {
  const auto found = Parents().find(name);
  return found == Parents().end() ? std::string() : found->second;
}

// The layout's answer comes first and the design's map is the fallback. The flag is needed because
// an empty parent is itself a valid answer: a control that the layout has put on the window must
// not fall back to its design parent.
std::string GameFormParent(const std::string& name, int index) {
  bool placed = false;
  const std::string parent = GameFormLayoutParent(name, index, &placed);
  return placed ? parent : GameFormParent(name);
}

// True for the fixed names and for the names the menu model knows; the set is asked first and the
// model only when that fails.
bool GameFormIsMenu(const std::string& name) { return MenuNames().count(name) > 0 || IsGameMenuModelName(name); }

// Starts from an empty model, so it can be run again without leftovers. The order matters: the
// arrays copy the elements that BuildDesign makes, ApplyGameFormDesign needs the arrays complete,
// and the steps after it read or overwrite what it has set.
void LoadGameForm() {
  GameForm.Clear();
  BuildDesign();
  MakeControlArrays();
  FillAnalysisLists();
  GameForm.At("OffLabelPicture").ZOrder = -1;  // behind the play labels and options
  // The weather picture and then the wind label are raised, so the label ends above the picture
  // wherever they meet.
  GameForm.BringToFront("WeatherImage");
  GameForm.BringToFront("WindLabel");
  ApplyGameFormDesign();
  CaptureOffLabelDesign();
  SetUpGrids();
  FormControl& platoons = GameForm.At("OffensePlatoonList");
  platoons.Items.clear();
  // Formation numbers start at 1 and list positions at 0, so formation 1 is item 0 and formation
  // 13 is item 12. The names must be in Formations before the window is loaded.
  for (int i = 1; i <= 13; ++i) platoons.Items.push_back(Formations.OffenseFormationNames[i]);
  HideFieldStatLabelsAndMarkers();
  SetOpeningCaptions();
  CentreCoverPreferenceList();
  ShowBallByFieldView();
  // Set before the last two steps, so the marker setup and the layout already see the window as
  // loaded.
  GameWindow.GameFormLoaded = true;
  // The last steps, in this order: the markers' fonts, then the layout.
  SetMarkerFonts();
  // The layout comes last because it works on the finished set of controls and fonts. The hook is
  // called without a test, so it has to be set before LoadGameForm runs.
  GameWindowHooks.ResizeGameForm();
}

}  // namespace gv
