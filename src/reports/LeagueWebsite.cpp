/*
 * Builds a folder of linked static HTML pages from the league's data files and report texts.
 * BuildLeagueWebsite first reads the games, teams, schedule and standings that the pages draw on,
 * then runs the page writers the options ask for. Each writer fills a WebsitePage, which WritePage
 * wraps in the common frame and stores. A page that cannot be stored is added to
 * Website.FailedPages and the build goes on; the closing message depends on that list. Text has to
 * be escaped exactly once, before it enters a WebsitePage, because the frame adds it unchanged.
 */
#include "reports/LeagueWebsite.h"

#include <algorithm>
#include <utility>

#include "league/DataTree.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/Schedule.h"
#include "league/TeamFiles.h"
#include "league/TeamLoad.h"
#include "platform/HostPaths.h"
#include "platform/Journal.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "reports/BoxScoreFile.h"
#include "reports/FileViewer.h"
#include "reports/LeagueReportWriters.h"
#include "reports/TeamCompare.h"
#include "reports/ReportDispatch.h"
#include "platform/ReportText.h"
#include "reports/WeekReports.h"
#include "reports/leaders/ClassicLeaders.h"
#include "stats/GameFilm.h"
#include "season/SeasonReportFile.h"
#include "season/StandingsReport.h"

