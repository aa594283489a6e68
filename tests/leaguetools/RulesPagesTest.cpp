/*
 * Drives the pages of the rules window from code: a test sets a control in RulesForm, calls the
 * handler that a user's click would reach, and compares the controls with the LeagueRules record
 * in memory. The fixture saves a known set of rules and shows the window first; tests that need
 * other stored rules save them and call ActivateRulesWindow again. Much of what is checked is when
 * a change takes effect: at the click, at the next showing, or not until SaveRulesWindow. Message
 * boxes are answered from a queue and kept in a log, so the order of answers and the length of the
 * log matter.
 */
#include <gtest/gtest.h>

#include <string>

#include "league/EraTable.h"
#include "league/DataTree.h"
#include "league/LeagueRules.h"
#include "leaguetools/RulesPages.h"
#include "leaguetools/RulesWindowLife.h"
#include "leaguetools/RulesWindowState.h"
#include "league/LeagueState.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// The rules window shown over the fixture league, with the usage rules switched on.
class RulesPages : public test::LeagueFixture {
 protected:
  void SetUp() override {
    test::LeagueFixture::SetUp();
    ASSERT_TRUE(LoadLeagueRules());
    // Alternate reality and hidden real stats each lock the usage frames, so both start off;
    // otherwise the usage tests would begin with a locked window.
    LeagueRules.AlternateReality = 0;
    LeagueRules.SeasonUsage = 1;
    LeagueRules.KickersPuntersUsage = 1;
    LeagueRules.HideRealStats = 0;
    // Saved before the window is shown, because showing it reloads the rules file and values held
    // in memory alone could be lost.
    ASSERT_TRUE(SaveLeagueRules());
    ActivateRulesWindow();
    // Emptied so that a later count of messages covers just what the test itself causes.
    test::Messages().log.clear();
  }
  // The check is set before the handler runs, since the handler is passed the control's name and a
  // number but not the new state.
  void Click(const std::string& check, bool on) {
    RulesForm.At(check).Checked = on;
    RulesPageCheckClicked(check, 0);
  }
  bool Enabled(const std::string& name) { return RulesForm.At(name).Enabled; }
  bool Ticked(const std::string& name) { return RulesForm.At(name).Checked; }
};

// ---- Alternate reality ----

