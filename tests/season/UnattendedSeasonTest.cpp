// Seasons played unattended, as a user plays them: the league opened, the scheduled-games
// window's "Play Through" run with only the dice seeded, and then every file the run wrote
// read back by the league-integrity check and added up. Each game's figures must be its own:
// box lines equal to their players' sums, possession equal to the time played, drives no
// longer than the clock, team records equal to the rosters and the results, and record-book
// entries one game can hold.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "draft/DraftSettings.h"
#include "draft/DraftWindow.h"
#include "draft/NewDraftLeague.h"
#include "engine/FilmRecord.h"
#include "league/DraftLog.h"
#include "league/EraTable.h"
#include "platform/Services.h"
#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "engine/lineups/Lineups.h"
#include "league/PlayerRecords.h"
#include "league/ProgramSettings.h"
#include "league/ProgramState.h"
#include "league/RecordBook.h"
#include "league/Schedule.h"
#include "league/SessionFlags.h"
#include "league/TeamFiles.h"
#include "league/StandIns.h"
#include "leaguetools/LeagueIntegrity.h"
#include "mainwindow/MainCommands.h"
#include "platform/Dice.h"
#include "platform/Paths.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "platform/Texts.h"
#include "reports/BoxScoreFile.h"
#include "season/AutoplayRun.h"
#include "season/ScheduledGames.h"
#include "season/SeasonState.h"
#include "stats/FinishGame.h"
#include "stats/GameFilm.h"
#include "stats/LeaderBoards.h"
#include "stats/SeasonSignature.h"
#include "stats/TeamStatTables.h"
#include "support/AutoplayWeeks.h"
#include "support/FilmedPunts.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

constexpr int LeagueTeams = 4;

std::string Joined(const std::vector<std::string>& lines, std::size_t most = 40) {
  std::string text;
  for (std::size_t i = 0; i < lines.size() && i < most; ++i) text += lines[i] + "\n";
  if (lines.size() > most) text += "... and " + std::to_string(lines.size() - most) + " more\n";
  return text;
}

class UnattendedSeason : public ::testing::Test {
 protected:
  void SetUp() override {
    test::WriteFixtureLeague(LeagueTeams);
    test::OpenLeagueAtTheScheduledGames();
  }

  // "Play Through" week `weeks`, instant, then the step timer until the run ends. Returns the
  // games of weeks 1 to `weeks` that were posted.
  static int PlayThrough(int weeks, uint64_t seed) {
    test::PlayThroughWeek(weeks, seed);
    return PostedGames(weeks);
  }

  static int PostedGames(int weeks) {
    int posted = 0;
    for (long k = 1; k <= Schedule.ScheduleGameCount; ++k) {
      const ScheduleGame& g = Schedule.ScheduleGames[k];
      if (g.Week >= 1 && g.Week <= weeks && g.Status == "P") ++posted;
    }
    return posted;
  }
};

// ---- A run of weeks adds up everywhere ----

TEST_F(UnattendedSeason, FourWeeksPlayedThroughAddUpInEveryBoxTeamRecordAndStanding) {
  const int games = PlayThrough(4, 20260117);
  ASSERT_EQ(games, test::GamesOfWeeks(4));
  ASSERT_GE(games, 8);

  const IntegrityReport report = CheckLeagueIntegrity();
  EXPECT_EQ(report.GamesInScores, games);
  EXPECT_EQ(report.BoxesChecked, games);
  EXPECT_EQ(report.TeamsChecked, LeagueTeams);
  EXPECT_TRUE(report.Differences.empty()) << Joined(report.Differences);

  // The figures are those of single games: punts and returns of a side stay within a game's
  // reach in every box (today's leak made them grow game after game).
  RecordFile scores(Folders.LeagueFolder + "SCORES", ScoreRecord::RecordLength);
  long long points = 0;
  for (int n = 1; n <= 2 * games; ++n) {
    ScoreRecord r;
    scores.ReadRecord(n, r);
    points += r.Points;
  }
  EXPECT_GT(points, 10LL * games) << "games with almost no points";
  EXPECT_LT(points, 100LL * games);

  // The leader boards were written by the games themselves (the window never unloaded).
  EXPECT_GT(FileLength(Folders.LeagueFolder + LeaderBoardsFileName), 0);
}

// ---- A team too short to fill its lineups ----

