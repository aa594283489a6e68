/*
 * Checks the short texts shown for players: a name with a rating or role, cut to a length limit,
 * and a line of game statistics. The functions build strings from their arguments alone, and a
 * rating text made by one is passed on to the caption function, which cuts the name to fit.
 */
#include <gtest/gtest.h>

#include "display/field/VerticalCaptions.h"

namespace gv {
namespace {

// The rating is the mean of two values, (7 + 8) / 2 = 7.5. Name, blank and rating may take nine
// characters; otherwise the name keeps 9 - 1 - 3 = 5 letters and two dots replace the blank. A
// star lengthens the rating and costs one more letter.
TEST(VerticalCaptions, LinemanCaptionIsCutToTheLimit) {
  EXPECT_EQ(VerticalCaptionWithRating("Williams", VerticalLinemanRating(7, 8, false, false), 9), "Willi..7.5");
  EXPECT_EQ(VerticalCaptionWithRating("Williams", VerticalLinemanRating(7, 8, false, true), 9), "Will..7.5*");
  EXPECT_EQ(VerticalCaptionWithRating("Lee", VerticalLinemanRating(7, 8, false, false), 9), "Lee 7.5");
  // Exactly at the limit the whole text stays; one over, the name is cut.
  EXPECT_EQ(VerticalCaptionWithRating("Jones", "7.5", 9), "Jones 7.5");
  EXPECT_EQ(VerticalCaptionWithRating("Joness", "7.5", 9), "Jones..7.5");
  EXPECT_EQ(VerticalLinemanRating(11, 12, false, false), " 10+");
  EXPECT_EQ(VerticalLinemanRating(10, 10, false, false), "10");
  EXPECT_EQ(VerticalLinemanRating(7, 8, true, false), "");
  // A hidden rating is empty, but the blank after the name remains.
  EXPECT_EQ(VerticalCaptionWithRating("Lee", VerticalLinemanRating(7, 8, true, false), 9), "Lee ");
}

// The same cut with a fixed ending: "QB" leaves six letters, the three characters of "Q\B" leave
// five.
TEST(VerticalCaptions, QuarterbackCaption) {
  EXPECT_EQ(VerticalQuarterbackCaption("Smith", 9, false), "Smith QB");
  EXPECT_EQ(VerticalQuarterbackCaption("Smith", 9, true), "Smith Q\\B");
  EXPECT_EQ(VerticalQuarterbackCaption("Montgomery", 9, false), "Montgo..QB");
  EXPECT_EQ(VerticalQuarterbackCaption("Montgomery", 9, true), "Montg..Q\\B");
  EXPECT_EQ(VerticalQuarterbackCaption("Abcdef", 9, false), "Abcdef QB");
  EXPECT_EQ(VerticalQuarterbackCaption("Abcdefg", 9, false), "Abcdef..QB");
}

TEST(VerticalCaptions, SkillSlotRatings) {
  EXPECT_EQ(VerticalSkillRating(8, "WR", 0, 0, false, false, "WR"), "8");
  EXPECT_EQ(VerticalSkillRating(11, "WR", 0, 0, false, false, "WR"), " 10+");
  EXPECT_EQ(VerticalSkillRating(10, "WR", 0, 0, false, false, "WR"), "10");
  // A guard in a tight-end slot: 0.75 of his blocking, rounded up at a half.
  EXPECT_EQ(VerticalSkillRating(3, "G", 8, 6, false, false, "TE"), "5.5");
  EXPECT_EQ(VerticalSkillRating(3, "G", 10, 10, true, false, "TE"), "6");
  EXPECT_EQ(VerticalSkillRating(8, "WR", 0, 0, false, true, "WR"), "WR");
}

TEST(VerticalCaptions, DefenderStarGoesAfterTheWholeCaption) {
  EXPECT_EQ(VerticalDefenderCaption("Butkus", 9, false, false, 9), "Butkus 9");
  EXPECT_EQ(VerticalDefenderCaption("Butkus", 9, false, true, 9), "Butkus 9*");
  // The text " 10+" has four characters, so only four letters of the name fit.
  EXPECT_EQ(VerticalDefenderCaption("Butkus", 12, false, false, 9), "Butk.. 10+");
  EXPECT_EQ(VerticalDefenderCaption("Butkus", 9, true, false, 9), "Butkus ");
}

TEST(VerticalCaptions, RoleCaptionCutsAtNineLetters) {
  EXPECT_EQ(VerticalRoleCaption("Abcdefghijkl", 9), "Abcdefghi..");
  EXPECT_EQ(VerticalRoleCaption("Abcdefghi", 9), "Abcdefghi");
  // Outer blanks are removed before the letters are counted.
  EXPECT_EQ(VerticalRoleCaption("  Abcdefghij  ", 9), "Abcdefghi..");
}

// A line is empty until its own kind of play has happened: receptions give a back no text, rushes
// do. Passing reads attempts, completions, yards. Defensive parts with a zero count are left out.
TEST(VerticalCaptions, StatLines) {
  VerticalGameStats s;
  EXPECT_EQ(VerticalOffenseStatText("QB", s), "");
  EXPECT_EQ(VerticalOffenseStatText("WR", s), "");
  s.PassAttempts = 20, s.PassCompletions = 12, s.PassYards = 150;
  EXPECT_EQ(VerticalOffenseStatText("QB", s), "20/12/150 yds");
  s.Receptions = 3, s.ReceivingYards = 41;
  EXPECT_EQ(VerticalOffenseStatText("WR", s), "3/41 yds");
  EXPECT_EQ(VerticalOffenseStatText("TE", s), "3/41 yds");
  EXPECT_EQ(VerticalOffenseStatText("RB", s), "");
  s.RushAttempts = 4, s.RushYards = -3;
  EXPECT_EQ(VerticalOffenseStatText("RB", s), "4/-3 yds");

  VerticalGameStats d;
  EXPECT_EQ(VerticalDefenseStatText(d), "");
  d.Tackles = 5, d.Sacks = 1, d.Interceptions = 1;
  EXPECT_EQ(VerticalDefenseStatText(d), "5-Tk 1-Sk 1-Int");
  VerticalGameStats i;
  i.Interceptions = 2;
  EXPECT_EQ(VerticalDefenseStatText(i), "2-Int");
  VerticalGameStats k;
  k.Sacks = 1;
  EXPECT_EQ(VerticalDefenseStatText(k), "1-Sk");
}

}  // namespace
}  // namespace gv
