/*
 * Compares the global Formations tables with literal values: the offensive and defensive
 * formations, the injury words and the weekday names. Formation rows are parameterized cases, so a
 * failing row is reported by itself, and its number selects the column f read from the
 * two-dimensional slot tables. The first checks fill nothing themselves and rely on the tables
 * being filled by the time a test body runs. The last test is the one that writes to the shared
 * tables; it spoils entries and expects ResetProgramState and InitFormationTables to put them
 * back.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "league/Formations.h"
#include "program/ProgramState.h"

namespace gv {
namespace {

// Stream extraction treats a run of blanks as one separator, so an empty text gives no words and a
// label can be neither empty nor contain a blank. "T/W" has no blank and stays one label.
std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// In the rows below Backs, Receivers and TightEnds add up to five, the same five players that
// Slots labels: formation 12 has 3 + 1 + 1 and the labels RB RB RB T/W T/W. The test doesn't check
// that sum, so a new row has to keep it by hand.
struct OffenseRow {
  int Formation;
  const char* Name;
  int Backs, Receivers, TightEnds;
  const char* Slots;  // slots 1..5
};

class OffenseFormationTable : public testing::TestWithParam<OffenseRow> {};

TEST_P(OffenseFormationTable, PersonnelNameAndSlotLabels) {
  const OffenseRow& row = GetParam();
  const int f = row.Formation;
  EXPECT_EQ(Formations.OffenseFormationNames[f], row.Name);
  EXPECT_EQ(Formations.OffenseFormationBacks[f], row.Backs);
  EXPECT_EQ(Formations.OffenseFormationReceivers[f], row.Receivers);
  EXPECT_EQ(Formations.OffenseFormationTightEnds[f], row.TightEnds);
  // Slots 6 to 11 carry the same labels in every offensive formation, so they are appended here
  // instead of being repeated in each row. The leading blank keeps the row's last label apart from
  // QB; without it "TE" and "QB" would merge and leave ten words.
  std::vector<std::string> labels = Words(std::string(row.Slots) + " QB T G C G T");
  // The assertion ends the test before the loop can index past a list that is too short, as it
  // would be after a label was forgotten in a row.
  ASSERT_EQ(labels.size(), 11u);
  // Slots count from 1 and come first in the table's index, the formation second, while labels
  // counts from 0. Slot 6 is therefore compared with labels[5], the QB.
  for (int slot = 1; slot <= 11; ++slot)
    EXPECT_EQ(Formations.OffenseSlotPositions[slot][f], labels[slot - 1]) << "slot " << slot;
}

// Formations 14 to 16 have empty names but still carry full personnel and labels, so an empty name
// doesn't mean an empty formation.
INSTANTIATE_TEST_SUITE_P(
    AllSixteen, OffenseFormationTable,
    testing::Values(OffenseRow{1, "2 WR - 2 RB", 2, 2, 1, "RB RB WR WR TE"},
                    OffenseRow{2, "2 WR - 2 RB", 2, 2, 1, "RB RB WR WR TE"},
                    OffenseRow{3, "2 WR - 2 RB", 2, 2, 1, "RB RB WR WR TE"},
                    OffenseRow{4, "3 WR - 1 RB", 1, 3, 1, "RB WR WR WR TE"},
                    OffenseRow{5, "3 WR - 2 RB", 2, 3, 0, "RB RB WR WR WR"},
                    OffenseRow{6, "4 WR - 1 RB", 1, 4, 0, "RB WR WR WR WR"},
                    OffenseRow{7, "4 WR - 1 TE", 0, 4, 1, "WR WR WR WR TE"},
                    OffenseRow{8, "5 WR", 0, 5, 0, "WR WR WR WR WR"},
                    OffenseRow{9, "Dbl TE - 1 RB", 1, 2, 2, "RB WR WR TE TE"},
                    OffenseRow{10, "Dbl TE - 2 RB", 2, 1, 2, "RB RB WR TE TE"},
                    OffenseRow{11, "Triple TE", 1, 1, 3, "RB WR TE TE TE"},
                    OffenseRow{12, "Full House", 3, 1, 1, "RB RB RB T/W T/W"},
                    OffenseRow{13, "Blowout", 2, 2, 1, "RB RB WR WR TE"},
                    OffenseRow{14, "", 2, 2, 1, "RB RB WR WR TE"},
                    OffenseRow{15, "", 2, 2, 1, "RB RB WR WR TE"},
                    OffenseRow{16, "", 2, 2, 1, "RB RB WR WR TE"}));

// Linemen, linebackers and backs add up to eleven in each row below, for instance 2 + 4 + 5 for
// formation 7.
struct DefenseRow {
  int Formation;
  const char* Name;
  int Linemen, Linebackers, Backs;
  const char* Slots;  // slots 1..11
};

class DefenseFormationTable : public testing::TestWithParam<DefenseRow> {};

// The defense has no fixed group of slots, so each row spells out all eleven labels. They run from
// linemen through linebackers to backs: in formation 7 slots 1 and 2 are DL, 3 to 6 are
// linebackers and 7 to 11 are backs.
TEST_P(DefenseFormationTable, PersonnelNameAndSlotLabels) {
  const DefenseRow& row = GetParam();
  const int f = row.Formation;
  EXPECT_EQ(Formations.DefenseFormationNames[f], row.Name);
  EXPECT_EQ(Formations.DefenseFormationLinemen[f], row.Linemen);
  EXPECT_EQ(Formations.DefenseFormationLinebackers[f], row.Linebackers);
  EXPECT_EQ(Formations.DefenseFormationBacks[f], row.Backs);
  std::vector<std::string> labels = Words(row.Slots);
  ASSERT_EQ(labels.size(), 11u);
  for (int slot = 1; slot <= 11; ++slot)
    EXPECT_EQ(Formations.DefenseSlotPositions[slot][f], labels[slot - 1]) << "slot " << slot;
}

// For formations 1 to 15 the digits of the name equal the linemen and linebacker counts, as in
// "3-1 Quarter" with 3 and 1. Formation 16 has no digits and uses the same personnel and labels as
// formation 1.
INSTANTIATE_TEST_SUITE_P(
    AllSixteen, DefenseFormationTable,
    testing::Values(DefenseRow{1, "4-3 Basic", 4, 3, 4, "DE DE DT DT OLB ILB OLB CB CB S S"},
                    DefenseRow{2, "3-4 Basic", 3, 4, 4, "DE DE DT OLB ILB ILB OLB CB CB S S"},
                    DefenseRow{3, "5-2 Basic", 5, 2, 4, "DE DE DT DT DL LB LB CB CB S S"},
                    DefenseRow{4, "3-3 Nickel", 3, 3, 5, "DE DE DT OLB ILB OLB CB CB S S DB"},
                    DefenseRow{5, "4-2 Nickel", 4, 2, 5, "DE DE DT DT LB LB CB CB S S DB"},
                    DefenseRow{6, "5-1 Nickel", 5, 1, 5, "DE DE DT DT DL LB CB CB S S DB"},
                    DefenseRow{7, "2-4 Nickel", 2, 4, 5, "DL DL OLB LB LB OLB CB CB S S DB"},
                    DefenseRow{8, "3-2 Dime", 3, 2, 6, "DE DE DT LB LB CB CB S S DB DB"},
                    DefenseRow{9, "4-1 Dime", 4, 1, 6, "DE DE DT DT LB CB CB S S DB DB"},
                    DefenseRow{10, "3-1 Quarter", 3, 1, 7, "DE DE DT LB CB CB S S DB DB DB"},
                    DefenseRow{11, "4-4 Stack", 4, 4, 3, "DE DE DT DT OLB ILB ILB OLB CB CB S"},
                    DefenseRow{12, "5-3 Stack", 5, 3, 3, "DE DE DT DT DL OLB ILB OLB CB CB S"},
                    DefenseRow{13, "5-4 Stack", 5, 4, 2, "DE DE DT DT DL OLB ILB ILB OLB CB S"},
                    DefenseRow{14, "6-2 Stack", 6, 2, 3, "DE DE DT DT DL DL LB LB CB CB S"},
                    DefenseRow{15, "7-1 Diamond", 7, 1, 3, "DE DE DT DT DL DL DL LB CB CB S"},
                    DefenseRow{16, "Blowout", 4, 3, 4, "DE DE DT DT OLB ILB OLB CB CB S S"}));

// The cases sit on both sides of the gaps, at 21 and 22, 50 and 51, 59 and 60, 79 and 80, 101 and
// 102, so a word moved by one place shows up. Kinds 4 and 80 share the word "knee", which means a
// word can't be turned back into its kind.
TEST(FormationTables, InjuryWordsByKindWithGapsLeftEmpty) {
  struct Case {
    int Kind;
    const char* Word;
  };
  const Case cases[] = {{0, "shaken"},      {4, "knee"},        {20, "undisclosed"},
                        {21, "ribs"},       {22, ""},           {50, ""},
                        {51, "intestinal"}, {58, "hip pointer"}, {59, "calf"},
                        {60, ""},           {79, ""},           {80, "knee"},
                        {91, "ACL"},        {93, "dislocated elbow"},
                        {100, "torn patellar tendon"},          {101, "bruised lung"},
                        {102, ""},          {255, ""}};
  for (const Case& c : cases) EXPECT_EQ(Formations.InjuryBodyParts[c.Kind], c.Word) << c.Kind;
}

// Days count from 1, and index 0 exists but stays empty, so a day number of zero reads as no name.
TEST(FormationTables, WeekdayNamesStartOnSunday) {
  EXPECT_EQ(Formations.WeekdayNames[0], "");
  EXPECT_EQ(Formations.WeekdayNames[1], "Sunday");
  EXPECT_EQ(Formations.WeekdayNames[4], "Wednesday");
  EXPECT_EQ(Formations.WeekdayNames[7], "Saturday");
}

TEST(FormationTables, ProgramResetAndStartUpBothLeaveTheTablesFilled) {
  // One entry is spoiled in each of three tables first. Without that the checks after the reset
  // would pass even if the reset left the tables alone.
  Formations.OffenseSlotPositions[6][4] = "";
  Formations.DefenseFormationBacks[10] = 0;
  Formations.InjuryBodyParts[91] = "";
  ResetProgramState();
  EXPECT_EQ(Formations.OffenseSlotPositions[6][4], "QB");
  EXPECT_EQ(Formations.DefenseFormationBacks[10], 7);
  EXPECT_EQ(Formations.InjuryBodyParts[91], "ACL");

  // Two other tables are spoiled for the second route, which calls the filling function directly
  // instead of going through the program reset.
  Formations.WeekdayNames[1] = "x";
  Formations.OffenseFormationNames[12] = "x";
  InitFormationTables();
  EXPECT_EQ(Formations.WeekdayNames[1], "Sunday");
  EXPECT_EQ(Formations.OffenseFormationNames[12], "Full House");
}

}  // namespace
}  // namespace gv
