#pragma once
// The texts and geometry of one player card, built from plain values so that the game
// window's mouse-over box and the all-cards window draw the same card. Nothing here reads
// or writes shared state: the caller gathers the player's ratings and lines first.
#include <cstdint>
#include <string>

namespace gv {

// Line break inside a card line's text.
inline constexpr char CardLineBreak = '\n';

// A count or average right-aligned in `width` characters. A value wider than its column is
// kept whole (the row moves right); only the padded form's leading blank may be dropped.
std::string CardColumn(const std::string& text, int width);

// The ratings block (rating label 4) and the rating badge (rating label 5).
struct CardRatingsText {
  std::string Block;
  std::string Badge;
};
// Effective run and pass blocking (whole numbers); `star` is "*" or empty.
CardRatingsText CardBlockerRatings(int run, int pass, const std::string& star);
// Grade, run and pass defence and pass rush (whole numbers); a rating of 0 adds no part.
CardRatingsText CardDefenderRatings(int grade, int run, int pass, int rush, const std::string& star);

// Identity lines: "Age: 27  Dur: 4+", "6-2  215" (empty outside 1..9 feet / 0..11 inches).
std::string CardAgeDurabilityLine(int age, int durability, const std::string& trend);
std::string CardHeightWeightLine(int feet, int inches, int weight);

// The passer table: header and one row (" R ", " C " or " G "). `attemptsFirst` is the
// program setting that lists attempts before completions.
std::string CardPasserHeader(bool attemptsFirst);
std::string CardPasserRow(const std::string& rowLabel, int completions, int attempts, int yards, int touchdowns,
                          int interceptions, int sacked, double rating, bool attemptsFirst);
std::string CardPasserBadge(double rating);

// Career totals (the encyclopedia's replay seasons plus the current replay line).
struct CardCareerTotals {
  int Games = 0;
  int RushYards = 0, RushTouchdowns = 0;
  int Receptions = 0, ReceivingYards = 0, ReceivingTouchdowns = 0;
  int PassYards = 0, PassTouchdowns = 0;
  int Tackles = 0, Sacks = 0, Interceptions = 0;
};
// `slotLabel` is the offensive slot's label; ignored for a defensive card.
std::string CardCareerLine(bool defensive, const std::string& slotLabel, const CardCareerTotals& t);

// The usage warning of an offensive card by its slot label ("RB", "WR", "TE", "QB"): the
// penalty level when above 0, else the usage grid's text when the first trigger is below
// the label's bound; empty otherwise.
std::string CardUsageWarning(const std::string& slotLabel, int usageLevel, int firstTrigger,
                             const std::string& usageGridText);

// The card's photo: a bare file name in the photo folder with a picture extension, loaded
// when above 50 bytes; else the role's stock figure when generic images are on, else none.
struct CardPhotoChoice {
  std::string File;    // the photo to load, empty when none
  std::string Figure;  // the stock figure's name, empty when none
};
// True for a league-data photo name that stays inside its folder and has a picture extension.
bool CardPhotoNameAccepted(const std::string& name);
CardPhotoChoice ChooseCardPhoto(const std::string& photoFolder, const std::string& photoName, bool genericImages,
                                const std::string& role);

// The box's guards: whether the card is drawn at all.
struct CardGuardInputs {
  int FieldExpandedForVideo = 0;
  int HideRealStats = 0;
  int PlayerIndex = 0;  // roster slot 1..100
  int TeamSlot = 0;     // 1..2
  std::string PlayboxState;
  bool BothCoachesComputer = false;
  bool ZoomRunning = false;
};
bool CardBoxDrawn(const CardGuardInputs& in);

// Placement on the horizontal and scrimmage views (all twips).
struct CardHorizontalPlacement {
  bool Defensive = false;
  int OffenseSide = 1, DefenseSide = 2;
  double BallLeft = 0;     // the ball marker's Left
  double MarkerWidth = 0;  // OLab(1)'s width
  double FieldWidth = 0;   // FieldPicture's width
  double BoxWidth = 0;
};
double CardBoxLeftHorizontal(const CardHorizontalPlacement& p);
// A Top above the scoreboard strip's Top + 1.1 x its height moves down to that line.
double CardBoxTopBelowScoreboard(double top, double scoreboardTop, double scoreboardHeight);

// The box's size on a game window of the given height (twips).
struct CardBoxSize {
  double Width = 0, Height = 0;
};
CardBoxSize CardBoxSizeFor(double windowHeight);

}  // namespace gv

