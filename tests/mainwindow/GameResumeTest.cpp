// Resuming a saved game: the snapshot checks, the play-box states a game resumes in, the
// teams' counters and the players' season arrays carried across the reload, the injury list,
// the film, the starting-quarterback chart and the list of snapshots; a whole resume of a
// snapshot that a real game wrote.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>

#include "coaching/SequencerServices.h"
#include "coaching/SnapSequencer.h"
#include "league/EraTable.h"
#include "engine/FilmRecord.h"
#include "engine/GamePreparation.h"
#include "engine/GameSnapshot.h"
#include "engine/GameState.h"
#include "session/GameFormModel.h"
#include "league/DataTree.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "engine/lineups/Lineups.h"
#include "league/ProgramSettings.h"
#include "league/ProgramState.h"
#include "league/SessionFlags.h"
#include "mainwindow/GameResume.h"
#include "reports/BoxScoreFile.h"
#include "platform/WindowOpener.h"
#include "platform/Dice.h"
#include "platform/HostPaths.h"
#include "platform/Paths.h"
#include "platform/Texts.h"
#include "engine/lineups/LineupServices.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

namespace fs = std::filesystem;

// The table pairs whole state names with shortened spellings: EXTRAPOINTOFFENSE has 17 letters and
// also appears cut to 15, DEFENSE-TIMEOUT-OPTION has 22 characters and also appears cut to 18.
// Both spellings have to resume in the same state, so a comparison with the whole name alone would
// fail here. Defensive, audible and return states fall back to the state the play began from, and
// a state that is already a starting one comes back unchanged.
TEST(ResumedPlayboxState, StatesASnapCanStartFrom) {
  const struct {
    const char* saved;
    const char* resumed;
  } cases[] = {
      {"OFFENSE-AUDIBLE", "OFFENSE"},     {"DEFENSE-AUDIBLE", "OFFENSE"},   {"DEFENSE", "OFFENSE"},
      {"EXTRAPOINTOFFENSE", "EXTRAPOINT"}, {"EXTRAPOINTOFFEN", "EXTRAPOINT"}, {"EXTRAPOINTDEFENSE", "EXTRAPOINT"},
      {"EXTRAPOINTDEFEN", "EXTRAPOINT"},  {"KICKRETURN", "KICKOFF"},        {"PUNTRETURN", "OFFENSE"},
      {"DEFENSE-TIMEOUT-OPTION", "OFFENSE"}, {"DEFENSE-TIMEOUT-OP", "OFFENSE"}, {"DEFENSE-TIMEOUT", "OFFENSE"},
      {"FIELDGOAL", "FIELDGOAL"},         {"KICKOFF", "KICKOFF"},           {"OFFENSE", "OFFENSE"},
  };
  for (const auto& c : cases) EXPECT_EQ(ResumedPlayboxState(c.saved), c.resumed) << c.saved;
}

// Season and game counts share one record, so the merge has to choose for each counter which half
// it takes and from which side. For RunPlays the file's season is 40, the halted game counted 3
// and the halted season already reads 43. The right result is 40 + 3 = 43; adding the halted
// season instead would give 83.
TEST(HaltedTeamCounters, SeasonGainsTheGameOnceAndGameOnlyGroupsTakeTheGame) {
  TeamMisc fresh, halted;
  fresh.RunPlays[0] = 40;   // offset 67: season
  halted.RunPlays[0] = 43;  // the halted game's own season already holds its game
  halted.RunPlays[1] = 3;
  // Entry 1 is a season count and entry 16 the game count that belongs to it, 15 places further
  // on. 32760 + 20 = 32780 is past the top of a signed 16-bit field, so the sum has to stop at
  // 32767 and not wrap to a negative count.
  fresh.RunSituationCounts[1] = 32760;  // offset 351
  halted.RunSituationCounts[16] = 20;
  // The records are encoded after the named fields are set, so the byte edits below are laid over
  // those values and decoding brings both back together. Encoding earlier would lose the RunPlays
  // and RunSituationCounts values.
  std::vector<uint8_t> freshBytes = EncodeRecord(fresh), haltedBytes = EncodeRecord(halted);
  // The game-only groups: 579 (16-bit pair), 615 (byte pair), 639 (8 bytes).
  freshBytes[579] = 5;
  // In the 16-bit pair the season count starts at 579 and the game count at 581. The two sides get
  // different season values, 5 and 9, so the check can tell whether the season was kept or
  // overwritten by the halted one.
  haltedBytes[579] = 9;
  haltedBytes[581] = 2;
  freshBytes[615] = 1;
  haltedBytes[615] = 7;
  haltedBytes[616] = 4;
  // The eight bytes get the different values 1 to 8, so a copy that is shifted or too short shows
  // up in the comparison.
  for (int i = 0; i < 8; ++i) haltedBytes[639 + i] = static_cast<uint8_t>(i + 1);
  haltedBytes[193] = 58;
  // MergeHaltedTeamCounters works on the decoded structures, so the edited bytes have to go back
  // into them before the call.
  DecodeRecord(freshBytes.data(), fresh);
  DecodeRecord(haltedBytes.data(), halted);

  MergeHaltedTeamCounters(fresh, halted);
  EXPECT_EQ(fresh.RunPlays[0], 43);
  EXPECT_EQ(fresh.RunPlays[1], 3);
  EXPECT_EQ(fresh.RunSituationCounts[1], 32767) << "a season sum stops at the field's range";
  EXPECT_EQ(fresh.RunSituationCounts[16], 20);
  const std::vector<uint8_t> merged = EncodeRecord(fresh);
  EXPECT_EQ(merged[579], 5) << "the season of a game-only group stays";
  EXPECT_EQ(merged[581], 2);
  EXPECT_EQ(merged[615], 1);
  EXPECT_EQ(merged[616], 4);
  // This group has no season half to preserve: all eight bytes come from the halted game.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(merged[639 + i], i + 1);
}

