/*
 * Builds the in-game reports (box score, play-by-play, injuries) and answers the mouse over the
 * field with player cards and a box score overlay. A report is printed to lines, written to one
 * shared report file in the league folder, given its kind in Report.ReportKind and then opened by
 * StatReportXXX, so the file and the kind must be set before that call. The overlay writes and
 * reads back the same file but shows the lines itself. Box score and play-by-play pass through
 * GameReportsAllowed first. The card handlers share the current team slot and player in League,
 * and leave a pinned card where it is.
 */
#include "gamewindow/GameReports.h"

#include "players/PlayerCardBox.h"

#include <cctype>
#include <string>
#include <vector>

#include "coaching/SequencerServices.h"
#include "display/FieldMarkers.h"
#include "display/GameScreenRefresh.h"
#include "display/InfoTabs.h"
#include "engine/EngineHooks.h"
#include "engine/GameState.h"
#include "session/GameFormModel.h"
#include "gamewindow/GameMenus.h"
#include "session/GameWindowState.h"
#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "platform/WindowOpener.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "stats/BoxScoreText.h"
#include "reports/ReportDispatch.h"
#include "reports/ReportPage.h"
#include "platform/ReportText.h"
#include "stats/TeamStatTables.h"
#include "stats/GameDone.h"
#include "stats/StarPlayerNotes.h"
#include "internet/InternetPlay.h"

namespace gv {

GameReportServices GameReportHooks;
MouseCardState MouseCard;

// The menu hooks start as empty functions, so calling one before the window installs its own does
// nothing instead of throwing.
GameReportServices::GameReportServices() : PopUpQuickMenu([] {}), PopUpTeamMenu([](int) {}) {}

namespace {

constexpr int ReportLineLimit = 500;
constexpr int BoxLineWidth = 100;

bool ReportsInternetGame() { return Game.InternetHostActive == "Y" || Game.InternetClientActive == "Y"; }

// The play clock's last five seconds; a caption that does not end in two digits (a paused
// clock) counts as running out never.
bool ReportsPlayClockNearlyOut() {
  // The label's own visibility wins when the control exists; the Game flag serves only when it
  // does not. For the caption it is the reverse: the Game text comes first and the label's is the
  // fallback.
  const FormControl* label = GameForm.Find("PlayClockLabel");
  const bool visible = label != nullptr ? label->Visible : Game.PlayClockLabelVisible;
  if (!visible) return false;
  const std::string caption = Trim(Game.PlayClockCaption.empty() && label != nullptr ? label->Caption
                                                                                      : Game.PlayClockCaption);
  if (caption.size() < 2) return false;
  const std::string last = Right(caption, 2);
  if (!std::isdigit(static_cast<unsigned char>(last[0])) || !std::isdigit(static_cast<unsigned char>(last[1])))
    return false;
  // Two digits are compared as a number: a caption ending in "05" gives 5 and counts as nearly
  // out, "06" does not.
  return Val(last) < 6;
}

// True when an internet game waits for the other side. The turn status is shown before
// LocalTurnToAct is read, so asking this also touches the display; outside internet games it
// returns at once and shows nothing.
bool OpponentToAct() {
  if (!ReportsInternetGame()) return false;
  ShowInternetTurnStatus();
  return Game.LocalTurnToAct == "N";
}

std::string ReportPath() { return Folders.LeagueFolder + ReportFileName; }

// Replaces the shared report file with these lines, each ended by CR LF. Returns false when the
// write fails.
bool WriteLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return WriteFileBytes(ReportPath(), text);
}

// Records 1501 to 2000 of the box file at length 100: the stored box text.
std::vector<std::string> ReadStoredBoxLines(const std::string& bytes) {
  std::vector<std::string> lines;
  for (int record = 1501; record <= 2000; ++record) {
    // Records count from 1 and follow each other without separators: record 1501 starts at byte
    // 150000, record 2000 at 199900. A file that ends sooner, or is absent, yields blank lines, so
    // the result has 500 lines of 100 characters whatever the file holds.
    const std::size_t offset = static_cast<std::size_t>(record - 1) * BoxLineWidth;
    std::string line = offset < bytes.size() ? bytes.substr(offset, BoxLineWidth) : std::string();
    line.resize(BoxLineWidth, ' ');
    for (char& c : line) {
      // Zero bytes would cut or garble the text when shown, so they become blanks.
      if (c == '\0') c = ' ';
    }
    lines.push_back(line);
  }
  return lines;
}

void HideCardWarning() { GameForm.At("MouseOverUsageWarningLabel", 0).Visible = false; }
void HideMouseOverCardForReport() {
  GameForm.At("PlayerPictureBox", 0).Visible = false;
  HideCardWarning();
}

// Sizes are in twips; 16800 by 11400 stands in until the window has recorded a real size.
double GameWindowWidthForBox() { return GameWindow.GameFormWidthTwips > 0 ? GameWindow.GameFormWidthTwips : 16800; }
double GameWindowHeightForBox() { return GameWindow.GameFormHeightTwips > 0 ? GameWindow.GameFormHeightTwips : 11400; }

// A card counts as pinned while rating label 10 is visible. Hover code then neither replaces nor
// hides it.
bool CardPinned() {
  const FormControl* x = GameForm.Find("PlayerRatingLabel", 10);
  return x != nullptr && x->Visible;
}

// Gives an empty name for a slot without a valid team number, which keeps the table index in
// range.
std::string SideName(int side) {
  const int team = League.SlotTeamNumber[side];
  return team >= 1 && team <= MaxTeamNumber ? Trim(LeagueTables.TeamNameList[team]) : "";
}

}  // namespace

