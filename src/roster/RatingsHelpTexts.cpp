// The words the program explains its player ratings with.
#include <string>
#include <utility>
#include <vector>

#include "roster/RosterTools.h"

namespace gv {

// The list is a function-local static, built on the first call and kept until the program ends, so
// callers may hold the reference and later calls cost no copying. Entries carry no key: their
// order in the list is all that tells them apart.
const std::vector<std::string>& RatingsHelpCaptions() {
  // Adjacent literals with no comma between them join into one entry, as in the Receiving-RAC text
  // that runs over two lines. A comma lost at the end of an entry would therefore still compile
  // and silently merge two captions. Worked from the first text: a lineman rated 8 stands 2 points
  // above the average 6, which is worth about .2 yards a rush.
  static const std::vector<std::string> captions = {
      "Run Block: Adjusts rushing by .1 yards per point. Average lineman is rated a 6.",
      "Pass Block: Adjusts sack percentage by .5 sacks per point per 100 attempts. Average lineman is rated a 6.",
      "Receiving-Catch: Receiver rating that adjusts completion and interception percentages.",
      "Receiving-RAC: Run after catch rating that shows the relative value of the receiver's ability to gain "
      "yardage after the catch.",
      "Receiving-Routes: Depth of pass routes where receiver will be most successful",
      "Rushing Style: Type of runs performed best by the player.",
      "Short Yardage: Short yardage rushing (1-10).",
      "Breakaway Rushing: Breakaway rushing (1-10).",
      "Keyed Correctly: Yardage subtracted from the rushing average when keyed.",
      "Workhorse: Yardage added to the rushing average when the defense does not play run defense.",
      "QB Pressure: Adjustment to passer in pressure situations (1-10).",
      "QB Audible: QB ability to audible (1-10).",
      "Run Defense: Adjusts opponent rush average by .1 yards per point. Average DL is rated 5.5 ",
      "Pass Defense: Adjusts opponent completion percentage, interception percentage, and average gain. Average DB "
      "is rated 5.5.",
      "Pass Rush: Adjusts opponent sacks when on the line by .5 sacks per point per 100 attempts. Much higher when "
      "blitzing.",
      "Defense: Overall weighted defense. Average starter is rated 6.",
      "Kickoff Distance: Average kickoff distance.",
      "Opp Kick Return Adj: Average adjustment to opponent kick return average.",
      "Durability: Multi-Game: 0-10 rating for games missed. Zero rated players will miss most games, 10's rarely.",
      "Durability: In-Game: Strong+ won't miss much time during a game. Weak- frequently miss time.",
      "Penalties: Plus(+) reduces penalties, minus(-) increase penalties.",
      "ST Coverage: Special teams coverage rating(1-3). Each point adjusts returns by up to 1 yard for draft teams. "
      "Smaller adjustment for pro teams.",
      "Contract: User entered contract information.",
      "",
      "Formula adjustments listed above are approximate and vary with game situation, field position, etc.",
      "",
  };
  return captions;
}

// Pairs of label and explanation, held in a vector so that they keep the order written here;
// finding a label means scanning the rows, and nothing rejects a label entered twice. The
// reference stays valid as for the captions.
const std::vector<std::pair<std::string, std::string>>& PlayerRatingsDescriptions() {
  // Several figures also stand in the caption list, such as .1 yards and .5 sacks per point and
  // the average lineman of 6. The two lists share no constants, so a changed figure has to be
  // edited in both. Pass blocking of 8 against 6 means 2 times .5, or 1 sack per 100 attempts.
  static const std::vector<std::pair<std::string, std::string>> rows = {
      {"Work", "Yardage added to a rushing play when defense is not keying the player OR playing a run defense."},
      {"Key", "Yardage subtracted from a rushing play when runner is correctly keyed."},
      {"S, Short Yardage", "Short yardage rushing reflecting the chance of gaining yardage(1-10)."},
      {"B, Breakaway Rushing", "Breakaway rushing reflecting the chance of a breakaway run(1-10)."},
      {"BKR, Run Block",
       "Run block rating. Each rating point is worth approximately .1 yards. Average lineman is rated a 6."},
      {"BKP, Pass Block",
       "Pass block rating. Adjusts sack percentage by .5 sacks per point per 100 attempts. Average lineman is rated "
       "a 6."},
      {"Blk", "Run block/pass block ratings."},
      {"KO, Kickoff Distance", "Average kickoff distance."},
      {"Opp Kick Return Adj", "Average yardage adjustment to opponent kick return average."},
      {"Catch", "Receiver rating that adjusts completion and interception percentages."},
      {"RAC, Receiving RAC", "Run after catch rating reflecting the receiver's ability to gain yardage after the catch."},
      {"Route, Receiving-Routes", "Depth of pass routes where receiver will be most successful."},
  };
  return rows;
}

}  // namespace gv
