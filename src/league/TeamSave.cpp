// SaveTeam: the team in a slot back to its league files, always in the current layouts, so a
// team loaded from older files is converted by its first save.
#include <algorithm>
#include <optional>
#include <utility>
#include <string>
#include <string_view>
#include <vector>

#include "league/CoachFiles.h"
#include "league/DataTree.h"
#include "league/LastGameFigures.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "league/TeamFileBytes.h"
#include "league/TeamFiles.h"
#include "league/TeamLoad.h"
#include "platform/Dice.h"
#include "platform/HeldMessages.h"
#include "platform/HostPaths.h"
#include "platform/Journal.h"
#include "platform/JournalAhead.h"
#include "platform/JournalRecords.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "platform/Texts.h"

namespace gv {

void ReportTeamFileNotWritten(const std::string& fileName) {
  ShowMessage("The file " + LeagueFilePath(fileName) + " could not be written" + WhyNotWritten() +
                  ". The team has not been saved: its files are as they were.",
              "File Not Saved", MsgButtons::Ok, MsgIcon::Exclamation);
}

namespace {

bool InGameSession() { return Session.GameSessionActive == "Y"; }

// While an outermost team save writes, the first file it could not write: the user is told
// once the save is rolled back, so the message says what the rollback left.
std::string* g_teamFileNotWritten = nullptr;

bool NotWritten(const std::string& fileName) {
  if (g_teamFileNotWritten != nullptr) {
    if (g_teamFileNotWritten->empty()) *g_teamFileNotWritten = fileName;
    return false;
  }
  ReportTeamFileNotWritten(fileName);
  return false;
}

// An outermost team save that failed, once it is rolled back: what failed and why, as the save
// found it, and whether the team's files are as they were.
void TellTeamNotSaved(const std::string& fileName, const SaveTransaction& save) {
  const std::string failed = save.FailedFiles();
  ShowMessage((failed.empty() ? "The file " + LeagueFilePath(fileName) + " could not be written" + WhyNotWritten() + "."
                              : "These files could not be written: " + failed + ".") +
                  (save.LeftAsBefore()
                       ? " The team has not been saved: its files are as they were."
                       : " The team has not been saved, and its files could not all be put back yet: that is done "
                         "at the next save that finds room, or when the league is next opened."),
              "File Not Saved", MsgButtons::Ok, MsgIcon::Exclamation);
}
bool InLeagueGame() { return InGameSession() && Session.GameType == "L"; }

bool IsBlank(const std::string& text) { return Trim(text).empty(); }

// Step 4: the colour codes of the older team-record layout.
void RepairOldColorCodes(TeamRecord& team) {
  if (team.OldBackColorCode == 0 || team.OldBackColorCode > 15) team.OldBackColorCode = 15;
  if (team.OldTextColorCode == 0 || team.OldTextColorCode > 15) team.OldTextColorCode = 0;
  if (team.OldBackColorCode == team.OldTextColorCode) {
    team.OldBackColorCode = 15;
    team.OldTextColorCode = 0;
  }
}

// Steps 10.1 and 10.3 to 10.8 for roster slot p of slot s: what the save changes in the
// player's records before they are written. These changes stay in memory as well.
void PrepareRosterSlot(int s, int p) {
  LeagueState& L = League;
  PlayerIdentity& id = L.SlotPlayerIds[s][p];
  PlayerTraits& traits = L.SlotPlayerTraits[s][p];
  PlayerSeasonStats& game = L.SlotPlayerStats[GameStatSet][s][p];

  // A snapshot is taken only while a game is shown: it moves no injury on and draws nothing,
  // so a shown game and an instant one leave the same players behind.
  const bool snapshot = Session.SavingGameSnapshot == "Y";

  // The injury countdown: once per save after a league game in a session.
  if (InLeagueGame() && !snapshot && id.CurrentInjury > 0) {
    --id.CurrentInjury;
    if (id.CurrentInjury == 0) id.Active = 0;
  }
  if (id.CurrentInjury == 0) {
    game.InjuryLetter = " ";
    traits.InjuryKindLetter = " ";
    game.GamesOut = 0;
  }
  if (InLeagueGame()) game.GamesOut = id.CurrentInjury;
  // The status of a one-game injury for the coming game.
  if (InGameSession() && !snapshot && id.CurrentInjury == 1 && IsBlank(traits.InjuryKindLetter)) {
    static const char* const Letters[] = {"p", "q", "d", "o"};
    std::string letter = Letters[RandomRoll(4) - 1];
    if (LeagueRules.LastGameOfInjury == 0) letter = "o";
    traits.InjuryKindLetter = letter;
    game.InjuryLetter = letter;
    game.GamesOut = 1;
  }
  if (snapshot && id.CurrentInjury == 1) traits.InjuryKindLetter = "o";

  // The slot's lineups and special-team roles go back into the player's records.
  if (!snapshot && !InGameSession() && Session.BulkTeamEditRunning != 1) {
    PlayerRatings& ratings = L.SlotPlayerRatings[s][p];
    const auto& offense = L.DepthCharts[s][p];
    const auto& defense = L.DefenseDepthCharts[s][p];
    for (int f = 1; f <= 12; ++f) ratings.OffenseFormationPositions[f] = offense[f];
    ratings.OffenseFormation13Position = offense[13];
    for (int f = 1; f <= 15; ++f) ratings.DefenseFormationPositions[f] = defense[f];
    ratings.DefenseFormation16Position = defense[16];
    for (int i = 1; i <= 3; ++i)
      if (L.KickReturners[s][i] == p) id.KickReturnerRole = static_cast<uint8_t>(i);
    if (L.LongSnapperPlayer[s] == p) id.LongSnapperRole = 1;
    if (L.HolderPlayer[s] == p) id.HolderRole = 1;
    id.PuntReturnerRole = L.PuntReturner1[s] == p ? 1 : 0;
    traits.SecondPuntReturnerRole = L.PuntReturner2[s] == p ? 1 : 0;
    id.PunterRole = L.Punter[s] == p ? 1 : 0;
    id.PlaceKickerRole = L.FieldGoalKicker[s] == p ? 1 : 0;
    id.KickoffRole = L.KickoffKicker[s] == p ? 1 : 0;
    if (IsBlank(id.OffensePosition) && IsBlank(id.DefensePosition) && IsBlank(id.SpecialTeamsPosition))
      id.TeamNumber = 0;
  }
}

// The bytes of the roster file as it stands before the save, for the empty roster slots a
// game session keeps: those its rewrite has read already, else (a roster that may not be
// rewritten in place) read once, and only when a roster slot needs them.
class RosterOnDisk {
 public:
  RosterOnDisk(const std::string& path, const std::string* bytes) : path_(path), bytes_(bytes) {}
  // Record n of the file; zero bytes past its end, a partial record zero-filled.
  void CopyRecord(int64_t n, uint8_t* to) {
    if (bytes_ == nullptr) {
      if (!image_) image_.emplace(path_);
      std::copy_n(image_->Record(n), PlayerRecordLength, to);
      return;
    }
    const auto at = static_cast<std::size_t>((n - 1) * PlayerRecordLength);
    const std::size_t held = at < bytes_->size() ? std::min<std::size_t>(PlayerRecordLength, bytes_->size() - at) : 0;
    if (held > 0) std::copy_n(bytes_->data() + at, held, to);
    std::fill_n(to + held, PlayerRecordLength - held, 0);
  }