// Judged by the clock alone: first quarter with the full quarter left, so 900 seconds when
// quarters last 15 minutes.
bool BeforeFirstSnap() {
  return Game.GameQuarter == 1 && Game.QuarterSecondsLeft == static_cast<int>(LeagueRules.QuarterMinutes) * 60;
}

// The gate for reports during play. The opponent test comes before the clock test and may refresh
// the turn status even when the answer is yes.
bool GameReportsAllowed() {
  if (BeforeFirstSnap()) return false;
  if (OpponentToAct()) return false;
  return !ReportsPlayClockNearlyOut();
}

void BoxScoreView() {
  // 1.
  if (BeforeFirstSnap()) {
    // GameReportsAllowed would refuse this case too, but silently; testing it first gives the user
    // a beep.
    Beep();
    return;
  }
  if (!GameReportsAllowed()) return;
  // 2.
  Report.ReportLines.clear();
  ReportText box;
  PrintBoxHeader(box);
  PrintBoxSideBySide(box);
  WriteLines(box);
  // 3. The box file of the game so far; the game's own box file name is kept.
  const std::string gameFile = Game.GameFileName;
  // The writer takes its target from Game.GameFileName, so the name is swapped for the call and
  // put back straight after; otherwise later saves would go to the temporary file.
  Game.GameFileName = TempBoxFileName;
  if (Engine.WriteBoxScoreFile) Engine.WriteBoxScoreFile();
  Game.GameFileName = gameFile;
  GameDone.FilmOpenedFromReport = 0;
  const std::vector<std::string> stored =
      ReadStoredBoxLines(ReadFileBytes(Folders.LeagueFolder + TempBoxFileName).value_or(std::string()));
  // 4.
  std::vector<std::string> shown;
  for (const std::string& line : stored) {
    if (static_cast<int>(shown.size()) >= ReportLineLimit) break;
    // A line starting with "GAME", in any case, ends the box text; that line and the rest are left
    // out.
    if (UCase(Left(line, 4)) == "GAME") break;
    shown.push_back(line);
  }
  Report.ReportLines = shown;
  WriteLines(shown);
  // 5.
  Report.ReportKind = "BOXSCORE";
  GameDone.ReportScrollRedraw = 0;
  GameDone.FilmOpenedFromReport = 0;
  if (Session.GameType == "E") {
    StatReportXXX();
    return;
  }
  // For game types other than "E" the session is marked inactive while the report opens and active
  // again on return. Type "E" leaves the flag alone.
  Session.GameSessionActive = "N";
  StatReportXXX();
  Session.GameSessionActive = "Y";
}

// Uses the same gate as the box score, but a refusal before the first snap makes no sound.
void PbpView() {
  if (!GameReportsAllowed()) return;
  ReportText log;
  PrintPlayLogTable(log);
  WriteLines(log);
  Report.ReportKind = "FINEPRINT";
  StatReportXXX();
}

