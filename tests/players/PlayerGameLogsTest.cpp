// The "Game Logs" page: the team's games from "SCORES", the player's line of each game from its
// box-score file, the season line, the category it opens on and the injury history beside it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayerWindowFixture.h"
#include "league/LeagueLoad.h"
#include "league/PlayerRecords.h"
#include "league/TeamFiles.h"
#include "platform/Paths.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "platform/Texts.h"
#include "players/PlayerHistory.h"
#include "stats/GameFilm.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// Builds a small league on disk and checks the texts of the game log grid against it. The page
// tests make a Denver player, set the games played, append games to "SCORES", write box files
// under the numbers AddGame returns, and open the page last, because that is when the files are
// read. Results come from "SCORES" and category lines from the box files, so a game can show its
// result beside a row of dashes. Other tests call the text functions directly on records in
// memory.
const std::string Dashes(99, '-');
constexpr const char* LeagueDir = "C:\\League\\";

class GameLogs : public test::PlayerWindowFixture {
 protected:
  void SetUp() override {
    PlayerWindowFixture::SetUp();
    Folders.LeagueFolder = LeagueDir;
    MakeFolder(LeagueDir);
    League.TeamCityNames[1] = "Boston";
    League.TeamCityNames[2] = "Denver";
    League.TeamCityNames[3] = "Elmira";
  }

  // Opens the window on the player and turns to "Game Logs".
  static void ShowLogs(int s, int p) {
    Show(s, p);
    StatTabClick(2);
  }

  // Appends the two score records of a game of team 2 (Denver) and returns its game number.
  int AddGame(int opponent, bool home, int points, int opponentPoints) {
    RecordFile scores(std::string(LeagueDir) + "SCORES", ScoreRecord::RecordLength);
    ScoreRecord visitor, host;
    const int visitorTeam = home ? opponent : 2, homeTeam = home ? 2 : opponent;
    visitor.TeamNumber = static_cast<uint8_t>(visitorTeam);
    visitor.OpponentNumber = static_cast<uint8_t>(homeTeam);
    host.TeamNumber = static_cast<uint8_t>(homeTeam);
    host.OpponentNumber = static_cast<uint8_t>(visitorTeam);
    visitor.HomeTeamNumber = host.HomeTeamNumber = static_cast<uint8_t>(homeTeam);
    const int visitorPoints = home ? opponentPoints : points, homePoints = home ? points : opponentPoints;
    // Each score goes into both records, as one side's own points and the other side's opponent
    // points. AddGame(1, false, 24, 17) gives visitor Denver 24 to 17 and host Boston 17 to 24. A
    // score has one byte, so it must not exceed 255.
    visitor.Points = host.OpponentPoints = static_cast<uint8_t>(visitorPoints);
    host.Points = visitor.OpponentPoints = static_cast<uint8_t>(homePoints);
    scores.Append(EncodeRecord(visitor).data());
    scores.Append(EncodeRecord(host).data());
    scores.Flush();
    // The count rises with each pair of records appended, so the number returned is the game's
    // place in "SCORES" as well as the number in its box file's name.
    return ++games_;
  }

  // Writes the player's line and block of game g at roster slot p.
  static void WriteBox(int g, int p, bool home, const PlayerSeasonStats& line, const Stat2000Record& block) {
    const std::string path = std::string(LeagueDir) + "BOX" + std::to_string(g) + ".BOX";
    {
      // The same file is read as 100-byte records for lines and 250-byte records for blocks. The
      // inner scope ends the first object before the second opens the file.
      RecordFile f(path, 100);
      f.WriteRecord(GameLogStatLineRecord(p, home), line);
    }
    RecordFile f(path, 250);
    f.WriteRecord(GameLogBlockRecord(p, home), block);
  }

  // A Denver player at slot p with a replay season roomy enough for any game line.
  static PlayerRef Player(int p, const std::string& off = "RB", const std::string& def = "") {
    PlayerRef pl = Make(2, p, "Log", "Lenny", off, def);
    // The season acts as a ceiling: a game line above it is taken as not his and shows dashes, as
    // LinesThatCannotBeHisShowDashes does with tackles. These high figures keep ordinary test
    // lines below it.
    pl.Replay.Games = 16;
    pl.Replay.RushAttempts = 200;
    pl.Replay.Receptions = 80;
    pl.Replay.PassAttempts = 400;
    pl.Replay.Tackles = 90;
    pl.Traits.PlaysOnOffense[0] = 900;
    pl.Traits.PlaysOnDefense[0] = 900;
    return pl;
  }

