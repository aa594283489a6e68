// Scouting tallies and the scouting windows' state: where a log ends, which entries match a
// filter, what the result grids show, the damaged entries a log may hold, the game preset,
// the recomputing events and the team window's report.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/Formations.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "platform/WindowOpener.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Texts.h"
#include "reports/ReportDispatch.h"
#include "reports/Scouting.h"
#include "reports/ScoutingWindows.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// Builds one offensive log entry. The play code sits in byte 4, the pattern in 5, the run side in
// 6 and the blowout mark in 7. The casts keep values up to 255 as given, which lets the
// damaged-entry test store codes that are out of range.
ScoutingEntry Offense(int down, int togo, int zone, int formation, int code, int pattern = 0, int side = 0,
                      int blowout = 0) {
  ScoutingEntry e;
  e.Down = static_cast<uint8_t>(down);
  e.ToGoRange = static_cast<uint8_t>(togo);
  e.GoalZone = static_cast<uint8_t>(zone);
  e.Formation = static_cast<uint8_t>(formation);
  e.Codes[4] = static_cast<uint8_t>(code);
  e.Codes[5] = static_cast<uint8_t>(pattern);
  e.Codes[6] = static_cast<uint8_t>(side);
  e.Codes[7] = static_cast<uint8_t>(blowout);
  return e;
}

// The defensive layout shares only the situation fields and the formation with the offensive one:
// bytes 4 to 9 hold call, coverage, blitzers, key or double, style and blowout. Byte 7 is 1 for a
// keyed and 2 for a doubled play. The situation is fixed at 1st down, distance 5, zone 1, so tests
// that filter on it must set the fields themselves.
ScoutingEntry Defense(int formation, int call, int coverage, int blitzers = 0, int keyOrDouble = 0, int style = 0,
                      int blowout = 0) {
  ScoutingEntry e;
  e.Down = 1;
  e.ToGoRange = 5;
  e.GoalZone = 1;
  e.Formation = static_cast<uint8_t>(formation);
  e.Codes[4] = static_cast<uint8_t>(call);
  e.Codes[5] = static_cast<uint8_t>(coverage);
  e.Codes[6] = static_cast<uint8_t>(blitzers);
  e.Codes[7] = static_cast<uint8_t>(keyOrDouble);
  e.Codes[8] = static_cast<uint8_t>(style);
  e.Codes[9] = static_cast<uint8_t>(blowout);
  return e;
}

// A log holding the given entries from entry 1; the rest is not in use.
template <class... E>
void Fill(ScoutingRecord& log, const E&... entries) {
  // The whole log is reset first, so entries left by an earlier call cannot follow the new ones
  // and be counted. The index is raised before each store, so the first argument lands in entry 1
  // and entry 0 stays blank. The caller must not pass more than EntryCount entries.
  log = ScoutingRecord{};
  int i = 0;
  ((log.Entries[++i] = entries), ...);
}

// ---- Where a log ends ----

TEST(ScoutingLogLength, EndsBeforeTheFirstEntryWithoutADown) {
  ScoutingRecord log;
  EXPECT_EQ(ScoutingLogLength(log), 0);
  // Six used entries with a gap at 5: the length is found by scanning forward to the first
  // unusable down, so entry 6 does not count although it is filled.
  for (int i = 1; i <= 6; ++i) log.Entries[i].Down = 2;
  log.Entries[5].Down = 0;
  EXPECT_EQ(ScoutingLogLength(log), 4);  // entry 6 lies beyond the end
  // A down above 4 ends the log just as 0 does; only 1 to 4 mark an entry in use.
  log.Entries[5].Down = 5;
  EXPECT_EQ(ScoutingLogLength(log), 4);
  log.Entries[5].Down = 4;
  EXPECT_EQ(ScoutingLogLength(log), 6);
  // A full log has no end mark, so the scan has to stop at EntryCount by itself. Clearing the last
  // entry then gives one less.
  for (int i = 1; i <= ScoutingRecord::EntryCount; ++i) log.Entries[i].Down = 1;
  EXPECT_EQ(ScoutingLogLength(log), ScoutingRecord::EntryCount);
  log.Entries[ScoutingRecord::EntryCount].Down = 0;
  EXPECT_EQ(ScoutingLogLength(log), ScoutingRecord::EntryCount - 1);
}