void BoxScoreMenuClick() {
  ReportWindow.ReportWindowOpen = 1;
  GameDone.FilmOpenedFromReport = 0;
  GameDone.ReportScrollRedraw = 0;
  HideMouseOverCardForReport();
  BoxScoreView();
}

void PbpMenuClick() {
  ReportWindow.ReportWindowOpen = 1;
  HideMouseOverCardForReport();
  PbpView();
}

// Empty positions still leave their separating blanks; only the leading ones are removed, so a
// player with just a defensive "CB" starts with "CB" and not with a blank. The games count is
// singular only for exactly 1.
std::string GameInjuryLine(const std::string& first, const std::string& last, const std::string& offense,
                           const std::string& defense, const std::string& kicking, const std::string& abbreviation,
                           int gamesOut) {
  std::string positions = Trim(offense) + " " + Trim(defense) + " " + Trim(kicking);
  positions = LTrim(positions);
  std::string line = first + " " + last + " " + positions + " (" + abbreviation + ")";
  line += gamesOut == 1 ? "1 game" : std::to_string(gamesOut) + " games";
  return line;
}

// The heading comes first even when nobody is hurt, so the list is never empty. A nonzero
// CurrentInjury marks a player as injured and is also the number of games printed.
std::vector<std::string> GameInjuryLines() {
  std::vector<std::string> lines{SideName(1) + " @ " + SideName(2) + " Injury Report"};
  for (int side = 1; side <= 2; ++side) {
    const std::string abbreviation = League.SlotTeam[side].Abbreviation;
    for (int p = 1; p <= RosterSize; ++p) {
      const PlayerIdentity& id = League.SlotPlayerIds[side][p];
      if (id.CurrentInjury == 0) continue;
      lines.push_back(GameInjuryLine(League.PlayerFirstNames[side][p], League.PlayerLastNames[side][p],
                                     id.OffensePosition, id.DefensePosition, id.SpecialTeamsPosition, abbreviation,
                                     id.CurrentInjury));
    }
  }
  return lines;
}

void GameInjuryReport() {
  HideMouseOverCardForReport();
  WriteLines(GameInjuryLines());
  // An empty kind keeps the kind of an earlier box score or play-by-play from applying to this
  // report.
  Report.ReportKind.clear();
  StatReportXXX();
}

// Needs a scheduled game, the league's ticker rule switched on, and no internet play; the menu
// click beeps if one of these fails.
bool TenMinuteTickerOffered() {
  return Game.ScheduledGame == "Y" && LeagueRules.TenMinuteTicker == "Y" && !ReportsInternetGame();
}

void TenMinuteTickerMenuClick() {
  if (TenMinuteTickerOffered()) {
    OpenWindowByName("FBTicker2011");
    return;
  }
  Beep();
}

void MouseOverBoxScore() {
  // 1.
  FormControl& box = GameForm.At("MouseOverBoxPicture");
  // Mouse moves arrive repeatedly, so a box already up is left alone rather than printed again.
  if (ProgramSettings.ShowMouseOverBoxScore == 0 || box.Visible) return;
  GameForm.BringToFront("MouseOverBoxPicture");
  GameForm.At("MatchupPicture").Visible = false;
  if (OpponentToAct()) return;
  // 2-3.
  Report.OnScreenBoxPrint = 1;
  League.CurrentStatSet = 3;
  Report.ReportKind = "BOXSCORE";
  ReportText text;
  PrintBoxHeader(text);
  const std::string layout = Trim(ProgramSettings.BoxScoreLayout);
  if (layout == "EXPANDED2") {
    for (int side = 1; side <= 2; ++side) {
      // PrintTeamStatTables gets no side argument; the current team slot tells it which team to
      // print. The slot stays at 2 after the loop.
      League.CurrentTeamSlot = side;
      PrintTeamStatTables(text);
    }
  } else if (layout == "TRADITIONA") {
    PrintBoxCompactStats(text);
  } else {
    PrintBoxSideBySide(text);
  }
  const bool written = WriteLines(text);
  // 4.
  const FormControl board = GameForm.At("Picture1");
  // Centred below the scoreboard: with the fallback width of 16800 the box is 11760 wide and
  // starts at 2520. The height is 95 percent of the window less the board and a margin of 200.
  box.Width = 0.7 * GameWindowWidthForBox();
  box.Height = 0.95 * GameWindowHeightForBox() - board.Height - 200;
  box.Left = (GameWindowWidthForBox() - box.Width) / 2;
  box.Top = board.Height;
  box.FixedPitch = true;
  box.Visible = true;
  // 5. The file read back, each line a blank and 100 characters.
  Report.ReportLines.clear();
  box.Items.clear();
  box.Caption.clear();
  // If the file could not be written, nothing is read back, so an older report cannot appear here;
  // the box then shows empty.
  if (written) {
    for (const std::string& line : SplitFileLines(ReadFileBytes(ReportPath()).value_or(std::string()))) {
      std::string fitted = line;
      fitted.resize(BoxLineWidth, ' ');
      Report.ReportLines.push_back(fitted);
      box.Items.push_back(" " + fitted);
    }
  }
  std::string shownText;
  // Each item begins with a blank, so the text is empty only before the first one and the line
  // break falls only between lines.
  for (const std::string& line : box.Items) shownText += (shownText.empty() ? "" : "\n") + line;
  box.Caption = shownText;
  // 6.
  Report.OnScreenBoxPrint = 0;
}

