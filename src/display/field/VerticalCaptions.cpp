/*
 * Builds the marker captions and statistics lines as plain strings from the values handed in, with
 * no access to the game state. Captions with a rating first turn it into text, apply the hide and
 * star flags, and then share one cutting routine that shortens the name and never the rating.
 */
#include "display/field/VerticalCaptions.h"

#include <cmath>

#include "platform/Numbers.h"
#include "platform/Texts.h"

namespace gv {

std::string VerticalNumberText(double x) { return Trim(Str(x)); }

std::string VerticalCaptionWithRating(const std::string& name, const std::string& rating, int maxLength) {
  const std::string whole = name + " " + rating;
  if (static_cast<int>(whole.size()) <= maxLength) return whole;
  // The cut caption comes out one character over maxLength: with a limit of 9 and "QB", six
  // letters are kept and "Montgo..QB" has ten. The floor at 0 covers a rating that alone fills the
  // limit.
  const long keep = std::max<long>(0, maxLength - static_cast<long>(rating.size()) - 1);
  return Left(name, keep) + ".." + rating;
}

std::string VerticalLinemanRating(int run, int pass, bool hideRatings, bool starred) {
  const double mean = (pass + run) / 2.0;
  std::string r = mean > 10 ? " 10+" : VerticalNumberText(mean);
  // Clearing before the star is added keeps the "*" visible when ratings are hidden.
  if (hideRatings) r.clear();
  if (starred) r += "*";
  return r;
}

std::string VerticalSkillRating(int receiving, const std::string& offensePosition, int runBlocking, int passBlocking,
                                bool resting, bool hideRatings, const std::string& slotLabel) {
  std::string r = receiving < 11 ? VerticalNumberText(receiving) : " 10+";
  if (IsOneOf(Trim(offensePosition), {"C", "T", "G", "C-G", "G-T", "OL", "C-T"})) {
    double run = runBlocking, pass = passBlocking;
    if (resting) run *= 0.8, pass *= 0.8;
    // Each rating is scaled and rounded half up before the mean: run 8 and pass 6 give 6 and 5,
    // shown as 5.5. Resting they give 5 and 4, shown as 4.5.
    const double r2 = std::floor(0.75 * run + 0.5), p2 = std::floor(0.75 * pass + 0.5);
    r = VerticalNumberText((p2 + r2) / 2);
  }
  if (hideRatings) r = slotLabel;
  return r;
}

std::string VerticalDefenderCaption(const std::string& name, double grade, bool hideRatings, bool starred,
                                    int maxLength) {
  std::string r = grade > 10 ? " 10+" : VerticalNumberText(grade);
  if (hideRatings) r.clear();
  // The star is added after the cut, so it does not count against maxLength.
  std::string caption = VerticalCaptionWithRating(name, r, maxLength);
  if (starred) caption += "*";
  return caption;
}

std::string VerticalQuarterbackCaption(const std::string& name, int maxLength, bool singleWing) {
  // A long name is shortened as the others are, and keeps the mark that tells the quarterback.
  return VerticalCaptionWithRating(name, singleWing ? "Q\\B" : "QB", maxLength);
}

std::string VerticalRoleCaption(const std::string& name, int maxLength) {
  const std::string n = Trim(name);
  if (static_cast<int>(n.size()) > maxLength) return Left(n, 9) + "..";
  return n;
}

std::string VerticalOffenseStatText(const std::string& slotLabel, const VerticalGameStats& s) {
  const std::string label = Trim(slotLabel);
  if (label == "QB") {
    if (s.PassAttempts < 1) return "";
    return VerticalNumberText(s.PassAttempts) + "/" + VerticalNumberText(s.PassCompletions) + "/" +
           VerticalNumberText(s.PassYards) + " yds";
  }
  if (label == "RB") {
    if (s.RushAttempts < 1) return "";
    return VerticalNumberText(s.RushAttempts) + "/" + VerticalNumberText(s.RushYards) + " yds";
  }
  // Any other label is judged by catches alone, so carries by such a player are not shown.
  if (s.Receptions <= 0) return "";
  return VerticalNumberText(s.Receptions) + "/" + VerticalNumberText(s.ReceivingYards) + " yds";
}

std::string VerticalDefenseStatText(const VerticalGameStats& s) {
  std::string t;
  if (s.Tackles > 0) t = VerticalNumberText(s.Tackles) + "-Tk";
  if (s.Sacks > 0) t += " " + VerticalNumberText(s.Sacks) + "-Sk";
  if (s.Interceptions > 0) t += " " + VerticalNumberText(s.Interceptions) + "-Int";
  // Each later part brings its own leading blank; the trim removes it when there are no tackles,
  // turning " 1-Sk" into "1-Sk".
  return Trim(t);
}

}  // namespace gv
