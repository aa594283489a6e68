// The description of a snap before it is played: play-log entries and their call texts, the
// play-analysis labels, this game's scouting entries, the tendency tallies and the film cap.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/FilmRecord.h"
#include "engine/GameState.h"
#include "session/GameWindowState.h"
#include "engine/PlayLabels.h"
#include "engine/PlayLog.h"
#include "league/Formations.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramState.h"
#include "platform/RecordCodec.h"
#include "platform/Texts.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// The team numbers are kept apart from the side numbers 1 and 2. Scouting entries are read by side
// and tallies by team number, so a lookup with the wrong kind of index lands on another record
// instead of passing by chance.
constexpr int OffTeam = 7, DefTeam = 9;

// Stores the names under a side and a 1-based roster number. The short name is the last name, a
// comma and the first character of the first name, such as "Okafor,R". The first name is passed as
// given, so one with leading blanks yields a blank there. Both pointers must be non-null.
void NamePlayer(int side, int p, const char* first, const char* last) {
  League.PlayerFirstNames[side][p] = first;
  League.PlayerLastNames[side][p] = last;
  League.PlayerShortNames[side][p] = std::string(last) + "," + first[0];
}

// A plain snap: side 1 (team 7) has the ball, 1st and 10 at its own 40, 9:05 of the first
// quarter, a basic normal man defence.
void Snap() {
  // The reset comes first because the state is global and shared by the tests and by the cases
  // within one test. Whatever a case wants to change has to be set after Snap(), names included,
  // since roster numbers 20, 30, 31 and 50 are written again below.
  ResetProgramState();
  League.SlotTeamNumber[1] = OffTeam;
  League.SlotTeamNumber[2] = DefTeam;
  League.SlotTeam[1].LocationName = "Avalon";
  League.SlotTeam[2].LocationName = "Brixton";
  LeagueRules.QuarterMinutes = 15;
  Game.OffenseSide = 1;
  Game.DefenseSide = 2;
  Game.GameQuarter = 1;
  Game.QuarterSecondsLeft = 545;
  Game.CurrentDown = 1;
  Game.YardsToGo = 10;
  Game.YardsToGoal = 60;
  Game.OffenseFormation = 3;
  Game.DefenseFormation = 1;
  // With the count at 1, the next entry opened is number 2.
  Game.PlayLogCount = 1;
  Game.CoverageType = "MAN";
  Game.CoverageDepth = "NORMAL";
  Game.DefensiveCall = "BASIC";
  Game.BallCarrier = 20;
  Game.BallCarrierSlot = 1;
  NamePlayer(1, 20, "Ray", "Okafor");
  NamePlayer(1, 30, "Tom", "Smith");
  NamePlayer(1, 31, "Lee", "Jones");
  NamePlayer(2, 50, "Max", "Ward");
}

// Sets the call as played and the call as logged to the same text, and both categories to 1, the
// value used here for runs. Cases that need the two to differ, such as a tipped pass, change
// OffensePlayCall or PlayCategory afterwards.
void RunCall(const char* call, const char* direction = "") {
  Game.OffensePlayCall = Game.PlayedOffenseCall = call;
  Game.RunDirection = direction;
  Game.PlayCategory = Game.LoggedPlayCategory = 1;
}

// The pass counterpart, with category 2 and a route. RunDirection is left as it was, so it relies
// on the reset in Snap().
void Pass(const char* call, const char* route) {
  Game.OffensePlayCall = Game.PlayedOffenseCall = call;
  Game.PassRoute = route;
  Game.PlayCategory = Game.LoggedPlayCategory = 2;
}

// ---- Play-log call texts ----

TEST(PlayLogTexts, OffenceTextsByCall) {
  // The setups are lambdas without captures, which convert to plain function pointers. They can
  // therefore change only global state, and each runs on top of a new Snap().
  struct Case {
    const char* name;
    void (*setup)();
    const char* text;
  };
  // A listed pass depth shows as its initial, a hyphen and the capitalised route, so LONG with
  // POST gives "L-Post". The unlisted pass call PLAYX keeps its route in lower case, "P-curl", and
  // an unlisted run is lower-cased whole, "wrongway".
  const Case cases[] = {
      {"long post", [] { Pass("LONG", "POST"); }, "L-Post"},
      {"hook and ladder", [] {
         // With the switch on, the prior route takes the place of the ladder in the text: MEDIUM
         // and OUT give "M-Out".
         Pass("MEDIUM", "LADDER");
         Game.LadderSwitchOn = 1;
         Game.LadderPriorRoute = "OUT";
       }, "M-Out"},
      {"audible from the shotgun", [] {
         Pass("SHORT", "SLANT");
         Game.AudibleCalled = 1;
         Game.ShotgunFormation = "Y";
       }, "S-Slant/A/SG"},
      {"other pass call", [] { Pass("PLAYX", "CURL"); }, "P-curl"},
      {"pitch left", [] { RunCall("PITCH", "L"); }, "Pitch-L"},
      {"sweep left", [] { RunCall("SWEEP", "L"); }, "Sweep-L"},
      {"dive", [] { RunCall("DIVE"); }, "Dive"},
      {"unlisted run", [] { RunCall("WRONGWAY"); }, "wrongway"},
      {"tipped pass", [] {
         // Only OffensePlayCall changes, so PlayedOffenseCall is still SHORT. The text keeps
         // "S-Flat" from the logged call and takes just the "/tip" suffix from the other one.
         Pass("SHORT", "FLAT");
         Game.OffensePlayCall = "DEFLECTL";
       }, "S-Flat/tip"},
      {"scramble pitch logged as a pass", [] {
         // PlayCategory becomes 1 while LoggedPlayCategory stays 2, and the text is still that of
         // a pass. This pins down that the logged category, not the current one, chooses between
         // the run and pass forms.
         Pass("SHORT", "HITCH");
         Game.OffensePlayCall = "SCRAMBLE-PITCH";
         Game.PlayCategory = 1;
       }, "S-Hitch/pitch"},
      {"blockers and a back split wide", [] {
         // The number after BK is a count of the flags that are set, not a slot: slots 1 and 3
         // give "BK2".
         Pass("BOMB", "FLY");
         Game.ExtraPassBlockerOn[1][1] = 1;
         Game.ExtraPassBlockerOn[1][3] = 1;
         Game.RbWideFlags[2] = 1;
       }, "B-Fly/BK2/RBw"},
      {"manual entry run", [] {
         // Under manual entry the direction is dropped, so the L set here does not turn the text
         // into "Run-L".
         RunCall("RUN", "L");
         ManualEntry.ManualEntryOn = 1;
       }, "Run"},
      {"cut at 21", [] {
         // The text is limited to 21 characters. "S-Slant" is 7, "/A" makes 9, "/Opt" 13, "/SG"
         // 16, "/MP" 19 and "/H" 21, so nothing is left for the suffix that PlaySafe would add.
         Pass("SHORT", "SLANT");
         Game.AudibleCalled = Game.OptionPlay = 1;
         Game.ShotgunFormation = Game.HeadOutOfBounds = Game.MustPass = "Y";
         Game.PlaySafe = 1;
       }, "S-Slant/A/Opt/SG/MP/H"},
      {"exactly 21", [] {
         // Here the suffixes fill the limit exactly: 16 characters up to "/SG" plus 5 for "/Safe"
         // make 21. It guards against a cut that comes one character early.
         Pass("SHORT", "SLANT");
         Game.AudibleCalled = Game.OptionPlay = Game.PlaySafe = 1;
         Game.ShotgunFormation = "Y";
       }, "S-Slant/A/Opt/SG/Safe"},
      {"blanks kept at the end", [] { RunCall("ODD  "); }, "odd  "},
      {"blanks trimmed before each suffix", [] {
         // The same padded call as in the case before, now with suffixes. Trailing blanks survive
         // only when nothing follows them; here they are removed before "/A" is appended, giving
         // "odd/A/SI" and not "odd  /A/SI".
         RunCall("ODD  ");
         Game.AudibleCalled = 1;
         Game.StayIn = 1;
       }, "odd/A/SI"},
  };
  for (const Case& c : cases) {
    // A new snap for each case keeps flags such as AudibleCalled from leaking into the next one.
    Snap();
    c.setup();
    EXPECT_EQ(LoggedOffenseCallText(), c.text) << c.name;
  }
}

