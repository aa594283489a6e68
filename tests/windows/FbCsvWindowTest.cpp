/*
 * Tests the window that saves a grid as a CSV file, driving it with simulated clicks and typing.
 * The fixture writes one existing file and fills the shared CsvExport grid, then a zero-delay
 * timer acts on the window while the opening call is still running. Checks inside the callback
 * cover the window itself; those after it cover the saved bytes and the shared export and report
 * state.
 */
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>

#include "league/DataTree.h"
#include "platform/WindowOpener.h"
#include "platform/Paths.h"
#include "reports/CsvExport.h"
#include "platform/ReportText.h"
#include "reports/windows/FbCsv.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

constexpr const char* kLeague = "C:\\League";

FbCsv* ShownCsvWindow() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    // Qt's top-level list includes hidden widgets too, so both the type and the visibility are
    // checked.
    if (auto* form = qobject_cast<FbCsv*>(w); form != nullptr && form->isVisible()) return form;
  }
  return nullptr;
}

// Opens the CSV window through the opener and runs `act` on it while it is shown; a window
// `act` leaves open is cancelled, so no test waits on it.
bool OpenAndAct(const std::function<void(FbCsv&)>& act) {
  bool acted = false;
  // Queued before the open call, because that call has to process events for the timer to fire.
  // The lambda holds references to this function's locals, so it must run before the function
  // returns.
  QTimer::singleShot(0, [&] {
    FbCsv* form = ShownCsvWindow();
    if (form == nullptr) return;
    acted = true;
    act(*form);
    if (form->isVisible()) form->Cancel();
  });
  return OpenWindowByName("FbCsv") && acted;
}

template <class W>
W* Child(FbCsv& form, const char* name) {
  return form.findChild<W*>(QString::fromLatin1(name));
}

class FbCsvWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(MakeFolder(kLeague));
    // The one file the list is expected to show, and the target of the overwrite test.
    WriteFileBytes(std::string(kLeague) + "\\old.csv", "x");
    Folders.ProgramFolder = "C:\\.gridvane";
    Folders.LeagueFolder = std::string(kLeague) + "\\";
    GridData grid(2, 4);
    const char* cells[2][4] = {{"Name", "Tm", "Salary", "Pos"}, {"Doe, John", "AVL", "1,234,567", "QB"}};
    for (int r = 0; r < 2; ++r)
      for (int c = 0; c < 4; ++c) grid.SetText(r, c, cells[r][c]);
    grid.SetColWidth(1, 0);
    grid.SetColWidth(3, 0);
    CsvExport.Grid = grid;
    // The tests count messages from zero, so earlier entries must go.
    test::Messages().log.clear();
    RegisterFbCsv();
  }
  void TearDown() override { ClearRegisteredWindows(); }
};

TEST_F(FbCsvWindow, OpensByNameAndSavesTheGridUnderTheTypedName) {
  const bool shown = OpenAndAct([](FbCsv& form) {
    EXPECT_EQ(form.windowTitle(), "Save CSV As File");
    EXPECT_TRUE(WindowVisible("FbCsv"));
    EXPECT_EQ(CsvExport.SaveDialogExtension, ".csv");
    EXPECT_EQ(Child<QLabel>(form, "FileNameExtLabel")->text(), ".csv");
    EXPECT_EQ(Child<QPushButton>(form, "SaveCommand")->text(), "Save");
    EXPECT_EQ(Child<QPushButton>(form, "CancelCommand")->text(), "Cancel");
    auto* files = Child<QListWidget>(form, "File1");
    // A failed ASSERT leaves only this lambda; OpenAndAct then cancels the window.
    ASSERT_EQ(files->count(), 1);
    EXPECT_EQ(files->item(0)->text(), "old.csv");

    // An empty name keeps the window open.
    QTest::mouseClick(Child<QPushButton>(form, "SaveCommand"), Qt::LeftButton);
    EXPECT_TRUE(form.isVisible());
    ASSERT_EQ(test::Messages().log.size(), 1u);
    EXPECT_EQ(test::Messages().log[0].text, "Please select a valid file name!");

    QTest::keyClicks(Child<QLineEdit>(form, "FileNameText"), "roster");
    QTest::mouseClick(Child<QPushButton>(form, "SaveCommand"), Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
  });
  EXPECT_TRUE(shown);
  // Zero-width columns 1 and 3 are left out, and the salary loses its thousands commas. The name's
  // own comma splits it in two, so the header has an extra comma after "Name": both rows hold
  // three commas.
  EXPECT_EQ(ReadFileBytes("C:\\League\\roster.csv"), std::optional<std::string>("Name,,Salary,\r\nDoe, John,1234567,\r\n"));
  EXPECT_EQ(Report.ReportFilePath, "C:\\League\\roster.csv");
  // LeagueFolder ends in a backslash; the dialog folder does not.
  EXPECT_EQ(CsvExport.SaveDialogFolder, kLeague);
  EXPECT_FALSE(WindowVisible("FbCsv"));
}

TEST_F(FbCsvWindow, AFileClickTakesItsNameAndARefusedOverwriteKeepsTheFile) {
  const bool shown = OpenAndAct([](FbCsv& form) {
    auto* files = Child<QListWidget>(form, "File1");
    ASSERT_EQ(files->count(), 1);
    // Item views take mouse events on their viewport, and visualItemRect uses its coordinates.
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, files->visualItemRect(files->item(0)).center());
    EXPECT_EQ(Child<QLineEdit>(form, "FileNameText")->text(), "old");
    // Queued before the click, which raises the question.
    test::Messages().answers.push_back(MsgAnswer::No);
    QTest::mouseClick(Child<QPushButton>(form, "SaveCommand"), Qt::LeftButton);
    EXPECT_TRUE(form.isVisible());
    ASSERT_EQ(test::Messages().log.size(), 1u);
    EXPECT_EQ(test::Messages().log[0].text, "C:\\League\\old.csv Already Exists. Overwrite?");
    QTest::mouseClick(Child<QPushButton>(form, "CancelCommand"), Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
  });
  EXPECT_TRUE(shown);
  // Still the fixture's byte, so nothing was written.
  EXPECT_EQ(ReadFileBytes("C:\\League\\old.csv"), std::optional<std::string>("x"));
  EXPECT_EQ(Report.ReportFilePath, "");
}

}  // namespace
}  // namespace gv