TEST(ScoutTally, CountsOnlyTheEntriesBeforeTheEnd) {
  ScoutingRecord log;
  for (int i = 1; i <= 8; ++i) log.Entries[i] = Offense(1, 1, 1, 4, 2);
  // Entries 6 to 8 still hold valid plays, so a tally that merely skipped entry 5 would report 7
  // instead of 4.
  log.Entries[5].Down = 0;
  OffenseScoutTally t;
  TallyOffenseScouting(log, ScoutFilter{}, t);
  EXPECT_EQ(t.TotalPlays, 4);
  EXPECT_EQ(t.FormationCount[4], 4);

  // A full log is tallied to its last entry.
  for (int i = 1; i <= ScoutingRecord::EntryCount; ++i) log.Entries[i] = Offense(2, 1, 1, 4, 22, 1);
  OffenseScoutTally full;
  TallyOffenseScouting(log, ScoutFilter{}, full);
  EXPECT_EQ(full.TotalPlays, ScoutingRecord::EntryCount);
  EXPECT_EQ(full.PatternCount[1], ScoutingRecord::EntryCount);
}

// ---- Matching ----

TEST(ScoutTally, ClearedBlowoutBoxSkipsEachLogsOwnBlowoutByte) {
  ScoutingRecord off, def;
  Fill(off, Offense(1, 1, 1, 4, 2), Offense(1, 1, 1, 4, 2, 0, 0, /*blowout*/ 1));
  // Each log has one ordinary and one blowout play. The defensive blowout mark is in byte 9, and
  // the ordinary play has a 1 in byte 7, where an offensive entry keeps its mark.
  Fill(def, Defense(1, 1, 1, 0, /*keyed*/ 1), Defense(1, 1, 1, 0, 0, 0, /*blowout*/ 1));
  ScoutFilter all, noBlowouts;
  noBlowouts.IncludeBlowouts = false;
  OffenseScoutTally o1, o2;
  TallyOffenseScouting(off, all, o1);
  TallyOffenseScouting(off, noBlowouts, o2);
  EXPECT_EQ(o1.TotalPlays, 2);
  EXPECT_EQ(o2.TotalPlays, 1);
  DefenseScoutTally d1, d2;
  TallyDefenseScouting(def, all, d1);
  TallyDefenseScouting(def, noBlowouts, d2);
  EXPECT_EQ(d1.TotalPlays, 2);
  // Byte 7 of a defensive entry is its key code, not a blowout mark: the keyed play stays.
  EXPECT_EQ(d2.TotalPlays, 1);
  // The total alone cannot prove the right byte was read: testing byte 7 would drop the keyed play
  // and keep the blowout, which also leaves 1. The keyed count shows which of the two survived.
  EXPECT_EQ(d2.KeyedPlays, 1);
}

TEST(ScoutEntryMatches, EachFilterPartAndItsOpenPositions) {
  // One entry is held against every filter below: 3rd down, distance 2, zone 2, formation 13. A
  // filter part is open, matching whatever the entry holds, when it is 0, negative or above its
  // list's last choice; otherwise it must be equal. The upper limits are 4 downs, 5 distances, 3
  // zones, and 13 or 16 formations depending on the side. That is why formation 14 matches as an
  // offensive filter but not as a defensive one.
  const ScoutingEntry e = Offense(3, 2, 2, 13, 22);
  const struct {
    int down, togo, zone, formation;
    bool offense, matches;
  } cases[] = {
      {0, 0, 0, 0, true, true},     // "Any" everywhere
      {-1, -1, -1, -1, true, true},  // nothing chosen
      {3, 2, 2, 13, true, true},    // every part exact; the last offensive formation
      {2, 0, 0, 0, true, false},    {5, 0, 0, 0, true, true},  // a down beyond 4 is open
      {0, 3, 0, 0, true, false},    {0, 6, 0, 0, true, true},
      {0, 0, 1, 0, true, false},    {0, 0, 4, 0, true, true},
      {0, 0, 0, 12, true, false},   {0, 0, 0, 14, true, true},  // beyond the offence's 13
      {0, 0, 0, 14, false, false},  // the defence has 16 formations
  };
  for (const auto& c : cases) {
    ScoutFilter f{c.down, c.togo, c.zone, c.formation, true};
    EXPECT_EQ(ScoutEntryMatches(e, f, c.offense), c.matches)
        << c.down << " " << c.togo << " " << c.zone << " " << c.formation << " " << c.offense;
  }
  // Formation 16 is the defence's last real choice, so it must compare exactly. Were it treated as
  // open, the entry changed to 15 would match too.
  ScoutingEntry last = Defense(16, 1, 1);
  EXPECT_TRUE(ScoutEntryMatches(last, ScoutFilter{0, 0, 0, 16, true}, false));
  last.Formation = 15;
  EXPECT_FALSE(ScoutEntryMatches(last, ScoutFilter{0, 0, 0, 16, true}, false));
}