  static const GridData& Log() { return PlayerWindow.LogGrid; }

  int games_ = 0;
};

// Starts from one game played, because a line with 0 games counts as an absent player and shows
// dashes.
PlayerSeasonStats GameLine() {
  PlayerSeasonStats l;
  l.Games = 1;
  return l;
}

// The braces give the game, the player's team, the opponent, the home team, his team's points and
// the opponent's points. An "@" marks a game at the opponent's home, and a blank takes its place
// otherwise.
TEST_F(GameLogs, ResultColumnReadsTheResultTheScoresAndTheOpponent) {
  PlayerWindowState::GameLogGame road{1, 2, 1, 1, 24, 17};
  EXPECT_EQ(GameLogResultText(road, League.TeamCityNames), "W  24 @Boston 17");
  PlayerWindowState::GameLogGame home{2, 2, 3, 2, 7, 10};
  EXPECT_EQ(GameLogResultText(home, League.TeamCityNames), "L   7  Elmira 10");
  // His team's score keeps two places, so 7 becomes " 7" and 103 becomes "03", while the
  // opponent's score is written in full.
  PlayerWindowState::GameLogGame tie{3, 2, 3, 2, 103, 103};
  EXPECT_EQ(GameLogResultText(tie, League.TeamCityNames), "T  03  Elmira 103");
  PlayerWindowState::GameLogGame stranger{4, 2, 0, 2, 10, 3};
  EXPECT_EQ(GameLogResultText(stranger, League.TeamCityNames), "W  10   3") << "no location outside 1..192";
}

// Record numbers start at 1, so a record begins at (number - 1) times its length. Visitors' lines
// for slots 1 to 75 start at 44,000 and the home side follows 75 lines later: slot 75 at home is
// 44,000 + 7,500 + 7,400 = 58,900. Slots 76 to 100 have their own area from 230,000, with 25 lines
// a side: slot 80 at home is 230,000 + 2,500 + 400 = 232,900. Blocks follow the same pattern from
// 100,000 and 237,500.
TEST_F(GameLogs, BoxRecordsLieAtTheSidesAndSlotsByteOffsets) {
  struct Case {
    int slot;
    bool home;
    int64_t lineByte, blockByte;
  } cases[] = {{76, false, 230000, 237500}, {75, true, 58900, 137250}, {80, true, 232900, 244750},
               {1, false, 44000, 100000}, {100, true, 234900, 249750}};
  for (const Case& c : cases) {
    EXPECT_EQ((GameLogStatLineRecord(c.slot, c.home) - 1) * 100, c.lineByte) << c.slot;
    EXPECT_EQ((GameLogBlockRecord(c.slot, c.home) - 1) * 250, c.blockByte) << c.slot;
  }
}

TEST_F(GameLogs, HandBuiltBoxBytesBecomeTheVisitorsLineAndBlock) {
  Player(76);
  League.SlotTeamGamesPlayed[2] = 1;
  AddGame(1, false, 24, 17);
  // Bytes at the named offsets: games 1 and 3 carries for 10 yards (line at 230,000), and 42
  // offensive plays with a start (block at 237,500).
  std::string box(240000, '\0');
  // Counted from the line's start, byte 0 holds the games, 4 the carries, 6 the yards and 9 the
  // longest run, the 6 under "Lg". The average is worked out: 10 / 3 = 3.3.
  box[230000] = 1;
  box[230004] = 3;
  box[230006] = 10;
  box[230009] = 6;
  box[237500 + 201] = 42;
  box[237500 + 209] = 1;
  test::WriteHostFile("League/BOX1.BOX", box);
  ShowLogs(2, 76);
  PlayerWindow.GameLogTabChosen = 1;
  PlayerWindow.GameLogTab = GameLogRun;
  DisplayGameLogs();
  EXPECT_EQ(Log().Text(1, 1), "W  24 @Boston 17");
  EXPECT_EQ(Log().Text(1, 2), "   3   10   3.3   0   0   6   0   0");
  GameLogTabClick(GameLogPlays);
  EXPECT_EQ(Log().Text(1, 2), "   42   X        0   0");
}