// Slots 1 and 2 hold teams 3 and 4, so slot number and team number differ. Code that indexes a
// table kept by team, such as GamePlans, with the slot number would read the wrong entry and fail
// these tests.
class ResumeParts : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProgramState();
    League.SlotTeamNumber[1] = 3;
    League.SlotTeamNumber[2] = 4;
    League.SlotTeam[1].Abbreviation = "AVL";
    League.SlotTeam[2].Abbreviation = "BRX";
  }
};

// The same slot player is used for both positions without a reset in between. That works because
// every value the merge adds to is assigned again at the top of the loop body; a new counter
// checked here needs the same treatment, or the OL round starts from the HB round's sum.
TEST_F(ResumeParts, SkillPlayersGainTheGameArraysAndOthersOnlyTheBlockCounts) {
  for (const char* position : {"HB", "OL"}) {
    League.SlotPlayerIds[1][7].OffensePosition = position;
    League.SlotPlayerStatArrays[ReplayStatSet][1][7].StatArrayH[1] = 250;
    League.SlotPlayerStatArrays[GameStatSet][1][7].StatArrayH[1] = 10;
    League.SlotPlayerExtraStats[ReplayStatSet][1][7].ExtraArrayA[2] = 100;
    League.SlotPlayerExtraStats[GameStatSet][1][7].ExtraArrayA[2] = 5;
    League.SlotPlayerExtraStats[ReplayStatSet][1][7].BadRuns = 2;
    League.SlotPlayerExtraStats[GameStatSet][1][7].BadRuns = 1;
    League.SlotPlayerExtraStats[ReplayStatSet][1][7].PenaltyYards = 30;
    League.SlotPlayerExtraStats[GameStatSet][1][7].PenaltyYards = 15;
    MergeGameIntoReplaySeason(1, 7);
    const bool skill = std::string(position) == "HB";
    // For the HB, 250 + 10 = 260 stops at 255, the most a byte holds, where a plain byte addition
    // would wrap to 4. The OL's array stays at 250.
    EXPECT_EQ(League.SlotPlayerStatArrays[ReplayStatSet][1][7].StatArrayH[1], skill ? 255 : 250) << position;
    EXPECT_EQ(League.SlotPlayerExtraStats[ReplayStatSet][1][7].ExtraArrayA[2], skill ? 105 : 100) << position;
    // The block counts are added whatever the position is: 2 + 1 = 3 here and 30 + 15 = 45 for the
    // penalty yards, for the HB and the OL alike.
    EXPECT_EQ(League.SlotPlayerExtraStats[ReplayStatSet][1][7].BadRuns, 3) << position;
    EXPECT_EQ(League.SlotPlayerExtraStats[ReplayStatSet][1][7].PenaltyYards, 45) << position;
  }
}

// The number in the text is GamesOut less one, so 3 is shown as 2 and 1 as 0; a player whose text
// says 0 is still listed. The padding after the name is trimmed before the bracket, and slot 1's
// players come before slot 2's.
TEST_F(ResumeParts, InjuryListNamesEachHurtPlayerWithHisTeamAndGamesOut) {
  League.SlotPlayerIds[1][4].ShortName = "Smith,J   ";
  League.SlotPlayerStats[GameStatSet][1][4].GamesOut = 3;
  League.SlotPlayerIds[2][9].ShortName = "Lind,K";
  League.SlotPlayerStats[GameStatSet][2][9].GamesOut = 1;
  RebuildGameInjuryList();
  EXPECT_EQ(Game.GameInjuryList, "Smith,J(AVL-2), Lind,K(BRX-0)");
}

// Each of the players left out fails one condition: player 2 has no injury, player 3 has 5 plays
// on offense, and player 4 carries team number 9 while slot 1 holds team 3. Brown and Jones, with
// injury values 2 and 1, pass them all, so any injury value above zero in this data counts.
TEST_F(ResumeParts, InactiveListsOnlyTheTeamsOwnHurtPlayersWhoHaveNotPlayed) {
  auto player = [](int p, int team, int injury, int plays, const char* name) {
    League.SlotPlayerIds[1][p].TeamNumber = static_cast<uint8_t>(team);
    League.SlotPlayerIds[1][p].CurrentInjury = static_cast<uint8_t>(injury);
    League.SlotPlayerTraits[1][p].PlaysOnOffense[1] = static_cast<int16_t>(plays);
    League.PlayerLastNames[1][p] = name;
  };
  player(1, 3, 2, 0, "Brown ");
  player(2, 3, 0, 0, "Healthy");
  player(3, 3, 2, 5, "Played");
  player(4, 9, 2, 0, "Other");
  player(5, 3, 1, 0, "Jones");
  RebuildInactivePlayersTexts();
  EXPECT_EQ(League.InactivePlayersText[1], "Brown, Jones");
}