// ---- Damaged entries ----

TEST(ScoutTally, EntriesWhoseCodesCannotBeCountedAreSkippedWhole) {
  ScoutingRecord clean, damaged;
  const ScoutingEntry run = Offense(1, 1, 1, 4, 5, 0, 1);
  const ScoutingEntry pass = Offense(1, 1, 1, 2, 23, 2);
  Fill(clean, run, pass);
  // The bad entries carry, in turn, a formation of 40, a play code of 150, a pattern of 100, a run
  // side of 3, and 255 in all three codes. Their downs are valid, so they do not end the log and
  // the pass after them must still be reached. Most have a countable formation 4; if one were
  // dropped only after its formation was counted, FormationCount would differ from the clean
  // log's.
  Fill(damaged, run, Offense(1, 1, 1, 40, 5, 0, 1), Offense(1, 1, 1, 4, 150), Offense(1, 1, 1, 4, 22, 100),
       Offense(1, 1, 1, 4, 5, 0, 3), Offense(1, 1, 1, 4, 255, 255, 255), pass);
  OffenseScoutTally a, b;
  TallyOffenseScouting(clean, ScoutFilter{}, a);
  TallyOffenseScouting(damaged, ScoutFilter{}, b);
  EXPECT_EQ(b.TotalPlays, 2);
  EXPECT_EQ(b.RunPlays, a.RunPlays);
  EXPECT_EQ(b.FormationCount, a.FormationCount);
  EXPECT_EQ(b.PlayCodeCount, a.PlayCodeCount);
  EXPECT_EQ(b.PatternCount, a.PatternCount);
  EXPECT_EQ(b.RunSideCount, a.RunSideCount);

  ScoutingRecord defClean, defDamaged;
  Fill(defClean, Defense(2, 3, 4, 2));
  // The first entry is already bad (formation 17), then come the good one, a call of 100 and a
  // coverage of 200. Only the good entry may add its 2 blitzers.
  Fill(defDamaged, Defense(17, 1, 1), Defense(2, 3, 4, 2), Defense(2, 100, 1), Defense(2, 1, 200));
  DefenseScoutTally c, d;
  TallyDefenseScouting(defClean, ScoutFilter{}, c);
  TallyDefenseScouting(defDamaged, ScoutFilter{}, d);
  EXPECT_EQ(d.TotalPlays, 1);
  EXPECT_EQ(d.CallCount, c.CallCount);
  EXPECT_EQ(d.CoverageCount, c.CoverageCount);
  EXPECT_EQ(d.FormationCount, c.FormationCount);
  EXPECT_EQ(d.BlitzerSum, 2);
}

// ---- Figures and grids ----

TEST(ScoutFigure, OneDecimalRightAlignedInFive) {
  EXPECT_EQ(ScoutFigure(0), "  0.0");
  EXPECT_EQ(ScoutFigure(100), "100.0");
  // 12.25 is exact in binary, so this is a true tie; rounding to the even digit would give 12.2.
  EXPECT_EQ(ScoutFigure(12.25), " 12.3");  // a half rounds away from zero
  EXPECT_EQ(ScoutFigure(100.0 / 3), " 33.3");
  EXPECT_EQ(ScoutFigure(7.5), "  7.5");
}

