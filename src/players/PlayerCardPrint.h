#pragma once
// Printed player cards: the print window's list of the roster window's players, the marks,
// the card stock and statistics choice, and the print run that lays the marked players'
// cards out on sheets of pre-cut card stock through the page printer: small cards (2 x 3.5
// in) ten to a landscape sheet, or large cards (4.25 x 5.5 in) four to a portrait sheet. Each
// sheet goes to the printer as a job of its own.
//
// The run reads the team in League.CurrentTeamSlot, sets CurrentStatSet (1 real, 2 replay)
// and CurrentPlayerIndex (the card's player) as it goes, and writes no league file; the
// card-stock choice is kept in the program settings (PlayerCardOption) and saved when it
// changes.
#include <string>
#include <vector>

namespace gv {

class PagePrinter;

// Stock pictures the cards print: the football in every card's photo area and the product
// picture at the foot of a large card.
inline constexpr const char* PrintCardFootballPicture = "StockFootball.png";
inline constexpr const char* PrintCardProductPicture = "GridvaneImage.png";

struct PlayerCardPrintState {
  std::vector<std::string> Items;  // the list's entries, one per roster grid row
  std::vector<bool> Marked;
  int StatChoice = 0;  // 0 "Real Statistics", 1 "Replay Statistics"
  int CardOption = 0;  // the option on: 0 small, 1 large
  std::string TeamLabel;
  std::string Caption;
};
extern PlayerCardPrintState PlayerCardPrint;

inline constexpr const char* PlayerCardPrintStatChoices[] = {"Real Statistics", "Replay Statistics"};

// Prepares the window each time it is shown: the statistics choice back to "Real
// Statistics", the heading and caption from the team, the card-stock option from the
// settings in memory (a value above 1 counts as 1) and the list refilled with no marks.
void PlayerCardPrintActivate();
// Fills the list from the roster window's grid rows, in their order, and records each row's
// roster slot in RosterWindow.RosterRowPlayers (from index 1).
void PlayerCardPrintDisplayRoster();
// Switches the card-stock option on; the choice is stored in the settings and saved.
void PlayerCardPrintChooseOption(int option);
void PlayerCardPrintMarkAll(bool marked);
void PlayerCardPrintInvert();
// The print command: tells when nothing is marked, asks, prints, and tells how it went
// ("Printing Complete!" or "Printing failed!").
void PlayerCardPrintCommand();

// The print runs on a given page printer; false when there was nowhere to print or a sheet
// failed to print.
bool PlayerCardPrintSmall(PagePrinter& printer);
bool PlayerCardPrintLarge(PagePrinter& printer);

// The photo file of a player's card: the folder and the bare file name, or empty when the
// name is empty or names anything but a file in that folder.
std::string PlayerCardPhotoPath(const std::string& photoFolder, const std::string& photoName);
// The size that counts for printing a photo: the file's length for a name ending (in
// capitals) ".JPG", ".BMP", ".WMF", ".GIF" or "JPEG", else 0; 0 also for a missing file.
long long PlayerCardPhotoSize(const std::string& photoFolder, const std::string& photoName);

// Number fields of the cards: the value's digits with k blanks in front, of which the last n
// characters remain; the decimal form has one decimal and a digit before the point.
std::string PrintCardPadded(long long value, int n, int k);
std::string PrintCardDecimal(double value, int n, int k);

}  // namespace gv
