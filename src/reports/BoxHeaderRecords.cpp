// The four header records of a box-score file: the game situation and both teams' game
// totals at the moment the file was written.
#include <algorithm>
#include <cmath>

#include "engine/GameState.h"
#include "engine/LineScore.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "platform/Numbers.h"
#include "platform/RecordCodec.h"
#include "platform/Texts.h"
#include "reports/BoxScoreFile.h"
#include "stats/TeamStatTables.h"
#include "stats/GameFilm.h"

namespace gv {

// Both directions go through this shared copy: writing fills it from the live game before
// encoding, and reading decodes into it before handing the values out. After either call it still
// holds the records last written or read.
BoxHeaderState BoxHeaders;

// One field list serves both FieldWriter and FieldReader, so writing and reading can't disagree
// about the layout. Offsets count from 0 within the record, and the records start 100 bytes apart,
// so a field reaching past byte 99 would run into the next record. No field covers byte 71;
// closing that gap would shift everything after it away from files already written.
template <class IO>
void Fields(IO& io, BoxHeaderRecord& r) {
  io.Text(0, 20, r.ScoreText);
  io.Text(20, 15, r.PlayboxState);
  io.Text(35, 1, r.ScheduledGame);
  io.I16(36, r.ScheduleGameIndex);
  io.I16(38, r.SelectedScheduleGame);
  io.Text(40, 1, r.GameType);
  io.Text(41, 8, r.OffensePlayCall);
  io.Text(49, 8, r.DefensiveCall);
  io.U8(57, r.OffenseSide);
  io.U8(58, r.DefenseSide);
  io.U8(59, r.CoinTossWinner);
  io.I16(60, r.GameParkIndex);
  io.Text(62, 9, r.WindText);
  io.Text(72, 8, r.PrecipitationText);
  io.I16(80, r.GameTemperature);
  io.F64(82, r.WindSpeed);
  io.F64(90, r.FootingModifier);
  io.Text(98, 1, r.InternetMark);
  io.Text(99, 1, r.ClockStopped);
}

// Written once for each side, at image offsets 100 and 200. Counts take one byte, yardage totals
// that can go negative or grow large take two. Bytes 0, 1, 6, 21 and 22 belong to no field.
template <class IO>
void Fields(IO& io, BoxTeamStateRecord& r) {
  io.U8(2, r.RealSeasonGames);
  io.U8(3, r.TimeoutsLeft);
  io.U8(4, r.AudiblesLeft);
  io.U8(5, r.TeamNumber);
  io.Text(7, 1, r.CoachType);
  io.U8(8, r.TeamFumbles);
  io.U8(9, r.TeamRushingAttempts);
  io.I16(10, r.TeamRushingYards);
  io.U8(12, r.TeamRushingTouchdowns);
  io.U8(13, r.TeamPassAttempts);
  io.U8(14, r.TeamPassCompletions);
  io.I16(15, r.TeamPassingYards);
  io.U8(17, r.TeamTimesSacked);
  io.U8(18, r.TeamInterceptionsThrown);
  io.U8(19, r.TeamPassingTouchdowns);
  io.U8(20, r.TeamSafeties);
  io.U8(23, r.ThirdDownConversions);
  io.U8(24, r.ThirdDownAttempts);
  io.I16(25, r.TeamNetOffense);
  io.U8(27, r.TeamPenalties);
  io.U8(28, r.TeamPenaltyYards);
  io.U8(29, r.TeamSackYardsLost);
  io.U8(30, r.TeamTurnovers);
  io.U8(31, r.TeamFirstDowns);
  io.U8(32, r.TeamScore);
  io.U8(33, r.TeamPunts);
  io.I16(34, r.TeamPuntYards);
  io.U8(36, r.TeamPuntReturns);
  io.I16(37, r.TeamPuntReturnYards);
  io.U8(39, r.TeamKickReturns);
  io.I16(40, r.TeamKickReturnYards);
  io.U8(42, r.TeamExtraPointAttempts);
  io.U8(43, r.TeamExtraPointsMade);
  io.U8(44, r.TeamFieldGoalAttempts);
  io.U8(45, r.TeamFieldGoalsMade);
  // Takes bytes 46 to 50, one for each scoring period, since the next field starts at 51.
  io.U8s(46, r.QuarterScores);
  io.I32(51, r.PossessionSeconds);
  io.U8(55, r.FourthDownConversions);
  io.U8(56, r.FourthDownAttempts);
  io.U8(57, r.ChallengesLeft);
  io.Text(58, 40, r.InjuryListPart);
  io.U8(98, r.GameOffenseScoutingCount);
  io.U8(99, r.GameDefenseScoutingCount);
}

// Repeats several header values in other widths: wind speed is one byte here and a double in the
// header, wind text has 6 characters instead of 9, precipitation text 12 instead of 8. Changing
// one of the two lists does not change the other.
template <class IO>
void Fields(IO& io, BoxExtraStateRecord& r) {
  io.Text(0, 1, r.GameType);
  io.Text(1, 1, r.CoachType1);
  io.Text(2, 1, r.CoachType2);
  io.U8(3, r.CurrentDown);
  io.U8(4, r.YardsToGo);
  io.Text(5, 1, r.TwoMinuteWarningQ2);
  io.Text(6, 1, r.TwoMinuteWarningQ4);
  io.U8(7, r.ScoringLineCount);
  io.Text(8, 1, r.ResumedGame);
  io.U8(9, r.DrivePlays);
  io.I16(10, r.DriveYards);
  io.I16(12, r.GameSecondsElapsed);
  io.U8(19, r.OffenseFormation);
  io.U8(20, r.DefenseFormation);
  io.U8(21, r.YardsToGoal);
  io.Text(22, 1, r.ScheduledGame);
  io.U8(25, r.GameQuarter);
  io.I16(26, r.QuarterSecondsLeft);
  io.F64(36, r.FootingModifier);
  io.U8(44, r.WindSpeed);
  io.U8(45, r.SpecialNarrationCode);
  io.U8(46, r.FirstHalfReceiver);
  io.U8(47, r.FirstHalfKicker);
  io.U8(51, r.DriveLineCount);
  io.I16(52, r.PointSpreadFavorite);
  io.I16(54, r.PointSpread);
  io.I16(56, r.GameTemperature);
  io.Text(58, 6, r.WindText);
  io.Text(64, 12, r.PrecipitationText);
  io.Text(76, 12, r.GameMvpName);
  io.U8(88, r.SnowLevel);
  io.U8(89, r.RainLevel);
  io.U8(90, r.Week);
  io.U8(91, r.PlayLogCount);
  io.I16(92, r.SelectedScheduleGame);
  io.Text(94, 1, r.InternetMark);
  io.Text(95, 1, r.PlayoffGame);
  io.U8(96, r.PlayoffGameNumber);
  io.U8(97, r.SecondHalfChooser);
  io.U8(99, r.LayoutMark);
}

GV_RECORD_FIELDS(BoxHeaderRecord)
GV_RECORD_FIELDS(BoxTeamStateRecord)
GV_RECORD_FIELDS(BoxExtraStateRecord)

namespace {

// Short names for narrowing a counter to its field size. They take long long so that a counter of
// a wider or signed type arrives whole; ToByte and ToInt16 decide what becomes of a value that
// doesn't fit.
uint8_t B(long long v) { return ToByte(v); }
int16_t W(long long v) { return ToInt16(v); }
// Zero passes as valid because it stands for no side chosen yet. SideOrZero turns a negative
// number or one above GameSideCount into that same zero.
bool ValidSide(long v) { return v >= 0 && v <= GameSideCount; }
long SideOrZero(long v) { return ValidSide(v) ? v : 0; }

// Writes the record in place at the given offset. The image grows when it is too short but is
// never cut, so whatever follows the record stays. The record is taken by non-const reference only
// because the shared field list also has to serve the reader.
template <class R>
void Encode(std::vector<uint8_t>& image, std::size_t at, R& r) {
  if (image.size() < at + R::RecordLength) image.resize(at + R::RecordLength, 0);
  // The pointer is taken after the resize, which may move the vector's storage.
  FieldWriter io(image.data() + at, R::RecordLength);
  Fields(io, r);
}

// Reads through a zero-filled buffer of full record length, so a short image gives zeros for the
// lacking bytes instead of a read past its end. With 250 bytes, a record at 200 gets 50 real bytes
// and zeros after them, and one at 300 is all zeros.
template <class R>
void Decode(const std::vector<uint8_t>& image, std::size_t at, R& r) {
  std::vector<uint8_t> bytes(R::RecordLength, 0);
  // The sizes are unsigned, so without this test the subtraction below would wrap to a huge count
  // when the offset lies past the end.
  if (at < image.size())
    std::copy_n(image.begin() + static_cast<long>(at), std::min<std::size_t>(R::RecordLength, image.size() - at),
                bytes.begin());
  FieldReader io(bytes.data(), bytes.size());
  Fields(io, r);
}

// Collects the situation record from the live game and corrects the game on the way: a negative
// YardsToGoal and an oversized PlayLogCount are changed in Game itself. LayoutMark and
// DriveLineCount are left for WriteBoxScoreHeader to set.
BoxExtraStateRecord FillExtraState() {
  GameState& G = Game;
  BoxExtraStateRecord r;
  r.GameType = Session.GameType;
  r.CoachType1 = Session.CoachType[1];
  r.CoachType2 = Session.CoachType[2];
  r.CurrentDown = B(G.CurrentDown);
  // Only the stored value is raised to zero here; the game keeps its own number.
  r.YardsToGo = B(std::max<int>(G.YardsToGo, 0));
  r.TwoMinuteWarningQ2 = G.TwoMinuteWarningGiven[2];
  r.TwoMinuteWarningQ4 = G.TwoMinuteWarningGiven[4];
  r.ScoringLineCount = B(G.ScoringLineCount);
  r.ResumedGame = G.ResumedGame;
  r.DrivePlays = B(G.DrivePlays);
  r.DriveYards = G.DriveYards;
  // The field keeps the drive's own clock: the one the engine runs play by play and the
  // scoreboard and the drive lines show, so a resumed game shows its drive as it stood.
  r.GameSecondsElapsed = W(G.DriveSecondsElapsed);
  r.OffenseFormation = B(G.OffenseFormation);
  r.DefenseFormation = B(G.DefenseFormation);
  if (G.YardsToGoal < 0) G.YardsToGoal = 0;
  r.YardsToGoal = B(G.YardsToGoal);
  r.ScheduledGame = G.ScheduledGame;
  r.GameQuarter = B(G.GameQuarter);
  r.QuarterSecondsLeft = W(G.QuarterSecondsLeft);
  r.FootingModifier = G.FootingModifier;
  r.WindSpeed = B(G.WindSpeed);
  r.SpecialNarrationCode = B(G.SpecialNarrationCode);
  // An unset or negative side is stored as 0, which reads back as no side.
  r.FirstHalfReceiver = G.FirstHalfReceiver > 0 ? B(G.FirstHalfReceiver) : 0;
  r.FirstHalfKicker = G.FirstHalfKicker > 0 ? B(G.FirstHalfKicker) : 0;
  r.PointSpreadFavorite = W(G.PointSpreadFavorite);
  r.PointSpread = W(G.PointSpread);
  r.GameTemperature = W(G.GameTemperature);
  r.WindText = Left(G.WindText, 6);
  r.PrecipitationText = Left(G.PrecipitationText, 12);
  r.GameMvpName = Left(G.GameMvpName, 12);
  r.SnowLevel = B(G.SnowLevel);
  r.RainLevel = B(G.RainLevel);
  // The week comes from the current score record, but reading puts it in CurrentScheduleWeek.
  r.Week = GameRecords.CurrentScoreRecord.Week;
  // The count has one byte in the record, so 300 entries become 255, in the live game as well.
  if (G.PlayLogCount > 255) G.PlayLogCount = 255;
  r.PlayLogCount = B(G.PlayLogCount);
  r.SelectedScheduleGame = W(G.SelectedScheduleGame);
  // This mark also counts a host side above zero, a case the header's mark of the same name
  // doesn't test.
  r.InternetMark =
      (G.InternetHostTeamSide > 0 || G.InternetGame == "Y" || G.InternetHostActive == "Y") ? "Y" : "N";
  r.PlayoffGame = Session.PlayoffGame;
  r.PlayoffGameNumber = B(G.PlayoffGameNumber);
  r.SecondHalfChooser = G.SecondHalfChooser > 0 ? B(G.SecondHalfChooser) : 0;
  return r;
}

// Collects one side's totals; side must be from 1 to GameSideCount. It is not a pure read:
// negative counters are raised to zero, penalty and sack yards are capped and net offense is
// worked out anew, all in the live state.
BoxTeamStateRecord FillTeamState(int side) {
  GameState& G = Game;
  LeagueState& L = League;
  TeamStatsState& T = TeamStats;
  BoxTeamStateRecord r;
  if (L.RealSeasonGames[side] < 0) L.RealSeasonGames[side] = 0;
  r.RealSeasonGames = ToByte(L.RealSeasonGames[side]);
  // The list holds addresses, so the loop corrects the live counters themselves before they are
  // narrowed to bytes.
  for (auto* v : {&G.TimeoutsLeft[side], &G.AudiblesLeft[side], &G.ChallengesLeft[side]})
    if (*v < 0) *v = 0;
  r.TimeoutsLeft = B(G.TimeoutsLeft[side]);
  r.AudiblesLeft = B(G.AudiblesLeft[side]);
  const int team = L.SlotTeamNumber[side];
  r.TeamNumber = B(team);
  r.CoachType = Session.CoachType[side];
  r.TeamFumbles = B(T.TeamFumbles[side]);
  r.TeamRushingAttempts = B(T.TeamRushingAttempts[side]);
  r.TeamRushingYards = W(T.TeamRushingYards[side]);
  r.TeamRushingTouchdowns = B(T.TeamRushingTouchdowns[side]);
  r.TeamPassAttempts = B(T.TeamPassAttempts[side]);
  r.TeamPassCompletions = B(T.TeamPassCompletions[side]);
  r.TeamPassingYards = W(T.TeamPassingYards[side]);
  r.TeamTimesSacked = B(T.TeamTimesSacked[side]);
  r.TeamInterceptionsThrown = B(T.TeamInterceptionsThrown[side]);
  r.TeamPassingTouchdowns = B(T.TeamPassingTouchdowns[side]);
  r.TeamSafeties = B(G.TeamSafeties[side]);
  r.ThirdDownConversions = B(G.ThirdDownConversions[side]);
  r.ThirdDownAttempts = B(G.ThirdDownAttempts[side]);
  r.TeamPenalties = B(G.TeamPenalties[side]);
  if (G.TeamPenaltyYards[side] > 255) G.TeamPenaltyYards[side] = 255;
  r.TeamPenaltyYards = B(G.TeamPenaltyYards[side]);
  // The cap must precede the net offense below, which subtracts this figure. With 120 rushing
  // yards, 250 passing yards and 30 lost to sacks, the net is 340.
  if (G.TeamSackYardsLost[side] > 255) G.TeamSackYardsLost[side] = 255;
  r.TeamSackYardsLost = B(G.TeamSackYardsLost[side]);
  // Set here as the box text sets it, so the record holds this game's figure, not a stale one.
  G.TeamNetOffense[side] = T.TeamRushingYards[side] + T.TeamPassingYards[side] - G.TeamSackYardsLost[side];
  r.TeamNetOffense = W(G.TeamNetOffense[side]);
  r.TeamTurnovers = B(G.TeamTurnovers[side]);
  r.TeamFirstDowns = B(G.TeamFirstDowns[side]);
  r.TeamScore = B(G.TeamScore[side]);
  r.TeamPunts = B(G.TeamPunts[side]);
  r.TeamPuntYards = W(G.TeamPuntYards[side]);
  // The kick plays keep the game's return totals in the game state.
  r.TeamPuntReturns = B(G.TeamPuntReturns[side]);
  r.TeamPuntReturnYards = W(G.TeamPuntReturnYards[side]);
  r.TeamKickReturns = B(G.TeamKickReturns[side]);
  r.TeamKickReturnYards = W(G.TeamKickReturnYards[side]);
  r.TeamExtraPointAttempts = B(G.TeamExtraPointAttempts[side]);
  r.TeamExtraPointsMade = B(G.TeamExtraPointsMade[side]);
  r.TeamFieldGoalAttempts = B(G.TeamFieldGoalAttempts[side]);
  r.TeamFieldGoalsMade = B(G.TeamFieldGoalsMade[side]);
  // The record keeps one overtime byte: it holds every overtime period's points.
  for (int q = 1; q <= ScorePeriods; ++q) r.QuarterScores[q] = B(LineScorePoints(G, side, q));
  // The team number serves as an index into TeamMiscRecords. A slot without a number in range
  // leaves the record's possession time at its default.
  if (team >= 1 && team <= MaxTeamNumber)
    r.PossessionSeconds = ToInt32(static_cast<double>(RoundEven(L.TeamMiscRecords[team].TimeOfPossession[1])));
  r.FourthDownConversions = B(G.FourthDownConversions[side]);
  r.FourthDownAttempts = B(G.FourthDownAttempts[side]);
  r.ChallengesLeft = B(G.ChallengesLeft[side]);
  // Both sides share one injury text of 80 characters: side 1 stores characters 1 to 40 and side 2
  // stores 41 to 80. Anything longer is not saved.
  r.InjuryListPart = Mid(G.GameInjuryList, side == 1 ? 1 : 41, 40);
  r.GameOffenseScoutingCount = B(G.GameOffenseScoutingCount[side]);
  r.GameDefenseScoutingCount = B(G.GameDefenseScoutingCount[side]);
  return r;
}

BoxHeaderRecord FillHeader() {
  GameState& G = Game;
  const LeagueState& L = League;
  BoxHeaderRecord r;
  // Builds a line such as "ABC 21 XYZ 14", which has 20 characters of room in the record.
  r.ScoreText = UCase(RTrim(L.SlotTeam[1].Abbreviation)) + " " + std::to_string(G.TeamScore[1]) + " " +
                UCase(RTrim(L.SlotTeam[2].Abbreviation)) + " " + std::to_string(G.TeamScore[2]);
  r.PlayboxState = G.PlayboxState;
  r.ScheduledGame = G.ScheduledGame;
  r.ScheduleGameIndex = W(G.ScheduleGameIndex);
  r.SelectedScheduleGame = W(G.SelectedScheduleGame);
  r.GameType = Session.GameType;
  r.OffensePlayCall = G.OffensePlayCall;
  r.DefensiveCall = G.DefensiveCall;
  r.OffenseSide = B(G.OffenseSide);
  r.DefenseSide = B(G.DefenseSide);
  r.CoinTossWinner = B(G.CoinTossWinner);
  r.GameParkIndex = W(G.GameParkIndex);
  r.WindText = G.WindText;
  r.PrecipitationText = Left(G.PrecipitationText, 8);
  r.GameTemperature = W(G.GameTemperature);
  r.WindSpeed = G.WindSpeed;
  r.FootingModifier = G.FootingModifier;
  r.InternetMark = (G.InternetGame == "Y" || G.InternetHostActive == "Y") ? "Y" : "N";
  r.ClockStopped = G.ClockStopped;
  return r;
}

}  // namespace

// Takes the snapshot of the live state and lays it at the front of the image: header at 0, side 1
// at 100, side 2 at 200, situation at 300. ReadBoxScoreHeader relies on the same four offsets.
// Since the fill routines adjust some counters, the game may differ slightly after the call.
void WriteBoxScoreHeader(std::vector<uint8_t>& image) {
  BoxHeaderState& H = BoxHeaders;
  H.BoxExtraState = FillExtraState();
  for (int side = 1; side <= GameSideCount; ++side) H.BoxTeamStates[side] = FillTeamState(side);
  H.CurrentBoxHeader = FillHeader();
  // These two must be set after FillExtraState, whose result replaces the whole record.
  H.BoxExtraState.LayoutMark = 1;
  H.BoxExtraState.DriveLineCount = B(Game.DriveLineCount);
  Encode(image, 0, H.CurrentBoxHeader);
  Encode(image, 100, H.BoxTeamStates[1]);
  Encode(image, 200, H.BoxTeamStates[2]);
  Encode(image, 300, H.BoxExtraState);
}

// Decodes all four records first, then spreads them over the game, league, session and team
// statistics. Session.ResumingSavedGame must be set beforehand, because it decides whether the
// header's situation is restored too. Numbers from the file are checked or capped where they serve
// as a side, an index or a table count.
void ReadBoxScoreHeader(const std::vector<uint8_t>& image) {
  BoxHeaderState& H = BoxHeaders;
  GameState& G = Game;
  LeagueState& L = League;
  TeamStatsState& T = TeamStats;
  Decode(image, 0, H.CurrentBoxHeader);
  Decode(image, 100, H.BoxTeamStates[1]);
  Decode(image, 200, H.BoxTeamStates[2]);
  Decode(image, 300, H.BoxExtraState);
  const BoxHeaderRecord& h = H.CurrentBoxHeader;
  const BoxExtraStateRecord& x = H.BoxExtraState;

  // Play calls, the sides on offense and defense, the coin toss and the stopped clock come back
  // only for a resumed game. Values that the situation record also carries are assigned again
  // further down, so that record has the last word.
  if (Session.ResumingSavedGame == "Y") {
    Session.GameType = h.GameType;
    // Anything other than Y or N, such as a blank, counts as a stopped clock.
    G.ClockStopped = (h.ClockStopped == "Y" || h.ClockStopped == "N") ? h.ClockStopped : "Y";
    G.PlayboxState = h.PlayboxState;
    G.ScheduledGame = h.ScheduledGame;
    G.ScheduleGameIndex = h.ScheduleGameIndex;
    G.SelectedScheduleGame = h.SelectedScheduleGame;
    G.OffensePlayCall = h.OffensePlayCall;
    G.DefensiveCall = h.DefensiveCall;
    G.OffenseSide = static_cast<uint16_t>(SideOrZero(h.OffenseSide));
    G.DefenseSide = static_cast<uint16_t>(SideOrZero(h.DefenseSide));
    G.CoinTossWinner = static_cast<int16_t>(SideOrZero(h.CoinTossWinner));
    G.WindText = h.WindText;
    G.PrecipitationText = h.PrecipitationText;
    G.GameTemperature = h.GameTemperature;
    // Eight arbitrary bytes can decode to NaN or infinity, which would spread through later
    // arithmetic, so such a value becomes 0.
    G.WindSpeed = std::isfinite(h.WindSpeed) ? ToInt32(h.WindSpeed) : 0;
    G.FootingModifier = std::isfinite(h.FootingModifier) ? h.FootingModifier : 0;
  }
  G.GameParkIndex = (h.GameParkIndex >= 0 && h.GameParkIndex <= MaxParks) ? h.GameParkIndex : 0;
  for (int side = 1; side <= GameSideCount; ++side) {
    // A byte can hold up to 255, so the count is held to GameScoutingEntries.
    G.GameOffenseScoutingCount[side] = std::min<int>(H.BoxTeamStates[side].GameOffenseScoutingCount, GameScoutingEntries);
    G.GameDefenseScoutingCount[side] = std::min<int>(H.BoxTeamStates[side].GameDefenseScoutingCount, GameScoutingEntries);
  }

  // An implausible drive figure is dropped to 0, not trimmed to the limit: 26 plays become 0, and
  // so do 104 yards.
  G.DrivePlays = x.DrivePlays <= 25 ? x.DrivePlays : 0;
  G.DriveYards = (x.DriveYards >= -22 && x.DriveYards <= 99) ? x.DriveYards : 0;
  // Outside this range both clocks keep the values they had before the call, unlike plays and
  // yards, which are reset.
  if (x.GameSecondsElapsed >= 0 && x.GameSecondsElapsed <= 900) {
    G.DriveSecondsElapsed = x.GameSecondsElapsed;
    G.GameSecondsElapsed = x.GameSecondsElapsed;
  }

  Session.GameType = x.GameType;
  Session.CoachType[1] = x.CoachType1;
  Session.CoachType[2] = x.CoachType2;
  G.CurrentDown = x.CurrentDown;
  G.YardsToGo = x.YardsToGo;
  G.TwoMinuteWarningGiven[2] = x.TwoMinuteWarningQ2;
  G.TwoMinuteWarningGiven[4] = x.TwoMinuteWarningQ4;
  G.ScoringLineCount = std::min<int>(x.ScoringLineCount, 30);
  G.ResumedGame = x.ResumedGame;
  G.OffenseFormation = x.OffenseFormation <= OffenseFormationCount ? x.OffenseFormation : 0;
  // Copied after the range check, so the last reported formation agrees with the restored one.
  G.LastPbpOffenseFormation = G.OffenseFormation;
  G.DefenseFormation = x.DefenseFormation <= DefenseFormationCount ? x.DefenseFormation : 0;
  G.LastPbpDefenseFormation = G.DefenseFormation;
  G.YardsToGoal = x.YardsToGoal;
  G.ScheduledGame = x.ScheduledGame;
  G.GameQuarter = x.GameQuarter;
  G.QuarterSecondsLeft = std::max<int>(x.QuarterSecondsLeft, 0);
  G.FootingModifier = std::isfinite(x.FootingModifier) ? x.FootingModifier : 0;
  G.WindSpeed = x.WindSpeed;
  G.SpecialNarrationCode = x.SpecialNarrationCode;
  G.FirstHalfReceiver = static_cast<int16_t>(SideOrZero(x.FirstHalfReceiver));
  G.FirstHalfKicker = static_cast<int16_t>(SideOrZero(x.FirstHalfKicker));
  G.DriveLineCount = std::min<int>(x.DriveLineCount, MaxDriveLines);
  G.PointSpreadFavorite = SideOrZero(x.PointSpreadFavorite);
  G.PointSpread = x.PointSpread;
  G.GameTemperature = x.GameTemperature;
  G.WindText = x.WindText;
  G.PrecipitationText = x.PrecipitationText;
  G.GameMvpName = x.GameMvpName;
  G.SnowLevel = x.SnowLevel;
  G.RainLevel = x.RainLevel;
  G.CurrentScheduleWeek = x.Week;
  // The byte can hold up to 255, but no more than 250 entries are accepted on reading.
  G.PlayLogCount = std::min<int>(x.PlayLogCount, 250);
  G.SelectedScheduleGame = x.SelectedScheduleGame;
  G.InternetGame = x.InternetMark == "Y" ? "Y" : "N";
  Session.PlayoffGame = x.PlayoffGame;
  G.PlayoffGameNumber = x.PlayoffGameNumber;
  // A side other than 1 or 2 falls back to the first-half receiver, which therefore has to be
  // restored before this line. A stored 0 with receiver 2 gives 2.
  G.SecondHalfChooser = (x.SecondHalfChooser == 1 || x.SecondHalfChooser == 2)
                            ? static_cast<int16_t>(x.SecondHalfChooser)
                            : G.FirstHalfReceiver;

  // The loop appends each side's part, so text from an earlier game has to go first.
  G.GameInjuryList.clear();
  for (int side = 1; side <= GameSideCount; ++side) {
    const BoxTeamStateRecord& r = H.BoxTeamStates[side];
    // Padding keeps side 2 starting at character 41, where FillTeamState cuts. A 12-character part
    // for side 1 gets 28 blanks.
    G.GameInjuryList += PadField(r.InjuryListPart, 40);
    G.TimeoutsLeft[side] = r.TimeoutsLeft;
    G.AudiblesLeft[side] = r.AudiblesLeft;
    L.SlotTeamNumber[side] = r.TeamNumber;
    T.TeamFumbles[side] = r.TeamFumbles;
    T.TeamRushingAttempts[side] = r.TeamRushingAttempts;
    T.TeamRushingYards[side] = r.TeamRushingYards;
    T.TeamRushingTouchdowns[side] = r.TeamRushingTouchdowns;
    T.TeamPassAttempts[side] = r.TeamPassAttempts;
    T.TeamPassCompletions[side] = r.TeamPassCompletions;
    T.TeamPassingYards[side] = r.TeamPassingYards;
    T.TeamTimesSacked[side] = r.TeamTimesSacked;
    T.TeamInterceptionsThrown[side] = r.TeamInterceptionsThrown;
    T.TeamPassingTouchdowns[side] = r.TeamPassingTouchdowns;
    G.TeamSafeties[side] = r.TeamSafeties;
    G.ThirdDownConversions[side] = r.ThirdDownConversions;
    G.ThirdDownAttempts[side] = r.ThirdDownAttempts;
    G.TeamNetOffense[side] = r.TeamNetOffense;
    G.TeamPenalties[side] = r.TeamPenalties;
    G.TeamPenaltyYards[side] = r.TeamPenaltyYards;
    G.TeamSackYardsLost[side] = r.TeamSackYardsLost;
    G.TeamTurnovers[side] = r.TeamTurnovers;
    G.TeamFirstDowns[side] = r.TeamFirstDowns;
    G.TeamScore[side] = r.TeamScore;
    G.TeamPunts[side] = r.TeamPunts;
    G.TeamPuntYards[side] = r.TeamPuntYards;
    // The return totals live in both the team statistics and the game state, so both copies are
    // set. Writing takes them from the game state.
    T.TeamPuntReturns[side] = G.TeamPuntReturns[side] = r.TeamPuntReturns;
    T.TeamPuntReturnYards[side] = G.TeamPuntReturnYards[side] = r.TeamPuntReturnYards;
    T.TeamKickReturns[side] = G.TeamKickReturns[side] = r.TeamKickReturns;
    T.TeamKickReturnYards[side] = G.TeamKickReturnYards[side] = r.TeamKickReturnYards;
    G.TeamExtraPointAttempts[side] = r.TeamExtraPointAttempts;
    G.TeamExtraPointsMade[side] = r.TeamExtraPointsMade;
    G.TeamFieldGoalAttempts[side] = r.TeamFieldGoalAttempts;
    G.TeamFieldGoalsMade[side] = r.TeamFieldGoalsMade;
    // The fifth byte is the whole overtime; no later period is left from an earlier game.
    G.QuarterScores[side].Fill(0);
    for (int q = 1; q <= ScorePeriods; ++q) G.QuarterScores[side][q] = r.QuarterScores[q];
    // The number comes from the file and is used as an index, so the same range is tested as when
    // writing.
    if (r.TeamNumber >= 1 && r.TeamNumber <= MaxTeamNumber)
      L.TeamMiscRecords[r.TeamNumber].TimeOfPossession[1] = r.PossessionSeconds;
    G.FourthDownConversions[side] = r.FourthDownConversions;
    G.FourthDownAttempts[side] = r.FourthDownAttempts;
    G.ChallengesLeft[side] = r.ChallengesLeft;
  }
  // Drops the padding after the last part, so a game without injuries ends with an empty text
  // instead of 80 blanks.
  G.GameInjuryList = RTrim(G.GameInjuryList);
}

}  // namespace gv
