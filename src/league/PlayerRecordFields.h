/*
 * Maps each player record type to byte positions in its stored form, one overload of a single
 * function template per type. The IO argument decides the direction: the same calls fill a record
 * from bytes when given a reader and produce bytes when given a writer, so loading and saving
 * cannot disagree about a position. Callers name no list; overload resolution on the record type
 * picks it. Each field call carries its own offset, so position comes from that number and not
 * from the order of the lines. The templates live in a header because two source files instantiate
 * them.
 */
#pragma once
// The field lists of the player record group, shared by the reader and writer instantiations
// (PlayerRecords.cpp) and the whole-record encoder (PlayerRecordEncode.cpp), each compiled in
// its own file.
#include "league/PlayerRecords.h"
#include "platform/RecordCodec.h"

namespace gv {

// Bytes 3, 46, 65, 67 to 78 and 91 to 93 have no field call here. PlayerIdentityBytes repeats
// offsets 2 and 7 as plain numbers, so moving TeamNumber or RushingStyle means changing both
// places.
template <class IO>
void Fields(IO& io, PlayerIdentity& r) {
  // Takes no offset, unlike the field calls: it is handed the whole Raw array, and it comes first
  // in each list.
  io.Keep(r.Raw);
  io.U8(0, r.UniformNumber);
  io.U8(1, r.EraLeague);
  io.U8(2, r.TeamNumber);
  io.U8(4, r.DurabilityFivePoint);
  io.U8(5, r.CurrentInjury);
  io.U8(6, r.Active);
  // A width of 1 still fills a string. A blank or zero byte decodes as empty, so readers of this
  // member must expect an empty string.
  io.Text(7, 1, r.RushingStyle);
  io.U8(8, r.BreakawayFivePoint);
  io.U8(9, r.ShortYardageFivePoint);
  io.Text(10, 20, r.FullName);
  io.Text(30, 10, r.ShortName);
  io.U8(40, r.Age);
  io.U8(41, r.QbAudibleFivePoint);
  io.U8(42, r.QbPressureFivePoint);
  io.U8(43, r.KickoffRole);
  io.U8(44, r.LongSnapper);
  io.U8(45, r.Holder);
  io.U8(47, r.LongSnapperRole);
  io.U8(48, r.HolderRole);
  io.Text(49, 1, r.PenaltyLetter);
  io.Text(50, 5, r.OffensePosition);
  io.Text(55, 5, r.DefensePosition);
  io.Text(60, 5, r.SpecialTeamsPosition);
  io.U8(66, r.MarketValue);
  io.U8(79, r.KickReturnerRole);
  io.U8(80, r.PuntReturnerRole);
  io.U8(81, r.PunterRole);
  io.U8(82, r.PlaceKickerRole);
  io.U8(83, r.PassBlockingBase);
  io.U8(84, r.RunBlockingBase);
  io.U8(85, r.RunDefenseBase);
  io.U8(86, r.PassDefenseBase);
  io.U8(87, r.PassRushBase);
  io.U8(88, r.KickoffAverage);
  io.I16(89, r.KickoffAdjust);
  io.U8(94, r.InjuryBodyPart);
  io.U8(95, r.GamesStarted);
  // Four bytes, 96 to 99; no single-value field in any of these lists reaches past byte 99.
  io.I32(96, r.Salary);
}

// Byte 92 is the only one without a field call. PlayerSeasonStatsBytes hard-codes many of these
// offsets for scans, so a moved field must be moved there too or the scan and the full decode will
// read different bytes.
template <class IO>
void Fields(IO& io, PlayerSeasonStats& r) {
  io.Keep(r.Raw);
  io.U8(0, r.Games);
  io.U8(1, r.Fumbles);
  io.U8(2, r.FumblesRecovered);
  io.U8(3, r.FumbleTouchdowns);
  // Two-byte values are signed and stored low byte first, so losses survive: bytes FB FF read as
  // 0xFFFB, which is -5. They may start at odd offsets, as RushLong does at 9, because the bytes
  // are combined one at a time.
  io.I16(4, r.RushAttempts);
  io.I16(6, r.RushYards);
  io.U8(8, r.RushTouchdowns);
  io.I16(9, r.RushLong);
  io.U8(11, r.Rushes10Plus);
  io.U8(12, r.RushFirstDowns);
  io.I16(13, r.ReceivingTargets);
  // One unsigned byte holds 0 to 255, so a count kept this way wraps to 0 when it passes 255.
  // Widening it would run into ReceivingYards at 16.
  io.U8(15, r.Receptions);
  io.I16(16, r.ReceivingYards);
  io.I16(18, r.ReceivingLong);
  io.U8(20, r.ReceivingTouchdowns);
  io.U8(21, r.Receptions25Plus);
  io.U8(22, r.ReceivingFirstDowns);
  io.U8(23, r.Drops);
  io.I16(24, r.YardsAfterCatch);
  io.I16(26, r.PassAttempts);
  io.I16(28, r.PassCompletions);
  io.I16(30, r.PassYards);
  io.U8(32, r.PassTouchdowns);
  io.U8(33, r.PassInterceptions);
  io.I16(34, r.PassLong);
  io.U8(36, r.TimesSacked);
  io.U8(37, r.Passes25Plus);
  io.U8(38, r.BadPasses);
  io.U8(39, r.Tackles);
  io.U8(40, r.Stuffs);
  io.I16(41, r.StuffYards);
  io.U8(43, r.PassesDeflected);
  io.U8(44, r.Hurries);
  io.U8(45, r.Sacks);
  io.I16(46, r.SackYards);
  io.U8(48, r.Safeties);
  io.U8(49, r.Interceptions);
  io.I16(50, r.InterceptionYards);
  io.I16(52, r.InterceptionLong);
  io.U8(54, r.InterceptionTouchdowns);
  io.U8(55, r.KickReturns);
  io.I16(56, r.KickReturnYards);
  io.I16(58, r.KickReturnLong);
  io.U8(60, r.KickReturnTouchdowns);
  io.I16(61, r.PuntReturns);
  io.I16(63, r.PuntReturnYards);
  io.U8(65, r.FairCatches);
  io.U8(66, r.PuntReturnTouchdowns);
  io.I16(67, r.PuntReturnLong);
  io.U8(69, r.ExtraPointsAttempted);
  io.U8(70, r.ExtraPointsMade);
  io.U8(71, r.FieldGoalsAttempted);
  io.U8(72, r.FieldGoalsMade);
  io.U8(73, r.FieldGoalLong);
  io.U8(74, r.FieldGoalsMade40s);
  io.U8(75, r.FieldGoalsAttempted40s);
  io.U8(76, r.FieldGoalsMade50Plus);
  io.U8(77, r.FieldGoalsAttempted50Plus);
  io.U8(78, r.Punts);
  io.I16(79, r.PuntYards);
  io.I16(81, r.PuntLong);
  io.U8(83, r.PuntTouchbacks);
  io.U8(84, r.PuntsBlocked);
  io.U8(85, r.PuntReturnsAllowed);
  io.I16(86, r.PuntReturnYardsAllowed);
  io.U8(88, r.PuntsInside20);
  io.U8(89, r.TwoPointConversions);
  io.U8(90, r.GamesOut);
  io.U8(91, r.SeasonYearOffset);
  io.U8(93, r.BadRuns);
  io.U8(94, r.Rushes25Plus);
  io.U8(95, r.Rushes50Plus);
  io.U8(96, r.Receptions50Plus);
  io.U8(97, r.Passes50Plus);
  io.U8(98, r.ForcedFumbles);
  io.Text(99, 1, r.InjuryLetter);
}

// The gaps between offsets limit the arrays: 20 bytes for each of the first three, room for ten
// two-byte values, then 10 bytes for each of the next three. A longer array would overlap its
// neighbour. Bytes 98 and 99 have no field call.
template <class IO>
void Fields(IO& io, PlayerExtraStats& r) {
  io.Keep(r.Raw);
  io.I16s(0, r.ExtraArrayA);
  io.I16s(20, r.ExtraArrayB);
  io.I16s(40, r.ExtraArrayC);
  io.U8s(60, r.ExtraArrayD);
  io.U8s(70, r.ExtraArrayE);
  io.U8s(80, r.ExtraArrayF);
  // Separate from the BadRuns in PlayerSeasonStats, which sits at byte 93 of its own record;
  // nothing here keeps the two equal.
  io.U8(90, r.BadRuns);
  io.U8(91, r.BigHoles);
  io.U8(92, r.SacksAllowed);
  io.U8(93, r.Penalties);
  io.I16(94, r.PenaltyYards);
  io.U8(96, r.MvpAwards);
  io.U8(97, r.ExtraCountC);
}

// One-byte and two-byte arrays are mixed, so the spacing is uneven: C and F have 20 bytes each for
// ten values, while the others have 10 bytes for ten.
template <class IO>
void Fields(IO& io, PlayerStatArrays& r) {
  io.Keep(r.Raw);
  io.U8s(0, r.StatArrayA);
  io.U8s(10, r.StatArrayB);
  io.I16s(20, r.StatArrayC);
  io.U8s(40, r.StatArrayD);
  io.U8s(50, r.StatArrayE);
  io.I16s(60, r.StatArrayF);
  io.U8s(80, r.StatArrayG);
  io.U8s(90, r.StatArrayH);
}

// Bytes 34 to 37, 43 and 57 have no field call, so the offsets cannot be worked out by adding up
// the widths before them.
template <class IO>
void Fields(IO& io, PlayerRatings& r) {
  io.Keep(r.Raw);
  io.Text(0, 30, r.PhotoFile);
  io.Text(30, 3, r.OriginalTeam);
  io.U8(33, r.OriginalTeamMarker);
  io.U8(38, r.OffenseFormation13Position);
  io.U8(39, r.DefenseFormation16Position);
  io.Text(40, 3, r.TeamAbbreviation);
  io.Text(44, 6, r.Contract);
  io.U8(50, r.PhotoMarker);
  io.U8(51, r.RunDefense);
  io.U8(52, r.PassRush);
  io.U8(53, r.PassDefense);
  io.U8(54, r.RunBlocking);
  io.U8(55, r.PassBlocking);
  io.U8(56, r.OverallDefense);
  io.U8(58, r.ReceivingRating);
  // Room for 12 one-byte entries, 59 to 70, before the defense array; that one has room for 15, 71
  // to 85, before the marker at 86.
  io.U8s(59, r.OffenseFormationPositions);
  io.U8s(71, r.DefenseFormationPositions);
  io.I16(86, r.RatingsConvertedMarker);
  io.U8(88, r.CatchRatingMarker);
  io.U8(89, r.UsageRateMarker);
  io.I16(90, r.RushAttemptsBase);
  io.I16(92, r.RushAttemptsPerGame);
  io.I16(94, r.ReceptionsBase);
  io.I16(96, r.ReceptionsPerGame);
  io.I16(98, r.PassAttemptsBase);
}

// Packed without spare room between fields: the five bytes for DepthRanks end where SalaryMarker
// starts, and so on to byte 99. Growing any array here would overwrite the next field.
template <class IO>
void Fields(IO& io, PlayerTraits& r) {
  io.Keep(r.Raw);
  io.U8s(0, r.DepthRanks);
  io.U8(5, r.SalaryMarker);
  io.U8(6, r.DurabilityFivePointMarker);
  io.U8(7, r.RatingScaleMarker);
  io.U8(8, r.ShortYardage);
  io.U8(9, r.Breakaway);
  io.U8(10, r.Durability);
  io.U8(11, r.QbAudible);
  io.U8(12, r.QbPressure);
  io.Text(13, 1, r.InjuryKindLetter);
  // The four bytes up to 18 hold two signed 16-bit values. The one-byte pairs further down, such
  // as KickCountC at 22, take two bytes, so a change of element type also shifts what fits.
  io.I16s(14, r.FieldGoalAttemptYards);
  io.I16s(18, r.FieldGoalMadeYards);
  io.U8s(22, r.KickCountC);
  io.U8s(24, r.KickCountD);
  io.I16s(26, r.KickCounterE);
  io.U8s(30, r.KickCountF);
  io.I16s(32, r.KickCounterG);
  io.U8s(36, r.GameDayList);
  // Nine bytes, 56 to 64, against five for DepthRanks at the start of the record, so the two
  // arrays cannot share an index range.
  io.U8s(56, r.DepthRanks2);
  io.I16s(65, r.PlaysOnOffense);
  io.I16s(69, r.PlaysOnDefense);
  io.I16s(73, r.TeamOffensePlays);
  io.I16s(77, r.TeamDefensePlays);
  io.U8s(81, r.StartsOnOffense);
  io.U8s(83, r.StartsOnDefense);
  io.U8(85, r.DurabilityTrend);
  io.U8(86, r.ReceivingBumpMarker);
  io.I16s(87, r.Blitzes);
  io.U8s(91, r.DefenseCountB);
  io.U8s(93, r.DefenseCountC);
  io.U8s(95, r.MissedTackles);
  io.U8(97, r.SecondPuntReturnerRole);
  io.U8(98, r.RushingStyleMarker);
  io.U8(99, r.SpecialTeamsPlays);
}

// Byte 54 is the only one without a field call. Several markers share names with those in other
// records, such as SalaryMarker here at 44 and in PlayerTraits at 5, but each is stored on its
// own.
template <class IO>
void Fields(IO& io, PlayerUsage& r) {
  io.Keep(r.Raw);
  io.U8(0, r.BiographyMarker);
  io.Text(1, 30, r.College);
  io.U8(31, r.HeightFeet);
  io.U8(32, r.HeightInches);
  io.I16(33, r.Weight);
  io.U8s(35, r.OffenseSlotFlags);
  io.U8(40, r.FullSeasonFlag);
  io.U8(41, r.OnlyPlayInEmergencies);
  io.U8(42, r.EmergencyMarker);
  io.U8(43, r.DraftTeamMarker);
  io.U8(44, r.SalaryMarker);
  io.U8s(45, r.DefenseSlotFlags);
  io.U8(50, r.LimitUseInCoverage);
  io.U8(51, r.LimitAutoBlitzing);
  io.U8(52, r.QbSpy);
  io.U8(53, r.PositionMarker);
  io.U8(55, r.OffensePreferredSide);
  io.U8(56, r.DefensePreferredSide);
  io.U8(57, r.RestWhenTired);
  io.U8(58, r.CrunchTime);
  io.U8(59, r.Blowout);
  io.U8(60, r.RbTePassBlock);
  io.U8(61, r.RbTeSplitWide);
  io.U8(62, r.CoachSettingsMarker);
  io.U8(63, r.PullMarker);
  io.U8(64, r.PullWhenOutOfPosition);
  io.U8(65, r.SlotFlagsMarker);
  io.U8(66, r.CrunchTimeMarker);
  io.U8(67, r.RunnerStyleMarker);
  io.U8(68, r.CoverageMarker);
  io.U8(69, r.CoverageRating);
  io.U8(70, r.DurabilityMarker);
  io.U8(71, r.NameCorrectionMark);
  io.U8(72, r.PlaysMarker);
  // Starts at an odd offset and fills bytes 73 to 76. It is read and written independently of
  // Salary in PlayerIdentity, so code that changes one must deal with the other itself.
  io.I32(73, r.SalaryCopy);
  io.I16(77, r.OffensivePlays);
  io.I16(79, r.DefensivePlays);
  io.U8(81, r.Penalties);
  // Holds a full year, which one byte could not: 1998 is 0x07CE, stored as CE at 82 and 07 at 83.
  io.I16(82, r.DraftYear);
  io.U8(84, r.DraftRound);
  io.U8(85, r.DraftSlot);
  io.U8(86, r.AvailabilityMarker);
  io.U8(87, r.FirstGameAvailable);
  io.U8(88, r.LastGameAvailable);
  io.U8(89, r.FictionMarker);
  io.U8(90, r.FictionalPlayer);
  io.U8(91, r.SuspensionMarker);
  io.U8(92, r.SuspensionGames);
  io.U8(93, r.PlayRateMarker);
  io.U8(94, r.StatsExtraMarker);
  io.U8(95, r.GunnerNumber);
  io.U8(96, r.ExemptFromMultiGameInjuries);
  io.U8(97, r.CoachSettings2019Marker);
  io.U8(98, r.ExtraPointKickerRole);
  io.U8(99, r.UsageDefaultsMarker);
}

}  // namespace gv
