#pragma once
// A league folder written record by record for the leaders and awards tests: teams in
// "TEAMS" and "TEAMMISC" and players at chosen roster positions of "FB3." files, each with
// the lines the test gives him.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "league/DataTree.h"
#include "league/LeagueState.h"
#include "league/PlayerRecords.h"
#include "program/ProgramState.h"
#include "league/TeamFiles.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Texts.h"

namespace gv::test {

inline constexpr const char* LeadersLeagueFolder = "C:\\leaders league\\";

struct LeaderPlayer {
  std::string shortName = "Player";
  std::string offense, defense, special;
  PlayerSeasonStats real, replay;
  PlayerExtraStats extra;
  PlayerRatings ratings;
  PlayerTraits traits;
  int teamNumber = -1;  // the identity's team number; -1 the roster's team
};

class LeadersLeague : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProgramState();
    Folders.LeagueFolder = LeadersLeagueFolder;
    MakeFolder(LeadersLeagueFolder);
  }

  static void AddTeam(int t, const std::string& abbreviation, int seasonYear, int wins = 0, int losses = 0, int ties = 0,
                      int pointsFor = 0, int pointsAgainst = 0, const std::string& coach = "Coach") {
    League.TeamCityNames[t] = "City " + std::to_string(t);
    TeamRecord team;
    team.LocationName = "City " + std::to_string(t);
    team.Abbreviation = abbreviation;
    team.CoachName = coach;
    team.SeasonYear = static_cast<int16_t>(seasonYear);
    team.Wins = static_cast<uint8_t>(wins);
    team.Losses = static_cast<uint8_t>(losses);
    team.Ties = static_cast<uint8_t>(ties);
    team.PointsFor = static_cast<int16_t>(pointsFor);
    team.PointsAgainst = static_cast<int16_t>(pointsAgainst);
    team.FormatWord = RosterFormat2004;
    RecordFile teams(std::string(LeadersLeagueFolder) + TeamsFileName, TeamRecord::RecordLength);
    teams.WriteFreshRecord(TeamFileRecordNumber(t), team);
    TeamMisc misc;
    misc.HomeTextColor = 0x100 * t + 1;
    misc.HomeBackColor = 0x100 * t + 2;
    RecordFile miscFile(std::string(LeadersLeagueFolder) + TeamMiscFileName, TeamMisc::RecordLength);
    miscFile.WriteFreshRecord(t, misc);
  }

  // Writes the seven records of roster position p of team t.
  static void AddPlayer(int t, int p, const LeaderPlayer& player) {
    RecordFile file(std::string(LeadersLeagueFolder) + RosterFileName(t), PlayerRecordLength);
    const int64_t first = p <= 75 ? 7LL * p - 6 : 7LL * p + 69;
    PlayerIdentity id;
    id.TeamNumber = static_cast<uint8_t>(player.teamNumber < 0 ? t : player.teamNumber);
    id.ShortName = player.shortName;
    id.FullName = player.shortName;
    id.OffensePosition = player.offense;
    id.DefensePosition = player.defense;
    id.SpecialTeamsPosition = player.special;
    file.WriteFreshRecord(first, id);
    file.WriteFreshRecord(first + 1, player.real);
    file.WriteFreshRecord(first + 2, player.replay);
    file.WriteFreshRecord(first + 3, player.extra);
    file.WriteFreshRecord(first + 4, PlayerStatArrays{});
    file.WriteFreshRecord(first + 5, player.ratings);
    file.WriteFreshRecord(first + 6, player.traits);
  }

  // A player whose real and replay lines are the same.
  static LeaderPlayer With(const std::string& name, const std::function<void(PlayerSeasonStats&)>& fill) {
    LeaderPlayer p;
    p.shortName = name;
    p.real.Games = 16;
    fill(p.real);
    p.replay = p.real;
    return p;
  }
};

}  // namespace gv::test