// A team left with six players (a short draft) plays its week: every figure of its box is the
// sum of its players' lines, however many places of its lineups stand empty.
TEST_F(UnattendedSeason, ATeamOfSixPlayersPostsLinesThatAddUp) {
  for (int t = 1; t <= LeagueTeams; ++t) {
    test::LoadTeamInto(t, 1);
    int kept = 0;
    bool quarterback = false;
    for (int p = 1; p <= RosterSize; ++p) {
      PlayerIdentity& id = League.SlotPlayerIds[1][p];
      if (id.TeamNumber != t) continue;
      const bool qb = Trim(id.OffensePosition) == "QB";
      if (kept < 6 && (!qb || !quarterback) && (qb || kept < 5 || quarterback)) {
        ++kept;
        quarterback = quarterback || qb;
        continue;
      }
      id.TeamNumber = 0;
    }
    ASSERT_EQ(kept, 6) << t;
    test::SaveTeamFrom(t, 1);
  }
  ASSERT_NO_FATAL_FAILURE(test::OpenLeagueAtTheScheduledGames());
  test::Messages().log.clear();
  const int games = PlayThrough(2, 20260117);
  ASSERT_EQ(games, test::GamesOfWeeks(2));
  // The short teams were named once, before the run.
  int told = 0;
  for (const auto& m : test::Messages().log) {
    if (m.title != TooShortTeamsTitle) continue;
    ++told;
    for (int t = 1; t <= LeagueTeams; ++t)
      EXPECT_NE(m.text.find(Trim(League.TeamCityNames[t]) + " (6 able players)"), std::string::npos) << m.text;
  }
  EXPECT_EQ(told, 1);
  const IntegrityReport report = CheckLeagueIntegrity();
  EXPECT_EQ(report.BoxesChecked, games);
  EXPECT_GE(games, 2);
  EXPECT_TRUE(report.Differences.empty()) << Joined(report.Differences, 200);
}

// A league whose teams are as short as a draft of few players leaves them (9 to 16 players:
// some too few for a lineup, the others with eleven able players or more and still places no
// player fills) played through its whole season with "Play All Games": every figure of every
// box and every team, fumbles included, is the sum of its players' lines.
TEST(ShortRosterSeason, PlayAllGamesAddsUpInEveryFigureFumblesIncluded) {
  constexpr int Teams = 8;
  test::WriteFixtureLeague(Teams);
  for (int t = 1; t <= Teams; ++t) {
    test::LoadTeamInto(t, 1);
    int kept = 0;
    for (int p = 1; p <= RosterSize; ++p) {
      PlayerIdentity& id = League.SlotPlayerIds[1][p];
      if (id.TeamNumber != t) continue;
      if (kept < 9 + t % 8) {
        ++kept;
        continue;
      }
      id.TeamNumber = 0;
    }
    test::SaveTeamFrom(t, 1);
  }
  ASSERT_NO_FATAL_FAILURE(test::OpenLeagueAtTheScheduledGames());
  SeedRandom(20261229);
  SeedPresentation(20261229 ^ 0x9E3779B97F4A7C15ULL);
  Season.WindowHidden = true;
  PlayAllAutoplayGames();
  for (int ticks = 0; Session.AutoplayNextPending == "Y" && ticks < 100000; ++ticks) AutoplayStepTimerTick();
  int posted = 0;
  for (long k = 1; k <= Schedule.ScheduleGameCount; ++k) posted += Schedule.ScheduleGames[k].Status == "P" ? 1 : 0;
  ASSERT_EQ(posted, Schedule.ScheduleGameCount);
  const IntegrityReport report = CheckLeagueIntegrity();
  EXPECT_EQ(report.BoxesChecked, posted);
  EXPECT_EQ(report.TeamsChecked, Teams);
  EXPECT_TRUE(report.Differences.empty()) << Joined(report.Differences, 200);
}

// A draft league of eight created teams that drafted six players each from the fixture
// league, as Create New Draft League with few players leaves them, played through its whole
// season with "Play All Games": every figure adds up, fumbles included.
TEST(ShortRosterSeason, ADraftLeagueOfSixPlayersATeamPlayedWithPlayAllGamesAddsUp) {
  constexpr int Teams = 8;
  constexpr int Rounds = 6;
  test::WriteFixtureLeague(Teams);
  const std::string source = Folders.LeagueFolder;
  Folders.ProgramFolder = "C:\\.gridvane";
  MakeFolder(Folders.ProgramFolder);
  NewDraftLeague = NewDraftLeagueState{};
  BeginNewDraftLeague();
  int fixture = -1;
  for (std::size_t i = 0; i < NewDraftLeague.SourceFolders.size(); ++i)
    if (NewDraftLeague.SourceFolders[i] == "Fixture League") fixture = static_cast<int>(i);
  ASSERT_GT(fixture, 0);
  NewDraftLeague.FolderName = "Few Players";
  NewDraftLeague.TeamOption = 2;
  NewDraftLeague.Divisions = 1;
  NewDraftLeague.TeamsPerDivision = Teams;
  NewDraftLeague.Year = 2026;
  NewDraftLeague.PlayerOption = 1;
  NewDraftLeague.PlayerFolderIndex = fixture;
  ASSERT_TRUE(CreateNewDraftLeague());
  for (const char* file : {"SKED", "SKED2"}) ASSERT_TRUE(CopyFile(source + file, Folders.LeagueFolder + file));
  LoadLeague();
  ASSERT_TRUE(LoadLeagueRules());
  LoadDraftLog();
  DraftFields::DraftMode() = RoundByRoundDraftMode;
  DraftFields::Rounds() = Rounds;
  for (int r = 1; r <= Rounds; ++r)
    for (int t = 1; t <= Teams; ++t) DraftFields::DraftPickOwners(t, r) = static_cast<uint8_t>(t);
  for (int t = 1; t <= Teams; ++t) DraftFields::DraftGmTypes(t) = 1;
  ASSERT_TRUE(SaveDraftLog());
  Session.DraftFormLoading = 0;
  Session.DraftFirstPassDone = 0;
  SeedRandom(12);
  DraftActivate();
  DraftChoosePause(3);
  ContinueDraft();
  DraftExit();
  ASSERT_NO_FATAL_FAILURE(test::OpenLeagueAtTheScheduledGames());
  SeedRandom(20261230);
  SeedPresentation(20261230 ^ 0x9E3779B97F4A7C15ULL);
  Season.WindowHidden = true;
  PlayAllAutoplayGames();
  for (int ticks = 0; Session.AutoplayNextPending == "Y" && ticks < 100000; ++ticks) AutoplayStepTimerTick();
  int posted = 0;
  for (long k = 1; k <= Schedule.ScheduleGameCount; ++k) posted += Schedule.ScheduleGames[k].Status == "P" ? 1 : 0;
  ASSERT_EQ(posted, Schedule.ScheduleGameCount);
  const IntegrityReport report = CheckLeagueIntegrity();
  EXPECT_EQ(report.BoxesChecked, posted);
  EXPECT_TRUE(report.Differences.empty()) << Joined(report.Differences, 200);
  // Each team's fumbles are its players' own, whoever stood in.
  for (int t = 1; t <= Teams; ++t) {
    test::LoadTeamInto(t, 1);
    long long players = 0;
    for (int p = 1; p <= RosterSize; ++p)
      if (League.SlotPlayerIds[1][p].TeamNumber == t || League.SlotPlayerIds[1][p].TeamNumber == 255)
        players += League.SlotPlayerStats[ReplayStatSet][1][p].Fumbles;
    EXPECT_EQ(League.SlotTeam[1].Fumbles, players) << "team " << t;
  }
}

