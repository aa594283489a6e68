/*
 * Checks how the program's settings record is decoded, encoded, given its defaults, repaired and
 * saved, by comparing raw file bytes with the global ProgramSettings record. Most tests let
 * InitializeProgramSettings build a complete file, change a few bytes at fixed offsets, store the
 * result and initialise again. They then look at memory, at the stored file, or at both, because
 * some repairs reach only one of them. Marker bytes in the file record which one-time defaults
 * have already run, so a test clears or lowers a marker to make its default run again. Messages
 * are read from the log of the test support, where an empty log means that the user was told
 * nothing.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "league/DataTree.h"
#include "league/ProgramSettings.h"
#include "league/SettingsHooks.h"
#include "narration/GameSounds.h"
#include "platform/Paths.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

namespace fs = std::filesystem;

// Both paths are relative to the folder test::DriveC() returns, which the program under test sees
// as drive C:. The same settings file is therefore reached by the program in its folder
// C:\.gridvane.
const char* kSettings = ".gridvane/FbSetup2026.dat";
const char* kSounds = "tolvenmark-data/football/footballSounds2026.dat";

using Bytes = std::string;

// The cast to uint8_t keeps bytes of 128 and more from becoming negative where char is signed. The
// at() call throws on an offset past the end, so a file that is too short fails the test instead
// of yielding a stray value.
uint8_t U8At(const Bytes& b, int off) { return static_cast<uint8_t>(b.at(static_cast<std::size_t>(off))); }
// Low byte first: FF FF joins to 65535, and the cast to 16 bits makes that -1.
int16_t I16At(const Bytes& b, int off) { return static_cast<int16_t>(U8At(b, off) | (U8At(b, off + 1) << 8)); }
// The bytes are widened to unsigned before shifting, so a high byte of 128 or more does not shift
// into the sign bit of an int. The bytes D4 FE FF FF give -300.
int32_t I32At(const Bytes& b, int off) {
  return static_cast<int32_t>(static_cast<uint32_t>(U8At(b, off)) | (static_cast<uint32_t>(U8At(b, off + 1)) << 8) |
                              (static_cast<uint32_t>(U8At(b, off + 2)) << 16) |
                              (static_cast<uint32_t>(U8At(b, off + 3)) << 24));
}
// Keeps the padding blanks, so callers compare with a padded text. If the data ends inside the
// field, the result is shorter than width and such a comparison fails.
std::string TextAt(const Bytes& b, int off, int width) { return b.substr(static_cast<std::size_t>(off), width); }
// The text must not be longer than width, because the subtraction is unsigned and would wrap to a
// huge count. A text that fills its field, such as TRADITIONA in 10 bytes, gets no blanks.
std::string Padded(const std::string& s, int width) { return s + std::string(width - s.size(), ' '); }

void PutU8(Bytes& b, int off, uint8_t v) { b.at(static_cast<std::size_t>(off)) = static_cast<char>(v); }
// The value goes through uint16_t before the shift, so negative numbers give their
// two's-complement bytes: -2 is stored as FE FF.
void PutI16(Bytes& b, int off, int16_t v) {
  PutU8(b, off, static_cast<uint8_t>(v & 0xFF));
  PutU8(b, off + 1, static_cast<uint8_t>((static_cast<uint16_t>(v) >> 8) & 0xFF));
}
void PutI32(Bytes& b, int off, int32_t v) {
  for (int i = 0; i < 4; ++i) PutU8(b, off + i, static_cast<uint8_t>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF));
}
// The replacement is exactly as long as the part it replaces, so the bytes after the field stay at
// their offsets. The blanks also wipe out whatever is left of a longer text stored there before.
void PutText(Bytes& b, int off, int width, const std::string& s) {
  b.replace(static_cast<std::size_t>(off), static_cast<std::size_t>(width), Padded(s, width));
}

// Every one-time marker the start-up defaults set, with its value.
const std::vector<std::pair<int, int>> kMarkers = {
    {82, 211},   {2411, 123}, {133, 123},  {2391, 123}, {74, 123},   {2404, 123}, {2395, 123}, {2400, 123},
    {2402, 171}, {2383, 123}, {2385, 123}, {2387, 123}, {2393, 171}, {2389, 123}, {2362, 199}, {1084, 99},
    {2374, 123}, {1104, 123}, {1090, 99},  {2372, 99},  {2366, 99},  {2364, 99},  {1093, 99},  {1095, 99},
    {1088, 99},  {1082, 133}, {1047, 123}, {2380, 123}, {1086, 99},  {1081, 219}, {1055, 99},  {1079, 99},
    {1052, 123}, {1043, 22},  {1039, 99},  {1041, 99},  {1035, 99},  {683, 88},   {1031, 111}, {1023, 111},
    {1026, 111}, {1015, 77},  {1020, 22},  {1012, 123}, {1010, 99},  {996, 33},   {1008, 99},  {994, 99},
    {992, 123},  {991, 33},   {987, 99},   {989, 99},   {983, 99},   {986, 99},   {981, 111},  {978, 88},
    {974, 188},  {969, 45},   {968, 66},   {973, 99},   {965, 66},   {1111, 99},  {709, 66},   {680, 66},
    {712, 66},   {676, 22},   {687, 123},  {675, 66},   {684, 66},   {670, 66},   {672, 111},  {441, 123},
    {510, 99},   {659, 55},   {548, 66},   {656, 66},   {602, 66},   {657, 111},  {655, 66},   {614, 66},
    {546, 66},   {522, 66},   {525, 111},  {1054, 99},  {165, 66},   {541, 66},   {1099, 123}, {69, 123},
    {612, 66},   {527, 66},   {1045, 99},  {79, 222},   {81, 66},    {520, 66},   {43, 123},   {449, 222},
    {14, 66},    {509, 66},   {503, 66},
};

class ProgramSettingsTest : public ::testing::Test {
 protected:
  // The program folder must exist before a test stores a settings file of its own, which may
  // happen before the program has started even once. A folder that already exists is no error
  // here.
  void SetUp() override { fs::create_directories(test::DriveC() / ".gridvane"); }

  static Bytes SettingsFile() { return test::ReadHostFile(kSettings); }
  static void StoreSettingsFile(const Bytes& b) { test::WriteHostFile(kSettings, b); }

  // The settings file as the first start leaves it.
  static Bytes FirstStartFile() {
    // All tested one-time defaults have run in this file, so it serves as a neutral base: changing
    // one marker or one value shows the effect of that change alone. It is a first start only
    // while no settings file is stored; a later call in the same test loads the file already
    // there.
    InitializeProgramSettings();
    return SettingsFile();
  }
  // Stores `b` as the settings file and initialises from it.
  static void StartWith(const Bytes& b) {
    // The file has to be stored first, because the initialisation replaces the record in memory
    // with what it reads. The parameter is not changed, so a caller can go on editing its own
    // copy, which still lacks any repair the start wrote to disk.
    StoreSettingsFile(b);
    InitializeProgramSettings();
  }
};

// --- file name and start-up tables --------------------------------------------------------

TEST_F(ProgramSettingsTest, TheFileIsNamedAfterTheEditionAndLivesInTheProgramFolder) {
  EXPECT_EQ(SettingsFileName(), "FbSetup2026.dat");
  InitializeProgramSettings();
  EXPECT_TRUE(fs::is_regular_file(test::DriveC() / kSettings));
  EXPECT_EQ(Folders.ProgramFolder, "C:\\.gridvane");
}

TEST_F(ProgramSettingsTest, OrdinalTexts) {
  InitializeProgramSettings();
  // The endings follow the last digit except for 11, 12 and 13, which take "th". The list pairs
  // them with 21, 22 and 23, so a table built from the last digit alone would fail.
  const std::vector<std::pair<long, std::string>> cases = {
      {1, "1st"},   {2, "2nd"},   {3, "3rd"},   {4, "4th"},   {10, "10th"}, {11, "11th"}, {12, "12th"},
      {13, "13th"}, {19, "19th"}, {21, "21st"}, {22, "22nd"}, {23, "23rd"}, {93, "93rd"}, {99, "99th"}};
  for (const auto& [n, text] : cases) EXPECT_EQ(StartupTables.OrdinalTexts[n], text) << n;
}

TEST_F(ProgramSettingsTest, ShotgunPercentByYear) {
  InitializeProgramSettings();
  // The years are the two ends of each decade, because the percentage climbs within a decade and
  // jumps between decades. From 1990 to 1999 it goes from 10.0 to 23.5, which is 1.5 a year, and
  // then jumps to 40.0 in 2000. From 2010 on it stays at 62.0.
  const std::vector<std::pair<long, double>> cases = {
      {1900, 0.1}, {1959, 0.1}, {1960, 0.0}, {1969, 4.5},  {1970, 0.5},  {1979, 5.0},  {1980, 7.0}, {1989, 16.0},
      {1990, 10.0}, {1999, 23.5}, {2000, 40.0}, {2009, 53.5}, {2010, 62.0}, {2026, 62.0}, {2100, 62.0}};
  for (const auto& [year, percent] : cases) EXPECT_DOUBLE_EQ(StartupTables.ShotgunPercentByYear[year], percent) << year;
}

TEST_F(ProgramSettingsTest, RouteRangeCodes) {
  InitializeProgramSettings();
  const char* codes[] = {"S", "SM", "SML", "SMLB", "SMLB+"};
  // The table counts from 1 and the local array from 0, hence k - 1.
  for (long k = 1; k <= 5; ++k) EXPECT_EQ(StartupTables.RouteRangeCodes[k], codes[k - 1]) << k;
}

// --- the record layout --------------------------------------------------------------------

TEST_F(ProgramSettingsTest, AHandBuiltRecordReadsIntoTheNamedFields) {
  // Starting from zeros, a field that reads from the wrong offset most likely finds 0 or part of a
  // neighbour and fails. For several arrays the first or the last element is set, which pins down
  // where the array lies and how far apart its elements are.
  Bytes b(ProgramSettingsRecord::RecordLength, '\0');
  PutU8(b, 11, 1);  // last leader check box
  PutU8(b, 12, 4);
  PutU8(b, 42, 9);  // last database report minimum
  PutU8(b, 44, 3);
  PutI16(b, 47, -1);
  PutI16(b, 49, 175);
  PutI32(b, 56, 16777215);
  PutI32(b, 60, 255);
  PutU8(b, 68, 2);
  PutU8(b, 71, 4);
  PutText(b, 85, 25, "Coach Bob");
  PutText(b, 110, 23, "192.168.1.20");
  PutU8(b, 136, 1);
  PutI32(b, 143, -300);
  PutI32(b, 147, 4500);
  PutText(b, 168, 10, "REGULAR");
  PutText(b, 180, 10, "TRADITIONA");
  PutText(b, 191, 250, "C:\\tolvenmark-data\\football\\Seasons\\1985\\");
  PutText(b, 450, 50, "GRV Cheer 7.mp3");
  PutText(b, 504, 3, "NYG");
  PutU8(b, 507, 71);
  PutU8(b, 529, 27);
  PutI32(b, 531, 16000);
  PutI32(b, 535, 11000);
  PutI32(b, 542, 3);
  PutU8(b, 549, 5);   // first roster tab sort column
  PutU8(b, 590, 2);   // last roster tab sort order
  PutU8(b, 607, 7);   // kick-return highlight threshold
  PutText(b, 615, 40, "FBpbp.FBp");
  PutU8(b, 668, 1);   // second leader report option
  PutU8(b, 708, 1);   // division 18 counts for the awards
  PutU8(b, 714, 3);
  PutText(b, 940, 25, "Old Ten");  // old encyclopedia 10
  PutI16(b, 966, 2);
  PutU8(b, 975, 21);
  PutI32(b, 997, -15);
  PutI32(b, 1001, 1200);
  PutU8(b, 1007, 10);
  PutI16(b, 1033, 26);
  PutU8(b, 1037, 2);
  PutU8(b, 1048, 6);
  PutU8(b, 1078, 1);  // pop-up 21
  PutI16(b, 1109, 2025);
  PutText(b, 1112, 25, "FbEncyclopedia");
  // Name k starts at 1112 + 25 * (k - 1), so name 50 is at 1112 + 1225 = 2337.
  PutText(b, 2337, 25, "FbEncyclopedia 50");
  PutI16(b, 2381, 2024);
  PutU8(b, 2399, 15);  // field-goal range zone, 4th quarter and overtime
  PutI16(b, 2407, 2025);
  PutU8(b, 2410, 1);
  PutU8(b, 2412, 3);

  ProgramSettingsRecord r;
  // The decoder gets only a pointer and no length, so the buffer must hold a full RecordLength
  // bytes.
  DecodeRecord(reinterpret_cast<const uint8_t*>(b.data()), r);
  EXPECT_EQ(r.LeaderCategoryChecks[12], 1);
  EXPECT_EQ(r.LeaderPrimaryList, 4);
  EXPECT_EQ(r.DatabaseReportMinimums[21], 9);
  EXPECT_EQ(r.DatabasePrintDiskMax, 3);
  EXPECT_EQ(r.DefensePlayClock, -1);
  EXPECT_EQ(r.OffensePlayClock, 175);
  EXPECT_EQ(r.PbpBackColor, 16777215);
  EXPECT_EQ(r.PbpForeColor, 255);
  EXPECT_EQ(r.FieldOrientation, 2);
  EXPECT_EQ(r.PbpFont, 4);
  // The stored text is padded to 25 bytes, yet the field compares equal to the bare text: trailing
  // blanks are not part of a decoded value.
  EXPECT_EQ(r.InternetScreenName, "Coach Bob");
  EXPECT_EQ(r.MyIpAddress, "192.168.1.20");
  EXPECT_EQ(r.InternetSendLiveScoreUpdates, 1);
  EXPECT_EQ(r.RefereeWindowTop, -300);
  EXPECT_EQ(r.RefereeWindowLeft, 4500);
  EXPECT_EQ(r.ComputerGameSpeed, "REGULAR");
  EXPECT_EQ(r.BoxScoreLayout, "TRADITIONA");
  EXPECT_EQ(r.SavedLeagueFolder, "C:\\tolvenmark-data\\football\\Seasons\\1985\\");
  EXPECT_EQ(r.PregameMusicFile, "GRV Cheer 7.mp3");
  EXPECT_EQ(r.LeaderHighlightText, "NYG");
  EXPECT_EQ(r.MediaPacksMarker, 71);
  EXPECT_EQ(r.SeasonInstallPromptMarker, 27);
  EXPECT_EQ(r.SecondWindowWidth, 16000);
  EXPECT_EQ(r.SecondWindowHeight, 11000);
  EXPECT_EQ(r.DefenseListColorScheme, 3);
  EXPECT_EQ(r.RosterTabSortColumns[1], 5);
  EXPECT_EQ(r.RosterTabSortOrders[21], 2);
  EXPECT_EQ(r.HighlightThresholds[5], 7);
  EXPECT_EQ(r.PlayByPlayFileName, "FBpbp.FBp");
  EXPECT_EQ(r.LeaderReportOptions[2], 1);
  EXPECT_EQ(r.AwardDivisionFlags[18], 1);
  EXPECT_EQ(r.CurrentEncyclopedia, 3);
  EXPECT_EQ(r.OldEncyclopediaNames[10], "Old Ten");
  EXPECT_EQ(r.NarratorVoice, 2);
  EXPECT_EQ(r.MeterDisplay, 21);
  EXPECT_EQ(r.StarPlayerWindowLeft, -15);
  EXPECT_EQ(r.StarPlayerWindowTop, 1200);
  EXPECT_EQ(r.NarratorVolume, 10);
  EXPECT_EQ(r.ReportAdviceVersion, 26);
  EXPECT_EQ(r.QuickSub, 2);
  EXPECT_EQ(r.OpeningScreen, 6);
  EXPECT_EQ(r.PopUpSelections[21], 1);
  EXPECT_EQ(r.RosterAdviceEdition, 2025);
  EXPECT_EQ(r.EncyclopediaNames[1], "FbEncyclopedia");
  EXPECT_EQ(r.EncyclopediaNames[50], "FbEncyclopedia 50");
  EXPECT_EQ(r.PlatoonAdviceEdition, 2024);
  EXPECT_EQ(r.FieldGoalRangeZone[4], 15);
  EXPECT_EQ(r.NewsletterPromptMarker, 2025);
  EXPECT_EQ(r.DatabaseShowGames, 1);
  EXPECT_EQ(r.VerticalFieldStyle, 3);
}

TEST_F(ProgramSettingsTest, NamedFieldsAreWrittenAtTheirOffsetsAndNoOtherByteMoves) {
  ProgramSettingsRecord r;
  r.DefensePlayClock = 25;
  r.OffensePlayClock = -2;
  r.FieldOrientation = 1;
  r.ComputerGameSpeed = "INSTANT";
  r.EncyclopediaNames[2] = "FbEncyclopedia 2";
  r.VerticalFieldStyle = 9;
  const std::vector<uint8_t> v = EncodeRecord(r);
  const Bytes b(v.begin(), v.end());
  EXPECT_EQ(I16At(b, 47), 25);
  EXPECT_EQ(I16At(b, 49), -2);
  EXPECT_EQ(U8At(b, 68), 1);
  EXPECT_EQ(TextAt(b, 168, 10), "INSTANT   ");
  EXPECT_EQ(TextAt(b, 1137, 25), Padded("FbEncyclopedia 2", 25));
  EXPECT_EQ(U8At(b, 2412), 9);
  int nonZero = 0;
  for (char c : b) nonZero += c != '\0' ? 1 : 0;
  // Play clock 25 is stored as 19 00 and counts once, while -2 is FE FF and counts twice. The two
  // texts count with their padding, 10 and 25 bytes, because a blank is not zero. The total of 40
  // also requires that texts nobody set are written as zero bytes and not as blanks.
  EXPECT_EQ(nonZero, 1 + 2 + 1 + 10 + 25 + 1);  // the written fields and nothing else
}

TEST_F(ProgramSettingsTest, ARoundTripKeepsEveryByte) {
  Bytes b(ProgramSettingsRecord::RecordLength, '\0');
  // The seed of this xorshift generator must not be zero, or each following value would be zero
  // too. Being fixed, it gives the same bytes on every run. Filling the whole record this way also
  // covers bytes that have no named field, which must survive the trip as well.
  uint32_t x = 2463534242u;
  for (char& c : b) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    c = static_cast<char>(x & 0xFF);
  }
  PutText(b, 168, 10, "REGULAR");  // texts with trailing blanks as the program writes them
  PutText(b, 1112, 25, "FbEncyclopedia");

  ProgramSettingsRecord r;
  DecodeRecord(reinterpret_cast<const uint8_t*>(b.data()), r);
  const std::vector<uint8_t> again = EncodeRecord(r);
  EXPECT_EQ(Bytes(again.begin(), again.end()), b);

  // The same through the file: what is read is written back whole.
  StoreSettingsFile(b);
  {
    // The record is read directly because InitializeProgramSettings would apply defaults and
    // repairs to these random bytes and so change them. Records count from 1. The block ends the
    // life of the file object before SaveProgramSettings writes to the same file.
    RecordFile file(SettingsFileName(), ProgramSettingsRecord::RecordLength);
    file.ReadRecord(1, ProgramSettings);
  }
  SaveProgramSettings();
  EXPECT_EQ(SettingsFile(), b);
  EXPECT_TRUE(test::Messages().log.empty());
}

// --- first start --------------------------------------------------------------------------

TEST_F(ProgramSettingsTest, FirstStartWithoutASettingsFileStoresTheDefaults) {
  const Bytes b = FirstStartFile();
  // Stops the test here if the file is too short for the offsets read below, the highest of which
  // lies within these 2413 bytes.
  ASSERT_GE(b.size(), 2413u);
  EXPECT_EQ(U8At(b, 68), 1);    // FieldOrientation: vertical
  EXPECT_EQ(I16At(b, 47), 25);  // DefensePlayClock: 30 seconds
  EXPECT_EQ(I16At(b, 49), 25);  // OffensePlayClock: 30 seconds
  EXPECT_EQ(U8At(b, 1048), 0);  // OpeningScreen
  EXPECT_EQ(U8At(b, 71), 2);    // PbpFont
  EXPECT_EQ(U8At(b, 1007), 10);  // NarratorVolume
  EXPECT_EQ(U8At(b, 975), 21);   // MeterDisplay
  EXPECT_EQ(TextAt(b, 168, 10), "INSTANT   ");
  EXPECT_EQ(TextAt(b, 615, 40), Padded("FBpbp.FBp", 40));
  EXPECT_EQ(TextAt(b, 1112, 25), Padded("FbEncyclopedia", 25));
  for (int k = 2; k <= 50; ++k) {
    // The first name carries no number, so the loop starts at 2, which lies at 1112 + 25 = 1137.
    EXPECT_EQ(TextAt(b, 1112 + 25 * (k - 1), 25), Padded("FbEncyclopedia " + std::to_string(k), 25)) << k;
  }
  EXPECT_EQ(TextAt(b, 85, 25), Padded("MyName", 25));
  EXPECT_EQ(TextAt(b, 450, 50), Padded("GRV Cheer 7.mp3", 50));
  EXPECT_EQ(I32At(b, 56), 16777215);  // black play-by-play text on white
  EXPECT_EQ(I32At(b, 60), 0);

  // The same in memory.
  EXPECT_EQ(ProgramSettings.FieldOrientation, 1);
  EXPECT_EQ(ProgramSettings.OffensePlayClock, 25);
  EXPECT_EQ(ProgramSettings.DefensePlayClock, 25);
  EXPECT_EQ(ProgramSettings.PbpFont, 2);
  EXPECT_EQ(ProgramSettings.NarratorVolume, 10);
  EXPECT_EQ(ProgramSettings.MeterDisplay, 21);
  EXPECT_EQ(ProgramSettings.ComputerGameSpeed, "INSTANT");
  EXPECT_EQ(ProgramSettings.BoxScoreLayout, "SIDEBYSIDE");
  EXPECT_EQ(ProgramSettings.EncyclopediaNames[50], "FbEncyclopedia 50");
  EXPECT_TRUE(test::Messages().log.empty());
}

TEST_F(ProgramSettingsTest, FirstStartStoresEveryOneTimeMarker) {
  const Bytes b = FirstStartFile();
  // A new one-time default is checked here only once its offset and value are added to kMarkers.
  for (const auto& [offset, value] : kMarkers) EXPECT_EQ(U8At(b, offset), value) << "marker at " << offset;
  // The box-score and retired-byte markers are never set by the start-up.
  for (int offset : {599, 600, 161}) EXPECT_EQ(U8At(b, offset), 0) << offset;
  // The referee-window marker is set in memory only.
  EXPECT_EQ(U8At(b, 444), 0);
  // The file still holds 0 here, so the next start finds the marker missing again unless
  // SaveProgramSettings has written the record in between.
  EXPECT_EQ(ProgramSettings.Byte(444), 66);
  // Unnamed bytes the defaults set.
  EXPECT_EQ(U8At(b, 178), 10);
  EXPECT_EQ(U8At(b, 179), 'N');
  EXPECT_EQ(U8At(b, 669), 1);
  EXPECT_EQ(U8At(b, 1006), 11);
}

TEST_F(ProgramSettingsTest, FirstStartWritesTheDefaultSoundTableOnce) {
  InitializeProgramSettings();
  ASSERT_TRUE(fs::is_regular_file(test::DriveC() / kSounds));
  EXPECT_EQ(fs::file_size(test::DriveC() / kSounds), 30000u);

  Bytes sounds = test::ReadHostFile(kSounds);
  // Changing one byte is enough to tell the cases apart: if the second start wrote the default
  // table again, the X would be gone.
  sounds[100] = 'X';  // a user's own sound choice
  test::WriteHostFile(kSounds, sounds);
  InitializeProgramSettings();
  EXPECT_EQ(test::ReadHostFile(kSounds), sounds);
  EXPECT_EQ(SoundTable.Raw[100], 'X');
  // Byte 100 is the last of the 20 characters of this name, so the name begins at byte 81 of the
  // raw table. This ties the lookup by name to the same bytes the file holds.
  EXPECT_EQ(SoundTable.Name(2, 0), "GRV Cheer Loud 1.mpX");
}

// --- later starts -------------------------------------------------------------------------

TEST_F(ProgramSettingsTest, OutOfRangePlayClocksAreRepairedInMemory) {
  // The stored clock is the number of seconds less 5, so 25 means 30 seconds and 175 means 180.
  // Each clock has its own replacement when its value is out of range: 200 becomes 30 for the
  // offense, and -1 becomes 15 for the defense. The second half shows that 175 and 0 are still
  // accepted.
  Bytes b = FirstStartFile();
  PutI16(b, 49, 200);
  PutI16(b, 47, -1);
  StartWith(b);
  EXPECT_EQ(ProgramSettings.OffensePlayClock, 30);  // 35 seconds
  EXPECT_EQ(ProgramSettings.DefensePlayClock, 15);  // 20 seconds
  // The repair is not saved by the start-up itself.
  EXPECT_EQ(I16At(SettingsFile(), 49), 200);

  PutI16(b, 49, 175);
  PutI16(b, 47, 0);
  StartWith(b);
  EXPECT_EQ(ProgramSettings.OffensePlayClock, 175);  // 180 seconds
  EXPECT_EQ(ProgramSettings.DefensePlayClock, 0);
}

TEST_F(ProgramSettingsTest, ASecondStartRepeatsNoOneTimeDefault) {
  const Bytes first = FirstStartFile();
  InitializeProgramSettings();
  // Starting twice with nothing changed must leave the file the same byte for byte.
  EXPECT_EQ(SettingsFile(), first);

  // The user's own choices, saved by the windows, survive later starts.
  ProgramSettings.FieldOrientation = 2;
  ProgramSettings.PbpFont = 4;
  ProgramSettings.MeterDisplay = 50;
  ProgramSettings.OpeningScreen = 3;
  ProgramSettings.OffensePlayClock = 10;
  ProgramSettings.DefensePlayClock = 12;
  // The volume must not be zero here, because a start with volume 0 switches PlaySynopsis off and
  // the check of that choice below would fail.
  ProgramSettings.NarratorVolume = 80;
  ProgramSettings.PlaySynopsis = 1;
  ProgramSettings.PlayByPlayFileName = "Classic.FBp";
  ProgramSettings.EncyclopediaNames[12] = "My Encyclopedia";
  ProgramSettings.InternetScreenName = "Coach";
  ProgramSettings.LeaderPrimaryList = 7;
  ProgramSettings.PopUpSelections[3] = 0;
  ProgramSettings.PregameMusicOn = 1;
  SaveProgramSettings();
  // Taken after the save and before the next start, so the last comparison shows that the start
  // itself altered nothing on disk.
  const Bytes chosen = SettingsFile();
  InitializeProgramSettings();
  EXPECT_EQ(ProgramSettings.FieldOrientation, 2);
  EXPECT_EQ(ProgramSettings.PbpFont, 4);
  EXPECT_EQ(ProgramSettings.MeterDisplay, 50);
  EXPECT_EQ(ProgramSettings.OpeningScreen, 3);
  EXPECT_EQ(ProgramSettings.OffensePlayClock, 10);
  EXPECT_EQ(ProgramSettings.DefensePlayClock, 12);
  EXPECT_EQ(ProgramSettings.NarratorVolume, 80);
  EXPECT_EQ(ProgramSettings.PlaySynopsis, 1);
  EXPECT_EQ(ProgramSettings.PlayByPlayFileName, "Classic.FBp");
  EXPECT_EQ(ProgramSettings.EncyclopediaNames[12], "My Encyclopedia");
  EXPECT_EQ(ProgramSettings.InternetScreenName, "Coach");
  EXPECT_EQ(ProgramSettings.LeaderPrimaryList, 7);
  EXPECT_EQ(ProgramSettings.PopUpSelections[3], 0);
  EXPECT_EQ(ProgramSettings.PregameMusicOn, 1);
  EXPECT_EQ(SettingsFile(), chosen);
}

TEST_F(ProgramSettingsTest, AFileOfAnOlderEditionGetsOnlyTheDefaultsItLacks) {
  Bytes b = FirstStartFile();
  // The marker at 974 guards the value at 975. With the marker at 0 the default runs and replaces
  // 50 by 21, even though a value was stored, and the marker goes back to 188. The font and
  // orientation keep their stored values because their markers are untouched.
  PutU8(b, 974, 0);    // lacks the meter default
  PutU8(b, 975, 50);
  PutU8(b, 2395, 0);   // and the field-goal range zones
  PutU8(b, 71, 4);     // the user's font and orientation stay
  PutU8(b, 68, 2);
  StartWith(b);
  EXPECT_EQ(ProgramSettings.MeterDisplay, 21);
  EXPECT_EQ(ProgramSettings.FieldGoalRangeZone[1], 0);
  EXPECT_EQ(ProgramSettings.FieldGoalRangeZone[2], 5);
  EXPECT_EQ(ProgramSettings.FieldGoalRangeZone[3], 3);
  EXPECT_EQ(ProgramSettings.FieldGoalRangeZone[4], 15);
  EXPECT_EQ(ProgramSettings.PbpFont, 4);
  EXPECT_EQ(ProgramSettings.FieldOrientation, 2);
  const Bytes after = SettingsFile();
  EXPECT_EQ(U8At(after, 974), 188);
  EXPECT_EQ(U8At(after, 2395), 123);
}

TEST_F(ProgramSettingsTest, AFileHoldingOnlyTheSettingsImageLoadsAsAWholeRecord) {
  Bytes b = FirstStartFile();
  PutU8(b, 71, 4);
  // Offset 2412 is the last byte kept. The start has to accept a file that ends there, treat what
  // follows as zeros and write the file back at full RecordLength with the first 2413 bytes
  // unchanged.
  b.resize(2413);
  StartWith(b);
  EXPECT_EQ(ProgramSettings.PbpFont, 4);
  EXPECT_EQ(ProgramSettings.VerticalFieldStyle, 0);
  const Bytes after = SettingsFile();
  ASSERT_EQ(after.size(), static_cast<std::size_t>(ProgramSettingsRecord::RecordLength));
  EXPECT_EQ(after.substr(0, 2413), b);
  EXPECT_EQ(after.substr(2413), Bytes(ProgramSettingsRecord::RecordLength - 2413, '\0'));
}

TEST_F(ProgramSettingsTest, TheFolderCheckDefaultsApplyTheFieldFontAndLeaderDefaultsAgain) {
  Bytes b = FirstStartFile();
  // Clearing this single marker brings back the field, font and leader defaults, although their
  // own markers are still set in the stored file.
  PutU8(b, 510, 0);
  PutU8(b, 68, 2);  // FieldOrientation
  PutU8(b, 71, 4);  // PbpFont
  PutU8(b, 12, 7);  // LeaderPrimaryList
  PutI16(b, 49, 40);
  StartWith(b);
  EXPECT_EQ(ProgramSettings.FieldOrientation, 1);
  EXPECT_EQ(ProgramSettings.PbpFont, 2);
  EXPECT_EQ(ProgramSettings.LeaderPrimaryList, 4);
  // This step sets the offense clock to 0, and the separate play-clock default, whose marker is
  // still set, does not run to replace it. On a first start both run and the clock ends at 25, so
  // the play-clock default has to take effect after this step.
  EXPECT_EQ(ProgramSettings.OffensePlayClock, 0);  // the play-clock default ran long ago
  const Bytes after = SettingsFile();
  EXPECT_EQ(U8At(after, 43), 123);
  EXPECT_EQ(U8At(after, 69), 123);
  EXPECT_EQ(U8At(after, 14), 66);
  EXPECT_EQ(U8At(after, 510), 99);
}

TEST_F(ProgramSettingsTest, AMarkerBelowItsValueCountsAsMissingAndOneAboveAsSet) {
  Bytes b = FirstStartFile();
  // A default runs when its marker is less than the expected value, not merely when it is zero.
  // Here 100 is below 123, so the default turns the display on and raises the marker to 123. A
  // marker of 200 is left as it is, and so is the stored choice.
  PutU8(b, 2389, 100);
  PutU8(b, 2390, 0);
  StartWith(b);
  EXPECT_EQ(ProgramSettings.SkillPlayerDisplay, 1);
  EXPECT_EQ(U8At(SettingsFile(), 2389), 123);

  // The local copy still has 0 at 2390, since the start above changed only the file and the
  // memory.
  PutU8(b, 2389, 200);
  StartWith(b);
  EXPECT_EQ(ProgramSettings.SkillPlayerDisplay, 0);
  EXPECT_EQ(U8At(SettingsFile(), 2389), 200);
}

TEST_F(ProgramSettingsTest, AMarkerExactlyAtItsValueCountsAsSetAndKeepsTheUsersChoice) {
  struct Case {
    int marker;
    bool defaultRuns;
  };
  // The three values sit just below, at and just above 123, so using "less than or equal" in place
  // of "less than" would fail on the middle one.
  for (const Case c : {Case{122, true}, Case{123, false}, Case{124, false}}) {
    // From the second round on, this loads the file the round before left behind. That does no
    // harm, because both bytes under test are set again before the start.
    Bytes b = FirstStartFile();
    PutU8(b, 2389, static_cast<uint8_t>(c.marker));
    PutU8(b, 2390, 0);  // the user turned the skill-player display off
    StartWith(b);
    EXPECT_EQ(ProgramSettings.SkillPlayerDisplay, c.defaultRuns ? 1 : 0) << c.marker;
    EXPECT_EQ(U8At(SettingsFile(), 2389), c.defaultRuns ? 123 : c.marker) << c.marker;
  }
}

TEST_F(ProgramSettingsTest, BoxScoreChoicesBehindTheirMarkersAreLeftAsStored) {
  Bytes b = FirstStartFile();
  // A first start leaves these three markers at 0, so the test sets them itself, each together
  // with the choice it guards.
  PutU8(b, 599, 123);
  PutU8(b, 597, 0);
  PutU8(b, 600, 66);
  PutU8(b, 598, 0);
  PutU8(b, 161, 66);
  PutU8(b, 160, 4);
  StartWith(b);
  EXPECT_EQ(ProgramSettings.BoxPartialGameInjuries, 0);
  EXPECT_EQ(ProgramSettings.BoxNonScoringHighlights, 0);
  EXPECT_EQ(ProgramSettings.Byte(160), 4);
}

TEST_F(ProgramSettingsTest, RepairsRunAtEveryStart) {
  Bytes b = FirstStartFile();
  // The markers in this file are all in place, so the corrections below come from checks that do
  // not depend on a one-time default. Each field has its own replacement and there is no common
  // rule: a PbpLineDelay of 60 becomes 5, a StatLabelColorScheme of 9 becomes 4 and a ShortPbp of
  // 5 becomes 0.
  PutU8(b, 45, 5);     // ShortPbp
  PutU8(b, 190, 60);   // PbpLineDelay
  PutU8(b, 137, 11);   // PbpPauseBetweenPlays
  PutU8(b, 528, 9);    // StatLabelColorScheme
  PutU8(b, 447, 3);    // MouseOverChoice
  PutU8(b, 77, 22);    // LeaderConference
  PutU8(b, 76, 2);     // LeaderStatKind
  PutU8(b, 530, 2);    // SecondWindowOn
  PutU8(b, 601, 3);    // BoxPlayersNotAvailable
  PutU8(b, 72, 7);     // PlayerFontBold
  PutU8(b, 141, 2);    // DelayRevealingPenalties
  PutU8(b, 511, 3);
  PutU8(b, 512, 2);
  PutI32(b, 152, -5);
  PutI32(b, 156, -1);
  PutText(b, 85, 25, "");
  PutText(b, 168, 10, "FAST");
  // Text in the colour of its background could not be read. The two values only have to be equal
  // to trigger the reset, which gives black on white.
  PutI32(b, 56, 12345);  // equal play-by-play colours
  PutI32(b, 60, 12345);
  StartWith(b);
  const ProgramSettingsRecord& s = ProgramSettings;
  EXPECT_EQ(s.ShortPbp, 0);
  EXPECT_EQ(s.PbpLineDelay, 5);
  EXPECT_EQ(s.PbpPauseBetweenPlays, 5);
  EXPECT_EQ(s.StatLabelColorScheme, 4);
  EXPECT_EQ(s.MouseOverChoice, 1);
  EXPECT_EQ(s.LeaderConference, 0);
  EXPECT_EQ(s.LeaderStatKind, 0);
  EXPECT_EQ(s.SecondWindowOn, 0);
  EXPECT_EQ(s.BoxPlayersNotAvailable, 1);
  EXPECT_EQ(s.PlayerFontBold, 1);
  EXPECT_EQ(s.DelayRevealingPenalties, 1);
  EXPECT_EQ(s.Byte(511), 0);
  EXPECT_EQ(s.Byte(512), 0);
  EXPECT_EQ(s.InternetScreenName, "MyName");
  EXPECT_EQ(s.ComputerGameSpeed, "INSTANT");
  EXPECT_EQ(s.PbpBackColor, 16777215);
  EXPECT_EQ(s.PbpForeColor, 0);
  // Unlike the play-clock repair, these corrections are also written to the file by the start.
  const Bytes after = SettingsFile();
  EXPECT_EQ(I32At(after, 152), 0);
  EXPECT_EQ(I32At(after, 156), 0);
  EXPECT_EQ(I32At(after, 56), 16777215);
  EXPECT_EQ(I32At(after, 60), 0);

  // The reset to INSTANT applies to a speed the program does not know, such as FAST. A known one
  // must pass unchanged.
  PutText(b, 168, 10, "REGULAR");
  StartWith(b);
  EXPECT_EQ(ProgramSettings.ComputerGameSpeed, "REGULAR");
}

TEST_F(ProgramSettingsTest, NoNarratorVolumeSilencesTheSpokenPlayByPlay) {
  Bytes b = FirstStartFile();
  PutU8(b, 1007, 0);
  // Both options are stored as on, so finding them at 0 afterwards shows that the start cleared
  // them because of the volume.
  PutU8(b, 688, 1);
  PutU8(b, 690, 1);
  StartWith(b);
  EXPECT_EQ(ProgramSettings.PlaySynopsis, 0);
  EXPECT_EQ(ProgramSettings.FullPlayByPlayNarration, 0);
}

TEST_F(ProgramSettingsTest, TheBoxScoreLayoutKeepsTheUsersChoiceAcrossStarts) {
  Bytes b = FirstStartFile();
  const struct {
    const char* stored;
    const char* kept;
  } cases[] = {{"EXPANDED2", "EXPANDED2"},   {"TRADITIONA", "TRADITIONA"}, {"SIDEBYSIDE", "SIDEBYSIDE"},
               {"EXPANDED", "SIDEBYSIDE"},   {"OTHER", "SIDEBYSIDE"}};
  for (const auto& c : cases) {
    // The name must match as a whole: EXPANDED2 is kept, but EXPANDED falls back to SIDEBYSIDE.
    PutText(b, 180, 10, c.stored);
    StartWith(b);
    EXPECT_EQ(ProgramSettings.BoxScoreLayout, c.kept) << c.stored;
  }
}

TEST_F(ProgramSettingsTest, ARefereeWindowOffTheScreenIsCentredAgain) {
  // The screen size is shared state and must be set before the start, which measures the stored
  // position against it. The limits are 0.8 * 10000 = 8000 for the left edge and 0.8 * 8000 = 6400
  // for the top, and a position exactly on a limit is kept.
  ScreenMetrics.WidthTwips = 10000;
  ScreenMetrics.HeightTwips = 8000;
  Bytes b = FirstStartFile();
  // Without this marker the start discards the stored position, whatever it is, as the last part
  // of the test shows.
  PutU8(b, 444, 66);
  PutI32(b, 147, 8000);  // left: exactly 0.8 of the width is still on the screen
  PutI32(b, 143, 6400);
  StartWith(b);
  EXPECT_EQ(ProgramSettings.RefereeWindowLeft, 8000);
  EXPECT_EQ(ProgramSettings.RefereeWindowTop, 6400);

  // Only the top is one twip too far, yet both coordinates go back to 0. The position is kept or
  // dropped as a whole.
  PutI32(b, 143, 6401);
  StartWith(b);
  EXPECT_EQ(ProgramSettings.RefereeWindowLeft, 0);
  EXPECT_EQ(ProgramSettings.RefereeWindowTop, 0);

  // A top of 100 is well inside the screen, so the reset that follows can come only from the
  // missing marker.
  PutI32(b, 143, 100);
  PutU8(b, 444, 0);  // a position never saved with its marker
  StartWith(b);
  EXPECT_EQ(ProgramSettings.RefereeWindowTop, 0);
  EXPECT_EQ(ProgramSettings.Byte(444), 66);
}

// --- folders ------------------------------------------------------------------------------

TEST_F(ProgramSettingsTest, FillsTheDriveAndOpensNoLeagueWithoutARecentOne) {
  InitializeProgramSettings();
  EXPECT_EQ(Folders.DataDrive, "C:");
  EXPECT_EQ(Folders.ProgramFolder, "C:\\.gridvane");
  // The program folder is never taken for a league.
  EXPECT_EQ(Folders.LeagueFolder, "");
  EXPECT_EQ(CurDir(), "C:\\.gridvane");
}

class MissingLeagueFolderTest : public ProgramSettingsTest {
 protected:
  // Ends in a backslash, as league folders do here, and the message checked below shows it with
  // that backslash.
  const std::string missing = "C:\\gone\\deeper\\League1985\\";
  // The recent-league list must be on disk before the program starts, as that is where the start
  // finds the folder. The path stands in quotes and the line ends in CR LF.
  void SetUp() override {
    ProgramSettingsTest::SetUp();
    // A league folder whose parent is gone cannot be created quietly at start-up.
    test::WriteHostFile("tolvenmark-data/football/football-Recent", "\"" + missing + "\"\r\n");
  }
};

TEST_F(MissingLeagueFolderTest, AnsweringNoOpensNoLeagueAndIsNotAskedAgain) {
  // The answer is queued before the start, because the question comes up while
  // InitializeProgramSettings is running.
  test::Messages().answers.push_back(MsgAnswer::No);
  InitializeProgramSettings();
  ASSERT_EQ(test::Messages().log.size(), 1u);
  const auto& shown = test::Messages().log.front();
  EXPECT_EQ(shown.text, "Unable To Locate League Folder: " + missing + "!\r\nCreate It Now?");
  EXPECT_EQ(shown.title, "Missing League Folder!");
  EXPECT_EQ(shown.buttons, MsgButtons::YesNo);
  EXPECT_EQ(Folders.LeagueFolder, "");
  EXPECT_EQ(ProgramSettings.SavedLeagueFolder, "");
  // The program folder is exactly 12 characters long, so this compares the start of the saved
  // league folder with it. A refused league must not leave the program folder stored as the
  // league.
  EXPECT_NE(TextAt(SettingsFile(), 191, 12), "C:\\.gridvane");
  EXPECT_EQ(CurDir(), "C:\\.gridvane");
  EXPECT_FALSE(FolderExists(missing));
  // The settings read again (the next activation) ask no more, and open no league.
  InitializeProgramSettings();
  EXPECT_EQ(test::Messages().log.size(), 1u);
  EXPECT_EQ(Folders.LeagueFolder, "");
}

TEST_F(MissingLeagueFolderTest, AnsweringYesKeepsTheFolder) {
  test::Messages().answers.push_back(MsgAnswer::Yes);
  InitializeProgramSettings();
  ASSERT_EQ(test::Messages().log.size(), 1u);
  EXPECT_EQ(Folders.LeagueFolder, missing);
  EXPECT_EQ(ProgramSettings.SavedLeagueFolder, missing);
  // Opening a league does not move the current directory, which stays at the program folder after
  // either answer.
  EXPECT_EQ(CurDir(), "C:\\.gridvane");
}

// --- saving -------------------------------------------------------------------------------

TEST_F(ProgramSettingsTest, APreferenceChangeIsSaved) {
  InitializeProgramSettings();
  ProgramSettings.PbpFont = 3;
  ProgramSettings.NewsletterPromptMarker = 2025;
  SaveProgramSettings();
  const Bytes b = SettingsFile();
  EXPECT_EQ(U8At(b, 71), 3);
  EXPECT_EQ(I16At(b, 2407), 2025);
  EXPECT_TRUE(test::Messages().log.empty());
}

TEST_F(ProgramSettingsTest, AnUnwritableSettingsFileIsReportedOnce) {
  // Something that is not a file stands where the settings file belongs.
  fs::create_directories(test::DriveC() / kSettings);
  InitializeProgramSettings();
  ASSERT_EQ(test::Messages().log.size(), 1u);
  EXPECT_EQ(test::Messages().log.front().title, "Settings Not Saved!");
  EXPECT_NE(test::Messages().log.front().text.find("FbSetup2026.dat"), std::string::npos);
  // The start-up still had its defaults.
  EXPECT_EQ(ProgramSettings.FieldOrientation, 1);

  ProgramSettings.PbpFont = 3;
  // This save and the start after it fail in the same way, but the log must not grow: one report
  // covers the repeated failures.
  SaveProgramSettings();
  InitializeProgramSettings();
  EXPECT_EQ(test::Messages().log.size(), 1u);
}

}  // namespace
}  // namespace gv
