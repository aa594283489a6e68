/*
 * Carries out the changes a user can make to stored encyclopedias: deleting a year or the seasons
 * found, erasing the current encyclopedia, and changing player names, team abbreviations or the
 * encyclopedias' own names. Deleting, erasing and the two edits of stored names and abbreviations
 * end as Refused or Declined before any file is touched when the input fails or a question is not
 * answered with Yes. Records are rewritten in place, so record numbers stay valid during a pass.
 * Each change that returns Done sets EncyclopediaIndexLoaded to 0. Renaming takes two calls:
 * BeginEditEncyclopediaNames notes the old names and SaveEncyclopediaNames compares with them.
 */
#include "history/EncyclopediaMaintenance.h"

#include "history/EncyclopediaFiles.h"
#include "history/EncyclopediaState.h"
#include "league/DataTree.h"
#include "league/ProgramSettings.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "players/PlayerWindowState.h"
#include "platform/Journal.h"

namespace gv {

namespace {

// The grid's rows are gone with the seasons they showed.
void EmptyEncyclopediaGrid() {
  // One row remains for the headings. The match list itself is not emptied; clearing the flag
  // below is what makes DeleteFoundRecords refuse it.
  Encyclopedia.Grid.SetRows(1);
  Encyclopedia.MatchesFromPlayerSearch = false;
}

// Any answer other than Yes counts as a refusal.
bool Confirmed(const std::string& question, const std::string& title, MsgIcon icon = MsgIcon::Critical) {
  return ShowMessage(question, title, MsgButtons::YesNo, icon) == MsgAnswer::Yes;
}

}  // namespace

// Reads and cuts the number as DeleteYear does, so for a valid entry the caption shows the year
// that would be deleted: 1985.7 shows 1985.
std::string DeleteYearCaption(const std::string& yearText) {
  return "Delete " + std::to_string(static_cast<long long>(Val(yearText))) + "?";
}

MaintenanceResult DeleteYear(const std::string& yearText) {
  // 1.
  const double yearValue = Val(yearText);
  // Tested before the fraction is cut, so 2050.5 is refused. The lower limit also keeps out 0 and
  // 1850, the years that deleted team and player seasons read as.
  if (yearValue < 1876 || yearValue > 2050) {
    ShowMessage("Enter A Valid Year!", "Invalid Choice!");
    return MaintenanceResult::Refused;
  }
  const int year = static_cast<int>(yearValue);
  // 2.
  const std::string first = "Delete all found records for " + std::to_string(year) + "?";
  if (!Confirmed(first, first)) return MaintenanceResult::Declined;
  const std::string second = "Please Confirm. Delete all found records?";
  if (!Confirmed(second, second)) return MaintenanceResult::Declined;
  // 3.
  const std::string playerPath = EncyclopediaFilePath("");
  if (!playerPath.empty()) {
    RecordFile file(playerPath, PlayerRecordLength);
    const int64_t groups = EncyclopediaGroupCount(file.LengthBytes());
    for (int64_t g = 1; g <= groups; ++g) {
      PlayerSeasonStats real;
      // The real line alone decides the year; MarkEncyclopediaGroupDeleted reads the identity
      // itself.
      file.ReadRecord(GroupFirstRecord(g) + 1, real);
      if (real.SeasonYearOffset + 1850 == year) MarkEncyclopediaGroupDeleted(file, g);
    }
    file.Flush();
  }
  // 4.
  const std::string teamPath = EncyclopediaFilePath(EncyclopediaTeamSuffix);
  if (!teamPath.empty()) {
    RecordFile file(teamPath, EncyclopediaTeamRecordLength);
    const int64_t teams = EncyclopediaTeamCount(file.LengthBytes());
    for (int64_t i = 1; i <= teams; ++i) {
      TeamRecord team;
      file.ReadRecord(i, team);
      if (team.SeasonYear != year) continue;
      // Only the year is cleared; the rest of the team record stays in the file.
      team.SeasonYear = 0;
      file.WriteRecord(i, team);
    }
    file.Flush();
  }
  // 5.
  PlayerWindow.EncyclopediaIndexLoaded = 0;
  SaveProgramSettings();
  // Has to follow both passes, since it counts again from the files.
  BuildSeasonsIncludedList();
  EmptyEncyclopediaGrid();
  Encyclopedia.Grid.Clear();
  ShowMessage("Year Deleted!", "Year Deleted!");
  return MaintenanceResult::Done;
}

MaintenanceResult DeleteFoundRecords() {
  EncyclopediaState& e = Encyclopedia;
  // Rows() includes the heading row.
  const int rows = e.Grid.Rows() - 1;
  // Only the groups of the last player season search are deleted, and only while every row
  // shown comes from it.
  if (rows < 1 || !e.MatchesFromPlayerSearch || e.EncyclopediaMatchCount < 1) {
    ShowMessage("No Records Found!", "Invalid Choice!");
    return MaintenanceResult::Refused;
  }
  if (!Confirmed("Delete" + Str(static_cast<long long>(rows)) + " Record(s)?", "Delete Found Record(s)"))
    return MaintenanceResult::Declined;
  const std::string path = EncyclopediaFilePath("");
  if (!path.empty()) {
    RecordFile file(path, PlayerRecordLength);
    const int64_t groups = EncyclopediaGroupCount(file.LengthBytes());
    // Neither the rows shown nor the matches noted may be exceeded: 40 rows with 38 matches delete
    // 38 groups.
    const int count = std::min<int>(rows, e.EncyclopediaMatchCount);
    for (int r = 1; r <= count; ++r) {
      // Rows count from 1, the match list from 0. The list is read from its start, so the order
      // the grid is sorted in plays no part.
      const int64_t g = e.EncyclopediaMatchRecords[static_cast<std::size_t>(r - 1)];
      // The numbers date from the search, so each is checked against the file's present length
      // before anything is written.
      if (g >= 1 && g <= groups) MarkEncyclopediaGroupDeleted(file, g);
    }
    file.Flush();
  }
  PlayerWindow.EncyclopediaIndexLoaded = 0;
  EmptyEncyclopediaGrid();
  return MaintenanceResult::Done;
}

MaintenanceResult EraseEncyclopedia() {
  const std::string name = CurrentEncyclopediaName();
  const std::string first = "Delete the entire encyclopedia: " + name + "?";
  if (!Confirmed(first, first, MsgIcon::None)) return MaintenanceResult::Declined;
  if (!Confirmed("Confirm...Delete the entire encyclopedia: " + name + "?", "Encyclopedia Erased!", MsgIcon::None))
    return MaintenanceResult::Declined;
  // The files are cut to length 0 rather than removed, and the slot keeps its name. The empty
  // suffix stands for the player file and also selects the record length below.
  for (const char* suffix : {"", EncyclopediaTeamSuffix}) {
    const std::string path = EncyclopediaFilePath(suffix);
    if (path.empty()) continue;
    RecordFile file(path, suffix[0] == '\0' ? PlayerRecordLength : EncyclopediaTeamRecordLength);
    file.Truncate(0);
  }
  PlayerWindow.EncyclopediaIndexLoaded = 0;
  EmptyEncyclopediaGrid();
  // Run after the files are cut, so it finds no groups and the seasons list shows "None".
  BuildSeasonsIncludedList();
  return MaintenanceResult::Done;
}

MaintenanceResult EditEncyclopediaPlayerNames(const std::string& currentFirst, const std::string& currentLast,
                                              const std::string& newFirst, const std::string& newLast) {
  const std::string cf = Trim(currentFirst), cl = Trim(currentLast), nf = Trim(newFirst), nl = Trim(newLast);
  // Checked in this order, and only the first empty entry is reported.
  const std::pair<const std::string*, const char*> checks[] = {
      {&cf, "You Must Specify A First Name!"},
      {&cl, "You Must Specify A Last Name!"},
      {&nf, "You Must Specify A New First Name!"},
      {&nl, "You Must Specify A New Last Name!"},
  };
  for (const auto& [text, message] : checks) {
    if (text->empty()) {
      ShowMessage(message, message);
      return MaintenanceResult::Refused;
    }
  }
  const std::string question =
      "Confirm: Change All Players With '" + cf + " " + cl + "' to '" + nf + " " + nl + "'";
  if (!Confirmed(question, question)) return MaintenanceResult::Declined;
  {
    // The inner block ends the busy pointer before the closing message is shown.
    BusyPointerScope busy;
    const std::string path = EncyclopediaFilePath("");
    if (!path.empty()) {
      RecordFile file(path, PlayerRecordLength);
      const int64_t groups = EncyclopediaGroupCount(file.LengthBytes());
      // Names are stored as "Last,First" without a blank after the comma. The comparison is exact,
      // capitals included. A deleted group never matches, because its name is blank and the key
      // always holds a comma.
      const std::string key = cl + "," + cf;
      for (int64_t g = 1; g <= groups; ++g) {
        PlayerIdentity id;
        file.ReadRecord(GroupFirstRecord(g), id);
        if (Trim(id.FullName) != key) continue;
        id.FullName = PadField(nl + "," + nf, 20);
        // Only the identity record is written; the other six records of the group are left alone.
        file.WriteRecord(GroupFirstRecord(g), id);
      }
      file.Flush();
    }
  }
  PlayerWindow.EncyclopediaIndexLoaded = 0;
  ShowMessage("Modification Complete!", "Modification Complete!");
  return MaintenanceResult::Done;
}

MaintenanceResult EditEncyclopediaTeamAbbreviations(const std::string& oldText, const std::string& newText,
                                                    const std::string& firstYearText, const std::string& lastYearText) {
  const std::string oldAbbrev = Trim(oldText);
  const std::string newAbbrev = Trim(newText);
  if (oldAbbrev.empty()) {
    ShowMessage("You Must Specify A Current Abbreviation!", "You Must Specify A Current Abbreviation!");
    return MaintenanceResult::Refused;
  }
  if (newAbbrev.empty()) {
    ShowMessage("You Must Specify A New Abbreviation!", "You Must Specify A New Abbreviation!");
    return MaintenanceResult::Refused;
  }
  if (!Confirmed("Confirm: Change All Players With '" + oldAbbrev + "' to '" + newAbbrev + "?", "Please Confirm!"))
    return MaintenanceResult::Declined;
  BusyPointerScope busy;
  const double firstYear = Val(firstYearText), lastYear = Val(lastYearText);
  const auto inRange = [&](int year) {
    // Two zeros mean every year. Otherwise both limits apply as they stand, so 1990 to 1995 takes
    // in both end years, while 1990 with a last year of 0 matches nothing.
    return (firstYear == 0 && lastYear == 0) || (firstYear <= year && year <= lastYear);
  };
  // Both sides are compared in capitals, so the old abbreviation is found however it was typed.
  const std::string oldKey = UCase(oldAbbrev);
  const std::string stored = PadField(newText, 3);
  const std::string playerPath = EncyclopediaFilePath("");
  if (!playerPath.empty()) {
    RecordFile file(playerPath, PlayerRecordLength);
    // This pass counts a trailing part of a group only from half a group on.
    const int64_t groups = static_cast<int64_t>(static_cast<double>(file.LengthBytes()) / EncyclopediaGroupBytes + 0.5);
    for (int64_t g = 1; g <= groups; ++g) {
      PlayerRatings ratings;
      PlayerSeasonStats real;
      // The abbreviation stands in the ratings record and the year in the real line: for group 3,
      // which starts at record 15, those are records 20 and 16.
      file.ReadRecord(GroupFirstRecord(g) + 5, ratings);
      file.ReadRecord(GroupFirstRecord(g) + 1, real);
      if (!inRange(real.SeasonYearOffset + 1850) || UCase(Trim(ratings.TeamAbbreviation)) != oldKey) continue;
      ratings.TeamAbbreviation = stored;
      file.WriteRecord(GroupFirstRecord(g) + 5, ratings);
    }
    file.Flush();
  }
  const std::string teamPath = EncyclopediaFilePath(EncyclopediaTeamSuffix);
  if (!teamPath.empty()) {
    RecordFile file(teamPath, EncyclopediaTeamRecordLength);
    const int64_t teams = EncyclopediaTeamCount(file.LengthBytes());
    Encyclopedia.EncyclopediaTeamRows.clear();
    for (int64_t i = 1; i <= teams; ++i) {
      TeamRecord team;
      file.ReadRecord(i, team);
      Encyclopedia.EncyclopediaTeamRows.push_back(team);
      // Without year limits a deleted team season can match too, as it keeps its abbreviation. Its
      // year stays 0, so the change does not bring it back.
      if (!inRange(team.SeasonYear) || UCase(Trim(team.Abbreviation)) != oldKey) continue;
      team.Abbreviation = stored;
      file.WriteRecord(i, team);
    }
    file.Flush();
  }
  PlayerWindow.EncyclopediaIndexLoaded = 0;
  ShowMessage("Modification Complete!", "Modification Complete!");
  return MaintenanceResult::Done;
}

void BeginEditEncyclopediaNames() {
  // Has to run before the names are edited: SaveEncyclopediaNames finds the old files through
  // these copies after the settings already hold the new names.
  for (int k = 1; k <= EncyclopediaSlots; ++k) Encyclopedia.EncyclopediaNamesBeforeEdit[k] = EncyclopediaName(k);
}

// Works in three steps: settle the name of every slot, store all names, then copy the files of the
// slots whose name changed. The old files are copied, not moved, so they remain under the old
// name.
MaintenanceResult SaveEncyclopediaNames(const OneBased<std::string, 50>& boxes) {
  EncyclopediaState& e = Encyclopedia;
  // The names each slot will hold: a box's text when it sorts at or above "3", else the old one.
  OneBased<std::string, 50> names;
  for (int k = 1; k <= EncyclopediaSlots; ++k) names[k] = EncyclopediaName(k);
  for (int k = 1; k <= EncyclopediaSlots; ++k) {
    const std::string text = Trim(boxes[k]);
    // This compares texts, not numbers: an empty box or "1985 League" sorts below "3" and leaves
    // the slot's name as it is, while "League" is taken.
    if (!(text >= std::string("3"))) continue;
    // A change of capitals only needs no further check, since the file paths are built from the
    // name in capitals and stay the same.
    if (UCase(text) == UCase(names[k])) {
      names[k] = text;
      continue;
    }
    bool taken = false;
    for (int j = 1; j <= EncyclopediaSlots; ++j) {
      if (j == k) continue;
      // A slot whose box does not count keeps its name, and that name still blocks the new one.
      const std::string other = Trim(boxes[j]) >= std::string("3") ? Trim(boxes[j]) : names[j];
      if (UCase(other) == UCase(text)) taken = true;
    }
    if (!EncyclopediaNameUsable(text) || taken) {
      // Only this slot falls back to its old name; the remaining slots are still handled.
      ShowMessage("The encyclopedia name '" + text + "' cannot be used.", "Invalid Choice!");
      continue;
    }
    // Files of that name exist already: they are replaced only when the user says so.
    const std::string newPlayer = EncyclopediaFilePathFor(UCase(text), "");
    const std::string newTeam = EncyclopediaFilePathFor(UCase(text), EncyclopediaTeamSuffix);
    const std::string oldPlayer = EncyclopediaFilePathFor(UCase(e.EncyclopediaNamesBeforeEdit[k]), "");
    // The same test as in the copying loop below, so the question about replacing files comes up
    // only when there is more than one 100-byte record to copy.
    const bool copies = !oldPlayer.empty() && FileLength(oldPlayer) > 100;
    if (copies && (FileExists(newPlayer) || FileExists(newTeam)) &&
        ShowMessage("Replace the encyclopedia files of '" + text + "'?", "Please Confirm!", MsgButtons::YesNo,
                    MsgIcon::Critical) != MsgAnswer::Yes)
      continue;
    names[k] = text;
  }
  // Stored at a fixed width; EncyclopediaName trims the padding off again. The names are saved
  // before the files are copied, and a failed copy does not take them back.
  for (int k = 1; k <= EncyclopediaSlots; ++k) ProgramSettings.EncyclopediaNames[k] = PadField(names[k], EncyclopediaNameWidth);
  SaveProgramSettings();
  for (int k = 1; k <= EncyclopediaSlots; ++k) {
    const std::string before = e.EncyclopediaNamesBeforeEdit[k];
    // Names that differ only in capitals lead to the same path, so a copy would have the same file
    // as source and target.
    if (UCase(Trim(names[k])) == UCase(Trim(before))) continue;
    const std::string oldPlayer = EncyclopediaFilePathFor(UCase(before), "");
    const std::string newPlayer = EncyclopediaFilePathFor(UCase(names[k]), "");
    if (oldPlayer.empty() || newPlayer.empty() || FileLength(oldPlayer) <= 100) continue;
    ForgetFailedWrite();
    bool copied = CopyFile(oldPlayer, newPlayer);
    const std::string oldTeam = EncyclopediaFilePathFor(UCase(before), EncyclopediaTeamSuffix);
    // CopyFile stands first in the condition so that the team file is still copied when the player
    // file failed; the other way round, && would skip it.
    if (FileExists(oldTeam)) copied = CopyFile(oldTeam, EncyclopediaFilePathFor(UCase(names[k]), EncyclopediaTeamSuffix)) && copied;
    if (!copied)
      ShowMessage("The files of '" + before + "' could not be copied to '" + names[k] + "'" + WhyNotWritten() + ".",
                  "Encyclopedia Names");
  }
  PlayerWindow.EncyclopediaIndexLoaded = 0;
  ChDir(Folders.ProgramFolder);
  return MaintenanceResult::Done;
}

}  // namespace gv