TEST(PlayLogTexts, DefenceTextsByCall) {
  struct Case {
    const char* name;
    void (*setup)();
    const char* text;
  };
  const Case cases[] = {
      {"pass doubling two", [] {
         // The doubled receivers belong to the offence, so their names are looked up on side 1.
         // The slots of DoubledReceivers hold roster numbers, here 30 for Smith and 31 for Jones.
         Game.DefensiveCall = "PASS";
         Game.DoubledReceivers[1] = 30;
         Game.DoubledReceivers[2] = 31;
       }, "Pass-Smith/Jones"},
      {"basic doubling one", [] {
         Game.DoubledReceivers[1] = 30;
       }, "Dbl-Smith"},
      {"double on two", [] {
         // Under the DOUBLE call with two receivers the text gives their number instead of their
         // names. The filled slots are 1 and 4, so the 2 has to come from counting non-empty slots
         // and not from the highest slot in use.
         Game.DefensiveCall = "DOUBLE";
         Game.DoubledReceivers[1] = 30;
         Game.DoubledReceivers[4] = 31;
       }, "Dbl-2"},
      {"keyed run", [] {
         Game.DefensiveCall = "RUN";
         Game.KeyedRunner = 20;
       }, "Run-Okafor"},
      {"key with blitz, spy and focus", [] {
         // "Key-Okafor" takes 10 characters and "/Bz2" brings it to 14, leaving 7 for "/Spy-Wa".
         // The cut falls inside the spy's name, and the run focus and style that come after it are
         // lost.
         Game.DefensiveCall = "KEY";
         Game.KeyedRunner = 20;
         Game.BlitzerCount = 2;
         Game.QbSpy[2] = 50;
         Game.DefensiveRunFocus = "LEFT";
         Game.DefensiveStyle = "AGGRESSIVE";
       }, "Key-Okafor/Bz2/Spy-Wa"},
      {"prevent", [] { Game.DefensiveCall = "PREVENT"; }, "Prevent"},
      {"blitz keeps its blank at the end", [] { Game.BlitzerCount = 3; }, "Basic/Bz3 "},
      {"blitz and style", [] {
         // The blank that ends "Basic/Bz3 " in the case before is gone once another suffix
         // follows, so the result is "Basic/Bz3/A" with no gap.
         Game.BlitzerCount = 3;
         Game.DefensiveStyle = "AGGRESSIVE";
       }, "Basic/Bz3/A"},
      {"focus and style", [] {
         Game.DefensiveCall = "RUN";
         Game.DefensiveRunFocus = "INSIDE";
         Game.DefensiveStyle = "CONSERVATIVE";
       }, "Run/Li/C"},
      {"exactly 21", [] {
         // "Basic" is 5 characters, "/Bz10" makes 10, "/Spy-" 15 and the short name "Ward,M" 21,
         // which just fits. The two-digit blitzer count is there to reach the limit.
         Game.BlitzerCount = 10;
         Game.QbSpy[2] = 50;
       }, "Basic/Bz10/Spy-Ward,M"},
      {"one over", [] {
         // One blitzer digit fewer leaves 20 characters after the spy's name. The style suffix
         // "/A" then needs two, so its slash is kept and its letter is cut.
         Game.BlitzerCount = 3;
         Game.QbSpy[2] = 50;
         Game.DefensiveStyle = "AGGRESSIVE";
       }, "Basic/Bz3/Spy-Ward,M/"},
      {"watch the fake", [] {
         // The fake-punt watch replaces the call text altogether; nothing of GOALLINE remains.
         Game.DefensiveCall = "GOALLINE";
         Game.WatchFakePunt = "Y";
       }, "Watch-Fake"},
  };
  for (const Case& c : cases) {
    Snap();
    RunCall("DIVE");
    c.setup();
    EXPECT_EQ(LoggedDefenseCallText(), c.text) << c.name;
  }
}

