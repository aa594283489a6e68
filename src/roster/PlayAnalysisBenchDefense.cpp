// The bench's defensive refusals and the texts of its coverage match-ups.
#include <algorithm>

#include "platform/Numbers.h"
#include "platform/Texts.h"
#include "platform/ReportText.h"
#include "roster/PlayAnalysisBench.h"

namespace gv {

namespace {

// Decides whether a defensive call is allowed and builds the text rows for match-ups, blitzers and
// keyed runners. The functions work only from their arguments and return a value, so they touch no
// game state and can be called in any order. The caller shows a refusal, stores the call and fills
// the lists.
const char* const RunSixBacks = "You may not call a RUN defense with 6 or more defensive backs!";
const char* const RunFiveBacks = "You may not call a RUN defense with 5 or more defensive backs!";
const char* const PassFewerThan3 = "You may not call a PASS defense with fewer than 3 defensive backs!";
const char* const PassFewerThan4 = "You may not call a PASS defense with fewer than 4 defensive backs!";
const char* const PassRunSupport = "You may not call a PASS defense with the FS in run support!";
const char* const PreventFewerThan4 = "You may not call a PREVENT defense with fewer than 4 defensive backs!";
const char* const PreventRunSupport = "You may not call a PREVENT defense with the FS in run support!";
const char* const GoalLine = "You may not call a GOAL LINE defense with 5 or more defensive backs!";
const char* const NoKey = "You may not key a runner with this setup!";
const char* const NoDoublers = "You don't have enough available players for double coverage!";

std::string Rating(int value) { return value > 10 ? "10+" : std::to_string(value); }

}  // namespace

// An empty string means the call is allowed; otherwise the first rule broken gives the message.
// The limits differ by label: five backs pass label 1 but not label 5, and three backs pass label
// 2 but not labels 6 to 8.
std::string PlayAnalysisCallRefusal(int label, int backs, bool runSupport, bool doubledEnabled, int doublers) {
  switch (label) {
    case 1:
      return backs > 5 ? RunSixBacks : "";
    case 2:
      if (backs <= 2) return PassFewerThan3;
      return runSupport ? PassRunSupport : "";
    case 3:
      // The game's rule: "Prevent" names a PREVENT defense.
      if (backs <= 3) return PreventFewerThan4;
      return runSupport ? PreventRunSupport : "";
    case 4:
      return backs >= 5 ? GoalLine : "";
    case 5:
      if (!doubledEnabled) return NoKey;
      return backs >= 5 ? RunFiveBacks : "";
    case 6:
      if (!doubledEnabled || doublers <= 0) return NoDoublers;
      if (backs < 4) return PassFewerThan4;
      return runSupport ? PassRunSupport : "";
    case 7:
    case 8:
      if (backs < 4) return PassFewerThan4;
      return runSupport ? PassRunSupport : "";
    default:
      return "";
  }
}

// Gives -1 for an empty list. The strict comparison keeps the first of equal values, so 3, 7, 7
// gives index 1.
int PlayAnalysisBestIndex(const std::vector<double>& values) {
  int best = -1;
  for (size_t i = 0; i < values.size(); ++i)
    if (best < 0 || values[i] > values[static_cast<size_t>(best)]) best = static_cast<int>(i);
  return best;
}

std::string PlayAnalysisCoverManText(const PlayAnalysisCoverMan& c, int receiverRating,
                                     const std::string& receiverPosition) {
  if (c.Defender == 0) return "*** UNCOVERED ***";
  const std::string who = c.SlotLabel + "  " + Trim(c.LastName);
  if (c.Blitzing) return who + "\n*** BLITZING ***";
  std::string text = who + "  " + Rating(c.PassDefense);
  const std::string defender = Trim(c.DefensePosition);
  // The gap must be more than 5: a defender rated 4 is a mismatch for a receiver rated 10 but not
  // for one rated 9. A WR covered by anyone but a DB or CB is a mismatch whatever the ratings.
  const bool outclassed = c.PassDefense + 5 < receiverRating;
  const bool wrOnNonBack = Trim(receiverPosition) == "WR" && defender != "DB" && defender != "CB";
  if (outclassed || wrOnNonBack) text += "\n*** MISMATCH ***";
  return text;
}

std::string PlayAnalysisZoneBacksText(const std::vector<std::string>& lastNames) {
  if (lastNames.empty()) return "Zone DB(s): NONE";
  std::string text = "Zone DB(s): ";
  for (size_t i = 0; i < lastNames.size(); ++i) text += (i ? ", " : "") + Trim(lastNames[i]);
  return text;
}

std::string PlayAnalysisBlitzRow(const PlayAnalysisBlitzer& b, bool narrowScreen) {
  std::string name = Trim(b.LastName);
  // The name is cut only when a blitz rate follows it, which is when the row needs the room.
  if (b.Blitzes > 0 && narrowScreen) name = Left(name, 7);
  std::string text = b.Label + " " + name + " ";
  if (b.PassRush != 0) text += Str(static_cast<long long>(b.PassRush));
  if (b.Blitzes > 0) {
    const double rate = b.DefensiveSnaps >= 1 ? b.Blitzes * 100.0 / b.DefensiveSnaps : 0.0;
    text += "   " + std::to_string(RoundEven(rate)) + "%";
    // The mark needs both a high rate and enough blitzes, so one blitz in two snaps does not earn
    // it. With a pass rush of 4 the limits are 32 percent and 3 blitzes, so 5 blitzes in 15 snaps,
    // 33.3 percent, are marked. The clamps hold the limits within 20 to 35 percent and 3 to 5
    // blitzes.
    const double rateLimit = std::clamp(b.PassRush * 3.0 + 20, 20.0, 35.0);
    const double countLimit = std::clamp(b.PassRush / 2.0, 3.0, 5.0);
    if (rate > rateLimit && b.Blitzes >= countLimit) text += "!";
  }
  return text;
}

std::string PlayAnalysisKeyRow(int slot, const std::string& shortName, const std::string& offensePosition) {
  return std::to_string(slot) + " " + Left(Trim(shortName), 10) + " " + Trim(offensePosition);
}

std::string PlayAnalysisCoverRow(const std::string& receiverShortName, int catches, int receivingYards,
                                 const PlayAnalysisCoverMan* coverMan, const std::string& coverShortName) {
  // The second figure is yards per catch, so 5 catches for 62 yards give 12.4; no catches give 0.0
  // instead of a division by zero.
  std::string text = Trim(receiverShortName) + " (" + std::to_string(catches) + "/" +
                     OneDecimal(catches > 0 ? static_cast<double>(receivingYards) / catches : 0.0) + ")";
  if (coverMan == nullptr || coverMan->Defender == 0) return text + " vs NONE";
  return text + " vs " + Trim(coverShortName) + Str(static_cast<long long>(coverMan->PassDefense)) + " " +
         PadField(coverMan->DefensePosition, 5);
}

// The first label shows whatever the limit, and each step up to 3 adds one: a limit of 2 shows the
// first three.
std::vector<bool> PlayAnalysisDeepLabelsShown(int coverDeepDbLimit) {
  return {true, coverDeepDbLimit >= 1, coverDeepDbLimit >= 2, coverDeepDbLimit >= 3};
}

}  // namespace gv