// A film record is 900 bytes here. The count is the length in records plus 0.7 with the fraction
// dropped: 9300 bytes are 10.33 records, and 11.03 gives 11, while 8910 bytes give 10.6 and so 10.
// A last part therefore counts from 0.3 of a record, or 270 bytes.
TEST_F(ResumeParts, FilmCountRoundsAPartialLastRecordAndAMissingFilmIsEmpty) {
  test::WriteHostFile("League/Game.HA2", std::string(9300, '\0'));
  EXPECT_EQ(LoadSavedGameFilm("C:\\League\\Game.HA2"), 11);
  EXPECT_EQ(Game.FilmRecordCount, 11);
  test::WriteHostFile("League/Short.HA2", std::string(8910, '\0'));  // 9.9 + 0.7 = 10.6
  EXPECT_EQ(LoadSavedGameFilm("C:\\League\\Short.HA2"), 10);
  EXPECT_EQ(LoadSavedGameFilm("C:\\League\\Missing.HA2"), 0);
  // The count left by the previous film was 10, so a missing film has to set it to 0 and not
  // merely return 0.
  EXPECT_EQ(Game.FilmRecordCount, 0);
}

// With 4 wins and no other results after the reset, the coming game is the fifth, which is why
// entry 5 of the chart is the one filled. The plan is read under team 3, the team in slot 1.
TEST_F(ResumeParts, StartingQuarterbackChartPutsAFitChartedPlayerUnderCentre) {
  League.SlotTeam[1].Wins = 4;
  League.GamePlans[3].UseStartingQuarterback = 1;
  League.GamePlans[3].StartingQuarterbacks[5] = 12;
  ApplyStartingQuarterbackChart(1);
  // Three tables describe the same assignment and have to agree: the lineup gives the player at
  // position 6 of a formation, while the depth chart and the ratings give the position of player
  // 12 in that formation. Changing one without the others would leave the player in two places at
  // once.
  for (int f = 1; f <= 12; ++f) {
    EXPECT_EQ(League.OffenseLineups[1][f][6], 12) << f;
    EXPECT_EQ(League.DepthCharts[1][12][f], 6) << f;
    EXPECT_EQ(League.SlotPlayerRatings[1][12].OffenseFormationPositions[f], 6) << f;
  }
  EXPECT_EQ(League.OffenseLineups[1][13][6], 0) << "formation 13 keeps its quarterback";

  // A hurt, resting or inactive player, a chart off, or a game past the chart: nothing moves.
  const std::function<void()> unfit[] = {
      [] { League.SlotTeamStatBlocks[GameStatSet][1][12].CurrentInjury = 1; },
      [] { League.RestPlaysLeft[1][12] = 3; },
      [] { League.SlotPlayerIds[1][12].Active = 99; },
      [] { League.GamePlans[3].UseStartingQuarterback = 0; },
      [] { League.SlotTeam[1].Wins = 20; },
  };
  for (const auto& make : unfit) {
    // The fixture's SetUp runs once for the whole test, so it is called again by hand. Otherwise
    // the 12 placed in the lineups above would still be there and every case would fail.
    SetUp();
    League.SlotTeam[1].Wins = 4;
    League.GamePlans[3].UseStartingQuarterback = 1;
    League.GamePlans[3].StartingQuarterbacks[5] = 12;
    // The change comes after the valid setup, so each case spoils one condition of an arrangement
    // that would otherwise work. The last one raises the wins from 4 to 20, which asks for game
    // 21.
    make();
    ApplyStartingQuarterbackChart(1);
    EXPECT_EQ(League.OffenseLineups[1][1][6], 0);
  }
}

// Recognition rests on the name alone: no file is created here, so the function cannot depend on
// one being there.
TEST_F(ResumeParts, PreviousPlaySnapshotsAreKnownByTheirNameInAnyCase) {
  EXPECT_TRUE(IsPreviousPlaySnapshot("Week 3 Avalon at Brixton Previous Play.HAL"));
  EXPECT_TRUE(IsPreviousPlaySnapshot("week 3 avalon at brixton previous play.hal"));
  EXPECT_FALSE(IsPreviousPlaySnapshot("Week 3 Avalon at Brixton Current.HAL"));
}

// ---- The snapshot list ----

class SnapshotList : public ::testing::Test {
 protected:
  // The files hold a single byte, so the lists have to be built from names and not from contents.
  // The two pairs differ in the case of both name and extension, and Notes.txt is there to be left
  // alone by listing and clearing.
  void SetUp() override {
    ResetProgramState();
    fs::create_directories(test::DriveC() / "League");
    Folders.LeagueFolder = "C:\\League\\";
    for (const char* name : {"B Game.HAL", "B Game.HA2", "a game.hal", "a game.ha2", "Notes.txt"})
      test::WriteHostFile(std::string("League/") + name, "x");
  }
  static bool Exists(const char* name) { return fs::exists(test::DriveC() / "League" / name); }
};

TEST_F(SnapshotList, ListsSnapshotsAndFilmsInAnyCase) {
  // The comparison includes the order: B Game comes before a game, as it does when names are
  // sorted by their bytes, capitals first.
  EXPECT_EQ(SavedGameFiles(), (std::vector<std::string>{"B Game.HAL", "a game.hal"}));
  EXPECT_EQ(SavedFilmFiles(), (std::vector<std::string>{"B Game.HA2", "a game.ha2"}));
}