TEST(ScoutGrid, OffenceRowsUseTheirOwnBases) {
  ScoutingRecord log;
  // 3 runs (a dive to the left, a sweep to the right, a code 8 run inside) and 4 passes
  // (a short hitch, a medium out, a bomb on a straight route, a code 27 pass).
  Fill(log, Offense(1, 1, 1, 1, 2, 0, 1), Offense(1, 1, 1, 1, 5, 0, 2), Offense(1, 1, 1, 9, 8, 0, 0),
       Offense(1, 1, 1, 13, 22, 1), Offense(1, 1, 1, 13, 23, 3), Offense(1, 1, 1, 13, 25, 6),
       Offense(1, 1, 1, 13, 27, 9));
  OffenseScoutTally t;
  TallyOffenseScouting(log, ScoutFilter{}, t);
  GridData g(2, 3);
  ClearScoutGrid(g, 10000);
  EXPECT_EQ(g.ColWidth(0), 3500);
  EXPECT_EQ(g.ColWidth(2), 3500);
  WriteOffenseScoutGrid(g, t);
  ASSERT_EQ(g.Rows(), 99);
  EXPECT_EQ(g.Text(0, 0), "Formation");
  EXPECT_EQ(g.Text(1, 0), PadField(Formations.OffenseFormationNames[1], 16) + " 28.6");
  EXPECT_EQ(g.Text(2, 0), PadField(Formations.OffenseFormationNames[2], 16) + "  0.0");
  EXPECT_EQ(g.Text(13, 0), PadField("Blowout", 16) + " 57.1");
  EXPECT_EQ(g.Text(16, 0), "Total Plays: 7");
  EXPECT_EQ(g.Text(0, 1), "     Rushing  42.9");
  EXPECT_EQ(g.Text(0, 2), "    Passing  57.1");
  EXPECT_EQ(g.Text(2, 1), "        Dive  33.3");
  EXPECT_EQ(g.Text(5, 1), "       Sweep  33.3");
  // Code 8 counts as a run, in the heading and the direction rows, but in no run-kind row.
  double kinds = 0;
  // Mid counts from 1: the label takes 12 characters and a blank follows, so the figure starts at
  // 14. Dive and sweep give 33.3 each, and the missing third is the code 8 run.
  for (int r = 1; r <= 8; ++r) kinds += Val(Mid(g.Text(r, 1), 14));
  EXPECT_NEAR(kinds, 66.6, 0.01);
  EXPECT_EQ(g.Text(10, 1), "   Direction");
  EXPECT_EQ(g.Text(11, 1), "      Inside  33.3");
  EXPECT_EQ(g.Text(12, 1), "        Left  33.3");
  EXPECT_EQ(g.Text(13, 1), "       Right  33.3");
  EXPECT_EQ(g.Text(2, 2), "      Short  25.0");
  EXPECT_EQ(g.Text(5, 2), "       Bomb  25.0");
  EXPECT_EQ(g.Text(9, 2), "    Pattern ");
  EXPECT_EQ(g.Text(10, 2), "      Hitch  25.0");
  EXPECT_EQ(g.Text(12, 2), "        Out  25.0");
  EXPECT_EQ(g.Text(16, 2), "       Misc  25.0");
  // The straight route shows in no pattern row.
  double patterns = 0;
  // Labels in this column are one character shorter, so the figure starts at 13. Hitch, Out and
  // Misc add up to 75; the straight route's 25 is the part not shown.
  for (int r = 10; r <= 16; ++r) patterns += Val(Mid(g.Text(r, 2), 13));
  EXPECT_DOUBLE_EQ(patterns, 75.0);
  EXPECT_EQ(g.Text(8, 2), "");
  EXPECT_EQ(g.Text(14, 0), "");
  EXPECT_EQ(g.Text(17, 0), "");
}

TEST(ScoutGrid, NoRunsShowsZeroesAndNothingMatchingShowsOneRow) {
  ScoutingRecord log;
  // A single pass and no run: the run rows would divide by zero, and must print 0.0 instead.
  Fill(log, Offense(1, 1, 1, 4, 24, 7));
  OffenseScoutTally t;
  TallyOffenseScouting(log, ScoutFilter{}, t);
  GridData g(2, 3);
  WriteOffenseScoutGrid(g, t);
  EXPECT_EQ(g.Text(0, 1), "     Rushing   0.0");
  EXPECT_EQ(g.Text(1, 1), "        Draw   0.0");
  EXPECT_EQ(g.Text(11, 1), "      Inside   0.0");
  EXPECT_EQ(g.Text(15, 2), "        Fly 100.0");

  OffenseScoutTally none;
  ScoutFilter second;
  second.Down = 2;
  TallyOffenseScouting(log, second, none);
  // The same grid is reused on purpose: it has to shrink from its 99 rows to one, so no figures of
  // the previous tally remain below the message.
  WriteOffenseScoutGrid(g, none);
  ASSERT_EQ(g.Rows(), 1);
  EXPECT_EQ(g.Text(0, 0), "No Matching Plays");
  // This tally is never filled, so its zero plays alone must bring up the message.
  DefenseScoutTally noDefence;
  WriteDefenseScoutGrid(g, noDefence);
  ASSERT_EQ(g.Rows(), 1);
  EXPECT_EQ(g.Text(0, 0), "No Matching Plays");
}

