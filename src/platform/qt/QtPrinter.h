#pragma once
// The printer service on Qt: the user chooses a printer in the print dialog, or, when the
// system has none, a PDF file to print into.
#include <memory>
#include <string>

#include "platform/Services.h"
#include "platform/qt/QtPagePrinter.h"

namespace gv {

class QtPrinter final : public PrinterService {
 public:
  bool Print(const std::string& documentName, const std::string& face,
             const std::vector<PrintedLine>& lines) override;
  // The page printer of the printed cards (it prints to the default printer).
  PagePrinter& Pages() override { return pages; }
  // Prints straight into this PDF file (a host path), asking nothing; empty: ask the user.
  std::string pdfHostPath;
  QtPagePrinter pages;
};

}  // namespace gv
