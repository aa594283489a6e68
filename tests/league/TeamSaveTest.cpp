#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "league/CoachFiles.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "league/TeamFiles.h"
#include "league/TeamLoad.h"
#include "platform/HostPaths.h"
#include "platform/Journal.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Texts.h"
#include "RecordBytes.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

using K = PlayerRecordKind;

void Select(int t, int s) {
  League.CurrentTeamNumber = t;
  League.CurrentTeamSlot = s;
  League.SlotTeamNumber[s] = static_cast<int16_t>(t);
}

std::vector<uint8_t> RosterRecord(int t, int p, K kind) {
  return test::FileRecord(RosterFileName(t), PlayerRecordLength, RosterRecordNumber(RosterFormat2004, p, kind));
}
PlayerIdentity IdentityOnDisk(int t, int p) {
  PlayerIdentity id;
  DecodeRecord(RosterRecord(t, p, K::Identity).data(), id);
  return id;
}

void StartSession(const char* gameType) {
  Session.GameSessionActive = "Y";
  Session.GameType = gameType;
}

class TeamSave : public test::LeagueFixture {};

// ---- The round trip -------------------------------------------------------------------------

TEST_F(TeamSave, LoadSaveAndLoadAgainOfTheFixtureLeagueKeepsEveryFileByteForByte) {
  const auto written = test::LeagueFolderFiles();
  ASSERT_GE(written.size(), 15u);
  for (int round = 1; round <= 2; ++round) {
    for (int t = 1; t <= test::FixtureLeagueTeams; ++t) {
      test::LoadTeamInto(t, 1);
      test::SaveTeamFrom(t, 1);
    }
    const auto now = test::LeagueFolderFiles();
    ASSERT_EQ(now.size(), written.size()) << "round " << round;
    for (const auto& [name, bytes] : written) {
      auto it = now.find(name);
      ASSERT_NE(it, now.end()) << name;
      EXPECT_TRUE(it->second == bytes) << name << " changed in round " << round;
    }
  }
  EXPECT_TRUE(test::Messages().log.empty());
}

// ---- Layout ---------------------------------------------------------------------------------

TEST_F(TeamSave, AnOldThreeRecordRosterIsSavedAs800RecordsWithFormatWord2004) {
  // Team 2's roster in the old layout: three records a player.
  const std::string path = LeagueFilePath(RosterFileName(2));
  ASSERT_TRUE(WriteFileBytes(path, ""));
  {
    RecordFile roster(path, PlayerRecordLength);
    for (int p = 1; p <= 100; ++p) {
      PlayerIdentity id;
      id.TeamNumber = p <= 40 ? 2 : 0;
      id.FullName = p <= 40 ? "Veteran,No" + std::to_string(p) : "";
      id.ShortName = p <= 40 ? "Veteran" : "";
      id.DefensePosition = p <= 40 ? "LB" : "";
      PlayerSeasonStats real;
      real.Tackles = static_cast<uint8_t>(p);
      roster.Write(3 * p - 2, EncodeRecord(id));
      roster.Write(3 * p - 1, EncodeRecord(real));
      roster.Write(3 * p, std::vector<uint8_t>(PlayerRecordLength, 0));
    }
  }
  TeamRecord team;
  {
    RecordFile teams(LeagueFilePath(TeamsFileName), TeamRecord::RecordLength);
    teams.ReadRecord(2, team);
    team.FormatWord = 1999;
    teams.WriteRecord(2, team);
  }
  ASSERT_EQ(FileLength(path), 30000);

  test::LoadTeamInto(2, 1);
  test::SaveTeamFrom(2, 1);
  EXPECT_EQ(FileLength(path), 80000);
  EXPECT_EQ(test::Get16(test::FileRecord(TeamsFileName, TeamRecord::RecordLength, 2), 416), 2004);
  for (int p : {1, 40, 75, 76}) {
    EXPECT_EQ(Trim(IdentityOnDisk(2, p).FullName), p <= 40 ? "Veteran,No" + std::to_string(p) : "") << p;
    PlayerSeasonStats real;
    DecodeRecord(RosterRecord(2, p, K::RealStats).data(), real);
    EXPECT_EQ(real.Tackles, p) << p;
  }

  // The next load reads the seven-record numbering.
  test::LoadTeamInto(3, 1);
  test::LoadTeamInto(2, 1);
  EXPECT_EQ(League.SlotTeam[1].FormatWord, 2004);
  EXPECT_EQ(Trim(League.SlotPlayerIds[1][40].FullName), "Veteran,No40");
  EXPECT_EQ(League.SlotPlayerStats[1][1][40].Tackles, 40);
  EXPECT_EQ(League.SlotPlayerIds[1][41].TeamNumber, 0);
}

