// The game film viewer: the play count of a film file (a trailing part of 90 bytes counts),
// the texts of one play, the last play's "Game Over", the film list's files, the written
// report and the viewer's own clock and spot values.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "display/sideviews/FilmViewer.h"
#include "engine/FilmRecord.h"
#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/ProgramSettings.h"
#include "platform/WindowOpener.h"
#include "platform/RecordCodec.h"
#include "reports/ReportDispatch.h"
#include "reports/ReportPage.h"
#include "platform/ReportText.h"
#include "stats/GameFilm.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// Builds one play that is the same for each n except for the second team's score, which is n
// itself. That score lets a test tell which play of a film it is looking at.
FilmPlayRecord Play(int n) {
  FilmPlayRecord r;
  r.TeamLocationNames[1] = "Avalon";
  r.TeamLocationNames[2] = "Brookfield";
  r.Quarter = 2;
  r.QuarterSecondsLeft = 605;
  r.Scores[1] = 7;
  r.Scores[2] = static_cast<uint8_t>(n);
  r.Down = 3;
  r.YardsToGo = 4;
  r.YardsToGoal = 70;
  // The count has to agree with the lines filled in below.
  r.LineCount = 2;
  r.Lines[1] = "Smith runs left";
  r.Lines[2] = "for 4 yards";
  r.OffensePersonnel = "2W2";
  r.OffenseCallText = "DIVE";
  r.DefenseFormationCode = "4-3";
  r.DefenseCallText = "BASIC";
  return r;
}

// A film file of `plays` whole records and `extra` further bytes.
std::string FilmBytes(int plays, int extra) {
  std::string bytes;
  for (int n = 1; n <= plays; ++n) {
    // The records go through the same encoder the program uses, so the files follow its layout of
    // 900 bytes a play.
    const std::vector<uint8_t> record = EncodeRecord(Play(n));
    bytes.append(record.begin(), record.end());
  }
  return bytes + std::string(static_cast<std::size_t>(extra), '\0');
}

class Films : public ::testing::Test {
 protected:
  void SetUp() override {
    Folders.LeagueFolder = "C:\\League\\";
    // Adds up the requested pauses instead of waiting, so a test can check the total and still run
    // at once.
    FilmViewer.Sleep = [this](int ms) { slept += ms; };
  }
  int slept = 0;
};

TEST_F(Films, TrailingNinetyBytesCountAsAPlay) {
  test::WriteHostFile("League/Week 1.FLM", FilmBytes(5, 90));
  ASSERT_TRUE(ChooseGameFilm("Week 1.FLM"));
  // Five records take 4,500 bytes, and the remaining 90 are a tenth of a record, just enough to
  // count as one more play.
  EXPECT_EQ(Game.FilmRecordCount, 6);  // 4,590 bytes
  test::WriteHostFile("League/Week 2.flm", FilmBytes(5, 89));
  ASSERT_TRUE(ChooseGameFilm("Week 2.flm"));
  EXPECT_EQ(Game.FilmRecordCount, 5);  // 4,589 bytes
  EXPECT_EQ(GameRecords.FilmFileName, "Week 2.flm");
}

TEST_F(Films, UnusableNamesAndEmptyFilesLoadNothing) {
  test::WriteHostFile("League/Week 1.flm", FilmBytes(2, 0));
  test::WriteHostFile("League/empty.flm", "");
  // A good film is chosen first, so the last check can show that none of the refused names
  // displaces it.
  ASSERT_TRUE(ChooseGameFilm("Week 1.flm"));
  for (const char* bad : {"..\\Week 1.flm", "C:Week 1.flm", "sub/Week 1.flm", "empty.flm", "missing.flm", "notes.txt"})
    EXPECT_FALSE(ChooseGameFilm(bad)) << bad;
  EXPECT_EQ(GameRecords.FilmFileName, "Week 1.flm");
}

