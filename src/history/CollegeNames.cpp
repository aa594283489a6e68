// College names brought to one spelling: the "St." ending and the table of known variants.
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "history/CollegeRows.h"
#include "history/HistoryCorrections.h"
#include "league/LeagueState.h"
#include "platform/Texts.h"

namespace gv {

namespace {

struct CollegeVariantRow {
  std::initializer_list<const char*> Variants;
  const char* Canonical;
};

// No variant stands in two rows and no canonical text is itself a variant, so one lookup
// reaches the final form and the order of the rows does not matter.
const CollegeVariantRow CollegeVariantTable[] = {
    {{"Arkansas Pine Bluff"}, "Arkansas-Pine Bluff"},
    {{"Charleston Univ", "Charleston (WV)", "Charleston(WV)"}, "Charleston"},
    {{"Fort Velley State"}, "Fort Valley State"},
    {{"Concordia College (MN)"}, "Concordia (MN)"},
    {{"UCF"}, "Central Florida"},
    {{"UC-Irvine"}, "California-Irvine"},
    {{"California Davis", "UC Davis"}, "California-Davis"},
    {{"Cal Poly"}, "Cal Poly-San Luis Obispo"},
    {{"Bloomsburg University"}, "Bloomsburg"},
    {{"Beloit"}, "Beloit College"},
    {{"Belhaven College", "Bellhaven"}, "Belhaven"},
    {{"Albany State (GA)"}, "Albany State"},
    {{"UAB"}, "Alabama-Birmingham"},
    {{"Miami Ohio"}, "Miami (OH)"},
    {{"Miami, Florida", "Miami"}, "Miami (FL)"},
    {{"Louisiana State"}, "LSU"},
    {{"Kutztown"}, "Kutztown State"},
    {{"Indiana(PA)"}, "Indiana (PA)"},
    {{"Greenville College"}, "Greenville"},
    {{"Western State"}, "Western State (CO)"},
    {{"Southern California"}, "USC"},
    {{"The Citadel"}, "Citadel"},
    {{"Southern Miss"}, "Southern Mississippi"},
    {{"Southern Methodist"}, "SMU"},
    {{"Saginaw Valley"}, "Saginaw Valley State"},
    {{"Pittsburg St. (KS)", "Pittsburg S. (KS)"}, "Pittsburg State"},
    {{"NC State", "N.C. State"}, "North Carolina State"},
    {{"Penn"}, "Pennsylvania"},
    {{"Ole Miss"}, "Mississippi"},
    {{"Minn State-Mankato", "Minnesota State"}, "Minnesota State-Mankato"},
    {{"Milwaukee"}, "Wisconsin-Milwaukee"},
    {{"Ohio University", "Ohio U.", "Ohio U"}, "Ohio"},
    {{"Nevada-Reno"}, "Nevada"},
    {{"Southeast Louisiana"}, "Southeastern Louisiana"},
    {{"Northwestern State"}, "Northwestern State (LA)"},
    {{"Wayne State"}, "Wayne State (MI)"},
    {{"Abilene Chrisitian"}, "Abilene Christian"},
    {{"Concordia"}, "Concordia (QB)"},
    {{"Monmouth (NJ)"}, "Monmouth"},
    {{"St. Mary's"}, "St. Mary's (CA)"},
    {{"Towson State"}, "Towson"},
    {{"East Central"}, "East Central (OK)"},
    {{"Tenneessee"}, "Tennessee"},
    {{"Missouri Western State"}, "Missouri Western"},
    {{"Regina (Canada)"}, "Regina"},
    {{"Missouri Southern"}, "Missouri Southern State"},
    {{"UTEP"}, "Texas-El Paso"},
    {{"Tennessee-Chattanooga"}, "Chattanooga"},
    {{"South Arkansas"}, "Southern Arkansas"},
    {{"Southern", "Southern University"}, "Southern (LA)"},
    {{"Bowling Green"}, "Bowling Green State"},
    {{"Central Missouri"}, "Central Missouri State"},
    {{"Newberry"}, "Newberry College"},
    {{"Lousiana-Lafayette", "Louisiana"}, "Louisiana-Lafayette"},
    {{"MidAmerican Nazarene"}, "MidAmerica Nazarene"},
    {{"Saint John's (MN)", "St. John's(MN)"}, "St. John's (MN)"},
    {{"USTA", "Texas-San Antonio/UTSA", "Texas-San Antonio / UTSA"}, "Texas-San Antonio"},
    {{"CSU-Pueblo", "Southern Colorado"}, "Colorado State-Pueblo"},
    // Schools named after persons, and one Canadian school known by one word.
    {{"Stephen F. Austin State"}, "Stephen F. Austin"},
    {{"BYU"}, "Brigham Young"},
    {{"Lenoir-Rhyne College"}, "Lenoir-Rhyne University"},
    {{"McGill"}, "McGill University"},
};

// The rows the per-player pass applies itself, before the full normalisation runs; each has
// the same result as its row of the full table.
// Held as views, so that a name is compared only with the rows of its own length.
constexpr std::pair<std::string_view, std::string_view> PassCollegeRows[] = {
    {"Ohio University", "Ohio"},
    {"Nevada-Reno", "Nevada"},
    {"Southeast Louisiana", "Southeastern Louisiana"},
    {"Northwestern State", "Northwestern State (LA)"},
    {"Wayne State", "Wayne State (MI)"},
    {"Pittsburg S. (KS)", "Pittsburg State"},
    {"Abilene Chrisitian", "Abilene Christian"},
    {"Concordia", "Concordia (QB)"},
    {"Monmouth (NJ)", "Monmouth"},
    {"St. Mary's", "St. Mary's (CA)"},
    {"Towson State", "Towson"},
    {"East Central", "East Central (OK)"},
    {"Tenneessee", "Tennessee"},
    {"Missouri Western State", "Missouri Western"},
    {"Regina (Canada)", "Regina"},
    {"UC Davis", "California-Davis"},
    {"Missouri Southern", "Missouri Southern State"},
    {"UTEP", "Texas-El Paso"},
    {"Tennessee-Chattanooga", "Chattanooga"},
};

}  // namespace

std::string CollegeWithStateSuffix(const std::string& college) {
  // The rule looks at the ending alone and replaces the last four characters, whatever they
  // are. A college of exactly "St." has no four characters to replace and stays.
  if (college.size() < 4 || !EndsWith(college, "St.")) return college;
  return college.substr(0, college.size() - 4) + " State";
}

std::string CanonicalCollegeName(const std::string& college) {
  // Every load of a team looks up each of its players: the table's variants are indexed once.
  // A variant stands in one row only, so the index finds what a scan of the rows would.
  static const std::unordered_map<std::string_view, const char*> canonicalOf = [] {
    std::unordered_map<std::string_view, const char*> index;
    for (const CollegeVariantRow& row : CollegeVariantTable)
      for (const char* variant : row.Variants) index.emplace(variant, row.Canonical);
    return index;
  }();
  const auto found = canonicalOf.find(college);
  return found == canonicalOf.end() ? college : std::string(found->second);
}

std::vector<std::pair<std::string, std::string>> CollegeVariants() {
  std::vector<std::pair<std::string, std::string>> variants;
  for (const CollegeVariantRow& row : CollegeVariantTable)
    for (const char* variant : row.Variants) variants.emplace_back(variant, row.Canonical);
  return variants;
}

std::string PassCollegeName(const std::string& college) {
  const std::string_view name = college;
  for (const auto& [variant, result] : PassCollegeRows)
    if (name == variant) return std::string(result);
  return college;
}

void StoreCollege(PlayerUsage& usage, const std::string& college) { usage.College = RTrim(Left(Trim(college), 30)); }

void NormalizeCollegeName() {
  LeagueState& L = League;
  const int s = L.CurrentTeamSlot;
  const int p = L.CurrentPlayerIndex;
  if (s < 1 || s > TeamSlotCount || p < 1 || p > RosterSize) return;
  PlayerUsage& usage = L.SlotPlayerUsage[s][p];
  StoreCollege(usage, CanonicalCollegeName(CollegeWithStateSuffix(Trim(usage.College))));
}

}  // namespace gv