TEST_F(TeamSave, TheRosterIsWrittenInPlaceOnlyWhereItsRecordsChange) {
  const std::string path = LeagueFilePath(RosterFileName(1));
  // A longer file, with bytes after its 800 records, was written with other records: it is
  // neither loaded nor overwritten.
  const std::string bytes = *ReadFileBytes(path);
  ASSERT_TRUE(WriteFileBytes(path, bytes + std::string(250, 'x')));
  test::LoadTeamInto(1, 2);
  test::SaveTeamFrom(1, 2);
  EXPECT_EQ(*ReadFileBytes(path), bytes + std::string(250, 'x'));
  // The file of its own length keeps its bytes, with no file beside it.
  ASSERT_TRUE(WriteFileBytes(path, bytes));
  const auto file = std::filesystem::status(*MapPath(path));
  const auto inode = [&] {
    struct stat st {};
    ::stat(MapPath(path)->c_str(), &st);
    return st.st_ino;
  };
  const auto before = inode();
  test::LoadTeamInto(1, 2);
  test::SaveTeamFrom(1, 2);
  EXPECT_EQ(FileLength(path), 80000);
  EXPECT_FALSE(FileExists(path + ".gvtmp"));
  EXPECT_EQ(*ReadFileBytes(path), bytes);
  // One player's change is one record written over the same file.
  League.SlotPlayerIds[2][7].Age = 41;
  test::SaveTeamFrom(1, 2);
  EXPECT_EQ(inode(), before);
  EXPECT_EQ(std::filesystem::status(*MapPath(path)).permissions(), file.permissions());
  const std::string now = *ReadFileBytes(path);
  ASSERT_EQ(now.size(), bytes.size());
  const auto identity = static_cast<std::size_t>((RosterRecordNumber(RosterFormat2004, 7, K::Identity) - 1) * PlayerRecordLength);
  EXPECT_EQ(now.substr(0, identity), bytes.substr(0, identity));
  EXPECT_NE(now.substr(identity, PlayerRecordLength), bytes.substr(identity, PlayerRecordLength));
  EXPECT_EQ(now.substr(identity + PlayerRecordLength), bytes.substr(identity + PlayerRecordLength));
  EXPECT_EQ(IdentityOnDisk(1, 7).Age, 41);
}

// A team's save names its files to the journal at its start: the journal reaches the disk once
// for all of them and once more for the roster records that change, not once per file, and the
// files end as before.
TEST_F(TeamSave, TheJournalReachesTheDiskOnceForTheTeamsFilesAndOnceForItsRoster) {
  test::LoadTeamInto(1, 2);
  League.SlotTeam[2].Wins = static_cast<decltype(League.SlotTeam[2].Wins)>(League.SlotTeam[2].Wins + 1);
  League.SlotPlayerIds[2][7].Age = 39;
  const int64_t before = JournalTallySoFar().flushes;
  test::SaveTeamFrom(1, 2);
  EXPECT_EQ(JournalTallySoFar().flushes - before, 2);
  EXPECT_FALSE(FileExists(Folders.LeagueFolder + JournalFileName));
  EXPECT_EQ(IdentityOnDisk(1, 7).Age, 39);
  test::LoadTeamInto(1, 3);
  EXPECT_EQ(League.SlotTeam[3].Wins, League.SlotTeam[2].Wins);
  EXPECT_TRUE(test::Messages().log.empty());
}

// The tables of a record (or a run of records) a team keep only the saved team's records in the
// journal, however small the table: the rest of the file is not the save's to change.
TEST_F(TeamSave, TheJournalKeepsOnlyTheSavedTeamsRecordsOfTheTablesKeptPerTeam) {
  test::LoadTeamInto(2, 1);
  League.SlotTeam[1].Wins = static_cast<decltype(League.SlotTeam[1].Wins)>(League.SlotTeam[1].Wins + 1);
  const JournalTally before = JournalTallySoFar();
  test::SaveTeamFrom(2, 1);
  const JournalTally after = JournalTallySoFar();
  auto journaled = [&](const std::string& file) { return test::JournaledBetween(before, after, file); };
  const struct {
    std::string file;
    int64_t bytes;  // the team's records
  } cases[] = {
      {TeamsFileName, TeamRecord::RecordLength},
      {TeamMiscFileName, TeamMisc::RecordLength},
      {OffenseScoutingFileName, ScoutingRecord::RecordLength},
      {DefenseScoutingFileName, ScoutingRecord::RecordLength},
      {"FbCoaches", CoachRecord::RecordLength},
      {"FbGameplan", TeamGamePlan::RecordLength},
      {GameDataFileName, int64_t{RosterSize} * TeamGameData::RecordLength},
      {NicknamesFileName, int64_t{RosterSize} * NicknameRecord::RecordLength},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    ASSERT_GT(FileLength(Folders.LeagueFolder + c.file), c.bytes) << "the table holds other teams' records";
    EXPECT_EQ(journaled(c.file), c.bytes);
  }
  // The files are as a save journaled whole would leave them.
  test::LoadTeamInto(2, 3);
  EXPECT_EQ(League.SlotTeam[3].Wins, League.SlotTeam[1].Wins);
  EXPECT_TRUE(test::Messages().log.empty());
}

TEST_F(TeamSave, TheTeamAndMiscellanyGetTheCurrentFormatWordsAndTheSeasonCopy) {
  test::LoadTeamInto(3, 2);
  League.SlotTeam[2].SeasonYear = 1987;
  League.TeamMiscRecords[3].MiscFormatWord = 1;
  test::SaveTeamFrom(3, 2);
  const auto misc = test::FileRecord(TeamMiscFileName, TeamMisc::RecordLength, 3);
  EXPECT_EQ(test::Get16(misc, 670), 2000);
  EXPECT_EQ(test::Get16(misc, 548), 1987);
  const auto team = test::FileRecord(TeamsFileName, TeamRecord::RecordLength, 3);
  EXPECT_EQ(test::Get16(team, 56), 1987);
  EXPECT_EQ(test::Get16(team, 416), 2004);
}