// "Pass-" and "Abercrombie" take 16 characters and the slash 17, so only "Fitz" of the second name
// fits. The cut limits the text alone: DoubledReceiverCount, which the test never sets, is still 2
// and so is filled in while the text is built.
TEST(PlayLogTexts, LongDefenceTextIsCutAt21) {
  Snap();
  RunCall("DIVE");
  NamePlayer(1, 30, "Tom", "Abercrombie");
  NamePlayer(1, 31, "Lee", "Fitzwilliams");
  Game.DefensiveCall = "PASS";
  Game.DoubledReceivers[1] = 30;
  Game.DoubledReceivers[2] = 31;
  EXPECT_EQ(LoggedDefenseCallText(), "Pass-Abercrombie/Fitz");
  EXPECT_EQ(Game.DoubledReceiverCount, 2);
}

// The offence text comes from PuntPlayCall and the defence text from PuntReturnCall, not from the
// FUMBLEPUNT call itself. The personnel and front columns hold two blanks each, which is not the
// same as an empty string to these comparisons.
TEST(PlayLogTexts, FumbledPuntShowsThePuntKindAndBlankColumns) {
  Snap();
  RunCall("FUMBLEPUNT");
  Game.PuntPlayCall = "PUNTQUICK";
  Game.PuntReturnCall = "LETROLL";
  DescribeSnapForLogs();
  const BoxTextLine& entry = CurrentPlayLogEntry();
  EXPECT_EQ(entry.OffenseCall, "Pt-quick");
  EXPECT_EQ(entry.DefenseCall, "LetRoll");
  EXPECT_EQ(entry.Personnel, "  ");
  EXPECT_EQ(entry.Front, "  ");
}

// ---- Play-analysis labels ----

TEST(PlayAnalysisLabels, RunAndDefenceLabels) {
  // A label is a series of lines joined by carriage returns, starting with the formation's name.
  // Unlike the log text it writes "Pitch/L" with a slash and gives the carrier's full name. Entry
  // 1 is read because PlayCount is left as the reset put it; a label goes to the entry after
  // PlayCount.
  Snap();
  RunCall("PITCH", "L");
  Game.ShotgunFormation = "Y";
  Game.DefenseFormation = 5;
  Game.CoverageType = "ZONE";
  Game.CoverageDepth = "DEEP";
  Game.RunSupport = "IN";
  Game.BlitzerCount = 1;
  Game.BlitzDisguiseOption = 1;
  Game.KeyedRunner = 20;
  BuildPlayAnalysisLabels();
  const std::string off = Formations.OffenseFormationNames[3] + "\rPitch/L\rRay Okafor\rShotgun";
  EXPECT_EQ(Game.PlayOffenseCallText[1], off);
  const std::string def = Formations.DefenseFormationNames[5] + "\rBasic\rDeep/Zone/In\r1 Blitzer(s)/delay\rKey:Okafor";
  EXPECT_EQ(Game.PlayDefenseCallText[1], def);
  EXPECT_EQ(Game.PlayKindCode[1], 1);
}

// The labels are written over whatever the play's texts held before (nothing, a short text,
// the formation's name, a longer label of another game's play): the same labels every time.
TEST(PlayAnalysisLabels, ALabelWrittenOverAnEarlierTextReadsAsOneWrittenOverNothing) {
  // Builds the same snap over a given earlier text. The earlier text has to be stored after
  // Snap(), whose reset would otherwise come in between, and the returned pair holds copies, so a
  // later build cannot change the baseline.
  const auto build = [](const std::string& before) {
    Snap();
    RunCall("PITCH", "L");
    Game.DefenseFormation = 5;
    Game.CoverageType = "ZONE";
    Game.RunSupport = "OUT";
    Game.ShownCoverageDepth = 0;
    Game.BlitzerCount = 2;
    Game.PlayOffenseCallText[1] = before;
    Game.PlayDefenseCallText[1] = before;
    BuildPlayAnalysisLabels();
    return std::pair(Game.PlayOffenseCallText[1], Game.PlayDefenseCallText[1]);
  };
  // The baseline is checked on its own first. If the builder wrote nothing, the comparisons below
  // could agree on empty texts and prove nothing.
  const auto plain = build("");
  EXPECT_FALSE(plain.first.empty());
  EXPECT_NE(plain.second.find("/Out"), std::string::npos);
  // The starting texts include the formation's name, which is how a finished label begins, and one
  // of 351 characters with its own carriage return and trailing blanks, so leftovers from a longer
  // text would show. The list holds copies, so the resets inside build leave it unchanged.
  for (const std::string& before : {std::string("x"), Formations.OffenseFormationNames[3], std::string(40, 'Q'),
                                    std::string(300, 'Z') + "\r" + std::string(50, ' ')}) {
    const auto again = build(before);
    EXPECT_EQ(again.first, plain.first) << before.size();
    EXPECT_EQ(again.second, plain.second) << before.size();
  }
}

// With PlayCount at 4 the labels go to entry 5. A CUSTOM depth takes the value from
// ReceiverCoverageDepth, hence "Tight/C-Man". The DOUBLE call itself is shown as "Basic", with the
// doubled receiver on a line of his own.
TEST(PlayAnalysisLabels, PassLabelWithRouteAndBlockers) {
  Snap();
  Pass("SHORT", "SLANT");
  Game.PlayAction = "Y";
  Game.ExtraPassBlockerOn[1][2] = 1;
  Game.DefensiveCall = "DOUBLE";
  Game.CoverageDepth = "CUSTOM";
  Game.ReceiverCoverageDepth[1] = "TIGHT";
  Game.DoubledReceivers[1] = 31;
  Game.PlayCount = 4;
  BuildPlayAnalysisLabels();
  EXPECT_EQ(Game.PlayOffenseCallText[5],
            Formations.OffenseFormationNames[3] + "\rShort/Slant\rRay Okafor\rPlay Action\rPassBlock 1");
  EXPECT_EQ(Game.PlayDefenseCallText[5], Formations.DefenseFormationNames[1] + "\rBasic\rTight/C-Man\rDbl: Jones");
}

