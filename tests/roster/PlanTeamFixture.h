#pragma once
// A team in slot 1 whose plan the default builders rewrite, with an era table a test sets
// year by year and players added by position and real-season line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/EraTable.h"
#include "league/CoachFiles.h"
#include "league/LeagueState.h"
#include "platform/RecordCodec.h"

namespace gv::test {

inline constexpr int kPlanTeam = 7;
inline constexpr int kPlanSlot = 1;

// The stored text of `width` bytes at `offset`.
inline std::string GetTextAt(const std::vector<uint8_t>& b, std::size_t offset, std::size_t width) {
  return std::string(b.begin() + static_cast<long>(offset), b.begin() + static_cast<long>(offset + width));
}

class PlanTeamTest : public ::testing::Test {
 protected:
  void SetUp() override {
    League.CurrentTeamNumber = kPlanTeam;
    League.CurrentTeamSlot = kPlanSlot;
    League.SlotTeamNumber[kPlanSlot] = kPlanTeam;
    Team().TeamType = "P";
    Team().SeasonYear = 1990;
    League.TeamCityNames[kPlanTeam] = "Chicago";
  }

  static TeamRecord& Team() { return League.SlotTeam[kPlanSlot]; }
  static TeamGamePlan& Plan() { return League.GamePlans[kPlanTeam]; }
  static std::vector<uint8_t> PlanBytes() { return EncodeRecord(Plan()); }

  // An era whose run share is rushes / (rushes + passes + sacks).
  static void SetEra(int year, int rushes, int passes, double sackPercent = 0) {
    Era.EraRushAttempts[1][year] = rushes;
    Era.EraPassAttempts[1][year] = passes;
    Era.EraSackPercent[1][year] = sackPercent;
  }

  // A player of the team in roster slot p with an offensive position and a real season.
  static PlayerSeasonStats& AddPlayer(int p, const std::string& offense, const std::string& defense = "") {
    PlayerIdentity& id = League.SlotPlayerIds[kPlanSlot][p];
    id.TeamNumber = kPlanTeam;
    id.OffensePosition = offense;
    id.DefensePosition = defense;
    PlayerSeasonStats& real = League.SlotPlayerStats[1][kPlanSlot][p];
    real.SeasonYearOffset = static_cast<uint8_t>(Team().SeasonYear - 1850);
    return real;
  }
  static PlayerRatings& Ratings(int p) { return League.SlotPlayerRatings[kPlanSlot][p]; }
};

}  // namespace gv::test
