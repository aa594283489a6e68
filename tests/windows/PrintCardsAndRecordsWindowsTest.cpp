// The print-cards window opened from the roster window's "Print Player Cards", and the record
// book editor opened from the main window's "League Records" and "All-Time Records": what
// they list, what a click or a typed box does, and what reaches the printer or the file.
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <filesystem>
#include <string>

#include "league/DataTree.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/RecordBook.h"
#include "mainwindow/MainCommands.h"
#include "platform/WindowOpener.h"
#include "platform/Services.h"
#include "players/PlayerCardPrint.h"
#include "players/windows/FBPrintPlayerCards.h"
#include "reports/windows/FBEDITRECORDS.h"
#include "roster/RosterEntries.h"
#include "roster/RosterWindow.h"
#include "support/TestSupport.h"
#include "ModalWindowTesting.h"

namespace gv {
namespace {

// ---- The print-cards window ----

class PrintCardsWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // All names below are written to slot 1, so that slot must be the current one.
    League.CurrentTeamSlot = 1;
    // The settings file the card-stock choice is saved to.
    std::filesystem::create_directories(test::DriveC() / ".gridvane");
    // The same folder as the one created above, written as the program sees it. The two must
    // agree, or the saved choice has nowhere to go.
    Folders.ProgramFolder = "C:\\.gridvane";
    League.SlotTeam[1].LocationName = "Elmwood";
    League.SlotTeam[1].SeasonYear = 2025;
    // The roster grid shows slots 5, 3, 9 and 1, in that order.
    RosterWindow.Grid = GridData(5, 4);
    // Grid row 0 is left for the heading, so four players need five rows. Row 1 holds slot 5 and
    // row 4 holds slot 1; as the slots are out of numeric order, a list sorted by slot would fail
    // the tests.
    const int rows[] = {5, 3, 9, 1};
    for (int r = 1; r <= 4; ++r) {
      const int p = rows[r - 1];
      RosterWindow.Grid.SetText(r, 0, std::to_string(p));
      // The trailing spaces are there on purpose: the list must show "Name5" without them. The
      // first and last names below differ from the full name, so the tests can tell which one a
      // card prints.
      League.SlotPlayerIds[1][p].FullName = "Name" + std::to_string(p) + "   ";
      League.PlayerFirstNames[1][p] = "F" + std::to_string(p);
      League.PlayerLastNames[1][p] = "L" + std::to_string(p);
    }
    RegisterPrintPlayerCardsWindow();
  }
  void TearDown() override { ClearRegisteredWindows(); }

  static bool OpenFromRoster(const std::function<void(FBPrintPlayerCards&)>& act) {
    // The window is opened by the roster's own menu entry, so that entry's wiring is tested too.
    return test::ActWhenShown<FBPrintPlayerCards>(act, [] { RunRosterEntry("PrintPlayerCardsMenu"); });
  }
  static void Click(QWidget& w, const char* name) {
    // QAbstractButton is the common base of push buttons and radio buttons, so this one helper
    // clicks both kinds.
    auto* button = w.findChild<QAbstractButton*>(QString::fromLatin1(name));
    ASSERT_NE(button, nullptr) << name;
    QTest::mouseClick(button, Qt::LeftButton);
  }
  // Ticks the entry's check box; the window reads the ticks when a button is pressed.
  static void Check(QListWidget* list, int row) { list->item(row)->setCheckState(Qt::Checked); }
};

