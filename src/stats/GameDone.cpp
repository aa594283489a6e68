#include "stats/GameDone.h"

#include "session/GameEndServices.h"
#include "session/GameScreen.h"
#include "engine/EngineHooks.h"
#include "engine/GameState.h"
#include "league/AddressBook.h"
#include "league/DataTree.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "platform/HostPaths.h"
#include "platform/Journal.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "stats/BoxScoreText.h"
#include "platform/ReportText.h"
#include "stats/TeamStatTables.h"
#include "stats/GameFilm.h"

namespace gv {

GameDoneState GameDone;

namespace {

constexpr int MaxReportLines = 500;
constexpr const char* SendFailedText = "Unable to send boxscore!";

std::shared_ptr<GameDoneWindows>& InstalledWindows() {
  static std::shared_ptr<GameDoneWindows> windows = std::make_shared<HeadlessGameDoneWindows>();
  return windows;
}

std::string GameTypeLetter() { return UCase(Trim(Session.GameType)); }

std::string ReportFile() { return Folders.LeagueFolder + BoxReportFileName; }

bool WriteReportFile(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  Report.ReportFilePath = ReportFile();
  return WriteFileBytes(ReportFile(), bytes);
}

// WriteReportFile for the lines about to be shown: one that could not be written is named, with
// why, and the user is told it is not shown (no earlier report stands in for it).
bool WriteShownReportFile(const std::vector<std::string>& lines) {
  ForgetFailedWrite();
  if (WriteReportFile(lines)) return true;
  ShowMessage("The report file " + ReportFile() + " could not be written" + WhyNotWritten() + ". The report is not shown.",
              "Report Not Shown", MsgButtons::Ok, MsgIcon::Exclamation);
  return false;
}

// The players' statistics in a box style (anything but the two named styles is side by side).
void AppendBoxStyle(ReportText& out, const std::string& style) {
  LeagueState& L = League;
  if (style == "EXPANDED2") {
    for (int side = 1; side <= 2; ++side) {
      L.CurrentTeamSlot = side;
      L.CurrentTeamNumber = L.SlotTeamNumber[side];
      PrintTeamStatTables(out);
    }
  } else if (style == "TRADITIONA") {
    PrintBoxCompactStats(out);
  } else {
    PrintBoxSideBySide(out);
  }
}

// Writes the game to the scratch box file "TempBoxFile" in the given style and leaves its
// printed box text, cut before the game line, in the report file and Report.ReportLines. The
// game's own box file name is kept. False, the user told, when the report file could not be
// written.
bool WriteCutBoxText(const std::string& style) {
  GameState& g = Game;
  const std::string gameFile = g.GameFileName;
  const std::string layout = ProgramSettings.BoxScoreLayout;
  ProgramSettings.BoxScoreLayout = style;
  g.GameFileName = "TempBoxFile";
  Engine.WriteBoxScoreFile();
  g.GameFileName = gameFile;
  ProgramSettings.BoxScoreLayout = layout;
  Report.ReportLines = LinesBeforeGameLine(Report.ReportLines);
  return WriteShownReportFile(Report.ReportLines);
}

// Shows the report file with the game session paused while the report is up.
void ShowReportOfKind(const std::string& kind) {
  GameDone.ReportScrollRedraw = 0;
  GameDone.FilmOpenedFromReport = 0;
  Report.ReportKind = kind;
  if (GameTypeLetter() != "E") Session.GameSessionActive = "N";
  CurrentGameEndServices().StatReportXXX();
  Session.GameSessionActive = "Y";
  GameDone.ReportScrollRedraw = 0;
  GameDone.FilmOpenedFromReport = 0;
}

void EndGameSessionFlags() {
  GameState& g = Game;
  g.AutoplayDelayDone = "N";
  g.ScheduledGame = "N";
  g.InstantGame = "N";
  g.QuickAutoGame = "N";
  Session.CoachType[1] = "H";
  Session.CoachType[2] = "H";
}

bool LongerThan(const std::string& text, std::size_t n) { return Trim(text).size() > n; }

bool MemberCanReceive(const AddressBookRecord& book, int m) {
  return book.MemberInUse[m] != 0 && LongerThan(book.EmailText[m], 6) && LongerThan(book.MemberText[m], 2);
}

std::string HostPath(const std::string& winPath) {
  const auto mapped = MapPath(winPath);
  return mapped ? mapped->string() : std::string();
}

void ReleaseGameSlots() {
  LeagueState& L = League;
  for (int s = 1; s <= 2; ++s) {
    for (int p = 1; p <= RosterSize; ++p) {
      L.SlotPlayerIds[s][p] = PlayerIdentity{};
      for (int set = 1; set <= StatSetCount; ++set) {
        L.SlotPlayerStats[set][s][p] = PlayerSeasonStats{};
        L.SlotTeamStatBlocks[set][s][p] = Stat2000Record{};
      }
    }
    L.SlotTeam[s] = TeamRecord{};
  }
}

}  // namespace

// ---- Windows ----

void HeadlessGameDoneWindows::ShowGameDoneForm() {
  shown.push_back("GAMEDONEFORM");
  ActivateGameDoneForm();
  ExitGameDoneForm();
}

void HeadlessGameDoneWindows::ShowQuickBox() {
  shown.push_back("FBGameDoneQuickBox");
  ActivateQuickBox();
  CloseQuickBox();
}

void SetGameDoneWindows(std::shared_ptr<GameDoneWindows> windows) {
  InstalledWindows() = windows ? std::move(windows) : std::make_shared<HeadlessGameDoneWindows>();
}

GameDoneWindows& CurrentGameDoneWindows() { return *InstalledWindows(); }

HeadlessGameDoneWindows* HeadlessGameDone() {
  return dynamic_cast<HeadlessGameDoneWindows*>(InstalledWindows().get());
}

// ---- The display at the end of the posting ----

void ShowGameOverDisplay() {
  GameState& g = Game;
  if (g.QuickAutoGame == "Y" || GameDone.WindowVisible) return;
  const int automatic = ProgramSettings.AutoDisplayBoxAfterGame;
  if (automatic == 0 || (automatic >= 2 && automatic <= 99)) {
    GameDone.WindowVisible = true;
    CurrentGameDoneWindows().ShowGameDoneForm();
    return;
  }
  // The box score at once: header and the player statistics in the program's layout.
  League.CurrentStatSet = GameStatSet;
  ReportText text;
  PrintBoxHeader(text);
  AppendBoxStyle(text, Trim(ProgramSettings.BoxScoreLayout));
  // The file is written again below with the lines shown: that write alone decides.
  (void)WriteReportFile(text);
  g.GameFileName = "TempBoxFile";
  Engine.WriteBoxScoreFile();
  Report.ReportLines = LinesBeforeGameLine(Report.ReportLines);
  const bool written = WriteShownReportFile(Report.ReportLines);
  Report.ReportKind = "BOXSCORE";
  GameDone.ReportScrollRedraw = 0;
  GameDone.FilmOpenedFromReport = 0;
  if (GameTypeLetter() != "E") Session.GameSessionActive = "N";
  CurrentGameDoneWindows().ShowQuickBox();
  // The game is over all the same; only the box report the file does not hold is not shown.
  if (written) CurrentGameEndServices().StatReportXXX();
  Session.GameSessionActive = "Y";
  GameDone.LeagueWindowMarker = "Y";
}

// ---- The game-over window ----

void ActivateGameDoneForm() {
  GameState& g = Game;
  GameDone.WindowVisible = true;
  // 1. A playoff game between two computer coaches brings the game window up to date.
  if (Session.PlayoffGame == "Y" && Session.CoachType[1] == "C" && Session.CoachType[2] == "C") {
    CurrentGameScreen().RefreshGameScreen();
    g.GameOver = "N";
    g.ExpandedFieldShown = 0;
    CurrentGameScreen().RedrawField();
    g.GameOver = "Y";
  }
  // 2. The game session's flags.
  g.GameOver = "Y";
  EndGameSessionFlags();
  GameDone.FilmOpenedFromReport = 0;
  GameDone.ReportScrollRedraw = 0;
  // 3. Mail, except on the internet client and after an exhibition game.
  GameDone.EmailFrameEnabled = g.InternetClientActive != "Y" && GameTypeLetter() != "E";
  GameDone.SendBoxEnabled = GameDone.EmailFrameEnabled && g.BoxSentToMembers != 1;
  GameDone.StatisticianEnabled = GameDone.EmailFrameEnabled && g.GameDataSentToStatistician != 1;
  // 4. Teams and score.
  GameDone.VisitorName = Trim(League.SlotTeam[1].LocationName);
  GameDone.HomeName = Trim(League.SlotTeam[2].LocationName);
  GameDone.VisitorScore = std::to_string(g.TeamScore[1]);
  GameDone.HomeScore = std::to_string(g.TeamScore[2]);
  // 5. The style chosen before (side by side when none was).
  const std::string& style = GameDone.GameDoneBoxStyle;
  ChooseBoxStyleOption(style == "EXPANDED2" ? 2 : style == "TRADITIONA" ? 1 : 3);
}

void ChooseBoxStyleOption(int option) {
  GameDone.SelectedStyleOption = option == 1 || option == 2 ? option : 3;
  GameDone.GameDoneBoxStyle = option == 1 ? "TRADITIONA" : option == 2 ? "EXPANDED2" : "SIDEBYSIDE";
}

void ViewGameDoneBoxScore() {
  League.CurrentStatSet = GameStatSet;
  ReportText text;
  PrintBoxHeader(text);
  AppendBoxStyle(text, GameDone.GameDoneBoxStyle);
  // The file is written again with the lines shown: that write alone decides.
  (void)WriteReportFile(text);
  if (WriteCutBoxText(GameDone.GameDoneBoxStyle)) ShowReportOfKind("BOXSCORE");
}

void ViewGameDonePlayByPlay() {
  ReportText text;
  PrintPlayLogTable(text);
  Report.ReportLines = text;
  if (WriteShownReportFile(text)) ShowReportOfKind("FINEPRINT");
}

void ViewGameDoneBoth() {
  League.CurrentStatSet = GameStatSet;
  ReportText text;
  PrintBoxHeader(text);
  PrintBoxSideBySide(text);
  text.emplace_back();
  text.emplace_back();
  PrintPlayLogTable(text);
  Report.ReportLines = text;
  if (WriteShownReportFile(text)) ShowReportOfKind("BOXSCORE-BOTH");
}

void SendBoxToLeagueMembers() {
  GameState& g = Game;
  // The button serves once per game, whatever the outcome.
  g.BoxSentToMembers = 1;
  League.CurrentStatSet = GameStatSet;
  ReportText text;
  PrintBoxHeader(text);
  AppendBoxStyle(text, GameDone.GameDoneBoxStyle);
  PrintPlayLogTable(text);
  Report.ReportLines = text;
  if (!WriteReportFile(text)) {
    GameDone.SendBoxEnabled = false;
    ShowMessage(SendFailedText);
    return;
  }
  std::string body;
  for (const std::string& line : text) body += "\r\n" + line;
  body += Space(12);

  LoadAddressBook();
  const AddressBookRecord& book = AddressBooks.LeagueAddressBook;
  bool anyone = false;
  std::vector<std::string> recipients;
  for (int m = 1; m <= 50; ++m) {
    if (book.MemberInUse[m] == 0 || book.SendGameReports[m] == 0) continue;
    if (MemberCanReceive(book, m)) anyone = true;
    if (LongerThan(book.EmailText[m], 6)) recipients.push_back(Trim(book.EmailText[m]));
  }
  if (!anyone) {
    ShowMessage("No members are specified to receive game boxes!");
    return;
  }
  BusyPointerScope busy;
  const bool sent = Services().desktop->Mail(recipients, "", TeamsAndScoreText(), body);
  GameDone.SendBoxEnabled = false;
  if (!sent) ShowMessage(SendFailedText);
}

void SendGameDataToStatistician() {
  GameState& g = Game;
  g.GameDataSentToStatistician = 1;
  LoadAddressBook();
  const AddressBookRecord& book = AddressBooks.LeagueAddressBook;
  const int m = book.StatisticianMember;
  if (m < 1 || m > 50 || !MemberCanReceive(book, m)) {
    ShowMessage("You must specify a statistician in your league address book!");
    return;
  }
  BusyPointerScope busy;
  GameDone.StatisticianEnabled = false;
  // The game's box file, written again under the teams-and-score name inside the league folder.
  const std::string gameFile = g.GameFileName;
  bool ok = CurrentGameEndServices().LoadBoxScoreFile();
  const std::string xbx = StatisticianGameFileName();
  if (ok) {
    g.GameFileName = xbx;
    ok = Engine.WriteBoxScoreFile();
    g.GameFileName = gameFile;
  }
  const std::string zip = xbx.substr(0, xbx.size() - 4) + ".zip";
  const std::string xbxHost = HostPath(Folders.LeagueFolder + xbx);
  const std::string zipHost = HostPath(Folders.LeagueFolder + zip);
  const std::string folderHost = HostPath(Folders.LeagueFolder);
  if (ok) ok = !xbxHost.empty() && !zipHost.empty() && Services().zip->Pack(zipHost, {xbxHost}, folderHost).ok;
  if (ok) {
    const std::string teams = TeamsAndScoreText();
    const std::string body = "Attached please find the following .xbx file in zipped format:\r\n " +
                             Trim(LeagueRules.LeagueName) + " " + teams + Space(4);
    ok = Services().desktop->Mail({Trim(book.EmailText[m])}, zipHost, teams + " .xbx game file", body);
  }
  if (!ok) ShowMessage(SendFailedText);
}

void ExitGameDoneForm() {
  GameState& g = Game;
  EndGameSessionFlags();
  if (Session.PlayoffGame == "Y") {
    const std::string line = PlayoffResultLine();
    ShowMessage(line, line);
  }
  Session.GameSessionActive = "N";
  g.GameFinished = "Y";
  GameDone.LeagueWindowMarker = "Y";
  ReleaseGameSlots();
  g.InternetHostTeamSide = 0;
  g.InternetClientTeamSide = 0;
  GameDone.WindowVisible = false;
}

// ---- The quick box ----

void ActivateQuickBox() {
  const GameState& g = Game;
  // Both teams are named the same way, by their cities; two teams of one city would read
  // alike, so they are named by their nicknames instead.
  std::string cities[3];
  for (int s = 1; s <= 2; ++s) {
    const int team = League.SlotTeamNumber[s];
    if (team >= 1 && team <= MaxTeamNumber) cities[s] = Trim(League.TeamCityNames[team]);
  }
  const bool alike = UCase(cities[1]) == UCase(cities[2]);
  for (int s = 1; s <= 2; ++s) {
    const int team = League.SlotTeamNumber[s];
    const bool known = team >= 1 && team <= MaxTeamNumber;
    const std::string nickname = Trim(League.SlotTeam[s].Nickname);
    GameDone.QuickTeamText[s] = " " + (alike && !nickname.empty() ? nickname : cities[s]);
    GameDone.QuickScoreText[s] = std::to_string(g.TeamScore[s]);
    GameDone.QuickTextColor[s] = known ? League.TeamMiscRecords[team].HomeTextColor : 0;
    GameDone.QuickBackColor[s] = known ? League.TeamMiscRecords[team].HomeBackColor : 0;
  }
}

void CloseQuickBox() {
  if (Game.ScheduledGame != "Y") {
    Game.InstantGame = "N";
  }
}

// ---- Texts ----

std::vector<std::string> LinesBeforeGameLine(const std::vector<std::string>& lines) {
  std::vector<std::string> kept;
  for (const std::string& line : lines) {
    if (kept.size() >= MaxReportLines || UCase(Left(line, 4)) == "GAME") break;
    kept.push_back(line);
  }
  return kept;
}

std::string PlayoffResultLine() {
  const GameState& g = Game;
  if (Session.PlayoffGame != "Y") return {};
  const int winner = g.TeamScore[2] > g.TeamScore[1] ? 2 : 1;
  const TeamRecord& team = League.SlotTeam[winner];
  const int n = g.PlayoffGameNumber;
  if (n == 13 || n == 14) return Trim(team.LocationName) + " advances to the Gridvane! ZO Daredizo Championship!";
  if (n == 15)
    return "Congratulations to " + RTrim(team.CoachName) + " on your Gridvane! ZO Daredizo Championship!";
  return Trim(team.LocationName) + " advances to the next round of the playoffs!";
}

std::string TeamsAndScoreText() {
  return RTrim(League.SlotTeam[1].LocationName) + Str(static_cast<long long>(Game.TeamScore[1])) + " " +
         RTrim(League.SlotTeam[2].LocationName) + Str(static_cast<long long>(Game.TeamScore[2]));
}

std::string StatisticianGameFileName() {
  auto part = [](const std::string& location) { return WithoutPathCharacters(FilmTeamName(location)); };
  return part(League.SlotTeam[1].LocationName) + Str(static_cast<long long>(Game.TeamScore[1])) + " " +
         part(League.SlotTeam[2].LocationName) + Str(static_cast<long long>(Game.TeamScore[2])) + ".xbx";
}

}  // namespace gv
