#pragma once
// Small pieces the catch, interception and incompletion lines share: the play's names, its
// result and call tests, and the line, display-code and crowd-cue writers. Every draw is a
// game draw (RandomRoll); the crowd cues are skipped in an instant game.
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/GameState.h"
#include "engine/formulas/SnapCalls.h"
#include "platform/CodeChoices.h"

namespace gv::pass_narration {

bool ShortNarration();  // the short play-by-play setting
bool OneIn(int n);      // RandomRoll(n) = 1
void Add(std::string_view text);              // opens a line
void Replace(std::string_view text);          // rewrites the current line
void Extend(std::string_view text);           // appends to the current line
void ExtendTrimmed(const std::string& text);  // appends to the trimmed current line
const std::string& P(int category);           // the play's wording of a phrase category

// Trimmed names: the target, his cover man, the deflector, the tipper at the line, the
// interceptor and the passer.
std::string Receiver();
std::string Cover();
std::string Deflector();
std::string Tipper();
std::string Interceptor();
std::string Passer();

bool Complete();
bool Incomplete();
bool Intercepted();
// A "SHORT" or "MEDIUM" call, or a "LONG" one on RandomRoll(2) = 1 (drawn only then).
bool ShortRangeCall();
// Routes a defender can jump: "OUT", "CROSS", "SLANT", "IN", "HITCH".
bool JumpableRoute();
// The target was named and nothing else (dive, hit, drop, throw-away, bad throw, contest) was told.
bool CatchReady();

bool ValidSide(int side);
bool ValidPlayer(int p);
// The target's roster slot, and that of the defender covering him; 0 for none.
int TargetSlot();
int CoverSlot();
bool CoverBlitzes();

// Copies the current line to an event line (4 the catch, 5 the pass result).
void CopyToEvent(int kind);
// Gives the current line and every line after it, to the end of the buffer, a display code.
void CodeFromCurrentLine(int16_t code);
// The crowd cues, skipped in an instant game.
void CueCrowd();
void CueCatchCrowd();

// Receiver and deflector both come down with the ball; `ruling` closes it.
void TellSimultaneousCatch(const std::string& ruling);
// "off his helmet" and the like, by RandomRoll(10).
std::string OffBodyPartLine();

}  // namespace gv::pass_narration