// The pitch joins call and route with a hyphen, "Short-Hitch/Pitch", where an ordinary pass has a
// slash, "Short/Slant". The pass wording stays although PlayCategory is now 1.
TEST(PlayAnalysisLabels, ScramblePitchKeepsThePassCallAndRoute) {
  Snap();
  Pass("SHORT", "HITCH");
  Game.OffensePlayCall = "SCRAMBLE-PITCH";
  Game.PlayCategory = 1;
  BuildPlayAnalysisLabels();
  EXPECT_EQ(Game.PlayOffenseCallText[1], Formations.OffenseFormationNames[3] + "\rShort-Hitch/Pitch\rRay Okafor");
}

TEST(PlayAnalysisLabels, OffenceLabelsLineByLine) {
  // These names total 131 characters with the blank between them, far past the 21 that limit a log
  // text, and the label must show them whole. A lambda without captures cannot use them, so the
  // loop stores them as player 40.
  const std::string long1(60, 'A'), long2(70, 'B');
  struct Case {
    const char* what;
    void (*set)();
    int carrier;
    std::string expected;  // after the formation's name
  };
  // The expected text leaves out the formation's name, which the loop puts in front. Carrier 0 and
  // carrier RosterSize + 1 both leave only the blank between the two names, while RosterSize
  // itself is a valid number. A two-letter route is left out after the slash, and three letters
  // are enough to show it.
  const Case cases[] = {
      {"names trimmed", [] { RunCall("PITCH", "R"); }, 21, "\rPitch/R\rRay Okafor"},
      {"no carrier", [] { RunCall("PITCH", "R"); }, 0, "\rPitch/R\r "},
      {"carrier beyond the roster", [] { RunCall("PITCH", "R"); }, RosterSize + 1, "\rPitch/R\r "},
      {"carrier at the roster's end", [] { RunCall("DIVE"); }, RosterSize, "\rDive\rZed Last"},
      {"route too short to show", [] { Pass("MEDIUM", "UP"); }, 20, "\rMedium/\rRay Okafor"},
      {"route of three letters", [] { Pass("MEDIUM", "FLY"); }, 20, "\rMedium/Fly\rRay Okafor"},
      {"secondary", [] { Pass("SECONDARY", "FLY"); }, 20, "\r-Secondary\rSecondary\rRay Okafor"},
      {"spike", [] { Pass("SPIKE", "FLY"); }, 20, "\rSpike"},
      {"delay with every run tag",
       [] {
         // The direction belongs to the call line, while each tag gets a line of its own below the
         // carrier.
         RunCall("DELAY", "L");
         Game.PistolFormation = 1;
         Game.RunCounter = "Y";
         Game.OptionPlay = 1;
       },
       20, "\rDelay/L\rRay Okafor\rDelay Of Game\rPistol\rCounter\rOption"},
      {"long names and every pass tag",
       [] {
         // The tip and the combo are added to the call line as "/TIP" and "/Combo+", the plus
         // coming from RoutePlusOption. The other tags follow the carrier as separate lines, and
         // the three blocker flags are summed into "PassBlock 3".
         Pass("LONG", "POST");
         Game.OffensePlayCall = "DEFLECTL";
         Game.ComboPassOn = 1;
         Game.RoutePlusOption = 1;
         Game.PlayAction = "Y";
         Game.QbRollout = "Y";
         Game.MustPass = "Y";
         Game.ShotgunFormation = "Y";
         Game.PistolFormation = 1;
         for (int k = 1; k <= 3; ++k) Game.ExtraPassBlockerOn[1][k] = 1;
       },
       40,
       "\rLong/Post/TIP/Combo+\r" + long1 + " " + long2 +
           "\rPlay Action\rRollout\rQB Must Pass\rShotgun\rPistol\rPassBlock 3"},
  };
  for (const Case& c : cases) {
    Snap();
    NamePlayer(1, 21, "  Ray ", "Okafor  ");
    NamePlayer(1, RosterSize, "Zed", "Last");
    NamePlayer(1, 40, long1.c_str(), long2.c_str());
    c.set();
    // Set after the case's setup so that the carrier in the table always wins over the 20 from
    // Snap().
    Game.BallCarrier = c.carrier;
    BuildPlayAnalysisLabels();
    EXPECT_EQ(Game.PlayOffenseCallText[1], Formations.OffenseFormationNames[3] + c.expected) << c.what;
  }
}

TEST(PlayAnalysisLabels, DefenceLabelsLineByLine) {
  struct Case {
    const char* what;
    void (*set)();
    const char* expected;  // after the formation's name
  };
  // The label uses last names, so the spy reads "Spy-Ward" where the log text has "Spy-Ward,M".
  // Doubled receivers get one line each even when the slot between them is empty, and padding
  // around a name is trimmed. A spy number past the roster leaves "Spy-" with nothing after it.
  const Case cases[] = {
      {"plain", [] {}, "\rBasic\rNormal/Man"},
      {"focus, blitz and spy",
       [] {
         Game.DefensiveRunFocus = "LEFT";
         Game.BlitzerCount = 2;
         Game.QbSpy[2] = 50;
       },
       "\rBasic\rNormal/Man\rDL/left\r2 Blitzer(s)\rSpy-Ward"},
      {"two doubled, trimmed",
       [] {
         Game.DoubledReceivers[1] = 30;
         Game.DoubledReceivers[3] = 21;
       },
       "\rBasic\rNormal/Man\rDbl: Smith\rDbl: Okafor"},
      {"spy beyond the roster", [] { Game.QbSpy[2] = RosterSize + 1; }, "\rBasic\rNormal/Man\rSpy-"},
      {"keyed runner at the roster's end", [] { Game.KeyedRunner = RosterSize; }, "\rBasic\rNormal/Man\rKey:Last"},
  };
  for (const Case& c : cases) {
    Snap();
    RunCall("DIVE");
    NamePlayer(1, 21, "  Ray ", "Okafor  ");
    NamePlayer(1, RosterSize, "Zed", "Last");
    c.set();
    BuildPlayAnalysisLabels();
    EXPECT_EQ(Game.PlayDefenseCallText[1], Formations.DefenseFormationNames[1] + c.expected) << c.what;
  }
}

