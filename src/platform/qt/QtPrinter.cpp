/*
 * Prints a list of text lines as one document, each line in its own size and style. Print settles
 * where the output goes and hands the prepared printer to PaintLines, which does the page breaks.
 * False comes back when the user cancels a dialog or when painting cannot begin or end.
 */
#include "platform/qt/QtPrinter.h"

#include <QFileDialog>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/Texts.h"

namespace gv {

namespace {

// Draws the lines top to bottom, starting a new page when one is full.
bool PaintLines(QPrinter& printer, const std::string& face, const std::vector<PrintedLine>& lines) {
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  const QRect page = painter.viewport();
  int y = 0;
  for (const PrintedLine& line : lines) {
    QFont font(QString::fromStdString(face));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    // Qt accepts only sizes above zero, so 1 is the least.
    font.setPointSize(std::max(1, line.points));
    font.setBold(line.bold);
    font.setUnderline(line.underline);
    painter.setFont(font);
    // Metrics taken for the printer give heights in its pixels, the unit of y and the page.
    const QFontMetrics metrics(font, &printer);
    // On a page 1000 high, lines of 300 go at 0, 300 and 600; the fourth would reach 1200 and
    // starts a new page. The test on y keeps a line taller than the page from leaving a blank one
    // before it.
    if (y + metrics.height() > page.height() && y > 0) {
      printer.newPage();
      y = 0;
    }
    painter.drawText(0, y + metrics.ascent(), QString::fromStdString(Cp1252ToUtf8(line.text)));
    y += metrics.height();
  }
  return painter.end();
}

}  // namespace

bool QtPrinter::Print(const std::string& documentName, const std::string& face,
                      const std::vector<PrintedLine>& lines) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(QString::fromStdString(documentName));
  if (!pdfHostPath.empty()) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdfHostPath));
  } else if (QPrinterInfo::availablePrinters().isEmpty()) {
    const QString file = QFileDialog::getSaveFileName(nullptr, QStringLiteral("Print to PDF"), QString(),
                                                      QStringLiteral("PDF files (*.pdf)"));
    if (file.isEmpty()) return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive) ? file
                                                                                          : file + ".pdf");
  } else {
    QPrintDialog dialog(&printer);
    if (dialog.exec() != QDialog::Accepted) return false;
  }
  return PaintLines(printer, face, lines);
}

}  // namespace gv
