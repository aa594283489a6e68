/*
 * Builds the texts, colours and grids of two previews as values in GameSetup. OpeningTextSetup
 * covers the game about to start and needs both teams loaded in their slots;
 * ActivateUpcomingGamePreview covers a scheduled game and reads the league's team records instead.
 * The grid fillers walk the lineup slots, hand players to the rating and position checks through
 * shared League and Lineup fields, and format the results with the small text functions.
 * ClickPreGameGrid finds the player behind a grid row in the same lineups and opens his window.
 */
#include "mainwindow/GamePreview.h"

#include <algorithm>
#include <cmath>

#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/Formations.h"
#include "league/PasserRating.h"
#include "league/ProgramSettings.h"
#include "narration/GameSounds.h"
#include "platform/Services.h"
#include "league/SessionFlags.h"
#include "platform/WindowOpener.h"
#include "roster/TeamBoardState.h"
#include "platform/Paths.h"
#include "engine/lineups/LineupServices.h"
#include "engine/lineups/LineupWork.h"
#include "league/LeagueState.h"
#include "league/Parks.h"
#include "league/Schedule.h"
#include "engine/GameSetupState.h"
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

// A picture file in `folder` used when its bare name has one of the endings and the file
// holds at least `least` bytes; else empty.
std::string PictureIn(const std::string& folder, const std::string& stored, std::size_t least, bool wmf) {
  const std::string name = Trim(stored);
  if (name.empty() || name.find('\\') != std::string::npos || name.find('/') != std::string::npos ||
      name.find("..") != std::string::npos)
    return "";
  const std::string end = UCase(Right(name, 4));
  // Four characters are compared, so .jpeg is matched as JPEG without its dot. WMF counts only
  // where the caller allows it, as for team logos.
  const bool picture = end == ".BMP" || end == ".GIF" || end == ".JPG" || end == "JPEG" || (wmf && end == ".WMF");
  if (!picture) return "";
  const std::string path = folder + name;
  if (!FileExists(path) || FileLength(path) < static_cast<int64_t>(least)) return "";
  return path;
}

// The player's short name as the lineups show it. The stored short name holds at most ten
// letters: a longer last name cut there ("Scarboroug") is shown whole from the last name.
std::string ShortNameOf(int side, int player) {
  if (player < 1 || player > RosterSize) return "";
  const std::string shortName = Trim(League.SlotPlayerIds[side][player].ShortName);
  const std::string last = Trim(League.PlayerLastNames[side][player]);
  if (shortName.size() >= 10 && last.size() > shortName.size() && last.compare(0, shortName.size(), shortName) == 0)
    return last;
  return shortName;
}

void FillOffenseGrid(int side, int formation, int statSet, GameSetupState::PreGameSide& out) {
  // Row 0 is the heading and rows 1 to 11 the lineup slots, so LineupSlotCount may not exceed 11.
  // The columns are position, name and figure; the fourth stays empty on offence.
  out.OffenseGrid.assign(12, std::vector<std::string>(4));
  out.OffenseGrid[0][1] = "Offense";
  for (int slot = 1; slot <= LineupSlotCount; ++slot) {
    auto& row = out.OffenseGrid[static_cast<std::size_t>(slot)];
    const std::string label = Trim(Formations.OffenseSlotPositions[slot][formation]);
    const int player = League.OffenseLineups[side][formation][slot];
    row[0] = label;
    row[1] = ShortNameOf(side, player);
    if (player < 1 || player > RosterSize) continue;
    const PlayerSeasonStats& stats = League.SlotPlayerStats[statSet][side][player];
    const PlayerRatings& ratings = League.SlotPlayerRatings[side][player];
    // Slots 1 to 5 run or catch: an RB label picks the rushing figure, another label the receiving
    // one.
    if (slot <= 5) {
      row[2] = label == "RB" ? RushingFigure(stats.RushAttempts, stats.RushYards, stats.RushTouchdowns)
                             : ReceivingFigure(stats.Receptions, stats.ReceivingYards);
    } else if (slot == 6) {
      // ComputePasserRating takes no arguments: side, player and stat set go in through these
      // fields and the answer comes back in PlayerSummary. OpeningTextSetup puts the old values
      // back.
      League.CurrentTeamSlot = side;
      League.CurrentPlayerIndex = player;
      League.CurrentStatSet = statSet;
      ComputePasserRating();
      row[2] = Format(PlayerSummary.PasserRating, "##0.0");
    } else {
      // From slot 7 on the players are graded as blockers. These fields are the input of
      // CheckOffenseSlotPosition, which answers in Lineup.PlayingOwnPosition.
      Lineup.CurrentLineupSlot = slot;
      Lineup.LineupFormationShown = formation;
      Lineup.PlayerOffensePosition = Trim(League.SlotPlayerIds[side][player].OffensePosition);
      League.CurrentTeamNumber = League.SlotTeamNumber[side];
      CheckOffenseSlotPosition();
      // In this branch out is the flag and hides the grid parameter of that name; row still refers
      // to the grid.
      const bool out = Lineup.PlayingOwnPosition == "N";
      const int current = Game.OffenseFormation >= 1 && Game.OffenseFormation <= 16 ? Game.OffenseFormation : formation;
      const bool center = Trim(Formations.OffenseSlotPositions[slot][current]) == "C";
      row[2] = BlockingFigure(ratings.RunBlocking, ratings.PassBlocking, out, center);
    }
  }
}

