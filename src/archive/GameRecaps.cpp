/*
 * Fills the recap window's game list from the SCORES file, keeps the user's choices and builds a
 * recap of the ticked games. ActivateGameRecaps loads the rules and the schedule first, then sets
 * the option fields and the team list; choosing a team rebuilds the game list and clears the
 * ticks. CreateRecapReport checks the name and the selection, has RecapLines read the stored box
 * texts, writes the result and opens it. The choices live twice: in GameRecaps for the window, and
 * as bytes of the rules record that SaveLeagueRules writes.
 */
#include "archive/GameRecaps.h"
#include "reports/FileViewer.h"

#include <algorithm>

#include "league/DataTree.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/Schedule.h"
#include "league/SeasonFolderList.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "platform/Today.h"
#include "reports/ReportDispatch.h"
#include "stats/GameFilm.h"

namespace gv {

GameRecapsState GameRecaps;

namespace {

constexpr int BoxTextRecordLength = 100;
constexpr int FirstBoxTextRecord = 1501;
constexpr int BoxTextLines = 500;
const char* const InvalidName = "Invalid file name! Path not required. Text file name only!";

// Box text of imported games comes from other users: no control character reaches the file.
std::string WithoutControls(const std::string& line) {
  std::string out;
  // The cast keeps bytes from 128 up, which are negative where char is signed and would fail the
  // test. Tabs, CR and LF are dropped.
  for (char c : line)
    if (static_cast<unsigned char>(c) >= 32) out += c;
  return out;
}

std::vector<std::string> ReadStoredBoxText(const std::string& file) {
  std::vector<std::string> lines;
  RecordFile box(file, BoxTextRecordLength);
  for (int k = 0; k < BoxTextLines; ++k) {
    const std::vector<uint8_t> bytes = box.Read(FirstBoxTextRecord + k);
    std::string text(bytes.begin(), bytes.end());
    for (char& c : text)
      if (c == '\0') c = ' ';
    lines.push_back(text);
  }
  return lines;
}

// The name is joined to the league folder unchanged, so anything that could lead out of it is
// refused. The search for two dots also refuses a name such as "a..b".
bool NameRefused(const std::string& name) {
  return name.find('\\') != std::string::npos || name.find('/') != std::string::npos ||
         name.find(':') != std::string::npos || name.find("..") != std::string::npos;
}

// Sizes the ticks to the game list, since Selected and BoxList share their indexes.
void SelectAll(bool on) {
  if (GameRecaps.BoxList.empty()) {
    Beep();
    return;
  }
  GameRecaps.Selected.assign(GameRecaps.BoxList.size(), on);
}

}  // namespace

uint8_t& RecapOption(int offset) {
  // The returned reference points into this vector's storage: use it at once, not across a call
  // that may resize or reload Raw.
  std::vector<uint8_t>& raw = LeagueRules.Raw;
  if (raw.size() < static_cast<std::size_t>(LeagueRulesRecord::RecordLength)) raw.resize(LeagueRulesRecord::RecordLength, 0);
  return raw[static_cast<std::size_t>(offset)];
}

void ActivateGameRecaps() {
  GameRecapsState& w = GameRecaps;
  // One activation is skipped after CreateRecapReport sets the flag, so the typed name and the
  // ticks survive it.
  if (w.SkipActivateGameRecaps == 1) {
    w.SkipActivateGameRecaps = 0;
    return;
  }
  LoadLeagueRules();
  LoadSchedule();
  // The byte is put in range before it is read: a stored 7 becomes 0 and gives ".txt".
  if (RecapOption(RecapFileTypeOffset) > 1) RecapOption(RecapFileTypeOffset) = 0;
  w.FileType = RecapOption(RecapFileTypeOffset);
  w.FileExtLabel = w.FileType == 1 ? ".htm" : ".txt";
  std::string season = SeasonFolderList.OpeningSeasonListText;
  // A backslash left in the season would make NameRefused reject the default name.
  if (EndsWith(season, "\\")) season.pop_back();
  w.RecapText = "Recap-" + season + " " + TodayDateText();

  std::vector<std::pair<std::string, int>> teams;
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    const std::string name = RTrim(League.TeamCityNames[t]);
    if (!name.empty()) teams.emplace_back(name, t);
  }
  std::stable_sort(teams.begin(), teams.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  // "All Teams" shifts the list by one against RecapTeamNumbers: entry 3 of TeamList is the team
  // in RecapTeamNumbers[2].
  w.TeamList = {"All Teams"};
  w.RecapTeamNumbers.clear();
  for (const auto& [name, t] : teams) {
    w.TeamList.push_back(name);
    w.RecapTeamNumbers.push_back(t);
  }
  if (RecapOption(RecapOptionsMarkerOffset) != 99) {
    RecapOption(RecapOptionsMarkerOffset) = 99;
    RecapOption(RecapTeamEntryOffset) = 0;
    RecapOption(RecapScoringPlaysOffset) = 1;
  }
  // The list may be shorter than when the entry was stored. An index past its end would make
  // RecapTeamListClick return without building the game list.
  if (RecapOption(RecapTeamEntryOffset) >= w.TeamList.size()) RecapOption(RecapTeamEntryOffset) = 0;
  RecapTeamListClick(RecapOption(RecapTeamEntryOffset));
  w.ScoringPlays = RecapOption(RecapScoringPlaysOffset) == 1;
  // The choices as first set are kept in memory only: opening the window writes nothing, and
  // the next rules save (a choice the user makes here, or any other) writes them too.
  w.StatLeaders = RecapOption(RecapStatLeadersOffset) == 1;
}

void RecapTeamListClick(int index) {
  if (index < 0 || index >= static_cast<int>(GameRecaps.TeamList.size())) return;
  GameRecaps.TeamIndex = index;
  BuildRecapBoxList();
}

void BuildRecapBoxList() {
  GameRecapsState& w = GameRecaps;
  w.BoxList.clear();
  w.RecapBoxFiles.clear();
  w.Selected.clear();
  const int chosen = w.TeamIndex >= 1 ? w.RecapTeamNumbers[static_cast<std::size_t>(w.TeamIndex - 1)] : 0;
  auto shown = [chosen](int team) { return chosen == 0 ? team >= 1 && team <= MaxTeamNumber : team == chosen; };
  RecordFile scores(Folders.LeagueFolder + "SCORES", ScoreRecord::RecordLength);
  // Adding 0.9 counts a partly written last record: 5.2 record lengths give 6, while exactly 5
  // stay 5.
  const int64_t n = Int(static_cast<double>(scores.LengthBytes()) / ScoreRecord::RecordLength + 0.9);
  auto city = [](int team) { return team >= 1 && team <= MaxTeamNumber ? League.TeamCityNames[team] : std::string(); };
  // Steps back two records at a time and reads one of each pair: with 6 records it reads 5, 3 and
  // 1, so the last stored game comes first. An empty file gives n = 0 and no pass.
  for (int64_t k = n - 1; k >= 1; k -= 2) {
    ScoreRecord r;
    scores.ReadRecord(k, r);
    if (!shown(r.TeamNumber) && !shown(r.OpponentNumber)) continue;
    w.BoxList.push_back("Week" + Str(static_cast<long long>(r.Week)) + " " + city(r.TeamNumber) +
                        Str(static_cast<long long>(r.Points)) + " " + city(r.OpponentNumber) +
                        Str(static_cast<long long>(r.OpponentPoints)));
    w.RecapBoxFiles.push_back("BOX" + std::to_string(r.BoxNumber) + ".BOX");
  }
  w.Selected.assign(w.BoxList.size(), false);
}

void RecapSelectAll() { SelectAll(true); }
void RecapClearSelection() { SelectAll(false); }

void RecapScoringPlaysClick(bool ticked) {
  GameRecaps.ScoringPlays = ticked;
  RecapOption(RecapScoringPlaysOffset) = ticked ? 1 : 0;
  (void)SaveLeagueRules();  // a window choice: the next rules save writes it too
}

void RecapStatLeadersClick(bool ticked) {
  GameRecaps.StatLeaders = ticked;
  // Changes the record in memory only; a later rules save, such as the one in ExitGameRecaps,
  // writes it.
  RecapOption(RecapStatLeadersOffset) = ticked ? 1 : 0;
}

void RecapFileTypeClick(int index) {
  if (index < 0 || index > 1) return;
  GameRecaps.FileType = index;
  GameRecaps.FileExtLabel = index == 1 ? ".htm" : ".txt";
  RecapOption(RecapFileTypeOffset) = static_cast<uint8_t>(index);
  (void)SaveLeagueRules();  // a window choice: the next rules save writes it too
}

std::vector<std::string> RecapLines() {
  const GameRecapsState& w = GameRecaps;
  const bool html = w.FileType == 1;
  std::vector<std::string> out;
  // Stored text passes through here to lose control characters and, for HTML, to be escaped. The
  // tags and fixed headings are pushed directly, since escaping would turn the tags into visible
  // text.
  auto copy = [&](const std::string& line) {
    const std::string clean = WithoutControls(line);
    out.push_back(html ? HtmlEscape(clean) : clean);
  };
  if (html) out = {"<HTML>", "<HEAD>", "<BASEFONT FACE=COURIER NEW>", "</HEAD>", "<BODY>", "<PRE>"};
  bool first = true;
  // The list is newest first, so walking it from the end prints the oldest game first. The test
  // comes before the decrement, so index 0 is still handled.
  for (std::size_t e = w.BoxList.size(); e-- > 0;) {
    if (e >= w.Selected.size() || !w.Selected[e]) continue;
    const std::string name = w.RecapBoxFiles[e];
    const std::vector<std::string> text = ReadStoredBoxText(Folders.LeagueFolder + name);
    // One rule opens the recap and one closes each game, so three games give four rules.
    if (first) out.push_back(std::string(100, '_'));
    first = false;
    for (int k = 1; k <= 5; ++k) copy(text[static_cast<std::size_t>(k - 1)]);
    out.push_back("");
    if (w.ScoringPlays) {
      // The trimmed copy serves the tests alone; the line is printed with its own indentation. The
      // first line starting with "Drive" ends the scoring plays, and lines of one or two
      // characters are skipped.
      for (int k = 7; k <= 99; ++k) {
        const std::string trimmed = Trim(text[static_cast<std::size_t>(k - 1)]);
        if (trimmed.rfind("Drive", 0) == 0) break;
        if (trimmed.size() > 2) copy(text[static_cast<std::size_t>(k - 1)]);
      }
    }
    if (w.StatLeaders) {
      int found = 0;
      // Entries count from 1, so 0 means no match and the leaders are left out. If several entries
      // share the box number, the last one wins.
      for (int g = 1; g <= Schedule.ScheduleLoadedCount; ++g)
        if (EqualNoCase("BOX" + std::to_string(Schedule.ScheduleGames[g].BoxNumber) + ".box", name)) found = g;
      if (found > 0) {
        const ScheduleGameDetail& d = Schedule.ScheduleGameDetails[found];
        // Each heading takes two neighbouring lines. They are stored in another order than
        // printed: rushing at 0, receiving at 2, passing at 4.
        auto pair = [&](int first) {
          copy(PadField(d.LeaderLines[first], 100));
          copy(PadField(d.LeaderLines[first + 1], 100));
        };
        if (w.ScoringPlays) out.push_back("");
        out.push_back(" Passing ");
        pair(4);
        out.push_back("");
        out.push_back(" Rushing ");
        pair(0);
        out.push_back("");
        out.push_back(" Receiving ");
        pair(2);
        out.push_back("");
        out.push_back(" Defense ");
        pair(6);
        out.push_back("");
        out.push_back(" Injuries ");
        pair(8);
        out.push_back("");
        out.push_back(" Misc ");
        pair(10);
      }
    }
    out.push_back(std::string(100, '_'));
  }
  if (html) {
    out.push_back("</BODY>");
    out.push_back("</HTML>");
  }
  return out;
}

std::string CreateRecapReport() {
  GameRecapsState& w = GameRecaps;
  const std::string name = Trim(w.RecapText);
  if (name.size() <= 2) {
    const char* text = "Please specify a recap file name!";
    ShowMessage(text, text);
    return {};
  }
  // Also true for an empty list, so this covers a window without games.
  if (std::none_of(w.Selected.begin(), w.Selected.end(), [](bool b) { return b; })) {
    ShowMessage("You must select at least one game!", "Invalid Selection!");
    return {};
  }
  w.SkipActivateGameRecaps = 1;
  // The recap is written in the league folder only.
  if (NameRefused(name)) {
    ShowMessage(InvalidName, "Invalid File Name!");
    return {};
  }
  const std::string path = Folders.LeagueFolder + name + w.FileExtLabel;
  // An existing file of zero length is replaced without a question.
  if (FileExists(path) && FileLength(path) > 0) {
    const char* text = "Overwrite existing file?";
    if (ShowMessage(text, text, MsgButtons::YesNo) != MsgAnswer::Yes) return {};
  }
  std::string bytes;
  {
    BusyPointerScope busy;
    for (const std::string& line : RecapLines()) bytes += line + "\r\n";
  }
  if (!WriteFileBytes(path, bytes)) {
    ShowMessage(InvalidName, "Invalid File Name!");
    return {};
  }
  // A file that cannot be opened for viewing has still been written, so its path is returned all
  // the same.
  if (OpenFileForReading(path) == FileShownBy::Nothing) ShowMessage("Unable to open " + path);
  return path;
}

// The window's choices: the next rules save writes them too.
void ExitGameRecaps() { (void)SaveLeagueRules(); }

}  // namespace gv