TEST_F(PrintCardsWindowTest, ListsTheGridRowsAndPrintsTheMarkedPlayersInThatOrder) {
  const bool acted = OpenFromRoster([&](FBPrintPlayerCards& w) {
    EXPECT_EQ(w.windowTitle(), "Print player cards for Elmwood");
    auto* list = w.findChild<QListWidget*>(QStringLiteral("PlayerList"));
    ASSERT_EQ(list->count(), 4);
    EXPECT_EQ(list->item(0)->text(), "Name5");
    EXPECT_EQ(list->item(3)->text(), "Name1");
    auto* zlist = w.findChild<QComboBox*>(QStringLiteral("Zlist"));
    EXPECT_EQ(zlist->currentText(), "Real Statistics");
    EXPECT_TRUE(w.findChild<QRadioButton*>(QStringLiteral("CardOption(0)"))->isChecked());

    // Nothing marked.
    Click(w, "PrintCommand");
    ASSERT_EQ(test::Messages().log.size(), 1u);
    EXPECT_EQ(test::Messages().log[0].text, "No players have been selected to print!");

    // Row 2, slot 9, is left out. The gap shows that unmarked rows are skipped while the others
    // keep the grid's order.
    for (int row : {0, 1, 3}) Check(list, row);
    EXPECT_EQ(list->item(1)->checkState(), Qt::Checked);
    EXPECT_EQ(list->item(2)->checkState(), Qt::Unchecked);
    // Dropping the "nothing selected" message leaves just the print question and the closing
    // message for the count of two below.
    test::Messages().log.clear();
    Click(w, "PrintCommand");
    // Printing neither closes the window nor clears the marks.
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(list->item(0)->checkState(), Qt::Checked);
  });
  ASSERT_TRUE(acted);
  const auto& log = test::Messages().log;
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].text, "Print 3 small cards?");
  EXPECT_EQ(log[1].text, "Printing Complete!");
  const auto& docs = HeadlessPrinter()->pages.documents;
  ASSERT_EQ(docs.size(), 1u);
  EXPECT_TRUE(docs[0].landscape);
  std::vector<std::string> names;
  // rfind with position 0 is a test for a prefix. Card names start with "F" because SetUp gave the
  // players first names such as "F5", so this picks the names out of the printed text.
  for (const auto& item : docs[0].items)
    if (item.kind == RecordingPagePrinter::Item::Kind::Text && item.text.rfind("F", 0) == 0) names.push_back(item.text);
  // Slots 5, 3 and 1 from list rows 0, 1 and 3, in the order of the grid and not of the slot
  // numbers.
  EXPECT_EQ(names, (std::vector<std::string>{"F5 L5", "F3 L3", "F1 L1"}));
}

TEST_F(PrintCardsWindowTest, ReopeningClearsMarksAndStatisticsAndKeepsTheSavedCardSize) {
  ProgramSettings.PlayerCardOption = 2;
  ASSERT_TRUE(OpenFromRoster([&](FBPrintPlayerCards& w) {
    // The saved option is not the button's index: a stored 2 checks CardOption(1), while a click
    // on CardOption(0) stores 0.
    EXPECT_TRUE(w.findChild<QRadioButton*>(QStringLiteral("CardOption(1)"))->isChecked());
    Click(w, "CardOption(0)");
    EXPECT_EQ(ProgramSettings.PlayerCardOption, 0);
    Click(w, "SelectAllCommand");
    auto* zlist = w.findChild<QComboBox*>(QStringLiteral("Zlist"));
    zlist->setCurrentIndex(1);
    // activated has to be emitted by hand, as changing the index from code does not do it.
    emit zlist->activated(1);
    EXPECT_EQ(PlayerCardPrint.StatChoice, 1);
    Click(w, "Command1");
    EXPECT_FALSE(w.isVisible());
  }));
  // Nothing is reset between the two openings, so cleared marks and the first statistics entry
  // must come from the opening itself. Only the card size chosen before is kept.
  ASSERT_TRUE(OpenFromRoster([&](FBPrintPlayerCards& w) {
    auto* list = w.findChild<QListWidget*>(QStringLiteral("PlayerList"));
    for (int k = 0; k < list->count(); ++k) EXPECT_EQ(list->item(k)->checkState(), Qt::Unchecked);
    EXPECT_EQ(w.findChild<QComboBox*>(QStringLiteral("Zlist"))->currentText(), "Real Statistics");
    EXPECT_TRUE(w.findChild<QRadioButton*>(QStringLiteral("CardOption(0)"))->isChecked());
    // Select all, then invert: nothing left marked.
    Click(w, "SelectAllCommand");
    Click(w, "InvertCommand");
    for (int k = 0; k < list->count(); ++k) EXPECT_EQ(list->item(k)->checkState(), Qt::Unchecked);
  }));
}

