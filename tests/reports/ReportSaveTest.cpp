/*
 * Checks saving the held report to disk as plain text or as an HTML page, along with the path
 * building and header dialog behind it. The fixture registers two scripted windows: one notes the
 * extension offered and fills in a folder and file name, the other counts its openings and picks
 * what to do with an existing file. A test sets the fixture's fields, runs a save, then compares
 * the result code, the bytes on disk and any messages shown. The fields must be set before the
 * save, because the windows read them when they open.
 */
#include "reports/ReportSave.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "league/DataTree.h"
#include "mainwindow/SaveFileChoice.h"
#include "platform/WindowOpener.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/ReportText.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

namespace fs = std::filesystem;

// A report of four lines (one a kind marker) with a header and footer; the save-file window
// answers with `folder` and `fileName`, the existing-file dialog with `answer`.
class ReportSaveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder under the test drive is the one the tests reach as C:\Out, and it has to exist
    // before a save can write there.
    fs::create_directories(test::DriveC() / "Out");
    Report.ReportLines = {"Standings", ".TEAMREPORT", "Texas A&M", "Ohio"};
    Report.ReportLineCount = 4;
    Report.ReportHeaderText = "H";
    Report.ReportFooterText = "F";
    // The callbacks capture the fixture itself, so they see values a test assigns after SetUp, and
    // they are valid only while that fixture object lives.
    RegisterWindow("FbTamselSaveFile", RegisteredWindow{[this] {
                                                          // The extension is read here because the caller has
                                                          // already placed it by the time the window opens:
                                                          // .txt for the text save, .htm for the HTML one.
                                                          offered.push_back(SaveFileChoice.SaveDialogExtension);
                                                          SaveFileChoice.SaveDialogFolder = folder;
                                                          SaveFileChoice.SaveDialogFileName = fileName;
                                                        },
                                                        {}});
    RegisterWindow("DISKCHOICE", RegisteredWindow{[this] {
                                                    ++asked;
                                                    // Activation comes before the choice, as it would
                                                    // when the dialog appears. An empty answer makes no
                                                    // choice at all, which is how closing the dialog is
                                                    // played.
                                                    ActivateExistingFileChoice();
                                                    if (!answer.empty()) ChooseExistingFile(answer);
                                                  },
                                                  {}});
  }
  // A missing file reads as a marker text, so a comparison fails with a clear value instead of an
  // empty string that could pass for an empty file.
  std::string Read(const std::string& path) { return ReadFileBytes(path).value_or("<missing>"); }

  std::string folder = "C:\\Out";
  std::string fileName = "Week1.txt";
  std::string answer;
  int asked = 0;
  std::vector<std::string> offered;
};

// Unlike the printed form, the saved text has no blank lines around the header and footer, and the
// ampersand stays as it is.
const std::string Written = test::CrLf({"H", "Standings", "Texas A&M", "Ohio", "F"});

TEST_F(ReportSaveTest, ANewFileGetsHeaderLinesAndFooterWithoutMarkers) {
  EXPECT_EQ(SaveReportToDisk(), ReportSaveResult::Saved);
  EXPECT_EQ(offered, std::vector<std::string>{".txt"});
  EXPECT_EQ(Read("C:\\Out\\Week1.txt"), Written);
  EXPECT_EQ(asked, 0);
  EXPECT_TRUE(test::Messages().log.empty());
}

TEST_F(ReportSaveTest, AFileShorterThanTwentyBytesIsReplacedUnasked) {
  // Nineteen bytes is the largest size that is still replaced without asking.
  test::WriteHostFile("Out/Week1.txt", std::string(19, 'x'));
  EXPECT_EQ(SaveReportToDisk(), ReportSaveResult::Saved);
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(Read("C:\\Out\\Week1.txt"), Written);
  // The first save left more than twenty bytes in the file, so a short one must be put back or the
  // second save would ask.
  test::WriteHostFile("Out/Week1.txt", std::string(10, 'x'));
  EXPECT_EQ(SaveReportToDisk(), ReportSaveResult::Saved);
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(Read("C:\\Out\\Week1.txt"), Written);
}

TEST_F(ReportSaveTest, ATwentyByteFileAsksAndFollowsTheAnswer) {
  const std::string old(20, 'x');
  struct Case {
    const char* answer;
    ReportSaveResult result;
    std::string after;
  };
  // Appending puts two line breaks between the old text and the whole new report, header and
  // footer included.
  const Case cases[] = {
      {"APPEND", ReportSaveResult::Saved, old + "\r\n\r\n" + Written},
      {"OUTPUT", ReportSaveResult::Saved, Written},
      {"CANCEL", ReportSaveResult::Kept, old},
      {"", ReportSaveResult::Kept, old},  // the dialog closed by its frame
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    // Each case starts from the same twenty bytes, because the append and output cases change the
    // file.
    test::WriteHostFile("Out/Week1.txt", old);
    asked = 0;
    answer = c.answer;
    EXPECT_EQ(SaveReportToDisk(), c.result);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(Read("C:\\Out\\Week1.txt"), c.after);
  }
}

TEST_F(ReportSaveTest, WithNoDialogToAskAnExistingFileIsKept) {
  // With nobody to answer, the save falls back to keeping the file, the same result as a cancel.
  UnregisterWindow("DISKCHOICE");
  test::WriteHostFile("Out/Week1.txt", std::string(25, 'x'));
  EXPECT_EQ(SaveReportToDisk(), ReportSaveResult::Kept);
  EXPECT_EQ(Read("C:\\Out\\Week1.txt"), std::string(25, 'x'));
}