TEST_F(TeamSave, OldColourCodesAreRepairedOnTheWay) {
  struct Case {
    int text, back;
    int savedText, savedBack;
  };
  const Case cases[] = {{0, 0, 0, 15}, {3, 20, 3, 15}, {16, 4, 0, 4}, {5, 5, 0, 15}, {15, 15, 0, 15}, {7, 2, 7, 2}};
  for (const Case& c : cases) {
    test::LoadTeamInto(1, 1);
    League.SlotTeam[1].OldTextColorCode = static_cast<uint8_t>(c.text);
    League.SlotTeam[1].OldBackColorCode = static_cast<uint8_t>(c.back);
    test::SaveTeamFrom(1, 1);
    const auto team = test::FileRecord(TeamsFileName, TeamRecord::RecordLength, 1);
    EXPECT_EQ(team[58], c.savedText) << c.text << "/" << c.back;
    EXPECT_EQ(team[59], c.savedBack) << c.text << "/" << c.back;
  }
}

TEST_F(TeamSave, TheGamePlanIsWrittenWithTheTeamNumberAtOffset1970) {
  test::LoadTeamInto(4, 1);
  League.GamePlans[4].TeamNumber = 99;
  test::SaveTeamFrom(4, 1);
  EXPECT_EQ(League.GamePlans[4].TeamNumber, 4);
  EXPECT_EQ(test::FileRecord("FbGameplan", TeamGamePlan::RecordLength, 4)[1970], 4);
  // The coach record and the scouting logs go to record t as well.
  League.CoachRecords[4].AlternateNickname = "Night Riders";
  League.TeamOffenseScouting[4].Entries[3].Down = 2;
  League.TeamDefenseScouting[4].Entries[3000].Formation = 9;
  test::SaveTeamFrom(4, 1);
  EXPECT_EQ(test::GetText(test::FileRecord("FbCoaches", CoachRecord::RecordLength, 4), 1392, 12), "Night Riders");
  EXPECT_EQ(test::FileRecord(OffenseScoutingFileName, ScoutingRecord::RecordLength, 4)[20], 2);
  EXPECT_EQ(test::FileRecord(DefenseScoutingFileName, ScoutingRecord::RecordLength, 4)[29993], 9);
}

// The plan is written through a buffer kept from one plan to the next: its record must be what
// the plain writer puts over zeros, whatever the plan before it wrote. Plans of
// two teams in turn, with texts cut, padded and emptied, numbers at their limits, and bytes
// no field names.
TEST_F(TeamSave, TheGamePlanRecordIsWhatThePlainWriterPuts) {
  struct Case {
    int team;
    const char* font;
    int16_t run;
    uint8_t usedByte;
  };
  const Case cases[] = {{4, "A font name longer than twenty", INT16_MIN, 0xFF},
                        {2, "", INT16_MAX, 0},
                        {4, "Serif  ", -1, ' '},
                        {4, "Serif", 0, 7}};
  for (const Case& c : cases) {
    test::LoadTeamInto(c.team, 1);
    TeamGamePlan& plan = League.GamePlans[c.team];
    plan.TeamFontName = c.font;
    plan.VerticalFieldImageFiles[1] = c.font;
    plan.NextGameOffenseRun = c.run;
    plan.RegularSeasonRushAttempts[1] = c.run;
    plan.AltBackColor = c.run * 65536;
    plan.CoachFlagMarker = c.font;
    plan.Used[6372] = c.usedByte;
    plan.Used[2] = c.usedByte;
    test::SaveTeamFrom(c.team, 1);
    const auto saved = test::FileRecord("FbGameplan", TeamGamePlan::RecordLength, c.team);
    EXPECT_EQ(saved, EncodeRecord(League.GamePlans[c.team])) << c.font;
    EXPECT_EQ(saved[2], c.usedByte);
    EXPECT_EQ(saved[6372], c.usedByte);
    EXPECT_TRUE(std::all_of(saved.begin() + TeamGamePlan::UsedLength, saved.end(), [](uint8_t b) { return b == 0; }));
  }
}

// ---- Players ---------------------------------------------------------------------------------

TEST_F(TeamSave, AnActiveValueOtherThan99IsWrittenAs0) {
  struct Case {
    int active, saved;
  };
  const Case cases[] = {{1, 0}, {0, 0}, {99, 99}, {98, 0}, {255, 0}};
  test::LoadTeamInto(2, 1);
  for (int i = 0; i < 5; ++i) League.SlotPlayerIds[1][i + 1].Active = static_cast<uint8_t>(cases[i].active);
  test::SaveTeamFrom(2, 1);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(IdentityOnDisk(2, i + 1).Active, cases[i].saved) << cases[i].active;
    EXPECT_EQ(League.SlotPlayerIds[1][i + 1].Active, cases[i].saved);
  }
}

