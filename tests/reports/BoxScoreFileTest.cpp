/*
 * Writes a box score file for a two-team game and checks its raw bytes, what a read restores, and
 * the lines the report and the views keep. The layout is fixed: statistics, drive lines, counters,
 * the information block, the box text and the play log each start at a set byte of a 250,000-byte
 * file. Tests set the globals, call WriteBoxScoreFile, then either inspect Bytes or overwrite the
 * globals and call LoadBoxScoreFile, so that a value can only have come from the file. The image
 * outlives a write, so a write meant to start from nothing needs ForgetBoxImage first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/lineups/GameDayRoster.h"
#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/Parks.h"
#include "league/SessionFlags.h"
#include "platform/Dice.h"
#include "platform/RecordCodec.h"
#include "reports/BoxFixture.h"
#include "reports/BoxScoreFile.h"
#include "reports/BoxView.h"
#include "platform/ReportText.h"
#include "reports/ReportPage.h"
#include "stats/TeamStatTables.h"
#include "stats/GameFilm.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

namespace fs = std::filesystem;
using test::DriveC;

// Maps the league folder onto a directory below the test drive, so the file the writer makes as
// BOX7.BOX is the one BoxPath opens.
class BoxFile : public ::testing::Test {
 protected:
  void SetUp() override {
    test::SetTwoTeams();
    fs::create_directories(DriveC() / "League");
    Folders.LeagueFolder = "C:\\League\\";
    Game.GameFileName = "BOX7.BOX";
    Session.GameType = "L";
    Session.CoachType[1] = "H";
    Session.CoachType[2] = "C";
    Game.PrecipitationText = "None";
    Game.WindText = "10+";
    Game.GameTemperature = 45;
  }
  // Stays on BOX7.BOX even when a test changes Game.GameFileName, so Bytes can still read the
  // earlier file after a failed write.
  static fs::path BoxPath() { return DriveC() / "League" / "BOX7.BOX"; }
  // Binary mode keeps every byte as stored. A file that cannot be opened gives an empty vector, so
  // check the size or the write's result before indexing.
  static std::vector<uint8_t> Bytes() {
    std::ifstream in(BoxPath(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // Low byte first, then cut to a signed 16-bit value: bytes 255 and 255 give -1. The offset
  // counts from 0, and both bytes must lie inside the vector, as nothing checks the range.
  static int I16At(const std::vector<uint8_t>& b, std::size_t at) { return int16_t(b[at] | (b[at + 1] << 8)); }
  static std::string TextAt(const std::vector<uint8_t>& b, std::size_t at, std::size_t n) {
    return std::string(b.begin() + long(at), b.begin() + long(at + n));
  }
};

TEST_F(BoxFile, RegionsStandAtTheirBytesAndLateRosterSlotsRoundTrip) {
  test::AddPlayer(1, 1, "First, A").Games = 1;
  League.SlotPlayerStats[GameStatSet][1][1].RushAttempts = 12;
  // Values depend on the slot number, so a record read from a neighbor's place shows up as a wrong
  // number: slot 80 gets 240 yards, letter O and 1080 plays.
  for (int p = 76; p <= 100; ++p) {
    PlayerSeasonStats& g = test::AddPlayer(2, p, "Late, B");
    g.Games = 1;
    g.PassYards = int16_t(p * 3);
    g.InjuryLetter = std::string(1, "ORPQD"[p % 5]);
    League.SlotPlayerTraits[2][p].PlaysOnOffense[1] = int16_t(p + 1000);
  }
  Game.DriveLineCount = 2;
  Game.DriveLines[2] = "Second drive";
  Game.PlayLogCount = 3;
  Game.PlayLog[3].Summary = "Smith up the middle";
  ASSERT_TRUE(WriteBoxScoreFile());

  const auto b = Bytes();
  ASSERT_GE(b.size(), 250000u);
  EXPECT_EQ(b[232900], 1);                       // side 2, slot 80: Games
  EXPECT_EQ(I16At(b, 232900 + 19), 0);           // (spot check below by the round trip)
  EXPECT_EQ(b[232900 + 99], uint8_t("ORPQD"[80 % 5]));
  EXPECT_EQ(I16At(b, 244750 + 201), 1080);       // side 2, slot 80: plays on offense
  EXPECT_EQ(TextAt(b, 85100, 12), "Second drive");
  // Log entries take 100 bytes each from byte 200,000, which puts entry 3 at 200,200. The down,
  // spot and clock fields, 5 + 6 + 6 bytes, stand in front of the summary.
  EXPECT_EQ(TextAt(b, 200200 + 5 + 6 + 6, 19), "Smith up the middle");
  EXPECT_EQ(b[44000], 1);                        // side 1, slot 1: Games

  // Without this clearing, the checks after the load would pass on values still in memory.
  for (int p = 76; p <= 100; ++p) {
    League.SlotPlayerStats[GameStatSet][2][p] = PlayerSeasonStats{};
    League.SlotPlayerTraits[2][p].PlaysOnOffense[1] = 0;
  }
  Game.DriveLines[2].clear();
  Game.PlayLog[3] = BoxTextLine{};
  ASSERT_TRUE(LoadBoxScoreFile());
  for (int p = 76; p <= 100; ++p) {
    const PlayerSeasonStats& g = League.SlotPlayerStats[GameStatSet][2][p];
    EXPECT_EQ(g.PassYards, p * 3) << p;
    EXPECT_EQ(g.InjuryLetter, std::string(1, "ORPQD"[p % 5])) << p;
    EXPECT_EQ(League.SlotPlayerTraits[2][p].PlaysOnOffense[1], p + 1000) << p;
  }
  EXPECT_EQ(League.SlotPlayerStats[GameStatSet][1][1].RushAttempts, 12);
  EXPECT_EQ(Game.DriveLines[2], "Second drive");
  EXPECT_EQ(Game.PlayLog[3].Summary, "Smith up the middle");
}

TEST_F(BoxFile, GameCountersOfPlayersWithoutGamesAreZeroButTheirStatusIsKept) {
  test::AddPlayer(1, 5, "Idle, C");
  // This player has no game, so his 9 must not reach the file, while his injury, rest and active
  // mark must.
  League.SlotPlayerExtraStats[GameStatSet][1][5].BadRuns = 9;
  League.SlotPlayerIds[1][5].CurrentInjury = 4;
  League.SlotPlayerIds[1][5].Active = 99;
  League.RestPlaysLeft[1][5] = 400;  // saturates in its byte
  test::AddPlayer(1, 6, "Busy, D").Games = 1;
  League.SlotPlayerExtraStats[GameStatSet][1][6].ExtraArrayB[3] = 700;  // stored as one byte
  League.SlotPlayerTraits[1][6].Blitzes[1] = 300;
  ASSERT_TRUE(WriteBoxScoreFile());
  const auto b = Bytes();
  // Counters records are 250 bytes each and side 1 starts at byte 100,000, so slot 5 stands at
  // 101,000 and slot 6 at 101,250.
  const std::size_t idle = 100000 + 4 * 250, busy = 100000 + 5 * 250;
  EXPECT_EQ(b[idle + 182], 0);
  EXPECT_EQ(b[idle + 215], 4);
  EXPECT_EQ(b[idle + 216], 255);
  EXPECT_EQ(b[idle + 217], 99);
  // The array's third entry, two bytes past its first. 700 is held at 255; plain truncation to a
  // byte would leave 188.
  EXPECT_EQ(b[busy + 22 + 2], 255);
  // Held at the limit in the same way: 300 would otherwise wrap to 44.
  EXPECT_EQ(b[busy + 211], 255);
}

// A slot's counters record holds its status bytes (injury, rest, active mark) whenever any of
// them is set, and is zero bytes through and through when none is and the slot has no game.
TEST_F(BoxFile, EachSlotsCountersRecordHoldsItsStatusOrIsZeroBytes) {
  struct Case {
    const char* name;
    int injury, rest, active;
  };
  const Case cases[] = {{"nothing set", 0, 0, 0}, {"an injury", 3, 0, 0}, {"rest left", 0, 7, 0}, {"an active mark", 0, 0, 99}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::AddPlayer(2, 80, "Late, E");
    League.SlotPlayerIds[2][80].CurrentInjury = uint8_t(c.injury);
    League.RestPlaysLeft[2][80] = c.rest;
    League.SlotPlayerIds[2][80].Active = uint8_t(c.active);
    // Side 1's slot 3 gets the same status although this test adds no player there, so the status
    // bytes do not depend on one being added.
    League.SlotPlayerIds[1][3].CurrentInjury = uint8_t(c.injury);
    League.RestPlaysLeft[1][3] = c.rest;
    League.SlotPlayerIds[1][3].Active = uint8_t(c.active);
    ASSERT_TRUE(WriteBoxScoreFile());
    const auto b = Bytes();
    // One record from each end of the file: side 2's slot 80 and side 1's slot 3.
    for (const std::size_t at : {std::size_t{244750}, std::size_t{100000 + 2 * 250}}) {
      // All 250 bytes are compared, so a stray counter in a slot without a game fails as surely as
      // a wrong status byte.
      std::vector<uint8_t> expected(250, 0);
      expected[215] = uint8_t(c.injury);
      expected[216] = uint8_t(c.rest);
      expected[217] = uint8_t(c.active);
      EXPECT_TRUE(std::equal(expected.begin(), expected.end(), b.begin() + long(at))) << at;
    }
  }
  // A fresh record encodes to zero bytes.
  std::vector<uint8_t> fresh(Stat2000Record::RecordLength, 0);
  EncodeRecord(Stat2000Record{}, fresh.data());
  EXPECT_EQ(std::count(fresh.begin(), fresh.end(), 0), Stat2000Record::RecordLength);
}

TEST_F(BoxFile, HeaderRecordsHoldTheSituationAndTotalsAtTheirBytes) {
  Game.TeamScore[2] = 24;
  Game.TeamScore[1] = 7;
  for (int q = 1; q <= 5; ++q) Game.QuarterScores[2][q] = q * 2;
  // The half second is not carried up here: 1806 is stored in four bytes, low byte first, as 14,
  // 7, 0 and 0.
  League.TeamMiscRecords[2].TimeOfPossession[1] = 1806.5;
  // The next three values do not fit a byte and are held at its limits: 300 and 270 become 255,
  // and -1 becomes 0.
  TeamStats.TeamRushingAttempts[1] = 300;
  Game.TimeoutsLeft[1] = -1;
  Game.TeamPenaltyYards[2] = 270;
  ASSERT_TRUE(WriteBoxScoreFile());
  const auto b = Bytes();
  // The file opens with the result as text, side 1 first whatever the score, padded with blanks.
  EXPECT_EQ(TextAt(b, 0, 20), "VIS 7 HOM 24        ");
  // Side 2's team number, the byte a read checks before it accepts the file.
  EXPECT_EQ(b[205], 2);
  EXPECT_EQ(b[232], 24);
  for (int q = 1; q <= 5; ++q) EXPECT_EQ(b[245 + q], q * 2);
  EXPECT_EQ(b[251] | (b[252] << 8) | (b[253] << 16) | (b[254] << 24), 1806);
  EXPECT_EQ(b[109], 255);
  EXPECT_EQ(b[103], 0);
  // Timeouts and penalty yards are limited in Game as well, so memory and file agree after the
  // write.
  EXPECT_EQ(Game.TimeoutsLeft[1], 0);
  EXPECT_EQ(b[228], 255);
  EXPECT_EQ(Game.TeamPenaltyYards[2], 255);
  EXPECT_EQ(b[399], 1);  // layout mark
}

TEST_F(BoxFile, HeaderReadRestoresTotalsAndKeepsTheSnapSituationUnlessResuming) {
  Game.PlayboxState = "OFFENSE";
  Game.GameQuarter = 3;
  Game.QuarterSecondsLeft = 412;
  Game.DrivePlays = 30;
  Game.DriveYards = -25;
  Game.SecondHalfChooser = 0;
  Game.FirstHalfReceiver = 2;
  Game.GameInjuryList = std::string(95, 'x');
  // The header is written to and read from a buffer in memory here; no file is involved.
  std::vector<uint8_t> image(400, 0);
  WriteBoxScoreHeader(image);
  // Changed after the write, so the read shows which fields it restores: the quarter comes back as
  // 3, the play state does not come back.
  Game.PlayboxState = "KICKOFF";
  Game.GameQuarter = 1;
  ReadBoxScoreHeader(image);
  EXPECT_EQ(Game.PlayboxState, "KICKOFF");
  EXPECT_EQ(Game.GameQuarter, 3);
  EXPECT_EQ(Game.QuarterSecondsLeft, 412);
  // The drive's 30 plays and -25 yards do not survive the round trip; both come back as 0.
  EXPECT_EQ(Game.DrivePlays, 0);
  EXPECT_EQ(Game.DriveYards, 0);
  // A chooser of 0 is filled in from the first half's receiver, here side 2.
  EXPECT_EQ(Game.SecondHalfChooser, 2);
  // The list has room for 80 characters; the other 15 are lost.
  EXPECT_EQ(Game.GameInjuryList, std::string(80, 'x'));
  // Only a resumed game takes the play state from the file, so the same image now gives OFFENSE.
  Session.ResumingSavedGame = "Y";
  ReadBoxScoreHeader(image);
  EXPECT_EQ(Game.PlayboxState, "OFFENSE");
}

TEST_F(BoxFile, GameInfoBlockTextsAndGameTypeLetter) {
  struct Case {
    const char* playoff;
    int number;
    char letter;
  } cases[] = {{"N", 0, 'R'}, {"Y", 7, 'P'}, {"Y", 15, 'C'}};
  // The type and playoff values are set again in each round, so no case rests on what the previous
  // one left.
  for (const Case& c : cases) {
    Session.GameType = "L";
    Session.PlayoffGame = c.playoff;
    Game.PlayoffGameNumber = c.number;
    ASSERT_TRUE(WriteBoxScoreFile());
    // The block starts at byte 140,000 and the letter is at 9,002 within it, as long as both coach
    // kinds have one letter.
    EXPECT_EQ(Bytes()[149002], uint8_t(c.letter)) << c.number;
  }
  // Precipitation of "None" adds no word; "Rain" below is put after the wind.
  EXPECT_EQ(BoxWeatherText(), "Temp:45 Wind: 10+");
  Game.PrecipitationText = "Rain";
  EXPECT_EQ(BoxWeatherText(), "Temp:45 Wind: 10+ Rain");

  Stadiums.Parks[3].HomeAdvantage = 4;
  Game.GameParkIndex = 3;
  LeagueRules.HomeFieldAdvantage = 0;
  EXPECT_EQ(BoxHomeFieldText(), "OFF");
  LeagueRules.HomeFieldAdvantage = 1;
  EXPECT_EQ(BoxHomeFieldText(), "ON (4)");
  // A league value other than 0 wins over the stadium's 4, as in the printed heading, though the
  // spacing differs.
  LeagueRules.HomeField = 2;
  EXPECT_EQ(BoxHomeFieldText(), "ON (2)");
}

TEST_F(BoxFile, LongerCoachKindsMoveTheLaterFieldsAndReadBackInStep) {
  GameInfoBlock info;
  info.CoachKinds[1] = "HUMAN";
  info.CoachKinds[2] = "C";
  info.GameTypeLetter = "P";
  info.WeatherText = "Temp:45 Wind: 10+";
  std::vector<uint8_t> bytes(GameInfoBlock::RecordLength, 0);
  EncodeRecord(info, bytes.data());
  // The kind is stored behind its length, and this byte holds the 5 of HUMAN.
  EXPECT_EQ(bytes[8906], 5);
  // HUMAN takes four bytes more than a one-letter kind, so each field after it moves four bytes
  // on. A reader has to follow the stored lengths and cannot use fixed offsets here.
  EXPECT_EQ(bytes[9002 + 4], 'P');
  GameInfoBlock back;
  DecodeRecord(bytes.data(), back);
  EXPECT_EQ(back.CoachKinds[1], "HUMAN");
  EXPECT_EQ(back.GameTypeLetter, "P");
  EXPECT_EQ(back.WeatherText, "Temp:45 Wind: 10+");
}

// The file's block goes through the block's own encoder: the plain writer's bytes over any
// starting bytes, with texts cut, padded and emptied, coach kinds of every length up to past
// their limit (which move the later fields), and runs of film numbers at a byte's limits.
TEST_F(BoxFile, TheGameInfoBlockEncoderLeavesThePlainWritersBytes) {
  const std::string texts[] = {"", "HUMAN", std::string(25, 'k'), "ends in blanks   "};
  // A byte that an encoder skips keeps its starting value. Zeros, blanks and a changing pattern
  // therefore show whether the fast encoder skips or fills the same bytes as the plain one.
  std::vector<std::vector<uint8_t>> starts;
  starts.emplace_back(GameInfoBlock::RecordLength, 0);
  starts.emplace_back(GameInfoBlock::RecordLength, ' ');
  std::vector<uint8_t> pattern(GameInfoBlock::RecordLength);
  // Steps of 7 modulo 256 run through all byte values before repeating, starting 3, 10, 17.
  for (std::size_t i = 0; i < pattern.size(); ++i) pattern[i] = uint8_t(i * 7 + 3);
  starts.push_back(pattern);
  for (int variant = 0; variant < 4; ++variant) {
    GameInfoBlock info;
    info.FormatMark = 255;
    // The variant rotates the four texts through the fields, so each field meets the empty, short,
    // overlong and blank-ended text once.
    info.CoachKinds[1] = texts[variant];
    info.CoachKinds[2] = texts[(variant + 2) % 4];
    info.InjuryReportLines[1] = texts[(variant + 1) % 4];
    info.InjuryReportLines[60] = std::string(45, 'i');
    info.HighlightLines[36] = texts[(variant + 3) % 4];
    info.BoxFilmFileName = "Week 01 A at B.flm";
    info.BoxFilmRecordCount = int16_t(variant % 2 == 0 ? -32768 : 32767);
    // Numbers from 256 on wrap in the cast, so the run passes from 255 back to 0 at entry 256.
    for (int i = 0; i <= 450; ++i) info.TextLineFilmRecords[i] = uint8_t(i);
    info.PlayLogFilmRecords[300] = 255;
    info.StartingOffense[22] = texts[variant];
    info.BoxInjuryHistoryLines[30] = std::string(71, 'h');
    info.TeamNumbers[2] = 192;
    info.HomeFieldText = "ON (4)";
    info.WeatherText = texts[(variant + 1) % 4];
    info.GameTypeLetter = "P";
    info.OvertimePossession[2] = 2;
    for (const auto& start : starts) {
      // Both encoders need their own copy of the same start; sharing one would let the first hide
      // a byte the second skips.
      std::vector<uint8_t> plain = start, fast = start;
      EncodeRecord(info, plain.data());
      EncodeGameInfoBlock(info, fast.data());
      ASSERT_EQ(fast, plain) << "variant " << variant;
    }
  }
}

TEST_F(BoxFile, StoredBoxTextTakesFilmNumbersAndKeepsTheLastLineAtTheCap) {
  // Ten lines more than the 450 that are kept.
  std::vector<std::string> text(460);
  for (int i = 0; i < 460; ++i) text[i] = "line " + std::to_string(i + 1);
  // 114 characters, so this line is cut to 100 when stored and its ending 42 goes to the film
  // numbers.
  text[11] = std::string(110, 'p') + "  42";
  text[459] = "the last line";
  GameInfoBlock info;
  const auto stored = StoreBoxTextLines(text, info);
  ASSERT_EQ(stored.size(), 450u);
  // The text's last line takes the 450th place, so the end is kept and lines just before it are
  // given up.
  EXPECT_EQ(stored[449], "the last line");
  EXPECT_EQ(stored[11].size(), 100u);
  EXPECT_EQ(info.TextLineFilmRecords[12], 42);
  EXPECT_EQ(info.TextLineFilmRecords[11], 0);
  std::vector<uint8_t> bytes(GameInfoBlock::RecordLength, 0);
  EncodeRecord(info, bytes.data());
  EXPECT_EQ(bytes[4511], 42);  // the block starts at byte 140,000: byte 144,511 of the file
}

// The film number is the value of the long line's last three characters without blanks, read
// as Val reads it whatever they hold: digits, blanks between them, a sign, a point or letters.
TEST_F(BoxFile, FilmNumberOfALongLineIsTheValueOfItsLastThreeCharacters) {
  // The value is fitted into a byte: -12 becomes 0, 999 becomes 255 and 2.5 loses its fraction.
  // 1e2 is read with its exponent as 100, and H1F gives 0 because it does not begin with a number.
  const struct {
    std::string ending;
    int film;
  } cases[] = {{"  42", 42}, {"123", 123}, {"007", 7}, {"  9", 9},   {"1 2", 12}, {"-12", 0},
               {"2.5", 2},   {"1e2", 100}, {"abc", 0}, {"H1F", 0},  {"999", 255}, {" +7", 7}};
  for (const auto& c : cases) {
    // The three blanks at the end must be dropped first; otherwise the last three characters would
    // all be blank.
    std::vector<std::string> text = {"first", std::string(110, 'p') + c.ending + "   "};
    GameInfoBlock info;
    // A leftover number shows that the entry is overwritten even when the result is 0.
    info.TextLineFilmRecords[2] = 77;
    StoreBoxTextLines(text, info);
    EXPECT_EQ(info.TextLineFilmRecords[2], c.film) << "ending '" << c.ending << "'";
    EXPECT_EQ(info.TextLineFilmRecords[1], 0) << "ending '" << c.ending << "'";
  }
}

// The play log in the box text and in its own region: each field cut or blank-padded to its
// width, the calls and summary of the text cut first, a quarter's line left out of the text.
TEST_F(BoxFile, PlayLogFieldsStandInTheirColumnsCutOrPaddedInTheTextAndTheLogRegion) {
  // Cuts first and then fills with blanks, so the result is exactly the width asked for, whatever
  // the length of the text.
  auto pad = [](const std::string& text, std::size_t width) {
    std::string r = text.substr(0, std::min(width, text.size()));
    r.resize(width, ' ');
    return r;
  };
  // The four entries cover one with overlong calls and summary, a quarter mark, one without down
  // or calls, and one whose narrow fields are overfilled.
  BoxTextLine full;
  full.DownAndDistance = "1 10";
  full.Spot = "own 25";
  full.Clock = "14:55";
  full.Summary = "A very long summary that runs past its column";
  full.Personnel = "11";
  full.OffenseCall = "Inside run to the strong side of the line";
  full.Front = "4-3";
  full.DefenseCall = "Cover two man under with a spy on the passer";
  // The blanks in front are dropped in the box text, where the score column reads "7-3   ".
  full.Score = "  7-3  ";
  BoxTextLine quarter;
  quarter.DownAndDistance = " Qtr ";
  quarter.Clock = "0:00";
  quarter.Summary = "End of the first quarter";
  BoxTextLine noDown;
  noDown.Clock = "12:00";
  noDown.Summary = "Kickoff";
  noDown.Score = "7-10";
  BoxTextLine tooLong;
  tooLong.DownAndDistance = "4 in here";
  tooLong.Spot = "opp 1 yard";
  tooLong.Clock = "10:00:00";
  tooLong.Summary = "Dive";
  tooLong.Personnel = "2111";
  tooLong.Front = "Goal line";
  tooLong.Score = "14-10 final";
  Game.PlayLogCount = 4;
  Game.PlayLog[1] = full;
  Game.PlayLog[2] = quarter;
  Game.PlayLog[3] = noDown;
  Game.PlayLog[4] = tooLong;
  for (int n = 1; n <= 4; ++n) Game.PlayLogFilmRecord[n] = 10 + n;
  ASSERT_TRUE(WriteBoxScoreFile());

  // The text's lines: the summary cut to 24 and the calls to 20 (in the log itself as well).
  const std::string toFilmColumn(9, ' ');  // the 100 columns of fields, then blanks to column 110
  // The columns add up to 5 + 6 + 6 + 25 + 3 + 1 + 21 + 7 + 20 + 6 = 100. Nine blanks follow, and
  // the film number starts at column 110.
  const std::string fullLine = "1 10 " + std::string("own 25") + "14:55 " + "A very long summary that " + "11 " + " " +
                               "Inside run to the st " + "4-3    " + "Cover two man under " + "7-3   " + toFilmColumn + "11";
  // An entry without a down carries 60 more blanks behind its film number. They reach the report
  // file but lie beyond the 100 characters the box keeps.
  const std::string noDownLine = std::string(5 + 6, ' ') + "12:00 " + pad("Kickoff", 25) +
                                 std::string(3 + 1 + 21 + 7 + 20, ' ') + "7-10  " + toFilmColumn + "13" +
                                 std::string(60, ' ');
  const std::string tooLongLine = "4 in " + std::string("opp 1 ") + "10:00:" + pad("Dive", 25) + "211" + " " +
                                  std::string(21, ' ') + "Goal li" + std::string(20, ' ') + "14-10 " + toFilmColumn + "14";
  ASSERT_EQ(fullLine.size(), 111u);
  // The cuts made for the text are written back into the log entries, so the log region further
  // down holds the shortened fields too.
  EXPECT_EQ(Game.PlayLog[1].Summary, "A very long summary that");
  EXPECT_EQ(Game.PlayLog[1].OffenseCall, "Inside run to the st");
  EXPECT_EQ(Game.PlayLog[1].DefenseCall, "Cover two man under ");
  // Whole in the report file; cut to 100 characters in the lines the box keeps.
  std::vector<std::string> reportLines;
  {
    // Opened in binary so that the carriage return stays in the line; each line must end in CR LF,
    // and getline removes only the LF.
    std::ifstream in(DriveC() / "League" / "TEMPGRV.TXT", std::ios::binary);
    for (std::string line; std::getline(in, line);) {
      ASSERT_FALSE(line.empty());
      ASSERT_EQ(line.back(), '\r');
      line.pop_back();
      reportLines.push_back(line);
    }
  }
  const auto& stored = Report.ReportLines;
  // Equal counts let one index serve both lists below.
  ASSERT_EQ(reportLines.size(), stored.size());
  int at = -1;
  for (int i = 0; i < int(reportLines.size()); ++i)
    if (reportLines[i].rfind("1 10 own 25", 0) == 0) at = i;
  ASSERT_GE(at, 0);
  ASSERT_LT(at + 2, int(reportLines.size()));
  const std::string expected[] = {fullLine, noDownLine, tooLongLine};  // the quarter's line is left out
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(reportLines[at + i], expected[i]);
    // Cutting at 100 removes the film number at column 110, which is why those numbers are also
    // stored in the information block.
    EXPECT_EQ(stored[at + i], expected[i].substr(0, 100));
  }

  // The log region: each entry as its line (BoxTextLine::Text), whatever its fields hold.
  const auto b = Bytes();
  // Runs one past the four logged plays, so an unused entry is compared too. Entry 2, the quarter
  // mark, is missing from the text but present in this region.
  for (int n = 1; n <= 5; ++n) {
    SCOPED_TRACE(n);
    const BoxTextLine& e = Game.PlayLog[n];
    // The widths again add up to 100 but are split differently from the text: no blank after the
    // personnel, and 21 instead of 20 for the defense call.
    const std::string expected = pad(e.DownAndDistance, 5) + pad(e.Spot, 6) + pad(e.Clock, 6) + pad(e.Summary, 25) +
                                 pad(e.Personnel, 3) + pad(e.OffenseCall, 21) + pad(e.Front, 7) +
                                 pad(e.DefenseCall, 21) + pad(e.Score, 6);
    EXPECT_EQ(expected, e.Text());
    EXPECT_EQ(TextAt(b, 200000 + std::size_t(n - 1) * 100, 100), expected);
  }
}

TEST_F(BoxFile, TheReportWindowKeepsTheFilmNumbersOfTheBoxLinesWrittenAndRead) {
  GameRecords.FilmFileName = "07 Riverton at Lakeport.flm";
  ReportWindow.TextLineFilmRecords[3] = 77;
  ASSERT_TRUE(WriteBoxScoreFile());
  EXPECT_EQ(ReportWindow.BoxFilmFileName, "07 Riverton at Lakeport.flm");
  EXPECT_EQ(ReportWindow.TextLineFilmRecords[3], 0);
  auto bytes = Bytes();
  bytes[140000 + 4499 + 3] = 12;  // line 3 names play 12
  {
    // The inner scope closes the stream, which puts the changed bytes on disk before the load
    // reads them.
    std::ofstream out(BoxPath(), std::ios::binary);
    const std::string data(bytes.begin(), bytes.end());
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
  }
  // Emptied so that the 12 and the film name can only come from the load.
  ReportWindow = ReportWindowState{};
  ASSERT_TRUE(LoadBoxScoreFile());
  EXPECT_EQ(ReportWindow.TextLineFilmRecords[3], 12);
  EXPECT_EQ(ReportWindow.BoxFilmFileName, "07 Riverton at Lakeport.flm");
}

TEST_F(BoxFile, TheBoxViewKeepsTheGameInformationOfTheBoxWrittenAndRead) {
  ASSERT_TRUE(WriteBoxScoreFile());
  // The write itself fills the view; no load has happened yet.
  EXPECT_EQ(BoxView.Info.VersionMark, 99);
  EXPECT_EQ(BoxView.Info.TeamNumbers[1], League.SlotTeamNumber[1]);
  BoxView.Info = GameInfoBlock{};
  ASSERT_TRUE(LoadBoxScoreFile());
  EXPECT_EQ(BoxView.Info.VersionMark, 99);
  EXPECT_EQ(BoxView.Info.TeamNumbers[2], League.SlotTeamNumber[2]);
}

TEST_F(BoxFile, BoxTextEndsWithTheStartingLineupsAndBlankRecordsAfterIt) {
  // The first index is the lineup row and the second the side, so these two are the same row for
  // sides 1 and 2.
  Game.StartingOffenseLines[1][1] = "QB Riverton Passer";
  Game.StartingOffenseLines[1][2] = "QB Lakeport Passer";
  ASSERT_TRUE(WriteBoxScoreFile());
  const auto lines = Report.ReportLines;
  int at = -1;
  for (int i = 0; i < int(lines.size()); ++i)
    if (lines[i] == "Starting Lineups") at = i;
  ASSERT_GE(at, 0);
  // Side 1's entry is padded to 30 characters. Side 2's stands on the next line, behind 24 blanks.
  EXPECT_EQ(lines[at + 2], "QB Riverton Passer            ");
  EXPECT_EQ(lines[at + 3], std::string(24, ' ') + "QB Lakeport Passer");
  const auto b = Bytes();
  // Each text line takes 100 bytes from byte 150,000. What is left up to the play log at 200,000
  // must be blanks, not zeros.
  const std::size_t after = 150000 + lines.size() * 100;
  for (std::size_t i = after; i < 200000; ++i) ASSERT_EQ(b[i], ' ') << i;
  EXPECT_TRUE(fs::exists(DriveC() / "League" / "TEMPGRV.TXT"));
}

TEST_F(BoxFile, ReaderReplacesTeamTotalsByThePlayersSumsOnlyWhereTheyDisagree) {
  struct Case {
    const char* name;
    int side;
    // A sum of 31 against a total of 30 is replaced, but a sum of 250 is not, although it differs
    // far more.
    int passAttempts;    // summed over the side's players
    int headerAttempts;  // the side's total in the header
    bool side1Replaced, side2Replaced;
  } cases[] = {
      {"side 2 passing differs", 2, 31, 30, false, true},
      {"sums at the limit", 2, 250, 30, false, false},
  };
  for (const Case& c : cases) {
    TeamStats = TeamStatsState{};
    // Both sides are emptied, so no player of the case before adds to the sums.
    for (int side = 1; side <= 2; ++side)
      for (int p = 1; p <= RosterSize; ++p) League.SlotPlayerStats[GameStatSet][side][p] = PlayerSeasonStats{};
    League.SlotPlayerStats[GameStatSet][c.side][1].PassAttempts = int16_t(c.passAttempts);
    League.SlotPlayerStats[GameStatSet][c.side][1].Games = 1;
    TeamStats.TeamPassAttempts[c.side] = c.headerAttempts;
    // This total does not trigger a replacement. It serves as a marker that would turn to 0 if
    // side 1 were rebuilt from its players.
    TeamStats.TeamFumbles[1] = 3;  // side 1's totals agree with its (empty) players
    ASSERT_TRUE(WriteBoxScoreFile());
    ASSERT_TRUE(LoadBoxScoreFile());
    EXPECT_EQ(TeamStats.TeamFumbles[1], c.side1Replaced ? 0 : 3) << c.name;
    EXPECT_EQ(TeamStats.TeamPassAttempts[2], c.side2Replaced ? c.passAttempts : c.headerAttempts) << c.name;
  }
  // Side 1's rushing differs: both sides are replaced.
  TeamStats = TeamStatsState{};
  for (int p = 1; p <= RosterSize; ++p) League.SlotPlayerStats[GameStatSet][2][p] = PlayerSeasonStats{};
  League.SlotPlayerStats[GameStatSet][1][1] = PlayerSeasonStats{};
  League.SlotPlayerStats[GameStatSet][1][1].RushAttempts = 120;
  TeamStats.TeamRushingAttempts[1] = 118;
  // Side 2's marker: its players have no returns, so the 4 turns to 0 when a difference on side 1
  // alone causes both sides to be rebuilt.
  Game.TeamKickReturns[2] = 4;
  ASSERT_TRUE(WriteBoxScoreFile());
  ASSERT_TRUE(LoadBoxScoreFile());
  EXPECT_EQ(TeamStats.TeamRushingAttempts[1], 120);
  EXPECT_EQ(TeamStats.TeamKickReturns[2], 0);
}

TEST_F(BoxFile, AFileNamingNoValidTeamIsRefusedAndNothingChanges) {
  // Byte 205 holds side 2's team number; the read refuses the file for either of these values.
  for (int team : {0, 193}) {
    ASSERT_TRUE(WriteBoxScoreFile());
    auto b = Bytes();
    b[205] = uint8_t(team);
    {
      std::ofstream out(BoxPath(), std::ios::binary | std::ios::trunc);
      out.write(reinterpret_cast<const char*>(b.data()), long(b.size()));
    }
    // Set after the write, so a read that stored anything before refusing would replace the 99.
    Game.TeamScore[1] = 99;
    League.SlotTeamNumber[2] = 2;
    EXPECT_FALSE(LoadBoxScoreFile()) << team;
    EXPECT_EQ(Game.TeamScore[1], 99);
    EXPECT_EQ(League.SlotTeamNumber[2], 2);
  }
  Game.GameFileName = "MISSING.BOX";
  EXPECT_FALSE(LoadBoxScoreFile());
  // A folder of that name exists but is no file to read, so the load has to fail and not merely
  // find that the name exists.
  fs::create_directories(DriveC() / "League" / "AFOLDER.BOX");
  Game.GameFileName = "AFOLDER.BOX";
  EXPECT_FALSE(LoadBoxScoreFile());
}

TEST_F(BoxFile, FilmNameIsStoredAsFormedAndOnlyABareFilmNameIsReadBack) {
  GameRecords.FilmFileName = "05 Riverton at Lakeport.flm";
  ASSERT_TRUE(WriteBoxScoreFile());
  // The name fills the 40 bytes right before the film numbers: 144,459 + 40 is 144,499.
  EXPECT_EQ(TextAt(Bytes(), 144459, 27), "05 Riverton at Lakeport.flm");
  GameRecords.FilmFileName.clear();
  ASSERT_TRUE(LoadBoxScoreFile());
  EXPECT_EQ(GameRecords.FilmFileName, "05 Riverton at Lakeport.flm");

  // A name with folder parts is written as it stands, but the load leaves the film name empty
  // instead of taking it. The global still held the path before the load, so the load itself must
  // clear it.
  GameRecords.FilmFileName = "..\\..\\escape.flm";
  ASSERT_TRUE(WriteBoxScoreFile());
  ASSERT_TRUE(LoadBoxScoreFile());
  EXPECT_EQ(GameRecords.FilmFileName, "");

  GameRecords.FilmFileName.clear();  // a box written during play
  ASSERT_TRUE(WriteBoxScoreFile());
  // Blanks and zero bytes both count as no name.
  for (char c : TextAt(Bytes(), 144459, 40)) EXPECT_TRUE(c == ' ' || c == 0);
}

TEST_F(BoxFile, AShorterGameLeavesNothingOfTheEarlierAndAFailedWriteKeepsIt) {
  Game.DriveLineCount = 10;
  for (int n = 1; n <= 10; ++n) Game.DriveLines[n] = "drive " + std::to_string(n);
  ASSERT_TRUE(WriteBoxScoreFile());
  Game.DriveLineCount = 2;
  ASSERT_TRUE(WriteBoxScoreFile());
  auto b = Bytes();
  EXPECT_EQ(b.size(), 250000u);
  for (std::size_t i = 85200; i < 86000; ++i) ASSERT_EQ(b[i], 0) << i;

  const auto before = Bytes();
  // A folder under this name blocks the temporary file, so the write fails and the earlier box
  // must stay byte for byte.
  fs::create_directories(DriveC() / "League" / "BOX7.BOX.gvtmp");
  Game.DriveLineCount = 5;
  EXPECT_FALSE(WriteBoxScoreFile());
  EXPECT_EQ(Bytes(), before);
  Game.GameFileName = "C:\\NoSuchFolder\\BOX7.BOX";
  EXPECT_FALSE(WriteBoxScoreFile());
}

TEST_F(BoxFile, BoxTextReaderFollowsEachLayout) {
  std::vector<uint8_t> current(250000, 0);
  current[140000] = 99;
  // Grows the image with zeros when a text would run past its end, then copies the text over what
  // is there.
  auto put = [](std::vector<uint8_t>& img, std::size_t at, const std::string& s) {
    if (img.size() < at + s.size()) img.resize(at + s.size(), 0);
    std::copy(s.begin(), s.end(), img.begin() + long(at));
  };
  put(current, 150000, "first");
  put(current, 150100, "second");
  // This line ends the text and is not returned itself, so nothing after it is read.
  put(current, 150200, "Game over");
  put(current, 150300, "never read");
  EXPECT_EQ(ReadBoxText(current, 2010), (std::vector<std::string>{"first", "second"}));

  // The older layout has records of 80 bytes, 440 of them here. The text stands in three parts, at
  // indexes 35, 160 and 380; a mark ends each of the first two.
  std::vector<uint8_t> old(440 * 80, ' ');
  put(old, 35 * 80, "opening");
  put(old, 36 * 80, "ENDBOX");
  put(old, 160 * 80, "after the box");
  put(old, 161 * 80, "ENDFINEPRINT");
  put(old, 380 * 80, "after the fine print");
  const auto lines = ReadBoxText(old, 2003);
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0], "opening");
  EXPECT_EQ(lines[1], "after the box");
  EXPECT_EQ(lines[2], "after the fine print");
  // Record 1 is index 35, so record 405 is index 439, the image's last. That makes 1 + 1 + 60
  // lines.
  EXPECT_EQ(lines.size(), 62u);  // record 1, record 126, records 346 to 405
}

TEST_F(BoxFile, RunoffOfAResumedSnapStaysWithinThePlayClockAndTheSecondsLeft) {
  Game.ClockStopped = "N";
  Game.GameQuarter = 2;
  Game.QuarterSecondsLeft = 100;
  Game.OffenseSide = 1;
  Game.DefenseSide = 2;
  // A fixed seed makes the 500 draws below the same in each run.
  SeedRandom(7);
  for (int i = 0; i < 500; ++i) {
    RefreshPreSnapRunoff();
    // 40 seconds is the play clock until the league type is changed below, where it becomes 35.
    EXPECT_EQ(Game.PlayClockLength, 40);
    ASSERT_LE(Game.PreSnapRunoff[0], 40);
    ASSERT_LE(Game.PreSnapRunoff[0], 100);
    ASSERT_GE(Game.PreSnapRunoff[0], Game.PreSnapRunoffMin[0]);
    ASSERT_GE(Game.PreSnapRunoff[1], 2);
  }
  // With 20 seconds left the clock, not the tempo, sets the limit, so no runoff may exceed 20.
  Game.QuarterSecondsLeft = 20;
  RefreshPreSnapRunoff();
  EXPECT_EQ(Game.PreSnapRunoff[3], 20);
  EXPECT_LE(Game.PreSnapRunoff[0], 20);

  test::ScriptedDiceScope dice;  // any draw fails the test
  // With the clock stopped no time runs off before the snap: every tempo gets 0, and no dice may
  // be drawn.
  Game.ClockStopped = "Y";
  LeagueRules.LeagueType = "C";
  RefreshPreSnapRunoff();
  EXPECT_EQ(Game.PlayClockLength, 35);
  for (int t = 0; t <= LastTempo; ++t) EXPECT_EQ(Game.PreSnapRunoff[t], 0) << t;
}

// The image is kept from one write to the next. Whatever game was written before, the file
// holds the bytes of the same game written from zero bytes: a busier game before a quieter
// one (more drive lines, players with game lines, longer coach kinds moving the information
// block's later fields, texts where the next game has none) and the other way round.
TEST_F(BoxFile, AFileWrittenOverAnEarlierGameHoldsTheBytesOfOneWrittenFromNothing) {
  test::AddPlayer(1, 1, "First, A");
  test::AddPlayer(1, 2, "Second, B");
  test::AddPlayer(2, 80, "Late, C");
  auto busy = [] {
    // Side 1's slots 1 and 2 and side 2's slot 80 lie in different parts of the file, so leftovers
    // are looked for in both.
    for (auto [side, p] : {std::pair{1, 1}, std::pair{1, 2}, std::pair{2, 80}}) {
      PlayerSeasonStats& g = League.SlotPlayerStats[GameStatSet][side][p];
      g.Games = 1;
      g.RushAttempts = int16_t(10 + p);
      g.InjuryLetter = "Q";
      League.SlotPlayerIds[side][p].CurrentInjury = 2;
      League.RestPlaysLeft[side][p] = 5;
      League.SlotPlayerTraits[side][p].PlaysOnOffense[1] = int16_t(40 + p);
    }
    Game.DriveLineCount = 12;
    for (int n = 1; n <= 12; ++n) Game.DriveLines[n] = "drive " + std::to_string(n) + " of a long afternoon";
    for (int n = 1; n <= 3; ++n) Game.ScoringLines[n] = "score " + std::to_string(n);
    // Kinds longer than one letter move the later fields of the information block, so the quiet
    // game's fields land on bytes that the busy game used for something else.
    Session.CoachType[1] = "HUMAN COACH";
    Session.CoachType[2] = "COMPUTER";
    Game.BoxHighlightCount = 2;
    Game.BoxHighlightLines[1] = "A long run";
    Game.BoxHighlightLines[2] = "A late kick";
    Game.TeamInjuryReport[1][1] = "Second, B  ankle";
    Game.WindText = "25+";
    Game.PlayLogCount = 2;
    Game.PlayLog[1].Summary = "Up the middle";
    Game.PlayLog[2].OffenseCall = "Deep pass";
  };
  auto quiet = [] {
    for (auto [side, p] : {std::pair{1, 1}, std::pair{1, 2}, std::pair{2, 80}}) {
      League.SlotPlayerStats[GameStatSet][side][p] = PlayerSeasonStats{};
      League.SlotPlayerIds[side][p].CurrentInjury = 0;
      League.RestPlaysLeft[side][p] = 0;
      League.SlotPlayerTraits[side][p].PlaysOnOffense[1] = 0;
    }
    Game.DriveLineCount = 3;
    for (int n = 1; n <= 12; ++n) Game.DriveLines[n] = n <= 3 ? "short " + std::to_string(n) : std::string();
    for (int n = 1; n <= 3; ++n) Game.ScoringLines[n].clear();
    Session.CoachType[1] = "H";
    Session.CoachType[2] = "C";
    Game.BoxHighlightCount = 0;
    Game.BoxHighlightLines[1].clear();
    Game.BoxHighlightLines[2].clear();
    Game.TeamInjuryReport[1][1].clear();
    Game.WindText = "0";
    Game.PlayLogCount = 0;
    Game.PlayLog[1] = BoxTextLine{};
    Game.PlayLog[2] = BoxTextLine{};
  };
  struct Case {
    const char* name;
    void (*before)();
    void (*game)();
  };
  // The plus turns each lambda, which captures nothing, into the plain function pointer that Case
  // holds. It also allows c.game to be compared with busy below.
  const Case cases[] = {{"busy, then quiet", +busy, +quiet},
                        {"quiet, then busy", +quiet, +busy},
                        {"busy twice", +busy, +busy},
                        {"quiet twice", +quiet, +quiet}};
  std::vector<uint8_t> busyBytes, quietBytes;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The order matters: forget, write the first game, write the second over it, then forget again
    // and write the second alone. The globals do not change between the last two writes, so only
    // the kept image could make them differ.
    ForgetBoxImage();
    c.before();
    ASSERT_TRUE(WriteBoxScoreFile());
    c.game();
    ASSERT_TRUE(WriteBoxScoreFile());
    const std::vector<uint8_t> over = Bytes();
    // Copied, because the next write replaces the report lines.
    const std::vector<std::string> overLines = Report.ReportLines;
    ForgetBoxImage();
    ASSERT_TRUE(WriteBoxScoreFile());
    const std::vector<uint8_t> fromNothing = Bytes();
    ASSERT_EQ(fromNothing.size(), 250000u);
    EXPECT_TRUE(over == fromNothing) << "first differing byte at "
                                     << std::mismatch(over.begin(), over.end(), fromNothing.begin()).first - over.begin();
    EXPECT_EQ(overLines, Report.ReportLines);
    (c.game == +busy ? busyBytes : quietBytes) = fromNothing;
  }
  // The two games differ where the cases above look.
  for (std::size_t at : {std::size_t{44000}, std::size_t{85300}, std::size_t{100000 + 250 + 215}, std::size_t{140000 + 8906},
                         std::size_t{232900}}) {
    EXPECT_NE(busyBytes[at], quietBytes[at]) << at;
  }
  EXPECT_EQ(quietBytes[85300], 0);  // drive line 4 of the quiet game: never written
}

}  // namespace
}  // namespace gv
