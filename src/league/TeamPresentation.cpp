// Time-zone groups, college home stadiums and the field and logo pictures of a team.
#include <algorithm>
#include <climits>
#include <string_view>
#include <vector>

#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/Parks.h"
#include "league/TeamLoadRules.h"
#include "league/TeamPresentation.h"
#include "platform/Texts.h"

namespace gv {

namespace {

// These numbers are what TeamMisc.TimeZone stores, so renumbering them would change the meaning of
// records already saved.
constexpr int Eastern = 0, Central = 1, Mountain = 2, Pacific = 3;

struct Grouped {
  std::string_view name;
  int group;
};

// Cities of professional teams, then schools; exact names.
constexpr Grouped CityGroups[] = {
    {"Chicago", Central},      {"Milwaukee", Central},     {"Minnesota", Central},   {"Kansas City", Central},
    {"San Antonio", Central},  {"Dallas", Central},        {"Houston", Central},     {"Oklahoma City", Central},
    {"Memphis", Central},      {"New Orleans", Central},   {"Winnepeg", Central},    {"Green Bay", Central},
    {"Denver", Mountain},      {"Utah", Mountain},         {"Edmonton", Mountain},   {"Calgary", Mountain},
    {"Golden State", Pacific}, {"San Francisco", Pacific}, {"Oakland", Pacific},     {"Sacramento", Pacific},
    {"Los Angeles", Pacific},  {"Seattle", Pacific},       {"Portland", Pacific},    {"Phoenix", Pacific},
    {"San Diego", Pacific},    {"San Jose", Pacific},      {"Vancouver", Pacific},   {"Anaheim", Pacific},
    {"LA-Anaheim", Pacific},   {"California", Pacific},
};
// Searched after CityGroups, so a school's group replaces a city's. Names in both tables, such as
// Minnesota, Milwaukee, San Diego, Seattle and Portland, have the same group in each; a new row
// that disagrees with its city would win.
constexpr Grouped SchoolGroups[] = {
    {"Creighton", Central},         {"St. Louis", Central},       {"Marquette", Central},
    {"Xavier", Central},            {"DePaul", Central},          {"Eastern Washington", Central},
    {"Wisconsin", Central},         {"Minnesota", Central},       {"Northwestern", Central},
    {"Ohio State", Central},        {"Nebraska", Central},        {"Purdue", Central},
    {"Baylor", Central},            {"Milwaukee", Central},       {"Evansville", Central},
    {"Wichita State", Central},     {"Idaho", Mountain},          {"Idaho State", Mountain},
    {"Montana", Mountain},          {"Montana State", Mountain},  {"North Dakota", Mountain},
    {"South Dakota", Mountain},     {"Arizona", Mountain},        {"Northern Arizona", Mountain},
    {"Arizona State", Mountain},    {"Northern Colorado", Mountain}, {"TCU", Mountain},
    {"Air Force", Mountain},        {"UNLV", Mountain},           {"Wyoming", Mountain},
    {"BYU", Mountain},              {"UCLA", Pacific},            {"Hawaii", Pacific},
    {"Long Beach State", Pacific},  {"Fresno State", Pacific},    {"San Diego", Pacific},
    {"San Jose State", Pacific},    {"Seattle", Pacific},         {"Portland", Pacific},
    {"Portland State", Pacific},
};

// Parts of a name: tested at its start, and at its end where `atEnd` is set.
struct NamePart {
  // Compared with case and blanks intact. The blank at the end of "UC " lets "UC Irvine" match but
  // not "UCLA", which has its own row among the schools.
  std::string_view text;
  bool atEnd;
  int group;
};
// Searched last and without stopping, so a part overrides an exact match from the tables above,
// and among several matching parts the lowest row wins. A new part should therefore be checked
// against the full names listed above as well as against the parts around it.
constexpr NamePart NameParts[] = {
    {"Cal", false, Pacific},       {"UC ", false, Pacific},      {"Arizona", true, Mountain},
    {"Indiana", true, Central},    {"Illinois", true, Central},  {"Michigan", true, Central},
    {"Los Angeles", false, Pacific}, {"New York", false, Eastern}, {"Oklahoma", true, Central},
    {"Texas", true, Central},      {"Iowa", true, Central},      {"Missouri", true, Central},
    {"Chicago", true, Central},    {"Kansas", true, Central},    {"Colorado", true, Mountain},
    {"Boise", true, Mountain},     {"New Mexico", true, Mountain}, {"Nevada", true, Mountain},
    {"Utah", true, Mountain},      {"Florida", true, Eastern},   {"Carolina", true, Mountain},
    {"Tennessee", true, Central},  {"Arkansas", true, Central},  {"Georgia", true, Eastern},
    {"Oregon", true, Pacific},     {"Dakota St", true, Mountain},
};

// ---- College stadiums -----------------------------------------------------------------------

struct SchoolStadium {
  // The spellings are views of string literals, which live as long as the program, so the table
  // may hold them without copying the text.
  std::vector<std::string_view> spellings;
  std::string_view stadium;
};

// Schools whose home stadium the shipped stadiums file holds, spelled as it spells them.
// Minnesota and Akron are chosen by the league's season year (CollegeStadiumName).
const std::vector<SchoolStadium>& SchoolStadiums() {
  // Built at the first call and kept from then on; the vectors inside the rows rule out a
  // constexpr table like the others here.
  static const std::vector<SchoolStadium> rows = {
      {{"Nebraska"}, "Memorial Stadium"},
      {{"Kansas"}, "Memorial Stadium"},
      {{"Illinois"}, "Memorial Stadium"},
      {{"Indiana"}, "Memorial Stadium"},
      {{"Syracuse"}, "Carrier Dome"},
      {{"Tulane"}, "Superdome"},
      {{"Hawaii"}, "Aloha Stadium"},
      {{"Notre Dame"}, "Notre Dame Stadium"},
      {{"Texas-El Paso"}, "Sun Bowl Stadium"},
      {{"El Paso"}, "Sun Bowl Stadium"},
      {{"Michigan"}, "Michigan Stadium"},
      {{"Ohio State", "Ohio St", "Ohio St."}, "Ohio Stadium"},
      {{"Penn St.", "Penn St", "Penn State"}, "Beaver Stadium"},
      {{"Tennessee"}, "Neyland Stadium"},
      {{"Alabama"}, "Bryant-Denny Stadium"},
      {{"Louisiana St.", "Louisiana St", "Louisiana State"}, "Tiger Stadium"},
      {{"Georgia"}, "Sanford Stadium"},
      {{"UCLA"}, "Rose Bowl"},
      {{"Connecticut"}, "Rentschler Field"},
  };
  return rows;
}

// The stadium of a school, or empty when the table does not know the school.
std::string CollegeStadiumName(const std::string& school) {
  // This is the league's year, whereas SelectFieldImage goes by the team's own SeasonYear; the two
  // can differ for a team of another season.
  const int year = RulesDerived.DefaultSeasonYear;
  // Both comparisons exclude the year they name: Minnesota still plays in the Metrodome in 2008
  // and moves in 2009, while Akron moves in 2008.
  if (school == "Minnesota") return year > 2008 ? "TCF Bank Stad." : "Metrodome";
  if (school == "Akron") return year > 2007 ? "InfoCision Stadium" : "Rubber Bowl";
  for (const SchoolStadium& row : SchoolStadiums())
    for (std::string_view spelling : row.spellings)
      if (school == spelling) return std::string(row.stadium);
  // AssignCollegeStadium takes the empty name as "leave the home park as it is".
  return {};
}

// ---- Field pictures -------------------------------------------------------------------------

constexpr int AnyYear = INT_MIN;
// As both ends of a range are inclusive, neighbouring rows must not share a year: one ends in 2002
// and the next starts in 2003.
constexpr int LastYear = INT_MAX;

// The pictures of a franchise in a range of season years: three bases (dry, rain, snow; a
// single base serves all three) and the logo base (the dry base when none is given).
struct FieldRow {
  // Further abbreviations are alternative codes for the same franchise. The first one matters
  // most: FranchiseLogos reports it as the owner of the logo.
  std::string_view abbreviations[4];
  int from, to;
  std::string_view dry, rain, snow;
  std::string_view logo;
};

// The first row that fits wins, so a bounded row goes before an open one: KC in 1980 takes "Kansas
// City2", while 1965 and 2000 both fall through to "Kansas City". A franchise may return to older
// pictures, as NYG does from 2000 to 2002 with the base it used up to 1975. New bases and logos
// are picked up by the name lists at the end without further changes.
constexpr FieldRow FieldRows[] = {
    {{"Ari"}, AnyYear, LastYear, "Arizona", "Arizona-rain", "Arizona-snow", ""},
    {{"Atl"}, AnyYear, 1991, "Atlanta3", "Atlanta3-rain", "Atlanta3-snow", "Atlanta"},
    {{"Atl"}, 1992, 2002, "Atlanta2", "", "", "Atlanta"},
    {{"Atl"}, 2003, LastYear, "Atlanta", "", "", "Atlanta"},
    {{"Bal", "BAL"}, AnyYear, 1984, "Baltimore3", "Baltimore3-rain", "Baltimore3-snow", "Baltimore2"},
    {{"Bal", "BAL"}, 1985, 2002, "Baltimore2", "Baltimore2-rain", "Baltimore2-snow", "Baltimore2"},
    {{"Bal", "BAL"}, 2003, LastYear, "Baltimore", "Baltimore", "Baltimore-snow", "Baltimore1"},
    {{"Bos"}, AnyYear, LastYear, "Boston", "Boston-rain", "Boston-snow", ""},
    {{"Buf"}, AnyYear, 1971, "Buffalo3", "Buffalo3-rain", "Buffalo3-snow", "Buffalo"},
    {{"Buf"}, 1972, 2002, "Buffalo2", "Buffalo2", "Buffalo2-snow", "Buffalo"},
    {{"Buf"}, 2003, LastYear, "Buffalo", "Buffalo", "Buffalo-snow", "Buffalo"},
    {{"Car"}, AnyYear, LastYear, "Carolina", "Carolina-rain", "Carolina-snow", ""},
    {{"Chi", "ChB"}, AnyYear, LastYear, "Chicago", "Chicago-rain", "Chicago-snow", "Chicago1"},
    {{"ChC"}, AnyYear, LastYear, "ChicagoC", "ChicagoC-rain", "ChicagoC-snow", ""},
    {{"Cin"}, AnyYear, 2002, "Cincinnati2", "Cincinnati2", "Cincinnati2-snow", "Cincinnati"},
    {{"Cin"}, 2003, LastYear, "Cincinnati", "Cincinnati", "Cincinnati-snow", "Cincinnati"},
    {{"Cle"}, AnyYear, LastYear, "Cleveland", "Cleveland-rain", "Cleveland-snow", ""},
    {{"Dal"}, AnyYear, 1969, "Dallas3", "Dallas3-rain", "Dallas3-snow", "Dallas"},
    {{"Dal"}, 1970, 2002, "Dallas2", "Dallas2", "Dallas2-snow", "Dallas"},
    {{"Dal"}, 2003, LastYear, "Dallas", "Dallas", "Dallas-snow", "Dallas"},
    {{"Den"}, AnyYear, LastYear, "Denver", "Denver-rain", "Denver-snow", "Denver1"},
    {{"Det"}, AnyYear, 1974, "Detroit3", "Detroit3-rain", "Detroit3-snow", "Detroit"},
    {{"Det"}, 1975, 2002, "Detroit2", "", "", "Detroit"},
    {{"Det"}, 2003, LastYear, "Detroit", "", "", "Detroit"},
    {{"GB"}, AnyYear, LastYear, "Green Bay", "Green Bay-rain", "Green Bay-snow", "GreenBay"},
    {{"Hou"}, AnyYear, 1998, "HoustonO", "", "", ""},
    {{"Hou"}, 1999, LastYear, "Houston", "Houston-rain", "Houston-snow", ""},
    {{"Ind"}, AnyYear, 2002, "Indianapolis2", "", "", "Indianapolis"},
    {{"Ind"}, 2003, LastYear, "Indianapolis", "", "", "Indianapolis"},
    {{"Jax", "Jac"}, AnyYear, LastYear, "Jacksonville", "Jacksonville-rain", "Jacksonville-snow", ""},
    {{"KC"}, 1972, 1993, "Kansas City2", "Kansas City2", "Kansas City2-snow", "Kansas City"},
    {{"KC"}, AnyYear, LastYear, "Kansas City", "Kansas City-rain", "Kansas City-snow", "Kansas City"},
    {{"LAA"}, AnyYear, LastYear, "LosAngelesA", "LosAngelesA-rain", "LosAngelesA-snow", ""},
    {{"LAN", "LA"}, AnyYear, LastYear, "LosAngelesN", "LosAngelesN-rain", "LosAngelesN-snow", ""},
    {{"Mia"}, AnyYear, LastYear, "Miami", "Miami-rain", "Miami-snow", ""},
    {{"Min"}, AnyYear, 1981, "Minnesota3", "Minnesota3-rain", "Minnesota3-snow", "Minnesota"},
    {{"Min"}, 1982, 2002, "Minnesota2", "", "", "Minnesota"},
    {{"Min"}, 2003, LastYear, "Minnesota", "", "", "Minnesota"},
    {{"NE"}, AnyYear, 1999, "NewEngland2", "NewEngland2-rain", "NewEngland2-snow", "NewEngland1"},
    {{"NE"}, 2000, LastYear, "NewEngland", "NewEngland-rain", "NewEngland-snow", "NewEngland1"},
    {{"NO"}, AnyYear, 1974, "NewOrleans3", "NewOrleans3-rain", "NewOrleans3-snow", "NewOrleans"},
    {{"NO"}, 1975, 2002, "NewOrleans2", "", "", "NewOrleans"},
    {{"NO"}, 2003, LastYear, "NewOrleans", "", "", "NewOrleans"},
    {{"NYG", "NY", "NYN", "NYT"}, AnyYear, 1975, "NewYorkG3", "NewYorkG3-rain", "NewYorkG3-snow", "NewYorkG"},
    {{"NYG", "NY", "NYN", "NYT"}, 2000, 2002, "NewYorkG3", "NewYorkG3-rain", "NewYorkG3-snow", "NewYorkG"},
    {{"NYG", "NY", "NYN", "NYT"}, 1976, 1999, "NewYorkG2", "NewYorkG2", "NewYorkG2-snow", "NewYorkG"},
    {{"NYG", "NY", "NYN", "NYT"}, 2003, LastYear, "NewYorkG", "NewYorkG2", "NewYorkG2-snow", "NewYorkG"},
    {{"NYJ", "NYA"}, AnyYear, 1983, "NewYorkJ3", "NewYorkJ3-rain", "NewYorkJ3-snow", "NewYorkJ"},
    {{"NYJ", "NYA"}, 2000, 2002, "NewYorkJ3", "NewYorkJ3-rain", "NewYorkJ3-snow", "NewYorkJ"},
    {{"NYJ", "NYA"}, 1984, 1999, "NewYorkJ2", "NewYorkJ2", "NewYorkJ2-snow", "NewYorkJ"},
    {{"NYJ", "NYA"}, 2003, LastYear, "NewYorkJ", "NewYorkJ", "NewYorkJ-snow", "NewYorkJ"},
    {{"Oak"}, AnyYear, LastYear, "Oakland", "Oakland-rain", "Oakland-snow", ""},
    {{"Phi"}, AnyYear, 1970, "Philadelphia4", "Philadelphia4-rain", "Philadelphia4-snow", "Philadelphia2"},
    {{"Phi"}, 1971, 1995, "Philadelphia3", "Philadelphia3", "Philadelphia3-snow", "Philadelphia2"},
    {{"Phi"}, 1996, 2002, "Philadelphia2", "Philadelphia2", "Philadelphia2-snow", "Philadelphia2"},
    {{"Phi"}, 2003, LastYear, "Philadelphia", "Philadelphia-rain", "Philadelphia-snow", "Philadelphia2"},
    {{"Pho", "PHO"}, AnyYear, LastYear, "Phoenix", "Phoenix-rain", "Phoenix-snow", ""},
    {{"Pit"}, AnyYear, 1970, "Pittsburgh3", "Pittsburgh3-rain", "Pittsburgh3-snow", "Pittsburgh"},
    {{"Pit"}, 1971, 2000, "Pittsburgh2", "Pittsburgh2", "Pittsburgh2-snow", "Pittsburgh"},
    {{"Pit"}, 2001, LastYear, "Pittsburgh", "Pittsburgh-rain", "Pittsburgh-snow", "Pittsburgh"},
    {{"SD"}, AnyYear, LastYear, "SanDiego", "SanDiego-rain", "SanDiego-snow", "San Diego"},
    {{"SF"}, AnyYear, LastYear, "SanFrancisco", "SanFrancisco-rain", "SanFrancisco-snow", "San Francisco1"},
    {{"Sea"}, AnyYear, 2001, "Seattle2", "", "", "Seattle2"},
    {{"Sea"}, 2002, LastYear, "Seattle", "Seattle", "Seattle-snow", "Seattle1"},
    {{"StL"}, AnyYear, 1969, "St.LouisC", "St.LouisC-rain", "St.LouisC-snow", "StLouisC"},
    {{"StL"}, 1970, 1987, "St.LouisC2", "St.LouisC2", "St.LouisC2-snow", "StLouisC"},
    {{"StL"}, 1988, 1999, "StLouis4", "", "", "StLouis1"},
    {{"StL"}, 2000, 2002, "StLouis2", "", "", "StLouis1"},
    {{"StL"}, 2003, LastYear, "StLouis", "", "", "StLouis2"},
    {{"TB"}, AnyYear, 1996, "TampaBay2", "TampaBay2-rain", "TampaBay2-rain", "TampaBay2"},
    {{"TB"}, 1997, LastYear, "TampaBay", "TampaBay-rain", "TampaBay-rain", "TampaBay1"},
    {{"Ten"}, AnyYear, LastYear, "Tennessee", "Tennessee-rain", "Tennessee-snow", ""},
    {{"Was"}, AnyYear, LastYear, "Washington", "Washington-rain", "Washington-snow", ""},
};

// Gives the first row whose years and abbreviation both fit, or null. Case counts, which is why
// Baltimore is listed as both "Bal" and "BAL". Empty padding entries are skipped, so a team with a
// blank abbreviation finds no row. The pointer refers to the constant table and stays valid.
const FieldRow* FindFieldRow(std::string_view abbreviation, int year) {
  for (const FieldRow& row : FieldRows) {
    if (year < row.from || year > row.to) continue;
    for (std::string_view a : row.abbreviations)
      if (!a.empty() && a == abbreviation) return &row;
  }
  return nullptr;
}

// The three bases of a row; a base listed once serves all three weathers.
void RowBases(const FieldRow& row, OneBased<std::string, 3>& bases) {
  // Index 1 is dry, 2 rain and 3 snow, the order of the picture arrays in the team's records.
  // Atlanta's row for 1992 to 2002 names only "Atlanta2", which then fills all three.
  bases[1] = std::string(row.dry);
  bases[2] = std::string(row.rain.empty() ? row.dry : row.rain);
  bases[3] = std::string(row.snow.empty() ? row.dry : row.snow);
}

// Removes at most one character, and tests for empty text first because back() on an empty string
// is undefined.
std::string RemoveTrailing(std::string text, char c) {
  if (!text.empty() && text.back() == c) text.pop_back();
  return text;
}

// The logo file of a row: its logo base (else its dry base) without a trailing "3", then
// without a trailing "4", and ".jpg".
std::string LogoFileOf(const FieldRow& row) {
  // The digits 1 and 2 stay: "Baltimore2" gives "Baltimore2.jpg". A row without a logo base uses
  // its dry one, so Arizona gives "Arizona.jpg". The order of the two removals shows only with two
  // digits: a base ending in "43" would lose both, one ending in "34" only the 4.
  const std::string logo = std::string(row.logo.empty() ? row.dry : row.logo);
  return RemoveTrailing(RemoveTrailing(logo, '3'), '4') + ".jpg";
}

}  // namespace

// Works out the group from the league's city name, not from the slot's location, in three passes:
// exact cities, exact schools, then parts of names. It depends on the spelling NormalizeCityName
// stores: "St. Louis" is found among the schools and becomes Central, while "St.Louis" matches
// nothing and stays Eastern.
void AssignTeamTimeZone() {
  const int t = League.CurrentTeamNumber;
  if (t < 1 || t > MaxTeamNumber) return;
  const std::string name = Trim(League.TeamCityNames[t]);
  // Eastern is the fallback, so an eastern city such as Boston needs no row, and an unknown or
  // blank name ends up here as well.
  int group = Eastern;
  for (const Grouped& g : CityGroups)
    if (name == g.name) group = g.group;
  for (const Grouped& g : SchoolGroups)
    if (name == g.name) group = g.group;
  // "New York (N)" matches by its start and "Central Michigan" by its end. A name shorter than the
  // part cannot match, because the whole part is compared.
  for (const NamePart& part : NameParts) {
    const long n = static_cast<long>(part.text.size());
    if (Left(name, n) == part.text || (part.atEnd && Right(name, n) == part.text)) group = part.group;
  }
  // Compared on its first and last seven characters, "Dakota" matches the name "Dakota" only.
  if (name == "Dakota") group = Mountain;
  League.TeamMiscRecords[t].TimeZone = static_cast<uint8_t>(group);
}

// Finds the school's stadium by name among the loaded parks and stores its number. Whether the
// team is a college or already has a park is not tested here: a match overwrites HomePark, so the
// caller must choose the teams. The parks must have been loaded, or nothing matches.
void AssignCollegeStadium() {
  const int s = League.CurrentTeamSlot;
  if (s < 1 || s > TeamSlotCount) return;
  TeamRecord& team = League.SlotTeam[s];
  const std::string stadium = UCase(CollegeStadiumName(Trim(team.LocationName)));
  // An unknown school must leave here: its empty name would otherwise equal that of any unnamed
  // park and move the team there.
  if (stadium.empty()) return;
  // The count is capped at MaxParks, so a larger stored count cannot lead the loop past the end of
  // the array.
  const int parks = std::min<int>(Stadiums.ParkCount, MaxParks);
  // Names are compared in upper case on both sides. The loop does not stop at a hit, so of several
  // parks with the same name the highest number is kept.
  for (int p = 1; p <= parks; ++p)
    if (UCase(Trim(Stadiums.Parks[p].ParkName)) == stadium) team.HomePark = static_cast<int16_t>(p);
}

// Chooses the team's vertical and horizontal field pictures in layers, each overwriting the one
// before: the surface of the home park, the franchise's own pictures, then the fields of the
// earliest seasons. HomePark, SeasonYear and Abbreviation must be final by now, since the layers
// are chosen by them. With UseFallbackLogo set, only the logo changes.
void SelectFieldImage() {
  const int s = League.CurrentTeamSlot;
  if (s < 1 || s > TeamSlotCount) return;
  const int t = League.SlotTeamNumber[s];
  if (t < 1 || t > MaxTeamNumber) return;
  TeamRecord& team = League.SlotTeam[s];
  TeamMisc& misc = League.TeamMiscRecords[t];
  // The two sets live in different records, the vertical one in the game plan and the horizontal
  // one in the team miscellany. Both are references, so the assignments below change the records
  // at once.
  OneBased<std::string, 3>& vertical = League.GamePlans[t].VerticalFieldImageFiles;
  OneBased<std::string, 3>& horizontal = misc.FieldImageFiles;
  // Real copies, taken before anything is written, because the logo-only path below has to put the
  // old names back.
  const OneBased<std::string, 3> keptVertical = vertical;
  const OneBased<std::string, 3> keptHorizontal = horizontal;

  // The repair goes into the team record itself, not just into a local index, and it remains even
  // when only the logo was asked for.
  if (team.HomePark < 1 || team.HomePark > MaxParks) team.HomePark = 1;
  const int year = team.SeasonYear;

  switch (Stadiums.Parks[team.HomePark].Surface) {
    case 1:
      // A dome sets only the dry entry; the rain and snow entries keep their earlier names unless
      // a later layer replaces them. The year split matches the many franchise rows that change
      // between 2002 and 2003.
      vertical[1] = year > 2002 ? "VerticalDome.jpg" : "VerticalDome2.jpg";
      // The dome and turf names of the horizontal set carry no extension, unlike the grass ones.
      // FieldPictureNames lists them in exactly this form, so a name changed here must be changed
      // there as well.
      horizontal[1] = year > 2002 ? "hDome" : "hDome2";
      break;
    case 2:
      if (year > 2002) {
        // Turf uses its dry picture for rain too; only snow has one of its own.
        vertical[1] = "VerticalTurf.jpg", vertical[2] = "VerticalTurf.jpg",
        vertical[3] = "VerticalTurf-snow.jpg";
        horizontal[1] = "hTurf", horizontal[2] = "hTurf", horizontal[3] = "hTurf-snow";
      } else {
        vertical[1] = "VerticalTurf2.jpg", vertical[2] = "VerticalTurf2.jpg", vertical[3] = "VerticalTurf2-snow.jpg";
        horizontal[1] = "hTurf2", horizontal[2] = "hTurf2", horizontal[3] = "hTurf2-snow";
      }
      break;
    // Every other surface value, an unset 0 included, is shown as grass.
    default:
      vertical[1] = "VerticalGrass.jpg", vertical[2] = "VerticalGrass-rain.jpg", vertical[3] = "VerticalGrass-snow.jpg";
      horizontal[1] = "hGrass.jpg", horizontal[2] = "hGrass-rain.jpg", horizontal[3] = "hGrass-snow.jpg";
      break;
  }

  // Null for a team without pictures of its own, for instance one abbreviated "DaT"; the bases
  // then stay empty and the surface pictures chosen above remain.
  const FieldRow* row = FindFieldRow(Trim(team.Abbreviation), year);
  OneBased<std::string, 3> bases;
  if (row) RowBases(*row, bases);

  // A request that serves one call: the flag is cleared whether or not a row was found, both
  // picture sets are restored, and the early return also leaves the spare images untouched.
  // Without a row the old logo stays.
  if (TeamPresentation.UseFallbackLogo == 1) {
    if (row) misc.LogoImageFile = LogoFileOf(*row);
    TeamPresentation.UseFallbackLogo = 0;
    vertical = keptVertical;
    horizontal = keptHorizontal;
    return;
  }

  for (int w = 1; w <= 3; ++w) {
    // Without this test a team with no row would get the bare names ".jpg" and "h.jpg" over its
    // surface pictures.
    if (bases[w].empty()) continue;
    vertical[w] = bases[w] + ".jpg";
    // Built from the vertical name, so it already has its extension: Atlanta in 1995 gets
    // "Atlanta2.jpg" and "hAtlanta2.jpg" for all three weathers.
    horizontal[w] = "h" + vertical[w];
  }
  // Has to come after the franchise pictures, since it replaces them for every team: in 1931 even
  // a team with a row gets these fields, in 1932 it shows its own again.
  if (year <= 1931) {
    horizontal[1] = "h-NoHashmarks-Dry.jpg", horizontal[2] = "h-NoHashmarks-Rain.jpg",
    horizontal[3] = "h-NoHashmarks-Snow.jpg";
    vertical[1] = "v-NoHashmarks-Dry.jpg", vertical[2] = "v-NoHashmarks-Rain.jpg",
    vertical[3] = "v-NoHashmarks-Snow.jpg";
  }
  misc.SpareImageFiles[1].clear();
  misc.SpareImageFiles[2].clear();
}

namespace {

// Keeps the order of first appearance and drops empty names and repeats. The linear search is
// enough for tables of this size.
void AddOnce(std::vector<std::string>& names, const std::string& name) {
  if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
}

}  // namespace

// Lists each name SelectFieldImage can assign, without repeats: first the fixed surface and
// early-season names, then those made from FieldRows. The fixed part is written out by hand and
// has to follow any change to the literals in SelectFieldImage.
std::vector<std::string> FieldPictureNames() {
  std::vector<std::string> names;
  for (const char* n : {"VerticalDome.jpg", "hDome", "VerticalDome2.jpg", "hDome2", "VerticalTurf.jpg",
                        "VerticalTurf-snow.jpg", "hTurf", "hTurf-snow", "VerticalTurf2.jpg", "VerticalTurf2-snow.jpg",
                        "hTurf2", "hTurf2-snow", "VerticalGrass.jpg", "VerticalGrass-rain.jpg",
                        "VerticalGrass-snow.jpg", "hGrass.jpg", "hGrass-rain.jpg", "hGrass-snow.jpg",
                        "h-NoHashmarks-Dry.jpg", "h-NoHashmarks-Rain.jpg", "h-NoHashmarks-Snow.jpg",
                        "v-NoHashmarks-Dry.jpg", "v-NoHashmarks-Rain.jpg", "v-NoHashmarks-Snow.jpg"})
    AddOnce(names, n);
  for (const FieldRow& row : FieldRows) {
    OneBased<std::string, 3> bases;
    // Going through RowBases applies the same replacement of missing bases as the selection does.
    // For a row with only a dry base the three equal entries shrink to two names, such as
    // "Detroit.jpg" and "hDetroit.jpg".
    RowBases(row, bases);
    for (const std::string& base : bases) {
      AddOnce(names, base + ".jpg");
      AddOnce(names, "h" + base + ".jpg");
    }
  }
  return names;
}

// One entry per logo file, in table order. It shares LogoFileOf with SelectFieldImage, so the
// names agree with those stored in the team's record.
std::vector<std::string> FranchiseLogoNames() {
  std::vector<std::string> names;
  for (const FieldRow& row : FieldRows) AddOnce(names, LogoFileOf(row));
  return names;
}

// Pairs each logo file with one franchise abbreviation. Rows of different years often share a
// logo: the four NYG rows all give "NewYorkG.jpg" and yield a single entry.
std::vector<FranchiseLogo> FranchiseLogos() {
  std::vector<FranchiseLogo> logos;
  for (const std::string& name : FranchiseLogoNames()) {
    for (const FieldRow& row : FieldRows) {
      // The names came from these same rows, so one of them always matches and each name yields
      // exactly one entry.
      if (LogoFileOf(row) != name) continue;
      // The first row with the logo decides, and its first abbreviation stands for the
      // alternatives: "NewYorkG.jpg" is reported under "NYG", not "NY" or "NYT". Reordering the
      // rows or their abbreviations can change this result.
      logos.push_back({name, std::string(row.abbreviations[0])});
      break;
    }
  }
  return logos;
}

}  // namespace gv
