/*
 * Turns the snap just played into display text and counted data, working on the shared Game and
 * League state. DescribeSnapForLogs drives it: the analysis labels come first, then the call texts
 * of the play-log entry, then the game's scouting entries and the teams' tendency tallies. The
 * order matters because building the offence label can set Game.PlayCategory, which the defence
 * label, the scouting entries and the tallies read afterwards. The log texts go by
 * Game.LoggedPlayCategory instead. Several helpers also leave results in Game, such as the
 * formation indexes and the doubled-receiver count.
 */
#include "engine/PlayLabels.h"

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

#include "engine/GameState.h"
#include "engine/PlayLog.h"
#include "league/Formations.h"
#include "league/LeagueState.h"
#include "narration/NarrationHelpers.h"
#include "platform/CodeChoices.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"
#include "session/GameWindowState.h"

namespace gv {

// Codes are compared with literals of known length: a length check first, no strlen.
using namespace std::string_view_literals;

namespace {

// The text's trailing blanks taken off and `tail` added, in the text's own storage: what
// RTrim(text) + tail gives, without a copy of each.
void TrimAndAppend(std::string& text, std::string_view tail) {
  // The trimmed view starts where the text starts, so its size is the length to keep and the
  // resize can only shorten.
  text.resize(RTrimView(text).size());
  text += tail;
}

// The first `width` characters kept, in place (what Left gives for a positive width).
void CutTo(std::string& text, std::size_t width) {
  // The test is needed because resize would pad a shorter text with null characters up to the
  // width.
  if (text.size() > width) text.resize(width);
}

// Appends a line of a label (after a carriage return) in place.
void AddLine(std::string& label, std::string_view text) {
  label += '\r';
  label += text;
}

// Sides and roster places count from 1, so a 0, which the labels below treat as nobody, is refused
// before it can index a League table.
bool ValidSide(int side) { return side >= 1 && side <= SideCount; }
bool ValidPlayer(int p) { return p >= 1 && p <= RosterSize; }

std::string LastName(int side, int p) {
  return ValidSide(side) && ValidPlayer(p) ? Trim(League.PlayerLastNames[side][p]) : "";
}

// First letter unchanged, the rest lower case ("OFFTACKLE" gives "Offtackle"), made in one text.
std::string Capitalised(std::string_view code) {
  // The length of the lowered text is tested before its first letter is put back, so an empty code
  // stays empty instead of being indexed.
  std::string text = LCase(code);
  if (!text.empty()) text[0] = code[0];
  return text;
}
// The same with the first letter upper case.
std::string TitleForm(std::string_view code) {
  std::string text = LCase(code);
  if (!text.empty()) text[0] = UCase(code.substr(0, 1))[0];
  return text;
}

// The play being described is one past the finished count: with PlayCount 0 it is entry 1. The
// clamp makes plays past the limit share the last entry, MaxPlaysPerGame + 1, so the per-play
// arrays need that many entries.
int PlayIndex() { return std::clamp(Game.PlayCount + 1, 1, MaxPlaysPerGame + 1); }

bool OptionCall() { return Game.OptionPlay == 1 || Game.TripleOptionCall == 1 || Game.RunPassOptionCall == 1; }

// Counts the offence's four blocker flags that are set; a bad side gives 0, which hides the
// blocker tags in both the label and the log text.
int ExtraPassBlockers() {
  if (!ValidSide(Game.OffenseSide)) return 0;
  int count = 0;
  for (int k = 1; k <= 4; ++k)
    if (Game.ExtraPassBlockerOn[Game.OffenseSide][k] == 1) ++count;
  return count;
}

// The target's own coverage depth (the ball carrier's lineup slot).
std::string_view TargetCoverageDepth() {
  // An empty view means the target has no depth of his own, either because the slot is outside the
  // lineup or because nothing is set. The view points into Game, so it must be used before that
  // text changes.
  const int t = Game.BallCarrierSlot;
  return t >= 1 && t <= LineupSlotCount ? std::string_view(Game.ReceiverCoverageDepth[t]) : std::string_view();
}

// Counts without touching Game.DoubledReceiverCount, unlike DoubledList, which writes it.
int DoubledCount() {
  int n = 0;
  for (int d : Game.DoubledReceivers)
    if (d > 0) ++n;
  return n;
}

bool FumbledPunt() { return Game.PlayedOffenseCall == "FUMBLEPUNT"sv || Game.PlayedOffenseCall == "FUMBLEPUNT-RUN"sv; }

// ---- Play-analysis labels ----

std::string CallWord() {
  // Has a side effect: a plain RUN or PASS also sets Game.PlayCategory to 1 or 2.
  // WriteOffenseAnalysisLabel must therefore call it before it reads the category.
  const std::string& call = Game.PlayedOffenseCall;
  if (call == "RUN"sv) {
    Game.PlayCategory = 1;
    return "Run";
  }
  if (call == "PASS"sv) {
    Game.PlayCategory = 2;
    return "Pass";
  }
  // Holds the calls whose shown word is more than the code with a capital; others fall through to
  // Capitalised, so "SWEEP" becomes "Sweep" without an entry here.
  static constexpr std::pair<std::string_view, const char*> Words[] = {
      {"HAILMARY", "Hail Mary"},    {"OFFTACKLE", "Off Tackle"},     {"OVERTOP", "Over The Top"},
      {"DELAYDRAW", "Delayed Draw"}, {"DOUBLEREV", "Double Reverse"}, {"ENDAROUND", "End Around"},
      {"JETSWEEP", "Jet Sweep"},    {"QBKNEEL", "Qb Kneel"},         {"QBSNEAK", "QB Sneak"},
      {"PUSH", "Push"},             {"FAKERUN", "Fake"},             {"FAKERUN-HOLDER", "Fake"},
      {"FAKERUN-KICKER", "Fake"},   {"STATUE", "Statue Of Liberty"}, {"RBPASS", "Trick Pass"},
      {"WRPASS", "Trick Pass"},     {"QBPASS", "Trick Pass"}};
  for (const auto& [code, word] : Words)
    if (call == code) return word;
  return Capitalised(call);
}

// The player's trimmed first or last name as a view of the league's text; empty off the roster.
std::string_view FirstNameView(int side, int p) {
  // The view refers to the League's own text, so it must be used up before that name is changed or
  // moved.
  return ValidSide(side) && ValidPlayer(p) ? TrimView(League.PlayerFirstNames[side][p]) : std::string_view();
}
std::string_view LastNameView(int side, int p) {
  return ValidSide(side) && ValidPlayer(p) ? TrimView(League.PlayerLastNames[side][p]) : std::string_view();
}

// Room for a whole offence label (formation, call, carrier and a few tags) in one block, so
// that it is not grown line by line. Each label is written in place into the play's own text,
// which keeps that room for the same play of the next game.
constexpr std::size_t OffenseLabelRoom = 96;
constexpr std::size_t DefenseLabelRoom = 96;

// Writes the formation, the call word with its route or direction, the carrier and then one line
// for each tag that applies. It overwrites the given text, and it also stores the formation index
// and, through CallWord, possibly the play category in Game.
void WriteOffenseAnalysisLabel(std::string& label) {
  const std::string& call = Game.PlayedOffenseCall;
  // The clamped number only keeps the name lookup inside the table; Game receives the mapped
  // number as it came.
  const int table = std::clamp(MappedOffenseFormation(), 1, FormationTableCount);
  Game.OffenseFormationTableIndex = MappedOffenseFormation();
  label.clear();
  label.reserve(OffenseLabelRoom);
  label += Formations.OffenseFormationNames[table];
  // Must stay ahead of the run and pass flags below, since this call may change the category they
  // are read from.
  std::string word = CallWord();
  // The route's title form, worked out only where a label shows it.
  const auto appendRoute = [](std::string& text) {
    // A route code of two characters or fewer adds nothing, so the separator before it then stands
    // alone.
    if (Game.PassRoute.size() > 2) text += TitleForm(Game.PassRoute);
  };
  const bool run = Game.PlayCategory == 1, pass = Game.PlayCategory == 2;
  // The listed calls are shown without a direction. A run outside the list gets it after a slash:
  // "SWEEP" with direction "L" reads "Sweep/L". After a pitch on a scramble the route and "/Pitch"
  // take the place of the direction.
  if (run && !CodeIsAnyOf(call, "RUN", "DRAW", "DIVE", "OVERTOP", "DELAYDRAW", "REVERSE", "DOUBLEREV", "ENDAROUND",
                          "JETSWEEP", "QBKNEEL", "BOOTLEG", "QBSNEAK", "PUSH", "FAKERUN", "FAKERUN-HOLDER",
                          "FAKERUN-KICKER", "STATUE")) {
    if (Game.OffensePlayCall == "SCRAMBLE-PITCH"sv) {
      word += '-';
      appendRoute(word);
      word += "/Pitch";
    } else {
      word += '/';
      word += Game.RunDirection;
    }
  }
  if (pass) {
    // Passes outside this list show their route, so "SHORT" with route "SLANT" reads
    // "Short/Slant". The tip, combo and plus marks follow in that order and apply to the listed
    // calls too.
    if (!CodeIsAnyOf(call, "PASS", "SEAM", "ISOLATE", "SPIKE", "FAKEPASS", "SCREEN", "HAILMARY", "RBPASS", "WRPASS",
                     "FLEAFLKR", "FAKEPASS-HOLDER", "TEPASS", "PASSTOQB", "DOUBLEPASS", "REVERSEFLEAFLKR")) {
      if (call == "SECONDARY"sv) {
        AddLine(label, "-Secondary");
      } else {
        word += '/';
        appendRoute(word);
      }
    }
    if (Game.OffensePlayCall == "DEFLECTL"sv || Game.OffensePlayCall == "DEFLECTQB"sv) word += "/TIP";
    if (Game.ComboPassOn == 1) word += "/Combo";
    if (Game.RoutePlusOption == 1) word += "+";
  }
  // A spike gets one fixed line with no carrier, and whatever was gathered in the word above is
  // dropped.
  if (call == "SPIKE"sv) {
    AddLine(label, "Spike");
  } else {
    AddLine(label, word);
    AddLine(label, FirstNameView(Game.OffenseSide, Game.BallCarrier));
    label += ' ';
    label += LastNameView(Game.OffenseSide, Game.BallCarrier);
  }
  if (call == "DELAY"sv) AddLine(label, "Delay Of Game");
  if (run || pass) {
    if (pass && Game.PlayAction == "Y"sv) AddLine(label, "Play Action");
    if (pass && Game.QbRollout == "Y"sv) AddLine(label, "Rollout");
    if (pass && Game.MustPass == "Y"sv) AddLine(label, "QB Must Pass");
    if (Game.ShotgunFormation == "Y"sv) AddLine(label, "Shotgun");
    if (Game.PistolFormation == 1) AddLine(label, "Pistol");
    if (run && Game.RunCounter == "Y"sv) AddLine(label, "Counter");
    if (pass && ExtraPassBlockers() > 0) {
      AddLine(label, "PassBlock");
      label += Str(static_cast<long long>(ExtraPassBlockers()));
    }
    if (OptionCall()) AddLine(label, "Option");
  }
}

// Writes the defence's formation, call, style, coverage, run focus, blitz, key, doubles and spy.
// It reads Game.PlayCategory for custom coverage, so it has to run after the offence label of the
// same play.
void WriteDefenseAnalysisLabel(std::string& label) {
  const int def = Game.DefenseSide, off = Game.OffenseSide;
  Game.FormationTableIndex = MappedDefenseFormation();
  const int table = std::clamp(Game.FormationTableIndex, 1, FormationTableCount);
  const GameCode& call = Game.DefensiveCall;
  // A call of two characters or fewer leaves this line blank. KEY and DOUBLE read "Basic" here,
  // and the keyed runner and doubled receivers are named on their own lines further down.
  std::string word = call.size() > 2 ? Capitalised(call) : "";
  if (call == "KEY"sv || call == "DOUBLE"sv) word = "Basic";
  label.clear();
  label.reserve(DefenseLabelRoom);
  label += Formations.DefenseFormationNames[table];
  AddLine(label, word);
  if (Game.DefensiveStyle == "AGGRESSIVE"sv) AddLine(label, "Aggressive");
  if (Game.DefensiveStyle == "CONSERVATIVE"sv) AddLine(label, "Conservative");

  const std::string_view target = TargetCoverageDepth();
  // With custom coverage on a pass, the target's own depth is shown if it is set and not NORMAL: a
  // TIGHT target in zone gives "Tight/C-Zone". Otherwise the general depth is used, and CUSTOM,
  // matching none of its words, reads "Normal", as in "Normal/C-Man".
  if (Game.CoverageDepth == "CUSTOM"sv && Game.PlayCategory == 2 && !target.empty() && target != "NORMAL"sv) {
    if (target == "TIGHT"sv) AddLine(label, "Tight");
    if (target == "LOOSE"sv) AddLine(label, "Loose");
  } else {
    const GameCode& d = Game.CoverageDepth;
    AddLine(label, d == "TIGHT"sv ? "Tight" : d == "SHORT"sv ? "Short" : d == "DEEP"sv ? "Deep"
                   : d == "LOOSE"sv ? "Loose" : "Normal");
  }
  label += '/';
  if (Game.CoverageDepth == "CUSTOM"sv) label += "C-";
  label += Game.CoverageType == "ZONE"sv ? "Zone" : "Man";
  // Run support is printed only when no shown depth is set; values 1 to 3 print the depth being
  // shown instead.
  if (Game.ShownCoverageDepth == 0) {
    if (Game.RunSupport == "IN"sv) label = Trim(label) + "/In";
    if (Game.RunSupport == "OUT"sv) label = Trim(label) + "/Out";
  }
  if (Game.ShownCoverageDepth == 1) label += "/Show Tight";
  if (Game.ShownCoverageDepth == 2) label += "/Show Normal";
  if (Game.ShownCoverageDepth == 3) label += "/Show Loose";
  const GameCode& focus = Game.DefensiveRunFocus;
  // The empty test must come first because the next one reads the first letter. A focus beginning
  // with N, such as NORMAL, adds no line.
  if (!focus.empty() && focus[0] != 'N') {
    AddLine(label, "DL/");
    AppendLower(label, focus);
  }
  // The two disguise options belong to different cases: 1 marks a real blitz as delayed, while 2
  // is shown only when nobody blitzes.
  if (Game.BlitzerCount > 0) {
    AddLine(label, std::to_string(Game.BlitzerCount));
    label += " Blitzer(s)";
    if (Game.BlitzDisguiseOption == 1) label += "/delay";
  } else if (Game.BlitzDisguiseOption == 2) {
    AddLine(label, "Show Blitz");
  }
  if (Game.KeyedRunner > 0) {
    AddLine(label, "Key:");
    label += LastNameView(off, Game.KeyedRunner);
  }
  // Unused places in the list hold 0 and may lie between used ones, so they are skipped rather
  // than ending the loop.
  for (int d : Game.DoubledReceivers) {
    if (d <= 0) continue;
    AddLine(label, "Dbl: ");
    label += LastNameView(off, d);
  }
  // The side is checked first because it indexes the spy table.
  if (ValidSide(def) && Game.QbSpy[def] > 0) {
    AddLine(label, "Spy-");
    label += LastNameView(def, Game.QbSpy[def]);
  }
  if (Game.WatchFakePunt == "Y"sv) AddLine(label, "Watch-Fake");
}

// ---- Play-log call texts ----

std::string RouteWord(const std::string& route) {
  // An unlisted route gives an empty word, so the pass text built from it ends at its dash, as in
  // "S-".
  static constexpr std::pair<std::string_view, const char*> Words[] = {
      {"LADDER", "Ladder"}, {"HITCH", "Hitch"}, {"FLY", "Fly"},     {"POST", "Post"},
      {"FLAT", "Flat"},     {"OUT", "Out"},     {"QUICK", "Quick"}, {"SLANT", "Slant"},
      {"CROSS", "Cross"},   {"SEAM", "Seam"},   {"ISOLATE", "Isolate"}, {"FADE", "Fade"}};
  for (const auto& [code, word] : Words)
    if (route == code) return word;
  return "";
}

// Builds the short form of a pass: a fixed word for special calls, otherwise a depth letter and
// the route, so "SHORT" with "SLANT" gives "S-Slant". Suffixes come last, for example
// "S-Slant/tip/combo+".
std::string PassLogText() {
  const std::string& call = Game.PlayedOffenseCall;
  const std::string route = RouteWord(Game.PassRoute);
  static constexpr std::pair<std::string_view, const char*> Fixed[] = {
      {"SPIKE", "Spike"},         {"FAKEPASS", "Fake-Pass"},   {"PASSTOQB", "PassToQb"},
      {"REVERSEFLEAFLKR", "RevFlicker"}, {"SCREEN", "Screen"}, {"DOUBLEPASS", "DoublePass"},
      {"RBPASS", "RbPass"},       {"WRPASS", "WrPass"},        {"TEPASS", "TePass"},
      {"FLEAFLKR", "Flicker"},    {"HAILMARY", "Hail Mary"},   {"FAKEPASS-HOLDER", "Fake FG"},
      {"FAKERUN-KICKER", "Fake FG"}, {"FAKERUN-HOLDER", "Fake FG"}, {"SEAM", "Seam"},
      {"ISOLATE", "Isolate"}};
  std::string text;
  bool found = false;
  // The codes in the table are all different, so going on after a match cannot replace the word
  // found.
  for (const auto& [code, word] : Fixed)
    if (call == code) {
      text = word;
      found = true;
    }
  // A call that is neither fixed nor one of the four depths falls to the last branch, which takes
  // its first letter and the route code in lower case; "SECONDARY" with "SLANT" gives "S-slant".
  if (!found) {
    if (call == "SHORT"sv) text = "S-" + route;
    else if (call == "MEDIUM"sv) {
      text = "M-" + route;
      // With the ladder switch on, a prior route of HITCH or OUT replaces the present route in the
      // text; other prior routes leave it alone.
      if (Game.LadderSwitchOn == 1 && Game.LadderPriorRoute == "HITCH"sv) text = "M-Hitch";
      if (Game.LadderSwitchOn == 1 && Game.LadderPriorRoute == "OUT"sv) text = "M-Out";
    } else if (call == "LONG"sv) text = "L-" + route;
    else if (call == "BOMB"sv) text = "B-" + route;
    else text = UCase(Left(call, 1)) + "-" + LCase(Game.PassRoute);
  }
  if (Game.OffensePlayCall == "DEFLECTL"sv || Game.OffensePlayCall == "DEFLECTQB"sv) text += "/tip";
  if (Game.OffensePlayCall == "SCRAMBLE-PITCH"sv) text += "/pitch";
  if (Game.ComboPassOn == 1) text += "/combo";
  if (Game.RoutePlusOption == 1) text += "+";
  return text;
}

// Builds the short form of a run, with the direction added for the six calls tested at the end:
// "SWEEP" to "L" gives "Sweep-L". The fallback for an unlisted call uses Game.OffensePlayCall, not
// the played call searched for in the table.
std::string RunLogText() {
  const std::string& call = Game.PlayedOffenseCall;
  static constexpr std::pair<std::string_view, const char*> Words[] = {
      {"FAKEREVERSE", "FakeReverse"}, {"DIVE", "Dive"},         {"STATUE", "Statue"},
      {"TRAP", "Trap"},               {"SWEEP", "Sweep"},       {"STRETCH", "Stretch"},
      {"PITCH", "Pitch"},             {"QUICK", "Quick"},       {"OFFTACKLE", "Off Tackle"},
      {"BOOTLEG", "Bootleg"},         {"DRAW", "Draw"},         {"REVERSE", "Reverse"},
      {"ENDAROUND", "End Around"},    {"JETSWEEP", "Jet Sweep"}, {"QBKNEEL", "QbKneel"},
      {"OVERTOP", "Overtop"},         {"QBSNEAK", "QbSneak"},   {"PUSH", "Push"},
      {"DELAYDRAW", "Delay Draw"},    {"BADSNAP-HOLDERRUN", "FG Bad Snap"},
      {"BADSNAP-KICKERRUN", "FG Bad Snap"}};
  // The call's own word, or else the played call in lower case (worked out only then).
  const char* word = nullptr;
  for (const auto& [code, w] : Words)
    if (call == code) word = w;
  std::string text = word != nullptr ? std::string(word) : LCase(Game.OffensePlayCall);
  if (CodeIsAnyOf(call, "STRETCH", "TRAP", "OFFTACKLE", "SWEEP", "PITCH", "QUICK")) {
    TrimAndAppend(text, "-");
    text += Game.RunDirection;
  }
  return text;
}

// An unknown punt kind gives an empty text, to which the caller may still add suffixes.
std::string FumbledPuntText() {
  const std::string& kind = Game.PuntPlayCall;
  return kind == "PUNTDEEP"sv ? "Pt-deep" : kind == "PUNTSIDELINE"sv ? "Pt-side" : kind == "PUNTPOOCH"sv ? "Pt-pooch"
       : kind == "PUNTQUICK"sv ? "Pt-quick" : "";
}

// Adds the option marks in a fixed order. LoggedOffenseCallText cuts the result to the column
// width, so when a line is too long the marks nearest the end of this list are lost first.
std::string OffenseCallSuffixes(std::string text) {
  const bool run = Game.LoggedPlayCategory == 1, pass = Game.LoggedPlayCategory == 2;
  auto add = [&text](std::string_view suffix) { TrimAndAppend(text, suffix); };
  if (Game.AudibleCalled == 1) add("/A");
  if (OptionCall()) add("/Opt");
  if (Game.ShotgunFormation == "Y"sv) add("/SG");
  if (Game.PistolFormation == 1) add("/PI");
  if (Game.PlayAction == "Y"sv && run) add("/PA");
  if (Game.QbRollout == "Y"sv && run) add("/RO");
  if (Game.NoDumpOff == "Y"sv && pass) add("/ND");
  if (Game.MustPass == "Y"sv && pass) add("/MP");
  if (Game.HeadOutOfBounds == "Y"sv) add("/HO");
  if (Game.StayIn == 1) add("/SI");
  if (Game.PlaySafe == 1) add("/Safe");
  if (pass && ExtraPassBlockers() > 0) {
    add("/BK");
    text += std::to_string(ExtraPassBlockers());
  }
  // One mark covers all wide backs, however many flags are set.
  bool backWide = false;
  for (int f : Game.RbWideFlags)
    if (f == 1) backWide = true;
  if (backWide) add("/RBw");
  return text;
}

// The doubled receivers' last names joined with "/", after "Dbl-" unless the call is "PASS".
std::string DoubledList() {
  // Also stores the number of doubled receivers in Game.DoubledReceiverCount, even when it is 0,
  // so a count from an earlier play does not linger.
  std::string list;
  int count = 0;
  for (int d : Game.DoubledReceivers) {
    if (d <= 0) continue;
    list += LastName(Game.OffenseSide, d) + "/";
    ++count;
  }
  Game.DoubledReceiverCount = count;
  if (count == 0) return "";
  // Each name was added with a slash after it, so the last slash is taken off; names A and B give
  // "Dbl-A/B". For a PASS call the caller puts "Pass-" in front instead.
  list.pop_back();
  return (Game.DefensiveCall == "PASS"sv ? "" : "Dbl-") + list;
}

}  // namespace

// Upper bounds are 1, 4, 8 and 11 yards, with 5 for longer. SituationToGoBucket differs only in
// its fourth bound, 13, so 12 yards to go is 5 here and 4 there. The two must not be swapped, as
// their numbers go into different tables. Zero or less falls in bucket 1.
int ScoutingToGoBucket(int togo) { return togo <= 1 ? 1 : togo <= 4 ? 2 : togo <= 8 ? 3 : togo <= 11 ? 4 : 5; }
int SituationToGoBucket(int togo) { return togo <= 1 ? 1 : togo <= 4 ? 2 : togo <= 8 ? 3 : togo <= 13 ? 4 : 5; }

void BuildPlayAnalysisLabels() {
  // These calls return before anything is written, so the play's entry keeps whatever label texts
  // it already holds.
  if (CodeIsAnyOf(Game.OffensePlayCall, "FUMBLEPUNT", "FUMBLEPUNT-RUN", "FUMBLE-FG", "BADSNAP-HOLDERRUN",
                  "BADSNAP-KICKERRUN"))
    return;
  const int n = PlayIndex();
  Game.PlayKindCode[n] = Game.PlayCategory;
  // The offence label goes first because it can set the play category that the defence label
  // tests.
  WriteOffenseAnalysisLabel(Game.PlayOffenseCallText[n]);
  WriteDefenseAnalysisLabel(Game.PlayDefenseCallText[n]);
}

// Picks the text by fumbled punt first, then by logged category; other categories start empty but
// still receive suffixes. In manual entry a plain RUN or PASS replaces the detailed text with one
// word. The cut to the column width comes last so that it covers the suffixes as well.
std::string LoggedOffenseCallText() {
  std::string text;
  if (FumbledPunt()) text = FumbledPuntText();
  else if (Game.LoggedPlayCategory == 2) text = PassLogText();
  else if (Game.LoggedPlayCategory == 1) text = RunLogText();
  if (ManualEntryOn() && Game.PlayedOffenseCall == "RUN"sv) text = "Run";
  if (ManualEntryOn() && Game.PlayedOffenseCall == "PASS"sv) text = "Pass";
  static_assert(BoxTextLine::OffenseCallWidth > 0);
  std::string logged = OffenseCallSuffixes(std::move(text));
  CutTo(logged, BoxTextLine::OffenseCallWidth);
  return logged;
}

// Starts from the defensive call, adds blitz, spy, run focus and style, then lets a fake-punt
// watch or a fumbled punt replace the whole text. The cut to the column width is made at the end.
std::string LoggedDefenseCallText() {
  const int def = Game.DefenseSide, off = Game.OffenseSide;
  std::string text;
  // Must run before the count is read on the next line, because it is what writes that count.
  const std::string doubled = DoubledList();
  const int doubles = Game.DoubledReceiverCount;
  const std::string keyed = LastName(off, Game.KeyedRunner);
  const GameCode& call = Game.DefensiveCall;
  if (call == "BASIC"sv) {
    text = "Basic";
    if (Game.KeyedRunner > 0) text = "Key-" + keyed;
    // For a basic call the doubled receivers win over a keyed runner when both are set.
    if (doubles > 0) text = doubled;
  } else if (call == "PREVENT"sv) {
    text = "Prevent";
  } else if (call == "GOALLINE"sv) {
    text = "Goalline";
  } else if (call == "PASS"sv) {
    text = doubles > 0 ? "Pass-" + doubled : "Pass";
  } else if (call == "RUN"sv) {
    text = Game.KeyedRunner > 0 ? "Run-" + keyed : "Run";
  } else if (call == "DOUBLE"sv) {
    // One doubled receiver is named; more are given only as a number, so two read "Dbl-2".
    text = doubles == 1 ? doubled : doubles > 1 ? "Dbl-" + std::to_string(doubles) : "Basic";
  } else if (call == "KEY"sv) {
    text = Game.KeyedRunner > 0 ? "Key-" + keyed : "Basic";
  }
  // Three blitzers give "/Bz3 " with a blank at the end, which the next addition trims off, so a
  // following part joins on directly.
  if (Game.BlitzerCount > 0) {
    TrimAndAppend(text, "/Bz");
    text += std::to_string(Game.BlitzerCount);
    text += ' ';
  }
  if (ValidSide(def) && ValidPlayer(Game.QbSpy[def])) {
    TrimAndAppend(text, "/Spy-");
    text += TrimView(League.PlayerShortNames[def][Game.QbSpy[def]]);
  }
  const GameCode& focus = Game.DefensiveRunFocus;
  // The letter after "/L" is the focus in lower case: LEFT gives "/Ll" and INSIDE gives "/Li".
  if (CodeIsAnyOf(focus, "LEFT", "RIGHT", "INSIDE", "OUTSIDE")) {
    TrimAndAppend(text, "/L");
    AppendLower(text, focus.view().substr(0, 1));
  }
  if (!Game.DefensiveStyle.empty() && Game.DefensiveStyle != "NORMAL"sv) {
    TrimAndAppend(text, "/");
    text += Game.DefensiveStyle.view().substr(0, 1);
  }
  if (Game.WatchFakePunt == "Y"sv) text = "Watch-Fake";
  if (FumbledPunt()) {
    const std::string& r = Game.PuntReturnCall;
    // A return call other than these three keeps the text built so far.
    text = r == "RETURN"sv ? "Return" : r == "LETROLL"sv ? "LetRoll" : r == "BLOCK"sv ? "Block" : text;
  }
  static_assert(BoxTextLine::DefenseCallWidth > 0);
  CutTo(text, BoxTextLine::DefenseCallWidth);
  return text;
}

namespace {

// Runs get numbers below 10 and passes numbers from 21 up. A call not named here, such as STRETCH,
// falls to 29 on a pass and 9 otherwise.
int OffensePlayCode() {
  const std::string& call = Game.OffensePlayCall;
  if (CodeIsAnyOf(call, "DRAW", "DELAYEDDRAW", "DELAYDRAW")) return 1;
  if (call == "DIVE"sv) return 2;
  if (call == "TRAP"sv) return 3;
  if (call == "OFFTACKLE"sv) return 4;
  if (call == "SWEEP"sv) return 5;
  if (call == "PITCH"sv || call == "QUICK"sv) return 6;
  if (CodeIsAnyOf(call, "ENDAROUND", "REVERSE", "BOOTLEG", "DOUBLEREV", "FAKEREVERSE", "JETSWEEP")) return 7;
  if (call == "SCREEN"sv) return 21;
  if (call == "SHORT"sv) return 22;
  if (call == "MEDIUM"sv) return 23;
  if (call == "LONG"sv) return 24;
  if (call == "BOMB"sv) return 25;
  if (CodeIsAnyOf(call, "HAILMARY", "FLEAFLKR", "SHOVEL", "REVERSEFLEAFLKR", "DEFLECTL", "DEFLECTQB")) return 26;
  return Game.PlayCategory == 2 ? 29 : 9;
}

// Routes without a number of their own, POST for example, share 9.
int RouteCode(const std::string& route) {
  static const std::pair<const char*, int> Codes[] = {{"HITCH", 1}, {"SLANT", 2}, {"OUT", 3},    {"CROSS", 4},
                                                      {"FLAT", 5},  {"STRAIGHT", 6}, {"FLY", 7}};
  for (const auto& [code, value] : Codes)
    if (route == code) return value;
  return 9;
}

uint8_t Byte(int v) { return ToByte(static_cast<long long>(v)); }

// Records the situation and the offence's choice. The route is written only for a pass and the
// direction only for the runs listed below; otherwise those codes keep the value a new entry
// starts with.
ScoutingEntry OffenseScoutingEntry() {
  ScoutingEntry e;
  e.Codes[7] = Game.BlowoutFlag == "Y"sv ? 1 : 0;
  e.Down = Byte(Game.CurrentDown);
  e.ToGoRange = Byte(ScoutingToGoBucket(Game.YardsToGo));
  // Zone 1 is 30 yards or more from the goal, zone 2 is 10 to 29, and zone 3 is under 10.
  e.GoalZone = Game.YardsToGoal > 29 ? 1 : Game.YardsToGoal >= 10 ? 2 : 3;
  e.Formation = Byte(MappedOffenseFormation());
  e.Codes[4] = Byte(OffensePlayCode());
  if (Game.PlayCategory == 1 && CodeIsAnyOf(Game.OffensePlayCall, "SWEEP", "PITCH", "TRAP", "OFFTACKLE", "QUICK", "STRETCH"))
    e.Codes[6] = Game.RunDirection == "L"sv ? 1 : Game.RunDirection == "R"sv ? 2 : 0;
  if (Game.PlayCategory == 2) e.Codes[5] = Byte(RouteCode(Game.PassRoute));
  return e;
}

// The coverage depth the scouting and tallies read: the target's own depth when set.
std::string_view ScoutedCoverageDepth() {
  // A CUSTOM depth comes back as such only when the target has none of his own.
  const std::string_view target = TargetCoverageDepth();
  return target.empty() ? Game.CoverageDepth.view() : target;
}

// Whether `head` followed by `tail` is `whole`: the comparison of the joined text, without
// joining them.
bool JoinedIs(std::string_view head, std::string_view tail, std::string_view whole) {
  // The length test comes first: once the sizes add up, head cannot be longer than whole, and the
  // second substr cannot start past its end.
  return head.size() + tail.size() == whole.size() && whole.substr(0, head.size()) == head &&
         whole.substr(head.size()) == tail;
}

// Copies the down, distance and goal zone from the offence's entry, so both entries of a play
// describe the same situation.
ScoutingEntry DefenseScoutingEntry(const ScoutingEntry& offense) {
  ScoutingEntry e;
  e.Down = offense.Down;
  e.ToGoRange = offense.ToGoRange;
  e.GoalZone = offense.GoalZone;
  e.Formation = Byte(MappedDefenseFormation());
  e.Codes[6] = Byte(Game.BlitzerCount);
  const GameCode& call = Game.DefensiveCall;
  e.Codes[4] = call == "RUN"sv ? 2 : call == "PASS"sv ? 3 : call == "PREVENT"sv ? 4 : call == "GOALLINE"sv ? 5 : 1;
  const std::string_view depth = ScoutedCoverageDepth(), type = Game.CoverageType.view();
  const auto cover = [depth, type](std::string_view whole) { return JoinedIs(depth, type, whole); };
  // Depth and type are matched as one word, so "SHORT" with "ZONE" gives 2. Pairs not listed, such
  // as NORMAL with ZONE, give 1. Custom coverage then overrides the result with 7, whatever the
  // target's own depth was.
  e.Codes[5] = cover("SHORTZONE") ? 2 : cover("DEEPZONE") ? 3 : cover("NORMALMAN") ? 4
             : cover("TIGHTMAN") ? 5 : cover("LOOSEMAN") ? 6 : 1;
  if (Game.CoverageDepth == "CUSTOM"sv) e.Codes[5] = 7;
  // Doubling a receiver takes precedence over keying a runner when both are set.
  e.Codes[7] = DoubledCount() > 0 ? 2 : Game.KeyedRunner > 0 ? 1 : 0;
  e.Codes[8] = Game.DefensiveStyle == "AGGRESSIVE"sv ? 1 : Game.DefensiveStyle == "CONSERVATIVE"sv ? 2 : 0;
  return e;
}

// Adds 1 to a 16-bit tally, holding it at the largest value it can keep.
void Bump(int16_t& tally) {
  if (tally < std::numeric_limits<int16_t>::max()) ++tally;
}
void BumpPair(SeasonGamePair<int16_t>& pair) {
  Bump(pair[0]);
  Bump(pair[1]);
}
template <long N>
void BumpEntry(OneBased<int16_t, N>& table, int entry, int perSet) {
  // The table holds two sets back to back and both are raised: entry 1 with perSet 2 touches cells
  // 1 and 3. The entry must lie in 1..perSet and the table must hold at least twice perSet.
  Bump(table[entry]);
  Bump(table[entry + perSet]);
}

// Gives null for a bad side or a team number outside the table; AddTendencyTallies tests for that
// before each use.
TeamMisc* SideMisc(int side) {
  if (!ValidSide(side)) return nullptr;
  const int team = League.SlotTeamNumber[side];
  return team >= 1 && team <= MaxTeamNumber ? &League.TeamMiscRecords[team] : nullptr;
}

}  // namespace

void AddGameScoutingEntries() {
  if (Game.PlayCategory < 0 || Game.PlayCategory > 2) return;
  const int off = Game.OffenseSide, def = Game.DefenseSide;
  if (!ValidSide(off) || !ValidSide(def)) return;
  // The counts go on rising past the table's capacity while the index is clamped, so once the
  // table is full each further play overwrites its last entry.
  Game.GameOffenseScoutingCount[off] += 1;
  Game.GameDefenseScoutingCount[def] += 1;
  const ScoutingEntry offense = OffenseScoutingEntry();
  Game.GameOffenseScouting[off][std::clamp(Game.GameOffenseScoutingCount[off], 1, GameScoutingEntries)] = offense;
  Game.GameDefenseScouting[def][std::clamp(Game.GameDefenseScoutingCount[def], 1, GameScoutingEntries)] =
      DefenseScoutingEntry(offense);
}

// Raises the counts of both teams. Each side is handled separately, so a side without a record is
// skipped while the other is still counted.
void AddTendencyTallies() {
  TeamMisc* offense = SideMisc(Game.OffenseSide);
  TeamMisc* defense = SideMisc(Game.DefenseSide);
  const std::string& call = Game.OffensePlayCall;
  if (defense) {
    TeamMisc& m = *defense;
    if (Game.DefensiveRunFocus != "NORMAL"sv) BumpEntry(m.DefenseOptionCounts, 1, 20);
    if (Game.DefensiveStyle == "AGGRESSIVE"sv) BumpEntry(m.DefenseOptionCounts, 2, 20);
    if (Game.DefensiveStyle == "CONSERVATIVE"sv) BumpEntry(m.DefenseOptionCounts, 3, 20);
  }
  const bool run = Game.PlayCategory == 1, pass = Game.PlayCategory == 2;
  if (offense && run) {
    TeamMisc& m = *offense;
    BumpPair(m.RunPlays);
    // Runs not named here share the last kind, 7; the pass depths and routes below likewise use 6
    // for the rest.
    const int kind = call == "DIVE"sv ? 1 : call == "DRAW"sv ? 2 : call == "TRAP"sv ? 3 : call == "OFFTACKLE"sv ? 4
                   : call == "SWEEP"sv ? 5 : call == "PITCH"sv || call == "QUICK"sv ? 6 : 7;
    BumpEntry(m.RunKindCounts, kind, 7);
    if (CodeIsAnyOf(call, "TRAP", "SWEEP", "PITCH", "OFFTACKLE", "STRETCH", "FAKEREVERSE", "QUICK")) {
      if (Game.RunDirection == "L"sv) BumpEntry(m.DirectionalRuns, 1, 2);
      if (Game.RunDirection == "R"sv) BumpEntry(m.DirectionalRuns, 2, 2);
    }
  }
  if (offense && pass) {
    TeamMisc& m = *offense;
    BumpPair(m.PassPlays);
    const int depth = call == "SCREEN"sv ? 1 : call == "SHORT"sv ? 2 : call == "MEDIUM"sv ? 3 : call == "LONG"sv ? 4
                    : call == "BOMB"sv ? 5 : 6;
    BumpEntry(m.PassDepthCounts, depth, 6);
    const std::string& r = Game.PassRoute;
    const int route = r == "CROSS"sv || r == "POST"sv ? 1 : r == "OUT"sv || r == "FLAT"sv ? 2 : r == "SLANT"sv ? 3
                    : r == "HITCH"sv ? 4 : r == "STRAIGHT"sv || r == "FLY"sv ? 5 : 6;
    BumpEntry(m.RouteCounts, route, 6);
  }
  if (offense && (run || pass) && Game.CurrentDown >= 1 && Game.CurrentDown <= 4) {
    // Fourth down is counted together with third. Five distance buckets by three downs make 15
    // cells: on third and 6 the bucket is 3, the cell is (3 - 1) * 3 + 2 = 8, and the entry raised
    // is 9.
    const int down = std::min<int>(Game.CurrentDown, 3);
    const int cell = (SituationToGoBucket(Game.YardsToGo) - 1) * 3 + (down - 1);
    BumpEntry(run ? offense->RunSituationCounts : offense->PassSituationCounts, cell + 1, 15);
  }
  if (!defense) return;
  TeamMisc& m = *defense;
  const GameCode& dcall = Game.DefensiveCall;
  // KEY, DOUBLE and other calls not tested here count as basic.
  BumpPair(dcall == "PASS"sv ? m.DefenseCallPass : dcall == "PREVENT"sv ? m.DefenseCallPrevent
         : dcall == "GOALLINE"sv ? m.DefenseCallGoalline : dcall == "RUN"sv ? m.DefenseCallRun : m.DefenseCallBasic);
  if (Game.CoverageType == "MAN"sv) BumpPair(m.ManCoverageCalls);
  if (Game.CoverageType == "ZONE"sv) BumpPair(m.ZoneCoverageCalls);
  // A depth that is still CUSTOM, because the target has none of his own, matches none of the
  // three tests and is not counted.
  const std::string_view depth = ScoutedCoverageDepth();
  if (depth == "SHORT"sv || depth == "TIGHT"sv) BumpPair(m.TightCoverageCalls);
  if (depth == "NORMAL"sv) BumpPair(m.NormalCoverageCalls);
  if (depth == "DEEP"sv || depth == "LOOSE"sv) BumpPair(m.LooseCoverageCalls);
  if (Game.BlitzerCount > 0)
    BumpPair(dcall == "PASS"sv ? m.BlitzPassCalls : dcall == "RUN"sv ? m.BlitzRunCalls : m.BlitzOtherCalls);
}

// Describes one snap in all the records. The labels must come first because they can settle the
// play category used by the scouting entries and tallies.
void DescribeSnapForLogs() {
  BuildPlayAnalysisLabels();
  if (!ManualEntryOn()) Game.FumbleResult = "N";
  // Without a new log entry the two call texts are skipped, so the current entry is not
  // overwritten; scouting and tallies are still added.
  if (AddPlayLogEntry()) {
    BoxTextLine& entry = CurrentPlayLogEntry();
    entry.OffenseCall = LoggedOffenseCallText();
    entry.DefenseCall = LoggedDefenseCallText();
    if (FumbledPunt()) entry.Personnel = entry.Front = "  ";
  }
  AddGameScoutingEntries();
  AddTendencyTallies();
}

}  // namespace gv