TEST_F(TeamSave, AfterALeagueGameInASessionInjuriesCountDownOneGame) {
  struct Case {
    const char* session;
    const char* type;
    int injury;
    int active;
    int savedInjury;
    int savedActive;
    int gamesOut;  // set 3
  };
  const Case cases[] = {
      {"Y", "L", 3, 99, 2, 99, 2}, {"Y", "L", 1, 99, 0, 0, 0}, {"Y", "L", 0, 0, 0, 0, 0},
      {"Y", "E", 3, 99, 3, 99, 0}, {"Y", "P", 1, 99, 1, 99, 0}, {"N", "L", 3, 99, 3, 99, 0},
  };
  for (const Case& c : cases) {
    Session.GameSessionActive = "N";
    test::LoadTeamInto(1, 2);
    const int p = 7;
    League.SlotPlayerIds[2][p].CurrentInjury = static_cast<uint8_t>(c.injury);
    League.SlotPlayerIds[2][p].Active = static_cast<uint8_t>(c.active);
    League.SlotPlayerTraits[2][p].InjuryKindLetter = "q";  // a letter already given: no draw
    League.SlotPlayerStats[3][2][p].GamesOut = 0;
    Session.GameSessionActive = c.session;
    Session.GameType = c.type;
    test::SaveTeamFrom(1, 2);
    const PlayerIdentity id = IdentityOnDisk(1, p);
    EXPECT_EQ(id.CurrentInjury, c.savedInjury) << c.session << c.type << c.injury;
    EXPECT_EQ(id.Active, c.savedActive) << c.session << c.type << c.injury;
    EXPECT_EQ(League.SlotPlayerIds[2][p].CurrentInjury, c.savedInjury);
    EXPECT_EQ(League.SlotPlayerStats[3][2][p].GamesOut, c.gamesOut) << c.session << c.type << c.injury;
  }
}

TEST_F(TeamSave, AHealthyPlayerLosesHisInjuryLetters) {
  test::LoadTeamInto(1, 2);
  const int p = 9;
  League.SlotPlayerTraits[2][p].InjuryKindLetter = "d";
  League.SlotPlayerStats[3][2][p].InjuryLetter = "d";
  League.SlotPlayerStats[3][2][p].GamesOut = 4;
  test::SaveTeamFrom(1, 2);
  EXPECT_TRUE(Trim(League.SlotPlayerTraits[2][p].InjuryKindLetter).empty());
  EXPECT_TRUE(Trim(League.SlotPlayerStats[3][2][p].InjuryLetter).empty());
  EXPECT_EQ(League.SlotPlayerStats[3][2][p].GamesOut, 0);
  PlayerTraits onDisk;
  DecodeRecord(RosterRecord(1, p, K::Traits).data(), onDisk);
  EXPECT_TRUE(Trim(onDisk.InjuryKindLetter).empty());
}

TEST_F(TeamSave, AOneGameInjuryInASessionDrawsItsStatusLetter) {
  struct Case {
    int roll;
    int lastGameRule;
    const char* letter;
  };
  const Case cases[] = {{1, 1, "p"}, {2, 1, "q"}, {3, 1, "d"}, {4, 1, "o"}, {1, 0, "o"}, {3, 0, "o"}};
  for (const Case& c : cases) {
    Session.GameSessionActive = "N";
    test::LoadTeamInto(3, 1);
    // Two injured players: one without a letter draws, one with a letter keeps it.
    League.SlotPlayerIds[1][4].CurrentInjury = 1;
    League.SlotPlayerTraits[1][4].InjuryKindLetter = " ";
    League.SlotPlayerIds[1][8].CurrentInjury = 1;
    League.SlotPlayerTraits[1][8].InjuryKindLetter = "q";
    LeagueRules.LastGameOfInjury = static_cast<uint8_t>(c.lastGameRule);
    StartSession("E");
    {
      test::ScriptedDiceScope dice;
      dice->ExpectRoll(4, c.roll);
      test::SaveTeamFrom(3, 1);
    }
    EXPECT_EQ(League.SlotPlayerTraits[1][4].InjuryKindLetter, c.letter) << c.roll << "/" << c.lastGameRule;
    EXPECT_EQ(League.SlotPlayerStats[3][1][4].InjuryLetter, c.letter);
    EXPECT_EQ(League.SlotPlayerStats[3][1][4].GamesOut, 1);
    EXPECT_EQ(static_cast<char>(RosterRecord(3, 4, K::Traits)[13]), c.letter[0]);
    EXPECT_EQ(League.SlotPlayerTraits[1][8].InjuryKindLetter, "q");
  }
}

TEST_F(TeamSave, ALeagueGameCountsDownBeforeTheLetterIsDrawn) {
  // 2 games out become 1 after a league game, and the player then draws his letter.
  test::LoadTeamInto(2, 1);
  League.SlotPlayerIds[1][3].CurrentInjury = 2;
  League.SlotPlayerIds[1][3].Active = 99;
  League.SlotPlayerTraits[1][3].InjuryKindLetter = " ";
  LeagueRules.LastGameOfInjury = 1;
  StartSession("L");
  {
    test::ScriptedDiceScope dice;
    dice->ExpectRoll(4, 2);
    test::SaveTeamFrom(2, 1);
  }
  EXPECT_EQ(IdentityOnDisk(2, 3).CurrentInjury, 1);
  EXPECT_EQ(League.SlotPlayerTraits[1][3].InjuryKindLetter, "q");
  EXPECT_EQ(League.SlotPlayerStats[3][1][3].GamesOut, 1);
}

TEST_F(TeamSave, ASnapshotMarksAOneGameInjuryOut) {
  test::LoadTeamInto(1, 1);
  League.SlotPlayerIds[1][2].CurrentInjury = 1;
  League.SlotPlayerTraits[1][2].InjuryKindLetter = "p";
  Session.SavingGameSnapshot = "Y";
  test::SaveTeamFrom(1, 1);
  EXPECT_EQ(League.SlotPlayerTraits[1][2].InjuryKindLetter, "o");
  EXPECT_EQ(RosterRecord(1, 2, K::Traits)[13], 'o');
}