// ---- A league of created teams ----

// A draft league of created teams for 1999, drafted by computer general managers from the
// fixture league's players, plays its first week: its lines add up, its coaches punt on 4th
// down only, as its plans say, and its films name the side with the ball at every snap.
TEST_F(UnattendedSeason, CreatedTeamsDraftedAndPlayedPuntOnlyOnFourthDown) {
  const std::string source = Folders.LeagueFolder;
  Folders.ProgramFolder = "C:\\.gridvane";
  MakeFolder(Folders.ProgramFolder);
  NewDraftLeague = NewDraftLeagueState{};
  BeginNewDraftLeague();
  int fixture = -1;
  for (std::size_t i = 0; i < NewDraftLeague.SourceFolders.size(); ++i)
    if (NewDraftLeague.SourceFolders[i] == "Fixture League") fixture = static_cast<int>(i);
  ASSERT_GT(fixture, 0);
  NewDraftLeague.FolderName = "Created Teams";
  NewDraftLeague.TeamOption = 2;
  NewDraftLeague.Divisions = 1;
  NewDraftLeague.TeamsPerDivision = LeagueTeams;
  NewDraftLeague.Year = 1999;
  NewDraftLeague.PlayerOption = 1;
  NewDraftLeague.PlayerFolderIndex = fixture;
  ASSERT_TRUE(CreateNewDraftLeague());
  // The fixture's schedule is one of teams 1 to 4, the numbers the created teams take.
  for (const char* file : {"SKED", "SKED2"}) ASSERT_TRUE(CopyFile(source + file, Folders.LeagueFolder + file));

  constexpr int Rounds = 40;
  LoadLeague();
  ASSERT_TRUE(LoadLeagueRules());
  LoadDraftLog();
  DraftFields::DraftMode() = RoundByRoundDraftMode;
  DraftFields::Rounds() = Rounds;
  for (int r = 1; r <= Rounds; ++r)
    for (int t = 1; t <= LeagueTeams; ++t) DraftFields::DraftPickOwners(t, r) = static_cast<uint8_t>(t);
  for (int t = 1; t <= LeagueTeams; ++t) DraftFields::DraftGmTypes(t) = 1;
  ASSERT_TRUE(SaveDraftLog());
  Session.DraftFormLoading = 0;
  Session.DraftFirstPassDone = 0;
  SeedRandom(11);
  DraftActivate();
  DraftChoosePause(3);
  ContinueDraft();
  DraftExit();
  for (int t = 1; t <= LeagueTeams; ++t) {
    test::LoadTeamInto(t, 1);
    int players = 0;
    for (int p = 1; p <= RosterSize; ++p) players += League.SlotPlayerIds[1][p].TeamNumber == t ? 1 : 0;
    ASSERT_EQ(players, Rounds) << t;
  }

  ASSERT_NO_FATAL_FAILURE(test::OpenLeagueAtTheScheduledGames());
  const int games = PlayThrough(1, 20260118);
  ASSERT_EQ(games, test::GamesOfWeeks(1));
  ASSERT_GE(games, 2);
  const IntegrityReport report = CheckLeagueIntegrity();
  EXPECT_EQ(report.BoxesChecked, games);
  EXPECT_TRUE(report.Differences.empty()) << Joined(report.Differences);

  // The free kick after a safety is no coach's punt, whatever down the safety left. A punt on
  // 4th down is filmed for the side that ran the 3rd-down play before it: the film names the
  // side with the ball at every snap.
  int fourth = 0, early = 0, otherSide = 0;
  std::string firstOther;
  for (const test::FilmedPunt& punt : test::FilmedPunts(Folders.LeagueFolder)) {
    if (punt.freeKick) continue;
    (punt.play.Down == 4 ? fourth : early) += 1;
    if (punt.play.Down == 4 && punt.lastSnap.PlayKind != 0 && punt.lastSnap.OffenseSide != punt.play.OffenseSide &&
        otherSide++ == 0)
      firstOther = punt.film + " record " + std::to_string(punt.record);
  }
  EXPECT_GT(fourth, 0) << "no punt filmed";
  EXPECT_EQ(otherSide, 0) << "4th-down punts filmed for the other side than the snap before, first " << firstOther;
  EXPECT_EQ(early, 0) << "punts on downs 1 to 3";
}

