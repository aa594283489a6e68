/*
 * Exercises the stadium table from its 65-byte records up to the global Stadiums. Two plain tests
 * check the record codec against hand-placed bytes, and the fixture tests write an FBPARKS file,
 * run LoadParksFile, and then compare the table in memory with the file on disk. That comparison
 * matters because some load steps rewrite or extend the file while others change memory only.
 * Records are numbered from 1 both in the table and in the helpers, so record n starts at byte (n
 * - 1) * 65. The last test needs no prepared file and checks that ResetProgramState undoes changes
 * made to the table by different routes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "league/Parks.h"
#include "league/ProgramState.h"
#include "platform/Paths.h"
#include "platform/RecordCodec.h"
#include "support/BuildFolders.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// The order matters to the tests: appended stadiums are expected in this sequence, so entry k
// lands in record k + 2 when only record 1 came before it.
const std::vector<std::string> NewerNames = {
    "Northwest Stadium", "Lumen Field",    "Bills Stadium",     "GEHA at Arrowhead",     "Acrisure Stadium",
    "Paycor Stadium",    "Caesars Superdome", "Huntington Bank Field", "Hard Rock Stadium"};

// Sets the four playing levels alike and the six monthly temperatures alike, so a test can tell
// which record a value was copied from by one number. ParkCode stays at its default.
ParkRecord Park(const std::string& name, const std::string& city = "", uint8_t level = 2, uint8_t temp = 60) {
  ParkRecord p;
  p.ParkName = name;
  p.ParkCity = city;
  p.Surface = p.Precipitation = p.Wind = p.HomeAdvantage = level;
  p.TempAugust = p.TempSeptember = p.TempOctober = p.TempNovember = p.TempDecember = p.TempJanuary = temp;
  return p;
}

// The record expected at place 1 after a load. It is spelled out here rather than read from the
// program, so a changed value in the loader shows up as a failure.
ParkRecord NeutralPark() {
  ParkRecord p = Park("Neutral Park", "Anycity", 3);
  p.TempAugust = 82;
  p.TempSeptember = 67;
  p.TempOctober = 55;
  p.TempNovember = 45;
  p.TempDecember = 30;
  p.TempJanuary = 25;
  return p;
}

// The values expected for a covered stadium: surface 1, home advantage 4, no precipitation or
// wind, and 70 degrees in all six months.
ParkRecord Dome(const std::string& name, const std::string& city) {
  ParkRecord p = Park(name, city, 0, 70);
  p.Surface = 1;
  p.HomeAdvantage = 4;
  return p;
}

// The stadium's city and playing values, without its name and code.
bool SameConditions(const ParkRecord& a, const ParkRecord& b) {
  // Works on copies, because blanking the two fields must not touch the live table. The city still
  // counts, so callers with a different city have to align it first.
  ParkRecord x = a, y = b;
  x.ParkName = y.ParkName = "";
  x.ParkCode = y.ParkCode = "";
  return x == y;
}

// The program folder is current; "FBPARKS" is read from there.
class ParksFile : public ::testing::Test {
 protected:
  // The load finds the file through the current folder, so the change of folder has to come before
  // any LoadParksFile call. The helpers reach the same file by its host path, ".gridvane/FBPARKS".
  void SetUp() override {
    MakeFolder("C:\\.gridvane");
    ChDir("C:\\.gridvane");
  }

  // Writes records 1 to n; a number not given holds a plain "Stadium n", and the newer
  // stadium names follow so that nothing is appended at load unless a test wants it.
  static void WriteParks(long n, const std::vector<std::pair<long, ParkRecord>>& given, bool withNewerNames = true) {
    // The vector counts from 0 and the records from 1, so record i sits at index i - 1.
    std::vector<ParkRecord> all(static_cast<std::size_t>(n));
    for (long i = 1; i <= n; ++i) all[static_cast<std::size_t>(i - 1)] = Park("Stadium " + std::to_string(i), "Town, ST");
    if (withNewerNames) {
      // Fills records 2 to 10, which means n must be at least 10 here. Record 3, for example, gets
      // the second newer name.
      for (std::size_t k = 0; k < NewerNames.size(); ++k) all[k + 1] = Park(NewerNames[k], "City, ST");
    }
    // Applied last, so a given record replaces a newer name at the same place; tests use this to
    // make one name missing. The numbers must lie between 1 and n.
    for (const auto& [i, p] : given) all[static_cast<std::size_t>(i - 1)] = p;
    std::string bytes;
    for (const ParkRecord& p : all) {
      const std::vector<uint8_t> r = EncodeRecord(p);
      bytes.append(r.begin(), r.end());
    }
    test::WriteHostFile(".gridvane/FBPARKS", bytes);
  }

  static std::string File() { return test::ReadHostFile(".gridvane/FBPARKS"); }

  static ParkRecord FileRecord(long n) {
    const std::string s = File();
    ParkRecord p;
    // Record 255 starts at 254 * 65 = 16510. A start beyond the end of the file makes substr
    // throw, which fails the test; a record cut short is filled up with zero bytes so that the
    // decoder still gets 65.
    std::string r = s.substr(static_cast<std::size_t>(n - 1) * 65, 65);
    r.resize(65, '\0');
    DecodeRecord(reinterpret_cast<const uint8_t*>(r.data()), p);
    return p;
  }

  // Returns a reference into the live table, so what it shows changes with the next load or reset.
  static const ParkRecord& Parks(long n) { return Stadiums.Parks[n]; }
};

// ---- the record ----

TEST(ParkRecords, FieldsSitAtTheirOffsets) {
  // The layout under test is name at 0 and city at 25, both 25 bytes wide, ten single-byte values
  // at 50 to 59, and the code at 60 to 64. Starting from spaces supplies the padding after the
  // short texts.
  std::string b(65, ' ');
  b.replace(0, 15, "Soldier Field  ");
  b.replace(25, 11, "Chicago, IL");
  // Ten different positions, but the first two values are equal, so a swap of surface and
  // precipitation would not be noticed here.
  const uint8_t values[] = {3, 3, 5, 4, 82, 75, 62, 48, 36, 31};
  for (int i = 0; i < 10; ++i) b[static_cast<std::size_t>(50 + i)] = static_cast<char>(values[i]);
  b.replace(60, 5, "CHI01");

  ParkRecord p;
  DecodeRecord(reinterpret_cast<const uint8_t*>(b.data()), p);
  EXPECT_EQ(p.ParkName, "Soldier Field");
  EXPECT_EQ(p.ParkCity, "Chicago, IL");
  EXPECT_EQ(p.Surface, 3);
  EXPECT_EQ(p.Precipitation, 3);
  EXPECT_EQ(p.Wind, 5);
  EXPECT_EQ(p.HomeAdvantage, 4);
  EXPECT_EQ(p.TempAugust, 82);
  EXPECT_EQ(p.TempSeptember, 75);
  EXPECT_EQ(p.TempOctober, 62);
  EXPECT_EQ(p.TempNovember, 48);
  EXPECT_EQ(p.TempDecember, 36);
  EXPECT_EQ(p.TempJanuary, 31);
  EXPECT_EQ(p.ParkCode, "CHI01");

  // Encoding must restore the space padding that decoding dropped, or the bytes would differ from
  // the input.
  const std::vector<uint8_t> again = EncodeRecord(p);
  EXPECT_EQ(std::string(again.begin(), again.end()), b);
}

TEST(ParkRecords, RoundTrip) {
  // Name and city fill their 25 bytes completely, leaving no padding to mark the end, while the
  // two-letter code has to come back without its padding.
  ParkRecord p = Park(std::string(25, 'N'), std::string(25, 'C'), 5, 120);
  p.Surface = 1;
  p.TempJanuary = 0;
  p.ParkCode = "AB";
  ParkRecord back;
  // The temporary vector lives until the end of the full expression, so its data stays valid
  // during the decode.
  DecodeRecord(EncodeRecord(p).data(), back);
  EXPECT_EQ(back, p);
}

// ---- loading ----

TEST_F(ParksFile, AMissingFileGetsTheNeutralParkAndTheNewerStadiums) {
  LoadParksFile();
  EXPECT_EQ(Parks(1), NeutralPark());
  EXPECT_EQ(FileRecord(1), NeutralPark());
  ASSERT_EQ(Stadiums.ParkCount, 10);
  EXPECT_EQ(File().size(), 10u * 65u);
  for (long i = 2; i <= 10; ++i) {
    // With no older record to copy from, an appended stadium has only its name; city, levels and
    // temperatures are empty or zero.
    const ParkRecord expected = Park(NewerNames[static_cast<std::size_t>(i - 2)], "", 0, 0);
    EXPECT_EQ(Parks(i), expected) << "record " << i;
    EXPECT_EQ(FileRecord(i), expected) << "record " << i;
  }
}

TEST_F(ParksFile, ASecondLoadAppendsNothingMore) {
  LoadParksFile();
  const std::string first = File();
  LoadParksFile();
  EXPECT_EQ(Stadiums.ParkCount, 10);
  EXPECT_EQ(File(), first);
}

TEST_F(ParksFile, RecordOneIsAlwaysTheNeutralParkAndKeepsItsCode) {
  ParkRecord old = Park("Old First", "Nowhere", 5);
  old.ParkCode = "NP001";
  // Record 1 differs from the neutral park in every value, so only the code can survive from the
  // file.
  WriteParks(20, {{1, old}});
  LoadParksFile();
  ParkRecord expected = NeutralPark();
  expected.ParkCode = "NP001";
  EXPECT_EQ(Parks(1), expected);
  EXPECT_EQ(FileRecord(1), expected);
}

TEST_F(ParksFile, CountRoundsATrailingPartialRecordOfAtLeast26BytesUp) {
  struct Case {
    long extraBytes;
    int parks;
  };
  // The file already holds the newer names, so the count reflects rounding alone: 20 * 65 + 25
  // bytes give 20 records, and one byte more gives 21.
  for (const Case c : {Case{0, 20}, Case{25, 20}, Case{26, 21}, Case{64, 21}}) {
    // Rewritten for each case, so the extra bytes of the previous case do not add up.
    WriteParks(20, {});
    test::WriteHostFile(".gridvane/FBPARKS", File() + std::string(static_cast<std::size_t>(c.extraBytes), 'x'));
    LoadParksFile();
    EXPECT_EQ(Stadiums.ParkCount, c.parks) << c.extraBytes << " bytes more";
  }
}

TEST_F(ParksFile, AFileOf3001RecordsLoads3000AndGetsNothingAppended) {
  // The newer names are left out on purpose: they are missing, yet a full table must not grow the
  // file. Record 3001 stays on disk but is not loaded.
  WriteParks(3001, {{3001, Park("The Last One")}}, false);
  const std::size_t length = File().size();
  LoadParksFile();
  EXPECT_EQ(Stadiums.ParkCount, 3000);
  EXPECT_EQ(Parks(3000).ParkName, "Stadium 3000");
  EXPECT_EQ(File().size(), length);
}

TEST_F(ParksFile, AnAlmostFullTableTakesNewerStadiumsUntilItIsFull) {
  // Five places are free, so the first five newer names fill records 2996 to 3000 and the other
  // four are dropped.
  WriteParks(2995, {}, false);
  LoadParksFile();
  EXPECT_EQ(Stadiums.ParkCount, 3000);
  EXPECT_EQ(Parks(3000).ParkName, NewerNames[4]);
  EXPECT_EQ(File().size(), 3000u * 65u);
}

TEST_F(ParksFile, Record255IsNamedNonameInMemoryOnly) {
  WriteParks(300, {});
  LoadParksFile();
  EXPECT_EQ(Parks(255).ParkName, "Noname");
  EXPECT_EQ(FileRecord(255).ParkName, "Stadium 255");
}

// ---- corrections ----

TEST_F(ParksFile, FixedRecordsGetTheirNewNamesInMemoryOnly) {
  const ParkRecord neutral = NeutralPark();
  WriteParks(300, {{55, Park("Cleveland Stadium", "Cleveland, OH", 4, 50)},
                   {110, Park("3com Park", "San Francisco, CA")},
                   {117, Park("Arrowhead Pond")},
                   {127, Park("Houston Field", "Houston, TX", 1, 70)},
                   {210, Park("Liberty Bowl", "Memphis, TN")},
                   {245, Park("Santa Clara Field", "Somewhere, CA", 3, 75)},
                   {246, Park("M&T Bank Stadium", "Baltimore, MD", 5)},
                   {247, Park("CLE Stadium")},
                   {243, Park("Raymond James", "Tampa, FL")},
                   {244, Park("Rays Field", "St. Petersburg, FL")},
                   {261, Park("Dallas Dome", "Arlington, TX", 1, 72)}});
  LoadParksFile();

  // Records 110, 117 and 247 take their conditions from records 55, 261 and 127, which were given
  // levels and temperatures unlike the defaults of 2 and 60.
  EXPECT_EQ(Parks(110).ParkName, "First Energy Stadium");
  EXPECT_TRUE(SameConditions(Parks(110), Parks(55)));
  EXPECT_EQ(Parks(117).ParkName, "AT&T Stadium");
  EXPECT_TRUE(SameConditions(Parks(117), Parks(261)));
  EXPECT_EQ(Parks(247).ParkName, "NRG Stadium");
  EXPECT_TRUE(SameConditions(Parks(247), Parks(127)));
  EXPECT_EQ(Parks(210).ParkName, "Levi's Stadium");
  EXPECT_EQ(Parks(210).ParkCity, "Santa Clara, CA");
  // Record 210 was written with 60 degrees, so 75 shows that the values were replaced along with
  // the name; record 245 was given the same 75.
  EXPECT_EQ(Parks(210).TempAugust, 75);
  for (long r : {246, 243, 244}) {
    EXPECT_EQ(Parks(r).ParkName, "Available Stadium") << r;
    EXPECT_EQ(Parks(r).ParkCity, "Anycity, USA") << r;
    ParkRecord values = Parks(r);
    // The corrected city is "Anycity, USA" but the neutral park has "Anycity", and SameConditions
    // compares cities, so the copy is aligned first.
    values.ParkCity = "Anycity";
    EXPECT_TRUE(SameConditions(values, neutral)) << r;
  }
  // The file keeps its records until the stadiums are saved.
  EXPECT_EQ(FileRecord(246).ParkName, "M&T Bank Stadium");
  EXPECT_EQ(FileRecord(110).ParkName, "3com Park");
}

TEST_F(ParksFile, FixedRecordsWithOtherNamesAreLeftAlone) {
  // The same record numbers as in the corrections above, but with other names: the number alone
  // must not trigger a change.
  WriteParks(300, {{110, Park("Candlestick Park")}, {246, Park("Memorial Stadium")}, {243, Park("Tropicana")}});
  LoadParksFile();
  EXPECT_EQ(Parks(110).ParkName, "Candlestick Park");
  EXPECT_EQ(Parks(246).ParkName, "Memorial Stadium");
  EXPECT_EQ(Parks(243).ParkName, "Tropicana");
}

TEST_F(ParksFile, NamesCitiesAndDomesAreCorrected) {
  WriteParks(300, {{20, Park("Univ. of Phoenix Sta", "Phoenix, AZ")},
                   {21, Park("Rentschler Field", "Hartford, CT")},
                   {22, Park("Libery Bowl", "Memphis")},
                   {210, Park("Liberty Bowl", "Memphis, TN", 3, 88)},
                   {23, Park("HHH Metrodome", "Minneapolis, MN", 3)},
                   {24, Park("Trans World Dome", "St. Louis, MO", 3)},
                   {25, Park("TransWorld Dome", "St. Louis, MO", 3)},
                   {26, Park("Cowboys Stadium", "Arlington, TX", 3)},
                   {27, Park("Reliant Stadium", "Houston, TX", 0)},
                   {28, Park("Some Park", "Tuscon AZ")},
                   {29, Park("Rose Bowl", "Los Angeles")},
                   {30, Park("League Park", "Cleveland, OH")},
                   {31, Park("Kezar Stadium", "")},
                   {32, Park("Jack Murphy Field", "San Diego, CA")}});
  LoadParksFile();
  EXPECT_EQ(Parks(20).ParkCity, "Glendale, AZ");
  EXPECT_EQ(Parks(21).ParkCity, "East Hartford, CT");
  // The copy is taken before record 210 itself is replaced.
  EXPECT_EQ(Parks(22), Park("Liberty Bowl", "Memphis, TN", 3, 88));
  EXPECT_EQ(Parks(210).ParkName, "Levi's Stadium");
  // Records 23 to 26 start at level 3, so matching the dome values proves that they were
  // overwritten.
  EXPECT_TRUE(SameConditions(Parks(23), Dome("", "Minneapolis, MN")));
  EXPECT_TRUE(SameConditions(Parks(24), Dome("", "St. Louis, MO")));
  EXPECT_TRUE(SameConditions(Parks(25), Dome("", "St. Louis, MO")));
  EXPECT_TRUE(SameConditions(Parks(26), Dome("", "Arlington, TX")));
  EXPECT_EQ(Parks(27).Surface, 0);  // no precipitation: left as it is
  EXPECT_EQ(Parks(28).ParkCity, "Tucson, AZ");
  EXPECT_EQ(Parks(29).ParkCity, "Pasadena, CA");
  EXPECT_EQ(Parks(30).ParkCity, "Canton, OH");
  EXPECT_EQ(Parks(31).ParkCity, "San Francisco, CA");
  EXPECT_EQ(Parks(32).ParkName, "Jack Murphy Stadium");
}

TEST_F(ParksFile, ANewerNameTakesTheLastRecordOfTheOlderNameFromTheFile) {
  // Replacing record 3 removes the second newer name from the file, so exactly one stadium is
  // appended, as record 411.
  WriteParks(410, {{3, Park("Stadium 3")},  // the record that held "Lumen Field"
                   {40, Park("CenturyLink Field", "Seattle, WA", 1, 50)},
                   {41, Park("CenturyLink Field", "Seattle, WA", 4, 55)},
                   {401, Park("CenturyLink Field", "Elsewhere", 5, 99)}});
  LoadParksFile();
  ASSERT_EQ(Stadiums.ParkCount, 411);
  // Of the three records with the older name, 41 wins: it comes after 40, and 401 lies outside the
  // first 400 records. City, levels and temperatures all come from it, as 4 and 55 show.
  ParkRecord expected = Park("Lumen Field", "Seattle, WA", 4, 55);
  EXPECT_EQ(Parks(411), expected);
  EXPECT_EQ(FileRecord(411), expected);
}

TEST_F(ParksFile, ANewerNameBeyondTheFirst400RecordsIsNotAppendedAgain) {
  // Record 2 gives up the first newer name, which is then found only in record 450. The search for
  // names already present must therefore reach past record 400, unlike the search for an older
  // name.
  WriteParks(450, {{2, Park("Stadium 2")}, {450, Park("Northwest Stadium", "Landover, MD")}});
  LoadParksFile();
  EXPECT_EQ(Stadiums.ParkCount, 450);
  EXPECT_EQ(File().size(), 450u * 65u);
}

TEST_F(ParksFile, TheRenamedClevelandStadiumTakesTheWeatherOfTheLastBrownsStadium) {
  // Record 9 already has the newer name but an empty city and default values. Nothing is appended
  // for it; it is filled in place from record 60, the later of the two older ones.
  WriteParks(300, {{9, Park("Huntington Bank Field")},
                   {50, Park("Cleveland Browns Stadium", "Cleveland, OH", 2, 40)},
                   {60, Park("Cleveland Browns Stadium", "Cleveland, OH", 4, 45)}});
  LoadParksFile();
  EXPECT_EQ(Parks(9).ParkName, "Huntington Bank Field");
  EXPECT_TRUE(SameConditions(Parks(9), Parks(60)));
}

// ---- saving ----

TEST_F(ParksFile, AnEditedStadiumIsSavedAndReloaded) {
  WriteParks(30, {});
  LoadParksFile();
  // Edits the table directly, then checks the file before reloading, so a failed save and a failed
  // load can be told apart.
  Stadiums.Parks[12].ParkCity = "Edited, ST";
  Stadiums.Parks[12].Wind = 5;
  ASSERT_TRUE(SaveParksFile());
  EXPECT_EQ(FileRecord(12).ParkCity, "Edited, ST");
  LoadParksFile();
  EXPECT_EQ(Parks(12).Wind, 5);
  EXPECT_EQ(Stadiums.ParkCount, 30);
  EXPECT_EQ(File().size(), 30u * 65u);
}

// ---- the stadiums the program ships ----

TEST_F(ParksFile, TheShippedStadiumsLoadAsTheyAre) {
  const std::filesystem::path shipped = test::SourceFolder() / "resources" / "FBPARKS";
  std::ifstream in(shipped, std::ios::binary);
  ASSERT_TRUE(in) << shipped;
  std::stringstream bytes;
  bytes << in.rdbuf();
  const std::string file = bytes.str();
  // A partial record at the end would make the count check below ambiguous, because a load may
  // round it up.
  ASSERT_EQ(file.size() % 65, 0u);
  test::WriteHostFile(".gridvane/FBPARKS", file);

  LoadParksFile();
  EXPECT_EQ(File(), file);  // nothing appended, record 1 already the neutral park
  EXPECT_EQ(Stadiums.ParkCount, static_cast<int32_t>(file.size() / 65));
  EXPECT_EQ(Parks(1), NeutralPark());
  std::set<std::string> names;
  for (long i = 1; i <= Stadiums.ParkCount; ++i) {
    const ParkRecord& p = Parks(i);
    // insert reports false for a name already in the set, so a duplicate fails here. Together with
    // the count of 1 at the end, this shows that each newer name occurs exactly once.
    EXPECT_TRUE(names.insert(p.ParkName).second) << p.ParkName;
    EXPECT_FALSE(p.ParkCity.empty()) << p.ParkName;
    EXPECT_GE(p.Surface, 1) << p.ParkName;
    EXPECT_LE(p.Surface, 3) << p.ParkName;
    for (uint8_t level : {p.Precipitation, p.Wind, p.HomeAdvantage}) EXPECT_LE(level, 5) << p.ParkName;
    for (uint8_t t : {p.TempAugust, p.TempSeptember, p.TempOctober, p.TempNovember, p.TempDecember, p.TempJanuary}) {
      EXPECT_GE(t, 10) << p.ParkName;
      EXPECT_LE(t, 110) << p.ParkName;
    }
    // Surface 1 marks a dome, which must then carry the complete set of dome values; only its city
    // is its own.
    if (p.Surface == 1) {
      EXPECT_TRUE(SameConditions(p, Dome("", p.ParkCity))) << p.ParkName;
    }
  }
  for (const std::string& name : NewerNames) EXPECT_EQ(names.count(name), 1u) << name;
}

// Whatever reached the stadium table (a field, a whole record, the count, a loaded file, the
// whole table assigned), a reset leaves it equal to a new table, and a second reset changes
// nothing: records at the first, a middle and the last place.
TEST(ParksReset, AResetLeavesTheTableAsANewOne) {
  const struct {
    const char* what;
    std::function<void()> change;
  } changes[] = {
      {"nothing", [] {}},
      {"a field of the first record", [] { Stadiums.Parks[1].Wind = 4; }},
      {"a text of the last record", [] { Stadiums.Parks[MaxParks].ParkCode = "ABCDE"; }},
      {"a text emptied back", [] {
         // Leaves the text equal to an empty one after it has held something, a state that differs
         // from a text never touched.
         Stadiums.Parks[2].ParkCity = "Somewhere";
         Stadiums.Parks[2].ParkCity.clear();
       }},
      {"whole records and the count", [] {
         Stadiums.Parks[1500] = Park("Middle Park", "Midtown");
         Stadiums.Parks[MaxParks - 1] = Park("", "", 0, 1);
         Stadiums.ParkCount = 1500;
       }},
      {"a loaded file", [] { LoadParksFile(); }},
      {"the whole table", [] {
         // The table holds MaxParks records, so the second one is placed on the heap instead of
         // the stack.
         auto other = std::make_unique<StadiumState>();
         other->Parks[3] = NeutralPark();
         other->ParkCount = 3;
         Stadiums = *other;
       }},
  };
  // Built apart from Stadiums and never changed, so it stays a valid reference for every case.
  const auto fresh = std::make_unique<StadiumState>();
  for (const auto& change : changes) {
    change.change();
    for (int reset = 1; reset <= 2; ++reset) {
      ResetProgramState();
      EXPECT_EQ(Stadiums.ParkCount, fresh->ParkCount) << change.what;
      // Place 0 is not compared, as records start at 1. The assertion ends the whole test at the
      // first difference instead of reporting thousands.
      for (long p = 1; p <= MaxParks; ++p)
        ASSERT_EQ(Stadiums.Parks[p], fresh->Parks[p]) << change.what << " record " << p << " reset " << reset;
    }
  }
}

}  // namespace
}  // namespace gv
