// Player names, city spellings and the franchise table.
#include <climits>
#include <string_view>

#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "league/TeamPresentation.h"
#include "platform/Texts.h"

namespace gv {

// Shared switches that steer this code from outside: KeepTeamAbbreviation at 1 makes
// AssignTeamAbbreviationAndColors do nothing, and UseFallbackLogo at 1 limits the next
// SelectFieldImage to the logo and is cleared there.
TeamPresentationState TeamPresentation;

namespace {

// Yields the current slot and its team, or false when either is out of range. The slot is tested
// before it indexes SlotTeamNumber. After false the two values must not be used: a bad slot number
// is already stored in `slot`, and `team` may not have been set.
bool SelectedSlotAndTeam(int& slot, int& team) {
  slot = League.CurrentTeamSlot;
  if (slot < 1 || slot > TeamSlotCount) return false;
  team = League.SlotTeamNumber[slot];
  return team >= 1 && team <= MaxTeamNumber;
}

// ---- Player names ---------------------------------------------------------------------------

struct NameCorrection {
  std::string_view from;
  std::string_view to;
};
// Exact full names of real players whose season data misspells them, with their spelling.
// Shipped empty: the program's leagues hold fictional players.
constexpr NameCorrection NameCorrections[] = {{"", ""}};

// Compares the whole name exactly. Rows with an empty `from` are skipped, so they cannot match a
// blank name. The loop runs on after a hit, so a later row may correct the outcome of an earlier
// one.
void CorrectKnownMisspelling(std::string& fullName) {
  for (const NameCorrection& c : NameCorrections)
    if (!c.from.empty() && fullName == c.from) fullName = std::string(c.to);
}

// Matches the suffix only without its period: "Smith Jr" qualifies, "Smith Jr." does not, so a
// name that NormalizePlayerName has already completed gets no second period.
bool EndsWithSuffix(const std::string& lastName) { return EndsWith(lastName, " Jr") || EndsWith(lastName, " Sr"); }

// ---- Cities ---------------------------------------------------------------------------------

struct CitySpelling {
  std::string_view spelling;
  std::string_view canonical;
};
// Canonical forms such as "New York (N)" and "St. Louis" are also keys of Franchises below, so a
// form changed here must be changed there too, or the city loses its abbreviation and colours.
constexpr CitySpelling CitySpellings[] = {
    {"New York G", "New York (N)"},      {"New York (G)", "New York (N)"},   {"New York  (G)", "New York (N)"},
    {"New York(G)", "New York (N)"},     {"New York(N)", "New York (N)"},    {"New York  (N)", "New York (N)"},
    {"N.Y. Giants", "New York (N)"},     {"New York A", "New York (A)"},     {"New York (J)", "New York (A)"},
    {"New York(J)", "New York (A)"},     {"New York  (J)", "New York (A)"},  {"New York(A)", "New York (A)"},
    {"New York  (A)", "New York (A)"},   {"N.Y. Jets", "New York (A)"},      {"Los Angeles (N", "Los Angeles (N)"},
    {"Los Angeles  (N", "Los Angeles (N)"}, {"LosAngeles (N", "Los Angeles (N)"}, {"Los Angeles (A", "Los Angeles (A)"},
    {"Los Angeles  (A", "Los Angeles (A)"}, {"LosAngeles (A", "Los Angeles (A)"}, {"Chicago B", "Chicago (B)"},
    {"Chicago  (B)", "Chicago (B)"},     {"Chicago C", "Chicago (C)"},       {"Chicago  (C)", "Chicago (C)"},
    {"St.Louis", "St. Louis"},
};

// ---- Franchises -----------------------------------------------------------------------------

struct Colours {
  int32_t homeText, homeBack, roadText, roadBack, border;
};
// These four sets are named because several rows share them: Washington with Boston up to 1936,
// early New England with Boston from 1937, the Cardinals' with Chicago (C) and Phoenix, the Rams'
// with Los Angeles (N). A changed value reaches every row that uses the set.
constexpr Colours WashingtonColours{251900, 983439, 149, 16777215, 16777215};
constexpr Colours NewEnglandEarlyColours{13619151, 15466496, 15728640, 16777215, 255};
constexpr Colours StLouisCardinalsColours{16777215, 183, 183, 16777215, 0};
constexpr Colours StLouisRamsColours{251900, 9385473, 9385473, 16777215, 16777215};

// Open ends of a year range. As the extreme int values they pass the same inclusive comparison as
// real years, so the search needs no special case for them.
constexpr int AnyYear = INT_MIN;
constexpr int LastYear = INT_MAX;

// One row: the location keys it serves, its inclusive year range, the abbreviation (null
// keeps the team's own) and the five colours. The first row whose key and years match wins.
struct FranchiseRow {
  std::string_view keys[4];
  int from, to;
  const char* abbreviation;
  Colours colours;
};

// Order matters: a row with a narrow range must stand before the open row of the same city.
// Chicago in 1985 takes the 1973 to 2050 row and in 1960 falls through to the open one; with the
// two swapped, the narrow row would never be reached. The last row of a city also supplies the
// abbreviation for years that no row covers.
constexpr FranchiseRow Franchises[] = {
    {{"Los Angeles"}, 1960, 1960, "LAC", {186621, 10298626, 10298626, 16777215, 16777215}},
    {{"Dallas"}, 1960, 1962, "DaT", {16777215, 987069, 987069, 16777215, 510200}},
    {{"Dallas"}, 1963, 2050, "Dal", {12632256, 4596480, 10485760, 14671839, 10178048}},
    {{"New York"}, 1960, 1962, "NYT", {183293, 5050626, 16777215, 16777215, 0}},
    {{"Arizona"}, AnyYear, LastYear, "Ari", {16777215, 183, 183, 16777215, 0}},
    {{"Atlanta"}, 1990, 2002, "Atl", {16777215, 0, 0, 16777215, 213}},
    {{"Atlanta"}, AnyYear, LastYear, "Atl", {195, 0, 0, 16777215, 16777215}},
    {{"Baltimore"}, 1996, 2050, "Bal", {12648545, 0, 8388672, 16777215, 37779}},
    {{"Baltimore"}, 1953, 1983, nullptr, {16777215, 10485760, 10485760, 16777215, 16777215}},
    {{"Buffalo"}, AnyYear, 2001, "Buf", {16777215, 191, 191, 16777215, 8404992}},
    {{"Buffalo"}, 2002, 2050, "Buf", {16777215, 5844224, 5975552, 16777215, 190}},
    {{"Carolina"}, AnyYear, LastYear, "Car", {12615680, 0, 12615680, 16777215, 12632256}},
    {{"Chicago", "Chicago B", "Chicago(B)", "Chicago (B)"}, 1973, 2050, "Chi", {33023, 3611648, 4333824, 16777215, 16777215}},
    {{"Chicago", "Chicago B", "Chicago(B)", "Chicago (B)"}, AnyYear, LastYear, "Chi", {16777215, 5449984, 5449984, 16777215, 16777215}},
    {{"Cincinnati"}, AnyYear, LastYear, "Cin", {0, 283899, 283899, 16777215, 0}},
    {{"Cleveland"}, 1937, 1945, "Cle", {16777215, 7667712, 7667712, 16777215, 247036}},
    {{"Cleveland"}, AnyYear, LastYear, "Cle", {227565, 10579, 421857, 16777215, 421857}},
    {{"Denver"}, AnyYear, 1966, "Den", {10485760, 31476, 29670, 16777215, 16777215}},
    {{"Denver"}, 1967, 1996, "Den", {33023, 8192000, 8192000, 16777215, 33023}},
    {{"Denver"}, 1997, 2050, "Den", {33023, 5449984, 5975552, 16777215, 16777215}},
    {{"Detroit"}, 2002, 2050, "Det", {14671839, 13322241, 13322241, 14671839, 0}},
    {{"Detroit"}, AnyYear, LastYear, "Det", {14671839, 13322241, 13322241, 14671839, 12632256}},
    {{"Green Bay"}, 1950, 1953, "GB", {248572, 16384, 16384, 16777215, 248572}},
    {{"Green Bay"}, 1958, 2050, "GB", {248572, 16384, 16384, 16777215, 248572}},
    {{"Green Bay"}, AnyYear, LastYear, "GB", {3526143, 7814144, 6697728, 16777215, 8454143}},
    {{"Houston"}, 1960, 1996, "Hou", {16777215, 12088839, 12088839, 16777215, 230}},
    {{"Houston"}, 2002, 2050, "Hou", {3410652, 5439488, 190, 16777215, 16777215}},
    {{"Indianapolis"}, AnyYear, LastYear, "Ind", {16777215, 10485760, 10485760, 16777215, 16777215}},
    {{"Jacksonville"}, AnyYear, LastYear, "Jax", {0, 6973952, 6973952, 16777215, 32896}},
    {{"Kansas City"}, AnyYear, LastYear, "KC", {16777215, 202, 202, 16777215, 248572}},
    {{"Miami"}, AnyYear, LastYear, "Mia", {16777215, 7497475, 7497475, 16777215, 33023}},
    {{"Minnesota"}, AnyYear, LastYear, "Min", {248572, 8388672, 8388672, 16777215, 16777215}},
    {{"New England"}, AnyYear, 1999, "NE", NewEnglandEarlyColours},
    {{"New England"}, 2000, 2050, "NE", {13619151, 7814144, 7288576, 16777215, 255}},
    {{"New Orleans"}, AnyYear, LastYear, "NO", {4227200, 0, 4227200, 16777215, 27756}},
    {{"New York(N)", "New York (N)"}, AnyYear, LastYear, "NYG", {16777215, 8519680, 9502720, 15724527, 217}},
    {{"New York(A)", "New York (A)"}, AnyYear, LastYear, "NYJ", {16777215, 18944, 18944, 16777215, 12632256}},
    {{"Oakland"}, AnyYear, LastYear, "Oak", {14671839, 0, 0, 14671839, 5197647}},
    {{"Philadelphia"}, AnyYear, 1995, "Phi", {14671839, 2386689, 2386689, 16777215, 16777215}},
    {{"Philadelphia"}, 1996, 2050, "Phi", {14671839, 3686145, 4210688, 16777215, 0}},
    {{"Pittsburgh"}, AnyYear, LastYear, "Pit", {248572, 0, 0, 16777215, 16777215}},
    {{"San Diego"}, AnyYear, 1974, "SD", {314107, 9790720, 9790720, 16777215, 6946816}},
    {{"San Diego"}, 1975, 1984, "SD", {186621, 10298626, 186621, 16777215, 16777215}},
    {{"San Diego"}, AnyYear, LastYear, "SD", {188157, 5975552, 5975552, 16777215, 12615680}},
    {{"San Francisco"}, AnyYear, 1963, "SF", {14671839, 215, 215, 16777215, 32896}},
    {{"San Francisco"}, 1964, 1995, "SF", {4233890, 174, 168, 16777215, 16777215}},
    {{"San Francisco"}, AnyYear, LastYear, "SF", {1614004, 1378700, 1378700, 16777215, 0}},
    {{"Seattle"}, 2002, 2050, "Sea", {16777215, 8404992, 8404992, 16777215, 5308416}},
    {{"Seattle"}, AnyYear, LastYear, "Sea", {4227072, 7091712, 4227072, 16777215, 12632256}},
    {{"St. Louis"}, 2000, 2050, "StL", {5284000, 4727808, 4727808, 16777215, 16777215}},
    {{"St. Louis"}, 1995, 1999, "StL", StLouisRamsColours},
    {{"St. Louis"}, 1960, 1987, "StL", StLouisCardinalsColours},
    {{"Tampa Bay"}, AnyYear, 1996, "TB", {16777215, 158973, 4158973, 16777215, 667125}},
    {{"Tampa Bay"}, AnyYear, LastYear, "TB", {0, 1117640, 1117640, 16777215, 7115666}},
    {{"Tennessee"}, 1998, 1998, "Ten", {16777215, 12088839, 12088839, 16777215, 230}},
    {{"Tennessee"}, AnyYear, LastYear, "Ten", {12615680, 7017985, 12615680, 16777215, 210}},
    {{"Washington"}, AnyYear, LastYear, "Was", WashingtonColours},
    {{"Boston"}, AnyYear, 1936, "Bos", WashingtonColours},
    {{"Boston"}, 1937, LastYear, "Bos", NewEnglandEarlyColours},
    {{"Chicago C", "Chicago(C)", "Chicago (C)"}, AnyYear, LastYear, "ChC", StLouisCardinalsColours},
    {{"Phoenix"}, AnyYear, LastYear, "Phx", StLouisCardinalsColours},
    {{"Los Angeles(N)", "Los Angeles (N)"}, AnyYear, LastYear, "LAN", StLouisRamsColours},
};

// Exact, case-sensitive match against the row's keys. Rows with fewer than four keys are padded
// with empty ones; skipping those keeps a team with a blank location from matching nearly every
// row.
bool RowServes(const FranchiseRow& row, std::string_view location) {
  for (std::string_view key : row.keys)
    if (!key.empty() && key == location) return true;
  return false;
}

}  // namespace

// Splits the current player's full name at the comma into the first, last and short names of the
// League arrays. The identity record itself changes only through a known correction or when a "Jr"
// or "Sr" lacks its period. "Smith Jr, John" becomes the full name "Smith Jr.,John" and the short
// name "Smith Jr.".
void NormalizePlayerName() {
  int s = 0, t = 0;
  if (!SelectedSlotAndTeam(s, t)) return;
  const int p = League.CurrentPlayerIndex;
  if (p < 1 || p > RosterSize) return;
  PlayerIdentity& id = League.SlotPlayerIds[s][p];
  // Records of another team are left alone. An empty roster slot with team number 0 stops here
  // too, since `t` is at least 1.
  if (id.TeamNumber != t) return;

  CorrectKnownMisspelling(id.FullName);
  std::string last, first;
  bool afterComma = false;
  for (char c : Trim(id.FullName)) {
    // Every comma is dropped, not just the first: "Smith,John,A" gives the last name "Smith" and
    // the first name "JohnA". Without a comma the whole text becomes the last name and the first
    // name stays empty.
    if (c == ',') {
      afterComma = true;
      continue;
    }
    (afterComma ? first : last) += c;
  }
  last = Trim(last);
  first = Trim(first);
  if (EndsWithSuffix(last)) {
    last += ".";
    // The record's names are cut to 20 and 10 characters, while the League arrays below receive
    // the uncut last name: "Montgomery Jr." is held as "Montgomery" in ShortName but whole in
    // PlayerShortNames.
    id.FullName = Left(last + "," + first, 20);
    id.ShortName = Left(last, 10);
  }
  League.PlayerFirstNames[s][p] = first;
  League.PlayerLastNames[s][p] = last;
  League.PlayerShortNames[s][p] = last;
}

// Rewrites the slot's location to its canonical spelling, copies it to the league's city names and
// saves those. It takes the team from CurrentTeamNumber, not from the slot's entry, so the caller
// must have set both to the same team.
void NormalizeCityName() {
  const int s = League.CurrentTeamSlot;
  const int t = League.CurrentTeamNumber;
  if (s < 1 || s > TeamSlotCount || t < 1 || t > MaxTeamNumber) return;
  std::string& location = League.SlotTeam[s].LocationName;
  const std::string trimmed = Trim(location);
  // The comparison uses the copy taken before the loop, so a location already rewritten is not
  // matched a second time against another row.
  for (const CitySpelling& c : CitySpellings)
    if (trimmed == c.spelling) location = std::string(c.canonical);
  const std::string before = League.TeamCityNames[t];
  League.TeamCityNames[t] = Trim(location);
  // An exhibition game in an active session changes the name in memory only: the save is skipped,
  // yet the marker below is still set.
  const bool exhibition = Session.GameSessionActive == "Y" && Session.GameType == "E";
  // A location-name file that could not be written keeps the name it holds, in memory too, and
  // the mark stays unset, so the team's next load writes the name again.
  if (!exhibition && !SaveCityFile()) {
    League.TeamCityNames[t] = before;
    return;
  }
  League.TeamMiscRecords[t].CityNormalizedMarker = 11;
}

// Looks up the team's trimmed location and season year in Franchises and stores the abbreviation
// and colours found. Teams of type "C" are skipped, and KeepTeamAbbreviation protects the colours
// as well as the abbreviation. The location must already be canonical: "N.Y. Giants" matches no
// key, "New York (N)" does.
void AssignTeamAbbreviationAndColors() {
  int s = 0, t = 0;
  if (!SelectedSlotAndTeam(s, t)) return;
  TeamRecord& team = League.SlotTeam[s];
  if (team.TeamType == "C" || TeamPresentation.KeepTeamAbbreviation == 1) return;
  TeamMisc& misc = League.TeamMiscRecords[t];

  // The text and background colours start as the team's own, so when no row is chosen the
  // assignments at the end write the same four values back.
  Colours colours{misc.HomeTextColor, misc.HomeBackColor, misc.RoadTextColor, misc.RoadBackColor, 0};
  std::string abbreviation = team.Abbreviation;
  const std::string location = Trim(team.LocationName);
  const int year = team.SeasonYear;
  const FranchiseRow* listed = nullptr;  // the last row of the location seen
  // Stays null when the city is unknown or its rows do not cover the year. Houston in 1999 lies
  // between its two ranges and so takes only "Hou" from the listed row. Baltimore and Los Angeles
  // are excepted below and keep their own abbreviation in such years; the plain Los Angeles row,
  // "LAC", is meant for 1960 alone.
  const FranchiseRow* chosen = nullptr;
  for (const FranchiseRow& row : Franchises) {
    if (!RowServes(row, location)) continue;
    listed = &row;
    if (year >= row.from && year <= row.to) {
      chosen = &row;
      break;
    }
  }
  if (chosen) {
    colours = chosen->colours;
    // A null abbreviation marks a row that sets colours only, as Baltimore's for 1953 to 1983
    // does.
    if (chosen->abbreviation) abbreviation = chosen->abbreviation;
  } else if (listed && location != "Baltimore" && location != "Los Angeles" && listed->abbreviation) {
    // A franchise city outside its rows' years keeps its colours but takes the abbreviation
    // of its latest row.
    abbreviation = listed->abbreviation;
  }
  // Held as the file reads it back: at most 3 characters, no trailing blanks.
  team.Abbreviation = RTrim(Left(abbreviation, 3));
  misc.HomeTextColor = colours.homeText;
  misc.HomeBackColor = colours.homeBack;
  misc.RoadTextColor = colours.roadText;
  misc.RoadBackColor = colours.roadBack;
  misc.BorderColor = colours.border;
}

}  // namespace gv
