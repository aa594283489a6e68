/*
 * Turns a one-based page number into the content of the play-diagram viewer: name, explanatory
 * text, position label and picture path. The page lives in one shared integer,
 * FilmViewer.FilmCurrentPlay, which CurrentPage hands out by reference, so activation and paging
 * change it in place and then let ShowPlayInfo build the view. Activation first tries to translate
 * the game window's play header into a page through a fixed table. ShowPlayInfo is the point where
 * the stored number is forced into range, so the callers may leave an odd value behind for it to
 * correct.
 */
#include "gamewindow/PlayDiagrams.h"

#include <string>

#include "display/MediaNames.h"
#include "display/sideviews/FilmViewer.h"
#include "session/GameFormModel.h"
#include "mainwindow/MainScreenState.h"
#include "platform/WindowOpener.h"
#include "platform/Texts.h"

namespace gv {

namespace {

// Page by page; pages 27 and 43 have no paragraph.
const char* const Paragraphs[PlayDiagramPageCount] = {
    // 1 Draw
    "The quarterback drops back as if to pass, then hands the ball to the running back. The delay draws the pass "
    "rushers up the field and opens lanes behind them. It works best against a defense that expects a pass, and "
    "loses ground when the linebackers read it early.",
    // 2 Dive
    "A dive play is a quick hand off straight up the middle. It is a conservative running play that can be "
    "effective at picking up a short gain. Dive plays rarely result in significant lost yardage, and rarely "
    "produce large gains.",
    // 3 Trap
    "A guard pulls and blocks a defensive lineman who has been let through untouched, and the runner cuts "
    "through the hole left behind. It punishes an aggressive interior line. A lineman who does not take the bait "
    "can stop it at the line.",
    // 4 Off Tackle
    "The runner takes the hand off and heads for the gap just outside the tackle. It is the workhorse run of "
    "most offenses, good for steady gains. A strong outside linebacker or end can close the gap.",
    // 5 Sweep
    "The runner takes a pitch or hand off and runs wide behind pulling linemen. When the blockers seal the edge "
    "the play can break for a long gain. Fast pursuit from the backside can catch it for a loss.",
    // 6 Pitch
    "The quarterback tosses the ball to a back heading for the outside. The pitch gets the runner to the edge "
    "quickly, before the defense can flow to him. A defender who beats his block in the backfield can drop him "
    "for a loss.",
    // 7 Short Cross
    "A receiver runs a few yards downfield and angles across the middle. The quick throw beats the pass rush and "
    "often finds open space between the linebackers. The receiver is exposed to a hard hit from the middle of "
    "the defense.",
    // 8 Short Slant
    "The receiver takes a step or two upfield and cuts sharply toward the middle. It is a fast, reliable throw "
    "against man coverage. A linebacker dropping into the lane can knock it down or intercept it.",
    // 9 Short Hitch
    "The receiver runs a few yards and turns back to face the quarterback. It is a safe throw against "
    "cornerbacks playing off the line. Tight coverage leaves little room to run after the catch.",
    // 10 Short Out
    "The receiver runs a short distance and breaks toward the sideline. The catch can stop the clock when he "
    "steps out of bounds. A cornerback who jumps the route has an open field to the end zone.",
    // 11 Short Flat
    "A back or tight end slips into the flat just past the line. The throw is short and easy and gives the "
    "receiver room near the sideline. An outside linebacker who stays home can stop it at once.",
    // 12 Short Quick
    "The quarterback takes a short drop and throws at once to the first open receiver. It beats a blitz by "
    "getting the ball out before the rush arrives. The gain is usually small.",
    // 13 Screen
    "The linemen let the rushers through, then release to form a wall in front of a back who takes a soft "
    "throw behind them. Against a hard pass rush it can turn into a big gain. If a defender reads it the pass can "
    "be lost for a loss or intercepted.",
    // 14 Medium Cross
    "A receiver runs ten to fifteen yards and crosses the field. It attacks the middle behind the linebackers "
    "and in front of the safeties. The quarterback needs time for the route to develop.",
    // 15 Medium Slant
    "The receiver runs upfield and slants inside at a deeper depth. It splits zone coverage and gains good "
    "yardage when the timing is right. A safety reading the play can break on the ball.",
    // 16 Medium Hitch
    "The receiver runs about a dozen yards and turns back to the quarterback. It works against cornerbacks who "
    "give a cushion. The throw must be on time or the defender closes.",
    // 17 Medium Out
    "The receiver runs to a medium depth and breaks to the sideline. It moves the chains and can stop the "
    "clock. The long throw across the field gives a quick cornerback a chance to intercept.",
    // 18 Medium Fly
    "The receiver runs straight downfield at full speed. A quick read finds him behind a cornerback who is "
    "beaten. Safety help over the top can make it a risky throw.",
    // 19 Long Cross
    "A receiver runs deep and crosses the field behind the linebackers. It can produce a long gain against "
    "zone coverage. The quarterback must hold the ball longer and risks a sack.",
    // 20 Long Slant
    "The receiver runs well downfield before slanting toward the middle. It attacks the seam between the "
    "safeties. The long developing route needs good protection.",
    // 21 Long Hitch
    "The receiver runs deep and turns back toward the quarterback. It works against defenders who play deep "
    "to stop the long ball. The throw is long and must be precise.",
    // 22 Long Out
    "The receiver runs deep and breaks to the sideline. It is one of the hardest throws and gains big yardage "
    "when completed. An underthrown ball is an easy interception.",
    // 23 Long Fly
    "The receiver sprints straight down the field. It can score from anywhere when the receiver beats his man. "
    "Deep coverage and a strong pass rush make it a low-percentage throw.",
    // 24 Bomb Post
    "The receiver runs deep and angles toward the goal posts. It attacks the middle of the field behind the "
    "safeties. A safety who reads it can intercept.",
    // 25 Bomb Fly
    "The quarterback throws as far as he can to a receiver racing down the sideline. A completion often means "
    "a touchdown. Most attempts fall incomplete and some are intercepted.",
    // 26 Combo Pass
    "Several receivers run routes of different depths at once, and the quarterback picks one. It gives the "
    "passer a choice against any coverage. The play depends on the quarterback's read.",
    // 27 Fake Reverse
    "",
    // 28 Dive Over The Top
    "The runner leaps over the pile at the goal line or on a short yardage down. It needs only a yard or two. "
    "A defender meeting the runner in the air can stop it cold.",
    // 29 Stretch
    "The runner heads toward the sideline while the line blocks in the same direction, then cuts up through "
    "the first opening. It makes the defense run and opens cutback lanes. Patient defenders can string it out.",
    // 30 Quick Pitch
    "The quarterback pitches to the back at once, before the defense can react. It gets the runner outside in "
    "a hurry. A mishandled pitch can become a fumble.",
    // 31 End Around
    "A wide receiver runs behind the line and takes the ball going the other way. It catches an over-pursuing "
    "defense. A disciplined end can drop the runner for a big loss.",
    // 32 Reverse
    "The runner starts one way and hands off to a receiver coming back the other way. It punishes a defense "
    "that flows hard to the first runner. The extra hand off and time behind the line make it risky.",
    // 33 QB Bootleg
    "The quarterback fakes a hand off and rolls out the other way with the ball. He can run or throw on the "
    "move. A backside defender who stays home can sack him.",
    // 34 Delayed Draw
    "The back waits an extra moment before taking the hand off. The pass rush runs past him and the middle "
    "opens up. The delay gives linebackers time to recover if they read it.",
    // 35 Double Reverse
    "The ball changes hands twice behind the line, each time going the other way. When it works the defense is "
    "left running the wrong way. The long path behind the line can lose a lot of yards.",
    // 36 Statue of Liberty
    "The quarterback fakes a throw while a back takes the ball from his hand behind him. It fools a defense "
    "looking for the pass. It is a trick play that can fail badly when read.",
    // 37 Shovel Pass
    "The quarterback flips the ball forward to a back running just behind the line. It is a quick play that "
    "beats an upfield pass rush. A linebacker in the middle can blow it up.",
    // 38 Corner Fade
    "The receiver runs toward the back corner of the end zone and the ball is lofted over the defender. It is "
    "a favourite throw near the goal line. Good coverage leaves little margin.",
    // 39 Long Slant and Go
    "The receiver starts on a slant, then turns upfield and runs deep. It fools a defender who jumps the slant. "
    "The route takes time, and the quarterback needs protection.",
    // 40 Hook and Ladder
    "A receiver catches a short pass and laterals to a teammate running past him. It can break a long gain or "
    "score in the final seconds. A bad lateral can be recovered by the defense.",
    // 41 Flea Flicker
    "The back takes the hand off and pitches the ball back to the quarterback, who throws deep. The run fake "
    "pulls the safeties up. The extra time behind the line invites a sack.",
    // 42 Hail Mary
    "The quarterback throws as far as he can into a crowd of receivers and defenders. It is a last-chance play "
    "at the end of a half. It rarely succeeds and is often intercepted.",
    // 43 Reverse Flea Flicker
    "",
    // 44 Trick Pass
    "A player other than the quarterback throws the ball. It catches a defense that only watches the "
    "quarterback. The thrower is rarely a good passer.",
    // 45 QB Run/Pass Option
    "The quarterback rolls out and decides to run or throw as the defense reacts. It puts a defender in "
    "conflict between two choices. A quick read is needed or the play goes nowhere.",
    // 46 Option
    "The quarterback runs along the line with a back beside him and pitches or keeps the ball depending on the "
    "defender. It spreads the defense sideways. A mistimed pitch can be a costly fumble.",
    // 47 Triple Option
    "The quarterback may hand off to the fullback, keep the ball or pitch to a trailing back. Each defender "
    "must play his man, and one mistake opens a lane. The many hand offs and pitches risk fumbles.",
};

// One row of the header look-up. Several rows may carry the same page, because left and right
// variants and shortened spellings of a play share one diagram.
struct HeaderPage {
  // Compared as a whole string with the upper-cased caption, so it has to be written in capitals
  // with the exact spaces, hyphens and plus signs of the caption.
  const char* header;
  // One-based like the viewer's page number, not an index into Paragraphs. A row must not use 0,
  // since the look-up returns that for "no match".
  int page;
};

// Row order carries no meaning while the headers stay distinct: "REVERSE" cannot catch "REVERSE
// FLEA", because no prefix matching takes place. If a header were entered twice, the earlier row
// would win. No row leads to page 26, so a play header does not open the combo pass page; paging
// does. "JET SWEEP" deliberately lands on the End Around page, 31, rather than on Sweep, 5.
const HeaderPage HeaderPages[] = {
    {"DRAW", 1},           {"DIVE", 2},           {"TRAP-RIGHT", 3},        {"TRAP-LEFT", 3},
    {"OFF TACKLE-LEFT", 4}, {"OFF TACKLE-RIGHT", 4}, {"OFF TACKLE-L", 4},     {"OFF TACKLE-R", 4},
    {"OFF TKLE-LEFT", 4},  {"OFF TKLE-RIGHT", 4},  {"SWEEP-LEFT", 5},        {"SWEEP-RIGHT", 5},
    {"PITCH-LEFT", 6},     {"PITCH-RIGHT", 6},     {"SHORT-CROSS", 7},       {"SHORT-SLANT", 8},
    {"SHORT-HITCH", 9},    {"SHORT-OUT", 10},      {"SHORT-FLAT", 11},       {"SHORT-QUICK", 12},
    {"SCREEN", 13},        {"MEDIUM-CROSS", 14},   {"MEDIUM-SLANT", 15},     {"MEDIUM-HITCH", 16},
    {"MEDIUM-OUT", 17},    {"MEDIUM-FLY", 18},     {"LONG-CROSS", 19},       {"LONG-SLANT", 20},
    {"LONG-HITCH", 21},    {"LONG-OUT", 22},       {"LONG-FLY", 23},         {"BOMB-POST", 24},
    {"BOMB-FLY", 25},      {"FAKE REVERSE", 27},   {"OVER THE TOP", 28},     {"STRETCH", 29},
    {"QUICK PITCH", 30},   {"END AROUND", 31},     {"JET SWEEP", 31},        {"REVERSE", 32},
    {"QB BOOTLEG", 33},    {"BOOTLEG", 33},        {"DELAYED DRAW", 34},     {"DOUBLE REVERSE", 35},
    {"DOUBLE REV", 35},    {"STATUE", 36},         {"SHOVEL PASS", 37},      {"CORNER FADE", 38},
    {"LONG-SLANT+GO", 39}, {"HOOK + LADDER", 40},  {"FLEA FLICKER", 41},     {"HAIL MARY", 42},
    {"REVERSE FLEA", 43},  {"TRICK PASS", 44},     {"RUN/PASS-L", 45},       {"RUN/PASS-R", 45},
    {"RUN/PASS-LEFT", 45}, {"RUN/PASS-RIGHT", 45}, {"OPTION-LEFT", 46},      {"OPTION-RIGHT", 46},
    {"READ OPTION-L", 46}, {"READ OPTION-R", 46},  {"READ OPTION-LEFT", 46}, {"READ OPTION-RIGHT", 46},
    {"TRIPLE OPT-L", 47},  {"TRIPLE OPT-R", 47},   {"TRIPLE OPT-LEFT", 47},  {"TRIPLE OPT-RIGHT", 47},
};

// Returns a reference, so assigning to the result moves the viewer itself. A caller that copies it
// into a plain int only reads the page. The value is not checked here and may be outside the page
// range until ShowPlayInfo has run.
int& CurrentPage() { return FilmViewer.FilmCurrentPlay; }

}  // namespace

// Needs no prepared state and does not touch the stored page, so it can be asked about a page
// other than the one on display.
std::string PlayDiagramParagraph(int page) {
  // Both ends are tested before the subtraction below: page 0 would otherwise read element -1, and
  // page 48 would read one past the last of the 47 strings.
  if (page < 1 || page > PlayDiagramPageCount) return "";
  // Page 1 is element 0 and page 47 is element 46. The array length comes from
  // PlayDiagramPageCount, so raising that count without adding a string leaves a null pointer at
  // the end, and building a std::string from null is undefined. Pages without text therefore hold
  // "" instead of being left out, which also keeps the later pages in step.
  return Paragraphs[page - 1];
}

// A linear search through HeaderPages that has no side effect. Storing the page is left to
// ActivatePlayDiagrams.
int PlayDiagramPageForHeader(const std::string& header) {
  // Only the letter case is evened out. Blanks at either end are kept, so a padded caption such as
  // "DRAW " would not find the "DRAW" row.
  const std::string key = UCase(header);
  for (const HeaderPage& entry : HeaderPages) {
    // std::string against const char* compares the characters, not the addresses. "Sweep-Left"
    // becomes "SWEEP-LEFT" and gives 5, and "SWEEP-RIGHT" gives 5 as well.
    if (key == entry.header) return entry.page;
  }
  // Zero lies outside the valid pages, so the caller can tell "not found" from a real page without
  // a second return value.
  return 0;
}

// The common last step of activation, Next and Previous. It fills a fresh PlayDiagramView on each
// call, so the returned texts stay as they are when the page moves later.
PlayDiagramView ShowPlayInfo() {
  // Taken by reference on purpose: with a copy, the two corrections below would fix this view but
  // leave the bad number in FilmViewer for the next paging step.
  int& page = CurrentPage();
  // A stored 0 or negative number becomes page 1. This and the upper limit must come before the
  // table access, which has no bounds check of its own.
  if (page < 1) page = 1;
  if (page > PlayDiagramPageCount) page = PlayDiagramPageCount;
  PlayDiagramView view;
  view.Page = page;
  // PlayDiagramPages runs parallel to Paragraphs: the same page number minus one has to mean the
  // same play in both, or the name and picture would stand beside another play's text.
  const PlayDiagramPage& entry = PlayDiagramPages[page - 1];
  view.Name = std::string(entry.name);
  view.Paragraph = PlayDiagramParagraph(page);
  // The total comes from the constant, so the label follows a change of the page count. For page 5
  // it reads "5 of 47".
  view.PageLabel = std::to_string(page) + " of " + std::to_string(PlayDiagramPageCount);
  // The folder and file name are joined as they are. No separator is put between them, so the two
  // strings must already supply it.
  view.PicturePath = MainScreen.PlayDiagramFolder + std::string(entry.file);
  return view;
}

// Call this when the viewer opens, not after paging: while the header still names a play, it would
// pull the viewer back to that play's page.
PlayDiagramView ActivatePlayDiagrams() {
  const FormControl* header = GameForm.Find("PlayHEADER");
  // A missing header control is treated like a header that names no play, which avoids reading a
  // caption through a null pointer.
  const int page = header != nullptr ? PlayDiagramPageForHeader(header->Caption) : 0;
  // The test keeps 0 from being stored. Without it ShowPlayInfo would turn the 0 into 1, and an
  // unknown header would throw the user back to the first page.
  if (page != 0) CurrentPage() = page;
  return ShowPlayInfo();
}

// Steps the shared page first and builds the view afterwards, so the view and the stored number
// agree on return.
PlayDiagramView NextPlayDiagram() {
  int& page = CurrentPage();
  // Page 46 goes to 47 and 47 goes to 1. Because the test is "at least" and not "equal", a stored
  // number beyond the end, such as 60, also restarts at 1.
  page = page >= PlayDiagramPageCount ? 1 : page + 1;
  return ShowPlayInfo();
}

// Mirror of NextPlayDiagram; calling one after the other from a page in range returns to that
// page.
PlayDiagramView PreviousPlayDiagram() {
  int& page = CurrentPage();
  // Page 2 goes to 1, and 1 goes to 47. A stored 0 also goes to 47, while 60 becomes 59 and is
  // then brought down to 47 by ShowPlayInfo.
  page = page <= 1 ? PlayDiagramPageCount : page - 1;
  return ShowPlayInfo();
}

// Passes only the window name. The page to show is not an argument; it is worked out from the
// header and the shared page number on activation.
void ShowPlayDiagrams() { OpenWindowByName(PlayDiagramsWindowName); }

}  // namespace gv