// A pinned card keeps the box and the warning up, yet the info tabs and down markers are refreshed
// either way.
void HideMouseOverBoxPicture() {
  if (!CardPinned()) {
    GameForm.At("MouseOverBoxPicture").Visible = false;
    HideCardWarning();
  }
  RefreshInfoTabs();
  DisplayDownAndDistanceMarkers();
}

// Sizes the card from the window height and places it to the right of the marker, or to the left
// if it would pass the field's edge. With a window height of 10000 the card is 4310 by 3232.5; a
// marker at 5000, 300 wide, on a field 8000 wide would end at 8732.5, so the card goes to 1767.5.
CardPlace PlaceMouseOverCard(double markerLeft, double markerTop, double markerWidth, double fieldWidth,
                             double fieldHeight, double windowHeight, bool verticalField) {
  CardPlace card;
  card.Height = 0.431 * windowHeight;
  card.Width = 0.75 * card.Height;
  card.Left = markerLeft + markerWidth + 200;
  if (card.Left + card.Width > fieldWidth) card.Left = markerLeft - card.Width;
  card.Top = markerTop - 0.1 * card.Height;
  if (card.Top < 0) card.Top = 0;
  // Keeps the card off the bottom: with the same card, a field 9000 high and a marker at 5000,
  // 4569 + 4310 + 800 exceeds 9000, so the top becomes 4550. The vertical field may be taller than
  // the window, hence the second check against the window height.
  if (card.Top + card.Height + 800 > fieldHeight) {
    card.Top = fieldHeight - card.Height - 140;
    if (verticalField && card.Top + card.Height + 800 > windowHeight) card.Top = windowHeight - card.Height - 840;
  }
  return card;
}

// Shows the card of the player behind marker 1 to 11 of either platoon. It finds him through the
// side on offence or defence, the formation in use and the lineup slot; a formation outside its
// range gives player 0.
void MarkerMouseOver(bool offense, int index) {
  // 1.
  const FormControl& card = GameForm.At("PlayerPictureBox", 0);
  if (card.Visible && CardPinned()) return;
  const FormControl* kicking = GameForm.Find("SpecialTeamsFrame");
  if (kicking != nullptr && kicking->Visible) return;
  if (index < 1 || index > 11) return;
  if (!offense && GameForm.At("SpecialCommand", 1).Caption == "Continue With Extra Point") return;
  // 2-3.
  const int side = offense ? Game.OffenseSide : Game.DefenseSide;
  if (side != 1 && side != 2) return;
  int player = 0;
  if (offense) {
    const int f = Game.OffenseFormation;
    if (f >= 1 && f <= OffenseFormationCount) player = League.OffenseLineups[side][f][index];
  } else {
    const int f = Game.DefenseFormation;
    if (f >= 1 && f <= DefenseFormationCount) player = League.DefenseLineups[side][f][index];
  }
  // Moving within the same marker would otherwise place and draw the same card again and again.
  if (card.Visible && League.CurrentTeamSlot == side && League.CurrentPlayerIndex == player) return;
  League.CurrentTeamSlot = side;
  League.CurrentPlayerIndex = player;
  // 4-6.
  const FormControl& marker = GameForm.At(offense ? "OLab" : "DLab", index);
  const FormControl& field = GameForm.At("FieldPicture");
  const CardPlace place = PlaceMouseOverCard(marker.Left, marker.Top, marker.Width, field.Width, field.Height,
                                             GameWindowHeightForBox(), ProgramSettings.FieldOrientation == 1);
  MouseCard.PlayerPicturePopupLeft = place.Left;
  MouseCard.PlayerPicturePopupTop = place.Top;
  FormControl& box = GameForm.At("PlayerPictureBox", 0);
  box.Left = place.Left;
  box.Top = place.Top;
  box.Width = place.Width;
  box.Height = place.Height;
  // 7.
  CardBox.CardSlot = index;
  StarPlayerServices.ShowPlayerMouseOverBox();
}

