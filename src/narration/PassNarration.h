#pragma once
// The pieces of a pass play's narration. DescribePassPlay (narration/PlayNarration.h) tells
// the throw itself and calls these in a fixed order; each appends its own lines from the
// current count (DescribeNoOpenReceiver rewrites the current line) and reads and sets the
// play's narration flags in the game state. Every choice of wording is a game draw.
#include <string>

namespace gv {

// ---- Before the throw: play action, drop-back, rush, pocket, scramble ----
void DescribePlayAction();
void DescribeDropBack();
void DescribePassRush();
void DescribePocketTime();
void DescribeScramble();
void DescribeNoOpenReceiver();

// ---- Sacks and bad throws ----
void DescribeSack();
void DescribeBadThrow();

// ---- Catches, deflections and interceptions ----
void DescribeTippedPass();
void DescribeRouteJumped();
void DescribeContestedPass();
void DescribeReceiverHit();
void DescribeDroppedPass();
void DescribeCatchAttempt();
void DescribeGreatCatch();
void DescribeCompletion();
void DescribeIncompletion();
void DescribeInterception();

// ---- After the catch and the interception return ----
void DescribeRunAfterCatch();
void DescribeInterceptionReturn();

// ---- Shared by the drop-back and bad-throw lines ----
// How a line about the passer opens at line `line`: "he" when the line just before it begins
// with the passer's name or, trimmed, ends with it; otherwise the passer's name.
std::string PasserSubjectAt(int line);
// True when line `line` begins with the passer's name or, trimmed, ends with it.
bool LineNamesPasser(int line);

}  // namespace gv