// The run saves the schedule once a game, writing only the games that changed: the files it
// leaves are byte for byte those a whole save of the same games writes, and a load reads
// every game of the run as played.
TEST_F(UnattendedSeason, AGameByGameSavedScheduleIsTheOneAWholeSaveWrites) {
  const int games = PlayThrough(3, 4242);
  ASSERT_EQ(games, test::GamesOfWeeks(3));
  ASSERT_GE(games, 6);
  const std::string sked = ReadFileBytes(Folders.LeagueFolder + "SKED").value_or("");
  const std::string sked2 = ReadFileBytes(Folders.LeagueFolder + "SKED2").value_or("");
  ASSERT_EQ(sked.size(), static_cast<std::size_t>(Schedule.ScheduleGameCount) * ScheduleGame::RecordLength);
  ASSERT_EQ(sked2.size(), static_cast<std::size_t>(Schedule.ScheduleGameCount) * ScheduleGameDetail::RecordLength);
  EXPECT_FALSE(FileExists(Folders.LeagueFolder + "gridvane-save.journal"));

  ASSERT_TRUE(SaveSchedule());
  EXPECT_TRUE(ReadFileBytes(Folders.LeagueFolder + "SKED").value_or("") == sked);
  EXPECT_TRUE(ReadFileBytes(Folders.LeagueFolder + "SKED2").value_or("") == sked2);

  const int count = Schedule.ScheduleGameCount;
  LoadSchedule();
  ASSERT_EQ(Schedule.ScheduleGameCount, count);
  int played = 0, boxes = 0;
  for (long k = 1; k <= Schedule.ScheduleGameCount; ++k) {
    const ScheduleGame& g = Schedule.ScheduleGames[k];
    if (g.Week > 3) {
      EXPECT_EQ(g.Status, "U") << "game " << k;
      continue;
    }
    EXPECT_EQ(g.Status, "P") << "game " << k;
    played += g.Status == "P";
    boxes += g.BoxNumber >= 1;
    EXPECT_FALSE(Trim(Schedule.ScheduleGameDetails[k].StarLine).empty()) << "game " << k;
  }
  EXPECT_EQ(played, games);
  EXPECT_EQ(boxes, games);
}

TEST_F(UnattendedSeason, AWholeSeasonPlayedThroughAddsUpAndItsRecordsFitOneGame) {
  int weeks = 0;
  for (long k = 1; k <= Schedule.ScheduleGameCount; ++k) weeks = std::max<int>(weeks, Schedule.ScheduleGames[k].Week);
  const int games = PlayThrough(weeks, 777);
  ASSERT_EQ(games, Schedule.ScheduleGameCount);

  const IntegrityReport report = CheckLeagueIntegrity();
  EXPECT_EQ(report.BoxesChecked, games);
  EXPECT_TRUE(report.Differences.empty()) << Joined(report.Differences);

  // Every team single-game record of the book is a figure one game can hold, and the book
  // was written (a season of games leaves some).
  RecordBooks.RecordBookFolder = Folders.LeagueFolder;
  ASSERT_TRUE(LoadRecordBook());
  int entries = 0;
  for (int c = 203; c <= 285; ++c)
    for (int rank = 1; rank <= RecordRanks; ++rank) {
      const int value = RecordBooks.RecordBook[c][rank].Value;
      if (value != 0 && SingleGameRecordLimit(c) != 0) {
        ++entries;
        EXPECT_LE(value, SingleGameRecordLimit(c)) << "category " << c << " rank " << rank;
      }
    }
  EXPECT_GT(entries, 20);
}

