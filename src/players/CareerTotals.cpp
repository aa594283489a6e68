/*
 * Reads the career totals of the league's encyclopedia from a file of fixed-length records and
 * finds the record of the player on show. One field list, Fields, serves both directions: run with
 * a reader it fills a CareerRecord from bytes, with a writer it fills bytes from the record.
 * LoadCareerTotals works out the path, decodes each record and fills the league pass of the shared
 * Careers state. MatchCareerRecord then searches that table, so it has to run after a load, and
 * again when the player changes.
 */
#include "players/CareerTotals.h"

#include <algorithm>
#include <cstdlib>

#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SharedScreenState.h"
#include "platform/Paths.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "platform/Texts.h"
#include "players/PlayerWindowInternal.h"

namespace gv {

namespace {

// The record's narrow fields, widened in memory.
template <class IO>
void Byte(IO& io, std::size_t off, int32_t& v) {
  // Writing keeps the low 8 bits, so 300 is stored as 44; reading gives 0 to 255.
  uint8_t b = static_cast<uint8_t>(v);
  io.U8(off, b);
  // Only a reader assigns back, so writing leaves the record in memory as it was.
  if constexpr (IO::Reading) v = b;
}
template <class IO>
void Short(IO& io, std::size_t off, int32_t& v) {
  // Signed 16 bits, -32768 to 32767: a stored negative stays negative when widened, while 40000
  // would come back as -25536.
  int16_t w = static_cast<int16_t>(v);
  io.I16(off, w);
  if constexpr (IO::Reading) v = w;
}

// Lays out one statistics set from byte b on. The offsets are the file format: moving or resizing
// one field misreads those after it in existing files.
template <class IO>
void SumFields(IO& io, std::size_t b, CareerStatSums& s) {
  Short(io, b + 0, s.Games);
  Short(io, b + 2, s.Fumbles);
  Short(io, b + 4, s.FumblesRecovered);
  Short(io, b + 6, s.FumbleTouchdowns);
  Short(io, b + 8, s.RushAttempts);
  // Fields passed straight to I32 take four bytes, so RushYards fills b + 10 to b + 13 and the
  // next field starts at b + 14.
  io.I32(b + 10, s.RushYards);
  Short(io, b + 14, s.RushTouchdowns);
  Short(io, b + 16, s.RushLong);
  Short(io, b + 18, s.Rushes10Plus);
  Short(io, b + 20, s.RushFirstDowns);
  io.I32(b + 22, s.ReceivingTargets);
  Short(io, b + 26, s.Receptions);
  io.I32(b + 28, s.ReceivingYards);
  Short(io, b + 32, s.ReceivingLong);
  Short(io, b + 34, s.ReceivingTouchdowns);
  Short(io, b + 36, s.Receptions25Plus);
  Short(io, b + 38, s.ReceivingFirstDowns);
  Short(io, b + 40, s.Drops);
  Short(io, b + 42, s.YardsAfterCatch);
  Short(io, b + 44, s.PassAttempts);
  Short(io, b + 46, s.PassCompletions);
  io.I32(b + 48, s.PassYards);
  Short(io, b + 52, s.PassTouchdowns);
  Short(io, b + 54, s.PassInterceptions);
  Short(io, b + 56, s.PassLong);
  Short(io, b + 58, s.TimesSacked);
  Short(io, b + 60, s.Passes25Plus);
  Short(io, b + 62, s.BadPasses);
  Short(io, b + 64, s.Tackles);
  Short(io, b + 66, s.Stuffs);
  Short(io, b + 68, s.StuffYards);
  Short(io, b + 70, s.PassesDeflected);
  Short(io, b + 72, s.Hurries);
  Short(io, b + 74, s.Sacks);
  Short(io, b + 76, s.SackYards);
  Short(io, b + 78, s.Safeties);
  Short(io, b + 80, s.Interceptions);
  Short(io, b + 82, s.InterceptionYards);
  Short(io, b + 84, s.InterceptionLong);
  Short(io, b + 86, s.InterceptionTouchdowns);
  Short(io, b + 88, s.KickReturns);
  io.I32(b + 90, s.KickReturnYards);
  Short(io, b + 94, s.KickReturnLong);
  Short(io, b + 96, s.KickReturnTouchdowns);
  Short(io, b + 98, s.PuntReturns);
  io.I32(b + 100, s.PuntReturnYards);
  Short(io, b + 104, s.FairCatches);
  Short(io, b + 106, s.PuntReturnTouchdowns);
  Short(io, b + 108, s.PuntReturnLong);
  Short(io, b + 110, s.ExtraPointsAttempted);
  Short(io, b + 112, s.ExtraPointsMade);
  Short(io, b + 114, s.FieldGoalsAttempted);
  Short(io, b + 116, s.FieldGoalsMade);
  Short(io, b + 118, s.FieldGoalLong);
  Short(io, b + 120, s.FieldGoalsMade40s);
  Short(io, b + 122, s.FieldGoalsAttempted40s);
  Short(io, b + 124, s.FieldGoalsMade50Plus);
  Short(io, b + 126, s.FieldGoalsAttempted50Plus);
  Short(io, b + 128, s.Punts);
  io.I32(b + 130, s.PuntYards);
  Short(io, b + 134, s.PuntLong);
  Short(io, b + 136, s.PuntTouchbacks);
  Short(io, b + 138, s.PuntsBlocked);
  Short(io, b + 140, s.PuntReturnsAllowed);
  io.I32(b + 142, s.PuntReturnYardsAllowed);
  Short(io, b + 146, s.PuntsInside20);
  Short(io, b + 148, s.TwoPointConversions);
  // Ends the set at 156 bytes. Bytes b + 150 to b + 153 belong to no field here; decoding ignores
  // them and encoding leaves them zero.
  Short(io, b + 154, s.ForcedFumbles);
}

// Two neighbouring values of one byte each, or of two for any width other than 1. With offset 371
// and width 2, set 1 is at 371 and set 2 at 373.
template <class IO>
void PerSet(IO& io, std::size_t off, std::size_t width, OneBased<int32_t, 2>& a) {
  for (int i = 1; i <= 2; ++i) {
    if (width == 1)
      Byte(io, off + static_cast<std::size_t>(i - 1), a[i]);
    else
      Short(io, off + 2 * static_cast<std::size_t>(i - 1), a[i]);
  }
}
// Three values counted from 0, four bytes each for width 4 and two otherwise. From 375 with width
// 4 the replay element is at 383, and the next array starts at 387.
template <class IO>
void Three(IO& io, std::size_t off, std::size_t width, Indexed<int32_t, 0, 2>& a) {
  for (int i = 0; i <= 2; ++i) {
    if (width == 4)
      io.I32(off + 4 * static_cast<std::size_t>(i), a[i]);
    else
      Short(io, off + 2 * static_cast<std::size_t>(i), a[i]);
  }
}

}  // namespace

// The whole record in file order, names first, then both statistics sets and the later counters.
// Both directions run this same list, so a field added here is read and written at the same place.
template <class IO>
void Fields(IO& io, CareerRecord& r) {
  io.Text(0, 20, r.FullName);
  io.Text(20, 10, r.ShortName);
  io.Text(30, 5, r.OffensePosition);
  io.Text(35, 5, r.DefensePosition);
  io.Text(40, 5, r.SpecialTeamsPosition);
  io.I16(45, r.BirthYear);
  io.Text(47, 3, r.TeamAbbreviation);
  SumFields(io, 50, r.Sums[CareerRealSums]);
  // The second set follows the first directly: 50 + 156 = 206, and 206 + 156 = 362 is the
  // extension marker.
  SumFields(io, 206, r.Sums[CareerReplaySums]);
  io.U8(362, r.ExtensionMarker);
  PerSet(io, 363, 1, r.Rushes50PlusTotal);
  PerSet(io, 365, 1, r.Rushes25PlusTotal);
  PerSet(io, 367, 1, r.Receptions50PlusTotal);
  PerSet(io, 369, 1, r.Passes50PlusTotal);
  PerSet(io, 371, 2, r.RunsWithoutGainTotal);
  Three(io, 375, 4, r.FieldGoalAttemptYardsTotal);
  Three(io, 387, 4, r.FieldGoalMadeYardsTotal);
  Three(io, 399, 2, r.KickoffsTotal);
  Three(io, 405, 2, r.KickoffStartTotal);
  Three(io, 411, 2, r.KickoffTouchbacksTotal);
  Three(io, 417, 2, r.KickoffReturnsAllowedTotal);
  Three(io, 423, 2, r.KickoffReturnYardsAllowedTotal);
  Three(io, 429, 2, r.StartsOnOffenseTotal);
  Three(io, 435, 2, r.StartsOnDefenseTotal);
  io.U8(441, r.TraitTotalsMarker);
  Short(io, 442, r.MissedTacklesTotal);
  Short(io, 444, r.PlaysOnDefenseTotal);
  Short(io, 446, r.BlitzesTotal);
  Short(io, 448, r.CoverageTargetsTotal);
  Short(io, 450, r.CompletionsAllowedTotal);
}

// The template's body is in this source file, so these two instantiations are what other sources
// can link against.
template void Fields<FieldReader>(FieldReader&, CareerRecord&);
template void Fields<FieldWriter>(FieldWriter&, CareerRecord&);

// The bytes go into a zeroed buffer of full length first, so a record cut short at the end of the
// file reads as zeros in its missing fields instead of running past the data. Bytes beyond the
// record length are dropped.
CareerRecord DecodeCareerTotalsRecord(const std::vector<uint8_t>& bytes) {
  std::vector<uint8_t> full(CareerTotalsRecordLength, 0);
  std::copy_n(bytes.begin(), std::min<std::size_t>(bytes.size(), full.size()), full.begin());
  CareerRecord r;
  FieldReader io(full.data(), full.size());
  Fields(io, r);
  return r;
}

// Starts from zeros, so bytes that no field covers are written as zero.
std::vector<uint8_t> EncodeCareerTotalsRecord(const CareerRecord& r) {
  std::vector<uint8_t> bytes(CareerTotalsRecordLength, 0);
  FieldWriter io(bytes.data(), bytes.size());
  // The cast is needed because Fields takes a changeable record for the reader's sake.
  Fields(io, const_cast<CareerRecord&>(r));
  return bytes;
}

// Gives folder, encyclopedia name and suffix joined, or an empty string when the slot is outside 1
// to 50 or its name is blank. The loader takes the empty string as "no records".
std::string CareerTotalsFilePath(int slot) {
  if (slot < 1 || slot > 50) return "";
  const std::string name = Trim(ProgramSettings.EncyclopediaNames[slot]);
  if (name.empty()) return "";
  return SharedScreen.EncyclopediaFolder + "\\" + name + "-Career-" + "TOT";
}

namespace {

// A record written before the extension counters existed: marked, with the element the
// counters' readers take cleared (the replay element of each small array).
void InitialiseCareerExtension(CareerRecord& r) {
  // Changes the record in memory only; nothing here writes it back to the file.
  r.ExtensionMarker = CareerTotalsMarker;
  for (OneBased<int32_t, 2>* a : {&r.Rushes50PlusTotal, &r.Rushes25PlusTotal, &r.Receptions50PlusTotal,
                                  &r.Passes50PlusTotal, &r.RunsWithoutGainTotal})
    (*a)[2] = 0;
  for (Indexed<int32_t, 0, 2>* a :
       {&r.FieldGoalAttemptYardsTotal, &r.FieldGoalMadeYardsTotal, &r.KickoffsTotal, &r.KickoffStartTotal,
        &r.KickoffTouchbacksTotal, &r.KickoffReturnsAllowedTotal, &r.KickoffReturnYardsAllowedTotal,
        &r.StartsOnOffenseTotal, &r.StartsOnDefenseTotal})
    (*a)[2] = 0;
}

}  // namespace

// Returns false only when the path is a folder or the file can't be opened; having no file is a
// success with an empty table. CareerRecordIndex isn't touched here, so it refers to the earlier
// table until MatchCareerRecord runs.
bool LoadCareerTotals() {
  // 2. The league's encyclopedia becomes the current one (the settings file keeps its own).
  const int choice = LeagueRules.EncyclopediaChoice;
  // A choice outside 1 to 50 leaves the current encyclopedia as it is.
  if (choice >= 1 && choice <= 50) ProgramSettings.CurrentEncyclopedia = static_cast<uint8_t>(choice);
  // 3.
  std::vector<CareerRecord>& records = Careers.CareerRecords[CareerLeaguePass];
  // Emptied before any early return, so a failed load doesn't leave another encyclopedia's careers
  // in the table.
  records.clear();
  Careers.CareerRecordCount[CareerLeaguePass] = 0;
  // 4. An absent file (or a blank name) has no records; it is never created here.
  const std::string path = CareerTotalsFilePath(ProgramSettings.CurrentEncyclopedia);
  if (path.empty() || !FileExists(path)) return true;
  if (FolderExists(path)) return false;
  RecordFile file(path, CareerTotalsRecordLength);
  if (!file.IsOpen()) return false;
  // 5. A trailing partial record of at least 50 bytes counts.
  const int64_t bytes = file.LengthBytes();
  // The cast cuts off the fraction: 3 whole records give 3.9 and count as 3, a further fifth of a
  // record gives 4.1 and counts as 4, a further twentieth gives 3.95 and stays 3.
  const int64_t count = static_cast<int64_t>(static_cast<double>(bytes) / CareerTotalsRecordLength + 0.9);
  Careers.CareerRecordCount[CareerLeaguePass] = static_cast<int32_t>(count);
  records.reserve(static_cast<std::size_t>(count));
  // 6.
  for (int64_t i = 1; i <= count; ++i) {
    CareerRecord r = DecodeCareerTotalsRecord(file.Read(i));
    // Has to follow decoding, which would otherwise overwrite the cleared counters with the file's
    // bytes.
    if (r.ExtensionMarker != CareerTotalsMarker) InitialiseCareerExtension(r);
    records.push_back(std::move(r));
  }
  return true;
}

// Takes the first record in file order with the player's name and a near birth year. The index
// stays 0 when career display is off, no valid player is current or nothing matches.
void MatchCareerRecord() {
  Careers.CareerRecordIndex = 0;
  if (LeagueRules.DisplayCareerStats != 1 || !CurrentPlayerValid()) return;
  const PlayerRef pl = CurrentPlayer();
  const std::string name = Trim(pl.Id.FullName);
  // The season's year is its offset from 1850: offset 150 and age 25 give 2000 - 25 = 1975.
  const int birth = pl.Real.SeasonYearOffset + 1850 - pl.Id.Age;
  const int count = Careers.CareerRecordCount[CareerLeaguePass];
  for (int i = 1; i <= count; ++i) {
    const CareerRecord* r = CareerRecordAt(CareerLeaguePass, i);
    // Reached when the count is larger than the number of records held.
    if (r == nullptr) break;
    // The year tells namesakes of different eras apart, with 11 years' leeway either way: for
    // 1975, birth years 1964 to 1986 match.
    if (Trim(r->FullName) == name && std::abs(r->BirthYear - birth) <= 11) {
      Careers.CareerRecordIndex = i;
      return;
    }
  }
}

}  // namespace gv