void FillDefenseGrid(int side, int formation, int statSet, GameSetupState::PreGameSide& out) {
  out.DefenseGrid.assign(12, std::vector<std::string>(4));
  out.DefenseGrid[0][1] = "Defense";
  // The two counts divide the slots into areas: with 4 linemen and 3 linebackers, slots 1 to 4 are
  // the line, 5 to 7 the linebackers and 8 onwards the backs.
  const int linemen = Formations.DefenseFormationLinemen[formation];
  const int linebackers = Formations.DefenseFormationLinebackers[formation];
  for (int slot = 1; slot <= LineupSlotCount; ++slot) {
    auto& row = out.DefenseGrid[static_cast<std::size_t>(slot)];
    const std::string label = Trim(Formations.DefenseSlotPositions[slot][formation]);
    const int player = League.DefenseLineups[side][formation][slot];
    row[0] = label;
    row[1] = ShortNameOf(side, player);
    if (player < 1 || player > RosterSize) continue;
    const PlayerRatings& ratings = League.SlotPlayerRatings[side][player];
    const std::string own = Trim(League.SlotPlayerIds[side][player].DefensePosition);
    Lineup.CurrentLineupSlot = slot;
    Lineup.LineupFormationShown = 1;
    Lineup.PlayerDefensePosition = own;
    League.CurrentTeamNumber = League.SlotTeamNumber[side];
    CheckDefenseSlotPosition();
    const bool outOfPosition = Lineup.PlayingOwnPosition == "N";
    row[2] = DefenseGradeText(ratings.RunDefense, ratings.PassDefense, ratings.PassRush, outOfPosition, slot, label, own,
                              linemen, linebackers);
    const PlayerSeasonStats& stats = League.SlotPlayerStats[statSet][side][player];
    row[3] = DefenseStatsText(stats.Interceptions, stats.Sacks);
  }
}

}  // namespace

