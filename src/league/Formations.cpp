/*
 * Turns two compact personnel tables into the lookup tables of the global Formations: player
 * counts, names and a position label for each lineup slot. The constructor does all the filling,
 * walking formations 1..16 and handing each row to the two label routines, which write slots 1..11
 * in order. The personnel functions at the end are separate: they read a team's game plan, not
 * Formations, to tell which entry a formation plays with.
 */
#include "league/Formations.h"

#include <utility>

#include "league/ProgramState.h"

namespace gv {

FormationTableState Formations;

namespace {

// The three counts of each row add up to 5, because the skill players fill slots 1..5 and the
// quarterback and line take 6..11. A row with another sum would leave a slot unlabelled or run
// into slot 6.
struct OffensePersonnel {
  const char* Name;
  int Backs, Receivers, TightEnds;
};

// Offensive formations 1..16. Formations 1 and 2 are the flex formations whose personnel
// the game plan may replace; 14..16 are unnamed and keep the base personnel.
constexpr OffensePersonnel OffenseTable[FormationTableCount] = {
    {"2 WR - 2 RB", 2, 2, 1},   {"2 WR - 2 RB", 2, 2, 1},   {"2 WR - 2 RB", 2, 2, 1},
    {"3 WR - 1 RB", 1, 3, 1},   {"3 WR - 2 RB", 2, 3, 0},   {"4 WR - 1 RB", 1, 4, 0},
    {"4 WR - 1 TE", 0, 4, 1},   {"5 WR", 0, 5, 0},          {"Dbl TE - 1 RB", 1, 2, 2},
    {"Dbl TE - 2 RB", 2, 1, 2}, {"Triple TE", 1, 1, 3},     {"Full House", 3, 1, 1},
    {"Blowout", 2, 2, 1},       {"", 2, 2, 1},              {"", 2, 2, 1},
    {"", 2, 2, 1},
};
constexpr int FullHouseFormation = 12;

// The defensive backs are not stored: they are what remains of the 11 slots, so 4-3 Basic has 4
// and 5-4 Stack has 2.
struct DefensePersonnel {
  const char* Name;
  int Linemen, Linebackers;
};

constexpr DefensePersonnel DefenseTable[FormationTableCount] = {
    {"4-3 Basic", 4, 3},   {"3-4 Basic", 3, 4},   {"5-2 Basic", 5, 2},   {"3-3 Nickel", 3, 3},
    {"4-2 Nickel", 4, 2},  {"5-1 Nickel", 5, 1},  {"2-4 Nickel", 2, 4},  {"3-2 Dime", 3, 2},
    {"4-1 Dime", 4, 1},    {"3-1 Quarter", 3, 1}, {"4-4 Stack", 4, 4},   {"5-3 Stack", 5, 3},
    {"5-4 Stack", 5, 4},   {"6-2 Stack", 6, 2},   {"7-1 Diamond", 7, 1}, {"Blowout", 4, 3},
};

constexpr const char* OffensiveLine[] = {"QB", "T", "G", "C", "G", "T"};  // slots 6..11

// Labels of the defensive slots follow from the personnel: the first four linemen are
// "DE" "DE" "DT" "DT" and the rest "DL" (a two-man line is "DL" "DL"); the linebackers and
// the backs by their count.
void FillDefenseLabels(FormationTableState& t, int f, int linemen, int linebackers) {
  int slot = 1;
  // Writes the next free slot and moves on, so the order of the calls is the slot order: line,
  // linebackers, backs.
  auto put = [&](const char* label) { t.DefenseSlotPositions[slot++][f] = label; };
  static constexpr const char* FrontFour[] = {"DE", "DE", "DT", "DT"};
  // The test for i >= 4 comes before FrontFour is indexed, which keeps a fifth or later lineman
  // inside the array. A five-man line reads DE DE DT DT DL and a three-man line DE DE DT.
  for (int i = 0; i < linemen; ++i) put(linemen == 2 || i >= 4 ? "DL" : FrontFour[i]);
  switch (linebackers) {
    case 1: put("LB"); break;
    case 2: put("LB"); put("LB"); break;
    case 3: put("OLB"); put("ILB"); put("OLB"); break;
    case 4:
      put("OLB");
      put(linemen == 2 ? "LB" : "ILB");
      put(linemen == 2 ? "LB" : "ILB");
      put("OLB");
      break;
    default: break;
  }
  // The table gives 2 to 7 backs. For 3-1 Quarter this is 11 - 3 - 1 = 7, labelled CB CB S S and
  // then three DB; the last branch expects at least 4.
  const int backs = LineupSlotCount - linemen - linebackers;
  if (backs == 2) {
    put("CB");
    put("S");
  } else if (backs == 3) {
    put("CB");
    put("CB");
    put("S");
  } else {
    put("CB");
    put("CB");
    put("S");
    put("S");
    for (int i = 4; i < backs; ++i) put("DB");
  }
}

void FillOffenseLabels(FormationTableState& t, int f, const OffensePersonnel& p) {
  int slot = 1;
  if (f == FullHouseFormation) {
    // The full house lists its one receiver and one tight end as interchangeable ends.
    for (int i = 0; i < p.Backs; ++i) t.OffenseSlotPositions[slot++][f] = "RB";
    while (slot <= 5) t.OffenseSlotPositions[slot++][f] = "T/W";
  } else {
    for (int i = 0; i < p.Backs; ++i) t.OffenseSlotPositions[slot++][f] = "RB";
    for (int i = 0; i < p.Receivers; ++i) t.OffenseSlotPositions[slot++][f] = "WR";
    for (int i = 0; i < p.TightEnds; ++i) t.OffenseSlotPositions[slot++][f] = "TE";
  }
  for (int i = 0; i < 6; ++i) t.OffenseSlotPositions[6 + i][f] = OffensiveLine[i];
}

// Pairs of injury kind and word. The kind is used directly as the index into InjuryBodyParts, so a
// new one must lie within 0..255; the numbers have gaps, and several kinds share a word.
constexpr std::pair<int, const char*> InjuryWords[] = {
    {0, "shaken"},
    {1, "ankle"},
    {2, "knee"},
    {3, "hamstring"},
    {4, "knee"},
    {5, "wrist"},
    {6, "elbow"},
    {7, "stinger"},
    {8, "finger"},
    {9, "neck"},
    {10, "hand"},
    {11, "shoulder"},
    {12, "arm"},
    {13, "groin"},
    {14, "triceps"},
    {15, "thumb"},
    {16, "toe"},
    {17, "back"},
    {18, "foot"},
    {19, "leg"},
    {20, "undisclosed"},
    {21, "ribs"},
    {51, "intestinal"},
    {52, "eye"},
    {53, "stomach"},
    {54, "elbow"},
    {55, "jaw"},
    {56, "foot"},
    {57, "toe"},
    {58, "hip pointer"},
    {59, "calf"},
    {80, "knee"},
    {81, "ankle"},
    {82, "knee"},
    {83, "wrist"},
    {84, "elbow"},
    {85, "neck"},
    {86, "hand"},
    {87, "shoulder"},
    {88, "hip"},
    {89, "back"},
    {90, "achilles"},
    {91, "ACL"},
    {92, "concussion"},
    {93, "dislocated elbow"},
    {94, "fractured fibula"},
    {95, "torn pectoral"},
    {96, "broken foot"},
    {97, "broken ankle"},
    {98, "back"},
    {99, "collarbone"},
    {100, "torn patellar tendon"},
    {101, "bruised lung"},
};

constexpr const char* Weekdays[] = {"",         "Sunday", "Monday",   "Tuesday",
                                    "Wednesday", "Thursday", "Friday", "Saturday"};

}  // namespace

// Also runs for the global Formations before main starts. That works because the source tables are
// constexpr and therefore ready before any constructor runs. They count from 0 while formations
// count from 1, hence the f - 1.
FormationTableState::FormationTableState() {
  for (int f = 1; f <= FormationTableCount; ++f) {
    const OffensePersonnel& o = OffenseTable[f - 1];
    OffenseFormationBacks[f] = o.Backs;
    OffenseFormationReceivers[f] = o.Receivers;
    OffenseFormationTightEnds[f] = o.TightEnds;
    OffenseFormationNames[f] = o.Name;
    FillOffenseLabels(*this, f, o);

    const DefensePersonnel& d = DefenseTable[f - 1];
    DefenseFormationLinemen[f] = d.Linemen;
    DefenseFormationLinebackers[f] = d.Linebackers;
    DefenseFormationBacks[f] = LineupSlotCount - d.Linemen - d.Linebackers;
    DefenseFormationNames[f] = d.Name;
    FillDefenseLabels(*this, f, d.Linemen, d.Linebackers);
  }
  for (const auto& [kind, word] : InjuryWords) InjuryBodyParts[kind] = word;
  for (int day = 0; day <= 7; ++day) WeekdayNames[day] = Weekdays[day];
}

void InitFormationTables() { ResetInPlace(Formations); }

// The choice is followed once, not chained: with f = 1 and a choice of 2 the result is 2, whatever
// formation 2 itself is set to. A choice of 6 gives 6, a choice of 0 gives 1, and f = 5 is
// returned without looking at the plan.
int OffensePersonnelOf(const TeamGamePlan& plan, int f) {
  if (f == 1 || f == 2) {
    const int choice = plan.OffenseFormationChoices[f];
    if (choice >= 1 && choice <= OffenseFormationCount) return choice;
  }
  return f;
}

int DefensePersonnelOf(const TeamGamePlan& plan, int f) {
  if (f == 1 || f == 2) {
    const int choice = plan.DefenseFormationChoices[f];
    if (choice >= 1 && choice <= DefenseFormationCount) return choice;
  }
  return f;
}

}  // namespace gv
