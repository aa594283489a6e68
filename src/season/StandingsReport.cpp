#include "season/StandingsReport.h"

#include <optional>
#include <string>
#include <vector>

#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/ProgramSettings.h"
#include "league/Schedule.h"
#include "league/SessionFlags.h"
#include "league/TeamLoad.h"
#include "season/TeamGrid.h"
#include "platform/Journal.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "reports/LeagueReportWriters.h"
#include "reports/ReportDispatch.h"
#include "platform/ReportText.h"
#include "reports/WeekReports.h"
#include "season/Standings.h"
#include "platform/Dice.h"

namespace gv {

namespace {

constexpr int DivisionOrder[] = {1, 2, 3, 7, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};

bool InUse(int t) { return !Trim(League.TeamCityNames[t]).empty(); }

void LoadIntoSlotOne(int t) {
  League.CurrentTeamNumber = t;
  League.CurrentTeamSlot = 1;
  League.SlotTeamNumber[1] = static_cast<int16_t>(t);
  LoadTeam();
}

std::string Whole(long long n, int width) { return RightJustify(std::to_string(n), width); }

std::string ThreeCounts(int a, int b, int c) { return Whole(a, 3) + Whole(b, 3) + Whole(c, 3); }

// The games still to play of team t in the schedule held in memory.
int GamesLeft(int t) {
  int left = 0;
  for (long g = 1; g <= Schedule.ScheduleGameCount && g <= MaxScheduleGames; ++g) {
    const ScheduleGame& game = Schedule.ScheduleGames[g];
    if ((game.Status == "U" || game.Status == "N") && (game.VisitorTeam == t || game.HomeTeam == t)) ++left;
  }
  return left;
}

double WinPoints(const TeamRecord& r) { return r.Wins + 0.5 * r.Ties; }

// "x-" when no rival of the division can still reach the leader's wins (ties half).
std::string ClinchMark(int leader, int d, const ByTeam<TeamRecord>& teams) {
  const double mark = WinPoints(teams[leader]);
  for (int t = DivisionFirstTeam(d); t <= DivisionLastTeam(d); ++t) {
    if (t == leader || !InUse(t)) continue;
    if (WinPoints(teams[t]) + GamesLeft(t) >= mark) return "  ";
  }
  return "x-";
}

std::string TeamName(int t, const TeamRecord& r) {
  std::string name = Trim(r.LocationName);
  if (ProgramSettings.StandingsTeamNameStyle == 1) {
    name = Trim(MainScreenTables.TeamRecordCache[t].Nickname);
    if (name.empty()) name = Trim(r.Nickname);
  }
  return Left(name, 15);
}

void TeamLine(LineComposer& line, const std::string& mark, int t, const TeamRecord& r, bool internet) {
  const int w = r.Wins, l = r.Losses, ties = r.Ties;
  const int all = w + l + ties;
  const bool oldRule = LeagueRules.RulesYear <= 1971;
  const int g = oldRule ? w + l : all;
  double pct = 0;
  if (g != 0) pct = oldRule ? static_cast<double>(w) / (w + l) : (w + 0.5 * ties) / g;
  auto perGame = [&](double points) { return all == 0 ? 0.0 : points / all; };
  TeamMisc m = League.TeamMiscRecords[t];
  // A conference or internet figure above the overall one cannot be right: it shows as 0.
  if (m.ConferenceWins > w) m.ConferenceWins = 0;
  if (m.ConferenceLosses > l) m.ConferenceLosses = 0;
  if (m.ConferenceTies > ties) m.ConferenceTies = 0;
  if (m.InternetWins > w) m.InternetWins = 0;
  if (m.InternetLosses > l) m.InternetLosses = 0;
  if (m.InternetTies > ties) m.InternetTies = 0;

  line.Put(mark + TeamName(t, r)).Tab(20);
  line.Put(Whole(w, 3) + Whole(l, 3) + Whole(ties, 3));
  line.Put(RightJustify(Format(pct, "#.000"), 6)).Put(" ").Put(StreakText(m.Streak));
  line.Put(RightJustify(Format(r.PointsFor, "##0"), 4));
  line.Put(RightJustify(Format(perGame(r.PointsFor), "#0.0"), 5));
  line.Put(RightJustify(Format(r.PointsAgainst, "##0"), 4));
  line.Put(RightJustify(Format(perGame(r.PointsAgainst), "#0.0"), 5));
  line.Put(RightJustify(Format(perGame(static_cast<double>(r.PointsFor) - r.PointsAgainst), "##0.0"), 6));
  line.Put(" ").Put(ThreeCounts(m.HomeWins, m.HomeLosses, m.HomeTies));
  line.Put(" ").Put(ThreeCounts(m.DivisionWins, m.DivisionLosses, m.DivisionTies));
  line.Put(" ").Put(ThreeCounts(m.ConferenceWins, m.ConferenceLosses, m.ConferenceTies));
  if (internet) line.Put(" ").Put(ThreeCounts(m.InternetWins, m.InternetLosses, m.InternetTies));
  line.EndLine();
}

std::vector<std::string> ComposeStandings(const ByTeam<TeamRecord>& teams, bool playoff) {
  bool internet = false;
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    const TeamMisc& m = League.TeamMiscRecords[t];
    if (InUse(t) && (m.InternetWins != 0 || m.InternetLosses != 0 || m.InternetTies != 0)) internet = true;
  }
  std::vector<std::string> lines;
  LineComposer line(lines);
  line.Put("  " + Trim(LeagueRules.LeagueName) + (playoff ? " Regular Season Standings" : " Standings")).EndLine();
  const std::string header = std::string(StandingsColumnHeader) + (internet ? "  Internet" : "");
  for (int d : DivisionOrder) {
    if (Standings.DivisionTeamCount[d] == 0) continue;
    line.EndLine();
    line.Put("  " + LeagueTables.DivisionNames[d]).Tab(21).Put(header).EndLine();
    bool first = true;
    for (int place = 1; place <= Standings.DivisionTeamCount[d] && place <= MostDivisionTeams; ++place) {
      const int t = Standings.DivisionStandings[place][d];
      if (t < DivisionFirstTeam(d) || t > DivisionLastTeam(d)) continue;
      const std::string mark = first ? ClinchMark(t, d, teams) : "  ";
      first = false;
      TeamLine(line, mark, t, teams[t], internet);
    }
  }
  return lines;
}

}  // namespace

