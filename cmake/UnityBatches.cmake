# Compiles a target's sources in batches: each batch is one generated file that includes several
# sources of one folder, so the headers they share (the standard library, GoogleTest, Qt, the
# league state) are parsed and their inline code compiled once per batch instead of once per file.
#
# CMake's own unity build names each source by its absolute path, which makes every clone's
# batches different files to the compiler cache. These batches name their sources relative to the
# batch file, so a fresh clone on the same machine reuses what another one compiled.
#
# A batch stays within one folder and holds at most GRIDVANE_UNITY_BATCH sources, so a one-file
# change rebuilds one small batch. Sources with their own compile definitions stay separate, and
# those listed in GRIDVANE_UNITY_APART (which cannot share a unit with their neighbours) are
# compiled in the groups that list gives them.

# On by default with clang, the compiler of the test build, whose batches are known to build cleanly.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  set(GRIDVANE_UNITY_DEFAULT ON)
else()
  set(GRIDVANE_UNITY_DEFAULT OFF)
endif()
option(GRIDVANE_UNITY "Compile sources in batches of one folder" ${GRIDVANE_UNITY_DEFAULT})
set(GRIDVANE_UNITY_BATCH 8 CACHE STRING "Largest number of sources in one batch")

# Sources (relative to the source folder) taken out of their folder's regular batches: each gives
# a helper of its own the name a neighbour in its batch also gives one. They are taken out after
# the batches are formed, so adding one here leaves every other batch as it was. An entry of
# several sources joined by "|" is a batch of its own: tools/unity_groups.py groups them (sources
# none of which names another's file-local helpers) and checks the groups (--check); a source
# added here may be put alone, and the tool run again to find it a group.
set(GRIDVANE_UNITY_APART
    src/archive/GameImport.cpp
    src/archive/GameLogs.cpp|src/archive/PlayerImport.cpp
    src/archive/windows/GameExportWindow.cpp
    src/archive/windows/GameImportWindow.cpp
    src/coaching/ComputerOffenseClock.cpp|src/coaching/DefenseNewPlayerAlert.cpp
    src/coaching/ComputerOffenseKick.cpp
    src/coaching/ComputerOffensePlayKinds.cpp
    src/coaching/ComputerOffenseSnapOptions.cpp
    src/coaching/CoverageMatchupPanel.cpp
    src/coaching/DefenseFocusSpyAndSwaps.cpp|src/coaching/DefenseMatchupGrid.cpp
    src/coaching/DefenseKeysAndDoubles.cpp
    src/coaching/HumanPlayCall.cpp
    src/coaching/KickingCalls.cpp
    src/coaching/OffensePanel.cpp
    src/coaching/OffensePlayRows.cpp
    src/coaching/PlaySelection.cpp
    src/coaching/SnapSequencer.cpp
    src/datatools/CollegeRosters.cpp|src/datatools/CsvStatTools.cpp
    src/datatools/CollegeStats.cpp|src/datatools/LegacyTools.cpp|src/datatools/PlayerCatalog.cpp
    src/display/GameScreenRefresh.cpp|src/display/SidePanelsMatchups.cpp
    src/display/LineupGrids.cpp
    src/display/PlayerMarkers.cpp
    src/display/field/ScrimmageView.cpp
    src/engine/SnapAlignment.cpp
    src/display/field/VerticalField.cpp
    src/display/video/VideoFrameStep.cpp
    src/draft/DraftChoice.cpp
    src/draft/DraftEligibility.cpp
    src/draft/DraftRunning.cpp
    src/draft/DraftWindow.cpp
    src/draft/windows/FBDRAFTORDER.cpp
    src/draft/windows/FBGeneralManagerDashboard.cpp
    src/draft/windows/FBdraft.cpp
    src/draft/windows/FbDraftEligibility.cpp
    src/engine/DownAndDistance.cpp|src/engine/PreSnapFouls.cpp|src/engine/Timeouts.cpp
    src/engine/HashMark.cpp
    src/engine/InjuryEvents.cpp
    src/engine/OutOfBounds.cpp
    src/engine/PassDetail.cpp
    src/engine/PenaltySpecialFouls.cpp
    src/engine/PlayClock.cpp
    src/engine/PlayLabels.cpp
    src/engine/PlayNotes.cpp
    src/engine/PrePlayMatchups.cpp
    src/engine/SnapPreparation.cpp
    src/engine/SnapResolution.cpp
    src/engine/formulas/FumbleRecovery.cpp
    src/engine/formulas/GameRatings.cpp
    src/engine/formulas/PassResult.cpp
    src/engine/formulas/PassResultStages.cpp
    src/engine/formulas/PassYards.cpp
    src/engine/formulas/SackAndReturn.cpp
    src/engine/formulas/Tackler.cpp
    src/engine/specialteams/FieldGoalPlay.cpp
    src/engine/specialteams/KickoffFormulas.cpp
    src/engine/specialteams/KickoffInjuries.cpp
    src/engine/specialteams/PuntFormulas.cpp
    src/engine/specialteams/PuntInjuries.cpp
    src/engine/specialteams/PuntPlay.cpp
    src/engine/CoverageMatchups.cpp
    src/gamewindow/DefensePanelEvents.cpp
    src/gamewindow/GameTimeouts.cpp|src/gamewindow/PlayCallingCommands.cpp
    src/gamewindow/GameWindowLifecycle.cpp
    src/gamewindow/OffenseAudible.cpp
    src/gamewindow/PlayCallingBox.cpp
    src/gamewindow/RefereeWindow.cpp
    src/gamewindow/ReplayChallenge.cpp
    src/gamewindow/manualentry/ManualEntryPanel.cpp
    src/gamewindow/windows/FbManualEntryEdit.cpp
    src/gamewindow/windows/GAMEFORM.cpp
    src/gamewindow/windows/GameFormSidePanels.cpp
    src/gamewindow/windows/GameTimeoutWindows.cpp
    src/history/DatabaseGrid.cpp
    src/history/DatabaseReports.cpp|src/history/EncyclopediaCareerView.cpp
    src/history/EncyclopediaPlayerRecords.cpp|src/history/EncyclopediaPrintout.cpp
    src/history/EncyclopediaPlayerSeasons.cpp
    src/history/EncyclopediaRecordBook.cpp
    src/history/EncyclopediaTeamGrid.cpp
    src/history/PlayerDataCorrections.cpp
    src/history/windows/EncyclopediaWindows.cpp
    src/internet/GameMessages.cpp
    src/internet/GameSetupTransfer.cpp
    src/league/ProgramSettings.cpp|src/league/TeamPresentation.cpp|src/league/TeamSave.cpp
    src/leaguetools/LegacyRoll.cpp
    src/leaguetools/ModelLeague.cpp
    src/leaguetools/windows/ModelFormDialog.cpp
    src/leaguetools/windows/PackageWindows.cpp
    src/leaguetools/windows/RULESMENU.cpp
    src/mainwindow/GameTeams.cpp|src/mainwindow/SnapshotTeamPanels.cpp
    src/mainwindow/GamesGrids.cpp
    src/mainwindow/LeaderPanelEvents.cpp
    src/mainwindow/MainPaint.cpp
    src/mainwindow/SnapshotLeaderPanels.cpp
    src/mainwindow/SnapshotTeamPage.cpp
    src/mainwindow/windows/FbGameTeams.cpp
    src/mainwindow/windows/FbTamselSaveFile.cpp
    src/mainwindow/windows/GAMESETUP.cpp
    src/mainwindow/windows/GameLaunchWindows.cpp
    src/mainwindow/windows/SETUPFORM.cpp
    src/narration/CrowdReaction.cpp
    src/narration/KickReturnNarration.cpp
    src/narration/NarrationDisplay.cpp|src/narration/PassPickNarration.cpp|src/narration/PhraseTable.cpp
    src/narration/PassAfterCatchNarration.cpp
    src/narration/PassCoverageNarration.cpp
    src/narration/PassDropBackNarration.cpp
    src/narration/PassPlayNarration.cpp
    src/narration/PassSackNarration.cpp
    src/narration/PlayAnalysisPanel.cpp
    src/narration/PlayNarration.cpp
    src/narration/PlayPresentation.cpp
    src/narration/PuntNarration.cpp
    src/narration/RunBodyNarration.cpp
    src/narration/Speech.cpp
    src/narration/TackleNarration.cpp
    src/narration/windows/FbCustomSound.cpp
    src/narration/windows/FbTranslationEditor.cpp
    src/players/PlayerCardBox.cpp
    src/players/PlayerCardPrint.cpp|src/players/PlayerHistory.cpp
    src/players/PlayerCoachTab.cpp
    src/players/PlayerHeader.cpp
    src/players/windows/FbPlayerCardsALL.cpp
    src/players/windows/HistoryPages.cpp
    src/players/windows/PLAYERFORM.cpp
    src/players/windows/PlayerCardPanel.cpp
    src/program/DemoLeague.cpp
    src/reports/ReportPrint.cpp|src/reports/ReportWindowActions.cpp|src/reports/TeamCompareLayout.cpp
    src/reports/BoxScoreFile.cpp
    src/reports/BoxViewPlays.cpp
    src/reports/RatingsAnalysis.cpp
    src/reports/TeamReportWritersRoster.cpp
    src/reports/TeamReportsGrids.cpp
    src/reports/TeamStatGridsDefense.cpp
    src/stats/TeamStatTables.cpp
    src/reports/WeekReports.cpp
    src/reports/leaders/LeaderBoardReport.cpp|src/reports/leaders/LeaderWindow.cpp
    src/reports/leaders/LeadersPrint.cpp
    src/reports/windows/FBMATCH.cpp
    src/reports/windows/FBScout.cpp
    src/reports/windows/FBTeamRatingsAnalysis.cpp
    src/reports/windows/FbCsv.cpp
    src/reports/windows/FbLeaders2023.cpp
    src/reports/windows/LeagueReportWindows.cpp
    src/reports/windows/STATREPORT.cpp
    src/reports/windows/TEAMCOMPAREFORM.cpp
    src/reports/windows/TEAMREPORTS.cpp
    src/roster/CoachPassword.cpp|src/roster/DefaultOffensePlan.cpp|src/roster/ParkEditor.cpp|src/roster/QuickDefenses.cpp|src/roster/RosterReports.cpp
    src/engine/lineups/DefenseFill.cpp
    src/roster/PlayAnalysisBenchCalls.cpp|src/roster/TeamTrade.cpp
    src/roster/EditRosterGrid.cpp
    src/roster/LineupWindowChanges.cpp
    src/roster/LineupWindowDisplay.cpp
    src/roster/PlayAnalysisBenchOffense.cpp
    src/roster/PlayAnalysisBenchTeams.cpp
    src/roster/PlayerOperations.cpp
    src/roster/PlayerPhotos.cpp
    src/roster/QuickSub.cpp
    src/roster/RosterGrid.cpp
    src/roster/RosterHistoryGrid.cpp
    src/roster/RosterLayout.cpp
    src/roster/RosterLineupEditing.cpp
    src/roster/RosterLineupLists.cpp
    src/roster/RosterOffenseViews.cpp
    src/roster/RosterPhotoRow.cpp
    src/roster/RosterStatPanels.cpp
    src/roster/RosterTabs.cpp
    src/roster/RosterTeamDisplay.cpp
    src/roster/TeamCreation.cpp
    src/roster/TeamInformation.cpp
    src/roster/windows/FbGameBoard2013.cpp
    src/roster/windows/FbImportTeams2021.cpp|src/roster/windows/TeamEditingWindows.cpp
    src/roster/windows/FbModifyTeamInformation.cpp
    src/roster/windows/FbModifyTeamLogos.cpp
    src/roster/windows/FbMoveTeams2021.cpp
    src/roster/windows/GamePlanEditorWindows.cpp
    src/roster/windows/IMPORTTEAMFORM.cpp
    src/roster/windows/LineupEditingWindows.cpp
    src/roster/windows/PlayerEditingWindows.cpp
    src/roster/windows/RARuvur2007.cpp
    src/roster/windows/ROSTERFORM.cpp
    src/roster/windows/RosterToolWindows.cpp
    src/roster/windows/TEAMMENU.cpp
    src/roster/windows/fBCreateNewTeams2021.cpp
    src/season/GamePanels.cpp|src/season/PlayoffFolder.cpp
    src/season/HoverBox.cpp
    src/season/PlayoffPicture.cpp|src/season/StandingsReport.cpp
    src/season/ReplayVsReal.cpp
    src/season/TieBreakers.cpp
    src/season/windows/FBPLAYOFFS.cpp
    src/season/windows/PlayoffPictureWindows.cpp
    src/season/windows/ScheduleWindows.cpp
    src/stats/BoxCompact.cpp
    src/stats/BoxHeader.cpp
    src/stats/BoxSideBySide.cpp
    src/stats/GameSummary.cpp
    src/stats/PlayStatistics.cpp|src/stats/SeasonUpdate.cpp
    tests/coaching/ComputerOffenseTest.cpp
    tests/coaching/DefenseCoachStagesTest.cpp
    tests/coaching/DefenseCoachTest.cpp|tests/coaching/OffenseClockAndKickTest.cpp
    tests/datatools/CollegeToolsTest.cpp|tests/datatools/CsvStatToolsTest.cpp|tests/datatools/RatingToolsTest.cpp
    tests/datatools/LegacyToolsTest.cpp
    tests/draft/PlayerSalaryTest.cpp
    tests/engine/FatigueMetersTest.cpp|tests/engine/FieldGoalFormulaTest.cpp|tests/engine/PuntTest.cpp
    tests/engine/FieldGoalPlayTest.cpp|tests/engine/PrePlayMatchupsTest.cpp
    tests/engine/InjuryEventsTest.cpp
    tests/engine/PreSnapFoulTest.cpp
    tests/engine/TimeoutsAndZoomTest.cpp
    tests/gamewindow/DefensePanelTest.cpp|tests/gamewindow/GameWindowLifecycleTest.cpp
    tests/history/DatabaseGridTest.cpp
    tests/history/DatabaseWindowTest.cpp|tests/history/EncyclopediaTeamGridTest.cpp
    tests/history/EncyclopediaCareerViewTest.cpp
    tests/history/EncyclopediaPlayerRecordsTest.cpp
    tests/history/EncyclopediaPlayerSeasonsTest.cpp
    tests/history/PlayerCorrectionsTest.cpp
    tests/internet/GameMessagesTest.cpp
    tests/internet/GameSetupTransferTest.cpp
    tests/league/LeagueRulesTest.cpp|tests/league/TeamPresentationTest.cpp
    tests/league/ScheduleTest.cpp
    tests/leaguetools/LegacyRollTest.cpp|tests/leaguetools/ModelLeagueTest.cpp
    tests/players/PlayerPagesTest.cpp
    tests/reports/BoxViewPlaysTest.cpp
    tests/reports/BoxViewSectionsTest.cpp
    tests/reports/RatingsAnalysisTest.cpp
    tests/roster/PlayerToolsTest.cpp|tests/roster/TeamEditingTest.cpp
    tests/roster/RatingConversionTest.cpp
    tests/roster/TeamInformationTest.cpp
    tests/season/HoverBoxTest.cpp
    tests/season/PlayLogDistanceTest.cpp|tests/season/StandingsTest.cpp
    tests/season/ReplayVsRealTest.cpp
    tests/windows/DatabaseWindowTest.cpp
    tests/windows/DraftPoolWindowTest.cpp
    tests/windows/DraftWindowsTest.cpp
    tests/windows/EncyclopediaRecordsWindowTest.cpp
    tests/windows/EncyclopediaWindowTest.cpp
    tests/windows/FbCsvWindowTest.cpp
    tests/windows/GameArchiveSearchWindowsTest.cpp
    tests/windows/GameOfficialsWindowsTest.cpp
    tests/windows/GamePlanEditorWindowTest.cpp
    tests/windows/InternetWindowsTest.cpp
    tests/windows/LeaguePackageWindowsTest.cpp
    tests/windows/MainSnapshotPanelTest.cpp
    tests/windows/NarrationEditorsWindowTest.cpp
    tests/windows/OffenseCallingWindowsTest.cpp
    tests/windows/PlayerHistoryPagesWindowTest.cpp
    tests/windows/PoorCallWarningWindowTest.cpp
    tests/windows/RosterFormWindowTest.cpp
    tests/windows/RosterStatViewsWindowTest.cpp
    tests/windows/RosterToolWindowsTest.cpp
    tests/windows/SetupFormTest.cpp
    tests/windows/CommandLineToolsHelpTest.cpp
    tests/windows/CommandLineToolsRefusalTest.cpp
    tests/windows/DecisionWindowKeysTest.cpp
    tests/windows/RecentListClearWindowTest.cpp
    tests/windows/LongWorkProgressWindowTest.cpp
    tests/windows/MainWindowTest.cpp
    tests/windows/TeamCompareWindowTest.cpp
    tests/windows/TeamRatingsAnalysisWindowTest.cpp
)

