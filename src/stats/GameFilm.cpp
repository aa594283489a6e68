#include "stats/GameFilm.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "engine/FilmRecord.h"
#include "league/LeagueLoad.h"
#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "platform/Numbers.h"
#include "platform/RecordFile.h"
#include "platform/Texts.h"

namespace gv {

// The league open checks the game lines by the same layout.
static_assert(ScoreRecord::RecordLength == GameLineLength);

GameRecordsState GameRecords;

GV_RECORD_FIELDS(ScoreRecord)

namespace {

bool ValidSlotSide(int side) { return side == 1 || side == 2; }

int GamesOf(const TeamRecord& t) { return t.Wins + t.Losses + t.Ties; }

}  // namespace

std::string FilmTeamName(const std::string& locationName) {
  std::string name = Trim(locationName);
  static constexpr std::string_view kDropped = "/\\*-@#!&%$";
  name.erase(std::remove_if(name.begin(), name.end(),
                            [](char c) { return kDropped.find(c) != std::string_view::npos; }),
             name.end());
  return name;
}

std::string FilmFileNameFor(const std::string& lead, const std::string& visitorLocation,
                            const std::string& homeLocation) {
  return lead + " " + FilmTeamName(visitorLocation) + " at " + FilmTeamName(homeLocation) + ".flm";
}

std::string FilmFileNameFor(int week, const std::string& visitorLocation, const std::string& homeLocation) {
  return FilmFileNameFor((week <= 9 && week >= 0 ? "0" : "") + std::to_string(week), visitorLocation, homeLocation);
}

std::string FormFilmFileName() {
  const std::string& visitor = League.SlotTeam[1].LocationName;
  const std::string& home = League.SlotTeam[2].LocationName;
  if (Session.PlayoffGame == "Y") {
    GameRecords.FilmFileName = FilmFileNameFor("Playoff ", visitor, home);
  } else {
    GameRecords.FilmFileName = FilmFileNameFor(GamesOf(League.SlotTeam[2]) + 1, visitor, home);
  }
  return GameRecords.FilmFileName;
}

namespace {

// Whether bytes [at, at + n) are all blanks or zero bytes, eight at a time where they can be:
// a blank (0x20) and a zero byte are the only bytes with no bit but 0x20 set.
bool BlankOrZero(const uint8_t* at, std::size_t n) {
  constexpr uint64_t NotBlankBits8 = ~uint64_t{0x2020202020202020};
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    uint64_t eight;
    std::memcpy(&eight, at + i, 8);
    if ((eight & NotBlankBits8) != 0) return false;
  }
  for (; i < n; ++i)
    if ((at[i] & static_cast<uint8_t>(~0x20)) != 0) return false;
  return true;
}

// A text field as the record writer puts it: left as it is when its bytes already read as the
// text (the text's characters, then blanks or zero bytes), else the text cut to the width and
// blank-padded. A field that differs mostly differs at its first byte (a fresh record's
// zeros), which is told before comparing the rest.
template <std::size_t Width>
void PutFilmText(uint8_t* field, const std::string& v) {
  const std::size_t n = std::min(v.size(), Width);
  std::size_t wanted = n;
  while (wanted > 0 && (v[wanted - 1] == ' ' || v[wanted - 1] == 0)) --wanted;
  if (wanted == 0) {
    if (BlankOrZero(field, Width)) return;
  } else if (field[0] == static_cast<uint8_t>(v[0]) && std::memcmp(field, v.data(), wanted) == 0 &&
             BlankOrZero(field + wanted, Width - wanted)) {
    return;
  }
  std::memcpy(field, v.data(), n);
  std::memset(field + n, ' ', Width - n);
}

}  // namespace

void EncodeFilmRecord(const FilmPlayRecord& r, uint8_t* bytes) {
  static_assert(FilmPlayRecord::RecordLength == 900 && FilmLineCount == 20 && FilmLineWidth == 40);
  std::memcpy(bytes, r.Raw.data(), FilmPlayRecord::RecordLength);
  PutFilmText<15>(bytes, r.TeamLocationNames[1]);
  PutFilmText<15>(bytes + 15, r.TeamLocationNames[2]);
  bytes[30] = r.Quarter;
  const auto seconds = static_cast<uint16_t>(r.QuarterSecondsLeft);
  bytes[31] = static_cast<uint8_t>(seconds & 0xFF);
  bytes[32] = static_cast<uint8_t>(seconds >> 8);
  bytes[33] = r.Scores[1];
  bytes[34] = r.Scores[2];
  bytes[35] = r.Down;
  bytes[36] = r.YardsToGo;
  bytes[37] = r.YardsToGoal;
  bytes[38] = r.LineCount;
  for (int i = 1; i <= FilmLineCount; ++i) PutFilmText<FilmLineWidth>(bytes + 39 + (i - 1) * FilmLineWidth, r.Lines[i]);
  bytes[839] = r.PlayKind;
  bytes[840] = r.OffenseFormation;
  bytes[841] = r.DefenseFormation;
  PutFilmText<3>(bytes + 842, r.OffensePersonnel);
  PutFilmText<21>(bytes + 845, r.OffenseCallText);
  PutFilmText<7>(bytes + 866, r.DefenseFormationCode);
  PutFilmText<21>(bytes + 873, r.DefenseCallText);
  bytes[894] = r.OffenseSide;
  std::memset(bytes + 895, 0, 5);
}

