#pragma once
// The box-score file of a game: everything needed to show, print, resume or export a game
// after the game window has closed. One file, several regions: record r at record length L
// starts at byte (r - 1) x L (the header records, scoring lines, team miscellany, the
// players' game lines and game-only counters, scouting entries, drive lines, the game
// information block, the printed box text and the play log).
//
// The writer composes the whole file in memory and puts it in place by renaming a temporary
// file in the same folder, so a failed write leaves any earlier file of that name unchanged
// and a shorter game never leaves bytes of an earlier, longer one behind.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/OneBased.h"

namespace gv {

inline constexpr int BoxFileMinimumBytes = 250000;
inline constexpr int BoxTextFirstRecord = 1501;
inline constexpr int BoxTextLastRecord = 2000;
inline constexpr int BoxTextStoredLines = 450;
inline constexpr int BoxTextFilmColumnLength = 109;  // a longer line carries a film record number

// ---- Header records (record length 100, records 1 to 4) ------------------------------------

struct BoxHeaderRecord {
  static constexpr int RecordLength = 100;
  std::string ScoreText;          // 20
  std::string PlayboxState;       // 15
  std::string ScheduledGame;      // 1
  int16_t ScheduleGameIndex = 0;
  int16_t SelectedScheduleGame = 0;
  std::string GameType;           // 1
  std::string OffensePlayCall;    // 8
  std::string DefensiveCall;      // 8
  uint8_t OffenseSide = 0;
  uint8_t DefenseSide = 0;
  uint8_t CoinTossWinner = 0;
  int16_t GameParkIndex = 0;
  std::string WindText;           // 9
  std::string PrecipitationText;  // 8
  int16_t GameTemperature = 0;
  double WindSpeed = 0;
  double FootingModifier = 0;
  std::string InternetMark;       // 1: "Y"/"N"
  std::string ClockStopped;       // 1: "Y"/"N"
};

struct BoxTeamStateRecord {
  static constexpr int RecordLength = 100;
  uint8_t RealSeasonGames = 0;
  uint8_t TimeoutsLeft = 0;
  uint8_t AudiblesLeft = 0;
  uint8_t TeamNumber = 0;
  std::string CoachType;  // 1
  uint8_t TeamFumbles = 0;
  uint8_t TeamRushingAttempts = 0;
  int16_t TeamRushingYards = 0;
  uint8_t TeamRushingTouchdowns = 0;
  uint8_t TeamPassAttempts = 0;
  uint8_t TeamPassCompletions = 0;
  int16_t TeamPassingYards = 0;
  uint8_t TeamTimesSacked = 0;
  uint8_t TeamInterceptionsThrown = 0;
  uint8_t TeamPassingTouchdowns = 0;
  uint8_t TeamSafeties = 0;
  uint8_t ThirdDownConversions = 0;
  uint8_t ThirdDownAttempts = 0;
  int16_t TeamNetOffense = 0;
  uint8_t TeamPenalties = 0;
  uint8_t TeamPenaltyYards = 0;
  uint8_t TeamSackYardsLost = 0;
  uint8_t TeamTurnovers = 0;
  uint8_t TeamFirstDowns = 0;
  uint8_t TeamScore = 0;
  uint8_t TeamPunts = 0;
  int16_t TeamPuntYards = 0;
  uint8_t TeamPuntReturns = 0;
  int16_t TeamPuntReturnYards = 0;
  uint8_t TeamKickReturns = 0;
  int16_t TeamKickReturnYards = 0;
  uint8_t TeamExtraPointAttempts = 0;
  uint8_t TeamExtraPointsMade = 0;
  uint8_t TeamFieldGoalAttempts = 0;
  uint8_t TeamFieldGoalsMade = 0;
  OneBased<uint8_t, 5> QuarterScores;
  int32_t PossessionSeconds = 0;
  uint8_t FourthDownConversions = 0;
  uint8_t FourthDownAttempts = 0;
  uint8_t ChallengesLeft = 0;
  std::string InjuryListPart;  // 40
  uint8_t GameOffenseScoutingCount = 0;
  uint8_t GameDefenseScoutingCount = 0;
};

struct BoxExtraStateRecord {
  static constexpr int RecordLength = 100;
  std::string GameType;  // 1
  std::string CoachType1, CoachType2;  // 1 each
  uint8_t CurrentDown = 0;
  uint8_t YardsToGo = 0;
  std::string TwoMinuteWarningQ2, TwoMinuteWarningQ4;  // 1 each
  uint8_t ScoringLineCount = 0;
  std::string ResumedGame;  // 1
  uint8_t DrivePlays = 0;
  int16_t DriveYards = 0;
  int16_t GameSecondsElapsed = 0;
  uint8_t OffenseFormation = 0;
  uint8_t DefenseFormation = 0;
  uint8_t YardsToGoal = 0;
  std::string ScheduledGame;  // 1
  uint8_t GameQuarter = 0;
  int16_t QuarterSecondsLeft = 0;
  double FootingModifier = 0;
  uint8_t WindSpeed = 0;
  uint8_t SpecialNarrationCode = 0;
  uint8_t FirstHalfReceiver = 0;
  uint8_t FirstHalfKicker = 0;
  uint8_t DriveLineCount = 0;
  int16_t PointSpreadFavorite = 0;
  int16_t PointSpread = 0;
  int16_t GameTemperature = 0;
  std::string WindText;           // 6
  std::string PrecipitationText;  // 12
  std::string GameMvpName;        // 12
  uint8_t SnowLevel = 0;
  uint8_t RainLevel = 0;
  uint8_t Week = 0;
  uint8_t PlayLogCount = 0;
  int16_t SelectedScheduleGame = 0;
  std::string InternetMark;  // 1
  std::string PlayoffGame;   // 1
  uint8_t PlayoffGameNumber = 0;
  uint8_t SecondHalfChooser = 0;
  uint8_t LayoutMark = 0;
};

// The four header records as last written or read.
struct BoxHeaderState {
  BoxHeaderRecord CurrentBoxHeader;
  OneBased<BoxTeamStateRecord, 2> BoxTeamStates;
  BoxExtraStateRecord BoxExtraState;
};
extern BoxHeaderState BoxHeaders;

template <class IO> void Fields(IO& io, BoxHeaderRecord& r);
template <class IO> void Fields(IO& io, BoxTeamStateRecord& r);
template <class IO> void Fields(IO& io, BoxExtraStateRecord& r);

// Fills the four header records from the game state and encodes them into bytes 0 to 399 of
// the image (which must hold at least 400 bytes). Every value is clamped to its field; the
// game state keeps the bounds the header applies (negative timeouts, audibles, challenges and
// real-season games become 0, penalty and sack yards above 255 become 255, a negative
// YardsToGoal becomes 0, a play-log count above 255 becomes 255).
void WriteBoxScoreHeader(std::vector<uint8_t>& image);
// Reads the four header records from the image (missing bytes read as zero) and restores the
// game state from them; the situation of the next snap only while a saved game is resumed.
void ReadBoxScoreHeader(const std::vector<uint8_t>& image);
// Whether a box file's header holds its texts as a game writes them (the score line, the
// situation, the calls and the weather): a box of random bytes, or another program's file, is
// refused by name before anything of it is shown.
bool BoxHeaderAsWritten(const std::vector<uint8_t>& image);
// Whether the box file at path is there but holds what no game writes: its header's texts (as
// above) or the team numbers of its two sides. A missing file, or a folder in its place, is not
// damaged: the readers tell those apart themselves.
bool BoxFileDamaged(const std::string& path);
// The message naming a damaged box file, ended by what the command left undone ("nothing of
// it was shown").
std::string DamagedBoxFileText(const std::string& path, const std::string& leftUndone);

// ---- Game information block (record 15 at record length 10000) -----------------------------

struct GameInfoBlock {
  static constexpr int RecordLength = 10000;
  uint8_t FormatMark = 0;
  OneBased<uint8_t, 2> InjuryReportCounts;
  OneBased<std::string, 60> InjuryReportLines;      // 40 each
  Indexed<std::string, 0, 36> HighlightLines;        // 55 each
  uint8_t HighlightCount = 0;
  std::string BoxFilmFileName;                      // 40
  Indexed<uint8_t, 0, 450> TextLineFilmRecords;
  int16_t BoxFilmRecordCount = 0;
  Indexed<uint8_t, 0, 50> ScoringFilmRecords;
  Indexed<uint8_t, 0, 50> DriveFilmRecords;
  Indexed<uint8_t, 0, 36> HighlightFilmRecords;
  uint8_t ActiveCountMark = 0;
  OneBased<uint8_t, 2> ActivePlayers;
  OneBased<uint8_t, 2> PlayersWithStats;
  Indexed<uint8_t, 0, 300> PlayLogFilmRecords;
  std::string GameDate;                             // 12
  uint8_t LineupMark = 0;
  OneBased<std::string, 22> StartingOffense;        // 30 each: (slot - 1) x 2 + side
  OneBased<std::string, 22> StartingDefense;
  uint8_t VersionMark = 0;
  std::string InternetHostTeam;                     // 15
  std::string BoxProgramVersion;                    // 40
  uint8_t InjuryHistoryCount = 0;
  OneBased<std::string, 30> BoxInjuryHistoryLines;  // 70 each
  uint8_t TopPlayersMark = 0;
  OneBased<uint8_t, 6> TopPlayers;
  uint8_t GameTypeMark = 0;
  OneBased<uint8_t, 2> TeamNumbers;
  OneBased<std::string, 2> CoachKinds;              // each a 16-bit length and its text
  std::string HomeFieldText;                        // 10
  std::string LineText;                             // 30
  std::string WeatherText;                          // 30
  std::string StadiumName;                          // 20
  std::string GameTypeLetter;                       // 1
  OneBased<uint8_t, 2> OvertimePossession;
};
template <class IO> void Fields(IO& io, GameInfoBlock& r);
// Encodes the block over its RecordLength bytes as EncodeRecord does, its length known where
// its field list is compiled.
void EncodeGameInfoBlock(const GameInfoBlock& r, uint8_t* bytes);

// ---- The whole file -----------------------------------------------------------------------

// Writes the game of team slots 1 and 2 to Game.GameFileName (a bare name in the league
// folder, or a full path), and "TEMPGRV.TXT" in the league folder with the full box text;
// Report.ReportLines holds the stored box text lines afterwards. True when the file is in
// place; false (and any earlier file of that name unchanged) when it could not be written.
bool WriteBoxScoreFile();
// The next WriteBoxScoreFile builds its image from zero bytes instead of over the last one's.
void ForgetBoxImage();

// Reads Game.GameFileName (as above) back into the game state of team slots 1 and 2. Values
// are checked before use: counts are limited to their tables, indexes out of range become 0
// and the film name is kept only as a bare ".flm" name. False, with the game state unchanged,
// when the file is missing, is a folder, names a team outside 1 to 192 or holds header texts
// no game writes.
bool LoadBoxScoreFile();

// The count of film plays the game information block of the box file at `winPath` records
// (the film's length when its text refers to the film); 0 when it records none, or the file
// cannot be read or is too short to hold the block.
int BoxFileFilmPlays(std::string_view winPath);
// The same as the file holds it, a negative count included (a game writes 0 to MaxFilmRecords).
int BoxFileStoredFilmPlays(std::string_view winPath);

// Replaces both sides' rushing, passing, return and fumble totals by the sums of the players'
// game lines when a side's sums of rushing or passing attempts or yards (below 200 attempts,
// 2000 yards) differ from its totals; once one side differs, the later side's totals are
// replaced too.
void RepairTeamTotalsFromPlayers();

// The pre-snap run-off of each tempo (with its bounds) for the restored situation, and the
// play clock length; with the clock stopped the tables are cleared and nothing is drawn.
void RefreshPreSnapRunoff();

// The box-text lines of a box file's bytes: the current layout (records 1501 to 2000 at
// length 100 up to the first line beginning "GAME"), or, for formatYear below 2005, the
// oldest layout (records 36 to 440 at length 80), or for 2005 without the format mark,
// records 35 to 434 at length 100; the older layouts skip ahead at "ENDBOX" and
// "ENDFINEPRINT". A format year above 2005 counts as 2005.
std::vector<std::string> ReadBoxText(const std::vector<uint8_t>& image, int formatYear = 2005);

// The lines of a box text as the file stores them: at most 450 (a longer text ends with its
// last line as line 450), each cut to 100 characters; a line whose trimmed length is above
// 109 gives the value of its last three characters as its film record number in
// info.TextLineFilmRecords.
std::vector<std::string> StoreBoxTextLines(const std::vector<std::string>& text, GameInfoBlock& info);
// The same, taking the lines over from `text` instead of copying them.
std::vector<std::string> StoreBoxTextLines(std::vector<std::string>&& text, GameInfoBlock& info);

// The text the box file's game information block records, for the given game state.
std::string BoxHomeFieldText();
std::string BoxWeatherText();
std::string BoxGameTypeLetter();

}  // namespace gv
