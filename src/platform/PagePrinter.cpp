/*
 * Moves a print position along lines of text, and records drawing calls as data instead of putting
 * them on paper. Text and pictures gather as items of the current document, each marked with the
 * page count at that moment. NewPage raises that count, and EndDocument stores the document under
 * the run's name and starts an empty one.
 */
#include "platform/PagePrinter.h"

namespace gv {

void PagePrinter::PrintText(const std::string& text, bool lineEnd) {
  if (!text.empty()) DrawText(CurrentX, CurrentY, text);
  if (lineEnd) {
    CurrentX = 0;
    // Measured on a fixed sample, so an empty text still moves down one line.
    CurrentY += TextHeight("Ag");
  } else {
    CurrentX += TextWidth(text);
  }
}

bool RecordingPagePrinter::StartRun(const std::string& documentName) {
  runName = documentName;
  // Counted even when the start is then refused.
  ++runs;
  return available;
}

double RecordingPagePrinter::TextWidth(const std::string& text) {
  // Each byte counts as equally wide: 5 bytes at size 10 give 5 * 10 * 12 = 600.
  return static_cast<double>(text.size()) * Font.size * 12;
}

double RecordingPagePrinter::TextHeight(const std::string&) { return Font.size * 23; }

void RecordingPagePrinter::DrawText(double x, double y, const std::string& text) {
  Item item;
  item.kind = Item::Kind::Text;
  item.x = x;
  item.y = y;
  item.width = TextWidth(text);
  item.height = TextHeight(text);
  item.text = text;
  item.font = Font;
  item.page = current.pages;
  current.items.push_back(item);
}

bool RecordingPagePrinter::StockPictureSize(const std::string& name, double& width, double& height) {
  const auto found = pictureSizes.find(name);
  if (found == pictureSizes.end()) return false;
  width = found->second.first;
  height = found->second.second;
  return true;
}

bool RecordingPagePrinter::PictureFileSize(const std::string& winPath, double& width, double& height) {
  return StockPictureSize(winPath, width, height);
}

bool RecordingPagePrinter::Paint(const std::string& picture, bool stock, double x, double y, double width,
                                 double height) {
  // A refused picture leaves no item behind.
  if (!pictureSizes.contains(picture) || unpaintable.contains(picture)) return false;
  Item item;
  item.kind = Item::Kind::Picture;
  item.x = x;
  item.y = y;
  item.width = width;
  item.height = height;
  item.text = picture;
  item.stock = stock;
  item.page = current.pages;
  current.items.push_back(item);
  return true;
}

bool RecordingPagePrinter::PaintStockPicture(const std::string& name, double x, double y, double width,
                                             double height) {
  return Paint(name, true, x, y, width, height);
}

bool RecordingPagePrinter::PaintPictureFile(const std::string& winPath, double x, double y, double width,
                                            double height) {
  return Paint(winPath, false, x, y, width, height);
}

void RecordingPagePrinter::NewPage() {
  ++current.pages;
  CurrentX = CurrentY = 0;
}

bool RecordingPagePrinter::EndDocument() {
  current.name = runName;
  current.landscape = landscape;
  current.pageWidth = PageWidth();
  current.pageHeight = PageHeight();
  // With 200 stored, the oldest makes room, so later indexes shift down by one.
  if (documents.size() >= 200) documents.erase(documents.begin());
  documents.push_back(std::move(current));
  // The move leaves the old contents unspecified; a fresh Document restores the starting page
  // count.
  current = Document{};
  CurrentX = CurrentY = 0;
  // A reported failure still leaves the document stored.
  return !failPainting;
}

}  // namespace gv