// A first kick returner of long returns who fields nearly all of his team's kicks passes 2500
// return yards in a whole season of the small league. The record book holds his figure there;
// his own season line keeps every yard, as his team's line does.
TEST_F(UnattendedSeason, AReturnerPastTheRecordBooksHoldKeepsHisYardsInTheSeason) {
  int weeks = 0;
  for (long k = 1; k <= Schedule.ScheduleGameCount; ++k) weeks = std::max<int>(weeks, Schedule.ScheduleGames[k].Week);
  // Each team's first kick returner is a long returner: his real season averaged 34 yards.
  for (int t = 1; t <= LeagueTeams; ++t) {
    test::LoadTeamInto(t, 1);
    const int returner = League.KickReturners[1][1];
    ASSERT_NE(returner, 0) << "team " << t;
    PlayerSeasonStats& real = League.SlotPlayerStats[RealStatSet][1][returner];
    ASSERT_GT(real.KickReturns, 0) << "team " << t;
    real.KickReturnYards = static_cast<int16_t>(real.KickReturns * 34);
    test::SaveTeamFrom(t, 1);
  }
  ASSERT_NO_FATAL_FAILURE(test::OpenLeagueAtTheScheduledGames());
  ASSERT_EQ(PlayThrough(weeks, 188), Schedule.ScheduleGameCount);

  const IntegrityReport report = CheckLeagueIntegrity();
  EXPECT_TRUE(report.Differences.empty()) << Joined(report.Differences);

  int past = 0;
  RecordFile teams(Folders.LeagueFolder + TeamsFileName, TeamRecord::RecordLength);
  for (int t = 1; t <= LeagueTeams; ++t) {
    TeamRecord team;
    teams.ReadRecord(t, team);
    RecordFile roster(Folders.LeagueFolder + RosterFileName(t), PlayerRecordLength);
    for (int p = 1; p <= RosterSize; ++p) {
      PlayerSeasonStats line;
      roster.ReadRecord(RosterRecordNumber(team.FormatWord, p, PlayerRecordKind::ReplayStats), line);
      past += line.KickReturnYards > 2500;
    }
  }
  EXPECT_GT(past, 0) << "no returner passed 2500 yards";
}

// ---- A starting quarterback scratched before the kickoff ----

// The program's dice, except that every 1-in-`sides` roll comes up while `when` holds: a rare
// event of the game made to happen at its first chance.
class OneComesUpDice final : public DiceSource {
 public:
  OneComesUpDice(uint64_t seed, int32_t sides, std::function<bool()> when)
      : base_(seed), sides_(sides), when_(std::move(when)) {}
  double Uniform() override { return base_.Uniform(); }
  int32_t Roll(int32_t n) override { return n == sides_ && when_() ? 1 : base_.Roll(n); }

 private:
  GeneratorDice base_;
  int32_t sides_;
  std::function<bool()> when_;
};

// While no play has been run: the last roll of a pre-game scratch.
std::shared_ptr<DiceSource> ScratchDice(uint64_t seed) {
  return std::make_shared<OneComesUpDice>(seed, 200, [] { return Game.PlayCount == 0; });
}

TEST_F(UnattendedSeason, AScratchedStartingQuarterbackIsReplacedBeforeTheKickoff) {
  LeagueRules.PreGameInjuries = 1;
  const long k = 1;
  ScheduleGame& e = Schedule.ScheduleGames[k];
  Game.SelectedScheduleGame = k;
  Game.ScheduledGame = "Y";
  League.SlotTeamNumber[1] = e.VisitorTeam;
  League.SlotTeamNumber[2] = e.HomeTeam;
  Session.CoachType[1] = Session.CoachType[2] = "C";
  e.Status = "N";
  SeedRandom(31);
  LoadScheduledGameTeamsAndPark();
  InitGameState();

  // Side 1's starting quarterback is the one player either side may lose before the game.
  int starter = 0;
  const int formation = std::max(1, static_cast<int>(Game.OffenseFormation));
  for (int slot = 1; slot <= LineupSlotCount; ++slot) {
    const int p = League.OffenseLineups[1][formation][slot];
    if (p >= 1 && p <= RosterSize && Trim(League.SlotPlayerIds[1][p].OffensePosition) == "QB") starter = p;
  }
  ASSERT_GT(starter, 0) << "no quarterback in the starting lineup";
  bool backup = false;
  for (int s = 1; s <= 2; ++s)
    for (int p = 1; p <= RosterSize; ++p) {
      League.SlotPlayerTraits[s][p].Durability = 10;
      if (s == 1 && p != starter && Trim(League.SlotPlayerIds[1][p].OffensePosition) == "QB" &&
          League.SlotPlayerIds[1][p].CurrentInjury == 0 && League.SlotPlayerStats[RealStatSet][1][p].PassAttempts > 20)
        backup = true;
    }
  ASSERT_TRUE(backup) << "the fixture team has no backup quarterback";
  League.SlotPlayerTraits[1][starter].Durability = 1;
  League.SlotPlayerIds[1][starter].SpecialTeamsPosition.clear();
  League.SlotPlayerStats[RealStatSet][1][starter].Games = 5;
  League.SlotPlayerStats[RealStatSet][1][starter].GamesOut = 0;
  const std::string scratched = Trim(League.PlayerLastNames[1][starter]);

  SetDiceSource(ScratchDice(31));
  QuickAutoLoadAndPlay();
  SetDiceSource(nullptr);
  ASSERT_EQ(Game.GameFinished, "Y");

  // He was scratched before the game ...
  bool noted = false;
  for (int n = 1; n <= Game.GameInjuryLineCount && n <= 50; ++n)
    if (Game.GameInjuryLines[n].find("Pre") != std::string::npos &&
        Game.GameInjuryLines[n].find(scratched) != std::string::npos)
      noted = true;
  EXPECT_TRUE(noted) << "the starting quarterback " << scratched << " was not scratched";
  // ... and a named quarterback started in his place.
  std::string quarterback;
  for (int slot = 1; slot <= LineupSlotCount; ++slot) {
    const std::string& line = Game.StartingOffenseLines[slot][1];
    // "   QB Name rating": the label right-justified in five characters, then the name.
    if (Trim(Left(line, 5)) == "QB") {
      const std::string rest = Trim(Mid(line, 7, 24));
      quarterback = rest.substr(0, rest.find(' '));
    }
  }
  EXPECT_FALSE(quarterback.empty()) << "no quarterback started";
  EXPECT_EQ(quarterback.find(scratched), std::string::npos) << quarterback;

  // The box's passing lines are the players'.
  const IntegrityReport report = CheckLeagueIntegrity();
  EXPECT_EQ(report.BoxesChecked, 1);
  EXPECT_TRUE(report.Differences.empty()) << Joined(report.Differences);
}

