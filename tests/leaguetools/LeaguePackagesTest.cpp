/*
 * Exercises the league's file-handling tools against real files in mapped folders: team notebooks,
 * photo assignments, removal of blank images, season installation, league zipping and image packs.
 * The fixtures load a small league or lay out the program folders, and the tests then drive the
 * tools through shared globals such as Folders, League, LeagueNotebook and ZipLeague. Archives and
 * the desktop are replaced through Services() by recording doubles, so a test can script a failure
 * and see what was asked of them. Dialogs go through test::Messages(): answers are queued before a
 * call, and the log is read after it. Team data sits in slot 1, so tests save it before a tool
 * runs and load it again to see what the tool stored.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/TeamFiles.h"
#include "leaguetools/ImageUtilities.h"
#include "leaguetools/LeagueNotebook.h"
#include "leaguetools/LeagueZip.h"
#include "leaguetools/SeasonInstall.h"
#include "platform/FolderSwap.h"
#include "platform/HostPaths.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "stats/GameFilm.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"
#include "platform/Today.h"

namespace gv {
namespace {

using test::LoadTeamInto;
using test::SaveTeamFrom;

// ---- The notebook ----

TEST(NotebookFile, EmptyNotebookIsTwoQuotesAndALineEnd) {
  // The file form is the whole text in one pair of double quotes plus a line end. Blanks at the
  // very end go, but those before a line break stay: "a\nb  \n  " loses only its last two blanks.
  // Inner double quotes turn into single ones, so they can't be taken for the closing quote.
  EXPECT_EQ(NotebookFileText(""), "\"\"\r\n");
  EXPECT_EQ(NotebookFileText("   "), "\"\"\r\n");
  EXPECT_EQ(NotebookFileText("a\nb  \n  "), "\"a\r\nb  \r\n\"\r\n");
  EXPECT_EQ(NotebookFileText("say \"hi\""), "\"say 'hi'\"\r\n");
}

TEST(NotebookFile, ShortFilesReadEmptyAndLineBreaksComeBack) {
  // Four bytes is the shortest file that gives text: "xy" with its quotes is read, "x" with its
  // quotes is not. Reading also trims blanks at the end and turns each CR LF pair back into a
  // single line feed.
  EXPECT_EQ(NotebookTextOf(""), "");
  EXPECT_EQ(NotebookTextOf("\"x\""), "");  // 3 bytes
  EXPECT_EQ(NotebookTextOf("\"xy\""), "xy");
  EXPECT_EQ(NotebookTextOf("\"one\r\ntwo  \"\r\n"), "one\ntwo");
  EXPECT_EQ(NotebookTextOf(NotebookFileText("first\n\nthird\n")), "first\n\nthird\n");
}

// Gives each notebook test a loaded league, since file names and the entry list are built from the
// team city names.
class Notebook : public test::LeagueFixture {
 protected:
  void SetUp() override {
    test::LeagueFixture::SetUp();
    LoadLeague();
  }
  // Returns "<missing>" for an absent file, so that a file never made can be told from one holding
  // empty notes.
  static std::string File(const std::string& name) {
    return ReadFileBytes(Folders.LeagueFolder + name).value_or("<missing>");
  }
  // Finds the list position of a team number. The two differ because teams are listed by name,
  // with the league itself as team 0 in front. Gives -1 for a team that isn't listed.
  static int IndexOf(int team) {
    for (std::size_t i = 0; i < LeagueNotebook.Entries.size(); ++i) {
      if (LeagueNotebook.Entries[i].second == team) return static_cast<int>(i);
    }
    return -1;
  }
};

TEST_F(Notebook, FileNamesKeepToPlainCharacters) {
  EXPECT_EQ(NotebookFileName(0), "NOTES LEAGUE.TXT");
  League.TeamCityNames[1] = "St. Louis";
  // Slash, backslash and colon each become an underscore while dots stay, so A/B\..:C gives
  // A_B_.._C. Blanks at the end of a city name are dropped before the extension is added, as team
  // 3 shows.
  League.TeamCityNames[2] = "A/B\\..:C";
  League.TeamCityNames[3] = "O'Hara-Bay_1  ";
  EXPECT_EQ(NotebookFileName(1), "Notes St. Louis.TXT");
  EXPECT_EQ(NotebookFileName(2), "Notes A_B_.._C.TXT");
  EXPECT_EQ(NotebookFileName(3), "Notes O'Hara-Bay_1.TXT");
}

TEST_F(Notebook, NotebooksWithoutNotesShowEmptyAndAreNeverMadeByLookingAtThem) {
  NotebookActivate();
  EXPECT_EQ(File("NOTES LEAGUE.TXT"), "<missing>");
  EXPECT_EQ(LeagueNotebook.Text, "");
  EXPECT_EQ(LeagueNotebook.Entries.front().first, "League Notes");
  // One entry for the league and one for each team.
  EXPECT_EQ(LeagueNotebook.Entries.size(), 1u + test::FixtureLeagueTeams);
  NotebookChoose(IndexOf(2));
  EXPECT_EQ(File(NotebookFileName(2)), "<missing>");
  NotebookExit();
  EXPECT_EQ(File(NotebookFileName(2)), "<missing>");
  EXPECT_EQ(File("NOTES LEAGUE.TXT"), "<missing>");
  EXPECT_EQ(LeagueNotebook.CurrentEntry, 0);
}

// Notes looked at and left as they were are not written again: the file keeps its time.
TEST_F(Notebook, NotesShownAndLeftUnchangedKeepTheirFileAndTime) {
  WriteFileBytes(Folders.LeagueFolder + "NOTES LEAGUE.TXT", "\"League plan\"\r\n");
  WriteFileBytes(Folders.LeagueFolder + NotebookFileName(2), "\"Team plan\"\r\n");
  // The standard file system calls need the host path, which MapPath gives for the program's own
  // drive-letter path.
  const std::filesystem::path league = *MapPath(Folders.LeagueFolder + "NOTES LEAGUE.TXT");
  const std::filesystem::path team = *MapPath(Folders.LeagueFolder + NotebookFileName(2));
  // An hour back is far enough that a rewrite during the test would show as a changed time, even
  // where the contents came out the same.
  const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
  std::filesystem::last_write_time(league, old);
  std::filesystem::last_write_time(team, old);
  NotebookActivate();
  NotebookChoose(IndexOf(2));
  EXPECT_EQ(LeagueNotebook.Text, "Team plan");
  // Going back to the league leaves the team entry by choosing, and the Exit below leaves the
  // league entry, so both ways out are tried on unchanged notes.
  NotebookChoose(IndexOf(0));
  NotebookExit();
  EXPECT_EQ(File("NOTES LEAGUE.TXT"), "\"League plan\"\r\n");
  EXPECT_EQ(File(NotebookFileName(2)), "\"Team plan\"\r\n");
  EXPECT_EQ(std::filesystem::last_write_time(league), old);
  EXPECT_EQ(std::filesystem::last_write_time(team), old);
  // A change is saved.
  NotebookActivate();
  LeagueNotebook.Text = "League plan, changed";
  NotebookExit();
  EXPECT_EQ(File("NOTES LEAGUE.TXT"), "\"League plan, changed\"\r\n");
}

TEST_F(Notebook, TeamNotesAreSavedOnChoosingAnotherTeamAndComeBack) {
  NotebookActivate();
  NotebookChoose(IndexOf(1));
  LeagueNotebook.Text = "Line one\nLine two   \n";
  NotebookChoose(IndexOf(2));
  // The three blanks after "Line two" survive because a line break follows them; only blanks at
  // the very end of the text are trimmed.
  EXPECT_EQ(File(NotebookFileName(1)), "\"Line one\r\nLine two   \r\n\"\r\n");
  EXPECT_EQ(LeagueNotebook.Text, "");
  NotebookChoose(IndexOf(1));
  EXPECT_EQ(LeagueNotebook.Text, "Line one\nLine two   \n");
  // Emptying the box and moving on keeps the old notes; Exit empties them.
  LeagueNotebook.Text = "  ";
  NotebookChoose(IndexOf(2));
  NotebookChoose(IndexOf(1));
  EXPECT_EQ(LeagueNotebook.Text, "Line one\nLine two   \n");
  LeagueNotebook.Text = "";
  NotebookExit();
  // Emptied notes leave a file with just the two quotes and a line end; the file is not deleted.
  EXPECT_EQ(File(NotebookFileName(1)), "\"\"\r\n");
}

TEST_F(Notebook, TrailingBlanksGoAndReopeningNeverWritesLeagueNotesIntoATeam) {
  // The name is written here in a different case from NotebookFileName(0), so the notebook has to
  // find it without regard to case.
  WriteFileBytes(Folders.LeagueFolder + "Notes LEAGUE.TXT", "\"League plan\"\r\n");
  NotebookActivate();
  EXPECT_EQ(LeagueNotebook.Text, "League plan");
  NotebookChoose(IndexOf(3));
  LeagueNotebook.Text = "Team notes   ";
  NotebookExit();
  EXPECT_EQ(File(NotebookFileName(3)), "\"Team notes\"\r\n");
  // Exit left a team's notes in use. If the next activation still took that team as current,
  // saving the box could put league text into the team's file, so both texts are checked after
  // reopening.
  NotebookActivate();
  EXPECT_EQ(LeagueNotebook.Text, "League plan");
  EXPECT_EQ(File(NotebookFileName(3)), "\"Team notes\"\r\n");
  // An activation while open saves the box into the current entry, then shows the league.
  NotebookChoose(IndexOf(3));
  LeagueNotebook.Text = "Changed";
  NotebookActivate();
  EXPECT_EQ(File(NotebookFileName(3)), "\"Changed\"\r\n");
  EXPECT_EQ(LeagueNotebook.CurrentEntry, 0);
}

TEST_F(Notebook, AThreeByteFileShowsEmpty) {
  WriteFileBytes(Folders.LeagueFolder + "NOTES LEAGUE.TXT", "\"a\"");
  NotebookActivate();
  EXPECT_EQ(LeagueNotebook.Text, "");
}

// Sorting by character code puts capitals before small letters: Beta (66), Zeta (90), alpha (97),
// hence teams 3, 2, 1. Team 4 has no name and is left out.
TEST_F(Notebook, TeamsAreListedByCharacterCodes) {
  League.TeamCityNames[1] = "alpha";
  League.TeamCityNames[2] = "Zeta";
  League.TeamCityNames[3] = "Beta";
  League.TeamCityNames[4] = "";
  EXPECT_EQ(TeamsByLocationName(), (std::vector<int>{3, 2, 1}));
}

// ---- Photo assignments and the image clean-up ----

class PhotoAssignments : public test::LeagueFixture {
 protected:
  void SetUp() override {
    test::LeagueFixture::SetUp();
    LoadLeague();
  }
  // Returns the first roster row, counted from 1, that belongs to team t, or 0 when there is none.
  // It also leaves team t loaded in slot 1, and callers rely on that when they index League with
  // the result.
  static int FirstPlayer(int t) {
    LoadTeamInto(t, 1);
    for (int p = 1; p <= RosterSize; ++p) {
      if (League.SlotPlayerIds[1][p].TeamNumber == t) return p;
    }
    return 0;
  }
};

TEST_F(PhotoAssignments, SaveWritesOneRecordPerPlayerWithItsFingerprint) {
  ASSERT_TRUE(SavePhotoAssignments());
  int players = 0;
  for (int t = 1; t <= test::FixtureLeagueTeams; ++t) {
    LoadTeamInto(t, 1);
    for (int p = 1; p <= RosterSize; ++p) players += League.SlotPlayerIds[1][p].TeamNumber == t;
  }
  const int64_t length = FileLength(LeagueFilePath(PhotoAssignmentsFileName));
  // Records start 150 bytes apart, but the last one ends after its 115 bytes of data without
  // padding. Three players would give 2 * 150 + 115 = 415 bytes.
  EXPECT_EQ(length, (players - 1) * 150 + 115);
  // The counting loop left the last team in slot 1, so this call also brings team 1 back before
  // its rows are compared with record 1.
  const int p = FirstPlayer(1);
  RecordFile file(LeagueFilePath(PhotoAssignmentsFileName), 150);
  PhotoAssignmentRecord r;
  file.ReadRecord(1, r);
  EXPECT_EQ(r.FirstName, Left(League.PlayerFirstNames[1][p], 15));
  EXPECT_EQ(r.Fingerprint, PlayerFingerprint(1, p));
  const PlayerSeasonStats& real = League.SlotPlayerStats[1][1][p];
  const PlayerRatings& ratings = League.SlotPlayerRatings[1][p];
  // The fingerprint is a plain sum of season counts and ratings, narrowed to 16 bits. It tells
  // apart players whose names match after the cut to 15 characters, and it changes whenever one of
  // these numbers does.
  EXPECT_EQ(PlayerFingerprint(1, p),
            static_cast<int16_t>(real.RushAttempts + real.PassAttempts + real.Receptions + real.FieldGoalsAttempted +
                                 real.Tackles + real.Games + ratings.RunBlocking + ratings.PassBlocking +
                                 ratings.RunDefense + ratings.PassDefense + ratings.PassRush));
}

// Three records carry the same name. The first two also carry the right fingerprint, so the second
// overwrites the first; the third is off by one and must not match, although it comes last.
TEST_F(PhotoAssignments, TheLaterOfTwoMatchingRecordsGivesThePhoto) {
  const int p = FirstPlayer(2);
  PhotoAssignmentRecord r;
  r.FirstName = Left(League.PlayerFirstNames[1][p], 15);
  r.LastName = Left(League.PlayerLastNames[1][p], 15);
  r.Fingerprint = PlayerFingerprint(1, p);
  {
    RecordFile file(LeagueFilePath(PhotoAssignmentsFileName), 150);
    r.PhotoFile = "first.jpg";
    file.WriteFreshRecord(1, r);
    r.PhotoFile = "later.jpg";
    file.WriteFreshRecord(2, r);
    r.PhotoFile = "wrongprint.jpg";
    r.Fingerprint = static_cast<int16_t>(r.Fingerprint + 1);
    file.WriteFreshRecord(3, r);
    ASSERT_TRUE(file.Flush());
  }
  // The 3 equals the number of records in the file, not the number of players given a photo, which
  // is one here.
  EXPECT_EQ(RestorePhotoAssignments(), 3);
  // The restored name is looked for in the stored team, so slot 1 is loaded afresh instead of
  // trusting what it held before.
  LoadTeamInto(2, 1);
  EXPECT_EQ(League.SlotPlayerRatings[1][p].PhotoFile, "later.jpg");
}

TEST_F(PhotoAssignments, ASmallFileRestoresNothing) {
  // A file of 99 bytes is treated as if it weren't there: nothing is restored, and the command
  // reports it as not found.
  WriteFileBytes(LeagueFilePath(PhotoAssignmentsFileName), std::string(99, ' '));
  EXPECT_EQ(RestorePhotoAssignments(), 0);
  RestorePhotoAssignmentsCommand();
  ASSERT_FALSE(test::Messages().log.empty());
  EXPECT_EQ(test::Messages().log.back().title, "Photo-Assignments file not found!");
}

TEST_F(PhotoAssignments, SaveThenRestoreGivesBackChangedPhotos) {
  const int p = FirstPlayer(1);
  League.SlotPlayerRatings[1][p].PhotoFile = "mine.jpg";
  // The new photo name is only in slot 1 until it is saved; the next LoadTeamInto for that slot
  // would lose it.
  SaveTeamFrom(1, 1);
  ASSERT_TRUE(SavePhotoAssignments());
  LoadTeamInto(1, 1);
  League.SlotPlayerRatings[1][p].PhotoFile = "other.jpg";
  SaveTeamFrom(1, 1);
  RestorePhotoAssignments();
  LoadTeamInto(1, 1);
  EXPECT_EQ(League.SlotPlayerRatings[1][p].PhotoFile, "mine.jpg");
}

// The limit lies between 9 and 10 bytes: shorter files count as blank and are deleted, in the logo
// and stadium folders alike. A finished run also resets the force flag, so forcing holds for one
// run.
TEST(ImageCleanup, NineBytesGoTenStayAndTheFlagClears) {
  CreateDataFolders();
  MakeFolder(Folders.StadiumFolder);
  WriteFileBytes(Folders.TeamLogoFolder + "nine.jpg", std::string(9, 'x'));
  WriteFileBytes(Folders.TeamLogoFolder + "ten.jpg", std::string(10, 'x'));
  WriteFileBytes(Folders.StadiumFolder + "empty.jpg", "");
  ImageUtilities.ForceImageCleanup = 1;
  EXPECT_EQ(CleanImageFiles(), "");
  EXPECT_FALSE(FileExists(Folders.TeamLogoFolder + "nine.jpg"));
  EXPECT_TRUE(FileExists(Folders.TeamLogoFolder + "ten.jpg"));
  EXPECT_FALSE(FileExists(Folders.StadiumFolder + "empty.jpg"));
  EXPECT_EQ(ImageUtilities.ForceImageCleanup, 0);
}

TEST(ImageCleanup, AMissingFolderIsReportedNotCalledDone) {
  CreateDataFolders();  // no Stadiums folder
  CleanImageFilesCommand();
  ASSERT_FALSE(test::Messages().log.empty());
  EXPECT_EQ(test::Messages().log.back().title, "Blank Images Not Removed!");
  MakeFolder(Folders.StadiumFolder);
  CleanImageFilesCommand();
  EXPECT_EQ(test::Messages().log.back().text, "Blank Images Removed!");
}

// ---- Season installation names ----

TEST(SeasonNames, ArchivesProposeTheirNameAndTheDateRuleCutsSuffixes) {
  EXPECT_EQ(ProposedSeasonFolderName("FBLeague 05-12-2024.zip"), "FBLeague 05-12-2024");
  struct Case {
    const char* typed;
    bool removeDate;
    const char* result;
  };
  // Cutting works from the end. "FBLeague 05-12-2024(1)" loses the copy number, then the date,
  // then the blank before it; "League-05-12-2024" keeps its hyphen. "(0)" doesn't count as a copy
  // number, so "League(0)" stays whole. Signs in front of the name go whether or not the date is
  // to be removed.
  for (const Case& c : std::vector<Case>{
           {"FBLeague 05-12-2024", false, "FBLeague 05-12-2024"},
           {"FBLeague 05-12-2024", true, "FBLeague"},
           {"FBLeague 05-12-2024(1)", true, "FBLeague"},
           {"League-05-12-2024", true, "League-"},
           {"Abc(1)", true, "Abc(1)"},            // 6 characters: never shortened
           {"Abcd(1)", true, "Abcd"},             // 7 to 11: loses the copy number
           {"Ab 05-12-2024", true, "Ab"},
           {"-- /#League", false, "League"},
           {"=%*\\League", true, "League"},
           {"League(0)", true, "League(0)"},
       }) {
    EXPECT_EQ(ApplySeasonNameRules(c.typed, c.removeDate), c.result) << c.typed;
  }
}

TEST(SeasonNames, OnlyFbArchivesUnlessAllAreShown) {
  // An archive needs the FB prefix and a zip or exe extension, both in any case. Showing all lifts
  // only the prefix rule, so a txt file is still refused.
  EXPECT_TRUE(SeasonArchiveOffered("FBpro.exe", false));
  EXPECT_TRUE(SeasonArchiveOffered("fbLeague.ZIP", false));
  EXPECT_FALSE(SeasonArchiveOffered("Season2025.zip", false));
  EXPECT_TRUE(SeasonArchiveOffered("Season2025.zip", true));
  EXPECT_FALSE(SeasonArchiveOffered("FBnotes.txt", true));
  // Separators and double dots are refused wherever they stand, even inside a name as in "a..b",
  // since the name becomes part of a path.
  EXPECT_FALSE(SeasonFolderNameUsable("..\\x"));
  EXPECT_FALSE(SeasonFolderNameUsable("a/b"));
  EXPECT_FALSE(SeasonFolderNameUsable("a..b"));
  EXPECT_TRUE(SeasonFolderNameUsable("FBLeague 2024"));
}

// Unpacks nothing; a test names what the archive holds.
class ScriptedZip final : public ZipService {
 public:
  // Keeps the request for the test to look at and writes no archive, so a file already at that
  // path stays as it was.
  ZipResult Pack(const std::string& zip, const std::vector<std::string>& files, const std::string& base) override {
    packs.push_back({zip, files, base});
    return {packResult, packResult ? "" : "cannot write", {}};
  }
  ZipResult Unpack(const std::string&, const std::string&) override { return {}; }
  // Writes the scripted entries before giving its result. With unpackResult false this acts like
  // an archive that breaks part way, leaving files in the destination.
  ZipResult UnpackFlat(const std::string& zip, const std::string& dest) override {
    unpacks.push_back({zip, dest});
    for (const auto& [name, bytes] : entries) {
      std::ofstream(std::filesystem::path(dest) / name, std::ios::binary) << bytes;
    }
    return {unpackResult, unpackResult ? "" : "The archive was not unpacked: bad entry.", {}};
  }
  std::vector<std::string> List(const std::string&) override { return {}; }
  bool Available() const override { return true; }
  struct Packed {
    std::string zip;
    std::vector<std::string> files;
    std::string base;
  };
  std::vector<Packed> packs;
  std::vector<std::pair<std::string, std::string>> unpacks;
  // Each pair is a file name and the bytes it gets.
  std::vector<std::pair<std::string, std::string>> entries;
  bool packResult = true, unpackResult = true;
};

// Sets up an install with a scripted archive service, one archive waiting in the incoming folder
// and a full list of recent leagues.
class SeasonInstallation : public ::testing::Test {
 protected:
  void SetUp() override {
    Folders.ProgramFolder = DefaultProgramFolder();
    MakeFolder(Folders.ProgramFolder);
    // The drive is chosen before the data folders are made, and the tests expect the Seasons
    // folder on that drive.
    Folders.DataDrive = "C:";
    CreateDataFolders();
    Services().zip = zip_;
    SeasonInstall.FolderPath = "C:\\incoming";
    MakeFolder(SeasonInstall.FolderPath);
    // The content doesn't matter here, as ScriptedZip takes its entries from the test and never
    // opens this file.
    WriteFileBytes("C:\\incoming\\FBLeague 05-12-2024.zip", "PK");
    // Filling each place with its own number makes a shift of the list visible.
    for (long k = 1; k <= RecentListSize; ++k) Folders.RecentLeagueFolders[k] = "C:\\old league " + std::to_string(k) + "\\";
  }
  // Shared with Services(), so a test can still change the script and read the calls after the
  // service has been installed.
  std::shared_ptr<ScriptedZip> zip_ = std::make_shared<ScriptedZip>();
};

TEST_F(SeasonInstallation, InstallingMakesTheNewFolderTheLeagueAndRearmsTheWarning) {
  std::string rules(32000, '\0');
  // Two non-zero bytes, so that the check for zeros after the install proves they were cleared.
  // The packing test looks at the same two offsets after setting RosterWarningEdition.
  rules[912] = 0x07;
  rules[913] = 0x08;
  zip_->entries = {{"CITY", std::string(15 * 192, ' ')}, {"TEAMS", ""}, {"FbRules", rules}};
  SeasonInstall.NewFolderText = ApplySeasonNameRules(ProposedSeasonFolderName("FBLeague 05-12-2024.zip"), false);
  ASSERT_TRUE(InstallSeason("FBLeague 05-12-2024.zip"));
  const std::string target = "C:\\tolvenmark-data\\football\\Seasons\\FBLeague 05-12-2024\\";
  EXPECT_TRUE(EqualNoCase(Folders.LeagueFolder, target)) << Folders.LeagueFolder;
  // The new folder goes to the front and the others move down one place: old league 1 to place 2,
  // old league 49 to the last. Old league 50 drops off the end.
  EXPECT_TRUE(EqualNoCase(Folders.RecentLeagueFolders[1], target));
  EXPECT_EQ(Folders.RecentLeagueFolders[2], "C:\\old league 1\\");
  EXPECT_EQ(Folders.RecentLeagueFolders[RecentListSize], "C:\\old league 49\\");
  const std::string saved = ReadFileBytes(target + "FbRules").value();
  EXPECT_EQ(saved[912], 0);
  EXPECT_EQ(saved[913], 0);
  EXPECT_EQ(test::Messages().log.back().text, "Installation Complete!");
  ASSERT_EQ(zip_->unpacks.size(), 1u);
}

TEST_F(SeasonInstallation, AnArchiveWithoutALeagueLeavesTheActiveLeague) {
  Folders.LeagueFolder = "C:\\before\\";
  // CITY alone is not enough to count as a league, even though the unpacking itself succeeds.
  zip_->entries = {{"CITY", "x"}};
  SeasonInstall.NewFolderText = "FBLeague";
  EXPECT_FALSE(InstallSeason("FBLeague 05-12-2024.zip"));
  EXPECT_EQ(Folders.LeagueFolder, "C:\\before\\");
  EXPECT_EQ(test::Messages().log.back().title, "Season Not Installed!");
}

TEST_F(SeasonInstallation, ARefusedArchiveIsReported) {
  zip_->unpackResult = false;
  SeasonInstall.NewFolderText = "FBLeague";
  EXPECT_FALSE(InstallSeason("FBLeague 05-12-2024.zip"));
  // The reason given by the zip service has to reach the user inside the message.
  EXPECT_NE(test::Messages().log.back().text.find("bad entry"), std::string::npos);
}

TEST_F(SeasonInstallation, NamesWithPathsAndEmptyNamesAreRefused) {
  SeasonInstall.NewFolderText = "  ";
  EXPECT_FALSE(InstallSeason(""));
  EXPECT_EQ(test::Messages().log.back().text, "You must select a season to install!");
  SeasonInstall.NewFolderText = "..\\..\\elsewhere";
  EXPECT_FALSE(InstallSeason("FBLeague 05-12-2024.zip"));
  // Both refusals come before any unpacking, so a name with a path in it never gets as far as
  // writing files.
  EXPECT_TRUE(zip_->unpacks.empty());
}

TEST_F(SeasonInstallation, AFolderHoldingFilesIsOverwrittenOnlyAfterTwoYeses) {
  const std::string target = "C:\\tolvenmark-data\\football\\Seasons\\FBLeague\\";
  MakeFolder(target);
  WriteFileBytes(target + "old", "x");
  // The hyphen at the end is dropped during the install, so this name meets the existing FBLeague
  // folder and brings up the questions.
  SeasonInstall.NewFolderText = "FBLeague-";
  // The first question is accepted and the second declined; one Yes must not be enough to start
  // unpacking.
  test::Messages().answers = {MsgAnswer::Yes, MsgAnswer::No};
  EXPECT_FALSE(InstallSeason("FBLeague 05-12-2024.zip"));
  EXPECT_TRUE(zip_->unpacks.empty());
  EXPECT_EQ(test::Messages().log.back().title, "WARNING! Please confirm!");
}

TEST_F(SeasonInstallation, AnArchiveThatFailsHalfWayLeavesTheLeagueItWouldReplaceAsItWas) {
  const std::string target = "C:\\tolvenmark-data\\football\\Seasons\\FBLeague\\";
  MakeFolder(target);
  WriteFileBytes(target + "CITY", "old city");
  WriteFileBytes(target + "TEAMS", "old teams");
  WriteFileBytes(target + "FbRules", "old rules");
  // Comparing the list of names as well as the contents also catches files added to the old
  // league.
  const std::vector<std::string> namesBefore = ListFiles(target);
  // The archive's first entries come out before a damaged one stops it.
  zip_->entries = {{"CITY", "new city"}, {"TEAMS", "new teams"}};
  zip_->unpackResult = false;
  SeasonInstall.NewFolderText = "FBLeague";
  test::Messages().answers = {MsgAnswer::Yes, MsgAnswer::Yes};
  EXPECT_FALSE(InstallSeason("FBLeague 05-12-2024.zip"));
  EXPECT_EQ(test::Messages().log.back().title, "Season Not Installed!");
  EXPECT_EQ(ReadFileBytes(target + "CITY").value_or(""), "old city");
  EXPECT_EQ(ReadFileBytes(target + "TEAMS").value_or(""), "old teams");
  EXPECT_EQ(ListFiles(target), namesBefore);
  // The folder used for building the new league must be gone after a failure as well as after a
  // success, or a later install could find leftovers.
  EXPECT_FALSE(FolderExists(FolderBuildPath(target)));

  // A whole archive replaces what it holds and keeps the rest.
  zip_->unpackResult = true;
  // This file is not in the archive, so the install has to carry it over when it replaces the
  // league.
  WriteFileBytes(target + "NOTES", "kept");
  const std::string city(15 * 192, ' ');
  zip_->entries = {{"CITY", city}, {"TEAMS", ""}, {"FbRules", std::string(32000, '\0')}};
  // The answers are queued again because the second install asks both questions anew.
  test::Messages().answers = {MsgAnswer::Yes, MsgAnswer::Yes};
  EXPECT_TRUE(InstallSeason("FBLeague 05-12-2024.zip"));
  EXPECT_EQ(ReadFileBytes(target + "CITY").value_or(""), city);
  EXPECT_EQ(ReadFileBytes(target + "NOTES").value_or(""), "kept");
  EXPECT_FALSE(FolderExists(FolderBuildPath(target)));
}

// ---- Zipping league files ----

class ZipLeagueFilesTest : public test::LeagueFixture {
 protected:
  void SetUp() override {
    test::LeagueFixture::SetUp();
    LoadLeague();
    LoadLeagueRules();
    Services().zip = zip_;
  }
  // Writes two score records for each game, since the file holds a pair per game: game 3 fills
  // records 5 and 6. Both halves are the same here, team 1 winning 21 to 14 away at team 2. A
  // failed flush ends only this helper; the calling test is marked failed but runs on.
  static void WriteGames(int games) {
    RecordFile scores(LeagueFilePath("SCORES"), ScoreRecord::RecordLength);
    for (int g = 1; g <= games; ++g) {
      ScoreRecord first;
      first.TeamNumber = 1;
      first.OpponentNumber = 2;
      first.HomeTeamNumber = 2;
      first.Points = 21;
      first.OpponentPoints = 14;
      // The week is kept in one byte and wraps for large counts: game 300 gets week 44. Tests with
      // many games therefore check counts, not weeks.
      first.Week = static_cast<uint8_t>(g);
      scores.WriteFreshRecord(2 * g - 1, first);
      scores.WriteFreshRecord(2 * g, first);
    }
    ASSERT_TRUE(scores.Flush());
  }
  std::shared_ptr<ScriptedZip> zip_ = std::make_shared<ScriptedZip>();
};

TEST_F(ZipLeagueFilesTest, RecentChoicesComeInStepsOf25) {
  // 24 games are one short of the first step, so only the dashed line is offered. With 25, one
  // real choice follows it. Picking the dashed line selects no games.
  WriteGames(24);
  LoadZipLeagueGames();
  EXPECT_EQ(ZipLeague.RecentGameChoices, (std::vector<std::string>{RecentGamesDashLine}));
  EXPECT_EQ(std::string(RecentGamesDashLine).size(), 99u);
  WriteGames(25);
  LoadZipLeagueGames();
  ASSERT_EQ(ZipLeague.RecentGameChoices.size(), 2u);
  EXPECT_EQ(ZipLeague.RecentGameChoices[1], "25 Games");
  SelectMostRecentGames(ZipLeague.RecentGameChoices[0]);
  EXPECT_EQ(std::count(ZipLeague.GameSelected.begin(), ZipLeague.GameSelected.end(), 1), 0);
  SelectMostRecentGames(ZipLeague.RecentGameChoices[1]);
  EXPECT_EQ(std::count(ZipLeague.GameSelected.begin(), ZipLeague.GameSelected.end(), 1), 25);
}

TEST_F(ZipLeagueFilesTest, TheGamesTableGrowsPast1500) {
  WriteGames(1510);
  LoadZipLeagueGames();
  EXPECT_EQ(ZipLeague.Games.size(), 1510u);
  // Rows run from the newest game to the oldest, so row 1 is the last game in the file.
  EXPECT_EQ(GameOfRow(1), 1510);
}

TEST_F(ZipLeagueFilesTest, ScoreTextAndFilmNameFollowTheRecord) {
  WriteGames(1);
  LoadZipLeagueGames();
  const ZipLeagueGame& g = ZipLeague.Games[0];
  EXPECT_EQ(ZipGameScoreText(g), RTrim(League.TeamCityNames[1]) + " 21 " + RTrim(League.TeamCityNames[2]) + " 14 ");
  EXPECT_EQ(ZipGameFilmName(g), FilmFileNameFor(1, League.TeamCityNames[1], League.TeamCityNames[2]));
  // The film name is built from a two-digit week, then the visitors "at" the home team. The record
  // names team 2 as home, so team 1 comes first.
  EXPECT_EQ(ZipGameFilmName(g), "01 " + FilmTeamName(League.TeamCityNames[1]) + " at " +
                                    FilmTeamName(League.TeamCityNames[2]) + ".flm");
}

TEST_F(ZipLeagueFilesTest, AShortLeagueNameProposesFBLeagueFileWithoutADate) {
  LeagueRules.LeagueName = "NFL";
  // Both date settings are on, yet the fallback name comes without a date. The longer name further
  // down does get today's date, and loses the word Football.
  ZipLeague.IncludeDate = true;
  LeagueRules.ZipDateInName = 1;
  OpenZipLeagueFiles();
  EXPECT_EQ(ZipLeague.NameText, "FBLeagueFile");
  LeagueRules.LeagueName = "Fixture Football League";
  OpenZipLeagueFiles();
  EXPECT_EQ(ZipLeague.NameText, "Fixture League " + TodayDateText());
}

TEST_F(ZipLeagueFilesTest, PackingGathersExistingFilesOnceAndRearmsTheWarning) {
  WriteGames(2);
  WriteFileBytes(LeagueFilePath("BOX2.BOX"), "box");
  OpenZipLeagueFiles();
  ZipLeague.NameText = "League Pack";
  LeagueRules.RosterWarningEdition = 2025;
  // The rules file must hold the non-zero value on disk first; otherwise the zeros found after
  // packing would prove nothing.
  ASSERT_TRUE(SaveLeagueRules());
  ASSERT_TRUE(ZipLeagueFiles());
  ASSERT_EQ(zip_->packs.size(), 1u);
  std::vector<std::string> names;
  // The packed list holds paths, so each is cut to its file name before counting. A count of
  // exactly 1 catches both a file left out and one gathered twice.
  for (const std::string& f : zip_->packs[0].files) names.push_back(std::filesystem::path(f).filename().string());
  EXPECT_EQ(std::count(names.begin(), names.end(), "BOX2.BOX"), 1);
  for (const char* n : {"TEAMS", "CITY", "FbRules"}) {
    EXPECT_EQ(std::count_if(names.begin(), names.end(), [n](const std::string& s) { return EqualNoCase(s, n); }), 1) << n;
  }
  EXPECT_EQ(ReadFileBytes(LeagueRulesPath()).value().substr(912, 2), std::string(2, '\0'));
  EXPECT_EQ(test::Messages().log.back().title, "Zip File Saved!");
}

TEST_F(ZipLeagueFilesTest, ANineByteArchiveIsReplacedWithoutAQuestionATenByteOneAsks) {
  OpenZipLeagueFiles();
  ZipLeague.NameText = "Pack";
  WriteFileBytes(Folders.LeagueFolder + "Pack.zip", std::string(9, 'z'));
  ASSERT_TRUE(ZipLeagueFiles());
  // The single message is the one reporting the result, so no question was asked about the
  // nine-byte file.
  EXPECT_EQ(test::Messages().log.size(), 1u);
  WriteFileBytes(Folders.LeagueFolder + "Pack.zip", std::string(10, 'z'));
  test::Messages().answers = {MsgAnswer::No};
  EXPECT_FALSE(ZipLeagueFiles());
  EXPECT_EQ(test::Messages().log.back().title, "Overwrite");
  // Still the one pack from before: answering No stops the work before the zip service is called.
  EXPECT_EQ(zip_->packs.size(), 1u);
}

TEST_F(ZipLeagueFilesTest, AFailedPackIsNotCalledSaved) {
  OpenZipLeagueFiles();
  zip_->packResult = false;
  EXPECT_FALSE(ZipLeagueFiles());
  EXPECT_EQ(test::Messages().log.back().title, "Zip File Not Saved!");
  ZipLeague.NameText = "..\\up";
  EXPECT_FALSE(ZipLeagueFiles());
}

// ---- User image packs ----

TEST(ImagePackNames, CaptionsArchiveNamesAndInstallPrefixes) {
  // The typed text is part of the name for kinds 0 and 1, and its hyphen stays even when the text
  // is empty. Kind 5 ignores the text.
  EXPECT_EQ(ImagePackCaption(1, "Week 5"), "Football-Uniforms-Week 5.zip");
  EXPECT_EQ(ImagePackCaption(0, ""), "Football-Logos-.zip");
  EXPECT_EQ(ImagePackCaption(5, "Week 5"), "Football-TeamStadiumSounds.zip");
  EXPECT_EQ(ImagePackArchiveName("Football-Logos.ZIP"), "Football-Logos.ZIP");
  EXPECT_EQ(ImagePackArchiveName("Football-Logos"), "Football-Logos.zip");
  // The folder paths have to be in place before the install folders are compared with them.
  CreateDataFolders();
  // The start of the archive name, in any case, decides the folder, and an unknown start gives an
  // empty result. Coach photos go in with the player photos.
  EXPECT_EQ(ImagePackInstallFolder("football-logos.ZIP"), Folders.TeamLogoFolder);
  EXPECT_EQ(ImagePackInstallFolder("Football-Uniforms-Week 5.zip"), Folders.UniformFolder);
  EXPECT_EQ(ImagePackInstallFolder("Football-CoachPhotos.zip"), Folders.PlayerPhotoFolder);
  EXPECT_EQ(ImagePackInstallFolder("Football-Helmets.zip"), "");
  MakeFolder("C:\\packs");
  for (const char* n : {"football-logos.ZIP", "Football-Helmets.zip", "Football-Stadiums.txt"}) {
    WriteFileBytes(std::string("C:\\packs\\") + n, "PK");
  }
  // Only an archive passing both checks is listed: Helmets has no known prefix, and Stadiums has
  // the wrong extension.
  EXPECT_EQ(InstallableImagePacks("C:\\packs"), (std::vector<std::string>{"football-logos.ZIP"}));
}

// The checks run in a fixed order, teams before zip files, with one message at a time. The first
// call depends on no team being selected yet.
TEST(ImagePackNames, MessagesBeforePacking) {
  CreateImagePacks();
  EXPECT_EQ(test::Messages().log.back().text, "Please select one or more teams!");
  ImagePacks.SelectedTeams = {1};
  CreateImagePacks();
  EXPECT_EQ(test::Messages().log.back().text, "Please select zip files to create!");
  InstallImagePacks("C:\\", {});
  EXPECT_EQ(test::Messages().log.back().text, "You must select at least one file to install!");
}

}  // namespace
}  // namespace gv

namespace gv {
namespace {

// Stands in for the desktop: remembers what it was asked to open and reports success. Mail refuses
// and records nothing.
class RecordingDesktop final : public DesktopService {
 public:
  bool Open(const std::string& target) override {
    opened.push_back(target);
    return true;
  }
  bool Mail(const std::vector<std::string>&, const std::string&, const std::string&, const std::string&) override {
    return false;
  }
  std::vector<std::string> opened;
};

TEST_F(Notebook, ViewPrintHandsTheReportFileToTheDesktopAndLeavesTheNotebook) {
  auto desktop = std::make_shared<RecordingDesktop>();
  Services().desktop = desktop;
  NotebookActivate();
  LeagueNotebook.Text = "To print\nsecond";
  ASSERT_TRUE(NotebookViewPrint());
  ASSERT_EQ(desktop->opened.size(), 1u);
  EXPECT_TRUE(EqualNoCase(desktop->opened[0], Folders.LeagueFolder + "TEMPGRV.TXT"));
  // Unlike the notebook file, the report has no quotes, and its last line gets a line end too.
  EXPECT_EQ(ReadFileBytes(Folders.LeagueFolder + "TEMPGRV.TXT").value(), "To print\r\nsecond\r\n");
  // Viewing doesn't save the notes: the changed text goes to the report file, and the league's own
  // notes file is still not made.
  EXPECT_EQ(ReadFileBytes(Folders.LeagueFolder + "NOTES LEAGUE.TXT"), std::nullopt);
}

TEST_F(PhotoAssignments, OriginalTeamReferencesAreBlankedForEveryTeam) {
  test::Messages().answers = {MsgAnswer::Yes};
  DeleteOriginalTeamReferenceCommand();
  EXPECT_EQ(test::Messages().log.back().text, "Deletion Complete!");
  for (int t = 1; t <= test::FixtureLeagueTeams; ++t) {
    // Each team is loaded again, so the check covers what was stored and not just what slot 1
    // held.
    LoadTeamInto(t, 1);
    for (int p = 1; p <= RosterSize; ++p) EXPECT_EQ(Trim(League.SlotPlayerRatings[1][p].OriginalTeam), "") << t << " " << p;
  }
}

TEST_F(PhotoAssignments, DefaultStadiumImagesTakeTheSeasonYear) {
  LoadTeamInto(1, 1);
  // A year unlike the season's, so that the change to the season year can be seen.
  League.GamePlans[1].StadiumImagesYear = 1901;
  SaveTeamFrom(1, 1);
  test::Messages().answers = {MsgAnswer::No};
  AssignStadiumPhotosCommand();
  test::Messages().answers = {MsgAnswer::Yes};
  AssignStadiumPhotosCommand();
  LoadTeamInto(1, 1);
  EXPECT_EQ(League.GamePlans[1].StadiumImagesYear, League.SlotTeam[1].SeasonYear);
  EXPECT_FALSE(Trim(League.TeamMiscRecords[1].FieldImageFiles[1]).empty());
}

TEST(ImageCleanup, AFolderOf1000FilesIsCleanedOnlyWhenForced) {
  CreateDataFolders();
  MakeFolder(Folders.StadiumFolder);
  // The thousand photos are put there as a copy from elsewhere would: straight into the folder.
  const std::optional<std::filesystem::path> photos = MapPath(Folders.PlayerPhotoFolder);
  ASSERT_TRUE(photos.has_value());
  // Each stream is closed at once, leaving an empty file. All of these are blank images that a
  // cleaning of this folder would delete.
  for (int i = 0; i < 1000; ++i) std::ofstream(*photos / ("p" + std::to_string(i) + ".jpg"), std::ios::binary);
  ASSERT_TRUE(FileExists(Folders.PlayerPhotoFolder + "p999.jpg"));
  WriteFileBytes(Folders.TeamLogoFolder + "blank.jpg", "");
  // Without forcing, the folder with 1000 files is passed over while the logo folder is still
  // cleaned. So a blank photo can outlast a run that reports no error.
  ImageUtilities.ForceImageCleanup = 0;
  EXPECT_EQ(CleanImageFiles(), "");
  EXPECT_TRUE(FileExists(Folders.PlayerPhotoFolder + "p0.jpg"));
  EXPECT_FALSE(FileExists(Folders.TeamLogoFolder + "blank.jpg"));
  ImageUtilities.ForceImageCleanup = 1;
  EXPECT_EQ(CleanImageFiles(), "");
  EXPECT_FALSE(FileExists(Folders.PlayerPhotoFolder + "p0.jpg"));
}

}  // namespace
}  // namespace gv