// The figure is the mean of the two ratings to the half point: 7 and 8 add up to 15 and give 7.5,
// 8 and 8 give 8, and a sum above 20 gives 10+.
std::string BlockingFigure(int runBlocking, int passBlocking, bool outOfPosition, bool centerSlot) {
  double run = runBlocking;
  double pass = passBlocking;
  if (outOfPosition) {
    if (centerSlot) {
      // The cut for the centre slot comes before the general one and its rounding: 8 and 6 become
      // 7.2 and 5.4, then 5 and 4, shown as *4.5.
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

// Merges three ratings into one grade. A player out of position is first marked down by how far
// his slot lies from his own area, and his grade carries an asterisk.
std::string DefenseGradeText(int runDefense, int passDefense, int passRush, bool outOfPosition, int slot,
                             const std::string& slotLabel, const std::string& ownPosition, int linemen,
                             int linebackers) {
  double run = runDefense, pass = passDefense, rush = passRush;
  if (outOfPosition) {
    // The pass rush is left alone here; the cases for linemen and linebackers below reduce it.
    run *= 0.75;
    pass *= 0.75;
    if (slotLabel == "DE" || slotLabel == "DT" || slotLabel == "DL") pass = 0;
    const int frontSeven = linemen + linebackers;
    if (ownPosition == "DL" || ownPosition == "DE" || ownPosition == "DT") {
      // The cuts build up with depth. A lineman rated 8 against the run who stands in slot 8
      // behind a front of 4 and 3 drops to 6, 4.5 and 3.375, and is then held to 2.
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
      // A linebacker among the backs loses a further quarter of each rating and is held to 3 for
      // run and rush: a run rating of 8 goes to 6, 4.5 and then 3. On the line his run rating
      // alone is cut again.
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
  // The rush stands in for pass defence at 0.45 of its value when that is higher. Run 6, pass 4
  // and rush 8 give p = 4 against 3.6, then 4 + 5.1 + 0.5 = 9.6, cut to 9.
  const double p = std::max(pass, 0.45 * rush);
  double grade = std::floor(p + 0.85 * run + 0.5);
  // Keeps a one-sided player from falling below his own rating: run 5 without pass or rush gives
  // 4.75, cut to 4, and is lifted back to 5.
  grade = std::max({grade, run, pass});
  const std::string text = grade <= 10 ? std::to_string(static_cast<long>(grade)) : "10+";
  return (outOfPosition ? "*" : "") + text;
}

std::string DefenseStatsText(int interceptions, int sacks) {
  std::string text;
  if (interceptions != 0) text += "Int-" + std::to_string(interceptions);
  if (sacks != 0) text += "   Sk-" + std::to_string(sacks);
  // Trim drops the gap before Sk- when there are no interceptions; with neither figure the cell
  // holds one space.
  return " " + Trim(text);
}

std::string RushingFigure(int attempts, int yards, int touchdowns) {
  // This also keeps the average from dividing by zero. 20 attempts for 90 yards and 1 touchdown
  // show 20-90, 4.5 and 1 Td.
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
  // Dome is already blank by now, so it does not turn into Clear, and its blank wind ends as No
  // Wind. With None and a wind of 10 the text reads Clear Wind: 10 mph.
  if (UCase(precipitation) == "NONE") precipitation = "Clear";
  // The sign is a single byte, so this text is not UTF-8. The space after it also ends the hex
  // escape, which would take in a following hex digit.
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

void OpeningTextSetup() {
  GameSetupState& s = GameSetup;
  const GameState& g = Game;
  // The pre-game music plays on the crowd player, at full volume.
  const std::string music = Trim(ProgramSettings.PregameMusicFile);
  const std::string ending = UCase(Right(music, 3));
  const bool bareName = music.find('\\') == std::string::npos && music.find('/') == std::string::npos &&
                        music.find("..") == std::string::npos;
  if (ProgramSettings.PregameMusicOn != 0 && bareName && (ending == "WAV" || ending == "MP3")) {
    SoundService& sound = *Services().sound;
    sound.SetChannelVolume(CrowdPlayer, 100);
    sound.PlayChannelFile(CrowdPlayer, Folders.SoundFolder + music);
  }
  s.PreGameCaption = Trim(League.SlotTeam[1].LocationName) + " @ " + Trim(League.SlotTeam[2].LocationName) + " Preview";
  const std::string park =
      g.GameParkIndex >= 1 && g.GameParkIndex <= Stadiums.ParkCount ? Trim(Stadiums.Parks[g.GameParkIndex].ParkName) : "";
  s.PreGameStadiumCaption = "  " + park + "  ";
  s.PreGameSpreadCaption = s.SpreadCaption;
  s.PreGameWeatherImageVisible = !(Session.GameSessionActive == "Y" && g.GamePark.Surface == 1);
  s.PreGameWeatherCaption = PreGameWeatherText(g.GameTemperature, g.WindText, g.PrecipitationText);
  // The grid fillers move these shared fields from player to player, so they are kept here and put
  // back after the loop; otherwise the current selection would be lost.
  const int savedSlot = League.CurrentTeamSlot, savedPlayer = League.CurrentPlayerIndex;
  const int savedSet = League.CurrentStatSet, savedTeam = League.CurrentTeamNumber;
  for (int side = 1; side <= 2; ++side) {
    GameSetupState::PreGameSide& out = s.PreGameSides[side - 1];
    const int team = League.SlotTeamNumber[side];
    const TeamRecord& record = League.SlotTeam[side];
    out.TeamCaption = PreGameTeamCaption(record);
    out.CoachCaption = Trim(record.CoachName);
    if (team < 1 || team > MaxTeamNumber) continue;
    const TeamMisc& misc = League.TeamMiscRecords[team];
    const TeamGamePlan& plan = League.GamePlans[team];
    out.TeamFont = Trim(plan.TeamFontName);
    out.TextColor = misc.HomeTextColor;
    out.BackColor = misc.HomeBackColor;
    out.LogoFile = PictureIn(Folders.TeamLogoFolder, misc.LogoImageFile, 50, true);
    // Clamped because the formation indexes the lineup arrays. ClickPreGameGrid must keep the same
    // limits, or a click would find another player than the row shows.
    const int offense = std::clamp<int>(plan.BaseOffenseFormation, 1, 13);
    const int defense = std::clamp<int>(plan.BaseDefenseFormation, 1, 16);
    const int statSet = PreGameStatSet(Session.GameType == "E", record);
    FillOffenseGrid(side, offense, statSet, out);
    FillDefenseGrid(side, defense, statSet, out);
    // Slot 6 is the passer, as in FillOffenseGrid. Caption and photo are cleared before the check
    // so that an empty slot does not show an earlier passer.
    const int qb = League.OffenseLineups[side][offense][6];
    out.QbCaption.clear();
    out.QbPhotoFile.clear();
    if (qb >= 1 && qb <= RosterSize) {
      out.QbCaption = League.PlayerFirstNames[side][qb] + " " + League.PlayerLastNames[side][qb];
      out.QbPhotoFile = PictureIn(Folders.PlayerPhotoFolder, League.SlotPlayerRatings[side][qb].PhotoFile, 51, false);
    }
  }
  League.CurrentTeamSlot = savedSlot;
  League.CurrentPlayerIndex = savedPlayer;
  League.CurrentStatSet = savedSet;
  League.CurrentTeamNumber = savedTeam;
  Game.PreGameIntroShown = 1;
}

void ClickPreGameGrid(int side, bool offense, int row) {
  if (side < 1 || side > 2 || row < 1 || row > LineupSlotCount) return;
  const int team = League.SlotTeamNumber[side];
  if (team < 1 || team > MaxTeamNumber) return;
  const TeamGamePlan& plan = League.GamePlans[team];
  const int player = offense ? League.OffenseLineups[side][std::clamp<int>(plan.BaseOffenseFormation, 1, 13)][row]
                             : League.DefenseLineups[side][std::clamp<int>(plan.BaseDefenseFormation, 1, 16)][row];
  if (player < 1 || player > RosterSize) return;
  // The player window is opened by name alone, so the choice is passed in these fields; they are
  // set before it opens and not put back here.
  League.CurrentTeamSlot = side;
  League.CurrentPlayerIndex = player;
  TeamBoard.SelectedPlayerSlot = player;
  League.CurrentTeamNumber = team;
  OpenWindowByName("PLAYERFORM");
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
  // The number must lie within both the schedule's count and the array. On false nothing has been
  // changed, so the former preview values stay.
  if (chosen < 1 || chosen > Schedule.ScheduleGameCount || chosen > MaxScheduleGames) return false;
  s.PlayNowChosen = 0;
  const ScheduleGame& game = Schedule.ScheduleGames[chosen];
  const int teams[2] = {game.VisitorTeam, game.HomeTeam};
  for (int side = 1; side <= 2; ++side) {
    const int team = teams[side - 1];
    League.SlotTeamNumber[side] = static_cast<int16_t>(team);
    if (team < 1 || team > MaxTeamNumber) continue;
    // No roster is loaded here, so wins and losses come from the league's team table and not from
    // SlotTeam, as they do in OpeningTextSetup.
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