// ---- A rolling punt that strikes a receiving player ----

// While a punt comes down, every 1-in-30 roll: among them the roll that has a rolling punt
// strike a player of the receiving team, whose loose ball is charged to him.
std::shared_ptr<DiceSource> StruckPuntDice(uint64_t seed) {
  return std::make_shared<OneComesUpDice>(
      seed, 30, [] { return Game.PlayCategory == 3 && Game.OffensePlayCall.rfind("PUNT", 0) == 0; });
}

// The struck player is often a backup linebacker or back who stood in no lineup all game: his
// fumble is on his game line and the team's, and his season line must keep it too (it was
// dropped with the rest of a line the season keeps only for players who played).
TEST_F(UnattendedSeason, AReceiverStruckByARollingPuntKeepsHisFumbleInTheSeason) {
  const int weeks = 4;
  SeedRandom(1164);
  SeedPresentation(1164 ^ 0x9E3779B97F4A7C15ULL);
  SetDiceSource(StruckPuntDice(1164));
  Game.CurrentScheduleWeek = weeks;
  Season.WindowHidden = true;
  PlayThroughAutoplayWeek();
  for (int ticks = 0; Session.AutoplayNextPending == "Y" && ticks < 10000; ++ticks) AutoplayStepTimerTick();
  SetDiceSource(nullptr);
  ASSERT_EQ(PostedGames(weeks), test::GamesOfWeeks(weeks));

  const IntegrityReport report = CheckLeagueIntegrity();
  EXPECT_EQ(report.BoxesChecked, test::GamesOfWeeks(weeks));
  EXPECT_TRUE(report.Differences.empty()) << Joined(report.Differences);

  // The play came up: defenders who are no returners, never intercepted and never fell on a
  // loose ball, yet lost one, and their season lines say so.
  int struck = 0;
  RecordFile teams(Folders.LeagueFolder + TeamsFileName, TeamRecord::RecordLength);
  for (int t = 1; t <= LeagueTeams; ++t) {
    TeamRecord team;
    teams.ReadRecord(t, team);
    RecordFile roster(Folders.LeagueFolder + RosterFileName(t), PlayerRecordLength);
    for (int p = 1; p <= RosterSize; ++p) {
      PlayerIdentity id;
      roster.ReadRecord(RosterRecordNumber(team.FormatWord, p, PlayerRecordKind::Identity), id);
      const std::string position = Trim(id.DefensePosition);
      if (id.TeamNumber != t || (position != "LB" && position != "CB" && position != "S")) continue;
      if (id.KickReturnerRole != 0 || Trim(id.SpecialTeamsPosition) == "PR") continue;
      PlayerSeasonStats line;
      roster.ReadRecord(RosterRecordNumber(team.FormatWord, p, PlayerRecordKind::ReplayStats), line);
      if (line.Fumbles > 0 && line.Interceptions == 0 && line.FumblesRecovered == 0) ++struck;
    }
  }
  EXPECT_GT(struck, 0) << "no receiving player was struck by a punt";
}

// ---- A punt whose pre-snap clock reaches the two-minute warning ----