 private:
  const std::string& path_;
  const std::string* bytes_;
  std::optional<RosterFileImage> image_;
};

// The records of roster slot p as they stand in the roster file the team was loaded from
// (`disk`): in a format-2004 file the records on disk; in an older file the records the slot
// was read with (its first three), placed at their new numbers.
void CopySkippedRosterSlot(RosterOnDisk& disk, bool from2004, uint8_t* to, int s, int p) {
  const LeagueState& L = League;
  for (int k = 1; k <= PlayerRecordKinds; ++k) {
    const auto kind = static_cast<PlayerRecordKind>(k);
    const int64_t n = RosterRecordNumber(RosterFormat2004, p, kind);
    uint8_t* record = to + (n - 1) * PlayerRecordLength;
    if (from2004) {
      // Every record number of a roster slot is one of the file's: a record past the end of
      // the file reads as zero bytes, a partial one zero-filled.
      disk.CopyRecord(n, record);
      continue;
    }
    std::fill_n(record, PlayerRecordLength, 0);
    if (kind == PlayerRecordKind::Identity) std::copy(L.SlotPlayerIds[s][p].Raw.begin(), L.SlotPlayerIds[s][p].Raw.end(), record);
    if (kind == PlayerRecordKind::RealStats) {
      const auto& raw = L.SlotPlayerStats[RealStatSet][s][p].Raw;
      std::copy(raw.begin(), raw.end(), record);
    }
    if (kind == PlayerRecordKind::ReplayStats) {
      const auto& raw = L.SlotPlayerStats[ReplayStatSet][s][p].Raw;
      std::copy(raw.begin(), raw.end(), record);
    }
  }
}

// A roster the file may not take in place (a read-only file in a writable folder, a link): the
// image is written whole under a temporary name in the league folder and put in place by a
// rename.
bool WriteRosterWhole(const std::string& path, const uint8_t* image) {
  // In a folder the program may not write, the temporary cannot be made either: the failure is
  // the roster's, named as the file the user knows, not as the temporary.
  if (!FolderWritable(Folders.LeagueFolder)) {
    if (const auto host = MapPath(path)) MarkSaveFailedAt(host->native(), FolderWriteRefusal());
    return false;
  }
  const std::string temporary = path + TemporaryFileSuffix;
  DeleteFile(temporary);
  bool ok;
  {
    RecordFile out(temporary, PlayerRecordLength);
    ok = out.IsOpen();
    for (int64_t n = 1; n <= RosterFileRecords && ok; ++n) out.Write(n, image + (n - 1) * PlayerRecordLength);
    ok = ok && out.Flush() && !out.WriteFailed();
  }
  ok = ok && ReplaceFile(temporary, path);
  if (!ok) DeleteFile(temporary);
  return ok;
}

// The bytes of a whole roster file, built in memory by each save: one buffer for all saves
// instead of 80 kilobytes allocated and cleared by each.
std::vector<uint8_t>& RosterImage() {
  static std::vector<uint8_t> image(static_cast<std::size_t>(RosterFileRecords) * PlayerRecordLength, 0);
  return image;
}

// Step 10: the roster file. It is built in memory as a whole-file write would leave it, and
// only the records that differ from the file are written over it in place, under the save's
// journal, so a failed or killed save never leaves half a roster.
bool WriteRoster(int t, int s, bool loadedFrom2004) {
  LeagueState& L = League;
  const std::string path = LeagueFilePath(RosterFileName(t));
  // The file is read once: for the records that change and for the empty roster slots a
  // game session keeps as the team was loaded from.
  RecordRewriter rewriter(path, PlayerRecordLength);
  RosterOnDisk old(path, rewriter.OldBytes());
  // Every record of the file belongs to a roster slot, and each slot puts all of its records
  // (over zeros): the image of the last save is overwritten whole, with no clearing first.
  static_assert(RosterFileRecords == RosterSize * PlayerRecordKinds);
  std::vector<uint8_t>& image = RosterImage();
  for (int p = 1; p <= RosterSize; ++p) {
    PlayerIdentity& id = L.SlotPlayerIds[s][p];
    if (id.Active != 99) id.Active = 0;
    // During a game session an empty roster slot keeps what the file held.
    if (InGameSession() && id.TeamNumber == 0) {
      CopySkippedRosterSlot(old, loadedFrom2004, image.data(), s, p);
      continue;
    }
    PrepareRosterSlot(s, p);
    EncodeRosterPlayer(image, t, s, p);
  }
  const std::string_view bytes(reinterpret_cast<const char*>(image.data()), image.size());
  switch (rewriter.Rewrite(bytes)) {
    case RecordRewrite::Written:
      return true;
    case RecordRewrite::NotInPlace: {
      // In a folder the program may not write, a roster left as the file holds it is not
      // written again: it could not be, and nothing of it changed. Elsewhere (a link, a file
      // only the folder's rights let the program replace) the roster is put in place whole.
      if (!FolderWritable(Folders.LeagueFolder))
        if (const std::optional<std::string> held = ReadFileBytes(path); held && *held == bytes) return true;
      return WriteRosterWhole(path, image.data());
    }
    case RecordRewrite::Failed:
      break;
  }
  return false;
}

bool WriteNicknames(int t, int s) {
  const LeagueState& L = League;
  RecordFile f(LeagueFilePath(NicknamesFileName), NicknameRecord::RecordLength);
  if (!f.IsOpen()) return false;
  for (int p = 1; p <= RosterSize; ++p)
    if (L.SlotPlayerIds[s][p].TeamNumber == t) WriteSlotNickname(f, t, s, p);
  return !f.WriteFailed();
}

bool WriteAlternates(int t, int s) {
  const LeagueState& L = League;
  RecordFile f(LeagueFilePath(AlternateFileName), AlternateRecord::RecordLength);
  if (!f.IsOpen()) return false;
  for (int p = 1; p <= RosterSize; ++p)
    if (L.SlotPlayerIds[s][p].TeamNumber == t) WriteSlotAlternate(f, t, s, p);
  return !f.WriteFailed();
}

}  // namespace

namespace {

bool WriteTeamFiles() {
  LeagueState& L = League;
  const int t = L.CurrentTeamNumber;
  const int s = L.CurrentTeamSlot;
  // 1. Nothing for team 0 (nor for a number or slot no file record stands for).
  if (t < 1 || t > MaxTeamNumber || s < 1 || s > TeamSlotCount) return true;
  TeamRecord& team = L.SlotTeam[s];
  TeamMisc& misc = L.TeamMiscRecords[t];
  const bool loadedFrom2004 = team.FormatWord == RosterFormat2004;

  // Outside a game the figures the team's load started over, and nothing changed since, are
  // written as the files hold them: only the next game reads them, and it loads the team again.
  const LastGameFiguresAsTheFilesHold lastGame(t, s);

  // 2. The current layouts.
  misc.MiscFormatWord = 2000;
  team.FormatWord = RosterFormat2004;
  misc.SeasonYearCopy = team.SeasonYear;

  // 3. Alternate-reality percentages, outside a game or after a team's first game.
  const int gamesPlayed = team.Wins + team.Losses + team.Ties;
  if (LeagueRules.AlternateReality == 1 && (!InGameSession() || gamesPlayed == 1)) {
    if (!WriteAlternates(t, s)) return NotWritten(AlternateFileName);
  }

  // 4.
  RepairOldColorCodes(team);

  // 5. to 9. The team's records.
  if (!WriteSlotTeamRecord(t, s)) return NotWritten(TeamsFileName);
  {
    // A scouting log names every byte of its record, and lies in memory as in the file.
    RecordFile f(LeagueFilePath(OffenseScoutingFileName), ScoutingRecord::RecordLength);
    if (!f.Write(TeamFileRecordNumber(t), ScoutingRecordBytes(L.TeamOffenseScouting[t])) || !f.Flush())
      return NotWritten(OffenseScoutingFileName);
  }
  {
    RecordFile f(LeagueFilePath(DefenseScoutingFileName), ScoutingRecord::RecordLength);
    if (!f.Write(TeamFileRecordNumber(t), ScoutingRecordBytes(L.TeamDefenseScouting[t])) || !f.Flush())
      return NotWritten(DefenseScoutingFileName);
  }
  if (!WriteCoachRecord(t, L.CoachRecords[t])) return NotWritten("FbCoaches");
  L.GamePlans[t].TeamNumber = static_cast<uint8_t>(t);
  if (!WriteGamePlan(t, L.GamePlans[t])) return NotWritten("FbGameplan");
  if (!WriteTeamMiscRecord(t)) return NotWritten(TeamMiscFileName);

  // 10. The roster.
  if (!WriteRoster(t, s, loadedFrom2004)) return NotWritten(RosterFileName(t));

  // 11. The players' last-game data.
  if (!WriteTeamGameData(t)) return NotWritten(GameDataFileName);

  // 12. During a game session the save ends here.
  if (InGameSession()) return true;

  // 13. Nicknames.
  if (!WriteNicknames(t, s)) return NotWritten(NicknamesFileName);
  return true;
}

}  // namespace

namespace {

// The files a team's save changes, named at its start so the journal takes them all and
// reaches the disk once instead of once before each file's first change. The large files are
// named by the records the save rewrites; the roster's changed records are journaled as it is
// rewritten. The alternate-reality file, which a save changes only now and then, journals
// itself when it changes.
std::vector<FileAhead> TeamSaveFiles(int t) {
  std::vector<FileAhead> files;
  // Tables of a record (or a run of records) a team: the save changes only the team's.
  for (const auto& [name, length] : {std::pair{TeamsFileName, TeamRecord::RecordLength},
                                     std::pair{TeamMiscFileName, TeamMisc::RecordLength},
                                     std::pair{OffenseScoutingFileName, ScoutingRecord::RecordLength},
                                     std::pair{DefenseScoutingFileName, ScoutingRecord::RecordLength},
                                     std::pair{"FbCoaches", CoachRecord::RecordLength},
                                     std::pair{"FbGameplan", TeamGamePlan::RecordLength}})
    files.push_back(RangesOnly(LeagueFilePath(name), {RecordRange(TeamFileRecordNumber(t), 1, length)}));
  files.push_back(RangesOnly(LeagueFilePath(GameDataFileName),
                             {RecordRange(GameDataRecordNumber(t, 1), RosterSize, TeamGameData::RecordLength)}));
  if (!InGameSession())
    files.push_back(RangesOnly(LeagueFilePath(NicknamesFileName),
                               {RecordRange(NicknameRecordNumber(t, 1), RosterSize, NicknameRecord::RecordLength)}));
  AddRosterFilesAhead(files, LeagueFilePath(RosterFileName(t)));
  return files;
}

}  // namespace

bool SaveTeamFiles() {
  // No league open: no team of it is in a slot, and no team file is written anywhere.
  if (NoLeagueOpen()) return false;
  // A team whose roster the load refused is not in its slot: nothing may overwrite its files.
  // The user is pointed at the file that made the load refuse it.
  {
    const int t = League.CurrentTeamNumber, s = League.CurrentTeamSlot;
    if (s >= 1 && s <= TeamSlotCount && t >= 1 && League.SlotRosterRefused[s] == t) {
      if (TeamsFilePresent()) return NotWritten(RosterFileName(t));
      ShowMessage("The file " + LeagueFilePath(TeamsFileName) +
                      " is missing. The team has not been saved: its files are as they were.",
                  "File Not Saved", MsgButtons::Ok, MsgIcon::Exclamation);
      return false;
    }
  }
  // All of the team's files change together or none does: a failed write rolls back what
  // the save wrote before it, and a killed save is rolled back when the league is opened.
  // A save inside another (a game's posting) leaves the naming to the outer one.
  const bool outermost = !InSaveTransaction();
  SaveTransaction save(Folders.LeagueFolder);
  {
    const int t = League.CurrentTeamNumber, s = League.CurrentTeamSlot;
    // A journal that cannot be written fails the first write, which names its file. In a folder
    // the program may not write, the save journals only what it changes: a team left as its files
    // hold it is saved without a write, and a change fails at the file it could not write.
    if (outermost && t >= 1 && t <= MaxTeamNumber && s >= 1 && s <= TeamSlotCount && FolderWritable(Folders.LeagueFolder))
      JournalFilesAhead(TeamSaveFiles(t));
  }
  std::string notWritten;
  if (outermost) g_teamFileNotWritten = &notWritten;
  bool written = false;
  {
    // A team shown and left as it was is not written again: only the records that changed
    // are, so closing a team's window without a change leaves its files and their times.
    UnchangedRecordsKept unchanged;
    written = WriteTeamFiles();
  }
  g_teamFileNotWritten = nullptr;
  if (!written) {
    save.Rollback();
    if (outermost) TellTeamNotSaved(notWritten.empty() ? std::string(TeamsFileName) : notWritten, save);
    return false;
  }
  if (save.Commit()) return true;
  if (!outermost) return NotWritten(TeamsFileName);
  TellTeamNotSaved(TeamsFileName, save);
  return false;
}

bool SaveTeam() { return SaveTeamFiles(); }

bool SaveTeamsTogether(const std::function<bool()>& saveEach, const std::string& stopped, const std::string& title) {
  bool saved = true, leftAsBefore = true;
  {
    // Each team's save would tell its own failure as that team's alone: the step tells it once,
    // for all of them, once it is rolled back.
    MessagesHeld held;
    ForgetFailedWrite();
    SaveTransaction save(Folders.LeagueFolder);
    saved = saveEach();
    if (saved) {
      saved = save.Commit();
    } else {
      save.Rollback();
    }
    held.Release();
    if (saved) {
      held.Held().ShowHeld();
    } else {
      // A write the transaction does not list (a file put in place whole) still says why.
      std::string stepSaid = FailedWriteText(Folders.LeagueFolder);
      if (stepSaid.empty()) {
        stepSaid = held.Held().LastWarning();
      } else {
        stepSaid += ".";
      }
      ShowMessage(stopped + FailedSaveTale(save, stepSaid,
                                           "No team was changed: the teams are as they were.", "The teams' files"),
                  title, MsgButtons::Ok, MsgIcon::Exclamation);
      leftAsBefore = save.LeftAsBefore();
    }
  }
  // Memory follows the files: the teams as they were (a rollback that could not finish is
  // finished by the next save or opening, as the user was told).
  if (!saved && leftAsBefore) LoadLeague();
  return saved;
}

}  // namespace gv