TEST_F(SnapshotList, DeletingASnapshotKeepsItsFilmAndNoKeepsBoth) {
  // The prepared answers are used up in order, one for each question. The first call gets No and
  // the second Yes, so asking a second question within one deletion would upset the test.
  test::Messages().answers = {MsgAnswer::No, MsgAnswer::Yes};
  EXPECT_FALSE(DeleteSavedGame("B Game.HAL"));
  EXPECT_TRUE(Exists("B Game.HAL"));
  EXPECT_TRUE(DeleteSavedGame("B Game.HAL"));
  EXPECT_FALSE(Exists("B Game.HAL"));
  EXPECT_TRUE(Exists("B Game.HA2"));
  EXPECT_EQ(test::Messages().log.back().text, "Delete B Game.HAL");
  EXPECT_EQ(test::Messages().log.back().title, "Delete B Game.HAL");
  EXPECT_EQ(test::Messages().log.back().icon, MsgIcon::Critical);
}

TEST_F(SnapshotList, ClearingRemovesEverySnapshotAndFilmOnlyOnYes) {
  test::Messages().answers = {MsgAnswer::No, MsgAnswer::Yes};
  EXPECT_FALSE(ClearAllSavedGames());
  EXPECT_EQ(SavedGameFiles().size(), 2u);
  EXPECT_TRUE(ClearAllSavedGames());
  EXPECT_TRUE(SavedGameFiles().empty());
  EXPECT_TRUE(SavedFilmFiles().empty());
  // Clearing has to pick files by extension; emptying the folder would take this one too.
  EXPECT_TRUE(Exists("Notes.txt"));
  EXPECT_EQ(test::Messages().log.back().text, "Clear All Saved Games?");
}

// ---- A whole resume of a snapshot a real game wrote ----

class WholeResume : public ::testing::Test {
 protected:
  // Every test plays a game of its own and gets a fresh league folder, so a test may overwrite the
  // snapshot or the film without affecting the next one.
  void SetUp() override {
    test::WriteFixtureLeague(2);
    PlayAndSnapshot();
  }

  // A computer game between fixture teams 1 and 2; after 40 snaps its state is saved as a
  // snapshot (as a shown game with a human coach would save it), then the game plays on to
  // its end without posting anything to the league files.
  void PlayAndSnapshot() {
    ResetProgramState();
    // A fatal assertion inside a helper leaves only that helper. The wrapper makes this function
    // stop as well, so no game is started with teams that failed to load.
    ASSERT_NO_FATAL_FAILURE(test::LoadFixtureGameTeams());
    Session.CoachType[1] = "C";
    Session.CoachType[2] = "C";
    Session.GameSessionActive = "Y";
    ProgramSettings.ComputerGameSpeed = "INSTANT";
    // Replacing the end-of-game step is what keeps the fixture's league files as they were
    // written: the game is marked finished and nothing is posted. The tests rely on this when they
    // compare a team's file season with the resumed one.
    Sequencer.FinishGame = [] { Game.GameFinished = "Y"; };
    int snaps = 0;
    // The capture named real takes a copy of the present play function before the assignment
    // replaces it, so the hook can run the original play first. Calling Sequencer.RunScrimmagePlay
    // inside the hook would call the hook itself without end.
    Sequencer.RunScrimmagePlay = [this, &snaps, real = Sequencer.RunScrimmagePlay] {
      real();
      // The counter goes up on every play, but the rest runs once, after play 40 is complete. The
      // state saved is therefore one between two plays.
      if (++snaps != 40) return;
      // These values are set before saving so that they go into the snapshot; a resumed game is
      // later expected to have InstantGame at N. They are put back at the end of the hook, so that
      // the game can play on by itself.
      Game.InstantGame = "N";
      Session.CoachType[1] = "H";
      Game.SavedGameLabel = "CURRENT";
      SaveGameSnapshot();
      snapshot_ = Game.GameFileName;
      for (int side = 1; side <= 2; ++side) {
        // The expected values are taken at the moment of the save. By the time a test runs, the
        // game has gone on to its end and the live counters have moved past them.
        gameRunPlays_[side] = League.TeamMiscRecords[League.SlotTeamNumber[side]].RunPlays[1];
        quarter_ = Game.GameQuarter;
        score_[side] = Game.TeamScore[side];
      }
      // The same moment with the clock at 0 in quarters 4, 2 and 5, named by their time.
      const int quarter = Game.GameQuarter, left = Game.QuarterSecondsLeft;
      for (int q : {4, 2, 5}) {
        Game.GameQuarter = q;
        Game.QuarterSecondsLeft = 0;
        Game.SavedGameLabel = "QUARTER";
        SaveGameSnapshot();
        // Cuts the folder off the path. A name without a backslash comes through whole, because
        // npos + 1 wraps to 0.
        const std::string name = Game.GameFileName.substr(Game.GameFileName.find_last_of('\\') + 1);
        (q == 4 ? finished_ : q == 2 ? halftime_ : overtime_) = name;
      }
      // The clock was moved for the three extra snapshots and has to be restored, or the game
      // would go on from overtime with no time left.
      Game.GameQuarter = quarter;
      Game.QuarterSecondsLeft = left;
      Session.CoachType[1] = "C";
      Game.InstantGame = "Y";
    };
    // A fixed seed gives the same game on each run, so the number of filmed plays and the score at
    // play 40 stay the same from test to test.
    SeedRandom(5);
    PrepareGameTeams();
    SetPlaybox();
    // The hook fills the name, so an empty one means that the game ended before play 40. As a
    // fatal failure during SetUp, it keeps the test body from running.
    ASSERT_FALSE(snapshot_.empty());
    // The snapshot's name within the league folder, as the list gives it.
    snapshot_ = snapshot_.substr(snapshot_.find_last_of('\\') + 1);
  }

