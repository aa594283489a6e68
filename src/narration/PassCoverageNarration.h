#pragma once
// Who a pass was for and how well he was covered, and the pass's route word. The pass
// narration decides when each is told; every choice is a game draw (RandomRoll).
namespace gv {

// Sets RouteWord from PassRoute (empty for a route without a word); some calls then clear
// PassRoute ("FAKEPASS", "SECONDARY", "SCREEN", "FAKEPASS-HOLDER") or make it "Flicker"
// ("FLEAFLKR", "REVERSEFLEAFLKR"). Writes no line.
void SetRouteWord();
// Tells, by ReceiverCoverageLevel, whether the target was open, covered, or double or
// triple covered (at most three lines), and names the covering defender (CoverageNarrated).
// Nothing for a blitzing cover man, some trick calls or with the short play-by-play setting.
void DescribeReceiverCoverage();
// Names the intended receiver of an incompletion and the defender on him, then decides and
// tells tight coverage and, now and then, the receiver's plea for a flag.
void DescribeIntendedReceiver();
// Decides TightCoverage from the covering defender's penalty letter, era and ratings.
void DecideTightCoverage();
// Rewrites the current line with the tight coverage by CoverDefenderName.
void DescribeTightCoverage();
// Appends the target's plea for a flag.
void DescribeFlagPlea();

}  // namespace gv