// A film of its own length holding what no game films (random bytes, a byte in a play's
// reserved tail, a control character in a line) is named when the film list opens it, shows no
// play, and keeps every byte; a film as a game writes it opens.
TEST_F(Films, AFilmNoGameWroteIsNamedWhenChosenAndKeptByteForByte) {
  const std::string good = FilmBytes(5, 0);
  // The same length as the good film, so the size alone gives no reason to refuse it.
  std::string random(good.size(), '\0');
  // A fixed start value makes the bytes the same on every run, and unsigned arithmetic wraps
  // without trouble.
  uint32_t state = 193;
  for (char& b : random) {
    state = state * 1664525u + 1013904223u;
    // The top byte is taken because the low bits of such a generator repeat after a short cycle.
    b = static_cast<char>(state >> 24);
  }
  std::string tail = good;
  // This is byte 2 * 900 + 899 = 2699, the very last one of the third play.
  tail[2 * FilmPlayRecord::RecordLength + 899] = '\x01';
  std::string line = good;
  line[39] = '\x7F';
  struct Case {
    const char* what;
    std::string bytes;
    bool named;
  };
  const Case cases[] = {{"random bytes", random, true},
                        {"a byte in a play's reserved tail", tail, true},
                        {"a delete character in a line", line, true},
                        {"as a game writes it", good, false}};
  for (const Case& c : cases) {
    test::WriteHostFile("League/Damaged.flm", c.bytes);
    // The log and the count are cleared for each case, so a message or a count of 5 can only come
    // from the call below.
    test::Messages().log.clear();
    Game.FilmRecordCount = 0;
    const bool chosen = ChooseGameFilm("Damaged.flm");
    EXPECT_EQ(chosen, !c.named) << c.what;
    if (c.named) {
      // ASSERT stops the test here if there is no message, since the next check reads the first
      // entry.
      ASSERT_EQ(test::Messages().log.size(), 1u) << c.what;
      EXPECT_NE(test::Messages().log[0].text.find("C:\\League\\Damaged.flm is damaged"), std::string::npos)
          << c.what << ": " << test::Messages().log[0].text;
    } else {
      EXPECT_TRUE(test::Messages().log.empty()) << c.what;
      EXPECT_EQ(Game.FilmRecordCount, 5) << c.what;
    }
    // Compared inside EXPECT_TRUE, so a failure prints the case's name and not thousands of raw
    // bytes.
    EXPECT_TRUE(test::ReadHostFile("League/Damaged.flm") == c.bytes) << c.what << ": the film was written";
  }
}

TEST_F(Films, TextsOfAPlay) {
  // Above 50 the yards to goal turn into the offense's own side, 100 - 70 = 30. Below 50 they are
  // used as they are, and 50 itself has no side.
  EXPECT_EQ(FilmBallOnText(70), "Own 30");
  EXPECT_EQ(FilmBallOnText(51), "Own 49");
  EXPECT_EQ(FilmBallOnText(50), "50");
  EXPECT_EQ(FilmBallOnText(49), "Opp 49");
  EXPECT_EQ(FilmBallOnText(30), "Opp 30");
  EXPECT_EQ(FilmBallOnText(0), "");
  // 605 seconds are 10 * 60 + 5. The leading space is part of the text.
  EXPECT_EQ(FilmClockText(605), " 10:05");
  EXPECT_EQ(FilmClockText(59), " 0:59");
  EXPECT_EQ(FilmDownText(3, 4), "3rd and 4");
  // Downs outside 1 to 4 give no text, unlike the field's down marker, which does print a fifth.
  EXPECT_EQ(FilmDownText(0, 10), "");
  EXPECT_EQ(FilmDownText(5, 10), "");
}

TEST_F(Films, ViewerStepsToTheLastPlay) {
  test::WriteHostFile("League/Week 1.flm", FilmBytes(6, 0));
  ASSERT_TRUE(ChooseGameFilm("Week 1.flm"));
  ActivateFilmViewer();
  EXPECT_EQ(FilmViewer.ScrollMax, 6);
  // Opening the viewer sets the range of the scroll bar but shows no play until the bar is moved.
  EXPECT_TRUE(FilmViewer.PrintedLines.empty());
  EXPECT_EQ(FilmViewer.Caption, "GAME FILM");
  FilmScrollChanged(2);
  EXPECT_EQ(FilmViewer.Caption, "Game Film: Week 1.flm");
  // Both numbers are padded to two places, hence the double space before the 6.
  EXPECT_EQ(FilmViewer.PlayLabel, " 2 of  6");
  EXPECT_EQ(FilmViewer.ClockLabel, " 10:05");
  EXPECT_EQ(FilmViewer.BallOnLabel, "Own 30");
  EXPECT_EQ(FilmViewer.DownLabel, "3rd and 4");
  EXPECT_EQ(FilmViewer.OffenseLabel, " Offense: 2W2 DIVE");
  EXPECT_EQ(FilmViewer.DefenseLabel, " Defense: 4-3 BASIC");
  // Entry 1 here is the second team, whose score is the play's number.
  EXPECT_EQ(FilmViewer.TeamScore[1], "2");
  ASSERT_EQ(FilmViewer.PrintedLines.size(), 3u);
  // The text is padded to 40 characters, 15 of its own and 25 spaces, behind an indent of three.
  EXPECT_EQ(FilmViewer.PrintedLines[0], "   Smith runs left" + std::string(25, ' '));
  EXPECT_EQ(FilmViewer.YardLineNumber, 30);
  EXPECT_EQ(Game.QuarterSecondsLeft, 0);  // the game's own clock is untouched
  FilmScrollChanged(6);
  EXPECT_EQ(FilmViewer.PlayLabel, " 6 of  6");
  EXPECT_EQ(FilmViewer.PrintedLines.back(), "   Game Over");
  // The pause is not checked, so even the line-by-line printing asks for no sleep.
  EXPECT_EQ(slept, 0);
}