  // The program as it stands after the game, with the league files untouched.
  void ResumeSnapshot(const std::string& name) {
    Session.GameSessionActive = "Y";  // a caller that names the snapshot (Delete Last Play)
    Game.GameFileName = name;
    ResumeGame2026();
  }

  // The reset throws away the game just played, so the figure comes from the team's file and not
  // from memory. It also clears the folder setting, which is why that is set again before loading.
  // Call this before a resume: it wipes a resumed game too.
  static int FileRunPlays(int team) {
    ResetProgramState();
    Folders.LeagueFolder = test::FixtureLeagueFolder;
    test::LoadTeamInto(team, 3);
    return League.TeamMiscRecords[team].RunPlays[0];
  }

  std::string snapshot_, finished_, halftime_, overtime_;
  // Both arrays are indexed by side, 1 and 2, not by team number.
  OneBased<int, 2> gameRunPlays_;
  OneBased<int, 2> score_;
  int quarter_ = 0;
};

TEST_F(WholeResume, ResumesTheSituationAndCountsTheGameOnceInTheSeason) {
  const std::map<std::string, std::string> before = test::LeagueFolderFiles();
  OneBased<int, 2> fileRunPlays;
  // Filled by team and read by side further down. This works because team 1 plays as side 1 and
  // team 2 as side 2 in the fixture game.
  for (int team = 1; team <= 2; ++team) fileRunPlays[team] = FileRunPlays(team);
  // The second round resumes on top of the state the first one left. If the season were not read
  // afresh from the file, the game would be added twice: with 40 in the file and 3 in the game,
  // round 1 would give 43 and round 2 would give 46.
  for (int round = 1; round <= 2; ++round) {
    ClearOpenedWindowRequests();
    ResumeSnapshot(snapshot_);
    EXPECT_EQ(Game.GameQuarter, quarter_);
    for (int side = 1; side <= 2; ++side) {
      EXPECT_EQ(Game.TeamScore[side], score_[side]) << side;
      const TeamMisc& misc = League.TeamMiscRecords[League.SlotTeamNumber[side]];
      EXPECT_EQ(misc.RunPlays[1], gameRunPlays_[side]) << "round " << round << " side " << side;
      EXPECT_EQ(misc.RunPlays[0], fileRunPlays[side] + gameRunPlays_[side]) << "round " << round << " side " << side;
    }
    EXPECT_EQ(Session.GameSessionActive, "Y");
    EXPECT_EQ(Session.ResumingSavedGame, "Y");
    EXPECT_EQ(Game.ResumedGame, "Y");
    EXPECT_EQ(Game.GameOver, "N");
    EXPECT_EQ(Game.InstantGame, "N");
    EXPECT_GT(Game.FilmRecordCount, 0);
    EXPECT_EQ(GameForm.At("OffenseLabel").Caption, Trim(League.TeamCityNames[League.SlotTeamNumber[1]]));
    EXPECT_EQ(GameForm.At("TeamAnalysisLabel", 2).Caption, Trim(League.TeamCityNames[League.SlotTeamNumber[2]]));
    // This has to be a fatal check, since calling back() on an empty list is undefined.
    ASSERT_FALSE(OpenedWindowRequests().empty());
    EXPECT_EQ(OpenedWindowRequests().back(), "GAMEFORM");
    Session.ResumingSavedGame = "N";  // as the game window's activation clears it
  }
  std::map<std::string, std::string> after = test::LeagueFolderFiles();
  EXPECT_EQ(after, before) << "a resume writes no league file";
}

// A snapshot is resumed only at the length the program writes: one cut short, or one with
// bytes added at its end, is named as damaged and nothing changes.
TEST_F(WholeResume, ASnapshotCutShortOrWithBytesAddedIsRefusedAndNothingChanges) {
  const fs::path host = *MapPath(std::string(test::FixtureLeagueFolder) + snapshot_);
  ASSERT_EQ(fs::file_size(host), static_cast<std::uintmax_t>(SnapshotBytes)) << "the snapshot as the program writes it";
  const std::string written = ReadFileBytes(std::string(test::FixtureLeagueFolder) + snapshot_).value();
  struct Case {
    const char* what;
    std::string bytes;
    bool refused;
  };
  // Adding the character '\0' lengthens the string by one byte, whereas adding the literal "\0"
  // would add none. The doubled snapshot shows that a length made of whole snapshots is not
  // enough: it has to equal SnapshotBytes.
  const Case cases[] = {
      {"one byte cut from its end", written.substr(0, written.size() - 1), true},
      {"as written", written, false},
      {"one byte added", written + '\0', true},
      {"a player state's record added", written + std::string(SavedPlayerGameState::RecordLength, '\x63'), true},
      {"a second snapshot added", written + written, true},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(WriteFileBytes(std::string(test::FixtureLeagueFolder) + snapshot_, c.bytes)) << c.what;
    // The folder is recorded after the case's bytes are written, so the comparison at the end
    // shows what the resume did and not what the test did.
    const std::map<std::string, std::string> before = test::LeagueFolderFiles();
    test::Messages().log.clear();
    ClearOpenedWindowRequests();
    Session.ResumingSavedGame = "N";
    Game.ResumedGame = "N";
    // Marker values. The fixture league has just teams 1 and 2, so a 7 found after a refusal
    // proves that the slot was not touched. They are set again for each case, because the accepted
    // snapshot in the middle overwrites them.
    League.SlotTeamNumber[1] = 7;
    Game.GameQuarter = 2;
    ResumeSnapshot(snapshot_);
    if (c.refused) {
      ASSERT_EQ(test::Messages().log.size(), 1u) << c.what;
      EXPECT_EQ(test::Messages().log.back().text, "The game file " + snapshot_ + " is corrupt!") << c.what;
      EXPECT_EQ(League.SlotTeamNumber[1], 7) << c.what;
      EXPECT_EQ(Game.GameQuarter, 2) << c.what;
      EXPECT_EQ(Game.ResumedGame, "N") << c.what;
      EXPECT_EQ(Session.ResumingSavedGame, "N") << c.what;
      EXPECT_TRUE(OpenedWindowRequests().empty()) << c.what;
    } else {
      // Other messages are allowed on this path; none may speak of a corrupt file.
      for (const auto& shown : test::Messages().log) EXPECT_EQ(shown.text.find("corrupt"), std::string::npos) << c.what;
      EXPECT_EQ(Game.ResumedGame, "Y") << c.what;
      EXPECT_EQ(Game.GameQuarter, quarter_) << c.what;
    }
    EXPECT_EQ(test::LeagueFolderFiles(), before) << c.what << ": a resume writes no league file";
    Session.ResumingSavedGame = "N";
  }
}

