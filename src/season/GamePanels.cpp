// One game of the scheduled-games window's week, drawn into its panel.
#include <cmath>
#include <string>

#include "engine/GamePreparation.h"
#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/Formations.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/Schedule.h"
#include "league/SessionFlags.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Texts.h"
#include "season/AutoplayLayout.h"

namespace gv {

namespace {

auto& A() { return AutoplaySked; }

// The panels share control names and PanelIndex picks the one meant, so it must be set before any
// drawing helper runs.
FormControl& Panel(const char* name) { return A().Controls.At(name, A().PanelIndex); }

std::string RecordText(int wins, int losses, int ties) {
  std::string text = std::to_string(wins) + "-" + std::to_string(losses);
  if (ties != 0) text += "-" + std::to_string(ties);
  return text;
}

// The points of one side from the score text: the first two characters for the visiting team,
// the last two for the home team, without sign.
int SidePoints(const std::string& scoreText, int side) {
  // For "21-7" the first two characters give 21 and the last two give "-7", which is why the sign
  // is dropped.
  const std::string score = Trim(scoreText);
  const std::string part = side == 1 ? Left(score, 2) : Right(score, 2);
  return static_cast<int>(std::fabs(Val(part)));
}

// An unplayed game shows the team's current record, a played one the record stored with the game,
// so later results do not change it. With `hidden` set only the name appears.
void DrawTeamLine(const ScheduleGame& game, int side, bool played, bool hidden) {
  const bool visitor = side == 1;
  const int team = visitor ? game.VisitorTeam : game.HomeTeam;
  const TeamRecord& record = A().PanelTeams[side];
  std::string recordText, points;
  if (!hidden) {
    if (!played) {
      // A team that has not played yet gets a blank instead of "0-0".
      if (record.Wins + record.Losses + record.Ties > 0) recordText = RecordText(record.Wins, record.Losses, record.Ties);
    } else {
      recordText = RecordText(game.WinsBefore[side], game.LossesBefore[side], game.TiesBefore[side]);
      points = std::to_string(SidePoints(game.FinalScore, side));
    }
  }
  FormControl& recordLabel = Panel(visitor ? "VisitorRecordLabel" : "HomeRecordLabel");
  FormControl& label = Panel(visitor ? "VisitorLabel" : "HomeLabel");
  FormControl& shape = Panel(visitor ? "VisitorShape" : "HomeShape");
  const std::string name = team >= 1 && team <= MaxTeamNumber ? Trim(LeagueTables.TeamNameList[team]) : "";
  recordLabel.Caption = recordText;
  label.Caption = played && !hidden ? name + "  " + points : name;
  // A team number out of range has an empty name and borrows team 1's colours, which keeps the
  // lookup inside the table.
  const TeamMisc& misc = League.TeamMiscRecords[team >= 1 && team <= MaxTeamNumber ? team : 1];
  for (FormControl* c : {&recordLabel, &label, &shape}) c->BackColor = misc.HomeBackColor;
  recordLabel.ForeColor = misc.HomeTextColor;
  label.ForeColor = misc.HomeTextColor;
  shape.BorderColor = misc.HomeTextColor;
  shape.Visible = true;
}

void DrawCoach(const char* name, const std::string& letter) {
  FormControl& button = Panel(name);
  button.Caption = letter;
  // Any other letter leaves the button's colour as it was.
  if (letter == "H") button.BackColor = HumanCoachBackColor;
  else if (letter == "C") button.BackColor = ButtonFaceColor;
}

// The point spread and the long streaks of an unplayed game.
std::string PreviewLine() {
  const TeamRecord& v = A().PanelTeams[1];
  const TeamRecord& h = A().PanelTeams[2];
  std::string text;
  // The spread needs at least one game from each team; before that the line can hold only streaks.
  if (v.Wins + v.Losses + v.Ties > 0 && h.Wins + h.Losses + h.Ties > 0) {
    const PointSpreadLine line = PointSpreadBetween(v, h);
    // The game under way keeps the line it was set up with: the panels are drawn again while
    // it runs, and its box and set-up show the game's own line.
    if (Session.GameSessionActive != "Y") {
      // Drawing a panel therefore changes shared game state too: outside a session the last spread
      // worked out stays here.
      Game.PointSpread = line.spread;
      Game.PointSpreadFavorite = line.favorite;
    }
    if (line.spread == 0) text = "Line: Even";
    else text = Trim((line.favorite == 1 ? v : h).LocationName) + " by " + std::to_string(line.spread);
  }
  const ScheduleGame& game = Schedule.ScheduleGames[A().ScheduleGameIndex];
  const int teams[] = {game.VisitorTeam, game.HomeTeam};
  // Positive streaks are wins and negative ones losses; an invalid team counts as having none.
  auto streak = [&](int side) {
    const int team = teams[side - 1];
    return team >= 1 && team <= MaxTeamNumber ? static_cast<int>(League.TeamMiscRecords[team].Streak) : 0;
  };
  auto add = [&](int side, int length, const char* words) {
    text += ", " + Trim(A().PanelTeams[side].Abbreviation) + " " + std::to_string(length) + words;
  };
  // The length is tested before adding, so the finished text may run past the limit. "Line: Even"
  // (10) plus ", ABC 6 Game Win Streak" (23) makes 33: a second winning streak still fits under
  // 35, but a losing streak, limited to 30, does not. An unbeaten team's streak is left out.
  for (int side = 1; side <= 2; ++side)
    if (text.size() < 35 && streak(side) > 4 && A().PanelTeams[side].Losses >= 1)
      add(side, streak(side), " Game Win Streak");
  for (int side = 1; side <= 2; ++side)
    if (text.size() < 30 && streak(side) < -4 && A().PanelTeams[side].Wins >= 1)
      add(side, -streak(side), " Game Losing Streak");
  text = Trim(text);
  // Every streak starts with a comma, so without a spread the text would begin with one.
  if (!text.empty() && text.front() == ',') text.erase(0, 1);
  if (!text.empty() && text.back() == ',') text.pop_back();
  return text;
}

void DrawLogo(int team, const char* image) {
  FormControl& logo = Panel(image);
  // Cleared before the checks, so that a panel reused for another game does not keep the old logo
  // when one of them fails.
  logo.Picture.clear();
  logo.Visible = false;
  if (team < 1 || team > MaxTeamNumber) return;
  const std::string file = Trim(League.TeamMiscRecords[team].LogoImageFile);
  const std::string path = Folders.TeamLogoFolder + file;
  // Four characters cover the dot of ".JPG" but not that of ".JPEG", hence the comparison with
  // "JPEG" below.
  const std::string ending = UCase(Right(file, 4));
  if (file.empty() || !FileExists(path) || FolderExists(path)) return;
  if (ending != ".BMP" && ending != ".JPG" && ending != "JPEG" && ending != ".GIF") return;
  if (FileLength(path) <= 10) return;
  logo.Picture = path;
  logo.Visible = true;
}

}  // namespace

// Takes the game and the panel from shared state without the range checks of
// DisplayGame2018Format, so both must be valid before a direct call.
void DisplayVisitorLogo() {
  DrawLogo(Schedule.ScheduleGames[A().ScheduleGameIndex].VisitorTeam, "GameShapeVisitorImage");
}

void DisplayHomeLogo() { DrawLogo(Schedule.ScheduleGames[A().ScheduleGameIndex].HomeTeam, "GameShapeHomeImage"); }

// Draws game ScheduleGameIndex into panel PanelIndex. PanelTeams must already hold that game's
// visitor in 1 and home team in 2, since records, abbreviations and the spread come from there.
void DisplayGame2018Format() {
  const long index = A().ScheduleGameIndex;
  if (index < 1 || index > MaxScheduleGames) return;
  const ScheduleGame& game = Schedule.ScheduleGames[index];
  // 1.-3. Only a game whose week or status changed is drawn again.
  const auto shown = A().ScheduleShownStatus.find(index);
  // The week is one value for the whole window, while the status is kept for each game. A change
  // of coach alone does not redraw a game: while the week matches, its entry in
  // ScheduleShownStatus has to differ or be gone.
  if (game.Week == A().ScheduleShownWeek && shown != A().ScheduleShownStatus.end() && shown->second == game.Status)
    return;
  A().ScheduleShownWeek = game.Week;
  A().ScheduleShownStatus[index] = game.Status;
  // Panels count from 0, unlike schedule games, which count from 1.
  if (A().PanelIndex < 0 || A().PanelIndex > LastGamePanel) return;
  A().GamePanel[index] = A().PanelIndex;
  A().LastDrawnWeek = game.Week;

  // Every status other than "P" is drawn as unplayed.
  const bool played = game.Status == "P";
  // Hides records, points and the star line, but not the spread and streaks of an unplayed game.
  const bool hidden = LeagueRules.TenMinuteTicker == "Y";
  DrawTeamLine(game, 1, played, hidden);
  DrawTeamLine(game, 2, played, hidden);
  DrawCoach("VisitorGameCoachCommand", game.VisitorCoach);
  DrawCoach("HomeGameCoachCommand", game.HomeCoach);
  FormControl& day = Panel("DayLabel");
  day.Caption = " " + Left(game.Weekday <= 7 ? Formations.WeekdayNames[game.Weekday] : std::string(), 3) + " ";
  for (const char* name : {"VisitorLabel", "HomeLabel", "VisitorGameCoachCommand", "HomeGameCoachCommand", "DayLabel",
                           "VisitorShape", "HomeShape", "VisitorRecordLabel", "HomeRecordLabel"})
    Panel(name).Visible = true;
  FormControl& line = Panel("GameLabel");
  line.Caption.clear();
  line.FontBold = false;
  line.Border = false;
  line.Transparent = true;
  line.ForeColor = 0;

  FormControl& frame = Panel("GameShape");
  FormControl& play = Panel("GamePlayCommand");
  FormControl& autoPlay = Panel("GameAutoCommand");
  FormControl& box = Panel("GameBoxCommand");
  Panel("VisitorGameCoachCommand").Enabled = !played;
  Panel("HomeGameCoachCommand").Enabled = !played;
  // Play and Auto give way to Box once the game is played, so a panel never offers both.
  play.Visible = play.Enabled = !played;
  autoPlay.Visible = autoPlay.Enabled = !played;
  box.Visible = box.Enabled = played;
  frame.BorderWidth = PanelBorderPixels;
  frame.BorderColor = 0;
  if (!played) {
    frame.BackColor = 0xFFFFFF;
    line.Caption = PreviewLine();
  } else {
    frame.BackColor = PlayedPanelBackColor;
    const ScheduleGameDetail& detail = Schedule.ScheduleGameDetails[index];
    // The star line is read only when the marker shows that the detail record was filled in.
    if (detail.Marker == ScheduleGameDetail::InitialisedMarker && !hidden) line.Caption = Trim(detail.StarLine);
  }
  PlaceWeekdayAndGameLine(A().PanelIndex, played);
  // A caption of one or two characters counts as empty and stays hidden.
  line.Visible = Trim(line.Caption).size() > 2;
  DisplayVisitorLogo();
  DisplayHomeLogo();
  frame.Visible = true;
}

}  // namespace gv