TEST_F(GameLogs, TwelveGamesGiveFourteenRowsAndATotalsRow) {
  PlayerRef pl = Player(5);
  pl.Replay.Games = 12;
  pl.Replay.RushAttempts = 36;
  pl.Replay.RushYards = 120;
  League.SlotTeamGamesPlayed[2] = 12;
  for (int k = 1; k <= 12; ++k) {
    const int g = AddGame(k % 2 ? 1 : 3, k % 2 == 0, 20 + k, 10);
    PlayerSeasonStats l = GameLine();
    l.RushAttempts = 3;
    l.RushYards = 10;
    WriteBox(g, 5, k % 2 == 0, l, Stat2000Record{});
  }
  ShowLogs(2, 5);
  ASSERT_EQ(Log().Rows(), 14);
  EXPECT_EQ(Log().Text(13, 0), " T");
  EXPECT_EQ(Log().Text(12, 0), "12");
  EXPECT_EQ(Log().Text(2, 1), "W  22  Elmira 10");
  EXPECT_EQ(Log().Text(0, 2), " Run  Yds   Ave  10  Fd  Lg  TD   F");
  for (int k = 1; k <= 12; ++k) EXPECT_EQ(Log().Text(k, 2), "   3   10   3.3   0   0   0   0   0") << k;
  EXPECT_EQ(Log().Text(13, 2), "  36  120   3.3   0   0   0   0   0   ");
}

TEST_F(GameLogs, EveryGameFoundGetsItsLineBeyondThirtyGames) {
  Player(5);
  League.SlotTeamGamesPlayed[2] = 31;
  for (int k = 1; k <= 31; ++k) AddGame(1, true, 14, 7);
  PlayerSeasonStats l = GameLine();
  l.RushAttempts = 2;
  l.RushYards = 5;
  WriteBox(31, 5, true, l, Stat2000Record{});
  ShowLogs(2, 5);
  ASSERT_EQ(Log().Rows(), 33);
  EXPECT_EQ(Log().Text(31, 2), "   2    5   2.5   0   0   0   0   0");
  EXPECT_EQ(Log().Text(30, 2), Dashes) << "no box file for game 30";
  EXPECT_EQ(Log().Text(30, 1), "W  14  Boston 7") << "the result still shows";
}

TEST_F(GameLogs, LinesThatCannotBeHisShowDashes) {
  PlayerRef pl = Player(5);
  pl.Replay.Tackles = 4;
  League.SlotTeamGamesPlayed[2] = 4;
  PlayerSeasonStats played = GameLine();
  played.RushAttempts = 1;
  PlayerSeasonStats absent = played;
  absent.Games = 0;
  PlayerSeasonStats tooMany = played;
  tooMany.Tackles = 5;
  Stat2000Record block;
  WriteBox(AddGame(1, true, 3, 0), 5, true, played, block);
  WriteBox(AddGame(1, true, 3, 0), 5, true, absent, block);
  WriteBox(AddGame(1, true, 3, 0), 5, true, tooMany, block);
  // Game 4 gets its file by hand. The lowest block begins at byte 100,000, so 60,000 bytes have
  // room for the lines of slots 1 to 75 but for no block.
  AddGame(1, true, 3, 0);
  // A box file cut short before the block.
  test::WriteHostFile("League/BOX4.BOX", std::string(60000, '\1'));
  ShowLogs(2, 5);
  PlayerWindow.GameLogTab = GameLogRun;
  DisplayGameLogs();
  EXPECT_NE(Log().Text(1, 2), Dashes);
  for (int k : {2, 3, 4}) EXPECT_EQ(Log().Text(k, 2), Dashes) << k;
  EXPECT_EQ(Log().Text(2, 1), "W   3  Boston 0");
}

