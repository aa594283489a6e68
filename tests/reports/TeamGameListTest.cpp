/*
 * Writes score, schedule and box files into a fixture league and checks a team's game list and the
 * box score opened from it. LoadGameScores reads SCORES for League.CurrentTeamNumber and fills
 * TeamReportsWindow, and DisplayUnplayedGames adds the scheduled games behind them.
 * ClickBoxScoreList then takes an index into that list, reads the box in the layout given by the
 * game's format marker, writes the report file and requests the viewer window. Refused clicks are
 * seen through the message log, and the League slot must hold the window's team again afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/LeagueState.h"
#include "league/Schedule.h"
#include "league/SessionFlags.h"
#include "platform/HostPaths.h"
#include "platform/WindowOpener.h"
#include "platform/Paths.h"
#include "platform/RecordCodec.h"
#include "platform/Texts.h"
#include "reports/ReportDispatch.h"
#include "reports/TeamReports.h"
#include "stats/GameFilm.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

using namespace teamreports;

// The format marker decides what a later click reads: 2, 3 and 11 lead to BOX<n>.BOX in different
// layouts, 1 to the plain text BOXTEXT.<n>.
ScoreRecord Score(int team, int opponent, int side, uint8_t format = 11) {
  ScoreRecord s;
  s.TeamNumber = static_cast<uint8_t>(team);
  s.OpponentNumber = static_cast<uint8_t>(opponent);
  s.Side = static_cast<uint8_t>(side);
  s.Points = 21;
  s.OpponentPoints = 14;
  s.Temperature = 70;
  s.WindText = "Calm";
  s.PrecipitationText = "None";
  s.WinsAfter = 1;
  s.FormatMarker = format;
  return s;
}

// Records are joined without gaps in the order given. That order has meaning, as each pair of
// neighbouring records is one game seen from its two sides. A failed ASSERT here leaves only this
// helper, and the test goes on.
void WriteScores(const std::vector<ScoreRecord>& records) {
  std::string bytes;
  for (const ScoreRecord& r : records) {
    const std::vector<uint8_t> b = EncodeRecord(r);
    bytes.append(b.begin(), b.end());
  }
  ASSERT_TRUE(WriteFileBytes(Folders.LeagueFolder + "SCORES", bytes));
}

std::string ReportFileText() {
  // A missing report reads as empty text, so a test fails on its content and not on an empty
  // optional.
  return ReadFileBytes(Folders.LeagueFolder + ReportFileName).value_or(std::string());
}

class GameListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::WriteFixtureLeague();
    // All names are cleared first, so only the three teams below have one. Those are padded to 15
    // characters, and the padding shows up in the list lines.
    for (int t = 1; t <= MaxTeamNumber; ++t) League.TeamCityNames[t].clear();
    League.TeamCityNames[1] = "Riverton       ";
    League.TeamCityNames[2] = "Lakeport       ";
    League.TeamCityNames[3] = "Stonebridge    ";
    // Box scores open only while no game session is active.
    Session.GameSessionActive = "N";
  }
};

TEST_F(GameListTest, EachSideOfAGameKeepsTheGameNumberAsItsBoxNumber) {
  // Records 1 and 2 are game 1, 3 and 4 are game 2, 5 and 6 are game 3, so the box number is
  // (record + 1) / 2 in whole numbers. Team 2 owns records 2 and 5, which gives boxes 1 and 3.
  WriteScores({Score(1, 2, 1), Score(2, 1, 2), Score(3, 1, 1), Score(1, 3, 2), Score(2, 3, 1), Score(3, 2, 2)});
  League.CurrentTeamNumber = 2;
  LoadGameScores();
  const TeamReportsState& w = TeamReportsWindow;
  ASSERT_EQ(w.TeamGameCount, 2);
  EXPECT_EQ(w.TeamGameScores[0].BoxNumber, 1);
  EXPECT_EQ(w.TeamGameScores[1].BoxNumber, 3) << "record 5 is game 3";
  League.CurrentTeamNumber = 3;
  LoadGameScores();
  // The second load replaces team 2's games; adding to them would give 4.
  ASSERT_EQ(w.TeamGameCount, 2);
  EXPECT_EQ(w.TeamGameScores[1].BoxNumber, 3) << "record 6 is game 3 too";
  EXPECT_EQ(w.BoxScoreItems.size(), 2u);
}

TEST_F(GameListTest, TheRecordCountRoundsAHalfRecordToTheEvenNumber) {
  // A record has 40 bytes. 100 bytes are 2.5 records and give 2, while 140 bytes are 3.5 and give
  // 4. 39 bytes already count as one record.
  for (const auto& [bytes, records] : std::vector<std::pair<int, std::size_t>>{
           {0, 0}, {39, 1}, {80, 2}, {100, 2}, {140, 4}, {120, 3}}) {
    ASSERT_TRUE(WriteFileBytes(Folders.LeagueFolder + "SCORES", std::string(static_cast<std::size_t>(bytes), '\x01')));
    EXPECT_EQ(ReadScoreFile().size(), records) << bytes << " bytes";
  }
  ASSERT_TRUE(DeleteFile(Folders.LeagueFolder + "SCORES"));
  EXPECT_TRUE(ReadScoreFile().empty()) << "no file, no games";
}

TEST_F(GameListTest, TheListLineCarriesRecordPointsSideOpponentAndWeather) {
  struct Case {
    int wins, losses, ties, points, side, temperature;
    const char* wind;
    const char* rain;
    std::string line;
  };
  const std::string deg = "\xB0";
  // Ties are printed only when there are some. Side 1 puts " @" before the opponent, side 2 two
  // spaces and side 0 nothing, which moves the rest of the line two columns left. "Calm" and
  // "None" are not printed.
  const std::vector<Case> cases = {
      {12, 3, 1, 35, 1, 70, "Calm", "None", "12-3-1   35 @Lakeport 14        70" + deg + " "},
      {9, 10, 0, 7, 2, 70, "Calm", "None", " 9-10     7  Lakeport 14        70" + deg + " "},
      {1, 0, 0, 21, 0, -5, "NW 12", "Light Rain", " 1-0     21Lakeport 14       -5" + deg + " NW 12 Light Rain     "},
  };
  for (const Case& c : cases) {
    ScoreRecord s = Score(1, 2, c.side);
    s.WinsAfter = static_cast<uint8_t>(c.wins);
    s.LossesAfter = static_cast<uint8_t>(c.losses);
    s.TiesAfter = static_cast<uint8_t>(c.ties);
    s.Points = static_cast<uint8_t>(c.points);
    s.Temperature = static_cast<int16_t>(c.temperature);
    s.WindText = c.wind;
    s.PrecipitationText = c.rain;
    EXPECT_EQ(GameListLine(s), c.line);
  }
  ScoreRecord unknown = Score(1, 200, 2);
  // The record and points take 11 columns and the side two more, so the opponent starts at offset
  // 13. Without a name the field begins with the opponent's points.
  EXPECT_EQ(GameListLine(unknown).substr(13, 18), PadField(" 14", 18)) << "an unknown opponent has no name";
}

TEST_F(GameListTest, UnplayedGamesFollowWithTheOpponentAsStored) {
  WriteScores({Score(1, 2, 1), Score(2, 1, 2)});
  ScheduleState& S = Schedule;
  auto game = [&](long g, const char* status, int week, int visitor, int home) {
    S.ScheduleGames[g].Status = status;
    S.ScheduleGames[g].Week = static_cast<uint8_t>(week);
    S.ScheduleGames[g].VisitorTeam = static_cast<uint8_t>(visitor);
    S.ScheduleGames[g].HomeTeam = static_cast<uint8_t>(home);
  };
  // Of these five, only games 2 and 3 may be listed. Game 1 is played, game 4 is without team 1
  // and game 5 lies past the loaded count.
  game(1, "P", 1, 1, 2);
  game(2, "U", 3, 1, 3);
  game(3, "U", 12, 3, 1);
  game(4, "U", 4, 2, 3);
  game(5, "U", 5, 1, 2);
  S.ScheduleLoadedCount = 4;  // game 5 lies past the loaded games
  League.CurrentTeamNumber = 1;
  // The played games must be loaded first, because the unplayed ones are appended to the same
  // items.
  LoadGameScores();
  DisplayUnplayedGames();
  const auto& items = TeamReportsWindow.BoxScoreItems;
  ASSERT_EQ(items.size(), 3u);
  // The away game carries the "@" and the home game a blank in its place. The name keeps its
  // stored padding.
  EXPECT_EQ(items[1], "Week 3   @ Stonebridge    ");
  EXPECT_EQ(items[2], "Week 12    Stonebridge    ");
  // Unplayed games are listed but not counted, and that is how a click on one can be told from a
  // click on a played game.
  EXPECT_EQ(TeamReportsWindow.TeamGameCount, 1);
}

// ---- The box view ----

class GameBoxViewTest : public GameListTest {
 protected:
  void SetUp() override {
    // The base step writes the league that the team is loaded from, so it has to come first.
    GameListTest::SetUp();
    // Team 1 stands in slot 1 before each click, which lets the tests check that it is back there
    // afterwards.
    test::LoadTeamInto(1, 1);
    League.CurrentTeamNumber = 1;
    // Window requests and messages are kept in global logs, so those of the setup or an earlier
    // test are dropped.
    ClearOpenedWindowRequests();
    test::Messages().log.clear();
  }
  // A box file of 2001 records of 100 characters: record r reads "rec r" unless given.
  static void WriteBox(int game, const std::vector<std::pair<int, std::string>>& lines, int mark = 0) {
    std::string bytes(static_cast<std::size_t>(2000) * 100, ' ');
    // Record r starts at byte (r - 1) * 100 and carries its own number, so a shown line tells
    // which record it came from.
    for (int r = 1; r <= 2000; ++r) {
      const std::string text = "rec " + std::to_string(r);
      bytes.replace(static_cast<std::size_t>(r - 1) * 100, text.size(), text);
    }
    for (const auto& [r, text] : lines) {
      // The record is blanked first, or a replacement shorter than "rec 1501" would leave the end
      // of the old text behind.
      bytes.replace(static_cast<std::size_t>(r - 1) * 100, 100, std::string(100, ' '));
      bytes.replace(static_cast<std::size_t>(r - 1) * 100, text.size(), text);
    }
    // The team bytes are set after the text. "rec 2" fills bytes 100 to 104 and "rec 3" bytes 200
    // to 204, so bytes 105 and 205 are free.
    bytes[105] = 3;  // the visiting team
    bytes[205] = 2;  // the home team
    // The mark is the first byte of record 1401. The tests of the current layout set it to 99;
    // with 0 a game of format 3 is read in the block layout.
    bytes[140000] = static_cast<char>(mark);
    ASSERT_TRUE(WriteFileBytes(Folders.LeagueFolder + "BOX" + std::to_string(game) + ".BOX", bytes));
  }
  static std::vector<std::string> Shown() {
    std::vector<std::string> lines;
    // Lines are trimmed so that the padding of the 100-character records does not matter in the
    // comparisons.
    for (const std::string& l : SplitFileLines(ReportFileText())) lines.push_back(Trim(l));
    return lines;
  }
  void ListGame(uint8_t format) {
    // Both sides of the one game are written, so list index 0 of team 1 leads to box 1.
    WriteScores({Score(1, 2, 1, format), Score(2, 1, 2, format)});
    LoadGameScores();
  }
};

TEST_F(GameBoxViewTest, TheCurrentLayoutShowsFiveHundredRecordsAndTheViewerOpens) {
  ListGame(11);
  WriteBox(1, {}, 99);
  ClickBoxScoreList(0);
  const auto lines = Shown();
  // The text fills records 1501 to 2000.
  ASSERT_EQ(lines.size(), 500u);
  EXPECT_EQ(lines.front(), "rec 1501");
  EXPECT_EQ(lines.back(), "rec 2000");
  // The viewer learns from this kind what it shows, so it is set only when a box could be read.
  EXPECT_EQ(Report.ReportKind, "BOXSCORE--xxx");
  EXPECT_EQ(OpenedWindowRequests(), (std::vector<std::string>{ReportWindowName}));
  EXPECT_EQ(TeamReportsWindow.ReturningFromViewer, 1);
  // The box names teams 3 and 2, so showing it must not leave either of them in the slot.
  EXPECT_EQ(League.SlotTeamNumber[1], 1) << "the window's team is back in slot 1";
  EXPECT_EQ(League.CurrentTeamNumber, 1);
  EXPECT_EQ(League.CurrentTeamSlot, 1);
}

TEST_F(GameBoxViewTest, WithoutTheMarkTheBlockLayoutJumpsAtItsEndMarks) {
  ListGame(3);
  // The first mark moves reading from record 40 to 160, the second from 200 to 380. Neither mark
  // is shown itself.
  WriteBox(1, {{40, "ENDBOX"}, {200, "ENDFINEPRINT"}}, 0);
  ClickBoxScoreList(0);
  const auto lines = Shown();
  // Records 35 to 39, then 160 to 199, then 380 to 434.
  ASSERT_EQ(lines.size(), 5u + 40u + 55u);
  EXPECT_EQ(lines[4], "rec 39");
  EXPECT_EQ(lines[5], "rec 160");
  EXPECT_EQ(lines[44], "rec 199");
  EXPECT_EQ(lines[45], "rec 380");
  EXPECT_EQ(lines.back(), "rec 434");
}

TEST_F(GameBoxViewTest, TheOldestLayoutContinuesAtRecord161AndStopsAtTheFinePrint) {
  ListGame(2);
  WriteBox(1, {{36 + 123, "ENDBOX"}, {300, "ENDFINEPRINT"}});  // i = 124, just below 125
  ClickBoxScoreList(0);
  auto lines = Shown();
  ASSERT_GE(lines.size(), 124u);
  // The text starts at record 36, so records 36 to 158 fill indexes 0 to 122. The mark in 159
  // triggers the jump, and 160 is passed over.
  EXPECT_EQ(lines[122], "rec 158");
  EXPECT_EQ(lines[123], "rec 161");
  EXPECT_EQ(lines.back(), "rec 299");

  WriteBox(1, {{36 + 124, "ENDBOX"}});  // i = 125: no jump, the mark is only skipped
  ClickBoxScoreList(0);
  lines = Shown();
  // One record later the mark is simply left out: record 159 is now index 123, and 161 follows
  // directly on the skipped 160.
  EXPECT_EQ(lines[123], "rec 159");
  EXPECT_EQ(lines[124], "rec 161");
  // Without a fine print mark the text runs up to record 380.
  EXPECT_EQ(lines.back(), "rec 380");
}

TEST_F(GameBoxViewTest, TheFirstEndMarkEndsTheTextAndGameEndsItOnlyAfterLine200) {
  ListGame(11);
  WriteBox(1, {{1501 + 9, "    GRVHELM end"}, {1501 + 20, "    GRVHEL again"}, {1501 + 3, "Game over"}}, 99);
  ClickBoxScoreList(0);
  auto lines = Shown();
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines[3], "Game over") << "a GAME line within the first 200 is written";
  EXPECT_EQ(lines.back(), "GRVHELM end");

  WriteBox(1, {{1501 + 199, "game 200"}, {1501 + 200, "GAME 201"}}, 99);
  ClickBoxScoreList(0);
  lines = Shown();
  ASSERT_EQ(lines.size(), 200u) << "line 201 begins GAME: the text stops before it";
  EXPECT_EQ(lines.back(), "game 200");
}

TEST_F(GameBoxViewTest, AMissingTextFileOrAnUnplayedGameIsNotAvailableAndAShortOneIsNamed) {
  ListGame(1);
  // A value from an earlier report is put in, to show that refused clicks leave it alone.
  Report.ReportKind = "ROSTER";
  ClickBoxScoreList(0);  // no BOXTEXT.1
  // The file now exists but is too short, which calls for the other message. The log therefore
  // holds: missing, damaged, not played.
  ASSERT_TRUE(WriteFileBytes(Folders.LeagueFolder + "BOXTEXT.1", std::string(499, 'x')));
  ClickBoxScoreList(0);
  ClickBoxScoreList(5);  // past the played games
  ASSERT_EQ(test::Messages().log.size(), 3u);
  for (std::size_t k : {std::size_t{0}, std::size_t{2}}) {
    EXPECT_EQ(test::Messages().log[k].text, "This boxscore is not available!");
    EXPECT_EQ(test::Messages().log[k].title, "File not found!");
  }
  EXPECT_EQ(test::Messages().log[1].text,
            "The box score file " + Folders.LeagueFolder + "BOXTEXT.1 is damaged and could not be shown.");
  EXPECT_TRUE(OpenedWindowRequests().empty());
  EXPECT_EQ(Report.ReportKind, "ROSTER");
  EXPECT_EQ(League.SlotTeamNumber[1], 1);

  std::string text;
  // The sixty lines come to 831 bytes, well above the 499 refused before, and show that the same
  // game opens once its text is sound.
  for (int k = 1; k <= 60; ++k) text += "text line " + std::to_string(k) + "\r\n";
  ASSERT_TRUE(WriteFileBytes(Folders.LeagueFolder + "BOXTEXT.1", text));
  ClickBoxScoreList(0);
  const auto lines = Shown();
  ASSERT_EQ(lines.size(), 60u);
  EXPECT_EQ(lines[59], "text line 60");
}

TEST_F(GameBoxViewTest, ABoxNamingAnUnknownTeamIsNamedAsDamagedAndTheTeamStays) {
  ListGame(11);
  WriteBox(1, {}, 99);
  std::string bytes = ReadFileBytes(Folders.LeagueFolder + "BOX1.BOX").value();
  // Byte 205 holds the home team, and 200 is no team of the league. The rest of the box is
  // readable, so this byte alone causes the refusal.
  bytes[205] = static_cast<char>(200);
  ASSERT_TRUE(WriteFileBytes(Folders.LeagueFolder + "BOX1.BOX", bytes));
  ClickBoxScoreList(0);
  ASSERT_EQ(test::Messages().log.size(), 1u);
  EXPECT_EQ(test::Messages().log[0].text,
            "The box score file " + Folders.LeagueFolder + "BOX1.BOX is damaged and could not be shown.");
  // The damaged file is left byte for byte as it was.
  EXPECT_EQ(ReadFileBytes(Folders.LeagueFolder + "BOX1.BOX").value(), bytes);
  EXPECT_EQ(League.SlotTeamNumber[1], 1);
}

TEST_F(GameBoxViewTest, AFolderOrForeignBytesWhereTheBoxBelongsAreNamedAndKept) {
  struct Case {
    const char* what;
    uint8_t format;
    const char* file;
    bool folder;
  };
  const Case cases[] = {{"a folder in the box's place", 11, "BOX1.BOX", true},
                        {"foreign bytes in the box's place", 11, "BOX1.BOX", false},
                        {"a folder in the box text's place", 1, "BOXTEXT.1", true}};
  for (const Case& c : cases) {
    test::Messages().log.clear();
    ListGame(c.format);
    const std::string path = Folders.LeagueFolder + c.file;
    if (c.folder) {
      ASSERT_TRUE(MakeFolder(path)) << c.what;
    } else {
      // 3000 bytes end long before offset 140000, where the mark belongs, and both team bytes read
      // 255.
      ASSERT_TRUE(WriteFileBytes(path, std::string(3000, '\xFF'))) << c.what;
    }
    // The listing is taken after the obstacle is in place, so any change found later comes from
    // the click.
    const auto before = test::LeagueFolderFiles();
    ClickBoxScoreList(0);
    ASSERT_EQ(test::Messages().log.size(), 1u) << c.what;
    EXPECT_EQ(test::Messages().log[0].text, "The box score file " + path + " is damaged and could not be shown.") << c.what;
    EXPECT_EQ(test::LeagueFolderFiles(), before) << c.what;
    EXPECT_EQ(FolderExists(path), c.folder) << c.what;
    EXPECT_EQ(League.SlotTeamNumber[1], 1) << c.what;
    EXPECT_TRUE(OpenedWindowRequests().empty()) << c.what;
    // The first two cases use the same path, so the obstacle must be gone before the next one. The
    // path is mapped first because the file library needs the host's own form.
    std::filesystem::remove_all(*MapPath(path));
  }
}

TEST_F(GameBoxViewTest, AMissingBoxFileOfAnyLayoutIsNotAvailable) {
  for (uint8_t format : {2, 3, 11}) {
    test::Messages().log.clear();
    ListGame(format);
    ClickBoxScoreList(0);  // no BOX1.BOX
    // The braces turn the format into an int, as a uint8_t would be printed as a character.
    ASSERT_EQ(test::Messages().log.size(), 1u) << int{format};
    EXPECT_EQ(test::Messages().log[0].text, "This boxscore is not available!");
  }
  EXPECT_TRUE(OpenedWindowRequests().empty());
}

TEST_F(GameBoxViewTest, AClickDuringAGameOnlyBeeps) {
  ListGame(11);
  WriteBox(1, {}, 99);
  // The list and a readable box are already in place, so the session flag is the only thing that
  // can stop the click.
  Session.GameSessionActive = "Y";
  ClickBoxScoreList(0);
  EXPECT_TRUE(OpenedWindowRequests().empty());
  EXPECT_TRUE(test::Messages().log.empty());
}

}  // namespace
}  // namespace gv