namespace gv {

// One element's place inside the card box (twips, the box's own coordinates).
struct CardRect {
  double Left = 0, Top = 0, Width = 0, Height = 0;
};

// The card's designed line heights, as fractions of the box height, and the photo's ratio.
struct CardDesign {
  double NameHeight = 0.07;         // name line
  double IdentityLineHeight = 0.045;  // rating lines 1..3
  double StatLineHeight = 0.04;     // statistics lines 0..4
  double NicknameHeight = 0.06;     // nickname line
  double MatchupHeight = 0.045;     // match-up line
  double MatchupWidthOfName = 0.8;  // match-up width as a share of the name width
  double PhotoHeightToWidth = 1.3;
};

struct CardLayout {
  CardRect Name, Photo, Nickname, Matchup, SeasonYear, RatingsBlock, RatingsPanel, Badge, Logo;
  CardRect IdentityLines[3];  // rating lines 1..3
  CardRect StatLines[5];      // 0 header, 1..3 rows, 4 career line (above the header)
};

// Every element of a W x H card. `wideBadge`: an offensive card of a player with real
// passing, receiving or rushing attempts, or of slots 1..6 (the badge is 9 units wide, else 4).
CardLayout LayoutPlayerCard(double W, double H, bool wideBadge, const CardDesign& design = {});

}  // namespace gv

namespace gv {

// One statistics line of the card (real-life season, replay season or current game).
struct CardStatLine {
  int Completions = 0, Attempts = 0, PassYards = 0, PassTouchdowns = 0, Interceptions = 0, TimesSacked = 0;
  int RushAttempts = 0, RushYards = 0, RushLong = 0, RushTouchdowns = 0;
  int Receptions = 0, ReceivingYards = 0, ReceivingLong = 0, ReceivingTouchdowns = 0;
  int Fumbles = 0, KickReturns = 0, PuntReturns = 0, Games = 0;
  int BigHoles = 0, SacksAllowed = 0, BadRuns = 0, Penalties = 0;
  int Tackles = 0, Sacks = 0, Hurries = 0, Stuffs = 0, PassesDefended = 0, ForcedFumbles = 0, DefInterceptions = 0;
};

// The passer's ratings block from his real-life line.
std::string CardPasserRatingsBlock(const CardStatLine& real);

// Any other offensive player: receiving rating, real-life line, rushing style ("I", "O",
// "Q", "B"), short-yardage and breakaway traits, effective blocking run and pass, star mark.
struct CardReceiverInputs {
  int ReceivingRating = 0;
  std::string OwnCode;    // trimmed own offensive position code
  std::string SlotLabel;  // the slot's label in the offensive formation
  std::string RushingStyle;
  int ShortYardage = 0, Breakaway = 0;
  int Run = 0, Pass = 0;
  std::string Star;
};
CardRatingsText CardReceiverRatings(const CardReceiverInputs& in, const CardStatLine& real);

// The statistics table a card shows.
enum class CardTable { None, Receiver, Rusher, Lineman, Passer, Defense };
CardTable CardTableFor(bool defensive, const std::string& ownCode, const CardStatLine& real);
std::string CardTableHeader(CardTable table, bool attemptsFirst);
// Row `set` (1 real, 2 replay, 3 game) of the table; `rating` is the row's passer rating.
std::string CardTableRow(CardTable table, int set, const CardStatLine& line, double rating, bool gameInProgress,
                         bool attemptsFirst);

}  // namespace gv

namespace gv {

// The box's Top on the vertical view (twips), from the ball marker's Top t and height h, the
// cover panel's height, the marker height L and the yards to the goal; with the spotlight
// the fixed first placement at 0.1 x the window height.
struct CardVerticalPlacement {
  bool Defensive = false;
  bool Spotlight = false;
  double BallTop = 0, BallHeight = 0;
  double CoverHeight = 0;
  double MarkerHeight = 0;
  int YardsToGoal = 0;
  double BoxHeight = 0;
  double WindowHeight = 0;
};
double CardBoxTopVertical(const CardVerticalPlacement& p);

}  // namespace gv
