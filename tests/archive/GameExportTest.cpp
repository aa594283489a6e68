// The game export file: its name, where the information block and the film sit, the plain
// copy of a box without a film, the window's list of games and its messages, and the
// once-only screen-name reminder.
#include <gtest/gtest.h>

#include <string>

#include "archive/GameExport.h"
#include "league/DataTree.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "engine/GameSetupState.h"
#include "platform/WindowOpener.h"
#include "platform/HostPaths.h"
#include "platform/Paths.h"
#include "platform/Texts.h"
#include "support/TestSupport.h"
#include "platform/Today.h"

namespace gv {
namespace {

// The league part drops everything but letters and digits and stops at 20 characters, the week is
// padded to two digits, and blanks around the score are trimmed: week 7 becomes "Week 07", and "
// RIV 21 LAK 14" loses its leading blank.
TEST(ExportFileName, LeagueNameDateWeekAndScore) {
  struct Case {
    std::string league;
    int week;
    std::string score, name;
  };
  const Case cases[] = {
      {"Pro #1 League!!", 7, "RIV 21 LAK 14      ", "Pro1League 12-05-2026 Week 07 RIV 21 LAK 14.XBX"},
      {"Metro League", 12, " RIV 21 LAK 14", "MetroLeague 12-05-2026 Week 12 RIV 21 LAK 14.XBX"},
      // 20 kept characters: blanks and removed characters do not count.
      {"A b@c?d/e\\f|g$h#i&j*k.l!mnopqrstuvwxyz", 0, "X 1 Y 2", "Abcdefghijklmnopqrst 12-05-2026 Week 00 X 1 Y 2.XBX"},
      // League data never makes a path.
      {"Lg", 3, "R/V 2 L:K 1\\", "Lg 12-05-2026 Week 03 RV 2 LK 1.XBX"},
  };
  // The date is passed in as text, so the expected names hold on whatever day the test runs.
  for (const Case& c : cases) EXPECT_EQ(BuildExportFileName(c.league, "12-05-2026", c.week, c.score), c.name);
  EXPECT_EQ(ExportLeagueNamePart("Pro #1 League!!"), "Pro1League");
  // Today's date changes, so only its length is checked, the same ten characters as "12-05-2026".
  EXPECT_EQ(TodayDateText().size(), 10u);
}

// Records are 100 bytes and counted from 1, so record 2301 starts at byte 2300 * 100 = 230000 and
// record 2350 at 234900. Byte 235000 would already be record 2351, and 230001 is the second byte
// of a record, which does not count.
TEST(ExportFileLayout, TheExtendedRosterLooksAtTheFirstByteOfRecords2301To2350) {
  struct Case {
    std::size_t at;
    bool extended;
  };
  for (const Case c : {Case{229999, false}, Case{230000, true}, Case{230001, false}, Case{234900, true},
                       Case{234901, false}, Case{235000, false}}) {
    std::string bytes(250000, '\0');
    bytes[c.at] = 1;
    EXPECT_EQ(HasExtendedRoster(bytes), c.extended) << c.at;
  }
  // Every byte here is nonzero, so only the length can make the answer false.
  EXPECT_FALSE(HasExtendedRoster(std::string(1000, '\1')));  // a short file has no such records
}

TEST(ExportFileLayout, OnlyABareFlmNameIsAFilm) {
  EXPECT_TRUE(IsBareFilmName("05 Riverton at Lakeside.flm"));
  EXPECT_TRUE(IsBareFilmName("05 Riverton at Lakeside.FLM"));
  // Besides wrong extensions, this covers each way a name can carry a path: a parent folder, a
  // drive letter without a backslash, and both kinds of slash. "FLM" has no dot and so no
  // extension.
  for (const char* name : {"", "game.txt", "..\\x.flm", "C:x.flm", "a/b.flm", "a\\b.flm", "FLM"})
    EXPECT_FALSE(IsBareFilmName(name)) << name;
}

// A league folder with one game's box file (BOX1.BOX) whose bytes the test chooses.
class ExportRun : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(test::DriveC() / "League");
    std::filesystem::create_directories(test::DriveC() / "Out");
    Folders.LeagueFolder = "C:\\League\\";
    LeagueRules.LeagueName = "Pro #1 League!!";
  }
  // A 250,000-byte box: score text, week 7 at byte 390, the block marker and the film name.
  static std::string Box(const std::string& film, bool extended = false) {
    std::string box(250000, '\0');
    // The pattern repeats only every 251 bytes, which does not divide the 100-byte records, so a
    // block copied to the wrong place shows up in the comparisons. It must be laid down first,
    // because the lines below overwrite parts of it.
    for (std::size_t i = 0; i < box.size(); ++i) box[i] = static_cast<char>((i * 7) % 251);
    box.replace(0, 20, "RIV 21 LAK 14       ");
    box[390] = 7;
    // The pattern leaves nonzero first bytes in these 50 records, which would read as an extended
    // roster, so they are cleared. Setting 232500 afterwards, the start of record 2326, turns it
    // on again.
    for (std::size_t r = 0; r < 50; ++r) box[230000 + r * 100] = 0;
    if (extended) box[232500] = 1;
    // The name fills a 40-character field padded with blanks. It must not be longer than 40, or
    // the unsigned subtraction wraps round to a huge count.
    box.replace(140000 + 4459, 40, film + std::string(40 - film.size(), ' '));
    return box;
  }
  static std::string Film(int records) {
    std::string film;
    // Each 900-byte record holds a single letter, 'B' for the first and 'C' for the second, so a
    // test can tell which record landed where.
    for (int k = 1; k <= records; ++k) film += std::string(900, static_cast<char>('A' + k));
    return film;
  }
  // Writes the box, and the film only when a name is given, then exports game 1 and returns the
  // resulting bytes. An unreadable result comes back as an empty string, which fails the caller's
  // size or content check.
  std::string Export(const std::string& box, const std::string& filmName = "", const std::string& film = "") {
    test::WriteHostFile("League/BOX1.BOX", box);
    if (!filmName.empty()) test::WriteHostFile("League/" + filmName, film);
    const std::string path = ExportGame(1, "C:\\Out\\");
    EXPECT_FALSE(path.empty());
    const auto bytes = ReadFileBytes(path);
    return bytes ? *bytes : std::string();
  }
};

