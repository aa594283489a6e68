#include "stats/LeaderBoards.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/LeagueFileContents.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "platform/Journal.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "platform/Texts.h"

namespace gv {

LeaderBoardsState Leaders;

// The league open checks the file by the same layout.
static_assert(LeaderBoardsRecord::RecordLength == LeaderBoardsRecordLength);

GV_RECORD_FIELDS(LeaderBoardsRecord)

std::string LeaderBoardsPath() { return Folders.LeagueFolder + LeaderBoardsFileName; }

namespace {

void CannotRead(const std::string& path) {
  ShowMessage("The leader boards " + path + " could not be read" + WhyNotRead(path) + ". The boards were left as they were.",
              "Leader Boards", MsgButtons::Ok, MsgIcon::Exclamation);
}

// Puts a game's gathered write in the file; tells the user when it did not get there.
bool FinishSave(RecordFile& file, bool ok) {
  ok = ok && !file.WriteFailed() && file.Flush();
  if (!ok)
    ShowMessage("The leader boards " + file.Path() + " could not be written" + WhyNotWritten() +
                    ". The boards of this game have not been saved.",
                "Leader Boards", MsgButtons::Ok, MsgIcon::Exclamation);
  return ok;
}

// Whether the boards' bytes (at least the bytes the fields name) hold names and team codes as
// their writers write them.
bool BoardBytesAsWritten(const uint8_t* bytes) {
  for (int e = 0; e < LeaderEntryCount; ++e)
    if (!StoredTextAsWritten(bytes + 1 + static_cast<std::size_t>(e) * LeaderNameWidth, LeaderNameWidth) ||
        !StoredTextAsWritten(bytes + 8526 + static_cast<std::size_t>(e) * 3, 3))
      return false;
  return true;
}

// The file last told damaged: the end of a run of games, whose games each named it, does not
// name it again.
std::string ToldDamaged;

// Whether the boards' file holds what no writer of the boards writes (random bytes, another
// program's file): such a file is named and left as it is, for taken in, the next game would
// write boards over it. `againToo` names it even when it was the file last named. A file that
// cannot be opened is not damaged here: its readers and writers say so themselves.
bool BoardsFileDamaged(const std::string& path, bool againToo) {
  std::array<uint8_t, LeaderBoardsRecord::BytesUsed> bytes{};
  {
    RecordFile file(path, LeaderBoardsRecord::BytesUsed);
    if (!file.IsOpen()) return false;
    file.Read(1, bytes.data());
  }
  if (BoardBytesAsWritten(bytes.data())) {
    if (ToldDamaged == path) ToldDamaged.clear();
    return false;
  }
  if (againToo || ToldDamaged != path)
    ShowMessage("The leader boards " + path +
                    " are damaged: the file holds what no leader boards hold. It was left as it is, and no game "
                    "was entered in it.",
                "Leader Boards", MsgButtons::Ok, MsgIcon::Exclamation);
  ToldDamaged = path;
  return true;
}

}  // namespace

bool LoadLeaderBoards() {
  const std::string path = LeaderBoardsPath();
  if (BoardsFileDamaged(path, true)) return false;
  RecordFile file(path, LeaderBoardsRecord::RecordLength);
  if (!file.IsOpen()) {
    CannotRead(path);
    return false;
  }
  file.ReadRecord(1, Leaders.LeaderBoards);
  Leaders.LoadedLeagueFolder = Folders.LeagueFolder;
  return true;
}

bool SaveLeaderBoards() {
  ForgetFailedWrite();
  const std::string path = LeaderBoardsPath();
  if (BoardsFileDamaged(path, false)) return false;
  // The file is whole or as it was: a first save on a full disk leaves no part of it.
  SaveTransaction save(Folders.LeagueFolder);
  bool ok = false;
  {
    RecordFile file(path, LeaderBoardsRecord::RecordLength);
    ok = file.IsOpen() && file.WriteRecord(1, Leaders.LeaderBoards) && !file.WriteFailed() && file.Flush();
  }
  if (ok) {
    ok = save.Commit();
  } else {
    save.Rollback();
  }
  if (!ok)
    ShowMessage("The leader boards " + path + " could not be written" + WhyNotWritten() + ". " +
                    (save.LeftAsBefore() ? "The boards were not saved: the file is as it was."
                                         : "The boards were not saved, and the file could not be put back yet: that is "
                                           "done at the next save that finds room, or when the league is next opened."),
                "Leader Boards", MsgButtons::Ok, MsgIcon::Exclamation);
  return ok;
}

namespace {

void SwapEntries(LeaderBoardsRecord& b, int x, int y) {
  std::swap(b.PlayerNames[x], b.PlayerNames[y]);
  std::swap(b.TeamCodes[x], b.TeamCodes[y]);
  std::swap(b.Values[x], b.Values[y]);
  std::swap(b.RosterSlots[x], b.RosterSlots[y]);
  std::swap(b.TeamNumbers[x], b.TeamNumbers[y]);
}

void ClearBoards(LeaderBoardsRecord& b) {
  b.InitMarker = 'c';
  for (int k = 0; k < LeaderCategoryCount; ++k)
    for (int place = 1; place <= LeaderPlaces; ++place) {
      const int e = LeaderEntry(place, k);
      b.PlayerNames[e] = "";
      b.TeamCodes[e] = "0";
      b.Values[e] = 0;
      b.RosterSlots[e] = 0;
      b.TeamNumbers[e] = 0;
    }
}

struct Candidate {
  std::string name, teamCode;
  // A long name is compared as it is stored, so a player stands on a board once: the name
  // cut to its width, without blanks at either end (a view into `name`).
  std::string_view storedName;
  int rosterSlot = 0, teamNumber = 0;
};

// The player's own place among 1 to 9 (the last when he stands there more than once), else 10.
int TargetPlace(int category, const Candidate& c) {
  const LeaderBoardsRecord& b = Leaders.LeaderBoards;
  int target = LeaderPlaces;
  for (int place = 1; place < LeaderPlaces; ++place) {
    const int e = LeaderEntry(place, category);
    if (TrimView(b.PlayerNames[e]) == c.storedName && TrimView(b.TeamCodes[e]) == c.teamCode) target = place;
  }
  return target;
}

void Place(int category, int place, const Candidate& c, int32_t value) {
  LeaderBoardsRecord& b = Leaders.LeaderBoards;
  const int e = LeaderEntry(place, category);
  b.PlayerNames[e] = Left(c.name, LeaderNameWidth);
  b.TeamCodes[e] = Left(c.teamCode, 3);
  b.Values[e] = ToInt16(static_cast<long long>(value));
  b.RosterSlots[e] = ToByte(static_cast<long long>(c.rosterSlot));
  b.TeamNumbers[e] = ToInt16(static_cast<long long>(c.teamNumber));
  SortLeaderBoardCategory(category);
}

int32_t PlaceTenValue(int category) { return Leaders.LeaderBoards.Values[LeaderEntry(LeaderPlaces, category)]; }

// Average x 10 (or a share x 100), rounded; 0 below the minimum count.
int32_t Rate(double total, double count, double minimum, double scale) {
  if (count < minimum || count <= 0) return 0;
  return static_cast<int32_t>(RoundEven(total / count * scale));
}

int32_t SeasonCount(int category, const PlayerSeasonStats& l) {
  switch (category) {
    case 0: return l.RushYards;
    case 1: return l.RushTouchdowns;
    case 2: return l.Receptions;
    case 3: return l.ReceivingYards;
    case 4: return l.ReceivingTouchdowns;
    case 6: return l.PassYards;
    case 7: return l.PassTouchdowns;
    case 8: return l.Interceptions;
    case 9: return l.Sacks;
    case 10: return l.Tackles;
    case 11: return l.Stuffs;
    case 12: return l.ForcedFumbles;
    case 13: return l.Hurries;
    case 14: return l.PassesDeflected;
    case 15: return l.InterceptionTouchdowns + l.FumbleTouchdowns;
    default: return 0;
  }
}

int32_t GameLong(int category, const PlayerSeasonStats& g) {
  switch (category) {
    case 20: return g.KickReturnLong;
    case 21: return g.PuntReturnLong;
    case 22: return g.PuntLong;
    case 23: return g.FieldGoalLong;
    default: return 0;
  }
}

// Attempts behind a rate category; a player without one is not offered.
int32_t RateAttempts(int category, const PlayerSeasonStats& l) {
  switch (category) {
    case 5: return l.PassAttempts;
    case 16: return l.KickReturns;
    case 17: return l.PuntReturns;
    case 18: return l.Punts;
    case 19: return l.FieldGoalsAttempted;
    default: return 0;
  }
}

int32_t RateValue(int category, const PlayerSeasonStats& l, int teamGames) {
  switch (category) {
    case 5: return static_cast<int32_t>(RoundEven(LeaderBoardPasserRating(l, teamGames) * 10));
    case 16: return Rate(l.KickReturnYards, l.KickReturns, teamGames, 10);
    case 17: return Rate(l.PuntReturnYards, l.PuntReturns, teamGames, 10);
    case 18: return Rate(l.PuntYards, l.Punts, 3.0 * teamGames, 10);
    case 19: return Rate(l.FieldGoalsMade, l.FieldGoalsAttempted, teamGames, 100);
    default: return 0;
  }
}

bool LastNamesOnly(int s, int p) {
  if (RTrim(LeagueRules.LeagueType) == "C") return true;
  const int realSeason = League.SlotPlayerStats[RealStatSet][s][p].SeasonYearOffset + 1850;
  return Trim(League.TeamCityNames[1]) == "Florida" && Trim(League.TeamCityNames[2]) == "New York" &&
         realSeason == 1974;
}

void OfferPlayer(int s, int p) {
  const TeamRecord& team = League.SlotTeam[s];
  Candidate c;
  c.name = LastNamesOnly(s, p) ? League.PlayerLastNames[s][p]
                               : League.PlayerFirstNames[s][p] + " " + League.PlayerLastNames[s][p];
  c.storedName = TrimView(std::string_view(c.name).substr(0, LeaderNameWidth));
  c.teamCode = Trim(team.Abbreviation);
  c.rosterSlot = p;
  c.teamNumber = League.SlotTeamNumber[s];
  const int teamGames = team.Wins + team.Losses + team.Ties;
  const PlayerSeasonStats& season = League.SlotPlayerStats[ReplayStatSet][s][p];
  const PlayerSeasonStats& game = League.SlotPlayerStats[GameStatSet][s][p];
  for (int k = 0; k < LeaderCategoriesUsed; ++k) {
    if (k == 5 || (k >= 16 && k <= 19)) {
      if (RateAttempts(k, season) < 1) continue;
      Place(k, TargetPlace(k, c), c, RateValue(k, season, teamGames));
    } else if (k >= 20) {
      const int32_t value = GameLong(k, game);
      if (value > PlaceTenValue(k)) Place(k, LeaderPlaces, c, value);
    } else {
      const int32_t value = SeasonCount(k, season);
      if (value > PlaceTenValue(k)) Place(k, TargetPlace(k, c), c, value);
    }
  }
}

}  // namespace

void SortLeaderBoardCategory(int category) {
  if (category < 0 || category >= LeaderCategoryCount) return;
  LeaderBoardsRecord& b = Leaders.LeaderBoards;
  for (int a = 1; a <= LeaderPlaces; ++a)
    for (int i = a; i <= LeaderPlaces; ++i)
      if (b.Values[LeaderEntry(a, category)] < b.Values[LeaderEntry(i, category)])
        SwapEntries(b, LeaderEntry(a, category), LeaderEntry(i, category));
}

double LeaderBoardPasserRating(const PlayerSeasonStats& l, int teamGames) {
  const double A = l.PassAttempts, C = l.PassCompletions, Y = l.PassYards, T = l.PassTouchdowns,
               I = l.PassInterceptions;
  if (A <= 0 || A < 14.0 * teamGames) return 0;
  auto limit = [](double x) { return std::clamp(x, 0.0, 2.375); };
  const double a = limit((100 * C / A - 30) / 47.5 * 2.375);
  const double b = limit((Y / A - 3) / 9.5 * 2.375);
  const double c = limit(0.2 * 100 * T / A);
  const double d = limit((9.5 - 100 * I / A) / 9.5 * 2.375);
  const double rating = static_cast<double>(Int(10 * ((a + b + c + d) * 16.666) + 0.5)) / 10;
  return rating < 0 ? 0 : rating;
}

void UpdateLeaderBoards() {
  // 1. The file is the boards: it is written at every game's end, so reading it again costs
  // nothing and a league folder written anew since the last game (or another process's
  // games) is never overwritten by boards kept in memory. The file is opened once for the
  // read and the write, and the record is encoded over the bytes just read, as a load and a
  // save would leave it. Only the bytes the fields name are read and written back when the
  // file holds the whole record (those after them would go back as they were); a shorter file
  // is written whole, so it ends as a save leaves it.
  const std::string path = LeaderBoardsPath();
  std::optional<RecordFile> file;
  file.emplace(path, LeaderBoardsRecord::BytesUsed);
  if (file->IsOpen() && file->LengthBytes() < LeaderBoardsRecord::RecordLength) {
    file.reset();
    file.emplace(path, LeaderBoardsRecord::RecordLength);
  }
  if (!file->IsOpen()) {
    CannotRead(path);
    return;
  }
  // The read fills every byte (those past the end of the file with zeros).
  const auto bytes = std::make_unique_for_overwrite<uint8_t[]>(static_cast<std::size_t>(file->RecordLength()));
  file->Read(1, bytes.get());
  if (!BoardBytesAsWritten(bytes.get())) {
    file.reset();
    (void)BoardsFileDamaged(path, true);
    return;
  }
  DecodeRecord(bytes.get(), Leaders.LeaderBoards);
  Leaders.LoadedLeagueFolder = Folders.LeagueFolder;
  // 2. Boards never cleared (a new or emptied file) start empty.
  if (Leaders.LeaderBoards.InitMarker != 'c') ClearBoards(Leaders.LeaderBoards);
  // 3. Every player who played, visitors first.
  for (int s : {1, 2})
    for (int p = 1; p <= RosterSize; ++p)
      if (League.SlotPlayerStats[GameStatSet][s][p].Games != 0) OfferPlayer(s, p);
  // 4. Written at every game's end, shown or instant: a run of unattended games that stops
  // early (or a season played without the window) keeps the boards of the games it played.
  EncodeRecord(Leaders.LeaderBoards, bytes.get());
  FinishSave(*file, file->Write(1, bytes.get()));
}

}  // namespace gv