namespace gv {

WebsiteState Website;

namespace {

constexpr const char* Footer = "Made with Gridvane! ZO Daredizo";
constexpr const char* WebsiteHomePage = "Index.htm";
constexpr const char* WebsiteCharsetLine = "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=windows-1252\">";

std::string Esc(const std::string& text) { return HtmlEscape(text); }

std::string WebsiteFolder() { return Folders.LeagueFolder + "\\" + WebsiteFolderName; }

std::string LeagueName() { return Esc(Trim(LeagueRules.LeagueName)); }

// A link as two text lines; inside the preformatted block the break within the tag does not show.
void Link(std::vector<std::string>& out, const std::string& target, const std::string& text) {
  out.emplace_back("<A HREF=");
  // The target stands unquoted in the tag, so it must contain no blanks; the text must arrive
  // already escaped.
  out.push_back(target + ">" + text + "</A>");
}

std::vector<std::string> Escaped(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  out.reserve(lines.size());
  for (const std::string& line : lines) out.push_back(Esc(line));
  return out;
}

// Used for testing how a line begins, while the line written out keeps its indentation. A line of
// blanks alone gives an empty string, since substr would throw on npos.
std::string LeftTrimmed(const std::string& line) {
  const auto first = line.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : line.substr(first);
}

void WritePage(const char* name, const WebsitePage& page) {
  std::string text;
  for (const std::string& line : ComposeWebsitePage(page)) text += line + "\r\n";
  // A failed write is recorded by page name and not reported to the caller, so the remaining pages
  // are still attempted.
  if (!WriteFileBytes(WebsiteFolder() + "\\" + name, text)) Website.FailedPages.emplace_back(name);
}

void WritePage(const std::string& name, const WebsitePage& page) { WritePage(name.c_str(), page); }

// The played games, newest first: records n, n - 2, ... of "SCORES" with n one past the last.
struct PlayedGames {
  int n = 0;
  std::vector<ScoreRecord> records;  // records[r - 1] for r = 1 .. n (past the end: empty)
  // Record numbers count from 1. Any number outside the list, zero and negatives included, gives a
  // null pointer; a valid pointer lasts as long as this PlayedGames.
  const ScoreRecord* At(int r) const {
    return r >= 1 && r <= static_cast<int>(records.size()) ? &records[static_cast<std::size_t>(r - 1)] : nullptr;
  }
};

// A missing or empty "SCORES" leaves n at 1 with a single default record, so callers need no
// special case for a league without games.
PlayedGames ReadPlayedGames() {
  PlayedGames games;
  const std::string path = Folders.LeagueFolder + "SCORES";
  int64_t bytes = 0;
  if (FileExists(path) && !FolderExists(path)) bytes = FileLength(path);
  // Adding 0.9 before truncating counts a cut-off last record as well, if at least about a tenth
  // of it is there. Ten whole records give 10.9, so 10, and n = 11; ten and a half give 11.4, so
  // 11, and n = 12.
  games.n = static_cast<int>(static_cast<double>(bytes) / ScoreRecord::RecordLength + 0.9) + 1;
  games.records.resize(static_cast<std::size_t>(games.n));
  if (bytes > 0) {
    RecordFile file(path, ScoreRecord::RecordLength);
    // With n = 11 the records 11, 9, 7, 5, 3 and 1 are read. The ones between keep their default
    // contents, so code that walks the list must start at n and step by 2 as well.
    for (int r = games.n; r > 0; r -= 2) file.ReadRecord(r, games.records[static_cast<std::size_t>(r - 1)]);
  }
  return games;
}

// The records of the recent games the options ask for: r = n down to n - g by 2.
std::vector<int> RecentGameRecords(const PlayedGames& games) {
  std::vector<int> records;
  const int index = Website.GameListIndex;
  if (index <= 0) return records;
  // Ten games for each step of the list are twenty record numbers, because the walk goes by 2.
  // With 40 records n is 41; "Last 10" has g = 20 and visits 41 down to 21, where 41 is the empty
  // one past the end and 39 to 21 are the ten games.
  const int g = index >= GameListChoices - 1 ? games.n : 20 * index;
  for (int r = games.n; r >= games.n - g; r -= 2) {
    const ScoreRecord* s = games.At(r);
    // With few games n - g falls below 1, and those numbers are dropped here together with records
    // that have no team. Callers may therefore dereference At(r) for the numbers returned without
    // a check.
    if (r > 0 && s && s->TeamNumber != 0) records.push_back(r);
  }
  return records;
}

// The names are escaped here, so the result goes into link texts and headings as it is; escaping
// it again would spoil the entities.
std::string ScoreLine(const ScoreRecord& r) {
  return Esc(TeamCityName(r.TeamNumber)) + " " + std::to_string(r.Points) + " " + Esc(TeamCityName(r.OpponentNumber)) +
         " " + std::to_string(r.OpponentPoints);
}

// A team number counts as in use when it has a city name; the home page, the team pages and the
// reading of team records share this test.
bool InUse(int team) { return !TeamCityName(team).empty(); }

// The teams in use by location (exchange sort, ascending).
std::vector<int> TeamsByLocation() {
  std::vector<int> teams;
  for (int t = 1; t <= MaxTeamNumber; ++t)
    if (InUse(t)) teams.push_back(t);
  // After pass o, place o holds the smallest name of those not yet placed. The order is the plain
  // one of the strings, so capitals come before small letters.
  for (std::size_t o = 0; o < teams.size(); ++o)
    for (std::size_t i = o; i < teams.size(); ++i)
      if (TeamCityName(teams[i]) < TeamCityName(teams[o])) std::swap(teams[i], teams[o]);
  return teams;
}

std::vector<std::string> BlueHeading(const std::string& text, bool arial = false) {
  return {arial ? "<FONT  COLOR=BLUE FACE=ARIAL>" : "<FONT  COLOR=BLUE>", "<H1>" + text + "</H1>", "</FONT>"};
}

void HomePage(const PlayedGames& games, const std::vector<std::string>& standings) {
  WebsitePage page;
  page.Title = LeagueName();
  page.Heading = {"<HR>", "<FONT  COLOR=BLUE>", "<H1>" + LeagueName() + "</H1>", "</FONT>", "<HR>"};
  std::vector<std::string>& out = page.Lines;
  // out refers to page.Lines, so this replaces the page's whole text; the standings have to come
  // first and the other sections be appended after them.
  out = Escaped(standings);

  out.emplace_back("<HR>");
  const std::pair<const char*, const char*> links[] = {{"records.htm", "League Record Book"},
                                                       {"leaders.htm", "League Leaders"},
                                                       {"offense.htm", "Team Offense"},
                                                       {"defense.htm", "Team Defense"}};
  out.emplace_back("<A HREF=");
  for (std::size_t i = 0; i < std::size(links); ++i) {
    const bool last = i + 1 == std::size(links);
    // Each entry finishes the tag opened by the line before it and, except for the last, opens the
    // next one. A link added to the table needs no other change, but nothing may be inserted
    // between these lines.
    out.push_back(std::string(links[i].first) + ">" + links[i].second + (last ? "</A></P>" : "</A>       <A HREF="));
  }
  out.emplace_back("<HR>");

  if (Website.GameListIndex > 0) {
    for (const std::string& line : BlueHeading("Recent Games", true)) out.push_back(line);
    // The same selection drives BoxPages, so each game listed here has its box page under the same
    // record number.
    for (int r : RecentGameRecords(games)) {
      out.emplace_back();
      Link(out, "box" + std::to_string(r) + ".htm", ScoreLine(*games.At(r)));
    }
    out.emplace_back("<HR>");
  }

  if (Website.SkedListIndex > 0) {
    for (const std::string& line : BlueHeading("Upcoming Games", true)) out.push_back(line);
    const int first = Website.SkedListIndex;
    const int count = std::min<int>(Schedule.ScheduleGameCount, MaxScheduleGames);
    // Three weeks are shown from the chosen one: index 5 lists weeks 5, 6 and 7. The list index is
    // itself the week number.
    for (int week = first; week <= first + 2; ++week) {
      bool led = false;
      for (int g = 1; g <= count; ++g) {
        const ScheduleGame& s = std::as_const(Schedule).ScheduleGames[g];
        if (s.Week != week || (s.Status != "U" && s.Status != "P")) continue;
        // The week's heading waits for its first matching game, so a week without one leaves no
        // trace on the page.
        if (!led) {
          out.emplace_back(" ");
          out.push_back("Week " + std::to_string(week));
          led = true;
        }
        out.push_back(Esc(TeamCityName(s.VisitorTeam)) + " @ " + Esc(TeamCityName(s.HomeTeam)));
      }
    }
    out.emplace_back("<HR>");
  }

  if (Website.TeamPagesOn) {
    for (int t : TeamsByLocation()) {
      const TeamRecord& r = std::as_const(League).LeagueTeams[t];
      const std::string location = TeamCityName(t);
      std::string text = Esc(location) + " ";
      // The nickname is left out when it equals the location, which would otherwise appear twice.
      // The comparison uses the unescaped texts.
      if (Trim(r.Nickname) != location) text += " " + Esc(Trim(r.Nickname));
      // The name is cut to 20 characters before escaping; cutting afterwards could split an
      // entity.
      text += "  " + Esc(Trim(Left(r.CoachName, 20)));
      Link(out, "teamPage" + std::to_string(t) + ".htm", text);
    }
  }
  WritePage(WebsiteHomePage, page);
}

void ReportPage(const char* name, const std::string& headingText, bool headClosed, std::vector<std::string> lines) {
  WebsitePage page;
  page.Title = LeagueName();
  page.Heading = BlueHeading(LeagueName() + headingText);
  // Converting to std::string compares the characters; comparing two const char pointers would
  // compare addresses.
  if (std::string(name) == "records.htm") page.Heading.emplace_back("<HR>");
  page.HeadClosed = headClosed;
  page.Lines = std::move(lines);
  WritePage(name, page);
}

std::vector<std::string> LeaderLines(const std::vector<std::string>& report) {
  std::vector<std::string> out;
  for (const std::string& line : report) {
    // A line starting with "League Le" after any blanks opens a new section: it gets a rule and a
    // red heading. Changing that wording in the leaders report would silently turn its headings
    // into plain lines.
    if (LeftTrimmed(line).rfind("League Le", 0) == 0) {
      out.emplace_back("<HR>");
      out.emplace_back("<FONT COLOR=RED FACE=ARIAL>");
      out.push_back("<H2>  " + Esc(line) + "</H2>");
      out.emplace_back("</FONT>");
    } else {
      out.push_back(Esc(line));
    }
  }
  return out;
}

// Loads the teams one by one into slot 1, replacing what was there, and leaves the statistics set,
// slot and team number selectors at their last values. A caller that still needs them must keep
// them itself.
void TeamPages() {
  Website.WebsiteBuilding = 1;
  League.CurrentStatSet = ReplayStatSet;
  for (int t : TeamsByLocation()) {
    // The selectors are set again for each team before LoadTeam and the report, so neither depends
    // on what the previous team's report left in them.
    League.CurrentTeamSlot = 1;
    League.CurrentTeamNumber = t;
    League.SlotTeamNumber[1] = static_cast<int16_t>(t);
    LoadTeam();
    std::vector<std::string> lines;
    // A report line whose first character after the blanks is a period is a dotted separator and
    // becomes a rule; other lines are escaped and keep their indentation.
    for (const std::string& line : LeagueReportWriters.BuildTeamReport(t))
      lines.push_back(LeftTrimmed(line).rfind('.', 0) == 0 ? std::string("<HR>") : Esc(line));
    WebsitePage page;
    page.Title = Esc(TeamCityName(t)) + " - Team Statistics";
    std::string coach = Left(std::as_const(League).LeagueTeams[t].CoachName, 20);
    // Padding comes before escaping, so the width of 20 counts stored characters and not the
    // longer entities.
    coach.resize(20, ' ');
    page.Heading = {"<FONT  COLOR=BLUE>", "<H1>" + page.Title + "    </H1>", "</FONT>", "<H1>" + Esc(coach) + "</H1>",
                    "<HR>"};
    page.Navy = true;
    page.Lines = std::move(lines);
    WritePage("teamPage" + std::to_string(t) + ".htm", page);
  }
  Website.WebsiteBuilding = 0;
}

void BoxPages(const PlayedGames& games) {
  for (int r : RecentGameRecords(games)) {
    const ScoreRecord& s = *games.At(r);
    const std::string boxPath = Folders.LeagueFolder + "BOX" + std::to_string(s.BoxNumber) + ".BOX";
    // Without a box file the text stays empty and the page is still written with its score
    // heading, so the home page's link has a target.
    std::vector<std::string> text;
    if (FileExists(boxPath) && !FolderExists(boxPath)) {
      const auto bytes = ReadFileBytes(boxPath);
      const std::vector<uint8_t> image(bytes->begin(), bytes->end());
      text = ReadBoxText(image);
    }
    WebsitePage page;
    page.BoxHeading = "<H1>" + ScoreLine(s) + "</H1>";
    page.Navy = true;
    int read = 0;
    for (const std::string& line : text) {
      // The count covers all lines taken from the file, the END markers too, so a page holds at
      // most 500 of them.
      if (++read > 500) break;
      const std::string trimmed = Trim(line);
      if (trimmed.rfind("ENDBOX", 0) == 0 || trimmed.rfind("ENDFINEPRINT", 0) == 0) {
        page.Lines.emplace_back("<HR>");
        continue;
      }
      page.Lines.push_back(Esc(line));
      // The line beginning with "GAME", in any case, is the last one shown: it is added first and
      // then ends the page. The test takes the untrimmed line, so an indented one does not stop
      // the copying.
      if (UCase(Left(line, 4)) == "GAME") break;
    }
    WritePage("box" + std::to_string(r) + ".htm", page);
  }
}

}  // namespace

// The position in this list is the stored option: 1 to 5 stand for that many tens of games and the
// last for all. Reordering the items would change what RecentGameRecords selects.
std::vector<std::string> WebsiteGameListItems() {
  return {"None", "Last 10", "Last 20", "Last 30", "Last 40", "Last 50", "All Games"};
}

std::vector<std::string> WebsiteSkedListItems() {
  std::vector<std::string> items{"None"};
  for (int week = 1; week <= SkedListChoices - 1; ++week) items.push_back("Start with week " + std::to_string(week));
  return items;
}

std::vector<std::string> ComposeWebsitePage(const WebsitePage& page) {
  // The league's texts are written as they are stored, one Windows-1252 byte a character: a
  // browser told nothing guesses, and shows accented names wrongly.
  std::vector<std::string> out{"<htmL>", "<HEAD>", WebsiteCharsetLine};
  // A box heading takes the place of the title inside the head, so Title is ignored on such a
  // page.
  if (page.BoxHeading.empty()) {
    out.push_back("<TITLE>" + page.Title + "</TITLE>");
  } else {
    out.push_back(page.BoxHeading);
  }
  if (page.HeadClosed) out.emplace_back("</HEAD>");
  if (!page.BoxHeading.empty()) out.emplace_back("<HR>");
  out.insert(out.end(), page.Heading.begin(), page.Heading.end());
  out.insert(out.end(), {"<FONT   FACE=COURIER NEW>", "<BODY>", "<PRE>"});
  out.emplace_back(page.Navy ? "<BASEFONT FACE=COURIER NEW COLOR=NAVY>" : "<BASEFONT FACE=COURIER NEW>");
  out.insert(out.end(), page.Lines.begin(), page.Lines.end());
  out.insert(out.end(), {"</PRE>", "</FONT>", "<HR>", "<ADDRESS>", Footer, "</ADDRESS>", "</BODY>", "</htmL>"});
  return out;
}

// The report file the pages' reports are written to, named once among the files not written.
void NoteReportFileNotWritten() {
  const std::string path = LeagueFilePath(ReportFileName);
  if (std::find(Website.FailedPages.begin(), Website.FailedPages.end(), path) == Website.FailedPages.end())
    Website.FailedPages.push_back(path);
}

void BuildLeagueWebsite() {
  // Cleared at the start, so that the closing message names only what this build could not write.
  Website.FailedPages.clear();
  ForgetFailedWrite();
  // 1.-3. The played games, the folder, the teams, the schedule and the standings.
  const PlayedGames games = ReadPlayedGames();
  if (!FolderExists(WebsiteFolder())) MakeFolder(WebsiteFolder());
  {
    // The enclosing block ends the busy pointer and closes the team file before the closing
    // message waits for the user.
    BusyPointerScope busy;
    // The home page and the team pages take nicknames and coach names from these records, and the
    // upcoming games come from the schedule, so both are loaded before the first page is written.
    RecordFile teams(Folders.LeagueFolder + "TEAMS", TeamRecord::RecordLength);
    for (int t = 1; t <= MaxTeamNumber; ++t)
      if (InUse(t)) teams.ReadRecord(TeamFileRecordNumber(t), League.LeagueTeams[t]);
    LoadSchedule();
    const std::vector<std::string> standings = BuildStandings();
    // The standings are kept in the report file as well; one that cannot be written is told
    // with the pages that could not be.
    if (!WriteReportFile(standings)) NoteReportFileNotWritten();

    // 4.-9. The pages.
    HomePage(games, standings);
    const std::vector<std::string> records = LeagueReportWriters.BuildRecords(3, Folders.LeagueFolder);
    ReportPage("records.htm", " Records", true, Escaped(records));
    // No lines: the book was not read and nothing was written.
    if (!records.empty() && !SeasonReportWritten()) NoteReportFileNotWritten();
    if (Website.LeadersOn) ReportPage("leaders.htm", " Leaders", false, LeaderLines(BuildLeadersReport()));
    if (Website.TeamCompareOn) {
      ReportPage("offense.htm", " Team Rankings", true, Escaped(ComposeWebsiteCompareCharts(true)));
      ReportPage("defense.htm", " Team Rankings", true, Escaped(ComposeWebsiteCompareCharts(false)));
    }
    if (Website.TeamPagesOn) TeamPages();
    BoxPages(games);
  }
  // 10.
  // The user is told where the pages are and may read the home page at once: in the desktop's
  // browser, or in the program's own window when there is none.
  const auto host = MapPath(WebsiteFolder());
  // The user is shown the folder's path on the host when it can be mapped, otherwise the path as
  // the program uses it.
  const std::string where = "Its pages are in the folder " + (host ? host->string() : WebsiteFolder()) +
                            "; the home page is " + WebsiteHomePage + ".";
  const std::string home = WebsiteFolder() + "\\" + WebsiteHomePage;
  if (Website.FailedPages.empty()) {
    const std::string text = "Website finished!\n\n" + where + "\n\nOpen the home page now?";
    if (ShowMessage(text, "Website finished!", MsgButtons::YesNo, MsgIcon::None) == MsgAnswer::Yes)
      OpenFileForReading(home);
  } else {
    std::string pages;
    for (const std::string& p : Website.FailedPages) pages += (pages.empty() ? "" : ", ") + p;
    const std::string text = "Website finished with errors: " + pages;
    // Why the first of them could not be written (on a full disk, why none could).
    ShowMessage(text + WhyNotWritten() + "\n\n" + where, text, MsgButtons::Ok, MsgIcon::Exclamation);
  }
}

}  // namespace gv