TEST(ScoutGrid, DefenceRowsAndTheBlitzAverage) {
  ScoutingRecord log;
  // Four plays, so each one is worth 25.0. A call's row number equals its code, and coverage rows
  // start below their heading in row 7, so coverage 5 is in row 12 and coverage 7 in row 14.
  Fill(log, Defense(1, 1, 1, 0, 1, 1), Defense(1, 3, 5, 2, 2, 2), Defense(16, 4, 7, 3, 2, 0),
       Defense(2, 5, 4, 0, 0, 0));
  DefenseScoutTally t;
  TallyDefenseScouting(log, ScoutFilter{}, t);
  GridData g(2, 3);
  WriteDefenseScoutGrid(g, t);
  ASSERT_EQ(g.Rows(), 99);
  EXPECT_EQ(g.Text(1, 0), PadField("4-3 Basic", 16) + " 50.0");
  EXPECT_EQ(g.Text(16, 0), PadField("Blowout", 16) + " 25.0");
  EXPECT_EQ(g.Text(17, 0), "Total Plays: 4");
  EXPECT_EQ(g.Text(0, 1), "");
  EXPECT_EQ(g.Text(1, 1), "        Basic  25.0");
  EXPECT_EQ(g.Text(2, 1), "          Run   0.0");
  EXPECT_EQ(g.Text(5, 1), "     Goalline  25.0");
  EXPECT_EQ(g.Text(7, 1), "     Coverage ");
  EXPECT_EQ(g.Text(12, 1), "    Man-Tight  25.0");
  EXPECT_EQ(g.Text(14, 1), "       Custom  25.0");
  EXPECT_EQ(g.Text(1, 2), "        Blitz%  50.0");
  // The average is taken over the blitzing plays only: 2 and 3 blitzers over 2 plays make 2.5.
  // Over all 4 plays it would be 1.3.
  EXPECT_EQ(g.Text(2, 2), "  Ave Blitzers   2.5");
  EXPECT_EQ(g.Text(3, 2), "        Keyed%  25.0");
  EXPECT_EQ(g.Text(4, 2), "      Doubled%  50.0");
  EXPECT_EQ(g.Text(5, 2), "   Aggressive%  25.0");
  EXPECT_EQ(g.Text(6, 2), " Conservative%  25.0");

  // Without a blitz the average stays empty.
  Fill(log, Defense(1, 1, 1));
  DefenseScoutTally calm;
  TallyDefenseScouting(log, ScoutFilter{}, calm);
  // The grid still holds 2.5 from the tally above, so it is cleared before the check for an empty
  // cell.
  ClearScoutGrid(g, 9000);
  WriteDefenseScoutGrid(g, calm);
  EXPECT_EQ(g.Text(1, 2), "        Blitz%   0.0");
  EXPECT_EQ(g.Text(2, 2), "");
}

// ---- The windows' state ----

class ScoutWindowStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Names are stored padded with blanks; the captions checked below show them trimmed.
    League.TeamCityNames[7] = "Harbor City    ";
    League.TeamCityNames[9] = "Lakeside       ";
    League.SlotTeamNumber[1] = 7;
    League.SlotTeamNumber[2] = 9;
    League.SlotTeam[1].LocationName = "Harbor City    ";
    League.SlotTeam[2].LocationName = "Lakeside       ";
    League.CurrentTeamSlot = 1;
    Fill(League.TeamOffenseScouting[7], Offense(1, 5, 1, 4, 22, 1), Offense(2, 3, 2, 4, 2),
         Offense(2, 1, 3, 8, 5, 0, 1));
    Fill(League.TeamDefenseScouting[7], Defense(1, 1, 1), Defense(3, 2, 4, 1));
    Fill(League.TeamOffenseScouting[9], Offense(1, 5, 1, 1, 24, 7));
  }
  // Looks a control up without risking a null dereference: a missing one records a failure and
  // yields a blank control. That blank is static because the function returns a reference, which
  // must outlive the call.
  static const FormControl& Control(const ScoutWindowState& w, const char* name, int index = 0) {
    const FormControl* c = w.Form.Find(name, index);
    EXPECT_NE(c, nullptr) << name;
    static const FormControl none;
    return c != nullptr ? *c : none;
  }
};

