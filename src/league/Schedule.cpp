#include "league/Schedule.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string_view>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "league/ChangeSaves.h"
#include "league/DataTree.h"
#include "league/LeagueFileContents.h"
#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "league/ProgramState.h"
#include "league/ScheduleChanges.h"
#include "platform/HostPaths.h"
#include "platform/Journal.h"
#include "platform/JournalRecords.h"
#include "platform/Paths.h"
#include "platform/FileIo.h"
#include "platform/FileStamp.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "platform/Texts.h"

namespace gv {

ScheduleState Schedule;

namespace {

constexpr double GameCountTerm = 0.75;  // a trailing partial record of more than 87 bytes counts
constexpr int LastWeek = 50;

std::string SkedPath() { return Folders.LeagueFolder + "SKED"; }
std::string Sked2Path() { return Folders.LeagueFolder + "SKED2"; }

// An unusable league folder means no league is open (never the program folder).
void ResolveLeagueFolder() { NormalizeLeagueFolderPath(); }

void MakeProgramFolderCurrent() {
  if (Folders.ProgramFolder.empty()) return;
  ChDrive(Left(Folders.ProgramFolder, 2));
  ChDir(Folders.ProgramFolder);
}

// A folder path compared without regard to case or to a final backslash.
std::string FolderKey(const std::string& folder) {
  std::string key = UCase(Trim(folder));
  while (!key.empty() && key.back() == '\\') key.pop_back();
  return key;
}

bool TeamInUse(int teamNumber) {
  if (teamNumber < 1 || teamNumber > MaxTeamNumber) return false;
  return !TrimView(League.TeamCityNames[teamNumber]).empty();
}

void MarkGamesOfUnusedTeams(long count) {
  // Only a game that is marked is asked for writing: the others stay copies of what the load
  // kept, and the next load need not copy them again.
  // Each team is told once (its name trimmed) however many games it plays: 0 not yet told,
  // 1 in use, 2 not.
  std::array<uint8_t, MaxTeamNumber + 1> told{};
  auto inUse = [&told](int teamNumber) {
    if (teamNumber < 1 || teamNumber > MaxTeamNumber) return false;
    uint8_t& t = told[static_cast<std::size_t>(teamNumber)];
    if (t == 0) t = TeamInUse(teamNumber) ? 1 : 2;
    return t == 1;
  };
  for (long i = 1; i <= count; ++i) {
    const ScheduleGame& g = std::as_const(Schedule).ScheduleGames[i];
    if (!inUse(g.VisitorTeam) || !inUse(g.HomeTeam)) Schedule.ScheduleGames[i].Status = "E";
  }
}

// The format word of record 1 read with the current record length (zero past the end).
int16_t FirstFormatWord(std::string_view bytes) {
  auto byte = [&](std::size_t i) -> uint16_t { return i < bytes.size() ? static_cast<uint8_t>(bytes[i]) : 0; };
  return static_cast<int16_t>(static_cast<uint16_t>(byte(11) | (byte(12) << 8)));
}

long GamesInLength(int64_t bytes) {
  return static_cast<long>(RecordsInLength(bytes, ScheduleGame::RecordLength, GameCountTerm));
}
long OldGamesInLength(int64_t bytes) {
  return static_cast<long>(RecordsInLength(bytes, OldScheduleGame::RecordLength, GameCountTerm));
}

// True when "SKED" holds games a load leaves out: an older-layout file of more games than
// the conversion takes, or a current file of more games than the arrays hold. Writing the
// arrays over such a file would lose those games.
bool HoldsUnloadedGames(std::string_view bytes) {
  const auto length = static_cast<int64_t>(bytes.size());
  if (FirstFormatWord(bytes) != ScheduleFormatWord) return OldGamesInLength(length) > OldScheduleGameLimit;
  return GamesInLength(length) > MaxScheduleGames;
}

// Record n of a whole-file image, zero-filled past its end.
void CopyRecord(std::string_view file, long n, int recordLength, uint8_t* out) {
  std::fill(out, out + recordLength, 0);
  const auto start = static_cast<std::size_t>(n - 1) * static_cast<std::size_t>(recordLength);
  if (start >= file.size()) return;
  const std::size_t got = std::min<std::size_t>(static_cast<std::size_t>(recordLength), file.size() - start);
  std::copy_n(file.data() + start, got, out);
}

void ClearGames(long from) {
  Schedule.ScheduleGames.ClearFrom(from);
  Schedule.ScheduleGameDetails.ClearFrom(from);
}

void InitialiseDetail(ScheduleGameDetail& d) {
  ResetInPlace(d);
  d.Marker = ScheduleGameDetail::InitialisedMarker;
}

// Whether a whole summary record holds its texts (the star line, the scoring and leader lines)
// as the writers write them.
bool SummaryRecordAsWritten(const uint8_t* record) {
  if (!StoredTextAsWritten(record + 1, 60)) return false;
  for (std::size_t line = 0; line < 70; ++line)
    if (!StoredTextAsWritten(record + 64 + line * 100, 100)) return false;
  return true;
}

// The same for every whole record of a summaries file's bytes.
bool SummaryBytesAsWritten(std::string_view bytes) {
  const auto* at = reinterpret_cast<const uint8_t*>(bytes.data());
  for (std::size_t r = 0; (r + 1) * ScheduleGameDetail::RecordLength <= bytes.size(); ++r)
    if (!SummaryRecordAsWritten(at + r * ScheduleGameDetail::RecordLength)) return false;
  return true;
}

// The games and summaries as the last save wrote them whole. A later save of the same files
// then writes only the games that differ from it; a load or a whole save in another order
// makes the next save a whole one again.
using SavedScheduleImage = ScheduleSaveMemory;

SavedScheduleImage& LastSavedSchedule() {
  static SavedScheduleImage image;
  return image;
}

std::string ScheduleHostPath(const std::string& winPath) {
  const auto p = MapPath(winPath);
  return p ? p->string() : std::string();
}

// A game a save keeps: a game of the season's weeks that is played, unplayed or marked.
bool KeptBySave(const ScheduleGame& g) {
  return g.Week >= 1 && g.Week <= LastWeek && (g.Status == "P" || g.Status == "U" || g.Status == "N");
}

// True when a save would write game i as record i: every game kept, in week order.
bool ArraysInSaveOrder(long count) {
  int week = 0;
  for (long i = 1; i <= count; ++i) {
    const ScheduleGame& g = Schedule.ScheduleGames[i];
    if (!KeptBySave(g) || g.Week < week) return false;
    week = g.Week;
  }
  return true;
}

struct Conversion {
  long Games = 0;
  bool Written = false;
};

// Converts an older-layout "SKED" into the current layout. Nothing when the file holds more
// games than the conversion takes; it is then left as it is.
std::optional<Conversion> ConvertOldSchedule() {
  std::vector<std::vector<uint8_t>> old;
  {
    RecordFile f(SkedPath(), OldScheduleGame::RecordLength);
    const long count = static_cast<long>(f.CountRecords(GameCountTerm));
    if (count > OldScheduleGameLimit) return std::nullopt;
    for (long i = 1; i <= count; ++i) old.push_back(f.Read(i));
  }
  ClearGames(1);
  Conversion result;
  result.Games = static_cast<long>(old.size());
  std::string image(old.size() * ScheduleGame::RecordLength, '\0');
  for (long i = 1; i <= result.Games; ++i) {
    const std::vector<uint8_t>& bytes = old[static_cast<std::size_t>(i - 1)];
    OldScheduleGame o;
    DecodeRecord(bytes.data(), o);
    ScheduleGame& g = Schedule.ScheduleGames[i];
    g.BoxFormatYear = ScheduleFormatWord;
    g.Status = o.Status;
    g.Week = o.Week;
    g.VisitorTeam = o.VisitorTeam;
    g.VisitorCoach = o.VisitorCoach;
    g.HomeTeam = o.HomeTeam;
    g.HomeCoach = o.HomeCoach;
    g.FinalScore = o.FinalScore;
    char* record = image.data() + (i - 1) * ScheduleGame::RecordLength;
    // The copied fields keep their bytes; summary lines 1, 2, 3 and 5 are stored blank and
    // everything else is zero.
    std::copy_n(bytes.begin(), 11, record);
    for (int offset : {13, 53, 93, 173}) std::fill_n(record + offset, 40, ' ');
    EncodeRecord(g, reinterpret_cast<uint8_t*>(record));
  }
  result.Written = WriteFileBytes(SkedPath(), image);
  return result;
}

}  // namespace

namespace {

// ---- What the last load read ----
// A league's schedule is loaded again and again (each game of an unattended run reopens the
// league, and so does nearly every window), and the summaries file alone is ten thousand
// bytes a game. A record reads as the same game whenever its bytes are the same, so the load
// keeps the bytes it read with what it made of them, and decodes again only the records whose
// bytes differ: after a game is posted that is the one game it changed. No writer has to tell
// the load anything, as the bytes are compared each time; only when neither file has changed
// since a read whose stamps were settled (so a later change could not leave the same stamp)
// are the files not read at all.

struct ScheduleFileImage {
  std::string HostPath;
  FileStamp Stamp;
  // The whole file as read (nothing when it was missing), shared by the copies of the image.
  std::shared_ptr<const char[]> Data;
  std::size_t Size = 0;