// Four-minute quarters and a four-minute overtime put the two-minute warning in the middle of
// every half and of each overtime period, so a season holds many snaps, punts among them,
// whose pre-snap seconds run down to it. Those seconds come off the clock once: the warning's
// play-log entry reads 2:00, and the time charged to the two sides is the time played (which
// nothing squares again when a score ends the game in the middle of an overtime period).
TEST_F(UnattendedSeason, ThePreSnapClockStopsAtTheTwoMinuteWarningOnceAndThePossessionAddsUp) {
  LeagueRules.QuarterMinutes = 4;
  LeagueRules.OvertimeLength = 4;
  LeagueRules.PlayOvertime = 1;
  ASSERT_TRUE(SaveLeagueRules());
  int weeks = 0;
  for (long k = 1; k <= Schedule.ScheduleGameCount; ++k) weeks = std::max<int>(weeks, Schedule.ScheduleGames[k].Week);
  const int games = PlayThrough(weeks, 4163);
  ASSERT_EQ(games, Schedule.ScheduleGameCount);

  const IntegrityReport report = CheckLeagueIntegrity();
  EXPECT_EQ(report.BoxesChecked, games);
  EXPECT_TRUE(report.Differences.empty()) << Joined(report.Differences);

  int warnings = 0;
  for (int n = 1; n <= games; ++n) {
    Game.GameFileName = BoxFileName(n, "L");
    ASSERT_TRUE(LoadBoxScoreFile()) << Game.GameFileName;
    for (int e = 1; e <= MaxPlayLogEntries; ++e) {
      const BoxTextLine& entry = Game.PlayLog[e];
      if (Trim(entry.Summary).find("Two Minute Warning") == std::string::npos) continue;
      ++warnings;
      EXPECT_EQ(Trim(entry.Clock), "2:00") << Game.GameFileName << " entry " << e << ": " << entry.Summary
                                           << " after " << Game.PlayLog[e - 1].OffenseCall;
    }
  }
  EXPECT_GT(warnings, 10);
}

// A pass call that draws a foul before the snap (a false start, an encroachment) is a play
// that never happened: nobody was thrown to. In every box of four weeks played through, a side's
// receivers hold one target for each pass thrown but a spike (whose ball goes to nobody), and
// the targets the box keeps by depth and the interceptions agree with them.
TEST_F(UnattendedSeason, FourWeeksPlayedThroughCreditTargetsOnlyForPassesThrownToSomebody) {
  const int games = PlayThrough(4, 20261219);
  ASSERT_EQ(games, test::GamesOfWeeks(4));
  RecordFile teams(Folders.LeagueFolder + TeamsFileName, TeamRecord::RecordLength);
  int fouls = 0, attempts = 0;
  for (int n = 1; n <= games; ++n) {
    Game.GameFileName = BoxFileName(n, "L");
    ASSERT_TRUE(LoadBoxScoreFile()) << Game.GameFileName;
    for (int side = 1; side <= 2; ++side) {
      TeamRecord team;
      teams.ReadRecord(League.SlotTeamNumber[side], team);
      const std::string abbreviation = Trim(team.Abbreviation);
      ASSERT_FALSE(abbreviation.empty());
      int spikes = 0;
      for (int e = 1; e <= MaxPlayLogEntries; ++e) {
        const std::string summary = Trim(Game.PlayLog[e].Summary);
        if (summary.rfind(abbreviation + " ", 0) != 0) continue;
        if (summary.find(" Spike X") != std::string::npos) ++spikes;
        if (summary.find(" Pen ") != std::string::npos) ++fouls;
      }
      long long targets = 0, byDepth = 0, intercepted = 0;
      for (int p = 1; p <= RosterSize; ++p) {
        targets += League.SlotPlayerStats[GameStatSet][side][p].ReceivingTargets;
        for (int row = 1; row <= 6; ++row) {
          byDepth += League.SlotPlayerStatArrays[GameStatSet][side][p].StatArrayA[row];
          intercepted += League.SlotPlayerExtraStats[GameStatSet][side][p].ExtraArrayE[row];
        }
      }
      const int thrown = TeamStats.TeamPassAttempts[side];
      attempts += thrown;
      EXPECT_EQ(targets, thrown - spikes) << Game.GameFileName << " " << abbreviation << ": " << thrown
                                          << " attempts, " << spikes << " spikes";
      EXPECT_EQ(targets, byDepth + intercepted) << Game.GameFileName << " " << abbreviation << ": " << spikes << " spikes";
    }
  }
  EXPECT_GT(attempts, 20 * games);
  EXPECT_GT(fouls, 0) << "the week drew no foul";
}

// While a kickoff is in the air, every 1-in-90 roll: among them the roll that sends a deep
// kick out of bounds.
std::shared_ptr<DiceSource> KickOutOfBoundsDice(uint64_t seed) {
  return std::make_shared<OneComesUpDice>(seed, 90, [] { return Game.PlayCategory == 5; });
}

// A kickoff out of bounds runs no time off the clock, and so charges none to the receiving
// team either. Short quarters send games to overtime, where a score ends the game with the
// period's clock still running and nothing squares the possession with the time played.
TEST_F(UnattendedSeason, AKickoffOutOfBoundsChargesNoPossessionTheClockDidNotRun) {
  LeagueRules.QuarterMinutes = 4;
  LeagueRules.OvertimeLength = 4;
  LeagueRules.PlayOvertime = 1;
  ASSERT_TRUE(SaveLeagueRules());
  int weeks = 0;
  for (long k = 1; k <= Schedule.ScheduleGameCount; ++k) weeks = std::max<int>(weeks, Schedule.ScheduleGames[k].Week);
  SeedRandom(2164);
  SeedPresentation(2164 ^ 0x9E3779B97F4A7C15ULL);
  SetDiceSource(KickOutOfBoundsDice(2164));
  Game.CurrentScheduleWeek = weeks;
  Season.WindowHidden = true;
  PlayThroughAutoplayWeek();
  for (int ticks = 0; Session.AutoplayNextPending == "Y" && ticks < 10000; ++ticks) AutoplayStepTimerTick();
  SetDiceSource(nullptr);
  const int games = PostedGames(weeks);
  ASSERT_EQ(games, Schedule.ScheduleGameCount);

  const IntegrityReport report = CheckLeagueIntegrity();
  EXPECT_EQ(report.BoxesChecked, games);
  EXPECT_TRUE(report.Differences.empty()) << Joined(report.Differences);

  // Games ended by a score inside an overtime period.
  int endedInOvertime = 0;
  for (int n = 1; n <= games; ++n) {
    Game.GameFileName = BoxFileName(n, "L");
    ASSERT_TRUE(LoadBoxScoreFile()) << Game.GameFileName;
    endedInOvertime += Game.GameQuarter >= 5 && Game.QuarterSecondsLeft > 0;
  }
  EXPECT_GT(endedInOvertime, 0);
}