TEST_F(WholeResume, ADamagedFilmIsNamedAndTheResumeRefusedBeforeAnythingChanges) {
  // Replaces the last three letters, so HAL becomes HA2 and the dot stays. Snapshot and film are a
  // pair through this shared name.
  const std::string film = snapshot_.substr(0, snapshot_.size() - 3) + "HA2";
  const fs::path host = *MapPath(std::string(test::FixtureLeagueFolder) + film);
  const std::string written = ReadFileBytes(std::string(test::FixtureLeagueFolder) + film).value();
  constexpr std::uintmax_t Play = FilmPlayRecord::RecordLength;
  struct Case {
    const char* what;
    std::function<void()> damage;
    bool refused;
  };
  const auto sized = [&](std::uintmax_t bytes) {
    // The length is captured by value because the returned function runs long after sized has
    // returned. Cutting the file to 0 before growing it leaves zero bytes throughout, so these
    // films differ from one another in length alone.
    return [&host, bytes] {
      fs::resize_file(host, 0);
      fs::resize_file(host, bytes);
    };
  };
  // The plays the snapshot filmed: its film holds them, whole records and nothing more.
  ASSERT_EQ(written.size() % Play, 0u);
  const std::uintmax_t plays = written.size() / Play;
  // The cases below remove a play and edit bytes in the second and third records, so the film
  // needs several plays for them to mean anything.
  ASSERT_GT(plays, 10u);
  ASSERT_EQ(BoxFileFilmPlays(std::string(test::FixtureLeagueFolder) + snapshot_), static_cast<int>(plays))
      << "the snapshot records the plays of its film";
  const auto added = [&](std::string more) {
    return [&, more] { ASSERT_TRUE(WriteFileBytes(std::string(test::FixtureLeagueFolder) + film, written + more)); };
  };
  // The rounded play count would not catch all of these. A quarter record added gives 0.25 + 0.7 =
  // 0.95, so the count stays the same, and one byte cut from the last play is rounded back up. The
  // exact length has to be compared as well. Half a record past 600 gives 601.2 and so counts as
  // play 601.
  const Case cases[] = {
      {"a folder in its place", [&] { fs::remove(host); fs::create_directory(host); }, true},
      {"one play past the most a game films", sized(601 * Play), true},
      {"a part record that counts as play 601", sized(600 * Play + Play / 2), true},
      {"foreign bytes past 600 plays",
       [&] { ASSERT_TRUE(WriteFileBytes(std::string(test::FixtureLeagueFolder) + film, std::string(601 * Play, '\xA5'))); },
       true},
      {"600 plays where the snapshot filmed fewer", sized(600 * Play), true},
      {"one byte added", added(std::string(1, '\0')), true},
      {"a part record too short to count added", added(std::string(Play / 4, '\0')), true},
      {"a play added", added(written.substr(0, Play)), true},
      {"its last play cut off", sized((plays - 1) * Play), true},
      {"one byte cut from its last play", sized(plays * Play - 1), true},
      // Of its own length, a film still holds plays as a game writes them.
      {"random bytes of its own length",
       [&] {
         std::string random(written.size(), '\0');
         uint32_t state = 20261229;
         for (char& b : random) {
           // A small generator with a fixed start, so the bytes are the same on each run. Unsigned
           // arithmetic wraps by definition, and the top eight bits are used because the low bits
           // of such a generator repeat after short cycles.
           state = state * 1664525u + 1013904223u;
           b = static_cast<char>(state >> 24);
         }
         ASSERT_TRUE(WriteFileBytes(std::string(test::FixtureLeagueFolder) + film, random));
       },
       true},
      {"a byte in a play's reserved tail",
       [&] {
         std::string bytes = written;
         // Offset 897 of the second record, three bytes before its end. The length stays right, so
         // only a look at the content can refuse this film.
         bytes[Play + 897] = '\x01';
         ASSERT_TRUE(WriteFileBytes(std::string(test::FixtureLeagueFolder) + film, bytes));
       },
       true},
      {"a control character in a play's line",
       [&] {
         std::string bytes = written;
         // Byte 39 of the third record gets 0x1F, the value just below the space character.
         bytes[2 * Play + 39] = '\x1F';
         ASSERT_TRUE(WriteFileBytes(std::string(test::FixtureLeagueFolder) + film, bytes));
       },
       true},
      {"as the snapshot wrote it", [] {}, false},
  };
  for (const Case& c : cases) {
    std::error_code ec;
    // One case puts a folder where the film belongs, and no film could be written over that.
    // remove_all clears a file or a folder, and with the error code it does not throw.
    fs::remove_all(host, ec);
    ASSERT_TRUE(WriteFileBytes(std::string(test::FixtureLeagueFolder) + film, written)) << c.what;
    c.damage();
    const std::map<std::string, std::string> before = test::LeagueFolderFiles();
    test::Messages().log.clear();
    ClearOpenedWindowRequests();
    Session.ResumingSavedGame = "N";
    Game.ResumedGame = "N";
    League.SlotTeamNumber[1] = 7;
    ResumeSnapshot(snapshot_);
    if (c.refused) {
      ASSERT_EQ(test::Messages().log.size(), 1u) << c.what;
      EXPECT_EQ(test::Messages().log[0].text, "The game file " + film + " is corrupt!") << c.what;
      EXPECT_EQ(League.SlotTeamNumber[1], 7) << c.what;
      EXPECT_EQ(Game.ResumedGame, "N") << c.what;
      EXPECT_TRUE(OpenedWindowRequests().empty()) << c.what;
    } else {
      EXPECT_TRUE(test::Messages().log.empty()) << c.what;
      EXPECT_EQ(Game.ResumedGame, "Y") << c.what;
      // The accepted film has to be loaded with the count the snapshot records, not merely pass
      // the checks.
      EXPECT_EQ(Game.FilmRecordCount, static_cast<int>(plays)) << c.what;
    }
    EXPECT_EQ(test::LeagueFolderFiles(), before) << c.what;
    Session.ResumingSavedGame = "N";
  }
}

