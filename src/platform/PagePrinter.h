#pragma once
// The page printer: text placed at positions on a page and pictures painted into
// rectangles, all in twips (1440 to the inch) from the page's top left corner, with no
// margins. Text follows a current position and a current font, as on a line printer with a
// movable head: a text printed with a line end moves the position to the left edge, one line
// of the current font lower; without a line end it moves past the text. Ending the document
// sends the pages so far to the printer as one job.
//
// The headless default records every item of every document and never reaches paper; its
// text measures are fixed (a character is 0.6 of the font size wide, a line 1.15 of it
// tall), so tests can compute where a text lands.
#include <map>
#include <set>
#include <string>
#include <vector>

namespace gv {

struct PrintFont {
  std::string name = "Arial";
  double size = 10;  // points
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool operator==(const PrintFont&) const = default;
};

class PagePrinter {
 public:
  virtual ~PagePrinter() = default;

  // Chooses where a run of documents goes (the default printer, or a file to print into)
  // and starts it. False when there is nowhere to print: nothing of the run is printed.
  virtual bool StartRun(const std::string& documentName) = 0;
  // Portrait or landscape for the pages that follow; the page size follows the orientation.
  virtual void SetLandscape(bool landscape) = 0;
  virtual double PageWidth() = 0;
  virtual double PageHeight() = 0;

  // The printed width and height of a text in the current font.
  virtual double TextWidth(const std::string& text) = 0;
  virtual double TextHeight(const std::string& text) = 0;

  // Prints the text (Windows-1252 bytes) at the current position in the current font.
  void PrintText(const std::string& text, bool lineEnd);
  // A line end with no text.
  void NewLine() { PrintText("", true); }

  // The natural size of a picture in twips: a compiled stock picture by its name, or a
  // picture file by its program path. False when there is no such picture or it cannot be
  // read.
  virtual bool StockPictureSize(const std::string& name, double& width, double& height) = 0;
  virtual bool PictureFileSize(const std::string& winPath, double& width, double& height) = 0;
  // Paints the picture scaled into the rectangle; false when it could not be painted.
  virtual bool PaintStockPicture(const std::string& name, double x, double y, double width, double height) = 0;
  virtual bool PaintPictureFile(const std::string& winPath, double x, double y, double width, double height) = 0;

  // Ends the page under way: what follows goes on a fresh page of the same document, from the
  // page's top left corner.
  virtual void NewPage() = 0;

  // Ends the document: its pages go to the printer as one job. False when painting could not
  // begin or failed along the way (nothing usable was printed).
  virtual bool EndDocument() = 0;

  PrintFont Font;
  double CurrentX = 0;
  double CurrentY = 0;

 protected:
  virtual void DrawText(double x, double y, const std::string& text) = 0;
};

// The headless page printer: a letter page (12240 x 15840 twips portrait), every item
// recorded into the document under way; a test gives pictures their natural sizes.
class RecordingPagePrinter final : public PagePrinter {
 public:
  struct Item {
    enum class Kind { Text, Picture } kind = Kind::Text;
    double x = 0, y = 0, width = 0, height = 0;
    std::string text;     // the text, or the picture's name or path
    PrintFont font;       // of a text
    bool stock = false;   // a stock picture (by name) rather than a file
    int page = 1;         // the page of the document it is on, from 1
  };
  struct Document {
    std::string name;
    bool landscape = false;
    double pageWidth = 0, pageHeight = 0;
    int pages = 1;
    std::vector<Item> items;
  };

  bool StartRun(const std::string& documentName) override;
  void SetLandscape(bool on) override { landscape = on; }
  double PageWidth() override { return landscape ? letterHeight : letterWidth; }
  double PageHeight() override { return landscape ? letterWidth : letterHeight; }
  double TextWidth(const std::string& text) override;
  double TextHeight(const std::string& text) override;
  bool StockPictureSize(const std::string& name, double& width, double& height) override;
  bool PictureFileSize(const std::string& winPath, double& width, double& height) override;
  bool PaintStockPicture(const std::string& name, double x, double y, double width, double height) override;
  bool PaintPictureFile(const std::string& winPath, double x, double y, double width, double height) override;
  void NewPage() override;
  bool EndDocument() override;

  // What a test sets.
  bool available = true;        // StartRun answers this
  bool failPainting = false;    // EndDocument answers false
  double letterWidth = 12240, letterHeight = 15840;
  std::map<std::string, std::pair<double, double>> pictureSizes;  // by stock name or file path
  std::set<std::string> unpaintable;                               // pictures that fail to paint

  // What was printed.
  bool landscape = false;
  std::string runName;
  Document current;
  std::vector<Document> documents;
  int runs = 0;

 protected:
  void DrawText(double x, double y, const std::string& text) override;

 private:
  bool Paint(const std::string& picture, bool stock, double x, double y, double width, double height);
};

}  // namespace gv