// For a fumbled kick the builder leaves both the text and the kind code of the play's entry at
// their reset values.
TEST(PlayAnalysisLabels, FumbledKicksGetNoLabel) {
  Snap();
  RunCall("FUMBLE-FG");
  BuildPlayAnalysisLabels();
  EXPECT_EQ(Game.PlayOffenseCallText[1], "");
  EXPECT_EQ(Game.PlayKindCode[1], 0);
}

// ---- Play-log entries ----

TEST(PlayLogEntries, FirstSnapOpensEntryTwo) {
  // Counts of 0 and 1 both lead to entry 2, so entry 1 is passed over in the log. Film records are
  // numbered from 1 on their own, and PlayLogFilmRecord links the two: entry 2 points to film
  // record 1.
  for (int before : {0, 1}) {
    Snap();
    Game.PlayLogCount = before;
    EXPECT_TRUE(AddPlayLogEntry());
    EXPECT_EQ(Game.PlayLogCount, 2);
    EXPECT_EQ(Game.FilmRecordCount, 1);
    EXPECT_EQ(Game.PlayLogFilmRecord[2], 1);
  }
}

TEST(PlayLogEntries, SituationColumns) {
  struct Case {
    int down, togo, toGoal, seconds;
    const char* dd;
    const char* spot;
    const char* clock;
  };
  // The side comes from YardsToGoal: 25 is "opp 25", 65 is 100 - 65 or "own 35", and exactly 50
  // has no side. The clock splits the seconds, so 750 is 12:30, and pads to five characters, as in
  // "9:05 ". A distance of 0 reads "in".
  for (const Case& c : {Case{3, 12, 25, 545, "3 12", "opp 25", "9:05 "}, Case{3, 4, 65, 750, "3  4", "own 35", "12:30"},
                        Case{1, 10, 50, 0, "1 10", "   50", "0:00 "}, Case{2, 5, 5, 59, "2  5", "opp  5", "0:59 "},
                        Case{4, 1, 99, 900, "4  1", "own  1", "15:00"}, Case{3, 0, 40, 300, "3 in", "opp 40", "5:00 "},
                        Case{4, 0, 1, 12, "4 in", "opp  1", "0:12 "}}) {
    Snap();
    Game.CurrentDown = static_cast<int16_t>(c.down);
    Game.YardsToGo = static_cast<int16_t>(c.togo);
    Game.YardsToGoal = static_cast<int16_t>(c.toGoal);
    Game.QuarterSecondsLeft = c.seconds;
    AddPlayLogEntry();
    const BoxTextLine& e = CurrentPlayLogEntry();
    EXPECT_EQ(e.DownAndDistance, c.dd);
    EXPECT_EQ(e.Spot, c.spot);
    EXPECT_EQ(e.Clock, c.clock);
    // Ties the field to its place in the printed line: the spot starts at offset 5 and is padded
    // to a width of 6.
    EXPECT_EQ(e.Text().substr(5, 6), PadField(c.spot, 6));
  }
}

// Figures outside the usual range keep the columns' rules: the number right-aligned in three
// after the side, a distance after two blanks below ten, a down of two digits as it is.
TEST(PlayLogEntries, SituationTextsOfFiguresOutsideTheField) {
  struct Case {
    int down, togo, toGoal;
    const char* dd;
    const char* spot;
  };
  // The own side is still 100 minus the yards to goal, so 105 gives "own -5". At 150 the number
  // -50 fills its three places and the blank after the side disappears, "own-50".
  for (const Case& c : {Case{3, -2, -3, "3  -2", "opp -3"}, Case{10, 15, 105, "10 15", "own -5"},
                        Case{1, 9, 0, "1  9", "opp  0"}, Case{2, 100, 150, "2 100", "own-50"},
                        Case{0, 0, 100, "0 in", "own  0"}, Case{-1, 10, 49, "-1 10", "opp 49"}}) {
    SCOPED_TRACE(c.spot);
    EXPECT_EQ(DownAndDistanceText(c.down, c.togo), c.dd);
    EXPECT_EQ(SpotText(c.toGoal), c.spot);
    Snap();
    Game.CurrentDown = static_cast<int16_t>(c.down);
    Game.YardsToGo = static_cast<int16_t>(c.togo);
    Game.YardsToGoal = static_cast<int16_t>(c.toGoal);
    AddPlayLogEntry();
    EXPECT_EQ(CurrentPlayLogEntry().DownAndDistance, c.dd);
    EXPECT_EQ(CurrentPlayLogEntry().Spot, c.spot);
  }
  // Codes outside the formation tables give an empty text instead of reading past them. For the
  // front, 16 is still valid and 17 is not.
  EXPECT_EQ(PersonnelCode(0), "");
  EXPECT_EQ(PersonnelCode(14), "");
  EXPECT_EQ(FrontCode(17), "");
  EXPECT_EQ(FrontCode(16), "BLO");
}

TEST(PlayLogEntries, PersonnelAndFront) {
  Snap();
  // The front column is the front's code, a blank and up to three letters for depth, coverage and
  // run support, so "dZI" stands for DEEP, ZONE and IN. In the next snap a normal depth leaves a
  // blank in its place, and normal support adds nothing: "4-2  M".
  Game.OffenseFormation = 6;
  Game.DefenseFormation = 5;
  Game.CoverageType = "ZONE";
  Game.CoverageDepth = "DEEP";
  Game.RunSupport = "IN";
  AddPlayLogEntry();
  EXPECT_EQ(CurrentPlayLogEntry().Personnel, "4WR");
  EXPECT_EQ(CurrentPlayLogEntry().Front, "4-2 dZI");

  Game.CoverageType = "MAN";
  Game.CoverageDepth = "NORMAL";
  Game.RunSupport = "NORMAL";
  AddPlayLogEntry();
  EXPECT_EQ(CurrentPlayLogEntry().Front, "4-2  M");

  // A custom coverage shows the target's depth; a flex formation its game plan's choice.
  Game.CoverageDepth = "CUSTOM";
  Game.ReceiverCoverageDepth[1] = "LOOSE";
  Game.OffenseFormation = 1;
  // Game plans are looked up by team number and then by the formation that was called. Offence
  // formation 1 resolves to 11, shown as "3TE", and defence formation 2 to 16, shown as "BLO".
  League.GamePlans[OffTeam].OffenseFormationChoices[1] = 11;
  Game.DefenseFormation = 2;
  League.GamePlans[DefTeam].DefenseFormationChoices[2] = 16;
  AddPlayLogEntry();
  EXPECT_EQ(CurrentPlayLogEntry().Personnel, "3TE");
  EXPECT_EQ(CurrentPlayLogEntry().Front, "BLO lM");
}