TEST_F(ScoutWindowStateTest, TheLoadFillsBothSidesListsAndTalliesTheOffence) {
  ScoutWindowState& w = ScoutWindows.Team;
  ScoutWindowActivate(w);
  EXPECT_EQ(w.ScoutWindowReady, 1);
  EXPECT_EQ(w.Caption, "Harbor City Scouting Report");
  // Control index 0 belongs to the offence and 1 to the defence; both sets of lists are filled by
  // the one activation.
  for (int side = 0; side <= 1; ++side) {
    EXPECT_EQ(Control(w, ScoutDownList, side).Items,
              (std::vector<std::string>{"Any", "1st", "2nd", "3rd", "4th"}));
    EXPECT_EQ(Control(w, ScoutToGoList, side).Items.at(3), "5 to 8 yards");
    EXPECT_EQ(Control(w, ScoutYardsToGoalList, side).Items.at(2), "Inside Opponents 30");
    for (const char* list : {ScoutDownList, ScoutToGoList, ScoutYardsToGoalList, ScoutFormationList})
      EXPECT_EQ(Control(w, list, side).ListIndex, 0) << list << side;
  }
  // One more than the number of formations, 13 and 16, because "Any" takes index 0. A list index
  // can therefore serve directly as the filter value.
  EXPECT_EQ(Control(w, ScoutFormationList, 0).Items.size(), 14u);
  EXPECT_EQ(Control(w, ScoutFormationList, 1).Items.size(), 17u);
  EXPECT_EQ(Control(w, ScoutFormationList, 1).Items.at(1), "4-3 Basic");
  EXPECT_TRUE(Control(w, "BlowoutCheck").Checked);
  EXPECT_EQ(w.OffGrid.Text(16, 0), "Total Plays: 3");
  EXPECT_EQ(w.Tab, 0);
  EXPECT_GT(Control(w, "Frame1", 0).ZOrder, Control(w, "Frame1", 1).ZOrder);
  // The defence grid waits for its tab.
  EXPECT_EQ(w.DefGrid.Text(0, 0), "");
}

TEST_F(ScoutWindowStateTest, AClickOnTheOffenceTabRewritesTheOffenceGridOnly) {
  ScoutWindowState& w = ScoutWindows.Team;
  ScoutWindowActivate(w);
  // The defence grid is only written when its tab is chosen, so visit it once to have a known
  // total of 2 there before its log is changed.
  ScoutChooseTab(w, 1);
  EXPECT_EQ(w.DefGrid.Text(17, 0), "Total Plays: 2");
  ScoutChooseTab(w, 0);
  Fill(League.TeamDefenseScouting[7], Defense(1, 1, 1));  // would change the defence grid
  // Two of team 7's three offensive plays are 2nd downs. The defence log now holds one play, so a
  // grid that still says 2 was not recomputed.
  ScoutSelectListEntry(w, ScoutDownList, 0, 2);  // "2nd"
  EXPECT_EQ(w.OffGrid.Text(16, 0), "Total Plays: 2");
  EXPECT_EQ(w.DefGrid.Text(17, 0), "Total Plays: 2");

  // The box alone recomputes nothing; the click that follows does.
  ScoutSetBlowoutCheck(w, false);
  // Entry 2 is one of the two 2nd-down plays. Marking it as a blowout takes the total from 2 to 1,
  // but not before the click.
  League.TeamOffenseScouting[7].Entries[2].Codes[7] = 1;
  EXPECT_EQ(w.OffGrid.Text(16, 0), "Total Plays: 2");
  ScoutFilterClicked(w);
  EXPECT_EQ(w.OffGrid.Text(16, 0), "Total Plays: 1");
}