// ---- The record book editor ----

class EditRecordsWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both folders exist, so either record book could be written. That gives meaning to the later
    // checks that the other book's file was not created.
    std::filesystem::create_directories(test::DriveC() / "lg");
    std::filesystem::create_directories(test::DriveC() / "tolvenmark-data" / "football");
    Folders.LeagueFolder = "C:\\lg\\";
    Folders.ProgramFolder = "C:\\.gridvane";
    RegisterEditRecordsWindow();
  }
  void TearDown() override { ClearRegisteredWindows(); }

  static bool OpenFromMenu(const char* item, const std::function<void(FBEDITRECORDS&)>& act) {
    return test::ActWhenShown<FBEDITRECORDS>(act, [item] { RunMenuCommand(item); });
  }
  static QLineEdit* Box(QWidget& w, const char* array, int i) {
    // Builds control names such as "STATText(2)" from the array name and the index.
    return w.findChild<QLineEdit*>(QStringLiteral("%1(%2)").arg(QString::fromLatin1(array)).arg(i));
  }
  static void Type(QLineEdit* box, const QString& text) {
    // Real keystrokes are used so that the box reacts as it does to a user. Selecting all first
    // makes the new text replace the old.
    box->setFocus();
    box->selectAll();
    // Typing an empty text would send no key and leave the old content in place, so Backspace
    // deletes the selection instead.
    if (text.isEmpty()) QTest::keyClick(box, Qt::Key_Backspace);
    else QTest::keyClicks(box, text);
  }
  static void ChooseCategory(FBEDITRECORDS& w, const QString& line) {
    auto* list = w.findChild<QListWidget*>(QStringLiteral("RecordList"));
    const auto found = list->findItems(line, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << line.toStdString();
    // The list is longer than its viewport can be relied on to show, so the line is scrolled into
    // view before its rectangle is used for the click.
    list->scrollToItem(found[0]);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found[0]).center());
  }
  static int16_t ValueAt(const std::string& bytes, std::size_t offset) {
    // Joins two bytes, low byte first, into a signed 16-bit value: 14 followed by 0 gives 14. The
    // casts to uint8_t stop a byte above 127 from spreading its sign over the high byte.
    return static_cast<int16_t>(static_cast<uint8_t>(bytes[offset]) | (static_cast<uint8_t>(bytes[offset + 1]) << 8));
  }
};

