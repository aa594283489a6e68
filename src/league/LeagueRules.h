#pragma once
// The league's rules and league-wide options: record 1 of "FbRules" in the league folder,
// held in memory as LeagueRules for the whole run and replaced at each league open.
//
// Only the first 1,510 bytes carry fields; the rest of the 32,000-byte record, and every byte
// no field names, is kept as read and written back unchanged. Marker bytes (MarkerNNN, NNN
// the disk offset) hold a fixed value once the one-time default they guard has been applied;
// their values are part of the file format.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/OneBased.h"

namespace gv {

struct LeagueRulesRecord {
  static constexpr int RecordLength = 32000;
  std::vector<uint8_t> Raw;  // the whole record as read (empty for a record built in memory)

  uint8_t KickPuntReturners = 0;       // 8: season usage also for kick and punt returners
  uint8_t KickReturnChance = 0;        // 10: kick-return chance option of the kicking routines (10 default)
  uint8_t OptionByte11 = 0;            // 11: option byte, 1 by default
  uint8_t Marker12 = 0;                // 99
  uint8_t Audibles = 0;                // 13
  uint8_t HomeField = 0;               // 14: 0 the stadium's own value, 1..5 a fixed advantage
  uint8_t QuarterMinutes = 0;          // 15
  uint8_t Marker16 = 0;                // 1: quarter length
  uint8_t ReplayChallenges = 0;        // 17
  uint8_t Marker18 = 0;                // 7: replay-challenge count
  uint8_t HighSchool = 0;              // 19
  uint8_t PlayOvertime = 0;            // 20
  uint8_t Marker21 = 0;                // 1: overtime default
  uint8_t Byte22 = 0;                  // 22: always 1
  int16_t RulesYear = 0;               // 23: season year whose rules apply
  uint8_t SeasonLength = 0;            // 25: regular-season games per team
  uint8_t TwoPointConversion = 0;      // 26
  uint8_t HomeFieldAdvantage = 0;      // 27
  uint8_t PlayClock = 0;               // 28
  uint8_t SeasonUsage = 0;             // 29
  uint8_t GameFatigue = 0;             // 30
  uint8_t KickoffLine = 0;             // 31: 30, 35 or 40
  std::string GoalpostLocation;        // 33, 20: "ENDLINE" or "GOALLINE"
  std::string FieldGoalMissLine;       // 53, 20: "20", "LINE" or "LINE+7"
  std::string LeagueType;              // 73, 1: "P" pro, "D" draft, "C" college
  std::string TenMinuteTicker;         // 74, 1: "Y" or "N"
  uint8_t SalaryCap = 0;               // 75
  int32_t SalaryCapAmount = 0;         // 76
  std::string LeagueName;              // 80, 50
  uint8_t GameEra = 0;                 // 130: 0 to 11
  uint8_t Marker131 = 0;               // 123: usage bytes
  uint8_t PenaltyLevel = 0;            // 132
  uint8_t Marker133 = 0;               // 177: penalty level and era rules
  uint8_t PrePlayAnalysis = 0;         // 134
  uint8_t Marker135 = 0;               // 99
  uint8_t Marker136 = 0;               // 77: play-clock lists
  uint8_t OffensePlayClock = 0;        // 137: offense play-clock list (seconds - 5)
  uint8_t DefensePlayClock = 0;        // 138: defense play-clock list
  uint8_t PostGameRollSwitch = 0;      // 139: 1 switches the post-game injury roll on
  uint8_t Marker140 = 0;               // 99
  uint8_t Marker143 = 0;               // 5
  uint8_t Marker144 = 0;               // 222
  uint8_t AllTimeRecords = 0;          // 145
  uint8_t Marker146 = 0;               // 99
  uint8_t LimitInjuryGames = 0;        // 147
  uint8_t AllowQbSpikes = 0;           // 148
  uint8_t Marker149 = 0;               // 11
  uint8_t AllowQbKneels = 0;           // 150
  uint8_t Marker151 = 0;               // 88
  uint8_t PassingSeasonUsage = 0;      // 153 .. 162: the ten usage lists
  uint8_t RushingSeasonUsage = 0;
  uint8_t ReceivingSeasonUsage = 0;
  uint8_t FieldGoalSeasonUsage = 0;
  uint8_t PuntingSeasonUsage = 0;
  uint8_t KickReturnSeasonUsage = 0;
  uint8_t PuntReturnSeasonUsage = 0;
  uint8_t PassingGameUsage = 0;
  uint8_t RushingGameUsage = 0;
  uint8_t ReceivingGameUsage = 0;
  uint8_t ProOvertime = 0;             // 163: 1..3
  uint8_t ProPlayoffOvertime = 0;      // 164: 1..3
  uint8_t TouchbackSpot = 0;           // 165: option byte, 0 by default
  uint8_t Marker166 = 0;               // 99
  uint8_t OptionByte167 = 0;           // 167: 10 by default
  uint8_t OptionByte169 = 0;           // 169: 10 by default
  uint8_t Marker172 = 0;               // 99
  Indexed<uint8_t, 0, 199> FavoriteTeams;  // 173: by team number, 0 by default
  uint8_t HighlightAllTeams = 0;       // 373: 0 or 1
  uint8_t Marker374 = 0;               // 99
  uint8_t PlayoffModule = 0;           // 375: 1 = this league folder is a playoff module
  uint8_t PlayoffFolderExists = 0;     // 376
  uint8_t AlternateReality = 0;        // 377
  uint8_t Marker378 = 0;               // 99
  std::string RegularSeasonFolder;     // 380, 100: kept as read
  uint8_t Marker480 = 0;               // 99
  uint8_t MinimumQbGame = 0;           // 481
  uint8_t MinimumRbGame = 0;           // 482
  uint8_t MinimumWrGame = 0;           // 483
  uint8_t Marker484 = 0;               // 33
  uint8_t ScoringPlaysBoothReplay = 0; // 485
  uint8_t Marker486 = 0;               // 99
  uint8_t TurnoverPlaysBoothReplay = 0;  // 487
  uint8_t Marker488 = 0;               // 99
  uint8_t Marker489 = 0;               // 99
  uint8_t DefensiveMismatchWarning = 0;  // 490
  uint8_t Marker491 = 0;               // 11
  uint8_t DeferOption = 0;             // 492
  uint8_t PrivateLeaguePhotoFolder = 0;  // 493
  uint8_t Marker494 = 0;               // 99
  // 496: the twelve general penalty options (option k at 496 + k).
  Indexed<uint8_t, 0, 11> PenaltyOptions;
  // 508: the four special-situation checks (508 punt team, 509 TD, 510 XP, 511 FG).
  Indexed<uint8_t, 0, 3> PenaltySpecialSituations;
  uint8_t Marker514 = 0;               // 33
  uint8_t ExtraPointKickLine = 0;      // 515
  uint8_t StandingsScrollChoice = 0;   // 516
  uint8_t Marker517 = 0;               // 111
  uint8_t Marker518 = 0;               // 171: formation availability
  Indexed<uint8_t, 0, 13> OffenseFormationsAllowed;  // 519: formation f at 519 + f (1..13)
  Indexed<uint8_t, 0, 16> DefenseFormationsAllowed;  // 533: formation f at 533 + f (1..16)
  uint8_t OptionByte550 = 0;           // 550: 1 by default
  uint8_t OptionByte551 = 0;           // 551: 1 by default
  uint8_t AllowShotgun = 0;            // 552
  uint8_t AllowPistol = 0;             // 553
  uint8_t OptionByte554 = 0;           // 554: 1 by default
  uint8_t OptionByte555 = 0;           // 555: 1 by default
  uint8_t KickoffTouchback = 0;        // 556: 0 to 2
  uint8_t Marker557 = 0;               // 33
  uint8_t Marker558 = 0;               // 33
  uint8_t InjuryRate = 0;              // 559
  uint8_t PostgameInjuries = 0;        // 560
  uint8_t PreGameInjuries = 0;         // 561
  uint8_t MultiGameInjuries = 0;       // 562
  uint8_t PartialGameInjuries = 0;     // 563
  uint8_t AbusedPlayerInjury = 0;      // 565
  uint8_t PreSetInjury = 0;            // 566
  uint8_t MaximumPartialInjured = 0;   // 567
  uint8_t MaximumCurrentInjured = 0;   // 568
  uint8_t GameFatigueMeter = 0;        // 569
  uint8_t Marker570 = 0;               // 55
  Indexed<uint8_t, 0, 199> PauseTeams;  // 571: by team number, 255 by default
  uint8_t KeyPlayPauseTime = 0;        // 771
  uint8_t BlowoutSkipPause = 0;        // 772
  uint8_t PauseRushingPlays = 0;       // 773
  uint8_t PausePassingPlays = 0;       // 774
  uint8_t PauseOffensiveTDs = 0;       // 775
  uint8_t PauseKickReturn = 0;         // 776
  uint8_t PausePuntReturn = 0;         // 777
  uint8_t PauseFieldGoal = 0;          // 778
  uint8_t PauseInjury = 0;             // 779
  uint8_t PauseTurnovers = 0;          // 780
  uint8_t PauseEndOfQuarter = 0;       // 781
  uint8_t PauseDefensiveTouchdown = 0; // 782
  uint8_t PauseAllScoringPlays = 0;    // 783
  uint8_t PauseEndOfGame = 0;          // 784
  uint8_t Pause4thQuarterScore = 0;    // 785
  uint8_t Pause4thQuarterTime = 0;     // 786
  uint8_t PauseEnteredRedZone = 0;     // 787
  uint8_t Marker788 = 0;               // 99
  uint8_t SpecialTeamsCoverage = 0;    // 789
  uint8_t CompareDivisionsMarker = 0;  // 99 once the team comparison's division choice is set
  Indexed<uint8_t, 0, 18> CompareDivisionSelection;  // 791: item 0..18 chosen (not 0); 255 by default
  uint8_t Marker810 = 0;               // 99
  uint8_t OvertimeLength = 0;          // 811: minutes
  uint8_t Marker812 = 0;               // 199
  int16_t DraftAgeMinimum = 0;         // 813
  int16_t DraftAgeMaximum = 0;         // 815
  int16_t DraftYearMinimum = 0;        // 817
  int16_t DraftYearMaximum = 0;        // 819
  uint8_t Marker821 = 0;               // 199
  uint8_t SalaryValue = 0;             // 822
  uint8_t Marker823 = 0;               // 99
  uint8_t InternetAllowChalkboard = 0; // 824
  uint8_t InternetAllowSound = 0;      // 825
  uint8_t InternetAllowNarratorFull = 0;  // 826
  uint8_t Marker827 = 0;               // 99
  uint8_t KickersPuntersUsage = 0;     // 828
  uint8_t Marker829 = 0;               // 99
  uint8_t InternetAllowNarratorSynopsis = 0;  // 830
  uint8_t Marker831 = 0;               // 99
  uint8_t AudibleTimer = 0;            // 832
  uint8_t Marker833 = 0;               // 99
  uint8_t Kickoff4thAnd15Option = 0;   // 834
  uint8_t Marker840 = 0;               // 111
  std::string LeagueLogoFile;          // 841, 50
  uint8_t Marker891 = 0;               // 99
  uint8_t HideRealStats = 0;           // 892
  uint8_t Marker893 = 0;               // 99
  uint8_t OutOfPositionPenalty = 0;    // 894
  uint8_t Marker895 = 0;               // 99
  uint8_t CarryOverUsageToPlayoffs = 0;  // 896: option check, 1 by default
  uint8_t Marker897 = 0;               // 199: roster limit
  uint8_t RosterLimit = 0;             // 898
  uint8_t EnforceRosterLimit = 0;      // 899
  uint8_t Marker900 = 0;               // 233
  uint8_t ExcludeQbFromMultiGameInjuries = 0;  // 901
  uint8_t AllowMultiGameInjuryExemptions = 0;  // 902
  uint8_t AllowDeletingInjuriesDuringGame = 0; // 903
  uint8_t AllowActiveStatusChange = 0; // 904
  uint8_t Marker905 = 0;               // 199: goalpost rule
  uint8_t Marker906 = 0;               // 99
  uint8_t Hashmarks = 0;               // 907
  uint8_t Marker910 = 0;               // 99
  uint8_t ZipDateInName = 0;           // 911
  int16_t RosterWarningEdition = 0;    // 912
  uint8_t Marker914 = 0;               // 99
  uint8_t PlayerHeightToWidth = 0;     // 915
  uint8_t Marker917 = 0;               // 129
  uint8_t AutoCreateSalary = 0;        // 918
  uint8_t Marker919 = 0;               // 99
  uint8_t EncyclopediaChoice = 0;      // 920
  uint8_t Marker921 = 0;               // 99
  uint8_t DisplayCareerStats = 0;      // 922: statistics check, 1 by default
  uint8_t Marker923 = 0;               // 177
  uint8_t UseKickoffSetupZones = 0;    // 924
  uint8_t Marker925 = 0;               // 77
  uint8_t Suspensions = 0;             // 926
  uint8_t Ejections = 0;               // 927
  uint8_t Marker928 = 0;               // 123
  uint8_t LastGameOfInjury = 0;        // 929
  uint8_t Marker930 = 0;               // 123: usage-level defaults
  Indexed<uint8_t, 0, 3> SeasonUsageLevels;  // 931: mild, moderate, major season levels (percent - 1)
  Indexed<uint8_t, 0, 3> GameUsageLevels;   // 935: mild, moderate, major game levels (percent - 1), non-decreasing
  uint8_t Marker939 = 0;               // 99
  uint8_t KickoffOptionTo5or10 = 0;    // 940
  uint8_t Marker941 = 0;               // 99
  uint8_t Timeouts = 0;                // 942
  uint8_t OvertimeTimeouts = 0;        // 943
  uint8_t Marker944 = 0;               // 123
  uint8_t TwoMinuteWarning = 0;        // 945
  uint8_t Marker946 = 0;               // 191
  uint8_t AllowDirectSnaps = 0;        // 947
  uint8_t AllowPushPlay = 0;           // 948
  uint8_t AllowUnbalancedLine = 0;     // 949
  uint8_t AllowSingleWing = 0;         // 950
  uint8_t Marker951 = 0;               // 123
  uint8_t AllowHurryUp = 0;            // 952
  uint8_t Marker953 = 0;               // 123: tripping default for modern leagues
  uint8_t Marker954 = 0;               // 199
  uint8_t AllowManualEntry = 0;        // 955
  uint8_t ManualEntryDefaultStartGames = 0;  // 956
  OneBased<std::string, 2> ManualEntryPlayTimes;  // 957: two texts of 2
  uint8_t OptionByte961 = 0;           // 961
  Indexed<uint8_t, 0, 10> ManualEntryRequiredSelections;  // 962: 11 on/off bytes
  uint8_t Marker973 = 0;               // 151
  uint8_t RosterLimitFull = 0;         // 974
  uint8_t RequireRosterBelowComplete = 0;  // 975
  uint8_t Marker976 = 0;               // 93
  uint8_t DefensiveAudibles = 0;       // 977
  uint8_t Marker978 = 0;               // 123
  uint8_t OptionByte980 = 0;           // 980
  uint8_t Marker981 = 0;               // 55: usage exemptions
  double UsageExemptions = 0;          // 982: "Rush Avg Below", yards per carry
  uint8_t ExemptLongRun = 0;           // 990
  uint8_t ExemptShortRate = 0;         // 991
  uint8_t ExemptBlockRun = 0;          // 992
  int16_t ExemptReceivingRating = 0;   // 993
  int16_t ExemptReceivingAverage = 0;  // 995
  int16_t ExemptPasserRating = 0;      // 997
  uint8_t ExemptLongReceiving = 0;     // 999
  uint8_t ExemptBlockReceiving = 0;    // 1000
  uint8_t Marker1001 = 0;              // 191
  int16_t LegacySeason = 0;            // 1002: 16-bit counter
  uint8_t LegacyRolled = 0;            // 1004
  uint8_t LegacyRostersConfirmed = 0;  // 1005
  uint8_t Marker1006 = 0;              // 123
  uint8_t DeleteLastPlay = 0;          // 1007
  uint8_t Marker1008 = 0;              // 11
  uint8_t LandingZoneTouchback = 0;    // 1009
};

template <class IO>
void Fields(IO& io, LeagueRulesRecord& r) {
  io.Keep(r.Raw);
  io.U8(8, r.KickPuntReturners);
  io.U8(10, r.KickReturnChance);
  io.U8(11, r.OptionByte11);
  io.U8(12, r.Marker12);
  io.U8(13, r.Audibles);
  io.U8(14, r.HomeField);
  io.U8(15, r.QuarterMinutes);
  io.U8(16, r.Marker16);
  io.U8(17, r.ReplayChallenges);
  io.U8(18, r.Marker18);
  io.U8(19, r.HighSchool);
  io.U8(20, r.PlayOvertime);
  io.U8(21, r.Marker21);
  io.U8(22, r.Byte22);
  io.I16(23, r.RulesYear);
  io.U8(25, r.SeasonLength);
  io.U8(26, r.TwoPointConversion);
  io.U8(27, r.HomeFieldAdvantage);
  io.U8(28, r.PlayClock);
  io.U8(29, r.SeasonUsage);
  io.U8(30, r.GameFatigue);
  io.U8(31, r.KickoffLine);
  io.Text(33, 20, r.GoalpostLocation);
  io.Text(53, 20, r.FieldGoalMissLine);
  io.Text(73, 1, r.LeagueType);
  io.Text(74, 1, r.TenMinuteTicker);
  io.U8(75, r.SalaryCap);
  io.I32(76, r.SalaryCapAmount);
  io.Text(80, 50, r.LeagueName);
  io.U8(130, r.GameEra);
  io.U8(131, r.Marker131);
  io.U8(132, r.PenaltyLevel);
  io.U8(133, r.Marker133);
  io.U8(134, r.PrePlayAnalysis);
  io.U8(135, r.Marker135);
  io.U8(136, r.Marker136);
  io.U8(137, r.OffensePlayClock);
  io.U8(138, r.DefensePlayClock);
  io.U8(139, r.PostGameRollSwitch);
  io.U8(140, r.Marker140);
  io.U8(143, r.Marker143);
  io.U8(144, r.Marker144);
  io.U8(145, r.AllTimeRecords);
  io.U8(146, r.Marker146);
  io.U8(147, r.LimitInjuryGames);
  io.U8(148, r.AllowQbSpikes);
  io.U8(149, r.Marker149);
  io.U8(150, r.AllowQbKneels);
  io.U8(151, r.Marker151);
  io.U8(153, r.PassingSeasonUsage);
  io.U8(154, r.RushingSeasonUsage);
  io.U8(155, r.ReceivingSeasonUsage);
  io.U8(156, r.FieldGoalSeasonUsage);
  io.U8(157, r.PuntingSeasonUsage);
  io.U8(158, r.KickReturnSeasonUsage);
  io.U8(159, r.PuntReturnSeasonUsage);
  io.U8(160, r.PassingGameUsage);
  io.U8(161, r.RushingGameUsage);
  io.U8(162, r.ReceivingGameUsage);
  io.U8(163, r.ProOvertime);
  io.U8(164, r.ProPlayoffOvertime);
  io.U8(165, r.TouchbackSpot);
  io.U8(166, r.Marker166);
  io.U8(167, r.OptionByte167);
  io.U8(169, r.OptionByte169);
  io.U8(172, r.Marker172);
  io.U8s(173, r.FavoriteTeams);
  io.U8(373, r.HighlightAllTeams);
  io.U8(374, r.Marker374);
  io.U8(375, r.PlayoffModule);
  io.U8(376, r.PlayoffFolderExists);
  io.U8(377, r.AlternateReality);
  io.U8(378, r.Marker378);
  io.Text(380, 100, r.RegularSeasonFolder);
  io.U8(480, r.Marker480);
  io.U8(481, r.MinimumQbGame);
  io.U8(482, r.MinimumRbGame);
  io.U8(483, r.MinimumWrGame);
  io.U8(484, r.Marker484);
  io.U8(485, r.ScoringPlaysBoothReplay);
  io.U8(486, r.Marker486);
  io.U8(487, r.TurnoverPlaysBoothReplay);
  io.U8(488, r.Marker488);
  io.U8(489, r.Marker489);
  io.U8(490, r.DefensiveMismatchWarning);
  io.U8(491, r.Marker491);
  io.U8(492, r.DeferOption);
  io.U8(493, r.PrivateLeaguePhotoFolder);
  io.U8(494, r.Marker494);
  io.U8s(496, r.PenaltyOptions);
  io.U8s(508, r.PenaltySpecialSituations);
  io.U8(514, r.Marker514);
  io.U8(515, r.ExtraPointKickLine);
  io.U8(516, r.StandingsScrollChoice);
  io.U8(517, r.Marker517);
  io.U8(518, r.Marker518);
  io.U8s(519, r.OffenseFormationsAllowed);
  io.U8s(533, r.DefenseFormationsAllowed);
  io.U8(550, r.OptionByte550);
  io.U8(551, r.OptionByte551);
  io.U8(552, r.AllowShotgun);
  io.U8(553, r.AllowPistol);
  io.U8(554, r.OptionByte554);
  io.U8(555, r.OptionByte555);
  io.U8(556, r.KickoffTouchback);
  io.U8(557, r.Marker557);
  io.U8(558, r.Marker558);
  io.U8(559, r.InjuryRate);
  io.U8(560, r.PostgameInjuries);
  io.U8(561, r.PreGameInjuries);
  io.U8(562, r.MultiGameInjuries);
  io.U8(563, r.PartialGameInjuries);
  io.U8(565, r.AbusedPlayerInjury);
  io.U8(566, r.PreSetInjury);
  io.U8(567, r.MaximumPartialInjured);
  io.U8(568, r.MaximumCurrentInjured);
  io.U8(569, r.GameFatigueMeter);
  io.U8(570, r.Marker570);
  io.U8s(571, r.PauseTeams);
  io.U8(771, r.KeyPlayPauseTime);
  io.U8(772, r.BlowoutSkipPause);
  io.U8(773, r.PauseRushingPlays);
  io.U8(774, r.PausePassingPlays);
  io.U8(775, r.PauseOffensiveTDs);
  io.U8(776, r.PauseKickReturn);
  io.U8(777, r.PausePuntReturn);
  io.U8(778, r.PauseFieldGoal);
  io.U8(779, r.PauseInjury);
  io.U8(780, r.PauseTurnovers);
  io.U8(781, r.PauseEndOfQuarter);
  io.U8(782, r.PauseDefensiveTouchdown);
  io.U8(783, r.PauseAllScoringPlays);
  io.U8(784, r.PauseEndOfGame);
  io.U8(785, r.Pause4thQuarterScore);
  io.U8(786, r.Pause4thQuarterTime);
  io.U8(787, r.PauseEnteredRedZone);
  io.U8(788, r.Marker788);
  io.U8(789, r.SpecialTeamsCoverage);
  io.U8(790, r.CompareDivisionsMarker);
  io.U8s(791, r.CompareDivisionSelection);
  io.U8(810, r.Marker810);
  io.U8(811, r.OvertimeLength);
  io.U8(812, r.Marker812);
  io.I16(813, r.DraftAgeMinimum);
  io.I16(815, r.DraftAgeMaximum);
  io.I16(817, r.DraftYearMinimum);
  io.I16(819, r.DraftYearMaximum);
  io.U8(821, r.Marker821);
  io.U8(822, r.SalaryValue);
  io.U8(823, r.Marker823);
  io.U8(824, r.InternetAllowChalkboard);
  io.U8(825, r.InternetAllowSound);
  io.U8(826, r.InternetAllowNarratorFull);
  io.U8(827, r.Marker827);
  io.U8(828, r.KickersPuntersUsage);
  io.U8(829, r.Marker829);
  io.U8(830, r.InternetAllowNarratorSynopsis);
  io.U8(831, r.Marker831);
  io.U8(832, r.AudibleTimer);
  io.U8(833, r.Marker833);
  io.U8(834, r.Kickoff4thAnd15Option);
  io.U8(840, r.Marker840);
  io.Text(841, 50, r.LeagueLogoFile);
  io.U8(891, r.Marker891);
  io.U8(892, r.HideRealStats);
  io.U8(893, r.Marker893);
  io.U8(894, r.OutOfPositionPenalty);
  io.U8(895, r.Marker895);
  io.U8(896, r.CarryOverUsageToPlayoffs);
  io.U8(897, r.Marker897);
  io.U8(898, r.RosterLimit);
  io.U8(899, r.EnforceRosterLimit);
  io.U8(900, r.Marker900);
  io.U8(901, r.ExcludeQbFromMultiGameInjuries);
  io.U8(902, r.AllowMultiGameInjuryExemptions);
  io.U8(903, r.AllowDeletingInjuriesDuringGame);
  io.U8(904, r.AllowActiveStatusChange);
  io.U8(905, r.Marker905);
  io.U8(906, r.Marker906);
  io.U8(907, r.Hashmarks);
  io.U8(910, r.Marker910);
  io.U8(911, r.ZipDateInName);
  io.I16(912, r.RosterWarningEdition);
  io.U8(914, r.Marker914);
  io.U8(915, r.PlayerHeightToWidth);
  io.U8(917, r.Marker917);
  io.U8(918, r.AutoCreateSalary);
  io.U8(919, r.Marker919);
  io.U8(920, r.EncyclopediaChoice);
  io.U8(921, r.Marker921);
  io.U8(922, r.DisplayCareerStats);
  io.U8(923, r.Marker923);
  io.U8(924, r.UseKickoffSetupZones);
  io.U8(925, r.Marker925);
  io.U8(926, r.Suspensions);
  io.U8(927, r.Ejections);
  io.U8(928, r.Marker928);
  io.U8(929, r.LastGameOfInjury);
  io.U8(930, r.Marker930);
  io.U8s(931, r.SeasonUsageLevels);
  io.U8s(935, r.GameUsageLevels);
  io.U8(939, r.Marker939);
  io.U8(940, r.KickoffOptionTo5or10);
  io.U8(941, r.Marker941);
  io.U8(942, r.Timeouts);
  io.U8(943, r.OvertimeTimeouts);
  io.U8(944, r.Marker944);
  io.U8(945, r.TwoMinuteWarning);
  io.U8(946, r.Marker946);
  io.U8(947, r.AllowDirectSnaps);
  io.U8(948, r.AllowPushPlay);
  io.U8(949, r.AllowUnbalancedLine);
  io.U8(950, r.AllowSingleWing);
  io.U8(951, r.Marker951);
  io.U8(952, r.AllowHurryUp);
  io.U8(953, r.Marker953);
  io.U8(954, r.Marker954);
  io.U8(955, r.AllowManualEntry);
  io.U8(956, r.ManualEntryDefaultStartGames);
  io.Texts(957, 2, r.ManualEntryPlayTimes);
  io.U8(961, r.OptionByte961);
  io.U8s(962, r.ManualEntryRequiredSelections);
  io.U8(973, r.Marker973);
  io.U8(974, r.RosterLimitFull);
  io.U8(975, r.RequireRosterBelowComplete);
  io.U8(976, r.Marker976);
  io.U8(977, r.DefensiveAudibles);
  io.U8(978, r.Marker978);
  io.U8(980, r.OptionByte980);
  io.U8(981, r.Marker981);
  io.F64(982, r.UsageExemptions);
  io.U8(990, r.ExemptLongRun);
  io.U8(991, r.ExemptShortRate);
  io.U8(992, r.ExemptBlockRun);
  io.I16(993, r.ExemptReceivingRating);
  io.I16(995, r.ExemptReceivingAverage);
  io.I16(997, r.ExemptPasserRating);
  io.U8(999, r.ExemptLongReceiving);
  io.U8(1000, r.ExemptBlockReceiving);
  io.U8(1001, r.Marker1001);
  io.I16(1002, r.LegacySeason);
  io.U8(1004, r.LegacyRolled);
  io.U8(1005, r.LegacyRostersConfirmed);
  io.U8(1006, r.Marker1006);
  io.U8(1007, r.DeleteLastPlay);
  io.U8(1008, r.Marker1008);
  io.U8(1009, r.LandingZoneTouchback);
}

extern LeagueRulesRecord LeagueRules;

// Values the rules load derives for the rest of the program besides the record.
struct RulesDerivedState {
  std::string LeagueFolderName;   // the last name of LeagueFolder
  double PhotoHeightToWidth = 0;  // player photo shape, from PlayerHeightToWidth
  int ActiveRosterLimit = 0;      // RosterLimit, or 100 when that is 0
  int DefaultSeasonYear = 0;      // 2016 once the rules have been loaded
};

extern RulesDerivedState RulesDerived;

// Reads record 1 of "FbRules" in the league folder, applies the one-time defaults and the
// repairs, derives the shared values and writes the record back. Does nothing during a game
// or as an internet client. False when the rules file could not be opened (the league folder
// does not exist; the rules in memory then stay as they were) or written back.
bool LoadLeagueRules();
// Writes LeagueRules as record 1 of "FbRules". False when the file could not be written.
[[nodiscard]] bool SaveLeagueRules();
// Whether "FbRules" holds LeagueRules already, byte for byte: a save would change nothing.
bool LeagueRulesAsStored();
// SaveLeagueRules for a change the user makes by itself (a confirmation, a rule switched on or
// off). When it could not be written, the rules in memory go back to what the file holds, and
// the user is told once which file could not be written, why, and that the rules are as they
// were. True when saved.
bool SaveLeagueRulesChange();
// Sets the twelve general penalty options and the four special-situation checks from
// RulesYear and LeagueType; nothing else changes.
void SetEraRulesFromYear();

// The passer rating of the rules year's league average (league 1 of the era tables), to one
// decimal and at least 0: the base of the passer-rating usage exemption.
double EraPasserRating(int year);

// The one-time defaults and repairs, in their order, on LeagueRules (part of LoadLeagueRules).
void ApplyLeagueRulesDefaults();

// The photo shape for a PlayerHeightToWidth choice; other choices leave `current`.
double PhotoHeightToWidthFor(int choice, double current);
// The last name of a league folder path: the characters before its final backslash, back to
// the first "/", "\" or ":".
std::string LeagueFolderNameOf(const std::string& leagueFolder);
// The rules file of the active league folder.
std::string LeagueRulesPath();

}  // namespace gv