// Clears hover windows when the mouse reaches a background control. Each of the three names hides
// the card unless it is pinned, but only "FieldImage" also closes the play list, and the
// horizontal field is redrawn only after a card was actually hidden.
void FieldMouseOver(const std::string& name) {
  FormControl& card = GameForm.At("PlayerPictureBox", 0);
  const bool pinned = card.Visible && CardPinned();
  const bool horizontal = ProgramSettings.FieldOrientation == 0;
  const bool boxUp = GameForm.At("MouseOverBoxPicture").Visible;
  if (name == "FieldPicture") {
    if (pinned) return;
    if (boxUp) HideMouseOverBoxPicture();
    card.Visible = false;
    HideCardWarning();
  } else if (name == "FieldImage") {
    if (pinned) return;
    GameForm.At("PlayListBox").Visible = false;
    GameWindow.PlayListBoxVisible = false;
    if (boxUp) HideMouseOverBoxPicture();
    HideCardWarning();
    if (!card.Visible) return;
    card.Visible = false;
    if (horizontal) {
      RedrawField();
      DisplayDownAndDistanceMarkers();
    }
  } else if (name == "Ostat") {
    if (!card.Visible || pinned) return;
    card.Visible = false;
    HideCardWarning();
    if (horizontal) RedrawField();
  }
}

// Tells whether a click lies on the defence's side of the ball. On the horizontal view with side 1
// on offence and the ball at 5000, x = 6000 is the defence; with side 2 on offence it is the
// offence.
bool FieldClickOnDefenseSide(double x, double y) {
  const int view = ProgramSettings.FieldOrientation;
  if (view == 0) {
    const double ball = GameForm.At("Fball").Left;
    return Game.OffenseSide == 1 ? x > ball : x < ball;
  }
  if (view == 1) {
    // The ball's top is taken relative to the field image, then moved up by two marker heights:
    // 5000 - 500 - 2 x 300 gives 3900, and clicks above that belong to the defence.
    const double line =
        GameForm.At("OldFB").Top - GameForm.At("FieldImage").Top - 2 * GameForm.At("OLab", 9).Height;
    return y < line;
  }
  // The remaining view has no dividing line, so a click there always calls for the offence's
  // cards.
  return false;
}

// Ignored between two computer coaches, during a video and while the message shape shows in the
// tested colour. Button 2 opens the quick menu in any play-box state; button 1 opens the cards
// only while an offence or defence call is due.
void FieldImageMouseDown(int button, double x, double y) {
  // 1.
  if (Session.CoachType[1] == "C" && Session.CoachType[2] == "C") return;
  if (Game.VideoRunning == 1) return;
  const FormControl* shape = GameForm.Find("MessageShape");
  if (shape != nullptr && shape->Visible && shape->BackColor == 0x0000FF) return;
  // 2.
  if (button == 2) {
    GameReportHooks.PopUpQuickMenu();
    return;
  }
  // 3.
  if (button != 1 || (Game.PlayboxState != "OFFENSE" && Game.PlayboxState != "DEFENSE")) return;
  // The platoon is chosen before the window opens, since the cards window is opened by name and
  // receives no arguments.
  CardBox.CardPlatoon = FieldClickOnDefenseSide(x, y) ? "D" : "O";
  if (Game.FieldExpandedForVideo == 1) return;
  CardBox.CardScreenSettingUp = 0;
  OpenWindowByName("FbPlayerCardsALL");
  PlayerBox.CardPanelIndex = 0;
}

}  // namespace gv
