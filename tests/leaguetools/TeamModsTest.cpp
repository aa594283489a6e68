/*
 * Follows team MOD files from their byte layout and names through writing, reading and applying
 * them to the commands of the mod tools. A team is loaded into a slot, changed and saved, a file
 * is written from it, and a mod read back is applied to the team that League.CurrentTeamNumber
 * names. League, ModTools and TeamMods are shared globals, so tests load a team again to see what
 * was saved, and list the folder again after changing its files by hand. Messages and their
 * answers go through the test support's log and queue.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "league/TeamFiles.h"
#include "leaguetools/LeagueNotebook.h"
#include "leaguetools/TeamMods.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

using test::LoadTeamInto;
using test::SaveTeamFrom;

// Reads without a bounds check, so the size has to be asserted first, as the layout test does.
uint8_t At(const std::vector<uint8_t>& b, std::size_t i) { return b[i]; }

TEST(TeamModRecordLayout, FieldsSitAtTheirOffsets) {
  TeamModRecord m;
  m.LocationName = "Harbor City";
  m.Nickname = "Gulls";
  m.Abbreviation = "HBC";
  m.FirstYear = 1990;
  m.LastYear = 1999;
  // The codes are counted from 1 and take three bytes each after the last year: 37, 40 and 43, so
  // code 3 starts at 43.
  m.AkaCodes[3] = "HCG";
  m.RoadTextColor = 0x010203;
  m.ThirdColor = -2;
  m.FontName = "Serif";
  m.LogoFile = "logo.jpg";
  m.SongFile = "song.wav";
  m.HorizontalFieldFiles[3] = "h3.jpg";
  m.VerticalFieldFiles[1] = "v1.jpg";
  m.ExtendedAkaFlag = ExtendedAkaPresent;
  m.ExtendedAkaCodes[6] = "ZZZ";
  m.TeamAlias = "The Gulls";
  const std::vector<uint8_t> b = EncodeRecord(m);
  ASSERT_EQ(b.size(), 581u);
  // "Harbor City" has 11 characters, and four blanks fill the field to 15.
  EXPECT_EQ(std::string(b.begin(), b.begin() + 15), "Harbor City    ");
  EXPECT_EQ(std::string(b.begin() + 30, b.begin() + 33), "HBC");
  // Numbers are stored low byte first: 1990 is 0x07C6, so byte 33 holds 0xC6 and byte 34 holds
  // 0x07.
  EXPECT_EQ(At(b, 33) | (At(b, 34) << 8), 1990);
  EXPECT_EQ(At(b, 35) | (At(b, 36) << 8), 1999);
  EXPECT_EQ(std::string(b.begin() + 43, b.begin() + 46), "HCG");
  EXPECT_EQ(At(b, 46), 3);
  EXPECT_EQ(At(b, 47), 2);
  // -2 is 0xFFFFFFFE, so the four bytes from 62 are FE FF FF FF. Checking the first and last shows
  // both the byte order and that the sign is kept.
  EXPECT_EQ(At(b, 62), 0xFE);
  EXPECT_EQ(At(b, 65), 0xFF);
  EXPECT_EQ(std::string(b.begin() + 66, b.begin() + 71), "Serif");
  EXPECT_EQ(At(b, 116), 0);  // reserved
  EXPECT_EQ(std::string(b.begin() + 117, b.begin() + 125), "logo.jpg");
  EXPECT_EQ(std::string(b.begin() + 227, b.begin() + 235), "song.wav");
  EXPECT_EQ(std::string(b.begin() + 347, b.begin() + 353), "h3.jpg");
  EXPECT_EQ(std::string(b.begin() + 387, b.begin() + 393), "v1.jpg");
  // Bytes 507 to 546 must be zero, not the blanks that fill out the location.
  for (std::size_t i = 507; i < 547; ++i) EXPECT_EQ(At(b, i), 0) << i;
  EXPECT_EQ(At(b, 547), 'c');
  // The flag is at 547 and the six codes follow from 548, three bytes each, which puts the sixth
  // at 548 + 15 = 563. The alias takes the last 15 bytes, 566 to 580, and so ends the record at
  // 581.
  EXPECT_EQ(std::string(b.begin() + 563, b.begin() + 566), "ZZZ");
  EXPECT_EQ(std::string(b.begin() + 566, b.begin() + 575), "The Gulls");

  TeamModRecord back;
  DecodeRecord(b.data(), back);
  EXPECT_EQ(back.LocationName, "Harbor City");
  EXPECT_EQ(back.FirstYear, 1990);
  EXPECT_EQ(back.ThirdColor, -2);
  EXPECT_EQ(back.HorizontalFieldFiles[3], "h3.jpg");
  EXPECT_EQ(back.ExtendedAkaCodes[6], "ZZZ");
  EXPECT_EQ(back.TeamAlias, "The Gulls");
}

TEST(TeamModNames, FileNameFromLocationAbbreviationYearsAndDescription) {
  struct Case {
    const char* location;
    const char* abbreviation;
    int first, last;
    const char* description;
    const char* name;
  };
  // The location and description are trimmed and the abbreviation is filled to three, so "RV"
  // leaves two blanks before the year. A short first year gets zeros in front and a short last
  // year gets nines behind: 85 and 85 give 0085-8599. An empty description still leaves its blank
  // before the extension.
  for (const Case& c : std::vector<Case>{
           {"Harbor City", "HBC", 1990, 1999, "", "Harbor City HBC 1990-1999 .FBM"},
           {"Riverton  ", "RIV", 1985, 1985, " Classic ", "Riverton RIV 1985-1985 Classic.FBM"},
           {"Riverton", "RIV", 0, 9999, "", "Riverton RIV 0000-9999 .FBM"},
           {"Riverton", "RIV", 85, 85, "", "Riverton RIV 0085-8599 .FBM"},
           {"Riverton", "RV", 1985, 1985, "", "Riverton RV  1985-1985 .FBM"},
       }) {
    EXPECT_EQ(ModFileName(c.location, c.abbreviation, c.first, c.last, c.description), c.name) << c.name;
  }
}

TEST(TeamModNames, YearBoxesKeepToZeroAndNineThousandNineHundredNinetyNine) {
  // The leading digits count and the rest is dropped, so "1985x" gives 1985, while text with no
  // number gives 0. Values beyond either end are moved to that end, which keeps the year to four
  // digits in the file name.
  for (const auto& [text, year] : std::vector<std::pair<std::string, int>>{
           {"0000", 0}, {"9999", 9999}, {"10000", 9999}, {"12345", 9999}, {"-5", 0}, {"abc", 0}, {"1985x", 1985},
           {"1", 1}}) {
    EXPECT_EQ(ModYearFromText(text), year) << text;
  }
}

TEST(TeamModNames, ImportRecognisesWrittenAndPaddedNames) {
  EXPECT_TRUE(ModFileBelongsToTeam("Harbor City HBC 1990-1999 .FBM", "Harbor City"));
  EXPECT_TRUE(ModFileBelongsToTeam("harbor city HBC 1990-1999 Classic.fbm", "Harbor City"));
  // Here the location is filled to 15 characters and no years follow. "Fifteen Letters" has
  // exactly 15, so its filled and trimmed forms are the same.
  EXPECT_TRUE(ModFileBelongsToTeam("Harbor City    HBC.FBM", "Harbor City"));
  EXPECT_TRUE(ModFileBelongsToTeam("Fifteen Letters HBC 1990-1999 .FBM", "Fifteen Letters"));
  // "Harbor" is another team: the rest of the name must be an abbreviation and years.
  EXPECT_FALSE(ModFileBelongsToTeam("Harbor City HBC 1990-1999 .FBM", "Harbor"));
  EXPECT_FALSE(ModFileBelongsToTeam("Riverton RIV 1985-1985 .FBM", "Harbor City"));
  // An empty location must match nothing, although it is the beginning of any name.
  EXPECT_FALSE(ModFileBelongsToTeam("Riverton RIV 1985-1985 .FBM", ""));
}

class TeamModFiles : public test::LeagueFixture {
 protected:
  void SetUp() override {
    // The base set-up goes first. The folders and the loaded league have to be there before a test
    // can save a team or write a mod.
    test::LeagueFixture::SetUp();
    CreateDataFolders();
    MakeFolder(Folders.StadiumFolder);
    LoadLeague();
    folder_ = "C:\\mods\\";
    MakeFolder(folder_);
  }
  // The location is kept in the team's own record and in the city list, and both are saved so that
  // they agree. Slot 1 is overwritten on the way. A failed assertion ends this helper, not the
  // test that called it.
  static void SetTeam(int t, const std::string& location, const std::string& abbreviation) {
    LoadTeamInto(t, 1);
    League.SlotTeam[1].LocationName = location;
    League.SlotTeam[1].Abbreviation = abbreviation;
    League.TeamCityNames[t] = location;
    SaveTeamFrom(t, 1);
    ASSERT_TRUE(SaveCityFile());
  }
  std::string folder_;
};

TEST_F(TeamModFiles, WrittenModIsExactly581BytesUnderItsName) {
  SetTeam(1, "Harbor City", "HBC");
  const std::string name = WriteTeamMod(1, ModYearChoice::YearRange, "1990", "1999", "", folder_);
  EXPECT_EQ(name, "Harbor City HBC 1990-1999 .FBM");
  EXPECT_EQ(FileLength(folder_ + name), 581);
  TeamModRecord mod;
  ASSERT_TRUE(ReadTeamMod(folder_ + name, mod));
  EXPECT_EQ(mod.LocationName, "Harbor City");
  EXPECT_EQ(mod.Abbreviation, "HBC");
  EXPECT_EQ(mod.FirstYear, 1990);
  EXPECT_EQ(mod.LastYear, 1999);
  // A mod written from a team has the extended flag off, so applying it leaves the coach record
  // alone.
  EXPECT_EQ(mod.ExtendedAkaFlag, 0);
}

TEST_F(TeamModFiles, TeamYearChoiceTakesTheSeasonYear) {
  LoadTeamInto(2, 1);
  // Read before the call, so the expected year doesn't depend on what the writer does with the
  // slot. The year texts are "0" to show that this choice ignores them.
  const int year = League.SlotTeam[1].SeasonYear;
  const std::string name = WriteTeamMod(2, ModYearChoice::TeamYear, "0", "0", "Old", folder_);
  TeamModRecord mod;
  ASSERT_TRUE(ReadTeamMod(folder_ + name, mod));
  EXPECT_EQ(mod.FirstYear, year);
  EXPECT_EQ(mod.LastYear, year);
}

TEST_F(TeamModFiles, ALongLogoNameIsCutToTwentyCharacters) {
  LoadTeamInto(1, 1);
  // The cut at 20 takes the last five characters, "u.jpg", so the stored name has no extension
  // left.
  League.TeamMiscRecords[1].LogoImageFile = "abcdefghijklmnopqrstu.jpg";  // 25
  SaveTeamFrom(1, 1);
  const std::string name = WriteTeamMod(1, ModYearChoice::YearRange, "0", "9999", "", folder_);
  TeamModRecord mod;
  ASSERT_TRUE(ReadTeamMod(folder_ + name, mod));
  EXPECT_EQ(mod.LogoFile, "abcdefghijklmnopqrst");
}

TEST_F(TeamModFiles, AnExistingLongerFileKeepsItsLaterBytes) {
  SetTeam(1, "Harbor City", "HBC");
  const std::string path = folder_ + "Harbor City HBC 1990-1999 .FBM";
  // The record covers bytes 0 to 580 and the file is not shortened, so byte 581 is the first that
  // keeps its 'x'. Reading must therefore accept a file longer than one record.
  ASSERT_TRUE(WriteFileBytes(path, std::string(10000, 'x')));
  ASSERT_FALSE(WriteTeamMod(1, ModYearChoice::YearRange, "1990", "1999", "", folder_).empty());
  const std::string bytes = ReadFileBytes(path).value();
  ASSERT_EQ(bytes.size(), 10000u);
  EXPECT_EQ(bytes.substr(0, 11), "Harbor City");
  EXPECT_EQ(bytes[581], 'x');
  TeamModRecord mod;
  ASSERT_TRUE(ReadTeamMod(path, mod));
  EXPECT_EQ(mod.Abbreviation, "HBC");
}

TEST_F(TeamModFiles, ANameWithAPathIsNotWritten) {
  LoadTeamInto(1, 1);
  // The description becomes part of the file name, so a separator in it would point to another
  // folder. The refusal shows as an empty name, which callers have to check for.
  EXPECT_EQ(WriteTeamMod(1, ModYearChoice::YearRange, "0", "0", "..\\..\\evil", folder_), "");
  EXPECT_EQ(WriteTeamMod(1, ModYearChoice::YearRange, "0", "0", "a/b", folder_), "");
}

class ApplyingAMod : public TeamModFiles {
 protected:
  // The location, abbreviation and third colour are set so that a test can show they do not reach
  // the team. The media names have no files behind them until a test writes some.
  TeamModRecord Mod() {
    TeamModRecord m;
    m.LocationName = "Elsewhere";
    m.Nickname = "Comets";
    m.Abbreviation = "ELS";
    m.AkaCodes[1] = "EL1";
    m.AkaCodes[2] = "EL2";
    m.AkaCodes[3] = "EL3";
    m.HomeTextColor = 11;
    m.HomeBackColor = 12;
    m.RoadTextColor = 13;
    m.RoadBackColor = 14;
    m.ThirdColor = 15;
    m.FontName = "No Such Font";
    m.LogoFile = "logo10.jpg";
    m.HomeUniformFile = "home.jpg";
    m.RoadUniformFile = "road.jpg";
    return m;
  }
};

TEST_F(ApplyingAMod, KeepsLocationAbbreviationAndThirdColour) {
  LoadTeamInto(1, 1);
  // Taken before the mod is applied, since the slot and the records are overwritten later.
  const std::string location = League.SlotTeam[1].LocationName;
  const std::string abbreviation = League.SlotTeam[1].Abbreviation;
  const int32_t third = League.TeamMiscRecords[1].BorderColor;
  const std::string alias = League.CoachRecords[1].AlternateNickname;
  const auto codes = League.CoachRecords[1].AliasCodes;
  // Ten bytes is the smallest size that counts as a real picture; with nine the file would be
  // deleted and the logo not taken over.
  WriteFileBytes(Folders.TeamLogoFolder + "logo10.jpg", std::string(10, 'L'));
  TeamModRecord mod = Mod();
  // The mod goes to the team this number names. There is no argument for it, so it must be set
  // before each call.
  League.CurrentTeamNumber = 1;
  AssignModToTeam(mod);

  // Loads the team again so that the checks see what was saved and not what the call left in the
  // slot.
  LoadTeamInto(1, 1);
  EXPECT_EQ(League.SlotTeam[1].LocationName, location);
  EXPECT_EQ(League.SlotTeam[1].Abbreviation, abbreviation);
  EXPECT_EQ(League.TeamMiscRecords[1].BorderColor, third);
  EXPECT_EQ(League.SlotTeam[1].Nickname, "Comets");
  EXPECT_EQ(League.TeamMiscRecords[1].HomeTextColor, 11);
  EXPECT_EQ(League.TeamMiscRecords[1].RoadBackColor, 14);
  EXPECT_EQ(League.TeamMiscRecords[1].AbbreviationCopies[2], "EL2");
  EXPECT_EQ(League.TeamMiscRecords[1].LogoImageFile, "logo10.jpg");
  // Without the "c" flag the coach record stays.
  EXPECT_EQ(League.CoachRecords[1].AlternateNickname, alias);
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(League.CoachRecords[1].AliasCodes[i], codes[i]);
}

TEST_F(ApplyingAMod, TheExtendedFlagSetsSixCodesAndTheAliasPaddedTo25) {
  TeamModRecord mod = Mod();
  mod.ExtendedAkaFlag = ExtendedAkaPresent;
  // The codes have two characters, so the stored form "X6 " also shows the blank that fills the
  // third.
  for (int i = 1; i <= 6; ++i) mod.ExtendedAkaCodes[i] = "X" + std::to_string(i);
  mod.TeamAlias = "The Comets";
  League.CurrentTeamNumber = 2;
  AssignModToTeam(mod);
  // The mod's alias field holds 15 characters and the coach's holds 25, so "The Comets" is filled
  // with 15 blanks.
  EXPECT_EQ(League.CoachRecords[2].AlternateNickname, PadField("The Comets", 25));
  // Read straight from the file, by team number, to show that the coach record was saved and not
  // just changed in memory.
  RecordFile coaches(LeagueFilePath("FbCoaches"), CoachRecord::RecordLength);
  const std::vector<uint8_t> bytes = coaches.Read(2);
  EXPECT_EQ(std::string(bytes.begin() + 1392, bytes.begin() + 1417), PadField("The Comets", 25));
  EXPECT_EQ(std::string(bytes.begin() + 1389, bytes.begin() + 1392), "X6 ");
}

TEST_F(ApplyingAMod, MissingMediaAreListedAndSmallFilesDeleted) {
  LoadTeamInto(1, 1);
  const std::string logo = League.TeamMiscRecords[1].LogoImageFile;
  // Nine bytes falls just under the limit and the ten of home.jpg just meet it, so one file goes
  // and the other stays.
  WriteFileBytes(Folders.TeamLogoFolder + "logo10.jpg", std::string(9, 'L'));  // blank: deleted
  WriteFileBytes(Folders.UniformFolder + "home.jpg", std::string(10, 'H'));
  TeamModRecord mod = Mod();
  mod.RoadUniformFile = "..\\TeamLogos\\home.jpg";  // a path counts as missing
  League.CurrentTeamNumber = 1;
  // The text is a global that the call adds to, and the check below looks at its very beginning.
  TeamMods.MissingFilesText.clear();
  AssignModToTeam(mod);
  EXPECT_FALSE(FileExists(Folders.TeamLogoFolder + "logo10.jpg"));
  EXPECT_TRUE(FileExists(Folders.UniformFolder + "home.jpg"));
  const std::string& missing = TeamMods.MissingFilesText;
  // Each entry is a blank, a star, the name, a star and a blank. The logo comes first, home.jpg
  // was found and is left out, the road uniform follows, and a name the mod leaves empty shows as
  // two stars.
  EXPECT_EQ(missing.rfind(" *logo10.jpg*  *..\\TeamLogos\\home.jpg*  ** ", 0), 0u) << missing;
  EXPECT_NE(missing.find(" *No Such Font* "), std::string::npos);
  EXPECT_NE(missing.find(" *Coach* "), std::string::npos);
  EXPECT_NE(missing.find(" *Horizontal Field*  *Vertical Field* "), std::string::npos);
  LoadTeamInto(1, 1);
  // A missing logo leaves the team with the one it had.
  EXPECT_EQ(Trim(League.TeamMiscRecords[1].LogoImageFile), Trim(logo));
  EXPECT_EQ(League.GamePlans[1].UniformImageFiles[2], "home.jpg");
}

TEST(TeamModFont, WithoutAFontServiceTheFontBecomesArial) {
  // FontInstalled has not been set here, so no font can be confirmed and even a real name is
  // replaced.
  TeamModRecord mod;
  mod.FontName = "Old English";
  TestModFont(mod);
  EXPECT_EQ(TeamMods.FontAvailable, 0);
  EXPECT_EQ(mod.FontName, "Arial");

  TeamMods.FontInstalled = [](const std::string& family) { return family == "Old English"; };
  // The lambda compares exactly, so this passes only if the blanks are trimmed before the font is
  // looked up.
  mod.FontName = "Old English   ";
  TestModFont(mod);
  EXPECT_EQ(TeamMods.FontAvailable, 1);
  EXPECT_EQ(Trim(mod.FontName), "Old English");
  mod.FontName = "";
  TestModFont(mod);
  EXPECT_EQ(TeamMods.FontAvailable, 0);
  EXPECT_EQ(mod.FontName, "Arial");
}

}  // namespace
}  // namespace gv

namespace gv {
namespace {

class ModToolsCommands : public TeamModFiles {
 protected:
  void SetUp() override {
    TeamModFiles::SetUp();
    // The commands take positions in this list, not team numbers, so it must be filled before they
    // are used.
    ModTools.ListedTeamNumbers = TeamsByLocationName();
    ModToolsFolderChanged(folder_);
  }
  // Turns a team number into its place in the list. A team that is not listed gives the list's
  // size, which is no valid position.
  static int PositionOf(int team) {
    const auto& l = ModTools.ListedTeamNumbers;
    return static_cast<int>(std::find(l.begin(), l.end(), team) - l.begin());
  }
};

TEST_F(ModToolsCommands, SelectingTwoTeamsTurnsAssignOffAndKeepsTheLaterTeam) {
  WriteFileBytes(folder_ + "x.FBM", std::string(581, ' '));
  // The tools keep their own list of the folder's files, so a file written directly is not known
  // until the folder is read again.
  ModToolsFolderChanged(folder_);
  ModToolsTeamsSelected({PositionOf(3)});
  EXPECT_TRUE(ModTools.AssignEnabled);
  EXPECT_TRUE(ModTools.AssignBold);
  EXPECT_EQ(ModTools.AssignCaption, "Assign Mod To " + UCase(League.TeamCityNames[3]));
  // Assigning needs exactly one team, but the current team still moves to the last one selected,
  // position 1.
  ModToolsTeamsSelected({0, 1});
  EXPECT_FALSE(ModTools.AssignEnabled);
  EXPECT_EQ(ModTools.AssignCaption, "Assign Mod To Team - No Team Selected");
  EXPECT_EQ(League.CurrentTeamNumber, ModTools.ListedTeamNumbers[1]);
  // With no MOD file in the folder the button stays off.
  DeleteFile(folder_ + "x.FBM");
  // Without this the deleted file would still be listed, and selecting one team would turn the
  // button on.
  ModToolsFolderChanged(folder_);
  ModToolsTeamsSelected({0});
  EXPECT_FALSE(ModTools.AssignEnabled);
}

TEST_F(ModToolsCommands, CreatingAndImportingNeedTeamsAndFiles) {
  EXPECT_FALSE(CreateModsForTeams({}, ModYearChoice::YearRange, "0", "9999", ""));
  EXPECT_EQ(test::Messages().log.back().text, "No Teams Selected!");
  // A team is selected but the folder is empty, so the message is about files. The later call has
  // files and no team, which gives the other message.
  EXPECT_FALSE(ImportModsForTeams({0}, true, true, true));
  EXPECT_EQ(test::Messages().log.back().text, "No FBM MOD files Available in " + UCase(folder_) + "!");
  // Creating refreshes the file list itself, so the two new files show without reading the folder
  // again.
  ASSERT_TRUE(CreateModsForTeams({0, 1}, ModYearChoice::YearRange, "0", "9999", "Set"));
  EXPECT_EQ(ModTools.ModFiles.size(), 2u);
  EXPECT_FALSE(ImportModsForTeams({}, true, true, true));
  EXPECT_EQ(test::Messages().log.back().text, "No Teams Selected!");
}

TEST_F(ModToolsCommands, ImportAppliesTheTeamsFilesThatPassTheTestsAndReportsThem) {
  SetTeam(1, "Harbor City", "HBC");
  // The list is ordered by location, so the new name can move the team. Its position must be
  // looked up in the new list.
  ModTools.ListedTeamNumbers = TeamsByLocationName();
  const int pos = PositionOf(1);
  ASSERT_TRUE(CreateModsForTeams({pos}, ModYearChoice::YearRange, "1900", "2100", "A"));
  ASSERT_TRUE(CreateModsForTeams({pos}, ModYearChoice::YearRange, "1900", "1901", "B"));  // wrong years
  TeamModRecord mod;
  ASSERT_TRUE(ReadTeamMod(folder_ + "Harbor City HBC 1900-2100 A.FBM", mod));
  mod.Nickname = "Gulls";
  mod.HomeTextColor = 4242;
  {
    // The block ends this RecordFile before the import opens the same file.
    RecordFile file(folder_ + "Harbor City HBC 1900-2100 A.FBM", TeamModFileRecordLength);
    std::vector<uint8_t> bytes = EncodeRecord(mod);
    // The edited record is brought to the full record length, filled with zeros where it is
    // shorter, before it is written back.
    bytes.resize(TeamModFileRecordLength, 0);
    file.Write(1, bytes);
    ASSERT_TRUE(file.Flush());
  }
  // With just the third flag set, the file for 1900 to 1901 is turned down and the one reaching
  // 2100 is applied.
  ASSERT_TRUE(ImportModsForTeams({pos}, false, false, true));
  const std::string report = ReadFileBytes(Folders.LeagueFolder + "TEMPGRV.TXT").value();
  EXPECT_EQ(report.rfind("FBM MOD Import Summary\r\n\r\n\r\nHarbor City: No files found\r\n\r\nHarbor City: 1 file found\r\n", 0),
            0u)
      << report;
  LoadTeamInto(1, 1);
  EXPECT_EQ(League.SlotTeam[1].Nickname, "Gulls");
  EXPECT_EQ(League.TeamMiscRecords[1].HomeTextColor, 4242);
  // The nickname test now fails for the other team's files: nothing found.
  ModToolsTeamsSelected({PositionOf(2)});
  ASSERT_TRUE(ImportModsForTeams({PositionOf(2)}, true, true, true));
  // The whole text is compared, so the report is written anew: the Harbor City lines of the first
  // import are gone. An import that finds nothing still returns true.
  EXPECT_EQ(ReadFileBytes(Folders.LeagueFolder + "TEMPGRV.TXT").value(), "FBM MOD Import Summary\r\n\r\n");
}

TEST_F(ModToolsCommands, HighlightedModIsShownAssignedAndDeleted) {
  ASSERT_TRUE(CreateModsForTeams({0}, ModYearChoice::YearRange, "0", "9999", ""));
  const std::string file = ModTools.ModFiles.at(0);
  WriteFileBytes(Folders.TeamLogoFolder + "big.jpg", std::string(50, 'x'));
  ASSERT_TRUE(HighlightModFile(file));
  // Changes the highlighted mod in memory only; the file on disk keeps its own names.
  ModTools.Mod.LogoFile = "big.jpg";
  ModTools.Mod.HomeUniformFile = "none.jpg";
  ModDisplay d = DisplayMod(ModTools.Mod);
  EXPECT_EQ(d.Font, "Arial");
  EXPECT_EQ(d.AbbreviationCaption, "Abbreviation: " + ModTools.Mod.Abbreviation);
  EXPECT_EQ(d.AkaCaption.rfind("AKA: ", 0), 0u);
  // The written file carries no alias, and the nickname has taken its place by the time the mod is
  // shown.
  EXPECT_EQ(ModTools.Mod.TeamAlias, ModTools.Mod.Nickname);
  EXPECT_EQ(d.Pictures[0].Caption, "big.jpg\nLogo");
  EXPECT_FALSE(d.Pictures[0].Path.empty());
  // A picture that cannot be found gets "NA" in its caption and an empty path, so a caller can
  // tell from the path that there is nothing to draw.
  EXPECT_EQ(d.Pictures[2].Caption, "none.jpg\nHome Uniform NA");
  EXPECT_TRUE(d.Pictures[2].Path.empty());

  // Zero means no team. This is tested before the question is asked, so no answer has to be
  // queued.
  League.CurrentTeamNumber = 0;
  EXPECT_FALSE(AssignHighlightedMod());
  EXPECT_EQ(test::Messages().log.back().text, "You must highlight a TEAM!");
  League.CurrentTeamNumber = 2;
  test::Messages().answers = {MsgAnswer::No};
  EXPECT_FALSE(AssignHighlightedMod());
  EXPECT_EQ(test::Messages().log.back().text,
            "Assign " + file + " to:\r\n\r\n" + Trim(League.TeamCityNames[2]) + "?");

  test::Messages().answers = {MsgAnswer::Yes};
  EXPECT_TRUE(DeleteHighlightedMod());
  EXPECT_FALSE(FileExists(folder_ + file));
  // Deleting clears the highlight, so a second delete finds nothing selected and says so instead
  // of asking again.
  EXPECT_TRUE(ModTools.HighlightedFile.empty());
  EXPECT_FALSE(DeleteHighlightedMod());
  EXPECT_EQ(test::Messages().log.back().text, "You must select a mod to delete!");
  // The folder held just the one mod, so this stops at its message without a question.
  EXPECT_FALSE(DeleteAllMods());
  EXPECT_EQ(test::Messages().log.back().text, "There are no FBM files in this folder!");
}

}  // namespace
}  // namespace gv
