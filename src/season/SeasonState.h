#pragma once
// What the season's schedule windows keep between their events: the schedule editor's lists,
// grids and generator boxes, the weekday window's answer and the scheduled-games window's
// grids, week and run counters. The windows draw from here and write the user's choices here.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Grid.h"
#include "platform/OneBased.h"
#include "season/PlayoffWindowState.h"
#include "season/ScheduleImportTables.h"

namespace gv {

inline constexpr int LastScheduleWeek = 50;
// The weekday window's answer while it is open, and after Cancel.
inline constexpr int WeekdayChoiceOpen = 0;
inline constexpr int WeekdayChoiceCancelled = 99;

struct SeasonState {
  // ---- The schedule editor ----
  GridData SKEDgrid{1, 6};
  GridData ViewGrid{40, 3};
  std::string GameCtLabel;  // " 12 Games"
  std::string WeekNumberLabel;  // the week shown, without blanks
  // Entry k (from 1) of the road, home and view lists, and of the favourite-team list.
  std::vector<int> TeamListNumbers = std::vector<int>(1, 0);
  std::vector<std::string> TeamListNames = std::vector<std::string>(1);
  std::vector<int> FavoriteTeamNumbers = std::vector<int>(1, 0);
  std::vector<std::string> FavoriteTeamNames = std::vector<std::string>(1);
  // The entries chosen in the road and home lists (from 1; 0 none).
  int RoadChoice = 0;
  int HomeChoice = 0;
  int ViewedTeam = 0;

  // ---- The computer scheduler's boxes and its working values ----
  std::string WeekText = "18";
  std::string GameText = "17";
  std::string DivisionText = "2";
  int GeneratorWeeks = 0;
  int GeneratorGames = 0;
  long GamesNeeded = 0;
  int HomeGameLimit = 0;
  int GeneratorPass = 0;

  // ---- The weekday window ----
  int WeekdayChoiceResult = WeekdayChoiceOpen;

  // ---- The scheduled-games window ----
  int AutoplayScreenSet = 0;   // 1 once its grids are set up
  int PlayThroughWeekCt = 0;   // the week the "Play Through" command runs to (0 the shown one)
  int SkipActivate = 0;        // 1: the next activation is a return from a window it opened
  // ---- The unattended run ----
  int SingleAutoGame = 0;         // 1 while a box's "Auto" started the run
  std::string TimerStarted = "N";  // "Y" once the step timer started a step since activation
  int DisplayedWeek = 0;          // the week whose game boxes were last drawn
  bool WindowHidden = false;      // the run hid the window (the window hides itself)
  bool BusyPointer = false;       // the hourglass shows over the window
  bool WindowEnabled = true;      // false while the schedule and the boards are saved
  bool ScheduleGridEnabled = true;
  // List entry k (from 1) of the team list: its team number.
  std::vector<int> TeamListOrder = std::vector<int>(1, 0);
  std::vector<std::string> SelectTeamListNames;
  int ChosenTeam = 0;
  GridData ScheduleGrid{1, 10};
  OneBased<GridData, 2> StandList;  // 1 the left list, 2 the right one
  Indexed<GridData, 0, 23> LeaderGrids;
  int StandTabIndex = 0;       // 0 "Divisions 1-8", 1 "Divisions 9-16", 2 "Divisions 11-18"
  int ScrollMax = 0;
  int ScrollValue = 0;
  int GamesShown = 0;          // games of the shown week
  // Menu check marks: the speed chosen here ("" until one is chosen), the ticker rule, the
  // opening-screen check.
  std::string SpeedChecked;
  bool TickerChecked = false;
  bool OpeningChecked = false;
  std::string WeekLabel, PlayWeekCaption, PlayThroughCaption;

  // ---- The league record reports ----
  // Entries listed per record category: 1 or 5 from the menu, 3 for the league website. The
  // book's folder is RecordBooks.RecordBookFolder.
  int RecordHoldersShown = 1;

  // ---- The playoff brackets window ----
  PlayoffWindowState PlayoffWindow;

  // ---- The scheduled-games window's hover box ----
  long HoverGame = 0;  // schedule index of the game shown
  int HoverSide = 0;   // 1 visiting, 2 home: the side whose logo is loaded
  int HoverTeam = 0;   // team number whose logo is loaded

  // ---- The schedule import ----
  ScheduleImportTables Import;
};

extern SeasonState Season;

}  // namespace gv
