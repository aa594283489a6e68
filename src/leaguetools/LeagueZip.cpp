/*
 * Turns a league folder's files, and the media of chosen teams, into zip archives, and unpacks
 * image packs into the media folders. Both packing paths first build a list of bare file names and
 * hand it to PackFolderFiles, which drops unusable, repeated and missing names, so the list makers
 * need not check the disk. The choices live in the shared states ZipLeague and ImagePacks;
 * LoadZipLeagueGames must have filled the games before rows are selected or box scores listed.
 * Creating image packs loads teams into slot 1 and leaves the last one there. Failures reach the
 * user as text gathered on the way, and success is reported only when none was gathered.
 */
#include "leaguetools/LeagueZip.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "league/DataTree.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/TeamFiles.h"
#include "league/TeamLoad.h"
#include "leaguetools/TeamMods.h"
#include "platform/HostPaths.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "platform/Today.h"
#include "stats/GameFilm.h"
#include "platform/Journal.h"

namespace gv {

PackageFoldersState PackageFolders;
// Games and GameSelected run in parallel: index g - 1 is game g in both. LoadZipLeagueGames sets
// their sizes together, so a change to one must change the other.
ZipLeagueState ZipLeague;
ImagePackState ImagePacks;

namespace {

std::string WithBackslash(const std::string& folder) { return EndsWith(folder, "\\") ? folder : folder + "\\"; }

// A team number outside 1 to MaxTeamNumber gives an empty name instead of reading past the city
// table; the numbers come from the scores file.
std::string Location(int t) {
  return t >= 1 && t <= MaxTeamNumber ? RTrim(League.TeamCityNames[t]) : std::string();
}

void Complain(const std::string& text, const std::string& title) {
  ShowMessage(text, title, MsgButtons::Ok, MsgIcon::Exclamation);
}

}  // namespace

// ---- Shared archive helpers ----

std::vector<std::string> SortedFileNames(const std::string& folder) {
  std::vector<std::string> names = ListFiles(folder, "*");
  // Names that differ only in case compare equal here, and the stable sort leaves them in the
  // order in which the folder listed them.
  std::stable_sort(names.begin(), names.end(),
                   [](const std::string& a, const std::string& b) { return UCase(a) < UCase(b); });
  return names;
}

bool MakeFolderTree(const std::string& folder) {
  const std::string path = AbsolutePath(folder);
  std::size_t at = path.find('\\');
  // Walks the path one backslash at a time, so parents are made before children. For C:\A\B the
  // first part, C:, has only two characters and is skipped; then C:\A is made if missing, and
  // C:\A\B after the loop.
  while (at != std::string::npos) {
    const std::string part = path.substr(0, at);
    if (part.size() > 2 && !FolderExists(part)) MakeFolder(part);
    at = path.find('\\', at + 1);
  }
  if (!FolderExists(path)) MakeFolder(path);
  // The results of the MakeFolder calls are not looked at; what counts is whether the whole path
  // exists at the end.
  return FolderExists(path);
}

bool UnpackArchiveFlat(const std::string& archivePath, const std::string& folder, std::string& error) {
  if (!FileExists(archivePath)) {
    error = "The archive " + archivePath + " was not found.";
    return false;
  }
  const auto archiveHost = MapPath(archivePath);
  const auto folderHost = MapPath(folder);
  auto zip = Services().zip;
  // The zip service works on host paths, so both program paths must map and the service must be
  // present and available before it is called.
  if (!archiveHost || !folderHost || !zip || !zip->Available()) {
    error = "The archive " + archivePath + " cannot be unpacked here.";
    return false;
  }
  const ZipResult r = zip->UnpackFlat(archiveHost->string(), folderHost->string());
  // The service's own reason is preferred; the general sentence stands in when it gave none, so
  // error is filled on every failure.
  if (!r.ok) error = r.error.empty() ? "The archive " + archivePath + " could not be unpacked." : r.error;
  return r.ok;
}

bool PackFolderFiles(const std::string& archivePath, const std::string& folder, const std::vector<std::string>& names,
                     std::string& error, std::vector<std::string>* packed) {
  const std::string base = WithBackslash(folder);
  const auto baseHost = MapPath(base);
  const auto archiveHost = MapPath(archivePath);
  auto zip = Services().zip;
  if (!baseHost || !archiveHost || !zip || !zip->Available()) {
    error = "The archive " + archivePath + " cannot be made here.";
    return false;
  }
  std::vector<std::string> hostFiles;
  // Holds two sorts of key: the upper-case names asked for, and the host file names marked with a
  // leading \x01. The mark keeps a host name from being taken for a requested one.
  std::set<std::string> seen;
  for (const std::string& name : names) {
    if (!BareFileNameUsable(name) || !seen.insert(UCase(name)).second) continue;
    const std::string path = base + name;
    // A name without a file is passed over quietly. Callers list what a league may have, and only
    // an entirely empty result is an error.
    if (!FileExists(path)) continue;
    const auto host = MapPath(path);
    if (!host) continue;
    // Two names that differ only in case may find one file on disk.
    if (!seen.insert("\x01" + host->filename().string()).second) continue;
    hostFiles.push_back(host->string());
    // The names are added before the archive is written, and the caller's list is not cleared
    // first, so it describes an archive only when the function returns true.
    if (packed) packed->push_back(name);
  }
  if (hostFiles.empty()) {
    error = "There are no files to pack into " + archivePath + ".";
    return false;
  }
  const ZipResult r = zip->Pack(archiveHost->string(), hostFiles, baseHost->string());
  if (!r.ok) error = r.error.empty() ? "The archive " + archivePath + " could not be written." : r.error;
  return r.ok;
}

// ---- Zipping league files ----

void LoadZipLeagueGames() {
  ZipLeague.Games.clear();
  const std::string path = LeagueFilePath("SCORES");
  // A negative length counts as 0, so no games are read then. The sum below rounds to the nearest
  // whole game: 800 bytes give 10 games, and 850 bytes give floor(10.625 + 0.5) = 11.
  const int64_t length = std::max<int64_t>(0, FileLength(path));
  const auto count = static_cast<int64_t>(std::floor(static_cast<double>(length) / 80.0 + 0.5));
  RecordFile file(path, ScoreRecord::RecordLength);
  for (int64_t g = 1; g <= count; ++g) {
    ScoreRecord r;
    // Each game fills two records, one per team, and the first of the pair is read: game 1 is
    // record 1, game 2 record 3, game 10 record 19.
    file.ReadRecord(2 * g - 1, r);
    ZipLeague.Games.push_back({r.TeamNumber, r.OpponentNumber, r.HomeTeamNumber, r.Points, r.OpponentPoints, r.Week});
  }
  ZipLeague.GameSelected.assign(ZipLeague.Games.size(), 0);
  ZipLeague.RecentGameChoices = {RecentGamesDashLine};
  // The steps stop at the number of games: with 60 games the choices are the dash line, 25 and 50;
  // with fewer than 25 only the dash line is left.
  for (int64_t n = 25; n <= 100000 && n <= count; n += 25) ZipLeague.RecentGameChoices.push_back(std::to_string(n) + " Games");
}

// With 100 games row 1 is game 100 and row 100 is game 1. The row must lie between 1 and the
// number of games, since callers use the result less 1 as an index.
int GameOfRow(int row) { return static_cast<int>(ZipLeague.Games.size()) - row + 1; }

std::string ZipGameScoreText(const ZipLeagueGame& game) {
  return Location(game.TeamNumber) + " " + std::to_string(game.Points) + " " + Location(game.OpponentNumber) + " " +
         std::to_string(game.OpponentPoints) + " ";
}

std::string ZipGameFilmName(const ZipLeagueGame& game) {
  // When the record's team is not the home team it is taken as the visitor, and the opponent
  // becomes the home side. The order matters because the film's name is built from visitor and
  // home.
  const bool teamIsHome = game.TeamNumber == game.HomeTeamNumber;
  const int visitor = teamIsHome ? game.OpponentNumber : game.TeamNumber;
  const int home = teamIsHome ? game.TeamNumber : game.OpponentNumber;
  return FilmFileNameFor(game.Week, Location(visitor), Location(home));
}

void SelectMostRecentGames(const std::string& item) {
  // Val reads the number at the front of the item, so "25 Games" gives 25 and the dash line
  // selects nothing.
  const int n = static_cast<int>(std::max(0.0, Val(item)));
  const int rows = static_cast<int>(ZipLeague.Games.size());
  // This only adds to the selection; rows already selected stay so. An item for more games than
  // are loaded stops at the last row.
  for (int row = 1; row <= std::min(n, rows); ++row) ZipLeague.GameSelected[static_cast<std::size_t>(GameOfRow(row) - 1)] = 1;
}

std::string ZipLeagueName(bool includeDate) {
  std::string name = LeagueFolderNameOf(Folders.LeagueFolder);
  if (includeDate) name += " " + TodayDateText();
  return name;
}

void OpenZipLeagueFiles() {
  ZipLeague.IncludeDate = LeagueRules.ZipDateInName == 1;
  ZipLeague.TargetFolder = Folders.LeagueFolder;
  LoadZipLeagueGames();
  // LoadZipLeagueGames has just cleared the selection, so selecting every game has to come after
  // it.
  std::fill(ZipLeague.GameSelected.begin(), ZipLeague.GameSelected.end(), 1);
  ZipLeague.NameText = ZipLeagueName(ZipLeague.IncludeDate);
  // The test looks at the league's name in the rules, while the proposal it replaces was made from
  // the folder's name.
  if (Trim(LeagueRules.LeagueName).size() < 5) ZipLeague.NameText = "FBLeagueFile";
}

std::vector<std::string> ZipLeagueFileNames() {
  std::vector<std::string> names;
  auto add = [&names](std::initializer_list<const char*> list) {
    for (const char* n : list) names.emplace_back(n);
  };
  if (ZipLeague.PlayerFiles) {
    for (int t = 1; t <= MaxTeamNumber; ++t) {
      // Only teams with a city name have their player file listed; the number in the file name is
      // the team number.
      if (!Trim(League.TeamCityNames[t]).empty()) names.push_back("FB3." + std::to_string(t));
    }
    add({"FbGameData", "STAT2000", "TEAMMISC", "TEAMS", "FbScoutOffense", "FbScoutDefense", "FbLeaders", "AGENTS",
         "AGENTS-II", "CITY", "DIVISION", "DRAFTLOG", "DRAFT.TXT", "SCORES", "PLAYOFFS", "FBNicknames", "FBAlternate"});
  }
  if (ZipLeague.Schedule) add({"SKED", "SKED2"});
  if (ZipLeague.GameFilms) {
    for (const std::string& film : SortedFileNames(Folders.LeagueFolder)) {
      if (MatchesPattern(film, "*.flm*")) names.push_back(film);
    }
  }
  // The two scouting files are also in the player files' group, so that either box alone brings
  // them in. PackFolderFiles packs them once when both boxes are checked.
  if (ZipLeague.Coaches) add({"FbCoaches", "FbGamePlan", "FbScoutOffense", "FbScoutDefense"});
  if (ZipLeague.Rules) add({"RULES", "FbRules"});
  if (ZipLeague.Records) add({"RECORDS"});
  if (ZipLeague.AddressBook) add({"FBADDRESSBOOK"});
  if (ZipLeague.BoxScores) {
    for (int row = 1; row <= static_cast<int>(ZipLeague.Games.size()); ++row) {
      const int g = GameOfRow(row);
      if (ZipLeague.GameSelected[static_cast<std::size_t>(g - 1)] != 1) continue;
      names.push_back("BOX" + std::to_string(g) + ".BOX");
      // The film is listed beside its box score even when the film group is off. With both on, the
      // film may be listed twice, and the packing drops the second.
      names.push_back(ZipGameFilmName(ZipLeague.Games[static_cast<std::size_t>(g - 1)]));
    }
  }
  return names;
}

bool ZipLeagueFiles() {
  const std::string folder = WithBackslash(ZipLeague.TargetFolder);
  const std::string name = Trim(ZipLeague.NameText);
  if (name.empty()) {
    ShowMessage("You must specify a zip file!", "", MsgButtons::Ok);
    return false;
  }
  const std::string zipName = name + ".zip";
  // The name is tested with its extension and before the folder is put in front, so a typed path
  // cannot move the archive out of the target folder.
  if (!BareFileNameUsable(zipName)) {
    Complain("The name " + zipName + " cannot be used: it may not hold a path or \"..\".", "Zip File Not Saved!");
    return false;
  }
  const std::string target = folder + zipName;
  if (FileLength(target) > 9) {
    if (ShowMessage(folder + zipName + " already exists!\r\rOverwrite?", "Overwrite", MsgButtons::YesNo,
                    MsgIcon::Critical) != MsgAnswer::Yes)
      return false;
  }
  LoadLeagueRules();
  // The rules are saved with this field at 0 before the folder is packed, so the rules file on
  // disk already has the new value when it is read. A failed save stops the zipping before an
  // archive is touched.
  LeagueRules.RosterWarningEdition = 0;
  ForgetFailedWrite();
  if (!SaveLeagueRules()) {
    Complain("The league rules file " + LeagueRulesPath() + " could not be written" + WhyNotWritten() + ".", "Zip File Not Saved!");
    return false;
  }
  std::string error;
  bool ok = false;
  {
    // The inner block ends the busy pointer before either closing message is shown.
    BusyPointerScope busy;
    ok = PackFolderFiles(target, Folders.LeagueFolder, ZipLeagueFileNames(), error);
  }
  if (!ok) {
    Complain(error, "Zip File Not Saved!");
    return false;
  }
  ShowMessage("The file " + UCase(zipName) + " has been saved in the folder " + UCase(folder), "Zip File Saved!",
              MsgButtons::Ok);
  return true;
}

// ---- User image packs ----

const std::vector<ImagePackKind>& ImagePackKinds() {
  static const std::vector<ImagePackKind> kinds = {
      {"Football-Logos.zip", "Logos"},
      {"Football-Uniforms.zip", "Uniforms"},
      {"Football-PlayerPhotos.zip", "PlayerPhotos"},
      {"Football-CoachPhotos.zip", "CoachPhotos"},
      {"Football-FightSongs.zip", "FightSongs"},
      {"Football-TeamStadiumSounds.zip", ""},
      {"Football-Stadiums.zip", "Stadiums"},
  };
  return kinds;
}

std::string ImagePackFolder(int kind) {
  switch (kind) {
    case 0: return Folders.TeamLogoFolder;
    // Player and coach photos share one folder, so cases 2 and 3 fall together. Index 5 has no
    // folder, and CreateImagePacks skips it.
    case 1: return Folders.UniformFolder;
    case 2:
    case 3: return Folders.PlayerPhotoFolder;
    case 4: return Folders.SoundFolder;
    case 6: return Folders.StadiumFolder;
    default: return {};
  }
}

std::string ImagePackCaption(int kind, const std::string& description) {
  const ImagePackKind& k = ImagePackKinds()[static_cast<std::size_t>(kind)];
  if (kind == 5) return k.Caption;
  // The start of this name is what ImagePackInstallFolder later recognises, so a change to the
  // pattern or to a NamePart must be made in the prefix table too.
  return std::string("Football-") + k.NamePart + "-" + Trim(description) + ".zip";
}

std::string ImagePackArchiveName(const std::string& caption) {
  return EndsWithNoCase(caption, ".zip") ? caption : caption + ".zip";
}

std::vector<std::string> ImagePackMediaNames(int kind, int teamNumber) {
  std::vector<std::string> names;
  // The records come from team teamNumber and the player photos from slot 1, so the caller must
  // have loaded that same team into slot 1.
  const TeamMisc& misc = League.TeamMiscRecords[teamNumber];
  const TeamGamePlan& plan = League.GamePlans[teamNumber];
  switch (kind) {
    case 0: names.push_back(misc.LogoImageFile); break;
    case 1:
      names.push_back(plan.UniformImageFiles[1]);
      names.push_back(plan.UniformImageFiles[2]);
      break;
    case 2:
      for (int p = 1; p <= RosterSize; ++p) names.push_back(League.SlotPlayerRatings[1][p].PhotoFile);
      break;
    case 3: names.push_back(plan.CoachPhotoFile); break;
    case 4: names.push_back(misc.SongFile); break;
    case 6:
      for (int i = 1; i <= 3; ++i) names.push_back(misc.FieldImageFiles[i]);
      for (int i = 1; i <= 3; ++i) names.push_back(plan.VerticalFieldImageFiles[i]);
      break;
    default: break;
  }
  std::vector<std::string> usable;
  for (const std::string& n : names) {
    // Blank fields and names holding a path are dropped here, so a team without a logo adds
    // nothing to the list.
    if (BareFileNameUsable(Trim(n))) usable.push_back(Trim(n));
  }
  return usable;
}

std::string ImagePackInstallFolder(const std::string& fileName) {
  static const std::vector<std::pair<const char*, int>> prefixes = {
      {"Football-LOGOS", 0},        {"Football-UNIFORMS", 1},   {"Football-PLAYERPHOTOS", 2},
      {"Football-COACHPHOTOS", 3},  {"Football-FIGHTSONGS", 4}, {"Football-STADIUMS", 6},
  };
  for (const auto& [prefix, kind] : prefixes) {
    // The prefix is compared without regard to case, so "Football-Uniforms-Week 5.zip" matches and
    // goes to the uniform folder. A name matching no prefix gives an empty folder, which keeps it
    // off the installer's list.
    if (StartsWithNoCase(fileName, prefix)) return ImagePackFolder(kind);
  }
  return {};
}

std::vector<std::string> InstallableImagePacks(const std::string& folder) {
  std::vector<std::string> packs;
  for (const std::string& name : SortedFileNames(folder)) {
    if (MatchesPattern(name, "*.zip*") && !ImagePackInstallFolder(name).empty()) packs.push_back(name);
  }
  return packs;
}

bool CreateImagePacks() {
  if (ImagePacks.SelectedTeams.empty()) {
    ShowMessage("Please select one or more teams!", "Please select one or more teams!", MsgButtons::Ok);
    return false;
  }
  if (std::none_of(ImagePacks.Include.begin(), ImagePacks.Include.end(), [](bool b) { return b; })) {
    ShowMessage("Please select zip files to create!", "Please select zip files to create!", MsgButtons::Ok);
    return false;
  }
  int created = 0;
  std::string failures;
  {
    BusyPointerScope busy;
    for (int kind = 0; kind <= 6; ++kind) {
      if (kind == 5 || !ImagePacks.Include[static_cast<std::size_t>(kind)]) continue;
      const std::string archive =
          WithBackslash(ImagePacks.Folder) + ImagePackArchiveName(ImagePackCaption(kind, ImagePacks.Description));
      std::vector<std::string> names;
      // The teams are loaded again for each kind. ImagePackMediaNames reads the team in slot 1,
      // which holds only one team at a time.
      for (int t : ImagePacks.SelectedTeams) {
        League.CurrentTeamNumber = t;
        League.CurrentTeamSlot = 1;
        League.SlotTeamNumber[1] = static_cast<int16_t>(t);
        LoadTeam();
        for (std::string& n : ImagePackMediaNames(kind, t)) names.push_back(std::move(n));
      }
      std::string error;
      if (PackFolderFiles(archive, ImagePackFolder(kind), names, error)) {
        ++created;
      } else {
        // A kind that fails does not stop the others; its reason is kept, and archives already
        // written stay on disk.
        failures += error + "\r\n";
      }
    }
  }
  if (!failures.empty()) {
    Complain("Not every zip file was created:\r\n\r\n" + failures, "Zip Files Not Created!");
    return false;
  }
  ShowMessage("Zip Files Created:" + Str(static_cast<long long>(created)) + "\r\n\r\nTeams Included:" +
                  Str(static_cast<long long>(ImagePacks.SelectedTeams.size())) + "\r\n\r\nLocation: " +
                  ImagePacks.Folder,
              "Zip Files Created!", MsgButtons::Ok);
  return true;
}

bool InstallImagePacks(const std::string& folder, const std::vector<std::string>& packs) {
  if (packs.empty()) {
    ShowMessage("You must select at least one file to install!", "You must select at least one file to install!",
                MsgButtons::Ok);
    return false;
  }
  std::string failures;
  {
    BusyPointerScope busy;
    for (const std::string& pack : packs) {
      const std::string target = ImagePackInstallFolder(pack);
      std::string error;
      // The media folder is made when missing, before unpacking. As with creating, a bad pack is
      // noted and the rest are still installed.
      if (target.empty() || !MakeFolderTree(target)) {
        failures += "The pack " + pack + " has no media folder to go to.\r\n";
      } else if (!UnpackArchiveFlat(RTrim(folder) + (EndsWith(RTrim(folder), "\\") ? "" : "\\") + pack, target, error)) {
        failures += error + "\r\n";
      }
    }
  }
  if (!failures.empty()) {
    Complain("Not every zip file was installed:\r\n\r\n" + failures, "Zips Not Installed!");
    return false;
  }
  ShowMessage("Zips Installed!", "Zips Installed!", MsgButtons::Ok);
  return true;
}

}  // namespace gv
