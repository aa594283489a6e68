// League mode: the pictures a league's teams name but the data tree lacks, drawn from each
// team's colours. Reads the league's TEAMS and TEAMMISC files through the program's own
// readers; writes only new files, inside the tree's TeamLogos and Uniforms folders.
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <stdexcept>

#include "MediaTool.h"
#include "league/DataTree.h"
#include "league/LeagueState.h"
#include "league/TeamFiles.h"
#include "leaguetools/LeagueIntegrity.h"
#include "platform/Texts.h"

namespace mediagen {

namespace fs = std::filesystem;

namespace {

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The entry of the folder whose name matches without regard to case, or folder/name.
fs::path EntryIgnoringCase(const fs::path& folder, const std::string& name) {
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    if (Lower(entry.path().filename().string()) == Lower(name)) return entry.path();
  }
  return folder / name;
}

// A picture name the program can join to its folder: a bare file name with a picture ending.
bool BarePictureName(const std::string& name) {
  if (gv::Trim(name).empty() || name.find_first_of("\\/:") != std::string::npos || name.find("..") != std::string::npos)
    return false;
  const std::string lower = Lower(name);
  for (const char* ending : {".jpg", ".jpeg", ".png", ".bmp", ".gif"}) {
    if (lower.ends_with(ending) && lower.size() > std::string(ending).size()) return true;
  }
  return false;
}

// A location that can stand inside a file name.
bool BareLocation(const std::string& location) {
  return !location.empty() && location.find_first_of("\\/:") == std::string::npos && location.find("..") == std::string::npos;
}

// The data tree ("tolvenmark-data/football", any case) the league folder lies in.
fs::path DataTreeOf(const fs::path& leagueFolder) {
  for (fs::path p = leagueFolder; p.has_relative_path(); p = p.parent_path()) {
    if (Lower(p.filename().string()) == "football" && Lower(p.parent_path().filename().string()) == "tolvenmark-data")
      return p;
    if (p == p.parent_path()) break;
  }
  throw std::runtime_error("mediagen: " + leagueFolder.string() + " does not lie in a tolvenmark-data/football data tree");
}

class NewPictures {
 public:
  explicit NewPictures(LeagueModeReport& report) : report_(report) {}
  // Writes the picture unless a file of that name (in any case) is there already.
  void Add(const fs::path& folder, const std::string& name, const std::vector<uint8_t>& bytes, const std::string& team) {
    const fs::path target = EntryIgnoringCase(folder, name);
    std::error_code ec;
    if (fs::exists(target, ec)) return;
    if (bytes.empty()) {
      report_.skipped.push_back(team + ": no picture could be drawn for \"" + name + "\"");
      return;
    }
    std::ofstream out(target, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("mediagen: could not write " + target.string());
    report_.written.push_back(target);
  }

 private:
  LeagueModeReport& report_;
};

}  // namespace

namespace {

// Opens the league of `leagueFolderArgument` for the program's readers, which take it as a path on
// drive C:, the folder that holds the data tree; the data tree. Throws when the folder is none
// or lies in no data tree.
fs::path OpenLeagueFolder(const fs::path& leagueFolderArgument) {
  std::error_code ec;
  const fs::path leagueFolder = fs::weakly_canonical(fs::absolute(leagueFolderArgument, ec), ec);
  if (!fs::is_directory(leagueFolder, ec)) throw std::runtime_error("mediagen: " + leagueFolderArgument.string() + " is not a folder");
  const fs::path tree = DataTreeOf(leagueFolder);
  const fs::path drive = tree.parent_path().parent_path();
  setenv("GRIDVANE_DRIVE", drive.c_str(), 1);
  std::string relative = fs::relative(leagueFolder, drive, ec).string();
  for (char& c : relative) {
    if (c == '/') c = '\\';
  }
  gv::Folders.LeagueFolder = "C:\\" + gv::Utf8ToCp1252(relative) + "\\";
  return tree;
}

}  // namespace

std::string WhyLeagueCannotBeDrawn(const fs::path& leagueFolder) {
  try {
    OpenLeagueFolder(leagueFolder);
  } catch (const std::runtime_error& e) {
    const std::string why = e.what();
    return why.rfind("mediagen: ", 0) == 0 ? why.substr(10) : why;
  }
  const std::string unreadable = gv::WhyLeagueUnreadable();
  if (!unreadable.empty()) return unreadable;
  // The colours come from the team details, which a league may lack and still be read.
  std::error_code ec;
  const fs::path folder = fs::weakly_canonical(fs::absolute(leagueFolder, ec), ec);
  if (!fs::is_regular_file(EntryIgnoringCase(folder, gv::TeamMiscFileName), ec))
    return std::string("the league file ") + gv::TeamMiscFileName + " is missing";
  return {};
}

std::string WhyPicturesCannotBeWritten(const fs::path& leagueFolder) {
  fs::path tree;
  try {
    tree = OpenLeagueFolder(leagueFolder);
  } catch (const std::runtime_error& e) {
    const std::string why = e.what();
    return why.rfind("mediagen: ", 0) == 0 ? why.substr(10) : why;
  }
  // Each picture folder that is there must take files; one that is not is made in the tree.
  std::error_code ec;
  for (const char* name : {"TeamLogos", "Uniforms"}) {
    const fs::path folder = EntryIgnoringCase(tree, name);
    const fs::path written = fs::exists(folder, ec) ? folder : tree;
    if (!fs::is_directory(written, ec)) return written.string() + " is not a folder";
    if (::access(written.c_str(), W_OK | X_OK) != 0)
      return "the folder " + written.string() + " cannot be written (" + std::strerror(errno) + ")";
  }
  return {};
}

LeagueModeReport DrawLeaguePictures(const fs::path& leagueFolderArgument) {
  std::error_code ec;
  const std::string unreadable = WhyLeagueCannotBeDrawn(leagueFolderArgument);
  const fs::path tree = OpenLeagueFolder(leagueFolderArgument);
  if (!unreadable.empty()) throw std::runtime_error("mediagen: " + leagueFolderArgument.string() + " cannot be read: " + unreadable);

  fs::path logos = EntryIgnoringCase(tree, "TeamLogos"), uniforms = EntryIgnoringCase(tree, "Uniforms");
  fs::create_directories(logos, ec);
  fs::create_directories(uniforms, ec);
  if (!fs::is_directory(logos, ec) || !fs::is_directory(uniforms, ec))
    throw std::runtime_error("mediagen: could not make the folders " + logos.string() + " and " + uniforms.string());

  LeagueModeReport report;
  NewPictures pictures(report);
  for (int t = 1; t <= gv::MaxTeamNumber; ++t) {
    gv::ReadSlotTeamRecord(t, 1);
    const gv::TeamRecord& team = gv::League.SlotTeam[1];
    const std::string location = gv::Trim(team.LocationName);
    if (location.empty()) continue;
    gv::ReadTeamMiscRecord(t);
    const gv::TeamMisc& misc = gv::League.TeamMiscRecords[t];
    const std::string who = "team " + std::to_string(t) + " (" + gv::Cp1252ToUtf8(location) + ")";

    const std::string logo = gv::Cp1252ToUtf8(gv::Trim(misc.LogoImageFile));
    if (!BarePictureName(logo)) {
      report.skipped.push_back(who + ": the logo name \"" + logo + "\" is no bare picture file name");
    } else {
      pictures.Add(logos, logo, TeamLogoPlate(gv::Trim(team.Abbreviation), misc.HomeTextColor, misc.HomeBackColor), who);
    }

    const std::string place = gv::Cp1252ToUtf8(location);
    if (!BareLocation(place)) {
      report.skipped.push_back(who + ": the location cannot stand in a uniform file name");
      continue;
    }
    pictures.Add(uniforms, "Uni-Road-" + place + ".jpg", UniformPlate(place, misc.RoadBackColor, misc.RoadTextColor, false), who);
    pictures.Add(uniforms, "Uni-Home-" + place + ".jpg", UniformPlate(place, misc.HomeBackColor, misc.HomeTextColor, true), who);
  }
  return report;
}

}  // namespace mediagen
