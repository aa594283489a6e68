/*
 * Builds a comma-separated text of player lines in memory and writes it to the league folder in
 * one call. ExportLeagueData loads each chosen team into team slot 1, adds a line for each of its
 * players, then passes the free-agent pool through roster slot 1 of the same team slot, so both
 * kinds of player share TeamPlayerLine. That function may first correct a coverage rating and
 * renew the salary, and Line then joins the columns in the order of LeagueDataHeader.
 * League.CurrentTeamNumber carries the user's choice in, serves as the loading number meanwhile,
 * and gets the choice back before the write.
 */
#include "archive/LeagueDataExport.h"

#include <algorithm>

#include "draft/AgentPool.h"
#include "draft/PlayerSalary.h"
#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/TeamLoad.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Texts.h"

namespace gv {

LeagueDataExportState LeagueDataExport;

namespace {

constexpr const char* NoChoiceText = "You must select a team or complete league to export!";
constexpr const char* LineEnd = "\r\n";
constexpr int PoolTeam = 255;
constexpr int CorrectedSeasonOffset = 167;  // the 2017 season

// Cuts or pads to exactly the width: with width 3, "AB" becomes "AB " and "ABCD" becomes "ABC".
std::string Fixed(const std::string& text, std::size_t width) {
  std::string s = text.substr(0, std::min(text.size(), width));
  s.resize(width, ' ');
  return s;
}

// One player's records as the line reads them.
struct LinePlayer {
  // These members refer to the slot's records and do not copy them, so a change made to the slot
  // after construction shows in the line. Do not keep a LinePlayer past the next load of the slot.
  PlayerIdentity& Id;
  const PlayerSeasonStats& Stats;
  const PlayerExtraStats& Extra;
  PlayerRatings& Ratings;
  const PlayerTraits& Traits;
  PlayerUsage& Usage;
  std::string Team, First, Last, Nickname;
};

// The coverage correction of a 2017 player still rated 1; true when his salary must be
// renewed.
bool CorrectCoverage(const LinePlayer& p, const PlayerSeasonStats& real) {
  // The season is taken from the real statistics even when the replay set is exported. A rating
  // other than 1 is left alone, which also keeps a corrected player from being corrected again.
  if (real.SeasonYearOffset != CorrectedSeasonOffset || p.Usage.CoverageRating != 1) return false;
  const std::string name = Trim(p.Id.FullName);
  for (const CoverageCorrection& c : LeagueDataExport.CoverageCorrections) {
    if (Trim(c.FullName) != name) continue;
    // A safety-only entry that does not fit is passed over and the search goes on, so a later
    // entry with the same name can still apply. The first fitting entry decides.
    if (c.OnlySafety && Trim(p.Id.DefensePosition) != "S") continue;
    p.Usage.CoverageRating = static_cast<uint8_t>(c.Rating);
    // An entry that gives 1 changes nothing, so it asks for no new salary.
    return c.Rating > 1;
  }
  return false;
}

std::string Line(const LinePlayer& p) {
  const PlayerSeasonStats& s = p.Stats;
  const PlayerExtraStats& x = p.Extra;
  const auto n = [](long long v) { return CsvNumber(v); };
  // The rules choose which of the two stored salaries is exported.
  const long long salary = LeagueRules.SalaryValue == 1 ? p.Usage.SalaryCopy : p.Id.Salary;
  // The order must match LeagueDataHeader column by column: nothing checks it, and one value added
  // or moved here alone would shift the columns after it.
  const std::vector<std::string> values = {
      CsvText(p.Team), CsvText(Fixed(p.Ratings.OriginalTeam, 3)), CsvText(p.First), CsvText(p.Last),
      CsvText(Fixed(p.Nickname, 20)), n(p.Id.Age), CsvText(Trim(p.Id.OffensePosition)),
      CsvText(Trim(p.Id.DefensePosition)), CsvText(Trim(p.Id.SpecialTeamsPosition)),
      CsvRating(p.Ratings.RunBlocking), CsvRating(p.Ratings.PassBlocking), CsvRating(p.Ratings.RunDefense),
      CsvRating(p.Ratings.PassDefense), CsvRating(p.Ratings.PassRush), CsvRating(p.Ratings.OverallDefense),
      n(p.Traits.Breakaway), n(p.Traits.ShortYardage), n(p.Traits.QbAudible), n(p.Traits.QbPressure),
      CsvRating(p.Ratings.ReceivingRating), n(p.Traits.Durability), n(salary),
      CsvText(Fixed(p.Ratings.Contract, 6)), n(p.Id.UniformNumber), n(p.Id.KickoffAverage), n(p.Id.KickoffAdjust),
      n(s.Games), n(s.RushAttempts), n(s.RushYards), n(s.RushLong), n(s.RushTouchdowns), n(s.RushFirstDowns),
      n(s.Rushes10Plus), n(s.Rushes25Plus), n(s.Rushes50Plus), n(s.Receptions), n(s.Drops), n(s.ReceivingYards),
      n(s.ReceivingLong), n(s.ReceivingTouchdowns), n(s.ReceivingFirstDowns), n(s.Receptions25Plus),
      n(s.Receptions50Plus), n(s.PassAttempts), n(s.PassCompletions), n(s.PassYards), n(s.PassInterceptions),
      n(s.PassTouchdowns), n(s.TimesSacked), n(s.BadPasses), n(s.PassLong), n(s.Passes25Plus),
      n(s.Passes50Plus), n(s.Interceptions), n(s.InterceptionYards), n(s.InterceptionTouchdowns),
      n(s.InterceptionLong), n(s.KickReturns), n(s.KickReturnYards), n(s.KickReturnLong),
      n(s.KickReturnTouchdowns), n(s.PuntReturns), n(s.FairCatches), n(s.PuntReturnYards), n(s.PuntReturnLong),
      n(s.PuntReturnTouchdowns), n(s.Safeties), n(s.Tackles), n(s.Sacks), n(s.SackYards), n(s.Stuffs),
      n(s.StuffYards), n(s.PassesDeflected), n(s.Hurries), n(x.BigHoles), n(x.SacksAllowed), n(x.BadRuns),
      n(x.ExtraCountC), n(s.ExtraPointsAttempted), n(s.ExtraPointsMade), n(s.FieldGoalsAttempted),
      n(s.FieldGoalsMade), n(s.FieldGoalLong), n(s.FieldGoalsAttempted40s), n(s.FieldGoalsMade40s),
      n(s.FieldGoalsAttempted50Plus), n(s.FieldGoalsMade50Plus), n(s.TwoPointConversions), n(s.Punts),
      n(s.PuntYards), n(s.PuntLong), n(s.PuntTouchbacks), n(s.PuntsInside20), n(s.PuntsBlocked), n(s.Fumbles),
      n(s.FumblesRecovered), n(s.FumbleTouchdowns), n(p.Id.LongSnapper), n(p.Id.Holder),
      n(p.Usage.CoverageRating)};
  std::string line;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) line += ",";
    line += values[i];
  }
  return line + LineEnd;
}