// A snapshot is taken only while a game is shown; with the game's and the display's dice
// scripted apart, it draws from neither and counts no injury down, where the save at the end
// of the league game counts down and draws the letter of the player left one game out.
TEST_F(TeamSave, ASnapshotDrawsNothingAndCountsNoInjuryDown) {
  for (const bool snapshot : {true, false}) {
    test::RestoreFixtureLeague();
    test::LoadTeamInto(2, 1);
    League.SlotPlayerIds[1][3].CurrentInjury = 1;  // out one more game
    League.SlotPlayerTraits[1][3].InjuryKindLetter = " ";
    League.SlotPlayerIds[1][6].CurrentInjury = 2;
    League.SlotPlayerTraits[1][6].InjuryKindLetter = " ";
    LeagueRules.LastGameOfInjury = 1;
    StartSession("L");
    Session.SavingGameSnapshot = snapshot ? "Y" : "N";
    {
      test::ScriptedDiceScope gameDice;
      test::ScriptedPresentationDiceScope displayDice;
      if (!snapshot) gameDice->ExpectRoll(4, 3);  // player 6, down to one game
      test::SaveTeamFrom(2, 1);
    }
    Session.SavingGameSnapshot = "N";
    if (snapshot) {
      EXPECT_EQ(League.SlotPlayerIds[1][3].CurrentInjury, 1);
      EXPECT_EQ(League.SlotPlayerIds[1][6].CurrentInjury, 2);
      EXPECT_EQ(IdentityOnDisk(2, 3).CurrentInjury, 1);
      EXPECT_EQ(IdentityOnDisk(2, 6).CurrentInjury, 2);
      EXPECT_EQ(League.SlotPlayerTraits[1][3].InjuryKindLetter, "o");
    } else {
      EXPECT_EQ(IdentityOnDisk(2, 3).CurrentInjury, 0);
      EXPECT_EQ(IdentityOnDisk(2, 6).CurrentInjury, 1);
      EXPECT_EQ(League.SlotPlayerTraits[1][6].InjuryKindLetter, "d");
    }
  }
}

// A league game saved as a snapshot mid-game keeps a three-game injury at three; the save at
// the end of the same game counts it down to two.
TEST_F(TeamSave, OnlyTheEndOfGameSaveCountsAnInjuryDown) {
  struct Case { const char* flag; int left; };
  for (const Case& c : {Case{"Y", 3}, Case{"N", 2}}) {
    test::RestoreFixtureLeague();
    test::LoadTeamInto(2, 1);
    League.SlotPlayerIds[1][4].CurrentInjury = 3;
    StartSession("L");
    Session.SavingGameSnapshot = c.flag;
    test::SaveTeamFrom(2, 1);
    Session.SavingGameSnapshot = "N";
    EXPECT_EQ(League.SlotPlayerIds[1][4].CurrentInjury, c.left) << c.flag;
    EXPECT_EQ(IdentityOnDisk(2, 4).CurrentInjury, c.left) << c.flag;
  }
}

// ---- Lineups and roles ----------------------------------------------------------------------

TEST_F(TeamSave, OutsideAGameTheSlotsLineupsAndRolesGoBackIntoThePlayers) {
  test::LoadTeamInto(2, 1);
  LeagueState& L = League;
  L.DepthCharts[1][5].Fill(0);
  L.DepthCharts[1][5][1] = 3;
  L.DepthCharts[1][5][12] = 9;
  L.DepthCharts[1][5][13] = 11;
  L.DefenseDepthCharts[1][6][15] = 4;
  L.DefenseDepthCharts[1][6][16] = 10;
  L.KickReturners[1][3] = 5;
  L.PuntReturner1[1] = 6;
  L.PuntReturner2[1] = 5;
  const int oldPunter = L.Punter[1];
  L.Punter[1] = 6;
  L.FieldGoalKicker[1] = 6;
  L.KickoffKicker[1] = 6;
  L.HolderPlayer[1] = 5;
  const int oldSnapper = L.LongSnapperPlayer[1];
  L.LongSnapperPlayer[1] = 6;
  test::SaveTeamFrom(2, 1);

  PlayerRatings r5;
  DecodeRecord(RosterRecord(2, 5, K::Ratings).data(), r5);
  EXPECT_EQ(r5.OffenseFormationPositions[1], 3);
  EXPECT_EQ(r5.OffenseFormationPositions[12], 9);
  EXPECT_EQ(r5.OffenseFormation13Position, 11);
  PlayerRatings r6;
  DecodeRecord(RosterRecord(2, 6, K::Ratings).data(), r6);
  EXPECT_EQ(r6.DefenseFormationPositions[15], 4);
  EXPECT_EQ(r6.DefenseFormation16Position, 10);
  const PlayerIdentity p5 = IdentityOnDisk(2, 5), p6 = IdentityOnDisk(2, 6);
  EXPECT_EQ(p5.KickReturnerRole, 3);
  EXPECT_EQ(p5.HolderRole, 1);
  EXPECT_EQ(p6.PuntReturnerRole, 1);
  EXPECT_EQ(p6.PunterRole, 1);
  EXPECT_EQ(p6.PlaceKickerRole, 1);
  EXPECT_EQ(p6.KickoffRole, 1);
  EXPECT_EQ(p6.LongSnapperRole, 1);
  EXPECT_EQ(RosterRecord(2, 5, K::Traits)[97], 1);  // second punt returner
  EXPECT_EQ(IdentityOnDisk(2, oldPunter).PunterRole, 0);
  // The old long snapper and holder keep their flags until another routine clears them ...
  EXPECT_EQ(IdentityOnDisk(2, oldSnapper).LongSnapperRole, 1);
  // ... so at the next load the later roster slot with the flag is the long snapper.
  test::LoadTeamInto(2, 3);
  EXPECT_EQ(League.LongSnapperPlayer[3], std::max(6, oldSnapper));
}

