/*
 * Follows the rules window from its showing to Save or Cancel and holds the result against the
 * league's rules file, byte by byte. Some controls are stored in LeagueRules by their click
 * handler, while others wait until SaveRulesWindow collects them, checks them and writes the file.
 * Save works in stages, so a refused save leaves the file alone but may already have changed the
 * record in memory. Reopen loads the rules again and shows the window, which keeps the unsaved
 * changes of one table case out of the next. The logo commands take a path of their own and change
 * just the logo's bytes in the file.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "league/DataTree.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/RulesHooks.h"
#include "leaguetools/GameRulesPage.h"
#include "leaguetools/PenaltyOptions.h"
#include "leaguetools/RulesLayout.h"
#include "leaguetools/RulesPages.h"
#include "leaguetools/RulesWindowLife.h"
#include "leaguetools/RulesWindowState.h"
#include "mainwindow/MainScreenState.h"
#include "platform/HostPaths.h"
#include "platform/Paths.h"
#include "platform/Texts.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// Finds a row by the text the user sees, so the cases do not depend on row numbers. A text that is
// not in the list fails the test and gives -1, which as a ListIndex means no selection.
int Row(const std::string& list, const std::string& text, int index = 0) {
  const auto& items = RulesForm.At(list, index).Items;
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i] == text) return static_cast<int>(i);
  }
  ADD_FAILURE() << "no entry \"" << text << "\" in " << list;
  return -1;
}

// The user picks an entry (lists taken by Save) or clicks it (lists stored on click).
void Choose(const std::string& list, const std::string& text, int index = 0) {
  // Moves the selection without running a handler, so the value reaches the record at Save. For a
  // list that is stored on click, the tests call its handler instead.
  RulesForm.At(list, index).ListIndex = Row(list, text, index);
}

// An unreadable file gives an empty string, on which at() in FileByte throws instead of reading
// past the end.
std::string RulesFile() { return ReadFileBytes(LeagueRulesPath()).value_or(""); }
// The cast keeps bytes above 127 positive, so a stored 255 compares as 255 and not as -1.
uint8_t FileByte(int offset) { return static_cast<uint8_t>(RulesFile().at(offset)); }

// A league folder with its rules loaded and the rules window shown.
class RulesWindowLife : public test::LeagueFixture {
 protected:
  void SetUp() override {
    test::LeagueFixture::SetUp();
    ASSERT_TRUE(LoadLeagueRules());
    ActivateRulesWindow();
    test::Messages().log.clear();
  }
  // The explicit load matters: some controls are filled before the window's own reload and would
  // otherwise show what an earlier case left in memory.
  void Reopen() {
    LoadLeagueRules();
    ActivateRulesWindow();
  }
  std::vector<HeadlessMessages::Shown>& Shown() { return test::Messages().log; }
};

// ---- Every control reaches its byte ----

struct ByteCase {
  const char* what;
  // Runs between Reopen and Save, and may either set a control or call a click handler.
  std::function<void()> change;
  int offset;
  // The raw byte in the file, which is often a row number and not the number in the entry's text.
  int expected;
};

TEST_F(RulesWindowLife, SaveStoresEachControlAtItsByte) {
  // The byte can be the value, the row, a letter, or a row with an offset. "80% Of Real Life
  // Usage" is 79 because its list begins at 1%, and "40 seconds" is 35 because its list begins at
  // 5. The game-day limit is the row plus 14: "No limit" in row 0 gives 14 and "15 players" gives
  // 15. The full roster limit stores 0 for "No Limit".
  const ByteCase cases[] = {
      {"Min/Quarter 12", [] { GameRulesListClicked("MinuteList", Row("MinuteList", "12")); }, 15, 12},
      {"Min/Quarter 20", [] { GameRulesListClicked("MinuteList", Row("MinuteList", "20")); }, 15, 20},
      {"overtime 10 Min", [] { Choose("OvertimeLengthList", "10 Min"); }, 811, 10},
      {"max roster 20", [] { Choose("RosterLimitFULLlist", "20 Players"); }, 974, 20},
      {"max roster 100", [] { Choose("RosterLimitFULLlist", "100 Players"); }, 974, 100},
      {"max roster none", [] { Choose("RosterLimitFULLlist", "No Limit"); }, 974, 0},
      {"game-day 15", [] { Choose("RosterLimitList", "15 players"); }, 898, 15},
      {"game-day none", [] { Choose("RosterLimitList", "No limit"); }, 898, 14},
      {"game-day 100", [] { Choose("RosterLimitList", "100 players"); }, 898, 100},
      {"penalties Realistic", [] { PenaltyListClicked(Row("PenaltyList", "Realistic")); }, 132, 10},
      {"Kick OB 40", [] { Choose("PenaltyOptionList", "40", 11); }, 507, 2},
      {"score within 7", [] { Choose("Pause4thQuarterScoreList", "Within 7"); }, 785, 7},
      {"score tied", [] { Choose("Pause4thQuarterScoreList", "Tied"); }, 785, 0},
      {"score within 30", [] { Choose("Pause4thQuarterScoreList", "Within 30"); }, 785, 30},
      {"time 15 minutes", [] { Choose("Pause4thQuarterTimeList", "15 Minutes"); }, 786, 15},
      {"rushing 1 yard", [] { Choose("PauseRushingPlaysList", "1 yard"); }, 773, 1},
      {"rushing none", [] { Choose("PauseRushingPlaysList", "No Pauses"); }, 773, 0},
      {"ticker", [] { RulesForm.At("TICKERCHECK").Checked = true; }, 74, 'Y'},
      {"no ticker", [] { RulesForm.At("TICKERCHECK").Checked = false; }, 74, 'N'},
      {"photo 10 to 8", [] { Choose("PlayerHeigtToWidthList", "10 to 8"); }, 915, 3},
      {"mild season level 80%",
       [] { RulesPageListClicked("SeasonList", 1, Row("SeasonList", "80% Of Real Life Usage", 1)); }, 932, 79},
      {"major game level 50%",
       [] { RulesPageListClicked("GameList", 3, Row("GameList", "50% Of Real Life Usage", 3)); }, 938, 49},
      {"passer rating below 90", [] { Choose("UsageExmptionList", "90", 1); }, 997, 90},
      {"season length 16", [] { RulesForm.At("Text2").Caption = "16"; }, 25, 16},
      {"era 1950's", [] { Choose("GameEraList", "1950's"); }, 130, 5},
      {"offense clock 40 s", [] { RulesPageListClicked("OffenseList", 0, Row("OffenseList", "40 seconds")); }, 137, 35},
      {"injuries high", [] { Choose("InjuryRateList", "High"); }, 559, 3},
      {"partial injured 20", [] { Choose("MaximumPartialInjuredList", "20 Players"); }, 567, 20},
      {"hurry-up 15 minutes", [] { Choose("AllowHurryUpList", "15 Minutes Left In Half"); }, 952, 14},
      {"key pause 1 second", [] { Choose("KeyPlayPauseTimeList", "1 second"); }, 771, 1},
      {"draft league", [] { RulesForm.At("DRAFTOPTION").Checked = true; RulesForm.At("PROOPTION").Checked = false; }, 73, 'D'},
      {"shotgun off", [] { RulesForm.At("ShotgunCheck").Checked = false; }, 552, 0},
      {"formation 5 on", [] { RulesForm.At("OplatCheck", 5).Checked = true; }, 524, 1},
      {"manual tackle", [] { RulesForm.At("ManualEntryRequireUserPlayerSelectionCHECK", 0).Checked = true; }, 962, 1},
  };
  // The cases share one file, and what a case saves stays there for the next. Cases that follow
  // each other at one offset, such as 12 and then 20 at offset 15, show that the byte follows the
  // control.
  for (const ByteCase& c : cases) {
    SCOPED_TRACE(c.what);
    Reopen();
    c.change();
    ASSERT_TRUE(SaveRulesWindow());
    EXPECT_EQ(FileByte(c.offset), c.expected);
  }
}

TEST_F(RulesWindowLife, MultiByteFieldsAreStoredWhole) {
  RulesForm.At("SALARYTEXT").Caption = "1500.5";
  Choose("UsageExmptionList", "3.5", 0);
  RulesForm.At("LeagueNameText").Caption = "   ";
  // Each time takes two characters, filled up with a blank on the right. The empty one becomes "0
  // " and stands before "12", which gives "0 12" at offset 957.
  RulesForm.At("ManualPlayEntryTimeText", 0).Caption = "";
  RulesForm.At("ManualPlayEntryTimeText", 1).Caption = "12";
  ASSERT_TRUE(SaveRulesWindow());
  const std::string f = RulesFile();
  int32_t cap = 0;
  // Copied out with memcpy because a number inside the file's bytes need not be aligned for its
  // type.
  std::memcpy(&cap, f.data() + 76, 4);
  EXPECT_EQ(cap, 1500);  // halves round to even
  double average = 0;
  std::memcpy(&average, f.data() + 982, 8);
  EXPECT_DOUBLE_EQ(average, 3.5);
  EXPECT_EQ(f.substr(80, 50), std::string(50, ' '));
  EXPECT_EQ(f.substr(957, 4), "0 12");
  // and the next showing shows them back
  Reopen();
  // The texts come from what was stored, not from what was typed: the empty time returns as 0 and
  // the cap returns without its half.
  EXPECT_EQ(RulesForm.At("ManualPlayEntryTimeText", 0).Caption, "0");
  EXPECT_EQ(RulesForm.At("SALARYTEXT").Caption, "1500");
  RulesForm.At("SALARYTEXT").Caption = "2500.5";
  ASSERT_TRUE(SaveRulesWindow());
  std::memcpy(&cap, RulesFile().data() + 76, 4);
  EXPECT_EQ(cap, 2500);
}

TEST_F(RulesWindowLife, SpecialSituationsEachEditTheirOwnByte) {
  // check k -> element: 0 -> 510 (XP), 1 -> 509 (TD), 2 -> 511 (FG), 3 -> 508 (punt team)
  const int byteOf[4] = {510, 509, 511, 508};
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    Reopen();
    // All four checks are set in each round, because the save of the round before left its own
    // check on in the file.
    for (int j = 0; j < 4; ++j) RulesForm.At("PenaltySpecialSituationCheck", j).Checked = j == k;
    ASSERT_TRUE(SaveRulesWindow());
    // Looking at all four bytes, and not just the expected one, catches a check that writes to a
    // neighbor's byte as well.
    for (int offset = 508; offset <= 511; ++offset) EXPECT_EQ(FileByte(offset), offset == byteOf[k] ? 1 : 0) << offset;
  }
}

TEST_F(RulesWindowLife, PhotoShapeSetsTheProgramsPhotoRatio) {
  // Height divided by width for each row of the list: row 3 is "10 to 8", so 10 / 8 = 1.25. Two
  // rows share 1.4, and the last row is its inverse for pictures wider than they are high.
  const double ratios[7] = {1.1, 1.4, 1.0, 1.25, 1.4, 1.5, 1 / 1.4};
  for (int choice = 0; choice < 7; ++choice) {
    SCOPED_TRACE(choice);
    Reopen();
    RulesForm.At("PlayerHeigtToWidthList").ListIndex = choice;
    ASSERT_TRUE(SaveRulesWindow());
    EXPECT_DOUBLE_EQ(RulesDerived.PhotoHeightToWidth, ratios[choice]);
  }
}

TEST_F(RulesWindowLife, SaveLeavesBytesNineAndElevenAsTheyWere) {
  std::string f = RulesFile();
  // Planted in the file before the load, so the two values must survive both the load and the
  // save. They differ so that a swap would show.
  f[9] = 42;
  f[11] = 43;
  ASSERT_TRUE(WriteFileBytes(LeagueRulesPath(), f));
  Reopen();
  ASSERT_TRUE(SaveRulesWindow());
  EXPECT_EQ(FileByte(9), 42);
  EXPECT_EQ(FileByte(11), 43);
}

TEST_F(RulesWindowLife, ListsLeftWithoutASelectionKeepTheRecordsValue) {
  for (const char* list : {"RosterLimitList", "InjuryRateList", "Pause4thQuarterScoreList", "UsageExmptionList"}) {
    // Save must take -1 as no choice and not as a row: for the game-day limit, row plus 14 would
    // store 13.
    RulesForm.At(list).ListIndex = -1;
  }
  const std::string before = RulesFile();
  ASSERT_TRUE(SaveRulesWindow());
  const std::string after = RulesFile();
  for (int offset : {898, 559, 785, 982}) EXPECT_EQ(after[offset], before[offset]) << offset;
}

// ---- The checks of Save, in their order ----

TEST_F(RulesWindowLife, AFormationOfEachSideMustBeAllowed) {
  const std::string before = RulesFile();
  for (int f = 1; f <= 16; ++f) RulesForm.At("DplatCheck", f).Checked = false;
  RulesForm.At("DplatCheck", 16).Checked = true;  // the disabled last one does not count
  // A change that a completed save would write, so an unchanged file below proves that nothing was
  // written.
  RulesForm.At("DeleteLastPlayCheck").Checked = !RulesForm.At("DeleteLastPlayCheck").Checked;
  EXPECT_FALSE(SaveRulesWindow());
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].text, "You must allow at least one DEFENSIVE formation!");
  EXPECT_EQ(Shown()[0].title, Shown()[0].text);
  EXPECT_EQ(Shown()[0].icon, MsgIcon::Critical);
  EXPECT_EQ(RulesFile(), before);
  EXPECT_TRUE(RulesWindow.Shown);

  // Only the disabled "Blowout" offense, and a bad year too: the offense is named first.
  for (int f = 1; f <= 13; ++f) RulesForm.At("OplatCheck", f).Checked = f == 13;
  // The defense still has no allowed formation from the step above, so the single message also
  // shows that the offense is checked before the defense.
  RulesForm.At("RulesYearText").Caption = "1800";
  Shown().clear();
  EXPECT_FALSE(SaveRulesWindow());
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].text, "You must allow at least one OFFENSIVE formation!");
  EXPECT_EQ(RulesFile(), before);
}

TEST_F(RulesWindowLife, TheYearIsCheckedAfterStageTwoAtItsLimits) {
  // 1919 and 2100 are the first and last years accepted, each paired with its refused neighbor. An
  // empty text and a word are refused with the same message as a year out of range.
  const struct {
    const char* year;
    bool saved;
  } cases[] = {{"1918", false}, {"1919", true}, {"2100", true}, {"2101", false}, {"", false}, {"abc", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.year);
    // An accepted year closes the window and a refused one leaves a changed check in memory;
    // Reopen undoes both before the next case.
    Reopen();
    const std::string before = RulesFile();
    const uint8_t deleteLastPlay = LeagueRules.DeleteLastPlay;
    RulesForm.At("DeleteLastPlayCheck").Checked = deleteLastPlay == 0;  // stage one
    RulesForm.At("RulesYearText").Caption = c.year;
    Shown().clear();
    EXPECT_EQ(SaveRulesWindow(), c.saved);
    if (c.saved) {
      EXPECT_NE(RulesFile(), before);
      EXPECT_FALSE(RulesWindow.Shown);
      continue;
    }
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0].text, "You must select a valid year!");
    EXPECT_EQ(Shown()[0].title, "Invalid year!");
    EXPECT_EQ(RulesFile(), before);
    EXPECT_EQ(LeagueRules.DeleteLastPlay, deleteLastPlay == 0 ? 1 : 0);  // stage one is in memory
    EXPECT_TRUE(RulesWindow.Shown);
  }
}

TEST_F(RulesWindowLife, TypedNumbersAreCheckedBeforeAnythingIsStored) {
  // The limits follow from how each value is stored: the season length in one byte (0 to 255), the
  // salary cap in a signed four-byte integer, and the entry times in two characters each. An empty
  // text is accepted for a time, where it means 0, but not for the cap.
  const struct {
    const char* control;
    int index;
    const char* text;
    bool accepted;
    const char* named;
  } cases[] = {
      {"Text2", 0, "255", true, ""},         {"Text2", 0, "256", false, "Season Length"},
      {"Text2", 0, "0", true, ""},           {"Text2", 0, "-1", false, "Season Length"},
      {"Text2", 0, "12.5", false, "Season Length"}, {"Text2", 0, "x", false, "Season Length"},
      {"SALARYTEXT", 0, "2147483647", true, ""}, {"SALARYTEXT", 0, "2147483648", false, "salary cap"},
      {"SALARYTEXT", 0, "-2147483648", true, ""}, {"SALARYTEXT", 0, "", false, "salary cap"},
      {"ManualPlayEntryTimeText", 0, "99", true, ""}, {"ManualPlayEntryTimeText", 0, "100", false, "Clock Running"},
      {"ManualPlayEntryTimeText", 1, "123", false, "Clock Stops"}, {"ManualPlayEntryTimeText", 1, "7.5", false, "Clock Stops"},
      {"ManualPlayEntryTimeText", 1, "", true, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.control) + " " + c.text);
    Reopen();
    const std::string before = RulesFile();
    const uint8_t deleteLastPlay = LeagueRules.DeleteLastPlay;
    // A bad number is found before stage one, unlike a bad year, so this changed check must not
    // reach the record.
    RulesForm.At("DeleteLastPlayCheck").Checked = deleteLastPlay == 0;
    RulesForm.At(c.control, c.index).Caption = c.text;
    Shown().clear();
    EXPECT_EQ(SaveRulesWindow(), c.accepted);
    if (c.accepted) continue;
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0].title, "Invalid number!");
    EXPECT_NE(Shown()[0].text.find(c.named), std::string::npos) << Shown()[0].text;
    EXPECT_EQ(RulesFile(), before);
    EXPECT_EQ(LeagueRules.DeleteLastPlay, deleteLastPlay);  // nothing stored
  }
}

TEST_F(RulesWindowLife, AFailedWriteIsReportedAndTheWindowStays) {
  // The file has to go first, as a folder cannot be created under a name that a file already
  // holds.
  ASSERT_TRUE(DeleteFile(LeagueRulesPath()));
  std::filesystem::create_directory(*MapPath(LeagueRulesPath()));  // a folder where the file should be
  EXPECT_FALSE(SaveRulesWindow());
  ASSERT_FALSE(Shown().empty());
  // The last message must name the rules file, so the user learns which write failed.
  EXPECT_NE(Shown().back().text.find("FbRules"), std::string::npos);
  EXPECT_TRUE(RulesWindow.Shown);
}

// ---- Cancel and the reload ----

TEST_F(RulesWindowLife, CancelDropsClickStoredChanges) {
  const uint8_t challenges = LeagueRules.ReplayChallenges;
  // Picks 4 when the record already holds 3, and 3 otherwise, so the click is certain to change
  // the value.
  GameRulesListClicked("ChallengeList", challenges == 3 ? 4 : 3);
  EXPECT_NE(LeagueRules.ReplayChallenges, challenges);
  CancelRulesWindow();
  // The click had changed the record itself, so Cancel has to bring the stored value back and not
  // merely close the window.
  EXPECT_EQ(LeagueRules.ReplayChallenges, challenges);
  EXPECT_FALSE(RulesWindow.Shown);
}

TEST_F(RulesWindowLife, ControlsFilledBeforeTheReloadShowTheRulesInMemory) {
  // The file says 1 for both; memory says 0 for both.
  LeagueRules.DeleteLastPlay = 1;
  LeagueRules.HighSchool = 1;
  ASSERT_TRUE(SaveLeagueRules());
  // File and memory now disagree, which reveals the source of each control. Moving a control
  // across the reload inside ActivateRulesWindow would change what it shows.
  LeagueRules.DeleteLastPlay = 0;
  LeagueRules.HighSchool = 0;
  ActivateRulesWindow();
  EXPECT_FALSE(RulesForm.At("DeleteLastPlayCheck").Checked);  // shown before the reload
  EXPECT_TRUE(RulesForm.At("HighSchoolCheck").Checked);       // shown after it
}

TEST_F(RulesWindowLife, AnUnknownLeagueTypeIsShownAsAProLeague) {
  LeagueRules.LeagueType = "X";
  ASSERT_TRUE(SaveLeagueRules());
  ActivateRulesWindow();
  EXPECT_TRUE(RulesForm.At("PROOPTION").Checked);
  EXPECT_FALSE(RulesForm.At("DRAFTOPTION").Checked);
  // The record in memory is corrected together with the option button, so the two agree while the
  // window is open.
  EXPECT_EQ(LeagueRules.LeagueType, "P");
}

// ---- Tabs and internet games ----

TEST_F(RulesWindowLife, ATabShowsOnlyItsFrame) {
  RulesTabClicked(6);
  // All ten frames are looked at, so one left visible behind the chosen page is caught.
  for (int k = 0; k <= 9; ++k) EXPECT_EQ(RulesForm.At("MainFrame", k).Visible, k == 6) << k;
  RulesTabClicked(10);  // no such page: nothing changes
  EXPECT_TRUE(RulesForm.At("MainFrame", 6).Visible);
  ActivateRulesWindow();  // the next showing keeps the page
  EXPECT_TRUE(RulesForm.At("MainFrame", 6).Visible);
}

TEST_F(RulesWindowLife, AnInternetGameLocksTheTabsAndThePrePlayAnalysis) {
  // In these cases a session alone does not lock anything; being host or client in it does.
  const struct {
    bool session, host, client, tabs, analysis;
  } cases[] = {
      {false, false, false, true, true},
      {true, true, false, false, false},
      {true, false, true, false, false},
      {true, false, false, true, true},  // a game of this computer leaves the tabs as they were
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.session << c.host << c.client);
    // Enabled by hand because the last case expects the tabs to be left as they were, and the lock
    // of the case before would otherwise carry over.
    RulesForm.At("RulesTab").Enabled = true;
    // The hooks refer to this round's c, so all three are set again before each showing.
    RulesHooks.GameSessionActive = [&] { return c.session; };
    RulesHooks.InternetHostActive = [&] { return c.host; };
    RulesHooks.InternetClientActive = [&] { return c.client; };
    ActivateRulesWindow();
    EXPECT_EQ(RulesForm.At("RulesTab").Enabled, c.tabs);
    EXPECT_EQ(RulesForm.At("PrePlayAnalysisCheck").Enabled, c.analysis);
  }
}

// ---- Team lists ----

TEST_F(RulesWindowLife, TeamsAreListedInCharacterCodeOrder) {
  for (int t = 1; t <= MaxTeamNumber; ++t) League.TeamCityNames[t] = "";
  // Capitals sort before small letters by character code, which puts "Zed" ahead of "apple". The
  // blanks around "Apple" are trimmed for the list, and the two teams named "Zed" must both keep a
  // row.
  League.TeamCityNames[3] = "b";
  League.TeamCityNames[7] = "  Apple ";
  League.TeamCityNames[9] = "apple";
  League.TeamCityNames[192] = "Zed";
  League.TeamCityNames[1] = "Zed";
  EXPECT_EQ(SortedTeamNumbers().size(), 5u);
  ActivateRulesWindow();
  EXPECT_EQ(RulesForm.At("TeamList").Items, (std::vector<std::string>{"Apple", "Zed", "Zed", "apple", "b"}));
  EXPECT_EQ(RulesForm.At("PauseTeamList").Items, RulesForm.At("TeamList").Items);
  // This table turns a row back into a team number: the first row is team 7 and the last is team
  // 3. It must stay in step with the order of the list.
  EXPECT_EQ(RulesWindow.ListedTeamNumbers.front(), 7);
  EXPECT_EQ(RulesWindow.ListedTeamNumbers.back(), 3);

  for (int t = 1; t <= MaxTeamNumber; ++t) League.TeamCityNames[t] = "";
  ActivateRulesWindow();
  EXPECT_TRUE(RulesForm.At("TeamList").Items.empty());
}

TEST_F(RulesWindowLife, TeamFlagsChangeOnClickForTheRowsTeam) {
  for (int t = 1; t <= MaxTeamNumber; ++t) League.TeamCityNames[t] = "";
  // After sorting, row 0 is team 2 and row 1 is team 5, so a handler that took the row for the
  // team number would change the wrong flag.
  League.TeamCityNames[5] = "Beta";
  League.TeamCityNames[2] = "Alpha";
  LeagueRules.FavoriteTeams[2] = 0;
  LeagueRules.PauseTeams[5] = 255;
  ActivateRulesWindow();
  EXPECT_FALSE(RulesWindow.SelectedRows["PauseTeamList"].empty());
  TeamListRowClicked("TeamList", 0, true);
  // A flag is 255 when on and 0 when off, and the click writes it to the record without a save.
  EXPECT_EQ(LeagueRules.FavoriteTeams[2], 255);
  TeamListRowClicked("PauseTeamList", 1, false);
  EXPECT_EQ(LeagueRules.PauseTeams[5], 0);
  TeamListRowClicked("PauseTeamList", 2, true);  // no such row
  EXPECT_EQ(LeagueRules.PauseTeams[5], 0);
}

TEST_F(RulesWindowLife, ClearingAllFavoritesTouchesOnlyTeamNumbers) {
  std::string f = RulesFile();
  // The flags take 200 bytes from offset 173, while team numbers run from 1 to 192. A 7 in each
  // byte makes it visible that entry 0 and entries 193 to 199 are left alone.
  for (int n = 0; n < 200; ++n) f[173 + n] = 7;
  ASSERT_TRUE(WriteFileBytes(LeagueRulesPath(), f));
  Reopen();
  SelectAllFavoriteTeams(false);
  ASSERT_TRUE(SaveRulesWindow());
  f = RulesFile();
  EXPECT_EQ(f[173], 7);
  for (int n = 1; n <= 192; ++n) EXPECT_EQ(f[173 + n], 0) << n;
  for (int n = 193; n < 200; ++n) EXPECT_EQ(f[173 + n], 7) << n;
  Reopen();
  SelectAllPauseTeams(true);
  EXPECT_EQ(LeagueRules.PauseTeams[1], 255);
  EXPECT_EQ(LeagueRules.PauseTeams[192], 255);
}

// ---- Encyclopedia ----

TEST_F(RulesWindowLife, ANewEncyclopediaBecomesTheProgramsAndRebuildsTheNews) {
  ProgramSettings.CurrentEncyclopedia = 1;
  LeagueRules.EncyclopediaChoice = 0;
  ActivateRulesWindow();
  EXPECT_EQ(RulesForm.At("EncyclopediaList").ListIndex, 0);
  EXPECT_EQ(RulesForm.At("EncyclopediaList").Items.size(), 50u);
  EXPECT_EQ(RulesForm.At("EncyclopediaList").Items[0].size(), 25u);
  // Set to true so that the false expected after the save shows that changing the encyclopedia
  // asked for a rebuild of the news.
  SharedScreen.SkipNewsRebuild = true;
  // Rows count from 0 and encyclopedia numbers from 1, so row 4 is stored as 5 in the file and in
  // the program's settings.
  RulesForm.At("EncyclopediaList").ListIndex = 4;
  ASSERT_TRUE(SaveRulesWindow());
  EXPECT_EQ(FileByte(920), 5);
  EXPECT_EQ(ProgramSettings.CurrentEncyclopedia, 5);
  EXPECT_FALSE(SharedScreen.SkipNewsRebuild);
}

// ---- League logo ----

TEST_F(RulesWindowLife, ThePreviewShowsPicturesOfAtLeastTwentyBytes) {
  Folders.TeamLogoFolder = "C:\\logos";
  ASSERT_TRUE(MakeFolder(Folders.TeamLogoFolder));
  // Size and extension are tried separately: c.BMP fails by one byte although its type is
  // accepted, while e.txt and f.png fail in spite of their 100 bytes. The case of the extension
  // makes no difference.
  const struct {
    const char* name;
    int bytes;
    bool shown;
  } cases[] = {{"a.JPG", 20, true}, {"b.jpg", 21, true}, {"c.BMP", 19, false}, {"d.gif", 100, true},
               {"e.txt", 100, false}, {"f.png", 100, false}};
  for (const auto& c : cases) ASSERT_TRUE(WriteFileBytes(std::string("C:\\logos\\") + c.name, std::string(c.bytes, 'x')));
  ShowLogoFolder();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The marker separates a preview that was cleared from one that was never touched, since a
    // refused file must empty the caption.
    RulesForm.At("Image1").Caption = "before";
    LogoFileClicked(Row("File1", c.name));
    EXPECT_EQ(RulesForm.At("Image1").Caption, c.shown ? std::string("C:\\logos\\") + c.name : "");
  }
}

TEST_F(RulesWindowLife, AMetafileIsAFailedLoadThatKeepsThePreview) {
  Folders.TeamLogoFolder = "C:\\logos";
  Folders.ProgramFolder = "C:\\tolvenmark";
  ASSERT_TRUE(MakeFolder(Folders.TeamLogoFolder));
  ASSERT_TRUE(MakeFolder(Folders.ProgramFolder));
  // Its 40 bytes pass the size limit, so the type is what makes the load fail. That failure keeps
  // the earlier picture, where a file of a refused type clears it.
  ASSERT_TRUE(WriteFileBytes("C:\\logos\\m.WMF", std::string(40, 'x')));
  ShowLogoFolder();
  RulesForm.At("Image1").Caption = "C:\\logos\\earlier.jpg";
  // Starts in another folder so that the return to the program folder, part of handling the failed
  // load, can be seen.
  ChDir("C:\\logos");
  LogoFileClicked(Row("File1", "m.WMF"));
  EXPECT_EQ(RulesForm.At("Image1").Caption, "C:\\logos\\earlier.jpg");
  EXPECT_EQ(CurDir(), AbsolutePath(Folders.ProgramFolder));
}

TEST_F(RulesWindowLife, AssignAndDeleteChangeOnlyTheLogoInTheFile) {
  Folders.TeamLogoFolder = "C:\\logos";
  ASSERT_TRUE(MakeFolder(Folders.TeamLogoFolder));
  ASSERT_TRUE(WriteFileBytes("C:\\logos\\league.jpg", std::string(40, 'x')));
  ShowLogoFolder();

  AssignLogoCommand();  // nothing highlighted
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].text, "You must highlight a logo!");
  EXPECT_EQ(Shown()[0].title, "You must highlight a logo!");

  const std::string before = RulesFile();
  PenaltyListClicked(Row("PenaltyList", "None"));  // a click-time change stays out of the file
  LogoFileClicked(Row("File1", "league.jpg"));
  AssignLogoCommand();
  // Trimmed because the name is kept in a field of 50 characters filled up with blanks.
  EXPECT_EQ(Trim(LeagueRules.LeagueLogoFile), "league.jpg");
  std::string after = RulesFile();
  EXPECT_EQ(after.substr(841, 10), "league.jpg");
  EXPECT_EQ(after[132], before[132]);
  // With the old 50 logo bytes put back, the new file must equal the old one, which proves that no
  // byte outside offsets 841 to 890 changed.
  after.replace(841, 50, before.substr(841, 50));
  EXPECT_EQ(after, before);

  DeleteLogoCommand();
  EXPECT_EQ(RulesFile().substr(841, 50), std::string(50, ' '));
  EXPECT_TRUE(Trim(LeagueRules.LeagueLogoFile).empty());
  EXPECT_TRUE(RulesForm.At("Image1").Caption.empty());
}

TEST_F(RulesWindowLife, ADamagedRulesFileStopsAssignWithItsName) {
  Folders.TeamLogoFolder = "C:\\logos";
  ASSERT_TRUE(MakeFolder(Folders.TeamLogoFolder));
  ASSERT_TRUE(WriteFileBytes("C:\\logos\\league.jpg", std::string(40, 'x')));
  ShowLogoFolder();
  LogoFileClicked(0);
  const std::string logo = LeagueRules.LeagueLogoFile;
  // One file is too short and the other is empty. In both cases the command must give one message
  // with the file's path, leave the bytes as they are and keep the logo in memory.
  for (const std::string& bytes : {std::string(100, 'x'), std::string()}) {
    ASSERT_TRUE(WriteFileBytes(LeagueRulesPath(), bytes));
    Shown().clear();
    AssignLogoCommand();
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_NE(Shown()[0].text.find(LeagueRulesPath()), std::string::npos);
    EXPECT_EQ(RulesFile(), bytes);
    EXPECT_EQ(LeagueRules.LeagueLogoFile, logo);
  }
}

// ---- Layout ----

TEST_F(RulesWindowLife, EveryPagesControlsStayInsideTheirFrameWithoutOverlapping) {
  for (int page = 0; page <= 9; ++page) {
    SCOPED_TRACE(RulesTabCaptions()[page]);
    std::vector<const FormControl*> placed;
    const FormControl& frame = RulesForm.At("MainFrame", page);
    for (const RulesControlInfo& c : RulesControls()) {
      if (c.Page != page) continue;
      const FormControl& f = RulesForm.At(c.Name, c.Index);
      EXPECT_GT(f.Width, 0) << c.Name;
      // Positions are relative to the page's frame, so a control fits when it starts at 0 or later
      // and ends within the frame's width and height.
      EXPECT_GE(f.Left, 0) << c.Name;
      EXPECT_GE(f.Top, 0) << c.Name;
      EXPECT_LE(f.Left + f.Width, frame.Width) << c.Name;
      EXPECT_LE(f.Top + f.Height, frame.Height) << c.Name;
      for (const FormControl* o : placed) {
        // Two rectangles are apart when one ends before the other begins, either across or down.
        // The >= lets edges touch: a control 100 wide at 0 does not overlap one that starts at
        // 100.
        const bool apart = f.Left >= o->Left + o->Width || o->Left >= f.Left + f.Width || f.Top >= o->Top + o->Height ||
                           o->Top >= f.Top + f.Height;
        EXPECT_TRUE(apart) << c.Name << "(" << c.Index << ") overlaps " << o->Caption;
      }
      // Added after its own comparisons, so a control is never compared with itself and each pair
      // on a page is checked once.
      placed.push_back(&f);
    }
    // Without this, a page that has no controls would pass because none of the checks above had
    // run.
    EXPECT_FALSE(placed.empty());
  }
}

}  // namespace
}  // namespace gv