TEST_F(ReportSaveTest, NoHeaderOrFooterWritesOnlyTheLines) {
  Report.ReportHeaderText.clear();
  Report.ReportFooterText.clear();
  // The marker counts as one of the three lines but is not written, so two lines come out and
  // "Ohio" is left off although it is still held.
  Report.ReportLineCount = 3;  // the output covers the counted lines only
  EXPECT_EQ(SaveReportToDisk(), ReportSaveResult::Saved);
  EXPECT_EQ(Read("C:\\Out\\Week1.txt"), test::CrLf({"Standings", "Texas A&M"}));
}

TEST_F(ReportSaveTest, ACancelledSaveFileWindowWritesNothing) {
  // Either part being empty is enough to count as a cancel, and it ends without a message.
  for (const auto& [f, n] : {std::pair<std::string, std::string>{"", "a.txt"}, {"C:\\Out", ""}}) {
    folder = f;
    fileName = n;
    EXPECT_EQ(SaveReportToDisk(), ReportSaveResult::NoFile);
  }
  EXPECT_TRUE(fs::is_empty(test::DriveC() / "Out"));
  EXPECT_TRUE(test::Messages().log.empty());
}

TEST_F(ReportSaveTest, ABlankPathIsToldAndNothingIsWritten) {
  // Spaces are not empty, so this gets past the cancel check and is reported as an invalid path
  // instead.
  folder = "   ";
  fileName = "  ";
  EXPECT_EQ(SaveReportToDisk(), ReportSaveResult::InvalidPath);
  ASSERT_EQ(test::Messages().log.size(), 1u);
  EXPECT_EQ(test::Messages().log[0].text, "You must specify a valid file path and name.");
  EXPECT_EQ(test::Messages().log[0].title, "Invalid File");
  EXPECT_EQ(asked, 0);
}

TEST_F(ReportSaveTest, AFolderInTheWayIsAFailedWriteNotASave) {
  // A directory already holds the target name, so the write cannot succeed, and the message gives
  // both the path and the reason.
  fs::create_directories(test::DriveC() / "Out" / "Week1.txt");
  EXPECT_EQ(SaveReportToDisk(), ReportSaveResult::WriteFailed);
  ASSERT_EQ(test::Messages().log.size(), 1u);
  EXPECT_EQ(test::Messages().log[0].text, "Unable to write C:\\Out\\Week1.txt (is a folder)");
}

TEST(ReportSavePathTest, KeepsTheCaseAndAppendsAMissingExtensionOnly) {
  struct Case {
    const char* folder;
    const char* name;
    const char* ext;
    const char* path;
  };
  // The extension is matched without regard to case, so "Week1.TXT" stays as typed. "Page.html"
  // does not end in ".htm" and gains it, trailing spaces are dropped, a root folder gets no second
  // backslash, and a blank part gives an empty path.
  const Case cases[] = {
      {"C:\\Out", "Week1.txt", ".txt", "C:\\Out\\Week1.txt"},
      {"C:\\Out", "Week1.TXT", ".txt", "C:\\Out\\Week1.TXT"},
      {"C:\\Out", "Week1.txt  ", ".txt", "C:\\Out\\Week1.txt"},
      {"C:\\Out", "Week1", ".txt", "C:\\Out\\Week1.txt"},
      {"C:\\", "Page.Htm", ".htm", "C:\\Page.Htm"},
      {"C:\\Out", "Page.html", ".htm", "C:\\Out\\Page.html.htm"},
      {" ", "a.txt", ".txt", ""},
      {"C:\\Out", " ", ".txt", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ReportSavePath(c.folder, c.name, c.ext), c.path) << c.folder << c.name;
}

TEST_F(ReportSaveTest, TheHtmlSaveWritesThePageOfTheReport) {
  fileName = "Week1.htm";
  EXPECT_EQ(HtmlStatReportChoice(), ReportSaveResult::Saved);
  EXPECT_EQ(offered, std::vector<std::string>{".htm"});
  // The count still includes the marker, although the page shows only three report lines between
  // the PRE tags.
  EXPECT_EQ(Report.HtmlLineCount, 4);
  EXPECT_EQ(Read("C:\\Out\\Week1.htm"),
            test::CrLf({"<HTML>", "<HEAD>", "<BASEFONT FACE=COURIER NEW>", "H", "</HEAD>", "<BODY>", "<PRE>",
                  "<B>Standings", "</B>Texas A&amp;M", "</B>Ohio", "</PRE>", "F", "</BODY>", "</HTML>"}));
}

// The HTML save goes through the same existing-file question as the text save, and a cancel leaves
// the old bytes in place.
TEST_F(ReportSaveTest, TheHtmlSaveAsksAboutALongFileToo) {
  fileName = "Week1.htm";
  test::WriteHostFile("Out/Week1.htm", std::string(30, 'x'));
  answer = "CANCEL";
  EXPECT_EQ(HtmlStatReportChoice(), ReportSaveResult::Kept);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(Read("C:\\Out\\Week1.htm"), std::string(30, 'x'));
}

TEST(ReportHeaderDialogTest, OkKeepsTrimmedTextsAndCancelEmptiesThem) {
  AcceptReportHeader("My League  ", "  Page 1 ");
  EXPECT_EQ(Report.ReportHeaderText, "My League");
  // Only trailing spaces are trimmed: "  Page 1 " keeps the two in front, so a text can be
  // indented on purpose.
  EXPECT_EQ(Report.ReportFooterText, "  Page 1");
  // Cancelling clears texts that were accepted earlier rather than restoring them.
  CancelReportHeader();
  EXPECT_EQ(Report.ReportHeaderText, "");
  EXPECT_EQ(Report.ReportFooterText, "");
}

}  // namespace
}  // namespace gv