TEST_F(GameLogs, FoldersInPlaceOfTheFilesGiveDashesAndNoRows) {
  Player(5);
  League.SlotTeamGamesPlayed[2] = 1;
  AddGame(1, true, 3, 0);
  MakeFolder(std::string(LeagueDir) + "BOX1.BOX");
  MakeFolder(std::string(LeagueDir) + "FBInjuryHistory.txt");
  ShowLogs(2, 5);
  EXPECT_EQ(Log().Text(1, 1), "W   3  Boston 0");
  EXPECT_EQ(Log().Text(1, 2), Dashes);
  EXPECT_EQ(PlayerWindow.InjuryHistoryGrid.Rows(), 1);
}

TEST_F(GameLogs, CategoryLines) {
  Player(5);
  PlayerSeasonStats l = GameLine();
  l.PassAttempts = 20;
  l.PassCompletions = 10;
  l.PassYards = 150;
  l.PassTouchdowns = 1;
  l.PassInterceptions = 1;
  l.ExtraPointsAttempted = 3;
  l.ExtraPointsMade = 3;
  l.FieldGoalsAttempted = 3;
  l.FieldGoalsMade = 2;
  l.FieldGoalsAttempted40s = 1;
  l.FieldGoalsMade40s = 1;
  l.FieldGoalLong = 45;
  Stat2000Record b;
  b.Penalties = 2;
  b.PenaltyYards = 15;
  const std::string pass = GameLogGameLine(GameLogPass, l, b);
  EXPECT_EQ(pass.substr(pass.size() - 8), "    70.8");
  // The pairs read made-attempted. The last number is the points, 3 + 3 x 2 = 9: the field goal
  // from the 40s is already among the 2 made and is not counted twice.
  EXPECT_EQ(GameLogGameLine(GameLogKick, l, b), "  3-3    2-3    1-1    0-0   45    9");
  EXPECT_EQ(GameLogGameLine(GameLogPen, l, b), "  2   15");
  EXPECT_EQ(GameLogGameLine(GameLogPass, GameLine(), b).substr(37), "     0.0") << "no attempts rate 0.0";
  // The four parts of the professional formula are 1.0 for completions, 1.125 for yards, 1.0 for
  // touchdowns and 1.125 for interceptions. Their sum, 4.25, divided by 6 and times 100 gives
  // 70.8.
  EXPECT_DOUBLE_EQ(GameLogPasserRating(20, 10, 150, 1, 1), 70.8);
  // Each part is capped at 2.375, so the highest rating is 4 x 2.375 / 6 x 100 = 158.3.
  EXPECT_DOUBLE_EQ(GameLogPasserRating(10, 10, 300, 5, 0), 158.3);
}

// One counter too high for a single game discredits its whole group: with 120 in DefenseCountB,
// the missed tackles, the blitzes and both "Att-Cmp" numbers turn to zero. Plays and tackles keep
// their values.
TEST_F(GameLogs, DefenceCountersBeyondAnyGameShowAsZero) {
  PlayerSeasonStats l = GameLine();
  l.Tackles = 6;
  Stat2000Record b;
  b.PlaysOnDefense = 55;
  b.MissedTackles = 2;
  b.Blitzes = 4;
  b.DefenseCountB = 5;
  b.DefenseCountC = 3;
  EXPECT_EQ(GameLogGameLine(GameLogDef, l, b), "   55   6  0   0   0   0   0  2   0   4   5-3");
  b.DefenseCountB = 120;
  EXPECT_EQ(GameLogGameLine(GameLogDef, l, b), "   55   6  0   0   0   0   0  0   0   0   0-0");
}

