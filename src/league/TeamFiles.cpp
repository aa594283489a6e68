#include "league/TeamFiles.h"
#include "league/PlayerRecordDecode.h"
#include "league/PlayerRecordEncode.h"
#include "league/TeamFileBytes.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

#include "league/DataTree.h"
#include "league/LastGameFigures.h"
#include "league/LeagueState.h"
#include "platform/ConstantLengthFields.h"
#include "platform/RecordFile.h"
#include "platform/Texts.h"

namespace gv {

// ---- Field lists --------------------------------------------------------------------------

template <class IO>
void Fields(IO& io, TeamRecord& r) {
  io.Keep(r.Raw);
  io.Text(0, 15, r.LocationName);
  io.Text(15, 15, r.Nickname);
  io.Text(30, 20, r.CoachName);
  io.U8(50, r.PenaltyFrequency);
  io.Text(51, 1, r.TeamType);
  io.Text(52, 3, r.Abbreviation);
  io.U8(55, r.OldParkNumber);
  io.I16(56, r.SeasonYear);
  io.U8(58, r.OldTextColorCode);
  io.U8(59, r.OldBackColorCode);
  io.U8(60, r.Wins);
  io.U8(61, r.Losses);
  io.U8(62, r.Ties);
  io.I16(67, r.SackYardsLost);
  io.I16(69, r.SackYardsLostOpp);
  io.I16(71, r.Penalties);
  io.I16(73, r.PenaltiesOpp);
  io.I16(75, r.PenaltyYards);
  io.I16(77, r.PenaltyYardsOpp);
  io.I16(79, r.PointsFor);
  io.I16(81, r.PointsAgainst);
  io.I16(83, r.Fumbles);
  io.I16(85, r.RushAttempts);
  io.I16(87, r.RushYards);
  io.I16(89, r.RushTouchdowns);
  io.I16(91, r.PassAttempts);
  io.I16(93, r.PassCompletions);
  io.I16(95, r.PassYards);
  io.I16(97, r.TimesSacked);
  io.I16(99, r.InterceptionsThrown);
  io.I16(101, r.PassTouchdowns);
  io.I16(103, r.Safeties);
  io.I16(105, r.Turnovers);
  io.I16(125, r.ThirdDownConversions);
  io.I16(127, r.ThirdDownAttempts);
  io.I16(129, r.ThirdDownConversionsOpp);
  io.I16(131, r.ThirdDownAttemptsOpp);
  io.I16(143, r.FumblesOpp);
  io.I16(145, r.RushAttemptsOpp);
  io.I16(147, r.RushYardsOpp);
  io.I16(149, r.RushTouchdownsOpp);
  io.I16(151, r.PassAttemptsOpp);
  io.I16(153, r.PassCompletionsOpp);
  io.I16(155, r.PassYardsOpp);
  io.I16(157, r.TimesSackedOpp);
  io.I16(159, r.InterceptionsThrownOpp);
  io.I16(161, r.PassTouchdownsOpp);
  io.I16(163, r.SafetiesOpp);
  io.I16(165, r.TurnoversOpp);
  io.I16(183, r.PuntReturns);
  io.I16(185, r.PuntReturnYards);
  io.I16(187, r.KickReturns);
  io.I16(189, r.KickReturnYards);
  io.I16(195, r.FieldGoalsAttempted);
  io.I16(197, r.FieldGoalsMade);
  io.I16(199, r.Punts);
  io.I16(201, r.PuntYards);
  io.I16(203, r.PuntReturnsOpp);
  io.I16(205, r.PuntReturnYardsOpp);
  io.I16(207, r.KickReturnsOpp);
  io.I16(209, r.KickReturnYardsOpp);
  io.I16(215, r.FieldGoalsAttemptedOpp);
  io.I16(217, r.FieldGoalsMadeOpp);
  io.I16(219, r.PuntsOpp);
  io.I16(221, r.PuntYardsOpp);
  // Season totals the end of game adds to
  io.I16(107, r.FirstDowns);
  io.I16(167, r.FirstDownsOpp);
  io.I16(191, r.ExtraPointsAttempted);
  io.I16(193, r.ExtraPointsMade);
  io.I16(211, r.ExtraPointsAttemptedOpp);
  io.I16(213, r.ExtraPointsMadeOpp);
  io.U8(313, r.ScheduleStrength);
  io.I16(314, r.PowerPoints);
  io.Text(316, 30, r.Address);
  io.Text(346, 20, r.CityAddress);
  io.Text(366, 2, r.State);
  io.Text(368, 5, r.Zip);
  io.Text(373, 12, r.Phone);
  io.Text(385, 30, r.Email);
  io.U8(415, r.ContactDataMarker);
  io.I16(416, r.FormatWord);
  io.I16(418, r.HomePark);
}

template <class IO>
void Fields(IO& io, TeamMisc& r) {
  io.Keep(r.Raw);
  io.I32(0, r.HomeTextColor);
  io.I32(4, r.HomeBackColor);
  io.I32(8, r.RoadTextColor);
  io.I32(12, r.RoadBackColor);
  io.Text(16, 40, r.LogoImageFile);
  io.U8(56, r.LogoRepairMarker);
  io.U8(65, r.ParkRenumberMarker);
  io.U8(66, r.ColorsConvertedMarker);
  io.I16s(67, r.RunPlays);
  io.I16s(71, r.PassPlays);
  io.I16s(75, r.RunKindCounts);
  io.I16s(103, r.PassDepthCounts);
  io.I16s(127, r.RouteCounts);
  io.Text(151, 18, r.InstantMessage);
  io.U8(169, r.RealWins);
  io.U8(170, r.RealLosses);
  io.U8(171, r.RealTies);
  io.I16(172, r.RealSeasonFigureA);
  io.I16(174, r.RealSeasonFigureB);
  io.U8(176, r.TimeZoneMarker);
  io.U8(177, r.TimeZone);
  io.U8(178, r.AbbreviationCopiesMarker);
  io.Texts(179, 3, r.AbbreviationCopies);
  io.U8(189, r.StreakMarker);
  io.I16(190, r.Streak);
  io.U8(192, r.CityNormalizedMarker);
  io.U8(193, r.GameOffensivePlays);
  io.U8s(194, r.GameByteA);
  io.U8s(196, r.GameByteB);
  io.U8(198, r.OldParkMarker);
  io.I16s(199, r.SplitTableA);
  io.I16s(223, r.SplitTableB);
  io.I16s(247, r.DefenseOptionCounts);
  io.I16s(339, r.BlitzOtherCalls);
  io.I16s(343, r.BlitzRunCalls);
  io.I16s(347, r.BlitzPassCalls);
  io.I16s(351, r.RunSituationCounts);
  io.I16s(411, r.PassSituationCounts);
  io.I16s(471, r.DirectionalRuns);
  io.I16s(479, r.DefenseCallBasic);
  io.I16s(483, r.DefenseCallRun);
  io.I16s(487, r.DefenseCallPass);
  io.I16s(491, r.DefenseCallPrevent);
  io.I16s(495, r.DefenseCallGoalline);
  io.I16s(499, r.ExtraDefenseCallCount);
  io.I16s(503, r.ManCoverageCalls);
  io.I16s(507, r.ZoneCoverageCalls);
  io.I16s(511, r.TightCoverageCalls);
  io.I16s(515, r.NormalCoverageCalls);
  io.I16s(519, r.LooseCoverageCalls);
  io.U8(526, r.CaliberMarker);
  io.U8(527, r.TeamCaliber);
  io.U8(528, r.CanadianMarker);
  io.U8(529, r.AnthemChoice);
  io.U8(530, r.DraftPrioritiesMarker);
  io.U8s(531, r.DraftPriorities);
  io.U8(542, r.FranchiseColorsMarker);
  io.I32(543, r.BorderColor);
  io.I16(548, r.SeasonYearCopy);
  io.Text(550, 24, r.SongFile);
  io.U8(574, r.SongMarker);
  io.I16s(575, r.FirstDownsRushing);
  io.I16s(579, r.FirstDownsPassing);
  io.I16s(583, r.FirstDownsPenalty);
  io.I16s(587, r.GameStatD);
  io.I16s(591, r.GameStatE);
  io.I16s(595, r.GameStatF);
  io.I16s(599, r.GameStatG);
  io.I16s(603, r.FourthDownsMade);
  io.I16s(607, r.GameStatI);
  io.I16s(611, r.GameStatJ);
  io.U8s(615, r.RedZoneTrips);
  io.U8s(617, r.GameFlagB);
  io.U8s(619, r.RedZoneFieldGoals);
  io.U8s(621, r.RedZoneTripsAllowed);
  io.U8s(623, r.GameFlagE);
  io.U8s(625, r.RedZoneFieldGoalsAllowed);
  io.U8s(627, r.GameFlagG);
  io.U8s(629, r.GameFlagH);
  io.F64(631, r.TimeOfPossession[0]);
  io.F64(639, r.TimeOfPossession[1]);
  io.F64(647, r.GameRateB[0]);
  io.F64(655, r.GameRateB[1]);
  io.I16(670, r.MiscFormatWord);
  io.Texts(830, 30, r.SpareImageFiles);
  io.Texts(890, 30, r.FieldImageFiles);
  // Season standings tallies
  io.U8(664, r.HomeWins);
  io.U8(665, r.HomeLosses);
  io.U8(666, r.HomeTies);
  io.U8(667, r.DivisionWins);
  io.U8(668, r.DivisionLosses);
  io.U8(669, r.DivisionTies);
  io.U8(824, r.InternetWins);
  io.U8(825, r.InternetLosses);
  io.U8(826, r.InternetTies);
  io.U8(827, r.ConferenceWins);
  io.U8(828, r.ConferenceLosses);
  io.U8(829, r.ConferenceTies);
}

// Each entry's ten bytes (down, distance range, goal zone, formation, codes 4 to 9) pass
// through the record together: a record holds 3000 entries, and every load and save of a
// team reads or writes two of them.
template <class IO>
void Fields(IO& io, ScoutingRecord& r) {
  for (long k = 1; k <= ScoutingRecord::EntryCount; ++k) {
    ScoutingEntry& e = r.Entries[k];
    const std::size_t at = 10 * static_cast<std::size_t>(k - 1);
    std::array<uint8_t, 10> bytes;
    if constexpr (!IO::Reading)
      bytes = {e.Down,     e.ToGoRange, e.GoalZone, e.Formation, e.Codes[4],
               e.Codes[5], e.Codes[6],  e.Codes[7], e.Codes[8],  e.Codes[9]};
    io.Bytes(at, bytes);
    if constexpr (IO::Reading) {
      e.Down = bytes[0];
      e.ToGoRange = bytes[1];
      e.GoalZone = bytes[2];
      e.Formation = bytes[3];
      for (long c = 4; c <= 9; ++c) e.Codes[c] = bytes[static_cast<std::size_t>(c)];
    }
  }
}

template <class IO>
void Fields(IO& io, TeamGameData& r) {
  io.Keep(r.Raw);
  io.U8(0, r.GameDataMarker);
  io.I16s(1, r.GameFiguresA);
  io.U8s(61, r.GameFiguresB);
  io.I16s(91, r.GameFiguresC);
  io.U8(151, r.GameFiguresCount);
}

template <class IO>
void Fields(IO& io, NicknameRecord& r) {
  io.Keep(r.Raw);
  io.U8(0, r.NicknameMarker);
  io.Text(1, 24, r.Nickname);
}

template <class IO>
void Fields(IO& io, AlternateRecord& r) {
  io.Keep(r.Raw);
  io.U8(0, r.Games);
  io.U8(1, r.RushAveragePercent);
  io.U8(2, r.ReceivingAveragePercent);
  io.U8(3, r.CompletionRatePercent);
  io.U8(4, r.InterceptionRatePercent);
  io.U8(5, r.TouchdownRatePercent);
  io.U8(6, r.PassAveragePercent);
  io.U8(7, r.KickReturnPercent);
  io.U8(8, r.PuntReturnPercent);
  io.U8(9, r.SparePercent1);
  io.U8(10, r.SparePercent2);
  io.U8(11, r.Fumbles);
  io.I16(12, r.RushAttemptsPercent);
  io.I16(14, r.ReceptionsPercent);
  io.I16(16, r.PassAttemptsPercent);
  io.I16(18, r.SpareUsagePercent1);
  io.I16(20, r.SpareUsagePercent2);
  io.I16(22, r.SpareUsagePercent3);
  io.U8(24, r.FieldGoalPercent);
  io.I16(25, r.RushLong);
  io.I16(27, r.ReceivingLong);
  io.I16(29, r.PassLong);
  io.I16(31, r.InterceptionLong);
  io.U8(33, r.RunDefense);
  io.U8(34, r.PassDefense);
  io.U8(35, r.PassRush);
  io.U8(36, r.RunBlocking);
  io.U8(37, r.PassBlocking);
  io.U8(38, r.ReceivingRating);
}

template <class IO>
void Fields(IO& io, Stat2000Record& r) {
  io.Keep(r.Raw);
  io.U8(0, r.Stat2000Set);
  io.U8(1, r.Stat2000Player);
  io.I16s(2, r.ExtraArrayA);
  io.U8s(22, r.ExtraArrayB);
  io.I16s(32, r.ExtraArrayC);
  io.U8s(52, r.ExtraArrayD);
  io.U8s(62, r.ExtraArrayE);
  io.U8s(72, r.ExtraArrayF);
  io.U8s(82, r.StatArrayA);
  io.U8s(92, r.StatArrayB);
  io.I16s(102, r.StatArrayC);
  io.U8s(122, r.StatArrayD);
  io.U8s(132, r.StatArrayE);
  io.I16s(142, r.StatArrayF);
  io.U8s(162, r.StatArrayG);
  io.U8s(172, r.StatArrayH);
  io.U8(182, r.BadRuns);
  io.U8(183, r.BigHoles);
  io.U8(184, r.SacksAllowed);
  io.U8(185, r.Penalties);
  io.I16(186, r.PenaltyYards);
  io.U8(188, r.ExtraByte97);
  io.U8(189, r.ExtraByte96);
  io.I16(190, r.FieldGoalAttemptYards);
  io.I16(192, r.FieldGoalMadeYards);
  io.U8(194, r.KickCountC);
  io.U8(195, r.KickCountD);
  io.I16(196, r.KickCounterE);
  io.U8(198, r.KickCountF);
  io.I16(199, r.KickCounterG);
  io.I16(201, r.PlaysOnOffense);
  io.I16(203, r.PlaysOnDefense);
  io.I16(205, r.TeamOffensePlays);
  io.I16(207, r.TeamDefensePlays);
  io.U8(209, r.StartsOnOffense);
  io.U8(210, r.StartsOnDefense);
  io.U8(211, r.Blitzes);
  io.U8(212, r.DefenseCountB);
  io.U8(213, r.DefenseCountC);
  io.U8(214, r.MissedTackles);
  io.U8(215, r.CurrentInjury);
  io.U8(216, r.RestPlaysLeft);
  io.U8(217, r.Active);
}

GV_RECORD_FIELDS(TeamRecord)
GV_RECORD_FIELDS(TeamMisc)
GV_RECORD_FIELDS(ScoutingRecord)
GV_RECORD_FIELDS(TeamGameData)
GV_RECORD_FIELDS(NicknameRecord)
GV_RECORD_FIELDS(AlternateRecord)
GV_RECORD_FIELDS(Stat2000Record)

void EncodeStat2000Record(const Stat2000Record& r, uint8_t* bytes) { EncodeConstantLength(r, bytes); }

// ---- Files of one team --------------------------------------------------------------------

std::string LeagueFilePath(std::string_view fileName) { return Folders.LeagueFolder + std::string(fileName); }

namespace {

bool ValidTeam(int t) { return t >= 1 && t <= MaxTeamNumber; }
bool ValidSlot(int s) { return s >= 1 && s <= TeamSlotCount; }

// Records are decoded straight from the file's bytes into the table element, so a large
// record never passes through the stack.
template <class R>
void ReadInto(RecordFile& file, int64_t n, R& r) {
  file.ReadRecord(n, r);
}

// Every record type here keeps its whole image (or names every byte), so it is written over
// zeros: the bytes on disk at the target number play no part.
template <class R>
bool WriteFrom(RecordFile& file, int64_t n, const R& r) {
  return file.WriteFreshRecord(n, r);
}

}  // namespace

void ReadSlotTeamRecord(int t, int s) {
  if (!ValidTeam(t) || !ValidSlot(s)) return;
  RecordFile f(LeagueFilePath(TeamsFileName), TeamRecord::RecordLength);
  ReadInto(f, TeamFileRecordNumber(t), League.SlotTeam[s]);
}

bool WriteSlotTeamRecord(int t, int s) {
  if (!ValidTeam(t) || !ValidSlot(s)) return false;
  RecordFile f(LeagueFilePath(TeamsFileName), TeamRecord::RecordLength);
  // Written records may wait in memory: Flush says whether they reached the file.
  return WriteFrom(f, TeamFileRecordNumber(t), League.SlotTeam[s]) && f.Flush();
}

void ReadTeamMiscRecord(int t) {
  if (!ValidTeam(t)) return;
  RecordFile f(LeagueFilePath(TeamMiscFileName), TeamMisc::RecordLength);
  ReadInto(f, TeamFileRecordNumber(t), League.TeamMiscRecords[t]);
}

bool WriteTeamMiscRecord(int t) {
  if (!ValidTeam(t)) return false;
  RecordFile f(LeagueFilePath(TeamMiscFileName), TeamMisc::RecordLength);
  return WriteFrom(f, TeamFileRecordNumber(t), League.TeamMiscRecords[t]) && f.Flush();
}

// A scouting log lies in memory as in the file (ScoutingRecordBytes): its bytes are copied
// straight into the table and out of it.
void ReadTeamScouting(int t) {
  if (!ValidTeam(t)) return;
  {
    RecordFile f(LeagueFilePath(OffenseScoutingFileName), ScoutingRecord::RecordLength);
    f.Read(TeamFileRecordNumber(t), ScoutingRecordBytes(League.TeamOffenseScouting[t]));
  }
  RecordFile f(LeagueFilePath(DefenseScoutingFileName), ScoutingRecord::RecordLength);
  f.Read(TeamFileRecordNumber(t), ScoutingRecordBytes(League.TeamDefenseScouting[t]));
}

bool WriteTeamScouting(int t) {
  if (!ValidTeam(t)) return false;
  bool ok;
  {
    RecordFile f(LeagueFilePath(OffenseScoutingFileName), ScoutingRecord::RecordLength);
    ok = f.Write(TeamFileRecordNumber(t), ScoutingRecordBytes(League.TeamOffenseScouting[t])) && f.Flush();
  }
  RecordFile f(LeagueFilePath(DefenseScoutingFileName), ScoutingRecord::RecordLength);
  return f.Write(TeamFileRecordNumber(t), ScoutingRecordBytes(League.TeamDefenseScouting[t])) && f.Flush() && ok;
}

namespace {

// A team's FbGameData records follow one another (records (t - 1) x 100 + 1 to t x 100): the
// save writes them as one block of the team, block t holding team t's records, encoded in
// place instead of each through a record of its own.
constexpr int GameDataBlockLength = RosterSize * TeamGameData::RecordLength;
uint8_t* GameDataRecordIn(uint8_t* block, int p) {
  return block + static_cast<std::size_t>(p - 1) * TeamGameData::RecordLength;
}

// A last-game record's bytes, as its field list writes them: its kept image, then its
// fields. Each table of figures lies in memory as the file stores it (little-endian whole
// numbers one after another), so it goes in one copy instead of figure by figure: a posting
// writes both teams' hundred records.
void EncodeTeamGameData(const TeamGameData& r, uint8_t* bytes) {
  if constexpr (std::endian::native != std::endian::little) {
    EncodeRecord(r, bytes);
  } else {
    static_assert(sizeof(r.GameFiguresA) == 60 && sizeof(r.GameFiguresB) == 30 && sizeof(r.GameFiguresC) == 60);
    constexpr std::size_t KeptFrom = 152;  // the bytes no field names
    std::memcpy(bytes + KeptFrom, r.Raw.data() + KeptFrom, TeamGameData::RecordLength - KeptFrom);
    bytes[0] = r.GameDataMarker;
    std::memcpy(bytes + 1, r.GameFiguresA.begin(), sizeof(r.GameFiguresA));
    std::memcpy(bytes + 61, r.GameFiguresB.begin(), sizeof(r.GameFiguresB));
    std::memcpy(bytes + 91, r.GameFiguresC.begin(), sizeof(r.GameFiguresC));
    bytes[151] = r.GameFiguresCount;
  }
}

}  // namespace

namespace {

// A game-data record decoded as its field list decodes it. Every field lies inside the
// record, which is whole in memory, and on a little-endian host each array of the record is
// its bytes as they stand: a team's hundred records are then copied a block at a time
// instead of walked a byte at a time.
void DecodeGameDataRecord(const uint8_t* bytes, TeamGameData& r) {
  if constexpr (std::endian::native != std::endian::little) {
    DecodeRecord(bytes, r);
  } else {
    static_assert(sizeof(r.GameFiguresA) == 60 && sizeof(r.GameFiguresB) == 30 && sizeof(r.GameFiguresC) == 60);
    std::memcpy(r.Raw.data(), bytes, TeamGameData::RecordLength);
    r.GameDataMarker = bytes[0];
    std::memcpy(r.GameFiguresA.begin(), bytes + 1, sizeof(r.GameFiguresA));
    std::memcpy(r.GameFiguresB.begin(), bytes + 61, sizeof(r.GameFiguresB));
    std::memcpy(r.GameFiguresC.begin(), bytes + 91, sizeof(r.GameFiguresC));
    r.GameFiguresCount = bytes[151];
  }
}

}  // namespace

void ReadTeamGameData(int t) {
  if (!ValidTeam(t)) return;
  // Record by record: the file keeps the team's block in memory, and each record is decoded
  // from its own bytes there.
  RecordFile f(LeagueFilePath(GameDataFileName), TeamGameData::RecordLength);
  for (int p = 1; p <= RosterSize; ++p)
    DecodeGameDataRecord(f.View(GameDataRecordNumber(t, p)), League.LeaguePlayerGameData[p][t]);
}

bool WriteTeamGameData(int t) {
  if (!ValidTeam(t)) return false;
  // A record's encoding starts from its whole kept image (Raw), so the block needs no
  // clearing first: what it held is overwritten byte for byte.
  const auto block = std::make_unique_for_overwrite<uint8_t[]>(GameDataBlockLength);
  for (int p = 1; p <= RosterSize; ++p) EncodeTeamGameData(League.LeaguePlayerGameData[p][t], GameDataRecordIn(block.get(), p));
  RecordFile f(LeagueFilePath(GameDataFileName), GameDataBlockLength);
  const bool ok = f.Write(t, block.get());
  return f.Flush() && ok;
}

NicknameRecord ReadNicknameRecord(RecordFile& nicknames, int t, int p) {
  NicknameRecord r;
  if (ValidTeam(t) && p >= 1 && p <= RosterSize) ReadInto(nicknames, NicknameRecordNumber(t, p), r);
  return r;
}

bool WriteSlotNickname(RecordFile& nicknames, int t, int s, int p) {
  if (!ValidTeam(t) || !ValidSlot(s) || p < 1 || p > RosterSize) return false;
  NicknameRecord r;
  // The nickname field is written blank-padded over its whole width.
  std::fill(r.Raw.begin() + 1, r.Raw.end(), static_cast<uint8_t>(' '));
  // Written with the marker: the nickname is settled, and later loads keep it.
  r.NicknameMarker = 22;
  r.Nickname = League.PlayerNicknames[s][p].substr(0, 20);
  return WriteFrom(nicknames, NicknameRecordNumber(t, p), r);
}

void ReadSlotAlternate(RecordFile& alternates, int t, int s, int p) {
  if (!ValidTeam(t) || !ValidSlot(s) || p < 1 || p > RosterSize) return;
  ReadInto(alternates, AlternateRecordNumber(t, p), League.AlternateRealityRatings[s][p]);
}

bool WriteSlotAlternate(RecordFile& alternates, int t, int s, int p) {
  if (!ValidTeam(t) || !ValidSlot(s) || p < 1 || p > RosterSize) return false;
  return WriteFrom(alternates, AlternateRecordNumber(t, p), League.AlternateRealityRatings[s][p]);
}

// ---- The roster ---------------------------------------------------------------------------

void ClearSlotPlayerRecords(int s) {
  if (!ValidSlot(s)) return;
  LeagueState& L = League;
  for (int p = 1; p <= RosterSize; ++p) {
    L.SlotPlayerIds[s][p] = PlayerIdentity{};
    for (int set = RealStatSet; set <= ReplayStatSet; ++set) L.SlotPlayerStats[set][s][p] = PlayerSeasonStats{};
    L.SlotPlayerExtraStats[ReplayStatSet][s][p] = PlayerExtraStats{};
    L.SlotPlayerStatArrays[ReplayStatSet][s][p] = PlayerStatArrays{};
    L.SlotPlayerRatings[s][p] = PlayerRatings{};
    L.SlotPlayerTraits[s][p] = PlayerTraits{};
    L.SlotPlayerUsage[s][p] = PlayerUsage{};
    L.AlternateRealityRatings[s][p] = AlternateRecord{};
    L.PlayerNicknames[s][p].clear();
    for (int set = 1; set <= StatSetCount; ++set) L.SlotTeamStatBlocks[set][s][p] = Stat2000Record{};
    L.RosterSlotKeptRecords[s][p] = 0;
  }
}

namespace {

// Calls f(kind, record) for each record of roster slot p of slot s, in the group's order.
template <class F>
void ForEachPlayerRecord(int s, int p, F&& f) {
  LeagueState& L = League;
  f(PlayerRecordKind::Identity, L.SlotPlayerIds[s][p]);
  f(PlayerRecordKind::RealStats, L.SlotPlayerStats[RealStatSet][s][p]);
  f(PlayerRecordKind::ReplayStats, L.SlotPlayerStats[ReplayStatSet][s][p]);
  f(PlayerRecordKind::ExtraStats, L.SlotPlayerExtraStats[ReplayStatSet][s][p]);
  f(PlayerRecordKind::StatArrays, L.SlotPlayerStatArrays[ReplayStatSet][s][p]);
  f(PlayerRecordKind::Ratings, L.SlotPlayerRatings[s][p]);
  f(PlayerRecordKind::Traits, L.SlotPlayerTraits[s][p]);
  f(PlayerRecordKind::Usage, L.SlotPlayerUsage[s][p]);
}

}  // namespace

namespace {

// ReadRosterPlayer with read(n, record) reading record n of the roster file.
template <class Read>
void ReadRosterPlayerWith(int formatWord, int t, int s, int p, Read&& read) {
  if (!ValidSlot(s) || p < 1 || p > RosterSize) return;
  int records = 0;
  ForEachPlayerRecord(s, p, [&](PlayerRecordKind kind, auto& record) {
    const int64_t n = RosterRecordNumber(formatWord, p, kind);
    if (n == 0) return;
    read(n, record);
    ++records;
  });
  League.RosterSlotKeptRecords[s][p] = League.SlotPlayerIds[s][p].TeamNumber != t ? static_cast<uint8_t>(records) : 0;
}

}  // namespace

void ReadRosterPlayer(RecordFile& roster, int formatWord, int t, int s, int p) {
  ReadRosterPlayerWith(formatWord, t, s, p, [&](int64_t n, auto& record) { ReadInto(roster, n, record); });
}

RosterFileImage::RosterFileImage(std::string_view path)
    : bytes_(new uint8_t[static_cast<std::size_t>(RosterFileRecords) * PlayerRecordLength]) {
  // The whole image as one record: one read, zero bytes after the file's end.
  RecordFile f(path, RosterFileRecords * PlayerRecordLength);
  f.Read(1, bytes_.get());
}

void ReadRosterPlayer(const RosterFileImage& roster, int formatWord, int t, int s, int p) {
  // Every record number of a roster lies inside the image (RosterFileRecords).
  ReadRosterPlayerWith(formatWord, t, s, p, [&](int64_t n, auto& record) { DecodePlayerRecord(roster.Record(n), record); });
}

namespace {

// Encodes each record of roster slot p as the 2004 layout stores it (PlayerRecordLength bytes)
// over place(n), the bytes of its record number n, and then calls done(n, bytes). A kept
// roster slot stays as it was read until a player of the team is put there: every record of
// the group keeps the image it was read with in Raw.
template <class Place, class Done>
void EncodeRosterPlayerRecords(int t, int s, int p, Place&& place, Done&& done) {
  const int kept = League.SlotPlayerIds[s][p].TeamNumber != t ? League.RosterSlotKeptRecords[s][p] : 0;
  ForEachPlayerRecord(s, p, [&](PlayerRecordKind kind, auto& record) {
    static_assert(std::remove_reference_t<decltype(record)>::RecordLength == PlayerRecordLength);
    const int64_t n = RosterRecordNumber(RosterFormat2004, p, kind);
    uint8_t* bytes = place(n);
    if (static_cast<int>(kind) <= kept) {
      std::copy(record.Raw.begin(), record.Raw.end(), bytes);
    } else {
      // Every record of the group keeps its whole image, so it is written over zeros.
      std::fill_n(bytes, PlayerRecordLength, 0);
      EncodePlayerRecord(record, bytes);
    }
    done(n, bytes);
  });
}

}  // namespace

bool WriteRosterPlayer(RecordFile& roster, int t, int s, int p) {
  if (!ValidSlot(s) || p < 1 || p > RosterSize) return false;
  bool ok = true;
  std::array<uint8_t, PlayerRecordLength> bytes;
  EncodeRosterPlayerRecords(
      t, s, p, [&](int64_t) { return bytes.data(); },
      [&](int64_t n, const uint8_t* record) { ok = roster.Write(n, record) && ok; });
  return ok;
}

void EncodeRosterPlayer(std::vector<uint8_t>& image, int t, int s, int p) {
  if (!ValidSlot(s) || p < 1 || p > RosterSize) return;
  // Each record encoded in its place in the image, not through a copy.
  EncodeRosterPlayerRecords(
      t, s, p,
      [&](int64_t n) {
        const auto at = static_cast<std::size_t>((n - 1) * PlayerRecordLength);
        if (image.size() < at + PlayerRecordLength) image.resize(at + PlayerRecordLength, 0);
        return image.data() + at;
      },
      [](int64_t, const uint8_t*) {});
}

namespace {

// Every roster slot's record of a row back to its start value. The record holds whole numbers
// and bytes only, each starting at zero, so the row is cleared in one pass over its bytes
// instead of a record at a time.
template <class R>
void ClearRosterRow(OneBased<R, RosterSize>& row) {
  static_assert(std::is_trivially_copyable_v<R>);
  std::memset(static_cast<void*>(row.begin()), 0, sizeof(R) * RosterSize);
}

}  // namespace

void ClearSlotRecordsLeftUnread(int s, int formatWord) {
  if (!ValidSlot(s)) return;
  LeagueState& L = League;
  // A format-2004 roster stores every record of every roster slot.
  const bool storesAll = formatWord == RosterFormat2004;
  for (int p = 1; p <= RosterSize; ++p) {
    if (!storesAll) {
      ForEachPlayerRecord(s, p, [&](PlayerRecordKind kind, auto& record) {
        if (RosterRecordNumber(formatWord, p, kind) == 0) record = std::remove_reference_t<decltype(record)>{};
      });
    }
    L.PlayerNicknames[s][p].clear();
    L.RosterSlotKeptRecords[s][p] = 0;
  }
  ClearRosterRow(L.AlternateRealityRatings[s]);
  for (int set = 1; set <= StatSetCount; ++set) ClearRosterRow(L.SlotTeamStatBlocks[set][s]);
}

void ReadTeamRoster(int t, int s) {
  if (!ValidTeam(t) || !ValidSlot(s)) return;
  const int formatWord = League.SlotTeam[s].FormatWord;
  ClearSlotRecordsLeftUnread(s, formatWord);
  const RosterFileImage roster(LeagueFilePath(RosterFileName(t)));
  for (int p = 1; p <= RosterSize; ++p) ReadRosterPlayer(roster, formatWord, t, s, p);
}

bool WriteTeamRoster(int t, int s) {
  if (!ValidTeam(t) || !ValidSlot(s)) return false;
  RecordFile f(LeagueFilePath(RosterFileName(t)), PlayerRecordLength);
  bool ok = true;
  for (int p = 1; p <= RosterSize; ++p) ok = WriteRosterPlayer(f, t, s, p) && ok;
  return f.Flush() && ok;
}

// ---- STAT2000 -----------------------------------------------------------------------------

namespace {

template <class T, long N>
bool WithinLimit(const OneBased<T, N>& a, int limit) {
  for (const T& v : a)
    if (v > limit) return false;
  return true;
}

// True when every element of the block's fourteen arrays is within its limit (the first
// array may not be negative either).
bool Stat2000BlockWithinLimits(const Stat2000Record& b) {
  for (int16_t v : b.ExtraArrayA)
    if (v < 0) return false;
  return WithinLimit(b.ExtraArrayA, 222) && WithinLimit(b.ExtraArrayB, 222) && WithinLimit(b.ExtraArrayC, 3000) &&
         WithinLimit(b.ExtraArrayD, 55) && WithinLimit(b.ExtraArrayE, 55) && WithinLimit(b.ExtraArrayF, 95) &&
         WithinLimit(b.StatArrayA, 155) && WithinLimit(b.StatArrayB, 155) && WithinLimit(b.StatArrayC, 2000) &&
         WithinLimit(b.StatArrayD, 55) && WithinLimit(b.StatArrayE, 155) && WithinLimit(b.StatArrayF, 2000) &&
         WithinLimit(b.StatArrayG, 155);  // StatArrayH has no limit
}

void ZeroStat2000Arrays(Stat2000Record& b) {
  b.ExtraArrayA.Fill(0);
  b.ExtraArrayB.Fill(0);
  b.ExtraArrayC.Fill(0);
  b.ExtraArrayD.Fill(0);
  b.ExtraArrayE.Fill(0);
  b.ExtraArrayF.Fill(0);
  b.StatArrayA.Fill(0);
  b.StatArrayB.Fill(0);
  b.StatArrayC.Fill(0);
  b.StatArrayD.Fill(0);
  b.StatArrayE.Fill(0);
  b.StatArrayF.Fill(0);
  b.StatArrayG.Fill(0);
  b.StatArrayH.Fill(0);
}

template <class To, class From, long N>
void CopyArray(OneBased<To, N>& to, const OneBased<From, N>& from) {
  for (long i = 1; i <= N; ++i) to[i] = static_cast<To>(from[i]);
}

}  // namespace

void LoadTeamStat2000() {
  LeagueState& L = League;
  const int t = L.CurrentTeamNumber;
  const int s = L.CurrentTeamSlot;
  if (!ValidTeam(t) || !ValidSlot(s)) return;
  const TeamRecord& team = L.SlotTeam[s];
  const int gamesPlayed = team.Wins + team.Losses + team.Ties;

  // A player without a taken record gets zero arrays rather than what the slot held before.
  for (int p = 1; p <= RosterSize; ++p) L.SlotTeamStatBlocks[ReplayStatSet][s][p] = Stat2000Record{};

  RecordFile f(LeagueFilePath(Stat2000FileName), Stat2000Record::RecordLength);
  std::vector<uint8_t> bytes;
  for (int r = 1; r <= Stat2000RecordsPerTeam; ++r) {
    bytes = f.Read(Stat2000RecordNumber(t, r));
    const int set = bytes[0];
    const int p = bytes[1];
    if (set < 1 || set > 2 || p < 1 || p > RosterSize || gamesPlayed < 1) continue;
    Stat2000Record& block = L.SlotTeamStatBlocks[ReplayStatSet][s][p];
    DecodeRecord(bytes.data(), block);
    if (!Stat2000BlockWithinLimits(block)) ZeroStat2000Arrays(block);
  }

  for (int p = 1; p <= RosterSize; ++p) {
    const Stat2000Record& b = L.SlotTeamStatBlocks[ReplayStatSet][s][p];
    PlayerExtraStats& x = L.SlotPlayerExtraStats[ReplayStatSet][s][p];
    PlayerStatArrays& a = L.SlotPlayerStatArrays[ReplayStatSet][s][p];
    CopyArray(x.ExtraArrayA, b.ExtraArrayA);
    CopyArray(x.ExtraArrayB, b.ExtraArrayB);
    CopyArray(x.ExtraArrayC, b.ExtraArrayC);
    CopyArray(x.ExtraArrayD, b.ExtraArrayD);
    CopyArray(x.ExtraArrayE, b.ExtraArrayE);
    CopyArray(x.ExtraArrayF, b.ExtraArrayF);
    CopyArray(a.StatArrayA, b.StatArrayA);
    CopyArray(a.StatArrayB, b.StatArrayB);
    CopyArray(a.StatArrayC, b.StatArrayC);
    CopyArray(a.StatArrayD, b.StatArrayD);
    CopyArray(a.StatArrayE, b.StatArrayE);
    CopyArray(a.StatArrayF, b.StatArrayF);
    CopyArray(a.StatArrayG, b.StatArrayG);
    CopyArray(a.StatArrayH, b.StatArrayH);
  }
}

// ---- Game totals --------------------------------------------------------------------------

void ResetTeamGameTotals() {
  LeagueState& L = League;
  L.CurrentStatSet = GameStatSet;
  const int s = L.CurrentTeamSlot;
  if (!ValidSlot(s)) return;
  const int t = L.SlotTeamNumber[s];
  if (!ValidTeam(t)) return;
  ForEachTeamGameTotal(L.TeamMiscRecords[t], L.TeamMiscRecords[t], [](auto& total, auto&) { total = 0; });
}

}  // namespace gv