// A snapshot is judged before its film, which is judged by the plays the snapshot says it
// filmed: a snapshot whose own bytes are damaged (random bytes of its length, a play count no
// game films) is the file named, not its film, and nothing changes.
TEST_F(WholeResume, ADamagedSnapshotIsTheFileNamedNotItsFilm) {
  const std::string path = std::string(test::FixtureLeagueFolder) + snapshot_;
  const std::string film = snapshot_.substr(0, snapshot_.size() - 3) + "HA2";
  const std::string written = ReadFileBytes(path).value();
  const int plays = BoxFileFilmPlays(path);
  ASSERT_GT(plays, 10);
  // Where the snapshot keeps its film's play count (16 bits, in its game information block).
  const std::size_t countAt = 14 * static_cast<std::size_t>(GameInfoBlock::RecordLength) + 4950;
  // The count is stored low byte first. The casts to uint8_t matter where char is signed: a byte
  // of 0x80 or more would otherwise become negative and spoil the sum.
  ASSERT_EQ(static_cast<uint8_t>(written[countAt]) | static_cast<uint8_t>(written[countAt + 1]) << 8, plays);
  // Writes the low 16 bits of the count: 601 is 0x0259 and becomes 59 02, while -1 becomes FF FF,
  // which is below zero again when read as a signed 16-bit number.
  const auto withCount = [&](int count) {
    std::string bytes = written;
    bytes[countAt] = static_cast<char>(count & 0xFF);
    bytes[countAt + 1] = static_cast<char>((count >> 8) & 0xFF);
    return bytes;
  };
  std::string random(written.size(), '\0');
  uint32_t state = 20261219;
  for (char& c : random) {
    state = state * 1664525u + 1013904223u;
    c = static_cast<char>(state >> 24);
  }
  // Random bytes that keep what the snapshot says of its teams and its film: the rest of its
  // content (the situation, the calls, the weather) is what no game wrote.
  std::string randomContent = random;
  // Keeping both bytes of each team number and of the play count lets this snapshot get past the
  // checks on teams and count, so the refusal has to come from the rest of its content.
  for (const std::size_t at : {std::size_t{105}, std::size_t{106}, std::size_t{205}, std::size_t{206}, countAt, countAt + 1})
    randomContent[at] = written[at];
  struct Case {
    const char* what;
    std::string bytes;
    std::string named;  // the file the message names ("" when the game resumes)
  };
  // The named file shows where the fault is placed. A count no game can reach, below zero or above
  // MaxFilmRecords, is the snapshot's own damage. A possible count that does not match the film,
  // such as one play more, is put down to the film.
  const Case cases[] = {
      {"random bytes of its length", random, snapshot_},
      {"random bytes of its length with its teams and play count", randomContent, snapshot_},
      {"a play count below zero", withCount(-1), snapshot_},
      {"one play past the most a game films", withCount(MaxFilmRecords + 1), snapshot_},
      {"the most a game films, more than its film holds", withCount(MaxFilmRecords), film},
      {"one play more than its film holds", withCount(plays + 1), film},
      {"as written", written, ""},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(WriteFileBytes(path, c.bytes)) << c.what;
    const std::map<std::string, std::string> before = test::LeagueFolderFiles();
    test::Messages().log.clear();
    ClearOpenedWindowRequests();
    Session.ResumingSavedGame = "N";
    Game.ResumedGame = "N";
    League.SlotTeamNumber[1] = 7;
    ResumeSnapshot(snapshot_);
    if (!c.named.empty()) {
      ASSERT_EQ(test::Messages().log.size(), 1u) << c.what;
      // rfind with position 0 tests for a prefix, since the message may go on after this sentence,
      // as it does when the teams are what is wrong.
      EXPECT_EQ(test::Messages().log[0].text.rfind("The game file " + c.named + " is corrupt!", 0), 0u)
          << c.what << ": " << test::Messages().log[0].text;
      EXPECT_EQ(League.SlotTeamNumber[1], 7) << c.what;
      EXPECT_EQ(Game.ResumedGame, "N") << c.what;
      EXPECT_TRUE(OpenedWindowRequests().empty()) << c.what;
    } else {
      for (const auto& shown : test::Messages().log) EXPECT_EQ(shown.text.find("corrupt"), std::string::npos) << c.what;
      EXPECT_EQ(Game.ResumedGame, "Y") << c.what;
    }
    EXPECT_EQ(test::LeagueFolderFiles(), before) << c.what << ": a resume writes no league file";
    Session.ResumingSavedGame = "N";
  }
}