std::string StreakText(int streak) {
  if (streak >= 1) return Right("   W" + std::to_string(streak), 3);
  if (streak < 0) return Right("   L" + std::to_string(-static_cast<long long>(streak)), 3);
  return "   ";
}

std::vector<std::string> BuildStandings() {
  // The report goes to the active league's folder, also when a playoff league reports its
  // regular season from the regular season's folder.
  const std::string reportPath = Folders.LeagueFolder + StandingsReportFileName;
  const bool playoff = LeagueRules.PlayoffModule == 1;
  if (playoff) {
    Session.ReturnLeagueFolder = Folders.LeagueFolder;
    std::string regular = Trim(LeagueRules.RegularSeasonFolder);
    if (!regular.empty() && regular.back() != '\\') regular += '\\';
    Folders.LeagueFolder = regular;
  }
  Report.ReportLines.clear();
  LoadLeague();
  FillTeamGridScoring();
  RankTeamsWithTiebreakers();

  ByTeam<TeamRecord> teams;
  {
    RecordFile file(Folders.LeagueFolder + TeamsFileName, TeamRecord::RecordLength);
    for (int t = 1; t <= MaxTeamNumber; ++t)
      if (InUse(t)) file.ReadRecord(TeamFileRecordNumber(t), teams[t]);
  }
  for (int t = 1; t <= MaxTeamNumber; ++t) Standings.TeamConference[t] = ConferenceOfTeamNumber(t);
  for (int t = 1; t <= MaxTeamNumber; ++t)
    if (InUse(t)) LoadIntoSlotOne(t);
  // Team 1 goes back into slot 1 before the records are rebuilt: loading it rereads its
  // TEAMMISC record, which would put the figures on disk back in place of the rebuilt ones.
  LoadIntoSlotOne(1);
  TallyHomeDivisionConferenceRecords(ReadLeagueScores(0.9));

  // A playoff league's clinch marks count the regular season's games still to play.
  std::optional<ScheduleState> playoffSchedule;
  if (playoff) {
    playoffSchedule = Schedule;
    LoadSchedule();
  }
  std::vector<std::string> lines = ComposeStandings(teams, playoff);
  if (playoffSchedule) Schedule = std::move(*playoffSchedule);

  std::string text;
  for (const std::string& l : lines) text += l + "\r\n";
  WriteFileBytes(reportPath, text);
  Report.ReportKind = StandingsReportKind;
  Report.ReportFilePath = reportPath;
  if (playoff) {
    Folders.LeagueFolder = Session.ReturnLeagueFolder;
    LoadLeague();
  }
  return lines;
}

void StandingsClick() {
  // Only shown: the draws of the team loads behind it leave the games' dice alone.
  const DrawFromPresentationScope display;
  const std::string reportPath = Folders.LeagueFolder + StandingsReportFileName;
  ForgetFailedWrite();
  std::string text;
  for (const std::string& line : BuildStandings()) text += line + "\r\n";
  // The report window shows the report file: one that does not hold these standings (it could
  // not be written) would show an older report as this one.
  if (ReadFileBytes(reportPath) != text) {
    ShowMessage("The report file " + Folders.LeagueFolder + ReportFileName + " could not be written" +
                    WhyNotWritten() + ". The report is not shown.",
                "Report Not Shown", MsgButtons::Ok, MsgIcon::Exclamation);
    return;
  }
  StatReportXXX();
}

}  // namespace gv
