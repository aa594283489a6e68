/*
 * Paints pages from positions and sizes given in twips, scaling them to the printer's pixels at
 * the moment of drawing. StartRun picks the output and must succeed before anything can be
 * painted. The painter is started by the first item drawn rather than by a call of its own, and
 * EndDocument finishes it, so one run can hold several documents on the same QPrinter. A failure
 * along the way is remembered in failed_ and reported by EndDocument.
 */
#include "platform/qt/QtPagePrinter.h"

#include <QFileDialog>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QImageReader>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/HostPaths.h"
#include "platform/Paths.h"
#include "platform/Texts.h"

namespace gv {

namespace {

// An inch is 1440 twips, so 15 twips a pixel means a screen of 96 pixels an inch.
constexpr double TwipsPerScreenPixel = 15;

// Qt rejects a point size of zero or less, so such a size becomes 1.
QFont FontOf(const PrintFont& f) {
  QFont font(QString::fromStdString(f.name));
  font.setPointSizeF(f.size > 0 ? f.size : 1);
  font.setBold(f.bold);
  font.setItalic(f.italic);
  font.setUnderline(f.underline);
  return font;
}

// Gives an empty string for an empty or unmapped path, which NaturalSize and PaintImage both take
// as no picture.
QString HostPicture(const std::string& winPath) {
  const auto host = winPath.empty() ? std::nullopt : MapPath(winPath);
  return host ? QString::fromStdString(host->string()) : QString();
}

// Asks the reader for the size without loading the image: 200 by 100 pixels gives 3000 by 1500
// twips. On false, width and height are left as they were.
bool NaturalSize(const QString& file, double& width, double& height) {
  if (file.isEmpty()) return false;
  QImageReader reader(file);
  const QSize size = reader.size();
  if (!size.isValid() || size.isEmpty()) return false;
  width = size.width() * TwipsPerScreenPixel;
  height = size.height() * TwipsPerScreenPixel;
  return true;
}

}  // namespace

QtPagePrinter::QtPagePrinter() = default;

QtPagePrinter::~QtPagePrinter() {
  if (painter_ && painter_->isActive()) painter_->end();
}

bool QtPagePrinter::StartRun(const std::string& documentName) {
  // The painter draws on the current printer, so it has to end before that printer is replaced
  // below.
  if (painter_ && painter_->isActive()) painter_->end();
  painter_.reset();
  printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer_->setDocName(QString::fromStdString(documentName));
  // Puts the origin at the paper's corner instead of the margin's, matching the full page size
  // that PageWidth and PageHeight report.
  printer_->setFullPage(true);
  failed_ = false;
  documentNumber_ = 0;
  pdfBase_.clear();
  if (!pdfHostPath.empty()) {
    pdfBase_ = QString::fromStdString(pdfHostPath);
  } else if (QPrinterInfo::defaultPrinter().isNull()) {
    const QString file = QFileDialog::getSaveFileName(nullptr, QStringLiteral("Print to PDF"), QString(),
                                                      QStringLiteral("PDF files (*.pdf)"));
    if (file.isEmpty()) {
      // Without a printer, BeginPage refuses, so nothing is painted after a cancelled run.
      printer_.reset();
      return false;
    }
    pdfBase_ = file;
  } else {
    printer_->setPrinterName(QPrinterInfo::defaultPrinter().printerName());
  }
  if (!pdfBase_.isEmpty()) {
    // Only the stem is kept, because BeginPage adds the number and the ending: "cards.pdf" becomes
    // "cards", then "cards.pdf", "cards-2.pdf" and so on.
    if (pdfBase_.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) pdfBase_.chop(4);
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setPageSize(QPageSize(QPageSize::Letter));
  }
  printer_->setPageOrientation(landscape_ ? QPageLayout::Landscape : QPageLayout::Portrait);
  return printer_->isValid();
}

void QtPagePrinter::SetLandscape(bool landscape) {
  landscape_ = landscape;
  // The orientation of a page under way cannot change; it applies from the next document.
  if (printer_ && !(painter_ && painter_->isActive()))
    printer_->setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

double QtPagePrinter::PageWidth() {
  if (!printer_) return landscape_ ? 15840 : 12240;
  // A point is 20 twips: Letter paper, 612 points wide, gives 12240, the same as the portrait
  // width used while there is no printer.
  return printer_->pageLayout().fullRectPoints().width() * 20.0;
}

double QtPagePrinter::PageHeight() {
  if (!printer_) return landscape_ ? 12240 : 15840;
  return printer_->pageLayout().fullRectPoints().height() * 20.0;
}

// Device pixels per twip: at 1200 dots an inch this is 0.833, so 1440 twips become 1200 pixels.
double QtPagePrinter::Scale() const { return printer_ ? printer_->resolution() / 1440.0 : 1.0 / TwipsPerScreenPixel; }

double QtPagePrinter::TextWidth(const std::string& text) {
  const QString s = QString::fromStdString(Cp1252ToUtf8(text));
  if (!printer_) return QFontMetricsF(FontOf(Font)).horizontalAdvance(s) * TwipsPerScreenPixel;
  // Measured with the printer's own metrics, then divided back into twips, so the result agrees
  // with what DrawText will paint.
  return QFontMetricsF(FontOf(Font), printer_.get()).horizontalAdvance(s) / Scale();
}

double QtPagePrinter::TextHeight(const std::string&) {
  if (!printer_) return QFontMetricsF(FontOf(Font)).height() * TwipsPerScreenPixel;
  return QFontMetricsF(FontOf(Font), printer_.get()).height() / Scale();
}

// Starts painting if it has not begun yet; during a document it returns at once, so every drawing
// method can call it first.
bool QtPagePrinter::BeginPage() {
  if (!printer_) return false;
  if (painter_ && painter_->isActive()) return true;
  if (!pdfBase_.isEmpty()) {
    const QString name = documentNumber_ == 0 ? pdfBase_ + ".pdf"
                                              : pdfBase_ + "-" + QString::number(documentNumber_ + 1) + ".pdf";
    // The file name must be set before the painter begins, as that is when the output is opened.
    printer_->setOutputFileName(name);
  }
  painter_ = std::make_unique<QPainter>();
  if (!painter_->begin(printer_.get())) {
    failed_ = true;
    return false;
  }
  return true;
}

void QtPagePrinter::DrawText(double x, double y, const std::string& text) {
  if (!BeginPage()) return;
  const QFont font = FontOf(Font);
  painter_->setFont(font);
  painter_->setPen(Qt::black);
  const QFontMetricsF metrics(font, printer_.get());
  // The caller's y is the top of the text, while Qt draws from the baseline, hence the added
  // ascent.
  painter_->drawText(QPointF(x * Scale(), y * Scale() + metrics.ascent()),
                     QString::fromStdString(Cp1252ToUtf8(text)));
}

bool QtPagePrinter::StockPictureSize(const std::string& name, double& width, double& height) {
  // A name with a slash is refused, so the lookup stays directly under the media prefix.
  if (name.empty() || name.find('/') != std::string::npos) return false;
  return NaturalSize(QStringLiteral(":/media/") + QString::fromStdString(name), width, height);
}

bool QtPagePrinter::PictureFileSize(const std::string& winPath, double& width, double& height) {
  return NaturalSize(HostPicture(winPath), width, height);
}

bool QtPagePrinter::PaintImage(const QString& file, double x, double y, double width, double height) {
  if (file.isEmpty() || width <= 0 || height <= 0) return false;
  const QImage image(file);
  // The image is loaded first, so an unreadable picture does not start a document.
  if (image.isNull() || !BeginPage()) return false;
  painter_->drawImage(QRectF(x * Scale(), y * Scale(), width * Scale(), height * Scale()), image);
  return true;
}

bool QtPagePrinter::PaintStockPicture(const std::string& name, double x, double y, double width, double height) {
  if (name.empty() || name.find('/') != std::string::npos) return false;
  return PaintImage(QStringLiteral(":/media/") + QString::fromStdString(name), x, y, width, height);
}

bool QtPagePrinter::PaintPictureFile(const std::string& winPath, double x, double y, double width, double height) {
  return PaintImage(HostPicture(winPath), x, y, width, height);
}

void QtPagePrinter::NewPage() {
  // A page with nothing on it yet is the new page already; painting begins with the first item.
  if (printer_ && painter_ && painter_->isActive() && !printer_->newPage()) failed_ = true;
  CurrentX = CurrentY = 0;
}

bool QtPagePrinter::EndDocument() {
  bool ok = !failed_;
  if (painter_ && painter_->isActive()) {
    // end() stands first so that it runs even after an earlier failure.
    ok = painter_->end() && ok;
  } else {
    ok = false;  // painting never began
  }
  painter_.reset();
  ++documentNumber_;
  failed_ = false;
  CurrentX = CurrentY = 0;
  // Applies an orientation that SetLandscape could only note while the page was being painted.
  if (printer_) printer_->setPageOrientation(landscape_ ? QPageLayout::Landscape : QPageLayout::Portrait);
  return ok;
}

}  // namespace gv
