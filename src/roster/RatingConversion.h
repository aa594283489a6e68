#pragma once
// Turning a player's older rating set into the current ratings, and the catch rating of a
// receiver from his real-life season. Every operation works on the player in team slot
// CurrentTeamSlot, roster slot CurrentPlayerIndex, in memory only: no file is opened, and the
// callers write the records back.
//
// The working values they leave behind: Formulas.EraYear and Formulas.EraLeague (the era
// row read), Lineup.PlayerOffensePosition and Lineup.PlayerDefensePosition (the trimmed
// position codes), RatingConversion.RatingScaleFactor, and League.TeamPassAttemptSum, which
// keeps the raise to the era's figure (and the catch rating's added 1). A games-per-season
// entry of the era table below 1 is set to 16 in place.
#include <cstdint>
#include <string>
#include <vector>

namespace gv {

// A listed defender's season: key "year first last" (the season year as digits, one blank
// between the parts). A hit sets the three ratings whatever his position.
struct StarDefender {
  std::string Key;
  uint8_t RunDefense = 0;
  uint8_t PassDefense = 0;
  uint8_t PassRush = 0;
  int RealSeasonSacks = -1;  // when not negative, his real-season sacks become this figure
};

// A listed blocker's season, keyed like a defender. A non-empty City limits the entry to a
// slot whose team's trimmed location name is that city.
struct StarBlocker {
  std::string Key;
  std::string City;
};

// A listed receiver: "first last"; he counts while younger than StarReceiverAgeLimit.
struct StarReceiver {
  std::string Name;
};

struct StarPlayerTables {
  std::vector<StarDefender> Defenders;
  std::vector<StarBlocker> Blockers;
  std::vector<StarReceiver> Receivers;
};

// The tables the program ships: empty, since the players they would list are real people.
StarPlayerTables BuiltInStarPlayers();

inline constexpr int StarReceiverAgeLimit = 33;
inline constexpr double StarReceiverFactor = 1.1;
inline constexpr double MaxRatingScaleFactor = 1.25;
// Blocking ratings of a listed blocker: above the 0-10 scale from 1961, 10 before.
inline constexpr int StarBlockerRating = 11;
inline constexpr int EarlyStarBlockerRating = 10;
inline constexpr int LastEarlyStarBlockerYear = 1960;

struct RatingConversionState {
  RatingConversionState();
  // Multiplier of the catch-rating formula above one reception per game of the era; 1
  // unless the player is a listed star receiver.
  double RatingScaleFactor = 1;
  StarPlayerTables StarPlayers;
};

extern RatingConversionState RatingConversion;

// The one-time conversion of the current player's older ratings (the identity record's
// PassBlockingBase .. PassRushBase with his real season) into RunDefense, PassRush,
// PassDefense, RunBlocking, PassBlocking, OverallDefense and ReceivingRating. While
// Session.RatingsConversionRunning is 1 it works on roster slot 1. It changes nothing for a
// player already marked converted, during a raw model load, for a season after 2005 or for a
// player whose team number is not CurrentTeamNumber. It does not write the marker: the
// caller does.
void ConvertPlayerRatings();

// The current player's ReceivingRating (0 to 13) from his real-season receptions per game
// against the era's completions per game; writes the converted marker. The caller sets
// TeamPassAttemptSum (the team's real-season pass attempts, or 0) and
// Lineup.PlayerOffensePosition; each call raises TeamPassAttemptSum by 1.
void CalculateCatchRating();

// The star tables' part of the conversion: listed defenders' and blockers' ratings, and the
// clean-up of the older defensive ratings by defensive position.
void ApplyStarPlayerRatings();

// Sets RatingScaleFactor for a listed star receiver younger than 33; leaves it otherwise.
void ApplyStarReceiverFactor();

// Called by the team load for a player whose older blocking or defensive ratings are all 0.
// It changes nothing, by design: such a player keeps the ratings he was loaded with.
void FillMissingPlayerRatings();

}  // namespace gv
