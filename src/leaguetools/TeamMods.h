#pragma once
// Team MOD files (".FBM"): one team's identity and the names of its media, written from a
// team of one league and applied to a team of any league. A MOD is record 1 of a file of
// 10,000-byte records; only its first 581 bytes mean anything, and a writer writes exactly
// those 581 bytes. Applying a MOD changes the team's colours, nickname, abbreviations, the
// media it can find on this computer and its font; never its location name, abbreviation
// or third colour.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/OneBased.h"
#include "platform/RecordCodec.h"

namespace gv {

inline constexpr int TeamModFileRecordLength = 10000;
inline constexpr uint8_t ExtendedAkaPresent = 99;  // "c"

struct TeamModRecord {
  static constexpr int RecordLength = 581;
  std::string LocationName;  // 0, 15
  std::string Nickname;      // 15, 15
  std::string Abbreviation;  // 30, 3
  int16_t FirstYear = 0;     // 33
  int16_t LastYear = 0;      // 35
  OneBased<std::string, 3> AkaCodes;  // 37: 3 x 3
  int32_t RoadTextColor = 0;  // 46
  int32_t RoadBackColor = 0;  // 50
  int32_t HomeTextColor = 0;  // 54
  int32_t HomeBackColor = 0;  // 58
  int32_t ThirdColor = 0;     // 62
  std::string FontName;       // 66, 50
  std::string LogoFile;       // 117, 20
  std::string RoadUniformFile;  // 137, 30
  std::string HomeUniformFile;  // 167, 30
  std::string CoachPhotoFile;   // 197, 30
  std::string SongFile;         // 227, 40
  OneBased<std::string, 3> HorizontalFieldFiles;  // 267: 3 x 40
  OneBased<std::string, 3> VerticalFieldFiles;    // 387: 3 x 40
  uint8_t ExtendedAkaFlag = 0;                    // 547: 99 ("c") when the next two are present
  OneBased<std::string, 6> ExtendedAkaCodes;      // 548: 6 x 3
  std::string TeamAlias;                          // 566, 15
};

template <class IO>
void Fields(IO& io, TeamModRecord& r) {
  io.Text(0, 15, r.LocationName);
  io.Text(15, 15, r.Nickname);
  io.Text(30, 3, r.Abbreviation);
  io.I16(33, r.FirstYear);
  io.I16(35, r.LastYear);
  io.Texts(37, 3, r.AkaCodes);
  io.I32(46, r.RoadTextColor);
  io.I32(50, r.RoadBackColor);
  io.I32(54, r.HomeTextColor);
  io.I32(58, r.HomeBackColor);
  io.I32(62, r.ThirdColor);
  io.Text(66, 50, r.FontName);
  io.Text(117, 20, r.LogoFile);
  io.Text(137, 30, r.RoadUniformFile);
  io.Text(167, 30, r.HomeUniformFile);
  io.Text(197, 30, r.CoachPhotoFile);
  io.Text(227, 40, r.SongFile);
  io.Texts(267, 40, r.HorizontalFieldFiles);
  io.Texts(387, 40, r.VerticalFieldFiles);
  io.U8(547, r.ExtendedAkaFlag);
  io.Texts(548, 3, r.ExtendedAkaCodes);
  io.Text(566, 15, r.TeamAlias);
}

// The year choice of the MOD writer: the team's own season year, or a typed range.
enum class ModYearChoice { TeamYear, YearRange };

// What the MOD tools share with the image pack windows and the import.
struct TeamModState {
  std::string ModFolder;          // the chosen MOD folder, ending in a backslash
  std::string MissingFilesText;   // missing-media entries of the MODs applied to a team
  int FontAvailable = 0;          // 1 when the last tested MOD font is installed
  int MustMatchAbbreviation = 0;  // the import's tests, 0/1
  int MustMatchNickname = 0;
  int MustMatchYear = 0;
  int TeamModsFound = 0;          // MODs applied to the current team in an import
  // Whether a font of that family is installed; the windows layer installs the desktop's
  // answer. Without it no font counts as installed.
  std::function<bool(const std::string& family)> FontInstalled;
};
extern TeamModState TeamMods;

// The year box's value: the whole number at the start of the text (0 when none), kept to
// 0..9999.
int ModYearFromText(const std::string& text);
// "Riverton RIV 1985-1985 Classic.FBM": location, abbreviation (its 3 stored characters),
// first year (4 digits, zero-led), last year (its digits then "9999", first 4), trimmed
// description, ".FBM"; the whole trimmed.
std::string ModFileName(const std::string& locationName, const std::string& abbreviation, int firstYear, int lastYear,
                        const std::string& description);
// Whether a name may be used as a file name in a folder: not empty, no separator, no "..",
// no character the file systems refuse.
bool BareFileNameUsable(const std::string& name);

// Fills a MOD from team `teamNumber` as loaded into slot 1.
TeamModRecord ModFromTeam(int teamNumber, ModYearChoice choice, const std::string& firstYearText,
                          const std::string& lastYearText);
// Loads the team, fills its MOD and writes its 581 bytes at the start of the file named by
// ModFileName in `folder` (a file already there keeps its later bytes). The written name,
// or empty when the name cannot be used or the file could not be written (nothing is left
// half-written: a new file is made whole or not at all).
std::string WriteTeamMod(int teamNumber, ModYearChoice choice, const std::string& firstYearText,
                         const std::string& lastYearText, const std::string& description, const std::string& folder);
// Reads record 1 of a MOD file (zero bytes past its end). False when the file is missing.
bool ReadTeamMod(const std::string& path, TeamModRecord& mod);

// Whether the MOD's trimmed font is installed: FontAvailable 1, else 0 and the MOD's font
// name becomes "Arial".
void TestModFont(TeamModRecord& mod);
// Applies the MOD to team CurrentTeamNumber (loaded into slot 1) and saves the team; media
// the computer lacks are listed in MissingFilesText.
void AssignModToTeam(TeamModRecord& mod);
// Whether a MOD file named `fileName` belongs to the team of that location name in an
// import: the name's location part, cut to 15 characters and trimmed, or the name's first
// 15 characters trimmed, equals the trimmed location name (without regard to case).
bool ModFileBelongsToTeam(const std::string& fileName, const std::string& locationName);

// The MOD files of a folder ("*.fbm*", without regard to case), in name order.
std::vector<std::string> ModFilesIn(const std::string& folder);

// ---- The MOD tools window's commands ----

struct ModToolsState {
  std::vector<int> ListedTeamNumbers;  // by list position, 0-based here
  std::vector<std::string> ModFiles;   // the folder's MOD files, in name order
  TeamModRecord Mod;                   // the MOD last read from a highlighted file
  std::string HighlightedFile;         // empty when none since the folder changed
  std::string AssignCaption = "Assign Mod To Team - No Team Selected";
  bool AssignEnabled = false;
  bool AssignBold = false;
};
extern ModToolsState ModTools;

inline constexpr const char* ModToolsTip =
    "FBM MOD reference files include team information such as nickname, abbreviation, AKA, logo name, fonts, and "
    "uniform names. FBM files may be created based on existing teams and saved for future import. FBM files may "
    "also be shared with other users. Note: You may also use utilities\\import to import team information for all "
    "teams in an existing league.";

// Rebuilds the team list (teams by location name) and shows the first-use tip once.
void ModToolsActivate();
// A new MOD folder: the lists follow it, ModFolder ends in a backslash, nothing is
// highlighted and the assign button is off.
void ModToolsFolderChanged(const std::string& folder);
// The teams selected (list positions): CurrentTeamNumber becomes the last one; with exactly
// one, the assign button names it.
void ModToolsTeamsSelected(const std::vector<int>& positions);
// Writes one MOD per selected team; false (with a message) when none is selected.
bool CreateModsForTeams(const std::vector<int>& positions, ModYearChoice choice, const std::string& firstYearText,
                        const std::string& lastYearText, const std::string& description);
// Applies the folder's MODs that belong to each selected team and pass the must-match tests,
// writes the import summary to the report file and shows it. The teams' changes are one save:
// a team that cannot be saved stops the import with every team as it was, told once ("The
// import stopped", naming the files and why); false then.
bool ImportModsForTeams(const std::vector<int>& positions, bool abbreviation, bool nickname, bool year);
// Reads the highlighted MOD into ModTools.Mod; false when it cannot be read.
bool HighlightModFile(const std::string& fileName);
// Applies the highlighted MOD to CurrentTeamNumber after the question.
bool AssignHighlightedMod();
bool DeleteHighlightedMod();
bool DeleteAllMods();

// What the window shows of a MOD.
struct ModPicture {
  std::string Path;     // the picture's file, empty when missing
  std::string Caption;  // the name, a line break and the word
};
struct ModDisplay {
  std::string Location, Font;
  int32_t HomeText = 0xFFFFFF, HomeBack = 0, RoadText = 0, RoadBack = 0xFFFFFF, Third = 0;
  std::string AbbreviationCaption = "Abbreviation:";
  std::string AkaCaption = "AKA:";
  ModPicture Pictures[4];
};
// DisplayMod: the font tested, the extended list filled when absent, the four pictures.
ModDisplay DisplayMod(TeamModRecord& mod);

}  // namespace gv