TEST_F(ExportRun, TheFileIsTheBoxThenTheBlockThenTheFilm) {
  const std::string box = Box("05 Riverton at Lakeside.flm");
  const std::string file = Export(box, "05 Riverton at Lakeside.flm", Film(2));
  // The film starts at 300600 and its two records add 2 * 900 bytes.
  ASSERT_EQ(file.size(), 300600u + 1800u);
  EXPECT_EQ(file.substr(0, box.size()), box);
  EXPECT_EQ(file.substr(140000, 10000), box.substr(140000, 10000));
  EXPECT_EQ(file.substr(250000, 50600), std::string(50600, '\0'));  // unwritten between box and film
  EXPECT_EQ(file.substr(300600, 900), std::string(900, 'B'));
  EXPECT_EQ(file.substr(301500, 900), std::string(900, 'C'));
  const auto names = ListFiles("C:\\Out\\", "*");
  ASSERT_EQ(names.size(), 1u);
  // Only the two ends of the name are compared, since today's date stands between them.
  EXPECT_EQ(names[0].substr(0, 11), "Pro1League ");
  EXPECT_TRUE(EndsWith(names[0], " Week 07 RIV 21 LAK 14.XBX")) << names[0];
}

TEST_F(ExportRun, AnExtendedRosterMovesTheFilmTo390600) {
  const std::string file = Export(Box("x.FLM", true), "x.FLM", Film(1));
  ASSERT_EQ(file.size(), 390600u + 900u);
  EXPECT_EQ(file.substr(390600, 900), std::string(900, 'B'));
  // The usual film position is left as zeros: the film is moved by 90,000 bytes, not written
  // twice.
  EXPECT_EQ(file.substr(300600, 900), std::string(900, '\0'));
}