TEST(PlayLogEntries, NothingOpensOnTheClientOrDuringAFumbledPunt) {
  Snap();
  Game.InternetClientActive = "Y";
  EXPECT_FALSE(AddPlayLogEntry());
  // Switched back so that the second refusal can come only from the fumbled punt. A refused entry
  // returns false and must leave both counters alone, which the last two checks confirm.
  Game.InternetClientActive = "N";
  Game.PuntPlayCall = "FUMBLEPUNT-RUN";
  EXPECT_FALSE(AddPlayLogEntry());
  EXPECT_EQ(Game.PlayLogCount, 1);
  EXPECT_EQ(Game.FilmRecordCount, 0);
}

TEST(PlayLogEntries, FilmStopsAt251AndKeepsTheLatestPlay) {
  Snap();
  for (int play = 1; play <= 300; ++play) {
    // The clock doubles as a marker for the play. Plays 251 to 300 all land in record 251, which
    // ends up with 300 seconds, while record 250 must still hold play 250.
    Game.QuarterSecondsLeft = play;
    AddPlayLogEntry();
    if (play <= 251) {
      EXPECT_EQ(Game.FilmRecordCount, play);
    }
  }
  EXPECT_EQ(Game.FilmRecordCount, 251);
  EXPECT_EQ(Game.PlayLogFilmRecord[Game.PlayLogCount], 251);
  EXPECT_EQ(FilmRecords[251].QuarterSecondsLeft, 300);
  EXPECT_EQ(FilmRecords[250].QuarterSecondsLeft, 250);
  EXPECT_EQ(FilmRecords[251].TeamLocationNames[2], "Brixton");
}

TEST(PlayLogEntries, FilmRecordHoldsTheSituation) {
  Snap();
  // A negative distance is stored on film as 0, although the log's own column would show it as it
  // is.
  Game.YardsToGo = -2;
  Game.TeamScore[1] = 14;
  Game.TeamScore[2] = 3;
  Game.GameQuarter = 2;
  AddPlayLogEntry();
  const FilmPlayRecord& film = FilmRecords[1];
  EXPECT_EQ(film.YardsToGo, 0);
  EXPECT_EQ(film.YardsToGoal, 60);
  EXPECT_EQ(film.Quarter, 2);
  EXPECT_EQ(film.Scores[1], 14);
  EXPECT_EQ(film.Scores[2], 3);
  EXPECT_EQ(film.TeamLocationNames[1], "Avalon");
  EXPECT_EQ(film.QuarterSecondsLeft, 545);
}

// The film record a fresh play of Snap()'s situation starts from.
FilmPlayRecord FreshRecordOfTheSnap() {
  // Fields not set here keep their defaults, which is what a reused record has to match.
  FilmPlayRecord expected;
  expected.TeamLocationNames[1] = "Avalon";
  expected.TeamLocationNames[2] = "Brixton";
  expected.Quarter = 1;
  expected.QuarterSecondsLeft = 545;
  expected.Down = 1;
  expected.YardsToGo = 10;
  expected.YardsToGoal = 60;
  return expected;
}

// A record reused for a new play (past the cap, or from an earlier game) keeps nothing of
// the play it held: its lines, texts and codes start empty, as a fresh record's do.
TEST(PlayLogEntries, AReusedFilmRecordKeepsNothingOfItsEarlierPlay) {
  Snap();
  // With the count already at the cap, the next play must refill this record instead of moving on.
  // The reference below is to the global record itself, so the checks see what AddPlayLogEntry()
  // wrote.
  Game.FilmRecordCount = FilmRecordCap;
  FilmPlayRecord& film = FilmRecords[FilmRecordCap];
  for (int line = 1; line <= FilmLineCount; ++line) film.Lines[line] = std::string(FilmLineWidth, static_cast<char>('a' + line % 26));
  film.Raw[100] = 7;
  film.LineCount = 12;
  film.PlayKind = 3;
  film.OffenseCallText = "an earlier play's call";
  film.DefenseCallText = "an earlier play's defence";
  AddPlayLogEntry();
  ASSERT_EQ(Game.FilmRecordCount, FilmRecordCap);
  const FilmPlayRecord expected = FreshRecordOfTheSnap();
  EXPECT_EQ(film.Raw, expected.Raw);
  EXPECT_EQ(film.Lines, expected.Lines);
  EXPECT_EQ(film.LineCount, 0);
  EXPECT_EQ(film.PlayKind, 0);
  EXPECT_EQ(film.OffenseCallText, "");
  EXPECT_EQ(film.DefenseCallText, "");
  EXPECT_EQ(film.TeamLocationNames, expected.TeamLocationNames);
}

// The same with every byte of the reused record set (as read from a film file): the new
// play's record writes the bytes a fresh record given the new situation writes.
TEST(PlayLogEntries, AReusedFilmRecordWritesTheBytesOfAFreshOne) {
  Snap();
  Game.FilmRecordCount = FilmRecordCap;
  std::vector<uint8_t> bytes(FilmPlayRecord::RecordLength);
  // The pattern cycles through the letters A to Z, so no byte is zero and any byte that is not
  // rewritten shows up against the fresh record.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>('A' + i % 26);
  DecodeRecord(bytes.data(), FilmRecords[FilmRecordCap]);
  AddPlayLogEntry();
  // Stops the test if the count moved, because the checks below only mean something when the last
  // record was the one refilled.
  ASSERT_EQ(Game.FilmRecordCount, FilmRecordCap);
  const FilmPlayRecord& film = FilmRecords[FilmRecordCap];
  const FilmPlayRecord expected = FreshRecordOfTheSnap();
  EXPECT_EQ(EncodeRecord(film), EncodeRecord(expected));
  EXPECT_EQ(film.Raw, expected.Raw);
  EXPECT_EQ(film.Lines, expected.Lines);
  EXPECT_EQ(film.OffensePersonnel, "");
  EXPECT_EQ(film.DefenseFormationCode, "");
}

