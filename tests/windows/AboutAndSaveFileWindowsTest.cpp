/*
 * Opens the about box and the save dialog as real windows, works them with simulated clicks and
 * keys, and checks what they show and leave behind. OpenAndAct gets a window by its registered
 * name and runs a lambda on it, so each window must be registered before it is asked for. The save
 * dialog trades data through SaveFileChoice: the extension is set before the showing, the folder
 * and file name are read after it.
 */
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>

#include "league/DataTree.h"
#include "mainwindow/SaveFileChoice.h"
#include "platform/WindowOpener.h"
#include "mainwindow/windows/FBabout.h"
#include "mainwindow/windows/FbTamselSaveFile.h"
#include "ModalWindowTesting.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// Looks a control up by type and Qt object name, at any depth below the window. The result is null
// when nothing matches, so the names used here must be the ones the windows give their controls.
template <class W>
W* Child(QWidget& window, const char* name) {
  return window.findChild<W*>(QString::fromLatin1(name));
}

TEST(AboutWindowShown, ShowsTheEditionAndHidesOnOk) {
  RegisterAboutWindow();
  const bool shown = test::OpenAndAct<FBabout>("FBabout", [](FBabout& about) {
    EXPECT_EQ(about.windowTitle(), "Gridvane! ZO Daredizo");
    EXPECT_EQ(Child<QLabel>(about, "EditionLabel")->text(), "2026 Edition");
    // The program's own version, not a date from long ago.
    EXPECT_EQ(Child<QLabel>(about, "CurrentFileLabel")->text(), "Version: 2026.0");
    // Where the program keeps its files, shown whole.
    QLabel* folder = Child<QLabel>(about, "DataFolderLabel");
    EXPECT_EQ(folder->text(), QString::fromStdString("Your files are kept in " + test::DriveC().string()));
    EXPECT_TRUE(folder->isVisible());
    // The height the text needs at the label's width must fit in the label, or a long folder path
    // would be cut off.
    EXPECT_LE(folder->heightForWidth(folder->width()), folder->height());
    // No picture files in the program folder: the pictures are left out.
    EXPECT_FALSE(Child<QLabel>(about, "Image1")->isVisible());
    EXPECT_FALSE(Child<QLabel>(about, "Image2")->isVisible());
    EXPECT_TRUE(WindowVisible("FBabout"));
    QTest::mouseClick(Child<QPushButton>(about, "OkButton"), Qt::LeftButton);
    EXPECT_FALSE(about.isVisible());
  });
  EXPECT_TRUE(shown);
  EXPECT_FALSE(WindowVisible("FBabout"));
}

// A league folder with files of three extensions.
class SaveFileWindow : public ::testing::Test {
 protected:
  // The three files are the dialog's list material, and the league folder ends in a backslash on
  // purpose, as the returned folder is compared without it. The message log is emptied so that a
  // test can count its own messages from zero.
  void SetUp() override {
    Folders.ProgramFolder = "C:\\.gridvane";
    Folders.LeagueFolder = "C:\\Leagues\\My League\\";
    for (const char* name : {"a.htm", "b.html", "c.txt"}) test::WriteHostFile(std::string("Leagues/My League/") + name, "x");
    test::Messages().log.clear();
    RegisterSaveFileWindow();
  }
};

TEST_F(SaveFileWindow, RefusesBlanksThenReturnsTheNameWithTheExtension) {
  SaveFileChoice.SaveDialogExtension = ".txt";
  const bool shown = test::OpenAndAct<FbTamselSaveFile>("FbTamselSaveFile", [](FbTamselSaveFile& form) {
    EXPECT_EQ(form.windowTitle(), "Choose file name and location.");
    EXPECT_EQ(Child<QComboBox>(form, "Drive1")->currentText(), "C:");
    EXPECT_EQ(Child<QLabel>(form, "FileNameExtLabel")->text(), ".txt");
    // Of the three files only c.txt carries the extension.
    EXPECT_EQ(Child<QListWidget>(form, "File1")->count(), 1);

    // Three blanks count as no name: one message appears and the dialog stays open for another
    // try.
    QTest::keyClicks(Child<QLineEdit>(form, "FileNameText"), "   ");
    QTest::mouseClick(Child<QPushButton>(form, "SaveButton"), Qt::LeftButton);
    ASSERT_EQ(test::Messages().log.size(), 1u);
    EXPECT_EQ(test::Messages().log[0].text, "You must enter a file name!");
    EXPECT_TRUE(form.isVisible());

    auto* text = Child<QLineEdit>(form, "FileNameText");
    // The blanks are still in the box, and typed keys would be added to them.
    text->clear();
    QTest::keyClicks(text, "a.txt");
    QTest::mouseClick(Child<QPushButton>(form, "SaveButton"), Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
  });
  EXPECT_TRUE(shown);
  EXPECT_EQ(SaveFileChoice.SaveDialogFolder, "C:\\Leagues\\My League");
  // The extension is added even when the typed name already ends in it, so "a.txt" comes back as
  // "a.txt.txt".
  EXPECT_EQ(SaveFileChoice.SaveDialogFileName, "a.txt.txt");
}

TEST_F(SaveFileWindow, ListsLongerExtensionsAndCancelEmptiesBothResults) {
  SaveFileChoice.SaveDialogExtension = ".htm";
  const bool shown = test::OpenAndAct<FbTamselSaveFile>("FbTamselSaveFile", [](FbTamselSaveFile& form) {
    auto* files = Child<QListWidget>(form, "File1");
    // The extension ".htm" also takes in the longer ".html", so a.htm and b.html are listed and
    // c.txt is not.
    ASSERT_EQ(files->count(), 2);
    EXPECT_EQ(files->item(0)->text(), "a.htm");
    EXPECT_EQ(files->item(1)->text(), "b.html");
    // Sends the list's own signal instead of clicking at a row's position. The name arrives in the
    // box without its extension.
    emit files->itemClicked(files->item(0));
    EXPECT_EQ(Child<QLineEdit>(form, "FileNameText")->text(), "a");
    QTest::mouseClick(Child<QPushButton>(form, "CancelButton"), Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
  });
  EXPECT_TRUE(shown);
  // A name was already picked, yet cancelling must hand back nothing.
  EXPECT_EQ(SaveFileChoice.SaveDialogFolder, "");
  EXPECT_EQ(SaveFileChoice.SaveDialogFileName, "");

  // Esc (the next showing) cancels too.
  const bool again = test::OpenAndAct<FbTamselSaveFile>("FbTamselSaveFile", [](FbTamselSaveFile& form) {
    // The "a" picked in the showing before must not be carried over.
    EXPECT_EQ(Child<QLineEdit>(form, "FileNameText")->text(), "");
    QTest::keyClicks(Child<QLineEdit>(form, "FileNameText"), "x");
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
  });
  EXPECT_TRUE(again);
  EXPECT_EQ(SaveFileChoice.SaveDialogFolder, "");
  EXPECT_EQ(SaveFileChoice.SaveDialogFileName, "");
}

}  // namespace
}  // namespace gv