// The line of roster slot p of team slot 1, with the 2017 correction applied in memory first.
std::string TeamPlayerLine(int p, int statSet, const std::string& team, const std::string& first,
                           const std::string& last, const std::string& nickname) {
  LinePlayer player{League.SlotPlayerIds[1][p],
                    League.SlotPlayerStats[statSet][1][p],
                    League.SlotPlayerExtraStats[ReplayStatSet][1][p],
                    League.SlotPlayerRatings[1][p],
                    League.SlotPlayerTraits[1][p],
                    League.SlotPlayerUsage[1][p],
                    team, first, last, nickname};
  if (CorrectCoverage(player, League.SlotPlayerStats[RealStatSet][1][p])) {
    // SetPlayerSalary takes no arguments, so the slot and the player are named in League first. It
    // must run before Line reads the salary.
    League.CurrentTeamSlot = 1;
    League.CurrentPlayerIndex = p;
    SetPlayerSalary();
  }
  return Line(player);
}

// Puts pool player k's records into roster slot 1 of team slot 1.
void PoolPlayerIntoSlot(int k) {
  const AgentPoolState& a = AgentPool;
  // The pool's statistics sets 1 and 2 go to the real and the replay set. Whatever player stood in
  // roster slot 1 is overwritten.
  League.SlotPlayerIds[1][1] = a.AgentIdentities[k];
  League.SlotPlayerStats[RealStatSet][1][1] = a.AgentSeasonStats[1][k];
  League.SlotPlayerStats[ReplayStatSet][1][1] = a.AgentSeasonStats[2][k];
  League.SlotPlayerExtraStats[ReplayStatSet][1][1] = a.AgentExtraStats[k];
  League.SlotPlayerStatArrays[ReplayStatSet][1][1] = a.AgentStatArrays[k];
  League.SlotPlayerRatings[1][1] = a.AgentRatings[k];
  League.SlotPlayerTraits[1][1] = a.AgentTraits[k];
  League.SlotPlayerUsage[1][1] = a.AgentUsage[k];
}