TEST_F(EditRecordsWindowTest, LeagueRecordsListTheCategoriesAndSaveTypedEntries) {
  ASSERT_TRUE(OpenFromMenu("LeagueRecordsEdit", [&](FBEDITRECORDS& w) {
    EXPECT_EQ(w.windowTitle(), "Edit Records");
    auto* list = w.findChild<QListWidget*>(QStringLiteral("RecordList"));
    ASSERT_EQ(list->count(), 217);
    EXPECT_EQ(list->item(0)->text(), "Rushing Att/Game");
    EXPECT_EQ(list->findItems(QStringLiteral("Opp Points/Game"), Qt::MatchExactly).size(), 1);
    auto* frame = w.findChild<QGroupBox*>(QStringLiteral("Frame1"));
    EXPECT_EQ(frame->title(), "Rushing Att/Game");

    ChooseCategory(w, QStringLiteral("Receptions/Game"));
    EXPECT_EQ(frame->title(), "Receptions/Game");
    // A half goes to the even neighbour: 12.5 gives 12, 2.5 gives 2 and 13.5 gives 14. "7 yards"
    // counts as its leading number and an empty box as 0. The order matters, since the last entry
    // leaves the 14 that the later checks expect.
    const std::pair<QString, int> typed[] = {{"12.5", 12}, {"2.5", 2}, {"7 yards", 7}, {"", 0}, {"13.5", 14}};
    for (const auto& [text, value] : typed) {
      Type(Box(w, "STATText", 2), text);
      // The book is checked while the box still has the focus, so the value must follow the typing
      // and not wait for the box to be left.
      EXPECT_EQ(RecordBooks.RecordBook[14][2].Value, value) << text.toStdString();
    }
    Type(Box(w, "HOLDERText", 2), QStringLiteral("Abernathy-Smith"));
    // A holder's name is cut to ten characters, so the fifteen of "Abernathy-Smith" become
    // "Abernathy-".
    EXPECT_EQ(RecordBooks.RecordBook[14][2].Holder, "Abernathy-");
    ChooseCategory(w, QStringLiteral("Points/Game"));
    Type(Box(w, "STATText", 1), QStringLiteral("63"));
    // Back on the first category the boxes show what the book holds.
    ChooseCategory(w, QStringLiteral("Receptions/Game"));
    // The box now shows the rounded 14 and not the typed 13.5, because it is filled from the book.
    EXPECT_EQ(Box(w, "STATText", 2)->text(), "14");
    EXPECT_EQ(Box(w, "HOLDERText", 2)->text(), "Abernathy-");
    QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("Command4")), Qt::LeftButton);
    EXPECT_FALSE(w.isVisible());
  }));
  const std::string bytes = test::ReadHostFile("lg/RECORDS");
  ASSERT_EQ(bytes.size(), 60000u);
  EXPECT_EQ(ValueAt(bytes, 6390), 14);
  // The name starts two bytes after the value at 6390, directly behind the 16-bit number.
  EXPECT_EQ(bytes.substr(6392, 10), "Abernathy-");
  // Points/Game was not the category on screen when the book was saved, so edits to earlier
  // categories are written as well.
  EXPECT_EQ(ValueAt(bytes, 30060), 63);
  EXPECT_FALSE(std::filesystem::exists(test::DriveC() / "tolvenmark-data" / "football" / "RECORDS"));
}

TEST_F(EditRecordsWindowTest, AllTimeRecordsEditTheDataTreesBookAndCancelLeavesItsBytes) {
  ASSERT_TRUE(OpenFromMenu("AllTimeRecordsEdit", [&](FBEDITRECORDS& w) {
    // No category is chosen here, so the typing goes to the one selected when the window opens.
    // That is the first, whose first entry sits at offset 0 of the file.
    Type(Box(w, "STATText", 1), QStringLiteral("88"));
    QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("Command4")), Qt::LeftButton);
  }));
  const std::string saved = test::ReadHostFile("tolvenmark-data/football/RECORDS");
  ASSERT_EQ(saved.size(), 60000u);
  EXPECT_EQ(ValueAt(saved, 0), 88);
  EXPECT_FALSE(std::filesystem::exists(test::DriveC() / "lg" / "RECORDS"));

  ASSERT_TRUE(OpenFromMenu("AllTimeRecordsEdit", [&](FBEDITRECORDS& w) {
    EXPECT_EQ(Box(w, "STATText", 1)->text(), "88");
    Type(Box(w, "STATText", 1), QStringLiteral("5"));
    // The typed 5 must be gone from both places: the checks below compare the whole file with the
    // saved copy and expect 88 in memory.
    QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("Command3")), Qt::LeftButton);
    EXPECT_FALSE(w.isVisible());
  }));
  EXPECT_EQ(test::ReadHostFile("tolvenmark-data/football/RECORDS"), saved);
  EXPECT_EQ(RecordBooks.RecordBook[1][1].Value, 88);
}

}  // namespace
}  // namespace gv