TEST_F(RulesPages, AlternateRealityIsOfferedOnlyBeforeTheFirstPlayedGame) {
  // The length of SCORES decides, as the bytes written are all zero: with no file, or up to 40
  // bytes, the mode is offered, and from 79 bytes on it is not.
  const struct {
    int bytes;  // -1: no SCORES file
    bool enabled;
  } cases[] = {{-1, true}, {0, true}, {39, true}, {40, true}, {79, false}, {80, false}, {160, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    const std::string scores = Folders.LeagueFolder + "SCORES";
    // Removed first so that the -1 case runs without a file and no case inherits the length
    // written by the one before.
    DeleteFile(scores);
    if (c.bytes >= 0) { ASSERT_TRUE(WriteFileBytes(scores, std::string(c.bytes, '\0'))); }
    ActivateRulesWindow();
    EXPECT_EQ(Enabled("AlternateRealityCheck"), c.enabled);
  }
}

TEST_F(RulesPages, TickingAlternateRealityLocksTheUsageRulesAndClearingFreesThem) {
  // Both start away from zero, so that the zeros expected below are the work of the click.
  RulesForm.At("PassingSeasonUsageList").ListIndex = 3;
  LeagueRules.SeasonUsageLevels[2] = 50;
  Click("AlternateRealityCheck", true);
  EXPECT_EQ(LeagueRules.AlternateReality, 1);  // stored at once
  EXPECT_FALSE(Ticked("SEASONFATIGUECHECK"));
  EXPECT_FALSE(Enabled("SEASONFATIGUECHECK"));
  EXPECT_FALSE(Ticked("SpecialTeamsCheck"));
  EXPECT_FALSE(Enabled("SpecialTeamsCheck"));
  EXPECT_FALSE(Enabled("GAMEFATIGUECHECK"));
  EXPECT_FALSE(Enabled("SeasonUsageFrame"));
  EXPECT_FALSE(Enabled("GameUsageFrame"));
  EXPECT_FALSE(Enabled("Command3"));
  EXPECT_FALSE(Ticked("PrePlayAnalysisCheck"));
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(LeagueRules.SeasonUsageLevels[k], 0) << k;
  EXPECT_EQ(RulesForm.At("PassingSeasonUsageList").ListIndex, 0);
  EXPECT_TRUE(RulesForm.At("AlternateRealityModeLabel").Visible);

  // Clearing enables the controls again and ticks the pre-play analysis; the zeroed levels and
  // list rows are not expected to come back.
  Click("AlternateRealityCheck", false);
  EXPECT_EQ(LeagueRules.AlternateReality, 0);
  for (const char* name : {"SEASONFATIGUECHECK", "GAMEFATIGUECHECK", "SeasonUsageFrame", "GameUsageFrame", "Command3"}) {
    EXPECT_TRUE(Enabled(name)) << name;
  }
  EXPECT_TRUE(Ticked("PrePlayAnalysisCheck"));
  EXPECT_FALSE(RulesForm.At("AlternateRealityModeLabel").Visible);
}

TEST_F(RulesPages, ALeagueInAlternateRealityOpensWithTheRestrictions) {
  // Opening differs from ticking: the same controls are locked, but the stored minimum of 4 stays
  // visible in its list, where a tick sets the row to 0.
  LeagueRules.AlternateReality = 1;
  LeagueRules.PassingSeasonUsage = 4;
  ASSERT_TRUE(SaveLeagueRules());
  ActivateRulesWindow();
  EXPECT_FALSE(Enabled("SEASONFATIGUECHECK"));
  EXPECT_FALSE(Enabled("Command3"));
  EXPECT_TRUE(RulesForm.At("AlternateRealityModeLabel").Visible);
  EXPECT_EQ(RulesForm.At("PassingSeasonUsageList").ListIndex, 4);  // the minimums show their values
}

TEST_F(RulesPages, TheQuestionMarkShowsTheNoteAndTheCrossHidesIt) {
  EXPECT_FALSE(RulesForm.At("AlternateRealityFrame").Visible);
  // One handler serves both labels and tells them apart by name: Label49 opens the note and
  // Label39 closes it.
  RulesHelpClicked("Label49");
  EXPECT_TRUE(RulesForm.At("AlternateRealityFrame").Visible);
  EXPECT_NE(RulesForm.At("ModeLabel").Caption.find("hidden ratings"), std::string::npos);
  RulesHelpClicked("Label39");
  EXPECT_FALSE(RulesForm.At("AlternateRealityFrame").Visible);
}

// ---- Usage ----

TEST_F(RulesPages, SeasonUsageOffClearsAndLocksItsDependentChecks) {
  EXPECT_TRUE(Enabled("KickersPuntersUsageCheck"));
  Click("SEASONFATIGUECHECK", false);
  EXPECT_FALSE(Ticked("KickersPuntersUsageCheck"));
  EXPECT_FALSE(Enabled("KickersPuntersUsageCheck"));
  EXPECT_FALSE(Enabled("SpecialTeamsCheck"));
  // The save carries the cleared checks into the record, so both fields must read 0 although the
  // fixture stored them as 1.
  ASSERT_TRUE(SaveRulesWindow());
  EXPECT_EQ(LeagueRules.KickersPuntersUsage, 0);
  EXPECT_EQ(LeagueRules.SeasonUsage, 0);
  ActivateRulesWindow();
  Click("SEASONFATIGUECHECK", true);
  EXPECT_TRUE(Enabled("KickersPuntersUsageCheck"));
  EXPECT_TRUE(Enabled("SpecialTeamsCheck"));
}

TEST_F(RulesPages, AGameUsageLevelPastItsListIsSetBackWhenShown) {
  // The list has 50 entries, rows 0 to 49, and the stored byte is the row. So 49 is the last
  // usable value and 50 is one past the end; showing the window then puts 0 in the record as well
  // as in the list.
  const struct {
    int stored, shown;
  } cases[] = {{49, 49}, {50, 0}, {60, 0}, {0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    LeagueRules.GameUsageLevels[1] = static_cast<uint8_t>(c.stored);
    ASSERT_TRUE(SaveLeagueRules());
    ActivateRulesWindow();
    EXPECT_EQ(LeagueRules.GameUsageLevels[1], c.shown);
    EXPECT_EQ(RulesForm.At("GameList", 1).ListIndex, c.shown);
  }
}

TEST_F(RulesPages, DefaultUsagePenaltiesSetTheLevelsAtOnce) {
  // The levels are row numbers in lists that begin at 1%, so each is one less than its percentage:
  // 99 is 100%, 109 is 110%, and a game level of 5 is 6%. They are read without a save, so the
  // command must write to the record itself.
  DefaultUsagePenaltiesCommand();
  EXPECT_EQ(LeagueRules.SeasonUsageLevels[1], 99);
  EXPECT_EQ(LeagueRules.SeasonUsageLevels[2], 109);
  EXPECT_EQ(LeagueRules.SeasonUsageLevels[3], 119);
  EXPECT_EQ(LeagueRules.GameUsageLevels[1], 5);
  EXPECT_EQ(LeagueRules.GameUsageLevels[2], 10);
  EXPECT_EQ(LeagueRules.GameUsageLevels[3], 15);
  EXPECT_TRUE(Ticked("MinimumQbGameCheck"));
  EXPECT_EQ(RulesForm.At("ReceivingGameUsageList").ListIndex, 0);
  EXPECT_EQ(RulesForm.At("PuntReturnSeasonUsageList").ListIndex, 0);
}

TEST_F(RulesPages, DefaultExemptionsFollowTheEraAndLeaveLongAndBlock) {
  LeagueRules.RulesYear = 1985;
  LeagueRules.ExemptLongRun = 77;
  LeagueRules.ExemptBlockReceiving = 9;
  // The one queued No is used up by the first call, which must leave the record alone.
  test::Messages().answers.push_back(MsgAnswer::No);
  const LeagueRulesRecord before = LeagueRules;
  // The 77 went into memory after the lists were filled, so this list still shows the earlier row,
  // and the command must not touch that either.
  const int longRow = RulesForm.At("UsageExmptionList", 5).ListIndex;
  DefaultUsageExemptionsCommand();
  EXPECT_EQ(LeagueRules.UsageExemptions, before.UsageExemptions);
  DefaultUsageExemptionsCommand();  // Yes
  ASSERT_EQ(test::Messages().log.back().text, "Default Usage Exemptions?");
  EXPECT_EQ(test::Messages().log.back().title, "Default Usage Exemptions?");
  EXPECT_EQ(test::Messages().log.back().icon, MsgIcon::Critical);
  // This is 80 percent of the era's average, cut to one decimal: an average of 4.1 gives Int(32.8)
  // = 32, stored as 3.2.
  EXPECT_DOUBLE_EQ(LeagueRules.UsageExemptions, static_cast<double>(Int(EraValue(Era.EraAverageA, 1, 1985) * 8)) / 10);
  EXPECT_EQ(LeagueRules.ExemptShortRate, 8);
  EXPECT_EQ(LeagueRules.ExemptReceivingRating, 5);
  // The fraction is cut off after the addition: an era rating of 80 gives 68 + 3.5 = 71.5, stored
  // as 71.
  EXPECT_EQ(LeagueRules.ExemptPasserRating, Int(0.85 * EraPasserRating(1985) + 3.5));
  EXPECT_EQ(LeagueRules.ExemptLongRun, 77);
  EXPECT_EQ(LeagueRules.ExemptBlockReceiving, 9);
  EXPECT_EQ(RulesForm.At("UsageExmptionList", 1).ListIndex, LeagueRules.ExemptPasserRating);
  EXPECT_EQ(RulesForm.At("UsageExmptionList", 5).ListIndex, longRow);  // shown as before
}

TEST_F(RulesPages, TheEraPasserRatingStaysWithinItsParts) {
  for (int year : {1921, 1950, 1965, 1966, 1985, 2020}) {
    // The upper limit is the known maximum of the passer rating: four parts capped at 2.375 each,
    // added, divided by 6 and multiplied by 100.
    const double r = EraPasserRating(year);
    EXPECT_GE(r, 0.0) << year;
    EXPECT_LE(r, 158.3) << year;
  }
}

TEST_F(RulesPages, ClearExemptionsChangesOnlyTheListsUntilSave) {
  test::Messages().answers.push_back(MsgAnswer::Yes);
  const int16_t rating = LeagueRules.ExemptPasserRating;
  // The command moves the nine lists to row 0 and leaves the record as it was; the zeros reach
  // LeagueRules when Save reads the lists.
  ClearUsageExemptionsCommand();
  for (int i = 0; i < 9; ++i) EXPECT_EQ(RulesForm.At("UsageExmptionList", i).ListIndex, 0) << i;
  EXPECT_EQ(LeagueRules.ExemptPasserRating, rating);
  ASSERT_TRUE(SaveRulesWindow());
  EXPECT_EQ(LeagueRules.ExemptPasserRating, 0);
  EXPECT_EQ(LeagueRules.UsageExemptions, 0.0);
}

TEST_F(RulesPages, HidingRealStatsClearsTheUsageMinimumsInMemory) {
  // Set in memory after the window was filled, so the click must clear the record's own fields and
  // not just the lists.
  LeagueRules.PassingSeasonUsage = 3;
  LeagueRules.ReceivingGameUsage = 2;
  Click("HideRealStatsCheck", true);
  EXPECT_EQ(LeagueRules.PassingSeasonUsage, 0);
  EXPECT_EQ(LeagueRules.ReceivingGameUsage, 0);
  EXPECT_EQ(LeagueRules.KickersPuntersUsage, 0);
  EXPECT_FALSE(Enabled("SeasonUsageFrame"));
  Click("HideRealStatsCheck", false);
  EXPECT_TRUE(Enabled("SeasonUsageFrame"));
}

// ---- Injuries ----

TEST_F(RulesPages, PreSetActivesClearPreAndPostGameInjuriesAtOnce) {
  // Both start at 1, so the zeros seen after the click, with no save between, are the click's
  // doing.
  LeagueRules.PreGameInjuries = 1;
  LeagueRules.PostgameInjuries = 1;
  Click("PreSetInjuryCheck", true);
  EXPECT_EQ(LeagueRules.PreSetInjury, 1);
  EXPECT_EQ(LeagueRules.PreGameInjuries, 0);
  EXPECT_EQ(LeagueRules.PostgameInjuries, 0);
  EXPECT_FALSE(Enabled("PreGameInjuriesCheck"));
  EXPECT_FALSE(Enabled("PostgameInjuryCheck"));
  Click("PreSetInjuryCheck", false);
  EXPECT_TRUE(Enabled("PreGameInjuriesCheck"));
  EXPECT_EQ(LeagueRules.PreSetInjury, 0);
}

TEST_F(RulesPages, MultiGameWithPreSetActivesWarnsOnClickButNotWhileFilling) {
  Click("MultiGameInjuriesCheck", true);
  EXPECT_TRUE(test::Messages().log.empty());
  Click("PreSetInjuryCheck", true);
  // Neither check warns alone; the second one completes the pair and gives one message.
  ASSERT_EQ(test::Messages().log.size(), 1u);
  EXPECT_EQ(test::Messages().log[0].text,
            "Using mult-game injuries combined with pre-set game day actives is not recommended!");
  EXPECT_TRUE(RulesForm.At("GameFatigueDescriptionLabel", 20).Visible);
  // Stored so that the next showing fills both checks from the file. That path must show the
  // standing note on the page without the message box.
  ASSERT_TRUE(SaveRulesWindow());
  test::Messages().log.clear();
  ActivateRulesWindow();
  EXPECT_TRUE(test::Messages().log.empty());
  EXPECT_TRUE(RulesForm.At("GameFatigueDescriptionLabel", 20).Visible);
  Click("MultiGameInjuriesCheck", false);
  EXPECT_FALSE(RulesForm.At("GameFatigueDescriptionLabel", 20).Visible);
}

TEST_F(RulesPages, AnInjuryLimitAboveOneIsRepairedWhenShown) {
  // The rule is a yes-or-no value kept as a number. A 5 is neither, so showing the window resets
  // the record to 0 and leaves the check clear.
  LeagueRules.LimitInjuryGames = 5;
  ASSERT_TRUE(SaveLeagueRules());
  ActivateRulesWindow();
  EXPECT_EQ(LeagueRules.LimitInjuryGames, 0);
  EXPECT_FALSE(Ticked("LimitInjuryCheck"));
}

// ---- Era suggestion ----

TEST_F(RulesPages, TheEraSuggestionShowsForTeamsOfDifferentSeasons) {
  // A team counts when it has a city name, so the fixture's names are emptied to keep their
  // seasons out of the comparison.
  for (int t = 1; t <= MaxTeamNumber; ++t) League.TeamCityNames[t] = "";
  League.TeamCityNames[1] = "A";
  League.TeamCityNames[2] = "B";
  League.LeagueTeams[1].SeasonYear = 1985;
  League.LeagueTeams[2].SeasonYear = 1985;
  League.LeagueTeams[3].SeasonYear = 1999;  // no name: not counted
  ActivateRulesWindow();
  EXPECT_FALSE(RulesForm.At("EraSuggestionLabel").Visible);
  // Now the two named teams span 1985 and 1986, which is enough for the suggestion to appear.
  League.LeagueTeams[2].SeasonYear = 1986;
  ActivateRulesWindow();
  EXPECT_TRUE(RulesForm.At("EraSuggestionLabel").Visible);
}

// ---- Lists and formations ----

TEST_F(RulesPages, ListsHoldTheirEntries) {
  // The index picks one control among several that share a name. The count, with the first and
  // last entries, pins the numbering: "5 seconds" to "180 seconds" is 176 rows, so the row is the
  // seconds less 5.
  const struct {
    const char* list;
    int index;
    size_t count;
    const char* first;
    const char* last;
  } cases[] = {
      {"RosterLimitFULLlist", 0, 82, "No Limit", "100 Players"},
      {"RosterLimitList", 0, 87, "No limit", "100 players"},
      {"OffenseList", 0, 176, "5 seconds", "180 seconds"},
      {"SeasonList", 1, 200, "1% Of Real Life Usage", "200% Of Real Life Usage"},
      {"GameList", 3, 50, "1% Of Real Life Usage", "50% Of Real Life Usage"},
      {"PassingSeasonUsageList", 0, 13, "None", "600"},
      {"RushingSeasonUsageList", 0, 9, "None", "400"},
      {"FieldGoalSeasonUsageList", 0, 11, "None", "50"},
      {"PassingGameUsageList", 0, 31, "None", "30/game"},
      {"UsageExmptionList", 0, 101, "0.0", "10.0"},
      {"UsageExmptionList", 1, 121, "0", "120"},
      {"UsageExmptionList", 8, 11, "0", "10"},
      {"MaximumCurrentInjuredList", 0, 21, "No Limit", "20 Players"},
      {"KeyPlayPauseTimeList", 0, 16, "Click To Continue", "15 seconds"},
      {"PauseInjuryList", 0, 100, "No Pauses", "99 games"},
      {"Pause4thQuarterTimeList", 0, 16, "-----------------------------------", "15 Minutes"},
      {"AllowHurryUpList", 0, 15, "Always", "15 Minutes Left In Half"},
      {"GameEraList", 0, 11, "Standard Off/Def Blend", "2000's"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.list);
    const auto& items = RulesForm.At(c.list, c.index).Items;
    ASSERT_EQ(items.size(), c.count);
    EXPECT_EQ(items.front(), c.first);
    EXPECT_EQ(items.back(), c.last);
  }
  // Showing again does not add the fixed entries twice.
  ActivateRulesWindow();
  EXPECT_EQ(RulesForm.At("SeasonList", 1).Items.size(), 200u);
  EXPECT_EQ(RulesForm.At("PenaltyOptionList", 11).Items.size(), 3u);
}

TEST_F(RulesPages, FormationChecksCarryTheFormationNamesAndTheLastIsLocked) {
  EXPECT_EQ(RulesForm.At("OplatCheck", 3).Caption, "2 WR - 2 RB");
  EXPECT_EQ(RulesForm.At("OplatCheck", 13).Caption, "Blowout");
  EXPECT_EQ(RulesForm.At("DplatCheck", 15).Caption, "7-1 Diamond");
  // The last formation of each side, 13 on offense and 16 on defense, cannot be changed by the
  // user; defense 15 is checked to show that the lock covers no more than that.
  EXPECT_FALSE(RulesForm.At("OplatCheck", 13).Enabled);
  EXPECT_FALSE(RulesForm.At("DplatCheck", 16).Enabled);
  EXPECT_TRUE(RulesForm.At("DplatCheck", 15).Enabled);
}

}  // namespace
}  // namespace gv
