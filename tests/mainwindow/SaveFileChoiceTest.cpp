/*
 * Drives the save-file window through its functions and reads the outcome from the shared
 * SaveFileChoice state. Activation takes the extension set beforehand and resets drive, folder,
 * name and list pattern; then names are typed or clicked, folders opened, and the window saved or
 * cancelled. The result is a folder and a file name, both empty after a cancel.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/DataTree.h"
#include "mainwindow/SaveFileChoice.h"
#include "platform/Paths.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// Written without a closing backslash, the form in which the window reports folders. LeagueFolder
// carries one, so SetUp adds it and activation has to drop it.
constexpr const char* kLeague = "C:\\Leagues\\My League";

// The program folder on C:, a league folder holding files of several extensions.
class SaveFileChoiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Folders.ProgramFolder = "C:\\.gridvane";
    Folders.LeagueFolder = std::string(kLeague) + "\\";
    // The names cover a longer extension with the same start (b.html), upper case (d.HTM) and no
    // extension at all (notes).
    for (const char* name : {"a.htm", "b.html", "c.txt", "d.HTM", "notes"}) {
      test::WriteHostFile(std::string("Leagues/My League/") + name, "x");
    }
    test::WriteHostFile("Leagues/My League/Sub/e.txt", "x");
    test::Messages().log.clear();
  }

  // The extension must be set first, because activation builds the label and the list pattern from
  // it.
  static void Open(const std::string& extension) {
    SaveFileChoice.SaveDialogExtension = extension;
    ActivateSaveFileWindow();
  }
  static const std::vector<HeadlessMessages::Shown>& Shown() { return test::Messages().log; }
};

TEST_F(SaveFileChoiceTest, ActivationStartsInTheLeagueFolderWithNoName) {
  // Leftovers of an earlier showing, which activation must clear.
  SaveFileChoice.SaveDialogFileName = "old.txt";
  SaveFileChoice.FileNameText = "old";
  Open(".txt");
  EXPECT_EQ(SaveFileChoice.ChosenDrive, "C:");
  EXPECT_EQ(SaveFileChoice.FolderListPath, kLeague);
  EXPECT_EQ(SaveFileChoice.SaveDialogFolder, kLeague);
  EXPECT_EQ(SaveFileChoice.SaveDialogFileName, "");
  EXPECT_EQ(SaveFileChoice.FileNameText, "");
  EXPECT_EQ(SaveFileChoice.FileNameExtLabel, ".txt");
  // The closing star is what lets ".htm" list b.html as well.
  EXPECT_EQ(SaveFileChoice.FileListPattern, "*.txt*");
}

TEST_F(SaveFileChoiceTest, FileListShowsTheExtensionAndLongerOnesBeginningTheSame) {
  struct Case {
    const char* extension;
    std::vector<std::string> listed;
  };
  const Case cases[] = {
      {".htm", {"a.htm", "b.html", "d.HTM"}},
      {".txt", {"c.txt"}},
  };
  for (const Case& c : cases) {
    Open(c.extension);
    EXPECT_EQ(SaveFileListedFiles(), c.listed) << c.extension;
  }
}

TEST_F(SaveFileChoiceTest, SaveNeedsANameAndAppendsTheExtensionAlways) {
  struct Case {
    const char* extension;
    const char* typed;
    const char* returned;
  };
  const Case cases[] = {
      {".txt", "a.txt", "a.txt.txt"},  // an extension already typed is not looked at
      {".txt", "  report  ", "report.txt"},
      {".htm", "Week 3", "Week 3.htm"},
      {".htm", "A", "A.htm"},
  };
  for (const Case& c : cases) {
    Open(c.extension);
    // Outer blanks go before the extension is added: "  report  " becomes "report" and then
    // "report.txt".
    SetSaveFileNameText(c.typed);
    EXPECT_TRUE(SaveSaveFileWindow()) << c.typed;
    EXPECT_EQ(SaveFileChoice.SaveDialogFileName, c.returned);
    EXPECT_EQ(SaveFileChoice.SaveDialogFolder, kLeague);
  }
  EXPECT_TRUE(Shown().empty());
}

TEST_F(SaveFileChoiceTest, BlanksAreRefusedAndTheWindowStays) {
  for (const char* typed : {"", "   "}) {
    // Activation does not empty the message log, and the check below expects exactly one message
    // per pass.
    test::Messages().log.clear();
    Open(".txt");
    SetSaveFileNameText(typed);
    EXPECT_FALSE(SaveSaveFileWindow());
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0].text, "You must enter a file name!");
    EXPECT_EQ(Shown()[0].title, "You must enter a file name!");
    EXPECT_EQ(Shown()[0].buttons, MsgButtons::Ok);
    EXPECT_EQ(SaveFileChoice.SaveDialogFileName, "");
    EXPECT_EQ(SaveFileChoice.SaveDialogFolder, kLeague);
  }
}

// The cut goes by length and does not look for a dot: "c.txt" has five characters, so "c" remains,
// and saving adds ".txt" again.
TEST_F(SaveFileChoiceTest, ClickingAFileTakesItsNameWithoutTheLastFourCharacters) {
  Open(".txt");
  ClickSaveFileListed("c.txt");
  EXPECT_EQ(SaveFileChoice.FileNameText, "c");
  ASSERT_TRUE(SaveSaveFileWindow());
  EXPECT_EQ(SaveFileChoice.SaveDialogFileName, "c.txt");  // the clicked file's own name
  ClickSaveFileListed("abc");  // shorter than four characters: nothing left
  EXPECT_EQ(SaveFileChoice.FileNameText, "");
}

TEST_F(SaveFileChoiceTest, CancelAfterChoosingAFolderEmptiesBothResults) {
  Open(".txt");
  OpenSaveFileFolderEntry("Sub");
  EXPECT_EQ(SaveFileChoice.SaveDialogFolder, std::string(kLeague) + "\\Sub");
  EXPECT_EQ(SaveFileListedFiles(), std::vector<std::string>{"e.txt"});
  SetSaveFileNameText("x");
  CancelSaveFileWindow();
  EXPECT_EQ(SaveFileChoice.SaveDialogFolder, "");
  EXPECT_EQ(SaveFileChoice.SaveDialogFileName, "");

  // The next showing starts again in the league folder with the folder as result.
  Open(".txt");
  // The cancel emptied the folder, so this value can only come from the new activation.
  EXPECT_EQ(SaveFileChoice.SaveDialogFolder, kLeague);
}

TEST_F(SaveFileChoiceTest, FolderListMovesUpToTheRootAndStaysThere) {
  Open(".txt");
  OpenSaveFileFolderEntry("..");
  EXPECT_EQ(SaveFileChoice.SaveDialogFolder, "C:\\Leagues");
  OpenSaveFileFolderEntry("..");
  EXPECT_EQ(SaveFileChoice.SaveDialogFolder, "C:\\");
  // The root has no parent, so a third step up leaves the path unchanged.
  OpenSaveFileFolderEntry("..");
  EXPECT_EQ(SaveFileChoice.FolderListPath, "C:\\");
}

TEST_F(SaveFileChoiceTest, ADriveThatIsNotReadyChangesNothing) {
  Open(".txt");
  // The fixture sets up nothing on Q:, so the switch is refused and both drive and folder keep
  // their values.
  SetSaveFileDrive("Q:");
  EXPECT_EQ(SaveFileChoice.ChosenDrive, "C:");
  EXPECT_EQ(SaveFileChoice.SaveDialogFolder, kLeague);
}

}  // namespace
}  // namespace gv
