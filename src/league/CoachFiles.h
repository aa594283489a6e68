#pragma once
// The two records of a team's coaching staff: the coach record ("FbCoaches", 2,500 bytes a
// record) and the computer coach's game plan ("FbGameplan", 10,000 bytes a record). Record n
// is team number n (1..192); record 193 of each is the scratch entry of coach and team
// imports. Only the first bytes of a record are used (1,818 and 6,373): they are kept as
// read, and the bytes after them are written as zero.
//
// Game-plan tables: a situation cell s = (to-go bucket - 1) x 4 + (down - 1), 0..27; choice c
// of a situation at (c - 1) x 28 + s; a special-situation cell t + 8 x score bucket, 0..87.
// Per-player arrays of 101 entries are indexed by roster slot (entry 0 unused); arrays of 100
// entries are indexed 1..100 (slot p at byte p - 1).
#include <array>
#include <cstdint>
#include <string>

#include "platform/OneBased.h"

namespace gv {

struct CoachRecord {
  static constexpr int RecordLength = 2500;
  static constexpr int UsedLength = 1818;
  std::array<uint8_t, UsedLength> Used{};  // the used bytes as read

  // 973: the computer-coach password, 12 characters, blank when none. It stays in the file
  // for exports and other leagues; it is never shown or logged (see HasCoachPassword).
  std::array<uint8_t, 12> CoachPassword{};
  uint8_t PasswordProtected = 0;        // 985: 1 = roster and game plan ask for the password
  uint8_t AliasCodesMarker = 0;         // 1373: 199 once the alias codes are initialised
  OneBased<std::string, 6> AliasCodes;  // 1374: six 3-character alternative abbreviations
  std::string AlternateNickname;        // 1392, 25: nickname used by the narration
  uint8_t NicknameMarker = 0;           // 1417: 99 once the default nickname is assigned
};

template <class IO>
void Fields(IO& io, CoachRecord& r) {
  io.Bytes(0, r.Used);
  io.Bytes(973, r.CoachPassword);
  io.U8(985, r.PasswordProtected);
  io.U8(1373, r.AliasCodesMarker);
  io.Texts(1374, 3, r.AliasCodes);
  io.Text(1392, 25, r.AlternateNickname);
  io.U8(1417, r.NicknameMarker);
}

// Whether the coach record carries a password (any character other than blank).
bool HasCoachPassword(const CoachRecord& r);

using SituationTable = Indexed<uint8_t, 0, 27>;
using SpecialSituationTable = Indexed<uint8_t, 0, 87>;
using FiveChoiceTable = Indexed<uint8_t, 0, 139>;
using SixChoiceTable = Indexed<uint8_t, 0, 167>;

struct TeamGamePlan {
  static constexpr int RecordLength = 10000;
  static constexpr int UsedLength = 6373;
  std::array<uint8_t, UsedLength> Used{};  // the used bytes as read

