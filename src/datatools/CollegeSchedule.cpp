// The college league tools: the schedule rebuilt from the provider's college schedule file, and
// the anonymous renaming of the college projection season and the three seasons before it
// (team abbreviation, position, rank within the team).
#include <algorithm>
#include <optional>

#include "datatools/DataTools.h"
#include "datatools/RosterTools.h"
#include "league/DataTree.h"
#include "league/Edition.h"
#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "league/Schedule.h"
#include "league/TeamFiles.h"
#include "platform/Journal.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "reports/ReportDispatch.h"
#include "platform/ReportText.h"

namespace gv {

namespace {

// The weekday code of a date's first three letters; 0 for none.
int CollegeWeekdayOf(const std::string& date) {
  static const char* const days[] = {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};
  // Three letters decide, so "Saturday, Sep 5" gives "SAT" and code 7, with Sunday as 1. An empty
  // field matches no day.
  const std::string head = UCase(Left(Trim(date), 3));
  for (int d = 0; d < 7; ++d)
    if (head == days[d]) return d + 1;
  return 0;
}

// The last team number in use whose location equals the name without regard to case; 0 none.
int CollegeTeamNamed(const std::string& name) {
  int found = 0;
  for (int t = 1; t <= MaxTeamNumber; ++t)
    if (DataTeamInUse(t) && EqualNoCase(Trim(League.TeamCityNames[t]), name)) found = t;
  return found;
}

// Trimming comes first, so the respelling also catches the name with blanks around it. It needs
// this exact case, unlike the team lookup, which ignores case.
std::string CollegeScheduleTeamName(const std::string& field) {
  const std::string name = Trim(field);
  return name == "Texas A&M" ? std::string("Texas A+M") : name;
}

}  // namespace

void ImportCollegeSchedule() {
  const std::string path =
      CollegeProviderFolder() + "FB" + std::to_string(EditionYear - 1) + " College Schedule.csv";
  // The whole file is read before the schedule is touched: a missing or unreadable file leaves
  // the league's schedule as it was.
  std::optional<std::string> text;
  if (!FolderExists(path)) text = ReadFileBytes(path);
  if (!text) {
    TellDataTool("The college schedule file " + path + " could not be read" + WhyNotRead(path) + "; the schedule was not changed.");
    return;
  }
  const ProviderFile file = ReadProviderText(*text, 4);

  LoadLeague();
  Schedule.ScheduleGames.ClearFrom(1);
  Schedule.ScheduleGameDetails.ClearFrom(1);
  Schedule.ScheduleGameCount = 0;
  std::vector<std::string> dropped;
  long count = 0;
  // A first game whose date names no day is played on Sunday.
  int weekday = 1;
  for (std::size_t r = 1; r < file.Rows.size(); ++r) {
    const std::vector<std::string>& f = file.Rows[r].Fields;
    const int day = CollegeWeekdayOf(f[1]);
    // A row whose date names no day takes the day of the row before, so "Sat", "", "" gives 7
    // three times. This comes ahead of the checks below, so a dropped row also passes its day on.
    if (day != 0) weekday = day;
    const std::string visitorName = CollegeScheduleTeamName(f[2]);
    const std::string homeName = CollegeScheduleTeamName(f[3]);
    const int visitor = CollegeTeamNamed(visitorName);
    const int home = visitor == 0 ? 0 : CollegeTeamNamed(homeName);
    const std::string row = "Line " + std::to_string(file.Rows[r].Line) + ": week " + Trim(f[0]) + ", " +
                            visitorName + " at " + homeName;
    if (visitor == 0 || home == 0) {
      dropped.push_back(row + " - team not found: " + (visitor == 0 ? visitorName : homeName));
      continue;
    }
    // Tested before the count is raised, so games fill entries 1 to MaxScheduleGames and the rest
    // go to the report.
    if (count >= MaxScheduleGames) {
      dropped.push_back(row + " - the schedule is full");
      continue;
    }
    ScheduleGame& g = Schedule.ScheduleGames[++count];
    g = ScheduleGame{};
    g.Week = ToByte(static_cast<long long>(Val(f[0])));
    g.Weekday = static_cast<uint8_t>(weekday);
    g.VisitorTeam = static_cast<uint8_t>(visitor);
    g.HomeTeam = static_cast<uint8_t>(home);
    // "C" hands both sides to the computer coach.
    g.VisitorCoach = g.HomeCoach = "C";
    g.FinalScore = Space(5);
    g.SummaryText4 = g.SummaryText5 = Space(40);
    g.BoxFormatYear = ScheduleFormatWord;
    g.Status = "U";
  }
  Schedule.ScheduleGameCount = static_cast<int32_t>(count);
  if (count >= 1) Schedule.ScheduleGames[1].WeekdayMarker = 99;

  SaveTransaction save(Folders.LeagueFolder);
  // Both files are emptied first, so nothing of a longer former schedule stays behind. With no
  // games imported they are left empty and SaveSchedule is not called.
  const bool written = WriteFileBytes(LeagueFilePath("SKED"), "") && WriteFileBytes(LeagueFilePath("SKED2"), "") &&
                       (count == 0 || SaveSchedule());
  if (!written) {
    save.Rollback();
    TellDataTool("The schedule of " + Folders.LeagueFolder + " could not be written; it was not changed.");
    return;
  }
  if (!save.Commit()) return;
  ShowMessage(Str(static_cast<long long>(count)) + " Games!");
  if (dropped.empty()) return;
  std::string report = "Schedule rows not imported:\r\n\r\n";
  for (const std::string& line : dropped) report += line + "\r\n";
  const std::string reportPath = LeagueFilePath(ReportFileName);
  ForgetFailedWrite();
  if (!WriteFileBytes(reportPath, report)) {
    TellDataTool("The report file " + reportPath + " could not be written" + WhyNotWritten() + ".");
    return;
  }
  Report.ReportKind = "DATA";
  StatReportXXX();
}

// ---- Renaming ----

const std::vector<std::string>& CollegeRenamePositions() {
  // The order is tied to CollegeRenameRuleOf, which chooses a measure by index: QB is 0, T is 7, S
  // is 15, P is 20. Inserting or moving a code shifts the rules of those after it. A player whose
  // key is not in the list is not renamed.
  static const std::vector<std::string> codes = {"QB",    "RB",  "HB",   "WR", "TE", "G",  "C",
                                                 "T",     "DT",  "DE",   "DE-LB", "ILB", "OLB", "LB-S",
                                                 "CB",    "S",   "KR",   "PR", "RET", "K",  "P"};
  return codes;
}

// Reduces a player of slot 1 to one position for ranking. Combined positions are settled by his
// real statistics or by a fixed choice; then offense goes before defense, and defense before
// special teams. A player with no position gets an empty key, which matches no code.
std::string CollegeRenameKey(int p) {
  const PlayerIdentity& id = League.SlotPlayerIds[1][p];
  const PlayerSeasonStats& real = League.SlotPlayerStats[RealStatSet][1][p];
  std::string off = Trim(id.OffensePosition);
  std::string def = Trim(id.DefensePosition);
  std::string specialRole = Trim(id.SpecialTeamsPosition);
  // Another role must lead passing by more than a fifth to replace QB: with 100 passes, 130 rushes
  // give RB and 110 leave QB. The RB-WR case has no such margin, and a tie there gives RB.
  if (off == "QB-RB") off = real.RushAttempts > 1.2 * real.PassAttempts ? "RB" : "QB";
  else if (off == "QB-WR") off = real.Receptions > 1.2 * real.PassAttempts ? "WR" : "QB";
  else if (off == "RB-WR") off = real.RushAttempts < real.Receptions ? "WR" : "RB";
  else if (off == "C-G" || off == "C-T") off = off.substr(2);
  else if (off == "G-T") off = "G";
  else if (off == "C-G-T") off = "C";
  if (def == "DT" || def == "DL") def = "DT";
  else if (def == "LB") def = "ILB";
  else if (def == "DB") def = "CB";
  // Extra points and field goals count together: 30 + 20 = 50 against 60 punts gives P, and a tie
  // gives K.
  if (specialRole == "K-P") specialRole = real.ExtraPointsAttempted + real.FieldGoalsAttempted < real.Punts ? "P" : "K";
  if (!off.empty()) return off;
  if (!def.empty()) return def;
  return specialRole;
}

namespace {

// `measure` takes a player's slot number within the team in slot 1. `start` caps the threshold
// worked out from it, so players above the cap rank as equals.
struct CollegeRenameRule {
  int start;
  int (*measure)(int p);
};

const PlayerSeasonStats& RenameReal(int p) { return League.SlotPlayerStats[RealStatSet][1][p]; }
int RenamePassing(int p) { return RenameReal(p).PassAttempts + RenameReal(p).RushAttempts; }
int RenameRushing(int p) { return RenameReal(p).RushAttempts + RenameReal(p).Receptions; }
int RenameBlocking(int p) { return League.SlotPlayerRatings[1][p].RunBlocking + League.SlotPlayerRatings[1][p].PassBlocking; }
int RenameTackles(int p) { return RenameReal(p).Tackles; }
int RenameKickReturns(int p) { return RenameReal(p).KickReturns; }
int RenamePuntReturns(int p) { return RenameReal(p).PuntReturns; }
int RenameReturns(int p) { return RenameReal(p).KickReturns + RenameReal(p).PuntReturns; }
int RenameKicks(int p) { return RenameReal(p).FieldGoalsAttempted + RenameReal(p).ExtraPointsAttempted; }
int RenamePunts(int p) { return RenameReal(p).Punts; }

// `order` is an index into CollegeRenamePositions, and the bounds follow its groups: 1 and 2 are
// RB and HB, 3 and 4 WR and TE, 5 to 7 the blockers, 8 to 15 the defense.
CollegeRenameRule CollegeRenameRuleOf(std::size_t order) {
  if (order == 0) return {300, RenamePassing};
  if (order <= 2) return {300, RenameRushing};
  if (order <= 4) return {100, RenameRushing};
  if (order <= 7) return {22, RenameBlocking};
  if (order <= 15) return {100, RenameTackles};
  if (order == 16) return {100, RenameKickReturns};
  if (order == 17) return {100, RenamePuntReturns};
  if (order == 18) return {100, RenameReturns};
  if (order == 19) return {100, RenameKicks};
  return {100, RenamePunts};
}

}  // namespace

// Renames the players of team t, which must be the team held in slot 1. Each position is ranked by
// itself, and the new name joins abbreviation, code and rank, such as "ABC-RB-1".
void RenameTeamPlayersByRank(int t) {
  const std::string abbreviation = Trim(League.SlotTeam[1].Abbreviation);
  std::vector<std::string> keys(RosterSize + 1);
  for (int p = 1; p <= RosterSize; ++p)
    if (League.SlotPlayerIds[1][p].TeamNumber == t) keys[static_cast<std::size_t>(p)] = CollegeRenameKey(p);
  const std::vector<std::string>& codes = CollegeRenamePositions();
  for (std::size_t order = 0; order < codes.size(); ++order) {
    const CollegeRenameRule rule = CollegeRenameRuleOf(order);
    // The threshold falls from the start value one step at a time, so a player is reached at
    // the lower of his measure + 5 and the start; players reached together go in roster order.
    std::vector<std::pair<int, int>> ranked;  // (threshold reached, slot)
    for (int p = 1; p <= RosterSize; ++p)
      if (League.SlotPlayerIds[1][p].TeamNumber == t && keys[static_cast<std::size_t>(p)] == codes[order])
        ranked.push_back({std::min(rule.measure(p) + 5, rule.start), p});
    // Running backs measuring 310, 296 and 120 reach 300, 300 and 125. The first two tie at the
    // start value and keep their slot order, which a plain sort would not promise; the third
    // follows them.
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    int c = 0;
    for (const auto& [reached, p] : ranked) {
      // A measure of -5 or less does not reach 1 and leaves the player his name; a measure of 0
      // reaches 5 and is ranked.
      if (reached < 1) continue;
      PlayerIdentity& id = League.SlotPlayerIds[1][p];
      id.FullName = abbreviation + "-" + codes[order] + "-" + std::to_string(++c);
      // Without a comma, find returns npos and substr takes the whole name.
      const std::string beforeComma = id.FullName.substr(0, id.FullName.find(','));
      id.ShortName = Left(beforeComma, 10);
    }
  }
}

void RenameCollegeSeasons() {
  if (ShowMessage("Create COLLEGE Projection?", "", MsgButtons::YesNo) != MsgAnswer::Yes) return;
  constexpr int year = 2020;
  const std::string projection = std::string(SeasonFoldersRoot) + "FB" + std::to_string(year) + "CollegeProjection\\";
  // The open league must already be the projection, since the year stamp below is written to it
  // and the folder is set back to it at the end.
  if (!EqualNoCase(Folders.LeagueFolder, projection)) {
    ShowMessage("Needs Correcting: PlayerDir$ Should be: " + projection, "", MsgButtons::Ok, MsgIcon::Critical);
    return;
  }
  std::vector<std::string> folders;
  // For 2020 this gives 2017, 2018, 2019 and then the projection, so a full run ends with the
  // projection loaded.
  for (int y = year - 3; y <= year; ++y)
    folders.push_back(y == year ? projection : std::string(SeasonFoldersRoot) + "FB" + std::to_string(y) + "College\\");
  // Every season must be there before any is renamed: a missing one would otherwise be made
  // anew as an empty league.
  for (const std::string& folder : folders) {
    if (!FileExists(folder + "CITY") || !FileExists(folder + "TEAMS")) {
      TellDataTool("The college season folder " + folder + " is missing or holds no league; nothing was renamed.");
      return;
    }
  }
  BusyPointerScope busy;
  // The year is kept in a byte as an offset from 1850: 2020 gives 170. This save is complete
  // before the renaming starts, and a later failure does not undo it.
  if (League.SlotTeam[1].SeasonYear != year) {
    SaveTransaction save(Folders.LeagueFolder);
    const bool saved = ForEachDataTeam(MaxTeamNumber, [](int) {
      League.SlotTeam[1].SeasonYear = year;
      for (int p = 1; p <= RosterSize; ++p)
        League.SlotPlayerStats[RealStatSet][1][p].SeasonYearOffset = static_cast<uint8_t>(year - 1850);
    });
    if (!saved) {
      save.Rollback();
      return;
    }
    if (!save.Commit()) return;
  }
  for (const std::string& folder : folders) {
    // LoadLeague takes no folder, so the shared one is switched first. Each season has its own
    // transaction: when one fails, those before it stay renamed.
    Folders.LeagueFolder = folder;
    LoadLeague();
    SaveTransaction save(folder);
    if (!ForEachDataTeam(MaxTeamNumber, RenameTeamPlayersByRank)) {
      save.Rollback();
      // Each way out of the loop puts the projection folder back, because the switch above changes
      // shared state.
      Folders.LeagueFolder = projection;
      return;
    }
    if (!save.Commit()) {
      Folders.LeagueFolder = projection;
      return;
    }
  }
  Folders.LeagueFolder = projection;
  ShowMessage("Done Renaming!");
}

}  // namespace gv
