// The page printer on Qt, printing into PDF files: the letter page in both orientations, text
// measures in twips, the stock football's natural size, pictures it cannot read, and one file
// per document.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/qt/QtPagePrinter.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

TEST(QtPagePrinterTest, PrintsEachDocumentIntoItsOwnPdf) {
  QtPagePrinter printer;
  const std::filesystem::path base = test::DriveC() / "cards.pdf";
  printer.pdfHostPath = base.string();
  ASSERT_TRUE(printer.StartRun("Player Cards"));
  printer.SetLandscape(true);
  EXPECT_NEAR(printer.PageWidth(), 15840, 1);
  EXPECT_NEAR(printer.PageHeight(), 12240, 1);
  printer.Font.name = "Arial";
  printer.Font.size = 12;
  const double narrow = printer.TextWidth("ab");
  EXPECT_GT(narrow, 0);
  EXPECT_GT(printer.TextWidth("abcdef"), narrow);
  EXPECT_GT(printer.TextHeight("Ag"), 200);  // 12 points are 240 twips
  double w = 0, h = 0;
  ASSERT_TRUE(printer.StockPictureSize("StockFootball.png", w, h));
  EXPECT_EQ(w, 84 * 15);
  EXPECT_EQ(h, 75 * 15);
  // No reader for this picture: it is not measured or painted.
  test::WriteHostFile("photos/old.wmf", std::string(400, 'x'));
  EXPECT_FALSE(printer.PictureFileSize("C:\\photos\\old.wmf", w, h));
  EXPECT_FALSE(printer.PaintPictureFile("C:\\photos\\old.wmf", 0, 0, 100, 100));
  printer.CurrentX = 720;
  printer.CurrentY = 1031;
  printer.PrintText("Jim Smith", true);
  EXPECT_EQ(printer.CurrentX, 0);
  EXPECT_GT(printer.CurrentY, 1031);
  EXPECT_TRUE(printer.PaintStockPicture("StockFootball.png", 720, 1356, w, h));
  EXPECT_TRUE(printer.EndDocument());
  printer.SetLandscape(false);
  printer.PrintText("Second", true);
  EXPECT_TRUE(printer.EndDocument());
  EXPECT_GT(std::filesystem::file_size(base), 0u);
  EXPECT_GT(std::filesystem::file_size(test::DriveC() / "cards-2.pdf"), 0u);
  // A document with nothing painted failed to print.
  EXPECT_FALSE(printer.EndDocument());
}

// A new page puts what follows on a second page of the same file, from the page's top.
TEST(QtPagePrinterTest, ANewPageContinuesTheDocumentOnTheNextPage) {
  QtPagePrinter printer;
  const std::filesystem::path base = test::DriveC() / "list.pdf";
  printer.pdfHostPath = base.string();
  ASSERT_TRUE(printer.StartRun("Starter List"));
  printer.PrintText("First page", true);
  printer.NewPage();
  EXPECT_EQ(printer.CurrentX, 0);
  EXPECT_EQ(printer.CurrentY, 0);
  printer.PrintText("Second page", true);
  EXPECT_TRUE(printer.EndDocument());
  const std::string pdf = test::ReadHostFile("list.pdf");
  std::size_t pages = 0;
  for (std::size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1))
    if (pdf.compare(at, 12, "/Type /Pages") != 0) ++pages;
  EXPECT_EQ(pages, 2u);
  EXPECT_FALSE(std::filesystem::exists(test::DriveC() / "list-2.pdf"));
}

}  // namespace
}  // namespace gv