// A log entry reused for a new snap (the log is full) keeps nothing of the entry it held:
// the columns the snap does not write stay blank.
TEST(PlayLogEntries, AReusedLogEntryKeepsNothingOfItsEarlierSnap) {
  Snap();
  Game.PlayLogCount = MaxPlayLogEntries;
  BoxTextLine& entry = Game.PlayLog[MaxPlayLogEntries];
  for (std::string* field : {&entry.DownAndDistance, &entry.Spot, &entry.Clock, &entry.Summary, &entry.Personnel,
                             &entry.OffenseCall, &entry.Front, &entry.DefenseCall, &entry.Score})
    *field = "an earlier snap's text";
  ASSERT_TRUE(AddPlayLogEntry());
  ASSERT_EQ(Game.PlayLogCount, MaxPlayLogEntries);
  // Summary, Score and both call texts are left at their defaults here. Opening an entry writes
  // just the five situation and formation columns, and the whole-entry comparison fails if old
  // text remains in the others.
  BoxTextLine expected;
  expected.DownAndDistance = DownAndDistanceText(1, 10);
  expected.Spot = SpotText(60);
  expected.Clock = "9:05 ";
  expected.Personnel = PersonnelCode(MappedOffenseFormation());
  expected.Front = FrontText(MappedDefenseFormation());
  EXPECT_EQ(entry, expected);
}

// ---- Scouting entries and tallies ----

TEST(ScoutingAndTallies, ThirdAndTwelvePitch) {
  Snap();
  Game.CurrentDown = 3;
  Game.YardsToGo = 12;
  Game.YardsToGoal = 25;
  Game.OffenseFormation = 4;
  RunCall("PITCH", "L");
  DescribeSnapForLogs();
  // Scouting entries are kept by side and numbered from 1: the offence's under side 1, the
  // defence's under side 2. The tallies read further down are kept by team number instead.
  const ScoutingEntry& e = Game.GameOffenseScouting[1][1];
  EXPECT_EQ(Game.GameOffenseScoutingCount[1], 1);
  EXPECT_EQ(Game.GameDefenseScoutingCount[2], 1);
  EXPECT_EQ(e.Down, 3);
  EXPECT_EQ(e.ToGoRange, 5);
  EXPECT_EQ(e.GoalZone, 2);
  EXPECT_EQ(e.Formation, 4);
  EXPECT_EQ(e.Codes[4], 6);
  EXPECT_EQ(e.Codes[5], 0);
  EXPECT_EQ(e.Codes[6], 1);
  EXPECT_EQ(e.Codes[7], 0);
  const TeamMisc& m = League.TeamMiscRecords[OffTeam];
  // The index is (bucket - 1) * 3 + down. Twelve yards is situation bucket 4, so third down gives
  // 9 + 3 = 12, although the scouting entry above files the same distance under range 5. The snap
  // is counted a second time 15 places on, at 27.
  EXPECT_EQ(m.RunSituationCounts[12], 1);
  EXPECT_EQ(m.RunSituationCounts[27], 1);
  EXPECT_EQ(m.RunPlays[0], 1);
  EXPECT_EQ(m.RunPlays[1], 1);
  // The same doubling with another distance: kind 6 is counted again 7 places on at 13, and the
  // direction below 2 places on.
  EXPECT_EQ(m.RunKindCounts[6], 1);
  EXPECT_EQ(m.RunKindCounts[13], 1);
  EXPECT_EQ(m.DirectionalRuns[1], 1);
  EXPECT_EQ(m.DirectionalRuns[3], 1);
  const TeamMisc& d = League.TeamMiscRecords[DefTeam];
  EXPECT_EQ(d.DefenseCallBasic[0], 1);
  EXPECT_EQ(d.ManCoverageCalls[1], 1);
  EXPECT_EQ(d.NormalCoverageCalls[1], 1);
  const ScoutingEntry& de = Game.GameDefenseScouting[2][1];
  EXPECT_EQ(de.Down, 3);
  EXPECT_EQ(de.Codes[4], 1);
  EXPECT_EQ(de.Codes[5], 4);  // normal man
  EXPECT_EQ(Trim(CurrentPlayLogEntry().OffenseCall), "Pitch-L");
}

TEST(ScoutingAndTallies, DelayAddsEntriesAndOnlyDefensiveTallies) {
  Snap();
  Game.OffensePlayCall = Game.PlayedOffenseCall = "DELAY";
  // Category 0 is neither run nor pass. The offence still gets a scouting entry, but its run and
  // pass tallies must stay at zero while the defence is counted as usual.
  Game.PlayCategory = Game.LoggedPlayCategory = 0;
  Game.DefensiveCall = "PASS";
  Game.CoverageType = "ZONE";
  Game.CoverageDepth = "DEEP";
  Game.BlitzerCount = 1;
  DescribeSnapForLogs();
  EXPECT_EQ(Game.GameOffenseScouting[1][1].Codes[4], 9);
  EXPECT_EQ(Game.GameDefenseScouting[2][1].Codes[5], 3);
  EXPECT_EQ(Game.GameDefenseScouting[2][1].Codes[6], 1);
  const TeamMisc& m = League.TeamMiscRecords[OffTeam];
  EXPECT_EQ(m.RunPlays[0] + m.PassPlays[0], 0);
  // The range covers both sets of 15 counters, five distance buckets by three downs each.
  for (int i = 1; i <= 30; ++i) EXPECT_EQ(m.RunSituationCounts[i] + m.PassSituationCounts[i], 0);
  const TeamMisc& d = League.TeamMiscRecords[DefTeam];
  EXPECT_EQ(d.DefenseCallPass[1], 1);
  EXPECT_EQ(d.ZoneCoverageCalls[1], 1);
  EXPECT_EQ(d.LooseCoverageCalls[1], 1);
  // The blitz is counted under the pass calls because the defensive call is PASS, and so not among
  // the others as well.
  EXPECT_EQ(d.BlitzPassCalls[1], 1);
  EXPECT_EQ(d.BlitzOtherCalls[1], 0);
}