TEST_F(GameLogs, SeasonLinesOfTheTotalsRow) {
  PlayerSeasonStats l;
  l.ExtraPointsAttempted = 30;
  l.ExtraPointsMade = 29;
  l.FieldGoalsAttempted = 25;
  l.FieldGoalsMade = 20;
  l.FieldGoalsAttempted40s = 6;
  l.FieldGoalsMade40s = 4;
  l.FieldGoalsAttempted50Plus = 2;
  l.FieldGoalsMade50Plus = 1;
  l.FieldGoalLong = 52;
  PlayerTraits t;
  t.PlaysOnOffense[0] = 610;
  t.StartsOnOffense[0] = 12;
  PlayerExtraStats x;
  x.Penalties = 4;
  x.PenaltyYards = 35;
  EXPECT_EQ(GameLogSeasonLine(GameLogKick, l, t, x, false), "  29-30     20-25      4-6       1-2     52   89");
  EXPECT_EQ(GameLogSeasonLine(GameLogPen, l, t, x, false), "  4   35");
  EXPECT_EQ(GameLogSeasonLine(GameLogPlays, l, t, x, false), "  610  12        0   0");
  // The season's passing rate follows the team's kind: the college formula for a college team.
  l.PassAttempts = 10;
  l.PassCompletions = 5;
  l.PassYards = 100;
  const std::string pro = GameLogSeasonLine(GameLogPass, l, t, x, false);
  const std::string college = GameLogSeasonLine(GameLogPass, l, t, x, true);
  // The college formula gives (8.4 x 100 yards + 100 x 5 completions) / 10 attempts = 134.0,
  // without touchdowns or interceptions to count. The professional one gives about 85.4.
  EXPECT_EQ(college.substr(college.size() - 8), "   134.0");
  EXPECT_NE(pro, college);
}

TEST_F(GameLogs, OpensOnThePlayersMainLineAndKeepsTheUsersChoice) {
  // Rows that differ in little show what tips the choice. The RB opens on receiving with 20
  // catches against 5 carries, field goals win over punts even when they are fewer, and a TE
  // without any numbers falls back to the running line.
  struct Case {
    const char* off;
    const char* def;
    int rushes, receptions, passes, returns, punts, fieldGoals;
    int tab;
  } cases[] = {{"RB", "", 5, 20, 0, 0, 0, 0, GameLogRec},   {"RB", "", 50, 20, 0, 0, 0, 0, GameLogRun},
               {"QB", "", 30, 0, 300, 0, 0, 0, GameLogPass}, {"", "LB", 0, 0, 0, 0, 0, 0, GameLogDef},
               {"", "", 0, 0, 0, 0, 40, 20, GameLogKick},    {"", "", 0, 0, 0, 0, 40, 0, GameLogPunt},
               {"WR", "", 0, 0, 0, 12, 0, 0, GameLogRet},    {"TE", "", 0, 0, 0, 0, 0, 0, GameLogRun}};
  for (const Case& c : cases) {
    PlayerIdentity id;
    id.OffensePosition = c.off;
    id.DefensePosition = c.def;
    PlayerSeasonStats r;
    r.RushAttempts = static_cast<int16_t>(c.rushes);
    r.Receptions = static_cast<uint8_t>(c.receptions);
    r.PassAttempts = static_cast<int16_t>(c.passes);
    r.KickReturns = static_cast<uint8_t>(c.returns);
    r.Punts = static_cast<uint8_t>(c.punts);
    r.FieldGoalsAttempted = static_cast<uint8_t>(c.fieldGoals);
    EXPECT_EQ(GameLogDefaultTab(id, r), c.tab) << c.off << c.def << c.rushes << c.receptions;
  }
  PlayerRef pl = Player(9, "", "");
  // The kicks go into the Real season, while Player puts none into the Replay season, so the
  // kicking category has to come from Real.
  pl.Real.Punts = 50;
  pl.Real.FieldGoalsAttempted = 10;
  ShowLogs(2, 9);
  EXPECT_EQ(PlayerWindow.GameLogTab, GameLogKick);
  EXPECT_EQ(Log().Text(0, 2), "   XP     FG    40+    50+   Lg  Pts");
  // The click makes the category the user's own, which a redraw through DisplayPlayer must keep.
  // Opening the window again with Show applies the default rule afresh.
  GameLogTabClick(GameLogDef);
  DisplayPlayer();
  EXPECT_EQ(PlayerWindow.GameLogTab, GameLogDef);
  EXPECT_EQ(Log().Text(0, 2), "  Ply Tkl Sk Hur Stf Def Int MT  FF Blz Att-Cmp");
  ShowLogs(2, 9);
  EXPECT_EQ(PlayerWindow.GameLogTab, GameLogKick) << "a new activation chooses again";
}

