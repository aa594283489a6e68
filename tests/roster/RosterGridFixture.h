#pragma once
// The roster grid's views headless: a team in slot 1 on a 14400-twip window, fresh and rested,
// with the helpers that show a tab and read its rows back by roster slot.
#include <algorithm>
#include <string>
#include <vector>

#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "program/ProgramState.h"
#include "mainwindow/MainLayout.h"
#include "platform/Services.h"
#include "roster/RosterTabs.h"
#include "roster/RosterWindow.h"
#include "RosterFixture.h"

namespace gv::test {

class RosterGridFixture : public RosterFixture {
 protected:
  void SetUp() override {
    ResetProgramState();
    RosterFixture::SetUp();
    UseHeadlessServices();
    InitializeProgramSettings();
    League.RealSeasonGames[Slot] = 16;
    League.SlotTeam[Slot].TeamType = "P";
    RosterWindow.WindowWidth = 14400;
    WindowLook.ScreenAspectRatio = 1.77;
    Control("Grid").Width = 13300;
    for (int p = 1; p <= RosterSize; ++p) League.FatigueMeter[Slot][p] = 100;
  }
  void TearDown() override { ResetProgramState(); }

  static FormControl& Control(const char* name) { return RosterWindow.Controls.At(name); }
  static int TabOf(const char* caption) {
    const auto& captions = RosterTabCaptions();
    return static_cast<int>(std::find(captions.begin(), captions.end(), caption) - captions.begin());
  }
  // A player on the team with the short name the grid lists.
  static void AddListed(int p, const std::string& offense, const std::string& defense = "",
                        const std::string& special = "") {
    AddPlayer(p, offense, defense, special);
    League.PlayerShortNames[Slot][p] = "Player" + std::to_string(p) + ",F";
  }
  static void Show(const char* tab) {
    Control("ROSTERTAB").ListIndex = TabOf(tab);
    DisplayRosterTabs();
  }
  static const GridData& G() { return RosterWindow.Grid; }
  // The grid row of roster slot p, -1 when he has none.
  static int RowOf(int p) {
    for (int r = 1; r < G().Rows(); ++r)
      if (G().Text(r, 0) == std::to_string(p)) return r;
    return -1;
  }
  static std::string Cell(int p, int col) {
    const int r = RowOf(p);
    return r < 0 ? "<no row>" : G().Text(r, col);
  }
  // The roster slots of the grid's rows, top to bottom.
  static std::vector<int> Rows() {
    std::vector<int> rows;
    for (int r = 1; r < G().Rows(); ++r) rows.push_back(std::stoi(G().Text(r, 0)));
    return rows;
  }
};

}  // namespace gv::test