TEST(ScoutingAndTallies, PassTalliesAndFourthDownCountsAsThird) {
  Snap();
  // Fourth down shares the third-down counters: bucket 1 and down 3 give index 3, and 18 in the
  // second set. Without that folding, down 4 would give index 4, which belongs to bucket 2 on
  // first down.
  Game.CurrentDown = 4;
  Game.YardsToGo = 1;
  Pass("MEDIUM", "POST");
  Game.DefensiveStyle = "CONSERVATIVE";
  Game.DefensiveRunFocus = "INSIDE";
  DescribeSnapForLogs();
  const TeamMisc& m = League.TeamMiscRecords[OffTeam];
  EXPECT_EQ(m.PassSituationCounts[3], 1);   // bucket 1, down 3
  EXPECT_EQ(m.PassSituationCounts[18], 1);
  EXPECT_EQ(m.PassDepthCounts[3], 1);
  EXPECT_EQ(m.PassDepthCounts[9], 1);
  EXPECT_EQ(m.RouteCounts[1], 1);
  EXPECT_EQ(Game.GameOffenseScouting[1][1].Codes[4], 23);
  EXPECT_EQ(Game.GameOffenseScouting[1][1].Codes[5], 9);
  const TeamMisc& d = League.TeamMiscRecords[DefTeam];
  // The conservative style and the inside focus each raise a counter of their own, and each is
  // counted again 20 places on.
  EXPECT_EQ(d.DefenseOptionCounts[1], 1);
  EXPECT_EQ(d.DefenseOptionCounts[21], 1);
  EXPECT_EQ(d.DefenseOptionCounts[3], 1);
  EXPECT_EQ(d.DefenseOptionCounts[23], 1);
  EXPECT_EQ(Game.GameDefenseScouting[2][1].Codes[8], 2);
}

TEST(ScoutingAndTallies, The151stPlayOverwritesThe150thEntry) {
  Snap();
  for (int play = 1; play <= 151; ++play) {
    // Only the last play is a fourth down, which marks the entry it was written to. The count goes
    // on to 151 while the entries end at 150, so the count must not be used as an index without
    // limiting it.
    Game.CurrentDown = static_cast<int16_t>(play == 151 ? 4 : 1);
    RunCall("DIVE");
    AddGameScoutingEntries();
  }
  EXPECT_EQ(Game.GameOffenseScoutingCount[1], 151);
  EXPECT_EQ(Game.GameOffenseScouting[1][150].Down, 4);
  EXPECT_EQ(Game.GameOffenseScouting[1][149].Down, 1);
  EXPECT_EQ(Game.GameDefenseScouting[2][150].Down, 4);
}

TEST(ScoutingAndTallies, ToGoBuckets) {
  struct Case { int togo, scouting, situation; };
  // The distances sit on both sides of the bucket edges. The two scales differ only at 12 and 13
  // yards, where scouting has already moved to bucket 5 and the situation tallies are still in
  // bucket 4.
  for (const Case& c : {Case{0, 1, 1}, Case{1, 1, 1}, Case{2, 2, 2}, Case{4, 2, 2}, Case{5, 3, 3}, Case{8, 3, 3},
                        Case{9, 4, 4}, Case{11, 4, 4}, Case{12, 5, 4}, Case{13, 5, 4}, Case{14, 5, 5}}) {
    EXPECT_EQ(ScoutingToGoBucket(c.togo), c.scouting) << c.togo;
    EXPECT_EQ(SituationToGoBucket(c.togo), c.situation) << c.togo;
  }
}

// A record emptied in place (between plays and at a game's preparation) is a fresh record in
// every field, whatever it held: the bytes as read from a film file and every text set.
TEST(PlayLogEntries, ARecordEmptiedInPlaceIsAFreshRecord) {
  FilmPlayRecord film;
  std::vector<uint8_t> bytes(FilmPlayRecord::RecordLength);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>('A' + i % 26);
  DecodeRecord(bytes.data(), film);
  // Set after decoding, so that the texts are filled whatever the bytes gave them.
  for (int line = 1; line <= FilmLineCount; ++line) film.Lines[line] = "a line of an earlier play";
  film.OffensePersonnel = "2W2";
  film.DefenseFormationCode = "4-3";
  film.OffenseSide = 2;
  ClearFilmRecord(film);
  const FilmPlayRecord fresh;
  EXPECT_EQ(EncodeRecord(film), EncodeRecord(fresh));
  EXPECT_EQ(film.Raw, fresh.Raw);
  EXPECT_EQ(film.TeamLocationNames, fresh.TeamLocationNames);
  EXPECT_EQ(film.Lines, fresh.Lines);
  EXPECT_EQ(film.Scores, fresh.Scores);
  // The fields are compared one by one as well as through the encoded bytes. A field added to the
  // record has to be added to these lists by hand, on both sides and in the same order, or a
  // difference in it could go unseen.
  EXPECT_EQ(std::tie(film.Quarter, film.QuarterSecondsLeft, film.Down, film.YardsToGo, film.YardsToGoal, film.LineCount,
                     film.PlayKind, film.OffenseFormation, film.DefenseFormation, film.OffenseSide),
            std::tie(fresh.Quarter, fresh.QuarterSecondsLeft, fresh.Down, fresh.YardsToGo, fresh.YardsToGoal,
                     fresh.LineCount, fresh.PlayKind, fresh.OffenseFormation, fresh.DefenseFormation, fresh.OffenseSide));
  EXPECT_EQ(std::tie(film.OffensePersonnel, film.OffenseCallText, film.DefenseFormationCode, film.DefenseCallText),
            std::tie(fresh.OffensePersonnel, fresh.OffenseCallText, fresh.DefenseFormationCode, fresh.DefenseCallText));
}

}  // namespace
}  // namespace gv