TEST_F(Films, PauseSleepsAfterEachLine) {
  ProgramSettings.PbpLineDelay = 7;
  test::WriteHostFile("League/Week 1.flm", FilmBytes(1, 0));
  ASSERT_TRUE(ChooseGameFilm("Week 1.flm"));
  ActivateFilmViewer();
  FilmViewer.PauseChecked = true;
  FilmScrollChanged(1);
  // The film's only play is also its last, so the closing "Game Over" line adds no pause of its
  // own.
  EXPECT_EQ(slept, 1000);  // two lines of 500 ms
}

TEST_F(Films, ReportLinkOpensAtItsPlay) {
  test::WriteHostFile("League/Week 1.flm", FilmBytes(4, 0));
  ASSERT_TRUE(ChooseGameFilm("Week 1.flm"));
  // A start play set before the viewer opens takes it straight there, without a scroll.
  ReportWindow.FilmStartPlay = 3;
  ActivateFilmViewer();
  EXPECT_EQ(FilmViewer.FilmCurrentPlay, 3);
  EXPECT_EQ(FilmViewer.PlayLabel, " 3 of  4");
  // The lines of play 3 are still in the viewer at this point, so the second opening has to clear
  // them.
  ReportWindow.FilmStartPlay = 5;  // past the film: nothing shown
  ActivateFilmViewer();
  EXPECT_TRUE(FilmViewer.PrintedLines.empty());
}

TEST_F(Films, ListHoldsOnlyFilmFiles) {
  test::WriteHostFile("League/Week 1.FLM", FilmBytes(1, 0));
  test::WriteHostFile("League/notes.txt", "x");
  ActivateFilmList();
  EXPECT_EQ(FilmViewer.ListFolderLabel, "Games in C:\\League\\");
  // The ending matches in either case, and the name is listed as it stands on disk.
  EXPECT_EQ(ListGameFilms(), std::vector<std::string>{"Week 1.FLM"});
}

TEST_F(Films, ReportBlockPerPlay) {
  test::WriteHostFile("League/Week 1.flm", FilmBytes(2, 0));
  ASSERT_TRUE(ChooseGameFilm("Week 1.flm"));
  ActivateFilmViewer();
  ASSERT_TRUE(PrintGameFilm());
  EXPECT_EQ(Report.ReportKind, "GAMEFILM");
  const std::string text = test::ReadHostFile("League/TEMPGRV.TXT");
  // The score of 1 marks this as the first play. The text is 61 characters long, so 14 spaces fill
  // it up to 75 and the star follows in column 76.
  const std::string first = "Avalon 7 Brookfield 1" + std::string(13, ' ') + "2  10:05  Own 30  3rd and 4";
  EXPECT_EQ(text.substr(0, first.size()), first);
  EXPECT_NE(text.find(std::string(75 - first.size(), ' ') + "*\r\nOffense: 2W2 DIVE"), std::string::npos);
  const std::string rule = std::string(80, '_') + "\r\n";
  // The last rule must be the very end of the file, with nothing printed after it.
  EXPECT_EQ(text.size() - text.rfind(rule), rule.size());
  size_t blocks = 0;
  // Searching on from one character further cannot find the same rule twice, because only 79
  // underscores are left before its line end.
  for (size_t at = text.find(rule); at != std::string::npos; at = text.find(rule, at + 1)) ++blocks;
  EXPECT_EQ(blocks, 2u);
}

TEST_F(Films, ViewPrintShowsTheFilmInTheReportWindow) {
  test::WriteHostFile("League/Week 1.flm", FilmBytes(2, 0));
  ASSERT_TRUE(ChooseGameFilm("Week 1.flm"));
  ActivateFilmViewer();
  ProgramSettings.ReportStyle = TraditionalReportStyle;
  int opened = 0;
  std::string kindShown;
  RegisteredWindow window;
  window.ShowModal = [&] {
    ++opened;
    // The kind is noted while the window is opening, which proves that the report was already set
    // up by then.
    kindShown = Report.ReportKind;
  };
  // The window has to be registered under this name before printing, as PrintGameFilm opens it
  // within the call.
  RegisterWindow(ReportWindowName, window);
  ASSERT_TRUE(PrintGameFilm());
  UnregisterWindow(ReportWindowName);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(kindShown, "GAMEFILM");
}

}  // namespace
}  // namespace gv
