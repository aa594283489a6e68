#pragma once
// What the schedule import keeps of the last file it read: each game's week field and team
// names as read, and the team numbers the names matched; and the file the import window has
// chosen (its folder list and file list).
#include <string>
#include <vector>

namespace gv {

struct ScheduleImportTables {
  std::vector<std::string> WeekFields;
  std::vector<std::string> VisitorNames;
  std::vector<std::string> HomeNames;
  std::vector<int> VisitorTeams;
  std::vector<int> HomeTeams;
  // ---- The import window's choice ----
  std::string Drive;       // "C:"
  std::string Folder;      // the folder shown, with or without a final backslash
  std::string ChosenFile;  // the file chosen in the file list; empty: none
};

}  // namespace gv
