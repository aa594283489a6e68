// The box-score file: the whole file composed in memory from the game state and put in
// place in one step, and read back into the game state with every value checked first.
#include "reports/BoxScoreFile.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/lineups/GameDayRoster.h"
#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/LeagueFileContents.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/PlayerRecordEncode.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "league/TeamFiles.h"
#include "platform/Dice.h"
#include "platform/ConstantLengthFields.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/RecordCodec.h"
#include "platform/Texts.h"
#include "stats/BoxScoreText.h"
#include "reports/BoxView.h"
#include "reports/ReportPage.h"
#include "platform/ReportText.h"
#include "platform/Today.h"
#include "stats/TeamStatTables.h"
#include "stats/GameFilm.h"

namespace gv {

namespace {

// Lays one game out as a single image of numbered, constant-length records and decodes such an
// image again. WriteBoxScoreFile packs the per-player counters, puts each region at the offset At
// gives its record number, composes the printed box text on the way, and hands the image to the
// disk. LoadBoxScoreFile first runs the two AsWritten checks, then decodes the same regions into
// the global Game, League and related records, and ends by reconciling team totals and drawing new
// pre-snap runoffs. Both directions use the same record numbers, so a region moved in one must
// move in the other. The image is kept between writes, and ForgetBoxImage drops it. ReadBoxText
// pulls only the printed lines out of an image, in the present layout or an earlier one.
constexpr int FirstSlotsCount = 75;        // roster slots 1..75 in the first regions
constexpr int ScoringLinesStored = 30;
constexpr int HighlightsStored = 36;
constexpr int PlayLogStored = 250;
constexpr const char* ProgramVersionText = "Version: 0-1-1";

// Record numbers count from 1, so record 1 starts at byte 0 and At(100, 5) is 400. The same byte
// can be named through different record lengths: At(25000, 9) and At(100, 2001) are both 200000.
// Record 0 would wrap to a huge offset, so callers must pass 1 or more.
constexpr std::size_t At(int recordLength, int record) {
  return static_cast<std::size_t>(record - 1) * static_cast<std::size_t>(recordLength);
}

// Only ever grows the image, with zero bytes, so a region put far ahead leaves zeros in the gap
// before it and bytes already there stay as they are.
void Ensure(std::vector<uint8_t>& image, std::size_t end) {
  if (image.size() < end) image.resize(end, 0);
}

// R must carry its own RecordLength and have an EncodeRecord. The overloads below take
// PlayerSeasonStats and Stat2000Record instead, because a non-template match is preferred over
// this one.
template <class R>
void Put(std::vector<uint8_t>& image, std::size_t at, const R& r) {
  Ensure(image, at + R::RecordLength);
  EncodeRecord(r, image.data() + at);
}

// A game line and the game counters of a roster slot, through their own encoders.
void Put(std::vector<uint8_t>& image, std::size_t at, const PlayerSeasonStats& r) {
  Ensure(image, at + PlayerSeasonStats::RecordLength);
  EncodePlayerRecord(r, image.data() + at);
}
void Put(std::vector<uint8_t>& image, std::size_t at, const Stat2000Record& r) {
  Ensure(image, at + Stat2000Record::RecordLength);
  EncodeStat2000Record(r, image.data() + at);
}

// Decodes from a zero-filled copy of exactly one record, so the decoder can read its full length
// even when the image ends inside the record or before it. The part the image lacks then reads as
// zero bytes.
template <class R>
void Get(const std::vector<uint8_t>& image, std::size_t at, R& r) {
  std::vector<uint8_t> bytes(R::RecordLength, 0);
  if (at < image.size())
    std::copy_n(image.begin() + static_cast<long>(at), std::min<std::size_t>(R::RecordLength, image.size() - at),
                bytes.begin());
  DecodeRecord(bytes.data(), r);
}

// `text` at `at`, cut or blank-padded to `width` bytes.
void PutText(std::vector<uint8_t>& image, std::size_t at, std::size_t width, std::string_view text) {
  Ensure(image, at + width);
  const std::size_t n = std::min(width, text.size());
  // The length test matters: an empty string_view may hold a null pointer, as the one
  // WriteBoxScoreFile passes for unused box lines does, and memcpy must not get null even for zero
  // bytes.
  if (n > 0) std::memcpy(image.data() + at, text.data(), n);
  std::memset(image.data() + at + n, ' ', width - n);
}

// A play-log entry as its line (BoxTextLine::Text) puts it, each field cut or blank-padded to
// its width in turn, written in place instead of built as a string first. The line's bytes are
// blanks already (the whole log is blanked at once), so each field puts only its characters.
void PutPlayLogLine(std::vector<uint8_t>& image, std::size_t at, const BoxTextLine& e) {
  using L = BoxTextLine;
  // The order here is the column order of the line. LoadBoxScoreFile takes the fields back in the
  // same order and with the same widths, so the two lists must change together.
  const std::pair<const std::string*, int> fields[] = {
      {&e.DownAndDistance, L::DownAndDistanceWidth}, {&e.Spot, L::SpotWidth},
      {&e.Clock, L::ClockWidth},                     {&e.Summary, L::SummaryWidth},
      {&e.Personnel, L::PersonnelWidth},             {&e.OffenseCall, L::OffenseCallWidth},
      {&e.Front, L::FrontWidth},                     {&e.DefenseCall, L::DefenseCallWidth},
      {&e.Score, L::ScoreWidth}};
  std::size_t used = 0;
  for (const auto& [text, width] : fields) {
    const std::size_t n = std::min(static_cast<std::size_t>(width), text->size());
    if (n > 0) std::memcpy(image.data() + at + used, text->data(), n);
    // Advances by the full width, not by the characters put, so a short field still leaves the
    // next one in its own column. There is no Ensure here: the caller must have sized and blanked
    // the log already.
    used += static_cast<std::size_t>(width);
  }
  static_assert(L::DownAndDistanceWidth + L::SpotWidth + L::ClockWidth + L::SummaryWidth + L::PersonnelWidth +
                    L::OffenseCallWidth + L::FrontWidth + L::DefenseCallWidth + L::ScoreWidth ==
                L::LineLength);
}

// Undoes PutText: zero bytes and bytes past the end of the image read as blanks, and trailing
// blanks are dropped. Leading blanks survive, so indented lines keep their shape, and a region
// that was never written comes back as an empty string.
std::string GetText(const std::vector<uint8_t>& image, std::size_t at, std::size_t width) {
  std::string s;
  for (std::size_t i = 0; i < width; ++i) {
    const uint8_t c = at + i < image.size() ? image[at + i] : 0;
    s.push_back(c == 0 ? ' ' : static_cast<char>(c));
  }
  return RTrim(s);
}

// A game file name holding a backslash or a colon counts as a path of its own and is used
// unchanged. Any other name is placed in the league folder.
std::string BoxFilePath() {
  const std::string& name = Game.GameFileName;
  if (name.find('\\') != std::string::npos || name.find(':') != std::string::npos) return name;
  return Folders.LeagueFolder + name;
}

// Roster slot p of a side in a region of per-slot records: slots 1..75 from `first`, slots
// 76..100 from `later`.
int SlotRecord(int side, int p, int first, int later) {
  // The two slot ranges lie in separate regions, each with side 1 complete before side 2. With
  // first 441 and later 2301, side 2 slot 1 is record 441 + 75 = 516, and side 2 slot 76 is 2301 +
  // 25 = 2326.
  if (p <= FirstSlotsCount) return first + (side - 1) * FirstSlotsCount + p - 1;
  return later + (side - 1) * (RosterSize - FirstSlotsCount) + p - FirstSlotsCount - 1;
}

// ---- Game-only counters ------------------------------------------------------------------

Stat2000Record PackGameCounters(int side, int p) {
  const LeagueState& L = League;
  Stat2000Record b;
  const PlayerIdentity& id = L.SlotPlayerIds[side][p];
  b.CurrentInjury = id.CurrentInjury;
  b.Active = id.Active;
  b.RestPlaysLeft = ToByte(static_cast<long long>(L.RestPlaysLeft[side][p]));
  // A slot with no game line keeps only its injury, active mark and rest, with the other counters
  // at their defaults. FreshGameCounters tests exactly what is set above this return, so a field
  // added above it must be tested there too, or its value would be written as zeros.
  if (L.SlotPlayerStats[GameStatSet][side][p].Games == 0) return b;
  const PlayerExtraStats& x = L.SlotPlayerExtraStats[GameStatSet][side][p];
  const PlayerStatArrays& a = L.SlotPlayerStatArrays[GameStatSet][side][p];
  const PlayerTraits& t = L.SlotPlayerTraits[side][p];
  for (int i = 1; i <= 10; ++i) {
    b.ExtraArrayA[i] = x.ExtraArrayA[i];
    b.ExtraArrayB[i] = ToByte(static_cast<long long>(x.ExtraArrayB[i]));
    b.ExtraArrayC[i] = x.ExtraArrayC[i];
    b.ExtraArrayD[i] = x.ExtraArrayD[i];
    b.ExtraArrayE[i] = x.ExtraArrayE[i];
    b.ExtraArrayF[i] = x.ExtraArrayF[i];
    b.StatArrayA[i] = a.StatArrayA[i];
    b.StatArrayB[i] = a.StatArrayB[i];
    b.StatArrayC[i] = a.StatArrayC[i];
    b.StatArrayD[i] = a.StatArrayD[i];
    b.StatArrayE[i] = a.StatArrayE[i];
    b.StatArrayF[i] = a.StatArrayF[i];
    b.StatArrayG[i] = a.StatArrayG[i];
    b.StatArrayH[i] = a.StatArrayH[i];
  }
  b.BadRuns = x.BadRuns;
  b.BigHoles = x.BigHoles;
  b.SacksAllowed = x.SacksAllowed;
  b.Penalties = x.Penalties;
  b.PenaltyYards = x.PenaltyYards;
  // Two counters go into fields with other names: ExtraCountC into ExtraByte97 and MvpAwards into
  // ExtraByte96. UnpackGameCounters reverses the same pairs, so neither side can be changed alone.
  b.ExtraByte97 = x.ExtraCountC;
  b.ExtraByte96 = x.MvpAwards;
  b.FieldGoalAttemptYards = t.FieldGoalAttemptYards[1];
  b.FieldGoalMadeYards = t.FieldGoalMadeYards[1];
  b.KickCountC = t.KickCountC[1];
  b.KickCountD = t.KickCountD[1];
  b.KickCounterE = t.KickCounterE[1];
  b.KickCountF = t.KickCountF[1];
  b.KickCounterG = t.KickCounterG[1];
  b.PlaysOnOffense = t.PlaysOnOffense[1];
  b.PlaysOnDefense = t.PlaysOnDefense[1];
  b.TeamOffensePlays = t.TeamOffensePlays[1];
  b.TeamDefensePlays = t.TeamDefensePlays[1];
  b.StartsOnOffense = t.StartsOnOffense[1];
  b.StartsOnDefense = t.StartsOnDefense[1];
  b.Blitzes = ToByte(static_cast<long long>(t.Blitzes[1]));
  b.DefenseCountB = t.DefenseCountB[1];
  b.DefenseCountC = t.DefenseCountC[1];
  b.MissedTackles = t.MissedTackles[1];
  return b;
}

// Whether PackGameCounters makes a fresh record for the slot, which encodes to zero bytes: no
// game line, and no injury, active mark or rest.
bool FreshGameCounters(int side, int p) {
  const PlayerIdentity& id = League.SlotPlayerIds[side][p];
  return League.SlotPlayerStats[GameStatSet][side][p].Games == 0 && id.CurrentInjury == 0 && id.Active == 0 &&
         ToByte(static_cast<long long>(League.RestPlaysLeft[side][p])) == 0;
}

// The mirror of PackGameCounters, but with no test for a game line: a record of zeros overwrites
// the slot's counters with zeros, which removes what an earlier game left there. A counter added
// to one of the two functions belongs in the other as well.
void UnpackGameCounters(int side, int p, const Stat2000Record& b) {
  LeagueState& L = League;
  PlayerIdentity& id = L.SlotPlayerIds[side][p];
  id.CurrentInjury = b.CurrentInjury;
  id.Active = b.Active;
  L.RestPlaysLeft[side][p] = b.RestPlaysLeft;
  PlayerExtraStats& x = L.SlotPlayerExtraStats[GameStatSet][side][p];
  PlayerStatArrays& a = L.SlotPlayerStatArrays[GameStatSet][side][p];
  PlayerTraits& t = L.SlotPlayerTraits[side][p];
  for (int i = 1; i <= 10; ++i) {
    x.ExtraArrayA[i] = b.ExtraArrayA[i];
    x.ExtraArrayB[i] = b.ExtraArrayB[i];
    x.ExtraArrayC[i] = b.ExtraArrayC[i];
    x.ExtraArrayD[i] = b.ExtraArrayD[i];
    x.ExtraArrayE[i] = b.ExtraArrayE[i];
    x.ExtraArrayF[i] = b.ExtraArrayF[i];
    a.StatArrayA[i] = b.StatArrayA[i];
    a.StatArrayB[i] = b.StatArrayB[i];
    a.StatArrayC[i] = b.StatArrayC[i];
    a.StatArrayD[i] = b.StatArrayD[i];
    a.StatArrayE[i] = b.StatArrayE[i];
    a.StatArrayF[i] = b.StatArrayF[i];
    a.StatArrayG[i] = b.StatArrayG[i];
    a.StatArrayH[i] = b.StatArrayH[i];
  }
  x.BadRuns = b.BadRuns;
  x.BigHoles = b.BigHoles;
  x.SacksAllowed = b.SacksAllowed;
  x.Penalties = b.Penalties;
  x.PenaltyYards = b.PenaltyYards;
  x.ExtraCountC = b.ExtraByte97;
  x.MvpAwards = b.ExtraByte96;
  t.FieldGoalAttemptYards[1] = b.FieldGoalAttemptYards;
  t.FieldGoalMadeYards[1] = b.FieldGoalMadeYards;
  t.KickCountC[1] = b.KickCountC;
  t.KickCountD[1] = b.KickCountD;
  t.KickCounterE[1] = b.KickCounterE;
  t.KickCountF[1] = b.KickCountF;
  t.KickCounterG[1] = b.KickCounterG;
  t.PlaysOnOffense[1] = b.PlaysOnOffense;
  t.PlaysOnDefense[1] = b.PlaysOnDefense;
  t.TeamOffensePlays[1] = b.TeamOffensePlays;
  t.TeamDefensePlays[1] = b.TeamDefensePlays;
  t.StartsOnOffense[1] = b.StartsOnOffense;
  t.StartsOnDefense[1] = b.StartsOnDefense;
  t.Blitzes[1] = b.Blitzes;
  t.DefenseCountB[1] = b.DefenseCountB;
  t.DefenseCountC[1] = b.DefenseCountC;
  t.MissedTackles[1] = b.MissedTackles;
}

// ---- Scouting entries --------------------------------------------------------------------

struct ScoutingBlock {
  // The length is the whole block on file, 1500 bytes at 10 bytes an entry, and it sets the
  // spacing of the four blocks that are written.
  static constexpr int RecordLength = 1500;
  OneBased<ScoutingEntry, GameScoutingEntries> Entries;
};

template <class IO>
void Fields(IO& io, ScoutingBlock& r) {
  // Entry k starts at byte 10 * (k - 1), so entry 3 has its Down at byte 20 and its Codes from
  // byte 24. The one function serves both encoding and decoding, which keeps the two directions on
  // the same offsets.
  for (long k = 1; k <= GameScoutingEntries; ++k) {
    ScoutingEntry& e = r.Entries[k];
    const std::size_t at = 10 * static_cast<std::size_t>(k - 1);
    io.U8(at, e.Down);
    io.U8(at + 1, e.ToGoRange);
    io.U8(at + 2, e.GoalZone);
    io.U8(at + 3, e.Formation);
    io.U8s(at + 4, e.Codes);
  }
}

// ---- The box text ------------------------------------------------------------------------

void SetSideBySideTotals() {
  // Builds the totals PrintBoxSideBySide is about to use by summing the roster's game lines, so it
  // has to run just before it. The totals are zeroed first, since the sums are added in place and
  // a second call would otherwise double them.
  TeamStatsState& T = TeamStats;
  const LeagueState& L = League;
  for (int side = 1; side <= GameSideCount; ++side) {
    for (auto* v : {&T.TeamRushingFirstDowns, &T.TeamRuns10Plus, &T.TeamLongestRun, &T.TeamReceptions,
                    &T.TeamDroppedPasses, &T.TeamPassTargets, &T.TeamReceivingYards, &T.TeamReceivingFirstDowns,
                    &T.TeamReceptions25Plus, &T.TeamReceivingTouchdowns, &T.TeamLongestReception})
      (*v)[side] = 0;
    for (int p = 1; p <= RosterSize; ++p) {
      // A slot whose player carries a different team number than the side adds nothing to that
      // side's totals.
      if (L.SlotPlayerIds[side][p].TeamNumber != L.SlotTeamNumber[side]) continue;
      const PlayerSeasonStats& g = L.SlotPlayerStats[GameStatSet][side][p];
      T.TeamRushingFirstDowns[side] += g.RushFirstDowns;
      T.TeamRuns10Plus[side] += g.Rushes10Plus;
      T.TeamReceptions[side] += g.Receptions;
      T.TeamDroppedPasses[side] += g.Drops;
      T.TeamReceivingYards[side] += g.ReceivingYards;
      T.TeamReceivingFirstDowns[side] += g.ReceivingFirstDowns;
      T.TeamReceivingTouchdowns[side] += g.ReceivingTouchdowns;
      T.TeamReceptions25Plus[side] += g.Receptions25Plus;
      // The longest plays are maxima that start from 0, so a side whose best run lost yards shows
      // 0 and not a negative number.
      T.TeamLongestRun[side] = std::max<int32_t>(T.TeamLongestRun[side], g.RushLong);
      T.TeamLongestReception[side] = std::max<int32_t>(T.TeamLongestReception[side], g.ReceivingLong);
    }
  }
}

void AppendStartingLineups(ReportText& out) {
  const LeagueState& L = League;
  out.emplace_back();
  out.emplace_back("Starting Lineups");
  LineComposer line(out);
  line.Put(Trim(L.SlotTeam[1].LocationName)).Tab(25).Put(Trim(L.SlotTeam[2].LocationName)).EndLine();
  for (auto* lines : {&Game.StartingOffenseLines, &Game.StartingDefenseLines}) {
    // On the second pass this ends a line with nothing put on it, which sets the defense apart
    // from the offense.
    if (lines == &Game.StartingDefenseLines) line.EndLine();
    for (int slot = 1; slot <= LineupSlotCount; ++slot)
      line.Put(PadField((*lines)[slot][1], 30)).Tab(25).Put((*lines)[slot][2]).EndLine();
  }
}

ReportText ComposeBoxText() {
  LeagueState& L = League;
  ReportText out;
  // The printing functions work from shared state in League, so the game's statistics are selected
  // before the first of them runs. The selection is not put back afterwards.
  L.CurrentStatSet = GameStatSet;
  PrintBoxHeader(out);
  const std::string layout = Trim(ProgramSettings.BoxScoreLayout);
  if (layout == "SIDEBYSIDE") {
    SetSideBySideTotals();
    PrintBoxSideBySide(out);
  } else if (layout == "EXPANDED2") {
    for (int side = 1; side <= GameSideCount; ++side) {
      // PrintTeamStatTables is given only the output, so the side to print is passed through these
      // two fields. After the loop they stay on the last side.
      L.CurrentTeamSlot = side;
      L.CurrentTeamNumber = L.SlotTeamNumber[side];
      PrintTeamStatTables(out);
    }
  } else {
    // Any layout text other than the two tested above, a blank one included, prints the compact
    // form.
    PrintBoxCompactStats(out);
  }
  out.emplace_back();
  PrintPlayLogTable(out);
  AppendStartingLineups(out);
  return out;
}

// Accepts a plain film file name and nothing that could lead to another folder: "week1.flm" and
// "WEEK1.FLM" pass, while a name with a slash, a colon or two dots in a row is refused, as is an
// empty one.
bool BareFilmName(const std::string& name) {
  if (name.empty()) return false;
  if (name.find_first_of("\\/:") != std::string::npos || name.find("..") != std::string::npos) return false;
  return EndsWithNoCase(name, ".flm");
}

// The report window finds a box line's play through the film record kept for each line.
void KeepBoxTextFilm(const GameInfoBlock& info) {
  BoxView.Info = info;
  ReportWindow.TextLineFilmRecords = {};
  // Index 0 is copied as well, so the window's table matches the 451 entries of the record. Box
  // lines are numbered from 1.
  for (int n = 0; n <= 450; ++n) ReportWindow.TextLineFilmRecords[n] = info.TextLineFilmRecords[n];
  ReportWindow.BoxFilmFileName = BareFilmName(info.BoxFilmFileName) ? Trim(info.BoxFilmFileName) : std::string();
}

// Fills the record's fields except the box lines' film numbers and the film record count, which
// StoreBoxTextLines puts into the same record. Both must have run before the record is encoded.
void FillGameInfo(GameInfoBlock& r) {
  GameState& G = Game;
  const LeagueState& L = League;
  r.BoxFilmFileName = GameRecords.FilmFileName;
  r.GameDate = TodayDateText();
  // The marks set to 99 tell a reader that the fields they stand for were really written.
  // LoadBoxScoreFile tests those of the active counts and the top players, and uses zeros when the
  // mark is absent.
  r.VersionMark = 99;
  r.BoxProgramVersion = ProgramVersionText;
  for (int side = 1; side <= GameSideCount; ++side) {
    r.OvertimePossession[side] = ToByte(static_cast<long long>(G.SidePossessedInOvertime[side]));
    r.TeamNumbers[side] = ToByte(static_cast<long long>(L.SlotTeamNumber[side]));
    r.CoachKinds[side] = Session.CoachType[side];
  }
  r.GameTypeMark = 99;
  r.HomeFieldText = BoxHomeFieldText();
  r.LineText = G.PointSpread != 0 && G.PointSpreadFavorite >= 1 && G.PointSpreadFavorite <= GameSideCount
                   ? Trim(L.SlotTeam[G.PointSpreadFavorite].LocationName) + " by " + std::to_string(G.PointSpread)
                   : "No Line";
  r.WeatherText = BoxWeatherText();
  // With no valid park index the stadium name keeps what the record came with, and the Parks table
  // is not indexed out of range.
  if (G.GameParkIndex >= 1 && G.GameParkIndex <= MaxParks)
    r.StadiumName = Left(Trim(Stadiums.Parks[G.GameParkIndex].ParkName), 20);
  r.GameTypeLetter = BoxGameTypeLetter();
  r.InternetHostTeam = "N/A";
  if (G.InternetHostTeamSide >= 1 && G.InternetHostTeamSide <= GameSideCount)
    r.InternetHostTeam = Trim(L.SlotTeam[G.InternetHostTeamSide].LocationName);
  r.HighlightCount = ToByte(static_cast<long long>(G.BoxHighlightCount));
  for (int n = 1; n <= 300; ++n) r.PlayLogFilmRecords[n] = ToByte(static_cast<long long>(G.PlayLogFilmRecord[n]));
  for (int n = 1; n <= 50; ++n) {
    r.ScoringFilmRecords[n] = ToByte(static_cast<long long>(G.ScoringLineFilmRecord[n]));
    r.DriveFilmRecords[n] = ToByte(static_cast<long long>(G.DriveLineFilmRecord[n]));
  }
  for (int n = 1; n <= HighlightsStored; ++n) {
    r.HighlightFilmRecords[n] = ToByte(static_cast<long long>(G.BoxHighlightFilmRecord[n]));
    r.HighlightLines[n] = G.BoxHighlightLines[n];
  }
  for (int side = 1; side <= GameSideCount; ++side) {
    r.InjuryReportCounts[side] = ToByte(static_cast<long long>(G.TeamInjuryReportCount[side]));
    for (int n = 1; n <= MaxInjuryReportLines; ++n)
      r.InjuryReportLines[(side - 1) * MaxInjuryReportLines + n] = G.TeamInjuryReport[side][n];
  }
  r.LineupMark = 99;
  for (int slot = 1; slot <= LineupSlotCount; ++slot)
    for (int side = 1; side <= GameSideCount; ++side) {
      // Two-sided tables are stored flat with the side varying fastest: slot 3 of side 2 is entry
      // (3 - 1) * 2 + 2 = 6. The injury reports and the top players are the other way round, with
      // all of side 1 first, so side 2 rank 1 is entry 4.
      r.StartingOffense[(slot - 1) * 2 + side] = G.StartingOffenseLines[slot][side];
      r.StartingDefense[(slot - 1) * 2 + side] = G.StartingDefenseLines[slot][side];
    }
  // The count is limited before it is stored and used as the loop bound, so a longer list in the
  // game state writes its first 30 lines and a negative count writes none.
  const int injuries = std::clamp(G.GameInjuryLineCount, 0, 30);
  r.InjuryHistoryCount = static_cast<uint8_t>(injuries);
  for (int n = 1; n <= injuries; ++n) r.BoxInjuryHistoryLines[n] = G.GameInjuryLines[n];
  r.ActiveCountMark = 99;
  for (int side = 1; side <= GameSideCount; ++side) {
    r.ActivePlayers[side] = ToByte(static_cast<long long>(RosterTally.GameActivePlayerCount[side]));
    int withStats = 0;
    for (int p = 1; p <= RosterSize; ++p)
      if (L.SlotPlayerStats[GameStatSet][side][p].Games != 0) ++withStats;
    r.PlayersWithStats[side] = static_cast<uint8_t>(withStats);
  }
  r.TopPlayersMark = 99;
  for (int side = 1; side <= GameSideCount; ++side)
    for (int rank = 1; rank <= 3; ++rank)
      r.TopPlayers[(side - 1) * 3 + rank] = ToByte(static_cast<long long>(G.GameTopPlayers[side][rank]));
  // ReadBoxText recognizes the present layout by this value in the first byte of the record, so
  // changing it would send new files down the path for earlier layouts.
  r.FormatMark = 99;
}

}  // namespace

// The byte map of the game information record, used in both directions. Up to the team numbers the
// offsets are constant; from byte 8906 on they depend on the lengths of the coach kinds.
template <class IO>
void Fields(IO& io, GameInfoBlock& r) {
  io.U8(0, r.FormatMark);
  io.U8s(1, r.InjuryReportCounts);
  io.Texts(3, 40, r.InjuryReportLines);
  io.Texts(2403, 55, r.HighlightLines);
  io.U8(4458, r.HighlightCount);
  io.Text(4459, 40, r.BoxFilmFileName);
  // The 451 bytes up to 4950 hold indexes 0 to 450, so the number for line n is at 4499 + n.
  io.U8s(4499, r.TextLineFilmRecords);
  // BoxFileStoredFilmPlays reads these two bytes straight from the file with its own copy of the
  // offset 4950, so the two must stay equal.
  io.I16(4950, r.BoxFilmRecordCount);
  io.U8s(4952, r.ScoringFilmRecords);
  io.U8s(5003, r.DriveFilmRecords);
  io.U8s(5054, r.HighlightFilmRecords);
  io.U8(5100, r.ActiveCountMark);
  io.U8s(5101, r.ActivePlayers);
  io.U8s(5103, r.PlayersWithStats);
  io.U8s(5105, r.PlayLogFilmRecords);
  io.Text(5406, 12, r.GameDate);
  io.U8(5418, r.LineupMark);
  io.Texts(5419, 30, r.StartingOffense);
  io.Texts(6079, 30, r.StartingDefense);
  io.U8(6739, r.VersionMark);
  io.Text(6740, 15, r.InternetHostTeam);
  io.Text(6755, 40, r.BoxProgramVersion);
  io.U8(6795, r.InjuryHistoryCount);
  io.Texts(6796, 70, r.BoxInjuryHistoryLines);
  io.U8(8896, r.TopPlayersMark);
  io.U8s(8897, r.TopPlayers);
  io.U8(8903, r.GameTypeMark);
  io.U8s(8904, r.TeamNumbers);
  // The coach kinds are each a 16-bit length and that many characters, so every field after
  // them moves with their lengths. A stored length is limited so a damaged block cannot
  // push the later fields out of the record.
  std::size_t at = 8906;
  for (int side = 1; side <= 2; ++side) {
    // Stays 0 when reading until I16 fills it. When writing, it is taken from the text and limited
    // to 20, so a longer coach kind is cut on file.
    int16_t length = 0;
    if constexpr (!IO::Reading) length = static_cast<int16_t>(std::min<std::size_t>(r.CoachKinds[side].size(), 20));
    io.I16(at, length);
    length = std::clamp<int16_t>(length, 0, 20);
    std::string text = r.CoachKinds[side];
    if constexpr (IO::Reading) {
      io.Text(at + 2, static_cast<std::size_t>(length), text);
      r.CoachKinds[side] = text;
    } else {
      io.Text(at + 2, static_cast<std::size_t>(length), text);
    }
    // With coach kinds of 5 and 8 characters, the second length is at 8906 + 7 = 8913 and the
    // home-field text at 8913 + 10 = 8923. At the limit of 20 characters each, the text starts at
    // 8950.
    at += 2 + static_cast<std::size_t>(length);
  }
  io.Text(at, 10, r.HomeFieldText);
  io.Text(at + 10, 30, r.LineText);
  io.Text(at + 40, 30, r.WeatherText);
  io.Text(at + 70, 20, r.StadiumName);
  io.Text(at + 90, 1, r.GameTypeLetter);
  io.U8s(at + 91, r.OvertimePossession);
}
GV_RECORD_FIELDS(GameInfoBlock)

void EncodeGameInfoBlock(const GameInfoBlock& r, uint8_t* bytes) { EncodeConstantLength(r, bytes); }

// Keeps the first 449 lines and the text's last line, each cut to 100 characters, and takes
// the film record number of each long line.
std::vector<std::string> StoreBoxTextLines(const std::vector<std::string>& text, GameInfoBlock& info) {
  // Copies the text and passes the copy on, for callers that still need their lines afterwards.
  // The overload below empties the strings it is given.
  return StoreBoxTextLines(std::vector<std::string>(text), info);
}

std::vector<std::string> StoreBoxTextLines(std::vector<std::string>&& text, GameInfoBlock& info) {
  std::vector<std::string> stored;
  // Clears the whole table first, so entries beyond the last stored line do not keep numbers from
  // an earlier text.
  for (auto& v : info.TextLineFilmRecords) v = 0;
  stored.reserve(std::min<std::size_t>(text.size(), BoxTextStoredLines));
  for (std::string& full : text) {
    if (static_cast<int>(stored.size()) == BoxTextStoredLines) stored.pop_back();
    const int n = static_cast<int>(stored.size()) + 1;
    // Needed again here because the last place can be used more than once: a dropped line may have
    // left its film number, and the line that replaces it may have none.
    info.TextLineFilmRecords[n] = 0;
    const std::string_view trimmed = TrimView(full);
    // The length is measured without leading and trailing blanks, and before the cut to 100
    // characters, since the number stands at the end of the line and the cut could remove it. A
    // trimmed line ending in "  7" gives film record 7.
    if (static_cast<int>(trimmed.size()) > BoxTextFilmColumnLength) {
      // The film number: the last three characters of the line without its trailing blanks.
      const std::string_view last = trimmed.substr(trimmed.size() - std::min<std::size_t>(trimmed.size(), 3));
      info.TextLineFilmRecords[n] = ToByte(static_cast<long long>(Val(TrimView(last))));
      // The record count is set only when some line is long enough to hold a film number. A text
      // without such a line leaves the count as the caller had it.
      info.BoxFilmRecordCount = ToInt16(static_cast<long long>(Game.FilmRecordCount));
    }
    // The line itself is kept (cut to 100 characters), not a copy of it.
    if (full.size() > 100) full.resize(100);
    stored.push_back(std::move(full));
  }
  return stored;
}

std::string BoxHomeFieldText() {
  std::string text = "OFF";
  if (LeagueRules.HomeFieldAdvantage != 0) {
    text = "ON";
    const int park = Game.GameParkIndex;
    // Two sources in rising priority: the park's own advantage, then the league's value, which
    // replaces it when it is not zero. A park value of 3 and a league value of 5 give "ON (5)",
    // and with neither the text is plain "ON".
    if (park >= 1 && park <= MaxParks) text = "ON (" + std::to_string(Stadiums.Parks[park].HomeAdvantage) + ")";
    if (LeagueRules.HomeField != 0) text = "ON (" + std::to_string(LeagueRules.HomeField) + ")";
  }
  return text;
}

std::string BoxWeatherText() {
  std::string text = "Temp:" + std::to_string(Game.GameTemperature) + " Wind: " + Game.WindText;
  // Only precipitation other than "None" is added, so a dry game's text ends with the wind.
  if (Trim(Game.PrecipitationText) != "None") text += " " + Game.PrecipitationText;
  return text;
}

std::string BoxGameTypeLetter() {
  // The playoff flag decides first, so a playoff game number left in the game state has no effect
  // on any other game.
  if (Session.PlayoffGame != "Y") return "R";
  return Game.PlayoffGameNumber == 15 ? "C" : "P";
}

namespace {

// The image of the last box file written. Every file has the same layout and length, and most
// of it is bytes no region writes (zero), so the image is kept from one write to the next:
// each region is put over what the last game left there, and only the bytes that the plain
// build (from zero bytes) would not have written are cleared again. A record is cleared before
// it is encoded, as a text field leaves bytes that already read as its text as they are.
struct KeptBoxImage {
  // True only after an image of the full expected size was built. While it is false, the next
  // write starts over from empty bytes.
  bool Valid = false;
  std::vector<uint8_t> Bytes;
  // Remembered so that the next write clears just the drive records that a shorter list would
  // leave behind.
  int DriveLines = 0;  // the drive lines the last write put
};

KeptBoxImage& KeptBox() {
  static KeptBoxImage kept;
  return kept;
}

// Does not grow the image, so the range must already lie inside it.
void ClearBytes(std::vector<uint8_t>& image, std::size_t at, std::size_t length) {
  std::memset(image.data() + at, 0, length);
}

// Put, over bytes another game may have left (unless the image is new): the record is cleared
// first.
template <class R>
void PutOver(std::vector<uint8_t>& image, bool fresh, std::size_t at, const R& r) {
  Ensure(image, at + R::RecordLength);
  if (!fresh) ClearBytes(image, at, R::RecordLength);
  Put(image, at, r);
}

}  // namespace

// Drops the kept bytes together with the valid mark, so the next write takes the path for a new
// image.
void ForgetBoxImage() { KeptBox() = KeptBoxImage{}; }

bool WriteBoxScoreFile() {
  GameState& G = Game;
  LeagueState& L = League;
  KeptBoxImage& kept = KeptBox();
  // The image is laid out in the order of the file: zero bytes wherever no region writes.
  // Until it is whole again it is not trusted, so a write cut short starts from zero bytes.
  // A new image is built as the file is laid out: the records before the box text start as
  // zero bytes, the box text and the play log after it are put in place as they come, and the
  // records after them start as zero bytes again; there is nothing of another game to clear.
  const bool fresh = !kept.Valid;
  if (fresh) {
    kept.Bytes.clear();
    kept.Bytes.reserve(BoxFileMinimumBytes);
    // Only the part before the box text is made now. The box text and the play log are appended
    // later as blanks and characters, which spares them a round of zeros first.
    kept.Bytes.resize(At(100, BoxTextFirstRecord), 0);
    kept.DriveLines = 0;
  }
  kept.Valid = false;
  std::vector<uint8_t>& image = kept.Bytes;

  // Game-only counters of every roster slot. A fresh record encodes to zero bytes.
  OneBased<OneBased<bool, RosterSize>, GameSideCount> freshCounters;
  for (int side = 1; side <= GameSideCount; ++side)
    for (int p = 1; p <= RosterSize; ++p) {
      // All slots are packed before any is written, because putSlots runs twice: for slots 1 to 75
      // here and for the rest after the play log. The packed records also stay in League as the
      // game's team stat blocks.
      L.SlotTeamStatBlocks[GameStatSet][side][p] = PackGameCounters(side, p);
      freshCounters[side][p] = FreshGameCounters(side, p);
    }
  auto putSlots = [&](int firstSlot, int lastSlot) {
    for (int side = 1; side <= GameSideCount; ++side)
      for (int p = firstSlot; p <= lastSlot; ++p) {
        PutOver(image, fresh, At(100, SlotRecord(side, p, 441, 2301)), L.SlotPlayerStats[GameStatSet][side][p]);
        const std::size_t counters = At(250, SlotRecord(side, p, 401, 951));
        // A fresh record needs no encoding, since its bytes are zeros: in a new image they are
        // there already, and in a kept one the former player's record has to be cleared.
        if (freshCounters[side][p]) {
          if (!fresh) ClearBytes(image, counters, Stat2000Record::RecordLength);
        } else {
          PutOver(image, fresh, counters, L.SlotTeamStatBlocks[GameStatSet][side][p]);
        }
      }
  };

  // Clears records 1 to 4, the 400 bytes ahead of the scoring lines, before the header goes in.
  // The scoring lines need no clearing, as PutText writes all 100 bytes of each.
  if (!fresh) ClearBytes(image, 0, At(100, 5));
  WriteBoxScoreHeader(image);
  for (int n = 1; n <= ScoringLinesStored; ++n) PutText(image, At(100, 4 + n), 100, G.ScoringLines[n]);

  for (int side = 1; side <= GameSideCount; ++side) {
    const int team = L.SlotTeamNumber[side];
    TeamMisc misc;
    if (team >= 1 && team <= MaxTeamNumber) {
      // Also changes the league's own team record, not just the file: the side's play count is
      // stored there before the record is copied. A team number out of range skips this and leaves
      // a default record to be written.
      L.TeamMiscRecords[team].GameOffensivePlays = ToByte(static_cast<long long>(G.SidePlayCount[side]));
      misc = L.TeamMiscRecords[team];
    }
    // While games are being imported, the copies held with the game replace the league's team
    // records in the file.
    if (G.ImportingGames == "Y") misc = G.GameTeamMiscCopies[side];
    PutOver(image, fresh, At(1000, 42 + side), misc);
  }

  putSlots(1, FirstSlotsCount);

  for (int side = 1; side <= GameSideCount; ++side) {
    ScoutingBlock offense, defense;
    offense.Entries = G.GameOffenseScouting[side];
    defense.Entries = G.GameDefenseScouting[side];
    // The four blocks alternate by side: records 51 and 52 are the offense and defense of side 1,
    // and 53 and 54 those of side 2, from byte 75000 to 81000.
    PutOver(image, fresh, At(1500, 49 + 2 * side), offense);
    PutOver(image, fresh, At(1500, 50 + 2 * side), defense);
  }

  const int drives = std::clamp(G.DriveLineCount, 0, MaxDriveLines);
  for (int n = 1; n <= drives; ++n) PutText(image, At(100, 850 + n), 100, G.DriveLines[n]);
  // The lines of a longer drive list written before are zero bytes again.
  if (kept.DriveLines > drives) ClearBytes(image, At(100, 851 + drives), At(100, kept.DriveLines - drives + 1));
  kept.DriveLines = drives;

  // The box text: composed once, kept for the report window and the report file.
  GameInfoBlock info;
  ReportText text = ComposeBoxText();
  std::string report;
  std::size_t reportLength = 0;
  // Counts two extra bytes a line for the line ending, so the report string is allocated once.
  for (const std::string& line : text) reportLength += line.size() + 2;
  report.reserve(reportLength);
  for (const std::string& line : text) {
    report += line;
    report += "\r\n";
  }
  // The report file gets the lines at full length. It has to be built before StoreBoxTextLines,
  // which cuts the strings and moves them out of the text.
  WriteFileBytes(Folders.LeagueFolder + BoxReportFileName, report);
  // The report window keeps the stored lines, taken from the composed text rather than copied.
  Report.ReportLines = StoreBoxTextLines(std::move(text), info);
  const std::vector<std::string>& stored = Report.ReportLines;
  for (int r = BoxTextFirstRecord; r <= BoxTextLastRecord; ++r) {
    const std::size_t n = static_cast<std::size_t>(r - BoxTextFirstRecord);
    // Every record of the region is written, with blanks where the text has ended, so lines of a
    // longer box from the last write do not show through.
    PutText(image, At(100, r), 100, n < stored.size() ? std::string_view(stored[n]) : std::string_view());
  }

  FillGameInfo(info);
  {
    const std::size_t at = At(GameInfoBlock::RecordLength, 15);
    Ensure(image, at + GameInfoBlock::RecordLength);
    if (!fresh) ClearBytes(image, at, GameInfoBlock::RecordLength);
    EncodeGameInfoBlock(info, image.data() + at);
  }
  KeepBoxTextFilm(info);

  // The play log follows the box text: blanks, with each entry's fields put over them.
  const std::size_t logStart = At(25000, 9), logBytes = At(100, PlayLogStored + 1);
  // The log must begin exactly where the box text ends. In a new image the text loop leaves the
  // size at this offset, and the blanks appended below start from there.
  static_assert(At(25000, 9) == At(100, BoxTextLastRecord + 1));
  // Two cases meet here. A kept image already covers the log, so its bytes are blanked in place
  // and the resize changes nothing. A new image ends at logStart, so nothing is blanked and the
  // resize appends the 25000 blanks.
  const std::size_t logHeld = std::min(image.size(), logStart + logBytes);
  if (logHeld > logStart) std::memset(image.data() + logStart, ' ', logHeld - logStart);
  image.resize(std::max(image.size(), logStart + logBytes), ' ');
  for (int n = 1; n <= PlayLogStored; ++n) PutPlayLogLine(image, logStart + At(100, n), G.PlayLog[n]);

  // For a new image this adds zero bytes from the end of the log to the end of the file, which
  // fills the gap before the later slots as well as the slots themselves.
  image.resize(std::max<std::size_t>(image.size(), BoxFileMinimumBytes), 0);
  putSlots(FirstSlotsCount + 1, RosterSize);
  // The counters of the last slot end the file: with 100 roster slots, record 951 + 50 = 1001
  // would start at byte 250000.
  static_assert(At(250, 951 + 2 * (RosterSize - FirstSlotsCount)) == BoxFileMinimumBytes);
  // Judges the image in memory only. A failed disk write below still leaves it usable for the next
  // write, while an image that grew past the expected size is built anew.
  kept.Valid = image.size() == static_cast<std::size_t>(BoxFileMinimumBytes);

  return WriteFileBytes(BoxFilePath(), std::string_view(reinterpret_cast<const char*>(image.data()), image.size()));
}

// Reads only the film record count, without decoding the file or touching the game state. A
// missing or unreadable file, or one that ends before the count, gives 0. The result can be
// negative when the stored value is.
int BoxFileStoredFilmPlays(std::string_view winPath) {
  const auto read = ReadFileBytes(winPath);
  const std::size_t at = At(GameInfoBlock::RecordLength, 15) + 4950;
  if (!read || read->size() < at + 2) return 0;
  // The count is stored low byte first: bytes 44 and 1 give 44 + 256 = 300. The step through
  // int16_t restores the sign, so two bytes of 255 give -1.
  const auto low = static_cast<uint8_t>((*read)[at]), high = static_cast<uint8_t>((*read)[at + 1]);
  return static_cast<int>(static_cast<int16_t>(static_cast<uint16_t>(low | (high << 8))));
}

int BoxFileFilmPlays(std::string_view winPath) { return std::max(0, BoxFileStoredFilmPlays(winPath)); }

// Each pair is the offset and width of a text field in the first 100 bytes. Bytes between the
// fields, such as 36 to 39, are not looked at, and an image too short to hold a field fails.
bool BoxHeaderAsWritten(const std::vector<uint8_t>& image) {
  const std::pair<std::size_t, std::size_t> texts[] = {{0, 20}, {20, 15}, {35, 1}, {40, 1}, {41, 8},
                                                        {49, 8}, {62, 9},  {72, 8}, {98, 1}};
  for (const auto& [at, width] : texts)
    if (at + width > image.size() || !StoredTextAsWritten(image.data() + at, width)) return false;
  return true;
}

namespace {

bool BoxSidesAsWritten(const std::vector<uint8_t>& image) {
  for (int side = 1; side <= GameSideCount; ++side) {
    // Each side's team number is the sixth byte of its record: byte 105 for side 1 and 205 for
    // side 2. A byte beyond the end counts as 0 and fails. The range matters because the league's
    // team records are indexed by team number.
    const std::size_t at = At(100, 1 + side) + 5;
    const int team = at < image.size() ? image[at] : 0;
    if (team < 1 || team > MaxTeamNumber) return false;
  }
  return true;
}

}  // namespace

bool BoxFileDamaged(const std::string& path) {
  // False means only that no damage was found: a folder, a missing file and an unreadable file
  // also give false, although LoadBoxScoreFile returns false for them too.
  if (FolderExists(path) || !FileExists(path)) return false;
  const auto read = ReadFileBytes(path);
  if (!read) return false;
  const std::vector<uint8_t> image(read->begin(), read->end());
  return !BoxHeaderAsWritten(image) || !BoxSidesAsWritten(image);
}

// The second argument completes the sentence after "and", so it must be a clause without a full
// stop, such as "no game was loaded".
std::string DamagedBoxFileText(const std::string& path, const std::string& leftUndone) {
  return "The box score file " + path + " is damaged: it holds what no game's box score holds. It was left as it is, and " +
         leftUndone + ".";
}

// The early returns all come before the first assignment, so a false result leaves the game and
// league state as it was.
bool LoadBoxScoreFile() {
  const std::string path = BoxFilePath();
  if (FolderExists(path)) return false;
  const auto read = ReadFileBytes(path);
  if (!read) return false;
  const std::vector<uint8_t> image(read->begin(), read->end());
  // Nothing of a box that no game wrote is read into the league's records.
  if (!BoxSidesAsWritten(image) || !BoxHeaderAsWritten(image)) return false;
  GameState& G = Game;
  LeagueState& L = League;

  // Runs before the other regions because the code below indexes by SlotTeamNumber and stops at
  // DriveLineCount.
  ReadBoxScoreHeader(image);
  for (int n = 1; n <= ScoringLinesStored; ++n) G.ScoringLines[n] = GetText(image, At(100, 4 + n), 100);
  // The file holds 30 scoring lines. The game state's remaining lines are emptied so that none
  // from the previous game stays.
  for (int n = ScoringLinesStored + 1; n <= MaxScoringLines; ++n) G.ScoringLines[n].clear();

  for (int side = 1; side <= GameSideCount; ++side) Get(image, At(1000, 42 + side), L.TeamMiscRecords[L.SlotTeamNumber[side]]);

  // Resets the blocks of all stat sets and team slots, not just the game's. The loop further down
  // then fills only the game set of the two sides.
  for (int set = 1; set <= StatSetCount; ++set)
    for (int side = 1; side <= TeamSlotCount; ++side)
      for (int p = 1; p <= RosterSize; ++p) L.SlotTeamStatBlocks[set][side][p] = Stat2000Record{};
  for (int side = 1; side <= GameSideCount; ++side) {
    ScoutingBlock offense, defense;
    Get(image, At(1500, 49 + 2 * side), offense);
    Get(image, At(1500, 50 + 2 * side), defense);
    G.GameOffenseScouting[side] = offense.Entries;
    G.GameDefenseScouting[side] = defense.Entries;
  }

  // Lines past the drive count are emptied without looking at the file.
  for (int n = 1; n <= MaxDriveLines; ++n)
    G.DriveLines[n] = n <= G.DriveLineCount ? GetText(image, At(100, 850 + n), 100) : std::string();

  for (int side = 1; side <= GameSideCount; ++side)
    for (int p = 1; p <= RosterSize; ++p) {
      Get(image, At(100, SlotRecord(side, p, 441, 2301)), L.SlotPlayerStats[GameStatSet][side][p]);
      Get(image, At(250, SlotRecord(side, p, 401, 951)), L.SlotTeamStatBlocks[GameStatSet][side][p]);
    }

  GameInfoBlock info;
  Get(image, At(GameInfoBlock::RecordLength, 15), info);
  for (int side = 1; side <= GameSideCount; ++side) {
    RosterTally.GameActivePlayerCount[side] = info.ActiveCountMark == 99 ? info.ActivePlayers[side] : 0;
    G.SidePossessedInOvertime[side] = info.OvertimePossession[side];
  }
  // A film name that is not a plain file name is dropped, so the game is then treated as having no
  // film name.
  GameRecords.FilmFileName = BareFilmName(info.BoxFilmFileName) ? info.BoxFilmFileName : std::string();
  KeepBoxTextFilm(info);
  G.FilmRecordCount = std::max<int>(info.BoxFilmRecordCount, 0);
  G.GameDateText = Trim(info.GameDate);
  G.BoxHighlightCount = std::min<int>(info.HighlightCount, MaxBoxHighlights);
  // Film numbers are stored for 300 plays but the log text for only 250, so plays 251 to 300 can
  // have a film number with an empty log entry.
  for (int n = 1; n <= MaxPlayLogEntries; ++n) G.PlayLogFilmRecord[n] = n <= 300 ? info.PlayLogFilmRecords[n] : 0;
  for (int n = 1; n <= 50; ++n) {
    G.ScoringLineFilmRecord[n] = info.ScoringFilmRecords[n];
    G.DriveLineFilmRecord[n] = info.DriveFilmRecords[n];
  }
  for (int n = 1; n <= MaxBoxHighlights; ++n) {
    G.BoxHighlightFilmRecord[n] = n <= HighlightsStored ? info.HighlightFilmRecords[n] : 0;
    G.BoxHighlightLines[n] = n <= HighlightsStored ? info.HighlightLines[n] : std::string();
  }
  for (int side = 1; side <= GameSideCount; ++side) {
    G.TeamInjuryReportCount[side] = std::min<int>(info.InjuryReportCounts[side], MaxInjuryReportLines);
    for (int n = 1; n <= MaxInjuryReportLines; ++n)
      G.TeamInjuryReport[side][n] = info.InjuryReportLines[(side - 1) * MaxInjuryReportLines + n];
  }
  for (int slot = 1; slot <= LineupSlotCount; ++slot)
    for (int side = 1; side <= GameSideCount; ++side) {
      G.StartingOffenseLines[slot][side] = info.StartingOffense[(slot - 1) * 2 + side];
      G.StartingDefenseLines[slot][side] = info.StartingDefense[(slot - 1) * 2 + side];
    }
  G.GameInjuryLineCount = std::min<int>(info.InjuryHistoryCount, 30);
  for (int n = 1; n <= 30; ++n)
    G.GameInjuryLines[n] = n <= G.GameInjuryLineCount ? info.BoxInjuryHistoryLines[n] : std::string();
  for (int side = 1; side <= GameSideCount; ++side)
    for (int rank = 1; rank <= 3; ++rank) {
      // A top player is a roster slot number. Without the mark, or above the roster size, it
      // becomes 0, so it cannot index past the roster later.
      const int p = info.TopPlayersMark == 99 ? info.TopPlayers[(side - 1) * 3 + rank] : 0;
      G.GameTopPlayers[side][rank] = p <= RosterSize ? p : 0;
    }

  for (int n = 1; n <= MaxPlayLogEntries; ++n) {
    BoxTextLine e;
    if (n <= PlayLogStored) {
      const std::size_t at = At(25000, 9) + At(100, n);
      std::size_t col = at;
      // Each call reads at col and moves it on, so the calls below must stay in the order
      // PutPlayLogLine writes the fields. Swapping two of them would shift the columns of both.
      auto take = [&](int w) {
        std::string s = GetText(image, col, static_cast<std::size_t>(w));
        col += static_cast<std::size_t>(w);
        return s;
      };
      e.DownAndDistance = take(BoxTextLine::DownAndDistanceWidth);
      e.Spot = take(BoxTextLine::SpotWidth);
      e.Clock = take(BoxTextLine::ClockWidth);
      e.Summary = take(BoxTextLine::SummaryWidth);
      e.Personnel = take(BoxTextLine::PersonnelWidth);
      e.OffenseCall = take(BoxTextLine::OffenseCallWidth);
      e.Front = take(BoxTextLine::FrontWidth);
      e.DefenseCall = take(BoxTextLine::DefenseCallWidth);
      e.Score = take(BoxTextLine::ScoreWidth);
    }
    G.PlayLog[n] = e;
  }

  // Spreads the decoded blocks over the per-slot records, so it must follow the loop that read
  // them from the image.
  for (int side = 1; side <= GameSideCount; ++side)
    for (int p = 1; p <= RosterSize; ++p) UnpackGameCounters(side, p, L.SlotTeamStatBlocks[GameStatSet][side][p]);

  // Compares the team totals with the players' game lines, so it needs those lines already loaded.
  RepairTeamTotalsFromPlayers();
  RefreshPreSnapRunoff();
  return true;
}

// Draws the seconds that run off before the snap for each tempo, with the least and the most
// allowed. It uses random numbers, so two calls with the same game state can give different
// values.
void RefreshPreSnapRunoff() {
  GameState& G = Game;
  G.PlayClockLength = LeagueRules.LeagueType == "C" ? 35 : 40;
  // With the clock stopped nothing runs off at any tempo, and the function returns before drawing
  // a random number.
  if (G.ClockStopped == "Y") {
    for (int t = 0; t <= LastTempo; ++t) G.PreSnapRunoff[t] = G.PreSnapRunoffMin[t] = G.PreSnapRunoffMax[t] = 0;
    return;
  }
  const int clock = G.PlayClockLength, q = G.GameQuarter, left = G.QuarterSecondsLeft;
  // A side number outside 1 to GameSideCount scores 0, so the score table is not indexed with it.
  const auto score = [&](int side) { return side >= 1 && side <= GameSideCount ? G.TeamScore[side] : 0; };
  // Scatters a base value: one random amount is added and a like one taken away, first as a
  // fraction and then as a roll, so the result moves either way around g.
  const auto runoff = [](double g) {
    double r = static_cast<double>(Int(g + Rnd() - Rnd()));
    r += RandomRoll(4);
    r -= RandomRoll(4);
    return r;
  };

  double g = clock - 7 + (score(G.DefenseSide) - score(G.OffenseSide)) / 10.0;
  if (q == 2 && left < 150) g -= RandomRoll(3);
  g += 5 * Rnd() - 5 * Rnd();
  // The base is held at least 3 seconds under the play clock, so on a 40-second clock it is at
  // most 37 and the maximum below is at most 40.
  if (g > clock - 3) g = clock - 3;
  G.PreSnapRunoffMin[0] = g - 3;
  G.PreSnapRunoffMax[0] = g + 3;
  if (G.PreSnapRunoffMax[0] > left) G.PreSnapRunoffMax[0] = left;
  // The least must not exceed the most, as std::clamp requires. With 20 seconds left and g at 31,
  // the maximum falls from 34 to 20, the minimum from 28 to 20, and the runoff is exactly 20.
  if (G.PreSnapRunoffMin[0] > G.PreSnapRunoffMax[0]) G.PreSnapRunoffMin[0] = G.PreSnapRunoffMax[0];
  G.PreSnapRunoff[0] = std::clamp(runoff(g), G.PreSnapRunoffMin[0], G.PreSnapRunoffMax[0]);

  g = RandomRoll(4) + 14;
  // Late in the second quarter and throughout the fourth, this tempo gets shorter by 3 seconds and
  // a further roll.
  if ((q == 2 && left < 180) || q == 4) g -= 3 + RandomRoll(4);
  g += 3 * Rnd() - 3 * Rnd();
  // The floor keeps the range above zero: with g at 5, the minimum is 2 and the maximum 8.
  if (g < 5) g = 5;
  G.PreSnapRunoffMin[1] = g - 3;
  G.PreSnapRunoffMax[1] = g + 3;
  G.PreSnapRunoff[1] = std::clamp(runoff(g), G.PreSnapRunoffMin[1], G.PreSnapRunoffMax[1]);

  // Tempo 2 is built on tempo 1's values, 10 seconds longer, so it must come after them: a range
  // of 2 to 8 becomes 12 to 18.
  G.PreSnapRunoffMin[2] = G.PreSnapRunoffMin[1] + 10;
  G.PreSnapRunoffMax[2] = G.PreSnapRunoffMax[1] + 10;
  g += 10;
  G.PreSnapRunoff[2] = runoff(g);

  // The last tempo has no random part: it takes all but one second of the play clock, or what is
  // left of the quarter when that is less.
  G.PreSnapRunoff[3] = std::min(clock - 1, left);
}

// Adds up each side's game lines and, when they disagree with the stored team totals, replaces
// fourteen of those totals by the sums. The rest of TeamStats is left alone.
void RepairTeamTotalsFromPlayers() {
  const LeagueState& L = League;
  TeamStatsState& T = TeamStats;
  // Declared outside the loop, so a mismatch on side 1 also has side 2 rewritten from its players.
  // A mismatch first found on side 2 leaves side 1 as it was.
  bool repair = false;
  for (int side = 1; side <= GameSideCount; ++side) {
    long rushAtt = 0, rushYds = 0, rushTd = 0, passAtt = 0, passComp = 0, passYds = 0, passInt = 0, passTd = 0,
         sacked = 0, kr = 0, krYds = 0, pr = 0, prYds = 0, fumbles = 0;
    for (int p = 1; p <= RosterSize; ++p) {
      const PlayerSeasonStats& g = L.SlotPlayerStats[GameStatSet][side][p];
      rushAtt += g.RushAttempts;
      rushYds += g.RushYards;
      rushTd += g.RushTouchdowns;
      passAtt += g.PassAttempts;
      passComp += g.PassCompletions;
      passYds += g.PassYards;
      passInt += g.PassInterceptions;
      passTd += g.PassTouchdowns;
      sacked += g.TimesSacked;
      kr += g.KickReturns;
      krYds += g.KickReturnYards;
      pr += g.PuntReturns;
      prYds += g.PuntReturnYards;
      fumbles += g.Fumbles;
    }
    // Only attempts and yards decide. Sums of 200 attempts or 2000 yards and more are not taken as
    // evidence, so such a value does not start a repair by itself. Rushing sums of 31 attempts
    // against a total of 28 do.
    if ((rushAtt < 200 && rushAtt != T.TeamRushingAttempts[side]) ||
        (rushYds < 2000 && rushYds != T.TeamRushingYards[side]) ||
        (passAtt < 200 && passAtt != T.TeamPassAttempts[side]) ||
        (passYds < 2000 && passYds != T.TeamPassingYards[side]))
      repair = true;
    if (!repair) continue;
    T.TeamRushingAttempts[side] = static_cast<int32_t>(rushAtt);
    T.TeamRushingYards[side] = static_cast<int32_t>(rushYds);
    T.TeamRushingTouchdowns[side] = static_cast<int32_t>(rushTd);
    T.TeamPassAttempts[side] = static_cast<int32_t>(passAtt);
    T.TeamPassCompletions[side] = static_cast<int32_t>(passComp);
    T.TeamPassingYards[side] = static_cast<int32_t>(passYds);
    T.TeamInterceptionsThrown[side] = static_cast<int32_t>(passInt);
    T.TeamPassingTouchdowns[side] = static_cast<int32_t>(passTd);
    T.TeamTimesSacked[side] = static_cast<int32_t>(sacked);
    T.TeamKickReturns[side] = static_cast<int32_t>(kr);
    T.TeamKickReturnYards[side] = static_cast<int32_t>(krYds);
    T.TeamPuntReturns[side] = static_cast<int32_t>(pr);
    T.TeamPuntReturnYards[side] = static_cast<int32_t>(prYds);
    T.TeamFumbles[side] = static_cast<int32_t>(fumbles);
  }
}

// Returns the printed lines of a box image in any of three layouts, chosen by year and by the mark
// in the game information record. It uses only its arguments. Records beyond the end of a short
// image come back as empty lines.
std::vector<std::string> ReadBoxText(const std::vector<uint8_t>& image, int formatYear) {
  std::vector<std::string> lines;
  // Tests the format mark that FillGameInfo sets, the first byte of record 15, at byte 140000. The
  // size test comes first, so a shorter file is simply not of the present layout.
  const bool currentLayout = !image.empty() && image.size() > At(10000, 15) && image[At(10000, 15)] == 99;
  if (formatYear >= 2005 && currentLayout) {
    for (int r = BoxTextFirstRecord; r <= BoxTextLastRecord; ++r) {
      std::string line = GetText(image, At(100, r), 100);
      // The text ends before the first line that starts with "GAME" in any letter case. That line
      // itself is not returned.
      if (UCase(Left(line, 4)) == "GAME") break;
      lines.push_back(line);
    }
    return lines;
  }
  // Before 2005 the lines are 80 bytes wide and start at record 36, byte 2800. Otherwise they are
  // 100 bytes wide and start at record 35, byte 3400.
  const bool oldest = formatYear < 2005;
  const int length = oldest ? 80 : 100;
  const int first = oldest ? 36 : 35;
  const int count = oldest ? 405 : 400;
  for (int k = 1; k <= count; ++k) {
    const std::string line = GetText(image, At(length, first + k - 1), static_cast<std::size_t>(length));
    const std::string mark = UCase(Trim(line));
    if (mark == "ENDBOX" && k < 125) {
      k = 125;
      continue;
    }
    if (mark == "ENDFINEPRINT" && k < 345) {
      k = 345;
      continue;
    }
    lines.push_back(line);
  }
  return lines;
}

}  // namespace gv