TEST_F(ScoutWindowStateTest, AnEmptyTeamLogLeavesTheGridClearedAtItsSize) {
  ScoutWindowState& w = ScoutWindows.Team;
  ScoutWindowActivate(w);
  ASSERT_EQ(w.OffGrid.Rows(), 99);
  League.CurrentTeamSlot = 2;
  // With both logs of team 9 empty there is nothing to tally. This differs from a log without a
  // match: the grid keeps 99 blank rows instead of shrinking to the one-row message.
  League.TeamOffenseScouting[9] = ScoutingRecord{};
  ScoutWindowActivate(w);
  EXPECT_EQ(w.Caption, "Lakeside Scouting Report");
  EXPECT_EQ(w.OffGrid.Rows(), 99);
  for (int r = 0; r < 99; ++r)
    for (int c = 0; c < 3; ++c) EXPECT_EQ(w.OffGrid.Text(r, c), "") << r << c;
  // Its report holds the headings and blank grid lines.
  const ReportText lines = ScoutReportLines(w);
  // Four heading lines plus one line for each of the 99 grid rows.
  ASSERT_EQ(lines.size(), 103u);
  EXPECT_EQ(lines[0], "Lakeside Scouting Report: Offense");
}

TEST_F(ScoutWindowStateTest, TheGamePresetChoosesTheSituationAndTheScoutedSidesTab) {
  // With a game active, activation sets the lists from the game instead of "Any". 7 yards to go
  // falls in the third distance choice and 25 yards to goal in the second zone. Both sides get the
  // same situation, but each formation list gets its own side's formation.
  Session.GameSessionActive = "Y";
  Game.CurrentDown = 3;
  Game.YardsToGo = 7;
  Game.YardsToGoal = 25;
  Game.OffenseFormation = 4;
  Game.DefenseFormation = 11;
  Game.OffenseSide = 1;
  Game.DefenseSide = 2;
  ScoutWindowState& w = ScoutWindows.Team;
  w.Tab = 1;  // left on the defence last time
  ScoutWindowActivate(w);
  for (int side = 0; side <= 1; ++side) {
    EXPECT_EQ(Control(w, ScoutDownList, side).ListIndex, 3);
    EXPECT_EQ(Control(w, ScoutToGoList, side).Items.at(Control(w, ScoutToGoList, side).ListIndex), "5 to 8 yards");
    EXPECT_EQ(Control(w, ScoutYardsToGoalList, side).Items.at(Control(w, ScoutYardsToGoalList, side).ListIndex),
              "Inside Opponents 30");
  }
  EXPECT_EQ(Control(w, ScoutFormationList, 0).ListIndex, 4);
  EXPECT_EQ(Control(w, ScoutFormationList, 1).ListIndex, 11);
  EXPECT_EQ(w.Tab, 0);  // slot 1 has the ball
  // The grid shown matches the preset: no logged 3rd down of formation 4.
  EXPECT_EQ(w.OffGrid.Text(0, 0), "No Matching Plays");

  // The team in slot 1 now defends, so the same window has to move to the defence tab by itself.
  Game.OffenseSide = 2;
  Game.DefenseSide = 1;
  ScoutWindowActivate(w);
  EXPECT_EQ(w.Tab, 1);
}

TEST(ScoutGamePreset, DistanceAndZoneRanges) {
  Session.GameSessionActive = "Y";
  ScoutWindowState& w = ScoutWindows.LeagueWide;
  // Each row checks a distance and a zone independently. Distances map as 0 to 1, 2 to 4, 5 to 8,
  // 9 to 11, and 12 or more, to choices 1 to 5; a negative distance also takes choice 5. Zones are
  // 30 yards and more, 10 to 29, and 9 or less. Both neighbours of most limits are listed, so a
  // shifted comparison shows up.
  const struct {
    int yardsToGo, togo, yardsToGoal, zone;
  } cases[] = {{-2, 5, 99, 1}, {0, 1, 30, 1}, {1, 1, 29, 2}, {2, 2, 10, 2}, {4, 2, 9, 3},
               {5, 3, 1, 3},   {8, 3, 0, 3},  {9, 4, 50, 1}, {11, 4, 31, 1}, {12, 5, 11, 2}};
  for (const auto& c : cases) {
    Game.YardsToGo = static_cast<int16_t>(c.yardsToGo);
    Game.YardsToGoal = static_cast<int16_t>(c.yardsToGoal);
    ScoutWindowActivate(w);
    for (int side = 0; side <= 1; ++side) {
      EXPECT_EQ(w.Form.At(ScoutToGoList, side).ListIndex, c.togo) << c.yardsToGo;
      EXPECT_EQ(w.Form.At(ScoutYardsToGoalList, side).ListIndex, c.zone) << c.yardsToGoal;
    }
  }
}

