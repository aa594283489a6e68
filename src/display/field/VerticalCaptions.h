#pragma once
// The texts on the upright field's markers and beside them: a last name with a rating cut
// to the caption limit, the quarterback's and the kick roles' captions, and the small
// game-statistics lines. Pure texts, worked out without a window.
#include <string>

namespace gv {

// The shortest decimal text of a number: 7, 7.5, 12.
std::string VerticalNumberText(double x);

// Name, blank and rating when they fit in `maxLength`; otherwise the name cut so that the
// cut name, ".." and the rating fill `maxLength`.
std::string VerticalCaptionWithRating(const std::string& name, const std::string& rating, int maxLength);

// A lineman's rating text from his whole game blocking ratings: the mean, " 10+" above 10,
// "" when ratings are hidden, a trailing "*" when he plays out of position or rests.
std::string VerticalLinemanRating(int run, int pass, bool hideRatings, bool starred);

// A skill slot's rating text: the receiving rating (" 10+" from 11), for a lineman standing
// in the slot his scaled blocking mean; the slot's own label when ratings are hidden.
std::string VerticalSkillRating(int receiving, const std::string& offensePosition, int runBlocking, int passBlocking,
                                bool resting, bool hideRatings, const std::string& slotLabel);

// A defender's caption: the rating text is his game grade (" 10+" above 10, "" when ratings
// are hidden); the "*" for out of position or resting goes after the whole caption.
std::string VerticalDefenderCaption(const std::string& name, double grade, bool hideRatings, bool starred,
                                    int maxLength);

// "Smith QB", "Smith Q\B" in a single-wing set; a long name is cut as the others are, "Montgo..QB".
std::string VerticalQuarterbackCaption(const std::string& name, int maxLength, bool singleWing);

// A kicking-unit role's caption: the trimmed last name, cut to nine letters and ".." when
// longer than the limit.
std::string VerticalRoleCaption(const std::string& name, int maxLength);

struct VerticalGameStats {
  int PassAttempts = 0, PassCompletions = 0, PassYards = 0;
  int RushAttempts = 0, RushYards = 0;
  int Receptions = 0, ReceivingYards = 0;
  int Tackles = 0, Sacks = 0, Interceptions = 0;
};

// The statistics line under an offensive marker, by the slot's label ("QB", "RB", other).
std::string VerticalOffenseStatText(const std::string& slotLabel, const VerticalGameStats& s);
// The statistics line above a defender: "5-Tk 1-Sk 1-Int".
std::string VerticalDefenseStatText(const VerticalGameStats& s);

}  // namespace gv