// Team 1 has a player at slot 5 as well, so following the shared team number would quietly find
// the wrong man. Seen from Boston, this game would read "L  17  Denver 24".
TEST_F(GameLogs, UsesTheShownTeamAndLeavesTheSharedValuesAsTheyWere) {
  Player(5);
  Make(1, 5, "Other", "Ollie", "RB");
  League.SlotTeamGamesPlayed[2] = 1;
  AddGame(1, false, 24, 17);
  ShowLogs(2, 5);
  League.CurrentTeamNumber = 1;  // left by an earlier routine
  League.CurrentStatSet = 3;
  DisplayGameLogs();
  EXPECT_EQ(Log().Text(1, 1), "W  24 @Boston 17");
  EXPECT_EQ(League.CurrentTeamNumber, 1);
  EXPECT_EQ(League.CurrentStatSet, 3);
  EXPECT_EQ(League.CurrentPlayerIndex, 5);
  EXPECT_EQ(League.CurrentTeamSlot, 2);
}

// Show alone does not turn to the log page. Three games would fill 5 rows, so 22 rows with an
// empty first cell mean that the grid was left as it was.
TEST_F(GameLogs, NothingIsFilledOffThePage) {
  Player(5);
  League.SlotTeamGamesPlayed[2] = 3;
  Show(2, 5);
  EXPECT_EQ(Log().Rows(), 22);
  EXPECT_EQ(Log().Text(1, 0), "");
}

TEST_F(GameLogs, InjuryHistoryListsHisEntriesOnly) {
  Player(5);
  LeagueTables.TeamNameList[2] = "Denver Broncos";
  // An entry has fixed columns: 17 characters for game, quarter and clock, then the team in 15 and
  // the name in 20, each followed by a blank, and last the injury. The page leaves out team and
  // name.
  const auto entry = [](const std::string& team, const std::string& name, const std::string& text) {
    return "Game  3 Q2 10:15 " + PadField(team, 15) + " " + PadField(name, 20) + " " + text;
  };
  const std::string quoted = "\"" + entry("Denver", "Log,Lenny", "Knee, 2 Weeks") + "\"";
  const std::string unquoted = entry("Denver", "Log,Lenny", "Ankle, Out");
  const std::string other = "\"" + entry("Denver", "Else,Eddie", "Hand") + "\"";
  // An entry that names the team by its display name (longer than 15 characters).
  const std::string byName = "\"Game  4 Q1  2:00 Denver Broncos " + PadField("Log,Lenny", 20) + " Back\"";
  test::WriteHostFile("League/FBInjuryHistory.txt", test::CrLf({quoted, unquoted, other, byName}));
  ShowLogs(2, 5);
  const GridData& g = PlayerWindow.InjuryHistoryGrid;
  // The unquoted entry ends at the comma inside his name, so it no longer names him.
  ASSERT_EQ(g.Rows(), 3);
  EXPECT_EQ(g.Text(0, 0), "Injury History");
  EXPECT_EQ(g.Text(1, 0), "Game  3 Q2 10:15  Knee, 2 Weeks") << "a quoted entry keeps its comma";
  EXPECT_EQ(g.Text(2, 0), "Game  4 Q1  2:00  Back");
}

// The helpers above create their files just by writing through RecordFile. The page must therefore
// look for a file before opening it, or viewing a player would leave empty files in the league
// folder.
TEST_F(GameLogs, AMissingInjuryHistoryIsNotCreated) {
  Player(5);
  ShowLogs(2, 5);
  EXPECT_EQ(PlayerWindow.InjuryHistoryGrid.Rows(), 1);
  EXPECT_FALSE(FileExists(std::string(LeagueDir) + "FBInjuryHistory.txt"));
  EXPECT_FALSE(FileExists(std::string(LeagueDir) + "SCORES"));
}

TEST_F(GameLogs, LogGridAndInjuryGridDoNotOverlap) {
  Player(5);
  ShowLogs(2, 5);
  const FormControl& log = Control("LogGrid");
  const FormControl& injuries = Control("InjuryHistoryGrid");
  // Without a width, two controls would pass the overlap checks and prove nothing. Grids that just
  // touch are allowed.
  EXPECT_GT(log.Width, 0);
  EXPECT_GT(injuries.Width, 0);
  EXPECT_LE(log.Left + log.Width, injuries.Left);
  EXPECT_LE(injuries.Left + injuries.Width, Control("STATtab").Width);
  EXPECT_EQ(PlayerWindow.LogGrid.ColWidth(0), 400);
}

}  // namespace
}  // namespace gv
