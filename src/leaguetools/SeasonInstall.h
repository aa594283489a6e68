#pragma once
// Installing a season from a zip archive: the archive (a whole league folder packed under
// bare names) is unpacked into a new folder under the data tree's seasons folder, which
// becomes the active league once it holds a league. An archive is only ever read, never
// run, ".exe" ones included (they are zip data).
#include <string>
#include <vector>

namespace gv {

struct SeasonInstallState {
  std::string FolderPath;     // the folder the archive list shows (no final backslash needed)
  std::string NewFolderText;  // the new league folder's name
  std::vector<std::string> ZipFileList;  // the archives offered, in name order
};
extern SeasonInstallState SeasonInstall;

// "drive\tolvenmark-data\football\seasons\" of a two-character drive.
std::string SeasonsFolderOn(const std::string& drive);
// The user's Downloads folder on the program's drive: "\Users\" + login name + "\Downloads"
// ("\Users\" alone when the login name is not known).
std::string DownloadsFolder();
// The login name ("username", else "USER"), empty when unknown.
std::string LoginName();

// Whether an archive of that name is offered: it begins with "FB" (any case), or every
// archive is shown. Only ".zip" and ".exe" files are archives.
bool SeasonArchiveOffered(const std::string& fileName, bool displayAll);
// Refills the archive list from the folder.
void BuildSeasonZipFileList(bool displayAll);
// The folder name an archive proposes: its name without the last 4 characters.
std::string ProposedSeasonFolderName(const std::string& archiveName);
// The date-suffix rule: trims the name, cuts a "-mm-dd-yyyy" or " mm-dd-yyyy" ending from a
// name of 12 characters or more, then a copy number "(1)" to "(9)" from a name of 7 or more.
std::string RemoveDate(const std::string& name);
// The rules applied on every change of the name, repeated until nothing changes: a leading
// blank or one of / \ * - = % # goes, and (when asked) the date-suffix rule runs.
std::string ApplySeasonNameRules(const std::string& name, bool removeDateSuffix);
// Whether a typed or proposed folder name may be used: no separator, no "..", no character
// the file systems refuse.
bool SeasonFolderNameUsable(const std::string& name);

// The installation of the archive `archiveName` of the shown folder (empty: nothing to
// unpack) into the folder named by NewFolderText. Asks before overwriting a folder that
// holds files; unpacks every entry directly into the new folder; makes it the active league
// (recent list, saved league folder, league and rules loaded, roster-change warning
// re-armed) only when it holds CITY, TEAMS and FbRules. True when installed.
bool InstallSeason(const std::string& archiveName);

}  // namespace gv