  std::string_view Bytes() const { return {Data.get(), Size}; }
};

struct KeptScheduleFiles {
  bool Valid = false;
  ScheduleFileImage Sked, Sked2;
  // Record i of Sked's and of Sked2's bytes as the load makes them (before any game is
  // marked as one of a team not in use), at index i - 1.
  std::vector<ScheduleGame> Games;
  std::vector<ScheduleGameDetail> Details;
  // Each item's version number, new whenever the item is decoded, so that the tables copy
  // only the items that changed since they last copied them.
  std::vector<uint64_t> GameVersions;
  std::vector<uint64_t> DetailVersions;
  // Sked2 held what no writer writes: its summaries were made blank.
  bool SummariesDamaged = false;

  void CopyInto(ScheduleState& schedule, long count) const {
    schedule.ScheduleGames.CopyFirst(Games, GameVersions, count);
    schedule.ScheduleGameDetails.CopyFirst(Details, DetailVersions, count);
  }
};

// Never 0, never the same twice.
uint64_t NewItemVersion() {
  static uint64_t last = 0;
  return ++last;
}

KeptScheduleFiles& KeptFiles() {
  static KeptScheduleFiles kept;
  return kept;
}

// The file at `winPath` as it is now: its stamp, then its whole bytes (nothing when it is
// missing or not a file), read through one opening straight into the image's buffer: the
// summaries file of a season is megabytes, and a read through a stream would copy it in
// pieces and again as the text grows. `unchanged` tells (and nothing is read) when the file
// is sure to hold the bytes of `kept` still: the same file, under the same stamp, which was
// settled when they were read.
ScheduleFileImage ImageOf(const std::string& winPath, const ScheduleFileImage* kept, bool& unchanged) {
  unchanged = false;
  const bool keptTrusted = kept && kept->Stamp.Exists && kept->Stamp.Settled && !kept->HostPath.empty();
  // A kept image that can stand is checked with one look at the file.
  if (keptTrusted && ScheduleHostPath(winPath) == kept->HostPath && StampFile(winPath).SameState(kept->Stamp)) {
    unchanged = true;
    return {};
  }
  ScheduleFileImage image;
  int fd = -1;
  const auto host = TouchHostPath(winPath, [&fd](const std::filesystem::path& p) {
    fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
    return fd >= 0;
  });
  if (!host) return image;
  image.HostPath = host->string();
  if (fd < 0) return image;
  image.Stamp = StampOpenFile(fd);
  if (image.Stamp.Exists && image.Stamp.Size > 0) {
    const auto size = static_cast<std::size_t>(image.Stamp.Size);
    std::shared_ptr<char[]> data = ReadBuffer(size);
    image.Size = ReadUpToAt(fd, data.get(), size, 0);
    // The file as an open save has made it (changes it holds until its commit).
    OverlayHeldWrites(image.HostPath, 0, reinterpret_cast<uint8_t*>(data.get()), static_cast<int64_t>(image.Size));
    image.Data = std::move(data);
  }
  ::close(fd);
  return image;
}

// How far into its record a record type's fields reach: the bytes after them never change
// what a load makes of the record. A summary record uses 7,064 of its 10,000 bytes, a game
// record 342 of its 350.
struct FieldsReach : FieldIOBase<FieldsReach> {
  std::size_t End = 0;
  void Reach(std::size_t off, std::size_t width) { End = std::max(End, off + width); }
  void U8(std::size_t off, uint8_t&) { Reach(off, 1); }
  void I16(std::size_t off, int16_t&) { Reach(off, 2); }
  void Text(std::size_t off, std::size_t width, std::string&) { Reach(off, width); }
};

template <class R>
std::size_t BytesFieldsReach() {
  static const std::size_t reach = [] {
    FieldsReach io;
    R r;
    Fields(io, r);
    return io.End;
  }();
  return reach;
}

// The first `compared` bytes of record n (of recordLength bytes) of two whole-file images are
// the same (each zero-filled past its end).
bool SameRecordBytes(std::string_view a, std::string_view b, long n, int recordLength, std::size_t compared) {
  const auto start = static_cast<std::size_t>(n - 1) * static_cast<std::size_t>(recordLength);
  auto held = [&](std::string_view s) {
    return start >= s.size() ? std::size_t{0} : std::min<std::size_t>(compared, s.size() - start);
  };
  const std::size_t inA = held(a), inB = held(b);
  const std::size_t common = std::min(inA, inB);
  if (common > 0 && std::memcmp(a.data() + start, b.data() + start, common) != 0) return false;
  const std::string_view longer = inA > inB ? a : b;
  for (std::size_t i = common; i < std::max(inA, inB); ++i)
    if (longer[start + i] != 0) return false;
  return true;
}

// Whether records 1 to count read the same in both images (each zero-filled past its end) as
// far as their first `compared` bytes go, at index i - 1. A schedule's games lie back to back
// and most of them are the same from one load to the next, so where both images hold a block
// of records whole, the block's bytes are compared at once: the same bytes throughout stand
// for each record of it. A block that differs (or that an image holds only in part) is told
// record by record, and a difference in the bytes after a record's fields is no difference.
constexpr long RecordsComparedAtOnce = 16;

void MarkSameRecords(std::string_view a, std::string_view b, long count, int recordLength, std::size_t compared,
                     std::vector<char>& same) {
  same.assign(static_cast<std::size_t>(std::max(count, 0L)), 0);
  const auto length = static_cast<std::size_t>(recordLength);
  for (long first = 1; first <= count; first += RecordsComparedAtOnce) {
    const long last = std::min(count, first + RecordsComparedAtOnce - 1);
    const std::size_t start = static_cast<std::size_t>(first - 1) * length;
    const std::size_t end = static_cast<std::size_t>(last) * length;
    if (end <= a.size() && end <= b.size() && std::memcmp(a.data() + start, b.data() + start, end - start) == 0) {
      std::fill(same.begin() + (first - 1), same.begin() + last, 1);
      continue;
    }
    for (long i = first; i <= last; ++i)
      same[static_cast<std::size_t>(i - 1)] = SameRecordBytes(a, b, i, recordLength, compared) ? 1 : 0;
  }
}

// Record n of a whole-file image decoded: where the image holds it whole, from the image
// itself (a summary record is ten thousand bytes); else from a zero-filled copy.
template <class R>
void DecodeImageRecord(std::string_view file, long n, R& r) {
  const auto start = static_cast<std::size_t>(n - 1) * static_cast<std::size_t>(R::RecordLength);
  if (start + R::RecordLength <= file.size()) {
    DecodeRecord(reinterpret_cast<const uint8_t*>(file.data() + start), r);
    return;
  }
  uint8_t record[R::RecordLength];
  CopyRecord(file, n, R::RecordLength, record);
  DecodeRecord(record, r);
}

// The games of "SKED" (records 1 to count) and their summaries of "SKED2" into the arrays,
// each record taken from what the last load made of the same bytes when it read them. The
// images and what was made of them are kept for the next load.
void InstallScheduleImages(ScheduleFileImage sked, ScheduleFileImage sked2, long count) {
  KeptScheduleFiles& kept = KeptFiles();
  if (!kept.Valid) {
    kept.Games.clear();
    kept.Details.clear();
  }
  const long keptGames = static_cast<long>(kept.Games.size());
  kept.Games.resize(static_cast<std::size_t>(count));
  kept.Details.resize(static_cast<std::size_t>(count));
  kept.GameVersions.resize(static_cast<std::size_t>(count));
  kept.DetailVersions.resize(static_cast<std::size_t>(count));
  // Only the bytes the fields read are compared.
  const std::size_t gameBytes = BytesFieldsReach<ScheduleGame>();
  const std::size_t detailBytes = BytesFieldsReach<ScheduleGameDetail>();
  // Summaries the writers did not write are shown as none: their texts would be shown as they are.
  const bool damaged = !SummaryBytesAsWritten(sked2.Bytes());
  std::vector<char> sameGames;
  MarkSameRecords(sked.Bytes(), kept.Sked.Bytes(), std::min(count, keptGames), ScheduleGame::RecordLength, gameBytes,
                  sameGames);
  for (long i = 1; i <= count; ++i) {
    const auto at = static_cast<std::size_t>(i - 1);
    const bool held = i <= keptGames;
    if (!held || !sameGames[at]) {
      DecodeImageRecord(sked.Bytes(), i, kept.Games[at]);
      kept.GameVersions[at] = NewItemVersion();
    }
    if (!held || damaged != kept.SummariesDamaged ||
        !SameRecordBytes(sked2.Bytes(), kept.Sked2.Bytes(), i, ScheduleGameDetail::RecordLength, detailBytes)) {
      ScheduleGameDetail& d = kept.Details[at];
      DecodeImageRecord(sked2.Bytes(), i, d);
      if (damaged || d.Marker != ScheduleGameDetail::InitialisedMarker) InitialiseDetail(d);
      kept.DetailVersions[at] = NewItemVersion();
    }
  }
  kept.CopyInto(Schedule, count);
  kept.SummariesDamaged = damaged;
  kept.Sked = std::move(sked);
  kept.Sked2 = std::move(sked2);
  kept.Valid = !kept.Sked.HostPath.empty() && !kept.Sked2.HostPath.empty();
  if (!kept.Valid) kept = KeptScheduleFiles{};
}

}  // namespace

void ForgetLoadedScheduleFiles() { KeptFiles() = KeptScheduleFiles{}; }

void LoadSchedule() {
  // What is in memory now comes from the files, not from the last save.
  ForgetSavedSchedule();
  ResolveLeagueFolder();
  // No league, or one whose opening refused a damaged file: no schedule, nothing is read or
  // converted.
  if (NoLeagueOpen() || !LeagueOpenRefusedFile().empty()) {
    ForgetLoadedScheduleFiles();
    ClearGames(1);
    Schedule.ScheduleGameCount = 0;
    Schedule.ScheduleLoadedCount = 0;
    MakeProgramFolderCurrent();
    return;
  }
  const std::string skedPath = SkedPath();
  const std::string sked2Path = Sked2Path();
  KeptScheduleFiles& kept = KeptFiles();
  // A file unchanged since the last load read it is not read again.
  bool skedUnchanged = false;
  ScheduleFileImage sked = ImageOf(skedPath, kept.Valid ? &kept.Sked : nullptr, skedUnchanged);
  long count = 0;
  bool keep = true;
  if (FirstFormatWord(skedUnchanged ? kept.Sked.Bytes() : sked.Bytes()) != ScheduleFormatWord) {
    ForgetLoadedScheduleFiles();
    skedUnchanged = false;
    const std::optional<Conversion> converted = ConvertOldSchedule();
    if (!converted) {
      // Left unconverted and unloaded; SaveSchedule will not write over it.
      ClearGames(1);
      Schedule.ScheduleGameCount = static_cast<int32_t>(OldScheduleGameLimit);
      Schedule.ScheduleLoadedCount = 0;
      MakeProgramFolderCurrent();
      return;
    }
    if (converted->Written) {
      sked = ImageOf(skedPath, nullptr, skedUnchanged);
    } else {
      // The converted file could not be written: the converted games in memory stand, and
      // nothing of this load is kept.
      keep = false;
      count = converted->Games;
    }
  }
  if (keep) {
    count = std::min(GamesInLength(static_cast<int64_t>(skedUnchanged ? kept.Sked.Size : sked.Size)),
                     MaxScheduleGames);
  }
  // Entries past the loaded games start blank, so a game added after them carries nothing
  // of an earlier schedule.
  ClearGames(count + 1);
  Schedule.ScheduleGameCount = static_cast<int32_t>(count);
  MakeProgramFolderCurrent();

  // The summaries are read with the program folder current, as they always were.
  bool sked2Unchanged = false;
  ScheduleFileImage sked2 = ImageOf(sked2Path, kept.Valid ? &kept.Sked2 : nullptr, sked2Unchanged);
  if (skedUnchanged && sked2Unchanged) {
    kept.CopyInto(Schedule, count);
  } else {
    if (skedUnchanged) sked = kept.Sked;
    if (sked2Unchanged) sked2 = kept.Sked2;
    if (keep) {
      InstallScheduleImages(std::move(sked), std::move(sked2), count);
    } else {
      const bool damaged = !SummaryBytesAsWritten(sked2.Bytes());
      for (long i = 1; i <= count; ++i) {
        ScheduleGameDetail& d = Schedule.ScheduleGameDetails[i];
        DecodeImageRecord(sked2.Bytes(), i, d);
        if (damaged || d.Marker != ScheduleGameDetail::InitialisedMarker) InitialiseDetail(d);
      }
    }
  }
  Schedule.ScheduleGames[1].BoxFormatYear = ScheduleFormatWord;

  // Against another league's names every game could look like one of a team not in use.
  if (LeagueTeamNamesInMemory()) MarkGamesOfUnusedTeams(count);
  Schedule.ScheduleLoadedCount = static_cast<int32_t>(count);
}

namespace {

// Makes a schedule file hold `bytes` exactly, as writing it whole would leave it, but writes
// over it only the records that differ, the journal keeping their old bytes alone: a save
// usually changes a few games of a schedule of hundreds. A file that may not be written in
// place is written whole.
bool WriteScheduleImage(const std::string& path, int recordLength, const std::string& bytes) {
  switch (RewriteChangedRecords(path, recordLength, bytes)) {
    case RecordRewrite::Written:
      return true;
    case RecordRewrite::NotInPlace:
      // A schedule the file holds already is not written again, even where it could not be.
      if (ReadFileBytes(path) == bytes) return true;
      return WriteFileBytes(path, bytes);
    case RecordRewrite::Failed:
      break;
  }
  return false;
}

}  // namespace

namespace {

// The summaries file last named damaged: a run of games, whose postings each named it, is not
// told again by its saves. A whole save that finds the file clean forgets it.
std::string ToldDamagedSummaries;

void TellSummariesDamaged(const std::string& path, bool againToo) {
  if (againToo || ToldDamagedSummaries != path)
    ShowMessage("The game summaries " + path +
                    " are damaged: the file holds what no game summaries hold. It was left as it is, and no game's "
                    "summary was entered in it.",
                "Schedule", MsgButtons::Ok, MsgIcon::Exclamation);
  ToldDamagedSummaries = path;
}

// The whole summaries file at `path`, as `bytes`, holds what no writer writes (named, not told
// again when it was the file last named).
bool WholeSummariesDamaged(const std::string& path, std::string_view bytes) {
  if (SummaryBytesAsWritten(bytes)) {
    if (ToldDamagedSummaries == path) ToldDamagedSummaries.clear();
    return false;
  }
  TellSummariesDamaged(path, false);
  return true;
}

// The last load read the summaries file at `path` whole and found what no writer writes in it.
// A load reads the file whole anyway, so its finding costs nothing; the saves and postings
// after it then need to look only at the records they write.
bool LoadFoundSummariesDamaged(const std::string& path) {
  const KeptScheduleFiles& kept = KeptFiles();
  return kept.Valid && kept.SummariesDamaged && kept.Sked2.HostPath == ScheduleHostPath(path);
}

// Record k of the open summaries file holds what no writer writes (a record past the file's
// end, which a write makes new, holds nothing).
bool SummaryRecordDamaged(RecordFile& file, long k) {
  if (file.LengthBytes() < int64_t{k} * ScheduleGameDetail::RecordLength) return false;
  return !SummaryRecordAsWritten(file.View(k));
}

}  // namespace

bool ScheduleSummaryDamaged(long k, bool againToo) {
  const std::string path = Sked2Path();
  bool damaged = LoadFoundSummariesDamaged(path);
  if (!damaged && k >= 1) {
    RecordFile file(path, ScheduleGameDetail::RecordLength);
    damaged = SummaryRecordDamaged(file, k);
  }
  if (damaged) TellSummariesDamaged(path, againToo);
  return damaged;
}

bool SaveSchedule() {
  const std::string skedPath = SkedPath();
  const std::string sked2Path = Sked2Path();
  // A league whose opening named a damaged file (the schedule, or another the games post to)
  // keeps its files as they are until the file is restored.
  if (!LeagueOpenRefusedFile().empty()) {
    MakeProgramFolderCurrent();
    return false;
  }
  // Without the league's own team names the save would drop games of teams that are in use.
  if (!LeagueTeamNamesInMemory()) {
    MakeProgramFolderCurrent();
    return false;
  }
  // Without a league there is no schedule, and none is made up: with no games there is
  // nothing to save.
  if (NoLeagueOpen()) {
    MakeProgramFolderCurrent();
    return Schedule.ScheduleGameCount == 0;
  }
  const std::string oldSked = ReadFileBytes(skedPath).value_or("");
  if (HoldsUnloadedGames(oldSked)) {
    ShowMessage("The schedule file of this league holds more games than the program can load, so it was not "
                "loaded. The schedule was not saved, and the file is left as it is.",
                "Schedule", MsgButtons::Ok, MsgIcon::Exclamation);
    MakeProgramFolderCurrent();
    return false;
  }

  long count = Schedule.ScheduleGameCount;
  if (count == 0) count = GamesInLength(static_cast<int64_t>(oldSked.size()));
  count = std::clamp(count, 0L, MaxScheduleGames);
  Schedule.ScheduleGameCount = static_cast<int32_t>(count);
  for (long i = 1; i <= count; ++i) Schedule.ScheduleGames[i].BoxFormatYear = ScheduleFormatWord;
  MarkGamesOfUnusedTeams(count);

  // Week order; games of one week keep their array order. Removed games, games of teams not
  // in use and games outside the season's weeks are dropped.
  std::vector<std::vector<long>> weeks(LastWeek + 1);
  for (long i = 1; i <= count; ++i) {
    const ScheduleGame& g = Schedule.ScheduleGames[i];
    if (!KeptBySave(g)) continue;
    weeks[g.Week].push_back(i);
  }
  std::vector<long> order;
  for (const auto& week : weeks) order.insert(order.end(), week.begin(), week.end());

  // Each record is written over the bytes the file held at its place, so the bytes no field
  // names stay as they were. Summary k is the summary of the game written as record k.
  const std::string oldSked2 = ReadFileBytes(sked2Path).value_or("");
  const bool summariesDamaged = WholeSummariesDamaged(sked2Path, oldSked2);
  std::string games(order.size() * ScheduleGame::RecordLength, '\0');
  std::string details(order.size() * ScheduleGameDetail::RecordLength, '\0');
  for (std::size_t k = 0; k < order.size(); ++k) {
    const long record = static_cast<long>(k) + 1;
    auto* g = reinterpret_cast<uint8_t*>(games.data()) + k * ScheduleGame::RecordLength;
    CopyRecord(oldSked, record, ScheduleGame::RecordLength, g);
    EncodeRecord(Schedule.ScheduleGames[order[k]], g);
    auto* d = reinterpret_cast<uint8_t*>(details.data()) + k * ScheduleGameDetail::RecordLength;
    CopyRecord(oldSked2, record, ScheduleGameDetail::RecordLength, d);
    EncodeRecord(Schedule.ScheduleGameDetails[order[k]], d);
  }
  // Both files change together or neither does.
  bool written = false;
  {
    SaveTransaction save(Folders.LeagueFolder);
    written = WriteScheduleImage(skedPath, ScheduleGame::RecordLength, games) &&
              (summariesDamaged || WriteScheduleImage(sked2Path, ScheduleGameDetail::RecordLength, details));
    written = written ? save.Commit() : (save.Rollback(), false);
  }
  ForgetSavedSchedule();
  if (written && !summariesDamaged && order.size() == static_cast<std::size_t>(count) && ArraysInSaveOrder(count)) {
    SavedScheduleImage& saved = LastSavedSchedule();
    saved.SkedHostPath = ScheduleHostPath(skedPath);
    saved.Games.reserve(order.size());
    saved.Details.reserve(order.size());
    saved.DetailVersions.reserve(order.size());
    for (long i = 1; i <= count; ++i) {
      saved.Games.push_back(Schedule.ScheduleGames[i]);
      saved.Details.push_back(std::as_const(Schedule).ScheduleGameDetails[i]);
      saved.DetailVersions.push_back(Schedule.ScheduleGameDetails.VersionOf(i));
    }
    saved.Valid = !saved.SkedHostPath.empty();
  }
  MakeProgramFolderCurrent();
  return written;
}

bool SaveScheduleChange(const std::function<std::string()>& asBefore) {
  return SaveFileChange(SaveSchedule, LoadSchedule, "the schedule", "is as it was", asBefore);
}

void ForgetSavedSchedule() {
  SavedScheduleImage& saved = LastSavedSchedule();
  saved.Valid = false;
  saved.SkedHostPath.clear();
  saved.Games.clear();
  saved.Details.clear();
  saved.DetailVersions.clear();
}

ScheduleSaveMemory ScheduleSaveMemoryNow() { return LastSavedSchedule(); }

void RestoreScheduleSaveMemory(ScheduleSaveMemory memory) {
  LastSavedSchedule() = std::move(memory);
}

namespace {

// Writes record n over its bytes on disk unless they already hold it (a game the posting wrote
// itself): a save with nothing new to write then never begins a journal.
template <class R>
bool WriteScheduleRecordIfDifferent(RecordFile& file, long n, const R& r) {
  std::vector<uint8_t> now = file.Read(n);
  std::vector<uint8_t> bytes = now;
  EncodeRecord(r, bytes.data());
  return bytes == now || file.Write(n, bytes);
}

}  // namespace

bool SaveScheduleChanges() {
  const std::string skedPath = SkedPath();
  const std::string sked2Path = Sked2Path();
  SavedScheduleImage& saved = LastSavedSchedule();
  const long count = Schedule.ScheduleGameCount;
  if (!LeagueOpenRefusedFile().empty()) return SaveSchedule();  // which writes nothing
  // Only a schedule whose files are still the ones the last whole save wrote, and whose
  // arrays still stand in their order, can be saved game by game; anything else (another
  // folder, games added or removed, a file of another length) is saved whole.
  const bool sameFiles = saved.Valid && LeagueTeamNamesInMemory() && count >= 1 && count <= MaxScheduleGames &&
                         saved.Games.size() == static_cast<std::size_t>(count) &&
                         saved.DetailVersions.size() == saved.Details.size() &&
                         FileLength(skedPath) == int64_t{count} * ScheduleGame::RecordLength &&
                         FileLength(sked2Path) == int64_t{count} * ScheduleGameDetail::RecordLength &&
                         ScheduleHostPath(skedPath) == saved.SkedHostPath;
  if (!sameFiles || LoadFoundSummariesDamaged(sked2Path)) return SaveSchedule();
  for (long i = 1; i <= count; ++i) Schedule.ScheduleGames[i].BoxFormatYear = ScheduleFormatWord;
  MarkGamesOfUnusedTeams(count);
  if (!ArraysInSaveOrder(count)) return SaveSchedule();

  // The games and summaries that differ from the last save. A summary still held under the
  // version number it was saved under is the one saved: a schedule's summaries are thousands
  // of texts, and a save between two games changes one or two of them.
  struct Change {
    long Game;
    bool GameChanged, DetailChanged;
  };
  std::vector<Change> changes;
  for (long i = 1; i <= count; ++i) {
    const auto at = static_cast<std::size_t>(i - 1);
    const bool gameChanged = !(Schedule.ScheduleGames[i] == saved.Games[at]);
    const uint64_t version = Schedule.ScheduleGameDetails.VersionOf(i);
    const bool detailChanged = (version == 0 || version != saved.DetailVersions[at]) &&
                               !(std::as_const(Schedule).ScheduleGameDetails[i] == saved.Details[at]);
    if (gameChanged || detailChanged) changes.push_back({i, gameChanged, detailChanged});
  }
  // A summary goes only over a record that holds one as the writers write it: a record that
  // does not sends the save to the whole save, which names the file and leaves it as it is.
  // The whole save checked every record, and a summary this program wrote since is one.
  {
    RecordFile details(sked2Path, ScheduleGameDetail::RecordLength);
    for (const Change& c : changes)
      if (c.DetailChanged && SummaryRecordDamaged(details, c.Game)) return SaveSchedule();
  }

  // Each changed game is written over its own records, under the journal, so the bytes no
  // field names stay as they were and a failed write puts every record back.
  bool written = true;
  {
    SaveTransaction save(Folders.LeagueFolder);
    RecordFile games(skedPath, ScheduleGame::RecordLength);
    RecordFile details(sked2Path, ScheduleGameDetail::RecordLength);
    for (const Change& c : changes) {
      if (c.GameChanged) written = WriteScheduleRecordIfDifferent(games, c.Game, Schedule.ScheduleGames[c.Game]);
      if (written && c.DetailChanged)
        written = WriteScheduleRecordIfDifferent(details, c.Game, std::as_const(Schedule).ScheduleGameDetails[c.Game]);
      if (!written) break;
    }
    written = written && games.Flush() && details.Flush();
    written = written ? save.Commit() : (save.Rollback(), false);
  }
  if (!written) {
    ForgetSavedSchedule();
  } else {
    for (const Change& c : changes) {
      const auto at = static_cast<std::size_t>(c.Game - 1);
      saved.Games[at] = Schedule.ScheduleGames[c.Game];
      saved.Details[at] = std::as_const(Schedule).ScheduleGameDetails[c.Game];
      saved.DetailVersions[at] = Schedule.ScheduleGameDetails.VersionOf(c.Game);
    }
  }
  MakeProgramFolderCurrent();
  return written;
}

bool LeagueTeamNamesInMemory() {
  return !League.TeamNamesLeagueFolder.empty() &&
         FolderKey(League.TeamNamesLeagueFolder) == FolderKey(Folders.LeagueFolder);
}

bool MakeTeamHumanInSchedule(int t) {
  if (!LeagueTeamNamesInMemory()) {
    ResolveLeagueFolder();
    const std::string folder = FolderKey(Folders.LeagueFolder);
    auto& pending = Schedule.PendingHumanTeams;
    if (std::find(pending.begin(), pending.end(), std::pair{folder, t}) == pending.end()) pending.emplace_back(folder, t);
    return true;
  }
  LoadSchedule();
  bool changed = false;
  for (long i = 1; i <= Schedule.ScheduleLoadedCount; ++i) {
    ScheduleGame& g = Schedule.ScheduleGames[i];
    if (g.VisitorTeam == t && g.VisitorCoach != "H") {
      g.VisitorCoach = "H";
      changed = true;
    }
    if (g.HomeTeam == t && g.HomeCoach != "H") {
      g.HomeCoach = "H";
      changed = true;
    }
  }
  // A team without a game to hand over (a team just created) leaves the schedule unwritten.
  if (!changed) return true;
  if (SaveSchedule()) return true;
  LoadSchedule();  // memory follows the file
  return false;
}

void ApplyPendingScheduleChanges() {
  if (!LeagueTeamNamesInMemory()) return;
  std::vector<std::pair<std::string, int>> pending;
  pending.swap(Schedule.PendingHumanTeams);
  const std::string folder = FolderKey(Folders.LeagueFolder);
  for (const auto& [askedFor, team] : pending) {
    // One that could not be saved waits again for the league's next opening.
    if (askedFor == folder && !MakeTeamHumanInSchedule(team)) Schedule.PendingHumanTeams.emplace_back(askedFor, team);
  }
}

bool ScheduledGamePosted(long k) {
  if (k < 1 || k > MaxScheduleGames) return false;
  const ScheduleGame& memory = std::as_const(Schedule).ScheduleGames[k];
  if (memory.Status == "P") return true;
  // The files are the league: a posting this program's memory has not seen (another window's
  // run, a game resumed from an older copy) is found there.
  RecordFile sked(Folders.LeagueFolder + "SKED", ScheduleGame::RecordLength);
  if (!sked.IsOpen() || sked.LengthBytes() < k * static_cast<int64_t>(ScheduleGame::RecordLength)) return false;
  ScheduleGame disk;
  sked.ReadRecord(k, disk);
  return disk.Status == "P" && disk.Week == memory.Week && disk.VisitorTeam == memory.VisitorTeam &&
         disk.HomeTeam == memory.HomeTeam;
}

}  // namespace gv
