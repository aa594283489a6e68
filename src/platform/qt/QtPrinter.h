#pragma once
// The printer service on Qt: the user chooses a printer in the print dialog, or, when the
// system has none, a PDF file to print into.
#include <string>

#include "platform/Services.h"

namespace gv {

class QtPrinter final : public PrinterService {
 public:
  bool Print(const std::string& documentName, const std::string& face,
             const std::vector<PrintedLine>& lines) override;
  // Prints straight into this PDF file (a host path), asking nothing; empty: ask the user.
  std::string pdfHostPath;
};

}  // namespace gv