bool UnsafeName(const std::string& name) {
  return name.find_first_of("\\/:") != std::string::npos || name.find("..") != std::string::npos;
}

}  // namespace

const std::vector<std::string>& LeagueDataHeader() {
  static const std::vector<std::string> header = {
      "team", "original team", "first", "last", "nickname", "age", "offense", "defense", "special",
      "run block", "pass block", "run defense", "pass defense", "pass rush", "total defense", "breakaway",
      "short yardage", "audible", "pressure", "receiving", "durability", "salary", "contract", "uniform",
      "kickoff", "kick return against", "games", "rush attempts", "rush yards", "rush long", "rush TD",
      "rush firstdowns", "rush 10+", "rush 25+", "rush 50+", "receptions", "drops", "receiving yards",
      "receiving long", "receiving TD", "receiving firstdowns", "receiving 25+", "Receiving 50+",
      "pass attempts", "completions", "pass yards", "pass interceptions", "pass TD", "pass times sacked",
      "bad passes", "pass long", "pass 25+", "pass 50+", "interceptions", "interception yards",
      "interception TD", "interception long", "kick returns", "kick return yards", "kick return long",
      "kick return TD", "punt returns", "fair catches", "punt return yards", "punt return long",
      "punt return TD", "safeties", "tackles", "sacks", "sack yards", "stuffs", "stuff yards", "deflections",
      "hurries", "big holes", "sacks allowed", "bad runs", "kicks blocked", "extra point attempts",
      "extra points made", "field goal attempts", "field goals made", "field goals long",
      "field goal attempts 40+", "field goals made 40+", "field goal attempts 50+", "field goals made 50+",
      "two point conversions", "punts", "punt yards", "punt long", "punt TB", "punt Inside 20",
      "punts blocked", "fumbles", "fumbles recovered", "fumble TD", "long snapper", "holder",
      "special teams"};
  return header;
}

// Not passed through CsvText: a loss of 3 yards must stay the number "-3 ", without the apostrophe
// that a leading minus gets in a text field.
std::string CsvNumber(long long value) { return Str(value) + " "; }

// 10 gives "10" and 11 gives "10+", so ratings above 10 cannot be told apart in the file.
std::string CsvRating(int value) { return value > 10 ? "10+" : std::to_string(value); }

