/*
 * Checks how game films and score records become bytes and where those bytes land in the league's
 * files. Hand-built buffers fix the offset of the fields, and the general EncodeRecord is the
 * measure for the film's own encoder. The file tests fill the shared League, Game and FilmRecords
 * state, call a writer and read the whole file back. Team names and the home record must be set
 * before a film is written, since its file name is formed from them: the ScoreAppend fixture's
 * 1-0-0 home team gives "02 Bay City at Fort Worth.flm".
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "engine/FilmRecord.h"
#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "platform/Dice.h"
#include "platform/RecordCodec.h"
#include "stats/GameFilm.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

namespace fs = std::filesystem;

// Sets the record of the home team only; the visitor's wins, losses and ties stay as they were.
// The counts are cut to one byte, so they must lie between 0 and 255.
void SetTeams(const std::string& visitor, const std::string& home, int w, int l, int t) {
  League.SlotTeam[1].LocationName = visitor;
  League.SlotTeam[2].LocationName = home;
  League.SlotTeam[2].Wins = static_cast<uint8_t>(w);
  League.SlotTeam[2].Losses = static_cast<uint8_t>(l);
  League.SlotTeam[2].Ties = static_cast<uint8_t>(t);
}

// The number is the home team's wins, losses and ties plus one, in at least two digits: 2+3+1+1
// gives 07 and 9+1 gives 10. A playoff game has "Playoff " in its place, hence the two blanks
// before the visitor. Signs such as # / - ! are dropped while a full stop stays, and outer blanks
// are trimmed.
TEST(FilmFileName, NamesTheGameByTheHomeTeamsGameNumberAndTheCleanedTeamNames) {
  const struct {
    std::string visitor, home;
    int w, l, t;
    std::string playoff, expected;
  } cases[] = {
      {"Bay#City", "Fort Worth!", 2, 3, 1, "N", "07 BayCity at Fort Worth.flm"},
      {"Bay#City", "Fort Worth!", 2, 3, 1, "Y", "Playoff  BayCity at Fort Worth.flm"},
      {"Bay#City", "Fort Worth!", 9, 0, 0, "N", "10 BayCity at Fort Worth.flm"},
      {"Bay#City", "Fort Worth!", 8, 0, 0, "N", "09 BayCity at Fort Worth.flm"},
      {"Port/Hale.", "Elm-Ridge", 2, 2, 0, "N", "05 PortHale. at ElmRidge.flm"},
      {"Port/Hale.", "Elm-Ridge", 11, 0, 0, "N", "12 PortHale. at ElmRidge.flm"},
      {"  A\\*@&%$B  ", "Home", 0, 0, 0, "N", "01 AB at Home.flm"},
  };
  for (const auto& c : cases) {
    SetTeams(c.visitor, c.home, c.w, c.l, c.t);
    Session.PlayoffGame = c.playoff;
    EXPECT_EQ(FormFilmFileName(), c.expected) << c.visitor << " at " << c.home;
    // The call also stores the name in GameRecords, so it is more than a query.
    EXPECT_EQ(GameRecords.FilmFileName, c.expected);
  }
}

// Builds a record with its offsets written out as numbers, independent of the codec, so that a
// field moved by mistake shows up. Bytes not set here stay zero.
std::vector<uint8_t> HandBuiltFilmBytes() {
  std::vector<uint8_t> b(FilmPlayRecord::RecordLength, 0);
  // Copies the characters alone, without padding or an end mark. The two team names therefore
  // bring their own blanks up to 15 characters, while the later texts are followed by zero bytes.
  auto put = [&](std::size_t off, const std::string& s) { std::copy(s.begin(), s.end(), b.begin() + static_cast<long>(off)); };
  put(0, "Bay City       ");
  put(15, "Fort Worth     ");
  b[30] = 2;
  // Two-byte numbers have the low byte first: 0x2C and 0x01 make 0x012C, which is 300.
  b[31] = 0x2C;  // 300 seconds
  b[32] = 0x01;
  b[33] = 7;
  b[34] = 10;
  b[35] = 3;
  b[36] = 4;
  b[37] = 62;
  b[38] = 3;
  put(39, "First line");
  put(79, "Second line");
  put(119, "Third line at offset 119");
  put(799, "4-3 cover two");
  b[839] = 2;
  b[840] = 5;
  b[841] = 9;
  // The call texts lie end to end with widths 3, 21, 7 and 21: 842, 845, 866 and 873, which leads
  // to the offense side at 894.
  put(842, "3W1");
  put(845, "SHORT PASS RIGHT");
  put(866, "4-3 C2");
  put(873, "BLITZ MIDDLE");
  b[894] = 2;
  return b;
}

TEST(FilmPlayRecordLayout, ReadsEveryFieldAtItsOffsetAndRoundTripsByteForByte) {
  const std::vector<uint8_t> bytes = HandBuiltFilmBytes();
  FilmPlayRecord r;
  DecodeRecord(bytes.data(), r);
  EXPECT_EQ(r.TeamLocationNames[1], "Bay City");
  EXPECT_EQ(r.QuarterSecondsLeft, 300);
  EXPECT_EQ(r.Scores[2], 10);
  EXPECT_EQ(r.YardsToGoal, 62);
  EXPECT_EQ(r.Lines[3], "Third line at offset 119");
  EXPECT_EQ(r.Lines[20], "4-3 cover two");
  EXPECT_EQ(r.PlayKind, 2);
  EXPECT_EQ(r.OffenseFormation, 5);
  EXPECT_EQ(r.DefenseFormation, 9);
  EXPECT_EQ(r.OffensePersonnel, "3W1");
  EXPECT_EQ(r.OffenseCallText, "SHORT PASS RIGHT");
  EXPECT_EQ(r.DefenseFormationCode, "4-3 C2");
  EXPECT_EQ(r.DefenseCallText, "BLITZ MIDDLE");
  EXPECT_EQ(r.OffenseSide, 2);
  // The names were padded with blanks and the other texts with zero bytes. An equal result shows
  // that the encoder keeps the padding it has read and does not force one kind on every text.
  EXPECT_EQ(EncodeRecord(r), bytes);
}

TEST(FilmPlayRecordLayout, TheReservedTailIsAlwaysWrittenAsZeros) {
  std::vector<uint8_t> bytes = HandBuiltFilmBytes();
  // Byte 894 is a real field and must survive, while 895 to 899 belong to no field and must come
  // out as zeros even though other bytes were read there.
  for (std::size_t i = 894; i < 900; ++i) bytes[i] = 0xAA;
  FilmPlayRecord r;
  DecodeRecord(bytes.data(), r);
  EXPECT_EQ(r.OffenseSide, 0xAA);
  const std::vector<uint8_t> out = EncodeRecord(r);
  EXPECT_EQ(out[894], 0xAA);
  for (std::size_t i = 895; i < 900; ++i) EXPECT_EQ(out[i], 0) << i;
  EXPECT_EQ(out[893], 0) << "the defensive call text is blank-padded only to its width";
}

// ---- The film's own encoder against the general record writer ----

// Every text of a film record (names, lines, calls) set to `text`.
void SetAllFilmTexts(FilmPlayRecord& r, const std::string& text) {
  for (std::string& name : r.TeamLocationNames) name = text;
  for (std::string& line : r.Lines) line = text;
  r.OffensePersonnel = r.OffenseCallText = r.DefenseFormationCode = r.DefenseCallText = text;
}

// A failed ASSERT leaves only this helper, so the loops of the callers go on and report further
// differences. The four-iterator comparison also fails if the two lengths differ.
void ExpectSameFilmBytes(const FilmPlayRecord& r, const std::string& what) {
  std::array<uint8_t, FilmPlayRecord::RecordLength> fast;
  fast.fill(0xEE);  // the encoder puts every byte, whatever the buffer held
  EncodeFilmRecord(r, fast.data());
  const std::vector<uint8_t> plain = EncodeRecord(r);
  ASSERT_TRUE(std::equal(fast.begin(), fast.end(), plain.begin(), plain.end())) << what;
}

// Texts at, below and above each field's width (3, 7, 15, 21, 40), ending in blanks or zero
// bytes or starting with them, over kept bytes of zeros, of blanks, of the same text padded
// either way, of a longer or shorter text, and of other bytes.
TEST(FilmRecordEncoder, PutsWhatTheGeneralRecordWriterPuts) {
  // Texts with a zero byte inside are given with their length, because a string built from a plain
  // literal would end at the first zero byte.
  const std::string texts[] = {"",
                               " ",
                               std::string(1, '\0'),
                               "a",
                               "ab ",
                               std::string("ab\0", 3),
                               std::string("a\0b", 3),
                               "  lead",
                               std::string(2, '\0') + "x",
                               std::string(3, 'p'),
                               std::string(4, 'p'),
                               std::string(7, 'q'),
                               std::string(8, 'q'),
                               std::string(14, 'r'),
                               std::string(15, 'r'),
                               std::string(16, 'r'),
                               std::string(21, 's'),
                               std::string(22, 's'),
                               std::string(39, 't'),
                               std::string(40, 't'),
                               std::string(41, 't'),
                               std::string(40, 't') + "  ",
                               std::string(38, 'u') + "  ",
                               std::string(60, ' ')};
  for (const std::string& text : texts) {
    for (const std::string& kept : texts) {
      // Kept bytes of the same record with another text: its encoding over zeros and over blanks.
      for (const uint8_t under : {uint8_t{0}, uint8_t{' '}}) {
        FilmPlayRecord before;
        before.Raw.fill(under);
        SetAllFilmTexts(before, kept);
        FilmPlayRecord r;
        // Encoding the older text first and copying the result into Raw leaves r as a record that
        // once held that text and now gets a new one. Its text fields never see the older text.
        const std::vector<uint8_t> keptBytes = EncodeRecord(before);
        std::copy(keptBytes.begin(), keptBytes.end(), r.Raw.begin());
        SetAllFilmTexts(r, text);
        ExpectSameFilmBytes(r, "text '" + text + "' over '" + kept + "' on " + std::to_string(under));
      }
    }
    // Here the kept bytes come from no earlier record. The fill with 't' is the tricky one: behind
    // a text of 39 letters t, the kept bytes look like more of the same text.
    for (const uint8_t fill : {uint8_t{0}, uint8_t{' '}, uint8_t{'t'}, uint8_t{0x5A}, uint8_t{0xFF}}) {
      FilmPlayRecord r;
      r.Raw.fill(fill);
      SetAllFilmTexts(r, text);
      ExpectSameFilmBytes(r, "text '" + text + "' over " + std::to_string(fill));
    }
  }
}

// Every number field at its limits, and records of mixed texts over mixed kept bytes drawn at
// random (seeded): blanks, zero bytes and a few letters, so that texts and kept bytes often
// agree in part.
TEST(FilmRecordEncoder, PutsTheNumbersAndMixedRecordsAsTheGeneralRecordWriter) {
  // 255 is the last value that fits the low byte and 256 the first that needs the high one. The
  // value -1 sets both bytes to 0xFF, so the sign must survive the split.
  for (const int16_t seconds : {int16_t{0}, int16_t{1}, int16_t{255}, int16_t{256}, int16_t{900}, int16_t{-1},
                                std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()}) {
    FilmPlayRecord r;
    r.QuarterSecondsLeft = seconds;
    r.Quarter = 5;
    r.Scores[1] = 255;
    r.Scores[2] = 1;
    r.Down = 4;
    r.YardsToGo = 99;
    r.YardsToGoal = 100;
    r.LineCount = 20;
    r.PlayKind = 7;
    r.OffenseFormation = 13;
    r.DefenseFormation = 16;
    r.OffenseSide = 2;
    // The texts of this record are empty, so this also tries empty texts over bytes that are
    // neither blanks nor zeros.
    r.Raw.fill(0xAB);
    ExpectSameFilmBytes(r, "seconds " + std::to_string(seconds));
  }
  // The fixed seed makes a failing record come up again under the same number. A draw added or
  // moved changes all the records after it.
  SeedRandom(20261217);
  const char letters[] = {' ', '\0', 'a', 'b'};
  auto draw = [&](int most) {
    // RandomRoll counts from 1, hence the two subtractions: the length runs from 0 to most, and
    // the index into the four letters from 0 to 3.
    std::string t(static_cast<std::size_t>(RandomRoll(most + 1) - 1), ' ');
    for (char& c : t) c = letters[RandomRoll(4) - 1];
    return t;
  };
  for (int k = 0; k < 400; ++k) {
    FilmPlayRecord before;
    for (uint8_t& b : before.Raw) b = static_cast<uint8_t>(letters[RandomRoll(4) - 1]);
    // The longest draws lie a little above the field widths: 18 for 15, 44 for 40, 5 for 3, 24 for
    // 21 and 9 for 7. Cut, exact and short texts thus all can occur.
    for (std::string& name : before.TeamLocationNames) name = draw(18);
    for (std::string& line : before.Lines) line = draw(44);
    before.OffensePersonnel = draw(5);
    before.OffenseCallText = draw(24);
    before.DefenseFormationCode = draw(9);
    before.DefenseCallText = draw(24);
    ExpectSameFilmBytes(before, "drawn record " + std::to_string(k));
    // The next posting of the same record over its own bytes, with some texts changed.
    FilmPlayRecord again = before;
    const std::vector<uint8_t> bytes = EncodeRecord(before);
    std::copy(bytes.begin(), bytes.end(), again.Raw.begin());
    for (std::string& line : again.Lines)
      if (RandomRoll(3) == 1) line = draw(44);
    // A trailing blank changes the text but perhaps not its padded bytes, a case where the kept
    // bytes and the new text differ by padding alone.
    if (RandomRoll(2) == 1) again.OffenseCallText += ' ';
    ExpectSameFilmBytes(again, "drawn record again " + std::to_string(k));
  }
}

// The score record's counterpart, 40 bytes long. The wind text takes 6 bytes from 8 and the
// precipitation 15 from 14, both filled with blanks; bytes 38 and 39 stay zero.
std::vector<uint8_t> HandBuiltScoreBytes() {
  std::vector<uint8_t> b(ScoreRecord::RecordLength, 0);
  b[0] = 12;
  b[1] = 30;
  b[2] = 30;
  b[3] = 24;
  b[4] = 17;
  b[5] = 1;
  // The low byte comes first again: 0xF6 and 0xFF make 0xFFF6, which is -10 as a signed number.
  // Read without a sign it would be 65526.
  b[6] = 0xF6;  // -10 degrees
  b[7] = 0xFF;
  const std::string wind = "NW 12 ", rain = "Light Rain     ";
  std::copy(wind.begin(), wind.end(), b.begin() + 8);
  std::copy(rain.begin(), rain.end(), b.begin() + 14);
  b[29] = 5;
  b[30] = 2;
  b[31] = 1;
  b[32] = 'Y';
  b[33] = 0x2D;  // box 301
  b[34] = 0x01;
  b[35] = 11;
  b[36] = 8;
  b[37] = 'N';
  return b;
}

TEST(ScoreRecordLayout, ReadsEveryFieldAtItsOffsetAndRoundTripsByteForByte) {
  const std::vector<uint8_t> bytes = HandBuiltScoreBytes();
  ScoreRecord r;
  DecodeRecord(bytes.data(), r);
  EXPECT_EQ(r.TeamNumber, 12);
  EXPECT_EQ(r.OpponentNumber, 30);
  EXPECT_EQ(r.Points, 24);
  EXPECT_EQ(r.Temperature, -10);
  // The blanks behind both texts are gone after decoding, and the last check shows that encoding
  // brings them back.
  EXPECT_EQ(r.WindText, "NW 12");
  EXPECT_EQ(r.PrecipitationText, "Light Rain");
  EXPECT_EQ(r.TiesAfter, 1);
  EXPECT_EQ(r.ImportedMarker, "Y");
  EXPECT_EQ(r.BoxNumber, 301);
  EXPECT_EQ(r.FormatMarker, 11);
  EXPECT_EQ(r.Week, 8);
  EXPECT_EQ(r.InternetGame, "N");
  EXPECT_EQ(EncodeRecord(r), bytes);
}

// The base is a finished game with its result already counted: visitor 12 lost 17 to 24 at home
// team 30, so the visitor has one loss and the home team one win.
class ScoreAppend : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(test::DriveC() / "League");
    Folders.LeagueFolder = "C:\\League\\";
    League.SlotTeamNumber[1] = 12;
    League.SlotTeamNumber[2] = 30;
    SetTeams("Bay City", "Fort Worth", 1, 0, 0);
    // Set separately because SetTeams writes the home team's record alone.
    League.SlotTeam[1].Losses = 1;
    Game.TeamScore[1] = 17;
    Game.TeamScore[2] = 24;
    Game.GameTemperature = 55;
    Game.WindText = "N 5";
    Game.PrecipitationText = "None";
  }
  static std::string Scores() { return test::ReadHostFile("League/SCORES"); }
};

// One game adds two records of 40 bytes, one from each team's view. The second starts at 40, so
// its points are at 43 and its side number, 2 for the home team, at 45.
TEST_F(ScoreAppend, TheFirstLeagueGameTakesRecordsOneAndTwoVisitorFirst) {
  ASSERT_TRUE(AppendGameScoreRecords(1, 0));
  const std::string b = Scores();
  ASSERT_EQ(b.size(), 80u);
  EXPECT_EQ(b[0], 12);  // visitor's record first
  EXPECT_EQ(b[1], 30);
  EXPECT_EQ(b[2], 30);
  EXPECT_EQ(b[3], 17);
  EXPECT_EQ(b[5], 1);
  EXPECT_EQ(b[40], 30);
  EXPECT_EQ(b[43], 24);
  EXPECT_EQ(b[45], 2);
  // These bytes are the same in both records. The week is 1 in the visitor's record as well, as it
  // comes from the home team's single game.
  for (std::size_t base : {0u, 40u}) {
    EXPECT_EQ(b[base + 33], 1) << "box number 1";
    EXPECT_EQ(b[base + 34], 0);
    EXPECT_EQ(b[base + 32], 0) << "a played game's imported marker is a zero byte";
    EXPECT_EQ(b[base + 35], 11);
    EXPECT_EQ(b[base + 36], 1) << "the home team's games after the result";
    EXPECT_EQ(b[base + 37], 'N');
    EXPECT_EQ(b[base + 38], 0);
    EXPECT_EQ(b[base + 39], 0);
  }
  EXPECT_EQ(b[29], 0);
  EXPECT_EQ(b[30], 1) << "the visitor's losses after the game";
}

TEST_F(ScoreAppend, AGameHostedOverTheInternetIsMarkedInBothRecords) {
  // Either sign is enough alone: first only the host side is set, then only the active flag. The
  // mark is byte 37 of each record, so 37 and 77 in the file.
  for (int variant = 0; variant < 2; ++variant) {
    // Without this the second round would append at 80, and the bytes checked below would still be
    // those of the first.
    fs::remove(test::DriveC() / "League" / "SCORES");
    Game.InternetHostTeamSide = variant == 0 ? 2 : 0;
    Game.InternetHostActive = variant == 0 ? "N" : "Y";
    ASSERT_TRUE(AppendGameScoreRecords(3, 0));
    const std::string b = Scores();
    EXPECT_EQ(b[37], 'Y');
    EXPECT_EQ(b[77], 'Y');
  }
}

// The old size divided by 40 and rounded gives the number of records to keep, with a half going to
// the even number. 100 bytes are 2.5 records, so 2, and writing starts at 80; 140 bytes are 3.5,
// so 4, and it starts at 160. By the same rule 20 gives 0 and 60 gives 80.
TEST_F(ScoreAppend, RecordsGoBehindTheLastWholeRecordRoundedHalfToEven) {
  const struct {
    std::size_t before;
    std::size_t firstOffset;
  } cases[] = {{80, 80}, {100, 80}, {140, 160}, {20, 0}, {60, 80}};
  for (const auto& c : cases) {
    test::WriteHostFile("League/SCORES", std::string(c.before, '\x07'));
    ASSERT_TRUE(AppendGameScoreRecords(2, 0));
    const std::string b = Scores();
    // The new size also proves that a partial record leaves nothing behind: the odd 20 bytes of a
    // 100-byte file are overwritten.
    ASSERT_EQ(b.size(), c.firstOffset + 80) << c.before;
    EXPECT_EQ(b[c.firstOffset], 12) << c.before;
    EXPECT_EQ(b[c.firstOffset + 40], 30) << c.before;
  }
}

// The arguments are side, box number and scheduled week. The week counts only if the game is
// scheduled and the number is not 0; otherwise it is the home team's games, 1 here, whichever side
// is filled.
TEST_F(ScoreAppend, TheScheduledWeekReplacesTheHomeGamesCountOnlyForAScheduledGame) {
  Game.ScheduledGame = "Y";
  FillScoreRecord(1, 4, 9);
  EXPECT_EQ(GameRecords.CurrentScoreRecord.Week, 9);
  FillScoreRecord(1, 4, 0);
  EXPECT_EQ(GameRecords.CurrentScoreRecord.Week, 1);
  Game.ScheduledGame = "N";
  FillScoreRecord(2, 4, 9);
  EXPECT_EQ(GameRecords.CurrentScoreRecord.Week, 1);
  EXPECT_EQ(GameRecords.CurrentScoreRecord.BoxNumber, 4);
}

TEST_F(ScoreAppend, TheFilmOverwritesTheFirstRecordsOfAnOlderFilmOfTheSameName) {
  // The name must match what the writer forms from the fixture, or it would make a second file and
  // leave this one untouched.
  test::WriteHostFile("League/02 Bay City at Fort Worth.flm", std::string(5 * 900, 'z'));
  Game.FilmRecordCount = 3;
  for (int r = 1; r <= 3; ++r) {
    FilmRecords[r].Lines[1] = "play " + std::to_string(r);
    FilmRecords[r].LineCount = 1;
  }
  ASSERT_TRUE(WriteGameFilm());
  const std::string b = test::ReadHostFile("League/02 Bay City at Fort Worth.flm");
  ASSERT_EQ(b.size(), 5u * 900);
  EXPECT_EQ(b.substr(2 * 900 + 39, 6), "play 3");
  // This byte held 'z' before, so a zero shows that the record was written to its full 900 bytes.
  EXPECT_EQ(b[2 * 900 + 899], 0);
  EXPECT_EQ(b[3 * 900], 'z') << "records past the count stay as they were";
}

// Every record of the film is its own encoding over zero bytes, whatever the record before it
// held: a long play followed by a short one, and kept bytes no field names.
TEST_F(ScoreAppend, EachFilmRecordIsWrittenAsItsOwnEncodingOverZeroBytes) {
  Game.FilmRecordCount = 3;
  FilmRecords[1].Lines[1] = std::string(40, 'L');
  FilmRecords[1].Lines[20] = "4-3 Cover 2";
  FilmRecords[1].Raw.fill(0x5A);
  FilmRecords[1].OffenseCallText = "Sweep Right";
  FilmRecords[2].Lines[1] = "Short";
  FilmRecords[2].Raw.fill(0);
  FilmRecords[3].Raw.fill(0);
  // Byte 899 lies in the reserved tail, which is encoded as zero, so this 7 must not reach the
  // file.
  FilmRecords[3].Raw[899] = 7;
  ASSERT_TRUE(WriteGameFilm());
  std::string want;
  for (int r = 1; r <= 3; ++r) {
    const std::vector<uint8_t> bytes = EncodeRecord(FilmRecords[r]);
    want.append(bytes.begin(), bytes.end());
  }
  // Compared inside EXPECT_TRUE so that a failure does not print both films in full.
  EXPECT_TRUE(test::ReadHostFile("League/02 Bay City at Fort Worth.flm") == want);
}

// A game's fresh film is the film cut to nothing and written record by record, byte for byte:
// over an older, longer film or none, for no records, one, many, the most a film keeps and a
// count past it.
TEST_F(ScoreAppend, AFreshFilmIsTheCutFileWrittenRecordByRecord) {
  const std::string name = "League/02 Bay City at Fort Worth.flm";
  for (int r = 1; r <= MaxFilmRecords; ++r) {
    FilmRecords[r].Lines[1] = "play " + std::to_string(r);
    FilmRecords[r].LineCount = 1;
    // Every seventh record gets a letter as its kept bytes, 'H' for record 7, so the two writers
    // must also agree on what lies behind short texts.
    FilmRecords[r].Raw.fill(static_cast<uint8_t>(r % 7 == 0 ? 0x41 + r % 26 : 0));
  }
  for (const bool older : {false, true}) {
    // The counts below 1 must write no record, and the one past the maximum must write only the
    // maximum.
    for (const int count : {-2, 0, 1, 3, MaxFilmRecords, MaxFilmRecords + 5}) {
      SCOPED_TRACE(std::to_string(count) + (older ? " over an older film" : " as a new file"));
      Game.FilmRecordCount = count;
      std::filesystem::remove(test::DriveC() / name);
      // WriteGameFilm does not shorten an existing file, so the pattern starts from an empty one:
      // that is the older film already cut to nothing.
      if (older) test::WriteHostFile(name, "");
      ASSERT_TRUE(WriteGameFilm());
      // Noted before the file is removed. With no records to write, whether a file exists at all
      // is the only difference left to compare, and the fresh writer must agree on that too.
      const bool plainMade = std::filesystem::exists(test::DriveC() / name);
      const std::string plain = test::ReadHostFile(name);

      std::filesystem::remove(test::DriveC() / name);
      // The older film is 6311 bytes long and ends in a partial record. With 0, 1 or 3 records,
      // any byte not cut off would remain as 'z' behind the new film.
      if (older) test::WriteHostFile(name, std::string(7 * 900 + 11, 'z'));
      ASSERT_TRUE(WriteFreshGameFilm());
      EXPECT_EQ(std::filesystem::exists(test::DriveC() / name), plainMade);
      EXPECT_TRUE(test::ReadHostFile(name) == plain);
      // Checks the pattern itself, as two writers with the same mistake would still agree: a count
      // of -2 gives 0 bytes and 3 gives 2700.
      EXPECT_EQ(plain.size(), std::size_t{900} * static_cast<std::size_t>(std::clamp(count, 0, MaxFilmRecords)));
    }
  }
}

}  // namespace
}  // namespace gv
