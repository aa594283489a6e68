#include <initializer_list>
#include <iterator>
#include <string_view>
#include <vector>

#include "engine/GameState.h"
#include "engine/lineups/Lineups.h"
#include "platform/Texts.h"
#include "engine/lineups/FillRoster.h"
#include "roster/RosterFixture.h"

namespace gv::test {
namespace {

struct SlotCase {
  const char* Name;
  bool Offense;
  int Formation, Slot;
  const char* Code;
  int SeasonYear, MiddleGuard;
  const char* Expected;
};

class SlotCheck : public RosterFixture, public testing::WithParamInterface<SlotCase> {};

TEST_P(SlotCheck, AnswersWhetherThePlayerPlaysHisOwnPosition) {
  const SlotCase& c = GetParam();
  League.SlotTeam[Slot].SeasonYear = static_cast<int16_t>(c.SeasonYear);
  League.GamePlans[Team].MiddleGuard = static_cast<uint8_t>(c.MiddleGuard);
  Lineup.LineupFormationShown = c.Formation;
  Lineup.CurrentLineupSlot = c.Slot;
  Lineup.PlayingOwnPosition = "?";
  if (c.Offense) {
    Lineup.PlayerOffensePosition = c.Code;
    CheckOffenseSlotPosition();
  } else {
    Lineup.PlayerDefensePosition = c.Code;
    CheckDefenseSlotPosition();
  }
  EXPECT_EQ(Lineup.PlayingOwnPosition, c.Expected);
}

// The check of a code the caller packed answers as the check of the code text, leaves the same
// formation-table entry, and hands back the rule a fill would work out for the slot.
TEST_P(SlotCheck, APackedCodeIsJudgedAsItsText) {
  const SlotCase& c = GetParam();
  League.SlotTeam[Slot].SeasonYear = static_cast<int16_t>(c.SeasonYear);
  League.GamePlans[Team].MiddleGuard = static_cast<uint8_t>(c.MiddleGuard);
  Lineup.LineupFormationShown = c.Formation;
  Lineup.CurrentLineupSlot = c.Slot;
  // A text that would answer otherwise: the packed check must not read it.
  Lineup.PlayerOffensePosition = "K";
  Lineup.PlayerDefensePosition = "K";
  Lineup.PlayingOwnPosition = "?";
  Game.OffenseFormationTableIndex = 0;
  const uint64_t code = lineup::PackedPositionCode(c.Code);
  const lineup::SlotRule rule = c.Offense ? lineup::CheckOffenseSlotCode(code) : lineup::CheckDefenseSlotCode(code);
  EXPECT_EQ(Lineup.PlayingOwnPosition, c.Expected);
  const int table = Game.OffenseFormationTableIndex;
  const lineup::SlotRule expected = c.Offense ? lineup::OffenseSlotRule() : lineup::DefenseSlotRule();
  EXPECT_EQ(rule.kind, expected.kind);
  EXPECT_EQ(rule.label, expected.label);
  EXPECT_EQ(Game.OffenseFormationTableIndex, table);
  if (c.Offense) {
    Game.OffenseFormationTableIndex = 0;
    Lineup.PlayerOffensePosition = c.Code;
    CheckOffenseSlotPosition();
    EXPECT_EQ(Game.OffenseFormationTableIndex, table);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SlotCheck,
    testing::Values(
        SlotCase{"QbRbAtQuarterback", true, 1, 6, "QB-RB", 2000, 0, "Y"},
        SlotCase{"QbRbAtRunningBack", true, 1, 1, "QB-RB", 2000, 0, "Y"},
        SlotCase{"TackleAtRunningBack", true, 1, 1, "T", 2000, 0, "N"},
        // A code is matched whole: one longer than any position code, one with a trailing
        // blank and one that only begins like an accepted code are not the position.
        SlotCase{"CodeLongerThanAnyPosition", true, 1, 6, "QB-RB-WR", 2000, 0, "N"},
        SlotCase{"CodeWithATrailingBlank", true, 1, 6, "QB ", 2000, 0, "N"},
        SlotCase{"CodeThatOnlyBeginsLikeAnAcceptedOne", false, 3, 6, "LB-SS", 2000, 0, "N"},
        SlotCase{"SevenLetterCodeAtRunningBack", true, 1, 1, "RB-WR-X", 2000, 0, "N"},
        SlotCase{"WideoutInTripleTightEndSlotFour", true, 11, 4, "WR", 2000, 0, "Y"},
        SlotCase{"WideoutInTripleTightEndSlotThree", true, 11, 3, "WR", 2000, 0, "N"},
        SlotCase{"WideoutInFullHouseEnd", true, 12, 4, "WR", 2000, 0, "Y"},
        SlotCase{"BackInFullHouseEnd", true, 12, 4, "RB", 2000, 0, "N"},
        SlotCase{"InsideLinebackerInGenericSlot", false, 3, 6, "ILB", 2000, 0, "Y"},
        SlotCase{"InsideLinebackerOutside", false, 1, 5, "ILB", 2000, 0, "N"},
        SlotCase{"LinebackerAsMiddleGuard1955", false, 3, 3, "LB", 1955, 1, "Y"},
        SlotCase{"TackleAsMiddleGuard1955", false, 3, 3, "DT", 1955, 1, "Y"},
        SlotCase{"LinebackerAsMiddleGuard1959", false, 3, 3, "LB", 1959, 1, "Y"},
        SlotCase{"LinebackerInLine1960", false, 3, 3, "LB", 1960, 1, "N"},
        SlotCase{"LinebackerInLine1965", false, 3, 3, "LB", 1965, 1, "N"},
        SlotCase{"TackleInLine1965", false, 3, 3, "DT", 1965, 1, "Y"},
        SlotCase{"LinebackerWithoutMiddleGuard1955", false, 3, 3, "LB", 1955, 0, "N"},
        SlotCase{"BlowoutDefenseReadsFormationOne", false, 16, 10, "S", 2000, 0, "Y"},
        SlotCase{"OffenseFormationZero", true, 0, 6, "K", 2000, 0, "Y"},
        SlotCase{"DefenseFormationZero", false, 0, 1, "DE", 2000, 0, "N"},
        SlotCase{"OffenseBeyondItsFormations", true, 14, 1, "K", 2000, 0, "Y"},
        SlotCase{"OffenseSlotTwelve", true, 1, 12, "K", 2000, 0, "Y"},
        SlotCase{"DefenseBeyondItsFormations", false, 17, 1, "K", 2000, 0, "Y"}),
    [](const testing::TestParamInfo<SlotCase>& info) { return std::string(info.param.Name); });

// The rules of a whole formation, worked out at once for a walk over its slots, are the ones
// the check of each slot judges by, under every setting the check reads: flex choices, the
// player window, a middle-guard team of before 1960, formations out of range. The offensive
// table entry is the one the check leaves (none for a formation out of range).
// The plain answer of a slot's label: the codes each label names, one comparison after
// another; a label named nowhere takes every code on offence and none on defence.
bool PlainLabelAccepts(std::string_view label, std::string_view code, bool offense) {
  const auto isOneOf = [code](std::initializer_list<std::string_view> codes) {
    for (const std::string_view c : codes)
      if (c == code) return true;
    return false;
  };
  if (offense) {
    if (label == "QB") return isOneOf({"QB", "QB-WR", "QB-RB"});
    if (label == "RB") return isOneOf({"RB", "QB-RB", "RB-WR", "HB"});
    if (label == "WR") return isOneOf({"WR", "RB-WR", "TE-WR", "QB-WR"});
    if (label == "TE") return isOneOf({"TE", "TE-WR", "HB"});
    if (label == "T/W") return isOneOf({"TE", "TE-WR", "HB", "WR"});
    if (label == "T") return isOneOf({"T", "G-T", "C-T", "OL"});
    if (label == "G") return isOneOf({"G", "G-T", "C-G", "OL"});
    if (label == "C") return isOneOf({"C", "C-T", "C-G", "OL"});
    return true;
  }
  if (label == "DE") return isOneOf({"DE", "DE-LB", "DL"});
  if (label == "DT") return isOneOf({"DT", "DL"});
  if (label == "DL") return isOneOf({"DL", "DT", "DE", "DE-LB"});
  if (label == "ILB") return isOneOf({"ILB", "LB", "LB-S"});
  if (label == "OLB") return isOneOf({"OLB", "LB", "DE-LB", "LB-S"});
  if (label == "LB") return isOneOf({"LB", "OLB", "ILB", "DE-LB", "LB-S"});
  if (label == "CB") return isOneOf({"CB", "DB"});
  if (label == "S") return isOneOf({"S", "DB", "LB-S"});
  if (label == "DB") return isOneOf({"DB", "CB", "S", "LB-S"});
  return false;
}

// Every label against every code, named or not (the empty text, a code too long to pack,
// near misses in letters and length): the table's answer is the plain one.
const std::vector<std::string_view> PositionTexts = {
    "QB", "QB-WR", "QB-RB", "RB", "RB-WR", "HB", "WR", "TE-WR", "TE", "T/W", "T", "G-T", "C-T", "OL", "G", "C-G",
    "C", "DE", "DE-LB", "DL", "DT", "ILB", "LB", "LB-S", "OLB", "CB", "DB", "S", "", "K", "P", "KR", "Q", "QBB",
    "qb", "LB-SS", "OLB ", "DE-LB-X", "A-LONG-CODE", "T/", "/W", "ST", "SS", "FS", "NT", "MLB", "WR-TE"};

TEST(SlotLabels, EveryLabelAcceptsTheCodesThePlainComparisonsAccept) {
  const std::vector<std::string_view>& texts = PositionTexts;
  for (const bool offense : {true, false}) {
    for (const std::string_view label : texts) {
      const lineup::SlotRule rule{offense ? lineup::SlotRule::ByOffenseLabel : lineup::SlotRule::ByDefenseLabel, lineup::PackedPositionCode(label)};
      for (const std::string_view code : texts) {
        EXPECT_EQ(lineup::SlotRuleAccepts(rule, lineup::PackedPositionCode(code)), PlainLabelAccepts(label, code, offense))
            << (offense ? "offence" : "defence") << " label '" << label << "' code '" << code << "'";
      }
    }
  }
}

// The fills split the slot check into the bits a rule accepts and the bit of a code: every
// kind of rule, with every label and code above, answers as the whole check does.
TEST(SlotLabels, TheRulesBitsAndTheCodesBitAnswerAsTheWholeCheck) {
  using lineup::SlotRule;
  std::vector<SlotRule> rules = {{SlotRule::AnyCode, 0}, {SlotRule::TripleTightEndSet, 0}, {SlotRule::MiddleGuardSlot, 0}};
  for (const std::string_view label : PositionTexts)
    for (const SlotRule::Kind kind : {SlotRule::ByOffenseLabel, SlotRule::ByDefenseLabel})
      rules.push_back({kind, lineup::PackedPositionCode(label)});
  for (const SlotRule& rule : rules)
    for (const std::string_view code : PositionTexts) {
      const uint64_t packed = lineup::PackedPositionCode(code);
      EXPECT_EQ(lineup::CodeBitsAccept(lineup::SlotRuleCodeBits(rule), lineup::PositionCodeBit(packed)),
                lineup::SlotRuleAccepts(rule, packed))
          << "rule " << static_cast<int>(rule.kind) << " label " << rule.label << " code '" << code << "'";
    }
  // The two special rules by name: a set's own codes only.
  const auto accepts = [](SlotRule rule, std::string_view code) {
    return lineup::CodeBitsAccept(lineup::SlotRuleCodeBits(rule), lineup::PositionCodeBit(lineup::PackedPositionCode(code)));
  };
  for (const std::string_view code : {"WR", "TE", "TE-WR", "RB-WR", "HB"}) EXPECT_TRUE(accepts({SlotRule::TripleTightEndSet, 0}, code)) << code;
  for (const std::string_view code : {"QB", "RB", "QB-WR", "", "K"}) EXPECT_FALSE(accepts({SlotRule::TripleTightEndSet, 0}, code)) << code;
  for (const std::string_view code : {"DT", "DL", "LB", "ILB"}) EXPECT_TRUE(accepts({SlotRule::MiddleGuardSlot, 0}, code)) << code;
  for (const std::string_view code : {"DE", "OLB", "NT", "", "A-LONG-CODE"}) EXPECT_FALSE(accepts({SlotRule::MiddleGuardSlot, 0}, code)) << code;
  for (const std::string_view code : {"", "K", "A-LONG-CODE", "QB"}) EXPECT_TRUE(accepts({SlotRule::AnyCode, 0}, code)) << code;
}

TEST_F(RosterFixture, AFormationsRulesAreEachSlotsCheck) {
  struct Setting {
    const char* name;
    int offenseChoice, defenseChoice, seasonYear, middleGuard;
    bool playerWindow;
  };
  const Setting settings[] = {
      {"plain", 0, 0, 2000, 0, false},
      {"flex choices", 12, 3, 2000, 0, false},
      {"flex choices under the player window", 12, 3, 2000, 0, true},
      {"middle guard", 0, 3, 1955, 1, false},
      {"middle-guard plan after 1959", 0, 3, 1960, 1, false},
      {"choices beyond the tables", 200, 200, 1955, 1, false},
  };
  for (const Setting& c : settings) {
    for (int f = 1; f <= 2; ++f) {
      League.GamePlans[Team].OffenseFormationChoices[f] = static_cast<uint8_t>(c.offenseChoice);
      League.GamePlans[Team].DefenseFormationChoices[f] = static_cast<uint8_t>(c.defenseChoice);
    }
    League.SlotTeam[Slot].SeasonYear = static_cast<int16_t>(c.seasonYear);
    League.GamePlans[Team].MiddleGuard = static_cast<uint8_t>(c.middleGuard);
    Lineup.PlayerWindowVisible = c.playerWindow;
    for (const bool offense : {true, false}) {
      for (int f = 0; f <= 18; ++f) {
        const lineup::FormationSlotRules all =
            offense ? lineup::OffenseFormationSlotRules(f) : lineup::DefenseFormationSlotRules(f);
        for (int k = 1; k <= LineupSlotCount; ++k) {
          Lineup.LineupFormationShown = f;
          Lineup.CurrentLineupSlot = k;
          Game.OffenseFormationTableIndex = -1;
          const lineup::SlotRule one = offense ? lineup::OffenseSlotRule() : lineup::DefenseSlotRule();
          EXPECT_EQ(all.rule[k].kind, one.kind) << c.name << (offense ? " offense " : " defense ") << f << "/" << k;
          EXPECT_EQ(all.rule[k].label, one.label) << c.name << (offense ? " offense " : " defense ") << f << "/" << k;
          if (offense) EXPECT_EQ(all.table, Game.OffenseFormationTableIndex) << c.name << " " << f << "/" << k;
        }
      }
    }
  }
}

TEST_F(RosterFixture, AFlexFormationIsJudgedByItsChosenTableUnlessThePlayerWindowIsShown) {
  League.GamePlans[Team].OffenseFormationChoices[1] = 12;  // full house: slot 4 reads "T/W"
  Lineup.LineupFormationShown = 1;
  Lineup.CurrentLineupSlot = 4;
  Lineup.PlayerOffensePosition = "TE";
  CheckOffenseSlotPosition();
  EXPECT_EQ(Lineup.PlayingOwnPosition, "Y");
  EXPECT_EQ(Game.OffenseFormationTableIndex, 12);
  Lineup.PlayerWindowVisible = true;  // formation 1's own slot 4 is "WR"
  CheckOffenseSlotPosition();
  EXPECT_EQ(Lineup.PlayingOwnPosition, "N");
  EXPECT_EQ(Game.OffenseFormationTableIndex, 1);
}

TEST_F(RosterFixture, AFlexChoiceBeyondTheTablesReadsAsTheFormationItself) {
  for (int choice : {14, 15, 200}) {
    League.GamePlans[Team].OffenseFormationChoices[2] = static_cast<uint8_t>(choice);
    Lineup.LineupFormationShown = 2;
    Lineup.CurrentLineupSlot = 3;
    Lineup.PlayerOffensePosition = "WR";
    CheckOffenseSlotPosition();
    EXPECT_EQ(Game.OffenseFormationTableIndex, 2) << choice;
    EXPECT_EQ(Lineup.PlayingOwnPosition, "Y") << choice;
  }
  League.GamePlans[Team].OffenseFormationChoices[2] = 13;  // the last table is a real choice
  CheckOffenseSlotPosition();
  EXPECT_EQ(Game.OffenseFormationTableIndex, 13);
}

// The checks are asked thousands of times a game with the same slot: whatever they read must
// be read afresh, so an answer follows each edit of its sources between two questions.
struct SlotSourceEdit {
  const char* Name;
  bool Offense;
  int Formation, Slot;
  const char* Code;
  const char* Before;
  void (*Edit)();
  const char* After;
};

class SlotCheckAfterAnEdit : public RosterFixture, public testing::WithParamInterface<SlotSourceEdit> {
 protected:
  void SetUp() override {
    RosterFixture::SetUp();
    savedOffense_ = Formations.OffenseSlotPositions;
    savedDefense_ = Formations.DefenseSlotPositions;
    League.SlotTeamNumber[Slot] = Team;
    League.GamePlans[Team].MiddleGuard = 1;
    League.GamePlans[OtherTeam].MiddleGuard = 0;
    League.SlotTeam[Slot].SeasonYear = 1955;
  }
  void TearDown() override {
    Formations.OffenseSlotPositions = savedOffense_;
    Formations.DefenseSlotPositions = savedDefense_;
  }
  static bool Ask(const SlotSourceEdit& c) {
    Lineup.LineupFormationShown = c.Formation;
    Lineup.CurrentLineupSlot = c.Slot;
    Lineup.PlayingOwnPosition = "?";
    if (c.Offense) CheckOffenseSlotPosition();
    else CheckDefenseSlotPosition();
    return Lineup.PlayingOwnPosition == "Y";
  }

 public:
  static constexpr int OwnTeam = Team, OwnSlot = Slot, OtherTeam = 8;

 private:
  decltype(Formations.OffenseSlotPositions) savedOffense_;
  decltype(Formations.DefenseSlotPositions) savedDefense_;
};

TEST_P(SlotCheckAfterAnEdit, AnswersFromTheEditedSource) {
  const SlotSourceEdit& c = GetParam();
  if (c.Offense) Lineup.PlayerOffensePosition = c.Code;
  else Lineup.PlayerDefensePosition = c.Code;
  EXPECT_EQ(Ask(c), std::string_view(c.Before) == "Y");
  c.Edit();
  EXPECT_EQ(Ask(c), std::string_view(c.After) == "Y");
}

INSTANTIATE_TEST_SUITE_P(
    Edits, SlotCheckAfterAnEdit,
    testing::Values(
        SlotSourceEdit{"OffenseSlotLabel", true, 1, 1, "WR", "N",
                       [] { Formations.OffenseSlotPositions[1][1] = "WR"; }, "Y"},
        SlotSourceEdit{"DefenseSlotLabelOfTheSameLength", false, 1, 1, "DT", "N",
                       [] { Formations.DefenseSlotPositions[1][1] = "DT"; }, "Y"},
        SlotSourceEdit{"PlayersOffensivePosition", true, 1, 1, "T", "N",
                       [] { Lineup.PlayerOffensePosition = "RB"; }, "Y"},
        SlotSourceEdit{"PlayersDefensivePosition", false, 1, 1, "CB", "N",
                       [] { Lineup.PlayerDefensePosition = "DE"; }, "Y"},
        SlotSourceEdit{"FlexChoiceOfThePlan", true, 1, 4, "TE", "N",
                       [] { League.GamePlans[SlotCheckAfterAnEdit::OwnTeam].OffenseFormationChoices[1] = 12; }, "Y"},
        // Team 7 of 1955 plays a middle guard, team 8 does not.
        SlotSourceEdit{"AnotherTeamInTheSlot", false, 3, 3, "LB", "Y",
                       [] {
                         League.SlotTeamNumber[SlotCheckAfterAnEdit::OwnSlot] = SlotCheckAfterAnEdit::OtherTeam;
                         League.CurrentTeamNumber = SlotCheckAfterAnEdit::OtherTeam;
                       },
                       "N"},
        SlotSourceEdit{"SeasonOfTheTeamInTheSlot", false, 3, 3, "LB", "Y",
                       [] { League.SlotTeam[SlotCheckAfterAnEdit::OwnSlot].SeasonYear = 1960; }, "N"}),
    [](const testing::TestParamInfo<SlotSourceEdit>& info) { return std::string(info.param.Name); });

TEST(FormationTables, EntryZeroIsEmpty) {
  EXPECT_EQ(Formations.OffenseFormationBacks[0], 0);
  EXPECT_EQ(Formations.DefenseFormationLinemen[0], 0);
  EXPECT_EQ(Formations.DefenseFormationNames[0], "");
  for (int k = 1; k <= LineupSlotCount; ++k) {
    EXPECT_EQ(Formations.OffenseSlotPositions[k][0], "");
    EXPECT_EQ(Formations.DefenseSlotPositions[k][0], "");
  }
}

// ---- Availability ----

struct AvailabilityCase {
  const char* Name;
  bool InGame;
  void (*Change)(int p);
  bool Expected;
};

class Availability : public RosterFixture, public testing::WithParamInterface<AvailabilityCase> {};

TEST_P(Availability, DecidesWhoAFillMayPlace) {
  const AvailabilityCase& c = GetParam();
  AddPlayer(4, "QB");
  League.SlotTeam[Slot].Wins = 3;  // the team's next game is its fourth
  Usage(4).FirstGameAvailable = 1;
  Usage(4).LastGameAvailable = 4;
  if (c.InGame) StartGame("L");
  c.Change(4);
  EXPECT_EQ(AvailableForLineup(Slot, 4), c.Expected);
  // The fills' table gives the same answer, asked twice.
  lineup::FillRoster roster(Slot);
  EXPECT_EQ(roster.Available(4), c.Expected);
  EXPECT_EQ(roster.Available(4), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Availability,
    testing::Values(
        AvailabilityCase{"Healthy", true, [](int) {}, true},
        AvailabilityCase{"OtherTeam", false, [](int p) { League.SlotPlayerIds[1][p].TeamNumber = 8; }, false},
        AvailabilityCase{"InactiveOutsideAGame", false, [](int p) { League.SlotPlayerIds[1][p].Active = 99; }, false},
        AvailabilityCase{"InactiveInAGame", true, [](int p) { League.SlotPlayerIds[1][p].Active = 99; }, false},
        AvailabilityCase{"InjuredOutsideAGame", false, [](int p) { League.SlotPlayerIds[1][p].CurrentInjury = 2; }, true},
        AvailabilityCase{"InjuredInAGame", true, [](int p) { League.SlotPlayerIds[1][p].CurrentInjury = 2; }, false},
        AvailabilityCase{"OnTheInjuryReport", true, [](int p) { League.SlotPlayerTraits[1][p].InjuryKindLetter = "q"; }, false},
        AvailabilityCase{"BlankInjuryLetter", true, [](int p) { League.SlotPlayerTraits[1][p].InjuryKindLetter = " "; }, true},
        AvailabilityCase{"Ejected", true, [](int p) { Game.PlayerEjected[1][p] = 1; }, false},
        AvailabilityCase{"ScheduledOff", false, [](int p) { League.ScheduledOffThisGame[1][p] = 1; }, false},
        AvailabilityCase{"Resting", false, [](int p) { League.RestPlaysLeft[1][p] = 1; }, false},
        AvailabilityCase{"LastAvailableGame", true, [](int) {}, true},
        AvailabilityCase{"AfterHisLastGame", true, [](int p) { League.SlotPlayerUsage[1][p].LastGameAvailable = 3; }, false},
        AvailabilityCase{"BeforeHisFirstGame", true, [](int p) { League.SlotPlayerUsage[1][p].FirstGameAvailable = 5; }, false},
        AvailabilityCase{"OutsideHisGamesInAnExhibition", true,
                         [](int p) {
                           League.SlotPlayerUsage[1][p].LastGameAvailable = 3;
                           Session.GameType = "E";
                         },
                         true},
        AvailabilityCase{"OutsideHisGamesInAPlayoffGame", true,
                         [](int p) {
                           League.SlotPlayerUsage[1][p].LastGameAvailable = 3;
                           Session.PlayoffGame = "Y";
                         },
                         true},
        AvailabilityCase{"OutsideHisGamesOutsideAGame", false,
                         [](int p) { League.SlotPlayerUsage[1][p].LastGameAvailable = 3; }, true}),
    [](const testing::TestParamInfo<AvailabilityCase>& info) { return std::string(info.param.Name); });

// The candidates a fill walks are the players AvailableForLineup places, in roster order,
// read once at the fill's first question: they must match a fresh answer player by player.
TEST_F(RosterFixture, TheFillsCandidatesAreTheAvailablePlayersInRosterOrder) {
  for (int p : {2, 3, 5, 8, 13, 21, 34, 55, 89, 100}) AddPlayer(p, "WR", "CB", "KR");
  Id(3).TeamNumber = Team + 1;
  Id(8).Active = 99;
  League.RestPlaysLeft[Slot][21] = 2;
  League.ScheduledOffThisGame[Slot][55] = 1;
  std::vector<int> expected;
  for (int p = 1; p <= RosterSize; ++p)
    if (AvailableForLineup(Slot, p)) expected.push_back(p);
  ASSERT_EQ(expected, (std::vector<int>{2, 5, 13, 34, 89, 100}));
  lineup::FillRoster roster(Slot);
  EXPECT_EQ(std::vector<int>(roster.begin(), roster.end()), expected);
  for (int p = 1; p <= RosterSize; ++p) EXPECT_EQ(roster.Available(p), AvailableForLineup(Slot, p)) << p;
  // A second walk gives the same players, and each one's codes.
  EXPECT_EQ(std::vector<int>(roster.begin(), roster.end()), expected);
  for (int p : expected) {
    EXPECT_EQ(roster.Offense(p), lineup::PackedPositionCode("WR")) << p;
    EXPECT_EQ(roster.Defense(p), lineup::PackedPositionCode("CB")) << p;
    EXPECT_EQ(roster.SpecialText(p), "KR") << p;
  }
}

// A lineup's members answer as LineupHolds does, before and after a player is placed.
TEST(LineupMembers, AnswerAsTheLineupHoldsThem) {
  struct Case {
    const char* name;
    std::vector<int> slots;  // the lineup's eleven slots
    int placed;              // a player added afterwards (0 for an empty slot kept empty)
  };
  const Case cases[] = {
      {"Empty", std::vector<int>(LineupSlotCount, 0), 7},
      {"Full", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 100}, 0},
      {"GapsAndATwiceEnteredPlayer", {0, 12, 0, 12, 99, 0, 0, 1, 0, 0, 0}, 100},
  };
  for (const Case& c : cases) {
    OneBased<uint8_t, LineupSlotCount> lineup{};
    for (int k = 1; k <= LineupSlotCount; ++k) lineup[k] = static_cast<uint8_t>(c.slots[k - 1]);
    lineup::LineupMembers members(lineup);
    for (int p = 1; p <= RosterSize; ++p) EXPECT_EQ(members.Has(p), LineupHolds(lineup, p)) << c.name << " " << p;
    members.Add(c.placed);
    for (int k = 1; k <= LineupSlotCount && c.placed != 0; ++k)
      if (lineup[k] == 0) {
        lineup[k] = static_cast<uint8_t>(c.placed);
        break;
      }
    for (int p = 1; p <= RosterSize; ++p) EXPECT_EQ(members.Has(p), LineupHolds(lineup, p)) << c.name << " placed " << p;
  }
}

// ---- The fills' code table ----

TEST(PackedPositionCode, PacksTheLettersThenTheLength) {
  EXPECT_EQ(lineup::PackedPositionCode(""), lineup::NoPositionCode);
  EXPECT_EQ(lineup::PackedPositionCode("QB"), 0x514202u);  // 'Q', 'B', length 2
  EXPECT_EQ(lineup::PackedPositionCode("RB-WR-X"), 0x52422D57522D5807u);
  // Eight letters or more pack to a word no code of seven or fewer letters has.
  EXPECT_EQ(lineup::PackedPositionCode("QB-RB-WR"), ~uint64_t{0});
  EXPECT_NE(lineup::PackedPositionCode("QB-RB-WR"), lineup::PackedPositionCode("QB-RB-W"));
  // A trailing blank or a leading NUL is part of the code.
  EXPECT_NE(lineup::PackedPositionCode("QB "), lineup::PackedPositionCode("QB"));
  EXPECT_NE(lineup::PackedPositionCode(std::string_view("\0QB", 3)), lineup::PackedPositionCode("QB"));
}

TEST_F(RosterFixture, TheFillTableReadsEachPlayersTrimmedCodes) {
  AddPlayer(5, " RB-WR ", "", "  KR");
  AddPlayer(6, "QB-RB-WR", "LB  ");
  lineup::FillRoster roster(Slot);
  EXPECT_EQ(roster.OffenseText(5), "RB-WR");
  EXPECT_EQ(roster.Offense(5), lineup::PackedPositionCode("RB-WR"));
  EXPECT_EQ(roster.DefenseText(5), "");
  EXPECT_EQ(roster.Defense(5), lineup::NoPositionCode);
  EXPECT_EQ(roster.OffenseText(6), "QB-RB-WR");
  EXPECT_EQ(roster.Offense(6), ~uint64_t{0});
  EXPECT_EQ(roster.Defense(6), lineup::PackedPositionCode("LB"));
}

// The table keeps no reading of its own before a code is asked: each code a fill asks is the
// player's field as it stands, trimmed and packed as the plain path does it, whatever another
// fill read before from the same place, and asked again it answers the same.
TEST_F(RosterFixture, TheFillTableAnswersEachCodeAsThePlainTrimDoes) {
  const char* const fields[] = {"", " ", "       ", "K", "KR", " KR", "KR ", "  K-P  ", "KR-PR", "RB-WR-X",
                                " RB-WR-X ", "QB-RB-WR", "QB-RB-WR-X-Y-Z-LONGER-THAN-SIXTEEN", "A B", "\tKR"};
  auto plain = [](const std::string& field) { return TrimView(field); };
  for (int round = 0; round < 2; ++round) {
    // The second round moves every field one player on, so a kept reading would show.
    const int count = static_cast<int>(std::size(fields));
    for (int i = 0; i < count; ++i) {
      const int p = 2 + i;
      AddPlayer(p, fields[(i + round) % count], fields[(i + round + 1) % count], fields[(i + round + 2) % count]);
    }
    lineup::FillRoster roster(Slot);
    for (int i = 0; i < count; ++i) {
      const int p = 2 + i;
      const PlayerIdentity& id = Id(p);
      for (int ask = 0; ask < 2; ++ask) {
        SCOPED_TRACE(testing::Message() << "round " << round << " player " << p << " ask " << ask);
        EXPECT_EQ(roster.SpecialText(p), plain(id.SpecialTeamsPosition));
        EXPECT_EQ(roster.SpecialText(p).data(), plain(id.SpecialTeamsPosition).data());
        EXPECT_EQ(roster.Special(p), lineup::PackedPositionCode(plain(id.SpecialTeamsPosition)));
        EXPECT_EQ(roster.OffenseText(p), plain(id.OffensePosition));
        EXPECT_EQ(roster.Offense(p), lineup::PackedPositionCode(plain(id.OffensePosition)));
        EXPECT_EQ(roster.Defense(p), lineup::PackedPositionCode(plain(id.DefensePosition)));
        EXPECT_EQ(roster.DefenseText(p), plain(id.DefensePosition));
      }
    }
  }
}

}  // namespace
}  // namespace gv::test