// The film is 990 bytes, which rounds up to two records. The second holds 90 bytes of data from
// 301500 and 810 zeros from 301590.
TEST_F(ExportRun, APartialLastFilmRecordCountsAsOneAndIsPadded) {
  const std::string file = Export(Box("x.flm"), "x.flm", Film(1) + std::string(90, 'Z'));
  ASSERT_EQ(file.size(), 300600u + 1800u);
  EXPECT_EQ(file.substr(301500, 90), std::string(90, 'Z'));
  EXPECT_EQ(file.substr(301590, 810), std::string(810, '\0'));
}

// A blank name, a wrong extension and a name with a path all count as no film, and the result then
// ends with the box, without the zeros that otherwise lead up to a film.
TEST_F(ExportRun, ABoxNamingNoFilmGivesAPlainCopy) {
  for (const std::string& film : {std::string(), std::string("notes.txt"), std::string("..\\x.flm")}) {
    const std::string box = Box(film);
    EXPECT_EQ(Export(box), box) << film;
  }
}

TEST_F(ExportRun, AMissingBoxOrFilmEndsTheRunWithTheCorruptionMessage) {
  ReadExportGames();
  GameExport.Marked = {1};
  // Two 40-byte records, visitor and home, make one game, so 80 bytes list game 1 alone.
  test::WriteHostFile("League/SCORES", std::string(80, '\1'));
  ReadExportGames();
  // Marking has to follow the reading, which clears the marks.
  MarkAllExportGames(true);
  test::Messages().log.clear();
  EXPECT_FALSE(RunGameExport("C:\\Out"));  // no BOX1.BOX
  ASSERT_EQ(test::Messages().log.size(), 1u);
  EXPECT_EQ(test::Messages().log[0].text, "Files corrupted, unable to export!");
  EXPECT_EQ(test::Messages().log[0].title, "Files corrupted, unable to export!");

  test::WriteHostFile("League/BOX1.BOX", Box("gone.flm"));
  test::Messages().log.clear();
  // The game is still marked after the failed run. Otherwise the message would be the one about no
  // marked boxes.
  EXPECT_FALSE(RunGameExport("C:\\Out"));  // the film is missing
  EXPECT_EQ(test::Messages().log.at(0).text, "Files corrupted, unable to export!");
  EXPECT_TRUE(ListFiles("C:\\Out\\", "*").empty());
}

TEST_F(ExportRun, TheRunWritesEveryMarkedGameAndSaysWhere) {
  // 160 bytes list two games, but only game 1 has a box file. The run can succeed only if it
  // leaves the unmarked game 2 alone.
  test::WriteHostFile("League/SCORES", std::string(160, '\0'));
  test::WriteHostFile("League/BOX1.BOX", Box(""));
  ReadExportGames();
  ToggleExportGame(1);
  test::Messages().log.clear();
  EXPECT_TRUE(RunGameExport("C:\\Out"));
  ASSERT_EQ(test::Messages().log.size(), 1u);
  // The folder was given without its closing backslash, and the message shows it added.
  EXPECT_EQ(test::Messages().log[0].text, "Export files are located in C:\\Out\\");
  EXPECT_EQ(test::Messages().log[0].title, "Export Complete!");
  EXPECT_EQ(ListFiles("C:\\Out\\", "*.XBX").size(), 1u);
}