TEST_F(TeamSave, DuringAGameOrASnapshotOrABulkEditTheRecordsKeepTheirLineups) {
  struct Case {
    const char* session;
    const char* snapshot;
    int bulk;
  };
  const Case cases[] = {{"Y", "N", 0}, {"N", "Y", 0}, {"N", "N", 1}};
  for (const Case& c : cases) {
    Session.GameSessionActive = "N";
    Session.SavingGameSnapshot = "N";
    Session.BulkTeamEditRunning = 0;
    test::LoadTeamInto(1, 1);
    PlayerRatings before;
    DecodeRecord(RosterRecord(1, 1, K::Ratings).data(), before);
    ASSERT_NE(before.OffenseFormationPositions[2], 7);
    const int punter = League.Punter[1];
    League.Punter[1] = 0;
    League.DepthCharts[1][1][2] = 7;
    Session.GameSessionActive = c.session;
    Session.SavingGameSnapshot = c.snapshot;
    Session.BulkTeamEditRunning = c.bulk;
    Session.GameType = "E";
    test::SaveTeamFrom(1, 1);
    EXPECT_EQ(IdentityOnDisk(1, punter).PunterRole, 1) << c.session << c.snapshot << c.bulk;
    PlayerRatings r;
    DecodeRecord(RosterRecord(1, 1, K::Ratings).data(), r);
    EXPECT_EQ(r.OffenseFormationPositions[2], before.OffenseFormationPositions[2]);
  }
}

TEST_F(TeamSave, APlayerWithoutPositionsLeavesTheRosterOutsideAGame) {
  test::LoadTeamInto(1, 1);
  PlayerIdentity& id = League.SlotPlayerIds[1][12];
  id.OffensePosition = "";
  id.DefensePosition = " ";
  id.SpecialTeamsPosition = "";
  test::SaveTeamFrom(1, 1);
  EXPECT_EQ(id.TeamNumber, 0);
  EXPECT_EQ(IdentityOnDisk(1, 12).TeamNumber, 0);
}

// ---- Roster slots that are not the team's ---------------------------------------------------

TEST_F(TeamSave, DuringAGameAnEmptyRosterSlotKeepsWhatTheFileHeld) {
  test::LoadTeamInto(2, 1);
  // A former player lies in roster slot 60 on disk, but the slot is empty in memory.
  std::vector<uint8_t> former = RosterRecord(2, 1, K::Identity);
  former[2] = 0;
  std::vector<uint8_t> formerStats = test::PatternBytes(100, 60);
  {
    RecordFile roster(LeagueFilePath(RosterFileName(2)), PlayerRecordLength);
    roster.Write(RosterRecordNumber(2004, 60, K::Identity), former);
    roster.Write(RosterRecordNumber(2004, 60, K::ReplayStats), formerStats);
  }
  ASSERT_EQ(League.SlotPlayerIds[1][60].TeamNumber, 0);
  StartSession("L");
  test::SaveTeamFrom(2, 1);
  EXPECT_EQ(RosterRecord(2, 60, K::Identity), former);
  EXPECT_EQ(RosterRecord(2, 60, K::ReplayStats), formerStats);
  // Outside a game the slot is written from memory.
  Session.GameSessionActive = "N";
  test::SaveTeamFrom(2, 1);
  EXPECT_EQ(RosterRecord(2, 60, K::Identity), std::vector<uint8_t>(100, 0));
}

// A roster file that ends inside an empty slot's records: during a game the slot keeps the
// records the file holds whole, the part it holds of one, zero-filled, and zero bytes for
// a record past its end.
TEST_F(TeamSave, DuringAGameAnEmptySlotOfAShortRosterFileKeepsWhatItHoldsZeroFilled) {
  test::LoadTeamInto(2, 1);
  ASSERT_EQ(League.SlotPlayerIds[1][60].TeamNumber, 0);
  const std::string path = LeagueFilePath(RosterFileName(2));
  std::vector<int64_t> numbers;
  {
    RecordFile roster(path, PlayerRecordLength);
    for (int k = 1; k <= PlayerRecordKinds; ++k) {
      const int64_t n = RosterRecordNumber(RosterFormat2004, 60, static_cast<K>(k));
      roster.Write(n, test::PatternBytes(PlayerRecordLength, static_cast<unsigned>(600 + k)));
      numbers.push_back(n);
    }
    ASSERT_TRUE(roster.Flush());
  }
  std::sort(numbers.begin(), numbers.end());
  // The file ends 37 bytes into the slot's second-last record.
  const int64_t partial = numbers[numbers.size() - 2];
  const auto cut = static_cast<std::size_t>((partial - 1) * PlayerRecordLength + 37);
  std::string bytes = *ReadFileBytes(path);
  ASSERT_GT(bytes.size(), cut);
  bytes.resize(cut);
  ASSERT_TRUE(WriteFileBytes(path, bytes));
  StartSession("L");
  test::SaveTeamFrom(2, 1);
  for (int k = 1; k <= PlayerRecordKinds; ++k) {
    const int64_t n = RosterRecordNumber(RosterFormat2004, 60, static_cast<K>(k));
    std::vector<uint8_t> expected = test::PatternBytes(PlayerRecordLength, static_cast<unsigned>(600 + k));
    if (n == partial) std::fill(expected.begin() + 37, expected.end(), 0);
    if (n > partial) std::fill(expected.begin(), expected.end(), 0);
    EXPECT_EQ(RosterRecord(2, 60, static_cast<K>(k)), expected) << "kind " << k;
  }
}

