/*
 * Drives the two modal dialogs about a report's output with mouse clicks and key strokes, and
 * checks the answer each leaves in the shared Report record. The tests register the dialogs first,
 * then act inside the callback given to test::OpenAndAct: controls are read while the window is
 * up, and Report is read once that call has returned.
 */
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>

#include "platform/WindowOpener.h"
#include "reports/ReportSave.h"
#include "platform/ReportText.h"
#include "reports/windows/ReportOutputDialogs.h"
#include "ModalWindowTesting.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

template <class W>
W* Child(QWidget& window, const char* name) {
  // Matches on object name and widget class together, so a control of the right name but another
  // class gives nullptr.
  return window.findChild<W*>(QString::fromLatin1(name));
}

TEST(ExistingFileDialog, EachButtonGivesItsAnswerAndTheFrameCancels) {
  RegisterReportOutputDialogs();
  struct Case {
    const char* button;  // nullptr: closed with Esc, as by the frame
    const char* answer;
  };
  const Case cases[] = {{"OverwriteButton", "OUTPUT"},
                        {"AppendButton", "APPEND"},
                        {"CancelButton", "CANCEL"},
                        {nullptr, "CANCEL"}};
  for (const Case& c : cases) {
    Report.ExistingFileChoice = "APPEND";  // a stale answer from an earlier showing
    const bool shown = test::OpenAndAct<DISKCHOICE>("DISKCHOICE", [&](DISKCHOICE& d) {
      EXPECT_EQ(d.windowTitle(), "File already exits");
      EXPECT_EQ(Child<QLabel>(d, "WarningLabel")->text(), "Warning: This file already exists!");
      EXPECT_EQ(Child<QPushButton>(d, "OverwriteButton")->text(), "&Overwrite file");
      EXPECT_EQ(Child<QPushButton>(d, "AppendButton")->text(), "&Add to existing file");
      EXPECT_EQ(Child<QPushButton>(d, "CancelButton")->text(), "&Cancel");
      // The last row presses nothing here: the dialog is still open when the callback returns, and
      // the expected answer equals that of the Cancel button.
      if (c.button != nullptr) {
        QTest::mouseClick(Child<QPushButton>(d, c.button), Qt::LeftButton);
        EXPECT_FALSE(d.isVisible());
      }
    });
    EXPECT_TRUE(shown);
    EXPECT_EQ(Report.ExistingFileChoice, c.answer) << (c.button ? c.button : "frame");
    EXPECT_FALSE(WindowVisible("DISKCHOICE"));
  }
}

TEST(ReportHeaderDialog, OkKeepsTheTextsCancelEmptiesThemAndEachShowingStartsBlank) {
  RegisterReportOutputDialogs();
  bool shown = test::OpenAndAct<FBREPORTHEADER>("FBREPORTHEADER", [](FBREPORTHEADER& d) {
    // The three trailing spaces matter: the header is expected back as "League Week 1", without
    // them.
    QTest::keyClicks(Child<QLineEdit>(d, "HeaderText"), "League Week 1   ");
    QTest::keyClicks(Child<QLineEdit>(d, "FooterText"), "the end");
    EXPECT_EQ(Child<QPushButton>(d, "OkButton")->text(), "&Ok");
    QTest::mouseClick(Child<QPushButton>(d, "OkButton"), Qt::LeftButton);
    EXPECT_FALSE(d.isVisible());
  });
  EXPECT_TRUE(shown);
  EXPECT_EQ(Report.ReportHeaderText, "League Week 1");
  EXPECT_EQ(Report.ReportFooterText, "the end");

  // Report still holds both texts from the first showing, so blank fields here prove that the
  // dialog does not fill itself from them.
  shown = test::OpenAndAct<FBREPORTHEADER>("FBREPORTHEADER", [](FBREPORTHEADER& d) {
    EXPECT_EQ(Child<QLineEdit>(d, "HeaderText")->text(), "");
    EXPECT_EQ(Child<QLineEdit>(d, "FooterText")->text(), "");
    QTest::keyClicks(Child<QLineEdit>(d, "HeaderText"), "not kept");
    EXPECT_EQ(Child<QPushButton>(d, "CancelButton")->text(), "&Cancel");
    QTest::mouseClick(Child<QPushButton>(d, "CancelButton"), Qt::LeftButton);
  });
  EXPECT_TRUE(shown);
  // Empty, not "League Week 1": Cancel has to clear the earlier texts, not just drop "not kept".
  EXPECT_EQ(Report.ReportHeaderText, "");
  EXPECT_EQ(Report.ReportFooterText, "");
}

}  // namespace
}  // namespace gv
