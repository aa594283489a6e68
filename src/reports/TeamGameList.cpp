// The chosen team's season in the team reports window: the played games read from the
// league's "SCORES" file, the games the schedule still holds, and the box score of a played
// game shown in the report viewer.
#include <algorithm>
#include <optional>

#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "league/Schedule.h"
#include "league/TeamLoad.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/RecordCodec.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "reports/BoxScoreFile.h"
#include "reports/ReportDispatch.h"
#include "reports/TeamReports.h"
#include "reports/WeekReports.h"
#include "stats/GameDone.h"
#include "stats/GameFilm.h"
#include "platform/Journal.h"

namespace gv {
namespace teamreports {

namespace {

constexpr int BoxLineLength = 100;
constexpr int BoxTextFileMinimumBytes = 500;
constexpr int WholeTextLines = 200;  // always written, whatever they read

bool KnownTeam(int team) { return team >= 1 && team <= MaxTeamNumber; }

std::string CityOf(int team) { return KnownTeam(team) ? League.TeamCityNames[team] : std::string(); }

// Line `record` of a box file read at record length 100; bytes past the end read as blanks.
std::string BoxRecord(const std::string& bytes, int record) {
  const std::size_t at = static_cast<std::size_t>(record - 1) * BoxLineLength;
  std::string line = at < bytes.size() ? bytes.substr(at, BoxLineLength) : std::string();
  for (char& c : line)
    if (c == '\0') c = ' ';
  line.resize(BoxLineLength, ' ');
  return line;
}

// The box text of a game in the layout before the game information block: records 36 to
// 380, "ENDBOX" jumping to record 161 and "ENDFINEPRINT" ending the text.
std::vector<std::string> OldestBoxText(const std::string& bytes) {
  std::vector<std::string> lines;
  for (int i = 1; i <= 345; ++i) {
    const std::string line = BoxRecord(bytes, i + 35);
    const std::string mark = RTrim(line);
    if (mark == "ENDBOX") {
      if (i < 125) i = 125;
      continue;
    }
    if (mark == "ENDFINEPRINT") break;
    lines.push_back(line);
  }
  return lines;
}

// The box text of a game with a game information block: records 1501 to 2000 when its first
// byte is 99, else records 35 to 434 with the jumps at "ENDBOX" and "ENDFINEPRINT".
std::vector<std::string> BlockBoxText(const std::string& bytes) {
  std::vector<std::string> lines;
  const std::size_t mark = static_cast<std::size_t>(14) * GameInfoBlock::RecordLength;
  if (mark < bytes.size() && static_cast<uint8_t>(bytes[mark]) == 99) {
    for (int r = BoxTextFirstRecord; r <= BoxTextLastRecord; ++r) lines.push_back(BoxRecord(bytes, r));
    return lines;
  }
  for (int i = 1; i <= 400; ++i) {
    const std::string line = BoxRecord(bytes, i + 34);
    const std::string trimmed = RTrim(line);
    if (trimmed == "ENDBOX") {
      if (i < 125) i = 125;
      continue;
    }
    if (trimmed == "ENDFINEPRINT") {
      if (i < 345) i = 345;
      continue;
    }
    lines.push_back(line);
  }
  return lines;
}

// The teams a box file's header names, both known team numbers; otherwise none.
bool BoxNamesKnownTeams(const std::string& bytes) {
  for (int side = 1; side <= 2; ++side) {
    const std::size_t at = static_cast<std::size_t>(side) * BoxLineLength + 5;
    if (at >= bytes.size() || !KnownTeam(static_cast<uint8_t>(bytes[at]))) return false;
  }
  return true;
}

void NotAvailable() { ShowMessage("This boxscore is not available!", "File not found!"); }

// Puts the window's team back into slot 1.
void RestoreWindowTeam() {
  LeagueState& L = League;
  L.CurrentTeamNumber = TeamReportsWindow.SaveTeamchoiceTeamReports;
  L.CurrentTeamSlot = 1;
  L.SlotTeamNumber[1] = static_cast<int16_t>(L.CurrentTeamNumber);
  LoadTeam();
}

}  // namespace

std::vector<ScoreRecord> ReadScoreFile() {
  std::vector<ScoreRecord> records;
  const std::string path = Folders.LeagueFolder + "SCORES";
  if (FolderExists(path)) return records;
  const std::string bytes = ReadFileBytes(path).value_or(std::string());
  const long long count = RoundEven(static_cast<double>(bytes.size()) / ScoreRecord::RecordLength);
  for (long long r = 1; r <= count; ++r) {
    uint8_t buffer[ScoreRecord::RecordLength] = {};
    const std::size_t at = static_cast<std::size_t>(r - 1) * ScoreRecord::RecordLength;
    if (at < bytes.size())
      std::copy_n(bytes.begin() + static_cast<long>(at),
                  std::min<std::size_t>(ScoreRecord::RecordLength, bytes.size() - at), buffer);
    ScoreRecord rec;
    DecodeRecord(buffer, rec);
    records.push_back(rec);
  }
  return records;
}

std::string GameListLine(const ScoreRecord& s) {
  std::string record = (s.WinsAfter < 10 ? " " : "") + std::to_string(s.WinsAfter) + "-" +
                       std::to_string(s.LossesAfter) + (s.LossesAfter < 10 ? " " : "");
  if (s.TiesAfter != 0)
    record = RTrim(record) + "-" + std::to_string(s.TiesAfter);
  else
    record += " ";
  std::string line = PadField(record, 8) + " ";
  line += (s.Points < 10 ? " " : "") + std::to_string(s.Points);
  if (s.Side == 1) line += " @";
  if (s.Side == 2) line += "  ";
  // A longer opponent text is written whole rather than cut.
  const std::string opponent = RTrim(CityOf(s.OpponentNumber)) + " " + std::to_string(s.OpponentPoints);
  line += opponent.size() < 18 ? PadField(opponent, 18) : opponent;
  line += (s.Temperature >= 0 ? " " : "") + std::to_string(s.Temperature) + "\xB0 ";
  if (Trim(s.WindText) != "Calm") line += Trim(s.WindText) + " ";
  if (Trim(s.PrecipitationText) != "None") line += PadField(s.PrecipitationText, 15);
  return line;
}

void LoadGameScores() {
  TeamReportsState& w = TeamReportsWindow;
  const int team = League.CurrentTeamNumber;
  w.TeamGameScores.clear();
  w.TeamGameCount = 0;
  const std::vector<ScoreRecord> records = ReadScoreFile();
  for (std::size_t r = 0; r < records.size(); ++r) {
    if (records[r].TeamNumber != team) continue;
    ScoreRecord game = records[r];
    game.BoxNumber = static_cast<int16_t>(r / 2 + 1);  // records 2k - 1 and 2k are game k
    w.TeamGameScores.push_back(game);
  }
  w.TeamGameCount = static_cast<int>(w.TeamGameScores.size());
  w.BoxScoreItems.clear();
  for (const ScoreRecord& game : w.TeamGameScores) w.BoxScoreItems.push_back(GameListLine(game));
}

void DisplayUnplayedGames() {
  const int team = League.CurrentTeamNumber;
  const ScheduleState& S = Schedule;
  const long last = std::min<long>(S.ScheduleLoadedCount, MaxScheduleGames);
  for (long g = 1; g <= last; ++g) {
    const ScheduleGame& game = S.ScheduleGames[g];
    if (game.Status != "U") continue;
    const bool visitor = game.VisitorTeam == team;
    if (!visitor && game.HomeTeam != team) continue;
    const int other = visitor ? game.HomeTeam : game.VisitorTeam;
    TeamReportsWindow.BoxScoreItems.push_back(PadField("Week " + std::to_string(game.Week), 8) +
                                              (visitor ? " @ " : "   ") + CityOf(other));
  }
}

std::string GameBoxPath(const ScoreRecord& game) {
  const int n = game.BoxNumber;
  if (game.FormatMarker == 2 || game.FormatMarker == 3 || game.FormatMarker == 11)
    return Folders.LeagueFolder + "BOX" + std::to_string(n) + ".BOX";
  return Folders.LeagueFolder + "BOXTEXT." + std::to_string(n);
}

std::optional<std::vector<std::string>> GameBoxText(const ScoreRecord& game) {
  std::vector<std::string> lines;
  if (game.FormatMarker == 2 || game.FormatMarker == 3 || game.FormatMarker == 11) {
    const std::string path = GameBoxPath(game);
    const std::string bytes = FolderExists(path) ? std::string() : ReadFileBytes(path).value_or(std::string());
    if (bytes.empty()) return std::nullopt;  // missing, empty or a folder
    if (game.FormatMarker == 2) {
      lines = OldestBoxText(bytes);
    } else {
      if (!BoxNamesKnownTeams(bytes)) return std::nullopt;
      ReadBoxScoreHeader(std::vector<uint8_t>(bytes.begin(), bytes.begin() + std::min<std::size_t>(bytes.size(), 400)));
      LeagueState& L = League;
      for (int slot = 1; slot <= 2; ++slot) {
        L.CurrentTeamSlot = slot;
        L.CurrentTeamNumber = L.SlotTeamNumber[slot];
        LoadTeam();
      }
      lines = BlockBoxText(bytes);
    }
  } else {
    const std::string path = GameBoxPath(game);
    if (FolderExists(path)) return std::nullopt;
    const std::optional<std::string> bytes = ReadFileBytes(path);
    if (!bytes || bytes->size() < BoxTextFileMinimumBytes) return std::nullopt;
    lines = SplitFileLines(*bytes);
  }
  if (lines.empty()) lines.emplace_back();
  // The first line carrying the end mark at characters 5 to 10 is the last one shown.
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const std::string& line = lines[k];
    const std::string mark = line.size() < 10 ? Right(line, 6) : line.substr(4, 6);
    if (mark == "GRVHEL") {
      lines.resize(k + 1);
      break;
    }
  }
  // After the first 200 lines the text ends before a line beginning "GAME".
  for (std::size_t k = WholeTextLines; k < lines.size(); ++k)
    if (UCase(Left(lines[k], 4)) == "GAME") {
      lines.resize(k);
      break;
    }
  return lines;
}

void ClickBoxScoreList(int index) {
  TeamReportsState& w = TeamReportsWindow;
  if (Session.GameSessionActive == "Y") {
    Beep();
    return;
  }
  if (index < 0) return;
  if (index >= w.TeamGameCount || index >= static_cast<int>(w.TeamGameScores.size())) {
    NotAvailable();
    return;
  }
  Report.ReportLines.clear();
  w.SaveTeamchoiceTeamReports = League.SlotTeamNumber[1];
  const ScoreRecord& game = w.TeamGameScores[static_cast<std::size_t>(index)];
  const std::optional<std::vector<std::string>> text = GameBoxText(game);
  if (!text) {
    RestoreWindowTeam();
    // Something at the box's place that could not be shown (a folder, a file cut short, one
    // naming teams the league does not hold) is named; only a game without a box is simply
    // not available.
    const std::string path = GameBoxPath(game);
    if (FileExists(path) || FolderExists(path)) {
      ShowMessage("The box score file " + path + " is damaged and could not be shown.", "Box Score", MsgButtons::Ok,
                  MsgIcon::Exclamation);
    } else {
      NotAvailable();
    }
    return;
  }
  ForgetFailedWrite();
  if (!WriteReportFile(*text)) {
    const std::string why = WhyNotWritten();
    RestoreWindowTeam();
    const std::string path = Folders.LeagueFolder + ReportFileName;
    ShowMessage("Unable to write " + path + why, "Unable to write " + path, MsgButtons::Ok);
    return;
  }
  w.ReturningFromViewer = 1;
  GameDone.ReportScrollRedraw = 0;
  Report.ReportKind = "BOXSCORE--xxx";
  StatReportXXX();
  RestoreWindowTeam();
}

}  // namespace teamreports
}  // namespace gv