TEST_F(TeamSave, AnOldRosterSavedDuringAGameKeepsItsFormerPlayerAtTheNewNumbers) {
  const std::string path = LeagueFilePath(RosterFileName(4));
  ASSERT_TRUE(WriteFileBytes(path, ""));
  PlayerIdentity former;
  former.TeamNumber = 0;
  former.FullName = "Former,Player";
  PlayerSeasonStats replay;
  replay.Games = 5;
  {
    RecordFile roster(path, PlayerRecordLength);
    for (int p = 1; p <= 100; ++p) {
      PlayerIdentity id;
      if (p <= 40) {
        id.TeamNumber = 4;
        id.FullName = "Current,No" + std::to_string(p);
        id.ShortName = "Current";
        id.OffensePosition = "WR";
      }
      roster.Write(3 * p - 2, EncodeRecord(p == 41 ? former : id));
      roster.Write(3 * p - 1, std::vector<uint8_t>(PlayerRecordLength, 0));
      roster.Write(3 * p, p == 41 ? EncodeRecord(replay) : std::vector<uint8_t>(PlayerRecordLength, 0));
    }
  }
  {
    TeamRecord team;
    RecordFile teams(LeagueFilePath(TeamsFileName), TeamRecord::RecordLength);
    teams.ReadRecord(4, team);
    team.FormatWord = 0;
    teams.WriteRecord(4, team);
  }
  StartSession("L");
  test::LoadTeamInto(4, 2);
  test::SaveTeamFrom(4, 2);
  EXPECT_EQ(FileLength(path), 80000);
  EXPECT_EQ(Trim(IdentityOnDisk(4, 41).FullName), "Former,Player");
  EXPECT_EQ(RosterRecord(4, 41, K::ReplayStats)[0], 5);
  EXPECT_EQ(RosterRecord(4, 41, K::Usage), std::vector<uint8_t>(PlayerRecordLength, 0));
  EXPECT_EQ(Trim(IdentityOnDisk(4, 40).FullName), "Current,No40");
  EXPECT_EQ(IdentityOnDisk(4, 42).TeamNumber, 0);
}

TEST_F(TeamSave, ARosterSlotOfAnotherTeamsPlayerKeepsAllItsRecordsAsRead) {
  // Roster slot 50 of team 3 holds a player of team 9: every record is kept as read,
  // whatever the slot's tables hold when the team is saved.
  std::vector<std::vector<uint8_t>> records;
  {
    RecordFile roster(LeagueFilePath(RosterFileName(3)), PlayerRecordLength);
    for (int k = 1; k <= PlayerRecordKinds; ++k) {
      std::vector<uint8_t> bytes = test::PatternBytes(100, 500 + static_cast<unsigned>(k));
      if (k == 1) {
        bytes[2] = 9;
        bytes[6] = 1;  // an Active value the save would change for a player of the team
      }
      roster.Write(RosterRecordNumber(2004, 50, static_cast<K>(k)), bytes);
      records.push_back(bytes);
    }
  }
  test::LoadTeamInto(3, 2);
  League.SlotPlayerRatings[2][50].RunDefense = 1;
  League.SlotPlayerUsage[2][50].Weight = 1;
  League.DepthCharts[2][50][1] = 5;
  test::SaveTeamFrom(3, 2);
  for (int k = 1; k <= PlayerRecordKinds; ++k) EXPECT_EQ(RosterRecord(3, 50, static_cast<K>(k)), records[k - 1]) << k;
}

// ---- Last-game data, nicknames, alternate reality ----------------------------------------------

TEST_F(TeamSave, LastGameDataIsWrittenForEveryRosterSlotEvenDuringAGame) {
  test::LoadTeamInto(2, 1);
  League.LeaguePlayerGameData[100][2].GameFiguresC[30] = 1234;
  League.LeaguePlayerGameData[1][2].GameFiguresCount = 9;
  StartSession("L");
  test::SaveTeamFrom(2, 1);
  EXPECT_EQ(test::Get16(test::FileRecord(GameDataFileName, 500, GameDataRecordNumber(2, 100)), 91 + 58), 1234);
  EXPECT_EQ(test::FileRecord(GameDataFileName, 500, GameDataRecordNumber(2, 1))[151], 9);
}

TEST_F(TeamSave, NicknamesAreWrittenOnlyOutsideAGameSession) {
  ASSERT_TRUE(DeleteFile(LeagueFilePath(NicknamesFileName)));
  test::LoadTeamInto(4, 1);
  League.PlayerNicknames[1][2] = "The Bus";
  StartSession("E");
  test::SaveTeamFrom(4, 1);
  EXPECT_FALSE(FileExists(LeagueFilePath(NicknamesFileName)));

  Session.GameSessionActive = "N";
  test::SaveTeamFrom(4, 1);
  const auto rec = test::FileRecord(NicknamesFileName, 25, NicknameRecordNumber(4, 2));
  EXPECT_EQ(rec[0], 22);
  EXPECT_EQ(test::GetText(rec, 1, 24), "The Bus                 ");
  // Only the team's players: roster slot 80 is empty.
  EXPECT_EQ(test::FileRecord(NicknamesFileName, 25, NicknameRecordNumber(4, 80))[0], 0);
}