TEST_F(ScoutWindowStateTest, TheLeagueWindowAddsEveryTeamInUse) {
  League.TeamCityNames[9] = "Lakeside       ";
  // Team 11 has neither a city name nor a slot here, so its play must be left out: 3 plays of team
  // 7 and 1 of team 9 make 4.
  Fill(League.TeamOffenseScouting[11], Offense(1, 1, 1, 4, 2));  // a team number not in use
  ScoutWindowState& w = ScoutWindows.LeagueWide;
  ScoutWindowActivate(w);
  EXPECT_EQ(w.Caption, "League Scouting Report");
  EXPECT_EQ(w.OffGrid.Text(16, 0), "Total Plays: 4");
  EXPECT_EQ(w.DefGrid.Text(17, 0), "Total Plays: 2");  // team 9's empty log adds nothing
  EXPECT_FALSE(w.Form.Has("Command2"));
  EXPECT_TRUE(w.Form.Has("OkCommand"));
}

TEST_F(ScoutWindowStateTest, TheReportOfTheCurrentTab) {
  ScoutWindowState& w = ScoutWindows.Team;
  ScoutWindowActivate(w);
  ReportText lines = ScoutReportLines(w);
  ASSERT_EQ(lines.size(), 4u + 99u);
  EXPECT_EQ(lines[0], "Harbor City Scouting Report: Offense");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], "Down: Any     To Go: Any     Yards To Goal: Any     Formation: Any     ");
  EXPECT_EQ(lines[3], "");
  EXPECT_EQ(lines[4], PadField("Formation", 29) + PadField(w.OffGrid.Text(0, 1), 30) + w.OffGrid.Text(0, 2));
  EXPECT_EQ(lines[4].substr(29, 13), "     Rushing ");
  EXPECT_EQ(lines[4].substr(59, 12), "    Passing ");
  EXPECT_EQ(lines[20], PadField("Total Plays: 3", 59) + w.OffGrid.Text(16, 2));  // column 1 empty
  EXPECT_EQ(lines[21], Space(59));  // an empty row
  EXPECT_EQ(lines[102], Space(59));

  ScoutChooseTab(w, 1);
  // Index 16 of the defence list is its blowout formation. Team 7 logged only formations 1 and 3
  // there, so the grid shrinks to one row and the report to 4 + 1 lines.
  ScoutSelectListEntry(w, ScoutFormationList, 1, 16);
  lines = ScoutReportLines(w);
  EXPECT_EQ(lines[0], "Harbor City Scouting Report: Defense");
  EXPECT_EQ(lines[2], "Down: Any     To Go: Any     Yards To Goal: Any     Formation: Blowout     ");
  ASSERT_EQ(lines.size(), 5u);  // "No Matching Plays"
  EXPECT_EQ(lines[4], PadField("No Matching Plays", 59));
}

TEST_F(ScoutWindowStateTest, ViewPrintNamesAReportFileThatCannotBeWrittenAndShowsNothing) {
  std::filesystem::create_directories(test::DriveC() / "League");
  Folders.LeagueFolder = "C:\\League\\";
  MakeFolder(Folders.LeagueFolder + ReportFileName);  // a folder where the file should go
  ScoutWindowState& w = ScoutWindows.Team;
  ScoutWindowActivate(w);
  // Dropping earlier requests makes the later checks see only what ScoutViewPrint asked for.
  ClearOpenedWindowRequests();
  ScoutViewPrint(w);
  ASSERT_EQ(test::Messages().log.size(), 1u);
  EXPECT_EQ(test::Messages().log[0].text, "Unable to write C:\\League\\TEMPGRV.TXT (is a folder)");
  EXPECT_TRUE(OpenedWindowRequests().empty());

  // Once the place is free the report is written and shown.
  std::filesystem::remove(test::DriveC() / "League" / "TEMPGRV.TXT");
  ScoutViewPrint(w);
  const auto bytes = ReadFileBytes(Folders.LeagueFolder + ReportFileName);
  ASSERT_TRUE(bytes.has_value());
  EXPECT_EQ(SplitFileLines(*bytes).size(), 103u);
  EXPECT_EQ(OpenedWindowRequests(), (std::vector<std::string>{ReportWindowName}));
}

}  // namespace
}  // namespace gv