  int16_t DefaultLineupsMarker = 0;     // 0: 85 once default depth charts and lineups exist
  uint8_t BaseOffenseFormation = 0;     // 3: 1..12
  uint8_t BaseDefenseFormation = 0;     // 4: 1..15
  Indexed<uint8_t, 0, 48> LoadTeamBytes;    // 5: read by the team load
  Indexed<uint8_t, 0, 48> FourthDownTable;  // 54: cell = to-go row + 7 x field column, 0..4
  uint8_t FourthDownMarker = 0;         // 103: 199
  uint8_t OnsideKick = 0;               // 104: 0..4
  uint8_t SidelinePunt = 0;             // 105
  uint8_t EndZoneKickReturn = 0;        // 106
  uint8_t BlockPunts = 0;               // 107
  uint8_t AttemptLongFieldGoals = 0;    // 108
  uint8_t DeepPuntReturners = 0;        // 109: 1 or 2
  FiveChoiceTable OffenseFormationSlots;   // 110: 5 formation choices per situation
  SituationTable RunPercent;               // 250
  SixChoiceTable RunTypeWeights;           // 278: draw, inside, outside, trick (5, 6 kept)
  SixChoiceTable PassTypeWeights;          // 446: screen, short, medium, long, bomb, trick
  Indexed<uint8_t, 0, 10> OffenseFieldPositionAdjust;  // 614
  SpecialSituationTable OffenseSpecialAdjust;          // 625
  SpecialSituationTable OffenseSpecialFormation;       // 713
  uint8_t DefaultRbSet = 0;             // 801
  SituationTable ShotgunOption;         // 802
  SituationTable PlayActionOption;      // 830
  SituationTable RunCounterOption;      // 858
  SituationTable RunWeakOption;         // 886
  SituationTable ReservedOffenseOption; // 914
  SituationTable ExtraPassBlockersOption;  // 942
  SituationTable OtherTwoBackSetOption;    // 970: 0..4
  SituationTable PistolOption;          // 998
  SituationTable HardCountOption;       // 1026
  SituationTable QbOptionPlays;         // 1054
  uint8_t OtherTwoBackSetMarker = 0;    // 1082: 99
  FiveChoiceTable DefenseCallWeights;   // 1083: basic, run, pass, prevent, goal line
  FiveChoiceTable DefenseFormationSlots;   // 1223: 5 formation choices per situation
  Indexed<uint8_t, 0, 10> DefenseFieldPositionAdjust;  // 1363
  SpecialSituationTable DefenseSpecialAdjust;          // 1374
  SpecialSituationTable DefenseSpecialFormation;       // 1462
  SituationTable Blitz1Option;          // 1550
  SituationTable Blitz2Option;          // 1578
  SituationTable Blitz3Option;          // 1606
  SituationTable Blitz4PlusOption;      // 1634
  SituationTable DbBlitzOption;         // 1662
  SituationTable KeyRunnersOption;      // 1690
  SituationTable DoubleReceiverOption;  // 1718
  SituationTable DoubleTwoReceiversOption;  // 1746
  SituationTable VaryCoverDepthOption;  // 1774
  SituationTable ManCoverageOption;     // 1802
  SituationTable LineSlantOption;       // 1830
  SituationTable AggressiveOption;      // 1858
  SituationTable ConservativeOption;    // 1886
  SituationTable CornerbackSwapOption;  // 1914
  uint8_t Goalline = 0;                 // 1948
  uint8_t FontDefaultMarker = 0;        // 1949: 99
  std::string TeamFontName;             // 1950, 20
  uint8_t TeamNumber = 0;               // 1970: team the plan was written or exported from
  OneBased<std::string, 3> VerticalFieldImageFiles;  // 1973: 3 x 30
  uint8_t QbSlotIsBack = 0;             // 2064: 1 = seventh backfield set in two-back sets
  OneBased<uint8_t, 16> FreeSafetySlots;  // 2067: by defensive formation 1..16
  uint8_t FreeSafetyMarker = 0;         // 2083: 123
  uint8_t FormationRenumberMarker = 0;  // 2084: 123
  uint8_t DurabilityMarker = 0;         // 2087: 99 (77 for a college team)
  uint8_t OlderFullHouseFlag = 0;       // 2088
  SituationTable QbSpyOption;           // 2089
  SituationTable RunVsThreeBacksOption; // 2117
  uint8_t QuickDefenseMarker = 0;       // 2145: 15
  OneBased<std::string, 20> QuickDefenseNames;    // 2146: 20 x 25
  OneBased<uint8_t, 20> QuickDefenseFormation;    // 2646
  OneBased<uint8_t, 20> QuickDefenseKeyRunner;    // 2666
  OneBased<uint8_t, 20> QuickDefenseDoubleOne;    // 2686
  OneBased<uint8_t, 20> QuickDefenseDoubleTwo;    // 2706
  Indexed<uint8_t, 0, 179> QuickDefenseBlitzers;  // 2726: blitzer k of defense q at (k-1) x 20 + (q-1)
  OneBased<uint8_t, 20> QuickDefenseCoverage;     // 2906
  OneBased<uint8_t, 20> QuickDefenseRunSupport;   // 2926
  OneBased<uint8_t, 20> QuickDefenseLine;         // 2946
  uint8_t ReceivingCorpsMarker = 0;     // 2966: 99
  int16_t NextGameOffenseRun = 0;       // 2967: 0..10, 5 no change
  int16_t NextGameDefenseRun = 0;       // 2969
  uint8_t NextGameMarker = 0;           // 2971: 22
  OneBased<uint8_t, 75> OlderGamesMissed;          // 2972: older playoff carry-over, players 1..75
  uint8_t DefenseSpecialMarker = 0;     // 3047: 33
  uint8_t DefaultsMarker = 0;           // 3048: 177 once the computer plan is programmed
  Indexed<int16_t, 0, 75> OlderRushAttempts;       // 3049
  Indexed<uint8_t, 0, 75> OlderReceptions;         // 3201
  Indexed<int16_t, 0, 75> OlderPassAttempts;       // 3277
  Indexed<uint8_t, 0, 75> OlderKickReturns;        // 3429
  Indexed<uint8_t, 0, 75> OlderPuntReturns;        // 3505
  Indexed<uint8_t, 0, 75> OlderPunts;              // 3581
  Indexed<uint8_t, 0, 75> OlderFieldGoalsAttempted;  // 3657
  uint8_t HistoricalSidesMarker = 0;    // 3733: 123
  OneBased<uint8_t, 13> FormationOverrides;  // 3735: by offensive formation 1..13
  uint8_t CornerSwapMarker = 0;         // 3748: 99
  SituationTable SwapDefensiveEndsOption;     // 3749
  SituationTable SwapOutsideLinebackersOption;  // 3777
  uint8_t CbMatch = 0;                  // 3805
  uint8_t SpecialFormationMarker = 0;   // 3806: 99
  uint8_t RunPercentMarker = 0;         // 3807: 66
  uint8_t UniformNamesMarker = 0;       // 3808: 33
  OneBased<std::string, 2> UniformImageFiles;  // 3809: road, home; 30 each
  uint8_t CoachPhotoMarker = 0;         // 3869: 33
  std::string CoachPhotoFile;           // 3870, 30
  uint8_t FlexFormationsMarker = 0;     // 3900: 123
  Indexed<uint8_t, 0, 20> OffenseFormationChoices;  // 3901
  Indexed<uint8_t, 0, 20> DefenseFormationChoices;  // 3922
  uint8_t RotateFlexOffenses = 0;       // 3943
  uint8_t RotateFlexDefenses = 0;       // 3944
  uint8_t EraCode = 0;                  // 3946: 222, or 179 up to 1959
  uint8_t CoverMinimumsMarker = 0;      // 3947: 99
  uint8_t CoverTightEndWithCbRatingMinimum = 0;   // 3948
  uint8_t CoverTightEndWithCbAverageMinimum = 0;  // 3949
  uint8_t GoalLineWeightsMarker = 0;    // 3950: 99
  uint8_t RankCoverMarker = 0;          // 3951: 99
  uint8_t RankCover = 0;                // 3952
  uint8_t OverrideFlagMarker = 0;       // 3953: 177
  uint8_t ApplyOverrideToHumanCoach = 0;  // 3954
  uint8_t SpecialFormationsClippedMarker = 0;  // 3955: 99
  uint8_t ReprogrammedMarker = 0;       // 3956: 99
  uint8_t ShotgunHumanMarker = 0;       // 3957: 99
  SituationTable ShotgunHumanCoach;     // 3958
  uint8_t DefenseChoicesMarker = 0;     // 3986: 99
  uint8_t FormationOverrideVersion = 0; // 3987: 22, or 123 before 1960
  uint8_t LockShotgunMarker = 0;        // 3988: 99
  uint8_t LockShotgun = 0;              // 3989
  int16_t StadiumImagesYear = 0;        // 3990
  uint8_t LoadStepMarker3992 = 0;       // 3992: 99
  uint8_t CarryOverMarker = 0;          // 3993: 99 once carry-over moved to 100 players
  OneBased<uint8_t, 100> RegularSeasonGamesMissed;   // 3994
  Indexed<int16_t, 0, 100> RegularSeasonRushAttempts;  // 4094
  Indexed<uint8_t, 0, 100> RegularSeasonReceptions;    // 4296
  Indexed<int16_t, 0, 100> RegularSeasonPassAttempts;  // 4397
  Indexed<uint8_t, 0, 100> RegularSeasonKickReturns;   // 4599
  Indexed<uint8_t, 0, 100> RegularSeasonPuntReturns;   // 4700
  Indexed<uint8_t, 0, 100> RegularSeasonPunts;         // 4801
  Indexed<uint8_t, 0, 100> RegularSeasonFieldGoalAttempts;  // 4902
  int16_t CoachFileEdition = 0;         // 5003: 2021 in an exported coach
  uint8_t ComputerGmMarker = 0;         // 5005: 199
  uint8_t ComputerGeneralManager = 0;   // 5006
  uint8_t TrickRunMarker = 0;           // 5007: 199
  uint8_t StartingQuarterbacksMarker = 0;  // 5008: 99
  OneBased<uint8_t, 20> StartingQuarterbacks;  // 5009: by game 1..20
  uint8_t HistoricStadiumMarker = 0;    // 5029: 199
  uint8_t FullHouseMarker = 0;          // 5030: 99
  uint8_t FullHouseBackfield = 0;       // 5031: 0..3
  uint8_t DepthEntriesMarker = 0;       // 5032: 99
  uint8_t ShotgunUpgradeMarker = 0;     // 5033: 99
  uint8_t EarlyDownPuntMarker = 0;      // 5034: 99
  uint8_t PuntOnEarlyDowns = 0;         // 5035: 0..2
  uint8_t MiddleGuardMarker = 0;        // 5036: 99
  uint8_t MiddleGuard = 0;              // 5037
  uint8_t StartingQbChartMarker = 0;    // 5038: 99
  uint8_t UseStartingQuarterback = 0;   // 5039
  uint8_t GameDayListMarker = 0;        // 5040: 123
  uint8_t UseGameDayList = 0;           // 5041
  uint8_t ScreenUpgradeMarker = 0;      // 5042: 99
  uint8_t LoadStepMarker5043 = 0;       // 5043: 133
  uint8_t SpecialFormationCodeMarker = 0;  // 5044: 99
  uint8_t PlayerIconFontMarker = 0;     // 5045: 99
  uint8_t UseTeamFontForPlayerIcons = 0;  // 5046
  uint8_t DefenseWeightsMarker = 0;     // 5047: 8
  uint8_t TeamColorsMarker = 0;         // 5048: 123
  int32_t AltBackColor = 0;             // 5049: colour A, black by default
  int32_t AltTextColor = 0;             // 5053: colour B, white by default
  OneBased<int32_t, 3> TeamColorsCopy;  // 5057
  std::string CoachFlagMarker;          // 5069, 1: "M" once the coach-kind reset is done
  uint8_t DashboardComputerCoach = 0;   // 5070: 1 computer, 0 human
  uint8_t FormationOverridesMarker = 0; // 5071: 188
  uint8_t RebuildLineupsPending = 0;    // 5072: 123 = regenerate depth charts at the next load
};

template <class IO>
void Fields(IO& io, TeamGamePlan& r) {
  io.Bytes(0, r.Used);
  io.I16(0, r.DefaultLineupsMarker);
  io.U8(3, r.BaseOffenseFormation);
  io.U8(4, r.BaseDefenseFormation);
  io.U8s(5, r.LoadTeamBytes);
  io.U8s(54, r.FourthDownTable);
  io.U8(103, r.FourthDownMarker);
  io.U8(104, r.OnsideKick);
  io.U8(105, r.SidelinePunt);
  io.U8(106, r.EndZoneKickReturn);
  io.U8(107, r.BlockPunts);
  io.U8(108, r.AttemptLongFieldGoals);
  io.U8(109, r.DeepPuntReturners);
  io.U8s(110, r.OffenseFormationSlots);
  io.U8s(250, r.RunPercent);
  io.U8s(278, r.RunTypeWeights);
  io.U8s(446, r.PassTypeWeights);
  io.U8s(614, r.OffenseFieldPositionAdjust);
  io.U8s(625, r.OffenseSpecialAdjust);
  io.U8s(713, r.OffenseSpecialFormation);
  io.U8(801, r.DefaultRbSet);
  io.U8s(802, r.ShotgunOption);
  io.U8s(830, r.PlayActionOption);
  io.U8s(858, r.RunCounterOption);
  io.U8s(886, r.RunWeakOption);
  io.U8s(914, r.ReservedOffenseOption);
  io.U8s(942, r.ExtraPassBlockersOption);
  io.U8s(970, r.OtherTwoBackSetOption);
  io.U8s(998, r.PistolOption);
  io.U8s(1026, r.HardCountOption);
  io.U8s(1054, r.QbOptionPlays);
  io.U8(1082, r.OtherTwoBackSetMarker);
  io.U8s(1083, r.DefenseCallWeights);
  io.U8s(1223, r.DefenseFormationSlots);
  io.U8s(1363, r.DefenseFieldPositionAdjust);
  io.U8s(1374, r.DefenseSpecialAdjust);
  io.U8s(1462, r.DefenseSpecialFormation);
  io.U8s(1550, r.Blitz1Option);
  io.U8s(1578, r.Blitz2Option);
  io.U8s(1606, r.Blitz3Option);
  io.U8s(1634, r.Blitz4PlusOption);
  io.U8s(1662, r.DbBlitzOption);
  io.U8s(1690, r.KeyRunnersOption);
  io.U8s(1718, r.DoubleReceiverOption);
  io.U8s(1746, r.DoubleTwoReceiversOption);
  io.U8s(1774, r.VaryCoverDepthOption);
  io.U8s(1802, r.ManCoverageOption);
  io.U8s(1830, r.LineSlantOption);
  io.U8s(1858, r.AggressiveOption);
  io.U8s(1886, r.ConservativeOption);
  io.U8s(1914, r.CornerbackSwapOption);
  io.U8(1948, r.Goalline);
  io.U8(1949, r.FontDefaultMarker);
  io.Text(1950, 20, r.TeamFontName);
  io.U8(1970, r.TeamNumber);
  io.Texts(1973, 30, r.VerticalFieldImageFiles);
  io.U8(2064, r.QbSlotIsBack);
  io.U8s(2067, r.FreeSafetySlots);
  io.U8(2083, r.FreeSafetyMarker);
  io.U8(2084, r.FormationRenumberMarker);
  io.U8(2087, r.DurabilityMarker);
  io.U8(2088, r.OlderFullHouseFlag);
  io.U8s(2089, r.QbSpyOption);
  io.U8s(2117, r.RunVsThreeBacksOption);
  io.U8(2145, r.QuickDefenseMarker);
  io.Texts(2146, 25, r.QuickDefenseNames);
  io.U8s(2646, r.QuickDefenseFormation);
  io.U8s(2666, r.QuickDefenseKeyRunner);
  io.U8s(2686, r.QuickDefenseDoubleOne);
  io.U8s(2706, r.QuickDefenseDoubleTwo);
  io.U8s(2726, r.QuickDefenseBlitzers);
  io.U8s(2906, r.QuickDefenseCoverage);
  io.U8s(2926, r.QuickDefenseRunSupport);
  io.U8s(2946, r.QuickDefenseLine);
  io.U8(2966, r.ReceivingCorpsMarker);
  io.I16(2967, r.NextGameOffenseRun);
  io.I16(2969, r.NextGameDefenseRun);
  io.U8(2971, r.NextGameMarker);
  io.U8s(2972, r.OlderGamesMissed);
  io.U8(3047, r.DefenseSpecialMarker);
  io.U8(3048, r.DefaultsMarker);
  io.I16s(3049, r.OlderRushAttempts);
  io.U8s(3201, r.OlderReceptions);
  io.I16s(3277, r.OlderPassAttempts);
  io.U8s(3429, r.OlderKickReturns);
  io.U8s(3505, r.OlderPuntReturns);
  io.U8s(3581, r.OlderPunts);
  io.U8s(3657, r.OlderFieldGoalsAttempted);
  io.U8(3733, r.HistoricalSidesMarker);
  io.U8s(3735, r.FormationOverrides);
  io.U8(3748, r.CornerSwapMarker);
  io.U8s(3749, r.SwapDefensiveEndsOption);
  io.U8s(3777, r.SwapOutsideLinebackersOption);
  io.U8(3805, r.CbMatch);
  io.U8(3806, r.SpecialFormationMarker);
  io.U8(3807, r.RunPercentMarker);
  io.U8(3808, r.UniformNamesMarker);
  io.Texts(3809, 30, r.UniformImageFiles);
  io.U8(3869, r.CoachPhotoMarker);
  io.Text(3870, 30, r.CoachPhotoFile);
  io.U8(3900, r.FlexFormationsMarker);
  io.U8s(3901, r.OffenseFormationChoices);
  io.U8s(3922, r.DefenseFormationChoices);
  io.U8(3943, r.RotateFlexOffenses);
  io.U8(3944, r.RotateFlexDefenses);
  io.U8(3946, r.EraCode);
  io.U8(3947, r.CoverMinimumsMarker);
  io.U8(3948, r.CoverTightEndWithCbRatingMinimum);
  io.U8(3949, r.CoverTightEndWithCbAverageMinimum);
  io.U8(3950, r.GoalLineWeightsMarker);
  io.U8(3951, r.RankCoverMarker);
  io.U8(3952, r.RankCover);
  io.U8(3953, r.OverrideFlagMarker);
  io.U8(3954, r.ApplyOverrideToHumanCoach);
  io.U8(3955, r.SpecialFormationsClippedMarker);
  io.U8(3956, r.ReprogrammedMarker);
  io.U8(3957, r.ShotgunHumanMarker);
  io.U8s(3958, r.ShotgunHumanCoach);
  io.U8(3986, r.DefenseChoicesMarker);
  io.U8(3987, r.FormationOverrideVersion);
  io.U8(3988, r.LockShotgunMarker);
  io.U8(3989, r.LockShotgun);
  io.I16(3990, r.StadiumImagesYear);
  io.U8(3992, r.LoadStepMarker3992);
  io.U8(3993, r.CarryOverMarker);
  io.U8s(3994, r.RegularSeasonGamesMissed);
  io.I16s(4094, r.RegularSeasonRushAttempts);
  io.U8s(4296, r.RegularSeasonReceptions);
  io.I16s(4397, r.RegularSeasonPassAttempts);
  io.U8s(4599, r.RegularSeasonKickReturns);
  io.U8s(4700, r.RegularSeasonPuntReturns);
  io.U8s(4801, r.RegularSeasonPunts);
  io.U8s(4902, r.RegularSeasonFieldGoalAttempts);
  io.I16(5003, r.CoachFileEdition);
  io.U8(5005, r.ComputerGmMarker);
  io.U8(5006, r.ComputerGeneralManager);
  io.U8(5007, r.TrickRunMarker);
  io.U8(5008, r.StartingQuarterbacksMarker);
  io.U8s(5009, r.StartingQuarterbacks);
  io.U8(5029, r.HistoricStadiumMarker);
  io.U8(5030, r.FullHouseMarker);
  io.U8(5031, r.FullHouseBackfield);
  io.U8(5032, r.DepthEntriesMarker);
  io.U8(5033, r.ShotgunUpgradeMarker);
  io.U8(5034, r.EarlyDownPuntMarker);
  io.U8(5035, r.PuntOnEarlyDowns);
  io.U8(5036, r.MiddleGuardMarker);
  io.U8(5037, r.MiddleGuard);
  io.U8(5038, r.StartingQbChartMarker);
  io.U8(5039, r.UseStartingQuarterback);
  io.U8(5040, r.GameDayListMarker);
  io.U8(5041, r.UseGameDayList);
  io.U8(5042, r.ScreenUpgradeMarker);
  io.U8(5043, r.LoadStepMarker5043);
  io.U8(5044, r.SpecialFormationCodeMarker);
  io.U8(5045, r.PlayerIconFontMarker);
  io.U8(5046, r.UseTeamFontForPlayerIcons);
  io.U8(5047, r.DefenseWeightsMarker);
  io.U8(5048, r.TeamColorsMarker);
  io.I32(5049, r.AltBackColor);
  io.I32(5053, r.AltTextColor);
  io.I32s(5057, r.TeamColorsCopy);
  io.Text(5069, 1, r.CoachFlagMarker);
  io.U8(5070, r.DashboardComputerCoach);
  io.U8(5071, r.FormationOverridesMarker);
  io.U8(5072, r.RebuildLineupsPending);
}

// The last team number of the files: 192 teams and the import scratch entry.
inline constexpr int CoachFileLastRecord = 193;

// The files of the active league folder.
std::string CoachFilePath();
std::string GamePlanFilePath();

// Read and write record `team` (1..193) of "FbCoaches" / "FbGameplan". A record past the end
// of the file reads as zeros. False, with nothing read or written, for a team outside
// 1..193 or a file that cannot be opened or written.
bool ReadCoachRecord(int team, CoachRecord& r);
bool WriteCoachRecord(int team, const CoachRecord& r);
bool ReadGamePlan(int team, TeamGamePlan& r);
[[nodiscard]] bool WriteGamePlan(int team, const TeamGamePlan& r);
// Whether the file already holds exactly what WriteGamePlan would write for the team.
bool GamePlanStoredAs(int team, const TeamGamePlan& r);

// A team load reads the plan, may write it back, and later asks whether the file holds the
// plan as it then stands. ReadGamePlan keeping the record's stored bytes (and every
// WriteGamePlan after it keeping them up to date) lets KeptGamePlanStoredAs answer that
// without reading the file again; it answers from the file when nothing is kept for the team
// in the current league folder, and gives the kept bytes up either way.
bool ReadGamePlanKeepingStored(int team, TeamGamePlan& r);
bool KeptGamePlanStoredAs(int team, const TeamGamePlan& r);

}  // namespace gv
