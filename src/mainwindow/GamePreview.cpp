#include "mainwindow/GamePreview.h"

#include <algorithm>
#include <cmath>

#include "engine/GameState.h"
#include "league/LeagueState.h"
#include "league/Parks.h"
#include "league/Schedule.h"
#include "mainwindow/GameSetupState.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"

namespace gv {

namespace {

// The whole part of value + 0.5.
double Rounded(double value) { return std::floor(value + 0.5); }

std::string RecordText(int wins, int losses, int ties) {
  std::string text = std::to_string(wins) + "-" + std::to_string(losses);
  if (ties != 0) text += "-" + std::to_string(ties);
  return text;
}

}  // namespace

std::string BlockingFigure(int runBlocking, int passBlocking, bool outOfPosition, bool centerSlot) {
  double run = runBlocking;
  double pass = passBlocking;
  if (outOfPosition) {
    if (centerSlot) {
      run *= 0.9;
      pass *= 0.9;
    }
    run = std::floor(0.75 * run + 0.5);
    pass = std::floor(0.75 * pass + 0.5);
  }
  const long sum = static_cast<long>(Rounded(run) + Rounded(pass));
  std::string figure;
  if (sum > 20) figure = "10+";
  else if (sum % 2 == 0) figure = std::to_string(sum / 2);
  else figure = Format(sum / 2.0, "#0.#");
  return (outOfPosition ? "*" : "") + figure;
}

std::string DefenseGradeText(int runDefense, int passDefense, int passRush, bool outOfPosition, int slot,
                             const std::string& slotLabel, const std::string& ownPosition, int linemen,
                             int linebackers) {
  double run = runDefense, pass = passDefense, rush = passRush;
  if (outOfPosition) {
    run *= 0.75;
    pass *= 0.75;
    if (slotLabel == "DE" || slotLabel == "DT" || slotLabel == "DL") pass = 0;
    const int frontSeven = linemen + linebackers;
    if (ownPosition == "DL" || ownPosition == "DE" || ownPosition == "DT") {
      if (slot > linemen) {
        run *= 0.75;
        rush *= 0.75;
      }
      if (slot > frontSeven) {
        run *= 0.75;
        rush *= 0.75;
        run = std::min(run, 2.0);
        rush = std::min(rush, 2.0);
      }
    } else if (ownPosition == "DE-LB" || ownPosition == "ILB" || ownPosition == "OLB" || ownPosition == "LB") {
      if (slot > frontSeven) {
        run *= 0.75;
        rush *= 0.75;
        pass *= 0.75;
        run = std::min(run, 3.0);
        rush = std::min(rush, 3.0);
      }
      if (slot <= linemen) run *= 0.75;
    } else if (ownPosition == "S" || ownPosition == "CB" || ownPosition == "DB") {
      if (slot <= frontSeven) pass *= 0.75;
    }
  }
  run = Rounded(run);
  pass = Rounded(pass);
  rush = Rounded(rush);
  const double p = std::max(pass, 0.45 * rush);
  double grade = std::floor(p + 0.85 * run + 0.5);
  grade = std::max({grade, run, pass});
  const std::string text = grade <= 10 ? std::to_string(static_cast<long>(grade)) : "10+";
  return (outOfPosition ? "*" : "") + text;
}

std::string DefenseStatsText(int interceptions, int sacks) {
  std::string text;
  if (interceptions != 0) text += "Int-" + std::to_string(interceptions);
  if (sacks != 0) text += "   Sk-" + std::to_string(sacks);
  return " " + Trim(text);
}

std::string RushingFigure(int attempts, int yards, int touchdowns) {
  if (attempts <= 0) return "";
  std::string text = std::to_string(attempts) + "-" + std::to_string(yards) + "  " +
                     Format(static_cast<double>(yards) / attempts, "#0.0");
  if (touchdowns != 0) text += "  " + std::to_string(touchdowns) + " Td";
  return text;
}

std::string ReceivingFigure(int receptions, int yards) {
  if (receptions == 0) return "";
  return std::to_string(receptions) + "-" + std::to_string(yards) + "  " +
         Format(static_cast<double>(yards) / receptions, "#0.0");
}

int PreGameStatSet(bool exhibition, const TeamRecord& team) {
  if (exhibition || team.Wins + team.Losses + team.Ties == 0) return 1;
  return 2;
}

std::string PreGameWeatherText(int temperature, const std::string& windText, const std::string& precipitationText) {
  // The shown copy only: the game's own texts keep "Dome".
  std::string wind = Trim(windText) == "Dome" ? "" : Trim(windText);
  std::string precipitation = Trim(precipitationText) == "Dome" ? "" : Trim(precipitationText);
  if (UCase(precipitation) == "NONE") precipitation = "Clear";
  std::string text = " " + std::to_string(temperature) + "\xB0 " + precipitation;  // the degree sign
  if (wind != "Calm" && wind != "None" && !wind.empty()) text += " Wind: " + wind + " mph";
  else text += "   No Wind";
  return text + " ";
}

std::string PreGameTeamCaption(const TeamRecord& team) {
  std::string caption = Trim(team.LocationName) + " ";
  if (team.Wins + team.Losses + team.Ties > 0) caption += " " + RecordText(team.Wins, team.Losses, team.Ties);
  return caption;
}

std::string PreviewTeamLabel(const std::string& name, int wins, int losses, int ties) {
  std::string label = Trim(name);
  if (wins + losses + ties > 0) label += " (" + RecordText(wins, losses, ties) + ")";
  return label;
}

std::string PreviewDateCaption(int week) { return "  Week" + Str(static_cast<long long>(week)) + "  "; }

bool ActivateUpcomingGamePreview() {
  GameSetupState& s = GameSetup;
  const int chosen = Game.SelectedScheduleGame;
  if (chosen < 1 || chosen > Schedule.ScheduleGameCount || chosen > MaxScheduleGames) return false;
  s.PlayNowChosen = 0;
  const ScheduleGame& game = Schedule.ScheduleGames[chosen];
  const int teams[2] = {game.VisitorTeam, game.HomeTeam};
  for (int side = 1; side <= 2; ++side) {
    const int team = teams[side - 1];
    League.SlotTeamNumber[side] = static_cast<int16_t>(team);
    if (team < 1 || team > MaxTeamNumber) continue;
    const TeamRecord& record = League.LeagueTeams[team];
    const TeamMisc& misc = League.TeamMiscRecords[team];
    s.PreviewTeamLabels[side - 1] = PreviewTeamLabel(League.TeamCityNames[team], record.Wins, record.Losses, record.Ties);
    s.PreviewTeamForeColors[side - 1] = misc.HomeTextColor;
    s.PreviewTeamBackColors[side - 1] = misc.HomeBackColor;
  }
  std::string arena;
  const int home = teams[1];
  if (home >= 1 && home <= MaxTeamNumber) {
    const int park = League.LeagueTeams[home].HomePark;
    if (park >= 1 && park <= Stadiums.ParkCount) arena = Trim(Stadiums.Parks[park].ParkName);
  }
  s.PreviewArenaCaption = "  " + arena + "  ";
  s.PreviewDateCaption = PreviewDateCaption(game.Week);
  return true;
}

}  // namespace gv