TEST_F(TeamSave, AlternateRealityRecordsAreWrittenOutsideAGameOrAfterTheFirstGame) {
  struct Case {
    int rule;
    const char* session;
    int games;
    bool written;
  };
  const Case cases[] = {{0, "N", 0, false}, {1, "N", 5, true}, {1, "Y", 1, true}, {1, "Y", 2, false}, {1, "Y", 0, false}};
  for (const Case& c : cases) {
    DeleteFile(LeagueFilePath(AlternateFileName));
    Session.GameSessionActive = "N";
    test::LoadTeamInto(2, 1);
    League.SlotTeam[1].Wins = static_cast<uint8_t>(c.games);
    League.AlternateRealityRatings[1][3].RushAveragePercent = 120;
    LeagueRules.AlternateReality = static_cast<uint8_t>(c.rule);
    Session.GameSessionActive = c.session;
    Session.GameType = "E";
    test::SaveTeamFrom(2, 1);
    const auto rec = test::FileRecord(AlternateFileName, 50, AlternateRecordNumber(2, 3));
    EXPECT_EQ(rec[1] == 120, c.written) << c.rule << c.session << c.games;
  }
}

// ---- Failures -------------------------------------------------------------------------------

// Puts a folder, with a file in it, where a league file should be, so it cannot be written.
void BlockFile(const std::string& name) {
  const std::string path = LeagueFilePath(name);
  DeleteFile(path);
  ASSERT_TRUE(MakeFolder(path));
  ASSERT_TRUE(WriteFileBytes(path + "\\inside", "x"));
}
void UnblockFile(const std::string& name) {
  std::error_code ec;
  std::filesystem::remove_all(*MapPath(LeagueFilePath(name)), ec);
}

TEST_F(TeamSave, AFileThatCannotBeWrittenIsReportedAndNothingOfTheSaveStays) {
  // Whichever file fails, the files written before it are put back as they were: a team is
  // never left with some files new and others old.
  const char* files[] = {"TEAMS", "FbGameplan", "FB3.1", "FbGameData", "FBNicknames"};
  for (const char* file : files) {
    test::RestoreFixtureLeague();
    test::LoadTeamInto(1, 1);
    BlockFile(file);
    auto before = test::LeagueFolderFiles();
    League.TeamMiscRecords[1].InstantMessage = "Saved";
    test::Messages().log.clear();
    test::SaveTeamFrom(1, 1);
    ASSERT_EQ(test::Messages().log.size(), 1u) << file;
    EXPECT_NE(test::Messages().log[0].text.find(file), std::string::npos) << test::Messages().log[0].text;
    EXPECT_NE(test::Messages().log[0].text.find("could not be written"), std::string::npos);
    const auto misc = test::FileRecord(TeamMiscFileName, TeamMisc::RecordLength, 1);
    EXPECT_NE(test::GetText(misc, 151, 5), "Saved") << file;
    EXPECT_EQ(test::LeagueFolderFiles(), before) << file;
    EXPECT_FALSE(FileExists(LeagueFilePath("FB3.1.gvtmp"))) << file;
    UnblockFile(file);
  }
}

TEST_F(TeamSave, ARosterThatCannotBeReplacedKeepsItsOldContent) {
  test::LoadTeamInto(2, 1);
  const std::string before = *ReadFileBytes(LeagueFilePath(RosterFileName(2)));
  // The temporary name is taken by a folder: a roster written in place does not need it.
  ASSERT_TRUE(MakeFolder(LeagueFilePath("FB3.2.gvtmp")));
  ASSERT_TRUE(WriteFileBytes(LeagueFilePath("FB3.2.gvtmp\\inside"), "x"));
  League.SlotPlayerIds[1][1].Age = 40;
  test::SaveTeamFrom(2, 1);
  EXPECT_TRUE(test::Messages().log.empty());
  EXPECT_EQ(IdentityOnDisk(2, 1).Age, 40);
  // A roster that is a link to a file elsewhere is not written through: it is replaced whole,
  // and with its temporary name taken nothing of the save stays.
  const std::filesystem::path host = *MapPath(LeagueFilePath(RosterFileName(2)));
  const std::filesystem::path target = host.parent_path() / "elsewhere";
  {
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out << before;
  }
  std::filesystem::remove(host);
  std::filesystem::create_symlink(target, host);
  League.SlotPlayerIds[1][1].Age = 39;
  test::SaveTeamFrom(2, 1);
  ASSERT_EQ(test::Messages().log.size(), 1u);
  EXPECT_NE(test::Messages().log[0].text.find("FB3.2"), std::string::npos);
  EXPECT_EQ(*ReadFileBytes(LeagueFilePath(RosterFileName(2))), before);
  EXPECT_TRUE(std::filesystem::is_symlink(host));
}

TEST_F(TeamSave, TeamZeroWritesNothing) {
  const auto before = test::LeagueFolderFiles();
  Select(0, 1);
  (void)SaveTeam();
  EXPECT_EQ(test::LeagueFolderFiles(), before);
  EXPECT_TRUE(test::Messages().log.empty());
}

}  // namespace
}  // namespace gv