function(gridvane_unity_batches target)
  if(NOT GRIDVANE_UNITY)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(batch_dir ${CMAKE_BINARY_DIR}/unity/${target})
  set(apart "")
  foreach(entry IN LISTS GRIDVANE_UNITY_APART)
    string(REPLACE "|" ";" entry_members "${entry}")
    list(APPEND apart ${entry_members})
  endforeach()
  set(kept "")
  set(target_sources "")
  set(groups "")
  foreach(src IN LISTS sources)
    cmake_path(ABSOLUTE_PATH src BASE_DIRECTORY ${source_dir} NORMALIZE OUTPUT_VARIABLE abs)
    file(RELATIVE_PATH from_top ${CMAKE_SOURCE_DIR} ${abs})
    get_source_file_property(defs ${abs} COMPILE_DEFINITIONS)
    get_source_file_property(opts ${abs} COMPILE_OPTIONS)
    if(NOT abs MATCHES "\\.cpp$" OR defs OR opts OR from_top MATCHES "^\\.\\.")
      list(APPEND kept ${src})
      continue()
    endif()
    list(APPEND target_sources ${from_top})
    cmake_path(GET abs PARENT_PATH folder)
    file(RELATIVE_PATH folder_key ${CMAKE_SOURCE_DIR} ${folder})
    string(MAKE_C_IDENTIFIER "${folder_key}" key)
    if(NOT key IN_LIST groups)
      list(APPEND groups ${key})
      set(group_${key} "")
    endif()
    list(APPEND group_${key} ${abs})
  endforeach()

  set(batches "")
  foreach(key IN LISTS groups)
    list(SORT group_${key})
    list(LENGTH group_${key} count)
    # Even batches: nine files make two of five and four, not one of eight and one alone.
    math(EXPR nbatches "(${count} + ${GRIDVANE_UNITY_BATCH} - 1) / ${GRIDVANE_UNITY_BATCH}")
    set(index 0)
    foreach(b RANGE 1 ${nbatches})
      math(EXPR size "(${count} - ${index} + ${nbatches} - ${b}) / (${nbatches} - ${b} + 1)")
      set(batch_file ${batch_dir}/${key}_${b}.cpp)
      set(text "// Generated by the build: several sources compiled as one unit.\n")
      set(members "")
      math(EXPR last "${index} + ${size} - 1")
      foreach(i RANGE ${index} ${last})
        list(GET group_${key} ${i} member)
        file(RELATIVE_PATH from_top ${CMAKE_SOURCE_DIR} ${member})
        if(from_top IN_LIST apart)
          continue()
        endif()
        list(APPEND members ${member})
        file(RELATIVE_PATH rel ${batch_dir} ${member})
        string(APPEND text "#include \"${rel}\"\n")
      endforeach()
      math(EXPR index "${index} + ${size}")
      list(LENGTH members nmembers)
      if(nmembers EQUAL 1)
        list(APPEND kept ${members})
      elseif(nmembers GREATER 1)
        # Rewritten only when the list changes, so a new configure does not rebuild every batch.
        file(CONFIGURE OUTPUT ${batch_file} CONTENT "${text}" @ONLY)
        list(APPEND batches ${batch_file})
      endif()
    endforeach()
  endforeach()
  # The sources kept apart: a group of several is a batch of its own, named after its first.
  foreach(entry IN LISTS GRIDVANE_UNITY_APART)
    string(REPLACE "|" ";" entry_members "${entry}")
    list(GET entry_members 0 first)
    if(NOT first IN_LIST target_sources)
      continue()
    endif()
    list(LENGTH entry_members nmembers)
    if(nmembers EQUAL 1)
      list(APPEND kept ${CMAKE_SOURCE_DIR}/${first})
      continue()
    endif()
    string(MAKE_C_IDENTIFIER "${first}" key)
    set(batch_file ${batch_dir}/apart_${key}.cpp)
    set(text "// Generated by the build: several sources compiled as one unit.\n")
    foreach(member IN LISTS entry_members)
      if(NOT member IN_LIST target_sources)
        message(FATAL_ERROR "${member} is grouped with ${first} but is not a source of ${target}")
      endif()
      file(RELATIVE_PATH rel ${batch_dir} ${CMAKE_SOURCE_DIR}/${member})
      string(APPEND text "#include \"${rel}\"\n")
    endforeach()
    file(CONFIGURE OUTPUT ${batch_file} CONTENT "${text}" @ONLY)
    list(APPEND batches ${batch_file})
  endforeach()
  set_property(TARGET ${target} PROPERTY SOURCES ${kept} ${batches})
endfunction()