// ---- The check finds what does not add up, and changes nothing ----

TEST_F(UnattendedSeason, TheIntegrityCheckNamesEachKindOfFaultAndChangesNothing) {
  ASSERT_GE(PlayThrough(1, 5), 2);
  const std::map<std::string, std::string> played = test::LeagueFolderFiles();
  ASSERT_TRUE(CheckLeagueIntegrity().Differences.empty());
  EXPECT_EQ(test::LeagueFolderFiles(), played) << "the check changed a file";

  struct Case {
    const char* name;
    std::string file;
    std::size_t offset;  // the byte raised by one
    const char* expected;
  };
  const Case cases[] = {
      // Box header, side 1's record (bytes 100 to 199): punts at 33, fumbles at 8.
      {"box punts", "BOX1.BOX", 100 + 33, " punts: team"},
      {"box fumbles", "BOX1.BOX", 100 + 8, "fumbles: team"},
      // Side 1's points of the first quarter, at 46: the score no longer equals its periods.
      {"box periods", "BOX1.BOX", 100 + 46, "score by periods: team"},
      // A scoring line left behind past the count (record 30 of the scoring lines).
      {"stale scoring line", "BOX1.BOX", 33 * 100 + 10, "past the count"},
      // TEAMS, team 1: its kick returns (a whole team record further on would be team 2).
      {"team kick returns", TeamsFileName, 0, "TEAMS team 1"},
      // SCORES: the first line's points.
      {"scores points", "SCORES", 3, "SCORES"},
  };
  for (const Case& c : cases) {
    std::string bytes = played.at(c.file);
    std::size_t at = c.offset;
    if (c.file == TeamsFileName) {
      // The kick returns field of team 1's record, found by writing a marked record.
      TeamRecord probe;
      probe.KickReturns = 0x5A5A;
      const std::vector<uint8_t> encoded = EncodeRecord(probe);
      for (std::size_t i = 0; i + 1 < encoded.size(); ++i)
        if (encoded[i] == 0x5A && encoded[i + 1] == 0x5A) {
          at = i;
          break;
        }
    }
    ASSERT_LT(at, bytes.size()) << c.name;
    bytes[at] = static_cast<char>(bytes[at] + 1);
    if (std::string(c.name) == "stale scoring line") bytes[at] = 'X';
    ASSERT_TRUE(WriteFileBytes(Folders.LeagueFolder + c.file, bytes)) << c.name;
    const auto before = test::LeagueFolderFiles();
    const IntegrityReport report = CheckLeagueIntegrity();
    EXPECT_EQ(test::LeagueFolderFiles(), before) << c.name << ": the check changed a file";
    EXPECT_NE(Joined(report.Differences).find(c.expected), std::string::npos)
        << c.name << ":\n" << Joined(report.Differences);
    ASSERT_TRUE(WriteFileBytes(Folders.LeagueFolder + c.file, played.at(c.file)));
  }

  // A record-book entry no game can hold.
  RecordBooks.RecordBookFolder = Folders.LeagueFolder;
  ASSERT_TRUE(LoadRecordBook());
  RecordBooks.RecordBook[224][1].Value = 405;
  RecordBooks.RecordBook[224][1].Holder = "Leaky";
  ASSERT_TRUE(SaveRecordBook());
  const IntegrityReport report = CheckLeagueIntegrity();
  EXPECT_NE(Joined(report.Differences).find("category 224 entry 1 holds 405"), std::string::npos)
      << Joined(report.Differences);
}

TEST(SingleGameRecordLimits, OwnAndOpponentCategoriesShareTheirLimitsAndOthersAreNotChecked) {
  struct Case {
    int category, limit;
  };
  const Case cases[] = {{203, 255}, {250, 255}, {224, 255}, {271, 255}, {225, 0},  {230, 255}, {277, 255},
                        {236, 42},  {283, 42},  {231, 85},  {278, 85},  {238, 255}, {285, 255}, {202, 0},
                        {211, 0},   {292, 0}};
  for (const Case& c : cases) EXPECT_EQ(SingleGameRecordLimit(c.category), c.limit) << c.category;
}

}  // namespace
}  // namespace gv