TEST_F(ExportRun, NoMarkedGameWritesNothing) {
  test::WriteHostFile("League/SCORES", std::string(80, '\0'));
  ReadExportGames();
  ToggleExportGame(1);
  ToggleExportGame(1);  // a second double-click unmarks
  MarkAllExportGames(true);
  MarkAllExportGames(false);  // "Clear"
  test::Messages().log.clear();
  EXPECT_FALSE(RunGameExport("C:\\Out\\"));
  ASSERT_EQ(test::Messages().log.size(), 1u);
  EXPECT_EQ(test::Messages().log[0].text, "There are no boxes marked for export!");
  EXPECT_EQ(test::Messages().log[0].title, "No boxes selected!");
  EXPECT_TRUE(ListFiles("C:\\Out\\", "*").empty());
}

TEST_F(ExportRun, TheListShowsEachGameFromItsFirstRecordAndTheLastOneOfAnOddFile) {
  League.TeamCityNames[3] = "Riverton  ";
  League.TeamCityNames[4] = "Lakeside";
  ScoreRecord visitor;
  visitor.TeamNumber = 3;
  visitor.OpponentNumber = 4;
  visitor.Points = 21;
  visitor.OpponentPoints = 14;
  visitor.Week = 3;
  const std::vector<uint8_t> bytes = EncodeRecord(visitor);
  std::string scores(bytes.begin(), bytes.end());
  // The right side is built from the old value first, giving visitor, 40 zeros, visitor: 120
  // bytes, with game 2 starting at byte 80.
  scores += std::string(40, '\0') + scores;  // game 2 has only its visitor's record
  test::WriteHostFile("League/SCORES", scores);
  ReadExportGames();
  ASSERT_EQ(GameExport.Games.size(), 2u);
  ToggleExportGame(2);
  const std::vector<std::string> lines = ExportGameListLines();
  // The blanks stored after "Riverton" are trimmed. Games are numbered from 1 and lines from 0, so
  // the toggled game 2 is lines[1].
  EXPECT_EQ(lines[0], "  Week 3 Riverton 21  Lakeside 14");
  EXPECT_EQ(lines[1], "* Week 3 Riverton 21  Lakeside 14");
  EXPECT_EQ(GameExport.LastClicked, 2);
  ReadExportGames();  // every opening clears the marks
  EXPECT_EQ(ExportGameListLines()[1].substr(0, 2), "  ");
}

TEST(ScreenNameReminder, TheDefaultNameIsMentionedOncePerSettingsFile) {
  std::filesystem::create_directories(*MapPath(Folders.ProgramFolder));
  // Written in lower case on purpose: it must still be taken for the default name MyName.
  ProgramSettings.InternetScreenName = "myname";
  test::Messages().answers = {MsgAnswer::Yes};
  ClearOpenedWindowRequests();
  AskForScreenNameOnce();
  ASSERT_EQ(test::Messages().log.size(), 1u);
  EXPECT_EQ(test::Messages().log[0].text, "To change your screen name (MyName) go to the setup sceen.");
  EXPECT_EQ(test::Messages().log[0].title, "Change Your Screen Name?");
  // The scripted Yes answer is what opens the setup window, on tab 4.
  EXPECT_EQ(OpenedWindowRequests(), std::vector<std::string>{"GAMESETUP"});
  EXPECT_EQ(GameSetup.CurrentTab, 4);
  const auto settings = ReadFileBytes(SettingsFileName());  // in the current folder
  // The size is checked first so that reading index 1087 stays inside the file. The comma found
  // there is the saved sign that the reminder was shown.
  ASSERT_TRUE(settings && settings->size() > 1087);
  EXPECT_EQ((*settings)[1087], ',');
  AskForScreenNameOnce();
  EXPECT_EQ(test::Messages().log.size(), 1u);

  // Another name is never asked about.
  ProgramSettings.ScreenNameReminderMarker = 0;
  // With the marker back at 0, only the changed name can keep the reminder quiet, so the log stays
  // at the one message from the first call.
  ProgramSettings.InternetScreenName = "Coach K";
  AskForScreenNameOnce();
  EXPECT_EQ(test::Messages().log.size(), 1u);
}

}  // namespace
}  // namespace gv
