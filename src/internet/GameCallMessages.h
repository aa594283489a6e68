/*
 * Defines the message bodies as plain structs, each with a Fields overload that ties its members
 * to fixed byte offsets. The overload is picked by the struct's type and works with any IO class
 * that offers Text, U8, I16 and Bytes, so one list can serve both directions: the record is passed
 * by non-const reference and may be read or filled. Nothing depends on how a struct lies in
 * memory, only on the offsets in its list. RecordLength is where the last listed field ends, while
 * the length constants give the longer size of the whole message.
 */
#pragma once
// The bodies of the messages around each snap of an internet game, one field list each:
// the client's calls (OFFENSE, DEFENSE, the kicking-game call, PENALTY), the host's play box
// (PLAYBOX) and the referee's flag (REFEREE). Offsets are from the start of the message,
// the 20-character kind included.
#include <array>
#include <cstdint>
#include <string>

#include "platform/RecordCodec.h"

namespace gv {

// These lengths exceed the RecordLength of their structs, so the field lists leave a tail
// uncovered: 451 against 130 for OFFENSE, 1649 against 537 for DEFENSE, 99 against 98 for the
// kicking call, 35 against 23 for PENALTY, 1577 against 1575 for PLAYBOX and 264 against 180 for
// REFEREE.
inline constexpr int32_t OffenseCallLength = 451;
inline constexpr int32_t DefenseCallLength = 1649;
// The 537 listed bytes of DefenseCallMessage fit below this limit with 12 to spare. A field added
// to that message must end by byte 549, or the host will not see it.
inline constexpr int32_t DefenseCallReadLength = 549;  // the host reads no further
inline constexpr int32_t KickCallLength = 99;
inline constexpr int32_t PenaltyDecisionLength = 35;
inline constexpr int32_t PlayboxLength = 1577;
inline constexpr int32_t RefereeLength = 264;

struct OffenseCallMessage {
  // Must equal the offset plus the width of the last field in the list: TakeDelayPenalty is one
  // byte at 129, which gives 130. A field added at the end has to raise it.
  static constexpr int RecordLength = 130;
  std::string Kind = "OFFENSE";
  int16_t SpecialTeamsChoice = 0;
  std::string OffensePlayCall, PassRoute;
  uint8_t PlayCategory = 0, BallCarrier = 0, PasserSlot = 0, DirectSnapSlot = 0, OffenseFormation = 0;
  std::string RunDirection, MotionCalled, PlayAction, ShotgunFormation;
  uint8_t PistolFormation = 0;
  std::string QbRollout, RunCounter, StrongSide, HeadOutOfBounds;
  uint8_t StayIn = 0;
  std::string NoDumpOff;
  uint8_t HardCountOn = 0;
  std::string TryChoice, MustPass;
  // Six arrays of three bytes follow each other from offset 78 to 95. Bytes is given no width, so
  // the array's size decides how much is carried; enlarging one here without moving the later
  // offsets would make it overlap its neighbour.
  std::array<uint8_t, 3> RbWideFlags{}, RbWideSlots{}, RbWidePlayers{}, TeWideFlags{}, TeWideSlots{}, TeWidePlayers{};
  // Zero96 and Reserved104 hold their places in the layout and start at zero. They are carried
  // like the other fields, so a value put into them would travel too.
  uint8_t Zero96 = 0, OffenseTempo = 0, BackfieldSet = 0;
  std::array<uint8_t, 5> ExtraPassBlockerOn{};
  std::array<uint8_t, 4> Reserved104{};
  uint8_t AudibleCalled = 0, AudibleApplied = 0, OptionPlay = 0, RunPassOptionCall = 0, TripleOptionCall = 0;
  std::array<uint8_t, 5> ComboPassRoutes{};
  uint8_t ComboPassOn = 0, PlaySafe = 0, AudibleOptionOn = 0;
  std::string NoHuddleOn;
  uint8_t TimeoutRunoffSeconds = 0, RoutePlusOption = 0;
  std::array<uint8_t, 3> FormationChoices{};  // game-plan choices 1..3
  uint8_t RotateFlexOffenses = 0, TrackerExempt = 0, TakeDelayPenalty = 0;
};

// Offsets are absolute, so the order of the calls does not place the fields and removing a call
// leaves a hole instead of shifting what follows. A change to an offset or width changes the
// message format and has to be made by both players' programs together.
template <class IO>
void Fields(IO& io, OffenseCallMessage& r) {
  io.Text(0, 20, r.Kind);
  io.I16(20, r.SpecialTeamsChoice);
  io.Text(22, 15, r.OffensePlayCall);
  io.U8(37, r.PlayCategory);
  io.Text(38, 10, r.PassRoute);
  io.U8(48, r.BallCarrier);
  io.U8(49, r.PasserSlot);
  io.U8(50, r.DirectSnapSlot);
  io.U8(51, r.OffenseFormation);
  io.Text(52, 1, r.RunDirection);
  io.Text(53, 1, r.MotionCalled);
  io.Text(54, 1, r.PlayAction);
  io.Text(55, 1, r.ShotgunFormation);
  io.U8(56, r.PistolFormation);
  io.Text(57, 1, r.QbRollout);
  io.Text(58, 1, r.RunCounter);
  io.Text(59, 1, r.StrongSide);
  io.Text(60, 1, r.HeadOutOfBounds);
  io.U8(61, r.StayIn);
  io.Text(62, 1, r.NoDumpOff);
  io.U8(63, r.HardCountOn);
  // Bytes 64 to 67 before this field, and 75 and 76 after it, belong to no member. The seven
  // characters here end at byte 74.
  io.Text(68, 7, r.TryChoice);
  io.Text(77, 1, r.MustPass);
  io.Bytes(78, r.RbWideFlags);
  io.Bytes(81, r.RbWideSlots);
  io.Bytes(84, r.RbWidePlayers);
  io.Bytes(87, r.TeWideFlags);
  io.Bytes(90, r.TeWideSlots);
  io.Bytes(93, r.TeWidePlayers);
  io.U8(96, r.Zero96);
  io.U8(97, r.OffenseTempo);
  io.U8(98, r.BackfieldSet);
  io.Bytes(99, r.ExtraPassBlockerOn);
  io.Bytes(104, r.Reserved104);
  io.U8(108, r.AudibleCalled);
  io.U8(109, r.AudibleApplied);
  io.U8(110, r.OptionPlay);
  io.U8(111, r.RunPassOptionCall);
  io.U8(112, r.TripleOptionCall);
  io.Bytes(113, r.ComboPassRoutes);
  io.U8(118, r.ComboPassOn);
  io.U8(119, r.PlaySafe);
  io.U8(120, r.AudibleOptionOn);
  io.Text(121, 1, r.NoHuddleOn);
  io.U8(122, r.TimeoutRunoffSeconds);
  io.U8(123, r.RoutePlusOption);
  // The array counts from 0 and the choices from 1, so choice 1 is at byte 124 and choice 3 at
  // byte 126.
  io.Bytes(124, r.FormationChoices);
  io.U8(127, r.RotateFlexOffenses);
  io.U8(128, r.TrackerExempt);
  io.U8(129, r.TakeDelayPenalty);
}

struct DefenseCallMessage {
  static constexpr int RecordLength = 537;
  std::string Kind = "DEFENSE";
  std::string DefensiveCall, CoverageType, CoverageDepth;
  uint8_t KeyedRunner = 0;
  std::array<uint8_t, 5> DoubledReceivers{};
  uint8_t BlitzerCount = 0;
  std::string DefensiveRunFocus;
  uint8_t DefenseFormation = 0;
  std::string HoldShortOfGoal, TryChoice;
  // This table and PlayerCoverageSetting take one byte per entry, while the 100 entries of
  // ReceiverCoverPreference take two. Together the three fill 400 of the 537 bytes.
  std::array<uint8_t, 100> BlitzFlags{};
  std::array<uint8_t, 2> CoverageSwap{};
  std::string DefensiveStyle, RunSupport;
  uint8_t Zero206 = 0, QbSpy = 0, Zero208 = 0;
  std::array<int16_t, 100> ReceiverCoverPreference{};
  uint8_t RotateCoverageOnBlitz = 0, RunSupportOn = 0, ShownCoverageDepth = 0, BlitzDisguiseOption = 0;
  int16_t CoverDeepRemainder = 0;
  std::array<uint8_t, 16> FreeSafetySlots{};
  uint8_t AutoBlitz = 0;
  std::array<uint8_t, 2> FormationChoices{};  // game-plan choices 1..2
  uint8_t RotateFlexDefenses = 0, RankCover = 0, Zero436 = 0;
  std::array<uint8_t, 100> PlayerCoverageSetting{};
};

template <class IO>
void Fields(IO& io, DefenseCallMessage& r) {
  io.Text(0, 20, r.Kind);
  // There are 15 characters for the call here, but only 10 for the DefensiveCall of the PLAYBOX
  // message, so a longer call fits this message and not that one.
  io.Text(20, 15, r.DefensiveCall);
  io.Text(35, 10, r.CoverageType);
  io.Text(45, 10, r.CoverageDepth);
  io.U8(55, r.KeyedRunner);
  io.Bytes(56, r.DoubledReceivers);
  io.U8(61, r.BlitzerCount);
  io.Text(62, 7, r.DefensiveRunFocus);
  io.U8(69, r.DefenseFormation);
  io.Text(70, 3, r.HoldShortOfGoal);
  io.Text(73, 7, r.TryChoice);
  io.Bytes(80, r.BlitzFlags);
  // BlitzFlags ends at byte 179, so bytes 180 and 181 are a gap that no member covers. It is the
  // only one in this list.
  io.Bytes(182, r.CoverageSwap);
  io.Text(184, 12, r.DefensiveStyle);
  io.Text(196, 10, r.RunSupport);
  io.U8(206, r.Zero206);
  io.U8(207, r.QbSpy);
  io.U8(208, r.Zero208);
  // Entries are 16 bits wide and two bytes apart: entry 0 is at 209, entry 1 at 211 and entry 99
  // at 407, ending just before the field at 409. The odd start is harmless to the layout because
  // each entry is addressed by its own offset.
  for (std::size_t i = 0; i < r.ReceiverCoverPreference.size(); ++i) io.I16(209 + 2 * i, r.ReceiverCoverPreference[i]);
  io.U8(409, r.RotateCoverageOnBlitz);
  io.U8(410, r.RunSupportOn);
  io.U8(411, r.ShownCoverageDepth);
  io.U8(412, r.BlitzDisguiseOption);
  io.I16(413, r.CoverDeepRemainder);
  io.Bytes(415, r.FreeSafetySlots);
  io.U8(431, r.AutoBlitz);
  io.Bytes(432, r.FormationChoices);
  io.U8(434, r.RotateFlexDefenses);
  io.U8(435, r.RankCover);
  io.U8(436, r.Zero436);
  io.Bytes(437, r.PlayerCoverageSetting);
}

struct KickCallMessage {
  static constexpr int RecordLength = 98;
  // Unlike the other messages here, this one has no default kind, so the code that builds it has
  // to set one.
  std::string Kind;
  std::string OffensePlayCall, PuntReturnCall, WatchFakePunt, WatchOnsideKick;
  // Returner 1 of side 1, returner 1 of side 2, returner 2 of side 1, ...
  std::array<uint8_t, 6> KickReturners{};
  std::array<uint8_t, 2> PuntReturner1{}, Zero65{}, FieldGoalKicker{}, Punter{}, KickoffKicker{}, Zero73{};
  std::string State, KickReturnDecision;
  uint8_t SafeReturnCall = 0, KickoffToGoalLine = 0;
};

template <class IO>
void Fields(IO& io, KickCallMessage& r) {
  io.Text(0, 20, r.Kind);
  // The call has 20 characters here against 15 in the OFFENSE message, though both members have
  // the same name.
  io.Text(20, 20, r.OffensePlayCall);
  io.Text(40, 15, r.PuntReturnCall);
  io.Text(55, 1, r.WatchFakePunt);
  io.Text(56, 1, r.WatchOnsideKick);
  // Returner n of side s is at index (s - 1) + 2 (n - 1). Returner 2 of side 1 is therefore index
  // 2, byte 59 of the message, and returner 3 of side 2 is index 5, byte 62.
  io.Bytes(57, r.KickReturners);
  io.Bytes(63, r.PuntReturner1);
  io.Bytes(65, r.Zero65);
  io.Bytes(67, r.FieldGoalKicker);
  io.Bytes(69, r.Punter);
  io.Bytes(71, r.KickoffKicker);
  io.Bytes(73, r.Zero73);
  io.Text(75, 20, r.State);
  io.Text(95, 1, r.KickReturnDecision);
  io.U8(96, r.SafeReturnCall);
  io.U8(97, r.KickoffToGoalLine);
}

// After the 20 characters of the kind only three bytes are listed: a one-character code at 20 and
// two numeric choices at 21 and 22.
struct PenaltyDecisionMessage {
  static constexpr int RecordLength = 23;
  std::string Kind = "PENALTY";
  std::string PlayDecisionCode;
  uint8_t KickoffAssessChoice = 0, PuntPenaltyOption = 0;
};

template <class IO>
void Fields(IO& io, PenaltyDecisionMessage& r) {
  io.Text(0, 20, r.Kind);
  io.Text(20, 1, r.PlayDecisionCode);
  io.U8(21, r.KickoffAssessChoice);
  io.U8(22, r.PuntPenaltyOption);
}

struct RefereeMessage {
  static constexpr int RecordLength = 180;
  std::string Kind = "REFEREE";
  std::string PreSnapFoul;
  // One character each, kept as sent (a blank stays a blank).
  uint8_t PenaltyLossOfDown = ' ', PenaltyAutoFirstDown = ' ', PenaltyAddedToPlay = ' ';
  uint8_t PenaltyAutoAccepted = ' ', PenaltyAutoDeclined = ' ', PenaltyEnforced = ' ';
  uint8_t PenaltyDecisionSide = 0;
  std::string PenaltyFoulText;
  // Both are signed 16-bit values, so a negative yardage can be carried, which the single-byte
  // fields around them could not do.
  int16_t YardsGained = 0, PenaltyYards = 0;
  std::string PenaltyKindText;
  uint8_t PenalizedSide = 0, PenalizedPlayer = 0, PickedOffensiveLineman = 0, PickedSkillPlayer = 0;
  uint8_t PickedDefensiveLineman = 0, PickedDefensiveBack = 0, PickedLinebacker = 0, PickedCoverDefender = 0;
  std::array<uint8_t, 2> Reserved159{};
  // Reserved163 starts at 1, unlike the other reserved members, which start at 0. Clearing the
  // whole record to zero bytes would therefore not give the same message as a default one.
  uint8_t EndZoneHoldingSafety = 0, Reserved162 = 0, Reserved163 = 1, PenaltyCarriedToKickoff = 0;
  int16_t Reserved165 = 0, TackOnPenaltyYards = 0;
  uint8_t PuntPenaltyOption = 0, OptionFrameShown = 0, KickoffLabelShown = 0, PlayCategory = 0;
  std::string FieldGoalResult;
  int16_t FoulSpotYards = 0;
};

template <class IO>
void Fields(IO& io, RefereeMessage& r) {
  io.Text(0, 20, r.Kind);
  io.Text(20, 10, r.PreSnapFoul);
  io.U8(30, r.PenaltyLossOfDown);
  io.U8(31, r.PenaltyAutoFirstDown);
  io.U8(32, r.PenaltyAddedToPlay);
  io.U8(33, r.PenaltyAutoAccepted);
  io.U8(34, r.PenaltyAutoDeclined);
  io.U8(35, r.PenaltyEnforced);
  io.U8(36, r.PenaltyDecisionSide);
  io.Text(37, 80, r.PenaltyFoulText);
  io.I16(117, r.YardsGained);
  io.I16(119, r.PenaltyYards);
  io.Text(121, 30, r.PenaltyKindText);
  io.U8(151, r.PenalizedSide);
  io.U8(152, r.PenalizedPlayer);
  io.U8(153, r.PickedOffensiveLineman);
  io.U8(154, r.PickedSkillPlayer);
  io.U8(155, r.PickedDefensiveLineman);
  io.U8(156, r.PickedDefensiveBack);
  io.U8(157, r.PickedLinebacker);
  io.U8(158, r.PickedCoverDefender);
  io.Bytes(159, r.Reserved159);
  io.U8(161, r.EndZoneHoldingSafety);
  io.U8(162, r.Reserved162);
  io.U8(163, r.Reserved163);
  io.U8(164, r.PenaltyCarriedToKickoff);
  io.I16(165, r.Reserved165);
  io.I16(167, r.TackOnPenaltyYards);
  io.U8(169, r.PuntPenaltyOption);
  io.U8(170, r.OptionFrameShown);
  io.U8(171, r.KickoffLabelShown);
  io.U8(172, r.PlayCategory);
  io.Text(173, 5, r.FieldGoalResult);
  io.I16(178, r.FoulSpotYards);
}

struct PlayboxMessage {
  static constexpr int RecordLength = 1575;
  std::string Kind = "PLAYBOX";
  std::string PlayboxState;
  uint8_t OffenseSide = 0, DefenseSide = 0, OffenseFormation = 0, DefenseFormation = 0;
  // Entry (side, position, formation) at (side - 1) + 2 (position - 1) + 22 (formation - 1).
  std::array<uint8_t, 286> OffenseLineups{};
  // The sizes follow from 2 sides, 11 positions and the number of formations: 2 x 11 x 13 is 286
  // for the offense and 2 x 11 x 16 is 352 for the defense. The formation counts match
  // OffenseFormationsAllowed and DefenseFormationsAllowed, so a change to one needs the other
  // changed as well.
  std::array<uint8_t, 352> DefenseLineups{};
  std::array<uint8_t, 6> KickReturners{};
  std::array<uint8_t, 2> PuntReturner1{}, PuntReturner2{}, Punter{}, FieldGoalKicker{}, KickoffKicker{},
      ExtraPointKicker{};
  std::string SafetyScored, WindDirection;
  std::array<uint8_t, 2> CoverageSwap{};
  uint8_t PlayClockRule = 0, OffensePlayClockRule = 0, DefensePlayClockRule = 0;
  uint8_t UsePlayClock = 0, OffensePlayClock = 0, DefensePlayClock = 0;
  std::array<uint8_t, 2> LongSnapperPlayer{}, HolderPlayer{};
  uint8_t BackfieldSet = 0, OffenseTempo = 0, SavedOffenseTempo = 0;
  std::string ShotgunFormation;
  uint8_t PistolFormation = 0;
  std::array<uint8_t, 3> RbWideFlags{}, RbWideSlots{}, RbWidePlayers{}, TeWideFlags{}, TeWideSlots{}, TeWidePlayers{};
  uint8_t SeasonUsage = 0, GameFatigue = 0;
  std::array<uint8_t, 3> SeasonUsageLevels{}, GameUsageLevels{}, SeasonUsageLevelsCopy{}, GameUsageLevelsCopy{};
  std::string TeamFontName1, TeamFontName2;
  uint8_t PointSpread = 0, PointSpreadFavorite = 0;
  std::array<uint8_t, 4> Reserved798{};
  uint8_t AudibleCalled = 0, Audibles = 0;
  std::array<uint8_t, 2> TimeoutJustCalled{};
  uint8_t PrePlayAnalysis = 0;
  std::string DefensiveCall;
  uint8_t BlitzerCount = 0;
  std::string CoverageDepth;
  uint8_t RunSupportOn = 0, ShownCoverageDepth = 0, BlitzDisguiseOption = 0;
  std::string NoHuddleOn, MeasurementResult;
  uint8_t InjuryOnLastPlay = 0;
  std::array<uint8_t, 2> AudiblesLeft{};
  std::array<std::string, 3> VerticalFieldImageFiles, FieldImageFiles;
  uint8_t InjuryClockPause = 0, TimeoutClockPause = 0;
  std::string ClockStopped;
  std::array<uint8_t, 4> PreSnapRunoff{}, PreSnapRunoffMin{}, PreSnapRunoffMax{};
  std::array<uint8_t, 11> SnapOffensePlayers{}, SnapDefensePlayers{};
  uint8_t SnapOffenseFormation = 0, Reserved1063 = 0, InjuryStoppageWaived = 0;
  std::string PlayWord;
  std::string SideCoverageType1, SideCoverageType2;
  uint8_t HighSchool = 0;
  std::string LeagueType;
  // Slot n of side s is at index 100 (s - 1) + n - 1. Slot 5 of side 2 is index 104, which is byte
  // 1201 in Blitzes and byte 1401 in BlitzSnaps.
  std::array<uint8_t, 200> Blitzes{}, BlitzSnaps{};  // side 1's slots 1..100, then side 2's
  uint8_t AlternateReality = 0;
  std::string SpreadCaption;
  std::array<uint8_t, 2> DeepPuntReturners{};
  uint8_t Reserved1530 = 0;
  std::array<uint8_t, 13> OffenseFormationsAllowed{};
  uint8_t Reserved1544 = 0;
  std::array<uint8_t, 16> DefenseFormationsAllowed{};
  uint8_t DeferOption = 0, InternetAllowChalkboard = 0, InternetAllowSound = 0, InternetAllowNarratorFull = 0;
  uint8_t InternetAllowNarratorSynopsis = 0, RosterLimit = 0, EnforceRosterLimit = 0, PreviousQuarterback = 0;
  uint8_t CrossWind = 0, DefensiveAudibles = 0;
  std::string BallHash, NextBallHash;
};

// Turns numbers counted from 1 into an index for either lineup array. Side 2, position 3,
// formation 4 gives 1 + 4 + 66 = 71, byte 120 of the message for the offense. The highest inputs,
// side 2 and position 11, give 285 with formation 13 and 351 with formation 16, the last entries
// of the two arrays. Nothing is checked here: position 12 of one formation would land on position
// 1 of the next, and a zero could wrap to a huge index.
inline std::size_t PlayboxLineupIndex(int side, int position, int formation) {
  return static_cast<std::size_t>((side - 1) + 2 * (position - 1) + 22 * (formation - 1));
}

// The fields of this list follow one another without a gap from 0 to 1574, so no byte is free
// between them and a wider field would run into the next.
template <class IO>
void Fields(IO& io, PlayboxMessage& r) {
  io.Text(0, 20, r.Kind);
  io.Text(20, 25, r.PlayboxState);
  io.U8(45, r.OffenseSide);
  io.U8(46, r.DefenseSide);
  io.U8(47, r.OffenseFormation);
  io.U8(48, r.DefenseFormation);
  io.Bytes(49, r.OffenseLineups);
  io.Bytes(335, r.DefenseLineups);
  io.Bytes(687, r.KickReturners);
  io.Bytes(693, r.PuntReturner1);
  io.Bytes(695, r.PuntReturner2);
  io.Bytes(697, r.Punter);
  io.Bytes(699, r.FieldGoalKicker);
  io.Bytes(701, r.KickoffKicker);
  io.Bytes(703, r.ExtraPointKicker);
  io.Text(705, 1, r.SafetyScored);
  io.Text(706, 1, r.WindDirection);
  io.Bytes(707, r.CoverageSwap);
  io.U8(709, r.PlayClockRule);
  io.U8(710, r.OffensePlayClockRule);
  io.U8(711, r.DefensePlayClockRule);
  io.U8(712, r.UsePlayClock);
  io.U8(713, r.OffensePlayClock);
  io.U8(714, r.DefensePlayClock);
  io.Bytes(715, r.LongSnapperPlayer);
  io.Bytes(717, r.HolderPlayer);
  io.U8(719, r.BackfieldSet);
  io.U8(720, r.OffenseTempo);
  io.U8(721, r.SavedOffenseTempo);
  io.Text(722, 1, r.ShotgunFormation);
  io.U8(723, r.PistolFormation);
  io.Bytes(724, r.RbWideFlags);
  io.Bytes(727, r.RbWideSlots);
  io.Bytes(730, r.RbWidePlayers);
  io.Bytes(733, r.TeWideFlags);
  io.Bytes(736, r.TeWideSlots);
  io.Bytes(739, r.TeWidePlayers);
  io.U8(742, r.SeasonUsage);
  io.U8(743, r.GameFatigue);
  io.Bytes(744, r.SeasonUsageLevels);
  io.Bytes(747, r.GameUsageLevels);
  // The two copies travel as fields of their own and are not derived from the levels before them,
  // so whoever fills the message sets them as well.
  io.Bytes(750, r.SeasonUsageLevelsCopy);
  io.Bytes(753, r.GameUsageLevelsCopy);
  io.Text(756, 20, r.TeamFontName1);
  io.Text(776, 20, r.TeamFontName2);
  io.U8(796, r.PointSpread);
  io.U8(797, r.PointSpreadFavorite);
  io.Bytes(798, r.Reserved798);
  io.U8(802, r.AudibleCalled);
  io.U8(803, r.Audibles);
  io.Bytes(804, r.TimeoutJustCalled);
  io.U8(806, r.PrePlayAnalysis);
  io.Text(807, 10, r.DefensiveCall);
  io.U8(817, r.BlitzerCount);
  io.Text(818, 10, r.CoverageDepth);
  io.U8(828, r.RunSupportOn);
  io.U8(829, r.ShownCoverageDepth);
  io.U8(830, r.BlitzDisguiseOption);
  io.Text(831, 1, r.NoHuddleOn);
  io.Text(832, 10, r.MeasurementResult);
  io.U8(842, r.InjuryOnLastPlay);
  io.Bytes(843, r.AudiblesLeft);
  // Each name has 30 characters: the three here start at 845, 875 and 905, and the three of
  // FieldImageFiles at 935, 965 and 995, ending right before byte 1025.
  for (std::size_t i = 0; i < 3; ++i) io.Text(845 + 30 * i, 30, r.VerticalFieldImageFiles[i]);
  for (std::size_t i = 0; i < 3; ++i) io.Text(935 + 30 * i, 30, r.FieldImageFiles[i]);
  io.U8(1025, r.InjuryClockPause);
  io.U8(1026, r.TimeoutClockPause);
  io.Text(1027, 1, r.ClockStopped);
  io.Bytes(1028, r.PreSnapRunoff);
  io.Bytes(1032, r.PreSnapRunoffMin);
  io.Bytes(1036, r.PreSnapRunoffMax);
  io.Bytes(1040, r.SnapOffensePlayers);
  io.Bytes(1051, r.SnapDefensePlayers);
  io.U8(1062, r.SnapOffenseFormation);
  io.U8(1063, r.Reserved1063);
  io.U8(1064, r.InjuryStoppageWaived);
  io.Text(1065, 20, r.PlayWord);
  io.Text(1085, 5, r.SideCoverageType1);
  io.Text(1090, 5, r.SideCoverageType2);
  io.U8(1095, r.HighSchool);
  io.Text(1096, 1, r.LeagueType);
  io.Bytes(1097, r.Blitzes);
  io.Bytes(1297, r.BlitzSnaps);
  io.U8(1497, r.AlternateReality);
  io.Text(1498, 30, r.SpreadCaption);
  io.Bytes(1528, r.DeepPuntReturners);
  io.U8(1530, r.Reserved1530);
  io.Bytes(1531, r.OffenseFormationsAllowed);
  io.U8(1544, r.Reserved1544);
  io.Bytes(1545, r.DefenseFormationsAllowed);
  io.U8(1561, r.DeferOption);
  io.U8(1562, r.InternetAllowChalkboard);
  io.U8(1563, r.InternetAllowSound);
  io.U8(1564, r.InternetAllowNarratorFull);
  io.U8(1565, r.InternetAllowNarratorSynopsis);
  io.U8(1566, r.RosterLimit);
  io.U8(1567, r.EnforceRosterLimit);
  io.U8(1568, r.PreviousQuarterback);
  io.U8(1569, r.CrossWind);
  io.U8(1570, r.DefensiveAudibles);
  io.Text(1571, 2, r.BallHash);
  // Two characters from 1573 end the record at 1575, the value of RecordLength; the message itself
  // is two bytes longer.
  io.Text(1573, 2, r.NextBallHash);
}

}  // namespace gv