std::string CsvText(const std::string& text) {
  // The apostrophe goes in before the test for quotes, so it ends up inside them: =A,"B" becomes
  // "'=A,""B""".
  std::string s = text;
  // A spreadsheet would take these as the start of a formula.
  if (!s.empty() && (s[0] == '=' || s[0] == '+' || s[0] == '-' || s[0] == '@')) s = "'" + s;
  if (s.find_first_of(",\"\r\n") == std::string::npos) return s;
  std::string quoted = "\"";
  for (char c : s) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

void SplitPoolName(const std::string& fullName, std::string& last, std::string& first) {
  // Works on a trimmed copy: "Last, First, Jr" gives the last name "Last" and the first name "
  // First Jr", with its leading blank.
  const std::string name = Trim(fullName);
  const std::size_t comma = name.find(',');
  // Without a comma the position is npos, so the whole name becomes the last name and the first
  // name stays empty.
  last = name.substr(0, comma);
  first.clear();
  if (comma == std::string::npos) return;
  for (std::size_t i = comma + 1; i < name.size(); ++i)
    if (name[i] != ',') first += name[i];
}

std::vector<std::string> LeagueDataTeamRows() {
  std::vector<std::pair<std::string, int>> teams;
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    const std::string name = RTrim(League.TeamCityNames[t]);
    if (!name.empty()) teams.emplace_back(name, t);
  }
  // Teams that share a location name stay in order of team number.
  std::stable_sort(teams.begin(), teams.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::string> rows = {"Complete League"};
  // Refilled together with the rows, because row r of the list is the team in ExportTeamNumbers[r
  // - 1]; row 0 stands for the league and has no entry.
  LeagueDataExport.ExportTeamNumbers.clear();
  for (const auto& [name, t] : teams) {
    rows.push_back(name);
    LeagueDataExport.ExportTeamNumbers.push_back(t);
  }
  return rows;
}

bool ExportLeagueData(const std::string& fileText, int statSet) {
  // Kept aside because the loop below overwrites CurrentTeamNumber with each team it loads.
  const int choice = League.CurrentTeamNumber;
  if (choice == 0) {
    ShowMessage(NoChoiceText, NoChoiceText);
    return false;
  }
  const std::string name = Trim(fileText);
  if (name.empty() || UnsafeName(name)) {
    ShowMessage("Type a file name without \\, /, : or .. for the export!", "Export League Data");
    return false;
  }
  // Anything but the replay set counts as the real one, so the value can be used as an array
  // index.
  statSet = statSet == ReplayStatSet ? ReplayStatSet : RealStatSet;
  BusyPointerScope busy;
  const std::string path = Folders.LeagueFolder + name + ".csv";
  std::string text;
  for (std::size_t i = 0; i < LeagueDataHeader().size(); ++i) text += (i > 0 ? "," : "") + LeagueDataHeader()[i];
  text += LineEnd;

  for (int t = 1; t <= MaxTeamNumber; ++t) {
    if (League.TeamCityNames[t].empty()) continue;
    // With choice 12, team 12 alone is loaded; with WholeLeagueChoice every team that has a
    // location name is. The pool follows in both cases.
    if (choice != WholeLeagueChoice && choice != t) continue;
    // LoadTeam takes no arguments, so slot and team number are set before the call.
    League.CurrentTeamSlot = 1;
    League.CurrentTeamNumber = t;
    League.SlotTeamNumber[1] = static_cast<int16_t>(t);
    LoadTeam();
    const std::string abbreviation = Trim(League.SlotTeam[1].Abbreviation);
    for (int p = 1; p <= RosterSize; ++p) {
      // A roster slot with another team number holds no player of this team and gives no line.
      if (League.SlotPlayerIds[1][p].TeamNumber != t) continue;
      text += TeamPlayerLine(p, statSet, abbreviation, League.PlayerFirstNames[1][p], League.PlayerLastNames[1][p],
                             League.PlayerNicknames[1][p]);
    }
  }

  LoadAgents();
  // A letter assigned as a character: GCC 12 warns wrongly (-Wrestrict) on a one-letter literal copied in here.
  AgentPool.AgentsLoaded.assign(1, 'N');
  const int agents = AgentPool.AgentIdentities.Size();
  for (int k = 1; k <= agents; ++k) {
    PoolPlayerIntoSlot(k);
    // Pool entries with a team number other than 255 are left out. The test reads the slot, so the
    // copy has to come first.
    if (League.SlotPlayerIds[1][1].TeamNumber != PoolTeam) continue;
    std::string last, first;
    SplitPoolName(League.SlotPlayerIds[1][1].FullName, last, first);
    text += TeamPlayerLine(1, statSet, "FA", first, last, std::string(20, ' '));
  }
  // Restored ahead of the write, so a failed write leaves the user's choice in place too. Team
  // slot 1 is not reloaded and keeps the last records put there.
  League.CurrentTeamNumber = choice;

  if (!WriteFileBytes(path, text)) {
    ShowMessage("The file " + path + " could not be written.", "Export League Data", MsgButtons::Ok,
                MsgIcon::Critical);
    return false;
  }
  const std::string done = "Export complete! File is located in " + Folders.LeagueFolder;
  ShowMessage(done, done);
  return true;
}

}  // namespace gv
