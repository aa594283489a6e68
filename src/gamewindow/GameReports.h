#pragma once
// The game window's reports and the boxes that follow the mouse: the box score, the play log
// and the injury list written to the league folder's report file and shown by the report
// viewer; the box score drawn over the field while the mouse is on the scoreboard; where the
// player card stands beside a marker; and which side's cards a click on the field asks for.
#include <functional>
#include <string>
#include <vector>

namespace gv {

// The name of the temporary box file the box view writes and reads back (league folder).
inline constexpr const char* TempBoxFileName = "TempBoxFile";

// Whether the reports may be shown now: not before the first snap, not while the internet
// opponent is to act, not in the play clock's last five seconds (a paused clock, " Timeout "
// or " Injury ", blocks nothing).
bool GameReportsAllowed();
// Whether the game stands at its opening second (quarter 1, its clock full): the box score and
// the play log have nothing to show yet.
bool BeforeFirstSnap();

// The box score of the game so far, in the report viewer. Before the first snap it beeps and
// writes nothing. The report file holds the stored box text up to the line before the first
// that begins "GAME" (at most 500 lines).
void BoxScoreView();
// The play log of the game so far, in the report viewer.
void PbpView();

// Whether the ticker of the league's other games can be shown: only in a scheduled league game
// whose league has the ticker on, and never in an internet game.
bool TenMinuteTickerOffered();
// "Box Score" and the quick menu's "Box"; "Play-By-Play"; "Injuries"; "Ten Minute Ticker".
void BoxScoreMenuClick();
void PbpMenuClick();
void GameInjuryReport();
void TenMinuteTickerMenuClick();

// The injury list's text: the title, then one line a hurt player of the visitor and the home
// side ("Jim Jones LB  (DAL)3 games").
std::vector<std::string> GameInjuryLines();
// One line of the list: names, the three position codes, the team and the games out.
std::string GameInjuryLine(const std::string& first, const std::string& last, const std::string& offense,
                           const std::string& defense, const std::string& kicking, const std::string& abbreviation,
                           int gamesOut);

// The box score over the field while the mouse is on the scoreboard (when the setting asks
// for it): the box text of the settings' layout, each line a blank and 100 characters.
void MouseOverBoxScore();
// Takes the box score and the card's warning down (unless the card is pinned), then redraws
// the information tabs and the down markers in every case.
void HideMouseOverBoxPicture();

// Where the player card stands beside a marker (all in twips): its height is 0.431 of the
// window's, its width 0.75 of its height; it goes right of the marker, or left when it would
// pass the field's right edge; its top follows the marker, kept on the field (and, on the
// vertical field, in the window).
struct CardPlace {
  double Left = 0, Top = 0, Width = 0, Height = 0;
};
CardPlace PlaceMouseOverCard(double markerLeft, double markerTop, double markerWidth, double fieldWidth,
                             double fieldHeight, double windowHeight, bool verticalField);

// Where the marker's hover would put the card (twips); the card box places itself, so these
// are kept for the window's other users. The marker's slot goes to CardBox.CardSlot.
struct MouseCardState {
  double PlayerPicturePopupLeft = 0;
  double PlayerPicturePopupTop = 0;
};
extern MouseCardState MouseCard;

// The mouse over offensive (`offense`) or defensive marker `index`: the player's card is
// drawn beside it (through the player-card hook), unless the card is pinned, the kicking
// panel is up, the marker is no field player or the card already shows him.
void MarkerMouseOver(bool offense, int index);

// The mouse over the field picture ("FieldPicture"), the field image ("FieldImage") or an
// offensive statistics label ("Ostat"): the card (unless pinned) and the box score come down.
void FieldMouseOver(const std::string& name);

// Whether a left click at (x, y) on the field image (twips from its corner) lies on the
// defence's side of the ball, for the field view shown.
bool FieldClickOnDefenseSide(double x, double y);
// The field image pressed: the right button (2) pops up the "Quick" menu (through
// PopUpQuickMenu), the left (1) opens the cards of the side clicked in the calling states.
void FieldImageMouseDown(int button, double x, double y);

// How the window pops up its "Quick" menu, and a team's menu (side 1 visitors, 2 home), at the
// mouse. Default: nothing.
struct GameReportServices {
  GameReportServices();
  std::function<void()> PopUpQuickMenu;
  std::function<void(int side)> PopUpTeamMenu;
};
extern GameReportServices GameReportHooks;

}  // namespace gv
