// The per-player correction pass: its general rules, the correction-table engine and the
// coverage lists, on a slot set up in memory.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "draft/PlayerSalary.h"
#include "history/CorrectionTables.h"
#include "history/HistoryCorrections.h"
#include "league/LeagueState.h"
#include "league/TeamLoadServices.h"
#include "platform/Texts.h"

namespace gv {
namespace {

// The three values differ, so an index used in place of another would reach a different record.
constexpr int T = 12;
constexpr int S = 1;
constexpr int P = 5;

// Sets up one professional player of 2000 at the current indices. SetUp does not clear the whole
// record, so a loop that calls it again for each case also resets by hand the fields that its
// cases change.
class PlayerCorrections : public ::testing::Test {
 protected:
  void SetUp() override {
    League.CurrentTeamNumber = T;
    League.CurrentTeamSlot = S;
    League.CurrentPlayerIndex = P;
    League.SlotTeamNumber[S] = T;
    League.SlotTeam[S].LocationName = "Portland";
    League.SlotTeam[S].Abbreviation = "Por";
    League.SlotTeam[S].TeamType = "P";
    League.SlotTeam[S].SeasonYear = 2000;
    id().TeamNumber = T;
    id().FullName = "Doe,John";
    id().SpecialTeamsPosition = "K";  // keeps the kickoff values of the non-kicker rule away
    id().KickoffAverage = 55;
    real().SeasonYearOffset = 150;  // 2000
    // With the mark already at 177 the once-only name canonicalisation is skipped, and the tests
    // see the effects of the correction pass alone.
    usage().NameCorrectionMark = 177;
  }
  // Stores the year as its distance from 1850, for example 2019 as 169.
  static void SetSeason(int year) { real().SeasonYearOffset = static_cast<uint8_t>(year - 1850); }
  // The accessors are static, so the lambdas in the case tables can use them without capturing the
  // fixture.
  static PlayerIdentity& id() { return League.SlotPlayerIds[S][P]; }
  static PlayerSeasonStats& real() { return League.SlotPlayerStats[RealStatSet][S][P]; }
  static PlayerRatings& ratings() { return League.SlotPlayerRatings[S][P]; }
  static PlayerTraits& traits() { return League.SlotPlayerTraits[S][P]; }
  static PlayerUsage& usage() { return League.SlotPlayerUsage[S][P]; }
};

// ---- General rules --------------------------------------------------------------------------

TEST_F(PlayerCorrections, GeneralRulesCaseTable) {
  // A case changes the prepared player in setUp, the whole pass runs, and check looks at the
  // result. The text names the failing case in the test's output.
  struct Case {
    const char* what;
    std::function<void()> setUp;
    std::function<void()> check;
  };
  // Several pairs of cases stand on either side of a limit: a kickoff adjustment of 20 stays while
  // 25 is replaced, and 30 rushes leave run blocking at 0 while 31 raise it to 1. What replaces a
  // high adjustment depends on the special-teams code: 0 for a kicker, 5 for a player without a
  // code.
  const Case cases[] = {
      {"one kick return takes its yards as the long",
       [] { real().KickReturns = 1, real().KickReturnYards = 37, real().KickReturnLong = 20; },
       [] { EXPECT_EQ(real().KickReturnLong, 37); }},
      {"two kick returns keep the long",
       [] { real().KickReturns = 2, real().KickReturnYards = 37, real().KickReturnLong = 20; },
       [] { EXPECT_EQ(real().KickReturnLong, 20); }},
      {"a kicker's adjustment above 20 becomes 0",
       [] { id().KickoffAdjust = 25; },
       [] { EXPECT_EQ(id().KickoffAdjust, 0); EXPECT_EQ(id().KickoffAverage, 55); }},
      {"an adjustment of 20 stays", [] { id().KickoffAdjust = 20; }, [] { EXPECT_EQ(id().KickoffAdjust, 20); }},
      {"a player without a special-teams code gets the non-kicker values",
       [] { id().SpecialTeamsPosition = ""; id().KickoffAdjust = 25; },
       [] { EXPECT_EQ(id().KickoffAdjust, 5); EXPECT_EQ(id().KickoffAverage, 40); }},
      {"ALL keeps both values",
       [] { id().SpecialTeamsPosition = "ALL"; id().KickoffAdjust = 15; },
       [] { EXPECT_EQ(id().KickoffAdjust, 15); EXPECT_EQ(id().KickoffAverage, 55); }},
      {"a lone quarterback with c gets d",
       [] { id().SpecialTeamsPosition = ""; id().OffensePosition = "QB"; traits().DurabilityTrend = 'c'; },
       [] { EXPECT_EQ(traits().DurabilityTrend, 'd'); }},
      {"a quarterback who also covers kicks keeps c",
       [] { id().SpecialTeamsPosition = "KR"; id().OffensePosition = "QB"; traits().DurabilityTrend = 'c'; },
       [] { EXPECT_EQ(traits().DurabilityTrend, 'c'); }},
      {"a lone punter with c gets d",
       [] { id().SpecialTeamsPosition = "P"; traits().DurabilityTrend = 'c'; },
       [] { EXPECT_EQ(traits().DurabilityTrend, 'd'); }},
      {"a running back with 31 rushes gets run blocking 1 only",
       [] { id().OffensePosition = "RB"; real().RushAttempts = 31; },
       [] { EXPECT_EQ(ratings().RunBlocking, 1); EXPECT_EQ(ratings().PassBlocking, 0); }},
      {"a running back with 30 rushes keeps 0",
       [] { id().OffensePosition = "RB-WR"; real().RushAttempts = 30; },
       [] { EXPECT_EQ(ratings().RunBlocking, 0); }},
      {"a running back with 101 rushes gets both",
       [] { id().OffensePosition = "RB"; real().RushAttempts = 101; },
       [] { EXPECT_EQ(ratings().RunBlocking, 1); EXPECT_EQ(ratings().PassBlocking, 1); }},
      {"a tight end is not touched",
       [] { id().OffensePosition = "TE"; real().RushAttempts = 101; },
       [] { EXPECT_EQ(ratings().RunBlocking, 0); EXPECT_EQ(ratings().PassBlocking, 0); }},
      {"a punter with an extra point attempted becomes K-P",
       [] { id().SpecialTeamsPosition = "P"; real().ExtraPointsAttempted = 1; },
       [] { EXPECT_EQ(id().SpecialTeamsPosition, "K-P"); }},
      {"a kicker with punts becomes K-P",
       [] { id().SpecialTeamsPosition = "K"; real().Punts = 3; },
       [] { EXPECT_EQ(id().SpecialTeamsPosition, "K-P"); }},
      {"K-P without punts becomes K",
       [] { id().SpecialTeamsPosition = "K-P"; real().Punts = 0; },
       [] { EXPECT_EQ(id().SpecialTeamsPosition, "K"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    // Clearing the statistics also clears the season that SetUp stored, so the season has to be
    // set again afterwards.
    real() = PlayerSeasonStats{};
    SetSeason(2000);
    ratings() = PlayerRatings{};
    // The letter e is not touched by the rule that turns c into d, so that rule shows only in the
    // cases that set c themselves.
    traits().DurabilityTrend = 'e';
    id().OffensePosition.clear();
    id().DefensePosition.clear();
    id().KickoffAdjust = 0;
    // Runs after all the defaults, which would otherwise overwrite what the case sets.
    c.setUp();
    ApplyPlayerDataCorrections();
    c.check();
  }
}

// ---- Plays per game -------------------------------------------------------------------------

TEST_F(PlayerCorrections, PlaysPerGameSetsTheLetterOnce) {
  // The letter follows from offensive and defensive plays together, divided by the games. The
  // first case has 250 and 450 plays in 10 games, so 70 a game and e. On the same scale 60 is
  // still e, 50 is d and 39 is c, and the position can then raise c to d or hold the letter at d.
  struct Case {
    const char* offense;
    const char* defense;
    const char* special;
    int offensivePlays, defensivePlays, games;
    char letter;
  };
  const Case cases[] = {
      {"", "LB", "", 250, 450, 10, 'e'},   // 70 a game
      {"RB", "", "", 500, 0, 10, 'd'},     // 50
      {"RB", "", "", 600, 0, 10, 'e'},     // 60
      {"RB", "", "", 390, 0, 10, 'c'},     // 39
      {"QB", "", "", 300, 0, 10, 'd'},     // 30, a quarterback is never c
      {"", "", "K", 300, 0, 10, 'd'},      // a kicker is never c
      {"", "", "KR", 700, 0, 10, 'd'},     // no offensive or defensive position: d, even from e
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.offense) + "/" + c.defense + "/" + c.special + " " + std::to_string(c.offensivePlays));
    SetUp();
    SetSeason(2019);
    id().OffensePosition = c.offense;
    id().DefensePosition = c.defense;
    id().SpecialTeamsPosition = c.special;
    usage().OffensivePlays = static_cast<int16_t>(c.offensivePlays);
    usage().DefensivePlays = static_cast<int16_t>(c.defensivePlays);
    // The pass leaves 99 here, and a player with that marker is skipped, so each case has to start
    // unmarked.
    usage().PlayRateMarker = 0;
    real().Games = static_cast<uint8_t>(c.games);
    // None of the cases expects b, so a letter that was never written cannot pass for a result.
    traits().DurabilityTrend = 'b';
    ApplyPlayerDataCorrections();
    EXPECT_EQ(traits().DurabilityTrend, c.letter);
    EXPECT_EQ(usage().PlayRateMarker, 99);
  }
}

// The player prepared in the loop has 70 plays a game and would get e. Each case then spoils one
// condition, so b must survive. The case without games also keeps the average from being divided
// by zero.
TEST_F(PlayerCorrections, PlaysPerGameSkipsWhenAConditionFails) {
  struct Case {
    const char* what;
    std::function<void()> change;
  };
  const Case cases[] = {
      {"a college team", [] { League.SlotTeam[S].TeamType = "C"; }},
      {"a season of 2017", [] { SetSeason(2017); }},
      {"no games", [] { real().Games = 0; }},
      {"already marked", [] { usage().PlayRateMarker = 99; }},
      {"nine plays each", [] { usage().OffensivePlays = 9; usage().DefensivePlays = 9; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    SetSeason(2019);
    id().DefensePosition = "LB";
    usage().OffensivePlays = 250;
    usage().DefensivePlays = 450;
    usage().PlayRateMarker = 0;
    real().Games = 10;
    traits().DurabilityTrend = 'b';
    c.change();
    // Read after the change, because one case sets the marker to 99 itself. In the others it is 0
    // and has to stay 0, so that a skipped player is not marked as done.
    const uint8_t marker = usage().PlayRateMarker;
    ApplyPlayerDataCorrections();
    EXPECT_EQ(traits().DurabilityTrend, 'b');
    EXPECT_EQ(usage().PlayRateMarker, marker);
  }
}

// ---- The correction-table engine ------------------------------------------------------------

CorrectionEntry Entry(CorrectionKeyForm form, const std::string& key, std::vector<CorrectionGuard> guards,
                      std::vector<CorrectionEffect> effects) {
  // The form and the text together make the key. An entry with no guards applies whenever its key
  // matches.
  return CorrectionEntry{{form, key}, std::move(guards), std::move(effects)};
}
// Numbers and texts share the kind SetValue. The value that does not belong to the field stays at
// 0 or empty.
CorrectionEffect SetNumber(PlayerField f, int v) { return {CorrectionEffectKind::SetValue, f, v, ""}; }
CorrectionEffect SetText(PlayerField f, const std::string& v) { return {CorrectionEffectKind::SetValue, f, 0, v}; }
CorrectionGuard Guard(CorrectionGuardKind kind, int year = 0, const std::string& text = "") {
  CorrectionGuard g;
  g.Kind = kind;
  g.Year = year;
  g.Text = text;
  return g;
}
CorrectionGuard RealSeason(int year) { return Guard(CorrectionGuardKind::RealSeasonIs, year); }

TEST_F(PlayerCorrections, EachKeyFormMatchesWhatItNames) {
  // The first and last names are held apart from the full name. The key form that joins them
  // expects the first name, a blank and the last name.
  League.PlayerFirstNames[S][P] = "John";
  League.PlayerLastNames[S][P] = "Doe";
  id().ShortName = "J.Doe";
  usage().College = "  Somewhere Tech";
  struct Case {
    CorrectionKeyForm form;
    const char* key;
    bool matches;
  };
  // Keys are compared with their case. A college key must equal the whole college once its leading
  // blanks are gone, so Somewhere alone fails. The prefix form accepts Doe,J but not the complete
  // name Doe,John.
  const Case cases[] = {
      {CorrectionKeyForm::FullName, "Doe,John", true},     {CorrectionKeyForm::FullName, "doe,John", false},
      {CorrectionKeyForm::ShortName, "J.Doe", true},       {CorrectionKeyForm::NamePrefix, "Doe,J", true},
      {CorrectionKeyForm::NamePrefix, "Doe,John", false},  {CorrectionKeyForm::FirstAndLastName, "John Doe", true},
      {CorrectionKeyForm::College, "Somewhere Tech", true}, {CorrectionKeyForm::College, "Somewhere", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // Clears the 44 that an earlier matching case has written, which would otherwise look like a
    // match.
    real().Tackles = 0;
    Corrections.Group1 = {Entry(c.form, c.key, {}, {SetNumber(PlayerField::Tackles, 44)})};
    ApplyPlayerDataCorrections();
    EXPECT_EQ(real().Tackles, c.matches ? 44 : 0);
  }
}

TEST_F(PlayerCorrections, GuardsSeeTheValuesAsTheyStandWhenTheEntryIsReached) {
  // SetUp fills only the location name in the slot, so the city name, held by team number, has to
  // be given here for its guard to hold.
  League.TeamCityNames[T] = "Portland";
  // The entries run in list order on the live record. The first renames the player, the second
  // finds the new name and sets 3 sacks, and the third needs those 3 sacks to set 9 tackles. Had
  // either of the last two applied, the tackles would be 1 or 2.
  Corrections.Group2 = {
      // A rename, then an entry keyed by the new name: it sees the rename at once.
      Entry(CorrectionKeyForm::FullName, "Doe,John", {RealSeason(2000)}, {SetText(PlayerField::FullName, "Doe,Johnny")}),
      Entry(CorrectionKeyForm::FullName, "Doe,Johnny", {}, {SetNumber(PlayerField::Sacks, 3)}),
      // Guarded by a value the entry before has written.
      Entry(CorrectionKeyForm::FullName, "Doe,Johnny",
            {{CorrectionGuardKind::ValueIs, 0, 0, "", PlayerField::Sacks, 3},
             Guard(CorrectionGuardKind::CityNameIs, 0, "Portland"),
             Guard(CorrectionGuardKind::LocationStartsWith, 0, "Port")},
            {SetNumber(PlayerField::Tackles, 9), SetText(PlayerField::DefensePosition, "DE-LB")}),
      // Fails: the wrong season, then the wrong abbreviation.
      Entry(CorrectionKeyForm::FullName, "Doe,Johnny", {RealSeason(2001)}, {SetNumber(PlayerField::Tackles, 1)}),
      Entry(CorrectionKeyForm::FullName, "Doe,Johnny", {Guard(CorrectionGuardKind::AbbreviationIs, 0, "Sea")},
            {SetNumber(PlayerField::Tackles, 2)}),
  };
  // An entry placed before the rename does not see the new name in the same pass.
  Corrections.Group1 = {Entry(CorrectionKeyForm::FullName, "Doe,Johnny", {}, {SetNumber(PlayerField::Age, 30)})};
  ApplyPlayerDataCorrections();
  EXPECT_EQ(id().FullName, "Doe,Johnny");
  EXPECT_EQ(real().Sacks, 3);
  EXPECT_EQ(real().Tackles, 9);
  EXPECT_EQ(id().DefensePosition, "DE-LB");
  // Group 1 had its turn while the player was still Doe,John, so its entry for the new name did
  // not apply.
  EXPECT_EQ(id().Age, 0);
  // At the next load it does.
  ApplyPlayerDataCorrections();
  // The new name is now in the record from the start, so the group 1 entry finds it.
  EXPECT_EQ(id().Age, 30);
}

// The effects of an entry run in order, each on what the one before has left. The season moves to
// 1999 first, and the age is then 1999 less 1975, or 24; taken from the old season of 2000 it
// would be 25.
TEST_F(PlayerCorrections, SpecialEffectsMoveTheSeasonSetTheAgeAndCutTexts) {
  Corrections.Group4 = {Entry(CorrectionKeyForm::FullName, "Doe,John", {},
                              {{CorrectionEffectKind::MoveToRealSeason, PlayerField::Games, 1999, ""},
                               {CorrectionEffectKind::SetAgeFromBirthYear, PlayerField::Games, 1975, ""},
                               SetNumber(PlayerField::KickoffAdjust, -3), SetNumber(PlayerField::Games, 400),
                               SetText(PlayerField::ShortName, "A-very-long-short-name")})};
  ApplyPlayerDataCorrections();
  EXPECT_EQ(real().SeasonYearOffset, 149);
  EXPECT_EQ(id().Age, 24);
  EXPECT_EQ(id().KickoffAdjust, -3);
  EXPECT_EQ(real().Games, 255);  // held at the byte's end, not wrapped
  // The 22 characters are cut to the ten that the short name holds.
  EXPECT_EQ(id().ShortName, "A-very-lon");
}

// A row whose guard fails does not end the search, so the second row is reached and matches by the
// second of its names. The third row also fits the name as found, but one rename is all that a
// pass takes from this list.
TEST_F(PlayerCorrections, RenameListAppliesItsFirstMatchingRowOnly) {
  Corrections.Renames = {
      {{"Doe,John"}, {RealSeason(1990)}, "Doe,Jack"},     // wrong season: skipped
      {{"Doe,Jon", "Doe,John"}, {}, "Doe,Jonathan"},
      {{"Doe,John"}, {}, "Doe,Johnny"},
  };
  ApplyPlayerDataCorrections();
  EXPECT_EQ(id().FullName, "Doe,Jonathan");
}

TEST_F(PlayerCorrections, CoverageListsSetTheRatingAndRecomputeSalaries) {
  // The same player stands here twice. The first row gives 1, and the 3 in the second is not used.
  Corrections.Coverage2019 = {{"Doe,John", 1}, {"Doe,John", 3}};
  // The third value marks a row for safeties: with S as the defensive position it applies, with CB
  // it does not.
  Corrections.Coverage2017 = {{"Doe,John", 2, true}, {"Roe,Rick", 3}};
  struct Case {
    int season;
    const char* defense;
    int coverageBefore;
    int coverageAfter;
    bool salary;
  };
  // A salary is computed for 2017 when the coverage ends at 2, whether the list set it or the
  // player already had it. A coverage of 1 brings none, and neither does a 2 in 2016.
  const Case cases[] = {
      {2019, "", 0, 1, false},     // the first row decides: 1, no salary
      {2018, "", 0, 0, false},
      {2017, "S", 0, 2, true},     // the safety row
      {2017, "CB", 0, 0, false},   // not a safety: no row
      {2017, "CB", 2, 2, true},    // unlisted with coverage 2: salary all the same
      {2017, "CB", 1, 1, false},
      {2016, "CB", 2, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.season) + c.defense + std::to_string(c.coverageBefore));
    SetUp();
    SetSeason(c.season);
    id().DefensePosition = c.defense;
    usage().CoverageRating = static_cast<uint8_t>(c.coverageBefore);
    Salaries.ComputedSalary = -1;  // a valued player is worth at least 500
    ApplyPlayerDataCorrections();
    EXPECT_EQ(usage().CoverageRating, c.coverageAfter);
    // A salary still at -1 was not computed, since that value lies below anything the calculation
    // gives.
    EXPECT_EQ(Salaries.ComputedSalary != -1, c.salary);
  }
  // With a single row the rating becomes 3, and now the 2019 list brings a salary as well, unlike
  // the 1 in the cases above.
  Corrections.Coverage2019 = {{"Doe,John", 3}};
  SetUp();
  SetSeason(2019);
  Salaries.ComputedSalary = -1;  // a valued player is worth at least 500
  ApplyPlayerDataCorrections();
  EXPECT_EQ(usage().CoverageRating, 3);
  EXPECT_NE(Salaries.ComputedSalary, -1);
}

TEST_F(PlayerCorrections, CollegeRowsOfThePassAndTheCanonicalisationCall) {
  // The mark from SetUp is already 177 here, so the college is normalised even for a player whose
  // canonicalisation is done.
  usage().College = "  Towson St.";
  ApplyPlayerDataCorrections();
  EXPECT_EQ(usage().College, "Towson");
  // Only players of 2016 and earlier go through the once-only canonicalisation.
  for (int season : {2016, 2017}) {
    SetUp();
    SetSeason(season);
    // SetUp has just set the mark to 177, so it is cleared to show whether the pass sets it again.
    // It does for 2016; for 2017 it stays 0.
    usage().NameCorrectionMark = 0;
    ApplyPlayerDataCorrections();
    EXPECT_EQ(usage().NameCorrectionMark, season == 2016 ? 177 : 0) << season;
  }
}

TEST_F(PlayerCorrections, GroupsRunInTheirPlacesBetweenTheRules) {
  // Group 6 runs after the running-back rule: blocking 0 set there is not raised again;
  // group 7 runs after the kicker codes.
  id().OffensePosition = "RB";
  // With 200 rushes the running-back rule raises both blocking ratings to 1. Group 6 then takes
  // run blocking back to 0, and the pass blocking left at 1 shows that the rule did run.
  real().RushAttempts = 200;
  real().Punts = 4;
  Corrections.Group6 = {Entry(CorrectionKeyForm::FullName, "Doe,John", {}, {SetNumber(PlayerField::RunBlocking, 0)})};
  // The 4 punts turn the kicker into K-P, and this entry sets K again. Run before that rule, it
  // would be undone. Its guard looks at the season of the team, not at that of the player.
  Corrections.Group7 = {Entry(CorrectionKeyForm::FullName, "Doe,John", {Guard(CorrectionGuardKind::TeamSeasonIs, 2000)},
                              {SetText(PlayerField::SpecialTeamsPosition, "K")})};
  ApplyPlayerDataCorrections();
  EXPECT_EQ(ratings().RunBlocking, 0);
  EXPECT_EQ(ratings().PassBlocking, 1);
  EXPECT_EQ(id().SpecialTeamsPosition, "K");
}

}  // namespace
}  // namespace gv