// A snapshot's teams are numbers in its box records: a snapshot copied from another league, or
// damaged, may name a team this league does not have, or one team on both sides. Loading such a
// team would write its plans into the league; the resume is refused instead and says why.
TEST_F(WholeResume, ASnapshotWhoseTeamsAreNotTwoTeamsOfTheLeagueIsRefusedAndNothingIsWritten) {
  const std::string path = std::string(test::FixtureLeagueFolder) + snapshot_;
  const std::string written = ReadFileBytes(path).value();
  // The team number of side 1 and side 2 in the box's team records (second and third hundred bytes).
  constexpr std::size_t VisitorAt = 105, HomeAt = 205;
  // Confirms the two offsets against a real snapshot before the cases write to them; if the layout
  // moved, the test would stop here and not damage some other field.
  ASSERT_EQ(written[VisitorAt], 1);
  ASSERT_EQ(written[HomeAt], 2);
  struct Case {
    const char* what;
    int visitor, home;
    bool refused;
  };
  // The rule these cases pin down is two different numbers, both belonging to the league. The
  // order does not matter: with 2 and 1 swapped the game resumes, and slot 1 then holds team 2.
  const Case cases[] = {
      {"the first number past the league's two teams", 3, 2, true},
      {"the highest team number, not in this league", MaxTeamNumber, 2, true},
      {"a home team not in this league", 1, 3, true},
      {"the home team on both sides", 2, 2, true},
      {"the visitors on both sides", 1, 1, true},
      {"the league's two teams, swapped", 2, 1, false},
      {"the league's two teams as written", 1, 2, false},
  };
  for (const Case& c : cases) {
    std::string bytes = written;
    bytes[VisitorAt] = static_cast<char>(c.visitor);
    // The number takes two bytes, so the high one is cleared too; otherwise the value read could
    // differ from the one in the table.
    bytes[VisitorAt + 1] = 0;
    bytes[HomeAt] = static_cast<char>(c.home);
    bytes[HomeAt + 1] = 0;
    ASSERT_TRUE(WriteFileBytes(path, bytes)) << c.what;
    const std::map<std::string, std::string> before = test::LeagueFolderFiles();
    test::Messages().log.clear();
    ClearOpenedWindowRequests();
    Session.ResumingSavedGame = "N";
    Game.ResumedGame = "N";
    ResumeSnapshot(snapshot_);
    if (c.refused) {
      ASSERT_EQ(test::Messages().log.size(), 1u) << c.what;
      EXPECT_EQ(test::Messages().log[0].text, "The game file " + snapshot_ +
                                                  " is corrupt! Its teams are not two teams of this league. The "
                                                  "league was left as it was.")
          << c.what;
      EXPECT_EQ(Game.ResumedGame, "N") << c.what;
      EXPECT_EQ(Session.ResumingSavedGame, "N") << c.what;
      EXPECT_TRUE(OpenedWindowRequests().empty()) << c.what;
    } else {
      for (const auto& shown : test::Messages().log) EXPECT_EQ(shown.text.find("corrupt"), std::string::npos) << c.what;
      EXPECT_EQ(Game.ResumedGame, "Y") << c.what;
      EXPECT_EQ(League.SlotTeamNumber[1], c.visitor) << c.what;
      EXPECT_EQ(League.SlotTeamNumber[2], c.home) << c.what;
    }
    EXPECT_EQ(test::LeagueFolderFiles(), before) << c.what;
    Session.ResumingSavedGame = "N";
  }
}

TEST_F(WholeResume, AFinishedGameIsRefusedButQuarterTwoAndOvertimeAtZeroResume) {
  ResumeSnapshot(finished_);
  ASSERT_FALSE(test::Messages().log.empty());
  EXPECT_EQ(test::Messages().log.back().text, "This Game Has Been Completed!");
  EXPECT_EQ(test::Messages().log.back().title, "Invalid Selection!");
  // ResumeSnapshot sets this to Y just before the call, so the N shows that refusing a completed
  // game also ends the session.
  EXPECT_EQ(Session.GameSessionActive, "N");
  EXPECT_EQ(Game.ResumedGame, "N");

  for (const std::string& name : {halftime_, overtime_}) {
    // The refusal's message is still in the log from above and has to go, or the check for an
    // empty log would fail on the first name.
    test::Messages().log.clear();
    ClearOpenedWindowRequests();
    ResumeSnapshot(name);
    EXPECT_TRUE(test::Messages().log.empty()) << name;
    EXPECT_EQ(Session.GameSessionActive, "Y") << name;
    ASSERT_FALSE(OpenedWindowRequests().empty());
    EXPECT_EQ(OpenedWindowRequests().back(), "GAMEFORM");
  }
}

}  // namespace
}  // namespace gv