namespace {

// The film records into `file`, from record 1.
bool WriteFilmRecords(RecordFile& file) {
  const int count = std::clamp<int>(Game.FilmRecordCount, 0, MaxFilmRecords);
  // Each record is encoded in one buffer, not in a buffer of its own. The buffer needs no
  // clearing between records: a film record's encoding starts by putting all its kept bytes
  // (Raw, the whole record) in place, so nothing of the record before stays. The film is
  // most of a posting's records, so it takes the film's own encoder.
  std::array<uint8_t, FilmPlayRecord::RecordLength> bytes;
  for (int r = 1; r <= count; ++r) {
    EncodeFilmRecord(FilmRecords[r], bytes.data());
    file.Write(r, bytes.data());
  }
  return file.Flush();
}

}  // namespace

bool WriteGameFilm() {
  RecordFile file(Folders.LeagueFolder + FormFilmFileName(), FilmPlayRecord::RecordLength);
  return WriteFilmRecords(file);
}

bool WriteFreshGameFilm() {
  // One opening of the file serves the cut and the writing: finding a file by its name can
  // cost a look through the whole league folder. The cut file takes the film as one run of
  // bytes, encoded where it goes to the file from: the opening's record is the whole film,
  // so its records are not gathered a second time on their way.
  const int count = std::clamp<int>(Game.FilmRecordCount, 0, MaxFilmRecords);
  constexpr int length = FilmPlayRecord::RecordLength;
  RecordFile file(Folders.LeagueFolder + FormFilmFileName(), std::max(count, 1) * length);
  if (file.LengthBytes() > 0 && !file.Truncate(0)) return false;
  if (count > 0) {
    static std::vector<uint8_t> film;
    film.resize(static_cast<std::size_t>(count) * length);
    for (int r = 1; r <= count; ++r)
      EncodeFilmRecord(FilmRecords[r], film.data() + static_cast<std::size_t>(r - 1) * length);
    file.Write(1, film.data());
  }
  return file.Flush();
}

void FillScoreRecord(int side, int gameNumber, int scheduledWeek) {
  if (!ValidSlotSide(side)) return;
  const int other = 3 - side;
  ScoreRecord& r = GameRecords.CurrentScoreRecord;
  r = ScoreRecord{};
  r.BoxNumber = ToInt16(static_cast<long long>(gameNumber));
  r.TeamNumber = ToByte(static_cast<long long>(League.SlotTeamNumber[side]));
  r.OpponentNumber = ToByte(static_cast<long long>(League.SlotTeamNumber[other]));
  r.HomeTeamNumber = ToByte(static_cast<long long>(League.SlotTeamNumber[2]));
  r.Points = ToByte(static_cast<long long>(Game.TeamScore[side]));
  r.OpponentPoints = ToByte(static_cast<long long>(Game.TeamScore[other]));
  r.Side = static_cast<uint8_t>(side);
  r.Temperature = ToInt16(static_cast<long long>(Game.GameTemperature));
  r.WindText = Game.WindText;
  r.PrecipitationText = Game.PrecipitationText;
  const TeamRecord& team = League.SlotTeam[side];
  r.WinsAfter = team.Wins;
  r.LossesAfter = team.Losses;
  r.TiesAfter = team.Ties;
  r.FormatMarker = ScoreRecord::CurrentFormat;
  r.ImportedMarker.clear();  // a zero byte: written blank-free below
  r.InternetGame = Game.InternetHostTeamSide > 0 || Game.InternetHostActive == "Y" ? "Y" : "N";
  r.Week = ToByte(static_cast<long long>(GamesOf(League.SlotTeam[2])));
  if (Game.ScheduledGame == "Y" && scheduledWeek > 0) r.Week = ToByte(static_cast<long long>(scheduledWeek));
}

int64_t AppendScoreRecord() {
  RecordFile file(Folders.LeagueFolder + "SCORES", ScoreRecord::RecordLength);
  const int64_t n =
      RoundEven(static_cast<double>(file.LengthBytes()) / ScoreRecord::RecordLength) + 1;
  std::vector<uint8_t> bytes = EncodeRecord(GameRecords.CurrentScoreRecord);
  // The imported marker of a played game is a zero byte, not a blank.
  if (Trim(GameRecords.CurrentScoreRecord.ImportedMarker).empty()) bytes[32] = 0;
  file.Write(n, bytes);
  return file.Flush() ? n : 0;
}

bool AppendGameScoreRecords(int gameNumber, int scheduledWeek) {
  bool ok = true;
  for (int side : {1, 2}) {
    FillScoreRecord(side, gameNumber, scheduledWeek);
    ok = AppendScoreRecord() > 0 && ok;
  }
  return ok;
}

}  // namespace gv
