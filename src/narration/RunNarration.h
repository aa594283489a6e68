#pragma once
// Pieces the run, run-body and tackle narration share: wording tables (a roll band to a
// text pattern), the pattern filler and the small lookups of the ball carrier and the
// defence.
//
// A pattern is plain text with pieces in braces: {Q} the quarterback, {C} the ball carrier,
// {R} the receiver of a hand-off form, {D} the direction word, {CW} the counter word, {F} the
// first back, {V} the reverse runner, {L} the lead blocker, {K} the kicker, {H} the holder,
// {S} the snapper, {U} the punter, {W} the passer, {B2} the player of offensive lineup slot 2,
// {T} the tackler, {A} the second defender, {DEF} the defence's location, {Pn} the play's
// choice of phrase n and {Pn-trim} that choice without outer blanks. A piece passed to Say
// by name wins over the standard one.
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "platform/Texts.h"

namespace gv {

struct WordingBand {
  int low;
  int high;
  const char* text;
};

// The text of the band holding `roll` (empty when no band does).
std::string_view BandText(std::span<const WordingBand> table, int roll);

using SayPiece = std::pair<const char*, std::string>;
std::string Say(std::string_view pattern, std::initializer_list<SayPiece> pieces = {});
// Draws RandomRoll(n) and fills the pattern of the band it lands in.
std::string SayRolled(std::span<const WordingBand> table, int n, std::initializer_list<SayPiece> pieces = {});
// The same texts as views of one working text, good until the next Say of any kind: for a
// line that is written at once (Append(SayView(...))), with no text made for it on the way.
std::string_view SayView(std::string_view pattern, std::initializer_list<SayPiece> pieces = {});
std::string_view SayRolledView(std::span<const WordingBand> table, int n, std::initializer_list<SayPiece> pieces = {});

// Words of the run being told, set when DescribeRunPlay starts.
struct RunWords {
  std::string Direction = "right";  // "left" or "right"
  std::string CounterWord;          // "counter " or empty
  std::string SecondSlotName;       // last name in offensive lineup slot 2
};
extern RunWords Run;

// The ball carrier's real-season rushing attempts and long run.
int CarrierRealRushAttempts();
int CarrierRealRushLong();
// The defensive lineup slot (1..11) holding a defence roster slot; 0 when none does.
int DefenseSlotOfPlayer(int rosterSlot);
// Linemen, linebackers and backs of the snap's defensive formation.
int DefenseLinemenCount();
int DefenseLinebackerCount();
int DefenseBackCount();
// A defender's overall defensive rating (0 for nobody).
int DefenderOverallRating(int rosterSlot);

// The line of a defender X getting a hand on the runner.
std::string ContactLine(const std::string& defender);

}  // namespace gv
