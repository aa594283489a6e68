#pragma once
// Two team slots built in memory (Boston of 2005 in slot 1, Denver of 1999 in slot 2) and a
// helper that puts a player into a slot position, for the player window's tests.
#include <gtest/gtest.h>

#include <string>

#include "league/EraTable.h"
#include "league/DataTree.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "platform/Paths.h"
#include "players/PlayerAccess.h"
#include "players/PlayerWindowState.h"
#include "roster/RosterWindow.h"
#include "roster/TeamBoardState.h"

namespace gv::test {

class PlayerWindowFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Folders.ProgramFolder = "C:\\.gridvane";
    MakeFolder(Folders.ProgramFolder);
    LoadLeagueEraTable();
    Team(1, 1, "Boston", "Patriots", "BOS", 2005, 0xFFFFFF, 0x0000CC);
    Team(2, 2, "Denver", "Broncos", "DEN", 1999, 0x000000, 0xFF8800);
    RosterWindow.Shown = true;
  }

  static void Team(int slot, int team, const char* city, const char* nick, const char* abbr, int year, int32_t text,
                   int32_t back) {
    League.SlotTeamNumber[slot] = static_cast<int16_t>(team);
    TeamRecord& t = League.SlotTeam[slot];
    t.LocationName = city;
    t.Nickname = nick;
    t.Abbreviation = abbr;
    t.SeasonYear = static_cast<int16_t>(year);
    League.LeagueTeams[team] = t;
    League.TeamMiscRecords[team].HomeTextColor = text;
    League.TeamMiscRecords[team].HomeBackColor = back;
  }

  // A player of the slot's team (or, at the spare index, of no team) with a 2005 real line.
  static PlayerRef Make(int s, int p, const std::string& last, const std::string& first, const std::string& off,
                        const std::string& def = "", const std::string& st = "") {
    PlayerRef pl = PlayerAt(s, p);
    pl.Id.TeamNumber = p == SparePlayerIndex ? 255 : static_cast<uint8_t>(League.SlotTeamNumber[s]);
    pl.Id.FullName = last + "," + first;
    pl.LastName = last;
    pl.FirstName = first;
    pl.Id.OffensePosition = off;
    pl.Id.DefensePosition = def;
    pl.Id.SpecialTeamsPosition = st;
    pl.Id.UniformNumber = static_cast<uint8_t>(p <= 99 ? p : 0);
    pl.Real.SeasonYearOffset = 155;
    for (int k = 1; k <= 5; ++k) {
      pl.Usage.OffenseSlotFlags[k] = 1;
      pl.Usage.DefenseSlotFlags[k] = 1;
    }
    return pl;
  }

  // Opens the window's model on the player as the callers do.
  static void Show(int s, int p, int single = 0) {
    League.CurrentTeamSlot = s;
    League.CurrentPlayerIndex = p;
    TeamBoard.SelectedPlayerSlot = p;
    PlayerWindow.PlayerFormSinglePlayer = single;
    PlayerFormActivate();
  }

  static const FormControl& Control(const std::string& name, int index = 0) {
    return PlayerWindow.Controls.At(name, index);
  }
  static std::string Caption(const std::string& name, int index = 0) { return Control(name, index).Caption; }
};

}  // namespace gv::test
