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
