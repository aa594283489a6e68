/*
 * Turns a team of the loaded league into a MOD record and its file, applies such a record back to
 * a team, and runs the MOD window's commands on top of both. Teams are worked on in slot 1 of
 * League, while folder, match flags and results pass between functions through TeamMods and
 * ModTools. Writing goes from the team through ModFromTeam to an encoded record under a built
 * name; importing filters the folder's names, reads each record, tests it and hands it to
 * AssignModToTeam. ModToolsActivate has to run first, because selections are positions in the team
 * list it builds and the other commands use the folder it sets.
 */
#include "leaguetools/TeamMods.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

#include "league/ChangeSaves.h"
#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/TeamLoad.h"
#include "leaguetools/LeagueNotebook.h"
#include "platform/Services.h"
#include "reports/ReportDispatch.h"
#include "platform/ReportText.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Texts.h"
#include "platform/Journal.h"

namespace gv {

GV_RECORD_FIELDS(TeamModRecord)

TeamModState TeamMods;

namespace {

// LoadTeam takes no arguments, so team and slot are handed over in these globals and must be set
// before the call. CurrentTeamNumber stays changed afterwards: a loop over several teams leaves it
// at the last one.
void LoadIntoSlotOne(int teamNumber) {
  League.CurrentTeamNumber = teamNumber;
  League.CurrentTeamSlot = 1;
  League.SlotTeamNumber[1] = static_cast<int16_t>(teamNumber);
  LoadTeam();
}

// The media check: a bare name whose file in the folder holds more than 9 bytes. A file of
// 9 bytes or less there is deleted; a name with a path in it counts as missing and touches
// nothing.
bool MediaFound(const std::string& folder, const std::string& name) {
  const std::string bare = Trim(name);
  // This test has to come before the size check below, which can delete the file it is pointed at;
  // a name that leads out of the folder must not get that far.
  if (!BareFileNameUsable(bare)) return false;
  // The check reads its folder and name from LeagueTables and leaves its answer in
  // CheckedFileFound, so both are filled in before the call.
  LeagueTables.CheckedFileFolder = folder;
  LeagueTables.CheckedFileName = bare;
  DeleteFileUnderTenBytes();
  return LeagueTables.CheckedFileFound == 1;
}

// Entries pile up until a caller clears the text. An empty media name also counts as missing and
// shows as " ** ".
void AppendMissing(const std::string& name) { TeamMods.MissingFilesText += " *" + Trim(name) + "* "; }

// An empty string is not a number here. The unsigned char parameter matters, since isdigit is
// undefined for negative char values.
bool AllDigits(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

}  // namespace

int ModYearFromText(const std::string& text) {
  const double v = Val(text);
  // Written as a negated test so that a value that is not a number also gives 0, along with zero
  // and negative ones.
  if (!(v > 0)) return 0;
  // The limit is applied before the conversion, so a huge typed number cannot overflow the int,
  // and the result also fits the record's 16-bit years. "1985.7" gives 1985 and "123456" gives
  // 9999.
  return static_cast<int>(std::min(9999.0, std::floor(v)));
}

std::string ModFileName(const std::string& locationName, const std::string& abbreviation, int firstYear, int lastYear,
                        const std::string& description) {
  // Both years come out exactly four characters wide, which ModFileBelongsToTeam relies on when it
  // looks for the dash and the digits at fixed places. A first year of 85 becomes "0085". The name
  // only labels the file: the import's year test reads the years in the record.
  const std::string first = Right("0000" + std::to_string(firstYear), 4);
  const std::string last = Left(std::to_string(lastYear) + "9999", 4);
  return Trim(RTrim(locationName) + " " + PadField(abbreviation, 3) + " " + first + "-" + last + " " +
              Trim(description) + ".FBM");
}

// Used both for MOD names about to be written and for media names read from a MOD. Two dots in a
// row are refused anywhere, so "A..B.FBM" fails although it holds no path. The unsigned char keeps
// accented letters from counting as control characters.
bool BareFileNameUsable(const std::string& name) {
  if (name.empty() || name == "." || name.find("..") != std::string::npos) return false;
  for (unsigned char c : name) {
    if (c < 32 || c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' || c == '"' || c == '<' || c == '>' ||
        c == '|')
      return false;
  }
  return true;
}

TeamModRecord ModFromTeam(int teamNumber, ModYearChoice choice, const std::string& firstYearText,
                          const std::string& lastYearText) {
  LoadIntoSlotOne(teamNumber);
  const TeamRecord& team = League.SlotTeam[1];
  const TeamMisc& misc = League.TeamMiscRecords[teamNumber];
  const TeamGamePlan& plan = League.GamePlans[teamNumber];
  TeamModRecord mod;
  mod.LocationName = team.LocationName;
  mod.Nickname = team.Nickname;
  mod.Abbreviation = team.Abbreviation;
  // With TeamYear the typed texts are ignored and both ends are the season year, so an import that
  // tests the year accepts just that season.
  if (choice == ModYearChoice::TeamYear) {
    mod.FirstYear = mod.LastYear = team.SeasonYear;
  } else {
    mod.FirstYear = static_cast<int16_t>(ModYearFromText(firstYearText));
    mod.LastYear = static_cast<int16_t>(ModYearFromText(lastYearText));
  }
  for (int i = 1; i <= 3; ++i) mod.AkaCodes[i] = misc.AbbreviationCopies[i];
  mod.HomeTextColor = misc.HomeTextColor;
  mod.HomeBackColor = misc.HomeBackColor;
  mod.RoadTextColor = misc.RoadTextColor;
  mod.RoadBackColor = misc.RoadBackColor;
  mod.ThirdColor = misc.BorderColor;
  mod.FontName = plan.TeamFontName;
  mod.LogoFile = Left(misc.LogoImageFile, 20);
  // In the game plan's uniform list index 1 is the road uniform and index 2 the home one;
  // AssignModToTeam uses the same order, so the two must change together.
  mod.RoadUniformFile = plan.UniformImageFiles[1];
  mod.HomeUniformFile = plan.UniformImageFiles[2];
  mod.CoachPhotoFile = plan.CoachPhotoFile;
  mod.SongFile = misc.SongFile;
  for (int i = 1; i <= 3; ++i) {
    mod.HorizontalFieldFiles[i] = misc.FieldImageFiles[i];
    mod.VerticalFieldFiles[i] = plan.VerticalFieldImageFiles[i];
  }
  // ExtendedAkaFlag is still 0 here, so a MOD made from a team carries no extended codes or alias.
  // AssignModToTeam then leaves the coach record's codes alone, and DisplayMod fills in
  // substitutes.
  return mod;
}

std::string WriteTeamMod(int teamNumber, ModYearChoice choice, const std::string& firstYearText,
                         const std::string& lastYearText, const std::string& description, const std::string& folder) {
  const TeamModRecord mod = ModFromTeam(teamNumber, choice, firstYearText, lastYearText);
  // The name starts with TeamCityNames, the same text the import later compares file names with,
  // and not with the record's own LocationName. ModFromTeam must already have run, as the
  // abbreviation and years come from its result.
  const std::string name =
      ModFileName(League.TeamCityNames[teamNumber], mod.Abbreviation, mod.FirstYear, mod.LastYear, description);
  // The description is typed text and ends up in the file name: "a/b" would point into another
  // folder, so nothing is written and the empty result reports the failure.
  if (!BareFileNameUsable(name)) return {};
  const std::string path = folder + name;
  const std::vector<uint8_t> bytes = EncodeRecord(mod);
  const std::string image(bytes.begin(), bytes.end());
  if (FileExists(path)) {
    // The file's record 1 is replaced in place; anything after the 581 bytes stays.
    std::string whole = ReadFileBytes(path).value_or("");
    if (whole.size() < image.size()) whole.resize(image.size(), '\0');
    whole.replace(0, image.size(), image);
    return WriteFileBytes(path, whole) ? name : std::string();
  }
  return WriteFileBytes(path, image) ? name : std::string();
}

bool ReadTeamMod(const std::string& path, TeamModRecord& mod) {
  // Tested before anything is touched, so a missing file leaves the caller's record as it was.
  if (!FileExists(path)) return false;
  RecordFile file(path, TeamModFileRecordLength);
  const std::vector<uint8_t> record = file.Read(1);
  mod = TeamModRecord{};
  DecodeRecord(record.data(), mod);
  return true;
}

// Without a FontInstalled callback, or with a blank font name, the font counts as missing. The
// record itself is changed then, so a caller that still needs the original name must copy it
// first.
void TestModFont(TeamModRecord& mod) {
  const std::string family = Trim(mod.FontName);
  const bool installed = !family.empty() && TeamMods.FontInstalled && TeamMods.FontInstalled(family);
  TeamMods.FontAvailable = installed ? 1 : 0;
  if (!installed) mod.FontName = "Arial";
}

void AssignModToTeam(TeamModRecord& mod) {
  const int t = League.CurrentTeamNumber;
  // A team number outside 1 to MaxTeamNumber ends the call silently, before it is used as an
  // index.
  if (t < 1 || t > MaxTeamNumber) return;
  // The team is loaded before any field is set, because the nickname goes into slot 1 and loading
  // afterwards would overwrite it.
  LoadIntoSlotOne(t);
  TeamMisc& misc = League.TeamMiscRecords[t];
  TeamGamePlan& plan = League.GamePlans[t];
  misc.HomeTextColor = mod.HomeTextColor;
  misc.HomeBackColor = mod.HomeBackColor;
  misc.RoadTextColor = mod.RoadTextColor;
  misc.RoadBackColor = mod.RoadBackColor;
  League.SlotTeam[1].Nickname = mod.Nickname;
  for (int i = 1; i <= 3; ++i) misc.AbbreviationCopies[i] = mod.AkaCodes[i];
  // Only the flag value 99 says that the six codes and the alias in the record mean anything; with
  // any other value the coach record keeps its own.
  if (mod.ExtendedAkaFlag == ExtendedAkaPresent) {
    CoachRecord& coach = League.CoachRecords[t];
    for (int i = 1; i <= 6; ++i) coach.AliasCodes[i] = mod.ExtendedAkaCodes[i];
    coach.AlternateNickname = PadField(mod.TeamAlias, 25);
  }
  // Here and for the media below, a name is taken over only when its file is found. Otherwise the
  // team keeps what it had and the missing file is noted, so a MOD may be applied in part.
  if (MediaFound(Folders.TeamLogoFolder, mod.LogoFile)) {
    misc.LogoImageFile = PadField(mod.LogoFile, 20);
  } else {
    AppendMissing(mod.LogoFile);
  }
  if (MediaFound(Folders.UniformFolder, mod.HomeUniformFile)) {
    plan.UniformImageFiles[2] = Trim(mod.HomeUniformFile);
  } else {
    AppendMissing(mod.HomeUniformFile);
  }
  if (MediaFound(Folders.UniformFolder, mod.RoadUniformFile)) {
    plan.UniformImageFiles[1] = Trim(mod.RoadUniformFile);
  } else {
    AppendMissing(mod.RoadUniformFile);
  }
  if (MediaFound(Folders.SoundFolder, mod.SongFile)) {
    misc.SongFile = Left(mod.SongFile, 24);
  } else {
    AppendMissing(mod.SongFile);
  }
  // TestModFont replaces a missing font's name with "Arial"; without this copy the missing list
  // would name Arial instead of the font the MOD asked for.
  const std::string fontAsRead = mod.FontName;
  TestModFont(mod);
  if (TeamMods.FontAvailable == 1) {
    plan.TeamFontName = Left(mod.FontName, 20);
  } else {
    AppendMissing(fontAsRead);
  }
  if (MediaFound(Folders.PlayerPhotoFolder, mod.CoachPhotoFile)) {
    plan.CoachPhotoFile = Trim(mod.CoachPhotoFile);
  } else {
    TeamMods.MissingFilesText += " *Coach* ";
  }
  // Each of the three positions is checked on its own, so one MOD can add up to three entries of
  // each kind. These entries name the kind of picture, not the file.
  for (int i = 1; i <= 3; ++i) {
    if (MediaFound(Folders.StadiumFolder, mod.HorizontalFieldFiles[i])) {
      misc.FieldImageFiles[i] = Left(Trim(mod.HorizontalFieldFiles[i]), 30);
    } else {
      TeamMods.MissingFilesText += " *Horizontal Field* ";
    }
    if (MediaFound(Folders.StadiumFolder, mod.VerticalFieldFiles[i])) {
      plan.VerticalFieldImageFiles[i] = Left(Trim(mod.VerticalFieldFiles[i]), 30);
    } else {
      TeamMods.MissingFilesText += " *Vertical Field* ";
    }
  }
  // SaveTeam also takes no arguments, so the team and slot to be saved are set right before it.
  League.CurrentTeamNumber = t;
  League.CurrentTeamSlot = 1;
  (void)SaveTeam();  // a failed save tells the user itself; AssignModToTeam's callers claim nothing after it
}

bool ModFileBelongsToTeam(const std::string& fileName, const std::string& locationName) {
  const std::string location = Trim(locationName);
  if (location.empty()) return false;
  // Covers names whose first 15 characters are the location padded with blanks, or a location that
  // fills all 15.
  if (EqualNoCase(Trim(Left(fileName, 15)), location)) return true;
  // A written name: location, a blank, 3 abbreviation characters, a blank, "####-####".
  if (!StartsWithNoCase(fileName, location + " ")) return false;
  // For "Riverton RIV 1985-1985 Classic.FBM" and location "Riverton" the rest is "RIV 1985-1985
  // Classic.FBM": a blank at 3, the dash at 8, digits at 4 to 7 and 9 to 12, hence at least 13
  // characters. The fixed places keep "River" from claiming "River Falls RVF 1985-1985.FBM", whose
  // rest has an "l" at 3.
  const std::string rest = fileName.substr(location.size() + 1);
  if (rest.size() < 13 || rest[3] != ' ' || rest[8] != '-') return false;
  return AllDigits(rest.substr(4, 4)) && AllDigits(rest.substr(9, 4));
}

std::vector<std::string> ModFilesIn(const std::string& folder) {
  std::vector<std::string> files = ListFiles(folder, "*.fbm*");
  // Names are compared in upper case so that the order does not depend on case. The order counts
  // in an import: when several MODs fit one team, they are applied in this order and a later one
  // overwrites an earlier one.
  std::sort(files.begin(), files.end(), [](const std::string& a, const std::string& b) { return UCase(a) < UCase(b); });
  return files;
}

}  // namespace gv

// ---- The MOD tools window's commands ----

namespace gv {

ModToolsState ModTools;

namespace {

constexpr int ModToolsTipOffset = 1102;  // settings byte: 199 once the tip was shown
constexpr uint8_t ModToolsTipShownMark = 199;

// Paths are built by plain joining of folder and file name, so the folder must end in a backslash.
std::string WithBackslash(const std::string& folder) { return EndsWith(folder, "\\") ? folder : folder + "\\"; }

// Positions outside the list are dropped without notice, so the result can be empty even when
// positions were passed. The order of the selection is kept, which decides which team is the last
// one.
std::vector<int> TeamsOf(const std::vector<int>& positions) {
  std::vector<int> teams;
  for (int pos : positions) {
    if (pos >= 0 && pos < static_cast<int>(ModTools.ListedTeamNumbers.size())) {
      teams.push_back(ModTools.ListedTeamNumbers[static_cast<std::size_t>(pos)]);
    }
  }
  return teams;
}

void AssignButtonOff() {
  ModTools.AssignEnabled = false;
  ModTools.AssignBold = false;
  ModTools.AssignCaption = "Assign Mod To Team - No Team Selected";
}

void Tell(const std::string& text) { ShowMessage(text, text, MsgButtons::Ok); }

}  // namespace

void ModToolsActivate() {
  // List positions are turned into team numbers through this list, so it must be in place before a
  // selection arrives.
  ModTools.ListedTeamNumbers = TeamsByLocationName();
  ModToolsFolderChanged(Folders.LeagueFolder);
  if (ProgramSettings.Byte(ModToolsTipOffset) != ModToolsTipShownMark) {
    // The mark is saved before the message appears, so the tip counts as shown as soon as it
    // opens.
    ProgramSettings.Byte(ModToolsTipOffset) = ModToolsTipShownMark;
    SaveProgramSettings();
    ShowMessage(ModToolsTip, "Did you know?", MsgButtons::Ok);
  }
}

void ModToolsFolderChanged(const std::string& folder) {
  // The argument may be ModFolder itself, as when the delete commands refresh the list, so the
  // lines below read ModFolder and no longer the argument.
  TeamMods.ModFolder = WithBackslash(folder);
  ModTools.ModFiles = ModFilesIn(TeamMods.ModFolder);
  ModTools.HighlightedFile.clear();
  ModTools.Mod = TeamModRecord{};
  ModTools.AssignEnabled = false;
}

void ModToolsTeamsSelected(const std::vector<int>& positions) {
  const std::vector<int> teams = TeamsOf(positions);
  // An empty selection leaves CurrentTeamNumber at the team chosen before.
  if (!teams.empty()) League.CurrentTeamNumber = teams.back();
  if (teams.size() == 1) {
    ModTools.AssignEnabled = true;
    ModTools.AssignBold = true;
    ModTools.AssignCaption = "Assign Mod To " + UCase(Trim(League.TeamCityNames[teams.back()]));
  } else {
    AssignButtonOff();
  }
  // Comes last so that it overrides the branch above: with no MOD files the button stays off even
  // though its caption names the team.
  if (ModTools.ModFiles.empty()) ModTools.AssignEnabled = false;
}

bool CreateModsForTeams(const std::vector<int>& positions, ModYearChoice choice, const std::string& firstYearText,
                        const std::string& lastYearText, const std::string& description) {
  const std::vector<int> teams = TeamsOf(positions);
  if (teams.empty()) {
    Tell("No Teams Selected!");
    return false;
  }
  std::string failed;
  for (int t : teams) {
    // An empty name stands for failure, be it an unusable file name or a failed write. The loop
    // goes on, so one bad team does not hold back the others.
    if (WriteTeamMod(t, choice, firstYearText, lastYearText, description, TeamMods.ModFolder).empty()) {
      failed += "\r\n" + Trim(League.TeamCityNames[t]);
    }
  }
  // Listed again before failures are reported, since some teams' files may have been written.
  ModTools.ModFiles = ModFilesIn(TeamMods.ModFolder);
  if (!failed.empty()) {
    ShowMessage("These teams' MOD files could not be written in " + TeamMods.ModFolder + ":" + failed,
                "MOD Files Not Written!", MsgButtons::Ok, MsgIcon::Exclamation);
    return false;
  }
  return true;
}

namespace {

// Gives each team the MOD files of `files` that belong to it and match it as the import asks,
// notes in `report` what was found, and saves the team. False when a team could not be saved.
bool ApplyModsAndSave(const std::vector<int>& teams, const std::vector<std::string>& files, std::string& report) {
  for (int t : teams) {
    LoadIntoSlotOne(t);
    // Both results are counted per team, while AssignModToTeam only ever adds to the missing text,
    // so they start afresh here.
    TeamMods.TeamModsFound = 0;
    TeamMods.MissingFilesText.clear();
    const std::string location = Trim(League.SlotTeam[1].LocationName);
    for (const std::string& file : files) {
      if (!ModFileBelongsToTeam(file, League.TeamCityNames[t])) continue;
      TeamModRecord mod;
      if (!ReadTeamMod(TeamMods.ModFolder + file, mod)) continue;
      const TeamRecord& team = League.SlotTeam[1];
      // The tests that are switched on must all pass. The year range includes both ends: a MOD for
      // 1980 to 1985 fits a 1985 team but not a 1986 one.
      bool applies = true;
      if (TeamMods.MustMatchAbbreviation == 1 && UCase(Trim(mod.Abbreviation)) != UCase(Trim(team.Abbreviation)))
        applies = false;
      if (TeamMods.MustMatchNickname == 1 && UCase(Trim(mod.Nickname)) != UCase(Trim(team.Nickname))) applies = false;
      if (TeamMods.MustMatchYear == 1 && (team.SeasonYear < mod.FirstYear || team.SeasonYear > mod.LastYear))
        applies = false;
      if (applies) {
        ++TeamMods.TeamModsFound;
        League.CurrentTeamNumber = t;
        AssignModToTeam(mod);
      }
      report += "\r\n";
      const int n = TeamMods.TeamModsFound;
      report += n == 0   ? location + ": No files found"
                : n == 1 ? location + ": 1 file found"
                         : location + ": " + std::to_string(n) + " files found";
      report += "\r\n";
    }
    if (!TeamMods.MissingFilesText.empty()) report += location + " missing files: " + TeamMods.MissingFilesText + "\r\n";
    // Set again because SaveTeamFiles gets its team through these globals too.
    League.CurrentTeamNumber = t;
    League.CurrentTeamSlot = 1;
    // Stopping at the first failure lets the surrounding single save give up as a whole, so teams
    // handled earlier in the loop are not kept either.
    if (!SaveTeamFiles()) return false;
  }
  return true;
}

}  // namespace

bool ImportModsForTeams(const std::vector<int>& positions, bool abbreviation, bool nickname, bool year) {
  const std::vector<std::string> files = ModFilesIn(TeamMods.ModFolder);
  if (files.empty()) {
    Tell("No FBM MOD files Available in " + UCase(TeamMods.ModFolder) + "!");
    return false;
  }
  const std::vector<int> teams = TeamsOf(positions);
  if (teams.empty()) {
    Tell("No Teams Selected!");
    return false;
  }
  TeamMods.MustMatchAbbreviation = abbreviation ? 1 : 0;
  TeamMods.MustMatchNickname = nickname ? 1 : 0;
  TeamMods.MustMatchYear = year ? 1 : 0;
  std::string report = "FBM MOD Import Summary\r\n\r\n";
  Report.ReportKind = "DATABASE";
  // The teams' changes are one save: an import that cannot save a team changes none, and is
  // told once.
  bool saved = false, leftAsBefore = true;
  {
    BusyPointerScope busy;
    // The summary is collected by reference while the teams are saved, and is written out only
    // once the whole save has succeeded.
    saved = SaveAsOneOrTell(
        [&](std::string&) { return ApplyModsAndSave(teams, files, report); },
        {.lead = "The import stopped: ",
         .asBefore = "No team was changed: the teams are as they were before the import.",
         .whoseFiles = "The teams' files",
         .title = "FBM MOD Import",
         .icon = MsgIcon::Exclamation},
        &leftAsBefore);
  }
  if (!saved) {
    // Memory follows the files: the teams as they were (a rollback that could not finish is
    // finished by the next save or opening, as the user was told).
    if (leftAsBefore) LoadLeague();
    return false;
  }
  ForgetFailedWrite();
  // The teams are already saved at this point, so a false result from here on means that the
  // summary could not be written, not that the import was undone.
  if (!WriteFileBytes(Folders.LeagueFolder + ReportFileName, report)) {
    ShowMessage("The report file " + Folders.LeagueFolder + ReportFileName + " could not be written" + WhyNotWritten() + ".", "FBM MOD Import", MsgButtons::Ok,
                MsgIcon::Exclamation);
    return false;
  }
  StatReportXXX();
  return true;
}

bool HighlightModFile(const std::string& fileName) {
  // Read into a local record first, so a failed read does not disturb the MOD already held.
  // Success does not switch the assign button on; that depends on the team selection.
  TeamModRecord mod;
  if (fileName.empty() || !ReadTeamMod(TeamMods.ModFolder + fileName, mod)) {
    ModTools.AssignEnabled = false;
    return false;
  }
  ModTools.Mod = mod;
  ModTools.HighlightedFile = fileName;
  return true;
}

bool AssignHighlightedMod() {
  const int t = League.CurrentTeamNumber;
  if (t == 0) {
    Tell("You must highlight a TEAM!");
    return false;
  }
  if (ModTools.HighlightedFile.empty()) {
    Tell("You must highlight a MOD file!");
    return false;
  }
  const std::string question =
      "Assign " + ModTools.HighlightedFile + " to:\r\n\r\n" + Trim(League.TeamCityNames[t]) + "?";
  if (ShowMessage(question, question, MsgButtons::YesNo) != MsgAnswer::Yes) return false;
  TeamMods.MustMatchAbbreviation = TeamMods.MustMatchNickname = TeamMods.MustMatchYear = 0;
  // A copy is passed because applying a MOD can change its font name to "Arial"; ModTools.Mod
  // stays as it was read.
  TeamModRecord mod = ModTools.Mod;
  AssignModToTeam(mod);
  return true;
}

bool DeleteHighlightedMod() {
  if (ModTools.HighlightedFile.empty()) {
    Tell("You must select a mod to delete!");
    return false;
  }
  if (ShowMessage("Delete " + ModTools.HighlightedFile, "Delete Mod?", MsgButtons::YesNo) != MsgAnswer::Yes)
    return false;
  const bool deleted = DeleteFile(TeamMods.ModFolder + ModTools.HighlightedFile);
  // Refreshed whether or not the deletion worked, which also clears the highlight and the held
  // MOD.
  ModToolsFolderChanged(TeamMods.ModFolder);
  return deleted;
}

bool DeleteAllMods() {
  if (ModTools.ModFiles.empty()) {
    Tell("There are no FBM files in this folder!");
    return false;
  }
  const std::string question = "Delete all FBM MOD files in " + TeamMods.ModFolder + "?";
  if (ShowMessage(question, question, MsgButtons::YesNo, MsgIcon::Critical) != MsgAnswer::Yes) return false;
  bool all = true;
  // The folder is listed anew, so files added since the last refresh go too. DeleteFile stands to
  // the left of && on purpose: the other way round, the first failure would keep the remaining
  // files from being tried.
  for (const std::string& file : ModFilesIn(TeamMods.ModFolder)) all = DeleteFile(TeamMods.ModFolder + file) && all;
  ModToolsFolderChanged(TeamMods.ModFolder);
  return all;
}

ModDisplay DisplayMod(TeamModRecord& mod) {
  // Changes the caller's record, like the fill-in of codes below: a missing font becomes "Arial",
  // and that is the font shown.
  TestModFont(mod);
  ModDisplay d;
  d.Location = Trim(mod.LocationName);
  d.Font = Trim(mod.FontName);
  d.HomeText = mod.HomeTextColor;
  d.HomeBack = mod.HomeBackColor;
  d.RoadText = mod.RoadTextColor;
  d.RoadBack = mod.RoadBackColor;
  d.Third = mod.ThirdColor;
  if (mod.ExtendedAkaFlag != ExtendedAkaPresent) {
    for (int i = 1; i <= 3; ++i) mod.ExtendedAkaCodes[i] = mod.AkaCodes[i];
    for (int i = 4; i <= 6; ++i) mod.ExtendedAkaCodes[i] = mod.Abbreviation;
    mod.TeamAlias = mod.Nickname;
  }
  d.AbbreviationCaption = "Abbreviation: " + mod.Abbreviation;
  std::string aka;
  // With codes "RIV", "RVT" and a blank one, and abbreviation "RIV", the caption reads "AKA: RIV
  // RVT  RIV RIV RIV"; the blank code leaves a double space.
  for (int i = 1; i <= 6; ++i) aka += Trim(mod.ExtendedAkaCodes[i]) + " ";
  d.AkaCaption = Trim("AKA: " + aka);
  // Holds pointers to the folder names and to the caller's record, so entries must not outlive
  // this call.
  struct Picture {
    const std::string* folder;
    const std::string* name;
    const char* found;
    const char* missing;
  };
  const Picture pictures[4] = {
      {&Folders.TeamLogoFolder, &mod.LogoFile, "Logo", "Logo Not Available"},
      {&Folders.PlayerPhotoFolder, &mod.CoachPhotoFile, "Coach Photo", "Coach NA"},
      {&Folders.UniformFolder, &mod.HomeUniformFile, "Home Uniform Photo", "Home Uniform NA"},
      {&Folders.UniformFolder, &mod.RoadUniformFile, "Road Uniform Photo", "Road Uniform NA"},
  };
  for (int k = 0; k < 4; ++k) {
    // Looking at a MOD can therefore delete a picture file of 9 bytes or less, just as applying it
    // can.
    const bool found = MediaFound(*pictures[k].folder, *pictures[k].name);
    d.Pictures[k].Path = found ? *pictures[k].folder + Trim(*pictures[k].name) : std::string();
    d.Pictures[k].Caption = Trim(*pictures[k].name) + "\n" + (found ? pictures[k].found : pictures[k].missing);
  }
  return d;
}

}  // namespace gv
